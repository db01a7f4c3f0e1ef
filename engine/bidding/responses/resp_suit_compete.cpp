// The RespSuit branch over a one-level opening that the right-hand opponent
// doubled or overcalled: the answers to the double (major and minor raises,
// the weak jump shift, new suits, the redouble, 1NT), negative doubles,
// Eastern, Western and limit-raise cuebids, the answers to weak jump
// overcalls and to high overcalls, the penalty double of a strong 1NT and
// the defences to two-suited overcalls.
#include <initializer_list>

#include "engine/bidding/responses/resp_suit.h"

using C = CRespSuitComputeSituation;

namespace {

// Honour weights inside a holding, where a higher card sets a higher bit. That is why `holding >=
// kKing` means the suit is headed by the ace or the king, while `holding == kKing` means the king
// and no other card.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024, kJack = 512;
// Lowest suit first, and several loops lean on that order: those that stop at the first match take
// the lowest suit, and one that keeps overwriting a variable ends with the highest.
constexpr eSuit kSuits[] = {CLUBS, DIAMONDS, HEARTS, SPADES};

bool IsMajor(eSuit strain) { return CResponseInterpView::IsMajor(strain); }

}  // namespace

// ---- Facts ----------------------------------------------------------------------------------

bool C::mRhoTypeIn(std::initializer_list<int> types) const
{
    for (int type : types)
        if (mRhoType() == type) return true;
    return false;
}

bool C::mNegativeDoubleOver() const
{
    // The limit is inclusive, and mIsBid is tested first so that a pass or double by the opponent
    // is not compared with it. Where this is false, a double is free to carry a penalty meaning,
    // and the penalty tests below check it for that reason.
    return mCard(NEGATIVE_DOUBLES) == IS_ON && mIsBid(mRhoCall()) &&
           mRhoCall() <= m_situation.m_ourProfile.m_conventionCard.mNegativeDoubleLimit();
}

int C::mRaiseOverDouble() const
{
    // Without the artificial minors every raise here is the natural one. With them, a hand of at
    // most 6 HCP and 7 TP still raises naturally, while a better one shows three-card support by
    // two clubs and other support by two diamonds.
    if (mCard(ARTIFICIAL_MINORS_AFTER_DOUBLE) != IS_ON) return mOfOpening(2);
    if (m_HCP <= 6 && m_TP <= 7) return mOfOpening(2);
    return mSupport() == 3 ? TWO_CLUBS : TWO_DIAMONDS;
}

bool C::mPenaltyTest() const
{
    // Must be called only when the opponent made a bid, since the target comes from its level.
    // Nine minus the level is the tricks that beat the contract by two: against three spades the
    // target is 6, leaving declarer 7 of the 9 needed.
    const CBiddingSituation& s = m_situation;
    const int target = 9 - BID_LEVEL(mRhoCall());
    const eSuit strain = mRhoSuit();
    // Against notrump, three combined points count as a trick: 12 HCP opposite a minimum of 13
    // gives 25 / 3 = 8, just enough to double at the one level.
    if (strain == NOTRUMP) return (m_HCP + s.m_partnerTP.m_min) / 3 >= target;
    const int length = mLen(strain);
    // Each quotient is rounded down separately. Against three spades, doubled quick tricks of 5
    // give 2, a partner minimum of 13 gives 3 and four trumps give 1; the sum of 6 meets the
    // target.
    return s.m_quickTricksX2 / 2 + s.m_partnerTP.m_min / 4 + (length >= 4 ? length - 3 : 0) >= target;
}

bool C::mStopsTwoSuiter(eSuit suit) const
{
    const int holding = m_situation.m_holding[suit];
    const int length = mLen(suit);
    // The lower the top honour, the more small cards must guard it: ace alone, king doubleton,
    // queen third, jack fourth. Queen-jack doubleton fails, because it passes the queen comparison
    // but has only two cards, and the jack line asks for four.
    return holding >= kAce || (holding >= kKing && length >= 2) || (holding >= kQueen && length >= 3) ||
           (holding >= kJack && length >= 4);
}

// ---- Terminals shared by the branch ------------------------------------------------------------

int C::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    // A terminal ends the walk with its call, so it has no use for the marks and path arguments
    // that mGo hands from node to node.
    return mTerminal(name, DBL);
}

int C::mRdblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rdbl";
    return mTerminal(name, REDOUBLE);
}

// ---- After a double of the opening -----------------------------------------------------------

int C::mKestor1XDbl1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1XDbl1";
    // First link of the chain after a double. Each later node may assume that the tests before it
    // failed: fits are settled first, then the weak jump, the minimum strength, a new suit, the
    // redouble and finally 1NT or pass.
    return mGo(name, mMajorOpening() && mCombinedMin(mOpen()) >= 8, &C::mKestor1XDblMajorCall, &C::mKestor1XDbl2Call,
               marks, recordPath, path);
}

int C::mKestor1XDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1XDbl2";
    return mGo(name, mKestor1XDbl2Logic(marks), &C::mKestor1XDblMinorCall, &C::mKestor1XDbl3Call, marks, recordPath,
               path);
}

int C::mKestor1XDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1XDbl3";
    return mGo(name, mKestor1XDbl3Logic(marks), &C::mKestor1XDblWJSCall, &C::mKestor1XDbl4Call, marks, recordPath,
               path);
}

int C::mKestor1XDbl4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1XDbl4";
    // The strength floor stands after the weak jump shift on purpose: that call is meant for hands
    // of up to 7 TP, many of which would be passed here if the order were reversed.
    return mGo(name, m_TP >= 6 && m_HCP >= 5, &C::mKestor1XDbl5Call, &C::mPassCall, marks, recordPath, path);
}

int C::mKestor1XDbl5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1XDbl5";
    return mGo(name, mKestor1XDbl5Logic(marks), &C::mKestor1XDblNewSuitCall, &C::mKestor1XDbl6Call, marks, recordPath,
               path);
}

int C::mKestor1XDbl6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Kestor1XDbl6";
    // Only hands without a new suit to show get this far, so 10 HCP is enough to redouble and the
    // next node sees at most 9.
    return mGo(name, m_HCP >= 10, &C::mRdblCall, &C::mKestor1XDbl7Call, marks, recordPath, path);
}

int C::mKestor1XDblMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1XDblMajor";
    const CBiddingSituation& s = m_situation;
    const int support = mSupport();
    // The longest suit is worth naming from five cards up; otherwise the redouble stands in. This
    // value serves as the last resort of both ladders below.
    const int longestBid = s.m_longestLength >= 5 ? mCheapest(s.m_longestSuit) : REDOUBLE;
    // In the ladder without the conventional 2NT, this default survives for a hand of 10 to 12 TP
    // that has three-card support, no limit raise on the card, no five-card suit and no four
    // spades over one heart.
    int call = REDOUBLE;
    if (mCard(TRUSCOTT_2NT_CONVENTION) == IS_ON) {
        // The strong raise is tested before the five-card jump to game, so strength outranks
        // length: five-card support with 10 TP and 9 HCP bids 2NT, the same hand with 8 HCP bids
        // four. A weak four-card raise jumps to three only with a singleton or void. What reaches
        // the last line has at most three-card support and sound values, and shows its suit or
        // redoubles.
        if (support >= 4 && ((m_TP >= 11 && m_HCP >= 8) || (m_TP == 10 && m_HCP >= 9)))
            call = TWO_NOTRUMPS;
        else if (support == 4 && (m_TP <= 7 || (m_TP == 8 && m_HCP <= 5)))
            call = s.m_shortestLength <= 1 ? mOfOpening(3) : mRaiseOverDouble();
        else if (support >= 5)
            call = mOfOpening(4);
        else if (support == 4 || m_TP <= 9 || (support == 3 && (m_HCP <= 7 || (m_TP == 10 && m_HCP <= 9))))
            call = mRaiseOverDouble();
        else
            call = longestBid;
        return mTerminal(name, call);
    }
    eSuit splinter = NO_SUIT;
    // The first short suit found is kept, not the shortest: with a singleton club and a void in
    // diamonds the splinter is in clubs.
    for (eSuit suit : kSuits)
        if (splinter == NO_SUIT && suit != mOpen() && mLen(suit) <= 1) splinter = suit;
    const bool limitRaises = mCard(ONE_MAJOR_THREE_MAJOR) == LIMIT_RAISES;
    // The order of the ranges matters. With four-card support and a short suit, 12 to 16 TP
    // splinters before the plain game raises are looked at. The meaning of three of the major
    // depends on the card: with limit raises it covers 10 to 12 TP, without them 13 to 17. The low
    // range looks at HCP alone, unlike mRaiseOverDouble, so 6 HCP with 9 TP raises naturally here.
    if (m_TP >= 18)
        call = FOUR_NOTRUMPS;
    else if (m_TP <= 9)
        call = mCard(ARTIFICIAL_MINORS_AFTER_DOUBLE) != IS_ON || m_HCP <= 6 ? mOfOpening(2)
               : support == 3                                            ? TWO_CLUBS
                                                                         : TWO_DIAMONDS;
    else if (m_TP >= 12 && m_TP <= 16 && support >= 4 && mCard(SPLINTERS) == IS_ON && splinter != NO_SUIT)
        call = mCheapest(splinter) + 32;
    else if (m_TP == 12 && support >= 4)
        call = mOfOpening(4);
    else if (m_TP >= 13)
        call = limitRaises ? mOfOpening(4) : mOfOpening(3);
    else if (limitRaises)
        call = mOfOpening(3);
    else if (support >= 4)
        call = mOfOpening(4);
    else if (s.m_longestLength >= 5)
        call = longestBid;
    else if (s.m_openingBid == ONE_HEART && mLen(SPADES) >= 4)
        call = ONE_SPADE;
    return mTerminal(name, call);
}

bool C::mKestor1XDbl2Logic(CTestMarks&) const
{
    // An opening that promises only three cards makes seven with four opposite, short of the first
    // test. The second condition lets such a hand raise anyway when it is limited to 9 TP and
    // raises are not inverted.
    if (!mMajorOpening() && mCombinedMin(mOpen()) >= 8) return true;
    return mSupport() >= 4 && !mInverted() && m_TP <= 9;
}

int C::mKestor1XDblMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1XDblMinor";
    const CBiddingSituation& s = m_situation;
    // Computed before its length is known; both ladders use it only after finding at least four
    // cards in that major.
    const int major = mCheapest(s.m_longerMajor);
    int call = PASS;
    // Inverted raises turn the scale round: two of the minor takes 10 TP or more and three takes
    // at most 6 HCP. The hands between look for one diamond or 1NT first, and only an unbalanced
    // one is forced to raise, choosing the level at 8 HCP.
    if (mInverted()) {
        if (m_TP >= 8 && s.m_longerMajorLength >= 4)
            call = major;
        else if (m_TP >= 10)
            call = mOfOpening(2);
        else if (m_HCP <= 6)
            call = mOfOpening(3);
        else if (s.m_openingBid == ONE_CLUB && mLen(DIAMONDS) >= 4)
            call = ONE_DIAMOND;
        else if (s.m_shortestLength >= 2)
            call = ONE_NOTRUMP;
        else
            call = m_HCP >= 8 ? mOfOpening(2) : mOfOpening(3);
    } else {
        // Here the level rises with strength: up to 9 TP bids two, 10 to 13 three, more goes to
        // five. A 12 TP hand without a major thus bids three, where the inverted scale bids two.
        if (m_TP >= 7 && s.m_longerMajorLength >= 4)
            call = major;
        else if (m_TP <= 9)
            call = mOfOpening(2);
        else if (m_TP <= 13)
            call = mOfOpening(3);
        else
            call = mOfOpening(5);
    }
    return mTerminal(name, call);
}

bool C::mKestor1XDbl3Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // The longest suit must be unbid, or length in partner's own suit would be shown as a new one.
    // Two honours are required because the jump may be played there opposite nothing.
    return s.m_longestLength >= 6 && s.m_unbid[s.m_longestSuit] && s.m_suitHonors[s.m_longestSuit] >= 2 && m_TP <= 7;
}

int C::mKestor1XDblWJSCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1XDblWJS";
    // Adding 16 to the cheapest bid keeps the suit and goes one level higher, which makes it a
    // single jump.
    return mTerminal(name, mCheapest(m_situation.m_longestSuit) + 16);
}

bool C::mKestor1XDbl5Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // With the artificial minors in force, two clubs and two diamonds are taken for raises of the
    // major, so a hand whose longest suit is a minor cannot show it. Four spades over one heart
    // are exempt, since one spade is still natural.
    if (mCard(ARTIFICIAL_MINORS_AFTER_DOUBLE) == IS_ON && mMajorOpening() && !IsMajor(s.m_longestSuit) &&
        !(s.m_openingBid == ONE_HEART && mLen(SPADES) >= 4))
        return false;
    // Four cards suffice for a major above the opening, because it can be bid at the one level.
    for (eSuit major : {HEARTS, SPADES})
        if (major > mOpen() && s.m_unbid[major] && mLen(major) >= 4) return true;
    if (s.m_openingBid == ONE_CLUB && mLen(DIAMONDS) >= 5) return true;
    // From here on only suits ranking below the opening remain. Showing one takes the two level,
    // hence five cards and at least 10 TP.
    if (m_TP <= 9) return false;
    for (eSuit suit : kSuits)
        if (suit < mOpen() && s.m_unbid[suit] && mLen(suit) >= 5) return true;
    return false;
}

int C::mKestor1XDblNewSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1XDblNewSuit";
    const CBiddingSituation& s = m_situation;
    // A hand that passed the new-suit test can still redouble: with 10 HCP and nothing longer than
    // four cards, it does so when it has at most two cards in partner's suit or is 4-3-3-3.
    if (s.m_longestLength == 4 && m_HCP >= 10 && (mSupport() <= 2 || s.m_shortestLength == 3))
        return mTerminal(name, REDOUBLE);
    // Five-five in the majors bids spades first. With four-four the loop below picks hearts, the
    // lower one, leaving room for partner to show spades.
    if (mLen(SPADES) >= 5 && mLen(SPADES) >= mLen(HEARTS)) return mTerminal(name, mCheapest(SPADES));
    for (eSuit major : {HEARTS, SPADES})
        if (major > mOpen() && s.m_unbid[major] && mLen(major) >= 4) return mTerminal(name, mCheapest(major));
    if (s.m_openingBid == ONE_CLUB && mLen(DIAMONDS) >= 5) return mTerminal(name, ONE_DIAMOND);
    // Walks down from the suit just below the opening, so of two equally long suits the higher is
    // bid: over one spade, five hearts and five clubs give two hearts.
    for (int strain = mOpen() - 1; strain >= CLUBS; --strain) {
        const eSuit suit = static_cast<eSuit>(strain);
        if (s.m_unbid[suit] && mLen(suit) >= 5 && mLen(suit) == s.m_longestLength)
            return mTerminal(name, mCheapest(suit));
    }
    return mTerminal(name, mCheapest(s.m_longestSuit));
}

int C::mKestor1XDbl7Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Kestor1XDbl7";
    // The redouble has already taken 10 HCP and up, so 1NT covers 7 to 9 without a singleton or
    // void; the rest pass.
    return mTerminal(name, m_HCP >= 7 && m_situation.m_shortestLength >= 2 ? ONE_NOTRUMP : PASS);
}

// ---- Negative doubles --------------------------------------------------------------------------

int C::mNegDblCheckSpadesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NegDblCheckSpades";
    // A natural spade overcall leaves hearts as the only major to look for and gets its own test.
    // The three two-suiter types go the other way, where mNegDbl2Logic turns them down and sends
    // them on to m1X3bCall.
    const bool spades =
        mRhoSuit() == SPADES && !mRhoTypeIn({TYPE_GHESTEM, TYPE_MICHAELS, TYPE_LA_MAJEURE_TWO_SUITER});
    return mGo(name, spades, &C::mNegDblSpades1Call, &C::mNegDbl2Call, marks, recordPath, path);
}

int C::mNegDblSpades1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NegDblSpades1";
    return mGo(name, mNegDblSpades1Logic(marks), &C::mDblCall, &C::m1X3bCall, marks, recordPath, path);
}

int C::mNegDbl2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NegDbl2";
    return mGo(name, mNegDbl2Logic(marks), &C::mNegDbl3Call, &C::m1X3bCall, marks, recordPath, path);
}

int C::mNegDbl3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NegDbl3";
    // Eight points will do through two diamonds; above that partner must answer higher and 11 are
    // needed. A hand with the right shape but too few points passes at once and does not go on to
    // m1X3bCall.
    const bool enough = m_TP >= (mRhoCall() <= TWO_DIAMONDS ? 8 : 11);
    return mGo(name, enough, &C::mDblCall, &C::mPassCall, marks, recordPath, path);
}

bool C::mNegDblSpades1Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // Five hearts and 10 TP are worth bidding outright while two hearts is available. Over two
    // spades the cheapest heart bid is at the three level, so the same hand doubles.
    if (mLen(HEARTS) >= 5 && m_TP >= 10 && mCheapest(HEARTS) <= TWO_HEARTS) return false;
    return s.m_unbid[HEARTS] && mLen(HEARTS) >= 4 && m_TP >= 7;
}

bool C::mNegDbl2Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    const int rho = mRhoCall();
    if (mSystem(FORUM_D)) return false;
    if (mRhoTypeIn({TYPE_UNUSUAL_NOTRUMP, TYPE_GHESTEM, TYPE_MICHAELS, TYPE_LA_MAJEURE_TWO_SUITER})) return false;
    // In this system the double of one diamond denies a four-card major, the reverse of the
    // general rule below, so it has to be answered before that rule runs. The next line does the
    // same for spades over one heart.
    if (mSystem(LA_MAJEURE) && rho == ONE_DIAMOND)
        return m_HCP >= 8 && m_HCP <= 11 && mLen(HEARTS) <= 3 && mLen(SPADES) <= 3;
    if (mSystem(LA_MAJEURE) && rho == ONE_HEART) return m_HCP >= 8 && m_HCP <= 11 && mLen(SPADES) <= 3;
    // An unbid major must be exactly four cards long, since five can be bid. The fit test covers
    // both majors, including the one partner opened, so a hand that should raise does not double.
    for (eSuit major : {HEARTS, SPADES}) {
        if (s.m_unbid[major] && mLen(major) != 4) return false;
        if (mCombinedMin(major) >= 8) return false;
    }
    if (rho == ONE_NOTRUMP) return false;
    // From the two level up every unbid suit must be held, because partner may choose any of them.
    // After one diamond and two clubs that means four cards in both majors.
    if (rho >= TWO_CLUBS) {
        for (eSuit suit : kSuits)
            if (s.m_unbid[suit] && (mLen(suit) < 4 || mLen(suit) > 5)) return false;
        return true;
    }
    if (s.m_unbid[HEARTS] && mLen(HEARTS) == 4) return true;
    if (s.m_unbid[SPADES] && mLen(SPADES) == 4) return true;
    auto fourOrFive = [&](eSuit suit) { return s.m_unbid[suit] && mLen(suit) >= 4 && mLen(suit) <= 5; };
    return fourOrFive(CLUBS) && fourOrFive(DIAMONDS);
}

// ---- Cuebids after a suit overcall -------------------------------------------------------------

int C::m1XCheckEasternCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XCheckEastern";
    return mGo(name, m1XCheckEasternLogic(marks), &C::m1XBidEasternCall, &C::m1XCheckEastern3NTCall, marks,
               recordPath, path);
}

int C::m1XCheckEastern3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XCheckEastern3NT";
    return mGo(name, m1XCheckEastern3NTLogic(marks), &C::m3NTCall, &C::m1X3cCall, marks, recordPath, path);
}

int C::m1XCheckWesternCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1XCheckWestern";
    return mGo(name, m1XCheckWesternLogic(marks), &C::m1XBidWesternCall, &C::mKestorCuebidCall, marks, recordPath,
               path);
}

int C::mKestorCuebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCuebid2";
    return mGo(name, false, &C::mKestorCuebid2bCall, &C::mKestorCuebid2bCall, marks, recordPath, path);
}

int C::mKestorCuebid2bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCuebid2b";
    return mGo(name, m_TP <= 9, &C::mKestorBid3MCall, &C::mKestorCuebid3Call, marks, recordPath, path);
}

bool C::m1XCheckEasternLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // This cuebid goes with a full stopper in their suit; the Western one is for hands that lack
    // it. Three-card support for a major excuses a shortage of HCP, but not of total points.
    return m_TP >= 13 && (m_HCP >= 12 || (mMajorOpening() && mSupport() >= 3)) && s.m_longestLength <= 5 &&
           s.m_shortestLength >= 2 && s.m_stopper[mRhoSuit()] >= STOPPER_FULL;
}

bool C::m1XCheckEastern3NTLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    // Takes the balanced major raise that the Eastern test turned away for want of a stopper. On
    // this route 3NT therefore rests on the fit and does not promise their suit.
    return m_TP >= 13 && s.m_longestLength <= 5 && s.m_shortestLength >= 2 && mMajorOpening() && mSupport() >= 3 &&
           s.m_stopper[mRhoSuit()] <= STOPPER_HALF;
}

bool C::m1XCheckWesternLogic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    if (m_HCP < 12 || m_TP < 13) return false;
    // A major fit of eight cards belongs in the major, but eight in a minor may still prefer 3NT,
    // so the minor is allowed one card more.
    if (mCombinedMin(mOpen()) > (mMajorOpening() ? 7 : 8)) return false;
    if (s.m_stopper[mRhoSuit()] > STOPPER_HALF || s.m_longestLength > 5) return false;
    for (eSuit suit : kSuits) {
        if (mLen(suit) == 0) return false;
        // A singleton is tolerated only in partner's major, where partner has the length. The void
        // test above it comes first, so this exception does not extend to a void there.
        if (mLen(suit) < 2 && !(mMajorOpening() && suit == mOpen())) return false;
    }
    return true;
}

int C::m1XBidEasternCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XBidEastern";
    // Their own suit one level higher: over one spade it is two spades, over two clubs three
    // clubs.
    return mTerminal(name, mRhoCall() + 16);
}

int C::m1XBidWesternCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1XBidWestern";
    return mTerminal(name, mRhoCall() + 16);
}

int C::mKestorBid3MCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorBid3M";
    const int support = mSupport();
    if (support >= 5) return mTerminal(name, mOfOpening(4));
    // The jump needs a short suit as well as weakness. Four-card support in a 4-3-3-3 hand has no
    // ruffs to offer and stays at two, as does a hand with 7 HCP.
    const bool preemptive = support == 4 && m_situation.m_shortestLength <= 2 && m_TP <= 8 && m_HCP <= 6;
    return mTerminal(name, preemptive ? mOfOpening(3) : mOfOpening(2));
}

int C::mKestorCuebid3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorCuebid3";
    const CBiddingSituation& s = m_situation;
    const bool four = mSupport() >= 4;
    // Revalues the hand as dummy: short suits count more with four trumps, aces gain a point, and
    // a bare king or queen is marked down. With four trumps, 8 HCP, a singleton king, one
    // doubleton and one ace it gives 8 - 2 + 3 + 1 + 1 = 11.
    int count = m_HCP;
    for (eSuit suit : kSuits) {
        const int holding = s.m_holding[suit];
        if (mLen(suit) == 1 && holding == kKing) count -= 2;
        if (mLen(suit) == 1 && holding == kQueen) count -= 1;
        if (mLen(suit) == 2) count += four ? 1 : 0;
        if (mLen(suit) == 1) count += four ? 3 : 2;
        if (mLen(suit) == 0) count += four ? 5 : 3;
        if (mHasAce(suit)) ++count;
    }
    // The count only decides the borderline 10 TP hand, which settles for the simple raise at 10
    // or less. Lighter hands went to mKestorBid3MCall, and stronger ones pass by this test to the
    // jump or the cuebid.
    if (m_TP == 10 && count <= 10) return mTerminal(name, mCheapest(mOpen()));
    if (m_HCP <= 9 && mSupport() >= 5) return mTerminal(name, mOfOpening(4));
    return mTerminal(name, mCuebid());
}

// ---- Weak jump overcalls and high overcalls -----------------------------------------------------

int C::mKestorCheckWJOCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCheckWJO";
    return mGo(name, OverTheirWeakJumpOvercall(m_situation), &C::mKestorWJO1Call, &C::mHighOvercallCall, marks, recordPath, path);
}

int C::mKestorWJO1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWJO1";
    // The penalty double is tried before any raise, so a trump stack outranks a fit. The nodes
    // after it look for a fit, a long suit, notrump and last a general-purpose call, in that
    // order.
    return mGo(name, mKestorWJO1Logic(marks), &C::mDblCall, &C::mKestorWJO1OldCall, marks, recordPath, path);
}

int C::mKestorWJO1OldCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWJO1Old";
    return mGo(name, mCombinedMin(mOpen()) >= 8, &C::mKestorWJOFitCall, &C::mKestorWJO2Call, marks, recordPath, path);
}

int C::mKestorWJOFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWJOFit";
    return mGo(name, mMajorOpening(), &C::mKestorWJOMajorFitCall, &C::mKestorWJOMinorFitCall, marks, recordPath, path);
}

int C::mKestorWJO2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWJO2";
    return mGo(name, mKestorWJO2Logic(marks), &C::mKestorWJO5cardCall, &C::mKestorWJO3Call, marks, recordPath, path);
}

int C::mKestorWJO3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWJO3";
    return mGo(name, mKestorWJO3Logic(marks), &C::mKestorWJONTBidCall, &C::mKestorWJO4Call, marks, recordPath, path);
}

int C::mHighOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "HighOvercall";
    return mGo(name, mHighOvercallLogic(marks), &C::mDblCall, &C::mConstr1FlowchartCall, marks, recordPath, path);
}

bool C::mKestorWJO1Logic(CTestMarks&) const
{
    if (mNegativeDoubleOver()) return false;
    const eSuit t = mRhoSuit();
    if (mLen(t) >= 5) return true;
    // Five trumps are enough by length alone. Four must be strong, with three honours or 5 HCP in
    // the suit.
    return mLen(t) == 4 && (m_situation.m_suitHonors[t] >= 3 || m_situation.m_suitHCP[t] >= 5);
}

int C::mKestorWJOMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWJOMajorFit";
    if (m_TP >= 18) return mTerminal(name, FOUR_NOTRUMPS);
    // A raise with only two cards stays at the cheapest level however good the hand is, short of
    // the 18 TP handled above. The cheapest raise can itself be game: over three spades, hearts
    // start at four.
    if (m_TP <= 10 || mSupport() <= 2) return mTerminal(name, mCheapest(mOpen()));
    return mTerminal(name, mOfOpening(4));
}

int C::mKestorWJOMinorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWJOMinorFit";
    const CBiddingSituation& s = m_situation;
    const eSuit t = mRhoSuit();
    if (m_TP >= 18) return mTerminal(name, FOUR_NOTRUMPS);
    // Notrump is preferred only with a fit of exactly eight and a full stopper. With 10 or 11 HCP
    // it also needs 2NT to be available; if their bid has passed it, the hand goes on to the
    // cuebid test.
    if (mCombinedMin(mOpen()) == 8 && s.m_stopper[t] >= STOPPER_FULL) {
        if (m_HCP >= 10 && m_HCP <= 11 && mCheapest(NOTRUMP) == TWO_NOTRUMPS) return mTerminal(name, TWO_NOTRUMPS);
        if (m_HCP >= 12) return mTerminal(name, THREE_NOTRUMPS);
    }
    // Three spades is the last bid below 3NT, so a cuebid up to there leaves partner room to
    // choose it.
    if (m_HCP >= 10 && mCuebid() <= THREE_SPADES && s.m_stopper[t] >= STOPPER_HALF && s.m_shortestLength >= 2)
        return mTerminal(name, mCuebid());
    if (m_TP >= 12) return mTerminal(name, mOfOpening(5));
    // The weaker raise is given up once it would go beyond three spades: after one club and three
    // diamonds the cheapest club bid is four, and the hand passes.
    return mTerminal(name, mCheapest(mOpen()) > THREE_SPADES ? PASS : mCheapest(mOpen()));
}

bool C::mKestorWJO2Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    const eSuit longest = s.m_longestSuit;
    const int c = mCheapest(longest);
    // The higher the suit must be bid, the more it takes: 8 TP up to two spades, 10 TP at the
    // three level and above.
    if (s.m_longestLength <= 4 || (c > TWO_NOTRUMPS && m_TP <= 9) || (c <= TWO_SPADES && m_TP <= 7)) return false;
    // A major is shown as it is. A five-card minor is shown only when notrump looks doubtful,
    // through a missing full stopper, a short suit or at most 9 HCP; otherwise the hand is left to
    // mKestorWJO3Logic.
    if (s.m_unbid[longest] && c <= THREE_SPADES)
        return IsMajor(longest) || s.m_longestLength >= 6 || s.m_stopper[mRhoSuit()] <= STOPPER_HALF ||
               s.m_shortestLength <= 1 || m_HCP <= 9;
    return s.m_longestLength >= 6 && IsMajor(longest) && s.m_unbid[longest];
}

int C::mKestorWJO5cardCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWJO5card";
    return mTerminal(name, mCheapest(m_situation.m_longestSuit));
}

bool C::mKestorWJO3Logic(CTestMarks&) const
{
    const CBiddingSituation& s = m_situation;
    return s.m_stopper[mRhoSuit()] >= STOPPER_FULL && s.m_shortestLength >= 2 &&
           (m_HCP >= 12 || (m_HCP >= 10 && mCheapest(NOTRUMP) == TWO_NOTRUMPS));
}

int C::mKestorWJONTBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWJONTBid";
    const CBiddingSituation& s = m_situation;
    const eSuit t = mRhoSuit();
    const bool twoNT = mCheapest(NOTRUMP) == TWO_NOTRUMPS;
    int call = THREE_NOTRUMPS;
    // Hands of 10 or 11 HCP arrive only while 2NT is available, and an m_PTX2 of 12 lifts them to
    // game. Exactly 12 HCP invites if the stopper is no better than STOPPER_FULL. From 18 up,
    // lacking both ace and king of their suit rules out a direct slam, and from 22 the grand slam
    // needs the ace, so a hand with just the king cuebids.
    if (m_HCP <= 11 && s.m_PTX2 >= 12)
        call = THREE_NOTRUMPS;
    else if (m_HCP <= 11 && twoNT)
        call = TWO_NOTRUMPS;
    else if (m_HCP == 12 && s.m_stopper[t] == STOPPER_FULL && twoNT)
        call = TWO_NOTRUMPS;
    else if (m_HCP <= 17)
        call = THREE_NOTRUMPS;
    else if (!mHasAce(t) && !mHasKing(t))
        call = mCuebid();
    else if (m_HCP <= 21)
        call = SIX_NOTRUMPS;
    else
        call = mHasAce(t) ? SEVEN_NOTRUMPS : mCuebid();
    return mTerminal(name, call);
}

int C::mKestorWJO4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWJO4";
    const CBiddingSituation& s = m_situation;
    bool shortUnbid = false;
    for (eSuit suit : kSuits)
        if (s.m_unbid[suit] && mLen(suit) <= 3) shortUnbid = true;
    // A negative double invites partner to pick any unbid suit, so a single one with three cards
    // or fewer forbids it.
    if (!shortUnbid && m_TP >= 11 && mNegativeDoubleOver()) return mTerminal(name, DBL);
    if (mRhoSuit() == NOTRUMP) return mTerminal(name, mPenaltyTest() ? DBL : PASS);
    // Where the negative double applies, a double would be read that way, so the trick count is
    // consulted only outside its range. Over notrump the line above uses the count regardless.
    if (!mNegativeDoubleOver() && mPenaltyTest()) return mTerminal(name, DBL);
    // The cuebid is the last resort for 14 TP or more with nothing better to say, and it is
    // dropped once it would pass four diamonds.
    if (m_TP <= 13 || mCuebid() > FOUR_DIAMONDS) return mTerminal(name, PASS);
    return mTerminal(name, mCuebid());
}

bool C::mHighOvercallLogic(CTestMarks&) const
{
    // With 13 TP or more the hand looks for its own contract in mConstr1FlowchartCall and does not
    // settle for a penalty.
    if (m_TP >= 13) return false;
    if (mRhoSuit() != NOTRUMP && mNegativeDoubleOver()) return false;
    return mPenaltyTest();
}

// ---- Notrump and two-suited overcalls -------------------------------------------------------------

int C::mCheck1NTOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Check1NTOvercall";
    const CBiddingSituation& s = m_situation;
    // The bid alone is not enough, as 1NT can be artificial; its recorded meaning must be natural
    // and promise at least 14 HCP. Other 1NT overcalls continue down the chain through both
    // two-suiter defences to the jump and high overcall nodes.
    const bool penalty = mRhoCall() == ONE_NOTRUMP && mRhoType() == TYPE_NOTRUMP &&
                         s.m_meanings[s.m_rho].m_HCP.m_min >= 14 && (m_HCP >= 8 || m_TP >= 11);
    return mGo(name, penalty, &C::mDblCall, &C::mCheckUnusualOverUnusualCall, marks, recordPath, path);
}

int C::mCheckUnusualOverUnusualCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckUnusualOverUnusual";
    return mGo(name, mCheckUnusualOverUnusualLogic(marks), &C::mUnusualCheckSlamCall, &C::mCheckInvisibleCuebidsCall,
               marks, recordPath, path);
}

int C::mUnusualCheckSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnusualCheckSlam";
    // Slam hands are diverted before the defence is applied, since its ladder stops at game. Both
    // a combined minimum of 32 and an eight-card fit are needed; points without a fit stay with
    // the defence.
    const bool slam = mCombinedTPMin() >= 32 && mCombinedMin(mOpen()) >= 8;
    return mGo(name, slam, &C::mSlamFlowchartCall, &C::mUnusualOverUnusualCall, marks, recordPath, path);
}

int C::mCheckInvisibleCuebidsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckInvisibleCuebids";
    return mGo(name, mCheckInvisibleCuebidsLogic(marks), &C::mInvisibleCheckSlamCall, &C::mKestorCheckWJOCall, marks,
               recordPath, path);
}

int C::mInvisibleCheckSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "InvisibleCheckSlam";
    const bool slam = mCombinedTPMin() >= 32 && mCombinedMin(mOpen()) >= 8;
    return mGo(name, slam, &C::mSlamFlowchartCall, &C::mInvisibleCuebidCall, marks, recordPath, path);
}

bool C::mCheckUnusualOverUnusualLogic(CTestMarks&) const
{
    // One card entry selects the two-suiter defence, so this one and the invisible cuebids cannot
    // both be in force. This form covers only 2NT over a major, which lets mUnusualOverUnusualCall
    // treat the opening suit as a major.
    return mCard(TWO_SUITER_DEFENSE) == UNUSUAL_OVER_UNUSUAL_CONVENTION && mMajorOpening() &&
           mRhoCall() == TWO_NOTRUMPS && mRhoType() == TYPE_UNUSUAL_NOTRUMP;
}

bool C::mCheckInvisibleCuebidsLogic(CTestMarks&) const
{
    return mCard(TWO_SUITER_DEFENSE) == INVISIBLE_CUEBIDS &&
           mRhoTypeIn({TYPE_UNUSUAL_NOTRUMP, TYPE_GHESTEM, TYPE_MICHAELS, TYPE_LA_MAJEURE_TWO_SUITER});
}

int C::mUnusualOverUnusualCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnusualOverUnusual";
    const eSuit major = mOpen();
    const eSuit other = major == HEARTS ? SPADES : HEARTS;
    // The cuebid in their minors: three clubs names hearts, three diamonds spades.
    const int cuebidForMajor = BID(3, major) - 2;
    const int cuebidForOther = BID(3, other) - 2;
    int call = PASS;
    // With a fit the cuebid is the 10 to 12 TP raise, stronger than a direct three and weaker than
    // four. At 6 or 7 TP the raise also needs some HCP in the major, so a hand with its points
    // elsewhere passes.
    if (mCombinedMin(major) >= 8) {
        if (m_TP <= 5)
            call = PASS;
        else if (m_TP <= 7)
            call = m_situation.m_suitHCP[major] == 0 ? PASS : BID(3, major);
        else if (m_TP <= 9)
            call = BID(3, major);
        else if (m_TP <= 12)
            call = cuebidForMajor;
        else
            call = BID(4, major);
    } else if (mLen(other) >= 5) {
        // For the other major the direct bid is the strong one: 10 to 12 TP goes through the
        // cuebid, 13 or more names the suit at once.
        call = m_TP <= 9 ? PASS : m_TP <= 12 ? cuebidForOther : BID(3, other);
    } else {
        call = m_TP >= 13 ? DBL : PASS;
    }
    return mTerminal(name, call);
}

int C::mInvisibleCuebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "InvisibleCuebid";
    const CBiddingSituation& s = m_situation;
    if (mCombinedMin(mOpen()) >= 8) {
        if (m_TP >= 13) {
            for (eSuit suit : kSuits) {
                // A splinter is made in a suit they have shown, with at most one card there and no
                // higher than four diamonds. Over an unusual 2NT, a singleton club gives four
                // clubs: three clubs is cheapest and the jump adds a level.
                if (!mRhoShows(suit) || mLen(suit) > 1 || mCheapest(suit) + 16 > FOUR_DIAMONDS) continue;
                // After a minor opening a splinter above clubs uses more room and so asks for 15
                // TP.
                if (!mMajorOpening() && suit != CLUBS && m_TP < 15) continue;
                return mTerminal(name, mCheapest(suit) + 16);
            }
        }
        // Also catches the 13 TP hands that found no splinter. The lowest of their suits is used,
        // which keeps the cuebid cheap.
        if (m_TP >= 10)
            for (eSuit suit : kSuits)
                if (mRhoShows(suit)) return mTerminal(name, mCheapest(suit));
        if (m_TP <= 5) return mTerminal(name, PASS);
        // Ten combined trumps are worth a jump; eight or nine compete at the cheapest level.
        return mTerminal(name, mCombinedMin(mOpen()) >= 10 ? mCheapest(mOpen()) + 16 : mCheapest(mOpen()));
    }
    if (m_HCP <= 9) {
        if (m_TP <= 5) return mTerminal(name, PASS);
        for (eSuit suit : kSuits) {
            // Without a fit, a weak hand speaks only with a six-card suit they have not shown, and
            // a seventh card makes it a jump.
            if (mRhoShows(suit) || mLen(suit) < 6) continue;
            return mTerminal(name, mLen(suit) >= 7 ? mCheapest(suit) + 16 : mCheapest(suit));
        }
        return mTerminal(name, PASS);
    }
    int theirs = 0, stopped = 0;
    eSuit higher = NO_SUIT, side = NO_SUIT;
    for (eSuit suit : kSuits) {
        if (mRhoShows(suit)) {
            ++theirs;
            stopped += mStopsTwoSuiter(suit) ? 1 : 0;
            // Overwritten on each match, so after the upward loop it holds the higher of their
            // suits. In the same way `side` is the one suit left over when they have shown two.
            higher = suit;
        } else if (suit != mOpen()) {
            side = suit;
        }
    }
    // Both of their suits must be known, or the fourth suit would not be determined. The cuebid of
    // the higher one then shows five cards or more in it.
    if (theirs == 2 && side != NO_SUIT && mLen(side) >= 5) return mTerminal(name, mCheapest(higher));
    if (stopped == theirs) {
        // Natural notrump with their suits held: 2NT invites, 3NT bids game.
        // Over their 2NT the invitation is gone, and game is the call that
        // says the hand; higher still, the double for penalty.
        const int natural = m_HCP >= 13 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
        const int fallback = mLegal(THREE_NOTRUMPS) ? THREE_NOTRUMPS : s.m_doubleAllowed ? DBL : PASS;
        return mTerminal(name, mLegalOr(natural, fallback));
    }
    // At least 10 HCP, no eight-card fit and one of their suits unstopped: notrump is ruled out,
    // and the double shows the strength.
    return mTerminal(name, DBL);
}

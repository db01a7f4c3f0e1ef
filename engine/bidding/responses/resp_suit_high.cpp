// The RespSuit branch over partner's openings at the two level and higher:
// Multi and Benjamin twos, natural and strong twos, the strong 2C, weak twos
// (slam, game, McCabe, interference, raises, the fourth seat) and three-level
// preempts; openings of four and more are Constr1's.
#include <algorithm>
#include <vector>

#include "engine/bidding/responses/resp_suit.h"

using C = CRespSuitComputeSituation;

namespace {

// These are bits of the per-suit holding mask. An honour outweighs all lower cards together (a
// jack with everything below it is at most 1023), so comparing a whole holding with kQueen tells
// whether its top card is the queen or better.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024, kJack = 512;

bool Has(int holding, int card) { return (holding & card) != 0; }
eSuit StrainOf(int call) { return CResponseInterpView::StrainOf(call); }
bool IsSuit(eSuit strain) { return CResponseInterpView::IsSuit(strain); }

}  // namespace

// ---- Facts of the hand ----------------------------------------------------------------

bool C::mHonourIn(eSuit suit) const { return m_situation.m_holding[suit] >= kQueen; }

// Adds one for each suit whose mask has the card's bit. A rank occurs once per suit, so
// mCount(kAce) is the number of aces in the hand, from 0 to 4.
int C::mCount(int card) const
{
    int n = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) n += Has(m_situation.m_holding[suit], card) ? 1 : 0;
    return n;
}

// Takes a strain, NOTRUMP included. Callers compare the result with 0, the value for a strain with
// no bid to offer, before they use it in range tests such as "below 2NT", which 0 would otherwise
// pass.
int C::mCheapest(int strain) const { return m_situation.m_cheapestBid[strain]; }

// Two separate ways to be strong. With at most two cards in partner's suit, each one counts as a
// point towards 18: 16 TP with a doubleton passes, 17 TP with a void does not. With three or more
// the bar is 14 TP, but 13 of them must be high cards. Both the McCabe nodes and KRMWWeakTwo3 rely
// on this one test, so a change moves hands in all of them.
bool C::mStrengthTest() const
{
    const int l = mSupport();
    return (m_TP + l >= 18 && l <= 2) || (m_TP >= 14 && l >= 3 && m_HCP >= 13);
}

// The longest suit, and its cheapest bid; the higher suit on equal length.
eSuit C::mLongest() const { return m_situation.m_longestSuit; }

int C::mGame(eSuit suit) const { return BID(suit >= HEARTS ? 4 : 5, suit); }

// The sum is in half tricks, and a single suit adds at most 4 of them, that is two tricks. Doubled
// counts of 5, 3, 0 and 1 give 4 + 3 + 0 + 1 = 8. Thresholds on the result must be read in halves
// as well.
int C::mCappedQuickTricks() const
{
    int sum = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) sum += std::min(4, m_situation.m_suitQuickTricksX2[suit]);
    return sum;
}

// ---- Multi and Benjamin ------------------------------------------------------------------

int C::mCheckMultiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Pattern shared by the test nodes below: a static name, then mGo with the test's result, the
    // handler for yes and the handler for no. The chain of "no" handlers sets the order in which
    // the meanings of an opening are tried.
    static const std::string name = "CheckMulti";
    return mGo(name, mCheckMultiLogic(marks), &C::mMultiResponseCall, &C::mCheckBenjaminCall, marks, recordPath,
               path);
}

bool C::mCheckMultiLogic(CTestMarks&) const
{
    const auto artificial = mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS);
    return m_situation.m_openingBid == TWO_DIAMONDS &&
           (artificial == MULTI || artificial == MINI_MULTI || artificial == MULTI_ROMAN);
}

int C::mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin";
    const int opening = m_situation.m_openingBid;
    // CheckMulti has already run, so a 2D opening on a card with one of the Multi agreements does
    // not get here. What is neither Multi nor Benjamin moves on to the natural two-bids.
    return mGo(name, (opening == TWO_CLUBS || opening == TWO_DIAMONDS) && mCard(TWO_LEVEL_OPENINGS) == BENJAMIN,
               &C::mBenjamin1Call, &C::mResponse1Call, marks, recordPath, path);
}

int C::mBenjamin1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Benjamin1";
    return mGo(name, m_situation.m_openingBid == TWO_DIAMONDS, &C::mBenjamin2DCall, &C::mBenjamin2CCall, marks,
               recordPath, path);
}

int C::mBenjamin2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Benjamin2C";
    return mGo(name, mSystem(LA_MAJEURE), &C::mBenjaminLM5e2CCall, &C::mBenjaminAcol2CCall, marks, recordPath, path);
}

int C::mBenjamin2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Benjamin2D";
    return mGo(name, mSystem(LA_MAJEURE), &C::mBenjaminLM5e2DCall, &C::mBenjaminAcol2DCall, marks, recordPath, path);
}

// Works on total points and major lengths, without knowing which major partner holds. gameFit asks
// whether a major is worth game, tolerance whether it can stand a lesser raise. With 17 TP or more
// the answer is 2NT or a four-level minor; below 14 TP it is 2H, because tolerance fails for
// hearts at once.
int C::mMultiResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MultiResponse";
    const int tp = m_TP;
    // Looks for one of three holdings in clubs, then in diamonds: the king without ace or queen,
    // ace-queen without the king, or ace-jack without king or queen. A match in either minor gives
    // 4C. Ace-king-x, for instance, matches none, and with no match in either suit the answer is
    // 4D.
    auto minorChoice = [this]() {
        for (eSuit suit : {CLUBS, DIAMONDS}) {
            const int h = m_situation.m_holding[suit];
            const bool kingAlone = Has(h, kKing) && !Has(h, kAce) && !Has(h, kQueen);
            const bool aceQueen = Has(h, kAce) && Has(h, kQueen) && !Has(h, kKing);
            const bool aceJack = Has(h, kAce) && Has(h, kJack) && !Has(h, kKing) && !Has(h, kQueen);
            if (kingAlone || aceQueen || aceJack) return FOUR_CLUBS;
        }
        return FOUR_DIAMONDS;
    };
    // From 23 TP the major lengths are not consulted, so even a void in both majors gives the
    // four-level answer.
    if (tp >= 23) return mTerminal(name, minorChoice());
    // The more points, the fewer trumps needed: one card from 21 TP, two from 19, three from 17,
    // or a doubleton headed by the queen or better. The tests run from the top down, so each band
    // is reached only when the higher ones have failed.
    auto gameFit = [&](eSuit major) {
        const int l = mLen(major);
        if (tp >= 21) return l >= 1;
        if (tp >= 19) return l >= 2;
        if (tp >= 17) return l >= 3 || (l == 2 && mHonourIn(major));
        return false;
    };
    auto tolerance = [&](eSuit major) {
        const int l = mLen(major);
        if (tp >= 17) return true;
        if (tp == 16) return l >= 1;
        if (tp == 15) return l >= 2;
        if (tp == 14) return l >= 3 || (l == 2 && mHonourIn(major));
        return false;
    };
    // Two game fits need no question about the major, one does. With 17 TP, K-x in hearts and two
    // small spades, only hearts qualify, so fits is 1 and the answer is 2NT.
    const int fits = (gameFit(HEARTS) ? 1 : 0) + (gameFit(SPADES) ? 1 : 0);
    if (fits == 2) return mTerminal(name, minorChoice());
    if (fits == 1) return mTerminal(name, TWO_NOTRUMPS);
    // Hearts are tested before spades: with 15 TP and a singleton heart the answer is 2H, with two
    // hearts and one spade 2S, with two of each 2NT.
    if (!tolerance(HEARTS)) return mTerminal(name, TWO_HEARTS);
    return mTerminal(name, tolerance(SPADES) ? TWO_NOTRUMPS : TWO_SPADES);
}

int C::mBenjaminLM5e2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminLM5e2C";
    if (m_HCP <= 7) return mTerminal(name, TWO_DIAMONDS);
    // Majors come before minors and hearts before spades whatever their lengths, so five hearts
    // and six spades answer 2H. The 2D at the end therefore covers two kinds of hand: up to 7 HCP,
    // and 8 or more without a five-card suit.
    for (eSuit suit : {HEARTS, SPADES})
        if (mLen(suit) >= 5) return mTerminal(name, BID(2, suit));
    for (eSuit suit : {CLUBS, DIAMONDS})
        if (mLen(suit) >= 5) return mTerminal(name, BID(3, suit));
    return mTerminal(name, TWO_DIAMONDS);
}

// The Acol Benjamin answers with 7 HCP or more: the first suit from spades
// down of six cards (five from 8 HCP), at the level the opening leaves; the
// cheapest notrump up to 3NT without one.
int C::mBenjaminAcolSuit(bool overTwoDiamonds) const
{
    // Both callers have already answered hands of 6 HCP or less, so exactly 7 is the lowest value
    // here and the one that needs the sixth card.
    const int needed = m_HCP == 7 ? 6 : 5;
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        if (mLen(static_cast<eSuit>(suit)) < needed) continue;
        // Over 2D the 2H bid is the weak answer given by mBenjaminAcol2DCall, so a hand with real
        // hearts has to start at 3H. Over 2C the weak answer is 2D and 2H is free.
        const bool twoLevel = suit == SPADES || (suit == HEARTS && !overTwoDiamonds);
        return BID(twoLevel ? 2 : 3, static_cast<eSuit>(suit));
    }
    const int notrump = mCheapest(NOTRUMP);
    return notrump != 0 && notrump <= THREE_NOTRUMPS ? notrump : PASS;
}

int C::mBenjaminAcol2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminAcol2C";
    return mTerminal(name, m_HCP <= 6 ? TWO_DIAMONDS : mBenjaminAcolSuit(false));
}

int C::mBenjaminAcol2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminAcol2D";
    return mTerminal(name, m_HCP <= 6 ? TWO_HEARTS : mBenjaminAcolSuit(true));
}

int C::mBenjaminLM5e2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BenjaminLM5e2D";
    switch (mCount(kAce)) {
    case 0:
        // The hand has no ace in this case, so a holding of at least kKing + kQueen must contain
        // both cards. Clubs are left out of the loop because 3C is the answer with one ace and 8
        // HCP or more.
        for (eSuit suit : {DIAMONDS, HEARTS, SPADES})
            if (mLen(suit) >= 6 && m_situation.m_holding[suit] >= kKing + kQueen) return mTerminal(name, BID(3, suit));
        return mTerminal(name, m_HCP >= 8 || mCount(kKing) >= 2 ? TWO_NOTRUMPS : TWO_HEARTS);
    case 1:
        // With one ace the long-suit answer is made at the four level, which keeps it apart from
        // the aceless three-level answer above. The scan goes from clubs up and stops at the first
        // suit that qualifies.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mLen(static_cast<eSuit>(suit)) >= 6 && m_situation.m_holding[suit] > 7423)
                return mTerminal(name, BID(4, static_cast<eSuit>(suit)));
        return mTerminal(name, m_HCP <= 7 ? TWO_SPADES : THREE_CLUBS);
    case 2: return mTerminal(name, THREE_NOTRUMPS);
    case 3: return mTerminal(name, FOUR_NOTRUMPS);
    default: return mTerminal(name, SEVEN_NOTRUMPS);
    }
}

// ---- Natural two-bids -------------------------------------------------------------------

bool C::mResponse1Logic(CTestMarks&) const
{
    const int opening = m_situation.m_openingBid;
    const auto twos = mCard(TWO_LEVEL_OPENINGS);
    // The early returns drop openings that the card gives another meaning. Those go on to
    // Response2 and Response3, where 2C is taken as strong and 2D to 2S as weak.
    if ((opening == TWO_CLUBS || opening == TWO_DIAMONDS) && twos == BENJAMIN) return false;
    if (twos == WEAK_TWOS) return false;
    if ((opening == TWO_HEARTS || opening == TWO_SPADES) &&
        (twos == BENJAMIN || mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == MULTI))
        return false;
    // Under these three systems 2C is not a natural two-bid, so the natural range starts at 2D and
    // 2C falls through to Response2.
    const int lowest = mSystem(ACOL) || mSystem(LA_MAJEURE) || mSystem(FORUM_D) ? TWO_DIAMONDS : TWO_CLUBS;
    return opening >= lowest && opening <= TWO_SPADES;
}

int C::mResponse1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response1";
    return mGo(name, mResponse1Logic(marks), &C::mAcol1Call, &C::mResponse2Call, marks, recordPath, path);
}

int C::mAcol1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Acol1";
    return mGo(name, mSystem(ACOL), &C::mAcol2Call, &C::m2X1ForumDCall, marks, recordPath, path);
}

int C::m2X1ForumDCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2X1ForumD";
    return mGo(name, mSystem(FORUM_D), &C::mForumD2X1Call, &C::m2X1Call, marks, recordPath, path);
}

int C::mForumD2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ForumD2X1";
    // Over 2D a five-card major with 5 TP or more goes before the diamond fit; without this
    // exception three diamonds would send the hand to the raise.
    const bool majorOverDiamonds = m_situation.m_openingBid == TWO_DIAMONDS && m_TP >= 5 &&
                                   m_situation.m_longerMajorLength >= 5;
    return mGo(name, mSupport() >= 3 && !majorOverDiamonds, &C::mForumD2XFitCall, &C::mForumD2X2Call, marks,
               recordPath, path);
}

int C::m2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2X1";
    return mGo(name, mSystem(LA_MAJEURE), &C::mLM5e2X1Call, &C::mOld2X1Call, marks, recordPath, path);
}

int C::mOld2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Old2X1";
    // The count is in half tricks. More than one quick trick is a positive answer on its own,
    // while exactly one (qt of 2) also needs 8 HCP. The rest take the 2NT node.
    const int qt = m_situation.m_quickTricksX2;
    return mGo(name, qt > 2 || (qt == 2 && m_HCP >= 8), &C::m2X2Call, &C::m2NTCall, marks, recordPath, path);
}

int C::m2X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2X2";
    return mGo(name, mSupport() >= 3, &C::m2X_supportCall, &C::m2X3Call, marks, recordPath, path);
}

int C::m2X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2X3";
    return mGo(name, m_situation.m_longestLength >= 5, &C::m2X4Call, &C::m3NTCall, marks, recordPath, path);
}

int C::mAcol2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Acol2";
    CBiddingSituation const& s = m_situation;
    const int l = mSupport();
    bool bareAce = false;
    // The equality, unlike a test of the ace bit, is true only when the ace is the sole card of
    // the suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit) bareAce = bareAce || s.m_holding[suit] == kAce;
    if (l >= 3 && (s.m_shortestLength == 0 || bareAce)) return mTerminal(name, mOfOpening(3));
    if (l <= 2)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mLen(static_cast<eSuit>(suit)) >= 6 && s.m_holding[suit] > 7167 && mCheapest(suit) != 0)
                return mTerminal(name, mCheapest(suit) + 16);
    const int qt = s.m_quickTricksX2;
    // One quick trick is enough for a suit at the two level, one and a half are needed at the
    // three level. Suits are tried from clubs up: over an uncontested 2H, a hand with five clubs,
    // five spades and qt of 2 skips clubs, which would need 3C, and bids 2S.
    if (qt >= 2 && s.m_longestLength >= 5)
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == mOpen() || mLen(static_cast<eSuit>(suit)) < 5) continue;
            const int two = BID(2, static_cast<eSuit>(suit));
            if (mCheapest(suit) != 0 && mCheapest(suit) <= two) return mTerminal(name, two);
            if (qt >= 3) return mTerminal(name, BID(3, static_cast<eSuit>(suit)));
        }
    if (l <= 2 && s.m_shortestLength > 0 && m_HCP >= 10 && m_HCP <= 12)
        return mTerminal(name, bareAce ? TWO_NOTRUMPS : THREE_NOTRUMPS);
    // This 2NT is both the weak answer and the catch-all for hands that no earlier rule took, so
    // it does not promise or deny values.
    return mTerminal(name, TWO_NOTRUMPS);
}

int C::mForumD2XFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForumD2XFit";
    if (m_TP <= 3) return mTerminal(name, PASS);
    // The slower raise is the stronger one: over an uncontested 2S, 4 to 9 TP jump to 4S and 10 or
    // more bid 3S.
    return mTerminal(name, m_TP >= 10 ? mCheapest(mOpen()) : mGame(mOpen()));
}

int C::mForumD2X2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForumD2X2";
    if (m_TP <= 3) return mTerminal(name, PASS);
    const int longest = mCheapest(mLongest());
    // The five-card suit is free up to the two level, while a three-level bid needs 9 TP. Hands
    // that miss this get 3NT only with a doubleton in partner's suit and exactly 9 or 10 TP; both
    // weaker and stronger ones answer 2NT.
    if (m_situation.m_longestLength >= 5 && longest != 0 &&
        (longest < TWO_NOTRUMPS || (longest <= THREE_SPADES && m_TP >= 9)))
        return mTerminal(name, longest);
    if (mSupport() == 2 && m_TP >= 9 && m_TP <= 10) return mTerminal(name, THREE_NOTRUMPS);
    return mTerminal(name, TWO_NOTRUMPS);
}

int C::mLM5e2X1Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LM5e2X1";
    CBiddingSituation const& s = m_situation;
    const eSuit lg = mLongest(), open = mOpen();
    const int ll = s.m_longestLength, l = mSupport();
    const int cheapestLg = mCheapest(lg), cheapestS = mCheapest(open);
    // The strong hands must be taken out before the raise to game below: over an uncontested 2S
    // with three spades and no five-card side suit, 11 TP bid 3S and 8 TP jump to 4S. If an
    // overcall has taken the three-level raise away, the strong hand falls through and bids four
    // of a major too.
    if (m_TP >= 10) {
        if (lg != open && ll >= 5 && cheapestLg != 0 && cheapestLg < mOfOpening(4)) return mTerminal(name, cheapestLg);
        if (l >= 3 && cheapestS == mOfOpening(3)) return mTerminal(name, cheapestS);
    }
    if (mMajorOpening() && m_TP >= 7 && l >= 3 && cheapestS != 0 && cheapestS <= mOfOpening(4))
        return mTerminal(name, mOfOpening(4));
    if (m_HCP >= 9 && ll <= 4) return mTerminal(name, THREE_NOTRUMPS);
    if (m_HCP >= 4 && cheapestLg != 0) {
        const int level = BID_LEVEL(cheapestLg);
        // At the two level the longest suit is bid at any length, even four cards. A three-level
        // suit needs five cards, 8 HCP and 6 of them in the suit; otherwise the answer is 2NT.
        if (level == 2) return mTerminal(name, cheapestLg);
        if (cheapestLg <= THREE_SPADES && m_HCP >= 8 && ll >= 5 && s.m_suitHCP[lg] >= 6)
            return mTerminal(name, cheapestLg);
        return mTerminal(name, TWO_NOTRUMPS);
    }
    return mTerminal(name, m_TP <= 4 || l <= 2 ? PASS : TWO_NOTRUMPS);
}

int C::m2X_supportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2X_support";
    return mTerminal(name, mOfOpening(3));
}

int C::m2X4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2X4";
    const eSuit lg = mLongest();
    // A suit ranking below partner's has to go to the three level. The longest suit cannot be
    // partner's own here, since 2X2 has sent three-card support elsewhere and 2X3 has required
    // five cards.
    return mTerminal(name, BID(lg < mOpen() ? 3 : 2, lg));
}

// ---- The strong 2C ----------------------------------------------------------------------

int C::mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response2";
    return mGo(name, m_situation.m_openingBid == TWO_CLUBS, &C::m2C1Call, &C::mResponse3Call, marks, recordPath,
               path);
}

bool C::m2C1Logic(CTestMarks&) const
{
    return mSystem(FORUM_D) && mCard(RESPONSE_TO_STRONG_TWO_CLUBS) == CONTROL_RESPONSES;
}

int C::m2C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2C1";
    return mGo(name, m2C1Logic(marks), &C::mForumD2CCall, &C::m2C1ACall, marks, recordPath, path);
}

int C::m2C1ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2C1A";
    // La Majeure answers by its own ace scheme whatever the card says about responses to 2C. The
    // control and step checks after it are reached only by other systems, and Forum D comes here
    // only when it does not play control responses.
    return mGo(name, mSystem(LA_MAJEURE), &C::mLM5e2C1Call, &C::m2CCheckControlsCall, marks, recordPath, path);
}

int C::m2CCheckControlsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2CCheckControls";
    return mGo(name, mCard(RESPONSE_TO_STRONG_TWO_CLUBS) == CONTROL_RESPONSES, &C::m2CControlsCall,
               &C::m2CCheckStepCall, marks, recordPath, path);
}

int C::m2CCheckStepCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2CCheckStep";
    return mGo(name, mCard(RESPONSE_TO_STRONG_TWO_CLUBS) == STEP_RESPONSES, &C::m2CStepCall, &C::mOld2C1Call, marks,
               recordPath, path);
}

int C::mOld2C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Old2C1";
    // Either high cards or quick tricks make a positive: a 7 HCP hand with a doubled quick-trick
    // count of 3 is positive, with a count of 2 it is negative.
    return mGo(name, m_HCP >= 8 || m_situation.m_quickTricksX2 > 2, &C::m2C2Call, &C::m2CNegativeCall, marks,
               recordPath, path);
}

int C::m2CNegativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2CNegative";
    return mGo(name, mCard(RESPONSE_TO_STRONG_TWO_CLUBS) == DOUBLE_NEGATIVE_CONVENTION, &C::m2CWithDoubleNegativeCall,
               &C::m2DCall, marks, recordPath, path);
}

bool C::m2CWithDoubleNegativeLogic(CTestMarks&) const
{
    // The HCP limit alone is not enough. A queen and two jacks make 4 HCP and pass, two queens
    // also make 4 HCP but fail and answer 2D, and so does any hand with a king.
    return m_HCP <= 4 && mCount(kAce) == 0 && mCount(kKing) == 0 && mCount(kQueen) <= 1;
}

int C::m2CWithDoubleNegativeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2CWithDoubleNegative";
    return mGo(name, m2CWithDoubleNegativeLogic(marks), &C::m2HCall, &C::m2DCall, marks, recordPath, path);
}

bool C::m2C2Logic(CTestMarks&) const { return mLen(HEARTS) >= 5 || mLen(SPADES) >= 5; }

int C::m2C2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2C2";
    return mGo(name, m2C2Logic(marks), &C::m2C3Call, &C::m2C4Call, marks, recordPath, path);
}

bool C::m2C4Logic(CTestMarks&) const { return mLen(CLUBS) >= 6 || mLen(DIAMONDS) >= 6; }

int C::m2C4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2C4";
    return mGo(name, m2C4Logic(marks), &C::m2C5Call, &C::m2C6Call, marks, recordPath, path);
}

int C::m2C6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "2C6";
    // With the double negative agreement 2NT is the positive with hearts (see 2C3), so a balanced
    // hand cannot use it and answers 2D. The same 2D takes hands with a singleton or void and
    // those above 11 TP, so it is not limited to weak hands.
    const bool notrump = mCard(RESPONSE_TO_STRONG_TWO_CLUBS) != DOUBLE_NEGATIVE_CONVENTION &&
                         m_situation.m_shortestLength >= 2 && m_TP <= 11;
    return mGo(name, notrump, &C::m2NTCall, &C::m2DCall, marks, recordPath, path);
}

int C::mForumD2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForumD2C";
    switch (mCount(kAce)) {
    // Two kings, or 8 HCP without an ace, are enough to leave 2D for 2NT.
    case 0: return mTerminal(name, mCount(kKing) <= 1 && m_HCP <= 7 ? TWO_DIAMONDS : TWO_NOTRUMPS);
    case 1:
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (Has(m_situation.m_holding[suit], kAce)) return mTerminal(name, mCheapest(suit));
        return mTerminal(name, PASS);
    case 2: return mTerminal(name, THREE_NOTRUMPS);
    default: return mTerminal(name, FOUR_NOTRUMPS);
    }
}

int C::mLM5e2C1Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LM5e2C1";
    std::vector<int> aces;
    // Suits are collected in rising order, so with two aces the first entry is the lower suit. The
    // pair tests below rely on this and compare in one order only.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (Has(m_situation.m_holding[suit], kAce)) aces.push_back(suit);
    switch (aces.size()) {
    case 0: return mTerminal(name, m_HCP >= 8 || mCount(kKing) >= 2 ? TWO_NOTRUMPS : TWO_DIAMONDS);
    case 1: return mTerminal(name, aces[0] == DIAMONDS || aces[0] == HEARTS ? TWO_HEARTS : TWO_SPADES);
    case 2: {
        // Same colour: 3H; same rank (both minors or both majors): 3S; else 3NT.
        const int a = aces[0], b = aces[1];
        if ((a == CLUBS && b == SPADES) || (a == DIAMONDS && b == HEARTS)) return mTerminal(name, THREE_HEARTS);
        if ((a == CLUBS && b == DIAMONDS) || (a == HEARTS && b == SPADES)) return mTerminal(name, THREE_SPADES);
        return mTerminal(name, THREE_NOTRUMPS);
    }
    case 3: return mTerminal(name, FOUR_NOTRUMPS);
    default: return mTerminal(name, SEVEN_NOTRUMPS);
    }
}

int C::m2CControlsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2CControls";
    const int aces = mCount(kAce), kings = mCount(kKing);
    // An ace counts two and a king one. Equal totals can still differ: ace and king make 3 and
    // answer 3C, three kings also make 3 and answer 2NT. Totals of 0 and 1 are split by HCP
    // instead, and 5 or more all share 3H.
    const int controls = 2 * aces + kings;
    if (controls <= 1) return mTerminal(name, m_HCP <= 5 ? TWO_DIAMONDS : TWO_HEARTS);
    if (controls == 2) return mTerminal(name, TWO_SPADES);
    if (controls == 3) return mTerminal(name, aces > 0 ? THREE_CLUBS : TWO_NOTRUMPS);
    return mTerminal(name, controls == 4 ? THREE_DIAMONDS : THREE_HEARTS);
}

int C::m2CStepCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2CStep";
    if (m_HCP <= 3) return mTerminal(name, TWO_DIAMONDS);
    if (m_HCP <= 6) return mTerminal(name, TWO_HEARTS);
    return mTerminal(name, m_HCP <= 9 ? TWO_SPADES : TWO_NOTRUMPS);
}

int C::m2C3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C3";
    // 2C2 has found at least one major of five cards, so the longer one is biddable and equal
    // length goes to spades. Hearts move to 2NT under the double negative agreement because 2H is
    // then the very weak answer.
    if (mLen(SPADES) >= mLen(HEARTS)) return mTerminal(name, TWO_SPADES);
    return mTerminal(name,
                     mCard(RESPONSE_TO_STRONG_TWO_CLUBS) == DOUBLE_NEGATIVE_CONVENTION ? TWO_NOTRUMPS : TWO_HEARTS);
}

int C::m2C5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C5";
    return mTerminal(name, mLen(DIAMONDS) >= mLen(CLUBS) ? THREE_DIAMONDS : THREE_CLUBS);
}

int C::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int C::m2HCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2H";
    return mTerminal(name, TWO_HEARTS);
}

// ---- Weak twos: slam, game, McCabe, interference -----------------------------------------

int C::mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response3";
    const int opening = m_situation.m_openingBid;
    // Multi, Benjamin and natural twos have been taken out earlier, so a 2D, 2H or 2S that reaches
    // this node is handled as a weak two.
    return mGo(name, opening >= TWO_DIAMONDS && opening <= TWO_SPADES, &C::mKRMWWeakTwo1Call, &C::mResponse4Call,
               marks, recordPath, path);
}

bool C::mKRMWWeakTwo1Logic(CTestMarks&) const
{
    return m_TP >= 24 && (mSupport() >= 4 || (mSupport() == 3 && mHonourIn(mOpen())));
}

int C::mKRMWWeakTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWWeakTwo1";
    return mGo(name, mKRMWWeakTwo1Logic(marks), &C::mSlamFlowchartCall, &C::mKestorWeakTwo2Call, marks, recordPath,
               path);
}

int C::mKestorWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWeakTwo2";
    // Five calls so far are three passes, partner's opening and the right-hand opponent's call, so
    // partner opened in fourth seat. Those auctions have their own rules; only the slam test comes
    // before them.
    return mGo(name, m_situation.m_numCalls == 5, &C::mKestorWeakTwoFourthSeatCall, &C::mKRMWWeakTwo2Call, marks,
               recordPath, path);
}

bool C::mKRMWWeakTwo2Logic(CTestMarks&) const
{
    // The yes branch raises to four of partner's suit, which is game in a major but not in
    // diamonds. Strong hands facing 2D go on to the next node.
    if (mOpen() == DIAMONDS) return false;
    const int l = mSupport();
    return m_TP >= 19 || (m_TP >= 17 && (l >= 3 || (l == 2 && mHonourIn(mOpen()))));
}

int C::mKRMWWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWWeakTwo2";
    return mGo(name, mKRMWWeakTwo2Logic(marks), &C::mKRMWBidFourCall, &C::mKestorKRMWWeakTwo3Call, marks, recordPath,
               path);
}

int C::mKestorKRMWWeakTwo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorKRMWWeakTwo3";
    // Over a major, 19 TP or more has already raised to four, so the game-strength node is reached
    // only over a 2D opening.
    return mGo(name, m_TP >= 21, &C::mKestorWeakTwoGameStrengthCall, &C::mCheckMcCabeCall, marks, recordPath, path);
}

bool C::mCheckMcCabeLogic(CTestMarks&) const
{
    if (mCard(MCCABE) != IS_ON) return false;
    if (mStrengthTest()) return true;
    const int l = mSupport();
    if ((l >= 3 || (l == 2 && mHonourIn(mOpen()))) && mMcCabeSuit() != NO_SUIT) return true;
    CBiddingSituation const& s = m_situation;
    const eSuit lg = mLongest();
    const int ll = s.m_longestLength, h = s.m_holding[lg], honours = s.m_suitHonors[lg];
    // The long-suit way into McCabe gets stricter with a doubleton in partner's suit. With one
    // trump, K-Q-J-x-x-x is enough (three honours, two of the top three). With two trumps a
    // six-card suit needs ace, king and queen. A seven-card suit with two honours, one of them
    // among the top three, does in both cases.
    const int topThree = (Has(h, kAce) ? 1 : 0) + (Has(h, kKing) ? 1 : 0) + (Has(h, kQueen) ? 1 : 0);
    const bool sevenCards = ll >= 7 && honours >= 2 && topThree >= 1;
    if (l == 1 && ((ll == 6 && honours >= 3 && topThree >= 2) || sevenCards)) return true;
    return l == 2 && ((ll >= 6 && topThree == 3) || sevenCards);
}

eSuit C::mMcCabeSuit() const
{
    // Returns the lowest side suit headed by A-K, A-Q-J or K-Q-J, whatever its length. NO_SUIT
    // means there is none, and callers must test for it before asking for a bid in the suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == mOpen()) continue;
        const int h = m_situation.m_holding[suit];
        const bool ak = Has(h, kAce) && Has(h, kKing);
        const bool aqj = Has(h, kAce) && Has(h, kQueen) && Has(h, kJack);
        const bool kqj = Has(h, kKing) && Has(h, kQueen) && Has(h, kJack);
        if (ak || aqj || kqj) return static_cast<eSuit>(suit);
    }
    return NO_SUIT;
}

int C::mCheckMcCabeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMcCabe";
    return mGo(name, mCheckMcCabeLogic(marks), &C::mBidMcCabeCall, &C::mKRMWWeakTwo3Call, marks, recordPath, path);
}

bool C::mKRMWWeakTwo3Logic(CTestMarks&) const { return mStrengthTest(); }

int C::mKRMWWeakTwo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWWeakTwo3";
    // With McCabe on the card a hand that passes the strength test has already gone to BidMcCabe.
    // The yes branch is therefore for cards without the convention.
    return mGo(name, mKRMWWeakTwo3Logic(marks), &C::mCheckInterferenceCall, &C::mKRMWWeakTwo4Call, marks, recordPath,
               path);
}

int C::mCheckInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckInterference";
    const int r = m_situation.m_callBack1;
    // A double or a bid above 2S takes the interference rules. After a pass, or 2S over 2D or 2H,
    // there is still room for the normal answers of ModWeakTwo2.
    return mGo(name, r == DBL || (mIsBid(r) && r > TWO_SPADES), &C::mForceAfterInterferenceCall, &C::mModWeakTwo2Call,
               marks, recordPath, path);
}

int C::mKRMWBidFourCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWBidFour";
    return mTerminal(name, mOfOpening(4));
}

int C::mKestorWeakTwoGameStrengthCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWeakTwoGameStrength";
    mEnterNode(name);
    CBiddingSituation const& s = m_situation;
    const int r = s.m_callBack1;
    if (r == DBL) return REDOUBLE;
    // The order is the priority: a five-card major, then a six-card minor that is the longest
    // suit, then notrump with the other suits held, and only then a five-card minor.
    for (eSuit suit : {SPADES, HEARTS})
        if (mLen(suit) >= 5 && s.m_unbid[suit] && mCheapest(suit) != 0) return mCheapest(suit);
    for (eSuit suit : {DIAMONDS, CLUBS})
        if (mLen(suit) >= 6 && s.m_unbid[suit] && mLen(suit) == s.m_longestLength && mCheapest(suit) != 0)
            return mCheapest(suit);
    // Counts unbid suits with a full stopper. Three means that every suit except partner's is
    // held, which gives 3NT after a pass and a double of an overcall in notrump.
    int stopped = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_stopper[suit] >= STOPPER_FULL) ++stopped;
    if (stopped == 3) {
        const eSuit rs = StrainOf(r);
        if (r == PASS) return THREE_NOTRUMPS;
        if (rs == NOTRUMP) return DBL;
        if (IsSuit(rs) && (mLen(rs) >= 4 || s.m_stopper[rs] == STOPPER_DOUBLE)) return THREE_NOTRUMPS;
    }
    for (eSuit suit : {DIAMONDS, CLUBS})
        if (mLen(suit) == 5 && s.m_unbid[suit] && mLen(suit) == s.m_longestLength && mCheapest(suit) != 0)
            return mCheapest(suit);
    return mCheapest(NOTRUMP) == TWO_NOTRUMPS ? TWO_NOTRUMPS : DBL;
}

int C::mBidMcCabeCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidMcCabe";
    mEnterNode(name);
    const int l = mSupport();
    // Over an overcall above 2NT the asking 2NT is gone: the strong hand
    // forces as it does after interference without McCabe.
    if (mStrengthTest()) return mLegal(TWO_NOTRUMPS) ? TWO_NOTRUMPS : mForceAfterInterference();
    const bool longSuit = m_situation.m_longestLength >= 6;
    // Without a fit, a hand below the strength test came in through its long suit, so it asks with
    // 2NT, or passes when the overcall has made 2NT illegal.
    if (l <= 2 && !(l == 2 && mHonourIn(mOpen()))) return longSuit ? mLegalOr(TWO_NOTRUMPS, PASS) : PASS;
    const eSuit suit = mMcCabeSuit();
    // Two cards with an honour and a long suit but no strong side suit: the
    // long-suit answer.
    if (suit == NO_SUIT) return mLegalOr(TWO_NOTRUMPS, PASS);
    return mCheapest(suit);
}

int C::mModWeakTwo2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ModWeakTwo2";
    for (eSuit suit : {SPADES, HEARTS}) {
        if (suit == mOpen() || mLen(suit) < 5) continue;
        // Five spades facing 2H are not shown when there are three hearts as well: the known
        // eight-card or longer fit goes through 2NT.
        if (suit == SPADES && mOpen() == HEARTS && mLen(HEARTS) >= 3) return mTerminal(name, TWO_NOTRUMPS);
        return mTerminal(name, mCheapest(suit));
    }
    for (eSuit suit : {CLUBS, DIAMONDS})
        if (suit != mOpen() && mLen(suit) >= 6) return mTerminal(name, mCheapest(suit));
    return mTerminal(name, TWO_NOTRUMPS);
}

int C::mForceAfterInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForceAfterInterference";
    return mTerminal(name, mForceAfterInterference());
}

int C::mForceAfterInterference() const
{
    CBiddingSituation const& s = m_situation;
    const int r = s.m_callBack1, l = mSupport();
    const eSuit rs = StrainOf(r);
    const int rsLength = IsSuit(rs) ? mLen(rs) : 0;
    const int capped = mCappedQuickTricks();
    const eSuit lg = mLongest();
    // A double leaves all the bidding room, so support alone decides: 2NT with three cards or
    // more, a redouble with fewer.
    if (r == DBL) return l <= 2 ? REDOUBLE : TWO_NOTRUMPS;
    if (!mIsBid(r)) return PASS;
    // Above 3S there is little room. A fit raises at once; then comes the double, on notrump, four
    // cards in their suit or four quick tricks (capped above 7 half tricks). A new suit needs
    // seven cards, or a six-card major with three honours and 6 HCP; otherwise the hand passes.
    if (r > THREE_SPADES) {
        if (l >= 3) return mCheapest(mOpen());
        if (rs == NOTRUMP || rsLength >= 4 || capped > 7) return DBL;
        const bool goodMajor = (lg == HEARTS || lg == SPADES) && s.m_longestLength == 6 && s.m_suitHonors[lg] >= 3 &&
                               s.m_suitHCP[lg] >= 6;
        if (s.m_longestLength <= 6 && !goodMajor) return PASS;
        return mCheapest(lg);
    }
    if (mMajorOpening() && l >= 3) return mOfOpening(4);
    // A three-card or longer major fit has returned on the line before, so this is a diamond fit.
    // Four cards bid five diamonds, and three do so only against a suit in which the hand has at
    // most a singleton.
    if (l >= 4 || (l == 3 && r != TWO_NOTRUMPS && rsLength <= 1)) return mOfOpening(5);
    if (l == 3) return mCheapest(mOpen());
    if (r == TWO_NOTRUMPS) return DBL;
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (s.m_unbid[suit] && mLen(static_cast<eSuit>(suit)) >= 5 && mCheapest(suit) != 0 &&
            mCheapest(suit) < THREE_NOTRUMPS)
            return mCheapest(suit);
    int stopped = 0;
    // Their suit counts only with a double stopper, the unbid ones with a full one. After 2D and a
    // 3C overcall, both majors stopped and clubs doubly stopped make 3, and the hand bids 3NT.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if ((s.m_unbid[suit] && s.m_stopper[suit] >= STOPPER_FULL) || (suit == rs && s.m_stopper[suit] == STOPPER_DOUBLE))
            ++stopped;
    if (stopped >= 3) return THREE_NOTRUMPS;
    // The double on quick tricks is stricter than above 3S: more than 8 half tricks, that is four
    // and a half or better.
    if (rsLength >= 4 || capped > 8) return DBL;
    if (s.m_longestLength <= 6) return PASS;
    return mCheapest(lg);
}

// ---- Weak twos: raises, new suits, the fourth seat -----------------------------------------

bool C::mKRMWWeakTwo4Logic(CTestMarks&) const
{
    const int l = mSupport();
    // A doubleton with an honour is enough for the raise only after a double; after a pass or an
    // overcall three cards are needed.
    return l >= 3 || (l == 2 && mHonourIn(mOpen()) && m_situation.m_callBack1 == DBL);
}

int C::mKRMWWeakTwo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWWeakTwo4";
    return mGo(name, mKRMWWeakTwo4Logic(marks), &C::mKestorCheckForLongSuitCall, &C::mKRMWWeakTwo5Call, marks,
               recordPath, path);
}

bool C::mKestorCheckForLongSuitLogic(CTestMarks&) const
{
    // Despite the name this chooses the level of the raise: true bids three, false bids four. Only
    // four-card support needs more thought. At favourable vulnerability a singleton or void goes
    // to four; at equal vulnerability only a void does; at unfavourable vulnerability even a void
    // stays at three.
    const int l = mSupport();
    if (l <= 3) return true;
    if (l >= 5) return false;
    CInterpSituation const& s = m_situation;
    const int shortest = m_situation.m_shortestLength;
    if (!s.m_weVulnerable && s.m_theyVulnerable && shortest <= 1) return false;
    if (shortest == 0 && !(s.m_weVulnerable && !s.m_theyVulnerable)) return false;
    return true;
}

int C::mKestorCheckForLongSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCheckForLongSuit";
    return mGo(name, mKestorCheckForLongSuitLogic(marks), &C::mKRMWBidThreeCall, &C::mKRMWBidFourCall, marks,
               recordPath, path);
}

int C::mKRMWBidThreeCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWBidThree";
    return mTerminal(name, mOfOpening(3));
}

// Spades with five or more, else hearts with five or more; NO_SUIT when neither.
eSuit C::mFiveCardMajor() const
{
    if (mLen(SPADES) >= 5) return SPADES;
    return mLen(HEARTS) >= 5 ? HEARTS : NO_SUIT;
}

bool C::mKRMWWeakTwo5Logic(CTestMarks&) const
{
    const eSuit major = mFiveCardMajor();
    // The test for 0 must stay beside the upper limit, since 0 is also below 2NT. A major that
    // would have to be bid at the three level fails, and the hand passes.
    return m_TP >= 15 && major != NO_SUIT && mCheapest(major) != 0 && mCheapest(major) < TWO_NOTRUMPS;
}

int C::mKRMWWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWWeakTwo5";
    return mGo(name, mKRMWWeakTwo5Logic(marks), &C::mKRMWBidMajorCall, &C::mPassCall, marks, recordPath, path);
}

int C::mKRMWBidMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWBidMajor";
    return mTerminal(name, mCheapest(mFiveCardMajor()));
}

bool C::mKestorWeakTwoFourthSeatLogic(CTestMarks&) const
{
    const int l = mSupport();
    if (!mMajorOpening() || l < 2) return false;
    // Once the opponent has acted, three trumps compete at any strength. After a pass the raise
    // needs values: 9 TP, or 7 HCP with four trumps.
    if (m_situation.m_callBack1 != PASS) return m_TP >= 10 || l >= 3;
    return (m_HCP >= 7 && l >= 4) || m_TP >= 9;
}

int C::mKestorWeakTwoFourthSeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWeakTwoFourthSeat";
    return mGo(name, mKestorWeakTwoFourthSeatLogic(marks), &C::mKestorWeakTwoFourthSeatRaiseCall,
               &C::mKestorWeakTwoFourthSeat2Call, marks, recordPath, path);
}

int C::mKestorWeakTwoFourthSeatRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWeakTwoFourthSeatRaise";
    const int l = mSupport();
    if (m_situation.m_callBack1 != PASS) {
        if (m_TP >= 10) return mTerminal(name, mOfOpening(4));
        // With fewer than 10 TP in competition the hand has at least three trumps, or the test
        // node would have refused it. Three trumps, or 5 TP or less, stop at three; four trumps
        // and 6 TP go on to four.
        return mTerminal(name, mOfOpening(l <= 3 || m_TP <= 5 ? 3 : 4));
    }
    const bool game = m_TP >= 11 || l >= 5 || (l == 4 && m_HCP >= 9);
    return mTerminal(name, mOfOpening(game ? 4 : 3));
}

bool C::mKestorWeakTwoFourthSeat2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = m_situation;
    const int l = mSupport(), r = s.m_callBack1;
    if (r != PASS) {
        // A major with three trumps has already raised in this situation, so support of three or
        // more here means diamonds.
        if (l >= 3) return true;
        if (m_HCP < 10 || s.m_shortestLength < 2) return false;
        if (r == DBL || r == REDOUBLE) return true;
        const eSuit rs = StrainOf(r);
        return IsSuit(rs) && s.m_stopper[rs] >= STOPPER_FULL && mCheapest(NOTRUMP) != 0 &&
               mCheapest(NOTRUMP) <= THREE_NOTRUMPS;
    }
    // Four diamonds with 10 TP are enough. Shorter support needs 10 HCP or 11 TP, and also a
    // five-card major or a hand without a singleton, so that one of the bids in the next node
    // fits.
    if (l >= 4) return m_TP >= 10;
    return (m_TP >= 11 || m_HCP >= 10) && (s.m_longerMajorLength >= 5 || s.m_shortestLength >= 2);
}

int C::mKestorWeakTwoFourthSeat2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorWeakTwoFourthSeat2";
    return mGo(name, mKestorWeakTwoFourthSeat2Logic(marks), &C::mKestorWeakTwoFourthSeatMinorBidCall, &C::mPassCall,
               marks, recordPath, path);
}

int C::mKestorWeakTwoFourthSeatMinorBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorWeakTwoFourthSeatMinorBid";
    CBiddingSituation const& s = m_situation;
    const int r = s.m_callBack1;
    if (r == PASS) {
        // The five-card major at the two level when it is still there, else
        // at the cheapest level it is.
        if (s.m_longerMajorLength >= 5) return mTerminal(name, mLegalOr(BID(2, s.m_longerMajor), mCheapest(s.m_longerMajor)));
        if (s.m_shortestLength >= 2) return mTerminal(name, TWO_NOTRUMPS);
    } else if (m_HCP >= 10) {
        if (r == DBL) return mTerminal(name, REDOUBLE);
        const eSuit rs = StrainOf(r);
        const int notrump = mCheapest(NOTRUMP);
        if (s.m_shortestLength >= 2 && IsSuit(rs) && s.m_stopper[rs] >= STOPPER_FULL && notrump != 0 &&
            notrump <= THREE_NOTRUMPS)
            return mTerminal(name, notrump);
    }
    // Only diamond hands get this far. The test node admits a major opening only with a shape or
    // stopper that one of the returns above answers.
    return mTerminal(name, THREE_DIAMONDS);
}

// ---- Three-level and higher openings ---------------------------------------------------------

int C::mResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response4";
    const int opening = m_situation.m_openingBid;
    return mGo(name, opening >= THREE_CLUBS && opening <= THREE_SPADES, &C::m3X0Call, &C::mConstr1FlowchartCall, marks,
               recordPath, path);
}

bool C::m3X0Logic(CTestMarks&) const
{
    CBiddingSituation const& s = m_situation;
    // A second card in partner's suit rules the own suit out, even with eight cards in it.
    if (s.m_longestLength < 8 || mSupport() > 1) return false;
    // Playing tricks are kept doubled and the half is rounded up: a count of 19 gives (19 + 1) / 2
    // = 10, enough for a major but not for clubs, which need 11.
    const int tricks = (s.m_PTX2 + 1) / 2;
    switch (mLongest()) {
    case CLUBS: return tricks >= 11;
    case DIAMONDS: return true;
    default: return tricks >= 10;
    }
}

int C::m3X0Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "3X0";
    return mGo(name, m3X0Logic(marks), &C::m3XLongSuitCall, &C::m3X1Call, marks, recordPath, path);
}

// The lists are parallel: entry i is one contract, its declarer and what is known about a double,
// so they must have equal lengths. Redoubles are passed as unknown for each entry. INVALID_BID as
// a result means no judgement, and the callers then use their own rules.
int C::mJudge(CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers,
              std::vector<eKnowledge> const& doubled) const
{
    const std::vector<eKnowledge> redoubled(calls.size(), KNOWLEDGE_UNKNOWN);
    return m_situation.mJudgeAnyCall(marks, calls, declarers, doubled, redoubled, INVALID_BID, false).first;
}

int C::m3XLongSuitCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "3XLongSuit";
    mEnterNode(name);
    CBiddingSituation const& s = m_situation;
    const eSuit lg = mLongest(), open = mOpen();
    const ePlayer me = s.m_player, partner = s.m_partner;
    // The count is in half tricks, so this asks for eleven and a half playing tricks before the
    // hand's own rule names six of its suit.
    const bool slam = s.m_PTX2 >= 23;
    // With this convention and a pass on the right, game in the hand's own suit is not offered to
    // the judge; the candidates are the two slams and game in partner's suit.
    if (mCard(CAB_CONVENTION) == IS_ON && s.m_callBack1 == PASS) {
        const int judged = mJudge(marks, {BID(6, lg), BID(6, open), mGame(open)}, {me, partner, partner},
                                  std::vector<eKnowledge>(3, KNOWLEDGE_UNKNOWN));
        return Judged(judged, slam ? BID(6, lg) : BID(4, lg));
    }
    const int judged = mJudge(marks, {BID(6, lg), mGame(lg), BID(6, open), mGame(open)}, {me, me, partner, partner},
                              std::vector<eKnowledge>(4, KNOWLEDGE_UNKNOWN));
    return Judged(judged, slam ? BID(6, lg) : lg == CLUBS ? FIVE_CLUBS : BID(4, lg));
}

int C::m3X1Call(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "3X1";
    mEnterNode(name);
    CBiddingSituation const& s = m_situation;
    const eSuit open = mOpen();
    const int r = s.m_callBack1, l = mSupport();
    const ePlayer me = s.m_player, partner = s.m_partner, declarer = s.m_declarer;
    const bool minor = open <= DIAMONDS;
    const bool bid = mIsBid(r);
    // The judged slam is asked for with Blackwood while 4NT is still there.
    auto slamRule = [&](int call) {
        // The mIsBid test keeps a judged pass or double from being compared as if it were a
        // contract. A judged six or seven becomes 4NT only while notrump is still open at the four
        // level.
        if (mIsBid(call) && call > FIVE_NOTRUMPS && mCheapest(NOTRUMP) != 0 && mCheapest(NOTRUMP) <= FOUR_NOTRUMPS)
            return FOUR_NOTRUMPS;
        return call;
    };
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    std::vector<eKnowledge> doubled;
    auto add = [&](int call, ePlayer who, eKnowledge d = KNOWLEDGE_UNKNOWN) {
        calls.push_back(call);
        declarers.push_back(who);
        doubled.push_back(d);
    };
    int judged = INVALID_BID;
    // Two standards for the same side suits: a half stopper in each makes 3NT a candidate for the
    // judge, while the unjudged 3NT further down requires a full stopper in each.
    bool stopped = true, fullyStopped = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != open) {
            if (s.m_stopper[suit] < STOPPER_HALF) stopped = false;
            if (s.m_stopper[suit] < STOPPER_FULL) fullyStopped = false;
        }
    if (minor && !bid) {
        for (int level : {3, 5, 6, 7}) add(BID(level, open), partner);
        if (stopped) add(THREE_NOTRUMPS, me);
        judged = mJudge(marks, calls, declarers, doubled);
        // Three of the minor is already the contract, so this verdict means pass. Four-card
        // support overrules it and goes on to five.
        if (judged == mOfOpening(3)) return l <= 3 ? PASS : mOfOpening(5);
    } else if (minor) {
        // Their contract is entered twice, undoubled and doubled, so that passing and doubling are
        // weighed against bidding on.
        add(r, declarer, KNOWLEDGE_NO);
        add(r, declarer, KNOWLEDGE_YES);
        const eSuit rs = StrainOf(r);
        if (mCheapest(NOTRUMP) != 0 && mCheapest(NOTRUMP) <= THREE_NOTRUMPS && rs != NOTRUMP && IsSuit(rs) &&
            s.m_stopper[rs] >= STOPPER_FULL)
            add(THREE_NOTRUMPS, me);
        if (mCheapest(open) != 0 && mCheapest(open) < mGame(open)) add(mCheapest(open), partner);
        for (int level : {5, 6, 7}) add(BID(level, open), partner);
        judged = mJudge(marks, calls, declarers, doubled);
        if (judged == PASS || (judged == mCheapest(open) && judged <= FOUR_SPADES))
            return l <= 3 ? judged : mOfOpening(5);
    } else if (!bid) {
        for (int level : {3, 4, 6, 7}) add(BID(level, open), partner);
        judged = mJudge(marks, calls, declarers, doubled);
        // As with the minors, but here three-card support is enough to overrule the pass, and game
        // is only one level up.
        if (judged == mOfOpening(3)) return l <= 2 ? PASS : mOfOpening(4);
    } else {
        add(mCheapest(open), partner);
        add(BID(6, open), partner);
        add(BID(7, open), partner);
        add(r, declarer, KNOWLEDGE_YES);
        add(r, declarer, KNOWLEDGE_NO);
        judged = mJudge(marks, calls, declarers, doubled);
    }
    if (judged != INVALID_BID) return slamRule(judged);
    // Both parts are turned from half tricks into whole ones, the hand's rounded up and partner's
    // minimum rounded down. Quick tricks of 7 and a minimum of 14 give 4 + 7 - 6 = 5. Two trumps
    // with an honour then add one and reach 6, the small slam.
    int strength = (s.m_quickTricksX2 + 1) / 2 + s.m_meanings[partner].m_PTX2.m_min / 2 - 6;
    if (l >= 2 && mHonourIn(open)) ++strength;
    // Only a void or a small singleton costs a point. A singleton honour and a small doubleton
    // leave the strength as it is.
    if (l <= 1 && !mHonourIn(open)) --strength;
    if (strength >= 6) return BID(6, open);
    // Without a judgement, 3NT over a minor preempt takes the values its
    // explanation gives (16 HCP) and a sure stopper in every side suit.
    if (minor && !bid && fullyStopped && mHonourIn(open) && s.m_HCP >= 16) return THREE_NOTRUMPS;
    // Game in partner's major on a strong hand's values: sixteen HCP and
    // three quick tricks, with two trumps or a singleton honour.
    const bool values = s.m_HCP >= 16 && s.m_quickTricksX2 >= 6 && (l >= 2 || mHonourIn(open));
    // The conditional operator binds more loosely than ||, so any one of the three conditions
    // raises to game.
    if (!minor) return l >= 3 || strength >= 4 || values ? mOfOpening(4) : PASS;
    // A minor game is a level higher and asks for more: four trumps or a strength of 5, against
    // three trumps or 4 in a major.
    return l >= 4 || strength >= 5 ? mOfOpening(5) : PASS;
}

int C::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

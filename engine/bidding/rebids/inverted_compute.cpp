// The Inverted walk after the strong raise (slam, notrump, major game,
// stoppers, raises, the minor) and after the weak raise (responder's second
// call, then the later calls of either partner).
#include "engine/bidding/rebids/inverted.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

// The suits from the strain of the lowest legal bid upwards, wrapping from
// spades to clubs: the order of their cheapest bids.
template <class Test>
int CInvertedComputeSituation::mCheapestFirst(Test test) const
{
    // A call's strain is its value modulo 16 and one level is worth 16. With 2H as the lowest
    // legal bid the start is hearts, and the order is hearts, spades, clubs, diamonds: 2H, 2S, 3C,
    // 3D.
    int start = mS().m_lowestBid % 16;
    // When the lowest legal bid is in notrump, the next suit bid up is clubs one level higher, so
    // the order starts there. Without this the modulo 4 below would still give a suit, but only by
    // the way the strains are numbered.
    if (start > SPADES) start = CLUBS;
    for (int step = 0; step < 4; ++step) {
        const int suit = (start + step) % 4;
        if (test(suit)) return suit;
    }
    return NO_SUIT;
}

// ---- After the strong raise ----------------------------------------------------------------

bool CInvertedComputeSituation::mgenericStrongLogic(CTestMarks&) const
{
    // Slam needs 32 points on the low end of the combined range, so 31 to 35 does not qualify. The
    // fit may be in any suit, not just the opened minor, but it too is counted on guaranteed
    // length.
    if (mJ() < 32) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mCombined(suit) >= 8) return true;
    return false;
}

// A yes here leaves only two ways out, a temporizing bid or the Slam chart; notrump, major game
// and minor game are then not considered. The nodes are const and only choose the next node, so
// their order alone sets the priorities.
int CInvertedComputeSituation::mgenericStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "genericStrong";
    return mDecide(name, mgenericStrongLogic(marks), recordPath, path) ? mcheckTemporizeCall(WALK)
                                                                        : mgenericStrong1Call(WALK);
}

// Works in two passes: it finds the lowest suit with a first-round control, then a stopped suit
// ranking above it. For example, after a club opening, with the ace of unbid diamonds and a
// stopper in hearts where partner has promised at most three cards, the answer is hearts if its
// cheapest bid is 3S or lower.
int CInvertedComputeSituation::mTemporizeSuit() const
{
    CBiddingSituation const& s = mS();
    int control = NO_SUIT;
    // The loop ends at the first control found, so a second, higher control does not change the
    // starting point.
    for (int suit = CLUBS; suit <= SPADES && control == NO_SUIT; ++suit) {
        if (suit == mMinor()) continue;
        const bool held = Has(s.m_holding[suit], kAce) || s.m_length[suit] == 0;
        // A control in a suit counts only if the suit is unbid or belongs to the opponents. An ace
        // in a suit that partner alone has shown is passed over.
        if (held && (s.m_unbid[suit] || s.m_opponentSuits[suit])) control = suit;
    }
    if (control == NO_SUIT) return NO_SUIT;
    // Starts strictly above the control suit. If the first control is in spades the loop does not
    // run and there is no temporizing suit.
    for (int suit = control + 1; suit <= SPADES; ++suit)
        if (mStopper(suit) && s.m_partnerLength[suit].m_min <= 3 && mCheapAtMost(suit, THREE_SPADES)) return suit;
    return NO_SUIT;
}

bool CInvertedComputeSituation::mcheckTemporizeLogic(CTestMarks&) const
{
    // The eight-card minor fit is measured on the joint length here, not on the combined length
    // that the slam test above uses, so the two tests can differ on the same hand.
    return mS().m_ourCard[CUEBIDS_CONVENTION] == IS_ON && mShownCombined(mMinor()) >= 8 &&
           mTemporizeSuit() != NO_SUIT;
}

int CInvertedComputeSituation::mcheckTemporizeCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "checkTemporize";
    return mDecide(name, mcheckTemporizeLogic(marks), recordPath, path) ? mtemporizeCall(WALK)
                                                                         : mslamFlowchartCall(WALK);
}

int CInvertedComputeSituation::mtemporizeCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "temporize";
    const int suit = mTemporizeSuit();
    // checkTemporize has already found this suit from the same unchanged situation, so the search
    // gives the same answer again. The 4NT is only for a walk that gets here without that test.
    return mTerminal(name, suit == NO_SUIT ? FOUR_NOTRUMPS : mCheap(suit));
}

int CInvertedComputeSituation::mgenericStrong1Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong1";
    // This comes before the notrump bids: once 3NT or doubled 2NT stands as the partnership's
    // contract, the walk passes instead of looking for something better.
    return mDecide(name, mNotrumpStands(), recordPath, path) ? mpassOrMinorGameCall(WALK)
                                                             : mgenericStrong2Call(WALK);
}

int CInvertedComputeSituation::mgenericStrong2Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong2";
    // Game in notrump needs 26 guaranteed points and is tried before a major fit, so a hand with
    // both bids 3NT.
    const bool answer = mNotrumpPossible() && mLegal(THREE_NOTRUMPS) && mJ() >= 26;
    return mDecide(name, answer, recordPath, path) ? m3NTCall(WALK) : mgenericStrong3Call(WALK);
}

int CInvertedComputeSituation::mgenericStrong3Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong3";
    // Whenever 2NT is legal 3NT is legal too, so with notrump possible the two nodes split cleanly
    // on points: 25 bids 2NT, 26 has already bid 3NT.
    const bool answer = mNotrumpPossible() && mLegal(TWO_NOTRUMPS) && mJ() <= 25;
    return mDecide(name, answer, recordPath, path) ? m2NTCall(WALK) : mgenericStrong4Call(WALK);
}

bool CInvertedComputeSituation::mgenericStrong4Logic(CTestMarks&) const
{
    // Both the points and the eight cards are guaranteed minimums. The cheapest bid must still be
    // at or below four of the major, or the game can no longer be bid at its own level.
    if (mJ() < 26) return false;
    for (int major : {HEARTS, SPADES})
        if (mCombined(major) >= 8 && mCheapAtMost(major, Bid(4, major))) return true;
    return false;
}

int CInvertedComputeSituation::mgenericStrong4Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong4";
    return mDecide(name, mgenericStrong4Logic(marks), recordPath, path) ? mgenericMajorGameCall(WALK)
                                                                         : mgenericStrong5Call(WALK);
}

// No points are asked for because the bid stays at 2S or lower. Going up to 3S takes the 26 points
// of the next node, so with 24 points and the cheapest stopper at 3D both nodes answer no.
bool CInvertedComputeSituation::mgenericStrong5Logic(CTestMarks&) const { return mStopperBidUpTo(TWO_SPADES); }

int CInvertedComputeSituation::mgenericStrong5Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong5";
    return mDecide(name, mgenericStrong5Logic(marks), recordPath, path) ? mgenericBidStopperCall(WALK)
                                                                         : mgenericStrong6Call(WALK);
}

bool CInvertedComputeSituation::mgenericStrong6Logic(CTestMarks&) const
{
    return mJ() >= 26 && mStopperBidUpTo(THREE_SPADES);
}

int CInvertedComputeSituation::mgenericStrong6Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong6";
    return mDecide(name, mgenericStrong6Logic(marks), recordPath, path) ? mgenericBidStopperCall(WALK)
                                                                         : mgenericStrong7Call(WALK);
}

bool CInvertedComputeSituation::mgenericStrong7Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Adds the player's own points to partner's minimum instead of reading the combined range.
    // Three cards opposite four shown are enough, so the raise may rest on a seven-card fit.
    if (s.m_TP + s.m_partnerTP.m_min < 26) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != mMinor() && s.m_length[suit] >= 3 && s.m_partnerLength[suit].m_min >= 4 &&
            mCheapAtMost(suit, THREE_SPADES))
            return true;
    return false;
}

int CInvertedComputeSituation::mgenericStrong7Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong7";
    return mDecide(name, mgenericStrong7Logic(marks), recordPath, path) ? mgenericRaisePartnerCall(WALK)
                                                                         : mgenericStrong8Call(WALK);
}

int CInvertedComputeSituation::mgenericStrong8Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong8";
    const int rho = mS().m_callBack1;
    // Looks only at partner's last call and the one after it. If the opponent bid over 3NT, the
    // answer is no and the walk goes on to the minor.
    const bool answer = mS().m_callBack2 == THREE_NOTRUMPS && (rho == PASS || rho == DBL);
    return mDecide(name, answer, recordPath, path) ? mpassOrMinorGameCall(WALK) : mgenericStrong9Call(WALK);
}

bool CInvertedComputeSituation::mgenericStrong9Logic(CTestMarks&) const
{
    const int minor = mMinor();
    // When five of the minor has been passed, or no bid in it is left, no amount of points leads
    // to the minor game.
    if (!mCheapAtMost(minor, Bid(5, minor))) return false;
    // One card less in the fit costs three points more. With 29 points an eight-card fit goes to
    // game but a seven-card fit does not; with 31 both do.
    return (mJ() >= 31 && mCombined(minor) >= 7) || (mJ() >= 28 && mCombined(minor) >= 8);
}

int CInvertedComputeSituation::mgenericStrong9Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "genericStrong9";
    return mDecide(name, mgenericStrong9Logic(marks), recordPath, path) ? mgenericMinorGameCall(WALK)
                                                                         : mgenericMinorOrPassCall(WALK);
}

int CInvertedComputeSituation::mgenericMajorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "genericMajorGame";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Hearts are examined completely before spades, so with an eight-card fit in each major the
    // call is 4H, provided it can still be bid.
    for (int major : {HEARTS, SPADES}) {
        // If the partnership already plays in this major and has been doubled, the contract is
        // left in place at whatever level it stands.
        if (StrainOf(s.m_highestBid) == major && m_view.mOurContractDoubled()) return PASS;
        if (s.m_length[major] + s.m_partnerLength[major].m_min >= 8 && mCheapAtMost(major, Bid(4, major)))
            return Bid(4, major);
    }
    // Reached when neither major could be bid or left in. The call is then game in the opened
    // minor, with no check here that it is still legal.
    return Bid(5, mMinor());
}

int CInvertedComputeSituation::mgenericBidStopperCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "genericBidStopper";
    // The limit is 3S even when the caller asked for 2S. That is harmless because the suits come
    // in the order of their cheapest bids: if a stopper can be shown by 2S, the first match is at
    // or below 2S.
    const int suit = mCheapestFirst(
        [&](int s) { return mStopper(s) && !m_suitsBidByUs[s] && mCheapAtMost(s, THREE_SPADES); });
    // Each node that leads here has already found a stopped suit it can bid, so the minor is only
    // a fallback.
    return mTerminal(name, mCheap(suit == NO_SUIT ? mMinor() : suit));
}

int CInvertedComputeSituation::mgenericRaisePartnerCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "genericRaisePartner";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    int call = INVALID_BID;
    // The search is used for its order only. The lambda stores the chosen call itself, since that
    // call may be a pass, and the returned suit is ignored.
    mCheapestFirst([&](int suit) {
        // The doubled contract's own strain comes last in the order, because its next bid is a
        // level higher. Over 3D doubled the order is hearts, spades, clubs, diamonds, so a raise
        // in hearts is preferred to passing.
        if (StrainOf(s.m_highestBid) == suit && m_view.mOurContractDoubled()) {
            call = PASS;
            return true;
        }
        if (suit != mMinor() && s.m_length[suit] >= 3 && s.m_partnerLength[suit].m_min >= 4 &&
            mCheapAtMost(suit, THREE_SPADES)) {
            call = mCheap(suit);
            return true;
        }
        return false;
    });
    return call == INVALID_BID ? Bid(5, mMinor()) : call;
}

int CInvertedComputeSituation::mgenericMinorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "genericMinorGame";
    mEnterNode(name);
    const int minor = mMinor();
    if (StrainOf(mS().m_highestBid) == minor && m_view.mOurContractDoubled()) return PASS;
    // Both callers have tested this already. Keeping it here means the node passes, and does not
    // make an illegal bid, if the minor can no longer be bid at the five level.
    if (!mCheapAtMost(minor, Bid(5, minor))) return PASS;
    // Goes straight to the five level even when a lower bid in the minor is available.
    return Bid(5, minor);
}

int CInvertedComputeSituation::mgenericMinorOrPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "genericMinorOrPass";
    mEnterNode(name);
    const int minor = mMinor(), last = mS().m_highestBid;
    if (m_view.mOurSideHoldsLastBid()) {
        // These contracts are left to play: the minor itself, 2NT, or a major game, whose fit is
        // not checked here.
        if (StrainOf(last) == minor || last == TWO_NOTRUMPS || last == FOUR_HEARTS || last == FOUR_SPADES)
            return PASS;
        // Any other bid of the partnership is moved to a better spot. Over partner's 3H that is
        // 3NT when notrump is possible, otherwise the cheapest bid in the minor, 4C or 4D.
        return mLegal(THREE_NOTRUMPS) && mNotrumpPossible() ? THREE_NOTRUMPS : mCheap(minor);
    }
    // From here on the opponents hold the last bid. genericStrong9 has already taken the stronger
    // hands, so in practice this line serves 26 or 27 points with eight cards, and the next one 29
    // or 30 points with exactly seven.
    if (mCheapAtMost(minor, Bid(4, minor)) && mCombined(minor) >= 8 && mJ() >= 26) return Bid(4, minor);
    if (mCheapAtMost(minor, Bid(4, minor)) && mCombined(minor) >= 7 && mJ() >= 29) return Bid(4, minor);
    // Reached with these values only when the four level is gone, so the eight-card fit competes
    // one level higher. A seven-card fit does not and passes.
    if (mCheapAtMost(minor, Bid(5, minor)) && mCombined(minor) >= 8 && mJ() >= 26) return Bid(5, minor);
    return PASS;
}

int CInvertedComputeSituation::mpassOrMinorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "passOrMinorGame";
    // A pass is the only outcome, whichever node leads here.
    return mTerminal(name, PASS);
}

// ---- Responder's second call after the weak raise --------------------------------------------

int CInvertedComputeSituation::mfourthBidWeakCall(CTestMarks& marks, bool const& recordPath,
                                                  std::string& path) const
{
    static const std::string name = "fourthBidWeak";
    const int partner = mS().m_callBack2;
    // Only partner's last call is tested. Partner's pass or 3NT ends responder's bidding even if
    // an opponent has bid since.
    return mDecide(name, partner == PASS || partner == THREE_NOTRUMPS, recordPath, path) ? mpassOrMinorGameCall(WALK)
                                                                                         : mfourthBidWeak2Call(WALK);
}

int CInvertedComputeSituation::mfourthBidWeak2Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "fourthBidWeak2";
    return mDecide(name, m_view.m_partnerLastStrain == mMinor(), recordPath, path) ? mpartnerPreemptedCall(WALK)
                                                                                    : mfourthBidWeak3Call(WALK);
}

int CInvertedComputeSituation::mfourthBidWeak3Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "fourthBidWeak3";
    // Calls compare by level first and strain second: over a raise to 3D, a rebid of 3H is higher.
    // Only such a rebid in a new strain makes responder bid again; otherwise the walk passes.
    const bool answer = m_view.m_openerRebidCall > m_view.m_raiseCall && m_view.m_openerRebidStrain != mMinor();
    return mDecide(name, answer, recordPath, path) ? mKestorFourthBidWeakCall(WALK) : mPassCall(WALK);
}

// A notrump rebid above 3NT (one that asks for nothing) has no suit to
// support: the test answers no and the walk looks for notrump or the minor.
int CInvertedComputeSituation::mKestorFourthBidWeakCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "KestorFourthBidWeak";
    const int strain = m_view.m_openerRebidStrain;
    // The strain is checked before it is used as an index into the suit lengths, so the order of
    // the two conditions matters. Support means four cards; with three the walk goes on to
    // notrump.
    const bool support = strain <= SPADES && mS().m_length[strain] >= 4;
    return mDecide(name, support, recordPath, path) ? mKestorFourthBidWeakHaveSupportCall(WALK)
                                                    : mfourthBidWeak4Call(WALK);
}

int CInvertedComputeSituation::mKestorFourthBidWeakHaveSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorFourthBidWeakHaveSupport";
    // With no bid in between this is a single raise, for example 4S over opener's 3S.
    return mTerminal(name, mCheap(m_view.m_openerRebidStrain));
}

int CInvertedComputeSituation::mfourthBidWeak4Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "fourthBidWeak4";
    // No point count is required, unlike the later calls after the weak raise, which need 26.
    // Guarded suits and a legal 3NT are enough here.
    return mDecide(name, mNotrumpPossible() && mLegal(THREE_NOTRUMPS), recordPath, path) ? m3NTCall(WALK)
                                                                                          : mfourthBidWeak5Call(WALK);
}

bool CInvertedComputeSituation::mfourthBidWeak5Logic(CTestMarks&) const { return mStopperBidUpTo(THREE_SPADES); }

int CInvertedComputeSituation::mfourthBidWeak5Call(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "fourthBidWeak5";
    return mDecide(name, mfourthBidWeak5Logic(marks), recordPath, path) ? mgenericBidStopperCall(WALK)
                                                                         : mfourthBidWeak6Call(WALK);
}

int CInvertedComputeSituation::mfourthBidWeak6Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "fourthBidWeak6";
    mEnterNode(name);
    const int four = Bid(4, mMinor()), five = Bid(5, mMinor());
    // With eight or more points of its own the hand does not stop at the four level: it bids five
    // of the minor, or passes if that is gone.
    if (mS().m_TP >= 8) return mLegal(five) ? five : PASS;
    if (mLegal(four)) return four;
    // A weaker hand prefers the four level but still goes to five when four has been outbid. With
    // 6 points and clubs opened, it bids 4C over 3S and 5C over 4S.
    return mLegal(five) ? five : PASS;
}

int CInvertedComputeSituation::mpartnerPreemptedCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partnerPreempted";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int minor = mMinor(), length = s.m_length[minor], partner = s.m_callBack2;
    // Responder bids on only with at least six cards in the minor and only if the opponent just
    // before has bid. After a pass or a double partner's bid is left alone.
    if (length < 6 || !mIsBid(s.m_callBack1)) return PASS;
    // Adds one level for six cards and two for seven or more. Over partner's 4D that gives 5D or
    // 6D.
    int candidate = partner + (length >= 7 ? 32 : 16);
    // Caps the raise at the small slam: partner's 5D with seven diamonds would give 7D and is cut
    // to 6D.
    if (candidate > Bid(6, minor)) candidate = Bid(6, minor);
    // Passes if the chosen level has been outbid and does not go higher. With six diamonds,
    // partner's 4D and an opponent's 5H, the candidate 5D is below the cheapest bid 6D.
    return mCheap(minor) == 0 || candidate < mCheap(minor) ? PASS : candidate;
}

// ---- Later calls after the weak raise --------------------------------------------------------

int CInvertedComputeSituation::mgenericWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "genericWeak";
    // Tried before asking whether notrump already stands, the reverse of the strong branch, so 26
    // points take a doubled 2NT on to 3NT. A standing 3NT is not bid again because it is no longer
    // legal.
    const bool answer = mNotrumpPossible() && mLegal(THREE_NOTRUMPS) && mJ() >= 26;
    return mDecide(name, answer, recordPath, path) ? m3NTCall(WALK) : mgenericWeak2Call(WALK);
}

bool CInvertedComputeSituation::mgenericWeak2Logic(CTestMarks&) const
{
    const int strain = m_view.m_partnerLastStrain;
    // A stopper is shown only in reply to a suit partner has just bid outside the minor. After
    // partner's pass, double, notrump or minor bid the walk moves on.
    return mIsBid(mS().m_callBack2) && strain != mMinor() && strain != NOTRUMP && mStopperBidUpTo(THREE_SPADES);
}

int CInvertedComputeSituation::mgenericWeak2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "genericWeak2";
    return mDecide(name, mgenericWeak2Logic(marks), recordPath, path) ? mgenericBidStopperCall(WALK)
                                                                       : mgenericWeak3Call(WALK);
}

int CInvertedComputeSituation::mgenericWeak3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "genericWeak3";
    return mDecide(name, mNotrumpStands(), recordPath, path) ? mpassOrMinorGameCall(WALK) : mgenericWeak4Call(WALK);
}

bool CInvertedComputeSituation::mgenericWeak4Logic(CTestMarks&) const
{
    const int minor = mMinor();
    // Only an eight-card fit counts here. The strong branch also accepts seven cards with 31
    // points, this one does not.
    return mCheapAtMost(minor, Bid(5, minor)) && mJ() >= 28 && mCombined(minor) >= 8;
}

int CInvertedComputeSituation::mgenericWeak4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "genericWeak4";
    return mDecide(name, mgenericWeak4Logic(marks), recordPath, path) ? mgenericMinorGameCall(WALK)
                                                                       : mpureGenericMinorOrPassCall(WALK);
}

int CInvertedComputeSituation::mpureGenericMinorOrPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "pureGenericMinorOrPass";
    mEnterNode(name);
    const int minor = mMinor(), last = mS().m_highestBid;
    if (m_view.mOurSideHoldsLastBid()) {
        if (StrainOf(last) == minor) return PASS;
        // A major game is left in only with eight guaranteed cards in that suit, a check the
        // strong branch does not make. 2NT is not left in either: it goes on to 3NT or the minor.
        if ((last == FOUR_HEARTS || last == FOUR_SPADES) && mCombined(StrainOf(last)) >= 8) return PASS;
        return mLegal(THREE_NOTRUMPS) && mNotrumpPossible() ? THREE_NOTRUMPS : mCheap(minor);
    }
    const bool passed = m_view.mPassedBefore();
    const int length = mCombined(minor);
    // genericWeak4 has already sent 28 points or more to game while the five level was open, so
    // what bids four here on points has 26 or 27.
    if (mCheapAtMost(minor, Bid(4, minor)) && length >= 8 && mJ() >= 26) return Bid(4, minor);
    // If the player has passed earlier, length can stand in for points: ten guaranteed cards
    // compete to the four level.
    if (mCheapAtMost(minor, Bid(4, minor)) && passed && length >= 10) return Bid(4, minor);
    if (mCheapAtMost(minor, Bid(5, minor)) && length >= 8 && mJ() >= 26) return Bid(5, minor);
    // The five level asks for one more card, and is reached only when four is gone. After an
    // earlier pass, with 20 points and the opponents in 4S, eleven cards bid five of the minor and
    // ten pass.
    if (mCheapAtMost(minor, Bid(5, minor)) && passed && length >= 11) return Bid(5, minor);
    return PASS;
}

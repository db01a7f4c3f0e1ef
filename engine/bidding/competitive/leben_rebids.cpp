// The Leben flowchart after responder's first call over the interference: the
// notrump opener's rebid and second rebid, and responder's rebid.
#include <algorithm>

#include "engine/bidding/competitive/leben.h"

namespace {

// Chooses calls for both partners after a 1NT opening has been overcalled and responder has acted.
// Each decision is a chain of small nodes. A node passes mGo one test and two successor methods,
// so a later test is reached only when the earlier ones failed, and their order is part of the
// logic. The chain ends in a leaf that returns a call, built from the shared fit, double and
// runout answers at the top. The methods are const and read the auction from mS() and the meaning
// of the interference from m_view. Opener's chain sorts first by the height of the interference,
// then by partner's call; responder's sorts by RHO's action, then by strength.
eSuit Strain(int call) { return CResponseInterpView::StrainOf(call); }

bool Major(int suit) { return suit == HEARTS || suit == SPADES; }

}  // namespace

// ---- Shared answers ------------------------------------------------------------------

int CLebenComputeSituation::mCompetitiveDouble() const
{
    // With no bid from RHO there is nothing to double, so callers may use this as their last
    // resort without testing mRhoBid themselves and get PASS.
    if (!mRhoBid()) return PASS;
    // A notrump bid is doubled whatever the hand; a suit bid needs m_penaltyDouble.
    return Strain(m_view.m_rhoCall) == NOTRUMP || m_penaltyDouble ? DBL : PASS;
}

// Decides between DBL and PASS for an RHO bid after partner's cue bid. Unlike mCompetitiveDouble,
// it can double a suit on strength and length alone, provided the opponents had not shown that
// suit.
int CLebenComputeSituation::mCueBidPenaltyTest() const
{
    if (!mRhoBid()) return PASS;
    const int rho = m_view.m_rhoCall;
    const eSuit strain = Strain(rho);
    if (strain == NOTRUMP) return DBL;
    // A suit the opponents have already shown skips the arithmetic below and depends on
    // m_penaltyDouble alone.
    if (mShown(strain)) return m_penaltyDouble ? DBL : PASS;
    // Each full 3 joint points above 16 count as one step, and integer division drops the rest: 22
    // to 24 give 2, 25 gives 3.
    const int k = (mJointHCP() - 16) / 3;
    // The right side is the number of tricks the bid contracts for. With 22 joint points and a
    // singleton the left side is 11 - 2 - 1 = 8, so a three-level bid (9 tricks) is doubled and a
    // two-level bid (8 tricks) is passed.
    return 11 - k - mLen(strain) < BID_LEVEL(rho) + 6 ? DBL : PASS;
}

// Looks for an eight-card joint major fit, hearts before spades. Four of the suit is a ceiling on
// the bid, and the call returned is mBid(suit). INVALID_BID means no usable fit, and callers must
// test for it before returning the result.
int CLebenComputeSituation::mMajorFitAtFour() const
{
    for (int suit : {HEARTS, SPADES})
        if (mJointLen(suit) >= 8 && mBidAtMost(suit, BID(4, static_cast<eSuit>(suit)))) return mBid(suit);
    return INVALID_BID;
}

// The minor counterpart of mMajorFitAtFour, with the ceiling at the five level and clubs tried
// first. It also demands 28 joint total points, so a minor fit on 27 yields INVALID_BID and
// callers go on to their notrump test.
int CLebenComputeSituation::mMinorFitAtFive() const
{
    if (mJointTP() < 28) return INVALID_BID;
    for (int suit : {CLUBS, DIAMONDS})
        if (mJointLen(suit) >= 8 && mBidAtMost(suit, BID(5, static_cast<eSuit>(suit)))) return mBid(suit);
    return INVALID_BID;
}

// Picks a four-level suit for opener to escape to. It does not compare the result with
// m_lowestBid; both callers come here only when RHO has not bid and partner's last call was 3NT or
// a three-level cue bid, so a four-level suit bid is high enough.
int CLebenComputeSituation::mFourLevelRunout() const
{
    const int interferer = m_view.m_interfererSuit;
    // Against a major the escape is the longer minor. Equal lengths are settled by mPts, and clubs
    // win if that is equal too.
    if (Major(interferer)) {
        int minor = CLUBS;
        if (mLen(DIAMONDS) > mLen(CLUBS) || (mLen(DIAMONDS) == mLen(CLUBS) && mPts(DIAMONDS) > mPts(CLUBS)))
            minor = DIAMONDS;
        return BID(4, static_cast<eSuit>(minor));
    }
    const int other = interferer == CLUBS ? DIAMONDS : CLUBS;
    // Against a minor the other minor is the default, and it gives way only if both majors are
    // longer. With 4 hearts, 4 spades and 2 diamonds over clubs a major is bid; with 4 hearts, 3
    // spades and 3 diamonds the answer is 4D.
    if (mLen(HEARTS) > mLen(other) && mLen(SPADES) > mLen(other)) {
        int major = HEARTS;
        if (mLen(SPADES) > mLen(HEARTS) || (mLen(SPADES) == mLen(HEARTS) && mPts(SPADES) > mPts(HEARTS)))
            major = SPADES;
        return BID(4, static_cast<eSuit>(major));
    }
    return BID(4, static_cast<eSuit>(other));
}

// ---- The opener's rebid ----------------------------------------------------------------

bool CLebenComputeSituation::m1NTOpenersRebidTwoLevel5Logic(CTestMarks&) const
{
    // Recognises partner's cheapest cue bid. A double or notrump has no suit strain to count from
    // and is rejected, as is interference with no shown suit ranking above its strain.
    CLebenInterpSituation const& v = m_view;
    if (!(v.m_interfererTwoSuited || v.m_interfererFourCardSuit || v.m_interfererOneSuited)) return false;
    const eSuit strain = Strain(v.m_interference);
    if (strain > SPADES) return false;
    bool above = false;
    for (int suit = strain + 1; suit <= SPADES; ++suit) above = above || mShown(suit);
    if (!above) return false;
    // The cheap cue bid is in the first shown suit after the interference's
    // strain: at the two level above it, at the three level at or below it.
    for (int i = 1; i <= 4; ++i) {
        // Walks the suits upward from the interference and wraps past spades, ending on the
        // interference's own strain at i = 4; this relies on the four suits being numbered 0 to 3.
        // Over 2C showing both majors, hearts is met first, so 2H is the cheap cue bid.
        const int suit = (strain + i) % 4;
        if (!mShown(suit)) continue;
        return mS().m_callBack2 == BID(suit > strain ? 2 : 3, static_cast<eSuit>(suit));
    }
    return false;
}

// Recognises a cue bid in a shown suit after the first one, using the same upward walk as the
// cheap cue test. Over 2D showing diamonds and spades, spades comes first and is skipped; the walk
// then wraps to diamonds, which does not rank above the strain, so the match is 3D.
bool CLebenComputeSituation::m1NTOpenersRebidTwoLevel6Logic(CTestMarks&) const
{
    CLebenInterpSituation const& v = m_view;
    if (!v.m_interfererTwoSuited) return false;
    const eSuit strain = Strain(v.m_interference);
    if (strain > SPADES) return false;
    bool above = false;
    for (int suit = strain + 1; suit <= SPADES; ++suit) above = above || mShown(suit);
    if (!above) return false;
    bool first = true;
    for (int i = 1; i <= 4; ++i) {
        const int suit = (strain + i) % 4;
        if (!mShown(suit)) continue;
        if (first) {
            first = false;
            continue;
        }
        if (mS().m_callBack2 == BID(suit > strain ? 2 : 3, static_cast<eSuit>(suit))) return true;
    }
    return false;
}

// Root of opener's rebid. m_callBack3 is the interference and m_callBack2 is partner's answer to
// it. The comparison is numeric, so every call encoded at or below 2S takes the two-level branch.
int CLebenComputeSituation::m1NTOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOpenersRebid";
    return mGo(name, mS().m_callBack3 <= TWO_SPADES, &CLebenComputeSituation::m1NTOpenersRebidTwoLevelCall,
               &CLebenComputeSituation::m1NTOpenersRebid2Call, marks, recordPath, path);
}

// Partner's 2NT is taken out first because it has its own fixed reply; the nodes after this one
// can assume he chose something else.
int CLebenComputeSituation::m1NTOpenersRebidTwoLevelCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel";
    return mGo(name, mS().m_callBack2 == TWO_NOTRUMPS, &CLebenComputeSituation::m1NTOpenersRebidTwoLevelPassOr3CCall,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevel2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevel2Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel2";
    return mGo(name, mS().m_callBack2 == THREE_NOTRUMPS,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevelPartner3NTCall,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevel3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevel3Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel3";
    // A three-level bid in the overcaller's single suit must be caught here, since the later node
    // for natural three-level suits accepts everything from 3C to 3S and would read it as a real
    // suit.
    const bool cue = m_view.m_interfererOneSuited && mS().m_callBack2 == BID(3, m_view.m_interfererSuit);
    return mGo(name, cue, &CLebenComputeSituation::m1NTOpenersRebidTwoLevelPartnerCueBidCall,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevel4Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevel4Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel4";
    return mGo(name, mS().m_callBack2 == DBL, &CLebenComputeSituation::m1NTOpenersRebidTwoLevelPartnerDoubleCall,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevel5Call, marks, recordPath, path);
}

// Splits by what was doubled. After a single-suited overcall the double is left in when RHO does
// not bid; otherwise opener may still bid 3NT with enough joint strength.
int CLebenComputeSituation::m1NTOpenersRebidTwoLevelPartnerDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                                      std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevelPartnerDouble";
    return mGo(name, m_view.m_interfererOneSuited, &CLebenComputeSituation::m1NTOpenersRebidAfterSingleSuitedDoubleCall,
               &CLebenComputeSituation::m1NTOpenersRebidAfterTwoSuitedDoubleCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevel5Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel5";
    return mGo(name, m1NTOpenersRebidTwoLevel5Logic(marks),
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterCheapCueBidCall,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevel6Call, marks, recordPath, path);
}

// Comes after the cheap cue test and before the natural three-level test, because a higher cue bid
// such as 3D would also satisfy the latter.
int CLebenComputeSituation::m1NTOpenersRebidTwoLevel6Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel6";
    return mGo(name, m1NTOpenersRebidTwoLevel6Logic(marks),
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterHigherCueBidCall,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevel7Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevel7Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidTwoLevel7";
    const int partner = mS().m_callBack2;
    // The last test of the two-level chain. Cue bids have been removed by now, so a suit from 3C
    // to 3S is treated as natural, and any other call goes to mdummyCall.
    return mGo(name, partner >= THREE_CLUBS && partner <= THREE_SPADES,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterThreeSuitCall, &CLebenComputeSituation::mdummyCall,
               marks, recordPath, path);
}

// Reached when the interference was above 2S. A 2NT overcall needs its own branch because the cue
// tests of the two-level chain reject a notrump strain.
int CLebenComputeSituation::m1NTOpenersRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOpenersRebid2";
    return mGo(name, mS().m_callBack3 == TWO_NOTRUMPS, &CLebenComputeSituation::m1NTOpenersRebidAfter2NTCall,
               &CLebenComputeSituation::m1NTOpenersRebid3Call, marks, recordPath, path);
}

namespace {

// The 2NT interference showed both minors and no major.
bool MinorsShown(CLebenInterpSituation const& v)
{
    return v.m_interfererTwoSuited && v.m_interfererSuits[CLUBS] && v.m_interfererSuits[DIAMONDS] &&
           !v.m_interfererSuits[HEARTS] && !v.m_interfererSuits[SPADES];
}

}  // namespace

// When 2NT showed the minors, 3C plays the part of the cheap cue bid and the next node treats 3D
// as the higher one, so both share their leaves with the two-level chain.
int CLebenComputeSituation::m1NTOpenersRebidAfter2NTCall(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "1NTOpenersRebidAfter2NT";
    return mGo(name, MinorsShown(m_view) && mS().m_callBack2 == THREE_CLUBS,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterCheapCueBidCall,
               &CLebenComputeSituation::m1NTOpenersRebidAfter2NT2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidAfter2NT2Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidAfter2NT2";
    return mGo(name, MinorsShown(m_view) && mS().m_callBack2 == THREE_DIAMONDS,
               &CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterHigherCueBidCall,
               &CLebenComputeSituation::m1NTOpenersRebidAfter2NT3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTOpenersRebidAfter2NT3Call(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "1NTOpenersRebidAfter2NT3";
    return mGo(name, mS().m_callBack2 == DBL, &CLebenComputeSituation::m1NTOpenersRebidAfterTwoSuitedDoubleCall,
               &CLebenComputeSituation::mdummyCall, marks, recordPath, path);
}

// Handles interference from 3C to 3S, where partner's double is the only call with a leaf of its
// own; everything else goes to mdummyCall.
int CLebenComputeSituation::m1NTOpenersRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "1NTOpenersRebid3";
    return mGo(name, mS().m_callBack3 <= THREE_SPADES && mS().m_callBack2 == DBL,
               &CLebenComputeSituation::m1NTOpenersRebidAfterThreeLevelDoubleCall, &CLebenComputeSituation::mdummyCall,
               marks, recordPath, path);
}

// ---- Leaves of the opener's rebid ------------------------------------------------------

int CLebenComputeSituation::m1NTOpenersRebidTwoLevelPassOr3CCall(CTestMarks&, bool const&, std::string&) const
{
    // Opener answers partner's 2NT with 3C whatever his hand. An RHO bid cancels that duty, and
    // opener then only doubles or passes.
    static const std::string name = "1NTOpenersRebidTwoLevelPassOr3C";
    return mTerminal(name, mRhoBid() ? mCompetitiveDouble() : THREE_CLUBS);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevelPartner3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOpenersRebidTwoLevelPartner3NT";
    if (mRhoBid()) return mTerminal(name, mCompetitiveDouble());
    // 3NT stands unless the opponents hold one known suit in which opener has no honour stopper.
    // Against two-suited interference he passes without a stopper check.
    const bool runOut = m_view.m_interfererOneSuited && !mHonourStopper(m_view.m_interfererSuit);
    return mTerminal(name, runOut ? mFourLevelRunout() : PASS);
}

// Ranks the answers to a cue bid: a major fit first, then 3NT with the enemy suit stopped.
int CLebenComputeSituation::m1NTOpenersRebidTwoLevelPartnerCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOpenersRebidTwoLevelPartnerCueBid";
    mEnterNode(name);
    const int fit = mMajorFitAtFour();
    if (fit != INVALID_BID) return fit;
    const bool oneSuited = m_view.m_interfererOneSuited;
    if (oneSuited && mHonourStopper(m_view.m_interfererSuit) && mS().m_lowestBid <= THREE_NOTRUMPS)
        return THREE_NOTRUMPS;
    // RHO's bid relieves opener of answering, so he may pass. Without it a pass would leave the
    // cue bid as the contract, which is why the next step escapes to the four level.
    if (mRhoBid()) return mCompetitiveDouble();
    return oneSuited ? mFourLevelRunout() : PASS;
}

int CLebenComputeSituation::m1NTOpenersRebidAfterSingleSuitedDoubleCall(CTestMarks&, bool const&,
                                                                        std::string&) const
{
    static const std::string name = "1NTOpenersRebidAfterSingleSuitedDouble";
    if (!mRhoBid()) return mTerminal(name, PASS);
    const eSuit strain = Strain(m_view.m_rhoCall);
    // Wider than mCompetitiveDouble: when RHO raises the overcaller's own suit, opener doubles
    // even without m_penaltyDouble, since partner has already doubled that suit.
    const bool penalty = strain == NOTRUMP || strain == m_view.m_interfererSuit || m_penaltyDouble;
    return mTerminal(name, penalty ? DBL : PASS);
}

int CLebenComputeSituation::m1NTOpenersRebidAfterTwoSuitedDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOpenersRebidAfterTwoSuitedDouble";
    // With 24 joint high-card points opener takes 3NT while it is still available, even if RHO
    // passed and the double could be left in. Below that, an RHO pass means PASS.
    if (mJointHCP() >= 24 && mS().m_lowestBid <= THREE_NOTRUMPS) return mTerminal(name, THREE_NOTRUMPS);
    return mTerminal(name, mCompetitiveDouble());
}

// Answers the cheap cue bid in falling order of value: major game, penalty double, major
// partscore, and finally a simple choice between partner's suits.
int CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterCheapCueBidCall(CTestMarks&, bool const&,
                                                                         std::string&) const
{
    static const std::string name = "1NTOpenersRebidTwoLevelAfterCheapCueBid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // With 24 or more joint total points an eight-card major fit goes straight to four, even when
    // three would be enough. At 23 the same fit waits for the partscore loop below, after the
    // penalty double has been considered.
    if (mJointTP() >= 24)
        for (int suit : {HEARTS, SPADES}) {
            const int game = BID(4, static_cast<eSuit>(suit));
            if (mJointLen(suit) >= 8 && mBidAtMost(suit, game)) return game;
        }
    // Only a DBL result ends the search here. A PASS result must fall through, because a
    // three-level major fit may still be biddable over RHO.
    if (mRhoBid() && mCueBidPenaltyTest() == DBL) return DBL;
    for (int suit : {HEARTS, SPADES})
        if (mJointLen(suit) >= 8 && mBidAtMost(suit, BID(3, static_cast<eSuit>(suit)))) return mBid(suit);
    // Once RHO has bid, partner gets another turn, so opener need not name a suit without a fit.
    if (mRhoBid()) return PASS;
    // Partner asked for a suit: the better of the (first two) he has shown.
    int first = NO_SUIT, second = NO_SUIT;
    // Scans upward and stops at the second suit in which partner promises at least four cards, so
    // first always ranks below second. NO_SUIT marks an empty slot.
    for (int suit = CLUBS; suit <= SPADES && second == NO_SUIT; ++suit) {
        if (s.m_partnerLength[suit].m_min < 4) continue;
        (first == NO_SUIT ? first : second) = suit;
    }
    if (first == NO_SUIT) return PASS;
    int chosen = first;
    if (second != NO_SUIT) {
        const int lower = first, higher = second;
        // A zero from mBid is replaced by 999 so that it cannot pass for the cheaper bid in the
        // comparison below.
        const int lowerBid = mBid(lower) == 0 ? 999 : mBid(lower), higherBid = mBid(higher) == 0 ? 999 : mBid(higher);
        // Opener's length decides first. On equal length the higher suit wins if it is cheaper, or
        // if it is a major against a minor: with 3 clubs and 3 hearts he chooses hearts. Otherwise
        // mPts decides, and equal points favour the higher suit.
        if (mLen(higher) != mLen(lower))
            chosen = mLen(higher) > mLen(lower) ? higher : lower;
        else if (higherBid < lowerBid || (Major(higher) && !Major(lower)))
            chosen = higher;
        else
            chosen = mPts(lower) > mPts(higher) ? lower : higher;
    }
    return mBid(chosen);
}

int CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterHigherCueBidCall(CTestMarks&, bool const&,
                                                                          std::string&) const
{
    static const std::string name = "1NTOpenersRebidTwoLevelAfterHigherCueBid";
    mEnterNode(name);
    // Both candidates are computed before the loop starts, and their order in the list makes a
    // major fit win over a minor one.
    for (int call : {mMajorFitAtFour(), mMinorFitAtFive()})
        if (call != INVALID_BID) return call;
    if (mBidAtMost(NOTRUMP, THREE_NOTRUMPS)) return THREE_NOTRUMPS;
    // Reached only when there is no fit and 3NT is out of reach. The result is DBL or PASS, and
    // PASS whenever RHO did not bid.
    return mCueBidPenaltyTest();
}

// Follows the same ladder as the reply to a higher cue bid, but ends in mCompetitiveDouble, so a
// suit bid by RHO is doubled only with m_penaltyDouble and not on the trick count.
int CLebenComputeSituation::m1NTOpenersRebidTwoLevelAfterThreeSuitCall(CTestMarks&, bool const&,
                                                                       std::string&) const
{
    static const std::string name = "1NTOpenersRebidTwoLevelAfterThreeSuit";
    mEnterNode(name);
    for (int call : {mMajorFitAtFour(), mMinorFitAtFive()})
        if (call != INVALID_BID) return call;
    if (mBidAtMost(NOTRUMP, THREE_NOTRUMPS)) return THREE_NOTRUMPS;
    return mCompetitiveDouble();
}

int CLebenComputeSituation::m1NTOpenersRebidAfterThreeLevelDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOpenersRebidAfterThreeLevelDouble";
    // 3NT needs all three conditions: one known enemy suit, room to bid it, and an honour stopper
    // in that suit. If any fails, opener doubles or passes, and with no RHO bid partner's double
    // stands.
    const bool notrump = m_view.m_interfererOneSuited && mS().m_lowestBid <= THREE_NOTRUMPS &&
                         mHonourStopper(m_view.m_interfererSuit);
    return mTerminal(name, notrump ? THREE_NOTRUMPS : mCompetitiveDouble());
}

// Opener's third turn places the contract: a major fit first, then 3NT while it can still be bid.
// No stopper is checked here, and only when the auction is beyond 3NT does he double or pass.
int CLebenComputeSituation::m1NTOpenersSecondRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTOpenersSecondRebid";
    mEnterNode(name);
    const int fit = mMajorFitAtFour();
    if (fit != INVALID_BID) return fit;
    if (mS().m_lowestBid <= THREE_NOTRUMPS) return THREE_NOTRUMPS;
    return mCompetitiveDouble();
}

// ---- Responder's rebid ------------------------------------------------------------------

bool CLebenComputeSituation::m1NTRespondersRebid2Logic(CTestMarks& marks) const
{
    // Uses the very test applied to responder's first call, so a hand counts as strong by the same
    // standard on both rounds.
    return m1NTResponseTwoLevelLogic(marks);
}

namespace {

// The first suit ranking above the interference's strain; clubs when the
// interference was no suit bid (a double), past spades after notrump.
int FirstSuitAbove(int interference)
{
    const eSuit strain = Strain(interference);
    return strain == NO_SUIT ? CLUBS : strain + 1;
}

}  // namespace

// Separates invitational hands from weak ones; it is asked only after the strong test has failed.
// 23 joint high-card points are enough alone. If only the total points reach 23, a five-card suit
// above the interference that the opponents have not shown is needed: over 2H, 21 high-card and 24
// total points qualify with five spades but not with five clubs.
bool CLebenComputeSituation::m1NTRespondersRebid3Logic(CTestMarks&) const
{
    if (mJointHCP() >= 23) return true;
    if (mJointTP() < 23) return false;
    for (int suit = FirstSuitAbove(m_view.m_interference); suit <= SPADES; ++suit)
        if (mLen(suit) >= 5 && !mShown(suit)) return true;
    return false;
}

// An RHO bid above 1C overrides the strength ladder, whose leaves assume an undisturbed auction.
// Otherwise the hand is tested as strong, then invitational, and is weak if both fail.
int CLebenComputeSituation::m1NTRespondersRebidCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "1NTRespondersRebid";
    const int rho = m_view.m_rhoCall;
    return mGo(name, mIsBid(rho) && rho > ONE_CLUB, &CLebenComputeSituation::m1NTRespondersRebidWithInterferenceCall,
               &CLebenComputeSituation::m1NTRespondersRebid2Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTRespondersRebid2Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTRespondersRebid2";
    return mGo(name, m1NTRespondersRebid2Logic(marks), &CLebenComputeSituation::m1NTRespondersRebidStrongCall,
               &CLebenComputeSituation::m1NTRespondersRebid3Call, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTRespondersRebid3Call(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "1NTRespondersRebid3";
    return mGo(name, m1NTRespondersRebid3Logic(marks), &CLebenComputeSituation::m1NTRespondersRebidInvitationalCall,
               &CLebenComputeSituation::m1NTRespondersRebidWeakCall, marks, recordPath, path);
}

int CLebenComputeSituation::m1NTRespondersRebidWithInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTRespondersRebidWithInterference";
    mEnterNode(name);
    if (mJointHCP() >= 25) {
        const int notrump = BID(NotrumpLevel(mJointHCP()), NOTRUMP);
        // The notrump level follows from the joint points alone, so it must be checked against the
        // lowest legal bid. If RHO has gone past it, the hand falls back to doubling or passing.
        if (notrump >= mS().m_lowestBid) return notrump;
    }
    // The same rule as mCompetitiveDouble; the check for an RHO bid is not needed because the root
    // node has already made it.
    return Strain(m_view.m_rhoCall) == NOTRUMP || m_penaltyDouble ? DBL : PASS;
}

int CLebenComputeSituation::m1NTRespondersRebidStrongCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTRespondersRebidStrong";
    mEnterNode(name);
    if (m_view.mNaturalInterference()) {
        const eSuit suit = m_view.m_interfererSuit;
        // Without takeout shape over a natural overcall, responder settles for 3NT at once,
        // whatever the joint points.
        if (!mTakeoutShape(false)) return THREE_NOTRUMPS;
        // The cue bid shows a four-card major beside the stopper; after a
        // natural 2C the opener's own 3C has taken it, and the hand, which has
        // shown game values with a stopper, places the contract in notrump.
        if (mMajorsCue() && mLegal(BID(3, suit))) return BID(3, suit);
    }
    // Reached after artificial interference, or when the cue bid is unsuitable or illegal. The
    // level comes from the joint points, and PASS is returned if that level is already too low.
    const int notrump = BID(NotrumpLevel(mJointHCP()), NOTRUMP);
    return notrump >= mS().m_lowestBid ? notrump : PASS;
}

int CLebenComputeSituation::m1NTRespondersRebidInvitationalCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTRespondersRebidInvitational";
    mEnterNode(name);
    // Repeats the suit scan of m1NTRespondersRebid3Logic, so a hand admitted for its long suit is
    // sure to bid it here; the two loops must change together. The lowest such suit wins: over 2D
    // with five hearts and five spades the bid is 3H.
    for (int suit = FirstSuitAbove(m_view.m_interference); suit <= SPADES; ++suit)
        if (mLen(suit) >= 5 && !mShown(suit)) return BID(3, static_cast<eSuit>(suit));
    // From here on the hand has at least 23 joint high-card points and no suit to show, since that
    // is the only other way past the test.
    if (m_view.mNaturalInterference() && mMajorsCue() && mLegal(BID(3, m_view.m_interfererSuit)))
        return BID(3, m_view.m_interfererSuit);
    return THREE_NOTRUMPS;
}

// Signs off in the longest suit at the three level.
int CLebenComputeSituation::m1NTRespondersRebidWeakCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NTRespondersRebidWeak";
    mEnterNode(name);
    int longest = CLUBS;
    // Between equal minors mPts decides, and diamonds win if that is equal too.
    if (mLen(DIAMONDS) > mLen(CLUBS) || (mLen(DIAMONDS) == mLen(CLUBS) && mPts(DIAMONDS) >= mPts(CLUBS)))
        longest = DIAMONDS;
    // A major must be strictly longer to displace a minor, so 4-4 in diamonds and hearts stays
    // with diamonds. Spades can also displace hearts of equal length if their mPts are at least as
    // high.
    if (mLen(HEARTS) > mLen(longest)) longest = HEARTS;
    if (mLen(SPADES) > mLen(longest) ||
        (longest == HEARTS && mLen(SPADES) == mLen(HEARTS) && mPts(SPADES) >= mPts(HEARTS)))
        longest = SPADES;
    // With clubs longest responder passes and leaves opener's 3C reply as the contract; any other
    // suit corrects it.
    return longest == CLUBS ? PASS : BID(3, static_cast<eSuit>(longest));
}

// The P1DRebid decision nodes: the routing by partner's answer and the
// opponents' intervention, the hand-overs, and the opener's rebids.
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/precision/p1d_rebid.h"
#include "engine/bidding/rebids/open_rbd.h"

using tSelf = CP1DRebidComputeSituation;

namespace {

// A bid is its level times 16 plus its strain, so the same strain one level higher is 16 more, and
// plain comparison orders bids as the auction does. The level must be 1 to 7 and the strain a real
// one, since NO_SUIT would not give a bid.
int Bid(int level, int strain) { return level * 16 + strain; }

}  // namespace

// ---- Routing ---------------------------------------------------------------

int CP1DRebidComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // The node for a true test is named first, the one for a false test second. Action by either
    // opponent is enough for the interference branch, so the quiet branch may rely on both having
    // passed.
    return mGo(name, mLhoCall() != PASS || mRhoCall() != PASS, &tSelf::minterferenceCall,
               &tSelf::mnoInterferenceCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mnoInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "noInterference";
    return mGo(name, mPartnerCall() == ONE_HEART || mPartnerCall() == ONE_SPADE,
               &tSelf::mpartner1MNoInterferenceCall, &tSelf::mnot1MFromPartnerCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mnot1MFromPartnerCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "not1MFromPartner";
    // After 1H and 1S have been taken out, a quiet auction leaves 1NT or a two-level bid up to 2S,
    // the limit set by the suitability test.
    return mGo(name, mPartnerCall() == ONE_NOTRUMP, &tSelf::mpartnerOneNotrumpCall,
               &tSelf::mpartnerTwoLevelNoInterferenceCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mpartnerTwoLevelNoInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                                  std::string& path) const
{
    static const std::string name = "partnerTwoLevelNoInterference";
    // The true branch takes 2H and 2S as well as 2D, although its node is named after diamonds
    // alone.
    return mGo(name, mPartnerCall() > TWO_CLUBS, &tSelf::mpartnerTwoDiamondsNoInterferenceCall,
               &tSelf::mpartnerTwoClubsNoInterferenceCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mpartnerOneNotrumpCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "partnerOneNotrump";
    // Both the quiet auction and the one where only the left-hand opponent acted lead here. In
    // each the right-hand opponent has passed, so 1NT is the last bid and the two- and three-level
    // rebids further down are legal without a test. A 5-4-2-2 hand passes 1NT, while 4-4-4-1 or a
    // six-card suit goes on.
    return mGo(name, mS().m_shortestLength <= 1 || mS().m_longestLength >= 6, &tSelf::mdistributionalNTResponseCall,
               &tSelf::mPassCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mdistributionalNTResponseCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "distributionalNTResponse";
    return mGo(name, mStrong(), &tSelf::mstrongDistributionalNTResponseCall,
               &tSelf::mweakDistributionalNTResponseCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::minterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "interference";
    // Redouble is not caught here. It travels on with partner's bids and is later treated like a
    // one-level answer that names no suit.
    return mGo(name, mPartnerCall() == PASS || mPartnerCall() == DBL, &tSelf::mpartnerPassOrDoubleCall,
               &tSelf::minterference2Call, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mpartnerPassOrDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "partnerPassOrDouble";
    return mGo(name, mPartnerCall() == PASS, &tSelf::mpartnerPassCall, &tSelf::mpartnerDoubleCall, marks,
               recordPath, path);
}

int CP1DRebidComputeSituation::minterference2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "interference2";
    // The right-hand opponent's action decides first, whatever the left-hand opponent did. On the
    // false branch the left-hand opponent must have acted, because the interference branch needs
    // one of the two.
    return mGo(name, mRhoCall() != PASS, &tSelf::minterferenceAfterPartnerBidCall,
               &tSelf::minterferenceBeforePartnerBidCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::minterferenceAfterPartnerBidCall(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "interferenceAfterPartnerBid";
    // Redouble ranks below 1S and so takes the one-level branch. 1NT goes with the two-level
    // answers.
    return mGo(name, mPartnerCall() <= ONE_SPADE, &tSelf::mafterOneLevelBidCall, &tSelf::mafterTwoLevelBidCall,
               marks, recordPath, path);
}

bool CP1DRebidComputeSituation::mafterOneLevelBidLogic(CTestMarks&) const
{
    // The double is available only while the bidding is no higher than 2H, so that partner can
    // still return to his major at a low level. After 1H and an overcall of 2S the test fails,
    // whatever the heart length.
    if (!mCardIs(SUPPORT_DOUBLES, IS_ON) || mRhoCall() == PASS || mS().m_highestBid > TWO_HEARTS) return false;
    // Exactly three cards are needed, as four are raised directly in the next node. Partner bid
    // one suit, so at most one of the two halves can hold.
    return (mSupportDoubleSuit(HEARTS) && mLen(HEARTS) == 3) || (mSupportDoubleSuit(SPADES) && mLen(SPADES) == 3);
}

int CP1DRebidComputeSituation::mafterOneLevelBidCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "afterOneLevelBid";
    return mGo(name, mafterOneLevelBidLogic(marks), &tSelf::msupportDoubleCall, &tSelf::mafterOneLevelBid2Call,
               marks, recordPath, path);
}

int CP1DRebidComputeSituation::mafterTwoLevelBidCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "afterTwoLevelBid";
    // Only 2C has its own rules here. The other answers that arrive, 1NT, 2D, 2H and 2S, are
    // handed over.
    return mGo(name, mPartnerCall() == TWO_CLUBS, &tSelf::mtwoClubsAfterCall, &tSelf::mopenersNormalRebidCall,
               marks, recordPath, path);
}

int CP1DRebidComputeSituation::minterferenceBeforePartnerBidCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "interferenceBeforePartnerBid";
    // Redouble, 1H, 1S and 1NT pass this test, and the next node separates 1NT from the rest.
    return mGo(name, mPartnerCall() <= ONE_NOTRUMP, &tSelf::minterferenceBeforeAtOneLevelCall,
               &tSelf::minterferenceBeforeTwoSuitCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::minterferenceBeforeAtOneLevelCall(CTestMarks& marks, bool const& recordPath,
                                                                 std::string& path) const
{
    static const std::string name = "interferenceBeforeAtOneLevel";
    return mGo(name, mPartnerCall() == ONE_NOTRUMP, &tSelf::mpartnerOneNotrumpCall,
               &tSelf::minterferenceBeforeOneSuitCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::minterferenceBeforeTwoSuitCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "interferenceBeforeTwoSuit";
    // A jump is more than 16 above the overcall. Over 1H a bid of 2S is 17 higher and jumps, since
    // 1S was available; over 1S a bid of 2H is 15 higher and does not.
    return mGo(name, mPartnerJumped(), &tSelf::mtwoLevelJumpCall, &tSelf::mtwoLevelNoJumpCall, marks, recordPath,
               path);
}

int CP1DRebidComputeSituation::mtwoLevelNoJumpCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "twoLevelNoJump";
    return mGo(name, mPartnerCall() == TWO_CLUBS || mPartnerCall() == TWO_DIAMONDS, &tSelf::mtwoLevelMinorCall,
               &tSelf::mtwoLevelMajorCall, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mtwoLevelMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "twoLevelMinor";
    return mGo(name, mPartnerCall() == TWO_CLUBS, &tSelf::mpartner2CCall, &tSelf::mpartner2DCall, marks,
               recordPath, path);
}

// ---- Hand-overs ------------------------------------------------------------

int CP1DRebidComputeSituation::mpartnerTwoDiamondsNoInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                                     std::string& path) const
{
    static const std::string name = "partnerTwoDiamondsNoInterference";
    // The other module's chart chooses the call and this node returns it. It serves 2D, 2H and 2S
    // in a quiet auction.
    return mHandOver<COpenRbdComputeSituation>(name, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mpartnerDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "partnerDouble";
    return mHandOver<COpenRbdComputeSituation>(name, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mpartner2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "partner2D";
    return mHandOver<COpenRbdComputeSituation>(name, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mopenersNormalRebidCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "openersNormalRebid";
    // Reached when the right-hand opponent acted over 1NT, 2D, 2H or 2S, whether or not the
    // left-hand opponent had acted before.
    return mHandOver<COpenRbdComputeSituation>(name, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mpartnerPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "partnerPass";
    // Partner's silence means that the opener bids on his own hand. The right-hand opponent may
    // have passed or acted, as the routing does not separate the two.
    return mHandOver<CSoloComputeSituation>(name, marks, recordPath, path);
}

int CP1DRebidComputeSituation::mtwoLevelJumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "twoLevelJump";
    return mHandOver<CConstr1ComputeSituation>(name, marks, recordPath, path);
}

// ---- Rebids ----------------------------------------------------------------

int CP1DRebidComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CP1DRebidComputeSituation::msupportDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "supportDouble";
    // A double cannot be doubled again, so over the opponent's double the same three-card support
    // is shown by a redouble.
    return mTerminal(name, mRhoCall() == DBL ? REDOUBLE : DBL);
}

int CP1DRebidComputeSituation::mpartner1MNoInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partner1MNoInterference";
    return mTerminal(name, mPartner1MRebid());
}

int CP1DRebidComputeSituation::mstrongDistributionalNTResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "strongDistributionalNTResponse";
    return mTerminal(name, mStrongDistributionalNTRebid());
}

int CP1DRebidComputeSituation::mweakDistributionalNTResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakDistributionalNTResponse";
    return mTerminal(name, mWeakDistributionalNTRebid());
}

int CP1DRebidComputeSituation::mpartnerTwoClubsNoInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partnerTwoClubsNoInterference";
    return mTerminal(name, mTwoClubsRebid());
}

int CP1DRebidComputeSituation::minterferenceBeforeOneSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "interferenceBeforeOneSuit";
    return mTerminal(name, mOverInterferenceRebid());
}

int CP1DRebidComputeSituation::mpartner2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "partner2C";
    return mTerminal(name, mPartner2CRebid());
}

int CP1DRebidComputeSituation::mtwoLevelMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "twoLevelMajor";
    return mTerminal(name, mTwoLevelMajorRebid());
}

int CP1DRebidComputeSituation::mafterOneLevelBid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "afterOneLevelBid2";
    return mTerminal(name, mAfterOneLevelBid2Rebid());
}

int CP1DRebidComputeSituation::mtwoClubsAfterCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "twoClubsAfter";
    return mTerminal(name, mTwoClubsAfterRebid());
}

// ---- The rules of the rebids -------------------------------------------------

// 1D - Pass - 1H or 1S - Pass.
int CP1DRebidComputeSituation::mPartner1MRebid() const
{
    // The order of the tests is the order of priority, and each rule may rely on the earlier ones
    // having failed. Partner's answer was 1H or 1S, so the strain is a real suit and can index the
    // lengths.
    const int major = m_partnerStrain;
    // Four-card support comes before the balanced 1NT, so a 4-4-3-2 hand with four cards in the
    // major raises. With 13 HCP and 14 TP it bids two, with 15 HCP it bids three.
    if (mLen(major) >= 4) return Bid(mStrong() ? 3 : 2, major);
    // A balanced hand rebids 1NT even with four spades over 1H, because the 1S rule stands further
    // down.
    if (mShortness() <= 1) return ONE_NOTRUMP;
    // This precedes the spade rule, so four spades, a heart void, five diamonds and four clubs
    // rebid 2C over 1H, not 1S.
    if (mBothMinors()) return TWO_CLUBS;
    if (major == HEARTS && mLen(SPADES) >= 4) return ONE_SPADE;
    // 2H over 1S drives partner to the three level if he prefers diamonds, so it needs a strong
    // hand and five diamonds. A weaker hand with that shape falls through to 2D.
    if (major == SPADES && mLen(HEARTS) >= 4 && mStrong() && mLen(DIAMONDS) >= 5) return TWO_HEARTS;
    if (mLen(DIAMONDS) >= 6 && mStrong()) return THREE_DIAMONDS;
    if (mLen(DIAMONDS) >= 5) return TWO_DIAMONDS;
    // What is left is unbalanced with at most four diamonds. Over 1S a 1-4-4-4 hand with a
    // singleton spade gets here, as its minors total eight, not nine: with 14 HCP it bids 2C, with
    // less 1NT.
    if (mS().m_HCP >= 14) return TWO_CLUBS;
    return ONE_NOTRUMP;
}

// Partner's 1NT, an unbalanced strong hand.
int CP1DRebidComputeSituation::mStrongDistributionalNTRebid() const
{
    // With five diamonds a second suit is shown in the order hearts, spades, clubs. Since four
    // clubs already gave 3C, the 2C below implies at most four diamonds.
    if (mLen(DIAMONDS) >= 5) {
        if (mLen(HEARTS) >= 4) return TWO_HEARTS;
        if (mLen(SPADES) >= 4) return TWO_SPADES;
        if (mLen(CLUBS) >= 4) return THREE_CLUBS;
    }
    if (mLen(CLUBS) >= 5) return TWO_CLUBS;
    // Six diamonds without a four-card side suit jump to 3D. Short of that nothing is shown, so a
    // strong 4-4-4-1 hand passes 1NT.
    return mLen(DIAMONDS) >= 6 ? THREE_DIAMONDS : PASS;
}

// Partner's 1NT, an unbalanced hand that is not strong.
int CP1DRebidComputeSituation::mWeakDistributionalNTRebid() const
{
    // A weak hand shows no major: five diamonds and four hearts rebid 2D, where the strong rules
    // would say 2H. A 4-4-4-1 hand passes, as its minors cannot reach nine cards.
    if (mBothMinors()) return TWO_CLUBS;
    return mLen(DIAMONDS) >= 5 ? TWO_DIAMONDS : PASS;
}

// 1D - Pass - 2C - Pass.
int CP1DRebidComputeSituation::mTwoClubsRebid() const
{
    // A major is shown only beside five diamonds. Five cards in it are enough at any strength,
    // four need a strong hand. A strong hand with six diamonds and four clubs jumps to 3D, while a
    // weak one reaches the club raise below.
    if (mLen(DIAMONDS) >= 5) {
        if (mLen(HEARTS) >= 5 || (mLen(HEARTS) == 4 && mStrong())) return TWO_HEARTS;
        if (mLen(SPADES) >= 5 || (mLen(SPADES) == 4 && mStrong())) return TWO_SPADES;
        if (mLen(DIAMONDS) >= 6 && mStrong()) return THREE_DIAMONDS;
    }
    if (mLen(CLUBS) >= 4) return THREE_CLUBS;
    if (mLen(DIAMONDS) >= 6) return TWO_DIAMONDS;
    // No singleton or void is enough for 2NT, so a 5-3-3-2 hand with five diamonds bids it when it
    // has no four-card club support.
    if (mS().m_shortestLength >= 2) return TWO_NOTRUMPS;
    // Exactly five diamonds beside a singleton or void, as six have returned already.
    if (mLen(DIAMONDS) >= 5) return TWO_DIAMONDS;
    if (mLen(CLUBS) >= 3) return THREE_CLUBS;
    // The last resort when there is a singleton or void but no long diamonds and no club fit. A
    // 4-4-4-1 hand with a single club ends here.
    return TWO_NOTRUMPS;
}

// The left-hand opponent acted, partner answered 1H, 1S or Redouble, the
// right-hand opponent passed.
int CP1DRebidComputeSituation::mOverInterferenceRebid() const
{
    // Three cards are enough to raise here, against four in the quiet auction. After a redouble
    // partner has named no suit, and the IsSuit test then keeps the strain from being used as an
    // index.
    if (IsSuit(m_partnerStrain) && mLen(m_partnerStrain) >= 3 && mCheap(m_partnerStrain) != 0)
        return mCheap(m_partnerStrain);
    if (mBothMinors() && mCheapUpTo(CLUBS, THREE_CLUBS)) return mCheap(CLUBS);
    // A cheapest diamond bid of at most 3D makes the strong jump to 3D legal as well. If the
    // cheapest bid is 3D itself, both strengths make the same call.
    if (mLen(DIAMONDS) >= 6 && mCheapUpTo(DIAMONDS, THREE_DIAMONDS))
        return mStrong() ? THREE_DIAMONDS : mCheap(DIAMONDS);
    if (mLen(DIAMONDS) >= 5 && mCheapUpTo(DIAMONDS, TWO_DIAMONDS)) return mCheap(DIAMONDS);
    // The fallback is the cheapest notrump, with no stopper required.
    return mCheap(NOTRUMP);
}

// The left-hand opponent overcalled, partner bid 2C without a jump, the
// right-hand opponent passed.
int CP1DRebidComputeSituation::mPartner2CRebid() const
{
    // The overcaller's suit is kept out of the major rebids, because bidding it would be a cue bid
    // and not a natural suit.
    const eSuit lho = mLhoStrain();
    if (mLen(DIAMONDS) >= 5) {
        if ((mLen(HEARTS) >= 5 || (mLen(HEARTS) == 4 && mStrong())) && lho != HEARTS &&
            mCheapUpTo(HEARTS, THREE_HEARTS))
            return mCheap(HEARTS);
        if ((mLen(SPADES) >= 5 || (mLen(SPADES) == 4 && mStrong())) && lho != SPADES &&
            mCheapUpTo(SPADES, THREE_SPADES))
            return mCheap(SPADES);
        // No legality test is needed: the last bid is partner's 2C, so 3D is available. The same
        // holds for the final 2NT.
        if (mLen(DIAMONDS) >= 6 && mStrong()) return THREE_DIAMONDS;
    }
    if (mLen(CLUBS) >= 4 && mCheapUpTo(CLUBS, THREE_CLUBS)) return THREE_CLUBS;
    if (mLen(DIAMONDS) >= 6 && mCheapUpTo(DIAMONDS, THREE_DIAMONDS)) return mCheap(DIAMONDS);
    // Notrump needs a full stopper and comes ahead of the three-card raise. Over a 1H overcall a
    // hand with three clubs, four diamonds and no stopper skips this line and raises to 3C.
    if (mStopper(lho) && mCheapUpTo(NOTRUMP, THREE_NOTRUMPS)) return mCheap(NOTRUMP);
    if (mLen(CLUBS) >= 3 && mCheapUpTo(CLUBS, THREE_CLUBS)) return THREE_CLUBS;
    if (mLen(DIAMONDS) >= 5 && mCheapUpTo(DIAMONDS, TWO_DIAMONDS)) return TWO_DIAMONDS;
    // Reached without a full stopper, without three clubs and without a diamond rebid, so this 2NT
    // does not promise that the overcaller's suit is held.
    return TWO_NOTRUMPS;
}

// The left-hand opponent overcalled, partner bid 2H or 2S without a jump,
// the right-hand opponent passed.
int CP1DRebidComputeSituation::mTwoLevelMajorRebid() const
{
    const int major = m_partnerStrain;
    const eSuit lho = mLhoStrain();
    // Three cards make a fit and go before any other bid. With 15 TP over 2H the result is 4H,
    // with 14 it is 3H. The rules below can therefore count on at most two cards in the major.
    if (mLen(major) >= 3) return Bid(mS().m_TP >= 15 ? 4 : 3, major);
    if (major == HEARTS && lho != SPADES && mLen(SPADES) >= 4 && mCheapUpTo(SPADES, THREE_SPADES))
        return mCheap(SPADES);
    if (major == SPADES && lho != HEARTS && mLen(HEARTS) >= 4 && mCheapUpTo(HEARTS, THREE_HEARTS))
        return mCheap(HEARTS);
    // Clubs are bid naturally only if the overcall was not in clubs. After a club overcall the
    // hand goes on to the diamond, notrump and cue-bid rules.
    if (mLen(CLUBS) >= 4 && lho != CLUBS && mCheapUpTo(CLUBS, THREE_CLUBS)) return THREE_CLUBS;
    if (mLen(DIAMONDS) >= 6 && mCheapUpTo(DIAMONDS, THREE_DIAMONDS)) return THREE_DIAMONDS;
    if (mStopper(lho) && mCheapUpTo(NOTRUMP, THREE_NOTRUMPS)) return mCheap(NOTRUMP);
    // The cue bid is for a hand of 15 TP that found no fit, no suit and no full stopper. Over 1S
    // and partner's 2H it is 2S. NO_SUIT is excluded because it has no cheapest bid to look up.
    if (mS().m_TP >= 15 && lho != NO_SUIT && mCheapUpTo(lho, THREE_NOTRUMPS)) return mCheap(lho);
    // Exactly five diamonds, as six returned above whenever 3D was open. Over partner's 2H or 2S
    // the bid of 3D is legal.
    if (mLen(DIAMONDS) >= 5) return THREE_DIAMONDS;
    // Over a 1NT overcall there is no suit to stop: the rule passes on.
    if (mAnyStopper(lho)) return TWO_NOTRUMPS;
    // A void or singleton in partner's major prefers 2NT even without a stopper. Exactly two cards
    // remain for the cheapest raise below.
    if (mLen(major) <= 1) return TWO_NOTRUMPS;
    return mCheap(major);
}

// Partner bid 1H, 1S or redoubled, then the right-hand opponent acted, and
// the hand is no support double.
int CP1DRebidComputeSituation::mAfterOneLevelBid2Rebid() const
{
    const int rho = mRhoCall();
    const eSuit rhoStrain = mRhoStrain();
    const int clubsAndDiamonds = mLen(CLUBS) + mLen(DIAMONDS);
    // Four cards raise partner at once. Three cards that did not qualify for the support double
    // get no raise and are judged by the rules further down.
    if (IsSuit(m_partnerStrain) && mLen(m_partnerStrain) >= 4) {
        const int partnerSuit = m_partnerStrain;
        if (mS().m_TP >= 16) {
            // If partner bid 1H and the opponent 1S, two hearts is still free, so 3H is a jump
            // that shows the extra strength. After 2S that room is gone, and 16 TP needs a
            // singleton or void in spades to bid 4H. A double ranks below the bids and takes this
            // line.
            if (rho < Bid(2, partnerSuit)) return Bid(3, partnerSuit);
            // Shortness in the opponent's suit makes game; a notrump bid has no
            // suit to be short in, and a double none either.
            if (IsSuit(rhoStrain) && mLen(rhoStrain) <= 1 && mCheapUpTo(partnerSuit, Bid(4, partnerSuit)))
                return Bid(4, partnerSuit);
        }
        // The cheapest raise covers hands below 16 TP and strong hands without the shortness. Over
        // 1S it is 2H, over 2S it is 3H.
        return mCheap(partnerSuit);
    }
    // Up to 3C by the opponent, diamonds can still be bid at the three level or lower.
    if (mLen(DIAMONDS) >= 6 && rho <= THREE_CLUBS) return mCheap(DIAMONDS);
    if (clubsAndDiamonds >= 9 && rho < TWO_CLUBS) return TWO_CLUBS;
    // With nine cards in the minors only the two level is used, and ten are needed for the three
    // level. Over 2H a 5-4 hand goes on to the later rules, while 5-5 bids 3C.
    if (clubsAndDiamonds >= 10 && rho < THREE_CLUBS) return THREE_CLUBS;
    if (rho == DBL) return mStopper(DIAMONDS) ? ONE_NOTRUMP : PASS;
    if ((rho == ONE_HEART || rho == ONE_SPADE) && mStopper(rhoStrain)) return ONE_NOTRUMP;
    // A one-level 1H or 1S with a full stopper has already given 1NT. At the two level the stopper
    // must come with four cards in the suit and 13 HCP, and an illegal 2NT turns into a pass.
    if (IsSuit(rhoStrain) && rho <= TWO_SPADES && mStopper(rhoStrain) && mLen(rhoStrain) >= 4 && mS().m_HCP >= 13)
        return mLegalOr(TWO_NOTRUMPS, PASS);
    return PASS;
}

// Partner bid 2C, then the right-hand opponent acted.
int CP1DRebidComputeSituation::mTwoClubsAfterRebid() const
{
    const int rho = mRhoCall();
    const eSuit rhoStrain = mRhoStrain();
    const int hcp = mS().m_HCP;
    // Four cards in the major need extras beside them: five diamonds with 15 HCP or six with 14.
    // Four hearts, five diamonds and 14 HCP fail, while a sixth diamond makes the same hand pass.
    // The limits count HCP alone, unlike the strong-hand test with its TP alternative.
    auto newMajor = [&](eSuit major) {
        return mLen(major) >= 4 && rhoStrain != major && mCheap(major) != 0 &&
               (mLen(major) >= 5 || (mLen(DIAMONDS) >= 5 && hcp >= 15) || (mLen(DIAMONDS) >= 6 && hcp >= 14));
    };
    if (newMajor(HEARTS)) return mCheap(HEARTS);
    if (newMajor(SPADES)) return mCheap(SPADES);
    // The raise needs only three clubs and comes before the notrump rules, so a stopper matters
    // only when clubs are shorter or the opponent has bid 3C or more.
    if (mLen(CLUBS) >= 3 && rho < THREE_CLUBS) return THREE_CLUBS;
    if (mLen(DIAMONDS) >= 6 && rho <= THREE_CLUBS) return THREE_DIAMONDS;
    if (rho == DBL) {
        // With the double, three clubs or six diamonds have already returned, so the hand has at
        // most two clubs and five diamonds. 2NT asks for a full diamond stopper; failing that, 13
        // HCP or less passes and 14 bids 3D.
        if (mStopper(DIAMONDS) && mLen(DIAMONDS) >= 3) return TWO_NOTRUMPS;
        return hcp <= 13 ? PASS : THREE_DIAMONDS;
    }
    if (IsSuit(rhoStrain) && mStopper(rhoStrain) && mLen(rhoStrain) >= 3 && rho <= TWO_SPADES) return TWO_NOTRUMPS;
    if (hcp <= 13) return PASS;
    // From here on the hand has at least 14 HCP. Above 2S it doubles when that is legal and passes
    // otherwise.
    if (rho > TWO_SPADES) return mLegalOr(DBL, PASS);
    // Up to 2S the strong hand bids the opponent's suit at the three level: over 2H, 3H. An
    // overcall that names no suit leaves nothing to cue bid, hence the pass.
    return IsSuit(rhoStrain) ? mLegalOr(Bid(3, rhoStrain), PASS) : PASS;
}

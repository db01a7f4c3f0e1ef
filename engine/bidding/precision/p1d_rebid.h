// The P1DRebid module: "Opener's Rebid after a Precision 1D Opening Bid".
//
// The second call of a player who opened a Precision 1D, when partner's
// answer was below 2NT (Pass, Double, Redouble or 1H to 2S), with or without
// the opponents' intervention. The chart makes the common natural rebids
// itself and hands the rest over: to OpenRbd after partner's 2D, 2H or 2S in
// a quiet auction, after partner's Double and after a two-level answer over
// which the right-hand opponent acted; to Solo when partner passed over the
// intervention; to Constr1 when partner's two-level bid jumped over the
// left-hand opponent's call. The explanations delegate the same way.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CP1DRebidComputeChart : public CComputeChart {
public:
    CP1DRebidComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CP1DRebidInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "P1DRebid";
    CP1DRebidInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (analysed).
class CP1DRebidInterpSituation : public CResponseInterpView {
public:
    explicit CP1DRebidInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // The opener's second turn after his Precision 1D and partner's answer
    // below 2NT.
    bool mSuitable(CTestMarks& marks) const;
    // Sets partner's strain, then explains the call.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The strain of partner's last call when it is a bid, else NO_SUIT.
    eSuit m_partnerStrain = NO_SUIT;

protected:
    int mPartnerCall() const { return m_callBack[1]; }
    int mLhoCall() const { return m_callBack[2]; }
    int mRhoCall() const { return m_callBack[0]; }
    eSuit mLhoStrain() const { return StrainOf(mLhoCall()); }
    // The cheapest legal bid in the strain, 0 when none is left.
    int mCheap(int strain) const { return m_situation.m_cheapestBid[strain]; }
    // Some bid in the strain is left, and the cheapest is at most the bid given.
    bool mCheapUpTo(int strain, int bid) const { return mCheap(strain) != 0 && mCheap(strain) <= bid; }
    // Partner's two-level bid jumped over the left-hand opponent's call.
    bool mPartnerJumped() const { return mPartnerCall() - mLhoCall() > 16; }
    // The card plays support doubles, and partner's one-level major promised
    // four cards in the suit.
    bool mSupportDoubleSuit(int suit) const;

private:
    // The meaning every explained call starts from.
    CMeaning mBaseMeaning(int const& call) const;
    // The explanation of the call by another module, narrowed by the base meaning.
    CCallInfo mNarrowed(CCallInfo info, int const& call) const;
    void mAfterOneLevel(int const& call, CMeaning& m, CCallInfo& info) const;
    void mAfterOneNotrump(int const& call, CMeaning& m) const;
    void mAfterTwoClubs(int const& call, CMeaning& m) const;
    void mAfterTwoMajor(int const& call, CMeaning& m, CCallInfo& info) const;
};

#define P1D_REBID_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the P1DRebid chart for the player to call.
class CP1DRebidComputeSituation : public CP1DRebidInterpSituation,
                                  public CResponseNodes<CP1DRebidComputeSituation> {
public:
    explicit CP1DRebidComputeSituation(CBiddingSituation const& situation)
        : CP1DRebidInterpSituation(situation), CResponseNodes<CP1DRebidComputeSituation>(situation),
          m_bidding(situation)
    {
    }

    // Sets partner's strain, then walks from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    // Routing.
    P1D_REBID_NODE(RootNode);
    P1D_REBID_NODE(noInterference);
    P1D_REBID_NODE(not1MFromPartner);
    P1D_REBID_NODE(partnerTwoLevelNoInterference);
    P1D_REBID_NODE(partnerOneNotrump);
    P1D_REBID_NODE(distributionalNTResponse);
    P1D_REBID_NODE(interference);
    P1D_REBID_NODE(partnerPassOrDouble);
    P1D_REBID_NODE(interference2);
    P1D_REBID_NODE(interferenceAfterPartnerBid);
    P1D_REBID_NODE(afterOneLevelBid);
    bool mafterOneLevelBidLogic(CTestMarks& marks) const;
    P1D_REBID_NODE(afterTwoLevelBid);
    P1D_REBID_NODE(interferenceBeforePartnerBid);
    P1D_REBID_NODE(interferenceBeforeAtOneLevel);
    P1D_REBID_NODE(interferenceBeforeTwoSuit);
    P1D_REBID_NODE(twoLevelNoJump);
    P1D_REBID_NODE(twoLevelMinor);

    // Hand-overs.
    P1D_REBID_NODE(partnerTwoDiamondsNoInterference);
    P1D_REBID_NODE(partnerDouble);
    P1D_REBID_NODE(partner2D);
    P1D_REBID_NODE(openersNormalRebid);
    P1D_REBID_NODE(partnerPass);
    P1D_REBID_NODE(twoLevelJump);

    // Rebids.
    P1D_REBID_NODE(Pass);
    P1D_REBID_NODE(supportDouble);
    P1D_REBID_NODE(partner1MNoInterference);
    P1D_REBID_NODE(strongDistributionalNTResponse);
    P1D_REBID_NODE(weakDistributionalNTResponse);
    P1D_REBID_NODE(partnerTwoClubsNoInterference);
    P1D_REBID_NODE(interferenceBeforeOneSuit);
    P1D_REBID_NODE(partner2C);
    P1D_REBID_NODE(twoLevelMajor);
    P1D_REBID_NODE(afterOneLevelBid2);
    P1D_REBID_NODE(twoClubsAfter);

    // The rules of the rebids, each the call of its node.
    int mPartner1MRebid() const;
    int mStrongDistributionalNTRebid() const;
    int mWeakDistributionalNTRebid() const;
    int mTwoClubsRebid() const;
    int mOverInterferenceRebid() const;
    int mPartner2CRebid() const;
    int mTwoLevelMajorRebid() const;
    int mAfterOneLevelBid2Rebid() const;
    int mTwoClubsAfterRebid() const;

private:
    CBiddingSituation const& m_bidding;
    CBiddingSituation const& mS() const { return m_bidding; }
    int mLen(int suit) const { return mS().m_length[suit]; }
    // HCP 15 or more, or TP 16 or more.
    bool mStrong() const { return mS().m_HCP >= 15 || mS().m_TP >= 16; }
    // 1 for each doubleton, 2 for each singleton or void.
    int mShortness() const;
    // A full stopper (grade 2 or better) / any stopper (grade 1 or better)
    // in the strain; never in notrump, which has none to hold.
    bool mStopper(eSuit strain) const { return IsSuit(strain) && mS().m_stopper[strain] >= STOPPER_FULL; }
    bool mAnyStopper(eSuit strain) const { return IsSuit(strain) && mS().m_stopper[strain] >= STOPPER_HALF; }
    // Four or more clubs and diamonds, nine or more together.
    bool mBothMinors() const { return mLen(CLUBS) >= 4 && mLen(DIAMONDS) >= 4 && mLen(CLUBS) + mLen(DIAMONDS) >= 9; }
};

#undef P1D_REBID_NODE

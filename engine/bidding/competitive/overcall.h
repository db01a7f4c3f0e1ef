// The Overcall module: "Bidding or Doubling After an Opening Bid on Your
// Right". It chooses and explains the call made directly over an opening
// bid: simple and jump overcalls, take-out doubles, the 1NT overcall, cue
// bids, the two-suiters (Michaels, the unusual 2NT, Ghestem, La Majeure), and
// the defences against 1NT, weak two-bids and higher openings.
#pragma once

#include <string>

#include "engine/bidding/competitive/overcall_family.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class COvercallComputeChart : public CComputeChart {
public:
    COvercallComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class COvercallInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Overcall";
    COvercallInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The explanation of a call made directly over an opening on the right.
class COvercallInterpSituation {
public:
    explicit COvercallInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // The opening is the last call of the auction.
    bool mSuitable(CTestMarks& marks) const;
    // Sets the opening strain, then explains the call.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The explanation of a call over 1NT by the defence on our card (also
    // read by the Balance chart in the balancing seat).
    CCallInfo mOverNotrump(int const& call) const;
    // Leaping Michaels 4C or 4D over a weak 2H or 2S: the minor and five
    // cards in the other major.
    CCallInfo mLeapingMichaelsMinor(int const& call) const;

    CInterpSituation const& m_situation;
    eSuit m_openingStrain = NO_SUIT;

private:
    bool mIsOn(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot] == IS_ON; }
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    bool mGhestem() const;
    bool mUnfavourable() const { return m_situation.m_weVulnerable && !m_situation.m_theyVulnerable; }
    int mTheirLower1NT() const { return m_situation.m_theirProfile.m_conventionCard.mLower1NTLimit(); }
    int mTakeoutLimit() const { return m_situation.m_ourProfile.m_conventionCard.mTakeoutDoublesLimit(); }

    CCallInfo mPass() const;
    CCallInfo mOneNotrump() const;
    CCallInfo mOverSuit(int const& call) const;
    CCallInfo mSuitDouble() const;
    CCallInfo mSuitCueBid(int const& call) const;
    CCallInfo mSuitJump(int const& call) const;
    CCallInfo mWeakJump(int const& call, CMeaning const& base) const;
    CCallInfo mNotrumpGeneral(int const& call) const;
    CCallInfo mDONT(int const& call) const;
    CCallInfo mMeckwell(int const& call) const;
    CCallInfo mRobinson(int const& call) const;
    CCallInfo mMultiLandy(int const& call) const;
    CCallInfo mBrozel(int const& call) const;
    CCallInfo mOverHigher(int const& call) const;
    CCallInfo mFlannery(int const& call) const;
    CCallInfo mWeakTwo(int const& call) const;
    CCallInfo mOtherTwo(int const& call) const;
    CCallInfo mThreeLevel(int const& call) const;
    CCallInfo mHigh(int const& call) const;
};

class COvercallComputeSituation : public COvercallFamilyComputeSituation {
public:
    explicit COvercallComputeSituation(CBiddingSituation const& situation)
        : COvercallFamilyComputeSituation(situation)
    {
    }

    // Sets the opening strain, chooses the overcall suit and walks the nodes
    // from the root.
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro();

    // Root and dispatch on the opening.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall2BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // One of a suit.
    int m1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckLM5eTwoSuitedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X1BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X1CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X1BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mZolt1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    int mCheckNatural2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X4ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X4BCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X4CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidGhestemCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidLM5eTwoSuitedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorSimpleOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor1X4OvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorWJOCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJumpOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    int mDoubleOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    bool m1X1Logic(CTestMarks& marks) const;
    bool mCheckLM5eTwoSuitedLogic(CTestMarks& marks) const;
    bool mKestor1X1BLogic(CTestMarks& marks) const;
    bool mKestor1X1CLogic(CTestMarks& marks) const;
    bool m1X1BLogic(CTestMarks& marks) const;
    bool mZolt1X1Logic(CTestMarks& marks) const;
    bool m1X2Logic(CTestMarks& marks) const override;
    bool m1XDblLogic(CTestMarks& marks) const override;
    bool mCheckNatural2CLogic(CTestMarks& marks) const;
    bool m1X5Logic(CTestMarks& marks) const;
    bool m1X4Logic(CTestMarks& marks) const;
    bool mKestor1X4Logic(CTestMarks& marks) const;
    bool mKestor1X4ALogic(CTestMarks& marks) const;
    bool mKestor1X4BLogic(CTestMarks& marks) const;
    bool mKestor1X4CLogic(CTestMarks& marks) const;
    bool m1X6Logic(CTestMarks& marks) const;
    bool m1X7Logic(CTestMarks& marks) const override;

    // 1NT.
    int m1NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NT1Logic(CTestMarks& marks) const;

    // Weak two-bids.
    int mWeakTwoCheckLeapingMichaelsCall(CTestMarks& marks, bool const& recordPath,
                                         std::string& path) const override;
    int mWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    int mWeakTwo6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMakeLeapingMichaelsBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mWeakTwo1Logic(CTestMarks& marks) const override;
    bool mWeakTwo1AndAHalfLogic(CTestMarks& marks) const override;
    bool mWeakTwoCheckLeapingMichaelsLogic(CTestMarks& marks) const;
    bool mWeakTwoDblLogic(CTestMarks& marks) const override;
    bool mWeakTwo4Logic(CTestMarks& marks) const override;
    bool mWeakTwo5Logic(CTestMarks& marks) const;
    bool mWeakTwo7Logic(CTestMarks& marks) const override;

    // Other openings.
    int mFlannery1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3X6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3X7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3XOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestor3XCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4Level4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    bool mKestor3X3Logic(CTestMarks& marks) const;
    bool mKestor3X4Logic(CTestMarks& marks) const;
    bool mKestor3X5Logic(CTestMarks& marks) const;
    bool mKestor3X6Logic(CTestMarks& marks) const;
    bool m2X1Logic(CTestMarks& marks) const;
    bool m2X2Logic(CTestMarks& marks) const;
    bool m4Level3Logic(CTestMarks& marks) const override;

private:
    // Leaping Michaels is on and the opening is 2D, 2H or 2S.
    bool mLeapingMichaelsApplies() const;
    // Leaping Michaels is on, the last call is 2H or 2S and the longest suit
    // is a minor: the long minor stays for the Leaping Michaels bid.
    bool mLeapingMinorKept() const;
    // The Michaels shape over the one-level opening, six cards at most.
    bool mMichaelsShape() const;
    // Enough for a weak two-suiter at this vulnerability.
    bool mWeakTwoSuiterStrength() const;
    // The unusual notrump is played (with La Majeure only together with Michaels).
    bool mUnusualOn() const;
    // The two lowest suits other than the opening suit hold five cards each.
    bool mTwoLowestFive() const;
    // A four-card major with 7 points, or 5 with three honours, 10 HCP and
    // a short suit other than the opening suit.
    bool mFourCardOvercall(int suit) const;
    // The short-honour deduction of the strong one-suiter test.
    int mShortHonourDeduction() const;
};

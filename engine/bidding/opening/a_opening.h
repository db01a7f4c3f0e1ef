// The AOpening module: "Deciding on an Opening Bid (Acol)". It opens 1NT in
// the card's range on balanced hands, one of a suit with four-card suits
// (1H with both majors of four, the suit below a singleton with 4-4-4-1),
// 2C/2D by the two-level agreement (strong twos, weak twos or Benjamin),
// Multi-Roman, Flannery, Mini Roman or the weak Multi 2D, 2NT and 3NT,
// Namyats and preempts; and it explains every call made while nobody has
// opened.
#pragma once

#include <string>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/opening/opening_family.h"

class CAOpeningComputeChart : public CComputeChart {
public:
    CAOpeningComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CAOpeningInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "AOpening";
    CAOpeningInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// What the Acol chart reads of the auction of the call explained (or to be
// made), built for one question.
class CAOpeningInterpSituation : public COpeningFamilyInterpSituation {
public:
    explicit CAOpeningInterpSituation(CInterpSituation const& situation) : COpeningFamilyInterpSituation(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

private:
    CCallInfo mTwoLevel(int const& call) const;
    // The weak Multi 2D of the Multi agreements: a weak two in a major.
    CCallInfo mMulti(int const& convention, bool const& mini) const;
    CCallInfo mPreempt(int const& call) const;
};

class CAOpeningComputeSituation : public COpeningFamilyComputeSituation {
public:
    explicit CAOpeningComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Decision nodes.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckRomanMulti2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryGameForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwos2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckFlanneryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry1OfSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryPreemptiveCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeakMultiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeak2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Terminal nodes.
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNamyatsBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSeatWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen1OfSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeak2D2H2S2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Predicates.
    bool mRootNodeLogic(CTestMarks& marks) const;
    bool mTry2NTLogic(CTestMarks& marks) const;
    bool mTry3NTLogic(CTestMarks& marks) const;
    bool mCheckRomanMulti2DLogic(CTestMarks& marks) const;
    bool mCheckNamyatsLogic(CTestMarks& marks) const;
    bool mTry2H2SLogic(CTestMarks& marks) const;
    bool mTryGameForceLogic(CTestMarks& marks) const;
    bool mTryStrongTwoLogic(CTestMarks& marks) const;
    bool mWeakTwosLogic(CTestMarks& marks) const;
    bool mWeakTwos2Logic(CTestMarks& marks) const;
    bool mCheckFlanneryLogic(CTestMarks& marks) const;
    bool mCheckMiniRomanLogic(CTestMarks& marks) const;
    bool mTry2CLogic(CTestMarks& marks) const;
    bool mTry2D2H2SLogic(CTestMarks& marks) const;
    bool mTry1OfSuitLogic(CTestMarks& marks) const;
    bool mTryWeakMultiLogic(CTestMarks& marks) const;
    bool mTryWeak2D2H2SLogic(CTestMarks& marks) const;

    CAOpeningInterpSituation m_view;

private:
    // The strong two-bid: a long strong suit, a strong two-suiter, or 22 HCP
    // with a singleton.
    bool mStrongTwoBidHand() const;
};

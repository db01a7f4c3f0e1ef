// The FOpening module: "Deciding on an Opening Bid (Forum D)". It opens
// Flannery or Mini Roman 2D when the card asks for them, 1NT and 2NT in the
// card's ranges, gambling or balanced 3NT, Namyats, 2C/2D by the two-level
// agreement (weak twos, Benjamin or strong twos), one of a suit with
// five-card majors, weak twos and preempts; and it explains every call made
// while nobody has opened.
#pragma once

#include <string>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/opening/opening_family.h"

class CFOpeningComputeChart : public CComputeChart {
public:
    CFOpeningComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CFOpeningInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "FOpening";
    CFOpeningInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// What the Forum D chart reads of the auction of the call explained (or to
// be made), built for one question.
class CFOpeningInterpSituation : public COpeningFamilyInterpSituation {
public:
    explicit CFOpeningInterpSituation(CInterpSituation const& situation) : COpeningFamilyInterpSituation(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

private:
    CCallInfo mPass() const;
    CCallInfo mOneOfASuit(int const& call) const;
    CCallInfo mTwoLevel(int const& call) const;
    CCallInfo mThreeLevel(int const& call) const;
};

class CFOpeningComputeSituation : public COpeningFamilyComputeSituation {
public:
    explicit CFOpeningComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Decision nodes.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheck1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry3NT_2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWeakTwo2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckBenjamin2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckBenjamin2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWeakTwoFourthSeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckStrong2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneLevelOpeningCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneLevelOpening2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Terminal nodes.
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNamyatsBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSeatWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mHaveStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFiveCardMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOneLevelOpening3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Predicates.
    bool mRootNodeLogic(CTestMarks& marks) const;
    bool mCheckMiniRomanLogic(CTestMarks& marks) const;
    bool mCheck1NTLogic(CTestMarks& marks) const;
    bool mTry2NTLogic(CTestMarks& marks) const;
    bool mTry3NTLogic(CTestMarks& marks) const;
    bool mTry3NT_2Logic(CTestMarks& marks) const;
    bool mCheckNamyatsLogic(CTestMarks& marks) const;
    bool mCheckWeakTwo2CLogic(CTestMarks& marks) const;
    bool mCheckBenjamin2DLogic(CTestMarks& marks) const;
    bool mCheckBenjamin2CLogic(CTestMarks& marks) const;
    bool mCheckWeakTwoFourthSeatLogic(CTestMarks& marks) const;
    bool mCheckStrong2CLogic(CTestMarks& marks) const;
    bool mCheckStrongTwoLogic(CTestMarks& marks) const;
    bool mOneLevelOpeningLogic(CTestMarks& marks) const;
    bool mWeakTwoLogic(CTestMarks& marks) const;

    CFOpeningInterpSituation m_view;

private:
    // No suit shorter than two or longer than five and no five-card major;
    // singleDoubleton: at most one doubleton.
    bool mBalanced(bool singleDoubleton) const;
    // A six-card or longer L with no second suit of five.
    bool mOneSuiter() const { return mN() >= 6 && !mOtherSuitWithAtLeast(5); }
    // The first two suits of five or more cards, clubs upwards, are both
    // good: 5+ high-card points with three honours, or 7+.
    bool mTwoGoodFiveCardSuits() const;
    // A five-card major that is L, or any six-card major.
    bool mFiveCardMajorHand() const;
};

// The Opening module: "Deciding on an Opening Bid" for the standard systems
// (Standard American, Two Over One, Moscito, SAYC). It opens 1NT in the
// card's range, one of a suit with five-card majors, 2C/2D and strong or weak
// twos by the card's two-level agreement, Flannery or Mini Roman 2D,
// Gambling 3NT, Namyats, preempts, or passes; and it explains every call
// made while nobody has opened.
#pragma once

#include <string>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/opening/opening_family.h"

// Answers the two opening questions, which call to make and what a call means, through one chart
// for each. Neither chart declares per-deal data, and the overrides are const, so what is worked
// out about a hand or an auction belongs in the situation classes below. On the compute side,
// decision nodes and terminal nodes share one signature and return a call as an int, while
// predicates return only a bool. The compute situation also carries an interpretation view, which
// gives its nodes the auction reading used for explaining calls.
class COpeningComputeChart : public CComputeChart {
public:
    COpeningComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    // The result is a bare int with no separate failure flag, so whether the chart applies has to
    // be asked through mSuitable. The caller owns path and must pass a real string, because it is
    // taken by non-const reference.
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class COpeningInterpChart : public CInterpChart {
public:
    // Being static and constexpr, the name can be read without building a chart, and the pointer
    // stays valid for the whole run.
    static constexpr const char* m_name = "Opening";
    COpeningInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// What the standard opening chart reads of the auction: a view of the
// situation of the call explained (or to be made), built for one question.
class COpeningInterpSituation : public COpeningFamilyInterpSituation {
public:
    // Explicit, so a plain CInterpSituation never turns into an opening view unnoticed when passed
    // as an argument.
    explicit COpeningInterpSituation(CInterpSituation const& situation) : COpeningFamilyInterpSituation(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    // Forwards straight to mDoInterp without consulting mSuitable, so a caller that needs that
    // test must make it first.
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

private:
    // Like the other private helpers, this takes no marks. Anything to be recorded there has to be
    // recorded by a caller that holds them, such as mDoInterp.
    CCallInfo mOneOfASuit(int const& call) const;
    CCallInfo mTwoLevel(int const& call) const;
    CCallInfo mThreeLevel(int const& call) const;
    // Receives the suit but not the level, so a meaning that depends on the level must draw it
    // from the situation.
    CCallInfo mPreempt(eSuit const& suit) const;
    CCallInfo mPass() const;
};

// Every node is const and takes the same three arguments, so one node can return another's result
// directly, handing on the same marks and path. A new node should keep this signature to fit into
// the tree.
class COpeningComputeSituation : public COpeningFamilyComputeSituation {
public:
    // Has to initialise m_view explicitly, since COpeningInterpSituation has no default
    // constructor.
    explicit COpeningComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Decision nodes.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckFlanneryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckGamblingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // No matching Logic predicate is declared here for this node, unlike its neighbours
    // mOldRootCall and mTryGameForceCall. The same holds for mOpening3Call, mMinor3Call,
    // mPreempt1Call and some others, so look for their conditions outside the predicate list
    // below.
    int mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryGameForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpening2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongTwo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpening3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpening4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpening5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5CardMajor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5CardMajor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinor1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinor3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Terminal nodes.
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Terminal nodes keep the full decision-node signature although they end the walk, so a
    // decision node can return either kind in the same way.
    int m1DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5CardMajor2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m5CardMajor4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinor2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMinor4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongTwo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mStrongTwo6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NT3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSeatWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNamyatsBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Predicates.
    bool mRootNodeLogic(CTestMarks& marks) const;
    // Predicates receive neither recordPath nor path. They can report through the marks and the
    // bool alone, which leaves path recording to the Call methods.
    bool mCheckFlanneryLogic(CTestMarks& marks) const;
    bool mCheckGamblingLogic(CTestMarks& marks) const;
    bool mCheckMiniRomanLogic(CTestMarks& marks) const;
    bool mCheckNamyatsLogic(CTestMarks& marks) const;
    bool mOldRootLogic(CTestMarks& marks) const;
    bool mTryGameForceLogic(CTestMarks& marks) const;
    bool mTryStrongTwoLogic(CTestMarks& marks) const;
    bool mOpening2Logic(CTestMarks& marks) const;
    bool mOpening4Logic(CTestMarks& marks) const;
    bool m5CardMajor1Logic(CTestMarks& marks) const;
    bool m5CardMajor3Logic(CTestMarks& marks) const;
    bool mMinor1Logic(CTestMarks& marks) const;
    bool mWeakTwo1Logic(CTestMarks& marks) const;

    // Built with this object and held by value, so it lives exactly as long as the compute
    // situation. The nodes are const and can therefore call only its const methods.
    COpeningInterpSituation m_view;

private:
    // Takes no marks, so a node that wants this range test noted must record it itself.
    bool mIn2NTRange() const;
    // Two of L, or of the longer major.
    int mTwoOfL() const { return BID(2, mL()); }
};

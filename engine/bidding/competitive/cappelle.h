// The Cappelle module: "Response and Rebid After Cappelletti". It chooses
// and explains the answer to partner's Cappelletti overcall of 1NT (or any
// two-suited overcall of the same meaning, type 35) and the overcaller's
// rebid after it.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

// Declares the two charts registered for Cappelletti answers and rebids, one choosing a call and
// one explaining it, with the per-auction objects that do the work. The chart classes carry no
// data of their own here, and each query gets its situation as an argument.
// CCappelleComputeSituation holds the flowchart: mCompute is its entry, and the const methods
// ending in Call are its nodes, which pass marks, recordPath and path along.
// CCappelleInterpSituation gives the meaning of a single call.
class CCappelleComputeChart : public CComputeChart {
public:
    CCappelleComputeChart();
    // Decides from the situation alone whether this chart applies, and comes before mCompute or
    // mInterpret is asked.
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    // Returns the call as an integer code. The path is an output that grows as decisions are
    // taken, so the caller passes in the string to be filled.
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CCappelleInterpChart : public CInterpChart {
public:
    // The tests compare the chosen chart's name with this text, so renaming it changes what they
    // must expect.
    static constexpr const char* m_name = "Cappelle";
    CCappelleInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// A short-lived view of one auction. It keeps a reference and copies nothing, so the situation
// passed in has to outlive it.
class CCappelleInterpSituation {
public:
    explicit CCappelleInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    // Only forwards to mDoInterp, so changes to the explanations belong there.
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;
};

class CCappelleComputeSituation : public CChartComputeSituation {
public:
    explicit CCappelleComputeSituation(CBiddingSituation const& situation) : CChartComputeSituation(situation) {}

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // The nodes are const and keep nothing between steps, so any of them can be reached from
    // several places without setup.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorResponse1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebid4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorResponseLongerMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponseLongerMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSupportMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mResponse5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mKestorMinorsRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mBidLongSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidConsiderGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mJudgeOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Conditions with more than one clause stand apart from their nodes, which leaves the node to
    // route only.
    bool mResponse3Logic(CTestMarks& marks) const;
    bool mResponse4Logic(CTestMarks& marks) const;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    // Two calls back is partner's latest call: the overcall when answering, the answer when
    // rebidding.
    int mPartnersCall() const { return m_situation.m_callBack2; }
    // Four calls back is the bidder's own previous call. After 1NT, 2C, Pass, 2D, Pass it is the
    // 2C overcall. When answering, only three calls have been made, so this has a meaning only for
    // the rebid.
    int mOwnCall() const { return m_situation.m_callBack4; }
    // The judge between passing partner's bid and raising to the other
    // candidate, both declared by partner; 133 when it makes no judgement.
    int mJudgePassOrRaise(CTestMarks& marks, int const& raise) const;
};

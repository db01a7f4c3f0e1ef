/*
 * Checks the chart lists and the node walk with small charts that link themselves in while they
 * exist. The earlier tests pin the order in which charts are asked and what the outputs hold when
 * none is suitable. The last one walks a flowchart of two modules, where the first situation class
 * hands its bidding situation, marks and path to the second, and compares call, path, trace and
 * marks. The lists are shared by the whole process, so the charts are locals whose destructors
 * unlink them before the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding/core/chart_test_charts.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/registry/chart_registry.h"
#include "engine/model/test_support.h"

namespace {

// Follows the same links as mChooseAndCompute, so the names come out in the order in which the
// charts are asked.
std::vector<std::string> ComputeOrder()
{
    std::vector<std::string> names;
    for (CComputeChart const* c = CComputeChart::mHeadCompute(); c; c = c->m_pNextCompute)
        names.push_back(c->m_shortName);
    return names;
}

// The position of a chart in the compute list, -1 when absent.
int PositionOf(std::string const& name)
{
    const std::vector<std::string> names = ComputeOrder();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

TEST(ChartFramework, ChartsAreTriedInPriorityOrderAndTheLaterBuiltWinsATie)
{
    sSituationTable table;
    table.mPlaySystem(SAYC);
    CBiddingSituation situation = table.mAnalysed("AK2.KQ2.5432.432");
    CTestMarks marks;
    std::string chartName, path;

    // The registered modules first, then the test charts, ahead of every
    // module that could open (only the slam chart, unsuitable here, comes
    // before the first opening chart).
    CChartRegistry::mInstance();
    // Both are built after the registry: among equal priorities the later chart goes in front, so
    // a registry built only now would put its modules ahead of these and upset the positions
    // checked below.
    CTestComputeChart solo(500, "LateTest", true, ONE_CLUB);
    CTestComputeChart constr(200, "EarlyTest", true, ONE_DIAMOND);
    // The returned call has been through the compute critic, so this also needs the critic to
    // leave a legal 1D alone.
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), ONE_DIAMOND);
    EXPECT_EQ(chartName, "EarlyTest");

    {
        // The same priority as "EarlyTest", built later: it comes first.
        CTestComputeChart tie(200, "TieTest", true, ONE_HEART);
        // Directly in front, not merely somewhere before: the new chart is inserted at the first
        // key that is not smaller than its own.
        EXPECT_EQ(PositionOf("TieTest") + 1, PositionOf("EarlyTest"));
        EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), ONE_HEART);
        EXPECT_EQ(chartName, "TieTest");
    }
    // Destroyed charts leave the lists.
    EXPECT_EQ(PositionOf("TieTest"), -1);

    // An unsuitable chart is passed by, even in front of the others.
    constr.m_suitable = false;
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), ONE_CLUB);
    EXPECT_EQ(chartName, "LateTest");
    // Built after the registered module of the same priority, the test chart
    // comes before it.
    EXPECT_EQ(PositionOf("LateTest") + 1, PositionOf("POpen"));
}

// Two suitable charts share priority -1, so only the order of building separates them. The
// conventions 11 and 22 differ from the default 0 and show which chart gave the explanation.
TEST(ChartFramework, InterpChartsTieLikeComputeCharts)
{
    CCallInfo first, second;
    first.m_convention = 11;
    second.m_convention = 22;
    CTestInterpChart a(-1, true, first);
    CTestInterpChart b(-1, true, second);
    EXPECT_EQ(CInterpChart::mHeadInterp(), &b);
    EXPECT_EQ(b.m_pNextInterp, &a);

    sSituationTable table;
    CBiddingSituation situation = table.mSituation();
    CTestMarks marks;
    CCallInfo info;
    situation.mInterpretCall(PASS, marks, info);
    EXPECT_EQ(info.m_convention, 22);
    // The stored explanation does not name this call; the test chart fills it in from the
    // argument.
    EXPECT_EQ(info.m_call, PASS);
}

TEST(ChartFramework, NothingSuitableThrowsAndLeavesTheOutputs)
{
    // The 1NT opener after partner's 2C carrying the code of a Cappelletti answer: no
    // registered chart continues that.
    sSituationTable table;
    table.mCall(ONE_NOTRUMP, TYPE_OPENING_BID);
    table.mCall(PASS);
    table.mCall(TWO_CLUBS, TYPE_CAPPELLETTI_ANSWER);
    table.mCall(PASS);
    CBiddingSituation situation = table.mAnalysed("AK2.KQ2.5432.432");
    CTestMarks marks;
    // Values that no successful run would leave: choosing a chart overwrites the name and empties
    // the path, so finding both unchanged shows that neither was touched before the throw.
    std::string chartName = "before", path = "yn";
    CTestComputeChart unsuitable(1, "UnsuitableTest", false, ONE_CLUB);
    EXPECT_EQ(ThrownText([&] { CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path); }),
              "CComputeChart::mChooseAndCompute()");
    EXPECT_EQ(chartName, "before");
    EXPECT_EQ(path, "yn");

    CTestInterpChart unsuitableInterp(1, false);
    CCallInfo info;
    // A convention other than the default, together with an added meaning, makes the record differ
    // from a fresh one, so a reset before the throw would show up in the comparison.
    info.m_convention = 5;
    info |= CMeaning();
    const CCallInfo before = info;
    EXPECT_EQ(ThrownText([&] { situation.mInterpretCall(PASS, marks, info); }), "CInterpChart::mChooseAndInterpret()");
    EXPECT_EQ(info, before);
}

// A second module, entered by hand-over from the first.
class CSecondTestSituation : public CChartComputeSituation {
public:
    using CChartComputeSituation::CChartComputeSituation;

    // Appends its answer to the path it is given instead of starting a new one, so its letter
    // follows those of the module that handed over.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path)
    {
        static const std::string name = "SecondRoot";
        mEnterNode(name);
        return mBranch(mSecondRootLogic(marks), recordPath, path) ? mSecondPassCall() : mSecondOneClubCall();
    }
    // After a plain hand-over the hand has at least 10 points, so 10 and 11 answer yes and pass,
    // while 12 answers no and opens 1C.
    bool mSecondRootLogic(CTestMarks&) const { return m_situation.m_HCP < 12; }
    int mSecondPassCall()
    {
        static const std::string name = "SecondPass";
        mEnterNode(name);
        return PASS;
    }
    int mSecondOneClubCall()
    {
        static const std::string name = "SecondOneClub";
        mEnterNode(name);
        return ONE_CLUB;
    }
};

// The module where the walk starts. A hand of 5 points gives "n" and passes here; 10 points give
// "y" and go on to the second module, which adds "y"; 12 points give "y" and then "n".
class CFirstTestSituation : public CChartComputeSituation {
public:
    using CChartComputeSituation::CChartComputeSituation;

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path)
    {
        static const std::string name = "RootNode";
        mEnterNode(name);
        // mBranch is evaluated before either arm runs, so this node's letter is in the path before
        // the next node adds its own.
        return mBranch(mRootNodeLogic(marks), recordPath, path) ? mHandOverCall(marks, recordPath, path)
                                                                : mPassCall();
    }
    // Test point 77 turns the decision when the test switch is on.
    bool mRootNodeLogic(CTestMarks& marks) const { return (m_situation.m_HCP >= 10) != mTestPoint(77, marks); }
    int mHandOverCall(CTestMarks& marks, bool const& recordPath, std::string& path)
    {
        static const std::string name = "HandOver";
        mEnterNode(name);
        // Only the situation object is new. Since the hand-over bypasses mCompute of a chart, no
        // second "flowchart" line is written and the trace keeps the name WalkTest.
        return CSecondTestSituation(m_situation).mRootNodeCall(marks, recordPath, path);
    }
    int mPassCall()
    {
        static const std::string name = "Pass";
        mEnterNode(name);
        return PASS;
    }
};

// One row is a hand with its profile settings and everything the walk must then produce. The trace
// column is the full output with tracing on; with tracing off the output must be empty.
struct WalkCase {
    const char* hand;
    bool recordPath;
    int testKind;
    bool testSwitch;
    int call;
    const char* path;
    const char* trace;
    std::vector<int> marks;
};

// Runs each row with tracing off and on, and expects the same call, path and marks both times, so
// tracing may change nothing but the output. In the last row 10 points would answer yes, but the
// test point returns true and the inequality turns that into "n".
TEST(ChartFramework, WalkRecordsPathAndTraceAcrossAHandOver)
{
    const WalkCase cases[] = {
        {"AK2.QJ2.5432.432", true, 0, false, PASS, "yy",
         "flowchart WalkTest\nRootNode\nHandOver\nSecondRoot\nSecondPass\n", {}},
        {"AK2.KQ2.5432.432", true, 0, false, ONE_CLUB, "yn",
         "flowchart WalkTest\nRootNode\nHandOver\nSecondRoot\nSecondOneClub\n", {}},
        {"K32.Q32.5432.432", true, 0, false, PASS, "n", "flowchart WalkTest\nRootNode\nPass\n", {}},
        // Record-path off: the path is emptied and stays empty.
        {"AK2.QJ2.5432.432", false, 0, false, PASS, "",
         "flowchart WalkTest\nRootNode\nHandOver\nSecondRoot\nSecondPass\n", {}},
        // The test point is marked; only the switch turns the decision.
        {"AK2.QJ2.5432.432", true, 77, false, PASS, "yy",
         "flowchart WalkTest\nRootNode\nHandOver\nSecondRoot\nSecondPass\n", {77}},
        {"AK2.QJ2.5432.432", true, 77, true, PASS, "n", "flowchart WalkTest\nRootNode\nPass\n", {77}},
    };
    CTestComputeChart chart(1, "WalkTest", true, PASS);
    // Once a walk is set, the chart returns its result and the fixed PASS given to the constructor
    // is not used.
    chart.m_walk = [](CBiddingSituation const& s, CTestMarks& marks, bool const& recordPath, std::string& path) {
        return CFirstTestSituation(s).mRootNodeCall(marks, recordPath, path);
    };
    for (const WalkCase& c : cases) {
        // Names the hand and the test kind in a failure message, since the rows share the same
        // expectations.
        SCOPED_TRACE(std::string(c.hand) + " test kind " + std::to_string(c.testKind));
        for (bool trace : {false, true}) {
            sSituationTable table;
            sPairProfile& ours = table.m_profiles[mPartnershipOf(table.mToAct())];
            ours.m_traceFlowcharts = trace;
            ours.m_testKind = c.testKind;
            ours.m_testSwitch = c.testSwitch;
            // The opponents' trace flag does not count.
            table.m_profiles[1 - mPartnershipOf(table.mToAct())].m_traceFlowcharts = !trace;
            CBiddingSituation situation = table.mAnalysed(c.hand);
            CTestMarks marks;
            // The leftover text shows that the path is emptied even when recording is off, where
            // nothing else would write to it.
            std::string chartName, path = "stale";
            testing::internal::CaptureStdout();
            const int call = CComputeChart::mChooseAndCompute(situation, marks, c.recordPath, chartName, path);
            // Fetching the output also ends the capture, so it comes before the checks, and the
            // next round can start a new one.
            const std::string output = testing::internal::GetCapturedStdout();
            EXPECT_EQ(call, c.call);
            EXPECT_EQ(chartName, "WalkTest");
            EXPECT_EQ(path, c.path);
            EXPECT_EQ(output, trace ? c.trace : "");
            EXPECT_EQ(marks.mMarks(), c.marks);
        }
    }
}

}  // namespace

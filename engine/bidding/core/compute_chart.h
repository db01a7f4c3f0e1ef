// The compute charts: the charts that choose the call of the player to act.
// The bidding situation's hint hands over to mChooseAndCompute, which asks the
// charts in priority order and lets the first suitable one decide; the
// compute critic then reviews the call.
//
// How to write a chart module M (its files live in engine/bidding/<family>/):
//  - CMComputeChart derives from CComputeChart; its constructor passes the
//    module's priority, display order, short name and description, and its
//    one instance is built by the chart registry (engine/bidding/registry), never as a
//    global of its own. mSuitable says whether M applies to the auction;
//    mCompute writes the "flowchart" trace line (mTraceFlowchart), builds
//    CMComputeSituation and returns its mCompute, which starts the walk at
//    mRootNodeCall.
//  - CMComputeSituation derives from CChartComputeSituation (below) and has one
//    member function per flowchart node, named after the node: m<Node>Call
//    for nodes that yield a call, const m<Node>Logic for the tests. Each node
//    keeps its name in a function-local static and announces itself:
//
//      int CMComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path)
//      {
//          static const std::string name = "RootNode";
//          mEnterNode(name);
//          return mBranch(mRootNodeLogic(marks), recordPath, path) ? mOpenCall(marks, recordPath, path)
//                                                                   : mPassCall(marks, recordPath, path);
//      }
//
//    A terminal node calls mEnterNode and returns its call. A hand-over to
//    another module builds that module's compute situation from the same
//    bidding situation and returns its mCompute with the same marks, flag
//    and path (no "flowchart" line: the first chart's name stays, and the
//    path goes on in the other chart).
//  - Test point n of a node: mTestPoint(n, marks) marks n when the bidder's
//    profile tests it and says whether the test switch turns the decision.
#pragma once

#include <string>

class CBiddingSituation;
class CTestMarks;

class CComputeChart {
public:
    // Links the chart into the compute list (by priority) and the display list
    // (by display order); among equal keys the chart built last comes first.
    CComputeChart(int const& priority, int const& displayOrder, std::string const& shortName,
                  std::string const& description);
    CComputeChart(const CComputeChart&) = delete;
    CComputeChart& operator=(const CComputeChart&) = delete;
    // Unlinks the chart from both lists.
    virtual ~CComputeChart();

    virtual bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const = 0;
    virtual int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                         std::string& path) const = 0;

    // What mChooseAndCompute throws when no chart is suitable.
    static constexpr const char* kNoSuitableChart = "CComputeChart::mChooseAndCompute()";

    // Asks the charts in priority order and lets the first suitable one
    // choose the call, which the compute critic then reviews. The chart's
    // short name goes to chartName; path is emptied and, when recordPath is
    // set, receives the y/n answers of the walk. Throws kNoSuitableChart
    // (chartName and path untouched) when no chart is suitable.
    static int mChooseAndCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                 std::string& chartName, std::string& path);
    // Reviews the chosen call: slams the hand justifies by itself, penalty
    // doubles, no bidding on in a suit doubled for penalty, the rubber game
    // cap, and a legal call in the end.
    static int mComputeCritic(CBiddingSituation const& situation, int const& call, CTestMarks& marks);

    // The heads of the two lists. The chart registry (engine/bidding/registry),
    // which stands above the chart modules, links every module's charts into
    // them when it is built; whatever bids builds it before it asks the charts.
    static CComputeChart const* mHeadCompute();
    static CComputeChart const* mHeadDisplay();

    // What mRegistered throws when the registry has not built the chart asked for.
    static constexpr const char* kNotRegistered = "CComputeChart::mRegistered()";
    // The registered chart of class Chart, for a module that hands the auction
    // over to another module's chart.
    template <class Chart>
    static Chart const& mRegistered()
    {
        for (CComputeChart const* chart = m_pHeadCompute; chart; chart = chart->m_pNextCompute)
            if (auto const* found = dynamic_cast<Chart const*>(chart)) return *found;
        throw kNotRegistered;
    }
    // The registered chart of the module with that short name.
    static CComputeChart const& mRegistered(std::string const& shortName);

    int m_priority;
    int m_displayOrder;
    // Also the name of the module's flowchart file.
    std::string m_shortName;
    std::string m_description;
    CComputeChart* m_pNextCompute = nullptr;
    CComputeChart* m_pNextDisplay = nullptr;

protected:
    // The line "flowchart <short name>" when the bidder's side traces its charts.
    void mTraceFlowchart(CBiddingSituation const& situation) const;

private:
    static CComputeChart* m_pHeadCompute;
    static CComputeChart* m_pHeadDisplay;
};

// The base of every module's compute situation: the bidding situation it was
// built from, and the node conventions (trace, y/n path, test points).
class CChartComputeSituation {
public:
    explicit CChartComputeSituation(CBiddingSituation const& situation) : m_situation(situation) {}

protected:
    // Writes the node's name on a line of its own when the bidder's side
    // traces its charts.
    void mEnterNode(std::string const& name) const;
    // The answer of a decision node: "y" or "n" is appended to the path when
    // recordPath is set; returns the answer.
    static bool mBranch(bool answer, bool const& recordPath, std::string& path);
    // Test point n: marked when the bidder's profile has test kind n; true
    // when its test switch then turns the decision.
    bool mTestPoint(int const& n, CTestMarks& marks) const;
    // A decision node: traces its name and records its answer in the path.
    bool mDecide(std::string const& name, bool answer, bool const& recordPath, std::string& path) const
    {
        mEnterNode(name);
        return mBranch(answer, recordPath, path);
    }
    // A terminal node: traces its name and returns its call.
    int mTerminal(std::string const& name, int call) const
    {
        mEnterNode(name);
        return call;
    }

    CBiddingSituation const& m_situation;
};

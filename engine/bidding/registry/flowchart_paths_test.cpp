// Every chart against its drawing: whole auctions between four computers, in
// every bidding system; at each call the charts are walked with path
// recording and node tracing, and the path is replayed on the generated
// flowchart files. The box the path reaches must carry the name of the last
// node the walk went through, in the chart where the walk ended.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/flowchart_screen.h"
#include "engine/supervisor/computer_table_test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

struct sWalk {
    std::string chart, path, lastNode, trace;
    bool failed = false;
};

// The walk of the charts for the player to act, with its trace lines.
sWalk Walk(CTableSupervisor const& t)
{
    CVectorTCallFacade calls(t.m_calls, t.m_numCalls);
    CVectorCEngineCallInfoFacade infos(t.m_callInfos, t.m_numCalls);
    CVectorCMeaningFacade meanings(t.m_callMeanings, t.m_numCalls);
    CFixedLenVecPartnership2<sPairProfile> profiles = t.m_profiles;
    for (sPairProfile& profile : profiles) profile.m_traceFlowcharts = true;
    CThreadCommunicator communicator;
    CBiddingSituation situation(t.m_playerToAct, t.m_dealer, t.m_vulnerable, t.m_partScores, calls, t.m_numCalls,
                                t.m_lowestLegalBid, t.m_lastBid, t.m_lastBidder, t.m_doubleLegal, t.m_redoubleLegal,
                                t.m_doubling, t.m_scoreType, profiles, t.m_hands.m_hands[t.m_playerToAct],
                                t.m_interpretations, t.m_meanings, infos, meanings, communicator);
    sWalk walk;
    std::ostringstream trace;
    std::streambuf* const saved = std::cout.rdbuf(trace.rdbuf());
    CTestMarks marks;
    try {
        situation.mHintCall(marks, true, walk.chart, walk.path);
    } catch (const char*) {
        walk.failed = true;
    }
    std::cout.rdbuf(saved);
    walk.trace = trace.str();
    std::istringstream lines(walk.trace);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line.rfind("flowchart ", 0) != 0) walk.lastNode = line;
    return walk;
}

std::string Words(std::string const& lines)
{
    std::istringstream in(lines);
    std::string word, words;
    while (in >> word) words += word + " ";
    return words;
}

// Replays the path on the drawings: marks it, then follows the marks from
// the start box, across hand-overs, to the box where they end.
sScreenElement Replay(CFlowchartScreen& screen, sWalk const& walk, std::string& chart, std::string& boxes)
{
    screen.mStartNewPath(screen.mWhichFlowchartIndex(walk.chart), walk.path);
    for (int steps = 0; steps < 10000; ++steps) {
        const std::string before = screen.m_cursor.m_chartName;
        const int element = screen.m_currentElement;
        sScreenElement const& box = screen.m_elements.at(screen.m_currentChart).at(screen.m_currentElement);
        boxes += (box.m_boxLines.empty() ? std::string("?") : box.m_boxLines.front()) + " ";
        screen.mMoveOnPath();
        if (screen.m_cursor.m_chartName == before && screen.m_currentElement == element) break;
    }
    chart = screen.m_cursor.m_chartName;
    return screen.m_elements.at(screen.m_currentChart).at(screen.m_currentElement);
}

TEST(FlowchartPaths, EveryWalkEndsOnTheBoxOfItsLastNode)
{
    struct {
        eBiddingConventionCardValue system;
        long firstDeal;
        int deals;
    } const runs[] = {
        {SAYC, 1, 80},           {STANDARD_AMERICAN, 5001, 60}, {TWO_OVER_ONE, 9001, 60},
        {ACOL, 20001, 60},       {LA_MAJEURE, 30001, 60},       {FORUM_D, 40001, 60},
        {PRECISION, 50001, 200},
    };
    CFlowchartScreen screen(ORVELL_FLOWCHARTS_FOLDER);
    std::map<std::string, int> walks;
    int mismatches = 0;
    std::map<std::string, int> mismatched;
    for (auto const& run : runs) {
        SCOPED_TRACE(run.system);
        auto table = MakeComputerTable(run.system, run.firstDeal);
        int played = 0;
        sCommand command;
        command.m_variety = table->m_nextVariety;
        for (int steps = 0; played < run.deals && mismatches < 1000; ++steps) {
            ASSERT_LT(steps, run.deals * 200) << "the deals do not end";
            if (table->m_auctionInProgress && command.m_variety == CV_STEP_FORWARD) {
                const sWalk walk = Walk(*table);
                if (!walk.failed && !walk.chart.empty()) {
                    ++walks[walk.chart];
                    // Marks that a switch adds to a chart stay until that chart starts a
                    // path (the program builds a screen per showing): clear them all.
                    for (auto& chart : screen.m_elements)
                        for (sScreenElement& e : chart) e.m_onPath = false;
                    std::string chart, boxes;
                    const sScreenElement box = Replay(screen, walk, chart, boxes);
                    const std::string name = box.m_boxLines.empty() ? "" : box.m_boxLines.front();
                    if (name != walk.lastNode || !screen.m_pendingPath.empty()) {
                        if (++mismatched[walk.chart] == 1)
                            ADD_FAILURE() << "deal " << table->m_dealNumber << ": " << walk.chart << " "
                                          << walk.path << " ends on " << chart << " " << name << " (pending \""
                                          << screen.m_pendingPath << "\"), the walk on " << walk.lastNode << "\nboxes: " << boxes
                                          << "\nwalk: " << Words(walk.trace);
                        ++mismatches;
                    }
                }
            }
            const uint64_t result = table->mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
            if (command.m_variety == CV_SCORE_THIS_DEAL) ++played;
            command.m_variety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
        }
    }
    std::ostringstream reached;
    for (auto const& [chart, count] : walks) reached << chart << " " << count << "  ";
    std::cout << "walks per chart: " << reached.str() << "\n";
    EXPECT_GE(walks.size(), 30u) << reached.str();
}

}  // namespace

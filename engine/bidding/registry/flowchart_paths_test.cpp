// Every chart against its drawing: whole auctions between four computers, in
// every bidding system and with the conventions that bring the remaining
// charts into play; at each call the charts are walked with path recording
// and node tracing, and the path is replayed on the generated flowchart
// files. The box the path reaches must carry the name of the last node the
// walk went through, in the chart where the walk ended. Where the auctions
// reach a chart only a few times, the same auction is walked again with
// random hands for the seat, so that more of that chart's nodes are checked.
// Every chart must be walked.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/flowchart_screen.h"
#include "engine/supervisor/computer_auction_scan.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

struct sWalk {
    std::string chart, path, lastNode, trace;
    bool failed = false;
};

// The walk of the charts for the player to act holding the hand, with its trace lines.
sWalk Walk(CTableSupervisor const& t, tHand const& hand)
{
    CFixedLenVecPartnership2<sPairProfile> profiles = t.m_profiles;
    for (sPairProfile& profile : profiles) profile.m_traceFlowcharts = true;
    CSeatBiddingSituation seat(t, profiles, hand);
    CBiddingSituation& situation = *seat;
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

// Thirteen cards drawn from the pack.
tHand RandomHand(std::mt19937& random)
{
    int cards[52];
    for (int c = 0; c < 52; ++c) cards[c] = c;
    tHand hand;
    for (int suit = 0; suit < 4; ++suit) hand.m_holdings[suit] = hand.m_lengths[suit] = 0;
    for (int i = 0; i < 13; ++i) {
        std::swap(cards[i], cards[i + static_cast<int>(random() % (52 - i))]);
        hand.m_holdings[cards[i] / 13] |= 1 << (cards[i] % 13);
        ++hand.m_lengths[cards[i] / 13];
    }
    return hand;
}

// The boxes a replay went through, by chart.
using tBoxes = std::map<std::string, std::set<std::string>>;

// Replays the path on the drawings: marks it, then follows the marks from
// the start box, across hand-overs, to the box where they end.
sScreenElement Replay(CFlowchartScreen& screen, sWalk const& walk, tBoxes& reached, std::string& boxes)
{
    // Marks that a switch adds to a chart stay until that chart starts a path
    // (the program builds a screen per showing): clear them all.
    for (auto& chart : screen.m_elements)
        for (sScreenElement& e : chart) e.m_onPath = false;
    screen.mStartNewPath(screen.mWhichFlowchartIndex(walk.chart), walk.path);
    for (int steps = 0; steps < 10000; ++steps) {
        const std::string before = screen.m_cursor.m_chartName;
        const int element = screen.m_currentElement;
        sScreenElement const& box = screen.m_elements.at(screen.m_currentChart).at(screen.m_currentElement);
        const std::string name = box.m_boxLines.empty() ? std::string("?") : box.m_boxLines.front();
        reached[before].insert(name);
        boxes += name + " ";
        screen.mMoveOnPath();
        if (screen.m_cursor.m_chartName == before && screen.m_currentElement == element) break;
    }
    return screen.m_elements.at(screen.m_currentChart).at(screen.m_currentElement);
}

using tConventions = std::vector<std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>>;

struct sRun {
    eBiddingConventionCardValue system;
    tConventions conventions;
    long firstDeal;
    int deals;
};

// Both partnerships play the system with the conventions.
CFixedLenVecPartnership2<sPairProfile> Profiles(sRun const& run)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    for (sPairProfile& profile : profiles) {
        profile.m_conventionCard.mSet(BIDDING_SYSTEM, run.system, false);
        for (auto const& [slot, value] : run.conventions) profile.m_conventionCard.mSet(slot, value, false);
    }
    return profiles;
}

TEST(FlowchartPaths, EveryWalkEndsOnTheBoxOfItsLastNode)
{
    // Lebensohl, support doubles, inverted minor raises, Cappelletti and the
    // Precision trump ask are no system's default.
    const tConventions conventional = {{LEBENSOHL_RESPONSES_TO_1NT, IS_ON},
                                       {LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON},
                                       {SUPPORT_DOUBLES, IS_ON},
                                       {ONE_MINOR_THREE_MINOR, INVERTED_RAISES},
                                       {DEFENSE_TO_1NT, CAPPELLETTI}};
    // Conventions whose later rounds Convres2 bids, in two sets (several
    // share a slot).
    const tConventions continuations = {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT},
                                        {THREE_NT_OPENING, GAMBLING_3NT_CONVENTION},
                                        {TRUSCOTT_2NT_CONVENTION, IS_ON},
                                        {SANDWICH_NOTRUMP, IS_ON},
                                        {ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION},
                                        {DEFENSE_TO_1NT, HELLO},
                                        {GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES},
                                        {OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS},
                                        {KING_ASK, SPECIFIC_KING_ASK},
                                        {FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME},
                                        {NOTRUMP_RUNOUTS, HELVIC_RUNOUTS},
                                        {NAMYATS_BIDS, IS_ON},
                                        {WOLFF_RELAY_BIDS, IS_ON},
                                        {LEAD_DIRECTING_DOUBLES, IS_ON},
                                        {THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS},
                                        {THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS},
                                        {LEAPING_MICHAELS, IS_ON},
                                        {TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY},
                                        {PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY},
                                        {DELAYED_SPLINTERS, IS_ON}};
    const tConventions otherContinuations = {{DEFENSE_TO_1NT, MECKWELL},
                                             {ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN},
                                             {NOTRUMP_RUNOUTS, DONT_RUNOUTS},
                                             {THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT},
                                             {THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS},
                                             {OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS},
                                             {GAME_TRIES, SHORT_SUIT_GAME_TRIES}};
    std::vector<sRun> const runs = {
        {SAYC, {}, 1, 80},
        {STANDARD_AMERICAN, {}, 5001, 60},
        {TWO_OVER_ONE, {}, 9001, 60},
        {ACOL, {}, 20001, 60},
        {LA_MAJEURE, {}, 30001, 60},
        {FORUM_D, {}, 40001, 60},
        {PRECISION, {}, 50001, 200},
        {SAYC, conventional, 60001, 2000},
        {PRECISION, {{GAMMA_TRUMP_ASK, IS_ON}, {EPSILON_CONTROL_ASK, IS_ON}}, 70001, 2000},
        {SAYC, continuations, 80001, 1000},
        {SAYC, otherContinuations, 90001, 1000},
    };
    // A chart walked fewer times than this by the auctions gets the extra walks.
    constexpr int kFewWalks = 100;
    constexpr int kRandomHands = 50;
    std::mt19937 random(80);
    CFlowchartScreen screen(ORVELL_FLOWCHARTS_FOLDER);
    std::map<std::string, int> chosen, walked;
    tBoxes reached;
    std::map<std::string, int> mismatched;
    int mismatches = 0;
    // Walks the seat with the hand and checks the walk on the drawings;
    // returns the charts it went through.
    auto check = [&](CTableSupervisor const& table, tHand const& hand) {
        std::set<std::string> charts;
        const sWalk walk = Walk(table, hand);
        if (walk.failed || walk.chart.empty()) return charts;
        ++chosen[walk.chart];
        std::string boxes;
        tBoxes boxesByChart;
        const sScreenElement box = Replay(screen, walk, boxesByChart, boxes);
        for (auto const& [chart, names] : boxesByChart) {
            charts.insert(chart);
            ++walked[chart];
            reached[chart].insert(names.begin(), names.end());
        }
        const std::string name = box.m_boxLines.empty() ? "" : box.m_boxLines.front();
        if (name != walk.lastNode || !screen.m_pendingPath.empty()) {
            if (++mismatched[walk.chart] == 1)
                ADD_FAILURE() << "deal " << table.m_dealNumber << ": " << walk.chart << " " << walk.path
                              << " ends on " << screen.m_cursor.m_chartName << " " << name << " (pending \""
                              << screen.m_pendingPath << "\"), the walk on " << walk.lastNode << "\nboxes: " << boxes
                              << "\nwalk: " << Words(walk.trace);
            ++mismatches;
        }
        return charts;
    };
    // Before each computer call: the seat's own hand, then random hands
    // where the walk went through a chart walked only a few times.
    auto atCall = [&](CTableSupervisor const& table) {
        if (mismatches >= 1000) return;
        bool few = false;
        for (std::string const& chart : check(table, table.m_hands.m_hands[table.m_playerToAct]))
            few = few || walked[chart] <= kFewWalks;
        for (int i = 0; few && i < kRandomHands; ++i) check(table, RandomHand(random));
    };
    for (sRun const& run : runs) {
        SCOPED_TRACE(run.system);
        EXPECT_TRUE(ScanComputerAuctions(Profiles(run), run.firstDeal, run.deals, nullptr, atCall));
    }
    // Per chart: the walks it began, the walks through it, and the boxes
    // reached of the boxes drawn.
    for (int c = 0; c < CFlowchartScreen::kNumberOfCharts; ++c) {
        std::string const& chart = screen.m_shortNames[c];
        screen.mReadFVFileIfNotAlready(c);
        std::set<std::string> drawn;
        for (sScreenElement const& e : screen.m_elements[c])
            if (e.m_isNode && !e.m_boxLines.empty()) drawn.insert(e.m_boxLines.front());
        std::cout << chart << ": " << chosen[chart] << " walks begun, " << walked[chart] << " through it, "
                  << reached[chart].size() << " of " << drawn.size() << " boxes reached\n";
        EXPECT_GT(walked[chart], 0) << "no walk went through the chart " << chart;
    }
}

}  // namespace

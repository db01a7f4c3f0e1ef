// Whole auctions between four computers through the table supervisor, on
// seeded deals of each natural system: every call the charts choose is
// legal, no chart fails on the way, and every auction ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/supervisor/computer_auction_scan.h"
#include "engine/supervisor/computer_table_test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The text a failing chart throws for the player to act, found by asking
// the charts without the supervisor's catch; empty when none fails.
std::string FailureText(CTableSupervisor const& t)
{
    CSeatBiddingSituation seat(t);
    CBiddingSituation& situation = *seat;
    CTestMarks marks;
    std::string chart, path;
    try {
        situation.mHintCall(marks, true, chart, path);
    } catch (const char* text) {
        if (std::string(text) != CComputeChart::kNoSuitableChart) return std::string(text) + " in " + chart + " " + path;
    }
    return "";
}

std::string Auction(CTableSupervisor const& t)
{
    std::ostringstream text;
    for (int i = 0; i < t.m_numCalls; ++i) text << t.m_calls[i] << ' ';
    return text.str();
}

// A legal sequence of calls: bids rise, a double follows an opponent's bid,
// a redouble follows an opponent's double, and three passes end it.
bool LegalAuction(CTableSupervisor const& t)
{
    int lastBid = 0, lastBidder = -1, doubling = 0, passes = 0;
    for (int i = 0; i < t.m_numCalls; ++i) {
        const int call = t.m_calls[i];
        const bool opponents = lastBidder >= 0 && (i - lastBidder) % 2 == 1;
        if (call == PASS) {
            ++passes;
        } else if (call == DBL) {
            if (!opponents || doubling != 0) return false;
            doubling = 1;
            passes = 0;
        } else if (call == REDOUBLE) {
            if (opponents || lastBidder < 0 || doubling != 1) return false;
            doubling = 2;
            passes = 0;
        } else {
            if (!mIsBid(call) || call <= lastBid) return false;
            lastBid = call;
            lastBidder = i;
            doubling = 0;
            passes = 0;
        }
        if (i + 1 < t.m_numCalls && passes == 3 && (lastBidder >= 0 || i == 3)) return false;
    }
    return true;
}

TEST(ConstructiveAuctions, FourComputersBidSeededDealsOfEachSystem)
{
    struct {
        eBiddingConventionCardValue system;
        long firstDeal;
        int deals;
    } const runs[] = {
        {SAYC, 1, 800}, {STANDARD_AMERICAN, 5001, 400}, {TWO_OVER_ONE, 9001, 400},
        {ACOL, 20001, 500}, {LA_MAJEURE, 30001, 500}, {FORUM_D, 40001, 500},
    };
    for (auto const& run : runs) {
        SCOPED_TRACE(run.system);
        auto table = MakeComputerTable(run.system, run.firstDeal);
        int played = 0, failures = 0, withConstructive = 0;
        sCommand command;
        command.m_variety = table->m_nextVariety;
        for (int steps = 0; played < run.deals && failures < 5; ++steps) {
            ASSERT_LT(steps, run.deals * 200) << "the deals do not end";
            const bool calling = table->m_auctionInProgress;
            const std::string failure =
                calling && command.m_variety == CV_STEP_FORWARD ? FailureText(*table) : std::string();
            const uint64_t result = table->mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
            if (result >> 32) {
                ADD_FAILURE() << "deal " << table->m_dealNumber << ": error " << (result >> 32) << " after "
                              << Auction(*table);
                ++failures;
            }
            if (calling && command.m_variety == CV_STEP_FORWARD && table->m_hintCallFallback) {
                ADD_FAILURE() << "deal " << table->m_dealNumber << ": a chart failed after " << Auction(*table)
                              << ": " << failure;
                ++failures;
            }
            if (calling && !table->m_auctionInProgress) {
                if (table->m_numCalls > 60 || !LegalAuction(*table)) {
                    ADD_FAILURE() << "deal " << table->m_dealNumber << ": " << Auction(*table);
                    ++failures;
                }
                for (int i = 0; i < table->m_numCalls; ++i)
                    if (table->m_callChartNames[i] == "Constr1") {
                        ++withConstructive;
                        break;
                    }
            }
            if (command.m_variety == CV_SCORE_THIS_DEAL) ++played;
            command.m_variety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
        }
        // The constructive chart takes part in a good share of the auctions.
        EXPECT_GT(withConstructive, run.deals / 5);
    }
}

}  // namespace

// The Cappelle chart through the chart framework and its critics: the answer
// to partner's Cappelletti overcall and the overcaller's rebid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding/competitive/cappelle.h"
#include "engine/bidding/competitive/competitive_test_table.h"

namespace {

// Runs hands and auctions through the real chart chooser and checks the call, the chart's name and
// the yes/no path, then checks how single calls are explained. Answer and Rebid build the two
// auctions the chart serves, and the shared agreements make the overcall conventional. The tables
// are handed to the runners, which set up a new bidding table for each case.
constexpr const char* kCappelle = "Cappelle";

// The first list is the bidder's side, the second the opponents, so the defence goes with us and
// the 1NT range with them.
const sSides kCappelletti{{{DEFENSE_TO_1NT, CAPPELLETTI}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};

// Three calls with North dealing put West to act, opposite the overcaller in East.
std::vector<sTypedCall> Answer(int overcall) { return {ONE_NOTRUMP, {overcall, TYPE_CAPPELLETTI}, PASS}; }
std::vector<sTypedCall> Rebid(int overcall, int answer)
{
    // Five calls bring the turn back to East, the overcaller. Both conventional calls need their
    // types, because the auction is entered here without being explained by the charts.
    return {ONE_NOTRUMP, {overcall, TYPE_CAPPELLETTI}, PASS, {answer, TYPE_CAPPELLETTI_ANSWER}, PASS};
}

TEST(CappelleChart, Answers)
{
    // The two hands with 4-4 majors share the path ynny yet bid 2H on 9 TP and 4H on 12, so the
    // level is settled after the last recorded decision.
    ExpectCalls({
        {"2C: the relay", "5432.K32.Q32.432", Answer(TWO_CLUBS), kCappelletti, kNone, TWO_DIAMONDS, kCappelle, "yny"},
        {"2D, 4-4 majors, 9 TP: 2H", "K432.K432.Q32.32", Answer(TWO_DIAMONDS), kCappelletti, kNone, TWO_HEARTS,
         kCappelle, "ynny"},
        {"2D, 4-4 majors, 12 TP: 4H", "K432.K432.AQ2.32", Answer(TWO_DIAMONDS), kCappelletti, kNone, FOUR_HEARTS,
         kCappelle, "ynny"},
        {"2D, doubletons, 13 HCP, minors stopped: 3NT", "K2.Q2.AQ32.KJ432", Answer(TWO_DIAMONDS), kCappelletti, kNone,
         THREE_NOTRUMPS, kCappelle, "ynny"},
        {"2H without hearts, both minors: 2NT", "5432.2.Q432.K432", Answer(TWO_HEARTS), kCappelletti, kNone,
         TWO_NOTRUMPS, kCappelle, "ynnnny"},
        {"2H without hearts, seven spades: 2S", "QJ98765.2.432.32", Answer(TWO_HEARTS), kCappelletti, kNone,
         TWO_SPADES, kCappelle, "ynnnnn"},
        {"2NT, 10 TP and 4-4 minors: 4C", "32.K32.A432.K432", Answer(TWO_NOTRUMPS), kCappelletti, kNone, FOUR_CLUBS,
         kCappelle, "yy"},
    });
}

TEST(CappelleChart, Rebids)
{
    // Six hearts and six diamonds follow one path, nny. Partner's relay already names diamonds, so
    // passing is how the diamond hand plays in its suit.
    ExpectCalls({
        {"after the relay, six hearts", "2.KQJ432.A32.K32", Rebid(TWO_CLUBS, TWO_DIAMONDS), kCappelletti, kNone,
         TWO_HEARTS, kCappelle, "nny"},
        {"after the relay, six diamonds pass", "2.K32.KQJ432.A32", Rebid(TWO_CLUBS, TWO_DIAMONDS), kCappelletti, kNone,
         PASS, kCappelle, "nny"},
        // The judge makes no judgement at bidding level 0: total points decide.
        {"3H invitation, 15 TP: game", "AKJ2.KQ32.32.K32", Rebid(TWO_DIAMONDS, THREE_HEARTS), kCappelletti, kNone,
         FOUR_HEARTS, kCappelle, "nnnny"},
        {"3H invitation, 13 TP: pass", "AK32.QJ32.32.K32", Rebid(TWO_DIAMONDS, THREE_HEARTS), kCappelletti, kNone,
         PASS, kCappelle, "nnnny"},
    });
}

TEST(CappelleExplanations, Answers)
{
    // No hand is involved here: the lambda looks at the explanation of the call itself.
    ExpectExplanations({
        {"2D is the relay", Answer(TWO_CLUBS), kCappelletti, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_CAPPELLETTI_ANSWER);
             EXPECT_EQ(info.m_convention, 9);
             EXPECT_TRUE(info.m_alert);
         }},
        {"2NT over 2H shows the minors", Answer(TWO_HEARTS), kCappelletti, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             // The convention number and the lengths are checked together, so an explanation with
             // the right label but no minor suits would still fail.
             EXPECT_EQ(info.m_convention, 63);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 3);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 3);
         }},
        {"the rebid in the long suit", Rebid(TWO_CLUBS, TWO_DIAMONDS), kCappelletti, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_CAPPELLETTI_REBID);
             // Six cards is the floor promised, matching the six-card suits in the rebid hands
             // above.
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 6);
         }},
    });
}

}  // namespace

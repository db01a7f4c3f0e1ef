// The Unusual chart through the chart framework and its critics: the answer
// to partner's unusual notrump or Michaels cue bid, the two-suiter's rebid,
// and what those calls are taken to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding/competitive/competitive_test_table.h"
#include "engine/bidding/competitive/unusual.h"

namespace {

// Expected chart name in the cases below. CUnusualInterpChart::m_name holds the same word, so
// renaming the chart means changing both.
constexpr const char* kUnusual = "Unusual";

// Both conventions are on for the side. The auctions below still write the type codes 22 and 75
// themselves, so these tests don't depend on an overcall chart producing them.
const sSides kTwoSuiters{{{UNUSUAL_NT_CONVENTION, IS_ON}, {MICHAELS_CONVENTION, IS_ON}}, {}, 0, 0, true};

TEST(UnusualChart, TheTwoSuitsShown)
{
    // One opening and two-suiter with the suits it must show. Type 22 shows the two lowest suits
    // other than the one opened (1C gives diamonds and hearts), or the minors over 1NT. Type 75
    // shows both majors over a minor, but only the other major over a major.
    struct sCase {
        int opening;
        int type;
        eSuit first;
        eSuit second;
    } const cases[] = {
        {ONE_CLUB, 22, DIAMONDS, HEARTS},   {ONE_DIAMOND, 22, CLUBS, HEARTS}, {ONE_HEART, 22, CLUBS, DIAMONDS},
        {ONE_SPADE, 22, CLUBS, DIAMONDS},   {ONE_NOTRUMP, 22, CLUBS, DIAMONDS}, {ONE_CLUB, 75, HEARTS, SPADES},
        {ONE_DIAMOND, 75, HEARTS, SPADES},  {ONE_HEART, 75, SPADES, NO_SUIT}, {ONE_SPADE, 75, HEARTS, NO_SUIT},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.opening) + " type " + std::to_string(c.type));
        sSituationTable table;
        // A bid is level * 16 + strain, so adding 16 gives the cue bid: 1H is 18 and 2H is 34.
        const int overcall = c.type == 22 ? TWO_NOTRUMPS : c.opening + 16;
        SetUpAuction(table, {c.opening, {overcall, c.type}, PASS}, kTwoSuiters, kNone);
        CBiddingSituation situation = table.mAnalysed("432.432.5432.432");
        // The view inside compute keeps a reference to the situation, which must therefore outlive
        // it.
        CUnusualComputeSituation compute(situation);
        CTestMarks marks;
        std::string path;
        // The shown suits start as NO_SUIT and are filled in during mCompute, so this call must
        // come before the two checks. The call chosen on this hand without honours doesn't matter,
        // only that nothing is thrown.
        EXPECT_NO_THROW(compute.mCompute(marks, false, path));
        EXPECT_EQ(compute.m_view.m_firstShownSuit, c.first);
        EXPECT_EQ(compute.m_view.m_secondShownSuit, c.second);
    }
}

TEST(UnusualChart, Calls)
{
    // With RHO's pass last, partner's overcall stands two calls back, where mPartnersUnusual and
    // mPartnersMichaels look for its type.
    const std::vector<sTypedCall> unusualOver1C = {ONE_CLUB, {TWO_NOTRUMPS, 22}, PASS};
    const std::vector<sTypedCall> unusualOver1S = {ONE_SPADE, {TWO_NOTRUMPS, 22}, PASS};
    const std::vector<sTypedCall> michaelsOver1H = {ONE_HEART, {TWO_HEARTS, 75}, PASS};
    // The last path letter is y where the hand fits a shown suit and n where it does not. In the 4
    // HCP row both red suits have two cards, and diamonds win with the queen's two points against
    // none in hearts.
    ExpectCalls({
        // Answering the unusual notrump: root n, Unusual y, then the response nodes.
        {"15 HCP and three hearts: game in the major", "AK2.Q32.A32.K432", unusualOver1C, kTwoSuiters, kNone,
         FOUR_HEARTS, kUnusual, "nyny"},
        {"15 HCP and four diamonds: five of the minor", "AK2.AQ2.K432.432", unusualOver1S, kTwoSuiters, kNone,
         FIVE_DIAMONDS, kUnusual, "nyny"},
        {"two cards in each, 5 HCP: hearts", "Q5432.K2.32.5432", unusualOver1C, kTwoSuiters, kNone, THREE_HEARTS,
         kUnusual, "nynn"},
        {"two cards in each, 4 HCP: by suit points", "J5432.32.Q2.J432", unusualOver1C, kTwoSuiters, kNone,
         THREE_DIAMONDS, kUnusual, "nynn"},
        // Answering Michaels over a major: root y, Michaels y.
        {"no spade fit, three clubs: 2NT asks", "32.K432.Q432.J32", michaelsOver1H, kTwoSuiters, kNone,
         TWO_NOTRUMPS, kUnusual, "yynn"},
        {"15 HCP and three spades: 4S", "K32.A32.AQ32.K32", michaelsOver1H, kTwoSuiters, kNone, FOUR_SPADES,
         kUnusual, "yyny"},
    });
}

TEST(UnusualChart, MichaelsRebidAfterTheMinorAsk)
{
    // Five calls put the two-suiter back on turn: his own type 75 is four calls back and partner's
    // ask two back. The first two hands hold 10 HCP and answer at three; the last holds 18 and
    // answers at four.
    const std::vector<sTypedCall> ask = {ONE_HEART, {TWO_HEARTS, 75}, PASS, {TWO_NOTRUMPS, TYPE_MICHAELS_MINOR_ASK}, PASS};
    ExpectCalls({
        {"weak: the longer minor at the cheapest level", "AQ432.2.KJ432.32", ask, kTwoSuiters, kNone,
         THREE_DIAMONDS, kUnusual, "ynny"},
        {"weak, equal minors: clubs", "AQ43.2.K432.J432", ask, kTwoSuiters, kNone, THREE_CLUBS, kUnusual, "ynny"},
        {"strong: the minor at the four level", "AKQ32.2.AQ432.K2", ask, kTwoSuiters, kNone, FOUR_DIAMONDS,
         kUnusual, "ynnn"},
    });
}

// After a 1NT opening there is no opened suit: the strong rebid's cue-bid
// test goes on with the major instead of failing on the suit index.
TEST(UnusualChart, StrongRebidAfterOneNotrumpDoesNotFail)
{
    // Over 1NT the two-suiter shows the minors, so 3H is a suit of partner's own. The hand has 20
    // HCP and five hearts, enough to reach the strong rebid and raise.
    ExpectCalls({
        {"strong rebid, hearts supported", "2.AKQ32.AKJ32.K2",
         {ONE_NOTRUMP, {TWO_NOTRUMPS, 22}, PASS, THREE_HEARTS, PASS}, kTwoSuiters, kNone, FOUR_HEARTS, kUnusual,
         "nnnn"},
    });
}

TEST(UnusualChart, EveryTwoSuiterGivesALegalCall)
{
    // The hands run from 27 HCP down to none and include a seven-card suit. They need not match
    // the two-suiter shown, because only the legality of the call is at stake.
    const std::vector<const char*> hands = {"AKQJ2.AKQ2.A2.A2", "2.32.543.AKQJ876", "AQ32.K32.K32.Q32",
                                            "KQ432.QJ432.32.2", "5432.5432.432.32"};
    for (int type : {22, 75}) {
        // The two-suiter over every one-level opening, then each possible
        // answer by partner, RHO passing or bidding.
        auto auctionOf = [type](int opening) {
            // A notrump opening leaves no notrump bid at its own level, so it keeps the bid one
            // level up: 1NT (20) becomes 2NT (36).
            const bool notrump = opening % 16 == NOTRUMP;
            int overcall = opening + 16;
            if (type == 22 && !notrump) overcall = opening - opening % 16 + NOTRUMP;
            // 116 is 7NT, the highest bid (7 * 16 + 4). One level above 7C would be 128, which is
            // no bid, so a pass takes its place.
            return std::vector<sTypedCall>{opening, {overcall > 116 ? PASS : overcall, type}, PASS};
        };
        ExpectLegalCallsAfterEveryOpening(auctionOf, {kTwoSuiters}, hands, kUnusual);
    }
}

TEST(UnusualExplanations, CallsHoldTheHandsThatMakeThem)
{
    const std::vector<sTypedCall> michaelsOver1S = {ONE_SPADE, {TWO_SPADES, 75}, PASS};
    const std::vector<sTypedCall> michaelsOver1H = {ONE_HEART, {TWO_HEARTS, 75}, PASS};
    const std::vector<sTypedCall> ask = {ONE_HEART, {TWO_HEARTS, 75}, PASS, {TWO_NOTRUMPS, TYPE_MICHAELS_MINOR_ASK},
                                         PASS};
    // These rows tie the two halves of the chart together: a limit changed in mCompute needs the
    // same change in mInterpret. With three cards in each major, the ace of spades (4 points)
    // beats queen-jack of hearts (3), though hearts are shown first. Leading passes don't matter,
    // since types are counted back from the player to act.
    ExpectCallsInsideTheirExplanations({
        {"a heart fit and 14 TP: 2NT asks for the minor", "KQ82.AKT53.94.86", michaelsOver1S, kTwoSuiters, kNone,
         TWO_NOTRUMPS, kUnusual, ""},
        {"three of each major: the suit with more points", "A92.QJ7.K63.T854", {ONE_DIAMOND, {TWO_DIAMONDS, 75}, PASS},
         kTwoSuiters, kNone, TWO_SPADES, kUnusual, ""},
        {"15 HCP and three spades: game", "K32.A32.AQ32.K32", michaelsOver1H, kTwoSuiters, kNone, FOUR_SPADES,
         kUnusual, ""},
        {"four hearts over their game, not vulnerable", "T863.KQT7.Q42.T7", {ONE_SPADE, {TWO_SPADES, 75}, FOUR_SPADES},
         kTwoSuiters, kNone, FIVE_HEARTS, kUnusual, ""},
        {"the minor ask answered on eleven HCP", "AQ432.2.AJ432.32", ask, kTwoSuiters, kNone, THREE_DIAMONDS,
         kUnusual, ""},
        {"the minor ask answered at five over their game", "5.QJT854..QJT752",
         {PASS, ONE_SPADE, {TWO_SPADES, 75}, PASS, {TWO_NOTRUMPS, TYPE_MICHAELS_MINOR_ASK}, FOUR_SPADES},
         kTwoSuiters, kNone, FIVE_CLUBS, kUnusual, ""},
        {"the 4NT minor ask answered on nine HCP", "KJT82.6.AJ743.T3",
         {ONE_HEART, {TWO_HEARTS, 75}, FOUR_HEARTS, {FOUR_NOTRUMPS, TYPE_MICHAELS_MINOR_ASK}, PASS}, kTwoSuiters,
         kNone, FIVE_DIAMONDS, kUnusual, ""},
        {"four clubs and 16 HCP over the double: five", "KQ73.63.A62.AQJ6", {ONE_HEART, {TWO_NOTRUMPS, 22}, DBL},
         kTwoSuiters, kNone, FIVE_CLUBS, kUnusual, ""},
        {"the doubled two-suiter runs on 13 TP", ".9.KQT964.KT9754",
         {PASS, PASS, ONE_SPADE, {TWO_NOTRUMPS, 22}, DBL, PASS, PASS}, kTwoSuiters, kNone, THREE_CLUBS, kUnusual, ""},
    });
}

TEST(UnusualExplanations, Calls)
{
    // The checks read only the first alternative, so the list must not be empty, and a meaning
    // inserted ahead of it changes what they test.
    ExpectExplanations({
        {"pass of Michaels after RHO's pass", {ONE_HEART, {TWO_HEARTS, 75}, PASS}, kTwoSuiters, kNone, PASS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 6); }},
        {"2NT asks for the minor", {ONE_HEART, {TWO_HEARTS, 75}, PASS}, kTwoSuiters, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             // The ask auctions above write this type by hand; this check confirms that the chart
             // really gives it to 2NT.
             EXPECT_EQ(info.m_type, TYPE_MICHAELS_MINOR_ASK);
             EXPECT_TRUE(info.m_forcing);
             // A third spade would make an eight-card fit with partner's five. 2NT is also bid on
             // a fit with 14 TP, as a case above shows, so this limit belongs to the first meaning
             // and not to the whole call.
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_max, 2);
         }},
        {"4NT over the unusual notrump", {ONE_SPADE, {TWO_NOTRUMPS, 22}, PASS}, kTwoSuiters, kNone, FOUR_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_ACE_ASK);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 19);
         }},
        {"a suit of their own", {ONE_SPADE, {TWO_NOTRUMPS, 22}, PASS}, kTwoSuiters, kNone, THREE_HEARTS,
         [](CCallInfo const& info) {
             // Over 1S the two-suiter showed the minors, so 3H supports neither: it promises a
             // long suit of the bidder's own and denies three cards in either minor.
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_length[HEARTS].m_min, 7);
             EXPECT_EQ(m.m_length[CLUBS].m_max, 2);
             EXPECT_EQ(m.m_length[DIAMONDS].m_max, 2);
         }},
    });
}

}  // namespace

/*
 * Lays out auctions on an sSituationTable, takes a player's situation from it and checks the facts
 * the analyses leave in its members. The order is fixed: the table is filled, then
 * mGeneralCaseAnalysis and mInterpAnalysis run, and after that the members are read. The situation
 * holds references into the table, so the table must outlive it. One test calls mInterpretCall
 * instead, which runs both analyses itself before looking for a chart.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/bidding/core/situation_test_table.h"

namespace {

// One auction and the facts expected for the player whose turn follows its last call, so weHold
// and the suit arrays are seen from that seat. Arrays run from clubs upwards, cheapest with
// notrump as its fifth entry; {} for a suit array means false throughout.
struct AuctionCase {
    const char* name;
    ePlayer dealer;
    std::vector<int> calls;
    int openingBid;
    ePlayer opener;
    std::array<int, 5> cheapest;
    std::array<int, 4> callBack;  // m_callBack1 .. 4
    bool weHold;
    // The first of the bidding side to name the strain: after 1S by North and 4S by South it is
    // North, not the last bidder.
    ePlayer declarer;
    std::array<bool, 4> unbid, partnerSuits, opponentSuits;
};

constexpr int X = DBL;
constexpr int XX = REDOUBLE;
constexpr int P = PASS;
// Stands for a place before the auction began, distinct from a real pass: after three passes the
// fourth call back is NB.
constexpr int NB = INVALID_BID;

// Each call of these auctions has the type 100 + its number; bids show their strain.
const AuctionCase kAuctions[] = {
    {"nothing yet", NORTH, {}, 0, NO_PLAYER, {16, 17, 18, 19, 20}, {NB, NB, NB, NB}, false, NO_PLAYER,
     {true, true, true, true}, {}, {}},
    {"three passes", SOUTH, {P, P, P}, 0, NO_PLAYER, {16, 17, 18, 19, 20}, {P, P, P, NB}, false, NO_PLAYER,
     {true, true, true, true}, {}, {}},
    {"South over 1H", NORTH, {P, ONE_HEART}, ONE_HEART, EAST, {32, 33, 34, 19, 20}, {ONE_HEART, P, NB, NB}, false,
     EAST, {true, true, false, true}, {}, {false, false, true, false}},
    {"after 7NT", WEST, {SEVEN_NOTRUMPS}, SEVEN_NOTRUMPS, WEST, {0, 0, 0, 0, 0}, {SEVEN_NOTRUMPS, NB, NB, NB}, false,
     WEST, {true, true, true, true}, {}, {}},
    {"partner's 1S raised to 4S", NORTH, {ONE_SPADE, P, FOUR_SPADES, P, P, P}, ONE_SPADE, NORTH,
     {80, 81, 82, 83, 68}, {P, P, P, FOUR_SPADES}, true, NORTH, {true, true, true, false},
     {false, false, false, true}, {}},
    {"doubled and redoubled, competing to 3H", EAST,
     {ONE_HEART, X, XX, ONE_SPADE, P, TWO_SPADES, X, P, THREE_HEARTS, P, P, X}, ONE_HEART, EAST,
     {64, 65, 66, 51, 52}, {X, P, P, THREE_HEARTS}, true, EAST, {true, true, false, false}, {},
     {false, false, false, true}},
    {"2NT over partner's notrump", SOUTH, {ONE_NOTRUMP, P, TWO_NOTRUMPS, P}, ONE_NOTRUMP, SOUTH,
     {48, 49, 50, 51, 52}, {P, TWO_NOTRUMPS, P, ONE_NOTRUMP}, true, SOUTH, {true, true, true, true}, {}, {}},
};

// In the competing auction East bid hearts himself and is again to act, so hearts are no longer
// unbid yet belong to neither partner nor opponents. After his 3H the lowest bid is 3S (51):
// spades and notrump cost level three (51, 52), clubs to hearts level four (64 to 66).
TEST(InterpSituation, AuctionFacts)
{
    for (const AuctionCase& c : kAuctions) {
        sSituationTable table;
        table.m_dealer = c.dealer;
        for (std::size_t i = 0; i < c.calls.size(); ++i) table.mCall(c.calls[i], 100 + static_cast<int>(i));
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);

        SCOPED_TRACE(c.name);
        EXPECT_EQ(situation.m_openingBid, c.openingBid);
        EXPECT_EQ(situation.m_opener, c.opener);
        for (int t = CLUBS; t <= NOTRUMP; ++t) EXPECT_EQ(situation.m_cheapestBid[t], c.cheapest[t]) << "strain " << t;
        const int callBack[] = {situation.m_callBack1, situation.m_callBack2, situation.m_callBack3,
                                situation.m_callBack4};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(callBack[k], c.callBack[k]) << "back " << k + 1;
        const int n = static_cast<int>(c.calls.size());
        const int typeBack[] = {situation.m_typeBack1, situation.m_typeBack2, situation.m_typeBack3,
                                situation.m_typeBack4, situation.m_typeBack5, situation.m_typeBack6};
        // With three calls k = 0 expects 102 and k = 2 expects 100; from k = 3 the index is
        // negative and the value is 0.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(typeBack[k], n - 1 - k >= 0 ? 100 + n - 1 - k : 0) << "back " << k + 1;
        EXPECT_EQ(situation.m_weHoldContract, c.weHold);
        EXPECT_EQ(situation.m_declarer, c.declarer);
        for (int s = CLUBS; s <= SPADES; ++s) {
            EXPECT_EQ(situation.m_unbid[s], c.unbid[s]) << "suit " << s;
            EXPECT_EQ(situation.m_partnerSuits[s], c.partnerSuits[s]) << "suit " << s;
            EXPECT_EQ(situation.m_opponentSuits[s], c.opponentSuits[s]) << "suit " << s;
        }
    }
}

// Twelve calls are two more than the members hold: the tenth back is index 2, partner's 1D, and
// the opening 1C with the pass after it has dropped out.
TEST(InterpSituation, RecentCallsReachTenBackAndOwnSuitsAreOnlyUnbid)
{
    sSituationTable table;
    table.mCalls({ONE_CLUB, P, ONE_DIAMOND, P, ONE_HEART, P, ONE_SPADE, P, ONE_NOTRUMP, P, TWO_DIAMONDS, P});
    CBiddingSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    situation.mInterpAnalysis(marks);
    ASSERT_EQ(situation.m_player, NORTH);
    const int back[] = {situation.m_callBack1, situation.m_callBack2, situation.m_callBack3,
                        situation.m_callBack4, situation.m_callBack5, situation.m_callBack6,
                        situation.m_callBack7, situation.m_callBack8, situation.m_callBack9,
                        situation.m_callBack10};
    const int expected[] = {P, TWO_DIAMONDS, P, ONE_NOTRUMP, P, ONE_SPADE, P, ONE_HEART, P, ONE_DIAMOND};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(back[k], expected[k]) << "back " << k + 1;
    // Hearts only North has bid: no longer unbid, but no side's suit.
    EXPECT_FALSE(situation.m_unbid[HEARTS]);
    EXPECT_FALSE(situation.m_partnerSuits[HEARTS]);
    EXPECT_FALSE(situation.m_opponentSuits[HEARTS]);
    EXPECT_TRUE(situation.m_partnerSuits[DIAMONDS]);
    EXPECT_TRUE(situation.m_partnerSuits[SPADES]);
    EXPECT_FALSE(situation.m_partnerSuits[CLUBS]);
}

// Hearts count as partner's suit through the meaning of his 1H call, while the ranges come from
// the combined meanings filled in by hand here; the two sources are separate.
TEST(InterpSituation, SeatsVulnerabilityAndShownValues)
{
    sSituationTable table;
    table.m_dealer = WEST;
    table.m_vulnerability[EAST_WEST] = true;
    table.mCalls({P, ONE_HEART, P});  // North opened; South to act
    CMeaning& partner = table.m_meanings[NORTH];
    partner.m_TP = {12, 21};
    partner.m_HCP = {11, 21};
    partner.m_length[HEARTS] = {5, 13};
    partner.m_bestFit = HEARTS;
    table.m_meanings[SOUTH].m_length[HEARTS] = {3, 4};
    table.m_meanings[SOUTH].m_TP = {6, 9};

    CBiddingSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    situation.mInterpAnalysis(marks);
    EXPECT_EQ(situation.m_lho, WEST);
    EXPECT_EQ(situation.m_partner, NORTH);
    EXPECT_EQ(situation.m_rho, EAST);
    EXPECT_FALSE(situation.m_weVulnerable);
    EXPECT_TRUE(situation.m_theyVulnerable);
    EXPECT_EQ(situation.m_partnerTP, (sRange{12, 21}));
    EXPECT_EQ(situation.m_partnerHCP, (sRange{11, 21}));
    EXPECT_EQ(situation.m_partnerLength[HEARTS], (sRange{5, 13}));
    EXPECT_EQ(situation.m_ownTP, (sRange{6, 9}));
    // The ends are added without a cap at 13: 5 + 3 = 8 and 13 + 4 = 17. Clubs, open on both
    // sides, give 0 to 26.
    EXPECT_EQ(situation.m_jointLength[HEARTS], (sRange{8, 17}));
    EXPECT_EQ(situation.m_jointLength[CLUBS], (sRange{0, 26}));
    EXPECT_EQ(situation.m_partnerBestFit, HEARTS);
    EXPECT_TRUE(situation.m_partnerSuits[HEARTS]);

    // West's view of the same auction: the other side's profile and card.
    CBiddingSituation west = table.mSituation(WEST);
    // Comparing addresses proves that the situation refers to the table's own profiles. No
    // analysis has run: the constructor binds these references.
    EXPECT_EQ(&west.m_ourProfile, &table.m_profiles[EAST_WEST]);
    EXPECT_EQ(&west.m_theirCard, &table.m_profiles[NORTH_SOUTH].m_conventionCard.mValues());
}

TEST(InterpSituation, ExplainingWithNoSuitableChartFailsAndLeavesTheExplanation)
{
    // The 1NT opener after partner's 2C carrying the code of a Cappelletti answer: no
    // registered chart explains a call there.
    sSituationTable table;
    table.mCall(ONE_NOTRUMP, TYPE_OPENING_BID);
    table.mCall(PASS);
    table.mCall(TWO_CLUBS, TYPE_CAPPELLETTI_ANSWER);
    table.mCall(PASS);
    CInterpSituation situation = table.mSituation();
    CCallInfo info;
    // A marker that must survive the failure, showing that info was not reset on the way.
    info.m_convention = 7;
    CTestMarks marks;
    try {
        situation.mInterpretCall(P, marks, info);
        ADD_FAILURE() << "no failure";
    } catch (const char* text) {
        EXPECT_EQ(std::string(text), "CInterpChart::mChooseAndInterpret()");
    }
    EXPECT_EQ(info.m_convention, 7);
    EXPECT_EQ(situation.m_partner, SOUTH);  // the analyses ran first
    EXPECT_EQ(situation.m_openingBid, ONE_NOTRUMP);
}

// After partner's jump rebid whose alternatives trade length for points, his
// least TP is the least of them with two points for each card beyond the
// fewest shown (six at least); otherwise the least TP his meaning shows.
TEST(InterpSituation, PartnersJumpRebidIsReadWithItsLongerSuitsWorthTheirPoints)
{
    auto spades = [](int length, int tp) {
        CMeaning m;
        m.m_strainShown[SPADES] = true;
        m.m_length[SPADES] = {length, 13};
        m.m_TP = {tp, CMeaning::m_maxPossibleTP};
        return m;
    };
    // In the first case the fewest shown is five, raised to six, so the sums are 12 + 0, 10 + 2, 8
    // + 4 and 14 + 0: the least is 12, though the union starts at 8. In the second 12 + 2 = 14
    // loses to 11. In the third the base is seven, giving 20 and 21 + 2. The last would give 12 as
    // a jump rebid, but its type leaves the union's 10.
    const struct {
        const char* what;
        int type;
        std::vector<CMeaning> alternatives;
        int least;
    } cases[] = {
        {"six from 12, seven from 10, eight from 8, five from 14: 12", TYPE_JUMP_REBID,
         {spades(6, 12), spades(7, 10), spades(8, 8), spades(5, 14)}, 12},
        {"the longer suits from more points than they save: the union's 11", TYPE_JUMP_REBID,
         {spades(6, 11), spades(7, 12)}, 11},
        {"every alternative seven long: nothing traded", TYPE_JUMP_REBID, {spades(7, 20), spades(8, 21)}, 20},
        {"one alternative", TYPE_JUMP_REBID, {spades(7, 10)}, 10},
        {"a plain rebid", TYPE_REBID, {spades(6, 12), spades(7, 10)}, 10},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSituationTable table;
        table.mCalls({ONE_CLUB, P, ONE_SPADE, P, ONE_NOTRUMP, P});
        // The pass that follows puts this bid two calls back from North's turn, the place whose
        // type and suit decide whether the rule applies.
        table.mCall(THREE_SPADES, c.type);
        table.mCall(P);
        table.m_interpretations[SOUTH].m_alternatives = c.alternatives;
        // The rule reads the alternatives from m_interpretations but its fallback and bounds from
        // m_meanings, so both must describe the same hand.
        table.m_meanings[SOUTH] = table.m_interpretations[SOUTH].mCombineMeanings();
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);
        ASSERT_EQ(situation.m_partner, SOUTH);
        EXPECT_EQ(situation.m_partnerTP.m_min, c.least);
        EXPECT_EQ(situation.m_partnerTP.m_max, CMeaning::m_maxPossibleTP);
    }
}

}  // namespace

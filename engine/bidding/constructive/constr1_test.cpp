#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/core/chart_registry.h"
#include "engine/bidding/core/situation_test_table.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;

// One call of a test auction with the type its explanation carried.
struct sTypedCall {
    int call;
    int type = 0;
};

using tCardSetting = std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>;

// The slots the Constr1 explanation reads, all at their plain setting, so
// that each case turns on only what it names.
const std::vector<tCardSetting> kPlainCard = {
    {AFTER_1X_1M_1NT, NO_CONVENTION},   {FOURTH_SUIT_FORCING, NATURAL_MEANING},
    {GSF_CONVENTION, IS_OFF},           {VOLUNTARY_CONVENTION, IS_OFF},
    {CUEBIDS_CONVENTION, IS_OFF},       {MATHE_CONVENTION, IS_OFF},
    {CAB_CONVENTION, IS_OFF},           {WOLFF_RELAY_BIDS, IS_OFF},
    {WALSH, IS_OFF},                    {WEAK_JUMP_OVERCALLS, IS_OFF},
};

// An auction with the earlier calls' types and the players' shown values set
// up by the test, for the player to act.
struct sAuction {
    sSituationTable table;
    std::unique_ptr<CBiddingSituation> situation;

    sAuction(std::vector<sTypedCall> const& calls, std::vector<tCardSetting> const& card = {},
             std::function<void(sSituationTable&, ePlayer player, ePlayer partner)> const& shown = nullptr)
    {
        for (CBiddingConventionCard* c : {&table.m_profiles[0].m_conventionCard, &table.m_profiles[1].m_conventionCard}) {
            if (!card.empty() && card.front().first == BIDDING_SYSTEM) c->mSet(BIDDING_SYSTEM, card.front().second, false);
            for (auto [slot, value] : kPlainCard) {
                // A system may fix some of them; those stay as the system has them.
                try {
                    c->mSet(slot, value, false);
                } catch (const char*) {
                }
            }
            for (auto [slot, value] : card)
                if (slot != BIDDING_SYSTEM) c->mSet(slot, value, false);
        }
        for (sTypedCall const& c : calls) table.mCall(c.call, c.type);
        const ePlayer player = table.mToAct();
        if (shown) shown(table, player, static_cast<ePlayer>((player + 2) % 4));
        situation = std::make_unique<CBiddingSituation>(table.mSituation());
        CTestMarks marks;
        situation->mGeneralCaseAnalysis(marks);
        situation->mInterpAnalysis(marks);
    }

    CConstr1InterpSituation mView() const
    {
        CConstr1InterpSituation view(*situation);
        CTestMarks marks;
        view.mInterpIntro(marks);
        return view;
    }
};

std::vector<int> AllCalls()
{
    std::vector<int> calls = {PASS, DBL, REDOUBLE};
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) calls.push_back(level * 16 + strain);
    return calls;
}

// Checks the listed entries of the type table.
void ExpectTypes(CConstr1InterpSituation const& view, std::vector<std::pair<int, int>> const& expected)
{
    for (auto [call, type] : expected) EXPECT_EQ(view.m_callTypes[call], type) << "call " << call;
}

TEST(Constr1Types, PreferenceRaisesAndRebidsAfterPartnersSecondSuit)
{
    // 1D - P - 1H - P - 1S - P: partner has shown no hearts.
    sAuction a({{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}});
    CConstr1InterpSituation view = a.mView();
    std::vector<std::pair<int, int>> expected = {{TWO_DIAMONDS, 4}, {TWO_HEARTS, 5}};
    for (int level = 3; level <= 7; ++level) {
        expected.push_back({level * 16 + DIAMONDS, 3});
        expected.push_back({level * 16 + HEARTS, 6});
    }
    for (int level = 2; level <= 7; ++level) expected.push_back({level * 16 + SPADES, 3});
    ExpectTypes(view, expected);
    EXPECT_EQ(view.m_partnerFirstSuit, DIAMONDS);
    EXPECT_EQ(view.m_partnerSecondSuit, SPADES);
    EXPECT_TRUE(view.m_opponentsSilent);
    // Notrump from the lowest bid up, 4NT asks for aces; an unmarked double keeps 31.
    ExpectTypes(view, {{ONE_NOTRUMP, 8}, {THREE_NOTRUMPS, 8}, {FOUR_NOTRUMPS, 14}, {SEVEN_NOTRUMPS, 8}, {DBL, 31},
                       {REDOUBLE, 31}});
    // Clubs, the one suit nobody has shown, is the fourth suit, with its jump.
    ExpectTypes(view, {{TWO_CLUBS, 11}, {THREE_CLUBS, 11}, {FOUR_CLUBS, 31}});
}

TEST(Constr1Types, CheckbackConventionsAfterOneMajorOneNotrump)
{
    struct {
        eBiddingConventionCardValue setting;
        bool doubled;  // the right-hand opponent doubled the opening
        int twoClubs, twoDiamonds;
    } const cases[] = {
        {CHECKBACK_STAYMAN, false, 73, 2},
        {CHECKBACK_STAYMAN, true, 3, 2},
        {NEW_MINOR_FORCING_CONVENTION, false, 3, 89},
        {GERMAN_2C_RELAYS, false, 143, 2},
        {GERMAN_2C_RELAYS, true, 143, 2},
        {CROWHURST, false, 167, 2},  // an Acol card
        {NO_CONVENTION, false, 3, 2},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string("setting ") + std::to_string(c.setting) + (c.doubled ? " doubled" : ""));
        std::vector<tCardSetting> card = {{AFTER_1X_1M_1NT, c.setting}};
        if (c.setting == CROWHURST) card.insert(card.begin(), {BIDDING_SYSTEM, ACOL});
        sAuction a({{ONE_CLUB, 1}, {c.doubled ? X : P}, {ONE_HEART, 2}, {P}, {ONE_NOTRUMP, 8}, {P}}, card);
        ExpectTypes(a.mView(), {{TWO_CLUBS, c.twoClubs}, {TWO_DIAMONDS, c.twoDiamonds}});
    }
    // New minor forcing after 1D and after 1H.
    sAuction afterDiamond({{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
                          {{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION}});
    ExpectTypes(afterDiamond.mView(), {{TWO_CLUBS, 89}, {TWO_DIAMONDS, 3}});
    sAuction afterHeart({{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
                        {{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION}});
    ExpectTypes(afterHeart.mView(), {{TWO_CLUBS, 89}, {TWO_DIAMONDS, 89}});
}

TEST(Constr1Types, FourthSuit)
{
    const std::vector<sTypedCall> auction = {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}};
    sAuction forcing(auction, {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}});
    ExpectTypes(forcing.mView(), {{ONE_SPADE, 11}, {TWO_SPADES, 168}, {THREE_SPADES, 31}});
    // Natural: both the fourth suit and its jump; no new suit anywhere.
    sAuction natural(auction);
    CConstr1InterpSituation view = natural.mView();
    ExpectTypes(view, {{ONE_SPADE, 11}, {TWO_SPADES, 11}, {THREE_SPADES, 31}});
    for (int call : AllCalls()) {
        EXPECT_NE(view.m_callTypes[call], 2) << call;
        EXPECT_NE(view.m_callTypes[call], 7) << call;
    }
    // An opponent's bid stops the fourth suit: spades are then a new suit.
    sAuction contested({{ONE_CLUB, 1}, {ONE_HEART}, {ONE_DIAMOND, 2}, {P}, {TWO_CLUBS, 5}, {P}},
                       {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}});
    ExpectTypes(contested.mView(), {{TWO_SPADES, 2}, {THREE_SPADES, 7}, {TWO_HEARTS, 9}, {DBL, 31}});
}

TEST(Constr1Types, SlamConventions)
{
    // Above 4NT there is no ace ask; 5NT asks only after the player's own 4NT,
    // and then the grand slam force gives way.
    sAuction high({{ONE_SPADE, 1}, {P}, {FOUR_NOTRUMPS, 0}, {P}, {FIVE_HEARTS, 0}, {P}},
                  {{GSF_CONVENTION, IS_ON}});
    ExpectTypes(high.mView(), {{FOUR_NOTRUMPS, 31}, {FIVE_NOTRUMPS, 18}});
    sAuction ownAsk({{ONE_SPADE, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_HEARTS, 0}, {P}},
                    {{GSF_CONVENTION, IS_ON}});
    ExpectTypes(ownAsk.mView(), {{FOUR_NOTRUMPS, 31}, {FIVE_NOTRUMPS, 14}});

    // Control cue bids below game once a major fit is known, and the
    // voluntary five of the agreed major.
    sAuction cue({{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}},
                 {{CUEBIDS_CONVENTION, IS_ON}, {VOLUNTARY_CONVENTION, IS_ON}},
                 [](sSituationTable& t, ePlayer player, ePlayer partner) {
                     t.m_meanings[partner].m_length[HEARTS] = {4, 13};
                     t.m_meanings[partner].m_bestFit = HEARTS;
                     t.m_meanings[player].m_length[HEARTS] = {5, 13};
                 });
    ExpectTypes(cue.mView(), {{THREE_SPADES, 52}, {FOUR_CLUBS, 52}, {FOUR_DIAMONDS, 52}, {FIVE_HEARTS, 65},
                              {FOUR_HEARTS, 3}});

    // After 7NT nothing is left to bid: no bid is marked, the double is.
    sAuction top({{ONE_SPADE, 1}, {P}, {SEVEN_NOTRUMPS, 0}});
    CConstr1InterpSituation view = top.mView();
    for (int call : AllCalls()) EXPECT_EQ(view.m_callTypes[call], call == DBL ? 25 : 31) << call;
}

TEST(Constr1Suitability, PartnerHasCalledAndLeftNoConvention)
{
    struct {
        const char* name;
        std::vector<sTypedCall> calls;
        bool suitable;
    } const cases[] = {
        {"partner opened", {{ONE_HEART, 1}, {P}}, true},
        {"first call", {{P}}, false},
        {"partner only passed", {{P}, {ONE_HEART}, {P}, {ONE_SPADE}}, false},
        {"partner doubled", {{ONE_HEART}, {X}, {P}}, true},
        {"partner asked with Stayman", {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}}, false},
        {"partner's checkback, silent opponent", {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 73}, {P}}, false},
        {"partner's checkback, opponent bid", {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 73}, {TWO_DIAMONDS}}, true},
        {"own limited call", {{ONE_CLUB, 1}, {P}, {ONE_HEART, 24}, {P}, {TWO_CLUBS}, {P}}, false},
        {"answer to Stayman by own 2C", {{ONE_CLUB, 1}, {P}, {TWO_CLUBS}, {P}, {TWO_DIAMONDS, 13}, {P}}, false},
    };
    for (auto const& c : cases) {
        sAuction a(c.calls);
        CTestMarks marks;
        EXPECT_EQ(CConstr1InterpSituation(*a.situation).mSuitable(marks), c.suitable) << c.name;
        EXPECT_EQ(CChartRegistry::mInstance().m_constr1.m_interp.mSuitable(*a.situation, marks), c.suitable) << c.name;
    }
}

}  // namespace

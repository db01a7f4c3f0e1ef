#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/constructive/chart_test_table.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/constr2.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/play_out.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/registry/chart_registry.h"
#include "engine/model/clock.h"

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

using tShown = std::function<void(sSituationTable&, ePlayer player, ePlayer partner)>;

// An auction with the earlier calls' types and the players' shown values set
// up by the test, for the player to act.
struct sAuction {
    sSituationTable table;
    std::unique_ptr<CBiddingSituation> situation;

    sAuction(std::vector<sTypedCall> const& calls, std::vector<tCardSetting> const& card = {},
             tShown const& shown = nullptr)
    {
        for (sPairProfile& profile : table.m_profiles) {
            CBiddingConventionCard* c = &profile.m_conventionCard;
            if (!card.empty() && card.front().first == BIDDING_SYSTEM)
                c->mSet(BIDDING_SYSTEM, card.front().second, false);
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

TEST(Constr1Types, ControlAsksTwoSuitersAndTheOtherMajorAfterStayman)
{
    struct {
        const char* name;
        std::vector<sTypedCall> calls;
        std::vector<tCardSetting> card;
        tShown shown;
        std::vector<std::pair<int, int>> expected;
    } const cases[] = {
        {"control asks in the unbid suits", {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}}, {{CAB_CONVENTION, IS_ON}},
         nullptr, {{FIVE_CLUBS, 97}, {FIVE_DIAMONDS, 97}, {FIVE_SPADES, 97}, {FOUR_CLUBS, 2}}},
        {"control asks over a 4S opening", {{FOUR_SPADES, 1}, {P}}, {{CAB_CONVENTION, IS_ON}}, nullptr,
         {{FIVE_CLUBS, 97}, {FIVE_DIAMONDS, 97}, {FIVE_HEARTS, 97}}},
        {"no control ask once an opponent has bid: jumps in new suits",
         {{ONE_HEART, 1}, {ONE_SPADE}, {THREE_HEARTS, 3}, {P}},
         {{CAB_CONVENTION, IS_ON}}, nullptr, {{FIVE_CLUBS, 7}, {FIVE_DIAMONDS, 7}}},
        {"preference for partner's two-suiter", {{P}, {ONE_SPADE, 1}, {TWO_NOTRUMPS, 22}, {P}}, {},
         [](sSituationTable& t, ePlayer, ePlayer partner) {
             t.m_meanings[partner].m_length[CLUBS] = {5, 13};
             t.m_meanings[partner].m_length[DIAMONDS] = {5, 13};
         },
         {{THREE_CLUBS, 4}, {THREE_DIAMONDS, 4}, {THREE_HEARTS, 2}}},
        {"the other major after the answer to Stayman",
         {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_HEARTS, 13}, {P}, {THREE_NOTRUMPS, 8}, {P}}, {}, nullptr,
         {{FOUR_SPADES, 3}}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        sAuction a(c.calls, c.card, c.shown);
        ExpectTypes(a.mView(), c.expected);
    }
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
        {"partner's checkback, silent opponent",
         {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 73}, {P}},
         false},
        {"partner's checkback, opponent bid",
         {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 73}, {TWO_DIAMONDS}},
         true},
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

// --- Explanations -----------------------------------------------------------

// One range as a short text; empty when it is the range that knows nothing.
std::string RangeText(std::string const& name, sRange const& r, sRange const& open)
{
    if (r == open) return "";
    if (r.m_min == r.m_max) return " " + name + "=" + std::to_string(r.m_min);
    if (r.m_max == open.m_max) return " " + name + ">=" + std::to_string(r.m_min);
    if (r.m_min == open.m_min) return " " + name + "<=" + std::to_string(r.m_max);
    return " " + name + " " + std::to_string(r.m_min) + "-" + std::to_string(r.m_max);
}

std::string MeaningText(CMeaning const& m)
{
    static const char* const kSuits[] = {"C", "D", "H", "S", "NT"};
    const CMeaning open;
    std::string text = RangeText("TP", m.m_TP, open.m_TP) + RangeText("HCP", m.m_HCP, open.m_HCP);
    for (int s = CLUBS; s <= SPADES; ++s) text += RangeText(kSuits[s], m.m_length[s], open.m_length[s]);
    for (int s = CLUBS; s <= SPADES; ++s)
        text += RangeText(std::string("sHCP(") + kSuits[s] + ")", m.m_suitHCP[s], open.m_suitHCP[s]);
    for (int s = CLUBS; s <= SPADES; ++s)
        text += RangeText(std::string("hon(") + kSuits[s] + ")", m.m_suitHonors[s], open.m_suitHonors[s]);
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m.m_stoppers[s].m_min != STOPPER_NONE)
            text += std::string(" stop(") + kSuits[s] + ")>=" + std::to_string(m.m_stoppers[s].m_min);
    for (int s = CLUBS; s <= NOTRUMP; ++s)
        if (m.m_strainShown[s]) text += std::string(" shown ") + kSuits[s];
    return "{" + (text.empty() ? text : text.substr(1)) + "}";
}

// "type t[ conv c][ forcing][ GF][ alert]: {alternative} | {alternative}", "-" for none.
std::string ExplanationText(CCallInfo const& info)
{
    std::string text = "type " + std::to_string(info.m_type);
    if (info.m_convention != 0) text += " conv " + std::to_string(info.m_convention);
    if (info.m_forcing) text += " forcing";
    if (info.m_gameForcing) text += " GF";
    if (info.m_alert) text += " alert";
    text += ":";
    if (info.m_alternatives.empty()) text += " -";
    for (std::size_t i = 0; i < info.m_alternatives.size(); ++i)
        text += (i ? " | " : " ") + MeaningText(info.m_alternatives[i]);
    return text;
}

// Partner has opened: 12-21 total points, 11-21 high-card points, plus
// whatever the case adds.
tShown Opener(std::function<void(CMeaning& partner, CMeaning& own)> const& more = nullptr)
{
    return [more](sSituationTable& t, ePlayer player, ePlayer partner) {
        t.m_meanings[partner].m_TP = {12, 21};
        t.m_meanings[partner].m_HCP = {11, 21};
        if (more) more(t.m_meanings[partner], t.m_meanings[player]);
    };
}

struct sExplanationCase {
    const char* family;
    std::vector<sTypedCall> auction;
    std::vector<tCardSetting> card;
    tShown shown;
    int call;
    const char* expected;
};

// North deals; the player to act after the auction explains the call.
const std::vector<sExplanationCase>& ExplanationCases()
{
    static const std::vector<sExplanationCase> cases = {
        {"Snapdragon: pass", {{P}, {ONE_CLUB, 1}, {ONE_HEART}, {ONE_SPADE}, {X, 205}, {P}}, {}, nullptr, PASS,
         "type 0: {TP>=14 D<=1 S>=4 sHCP(H)>=5} | {TP>=14 S>=5 sHCP(S)>=5} | {TP>=14 S>=5 hon(S)>=3}"},
        {"Snapdragon: own suit", {{P}, {ONE_CLUB, 1}, {ONE_HEART}, {ONE_SPADE}, {X, 205}, {P}}, {}, nullptr,
         TWO_HEARTS, "type 0: {H>=2}"},
        {"pass", {{ONE_CLUB, 1}, {P}}, {}, Opener(), PASS, "type 0: {}"},
        {"Wolff: relay", {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {TWO_NOTRUMPS}, {P}}, {{WOLFF_RELAY_BIDS, IS_ON}},
         Opener(), THREE_CLUBS, "type 182 conv 226 alert: {TP<=7 HCP<=5 S>=5} | {TP<=7 HCP<=5 D>=6 shown D}"},
        {"Wolff: 3D", {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {TWO_NOTRUMPS}, {P}}, {{WOLFF_RELAY_BIDS, IS_ON}},
         Opener(), THREE_DIAMONDS, "type 182 conv 226 GF alert: {TP>=8 S=5} | {TP>=8 H=4 S=5 shown H}"},
        {"Wolff: game in the major", {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {TWO_NOTRUMPS}, {P}},
         {{WOLFF_RELAY_BIDS, IS_ON}}, Opener(), FOUR_SPADES, "type 6: {TP 6-10 H<=3 S>=6 shown S}"},
        {"Wolff: 4H after 1S is a jump shift", {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {TWO_NOTRUMPS}, {P}},
         {{WOLFF_RELAY_BIDS, IS_ON}}, Opener([](CMeaning& p, CMeaning&) { p.m_TP = {18, 19}; }), FOUR_HEARTS,
         "type 7: {TP>=7 H>=4 shown H} | {H>=7 shown H}"},
        {"Mathe", {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {THREE_HEARTS}, {P}}, {{MATHE_CONVENTION, IS_ON}},
         Opener(), THREE_SPADES, "type 95 conv 122 alert: {TP>=12}"},
        {"competing: double in the fit", {{ONE_HEART, 1}, {TWO_CLUBS}, {TWO_HEARTS}, {THREE_CLUBS}, {P}, {P}}, {},
         Opener([](CMeaning& p, CMeaning& o) {
             p.m_length[HEARTS] = {5, 13};
             p.m_bestFit = HEARTS;
             o.m_length[HEARTS] = {3, 4};
         }),
         DBL, "type 69 conv 8: {}"},
        {"competing: five over their four", {{ONE_HEART, 1}, {ONE_SPADE}, {TWO_HEARTS}, {FOUR_SPADES}, {P}, {P}}, {},
         Opener([](CMeaning& p, CMeaning& o) {
             p.m_length[HEARTS] = {5, 13};
             p.m_bestFit = HEARTS;
             o.m_length[HEARTS] = {3, 4};
             o.m_HCP = {0, 5};
         }),
         FIVE_HEARTS, "type 69: {HCP>=3 H>=4 shown H} | {TP>=13 H>=3 shown H} | {TP>=4 H>=6 shown H} | {H>=4 S<=1 shown H} | "
         "{H>=5 shown H}"},
        {"competing: raise at the four level", {{ONE_SPADE, 1}, {TWO_HEARTS}, {P}, {FOUR_HEARTS}, {P}, {P}}, {},
         Opener([](CMeaning& p, CMeaning&) { p.m_length[SPADES] = {5, 13}; }), FOUR_SPADES,
         "type 69: {TP>=6 S>=4 shown S} | {TP>=12 S>=3 shown S} | {TP>=4 S>=5 shown S} | {H<=1 S>=3 shown S} | "
         "{S>=5 shown S}"},
        {"after partner competed: 4NT", {{ONE_HEART, 1}, {TWO_CLUBS}, {TWO_HEARTS}, {THREE_CLUBS}, {THREE_HEARTS, 69},
                                         {FOUR_CLUBS}},
         {}, Opener(), FOUR_NOTRUMPS, "type 14 conv 27: {}"},
        {"fourth suit forcing to game", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}},
         {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME}}, Opener(), TWO_SPADES,
         "type 168 conv 210 GF alert: {TP>=13}"},
        {"fourth suit forcing for one round", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}},
         {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}}, Opener(), TWO_SPADES,
         "type 168 conv 209 forcing alert: {TP>=10}"},
        // The Slam explanation: Blackwood, 32 points less partner's minimum of 12.
        {"slam: ace asking", {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}}, {}, Opener(), FOUR_NOTRUMPS,
         "type 14 conv 27 alert: {TP>=20}"},
        {"Checkback Stayman", {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         {{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN}}, Opener(), TWO_CLUBS, "type 73 conv 97 alert: {HCP>=10}"},
        {"Crowhurst", {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         {{BIDDING_SYSTEM, ACOL}, {AFTER_1X_1M_1NT, CROWHURST}}, Opener(), TWO_CLUBS,
         "type 167 conv 211 alert: {TP>=11 HCP>=10}"},
        {"La Majeure: negative double", {{P}, {P}, {P}, {ONE_CLUB, 1}, {ONE_HEART}, {ONE_SPADE}},
         {{BIDDING_SYSTEM, LA_MAJEURE}}, nullptr, DBL, "type 26 conv 54 forcing: {HCP>=9 D>=5 shown D}"},
        {"La Majeure: stopper bid", {{ONE_CLUB, 1}, {P}, {THREE_CLUBS}, {P}}, {{BIDDING_SYSTEM, LA_MAJEURE}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             t.m_meanings[partner].m_length[CLUBS] = {5, 13};
             t.m_meanings[partner].m_bestFit = CLUBS;
             t.m_meanings[player].m_length[CLUBS] = {3, 13};
         },
         THREE_DIAMONDS, "type 81 conv 81 alert: {D>=1 stop(D)>=2 shown D}"},
        {"La Majeure: splinter", {{ONE_HEART, 1}, {P}}, {{BIDDING_SYSTEM, LA_MAJEURE}},
         Opener([](CMeaning& p, CMeaning&) { p.m_length[HEARTS] = {5, 13}; }), THREE_SPADES,
         "type 50 conv 52 alert: {TP>=18 H>=3 S<=1}"},
        {"La Majeure: 2NT after partner's reverse", {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {TWO_DIAMONDS}, {P}},
         {{BIDDING_SYSTEM, LA_MAJEURE}}, Opener(), TWO_NOTRUMPS, "type 8 forcing: {HCP 5-8}"},
        {"notrump: 1NT", {{ONE_CLUB, 1}, {P}}, {},
         Opener([](CMeaning& p, CMeaning&) { p.m_length[CLUBS] = {4, 13}; }), ONE_NOTRUMP,
         "type 8: {HCP 6-10 C>=1 shown NT}"},
        {"notrump: 3NT after Stayman", {{TWO_NOTRUMPS, 1}, {P}, {THREE_CLUBS, 12}, {P}, {THREE_HEARTS}, {P}}, {},
         Opener([](CMeaning& p, CMeaning&) { p.m_length[HEARTS] = {4, 13}; }), THREE_NOTRUMPS,
         "type 8: {H<=3 S>=4}"},
        {"known fit at the three level", {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}}, {},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             t.m_meanings[partner].m_length[HEARTS] = {3, 13};
             t.m_meanings[partner].m_TP = {6, 10};
             t.m_meanings[player].m_length[HEARTS] = {5, 13};
         },
         THREE_HEARTS, "type 3: {TP 16-19 shown H}"},
        {"raise: weak jump overcall", {{P}, {P}, {P}, {ONE_CLUB, 1}, {TWO_SPADES, 21}, {P}},
         {{WEAK_JUMP_OVERCALLS, IS_ON}},
         [](sSituationTable& t, ePlayer, ePlayer partner) { t.m_meanings[partner].m_length[SPADES] = {6, 13}; },
         FOUR_SPADES, "type 3: {TP>=16 S>=3 shown S} | {TP<=10 S>=4 shown S} | {TP>=26 S>=2 shown S}"},
        {"raise: single raise", {{ONE_HEART, 1}, {P}}, {},
         Opener([](CMeaning& p, CMeaning&) { p.m_length[HEARTS] = {5, 13}; }), TWO_HEARTS,
         "type 3: {TP 4-9 H>=3 shown H} | {TP<=9 H>=4 shown H}"},
        {"rebid of the own suit", {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}}, {},
         Opener([](CMeaning&, CMeaning& o) { o.m_length[HEARTS] = {4, 13}; }), TWO_HEARTS,
         "type 5: {TP<=12 H>=5 shown H}"},
        {"new suit", {{ONE_CLUB, 1}, {P}}, {}, Opener([](CMeaning&, CMeaning& o) { o.m_TP = {0, 20}; }), ONE_HEART,
         "type 2 forcing: {TP>=6 H>=4 shown H}"},
        {"preference", {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}}, {},
         Opener([](CMeaning& p, CMeaning&) { p.m_length[DIAMONDS] = {4, 13}; }), TWO_DIAMONDS,
         "type 4 conv 17: {S<=1} | {D>=1 S<=2} | {D>=2 S<=3} | {D>=3 S<=4} | {D>=4 S<=5}"},
        {"jump in a new suit", {{ONE_CLUB, 1}, {P}}, {}, Opener(), TWO_HEARTS, "type 7 forcing: {TP>=13 H>=4 shown H}"},
        // A passed hand's first bid is not forcing, though a new suit at the three
        // level is forcing otherwise (a pass over the opening leaves it forcing).
        {"new suit of a passed hand", {{P}, {P}, {ONE_DIAMOND}, {THREE_CLUBS, 21}, {X}}, {},
         [](sSituationTable& t, ePlayer, ePlayer partner) { t.m_meanings[partner].m_TP = {18, 37}; }, THREE_HEARTS,
         "type 2: {TP>=5 H>=5 shown H}"},
        {"new suit at the three level", {{ONE_DIAMOND}, {THREE_CLUBS, 21}, {X}}, {},
         [](sSituationTable& t, ePlayer, ePlayer partner) { t.m_meanings[partner].m_TP = {18, 37}; }, THREE_HEARTS,
         "type 2 forcing: {TP>=5 H>=5 shown H}"},
        {"new suit after a pass over the opening", {{ONE_DIAMOND}, {P}, {P}, {THREE_CLUBS, 21}, {X}}, {},
         [](sSituationTable& t, ePlayer, ePlayer partner) { t.m_meanings[partner].m_TP = {18, 37}; }, THREE_HEARTS,
         "type 2 forcing: {TP>=5 H>=5 shown H}"},
        // Nor after the passed hand's redouble of partner's doubled notrump.
        {"new suit of a passed hand after its redouble",
         {{P}, {ONE_SPADE, 1}, {ONE_NOTRUMP, 8}, {X, 25}, {REDOUBLE, 27}, {TWO_DIAMONDS}, {P}, {TWO_SPADES}}, {},
         [](sSituationTable& t, ePlayer, ePlayer partner) { t.m_meanings[partner].m_TP = {16, 18}; }, THREE_CLUBS,
         "type 2: {TP>=7 C>=5 shown C} | {TP>=4 C>=7 shown C}"},
        {"bid in their suit", {{ONE_HEART, 1}, {TWO_CLUBS}}, {},
         Opener([](CMeaning&, CMeaning& o) { o.m_TP = {10, 37}; }), THREE_CLUBS,
         "type 9 conv 18 forcing: {TP>=13}"},
        {"La Majeure: asking for a stopper", {{ONE_HEART, 1}, {TWO_CLUBS}}, {{BIDDING_SYSTEM, LA_MAJEURE}}, Opener(),
         THREE_CLUBS, "type 82 conv 107 forcing: {HCP>=13 D 2-6 H 2-6 S 2-6}"},
        {"fourth suit: 1S", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}}, {}, Opener(), ONE_SPADE,
         "type 11: {S>=4 shown S}"},
        {"fourth suit: 1S with Walsh", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}},
         {{WALSH, IS_ON}}, Opener(), ONE_SPADE, "type 11 GF: {TP>=13 D>=5 S>=4 shown S}"},
        {"fourth suit: 2S", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}}, {}, Opener(), TWO_SPADES,
         "type 11 conv 14 forcing alert: {TP>=13}"},
        {"other: double of their bid", {{ONE_HEART, 1}, {TWO_CLUBS}}, {}, Opener(), DBL, "type 25 conv 8: -"},
        {"other: long unbid suit at game", {{ONE_SPADE, 1}, {P}}, {}, Opener(), FOUR_HEARTS,
         "type 31: {TP>=12 H>=7 sHCP(H)>=5 shown H}"},
    };
    return cases;
}

TEST(Constr1Explanations, EachRuleFamilyOnSampleAuctions)
{
    CConstr1InterpChart const& chart = CChartRegistry::mInstance().m_constr1.m_interp;
    for (sExplanationCase const& c : ExplanationCases()) {
        sAuction a(c.auction, c.card, c.shown);
        CTestMarks marks;
        CCallInfo info;
        try {
            info = chart.mInterpret(*a.situation, c.call, marks);
        } catch (const char* e) {
            ADD_FAILURE() << c.family << " threw " << e;
            continue;
        }
        EXPECT_EQ(ExplanationText(info), c.expected) << c.family;
        EXPECT_EQ(info.m_call, c.call) << c.family;
    }
}

// The explanation as the table supervisor asks for it: the analyses, the
// first suitable chart, then the interpretation critic.
CCallInfo ExplainThroughCharts(sAuction& a, int call)
{
    CBiddingSituation situation = a.table.mSituation();
    CTestMarks marks;
    CCallInfo info;
    situation.mInterpretCall(call, marks, info);
    return info;
}

TEST(Constr1Explanations, ChosenByTheChartsAndCompletedByTheCritic)
{
    sAuction a({{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}},
               {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME}}, Opener());
    const CCallInfo info = ExplainThroughCharts(a, TWO_SPADES);
    EXPECT_EQ(info.m_type, 168);
    EXPECT_EQ(info.m_convention, 210);
    EXPECT_TRUE(info.m_gameForcing);
    EXPECT_TRUE(info.m_forcing);  // the critic's: game forcing is forcing
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    EXPECT_EQ(info.m_alternatives.front().m_TP.m_min, 13);
}

// Partner's Snapdragon double (here a redouble given that type) over a double
// by the left-hand opponent: the pass cannot name the opponent's suit. It is
// explained as showing nothing, and the other calls go on to the later rules,
// where reading the missing strain used to throw and leave every call of the
// auction unexplained.
TEST(Constr1Explanations, SnapdragonWithoutTheOpponentsSuitExplainsThePassAsNothing)
{
    sAuction a({{P}, {ONE_CLUB, 1}, {ONE_HEART}, {X}, {REDOUBLE, 205}, {P}}, {},
               Opener([](CMeaning& p, CMeaning&) { p.m_TP = {10, 37}; }));
    CCallInfo pass;
    ASSERT_NO_THROW(pass = ExplainThroughCharts(a, PASS));
    EXPECT_EQ(pass.m_type, 0);
    ASSERT_EQ(pass.m_alternatives.size(), 1u);
    EXPECT_EQ(MeaningText(pass.m_alternatives.front()), "{}");

    CCallInfo ownSuit;
    ASSERT_NO_THROW(ownSuit = ExplainThroughCharts(a, TWO_HEARTS));
    EXPECT_EQ(ownSuit.m_type, 0);
    EXPECT_EQ(ExplanationText(ownSuit), "type 0: {H>=2}");

    CCallInfo other;
    ASSERT_NO_THROW(other = ExplainThroughCharts(a, ONE_SPADE));
    EXPECT_EQ(other.m_type, 2);
}

// ---- The compute chart ---------------------------------------------------------------------

// What the charts choose for a hand in an auction, through the chart choice
// and the compute critic.
struct sChoice {
    int call;
    std::string chart;
    std::string path;
};

struct sBidder : sAuction {
    sBidder(const char* hand, std::vector<sTypedCall> const& calls, std::vector<tCardSetting> const& card = {},
            tShown const& shown = nullptr)
        : sAuction(calls, card, shown)
    {
        if (!ParsePbnHand(hand, table.m_hand) || table.m_hand.mCountTotalLength() != 13) throw "sBidder: bad hand";
        CTestMarks marks;
        situation->mBiddingSpecificAnalysis(marks);
    }

    sChoice mChoose()
    {
        CTestMarks marks;
        sChoice choice;
        choice.call = CComputeChart::mChooseAndCompute(*situation, marks, true, choice.chart, choice.path);
        return choice;
    }

    // The compute situation after both intros, for the facts they find.
    std::unique_ptr<CConstr1ComputeSituation> mIntro()
    {
        auto walk = std::make_unique<CConstr1ComputeSituation>(*situation);
        CTestMarks marks;
        walk->m_view.mInterpIntro(marks);
        walk->mComputeIntro(marks);
        return walk;
    }
};

// The chart's call for the hand after the calls, partner's holding as shown.
void ExpectCall(const char* what, const char* hand, std::vector<sTypedCall> const& calls, tShown const& shown,
                int expected)
{
    sBidder b(hand, calls, {}, shown);
    const sChoice choice = b.mChoose();
    EXPECT_EQ(choice.call, expected) << what << ": TP " << b.situation->m_TP << " (" << choice.chart << " "
                                     << choice.path << ")";
}

// Sets partner's and the player's shown lengths, clubs to spades ({min, max}; max 13 when left 0).
tShown Lengths(std::vector<sRange> partner, std::vector<sRange> own = {}, sRange partnerTP = {12, 21})
{
    return [=](sSituationTable& t, ePlayer player, ePlayer p) {
        t.m_meanings[p].m_TP = partnerTP;
        t.m_meanings[p].m_HCP = {std::max(0, partnerTP.m_min - 1), partnerTP.m_max};
        for (std::size_t s = 0; s < partner.size(); ++s)
            t.m_meanings[p].m_length[s] = {partner[s].m_min, partner[s].m_max ? partner[s].m_max : 13};
        for (std::size_t s = 0; s < own.size(); ++s)
            t.m_meanings[player].m_length[s] = {own[s].m_min, own[s].m_max ? own[s].m_max : 13};
    };
}

// 1NT 2C 2S 2NT: after Stayman's 2S partner's natural 2NT invites on 7-8
// HCP with four hearts.
const std::vector<sTypedCall> kStaymanTwoNotrump = {
    {ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, TYPE_STAYMAN}, {P}, {TWO_SPADES, TYPE_STAYMAN_RESPONSE}, {P},
    {TWO_NOTRUMPS, TYPE_NOTRUMP}, {P}};
const tShown kStaymanInvitation = [](sSituationTable& t, ePlayer, ePlayer partner) {
    t.m_meanings[partner].m_HCP = {7, 8};
    t.m_meanings[partner].m_TP = {7, 10};
    t.m_meanings[partner].m_length[HEARTS] = {4, 13};
    t.m_meanings[partner].m_length[SPADES] = {0, 3};
};

// A hand in an auction and what the case expects of it (a suit, a call).
struct sHandCase {
    const char* what;
    const char* hand;
    std::vector<sTypedCall> calls;
    tShown shown;
    int expected;
};

TEST(Constr1Compute, FitSuitOfTheIntro)
{
    const sHandCase cases[] = {
        {"both majors shown eight and eight: spades", "AK32.Q432.32.432", {{ONE_CLUB, 1}, {P}},
         Lengths({{}, {}, {4}, {4}}, {{}, {}, {4}, {4}}), SPADES},
        {"both majors eight with the own cards: hearts", "AK32.Q432.32.432", {{ONE_CLUB, 1}, {P}},
         Lengths({{}, {}, {4}, {4}}), HEARTS},
        {"the same after the opponents bid hearts: spades", "AK32.Q432.32.432",
         {{ONE_CLUB, 1}, {ONE_HEART}, {X}, {P}}, Lengths({{}, {}, {4}, {4}}), SPADES},
        {"equal minor fits: diamonds", "32.32.AK32.Q5432", {{ONE_CLUB, 1}, {P}}, Lengths({{3}, {4}}), DIAMONDS},
        {"an opponent holds four of the fit: the other major", "AK32.Q432.32.432", {{ONE_CLUB, 1}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {4}, {4}})(t, player, partner);
             t.m_meanings[static_cast<ePlayer>((player + 1) % 4)].m_length[HEARTS] = {4, 13};
         },
         SPADES},
        {"no fit, a long self-sufficient suit", "AKQJT98.32.32.32", {{ONE_CLUB, 1}, {P}}, Lengths({}), SPADES},
        {"no fit at all", "AK32.Q432.32.432", {{ONE_CLUB, 1}, {P}}, Lengths({}), NO_SUIT},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sBidder b(c.hand, c.calls, {}, c.shown);
        EXPECT_EQ(b.mIntro()->m_fitSuit, c.expected);
    }
}

TEST(Constr1Compute, FourthSuitForcingCallOfTheIntro)
{
    const std::vector<tCardSetting> forcing = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}};
    struct {
        const char* what;
        std::vector<sTypedCall> calls;
        std::vector<tCardSetting> card;
        int call;
    } const cases[] = {
        {"1C 1D 1H: 2S, not 1S", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND}, {P}, {ONE_HEART}, {P}}, forcing, TWO_SPADES},
        {"1D 1H 2C: 2S", {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {TWO_CLUBS}, {P}}, forcing, TWO_SPADES},
        {"1C 1H 1S: 2D", {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {ONE_SPADE}, {P}}, forcing, TWO_DIAMONDS},
        {"a repeated suit", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND}, {P}, {TWO_CLUBS}, {P}}, forcing, 0},
        {"a notrump rebid", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND}, {P}, {ONE_NOTRUMP}, {P}}, forcing, 0},
        {"the opponents opened", {{ONE_CLUB, 1}, {ONE_DIAMOND}, {P}, {ONE_HEART}, {P}, {ONE_SPADE}, {P}}, forcing, 0},
        {"not played", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND}, {P}, {ONE_HEART}, {P}}, {}, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sBidder b("AK32.Q432.32.432", c.calls, c.card, Lengths({}));
        auto walk = b.mIntro();
        EXPECT_EQ(walk->m_fourthSuitCall, c.call);
        EXPECT_EQ(walk->m_fourthSuitForcing, c.call != 0);
    }
}

struct sWalkCase {
    const char* what;
    const char* hand;
    std::vector<sTypedCall> calls;
    std::vector<tCardSetting> card;
    tShown shown;
    int call;
    const char* path;
    // The chart the chooser names: the opener's own second turn belongs to
    // the opener's-rebid chart, which hands these auctions over to Constr1.
    const char* chart = "Constr1";
};

void ExpectWalks(std::vector<sWalkCase> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sBidder b(c.hand, c.calls, c.card, c.shown);
        const sChoice choice = b.mChoose();
        EXPECT_EQ(choice.chart, c.chart);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.path, c.path);
    }
}

const std::vector<sTypedCall> kFourthSuit = {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}};
const std::vector<sTypedCall> kOneMajorOneNotrump = {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}};

TEST(Constr1Compute, FourthSuitWolffAndCheckbackWalks)
{
    const tCardSetting fsf = {FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};
    ExpectWalks({
        {"Walsh: a weak hand with four spades bids 1S", "KJ32.32.QJ32.K32", kFourthSuit, {fsf}, Lengths({}), ONE_SPADE,
         "nnnny"},
        {"five spades and values: the fourth suit", "KQ432.2.AQ32.K32", kFourthSuit, {fsf}, Lengths({}), TWO_SPADES,
         "nnnny"},
        {"checkback Stayman with five spades and 11 HCP", "AQ432.K32.32.Q32", kOneMajorOneNotrump,
         {{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN}}, Lengths({}, {{}, {}, {}, {4}}), TWO_CLUBS, "nnnnnnnnnny"},
        // Too weak for more than 1NT: the notrump node passes.
        {"no checkback with 9 HCP", "AJ432.K32.32.J32", kOneMajorOneNotrump, {{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN}},
         Lengths({}, {{}, {}, {}, {4}}), P, "nnnnnnnnnnnnnnnnnnnyy"},
        {"no checkback after an overcall", "AQ432.K32.32.Q32",
         {{ONE_CLUB, 1}, {ONE_DIAMOND}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         {{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN}}, Lengths({}, {{}, {}, {}, {4}}), TWO_NOTRUMPS, "nnnnnnnnnnnnnnnnnnnyy"},
        {"new minor forcing: more club points", "KQ432..K432.A432",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         {{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION}}, Lengths({}, {{}, {}, {}, {4}}), TWO_CLUBS, "nnnnnnnnnnny"},
        {"new minor forcing: equal points", "KQ432..K432.K432",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         {{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION}}, Lengths({}, {{}, {}, {}, {4}}), TWO_DIAMONDS, "nnnnnnnnnnny"},
        {"Wolff: a weak hand with six spades relays", "J98765.32.32.432",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_NOTRUMPS}, {P}}, {{WOLFF_RELAY_BIDS, IS_ON}},
         Lengths({}, {{}, {}, {}, {4}}, {18, 19}), THREE_CLUBS, "nnnnnyn"},
        {"Wolff: six spades and game values", "KQ9876.32.A2.432",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_NOTRUMPS}, {P}}, {{WOLFF_RELAY_BIDS, IS_ON}},
         Lengths({}, {{}, {}, {}, {4}}, {18, 19}), THREE_SPADES, "nnnnnyn"},
        {"delayed support for partner's four hearts", "KJ32.Q32.32.K432",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_CLUBS, 2}, {P}}, {},
         Lengths({{4}, {}, {4, 4}}, {{}, {}, {0, 3}, {4}}), TWO_HEARTS, "nnnnnnnnnnnnnnnny"},
        // Hearts as partner's second suit are not supported late.
        {"partner's second suit", "KJ32.Q32.32.K432",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_HEARTS, 2}, {P}}, {},
         Lengths({{}, {4}, {4, 4}}, {{}, {}, {0, 3}, {4}}, {16, 21}), TWO_NOTRUMPS, "nnnnnnnnnnnnnnnnnnnnyy"},
    });
}

// Our 4H, their 4S: the seat after two passes, or straight after their bid.
const std::vector<sTypedCall> kPassoutSeat = {{ONE_HEART, 1}, {ONE_SPADE}, {FOUR_HEARTS, 3}, {FOUR_SPADES}, {P}, {P}};
const std::vector<sTypedCall> kDirectSeat = {{P}, {ONE_HEART, 1}, {ONE_SPADE}, {FOUR_HEARTS, 3}, {FOUR_SPADES}};

tShown HeartFit() { return Lengths({{}, {}, {5}}, {{}, {}, {4}}, {12, 21}); }

TEST(Constr1Compute, SacrificeNodesWithAnUndecidedJudge)
{
    // Bidding level 0: each node's own rule decides.
    ExpectWalks({
        {"passout seat, four trumps: double", "AQ32.KQ32.K32.32", kPassoutSeat, {}, HeartFit(), X, "nyyy"},
        {"passout seat, short trumps and a long fit", "2.KQJ432.K32.432", kPassoutSeat, {}, HeartFit(), FIVE_HEARTS, "nyyn"},
        // The opener's second turn: through the opener's-rebid chain to Constr1.
        {"direct seat, four trumps: double", "AQ32.KQ32.K32.32", kDirectSeat, {}, HeartFit(), X,
         "ynnnnnnnnnnnyn" "nyny", "OpenRbd"},
        {"direct seat, short trumps", "2.KQJ432.K32.432", kDirectSeat, {}, HeartFit(), FIVE_HEARTS,
         "ynnnnnnnnnnnyn" "nynn", "OpenRbd"},
    });
}

int64_t StoppedClock() { return 1000; }

// Every contract takes the same tricks on every sampled deal: spades for
// the opponents, hearts for us.
struct CFixedPlayOut : CPlayOut {
    int m_spades, m_hearts;
    int m_playOuts = 0;
    CFixedPlayOut(int spades, int hearts) : m_spades(spades), m_hearts(hearts) {}
    int mPlayOut(tHand const*, ePlayer const&, int const& call, eContractDoubling const&, sCard const&,
                 CThreadCommunicator&) override
    {
        ++m_playOuts;
        return call % 16 == SPADES ? m_spades : m_hearts;
    }
};

TEST(Constr1Compute, SacrificeNodesWithAJudge)
{
    SetClockSourceForThisThread(&StoppedClock);
    struct {
        const char* what;
        int spades, hearts;
        int call;
    } const cases[] = {
        {"4S goes two down: double", 8, 9, X},
        {"4S makes and 5H goes one down: 5H", 10, 10, FIVE_HEARTS},
        {"4S makes and 5H goes three down: pass", 10, 8, P},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sBidder b("2.KQJ432.K32.432", kPassoutSeat, {}, HeartFit());
        b.table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
        CFixedPlayOut playOut(c.spades, c.hearts);
        b.situation->m_playOut = &playOut;
        const sChoice choice = b.mChoose();
        EXPECT_EQ(choice.call, c.call);
        EXPECT_GT(playOut.m_playOuts, 0);
    }
    SetClockSourceForThisThread(nullptr);
}

TEST(Constr1Compute, NotrumpLevelAndSixNotrump)
{
    // 12 HCP opposite partner's 12-15 (not his opening): 24, so 2NT; the
    // judge would compare 3NT with 2NT but decides nothing at level 0.
    sBidder b("AQ32.K32.Q32.J32", {{ONE_CLUB, 1}, {P}, {ONE_NOTRUMP}, {P}}, {}, [](sSituationTable& t, ePlayer, ePlayer p) {
        t.m_meanings[p].m_HCP = {12, 15};
        t.m_meanings[p].m_TP = {12, 37};
    });
    CTestMarks marks;
    EXPECT_EQ(b.mIntro()->mComputeNotrumpCall(marks), TWO_NOTRUMPS);

    // Partner's 3NT with 18-19: six notrump when the points reach 32.
    const std::vector<sTypedCall> threeNotrump = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {THREE_NOTRUMPS, 8}, {P}};
    const tShown strong = Lengths({}, {}, {18, 19});
    ExpectWalks({
        {"14 HCP: 6NT", "AQ32.KJ32.KJ2.32", threeNotrump, {}, strong, SIX_NOTRUMPS, "nnnnnnnnnnnnnnnnnyy"},
        {"13 HCP: pass", "AQ32.KJ32.K32.32", threeNotrump, {}, strong, P, "nnnnnnnnnnnnnnnnnyn"},
    });
}

// 1C 1S 1NT 3S: partner's jump with six spades from a combined 24, with
// seven from 22 or eight from 20. The opener's game rule reads the longer
// suits at the points they were bid without: game from a combined 24 with
// the six-card floor, as before the longer suits were explained.
TEST(Constr1Compute, GameOverAJumpRebidThatTradesLengthForPoints)
{
    const std::vector<sTypedCall> jumped = {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {P},
                                            {ONE_NOTRUMP, 8}, {P}, {THREE_SPADES, 6}, {P}};
    const tShown jump = [](sSituationTable& t, ePlayer, ePlayer partner) {
        std::vector<CMeaning> alternatives;
        for (auto [length, tp] : {std::pair{6, 12}, {7, 10}, {8, 8}}) {
            CMeaning m;
            m.m_strainShown[SPADES] = true;
            m.m_length[SPADES] = {length, 13};
            m.m_TP = {tp, CMeaning::m_maxPossibleTP};
            m.m_HCP = {std::max(0, tp - 3), CMeaning::m_maxPossibleHCP};
            alternatives.push_back(m);
        }
        t.m_interpretations[partner].m_alternatives = alternatives;
        t.m_meanings[partner] = t.m_interpretations[partner].mCombineMeanings();
    };
    const struct {
        const char* what;
        const char* hand;
        int call;
    } cases[] = {
        {"12 TP: game", "K4.Q32.KJ32.K432", FOUR_SPADES},
        {"10 TP: no game", "K4.Q32.QJ32.Q432", P},
    };
    for (auto const& c : cases) ExpectCall(c.what, c.hand, jumped, jump, c.call);
}

TEST(Constr1Compute, FourOfTheMinorInvitationWithoutAJudge)
{
    // 1C 1H 3C 4C: partner's raise invites from a combined 25. At bidding
    // level 0 the opener goes on with more than that and passes without.
    const std::vector<sTypedCall> raised = {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P},
                                            {THREE_CLUBS, 6}, {P}, {FOUR_CLUBS, 3}, {P}};
    const tShown raise = Lengths({{3}, {}, {4}}, {{5}}, {7, 12});
    const struct {
        const char* what;
        const char* hand;
        int call;
    } cases[] = {
        {"19 TP opposite 7: game", "AK4.K82.A.KT9853", FIVE_CLUBS},
        {"18 TP: pass", "AJ4.Q82.K4.AQJ85", P},
        {"16 TP: pass", "AJ4.Q82.K4.KQT98", P},
    };
    for (auto const& c : cases) ExpectCall(c.what, c.hand, raised, raise, c.call);
}

// Hands the chart bids with, each inside the explanation its call receives:
// the explanation asks no more than the rule that chose the call.
// 1H 1S 2C: the opener's second suit, a minor, after the one-level response.
const std::vector<sTypedCall> kMinorRebidAfterOneSpade = {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P},
                                                          {TWO_CLUBS, 2}, {P}};
// Its opener with five hearts and four clubs: 15-18 TP, 11 HCP or more.
const tShown kOpenerOfFifteenTP = [](sSituationTable& t, ePlayer player, ePlayer partner) {
    Lengths({{4}, {}, {5}}, {{}, {}, {}, {4}}, {15, 18})(t, player, partner);
    t.m_meanings[partner].m_HCP = {11, 18};
};

TEST(Constr1Explanations, HandsTheChartBidsWithFitTheExplanation)
{
    const sHandCase cases[] = {
        // Partner's jump rebid of 11-13 and the opener's 16 TP make game by
        // their points, though 15 HCP are short of 3NT's high cards.
        {"3NT by the combined points", "K8.9.KQJT32.AQ82", {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P},
                                                           {TWO_DIAMONDS, 5}, {P}, {THREE_HEARTS, 6}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {6}}, {{}, {6}}, {11, 13})(t, player, partner);
             t.m_meanings[partner].m_HCP = {8, 13};
         },
         THREE_NOTRUMPS},
        // A second five-card suit at the two level at a combined 21: eight
        // TP opposite partner's rebid of 13.
        {"new suit on 8 TP", "J9743.K8762..A74", {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_DIAMONDS, 5},
                                                   {P}},
         Lengths({{}, {6}}, {{}, {}, {}, {4}}, {13, 16}), TWO_HEARTS},
        // Over their bid, game in the major fit at a combined 24: the
        // overcaller's 18 TP opposite partner's raise of 6-10.
        {"competitive game in the fit", "AJ.A8643.AK2.J52", {{ONE_CLUB, 1}, {ONE_HEART}, {P}, {TWO_HEARTS, 3},
                                                             {THREE_CLUBS}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {3}}, {{}, {}, {5}}, {6, 10})(t, player, partner);
             t.m_meanings[partner].m_bestFit = HEARTS;
         },
         FOUR_HEARTS},
        // Three suits bid at the one level: 1NT with fewer than ten HCP,
        // however weak, unless the hand holds three of partner's last suit.
        {"1NT on 4 HCP with one suit left", "K.JT98.T753.9874", {{P}, {ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P},
                                                                  {ONE_SPADE, 2}, {P}},
         Lengths({{3}, {}, {}, {4}}, {{}, {}, {4}}), ONE_NOTRUMP},
        // Over their overcall the opener raises to two short of a combined
        // 22: fifteen TP opposite a response of six.
        {"opener's raise over their bid on 15 TP", "KQ72.A873.KQ4.T9", {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2},
                                                                         {TWO_HEARTS}},
         Lengths({{}, {}, {}, {4}}, {}, {6, 37}), TWO_SPADES},
        // Delayed support for partner's first suit, a four-card major, with
        // three cards there and four in his second suit.
        {"delayed support beside four cards of partner's second suit", "KT.K32.K965.AQ95",
         {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_NOTRUMP, 8}, {P}, {TWO_CLUBS, 2}, {P}},
         Lengths({{4}, {}, {4, 4}}, {{}, {}, {1, 3}}, {6, 37}), TWO_HEARTS},
        // The jump rebid of six spades from a combined 24 up: 14 TP opposite
        // a rebid of 13, short of the high cards for game in notrump.
        {"jump rebid above a combined 26", "AQ9764.Q72.T.KJ9", {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P},
                                                                 {TWO_DIAMONDS, 5}, {P}},
         Lengths({{}, {6}}, {{}, {}, {}, {4}}, {13, 16}), THREE_SPADES},
        // The major's rebid rule counts each card beyond six as two points:
        // seven spades jump on 11 TP opposite partner's opening of twelve.
        {"seven-card jump rebid from a combined 22", "AJ87654.43.4.K74",
         {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {TWO_HEARTS}, {P}, {P}}, Lengths({{3}}, {{}, {}, {}, {4}}),
         THREE_SPADES},
        // A seven-card minor of its own is the fit, bid at three up to a
        // combined 27: fifteen TP opposite the opener's twelve.
        {"seven-card minor of its own at three up to a combined 27", "Q54.93.8.AKQJ987",
         {{P}, {ONE_HEART, 1}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_HEARTS, 5}, {P}},
         Lengths({{}, {}, {5}}, {{2}}, {12, 16}), THREE_CLUBS},
        // ... and at four from a combined 25: eighteen TP opposite eight.
        {"seven-card minor of its own at four from a combined 25", "K7.96.AKQJ8642.T",
         {{P}, {P}, {ONE_CLUB}, {ONE_DIAMOND, 20}, {ONE_SPADE}, {ONE_NOTRUMP, 8}, {TWO_SPADES}, {THREE_DIAMONDS, 5},
          {THREE_SPADES}, {P}, {P}},
         Lengths({}, {{}, {6}}, {8, 10}), FOUR_DIAMONDS},
        // With the contract ours, five of it over partner's game in another
        // strain is the fit's sign-off at any strength: thirteen TP.
        {"five of a seven-card minor of its own over partner's game", "32.52.AKJ9532.Q2",
         {{ONE_CLUB}, {X, 24}, {P}, {TWO_CLUBS, 2}, {THREE_CLUBS}, {THREE_HEARTS, 2}, {P}, {FOUR_DIAMONDS, 2}, {P},
          {FOUR_SPADES, 2}, {P}},
         Lengths({{}, {}, {5}, {5}}, {{}, {5}}, {10, 37}), FIVE_DIAMONDS},
        // A seven-card major of its own signs off at its cheapest bid with
        // the contract ours and no game in view: 4S on twelve TP after
        // partner's preempt and his 4C.
        {"sign-off in a seven-card major of its own at four", "AKJ9852.Q3.J32.2",
         {{P}, {THREE_CLUBS, 1}, {P}, {P}, {THREE_HEARTS}, {P}, {P}, {THREE_SPADES, 2}, {P}, {FOUR_CLUBS, 5}, {P}},
         Lengths({{7}}, {{}, {}, {}, {5}}, {4, 13}), FOUR_SPADES},
        // A seven-card major of its own is the fit, which invites from a
        // combined 22: the opener's 16 TP opposite a 1NT response of six.
        {"self-sufficient seven-card major invites from a combined 22", "KQJ9753..AT5.K98",
         {{P}, {ONE_SPADE, 1}, {P}, {ONE_NOTRUMP, 8}, {TWO_DIAMONDS}},
         Lengths({{}, {}, {}, {0, 2}}, {{}, {}, {}, {5}}, {6, 10}), THREE_SPADES},
        // Six hearts opposite partner's two: the fit's game rule bids game at
        // a combined 24.
        {"game in the own major opposite two cards", "Q53.AQ9753.J43.T", {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2},
                                                                          {ONE_SPADE}, {ONE_NOTRUMP, 8}, {TWO_SPADES}},
         Lengths({{}, {4}, {2, 3}}, {{}, {}, {4}}, {12, 14}), FOUR_HEARTS},
        // Over their bid the opener raises to three short of a combined 24:
        // seventeen TP opposite a response of six.
        {"opener's raise to three over their bid on 17 TP", "72.AK62.42.AKJ84",
         {{P}, {P}, {ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {TWO_SPADES}}, Lengths({{}, {}, {4}}, {}, {6, 37}),
         THREE_HEARTS},
        // Over their bid the sign-off raises partner's overcall from four TP.
        {"raise of partner's overcall on 4 TP", "A62.T852.T92.T84",
         {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {ONE_HEART, 20}, {ONE_SPADE, 2}},
         Lengths({{}, {}, {5}}, {}, {8, 17}), TWO_HEARTS},
        // The jump raise over their bid invites from a combined 22 to 25: the
        // opener's 19 TP opposite a response of six.
        {"opener's jump raise over their bid on 19 TP", "AKJ8.94.A.KJ8642",
         {{ONE_CLUB, 1}, {ONE_HEART}, {ONE_SPADE, 2}, {TWO_HEARTS}}, Lengths({{}, {}, {}, {4}}, {}, {6, 37}),
         THREE_SPADES},
        // The fifth spade of a suit shown as four and four hearts: the jump in
        // hearts after partner's 1NT.
        {"jump in hearts with five spades", "KJ763.A543.AKQ.6",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         Lengths({{}, {4}, {}, {1, 3}}, {{}, {}, {}, {4, 4}}, {12, 14}), THREE_HEARTS},
        // The fifth spade of a suit shown as four and four clubs: the new suit
        // at the three level on eight TP, two above the response's six.
        {"new suit beside the fifth spade on 8 TP", "Q9875.9.AJ8.J754",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_HEARTS, 5}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {6}}, {{}, {}, {}, {4}}, {13, 16})(t, player, partner);
             t.m_meanings[player].m_TP = {6, 37};
         },
         THREE_CLUBS},
        // Partner's natural 2NT of a narrow range is accepted when his best
        // hand makes 25 together: 17 HCP opposite the 7-8 invitation.
        {"3NT accepting partner's 7-8 HCP 2NT", "KQ32.K6.AK95.Q42", kStaymanTwoNotrump, kStaymanInvitation,
         THREE_NOTRUMPS},
        // In the minor fit the three-level rule bids the cheapest notrump
        // with their suit stopped from a combined 23: the overcaller's 21 TP
        // opposite a raise of two.
        {"3NT in the minor fit at a combined 23", "AQ65.Q7.AQ982.AJ",
         {{ONE_CLUB, 1}, {ONE_DIAMOND, 20}, {P}, {TWO_DIAMONDS, 3}, {THREE_CLUBS, 5}},
         Lengths({{}, {3}}, {{}, {5}}, {2, 10}), THREE_NOTRUMPS},
        // The invitational raise to three goes up to a combined 25: twelve TP
        // opposite partner's rebid of 13.
        {"invitational raise to three at a combined 25", "542.KJT4.QJ75.A9",
         {{P}, {ONE_SPADE, 1}, {P}, {TWO_DIAMONDS, 2}, {P}, {TWO_SPADES, 5}, {P}},
         Lengths({{}, {}, {}, {6}}, {{}, {4}}, {13, 16}), THREE_SPADES},
        // After the own two-over-one, partner's 2NT is not passed: the
        // forced bidder's 3NT on twelve HCP opposite 12-14.
        {"3NT after the own two-over-one", ".AQ983.9862.AQ75",
         {{ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}},
         Lengths({{}, {}, {}, {5}}, {{}, {}, {5}}, {12, 14}), THREE_NOTRUMPS},
        // The opener raises the minor fit to three short of the combined 28
        // that bids game in it: 21 TP opposite a raise of six.
        {"minor raise to three on 21 TP", "AJ2.QJ9.AKQJ65.3", {{ONE_DIAMOND, 1}, {P}, {TWO_DIAMONDS, 3}, {P}},
         Lengths({{}, {4}}, {{}, {4}}, {6, 10}), THREE_DIAMONDS},
        // With two of the suit gone the rebid at three counts the seventh
        // card as two points: 16 TP opposite a response of six.
        {"rebid of a seven-card suit at three over their bid", "K.AKT4.3.KT98754",
         {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {TWO_DIAMONDS}}, Lengths({{}, {}, {}, {4}}, {{5}}, {6, 37}),
         THREE_CLUBS},
        // The preference goes back to partner's first suit with no more than
        // one card more in his second: two diamonds beside two clubs, and a
        // singleton heart beside two diamonds.
        {"preference on a doubleton beside a doubleton", "KQ862.K643.64.98",
         {{P}, {P}, {ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_CLUBS, 2}, {P}},
         Lengths({{4}, {4}}, {{}, {}, {}, {4}}, {12, 18}), TWO_DIAMONDS},
        {"preference on a singleton beside a doubleton", "Q832.Q.T4.AQT754",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_DIAMONDS, 2}, {P}},
         Lengths({{}, {4}, {5}}, {{}, {}, {}, {4}}, {12, 18}), TWO_HEARTS},
        // Raises to three over their bid go by the fit's eight cards and the
        // sign-off's points: a doubleton opposite six (below 2S above their
        // bid), five TP in a major, four in a minor, and a notrump opener's
        // raise short of the combined 24 where game is bid.
        {"minor raise to three on a doubleton opposite six", "Q.JT875.Q3.J9632",
         {{P}, {ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {TWO_DIAMONDS, 20}, {TWO_HEARTS, 2}},
         Lengths({{}, {6}}, {}, {6, 37}), THREE_DIAMONDS},
        {"major raise to three over their 2S on a doubleton opposite six", "Q732.K2.KJ52.754",
         {{ONE_DIAMOND, 1}, {TWO_HEARTS, 21}, {TWO_SPADES, 2}}, Lengths({{}, {}, {6}}, {}, {10, 37}), THREE_HEARTS},
        {"major raise to three over their bid on 5 TP", "543.9652.A853.83",
         {{P}, {P}, {ONE_CLUB, 1}, {P}, {P}, {ONE_SPADE, 20}, {TWO_HEARTS, 2}, {TWO_SPADES, 3}},
         Lengths({{5}, {}, {4}}, {}, {17, 37}), THREE_HEARTS},
        {"minor raise to three over their bid on 5 TP", "AT32.8543.T7.732",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {TWO_CLUBS, 20}, {TWO_DIAMONDS, 5}}, Lengths({{5}}, {}, {12, 37}),
         THREE_CLUBS},
        {"notrump opener's raise to three over their bid on 18 TP", "T85.AK84.KQ.AJ53",
         {{P}, {P}, {ONE_NOTRUMP, 1}, {P}, {TWO_HEARTS, 2}, {P}, {P}, {TWO_SPADES, 20}, {P}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {5}}, {{2}, {2}, {2}, {2}}, {0, 9})(t, player, partner);
             t.m_meanings[player].m_TP = {16, 19};
         },
         THREE_HEARTS},
        // The sign-off raises partner's suit at two from four TP, also with
        // the contract ours after their double.
        {"raise of partner's doubled overcall on 4 TP", "K754.763.9843.86",
         {{ONE_DIAMOND, 1}, {P}, {P}, {ONE_HEART, 20}, {X}}, Lengths({{}, {}, {5}}, {}, {8, 17}), TWO_HEARTS},
        // Partner's minor, not supported before, is raised at two with four
        // cards and seven together on fewer than ten HCP.
        {"delayed support of partner's minor at two with four cards", "KJ865.87.J942.85",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {X, 24}, {ONE_NOTRUMP, 8}, {TWO_CLUBS, 2}},
         Lengths({{}, {3}}, {{}, {}, {}, {4}}, {12, 18}), TWO_DIAMONDS},
        // With the contract ours the minor sign-off raises at any strength.
        {"minor raise to three on 2 TP over partner's 2NT", "932.J74.J853.T32",
         {{ONE_DIAMOND, 1}, {P}, {P}, {ONE_NOTRUMP, 20}, {X, 24}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}},
         Lengths({{}, {4}}, {}, {19, 22}), THREE_DIAMONDS},
        // Game in partner's major at any strength opposite his game-forcing
        // opening and his 3NT, and after his jump after Stayman.
        {"game raise on no points after partner's game force", "952.943.T73.9762",
         {{P}, {P}, {TWO_SPADES, 1}, {P}, {TWO_NOTRUMPS, 23}, {P}, {THREE_NOTRUMPS}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {}, {5}}, {}, {21, 37})(t, player, partner);
             (*t.m_callInfos)[2].m_gameForcing = true;
         },
         FOUR_SPADES},
        {"game raise after partner's jump after Stayman on 16 TP", "762.AQ5.AK5.K974",
         {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_DIAMONDS, 13}, {P}, {THREE_HEARTS, 2}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {5}}, {{2}, {2}, {2}, {2}}, {7, 37})(t, player, partner);
             t.m_meanings[player].m_TP = {16, 19};
         },
         FOUR_HEARTS},
        // The own major as the fit over their bid: game in a suit of seven at
        // a combined 24, and the rebid at three from five TP below it.
        {"game in the own seven-card major over their bid at a combined 24", "82.AKJT854.Q.T64",
         {{P}, {ONE_DIAMOND, 1}, {ONE_SPADE, 20}, {TWO_HEARTS, 2}, {TWO_SPADES, 3}, {P}, {P}},
         Lengths({{}, {4}}, {{}, {}, {5}}, {13, 37}), FOUR_HEARTS},
        {"rebid of the own major at three over their bid on 6 TP", "5.T85432.K73.976",
         {{P}, {P}, {ONE_NOTRUMP, 1}, {P}, {TWO_HEARTS, 2}, {P}, {P}, {TWO_SPADES, 20}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{2}, {2}, {2}, {2}}, {{}, {}, {5}}, {16, 19})(t, player, partner);
             t.m_meanings[player].m_TP = {0, 9};
         },
         THREE_HEARTS},
        // Partner's jump in a major after Stayman is not passed, so the
        // opener's 3NT there shows no more than the opening: 18 HCP.
        {"3NT over partner's jump after Stayman", "AK6.J8.KQJ53.A84",
         {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, TYPE_STAYMAN}, {P}, {TWO_DIAMONDS, TYPE_STAYMAN_RESPONSE}, {P},
          {THREE_HEARTS, 2}, {P}},
         Lengths({{}, {}, {5}}, {}, {7, 21}), THREE_NOTRUMPS},
        // In the minor fit at a combined 23 the three-level rule bids 2NT
        // only with the high cards of a natural 2NT, 23 together; short of
        // them it raises: ten HCP and eleven opposite the opener's twelve.
        {"minor raise short of 2NT's high cards", "QT94.64.KQ8.QJT6", kMinorRebidAfterOneSpade,
         kOpenerOfFifteenTP, THREE_CLUBS},
        {"2NT in the minor fit with its high cards", "QT94.64.KQ8.KJT6", kMinorRebidAfterOneSpade,
         kOpenerOfFifteenTP, TWO_NOTRUMPS},
        // With a game's 25 high cards together it bids 3NT, not 2NT:
        // fourteen HCP opposite the opener's twelve over their raised spades.
        {"3NT in the minor fit with a game's high cards", "K9.KQ54.AJ54.JT4",
         {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {ONE_SPADE, 20}, {TWO_CLUBS, 5}, {TWO_SPADES, 3}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{5}, {}, {0, 3}}, {{}, {}, {4}}, {12, 19})(t, player, partner);
             t.m_meanings[partner].m_HCP = {7, 19};
             for (ePlayer them : {static_cast<ePlayer>((player + 1) % 4), static_cast<ePlayer>((player + 3) % 4)})
                 t.m_meanings[them].m_length[SPADES] = {3, 13};
         },
         THREE_NOTRUMPS},
        // With the minor's cheapest bid at four the four-level rule bids 3NT
        // from a combined 25: ten TP opposite partner's jump rebid of 15,
        // short of 3NT's high cards and points.
        {"3NT in the minor fit with four of it the cheapest", "K975.K72.Q65.Q85",
         {{P}, {ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {TWO_DIAMONDS, 20}, {THREE_CLUBS, 6}, {THREE_DIAMONDS}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{6}}, {{}, {}, {}, {4}}, {15, 18})(t, player, partner);
             t.m_meanings[partner].m_HCP = {13, 18};
         },
         THREE_NOTRUMPS},
        // Played naturally, the fourth suit is also the natural rules' new
        // suit: at two four cards from nine TP at a combined 19 and five
        // cards from nine TP; its jump to three five cards from twelve TP;
        // at three as its cheapest bid five cards at a combined 25; and 1S
        // the four-card suit at the one level at any strength.
        {"natural fourth suit at two on four cards and 9 TP", "K7.Q976.KJ8.9875",
         {{P}, {P}, {P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}},
         Lengths({{}, {4}, {}, {4}}, {{}, {}, {4}}, {12, 18}), TWO_CLUBS},
        {"natural fourth suit at two on five cards and 9 TP", "63.AQJ5.T2.Q8742",
         {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}},
         Lengths({{}, {4}, {}, {4}}, {{}, {}, {4}}, {12, 18}), TWO_CLUBS},
        {"natural jump in the fourth suit on five cards and 14 TP", "AKJ652.T9863.4.K",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_CLUBS, 2}, {P}},
         Lengths({{4}, {4}}, {{}, {}, {}, {4}}, {12, 18}), THREE_HEARTS},
        {"natural fourth suit at three on five cards at a combined 25", "AJ632.3.KQ.KJ543",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_DIAMONDS, 2}, {P}},
         Lengths({{}, {4}, {5}, {0, 3}}, {{}, {}, {}, {4}}, {12, 18}), THREE_CLUBS},
        {"natural 1S in the fourth suit on 14 HCP", "T832.KQ.AQ742.K6",
         {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}},
         Lengths({{4}, {}, {4}}, {{}, {4}}, {12, 18}), ONE_SPADE},
        // A jump in a new suit also comes from the natural rules: a five-card
        // suit to three from twelve TP at a combined 21, and the five-four
        // rule's jump after partner's 1NT rebid on twelve HCP.
        {"jump to three in a five-card suit on 12 TP", "QJ543.KQT42.KT.9",
         {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_CLUBS, 5}, {P}},
         Lengths({{5}}, {{}, {}, {}, {4}}, {12, 18}), THREE_HEARTS},
        {"five-four jump after partner's 1NT on 12 HCP", "KQ3.Q8762.JT94.A",
         {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_NOTRUMP, 8}, {P}},
         Lengths({{2}, {2}, {2, 3}, {2, 3}}, {{}, {}, {4}}, {12, 14}), THREE_DIAMONDS},
        // A new suit is also the fit's sign-off: at two with partner's three
        // cards from his takeout double at any strength, at three in a long
        // suit from four TP.
        {"sign-off at two in the fit of partner's double on 2 TP", "53.JT965.T82.865",
         {{ONE_CLUB, 1}, {P}, {P}, {ONE_DIAMOND, 20}, {X, 24}, {ONE_NOTRUMP, 8}, {P}, {TWO_DIAMONDS, 5}, {P}, {P}},
         Lengths({{4}, {}, {3}, {3}}, {}, {13, 21}), TWO_HEARTS},
        {"sign-off at three in a seven-card suit on 9 TP", "94.J9.52.KQ87643",
         {{ONE_SPADE, 1}, {P}, {ONE_NOTRUMP, 8}, {X, 24}, {P}, {TWO_HEARTS, 20}},
         Lengths({{1}, {}, {}, {5}}, {{}, {}, {}, {0, 3}}, {12, 21}), THREE_CLUBS},
        // The fit's cheapest bid at four over their bid: game on eight
        // trumps at any strength after partner's bid above three of the
        // major or his jump after Stayman, and ten trumps together on four TP.
        {"four of the major fit on three trumps after partner's four-level bid", "A94.T52.85.KJT54",
         {{ONE_SPADE, 1}, {TWO_SPADES}, {P}, {THREE_DIAMONDS}, {FOUR_CLUBS, 2}, {FOUR_DIAMONDS}},
         Lengths({{4}, {}, {}, {5}}, {}, {12, 23}), FOUR_SPADES},
        {"four of the major fit on three trumps after partner's jump after Stayman", "KJ5.982.A52.AK42",
         {{ONE_SPADE}, {ONE_NOTRUMP, 20}, {P}, {TWO_CLUBS, TYPE_STAYMAN}, {P}, {TWO_DIAMONDS, TYPE_STAYMAN_RESPONSE},
          {TWO_SPADES}, {THREE_HEARTS, 2}, {THREE_SPADES}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {5}}, {{2}, {2}, {2}, {2}}, {8, 37})(t, player, partner);
             t.m_meanings[player].m_TP = {15, 18};
             t.m_meanings[player].m_HCP = {15, 18};
         },
         FOUR_HEARTS},
        {"four of the major fit on three trumps at a combined 24", "K.AJ5.J64.AQ7543",
         {{P}, {ONE_SPADE, 1}, {TWO_CLUBS, 20}, {P}, {TWO_HEARTS, 2}, {THREE_SPADES}},
         Lengths({{}, {}, {5}}, {{5}}, {8, 37}), FOUR_HEARTS},
        {"four of the minor fit on 4 TP with ten trumps together", "T52.A75.973.T652",
         {{THREE_DIAMONDS, 1}, {P}, {P}, {X, TYPE_TAKEOUT_DOUBLE}, {P}, {THREE_SPADES}},
         Lengths({{}, {7}}, {}, {5, 10}), FOUR_DIAMONDS},
        // After partner's competitive runout to his second suit a bid there
        // shows it: the raise on five cards.
        {"raise of partner's competitive 1S on five cards", "J9754.T984.A73.6",
         {{P}, {P}, {ONE_CLUB, 1}, {X, TYPE_TAKEOUT_DOUBLE}, {P}, {P}, {ONE_SPADE, TYPE_COMPETITIVE}, {TWO_HEARTS, 2}},
         Lengths({{5}, {}, {}, {4}}, {}, {12, 21}), TWO_SPADES},
        // With one suit left the fourth-suit rule bids 2NT on ten HCP with
        // that suit stopped.
        {"2NT with one suit left on 10 HCP", "JT6.KJT9.KJ6.J62",
         {{P}, {P}, {P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}},
         Lengths({{}, {4}, {}, {4}}, {{}, {}, {4}}, {12, 18}), TWO_NOTRUMPS},
        // The notrump rule bids 1NT with a singleton in partner's suit, and
        // 6NT over partner's 3NT counting his least TP with the own HCP.
        {"1NT with a singleton in partner's suit", "KJT.AJ74.9.AKQT3",
         {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}},
         Lengths({{}, {4}, {}, {4}}, {{5}, {}, {4}}, {4, 37}), ONE_NOTRUMP},
        {"6NT over partner's 3NT on 16 HCP", "A864.AKQ873..K87",
         {{ONE_HEART, 1}, {P}, {THREE_DIAMONDS, 7}, {P}, {THREE_SPADES, 2}, {P}, {THREE_NOTRUMPS, 8}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {6}}, {{}, {}, {6}, {4}}, {16, 37})(t, player, partner);
             t.m_meanings[partner].m_HCP = {13, 37};
         },
         SIX_NOTRUMPS},
        // Delayed three-card support at the three level goes by high cards
        // making a combined 24: thirteen HCP opposite partner's 2NT of 11.
        {"delayed support over partner's 2NT on 13 HCP", "9543.AJ9.Q92.AQT",
         {{P}, {ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}},
         Lengths({{}, {}, {4, 4}}, {{}, {}, {0, 3}, {4}}, {11, 12}), THREE_HEARTS},
        // The same support over their bid: eight HCP opposite partner's
        // reverse of 17.
        {"delayed support over their bid on 8 HCP", "T8764.A53.J7.Q86",
         {{P}, {ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_HEARTS, 2}, {P}, {TWO_SPADES, 5}, {P}, {P},
          {THREE_DIAMONDS}},
         Lengths({{5}, {}, {4}, {0, 3}}, {{}, {}, {0, 3}, {5}}, {17, 21}), THREE_HEARTS},
        // Forced to bid on below game with no suit of its own, the forced
        // rule goes on in partner's minor from a combined 27 on a doubleton.
        {"five of partner's minor on a doubleton when forced on", "Q.QT954.KT.KJ742",
         {{P}, {P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {THREE_DIAMONDS, 6}, {P}, {FOUR_CLUBS, 2}, {P},
          {FOUR_DIAMONDS, 5}, {P}},
         Lengths({{}, {5}, {0, 3}, {0, 3}}, {{5}, {}, {4}}, {17, 37}), FIVE_DIAMONDS},
        // Forced on from a combined 26, a suit shown as four jumps from the
        // two level with its fifth card: fifteen TP opposite a rebid of 12.
        {"jump in a five-card suit shown as four when forced on", "AJ95.AQT42.A.753",
         {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {TWO_DIAMONDS, 5}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {5}, {0, 3}, {0, 3}}, {{}, {}, {4, 5}, {0, 4}}, {12, 16})(t, player, partner);
             t.m_meanings[player].m_TP = {5, 37};
         },
         THREE_HEARTS},
        // Over their bid the jump raise invites short of a combined 26: the
        // opener's 20 TP opposite a response of five.
        {"opener's jump raise over their bid on 20 TP", "AJ96.AKQ85.72.A9",
         {{P}, {ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {TWO_DIAMONDS}}, Lengths({{}, {}, {}, {4}}, {}, {5, 37}),
         THREE_SPADES},
        // The minor raised to three over their bid short of the combined 28
        // that bids game: fifteen TP opposite the opener's twelve.
        {"minor raise to three over their bid on 15 TP", "J.AQ2.KQ76.J7643",
         {{P}, {ONE_DIAMOND, 1}, {P}, {TWO_CLUBS, 2}, {X}, {TWO_DIAMONDS, 5}, {TWO_SPADES}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {5}}, {{4}}, {12, 16})(t, player, partner);
             t.m_meanings[player].m_TP = {10, 37};
         },
         THREE_DIAMONDS},
        // The sign-off raise with four trumps passes on no strength: two TP
        // after partner's opening and their overcalls.
        {"sign-off raise with four trumps on 2 TP", "9853.J985.752.85",
         {{ONE_SPADE, 1}, {TWO_CLUBS, 20}, {P}, {TWO_HEARTS}, {P}, {P}}, Lengths({{}, {}, {}, {5}}, {}, {12, 21}),
         TWO_SPADES},
        // Forced on from a combined 26, the suit shown as four is bid again
        // with six: fifteen TP opposite a rebid of 12, above the 14 that
        // the rebid rule's own range stops at.
        {"forced rebid of the own suit on 15 TP", "AK9632.Q.K432.J8",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_HEARTS, 5}, {P}, {THREE_DIAMONDS, 2}, {P},
          {THREE_HEARTS, 5}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {6}, {0, 3}}, {{}, {4}, {0, 3}, {4}}, {12, 16})(t, player, partner);
             t.m_meanings[player].m_TP = {11, 37};
         },
         THREE_SPADES},
        // Below the combined 24 the minor's rebid at two takes five cards,
        // however many it showed: four HCP after partner passed the own 1D.
        {"minor rebid at two on the five cards it showed", "T6.932.KJ432.963",
         {{P}, {P}, {ONE_CLUB, 1}, {X, 24}, {REDOUBLE, 27}, {ONE_DIAMOND}, {P}, {P}, {ONE_NOTRUMP, 8}},
         Lengths({{0, 3}, {3, 5}}, {{}, {5}}, {10, 37}), TWO_DIAMONDS},
        // With the contract ours the fit is bid at three whatever the
        // points: four TP after partner's rebid of his clubs.
        {"raise to three with the contract ours on 4 TP", "T75.QJ53.T643.43",
         {{ONE_CLUB, 1}, {P}, {P}, {ONE_SPADE, 20}, {TWO_HEARTS, 2}, {TWO_SPADES, 3}, {P}, {P}, {THREE_CLUBS, 5},
          {P}},
         Lengths({{6}, {}, {4}}, {}, {17, 37}), THREE_HEARTS},
        // Game in the own long major goes by half playing tricks as well:
        // eight spades and five hearts on twelve HCP.
        {"game jump in the own long major on playing tricks", "KQJT9765.AQT42..",
         {{ONE_CLUB, 1}, {X, 24}, {TWO_DIAMONDS}, {P}, {P}, {THREE_CLUBS, 9}, {THREE_DIAMONDS}, {X, 25}, {P}},
         Lengths({}, {}, {0, 14}), FOUR_SPADES},
        // Their suit is the fit's sign-off too where partner's takeout double
        // showed four cards in it: 2S on four spades and nine TP.
        {"sign-off in their suit after partner's double showed it", "J876.AQ76.J7.732",
         {{P}, {P}, {P}, {ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {X, 24}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P},
          {P}},
         Lengths({{}, {4}, {}, {4}}, {}, {10, 15}), TWO_SPADES},
        // Over partner's 3NT a six-card major goes to four at any strength,
        // also when the fourth suit was the major.
        {"four of a six-card major over partner's 3NT on 11 TP", "KJ732.Q98763.5.Q",
         {{P}, {P}, {ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_DIAMONDS, 2}, {P},
          {THREE_HEARTS, TYPE_FOURTH_SUIT_FORCING}, {P}, {THREE_NOTRUMPS, 8}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{5}, {4}}, {{}, {}, {}, {4}}, {17, 21})(t, player, partner);
             (*t.m_callMeanings)[8].m_strainShown[HEARTS] = false;
         },
         FOUR_HEARTS},
        // Partner's last bid raised the own suit, and the preference rule
        // goes back to his first suit as over a new suit of his: a doubleton
        // beside three clubs he raised.
        {"preference on a doubleton over partner's raise of the own suit", "K943.9832.K9.AKJ",
         {{ONE_CLUB, 1}, {ONE_HEART}, {TWO_DIAMONDS, 2}, {P}, {TWO_SPADES, 2}, {P}, {THREE_CLUBS, 3}, {P}},
         Lengths({{4}, {5}}, {{3}, {}, {}, {4}}, {10, 37}), THREE_DIAMONDS},
        // Forced on above three notrump the preference rule still decides: 5D
        // on three cards over partner's 4H on three of the own four hearts.
        {"preference at five over partner's game raise of the own suit", "KQ987.KJ84.982.2",
         {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}, {THREE_HEARTS, 2}, {P},
          {FOUR_HEARTS, 3}, {P}},
         Lengths({{}, {4}, {3}, {2}}, {{}, {}, {4}, {5}}, {18, 19}), FIVE_DIAMONDS},
        // Partner's major at any length once its cards together are at
        // least his minor's: 4H on a doubleton opposite five, four diamonds
        // opposite his three, when forced on after his 4D.
        {"partner's major on a doubleton over his raise of the own minor", "KJ.95.AQT4.QJT62",
         {{P}, {ONE_HEART, 1}, {ONE_SPADE}, {TWO_CLUBS, 2}, {TWO_SPADES}, {P}, {P}, {THREE_DIAMONDS, 2}, {P},
          {FOUR_DIAMONDS, 3}, {P}},
         Lengths({{}, {3}, {5}}, {{5}, {4}}, {14, 37}), FOUR_HEARTS},
        // After the own two-over-one partner's new suit is not passed: the
        // forced rule supports his four-card major with three cards, here on
        // ten TP, before a suit of its own.
        {"three-card support of partner's second major when forced", "QJ.Q95.JT4.A8743",
         {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_HEARTS, 2}, {P}},
         Lengths({{}, {}, {4}, {5}}, {{4}, {}, {}, {0, 3}}, {12, 19}), THREE_HEARTS},
        // His four-card minor at three with three cards where the one suit
        // left is not stopped for 3NT.
        {"three-card support of partner's minor when forced", "T65.97.A64.AKQ87",
         {{P}, {ONE_HEART, 1}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_DIAMONDS, 2}, {P}},
         Lengths({{}, {4}, {5}}, {{4}, {}, {0, 3}}, {12, 19}), THREE_DIAMONDS},
        // Over their double partner's minor is raised at two short of the
        // combined 24 where the three-level rule jumps: eleven TP opposite
        // the opener's twelve.
        {"minor raise at two over their double at a combined 23", "AQ5.985.KJ732.97",
         {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_NOTRUMP, 8}, {P}, {P}, {X, 24}},
         Lengths({{}, {4}}, {{}, {}, {0, 3}, {0, 3}}, {12, 16}), TWO_DIAMONDS},
        // A preference for partner's major held four cards long does not deny
        // them: 2H on four hearts opposite five.
        {"preference for partner's major on four cards", "J972.QT73.J4.543",
         {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_DIAMONDS, 2}, {P}},
         Lengths({{}, {4}, {5}}, {{}, {}, {}, {4}}, {12, 18}), TWO_HEARTS},
        // Their suit that partner's take-out double showed goes by the
        // raises: the jump to three at a combined 22.
        {"jump in their suit after partner's double showed it", "832.A874.AK84.92",
         {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {X, 24}, {ONE_HEART, 2}, {P}, {ONE_NOTRUMP, 8}, {P}, {P}},
         Lengths({{}, {}, {4}, {4}}, {}, {11, 37}), THREE_HEARTS},
        // Their suit that the bidder's penalty pass showed goes by the
        // rebids of his own suit: 2H on six hearts and the nine TP it showed.
        {"rebid in their suit after the own penalty pass showed it", "QT7.QT8752.K98.8",
         {{ONE_DIAMOND, 1}, {ONE_HEART, 20}, {P}, {P}, {X, 119}, {P}, {P}, {TWO_CLUBS, 2}, {P}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{3}, {4}, {0, 2}, {3}}, {{}, {}, {4, 7}}, {13, 21})(t, player, partner);
             (*t.m_callMeanings)[1].m_strainShown[HEARTS] = true;
             t.m_meanings[player].m_TP = {9, 37};
         },
         TWO_HEARTS},
        // With the contract ours the major fit signs off at three while
        // partner's best hand leaves the side short of 26: 16 TP opposite
        // his invitation of 8-9.
        {"sign-off in the major fit short of 26 with partner's best", "AK5.JT43.K9.A643",
         {{ONE_NOTRUMP, 1}, {P}, {TWO_HEARTS, TYPE_JACOBY_TRANSFER}, {P}, {TWO_SPADES, TYPE_JACOBY_ANSWER}, {P},
          {TWO_NOTRUMPS, 34}, {P}},
         [](sSituationTable& t, ePlayer player, ePlayer partner) {
             Lengths({{}, {}, {}, {5}}, {{2, 5}, {2, 5}, {2, 5}, {2, 5}}, {8, 9})(t, player, partner);
             t.m_meanings[player].m_TP = {15, 18};
         },
         THREE_SPADES},
        // With the contract ours in hearts the minor's sign-off bids the
        // diamond fit's cheapest bid at any strength: 4D on ten TP.
        {"four of partner's minor with the contract ours in another suit", "T8.AT432.Q73.K43",
         {{ONE_SPADE, 1}, {P}, {ONE_NOTRUMP}, {TWO_DIAMONDS, 20}, {P}, {TWO_HEARTS, 2}, {P}, {THREE_HEARTS, 3}, {P}},
         Lengths({{}, {5}, {2}}, {{}, {}, {5}}, {12, 37}), FOUR_DIAMONDS},
        // The major partner's negative double showed is the fit's cheapest
        // bid from a combined 22 up to 25: fifteen TP opposite his eight.
        {"opener's answer in the doubled major on 15 TP", "AT62.K875.KQ64.6",
         {{ONE_DIAMOND, 1}, {ONE_HEART, 20}, {X, 26}, {TWO_HEARTS}},
         Lengths({{}, {}, {}, {4, 4}}, {{}, {4}}, {8, 37}), TWO_SPADES},
    };
    for (auto const& c : cases) {
        sBidder b(c.hand, c.calls, {}, c.shown);
        const sChoice choice = b.mChoose();
        EXPECT_EQ(choice.call, c.expected) << c.what << " (" << choice.chart << " " << choice.path << ")";
        const CCallInfo info = ExplainThroughCharts(b, choice.call);
        EXPECT_TRUE(HoldsTheHand(info, *b.situation))
            << c.what << ": HCP " << b.situation->m_HCP << " TP " << b.situation->m_TP << " against "
            << ExplanationText(info);
    }
}

// With one suit left at the one level 1NT comes from five HCP, or on less
// without three cards of partner's last suit: with three there the weak hand
// passes, and the 1NT's explanation leaves that hand out.
TEST(Constr1Explanations, OneNotrumpWithOneSuitLeftLeavesOutTheWeakHandThatPasses)
{
    const std::vector<sTypedCall> calls = {{P}, {ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {P}, {ONE_SPADE, 2}, {P}};
    const tShown shown = Lengths({{3}, {}, {}, {4}}, {{}, {}, {4}});
    struct {
        const char* hand;
        int expected;
    } const cases[] = {{"K82.JT98.T753.98", PASS}, {"Q82.JT98.K75.982", ONE_NOTRUMP}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.hand);
        sBidder b(c.hand, calls, {}, shown);
        EXPECT_EQ(b.mChoose().call, c.expected);
        EXPECT_EQ(HoldsTheHand(ExplainThroughCharts(b, ONE_NOTRUMP), *b.situation), c.expected == ONE_NOTRUMP);
    }
}

// Partner's weak jump overcall is raised by the fit rules as any suit of his:
// over their bid to three on a doubleton opposite six, in a major from five TP
// and in a minor from four, whatever the high cards.
TEST(Constr1Explanations, RaisesOfAWeakJumpOvercallFitTheExplanation)
{
    const sHandCase cases[] = {
        {"major raise on a doubleton and 11 TP", "J7.T3.AQJT5.QT74", {{P}, {ONE_DIAMOND, 1}, {TWO_HEARTS, 21}, {TWO_SPADES, 2}},
         Lengths({{}, {}, {6, 6}}), THREE_HEARTS},
        {"minor raise on a doubleton and 12 HCP", "J987.Q2.A8.KQ743", {{ONE_CLUB, 1}, {TWO_DIAMONDS, 21}, {TWO_SPADES, 2}},
         Lengths({{}, {6, 6}}), THREE_DIAMONDS},
    };
    for (auto const& c : cases) {
        sBidder b(c.hand, c.calls, {{WEAK_JUMP_OVERCALLS, IS_ON}}, [&c](sSituationTable& t, ePlayer player, ePlayer partner) {
            c.shown(t, player, partner);
            t.m_meanings[partner].m_TP = {0, 37};
            t.m_meanings[partner].m_HCP = {0, 11};
        });
        const sChoice choice = b.mChoose();
        EXPECT_EQ(choice.call, c.expected) << c.what << " (" << choice.chart << " " << choice.path << ")";
        const CCallInfo info = ExplainThroughCharts(b, choice.call);
        EXPECT_TRUE(HoldsTheHand(info, *b.situation))
            << c.what << ": HCP " << b.situation->m_HCP << " TP " << b.situation->m_TP << " against "
            << ExplanationText(info);
    }
}

// Opposite partner's two cards the jump rebid of a major carries the fit's
// alternative and the longer suits', each written from the six-card meaning
// (deal 4113: the longer suits were copied from a meaning no longer there).
TEST(Constr1Explanations, JumpRebidOppositeTwoCardsKeepsItsLongerSuits)
{
    sAuction a({{ONE_SPADE, 1}, {X}, {ONE_NOTRUMP, 8}, {TWO_DIAMONDS}}, {},
               Lengths({{}, {}, {}, {2, 3}}, {{}, {}, {}, {5}}, {6, 10}));
    const CCallInfo info = ExplainThroughCharts(a, THREE_SPADES);
    bool seven = false, eight = false;
    for (CMeaning const& m : info.m_alternatives) {
        EXPECT_EQ(m.m_HCP.m_max, CMeaning::m_maxPossibleHCP) << ExplanationText(info);
        EXPECT_GE(m.m_HCP.m_min, 0) << ExplanationText(info);
        seven = seven || (m.m_length[SPADES].m_min == 7 && m.m_TP.m_min == 16);
        eight = eight || (m.m_length[SPADES].m_min == 8 && m.m_TP.m_min == 14);
    }
    EXPECT_TRUE(seven && eight) << ExplanationText(info);
}

// In a minor fit the slam rule (MinorGame1) counts each trump beyond eight as
// a point, and Blackwood's explanation counts them alike: fourteen TP with
// four diamonds opposite partner's six and 16 make 32, with three they do not.
TEST(Constr1Explanations, BlackwoodInAMinorFitCountsTheExtraTrumps)
{
    const std::vector<sTypedCall> calls = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}, {P}, {THREE_DIAMONDS, 6}, {P}};
    const tShown shown = Lengths({{}, {6}}, {{}, {}, {4}}, {16, 18});
    const struct {
        const char* hand;
        bool held;
    } cases[] = {{"32.AKQ5.KQ76.832", true}, {"432.AKQ5.KQ7.832", false}};
    for (auto const& c : cases) {
        sBidder b(c.hand, calls, {}, shown);
        const CCallInfo info = ExplainThroughCharts(b, FOUR_NOTRUMPS);
        EXPECT_EQ(info.m_type, TYPE_ACE_ASK) << c.hand;
        EXPECT_EQ(HoldsTheHand(info, *b.situation), c.held) << c.hand << ": TP " << b.situation->m_TP << " against "
                                                             << ExplanationText(info);
    }
}

TEST(Constr1Compute, HandOversToSlamAndConstr2)
{
    ExpectWalks({
        // A known heart fit and slam values at the responder's second turn:
        // the Slam walk asks for aces, its letters following Constr1's on the same path.
        {"slam values in a major fit", "AK32.AKQ2.32.A32", {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_HEARTS, 5}, {P}},
         {}, HeartFit(), FOUR_NOTRUMPS, "nnnnnnynyny" "nnnnnnnnnnnny"},
        // Nothing of Constr1's own applies: Constr2 bids the new four-card
        // suit, its letters following Constr1's on the same path.
        {"nothing to say: Constr2", "5432.J32.Q32.K32", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}},
         {}, Lengths({{4}, {}, {4}}, {{}, {4}}), ONE_SPADE, "nnnnnnnnnnnnnnnnnnnnnnnnnnyy"},
    });
    // The trace names the hand-over and the Constr2 nodes after it.
    {
        sBidder b("5432.J32.Q32.K32", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {P}}, {},
                  Lengths({{4}, {}, {4}}, {{}, {4}}));
        for (sPairProfile& profile : b.table.m_profiles) profile.m_traceFlowcharts = true;
        testing::internal::CaptureStdout();
        b.mChoose();
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(trace.find("flowchart Constr1\nRootNode\n"), 0u) << trace;
        const std::size_t handOver = trace.find("\nMinorRebid2\nFlowchartPart2\nRootNode\n");
        EXPECT_NE(handOver, std::string::npos) << trace;
        EXPECT_EQ(trace.find("flowchart Constr2"), std::string::npos);
        EXPECT_NE(trace.find("\nUnbidFourCard2\n", handOver), std::string::npos) << trace;
    }
    CChartRegistry const& registry = CChartRegistry::mInstance();
    sBidder b("Q32.J2.5432.5432", {{ONE_CLUB, 1}, {P}});
    CTestMarks marks;
    EXPECT_TRUE(registry.m_constr1.m_compute.mSuitable(*b.situation, marks));
    EXPECT_FALSE(registry.m_constr2.m_compute.mSuitable(*b.situation, marks));
    EXPECT_FALSE(registry.m_constr2.m_interp.mSuitable(*b.situation, marks));
    const CCallInfo info = registry.m_constr2.m_interp.mInterpret(*b.situation, ONE_HEART, marks);
    EXPECT_EQ(info.m_call, ONE_HEART);
    EXPECT_EQ(info.m_type, 0);
    EXPECT_TRUE(info.m_alternatives.empty());
}

TEST(Constr2Compute, InterventionDoubleTakesTheJudgesAnswer)
{
    // Partner answered 1S to our 1C and they jumped to 4H: with a bidding
    // budget the judge's choice between standing and doubling stands; at
    // level 0 the penalty count decides.
    SetClockSourceForThisThread(&StoppedClock);
    struct {
        const char* what;
        int level, tricks;
        bool doubles;
    } const cases[] = {
        {"4H two down: double", 1, 8, true},
        {"4H made: no double", 1, 10, false},
        {"level 0, three defensive tricks: the count doubles", 0, 10, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sBidder b("A2.KJ32.KQ3.A432", {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {FOUR_HEARTS}}, {},
                  Lengths({}, {}, {6, 37}));
        b.table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = c.level;
        CFixedPlayOut playOut(0, c.tricks);
        b.situation->m_playOut = &playOut;
        CConstr2ComputeSituation walk(*b.situation);
        CTestMarks marks;
        walk.mComputeIntro(marks);
        EXPECT_EQ(walk.mInterventionDblLogic(marks), c.doubles);
        EXPECT_EQ(playOut.m_playOuts > 0, c.level > 0);
    }
    SetClockSourceForThisThread(nullptr);
}

TEST(Constr2Compute, PreferenceAfterPartnersDoubleOfHisSecondSuit)
{
    // Partner opened 1C and doubled their 2H for penalty, which shows hearts:
    // the preference has no bid of partner's to answer and passes (the
    // strain of his double is never read).
    sBidder b("K5432.32.Q32.K32", {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {TWO_HEARTS}, {X, 25}, {P}}, {},
              [](sSituationTable& t, ePlayer player, ePlayer partner) {
                  Lengths({{4}, {}, {4}})(t, player, partner);
                  (*t.m_callMeanings)[4].m_strainShown[HEARTS] = true;
              });
    CConstr2ComputeSituation walk(*b.situation);
    CTestMarks marks;
    walk.mComputeIntro(marks);
    EXPECT_EQ(walk.m_partnerFirstSuit, CLUBS);
    EXPECT_EQ(walk.m_partnerSecondSuit, HEARTS);
    EXPECT_EQ(walk.mPassOrPreferenceCall(marks), P);
}

TEST(Constr2Compute, TwoOverOneResponderBidsAgainOverTheOpenersTwoNotrump)
{
    // 1S 2H 2NT: the unpassed two-over-one response promised another bid, so
    // twelve points are not left in 2NT opposite the opener's 12-14. The same
    // response from a passed hand promised nothing more.
    const tShown opener = Lengths({{1}, {1}, {0, 2}, {5}}, {{}, {}, {5}}, {13, 21});
    const struct {
        const char* what;
        std::vector<sTypedCall> calls;
        bool passes;
    } cases[] = {
        {"unpassed", {{ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}}, false},
        {"passed hand", {{P}, {P}, {ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}}, true},
    };
    for (auto const& c : cases) {
        sBidder b(".AQ983.9862.AQ75", c.calls, {}, opener);
        const sChoice choice = b.mChoose();
        EXPECT_EQ(choice.call == P, c.passes) << c.what << ": " << choice.call << " (" << choice.chart << " "
                                              << choice.path << ")";
    }
}

TEST(Constr1Compute, TwoOverOneResponderRaisesTheOpenersNewMinor)
{
    // 1S 2C 2D: the unpassed two-over-one response promised another bid, so
    // ten points with four diamonds raise rather than pass below the values
    // for game; from a passed hand the response promised nothing more.
    const tShown opener = Lengths({{}, {4}, {0, 3}, {5}}, {{5}}, {12, 21});
    const struct {
        const char* what;
        std::vector<sTypedCall> calls;
        int call;
    } cases[] = {
        {"unpassed", {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_DIAMONDS, 2}, {P}}, THREE_DIAMONDS},
        {"passed hand", {{P}, {P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_DIAMONDS, 2}, {P}}, P},
    };
    for (auto const& c : cases) ExpectCall(c.what, "Q.Q52.K984.QJ654", c.calls, opener, c.call);
}

TEST(Constr1Compute, SecondSuitWithGameValuesIsTheForcingJump)
{
    // 1D 1S 2D: five spades shown as four and four hearts. The cheapest 2H
    // may be passed (partner holds four hearts on deal 2417), so with game
    // values together the hearts jump to 3H, forcing; short of them, or with
    // a singleton in partner's diamonds, the cheapest bid as before. A new
    // minor jumps alike.
    const std::vector<sTypedCall> calls = {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_DIAMONDS, 5}, {P}};
    const tShown shown = Lengths({{}, {5}, {}, {0, 3}}, {{}, {}, {}, {4}}, {13, 16});
    const struct {
        const char* what;
        const char* hand;
        int call;
    } cases[] = {
        {"17 HCP: the forcing jump", "AK853.AJT3.Q2.K6", THREE_HEARTS},
        {"nine HCP: the cheapest bid", "K9853.KJT3.Q72.6", TWO_HEARTS},
        {"17 HCP, a singleton diamond: the cheapest bid", "AK853.AJT3.6.KQ2", TWO_HEARTS},
    };
    for (auto const& c : cases) ExpectCall(c.what, c.hand, calls, shown, c.call);
    // 1C 1S 2C with four diamonds (deal 864, 2D passed opposite 13 HCP): 3D.
    sBidder minor("KJ942.A.A652.J53", {{ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {P}, {TWO_CLUBS, 5}, {P}}, {},
                  Lengths({{5}, {}, {}, {0, 3}}, {{}, {}, {}, {4}}, {13, 16}));
    const sChoice choice = minor.mChoose();
    EXPECT_EQ(choice.call, THREE_DIAMONDS) << choice.chart << " " << choice.path;
}

TEST(Constr1Compute, LongMinorGoesToGameOverPartnersNotrump)
{
    // 1S 2C 2NT with partner's points known (12-14 TP) but not his high
    // cards: his natural 2NT guards the suits the bidder does not, so with
    // game values the seven-card minor bids 3NT rather than 3C, which stays
    // the call when the combined minimum falls short of game.
    const std::vector<sTypedCall> calls = {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}};
    const struct {
        const char* what;
        const char* hand;
        sRange partnerTP;
        int call;
    } cases[] = {
        {"15 TP opposite 12-14: game", "QT.T2.Q7.AKJ9874", {12, 14}, THREE_NOTRUMPS},
        {"13 TP opposite 12-18: three clubs", "QT.T2.87.AKJ9874", {12, 18}, THREE_CLUBS},
    };
    for (auto const& c : cases) {
        const tShown lengths = Lengths({{1}, {1}, {2}, {5}}, {{6}}, c.partnerTP);
        sBidder b(c.hand, calls, {}, [&](sSituationTable& t, ePlayer player, ePlayer partner) {
            lengths(t, player, partner);
            t.m_meanings[partner].m_HCP = {0, c.partnerTP.m_max};
        });
        const sChoice choice = b.mChoose();
        EXPECT_EQ(choice.call, c.call) << c.what << ": TP " << b.situation->m_TP << " (" << choice.chart << " "
                                       << choice.path << ")";
    }
}

TEST(Constr1Compute, PartnersJumpInAMajorAfterStaymanIsNotPassed)
{
    // 1NT 2C 2D 3H: the invitation with five hearts would be 2H, so the jump
    // shows game values; the notrump opener bids game with two or three
    // cards, as after 1NT 2C 2H 3S with three spades.
    const auto calls = [](int answer, int jump) {
        return std::vector<sTypedCall>{{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, TYPE_STAYMAN}, {P},
                                       {answer, TYPE_STAYMAN_RESPONSE}, {P}, {jump, 2}, {P}};
    };
    const struct {
        const char* what;
        const char* hand;
        int answer, jump;
        int expected;
    } cases[] = {
        {"18 HCP, two hearts", "AK6.J8.KQJ53.A84", TWO_DIAMONDS, THREE_HEARTS, THREE_NOTRUMPS},
        {"16 HCP, three hearts", "762.AQ5.AK5.K974", TWO_DIAMONDS, THREE_HEARTS, FOUR_HEARTS},
        {"16 HCP, three spades over 2H", "Q72.AQ54.AK5.K97", TWO_HEARTS, THREE_SPADES, FOUR_SPADES},
    };
    for (auto const& c : cases) {
        const eSuit major = c.jump == THREE_HEARTS ? HEARTS : SPADES;
        std::vector<sRange> partner(4);
        partner[major] = {5};
        ExpectCall(c.what, c.hand, calls(c.answer, c.jump), Lengths(partner, {}, {7, 21}), c.expected);
    }
}

TEST(Constr1Compute, CompetesToThreeOfTheMajorFitWithTheValuesToInvite)
{
    // 1S 2S 3H: with invitational values together (22 TP or more counting
    // partner's least) the opener bids 3S rather than sell out to 3H; a
    // minimum opener passes.
    const auto shown = Lengths({{}, {}, {}, {3}}, {{}, {}, {}, {5}}, {2, 10});
    const struct {
        const char* what;
        const char* hand;
        int expected;
    } cases[] = {
        {"17 HCP, five spades and six clubs", "AKJ72.9.K.KQJ832", THREE_SPADES},
        {"12 HCP, five spades", "AQ872.K92.Q43.J5", P},
    };
    for (auto const& c : cases)
        ExpectCall(c.what, c.hand, {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}, {THREE_HEARTS, 20}}, shown, c.expected);
}

TEST(Constr1Compute, TwoNotrumpInvitationAcceptedWithoutAJudge)
{
    // 1NT 2C 2S 2NT, the invitation showing 7-8 HCP: with no judge's answer
    // the opener bids 3NT when partner's best hand makes 25 together.
    const struct {
        const char* what;
        const char* hand;
        int expected;
    } cases[] = {
        {"17 HCP", "KQ32.K6.AK95.Q42", THREE_NOTRUMPS},
        {"16 HCP", "KQ32.K6.AK95.J42", P},
    };
    for (auto const& c : cases) ExpectCall(c.what, c.hand, kStaymanTwoNotrump, kStaymanInvitation, c.expected);
}

TEST(Constr1Compute, SixCardMajorOverPartnersFourLevelRaiseIsGame)
{
    // Partner raised the bidder's second suit at four, with game values
    // together: the six-card major is rebid at four (deals 2413, 3578), where
    // the rule's three of the major, no longer legal, passed below game.
    const struct {
        const char* what;
        const char* hand;
        std::vector<sTypedCall> calls;
        tShown shown;
        int expected;
    } cases[] = {
        {"1H 1NT 3D 4D, 18 HCP", "K.AKT932.AT72.A2",
         {{ONE_HEART, 1}, {P}, {ONE_NOTRUMP, TYPE_NOTRUMP}, {P}, {THREE_DIAMONDS, 2}, {P}, {FOUR_DIAMONDS, TYPE_RAISE}, {P}},
         Lengths({{}, {4}, {0, 2}, {0, 3}}, {{}, {4}, {5}}, {6, 10}), FOUR_HEARTS},
        {"1S 2H 2S 3C 4C, 13 HCP", "4.KJ9832.KJ.AT92",
         {{ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2}, {P}, {TWO_SPADES, 2}, {P}, {THREE_CLUBS, 2}, {P}, {FOUR_CLUBS, TYPE_RAISE}, {P}},
         Lengths({{4}, {}, {}, {5}}, {{4}, {}, {5}}, {13, 16}), FOUR_HEARTS},
    };
    for (auto const& c : cases) ExpectCall(c.what, c.hand, c.calls, c.shown, c.expected);
}

TEST(Constr2Compute, FourthSuitNotrumpAfterPartnersPass)
{
    // 1C - 1D - 1H, doubled on the right, then partner passed: the notrump
    // answer goes by the points, as there is no suit of partner's to stay in.
    ExpectWalks({
        {"5 HCP: 1NT", "32.Q432.Q32.J432", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}, {X}, {P}, {P}},
         {}, Lengths({{}, {4}}, {{4}, {}, {4}}), ONE_NOTRUMP, "nnnnnnnnnnnnnnnnnnnnnnnnnnnnynnnnyy"},
    });
}

}  // namespace

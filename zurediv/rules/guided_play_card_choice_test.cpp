#include <gtest/gtest.h>

#include <memory>

#include "zurediv/rules/guided_play_rule_set.h"
#include "zurediv/rules/rules_test_support.h"

using namespace rules_test;

namespace {

// The rule set of the text, its deal on the shared table with the cards played.
std::unique_ptr<CGuidedPlayRuleSet> Lesson(std::string const& text, std::string const& plays = "")
{
    const sTempFile file(text);
    auto set = std::make_unique<CGuidedPlayRuleSet>(file.m_path, SharedTable(), Communicator());
    EXPECT_TRUE(set->m_valid) << set->m_fault.mText();
    Play(*SharedTable(), plays);
    return set;
}

struct sChoiceCase {
    const char* name;
    const std::string& deal;
    const char* dealer;
    const char* auction;
    const char* plays;
    const char* card;
};

}  // namespace

// With no rule for the seat, the set's own choice for a lead and for second,
// third and fourth hand.
TEST(GuidedPlayRuleSet, OwnCardChoice)
{
    const sChoiceCase cases[] = {
        {"lead: lowest of the longest suit, clubs first among equals", kDeal3, "WEST", "1H P 2H P P P", "", "2C"},
        {"second hand follows with its lowest", kDeal3, "WEST", "1H P 2H P P P", "2C", "3C"},
        {"second hand void plays its lowest card of its first suit", kDeal2, "NORTH", "1H P 4H P P P", "6D", "3C"},
        {"East third below second hand's winning-partner card", kDeal3, "SOUTH", "1S P 2S P P P", "AH 4H", "2H"},
        {"East third beats second hand's card", kDeal3, "SOUTH", "1S P 2S P P P", "2D 3D", "AD"},
        {"East third cannot beat second hand's card", kDeal3, "SOUTH", "1S P 2S P P P", "TC QC", "3C"},
        {"North third plays a card it holds", kDeal3, "EAST", "1D P 2D P P P", "KC 9C", "2C"},
        {"West third under partner's winning ace", kDeal3, "NORTH", "1C P 2C P P P", "AD 5D", "2D"},
        {"West third between dummy's top card and second hand's", kDeal3, "NORTH", "1C P 2C P P P", "4D 6D", "8D"},
        {"fourth hand behind partner's winning card", kDeal1, "NORTH", "1S P 4S P P P", "2H 9H 5H", "3H"},
        {"fourth hand wins with its lowest winner", kDeal1, "NORTH", "1S P 4S P P P", "QH TH 8H", "KH"},
        {"fourth hand behind partner's ruff keeps its trumps", kDeal4, "WEST", "1S P 4S P P P", "7C 3S 2C", "2D"},
        {"fourth hand void ruffs a trick partner does not win", kDeal2, "WEST", "1S P 4S P P P", "TC 2C AC", "2S"},
        {"fourth hand that cannot overruff plays its first suit", kDeal2, "WEST", "1H P 4H P P P", "2D 6D QH", "2H"},
    };
    for (sChoiceCase const& c : cases) {
        SCOPED_TRACE(c.name);
        const auto set = Lesson(DealBlocks(c.deal, c.dealer, c.auction), c.plays);
        CTableSupervisor& table = *SharedTable();
        const sCard card = set->mGetCard(table, Communicator());
        EXPECT_EQ(card, Card(c.card));
        EXPECT_TRUE(table.mValidPlay(card));
    }
}

TEST(GuidedPlayRuleSet, FirstRuleInFileOrderGivesTheCardAndLeadsAreCounted)
{
    const std::string rules = "#BEGIN_RULE { ON_LEAD_RULE NORTH #BEGIN_CARD_LIST 3S #END_CARD_LIST } #END_RULE\n"
                              "#BEGIN_RULE { OPENING_LEAD_RULE NORTH 2S } #END_RULE\n"
                              "#BEGIN_RULE { SECOND_HAND_PLAY_RULE1 EAST <TS #BEGIN_CARD_LIST QS #END_CARD_LIST } "
                              "#END_RULE\n";
    const auto set = Lesson(DealBlocks(kDeal3, "WEST", "1H P 2H P P P") + rules);
    CTableSupervisor& table = *SharedTable();
    EXPECT_EQ(set->mGetCard(table, Communicator()), Card("3S"));
    EXPECT_EQ(set->m_northState.m_timesOnLead, 1);
    Play(table, "3S");
    EXPECT_EQ(set->mGetCard(table, Communicator()), Card("QS"));
    EXPECT_EQ(set->m_eastState.m_timesOnLead, 0);  // not on lead

    // Without a rule the own lead counts a lead too.
    const auto bare = Lesson(DealBlocks(kDeal3, "WEST", "1H P 2H P P P"));
    EXPECT_EQ(bare->mGetCard(*SharedTable(), Communicator()), Card("2C"));
    EXPECT_EQ(bare->m_northState.m_timesOnLead, 1);

    // South's card never comes from a rule.
    const auto south = Lesson(DealBlocks(kDeal3, "EAST", "1D P 2D P P P") +
                              "#BEGIN_RULE { ON_LEAD_RULE SOUTH #BEGIN_CARD_LIST JS #END_CARD_LIST } #END_RULE\n");
    EXPECT_EQ(south->mGetCard(*SharedTable(), Communicator()), Card("5D"));
}

TEST(GuidedPlayRuleSet, EngineCardWithoutSignals)
{
    const std::string options = "#USE_LEVEL_ZERO_PLAY #NO_LEVEL_ZERO_SIGNALS\n";
    {
        // On lead the engine's card stays as it is.
        const auto set = Lesson(DealBlocks(kDeal3, "WEST", "1H P 2H P P P") + options);
        CTableSupervisor& table = *SharedTable();
        const sCard card = set->mGetCard(table, Communicator());
        EXPECT_EQ(card, table.mGetHintCard());
        EXPECT_TRUE(table.mValidPlay(card));
        EXPECT_EQ(set->m_northState.m_timesOnLead, 0);  // the engine's card counts no lead
    }
    {
        // Three diamonds behind the ace already played: the lowest of them.
        const auto set = Lesson(DealBlocks(kDeal3, "WEST", "1H P 2H P P P") + options, "3D AD");
        EXPECT_EQ(set->mGetCard(*SharedTable(), Communicator()), Card("5D"));
    }
    {
        // Void in the suit led: a discard from a longer suit is its lowest card; a ruff stays.
        const auto set = Lesson(DealBlocks(kDeal2, "NORTH", "1H P 4H P P P") + options, "6D");
        CTableSupervisor& table = *SharedTable();
        const sCard card = set->mGetCard(table, Communicator());
        const sCard hint = table.mGetHintCard();
        if (hint.suit == HEARTS) {
            EXPECT_EQ(card, hint);
        } else {
            EXPECT_EQ(card.suit, hint.suit);
            const int holding = table.mGetDeal().mGetHand(SOUTH).m_holdings[hint.suit];
            EXPECT_EQ(card.rank, holding & -holding);
        }
    }
    {
        // Without the engine's card the option changes nothing.
        const auto set = Lesson(DealBlocks(kDeal3, "WEST", "1H P 2H P P P") + "#NO_LEVEL_ZERO_SIGNALS\n");
        EXPECT_EQ(set->mGetCard(*SharedTable(), Communicator()), Card("2C"));
    }
}

// A lesson deal played through the supervisor as the lesson table plays it:
// North, East and West are the computer's, and each of their cards is the
// rule set's, forced; South is the user, who plays low. Beside it a set of
// the same deal without rules plays the same cards on a table of its own:
// the cards the two sets answer differently are those the rules gave, and
// every other card of the lesson is the set's own choice.
TEST(GuidedPlayRuleSet, PlaysALessonDealByItsRules)
{
    const std::string path = std::string(ZUREDIV_RULES_TEST_DIR) + "/guided_deal.txt";
    std::unique_ptr<CTableSupervisor> table;
    CGuidedPlayRuleSet rules(path, table, Communicator());
    ASSERT_TRUE(rules.m_valid) << rules.m_fault.mText();
    ASSERT_EQ(rules.m_rules.size(), 5u);
    ASSERT_EQ(table->mGetState(), START_OF_CARDPLAY);
    for (ePlayer seat : {NORTH, EAST, WEST}) ASSERT_EQ(Step(*table, CV_MAKE_COMPUTER, PASS, sCard(), seat), TS_NO_ERROR);

    // The same file up to its rules.
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    const std::string withoutRules = text.str().substr(0, text.str().find("#END_DEAL_SPEC"));
    const sTempFile bareFile(withoutRules);
    CGuidedPlayRuleSet bare(bareFile.m_path, SharedTable(), Communicator());
    ASSERT_TRUE(bare.m_valid) << bare.m_fault.mText();
    ASSERT_TRUE(bare.m_rules.empty());
    CTableSupervisor& twin = *SharedTable();

    std::vector<std::string> ruled;
    while (table->mGetState() == START_OF_CARDPLAY || table->mGetState() == DURING_CARDPLAY) {
        const ePlayer seat = table->mGetPlayer();
        const int trick = table->mGetTrickNumber() + 1;
        sCard card;
        if (seat == SOUTH) {
            card = LowestLegal(*table);
            ASSERT_EQ(Step(*table, CV_PLAY, PASS, card), TS_NO_ERROR);
        } else {
            card = rules.mGetCard(*table, Communicator());
            ASSERT_EQ(Step(*table, CV_FORCE_PLAY, PASS, card), TS_NO_ERROR) << "trick " << trick << " " << card;
            const sCard own = bare.mGetCard(twin, Communicator());
            if (!(own == card)) {
                std::ostringstream played;
                played << trick << " " << COutPlayer(seat) << " " << card;
                ruled.push_back(played.str());
            }
        }
        ASSERT_EQ(Step(twin, CV_PLAY, PASS, card), TS_NO_ERROR);
    }
    EXPECT_EQ(table->mGetTrickNumber(), 13);
    // North's discard list passes over the two of clubs, played at the fourth trick.
    EXPECT_EQ(ruled, (std::vector<std::string>{"1 North 2S", "1 East QS", "2 East KH", "2 West 3H", "7 North 3S"}));
    EXPECT_EQ(table->mGetPlayArray(6, 0), Card("KD"));
    EXPECT_EQ(rules.m_eastState.m_timesOnLead, 5);
}

// Tables for the tests of the guided-practice rules: a deal stepped into a
// supervisor (every seat a person's), its auction and the cards played so
// far, written as the rule files write them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/deal_text.h"
#include "engine/supervisor/table_supervisor.h"
#include "zurediv/rules/guided_play_rule_set.h"

namespace rules_test {

inline CThreadCommunicator& Communicator() { return CTableSupervisor::m_uncommunicativeCommunicator; }

// "KS", "td": the rank, then the suit.
inline sCard Card(std::string const& text)
{
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "CDHS";
    const size_t rank = ranks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(0)))));
    const size_t suit = suits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(1)))));
    if (rank == std::string::npos || suit == std::string::npos) throw "rules_test::Card";
    return sCard(static_cast<eSuit>(suit), 1 << rank);
}

inline std::vector<sCard> Cards(std::string const& text)
{
    std::istringstream in(text);
    std::vector<sCard> cards;
    for (std::string word; in >> word;) cards.push_back(Card(word));
    return cards;
}

// "P", "X", "R", "1S" ... "7N".
inline int Call(std::string const& text)
{
    if (text == "P") return PASS;
    if (text == "X") return DBL;
    if (text == "R") return REDOUBLE;
    return BID(text.at(0) - '0', static_cast<eSuit>(std::string("CDHSN").find(text.at(1))));
}

inline int ErrorOf(uint64_t step) { return static_cast<int>(step >> 32); }

inline int Step(CTableSupervisor& table, eCommandVariety variety, int call = PASS, sCard card = sCard(),
                ePlayer player = NO_PLAYER)
{
    sCommand command;
    command.m_variety = variety;
    command.m_call = call;
    command.m_card = card;
    command.m_player = player;
    return ErrorOf(table.mStep(command, Communicator()));
}

// Plays each card as a person's (the seat to act must be a person's).
inline void Play(CTableSupervisor& table, std::string const& cards)
{
    for (sCard const& card : Cards(cards)) ASSERT_EQ(Step(table, CV_PLAY, PASS, card), TS_NO_ERROR) << card;
}

// The tests' one lesson table: building a table is costly, so every test
// takes this one over.
inline std::unique_ptr<CTableSupervisor>& SharedTable()
{
    static std::unique_ptr<CTableSupervisor> table;
    return table;
}

// The deal (PBN, North first) with its auction stepped in and the cards
// played, on the shared table (every seat a person's).
inline CTableSupervisor& Table(std::string const& pbn, ePlayer dealer, std::string const& auction,
                               std::string const& plays = "")
{
    CGuidedPlayRuleSet::mMakeLessonTable(SharedTable(), Communicator());
    CTableSupervisor& table = *SharedTable();
    sCommand deal;
    deal.m_variety = CV_NEXT_DEAL_SPECIFIED;
    deal.m_player = dealer;
    EXPECT_TRUE(ParsePbnDeal(pbn, deal.m_deal));
    EXPECT_EQ(ErrorOf(table.mStep(deal, Communicator())), TS_NO_ERROR);
    std::istringstream calls(auction);
    for (std::string call; calls >> call;) EXPECT_EQ(Step(table, CV_CALL, Call(call)), TS_NO_ERROR) << call;
    Play(table, plays);
    return table;
}

// The lowest card of the seat to act in the suit led, or in its first suit held.
inline sCard LowestLegal(CTableSupervisor const& table)
{
    const tHand hand = table.mGetDeal().mGetHand(table.mGetPlayer());
    int suit = table.mGetPositionInTrick() > 0 ? table.mGetPlayArray(table.mGetTrickNumber(), 0).suit : CLUBS;
    if (hand.m_lengths[suit] == 0) {
        suit = CLUBS;
        while (hand.m_lengths[suit] == 0) ++suit;
    }
    const int holding = hand.m_holdings[suit];
    return sCard(static_cast<eSuit>(suit), holding & -holding);
}

// Plays n cards, each the lowest legal card of the seat to act (a person's).
inline void PlayLowest(CTableSupervisor& table, int n)
{
    for (int i = 0; i < n; ++i) ASSERT_EQ(Step(table, CV_PLAY, PASS, LowestLegal(table)), TS_NO_ERROR);
}

// A file of the tests' own, removed with the object.
struct sTempFile {
    std::string m_path;
    explicit sTempFile(std::string const& text)
    {
        static int count = 0;
        m_path = ::testing::TempDir() + "zurediv_rules_" + std::to_string(getpid()) + "_" + std::to_string(++count);
        std::ofstream(m_path, std::ios::binary) << text;
    }
    ~sTempFile() { std::remove(m_path.c_str()); }
};

// The deals of the tests.
//
// D1: North AKQ2.K43.J32.Q32, East J543.AQ2.AK4.K54, South T98.JT9.QT98.AJT,
// West 76.8765.765.9876.
inline const std::string kDeal1 = "N:AKQ2.K43.J32.Q32 J543.AQ2.AK4.K54 T98.JT9.QT98.AJT 76.8765.765.9876";
// D2: West holds spades and hearts only, South is void in diamonds.
inline const std::string kDeal2 = "N:JT.JT987.5432.T9 ..AKQJT9876.KQJ2 AKQ.AKQ..A876543 98765432.65432..";
// D3: North K932.854.73.Q862 (clubs 4, diamonds 2, hearts 3, spades 4), East
// AQ5.KQ2.AKQ4.753, South J874.J97.J965.K4, West T6.AT63.T82.AJT9.
inline const std::string kDeal3 = "N:K932.854.73.Q862 AQ5.KQ2.AKQ4.753 J874.J97.J965.K4 T6.AT63.T82.AJT9";
// D4: East and West void in clubs.
inline const std::string kDeal4 = "N:K.AK.AK.AKQJT987 76543.T987.T987. JT98.QJ.QJ.65432 AQ2.65432.65432.";

// The first token, then the dealer, vulnerability, hand and auction blocks
// of a guided-play rule file, one line each (lines 1 to 7).
inline std::string DealBlocks(std::string const& pbn, const char* dealer, const char* auction,
                              const char* vulnerability = "NONE")
{
    std::istringstream hands(pbn.substr(2));
    std::string text = std::string("GP\n#BEGIN_DEALER_VUL_INFO { ") + dealer + " " + vulnerability +
                       " } #END_DEALER_VUL_INFO\n";
    for (const char* seat : {"NORTH", "EAST", "SOUTH", "WEST"}) {
        std::string hand;
        hands >> hand;
        text += std::string("#BEGIN_") + seat + "_HAND { " + hand + " } #END_" + seat + "_HAND\n";
    }
    return text + "#BEGIN_AUCTION { " + auction + " } #END_AUCTION\n";
}

}  // namespace rules_test

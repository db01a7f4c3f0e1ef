/*
 * Runs individual signalling rules of CSignalChoices on small worked deals. Holdings are written
 * as text and turned into card masks, so each table row reads like a bridge example and each
 * expected mask lists the cards allowed. The rules are called directly rather than through a full
 * play decision, and every row builds its own arguments or trick, so rows do not affect each other
 * through them. A failure prints the row's name or signal set.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/model/calls.h"
#include "engine/model/deal_text.h"
#include "engine/play/card_text_test_support.h"
#include "engine/play/signal_choices.h"
#include "engine/situations/play_situation_test_support.h"
#include "engine/situations/signaling_arguments.h"

namespace {

// Suits are separated by dots with spades first. A parse failure is recorded but does not stop the
// test, so the checks that follow it may fail as well.
tHand Hand(std::string const& pbn)
{
    tHand hand;
    EXPECT_TRUE(ParsePbnHand(pbn, hand)) << pbn;
    return hand;
}

TEST(SignalingSharedRules, LeadPatternContinuation)
{
    struct Case {
        const char* name;
        // The first card has already gone: K83 after the five means an original K 8 5 3. Leading
        // third and fifth, the player may continue with the king or the three but not the eight;
        // style 11 allows all three. A middle five from 8 5 3 is followed by the eight.
        const char* spades;  // the player's spades now
        int style;
        bool thirdFifth, middleFromThree, secondFromFour;
        // The pattern applies only when the suit was played exactly once before and the player led
        // it; the last two rows break one condition each.
        int playedBefore, ledBefore;
        const char* firstCard;
        bool applies;
        const char* cards;
    } cases[] = {
        {"third and fifth", "K83", 0, true, false, false, 1, 1, "5", true, "K3"},
        {"third and fifth, style 11", "K83", 11, true, false, false, 1, 1, "5", true, "K83"},
        {"middle from three small", "83", 0, false, true, false, 1, 1, "5", true, "8"},
        {"middle from three small, style 2", "83", 2, false, true, false, 1, 1, "5", false, ""},
        {"second from four small", "853", 0, false, false, true, 1, 1, "7", true, "8"},
        {"second from four small, style 2", "853", 2, false, false, true, 1, 1, "7", true, "3"},
        {"led an honour", "K83", 0, true, false, false, 1, 1, "T", false, ""},
        {"played the suit twice", "K83", 0, true, false, false, 2, 1, "5", false, ""},
        {"never led it", "K83", 0, true, false, false, 1, 0, "5", false, ""},
    };
    for (const Case& c : cases) {
        sSignalingArguments a;
        a.m_suit = SPADES;
        // A suit contract, so that the AgainstSuit agreements set below are the ones consulted.
        a.m_contract = FOUR_HEARTS;
        a.m_position = 2;
        a.m_hand = Hand(std::string(c.spades) + ".Q52.J94.75");
        a.m_general.m_computerOpponent = c.style;
        a.m_thirdFifthAgainstSuit = c.thirdFifth;
        a.m_middleFromThreeSmallAgainstSuit = c.middleFromThree;
        a.m_secondFromFourSmallAgainstSuit = c.secondFromFour;
        a.m_playedBefore = c.playedBefore;
        a.m_ledBeforeByPlayer = c.ledBefore;
        a.m_playerFirstCard = Cards(c.firstCard);
        // -1 is no valid card mask, so a rule that reports success without writing its result is
        // caught.
        int cards = -1;
        EXPECT_EQ(CSignalChoices::mLeadPatternContinuation(a, cards), c.applies) << c.name;
        // When the rule does not apply, the output is deliberately not compared; callers get no
        // promise about it.
        if (c.applies) {
            EXPECT_EQ(cards, Cards(c.cards)) << c.name;
        }
    }
}

TEST(SignalingSharedRules, HighCountCardAndOddEvenOrders)
{
    struct Count {
        // The candidates are kept apart from the full holding because both matter: the seven alone
        // is the candidate from K 7, yet the king is part of the holding.
        const char* signalSet;
        const char* holding;
        bool oldCode;
        const char* card;
    } counts[] = {
        {"T9532", "T9532", false, "5"},  // from T 9 x x: not the ten or nine
        {"964", "964", false, "6"},      // the nine without the eight is kept
        {"9642", "9642", true, "9"},     // ... but not in the old code
        {"7", "K7", false, "7"},
        {"74", "74", false, "7"},
        {"753", "753", false, "7"},      // odd: the highest
        {"8642", "8642", false, "6"},    // even: the second highest
        {"8642", "8642", true, "8"},
    };
    // The winners must come back in each result together with the chosen card, whatever that card
    // is.
    const int winners = Cards("A");
    for (const Count& c : counts)
        EXPECT_EQ(CSignalChoices::mHighCountCard(Cards(c.signalSet), winners, Cards(c.holding), c.oldCode),
                  winners | Cards(c.card))
            << c.signalSet;
    // An empty signal set adds nothing, and the king in the holding is not offered in its place.
    EXPECT_EQ(CSignalChoices::mHighCountCard(0, winners, Cards("K"), false), winners);
    EXPECT_EQ(CSignalChoices::mLowCard(Cards("8642"), winners), winners | Cards("2"));

    struct OddEven {
        // Odd spots encourage and even ones discourage when there is a choice: 7 3 gives the
        // three, and 8 6 4 2 gives the two. Lacking the right kind, the highest spot of the other
        // kind is expected, the eight from 8 6 4 or the nine from 9 7 5. With K Q there is no
        // spot, and the result is the holding passed in, without the ace from the winners.
        bool encourage;
        const char* signalSet;
        const char* result;
    } orders[] = {
        {true, "73", "A3"},
        {true, "864", "A8"},  // only even spots: the highest even one
        {false, "975", "A9"},
        {false, "8642", "A2"},
        {true, "KQ", "KQJ"},  // no spot: the whole holding
    };
    for (const OddEven& c : orders)
        EXPECT_EQ(CSignalChoices::mOddEvenCard(c.encourage, Cards(c.signalSet), winners, Cards("KQJ")),
                  Cards(c.result))
            << c.signalSet;
}

TEST(SurroundPlays, WorkedExamples)
{
    struct Case {
        const char* name;
        bool dummyOnLeft;
        const char* holding;
        const char* dummy;
        // Several cards mean that each is acceptable; an empty string is the zero mask, meaning no
        // surround play. From K J 9 6 3 over T 4 the jack or the six may be led.
        const char* allowed;
    } cases[] = {
        {"A Q T x, dummy J x on the right", false, "AQT5", "J4", "AQ5"},
        {"A Q T, dummy J x on the right", false, "AQT", "J4", "AQ"},
        {"dummy K J x: no row", false, "AQT5", "KJ4", ""},
        {"K T 8 x, dummy A J x on the left", true, "KT85", "AJ4", "T"},
        {"K J 9 x x, dummy T x on the right", false, "KJ963", "T4", "J6"},
        {"Q T 8, dummy 9 x on the right", false, "QT8", "94", "T8"},
        {"Q T 8 x, dummy 9 x on the right", false, "QT84", "94", "T4"},
        {"no surround", false, "8642", "AK3", ""},
    };
    CTestMarks marks;
    for (const Case& c : cases) {
        const int h = Cards(c.holding), d = Cards(c.dummy);
        EXPECT_EQ(CSignalChoices::mSurroundingPlayCardsAfterOpeningLead(marks, c.dummyOnLeft, h,
                                                                        static_cast<int>(std::string(c.holding).size()),
                                                                        d, static_cast<int>(std::string(c.dummy).size())),
                  Cards(c.allowed))
            << c.name;
    }
}

TEST(CountAndEncouragement, ObviousCountSituation)
{
    // Each later row changes one feature of the first to show which condition matters. The lone
    // exception that stays true is K J T 5, where the ace led to this trick does no harm.
    struct Case {
        const char* name;
        const char* dummy;
        const char* ledCard;  // the card already in the trick, or "" when the player leads
        int ledBefore;
        bool obvious;
    } cases[] = {
        {"K Q J x, first time, second hand", "KQJ5.Q52.J94.752", "S3", 0, true},
        {"the ace was led to this trick", "KQJ5.Q52.J94.752", "SA", 0, false},
        {"K J T x even after the ace", "KJT5.Q52.J94.752", "SA", 0, true},
        {"an ace in another suit", "KQJ5.A52.J94.752", "S3", 0, false},
        {"led before", "KQJ5.Q52.J94.752", "S3", 1, false},
        {"the player leads", "KQJ5.Q52.J94.752", "", 0, false},
        {"only three cards", "KQJ.Q52.J943.752", "S3", 0, false},
        {"not touching honours", "KQ85.Q52.J94.752", "S3", 0, false},
    };
    CTestMarks marks;
    CFixedLenVec<ePlayer, 14> leaders;
    for (const Case& c : cases) {
        CFixedLenVec13By4<sCard> play;
        // An empty string starts with the terminator, so the position is 0 and no card is put into
        // the trick; otherwise the card is the first of trick 0 and the player is second.
        const int position = *c.ledCard ? 1 : 0;
        if (position) play(0, 0) = Card(c.ledCard);
        EXPECT_EQ(CSignalChoices::mObviousCountSituation(marks, SPADES, play, leaders, 0, position, Hand(c.dummy),
                                                         EAST, SOUTH, NOTRUMP, c.ledBefore),
                  c.obvious)
            << c.name;
    }
}

TEST(CountAndEncouragement, StrengthOfEncouragement)
{
    // Rows come in pairs that vary one thing. K 5 rises from 8000 to 12000 once the ace has gone,
    // and A Q 5 against K 8 4 scores 14000 on the right but 12000 on the left.
    struct Case {
        const char* name;
        ePlayer player;  // South declares: West sits on the left, East on the right
        const char* hand;
        const char* dummy;
        const char* played;  // spades played to the first trick before the player
        // Mostly a score, negative when the holding does not deserve encouragement. Small cards on
        // the left return their own mask instead: 8 5 2 is 64 + 8 + 1 = 73.
        int strength;
    } cases[] = {
        {"K x after the ace went", WEST, "K5", "Q84", "SA", 12000},
        {"K Q after the ace went", WEST, "KQ", "84", "SA", 13000},
        {"K x before it", WEST, "K5", "Q84", "", 8000},
        {"Q T x against K J x, right", EAST, "QT5", "KJ4", "", 6000},
        {"Q T x against K J x, left", WEST, "QT5", "KJ4", "", -1000},
        {"A Q x against the king, right", EAST, "AQ5", "K84", "", 14000},
        {"A Q x against the king, left", WEST, "AQ5", "K84", "", 12000},
        {"small cards against K x, right", EAST, "852", "K4", "", -1000},
        {"small cards, left", WEST, "852", "J4", "", Cards("852")},
        {"the dummy's queen without A or K, right", EAST, "J52", "Q4", "", -4000},
    };
    CTestMarks marks;
    for (const Case& c : cases) {
        CFixedLenVec13By4<sCard> play;
        const int position = *c.played ? 1 : 0;
        if (position) play(0, 0) = Card(c.played);
        // The side suits stay the same in every row, so differences come only from the spades, the
        // seat and the card already played.
        const tHand hand = Hand(std::string(c.hand) + ".Q52.J94.7");
        const tHand dummy = Hand(std::string(c.dummy) + ".A63.KQ8.9");
        EXPECT_EQ(CSignalChoices::mStrengthOfEncouragement(marks, SPADES, play, 0, position, hand, dummy, c.player,
                                                           SOUTH),
                  c.strength)
            << c.name;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/player/bridge_ai.h"
#include "engine/situations/play_situation_test_support.h"

namespace {

// Random-play partnerships, so that every request returns a card.
struct sRandomTable : sPlayTable {
    sRandomTable()
    {
        m_profiles[NORTH_SOUTH].m_randomPlay = true;
        m_profiles[EAST_WEST].m_randomPlay = true;
        mDeal(kTestDeal);
    }
    // The seat's card as the computer player chooses it, then played.
    sCard mRequest(CBridgeAI& ai, std::string const& play = {})
    {
        CAfterOpeningLeadSituation situation = mSituation();
        CTestMarks marks;
        const sCard card = ai.mHintPlay(situation, marks);
        if (!play.empty()) mPlay(play);
        return card;
    }
};

std::string CardText(sCard const& card)
{
    return std::string(1, "CDHS"[card.suit]) + "23456789TJQKA"[__builtin_ctz(static_cast<unsigned>(card.rank))];
}

// South declares, North is dummy; one player decides for both. A plan left
// by a lead holds for the third hand of the same trick only.
TEST(BridgeAIRequests, DeclarerPlanLastsUntilThirdHandOfTheSameTrick)
{
    sRandomTable table;
    CBridgeAI declarer;
    auto requestWithPlan = [&](std::string const& before) {
        if (!before.empty()) table.mPlay(before);
        declarer.m_tactics[CLUBS] = TACTIC_FINESSE;
        table.mRequest(declarer);
        return declarer.m_tactics[CLUBS];
    };
    EXPECT_EQ(requestWithPlan("H9"), TACTIC_NONE) << "dummy second to a defender's lead";
    EXPECT_EQ(requestWithPlan("H4 HQ"), TACTIC_NONE) << "declarer fourth";
    table.mPlay("H2 HK H3 H8 HA");  // North won trick 1 and leads
    table.mRequest(declarer);
    EXPECT_EQ(declarer.m_tacticsTrick, 2);
    EXPECT_EQ(declarer.m_tacticsPosition, 2);
    EXPECT_EQ(declarer.m_tacticsHand, table.m_hands.m_hands[SOUTH]);
    EXPECT_EQ(requestWithPlan("C2 C3"), TACTIC_FINESSE) << "declarer third to dummy's lead";
    EXPECT_EQ(requestWithPlan("CQ CJ"), TACTIC_NONE) << "the next trick";
}

TEST(BridgeAIRequests, DeclarerPlanIsResetWhenPartnerHoldsOtherCards)
{
    sRandomTable table;
    table.mPlay("H9 H4 HQ H2 HK H3 H8 HA C2 C3 CQ CJ");  // South leads trick 3
    CBridgeAI declarer;
    table.mRequest(declarer, "S7");
    declarer.m_tactics[SPADES] = TACTIC_PLAY_HIGH;
    table.mPlay("S3");
    declarer.m_tacticsHand.m_holdings[DIAMONDS] ^= ACE;  // not the hand dummy holds
    table.mRequest(declarer);
    EXPECT_EQ(declarer.m_tactics[SPADES], TACTIC_NONE);
}

TEST(BridgeAIRequests, DefenderHistoryCarriesOnOnlyInOrder)
{
    sRandomTable table;
    table.mPlay("H9 H4");
    CBridgeAI east;
    const sCard first = table.mRequest(east);
    EXPECT_EQ(east.m_signalHistoryTrick, 0);  // the first request starts from the first trick
    EXPECT_EQ(east.m_signalHistoryOwnHand, table.m_dealt.m_hands[EAST]);
    EXPECT_EQ(east.m_signalHistoryDummyHand, table.m_dealt.m_hands[NORTH]);
    tHand expected = table.m_hands.m_hands[EAST];
    expected.m_holdings[first.suit] &= ~first.rank;
    --expected.m_lengths[first.suit];
    EXPECT_EQ(east.m_handAfterLastPlay, expected);

    // East plays that heart and wins the trick: its next request continues.
    east.m_signalHistory[HEARTS] = COUNT_SIGNAL;
    table.mPlay(CardText(first) + " H2");
    ASSERT_EQ(table.mToPlay(), EAST);
    table.mRequest(east);
    EXPECT_EQ(east.m_signalHistory[HEARTS], COUNT_SIGNAL);

    // A new deal: East's hand is not the one kept, so the history starts again.
    sRandomTable next;
    next.mPlay("H9 H4");
    next.mRequest(east);
    EXPECT_EQ(east.m_signalHistory[HEARTS], NO_PRIMITIVE_SIGNAL);
    EXPECT_EQ(east.m_signalHistoryTrick, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "engine/model/deal_text.h"
#include "engine/model/ut.h"
#include "engine/play/card_text_test_support.h"
#include "engine/play/defender_play_situation.h"
#include "engine/search/play_situation_test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The defender's situation of the seat to play at the table's position.
CDefenderPlaySituation DefenderSituation(sPlayTable& t)
{
    const ePlayer player = t.mToPlay();
    return CDefenderPlaySituation(player, t.m_dealer, t.m_vulnerability, t.m_partScores, t.m_callView, t.m_numCalls,
                                  t.m_declarer, t.m_doubling, t.m_scoreType, t.m_profiles, t.m_hands.m_hands[player],
                                  t.m_interpretations, t.m_meanings, t.m_callInfoView, t.m_communicator,
                                  t.m_contractFromAuction, t.m_contract, t.m_trump, t.m_declarer, t.m_dummy,
                                  t.m_plays, t.m_trick, t.m_cardsInTrick, t.m_leaders, t.m_tricksWon,
                                  t.m_hands.m_hands[t.m_dummy], t.m_dealt.m_hands[player],
                                  t.m_dealt.m_hands[t.m_dummy]);
}

// A random deal from a seeded generator, the same on every platform.
CDeal RandomDeal(std::mt19937& random)
{
    int cards[52];
    for (int i = 0; i < 52; ++i) cards[i] = i;
    for (int i = 51; i > 0; --i) {
        const int j = static_cast<int>(random() % static_cast<uint32_t>(i + 1));
        std::swap(cards[i], cards[j]);
    }
    CDeal deal;
    for (int i = 0; i < 52; ++i) {
        tHand& hand = deal.m_hands[i / 13];
        const int suit = cards[i] / 13;
        hand.m_holdings[suit] |= 1 << (cards[i] % 13);
        ++hand.m_lengths[suit];
    }
    return deal;
}

}  // namespace

// Four computers play whole deals: every card a defender plays after the
// opening lead is the defender's own rule card, never the supervisor's
// fallback.
TEST(DefenderPlay, WholeDealsNeedNoFallbackForDefenders)
{
    std::mt19937 random(4927);
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    const int kContracts[] = {THREE_NOTRUMPS, FOUR_SPADES, FOUR_HEARTS, TWO_CLUBS, FIVE_DIAMONDS, ONE_NOTRUMP};
    int defenderCards = 0, fallbacks = 0;
    CFixedLenVecPartnership2<sPairProfile> profiles;
    auto table = std::make_unique<CTableSupervisor>(sDealSourceSpecification(DS_SPECIFIED),
                                                    static_cast<eDealScoreType>(0), none, profiles,
                                                    static_cast<eDealerType>(0), static_cast<eBestHandType>(0), false,
                                                    none, true, CTableSupervisor::m_unkeptStatistics);
    for (int d = 0; d < 1000; ++d) {
        const ePlayer declarer = static_cast<ePlayer>(d % 4);
        table->mBringUpToOpeningLeadWithDeal(RandomDeal(random), sContract{declarer, kContracts[d % 6], UNDOUBLED});
        CThreadCommunicator communicator;
        for (int card = 0; card < 52; ++card) {
            const bool defender = mPartnershipOf(table->m_playerToAct) != mPartnershipOf(declarer);
            const bool openingLead = card == 0;
            table->mHintPlay(communicator);
            if (defender && !openingLead) {
                ++defenderCards;
                if (table->m_hintCardFallback) {
                    ++fallbacks;
                    ADD_FAILURE() << "deal " << d << " card " << card;
                }
            }
            ASSERT_TRUE(table->mValidPlay(table->m_hintCard)) << "deal " << d << " card " << card;
            table->mStepPlay(table->m_hintCard);
        }
        EXPECT_EQ(table->m_tricksWon[0] + table->m_tricksWon[1], 13);
    }
    EXPECT_EQ(defenderCards, 1000 * 25);
    EXPECT_EQ(fallbacks, 0);
}

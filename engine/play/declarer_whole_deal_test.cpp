/*
 * Plays twenty-four deals through one CTableSupervisor by sending it commands: next deal, a fixed
 * contract, then single forward steps until thirteen tricks are done. Between commands the test
 * reads the supervisor's trick, seat and fallback fields to see what the step did. Because the
 * supervisor is shared, each deal has to be carried on to its next-deal suggestion before the loop
 * starts another.
 */
#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The error code is the upper half of the 64-bit step result; the lower half is dropped.
uint32_t StepError(CTableSupervisor& table, sCommand const& command)
{
    CThreadCommunicator communicator;
    return static_cast<uint32_t>(table.mStep(command, communicator) >> 32);
}

// Whole deals played out by the computer at every seat: every card of the
// declaring side comes from its rules (never the supervisor's fallback),
// and the table accepts each of them.
TEST(DeclarerWholeDeals, EveryCardOfTheDeclaringSideFromItsRules)
{
    sDealSourceSpecification dealSource(DS_CONSECUTIVE);
    CTableSupervisor table(dealSource, RAW_SCORING, CFixedLenVecPlayer4<bool>(false, false, false, false),
                           CFixedLenVecPartnership2<sPairProfile>(), DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT,
                           false, CFixedLenVecPlayer4<bool>(false, false, false, false), true,
                           CTableSupervisor::m_unkeptStatistics);
    const int contracts[] = {THREE_NOTRUMPS, FOUR_SPADES, FOUR_HEARTS, FIVE_CLUBS, TWO_DIAMONDS, SIX_NOTRUMPS};
    sCommand next;
    next.m_variety = CV_NEXT_DEAL_NORMAL;
    sCommand forward;
    forward.m_variety = CV_STEP_FORWARD;
    for (int deal = 0; deal < 24; ++deal) {
        ASSERT_EQ(StepError(table, next), TS_NO_ERROR);
        sCommand contract;
        contract.m_variety = CV_SPECIFY_CONTRACT;
        // Seats repeat every 4 deals and contracts every 6, so the pairs repeat after 12.
        const ePlayer declarer = static_cast<ePlayer>(deal % 4);
        contract.m_contract = sContract{declarer, contracts[deal % 6], UNDOUBLED};
        ASSERT_EQ(StepError(table, contract), TS_NO_ERROR);
        SCOPED_TRACE(deal);
        int cards = 0;
        // A step need not play a card, so the limit exceeds 52; it also ends a deal that stops
        // advancing.
        for (int step = 0; table.m_trick < 13 && step < 120; ++step) {
            const ePlayer toPlay = table.m_playerToAct;
            const int before = table.m_trick * 4 + table.m_cardsInTrick;
            ASSERT_EQ(StepError(table, forward), TS_NO_ERROR);
            if (table.m_trick * 4 + table.m_cardsInTrick == before) continue;
            ++cards;
            if (before > 0 && mPartnershipOf(toPlay) == mPartnershipOf(declarer)) {
                EXPECT_FALSE(table.m_hintCardFallback) << "card " << before;
            }
        }
        EXPECT_EQ(cards, 52);
        // The table's own suggestions score the deal and lead to the next.
        sCommand suggested;
        for (int step = 0; step < 10 && table.m_nextVariety != CV_NEXT_DEAL_NORMAL; ++step) {
            suggested.m_variety = table.m_nextVariety;
            ASSERT_EQ(StepError(table, suggested), TS_NO_ERROR);
        }
    }
}

}  // namespace

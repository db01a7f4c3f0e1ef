// One whole deal among four computers, followed card by card: every card a
// defender plays after the opening lead is one its carding agreements
// allow, and the agreements do narrow the choice where a defender signals.
#include <gtest/gtest.h>

#include "engine/model/deal_text.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The loop asks the table for a hint, checks it if a defender is to act, then plays it, so the
// deal advances on the program's own choices. The checks must come before mStepPlay, because they
// read the turn and the hands as they stood when the card was chosen.
TEST(SignalsInAWholeDeal, DefendersPlayTheAgreedCards)
{
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    CTableSupervisor table(sDealSourceSpecification(DS_SPECIFIED), RAW_SCORING, none,
                           CFixedLenVecPartnership2<sPairProfile>(), DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
                           none, true, CTableSupervisor::m_unkeptStatistics);
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:KQ2.A54.K763.982 65.KQJT.T982.K73 AJT987.32.AQ.AQ4 43.9876.J54.JT65", deal));
    table.mBringUpToOpeningLeadWithDeal(deal, sContract{SOUTH, FOUR_SPADES, UNDOUBLED});
    CThreadCommunicator communicator;
    int defenderCards = 0, narrowed = 0;
    for (int card = 0; card < 52; ++card) {
        const ePlayer seat = table.m_playerToAct;
        const bool defender = mPartnershipOf(seat) != mPartnershipOf(SOUTH);
        table.mHintPlay(communicator);
        const sCard played = table.m_hintCard;
        // Card 0 is the opening lead, which lies outside the later-card agreements checked here.
        if (defender && card > 0) {
            ++defenderCards;
            EXPECT_FALSE(table.m_hintCardFallback) << "card " << card;
            const int held = table.m_hands.m_hands[seat].m_holdings[played.suit];
            const int allowed = CTableSupervisor::mAgreedDefenderCards(table, sDefenderPlaySummary(), played.suit);
            EXPECT_NE(allowed & played.rank, 0) << "card " << card << ": " << played;
            // Counts a turn when the agreements exclude at least one card held in the suit played:
            // holding 9 5 2 with just the 2 allowed counts, a lone card that is allowed does not.
            if ((allowed & held) != held) ++narrowed;
        }
        ASSERT_TRUE(table.mValidPlay(played)) << "card " << card;
        table.mStepPlay(played);
    }
    EXPECT_EQ(table.m_tricksWon[NORTH_SOUTH] + table.m_tricksWon[EAST_WEST], 13);
    // Two defenders hold 26 cards between them, less the opening lead.
    EXPECT_EQ(defenderCards, 25);
    EXPECT_GE(narrowed, 3) << "the agreements narrowed too few of the defenders' cards";
}

}  // namespace

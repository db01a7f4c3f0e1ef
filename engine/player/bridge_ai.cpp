// The computer player's own state and its doorway to the double-dummy solver.
#include "engine/player/bridge_ai.h"

#include <cstdlib>
#include <iostream>

#include "engine/model/deal.h"
#include "engine/player/card_choice.h"
#include "engine/model/ut.h"

namespace {

// The solver's four hands as a deal, lengths counted from the holdings.
CDeal DealOf(tUlcisciHand const* hands)
{
    CDeal deal;
    for (int p = NORTH; p <= WEST; ++p)
        for (int s = CLUBS; s <= SPADES; ++s) {
            deal.m_hands[p].m_holdings[s] = hands[p].m_cards[s];
            // Counted from the mask instead of read from the solver hand's own lengths, because a
            // caller may fill m_cards alone, as the trace test does.
            deal.m_hands[p].m_lengths[s] = CUt::mCardsHeld(hands[p].m_cards[s]);
        }
    return deal;
}

}  // namespace

CBridgeAI::CBridgeAI()
{
    mResetTactics();
}

// Defined here, where card_choice.h makes CCardChoice a complete type. The header only declares
// that class, and unique_ptr cannot delete an incomplete type.
CBridgeAI::~CBridgeAI() = default;

CCardChoice& CBridgeAI::mCardChoice()
{
    if (!m_cardChoice) m_cardChoice = std::make_unique<CCardChoice>();
    return *m_cardChoice;
}

// m_tacticsHand is left as it was; mHintPlay stores it together with the trick and position when
// the declaring side leads.
void CBridgeAI::mResetTactics()
{
    for (eTactic& tactic : m_tactics) tactic = TACTIC_NONE;
    m_tacticsTrick = 0;
    m_tacticsPosition = 0;
}

// m_signalHistoryTrick and the two stored hands are not touched; mHintPlay sets them beside this
// call when a history starts afresh.
void CBridgeAI::mResetSignalHistory()
{
    for (ePrimitiveSignal& signal : m_signalHistory) signal = NO_PRIMITIVE_SIGNAL;
    m_signalHistoryTricksWon[NORTH_SOUTH] = 0;
    m_signalHistoryTricksWon[EAST_WEST] = 0;
}

void CBridgeAI::mUlcisciPrepare(int const& completed, eSuit const& trump)
{
    // The trick and trump are not recorded here, since the first solve does that. With a table
    // last used at trick 6, preparing for trick 5 clears it, while trick 7 keeps it if the trump
    // is the same.
    if (!m_tablePrepared && (completed < m_tableTrick || trump != m_tableTrump)) m_ulcisci.mClearHashTable();
    m_tablePrepared = true;
}

int CBridgeAI::mUlcisciSearch(long const& limit, tUlcisciHand const* hands, tUlcisciHand const& gone,
                              ePlayer const& toPlay, eSuit const& trump, int const& completed,
                              int const& cardsInTrick, sCard const* trick, bool& interrupted,
                              CThreadCommunicator& communicator, bool crossCheck, bool)
{
    interrupted = false;
    // Entries stored for later tricks of the same deal and trump still hold;
    // a trick number that goes back means another deal (or a replay).
    if (!m_tablePrepared && (completed < m_tableTrick || trump != m_tableTrump)) m_ulcisci.mClearHashTable();
    // Recorded before either solver runs, so an interrupted solve still leaves its trick and trump
    // for the next comparison.
    m_tableTrick = completed;
    m_tableTrump = trump;

    int otherTricks = 0;
    if (crossCheck) {
        CFixedLenVec13By4<sCard> played;
        for (int i = 0; i < cardsInTrick; ++i) played(completed, i) = trick[i];
        CFixedLenVec<ePlayer, 14> leaders;
        // The leader sits cardsInTrick seats before the seat to play, and adding 4 keeps the value
        // from going negative. East (1) to play with two cards down gives (1 - 2 + 4) & 3 = 3,
        // West.
        leaders[completed] = static_cast<ePlayer>((toPlay - cardsInTrick + 4) & 3);
        CFixedLenVecSuit4<int> goneMasks;
        for (int s = CLUBS; s <= SPADES; ++s) goneMasks[s] = gone.m_cards[s];
        otherTricks = m_crossCheckSolver.mDoubleDummyValue(limit, DealOf(hands), played, completed, cardsInTrick, leaders,
                                                           goneMasks, toPlay, trump, interrupted);
        // An unfinished value cannot be compared, so the main solve is skipped.
        if (interrupted) return 0;
    }

    const sUlcisciResult result = m_ulcisci.mDoubleDummyCard(limit, hands, gone, toPlay, trump, completed,
                                                             cardsInTrick, trick, communicator, 0, 13 - completed);
    // Preparation covers one solve; the next one checks the trick and trump again.
    m_tablePrepared = false;
    interrupted = result.m_interrupted;
    if (interrupted) return 0;
    if (crossCheck && otherTricks != result.m_tricks) {
        mWriteCrossCheckTrace(std::cout, result.m_tricks, otherTricks, hands, toPlay, trump, cardsInTrick, trick);
        std::cout.flush();
        std::exit(1);
    }
    return result.m_tricks;
}

void CBridgeAI::mWriteCrossCheckTrace(std::ostream& out, int ulcisciTricks, int otherTricks,
                                      tUlcisciHand const* hands, ePlayer const& toPlay, eSuit const& trump,
                                      int const& cardsInTrick, sCard const* trick)
{
    out << "Ulcisci value " << ulcisciTricks << ", CZoltSearch value " << otherTricks << ", " << COutPlayer(toPlay)
        << " to play, " << sCard::strainStr[trump] << " trump\n";
    out << "Played to trick: ";
    for (int i = 0; i < cardsInTrick; ++i)
        out << COutPlayer(static_cast<ePlayer>((toPlay - cardsInTrick + i + 4) & 3)) << ":" << trick[i] << "; ";
    out << "\n" << DealOf(hands);
}

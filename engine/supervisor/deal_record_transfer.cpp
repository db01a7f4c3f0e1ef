// A deal record's exchange with the table supervisor: read from the table
// as it stands, or replayed onto it through the supervisor's own commands.
#include <algorithm>

#include "engine/scoring/bridge_match.h"
#include "engine/scoring/deal_record.h"
#include "engine/supervisor/table_supervisor.h"

// Copies the table into this record, cards first. A bad deal or dealer ends the copy early with
// the cards already overwritten, so after a failure the record must not be used.
int sDealRecord::mReadFromTableSupervisor(CTableSupervisor const& supervisor)
{
    // The cast assigns only the CDeal part and leaves the record's other fields for the lines
    // below.
    static_cast<CDeal&>(*this) = supervisor.m_deal;
    if (!mValidFullDeal()) return DEAL_RECORD_BAD_SUPERVISOR;
    m_dealer = supervisor.m_dealer;
    if (m_dealer < NORTH || m_dealer > WEST) return DEAL_RECORD_BAD_SUPERVISOR;
    for (int side = 0; side < 2; ++side) {
        m_vulnerability[side] = supervisor.m_vulnerable[side];
        m_partScore[side] = supervisor.m_partScores[side];
        m_tricksWon[side] = supervisor.m_tricksWon[side];
    }
    m_numberOfCalls = supervisor.m_numCalls;
    for (int i = 0; i < m_numberOfCalls; ++i) m_calls[i] = supervisor.mGetCallArray(i);
    m_currentTrick = supervisor.m_trick;
    m_cardsInCurrentTrick = supervisor.m_cardsInTrick;
    m_playerToAct = supervisor.m_playerToAct;
    m_currentTrickWinner = supervisor.m_trickWinner;
    // The leaders of tricks beyond the furthest one the supervisor reached, and
    // any leader before there is a contract, are unknown.
    const int furthest = std::max(supervisor.m_trick, supervisor.m_savedTrick);
    // There is one more leader than there are tricks: after the last trick m_currentTrick is 13
    // and slot 13 is still filled, while the plays end at trick 12.
    for (int t = 0; t <= m_currentTrick && t < 14; ++t) {
        m_trickLeaders[t] = t <= furthest && supervisor.m_contract != 0 ? supervisor.m_leaders[t] : NO_PLAYER;
        // Finished tricks give four cards, the current one only those on the table: at trick 3
        // with two cards, tricks 0 to 2 are read whole and then cards 0 and 1.
        for (int k = 0; k < 4 && t < 13; ++k)
            if (t < m_currentTrick || k < m_cardsInCurrentTrick) m_plays(t, k) = supervisor.mGetPlayArray(t, k);
    }
    m_doubling = supervisor.m_doubling;
    m_contract = supervisor.m_contract;
    m_trumpSuit = supervisor.m_trump;
    m_declarer = supervisor.m_declarer;
    m_declarerTricks = -1;
    for (std::string& name : m_playerNames) name.clear();
    return DEAL_RECORD_OK;
}

void sDealRecord::mWriteToTableSupervisor(CTableSupervisor& supervisor) const
{
    CThreadCommunicator& communicator = CTableSupervisor::m_uncommunicativeCommunicator;
    // Asked anew before each call and card, since every step can change the seat to act. The range
    // test keeps a value that is no seat from indexing m_humanSeats.
    auto humanToAct = [&supervisor]() {
        const int seat = supervisor.m_playerToAct;
        return seat >= NORTH && seat <= WEST && supervisor.m_humanSeats[seat];
    };
    sCommand command;
    // The deal on the table is skipped before the recorded one is specified.
    command.m_variety = CV_SKIP_TO_NEXT_DEAL;
    supervisor.mStep(command, communicator);
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_deal = *this;
    command.m_player = m_dealer;
    command.m_nsVulnerable = m_vulnerability[0];
    command.m_ewVulnerable = m_vulnerability[1];
    command.m_dealNumber = 0;
    supervisor.mStep(command, communicator);
    // A record without calls can still hold a contract, which is then set directly. With neither
    // there is nothing to play, so the replay stops after the deal.
    if (m_numberOfCalls == 0) {
        if (m_contract == 0) return;
        command.m_variety = CV_SPECIFY_CONTRACT;
        command.m_contract.m_declarerSeat = m_declarer;
        command.m_contract.m_contractCall = m_contract;
        command.m_contract.m_contractDoubling = m_doubling;
        supervisor.mStep(command, communicator);
    } else {
        command.m_explained = false;
        for (int i = 0; i < m_numberOfCalls && i < kMaxCalls; ++i) {
            // A human seat gets the ordinary command and a computer seat the forcing one, so that
            // the recorded call is made rather than one the computer chooses. The cards below
            // follow the same rule.
            command.m_variety = humanToAct() ? CV_CALL : CV_FORCE_CALL;
            command.m_call = m_calls[i];
            supervisor.mStep(command, communicator);
        }
    }
    // Counts the cards played: trick 3 with two cards gives 14, and a finished deal 4 * 13 = 52,
    // which is also the limit.
    const int position = std::min(4 * m_currentTrick + m_cardsInCurrentTrick, 52);
    for (int i = 0; i < position; ++i) {
        command.m_variety = humanToAct() ? CV_PLAY : CV_FORCE_PLAY;
        command.m_card = m_plays(i / 4, i % 4);
        supervisor.mStep(command, communicator);
    }
}

// A match's board: the deal record of the table as it stands.
bool CBridgeMatch::mStoreDealInfo(CTableSupervisor const& supervisor, int const& score) {
    sDealRecord record;
    // A table without a full valid deal stores nothing in the match.
    if (record.mReadFromTableSupervisor(supervisor) != DEAL_RECORD_OK) return false;
    mStoreDealRecord(std::move(record), score);
    return true;
}

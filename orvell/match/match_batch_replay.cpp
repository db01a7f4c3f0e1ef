/*
 * Plays the remaining boards of a match on a private CTableSupervisor, on the caller's thread
 * through mRun or on a worker through mStart. The constructor takes what the run needs out of the
 * match; mRun then has mPlayBoard step the table through one board after another and collects the
 * finished ones in m_boards. The first failure or a seen cancel request ends the run with its
 * reason in m_failure, and boards finished before it stay in the list. Only m_cancel is atomic, so
 * the results may be read only after mJoin when a worker was used.
 */
#include "orvell/match/match_batch_replay.h"

#include <memory>

#include "engine/model/thread_communicator.h"
#include "engine/supervisor/supervisor_codes.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// Every level of a profile at 0: rules only, no search.
void RulesOnly(sPairProfile& profile) {
    profile.m_playingLevel.m_biddingLevel = 0;
    profile.m_playingLevel.m_openingLeadLevel = 0;
    for (int& level : profile.m_playingLevel.m_aTrickLevels) level = 0;
}

}  // namespace

// `first` is a board index counted from 0. The match is not referred to after construction, and
// RulesOnly changes the replay's own profiles, not the caller's.
CMatchBatchReplay::CMatchBatchReplay(CBridgeMatch const& match, int first, CFixedLenVecPartnership2<sPairProfile> profiles,
                                     int maxSteps)
    : m_first(first),
      m_maxSteps(maxSteps),
      m_boardsTotal(match.m_info.m_numBoards),
      m_startDealNumber(match.m_info.m_startDealNumber),
      m_startNewDealNumber(match.m_info.m_startNewDealNumber),
      m_profiles(std::move(profiles)) {
    for (sPairProfile& profile : m_profiles) RulesOnly(profile);
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined here;
// cancelling first shortens the wait.
CMatchBatchReplay::~CMatchBatchReplay() {
    mCancel();
    mJoin();
}

// `done` runs after success, failure and cancellation alike, so the outcome has to be read from
// GetFailure. It runs on the worker itself and therefore must not call mJoin. A second start needs
// a join first, as assigning to a joinable std::thread ends the program.
void CMatchBatchReplay::mStart(std::function<void()> done) {
    m_worker = std::thread([this, done = std::move(done)] {
        mRun();
        if (done) done();
    });
}

void CMatchBatchReplay::mJoin() {
    if (m_worker.joinable()) m_worker.join();
}

bool CMatchBatchReplay::mRun() {
    sDealSourceSpecification const source(DS_CONSECUTIVE);
    CFixedLenVecPlayer4<bool> const nobody(false, false, false, false);
    std::unique_ptr<CTableSupervisor> table;
    // An exception that left the worker's function would end the program, so it is turned into a
    // failure text.
    try {
        table = std::make_unique<CTableSupervisor>(source, RAW_SCORING, nobody, m_profiles, DEALER_FROM_DEAL_NUMBER,
                                                   BEST_HAND_AS_DEALT, false, nobody, false,
                                                   CTableSupervisor::m_unkeptStatistics);
    } catch (...) {
        m_failure = "CTableSupervisor::CTableSupervisor()";
        return false;
    }
    // Construction can also fail without an exception, which shows only in the table's state.
    if (table->mGetState() == NEVER_CORRECTLY_CONSTRUCTED) {
        m_failure = "CTableSupervisor::CTableSupervisor()";
        return false;
    }
    CThreadCommunicator communicator;
    // With m_first 1 and 4 boards in all, indexes 1, 2 and 3 are played. If m_first is not below
    // the total, nothing is played and the run succeeds.
    for (int board = m_first; board < m_boardsTotal; ++board) {
        // The request is looked at here, between boards, so a board already begun is played on
        // first.
        if (m_cancel.load(std::memory_order_acquire)) {
            m_cancelled = true;
            m_failure = "cancelled";
            return false;
        }
        if (!mPlayBoard(*table, communicator, board)) return false;
    }
    return true;
}

bool CMatchBatchReplay::mPlayBoard(CTableSupervisor& table, CThreadCommunicator& communicator, int board) {
    sCommand command;
    // One step; false (the reason kept) when it fails.
    auto step = [&](eCommandVariety variety, eCommandVariety& next) {
        command.m_variety = variety;
        uint64_t result = 0;
        try {
            result = table.mStep(command, communicator);
        } catch (const char* text) {
            m_failure = text;
            return false;
        } catch (...) {
            m_failure = "CTableSupervisor::mStep()";
            return false;
        }
        // The high 32 bits hold the error and the low 32 bits the next command: 0x0000000300000007
        // gives error 3 and command 7.
        int const error = static_cast<int>(result >> 32);
        next = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
        if (error != TS_NO_ERROR) {
            m_failure = error < static_cast<int>(uErrorCodes.size()) ? uErrorCodes[error] : std::to_string(error);
            return false;
        }
        return true;
    };
    eCommandVariety next = CV_NEXT_DEAL_NORMAL;
    // The table ready for the board, which is dealt by its number.
    int const state = table.mGetState();
    if (state != READY_FOR_ANY_DEAL && state != READY_FOR_SPECIFIED_DEAL && !step(CV_SKIP_TO_NEXT_DEAL, next)) return false;
    CBridgeMatch::uBoardNumbers(m_startDealNumber, m_startNewDealNumber, board, command.m_dealNumber, command.m_newDealNumber);
    if (!step(CV_NEXT_DEAL_SPECIFIED, next)) return false;
    // The same command object serves the remaining steps, so the deal numbers are cleared once the
    // board is dealt.
    command.m_dealNumber = 0;
    command.m_newDealNumber = CVectorOfDigits();
    for (int i = 0; i < m_maxSteps; ++i) {
        // The table's answer to one step is the command of the next. The command goes in by value,
        // so `next` can also receive the answer.
        if (!step(next, next)) return false;
        if (next == CV_INITIALIZE_DEAL) {
            // Played to its end and scored.
            sBoard played;
            // CV_INITIALIZE_DEAL has been announced but not yet run, so the finished deal is still
            // there to be read.
            if (played.record.mReadFromTableSupervisor(table) != DEAL_RECORD_OK) {
                m_failure = "sDealRecord::mReadFromTableSupervisor()";
                return false;
            }
            played.score = table.m_rawScore;
            m_boards.push_back(std::move(played));
            return step(CV_INITIALIZE_DEAL, next);
        }
    }
    m_failure = "The board was not finished.";
    return false;
}

// The computer player of one seat. The table supervisor keeps one per seat
// and asks the seat to act for its call, its opening lead or its card; the
// player hands each request to the decision code of the situation it gets
// (the bidding charts, the lead and play rules) and lets the sampled
// double-dummy search refine a card when the partnership's level asks for it.
//
// What must last from one request to the next lives here, never in a
// situation: the declarer's per-suit plan, a defender's record of its own
// signals, and the double-dummy solver whose table serves every solve of a
// decision and of the later tricks of the same deal. Every solve of the play
// search and of the bidding simulations goes through mUlcisciSearch.
//
// The player stands above the solvers, the situations, the bidding core and
// the card-play rules: nothing below it names it.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"
#include "engine/model/test_marks.h"
#include "engine/play/primitive_signal.h"
#include "engine/play/tactic.h"
#include "engine/search/ulcisci.h"
#include "engine/search/zolt_solver.h"

class CAfterOpeningLeadSituation;
class CCardChoice;
class CBiddingSituation;
class COpeningLeadSituation;
class CThreadCommunicator;

class CBridgeAI {
public:
    CBridgeAI();
    ~CBridgeAI();
    CBridgeAI(const CBridgeAI&) = delete;
    CBridgeAI& operator=(const CBridgeAI&) = delete;

    // The call the seat makes: the bidding situation's choice, with the
    // deciding chart's short name and its y/n path.
    int mHintCall(CBiddingSituation& situation, CTestMarks& marks, bool const& recordPath, std::string& chartName,
                  std::string& path);
    // The opening lead: the lead rules' card.
    sCard mHintOpeningLead(COpeningLeadSituation& situation, CTestMarks& marks);
    // Any card after the opening lead, for declarer (or dummy, played by
    // declarer) or a defender: the rules' card, refined by the sampled
    // card choice when the partnership's level asks for search.
    sCard mHintPlay(CAfterOpeningLeadSituation& situation, CTestMarks& marks);
    // The sampled card choice on the situation (analysed here, on a copy):
    // may replace `card`; true when it decided the card.
    bool mComputeDoubleDummyPlay(CAfterOpeningLeadSituation const& situation, sCard& card, CTestMarks& marks);
    // The working tables of this player's card choices, built on first use.
    CCardChoice& mCardChoice();

    // Before a series of solves at `completed` tricks with `trump`: an
    // unprepared table that cannot serve them is cleared; then it counts as
    // prepared, so the first solve of the series does not check it again.
    void mUlcisciPrepare(int const& completed, eSuit const& trump);
    // One double-dummy solve: the number of the remaining tricks that the
    // side of `toPlay` takes. The table is cleared first when the trick
    // number went back or the trump changed. An interrupted solve (the tick
    // budget or the communicator's stop flag) returns 0 with `interrupted`
    // set; callers discard it. With `crossCheck` (test kind 1161) the
    // independent solver solves the position too, and a disagreement ends
    // the process with exit status 1 after a trace on standard output.
    // `solverFlag` is accepted for the callers' sake and changes nothing.
    int mUlcisciSearch(long const& limit, tUlcisciHand const* hands, tUlcisciHand const& gone, ePlayer const& toPlay,
                       eSuit const& trump, int const& completed, int const& cardsInTrick, sCard const* trick,
                       bool& interrupted, CThreadCommunicator& communicator, bool crossCheck, bool solverFlag);

    void mResetTactics();
    void mResetSignalHistory();

    // The trace of a disagreement between the two solvers.
    static void mWriteCrossCheckTrace(std::ostream& out, int ulcisciTricks, int otherTricks, tUlcisciHand const* hands,
                                      ePlayer const& toPlay, eSuit const& trump, int const& cardsInTrick,
                                      sCard const* trick);

    // Declarer's plan per suit, valid at trick m_tacticsTrick with
    // m_tacticsPosition cards on the table while the seat to play holds
    // m_tacticsHand.
    CFixedLenVecSuit4<eTactic> m_tactics;
    int m_tacticsTrick = 0;
    int m_tacticsPosition = 0;
    tHand m_tacticsHand;
    // A defender's signals per suit, read up to trick m_signalHistoryTrick,
    // with its own and dummy's cards and the tricks won as they stood then.
    CFixedLenVecSuit4<ePrimitiveSignal> m_signalHistory;
    int m_signalHistoryTrick = 12;
    tHand m_signalHistoryOwnHand;
    tHand m_signalHistoryDummyHand;
    CFixedLenVecPartnership2<int> m_signalHistoryTricksWon;
    // The defender's cards without the card last chosen for it.
    tHand m_handAfterLastPlay;
    CUlcisci m_ulcisci;
    // Completed tricks and trump of the last position solved.
    int m_tableTrick = 13;
    int m_tableTrump = NO_SUIT;
    bool m_tablePrepared = true;
    // The independent solver of the cross-check; one per player, so that
    // players of different tables never share it.
    CZoltSolver m_crossCheckSolver;
    // The last card this player chose came from no rule and no search: it
    // is the table supervisor's fallback card.
    bool m_lastCardFallback = false;

private:
    std::unique_ptr<CCardChoice> m_cardChoice;
};

// Auctions bid by the computer at every seat, looked at call by call: how the
// caller's hand stands against the explanation its call receives, and which
// passes leave partner's forcing call unanswered. The measuring program and
// the tests of the charts share it.
#pragma once

#include <functional>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/thread_communicator.h"
#include "engine/supervisor/call_text.h"
#include "engine/supervisor/table_supervisor.h"

// The charts' view of the player to act at the table, built as the hint
// builds it; the profiles and the hand, when given, stand in for the table's
// (they must outlive it).
class CSeatBiddingSituation {
public:
    CSeatBiddingSituation(CTableSupervisor const& t, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                          tHand const& hand);
    explicit CSeatBiddingSituation(CTableSupervisor const& t)
        : CSeatBiddingSituation(t, t.m_profiles, t.m_hands.m_hands[t.m_playerToAct]) {}
    CBiddingSituation& operator*() { return m_situation; }
    CBiddingSituation* operator->() { return &m_situation; }

private:
    CVectorTCallFacade m_calls;
    CVectorCEngineCallInfoFacade m_infos;
    CVectorCMeaningFacade m_meanings;
    CThreadCommunicator m_communicator;
    CBiddingSituation m_situation;
};

// The caller's own figures as the charts see them when the call is chosen.
struct sCallerFigures {
    int m_HCP = 0;
    int m_TP = 0;
    CFixedLenVecSuit4<int> m_length{0, 0, 0, 0};
};

// The figures of the player to act at the table now.
sCallerFigures CallerFigures(CTableSupervisor const& table);

// What of the caller's figures the explanation leaves out ("HCP 11", "D
// length 5"), judged by the alternative that fits best; empty when one
// alternative holds the hand, or when the explanation has no alternative.
// rule, when given, receives the range of that alternative that leaves the
// hand out ("HCP 4-10").
std::string ExplanationMisfit(CCallInfo const& info, sCallerFigures const& figures, std::string* rule = nullptr);

// The call at index is a pass of partner's bid that its explanation marks
// forcing, the right-hand opponent having passed in between.
bool PassOfForcingCall(CTableSupervisor const& table, int index);

// One computer call: the table after it, its index and the caller's figures
// before it.
using tScannedCall = std::function<void(CTableSupervisor const& table, int index, sCallerFigures const& figures)>;

// The table just before a computer call.
using tBeforeCall = std::function<void(CTableSupervisor const& table)>;

// Plays deals first .. first + deals - 1 (consecutive deal numbers, the dealer
// and vulnerability from the deal number) with the computer at every seat and
// both partnerships on the given profiles, calling before (when given) ahead
// of every call and scanned after it. Returns false when the table refused a step.
bool ScanComputerAuctions(CFixedLenVecPartnership2<sPairProfile> const& profiles, long first, long deals,
                          tScannedCall const& scanned, tBeforeCall const& before = nullptr);

// All-computer tables that engine operations keep for themselves: the deal
// generator bids candidate deals on one, the contract reconstruction bids and
// plays a recorded deal on another. Such a table takes its deals one by one
// from its owner, keeps no statistics, and reports to no window.
#pragma once

#include <memory>

#include "engine/supervisor/table_supervisor.h"

// The profile a private table's partnerships start from: rules only (every
// playing level 0, no refinement at level 0), no riskiness, no test, trace,
// random or double-dummy play, and fixed older signalling settings.
sPairProfile PrivateTableProfile();

// A private table with the given scoring and profiles; every seat is played
// by the computer and the dealer of a numbered deal is the number's.
std::unique_ptr<CTableSupervisor> MakePrivateTable(eDealScoreType const& scoreType,
                                                   CFixedLenVecPartnership2<sPairProfile> const& profiles);

// Steps the table with the command and returns the next suggested variety
// (errors are left to the caller to read from the table's state).
eCommandVariety StepPrivateTable(CTableSupervisor& table, sCommand const& command, CThreadCommunicator& communicator);

// Starts the deal of the 32-bit deal number n on the table (with the
// number's dealer and vulnerability), the dealer due to call.
void DealNumberOnPrivateTable(CTableSupervisor& table, long const& n, CThreadCommunicator& communicator);

// Deals the hands on the table (as a new deal with that dealer and
// vulnerability), imposes the contract when one is given (a call above 0),
// and lets the computer make every call and card until the deal is over.
void PlayDealOnPrivateTable(CTableSupervisor& table, CDeal const& deal, ePlayer const& dealer, bool const& nsVulnerable,
                            bool const& ewVulnerable, sContract const& imposed, CThreadCommunicator& communicator);

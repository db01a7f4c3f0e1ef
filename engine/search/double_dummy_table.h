// The double-dummy table of a deal: for each strain (NT, S, H, D, C) and each
// declarer (N, E, S, W) the tricks declarer's side takes when the player on
// declarer's left leads.
#pragma once

#include <string>

#include "engine/model/deal.h"

class CThreadCommunicator;
class CUlcisci;
struct tUlcisciHand;
class CZoltSolver;

struct sDoubleDummyTable {
    int m_tricks[5][4] = {};  // [strain in the order NT, S, H, D, C][declarer]
};

// Strain of each row of the table.
constexpr eSuit kTableStrains[5] = {NOTRUMP, SPADES, HEARTS, DIAMONDS, CLUBS};

// Tricks the side of `leader` takes from the start of play in the strain,
// the searches started from a rough guess. The hands' lengths must be set.
int SolveLeaderTricks(CUlcisci& solver, tUlcisciHand const* hands, ePlayer leader, eSuit strain);

// Solves the 20 results with the main solver; its table is cleared first.
sDoubleDummyTable SolveDoubleDummyTable(CUlcisci& solver, CDeal const& deal);
// The same, stopped by the communicator's stop flag: false, and the table
// incomplete, when a search was stopped.
bool SolveDoubleDummyTable(CUlcisci& solver, CDeal const& deal, CThreadCommunicator& communicator,
                           sDoubleDummyTable& table);

// The same with the cross-check solver; false when the budget ran out.
bool SolveDoubleDummyTableCrossCheck(CZoltSolver& solver, CDeal const& deal, long limit, sDoubleDummyTable& table);

// The 20 counts on one line, separated by blanks, strain by strain.
std::string FormatDoubleDummyTable(sDoubleDummyTable const& table);

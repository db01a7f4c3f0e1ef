#include "engine/search/double_dummy_table.h"

#include "engine/model/thread_communicator.h"
#include "engine/search/ulcisci.h"
#include "engine/search/zolt_solver.h"

namespace {

// Tricks of the leader's side, searched outwards one window at a time from a
// guess; usually two null-window searches where a bisection needs four. -1
// when the communicator stopped a search.
int SolveFromGuess(CUlcisci& solver, tUlcisciHand const* hands, ePlayer leader, eSuit strain, int guess,
                   CThreadCommunicator& communicator)
{
    const tUlcisciHand gone;
    bool stopped = false;
    auto solve = [&](int low, int high) {
        const sUlcisciResult result =
            solver.mDoubleDummyCard(1000000, hands, gone, leader, strain, 0, 0, nullptr, communicator, low, high);
        stopped = stopped || result.m_interrupted;
        return result.m_tricks;
    };
    auto atLeast = [&](int tricks) { return !stopped && solve(tricks - 1, tricks) == tricks; };
    int tricks = guess;
    if (guess < 0) {
        tricks = solve(0, 13);
    } else if (tricks > 0 && !atLeast(tricks)) {
        do --tricks;
        while (tricks > 0 && !atLeast(tricks));
    } else {
        while (tricks < 13 && atLeast(tricks + 1)) ++tricks;
    }
    return stopped ? -1 : tricks;
}

// A rough count of the tricks the side of `leader` takes, in hundredths of a
// trick: high-card points share the tricks, and trump length beyond the
// opponents' adds to them (weights fitted to the tables of random deals).
int EstimateTricks(tUlcisciHand const* hands, ePlayer leader, eSuit strain)
{
    int points = 0, trumps = 0;
    for (int p = 0; p < 4; ++p) {
        const bool ours = (p & 1) == (leader & 1);
        for (int s = 0; s < 4; ++s) {
            const int h = hands[p].m_cards[s];
            if (ours)
                points += 4 * ((h & ACE) != 0) + 3 * ((h & KING) != 0) + 2 * ((h & QUEEN) != 0) + ((h & JACK) != 0);
            if (s == strain) trumps += ours ? hands[p].m_lengths[s] : -hands[p].m_lengths[s];
        }
    }
    return 36 * points + 60 * trumps;
}

// The first guess of the searches from the estimate and `bias` (hundredths
// of a trick). A guess one trick above the answer costs no more searches
// than the answer itself (its failure is the search that bounds the answer),
// one below costs a search more, so the notrump estimate, the less sure one,
// is rounded up by about a third of a trick.
int GuessTricks(tUlcisciHand const* hands, ePlayer leader, eSuit strain, int bias = 0)
{
    const int guess = EstimateTricks(hands, leader, strain) + (strain == NOTRUMP ? 30 : 0) + bias;
    return guess < 0 ? 0 : guess > 1300 ? 13 : guess / 100;
}

}  // namespace

int SolveLeaderTricks(CUlcisci& solver, tUlcisciHand const* hands, ePlayer leader, eSuit strain)
{
    CThreadCommunicator communicator;
    return SolveFromGuess(solver, hands, leader, strain, GuessTricks(hands, leader, strain), communicator);
}

sDoubleDummyTable SolveDoubleDummyTable(CUlcisci& solver, CDeal const& deal)
{
    CThreadCommunicator communicator;
    sDoubleDummyTable table;
    SolveDoubleDummyTable(solver, deal, communicator, table);
    return table;
}

bool SolveDoubleDummyTable(CUlcisci& solver, CDeal const& deal, CThreadCommunicator& communicator,
                           sDoubleDummyTable& table)
{
    tUlcisciHand hands[4];
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) hands[p].m_cards[s] = deal.m_hands[p].m_holdings[s];
    CUlcisci::mSetThirteenLengths(hands);
    // Layouts of a suit recur from deal to deal, so the lead and follow
    // memories of earlier tables still help.
    solver.mClearHashTable(true);
    // How far the answers of the strains solved so far came out above the
    // estimate (hundredths of a trick, summed): the estimate misjudges the
    // strains of one deal alike, so half the mean corrects the next guess.
    int surprise = 0;
    // In each strain both of North and South's searches come before East and
    // West's: a side's two searches share more of their positions than those
    // of the two sides do, and solved in this order the four searches take
    // about 1% fewer nodes in all than in seat order (as measured).
    constexpr int kDeclarerOrder[4] = {0, 2, 1, 3};
    for (int row = 0; row < 5; ++row)
        for (const int declarer : kDeclarerOrder) {
            // Partners as declarers usually take the same number of tricks,
            // and the other side's declarer about the tricks the first left.
            const ePlayer leader = mNextPlayer(static_cast<ePlayer>(declarer));
            const eSuit strain = kTableStrains[row];
            const int guess = declarer >= 2   ? 13 - table.m_tricks[row][declarer - 2]
                              : declarer == 1 ? (table.m_tricks[row][0] < 13 ? table.m_tricks[row][0] + 1 : 13)
                                              : GuessTricks(hands, leader, strain, row ? surprise / (2 * row) : 0);
            const int tricks = SolveFromGuess(solver, hands, leader, strain, guess, communicator);
            if (tricks < 0) return false;
            table.m_tricks[row][declarer] = 13 - tricks;
            if (declarer == 0) surprise += 100 * tricks + 50 - EstimateTricks(hands, leader, strain);
        }
    return true;
}

bool SolveDoubleDummyTableCrossCheck(CZoltSolver& solver, CDeal const& deal, long limit, sDoubleDummyTable& table)
{
    const CFixedLenVec13By4<sCard> played;
    const CFixedLenVecSuit4<int> gone;
    for (int row = 0; row < 5; ++row)
        for (int declarer = 0; declarer < 4; ++declarer) {
            CFixedLenVec<ePlayer, 14> leaders;
            const ePlayer leader = mNextPlayer(declarer);
            leaders[0] = leader;
            bool interrupted = false;
            const int tricks =
                solver.mDoubleDummyValue(limit, deal, played, 0, 0, leaders, gone, leader, kTableStrains[row], interrupted);
            if (interrupted) return false;
            table.m_tricks[row][declarer] = 13 - tricks;
        }
    return true;
}

std::string FormatDoubleDummyTable(sDoubleDummyTable const& table)
{
    std::string line;
    for (int row = 0; row < 5; ++row)
        for (int declarer = 0; declarer < 4; ++declarer) {
            if (!line.empty()) line += ' ';
            line += std::to_string(table.m_tricks[row][declarer]);
        }
    return line;
}

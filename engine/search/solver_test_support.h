// Test helpers shared by the solver tests: random positions reachable in
// play, a plain brute-force search, and calls of both solvers on a position.
#pragma once

#include <cstdint>
#include <algorithm>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/model/deal.h"
#include "engine/model/ut.h"
#include "engine/model/thread_communicator.h"
#include "engine/search/ulcisci.h"
#include "engine/search/zolt_solver.h"

// One position shared by the helpers below. Holdings are rank masks, bit 0 the two and bit 12 the
// ace, with suits indexed clubs, diamonds, hearts, spades. Each of the 52 cards is in one place
// only: a card on the table has left `hold` and is not yet in `gone`. Entries of `trick` from
// `cardsInTrick` on mean nothing.
struct sTestPosition {
    int hold[4][4] = {};  // [seat][suit]
    int gone[4] = {};
    int leader = 0;
    int completed = 0;
    int cardsInTrick = 0;
    sCard trick[3];
    int trump = NOTRUMP;

    // Seats wrap round the table: leader 3 (West) with two cards played gives (3 + 2) & 3 = 1,
    // East.
    int mToPlay() const { return (leader + cardsInTrick) & 3; }
};

// A random position with `tricksLeft` tricks to go (the current one included)
// and `cardsInTrick` legal cards already played to the current trick.
inline sTestPosition RandomPosition(std::mt19937& rng, int tricksLeft, int cardsInTrick, int trump, int leader)
{
    sTestPosition pos;
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck, deck + 52, rng);
    for (int i = 0; i < 52; ++i) {
        const int suit = deck[i] / 13, rank = 1 << (deck[i] % 13);
        // Dealing the first cards round in turn gives every hand exactly `tricksLeft` of them.
        // With 4 tricks left, cards 0-15 are dealt and the other 36 count as gone, just what 9
        // completed tricks use up.
        if (i < 4 * tricksLeft)
            pos.hold[i % 4][suit] |= rank;
        else
            pos.gone[suit] |= rank;
    }
    pos.trump = trump;
    pos.leader = leader;
    pos.completed = 13 - tricksLeft;
    // The table's cards are taken out of the hands only after the full deal, so seats that have
    // played hold one card fewer, as the main solver's entry check demands.
    for (int i = 0; i < cardsInTrick; ++i) {
        const int p = (leader + i) & 3;
        int choices[13][2];
        int n = 0;
        // The test of `i` comes first because `trick[0]` is not set until the leader has played.
        const bool follow = i > 0 && pos.hold[p][pos.trick[0].suit];
        for (int s = 0; s < 4; ++s) {
            if (follow && s != pos.trick[0].suit) continue;
            for (int h = pos.hold[p][s]; h; h &= h - 1) {
                choices[n][0] = s;
                choices[n][1] = h & -h;
                ++n;
            }
        }
        // `n` is at least 1 as long as `tricksLeft` is, since each seat plays at most once here;
        // with no tricks left this would divide by zero.
        const int pick = static_cast<int>(rng() % static_cast<unsigned>(n));
        pos.hold[p][choices[pick][0]] &= ~choices[pick][1];
        pos.trick[i] = sCard(static_cast<eSuit>(choices[pick][0]), choices[pick][1]);
        pos.cardsInTrick = i + 1;
    }
    return pos;
}

// Tricks of the side to move from here on, by trying every legal card.
inline int BruteForce(sTestPosition pos)
{
    const int p = pos.mToPlay();
    // Empty hands can only turn up at a trick start, as a player due in the middle of a trick
    // still has a card. Without this end of the recursion the result would be -1.
    if (pos.cardsInTrick == 0) {
        int any = 0;
        for (int s = 0; s < 4; ++s) any |= pos.hold[p][s];
        if (!any) return 0;
    }
    const bool follow = pos.cardsInTrick > 0 && pos.hold[p][pos.trick[0].suit];
    int best = -1;
    for (int s = 0; s < 4; ++s) {
        if (follow && s != pos.trick[0].suit) continue;
        for (int h = pos.hold[p][s]; h; h &= h - 1) {
            const int rank = h & -h;
            // Each card is tried on its own copy, so nothing has to be taken back.
            sTestPosition next = pos;
            next.hold[p][s] &= ~rank;
            int value;
            if (pos.cardsInTrick < 3) {
                next.trick[pos.cardsInTrick] = sCard(static_cast<eSuit>(s), rank);
                next.cardsInTrick = pos.cardsInTrick + 1;
                // The next player is an opponent, and his value counts his side's tricks. The two
                // sides share all tricks from the current one on: with 10 completed and 1 for him,
                // 13 - 10 - 1 = 2 are ours.
                const int left = 13 - pos.completed;
                value = left - BruteForce(next);
            } else {
                sCard cards[4] = {pos.trick[0], pos.trick[1], pos.trick[2], sCard(static_cast<eSuit>(s), rank)};
                int win = 0;
                for (int q = 1; q < 4; ++q)
                    if (cards[q].suit == cards[win].suit ? cards[q].rank > cards[win].rank : cards[q].suit == pos.trump)
                        win = q;
                // `win` counts from the leader, not from North: leader 2 and `win` 3 make seat 1
                // the winner.
                const int winner = (pos.leader + win) & 3;
                next.leader = winner;
                next.completed = pos.completed + 1;
                next.cardsInTrick = 0;
                const int rest = BruteForce(next);
                // The tricks after this one. If an opponent wins it, `rest` is his side's share of
                // them: with 10 completed and `rest` 1, our side gets 12 - 10 - 1 = 1.
                const int left = 12 - pos.completed;
                value = ((winner ^ p) & 1) == 0 ? 1 + rest : left - rest;
            }
            if (value > best) best = value;
        }
    }
    return best;
}

inline void ToUlcisci(sTestPosition const& pos, tUlcisciHand* hands, tUlcisciHand& gone)
{
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) hands[p].m_cards[s] = pos.hold[p][s];
    CUlcisci::mSetThirteenLengths(hands);
    for (int s = 0; s < 4; ++s) gone.m_cards[s] = pos.gone[s];
}

// With the default bounds the solver searches every possible count, as it cuts a maximum of 13 to
// the tricks left. A narrower window clamps the answer: from 2 to 3, a true 1 comes back as 2. A
// stopped search returns 0 tricks with `m_interrupted` set. Stored positions stay in `solver`
// between calls, as nothing here clears them.
inline sUlcisciResult SolveMain(CUlcisci& solver, sTestPosition const& pos, int minTricks = 0, int maxTricks = 13,
                                long limit = 1000000)
{
    tUlcisciHand hands[4];
    tUlcisciHand gone;
    ToUlcisci(pos, hands, gone);
    CThreadCommunicator communicator;
    return solver.mDoubleDummyCard(limit, hands, gone, static_cast<ePlayer>(pos.mToPlay()),
                                   static_cast<eSuit>(pos.trump), pos.completed, pos.cardsInTrick, pos.trick,
                                   communicator, minTricks, maxTricks);
}

inline int SolveCrossCheck(CZoltSolver& solver, sTestPosition const& pos, long limit = 1000000)
{
    CDeal deal;
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) {
            deal.m_hands[p].m_holdings[s] = pos.hold[p][s];
            deal.m_hands[p].m_lengths[s] = CUt::mCardsHeld(pos.hold[p][s]);
        }
    CFixedLenVec13By4<sCard> played;
    // Indexed by trick number, then by order of play from the leader; only the current trick is
    // filled in, and `leaders` likewise.
    for (int i = 0; i < pos.cardsInTrick; ++i) played(pos.completed, i) = pos.trick[i];
    CFixedLenVec<ePlayer, 14> leaders;
    leaders[pos.completed] = static_cast<ePlayer>(pos.leader);
    CFixedLenVecSuit4<int> gone;
    for (int s = 0; s < 4; ++s) gone[s] = pos.gone[s];
    bool interrupted = false;
    return solver.mDoubleDummyValue(limit, deal, played, pos.completed, pos.cardsInTrick, leaders, gone,
                                    static_cast<ePlayer>(pos.mToPlay()), static_cast<eSuit>(pos.trump), interrupted);
}

inline std::ostream& operator<<(std::ostream& out, sTestPosition const& pos)
{
    static const char* kSeat = "NESW";
    static const char* kRanks = "23456789TJQKA";
    out << "completed " << pos.completed << " leader " << kSeat[pos.leader] << " trump " << pos.trump << " hands";
    for (int p = 0; p < 4; ++p) {
        out << ' ' << kSeat[p] << ':';
        // Spades first and clubs last, a dot between suits, so a void shows as nothing: ace and
        // king of spades with the seven of diamonds print as AK..7. with the final dot before the
        // empty clubs.
        for (int s = 3; s >= 0; --s) {
            for (int r = 12; r >= 0; --r)
                if (pos.hold[p][s] & (1 << r)) out << kRanks[r];
            if (s) out << '.';
        }
    }
    out << " table";
    // A card's rank is a single bit, so its trailing zeros index `kRanks`: 4096 gives 12, the ace.
    for (int i = 0; i < pos.cardsInTrick; ++i)
        out << ' ' << "CDHS"[pos.trick[i].suit] << kRanks[__builtin_ctz(static_cast<unsigned>(pos.trick[i].rank))];
    return out;
}

// Calls check(position, description) on three random endings of one to four
// tricks for every strain, leader and number of cards on the table.
template <typename Check>
void ForEachSmallEnding(std::mt19937& rng, Check check)
{
    // In all 4 x 5 x 4 x 4 x 3 = 960 positions. Four tricks keep `BruteForce` affordable: each
    // hand has at most 24 orders of play, so no more than 24^4 = 331,776 lines.
    for (int tricks = 1; tricks <= 4; ++tricks)
        for (int trump = 0; trump <= 4; ++trump)
            for (int leader = 0; leader < 4; ++leader)
                for (int inTrick = 0; inTrick < 4; ++inTrick)
                    for (int k = 0; k < 3; ++k) {
                        // All cases draw from one generator in turn, so a case depends on those
                        // before it; the description therefore spells out the whole position.
                        const sTestPosition pos = RandomPosition(rng, tricks, inTrick, trump, leader);
                        std::ostringstream text;
                        text << "tricks " << tricks << " trump " << trump << " leader " << leader << " in trick "
                             << inTrick << " case " << k << "\n"
                             << pos;
                        check(pos, text.str());
                    }
}

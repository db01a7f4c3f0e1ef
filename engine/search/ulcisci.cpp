#include "engine/search/ulcisci.h"

#include <array>
#include <utility>

#include "engine/model/clock.h"
#include "engine/model/thread_communicator.h"
#include "engine/model/ut.h"
#include "engine/search/sort_by_key.h"

namespace {

constexpr const char* kEntryName = "CUlcisci::mDoubleDummyCard";

// Positions of fewer tricks are searched faster than they are looked up.
constexpr int kTableMinTricks = 2;
inline int Lowest(int h) { return h & -h; }
// Holdings in the search are always 13-bit masks, so the tables are read
// without the range checks of the public lookups.
inline int Highest(int h) { return CUt::m_highestCard[static_cast<size_t>(h)]; }
inline int Count(int h) { return CUt::m_cardsHeld[static_cast<size_t>(h & 8191)]; }
// Position of a rank bit: two 0 ... ace 12.
inline int RankIndex(int rank) { return 31 - __builtin_clz(static_cast<unsigned>(rank)); }
// Bit compression in two halves (7 and 6 bits): the bits of x selected by m,
// moved down together.
constexpr auto kCompress = [] {
    std::array<std::array<uint8_t, 128>, 128> table{};
    for (int m = 0; m < 128; ++m)
        for (int x = 0; x < 128; ++x) {
            int out = 0, k = 0;
            for (int b = 0; b < 7; ++b)
                if (m & (1 << b)) out |= ((x >> b) & 1) << k++;
            table[static_cast<size_t>(m)][static_cast<size_t>(x)] = static_cast<uint8_t>(out);
        }
    return table;
}();
inline int Compress(int x, int m)
{
    const int low = kCompress[static_cast<size_t>(m & 127)][static_cast<size_t>(x & 127)];
    const int high = kCompress[static_cast<size_t>(m >> 7)][static_cast<size_t>((x >> 7) & 127)];
    return low | (high << CUt::m_cardsHeld[static_cast<size_t>(m & 127)]);
}
// Bit i of a 13-bit value moved to bit 2i.
constexpr auto kSpread = [] {
    std::array<uint32_t, 8192> table{};
    for (int x = 0; x < 8192; ++x)
        for (int b = 0; b < 13; ++b)
            if (x & (1 << b)) table[static_cast<size_t>(x)] |= 1u << (2 * b);
    return table;
}();

// Owner-string mask of the top k cards of a suit.
constexpr auto kTopMask = [] {
    std::array<uint32_t, 14> table{};
    for (int k = 1; k <= 13; ++k) table[static_cast<size_t>(k)] = ((1u << (2 * k)) - 1) << (26 - 2 * k);
    return table;
}();
inline uint32_t TopMask(int k) { return kTopMask[static_cast<size_t>(k)]; }

// Each hand's length in each suit has four bits of CUlcisci::m_lengthFields:
// North's four suits, then the diamonds, hearts and spades of East, South and
// West, and last the clubs of East, South and West.
constexpr auto kLengthShift = [] {
    std::array<std::array<uint8_t, 4>, 4> table{};
    int field = 0;
    for (int s = 0; s < 4; ++s) table[0][static_cast<size_t>(s)] = static_cast<uint8_t>(4 * field++);
    for (int p = 1; p < 4; ++p)
        for (int s = 1; s < 4; ++s) table[static_cast<size_t>(p)][static_cast<size_t>(s)] = static_cast<uint8_t>(4 * field++);
    for (int p = 1; p < 4; ++p) table[static_cast<size_t>(p)][0] = static_cast<uint8_t>(4 * field++);
    return table;
}();
inline uint64_t LengthUnit(int player, int suit)
{
    return uint64_t{1} << kLengthShift[static_cast<size_t>(player)][static_cast<size_t>(suit)];
}

// Which of the first `count` cards of a trick wins it so far.
inline int WinningPosition(sCard const* cards, int count, int trump)
{
    int win = 0;
    for (int q = 1; q < count; ++q)
        if (cards[q].suit == cards[win].suit ? cards[q].rank > cards[win].rank : cards[q].suit == trump) win = q;
    return win;
}
// Every rank strictly above the given rank bit.
inline int Above(int rank) { return 8191 & ~((rank << 1) - 1); }

}  // namespace

CUlcisci::CUlcisci() : m_keys(size_t{1} << kKeyBits, sKeyNode{0, -1, 0, 0})
{
    m_entries.reserve(kMaxEntries);
    for (auto& player : m_hold)
        for (auto& holding : player) holding = 0;
}

CUlcisci::~CUlcisci() = default;


int CUlcisci::mGetWindow(int min, int max)
{
    if (!(min < max)) throw "CUlcisci::mGetWindow";
    return (min + max + 1) / 2;
}

void CUlcisci::mSetThirteenLengths(tUlcisciHand* hands)
{
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) hands[p].m_lengths[s] = Count(hands[p].m_cards[s] & 8191);
}

void CUlcisci::mClearHashTable()
{
    mClearPositions();
    for (auto& player : m_history)
        for (auto& suit : player)
            for (auto& score : suit) score = 0;
}

// A lead that refuted the position after other leads failed: leads of that
// card by that player go earlier from now on, and those tried before it
// later, the more so the more tricks were left. The scores are halved before
// they could outgrow the weights.
void CUlcisci::mRecordCutoff(int player, sMove const* moves, bool const* tried, int cut, int remaining)
{
    const int32_t weight = remaining * remaining;
    auto& scores = m_history[player];
    int32_t most = scores[moves[cut].m_suit][RankIndex(moves[cut].m_rank)] += weight;
    for (int i = 0; i < cut; ++i)
        if (tried[i]) {
            const int32_t score = scores[moves[i].m_suit][RankIndex(moves[i].m_rank)] -= weight;
            if (-score > most) most = -score;
        }
    if (most < (1 << 20)) return;
    for (auto& p : m_history)
        for (auto& s : p)
            for (auto& v : s) v /= 2;
}

void CUlcisci::mClearPositions()
{
    for (int32_t slot : m_usedKeys) m_keys[static_cast<size_t>(slot)] = sKeyNode{0, -1, 0, 0};
    m_usedKeys.clear();
    m_entries.clear();
}

sUlcisciResult CUlcisci::mDoubleDummyCard(long limit, tUlcisciHand const* h, tUlcisciHand gone, ePlayer to_play,
                                          eSuit trump, int completed, int which_hand, sCard const* trick,
                                          CThreadCommunicator& communicator, int min_tricks, int max_tricks)
{
    // What the earlier searches learnt about leads counts half as much.
    for (auto& player : m_history)
        for (auto& suit : player)
            for (auto& score : suit) score /= 2;
    m_startTicks = ClockTicks();
    m_tickLimit = limit;
    m_pollCount = 0;
    m_interrupted = false;
    m_communicator = &communicator;

    if (h == nullptr || to_play < 0 || to_play > 3 || trump < 0 || trump > 4 || completed < 0 || completed > 12 ||
        which_hand < 0 || which_hand > 3 || (which_hand > 0 && trick == nullptr))
        throw kEntryName;
    if (max_tricks == 13) max_tricks = 13 - completed;
    if (!(min_tricks >= 0 && min_tricks < max_tricks && max_tricks <= 13)) throw kEntryName;

    // The position must be one that play can reach: every card in one place,
    // hands of the sizes the trick in progress implies.
    const int leader = (to_play - which_hand + 4) & 3;
    const int tricksLeft = 13 - completed;
    int seen[4] = {0, 0, 0, 0};
    for (int s = 0; s < 4; ++s) {
        if (gone.m_cards[s] & ~8191) throw kEntryName;
        seen[s] = gone.m_cards[s];
    }
    m_lengthFields = 0;
    for (int p = 0; p < 4; ++p) {
        int cards = 0;
        for (int s = 0; s < 4; ++s) {
            const int holding = h[p].m_cards[s];
            if ((holding & ~8191) || (holding & seen[s])) throw kEntryName;
            seen[s] |= holding;
            m_hold[p][s] = static_cast<uint16_t>(holding);
            m_lengthFields += LengthUnit(p, s) * static_cast<uint64_t>(Count(holding));
            cards += Count(holding);
        }
        const int position = (p - leader + 4) & 3;
        if (cards != tricksLeft - (position < which_hand ? 1 : 0)) throw kEntryName;
    }
    for (int i = 0; i < which_hand; ++i) {
        const sCard c = trick[i];
        if (c.suit < 0 || c.suit > 3 || Count(c.rank) != 1 || (c.rank & ~8191) || (c.rank & seen[c.suit]))
            throw kEntryName;
        seen[c.suit] |= c.rank;
        m_table[i] = c;
    }

    m_trump = trump;
    m_leader = leader;
    m_completed = completed;

    // Default card: the lowest of the suit led when following, else the
    // highest card of the first suit held.
    sUlcisciResult result;
    const int led = which_hand > 0 ? trick[0].suit : -1;
    if (led >= 0 && m_hold[to_play][led]) {
        result.m_card = sCard(static_cast<eSuit>(led), Lowest(m_hold[to_play][led]));
    } else {
        for (int s = 0; s < 4; ++s)
            if (m_hold[to_play][s]) {
                result.m_card = sCard(static_cast<eSuit>(s), Highest(m_hold[to_play][s]));
                break;
            }
    }

    int lo = min_tricks;
    int hi = max_tricks;
    sRel successRel, failRel;
    while (lo < hi) {
        const int window = mGetWindow(lo, hi);
        bool success = false;
        sRel rel;
        if (window <= tricksLeft) {
            m_counted = to_play & 1;
            m_need[m_counted] = window;
            m_need[1 - m_counted] = tricksLeft - window + 1;
            m_won[0] = m_won[1] = 0;
            m_rootFlag = true;
            success = mSearchNode(to_play, which_hand, rel);
        }
        if (m_interrupted) break;
        if (success) {
            result.m_card = m_rootBest;
            successRel = rel;
            lo = window;
        } else {
            failRel = rel;
            hi = window - 1;
        }
    }
    m_communicator = nullptr;
    if (m_interrupted) {
        result.m_tricks = 0;
        result.m_interrupted = true;
        return result;
    }
    result.m_tricks = lo;
    for (int s = 0; s < 4; ++s) {
        const int a = Lowest(successRel.m[s]);
        const int b = Lowest(failRel.m[s]);
        result.m_lowestRelevant[s] = static_cast<uint16_t>(a && b ? (a < b ? a : b) : (a | b));
    }
    result.m_interrupted = false;
    return result;
}

bool CUlcisci::mPoll()
{
    ++m_stats.m_nodes;
    if (++m_pollCount < 10000) return m_interrupted;
    m_pollCount = 0;
    if (m_tickLimit <= 0 || ClockTicks() - m_startTicks > m_tickLimit ||
        (m_communicator && m_communicator->m_stopThinking.load(std::memory_order_acquire)))
        m_interrupted = true;
    return m_interrupted;
}

// ---------------------------------------------------------------------------
// Null-window search

bool CUlcisci::mSearchNode(int player, int pos, sRel& rel)
{
    const bool isRoot = m_rootFlag;
    m_rootFlag = false;
    const int side = player & 1;
    const bool wantsSuccess = side == m_counted;

    uint64_t key = 0;
    uint32_t owners[4];
    int need = 0;
    sHint hint;
    bool useTable = false;
    const int remaining = 13 - m_completed;
    if (pos == 0) {
        if (!isRoot) {
            if (m_won[m_counted] >= m_need[m_counted]) return true;
            if (m_won[1 - m_counted] >= m_need[1 - m_counted]) return false;
            if (remaining == 1) return mLastTrick(player, rel);
        }
        need = m_need[side] - m_won[side];
        // Trumps beyond all of the opponents' are sure tricks that fix no owners.
        if (!isRoot && m_trump != NOTRUMP && mTrumpSurplus(player) >= need) {
            ++m_stats.m_quickTricks;
            return wantsSuccess;
        }
        // Partner's guarded trump honour behind the opponents' higher ones.
        if (!isRoot && m_trump != NOTRUMP && need == 1) {
            sRel honourRel;
            if (mGuardedTrump((player + 1) & 3, honourRel)) {
                ++m_stats.m_quickTricks;
                rel.mOr(honourRel);
                return wantsSuccess;
            }
        }
        if (!isRoot && need == remaining) {
            // All the tricks are needed, the one led to now first.
            sRel entryRel;
            if (!mCanWinLead(player, entryRel)) {
                rel.mOr(entryRel);
                return !wantsSuccess;
            }
        }
        if (!isRoot && m_trump != NOTRUMP) {
            // The opponents' top trumps are tricks the side on lead cannot have.
            sRel trumpRel;
            if (need > remaining - mOpponentsTopTrumps(player, remaining - need + 1, trumpRel)) {
                rel.mOr(trumpRel);
                return !wantsSuccess;
            }
        }
        if (!isRoot) {
            sRel quick;
            if (mQuickTricks(player, need, quick) >= need) {
                ++m_stats.m_quickTricks;
                rel.mOr(quick);
                return wantsSuccess;
            }
        }
        useTable = remaining >= kTableMinTricks;
    }
    if (useTable) {
        key = mKey(player);
        mOwnerStrings(owners);
        ++m_stats.m_probes;
        const sEntry* entry = mProbe(key, owners, need, hint);
        if (!isRoot) {
            if (entry) {
                ++m_stats.m_hits;
                for (int s = 0; s < 4; ++s) {
                    const int k = entry->m_depth[s];
                    if (k == 0) continue;
                    rel.m[s] = static_cast<uint16_t>(rel.m[s] | CUt::mNthHighest(k, mInPlay(s)));
                }
                const bool leaderSucceeds = entry->m_low >= need;
                return leaderSucceeds == wantsSuccess;
            }
        }
    }

    sMove moves[13];
    const int count = mGenerateMoves(player, pos, moves);
    if (pos == 0) {
        mOrderLead(player, moves, count);
        if (hint.m_suit >= 0) {
            // The card that proved a stored result for this class goes first.
            const int card = CUt::mNthHighest(hint.m_above + 1, mInPlay(hint.m_suit));
            for (int i = 0; i < count; ++i)
                if (moves[i].m_suit == hint.m_suit && (moves[i].m_equal & card)) {
                    const sMove first = moves[i];
                    for (int j = i; j > 0; --j) moves[j] = moves[j - 1];
                    moves[0] = first;
                    break;
                }
        }
    } else {
        mOrderFollow(player, pos, moves, count);
    }

    bool tried[13] = {};
    bool pruned[13] = {};
    sRel failed;
    bool settled = false;
    int bestIndex = -1;
    for (int i = 0; i < count; ++i) {
        if (pruned[i]) continue;
        if (mPoll()) return false;
        const sMove mv = moves[i];
        const int s = mv.m_suit;
        m_hold[player][s] = static_cast<uint16_t>(m_hold[player][s] & ~mv.m_rank);
        m_lengthFields -= LengthUnit(player, s);
        m_table[pos] = sCard(static_cast<eSuit>(s), mv.m_rank);
        sRel childRel;
        bool childResult;
        if (pos == 3) {
            // The trick is complete: find its winner and play on from his lead.
            const int winPos = WinningPosition(m_table, 4, m_trump);
            const sCard win = m_table[winPos];
            int sameSuit = 0;
            for (int q = 0; q < 4; ++q) sameSuit += m_table[q].suit == win.suit;
            const int winner = (m_leader + winPos) & 3;
            const int savedLeader = m_leader;
            sCard savedTable[4] = {m_table[0], m_table[1], m_table[2], m_table[3]};
            m_leader = winner;
            ++m_won[winner & 1];
            ++m_completed;
            childResult = mSearchNode(winner, 0, childRel);
            --m_completed;
            --m_won[winner & 1];
            m_leader = savedLeader;
            for (int q = 0; q < 4; ++q) m_table[q] = savedTable[q];
            if (sameSuit > 1) childRel.m[win.suit] = static_cast<uint16_t>(childRel.m[win.suit] | win.rank);
        } else {
            childResult = mSearchNode((player + 1) & 3, pos + 1, childRel);
        }
        m_hold[player][s] = static_cast<uint16_t>(m_hold[player][s] | mv.m_rank);
        m_lengthFields += LengthUnit(player, s);
        if (m_interrupted) return false;

        if (childResult == wantsSuccess) {
            rel.mOr(childRel);
            settled = true;
            bestIndex = i;
            if (i > 0 && pos == 0) mRecordCutoff(player, moves, tried, i, remaining);
            break;
        }
        tried[i] = true;
        failed.mOr(childRel);
        // Cards of this suit below everything the refutation depended on
        // would meet the same refutation.
        const int threshold = childRel.m[s] ? Lowest(childRel.m[s]) : 8192;
        if (mv.m_rank < threshold)
            for (int j = i + 1; j < count; ++j)
                if (moves[j].m_suit == s && moves[j].m_rank < threshold) pruned[j] = true;
    }

    if (!settled) {
        // A move that stands for folded cards and turned out to matter makes
        // the folded cards matter too.
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = 0; i < count; ++i) {
                if (!tried[i]) continue;
                const int s = moves[i].m_suit;
                if (failed.m[s] == 0 || moves[i].m_rank < Lowest(failed.m[s])) continue;
                const uint16_t widened = static_cast<uint16_t>(failed.m[s] | moves[i].m_equal);
                if (Lowest(widened) != Lowest(failed.m[s])) changed = true;
                failed.m[s] = widened;
            }
        }
        rel.mOr(failed);
    }
    const bool result = settled ? wantsSuccess : !wantsSuccess;
    if (isRoot && bestIndex >= 0)
        m_rootBest = sCard(static_cast<eSuit>(moves[bestIndex].m_suit), moves[bestIndex].m_rank);
    if (useTable) {
        const bool leaderSucceeds = result == (side == m_counted);
        mStore(key, owners, rel, remaining, need, leaderSucceeds, settled ? &moves[bestIndex] : nullptr);
    }
    return result;
}

bool CUlcisci::mLastTrick(int leader, sRel& rel)
{
    sCard cards[4];
    for (int q = 0; q < 4; ++q) {
        const int p = (leader + q) & 3;
        for (int s = 0; s < 4; ++s)
            if (m_hold[p][s]) cards[q] = sCard(static_cast<eSuit>(s), m_hold[p][s]);
    }
    const int winPos = WinningPosition(cards, 4, m_trump);
    const sCard win = cards[winPos];
    int sameSuit = 0;
    for (int q = 0; q < 4; ++q) sameSuit += cards[q].suit == win.suit;
    if (sameSuit > 1) rel.m[win.suit] = static_cast<uint16_t>(rel.m[win.suit] | win.rank);
    const int winnerSide = ((leader + winPos) & 3) & 1;
    return m_won[m_counted] + (winnerSide == m_counted ? 1 : 0) >= m_need[m_counted];
}

// ---------------------------------------------------------------------------
// Sure tricks of the side on lead: the leader's own cards above every card of
// the opponents, cashed side suits first and trumps last, each side suit only
// as long as an opponent who holds trumps still follows.

int CUlcisci::mCashTricks(uint16_t const (&hold)[4][4], int leader, int need, sRel& rel) const
{
    const int lho = (leader + 1) & 3;
    const int rho = (leader + 3) & 3;
    const bool trumps = m_trump != NOTRUMP;
    const bool lhoTrumps = trumps && hold[lho][m_trump];
    const bool rhoTrumps = trumps && hold[rho][m_trump];
    // Per suit: the tricks, the cards cashed from the top (0 when the count
    // rests on length and cannot be cut short) and the lowest card whose
    // owner the count depends on.
    int tricks[4] = {0, 0, 0, 0};
    int fromTop[4] = {0, 0, 0, 0};
    int lowest[4] = {0, 0, 0, 0};
    int total = 0;
    for (int s = 0; s < 4; ++s) {
        const int mine = hold[leader][s];
        if (!mine) continue;
        const int lhoH = hold[lho][s];
        const int rhoH = hold[rho][s];
        int cap = 13;
        const bool sideSuit = trumps && s != m_trump;
        if (sideSuit) {
            if (lhoTrumps && Count(lhoH) < cap) cap = Count(lhoH);
            if (rhoTrumps && Count(rhoH) < cap) cap = Count(rhoH);
        }
        if (cap == 0) continue;
        const int opp = lhoH | rhoH;
        const int top = opp ? mine & Above(Highest(opp)) : mine;
        int n = Count(top);
        if (n == 0) continue;
        // Partner follows below the leader's cards only while he has lower
        // cards; otherwise he may have to overtake and take the lead.
        const int partner = hold[(leader + 2) & 3][s];
        const int partnerLength = Count(partner);
        const int lowTop = Lowest(top);
        const int lowMine = Lowest(mine);
        bool allLength = false;
        if ((!sideSuit || (!lhoTrumps && !rhoTrumps)) && Count(lhoH) <= n && Count(rhoH) <= n) {
            const int length = Count(mine);
            if (Count(partner & (lowMine - 1)) >= (length < partnerLength ? length : partnerLength)) {
                n = length;
                allLength = true;
            }
        }
        if (!allLength) {
            const int under = Count(partner & (lowTop - 1));
            if (under < (n < partnerLength ? n : partnerLength)) n = under;
        }
        if (n > cap) n = cap;
        if (n == 0) continue;
        tricks[s] = n;
        fromTop[s] = allLength || !(partner || opp) ? 0 : n;
        lowest[s] = partner ? (allLength ? lowMine : lowTop) : (opp ? lowTop : 0);
        total += n;
    }
    if (total < need) {
        for (int s = 0; s < 4; ++s) rel.m[s] = static_cast<uint16_t>(rel.m[s] | lowest[s]);
        return total;
    }
    // Enough: take the suits that depend on no card first, then the largest
    // counts, and from the last suit only the top cards still needed.
    auto before = [&](int a, int b) {
        if ((lowest[a] == 0) != (lowest[b] == 0)) return lowest[a] == 0;
        return tricks[a] > tricks[b];
    };
    int order[4] = {0, 1, 2, 3};
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && before(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
    int taken = 0;
    for (int i = 0; i < 4 && taken < need; ++i) {
        const int s = order[i];
        if (!tricks[s]) continue;
        int n = tricks[s];
        int low = lowest[s];
        if (taken + n > need && fromTop[s] > 0) {
            n = need - taken;
            low = CUt::mNthHighest(n, hold[leader][s]);
        }
        taken += n;
        rel.m[s] = static_cast<uint16_t>(rel.m[s] | low);
    }
    return total;
}

int CUlcisci::mQuickTricks(int leader, int need, sRel& rel) const
{
    // Cheap upper bounds first, as most calls end on them (the caller uses
    // the count, and `rel`, only when it reaches `need`): cashing the leader's
    // own cards takes no more tricks in a suit than he holds there, and none
    // when he lacks its top card, nor more than the shortest length of an
    // opponent who can ruff; crossing to partner takes no more in a suit than
    // partner holds, and none where partner lacks its top card, but for the
    // one suit crossed in.
    const int pd = (leader + 2) & 3;
    int ownBound = 0, partnerBound = 0, crossing = 0;
    bool entry = false;
    {
        const int lho = (leader + 1) & 3, rho = (leader + 3) & 3;
        const bool trumps = m_trump != NOTRUMP;
        const bool lhoTrumps = trumps && m_hold[lho][m_trump];
        const bool rhoTrumps = trumps && m_hold[rho][m_trump];
        for (int s = 0; s < 4; ++s) {
            const int mine = m_hold[leader][s], partner = m_hold[pd][s];
            const int lhoH = m_hold[lho][s], rhoH = m_hold[rho][s];
            const int opp = lhoH | rhoH;
            if (mine > opp) {
                int n = Count(mine);
                if (trumps && s != m_trump) {
                    if (lhoTrumps && Count(lhoH) < n) n = Count(lhoH);
                    if (rhoTrumps && Count(rhoH) < n) n = Count(rhoH);
                }
                ownBound += n;
            }
            if (!partner) continue;
            if (partner > opp) {
                partnerBound += Count(partner);
                if (mine) entry = true;
            } else if (mine > opp && Count(partner) > crossing) {
                // The leader's top cards may drop the opponents' honours
                // over partner's before he crosses in this suit.
                crossing = Count(partner);
            }
        }
        partnerBound += crossing;
        if (!entry && !crossing) partnerBound = 0;
        if (ownBound < need && partnerBound < need) return ownBound > partnerBound ? ownBound : partnerBound;
    }
    sRel own;
    int best = ownBound < need ? 0 : mCashTricks(m_hold, leader, need, own);
    sRel bestRel = own;
    // Or cash the leader's top cards of one suit, lead a low one of it to
    // partner's top card and let partner cash his.
    const int lho = (leader + 1) & 3, rho = (leader + 3) & 3;
    const bool trumps = m_trump != NOTRUMP;
    const bool lhoTrumps = trumps && m_hold[lho][m_trump];
    const bool rhoTrumps = trumps && m_hold[rho][m_trump];
    for (int e = 0; e < 4 && best < need && partnerBound >= need; ++e) {
        int mine = m_hold[leader][e], partner = m_hold[pd][e];
        int lhoH = m_hold[lho][e], rhoH = m_hold[rho][e];
        if (!mine || !partner) continue;
        const bool sideSuit = trumps && e != m_trump;
        auto ruffed = [&] { return sideSuit && ((!lhoH && lhoTrumps) || (!rhoH && rhoTrumps)); };
        // A void opponent is left his cards: that can only cost us tricks.
        auto opponentsFollow = [&] {
            lhoH &= ~Lowest(lhoH);
            rhoH &= ~Lowest(rhoH);
        };
        int cashed = 0;
        int lowestCashed = 0;
        while (mine && Highest(mine) > (lhoH | rhoH) && !ruffed() && (!partner || Lowest(partner) < Highest(mine))) {
            lowestCashed = Highest(mine);
            mine &= ~lowestCashed;
            partner &= ~Lowest(partner);
            opponentsFollow();
            ++cashed;
        }
        if (!mine || !partner) continue;
        const int top = Highest(partner);
        if (top < (lhoH | rhoH) || top < Lowest(mine) || ruffed()) continue;
        uint16_t after[4][4];
        for (int p = 0; p < 4; ++p)
            for (int s = 0; s < 4; ++s) after[p][s] = m_hold[p][s];
        opponentsFollow();
        after[leader][e] = static_cast<uint16_t>(mine & ~Lowest(mine));
        after[pd][e] = static_cast<uint16_t>(partner & ~top);
        after[lho][e] = static_cast<uint16_t>(lhoH);
        after[rho][e] = static_cast<uint16_t>(rhoH);
        sRel viaPartner;
        const int tricks = cashed + 1 + mCashTricks(after, pd, need - cashed - 1, viaPartner);
        if (tricks > best) {
            best = tricks;
            // Fixing the owners down to the lowest card compared fixes the
            // low cards the others followed with too.
            int lowest = top;
            if (lowestCashed && lowestCashed < lowest) lowest = lowestCashed;
            const int later = Lowest(viaPartner.m[e]);
            if (later && later < lowest) lowest = later;
            viaPartner.m[e] = static_cast<uint16_t>(lowest);
            bestRel = viaPartner;
        }
    }
    rel.mOr(bestRel);
    const int remaining = 13 - m_completed;
    return best < remaining ? best : remaining;
}

// Whether the side on lead can win the trick it leads to: a card of the
// leader or of partner above both opponents in a suit the leader holds, or
// partner ruffing. When it cannot, the opponents' top cards are what decided.
bool CUlcisci::mCanWinLead(int leader, sRel& rel) const
{
    const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
    const bool trumps = m_trump != NOTRUMP;
    sRel tops;
    for (int s = 0; s < 4; ++s) {
        const int mine = m_hold[leader][s];
        if (!mine) continue;
        const int opp = m_hold[lho][s] | m_hold[rho][s];
        if (mine > opp || m_hold[pd][s] > opp) return true;
        if (trumps && s != m_trump && !m_hold[pd][s] && m_hold[pd][m_trump]) return true;
        tops.m[s] = static_cast<uint16_t>(Highest(opp));
    }
    rel.mOr(tops);
    return false;
}

// Tricks the opponents of the leader surely take with trumps: every trump of
// theirs above all of ours wins a trick, those of one hand on different tricks.
// And by the lengths alone: a trick we win over a trump of one opponent's
// takes a trump of ours, so he wins at least as many tricks as he has trumps
// more than the two of us together.
int CUlcisci::mOpponentsTopTrumps(int leader, int wanted, sRel& rel) const
{
    const int t = m_trump;
    const int lho = m_hold[(leader + 1) & 3][t];
    const int rho = m_hold[(leader + 3) & 3][t];
    const int ours = m_hold[leader][t] | m_hold[(leader + 2) & 3][t];
    const int longer = mTrumpSurplus((leader + 1) & 3);
    if (!ours || longer >= wanted) return longer;
    const int above = Above(Highest(ours));
    const int a = lho & above, b = rho & above;
    const int best = Count(a) >= Count(b) ? a : b;
    if (Count(best) <= longer) return longer;
    if (!best) {
        const int partner = (leader + 2) & 3;
        return mGuardedTrump(m_hold[leader][t] > m_hold[partner][t] ? leader : partner, rel);
    }
    // Only the top `wanted` of them need to be where they are.
    int named = best;
    for (int k = Count(best); k > wanted && named; --k) named &= ~Lowest(named);
    rel.m[t] = static_cast<uint16_t>(rel.m[t] | Lowest(named));
    return Count(best);
}

// How many more trumps the longer trump holding of `player`'s side has than
// the other side together: tricks that side surely takes, as the other side
// wins a trick with a trump of his in it only with a trump of its own.
int CUlcisci::mTrumpSurplus(int player) const
{
    const int t = m_trump;
    const int a = Count(m_hold[player][t]), b = Count(m_hold[(player + 2) & 3][t]);
    return (a > b ? a : b) - Count(m_hold[(player + 1) & 3][t] | m_hold[(player + 3) & 3][t]);
}

// A trick for the side that does not hold `holder` when every trump of
// `holder`'s side above the next one of the other side's is in `holder`'s
// hand and the player on his left, not on lead, holds that trump with as many
// lower ones as there are above it: `holder` always plays before him until he
// wins a trick, so he follows low to those trumps and his honour then wins
// one. Only the owners of the trumps down to his honour matter (the lengths
// are fixed).
int CUlcisci::mGuardedTrump(int holder, sRel& rel) const
{
    const int t = m_trump;
    const int ours = m_hold[holder][t] | m_hold[(holder + 2) & 3][t];
    const int behind = m_hold[(holder + 1) & 3][t];
    if (!behind) return 0;
    const int honour = Highest(behind);
    const int over = ours & Above(honour);
    if ((over & ~m_hold[holder][t]) || Count(behind) <= Count(over)) return 0;
    rel.m[t] = static_cast<uint16_t>(rel.m[t] | honour);
    return 1;
}

// ---------------------------------------------------------------------------
// Moves: one per group of equivalent cards (no card of another player, nor
// one on the table, lies between them), the highest card standing for the group.

int CUlcisci::mGenerateMoves(int player, int pos, sMove* moves)
{
    int count = 0;
    int onTable[4] = {0, 0, 0, 0};
    for (int q = 0; q < pos; ++q) onTable[m_table[q].suit] |= m_table[q].rank;
    auto addSuit = [&](int s) {
        const int mine = m_hold[player][s];
        const int others = (mInPlay(s) & ~mine) | onTable[s];
        int h = mine;
        while (h) {
            // The highest card left and every card of ours below it down to
            // the next card of another player.
            const int top = Highest(h);
            const int below = Highest(others & (top - 1));
            const int group = below ? h & ~((below << 1) - 1) : h;
            h &= ~group;
            moves[count].m_suit = static_cast<int8_t>(s);
            moves[count].m_rank = static_cast<int16_t>(top);
            moves[count].m_equal = static_cast<int16_t>(group);
            ++count;
        }
    };
    const int led = pos > 0 ? m_table[0].suit : -1;
    if (led >= 0 && m_hold[player][led]) {
        addSuit(led);
    } else {
        for (int s = 0; s < 4; ++s) addSuit(s);
    }
    return count;
}


void CUlcisci::mOrderLead(int player, sMove* moves, int count)
{
    if (count < 2) return;
    const int lho = (player + 1) & 3;
    const int pd = (player + 2) & 3;
    const int rho = (player + 3) & 3;
    const bool trumps = m_trump != NOTRUMP;
    const int handSize = 13 - m_completed;
    auto length = [&](int p, int s) {
        const int n = Count(m_hold[p][s]);
        return n ? n : handSize;  // a void counts as the longest holding
    };
    int weights[13];
    for (int i = 0; i < count; ++i) {
        const int s = moves[i].m_suit;
        const int c = moves[i].m_rank;
        const int lhoH = m_hold[lho][s], rhoH = m_hold[rho][s], pdH = m_hold[pd][s];
        const int opp = lhoH | rhoH;
        const bool sideSuit = trumps && s != m_trump;
        const bool ruffed = sideSuit && ((!lhoH && m_hold[lho][m_trump]) || (!rhoH && m_hold[rho][m_trump]));
        // Prefer suits short with partner and with both opponents (lengths
        // weighed as partner + 32 x left x right), the low card first; a
        // winner of the leader's or of partner's (not to be ruffed) counts
        // for about one card less with the opponents, a ruff for partner more.
        int w = -8 * (length(pd, s) + 32 * length(lho, s) * length(rho, s)) - RankIndex(c);
        if (!ruffed && c > opp) w += 1000;
        if (!ruffed && pdH > opp) w += 1000;
        // Partner ruffs a side suit the opponents still follow to.
        if (sideSuit && !pdH && m_hold[pd][m_trump] && lhoH && rhoH) w += 3000;
        weights[i] = w + m_history[player][s][RankIndex(c)];
    }
    SortByKeyDescending(moves, weights, count);
}

void CUlcisci::mOrderFollow(int player, int pos, sMove* moves, int count)
{
    if (count < 2) return;
    const int led = m_table[0].suit;
    const int winPos = WinningPosition(m_table, pos, m_trump);
    const sCard win = m_table[winPos];
    const bool partnerWinning = winPos == pos - 2;
    const bool trumps = m_trump != NOTRUMP;
    int weights[13];
    const bool following = m_hold[player][led] != 0;

    // Can the players still to come beat a card of ours that wins now?
    auto laterBeats = [&](sCard const& card) {
        for (int q = pos + 1; q < 4; ++q) {
            const int p = (m_leader + q) & 3;
            if ((p & 1) == (player & 1)) continue;
            const int h = m_hold[p][led];
            if (h) {
                if (card.suit == led && h > card.rank) return true;
            } else if (trumps && m_hold[p][m_trump]) {
                if (card.suit != m_trump || m_hold[p][m_trump] > card.rank) return true;
            }
        }
        return false;
    };
    const bool partnerSafe = partnerWinning && !laterBeats(win);

    if (following) {
        // The moves come highest first, all of the suit led. The order is
        // the sure winners, then the cards that win for now, then the rest,
        // each group cheapest first: reverse each group in place.
        int laterTop = 0;
        bool laterRuff = false;
        for (int q = pos + 1; q < 4; ++q) {
            const int p = (m_leader + q) & 3;
            if ((p & 1) == (player & 1)) continue;
            const int h = m_hold[p][led];
            if (h) {
                if (h > laterTop) laterTop = h;
            } else if (trumps && m_hold[p][m_trump]) {
                laterRuff = true;
            }
        }
        laterTop = Highest(laterTop);
        // A card of the suit led beats the trick so far when it is above the
        // winning card of that suit.
        const int beatAbove = win.suit == led ? win.rank : 8192;
        int sure = 0, winning = 0;
        if (!partnerSafe) {
            while (sure < count && moves[sure].m_rank > beatAbove && !laterRuff && moves[sure].m_rank > laterTop) ++sure;
            winning = sure;
            while (winning < count && moves[winning].m_rank > beatAbove) ++winning;
        }
        auto reverse = [&](int a, int b) {
            for (--b; a < b; ++a, --b) std::swap(moves[a], moves[b]);
        };
        reverse(0, sure);
        reverse(sure, winning);
        reverse(winning, count);
        return;
    }

    for (int i = 0; i < count; ++i) {
        const int s = moves[i].m_suit;
        const int c = moves[i].m_rank;
        const sCard card(static_cast<eSuit>(s), c);
        const bool beats = s == win.suit ? c > win.rank : s == m_trump;
        int w;
        if (following) {
            if (partnerSafe || !beats) {
                w = 50 - RankIndex(c);  // lowest first
            } else if (!laterBeats(card)) {
                w = 100 - RankIndex(c);  // cheapest sure winner
            } else {
                w = 70 - RankIndex(c);  // then the cheapest card that wins for now
            }
        } else {
            // Void in the suit led: ruff when it wins and partner does not, else discard.
            if (trumps && s == m_trump) {
                if (partnerSafe || !beats)
                    w = -20 - RankIndex(c);
                else
                    w = (laterBeats(card) ? 60 : 100) - RankIndex(c);
            } else {
                // Discard the low card of a long suit.
                w = 40 - RankIndex(c) + 2 * Count(m_hold[player][s]);
            }
        }
        weights[i] = w;
    }
    SortByKeyDescending(moves, weights, count);
}

// ---------------------------------------------------------------------------
// Transposition table

uint64_t CUlcisci::mKey(int leader) const
{
    // Thirteen lengths fix all sixteen at a trick start (the hands are equal
    // in size): East's, South's and West's clubs in the top bits are left out.
    uint64_t key = m_lengthFields & ((uint64_t{1} << 52) - 1);
    key |= static_cast<uint64_t>(leader) << 52;
    // Once every trump is played the play is that of notrump, and so are
    // the stored results.
    const bool trumpsLeft =
        m_trump != NOTRUMP && mInPlay(m_trump);
    key |= static_cast<uint64_t>(trumpsLeft ? m_trump : NOTRUMP) << 54;
    return key;
}

// Per suit the owners of the cards not yet played, from the highest down, two
// bits each, the highest card in bits 24-25.
void CUlcisci::mOwnerStrings(uint32_t* owners) const
{
    for (int s = 0; s < 4; ++s) {
        const int east = m_hold[1][s], south = m_hold[2][s], west = m_hold[3][s];
        const int u = m_hold[0][s] | east | south | west;
        // Owner code bit 0: East or West; bit 1: South or West.
        const uint32_t odd = kSpread[static_cast<size_t>(Compress(east | west, u))];
        const uint32_t far = kSpread[static_cast<size_t>(Compress(south | west, u))];
        owners[s] = (odd | (far << 1)) << (2 * (13 - Count(u)));
    }
}

namespace {
inline uint32_t BucketOf(uint64_t key, int bits)
{
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}
}  // namespace

int32_t CUlcisci::mFindKey(uint64_t key, bool create)
{
    constexpr uint32_t mask = (1u << kKeyBits) - 1;
    for (uint32_t slot = BucketOf(key, kKeyBits);; slot = (slot + 1) & mask) {
        sKeyNode& node = m_keys[slot];
        if (node.m_key == key) return static_cast<int32_t>(slot);
        if (node.m_key == 0) {
            if (!create) return -1;
            node.m_key = key;
            node.m_first = -1;
            node.m_count = 0;
            node.m_capacity = 0;
            m_usedKeys.push_back(static_cast<int32_t>(slot));
            return static_cast<int32_t>(slot);
        }
    }
}

const CUlcisci::sEntry* CUlcisci::mProbe(uint64_t key, uint32_t const* owners, int need, sHint& hint)
{
    const int32_t k = mFindKey(key, false);
    if (k < 0) return nullptr;
    sKeyNode& node = m_keys[static_cast<size_t>(k)];
    sEntry* block = m_entries.data() + node.m_first;
    for (int i = 0; i < node.m_count; ++i) {
        sEntry& e = block[i];
        const uint32_t differs = ((owners[0] & TopMask(e.m_depth[0])) ^ e.m_value[0]) |
                                 ((owners[1] & TopMask(e.m_depth[1])) ^ e.m_value[1]) |
                                 ((owners[2] & TopMask(e.m_depth[2])) ^ e.m_value[2]) |
                                 ((owners[3] & TopMask(e.m_depth[3])) ^ e.m_value[3]);
        if (differs == 0) {
            if (e.m_low >= need || e.m_high < need) {
                // A hit moves to the front of its block.
                const sEntry hit = e;
                for (int j = i; j > 0; --j) block[j] = block[j - 1];
                block[0] = hit;
                return &block[0];
            }
            if (hint.m_suit < 0 && e.m_bestSuit >= 0) {
                hint.m_suit = e.m_bestSuit;
                hint.m_above = e.m_bestAbove;
            }
        }
    }
    // Else the card that proved the first entry of the key that has one.
    for (int i = 0; i < node.m_count && hint.m_suit < 0; ++i)
        if (block[i].m_bestSuit >= 0) {
            hint.m_suit = block[i].m_bestSuit;
            hint.m_above = block[i].m_bestAbove;
        }
    return nullptr;
}

// Room for one more entry at the front of the block of the key in `slot`,
// the table cleared first when the pool or the key table is full.
CUlcisci::sEntry* CUlcisci::mAppendEntry(int32_t slot, uint64_t key)
{
    int32_t k = slot;
    sKeyNode* node = &m_keys[static_cast<size_t>(k)];
    if (node->m_count == node->m_capacity) {
        const size_t capacity = node->m_capacity ? size_t{node->m_capacity} * 2 : 2;
        if (capacity > 0xFFFF || m_entries.size() + capacity > kMaxEntries || m_usedKeys.size() >= kMaxKeys) {
            mClearPositions();
            k = mFindKey(key, true);
            node = &m_keys[static_cast<size_t>(k)];
        }
        const size_t capacityNow = node->m_capacity ? size_t{node->m_capacity} * 2 : 2;
        const size_t first = m_entries.size();
        m_entries.resize(first + capacityNow);
        for (int i = 0; i < node->m_count; ++i)
            m_entries[first + static_cast<size_t>(i)] = m_entries[static_cast<size_t>(node->m_first + i)];
        node->m_first = static_cast<int32_t>(first);
        node->m_capacity = static_cast<uint16_t>(capacityNow);
    }
    sEntry* block = m_entries.data() + node->m_first;
    for (int i = node->m_count; i > 0; --i) block[i] = block[i - 1];
    ++node->m_count;
    return &block[0];
}

void CUlcisci::mStore(uint64_t key, uint32_t const* owners, sRel const& rel, int remaining, int need, bool success,
                      sMove const* best)
{
    ++m_stats.m_stores;
    sEntry entry;
    entry.m_bestSuit = -1;
    entry.m_bestAbove = 0;
    if (best) {
        const int s = best->m_suit;
        entry.m_bestSuit = static_cast<int8_t>(s);
        const int u = mInPlay(s);
        entry.m_bestAbove = static_cast<uint8_t>(Count(u & Above(best->m_rank)));
    }
    entry.m_low = static_cast<int8_t>(success ? need : 0);
    entry.m_high = static_cast<int8_t>(success ? remaining : need - 1);
    for (int s = 0; s < 4; ++s) {
        const int lowest = Lowest(rel.m[s]);
        int k = 0;
        if (lowest) {
            const int u = mInPlay(s);
            k = Count(u & ~(lowest - 1));
        }
        entry.m_depth[s] = static_cast<uint8_t>(k);
        entry.m_value[s] = owners[s] & TopMask(k);
    }
    // The same class of positions already stored: narrow its bounds.
    const int32_t slot = mFindKey(key, true);
    if (sKeyNode const& node = m_keys[static_cast<size_t>(slot)]; node.m_count > 0) {
        sEntry* block = m_entries.data() + node.m_first;
        for (int i = 0; i < node.m_count; ++i) {
            sEntry& e = block[i];
            if (e.m_depth[0] == entry.m_depth[0] && e.m_depth[1] == entry.m_depth[1] &&
                e.m_depth[2] == entry.m_depth[2] && e.m_depth[3] == entry.m_depth[3] &&
                e.m_value[0] == entry.m_value[0] && e.m_value[1] == entry.m_value[1] &&
                e.m_value[2] == entry.m_value[2] && e.m_value[3] == entry.m_value[3]) {
                if (entry.m_low > e.m_low) e.m_low = entry.m_low;
                if (entry.m_high < e.m_high) e.m_high = entry.m_high;
                if (best) {
                    e.m_bestSuit = entry.m_bestSuit;
                    e.m_bestAbove = entry.m_bestAbove;
                }
                return;
            }
        }
    }
    *mAppendEntry(slot, key) = entry;
}

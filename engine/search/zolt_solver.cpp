#include "engine/search/zolt_solver.h"

#include "engine/model/clock.h"
#include "engine/model/ut.h"
#include "engine/search/sort_by_key.h"

namespace {

constexpr const char* kEntryName = "CZoltSolver::mDoubleDummyValue";

inline int Lowest(int h) { return h & -h; }
// Holdings in the search are 13-bit masks: the tables are read unchecked.
inline int Highest(int h) { return CUt::m_highestCard[static_cast<size_t>(h)]; }
inline int Count(int h) { return CUt::m_cardsHeld[static_cast<size_t>(h & 8191)]; }
inline int Above(int rank) { return rank ? 8191 & ~((rank << 1) - 1) : 8191; }

}  // namespace

int CZoltSolver::mDoubleDummyValue(long limit, CDeal const& deal, CFixedLenVec13By4<sCard> const& playedCards,
                                   int const& completed, int const& cardsInTrick,
                                   CFixedLenVec<ePlayer, 14> const& leaders, CFixedLenVecSuit4<int> const& goneMasks,
                                   ePlayer toPlay, eSuit trump, bool& interrupted)
{
    if (completed < 0 || completed > 12 || cardsInTrick < 0 || cardsInTrick > 3 || trump < 0 || trump > 4 ||
        toPlay < 0 || toPlay > 3)
        throw kEntryName;
    const int leader = leaders[completed];
    if (leader < 0 || leader > 3 || ((leader + cardsInTrick) & 3) != toPlay) throw kEntryName;

    m_tickLimit = limit;
    m_trump = trump;
    m_completed = completed;
    m_cardsInTrick = cardsInTrick;
    m_trickLeaders[completed] = leader;
    m_nodes = 0;
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) m_hold[p][s] = deal.m_hands[p].m_holdings[s] & 8191;
    for (int s = 0; s < 4; ++s) m_goneMasks[s] = goneMasks[s] & 8191;
    for (int i = 0; i < cardsInTrick; ++i) {
        const sCard c = playedCards(completed, i);
        if (c.suit < 0 || c.suit > 3 || (c.rank & ~8191) || Count(c.rank) != 1) throw kEntryName;
        m_cardsPlayed[completed][i] = {c.suit, c.rank};
    }
    if (cardsInTrick > 0) {
        mFindWinner();
        for (int i = 0; i < cardsInTrick; ++i)
            if (i != ((m_winner - leader + 4) & 3)) m_goneMasks[m_cardsPlayed[completed][i].suit] |= m_cardsPlayed[completed][i].rank;
    }
    m_startTicks = ClockTicks();
    interrupted = false;
    const int value = mSearch(0, 13 - completed, interrupted);
    return interrupted ? 0 : value;
}

// The card winning the cards on the table of the current trick.
void CZoltSolver::mFindWinner()
{
    const int leader = m_trickLeaders[m_completed];
    const sPlayed* trick = m_cardsPlayed[m_completed];
    m_suitLed = m_winningSuit = trick[0].suit;
    m_winningRank = trick[0].rank;
    m_winner = leader;
    for (int i = 1; i < m_cardsInTrick; ++i) {
        const sPlayed& c = trick[i];
        if (c.suit == m_winningSuit ? c.rank > m_winningRank : c.suit == m_trump) {
            m_winningSuit = c.suit;
            m_winningRank = c.rank;
            m_winner = (leader + i) & 3;
        }
    }
}

void CZoltSolver::mPlayCard(int p, int suit, int rank)
{
    m_hold[p][suit] &= ~rank;
    if (m_cardsInTrick == 0) {
        m_suitLed = m_winningSuit = suit;
        m_winningRank = rank;
        m_winner = p;
    } else if (suit == m_winningSuit ? rank > m_winningRank : suit == m_trump) {
        m_goneMasks[m_winningSuit] |= m_winningRank;
        m_winningSuit = suit;
        m_winningRank = rank;
        m_winner = p;
    } else {
        m_goneMasks[suit] |= rank;
    }
    m_cardsPlayed[m_completed][m_cardsInTrick] = {suit, rank};
    if (++m_cardsInTrick == 4) {
        m_trickLeaders[m_completed + 1] = m_winner;
        ++m_completed;
        m_cardsInTrick = 0;
        m_goneMasks[m_winningSuit] |= m_winningRank;
    }
}

void CZoltSolver::mUnplayCard(int p, int suit, int rank)
{
    if (m_cardsInTrick == 0) {
        m_cardsInTrick = 3;
        --m_completed;
    } else {
        --m_cardsInTrick;
    }
    m_goneMasks[suit] &= ~rank;
    m_hold[p][suit] |= rank;
    if (m_cardsInTrick > 0) {
        mFindWinner();
        m_goneMasks[m_winningSuit] &= ~m_winningRank;
    }
}

int CZoltSolver::mSearch(int alpha, int beta, bool& interrupted)
{
    // The clock is read every 1024 nodes (reading it costs a system call);
    // the last two tricks are never interrupted.
    if ((++m_nodes & 1023) == 1 && m_completed <= 10 &&
        (m_tickLimit <= 0 || ClockTicks() - m_startTicks > m_tickLimit)) {
        interrupted = true;
        return 0;
    }
    if (alpha < 0) alpha = 0;
    if (m_completed == 12) return mLastTrickScore();
    const int remaining = 13 - m_completed;
    if (m_cardsInTrick == 0) {
        int lo, hi;
        mGetBounds(lo, hi);
        if (lo == hi || lo >= beta) return lo;
        if (hi <= alpha) return hi;
        if (lo > alpha) alpha = lo;
    }
    const int e = (m_trickLeaders[m_completed] + m_cardsInTrick) & 3;
    sPlayed list[13];
    const int count = mSortCards(e, list);
    // Only taking every remaining trick would beat alpha: cards that cannot
    // win the current trick for our side need no search.
    bool needAll = alpha >= remaining - 1;
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (needAll && !mCanWinTrick(e, list[i])) {
            if (best < remaining - 1) best = remaining - 1;
            continue;
        }
        const int suit = list[i].suit, rank = list[i].rank;
        mPlayCard(e, suit, rank);
        int value;
        if (m_cardsInTrick == 0) {
            const int rest = remaining - 1;
            if (((m_trickLeaders[m_completed] ^ e) & 1) == 0)
                value = 1 + mSearch(alpha - 1, beta - 1, interrupted);
            else
                value = rest - mSearch(rest - beta, rest - alpha, interrupted);
        } else {
            value = remaining - mSearch(remaining - beta, remaining - alpha, interrupted);
        }
        mUnplayCard(e, suit, rank);
        if (interrupted) return 0;
        if (value > best) {
            best = value;
            if (value > alpha) {
                alpha = value;
                if (alpha >= beta) return best;
                if (alpha >= remaining - 1) needAll = true;
            }
        }
    }
    return best;
}

// The last trick: every card is forced.
int CZoltSolver::mLastTrickScore() const
{
    const int leader = m_trickLeaders[m_completed];
    const int mover = (leader + m_cardsInTrick) & 3;
    int suit = 0, rank = 0, winner = leader;
    for (int i = 0; i < 4; ++i) {
        const int p = (leader + i) & 3;
        int cs = 0, cr = 0;
        if (i < m_cardsInTrick) {
            cs = m_cardsPlayed[m_completed][i].suit;
            cr = m_cardsPlayed[m_completed][i].rank;
        } else {
            for (int s = 0; s < 4; ++s)
                if (m_hold[p][s]) {
                    cs = s;
                    cr = m_hold[p][s];
                }
        }
        if (i == 0 || (cs == suit ? cr > rank : cs == m_trump)) {
            suit = cs;
            rank = cr;
            winner = p;
        }
    }
    return ((winner ^ mover) & 1) == 0 ? 1 : 0;
}

// Sure tricks of the leader's side (lo) and the most it can take (hi) at a
// trick start.
void CZoltSolver::mGetBounds(int& lo, int& hi) const
{
    const int remaining = 13 - m_completed;
    const int L = m_trickLeaders[m_completed];
    const int lho = (L + 1) & 3, pd = (L + 2) & 3, rho = (L + 3) & 3;
    const bool trumps = m_trump != NOTRUMP;
    lo = 0;
    hi = remaining;

    // The leader cashes his own top cards, side suits first, each only while
    // every opponent who can ruff still follows, and trumps last.
    const bool lhoTrumps = trumps && m_hold[lho][m_trump];
    const bool rhoTrumps = trumps && m_hold[rho][m_trump];
    for (int s = 0; s < 4; ++s) {
        const int tricks = mTopTricks(s);
        if (tricks <= 0) continue;
        int n = tricks;
        if (trumps && s != m_trump) {
            if (lhoTrumps && Count(m_hold[lho][s]) < n) n = Count(m_hold[lho][s]);
            if (rhoTrumps && Count(m_hold[rho][s]) < n) n = Count(m_hold[rho][s]);
        }
        lo += n;
    }
    if (lo > remaining) lo = remaining;

    // Can the leader's side win the trick it leads to at all?
    bool entry = false;
    for (int s = 0; s < 4 && !entry; ++s) {
        const int opp = m_hold[lho][s] | m_hold[rho][s];
        const int mine = m_hold[L][s];
        if (!mine) continue;
        if (mine > opp || m_hold[pd][s] > opp) entry = true;
        if (trumps && s != m_trump && !m_hold[pd][s] && m_hold[pd][m_trump]) entry = true;
    }
    if (!entry) hi -= 1;
    if (hi < lo) hi = lo;
}

// Tricks the leader can cash in the suit from his own hand: his cards above
// every opponent's card, and his whole length once the opponents are out.
int CZoltSolver::mTopTricks(int suit) const
{
    const int L = m_trickLeaders[m_completed];
    const int mine = m_hold[L][suit];
    if (!mine) return 0;
    const int lhoH = m_hold[(L + 1) & 3][suit];
    const int rhoH = m_hold[(L + 3) & 3][suit];
    const int opp = lhoH | rhoH;
    const int topCards = mine & Above(Highest(opp));
    const int top = Count(topCards);
    if (top == 0) return 0;
    const bool sideSuit = m_trump != NOTRUMP && suit != m_trump;
    const bool oppCanRuff =
        sideSuit && (m_hold[(L + 1) & 3][m_trump] || m_hold[(L + 3) & 3][m_trump]);
    // Partner must be able to play under every card the leader cashes, or
    // he may be forced to overtake and take the lead away.
    const int partner = m_hold[(L + 2) & 3][suit];
    auto partnerUnder = [&](int lowestCashed, int rounds) {
        const int under = Count(partner & (lowestCashed - 1));
        return under >= rounds || under == Count(partner);
    };
    const int length = Count(mine);
    if (!oppCanRuff && Count(lhoH) <= top && Count(rhoH) <= top && partnerUnder(Lowest(mine), length)) return length;
    if (partnerUnder(Lowest(topCards), top)) return top;
    return Count(partner & (Lowest(topCards) - 1));
}

// False only when the card cannot end the trick in our side's hands whatever
// the others do.
bool CZoltSolver::mCanWinTrick(int p, sPlayed const& card) const
{
    if (m_cardsInTrick == 0) return true;
    int wSuit = m_winningSuit, wRank = m_winningRank, winner = m_winner;
    if (card.suit == wSuit ? card.rank > wRank : card.suit == m_trump) {
        wSuit = card.suit;
        wRank = card.rank;
        winner = p;
    }
    if (((winner ^ p) & 1) == 0) return true;
    const int pd = (p + 2) & 3;
    const int leader = m_trickLeaders[m_completed];
    const int pdPosition = (pd - leader + 4) & 3;
    if (pdPosition < m_cardsInTrick) return false;  // partner has played
    const int pdLed = m_hold[pd][m_suitLed];
    if (pdLed) return wSuit == m_suitLed && pdLed > wRank;
    if (m_trump == NOTRUMP || !m_hold[pd][m_trump]) return false;
    return wSuit != m_trump || m_hold[pd][m_trump] > wRank;
}

// The cards of p's holding that lie with the card between cards of other
// seats (cards out of play ignored): playing any of them is the same.
int CZoltSolver::mEquivalentCards(int p, int suit, int rank) const
{
    const int up = Above(rank) & ~m_goneMasks[suit];
    const int others = up & ~m_hold[p][suit];
    const int below = others ? Lowest(others) - 1 : 8191;
    return rank | (m_hold[p][suit] & up & below);
}

int CZoltSolver::mSortCards(int p, sPlayed* list) const
{
    const bool leading = m_cardsInTrick == 0;
    const bool follow = !leading && m_hold[p][m_suitLed];
    int count = 0;
    for (int s = 0; s < 4; ++s) {
        if (follow && s != m_suitLed) continue;
        int h = m_hold[p][s];
        while (h) {
            const int low = Lowest(h);
            list[count++] = {s, low};
            h &= ~mEquivalentCards(p, s, low);
        }
    }
    if (count < 2) return count;

    // Keys, larger first.
    int keys[13];
    const int lho = (p + 1) & 3, pd = (p + 2) & 3, rho = (p + 3) & 3;
    const bool partnerWinning = !leading && ((m_winner ^ p) & 1) == 0;
    for (int i = 0; i < count; ++i) {
        const int s = list[i].suit, r = list[i].rank;
        const int rankIndex = 31 - __builtin_clz(static_cast<unsigned>(r));
        int key;
        if (leading) {
            const int opp = m_hold[lho][s] | m_hold[rho][s];
            const int highest = Highest(mEquivalentCards(p, s, r));
            if (highest > opp)
                key = 60 + rankIndex;
            else if (m_hold[pd][s] > opp)
                key = 50 - rankIndex;
            else
                key = 20 - rankIndex;
        } else {
            const bool beats = s == m_winningSuit ? r > m_winningRank : s == m_trump;
            if (partnerWinning)
                key = (s == m_trump && s != m_suitLed ? 0 : 30) - rankIndex;
            else if (beats)
                key = 50 - rankIndex;
            else
                key = (s == m_trump && s != m_suitLed ? 0 : 30) - rankIndex;
        }
        keys[i] = key;
    }
    SortByKeyDescending(list, keys, count);
    return count;
}

/*
 * Builds, changes, checks and prints the four hands of a deal. A hand keeps a card mask and a
 * length for each suit, and the code that moves cards must update both together. Seeded dealing
 * draws a number from CDealGenerator and lets MoveNthCard turn it into a card of a shrinking pool;
 * the same pair completes partly filled deals. The validity checks recount the masks against the
 * stored lengths.
 */
#include "engine/model/deal.h"

#include <cstdint>
#include <ostream>

#include "engine/model/ut.h"

namespace {

// The generator of the 32-bit deal numbers: 32-bit arithmetic with wrap-around.
struct CDealGenerator {
    uint32_t m_state;
    explicit CDealGenerator(long seed) : m_state(static_cast<uint32_t>(seed) + 32u) {}
    int mDraw(int cardsLeft)
    {
        m_state = m_state * 214013u + 2531011u;
        // Bits 16 to 30 make the draw. Carries only move upward, so the top bit of the seed never
        // reaches them, and n and n + 2^31 give the same deal. cardsLeft must be above 0 because
        // it is the divisor.
        return static_cast<int>((m_state >> 16) & 0x7FFFu) % cardsLeft;
    }
};

// Takes the r-th card of the pool (clubs first, each suit from the two up)
// out of the pool and gives it to the hand.
void MoveNthCard(tHand& pool, tHand& hand, int r)
{
    int suit = 0;
    // Requires r to be below the pool's card count, since nothing else ends the walk at the fourth
    // suit. With four full suits r = 30 becomes 17, then 4 in suit 2, which is the six of hearts.
    while (r >= pool.m_lengths[suit]) {
        r -= pool.m_lengths[suit];
        ++suit;
    }
    int mask = pool.m_holdings[suit];
    // mask & -mask isolates the lowest card held. Each pass below drops that card from the local
    // copy: for the holding 22 (three, four, six) and r = 1, bit goes from 2 to 4.
    int bit = mask & -mask;
    for (; r > 0; --r) {
        mask &= ~bit;
        bit = mask & -mask;
    }
    pool.m_holdings[suit] &= ~bit;
    pool.m_lengths[suit] -= 1;
    hand.m_holdings[suit] |= bit;
    hand.m_lengths[suit] += 1;
}

tHand FullSuitHand()
{
    tHand hand;
    for (int suit = 0; suit < 4; ++suit) {
        hand.m_holdings[suit] = kFullSuit;
        hand.m_lengths[suit] = 13;
    }
    return hand;
}

bool ConsistentHand(const tHand& hand)
{
    int total = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // A stored length that disagrees with the mask fails the hand, even if the four lengths
        // add up to 13.
        if (hand.m_lengths[suit] != CUt::m_cardsHeld[static_cast<size_t>(hand.m_holdings[suit] & kFullSuit)]) return false;
        total += hand.m_lengths[suit];
    }
    return total == 13;
}

}  // namespace

CDeal::CDeal(long const& number)
{
    // West's hand doubles as the pool: it starts with the whole pack, and what remains after 39
    // draws is West's own hand. The divisor passed to mDraw falls from 52 to 14 in step with the
    // pool, which keeps each r in range.
    m_hands[WEST] = FullSuitHand();
    CDealGenerator generator(number);
    int cardsLeft = 52;
    for (int seat = NORTH; seat <= SOUTH; ++seat)
        for (int i = 0; i < 13; ++i) MoveNthCard(m_hands[WEST], m_hands[seat], generator.mDraw(cardsLeft--));
}

bool CDeal::mDeleteCard(ePlayer const& player, sCard const& card)
{
    tHand& hand = m_hands[player];
    // Refusing a card that is not held keeps the length in step with the mask. The rank must be a
    // single bit, as the length changes by exactly one.
    if (!(hand.m_holdings[card.suit] & card.rank)) return false;
    hand.m_holdings[card.suit] &= ~card.rank;
    hand.m_lengths[card.suit] -= 1;
    return true;
}

bool CDeal::mPutBackCard(ePlayer const& player, sCard const& card)
{
    tHand& hand = m_hands[player];
    // Looks at this hand alone; a card held by another seat is still accepted here.
    if (hand.m_holdings[card.suit] & card.rank) return false;
    hand.m_holdings[card.suit] |= card.rank;
    hand.m_lengths[card.suit] += 1;
    return true;
}

void CDeal::mClearHand(ePlayer const& player) { m_hands[player] = tHand(); }

void CDeal::mSetHand(ePlayer const& player, tHand const& hand) { m_hands[player] = hand; }

tHand CDeal::mGetHand(ePlayer const& player) const { return m_hands[player]; }

void CDeal::mRotate(int const& n)
{
    // Masking also brings negative turns into 0..3: -1 becomes 3, and -4 becomes 0.
    const int k = n & 3;
    if (k == 0) return;
    // The copy is needed because the loop overwrites hands that later seats still read. With k =
    // 1, seat 0 reads seat (0 - 1 + 4) % 4 = 3.
    const CFixedLenVecPlayer4<tHand> old = m_hands;
    for (int p = 0; p < 4; ++p) m_hands[p] = old[(p - k + 4) % 4];
}

void CDeal::mDealRestOfCards(long const& seed)
{
    tHand pool;
    int cardsLeft = 52;
    for (int suit = 0; suit < 4; ++suit) {
        int held = 0;
        for (const tHand& hand : m_hands) held |= hand.m_holdings[suit];
        pool.m_holdings[suit] = kFullSuit & ~held;
        pool.m_lengths[suit] = CUt::mCardsHeld(pool.m_holdings[suit]);
    }
    // Equals the size of the pool as long as no card is held twice and the lengths match the
    // masks.
    for (const tHand& hand : m_hands) cardsLeft -= hand.mCountTotalLength();

    CDealGenerator generator(seed);
    for (int seat = NORTH; seat <= SOUTH; ++seat) {
        // A deal with fewer free cards than the seats lack stops here instead of
        // reading past the pool: the seats keep what they were given.
        while (m_hands[seat].mCountTotalLength() <= 12 && cardsLeft > 0)
            MoveNthCard(pool, m_hands[seat], generator.mDraw(cardsLeft--));
    }
    // West draws nothing and simply takes over what is left, so a deal where the other three seats
    // are already full does not depend on the seed.
    for (int suit = 0; suit < 4; ++suit) {
        m_hands[WEST].m_holdings[suit] |= pool.m_holdings[suit];
        m_hands[WEST].m_lengths[suit] += pool.m_lengths[suit];
    }
}

bool CDeal::mValidFullDeal() const
{
    for (const tHand& hand : m_hands)
        if (!ConsistentHand(hand)) return false;
    for (int suit = 0; suit < 4; ++suit) {
        int seen = 0;
        for (const tHand& hand : m_hands) {
            if (seen & hand.m_holdings[suit]) return false;
            seen |= hand.m_holdings[suit];
        }
        // Besides missing cards, this catches mask bits above the ace, which ConsistentHand cuts
        // off before counting.
        if (seen != kFullSuit) return false;
    }
    return true;
}

// Each flagged seat must hold a consistent 13 cards and share none with another flagged seat.
// Unflagged seats are ignored, so no flags at all gives true.
bool CDeal::mValidPartialDeal(CFixedLenVecPlayer4<bool> const& seats) const
{
    CFixedLenVecSuit4<int> seen;
    for (int p = 0; p < 4; ++p) {
        if (!seats[p]) continue;
        const tHand& hand = m_hands[p];
        if (!ConsistentHand(hand)) return false;
        for (int suit = 0; suit < 4; ++suit) {
            if (seen[suit] & hand.m_holdings[suit]) return false;
            seen[suit] |= hand.m_holdings[suit];
        }
    }
    return true;
}

namespace {

// Every suit within [minimum, 5] cards per hand, at most 8 for the side and
// at most 7 in the majors.
bool SideFitsNotrump(const tHand& a, const tHand& b, int minimum)
{
    for (int suit = 0; suit < 4; ++suit) {
        const int la = a.m_lengths[suit];
        const int lb = b.m_lengths[suit];
        if (la < minimum || lb < minimum || la > 5 || lb > 5) return false;
        // Five clubs facing three pass with 8, but five hearts facing three fail.
        const int limit = (suit == HEARTS || suit == SPADES) ? 7 : 8;
        if (la + lb > limit) return false;
    }
    return true;
}

}  // namespace

bool CDeal::mNotrumpDeal() const
{
    const int ns = m_hands[NORTH].mCountHighCardPoints() + m_hands[SOUTH].mCountHighCardPoints();
    const int ew = m_hands[EAST].mCountHighCardPoints() + m_hands[WEST].mCountHighCardPoints();
    // On equal points North-South count as the stronger side.
    const bool eastWestStronger = ns < ew;
    const ePlayer strong = eastWestStronger ? EAST : NORTH;
    const ePlayer weak = eastWestStronger ? NORTH : EAST;
    if (!SideFitsNotrump(m_hands[strong], m_hands[mPartnerOf(strong)], 2)) return false;
    const int weakPoints = eastWestStronger ? ns : ew;
    // The weaker side's shape matters only from 16 points up. Voids are then allowed, but the
    // upper limits on length still apply.
    if (weakPoints >= 16 && !SideFitsNotrump(m_hands[weak], m_hands[mPartnerOf(weak)], 0)) return false;
    return true;
}

namespace {

const char* const kSuitLetters[4] = {"C", "D", "H", "S"};

// Width of a holding as the writer prints it: one per card, the ten twice.
int HoldingWidth(int holding)
{
    // An empty suit is printed as a single dash, hence width 1; ace, queen and ten take 3 + 1 = 4
    // columns.
    if (holding == 0) return 1;
    return CUt::m_cardsHeld[static_cast<size_t>(holding & kFullSuit)] + ((holding & TEN) ? 1 : 0);
}

void WriteSuitLine(std::ostream& out, const tHand& hand, int suit)
{
    out << kSuitLetters[suit] << ": ";
    if (hand.m_holdings[suit] == 0)
        out << "-";
    else
        out << COutDenom(hand.m_holdings[suit]);
}

void WriteSingleHand(std::ostream& out, const tHand& hand)
{
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        out << "                ";
        WriteSuitLine(out, hand, suit);
        out << std::endl;
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, CDeal const& deal)
{
    out << "                North" << std::endl;
    WriteSingleHand(out, deal.m_hands[NORTH]);
    out << "West                            East" << std::endl;
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        WriteSuitLine(out, deal.m_hands[WEST], suit);
        // The three characters of the suit prefix and 29 columns of holding make 32, so East's
        // suits start at the same offset on each line.
        for (int pad = HoldingWidth(deal.m_hands[WEST].m_holdings[suit]); pad < 29; ++pad) out << ' ';
        WriteSuitLine(out, deal.m_hands[EAST], suit);
        out << std::endl;
    }
    out << "                South" << std::endl;
    WriteSingleHand(out, deal.m_hands[SOUTH]);
    return out;
}

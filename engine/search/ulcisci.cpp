#include "engine/search/ulcisci.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include <sys/mman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/model/clock.h"
#include "engine/model/thread_communicator.h"
#include "engine/model/ut.h"
#include "engine/search/sort_by_key.h"

namespace {

constexpr const char* kEntryName = "CUlcisci::mDoubleDummyCard";

// Positions of fewer tricks are searched faster than they are looked up.
constexpr int kTableMinTricks = 2;
// The leads that surely lose two tricks are left out of the search from this
// many tricks left: with fewer their refutations cost less than the search
// loses elsewhere by the owners the rule fixes.
constexpr int kTwoLostLeadsMinTricks = 4;
inline int Lowest(int h) { return h & -h; }
// Holdings in the search are always 13-bit masks, so the tables are read
// without the range checks of the public lookups.
inline int Highest(int h) { return CUt::m_highestCard[static_cast<size_t>(h)]; }
inline int Count(int h) { return CUt::m_cardsHeld[static_cast<size_t>(h & 8191)]; }
// Position of a rank bit: two 0 ... ace 12.
inline int RankIndex(int rank) { return 31 - __builtin_clz(static_cast<unsigned>(rank)); }
// Bit compression in two halves (7 and 6 bits), each result spread to every
// other bit from the top of 14: the bits of x selected by m, the highest to
// bit 12, the next to bit 10 and so on.
constexpr auto kCompressSpread = [] {
    std::array<std::array<uint16_t, 128>, 128> table{};
    for (int m = 0; m < 128; ++m)
        for (int x = 0; x < 128; ++x) {
            int out = 0, k = 0;
            for (int b = 6; b >= 0; --b)
                if (m & (1 << b)) out |= ((x >> b) & 1) << (12 - 2 * k++);
            table[static_cast<size_t>(m)][static_cast<size_t>(x)] = static_cast<uint16_t>(out);
        }
    return table;
}();
// Per six high cards of a suit (those of the second half): the shift that
// puts the codes of the low half, from the top of 14 bits, right below
// theirs in an owner string (read: a count and its arithmetic cost more).
constexpr auto kLowHalfShift = [] {
    std::array<uint8_t, 64> table{};
    for (size_t m = 0; m < 64; ++m) table[m] = static_cast<uint8_t>(18 - 2 * std::popcount(m));
    return table;
}();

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
// The length fields' unit of each hand and suit (read whole on every card
// played, which costs less than a shift by a read count).
constexpr auto kLengthUnits = [] {
    std::array<std::array<uint64_t, 4>, 4> table{};
    for (size_t p = 0; p < 4; ++p)
        for (size_t s = 0; s < 4; ++s) table[p][s] = uint64_t{1} << kLengthShift[p][s];
    return table;
}();
inline uint64_t LengthUnit(int player, int suit)
{
    return kLengthUnits[static_cast<size_t>(player)][static_cast<size_t>(suit)];
}

// Fifteen in each suit's 16 bits: above every length.
constexpr uint64_t kFifteens = 0x000f000f000f000f;

// Which of the first `count` cards of a trick wins it so far.
inline int WinningPosition(sCard const* cards, int count, int trump)
{
    int win = 0;
    for (int q = 1; q < count; ++q)
        if (cards[q].suit == cards[win].suit ? cards[q].rank > cards[win].rank : cards[q].suit == trump) win = q;
    return win;
}
// Per holding: in the nibble from bit 62 - 4n (n 1-13) one more than the
// rank index of its n-th highest card (0 where it has fewer cards), bits
// 62-63 left 0; so that the n-th highest card is found with no branch (the
// depths of a hit's suits vary too much to predict) and no more than two
// look-ups, shifted by twice the highest bit set of an entry's free bits of
// a suit (31 - 2n where it fixes n cards).
constexpr auto kNthRanks = [] {
    std::array<uint64_t, 8192> table{};
    for (size_t h = 0; h < 8192; ++h) {
        size_t n = 0;
        for (int r = 12; r >= 0; --r)
            if (h >> r & 1) table[h] |= uint64_t(r + 1) << (62 - 4 * ++n);
    }
    return table;
}();
// The card of each such nibble (0 for none): a look-up costs less than the
// shifts that make it.
constexpr auto kNibbleCard = [] {
    std::array<uint16_t, 16> table{};
    for (size_t v = 1; v <= 13; ++v) table[v] = static_cast<uint16_t>(1 << (v - 1));
    return table;
}();
// The n-th highest card of a holding (0 for n 0 and for n beyond its cards).
inline int NthHighestOf(int n, int holding)
{
    return kNibbleCard[static_cast<size_t>(kNthRanks[static_cast<size_t>(holding)] >> (62 - 4 * n)) & 15];
}
// Five-bit fields per rank from the ace (bits 0-4) down to the three: their
// ones, and their top bits.
constexpr uint64_t kFieldOnes = 0x0084210842108421, kFieldTops = kFieldOnes << 4;
// Per half of the ranks from the three up (the three to the eight, the nine
// to the ace) a holding's cards each as a one in its rank's field.
constexpr auto kRankFields = [] {
    std::array<std::array<uint64_t, 64>, 2> table{};
    for (size_t half = 0; half < 2; ++half)
        for (size_t bits = 0; bits < 64; ++bits)
            for (size_t b = 0; b < 6; ++b)
                if (bits >> b & 1) table[half][bits] |= uint64_t{1} << (5 * (11 - 6 * half - b));
    return table;
}();
// Per rank from the ace down to the three the holding's cards at or above it,
// in its field (the product sums each field with the fields of the higher
// ranks; no sum exceeds 12).
inline uint64_t RanksAtOrAbove(int holding)
{
    return (kRankFields[0][static_cast<size_t>(holding >> 1 & 63)] |
            kRankFields[1][static_cast<size_t>(holding >> 7 & 63)]) *
           kFieldOnes;
}
// The lowest of the cards of a holding that an entry fixes, from the entry's
// free bits of the suit (0 for none and for more than it holds). The fields
// are below bit 5, which is free where all 13 cards are fixed.
inline int LowestFixedOf(uint32_t free, int holding)
{
    const int place = __builtin_clz(free) ^ 31;
    return kNibbleCard[static_cast<size_t>(kNthRanks[static_cast<size_t>(holding)] >> (2 * place)) & 15];
}
// Per number of cards from the top of an owner string: the bits of their
// codes.
constexpr auto kTopCodes = [] {
    std::array<uint32_t, 14> table{};
    for (size_t cards = 1; cards < 14; ++cards) table[cards] = ~0u << (32 - 2 * cards);
    return table;
}();
// Per bit of a word of four suits, 16 bits a suit: the bits above it in its
// suit.
constexpr auto kAboveInSuit = [] {
    std::array<uint64_t, 64> table{};
    for (size_t b = 0; b < 64; ++b) table[b] = (~uint64_t{0} << b << 1) & (uint64_t{0xFFFF} << (b & 48));
    return table;
}();
// Every rank strictly above the given rank bit.
inline int Above(int rank) { return 8191 & ~((rank << 1) - 1); }
// Moves the move of `suit` that stands for one of `cards` to the front, the
// others keeping their order.
template <typename Move>
inline void BringForward(Move* moves, int count, int suit, int cards)
{
    for (int i = 0; i < count; ++i)
        if (moves[i].m_suit == suit && (moves[i].m_equal & cards)) {
            const Move first = moves[i];
            for (int j = i; j > 0; --j) moves[j] = moves[j - 1];
            moves[0] = first;
            return;
        }
}
// The void follower's moves by their weights, out of line so that the
// sort's room is not kept in every follower's frame down the search.
template <typename T>
[[gnu::noinline]] void SortVoidFollows(T* moves, int const* weights, int count)
{
    // Two moves (about a quarter of the calls) by one comparison, without a
    // branch on the weights.
    if (count == 2) {
        const bool swap = weights[1] > weights[0];
        const T first = moves[0], second = moves[1];
        moves[0] = swap ? second : first;
        moves[1] = swap ? first : second;
        return;
    }
    SortByDistinctKeyDescending(moves, weights, count);
}

// The moves picked by the bits of `folded` stand for folded cards: where
// such a move turned out to matter (it lies at or above the lowest card that
// mattered in its suit), the folded cards matter too. A widened suit can
// bring another move above its line, so this repeats until nothing changes.
// (A move of one card adds nothing below the lowest card that mattered, and
// only that lowest card counts.)
template <typename Move, typename Rel>
inline void WidenFolded(Move const* moves, uint32_t folded, Rel& rel)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (uint32_t rest = folded; rest; rest &= rest - 1) {
            const int i = __builtin_ctz(rest);
            const int s = moves[i].m_suit;
            if (rel.m[s] == 0 || moves[i].m_rank < Lowest(rel.m[s])) continue;
            const uint16_t widened = static_cast<uint16_t>(rel.m[s] | moves[i].m_equal);
            if (Lowest(widened) != Lowest(rel.m[s])) changed = true;
            rel.m[s] = widened;
        }
    }
}
constexpr int kLeadMemoryBonus = 1200;
// The suit of the card that proved a stored result of the same lengths,
// where that card is not the leader's here: the suit is still mostly right.
constexpr int kHintSuitBonus = 1200;

// A hand's four holdings in one word, a suit per 16 bits.
inline uint64_t SuitWord(uint16_t const (&holding)[4])
{
    uint64_t word;
    std::memcpy(&word, holding, sizeof word);
    return word;
}
// The top bit of each suit's 16 bits in a word of four suits.
constexpr uint64_t kSuitTops = 0x8000800080008000;
// The top bits of a word's 16-bit suits (the others clear) as a bit per
// suit, suit s at bit s: the multiply gathers them at the top of the word.
inline unsigned SuitBits(uint64_t tops) { return static_cast<unsigned>((tops * 0x0000200040008001ull) >> 60); }
// The top bit of each suit's 16 where its holding in a word of four suits
// is not empty: a holding is below 8192, so adding 0x7fff sets that bit
// exactly then.
inline uint64_t HeldTops(uint64_t holdings) { return (holdings + 0x7fff7fff7fff7fffull) & kSuitTops; }
// The suits of a hand that are not empty, suit s at bit s.
inline unsigned SuitsHeld(uint16_t const (&hand)[4]) { return SuitBits(HeldTops(SuitWord(hand))); }
// The number of suits in a set of them (a bit per suit), read from a word
// of sixteen counts (the baseline processor counts bits only by a call).
inline int SuitCount(unsigned suits) { return static_cast<int>((0x4332322132212110ull >> (4 * suits)) & 15); }
// The lowest card of `h` and every card of it above up to the next card not
// in `open` (the cards no other player holds): adding the lowest card to the
// run of open cards from it carries through that run.
inline int LowestGroup(int h, int open) { return ((open + Lowest(h)) ^ open) & h; }

// Two players' holdings of the four suits side by side, 16 bits a suit (the
// first player's in lanes 0-3, the second's in lanes 4-7), so that the
// sure-trick bounds treat every suit at once without a branch on the cards.
// Every lane value stays below 2^15.
using tLanes = int16_t __attribute__((vector_size(16)));
inline tLanes LanesPair(uint64_t first, uint64_t second)
{
    using tHalves = uint64_t __attribute__((vector_size(16)));
    return reinterpret_cast<tLanes>(tHalves{first, second});
}
inline tLanes LanesPair(uint16_t const (&first)[4], uint16_t const (&second)[4])
{
    return LanesPair(SuitWord(first), SuitWord(second));
}
// The halves exchanged (shuffled as 32-bit lanes, which takes one instruction).
inline tLanes LanesSwap(tLanes v)
{
    using tPairs = int32_t __attribute__((vector_size(16)));
    const tPairs pairs = reinterpret_cast<tPairs>(v);
    return reinterpret_cast<tLanes>(__builtin_shufflevector(pairs, pairs, 2, 3, 0, 1));
}
// The first halves of both, the first's in lanes 0-3.
inline tLanes LanesFirstHalves(tLanes a, tLanes b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11); }
inline tLanes LanesPick(tLanes mask, tLanes yes, tLanes no) { return (yes & mask) | (no & ~mask); }
inline tLanes LanesMin(tLanes a, tLanes b) { return a < b ? a : b; }
inline tLanes LanesMax(tLanes a, tLanes b) { return a > b ? a : b; }
using tWordLanes = uint16_t __attribute__((vector_size(16)));
// Per lane its number of cards: the counts of bit pairs, then of nibbles
// (none above 4), which one multiply sums into the top nibble (no partial
// sum of a 13-bit lane exceeds 15, so none carries into the next).
inline tLanes LaneCounts(tLanes x)
{
    x -= (x >> 1) & 0x5555;
    x = (x & 0x3333) + ((x >> 2) & 0x3333);
    return reinterpret_cast<tLanes>((reinterpret_cast<tWordLanes>(x) * 0x1111) >> 12);
}
// The sum of lanes 0-3, each from 0 to 255: where the processor has it, one
// sum of absolute byte differences from zero adds up the low half's bytes.
inline int FirstHalfSum(tLanes x)
{
#if defined(__SSE2__)
    return _mm_cvtsi128_si32(_mm_sad_epu8(reinterpret_cast<__m128i>(x), _mm_setzero_si128()));
#else
    return x[0] + x[1] + x[2] + x[3];
#endif
}
// The same for lanes 0-3 and for lanes 4-7.
inline void HalfSums(tLanes x, int& first, int& second)
{
#if defined(__SSE2__)
    const tLanes sums = reinterpret_cast<tLanes>(_mm_sad_epu8(reinterpret_cast<__m128i>(x), _mm_setzero_si128()));
    first = sums[0];
    second = sums[4];
#else
    first = x[0] + x[1] + x[2] + x[3];
    second = x[4] + x[5] + x[6] + x[7];
#endif
}
// The largest of lanes 0-3 (shuffling the low half alone).
inline int FirstHalfMax(tLanes x)
{
    x = LanesMax(x, __builtin_shufflevector(x, x, 1, 0, 3, 2, 4, 5, 6, 7));
    return LanesMax(x, __builtin_shufflevector(x, x, 2, 3, 0, 1, 4, 5, 6, 7))[0];
}
// A bit per suit (bit s of `suits`) moved to the lowest bit of its 16.
inline uint64_t SuitLanes(unsigned suits)
{
    return (suits * uint64_t{0x0000200040008001}) & 0x0001000100010001;
}
// The top bit of each suit's 16 bits where the first word's holding is above
// the second's (holdings below 2^13: with those top bits set first, no
// subtraction borrows from the suit above); a suit is its bit's place / 16.
inline uint64_t SuitsAbove(uint64_t first, uint64_t second)
{
    constexpr uint64_t kOnes = 0x0001000100010001;
    return ((first | kSuitTops) - second - kOnes) & kSuitTops;
}
// Per lane the ranks above its highest card (all where it is empty).
inline tLanes LanesAboveTop(tLanes x)
{
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    return ~x & 8191;
}

// Room for `count` objects of T, left unset (the kernel hands the memory out
// as it is first written): from a large page's size on, aligned to large
// pages and advised for them (a kernel that declines the advice leaves
// ordinary pages); a table smaller than a large page stays in ordinary
// pages, as a large one would hold memory it never uses.
template <typename T>
tLargePagesArray<T> LargePagesArray(size_t count)
{
    static_assert(std::is_trivially_copyable_v<T>);
    constexpr size_t kLargePage = size_t{1} << 21, kLine = 64;
    const bool large = count * sizeof(T) >= kLargePage;
    const size_t align = large ? kLargePage : kLine;
    const size_t bytes = (count * sizeof(T) + align - 1) / align * align;
    void* memory = std::aligned_alloc(align, bytes);
    if (!memory) throw std::bad_alloc();
    if (large) madvise(memory, bytes, MADV_HUGEPAGE);
    return tLargePagesArray<T>(static_cast<T*>(memory));
}

}  // namespace

void sLargePagesFree::operator()(void* p) const { std::free(p); }

CUlcisci::CUlcisci()
    : m_keys(LargePagesArray<sKeyNode>(size_t{1} << kKeyBits)), m_entries(LargePagesArray<sEntry>(kMaxEntries)),
      m_followCut(LargePagesArray<uint32_t>(size_t{1} << kFollowBits)),
      m_leadCut(LargePagesArray<uint32_t>(size_t{1} << kLeadBits))
{
    std::fill_n(m_keys.get(), size_t{1} << kKeyBits, sKeyNode{0, -1, 0, 0});
    std::fill_n(m_followCut.get(), size_t{1} << kFollowBits, 0u);
    std::fill_n(m_leadCut.get(), size_t{1} << kLeadBits, 0u);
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

void CUlcisci::mClearHashTable(bool keepSuitMemories)
{
    mClearPositions();
    for (auto& player : m_history)
        for (auto& suit : player)
            for (auto& score : suit) score = 0;
    if (keepSuitMemories) return;
    std::fill_n(m_followCut.get(), size_t{1} << kFollowBits, 0u);
    std::fill_n(m_leadCut.get(), size_t{1} << kLeadBits, 0u);
}

// The place of a lead among its suit's cards in play: the number of them
// above it (0 for the top card).
inline int CUlcisci::mLeadPlace(sMove const& move) const
{
    return Count(m_live[move.m_suit] & Above(move.m_rank));
}

// A lead that refuted the position after other leads failed: leads of that
// card by that player go earlier from now on, and those tried before it
// later, the more so the more tricks were left (as the fourth power: the
// subtree a wrong first lead costs grows about so with the tricks left, and
// with two tricks left a lead's score does not move). The scores are halved
// before they could outgrow the weights.
void CUlcisci::mRecordCutoff(int player, sMove const* moves, uint32_t tried, int cut, int remaining)
{
    const int32_t weight = remaining * remaining * remaining * remaining / 32;
    auto& scores = mHistory(player, remaining);
    int32_t most = scores[moves[cut].m_suit][mLeadPlace(moves[cut])] += weight;
    for (uint32_t rest = tried; rest; rest &= rest - 1) {
        const int i = __builtin_ctz(rest);
        const int32_t score = scores[moves[i].m_suit][mLeadPlace(moves[i])] -= weight;
        if (-score > most) most = -score;
    }
    if (most < (1 << 20)) return;
    for (auto& p : m_history)
        for (auto& s : p)
            for (auto& v : s) v /= 2;
}

namespace {
// Per trump suit: the lowest bit of each hand's length field of that suit in
// CUlcisci::m_lengthFields, and a multiplier that gathers those four bits in
// bits 60-63, North's lowest, with no carry from the other products (checked
// here for every set of hands). Which hands hold trumps is then read off the
// lengths, each field first folded into its lowest bit.
constexpr auto kTrumpFieldGather = [] {
    std::array<std::array<uint64_t, 2>, 4> table{};
    for (size_t t = 0; t < 4; ++t) {
        for (size_t p = 0; p < 4; ++p) {
            const unsigned b = kLengthShift[p][t];
            table[t][0] |= uint64_t{1} << b;
            table[t][1] |= uint64_t{1} << (60 + p - b);
        }
        for (uint64_t hands = 0; hands < 16; ++hands) {
            uint64_t bits = 0;
            for (size_t p = 0; p < 4; ++p)
                if (hands >> p & 1) bits |= uint64_t{1} << kLengthShift[p][t];
            if ((bits * table[t][1]) >> 60 != hands) throw "the fields overlap in the product";
        }
    }
    return table;
}();
}  // namespace

// A hash of what decides a follower's card most of the time: the suit led
// as every hand holds it, which hands hold trumps, the card winning the trick
// so far and whose side played it, and who plays. (Keying on the trumps
// themselves or on every card on the table shares the memory less widely and
// gave more nodes.)
uint64_t CUlcisci::mFollowKey(int player, int pos) const
{
    auto mix = [](uint64_t h, uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    };
    const int led = m_table[0].suit;
    uint64_t trumpHands = 0;
    if (m_trump != NOTRUMP) {
        const uint64_t lengths = m_lengthFields;
        const uint64_t held = lengths | lengths >> 1 | lengths >> 2 | lengths >> 3;
        auto const& gather = kTrumpFieldGather[static_cast<size_t>(m_trump)];
        trumpHands = ((held & gather[0]) * gather[1]) >> 60;
    }
    uint64_t h = mix(0, mSuitLayout(led) | uint64_t(player) << 52 | uint64_t(pos) << 54 | trumpHands << 56);
    const int win = m_winning[pos];
    return mix(h, uint64_t(led) << 17 | uint64_t((pos - win) & 1) << 16 | uint64_t(m_table[win].suit) << 13 |
                      uint64_t(m_table[win].rank));
}

// A hash of one suit as every hand holds it and who leads it.
uint64_t CUlcisci::mLeadKey(int player, int suit) const
{
    uint64_t v = mSuitLayout(suit) | uint64_t(player) << 52 | uint64_t(suit) << 54;
    v = (v ^ (v >> 31)) * 0x9E3779B97F4A7C15ull;
    return v ^ (v >> 29);
}

// The lead keys of the player's suits, their slots of the lead memory
// fetched while the leads are made and weighed.
inline void CUlcisci::mFetchLeadKeys(int player, uint64_t* keys) const
{
    for (int s = 0; s < 4; ++s)
        if (m_hold[player][s]) {
            keys[s] = mLeadKey(player, s);
            __builtin_prefetch(&m_leadCut[static_cast<size_t>(keys[s] >> (64 - kLeadBits))]);
        }
}

void CUlcisci::mClearPositions()
{
    for (int32_t slot : m_usedKeys) m_keys[static_cast<size_t>(slot)] = sKeyNode{0, -1, 0, 0};
    m_usedKeys.clear();
    m_entryCount = 0;
    for (auto& free : m_freeBlocks) free.clear();
    ++m_clears;
}

sUlcisciResult CUlcisci::mDoubleDummyCard(long limit, tUlcisciHand const* h, tUlcisciHand gone, ePlayer to_play,
                                          eSuit trump, int completed, int which_hand, sCard const* trick,
                                          CThreadCommunicator& communicator, int min_tricks, int max_tricks)
{
    // What the searches in another strain or from another trick learnt about
    // leads counts half as much; those in the same strain from the same trick
    // share it in full (m_trump and m_remaining still hold the last search's).
    if (trump != m_trump || 13 - completed != m_remaining)
        for (auto& player : m_history)
            for (auto& suit : player)
                for (auto& score : suit) score /= 2;
    m_startTicks = ClockTicks();
    m_tickLimit = limit;
    m_pollIn = kPollNodes;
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
            m_lengths[p][s] = static_cast<uint16_t>(Count(holding));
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
    for (int s = 0; s < 4; ++s) m_live[s] = static_cast<uint16_t>(seen[s] & ~gone.m_cards[s]);
    // The owner strings of the trick start, the cards on the table still in
    // the hands that played them.
    for (int i = 0; i < which_hand; ++i)
        m_hold[(leader + i) & 3][trick[i].suit] ^= static_cast<uint16_t>(trick[i].rank);
    for (int s = 0; s < 4; ++s) m_owners[s] = mOwnerString(s);
    std::memcpy(m_ownedCards, m_live, sizeof m_live);
    for (int i = 0; i < which_hand; ++i)
        m_hold[(leader + i) & 3][trick[i].suit] ^= static_cast<uint16_t>(trick[i].rank);

    m_trump = trump;
    m_trumpLane = kFifteens & (uint64_t{0xffff} << (16 * (m_trump & 3)));
    m_remaining = 13 - completed;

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
            // (A search leaves the third card of the trick overwritten.)
            std::copy(trick, trick + which_hand, m_table);
            m_winning[which_hand] = WinningPosition(m_table, which_hand, m_trump);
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
    // The passes since the last poll go into the node count.
    m_stats.m_nodes += kPollNodes - m_pollIn;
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

// Called by the move loop every 10,000 passes: whether the budget is spent or
// a stop was asked for.
bool CUlcisci::mPoll()
{
    m_stats.m_nodes += kPollNodes;
    m_pollIn = kPollNodes;
    if (m_tickLimit <= 0 || ClockTicks() - m_startTicks > m_tickLimit ||
        (m_communicator && m_communicator->m_stopThinking.load(std::memory_order_acquire)))
        m_interrupted = true;
    return m_interrupted;
}

// ---------------------------------------------------------------------------
// Null-window search

bool CUlcisci::mSearchNode(int player, int pos, sRel& rel)
{
    switch (pos) {
    case 0: return mSearchNode<0, true>(player, rel);
    case 1: return mSearchNode<1, true>(player, rel);
    case 2: return mSearchNode<2, true>(player, rel);
    default: return mSearchNode<3, true>(player, rel);
    }
}

// Whether a follower's cards of the suit led are one move: he holds the suit
// and no card of another player lies between them. (One branch on both
// tests: a void widens the span to every card, and the card led is live.)
inline bool CUlcisci::mOneFollow(int player) const
{
    const int led = m_table[0].suit;
    const int mine = m_hold[player][led];
    return !(m_live[led] & ~mine & ((Highest(mine) - Lowest(mine)) | ((mine - 1) >> 31)));
}

template <int pos, bool isRoot>
bool CUlcisci::mSearchNode(int player, sRel& rel)
{
    const int side = player & 1;
    const bool wantsSuccess = side == m_counted;

    uint64_t key = 0;
    uint32_t owners[4];
    int need = 0;
    sHint hint;
    // (Past the root a trick start that reads the card is one whose look-up
    // settled nothing, which sets it.)
    if (isRoot) hint.m_suit = -1;
    bool useTable = false;
    const int remaining = m_remaining;
    if (pos == 0) {
        need = m_need[side];
        if (!isRoot) {
            // A side that has won the tricks it needs has its answer (both
            // cannot have them). One test for both sides.
            const int otherNeed = m_need[1 - side];
            if ((need <= 0) | (otherNeed <= 0)) [[unlikely]]
                return (need <= 0) == wantsSuccess;
            if (remaining == 1) [[unlikely]]
                return mLastTrick(player, rel);
        }
        // Each hand's trumps, counted once for the trump rules below.
        const bool trumps = !isRoot && m_trump != NOTRUMP;
        int mineTrumps = 0, partnerTrumps = 0, lhoTrumps = 0, rhoTrumps = 0;
        if (trumps) {
            mineTrumps = m_lengths[player][m_trump];
            partnerTrumps = m_lengths[(player + 2) & 3][m_trump];
            lhoTrumps = m_lengths[(player + 1) & 3][m_trump];
            rhoTrumps = m_lengths[(player + 3) & 3][m_trump];
        }
        const int longerOpponent = std::max(lhoTrumps, rhoTrumps);
        // Trumps beyond all of the opponents' are sure tricks that fix no owners.
        if (trumps && std::max(mineTrumps, partnerTrumps) - (lhoTrumps + rhoTrumps) >= need) {
            ++m_stats.m_quickTricks;
            return wantsSuccess;
        }
        // Partner's guarded trump honour behind the opponents' higher ones.
        if (trumps && need == 1 && partnerTrumps) {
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
            if (!mCanWinLead(player, entryRel) || mLeadsLost(player, entryRel)) {
                rel.mOr(entryRel);
                return !wantsSuccess;
            }
        }
        // The opponents' top trumps are tricks the side on lead cannot have;
        // they are no more than the longer opponent's trumps.
        if (trumps && longerOpponent > remaining - need) {
            sRel trumpRel;
            const int surplus = longerOpponent - (mineTrumps + partnerTrumps);
            if (need > remaining - mOpponentsTopTrumps(player, remaining - need + 1, surplus, trumpRel)) {
                rel.mOr(trumpRel);
                return !wantsSuccess;
            }
        }
        // Trumps of one hand of a side against the other side's higher ones,
        // counted where one or two tricks settle the question (nearly all the
        // positions they settle), for the side on lead or against it; a hand
        // takes no more such tricks than it holds trumps.
        if (trumps) {
            sRel runRel;
            const int spare = remaining - need + 1;
            if (need <= 2 && std::max(mineTrumps, partnerTrumps) >= need &&
                mTrumpRunTricks(player, need, runRel) >= need) {
                ++m_stats.m_quickTricks;
                rel.mOr(runRel);
                return wantsSuccess;
            }
            runRel = sRel{};
            if (spare <= 2 && longerOpponent >= spare && mTrumpRunTricks((player + 1) & 3, spare, runRel) >= spare) {
                rel.mOr(runRel);
                return !wantsSuccess;
            }
            // A crossruff of the two hands of the side on lead: partner ruffs
            // on every other trick from the first, the leader on the others
            // (at least half the tricks wanted, rounded up, for partner and
            // half, rounded down, for the leader, without a division).
            if (need >= 2 && 2 * partnerTrumps >= need && 2 * mineTrumps + 1 >= need) {
                sRel ruffRel;
                if (mCrossruffTricks(player, need, ruffRel) >= need) {
                    ++m_stats.m_quickTricks;
                    rel.mOr(ruffRel);
                    return wantsSuccess;
                }
            }
        }
        // (Past the root at least two tricks are left here.)
        static_assert(kTableMinTricks <= 2);
        useTable = !isRoot || remaining >= kTableMinTricks;
    }
    // The table before the sure-trick count: a look-up costs less and settles
    // about two thirds of the positions it is asked about.
    if (useTable) {
        key = isRoot ? mKey(player) : m_nextKey;
        if (isRoot)
            std::memcpy(owners, m_owners, sizeof owners);
        else
            mOwnerStrings(owners, SuitWord(m_live));
        ++m_stats.m_probes;
        const sEntry* entry = mProbe<true>(mFindKey(key, false), owners, need, hint);
        if (!isRoot) {
            if (entry) {
                ++m_stats.m_hits;
                rel.mOr(FixedMarks(*entry, m_live));
                const bool leaderSucceeds = entry->mLow() >= need;
                return leaderSucceeds == wantsSuccess;
            }
        }
    }
    // Sure tricks that reach the need are stored like a search's result, so
    // that the positions of their class that come again are settled by the
    // look-up rather than counted again.
    if (pos == 0 && !isRoot && !mKnownShort(player, need)) {
        sRel quick;
        if (mQuickTricks(player, need, quick) >= need) {
            ++m_stats.m_quickTricks;
            rel.mOr(quick);
            if (useTable) mStore(key, owners, quick, remaining, need, true, nullptr, hint);
            return wantsSuccess;
        }
    }
    if (pos == 0 && !isRoot && need == remaining &&
        (m_trump == NOTRUMP || !(m_hold[player][m_trump] | m_hold[(player + 2) & 3][m_trump]))) {
        sRel topsRel;
        if (mTopsKept(player, topsRel)) {
            rel.mOr(topsRel);
            if (useTable) mStore(key, owners, topsRel, remaining, need, false, nullptr, hint);
            return !wantsSuccess;
        }
    }
    // The suits whose every lead loses two tricks for a side that may lose
    // one: with all of them the trick start fails, else those leads are left
    // out of the search (with enough tricks left).
    unsigned twoLost = 0;
    sRel twoLostRel;
    if (pos == 0 && !isRoot && need == remaining - 1) {
        twoLost = mTwoLost(player, twoLostRel);
        if (twoLost == SuitsHeld(m_hold[player])) {
            rel.mOr(twoLostRel);
            if (useTable) mStore(key, owners, twoLostRel, remaining, need, false, nullptr, hint);
            return !wantsSuccess;
        }
    }

    // The second hand's side surely wins the trick and enough tricks after
    // it; looked for where it needs no more than five after it (with more
    // the count falls short too often to pay) and where he has a choice of
    // cards (with one move the count costs more than the nodes it saves: the
    // two hands after him mostly settle those positions cheaply).
    // (Whether the second hand has one move is asked once, for the rule and
    // for the moves; the rule leaves the hands as they were.)
    bool secondOneFollow = false;
    if constexpr (pos == 1) secondOneFollow = mOneFollow(player);
    if (pos == 1 && !isRoot && m_need[side] <= 6 && !secondOneFollow && mSecondHandSure(player, rel))
        return wantsSuccess;
    // The same for the fourth hand's side, seen from the third hand.
    if (pos == 2 && !isRoot && m_need[1 - side] <= 6 && mFourthHandSure(player, rel))
        return !wantsSuccess;

    sMove moves[13];
    uint64_t leadKeys[4];  // the lead keys of the leader's suits (only the first lead's while it is alone)
    bool orderLater = false;  // only the first lead is made yet (the count stands at 2 until the rest are)
    int count = 1;
    // A void follower's weights, where only his best move is placed yet (the
    // rest are sorted once it fails; room for the sort's reads past them).
    int voidWeights[17];
    bool sortLater = false;
    size_t followSlot = 0;
    uint32_t followCheck = 0;
    if constexpr (pos == 0) {
        // The card that proved a stored result for this class goes first;
        // it settles the position so often that the other leads are made
        // and ordered only when it fails (or is left out), and till then
        // only its suit's lead key is wanted. Where that card is another
        // player's here, the leads of its suit go earlier.
        orderLater = hint.m_suit >= 0 && mLeadMoveOf(player, hint.m_suit,
                                                     NthHighestOf(hint.m_above + 1, mInPlay(hint.m_suit)), moves[0]);
        if (orderLater) {
            const uint64_t h = mLeadKey(player, hint.m_suit);
            leadKeys[hint.m_suit] = h;
            count = 2;
            // Where the lead memory knows another of his cards for this very
            // layout of the suit, that card goes first, from the fourth trick
            // on (in the first three the table's card does better, as
            // measured).
            const uint32_t cut = m_leadCut[static_cast<size_t>(h >> (64 - kLeadBits))];
            const int card = static_cast<int>(cut & 8191);
            if (remaining <= 10 && !((cut ^ static_cast<uint32_t>(h)) & ~8191u) && !(moves[0].m_equal & card))
                mLeadMoveOf(player, hint.m_suit, card, moves[0]);
        } else {
            mFetchLeadKeys(player, leadKeys);
            count = mGenerateMoves(player, moves);
        }
    } else {
        // One move needs no ordering.
        const int led = m_table[0].suit;
        const int mine = m_hold[player][led];
        if (pos == 1 ? secondOneFollow : mOneFollow(player)) {
            moves[0] = sMove{static_cast<int8_t>(led), static_cast<int16_t>(Highest(mine)), static_cast<int16_t>(mine)};
        } else {
            if (mine) {
                // More than one move of the suit led: the follow memory's
                // slot is fetched while the moves are made.
                const uint64_t h = mFollowKey(player, pos);
                followSlot = static_cast<size_t>(h >> (64 - kFollowBits));
                followCheck = static_cast<uint32_t>(h) & ~8191u;
                __builtin_prefetch(&m_followCut[followSlot]);
            }
            count = mFollowMoves(player, pos, moves, voidWeights, sortLater);
        }
    }
    if (pos == 0) {
        if (!orderLater) mOrderLead(player, moves, count, leadKeys, hint.m_suit);
    } else if (followCheck) {
        // The card that last settled the same layout goes first (mostly it
        // is first already; both tests make one branch).
        const uint32_t cut = m_followCut[followSlot];
        if (((cut & ~8191u) == followCheck) & !(moves[0].m_equal & static_cast<int>(cut & 8191)))
            BringForward(moves, count, m_table[0].suit, static_cast<int>(cut & 8191));
    }

    // The last card of a trick: the card winning the first three, and the
    // mark it earns when it keeps the trick (its rank, where another of the
    // first three cards is of its suit), found once for all the cards tried.
    // The next tricks overwrite the live cards, which are put back after the
    // loop. (Plain copies, so that the other nodes spend nothing on them.)
    int winPos3 = 0, win3Suit = 0, win3Rank = 0, keptMark3 = 0;
    uint16_t savedLive[4] = {0, 0, 0, 0}, liveAfter[4];
    if (pos == 3) {
        winPos3 = m_winning[3];
        win3Suit = m_table[winPos3].suit;
        win3Rank = m_table[winPos3].rank;
        std::memcpy(savedLive, m_live, sizeof m_live);
        // The cards live after the trick but the last one are those still
        // held; the rest of the live cards are the first three, in one word
        // of 16 bits a suit.
        const uint64_t after =
            SuitWord(m_hold[0]) | SuitWord(m_hold[1]) | SuitWord(m_hold[2]) | SuitWord(m_hold[3]);
        const uint64_t tableCards = SuitWord(m_live) & ~after;
        std::memcpy(liveAfter, &after, sizeof liveAfter);
        const int winSuitCards = static_cast<int>(tableCards >> (16 * win3Suit)) & 8191;
        keptMark3 = (winSuitCards & (winSuitCards - 1)) ? win3Rank : 0;
    }

    // The trick starts below take their owner strings from this one's; the
    // ones of the trick start before are put back after the loop.
    uint32_t parentOwners[4] = {0, 0, 0, 0};
    uint16_t parentCards[4] = {0, 0, 0, 0};
    if (useTable && !isRoot) {
        std::memcpy(parentOwners, m_owners, sizeof m_owners);
        std::memcpy(parentCards, m_ownedCards, sizeof m_ownedCards);
        std::memcpy(m_owners, owners, sizeof m_owners);
        std::memcpy(m_ownedCards, m_live, sizeof m_live);
    }
    // Which card wins the trick so far (the next tricks overwrite the record),
    // and that card, read once (the children write the table, which to the
    // compiler could be the card). The lead alone wins the trick so far, so
    // the record after it is always 0 and a trick start needs neither.
    const int winning = m_winning[pos];
    const sCard winningCard = pos > 0 && pos < 3 ? m_table[winning] : sCard();
    const int trump = m_trump;
    // Plays a move, searches on from the next player and takes the move back.
    auto searchMove = [&](sMove mv, sRel& childRel) {
        const int s = mv.m_suit;
        m_hold[player][s] = static_cast<uint16_t>(m_hold[player][s] & ~mv.m_rank);
        --m_lengths[player][s];
        m_lengthFields -= LengthUnit(player, s);
        bool childResult;
        if constexpr (pos == 3) {
            // The trick is complete: find its winner and play on from his lead.
            // The winner's rank matters where another card of the trick is of
            // its suit: always where the last card is of the first three's
            // winning suit, never where it ruffs (the first three hold no
            // trump then), else as for the first three alone. Either way the
            // mark falls in the first three's winning suit.
            const bool sameAsWin = s == win3Suit;
            const bool lastWins = sameAsWin ? mv.m_rank > win3Rank : s == m_trump;
            const int winRank = lastWins ? mv.m_rank : win3Rank;
            const int mark = sameAsWin ? winRank : keptMark3 & (int{lastWins} - 1);
            // (The leader of the trick is the next player after this one.)
            const int winner = lastWins ? player : (player + 1 + winPos3) & 3;
            std::memcpy(m_live, liveAfter, sizeof m_live);
            m_live[s] = static_cast<uint16_t>(m_live[s] & ~mv.m_rank);
            --m_need[winner & 1];
            --m_remaining;
            // The trick start's key slot is fetched while its first rules are tried.
            if (m_remaining >= kTableMinTricks) {
                m_nextKey = mKey(winner);
                mPrefetchKey(m_nextKey);
            }
            childResult = mSearchNode<0>(winner, childRel);
            ++m_remaining;
            ++m_need[winner & 1];
            childRel.m[win3Suit] = static_cast<uint16_t>(childRel.m[win3Suit] | mark);
        } else {
            m_table[pos] = sCard(static_cast<eSuit>(s), mv.m_rank);
            if (pos > 0)
                m_winning[pos + 1] =
                    (s == winningCard.suit ? mv.m_rank > winningCard.rank : s == trump) ? pos : winning;
            childResult = mSearchNode<pos + 1>((player + 1) & 3, childRel);
        }
        m_hold[player][s] = static_cast<uint16_t>(m_hold[player][s] | mv.m_rank);
        ++m_lengths[player][s];
        m_lengthFields += LengthUnit(player, s);
        return childResult;
    };
    // A follower with one move and no moves left out plays it without the
    // bookkeeping of the loop: the node's result and marks are its child's
    // (those of a folded move widened when it fails). (One move has no
    // follow memory's slot: a follower who holds the suit led and has more
    // than one move of it has two at least.)
    if constexpr (pos > 0) {
        if (!isRoot && count == 1 && (pos == 3 || m_need[side] != remaining)) {
            if (--m_pollIn == 0 && mPoll()) return false;
            sRel childRel;
            const bool childResult = searchMove(moves[0], childRel);
            if (pos == 3) std::memcpy(m_live, savedLive, sizeof m_live);
            // (After an interruption the result goes up unasked: this node
            // keeps nothing, and the loop above it that asks stores nothing.)
            if (childResult != wantsSuccess) WidenFolded(moves, moves[0].m_equal != moves[0].m_rank, childRel);
            rel.mOr(childRel);
            return childResult;
        }
    }
    uint32_t tried = 0;  // bit i: move i was searched and failed
    int prunedBelow[4] = {0, 0, 0, 0};  // per suit: later moves below this rank need no search
    sRel failed;
    if (pos == 0 && need == remaining) mLosingLeads(player, prunedBelow, failed);
    if (pos > 0 && pos < 3 && m_need[side] == remaining) {
        if (pos == 1)
            mLosingSeconds(player, prunedBelow, failed);
        else
            mLosingFollows(player, prunedBelow, failed);
        // The first move may be left out: the others are ordered now.
        if (sortLater) SortVoidFollows(moves + 1, voidWeights + 1, count - 1);
        sortLater = false;
    }
    if (pos == 0 && twoLost && remaining >= kTwoLostLeadsMinTricks) {
        for (unsigned rest = twoLost; rest; rest &= rest - 1) prunedBelow[__builtin_ctz(rest)] = 8192;
        failed.mOr(twoLostRel);
    }
    // A trick start's moves overwrite the cards of the trick before, which
    // its followers read again once this trick is taken back: they are put
    // back after the loop. (Here, where a trick start plays on, rather than
    // at every fourth hand. The third card needs it not: the third hand
    // writes it anew for each of his moves before the fourth hand reads it.)
    static_assert(sizeof(sCard) == sizeof(uint64_t) && std::is_trivially_copyable_v<sCard>);
    uint64_t savedTable[2];
    if (pos == 0 && !isRoot) std::memcpy(savedTable, m_table, sizeof savedTable);
    uint32_t foldedFailed = 0;  // bit i: move i stands for folded cards and failed
    bool settled = false;
    int bestIndex = -1;
    for (int i = 0; i < count; ++i) {
        if (pos == 0 && i == 1 && orderLater) {
            mFetchLeadKeys(player, leadKeys);
            count = mOtherLeads(player, moves);
            mOrderLead(player, moves + 1, count - 1, leadKeys);
            if (count == 1) break;
        }
        const sMove mv = moves[i];
        const int s = mv.m_suit;
        if (mv.m_rank < prunedBelow[s]) continue;
        if (--m_pollIn == 0 && mPoll()) return false;
        sRel childRel;
        const bool childResult = searchMove(mv, childRel);
        if (m_interrupted) return false;

        if (childResult == wantsSuccess) {
            rel.mOr(childRel);
            settled = true;
            bestIndex = i;
            if (i > 0 && pos == 0) mRecordCutoff(player, moves, tried, i, remaining);
            if (pos == 0) {
                const uint64_t h = leadKeys[s];
                m_leadCut[static_cast<size_t>(h >> (64 - kLeadBits))] =
                    (static_cast<uint32_t>(h) & ~8191u) | static_cast<uint32_t>(mv.m_rank);
            }
            if (followCheck) m_followCut[followSlot] = followCheck | static_cast<uint32_t>(moves[i].m_rank);
            break;
        }
        // The first move failed: the others are ordered.
        if (pos > 0 && sortLater) {
            SortVoidFollows(moves + 1, voidWeights + 1, count - 1);
            sortLater = false;
        }
        const uint32_t bit = uint32_t{1} << i;
        tried |= bit;
        foldedFailed |= mv.m_equal != mv.m_rank ? bit : 0;
        failed.mOr(childRel);
        // Cards of this suit below everything the refutation depended on
        // would meet the same refutation. (The move was not below the suit's
        // old mark, so a threshold above the move raises the mark; the
        // selects take no branch.)
        const int threshold = Lowest(childRel.m[s] | 8192);
        prunedBelow[s] = mv.m_rank < threshold ? threshold : prunedBelow[s];
    }
    if (pos == 3) std::memcpy(m_live, savedLive, sizeof m_live);
    if (pos == 0 && !isRoot) std::memcpy(m_table, savedTable, sizeof savedTable);

    if (useTable && !isRoot) {
        std::memcpy(m_owners, parentOwners, sizeof m_owners);
        std::memcpy(m_ownedCards, parentCards, sizeof m_ownedCards);
    }

    if (!settled) {
        WidenFolded(moves, foldedFailed, failed);
        rel.mOr(failed);
    }
    const bool result = settled ? wantsSuccess : !wantsSuccess;
    if (isRoot && bestIndex >= 0)
        m_rootBest = sCard(static_cast<eSuit>(moves[bestIndex].m_suit), moves[bestIndex].m_rank);
    // (The table serves trick starts alone, where a move that settled the
    // position is the leader's success.)
    if (useTable) mStore(key, owners, rel, remaining, need, settled, settled ? &moves[bestIndex] : nullptr, hint);
    return result;
}

// At the second hand: whether his side surely wins the trick and then has
// enough sure tricks, whatever the third hand plays. He wins it with his top
// card of the suit led when that beats the card led and every card the third
// hand holds of it, or with his lowest trump when void, provided the third
// hand cannot ruff; the fourth hand follows with his lowest card (and wins
// the trick when that is above his partner's). The sure tricks are counted
// for the trick's winner on lead after it, for each move the third hand has.
// (The tests that end most calls are made in the caller, the counts apart.)
inline bool CUlcisci::mSecondHandSure(int player, sRel& rel)
{
    const int led = m_table[0].suit;
    const int third = (player + 1) & 3;
    const int mine = m_hold[player][led];
    const int thirdLed = m_hold[third][led];
    const bool trumps = m_trump != NOTRUMP;
    int winSuit = led, winCard;
    if (mine) {
        // (Of two disjoint holdings the one with the higher top card is the larger.)
        if (mine < (m_table[0].rank | thirdLed)) return false;
        winCard = Highest(mine);
    } else {
        if (!trumps || !m_hold[player][m_trump]) return false;
        winSuit = m_trump;
        winCard = Lowest(m_hold[player][m_trump]);
    }
    if (!thirdLed && trumps && m_hold[third][m_trump]) return false;
    const int side = player & 1;
    const int needAfter = m_need[side] - 1;
    if (needAfter >= m_remaining) return false;
    if (needAfter > 0) return mSecondHandCounts(player, winSuit, winCard, needAfter, rel);
    // The card winning the trick beat the others of its suit on rank.
    if (winSuit == led) rel.m[led] = static_cast<uint16_t>(rel.m[led] | winCard);
    return true;
}

// The sure tricks after the trick that the second hand wins with `winCard`
// of `winSuit`, counted for every move of the third hand.
bool CUlcisci::mSecondHandCounts(int player, int winSuit, int winCard, int needAfter, sRel& rel)
{
    const int led = m_table[0].suit;
    const int third = (player + 1) & 3, fourth = (player + 2) & 3;
    const int thirdLed = m_hold[third][led];
    const int fourthLed = m_hold[fourth][led];
    // The suits the third hand may play.
    const unsigned thirdSuits = thirdLed ? 1u << led : SuitsHeld(m_hold[third]);
    m_hold[player][winSuit] = static_cast<uint16_t>(m_hold[player][winSuit] & ~winCard);
    --m_lengths[player][winSuit];
    --m_remaining;
    bool enough = false;
    sRel counted;
    // The fourth hand's card: his lowest of the suit led, else the lowest of
    // some suit (a ruff when it is a trump over a card of the suit led; he
    // does not overruff partner).
    unsigned fourthSuits = 1u << led;
    if (!fourthLed) fourthSuits = SuitsHeld(m_hold[fourth]) & ~(winSuit == m_trump ? 1u << winSuit : 0u);
    for (unsigned rest = fourthSuits; rest && !enough; rest &= rest - 1) {
        const int t = __builtin_ctz(rest);
        const int fourthHeld = m_hold[fourth][t];
        const int low = Lowest(fourthHeld);
        // He wins it by overtaking in the suit it is won in, or by ruffing;
        // worked out without a branch (partners differ in their bit 1).
        const bool overtakes = (t == winSuit) & (low > winCard);
        const bool ruffs = (t == m_trump) & (winSuit != m_trump);
        const int winner = player ^ ((overtakes | ruffs) << 1);
        m_hold[fourth][t] = static_cast<uint16_t>(fourthHeld & ~low);
        --m_lengths[fourth][t];
        counted = sRel();
        enough = mThirdHandCounts<false>(third, thirdSuits, winner, needAfter, counted, 0);
        m_hold[fourth][t] = static_cast<uint16_t>(fourthHeld);
        ++m_lengths[fourth][t];
    }
    ++m_remaining;
    m_hold[player][winSuit] = static_cast<uint16_t>(m_hold[player][winSuit] | winCard);
    ++m_lengths[player][winSuit];
    if (!enough) return false;
    mWidenThirdHandFolds(third, thirdSuits, counted);
    // The card winning the trick beat the others of its suit on rank.
    if (winSuit == led) counted.m[led] = static_cast<uint16_t>(counted.m[led] | winCard);
    rel.mOr(counted);
    return true;
}

// Whether `winner`'s side, on lead after the trick, has `needAfter` sure
// tricks after every move of the third hand (`third`, an opponent of
// `winner`, who may play the suits of `thirdSuits`); the cards of the trick
// but the third hand's are taken out of the hands by the caller, and
// m_remaining leaves out the trick. With `lookUp`, where the count falls short,
// the table is asked about the position after the trick (`lengthFields`: the
// hands' lengths then but for the third hand's card, as m_lengthFields keeps
// them). (Asked at the fourth hand's rule only: at the second hand's the
// look-ups cost more than they save.)
template <bool lookUp>
bool CUlcisci::mThirdHandCounts(int third, unsigned thirdSuits, int winner, int needAfter, sRel& counted,
                                uint64_t lengthFields)
{
    const bool trumps = m_trump != NOTRUMP;
    const bool tableKnows = lookUp && m_remaining >= kTableMinTricks;
    // A lower card of a suit left with an opponent in place of a higher
    // one never helps his side, nor lowers the sure tricks counted
    // against it: the count after the third hand's lowest card of a suit
    // (his first move of it), which leaves him his higher ones, holds
    // after his others.
    for (unsigned suits = thirdSuits; suits; suits &= suits - 1) {
        // His first move of the suit: the top card of his lowest group
        // (his cards up to the next card of another player or of the table).
        const int s = __builtin_ctz(suits);
        const int h = m_hold[third][s];
        const int group = LowestGroup(h, 8191 & ~(m_live[s] & ~h));
        const int first = 1 << RankIndex(group);
        m_hold[third][s] = static_cast<uint16_t>(h & ~first);
        --m_lengths[third][s];
        // (A count that falls short leaves marks of no use.)
        sRel quick;
        bool sure = (trumps && mTrumpSurplus(winner) >= needAfter) || mQuickTricks(winner, needAfter, quick) >= needAfter;
        // Short of sure tricks, the table may know the side to win after the
        // trick. Its result is exact, which proves the rule only where his
        // cards of the suit are one move: beyond sure tricks a higher card is
        // not always the better one for his side to keep (it may have to win
        // a trick he would rather lose).
        if (tableKnows && !sure && group == h) {
            quick = sRel{};
            sure = mTableSucceedsAfterTrick(winner, needAfter, lengthFields - LengthUnit(third, s), quick);
        }
        counted.mOr(quick);
        if (!sure) {
            // The trick start after this trick need not count them again.
            std::memcpy(m_shortHold, m_hold, sizeof m_hold);
            m_shortLeader = winner;
            m_shortNeed = needAfter;
            m_shortTrump = m_trump;
        }
        m_hold[third][s] = static_cast<uint16_t>(h);
        ++m_lengths[third][s];
        if (!sure) return false;
    }
    return true;
}

// Per suit the lowest card in play that a matching entry fixes: the cards
// whose owners decided its result.
CUlcisci::sRel CUlcisci::FixedMarks(sEntry const& entry, uint16_t const (&inPlay)[4])
{
    sRel marks;
    for (int s = 0; s < 4; ++s) marks.m[s] = static_cast<uint16_t>(LowestFixedOf(entry.mFreeOf(s), inPlay[s]));
    return marks;
}

// Whether the table knows `leader`'s side to take `need` tricks at the trick
// start after the trick, whose cards are out of the hands (`lengthFields`
// their lengths); if so, the entry's marks are added to `rel`. (The hit stays
// where it is in its block: the search is not at that trick start.)
bool CUlcisci::mTableSucceedsAfterTrick(int leader, int need, uint64_t lengthFields, sRel& rel)
{
    const uint64_t live = SuitWord(m_hold[0]) | SuitWord(m_hold[1]) | SuitWord(m_hold[2]) | SuitWord(m_hold[3]);
    uint16_t inPlay[4];
    std::memcpy(inPlay, &live, sizeof inPlay);
    const int32_t slot = mFindKey(KeyOf(lengthFields, leader, m_trump, inPlay), false);
    if (slot < 0) return false;
    uint32_t owners[4];
    mOwnerStrings(owners, live);
    sHint hint;
    const sEntry* entry = mProbe<false>(slot, owners, need, hint);
    if (!entry || entry->mLow() < need) return false;
    rel.mOr(FixedMarks(*entry, inPlay));
    return true;
}

// The third hand's moves that stand for folded cards widen what mattered as
// in WidenFolded, each suit apart and only where a card of it mattered. His
// moves of more than one card are listed lowest first (each is written, and
// kept when it has more than one card), then taken from the highest down:
// one at or above the lowest card that matters brings in its cards, and the
// first below it ends the suit, as the rest lie lower still. (A move is at or
// above a card when its cards as a number are.)
void CUlcisci::mWidenThirdHandFolds(int third, unsigned thirdSuits, sRel& counted) const
{
    for (unsigned rest = thirdSuits & SuitsHeld(counted.m); rest; rest &= rest - 1) {
        const int s = __builtin_ctz(rest);
        int h = m_hold[third][s];
        const int open = 8191 & ~(m_live[s] & ~h);
        int folded[7];
        int count = 0;
        while (h) {
            const int group = LowestGroup(h, open);
            folded[count] = group;
            count += group != Lowest(h);
            h &= ~group;
        }
        for (int i = count; i-- > 0 && folded[i] >= Lowest(counted.m[s]);)
            counted.m[s] = static_cast<uint16_t>(counted.m[s] | folded[i]);
    }
}

// At the third hand: whether the fourth hand, an opponent, surely wins the
// trick whatever the third plays and his side then has enough sure tricks.
// The fourth hand wins it with his top card of the suit led when that beats
// the card winning so far and every card the third hand holds of it, or with
// his lowest trump when void and nobody has ruffed, provided the third hand
// cannot ruff. (The tests that end most calls are made in the caller, the
// counts apart.)
inline bool CUlcisci::mFourthHandSure(int player, sRel& rel)
{
    const int led = m_table[0].suit;
    const sCard win = m_table[m_winning[2]];
    if (win.suit != led) return false;
    const int fourth = (player + 1) & 3;
    const int mine = m_hold[player][led];
    const int fourthLed = m_hold[fourth][led];
    const bool trumps = m_trump != NOTRUMP;
    if (!mine && trumps && m_hold[player][m_trump]) return false;
    int winSuit = led, winCard;
    if (fourthLed) {
        // (Of disjoint holdings the one with the higher top card is the larger.)
        if (fourthLed < (win.rank | mine)) return false;
        winCard = Highest(fourthLed);
    } else {
        if (!trumps || !m_hold[fourth][m_trump]) return false;
        winSuit = m_trump;
        winCard = Lowest(m_hold[fourth][m_trump]);
    }
    const int side = fourth & 1;
    const int needAfter = m_need[side] - 1;
    if (needAfter >= m_remaining) return false;
    if (needAfter > 0) return mFourthHandCounts(player, winSuit, winCard, needAfter, rel);
    // The card winning the trick beat the others of its suit on rank.
    if (winSuit == led) rel.m[led] = static_cast<uint16_t>(rel.m[led] | winCard);
    return true;
}

// The sure tricks after the trick that the fourth hand wins with `winCard`
// of `winSuit`, counted for every move of the third hand (`player`).
bool CUlcisci::mFourthHandCounts(int player, int winSuit, int winCard, int needAfter, sRel& rel)
{
    const int led = m_table[0].suit;
    const int fourth = (player + 1) & 3;
    const unsigned thirdSuits = m_hold[player][led] ? 1u << led : SuitsHeld(m_hold[player]);
    m_hold[fourth][winSuit] = static_cast<uint16_t>(m_hold[fourth][winSuit] & ~winCard);
    --m_lengths[fourth][winSuit];
    --m_remaining;
    sRel counted;
    const bool enough = mThirdHandCounts<true>(player, thirdSuits, fourth, needAfter, counted,
                                               m_lengthFields - LengthUnit(fourth, winSuit));
    ++m_remaining;
    m_hold[fourth][winSuit] = static_cast<uint16_t>(m_hold[fourth][winSuit] | winCard);
    ++m_lengths[fourth][winSuit];
    if (!enough) return false;
    mWidenThirdHandFolds(player, thirdSuits, counted);
    // The card winning the trick beat the others of its suit on rank.
    if (winSuit == led) counted.m[led] = static_cast<uint16_t>(counted.m[led] | winCard);
    rel.mOr(counted);
    return true;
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
    return (winnerSide == m_counted ? 1 : 0) >= m_need[m_counted];
}

// ---------------------------------------------------------------------------
// Sure tricks of the side on lead: the leader's own cards above every card of
// the opponents still out, cashed from the top (the opponents' cards falling
// under them), side suits first and trumps last, each side suit only as long
// as an opponent who holds trumps still follows.

int CUlcisci::mCashTricks(uint16_t const (&hold)[4][4], int leader, int need, sRel& rel) const
{
    const int lho = (leader + 1) & 3;
    const int rho = (leader + 3) & 3;
    // No trick where the leader lacks the top card: only the suits he tops
    // (often none, which settles it before anything else is read).
    const uint64_t tops = SuitsAbove(SuitWord(hold[leader]), SuitWord(hold[lho]) | SuitWord(hold[rho]));
    if (!tops) return 0;
    const bool trumps = m_trump != NOTRUMP;
    const bool lhoTrumps = trumps && hold[lho][m_trump];
    const bool rhoTrumps = trumps && hold[rho][m_trump];
    // Per suit: the tricks, the rounds whose outcome depended on a card of
    // another hand and the lowest card whose owner the count depends on.
    int tricks[4] = {0, 0, 0, 0};
    int compared[4] = {0, 0, 0, 0};
    sRel lowest;  // (as marks, so that a count short of `need` adds them at once)
    int total = 0;
    for (uint64_t topped = tops; topped; topped &= topped - 1) {
        const int s = __builtin_ctzll(topped) >> 4;
        int mine = hold[leader][s];
        int lhoH = hold[lho][s];
        int rhoH = hold[rho][s];
        int cap = 13;
        if (trumps && s != m_trump) {
            if (lhoTrumps && Count(lhoH) < cap) cap = Count(lhoH);
            if (rhoTrumps && Count(rhoH) < cap) cap = Count(rhoH);
        }
        // The leader plays his cards from the top; the opponents follow with
        // their lowest cards, keeping the high ones, and partner follows below
        // the leader's card while he has a lower one (else he may have to
        // overtake and take the lead). The opponents' cards fall under the top
        // cards, and once they are gone the leader's lower cards win too.
        int partner = hold[(leader + 2) & 3][s];
        int n = 0;
        for (; mine && n < cap; ++n) {
            // With no other card left, the rest of the leader's cards win.
            if (!(lhoH | rhoH | partner)) {
                n += std::min(Count(mine), cap - n);
                break;
            }
            const int card = Highest(mine);
            if ((lhoH | rhoH) > card || (partner && Lowest(partner) > card)) break;
            compared[s] = n + 1;
            lowest.m[s] = static_cast<uint16_t>(card);
            mine &= ~card;
            lhoH &= lhoH - 1;
            rhoH &= rhoH - 1;
            partner &= partner - 1;
        }
        tricks[s] = n;
        total += n;
    }
    // Short of `need`, or just enough: every trick counts.
    if (total <= need) {
        rel.mOr(lowest);
        return total;
    }
    // Enough: take the suits that depend on no card first, then the largest
    // counts (of equal ones the first suit), and from the last suit only the
    // top cards still needed.
    int taken = 0;
    int left = 0;  // the suits whose count depends on a card
    for (int s = 0; s < 4; ++s) {
        if (lowest.m[s])
            left |= 1 << s;
        else
            taken += tricks[s];
    }
    while (taken < need) {
        int s = __builtin_ctz(static_cast<unsigned>(left));
        for (int rest = left & (left - 1); rest; rest &= rest - 1) {
            const int other = __builtin_ctz(static_cast<unsigned>(rest));
            if (tricks[other] > tricks[s]) s = other;
        }
        left &= ~(1 << s);
        int n = tricks[s];
        int low = lowest.m[s];
        if (taken + n > need) {
            n = need - taken;
            // The first rounds of a suit depend only on the cards down to the
            // lowest the leader plays in them.
            if (n < compared[s]) low = NthHighestOf(n, hold[leader][s]);
        }
        taken += n;
        rel.m[s] = static_cast<uint16_t>(rel.m[s] | low);
    }
    return total;
}

int CUlcisci::mQuickTricks(int leader, int need, sRel& rel) const
{
    // Cheap upper bounds first, as most calls end on them (the caller uses
    // the count, and `rel`, only when it reaches `need`): cashing a hand's
    // own cards takes no more tricks in a suit than he holds there, and none
    // when he lacks its top card, nor more than the shortest length of an
    // opponent who can ruff. Crossing to partner in a suit both hold takes no
    // more there than partner holds, nor than that shortest length; in every
    // other suit, where partner holds its top card, no more than he cashes,
    // and elsewhere no more than the leader cashes before crossing.
    const int pd = (leader + 2) & 3;
    int ownBound = 0, crossBase = 0, crossFree = 0, crossBound = 0, ruffBound = 0;
    // At least what the leader cashes alone (mCashAlone): his own rounds in
    // the suits partner does not top, in each no fewer than it counts.
    int aloneBound = 0;
    int ruffSuit = -1;  // a suit the leader leads for partner to ruff
    // Per suit what crossing in it may add to `crossBase` (to `crossFree` in
    // trumps), -32 where the side cannot cross in it; then per suit whether
    // the side holds its top card with a hand of `need` cards in it.
    int16_t crossGain[8];
    {
        const int lho = (leader + 1) & 3, rho = (leader + 3) & 3;
        const bool trumps = m_trump != NOTRUMP;
        const bool lhoTrumps = trumps && m_hold[lho][m_trump];
        const bool rhoTrumps = trumps && m_hold[rho][m_trump];
        // Every suit at once, without a branch on the cards (those branches
        // are hard to predict): the leader's figures in the first half of
        // each vector, partner's in the second.
        const tLanes ours = LanesPair(m_hold[leader], m_hold[pd]);
        const tLanes theirs = LanesPair(m_hold[lho], m_hold[rho]);
        const tLanes opp = theirs | LanesSwap(theirs);
        const tLanes counts = LanesPair(m_lengths[leader], m_lengths[pd]);
        const tLanes theirCounts = LanesPair(m_lengths[lho], m_lengths[rho]);
        const tLanes wins = ours > opp;
        // The shortest length of an opponent who can ruff the suit (the
        // same in both halves, as are `opp`, `cap` and `holder`).
        // Where he cannot ruff his length is raised to 15, above every
        // length, which leaves the minimums below as 13 would (no opponent
        // ruffs in notrump).
        const uint64_t trumpLane = m_trumpLane;
        const tLanes caps =
            theirCounts | LanesPair(lhoTrumps ? trumpLane : kFifteens, rhoTrumps ? trumpLane : kFifteens);
        const tLanes cap = LanesMin(caps, LanesSwap(caps));
        // A coarser bound first, which ends about a third of the calls before
        // the rest of the bounds are worked out: the side takes sure tricks
        // only in the suits it tops, in each no more than its longer hand
        // holds nor than the shortest length of an opponent who can ruff it,
        // and one more at most where partner can ruff a suit the leader
        // leads. An opponent's trumps no longer cap a suit where the side may
        // draw them all before it is cashed: crossing in trumps takes a trump
        // of each of its hands a round. (The same in both halves, so the
        // first four lanes sum it.)
        const bool leaderTrumps = trumps && m_hold[leader][m_trump], pdTrumps = trumps && m_hold[pd][m_trump];
        // A partner ruff adds a trick only where partner holds trumps and the
        // leader a suit partner does not hold (asked only where it decides).
        auto ruffs = [&] { return pdTrumps && (SuitsHeld(m_hold[leader]) & ~SuitsHeld(m_hold[pd])); };
        const tLanes longer = LanesMax(counts, LanesSwap(counts));
        const tLanes topped = wins | LanesSwap(wins);
        tLanes coarseCap = cap;
        {
            if (leaderTrumps && pdTrumps) {
                const int drawn = std::min(m_lengths[leader][m_trump], m_lengths[pd][m_trump]);
                const bool lhoKeeps = m_lengths[lho][m_trump] > drawn, rhoKeeps = m_lengths[rho][m_trump] > drawn;
                const tLanes keptCaps = theirCounts | LanesPair(lhoKeeps ? trumpLane : kFifteens,
                                                                rhoKeeps ? trumpLane : kFifteens);
                coarseCap = LanesMin(keptCaps, LanesSwap(keptCaps));
            }
            const int bound = FirstHalfSum(LanesMin(longer, coarseCap) & topped);
            if (bound < need && (bound + 1 < need || !ruffs())) return bound;
        }
        // Below the opponents' top card the side's cards win only once its
        // holder has had to play it: until then the side wins no more rounds
        // than it plays cards above it. (With no card of theirs out, the
        // holder has none and the lengths count.)
        const tLanes over = LaneCounts(ours & LanesAboveTop(opp));
        const tLanes holder = LanesPick(theirs > LanesSwap(theirs), theirCounts, LanesSwap(theirCounts));
        // A bound between the coarse one and the rest, which ends about a
        // fifth of the calls: the coarse bound, but no more tricks in a suit
        // than the side's cards above the opponents' top one where its holder
        // has more cards than those. Every round counted below is won by a
        // card above all of the opponents' cards of its suit still out, and
        // they follow low, so that card stays out until its holder's last
        // card. The top trumps of one hand count no more either, and the trump
        // surplus, which they may count too, the callers have found short of
        // `need`.
        // (For `over` no more than `length`.)
        auto rounds = [&](tLanes over, tLanes length) { return LanesPick(holder > over, over, length); };
        const tLanes overBoth = over + LanesSwap(over);
        {
            const int bound = FirstHalfSum(LanesMin(rounds(overBoth, longer), coarseCap) & topped);
            if (bound < need && (bound + 1 < need || !ruffs())) return bound;
        }
        // First half: the leader's own rounds; second half: partner's.
        const tLanes free = rounds(over, counts);
        const tLanes capped = LanesMin(free, cap);
        const tLanes partnerWins = LanesSwap(wins);
        const tLanes n = capped & wins;
        const tLanes here = LanesPick(partnerWins, LanesSwap(capped), n);  // what each suit adds to `crossBase`
        // The sums of the suits' own tricks and partner's tops, and of what
        // they add to `crossBase` and `crossFree`.
        int partnerTops;
        HalfSums(LanesFirstHalves(n, here & partnerWins), ownBound, partnerTops);
        HalfSums(LanesFirstHalves(here, LanesPick(partnerWins, LanesSwap(free), n)), crossBase, crossFree);
        aloneBound = crossBase - partnerTops;
        // Crossing in a suit: no more rounds there than partner holds.
        const tLanes held = ours > 0;
        const tLanes canCross = LanesPick(partnerWins, held, (n > 0) & LanesSwap(held));
        const tLanes partnerCounts = LanesSwap(counts);
        const tLanes crossed = LanesMin(rounds(LanesMin(overBoth, partnerCounts), partnerCounts), cap);
        const tLanes gains = LanesPick(canCross, crossed - here, tLanes{} - 32);
        crossBound = crossBase + FirstHalfMax(gains);
        // Whether the side holds a suit's top card with a hand of `need`
        // cards in it (the same in both halves), kept beside the gains.
        const tLanes topLong =
            (wins | partnerWins) & (LanesMax(counts, partnerCounts) >= tLanes{} + static_cast<int16_t>(need));
        const tLanes figures = __builtin_shufflevector(gains, topLong, 0, 1, 2, 3, 12, 13, 14, 15);
        std::memcpy(crossGain, &figures, sizeof crossGain);
        const bool topTrumps = trumps && crossGain[4 + m_trump];
        // Crossing in trumps may draw the opponents' last trumps.
        if (trumps) crossBound = std::max(crossBound, crossFree + crossGain[m_trump]);
        // A ruff by partner is one trick more before he cashes his, looked
        // for only when it could be enough.
        if (partnerTops + 1 >= need && trumps && m_hold[pd][m_trump])
            for (int s = 0; s < 4; ++s)
                if (m_hold[leader][s] && !m_hold[pd][s] && (m_hold[lho][s] || !lhoTrumps) &&
                    (m_hold[rho][s] || !rhoTrumps)) {
                    ruffBound = partnerTops + 1;
                    ruffSuit = s;
                    break;
                }
        // The side's top trumps of one hand win tricks whoever leads, as the
        // opponents' do against the side (seen from an opponent on lead); only
        // a side with the top trump and a hand of `need` trumps can have enough.
        if (topTrumps) {
            sRel trumpRel;
            const int sure = mTopTrumpTricks(lho, need, trumpRel);
            if (sure >= need) {
                rel.mOr(trumpRel);
                return sure;
            }
        }
        const int bound = std::max({ownBound, crossBound, ruffBound});
        if (bound < need) return bound;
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
    for (int e = 0; e < 4 && best < need && crossBound >= need; ++e) {
        if ((e == m_trump ? crossFree : crossBase) + crossGain[e] < need) continue;
        int mine = m_hold[leader][e], partner = m_hold[pd][e];
        int lhoH = m_hold[lho][e], rhoH = m_hold[rho][e];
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
        int tricks = cashed + 1 + mCashTricks(after, pd, need - cashed - 1, viaPartner);
        sRel viaOwn;
        // Before crossing, the leader cashes his winners in the suits where
        // partner has none (so partner loses no trick to them).
        // (A count that cannot reach `need` with it is of no use.)
        if (tricks < need && tricks + aloneBound >= need) tricks += mCashAlone(leader, 1 << e, need, viaOwn);
        if (tricks > best) {
            best = tricks;
            // Fixing the owners down to the lowest card compared fixes the
            // low cards the others followed with too.
            int lowest = top;
            if (lowestCashed && lowestCashed < lowest) lowest = lowestCashed;
            const int later = Lowest(viaPartner.m[e]);
            if (later && later < lowest) lowest = later;
            viaPartner.m[e] = static_cast<uint16_t>(lowest);
            viaPartner.mOr(viaOwn);
            bestRel = viaPartner;
        }
    }
    // Or lead a suit partner is void in for him to ruff, where neither
    // opponent can overruff, and let partner cash his winners. Whether the
    // ruff wins depends on the lengths alone, and as partner ruffs with his
    // lowest trump and cannot cash the suit led, the suit led makes no
    // difference to what he cashes after it.
    if (best < need && ruffBound >= need) {
        uint16_t after[4][4];
        for (int p = 0; p < 4; ++p)
            for (int s = 0; s < 4; ++s) after[p][s] = m_hold[p][s];
        after[pd][m_trump] = static_cast<uint16_t>(after[pd][m_trump] & (after[pd][m_trump] - 1));
        sRel viaRuff;
        int tricks = 1 + mCashTricks(after, pd, need - 1, viaRuff);
        if (tricks < need && tricks + aloneBound >= need) {
            // Before the ruff the leader cashes his winners in the side suits
            // where partner has none, keeping a card of the suit he leads for
            // the ruff. An opponent with trumps follows to every round
            // counted, so he keeps his cards of that suit; partner, void,
            // discards cards he needs neither for the ruff nor after it (he
            // has enough of them while the side takes no more tricks than are
            // left). The side keeps the lead throughout.
            sRel viaOwn;
            const int cashed = mCashAlone(leader, 1 << ruffSuit | 1 << m_trump, need - tricks, viaOwn);
            if (cashed) {
                tricks = std::min(tricks + cashed, need);
                viaRuff.mOr(viaOwn);
            }
        }
        if (tricks > best) {
            best = tricks;
            bestRel = viaRuff;
        }
    }
    rel.mOr(bestRel);
    const int remaining = m_remaining;
    return best < remaining ? best : remaining;
}

// The tricks the leader cashes from his own hand before the side crosses to
// partner: his winners in the suits where partner has none, but for the
// suits of `kept` (a bit per suit).
[[gnu::noinline]] int CUlcisci::mCashAlone(int leader, int kept, int need, sRel& rel) const
{
    const int pd = (leader + 2) & 3;
    const uint64_t opponents = SuitWord(m_hold[(leader + 1) & 3]) | SuitWord(m_hold[(leader + 3) & 3]);
    const uint64_t dropped = SuitLanes(static_cast<unsigned>(kept)) | SuitsAbove(SuitWord(m_hold[pd]), opponents) >> 15;
    const uint64_t mine = SuitWord(m_hold[leader]) & ~(dropped * 0xffff);
    if (!mine) return 0;
    uint16_t own[4][4];
    std::memcpy(own, m_hold, sizeof own);
    std::memcpy(own[leader], &mine, sizeof mine);
    return mCashTricks(own, leader, need, rel);
}

// Whether the side on lead can win the trick it leads to: a card of the
// leader or of partner above both opponents in a suit the leader holds, or
// partner ruffing. When it cannot, the opponents' top cards are what decided.
bool CUlcisci::mCanWinLead(int leader, sRel& rel) const
{
    const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
    // Every suit at once (the top bit of each suit's 16 for a suit): mostly
    // the side can, and the suits need not be looked at one by one.
    const uint64_t mine = SuitWord(m_hold[leader]), partner = SuitWord(m_hold[pd]);
    const uint64_t opp = SuitWord(m_hold[lho]) | SuitWord(m_hold[rho]);
    const uint64_t held = HeldTops(mine);
    if ((SuitsAbove(mine, opp) | SuitsAbove(partner, opp)) & held) return true;
    if (m_trump != NOTRUMP && m_hold[pd][m_trump] &&
        (held & ~HeldTops(partner) & ~(uint64_t{0x8000} << (16 * m_trump))))
        return true;
    for (int s = 0; s < 4; ++s)
        if (held >> (16 * s + 15) & 1)
            rel.m[s] = static_cast<uint16_t>(rel.m[s] | Highest(static_cast<int>(opp >> (16 * s) & 0xffff)));
    return false;
}

// Whether the side on lead surely loses a trick when it needs them all: the
// opponent with the top card of a suit keeps it to his last card, and wins
// a trick the side leads the suit to while both its hands hold it (neither
// can ruff). Every other trick takes at most one of the side's cards of the
// suit, so with more of them than tricks left such a lead must come. This
// holds in a trump contract too. Only the owner of that top card matters (the
// lengths are in the key).
bool CUlcisci::mLeadsLost(int leader, sRel& rel) const
{
    const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
    const int remaining = m_remaining;
    // Mostly the side holds no suit with more cards than tricks left: its
    // lengths in every suit at once (the top bit of a suit's 16 set where
    // they exceed them) settle that first.
    const uint64_t longer = SuitWord(m_lengths[leader]) + SuitWord(m_lengths[pd]) +
                            (0x7fff7fff7fff7fff - uint64_t(remaining) * 0x0001000100010001);
    if (!(longer & kSuitTops)) return false;
    for (int s = 0; s < 4; ++s) {
        const int ours = m_hold[leader][s] | m_hold[pd][s];
        const int opp = m_hold[lho][s] | m_hold[rho][s];
        if (m_lengths[leader][s] + m_lengths[pd][s] > remaining && opp > ours) {
            rel.m[s] = static_cast<uint16_t>(rel.m[s] | Highest(opp));
            return true;
        }
    }
    return false;
}

// Whether the side on lead surely loses a trick when it needs them all because
// the opponents hold the top cards of some suits and each keeps his to his last
// cards; asked in notrump or where neither hand of the side has trumps, so that
// neither ruffs a lead of those suits by the other. An opponent with t of them
// still holds them all when the trick before his last t - 1 starts, so a trick
// the side leads one of those suits to before then is lost. Every other trick
// takes at most one of the side's cards of those suits (partner's discard), and
// each of the last t - 1 tricks at most two, so with more of them than the
// tricks left and t - 1 such a lead must come. With t = 2 one more card is
// enough: then every trick but the last takes exactly one, all led by the same
// hand, and an opponent throwing one of his two on the trick before the last
// keeps the one of the suit that hand has left to lead. Where the leader holds
// more of those cards than he can play on the last t - 1 tricks (and t is not
// 2), one card fewer is enough: he throws them only on tricks partner leads,
// and partner takes the lead only on a trick where both play another suit,
// which takes none. Only the owners of the top cards matter (the lengths are in
// the key).
bool CUlcisci::mTopsKept(int leader, sRel& rel) const
{
    const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
    const int remaining = m_remaining;
    int cards[4] = {0, 0, 0, 0}, tops[2] = {0, 0};  // tops: per opponent the suits he tops
    for (int s = 0; s < 4; ++s) {
        const int ours = m_hold[leader][s] | m_hold[pd][s];
        const int l = m_hold[lho][s], r = m_hold[rho][s];
        if (!ours || (l | r) < ours) continue;
        tops[l > r ? 0 : 1] |= 1 << s;
        cards[s] = Count(ours);
    }
    int chosen = 0;
    // The sets of those suits in increasing order (each next one the least
    // above it: adding one carries through the suits not in them).
    const unsigned topped = static_cast<unsigned>(tops[0] | tops[1]);
    for (unsigned set = 0; (set = ((set | ~topped) + 1) & topped) != 0;) {
        if (chosen && SuitCount(set) >= SuitCount(unsigned(chosen))) continue;
        int n = 0, mine = 0;
        for (int s = 0; s < 4; ++s)
            if (set & (1 << s)) n += cards[s], mine += m_lengths[leader][s];
        const int kept = std::max(SuitCount(set & unsigned(tops[0])), SuitCount(set & unsigned(tops[1])));
        int most = remaining + (kept > 2 ? kept - 1 : 0);
        if (kept != 2 && mine > kept - 1) --most;
        if (n > most) chosen = static_cast<int>(set);
    }
    if (!chosen) return false;
    for (int s = 0; s < 4; ++s)
        if (chosen & (1 << s)) rel.m[s] = static_cast<uint16_t>(rel.m[s] | Highest(m_hold[lho][s] | m_hold[rho][s]));
    return true;
}

// The suits whose every lead by the side on lead, which may lose one trick,
// surely loses two. The opponent with the top card of the suit led wins the
// trick with it (partner cannot ruff it), and then leads a suit he holds
// whose top card the opponents hold and which the side cannot ruff, or, where
// the side holds no trump, a suit the side does not hold: a second trick. His
// partner, void in the suit led first, discards a card he does not need: he
// holds two at least, and where the side holds trumps two that are not trumps,
// so that he need not ruff; where the side holds none, holding trumps alone he
// ruffs and leads a trump the side cannot beat. Only the owners of the top
// cards compared matter (who is void and who holds trumps is in the lengths);
// a suit the side does not hold fixes none. Those owners are added to `rel`
// for every suit returned.
unsigned CUlcisci::mTwoLost(int leader, sRel& rel) const
{
    const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
    const int t = m_trump;
    // Per hand of the side whether it can ruff (it holds trumps).
    const bool leaderRuffs = t != NOTRUMP && m_hold[leader][t];
    const bool partnerRuffs = t != NOTRUMP && m_hold[pd][t];
    const bool sideRuffs = leaderRuffs || partnerRuffs;
    // The suits whose top card the opponents hold (also those the side does
    // not hold), those the side holds none of, and those an opponent may lead
    // without the side ruffing.
    // (Every suit at once, the top bit of each suit's 16 for a suit.)
    const uint64_t mine = SuitWord(m_hold[leader]), partner = SuitWord(m_hold[pd]);
    const uint64_t ours = mine | partner;
    const uint64_t mineVoid = kSuitTops & ~HeldTops(mine), partnerVoid = kSuitTops & ~HeldTops(partner);
    const uint64_t ruffed = ((leaderRuffs ? mineVoid : 0) | (partnerRuffs ? partnerVoid : 0)) &
                            ~(t != NOTRUMP ? uint64_t{0x8000} << (16 * t) : 0);
    const unsigned topped = SuitBits(SuitsAbove(SuitWord(m_hold[lho]) | SuitWord(m_hold[rho]), ours));
    const unsigned sideVoid = SuitBits(kSuitTops & ~HeldTops(ours));
    const unsigned unruffed = SuitBits(kSuitTops & ~ruffed);
    unsigned lost = 0;
    for (unsigned rest = SuitsHeld(m_hold[leader]) & topped; rest; rest &= rest - 1) {
        const int s = __builtin_ctz(rest);
        if (partnerRuffs && s != t && !m_hold[pd][s]) continue;
        const int winner = m_hold[lho][s] > m_hold[rho][s] ? lho : rho;
        if (sideRuffs) {
            // His partner, void, keeps his trumps and a card he may need
            // (at a trick start every hand holds a card a trick left).
            const int other = winner ^ 2;
            if (!m_hold[other][s] && m_hold[other][t] && m_remaining - m_lengths[other][t] < 2) continue;
        }
        // The suit of the second trick: one the side does not hold, else the
        // first one whose top card the opponents hold.
        const unsigned leads = SuitsHeld(m_hold[winner]) & ~(1u << s);
        if (!(sideRuffs ? 0 : leads & sideVoid)) {
            const unsigned next = leads & topped & ~sideVoid & unruffed;
            if (!next) continue;
            const int u = __builtin_ctz(next);
            rel.m[u] = static_cast<uint16_t>(rel.m[u] | Highest(m_hold[lho][u] | m_hold[rho][u]));
        }
        rel.m[s] = static_cast<uint16_t>(rel.m[s] | Highest(m_hold[lho][s] | m_hold[rho][s]));
        lost |= 1u << s;
    }
    return lost;
}

// The leads of a side that needs every trick that lose the trick at once:
// every lead of a side suit an opponent can ruff and partner cannot overruff,
// and in a suit where an opponent holds a card above partner's and partner
// cannot ruff, every card of the leader's below that card. They are left out
// of the search (as a rank below which the leads of the suit need none), and
// only the owners of the card that wins (the opponents' top card, or the
// ruffer's top trump where partner has trumps to overruff with) and the cards
// above it decide (who can ruff rests on the lengths).
void CUlcisci::mLosingLeads(int leader, int* prunedBelow, sRel& rel) const
{
    const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
    const int t = m_trump;
    for (int s = 0; s < 4; ++s) {
        if (!m_hold[leader][s]) continue;
        if (t != NOTRUMP && s != t) {
            // An opponent void in the suit ruffs every lead of it, unless
            // partner, void too, overruffs with a higher trump. Where partner
            // follows or has no trump, the lengths alone decide.
            const int lhoRuff = m_hold[lho][s] ? 0 : m_hold[lho][t];
            const int rhoRuff = m_hold[rho][s] ? 0 : m_hold[rho][t];
            if (lhoRuff | rhoRuff) {
                const int pdRuff = m_hold[pd][s] ? 0 : m_hold[pd][t];
                const int ruff = Highest(lhoRuff | rhoRuff);
                if (!pdRuff || ruff > pdRuff) {
                    prunedBelow[s] = 8192;
                    if (pdRuff) rel.m[t] = static_cast<uint16_t>(rel.m[t] | ruff);
                    continue;
                }
            }
        }
        const int opp = m_hold[lho][s] | m_hold[rho][s];
        if (m_hold[pd][s] > opp) continue;
        if (m_trump != NOTRUMP && s != m_trump && !m_hold[pd][s] && m_hold[pd][m_trump]) continue;
        const int top = Highest(opp);
        if (Lowest(m_hold[leader][s]) > top) continue;
        prunedBelow[s] = top;
        rel.m[s] = static_cast<uint16_t>(rel.m[s] | top);
    }
}

// The cards of the third hand of a side that needs every trick that leave
// the trick to an opponent: the cards below the second hand's card when it
// wins so far, or below the fourth hand's top card of the suit led when that
// is higher still, in that card's suit, and every discard (but a trump when
// that card is no trump). Only the owners down to that card decide, and none
// where no card is compared with it; where third hand follows with cards
// above it alone, nothing is left out and nothing is fixed. Where the suit
// led wins so far and the fourth hand can ruff it, every card but a trump,
// on the lengths alone.
void CUlcisci::mLosingFollows(int player, int* prunedBelow, sRel& rel) const
{
    const int winPos = m_winning[2];
    const sCard win = m_table[winPos];
    const int led = m_table[0].suit;
    const int last = (player + 1) & 3;
    if (win.suit == led && m_trump != NOTRUMP && !m_hold[last][led] && m_hold[last][m_trump]) {
        // The fourth hand ruffs any card but a trump: the lengths alone say so.
        for (int s = 0; s < 4; ++s) prunedBelow[s] = s == m_trump ? 0 : 8192;
        return;
    }
    int top = winPos == 1 ? win.rank : 0;
    const int fourth = win.suit == led ? Highest(m_hold[last][led]) : 0;
    if (fourth > win.rank) top = fourth;
    if (!top || (win.suit == led && m_hold[player][led] && !(m_hold[player][led] & (top - 1)))) return;
    for (int s = 0; s < 4; ++s) prunedBelow[s] = s == win.suit ? top : s == m_trump ? 0 : 8192;
    const bool compared = (m_hold[player][win.suit] & (top - 1)) || top != win.rank ||
                          m_table[1].suit == led;
    if (compared) rel.m[win.suit] = static_cast<uint16_t>(rel.m[win.suit] | top);
}

// The cards of the second hand of a side that needs every trick that leave
// the trick to an opponent where partner, void in the suit led, cannot ruff:
// every discard (but a trump), and of the suit led every card below the card
// led and the third hand's top card of it, or all of them where the third
// hand can ruff. Only the owners down to the higher of those two cards
// decide, and none where no card of the suit led is left out or the third
// hand ruffs (the lengths say so).
void CUlcisci::mLosingSeconds(int player, int* prunedBelow, sRel& rel) const
{
    const int led = m_table[0].suit;
    const int third = (player + 1) & 3, fourth = (player + 2) & 3;
    const bool trumps = m_trump != NOTRUMP;
    if (m_hold[fourth][led] || (trumps && m_hold[fourth][m_trump])) return;
    const int mine = m_hold[player][led];
    if (!mine) {
        for (int s = 0; s < 4; ++s) prunedBelow[s] = s == m_trump ? 0 : 8192;
        return;
    }
    if (trumps && !m_hold[third][led] && m_hold[third][m_trump]) {
        prunedBelow[led] = 8192;
        return;
    }
    const int top = std::max<int>(m_table[0].rank, Highest(m_hold[third][led]));
    if (!(mine & (top - 1))) return;
    prunedBelow[led] = top;
    rel.m[led] = static_cast<uint16_t>(rel.m[led] | top);
}

// Tricks the opponents of `player` surely take with trumps, whoever is on
// lead: every trump of theirs above all of ours wins a trick, those of one
// hand on different tricks. And by the lengths alone: a trick we win over a
// trump of one opponent's takes a trump of ours, so he wins at least as many
// tricks as he has trumps more than the two of us together (`longer`, where
// the caller has counted it).
int CUlcisci::mTopTrumpTricks(int player, int wanted, sRel& rel) const
{
    return mTopTrumpTricks(player, wanted, mTrumpSurplus((player + 1) & 3), rel);
}

int CUlcisci::mTopTrumpTricks(int player, int wanted, int longer, sRel& rel) const
{
    const int t = m_trump;
    const int lho = m_hold[(player + 1) & 3][t];
    const int rho = m_hold[(player + 3) & 3][t];
    const int ours = m_hold[player][t] | m_hold[(player + 2) & 3][t];
    if (!ours || longer >= wanted) return longer;
    const int above = Above(Highest(ours));
    const int a = lho & above, b = rho & above;
    const int best = Count(a) >= Count(b) ? a : b;
    if (Count(best) <= longer) return longer;
    // Only the top `wanted` of them need to be where they are.
    int named = best;
    for (int k = Count(best); k > wanted && named; --k) named &= ~Lowest(named);
    rel.m[t] = static_cast<uint16_t>(rel.m[t] | Lowest(named));
    return Count(best);
}

// The tricks the opponents of the side on lead surely take with trumps: those
// above, or when none of theirs is above all of ours, the one a guarded trump
// honour behind our top trumps takes (which holds only because our side is on
// lead). `surplus`: the opponents' longer trump holding less all of ours.
int CUlcisci::mOpponentsTopTrumps(int leader, int wanted, int surplus, sRel& rel) const
{
    const int t = m_trump;
    const int partner = (leader + 2) & 3;
    const int ours = m_hold[leader][t] | m_hold[partner][t];
    const int theirs = m_hold[(leader + 1) & 3][t] | m_hold[(leader + 3) & 3][t];
    if (ours && ours > theirs && surplus < 0)
        return mGuardedTrump(m_hold[leader][t] > m_hold[partner][t] ? leader : partner, rel);
    return mTopTrumpTricks(leader, wanted, surplus, rel);
}

// Tricks the side of `player` surely takes with trumps, whoever is on lead:
// the trumps of one of its hands from the top down to a card, less the
// other side's trumps above that card. Each of those trumps either takes a
// trick for the side or falls to a higher trump of the other side, one per
// trick. Only the owners of the trumps down to that card matter: the highest
// card where the count reaches `wanted` (1 or 2), which is the hand's own.
// Returns `wanted` where a hand reaches it, else 0.
inline int CUlcisci::mTrumpRunTricks(int player, int wanted, sRel& rel) const
{
    const int t = m_trump;
    const int theirs = m_hold[(player + 1) & 3][t] | m_hold[(player + 3) & 3][t];
    // Per rank from the ace down to the three, in five bits each (the ace's
    // lowest), the other side's trumps at or above it; and then the hand's.
    const uint64_t theirsAbove = RanksAtOrAbove(theirs);
    const int theirCount = Count(theirs);
    for (int hand = player; hand < player + 4; hand += 2) {
        const int h = m_hold[hand & 3][t];
        // Where the hand's count less theirs reaches `wanted` at a rank, the
        // top bit of its field is set (with `wanted` 1 or 2 each field stays
        // within 2..28, so that no borrow crosses a field).
        const uint64_t reached =
            ((RanksAtOrAbove(h) | kFieldTops) - theirsAbove - uint64_t(wanted) * kFieldOnes) & kFieldTops;
        if (reached) {
            rel.m[t] = static_cast<uint16_t>(rel.m[t] | (4096 >> (__builtin_ctzll(reached) / 5)));
            return wanted;
        }
        // At the deuce: all of the hand's trumps less all of theirs.
        if (Count(h) - theirCount >= wanted) {
            rel.m[t] = static_cast<uint16_t>(rel.m[t] | 1);
            return wanted;
        }
    }
    return 0;
}

// Tricks the side on lead surely takes by ruffing in both hands: the leader
// leads a suit partner is void in, partner ruffs and leads one the leader is
// void in, and so on, each hand ruffing with its trumps above all of the
// opponents' (so that no ruff is overruffed) while it has them and the other
// hand has cards of its voids. Where the opponents have no trumps this is a
// count of lengths alone and fixes no owners; else the owners of the trumps
// down to the lowest that ruffs for the tricks wanted are fixed.
inline int CUlcisci::mCrossruffTricks(int leader, int wanted, sRel& rel) const
{
    const int t = m_trump;
    const int pd = (leader + 2) & 3;
    const int theirs = m_hold[(leader + 1) & 3][t] | m_hold[(leader + 3) & 3][t];
    const int over = theirs ? Above(Highest(theirs)) : 8191;
    const int mine = m_hold[leader][t] & over, partner = m_hold[pd][t] & over;
    // Partner ruffs on every other trick from the first, the leader on the others.
    if (Count(partner) < (wanted + 1) / 2 || Count(mine) < wanted / 2) return 0;
    int toPartner = 0, toLeader = 0;  // cards to lead for the other hand to ruff
    for (int s = 0; s < 4; ++s) {
        if (s == t) continue;
        if (!m_hold[pd][s]) toPartner += m_lengths[leader][s];
        if (!m_hold[leader][s]) toLeader += m_lengths[pd][s];
    }
    int partnerRuffs = std::min(Count(partner), toPartner), leaderRuffs = std::min(Count(mine), toLeader);
    if (partnerRuffs > leaderRuffs)
        partnerRuffs = leaderRuffs + 1;
    else
        leaderRuffs = partnerRuffs;
    const int tricks = partnerRuffs + leaderRuffs;
    if (theirs && tricks >= wanted) {
        // Each hand ruffs with its top trumps, all above the opponents', as
        // many times as the tricks wanted take.
        int low = NthHighestOf((wanted + 1) / 2, partner);
        if (wanted > 1) low = std::min(low, NthHighestOf(wanted / 2, mine));
        rel.m[t] = static_cast<uint16_t>(rel.m[t] | low);
    }
    return tricks;
}

// How many more trumps the longer trump holding of `player`'s side has than
// the other side together: tricks that side surely takes, as the other side
// wins a trick with a trump of his in it only with a trump of its own.
int CUlcisci::mTrumpSurplus(int player) const
{
    const int t = m_trump;
    const int a = m_lengths[player][t], b = m_lengths[(player + 2) & 3][t];
    return (a > b ? a : b) - (m_lengths[(player + 1) & 3][t] + m_lengths[(player + 3) & 3][t]);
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
    if ((over & ~m_hold[holder][t]) || m_lengths[(holder + 1) & 3][t] <= Count(over)) return 0;
    rel.m[t] = static_cast<uint16_t>(rel.m[t] | honour);
    return 1;
}

// ---------------------------------------------------------------------------
// Moves: one per group of equivalent cards (no card of another player, nor
// one on the table, lies between them), the highest card standing for the group.

int CUlcisci::mGenerateMoves(int player, sMove* moves, uint64_t skip)
{
    // All four suits in one word, 16 bits a suit, walked from its lowest
    // card: each suit's lowest group first (the lead order wants most of
    // them so, and the sort then moves fewer of them), then the next suit.
    const uint64_t hand = SuitWord(m_hold[player]), live = SuitWord(m_live);
    // The cards no other player holds: ours and those played. Adding a card
    // carries through the run of open cards above it, never into the next
    // suit (a suit's cards are its low 13 bits).
    const uint64_t open = ~(live & ~hand) & 0x1fff1fff1fff1fffull;
    int count = 0;
    for (uint64_t rest = hand & ~skip; rest; ++count) {
        const uint64_t group = ((open + (rest & -rest)) ^ open) & rest;
        rest &= ~group;
        const int shift = __builtin_ctzll(group) & 48;
        const int cards = static_cast<int>(group >> shift);
        moves[count].m_suit = static_cast<int8_t>(shift >> 4);
        moves[count].m_rank = static_cast<int16_t>(Highest(cards));
        moves[count].m_equal = static_cast<int16_t>(cards);
    }
    return count;
}

// The move of the player's card `card` of `suit` (the group of his cards
// around it with no card of another player between them, as the moves are
// made); false where he does not hold it.
bool CUlcisci::mLeadMoveOf(int player, int suit, int card, sMove& move) const
{
    const int mine = m_hold[player][suit];
    if (!(mine & card)) return false;
    // The group runs from the card up to the next card of another player
    // and down to the one below it.
    const int others = m_live[suit] & ~mine;
    const int below = Highest(others & (card - 1));
    const int upTo = Lowest(others & ~(card - 1));
    const int group = mine & (upTo ? upTo - 1 : 8191) & ~(below ? (below << 1) - 1 : 0);
    move = sMove{static_cast<int8_t>(suit), static_cast<int16_t>(Highest(group)), static_cast<int16_t>(group)};
    return true;
}

// Makes the leads after the first, moves[0], in their generated order;
// returns the number of moves with the first.
int CUlcisci::mOtherLeads(int player, sMove* moves)
{
    const uint64_t first = uint64_t(static_cast<uint16_t>(moves[0].m_equal)) << (16 * moves[0].m_suit);
    return 1 + mGenerateMoves(player, moves + 1, first);
}

// Appends the moves of the cards `h` of suit `s`, lowest group first, where
// `others` holds the cards of the suit of the other players and the table;
// `weigh(i, low)` is called for each move i as it is made, with its lowest
// card: the cards of a move are alike, so what playing it gives up is worth
// that card, whichever of them is played.
template <typename Weigh>
inline int CUlcisci::mAddMovesUpward(sMove* moves, int count, int s, int h, int others, Weigh weigh)
{
    // The cards no other player holds: ours and those played.
    const int open = 8191 & ~others;
    while (h) {
        const int low = Lowest(h);  // (as LowestGroup finds it)
        const int group = LowestGroup(h, open);
        h &= ~group;
        const int top = Highest(group);
        moves[count].m_suit = static_cast<int8_t>(s);
        moves[count].m_rank = static_cast<int16_t>(top);
        moves[count].m_equal = static_cast<int16_t>(group);
        weigh(count, low);
        ++count;
    }
    return count;
}

inline int CUlcisci::mAddMovesUpward(sMove* moves, int count, int s, int h, int others)
{
    return mAddMovesUpward(moves, count, s, h, others, [](int, int) {});
}

namespace {

// Four 32-bit lanes, one a suit, for the lead weights that outgrow 16 bits.
using tQuad = int32_t __attribute__((vector_size(16)));
// Two 64-bit lanes, one a hand, put together in registers.
using tWords = uint64_t __attribute__((vector_size(16)));
// The first four lanes of a pair of holdings' lanes, widened: each doubled
// into 32 bits and shifted down.
inline tQuad FirstQuad(tLanes v)
{
    return reinterpret_cast<tQuad>(__builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3)) >> 16;
}

}  // namespace

void CUlcisci::mOrderLead(int player, sMove* moves, int count, uint64_t const* leadKeys, int hintSuit)
{
    if (count < 2) return;
    const int lho = (player + 1) & 3;
    const int pd = (player + 2) & 3;
    const int rho = (player + 3) & 3;
    const int t = m_trump;
    const bool trumps = t != NOTRUMP;
    const int handSize = m_remaining;
    // Suits short with partner and with both opponents go first (lengths
    // weighed as partner + 32 x left x right), the low card first; a winner
    // of the leader's counts for about one card less with the opponents, one
    // of partner's for about two, and neither where an opponent can ruff the suit; a
    // ruff for partner counts much. The card that last settled a position
    // when led from the same layout of its suit goes before the cards without
    // such a memory. What a suit gives every card of it is found for the four
    // suits at once, the opponents' holdings side by side (left's in lanes
    // 0-3, right's in lanes 4-7) and partner's in both halves, read from the
    // first four lanes. (Only a side suit can be void with a hand that holds
    // trumps, so the ruffing tests need no test of the suit.)
    const tLanes opps = LanesPair(m_hold[lho], m_hold[rho]);
    const tLanes pdH = LanesPair(m_hold[pd], m_hold[pd]);
    auto trumpsOf = [&](int p) { return trumps ? -uint64_t{m_hold[p][t] != 0} : 0; };  // all bits set or none
    const tLanes oppTrumps = reinterpret_cast<tLanes>(tWords{trumpsOf(lho), trumpsOf(rho)});
    const int16_t pdTrumps = static_cast<int16_t>(trumpsOf(pd));
    const tLanes oppVoid = opps == 0, pdVoid = pdH == 0;
    const tLanes ruffs = oppVoid & oppTrumps;
    const tLanes ruffed = ruffs | LanesSwap(ruffs);
    const tLanes opp = opps | LanesSwap(opps);
    const tLanes hand = tLanes{} + static_cast<int16_t>(handSize);  // a void counts as the longest holding
    const tLanes oppLengths = LanesPick(oppVoid, hand, LanesPair(m_lengths[lho], m_lengths[rho]));
    const tLanes lengths =
        LanesPick(pdVoid, hand, LanesPair(m_lengths[pd], m_lengths[pd])) + 32 * oppLengths * LanesSwap(oppLengths);
    const tLanes bothHold = ~(oppVoid | LanesSwap(oppVoid));
    const tLanes bonuses = (~ruffed & (pdH > opp) & 1500) + (pdVoid & bothHold & pdTrumps & 3000);
    // The leader's cards above this one win (none where the suit is ruffed).
    const tLanes beatenLanes = opp | (ruffed & 8191);
    // Equal weights go in the suits' order, the higher card of a suit first.
    // (The weights stay within 2^21 either way.)
    const tQuad keyLanes = (FirstQuad(bonuses) - 8 * FirstQuad(lengths)) * 64 + tQuad{3, 2, 1, 0} * 16;
    int32_t keyBase[4];
    int16_t beaten[8];
    std::memcpy(keyBase, &keyLanes, sizeof keyBase);
    std::memcpy(beaten, &beatenLanes, sizeof beaten);
    if (hintSuit >= 0) keyBase[hintSuit] += kHintSuitBonus * 64;
    int32_t const (&history)[4][16] = mHistory(player, handSize);
    int weights[16];
    for (int i = 0; i < count; ++i) {
        const int s = moves[i].m_suit;
        const int c = moves[i].m_rank;
        const int r = __builtin_ctz(static_cast<unsigned>(c));  // its rank index, as the card is one bit
        // The lead memory's test without a branch: the difference is
        // negative exactly when the memory's bits above its cards are the
        // key's (else they make it 8192 or more) and some of its cards are
        // this move's.
        const uint64_t h = leadKeys[s];
        const uint32_t cut = m_leadCut[static_cast<size_t>(h >> (64 - kLeadBits))];
        const int64_t apart = int64_t{(cut ^ static_cast<uint32_t>(h)) & ~8191u} - (moves[i].m_equal & cut);
        // (The card beats the others' exactly when `beaten` less the card is
        // negative: no branch either.)
        const int bonus = ((beaten[s] - c) >> 31 & 1000) + (static_cast<int>(apart >> 63) & kLeadMemoryBonus);
        weights[i] = keyBase[s] + (history[s][mLeadPlace(moves[i])] - r + bonus) * 64 + r;
    }
    SortByDistinctKeyDescending(moves, weights, count);
}

// A follower's moves in the order they are tried. A follower who holds the
// suit led plays from it alone. A void follower's first move settles the
// position most of the time: of his moves only the best is placed, first,
// where more than two are left to order (`sortLater`, with their weights in
// `weights`, which has room for 17).
int CUlcisci::mFollowMoves(int player, int pos, sMove* moves, int* weights, bool& sortLater)
{
    const int led = m_table[0].suit;
    const int winPos = m_winning[pos];
    const sCard win = m_table[winPos];
    const bool trumps = m_trump != NOTRUMP;
    // Of the players still to come only the next is an opponent (the one
    // after him is partner): what he holds of the suit led, and his trumps
    // when he has none of it.
    const int next = (player + 1) & 3;
    const int laterLed = pos < 3 ? m_hold[next][led] : 0;
    const int laterTrumps = pos < 3 && !laterLed && trumps ? m_hold[next][m_trump] : 0;
    // Partner's card wins the trick unless that opponent can beat it.
    const bool partnerSafe =
        winPos == pos - 2 && !(win.suit == led ? laterLed > win.rank || laterTrumps : laterTrumps > win.rank);
    // Second hand: partner, last to play, wins the trick anyway when he holds
    // a card of the suit led above the lead and above the next hand's cards
    // of it, and that hand cannot ruff; then the low cards go first.
    const int partnerLed = pos == 1 ? m_hold[(player + 2) & 3][led] : 0;
    const bool partnerWins = partnerLed > win.rank && partnerLed > laterLed && !laterTrumps;

    const int mine = m_hold[player][led];
    if (mine) {
        // The sure winners, then the cards that win for now, then the rest,
        // each group cheapest first, in one pass where no card wins for now.
        // (The bounds between the groups are cards of others, so no move
        // spans two groups.)
        const int others = m_live[led] & ~mine;
        const int winning = win.suit == led ? mine & Above(win.rank) : 0;
        if (partnerSafe || partnerWins || !winning) return mAddMovesUpward(moves, 0, led, mine, others);
        const int sure = laterTrumps ? 0 : laterLed ? winning & Above(Highest(laterLed)) : winning;
        int count = mAddMovesUpward(moves, 0, led, sure, others);
        count = mAddMovesUpward(moves, count, led, winning & ~sure, others);
        return mAddMovesUpward(moves, count, led, mine & ~winning, others);
    }

    // Void in the suit led: ruff when it wins and partner does not, else
    // discard the low card of a long suit. Each move is weighed as it is made;
    // the weights are told apart by the move's place, the earlier first.
    int count = 0;
    int best = 0, top = -2147483647 - 1;  // the move of the highest weight so far
    auto keep = [&](int i, int w) {
        weights[i] = w;
        best = w > top ? i : best;
        top = w > top ? w : top;
    };
    // The suits he holds, gone through without a test per suit.
    for (unsigned rest = SuitsHeld(m_hold[player]); rest; rest &= rest - 1) {
        const int s = __builtin_ctz(rest);
        const int h = m_hold[player][s];
        if (trumps && s == m_trump) {
            count = mAddMovesUpward(moves, count, s, h, m_live[s] & ~h, [&](int i, int c) {
                const bool beats = s == win.suit ? c > win.rank : true;
                const int w = partnerSafe || partnerWins || !beats ? -20 : laterTrumps > c ? 60 : 100;
                keep(i, (w - RankIndex(c)) * 16 + 15 - i);
            });
        } else {
            const int base = 40 + 2 * Count(h);
            count = mAddMovesUpward(moves, count, s, h, m_live[s] & ~h,
                                    [&](int i, int c) { keep(i, (base - RankIndex(c)) * 16 + 15 - i); });
        }
    }
    std::swap(moves[0], moves[best]);
    std::swap(weights[0], weights[best]);
    sortLater = count > 2;
    return count;
}

// ---------------------------------------------------------------------------
// Transposition table

// The table key of a trick start from the hands' lengths (as m_lengthFields
// keeps them), the leader and the trumps, NOTRUMP once every trump is played.
uint64_t CUlcisci::KeyOf(uint64_t lengthFields, int leader, int trump, uint16_t const (&inPlay)[4])
{
    // Thirteen lengths fix all sixteen at a trick start (the hands are equal
    // in size): East's, South's and West's clubs in the top bits are left out.
    // Once every trump is played the play is that of notrump, and so are the
    // stored results (`inPlay`: the cards in play per suit).
    const int strain = trump != NOTRUMP && inPlay[trump] ? trump : NOTRUMP;
    uint64_t key = lengthFields & ((uint64_t{1} << 52) - 1);
    key |= static_cast<uint64_t>(leader) << 52;
    key |= static_cast<uint64_t>(strain) << 54;
    return key;
}

uint64_t CUlcisci::mKey(int leader) const
{
    // (At a trick start the live cards are those in play.)
    return KeyOf(m_lengthFields, leader, m_trump, m_live);
}

// The owners of a suit's cards not yet played, two bits each, the top card
// in bits 30-31 and each card below in the two bits below the one above it.
// (The key fixes the number of cards in play per suit, so the strings of one
// key line up; an entry's mask of a suit's top cards is then one of
// kTopCodes whatever the suit's length.)
uint32_t CUlcisci::mOwnerString(int s) const
{
    const int east = m_hold[1][s], south = m_hold[2][s], west = m_hold[3][s];
    const int u = m_hold[0][s] | east | south | west;
    // Owner code bit 0: East or West; bit 1: South or West.
    const int odd = east | west, far = south | west;
    auto const& low = kCompressSpread[static_cast<size_t>(u & 127)];
    auto const& high = kCompressSpread[static_cast<size_t>(u >> 7)];
    const uint32_t lowCodes = low[static_cast<size_t>(odd & 127)] | (low[static_cast<size_t>(far & 127)] << 1);
    const uint32_t highCodes = high[static_cast<size_t>(odd >> 7)] | (high[static_cast<size_t>(far >> 7)] << 1);
    // The high cards' codes at the top, the low cards' right below them.
    return (highCodes << 18) | (lowCodes << kLowHalfShift[static_cast<size_t>(u >> 7)]);
}

namespace {
// Per suit the 16-bit lanes of the other suits in a word of four (read: a
// shift by the suit costs more).
constexpr std::array<uint64_t, 4> kOtherLanes = {~0xffffull, ~(0xffffull << 16), ~(0xffffull << 32), ~(0xffffull << 48)};
}  // namespace

// The owner strings at a trick start below the root, whose cards in play are
// `live` (16 bits a suit, those the hands hold): those of the trick start
// before it (m_owners, for the cards m_ownedCards) but in the suits the trick's
// cards fell in. The suit led has its string made again from the hands (it
// lost a card, mostly four, and a string costs less made afresh than two codes
// taken out of it); the cards of the other suits (discards and ruffs, mostly
// none) have their codes taken out one by one, each card's place counted
// by the cards left above it.
void CUlcisci::mOwnerStrings(uint32_t* owners, uint64_t live) const
{
    std::memcpy(owners, m_owners, sizeof m_owners);
    const int led = m_table[0].suit;
    owners[led] = mOwnerString(led);
    uint64_t owned = SuitWord(m_ownedCards) & kOtherLanes[static_cast<size_t>(led)];
    for (uint64_t rest = owned & ~live; rest; rest &= rest - 1) {
        const unsigned b = static_cast<unsigned>(__builtin_ctzll(rest));
        // The cards left above it in its suit.
        const size_t above = CUt::m_cardsHeld[static_cast<size_t>((owned & kAboveInSuit[b]) >> (b & 48))];
        owned ^= uint64_t{1} << b;
        // The codes below the card's move up over its code.
        const uint32_t kept = kTopCodes[above];
        uint32_t& o = owners[b >> 4];
        o = (o & kept) | ((o << 2) & ~kept);
    }
}

namespace {
inline uint32_t BucketOf(uint64_t key, int bits)
{
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}
// Two suits' owner strings (or masks) in one word, the first suit low.
inline uint64_t SuitPair(uint32_t low, uint32_t high) { return low | (uint64_t{high} << 32); }
// A position's owner strings as a look-up compares them with an entry's
// free bits and values (clubs and diamonds in one word, hearts and spades in
// the other), and whether the entry's fixed bits of the strings are the
// position's: in one
// vector compare where the processor has one, an instruction less per entry
// than the two words' compares.
#if defined(__SSE2__)
using tOwnerWords = __m128i;
inline tOwnerWords OwnerWords(uint64_t low, uint64_t high)
{
    return _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
}
inline bool Fits(uint64_t const* free, uint64_t const* value, tOwnerWords owners)
{
    // (Entries are aligned, so the compare reads the values from memory.)
    const __m128i f = _mm_load_si128(reinterpret_cast<__m128i const*>(free));
    const __m128i v = _mm_load_si128(reinterpret_cast<__m128i const*>(value));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_andnot_si128(f, owners), v)) == 0xFFFF;
}
#else
struct tOwnerWords {
    uint64_t m_low, m_high;
};
inline tOwnerWords OwnerWords(uint64_t low, uint64_t high) { return tOwnerWords{low, high}; }
inline bool Fits(uint64_t const* free, uint64_t const* value, tOwnerWords owners)
{
    // Both words compared before one test: a match is rare and the first
    // word alone matches too unpredictably to branch on.
    return (((owners.m_low & ~free[0]) ^ value[0]) | ((owners.m_high & ~free[1]) ^ value[1])) == 0;
}
#endif
}  // namespace

// Starts loading the key table's slot of a key a look-up will soon want.
inline void CUlcisci::mPrefetchKey(uint64_t key) const
{
    __builtin_prefetch(&m_keys[BucketOf(key, kKeyBits)]);
}

int32_t CUlcisci::mFindKey(uint64_t key, bool create)
{
    constexpr uint32_t mask = (1u << kKeyBits) - 1;
    uint32_t slot = BucketOf(key, kKeyBits);
    for (; m_keys[slot].m_key != key; slot = (slot + 1) & mask)
        if (m_keys[slot].m_key == 0) return create ? mAddKey(slot, key) : -1;
    return static_cast<int32_t>(slot);
}

// A new key in the free `slot`, kept out of line so that a look-up stays short.
int32_t CUlcisci::mAddKey(uint32_t slot, uint64_t key)
{
    m_keys[slot] = sKeyNode{key, -1, 0, 0};
    m_usedKeys.push_back(static_cast<int32_t>(slot));
    return static_cast<int32_t>(slot);
}

template <bool moveHit>
const CUlcisci::sEntry* CUlcisci::mProbe(int32_t k, uint32_t const* owners, int need, sHint& hint)
{
    hint.m_slot = k;
    hint.m_clears = m_clears;
    hint.m_matchCount = 0;
    if (k < 0) {
        hint.m_suit = -1;
        return nullptr;
    }
    sKeyNode& node = m_keys[static_cast<size_t>(k)];
    sEntry* block = m_entries.get() + node.m_first;
    const tOwnerWords words = OwnerWords(SuitPair(owners[0], owners[1]), SuitPair(owners[2], owners[3]));
    // (A key has an entry from its first store on; the scan runs on a
    // pointer, which costs less than an index and a pointer, and ends at the
    // block's sentinel, which every position matches, so that only a match
    // asks whether the scan is done. It takes four entries a pass, one
    // pointer step for the four: each is read only where those above it did
    // not match, so never below the sentinel; a match that settles nothing
    // goes on from the entry below it.)
    sEntry* const end = block + node.m_count;
    for (sEntry* e = end;; e -= 4) {
        if (!Fits(e->m_free, e->m_value, words)) {
            if (!Fits(e[-1].m_free, e[-1].m_value, words)) {
                if (!Fits(e[-2].m_free, e[-2].m_value, words)) {
                    if (!Fits(e[-3].m_free, e[-3].m_value, words)) continue;
                    --e;
                }
                --e;
            }
            --e;
        }
        if (e == block) break;
        if (e->mLow() >= need || e->mHigh() < need) {
            // A hit moves to the end of its block, where look-ups start.
            if (!moveHit) return e;
            if (e != end) {
                const sEntry hit = *e;
                for (; e != end; ++e) e[0] = e[1];
                *end = hit;
                if (hit.mHasCard()) node.m_hint = hit.mCardCode();
            }
            hint.m_matchCount = -1;
            return end;
        }
        if (hint.m_matchCount >= 0) {
            if (hint.m_matchCount < 2)
                hint.m_matches[hint.m_matchCount++] = static_cast<int32_t>(e - block);
            else
                hint.m_matchCount = -1;
        }
        e += 3;
    }
    // The card that proved the newest entry of the key that has one (stored
    // or hit last), even where an older entry matching the position has
    // another: it is more often right.
    hint.m_suit = (node.m_hint >> 4) - 1;
    hint.m_above = node.m_hint & 15;
    return nullptr;
}

// One more entry at the end of the block of the key in `slot`. (Most blocks
// have room; a full one, whose entries and sentinel are a power of two,
// moves out of line, as does the first entry of a key.)
void CUlcisci::mAppendEntry(int32_t slot, uint64_t key, sEntry const& entry)
{
    sKeyNode& node = m_keys[static_cast<size_t>(slot)];
    const unsigned count = node.m_count;
    if (((count + 1) & count) == 0) return mAppendToNewBlock(slot, key, entry);
    m_entries[static_cast<size_t>(node.m_first) + count + 1] = entry;
    node.m_count = static_cast<uint16_t>(count + 1);
    if (entry.mHasCard()) node.m_hint = entry.mCardCode();
}

// One more entry of the key in `slot` whose block is full, the table cleared
// first when the pool or the key table is full. The block moves to a free
// block twice its size, or else to the end of the pool, and is kept for reuse
// by a key whose block grows to its size.
void CUlcisci::mAppendToNewBlock(int32_t slot, uint64_t key, sEntry const& entry)
{
    int32_t k = slot;
    sKeyNode* node = &m_keys[static_cast<size_t>(k)];
    size_t capacity = node->m_count ? (size_t{node->m_count} + 1) * 2 : 2;
    if (capacity > 0xFFFF || m_usedKeys.size() >= kMaxKeys ||
        (m_freeBlocks[std::countr_zero(capacity)].empty() && m_entryCount + capacity > kMaxEntries)) {
        mClearPositions();
        k = mFindKey(key, true);
        node = &m_keys[static_cast<size_t>(k)];
        capacity = 2;
    }
    std::vector<int32_t>& free = m_freeBlocks[std::countr_zero(capacity)];
    size_t first = m_entryCount;
    if (free.empty()) {
        m_entryCount += capacity;
    } else {
        first = static_cast<size_t>(free.back());
        free.pop_back();
    }
    const size_t count = node->m_count;
    if (count) {
        const size_t held = count + 1;  // the full block's size
        std::memcpy(&m_entries[first], &m_entries[static_cast<size_t>(node->m_first)], held * sizeof(sEntry));
        m_freeBlocks[std::countr_zero(held)].push_back(node->m_first);
    } else {
        // Below the first entry, every position matches the sentinel, and
        // its bounds settle any need.
        sEntry& sentinel = m_entries[first];
        sentinel = sEntry{};
        sentinel.m_free[0] = ~sEntry::kFields | 31;
        sentinel.m_free[1] = ~sEntry::kFields;
    }
    node->m_first = static_cast<int32_t>(first);
    m_entries[first + count + 1] = entry;
    node->m_count = static_cast<uint16_t>(count + 1);
    if (entry.mHasCard()) node->m_hint = entry.mCardCode();
}

void CUlcisci::mStore(uint64_t key, uint32_t const* owners, sRel const& rel, int remaining, int need, bool success,
                      sMove const* best, sHint const& probed)
{
    ++m_stats.m_stores;
    // The bounds and the proving card in the entry's fields (need is at
    // least 1, so neither bound is negative).
    const int low = success ? need : 0, high = success ? remaining : need - 1;
    uint64_t cardFields = 0;
    if (best) {
        const int s = best->m_suit;
        cardFields = static_cast<uint64_t>(Count(m_live[s] & Above(best->m_rank))) | uint64_t(s + 1) << 32;
    }
    // Per suit the owner-string bits of the top k of the suit's cards in
    // play (the live cards, as at every trick start), k those from the
    // lowest card that mattered up: the cards in play less those below it. A
    // suit none of whose cards mattered has no lowest card: then every card
    // is below it, and k and the mask are 0, with no test (which suits
    // mattered varies unpredictably). The counts of the four suits are made
    // at once: the cards below in lanes 0-3, the cards in play in lanes 4-7
    // (whose "lowest card" is none).
    const uint64_t live = SuitWord(m_live);
    const tLanes marks = LanesPair(SuitWord(rel.m), 0);
    const tLanes counts = LaneCounts(LanesPair(live, live) & ((marks & -marks) - 1));
    // The codes of the top k cards are the bits of 2^32 - 2^(32 - 2k), that
    // is of 4 (4^15 - 4^(15 - k)): the power of four made as a float, its
    // exponent field set to 2 (15 - k), and converted exactly (2 (15 - k) is
    // at most 30).
    using tFloats = float __attribute__((vector_size(16)));
    using tUnsignedQuad = uint32_t __attribute__((vector_size(16)));
    const tQuad places = 15 - (FirstQuad(LanesSwap(counts)) - FirstQuad(counts));
    const tQuad power = __builtin_convertvector(reinterpret_cast<tFloats>((places * 2 + 127) << 23), tQuad);
    const tUnsignedQuad masks = reinterpret_cast<tUnsignedQuad>((1 << 30) - power) << 2;
    sEntry entry;
    uint64_t fixed[2];
    std::memcpy(fixed, &masks, sizeof fixed);
    entry.m_value[0] = SuitPair(owners[0], owners[1]) & fixed[0];
    entry.m_value[1] = SuitPair(owners[2], owners[3]) & fixed[1];
    constexpr uint64_t fields = sEntry::kFields;
    entry.m_free[0] = (~fixed[0] & ~fields) | SuitPair(static_cast<uint32_t>(low), static_cast<uint32_t>(high));
    entry.m_free[1] = (~fixed[1] & ~fields) | cardFields;
    // The same class of positions already stored: narrow its bounds. Such an
    // entry matched the look-up before the search (no entry of this key is
    // stored meanwhile, the positions below having fewer cards), so only the
    // entries that matched are compared while the look-up's record holds.
    int32_t slot = probed.m_slot;
    const bool recorded = slot >= 0 && probed.m_clears == m_clears && probed.m_matchCount >= 0;
    if (!recorded) slot = mFindKey(key, true);
    sKeyNode& node = m_keys[static_cast<size_t>(slot)];
    sEntry* const block = m_entries.get() + node.m_first;
    auto merge = [&](int i) {
        sEntry& e = block[i];
        if (((e.m_free[0] ^ entry.m_free[0]) & ~fields) != 0 || ((e.m_free[1] ^ entry.m_free[1]) & ~fields) != 0 ||
            e.m_value[0] != entry.m_value[0] || e.m_value[1] != entry.m_value[1])
            return false;
        const int narrowedLow = std::max(low, e.mLow()), narrowedHigh = std::min(high, e.mHigh());
        e.m_free[0] = (e.m_free[0] & ~fields) |
                      SuitPair(static_cast<uint32_t>(narrowedLow), static_cast<uint32_t>(narrowedHigh));
        if (best) {
            e.m_free[1] = (e.m_free[1] & ~fields) | cardFields;
            // The key's card is this one's where no newer entry has one.
            int newer = i + 1;
            while (newer <= node.m_count && !block[newer].mHasCard()) ++newer;
            if (newer > node.m_count) node.m_hint = e.mCardCode();
        }
        return true;
    };
    if (recorded) {
        for (int i = 0; i < probed.m_matchCount; ++i)
            if (merge(probed.m_matches[i])) return;
    } else {
        for (int i = 1; i <= node.m_count; ++i)
            if (merge(i)) return;
    }
    mAppendEntry(slot, key, entry);
}

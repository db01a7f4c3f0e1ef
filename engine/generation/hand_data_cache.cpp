/*
 * Works out bridge hand figures for a seat or a partnership and remembers them by deal number. A
 * stored getter first has mCheckDealNumber note the seat's number, then hands its slot and a
 * lambda to mServe, which runs the lambda only if the slot's stamp or system differs. The lambdas
 * call other getters, so total points fill the high-card and distribution slots on the way, and
 * whole-hand sums fill or reuse suit slots. The deal number alone stands for the cards: the same
 * number with another deal still yields the stored figures, while direct reads follow the deal
 * passed in.
 */
#include "engine/generation/hand_data_cache.h"

#include <cstddef>

#include "engine/model/card.h"
#include "engine/model/ut.h"

namespace {

// Key for figures that no bidding system affects; a slot stamped with it is judged by its deal
// number alone.
constexpr int kAnySystem = -1;

// The result serves both as part of the cache key and as the selector of the counting rules, so
// the two cannot disagree.
int SystemOf(sPairProfile const& profile) { return profile.m_conventionCard.mValue(BIDDING_SYSTEM); }

// Holdings are bit sets in which a higher card outweighs all lower ones together, so >= compares
// top cards first. For three cards, A Q 2 passes the A J T threshold because the queen outranks
// jack and ten combined.
eStopper GradeStopper(int h, int n)
{
    // Equality holds only for the bare ace. The test must precede the length test, which would
    // grade this singleton as no stopper.
    if (h == ACE) return STOPPER_HALF;
    if (n <= 1) return STOPPER_NONE;
    if (n == 2) {
        // A Q and A K reach double; K 2, K Q and A J stop at full; Q 2 and Q J are half.
        if (h >= (ACE | QUEEN)) return STOPPER_DOUBLE;
        if (h >= KING) return STOPPER_FULL;
        if (h >= QUEEN) return STOPPER_HALF;
        return STOPPER_NONE;
    }
    if (n == 3) {
        if (h >= (ACE | JACK | TEN)) return STOPPER_DOUBLE;
        if (h >= QUEEN) return STOPPER_FULL;
        if (h >= JACK) return STOPPER_HALF;
        return STOPPER_NONE;
    }
    // The h < ACE bound belongs to the K Q T test: without it A T 3 2 would pass as double, since
    // the ace alone outweighs K Q T. With the bound it falls through to full.
    if (h >= (ACE | JACK) || (h >= (KING | QUEEN | TEN) && h < ACE)) return STOPPER_DOUBLE;
    if (h >= (JACK | TEN)) return STOPPER_FULL;
    // Four or more cards never grade as none: whatever lies below J T, even four small cards,
    // counts as half.
    return STOPPER_HALF;
}

// Distribution points of one suit under the bidding system.
int SuitDistributionPoints(int h, int n, int system)
{
    if (system == LA_MAJEURE) {
        if (n == 0) return 3;
        // A bare king or queen loses its singleton points here, while the last branch of this
        // function still gives it 1.
        if (n == 1) return (h == KING || h == QUEEN) ? 0 : 2;
        if (n == 2) return 1;
        // Length counts from the sixth card: six cards give 1, thirteen give 8.
        return n >= 6 ? n - 5 : 0;
    }
    if (system == FORUM_D) {
        // Exact matches, so only the bare honours lose a point: K alone gives -1, K 2 goes on to
        // the length test and gives 0. A hand's total can therefore be negative.
        if (h == KING || h == QUEEN || h == (KING | QUEEN) || h == (KING | JACK) || h == (QUEEN | JACK)) return -1;
        // Voids and other short suits earn nothing in this branch; a five-card suit needs the jack
        // or better.
        if (!(n >= 6 || (n == 5 && h >= JACK))) return 0;
        int points = n - 4;
        // The ten adds a point beside the nine or in a group of at least three honours, the ten
        // itself being one of them. The two conditions share one increment, so a suit meeting both
        // still gains 1.
        if (((h & TEN) && (h & NINE)) || ((h & TEN) && CUt::m_honors[static_cast<std::size_t>(h >> 8)] > 2)) ++points;
        // The mask ignores cards below the nine. A J T 8 6 5 scores 6 - 4 = 2, gains 1 for the ten
        // with three honours and loses it here, ending at 2; with the nine present the match fails
        // and nothing is deducted.
        if ((h & (ACE | KING | QUEEN | JACK | TEN | NINE)) == (ACE | JACK | TEN)) --points;
        return points;
    }
    // Shortness only, no length: the remaining systems give 3, 2 and 1 for void, singleton and
    // doubleton, one less for a bare king or queen and for Q J.
    if (n == 0) return 3;
    if (n == 1) return (h == KING || h == QUEEN) ? 1 : 2;
    if (n == 2) return h == (QUEEN | JACK) ? 0 : 1;
    return 0;
}

}  // namespace

CHandDataCache::CHandDataCache()
{
    // With -1 as the mark for no deal seen, the first request under any other number, 0 included,
    // copies the hand.
    for (long& number : m_dealNumber) number = -1;
    for (auto& stored : m_shortest) stored.m_value.m_length = 13;
}

template <typename T, typename F>
T CHandDataCache::mServe(sStored<T>& stored, long const& number, int system, F&& compute)
{
    // Each slot holds one result, so alternating between two systems on one deal number recounts
    // at every switch instead of keeping both.
    if (stored.m_stamp == number && stored.m_system == system) return stored.m_value;
    // Compute before touching the slot. The lambda may re-enter mServe for other slots, and the
    // stamp must not change until the value is there.
    const T value = compute();
    stored.m_value = value;
    stored.m_stamp = number;
    stored.m_system = system;
    return value;
}

void CHandDataCache::mCheckDealNumber(ePlayer const& seat, CDeal const& deal, long const& number)
{
    // Tracked per seat, since seats are asked for independently. No figure is cleared here: each
    // slot's own stamp shows that it is out of date.
    if (m_dealNumber[seat] != number) {
        m_deal.m_hands[seat] = deal.m_hands[seat];
        m_dealNumber[seat] = number;
    }
}

int CHandDataCache::mHolding(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    // Reads the deal passed in, not the stored copy, so the result follows the caller's cards even
    // when the number repeats.
    return deal.m_hands[seat].m_holdings[suit];
}

int CHandDataCache::mGetSuitLength(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return deal.m_hands[seat].m_lengths[suit];
}

int CHandDataCache::mGetSuitAce(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    return (mHolding(seat, suit, deal, number) & ACE) ? 1 : 0;
}

int CHandDataCache::mGetSuitKing(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    return (mHolding(seat, suit, deal, number) & KING) ? 1 : 0;
}

int CHandDataCache::mGetSuitQueen(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    return (mHolding(seat, suit, deal, number) & QUEEN) ? 1 : 0;
}

int CHandDataCache::mGetSuitHCP(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    // The shift drops the ten and everything below, leaving ace to jack as the table index; K J 2
    // gives 4.
    return CUt::m_highCardPoints[static_cast<std::size_t>((mHolding(seat, suit, deal, number) & kFullSuit) >> 9)];
}

int CHandDataCache::mGetSuitHonors(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    // One bit less than for high-card points, so the ten stays in the index and counts as an
    // honour.
    return CUt::m_honors[static_cast<std::size_t>((mHolding(seat, suit, deal, number) & kFullSuit) >> 8)];
}

int CHandDataCache::mGetAces(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_aces[seat], number, kAnySystem, [&] {
        int count = 0;
        // The loop relies on the suits being consecutive values from CLUBS to SPADES.
        for (int s = CLUBS; s <= SPADES; ++s) count += mGetSuitAce(seat, static_cast<eSuit>(s), deal, number);
        return count;
    });
}

int CHandDataCache::mGetKings(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_kings[seat], number, kAnySystem, [&] {
        int count = 0;
        for (int s = CLUBS; s <= SPADES; ++s) count += mGetSuitKing(seat, static_cast<eSuit>(s), deal, number);
        return count;
    });
}

int CHandDataCache::mGetHCP(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_HCP[seat], number, kAnySystem, [&] {
        int points = 0;
        for (int s = CLUBS; s <= SPADES; ++s) points += mGetSuitHCP(seat, static_cast<eSuit>(s), deal, number);
        return points;
    });
}

int CHandDataCache::mGetQuickTricksX2(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    // Counted in half tricks so that the sum stays an integer: A Q contributes 3, meaning one and
    // a half.
    return mServe(m_quickTricksX2[seat], number, kAnySystem, [&] {
        int tricks = 0;
        for (int s = CLUBS; s <= SPADES; ++s) tricks += mGetSuitQuickTricksX2(seat, static_cast<eSuit>(s), deal, number);
        return tricks;
    });
}

int CHandDataCache::mGetPTX2(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_PTX2[seat], number, kAnySystem, [&] {
        int tricks = 0;
        for (int s = CLUBS; s <= SPADES; ++s) tricks += mGetSuitPTX2(seat, static_cast<eSuit>(s), deal, number);
        return tricks;
    });
}

bool CHandDataCache::mGetIsBalanced(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_balanced[seat], number, kAnySystem, [&] {
        int doubletons = 0;
        for (int length : deal.m_hands[seat].m_lengths) {
            // Rejects voids, singletons and six-card suits at once, which leaves 4-3-3-3, 4-4-3-2,
            // 5-3-3-2 and 5-4-2-2 for a 13-card hand.
            if (length < 2 || length > 5) return false;
            if (length == 2) ++doubletons;
        }
        // Two doubletons now mean 5-4-2-2, the one remaining shape that is not balanced.
        return doubletons != 2;
    });
}

eSuit CHandDataCache::mGetLongestSuit(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_longest[seat], number, kAnySystem, [&] {
        const auto& lengths = deal.m_hands[seat].m_lengths;
        sSuitAndLength best{SPADES, lengths[SPADES]};
        // Going down from spades with a strict comparison keeps the higher suit on a tie: five
        // diamonds and five clubs give diamonds. With >= the lower suit would win.
        for (int s = HEARTS; s >= CLUBS; --s)
            if (lengths[s] > best.m_length) best = {static_cast<eSuit>(s), lengths[s]};
        return best;
    }).m_suit;
}

int CHandDataCache::mGetLongestSuitLength(ePlayer const& seat, CDeal const& deal, long const& number)
{
    // Called for its effect: it brings the slot up to date, and the length stored beside the suit
    // is then read. Without it the slot could belong to an earlier deal.
    mGetLongestSuit(seat, deal, number);
    return m_longest[seat].m_value.m_length;
}

eSuit CHandDataCache::mGetShortestSuit(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_shortest[seat], number, kAnySystem, [&] {
        const auto& lengths = deal.m_hands[seat].m_lengths;
        sSuitAndLength best{SPADES, lengths[SPADES]};
        // Strict again, so spades 4 and 3-3-3 elsewhere give hearts, the first three-card suit
        // met.
        for (int s = HEARTS; s >= CLUBS; --s)
            if (lengths[s] < best.m_length) best = {static_cast<eSuit>(s), lengths[s]};
        return best;
    }).m_suit;
}

int CHandDataCache::mGetShortestSuitLength(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mGetShortestSuit(seat, deal, number);
    return m_shortest[seat].m_value.m_length;
}

eSuit CHandDataCache::mGetLongestMajorSuit(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_longestMajor[seat], number, kAnySystem, [&] {
        const auto& lengths = deal.m_hands[seat].m_lengths;
        return lengths[HEARTS] > lengths[SPADES] ? sSuitAndLength{HEARTS, lengths[HEARTS]}
                                                 : sSuitAndLength{SPADES, lengths[SPADES]};
    }).m_suit;
}

int CHandDataCache::mGetLongestMajorSuitLength(ePlayer const& seat, CDeal const& deal, long const& number)
{
    mGetLongestMajorSuit(seat, deal, number);
    return m_longestMajor[seat].m_value.m_length;
}

bool CHandDataCache::mGetSuitFRC(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_FRC[seat][suit], number, kAnySystem, [&] {
        // True with the ace or a void.
        return mGetSuitAce(seat, suit, deal, number) == 1 || mGetSuitLength(seat, suit, deal, number) == 0;
    });
}

bool CHandDataCache::mGetSuitSRC(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_SRC[seat][suit], number, kAnySystem, [&] {
        // True with the king at any length or with any singleton, so a bare ace satisfies both
        // this and mGetSuitFRC.
        return mGetSuitKing(seat, suit, deal, number) == 1 || mGetSuitLength(seat, suit, deal, number) == 1;
    });
}

bool CHandDataCache::mGetSuit12(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_suit12[seat][suit], number, kAnySystem,
                  [&] { return (mHolding(seat, suit, deal, number) & (ACE | KING)) != 0; });
}

bool CHandDataCache::mGetSuit23(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_suit23[seat][suit], number, kAnySystem,
                  [&] { return CUt::mCardsHeld(mHolding(seat, suit, deal, number) & AKQ) >= 2; });
}

// Counts the aces of all four suits plus the king of the given suit; the queen is not included.
// With A32 KJ2 Q432 432 that makes 2 for hearts and 1 for spades.
int CHandDataCache::mGetKeycardsGivenSuit(ePlayer const& seat, eSuit const& suit, CDeal const& deal,
                                          long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_keycards[seat][suit], number, kAnySystem,
                  [&] { return mGetAces(seat, deal, number) + mGetSuitKing(seat, suit, deal, number); });
}

eStopper CHandDataCache::mGetSuitStopper(ePlayer const& seat, eSuit const& suit, CDeal const& deal,
                                         long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_stopper[seat][suit], number, kAnySystem, [&] {
        return GradeStopper(mHolding(seat, suit, deal, number), mGetSuitLength(seat, suit, deal, number));
    });
}

int CHandDataCache::mGetSuitQuickTricksX2(ePlayer const& seat, eSuit const& suit, CDeal const& deal,
                                          long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_suitQuickTricksX2[seat][suit], number, kAnySystem, [&] {
        return CUt::mQuickTricksX2(mHolding(seat, suit, deal, number), mGetSuitLength(seat, suit, deal, number));
    });
}

int CHandDataCache::mGetSuitPTX2(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number)
{
    mCheckDealNumber(seat, deal, number);
    return mServe(m_suitPTX2[seat][suit], number, kAnySystem, [&] {
        return CUt::mPlayingTricksX2(mHolding(seat, suit, deal, number), mGetSuitLength(seat, suit, deal, number));
    });
}

int CHandDataCache::mGetJointHCP(ePartnership const& side, CDeal const& deal, long const& number)
{
    // Indexing by side comes first so that a bad partnership is reported by the partnership array.
    // Side 2 would otherwise turn into seats 2 and 4 and fail with the seat array's text.
    auto& stored = m_jointHCP[side];
    const ePlayer first = static_cast<ePlayer>(static_cast<int>(side));
    // Partners sit two seats apart: side 0 is seats 0 and 2, side 1 is seats 1 and 3.
    const ePlayer second = static_cast<ePlayer>(side + 2);
    mCheckDealNumber(first, deal, number);
    mCheckDealNumber(second, deal, number);
    return mServe(stored, number, kAnySystem,
                  [&] { return mGetHCP(first, deal, number) + mGetHCP(second, deal, number); });
}

int CHandDataCache::mGetJointSuitLength(ePartnership const& side, eSuit const& suit, CDeal const& deal,
                                        long const& number)
{
    // The slot is chosen by suit as well, so two suits asked under one number keep separate
    // totals.
    auto& stored = m_jointSuitLength[side][suit];
    const ePlayer first = static_cast<ePlayer>(static_cast<int>(side));
    const ePlayer second = static_cast<ePlayer>(side + 2);
    mCheckDealNumber(first, deal, number);
    mCheckDealNumber(second, deal, number);
    return mServe(stored, number, kAnySystem, [&] {
        return mGetSuitLength(first, suit, deal, number) + mGetSuitLength(second, suit, deal, number);
    });
}

int CHandDataCache::mGetSuitDP(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number,
                               sPairProfile const& profile)
{
    mCheckDealNumber(seat, deal, number);
    const int system = SystemOf(profile);
    return mServe(m_suitDP[seat][suit], number, system, [&] {
        return SuitDistributionPoints(mHolding(seat, suit, deal, number), mGetSuitLength(seat, suit, deal, number),
                                      system);
    });
}

int CHandDataCache::mGetDP(ePlayer const& seat, CDeal const& deal, long const& number, sPairProfile const& profile)
{
    mCheckDealNumber(seat, deal, number);
    // Read once, so the key and the rules used inside the lambda are the same system.
    const int system = SystemOf(profile);
    return mServe(m_DP[seat], number, system, [&] {
        int points = 0;
        for (int s = CLUBS; s <= SPADES; ++s) points += mGetSuitDP(seat, static_cast<eSuit>(s), deal, number, profile);
        if (system == LA_MAJEURE) {
            // A second long suit with values counts as well.
            const eSuit longest = mGetLongestSuit(seat, deal, number);
            const int length = mGetLongestSuitLength(seat, deal, number);
            // The longest suit must itself have five cards and 6 high-card points before another
            // suit can add anything. A K J 4 2 with K Q J 3 2, a singleton and a doubleton gives 2
            // + 1 for shortness and 1 here, 4 in all.
            if (length >= 5 && mGetSuitHCP(seat, longest, deal, number) >= 6)
                for (int s = CLUBS; s <= SPADES; ++s) {
                    const eSuit suit = static_cast<eSuit>(s);
                    // At most one suit passes in a 13-card hand, since three five-card suits would
                    // need 15 cards, so the bonus is added once: 1, or 2 when the longest suit has
                    // six or more.
                    if (suit != longest && mGetSuitLength(seat, suit, deal, number) >= 5 &&
                        mGetSuitHCP(seat, suit, deal, number) >= 6)
                        points += length >= 6 ? 2 : 1;
                }
        }
        return points;
    });
}

int CHandDataCache::mGetTP(ePlayer const& seat, CDeal const& deal, long const& number, sPairProfile const& profile)
{
    mCheckDealNumber(seat, deal, number);
    // High-card points sit in a slot without a system, so a change of system recounts only the
    // distribution part.
    return mServe(m_TP[seat], number, SystemOf(profile),
                  [&] { return mGetHCP(seat, deal, number) + mGetDP(seat, deal, number, profile); });
}

int CHandDataCache::mGetJointTP(ePartnership const& side, CDeal const& deal, long const& number,
                                sPairProfile const& profile)
{
    auto& stored = m_jointTP[side];
    const ePlayer first = static_cast<ePlayer>(static_cast<int>(side));
    const ePlayer second = static_cast<ePlayer>(side + 2);
    mCheckDealNumber(first, deal, number);
    mCheckDealNumber(second, deal, number);
    // Both hands are counted under the one profile passed in, and each partner's total stays
    // stored for later mGetTP calls.
    return mServe(stored, number, SystemOf(profile), [&] {
        return mGetTP(first, deal, number, profile) + mGetTP(second, deal, number, profile);
    });
}

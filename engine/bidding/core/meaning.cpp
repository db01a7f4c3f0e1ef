/*
 * Combines what calls have shown about one hand and stores the result as text. Intersection
 * narrows this side by the other in place and turns each clash it meets into a number added to
 * m_contradictions, so the ranges stay usable afterwards; union widens ranges and forgets facts
 * that differ. The small helpers change their first argument, and those that can meet a clash
 * return its cost for the caller to add up. The writer and the reader walk the fields in one fixed
 * order, partly given by the shared pointer arrays, so the two have to change together.
 */
#include "engine/bidding/core/meaning.h"

#include "engine/bidding/core/stream_record.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <istream>
#include <ostream>

namespace {

// The bounds a record may give a range: far beyond anything a hand can show,
// and small enough that no narrowing, widening or deduction overflows.
constexpr int kLargestRangeBound = 999;

// Contradiction counts only grow; they stop at the largest int instead of overflowing.
int AddContradictions(int total, int64_t more)
{
    // The sum is formed in 64 bits before it is clamped: INT_MAX plus 7 would overflow as an int,
    // but here it gives INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(int64_t{total} + more, INT_MIN, INT_MAX));
}

// Puts a range back in order after its bounds were moved independently.
int Reorder(sRange& range)
{
    if (range.m_min <= range.m_max) return 0;
    // Crossed bounds collapse onto the maximum: {15, 12} becomes {12, 12} and returns 3.
    const int gap = range.m_min - range.m_max;
    range.m_min = range.m_max;
    return gap;
}

// Known facts win over unknown ones; two different known facts keep this
// side's and count one contradiction.
int CombineKnowledge(eKnowledge& mine, eKnowledge other)
{
    if (mine == KNOWLEDGE_UNKNOWN) {
        mine = other;
        return 0;
    }
    return (other != KNOWLEDGE_UNKNOWN && other != mine) ? 1 : 0;
}

// A stopper contradiction counts one, whatever the gap.
int CombineStoppers(sStopperRange& mine, sStopperRange const& other)
{
    mine.m_min = std::max(mine.m_min, other.m_min);
    if (mine.m_min > mine.m_max) {
        // An ordered range whose minimum lies above this maximum cannot lower that maximum, so the
        // second half can be skipped. {NONE, HALF} against {FULL, DOUBLE} ends as {HALF, HALF}.
        mine.m_min = mine.m_max;
        return 1;
    }
    mine.m_max = std::min(mine.m_max, other.m_max);
    if (mine.m_max < mine.m_min) {
        mine.m_max = mine.m_min;
        return 1;
    }
    return 0;
}

// The result is one span, so values between two separate ranges become possible: {6, 9} and {15,
// 17} give {6, 17}.
void Widen(sRange& mine, sRange const& other)
{
    mine.m_min = std::min(mine.m_min, other.m_min);
    mine.m_max = std::max(mine.m_max, other.m_max);
}

void Widen(sStopperRange& mine, sStopperRange const& other)
{
    mine.m_min = std::min(mine.m_min, other.m_min);
    mine.m_max = std::max(mine.m_max, other.m_max);
}

// A fact known to one side alone is lost as well, since a union can keep only what both agree on.
void Forget(eKnowledge& mine, eKnowledge other)
{
    if (mine != other) mine = KNOWLEDGE_UNKNOWN;
}

// The per-suit knowledge arrays, in record order.
template <typename Meaning>
auto KnowledgeArrays(Meaning& m)
{
    // These are pointers into m, so writes through them change the meaning itself; a const meaning
    // yields pointers to const. Reordering the entries moves integers within the record, and an
    // older record would then load into the wrong fields without an error, because all five arrays
    // accept the same values.
    return std::array{&m.m_firstRoundControl, &m.m_secondRoundControl, &m.m_ace, &m.m_king,
                      &m.m_leadWanted};
}

// Holds the flags that exist once per hand. A new entry is combined, written and read by the loops
// below, and so lengthens the record.
template <typename Meaning>
auto KnowledgeFlags(Meaning& m)
{
    return std::array{&m.m_twoOfTopThreeTrumps, &m.m_oneOfTopTwoTrumps, &m.m_trumpQueen,
                      &m.m_balanced};
}

}  // namespace

// Moves the minimum first, then compares the new maximum with the minimum that step left. {5, 10}
// against {12, 15}: the minimum would be 12, is pulled back to 10 and counts 2. {12, 15} against
// {5, 10}: the maximum would be 10, is pushed up to 12 and counts 2. Either way the range ends in
// order.
int CMeaning::mNarrow(sRange& range, sRange const& other)
{
    int count = 0;
    range.m_min = std::max(range.m_min, other.m_min);
    if (range.m_min > range.m_max) {
        count += range.m_min - range.m_max;
        range.m_min = range.m_max;
    }
    range.m_max = std::min(range.m_max, other.m_max);
    if (range.m_max < range.m_min) {
        count += range.m_min - range.m_max;
        range.m_max = range.m_min;
    }
    return count;
}

// The two sides are not interchangeable: when known facts clash this side's value survives, but a
// best fit known to the other side replaces this one's and counts nothing.
CMeaning& CMeaning::operator&=(CMeaning const& other)
{
    int count = 0;
    // A contradictory meaning costs one, however contradictory it is.
    if (other.m_contradictions != 0) ++count;

    count += mNarrow(m_TP, other.m_TP);
    count += mNarrow(m_HCP, other.m_HCP);
    // Total points never fall below high-card points.
    if (m_TP.m_min < m_HCP.m_min) m_TP.m_min = m_HCP.m_min;
    if (m_HCP.m_max > m_TP.m_max) m_HCP.m_max = m_TP.m_max;
    // The two moves above can cross both ranges. Total points {10, 12} with high cards {15, 16}
    // become {15, 12} each; both calls then give {12, 12} and count 3, six in all.
    count += Reorder(m_HCP);
    count += Reorder(m_TP);

    count += mNarrow(m_PTX2, other.m_PTX2);

    // Both arrays come from one helper, so index k names the same field on either side.
    auto mine = KnowledgeArrays(*this);
    auto theirs = KnowledgeArrays(other);
    for (int s = CLUBS; s <= SPADES; ++s) {
        count += mNarrow(m_length[s], other.m_length[s]);
        count += mNarrow(m_suitHCP[s], other.m_suitHCP[s]);
        count += mNarrow(m_suitHonors[s], other.m_suitHonors[s]);
        for (std::size_t k = 0; k < mine.size(); ++k) count += CombineKnowledge((*mine[k])[s], (*theirs[k])[s]);
        count += CombineStoppers(m_stoppers[s], other.m_stoppers[s]);
        if (other.m_strainShown[s]) m_strainShown[s] = true;
    }
    if (other.m_strainShown[NOTRUMP]) m_strainShown[NOTRUMP] = true;

    count += mNarrow(m_aces, other.m_aces);
    count += mNarrow(m_kings, other.m_kings);
    count += mNarrow(m_keycards, other.m_keycards);

    auto myFlags = KnowledgeFlags(*this);
    auto theirFlags = KnowledgeFlags(other);
    for (std::size_t k = 0; k < myFlags.size(); ++k) count += CombineKnowledge(*myFlags[k], *theirFlags[k]);

    if (other.m_bestFit != NO_SUIT) m_bestFit = other.m_bestFit;
    m_contradictions = AddContradictions(m_contradictions, count);
    return *this;
}

// Adds the other side's contradictions in full, where &= charges one for them.
CMeaning& CMeaning::operator|=(CMeaning const& other)
{
    m_contradictions = AddContradictions(m_contradictions, other.m_contradictions);
    Widen(m_TP, other.m_TP);
    Widen(m_HCP, other.m_HCP);
    Widen(m_PTX2, other.m_PTX2);
    auto mine = KnowledgeArrays(*this);
    auto theirs = KnowledgeArrays(other);
    for (int s = CLUBS; s <= SPADES; ++s) {
        Widen(m_length[s], other.m_length[s]);
        Widen(m_suitHCP[s], other.m_suitHCP[s]);
        Widen(m_suitHonors[s], other.m_suitHonors[s]);
        Widen(m_stoppers[s], other.m_stoppers[s]);
        for (std::size_t k = 0; k < mine.size(); ++k) Forget((*mine[k])[s], (*theirs[k])[s]);
        // A suit stays shown only when both show it; notrump keeps this side's.
        m_strainShown[s] = m_strainShown[s] && other.m_strainShown[s];
    }
    Widen(m_aces, other.m_aces);
    Widen(m_kings, other.m_kings);
    Widen(m_keycards, other.m_keycards);
    auto myFlags = KnowledgeFlags(*this);
    auto theirFlags = KnowledgeFlags(other);
    for (std::size_t k = 0; k < myFlags.size(); ++k) Forget(*myFlags[k], *theirFlags[k]);
    // A fit known to one side only is dropped too, because it differs from NO_SUIT.
    if (m_bestFit != other.m_bestFit) m_bestFit = NO_SUIT;
    return *this;
}

// Works from m_TP and m_HCP alone. Ranges that end up crossed are left crossed and cost one each,
// whatever the gap: total points {15, 37} with high cards {0, 12} become {15, 14} and {13, 12},
// with two contradictions.
void CMeaning::mDeducePoints(CTestMarks&, sPairProfile const&)
{
    const int shownTP = m_TP.m_min;
    // Distribution is worth at most a few points, so total points bound the
    // high cards from below and high cards bound total points from above.
    if (m_HCP.m_min == 0 && shownTP > 2) m_HCP.m_min = shownTP - 2;
    // A maximum still at 37 means that no upper limit was shown. High cards of at most 34 make the
    // new value at most 36, so this can only lower it: 30 high cards give 32.
    if (m_TP.m_max == m_maxPossibleTP && m_HCP.m_max <= m_maxPossibleHCP - 3) m_TP.m_max = m_HCP.m_max + 2;
    // Acts on a minimum that was already shown, which gets three points of slack instead of two:
    // 20 total points raise a minimum of 10 to 17.
    if (m_HCP.m_min < shownTP - 3) m_HCP.m_min = shownTP - 3;
    if (m_HCP.m_min > m_HCP.m_max) m_contradictions = AddContradictions(m_contradictions, 1);
    if (shownTP > m_TP.m_max) m_contradictions = AddContradictions(m_contradictions, 1);
}

int CMeaning::mGetNumSuitsShown() const
{
    int count = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_strainShown[s]) ++count;
    return count;
}

// Notrump counts here, unlike in mGetNumSuitsShown, so hearts with notrump gives NO_SUIT although
// one suit is shown.
eSuit CMeaning::mGetWhichStrainShown() const
{
    int count = 0;
    eSuit shown = NO_SUIT;
    for (int s = CLUBS; s <= NOTRUMP; ++s)
        if (m_strainShown[s]) {
            ++count;
            shown = static_cast<eSuit>(s);
        }
    return count == 1 ? shown : NO_SUIT;
}

// Counts before marking, because a three-card minimum marks its suit only if no other suit reaches
// three. Minima of 4 and 3 mark the first suit alone, 3 and 3 mark neither, and a lone 3 is
// marked. Flags are set here but not cleared.
void CMeaning::mFixStrainsShownForExplainedCall()
{
    int threeCardSuits = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_length[s].m_min >= 3) ++threeCardSuits;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int least = m_length[s].m_min;
        if (least >= 4 || (least == 3 && threeCardSuits == 1)) m_strainShown[s] = true;
    }
}

std::ostream& CMeaning::mWriteToStream(std::ostream& out) const
{
    using orvell_record::Put;
    auto putRange = [&out](sRange const& r) {
        Put(out, r.m_min);
        Put(out, r.m_max);
    };
    Put(out, kStreamTag);
    putRange(m_TP);
    putRange(m_HCP);
    putRange(m_PTX2);
    for (int s = CLUBS; s <= SPADES; ++s) putRange(m_length[s]);
    putRange(m_aces);
    putRange(m_kings);
    putRange(m_keycards);
    // The suit is the outer loop: all five values for clubs come before those for diamonds, and
    // the reader nests its loops the same way.
    auto arrays = KnowledgeArrays(*this);
    for (int s = CLUBS; s <= SPADES; ++s)
        for (auto* array : arrays) Put(out, (*array)[s]);
    for (auto* flag : KnowledgeFlags(*this)) Put(out, *flag);
    for (int s = CLUBS; s <= SPADES; ++s) {
        Put(out, m_stoppers[s].m_min);
        Put(out, m_stoppers[s].m_max);
        putRange(m_suitHCP[s]);
        Put(out, m_strainShown[s] ? 1 : 0);
        putRange(m_suitHonors[s]);
    }
    Put(out, m_strainShown[NOTRUMP] ? 1 : 0);
    Put(out, m_bestFit);
    Put(out, m_contradictions);
    return out;
}

// Fills the members directly, so after a failure past the tag the object can mix old and new
// values; a caller that needs the old ones has to read into a separate object.
bool CMeaning::mReadFromStream(std::istream& in)
{
    using orvell_record::Get;
    using orvell_record::GetEnum;
    using orvell_record::GetFlag;
    auto getBound = [&in](int& bound) {
        return Get(in, bound) && bound >= -kLargestRangeBound && bound <= kLargestRangeBound;
    };
    // The && chain fixes the reading order, minimum before maximum, and stops at the first
    // failure.
    auto getRange = [&getBound](sRange& r) { return getBound(r.m_min) && getBound(r.m_max); };
    auto getKnowledge = [&in](eKnowledge& k) { return GetEnum(in, k, KNOWLEDGE_NO, KNOWLEDGE_YES); };
    auto getStopper = [&in](eStopper& g) { return GetEnum(in, g, STOPPER_NONE, STOPPER_DOUBLE); };

    int tag = 0;
    // Tested before a member is written, which is what leaves the meaning unchanged on a wrong
    // tag.
    if (!Get(in, tag) || tag != kStreamTag) return false;
    if (!getRange(m_TP) || !getRange(m_HCP) || !getRange(m_PTX2)) return false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (!getRange(m_length[s])) return false;
    if (!getRange(m_aces) || !getRange(m_kings) || !getRange(m_keycards)) return false;
    auto arrays = KnowledgeArrays(*this);
    for (int s = CLUBS; s <= SPADES; ++s)
        for (auto* array : arrays)
            if (!getKnowledge((*array)[s])) return false;
    for (auto* flag : KnowledgeFlags(*this))
        if (!getKnowledge(*flag)) return false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (!getStopper(m_stoppers[s].m_min) || !getStopper(m_stoppers[s].m_max)) return false;
        if (!getRange(m_suitHCP[s]) || !GetFlag(in, m_strainShown[s])) return false;
        if (!getRange(m_suitHonors[s])) return false;
    }
    // NO_SUIT is a valid best fit. The count has no upper limit beyond int, since
    // AddContradictions can take INT_MAX as a start.
    return GetFlag(in, m_strainShown[NOTRUMP]) && GetEnum(in, m_bestFit, CLUBS, NO_SUIT) &&
           Get(in, m_contradictions) && m_contradictions >= 0;
}

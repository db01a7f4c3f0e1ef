/*
 * Combines alternative meanings as an auction unfolds: adding one, denying one, narrowing them by
 * a further meaning or by a whole interpretation, and folding them back into one meaning.
 * Narrowing goes through CMeaning's own operators, which count contradictions, and
 * LeastContradictory then prunes the list by that count. Denials are collected and streamed here
 * but do not narrow the alternatives. The stream pair writes and reads the two lists in the same
 * order.
 */
#include "engine/bidding/core/interpretation.h"

#include <algorithm>
#include <climits>

#include "engine/bidding/core/stream_record.h"

namespace {

// Keeps the results without contradictions, or, when every result has some,
// those with the fewest; list order is kept.
std::vector<CMeaning> LeastContradictory(std::vector<CMeaning> results)
{
    // With an empty list this stays INT_MAX and nothing is erased, so the result is empty too.
    int fewest = INT_MAX;
    for (const CMeaning& m : results) fewest = std::min(fewest, m.m_contradictions);
    std::erase_if(results, [fewest](const CMeaning& m) { return m.m_contradictions != fewest; });
    return results;
}

void WriteList(std::ostream& out, const std::vector<CMeaning>& list)
{
    orvell_record::Put(out, static_cast<int>(list.size()));
    for (const CMeaning& m : list) m.mWriteToStream(out);
}

// Entries are appended one by one as they are read, so a damaged count
// cannot make the reader allocate more than the stream really holds.
bool ReadList(std::istream& in, std::vector<CMeaning>& list)
{
    int count = 0;
    if (!orvell_record::Get(in, count) || count < 0) return false;
    list.clear();
    for (int i = 0; i < count; ++i) {
        list.emplace_back();
        if (!list.back().mReadFromStream(in)) return false;
    }
    return true;
}

}  // namespace

CInterpretation& CInterpretation::operator|=(CMeaning const& meaning)
{
    m_alternatives.push_back(meaning);
    return *this;
}

CInterpretation& CInterpretation::operator-=(CMeaning const& meaning)
{
    m_denied.push_back(meaning);
    return *this;
}

CInterpretation& CInterpretation::operator=(CMeaning const& meaning)
{
    // The meaning must not be an element of m_alternatives, as vector::assign does not allow a
    // value from inside the vector.
    m_alternatives.assign(1, meaning);
    return *this;
}

CInterpretation& CInterpretation::operator&=(CMeaning const& meaning)
{
    if (m_alternatives.size() <= 1) {
        // One alternative is narrowed whatever it costs; none takes the meaning.
        if (m_alternatives.empty())
            m_alternatives.push_back(meaning);
        else
            m_alternatives.front() &= meaning;
        return *this;
    }
    // Narrowing a copy leaves the own list unchanged until the end, so the meaning may be one of
    // its elements. 6-9 and 15-17 met by 15-37 leave only 15-17.
    std::vector<CMeaning> results = m_alternatives;
    for (CMeaning& m : results) m &= meaning;
    m_alternatives = LeastContradictory(std::move(results));
    return *this;
}

CInterpretation& CInterpretation::operator&=(CInterpretation const& other)
{
    if (&other == this) {
        // Both lists are read while they grow: work from a copy.
        const CInterpretation copy(other);
        return *this &= copy;
    }
    // Done before the early returns below, so denials accumulate on each path.
    m_denied.insert(m_denied.end(), other.m_denied.begin(), other.m_denied.end());
    if (m_alternatives.empty()) {
        m_alternatives = other.m_alternatives;
        return *this;
    }
    if (m_alternatives.size() == 1 && other.m_alternatives.size() == 1) {
        m_alternatives.front() &= other.m_alternatives.front();
        return *this;
    }
    // Two alternatives against three give six candidates before pruning. If the other side has
    // none, there are no pairs and the own alternatives are lost.
    std::vector<CMeaning> results;
    results.reserve(m_alternatives.size() * other.m_alternatives.size());
    for (const CMeaning& mine : m_alternatives)
        for (const CMeaning& theirs : other.m_alternatives) {
            results.push_back(mine);
            results.back() &= theirs;
        }
    m_alternatives = LeastContradictory(std::move(results));
    return *this;
}

CMeaning CInterpretation::mCombineMeanings() const
{
    if (m_alternatives.empty()) return m_defaultMeaning;
    // Starts from the first alternative, since a meaning that knows nothing would widen the ranges
    // to their limits; the order can affect the strain shown.
    CMeaning combined = m_alternatives.front();
    for (std::size_t i = 1; i < m_alternatives.size(); ++i) combined |= m_alternatives[i];
    return combined;
}

void CInterpretation::mDeducePoints(CTestMarks& marks, sPairProfile const& profile)
{
    for (CMeaning& m : m_alternatives) m.mDeducePoints(marks, profile);
}

void CInterpretation::mFixStrainsShownForExplainedCall()
{
    for (CMeaning& m : m_alternatives) m.mFixStrainsShownForExplainedCall();
}

std::ostream& CInterpretation::mWriteToStream(std::ostream& out) const
{
    orvell_record::Put(out, CMeaning::kStreamTag);
    WriteList(out, m_alternatives);
    WriteList(out, m_denied);
    return out;
}

bool CInterpretation::mReadFromStream(std::istream& in)
{
    int tag = 0;
    // A wrong tag is refused before either list is touched; after a good one the lists are
    // replaced, not added to.
    if (!orvell_record::Get(in, tag) || tag != CMeaning::kStreamTag) return false;
    return ReadList(in, m_alternatives) && ReadList(in, m_denied);
}

/*
 * Scores a deal played at two tables, turns the difference into IMPs and saves or restores the
 * sheet as text. Results must arrive in pairs: the first call of mNewResult only stores its score,
 * and the second compares and adds to the totals. The flag m_secondTableNext carries this state
 * between calls, and also through the text form, so a sheet saved between two results continues
 * correctly.
 */
#include "engine/scoring/duplicate_score.h"

#include <istream>
#include <ostream>

#include "engine/scoring/raw_score.h"
#include "engine/scoring/statistics_counters.h"

using orvell_statistics::Grow;
using orvell_statistics::kLargestTotal;

void CDuplicateScore::mNewResult(ePlayer const& declarer, int const& level, eSuit const& strain,
                                 int const& tricks, eContractDoubling const& doubling, bool const& nsVulnerable,
                                 bool const& ewVulnerable)
{
    const int t = m_secondTableNext ? 1 : 0;
    // The last three arguments are outputs that receive the components for this table.
    m_aTableScore[t] = CRawScore::mRawScoreWithComponents(declarer, level, strain, tricks, doubling, nsVulnerable,
                                                          ewVulnerable, m_aTrickScore[t], m_aOverUnderScore[t],
                                                          m_aBonusScore[t]);
    // The previous deal's IMPs and second table score stay in place until the second result
    // arrives.
    if (t == 0) {
        m_secondTableNext = true;
        return;
    }
    m_boardsCompared = Grow(m_boardsCompared, 1);
    // Example: 620 at the first table and -100 at the second differ by 720, which is 12 IMPs to
    // North-South.
    m_lastImps = mImps(m_aTableScore[0] - m_aTableScore[1]);
    // A tie takes the else branch and adds 0. Negating a loss keeps the East-West total
    // non-negative.
    if (m_lastImps > 0)
        m_aImps[0] = Grow(m_aImps[0], m_lastImps);
    else
        m_aImps[1] = Grow(m_aImps[1], -m_lastImps);
    m_secondTableNext = false;
}

void CDuplicateScore::mResetThisDeal()
{
    for (int t = 0; t < 2; ++t) {
        m_aTableScore[t] = 0;
        m_aTrickScore[t] = 0;
        m_aOverUnderScore[t] = 0;
        m_aBonusScore[t] = 0;
    }
    m_lastImps = 0;
    // Without this, the next result would be compared with the cleared first table.
    m_secondTableNext = false;
}

// A first result already entered stays pending, so the next result completes that deal and counts
// in the new totals.
void CDuplicateScore::mResetScore()
{
    m_aImps[0] = 0;
    m_aImps[1] = 0;
    m_lastImps = 0;
    m_boardsCompared = 0;
}

int CDuplicateScore::mImps(int const& difference)
{
    // Widened so that the most negative int has a magnitude.
    const long long magnitude = difference < 0 ? -static_cast<long long>(difference) : difference;
    // Searches down from the top step. The 0 at index 0 ends the loop, as the magnitude is never
    // negative: 419 passes 430 and stops at 370, index 9.
    int i = 24;
    while (magnitude < kImpSteps[i]) --i;
    return difference < 0 ? -i : i;
}

std::ostream& operator<<(std::ostream& out, CDuplicateScore const& score)
{
    // operator>> reads in this same order, so both lists must change together.
    for (const auto* values : {&score.m_aTableScore, &score.m_aTrickScore, &score.m_aOverUnderScore,
                               &score.m_aBonusScore, &score.m_aImps})
        out << (*values)[0] << '\n' << (*values)[1] << '\n';
    out << score.m_lastImps << '\n' << score.m_boardsCompared << '\n' << (score.m_secondTableNext ? 1 : 0) << '\n';
    return out;
}

std::istream& operator>>(std::istream& in, CDuplicateScore& score)
{
    CDuplicateScore read;
    for (auto* values : {&read.m_aTableScore, &read.m_aTrickScore, &read.m_aOverUnderScore, &read.m_aBonusScore,
                         &read.m_aImps})
        in >> (*values)[0] >> (*values)[1];
    int flag = 0;
    in >> read.m_lastImps >> read.m_boardsCompared >> flag;
    if (!in) return in;
    // Values no match can produce: a flag other than 0/1, totals or counts
    // that are negative or beyond kLargestTotal, more IMPs on one deal than the
    // scale has, a deal scoring 10000 points or more.
    auto inRange = [](int value, int low, int high) { return value >= low && value <= high; };
    bool plausible = (flag == 0 || flag == 1) && inRange(read.m_aImps[0], 0, kLargestTotal) &&
                     inRange(read.m_aImps[1], 0, kLargestTotal) && inRange(read.m_boardsCompared, 0, kLargestTotal) &&
                     inRange(read.m_lastImps, -24, 24);
    // A restored first score is subtracted from in the next mNewResult, so an extreme value here
    // could overflow there.
    for (const auto* values : {&read.m_aTableScore, &read.m_aTrickScore, &read.m_aOverUnderScore, &read.m_aBonusScore})
        for (int table = 0; table < 2; ++table) plausible = plausible && inRange((*values)[table], -9999, 9999);
    if (!plausible) {
        // The numbers themselves were read successfully, so the failure has to be set by hand.
        in.setstate(std::ios::failbit);
        return in;
    }
    read.m_secondTableNext = flag == 1;
    score = read;
    return in;
}

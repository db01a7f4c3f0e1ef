// The running score sheet of a two-table match: each deal is played at two
// tables, the results are compared and the difference is converted to IMPs.
#pragma once

#include <iosfwd>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

class CDuplicateScore {
public:
    // Score of the current deal at each table, North-South's side (0 first table).
    CFixedLenVec2<int> m_aTableScore;
    // Components of each table's result, declaring side's view.
    CFixedLenVec2<int> m_aTrickScore;
    CFixedLenVec2<int> m_aOverUnderScore;
    CFixedLenVec2<int> m_aBonusScore;
    // IMPs won so far: 0 by North-South, 1 by East-West; never negative.
    CFixedLenVec2<int> m_aImps;
    // IMPs of the last compared deal, North-South's side.
    int m_lastImps = 0;
    int m_boardsCompared = 0;
    // True once the first table's result of the current deal is in.
    bool m_secondTableNext = false;

    bool operator==(const CDuplicateScore&) const = default;

    // Records one table's result of the current deal; the second result is compared with the first.
    void mNewResult(ePlayer const& declarer, int const& level, eSuit const& strain, int const& tricks,
                    eContractDoubling const& doubling, bool const& nsVulnerable, bool const& ewVulnerable);
    // Clears both tables of the current deal; the match totals stay.
    void mResetThisDeal();
    // Clears the match totals; the current deal's tables stay.
    void mResetScore();

    // Lower bounds of the 25 steps of the standard IMP scale: a difference of
    // at least kImpSteps[i] (and below the next step) is worth i IMPs.
    static constexpr int kImpSteps[25] = {0,   20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                                          750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

    // IMPs for a point difference, with the difference's sign.
    static int mImps(int const& difference);
};

// Thirteen lines: table scores, trick, over/under and bonus components, IMP
// totals, last IMPs, boards compared, the second-table flag.
std::ostream& operator<<(std::ostream& out, CDuplicateScore const& score);
// Reads the thirteen values. The target changes only when all of them were
// read and are plausible; otherwise the stream's failbit is set.
std::istream& operator>>(std::istream& in, CDuplicateScore& score);

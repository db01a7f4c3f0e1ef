// The compute charts: the charts that choose the call of the player to act.
// The bidding situation's hint hands over to mChooseAndCompute.
#pragma once

#include <string>

class CBiddingSituation;
class CTestMarks;

class CComputeChart {
public:
    // Asks the charts in priority order and lets the first suitable one
    // choose the call; the chart's short name and, when recordPath is set,
    // the y/n path of its walk are written to chartName and path.
    static int mChooseAndCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                 std::string& chartName, std::string& path);
};

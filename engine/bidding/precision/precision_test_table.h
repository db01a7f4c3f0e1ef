// What the Precision charts' tests share: a call that shows lengths and
// points of its caller, and a table of (auction, hand) -> (call, path) asked
// through the real chooser and critic.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/responses/resp_test_fixture.h"

// Each test fixture of this binary keeps its names apart from the others'.
namespace precision_table_cases {

// A call of the given type showing its strain, at least the lengths given
// and the points.
inline sRespCall ShowsLengths(int call, int type, std::initializer_list<std::pair<eSuit, int>> lengths,
                              sRange tp = {0, 37}, sRange hcp = {0, 37})
{
    const std::vector<std::pair<eSuit, int>> shown(lengths);
    return {call, type, [=](CMeaning& m) {
                if (mIsBid(call)) m.m_strainShown[call % 16] = true;
                for (auto const& [suit, length] : shown) m.m_length[suit].m_min = length;
                m.m_TP = tp;
                m.m_HCP = hcp;
            }};
}

// The one alternative of an explanation.
inline CMeaning OnlyMeaning(CCallInfo const& info)
{
    EXPECT_EQ(info.m_alternatives.size(), 1u);
    return info.m_alternatives.empty() ? CMeaning() : info.m_alternatives.front();
}

struct sPrecisionCase {
    const char* what;
    std::vector<sRespCall> calls;
    const char* hand;
    int call;
    // The whole path, or the chart's own letters ahead of a hand-over.
    const char* path;
    bool handOver = false;
};

// TAuction builds the auction from a case's calls; the chart given chooses.
template <class TAuction>
void ExpectPrecisionCalls(std::vector<sPrecisionCase> const& cases, std::string const& chart)
{
    for (sPrecisionCase const& c : cases) {
        SCOPED_TRACE(c.what);
        TAuction auction(c.calls);
        sRespChoice choice;
        try {
            choice = auction.mChoose(c.hand);
        } catch (const char* text) {
            ADD_FAILURE() << text;
            continue;
        }
        EXPECT_EQ(choice.chart, chart);
        if (c.handOver) {
            EXPECT_EQ(choice.path.substr(0, std::string(c.path).size()), c.path) << choice.path;
        } else {
            EXPECT_EQ(choice.call, c.call);
            EXPECT_EQ(choice.path, c.path);
        }
    }
}

}  // namespace precision_table_cases

using namespace precision_table_cases;

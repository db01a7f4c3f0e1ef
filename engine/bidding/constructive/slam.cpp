#include "engine/bidding/constructive/slam.h"

#include "engine/bidding/core/bidding_situation.h"

CSlamComputeChart::CSlamComputeChart()
    : CPendingComputeChart(0, 21000, CSlamInterpChart::m_name, "Bidding When a Slam is Likely")
{
}

CSlamInterpChart::CSlamInterpChart() : CPendingInterpChart(0) {}

CSlamInterpSituation::CSlamInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

CCallInfo CSlamInterpSituation::mInterpret(int const& call, CTestMarks&)
{
    CCallInfo info;
    info.m_call = call;
    info.m_alternatives = {CMeaning()};
    return info;
}

int CSlamComputeSituation::mCompute(CTestMarks&, bool const&, std::string&) const
{
    int strain = NOTRUMP, longest = 8;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = m_situation.m_combinedLength[suit].m_min;
        if (length >= longest) {
            longest = length;
            strain = suit;
        }
    }
    const int call = 6 * 16 + strain;
    return call >= m_situation.m_lowestBid ? call : PASS;
}

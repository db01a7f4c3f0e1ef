#include "engine/bidding/opening/l_opening.h"

// The description is Latin-1 text: its e grave is the single byte 0xE8.

CLOpeningComputeChart::CLOpeningComputeChart()
    : CPendingComputeChart(23000, 2000, CLOpeningInterpChart::m_name,
                           "Deciding on an Opening Bid (La Majeure Cinqui\xE8me)")
{
}

CLOpeningInterpChart::CLOpeningInterpChart() : CPendingInterpChart(23000) {}

// The P1DRebid charts, the view's suitability test and the entries.
#include "engine/bidding/precision/p1d_rebid.h"

// The compute chart chooses the opener's second bid and the interpretation chart explains such a
// bid, and neither holds rules of its own. Each entry wraps the situation it is given in a
// temporary view and forwards to it, and both charts share the one suitability test. The views'
// own entries store partner's strain before anything else runs, because the const nodes and
// explanations read it and would otherwise still find NO_SUIT.
CP1DRebidComputeChart::CP1DRebidComputeChart()
    : CComputeChart(2000, 37000, CP1DRebidInterpChart::m_name, "Opener's Rebid after a Precision 1D Opening Bid")
{
}

bool CP1DRebidComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CP1DRebidInterpSituation(situation).mSuitable(marks);
}

int CP1DRebidComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CP1DRebidComputeSituation(situation).mCompute(marks, recordPath, path);
}

CP1DRebidInterpChart::CP1DRebidInterpChart() : CInterpChart(2000) {}

bool CP1DRebidInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CP1DRebidInterpSituation(situation).mSuitable(marks);
}

CCallInfo CP1DRebidInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CP1DRebidInterpSituation(situation).mInterpret(call, marks);
}

bool CP1DRebidInterpSituation::mSuitable(CTestMarks&) const
{
    // The count comes first because four calls must exist before index 3, the player's own
    // opening, means anything. Pass, Double and Redouble rank below the bids, so the upper limit
    // of 2S admits them too.
    return m_situation.m_numCalls > 3 && mSystem(PRECISION) && m_callBack[3] == ONE_DIAMOND &&
           m_typeBack[3] == TYPE_OPENING_BID && mPartnerCall() <= TWO_SPADES;
}

CCallInfo CP1DRebidInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    m_partnerStrain = StrainOf(mPartnerCall());
    return mDoInterp(call, marks);
}

bool CP1DRebidInterpSituation::mSupportDoubleSuit(int suit) const
{
    // The minimum must be exactly four. If partner's bid already promised five cards, three-card
    // support would be a known fit and the double would have nothing to tell.
    return mCardIs(SUPPORT_DOUBLES, IS_ON) && mPartnerCall() == ONE_CLUB + suit &&
           m_situation.m_partnerLength[suit].m_min == 4;
}

int CP1DRebidComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    m_partnerStrain = StrainOf(mPartnerCall());
    return mRootNodeCall(marks, recordPath, path);
}

int CP1DRebidComputeSituation::mShortness() const
{
    // A total of 0 or 1 means a balanced hand: 4-3-3-3 gives 0, 4-4-3-2 and 5-3-3-2 give 1, while
    // 5-4-2-2 and 4-4-4-1 both give 2.
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mLen(suit) <= 1)
            count += 2;
        else if (mLen(suit) == 2)
            count += 1;
    }
    return count;
}

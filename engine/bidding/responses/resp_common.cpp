/*
 * Copies the recent calls and types out of the interpretation situation and measures a call
 * against the cheapest bid the situation holds for its strain.
 */
#include "engine/bidding/responses/resp_common.h"

// The copies do not follow later changes, while m_situation is a reference, so the situation must
// outlive the view.
CResponseInterpView::CResponseInterpView(CInterpSituation const& situation)
    : m_situation(situation),
      m_typeBack{situation.m_typeBack1, situation.m_typeBack2, situation.m_typeBack3,
                 situation.m_typeBack4, situation.m_typeBack5, situation.m_typeBack6},
      m_callBack{situation.m_callBack1, situation.m_callBack2, situation.m_callBack3, situation.m_callBack4,
                 situation.m_callBack5, situation.m_callBack6, situation.m_callBack7, situation.m_callBack8,
                 situation.m_callBack9, situation.m_callBack10},
      m_weHoldContract(situation.m_weHoldContract),
      m_partnerBestFit(situation.m_partnerBestFit),
      m_declarer(situation.m_declarer)
{
}

void CResponseInterpView::mTestMark(int const& n, CTestMarks& marks) const
{
    if (m_situation.m_ourProfile.mTestKind(n)) marks.mMark(n);
}

bool CResponseInterpView::mCheapest(int const& call) const
{
    const eSuit strain = StrainOf(call);
    return strain != NO_SUIT && call == m_situation.m_cheapestBid[strain];
}

bool CResponseInterpView::mJump(int const& call) const
{
    // A cheapest bid of 0 means the strain has none left; without that test any bid in it would
    // count as a jump.
    const eSuit strain = StrainOf(call);
    return strain != NO_SUIT && m_situation.m_cheapestBid[strain] != 0 && call > m_situation.m_cheapestBid[strain];
}

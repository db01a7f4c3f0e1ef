// The OpenRbd charts, the suitability test, the test of a disturbed response
// and the hand-overs into other modules.
#include "engine/bidding/rebids/open_rbd.h"

#include "engine/bidding/core/pending_chart.h"

namespace {

// The module's priority, the same for both charts.
constexpr int kPriority = 30000;

// A bid is stored as level * 16 + strain, so the remainder is the strain and the quotient the
// level. A call that is no bid gives NO_SUIT here and level 0 below.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
int LevelOf(int call) { return mIsBid(call) ? call / 16 : 0; }

// The chart does not answer partner's last call of these types.
bool OtherModuleAnswers(int type)
{
    for (int t : {12, 14, 16, 32, 33, 35, 36, 38, 39, 44, 45, 47, 48, 62, 63, 64, 97, 121, 165, 214})
        if (type == t) return true;
    return false;
}

}  // namespace

COpenRbdComputeChart::COpenRbdComputeChart()
    : CComputeChart(kPriority, 11000, COpenRbdInterpChart::m_name, "Opener's Rebid")
{
}

bool COpenRbdComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The interpretation chart uses this same test, so both charts accept the same auctions.
    return COpenRbdInterpSituation(situation).mSuitable(marks);
}

int COpenRbdComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return COpenRbdComputeSituation(situation).mCompute(marks, recordPath, path);
}

COpenRbdInterpChart::COpenRbdInterpChart() : CInterpChart(kPriority) {}

bool COpenRbdInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return COpenRbdInterpSituation(situation).mSuitable(marks);
}

CCallInfo COpenRbdInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                          CTestMarks& marks) const
{
    return COpenRbdInterpSituation(situation).mInterpret(call, marks);
}

bool COpenRbdInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // With fewer than four calls the player has no earlier call of his own, so there is no
    // m_callBack4 to judge.
    if (s.m_numCalls <= 3) return false;
    if (OtherModuleAnswers(s.m_typeBack2)) return false;
    // Type 29 is turned down only when the right-hand opponent passed; after his double or bid the
    // checks below decide.
    if (s.m_typeBack2 == 29 && s.m_callBack1 == PASS) return false;
    if (s.m_typeBack4 == TYPE_OPENING_BID) return true;
    // A 1NT overcall of the right-hand opponent's opening counts as an opening.
    return s.m_callBack4 == ONE_NOTRUMP && s.m_numCalls != 4 && s.m_typeBack5 == TYPE_OPENING_BID;
}

bool COpenRbdInterpSituation::mPartnerDisturbed() const
{
    const int opening = m_situation.m_callBack4, response = m_situation.m_callBack2, lho = m_situation.m_callBack3;
    // Adding 16 goes up one level in the same strain: 1H then 2H equals opening + 16 and gives
    // false, while 2S or 3C gives true.
    if (!mIsBid(lho)) return response > opening + 16;
    const int o = StrainOf(opening), p = StrainOf(response), l = StrainOf(lho);
    if (l > o) {
        if (LevelOf(lho) > LevelOf(opening) || !mIsBid(response)) return true;
        // Suits between the opening and the overcall have lost their one-level bid: 1D (1S) 2H
        // gives true, 1H (1S) 2C gives false.
        return o < p && p <= l;
    }
    if (LevelOf(lho) > LevelOf(opening) + 1 || !mIsBid(response)) return true;
    // 1H (2C) 2S is true because spades rank above hearts, 1H (2D) 3C because clubs rank below
    // diamonds; 1H (2C) 2D is false.
    return p > o || p <= l;
}

int COpenRbdComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // Without this reset a second walk on the same object would start with the call chosen in the
    // first.
    m_chosenCall = PASS;
    return mRootNodeCall(marks, recordPath, path);
}

int HandOverToModule(CComputeChart const& chart, CBiddingSituation const& situation, CTestMarks& marks,
                     bool const& recordPath, std::string& path)
{
    // The extra priority argument selects another overload, so this does not call itself.
    return HandOverToModule(chart, kPriority, situation, marks, recordPath, path);
}

CCallInfo ExplainThroughModule(CInterpChart const& chart, CInterpSituation const& situation, int const& call,
                               CTestMarks& marks)
{
    return ExplainThroughModule(chart, kPriority, situation, call, marks);
}

// The P2C charts, the view's suitability test, the intros and the root.
#include "engine/bidding/precision/p2c.h"

#include "engine/bidding/precision/precision_common.h"

CP2CComputeChart::CP2CComputeChart()
    : CComputeChart(6000, 30000, CP2CInterpChart::m_name, "Responding to a Precision 2C Opening Bid")
{
}

bool CP2CComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CP2CInterpSituation(situation).mSuitable(marks);
}

int CP2CComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                               std::string& path) const
{
    mTraceFlowchart(situation);
    return CP2CComputeSituation(situation).mCompute(marks, recordPath, path);
}

CP2CInterpChart::CP2CInterpChart() : CInterpChart(6000) {}

bool CP2CInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CP2CInterpSituation(situation).mSuitable(marks);
}

CCallInfo CP2CInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CP2CInterpSituation(situation).mInterpret(call, marks);
}

bool CP2CInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    if (s.m_numCalls < 2 || !precision::PlaysPrecision(s)) return false;
    if (m_callBack[1] == TWO_CLUBS && m_typeBack[1] == TYPE_OPENING_BID) return true;
    return s.m_numCalls > 3 && m_callBack[3] == TWO_CLUBS && m_typeBack[3] == TYPE_OPENING_BID &&
           m_callBack[2] == PASS && m_callBack[0] == PASS;
}

void CP2CInterpSituation::mInterpIntro(CTestMarks&) { m_partnerStrain = StrainOf(m_callBack[1]); }

CCallInfo CP2CInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

CP2CComputeSituation::CP2CComputeSituation(CBiddingSituation const& situation)
    : CP2CInterpSituation(situation), CResponseNodes<CP2CComputeSituation>(situation), m_bidding(situation)
{
}

int CP2CComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

void CP2CComputeSituation::mComputeIntro(CTestMarks&)
{
    m_shortnessPoints = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mLength(suit) <= 1)
            m_shortnessPoints += 2;
        else if (mLength(suit) == 2)
            m_shortnessPoints += 1;
    }
}

int CP2CComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, mResponderToCall(), &CP2CComputeSituation::mrespondersBidCall,
               &CP2CComputeSituation::mopenersRebidCall, marks, recordPath, path);
}

int CP2CComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CP2CComputeSituation::m3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3C";
    return mTerminal(name, THREE_CLUBS);
}

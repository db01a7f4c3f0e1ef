// A what-if copy of a bidding situation: the same auction and hand, with
// partner's interpretation narrowed by one meaning and partner's entry of the
// player meanings replaced by the combined meaning of the narrowed
// interpretation. Judges use it to ask how a choice changes when partner
// holds only part of what he has shown. It lives while the caller's node runs.
#pragma once

#include "engine/bidding/core/bidding_situation.h"

class CWhatIfSituation {
public:
    CWhatIfSituation(CBiddingSituation const& real, CMeaning const& partnerNarrowing, CTestMarks& marks)
        : m_interpretations(Narrowed(real, partnerNarrowing)),
          m_meanings(Meanings(real, m_interpretations)),
          m_situation(real.m_player, real.m_dealer, real.m_vulnerability, real.m_partScores, real.m_auction,
                      real.m_numCalls, real.m_lowestBid, real.m_highestBid, real.m_highestBidder,
                      real.m_doubleAllowed, real.m_redoubleAllowed, real.m_doubling, real.m_scoreType,
                      real.m_profiles, real.m_hand, m_interpretations, m_meanings, real.m_callInfos,
                      real.m_callMeanings, real.m_communicator)
    {
        m_situation.m_playOut = real.m_playOut;
        m_situation.m_leadSearch = real.m_leadSearch;
        m_situation.mGeneralCaseAnalysis(marks);
        m_situation.mInterpAnalysis(marks);
        m_situation.mBiddingSpecificAnalysis(marks);
    }
    CWhatIfSituation(const CWhatIfSituation&) = delete;
    CWhatIfSituation& operator=(const CWhatIfSituation&) = delete;

    // Declared before the situation, which refers to them.
    CFixedLenVecPlayer4<CInterpretation> m_interpretations;
    CFixedLenVecPlayer4<CMeaning> m_meanings;
    CBiddingSituation m_situation;

private:
    static CFixedLenVecPlayer4<CInterpretation> Narrowed(CBiddingSituation const& real, CMeaning const& narrowing)
    {
        CFixedLenVecPlayer4<CInterpretation> interpretations = real.m_interpretations;
        interpretations[real.m_partner] &= narrowing;
        return interpretations;
    }
    static CFixedLenVecPlayer4<CMeaning> Meanings(CBiddingSituation const& real,
                                                  CFixedLenVecPlayer4<CInterpretation> const& interpretations)
    {
        CFixedLenVecPlayer4<CMeaning> meanings = real.m_meanings;
        meanings[real.m_partner] = interpretations[real.m_partner].mCombineMeanings();
        return meanings;
    }
};

template <class TJudge>
auto CBiddingSituation::mAssumingPartner(CMeaning const& assumed, CTestMarks& analysisMarks,
                                         TJudge const& judge) const
{
    CWhatIfSituation whatIf(*this, assumed, analysisMarks);
    return judge(static_cast<CBiddingSituation const&>(whatIf.m_situation));
}

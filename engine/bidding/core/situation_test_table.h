// A small table for situation tests: the auction state the table supervisor
// hands to a situation, kept in step as calls are added.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/model/calls.h"
#include "engine/model/deal_text.h"

struct sSituationTable {
    ePlayer m_dealer = NORTH;
    CFixedLenVecPartnership2<bool> m_vulnerability;
    CFixedLenVecPartnership2<int> m_partScores;
    std::unique_ptr<CFixedLenVec<int, kMaxCalls>> m_calls = std::make_unique<CFixedLenVec<int, kMaxCalls>>();
    std::unique_ptr<CFixedLenVec<CCallInfo, kMaxCalls>> m_callInfos =
        std::make_unique<CFixedLenVec<CCallInfo, kMaxCalls>>();
    std::unique_ptr<CFixedLenVec<CMeaning, kMaxCalls>> m_callMeanings =
        std::make_unique<CFixedLenVec<CMeaning, kMaxCalls>>();
    int m_numCalls = 0;
    int m_lowestBid = ONE_CLUB;
    int m_highestBid = 0;
    ePlayer m_highestBidder = NO_PLAYER;
    bool m_doubleAllowed = false;
    bool m_redoubleAllowed = false;
    eContractDoubling m_doubling = UNDOUBLED;
    eDealScoreType m_scoreType = DUPLICATE_SCORING;
    CFixedLenVecPartnership2<sPairProfile> m_profiles;
    CFixedLenVecPlayer4<CInterpretation> m_interpretations;
    CFixedLenVecPlayer4<CMeaning> m_meanings;
    CThreadCommunicator m_communicator;
    CVectorTCallFacade m_callView{*m_calls, m_numCalls};
    CVectorCEngineCallInfoFacade m_callInfoView{*m_callInfos, m_numCalls};
    CVectorCMeaningFacade m_callMeaningView{*m_callMeanings, m_numCalls};
    tHand m_hand;

    // Both partnerships play the system.
    void mPlaySystem(eBiddingConventionCardValue system)
    {
        for (sPairProfile& profile : m_profiles) profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);
    }

    ePlayer mToAct() const { return static_cast<ePlayer>((m_dealer + m_numCalls) % 4); }

    // Adds a call with its type; a bid shows its strain. The legal-call
    // state follows the usual rules of the auction.
    void mCall(int call, int type = 0)
    {
        const ePlayer caller = mToAct();
        (*m_calls)[m_numCalls] = call;
        (*m_callInfos)[m_numCalls].m_call = call;
        (*m_callInfos)[m_numCalls].m_type = static_cast<eType>(type);
        CMeaning shown;
        if (call >= ONE_CLUB) shown.m_strainShown[call % 16] = true;
        (*m_callMeanings)[m_numCalls] = shown;
        ++m_numCalls;
        const ePlayer next = mToAct();
        const bool ourSide = m_highestBidder != NO_PLAYER && mPartnershipOf(next) == mPartnershipOf(m_highestBidder);
        if (call >= ONE_CLUB) {
            m_highestBid = call;
            m_highestBidder = caller;
            m_doubling = UNDOUBLED;
            m_lowestBid = call % 16 == NOTRUMP ? call + 12 : call + 1;  // 128 after 7NT
            m_doubleAllowed = true;
            m_redoubleAllowed = false;
        } else if (call == DBL) {
            m_doubling = DOUBLED;
            m_doubleAllowed = false;
            m_redoubleAllowed = true;
        } else if (call == REDOUBLE) {
            m_doubling = REDOUBLED;
            m_redoubleAllowed = false;
        } else if (m_highestBidder != NO_PLAYER) {
            m_doubleAllowed = m_doubling == UNDOUBLED && !ourSide;
            m_redoubleAllowed = m_doubling == DOUBLED && ourSide;
        }
    }

    void mCalls(std::initializer_list<int> calls)
    {
        for (int call : calls) mCall(call);
    }

    // The situation of the player to act (or of another player, for tests
    // of what a player sees).
    CBiddingSituation mSituation(ePlayer player) const
    {
        return CBiddingSituation(player, m_dealer, m_vulnerability, m_partScores, m_callView, m_numCalls, m_lowestBid,
                                 m_highestBid, m_highestBidder, m_doubleAllowed, m_redoubleAllowed, m_doubling,
                                 m_scoreType, m_profiles, m_hand, m_interpretations, m_meanings, m_callInfoView,
                                 m_callMeaningView, const_cast<CThreadCommunicator&>(m_communicator));
    }
    CBiddingSituation mSituation() const { return mSituation(mToAct()); }

    // A situation of the player to act, analysed, with the given hand.
    CBiddingSituation mAnalysed(std::string_view pbnHand)
    {
        if (!ParsePbnHand(pbnHand, m_hand) || m_hand.mCountTotalLength() != 13)
            throw "sSituationTable::mAnalysed: bad hand";
        CBiddingSituation situation = mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);
        situation.mBiddingSpecificAnalysis(marks);
        return situation;
    }
};

// What of the hand a call's explanation leaves out ("HCP 7 not 0-6"; empty
// when one alternative holds its HCP, total points and suit lengths).
inline std::string ExplanationLeavesOut(CCallInfo const& info, CBiddingSituation const& hand)
{
    auto outside = [](const char* what, int figure, sRange range) {
        return figure < range.m_min || figure > range.m_max
                   ? std::string(what) + " " + std::to_string(figure) + " not " + std::to_string(range.m_min) + "-" +
                         std::to_string(range.m_max)
                   : std::string();
    };
    std::string first;
    for (CMeaning const& m : info.m_alternatives) {
        std::string misfit = outside("HCP", hand.m_HCP, m.m_HCP);
        if (misfit.empty()) misfit = outside("TP", hand.m_TP, m.m_TP);
        for (int suit = CLUBS; suit <= SPADES && misfit.empty(); ++suit)
            misfit = outside("length", hand.m_length[suit], m.m_length[suit]);
        if (misfit.empty()) return "";
        if (first.empty()) first = misfit;
    }
    return first.empty() ? "no explanation" : first;
}

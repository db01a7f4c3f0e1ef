// Test helpers of the declaring side's rules: the situation of the seat to
// play at a test table's position, analysed as the card choice analyses it.
#pragma once

#include "engine/play/declarer_play_situation.h"
#include "engine/situations/play_situation_test_support.h"

// The declaring side's situation of the seat to play at the table's position.
inline CDeclarerPlaySituation DeclarerSituation(sPlayTable& t)
{
    const ePlayer player = t.mToPlay();
    const ePlayer visible = player == t.m_dummy ? t.m_declarer : t.m_dummy;
    return CDeclarerPlaySituation(player, t.m_dealer, t.m_vulnerability, t.m_partScores, t.m_callView, t.m_numCalls,
                                  t.m_declarer, t.m_doubling, t.m_scoreType, t.m_profiles, t.m_hands.m_hands[player],
                                  t.m_interpretations, t.m_meanings, t.m_callInfoView, t.m_communicator,
                                  t.m_contractFromAuction, t.m_contract, t.m_trump, t.m_declarer, t.m_dummy,
                                  t.m_plays, t.m_trick, t.m_cardsInTrick, t.m_leaders, t.m_tricksWon,
                                  t.m_hands.m_hands[visible], t.m_dealt.m_hands[player], t.m_dealt.m_hands[visible]);
}

inline void Analyse(CDeclarerPlaySituation& s)
{
    CTestMarks marks;
    s.mGeneralCaseAnalysis(marks);
    s.mGeneralPlayAnalysis(marks);
    s.mAfterOpeningLeadAnalysis(marks);
    s.mDeclarerSpecificAnalysis(marks);
}

// South declares `contract` on the deal (from North); the play so far is
// made. False when the deal does not parse.
inline bool SouthDeclares(sPlayTable& table, int contract, const char* deal, const char* play)
{
    table.mContract(contract, SOUTH);
    if (!table.mDeal(deal)) return false;
    table.mPlay(play);
    return true;
}

// South ruffs diamonds, North hearts; clubs A K opposite Q 4 3.
constexpr const char* kCrossruffDeal = "N:T9876..A5432.Q43 5.KQJT.KQJT.JT98 AKQJ32.A5432..AK 4.9876.9876.7652";

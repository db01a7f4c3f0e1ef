// Positions and a clock for the card-choice tests.
#pragma once

#include <memory>
#include <string>

#include "engine/model/clock.h"
#include "engine/player/card_choice.h"
#include "engine/situations/play_situation_test_support.h"

// A clock that moves one tick at every reading: budgets run out after a
// fixed number of readings, whatever the machine's speed.
inline int64_t SteppingClock()
{
    static thread_local int64_t ticks = 0;
    return ++ticks;
}

// Eight tricks of the test deal after the opening lead: South, on lead at
// the ninth, holds S J T 9 and C A 4; North S Q, D K 7, C 9 8; East H T,
// D T 9, C K 7; West H 7, D J, C T 6 5.
constexpr const char* kNinthTrickPlay =
    "H9 H4 HQ H2 HK H3 H8 HA C2 C3 CQ CJ S7 S3 SK S5 H5 HJ S8 H6 SA S4 S2 S6 DA D4 D3 D2 DQ D5 D6 D8";

// A situation with every analysis a card choice needs.
struct sAnalysedSituation {
    CTestMarks m_marks;
    CAfterOpeningLeadSituation m_s;
    explicit sAnalysedSituation(sPlayTable& table) : m_s(table.mSituation())
    {
        m_s.mGeneralCaseAnalysis(m_marks);
        m_s.mGeneralPlayAnalysis(m_marks);
        m_s.mAfterOpeningLeadAnalysis(m_marks);
        m_s.mSetUpStructuresForNewSignals();
    }
};

// Every seat's interpretation an open meaning, as the supervisor starts them.
inline void OpenInterpretations(sPlayTable& table)
{
    for (CInterpretation& interpretation : table.m_interpretations) {
        interpretation = CInterpretation();
        interpretation |= CMeaning();
    }
}

inline void SetTrickLevels(sPlayTable& table, int level)
{
    for (sPairProfile& profile : table.m_profiles)
        for (int& trickLevel : profile.m_playingLevel.m_aTrickLevels) trickLevel = level;
}

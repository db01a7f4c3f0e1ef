/*
 * Copying takes its values from the source but binds the partner's hand reference to the new
 * object's own translated hand, so the copy stays valid after its source is gone.
 */
#include "engine/play/declarer_play_situation.h"

// A data member left out of this list would silently start at its default value.
CDeclarerPlaySituation::CDeclarerPlaySituation(CDeclarerPlaySituation const& other)
    : CAfterOpeningLeadSituation(other),
      m_ownFlags(other.m_ownFlags),
      m_partnerFlags(other.m_partnerFlags),
      m_suitParams(other.m_suitParams),
      m_finesseWorked(other.m_finesseWorked),
      m_finesseLeader(other.m_finesseLeader),
      m_partnerHand(m_translatedVisibleHand),
      m_projectedUndertricks(other.m_projectedUndertricks),
      m_crossruff(other.m_crossruff),
      m_crossruffTakesAll(other.m_crossruffTakesAll),
      m_crossruffTrumpsToSpare(other.m_crossruffTrumpsToSpare),
      m_ownEntriesX2(other.m_ownEntriesX2),
      m_partnerEntriesX2(other.m_partnerEntriesX2),
      m_ruffPlanX2(other.m_ruffPlanX2),
      m_voidRuffRisk(other.m_voidRuffRisk),
      m_missingX2(other.m_missingX2)
{
}

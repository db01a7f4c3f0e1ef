// The pair profile's checks, made against the carding agreements' own
// checks of the old and new signal settings.
#include "engine/play/signal_choices.h"
#include "engine/profiles/pair_profile.h"

// Tests the playing levels, the three riskiness settings, the old signal settings and the new
// ones, in that order, and returns the code of the first test that fails. A profile with several
// faults therefore reports just the earliest of them, and kProfileValid means that every test has
// passed. The plain numbers are compared with their ranges here, while the signal arrays are
// judged by CSignalChoices.
eProfileCheck sPairProfile::mFirstFailedCheck() const
{
    if (m_playingLevel.m_biddingLevel < 0 || m_playingLevel.m_openingLeadLevel < 0)
        return kProfileNegativeLevel;
    for (int level : m_playingLevel.m_aTrickLevels)
        if (level < 0) return kProfileNegativeLevel;
    // Both ends are allowed: -2 and 2 pass, -3 and 3 fail. One code serves all three settings, so
    // the result does not tell which was out of range.
    for (int32_t riskiness : {m_overcallingRiskiness, m_preemptingRiskiness, m_openingRiskiness})
        if (riskiness < -2 || riskiness > 2) return kProfileRiskinessOutOfRange;
    if (!CSignalChoices::mValidateAgainstSuit(m_aOldSignalsAgainstSuit))
        return kProfileOldSuitLeadsInvalid;
    if (!CSignalChoices::mValidateAgainstNT(m_aOldSignalsAgainstNT))
        return kProfileOldNotrumpLeadsInvalid;
    if (!CSignalChoices::mValidateGeneral(m_aOldSignalsGeneral)) return kProfileOldGeneralInvalid;
    if (!CSignalChoices::mNewValidateAllLeadingSignalingAgreements(
            m_aChosenUnbidOpeningLeadsAgainstNotrump, m_aChosenPdSuitOpeningLeadsAgainstNotrump,
            m_aChosenBothSuitOpeningLeadsAgainstNotrump, m_aChosenOppSuitOpeningLeadsAgainstNotrump,
            m_aChosenUnbidOpeningLeadsAgainstSuit, m_aChosenPdSuitOpeningLeadsAgainstSuit,
            m_aChosenBothSuitOpeningLeadsAgainstSuit, m_aSpecialOpeningLeads,
            m_aChosenUnbidLaterLeadsAgainstNotrump, m_aChosenUnbidLaterLeadsAgainstSuit,
            m_aSpecialLaterLeads, m_aThirdHandAgreements, m_aSuitPreferenceAgreements,
            m_aDiscardingAgreements, m_aGeneralCaseAgreements, m_generalCaseEnumerationAgreements))
        return kProfileNewSignalsInvalid;
    return kProfileValid;
}

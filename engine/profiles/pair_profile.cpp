// Construction and small queries of a pair profile. Its checks and the
// conversion of old signal settings are built with the carding agreements
// they ask (engine/play).
#include "engine/profiles/pair_profile.h"

#include "engine/profiles/profile_default_leads.h"

// The bidding level is the yardstick: the lead level and then each trick level are compared with
// it, and the first difference gives false. A freshly made object has zero throughout and so
// counts as all the same.
bool sPlayingLevel::mGetAllSame() const
{
    if (m_openingLeadLevel != m_biddingLevel) return false;
    for (int level : m_aTrickLevels)
        if (level != m_biddingLevel) return false;
    return true;
}

// Lead choices start from the tables of profile_default_leads.h. Members not set here or in the
// body keep their in-class initial values or what their own default constructors give.
sPairProfile::sPairProfile()
    : m_aChosenUnbidOpeningLeadsAgainstNotrump(kDefaultChosenUnbidOpeningLeadsAgainstNotrump),
      m_aChosenPdSuitOpeningLeadsAgainstNotrump(kDefaultChosenPdSuitOpeningLeadsAgainstNotrump),
      m_aChosenBothSuitOpeningLeadsAgainstNotrump(kDefaultChosenBothSuitOpeningLeadsAgainstNotrump),
      m_aChosenOppSuitOpeningLeadsAgainstNotrump(kDefaultChosenOppSuitOpeningLeadsAgainstNotrump),
      m_aChosenUnbidOpeningLeadsAgainstSuit(kDefaultChosenUnbidOpeningLeadsAgainstSuit),
      m_aChosenPdSuitOpeningLeadsAgainstSuit(kDefaultChosenPdSuitOpeningLeadsAgainstSuit),
      m_aChosenBothSuitOpeningLeadsAgainstSuit(kDefaultChosenBothSuitOpeningLeadsAgainstSuit),
      m_aSpecialOpeningLeads{true, true, true, false},
      m_aChosenUnbidLaterLeadsAgainstNotrump(kDefaultChosenUnbidLaterLeadsAgainstNotrump),
      m_aChosenUnbidLaterLeadsAgainstSuit(kDefaultChosenUnbidLaterLeadsAgainstSuit)
{
    for (bool& flag : m_aSpecialLaterLeads) flag = true;
    for (bool& flag : m_aThirdHandAgreements) flag = true;
    for (bool& flag : m_aSuitPreferenceAgreements) flag = true;
    // Has to follow the loop, which sets every entry; placed before it, this exception would be
    // overwritten with true.
    m_aSuitPreferenceAgreements[kSuitPreferenceTrumpWhenCountKnown] = false;
    for (bool& flag : m_aDiscardingAgreements) flag = true;
    for (bool& flag : m_aGeneralCaseAgreements) flag = true;
    // The two exceptions among the general agreements, again cleared only after the loop.
    m_aGeneralCaseAgreements[kGeneralCaseConsiderCountKnownIfDeclarerShownFourPlus] = false;
    m_aGeneralCaseAgreements[kGeneralCaseForceConformationToOldSignalingCode] = false;
}

int sPairProfile::mConvertHoldingIndexToOrdinalBitmap(int position)
{
    // The check comes before the shift because a negative shift count is undefined and 13 would
    // give 0, a bitmap that names no card. The thrown value is a plain string literal, so callers
    // catch const char*.
    if (position < 0 || position > 12) throw "sPairProfile::mConvertHoldingIndexToOrdinalBitmap";
    // 4096 is bit 12. Position 0 gives 4096, position 3 gives 512 and position 12 gives 1, so a
    // higher card has a larger value.
    return 4096 >> position;
}

// Convention card, playing levels, riskiness, old settings and switches of this profile stay
// untouched. A choice added to the class needs a line here too, or it would silently keep its old
// value.
void sPairProfile::mCopyNewSignalChoicesFrom(const sPairProfile& other)
{
    m_aChosenUnbidOpeningLeadsAgainstNotrump = other.m_aChosenUnbidOpeningLeadsAgainstNotrump;
    m_aChosenPdSuitOpeningLeadsAgainstNotrump = other.m_aChosenPdSuitOpeningLeadsAgainstNotrump;
    m_aChosenBothSuitOpeningLeadsAgainstNotrump = other.m_aChosenBothSuitOpeningLeadsAgainstNotrump;
    m_aChosenOppSuitOpeningLeadsAgainstNotrump = other.m_aChosenOppSuitOpeningLeadsAgainstNotrump;
    m_aChosenUnbidOpeningLeadsAgainstSuit = other.m_aChosenUnbidOpeningLeadsAgainstSuit;
    m_aChosenPdSuitOpeningLeadsAgainstSuit = other.m_aChosenPdSuitOpeningLeadsAgainstSuit;
    m_aChosenBothSuitOpeningLeadsAgainstSuit = other.m_aChosenBothSuitOpeningLeadsAgainstSuit;
    m_aSpecialOpeningLeads = other.m_aSpecialOpeningLeads;
    m_aChosenUnbidLaterLeadsAgainstNotrump = other.m_aChosenUnbidLaterLeadsAgainstNotrump;
    m_aChosenUnbidLaterLeadsAgainstSuit = other.m_aChosenUnbidLaterLeadsAgainstSuit;
    m_aSpecialLaterLeads = other.m_aSpecialLaterLeads;
    m_aThirdHandAgreements = other.m_aThirdHandAgreements;
    m_aSuitPreferenceAgreements = other.m_aSuitPreferenceAgreements;
    m_aDiscardingAgreements = other.m_aDiscardingAgreements;
    m_aGeneralCaseAgreements = other.m_aGeneralCaseAgreements;
    m_generalCaseEnumerationAgreements = other.m_generalCaseEnumerationAgreements;
}

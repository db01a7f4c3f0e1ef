// The partnership's carding agreements as card play sees them: the labels of
// the old settings and the checks that a profile's agreements are usable.
#pragma once

#include <cstdint>

#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/signal_agreements.h"

class CSignalChoices {
public:
    // Old general settings: per setting its title in column 0, then the labels
    // of its values 0, 1, ... from column 1 on; "?" where there is no option.
    static const CFixedLenVec<CFixedLenVec<const char*, 9>, 14> m_aGeneral;
    // Holding labels of the old lead settings; a value is the position of the
    // card led within its label, and a trailing "+" is no card.
    static const CFixedLenVec<const char*, 31> m_aAgainstNT;
    static const CFixedLenVec<const char*, 30> m_aAgainstSuit;
    static const char* const m_errorString;

    // Old settings.
    static bool mValidateGeneral(CFixedLenVec<int, 14> const& general);
    static bool mValidateAgainstNT(CFixedLenVec<int, 31> const& againstNT);
    static bool mValidateAgainstSuit(CFixedLenVec<int, 30> const& againstSuit);

    // New chosen-lead tables, each against its lead-convention table.
    static bool mNewValidateUnbidOpeningLeadsAgainstNotrump(CFixedLenVec92<int> const& chosen);
    static bool mNewValidatePdSuitOpeningLeadsAgainstNotrump(CFixedLenVec7<int> const& chosen);
    static bool mNewValidateBothSuitOpeningLeadsAgainstNotrump(CFixedLenVec4<int> const& chosen);
    static bool mNewValidateOppSuitOpeningLeadsAgainstNotrump(CFixedLenVec28<int> const& chosen);
    static bool mNewValidateUnbidOpeningLeadsAgainstSuit(CFixedLenVec66<int> const& chosen);
    static bool mNewValidatePdSuitOpeningLeadsAgainstSuit(CFixedLenVec5<int> const& chosen);
    static bool mNewValidateBothSuitOpeningLeadsAgainstSuit(CFixedLenVec5<int> const& chosen);
    static bool mNewValidateUnbidLaterLeadsAgainstNotrump(CFixedLenVec10<int> const& chosen);
    static bool mNewValidateUnbidLaterLeadsAgainstSuit(CFixedLenVec3<int> const& chosen);
    static bool mNewValidateGeneralCaseEnumerationAgreements(
        sGeneralCaseEnumerationAgreements const& agreements);

    // All new agreements in the profile's member order; the flag groups are
    // taken but any pattern of flags is valid.
    static bool mNewValidateAllLeadingSignalingAgreements(
        CFixedLenVec92<int> const& unbidOpeningLeadsAgainstNotrump,
        CFixedLenVec7<int> const& pdSuitOpeningLeadsAgainstNotrump,
        CFixedLenVec4<int> const& bothSuitOpeningLeadsAgainstNotrump,
        CFixedLenVec28<int> const& oppSuitOpeningLeadsAgainstNotrump,
        CFixedLenVec66<int> const& unbidOpeningLeadsAgainstSuit,
        CFixedLenVec5<int> const& pdSuitOpeningLeadsAgainstSuit,
        CFixedLenVec5<int> const& bothSuitOpeningLeadsAgainstSuit,
        CFixedLenVec4<bool> const& specialOpeningLeads,
        CFixedLenVec10<int> const& unbidLaterLeadsAgainstNotrump,
        CFixedLenVec3<int> const& unbidLaterLeadsAgainstSuit,
        CFixedLenVec6<bool> const& specialLaterLeads,
        CFixedLenVec26<bool> const& thirdHandAgreements,
        CFixedLenVec14<bool> const& suitPreferenceAgreements,
        CFixedLenVec20<bool> const& discardingAgreements,
        CFixedLenVec9<bool> const& generalCaseAgreements,
        sGeneralCaseEnumerationAgreements const& generalCaseEnumerationAgreements);
};

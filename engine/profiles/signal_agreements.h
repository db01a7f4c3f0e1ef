// The carding agreements of a partnership that are numbers rather than
// yes/no flags, with the table that names them and bounds the enumerated ones.
#pragma once

#include <array>
#include <cstdint>

#include "engine/profiles/signal_flag_names.h"

struct sGeneralCaseEnumerationAgreements {
    // Weakest holdings, as rank masks, that still make a discard encouraging.
    int32_t m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard = 4096;
    int32_t m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard = 3073;
    int32_t m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard = 8191;
    int32_t m_primaryPartnersLead = 1;
    int32_t m_cardingPartnersLead = 0;
    int32_t m_cardingCountPartnersLead = 0;
    int32_t m_primaryDiscard = 1;
    int32_t m_cardingCountDiscard = 0;
    int32_t m_againstSuitSignalCountToOpponentLead = 0;
    int32_t m_againstNTSignalCountToOpponentLead = 1;
    int32_t m_smithSignalByLeader = 0;
    int32_t m_smithSignalByLeadersPartner = 0;
    int32_t m_trumpParityWhenRuffing = 1;
    int32_t m_trumpParityWhenLeading = 2;
    int32_t m_trumpParityToOpponentLead = 2;
    int32_t m_secondHandPlayFromTouchingHonors = 2;
    int32_t m_secondHandRequireHonorFromTouchingHonors = 2;
    // A one-bit rank mask: the highest spot that still gives count.
    int32_t m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal = 1024;
    int32_t m_computerOpponent = 0;

    bool operator==(const sGeneralCaseEnumerationAgreements&) const = default;
};

// One member of sGeneralCaseEnumerationAgreements: where it is, its name (the
// comment of its line in a profile file) and its highest valid value; masks
// have no bound (kNoBound).
struct sGeneralCaseAgreementField {
    int32_t sGeneralCaseEnumerationAgreements::*m_member;
    const char* m_name;
    int32_t m_highest;
};

inline constexpr int32_t kNoBound = -1;

// The nineteen members in declaration order, the order of the file's lines.
inline constexpr std::array<sGeneralCaseAgreementField, 19> kGeneralCaseEnumerationFields{{
#define ORVELL_FIELD(name, highest) {&sGeneralCaseEnumerationAgreements::name, #name, highest}
    ORVELL_FIELD(m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard, kNoBound),
    ORVELL_FIELD(m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, kNoBound),
    ORVELL_FIELD(m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard, kNoBound),
    ORVELL_FIELD(m_primaryPartnersLead, 2),
    ORVELL_FIELD(m_cardingPartnersLead, 2),
    ORVELL_FIELD(m_cardingCountPartnersLead, 1),
    ORVELL_FIELD(m_primaryDiscard, 6),
    ORVELL_FIELD(m_cardingCountDiscard, 1),
    ORVELL_FIELD(m_againstSuitSignalCountToOpponentLead, 2),
    ORVELL_FIELD(m_againstNTSignalCountToOpponentLead, 2),
    ORVELL_FIELD(m_smithSignalByLeader, 2),
    ORVELL_FIELD(m_smithSignalByLeadersPartner, 2),
    ORVELL_FIELD(m_trumpParityWhenRuffing, 4),
    ORVELL_FIELD(m_trumpParityWhenLeading, 4),
    ORVELL_FIELD(m_trumpParityToOpponentLead, 4),
    ORVELL_FIELD(m_secondHandPlayFromTouchingHonors, 2),
    ORVELL_FIELD(m_secondHandRequireHonorFromTouchingHonors, 3),
    ORVELL_FIELD(m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, kNoBound),
    ORVELL_FIELD(m_computerOpponent, 11),
#undef ORVELL_FIELD
}};

// True when the value is allowed for the field: any value for a mask,
// 0 .. highest for an enumeration (negative values fail).
constexpr bool mGeneralCaseValueInRange(sGeneralCaseAgreementField const& field, int32_t value)
{
    return field.m_highest == kNoBound ||
           static_cast<uint32_t>(value) <= static_cast<uint32_t>(field.m_highest);
}

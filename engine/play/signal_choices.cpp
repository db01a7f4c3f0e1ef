// Validation of a partnership's carding agreements.
#include "engine/play/signal_choices.h"

#include <cstring>

#include "engine/profiles/lead_convention.h"

namespace {

// An old lead value is the position of the card led within the holding label;
// it must name a card of the label, never its trailing "+".
template <int N>
bool ValidateOldLeads(CFixedLenVec<int, N> const& values,
                      CFixedLenVec<const char*, N> const& labels)
{
    // N is deduced from both parameters, so the values and the labels are bound to have the same
    // length and one index serves both.
    for (int i = 0; i < N; ++i) {
        const int value = values[i];
        const char* label = labels[i];
        // This must come before label[value] is read. For "AKx+" the length is 4, so 4 and above
        // are refused here, 3 is caught by the "+" test below, and 0 to 2 pass.
        if (value < 0 || static_cast<std::size_t>(value) >= std::strlen(label)) return false;
        if (label[value] == '+') return false;
    }
    return true;
}

// Every chosen value may name only cards among the first minimum-length
// cards of its row's holding.
template <typename Chosen, typename Table>
bool ValidateChosen(Chosen const& chosen, Table const& table)
{
    // The table's row count sets the loop, and nothing here compares it with the length of chosen,
    // so each caller must pass the array that belongs to the table. With a minimum length of 3,
    // for example, the fourth card's bit, 512, is refused.
    for (int i = 0; i < Table::mSize(); ++i)
        if (!mChosenLeadFitsRow(chosen[i], table[i].m_minLength)) return false;
    return true;
}

}  // namespace

// Accepts the settings only if all fourteen name an existing option of their own row; the first
// bad one ends the check.
bool CSignalChoices::mValidateGeneral(CFixedLenVec<int, 14> const& general)
{
    // Value v is option v, whose label stands in column v + 1 (column 0 is the
    // title). Testing column v instead would let a value one past the last
    // option through, and the title column would count as an option.
    for (int i = 0; i < 14; ++i) {
        const int value = general[i];
        // The limit keeps the lookup below within columns 1 to 8, so it has to be tested first.
        if (value < 0 || value > 7) return false;
        // Rows differ in how many options they offer, so the range test alone is not enough;
        // strcmp gives 0 when the column holds the "?" filler.
        if (std::strcmp(m_aGeneral[i][value + 1], "?") == 0) return false;
    }
    return true;
}

// Entry i is measured against label i, so the highest value allowed varies with the holding.
bool CSignalChoices::mValidateAgainstNT(CFixedLenVec<int, 31> const& againstNT)
{
    return ValidateOldLeads(againstNT, m_aAgainstNT);
}

bool CSignalChoices::mValidateAgainstSuit(CFixedLenVec<int, 30> const& againstSuit)
{
    return ValidateOldLeads(againstSuit, m_aAgainstSuit);
}

// Like the similar methods below, this pairs one array with the table whose rows it follows; the
// check itself is in ValidateChosen.
bool CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstNotrump(CFixedLenVec92<int> const& chosen)
{
    return ValidateChosen(chosen, kUnbidOpeningLeadsAgainstNotrump);
}

bool CSignalChoices::mNewValidatePdSuitOpeningLeadsAgainstNotrump(CFixedLenVec7<int> const& chosen)
{
    return ValidateChosen(chosen, kPdSuitOpeningLeadsAgainstNotrump);
}

bool CSignalChoices::mNewValidateBothSuitOpeningLeadsAgainstNotrump(CFixedLenVec4<int> const& chosen)
{
    return ValidateChosen(chosen, kBothSuitOpeningLeadsAgainstNotrump);
}

bool CSignalChoices::mNewValidateOppSuitOpeningLeadsAgainstNotrump(CFixedLenVec28<int> const& chosen)
{
    return ValidateChosen(chosen, kOppSuitOpeningLeadsAgainstNotrump);
}

bool CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstSuit(CFixedLenVec66<int> const& chosen)
{
    return ValidateChosen(chosen, kUnbidOpeningLeadsAgainstSuit);
}

bool CSignalChoices::mNewValidatePdSuitOpeningLeadsAgainstSuit(CFixedLenVec5<int> const& chosen)
{
    return ValidateChosen(chosen, kPdSuitOpeningLeadsAgainstSuit);
}

// This array has the same type as the one for partner's suit above, so the compiler won't notice
// if the two are exchanged; only the table named here tells them apart.
bool CSignalChoices::mNewValidateBothSuitOpeningLeadsAgainstSuit(CFixedLenVec5<int> const& chosen)
{
    return ValidateChosen(chosen, kBothSuitOpeningLeadsAgainstSuit);
}

bool CSignalChoices::mNewValidateUnbidLaterLeadsAgainstNotrump(CFixedLenVec10<int> const& chosen)
{
    return ValidateChosen(chosen, kUnbidLaterLeadsAgainstNotrump);
}

bool CSignalChoices::mNewValidateUnbidLaterLeadsAgainstSuit(CFixedLenVec3<int> const& chosen)
{
    return ValidateChosen(chosen, kUnbidLaterLeadsAgainstSuit);
}

// Checks the enumerations through a table of member pointers, so a new member of the struct is
// covered only once it has an entry in kGeneralCaseEnumerationFields.
bool CSignalChoices::mNewValidateGeneralCaseEnumerationAgreements(
    sGeneralCaseEnumerationAgreements const& agreements)
{
    // The entry supplies both the member to read and the field description that
    // mGeneralCaseValueInRange judges its value by.
    for (const sGeneralCaseAgreementField& field : kGeneralCaseEnumerationFields)
        if (!mGeneralCaseValueInRange(field, agreements.*field.m_member)) return false;
    return true;
}

// Combines the checks of all the new agreements into one answer. The bool arrays are left unnamed
// because either value of a flag is acceptable, so there is no range to test. The old settings are
// not covered here; they have their own three methods above.
bool CSignalChoices::mNewValidateAllLeadingSignalingAgreements(
    CFixedLenVec92<int> const& unbidOpeningLeadsAgainstNotrump,
    CFixedLenVec7<int> const& pdSuitOpeningLeadsAgainstNotrump,
    CFixedLenVec4<int> const& bothSuitOpeningLeadsAgainstNotrump,
    CFixedLenVec28<int> const& oppSuitOpeningLeadsAgainstNotrump,
    CFixedLenVec66<int> const& unbidOpeningLeadsAgainstSuit,
    CFixedLenVec5<int> const& pdSuitOpeningLeadsAgainstSuit,
    CFixedLenVec5<int> const& bothSuitOpeningLeadsAgainstSuit,
    CFixedLenVec4<bool> const& /*specialOpeningLeads*/,
    CFixedLenVec10<int> const& unbidLaterLeadsAgainstNotrump,
    CFixedLenVec3<int> const& unbidLaterLeadsAgainstSuit,
    CFixedLenVec6<bool> const& /*specialLaterLeads*/,
    CFixedLenVec26<bool> const& /*thirdHandAgreements*/,
    CFixedLenVec14<bool> const& /*suitPreferenceAgreements*/,
    CFixedLenVec20<bool> const& /*discardingAgreements*/,
    CFixedLenVec9<bool> const& /*generalCaseAgreements*/,
    sGeneralCaseEnumerationAgreements const& generalCaseEnumerationAgreements)
{
    // The && chain stops at the first failure, so the result says that something is out of range
    // but not which group it was in.
    return mNewValidateUnbidOpeningLeadsAgainstNotrump(unbidOpeningLeadsAgainstNotrump) &&
           mNewValidatePdSuitOpeningLeadsAgainstNotrump(pdSuitOpeningLeadsAgainstNotrump) &&
           mNewValidateBothSuitOpeningLeadsAgainstNotrump(bothSuitOpeningLeadsAgainstNotrump) &&
           mNewValidateOppSuitOpeningLeadsAgainstNotrump(oppSuitOpeningLeadsAgainstNotrump) &&
           mNewValidateUnbidOpeningLeadsAgainstSuit(unbidOpeningLeadsAgainstSuit) &&
           mNewValidatePdSuitOpeningLeadsAgainstSuit(pdSuitOpeningLeadsAgainstSuit) &&
           mNewValidateBothSuitOpeningLeadsAgainstSuit(bothSuitOpeningLeadsAgainstSuit) &&
           mNewValidateUnbidLaterLeadsAgainstNotrump(unbidLaterLeadsAgainstNotrump) &&
           mNewValidateUnbidLaterLeadsAgainstSuit(unbidLaterLeadsAgainstSuit) &&
           mNewValidateGeneralCaseEnumerationAgreements(generalCaseEnumerationAgreements);
}

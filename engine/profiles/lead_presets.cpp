// Testing and turning on the named lead agreements of a pair profile.
#include "engine/profiles/lead_presets.h"

namespace {

using tRowFinder = int (*)(eLeadConventionType const&, int const&, int const&, int const&,
                           int const&, int const&);

// The finder of each chosen-lead table, in eChosenLeadTable order.
constexpr tRowFinder kRowFinders[] = {
    &CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump,
    &CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstNotrump,
    &CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstNotrump,
    &CLeadIndexUtility::mFindChosenOppSuitOpeningLeadAgainstNotrump,
    &CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit,
    &CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit,
    &CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit,
    &CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstNotrump,
    &CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstSuit,
};

// The profile's chosen lead for a row, found by the row's six values.
template <typename Profile>
decltype(auto) ChosenLeadOfRow(Profile& profile, eChosenLeadTable table, sLeadConvention const& row,
                               const char* failure)
{
    // The row is searched on each call instead of keeping an index in the preset, so entries do
    // not depend on the order of the table's rows.
    const int index = mFindChosenLeadRow(table, row);
    // The failure text is thrown as a const char*, so a handler must catch that type. Throwing
    // here keeps -1 from being used as an index.
    if (index < 0) throw failure;
    // With decltype(auto) the result follows the overload chosen: a reference into a mutable
    // profile, which mTurnOn writes through, or a plain value from a const one.
    return mChosenLead(profile, table, index);
}

// An exact entry compares the whole value, so an extra card fails it. The other rules only require
// that the cards in m_positions are not led: with 2048 forbidden, 4096 | 1024 passes, and so does
// 0.
bool EntryHeld(int chosen, sLeadPresetEntry const& entry)
{
    if (entry.m_rule == kPresetExact) return chosen == entry.m_positions;
    return (chosen & entry.m_positions) == 0;
}

// The card that takes the place of a forbidden one when the partnership leads
// its length: the lowest card it leads from the one-honour row, or the 3rd.
int LengthLeadCard(int lengthRowChosen, int lengthRowMinLength)
{
    // Goes from the last guaranteed card up to the 4th and takes the first one led. For a
    // five-card row with 512 | 256 chosen, place 5 gives 256. A four-card row starts at 512, so a
    // 256 set there is not considered.
    for (int place = lengthRowMinLength; place >= 4; --place) {
        const int card = 4096 >> (place - 1);
        if (lengthRowChosen & card) return card;
    }
    // Reached when the row leads nothing from the 4th card down, for instance only its top card
    // (4096).
    return 1024;
}

// The element at an index of one of the profile's chosen-lead tables.
template <typename Profile>
auto& ChosenLeadAt(Profile& profile, eChosenLeadTable table, int index)
{
    // Written once for const and mutable profiles: auto& becomes a const or a mutable reference to
    // match the profile passed in.
    switch (table) {
    case kChosenUnbidOpeningVsNT: return profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[index];
    case kChosenPdSuitOpeningVsNT: return profile.m_aChosenPdSuitOpeningLeadsAgainstNotrump[index];
    case kChosenBothSuitOpeningVsNT: return profile.m_aChosenBothSuitOpeningLeadsAgainstNotrump[index];
    case kChosenOppSuitOpeningVsNT: return profile.m_aChosenOppSuitOpeningLeadsAgainstNotrump[index];
    case kChosenUnbidOpeningVsSuit: return profile.m_aChosenUnbidOpeningLeadsAgainstSuit[index];
    case kChosenPdSuitOpeningVsSuit: return profile.m_aChosenPdSuitOpeningLeadsAgainstSuit[index];
    case kChosenBothSuitOpeningVsSuit: return profile.m_aChosenBothSuitOpeningLeadsAgainstSuit[index];
    case kChosenUnbidLaterVsNT: return profile.m_aChosenUnbidLaterLeadsAgainstNotrump[index];
    case kChosenUnbidLaterVsSuit: return profile.m_aChosenUnbidLaterLeadsAgainstSuit[index];
    }
    // A table value outside the cases has no element to refer to, so the public function's name is
    // thrown.
    throw "mChosenLead";
}

}  // namespace

int mFindChosenLeadRow(eChosenLeadTable table, sLeadConvention const& row)
{
    // The range check comes before the array access, and a bad table gives the same -1 as a
    // missing row. kRowFinders must keep its order and end with the finder of
    // kChosenUnbidLaterVsSuit, or rows would be sought in the wrong table.
    if (table < 0 || table > kChosenUnbidLaterVsSuit) return -1;
    return kRowFinders[table](row.m_type, row.m_held, row.m_considered, row.m_honors,
                              row.m_minLength, row.m_maxLength);
}

int& mChosenLead(sPairProfile& profile, eChosenLeadTable table, int index)
{
    return ChosenLeadAt(profile, table, index);
}

// Returns a copy, so a const profile cannot be changed through it.
int mChosenLead(const sPairProfile& profile, eChosenLeadTable table, int index)
{
    return ChosenLeadAt(profile, table, index);
}

// Returns the entry's position in m_entries, not a table row, and -1 when all are held. It stops
// at the first entry that fails, so a missing row throws only if every entry before it is held.
int sLeadPreset::mFirstEntryNotHeld(const sPairProfile& profile) const
{
    int index = 0;
    for (const sLeadPresetEntry& entry : m_entries) {
        if (!EntryHeld(ChosenLeadOfRow(profile, entry.m_table, entry.m_row, m_testFailure), entry))
            return index;
        ++index;
    }
    return -1;
}

bool sLeadPreset::mIsOn(const sPairProfile& profile) const
{
    if (mFirstEntryNotHeld(profile) >= 0) return false;
    // kNoFlag is tested first so that it is never used as an index. A preset with a flag is off
    // while the flag is false, even if all its entries are held.
    return m_specialOpeningLead == kNoFlag || profile.m_aSpecialOpeningLeads[m_specialOpeningLead];
}

// Changes the profile entry by entry with no rollback: if a row is missing, the entries before it
// stay written and the flag is not set. Turning on a second time changes nothing, since forbidden
// cards are already gone.
void sLeadPreset::mTurnOn(sPairProfile& profile) const
{
    for (const sLeadPresetEntry& entry : m_entries) {
        int& chosen = ChosenLeadOfRow(profile, entry.m_table, entry.m_row, m_turnOnFailure);
        if (entry.m_rule == kPresetExact) {
            chosen = entry.m_positions;
            continue;
        }
        // A row that leads none of the forbidden cards stays as it is. That includes a row with no
        // chosen card, which gets no replacement.
        if ((chosen & entry.m_positions) == 0) continue;
        // Only the forbidden bits go. From 4096 | 2048 with 2048 forbidden, 4096 stays and the
        // replacement is added to it.
        chosen &= ~entry.m_positions;
        if (entry.m_rule == kPresetReplacing) {
            chosen |= entry.m_replacement;
        } else {
            // The length row is sought in the same table as the entry and is read now, so it shows
            // what earlier entries of this loop wrote. If it is missing, the throw leaves the
            // entry's row without its forbidden card and without a replacement.
            const int lengthRowChosen =
                ChosenLeadOfRow(profile, entry.m_table, entry.m_lengthRow, m_turnOnFailure);
            chosen |= LengthLeadCard(lengthRowChosen, entry.m_lengthRow.m_minLength);
        }
    }
    // The flag is set last, after every entry succeeded, and no turn-on clears it: turning on
    // another preset leaves it true.
    if (m_specialOpeningLead != kNoFlag) profile.m_aSpecialOpeningLeads[m_specialOpeningLead] = true;
}

// The members below only bind a preset to this profile. No record is kept of which preset was
// turned on: the answer is worked out from the current rows, so a later edit or another preset can
// switch one off.
bool sPairProfile::mJournalistLeadsVsSuitAreOn() const { return kJournalistLeadsVsSuit.mIsOn(*this); }
void sPairProfile::mTurnOnJournalistLeadsVsSuit() { kJournalistLeadsVsSuit.mTurnOn(*this); }
bool sPairProfile::mJournalistLeadsAreOnVsNT() const { return kJournalistLeadsVsNT.mIsOn(*this); }
void sPairProfile::mTurnOnJournalistLeadsVsNT() { kJournalistLeadsVsNT.mTurnOn(*this); }

bool sPairProfile::mRusinowLeadsAreOnVsSuit() const { return kRusinowLeadsVsSuit.mIsOn(*this); }
void sPairProfile::mTurnOnRusinowLeadsVsSuit() { kRusinowLeadsVsSuit.mTurnOn(*this); }

// Against suits this and Rusinow ask for different leads from shared rows, such as K98, so turning
// on one switches the other off.
bool sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn() const { return kZeroOrTwoHigherLeadsVsSuit.mIsOn(*this); }
void sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit() { kZeroOrTwoHigherLeadsVsSuit.mTurnOn(*this); }
bool sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT() const { return kZeroOrTwoHigherLeadsVsNT.mIsOn(*this); }
void sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT() { kZeroOrTwoHigherLeadsVsNT.mTurnOn(*this); }

bool sPairProfile::mMUDLeadsVsSuitAreOn() const { return kMUDLeadsVsSuit.mIsOn(*this); }
void sPairProfile::mTurnOnMUDLeadsVsSuit() { kMUDLeadsVsSuit.mTurnOn(*this); }
bool sPairProfile::mMUDLeadsAreOnVsNT() const { return kMUDLeadsVsNT.mIsOn(*this); }
void sPairProfile::mTurnOnMUDLeadsVsNT() { kMUDLeadsVsNT.mTurnOn(*this); }

bool sPairProfile::mThirdFifthLeadsVsSuitAreOn() const { return kThirdFifthLeadsVsSuit.mIsOn(*this); }
void sPairProfile::mTurnOnThirdFifthLeadsVsSuit() { kThirdFifthLeadsVsSuit.mTurnOn(*this); }
bool sPairProfile::mThirdFifthLeadsAreOnVsNT() const { return kThirdFifthLeadsVsNT.mIsOn(*this); }
void sPairProfile::mTurnOnThirdFifthLeadsVsNT() { kThirdFifthLeadsVsNT.mTurnOn(*this); }

// Shares rows with third-and-fifth leads: from xxxxx+ this wants the 4th card (512) and the other
// the 5th (256), so the last one turned on wins.
bool sPairProfile::mFourthBestLeadsVsSuitAreOn() const { return kFourthBestLeadsVsSuit.mIsOn(*this); }
void sPairProfile::mTurnOnFourthBestLeadsVsSuit() { kFourthBestLeadsVsSuit.mTurnOn(*this); }
bool sPairProfile::mFourthBestLeadsAreOnVsNT() const { return kFourthBestLeadsVsNT.mIsOn(*this); }
void sPairProfile::mTurnOnFourthBestLeadsVsNT() { kFourthBestLeadsVsNT.mTurnOn(*this); }

// Besides its rows this preset needs its special opening-lead flag, so matching rows alone do not
// make it on.
bool sPairProfile::mLowestLeadsAreOnVsNT() const { return kLowestLeadsVsNT.mIsOn(*this); }
void sPairProfile::mTurnOnLowestLeadsVsNT() { kLowestLeadsVsNT.mTurnOn(*this); }

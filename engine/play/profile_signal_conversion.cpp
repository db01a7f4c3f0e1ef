// Conversion of a profile's old carding settings into the new lead and
// signal choices, for profile files written before the new choices existed.
#include "engine/play/signal_choices.h"
#include "engine/profiles/lead_convention.h"
#include "engine/profiles/pair_profile.h"
#include "engine/profiles/profile_conversion_rules.h"

namespace {

// Translates old settings, which name one card position per holding, into new lead tables whose
// entries are bitmaps of allowed cards. One CSideConverter for notrump and one for suit contracts
// walk a convention table and its rule table in step, work out each entry and store it in the slot
// that the row's finder returns. The signal and discard agreements are then derived from the
// general settings or given fixed values. Validation comes first, and the results gather in a
// scratch profile that is copied over as the last step.
constexpr const char* kConversionText = "sPairProfile::mSetNewSignalsBasedOnOldSignals()";

// Old general settings the conversion reads.
enum {
    kOldAgainstNT = 0,
    kOldAgainstSuit = 1,
    kOldAnyPartnersLead = 2,
    kOldPrimaryPartnersLead = 3,
    kOldFirstDiscardRelevant = 4,
    kOldFirstDiscardGenerally = 5,
    kOldAttitudeDiscard = 6,
    kOldCountDiscard = 7,
    kOldTrumpParity = 8,
    kOldCountOpponentsLead = 9,
    kOldSmithLeadersPartner = 10,
    kOldSmithByLeader = 11,
    kOldAllowDeceptiveSignals = 12,
    kOldComputerOpponent = 13,
};

// Card n (1 = the highest) of a holding as an ordinal bitmap.
int Card(int n) { return sPairProfile::mConvertHoldingIndexToOrdinalBitmap(n - 1); }

// One side's old lead settings and style, and the rule arithmetic on them.
template <int N>
class CSideConverter {
public:
    CSideConverter(CFixedLenVec<int, N> const& old, bool notrump, int style)
        : m_old(old), m_notrump(notrump), m_style(style)
    {
    }

    // The low card of a row: third or fourth best from four, fourth or fifth
    // from five, by the side's old lead style.
    int mLowCard(int minLength) const
    {
        // From four cards style 0 leads the third best, every other style the fourth.
        if (minLength == 4) return m_style == 0 ? Card(3) : Card(4);
        if (minLength == 5) {
            // The sides read the style differently from five cards: against notrump style 1 alone
            // gives the fourth, against a suit style 0 alone gives the fifth. Style 2 is thus the
            // fifth card against notrump but the fourth against a suit.
            if (m_notrump) return m_style == 1 ? Card(4) : Card(5);
            return m_style == 0 ? Card(5) : Card(4);
        }
        // A low card is defined just for rows with a minimum length of four or five, so a rule
        // that needs one on another row ends the conversion. What is thrown is a const char*, and
        // a handler must catch that type.
        throw kConversionText;
    }

    // Old settings count cards from 0: a stored 1 is the second highest card, the same bitmap as
    // Card(2). The source must be a valid index into the old settings.
    int mCopy(int source) const { return sPairProfile::mConvertHoldingIndexToOrdinalBitmap(m_old[source]); }

    int mValue(sConversionRule const& rule, sLeadConvention const& row) const
    {
        // The old choice, counted from 0, so v == 3 below means the fourth card. Rules that need
        // no old setting can carry a negative source; v is then 0 and has no meaning.
        const int v = rule.m_source >= 0 ? m_old[rule.m_source] : 0;
        switch (rule.m_rule) {
        case kConvertCopy:
            return mCopy(rule.m_source);
        case kConvertCopyPlusCard3:
            return mCopy(rule.m_source) | Card(3);
        case kConvertCopyPlusCard1:
            return mCopy(rule.m_source) | Card(1);
        case kConvertShiftedCopy:
            // Moves the choice one card down: v = 0 gives Card(2), v = 2 gives Card(4). The fourth
            // card does not move on to a fifth but goes back to Card(3).
            return v == 3 ? Card(3) : Card(v + 2);
        case kConvertCopyFourthToFirst:
            return v == 3 ? Card(1) : mCopy(rule.m_source);
        case kConvertCopyFourthToSecond:
            return v == 3 ? Card(2) : mCopy(rule.m_source);
        case kConvertCopyThirdToFirst:
            return v == 2 ? Card(1) : mCopy(rule.m_source);
        case kConvertCopyFourthToOther:
            // The second source is another index into the same old settings, consulted when the
            // first names the fourth card.
            return v == 3 ? mCopy(rule.m_secondSource) : mCopy(rule.m_source);
        case kConvertCopyThirdToLowCard:
            return v == 2 ? mLowCard(row.m_minLength) : mCopy(rule.m_source);
        case kConvertTopAndLowCard:
            // A third-card choice becomes the low card alone; otherwise the old card and the low
            // card are both allowed. For example, v = 1 on a five-card row against a suit at style
            // 0 gives Card(2) | Card(5).
            if (v == 2) return mLowCard(row.m_minLength);
            return Card(v + 1) | mLowCard(row.m_minLength);
        case kConvertLowCard:
            return mLowCard(row.m_minLength);
        case kConvert98Rule:
            // 98x: the nine, the eight or the small card.
            if (v == 0) return Card(1) | mLowCard(row.m_minLength);
            if (v == 1) {
                // If the old lead from xxx is the second card as well, the row follows its second
                // source instead of allowing the second card together with the low one.
                if (m_old[kOldXXX] == 1) return mCopy(rule.m_secondSource);
                return Card(2) | mLowCard(row.m_minLength);
            }
            return mLowCard(row.m_minLength);
        case kConvert9Rule:
            // This test must stay ahead of the comparison with xxx: when both settings are 2, the
            // low card is wanted, not the second source.
            if (v == 2) return mLowCard(row.m_minLength);
            if (v == m_old[kOldXXX]) return mCopy(rule.m_secondSource);
            return Card(v + 1);
        case kConvertFixed:
            return rule.m_fixed;
        }
        // Reached by a rule kind that has no case above, so a new kind needs its own case before a
        // table uses it.
        throw kConversionText;
    }

    // Fills a chosen-lead table row by row, each row located by its finder.
    template <typename Chosen, typename Table, typename Rules, typename Finder>
    void mFill(Chosen& chosen, Table const& table, Rules const& rules, Finder find) const
    {
        // Rule i belongs to row i, so the two tables must keep the same order and length;
        // inserting a row in one alone would shift every later value.
        for (int i = 0; i < Table::mSize(); ++i) {
            const sLeadConvention& row = table[i];
            const int index = find(row.m_type, row.m_held, row.m_considered, row.m_honors,
                                   row.m_minLength, row.m_maxLength);
            // A negative index means the finder knows no slot for the row. It is tested before the
            // write, which would otherwise land outside the table.
            if (index < 0) throw kConversionText;
            chosen[index] = mValue(rules[i], row);
        }
    }

private:
    static constexpr int kOldXXX = 1;  // the old setting for xxx, on either side
    // A reference, not a copy: the old settings must outlive the converter and stay unchanged
    // while it is in use.
    CFixedLenVec<int, N> const& m_old;
    bool m_notrump;
    int m_style;
};

}  // namespace

// Returns false when the old settings fail validation, but throws when a rule or convention table
// does not fit, so a caller has two kinds of failure to handle. In both cases the profile keeps
// its earlier choices.
bool sPairProfile::mSetNewSignalsBasedOnOldSignals()
{
    // The rules are defined for the options the old settings offer; anything
    // else is refused here rather than half converted.
    if (!CSignalChoices::mValidateAgainstSuit(m_aOldSignalsAgainstSuit) ||
        !CSignalChoices::mValidateAgainstNT(m_aOldSignalsAgainstNT) ||
        !CSignalChoices::mValidateGeneral(m_aOldSignalsGeneral))
        return false;

    const CFixedLenVec<int, 14>& general = m_aOldSignalsGeneral;
    // Each side's lead style comes from the general settings, not from the side's own array.
    const CSideConverter<31> notrump(m_aOldSignalsAgainstNT, true, general[kOldAgainstNT]);
    const CSideConverter<30> suit(m_aOldSignalsAgainstSuit, false, general[kOldAgainstSuit]);

    // Built in a scratch copy so that a failure leaves the profile as it was.
    sPairProfile c(*this);
    notrump.mFill(c.m_aChosenUnbidOpeningLeadsAgainstNotrump, kUnbidOpeningLeadsAgainstNotrump,
                  kConversionUnbidOpeningLeadsAgainstNotrump,
                  CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump);
    notrump.mFill(c.m_aChosenPdSuitOpeningLeadsAgainstNotrump, kPdSuitOpeningLeadsAgainstNotrump,
                  kConversionPdSuitOpeningLeadsAgainstNotrump,
                  CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstNotrump);
    notrump.mFill(c.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
                  kBothSuitOpeningLeadsAgainstNotrump,
                  kConversionBothSuitOpeningLeadsAgainstNotrump,
                  CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstNotrump);
    notrump.mFill(c.m_aChosenOppSuitOpeningLeadsAgainstNotrump, kOppSuitOpeningLeadsAgainstNotrump,
                  kConversionOppSuitOpeningLeadsAgainstNotrump,
                  CLeadIndexUtility::mFindChosenOppSuitOpeningLeadAgainstNotrump);
    suit.mFill(c.m_aChosenUnbidOpeningLeadsAgainstSuit, kUnbidOpeningLeadsAgainstSuit,
               kConversionUnbidOpeningLeadsAgainstSuit,
               CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit);
    suit.mFill(c.m_aChosenPdSuitOpeningLeadsAgainstSuit, kPdSuitOpeningLeadsAgainstSuit,
               kConversionPdSuitOpeningLeadsAgainstSuit,
               CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit);
    suit.mFill(c.m_aChosenBothSuitOpeningLeadsAgainstSuit, kBothSuitOpeningLeadsAgainstSuit,
               kConversionBothSuitOpeningLeadsAgainstSuit,
               CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit);
    // Later leads go through the same converters, so their low cards follow the same style as the
    // opening leads.
    notrump.mFill(c.m_aChosenUnbidLaterLeadsAgainstNotrump, kUnbidLaterLeadsAgainstNotrump,
                  kConversionUnbidLaterLeadsAgainstNotrump,
                  CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstNotrump);
    suit.mFill(c.m_aChosenUnbidLaterLeadsAgainstSuit, kUnbidLaterLeadsAgainstSuit,
               kConversionUnbidLaterLeadsAgainstSuit,
               CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstSuit);

    // Agreements taken from the old general settings.
    c.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] =
        general[kOldAgainstNT] != 0 && general[kOldAgainstNT] != 1;

    // Refers into the scratch copy, so the assignments below do not touch the profile yet.
    sGeneralCaseEnumerationAgreements& e = c.m_generalCaseEnumerationAgreements;
    const bool signalToPartnersLead = general[kOldAnyPartnersLead] == 0;
    const int primary = general[kOldPrimaryPartnersLead];
    const bool highEncourages = general[kOldAttitudeDiscard] == 0;
    // With signals to partner's lead off this is 0; otherwise an old primary of 0 becomes 2 and
    // any other value 1.
    e.m_primaryPartnersLead = !signalToPartnersLead ? 0 : primary == 0 ? 2 : 1;
    // A 0 here stands both for no signal and for the first attitude method; m_primaryPartnersLead
    // tells the two apart. The attitude method itself is taken from the old discard setting, which
    // had to serve both uses.
    e.m_cardingPartnersLead = !signalToPartnersLead            ? 0
                              : (primary == 0 || primary == 1) ? (highEncourages ? 0 : 1)
                                                               : 2;
    // One old count setting feeds both the count on partner's lead and the count in discards.
    e.m_cardingCountPartnersLead = general[kOldCountDiscard] == 0 ? 0 : 1;
    e.m_cardingCountDiscard = e.m_cardingCountPartnersLead;
    if (general[kOldFirstDiscardRelevant] != 0) {
        e.m_primaryDiscard = 0;
    } else {
        switch (general[kOldFirstDiscardGenerally]) {
        // Old option 0 splits in two by the attitude method, which pushes the others up: options
        // 1, 2 and 3 become 3, 4 and 5, and whatever remains becomes 6.
        case 0: e.m_primaryDiscard = highEncourages ? 1 : 2; break;
        case 1: e.m_primaryDiscard = 3; break;
        case 2: e.m_primaryDiscard = 4; break;
        case 3: e.m_primaryDiscard = 5; break;
        default: e.m_primaryDiscard = 6; break;
        }
    }
    // There is a single old setting for both kinds of contract, so notrump repeats the suit value;
    // the new value is 0 or 2, never 1.
    e.m_againstSuitSignalCountToOpponentLead = general[kOldCountOpponentsLead] == 0 ? 0 : 2;
    e.m_againstNTSignalCountToOpponentLead = e.m_againstSuitSignalCountToOpponentLead;
    const int byLeader = general[kOldSmithByLeader];
    const int byPartner = general[kOldSmithLeadersPartner];
    // Values 0 to 2 carry over unchanged, and anything else becomes 2.
    e.m_smithSignalByLeader = (byLeader >= 0 && byLeader <= 2) ? byLeader : 2;
    e.m_smithSignalByLeadersPartner = (byPartner >= 0 && byPartner <= 2) ? byPartner : 2;
    const int trump = general[kOldTrumpParity];
    // The numbering changes: old 0 becomes 4, old 1 becomes 0, and the rest become 1.
    e.m_trumpParityToOpponentLead = trump == 0 ? 4 : trump == 1 ? 0 : 1;

    // The eight old opponent labels in order, to their carding styles.
    static constexpr int kOpponentStyles[8] = {0, 2, 4, 5, 6, 9, 11, 8};
    const int opponent = general[kOldComputerOpponent];
    // The label is an index into the array, so its range is checked first; a label outside 0 to 7
    // gets style 8, the same as label 7.
    e.m_computerOpponent = (opponent >= 0 && opponent < 8) ? kOpponentStyles[opponent] : 8;
    const bool microBridge = opponent == 3;
    // 8191 has all thirteen rank bits set, including the 4096 used for the ace below, so for this
    // one opponent label the threshold is far above the single bit 2048 or 1024 that the others
    // get.
    e.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard = microBridge ? 8191 : 2048;
    e.m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard = microBridge ? 8191 : 1024;

    // Fixed values of the rest.
    e.m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard = 4096;
    e.m_trumpParityWhenRuffing = 0;
    e.m_trumpParityWhenLeading = 0;
    e.m_secondHandPlayFromTouchingHonors = 0;
    e.m_secondHandRequireHonorFromTouchingHonors = 0;
    e.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal = 0;

    // The special opening leads are set one by one without clearing the array first, unlike the
    // groups below, so a flag not named in this function would keep the profile's value.
    c.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch] = false;
    c.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries] = false;
    c.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus] = false;

    // The scratch copy still holds the profile's earlier flags, so each group is cleared before
    // its chosen flags are switched on. Clearing afterwards would wipe them.
    for (bool& flag : c.m_aSpecialLaterLeads) flag = false;
    c.m_aSpecialLaterLeads[kSpecialLaterLeadAgainstSuitConsiderLowToCross] = true;
    c.m_aSpecialLaterLeads[kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9] = true;
    c.m_aSpecialLaterLeads[kSpecialLaterLeadAgainstNTTenFromOriginalQJ108] = true;
    c.m_aSpecialLaterLeads[kSpecialLaterLeadTenFromOriginalQJ10PdEncourage] = true;

    for (bool& flag : c.m_aThirdHandAgreements) flag = false;
    c.m_aThirdHandAgreements[kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence] = true;
    c.m_aThirdHandAgreements[kThirdHandLowerThanWinnerHighestAmongHonorSequence] = true;

    for (bool& flag : c.m_aSuitPreferenceAgreements) flag = false;
    c.m_aSuitPreferenceAgreements[kSuitPreferenceWhenPartnerHasShownOut] = true;
    c.m_aSuitPreferenceAgreements[kSuitPreferenceWhenReturningPdDeducedSingletonLead] = true;
    c.m_aSuitPreferenceAgreements[kSuitPreferenceClearingSuitAgainstNT] = true;

    for (bool& flag : c.m_aDiscardingAgreements) flag = false;
    c.m_aDiscardingAgreements[kDiscardingHighestEqualSpotCardToSignal] = true;
    c.m_aDiscardingAgreements[kDiscardingHighestFromFourHonorSequence] = true;

    for (bool& flag : c.m_aGeneralCaseAgreements) flag = false;
    // The old setting is inverted: 0 switches the agreement on.
    c.m_aGeneralCaseAgreements[kGeneralCaseAllowDeceptiveSignals] =
        general[kOldAllowDeceptiveSignals] == 0;

    // The first write to the profile itself. It must stay after every step that can throw, or a
    // failed conversion would leave old and new choices mixed.
    mCopyNewSignalChoicesFrom(c);
    return true;
}

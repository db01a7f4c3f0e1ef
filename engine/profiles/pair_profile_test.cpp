/*
 * Checks a pair profile from the outside: the values a new one starts with, independence of
 * copies, comparison of playing levels, conversion of a holding place to a bitmap, and which
 * validity check reports a fault. Expected defaults are written out as numbers and not taken from
 * the default tables, so a changed table entry that is sampled here fails a test. The tests share
 * no state, as each one builds its own profiles. The validity cases start from a default profile
 * and change it, so they depend on the defaults being valid, which the first test establishes.
 */
#include "engine/profiles/pair_profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/profiles/lead_convention.h"

namespace {

TEST(PairProfileDefaults, MatchTheDocumentedAgreements)
{
    const sPairProfile p;
    // Samples of the chosen leads, including the two-card choices.
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstNotrump[0], 2048);
    // 4608 is 4096 + 512, so two cards of the holding are chosen: the highest and the fourth.
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstNotrump[1], 4608);
    // 2560 is 2048 + 512, the second and the fourth card.
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstNotrump[2], 2560);
    // 6144 is 4096 + 2048, the two highest cards.
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstNotrump[6], 6144);
    // Row 91 is the last of the 92, so a table that is too short or shifted shows up here.
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstNotrump[91], 4096);
    EXPECT_EQ(p.m_aChosenPdSuitOpeningLeadsAgainstNotrump[2], 2048);
    EXPECT_EQ(p.m_aChosenBothSuitOpeningLeadsAgainstNotrump[3], 512);
    EXPECT_EQ(p.m_aChosenOppSuitOpeningLeadsAgainstNotrump[15], 1024);
    EXPECT_EQ(p.m_aChosenOppSuitOpeningLeadsAgainstNotrump[16], 512);
    EXPECT_EQ(p.m_aChosenOppSuitOpeningLeadsAgainstNotrump[27], 2560);
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstSuit[9], 2048);
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstSuit[41], 512);
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstSuit[65], 1024);
    EXPECT_EQ(p.m_aChosenPdSuitOpeningLeadsAgainstSuit[4], 2048);
    EXPECT_EQ(p.m_aChosenBothSuitOpeningLeadsAgainstSuit[3], 1024);
    EXPECT_EQ(p.m_aChosenUnbidLaterLeadsAgainstNotrump[9], 1024);
    EXPECT_EQ(p.m_aChosenUnbidLaterLeadsAgainstSuit[0], 1024);

    EXPECT_EQ(p.m_aSpecialOpeningLeads, (CFixedLenVec4<bool>{true, true, true, false}));
    for (bool flag : p.m_aSpecialLaterLeads) EXPECT_TRUE(flag);
    for (bool flag : p.m_aThirdHandAgreements) EXPECT_TRUE(flag);
    // Entry 8 is the one suit-preference flag the constructor clears after setting them all; the
    // index is streamed so that a failure names the entry.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(p.m_aSuitPreferenceAgreements[i], i != 8) << i;
    for (bool flag : p.m_aDiscardingAgreements) EXPECT_TRUE(flag);
    // Entries 6 and 8 are the two general agreements the constructor clears.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.m_aGeneralCaseAgreements[i], i != 6 && i != 8) << i;

    const sGeneralCaseEnumerationAgreements& e = p.m_generalCaseEnumerationAgreements;
    EXPECT_EQ(e.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, 3073);
    EXPECT_EQ(e.m_againstNTSignalCountToOpponentLead, 1);
    EXPECT_EQ(e.m_trumpParityWhenLeading, 2);
    EXPECT_EQ(e.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, 1024);
    EXPECT_EQ(e.m_computerOpponent, 0);

    // What the original left unset starts at zero, so a new profile is valid.
    EXPECT_TRUE(p.m_playingLevel.mGetAllSame());
    EXPECT_EQ(p.m_playingLevel.m_biddingLevel, 0);
    // The combined expression is false only when all four switches are off, so one check covers
    // them.
    EXPECT_FALSE(p.m_randomPlay || p.m_testSwitch || p.m_doubleDummyCardplay || p.m_traceFlowcharts);
    EXPECT_TRUE(p.mTestKind(0));
    EXPECT_FALSE(p.mTestKind(1749));
    // A bitwise OR is zero only if every operand is zero, negative values included, so this tests
    // the three riskiness settings at once.
    EXPECT_EQ(p.m_overcallingRiskiness | p.m_preemptingRiskiness | p.m_openingRiskiness, 0);
    for (int v : p.m_aOldSignalsGeneral) EXPECT_EQ(v, 0);
    EXPECT_TRUE(p.m_refineAtLevelZero);
    // Every case of the validity test below rests on this: a default profile passes all checks, so
    // a failure there comes from the change made.
    EXPECT_TRUE(p.mValid());
}

TEST(PairProfileValue, CopiesAndAssignmentsAreIndependent)
{
    sPairProfile original;
    // A value other than the default, so that the comparison after copying would notice a copy
    // that was merely default-constructed.
    original.m_openingRiskiness = 2;
    sPairProfile copy(original);
    EXPECT_EQ(copy, original);

    // One element is changed in each of three vectors, two of them at the last index (30 of 31
    // entries, 11 of 12). If a copy shared storage with its source, the change would appear in the
    // original.
    copy.m_aChosenUnbidOpeningLeadsAgainstSuit[3] = 1024;
    copy.m_aOldSignalsAgainstNT[30] = 2;
    copy.m_playingLevel.m_aTrickLevels[11] = 5;
    EXPECT_EQ(original.m_aChosenUnbidOpeningLeadsAgainstSuit[3], 4096);
    EXPECT_EQ(original.m_aOldSignalsAgainstNT[30], 0);
    EXPECT_EQ(original.m_playingLevel.m_aTrickLevels[11], 0);
    EXPECT_NE(copy, original);

    sPairProfile assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    // Here the assigned profile changes and its source is checked, which covers assignment as the
    // lines above cover copy construction.
    assigned.m_aThirdHandAgreements[25] = false;
    EXPECT_TRUE(copy.m_aThirdHandAgreements[25]);

    // Keeps the state from before the self-assignment, since afterwards there would be nothing
    // else to compare with.
    const sPairProfile before = assigned;
    // The reference makes the next line a self-assignment without the plain x = x form that
    // compilers warn about.
    sPairProfile& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, before);

    CFixedLenVecPartnership2<sPairProfile> pair;
    pair[EAST_WEST] = copy;
    CFixedLenVecPartnership2<sPairProfile> pairCopy(pair);
    EXPECT_EQ(pairCopy[EAST_WEST], copy);
    // The side that was never written still equals a default profile, so writing one side leaves
    // the other alone.
    EXPECT_EQ(pairCopy[NORTH_SOUTH], sPairProfile());
    try {
        (void)pair[2];
        // Reached only when the index did not throw; without it, a missing range check would let
        // the test pass.
        ADD_FAILURE() << "index 2 accepted";
    } catch (const char* text) {
        // Compares the characters. EXPECT_EQ on two const char* values would compare addresses,
        // which need not match for equal literals.
        EXPECT_STREQ(text, "CFixedLenVecPartnership2::operator[]");
    }
}

TEST(PairProfileValue, PlayingLevelsAllSame)
{
    sPlayingLevel level;
    EXPECT_TRUE(level.mGetAllSame());
    // The last trick is the one changed, so a comparison that stopped early would be caught.
    level.m_aTrickLevels[11] = 1;
    EXPECT_FALSE(level.mGetAllSame());
    // Starting again from zeros leaves the lead level as the only difference in the next check.
    level = sPlayingLevel();
    level.m_openingLeadLevel = 3;
    EXPECT_FALSE(level.mGetAllSame());
}

TEST(PairProfile, HoldingIndexToOrdinalBitmap)
{
    EXPECT_EQ(sPairProfile::mConvertHoldingIndexToOrdinalBitmap(0), 4096);
    EXPECT_EQ(sPairProfile::mConvertHoldingIndexToOrdinalBitmap(12), 1);
    // The nearest places outside either end of 0 to 12.
    for (int bad : {13, -1}) {
        try {
            sPairProfile::mConvertHoldingIndexToOrdinalBitmap(bad);
            ADD_FAILURE() << bad << " accepted";
        } catch (const char* text) {
            EXPECT_STREQ(text, "sPairProfile::mConvertHoldingIndexToOrdinalBitmap");
        }
    }
}

// Each invalid profile fails for its own reason, found by the check that
// comes first.
TEST(PairProfileValidity, EachFaultIsFoundByItsCheck)
{
    using Change = std::function<void(sPairProfile&)>;
    // Changes are functions, so a case may touch any members. Among the chosen leads, 8192 lies
    // above the top place 4096; 256 is 4096 >> 4, the fifth card, which a four-card row lacks,
    // while 4096 | 512 names its first and fourth.
    struct Case {
        const char* name;
        Change change;
        eProfileCheck expected;
    } cases[] = {
        {"bidding level -1", [](sPairProfile& p) { p.m_playingLevel.m_biddingLevel = -1; },
         kProfileNegativeLevel},
        {"lead level -1", [](sPairProfile& p) { p.m_playingLevel.m_openingLeadLevel = -1; },
         kProfileNegativeLevel},
        {"trick 11 level -1", [](sPairProfile& p) { p.m_playingLevel.m_aTrickLevels[11] = -1; },
         kProfileNegativeLevel},
        {"riskiness 2 and -2",
         [](sPairProfile& p) {
             // Both ends of the riskiness range are allowed; the cases that follow go one step
             // beyond them.
             p.m_overcallingRiskiness = 2;
             p.m_openingRiskiness = -2;
         },
         kProfileValid},
        {"overcalling riskiness 3", [](sPairProfile& p) { p.m_overcallingRiskiness = 3; },
         kProfileRiskinessOutOfRange},
        {"preempting riskiness -3", [](sPairProfile& p) { p.m_preemptingRiskiness = -3; },
         kProfileRiskinessOutOfRange},
        {"opening riskiness 3", [](sPairProfile& p) { p.m_openingRiskiness = 3; },
         kProfileRiskinessOutOfRange},
        {"old suit lead on the + of AKx+", [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[9] = 3; },
         kProfileOldSuitLeadsInvalid},
        {"old notrump lead on the + of AKx+", [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[8] = 3; },
         kProfileOldNotrumpLeadsInvalid},
        {"old notrump lead AKx+ small card", [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[8] = 2; },
         kProfileValid},
        {"old general one past the options", [](sPairProfile& p) { p.m_aOldSignalsGeneral[1] = 2; },
         kProfileOldGeneralInvalid},
        {"old general -1", [](sPairProfile& p) { p.m_aOldSignalsGeneral[13] = -1; },
         kProfileOldGeneralInvalid},
        {"chosen lead 8192",
         [](sPairProfile& p) { p.m_aChosenUnbidOpeningLeadsAgainstNotrump[0] = 8192; },
         kProfileNewSignalsInvalid},
        {"chosen fifth card of a four-card row",
         [](sPairProfile& p) { p.m_aChosenOppSuitOpeningLeadsAgainstNotrump[0] = 256; },
         kProfileNewSignalsInvalid},
        {"chosen first or fourth of a four-card row",
         [](sPairProfile& p) { p.m_aChosenOppSuitOpeningLeadsAgainstNotrump[0] = 4096 | 512; },
         kProfileValid},
        {"chosen later lead third card of KQ",
         [](sPairProfile& p) { p.m_aChosenUnbidLaterLeadsAgainstSuit[2] = 1024; },
         kProfileNewSignalsInvalid},
        {"computer opponent 12",
         [](sPairProfile& p) { p.m_generalCaseEnumerationAgreements.m_computerOpponent = 12; },
         kProfileNewSignalsInvalid},
        {"negative smith signal",
         [](sPairProfile& p) { p.m_generalCaseEnumerationAgreements.m_smithSignalByLeader = -1; },
         kProfileNewSignalsInvalid},
        {"every flag flipped",
         [](sPairProfile& p) {
             // The loop variable must be a reference, otherwise only a copy of each flag would
             // flip and the case would test an unchanged profile.
             for (bool& f : p.m_aSpecialOpeningLeads) f = !f;
             for (bool& f : p.m_aSpecialLaterLeads) f = !f;
             for (bool& f : p.m_aThirdHandAgreements) f = !f;
             for (bool& f : p.m_aSuitPreferenceAgreements) f = !f;
             for (bool& f : p.m_aDiscardingAgreements) f = !f;
             for (bool& f : p.m_aGeneralCaseAgreements) f = !f;
             // The test kind takes no part in validity, so even a negative number passes.
             p.m_testKind = -7;
         },
         kProfileValid},
        // Two faults: the earlier check names the profile's fault.
        {"negative level and bad old lead",
         [](sPairProfile& p) {
             // Set before the negative level, yet the level is reported: the result follows the
             // order of the checks, not the order of the changes.
             p.m_aOldSignalsAgainstSuit[0] = 9;
             p.m_playingLevel.m_aTrickLevels[0] = -1;
         },
         kProfileNegativeLevel},
        {"bad old general and bad chosen lead",
         [](sPairProfile& p) {
             p.m_aChosenPdSuitOpeningLeadsAgainstSuit[0] = 1;
             p.m_aOldSignalsGeneral[0] = 3;
         },
         kProfileOldGeneralInvalid},
    };
    for (const Case& c : cases) {
        // A new profile for each case keeps one case's fault from leaking into the next.
        sPairProfile p;
        c.change(p);
        EXPECT_EQ(p.mFirstFailedCheck(), c.expected) << c.name;
        // Ties the two queries together: a profile is valid exactly when no failing check is
        // found.
        EXPECT_EQ(p.mValid(), c.expected == kProfileValid) << c.name;
    }
}

}  // namespace

/*
 * Checks the label tables and the static validators of CSignalChoices against hand-written
 * expectations. The validation tests share one pattern: they start from all-zero settings, which
 * must pass, then change an entry or two and compare the verdict, so a failure points at the value
 * just changed. The older settings hold zero-based option or card indexes, whereas the newer lead
 * settings hold bit masks of card positions.
 */
#include "engine/play/signal_choices.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/profiles/lead_convention.h"

namespace {

template <int N>
CFixedLenVec<int, N> Zeros()
{
    return CFixedLenVec<int, N>{};
}

TEST(SignalChoicesLabels, GeneralRowsHaveTitleThenOptionsThenFillers)
{
    // Number of real options per row; they fill columns 1 to that number and "?" fills the rest up
    // to column 8. Row 0 has 3, so columns 1 to 3 are labels and 4 to 8 are fillers.
    int options[14] = {3, 2, 2, 3, 2, 5, 2, 2, 3, 2, 3, 3, 2, 8};
    for (int row = 0; row < 14; ++row) {
        EXPECT_STRNE(CSignalChoices::m_aGeneral[row][0], "?");
        for (int column = 1; column < 9; ++column)
            EXPECT_EQ(std::strcmp(CSignalChoices::m_aGeneral[row][column], "?") == 0,
                      column > options[row])
                << row << " " << column;
    }
    // Row 13 uses all eight option columns, so this is the last cell of the table.
    EXPECT_STREQ(CSignalChoices::m_aGeneral[13][8], "RoboBridge");
    EXPECT_STREQ(CSignalChoices::m_aAgainstNT[11], "AJT9");
    EXPECT_STREQ(CSignalChoices::m_aAgainstSuit[8], "KQx+");
    EXPECT_STREQ(CSignalChoices::m_errorString, "ERROR");
}

TEST(SignalChoicesValidation, OldGeneralSettingsMustNameARealOption)
{
    // A value is zero-based while its label sits one column further on: in row 0, value 2 names
    // column 3, the last option, and value 3 would name a filler.
    struct Case {
        int row;
        int value;
        bool valid;
    } cases[] = {
        {0, 0, true},   {0, 2, true},   {0, 3, false},  // three styles against NT
        {1, 1, true},   {1, 2, false},                  // two against suits: 2 is one past
        {5, 4, true},   {5, 5, false},                  // five discard methods
        {13, 4, true},  {13, 7, true},  {13, 8, false}, // eight opponents
        {2, -1, false}, {6, 9, false},
    };
    for (const Case& c : cases) {
        CFixedLenVec<int, 14> general = Zeros<14>();
        general[c.row] = c.value;
        EXPECT_EQ(CSignalChoices::mValidateGeneral(general), c.valid)
            << "row " << c.row << " value " << c.value;
    }
    // Only the discard methods and the opponents have a fifth option.
    for (int row = 0; row < 14; ++row) {
        // A fresh vector for each row keeps the previous row's 4 from deciding this verdict.
        CFixedLenVec<int, 14> general = Zeros<14>();
        general[row] = 4;
        EXPECT_EQ(CSignalChoices::mValidateGeneral(general), row == 5 || row == 13) << row;
    }
}

TEST(SignalChoicesValidation, OldLeadSettingsMustNameACardOfTheLabel)
{
    EXPECT_TRUE(CSignalChoices::mValidateAgainstNT(Zeros<31>()));
    EXPECT_TRUE(CSignalChoices::mValidateAgainstSuit(Zeros<30>()));

    // The value is an index into the characters of the label, so in AKx+ 0 is the ace, 1 the king
    // and 2 the small card. The two tables order their labels differently: AKx+ is entry 8 at
    // notrump but entry 9 against suits.
    struct Case {
        bool notrump;
        int index;
        int value;
        bool valid;
    } cases[] = {
        {true, 8, 2, true},    // AKx+: the small card
        {true, 8, 3, false},   // AKx+: the "+" is no card
        {true, 0, 1, true},    // xx
        {true, 0, 2, false},
        {true, 3, 4, true},    // xxxxx
        {true, 30, -1, false},
        {false, 9, 3, false},  // AKx+
        {false, 0, 2, false},  // xx
        {false, 13, 3, true},  // KQT9
    };
    for (const Case& c : cases) {
        if (c.notrump) {
            CFixedLenVec<int, 31> values = Zeros<31>();
            values[c.index] = c.value;
            EXPECT_EQ(CSignalChoices::mValidateAgainstNT(values), c.valid) << c.index;
        } else {
            CFixedLenVec<int, 30> values = Zeros<30>();
            values[c.index] = c.value;
            EXPECT_EQ(CSignalChoices::mValidateAgainstSuit(values), c.valid) << c.index;
        }
    }
}

TEST(SignalChoicesValidation, ChosenLeadsStayWithinTheRowsMinimumLength)
{
    // Each entry is a mask of positions in the row's holding: 4096 is the first card, 2048 the
    // second, 1024 the third, 512 the fourth and 256 the fifth. Zero, no choice at all, passes
    // too.
    CFixedLenVec92<int> unbid{};
    EXPECT_TRUE(CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstNotrump(unbid));
    for (int& value : unbid) value = 4096;
    EXPECT_TRUE(CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstNotrump(unbid));
    unbid[91] = 1024;  // HH: no third card
    EXPECT_FALSE(CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstNotrump(unbid));
    // Entry 91 must be valid again, or the checks on entry 0 below would fail because of it.
    unbid[91] = 2048;
    unbid[0] = 4096 | 512;  // KQT9+: first or fourth
    EXPECT_TRUE(CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstNotrump(unbid));
    unbid[0] = 256;  // the fifth card of a four-card row
    EXPECT_FALSE(CSignalChoices::mNewValidateUnbidOpeningLeadsAgainstNotrump(unbid));

    CFixedLenVec3<int> later{4096, 4096, 2048};
    EXPECT_TRUE(CSignalChoices::mNewValidateUnbidLaterLeadsAgainstSuit(later));
    // 8192 lies one bit above the first-card position, so it names no card in any row.
    later[2] = 8192;
    EXPECT_FALSE(CSignalChoices::mNewValidateUnbidLaterLeadsAgainstSuit(later));
}

TEST(SignalChoicesValidation, EnumeratedAgreementsWithinBoundsMasksUnchecked)
{
    using A = sGeneralCaseEnumerationAgreements;
    EXPECT_TRUE(CSignalChoices::mNewValidateGeneralCaseEnumerationAgreements(A{}));
    struct Case {
        // A pointer to member lets one table drive different fields; the last two rows use mask
        // fields, where even -1 and 99999 must pass.
        int32_t A::*member;
        int32_t value;
        bool valid;
    } cases[] = {
        {&A::m_computerOpponent, 11, true},
        {&A::m_computerOpponent, 12, false},
        {&A::m_computerOpponent, -1, false},
        {&A::m_primaryDiscard, 6, true},
        {&A::m_primaryDiscard, 7, false},
        {&A::m_secondHandRequireHonorFromTouchingHonors, 3, true},
        {&A::m_secondHandRequireHonorFromTouchingHonors, 4, false},
        {&A::m_cardingCountDiscard, 2, false},
        {&A::m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard, -1, true},
        {&A::m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, 99999, true},
    };
    for (const Case& c : cases) {
        A agreements;
        agreements.*c.member = c.value;
        EXPECT_EQ(CSignalChoices::mNewValidateGeneralCaseEnumerationAgreements(agreements),
                  c.valid)
            << c.value;
    }
}

}  // namespace

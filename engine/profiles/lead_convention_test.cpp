/*
 * Checks the lead-convention tables, the holding texts, the row finders and the two helpers for
 * chosen values. One generic check walks each table and tests every row for form, for a distinct
 * text and for being found at its own index. The other tests pin known rows by index, so inserting
 * or reordering table rows breaks them even when the tables stay well formed. That is deliberate
 * protection for callers, since a profile stores its chosen values parallel to these rows.
 */
#include "engine/profiles/lead_convention.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string Text(sLeadConvention const& row)
{
    // The string starts non-empty so that a conversion which appended without clearing would show
    // up in every comparison.
    std::string text = "leftover";
    row.mConvToString(text);
    return text;
}

// Takes any of the table types, as they differ in length and so in type. The trace names the
// table, index and holding, which tells a failing row apart from the others in the loop.
template <typename Table>
void ExpectTableSound(Table const& table, const char* name)
{
    std::set<std::string> texts;
    for (int i = 0; i < Table::mSize(); ++i) {
        const sLeadConvention& row = table[i];
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(i) + " " + Text(row));
        if (row.m_type == kExactCards) {
            // A held rank must also be a considered one: a held bit outside m_considered would
            // name a card the row claims not to fix.
            EXPECT_EQ(row.m_held & ~row.m_considered, 0);
            EXPECT_EQ(row.m_honors, 0);
        } else {
            // A counted row names no ranks, so both bitmaps must be zero; a stray bit would not
            // show in its text but would stop the finders from matching it.
            EXPECT_EQ(row.m_held, 0);
            EXPECT_EQ(row.m_considered, 0);
        }
        EXPECT_TRUE(row.m_maxLength == row.m_minLength || row.m_maxLength == 13);
        EXPECT_GE(row.m_minLength, 2);
        EXPECT_LE(row.m_minLength, 5);
        // This is stricter than the rows being unequal: two rows that differ only in m_considered
        // are unequal yet print alike, and fail here.
        EXPECT_TRUE(texts.insert(Text(row)).second) << "two rows print alike";
        // The first equal row is the row itself, so no two rows are equal.
        EXPECT_EQ(CLeadIndexUtility::mFindRow(table, row), i);
    }
}

TEST(LeadConventionTables, EveryTableHasDistinctWellFormedRows)
{
    ExpectTableSound(kUnbidOpeningLeadsAgainstNotrump, "UnbidNT");
    ExpectTableSound(kPdSuitOpeningLeadsAgainstNotrump, "PdSuitNT");
    ExpectTableSound(kBothSuitOpeningLeadsAgainstNotrump, "BothSuitNT");
    ExpectTableSound(kOppSuitOpeningLeadsAgainstNotrump, "OppSuitNT");
    ExpectTableSound(kUnbidOpeningLeadsAgainstSuit, "UnbidSuit");
    ExpectTableSound(kPdSuitOpeningLeadsAgainstSuit, "PdSuitSuit");
    ExpectTableSound(kBothSuitOpeningLeadsAgainstSuit, "BothSuitSuit");
    ExpectTableSound(kUnbidLaterLeadsAgainstNotrump, "LaterNT");
    ExpectTableSound(kUnbidLaterLeadsAgainstSuit, "LaterSuit");
}

// The samples cover exact and counted rows, with and without padding, and with and without the
// plus sign.
TEST(LeadConventionTables, HoldingTexts)
{
    struct Case {
        sLeadConvention row;
        const char* text;
    } cases[] = {
        {kUnbidOpeningLeadsAgainstNotrump[0], "KQT9+"},
        {kUnbidOpeningLeadsAgainstNotrump[22], "AT9xx+"},
        {kUnbidOpeningLeadsAgainstNotrump[12], "AKQ+"},
        {kUnbidOpeningLeadsAgainstNotrump[87], "AK"},
        {kUnbidOpeningLeadsAgainstNotrump[91], "HH"},
        {kUnbidOpeningLeadsAgainstNotrump[52], "Hxxxx+"},
        {kUnbidOpeningLeadsAgainstSuit[65], "HHx"},
        {kUnbidOpeningLeadsAgainstSuit[59], "xxxxx+"},
        {kUnbidLaterLeadsAgainstSuit[2], "KQ"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.row), c.text);

    // Rows are transcribed with their considered ranks: AT9xx+ fixes A..9.
    const sLeadConvention& at9xx = kUnbidOpeningLeadsAgainstNotrump[22];
    EXPECT_EQ(at9xx.m_held, 4096 | 256 | 128);
    // 8191 has all 13 rank bits and 127 the seven from the eight down, which leaves 8064: the six
    // ranks from ace to nine. King, queen and jack are considered but not held, so the row fixes
    // their absence.
    EXPECT_EQ(at9xx.m_considered, 8191 & ~127);
    EXPECT_EQ(at9xx.m_minLength, 5);
    EXPECT_EQ(at9xx.m_maxLength, 13);
}

TEST(LeadConventionTables, FindersReturnFirstEqualRowOrMinusOne)
{
    const sLeadConvention& hh = kUnbidOpeningLeadsAgainstNotrump[91];
    EXPECT_EQ(CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(
                  hh.m_type, hh.m_held, hh.m_considered, hh.m_honors, hh.m_minLength,
                  hh.m_maxLength),
              91);
    // Three honours cannot fit in two cards, so this combination serves as a row the table does
    // not have.
    EXPECT_EQ(CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(
                  kCountedHonors, 0, 0, 3, 2, 2),
              -1);

    // AKx+ considers the queen in partner's suit table but not in the table of
    // a suit both partners bid: neither finder finds the other's row.
    const sLeadConvention& pd = kPdSuitOpeningLeadsAgainstSuit[4];
    // Each row is looked up in the other's table, so a finder wired to the wrong one of the two
    // would return 4 instead of -1.
    const sLeadConvention& both = kBothSuitOpeningLeadsAgainstSuit[4];
    EXPECT_EQ(CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit(
                  both.m_type, both.m_held, both.m_considered, both.m_honors,
                  both.m_minLength, both.m_maxLength),
              -1);
    EXPECT_EQ(CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit(
                  pd.m_type, pd.m_held, pd.m_considered, pd.m_honors, pd.m_minLength,
                  pd.m_maxLength),
              -1);

    // Each finder searches its own table.
    struct Finder {
        // The static finders share one signature, which lets plain function pointers hold them.
        int (*find)(eLeadConventionType const&, int const&, int const&, int const&,
                    int const&, int const&);
        // The last row of each table is used, so the search has to walk the whole table and the
        // expected index is its length minus one. The unbid opening finder against notrump is
        // absent here because its last row, 91, is checked above.
        sLeadConvention last;
        int index;
    } finders[] = {
        {CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstNotrump,
         kPdSuitOpeningLeadsAgainstNotrump[6], 6},
        {CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstNotrump,
         kBothSuitOpeningLeadsAgainstNotrump[3], 3},
        {CLeadIndexUtility::mFindChosenOppSuitOpeningLeadAgainstNotrump,
         kOppSuitOpeningLeadsAgainstNotrump[27], 27},
        {CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit,
         kUnbidOpeningLeadsAgainstSuit[65], 65},
        {CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit,
         kPdSuitOpeningLeadsAgainstSuit[4], 4},
        {CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit,
         kBothSuitOpeningLeadsAgainstSuit[4], 4},
        {CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstNotrump,
         kUnbidLaterLeadsAgainstNotrump[9], 9},
        {CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstSuit,
         kUnbidLaterLeadsAgainstSuit[2], 2},
    };
    for (const Finder& f : finders) {
        const sLeadConvention& r = f.last;
        EXPECT_EQ(f.find(r.m_type, r.m_held, r.m_considered, r.m_honors, r.m_minLength,
                         r.m_maxLength),
                  f.index);
    }
}

TEST(LeadConvention, SelectedToBoolVecExpandsFromTheTop)
{
    CFixedLenVec13<bool> flags;
    // All flags start true, so the all-false result below proves that the expansion writes false
    // as well as true.
    for (bool& flag : flags) flag = true;
    sLeadConvention::mSelectedToBoolVec(flags, 0);
    for (bool flag : flags) EXPECT_FALSE(flag);

    sLeadConvention::mSelectedToBoolVec(flags, 4096);
    EXPECT_TRUE(flags[0]);
    for (int k = 1; k < 13; ++k) EXPECT_FALSE(flags[k]);

    // 3 is bits 1 and 0, the two lowest places, so only flags 11 and 12 are set. This catches an
    // expansion that runs from the wrong end.
    sLeadConvention::mSelectedToBoolVec(flags, 3);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(flags[k], k >= 11) << k;
}

TEST(LeadConvention, ChosenValueFitsItsRow)
{
    EXPECT_TRUE(mChosenLeadFitsRow(0, 2));
    EXPECT_TRUE(mChosenLeadFitsRow(4096, 2));
    EXPECT_TRUE(mChosenLeadFitsRow(2048, 2));
    // With two cards guaranteed, only 4096 and 2048 are allowed; 1024 is the third card, which a
    // two-card holding lacks.
    EXPECT_FALSE(mChosenLeadFitsRow(1024, 2));
    EXPECT_TRUE(mChosenLeadFitsRow(4096 | 512, 4));
    // Four cards reach down to 512, so 256, the fifth card, lies just outside.
    EXPECT_FALSE(mChosenLeadFitsRow(256, 4));
    // 8192 has no bits below the fourth card, so only the range check can reject it.
    EXPECT_FALSE(mChosenLeadFitsRow(8192, 4));
    // A negative value sets bits above the ace; it names no card of a holding.
    EXPECT_FALSE(mChosenLeadFitsRow(-4096, 4));
}

}  // namespace

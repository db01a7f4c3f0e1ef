#include "engine/profiles/lead_presets.h"

#include <gtest/gtest.h>

#include "engine/model/test_support.h"

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/profiles/signal_flag_names.h"

namespace {

constexpr int k1st = 4096, k2nd = 2048, k3rd = 1024, k4th = 512, k5th = 256;

enum eSide { kVsSuit, kVsNT };

struct sPresetCase {
    const char* m_name;
    const sLeadPreset* m_preset;
    bool (sPairProfile::*m_test)() const;
    void (sPairProfile::*m_turnOn)();
    eSide m_side;
    int m_entries;        // as the agreement's published list counts them
    bool m_onByDefault;   // what a new profile's test gives
};

const std::vector<sPresetCase>& Presets()
{
    using P = sPairProfile;
    static const std::vector<sPresetCase> presets = {
        {"JournalistVsSuit", &kJournalistLeadsVsSuit, &P::mJournalistLeadsVsSuitAreOn,
         &P::mTurnOnJournalistLeadsVsSuit, kVsSuit, 70, false},
        {"JournalistVsNT", &kJournalistLeadsVsNT, &P::mJournalistLeadsAreOnVsNT,
         &P::mTurnOnJournalistLeadsVsNT, kVsNT, 137, false},
        {"RusinowVsSuit", &kRusinowLeadsVsSuit, &P::mRusinowLeadsAreOnVsSuit,
         &P::mTurnOnRusinowLeadsVsSuit, kVsSuit, 56, false},
        {"ZeroOrTwoHigherVsSuit", &kZeroOrTwoHigherLeadsVsSuit, &P::mZeroOrTwoHigherLeadsVsSuitAreOn,
         &P::mTurnOnZeroOrTwoHigherLeadsVsSuit, kVsSuit, 32, true},
        {"ZeroOrTwoHigherVsNT", &kZeroOrTwoHigherLeadsVsNT, &P::mZeroOrTwoHigherLeadsAreOnVsNT,
         &P::mTurnOnZeroOrTwoHigherLeadsVsNT, kVsNT, 96, false},
        {"MUDVsSuit", &kMUDLeadsVsSuit, &P::mMUDLeadsVsSuitAreOn, &P::mTurnOnMUDLeadsVsSuit, kVsSuit,
         5, false},
        {"MUDVsNT", &kMUDLeadsVsNT, &P::mMUDLeadsAreOnVsNT, &P::mTurnOnMUDLeadsVsNT, kVsNT, 5, false},
        {"ThirdFifthVsSuit", &kThirdFifthLeadsVsSuit, &P::mThirdFifthLeadsVsSuitAreOn,
         &P::mTurnOnThirdFifthLeadsVsSuit, kVsSuit, 28, false},
        {"ThirdFifthVsNT", &kThirdFifthLeadsVsNT, &P::mThirdFifthLeadsAreOnVsNT,
         &P::mTurnOnThirdFifthLeadsVsNT, kVsNT, 31, false},
        {"FourthBestVsSuit", &kFourthBestLeadsVsSuit, &P::mFourthBestLeadsVsSuitAreOn,
         &P::mTurnOnFourthBestLeadsVsSuit, kVsSuit, 28, true},
        {"FourthBestVsNT", &kFourthBestLeadsVsNT, &P::mFourthBestLeadsAreOnVsNT,
         &P::mTurnOnFourthBestLeadsVsNT, kVsNT, 31, true},
        {"LowestVsNT", &kLowestLeadsVsNT, &P::mLowestLeadsAreOnVsNT, &P::mTurnOnLowestLeadsVsNT,
         kVsNT, 31, false},
    };
    return presets;
}

const sPresetCase& Preset(const char* name)
{
    for (const sPresetCase& preset : Presets())
        if (std::strcmp(preset.m_name, name) == 0) return preset;
    throw name;
}

// Rows per chosen-lead table, with their minimum lengths.
struct sTableShape {
    eChosenLeadTable m_table;
    const sLeadConvention* m_rows;
    int m_size;
};

template <typename Table>
sTableShape Shape(eChosenLeadTable table, Table const& rows)
{
    return {table, &*rows.begin(), static_cast<int>(rows.end() - rows.begin())};
}

const std::vector<sTableShape>& Tables()
{
    static const std::vector<sTableShape> tables = {
        Shape(kChosenUnbidOpeningVsNT, kUnbidOpeningLeadsAgainstNotrump),
        Shape(kChosenPdSuitOpeningVsNT, kPdSuitOpeningLeadsAgainstNotrump),
        Shape(kChosenBothSuitOpeningVsNT, kBothSuitOpeningLeadsAgainstNotrump),
        Shape(kChosenOppSuitOpeningVsNT, kOppSuitOpeningLeadsAgainstNotrump),
        Shape(kChosenUnbidOpeningVsSuit, kUnbidOpeningLeadsAgainstSuit),
        Shape(kChosenPdSuitOpeningVsSuit, kPdSuitOpeningLeadsAgainstSuit),
        Shape(kChosenBothSuitOpeningVsSuit, kBothSuitOpeningLeadsAgainstSuit),
        Shape(kChosenUnbidLaterVsNT, kUnbidLaterLeadsAgainstNotrump),
        Shape(kChosenUnbidLaterVsSuit, kUnbidLaterLeadsAgainstSuit),
    };
    return tables;
}

// The index of a row by its holding text, so cases read like the lists.
int Row(eChosenLeadTable table, const std::string& holding)
{
    for (const sTableShape& shape : Tables()) {
        if (shape.m_table != table) continue;
        for (int i = 0; i < shape.m_size; ++i) {
            std::string text;
            shape.m_rows[i].mConvToString(text);
            if (text == holding) return i;
        }
    }
    throw "no such row";
}

int& At(sPairProfile& p, eChosenLeadTable table, const std::string& holding)
{
    return mChosenLead(p, table, Row(table, holding));
}

// The (table, row) pairs a preset's entries name.
std::set<std::pair<int, int>> OwnedRows(const sLeadPreset& preset)
{
    std::set<std::pair<int, int>> owned;
    for (const sLeadPresetEntry& entry : preset.m_entries)
        owned.insert({entry.m_table, mFindChosenLeadRow(entry.m_table, entry.m_row)});
    return owned;
}

// A profile whose chosen leads are random legal values (any set of cards
// within each row's minimum length, none included) and whose special
// opening-lead flags are random.
sPairProfile Scrambled(unsigned seed)
{
    std::mt19937 random(seed);
    sPairProfile p;
    for (const sTableShape& shape : Tables()) {
        for (int i = 0; i < shape.m_size; ++i) {
            const int places = shape.m_rows[i].m_minLength;
            const int mask = (8191 << (13 - places)) & 8191;
            mChosenLead(p, shape.m_table, i) = static_cast<int>(random() & static_cast<unsigned>(mask));
        }
    }
    for (bool& flag : p.m_aSpecialOpeningLeads) flag = (random() & 1) != 0;
    return p;
}

// Whether two profiles are equal outside the rows a preset owns (and outside
// its special opening-lead flag).
::testing::AssertionResult SameOutside(const sPairProfile& a, const sPairProfile& b,
                                       const sLeadPreset& preset)
{
    sPairProfile masked = b;
    for (const auto& [table, index] : OwnedRows(preset)) {
        const auto t = static_cast<eChosenLeadTable>(table);
        mChosenLead(masked, t, index) = mChosenLead(a, t, index);
    }
    if (preset.m_specialOpeningLead != sLeadPreset::kNoFlag)
        masked.m_aSpecialOpeningLeads[preset.m_specialOpeningLead] =
            a.m_aSpecialOpeningLeads[preset.m_specialOpeningLead];
    if (masked == a) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "an entry the preset does not own changed";
}

TEST(LeadPresets, EveryPresetTurnsOnAloneAndStays)
{
    for (const sPresetCase& c : Presets()) {
        SCOPED_TRACE(c.m_name);
        const sLeadPreset& preset = *c.m_preset;
        EXPECT_EQ(static_cast<int>(preset.m_entries.size()), c.m_entries);
        EXPECT_EQ(OwnedRows(preset).size(), preset.m_entries.size()) << "a row named twice";

        const sPairProfile fresh;
        EXPECT_EQ((fresh.*c.m_test)(), c.m_onByDefault);

        for (unsigned seed : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
            const sPairProfile before = seed == 0 ? fresh : Scrambled(seed);
            sPairProfile p = before;
            (p.*c.m_turnOn)();
            EXPECT_TRUE((p.*c.m_test)()) << "seed " << seed;
            EXPECT_TRUE(SameOutside(before, p, preset)) << "seed " << seed;
            EXPECT_TRUE(p.mValid()) << "seed " << seed;

            // The member is wired to its own list: it gives what the list gives.
            sPairProfile direct = before;
            preset.mTurnOn(direct);
            EXPECT_EQ(direct, p);
            EXPECT_EQ(preset.mIsOn(before), (before.*c.m_test)());

            const sPairProfile once = p;
            (p.*c.m_turnOn)();
            EXPECT_EQ(p, once) << "a second turn-on changed the profile, seed " << seed;
        }
    }
}

// The side's presets that each Part says combine or exclude one another;
// Journalist pairs are checked only for the last one winning its entries.
TEST(LeadPresets, TheLastTurnedOnWinsItsEntries)
{
    const std::set<std::pair<std::string, std::string>> excluding = {
        {"RusinowVsSuit", "ZeroOrTwoHigherVsSuit"}, {"ThirdFifthVsSuit", "FourthBestVsSuit"},
        {"ThirdFifthVsNT", "FourthBestVsNT"},       {"ThirdFifthVsNT", "LowestVsNT"},
        {"FourthBestVsNT", "LowestVsNT"},
    };
    for (const sPresetCase& first : Presets()) {
        for (const sPresetCase& last : Presets()) {
            if (&first == &last || first.m_side != last.m_side) continue;
            SCOPED_TRACE(std::string(first.m_name) + " then " + last.m_name);
            sPairProfile p;
            (p.*first.m_turnOn)();
            const sPairProfile between = p;
            (p.*last.m_turnOn)();
            EXPECT_TRUE((p.*last.m_test)());
            EXPECT_TRUE(SameOutside(between, p, *last.m_preset));

            const std::string a = first.m_name, b = last.m_name;
            if (a.starts_with("Journalist") || b.starts_with("Journalist")) continue;
            const bool excludes = excluding.count({a, b}) + excluding.count({b, a}) > 0;
            EXPECT_EQ((p.*first.m_test)(), !excludes);
        }
    }
}

// Rows that the published agreements say they leave alone; a turn-on must
// keep whatever they hold.
TEST(LeadPresets, RowsOutsideAListKeepTheirValues)
{
    constexpr auto S = kChosenUnbidOpeningVsSuit;
    constexpr auto N = kChosenUnbidOpeningVsNT;
    struct sLeftAlone {
        const char* m_preset;
        eChosenLeadTable m_table;
        std::vector<std::string> m_holdings;
    };
    const sLeftAlone cases[] = {
        {"JournalistVsSuit", S, {"AK", "KQ", "QJ", "JT", "T9", "Hx", "HH", "HHx"}},
        {"JournalistVsSuit", kChosenUnbidLaterVsSuit, {"KQ"}},
        {"JournalistVsNT", N, {"Hx", "HH"}},
        {"JournalistVsNT", kChosenPdSuitOpeningVsNT, {"Hx", "HH"}},
        {"RusinowVsSuit", S, {"xx", "Hx", "HH", "Txxxx+", "Txxx", "Txx", "Axx", "Axxx+", "Hxxxx+", "Hxxx"}},
        {"RusinowVsSuit", kChosenBothSuitOpeningVsSuit, {"xxx", "xxxx", "xxxxx+"}},
        {"ZeroOrTwoHigherVsSuit", S, {"KQT", "KQTx+", "98x", "9xx", "Txxxx+", "Txxx", "Txx"}},
        {"ZeroOrTwoHigherVsNT", N, {"AKQ+", "AKJx+", "AK", "98x", "xx", "Hxxxx+", "Hxxx"}},
        {"ZeroOrTwoHigherVsNT", kChosenOppSuitOpeningVsNT, {"AKQJ+", "AKQx+"}},
        {"MUDVsSuit", S, {"Txx", "T9x"}},
        {"MUDVsNT", N, {"Txx", "T9x"}},
        {"ThirdFifthVsSuit", S, {"KQT9+", "AKQx", "KJTx+"}},
        {"FourthBestVsSuit", S, {"KQT9+", "AKQx", "KJTx+"}},
        {"LowestVsNT", N, {"KQT9+", "AJT9+", "HHHx"}},
        {"LowestVsNT", kChosenPdSuitOpeningVsNT, {"xxx", "Hxx", "AK", "JT", "xx", "Hx", "HH"}},
    };
    for (const sLeftAlone& c : cases) {
        const auto owned = OwnedRows(*Preset(c.m_preset).m_preset);
        for (const std::string& holding : c.m_holdings) {
            EXPECT_EQ(owned.count({c.m_table, Row(c.m_table, holding)}), 0u)
                << c.m_preset << " names " << holding;
        }
    }
}

TEST(LeadPresets, JournalistAgainstANewProfile)
{
    const sPairProfile fresh;
    // Against suits the first entry it misses is KQT9+ of the unbid table: the
    // profile leads the king (4096) where the preset leads the queen.
    const int suitMiss = kJournalistLeadsVsSuit.mFirstEntryNotHeld(fresh);
    ASSERT_EQ(suitMiss, 0);
    const sLeadPresetEntry& suitEntry = kJournalistLeadsVsSuit.m_entries[suitMiss];
    EXPECT_EQ(suitEntry.m_table, kChosenUnbidOpeningVsSuit);
    EXPECT_EQ(suitEntry.m_row, kUnbidOpeningLeadsAgainstSuit[0]);
    EXPECT_EQ(fresh.m_aChosenUnbidOpeningLeadsAgainstSuit[0], k1st);

    // Against notrump it is AKT9+ (row 1): 4608 where the preset has 2048.
    const int ntMiss = kJournalistLeadsVsNT.mFirstEntryNotHeld(fresh);
    ASSERT_GE(ntMiss, 0);
    const sLeadPresetEntry& ntEntry = kJournalistLeadsVsNT.m_entries[ntMiss];
    EXPECT_EQ(ntEntry.m_table, kChosenUnbidOpeningVsNT);
    EXPECT_EQ(ntEntry.m_row, kUnbidOpeningLeadsAgainstNotrump[1]);
    EXPECT_EQ(fresh.m_aChosenUnbidOpeningLeadsAgainstNotrump[1], 4608);
}

TEST(LeadPresets, JournalistKeepsChoicesItDoesNotForbid)
{
    // AQJ+ against suits: the ace stays, the queen gives way to the jack.
    for (auto [before, after] : {std::pair{k1st, k1st}, std::pair{k2nd, k3rd}}) {
        sPairProfile p;
        At(p, kChosenUnbidOpeningVsSuit, "AQJ+") = before;
        p.mTurnOnJournalistLeadsVsSuit();
        EXPECT_EQ(At(p, kChosenUnbidOpeningVsSuit, "AQJ+"), after) << before;
        EXPECT_TRUE(p.mJournalistLeadsVsSuitAreOn());
    }
    // The notrump test compares whole values: AKxxx+ must lead the king or
    // the fifth card (2304); the king alone is not the agreement.
    sPairProfile p;
    p.mTurnOnJournalistLeadsVsNT();
    EXPECT_EQ(At(p, kChosenUnbidOpeningVsNT, "AKxxx+"), k2nd | k5th);
    At(p, kChosenUnbidOpeningVsNT, "AKxxx+") = k2nd;
    EXPECT_FALSE(p.mJournalistLeadsAreOnVsNT());
}

// One entry's turn-on from a given value, with the one-honour length row set
// first where the case needs it (0: leave it).
struct sEntryCase {
    const char* m_preset;
    eChosenLeadTable m_table;
    const char* m_holding;
    int m_before;
    const char* m_lengthRow;
    int m_lengthRowChosen;
    int m_after;
    bool m_heldBefore;  // whether the entry passed the preset's check as it was
};

TEST(LeadPresets, EntriesFollowTheirRules)
{
    constexpr auto S = kChosenUnbidOpeningVsSuit;
    constexpr auto N = kChosenUnbidOpeningVsNT;
    const sEntryCase cases[] = {
        // Length leads: the 2nd gives way to the card led from Hxxxx+ / Hxxx.
        {"RusinowVsSuit", S, "A98xx+", k1st | k2nd, "Hxxxx+", k4th, k1st | k4th, false},
        {"ZeroOrTwoHigherVsSuit", S, "A98xx+", k1st | k2nd, "Hxxxx+", k4th, k1st | k4th, false},
        {"RusinowVsSuit", S, "A98xx+", k2nd, "Hxxxx+", k4th | k5th, k5th, false},
        {"RusinowVsSuit", S, "K98xx+", k2nd, "Hxxxx+", k1st, k3rd, false},
        {"RusinowVsSuit", S, "A98x", k2nd, "Hxxx", k4th, k4th, false},
        {"RusinowVsSuit", S, "A98x", k2nd, "Hxxx", k5th, k3rd, false},  // no 5th in four cards
        {"ZeroOrTwoHigherVsNT", N, "K98xx+", k2nd, "Hxxxx+", k5th, k5th, false},
        {"RusinowVsSuit", S, "A98xx+", k3rd, "Hxxxx+", k4th, k3rd, true},
        // Replacing entries.
        {"ZeroOrTwoHigherVsNT", N, "AKQT+", k4th, nullptr, 0, k2nd, false},
        {"ZeroOrTwoHigherVsNT", N, "AKQT+", k1st | k3rd, nullptr, 0, k1st | k2nd, false},
        {"RusinowVsSuit", S, "9xx", k1st, nullptr, 0, k2nd, false},
        {"RusinowVsSuit", S, "K98", k1st, nullptr, 0, k1st, true},
        {"ThirdFifthVsSuit", S, "AKxx", k1st | k4th, nullptr, 0, k1st | k3rd, false},
        {"ThirdFifthVsNT", N, "A98xx+", k3rd, nullptr, 0, k3rd, true},
        {"FourthBestVsNT", N, "A98xx+", k3rd, nullptr, 0, k3rd, true},
        {"LowestVsNT", N, "A98xx+", k3rd, nullptr, 0, k3rd, true},
        {"FourthBestVsSuit", S, "xxxxx+", k3rd | k5th, nullptr, 0, k4th, false},
        {"ThirdFifthVsSuit", S, "xxxxx+", k3rd | k5th, nullptr, 0, k5th, false},
        {"LowestVsNT", N, "xxxxx+", k3rd | k5th, nullptr, 0, k5th, false},
        {"MUDVsSuit", S, "T9x", k1st, nullptr, 0, k1st, true},  // a row MUD leaves alone
        {"ThirdFifthVsNT", N, "HHxx", 0, nullptr, 0, k3rd, false},
        {"FourthBestVsSuit", S, "Axxx+", 0, nullptr, 0, 0, true},  // nothing to replace
        // Exact entries: set whatever was there, counted honours included.
        {"ZeroOrTwoHigherVsSuit", S, "K98", k1st, nullptr, 0, k3rd, false},
        {"ZeroOrTwoHigherVsSuit", S, "9xx", k1st, nullptr, 0, k1st, true},  // not in its list
        {"ThirdFifthVsNT", N, "Hxxx", k1st, nullptr, 0, k3rd, false},
        {"MUDVsNT", N, "xxx", k2nd | k3rd, nullptr, 0, k2nd, false},
        {"MUDVsSuit", S, "98x", 0, nullptr, 0, k2nd, false},
    };
    for (const sEntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_preset) + " " + c.m_holding + " from " + std::to_string(c.m_before));
        const sPresetCase& preset = Preset(c.m_preset);
        // Start from the preset turned on, so that the case's entry decides the test.
        sPairProfile p;
        (p.*preset.m_turnOn)();
        if (c.m_lengthRow) At(p, c.m_table, c.m_lengthRow) = c.m_lengthRowChosen;
        At(p, c.m_table, c.m_holding) = c.m_before;
        EXPECT_EQ((p.*preset.m_test)(), c.m_heldBefore);
        const sPairProfile before = p;
        (p.*preset.m_turnOn)();
        EXPECT_EQ(At(p, c.m_table, c.m_holding), c.m_after);
        if (c.m_lengthRow) {
            EXPECT_EQ(At(p, c.m_table, c.m_lengthRow), c.m_lengthRowChosen);
        }
        EXPECT_TRUE((p.*preset.m_test)());
        if (c.m_heldBefore) {
            EXPECT_EQ(p, before);
        }
    }
}

TEST(LeadPresets, LowestNeedsItsFlag)
{
    sPairProfile p;
    p.mTurnOnLowestLeadsVsNT();
    EXPECT_TRUE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
    p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] = false;
    EXPECT_EQ(kLowestLeadsVsNT.mFirstEntryNotHeld(p), -1);
    EXPECT_FALSE(p.mLowestLeadsAreOnVsNT());

    // Third-and-fifth and fourth-best leave the flag as it is.
    p.mTurnOnLowestLeadsVsNT();
    p.mTurnOnThirdFifthLeadsVsNT();
    EXPECT_TRUE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
    EXPECT_FALSE(p.mLowestLeadsAreOnVsNT());
    p.mTurnOnFourthBestLeadsVsNT();
    EXPECT_TRUE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
}

// A list naming a row that its table lacks.
constexpr sLeadConvention kMissingRow{kExactCards, 4096, 4096, 0, 7, 7};
constexpr sLeadConvention kAKQ{kExactCards, 7168, 7168, 0, 3, 3};       // AKQ, unbid vs suit row 19
constexpr sLeadConvention kKQx{kExactCards, 3072, 7168, 0, 3, 13};     // KQx+, row 23
constexpr sLeadConvention kA98xx{kExactCards, 4288, 8128, 0, 5, 13};   // A98xx+, row 40
constexpr sLeadPresetEntry kBrokenEntries[] = {
    {kChosenUnbidOpeningVsSuit, kAKQ, kPresetExact, k2nd, 0, {}},
    {kChosenUnbidOpeningVsSuit, kMissingRow, kPresetExact, k1st, 0, {}},
    {kChosenUnbidOpeningVsSuit, kKQx, kPresetExact, k2nd, 0, {}},
};
constexpr sLeadPreset kBroken{kBrokenEntries, "broken test", "broken turn-on",
                              kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch};
constexpr sLeadPresetEntry kBrokenLengthEntries[] = {
    {kChosenUnbidOpeningVsSuit, kA98xx, kPresetLengthLead, k2nd, 0, kMissingRow},
};
constexpr sLeadPreset kBrokenLength{kBrokenLengthEntries, "length test", "length turn-on",
                                    sLeadPreset::kNoFlag};

TEST(LeadPresets, AMissingRowThrowsTheOperationsName)
{
    sPairProfile p;
    p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch] = false;
    p.m_aChosenUnbidOpeningLeadsAgainstSuit[19] = k1st;
    // The test stops at the first entry not held, before the missing row.
    EXPECT_FALSE(kBroken.mIsOn(p));

    // The turn-on keeps what it wrote before the missing row, no more.
    EXPECT_EQ(ThrownText([&] { kBroken.mTurnOn(p); }), "broken turn-on");
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstSuit[19], k2nd);
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstSuit[23], sPairProfile().m_aChosenUnbidOpeningLeadsAgainstSuit[23]);
    EXPECT_FALSE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch]);
    EXPECT_EQ(ThrownText([&] { (void)kBroken.mIsOn(p); }), "broken test");

    // A length lead whose one-honour row is missing has lost its 2nd already;
    // its test never looks that row up.
    p.m_aChosenUnbidOpeningLeadsAgainstSuit[40] = k1st | k2nd;
    EXPECT_FALSE(kBrokenLength.mIsOn(p));
    EXPECT_EQ(ThrownText([&] { kBrokenLength.mTurnOn(p); }), "length turn-on");
    EXPECT_EQ(p.m_aChosenUnbidOpeningLeadsAgainstSuit[40], k1st);
    EXPECT_TRUE(kBrokenLength.mIsOn(p));
}

TEST(LeadPresets, EveryListedRowExistsAndFailuresNameTheMember)
{
    for (const sPresetCase& c : Presets()) {
        SCOPED_TRACE(c.m_name);
        for (const sLeadPresetEntry& entry : c.m_preset->m_entries) {
            EXPECT_GE(mFindChosenLeadRow(entry.m_table, entry.m_row), 0);
            if (entry.m_rule == kPresetLengthLead) {
                EXPECT_GE(mFindChosenLeadRow(entry.m_table, entry.m_lengthRow), 0);
            }
        }
    }
    EXPECT_STREQ(kJournalistLeadsVsSuit.m_testFailure, "sPairProfile::mJournalistLeadsVsSuitAreOn()");
    EXPECT_STREQ(kJournalistLeadsVsNT.m_turnOnFailure, "sPairProfile::mTurnOnJournalistLeadsVsNT()");
    EXPECT_STREQ(kZeroOrTwoHigherLeadsVsNT.m_testFailure, "sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT()");
    EXPECT_STREQ(kLowestLeadsVsNT.m_turnOnFailure, "sPairProfile::mTurnOnLowestLeadsVsNT()");
    EXPECT_EQ(mFindChosenLeadRow(kChosenUnbidLaterVsSuit, kMissingRow), -1);
}

}  // namespace

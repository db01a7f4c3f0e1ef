/*
 * Exercises the conversion of a sPairProfile's old lead and signal settings into the newer
 * agreements. Each test starts from default profiles, writes values into the m_aOldSignals arrays,
 * calls mSetNewSignalsBasedOnOldSignals and inspects the fields it filled. Leads are looked up by
 * the printed text of their holding, so the expectations don't depend on row numbers. An expected
 * lead is a sum of card bits: 4096 is the first card of the holding and each later card is half
 * the one before, so 256 is the fifth and 4352 is first plus fifth.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/play/signal_choices.h"
#include "engine/profiles/lead_convention.h"
#include "engine/profiles/pair_profile.h"

namespace {

// The chosen value of the row of a table that prints as the given text.
template <typename Chosen, typename Table>
int ChosenFor(Chosen const& chosen, Table const& table, const std::string& text)
{
    // One string serves all rows, so the comparison relies on mConvToString replacing the earlier
    // text instead of appending to it.
    std::string rowText;
    for (int i = 0; i < Table::mSize(); ++i) {
        table[i].mConvToString(rowText);
        // Row i of the table describes entry i of the chosen array, so the index found in one is
        // used directly in the other. If two rows printed alike, the first would win.
        if (rowText == text) return chosen[i];
    }
    // A misspelt or renamed holding is reported here without ending the test. The -1 that follows
    // equals none of the expected card sums, so the caller's own comparison fails as well.
    ADD_FAILURE() << "no row " << text;
    return -1;
}

// Ties the notrump array to the notrump table. ChosenFor accepts any pairing of array and table,
// so mixing them up would compile and read an unrelated entry.
int UnbidNT(const sPairProfile& p, const char* text)
{
    return ChosenFor(p.m_aChosenUnbidOpeningLeadsAgainstNotrump, kUnbidOpeningLeadsAgainstNotrump,
                     text);
}

int UnbidSuit(const sPairProfile& p, const char* text)
{
    return ChosenFor(p.m_aChosenUnbidOpeningLeadsAgainstSuit, kUnbidOpeningLeadsAgainstSuit, text);
}

// Old setting indices used below.
enum { NT_XXX = 1, NT_XXXX = 2, NT_XXXXX = 3, NT_T9X = 5, NT_AKX = 8, NT_AKJX = 10,
       // These index m_aOldSignalsAgainstNT and are not listed in numerical order.
       NT_KQJX = 12, NT_AJT9 = 11, NT_QT9X = 18, NT_9XX = 29, NT_98X = 30 };
// These index m_aOldSignalsAgainstSuit, which numbers its holdings separately: AKx+ is 9 here but
// 8 against notrump. An NT_ name used on the suit array would silently set another holding.
enum { SUIT_TXX = 4, SUIT_AKX = 9, SUIT_AQJ = 17 };
// These index m_aOldSignalsGeneral, and the same numbers select the rows of
// CSignalChoices::m_aGeneral that hold the option labels.
enum { G_NT = 0, G_SUIT = 1, G_ANY = 2, G_PRIMARY = 3, G_RELEVANT = 4, G_DISCARD = 5,
       G_ATTITUDE = 6, G_COUNT = 7, G_TRUMP = 8, G_OPP_COUNT = 9, G_SMITH_PD = 10,
       G_SMITH_LEADER = 11, G_DECEPTIVE = 12, G_OPPONENT = 13 };

// Builds a fresh profile, lets the callback edit its old settings and returns it converted. Every
// call starts over, so no setting leaks from one case into the next.
sPairProfile Converted(const std::function<void(sPairProfile&)>& old)
{
    sPairProfile p;
    old(p);
    // EXPECT rather than ASSERT, because a fatal GoogleTest assertion can't be used in a function
    // that returns a value. After a refused conversion the profile is still returned and the
    // caller's checks run on it.
    EXPECT_TRUE(p.mSetNewSignalsBasedOnOldSignals());
    return p;
}

// Sets the baseline for the other tests: with no old setting edited, these are the results that a
// single changed option is later seen to move.
TEST(SignalConversion, AllOldSettingsZero)
{
    const sPairProfile p = Converted([](sPairProfile&) {});
    EXPECT_EQ(UnbidNT(p, "KQT9+"), 4096);
    // The copied first card gives 4096 and card 3 adds 1024, hence 5120.
    EXPECT_EQ(UnbidNT(p, "AKT9+"), 5120);  // copy plus card 3
    EXPECT_EQ(UnbidNT(p, "AQT9+"), 2048);  // shifted copy
    EXPECT_EQ(UnbidNT(p, "A98xx+"), 256);  // low card of five, third/fifth
    EXPECT_EQ(UnbidNT(p, "T9xxx+"), 4352); // top and low card
    EXPECT_EQ(UnbidNT(p, "98xxx+"), 4352); // 98 rule
    EXPECT_EQ(UnbidNT(p, "ATx"), 5120);    // fixed
    EXPECT_EQ(UnbidNT(p, "HH"), 4096);
    EXPECT_EQ(UnbidSuit(p, "AQJ+"), 4096); // copy plus card 1
    EXPECT_EQ(UnbidSuit(p, "K98"), 1024);  // fixed third card
    EXPECT_EQ(UnbidSuit(p, "K98x"), 1024); // low card of four, third/fifth

    const sGeneralCaseEnumerationAgreements& e = p.m_generalCaseEnumerationAgreements;
    // These numbers are codes of the new enumerations, not old option numbers: an old primary
    // setting of 0 becomes 2 here, while 1 becomes 1 in the attitude case of RuleKinds.
    EXPECT_EQ(e.m_primaryPartnersLead, 2);
    EXPECT_EQ(e.m_cardingPartnersLead, 0);
    EXPECT_EQ(e.m_primaryDiscard, 1);
    EXPECT_EQ(e.m_trumpParityToOpponentLead, 4);
    EXPECT_EQ(e.m_againstSuitSignalCountToOpponentLead, 0);
    EXPECT_EQ(e.m_computerOpponent, 0);
    EXPECT_EQ(e.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, 2048);
    EXPECT_EQ(e.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, 0);
    // The sense is inverted: old option 0 allows deceptive signals and option 1 forbids them, as
    // the "no deceptive signals" case confirms.
    EXPECT_TRUE(p.m_aGeneralCaseAgreements[kGeneralCaseAllowDeceptiveSignals]);
    EXPECT_FALSE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
    EXPECT_FALSE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch]);
    EXPECT_TRUE(p.m_aSpecialLaterLeads[kSpecialLaterLeadTenFromOriginalQJ10PdEncourage]);
    EXPECT_FALSE(p.m_aSpecialLaterLeads[kSpecialLaterLeadHighSpotToDiscourageReturn]);
    // Compares every flag with its expected value, so a flag wrongly switched on fails just like a
    // missing one. The streamed index tells which entry was wrong.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(p.m_aThirdHandAgreements[i], i == 3 || i == 13) << i;
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(p.m_aSuitPreferenceAgreements[i], i == 1 || i == 2 || i == 10) << i;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.m_aDiscardingAgreements[i], i == 1 || i == 2) << i;
    EXPECT_TRUE(p.mValid());
}

// One case per rule kind and per general agreement, each with the old settings
// it needs and the entry it checks.
TEST(SignalConversion, RuleKinds)
{
    using Old = std::function<void(sPairProfile&)>;
    using Read = std::function<int(const sPairProfile&)>;
    // One row of the table below: old edits the settings, read reduces the converted profile to a
    // single int, and expected is compared with that int. Flags and pairs of fields are folded
    // into the int so that one loop can check every case.
    struct Case {
        const char* name;
        Old old;
        Read read;
        int expected;
    } cases[] = {
        {"lowest against NT: low card of five is the fifth",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_NT] = 2; },
         [](const sPairProfile& p) { return UnbidNT(p, "Hxxxx+"); }, 256},
        {"lowest against NT: top and low card with T9x 2",
         [](sPairProfile& p) {
             // Option 2 of T9x is its small card, so the top card does not join the sum. Under the
             // lowest style the low card of the four-card T9xx is the fourth, which leaves 512
             // alone.
             p.m_aOldSignalsGeneral[G_NT] = 2;
             p.m_aOldSignalsAgainstNT[NT_T9X] = 2;
         },
         [](const sPairProfile& p) { return UnbidNT(p, "T9xx"); }, 512},
        {"lowest against NT sets the special lead",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_NT] = 2; },
         [](const sPairProfile& p) {
             // The cast turns the flag into 0 or 1 to suit the int result of Read.
             return int(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
         },
         1},
        {"fourth against NT: low card of five is the fourth",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_NT] = 1; },
         [](const sPairProfile& p) { return UnbidNT(p, "A98xx+"); }, 512},
        {"fourth against NT: low card of four is the fourth",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_NT] = 1; },
         [](const sPairProfile& p) { return UnbidNT(p, "Hxxx") == 4096 ? UnbidSuit(p, "K98x") : -1; },
         1024},
        {"third/fifth against suits: AKQxx+ with AKx+ 2",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[SUIT_AKX] = 2; },
         [](const sPairProfile& p) { return UnbidSuit(p, "AKQxx+"); }, 256},
        {"fourth against suits: AKQxx+ with AKx+ 2",
         [](sPairProfile& p) {
             // AKx+ option 2 asks for the small card, and the general suit style decides which one
             // that is. In AKQxx+ it is the fifth, 256, in the case above with style 0, and the
             // fourth, 512, here with style 1.
             p.m_aOldSignalsAgainstSuit[SUIT_AKX] = 2;
             p.m_aOldSignalsGeneral[G_SUIT] = 1;
         },
         [](const sPairProfile& p) { return UnbidSuit(p, "AKQxx+"); }, 512},
        {"98 rule: eight with xxx middle copies xxxxx",
         [](sPairProfile& p) {
             // Three settings work together: the eight from 98x and the middle card from xxx send
             // the conversion to the xxxxx setting, whose option 3 is the fourth card, 4096 >> 3 =
             // 512.
             p.m_aOldSignalsAgainstNT[NT_98X] = 1;
             p.m_aOldSignalsAgainstNT[NT_XXX] = 1;
             p.m_aOldSignalsAgainstNT[NT_XXXXX] = 3;
         },
         [](const sPairProfile& p) { return UnbidNT(p, "98xxx+"); }, 512},
        {"98 rule: eight otherwise leads second or low",
         [](sPairProfile& p) {
             // With xxx left at 0 the xxxxx option is not copied. The result is second plus fifth
             // card, 2048 + 256 = 2304, although xxxxx is set to 3 as before.
             p.m_aOldSignalsAgainstNT[NT_98X] = 1;
             p.m_aOldSignalsAgainstNT[NT_XXXXX] = 3;
         },
         [](const sPairProfile& p) { return UnbidNT(p, "98xxx+"); }, 2304},
        {"98 rule: small card leads the low card",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_98X] = 2; },
         [](const sPairProfile& p) { return UnbidNT(p, "98xx"); }, 1024},
        {"9 rule: same as xxx copies xxxx",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_XXXX] = 2; },
         [](const sPairProfile& p) { return UnbidNT(p, "9xxx"); }, 1024},
        {"9 rule: otherwise its own card",
         [](sPairProfile& p) {
             // Moving xxx to 1 while 9xx stays at 0 makes the two differ, so the xxxx option 2
             // (1024) is ignored and 9xxx keeps its first card, 4096. In the case above both are 0
             // and xxxx is copied.
             p.m_aOldSignalsAgainstNT[NT_XXXX] = 2;
             p.m_aOldSignalsAgainstNT[NT_XXX] = 1;
         },
         [](const sPairProfile& p) { return UnbidNT(p, "9xxx"); }, 4096},
        {"shifted copy of QT9x 3",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_QT9X] = 3; },
         [](const sPairProfile& p) { return UnbidNT(p, "AQT9+"); }, 1024},
        {"fourth to other: AKJx 3 copies AKx+",
         [](sPairProfile& p) {
             // Option 3 is the fourth card of AKJx, but AKJ has only three. The AKx+ setting is
             // used in its place, and its option 1 is the second card, 2048.
             p.m_aOldSignalsAgainstNT[NT_AKJX] = 3;
             p.m_aOldSignalsAgainstNT[NT_AKX] = 1;
         },
         [](const sPairProfile& p) { return UnbidNT(p, "AKJ"); }, 2048},
        {"copy counts in the new holding: AKJx 3 leads the nine of AKJ9+",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_AKJX] = 3; },
         [](const sPairProfile& p) { return UnbidNT(p, "AKJ9+"); }, 512},
        {"fourth to first: KQJx 3",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_KQJX] = 3; },
         [](const sPairProfile& p) { return UnbidNT(p, "KQJ"); }, 4096},
        {"fourth to second: AJT9 3, later lead",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_AJT9] = 3; },
         [](const sPairProfile& p) { return p.m_aChosenUnbidLaterLeadsAgainstNotrump[5]; }, 2048},
        {"third to first: T9x 2",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_T9X] = 2; },
         [](const sPairProfile& p) { return UnbidNT(p, "T98+"); }, 4096},
        {"top and low card: AKx+ 1",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[NT_AKX] = 1; },
         [](const sPairProfile& p) { return UnbidNT(p, "AKxxx+"); }, 2304},
        {"copy plus card 1: AQJ 1",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[SUIT_AQJ] = 1; },
         [](const sPairProfile& p) { return UnbidSuit(p, "AQJ+"); }, 6144},
        {"third to low card: Txx 2, five cards",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[SUIT_TXX] = 2; },
         [](const sPairProfile& p) { return UnbidSuit(p, "Txxxx+"); }, 256},
        {"third to low card: Txx 2, four cards",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[SUIT_TXX] = 2; },
         [](const sPairProfile& p) { return UnbidSuit(p, "Txxx"); }, 1024},
        {"partner's suit copies xxxxx",
         [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[3] = 4; },
         [](const sPairProfile& p) { return p.m_aChosenPdSuitOpeningLeadsAgainstSuit[2]; }, 256},
        {"no signal to partner's lead",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_ANY] = 1; },
         [](const sPairProfile& p) {
             // Packs two codes into one number, the primary signal in the tens and the carding in
             // the units, so both are checked at once. The zero baseline would read 20 here;
             // switching the signal off must clear both.
             return p.m_generalCaseEnumerationAgreements.m_primaryPartnersLead * 10 +
                    p.m_generalCaseEnumerationAgreements.m_cardingPartnersLead;
         },
         0},
        {"attitude to partner's lead, high discourages",
         [](sPairProfile& p) {
             // Both settings are needed: the first selects attitude as the primary signal and the
             // second reverses its carding, which gives 1 and 1, read as 11.
             p.m_aOldSignalsGeneral[G_PRIMARY] = 1;
             p.m_aOldSignalsGeneral[G_ATTITUDE] = 1;
         },
         [](const sPairProfile& p) {
             return p.m_generalCaseEnumerationAgreements.m_primaryPartnersLead * 10 +
                    p.m_generalCaseEnumerationAgreements.m_cardingPartnersLead;
         },
         11},
        {"odd/even to partner's lead",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_PRIMARY] = 2; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_cardingPartnersLead; },
         2},
        {"count high-low shows odd",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_COUNT] = 1; },
         [](const sPairProfile& p) {
             // The single count setting must reach both the partner's lead and the discard, so 10
             // or 1 would show that just one of them was updated.
             return p.m_generalCaseEnumerationAgreements.m_cardingCountPartnersLead * 10 +
                    p.m_generalCaseEnumerationAgreements.m_cardingCountDiscard;
         },
         11},
        {"first discard not relevant",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_RELEVANT] = 1; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_primaryDiscard; }, 0},
        {"attitude discards, high discourages",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_ATTITUDE] = 1; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_primaryDiscard; }, 2},
        {"Lavinthal discards",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_DISCARD] = 3; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_primaryDiscard; }, 5},
        {"revolving discards",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_DISCARD] = 4; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_primaryDiscard; }, 6},
        {"no count to opponent's lead",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_OPP_COUNT] = 1; },
         [](const sPairProfile& p) {
             // One old option drives two fields, against suits and against notrump, and each must
             // become 2.
             return p.m_generalCaseEnumerationAgreements.m_againstSuitSignalCountToOpponentLead * 10 +
                    p.m_generalCaseEnumerationAgreements.m_againstNTSignalCountToOpponentLead;
         },
         22},
        {"Smith signals",
         [](sPairProfile& p) {
             // The two settings get different values on purpose: if leader and partner were
             // swapped, the result would be 21 instead of 12.
             p.m_aOldSignalsGeneral[G_SMITH_LEADER] = 1;
             p.m_aOldSignalsGeneral[G_SMITH_PD] = 2;
         },
         [](const sPairProfile& p) {
             return p.m_generalCaseEnumerationAgreements.m_smithSignalByLeader * 10 +
                    p.m_generalCaseEnumerationAgreements.m_smithSignalByLeadersPartner;
         },
         12},
        {"no trump signal", [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_TRUMP] = 1; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_trumpParityToOpponentLead; }, 0},
        {"high-low trump signal", [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_TRUMP] = 2; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_trumpParityToOpponentLead; }, 1},
        {"no deceptive signals", [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_DECEPTIVE] = 1; },
         [](const sPairProfile& p) { return int(p.m_aGeneralCaseAgreements[kGeneralCaseAllowDeceptiveSignals]); }, 0},
        {"Micro Bridge opponent",
         [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_OPPONENT] = 3; },
         [](const sPairProfile& p) {
             // This opponent changes the discard thresholds as well as the opponent code. Both
             // must be 8191, which has all thirteen low bits set, or the reader returns -1 and the
             // case fails whatever the code is.
             const auto& e = p.m_generalCaseEnumerationAgreements;
             return e.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard == 8191 &&
                            e.m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard == 8191
                        ? e.m_computerOpponent
                        : -1;
         },
         5},
        {"RoboBridge opponent", [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_OPPONENT] = 7; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_computerOpponent; }, 8},
        {"WBridge5 opponent", [](sPairProfile& p) { p.m_aOldSignalsGeneral[G_OPPONENT] = 6; },
         [](const sPairProfile& p) { return p.m_generalCaseEnumerationAgreements.m_computerOpponent; }, 11},
    };
    // Each case converts its own new profile, so the order of the table has no effect. The name is
    // printed on failure because the line number would be the same for all of them.
    for (const Case& c : cases) EXPECT_EQ(c.read(Converted(c.old)), c.expected) << c.name;
}

// The highest option of an old lead setting: the last card of its label.
int LastCard(const char* label)
{
    // The label must not be empty, since back() has no character to return then.
    const std::string text(label);
    // Positions count from 0 and the trailing "+" is not a card: "AKx+" has four characters and
    // gives 2, while "xx" gives 1.
    return int(text.size()) - (text.back() == '+' ? 2 : 1);
}

// Finds the highest option a general setting offers by scanning its label row. Option v has its
// label in column v + 1, so a last used column of 3 means option 2.
int LastOption(int row)
{
    int last = 0;
    // Starts at 1 to pass over the title, and "?" marks a column without an option. Going through
    // std::string compares the characters; comparing the raw pointers would not.
    for (int column = 1; column < 9; ++column)
        if (std::string(CSignalChoices::m_aGeneral[row][column]) != "?") last = column - 1;
    return last;
}

// Guards against a conversion that leaves some output untouched: leftovers from an earlier state
// would make the result depend on more than the old settings.
TEST(SignalConversion, ResultDependsOnlyOnTheOldSettingsAndIsValid)
{
    // Every old setting at its highest option, one at a time: the result
    // passes the validity check and a second run changes nothing.
    auto check = [](sPairProfile p, const std::string& what) {
        // ASSERT leaves only the lambda, so the loops below carry on with the next setting. The
        // profile is passed by value, so the changes made here stay local.
        ASSERT_TRUE(p.mSetNewSignalsBasedOnOldSignals()) << what;
        EXPECT_TRUE(p.mValid()) << what;
        const sPairProfile once = p;
        // Disturbs one output of each sort, a chosen lead, a flag and an enumeration, while the
        // old settings stay as they were. The second conversion has to overwrite all three to
        // match the saved result.
        p.m_aChosenUnbidOpeningLeadsAgainstNotrump[5] = 1;
        p.m_aThirdHandAgreements[0] = true;
        p.m_generalCaseEnumerationAgreements.m_trumpParityWhenRuffing = 3;
        ASSERT_TRUE(p.mSetNewSignalsBasedOnOldSignals());
        EXPECT_EQ(p, once) << what;
    };
    // The bound is the number of notrump settings, and i picks both the setting and its label. A
    // new profile in each round keeps all the other settings at their defaults.
    for (int i = 0; i < 31; ++i) {
        sPairProfile p;
        p.m_aOldSignalsAgainstNT[i] = LastCard(CSignalChoices::m_aAgainstNT[i]);
        check(p, "notrump " + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i) {
        sPairProfile p;
        p.m_aOldSignalsAgainstSuit[i] = LastCard(CSignalChoices::m_aAgainstSuit[i]);
        check(p, "suit " + std::to_string(i));
    }
    for (int i = 0; i < 14; ++i) {
        sPairProfile p;
        // The highest option is the one that an off-by-one in the column lookup would wrongly
        // refuse.
        p.m_aOldSignalsGeneral[i] = LastOption(i);
        check(p, "general " + std::to_string(i));
    }
}

// The old settings the engine's own private tables use stay valid under the
// stricter check of the general options.
TEST(SignalConversion, SettingsInUseConvertToAValidProfile)
{
    // Unlike the cases above, this sets all three old arrays in full, so the rules are tried in
    // combination.
    sPairProfile p;
    p.m_aOldSignalsAgainstSuit = {0, 2, 1, 0, 2, 0, 2, 3, 0, 0, 1, 0, 0, 0, 1,
                                  1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
    p.m_aOldSignalsAgainstNT = {0, 0, 1, 3, 2, 0, 2, 3, 1, 1, 1, 1, 0, 0, 0, 1,
                                1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    p.m_aOldSignalsGeneral = {1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
    // Checked before converting as well, so that a failure shows whether the old settings or the
    // converted agreements are at fault.
    EXPECT_TRUE(p.mValid());
    ASSERT_TRUE(p.mSetNewSignalsBasedOnOldSignals());
    EXPECT_TRUE(p.mValid());
    // Txx is entry 4 of the suit settings and holds 2, the small card. With the suit style at 1
    // that is the fourth card, 512; RuleKinds gets 256 from the same Txx option under style 0.
    EXPECT_EQ(UnbidSuit(p, "Txxxx+"), 512);  // fourth best against suits
    // The primary setting, entry 3 of the general list, is 1, which gives attitude here where the
    // zero baseline gives 2.
    EXPECT_EQ(p.m_generalCaseEnumerationAgreements.m_primaryPartnersLead, 1);
    EXPECT_FALSE(p.m_aGeneralCaseAgreements[kGeneralCaseAllowDeceptiveSignals]);
}

// Requires a refusal to be complete: a false result, no exception and a profile left exactly as it
// was.
TEST(SignalConversion, OutOfRangeOldSettingsAreRefusedNotThrown)
{
    using Old = std::function<void(sPairProfile&)>;
    // Each entry breaks one limit and leaves the rest at their defaults, so a refusal can only
    // come from that value. The limits covered are above and below the range, on the "+", and past
    // the last general option.
    const Old cases[] = {
        [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[0] = 13; },   // xx: no fourteenth card
        [](sPairProfile& p) { p.m_aOldSignalsAgainstNT[30] = -1; },
        [](sPairProfile& p) { p.m_aOldSignalsAgainstSuit[9] = 3; },  // the "+" of AKx+
        [](sPairProfile& p) { p.m_aOldSignalsGeneral[1] = 2; },      // one past the suit styles
        [](sPairProfile& p) { p.m_aOldSignalsGeneral[13] = 8; },     // one past the opponents
    };
    for (const Old& old : cases) {
        sPairProfile p;
        // Plants a known value in an output field, so that a conversion which wrote leads before
        // checking its input would be noticed.
        p.m_aChosenUnbidOpeningLeadsAgainstNotrump[0] = 0;
        old(p);
        // Copied after the bad value is in place, so the comparison also requires that the refused
        // setting itself is not corrected.
        const sPairProfile before = p;
        // Starts as true so that a call that throws before assigning also fails the check for
        // false.
        bool converted = true;
        EXPECT_NO_THROW(converted = p.mSetNewSignalsBasedOnOldSignals());
        EXPECT_FALSE(converted);
        EXPECT_EQ(p, before);
    }
}

}  // namespace

/*
 * Pins down the texts the display helpers produce for calls, cards, contracts, trick results and
 * deal numbers, plus the codes for vulnerability. Cases that depend on the interface language are
 * tables of deferred calls: a shared loop sets a case's language, builds its text, compares the
 * UTF-8 and goes back to English before the next case. Checks outside those tables set no language
 * themselves. Spacing, punctuation and line breaks are part of the expected texts, so a change in
 * layout fails here just as a wrong word does.
 */
#include "orvell/app/orvell_utils.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "kit/localization.h"

namespace {

// Runs the cases in one interface language and restores English afterwards.
class InLanguage {
public:
    explicit InLanguage(const char* language) { NLocalization::SetLanguage(QString::fromLatin1(language)); }
    // Goes back to English, not to the language set before, so nesting two of these would leave
    // the outer one's scope in English.
    ~InLanguage() { NLocalization::SetLanguage(QStringLiteral("en")); }
};

struct sTextCase {
    const char* language;
    // A function rather than a finished text: the table is built before any case's language is
    // set, so the text must be made later, inside the loop.
    std::function<NString()> make;
    const char* expected;
};

void Check(std::vector<sTextCase> const& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Must be constructed before make() runs and live until the comparison is done; its scope
        // is one pass of the loop, so no case inherits another's language.
        InLanguage language(cases[i].language);
        EXPECT_EQ(cases[i].make().GetUTF8(), cases[i].expected) << "case " << i << " (" << cases[i].language << ")";
    }
}

using namespace OrvellUtils;

TEST(DisplayText, CallsInEveryLanguage) {
    // The third argument picks how the strain is written, and some cases pass a plain bool there:
    // true gives the symbol, false the letter. The last asks for outlined symbols, which changes
    // hearts and diamonds but leaves the spade filled.
    Check({
        {"en", [] { return CallToString(PASS, kStrainLetters, false); }, "Pass"},
        {"en", [] { return CallToString(DBL, kStrainLetters, false); }, "Dbl"},
        {"en", [] { return CallToString(REDOUBLE, kStrainLetters, false); }, "Rdbl"},
        {"en", [] { return CallToString(kAnyCall, kStrainLetters, false); }, "Any"},
        {"en", [] { return CallToString(TWO_HEARTS, kStrainSymbols, true); }, "2\u2661"},
        {"en", [] { return CallToString(TWO_HEARTS, kStrainSymbols, false); }, "2\u2665"},
        {"en", [] { return CallToString(TWO_HEARTS, kStrainWords, false); }, "2 Hearts"},
        {"en", [] { return CallToString(TWO_DIAMONDS, true, true); }, "2\u2662"},
        {"en", [] { return CallToString(TWO_DIAMONDS, false, true); }, "2D"},  // outlined only with symbols
        {"en", [] { return CallToString(SEVEN_NOTRUMPS, kStrainLetters, false); }, "7NT"},
        {"en", [] { return CallToString(ONE_SPADE, kStrainSymbols, true); }, "1\u2660"},
        {"de", [] { return CallToString(PASS, kStrainLetters, false); }, "Passe"},
        {"de", [] { return CallToString(DBL, kStrainLetters, false); }, "X"},
        {"de", [] { return CallToString(THREE_NOTRUMPS, kStrainLetters, false); }, "3SA"},
        {"de", [] { return CallToString(TWO_HEARTS, kStrainWords, false); }, "2 Coeur"},
        {"de", [] { return CallToString(kAnyCall, kStrainLetters, false); }, "Beliebig"},
        {"fr", [] { return CallToString(REDOUBLE, kStrainLetters, false); }, "XX"},
        {"fr", [] { return CallToString(FOUR_SPADES, kStrainWords, false); }, "4 Piques"},
        {"fr", [] { return CallToString(ONE_NOTRUMP, kStrainSymbols, false); }, "1SA"},
    });
}

TEST(DisplayText, CodesThatAreNoCallShowQuestionMarks) {
    // The negative code must also end in the placeholder, so a lookup by code needs a check at
    // both ends.
    for (int code : {3, 15, 21, 31, 133, 159, 161, -1}) {
        EXPECT_EQ(CallToString(code, kStrainLetters, false).GetUTF8(), "???") << code;
    }
}

TEST(DisplayText, CardsInEveryLanguage) {
    Check({
        {"en", [] { return CardToString(sCard(SPADES, ACE), kStrainLetters, false); }, "AS"},
        {"en", [] { return CardToString(sCard(CLUBS, TEN), kStrainLetters, false); }, "10C"},
        {"en", [] { return CardToString(sCard(CLUBS, DEUCE), true, false); }, "2\u2663"},
        {"en", [] { return CardToString(sCard(HEARTS, NINE), true, true); }, "9\u2661"},
        {"en", [] { return CardToString(sCard(DIAMONDS, JACK), false, true); }, "JD"},
        {"de", [] { return CardToString(sCard(SPADES, QUEEN), kStrainLetters, false); }, "DS"},
        {"de", [] { return CardToString(sCard(SPADES, JACK), kStrainSymbols, false); }, "B\u2660"},
        {"fr", [] { return CardToString(sCard(HEARTS, KING), kStrainSymbols, false); }, "R\u2665"},
        {"fr", [] { return CardToString(sCard(CLUBS, JACK), kStrainLetters, false); }, "VC"},
    });
    EXPECT_EQ(CardToString(sCard(NO_SUIT, 0), kStrainLetters, false).GetUTF8(), "???");
    // Two ranks combined in one value name no single card; the result must be the placeholder, not
    // whichever rank matches first.
    EXPECT_EQ(CardToString(sCard(SPADES, ACE | KING), kStrainLetters, false).GetUTF8(), "???");
}

TEST(DisplayText, ContractsInEveryLanguage) {
    // Filled in before the table is built, because the lambda below captures a copy of it.
    sBelowLineEntry entry;
    entry.level = 3;
    entry.strain = NOTRUMP;
    entry.doubling = REDOUBLED;
    entry.declarer = WEST;
    // The declarer is named only by the forms that take one, and a passed-out deal drops it even
    // when given. A doubling style outside the known ones leaves the doubling out: 2 hearts
    // doubled shows just the bid.
    Check({
        {"en", [] { return ContractToString(FOUR_SPADES, SOUTH, DOUBLED, DOUBLING_STARS, false); }, "4\u2660* by South"},
        {"en", [] { return ContractToString(FOUR_SPADES, REDOUBLED, DOUBLING_STARS, false); }, "4\u2660**"},
        {"en", [] { return ContractToString(TWO_HEARTS, DOUBLED, DOUBLING_ABBREVIATED, true); }, "2\u2661 (Dbld)"},
        {"en", [] { return ContractToString(TWO_HEARTS, REDOUBLED, DOUBLING_WORDS, false); }, "2\u2665, Redoubled"},
        {"en", [] { return ContractToString(TWO_HEARTS, DOUBLED, static_cast<eContractDoublingStyle>(3), false); },
         "2\u2665"},
        {"en", [] { return ContractToString(ONE_CLUB, UNDOUBLED, DOUBLING_STARS, false); }, "1\u2663"},
        {"en", [] { return ContractToString(PASS, NORTH, UNDOUBLED, DOUBLING_STARS, false); }, "Passed Out"},
        {"en", [entry] { return ContractToString(entry, DOUBLING_STARS, false); }, "3NT** by West"},
        {"de", [] { return ContractToString(FOUR_SPADES, SOUTH, DOUBLED, DOUBLING_WORDS, false); },
         "4\u2660, Kontriert durch Süd"},
        {"de", [] { return ContractToString(TWO_HEARTS, DOUBLED, DOUBLING_ABBREVIATED, false); }, "2\u2665 (X)"},
        {"de", [] { return ContractToString(PASS, UNDOUBLED, DOUBLING_STARS, false); }, "Durchgepasst"},
        {"fr", [] { return ContractToString(SIX_NOTRUMPS, EAST, UNDOUBLED, DOUBLING_STARS, false); }, "6SA par Est"},
        {"fr", [] { return ContractToString(PASS, UNDOUBLED, DOUBLING_STARS, false); }, "Passe général"},
    });
}

TEST(DisplayText, ResultAgainstTheContract) {
    // The result is tricks taken minus level plus six: four spades needs 10, so 12 gives +2 and 8
    // gives -2. The padding is fixed text before the sign, not a column width, so -13 comes out
    // one character longer.
    struct {
        int call, tricks;
        const char* expected;
    } const cases[] = {
        {INVALID_BID, 9, " "},      {PASS, 7, "   ="},          {FOUR_SPADES, 12, "  +2"},
        {FOUR_SPADES, 8, "  -2"},   {FOUR_SPADES, 10, "   ="},  {SEVEN_NOTRUMPS, 0, "  -13"},
        {ONE_CLUB, 13, "  +6"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(uTricksToOvertricks(c.call, c.tricks).GetUTF8(), c.expected) << c.call << " " << c.tricks;
    }
}

TEST(DisplayText, DealNumbersInGroupsOfFive) {
    // Groups are cut from the right. A short leading group is zero-filled to four digits and
    // prefixed with N, so 7 becomes N0007, while a full leading group such as 12345 gets no N.
    struct {
        const char* digits;
        // Groups per line, also counted from the right, with 0 for no breaks: six groups with n =
        // 5 leave the first alone on its line. The hyphen stays before the break.
        int n;
        const char* expected;
    } const cases[] = {
        {"", 0, ""},
        {"7", 0, "N0007"},
        {"12345", 0, "12345"},
        {"123456", 0, "N0001-23456"},
        {"1234567890", 1, "12345-\n67890"},
        {"53644737765488792839237440000", 0, "N5364-47377-65488-79283-92374-40000"},
        {"53644737765488792839237440000", 2, "N5364-47377-\n65488-79283-\n92374-40000"},
        {"53644737765488792839237440000", 5, "N5364-\n47377-65488-79283-92374-40000"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(NewDealNumberToString(NString(c.digits), c.n).GetUTF8(), c.expected) << c.digits << " " << c.n;
    }
    // Nine digits split into 0001 and 23456, the same text that 123456 gets through zero-filling.
    EXPECT_EQ(NewDealNumberToString(CVectorOfDigits(std::string("000123456")), 0).GetUTF8(), "N0001-23456");
}

TEST(DisplayText, VulnerabilityCodes) {
    // The first flag counts 2 and the second 1, so swapping the arguments would exchange the two
    // middle results.
    EXPECT_EQ(uGetVul(false, false), 0);
    EXPECT_EQ(uGetVul(false, true), 1);
    EXPECT_EQ(uGetVul(true, false), 2);
    EXPECT_EQ(uGetVul(true, true), 3);
    EXPECT_EQ(uIntToString(-42).GetUTF8(), "-42");
}

}  // namespace

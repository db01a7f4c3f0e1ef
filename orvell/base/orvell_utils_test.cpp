/*
 * Checks the display texts and the claim question against exact strings in English, German and
 * French. Text cases are tables of functions that Check runs one by one under the language each
 * names; the remaining tests compare directly and count on English being set. Line and Step build
 * claim descriptions by hand, so the wording is tested without a table or a supervisor. The
 * helpers that read the session are not exercised here.
 */
#include "orvell/base/orvell_utils.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "kit/localization.h"

namespace {

// Runs the cases in one interface language and restores English afterwards.
class InLanguage {
public:
    explicit InLanguage(const char* language) { NLocalization::SetLanguage(QString::fromLatin1(language)); }
    // The language is shared by the whole program, so it must be set back: the tests that name no
    // language expect English texts.
    ~InLanguage() { NLocalization::SetLanguage(QStringLiteral("en")); }
};

struct sTextCase {
    const char* language;
    // A function and not a finished text, because the string must be looked up after the language
    // has been switched.
    std::function<NString()> make;
    const char* expected;
};

void Check(std::vector<sTextCase> const& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Lives for one turn of the loop, so the language returns to English before the next case
        // sets its own.
        InLanguage language(cases[i].language);
        // EXPECT_EQ reports a mismatch and goes on, so one wrong text does not hide the later
        // cases; the index and language tell which row failed.
        EXPECT_EQ(cases[i].make().GetUTF8(), cases[i].expected) << "case " << i << " (" << cases[i].language << ")";
    }
}

using namespace OrvellUtils;

// Covers the calls without a strain, the three strain tables and the outlined symbols. The outline
// touches only hearts and diamonds: one spade keeps its filled symbol with the flag on. In French
// the symbol table still spells notrump, as "1SA".
TEST(DisplayText, CallsInEveryLanguage) {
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
    // Codes 3, 15 and -1 lie below the lowest bid, 16. 21 is 16 + 5 and 31 is 16 + 15, so their
    // strains lie past notrump. 133 lies just above the accepted range, and 159 and 161 enclose
    // 160, the code of "Any".
    for (int code : {3, 15, 21, 31, 133, 159, 161, -1}) {
        EXPECT_EQ(CallToString(code, kStrainLetters, false).GetUTF8(), "???") << code;
    }
}

// Rank letters follow the language while the suit letters are the same in all three: the queen of
// spades is "DS" in German and the jack of clubs "VC" in French. The ten reads "10", two
// characters.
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
    // This is the card GetLastCardPlayed returns when nothing has been played, so it must have a
    // harmless text.
    EXPECT_EQ(CardToString(sCard(NO_SUIT, 0), kStrainLetters, false).GetUTF8(), "???");
    // Two rank bits are a holding and not a card, so the whole text is replaced, although the suit
    // is valid.
    EXPECT_EQ(CardToString(sCard(SPADES, ACE | KING), kStrainLetters, false).GetUTF8(), "???");
}

TEST(DisplayText, ContractsInEveryLanguage) {
    // The form that takes a score entry has to rebuild the call: 3 * 16 + 4 = 52, shown as "3NT".
    // The lambda below copies the entry.
    sBelowLineEntry entry;
    entry.level = 3;
    entry.strain = NOTRUMP;
    entry.doubling = REDOUBLED;
    entry.declarer = WEST;
    // Style 3 is outside the enum and must add no mark although the contract is doubled. The
    // passed-out case is given North as declarer to show that no seat is named.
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
    struct {
        const char* digits;
        int n;
        // The long number has 29 digits: five full groups and four digits over, which one "N"
        // fills up. With n = 2 the breaks fall at the fourth and second joints from the right.
        // With n = 5 only the fifth joint qualifies, the one after the leftmost group.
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
    // The text is the same whether or not the leading zeros survive in the vector: "0001" is
    // filled with "N" and "1" with "N000".
    EXPECT_EQ(NewDealNumberToString(CVectorOfDigits(std::string("000123456")), 0).GetUTF8(), "N0001-23456");
}

// North-South counts 2 and East-West 1, so the two sides add up to 3. The code is also the offset
// into the vulnerability names, so the order matters.
TEST(DisplayText, VulnerabilityCodes) {
    EXPECT_EQ(uGetVul(false, false), 0);
    EXPECT_EQ(uGetVul(false, true), 1);
    EXPECT_EQ(uGetVul(true, false), 2);
    EXPECT_EQ(uGetVul(true, true), 3);
    EXPECT_EQ(uIntToString(-42).GetUTF8(), "-42");
}

}  // namespace

namespace {

// Builds a description from its steps in the order given.
sClaimDescription Line(std::initializer_list<sClaimSentence> sentences) {
    sClaimDescription description;
    // Must be 0 before the loop, which uses the count as the next free index and raises it with
    // each step.
    description.m_numSentences = 0;
    for (sClaimSentence const& sentence : sentences) description.m_sentences[description.m_numSentences++] = sentence;
    return description;
}

// The kind is a plain int so that a case can pass one beyond the enum, such as 11. Kinds whose
// sentence names no card leave both at their default.
sClaimSentence Step(int kind, sCard card = sCard(), sCard other = sCard()) { return sClaimSentence{kind, card, other}; }

// Each case fixes the full text, blanks and line breaks included: two blanks follow each sentence,
// and a line break follows each second one. An odd number of steps therefore ends in blanks and an
// even number in a line break.
TEST(ClaimText, HeaderAndTwoStepsALine) {
    // Shared by the cases in which North claims three tricks.
    const char* const header3 = "North wants to claim 3 tricks. Do you wish to allow the claim?\n\n";
    struct {
        ePlayer claimer;
        int remaining;
        sClaimDescription line;
        std::string expected;
    } const cases[] = {
        // After "Trumps are drawn." the second step keeps its first form.
        {NORTH, 3, Line({Step(CS_TRUMPS_DRAWN), Step(CS_CASH, sCard(SPADES, ACE)), Step(CS_CASH, sCard(SPADES, KING))}),
         std::string(header3) + "Trumps are drawn.  Cashing AS.  \nThen cashing KS.  "},
        // ... except "Trumps are known to be drawn."
        {NORTH, 3, Line({Step(CS_TRUMPS_DRAWN), Step(CS_TRUMPS_KNOWN_DRAWN)}),
         std::string(header3) + "Trumps are drawn.  Then trumps are known to be drawn.  \n"},
        // The ruff right after "Crossruffing" takes the first form, later ruffs the "Then" form.
        {SOUTH, 4,
         Line({Step(CS_CROSSRUFF), Step(CS_RUFF, sCard(CLUBS, DEUCE), sCard(SPADES, THREE)),
               Step(CS_RUFF, sCard(DIAMONDS, TEN), sCard(HEARTS, FOUR)), Step(CS_LEAD_TO, sCard(HEARTS, FIVE), sCard(HEARTS, JACK))}),
         "South wants to claim 4 tricks. Do you wish to allow the claim?\n\n"
         "Crossruffing, as follows.  Ruffing 2C with 3S.  \nThen ruffing TD with 4H.  Then leading 5H to JH.  \n"},
        // One trick left, one step: no line break after it.
        {EAST, 1, Line({Step(CS_CASH, sCard(CLUBS, TEN))}),
         "East wants to claim the remaining tricks. Do you wish to allow the claim?\n\nCashing TC.  "},
        // A defender's claim: whole suits from the top, then the hand is good.
        {WEST, 5,
         Line({Step(CS_TRUMPS_DRAWN), Step(CS_CASH_SUIT_DOWN, sCard(HEARTS, 0)), Step(CS_CASH_SUIT_DOWN, sCard(SPADES, 0)),
               Step(CS_HAND_GOOD)}),
         "West wants to claim 5 tricks. Do you wish to allow the claim?\n\nTrumps are drawn.  Cashing hearts, from "
         "highest to lowest.  \nThen cashing spades, from highest to lowest.  Then my hand is good.  \n"},
        {NORTH, 2, Line({Step(CS_CASH_DISCARDING, sCard(DIAMONDS, QUEEN), sCard(CLUBS, DEUCE)), Step(CS_DECLARER_ALL_TRUMP),
                         Step(CS_DUMMY_ALL_TRUMP)}),
         "North wants to claim 2 tricks. Do you wish to allow the claim?\n\nCashing QD, discarding 2C.  "
         "Then declarer's hand is all trump.  \nThen dummy's hand is all trump.  "},
        // Nobody claims; a kind beyond the known ones shows only its separator.
        {NO_PLAYER, 2, Line({}), "None wants to claim 2 tricks. Do you wish to allow the claim?\n\n"},
        {NORTH, 3, Line({Step(CS_CASH, sCard(SPADES, ACE)), Step(11)}), std::string(header3) + "Cashing AS.    \n"},
    };
    // The steps of a case decide its forms. In the crossruff case step 1 follows the crossruff and
    // reads "Ruffing 2C with 3S.", while step 2 follows a ruff and reads "Then ruffing TD with
    // 4H.".
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(OrvellUtils::uGetClaimMessage(cases[i].claimer, cases[i].remaining, cases[i].line).GetUTF8(),
                  cases[i].expected)
            << "case " << i;
    }
}

TEST(ClaimText, FollowsTheInterfaceLanguage) {
    // Three steps that need a card, two cards and a suit word, so each way of filling a sentence
    // is seen in translation. None of them follows a trump or crossruff sentence, so the second
    // and third take the "then" form.
    sClaimDescription const line = Line({Step(CS_CASH, sCard(SPADES, QUEEN)), Step(CS_RUFF, sCard(HEARTS, JACK), sCard(CLUBS, KING)),
                                         Step(CS_CASH_SUIT_DOWN, sCard(HEARTS, 0))});
    // The lambdas refer to the line above by reference, which holds because Check calls them
    // before the test returns.
    Check({
        {"de", [&] { return OrvellUtils::uGetClaimMessage(NORTH, 3, line); },
         "Nord möchte 3 Stiche beanspruchen. Wollen Sie den Claim annehmen?\n\n"
         "Ich spiele DS ab.  Dann steche ich BH mit KC.  \nDann spiele ich Coeur ab, von oben nach unten.  "},
        {"fr", [&] { return OrvellUtils::uGetClaimMessage(NORTH, 3, line); },
         "Nord revendique 3 lev\u00e9es. Acceptez-vous la revendication ?\n\n"
         "J'encaisse DS.  Puis je coupe VH avec RC.  \nPuis j'encaisse c\u0153urs, du plus haut au plus bas.  "},
    });
}

}  // namespace

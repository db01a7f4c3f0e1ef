/*
 * Tests what constraints answer for a given table and how the play rules use those answers. The
 * first test runs a list of cases: a table is set up from a deal, an auction and the cards played,
 * a constraint is made, and its answer is compared. The second test puts constraints into lead,
 * second, third and fourth hand and discard rules, and asks them at the matching point of a trick.
 * Counters shared with the constraints show when they were asked and that the rules deleted them,
 * so the counters must outlive the rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "zurediv/rules/constrained_rules.h"
#include "zurediv/rules/rules_test_support.h"

using namespace rules_test;

namespace {

// With North as dealer this makes North declarer in four spades, so East leads. The first four
// cards of a plays text are therefore East's, South's, West's and North's, in that order.
const char* kSpadesByNorth = "1S P 4S P P P";
const char* kFirstTrick = "AD 8D 5D 2D";  // East wins it
// Eleven cards, ending just before West's turn. North wins the first trick with the QS and the
// second with the AS, then leads the KS. West gave its two spades, the 6S and the 7S, to those
// first two tricks, so it cannot follow to the third.
const char* kWestVoidInSpades = "3S 8S 6S QS AS 4S 9S 7S KS 5S TS";

// Needs at least four cards: [] checks no bounds, so fewer would read past the end of the vector.
// A fifth card would be ignored.
CFixedLenVec4<sCard> Trick(std::vector<sCard> const& cards)
{
    CFixedLenVec4<sCard> trick;
    for (int p = 0; p < 4; ++p) trick[p] = cards[static_cast<size_t>(p)];
    return trick;
}

struct sConstraintCase {
    const char* name;
    // Held by reference, so the string must live as long as the case.
    const std::string& deal;
    const char* plays;
    // Makes a new constraint at every call and hands its ownership to the caller, so the case
    // itself has nothing to delete.
    std::function<CConstraint*()> constraint;
    bool holds;
};

// A constraint of the tests: answers as told and counts its checks and its deletion.
class CCountingConstraint : public CConstraint {
public:
    CCountingConstraint(bool answer, int& checks, int& deleted) : m_answer(answer), m_checks(checks), m_deleted(deleted)
    {
    }
    // The override compiles because the base destructor is virtual, and so a delete through a
    // CConstraint pointer arrives here and is counted.
    ~CCountingConstraint() override { ++m_deleted; }
    bool mCheck(CTableSupervisor const&) const override
    {
        ++m_checks;
        return m_answer;
    }

private:
    bool m_answer;
    // The counts live in the test, not in the constraint, because they are read after a rule has
    // deleted it. Being references, they can also be raised from the const mCheck.
    int& m_checks;
    int& m_deleted;
};

}  // namespace

TEST(RuleConstraints, HoldAsTheTableStands)
{
    // After the first trick East-West have won 1 and North-South 0, so for East-West 1 > 1 fails,
    // 1 < 2 holds and 1 >= 2 fails. The relative cases compare the first seat's length with the
    // second's: North's four spades against East's four fail OP_GREATER but pass OP_LESS_EQUAL.
    // Ranges include both ends, as 3 to 3 accepts three cards. Suit lengths follow the play: East
    // has two diamonds left once the AD is gone.
    const sConstraintCase cases[] = {
        {"no card played before the opening lead", kDeal1, "", [] { return new CHasCardBeenPlayedConstraint(Card("AD")); },
         false},
        {"a card played to the trick in progress counts at once", kDeal1, "AD",
         [] { return new CHasCardBeenPlayedConstraint(Card("AD")); }, true},
        {"no trick before the first is complete", kDeal1, "",
         [] { return new CTrickConstraint(Trick(Cards("AD 8D 5D 2D"))); }, false},
        {"the trick in progress is not seen with three cards", kDeal1, "AD 8D 5D",
         [] { return new CTrickConstraint(Trick(Cards("AD 8D 5D 2D"))); }, false},
        {"a completed trick is seen", kDeal1, kFirstTrick,
         [] { return new CTrickConstraint(Trick(Cards("AD 8D 5D 2D"))); }, true},
        {"a completed trick matches ranges", kDeal1, kFirstTrick,
         [] {
             // Ranks are single bits, so one sCard can stand for several cards. TEN - 1 sets the
             // bits below the ten and takes the 8D; SEVEN | (SEVEN - 1) is the seven and
             // everything lower and takes the 5D. Each pattern is compared with the card at its
             // own place in the trick.
             return new CTrickConstraint(Trick({sCard(DIAMONDS, AK), sCard(DIAMONDS, TEN - 1),
                                                sCard(DIAMONDS, SEVEN | (SEVEN - 1)), sCard(DIAMONDS, THREE | DEUCE)}));
         },
         true},
        {"a completed trick differing in one card", kDeal1, kFirstTrick,
         [] { return new CTrickConstraint(Trick(Cards("AD 8D 5D 3D"))); }, false},
        {"tricks won = 0 before the lead, North-South", kDeal1, "",
         [] { return new CNumTricksWonConstraint(NORTH_SOUTH, 0, OP_EQUAL); }, true},
        {"tricks won = 0 before the lead, East-West", kDeal1, "",
         [] { return new CNumTricksWonConstraint(EAST_WEST, 0, OP_EQUAL); }, true},
        {"tricks won = 1", kDeal1, kFirstTrick, [] { return new CNumTricksWonConstraint(EAST_WEST, 1, OP_EQUAL); },
         true},
        {"tricks won > 1", kDeal1, kFirstTrick, [] { return new CNumTricksWonConstraint(EAST_WEST, 1, OP_GREATER); },
         false},
        {"tricks won < 2", kDeal1, kFirstTrick, [] { return new CNumTricksWonConstraint(EAST_WEST, 2, OP_LESS); },
         true},
        {"tricks won >= 2", kDeal1, kFirstTrick,
         [] { return new CNumTricksWonConstraint(EAST_WEST, 2, OP_GREATER_EQUAL); }, false},
        {"tricks won <= 0 by the side that lost the trick", kDeal1, kFirstTrick,
         [] { return new CNumTricksWonConstraint(NORTH_SOUTH, 0, OP_LESS_EQUAL); }, true},
        {"an operator code outside the five", kDeal1, kFirstTrick,
         [] { return new CNumTricksWonConstraint(EAST_WEST, 1, 7); }, false},
        {"relative > with four spades against three", kDeal1, "",
         [] { return new CRelativeNumCardsInSuitConstraint(NORTH, SOUTH, OP_GREATER, SPADES); }, true},
        {"relative > with three spades against four", kDeal1, "",
         [] { return new CRelativeNumCardsInSuitConstraint(SOUTH, NORTH, OP_GREATER, SPADES); }, false},
        {"relative > with equal lengths", kDeal1, "",
         [] { return new CRelativeNumCardsInSuitConstraint(NORTH, EAST, OP_GREATER, SPADES); }, false},
        {"relative <= with equal lengths", kDeal1, "",
         [] { return new CRelativeNumCardsInSuitConstraint(NORTH, EAST, OP_LESS_EQUAL, SPADES); }, true},
        {"cards in a suit: exactly three in 3 to 3", kDeal1, "",
         [] { return new CNumCardsInSuitConstraint(SOUTH, SPADES, sRange{3, 3}); }, true},
        {"cards in a suit: exactly three in 2 to 2", kDeal1, "",
         [] { return new CNumCardsInSuitConstraint(SOUTH, SPADES, sRange{2, 2}); }, false},
        {"cards in a suit: a void in 0 to 0", kDeal2, "",
         [] { return new CNumCardsInSuitConstraint(WEST, CLUBS, sRange{0, 0}); }, true},
        {"cards in a suit: a void in 1 to 13", kDeal2, "",
         [] { return new CNumCardsInSuitConstraint(WEST, CLUBS, sRange{1, 13}); }, false},
        {"cards in a suit count the cards left", kDeal1, kFirstTrick,
         [] { return new CNumCardsInSuitConstraint(EAST, DIAMONDS, sRange{2, 2}); }, true},
        {"card remaining with its holder", kDeal1, "", [] { return new CIsCardRemainingConstraint(NORTH, Card("AS")); },
         true},
        {"card remaining with another seat", kDeal1, "", [] { return new CIsCardRemainingConstraint(EAST, Card("AS")); },
         false},
        {"card remaining once played", kDeal1, "AD", [] { return new CIsCardRemainingConstraint(EAST, Card("AD")); },
         false},
        {"winner: nothing of North or South above it", kDeal1, "", [] { return new CWinnerConstraint(Card("AH")); },
         true},
        {"winner: North holds a higher card", kDeal1, "", [] { return new CWinnerConstraint(Card("QH")); }, false},
        {"winner: North holds the card and a lower one", kDeal1, "", [] { return new CWinnerConstraint(Card("JD")); },
         false},
        {"winner: South void, North lower", kDeal2, "", [] { return new CWinnerConstraint(Card("6D")); }, true},
        {"winner: a card of no rank fails when North holds its suit", kDeal2, "",
         [] { return new CWinnerConstraint(sCard(DIAMONDS, 0)); }, false},
    };
    for (sConstraintCase const& c : cases) {
        // All cases share one expectation, so the name is what tells a failing case from the
        // others.
        SCOPED_TRACE(c.name);
        CTableSupervisor& table = Table(c.deal, NORTH, kSpadesByNorth, c.plays);
        const std::unique_ptr<CConstraint> constraint(c.constraint());
        EXPECT_EQ(constraint->mCheck(table), c.holds);
    }
}

TEST(ConstrainedRules, ApplyWhenTheirCardIsFoundAndEveryConstraintHolds)
{
    int checks = 0;
    // Six counting constraints are made below: two for the failing lead rule and one for each of
    // the four discard rules. The other kinds of constraint do not touch this count.
    int deleted = 0;
    auto counting = [&](bool answer) { return new CCountingConstraint(answer, checks, deleted); };
    sSeatPlayState state;

    {
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth);
        // The KS is North's, so the rule passes over it and takes the next card of its list, the
        // AD.
        COnLeadWithConstraintsRule holds(EAST, Cards("KS AD"), {new CNumTricksWonConstraint(NORTH_SOUTH, 0, OP_EQUAL)});
        EXPECT_TRUE(holds.mCheck(table, state));
        EXPECT_EQ(holds.mGetCard(), Card("AD"));
        // A failing constraint: false, though the card found stays recorded.
        COnLeadWithConstraintsRule fails(EAST, Cards("AD"), {counting(true), counting(false)});
        EXPECT_FALSE(fails.mCheck(table, state));
        EXPECT_EQ(fails.m_chosenCard, Card("AD"));
        // Both constraints were asked, so a true answer does not end the asking. The false one
        // stands last, and the count does not tell whether others would be asked after it.
        EXPECT_EQ(checks, 2);
    }
    {
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth, "AD");
        // An empty constraint list holds, so the led card and the card list decide. The AD fits
        // the AKQ pattern, and the KD is passed over for the 8D.
        CSecondHandPlayWithConstraintsRule noConstraints(SOUTH, sCard(DIAMONDS, AKQ), Cards("KD 8D"), {});
        EXPECT_TRUE(noConstraints.mCheck(table, state));
        EXPECT_EQ(noConstraints.mGetCard(), Card("8D"));
        // Without a card to find the rule fails, even though no constraint stands against it.
        CSecondHandPlayWithConstraintsRule noCards(SOUTH, sCard(DIAMONDS, AKQ), {}, {});
        EXPECT_FALSE(noCards.mCheck(table, state));
        // The 8D could be played, but the pattern asks for a heart lead and a diamond was led.
        CSecondHandPlayWithConstraintsRule otherSuitLed(SOUTH, sCard(HEARTS, AKQ), Cards("8D"), {});
        EXPECT_FALSE(otherSuitLed.mCheck(table, state));
    }
    {
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth, "AD 8D");
        CThirdHandPlayWithConstraintsRule rule(WEST, Card("AD"), Card("8D"), Cards("9C 5D"),
                                               {new CIsCardRemainingConstraint(NORTH, Card("AS"))});
        EXPECT_TRUE(rule.mCheck(table, state));
        EXPECT_EQ(rule.mGetCard(), Card("5D"));  // the club would revoke
    }
    {
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D");
        CFourthHandPlayWithConstraintsRule rule(NORTH, Card("AD"), Card("8D"), Card("5D"), Cards("2D"),
                                                {new CHasCardBeenPlayedConstraint(Card("AD"))});
        EXPECT_TRUE(rule.mCheck(table, state));
        EXPECT_EQ(rule.mGetCard(), Card("2D"));
    }
    {
        // Discarding: the constraints are asked first, and only when the seat cannot follow.
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth, kWestVoidInSpades);
        // West is void in the spades led, so a club may go. The AC comes first in the list but is
        // passed over for the 9C.
        CDiscardWithConstraintsRule holds(WEST, Cards("AC 9C"), {counting(true)});
        EXPECT_TRUE(holds.mCheck(table, state));
        EXPECT_EQ(holds.mGetCard(), Card("9C"));
        CDiscardWithConstraintsRule fails(WEST, Cards("9C"), {counting(false)});
        // A marker set beforehand: still finding the 2C after the check proves that the failing
        // constraint stopped the rule before it recorded a card. The lead rule above does record
        // its card before it fails.
        fails.m_chosenCard = Card("2C");
        EXPECT_FALSE(fails.mCheck(table, state));
        EXPECT_EQ(fails.m_chosenCard, Card("2C"));
    }
    // The rules above have already raised the count; from here on it must stay at zero.
    checks = 0;
    {
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth, "AD 8D");
        // West can follow to the diamond lead, so the rule fails without asking its constraint,
        // which would have said yes.
        CDiscardWithConstraintsRule following(WEST, Cards("9C"), {counting(true)});
        EXPECT_FALSE(following.mCheck(table, state));
        CTableSupervisor& onLead = Table(kDeal1, NORTH, kSpadesByNorth);
        // On lead no suit has been led that East could fail to follow, so this is no discard
        // either.
        CDiscardWithConstraintsRule leading(EAST, Cards("AD"), {counting(true)});
        EXPECT_FALSE(leading.mCheck(onLead, state));
        EXPECT_EQ(checks, 0);
    }
    {
        // After the thirteenth trick there is no seat to play.
        CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth);
        PlayLowest(table, 52);
        // The rules have no constraints, so no constraint can be the reason for the false answers.
        for (int seat = NORTH; seat <= WEST; ++seat) {
            COnLeadWithConstraintsRule rule(static_cast<ePlayer>(seat), Cards("AS AH AD AC"), {});
            EXPECT_FALSE(rule.mCheck(table, state));
        }
    }
    // Every constraint handed to a rule was deleted with it, once.
    EXPECT_EQ(deleted, 6);
}

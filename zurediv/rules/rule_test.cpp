/*
 * Checks the card rules against real table positions built from a deal, an auction and a string of
 * plays. The first test runs a table of cases through one loop: set up the table, create the rule,
 * prepare the seat's state, call mCheck and compare the card. The second plays a deal down to its
 * last trick to check the upper end of the trick numbering. The small builders at the top turn
 * short card lists into the patterns, histories and discard settings that the rules take.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "zurediv/rules/rule.h"
#include "zurediv/rules/rules_test_support.h"

using namespace rules_test;

namespace {

// D1, North declares four spades; East leads.
const char* kSpadesByNorth = "1S P 4S P P P";
// Two rounds of spades won by North, then North's king: West, void, plays fourth.
const char* kWestVoidInSpades = "3S 8S 6S QS AS 4S 9S 7S KS 5S TS";
// D2, North declares four hearts (East leads); West declares them (North leads); North in notrump.
const char* kHeartsByNorth = "1H P 4H P P P";
// Used with the same plays as the heart contract, so the trump suit alone changes the outcome:
// after KC 3C, West's 2H is an ordinary discard here but a trump to be passed over there.
const char* kNotrumpByNorth = "1N P P P";

// Takes a mask of ranks, so the result can stand for several cards at once, unlike the single
// cards written as text.
sCard Pattern(eSuit suit, int ranks) { return sCard(suit, ranks); }

CFixedLenVec13By4<sCard> History(std::vector<sCard> const& cards)
{
    CFixedLenVec13By4<sCard> history;
    // Cards fill the history trick by trick: index 5 goes to trick 1, position 1. The 13 by 4
    // table has room for 52 cards. Slots left over keep their default, which does no harm as long
    // as the rule's trick index and position stop before them.
    for (size_t i = 0; i < cards.size(); ++i) history(static_cast<int>(i / 4), static_cast<int>(i % 4)) = cards[i];
    return history;
}

// Takes at most three entries, the size of the arrays. Entries not given stay NO_SUIT and end the
// order, so an empty list sets the flag and nothing else, which is how the case with an empty
// first entry is made.
void DiscardOrder(sSeatPlayState& state, std::vector<std::pair<eSuit, int>> const& order)
{
    state.m_hasDiscardOrder = true;
    for (size_t k = 0; k < order.size(); ++k) {
        state.m_discardOrder[static_cast<int>(k)] = order[k].first;
        state.m_discardBelow[static_cast<int>(k)] = order[k].second;
    }
}

void DiscardList(sSeatPlayState& state, std::string const& cards)
{
    // The rule tests this flag, not whether the list has cards, so both must be set together.
    state.m_hasDiscardList = true;
    state.m_discardList = Cards(cards);
}

// One table position, the rule to try there and the expected card. The rule and state members are
// functions, so each case gets a new rule and its own state when the loop reaches it.
struct sRuleCase {
    const char* name;
    // A reference, so the string it names must outlive the case; a temporary would not do.
    const std::string& deal;
    ePlayer dealer;
    const char* auction;
    const char* plays;
    // Returns a new object that the caller must own.
    std::function<CRule*()> rule;
    std::function<void(sSeatPlayState&)> state;
    const char* card;  // nullptr: the rule does not apply
};

// Leaves the state at its defaults, with both discard flags false. That suits rules that ignore
// the state, and it also serves the case of a seat without a discard list.
void NoState(sSeatPlayState&) {}

}  // namespace

// Most rules are tried both where they apply and where one condition fails, such as the wrong
// seat, position, trick or suit. When adding a case, change one condition at a time, so that a
// failure points to a single test inside mCheck.
TEST(CardRules, ApplyToTheirSeatPositionAndCardsHeld)
{
    // The plays decide who is to act. In kWestVoidInSpades eleven cards make two full tricks and
    // three cards of the third, so West plays fourth with no spade left. In the overruff case, KC
    // 3C 2S 9C is won by East, who leads 6D; South ruffs with QH, so West's 2H would lose and 3S
    // is expected. An empty plays string leaves East on opening lead. The discard order case with
    // a DEUCE limit passes over spades because no rank lies below a deuce.
    const sRuleCase cases[] = {
        {"second hand after a lead in the pattern's range", kDeal1, NORTH, kSpadesByNorth, "AD",
         [] { return new CSecondHandPlayRule1(SOUTH, Pattern(DIAMONDS, AKQ), Cards("8D")); }, NoState, "8D"},
        {"second hand after a lead of another suit", kDeal1, NORTH, kSpadesByNorth, "AH",
         [] { return new CSecondHandPlayRule1(SOUTH, Pattern(DIAMONDS, AKQ), Cards("8D")); }, NoState, nullptr},
        {"second hand for another seat", kDeal1, NORTH, kSpadesByNorth, "AD",
         [] { return new CSecondHandPlayRule1(WEST, Pattern(DIAMONDS, AKQ), Cards("5D")); }, NoState, nullptr},
        {"a listed card no longer held is passed over", kDeal1, NORTH, kSpadesByNorth, "AD",
         [] { return new CSecondHandPlayRule1(SOUTH, Pattern(DIAMONDS, AKQ), Cards("KD 9D")); }, NoState, "9D"},
        {"third hand passes over a listed card that would revoke", kDeal1, NORTH, kSpadesByNorth, "AD 8D",
         [] { return new CThirdHandPlayRule1(WEST, Card("AD"), Card("8D"), Cards("9C 5D")); }, NoState, "5D"},
        {"third hand when the second card misses its pattern", kDeal1, NORTH, kSpadesByNorth, "AD 8D",
         [] { return new CThirdHandPlayRule1(WEST, Card("AD"), Card("QD"), Cards("5D")); }, NoState, nullptr},
        {"fourth hand void in the suit led plays a card of another suit", kDeal1, NORTH, kSpadesByNorth,
         kWestVoidInSpades,
         [] { return new CFourthHandPlayRule1(WEST, Card("KS"), Card("5S"), Card("TS"), Cards("9C")); }, NoState,
         "9C"},
        {"fourth hand asked in third position", kDeal1, NORTH, kSpadesByNorth, "AD 8D",
         [] { return new CFourthHandPlayRule1(WEST, Card("AD"), Card("8D"), Card("5D"), Cards("5D")); }, NoState,
         nullptr},
        {"an empty card list never applies", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new COnLeadRule(EAST, {}); }, NoState, nullptr},
        {"on lead: the first listed card held", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new COnLeadRule(EAST, Cards("KS AD")); }, NoState, "AD"},
        {"on lead: not once a card is played to the trick", kDeal1, NORTH, kSpadesByNorth, "AD",
         [] { return new COnLeadRule(SOUTH, Cards("8D")); }, NoState, nullptr},
        {"on lead at a later trick", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new COnLeadRule(EAST, Cards("KD")); }, NoState, "KD"},
        {"opening lead", kDeal1, NORTH, kSpadesByNorth, "", [] { return new COpeningLeadRule(EAST, Card("AD")); },
         NoState, "AD"},
        {"opening lead of a card not held", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new COpeningLeadRule(EAST, Card("AS")); }, NoState, nullptr},
        {"opening lead rule at the second trick", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new COpeningLeadRule(EAST, Card("KD")); }, NoState, nullptr},
        {"trick number 1 at the first trick", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new CTrickNumberRule(EAST, 1, Card("AD")); }, NoState, "AD"},
        {"trick number 2 at the second trick", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new CTrickNumberRule(EAST, 2, Card("KD")); }, NoState, "KD"},
        {"trick number 1 at the second trick", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new CTrickNumberRule(EAST, 1, Card("KD")); }, NoState, nullptr},
        {"trick number with a card that would revoke", kDeal1, NORTH, kSpadesByNorth, "AD",
         [] { return new CTrickNumberRule(SOUTH, 1, Card("JC")); }, NoState, nullptr},
        {"times on lead 0 before any lead is counted", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new CTimesOnLeadRule(EAST, 0, Cards("AD")); }, NoState, "AD"},
        {"times on lead 0 once a lead is counted", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new CTimesOnLeadRule(EAST, 0, Cards("AD")); },
         [](sSeatPlayState& s) { s.m_timesOnLead = 1; }, nullptr},
        {"times on lead 1 after one counted lead", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new CTimesOnLeadRule(EAST, 1, Cards("KD")); },
         [](sSeatPlayState& s) { s.m_timesOnLead = 1; }, "KD"},
        {"a history of no cards is the opening lead", kDeal1, NORTH, kSpadesByNorth, "",
         [] { return new CHistoryOfCardsRule(EAST, History({}), Card("AD"), 0, 0); }, NoState, "AD"},
        {"a history of the first trick, seat on lead to the second", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new CHistoryOfCardsRule(EAST, History(Cards("AD 8D 5D 2D")), Card("KD"), 1, 0); }, NoState,
         "KD"},
        {"a history written as ranges", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] {
             // Each pattern takes in the card really played: ace or king covers AD, TEN - 1 is
             // every rank below the ten and covers 8D, and SEVEN | (SEVEN - 1) is the seven and
             // all below it, which covers 5D. Trick index 1 with position 0 makes the rule compare
             // exactly these four cards.
             return new CHistoryOfCardsRule(EAST,
                                            History({Pattern(DIAMONDS, AK), Pattern(DIAMONDS, TEN - 1),
                                                     Pattern(DIAMONDS, SEVEN | (SEVEN - 1)), Card("2D")}),
                                            Card("KD"), 1, 0);
         },
         NoState, "KD"},
        {"a history whose one card differs in suit only", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new CHistoryOfCardsRule(EAST, History(Cards("AD 8H 5D 2D")), Card("KD"), 1, 0); }, NoState,
         nullptr},
        {"a history shorter than the play", kDeal1, NORTH, kSpadesByNorth, "AD 8D 5D 2D",
         [] { return new CHistoryOfCardsRule(EAST, History(Cards("AD 8D 5D")), Card("KD"), 0, 3); }, NoState,
         nullptr},
        {"discard order: the lowest card of the first suit held below its limit", kDeal1, NORTH, kSpadesByNorth,
         kWestVoidInSpades, [] { return new CDiscardOrderRule(WEST); },
         [](sSeatPlayState& s) { DiscardOrder(s, {{DIAMONDS, SIX}}); }, "5D"},
        {"discard order passes over a suit held only at or above its limit", kDeal1, NORTH, kSpadesByNorth,
         kWestVoidInSpades, [] { return new CDiscardOrderRule(WEST); },
         [](sSeatPlayState& s) { DiscardOrder(s, {{HEARTS, FIVE}, {CLUBS, ACE}}); }, "6C"},
        {"discard order whose first entry is empty", kDeal1, NORTH, kSpadesByNorth, kWestVoidInSpades,
         [] { return new CDiscardOrderRule(WEST); }, [](sSeatPlayState& s) { DiscardOrder(s, {}); }, nullptr},
        {"discard order while holding the suit led", kDeal1, NORTH, kSpadesByNorth, "AD 8D",
         [] { return new CDiscardOrderRule(WEST); }, [](sSeatPlayState& s) { DiscardOrder(s, {{CLUBS, ACE}}); },
         nullptr},
        {"discard order ruffs with the lowest trump when trumps come first", kDeal2, NORTH, kHeartsByNorth, "KC 3C",
         [] { return new CDiscardOrderRule(WEST); },
         [](sSeatPlayState& s) { DiscardOrder(s, {{SPADES, DEUCE}, {HEARTS, ACE}}); }, "2H"},
        {"discard list in notrump: the first listed card held", kDeal2, NORTH, kNotrumpByNorth, "KC 3C",
         [] { return new CDiscardListRule(WEST); }, [](sSeatPlayState& s) { DiscardList(s, "AH 2H 3S"); }, "2H"},
        {"discard list without the seat's list", kDeal2, NORTH, kNotrumpByNorth, "KC 3C",
         [] { return new CDiscardListRule(WEST); }, NoState, nullptr},
        {"discard list skips a trump when partner's lead wins and declarer must follow below it", kDeal2, NORTH,
         kHeartsByNorth, "KC 3C", [] { return new CDiscardListRule(WEST); },
         [](sSeatPlayState& s) { DiscardList(s, "2H 3S"); }, "3S"},
        {"discard list ruffs when second hand beat partner's lead", kDeal2, NORTH, kHeartsByNorth, "KC AC",
         [] { return new CDiscardListRule(WEST); }, [](sSeatPlayState& s) { DiscardList(s, "2H 3S"); }, "2H"},
        {"discard list skips a trump below a ruff already in the trick", kDeal2, NORTH, kHeartsByNorth,
         "KC 3C 2S 9C 6D QH", [] { return new CDiscardListRule(WEST); },
         [](sSeatPlayState& s) { DiscardList(s, "2H 3S"); }, "3S"},
        {"discard list skips a trump when partner's second-hand card wins", kDeal2, WEST, kHeartsByNorth,
         "9C JC 3C", [] { return new CDiscardListRule(WEST); },
         [](sSeatPlayState& s) { DiscardList(s, "2H 3S"); }, "3S"},
        {"discard list ruffs when third hand beat partner's card", kDeal2, WEST, kHeartsByNorth, "9C JC AC",
         [] { return new CDiscardListRule(WEST); }, [](sSeatPlayState& s) { DiscardList(s, "2H 3S"); }, "2H"},
    };
    for (sRuleCase const& c : cases) {
        // Adds the case name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        CTableSupervisor& table = Table(c.deal, c.dealer, c.auction, c.plays);
        // Takes ownership of the raw pointer, so the rule is freed at the end of each pass.
        std::unique_ptr<CRule> rule(c.rule());
        sSeatPlayState state;
        c.state(state);
        // Copied after the case has prepared the state, so the comparison at the end sees only
        // changes made by mCheck.
        const sSeatPlayState before = state;
        const bool applies = rule->mCheck(table, state);
        EXPECT_EQ(applies, c.card != nullptr);
        // EXPECT_EQ does not stop the test, so a rule that wrongly applies still gets here;
        // testing c.card keeps a null pointer from reaching Card.
        if (applies && c.card) {
            EXPECT_EQ(rule->mGetCard(), Card(c.card));
        }
        EXPECT_EQ(state.m_timesOnLead, before.m_timesOnLead);  // a rule never writes the play state
        EXPECT_EQ(state.m_discardList, before.m_discardList);
    }
}

// The last trick: trick number 13 applies, 12 does not; the play is played
// out with each seat's lowest legal card.
TEST(CardRules, TrickNumberThirteenAtTheLastTrick)
{
    CTableSupervisor& table = Table(kDeal1, NORTH, kSpadesByNorth);
    // 48 cards are twelve full tricks, which leaves each seat one card and the next seat on lead.
    PlayLowest(table, 48);
    // ASSERT ends the test here if the play stopped elsewhere, since everything below relies on
    // one card being left. Index 12 is the thirteenth trick.
    ASSERT_EQ(table.mGetTrickNumber(), 12);
    const ePlayer seat = table.mGetPlayer();
    const tHand hand = table.mGetDeal().mGetHand(seat);
    sCard last;
    // Only one suit still has a card, and its holding is a single bit, so the holding itself
    // serves as the card's rank.
    for (int s = CLUBS; s <= SPADES; ++s)
        if (hand.m_lengths[s]) last = sCard(static_cast<eSuit>(s), hand.m_holdings[s]);
    sSeatPlayState state;
    // The rule compares 13 with 12 + 1. The seat is on lead, so its last card is legal whatever
    // the suit.
    EXPECT_TRUE(CTrickNumberRule(seat, 13, last).mCheck(table, state));
    // Same seat and card, so only the trick number can make this one fail: 12 is not 12 + 1.
    EXPECT_FALSE(CTrickNumberRule(seat, 12, last).mCheck(table, state));
}

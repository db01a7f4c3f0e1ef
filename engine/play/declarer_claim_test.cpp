/*
 * Runs small end positions through mIsDeclarerAbleToClaimRestOfTricks and compares its verdict and
 * the line of play it describes with expected values. The two tests build tables of cases, one for
 * a new trick and one for a card already led, and hand them one at a time to Check. Check parses
 * the hands, merges East and West into one defenders' hand, makes the call and turns the resulting
 * sentences into steps, which compare and print as plain values.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/model/deal_text.h"
#include "engine/model/ut.h"
#include "engine/play/declarer_play_situation.h"

namespace {

// Equality covers the kind and both cards, so a sentence that names no card has to carry default
// cards to match.
struct sStep {
    int kind;
    sCard card;
    sCard other;
    bool operator==(const sStep&) const = default;
};

// Has to stay in the namespace of sStep, where gtest finds it by argument-dependent lookup;
// without it a mismatch would print as raw bytes.
std::ostream& operator<<(std::ostream& out, sStep const& s)
{
    return out << '{' << s.kind << ' ' << s.card << ' ' << s.other << '}';
}

constexpr sStep Step(int kind, sCard card = sCard(), sCard other = sCard()) { return {kind, card, other}; }

struct sClaimCase {
    const char* what;
    // The remaining hands from North; a card already led is still in its
    // leader's hand and second hand's card still among the defenders'.
    const char* hands;
    eSuit trump;
    ePlayer leader;
    sCard led;  // rank 0: a new trick
    bool claims;
    // Expected to be empty for a refused claim and also for a granted one with no trick left.
    std::vector<sStep> line;
};

// South declares; the defenders' cards are pooled.
void Check(sClaimCase const& c)
{
    SCOPED_TRACE(c.what);
    CDeal deal;
    // A failed parse ends this case alone: ASSERT returns from Check and the caller's loop goes
    // on.
    ASSERT_TRUE(ParsePbnDeal(c.hands, deal));
    const ePlayer declarer = SOUTH;
    tHand defenders, played;
    for (int s = CLUBS; s <= SPADES; ++s) {
        defenders.m_holdings[s] = deal.m_hands[EAST].m_holdings[s] | deal.m_hands[WEST].m_holdings[s];
        defenders.m_lengths[s] = CUt::mCardsHeld(defenders.m_holdings[s]);
    }
    // South still holds a card he has led, so this counts finished tricks: two cards left give 11,
    // with or without a lead.
    const int tricks = 13 - deal.m_hands[declarer].mCountTotalLength();
    sClaimDescription description;
    // If the call left the count alone, the loop below would pick up three leftover sentences and
    // the cases with an empty line would fail.
    description.m_numSentences = 3;  // whatever it held before
    const bool cardLed = c.led.rank != 0;
    const bool claims = CDeclarerPlaySituation::mIsDeclarerAbleToClaimRestOfTricks(
        played, deal.m_hands[SOUTH], deal.m_hands[NORTH], defenders, tricks, c.leader, declarer, c.trump,
        description, cardLed, cardLed ? c.led.suit : NO_SUIT, c.led.rank);
    std::vector<sStep> line;
    for (int i = 0; i < description.m_numSentences; ++i) {
        const sClaimSentence& s = description.m_sentences[i];
        line.push_back({s.m_kind, s.m_card, s.m_otherCard});
    }
    EXPECT_EQ(claims, c.claims);
    EXPECT_EQ(line, c.line);
}

constexpr sCard C(eSuit suit, int rank) { return sCard(suit, rank); }

TEST(DeclarerClaim, LinesFromANewTrick)
{
    // In the crossruff South leads the heart king, dummy ruffs with the jack and returns the
    // diamond deuce, South ruffs with the king, and dummy's queen is the last trick. The defenders
    // hold no spade there, which is why the line opens with trumps already drawn.
    const std::vector<sClaimCase> cases{
        {"notrump: the ace and king cashed in the hand on lead", "N:QJ... 32... AK... T9...", NOTRUMP, SOUTH,
         sCard(), true, {Step(CS_CASH, C(SPADES, ACE)), Step(CS_CASH, C(SPADES, KING))}},
        {"the defenders out of trumps, dummy all trumps", "N:32... .4.2. .A.3. ..QJ.", SPADES, SOUTH, sCard(),
         true, {Step(CS_TRUMPS_DRAWN), Step(CS_DUMMY_ALL_TRUMP)}},
        {"a crossruff, the lead changing hands each ruff", "N:QJ..2. .QJ..2 K.AK.. ..AKQ.", SPADES, SOUTH, sCard(),
         true,
         {Step(CS_TRUMPS_DRAWN), Step(CS_CROSSRUFF), Step(CS_RUFF, C(HEARTS, KING), C(SPADES, JACK)),
          Step(CS_RUFF, C(DIAMONDS, DEUCE), C(SPADES, KING)), Step(CS_DUMMY_ALL_TRUMP)}},
        {"the defenders' last trump falls while drawing", "N:32.2.. 5.43.. AK.A.. .65.3.", SPADES, SOUTH, sCard(),
         true,
         {Step(CS_CASH, C(SPADES, ACE)), Step(CS_TRUMPS_KNOWN_DRAWN), Step(CS_CASH, C(HEARTS, ACE)),
          Step(CS_DECLARER_ALL_TRUMP)}},
        {"an open discard filled with dummy's lowest side card", "N:..2.32 ..Q.QJ A.A.A. ..3.54", NOTRUMP, SOUTH,
         sCard(), true,
         {Step(CS_CASH_DISCARDING, C(HEARTS, ACE), C(CLUBS, DEUCE)),
          Step(CS_CASH_DISCARDING, C(SPADES, ACE), C(CLUBS, THREE)), Step(CS_CASH, C(DIAMONDS, ACE))}},
        {"a suit the defenders control", "N:2... A... 3... K...", NOTRUMP, SOUTH, sCard(), false, {}},
        {"no trick left", "N:... ... ... ...", NOTRUMP, SOUTH, sCard(), true, {}},
    };
    for (const sClaimCase& c : cases) Check(c);
}

TEST(DeclarerClaim, LinesFromACardAlreadyLed)
{
    // With a card already led, a plain cash also names partner's card to the trick, as in the ace
    // with the three; in the table above it names the winner alone. The first two cases differ by
    // one heart in dummy: void, dummy can ruff with the ace, but if it must follow, the spade
    // queen is still out and the claim is refused.
    const std::vector<sClaimCase> cases{
        {"side suit led, trumps out: partner void ruffs with the master trump", "N:AK... .3.Q. .A2.. Q.4..", SPADES,
         SOUTH, C(HEARTS, ACE), true,
         {Step(CS_RUFF, C(HEARTS, ACE), C(SPADES, ACE)), Step(CS_CASH_DISCARDING, C(SPADES, KING), C(HEARTS, DEUCE)),
          Step(CS_TRUMPS_KNOWN_DRAWN)}},
        {"side suit led, trumps out: partner can follow", "N:A.5.. .3.Q. .A2.. Q.4..", SPADES, SOUTH,
         C(HEARTS, ACE), false, {}},
        {"trump led over the defenders' trumps: partner follows low", "N:K3... 5.2.. AQ... 4.3..", SPADES, SOUTH,
         C(SPADES, ACE), true,
         {Step(CS_CASH, C(SPADES, ACE), C(SPADES, THREE)), Step(CS_LEAD_TO, C(SPADES, QUEEN), C(SPADES, KING)),
          Step(CS_TRUMPS_KNOWN_DRAWN)}},
        {"trump led as the leader's lowest, partner to take over: partner overtakes", "N:AQ... 5.2.. K.A.. 4.3..",
         SPADES, SOUTH, C(SPADES, KING), true,
         {Step(CS_LEAD_TO, C(SPADES, KING), C(SPADES, ACE)), Step(CS_CASH_DISCARDING, C(SPADES, QUEEN), C(HEARTS, ACE)),
          Step(CS_TRUMPS_KNOWN_DRAWN)}},
        {"notrump: a winner led, partner follows low", "N:32... 54... AK... T9...", NOTRUMP, SOUTH,
         C(SPADES, ACE), true, {Step(CS_CASH, C(SPADES, ACE), C(SPADES, DEUCE)), Step(CS_CASH, C(SPADES, KING))}},
        {"notrump: a low card led to partner's winner", "N:AK... 54... 32... T9...", NOTRUMP, SOUTH,
         C(SPADES, DEUCE), true,
         {Step(CS_LEAD_TO, C(SPADES, DEUCE), C(SPADES, ACE)), Step(CS_CASH, C(SPADES, KING))}},
        {"no trumps out, dummy void: the crossruff starts with the card led", "N:QJ..2. .QJ..2 K.AK.. ..AKQ.",
         SPADES, SOUTH, C(HEARTS, KING), true,
         {Step(CS_TRUMPS_DRAWN), Step(CS_CROSSRUFF), Step(CS_RUFF, C(HEARTS, KING), C(SPADES, JACK)),
          Step(CS_RUFF, C(DIAMONDS, DEUCE), C(SPADES, KING)), Step(CS_DUMMY_ALL_TRUMP)}},
    };
    for (const sClaimCase& c : cases) Check(c);
}

}  // namespace

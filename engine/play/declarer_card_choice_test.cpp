#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/play/declarer_test_support.h"

namespace {

// The declaring side's choice at the table's position, with the tactics it
// leaves (all none before the choice).
struct sChoice {
    sCard card;
    CFixedLenVecSuit4<eTactic> tactics{TACTIC_NONE, TACTIC_NONE, TACTIC_NONE, TACTIC_NONE};
};

sChoice Choose(sPlayTable& t, CFixedLenVecSuit4<eTactic> tactics = {TACTIC_NONE, TACTIC_NONE, TACTIC_NONE,
                                                                    TACTIC_NONE})
{
    CDeclarerPlaySituation situation = DeclarerSituation(t);
    CTestMarks marks;
    sChoice choice;
    choice.tactics = tactics;
    choice.card = situation.mHintPlay(choice.tactics, marks);
    return choice;
}

sChoice RuleCard(sPlayTable& t, CFixedLenVecSuit4<eTactic> const& tactics)
{
    CDeclarerPlaySituation s = DeclarerSituation(t);
    Analyse(s);
    CTestMarks marks;
    sChoice choice;
    choice.tactics = tactics;
    choice.card = s.mComputeDeclarersPlay(choice.tactics, marks);
    return choice;
}

struct sCase {
    const char* what;
    const char* deal;  // from North; South declares, West leads
    int contract;
    const char* play;
    std::function<void(sChoice const&)> check;
    // The rule card alone, without the claim line that would come first.
    bool ruleCard = false;
    // The plan a lead left for the suit led.
    CFixedLenVecSuit4<eTactic> tactics{TACTIC_NONE, TACTIC_NONE, TACTIC_NONE, TACTIC_NONE};
};

void Check(sCase const& c)
{
    SCOPED_TRACE(c.what);
    sPlayTable table;
    ASSERT_TRUE(SouthDeclares(table, c.contract, c.deal, c.play));
    c.check(c.ruleCard ? RuleCard(table, c.tactics) : Choose(table));
}

// South: A 3 2 of spades opposite North's 5 4; the other suits strong but
// short of nine sure tricks.
constexpr const char* kHoldUpDeal = "N:54.432.K32.KQJT9 K76.T765.JT65.65 A32.AKQ.AQ4.8743 QJT98.J98.987.A2";
// Spades trumps: South's 9 8 2 with North's A K T 7 6 5 3; East leads hearts
// at the second trick, and South is void.
constexpr const char* kRuffDeal = "N:AKT7653.432.A2.2 QJ.AKQ5.T9876.T9 982..KQJ3.AKQJ43 4.JT9876.54.8765";
// Notrump: North's A K 3 2 of spades over South's Q J; East holds A K Q of clubs.
constexpr const char* kUnblockDeal = "N:AK32.AK2.AK2.432 T987.JT9.QJT.AKQ QJ.Q876.876.JT98 654.543.9543.765";
constexpr const char* kUnblockDummyDeal = "N:QJ.Q876.876.JT98 T987.JT9.QJT.AKQ AK32.AK2.AK2.432 654.543.9543.765";
// Spades: South's A K Q 5 2 opposite J 4 3, the ten, nine, eight, six out.
constexpr const char* kTrumpsDeal = "N:J43.A32.K432.A32 T986.KQJ.QJ9.KQJ AKQ52.654.A5.654 7.T987.T876.T987";
// Spades: North's A Q 4 over South's 6 5 3 2; hearts and diamonds solid.
constexpr const char* kFinesseDeal = "N:AQ4.AKQ.AKQ2.432 KJT98.JT9.JT9.T9 6532.876.876.AKQ 7.5432.543.J8765";

TEST(DeclarerCardChoice, FollowingPlay)
{
    const std::vector<sCase> cases{
        // West leads the queen of spades: South holds the ace up at the first
        // and second tricks, and wins it at the third.
        {"hold-up at trick one", kHoldUpDeal, THREE_NOTRUMPS, "SQ S4 S6",
         [](sChoice const& c) {
             EXPECT_EQ(c.card.suit, SPADES);
             EXPECT_NE(c.card.rank, ACE);
         }},
        {"hold-up at trick two", kHoldUpDeal, THREE_NOTRUMPS, "SQ S4 S6 S2 SJ S5 S7",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("S3")); }},
        {"no hold-up at trick three", kHoldUpDeal, THREE_NOTRUMPS, "H9 H2 H5 HA C3 CA C9 C5 SQ S4 S6",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("SA")); }},
        // East leads the ace of hearts at trick two: South, second, ruffs
        // high enough to beat West's small trump.
        {"ruffing high enough in second seat", kRuffDeal, FOUR_SPADES, "D5 D2 DT D3 HA",
         [](sChoice const& c) {
             EXPECT_EQ(c.card.suit, SPADES);
             EXPECT_GE(c.card.rank, EIGHT);  // the nine, or the eight beside it
         }},
        // Fourth, with partner beaten, the lowest trump does.
        {"ruffing low in fourth seat", kRuffDeal, FOUR_SPADES, "HT H2 HK",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("S2")); }},
        // North, void, ruffs low as South's lead asked.
        {"third hand ruffs low for the crossruff", kCrossruffDeal, FOUR_SPADES,
         "S4 S6 S5 S2 D2 DK S3 D6 CA C2 C3 C8 CK C5 C4 C9 HA H6 D3 HT H2 H7",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("S7")); }, true,
         {TACTIC_NONE, TACTIC_NONE, TACTIC_RUFF_LOW, TACTIC_NONE}},
        // North's ace of diamonds wins: South, void, discards instead of ruffing.
        {"no ruff of partner's master", kCrossruffDeal, FOUR_SPADES, "S4 S6 S5 S2 DA DT",
         [](sChoice const& c) { EXPECT_NE(c.card.suit, SPADES); }, true},
        // North leads the ace of spades: South, shorter, unblocks the queen.
        {"unblocking the shorter hand", kUnblockDeal, THREE_NOTRUMPS, "C5 C2 CA C8 HJ H6 H3 HA SA ST",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("SQ")); }},
        // The same with the hands of the side exchanged: dummy unblocks too.
        {"unblocking the shorter dummy", kUnblockDummyDeal, THREE_NOTRUMPS, "C5 C8 CA C2 HJ HA H3 H6 SA S4",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("SQ")); }},
    };
    for (const sCase& c : cases) Check(c);
}

TEST(DeclarerCardChoice, Leads)
{
    const std::vector<sCase> cases{
        {"drawing trumps", kTrumpsDeal, FOUR_SPADES, "HT HA HJ H4",
         [](sChoice const& c) { EXPECT_EQ(c.card.suit, SPADES); }},
        // Winners are cashed before the ruffs, and a suit with none left is
        // led low for partner to ruff low.
        {"the crossruff plan: winners first", kCrossruffDeal, FOUR_SPADES, "S4 S6 S5 S2 D2 DK S3 D6",
         [](sChoice const& c) { EXPECT_EQ(c.card, Card("CA")); }, true},
        {"the crossruff plan: a low card to ruff", kCrossruffDeal, FOUR_SPADES,
         "S4 S6 S5 S2 D2 DK S3 D6 CA C2 C3 C8 CK C5 C4 C9 HA H6 D3 HT",
         [](sChoice const& c) {
             EXPECT_EQ(c.card, Card("H2"));
             EXPECT_EQ(c.tactics[HEARTS], TACTIC_RUFF_LOW);
         },
         true},
        {"a finesse towards the ace-queen", kFinesseDeal, FOUR_SPADES, "C5 C2 C9 CA",
         [](sChoice const& c) { EXPECT_EQ(c.tactics[SPADES], TACTIC_FINESSE); }},
        // West has shown out of spades: the king sits over the ace-queen.
        {"the finesse refused once the left-hand opponent showed out", kFinesseDeal, FOUR_SPADES,
         "C5 C2 C9 CA S2 H2 SA S8 C3 CT CK C6",
         [](sChoice const& c) { EXPECT_NE(c.tactics[SPADES], TACTIC_FINESSE); }},
    };
    for (const sCase& c : cases) Check(c);
}

// The claim line comes before the rule card: a lead from it is marked so
// that the search keeps it, a card in third seat is not.
TEST(DeclarerCardChoice, ClaimLines)
{
    const std::vector<sCase> cases{
        {"a claim when leading marks the suit of the card led", kCrossruffDeal, FOUR_SPADES,
         "S4 S6 S5 S2 D2 DK S3 D6",
         [](sChoice const& c) {
             EXPECT_EQ(c.card, Card("HA"));
             EXPECT_EQ(c.tactics[HEARTS], TACTIC_CLAIM);
         }},
        {"a claim in third seat writes no plan", kCrossruffDeal, FOUR_SPADES, "S4 S6 S5 S2 D2 DK S3 D6 HA H6",
         [](sChoice const& c) {
             EXPECT_NE(c.card.suit, HEARTS);  // North is void
             for (int s = CLUBS; s <= SPADES; ++s) EXPECT_EQ(c.tactics[s], TACTIC_NONE);
         }},
    };
    for (const sCase& c : cases) Check(c);
}

// A partnership that plays at random gets a random legal card: no claim
// line is looked for, so no plan is written.
TEST(DeclarerCardChoice, RandomPlayAsksNoRule)
{
    sPlayTable table;
    ASSERT_TRUE(SouthDeclares(table, FOUR_SPADES, kCrossruffDeal, "S4 S6 S5 S2 D2 DK S3 D6"));
    table.m_profiles[NORTH_SOUTH].m_randomPlay = true;
    const sChoice choice = Choose(table);
    EXPECT_TRUE(table.m_hands.m_hands[SOUTH].m_holdings[choice.card.suit] & choice.card.rank);
    for (int s = CLUBS; s <= SPADES; ++s) EXPECT_EQ(choice.tactics[s], TACTIC_NONE);
}

}  // namespace

#include "engine/search/ulcisci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/model/clock.h"
#include "engine/model/deal_text.h"
#include "engine/search/double_dummy_table.h"
#include "engine/search/solver_test_support.h"
#include "engine/search/sort_by_key.h"

namespace {

sTestPosition FullDeal(const char* pbn, int trump, int leader)
{
    CDeal deal;
    if (!ParsePbnDeal(pbn, deal)) throw "FullDeal";
    sTestPosition pos;
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) pos.hold[p][s] = deal.m_hands[p].m_holdings[s];
    pos.trump = trump;
    pos.leader = leader;
    return pos;
}

// An ending at a trick start from its four hands ([seat][suit]); every other
// card is gone.
sTestPosition Ending(int const (&hold)[4][4], int leader, int trump)
{
    sTestPosition pos;
    pos.leader = leader;
    pos.trump = trump;
    int cards = 0;
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) {
            pos.hold[p][s] = hold[p][s];
            cards += __builtin_popcount(static_cast<unsigned>(hold[p][s]));
        }
    pos.completed = 13 - cards / 4;
    for (int s = 0; s < 4; ++s) pos.gone[s] = 8191 & ~(hold[0][s] | hold[1][s] | hold[2][s] | hold[3][s]);
    return pos;
}

// An ending at a trick start and its leader.
struct sEndingStep {
    int hold[4][4];  // [seat][clubs, diamonds, hearts, spades]
    int leader;
};

// Solves the endings in turn with one solver, so that each meets what the
// ones before it stored, and checks every answer against the cross-check solver.
template <size_t N>
void ExpectCrossCheckAnswersInTurn(sEndingStep const (&steps)[N], int trump)
{
    CUlcisci solver;
    CZoltSolver zolt;
    for (sEndingStep const& step : steps) {
        const sTestPosition pos = Ending(step.hold, step.leader, trump);
        EXPECT_EQ(SolveMain(solver, pos).m_tricks, SolveCrossCheck(zolt, pos)) << pos;
    }
}

bool Holds(sTestPosition const& pos, sCard const& card)
{
    return card.suit >= 0 && card.suit < 4 && (pos.hold[pos.mToPlay()][card.suit] & card.rank) != 0;
}

bool Legal(sTestPosition const& pos, sCard const& card)
{
    if (!Holds(pos, card)) return false;
    if (pos.cardsInTrick == 0) return true;
    const int led = pos.trick[0].suit;
    return card.suit == led || pos.hold[pos.mToPlay()][led] == 0;
}

// The position after the player to move plays `card`.
sTestPosition Play(sTestPosition pos, sCard const& card)
{
    pos.hold[pos.mToPlay()][card.suit] &= ~card.rank;
    pos.trick[pos.cardsInTrick] = card;
    ++pos.cardsInTrick;
    return pos;
}

TEST(Ulcisci, AgreesWithBruteForceOnEndingsOfUpToFourTricks)
{
    std::mt19937 rng(11);
    CUlcisci solver;
    ForEachSmallEnding(rng, [&](sTestPosition const& pos, std::string const& what) {
        const sUlcisciResult r = SolveMain(solver, pos);
        ASSERT_EQ(r.m_tricks, BruteForce(pos)) << what;
        ASSERT_FALSE(r.m_interrupted);
        ASSERT_TRUE(Legal(pos, r.m_card)) << what;
    });
}

// Endings of five to seven tricks at every strain, leader and number of cards
// on the table: the main solver (one table kept across all of them, as a
// computer player keeps it) against the cross-check solver; the card it
// returns must achieve the count.
TEST(Ulcisci, AgreesWithCrossCheckSolverOnRandomEndings)
{
    std::mt19937 rng(2024);
    CUlcisci solver;
    CZoltSolver zolt;
    for (int tricks = 5; tricks <= 7; ++tricks)
        for (int trump = 0; trump <= 4; ++trump)
            for (int leader = 0; leader < 4; ++leader)
                for (int inTrick = 0; inTrick < 8; ++inTrick) {
                    const sTestPosition pos = RandomPosition(rng, tricks, inTrick % 4, trump, leader);
                    const sUlcisciResult r = SolveMain(solver, pos);
                    const int expected = SolveCrossCheck(zolt, pos);
                    ASSERT_EQ(r.m_tricks, expected) << "tricks " << tricks << " trump " << trump << " leader "
                                                    << leader << " in trick " << inTrick;
                    ASSERT_TRUE(Legal(pos, r.m_card));
                    // After the chosen card the opponents (or, when the trick
                    // goes on, the next player) must not be able to do better.
                    if (pos.cardsInTrick < 3) {
                        const sTestPosition after = Play(pos, r.m_card);
                        const int left = 13 - pos.completed;
                        ASSERT_EQ(left - SolveCrossCheck(zolt, after), expected);
                    }
                }
}

// The rules that settle a trick start before its leads are tried (such as
// the side on lead surely losing two tricks in a trump contract) hold only
// under conditions on ruffs and lengths that few layouts test: many random
// endings of four to seven tricks, one table kept across them, against the
// cross-check solver.
TEST(Ulcisci, AgreesWithCrossCheckSolverOnManyEndingsOfEveryKind)
{
    std::mt19937 rng(66);
    CUlcisci solver;
    CZoltSolver zolt;
    for (int k = 0; k < 2000; ++k) {
        const int tricks = 4 + static_cast<int>(rng() % 4);
        const int inTrick = static_cast<int>(rng() % 4);
        const int trump = static_cast<int>(rng() % 5);
        const int leader = static_cast<int>(rng() % 4);
        const sTestPosition pos = RandomPosition(rng, tricks, inTrick, trump, leader);
        ASSERT_EQ(SolveMain(solver, pos).m_tricks, SolveCrossCheck(zolt, pos)) << "ending " << k << ": " << pos;
    }
}

// Whole deals from real play with their published double-dummy tables, as
// the line the measuring program prints: declarer N, E, S, W in NT, S, H, D, C.
struct sKnownDeal {
    const char* pbn;
    const char* table;
};
const sKnownDeal kKnownDeals[] = {
    {"N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3",
     "6 6 6 6 5 8 5 8 6 6 6 6 5 7 5 7 7 5 7 5"},
    {"E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63",
     "9 3 9 3 4 9 4 9 10 2 10 2 8 3 8 3 6 7 6 7"},
};

TEST(Ulcisci, MeasuringProgramTablesOfKnownDeals)
{
    CUlcisci solver;
    for (const sKnownDeal& known : kKnownDeals) {
        CDeal deal;
        ASSERT_TRUE(ParsePbnDeal(known.pbn, deal));
        EXPECT_EQ(FormatDoubleDummyTable(SolveDoubleDummyTable(solver, deal)), known.table) << known.pbn;
    }
}

// A deal whose whole table the cross-check solver finishes quickly (a long
// solid suit against scattered honours): the line the measuring program
// prints against the cross-check solver's own solves.
TEST(Ulcisci, MeasuringProgramTableMatchesTheCrossCheckSolver)
{
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJT9876.AK.A.A 5432.QJT9.KQ.KQJ .87654.JT98.T987 .32.765432.65432", deal));
    CUlcisci solver;
    const std::string line = FormatDoubleDummyTable(SolveDoubleDummyTable(solver, deal));
    CZoltSolver zolt;
    sDoubleDummyTable crossChecked;
    ASSERT_TRUE(SolveDoubleDummyTableCrossCheck(zolt, deal, 1000000, crossChecked));
    EXPECT_EQ(line, FormatDoubleDummyTable(crossChecked));
    EXPECT_EQ(line, "13 0 13 0 13 0 13 0 11 2 11 2 6 6 6 6 6 6 6 6");
}

// A result outside the window is reported as the nearer end of it.
TEST(Ulcisci, WindowEndsStandForResultsBeyondThem)
{
    std::mt19937 rng(5);
    CUlcisci solver;
    for (int k = 0; k < 20; ++k) {
        const sTestPosition pos = RandomPosition(rng, 4, k % 4, k % 5, k % 4);
        const int exact = BruteForce(pos);
        for (int lo = 0; lo <= 3; ++lo)
            for (int hi = lo + 1; hi <= 4; ++hi) {
                const int expected = exact < lo ? lo : exact > hi ? hi : exact;
                EXPECT_EQ(SolveMain(solver, pos, lo, hi).m_tricks, expected) << "window " << lo << ".." << hi;
            }
    }
}

TEST(Ulcisci, SideThatTakesNothingGetsTheDefaultCard)
{
    // West to play second to a spade: he holds only small spades and a club.
    sTestPosition pos;
    pos.completed = 11;
    pos.leader = SOUTH;
    pos.trump = NOTRUMP;
    pos.hold[SOUTH][SPADES] = ACE;
    pos.hold[NORTH][SPADES] = KING | QUEEN;
    pos.hold[EAST][SPADES] = JACK | TEN;
    pos.hold[WEST][SPADES] = THREE;
    pos.hold[WEST][CLUBS] = DEUCE;
    pos.hold[SOUTH][HEARTS] = ACE;
    for (int s = 0; s < 4; ++s)
        pos.gone[s] = 8191 & ~(pos.hold[0][s] | pos.hold[1][s] | pos.hold[2][s] | pos.hold[3][s]);
    pos = Play(pos, sCard(SPADES, ACE));
    pos.gone[SPADES] &= ~ACE;
    const sUlcisciResult r = [&] {
        CUlcisci solver;
        return SolveMain(solver, pos);
    }();
    EXPECT_EQ(r.m_tricks, 0);
    EXPECT_EQ(r.m_card, sCard(SPADES, THREE));
}

TEST(Ulcisci, SameTableServesRepeatedAndChangedStrains)
{
    // One solver kept across strains without clearing must give what fresh
    // solvers give: stored positions are kept apart by their trump suit.
    std::mt19937 rng(99);
    CUlcisci kept;
    for (int k = 0; k < 6; ++k) {
        const sTestPosition base = RandomPosition(rng, 8, 0, NOTRUMP, k % 4);
        for (int trump = 0; trump <= 4; ++trump) {
            sTestPosition pos = base;
            pos.trump = trump;
            CUlcisci fresh;
            const int expected = SolveMain(fresh, pos).m_tricks;
            EXPECT_EQ(SolveMain(kept, pos).m_tricks, expected) << "deal " << k << " trump " << trump;
        }
    }
    const uint64_t hitsBefore = kept.mGetStats().m_hits;
    const sTestPosition again = RandomPosition(rng, 9, 2, HEARTS, WEST);
    const int first = SolveMain(kept, again).m_tricks;
    EXPECT_EQ(SolveMain(kept, again).m_tricks, first);
    EXPECT_GT(kept.mGetStats().m_hits, hitsBefore);
}

TEST(Ulcisci, TrumpHonourThatCanBeCaughtIsNoSureTrick)
{
    // Spades trump, North to lead. A guarded trump honour behind the higher
    // trumps is a sure trick only when all of those sit in the hand in front
    // of it and its holder is not on lead, nor his partner; the search meets
    // trick starts that break one of these, which random endings seldom reach.
    struct sCase {
        const char* what;
        int hold[4][4];  // [seat][clubs, diamonds, hearts, spades]
        int northSouth;  // North-South's tricks
    };
    const sCase cases[] = {
        {"East-West take all four; on the way an honour sits between two higher trumps of the other side",
         {{0, 0, NINE, TEN | SEVEN | DEUCE},
          {0, EIGHT | FIVE, 0, JACK | EIGHT},
          {QUEEN | FIVE, QUEEN, FIVE, 0},
          {0, 0, QUEEN | SEVEN, QUEEN | NINE}},
         0},
        {"North's guarded king, North on lead after the first trick: West's ace catches it",
         {{0, 0, ACE, KING | DEUCE},
          {0, DEUCE | THREE, THREE, 0},
          {DEUCE | THREE, 0, FOUR, 0},
          {0, 0, FIVE, ACE | THREE}},
         1},
        {"North-South to lead: North's guarded king behind West's ace is no trick by its seat, West not being on lead",
         {{KING, 0, DEUCE, KING | JACK | TEN},
          {DEUCE, EIGHT, NINE, FOUR | DEUCE},
          {0, ACE | JACK | NINE | DEUCE, FIVE, 0},
          {0, 0, JACK | SEVEN, ACE | QUEEN | SEVEN}},
         1},
    };
    for (sCase const& c : cases) {
        const sTestPosition pos = Ending(c.hold, NORTH, SPADES);
        CUlcisci solver;
        EXPECT_EQ(BruteForce(pos), c.northSouth) << c.what;
        EXPECT_EQ(SolveMain(solver, pos).m_tricks, c.northSouth) << c.what;
    }
}

TEST(Ulcisci, OpponentsTopCardsAreNoSureTrickWhereTheLeaderCanRuff)
{
    // Spades trump. West leads a spade, North discards, East's jack wins and
    // South discards; then East, on lead, needs all five tricks, and West has
    // no trumps. North tops the clubs and South the diamonds, and East-West
    // hold more cards of those suits than they could throw if both kept
    // their tops; but East ruffs North's club king when West leads the suit,
    // and South, squeezed between his diamond king and his club guard, gives
    // up one of them: East-West take every trick.
    const int hold[4][4] = {{KING, EIGHT | SIX | THREE, TEN | NINE, 0},
                            {0, TEN | FIVE, JACK | FIVE, JACK | FOUR},
                            {TEN | NINE, KING | NINE | FOUR | DEUCE, 0, 0},
                            {JACK | SIX | FIVE, 0, ACE | QUEEN, SIX}};
    sTestPosition pos = Ending(hold, WEST, SPADES);
    for (sCard const card : {sCard(SPADES, SIX), sCard(DIAMONDS, THREE), sCard(SPADES, JACK)}) pos = Play(pos, card);
    CUlcisci solver;
    CZoltSolver zolt;
    EXPECT_EQ(SolveCrossCheck(zolt, pos), 0);
    EXPECT_EQ(SolveMain(solver, pos).m_tricks, 0);
}

TEST(Ulcisci, LongSuitUnderTheOpponentsTopCardMarksItsOwner)
{
    // Notrump. A side that needs every trick and holds more cards than
    // tricks left in a suit whose top card an opponent holds loses one; the
    // result rests on who holds that card. The first ending stores what it
    // found; in the second, West's heart king makes the rule hold for North-
    // South, and a stored result that did not fix the king's owner would be
    // taken for it.
    const sEndingStep steps[] = {
        {{{0, EIGHT | FOUR, TEN | NINE | EIGHT, SEVEN},
          {JACK | NINE | FOUR, QUEEN | SEVEN | FIVE, 0, 0},
          {ACE, SIX, SEVEN | SIX | FOUR, SIX},
          {KING, NINE | THREE, ACE, THREE | DEUCE}},
         NORTH},
        {{{0, ACE, SEVEN | SIX | FOUR | DEUCE, 0},
          {QUEEN | JACK | SIX | DEUCE, SIX, 0, 0},
          {ACE | FOUR, EIGHT, TEN | NINE, 0},
          {TEN | THREE, NINE, KING, QUEEN}},
         EAST},
    };
    ExpectCrossCheckAnswersInTurn(steps, NOTRUMP);
}

TEST(Ulcisci, LeadsThatLoseTheTrickMarkTheOpponentsTopCard)
{
    // Notrump. A side that needs every trick leaves out the leads of a suit
    // whose top card an opponent holds above partner's; the result rests on
    // who holds that card. The first ending stores what it found; the second
    // meets a stored result that holds only while that card stays with its
    // owner, which a mark one card higher would take for it.
    const sEndingStep steps[] = {
        {{{0, ACE, KING, TEN | EIGHT},
          {0, 0, NINE | SEVEN, QUEEN | FOUR},
          {0, KING | TEN | DEUCE, JACK, 0},
          {ACE | EIGHT | SIX | THREE, 0, 0, 0}},
         EAST},
        {{{DEUCE, SEVEN | FIVE, DEUCE, 0},
          {TEN | SEVEN, 0, EIGHT, NINE},
          {JACK, 0, QUEEN, FIVE | FOUR},
          {QUEEN | SIX, 0, 0, EIGHT | DEUCE}},
         WEST},
    };
    ExpectCrossCheckAnswersInTurn(steps, NOTRUMP);
}

TEST(Ulcisci, LeadsAnOpponentRuffsMarkTheRuffersTopTrump)
{
    // Spades trump. A side that needs every trick leaves out the leads of a
    // suit an opponent can ruff and partner, void too, cannot overruff; the
    // result rests on who holds the ruffer's top trump. The second ending
    // swaps two trumps of South's and West's and meets a stored result of the
    // first that holds only while that trump stays with its owner, which a
    // mark one card higher would take for it.
    const sEndingStep steps[] = {
        {{{TEN, ACE | SIX, ACE, JACK},
          {0, EIGHT | DEUCE, KING | SEVEN, TEN},
          {0, THREE, FIVE | FOUR | DEUCE, THREE},
          {DEUCE, KING, QUEEN | NINE, SEVEN}},
         NORTH},
        {{{TEN, ACE | SIX, ACE, JACK},
          {0, EIGHT | DEUCE, KING | SEVEN, TEN},
          {0, THREE, FIVE | FOUR | DEUCE, SEVEN},
          {DEUCE, KING, QUEEN | NINE, THREE}},
         NORTH},
    };
    ExpectCrossCheckAnswersInTurn(steps, SPADES);
}

TEST(Ulcisci, FollowsThatLoseTheTrickMarkTheCardThatBeatsThem)
{
    // Notrump. Third hand of a side that needs every trick tries no card
    // below the best card the opponents have played or the last player holds
    // in the suit led; the result rests on who holds that card. The second
    // ending meets a stored result of the first that holds only while that
    // card stays with its owner, which a mark one card higher would take for it.
    const sEndingStep steps[] = {
        {{{THREE, FIVE | FOUR, NINE, FOUR},
          {SIX, ACE, QUEEN | SEVEN | SIX, 0},
          {ACE, SEVEN, 0, ACE | KING | JACK},
          {JACK, SIX, ACE | EIGHT, DEUCE}},
         NORTH},
        {{{ACE | FOUR, QUEEN | SIX, 0, KING},
          {QUEEN, KING | NINE | FOUR, JACK, 0},
          {SIX, SEVEN, ACE | SIX | FIVE, 0},
          {SEVEN | THREE, FIVE, TEN | EIGHT, 0}},
         EAST},
    };
    ExpectCrossCheckAnswersInTurn(steps, NOTRUMP);
}

TEST(Ulcisci, SecondHandCardsThatLoseTheTrickMarkTheCardThatBeatsThem)
{
    // Spades trump. Second hand of a side that needs every trick, whose
    // partner can neither follow nor ruff, tries no card of the suit led
    // below the card led and the third hand's top card of it; the result
    // rests on who holds the higher of them. The second ending swaps two
    // hearts of East's and South's and meets a stored result of the first
    // that holds only while that card stays with its owner, which a mark one
    // card higher would take for it.
    const sEndingStep steps[] = {
        {{{NINE, 0, QUEEN | THREE, TEN | NINE},
          {TEN, 0, KING | NINE | FOUR | DEUCE, 0},
          {0, NINE | FIVE | FOUR, JACK, FIVE},
          {ACE | EIGHT, ACE | SIX, 0, EIGHT}},
         WEST},
        {{{NINE, 0, QUEEN | THREE, TEN | NINE},
          {TEN, 0, KING | JACK | FOUR | DEUCE, 0},
          {0, NINE | FIVE | FOUR, NINE, FIVE},
          {ACE | EIGHT, ACE | SIX, 0, EIGHT}},
         WEST},
    };
    ExpectCrossCheckAnswersInTurn(steps, SPADES);
}

TEST(Ulcisci, PlayWithEveryTrumpGoneIsPlayAtNotrump)
{
    // With no trump left the stored notrump results serve the suit contract.
    std::mt19937 rng(7);
    for (int k = 0; k < 4; ++k) {
        sTestPosition pos;
        int deck[39];
        for (int i = 0; i < 39; ++i) deck[i] = i;
        std::shuffle(deck, deck + 39, rng);
        for (int i = 0; i < 39; ++i) {
            const int suit = deck[i] / 13, rank = 1 << (deck[i] % 13);
            (i < 32 ? pos.hold[i % 4][suit] : pos.gone[suit]) |= rank;
        }
        pos.gone[SPADES] = 8191;
        pos.completed = 5;
        pos.leader = k;
        pos.trump = NOTRUMP;
        CUlcisci kept;
        const int atNotrump = SolveMain(kept, pos).m_tricks;
        pos.trump = SPADES;
        CUlcisci fresh;
        EXPECT_EQ(SolveMain(fresh, pos).m_tricks, atNotrump) << "case " << k;
        const uint64_t storesBefore = kept.mGetStats().m_stores;
        EXPECT_EQ(SolveMain(kept, pos).m_tricks, atNotrump) << "case " << k;
        EXPECT_LT(kept.mGetStats().m_stores - storesBefore, fresh.mGetStats().m_stores) << "case " << k;
    }
}

int64_t gFakeTicks = 0;
int64_t FakeClock() { return gFakeTicks += 1; }

TEST(Ulcisci, InterruptedByBudgetOrStopFlagGivesAZeroedResult)
{
    const sTestPosition pos = FullDeal(kKnownDeals[0].pbn, NOTRUMP, EAST);  // a search of many polls
    tUlcisciHand hands[4];
    tUlcisciHand gone;
    ToUlcisci(pos, hands, gone);

    auto check = [&](sUlcisciResult const& r) {
        EXPECT_TRUE(r.m_interrupted);
        EXPECT_EQ(r.m_tricks, 0);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(r.m_lowestRelevant[s], 0);
        EXPECT_TRUE(Holds(pos, r.m_card));
    };
    {
        // Stop flag raised before the call: seen at the first poll.
        CUlcisci solver;
        CThreadCommunicator communicator;
        communicator.m_stopThinking = true;
        check(solver.mDoubleDummyCard(1000000, hands, gone, EAST, NOTRUMP, 0, 0, nullptr, communicator, 0, 13));
    }
    SetClockSourceForThisThread(&FakeClock);
    for (long limit : {-5L, 0L, 3L}) {
        CUlcisci solver;
        CThreadCommunicator communicator;
        check(solver.mDoubleDummyCard(limit, hands, gone, EAST, NOTRUMP, 0, 0, nullptr, communicator, 0, 13));
    }
    // A search shorter than one poll period is never interrupted.
    {
        std::mt19937 rng(1);
        const sTestPosition small = RandomPosition(rng, 2, 0, HEARTS, NORTH);
        CUlcisci solver;
        const sUlcisciResult r = SolveMain(solver, small, 0, 13, 0);
        EXPECT_FALSE(r.m_interrupted);
        EXPECT_EQ(r.m_tricks, BruteForce(small));
    }
    SetClockSourceForThisThread(nullptr);
}

TEST(Ulcisci, RefusesPositionsPlayCannotReach)
{
    std::mt19937 rng(4);
    const sTestPosition pos = RandomPosition(rng, 3, 1, SPADES, NORTH);
    CUlcisci solver;
    struct sCase {
        const char* what;
        int toPlay, trump, completed, whichHand, minTricks, maxTricks;
    };
    const int tp = pos.mToPlay();
    const sCase cases[] = {
        {"seat", 4, SPADES, 10, 1, 0, 13},      {"strain", tp, 5, 10, 1, 0, 13},
        {"tricks done", tp, SPADES, 13, 1, 0, 13}, {"cards on table", tp, SPADES, 10, 4, 0, 13},
        {"empty window", tp, SPADES, 10, 1, 2, 2},  {"negative window", tp, SPADES, 10, 1, -1, 2},
        {"hand sizes", tp, SPADES, 9, 1, 0, 13},
    };
    tUlcisciHand hands[4];
    tUlcisciHand gone;
    ToUlcisci(pos, hands, gone);
    CThreadCommunicator communicator;
    for (const sCase& c : cases)
        EXPECT_THROW(solver.mDoubleDummyCard(100, hands, gone, static_cast<ePlayer>(c.toPlay),
                                             static_cast<eSuit>(c.trump), c.completed, c.whichHand, pos.trick,
                                             communicator, c.minTricks, c.maxTricks),
                     const char*)
            << c.what;
    // A card held twice.
    hands[tp].m_cards[pos.trick[0].suit] |= pos.trick[0].rank;
    EXPECT_THROW(solver.mDoubleDummyCard(100, hands, gone, static_cast<ePlayer>(tp), SPADES, 10, 1, pos.trick,
                                         communicator, 0, 13),
                 const char*);
}

}  // namespace

// The branch-free move sort gives the order of a plain sort by descending
// key for every list size a hand can have, on both of its paths (up to eight
// items and more), and leaves the items from `count` on that it may overwrite
// only within the eight it promises.
TEST(Ulcisci, DistinctKeySortOrdersLikeAPlainSort)
{
    std::mt19937 rng(12);
    for (int count = 0; count <= 13; ++count) {
        for (int round = 0; round < 50; ++round) {
            int keys[16];
            std::vector<int> pool(400);
            for (int i = 0; i < 400; ++i) pool[i] = i * 5000 - 1000000;
            std::shuffle(pool.begin(), pool.end(), rng);
            for (int i = 0; i < 16; ++i) keys[i] = pool[i];
            int items[17];
            for (int i = 0; i < 17; ++i) items[i] = 100 + i;
            std::vector<int> expected(items, items + count);
            std::sort(expected.begin(), expected.end(), [&](int a, int b) { return keys[a - 100] > keys[b - 100]; });
            SortByDistinctKeyDescending(items, keys, count);
            EXPECT_EQ(std::vector<int>(items, items + count), expected) << count;
            EXPECT_EQ(items[std::max(count, 8) + 1], 100 + std::max(count, 8) + 1) << count;
        }
    }
}

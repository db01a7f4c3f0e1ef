#include <gtest/gtest.h>

#include <random>

#include "engine/model/clock.h"
#include "engine/supervisor/position_test_support.h"

namespace {

constexpr sCard C(eSuit suit, int rank) { return sCard(suit, rank); }

// A deal of real play, at the opening lead in the contract.
std::unique_ptr<CTableSupervisor> AtOpeningLead(std::unique_ptr<CTableSupervisor> table, sContract const& contract)
{
    CDeal deal;
    EXPECT_TRUE(ParsePbnDeal("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", deal));
    table->mBringUpToOpeningLeadWithDeal(deal, contract);
    return table;
}

// The value of one card by the cross-check solver: tricks of the player's
// side from the current trick on when the card is played.
void StartAuction(CTableSupervisor& table, const char* pbn, ePlayer dealer)
{
    ASSERT_TRUE(ParsePbnDeal(pbn, table.m_deal));
    table.m_dealer = dealer;
    table.mResetDeal();
}

int CrossCheckValue(CZoltSolver& zolt, sTestPosition const& pos, sCard const& card)
{
    const int p = pos.mToPlay();
    sTestPosition next = pos;
    next.hold[p][card.suit] &= ~card.rank;
    if (pos.cardsInTrick < 3) {
        next.trick[pos.cardsInTrick] = card;
        next.cardsInTrick += 1;
        return 13 - pos.completed - SolveCrossCheck(zolt, next);
    }
    const sCard cards[4] = {pos.trick[0], pos.trick[1], pos.trick[2], card};
    int win = 0;
    for (int q = 1; q < 4; ++q)
        if (cards[q].suit == cards[win].suit ? cards[q].rank > cards[win].rank : cards[q].suit == pos.trump) win = q;
    const int winner = (pos.leader + win) & 3;
    const bool ours = ((winner ^ p) & 1) == 0;
    if (pos.completed == 12) return ours ? 1 : 0;
    for (int q = 0; q < 4; ++q) next.gone[cards[q].suit] |= cards[q].rank;
    next.leader = winner;
    next.completed += 1;
    next.cardsInTrick = 0;
    const int rest = SolveCrossCheck(zolt, next);
    return ours ? rest + 1 : 12 - pos.completed - rest;
}

TEST(DoubleDummyAnalyses, AgreeWithTheCrossCheckSolverOnSmallEndings)
{
    std::mt19937 rng(1612);
    CZoltSolver zolt;
    auto table = PlayTable();
    ForEachSmallEnding(rng, [&](sTestPosition const& pos, std::string const& what) {
        LoadPosition(*table, pos, NORTH);
        const CFixedLenVec13<sCardInt> all = table->mComputeDoubleDummyAllCardResults(table->m_uncommunicativeCommunicator);
        const sCardInt single = table->mComputeDoubleDummySingleBestCard(table->m_uncommunicativeCommunicator);
        const sHandInt bestCards = table->mComputeDoubleDummyAllBestCards(table->m_uncommunicativeCommunicator);

        // Legal cards: the suit led when the player holds it, else every card.
        const int p = pos.mToPlay();
        const bool follow = pos.cardsInTrick > 0 && pos.hold[p][pos.trick[0].suit];
        int i = 0, best = -1;
        tHand expectedBest;
        std::vector<sCardInt> expected;
        for (int s = 0; s < 4; ++s) {
            if (follow && s != pos.trick[0].suit) continue;
            for (int h = pos.hold[p][s]; h; h &= h - 1) {
                const sCard card = C(static_cast<eSuit>(s), h & -h);
                expected.push_back(sCardInt{card.suit, card.rank, CrossCheckValue(zolt, pos, card)});
                best = std::max(best, expected.back().value);
            }
        }
        for (const sCardInt& e : expected)
            if (e.value == best) {
                expectedBest.m_holdings[e.suit] |= e.rank;
                expectedBest.m_lengths[e.suit] += 1;
            }
        for (; i < static_cast<int>(expected.size()); ++i) EXPECT_EQ(all[i], expected[static_cast<size_t>(i)]) << what;
        for (; i < 13; ++i) EXPECT_EQ(all[i], sCardInt()) << what;
        EXPECT_EQ(single.value, best) << what;
        EXPECT_TRUE(expectedBest.m_holdings[single.suit] & single.rank) << what;
        EXPECT_EQ(bestCards.m_value, best) << what;
        EXPECT_EQ(bestCards.m_hand, expectedBest) << what;
    });
}

TEST(DoubleDummyAnalyses, LastTrickAndHopelessPositions)
{
    auto table = PlayTable();
    // Fourth seat on the thirteenth trick: the trick is all there is.
    struct Case {
        const char* west;
        int trump;
        int value;
    };
    for (const Case& c : {Case{"N:... ... ... A...", NOTRUMP, 1}, Case{"N:... ... ... .2..", NOTRUMP, 0},
                          Case{"N:... ... ... .2..", HEARTS, 1}}) {
        LoadPosition(*table, Ending(c.west, c.trump, NORTH, {C(SPADES, DEUCE), C(SPADES, THREE), C(SPADES, FOUR)}),
                     NORTH);
        const CFixedLenVec13<sCardInt> all =
            table->mComputeDoubleDummyAllCardResults(table->m_uncommunicativeCommunicator);
        EXPECT_EQ(all[0].value, c.value) << c.west << ' ' << c.trump;
        EXPECT_EQ(all[1], sCardInt());
    }
    // East on lead takes nothing whatever he leads: every card is among the best.
    LoadPosition(*table, Ending("N:.AKQ.. .432.. ..AKQ. ...432", NOTRUMP, EAST), SOUTH);
    const sHandInt best = table->mComputeDoubleDummyAllBestCards(table->m_uncommunicativeCommunicator);
    EXPECT_EQ(best.m_value, 0);
    EXPECT_EQ(best.m_hand.m_holdings[HEARTS], FOUR | THREE | DEUCE);
    EXPECT_EQ(best.m_hand.m_lengths[HEARTS], 3);
}

TEST(DoubleDummyAnalyses, NoCardPlayGivesEmptyAnswers)
{
    auto table = PlayTable();
    StartAuction(*table, "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", NORTH);
    ASSERT_TRUE(table->m_auctionInProgress);
    CThreadCommunicator communicator;
    communicator.m_stopThinking = true;  // reset by every query
    EXPECT_EQ(table->mComputeDoubleDummySingleBestCard(communicator), sCardInt());
    EXPECT_FALSE(communicator.m_stopThinking);
    const CFixedLenVec13<sCardInt> all = table->mComputeDoubleDummyAllCardResults(communicator);
    for (const sCardInt& entry : all) EXPECT_EQ(entry, sCardInt());
    const sHandInt best = table->mComputeDoubleDummyAllBestCards(communicator);
    EXPECT_EQ(best.m_hand, tHand());
    EXPECT_EQ(best.m_value, 0);
}

TEST(DoubleDummyAnalyses, OpeningLeadListsThirteenCards)
{
    auto table = PlayTable();
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", deal));
    table->mBringUpToOpeningLeadWithDeal(deal, sContract{SOUTH, BID(3, NOTRUMP), UNDOUBLED});
    ASSERT_EQ(table->m_playerToAct, WEST);
    const CFixedLenVec13<sCardInt> all = table->mComputeDoubleDummyAllCardResults(table->m_uncommunicativeCommunicator);
    int best = 0;
    for (int i = 0; i < 13; ++i) {
        EXPECT_NE(all[i].suit, NO_SUIT) << i;
        best = std::max(best, all[i].value);
    }
    EXPECT_EQ(table->mComputeDoubleDummySingleBestCard(table->m_uncommunicativeCommunicator).value, best);
}

// A clock for the thinking budget that advances by a fixed step at each reading.
int64_t gTicks = 0;
int64_t gStep = 0;
int64_t SteppingClock() { return gTicks += gStep; }

struct ClockScope {
    explicit ClockScope(int64_t step)
    {
        gTicks = 0;
        gStep = step;
        SetClockSourceForThisThread(SteppingClock);
    }
    ~ClockScope() { SetClockSourceForThisThread(nullptr); }
};

std::unique_ptr<CTableSupervisor> DoubleDummyTable(bool ns, bool ew)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    profiles[NORTH_SOUTH].m_doubleDummyCardplay = ns;
    profiles[EAST_WEST].m_doubleDummyCardplay = ew;
    return PlayTable(profiles);
}

sCard Improve(CTableSupervisor& table, sCard hint, int level = 1)
{
    table.m_hintCard = hint;
    table.mTryImprovingCurrentHintPlayWithDoubleDummyCardplay(level, table.m_uncommunicativeCommunicator);
    return table.m_hintCard;
}

// Allows East only the king and the two of spades, and every heart.
int EastAllowsKingAndTwo(CTableSupervisor const& table, sDefenderPlaySummary const&, eSuit suit)
{
    const int held = table.m_hands.m_hands[table.m_playerToAct].m_holdings[suit];
    return suit == SPADES ? held & (KING | DEUCE) : held;
}
int EastAllowsTwoOnly(CTableSupervisor const& table, sDefenderPlaySummary const&, eSuit suit)
{
    const int held = table.m_hands.m_hands[table.m_playerToAct].m_holdings[suit];
    return suit == SPADES ? held & DEUCE : held;
}
int EastAllowsNoSpade(CTableSupervisor const& table, sDefenderPlaySummary const&, eSuit suit)
{
    const int held = table.m_hands.m_hands[table.m_playerToAct].m_holdings[suit];
    return suit == SPADES ? 0 : held;
}
int EastAllowsSpadeKing(CTableSupervisor const& table, sDefenderPlaySummary const&, eSuit suit)
{
    const int held = table.m_hands.m_hands[table.m_playerToAct].m_holdings[suit];
    return suit == SPADES ? held & KING : held;
}

TEST(HintImprovement, ChoiceRules)
{
    ClockScope clock(0);
    // Declarer South on lead at notrump: the ace and king of spades take two
    // tricks, the two of spades or of diamonds none.
    const sTestPosition declarerSpades = Ending("N:...432 Q3.2.. AK2... .AKQ..", NOTRUMP, SOUTH);
    const sTestPosition declarerDiamond = Ending("N:...432 .2.AK. AK..2. .AKQ..", NOTRUMP, SOUTH);
    // East on lead against South's notrump: the king or queen of spades runs
    // three tricks, the two of spades gives all away.
    const sTestPosition eastSpades = Ending("N:.AKQ.. KQ2... J..32. ...432", NOTRUMP, EAST);
    const sTestPosition eastHeart = Ending("N:.AKQ.. KQ.2.. J..32. ...432", NOTRUMP, EAST);
    struct Case {
        const char* why;
        sTestPosition pos;
        bool ns, ew;
        int level;
        int (*carding)(CTableSupervisor const&, sDefenderPlaySummary const&, eSuit);
        sCard hint, expected;
    };
    const Case cases[] = {
        {"no double-dummy play", declarerSpades, false, true, 1, nullptr, C(SPADES, DEUCE), C(SPADES, DEUCE)},
        {"level 0", declarerSpades, true, true, 0, nullptr, C(SPADES, DEUCE), C(SPADES, DEUCE)},
        {"a best hint stays", declarerSpades, true, false, 1, nullptr, C(SPADES, ACE), C(SPADES, ACE)},
        {"lowest best of the hint's suit", declarerSpades, true, false, 1, nullptr, C(SPADES, DEUCE),
         C(SPADES, KING)},
        {"first best card when none in the hint's suit", declarerDiamond, true, false, 1, nullptr,
         C(DIAMONDS, DEUCE), C(SPADES, KING)},
        {"defender: allowed best of the hint's suit", eastSpades, false, true, 1, EastAllowsKingAndTwo,
         C(SPADES, DEUCE), C(SPADES, KING)},
        {"defender: best of the hint's suit when none allowed", eastSpades, false, true, 1, EastAllowsTwoOnly,
         C(SPADES, DEUCE), C(SPADES, QUEEN)},
        {"defender: allowed best of another suit", eastHeart, false, true, 1, EastAllowsSpadeKing,
         C(HEARTS, DEUCE), C(SPADES, KING)},
        {"defender: first best when none allowed", eastHeart, false, true, 1, EastAllowsNoSpade, C(HEARTS, DEUCE),
         C(SPADES, QUEEN)},
        {"defender without carding rule", eastSpades, false, true, 1, nullptr, C(SPADES, DEUCE), C(SPADES, QUEEN)},
    };
    for (const Case& c : cases) {
        auto table = DoubleDummyTable(c.ns, c.ew);
        LoadPosition(*table, c.pos, SOUTH);
        table->m_defenderCardingRule = c.carding;
        EXPECT_EQ(Improve(*table, c.hint, c.level), c.expected) << c.why;
    }
}

TEST(HintImprovement, FourthHandRuffWinsTheTrick)
{
    ClockScope clock(0);
    // Hearts trumps; North led the king of spades, East and South followed.
    // West ruffing takes both tricks; the ace of diamonds does not win the
    // trick, and West then takes only the last one.
    auto table = DoubleDummyTable(false, true);
    LoadPosition(*table,
                 Ending("N:...5 ...6 ...7 .2.A.", HEARTS, NORTH,
                        {C(SPADES, KING), C(SPADES, THREE), C(SPADES, FOUR)}),
                 NORTH);
    ASSERT_EQ(table->m_playerToAct, WEST);
    EXPECT_EQ(Improve(*table, C(DIAMONDS, ACE)), C(HEARTS, DEUCE));
    // With one card left nothing is searched.
    LoadPosition(*table, Ending("N:..5. ..6. ..7. .2..2", HEARTS, NORTH,
                                {C(CLUBS, KING), C(CLUBS, THREE), C(CLUBS, FOUR)}), NORTH);
    EXPECT_EQ(Improve(*table, C(CLUBS, DEUCE)), C(CLUBS, DEUCE));
}

sDefenderPlaySummary gSummary;
int gRuleCalls = 0;
int KeepSummary(CTableSupervisor const& table, sDefenderPlaySummary const& summary, eSuit suit)
{
    gSummary = summary;
    ++gRuleCalls;
    return table.m_hands.m_hands[table.m_playerToAct].m_holdings[suit];
}

TEST(HintImprovement, DefendersCardingRuleSeesThePlaySoFar)
{
    ClockScope clock(0);
    // North: QJ6 K652 J85 T98; East: 873 J97 AT764 Q4; South: K5 T83 KQ9 A7652; West: AT942 AQ4 32 KJ3.
    auto table = AtOpeningLead(DoubleDummyTable(false, true), sContract{NORTH, BID(2, HEARTS), UNDOUBLED});
    // East leads the queen of clubs, won by South's ace; South's heart is won
    // by West's ace; West's diamond by East's ace.
    for (sCard card : {C(CLUBS, QUEEN), C(CLUBS, ACE), C(CLUBS, KING), C(CLUBS, EIGHT),
                       C(HEARTS, THREE), C(HEARTS, ACE), C(HEARTS, DEUCE), C(HEARTS, SEVEN),
                       C(DIAMONDS, DEUCE), C(DIAMONDS, JACK), C(DIAMONDS, ACE), C(DIAMONDS, NINE)}) {
        ASSERT_TRUE(table->mValidPlay(card)) << card;
        table->mStepPlay(card);
    }
    ASSERT_EQ(table->m_playerToAct, EAST);
    gRuleCalls = 0;
    table->m_defenderCardingRule = KeepSummary;
    Improve(*table, C(CLUBS, FOUR));
    EXPECT_EQ(gRuleCalls, 4);
    const sDefenderPlaySummary& s = gSummary;
    EXPECT_EQ(s.m_timesLed[CLUBS], 1);
    EXPECT_EQ(s.m_timesLedByPlayer[CLUBS], 1);
    EXPECT_EQ(s.m_timesLed[HEARTS], 1);
    EXPECT_EQ(s.m_timesLedByPartner[DIAMONDS], 1);
    EXPECT_EQ(s.m_tricksLedByDeclaringSide, 1);  // South's heart
    EXPECT_EQ(s.m_trumpsLed, 1);
    EXPECT_EQ(s.m_playerFirst[CLUBS], QUEEN);
    EXPECT_EQ(s.m_lhoFirst[HEARTS], THREE);
    EXPECT_EQ(s.m_partnerFirst[CLUBS], KING);
    EXPECT_EQ(s.m_rhoFirst[DIAMONDS], JACK);
    EXPECT_EQ(s.m_cardsPlayedByPlayer[DIAMONDS], 1);
    EXPECT_EQ(s.m_played[HEARTS], THREE | ACE | DEUCE | SEVEN);
    EXPECT_FALSE((s.m_showedOut[NORTH][CLUBS]));
    EXPECT_EQ(s.m_playerDiscards, 0);
    // East's clubs (2), diamonds (5) and hearts (3) as dealt: two odd lengths.
    EXPECT_TRUE(s.m_oddHand);
    // Two of hearts: the defenders need 8 - 2 - 2 tricks.
    EXPECT_EQ(s.m_tricksToDefeat, 4);
    // Declarer's side chooses freely: no carding rule asked.
    gRuleCalls = 0;
    table->mStepPlay(C(DIAMONDS, FOUR));
    Improve(*table, C(DIAMONDS, KING));
    EXPECT_EQ(gRuleCalls, 0);
}

TEST(HintImprovement, InterruptedSolveKeepsTheHint)
{
    // Every reading of the clock is 1,000 ticks later, so the budget of one
    // level (300 ticks) has run out when the first solve checks it.
    ClockScope clock(1000);
    auto table = AtOpeningLead(DoubleDummyTable(true, true), sContract{SOUTH, BID(3, NOTRUMP), UNDOUBLED});
    EXPECT_EQ(Improve(*table, C(CLUBS, FOUR)), C(CLUBS, FOUR));
    // The stop flag ends the search the same way.
    SetClockSourceForThisThread(nullptr);
    CThreadCommunicator stop;
    stop.m_stopThinking = true;
    table->m_hintCard = C(CLUBS, FOUR);
    table->mTryImprovingCurrentHintPlayWithDoubleDummyCardplay(5, stop);
    EXPECT_EQ(table->m_hintCard, C(CLUBS, FOUR));
}

TEST(HandEvaluation, TakesTheBiddersAnalysis)
{
    auto table = PlayTable();
    // North: A K Q 3 2 of spades, the singleton king of hearts, K 2 of diamonds.
    StartAuction(*table, "N:AKQ32.K.K2.65432 T98.765.543.AKQJ 765.JT98432.AQ.T J4.AQ.JT9876.987", NORTH);
    ASSERT_EQ(table->m_playerToAct, NORTH);
    const size_t marksBefore = table->m_marks.mMarks().size();
    const sHandEvaluationData first = table->mEvaluateCurrentPlayerHand();
    EXPECT_EQ(first.m_quickTricksX2[SPADES], 6);
    EXPECT_EQ(first.m_quickTricksX2[HEARTS], 0);
    EXPECT_EQ(first.m_quickTricksX2[DIAMONDS], 1);
    EXPECT_EQ(first.m_totalQuickTricksX2, 7);
    EXPECT_EQ(first.m_highCardPoints[SPADES], 9);
    EXPECT_EQ(first.m_totalHighCardPoints, 15);
    EXPECT_EQ(first.m_totalPoints,
              first.m_totalHighCardPoints + first.m_totalDistributionPoints + first.m_totalBiddingPoints);
    int playing = 0;
    for (int s = 0; s < 4; ++s) playing += first.m_playingTricksX2[s];
    EXPECT_EQ(first.m_totalPlayingTricksX2, playing);
    const sHandEvaluationData second = table->mEvaluateCurrentPlayerHand();
    EXPECT_EQ(second.m_totalPoints, first.m_totalPoints);
    EXPECT_EQ(second.m_playingTricksX2, first.m_playingTricksX2);
    EXPECT_EQ(second.m_distributionPoints, first.m_distributionPoints);
    EXPECT_EQ(table->m_marks.mMarks().size(), marksBefore);
}

}  // namespace

namespace {

// Counts the readings of the clock, and raises the stop flag at a given one.
int gReadings = 0;
int gStopAt = 0;
CThreadCommunicator* gToStop = nullptr;
int64_t CountingClock()
{
    if (++gReadings == gStopAt && gToStop) gToStop->m_stopThinking = true;
    return 0;
}

TEST(DoubleDummyAnalyses, InterruptedQueriesGiveNoHalfAnswer)
{
    auto freshTable = [] { return AtOpeningLead(PlayTable(), sContract{SOUTH, BID(3, NOTRUMP), UNDOUBLED}); };
    CThreadCommunicator communicator;
    gToStop = &communicator;
    SetClockSourceForThisThread(CountingClock);
    // The first solve of the all-best query is the single-best solve: count its readings.
    gReadings = 0;
    gStopAt = 0;
    const sCardInt single = freshTable()->mComputeDoubleDummySingleBestCard(communicator);
    const int firstSolve = gReadings;
    ASSERT_NE(single.suit, NO_SUIT);
    // Stopped in the second solve of each query.
    gReadings = 0;
    gStopAt = firstSolve + 1;
    const sHandInt best = freshTable()->mComputeDoubleDummyAllBestCards(communicator);
    EXPECT_TRUE(communicator.m_stopThinking);
    EXPECT_EQ(best.m_hand, tHand());
    EXPECT_EQ(best.m_value, 0);
    gReadings = 0;
    const CFixedLenVec13<sCardInt> all = freshTable()->mComputeDoubleDummyAllCardResults(communicator);
    EXPECT_TRUE(communicator.m_stopThinking);
    for (const sCardInt& entry : all) EXPECT_EQ(entry, sCardInt());
    SetClockSourceForThisThread(nullptr);
    gToStop = nullptr;
}

}  // namespace

#include "engine/bidding/core/simulation_judge.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/bidding/core/situation_test_table.h"
#include "engine/model/clock.h"
#include "engine/model/deal.h"
#include "engine/model/test_support.h"
#include "engine/model/ut.h"
#include "engine/search/double_dummy_table.h"

namespace {

int64_t gTicks = 0;
int64_t FakeClock() { return gTicks; }

// The judges count processor time only through the engine's clock: the
// tests stop it, and move it where a test is about the budget.
struct sStoppedClock {
    sStoppedClock()
    {
        gTicks = 5000;
        SetClockSourceForThisThread(&FakeClock);
    }
    ~sStoppedClock() { SetClockSourceForThisThread(nullptr); }
};

constexpr eKnowledge YES = KNOWLEDGE_YES;
constexpr eKnowledge NO = KNOWLEDGE_NO;
constexpr eKnowledge UNKNOWN = KNOWLEDGE_UNKNOWN;

// Tricks by a script: the call played, its declarer and the number of the
// deal (counted by the play-outs of the first call of the script).
struct CScriptedPlayOut : CPlayOut {
    std::function<int(int call, ePlayer declarer, int deal)> m_tricks;
    int m_countingCall = -1;
    int m_deal = 0;
    int m_bringUps = 0;
    std::vector<int> m_calls;
    std::vector<eContractDoubling> m_doublings;
    std::vector<sCard> m_leads;

    void mBringUpToCurrentSituation(CFixedLenVecPlayer4<CMeaning> const&,
                                    CFixedLenVecPartnership2<sPairProfile> const&) override
    {
        ++m_bringUps;
    }
    int mPlayOut(tHand const* hands, ePlayer const& declarer, int const& call, eContractDoubling const& doubling,
                 sCard const& lead, CThreadCommunicator&) override
    {
        int cards = 0;
        for (int p = 0; p < 4; ++p) cards += hands[p].mCountTotalLength();
        EXPECT_EQ(cards, 52);
        if (call == m_countingCall) ++m_deal;
        m_calls.push_back(call);
        m_doublings.push_back(doubling);
        m_leads.push_back(lead);
        return m_tricks(call, declarer, m_deal);
    }
};

// West opened a weak two in hearts; North and East passed; South judges
// with KQ93.7.AQ84.KJ62.
struct CallJudgeTest : ::testing::Test {
    sStoppedClock clock;
    sSituationTable table;
    CScriptedPlayOut playOut;

    CallJudgeTest()
    {
        table.m_dealer = WEST;
        table.mCalls({TWO_HEARTS, PASS, PASS});
        ParsePbnHand("KQ93.7.AQ84.KJ62", table.m_hand);
        table.m_meanings[WEST].m_HCP = {5, 11};
        table.m_meanings[WEST].m_length[HEARTS] = {6, 6};
        table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
        table.m_profiles[EAST_WEST].m_playingLevel.m_biddingLevel = 1;
    }

    struct sCandidate {
        int call;
        ePlayer declarer;
        eKnowledge doubled, redoubled;
    };

    std::pair<int, ePlayer> mJudge(std::vector<sCandidate> const& candidates, bool severe = false,
                                   ePlayer player = SOUTH)
    {
        std::vector<int> calls;
        std::vector<ePlayer> declarers;
        std::vector<eKnowledge> doubled, redoubled;
        for (auto const& c : candidates) {
            calls.push_back(c.call);
            declarers.push_back(c.declarer);
            doubled.push_back(c.doubled);
            redoubled.push_back(c.redoubled);
        }
        if (playOut.m_countingCall < 0) playOut.m_countingCall = calls.empty() ? -1 : calls[0];
        CBiddingSituation situation = table.mSituation(player);
        situation.m_playOut = &playOut;
        CTestMarks marks;
        return situation.mNewJudgeCall(marks, calls, declarers, doubled, redoubled, INVALID_BID, severe);
    }
    sBiddingDecisionData mData() const { return table.m_communicator.mGetBiddingDecisionData(); }
};

TEST_F(CallJudgeTest, LevelZeroAndMismatchedCandidates)
{
    playOut.m_tricks = [](int, ePlayer, int) { return 9; };
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 0;
    EXPECT_EQ(mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {THREE_DIAMONDS, SOUTH, NO, NO}}),
              std::make_pair(INVALID_BID, NO_PLAYER));
    EXPECT_TRUE(playOut.m_calls.empty());
    EXPECT_EQ(mData().m_player, NO_PLAYER);  // nothing published

    CBiddingSituation situation = table.mSituation(SOUTH);
    CTestMarks marks;
    EXPECT_EQ(ThrownText([&] {
                  situation.mNewJudgeCall(marks, {THREE_CLUBS, THREE_DIAMONDS}, {SOUTH}, {NO, NO}, {NO, NO},
                                          INVALID_BID, false);
              }),
              "CBiddingSituation::mJudgeCall()");
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
    EXPECT_EQ(ThrownText([&] { mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {DBL, SOUTH, NO, NO}}); }), "BID_STRAIN");
    EXPECT_EQ(ThrownText([&] { mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {140, SOUTH, NO, NO}}); }), "BID_LEVEL");
}

TEST_F(CallJudgeTest, TwinsTurnIntoPassDoubleOrRedouble)
{
    struct Case {
        int tricks;
        std::vector<sCandidate> twins;
        int expected;
        std::vector<int> shown;
    };
    const Case cases[] = {
        // Pass or double their 2H: one down pays more doubled.
        {7, {{TWO_HEARTS, WEST, NO, UNKNOWN}, {TWO_HEARTS, WEST, YES, UNKNOWN}}, DBL, {PASS, DBL}},
        // Made with an overtrick: doubling only gives them more.
        {9, {{TWO_HEARTS, WEST, NO, UNKNOWN}, {TWO_HEARTS, WEST, YES, UNKNOWN}}, PASS, {PASS, DBL}},
        // Our doubled 3C makes: the redoubled twin scores more.
        {9, {{THREE_CLUBS, SOUTH, YES, NO}, {THREE_CLUBS, SOUTH, YES, YES}}, REDOUBLE, {PASS, REDOUBLE}},
    };
    for (Case const& c : cases) {
        playOut = CScriptedPlayOut();
        playOut.m_tricks = [&](int, ePlayer, int) { return c.tricks; };
        EXPECT_EQ(mJudge(c.twins), std::make_pair(c.expected, NO_PLAYER)) << c.tricks;
        const sBiddingDecisionData data = mData();
        EXPECT_EQ(data.m_calls[0], c.shown[0]);
        EXPECT_EQ(data.m_calls[1], c.shown[1]);
    }
}

TEST_F(CallJudgeTest, EqualResultsKeepBothToTheEndAndTheLaterWins)
{
    playOut.m_tricks = [](int, ePlayer, int) { return 9; };  // 3C and 3D both make: 110
    EXPECT_EQ(mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {THREE_DIAMONDS, NORTH, NO, NO}}),
              std::make_pair(THREE_DIAMONDS, NORTH));
    const sBiddingDecisionData data = mData();
    EXPECT_EQ(data.m_player, SOUTH);
    EXPECT_EQ(data.m_dealsConsidered, CSimulationJudge::kMaxCallDeals);
    for (int c = 0; c < 2; ++c) {
        EXPECT_TRUE(data.m_inTheRunning[c]);
        EXPECT_EQ(data.m_dealsScored[c], 200);
        EXPECT_DOUBLE_EQ(data.m_averageScore[c], 110);
    }
    // The call shown is the call itself for our side, Pass for theirs.
    EXPECT_EQ(data.m_calls[0], THREE_CLUBS);
    EXPECT_EQ(data.m_calls[1], THREE_DIAMONDS);
    EXPECT_EQ(playOut.m_bringUps, 1);
}

TEST_F(CallJudgeTest, OneCandidateIsJudgedToTheEndAndReturnedWithItsDeclarer)
{
    playOut.m_tricks = [](int, ePlayer, int) { return 8; };
    EXPECT_EQ(mJudge({{TWO_SPADES, NORTH, UNKNOWN, NO}}), std::make_pair(TWO_SPADES, NORTH));
    EXPECT_EQ(mData().m_dealsConsidered, 200);
    EXPECT_EQ(playOut.m_calls.size(), 200u);
}

TEST_F(CallJudgeTest, TheEighthCandidateIsNeverJudged)
{
    // Seven contracts go down; the eighth would make.
    playOut.m_tricks = [](int call, ePlayer, int) { return call == FOUR_SPADES ? 10 : 6; };
    std::vector<sCandidate> candidates;
    for (int call : {THREE_CLUBS, THREE_DIAMONDS, THREE_HEARTS, THREE_SPADES, THREE_NOTRUMPS, FOUR_CLUBS,
                     FOUR_DIAMONDS, FOUR_SPADES})
        candidates.push_back({call, SOUTH, NO, NO});
    const auto result = mJudge(candidates);
    EXPECT_NE(result.first, FOUR_SPADES);
    EXPECT_EQ(mData().m_count, 7);
    EXPECT_EQ(std::count(playOut.m_calls.begin(), playOut.m_calls.end(), FOUR_SPADES), 0);
}

TEST_F(CallJudgeTest, EliminationNeedsAStatisticAbove2Point88)
{
    // Matchpoints: 3C wins m of every 20 deals against 3D. After 20 deals
    // 15 wins is not yet significant (5 against 6.55), 16 is (7.2 against 5.59);
    // 15 of 20 becomes significant after 40 deals.
    table.m_scoreType = MATCHPOINT_SCORING;
    for (auto [wins, deals] : {std::pair{15, 40}, std::pair{16, 20}}) {
        playOut = CScriptedPlayOut();
        playOut.m_tricks = [wins = wins](int call, ePlayer, int deal) {
            const bool clubsWin = (deal - 1) % 20 < wins;
            return call == THREE_CLUBS ? 9 : clubsWin ? 8 : 10;
        };
        EXPECT_EQ(mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {THREE_DIAMONDS, SOUTH, NO, NO}}).first, THREE_CLUBS);
        const sBiddingDecisionData data = mData();
        EXPECT_EQ(data.m_dealsConsidered, deals) << wins;
        EXPECT_FALSE(data.m_inTheRunning[1]);
        EXPECT_EQ(data.m_dealsScored[1], deals);
    }
}

TEST_F(CallJudgeTest, MatchpointsCountOnlyWhoWinsEachDeal)
{
    // 2NT scores 10 more than 3C on 19 deals in 20; on the 20th, 3C scores
    // 290 more (7 IMPs).
    auto script = [](int call, ePlayer, int deal) {
        const bool special = deal % 20 == 0;
        if (call == TWO_NOTRUMPS) return special ? 6 : 8;
        return special ? 13 : 9;
    };
    const std::vector<sCandidate> candidates = {{THREE_CLUBS, SOUTH, NO, NO}, {TWO_NOTRUMPS, SOUTH, NO, NO}};
    struct Case {
        eDealScoreType scoreType;
        bool forceMatchpoints;
        int expected;
    };
    for (Case c : {Case{DUPLICATE_SCORING, false, THREE_CLUBS}, Case{MATCHPOINT_SCORING, false, TWO_NOTRUMPS},
                   Case{DUPLICATE_SCORING, true, TWO_NOTRUMPS}}) {
        table.m_scoreType = c.scoreType;
        table.m_profiles[NORTH_SOUTH].m_conventionCard.mSet(FORCE_MATCHPOINT_MODE, c.forceMatchpoints ? IS_ON : IS_OFF,
                                                            false);
        playOut = CScriptedPlayOut();
        playOut.m_tricks = script;
        EXPECT_EQ(mJudge(candidates).first, c.expected) << c.scoreType << c.forceMatchpoints;
    }
}

TEST_F(CallJudgeTest, ScoringRules)
{
    struct Case {
        sCandidate candidate;
        bool severe;
        int tricks;
        ePlayer player;
        eContractDoubling played;  // the doubling the play-out is told
        double score;              // from the judging player's side, not vulnerable
    };
    const Case cases[] = {
        // Two down is doubled when the opponents may double; not when they may not.
        {{THREE_CLUBS, SOUTH, UNKNOWN, NO}, false, 7, SOUTH, UNDOUBLED, -300},
        {{THREE_CLUBS, SOUTH, NO, NO}, false, 7, SOUTH, UNDOUBLED, -100},
        // One down: undoubled, or redoubled when a severe penalty is feared.
        {{THREE_CLUBS, SOUTH, UNKNOWN, NO}, false, 8, SOUTH, UNDOUBLED, -50},
        {{THREE_CLUBS, SOUTH, UNKNOWN, NO}, true, 8, SOUTH, UNDOUBLED, -200},
        // Their doubled contract that makes is redoubled; one down stays doubled.
        {{TWO_HEARTS, WEST, YES, UNKNOWN}, false, 8, SOUTH, DOUBLED, -640},
        {{TWO_HEARTS, WEST, YES, UNKNOWN}, false, 7, SOUTH, DOUBLED, 100},
        // Nobody doubles their contract for us.
        {{TWO_HEARTS, WEST, UNKNOWN, UNKNOWN}, false, 6, SOUTH, UNDOUBLED, 100},
        // East judging his side's 2H: East-West's score.
        {{TWO_HEARTS, WEST, UNKNOWN, NO}, false, 8, EAST, UNDOUBLED, 110},
        {{TWO_HEARTS, WEST, UNKNOWN, NO}, false, 6, EAST, UNDOUBLED, -300},
    };
    for (Case const& c : cases) {
        playOut = CScriptedPlayOut();
        playOut.m_tricks = [&](int, ePlayer, int) { return c.tricks; };
        mJudge({c.candidate}, c.severe, c.player);
        const sBiddingDecisionData data = mData();
        EXPECT_DOUBLE_EQ(data.m_averageScore[0], c.score) << c.candidate.call << " " << c.tricks;
        ASSERT_FALSE(playOut.m_doublings.empty());
        EXPECT_EQ(playOut.m_doublings[0], c.played);
        EXPECT_EQ(playOut.m_leads[0], CBiddingSituation::m_noCard);
    }
}

TEST_F(CallJudgeTest, PassScoresNothingAndLevelEightAlwaysLoses)
{
    playOut.m_tricks = [](int, ePlayer, int) { return 0; };  // 7NT thirteen down, doubled: -3500
    const int eightSpades = BID(8, SPADES);
    EXPECT_EQ(mJudge({{eightSpades, SOUTH, NO, NO}, {SEVEN_NOTRUMPS, SOUTH, UNKNOWN, NO}}).first, SEVEN_NOTRUMPS);
    EXPECT_DOUBLE_EQ(mData().m_averageScore[0], -10000);
    EXPECT_EQ(std::count(playOut.m_calls.begin(), playOut.m_calls.end(), eightSpades), 0);

    playOut = CScriptedPlayOut();
    playOut.m_tricks = [](int, ePlayer, int) { return 0; };
    EXPECT_EQ(mJudge({{SEVEN_NOTRUMPS, SOUTH, UNKNOWN, NO}, {PASS, SOUTH, NO, NO}}), std::make_pair(PASS, SOUTH));
    EXPECT_DOUBLE_EQ(mData().m_averageScore[1], 0);
}

TEST_F(CallJudgeTest, BudgetAndStopRequestEndTheJudgement)
{
    // The budget runs out during deal 5: the best so far is chosen.
    playOut.m_tricks = [](int call, ePlayer, int deal) {
        if (deal == 5) gTicks += 301;
        return call == THREE_CLUBS ? 9 : 8;
    };
    EXPECT_EQ(mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {THREE_DIAMONDS, SOUTH, NO, NO}}).first, THREE_CLUBS);
    EXPECT_EQ(mData().m_dealsConsidered, 5);

    // A stop request before the first deal: nothing judged, the default call.
    playOut = CScriptedPlayOut();
    playOut.m_tricks = [](int, ePlayer, int) { return 9; };
    table.m_communicator.m_stopThinking = true;
    EXPECT_EQ(mJudge({{THREE_CLUBS, SOUTH, NO, NO}, {THREE_DIAMONDS, SOUTH, NO, NO}}),
              std::make_pair(INVALID_BID, NO_PLAYER));
    EXPECT_TRUE(playOut.m_calls.empty());
    table.m_communicator.m_stopThinking = false;
}

TEST_F(CallJudgeTest, NoLayoutGivesTheDefaultWithTheTestMark)
{
    table.m_meanings[NORTH].m_aces = {3, 4};  // South holds one of the four
    table.m_meanings[EAST].m_aces = {1, 4};
    playOut.m_tricks = [](int, ePlayer, int) { return 9; };
    for (int kind : {0, 765}) {
        table.m_profiles[NORTH_SOUTH].m_testKind = kind;
        CBiddingSituation situation = table.mSituation(SOUTH);
        situation.m_playOut = &playOut;
        CTestMarks marks;
        EXPECT_EQ(situation.mJudgeAnyCallWithDeclarers(marks, {THREE_CLUBS, THREE_DIAMONDS}, {SOUTH, SOUTH}, {NO, NO},
                                                       {NO, NO}, INVALID_BID, false),
                  std::make_pair(INVALID_BID, NO_PLAYER));
        EXPECT_EQ(marks.mMarks(), kind == 765 ? std::vector<int>{765} : std::vector<int>{});
    }
    EXPECT_TRUE(playOut.m_calls.empty());
}

TEST_F(CallJudgeTest, FixedArityEntriesPassTheirCandidatesInOrder)
{
    playOut.m_tricks = [](int call, ePlayer, int) { return call == THREE_NOTRUMPS ? 9 : 8; };
    playOut.m_countingCall = THREE_CLUBS;
    CBiddingSituation situation = table.mSituation(SOUTH);
    situation.m_playOut = &playOut;
    CTestMarks marks;
    EXPECT_EQ(situation.mJudgeThreeCall(marks, THREE_CLUBS, SOUTH, NO, NO, THREE_NOTRUMPS, SOUTH, NO, NO,
                                        THREE_DIAMONDS, SOUTH, NO, NO, INVALID_BID),
              THREE_NOTRUMPS);
    const sBiddingDecisionData data = mData();
    EXPECT_EQ(data.m_count, 3);
    EXPECT_EQ(data.m_calls[1], THREE_NOTRUMPS);
    EXPECT_EQ(data.m_calls[2], THREE_DIAMONDS);
}

TEST_F(CallJudgeTest, DoubleDummyPlayOutByDefault)
{
    // A hand without a point: 7NT goes far down doubled, 1NT does not.
    ParsePbnHand("5432.432.432.432", table.m_hand);
    table.m_meanings[WEST].m_HCP = {0, 37};
    table.m_meanings[WEST].m_length[HEARTS] = {0, 13};
    CBiddingSituation situation = table.mSituation(SOUTH);
    CTestMarks marks;
    EXPECT_EQ(situation.mJudgeTwoCall(marks, ONE_NOTRUMP, SOUTH, UNKNOWN, NO, SEVEN_NOTRUMPS, SOUTH, UNKNOWN, NO,
                                      INVALID_BID),
              ONE_NOTRUMP);
    EXPECT_EQ(mData().m_dealsConsidered, 20);
}

TEST(DoubleDummyPlayOutTest, AgreesWithTheDoubleDummyTable)
{
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQ2.K4.J32.Q632 JT98.QJT.KQT9.K4 765.A98765.A5.A5 43.32.8764.JT987", deal));
    CUlcisci solver;
    const sDoubleDummyTable expected = SolveDoubleDummyTable(solver, deal);
    CDoubleDummyPlayOut playOut;
    CThreadCommunicator communicator;
    tHand hands[4];
    for (int p = 0; p < 4; ++p) hands[p] = deal.m_hands[p];
    for (int row = 0; row < 5; ++row)
        for (int declarer = 0; declarer < 4; ++declarer) {
            const int call = BID(1, kTableStrains[row]);
            EXPECT_EQ(playOut.mPlayOut(hands, static_cast<ePlayer>(declarer), call, UNDOUBLED,
                                       CBiddingSituation::m_noCard, communicator),
                      expected.m_tricks[row][declarer]);
        }
    // The same deal turned by one seat: each answer moves with the hands
    // (nothing is kept from the deal before).
    tHand turned[4];
    for (int p = 0; p < 4; ++p) turned[(p + 1) % 4] = hands[p];
    for (int declarer = 0; declarer < 4; ++declarer)
        EXPECT_EQ(playOut.mPlayOut(turned, static_cast<ePlayer>((declarer + 1) % 4), FOUR_HEARTS, DOUBLED,
                                   CBiddingSituation::m_noCard, communicator),
                  expected.m_tricks[2][declarer]);
    // After a lead, the best lead gives declarer what the table says.
    const ePlayer leader = EAST;
    int best = 13;
    for (int s = 0; s < 4; ++s)
        for (int rank = DEUCE; rank <= ACE; rank <<= 1)
            if (hands[leader].m_holdings[s] & rank)
                best = std::min(best, playOut.mPlayOut(hands, NORTH, ONE_SPADE, UNDOUBLED,
                                                       sCard(static_cast<eSuit>(s), rank), communicator));
    EXPECT_EQ(best, expected.m_tricks[1][NORTH]);
}

// ---------------------------------------------------------------------------
// The lead judge.

// The lead agreements by a script: per suit a function of the holding.
struct CScriptedChooser : CLeadCardChooser {
    std::function<int(int holding)> m_cards = [](int holding) { return holding & -holding; };
    mutable std::vector<int> m_suitsAsked;
    mutable bool m_oddShape = false;
    int mNewSignalingCardsOpeningLead(CTestMarks&, eSuit const& suit, tHand const& hand, sPairProfile const&,
                                      int const&, int const&, int const&, int const&, int const&,
                                      bool const& oddShape) const override
    {
        m_suitsAsked.push_back(suit);
        m_oddShape = oddShape;
        return m_cards(hand.m_holdings[suit]);
    }
};

// The double-dummy search by a script: tricks by the lead and the deal,
// with every limit recorded.
struct CScriptedSearch : CLeadSearch {
    std::function<int(sCard lead, int deal)> m_tricks;
    std::function<bool(int call)> m_interrupt = [](int) { return false; };
    std::function<void(int call)> m_onSearch = [](int) {};
    std::vector<long> m_limits;
    int m_prepared = 0;
    int m_deal = 0;
    sCard m_countingLead;

    void mPrepare(eSuit const&) override { ++m_prepared; }
    int mSearch(long const& limit, tUlcisciHand const* hands, ePlayer const& toPlay, eSuit const&, sCard const& lead,
                bool& interrupted, CThreadCommunicator&) override
    {
        EXPECT_EQ(toPlay, EAST);  // dummy plays after North's lead
        EXPECT_EQ(hands[NORTH].m_cards[lead.suit] & lead.rank, 0);
        if (m_limits.empty() || lead == m_countingLead) ++m_deal;
        if (m_limits.empty()) m_countingLead = lead;
        m_onSearch(static_cast<int>(m_limits.size()));
        interrupted = m_interrupt(static_cast<int>(m_limits.size()));
        m_limits.push_back(limit);
        return m_tricks(lead, m_deal);
    }
};

// West declares 4S; North leads from J84.KQT.9753.A62.
struct LeadJudgeTest : ::testing::Test {
    sStoppedClock clock;
    sSituationTable table;
    CScriptedChooser chooser;
    CScriptedSearch search;
    CScriptedPlayOut playOut;
    const sCard ruleCard{HEARTS, KING};

    LeadJudgeTest()
    {
        table.m_dealer = WEST;
        table.mCalls({FOUR_SPADES, PASS, PASS, PASS});
        ParsePbnHand("J84.KQT.9753.A62", table.m_hand);
        table.m_meanings[WEST].m_length[SPADES] = {6, 13};
        table.m_profiles[NORTH_SOUTH].m_playingLevel.m_openingLeadLevel = 1;
        playOut.m_tricks = [](int, ePlayer, int) { return 10; };
    }

    sCard mJudge()
    {
        CBiddingSituation situation = table.mSituation(NORTH);
        situation.m_playOut = &playOut;
        situation.m_leadSearch = &search;
        CTestMarks marks;
        return situation.mJudgeOpeningLead(marks, ruleCard, WEST, FOUR_SPADES, UNDOUBLED, chooser);
    }
    sPlayDecisionData mData() const { return table.m_communicator.mGetPlayDecisionData(); }
};

TEST_F(LeadJudgeTest, CandidatesRunClubsToSpadesLowestFirst)
{
    ParsePbnHand("J84.KQT..A976532", table.m_hand);
    chooser.m_cards = [](int holding) { return (holding & -holding) | CUt::mHighestCard(holding); };
    search.m_tricks = [](sCard, int) { return 10; };
    mJudge();
    EXPECT_EQ(chooser.m_suitsAsked, (std::vector<int>{CLUBS, HEARTS, SPADES}));
    EXPECT_TRUE(chooser.m_oddShape);  // seven clubs, no diamonds, three hearts
    const sPlayDecisionData data = mData();
    ASSERT_EQ(data.m_count, 6);
    const sCard expected[] = {{CLUBS, DEUCE}, {CLUBS, ACE}, {HEARTS, TEN}, {HEARTS, KING}, {SPADES, FOUR}, {SPADES, JACK}};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(data.m_cards[c], expected[c]) << c;
    EXPECT_EQ(data.m_player, NORTH);
}

TEST_F(LeadJudgeTest, LevelZeroReturnsTheRuleCardUnpublished)
{
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_openingLeadLevel = 0;
    search.m_tricks = [](sCard, int) { return 10; };
    EXPECT_EQ(mJudge(), ruleCard);
    EXPECT_EQ(search.m_prepared, 0);
    EXPECT_EQ(mData().m_player, NO_PLAYER);
}

TEST_F(LeadJudgeTest, EquivalentLeadsKeepTheEarlierAndDominatedLeadsGo)
{
    // Equal on every deal: the later is dropped at deal 20.
    search.m_tricks = [](sCard, int) { return 10; };
    EXPECT_EQ(mJudge(), sCard(CLUBS, DEUCE));
    EXPECT_EQ(mData().m_dealsConsidered, 20);

    // The spade never does worse and once does better: the others go at deal
    // 20 though one deal is no significant difference.
    search = CScriptedSearch();
    search.m_tricks = [](sCard lead, int deal) { return lead.suit == SPADES && deal == 7 ? 9 : 10; };
    EXPECT_EQ(mJudge(), sCard(SPADES, FOUR));
    const sPlayDecisionData data = mData();
    EXPECT_EQ(data.m_dealsConsidered, 20);
    EXPECT_FALSE(data.m_inTheRunning[0]);
    EXPECT_TRUE(data.m_inTheRunning[3]);
}

TEST_F(LeadJudgeTest, UndecidedLeadsStopAfter201Deals)
{
    // Clubs and diamonds take turns at doing better; hearts and spades lose.
    search.m_tricks = [](sCard lead, int deal) {
        if (lead.suit >= HEARTS) return 11;
        return (lead.suit == CLUBS) == (deal % 2 == 0) ? 9 : 10;
    };
    const sCard card = mJudge();
    EXPECT_TRUE(card == sCard(CLUBS, DEUCE) || card == sCard(DIAMONDS, THREE));
    const sPlayDecisionData data = mData();
    EXPECT_EQ(data.m_dealsConsidered, 201);
    EXPECT_TRUE(data.m_inTheRunning[0]);
    EXPECT_TRUE(data.m_inTheRunning[1]);
}

TEST_F(LeadJudgeTest, TestKind1000SearchesWithTheFixedLimitAndReturnsTheRuleCard)
{
    table.m_profiles[NORTH_SOUTH].m_testKind = 1000;
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_openingLeadLevel = 1;
    // The clock runs far past the budget: no time limit applies.
    search.m_onSearch = [](int) { gTicks += 1000; };
    search.m_tricks = [](sCard lead, int deal) {
        if (lead.suit >= HEARTS) return 11;
        return (lead.suit == CLUBS) == (deal % 2 == 0) ? 9 : 10;
    };
    EXPECT_EQ(mJudge(), ruleCard);
    EXPECT_EQ(mData().m_dealsConsidered, 29);
    ASSERT_FALSE(search.m_limits.empty());
    for (long limit : search.m_limits) EXPECT_EQ(limit, CSimulationJudge::kTestSearchLimit);
}

TEST_F(LeadJudgeTest, EarlySearchesShareTheBudgetAndNeverWrap)
{
    // One club and one spade lead; level 1 buys 300 ticks. The first search
    // may use 300 / (10 deals x 2 leads); it then takes 400 ticks, past the
    // whole budget, and the next limit is 0, not a wrapped-around number.
    chooser.m_cards = [](int holding) { return holding == (ACE | SIX | DEUCE) || holding == (JACK | EIGHT | FOUR) ? holding & -holding : 0; };
    search.m_onSearch = [](int call) {
        if (call == 0) gTicks += 400;
    };
    search.m_interrupt = [](int call) { return call == 1; };
    search.m_tricks = [](sCard, int) { return 10; };
    mJudge();
    ASSERT_GE(search.m_limits.size(), 2u);
    EXPECT_EQ(search.m_limits[0], 15);
    EXPECT_EQ(search.m_limits[1], 0);
}

TEST_F(LeadJudgeTest, AnInterruptedSearchHandsTheWholeDealToThePlayOut)
{
    // The third search (deal 1, the third lead) is interrupted: all four
    // leads of deal 1 and every later deal are played out.
    search.m_interrupt = [](int call) { return call == 2; };
    search.m_tricks = [](sCard, int) { return 10; };
    playOut.m_tricks = [](int, ePlayer, int) { return 10; };
    mJudge();
    EXPECT_EQ(search.m_limits.size(), 3u);
    ASSERT_GE(playOut.m_leads.size(), 4u);
    const sCard firstDeal[] = {{CLUBS, DEUCE}, {DIAMONDS, THREE}, {HEARTS, TEN}, {SPADES, FOUR}};
    std::vector<sCard> leads(playOut.m_leads.begin(), playOut.m_leads.begin() + 4);
    std::sort(leads.begin(), leads.end(), [](sCard a, sCard b) { return a.suit < b.suit; });
    for (int c = 0; c < 4; ++c) EXPECT_EQ(leads[static_cast<size_t>(c)], firstDeal[c]);
    EXPECT_EQ(playOut.m_calls[0], FOUR_SPADES);
    EXPECT_EQ(mData().m_dealsConsidered, 20);  // all equal: the first stays
}

TEST_F(LeadJudgeTest, BudgetSpentBeforeTheFirstDealKeepsTheRuleCard)
{
    // The clock has run past the budget at the first draw.
    search.m_tricks = [](sCard, int) { return 10; };
    gTicks = 5000;
    CBiddingSituation situation = table.mSituation(NORTH);
    situation.m_playOut = &playOut;
    situation.m_leadSearch = &search;
    search.m_onSearch = [](int) {};
    struct CLateChooser : CScriptedChooser {
        int mNewSignalingCardsOpeningLead(CTestMarks& marks, eSuit const& suit, tHand const& hand,
                                          sPairProfile const& profile, int const& a, int const& b, int const& c,
                                          int const& d, int const& contract, bool const& odd) const override
        {
            gTicks += 400;  // the agreements take the time
            return CScriptedChooser::mNewSignalingCardsOpeningLead(marks, suit, hand, profile, a, b, c, d, contract,
                                                                   odd);
        }
    } late;
    CTestMarks marks;
    // Four candidates; without evidence the last would win.
    EXPECT_EQ(situation.mJudgeOpeningLead(marks, ruleCard, WEST, FOUR_SPADES, UNDOUBLED, late), ruleCard);
    EXPECT_TRUE(search.m_limits.empty());
    EXPECT_EQ(mData().m_dealsConsidered, 0);
}

}  // namespace

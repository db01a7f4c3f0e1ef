#include "engine/generation/contract_guess.h"

#include <gtest/gtest.h>


#include "engine/model/deal.h"
#include "engine/model/deal_text.h"
#include "engine/scoring/raw_score.h"
#include "engine/supervisor/private_table.h"

namespace {

// What the guess's own table makes of a deal, seen from outside.
struct sEngineResult {
    int contract = 0;
    ePlayer declarer = NO_PLAYER;
    eContractDoubling doubling = UNDOUBLED;
    int tricks = 0;
};

sEngineResult EngineResult(CDeal const& deal, ePlayer dealer, bool ns, bool ew)
{
    const sPairProfile profile = ContractGuessProfile();
    auto table = MakePrivateTable(RAW_SCORING, CFixedLenVecPartnership2<sPairProfile>(profile, profile));
    PlayDealOnPrivateTable(*table, deal, dealer, ns, ew, sContract(), CTableSupervisor::m_uncommunicativeCommunicator);
    sEngineResult result;
    result.contract = table->m_contract;
    if (result.contract == 0) return result;
    result.declarer = table->m_declarer;
    result.doubling = table->m_doubling;
    result.tricks = table->m_tricksWon[mPartnershipOf(result.declarer)];
    return result;
}

// North-South's score of a guess.
int ScoreOf(sGuessedContract const& g, bool ns, bool ew)
{
    return CRawScore::mRawScore(static_cast<ePlayer>(g.declarer), BID_LEVEL(g.contract),
                                static_cast<eSuit>(BID_STRAIN(g.contract)), g.tricks,
                                static_cast<eContractDoubling>(g.doubling), ns, ew);
}

TEST(ContractGuess, ScoresWithoutAContract)
{
    const CDeal deal(1L);
    EXPECT_EQ(CRawScore::mGuessActualContract(0, false, false, deal, NORTH), (sGuessedContract{NO_PLAYER, PASS, 0, 0}));
    for (int score : {10, -10, 30, 7590, -35})
        EXPECT_EQ(CRawScore::mGuessActualContract(score, true, false, deal, NORTH),
                  (sGuessedContract{NO_PLAYER, INVALID_BID, 0, 0}))
            << score;
    EXPECT_THROW(CRawScore::mGuessActualContract(7610, false, false, deal, NORTH), const char*);
    EXPECT_THROW(CRawScore::mGuessActualContract(-100000, false, false, deal, NORTH), const char*);
}

TEST(ContractGuess, TheEnginesOwnResultIsFoundAgain)
{
    // Whatever the engine bids and makes (or goes down in), its own score leads back to it.
    int checked = 0;
    for (long n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const CDeal deal(n);
        const ePlayer dealer = static_cast<ePlayer>((n - 1) % 4);
        const bool ns = n % 3 == 0;
        const bool ew = n % 4 == 1;
        const sEngineResult engine = EngineResult(deal, dealer, ns, ew);
        if (engine.contract == 0) continue;
        const int score = CRawScore::mRawScore(engine.declarer, BID_LEVEL(engine.contract),
                                               static_cast<eSuit>(BID_STRAIN(engine.contract)), engine.tricks,
                                               engine.doubling, ns, ew);
        const sGuessedContract guess = CRawScore::mGuessActualContract(score, ns, ew, deal, dealer);
        EXPECT_EQ(guess, (sGuessedContract{engine.declarer, engine.contract, engine.doubling, engine.tricks}));
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

TEST(ContractGuess, EveryGuessGivesTheScore)
{
    // Scores the engine did not reach: made contracts, penalties, both kinds
    // possible, and slams; every guess is a contract that gives the score.
    const int scores[] = {50,  -50,  90,   110,  -130, 140,  150,  -150, 200,  300,   400,  -400, 420,  450,
                          500, 550,  -600, 620,  650,  800,  -800, 920,  990,  1000,  -1100, 1200, 1400, 1430,
                          1600, 2000, 2200, -2210, 2600, 3000, -6600};
    for (long n : {3L, 8L, 21L}) {
        const CDeal deal(n);
        for (int score : scores)
            for (int vulnerability = 0; vulnerability < 4; ++vulnerability) {
                const bool ns = vulnerability & 1;
                const bool ew = vulnerability & 2;
                SCOPED_TRACE(testing::Message() << "deal " << n << " score " << score << " ns " << ns << " ew " << ew);
                const sGuessedContract guess = CRawScore::mGuessActualContract(score, ns, ew, deal, NORTH);
                if (CRawScore::mListPossibleContracts(score, ns, ew).empty()) {
                    EXPECT_EQ(guess.contract, INVALID_BID);
                    continue;
                }
                ASSERT_TRUE(mIsBid(guess.contract));
                ASSERT_GE(guess.declarer, NORTH);
                ASSERT_LE(guess.declarer, WEST);
                ASSERT_GE(guess.tricks, 0);
                ASSERT_LE(guess.tricks, 13);
                EXPECT_EQ(ScoreOf(guess, ns, ew), score);
            }
    }
}

TEST(ContractGuess, TwoDownUndoubledBecomesAGameDoubledOneDown)
{
    // Where the engine's side took one trick fewer than a game in its strain,
    // two down undoubled (100, not vulnerable) comes back as that game doubled
    // and one down, by the engine's declarer.
    int checked = 0;
    for (long n = 1; n <= 40; ++n) {
        const CDeal deal(n);
        const ePlayer dealer = static_cast<ePlayer>((n - 1) % 4);
        const sEngineResult engine = EngineResult(deal, dealer, false, false);
        if (engine.contract == 0 || engine.doubling != UNDOUBLED) continue;
        const int strain = BID_STRAIN(engine.contract);
        const int gameLevel = strain == NOTRUMP ? 3 : strain >= HEARTS ? 4 : 5;
        // Its own result two down would be found as it is.
        if (engine.tricks != gameLevel + 5 || BID_LEVEL(engine.contract) + 6 - engine.tricks == 2) continue;
        SCOPED_TRACE(n);
        const int score = engine.declarer % 2 == NORTH_SOUTH ? -100 : 100;
        EXPECT_EQ(CRawScore::mGuessActualContract(score, false, false, deal, dealer),
                  (sGuessedContract{engine.declarer, BID(gameLevel, static_cast<eSuit>(strain)), DOUBLED, engine.tricks}));
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// Hands for the route tests: North-South hold 30 points with eight spades; East-West next to nothing.
CDeal StrongNorthSouth()
{
    CDeal deal;
    EXPECT_TRUE(ParsePbnDeal("N:AKQ2.AK2.K32.A32 876.8765.876.876 J543.Q43.AQ4.KQ4 T9.JT9.JT95.JT95", deal));
    return deal;
}

TEST(ContractGuess, PenaltyOrMadeByTheScoreWhenTheEngineDoesNotDecide)
{
    const CDeal deal = StrongNorthSouth();
    ASSERT_TRUE(deal.mValidFullDeal());
    // 800 to North-South: a doubled penalty of East-West, although North-South could make a game.
    const sGuessedContract penalty = CRawScore::mGuessActualContract(800, false, false, deal, EAST);
    EXPECT_EQ(penalty.declarer % 2, EAST_WEST);
    EXPECT_NE(penalty.doubling, UNDOUBLED);
    EXPECT_LT(penalty.tricks, BID_LEVEL(penalty.contract) + 6);
    EXPECT_EQ(ScoreOf(penalty, false, false), 800);
    // 550 and 650 to East-West: made contracts, although East-West hold nothing.
    for (int score : {-550, -650}) {
        const sGuessedContract made = CRawScore::mGuessActualContract(score, false, false, deal, EAST);
        EXPECT_EQ(made.declarer % 2, EAST_WEST) << score;
        EXPECT_GE(made.tricks, BID_LEVEL(made.contract) + 6) << score;
        EXPECT_EQ(ScoreOf(made, false, false), score);
    }
}

TEST(ContractGuess, AMadeContractIsDeclaredByTheFirstOfTheSideToBidItsStrain)
{
    // North-South's made scores come back with the declarer the engine's
    // auction names: the first of them to bid the strain, else the longer
    // hand (more points in notrump), South on a tie.
    const CDeal deal = StrongNorthSouth();
    const sPairProfile profile = ContractGuessProfile();
    auto table = MakePrivateTable(RAW_SCORING, CFixedLenVecPartnership2<sPairProfile>(profile, profile));
    PlayDealOnPrivateTable(*table, deal, EAST, false, false, sContract(), CTableSupervisor::m_uncommunicativeCommunicator);
    ASSERT_GT(table->m_numCalls, 4);
    for (int score : {90, 110, 140, 170, 400, 420, 460, 920, 990, 1440}) {
        SCOPED_TRACE(score);
        const sGuessedContract guess = CRawScore::mGuessActualContract(score, false, false, deal, EAST);
        ASSERT_TRUE(mIsBid(guess.contract));
        ASSERT_EQ(ScoreOf(guess, false, false), score);
        const int strain = BID_STRAIN(guess.contract);
        int expected = NO_PLAYER;
        for (int i = 0; i < table->m_numCalls && expected == NO_PLAYER; ++i) {
            const int seat = (EAST + i) % 4;
            const int call = table->m_calls[i];
            if (seat % 2 == NORTH_SOUTH && mIsBid(call) && BID_STRAIN(call) == strain) expected = seat;
        }
        if (expected == NO_PLAYER) {
            const auto measure = [&](int seat) {
                return strain == NOTRUMP ? deal.m_hands[seat].mCountHighCardPoints() : deal.m_hands[seat].m_lengths[strain];
            };
            expected = measure(NORTH) > measure(SOUTH) ? NORTH : SOUTH;
        }
        EXPECT_EQ(guess.declarer, expected);
    }
}

}  // namespace

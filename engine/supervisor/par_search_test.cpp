#include "engine/supervisor/par_search.h"

#include <gtest/gtest.h>

#include "engine/model/calls.h"

namespace {

// Tricks of North, East, South and West as declarers, strain by strain.
struct sRow {
    int n, e, s, w;
};

sParContractAnalysis Par(sRow clubs, sRow diamonds, sRow hearts, sRow spades, sRow notrump, ePlayer dealer,
                         bool nsVulnerable = false, bool ewVulnerable = false)
{
    sParContractAnalysis analysis;
    const sRow rows[5] = {clubs, diamonds, hearts, spades, notrump};
    for (int strain = 0; strain < 5; ++strain) {
        const int tricks[4] = {rows[strain].n, rows[strain].e, rows[strain].s, rows[strain].w};
        for (int seat = 0; seat < 4; ++seat)
            analysis.m_tricks[static_cast<ePlayer>(seat)][static_cast<eSuit>(strain)] = tricks[seat];
    }
    CParSearch::mComplete(analysis, dealer, CFixedLenVecPartnership2<bool>(nsVulnerable, ewVulnerable));
    return analysis;
}

constexpr sRow All(int ns, int ew) { return sRow{ns, ew, ns, ew}; }

TEST(ParSearch, NobodyMakesAnything)
{
    const sParContractAnalysis par = Par(All(6, 6), All(6, 6), All(6, 6), All(6, 6), All(6, 6), NORTH);
    EXPECT_EQ(par.m_parContract, 0);
    EXPECT_EQ(par.m_parScore, 0);
    EXPECT_EQ(par.m_parDeclarer, NO_PLAYER);
    EXPECT_EQ(par.m_parAltDeclarer, NO_PLAYER);
    EXPECT_EQ(par.m_highContract, 0);
    EXPECT_EQ(par.m_bestScoreNS, 0);
    EXPECT_EQ(par.m_highDeclarerEW, NO_PLAYER);
    EXPECT_EQ(par.m_bestAltDeclarer, NO_PLAYER);
}

TEST(ParSearch, FourSpadesByThePartnerWhoCallsFirst)
{
    const ePlayer expected[4] = {NORTH, SOUTH, SOUTH, NORTH};  // by dealer N, E, S, W
    for (int dealer = 0; dealer < 4; ++dealer) {
        const sParContractAnalysis par =
            Par(All(7, 6), All(7, 6), All(7, 6), All(10, 3), All(7, 6), static_cast<ePlayer>(dealer));
        EXPECT_EQ(par.m_highContract, BID(4, SPADES)) << dealer;
        EXPECT_EQ(par.m_highDeclarer, expected[dealer]) << dealer;
        EXPECT_EQ(par.m_highAltDeclarer, mPartnerOf(expected[dealer])) << dealer;
        // No sacrifice is cheaper: the high contract is par.
        EXPECT_EQ(par.m_parContract, BID(4, SPADES)) << dealer;
        EXPECT_EQ(par.m_parDoubling, UNDOUBLED);
        EXPECT_EQ(par.m_parTricks, 10);
        EXPECT_EQ(par.m_parDeclarer, expected[dealer]) << dealer;
        EXPECT_EQ(par.m_parAltDeclarer, mPartnerOf(expected[dealer])) << dealer;
        EXPECT_EQ(par.m_parScore, par.m_highScore);
        EXPECT_EQ(par.m_parScore, 420);
    }
}

TEST(ParSearch, MinorGameReplacedByABetterScoringContract)
{
    // Three clubs with exactly eight notrump tricks: two notrump.
    sParContractAnalysis par = Par(All(9, 4), All(6, 7), All(6, 7), All(6, 7), All(8, 5), WEST);
    EXPECT_EQ(par.m_highContractNS, BID(3, CLUBS));
    EXPECT_EQ(par.m_bestContractNS, BID(2, NOTRUMP));
    EXPECT_EQ(par.m_highContractEW, BID(1, SPADES));
    EXPECT_EQ(par.m_parContract, BID(2, NOTRUMP));
    EXPECT_EQ(par.m_parScore, par.m_highSideBestScore);
    EXPECT_EQ(par.m_parScore, 120);

    // Five clubs with exactly ten heart tricks (nine in notrump and spades): four hearts.
    par = Par(All(11, 2), All(7, 6), All(10, 3), All(9, 4), All(9, 4), NORTH);
    EXPECT_EQ(par.m_highContract, BID(5, CLUBS));
    EXPECT_EQ(par.m_highSideBestContract, BID(4, HEARTS));
    EXPECT_EQ(par.m_parContract, BID(4, HEARTS));
    EXPECT_EQ(par.m_parDeclarer, NORTH);
    EXPECT_EQ(par.m_parScore, par.m_highSideBestScore);
}

TEST(ParSearch, EqualHighContractsGoToTheSideThatCallsFirst)
{
    // Both sides take ten tricks in spades (each with its own opening lead).
    for (auto [dealer, highDeclarer] : {std::pair{EAST, EAST}, std::pair{SOUTH, SOUTH}}) {
        const sParContractAnalysis par = Par(All(6, 6), All(6, 6), All(6, 6), All(10, 10), All(6, 6), dealer);
        EXPECT_EQ(par.m_highContract, BID(4, SPADES));
        EXPECT_EQ(par.m_highDeclarer, highDeclarer);
    }
}

TEST(ParSearch, FirstOpponentTakesAnEqualSacrifice)
{
    // North-South make four spades (420); East and West each take nine tricks
    // in hearts, so five hearts doubled costs 300 by either.
    const sParContractAnalysis par = Par(All(7, 6), All(7, 6), sRow{4, 9, 4, 9}, All(10, 3), All(7, 6), NORTH);
    EXPECT_EQ(par.m_parContract, BID(5, HEARTS));
    EXPECT_EQ(par.m_parDoubling, DOUBLED);
    EXPECT_EQ(par.m_parTricks, 9);
    EXPECT_EQ(par.m_parDeclarer, EAST);
    EXPECT_EQ(par.m_parAltDeclarer, WEST);
    EXPECT_EQ(par.m_parScore, -300);
    EXPECT_EQ(par.m_bestContract, BID(4, SPADES));
}

}  // namespace

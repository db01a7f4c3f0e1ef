/*
 * Checks the duplicate scoring rules in three ways. A list of hand-written results is run through
 * the three forward scoring functions, which must agree on amount, components and sign. The table
 * of possible results is then tested for size, order, uniqueness and agreement with mRawScore, and
 * the reverse look-up is tested for exact lists, empty lists and the throw on scores out of range.
 */
#include "engine/scoring/raw_score.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <tuple>

#include "engine/model/calls.h"

namespace {

// One result to score and what it must give. The components are in the declaring side's view and
// the score in North-South's, so for East or West the score has the opposite sign to the sum of
// the components.
struct sScoreCase {
    const char* name;
    ePlayer declarer;
    int level;
    eSuit strain;
    int tricks;
    eContractDoubling doubling;
    bool nsVulnerable;
    bool ewVulnerable;
    int trick, overUnder, bonus;  // declaring side's components
    int score;                    // North-South's side
};

// Every rule of the scoring table: strains, doubling, game, part score,
// slams, insult, overtricks, the penalty steps, and the sign by declarer.
const sScoreCase kScoreCases[] = {
    {"1NT=", NORTH, 1, NOTRUMP, 7, UNDOUBLED, false, false, 40, 0, 50, 90},
    {"3NT= NV", SOUTH, 3, NOTRUMP, 9, UNDOUBLED, false, false, 100, 0, 300, 400},
    {"3NT= V", NORTH, 3, NOTRUMP, 9, UNDOUBLED, true, false, 100, 0, 500, 600},
    {"3NT= V by EW uses EW's flag", EAST, 3, NOTRUMP, 9, UNDOUBLED, false, true, 100, 0, 500, -600},
    {"1C=", NORTH, 1, CLUBS, 7, UNDOUBLED, false, false, 20, 0, 50, 70},
    {"2D+2", NORTH, 2, DIAMONDS, 10, UNDOUBLED, false, false, 40, 40, 50, 130},
    {"5C+1", NORTH, 5, CLUBS, 12, UNDOUBLED, false, false, 100, 20, 300, 420},
    {"4S= V", NORTH, 4, SPADES, 10, UNDOUBLED, true, false, 120, 0, 500, 620},
    {"2SX= NV makes game", NORTH, 2, SPADES, 8, DOUBLED, false, false, 120, 0, 350, 470},
    {"1HX= stays a part score", NORTH, 1, HEARTS, 7, DOUBLED, false, false, 60, 0, 100, 160},
    {"1CXX= is a game", NORTH, 1, CLUBS, 7, REDOUBLED, false, false, 80, 0, 150, 230},
    {"1NTXX= is a game", NORTH, 1, NOTRUMP, 7, REDOUBLED, false, false, 160, 0, 400, 560},
    {"2HX+1 NV", NORTH, 2, HEARTS, 9, DOUBLED, false, false, 120, 100, 350, 570},
    {"2HX+1 V", NORTH, 2, HEARTS, 9, DOUBLED, true, false, 120, 200, 550, 870},
    {"2HXX+1 NV", NORTH, 2, HEARTS, 9, REDOUBLED, false, false, 240, 200, 400, 840},
    {"2HXX+1 V", NORTH, 2, HEARTS, 9, REDOUBLED, true, false, 240, 400, 600, 1240},
    {"6S= NV", NORTH, 6, SPADES, 12, UNDOUBLED, false, false, 180, 0, 800, 980},
    {"6S= V", NORTH, 6, SPADES, 12, UNDOUBLED, true, false, 180, 0, 1250, 1430},
    {"7NT= NV", NORTH, 7, NOTRUMP, 13, UNDOUBLED, false, false, 220, 0, 1300, 1520},
    {"7NTXX= V", NORTH, 7, NOTRUMP, 13, REDOUBLED, true, false, 880, 0, 2100, 2980},
    {"East 4H+1 V", EAST, 4, HEARTS, 11, UNDOUBLED, false, true, 120, 30, 500, -650},
    {"1 down NV", NORTH, 4, SPADES, 9, UNDOUBLED, false, false, 0, -50, 0, -50},
    {"2 down V", SOUTH, 4, SPADES, 8, UNDOUBLED, true, false, 0, -200, 0, -200},
    {"West 3 down NV", WEST, 4, SPADES, 7, UNDOUBLED, false, false, 0, -150, 0, 150},
    {"1 down X NV", NORTH, 1, CLUBS, 6, DOUBLED, false, false, 0, -100, 0, -100},
    {"3 down X NV", NORTH, 3, CLUBS, 6, DOUBLED, false, false, 0, -500, 0, -500},
    {"4 down X NV", NORTH, 4, CLUBS, 6, DOUBLED, false, false, 0, -800, 0, -800},
    {"1 down X V", NORTH, 4, CLUBS, 9, DOUBLED, true, false, 0, -200, 0, -200},
    {"3 down X V", NORTH, 4, CLUBS, 7, DOUBLED, true, false, 0, -800, 0, -800},
    {"2 down XX NV", NORTH, 4, CLUBS, 8, REDOUBLED, false, false, 0, -600, 0, -600},
    {"13 down XX NV", NORTH, 7, NOTRUMP, 0, REDOUBLED, false, false, 0, -7000, 0, -7000},
    {"13 down XX V", EAST, 7, NOTRUMP, 0, REDOUBLED, true, true, 0, -7600, 0, 7600},
    {"passed out", NORTH, 0, NOTRUMP, 0, UNDOUBLED, true, true, 0, 0, 0, 0},
    {"bad strain keeps the bonus", NORTH, 1, NO_SUIT, 8, UNDOUBLED, false, false, 0, 0, 50, 50},
};

TEST(RawScore, ScoresAndComponentsFollowTheTable)
{
    for (const sScoreCase& c : kScoreCases) {
        SCOPED_TRACE(c.name);
        // Starting at -1 shows that the function writes all three outputs even when it returns
        // early: the passed-out case expects zeros there.
        int trick = -1, overUnder = -1, bonus = -1;
        EXPECT_EQ(CRawScore::mRawScoreWithComponents(c.declarer, c.level, c.strain, c.tricks, c.doubling,
                                                     c.nsVulnerable, c.ewVulnerable, trick, overUnder, bonus),
                  c.score);
        EXPECT_EQ(trick, c.trick);
        EXPECT_EQ(overUnder, c.overUnder);
        EXPECT_EQ(bonus, c.bonus);
        EXPECT_EQ(CRawScore::mRawScore(c.declarer, c.level, c.strain, c.tricks, c.doubling, c.nsVulnerable,
                                       c.ewVulnerable),
                  c.score);
        // The sign is worked out again here from the declarer alone, so East's 4 hearts with an
        // overtrick, -650 for North-South, must come back as 650.
        const int forDeclarer = (c.declarer == EAST || c.declarer == WEST) ? -c.score : c.score;
        EXPECT_EQ(CRawScore::mRawScoreForDeclarer(c.declarer, c.level, c.strain, c.tricks, c.doubling,
                                                  c.nsVulnerable, c.ewVulnerable),
                  forDeclarer);
    }
}

TEST(RawScore, TableOfPossibleResultsHasEveryResultOnceInOrder)
{
    const auto& table = CRawScore::mPossibleResults();
    // An assertion that stops the test, because the positions below index the table directly up to
    // 919.
    ASSERT_EQ(table.size(), 920u);
    const sPossibleResult checkpoints[] = {
        {0, false, true, PASS, 0, 0, 0},     {0, true, true, PASS, 0, 0, 0},
        {50, false, false, 0, 0, 0, 1},      {70, false, true, ONE_CLUB, 0, 7, 0},
        {100, false, false, 0, 1, 0, 1},     {100, false, false, 0, 0, 0, 2},
        {7000, false, false, 0, 2, 0, 13},   {7000, true, false, 0, 2, 0, 12},
        {7600, true, false, 0, 2, 0, 13},
    };
    // Positions chosen at both ends and where scores tie. At 100 not vulnerable, 1 down doubled
    // precedes 2 down undoubled because undertricks decide. At 7000, 13 down redoubled not
    // vulnerable, 2 * (300 * 13 - 400), precedes 12 down vulnerable, 2 * (300 * 12 - 100).
    const int positions[] = {0, 1, 2, 3, 21, 22, 917, 918, 919};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(positions[i]);
        EXPECT_EQ(table[static_cast<size_t>(positions[i])], checkpoints[i]);
    }
    int made = 0, defeated = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        // The conditional yields one of the two counters itself, which is then incremented.
        // Passed-out rows are marked made but are counted with the defeated ones.
        ++(table[i].made && table[i].contract != PASS ? made : defeated);
        if (i > 0) {
            // Equal neighbours are allowed, since many results share a score; this checks the
            // score order and not the tie-breaks.
            EXPECT_LE(table[i - 1].score, table[i].score);
        }
        if (table[i].made && table[i].contract != PASS) {
            // Level and strain are decoded from the call code and scored again with North
            // declaring, which also tests that the code survives the round trip.
            const int level = BID_LEVEL(table[i].contract);
            EXPECT_EQ(table[i].score, CRawScore::mRawScore(NORTH, level, static_cast<eSuit>(BID_STRAIN(table[i].contract)),
                                                           table[i].tricks,
                                                           static_cast<eContractDoubling>(table[i].doubling),
                                                           table[i].vulnerable, false));
        }
    }
    // The score is left out of the tuple, so two rows for the same result would collapse into one
    // even if their scores differed.
    std::set<std::tuple<bool, bool, int, int, int, int>> distinct;
    for (const sPossibleResult& row : table)
        distinct.insert({row.vulnerable, row.made, row.contract, row.doubling, row.tricks, row.undertricks});
    EXPECT_EQ(distinct.size(), 920u);
    // 28 pairs of level and tricks, times 5 strains, 3 doublings and 2 vulnerabilities.
    EXPECT_EQ(made, 840);
    EXPECT_EQ(defeated, 80);  // 78 penalties and the two passed-out rows
}

TEST(RawScore, ListPossibleContracts)
{
    using V = std::vector<sPossibleContract>;
    // The table holds a passed-out row for each vulnerability; only the one matching North-South's
    // flag is listed, so the answer has a single entry.
    EXPECT_EQ(CRawScore::mListPossibleContracts(0, false, true), (V{{NORTH_SOUTH, true, PASS, UNDOUBLED, 0, -1}}));
    // A negative score here means that North-South went down: one doubled undertrick or two
    // undoubled ones, each 100 when not vulnerable.
    EXPECT_EQ(CRawScore::mListPossibleContracts(-100, false, false),
              (V{{NORTH_SOUTH, false, INVALID_BID, DOUBLED, -1, 1}, {NORTH_SOUTH, false, INVALID_BID, UNDOUBLED, -1, 2}}));
    // Two routes to 420: a major-suit game, 120 + 300, and five of a minor with an overtrick, 100
    // + 20 + 300. Equal scores come in order of contract.
    EXPECT_EQ(CRawScore::mListPossibleContracts(420, false, false),
              (V{{NORTH_SOUTH, true, FOUR_HEARTS, UNDOUBLED, 10, -1},
                 {NORTH_SOUTH, true, FOUR_SPADES, UNDOUBLED, 10, -1},
                 {NORTH_SOUTH, true, FIVE_CLUBS, UNDOUBLED, 12, -1},
                 {NORTH_SOUTH, true, FIVE_DIAMONDS, UNDOUBLED, 12, -1}}));
    // East-West's 620 vulnerable includes 4 spades made; North-South's vulnerability does not matter.
    const V ew = CRawScore::mListPossibleContracts(-620, false, true);
    // The list must have an entry before front() may be called on it.
    ASSERT_FALSE(ew.empty());
    EXPECT_EQ(ew.front(), (sPossibleContract{EAST_WEST, true, FOUR_HEARTS, UNDOUBLED, 10, -1}));
    // Both scores lie within the table's range but match no row, so the result is an empty list
    // and not a throw.
    EXPECT_TRUE(CRawScore::mListPossibleContracts(10, false, false).empty());
    EXPECT_TRUE(CRawScore::mListPossibleContracts(7500, true, true).empty());
    // The lowest score accepted, which gives just 13 down redoubled and vulnerable.
    EXPECT_EQ(CRawScore::mListPossibleContracts(-7600, true, true).size(), 1u);
    // 7610 tests the upper end on the positive side and -8000 the negative side. The smallest int
    // has no positive counterpart, so it must be refused before it is negated.
    for (int bad : {7610, 8000, -8000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(bad);
        // The thrown value is a plain C string, so it is caught by that type and compared by text,
        // not by address.
        try {
            CRawScore::mListPossibleContracts(bad, false, false);
            ADD_FAILURE() << "no throw";
        } catch (const char* text) {
            EXPECT_STREQ(text, "CRawScore::mListPossibleContracts()");
        }
    }
}

}  // namespace

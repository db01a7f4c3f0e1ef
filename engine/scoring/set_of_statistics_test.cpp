/*
 * Exercises the whole statistics set on a fixed list of thirteen records that covers the score
 * types, both sides declaring and the three doublings. Record fills in one deal, Records builds
 * the list, and SetOf adds a list to an empty set. The tests then compare single counters with
 * hand-computed sums, or compare whole sets with == to show that nothing else moved. The expected
 * numbers depend on the exact contents and order of Records, so a new or moved record means
 * working them out again.
 */
#include "engine/scoring/set_of_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/model/calls.h"

namespace {

// The hands are the same in every record: 12 points for the player and 11 for the partner make the
// joint 23 that a test below expects. Only the matchpoint maximum of 10 is compared with a score
// there. The rubber and second-table fields keep their defaults, and callers set them afterwards.
sSingleDealStatistic Record(eDealScoreType type, int contract, eRelativePosition declarer, int tricks,
                            eContractDoubling doubling, int rawScore, int score)
{
    sSingleDealStatistic r;
    r.m_dealerPosition = 1;
    r.m_aHighCardPoints = {12, 9, 11, 8};
    r.m_aVoids = {0, 1, 0, 0};
    r.m_aSingletons = {1, 0, 2, 0};
    r.m_aLongSuits = {0, 0, 1, 0};
    r.m_scoreType = type;
    r.m_contract = contract;
    r.m_declarerPosition = declarer;
    r.m_tricks = tricks;
    r.m_doubling = doubling;
    r.m_rawScore = rawScore;
    r.m_score = score;
    r.m_maxScore = type == MATCHPOINT_SCORING ? 10 : 7000;
    return r;
}

// A record of every kind: each score type, declared and defended, made and
// down, each doubling, rubber games and rubbers, duplicate second tables.
std::vector<sSingleDealStatistic> Records()
{
    // Tests pick records by index, so new ones belong at the end. Scores are seen from the own
    // side: an opponent making one notrump gives -90, yet it can still earn all 10 matchpoints.
    std::vector<sSingleDealStatistic> records = {
        Record(NO_SCORING, 0, NO_POSITION, 0, UNDOUBLED, 0, 0),
        Record(RAW_SCORING, FOUR_SPADES, SELF, 10, UNDOUBLED, 420, 420),
        Record(RAW_SCORING, THREE_NOTRUMPS, LEFT_HAND_OPPONENT, 8, DOUBLED, 200, 200),
        Record(MATCHPOINT_SCORING, TWO_HEARTS, PARTNER, 7, REDOUBLED, -200, 0),
        Record(MATCHPOINT_SCORING, ONE_NOTRUMP, RIGHT_HAND_OPPONENT, 7, UNDOUBLED, -90, 10),
        Record(MATCHPOINT_SCORING, ONE_CLUB, SELF, 7, UNDOUBLED, 70, 6),
        Record(BUTLER_IMP_SCORING, SIX_CLUBS, PARTNER, 12, UNDOUBLED, 920, 11),
        Record(CROSS_IMP_SCORING, FIVE_DIAMONDS, RIGHT_HAND_OPPONENT, 10, DOUBLED, 100, -3),
        Record(CROSS_IMP_SCORING, SEVEN_NOTRUMPS, SELF, 13, UNDOUBLED, 1520, 0),
    };
    // The score 820 differs from the raw score 420 on purpose of the check below: the rubber plus
    // total must come from m_score.
    sSingleDealStatistic rubber = Record(RUBBER_SCORING, FOUR_HEARTS, SELF, 10, UNDOUBLED, 420, 820);
    rubber.m_gameResult = 1;
    rubber.m_rubberResult = 1;
    rubber.m_winnerGames = 2;
    rubber.m_loserGames = 1;
    records.push_back(rubber);
    // Assigning a fresh Record also puts m_loserGames back to 0, which makes this a rubber lost
    // 2-0 and not 2-1.
    rubber = Record(RUBBER_SCORING, THREE_NOTRUMPS, PARTNER, 9, UNDOUBLED, -400, -400);
    rubber.m_gameResult = -1;
    rubber.m_rubberResult = -1;
    rubber.m_winnerGames = 2;
    records.push_back(rubber);
    records.push_back(Record(RUBBER_SCORING, TWO_CLUBS, LEFT_HAND_OPPONENT, 9, UNDOUBLED, -110, -110));
    sSingleDealStatistic duplicate = Record(DUPLICATE_SCORING, FOUR_SPADES, SELF, 10, UNDOUBLED, 620, 12);
    // At the second table the opponents play the same contract doubled and take 8 of the 10 tricks
    // needed, so the own side scores 500 there as defenders.
    duplicate.m_secondDeclarerPosition = LEFT_HAND_OPPONENT;
    duplicate.m_secondContract = FOUR_SPADES;
    duplicate.m_secondDoubling = DOUBLED;
    duplicate.m_secondTricks = 8;
    duplicate.m_secondRawScore = 500;
    records.push_back(duplicate);
    return records;
}

CSetOfStatistics SetOf(const std::vector<sSingleDealStatistic>& records)
{
    CSetOfStatistics set;
    for (const auto& r : records) set.mAddDealStatistic(r);
    return set;
}

TEST(SetOfStatistics, DeletingEveryRecordRestoresEveryCounter)
{
    const auto records = Records();
    // Starting from a set that already holds two of the records shows that deleting takes away
    // just one copy of each, rather than clearing the counters to zero.
    const CSetOfStatistics before = SetOf({records[1], records[3]});
    CSetOfStatistics set = before;
    for (const auto& r : records) set.mAddDealStatistic(r);
    EXPECT_NE(set, before);
    // After the reversal and the rotation by 5, deletion starts with records[7] and ends with
    // records[8], so it follows neither the order of adding nor its plain reverse.
    auto reversed = records;
    std::reverse(reversed.begin(), reversed.end());
    std::rotate(reversed.begin(), reversed.begin() + 5, reversed.end());  // order does not matter
    for (const auto& r : reversed) set.mDeleteDealStatistic(r);
    EXPECT_EQ(set, before);
}

TEST(SetOfStatistics, PassedOutDealCountsButEntersNoContractTable)
{
    CSetOfStatistics set;
    set.mAddDealStatistic(Record(NO_SCORING, 0, NO_POSITION, 0, UNDOUBLED, 0, 0));
    EXPECT_EQ(set.m_all.m_deals, 1);
    EXPECT_EQ(set.m_all.m_zeroDeals, 1);
    EXPECT_EQ(set.m_all.m_aHighCardPoints[PARTNER], 11);
    EXPECT_EQ(set.m_all.m_aVoids[LEFT_HAND_OPPONENT], 1);
    // Equality with a fresh table covers all its counters at once; contract 0 has no place in a
    // by-contract table.
    EXPECT_EQ(set.m_all.m_dealsByContract, CContractAndResultSetOfStatistics());
    EXPECT_EQ(set.m_raw.m_deals, 0);
}

TEST(SetOfStatistics, ContractsAreClassifiedByLevelStrainDoublingAndResult)
{
    struct sCase {
        int contract;
        int tricks;
        eContractDoubling doubling;
        int partScore, game, slam;
        bool made;
    };
    // A contract is made when the tricks reach its level plus six: four notrumps needs 10, six
    // clubs fails with 11. The class follows from the contract and not from the result or the
    // doubling, so the failed six clubs is still a slam and the failed three spades still a part
    // score. Each deal falls into one class only: a slam is not counted as a game as well.
    const sCase cases[] = {
        {FOUR_NOTRUMPS, 10, UNDOUBLED, 0, 1, 0, true},  {FOUR_DIAMONDS, 10, UNDOUBLED, 1, 0, 0, true},
        {FIVE_NOTRUMPS, 11, DOUBLED, 0, 1, 0, true},    {SIX_CLUBS, 11, REDOUBLED, 0, 0, 1, false},
        {THREE_SPADES, 8, UNDOUBLED, 1, 0, 0, false},   {THREE_NOTRUMPS, 9, UNDOUBLED, 0, 1, 0, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.contract);
        CSetOfStatistics set;
        set.mAddDealStatistic(Record(RAW_SCORING, c.contract, PARTNER, c.tricks, c.doubling, 0, 0));
        const CContractAndResultSetOfStatistics& deals = set.m_raw.m_dealsByContract;
        const CContractSetOfStatistics& declared = deals.m_declared;
        EXPECT_EQ(declared.m_total, 1);
        EXPECT_EQ(declared.m_partScore, c.partScore);
        EXPECT_EQ(declared.m_game, c.game);
        EXPECT_EQ(declared.m_slam, c.slam);
        EXPECT_EQ(declared.m_aByContract[c.contract], 1);
        // Indexed by the doubling value, so the tables must stand in the order undoubled, doubled,
        // redoubled.
        const CFixedLenVecBid<int32_t>* byDoubling[] = {&declared.m_aUndoubledByContract,
                                                        &declared.m_aDoubledByContract,
                                                        &declared.m_aRedoubledByContract};
        EXPECT_EQ((*byDoubling[c.doubling])[c.contract], 1);
        EXPECT_EQ(deals.m_declaredMade.m_total, c.made ? 1 : 0);
        EXPECT_EQ(deals.m_declaredDown.m_total, c.made ? 0 : 1);
        EXPECT_EQ(deals.m_defended.m_total, 0);
        // Joint high-card points are the player's and the partner's.
        EXPECT_EQ(set.m_raw.m_jointHighCardPoints.m_declared.m_total, 23);
    }
}

TEST(SetOfStatistics, SectionsCountTheirOwnResults)
{
    const CSetOfStatistics set = SetOf(Records());
    // Nine listed records, three rubber deals and one duplicate deal; the NO_SCORING one is among
    // them.
    EXPECT_EQ(set.m_all.m_deals, 13);
    EXPECT_EQ(set.m_raw.m_deals, 2);

    // Matchpoints: 0 of 10 is a bottom; 10 of 10 a top.
    EXPECT_EQ(set.m_matchpoint.m_matchpointsWon, 16);
    // Three matchpoint deals with a maximum of 10 each; their scores 0, 10 and 6 give the 16 won.
    EXPECT_EQ(set.m_matchpoint.m_matchpointsPossible, 30);
    EXPECT_EQ(set.m_matchpoint.m_bottoms, 1);
    EXPECT_EQ(set.m_matchpoint.m_tops, 1);
    CSetOfStatistics zeroOfZero;
    sSingleDealStatistic empty = Record(MATCHPOINT_SCORING, ONE_CLUB, SELF, 7, UNDOUBLED, 70, 0);
    empty.m_maxScore = 0;
    zeroOfZero.mAddDealStatistic(empty);
    // With a maximum of 0 the score equals both bounds. It must count once, as a bottom, and not
    // as a top too.
    EXPECT_EQ(zeroOfZero.m_matchpoint.m_bottoms, 1);
    EXPECT_EQ(zeroOfZero.m_matchpoint.m_tops, 0);

    // IMPs: a win, a loss and a tie among the cross-IMP deals.
    EXPECT_EQ(set.m_butlerImp.m_winBoards, 1);
    EXPECT_EQ(set.m_butlerImp.m_impsWon, 11);
    EXPECT_EQ(set.m_crossImp.m_lossBoards, 1);
    EXPECT_EQ(set.m_crossImp.m_tieBoards, 1);
    EXPECT_EQ(set.m_crossImp.m_impsLost, 3);
    // The score of -3 is stored as a positive 3 under the lost IMPs, and on the defended side
    // because the right-hand opponent declared.
    EXPECT_EQ(set.m_crossImp.m_impsLostByContract.m_defended.m_aByContract[FIVE_DIAMONDS], 3);

    // Rubber: one game and rubber won 2-1, one lost 2-0, a deal without a game.
    const CRubberScoreTypeSetOfStatistics& rubber = set.m_rubber;
    EXPECT_EQ(rubber.m_gamesWon, 1);
    EXPECT_EQ(rubber.m_gamesLost, 1);
    EXPECT_EQ(rubber.m_rubbersWon, 1);
    EXPECT_EQ(rubber.m_won2to1, 1);
    EXPECT_EQ(rubber.m_rubbersLost, 1);
    EXPECT_EQ(rubber.m_lost2to0, 1);
    EXPECT_EQ(rubber.m_minusScoreDeals, 2);
    // The two negative scores, -400 and -110, add up as magnitudes. The -110 deal has no game
    // result, so it enters the score totals but none of the game or rubber counts.
    EXPECT_EQ(rubber.m_totalMinusScore, 510);
    EXPECT_EQ(rubber.m_totalPlusScore, 820);

    // Duplicate: the first table counts everywhere, the second only in the duplicate section.
    EXPECT_EQ(set.m_duplicate.m_imp.m_impsWon, 12);
    EXPECT_EQ(set.m_duplicate.m_imp.m_basic.m_rawScores.m_declaredMade.m_aByContract[FOUR_SPADES], 620);
    EXPECT_EQ(set.m_duplicate.m_secondPlusDeals, 1);
    EXPECT_EQ(set.m_duplicate.m_secondRawScores.m_defendedSet.m_aDoubledByContract[FOUR_SPADES], 500);
    // No other record has four spades doubled, so a count here could only come from the duplicate
    // record's second table.
    EXPECT_EQ(set.m_all.m_dealsByContract.m_defended.m_aDoubledByContract[FOUR_SPADES], 0);
}

TEST(SetOfStatistics, BadContractThrowsAndChangesNothing)
{
    CSetOfStatistics set = SetOf(Records());
    const CSetOfStatistics before = set;
    // A bid's code is level * 16 + strain, with levels 1 to 7 and strains 0 to 4. Here 3 has level
    // 0, 21 is 1 * 16 + 5 and 117 is 7 * 16 + 5, both with a strain too high, and 128 and 133 have
    // level 8.
    for (int contract : {3, 21, 117, 128, 133}) {
        SCOPED_TRACE(contract);
        EXPECT_THROW(set.mAddDealStatistic(Record(RAW_SCORING, contract, SELF, 7, UNDOUBLED, 0, 0)), const char*);
        // The first contract is valid here, so only the check of the second one can refuse the
        // record. The comparison with before then shows that it was refused before m_all counted
        // the first table.
        sSingleDealStatistic duplicate = Record(DUPLICATE_SCORING, ONE_CLUB, SELF, 7, UNDOUBLED, 0, 0);
        duplicate.m_secondContract = contract;
        EXPECT_THROW(set.mAddDealStatistic(duplicate), const char*);
        EXPECT_EQ(set, before);
    }
}

TEST(SetOfStatistics, TextFormRoundTrips)
{
    std::stringstream empty;
    EXPECT_TRUE(CSetOfStatistics().mWriteToFileStream(empty));
    const std::string emptyText = empty.str();
    EXPECT_EQ(std::count(emptyText.begin(), emptyText.end(), '\n'), 1340);
    // The target starts full so that the comparison fails if reading adds to old counters or
    // leaves one of them untouched.
    CSetOfStatistics readEmpty = SetOf(Records());
    EXPECT_TRUE(readEmpty.mReadFromFileStream(empty));
    EXPECT_EQ(readEmpty, CSetOfStatistics());

    const CSetOfStatistics set = SetOf(Records());
    std::stringstream text;
    EXPECT_TRUE(set.mWriteToFileStream(text));
    CSetOfStatistics back;
    EXPECT_TRUE(back.mReadFromFileStream(text));
    EXPECT_EQ(back, set);

    // A short text, or a stream already at its end, reads as a failure.
    std::istringstream shortText(emptyText.substr(0, emptyText.size() / 2));
    // Half the text runs out long before the last section, so an extraction fails and the closing
    // CanRead reports it.
    EXPECT_FALSE(CSetOfStatistics().mReadFromFileStream(shortText));
    std::istringstream atEnd("");
    EXPECT_FALSE(CSetOfStatistics().mReadFromFileStream(atEnd));
    std::ostringstream failed;
    failed.setstate(std::ios::failbit);
    EXPECT_FALSE(set.mWriteToFileStream(failed));
    EXPECT_TRUE(failed.str().empty());
}

}  // namespace

/*
 * Keeps the rubber counters for a series of deals on top of the basic section held in m_basic.
 * mChange puts one deal's record in or takes it out again, and the two stream methods save and
 * load the same counters. They list the fields in the same order, basic section first and contract
 * table last, so a change to one list needs the same change to the other.
 */
#include "engine/scoring/rubber_score_type_set_of_statistics.h"

#include "engine/scoring/statistics_counters.h"

using namespace orvell_statistics;

void CRubberScoreTypeSetOfStatistics::mChange(sSingleDealStatistic const& record, bool add)
{
    m_basic.mChangeDealStatistic(record, add);
    // Taking a record out runs the same steps with -1, so it must be the same record that was put
    // in.
    const int32_t sign = add ? 1 : -1;
    CountBySign(record.m_score, sign, m_plusScoreDeals, m_minusScoreDeals, m_zeroScoreDeals, m_totalPlusScore,
                m_totalMinusScore);
    // The rubber result is looked at only when the deal also decided a game.
    if (record.m_gameResult != 0) {
        Change(record.m_gameResult > 0 ? m_gamesWon : m_gamesLost, sign, 1);
        if (record.m_rubberResult != 0) {
            const bool won = record.m_rubberResult > 0;
            // Only the winner's games choose, and the loser's when the winner has two.
            const int winner = record.m_winnerGames == 2 ? 2 : record.m_winnerGames == 1 ? 1 : 0;
            const int loser = record.m_loserGames == 1 ? 1 : 0;
            int32_t* const wonBy[] = {&m_won0to2, &m_won1to2, &m_won2to0, &m_won2to1};
            int32_t* const lostBy[] = {&m_lost0to2, &m_lost1to2, &m_lost2to0, &m_lost2to1};
            // Rows 0 to 3 follow the pointer lists above. Winner 2 and loser 1 give row 3, the 2
            // to 1 counter; winner 1 gives row 1 whatever the loser has.
            const int row = winner == 2 ? 2 + loser : winner;
            Change(won ? m_rubbersWon : m_rubbersLost, sign, 1);
            Change(*(won ? wonBy : lostBy)[row], sign, 1);
        }
    }
    // The value is the sheet points, so this table adds up points and does not count deals.
    CScoreTypeSetOfStatistics::mChangeByContract(m_scoresByContract, record, record.m_score, add);
}

bool CRubberScoreTypeSetOfStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (!m_basic.mWriteToFileStream(out)) return false;
    WriteRow(out, {m_plusScoreDeals, m_minusScoreDeals, m_zeroScoreDeals, m_totalPlusScore, m_totalMinusScore,
                   m_gamesWon, m_gamesLost, m_rubbersWon, m_rubbersLost, m_won2to0, m_won2to1, m_won1to2, m_won0to2,
                   m_lost2to0, m_lost2to1, m_lost1to2, m_lost0to2});
    m_scoresByContract.mWriteToFileStream(out);
    return CanWrite(out);
}

bool CRubberScoreTypeSetOfStatistics::mReadFromFileStream(std::istream& in)
{
    // A failure in the basic section returns before any of the counters here are touched.
    if (!m_basic.mReadFromFileStream(in)) return false;
    ReadValues(in, {&m_plusScoreDeals, &m_minusScoreDeals, &m_zeroScoreDeals, &m_totalPlusScore, &m_totalMinusScore,
                    &m_gamesWon, &m_gamesLost, &m_rubbersWon, &m_rubbersLost, &m_won2to0, &m_won2to1, &m_won1to2,
                    &m_won0to2, &m_lost2to0, &m_lost2to1, &m_lost1to2, &m_lost0to2});
    m_scoresByContract.mReadFromFileStream(in);
    return CanRead(in);
}

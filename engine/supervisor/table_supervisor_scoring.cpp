// Scoring the finished deal: the running score of the scoring method in use,
// and one statistics record per seat that a person plays.
#include "engine/supervisor/table_supervisor.h"

namespace {

// Counts clockwise from the viewer, with 0 for the viewer and 2 for partner: seat 0 seen from seat
// 3 is (0 - 3 + 4) % 4 = 1. Adding 4 keeps the remainder from going negative.
int Position(int seat, int viewer) { return (seat - viewer + 4) % 4; }

// Scores are held from North-South's side, so the odd seats, East and West, see them negated.
int SignFor(int viewer) { return (viewer & 1) ? -1 : 1; }

// The part of the record that describes the deal itself and one table's result.
void FillDealFields(sSingleDealStatistic& record, int viewer, const CDeal& deal, int dealer,
                    const CFixedLenVecPartnership2<bool>& vulnerable, int scoreType)
{
    record.m_dealerPosition = Position(dealer, viewer);
    record.m_ownVulnerable = vulnerable[viewer & 1];
    record.m_opponentsVulnerable = vulnerable[1 - (viewer & 1)];
    for (int seat = 0; seat < 4; ++seat) {
        const tHand& hand = deal.m_hands[seat];
        const int position = Position(seat, viewer);
        record.m_aHighCardPoints[position] = hand.mCountHighCardPoints();
        int voids = 0, singletons = 0, longSuits = 0;
        // Each comparison adds 0 or 1, so lengths 7, 5, 1, 0 count one void, one singleton and one
        // long suit.
        for (int length : hand.m_lengths) {
            voids += length == 0;
            singletons += length == 1;
            longSuits += length >= 7;
        }
        record.m_aVoids[position] = voids;
        record.m_aSingletons[position] = singletons;
        record.m_aLongSuits[position] = longSuits;
    }
    record.m_scoreType = static_cast<eDealScoreType>(scoreType);
}

struct sTableResult {
    int contract = 0;
    ePlayer declarer = NO_PLAYER;
    eContractDoubling doubling = UNDOUBLED;
    int tricks = 0;
    int nsScore = 0;
};

void FillResult(sSingleDealStatistic& record, int viewer, const sTableResult& result)
{
    // A passed-out deal has no declarer to place, so it gets NO_POSITION and zeros whatever the
    // other fields of the result hold.
    const bool passed = result.contract == 0;
    record.m_declarerPosition =
        passed ? NO_POSITION : static_cast<eRelativePosition>(Position(result.declarer, viewer));
    record.m_contract = passed ? 0 : result.contract;
    record.m_doubling = passed ? UNDOUBLED : result.doubling;
    record.m_tricks = passed ? 0 : result.tricks;
    record.m_rawScore = passed ? 0 : result.nsScore * SignFor(viewer);
}

void FillBounds(sSingleDealStatistic& record)
{
    // Penalties depend on the vulnerability of the side that goes down, so the viewer's own sets
    // the lower bound and the opponents' the upper one.
    record.m_minScore = record.m_ownVulnerable ? -7600 : -7000;
    record.m_maxScore = record.m_opponentsVulnerable ? 7600 : 7000;
}

// Game and rubber fields of a rubber deal, from the sheet before and after it.
void FillRubberFields(sSingleDealStatistic& record, int viewer, const CRubberScore& before,
                      const CRubberScore& after, int declarer)
{
    const int own = viewer & 1;
    const int other = 1 - own;
    // Tested on the sheet after the deal; on a first deal the earlier sheet is not used for the
    // game result or the score.
    const bool firstDeal = after.m_dealCount == 1;
    const bool rubberEnded = after.m_rubbersFinished != before.m_rubbersFinished;

    if (firstDeal) {
        // A side vulnerable after the first deal has just made game on it.
        record.m_gameResult = after.m_aVulnerable[own] ? 1 : after.m_aVulnerable[other] ? -1 : 0;
    } else if (rubberEnded) {
        // The game that ends a rubber is credited to declarer's side.
        record.m_gameResult = (declarer & 1) == own ? 1 : -1;
    } else {
        record.m_gameResult = 0;
        for (int side : {0, 1}) {
            // Within a rubber, a game shows as a side turning vulnerable on this deal.
            if (after.m_aVulnerable[side] && !before.m_aVulnerable[side]) {
                record.m_gameResult = side == own ? 1 : -1;
                break;
            }
        }
    }

    record.m_rubberResult = record.m_winnerGames = record.m_loserGames = 0;
    if (rubberEnded) {
        int winner = -1;
        // The winner is the side whose count of rubbers won went up; without one the three fields
        // stay zero.
        for (int side : {0, 1})
            if (winner < 0 && after.m_aRubbersWon[side] > before.m_aRubbersWon[side]) winner = side;
        if (winner >= 0) {
            record.m_rubberResult = winner == own ? 1 : -1;
            const bool winnerVulnerable = before.m_aVulnerable[winner];
            const bool loserVulnerable = before.m_aVulnerable[1 - winner];
            // A vulnerable winner already had one game, and the loser had none, so the rubber
            // ended 2 to 0.
            if (winnerVulnerable && !loserVulnerable) {
                record.m_winnerGames = 2;
                record.m_loserGames = 0;
            } else if (!winnerVulnerable) {
                record.m_winnerGames = 0;
                record.m_loserGames = 2;
            } else {
                const bool declarerWon = (declarer & 1) == winner;
                record.m_winnerGames = declarerWon ? 2 : 1;
                record.m_loserGames = declarerWon ? 1 : 2;
            }
        }
    }

    const int differenceAfter = after.m_aRubberTotal[own] - after.m_aRubberTotal[other];
    const int differenceBefore = before.m_aRubberTotal[own] - before.m_aRubberTotal[other];
    // The change in the viewer's lead is the deal's score: a lead of 180 that grows to 300 gives
    // 120.
    record.m_score = firstDeal ? differenceAfter : differenceAfter - differenceBefore;
}

}  // namespace

void CTableSupervisor::mScoreThisDeal()
{
    // Copied before mNewResult changes the sheet; FillRubberFields compares the two.
    const CRubberScore before = m_rubberScore;
    const int level = m_contract == 0 ? 0 : BID_LEVEL(m_contract);
    const eSuit strain = m_contract == 0 ? NO_SUIT : m_trump;
    // A passed-out deal has declarer NO_PLAYER, which must not be used to look up a partnership.
    const int tricks = m_contract == 0 ? 0 : m_tricksWon[mPartnershipOf(m_declarer)];
    const ePlayer declarer = m_contract == 0 ? NO_PLAYER : m_declarer;
    const eContractDoubling doubling = m_contract == 0 ? UNDOUBLED : m_doubling;

    switch (m_scoreType) {
    case 1:
        m_rubberScore.mNewResult(declarer, level, strain, tricks, doubling, m_deal);
        break;
    case 2:
        m_duplicateScore.mNewResult(declarer, level, strain, tricks, doubling, m_vulnerable[NORTH_SOUTH],
                                    m_vulnerable[EAST_WEST]);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        m_rawScore = CRawScore::mRawScore(declarer, level, strain, tricks, doubling, m_vulnerable[NORTH_SOUTH],
                                          m_vulnerable[EAST_WEST]);
        break;
    default:
        break;
    }

    // The raw score is worked out here for every score type, since the statistics need it even
    // where the running score is kept in another form.
    const sTableResult thisTable{m_contract, declarer, doubling, tricks,
                                 CRawScore::mRawScore(declarer, level, strain, tricks, doubling,
                                                      m_vulnerable[NORTH_SOUTH], m_vulnerable[EAST_WEST])};
    for (int seat = NORTH; seat <= WEST; ++seat) {
        CMasterStatistics& statistics = (*m_statistics)[seat];
        // Being human for this deal alone is not enough: the seat must be permanently human and
        // its statistics enabled.
        if (!statistics.m_enabled || !m_permanentHumanSeats[seat]) continue;
        // After the first table of a duplicate deal nothing is recorded yet; one record covers
        // both tables once the second is scored.
        if (m_scoreType == 2 && m_duplicateScore.m_secondTableNext) continue;

        sSingleDealStatistic record;
        FillDealFields(record, seat, m_deal, m_dealer, m_vulnerable, m_scoreType);
        if (m_scoreType == 2) {
            // The first table's result comes from its own saved fields, as the current ones now
            // describe the second table.
            const int firstTricks =
                m_firstTableContract == 0 ? 0 : m_firstTableTricksWon[mPartnershipOf(m_firstTableDeclarer)];
            FillResult(record, seat,
                       sTableResult{m_firstTableContract, m_firstTableDeclarer, m_firstTableDoubling, firstTricks,
                                    m_duplicateScore.m_aTableScore[0]});
            // A swing of 5 IMPs to North-South is recorded as -5 for East or West. The scale ends
            // at 24 IMPs either way.
            record.m_score = m_duplicateScore.m_lastImps * SignFor(seat);
            record.m_minScore = -24;
            record.m_maxScore = 24;
            // A scratch record: FillResult converts the second table to the viewer's side, and the
            // results are copied into the second set of fields.
            sSingleDealStatistic second;
            FillResult(second, seat, thisTable);
            record.m_secondDeclarerPosition = second.m_declarerPosition;
            record.m_secondContract = second.m_contract;
            record.m_secondDoubling = second.m_doubling;
            record.m_secondTricks = second.m_tricks;
            record.m_secondRawScore = second.m_rawScore;
            statistics.mAddDealStatistic(record);
            continue;
        }

        FillResult(record, seat, thisTable);
        if (m_scoreType == 3 || m_scoreType == 5 || m_scoreType == 6) {
            // For these types the record is parked without m_score or bounds and is not added to
            // the statistics here.
            statistics.m_pendingStatistic = record;
            continue;
        }
        if (m_scoreType == 1)
            FillRubberFields(record, seat, before, m_rubberScore, declarer);
        else
            record.m_score = record.m_rawScore;
        FillBounds(record);
        statistics.mAddDealStatistic(record);
    }
}

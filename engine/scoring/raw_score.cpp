/*
 * Turns the result of one bridge deal into points and, in reverse, finds the results that give a
 * stated score. The penalty, trick and overtrick rules feed mRawScoreWithComponents, which adds
 * the bonuses and picks the sign; mRawScore and mRawScoreForDeclarer only adapt its answer.
 * mPossibleResults runs the same rules over each possible result to build a sorted table, and
 * mListPossibleContracts searches that table by binary search. The table is static and built on
 * first use; the functions otherwise keep no state between calls.
 */
#include "engine/scoring/raw_score.h"

#include <algorithm>
#include <tuple>

#include "engine/model/calls.h"

// Expects at least one undertrick, since the doubled formulas have a constant part: n = 0 would
// give -100 or so instead of 0.
int CRawScore::mPenalty(int const& undertricks, eContractDoubling const& doubling, bool const& vulnerable)
{
    const int n = undertricks;
    if (doubling == UNDOUBLED) return (vulnerable ? 100 : 50) * n;
    int doubled;
    // Vulnerable steps are 200, 500, 800. Not vulnerable they are 100, 300, 500, then 300 for each
    // further trick, so 4 down is 300 * 4 - 400 = 800; both formulas give 500 at n = 3.
    if (vulnerable)
        doubled = 300 * n - 100;
    else
        doubled = n <= 3 ? 200 * n - 100 : 300 * n - 400;
    return doubling == DOUBLED ? doubled : 2 * doubled;
}

int CRawScore::mTrickPoints(int const& level, eSuit const& strain, eContractDoubling const& doubling)
{
    int points;
    switch (strain) {
    case CLUBS:
    case DIAMONDS:
        points = 20 * level;
        break;
    case HEARTS:
    case SPADES:
        points = 30 * level;
        break;
    case NOTRUMP:
        points = 30 * level + 10;
        break;
    // An unknown strain earns no trick points, and mOvertrickValue likewise gives 0 for it.
    default:
        return 0;
    }
    if (doubling == DOUBLED) return points * 2;
    if (doubling == REDOUBLED) return points * 4;
    return points;
}

int CRawScore::mOvertrickValue(eSuit const& strain, eContractDoubling const& doubling, bool const& vulnerable)
{
    // The unsigned cast turns a negative strain into a large number, so one comparison rejects
    // both ends of the range.
    if (static_cast<unsigned>(strain) > 4u) return 0;
    if (doubling == DOUBLED) return vulnerable ? 200 : 100;
    if (doubling == REDOUBLED) return vulnerable ? 400 : 200;
    return (strain == CLUBS || strain == DIAMONDS) ? 20 : 30;
}

int CRawScore::mRawScoreWithComponents(ePlayer const& declarer, int const& level, eSuit const& strain,
                                       int const& tricks, eContractDoubling const& doubling,
                                       bool const& nsVulnerable, bool const& ewVulnerable, int& trickScore,
                                       int& overUnderScore, int& bonusScore)
{
    // The outputs are cleared before any return, so a passed-out deal leaves zeros in them and a
    // defeated contract leaves zero trick and bonus parts.
    trickScore = 0;
    overUnderScore = 0;
    bonusScore = 0;
    if (level <= 0) return 0;

    const bool northSouth = declarer == NORTH || declarer == SOUTH;
    const bool vulnerable = northSouth ? nsVulnerable : ewVulnerable;
    const int over = tricks - (level + 6);

    if (over < 0) {
        // The component keeps the declaring side's view, so it is negative for either side; only
        // the returned value depends on who declared. West 3 down undoubled, not vulnerable,
        // stores -150 and returns 150.
        const int penalty = mPenalty(-over, doubling, vulnerable);
        overUnderScore = -penalty;
        return northSouth ? -penalty : penalty;
    }

    const int trickPoints = mTrickPoints(level, strain, doubling);
    const int insult = doubling == DOUBLED ? 50 : doubling == REDOUBLED ? 100 : 0;
    int bonus = insult;
    // Game is judged on the points after doubling: 2 spades doubled is 60 * 2 = 120 and earns the
    // game bonus, while 1 heart doubled is 60 and earns 50. Slam bonuses come on top of the game
    // bonus, so 6 spades not vulnerable gets 300 + 500.
    if (trickPoints >= 100) {
        bonus += vulnerable ? 500 : 300;
        if (level == 6) bonus += vulnerable ? 750 : 500;
        if (level == 7) bonus += vulnerable ? 1500 : 1000;
    } else {
        bonus += 50;
    }
    trickScore = trickPoints;
    overUnderScore = over * mOvertrickValue(strain, doubling, vulnerable);
    bonusScore = bonus;
    const int total = trickScore + overUnderScore + bonusScore;
    return northSouth ? total : -total;
}

int CRawScore::mRawScore(ePlayer const& declarer, int const& level, eSuit const& strain, int const& tricks,
                         eContractDoubling const& doubling, bool const& nsVulnerable, bool const& ewVulnerable)
{
    int trickScore, overUnderScore, bonusScore;
    return mRawScoreWithComponents(declarer, level, strain, tricks, doubling, nsVulnerable, ewVulnerable,
                                   trickScore, overUnderScore, bonusScore);
}

int CRawScore::mRawScoreForDeclarer(ePlayer const& declarer, int const& level, eSuit const& strain,
                                    int const& tricks, eContractDoubling const& doubling,
                                    bool const& nsVulnerable, bool const& ewVulnerable)
{
    if (level == 0) return 0;
    const int score = mRawScore(declarer, level, strain, tricks, doubling, nsVulnerable, ewVulnerable);
    // The raw score is from North-South's side, so it is negated when East or West declared.
    return (declarer == EAST || declarer == WEST) ? -score : score;
}

const std::vector<sPossibleResult>& CRawScore::mPossibleResults()
{
    // Built from the scoring rule itself, so the table cannot drift from it.
    static const std::vector<sPossibleResult> table = [] {
        std::vector<sPossibleResult> rows;
        rows.reserve(920);
        for (int v = 0; v < 2; ++v) {
            const bool vulnerable = v == 1;
            rows.push_back({0, vulnerable, true, PASS, 0, 0, 0});
            // Tricks run from level + 6 to 13, which is 8 - level values, 28 over the seven
            // levels. With 5 strains and 3 doublings that makes 420 made rows for each
            // vulnerability.
            for (int level = 1; level <= 7; ++level)
                for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
                    for (int doubling = UNDOUBLED; doubling <= REDOUBLED; ++doubling)
                        for (int tricks = level + 6; tricks <= 13; ++tricks) {
                            // North declares, so the North-South flag is the declaring side's.
                            const int score =
                                mRawScore(NORTH, level, static_cast<eSuit>(strain), tricks,
                                          static_cast<eContractDoubling>(doubling), vulnerable, false);
                            rows.push_back({score, vulnerable, true, BID(level, static_cast<eSuit>(strain)),
                                            doubling, tricks, 0});
                        }
            // A penalty depends only on doubling, undertricks and vulnerability, so one row stands
            // for all contracts and its contract field is 0. These 39 rows, the 420 made and the
            // passed-out one give 460, twice over 920.
            for (int doubling = UNDOUBLED; doubling <= REDOUBLED; ++doubling)
                for (int down = 1; down <= 13; ++down)
                    rows.push_back({mPenalty(down, static_cast<eContractDoubling>(doubling), vulnerable),
                                    vulnerable, false, 0, doubling, 0, down});
        }
        // Score, not vulnerable first, made before defeated, then contract and
        // tricks (made) or undertricks (defeated); no two rows tie on this key.
        std::sort(rows.begin(), rows.end(), [](const sPossibleResult& a, const sPossibleResult& b) {
            // Doubling can stay out of the key because the same contract and tricks never score
            // alike under two doublings. The key must remain unique, as std::sort gives no fixed
            // order to equal rows.
            return std::make_tuple(a.score, a.vulnerable, !a.made, a.contract, a.tricks, a.undertricks) <
                   std::make_tuple(b.score, b.vulnerable, !b.made, b.contract, b.tricks, b.undertricks);
        });
        return rows;
    }();
    return table;
}

std::vector<sPossibleContract> CRawScore::mListPossibleContracts(int const& score, bool const& nsVulnerable,
                                                                 bool const& ewVulnerable)
{
    const std::vector<sPossibleResult>& table = mPossibleResults();
    // Guard the negation: no result is worth more than the table's last row.
    if (score < -table.back().score) throw "CRawScore::mListPossibleContracts()";
    const int magnitude = score < 0 ? -score : score;
    const ePartnership scoringSide = score >= 0 ? NORTH_SOUTH : EAST_WEST;
    const ePartnership otherSide = score >= 0 ? EAST_WEST : NORTH_SOUTH;
    const bool scoringVulnerable = score >= 0 ? nsVulnerable : ewVulnerable;
    const bool otherVulnerable = score >= 0 ? ewVulnerable : nsVulnerable;

    auto byScore = [](const sPossibleResult& row, int value) { return row.score < value; };
    auto first = std::lower_bound(table.begin(), table.end(), magnitude, byScore);
    // Reached for a positive score above the last row; a score within range that no result gives
    // ends in an empty list instead.
    if (first == table.end()) throw "CRawScore::mListPossibleContracts()";

    std::vector<sPossibleContract> list;
    for (auto row = first; row != table.end() && row->score == magnitude; ++row) {
        // A side gains points by making its own contract or by defeating the other side's. The
        // row's flag is the declaring side's, so made rows are matched to the scoring side's
        // vulnerability and defeated rows to the other side's.
        if (row->made && row->vulnerable == scoringVulnerable)
            list.push_back({scoringSide, true, row->contract, static_cast<eContractDoubling>(row->doubling),
                            row->tricks, -1});
        else if (!row->made && row->vulnerable == otherVulnerable)
            list.push_back({otherSide, false, INVALID_BID, static_cast<eContractDoubling>(row->doubling), -1,
                            row->undertricks});
    }
    return list;
}

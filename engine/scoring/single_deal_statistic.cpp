/*
 * Turns one deal record into a line of 37 numbers and back. The numbers carry no labels, so
 * mReadLine must take them in exactly the order in which mWriteLine puts them. Reading reports two
 * kinds of trouble separately: a refused value through the return value, a stream failure through
 * the stream itself, so a caller has to look at both.
 */
#include "engine/scoring/single_deal_statistic.h"

#include <istream>
#include <ostream>

#include "engine/model/calls.h"

void sSingleDealStatistic::mWriteLine(std::ostream& out) const
{
    out << m_dealerPosition << ' ' << (m_ownVulnerable ? 1 : 0) << ' ' << (m_opponentsVulnerable ? 1 : 0) << ' ';
    // Four hand features of four seats each give 16 numbers; with the 3 before and the 18 after
    // them that makes 37.
    for (const auto* values : {&m_aHighCardPoints, &m_aVoids, &m_aSingletons, &m_aLongSuits})
        for (int value : *values) out << value << ' ';
    for (int value : {int(m_declarerPosition), m_contract, int(m_doubling), m_tricks, m_rawScore, int(m_scoreType),
                      m_gameResult, m_rubberResult, m_winnerGames, m_loserGames, m_score, m_minScore, m_maxScore,
                      int(m_secondDeclarerPosition), m_secondContract, int(m_secondDoubling), m_secondTricks,
                      m_secondRawScore})
        out << value << ' ';
    out << '\n';
}

namespace {

// Reads one number; outside [low, high] it becomes the replacement and the line is marked bad.
int ReadInRange(std::istream& in, int low, int high, int replacement, bool& bad)
{
    int value = replacement;
    in >> value;
    // A failed extraction may have overwritten value with 0, so the replacement is returned
    // explicitly. The line is not marked bad here.
    if (!in) return replacement;
    if (value < low || value > high) {
        // Reading goes on after a bad value, so the later fields keep their places: a doubling of
        // 5 becomes 0 and the next number is still the tricks.
        bad = true;
        return replacement;
    }
    return value;
}

// A contract: 0 or a real bid.
int ReadContract(std::istream& in, bool& bad)
{
    int value = 0;
    in >> value;
    if (!in) return 0;
    if (value != 0 && !mIsBid(value)) {
        bad = true;
        return 0;
    }
    return value;
}

}  // namespace

bool sSingleDealStatistic::mReadLine(std::istream& in)
{
    bool bad = false;
    int flag = 0;
    m_dealerPosition = ReadInRange(in, 0, 3, 4, bad);
    in >> flag;
    m_ownVulnerable = flag == 1;
    // If the stream has already failed, the next extraction leaves flag alone; without the reset
    // the own side's 1 would pass to the opponents.
    flag = 0;
    in >> flag;
    m_opponentsVulnerable = flag == 1;
    for (auto* values : {&m_aHighCardPoints, &m_aVoids, &m_aSingletons, &m_aLongSuits})
        for (int& value : *values) in >> value;
    m_declarerPosition = static_cast<eRelativePosition>(ReadInRange(in, 0, 4, 4, bad));
    m_contract = ReadContract(in, bad);
    m_doubling = static_cast<eContractDoubling>(ReadInRange(in, 0, 2, 0, bad));
    in >> m_tricks >> m_rawScore;
    m_scoreType = static_cast<eDealScoreType>(ReadInRange(in, 0, 6, 0, bad));
    in >> m_gameResult >> m_rubberResult >> m_winnerGames >> m_loserGames >> m_score >> m_minScore >> m_maxScore;
    m_secondDeclarerPosition = static_cast<eRelativePosition>(ReadInRange(in, 0, 4, 4, bad));
    m_secondContract = ReadContract(in, bad);
    m_secondDoubling = static_cast<eContractDoubling>(ReadInRange(in, 0, 2, 0, bad));
    m_secondTricks = ReadInRange(in, 0, 13, 0, bad);
    in >> m_secondRawScore;
    return !bad;
}

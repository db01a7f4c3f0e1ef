/*
 * Keeps the score sheet of rubber bridge for two sides, deal by deal, and saves and restores it as
 * text. mNewResult takes each result, writes trick points below the line and everything else above
 * it, and closes games and the rubber as they are won. A finished rubber stays readable until the
 * next result, which starts a new sheet through mResetRubber, while the totals over several
 * rubbers carry on. The stream operators share one field order, and reading accepts a sheet only
 * if mValid finds that its entries and totals agree.
 */
#include "engine/scoring/rubber_score.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "engine/model/card.h"
#include "engine/model/ut.h"
#include "engine/scoring/raw_score.h"
#include "engine/scoring/statistics_counters.h"

using orvell_statistics::Grow;
using orvell_statistics::kLargestTotal;

CRubberScore::CRubberScore()
{
    mResetRubber();
}

// Clears the current rubber only. The grand totals, rubbers won, margins and count of finished
// rubbers are left alone, because mNewResult calls this between rubbers.
void CRubberScore::mResetRubber()
{
    for (int side = 0; side < 2; ++side) {
        m_aRubberTotal[side] = 0;
        m_aPartScore[side] = 0;
        m_aVulnerable[side] = false;
        m_aAboveTheLine[side].mClear();
        // Empty entries are written as zeros, so clear them whole.
        for (auto& game : m_aBelowTheLine[side])
            for (sBelowLineEntry& entry : game) entry = sBelowLineEntry{};
    }
    m_gameNumber = 0;
    m_dealCount = 0;
    m_rubberFinished = false;
}

// Returns the honours bonus as a signed amount: positive when the holder is on declarer's side,
// negative when a defender holds them, 0 when there is none. Either side can earn it, so the
// caller uses the sign to choose the side to credit.
int CRubberScore::mHonours(ePlayer const& declarer, eSuit const& strain, CDeal const& deal)
{
    for (int seat = NORTH; seat <= WEST; ++seat) {
        const tHand& hand = deal.m_hands[seat];
        // Partners sit two seats apart, so seats of equal parity are on the same side.
        const int holderSign = (seat & 1) == (declarer & 1) ? 1 : -1;
        if (strain == NOTRUMP) {
            bool allAces = true;
            for (int suit = CLUBS; suit <= SPADES; ++suit) allAces = allAces && (hand.m_holdings[suit] & ACE);
            // At notrump only all four aces in one hand count, so once a seat has them the search
            // is over.
            if (allAces) return 150 * holderSign;
            continue;
        }
        if (static_cast<unsigned>(strain) > SPADES) return 0;
        // Counts the trump honours, ace to ten, in this hand: five earn 150 and four earn 100. A
        // hand with none or one settles nothing, so the next seat is tried.
        const int held = CUt::mCardsHeld(hand.m_holdings[strain] & AKQJ10);
        if (held == 5) return 150 * holderSign;
        if (held == 4) return 100 * holderSign;
        // Two or three honours here leave no seat with four.
        if (held >= 2) return 0;
    }
    return 0;
}

void CRubberScore::mNewResult(ePlayer const& declarer, int const& level, eSuit const& strain, int const& tricks,
                              eContractDoubling const& doubling, CDeal const& deal)
{
    // The reset waits until now so that the finished rubber's sheet can still be shown and saved
    // after its last deal.
    if (m_rubberFinished) mResetRubber();
    // Passed-out deals are counted too, although they leave no entry. The count restarts with each
    // rubber and serves as the deal number in the entries, so it must rise before any entry is
    // made.
    m_dealCount = Grow(m_dealCount, 1);
    if (level <= 0) return;
    // The unsigned casts make negative values fail the same upper-limit tests. From here on the
    // values are used as array indexes and stored in entries, so they must be in range.
    if (level > 7 || static_cast<unsigned>(declarer) > 3u || static_cast<unsigned>(strain) > 4u ||
        static_cast<unsigned>(doubling) > 2u || static_cast<unsigned>(tricks) > 13u)
        throw "CRubberScore::mNewResult()";

    const int side = declarer & 1;
    const int other = 1 - side;
    // Taken before the result is applied: the deal that wins a side its first game is still scored
    // as not vulnerable, though the flag is set further down.
    const bool vulnerable = m_aVulnerable[side];
    const int honours = mHonours(declarer, strain, deal);
    const int over = tricks - (level + 6);
    auto above = [&](int amount, eAboveLineKind kind, int trickField) {
        return sAboveLineEntry{amount, kind, level, strain, doubling, declarer, trickField, m_dealCount};
    };
    // Stack and rubber total are changed together, because mValid adds up the entries and compares
    // the sum with the total.
    auto push = [&](int partnership, sAboveLineEntry const& entry) {
        m_aAboveTheLine[partnership].mPush(entry);
        m_aRubberTotal[partnership] = Grow(m_aRubberTotal[partnership], entry.amount);
    };

    if (over < 0) {
        // Undertricks are credited to the defenders, yet at the declaring side's vulnerability.
        // The entry holds the number of undertricks as a positive value.
        push(other, above(CRawScore::mPenalty(-over, doubling, vulnerable), ABOVE_UNDERTRICKS, -over));
    } else {
        const int trickPoints = CRawScore::mTrickPoints(level, strain, doubling);
        const int overtricks = over * CRawScore::mOvertrickValue(strain, doubling, vulnerable);
        const int insult = doubling == DOUBLED ? 50 : doubling == REDOUBLED ? 100 : 0;
        const int slam = level == 6 ? (vulnerable ? 750 : 500) : level == 7 ? (vulnerable ? 1500 : 1000) : 0;

        // Only trick points count towards game; overtricks and bonuses do not. A part score of 60
        // followed by 40 completes one.
        m_aPartScore[side] += trickPoints;
        m_aRubberTotal[side] = Grow(m_aRubberTotal[side], trickPoints);
        // An amount of 0 marks a free entry, and the first one is filled. This has to happen
        // before m_gameNumber moves on, so that the deal that completes a game is recorded in that
        // game's row. The index stays within 0 to 2, since a third game ends the rubber and the
        // next result resets it.
        for (sBelowLineEntry& entry : m_aBelowTheLine[side][m_gameNumber])
            if (entry.amount == 0) {
                entry = {trickPoints, level, strain, doubling, declarer, m_dealCount};
                break;
            }

        int rubberBonus = 0;
        if (m_aPartScore[side] >= 100) {
            ++m_gameNumber;
            // Both part scores go, the losers' as well: each side starts the next game from
            // nothing.
            m_aPartScore[0] = 0;
            m_aPartScore[1] = 0;
            // A side is vulnerable once it has won a game, so this is its second and ends the
            // rubber. The bonus is 700 if the opponents have no game and 500 if they have one.
            if (vulnerable) {
                m_rubberFinished = true;
                rubberBonus = m_aVulnerable[other] ? 500 : 700;
            } else {
                m_aVulnerable[side] = true;
            }
        }
        // The two arrays run in parallel. The order is the order on the stack, with the rubber
        // bonus nearest the top, and zero amounts are skipped because mValid rejects entries that
        // are not positive.
        const int amounts[] = {overtricks, slam, insult, rubberBonus};
        const eAboveLineKind kinds[] = {ABOVE_OVERTRICKS, ABOVE_SLAM, ABOVE_INSULT, ABOVE_RUBBER};
        for (int k = 0; k < 4; ++k)
            if (amounts[k] > 0) push(side, above(amounts[k], kinds[k], over));
    }

    // Honours are scored whether the contract was made or defeated, and before the rubber is
    // closed below, so they count towards deciding who won it.
    if (honours > 0) push(side, above(honours, ABOVE_HONOURS, over));
    if (honours < 0) push(other, above(-honours, ABOVE_HONOURS, over));

    if (m_rubberFinished) {
        m_rubbersFinished = Grow(m_rubbersFinished, 1);
        // Vulnerability is cleared at once, but m_gameNumber keeps its 2 or 3 until the reset;
        // mValid relies on this pairing.
        m_aVulnerable[0] = false;
        m_aVulnerable[1] = false;
        for (int p = 0; p < 2; ++p) m_aGrandTotal[p] = Grow(m_aGrandTotal[p], m_aRubberTotal[p]);
        // The rubber goes to the side with more points in total, which need not be the side that
        // won two games. On equal totals neither side gets a win or a margin.
        for (int p = 0; p < 2; ++p)
            if (m_aRubberTotal[p] > m_aRubberTotal[1 - p]) {
                m_aRubbersWon[p] = Grow(m_aRubbersWon[p], 1);
                m_aRubberMargins[p] =
                    Grow(m_aRubberMargins[p], int64_t(m_aRubberTotal[p]) - int64_t(m_aRubberTotal[1 - p]));
            }
    }
}

// The indexes are used unchecked: game must be 0 to 2 and entry 0 to 4. An unused entry comes back
// with amount 0.
sBelowLineEntry CRubberScore::mGetBelowTheLine(ePartnership const& partnership, int const& game,
                                               int const& entry) const
{
    return m_aBelowTheLine[partnership][game][entry];
}

namespace {

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The contract fields every entry carries: level, strain, doubling, declarer, deal.
bool ValidContractFields(int level, int strain, int doubling, int declarer, int dealId, int dealCount)
{
    // Deal numbers start at 1, so with a deal count of 0 no entry can be valid.
    return InRange(level, 1, 7) && InRange(strain, 0, 4) && InRange(doubling, 0, 2) && InRange(declarer, 0, 3) &&
           InRange(dealId, 1, dealCount);
}

}  // namespace

// Checks that the fields agree with one another and not just that each is in range, by adding up
// the entries again. It stops at the first contradiction.
bool CRubberScore::mValid() const
{
    if (!InRange(m_dealCount, 0, kLargestTotal) || !InRange(m_rubbersFinished, 0, kLargestTotal)) return false;
    if (m_rubberFinished) {
        // A finished rubber took two or three games and cleared both vulnerabilities.
        if (!InRange(m_gameNumber, 2, 3) || m_aVulnerable[0] || m_aVulnerable[1] || m_rubbersFinished < 1)
            return false;
    } else {
        // Each side wins at most one game before the rubber ends.
        if (m_gameNumber != int(m_aVulnerable[0]) + int(m_aVulnerable[1])) return false;
    }
    // The wins may be fewer than the finished rubbers, because a tied rubber has no winner. The
    // sum is taken in 64 bits so that large values cannot overflow it.
    if (m_aRubbersWon[0] < 0 || m_aRubbersWon[1] < 0 ||
        int64_t(m_aRubbersWon[0]) + m_aRubbersWon[1] > m_rubbersFinished)
        return false;
    for (int side = 0; side < 2; ++side) {
        // Totals beyond kLargestTotal would overflow with the next result.
        if (!InRange(m_aRubberMargins[side], 0, kLargestTotal) || !InRange(m_aGrandTotal[side], 0, kLargestTotal) ||
            !InRange(m_aRubberTotal[side], 0, kLargestTotal))
            return false;
        // Kept in 64 bits because single amounts have no upper limit in this check and their sum
        // could exceed an int.
        int64_t total = 0;
        for (int game = 0; game < 3; ++game) {
            int64_t rowSum = 0;
            bool seenEmpty = false;
            for (const sBelowLineEntry& entry : m_aBelowTheLine[side][game]) {
                if (entry.amount == 0) {
                    // An empty entry is all zeros, as it is written.
                    if (entry != sBelowLineEntry{}) return false;
                    seenEmpty = true;
                    continue;
                }
                // Trick points are 20 at the least; rows fill from entry 0; no
                // entries in games not yet begun.
                if (entry.amount < 20 || seenEmpty || game > m_gameNumber ||
                    !ValidContractFields(entry.level, entry.strain, entry.doubling, entry.declarer, entry.dealId,
                                         m_dealCount) ||
                    (entry.declarer & 1) != side)
                    return false;
                rowSum += entry.amount;
            }
            // The part score is the row of the game in progress.
            if (game == m_gameNumber && rowSum != m_aPartScore[side]) return false;
            total += rowSum;
        }
        // 100 below the line completes a game, so no part score reaches it
        // (and five entries of at least 20 can never fill a row without a game).
        if (m_aPartScore[side] < 0 || m_aPartScore[side] >= 100) return false;
        // With m_gameNumber at 3 no row matches the comparison above, so the part score is tested
        // here instead.
        if (m_gameNumber == 3 && m_aPartScore[side] != 0) return false;
        const CStack<sAboveLineEntry>& stack = m_aAboveTheLine[side];
        for (int i = 0; i < stack.mCount(); ++i) {
            const sAboveLineEntry& entry = stack.mFromTop(i);
            // Unlike below the line, declarer may belong to either side here, since penalties and
            // defenders' honours are credited to the side that did not declare.
            if (entry.amount <= 0 || !InRange(entry.kind, 0, 5) ||
                !ValidContractFields(entry.level, entry.strain, entry.doubling, entry.declarer, entry.dealId,
                                     m_dealCount))
                return false;
            total += entry.amount;
        }
        // The total stops at kLargestTotal, as Grow keeps it.
        if (std::min<int64_t>(total, kLargestTotal) != m_aRubberTotal[side]) return false;
    }
    return true;
}

// Writes one number per line in a fixed order that operator>> must follow exactly, as no field is
// labelled.
std::ostream& operator<<(std::ostream& out, CRubberScore const& score)
{
    for (int side = 0; side < 2; ++side) out << (score.m_aVulnerable[side] ? 1 : 0) << '\n';
    for (int side = 0; side < 2; ++side) out << score.m_aPartScore[side] << '\n';
    for (int side = 0; side < 2; ++side)
        for (const auto& game : score.m_aBelowTheLine[side])
            for (const sBelowLineEntry& e : game) {
                if (e.amount == 0)
                    out << "0\n0\n0\n0\n0\n0\n";
                else
                    out << e.amount << '\n' << e.level << '\n' << e.strain << '\n' << e.doubling << '\n'
                        << e.declarer << '\n' << e.dealId << '\n';
            }
    for (int side = 0; side < 2; ++side) {
        const CStack<sAboveLineEntry>& stack = score.m_aAboveTheLine[side];
        // The count comes first so that the reader knows how many entries follow; they are written
        // from the top, newest first.
        out << stack.mCount() << '\n';
        for (int i = 0; i < stack.mCount(); ++i) {
            const sAboveLineEntry& e = stack.mFromTop(i);
            out << e.amount << '\n' << e.kind << '\n' << e.level << '\n' << e.strain << '\n' << e.doubling << '\n'
                << e.declarer << '\n' << e.tricks << '\n' << e.dealId << '\n';
        }
    }
    for (const auto* values : {&score.m_aRubberTotal, &score.m_aRubberMargins, &score.m_aGrandTotal,
                               &score.m_aRubbersWon})
        out << (*values)[0] << '\n' << (*values)[1] << '\n';
    out << (score.m_rubberFinished ? 1 : 0) << '\n'
        << score.m_rubbersFinished << '\n'
        << score.m_gameNumber << '\n'
        << score.m_dealCount << '\n';
    return out;
}

namespace {

// A 0/1 flag; anything else fails the stream.
void ReadFlag(std::istream& in, bool& flag)
{
    int value = 0;
    // When no number can be read the stream has already failed, and the flag keeps its value.
    if (!(in >> value)) return;
    if (value != 0 && value != 1) in.setstate(std::ios::failbit);
    flag = value == 1;
}

}  // namespace

std::istream& operator>>(std::istream& in, CRubberScore& score)
{
    // Everything is read into a separate object, so a failed or contradictory input leaves the
    // caller's score as it was.
    CRubberScore read;
    for (int side = 0; side < 2; ++side) ReadFlag(in, read.m_aVulnerable[side]);
    for (int side = 0; side < 2; ++side) in >> read.m_aPartScore[side];
    for (int side = 0; side < 2; ++side)
        for (auto& game : read.m_aBelowTheLine[side])
            for (sBelowLineEntry& e : game) in >> e.amount >> e.level >> e.strain >> e.doubling >> e.declarer >> e.dealId;
    for (int side = 0; side < 2; ++side) {
        int count = -1;
        in >> count;
        if (!in || count < 0) {
            in.setstate(std::ios::failbit);
            return in;
        }
        // Read oldest last: the first entry read is the top, so collect, then push in reverse.
        std::vector<sAboveLineEntry> entries;
        // The stream is tested on each round, so a large count followed by short input ends at the
        // first failed read instead of running to the count.
        for (int i = 0; i < count && in; ++i) {
            sAboveLineEntry e;
            in >> e.amount >> e.kind >> e.level >> e.strain >> e.doubling >> e.declarer >> e.tricks >> e.dealId;
            entries.push_back(e);
        }
        if (!in) return in;
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) read.m_aAboveTheLine[side].mPush(*e);
    }
    for (auto* values : {&read.m_aRubberTotal, &read.m_aRubberMargins, &read.m_aGrandTotal, &read.m_aRubbersWon})
        in >> (*values)[0] >> (*values)[1];
    ReadFlag(in, read.m_rubberFinished);
    in >> read.m_rubbersFinished >> read.m_gameNumber >> read.m_dealCount;
    if (!in) return in;
    // This must come before the assignment: mNewResult uses m_gameNumber as an array index and
    // relies on a free entry in the row, which mValid ensures. A contradictory sheet is reported
    // as an ordinary stream failure.
    if (!read.mValid()) {
        in.setstate(std::ios::failbit);
        return in;
    }
    score = read;
    return in;
}

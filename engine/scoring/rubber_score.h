// The rubber score sheet: trick points below the line by game, everything
// else above the line, games, vulnerability, rubber end and running totals.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"
#include "engine/scoring/stack.h"

// One trick-point entry below the line; amount 0 marks an empty entry.
struct sBelowLineEntry {
    int amount = 0;
    int level = 0;
    int strain = 0;
    int doubling = 0;
    int declarer = 0;
    int dealId = 0;

    bool operator==(const sBelowLineEntry&) const = default;
};

// Kinds of the entries above the line.
enum eAboveLineKind : int {
    ABOVE_OVERTRICKS = 0,
    ABOVE_SLAM = 1,
    ABOVE_INSULT = 2,
    ABOVE_HONOURS = 3,
    ABOVE_UNDERTRICKS = 4,
    ABOVE_RUBBER = 5
};

// One entry above the line; amount always positive.
struct sAboveLineEntry {
    int amount = 0;
    int kind = 0;
    int level = 0;
    int strain = 0;
    int doubling = 0;
    int declarer = 0;
    // Undertricks for kind 4; otherwise tricks - (level + 6) of the deal.
    int tricks = 0;
    int dealId = 0;

    bool operator==(const sAboveLineEntry&) const = default;
};

class CRubberScore {
public:
    // The partnership has won a game in the current rubber.
    CFixedLenVecPartnership2<bool> m_aVulnerable;
    // Trick points below the line in the current game.
    CFixedLenVecPartnership2<int> m_aPartScore;
    // Per partnership, games 0..2 of the current rubber, 5 entries each.
    CFixedLenVecPartnership2<CFixedLenVec<CFixedLenVec<sBelowLineEntry, 5>, 3>> m_aBelowTheLine;
    // Per partnership, the above-the-line entries of the current rubber, newest on top.
    CFixedLenVecPartnership2<CStack<sAboveLineEntry>> m_aAboveTheLine;
    // All points of the current rubber.
    CFixedLenVecPartnership2<int32_t> m_aRubberTotal;
    // Over all finished rubbers: winning margins, rubber totals, rubbers won.
    CFixedLenVecPartnership2<int32_t> m_aRubberMargins;
    CFixedLenVecPartnership2<int32_t> m_aGrandTotal;
    CFixedLenVecPartnership2<int32_t> m_aRubbersWon;
    // The rubber ended with the last deal; the next result starts a new one.
    bool m_rubberFinished = false;
    int m_rubbersFinished = 0;
    // Games completed in the current rubber (0..3), the row of the game in progress.
    int m_gameNumber = 0;
    // Deals entered in the current rubber, passed-out deals included.
    int m_dealCount = 0;

    CRubberScore();
    bool operator==(const CRubberScore&) const = default;

    // Starts an empty rubber; the totals over finished rubbers stay.
    void mResetRubber();
    // Enters one deal; the hands are needed for honours.
    void mNewResult(ePlayer const& declarer, int const& level, eSuit const& strain, int const& tricks,
                    eContractDoubling const& doubling, CDeal const& deal);
    sBelowLineEntry mGetBelowTheLine(ePartnership const& partnership, int const& game, int const& entry) const;

    // True when the sheet is one that play can produce: flags, game number,
    // entries, counts and totals agree with each other.
    bool mValid() const;

    // Honours of a deal for a contract in this strain: a signed amount,
    // positive when the holder belongs to the declaring side.
    static int mHonours(ePlayer const& declarer, eSuit const& strain, CDeal const& deal);
};

// The sheet as decimal numbers, one per line (198 lines for an empty sheet).
std::ostream& operator<<(std::ostream& out, CRubberScore const& score);
// Reads the sheet. The target changes only when everything was read and the
// sheet passes mValid(); otherwise the stream's failbit is set.
std::istream& operator>>(std::istream& in, CRubberScore& score);

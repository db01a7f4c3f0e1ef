// What a call (or a player over the whole auction) may mean: a list of
// alternative meanings, any one of which may be the truth, and a list of
// meanings the hand is known not to fit.
//
// Other texts call the lists m_playerInterps / m_playerMeanings when they are
// kept per player; those are CInterpSituation::m_interpretations and m_meanings.
#pragma once

#include <iosfwd>
#include <vector>

#include "engine/bidding/core/meaning.h"

class CInterpretation {
public:
    // The meaning that knows nothing; constant-initialised, so it is ready
    // before any other static is built.
    static constexpr CMeaning m_defaultMeaning{};

    std::vector<CMeaning> m_alternatives;
    std::vector<CMeaning> m_denied;

    CInterpretation() = default;
    CInterpretation(const CInterpretation&) = default;
    CInterpretation& operator=(const CInterpretation&) = default;
    virtual ~CInterpretation() = default;

    bool operator==(const CInterpretation&) const = default;

    // Adds an alternative.
    CInterpretation& operator|=(CMeaning const& meaning);
    // Adds a denial.
    CInterpretation& operator-=(CMeaning const& meaning);
    // The meaning becomes the only alternative; the denials stay.
    CInterpretation& operator=(CMeaning const& meaning);
    // Every alternative also satisfies the meaning; only the least
    // contradictory results are kept.
    CInterpretation& operator&=(CMeaning const& meaning);
    // Both interpretations hold: alternatives multiply out pair by pair and
    // are pruned to the least contradictory; denials accumulate.
    CInterpretation& operator&=(CInterpretation const& other);

    // What is known whichever alternative holds.
    CMeaning mCombineMeanings() const;
    void mDeducePoints(CTestMarks& marks, sPairProfile const& profile);
    void mFixStrainsShownForExplainedCall();

    // Record: tag, the alternatives with their count, the denials with theirs.
    virtual std::ostream& mWriteToStream(std::ostream& out) const;
    // Returns false at the first integer that cannot be read; the object is
    // then only partly read and is to be discarded.
    virtual bool mReadFromStream(std::istream& in);
};

// What one call, one denial or a whole auction has shown about one hand:
// inclusive ranges, three-valued knowledge flags, the strains shown, the best
// known fit and the number of contradictions met while meanings were combined.
//
// Other texts name some members differently; the code uses the names here:
//   m_tp, m_hcp, m_ptx2, m_tpRange, m_hcpRange, m_ptX2Range  -> m_TP, m_HCP, m_PTX2
//   m_lengths, m_lengthRanges                                -> m_length
//   m_aceInSuit, m_kingInSuit, m_balancedShape               -> m_ace, m_king, m_balanced
//   m_strainsShown, m_agreedStrain, m_strain                 -> m_strainShown, m_bestFit
//   m_stopperRanges, m_suitHCPRanges, m_honourRanges         -> m_stoppers, m_suitHCP, m_suitHonors
//   m_aceRange, m_kingRange, m_keycardRange                  -> m_aces, m_kings, m_keycards
//   NO_STOPPER, HALF_STOPPER, FULL_STOPPER, DOUBLE_STOPPER   -> STOPPER_NONE, _HALF, _FULL, _DOUBLE
#pragma once

#include <iosfwd>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

class CTestMarks;
struct sPairProfile;

// An inclusive range of ints; the default spans everything a hand can show.
struct sRange {
    int m_min = 0;
    int m_max = 99;

    bool operator==(const sRange&) const = default;

    // Both bounds moved by n; nothing is clamped.
    constexpr sRange operator+(int const& n) const { return sRange{m_min + n, m_max + n}; }
    // Bound by bound: one player's shown range added to another's.
    constexpr sRange operator+(sRange const& r) const
    {
        return sRange{m_min + r.m_min, m_max + r.m_max};
    }
};

// The grade of a stopper in a suit.
enum eStopper : int { STOPPER_NONE = 0, STOPPER_HALF = 1, STOPPER_FULL = 2, STOPPER_DOUBLE = 3 };

struct sStopperRange {
    eStopper m_min = STOPPER_NONE;
    eStopper m_max = STOPPER_DOUBLE;

    bool operator==(const sStopperRange&) const = default;
};

// Three-valued knowledge: denied, unknown, shown.
enum eKnowledge : int { KNOWLEDGE_NO = -1, KNOWLEDGE_UNKNOWN = 0, KNOWLEDGE_YES = 1 };

class CMeaning {
public:
    // The upper bounds of the open ranges; a maximum equal to one of these
    // is printed as "n+".
    static constexpr int m_maxPossibleTP = 37;
    static constexpr int m_maxPossibleHCP = 37;
    static constexpr int m_maxPossiblePTX2 = 26;
    static constexpr int m_maxPossibleJointTP = 52;
    static constexpr int m_maxPossibleJointHCP = 40;
    static constexpr int m_maxPossibleSuitHCP = 10;
    static constexpr int m_maxPossibleKeycards = 6;
    static constexpr int m_maxPossibleSuitHonors = 5;

    // The stream tag that opens every record of a meaning or an interpretation.
    static constexpr int kStreamTag = 20110428;

    sRange m_TP{0, m_maxPossibleTP};
    sRange m_HCP{0, m_maxPossibleHCP};
    sRange m_PTX2{0, m_maxPossiblePTX2};
    CFixedLenVecSuit4<sRange> m_length{sRange{0, 13}, sRange{0, 13}, sRange{0, 13}, sRange{0, 13}};
    sRange m_aces{0, 4};
    sRange m_kings{0, 4};
    sRange m_keycards{0, m_maxPossibleKeycards};
    CFixedLenVecSuit4<eKnowledge> m_firstRoundControl;
    CFixedLenVecSuit4<eKnowledge> m_secondRoundControl;
    CFixedLenVecSuit4<eKnowledge> m_ace;
    CFixedLenVecSuit4<eKnowledge> m_king;
    // Yes: wants a lead in the suit; no: asks for no lead in it.
    CFixedLenVecSuit4<eKnowledge> m_leadWanted;
    eKnowledge m_twoOfTopThreeTrumps = KNOWLEDGE_UNKNOWN;
    eKnowledge m_oneOfTopTwoTrumps = KNOWLEDGE_UNKNOWN;
    eKnowledge m_trumpQueen = KNOWLEDGE_UNKNOWN;
    eKnowledge m_balanced = KNOWLEDGE_UNKNOWN;
    CFixedLenVecSuit4<sStopperRange> m_stoppers;
    CFixedLenVecSuit4<sRange> m_suitHCP{sRange{0, m_maxPossibleSuitHCP}, sRange{0, m_maxPossibleSuitHCP},
                                        sRange{0, m_maxPossibleSuitHCP}, sRange{0, m_maxPossibleSuitHCP}};
    // Clubs .. spades and notrump.
    CFixedLenVecSuit5<bool> m_strainShown;
    CFixedLenVecSuit4<sRange> m_suitHonors{
        sRange{0, m_maxPossibleSuitHonors}, sRange{0, m_maxPossibleSuitHonors},
        sRange{0, m_maxPossibleSuitHonors}, sRange{0, m_maxPossibleSuitHonors}};
    eSuit m_bestFit = NO_SUIT;
    int m_contradictions = 0;

    // Nothing known.
    constexpr CMeaning() = default;

    bool operator==(const CMeaning&) const = default;

    // Union: either meaning may hold.
    CMeaning& operator|=(CMeaning const& other);
    // Intersection: both hold. Ranges that cannot both hold are collapsed and
    // the damage is counted in m_contradictions.
    CMeaning& operator&=(CMeaning const& other);

    // Fills in the point bounds that follow from the other point bounds.
    void mDeducePoints(CTestMarks& marks, sPairProfile const& profile);

    // Suits (not notrump) marked shown.
    int mGetNumSuitsShown() const;
    // The one strain shown, or NO_SUIT when none or several are.
    eSuit mGetWhichStrainShown() const;
    // Marks shown the suits that the length ranges imply; used for calls
    // explained from outside, whose strains no chart has marked.
    void mFixStrainsShownForExplainedCall();

    // The text record: 76 decimal integers, each followed by one space.
    std::ostream& mWriteToStream(std::ostream& out) const;
    // Reads the record back. A wrong tag is refused without change; a short or
    // damaged record returns false with the fields read so far overwritten.
    bool mReadFromStream(std::istream& in);

    // Narrows range by other: the larger minimum and the smaller maximum.
    // Disjoint ranges collapse onto the bound of range nearest to other;
    // returns the size of the gap (0 when they overlap).
    static int mNarrow(sRange& range, sRange const& other);
};

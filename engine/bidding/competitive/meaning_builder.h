// A meaning written the way the competitive charts' explanations read: each
// call names only the bounds it sets, in order, on a meaning that starts from
// nothing known (or from a base the explanation shares between alternatives).
#pragma once

#include <initializer_list>

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/meaning.h"

struct sMeaningBuilder {
    CMeaning m_meaning;

    sMeaningBuilder() = default;
    explicit sMeaningBuilder(CMeaning const& base) : m_meaning(base) {}

    sMeaningBuilder& mTP(int least, int most = CMeaning::m_maxPossibleTP)
    {
        m_meaning.m_TP = sRange{least, most};
        return *this;
    }
    sMeaningBuilder& mHCP(int least, int most = CMeaning::m_maxPossibleHCP)
    {
        m_meaning.m_HCP = sRange{least, most};
        return *this;
    }
    sMeaningBuilder& mPTX2(int least, int most = CMeaning::m_maxPossiblePTX2)
    {
        m_meaning.m_PTX2 = sRange{least, most};
        return *this;
    }
    // Sets the minimum, and the maximum when it is given.
    sMeaningBuilder& mLen(int suit, int least, int most = -1)
    {
        m_meaning.m_length[suit].m_min = least;
        if (most >= 0) m_meaning.m_length[suit].m_max = most;
        return *this;
    }
    sMeaningBuilder& mLenAtMost(int suit, int most)
    {
        m_meaning.m_length[suit].m_max = most;
        return *this;
    }
    sMeaningBuilder& mPts(int suit, int least, int most = -1)
    {
        m_meaning.m_suitHCP[suit].m_min = least;
        if (most >= 0) m_meaning.m_suitHCP[suit].m_max = most;
        return *this;
    }
    sMeaningBuilder& mHon(int suit, int least, int most = -1)
    {
        m_meaning.m_suitHonors[suit].m_min = least;
        if (most >= 0) m_meaning.m_suitHonors[suit].m_max = most;
        return *this;
    }
    sMeaningBuilder& mStop(int suit, eStopper least, eStopper most = STOPPER_DOUBLE)
    {
        m_meaning.m_stoppers[suit] = sStopperRange{least, most};
        return *this;
    }
    sMeaningBuilder& mShows(std::initializer_list<int> strains)
    {
        for (int strain : strains) m_meaning.m_strainShown[strain] = true;
        return *this;
    }

    operator CMeaning const&() const { return m_meaning; }
};

// Every suit 2 to 5 cards; with majorsAboveFour a major ranking above the
// opening strain 2 to 4.
inline sMeaningBuilder NotrumpShape(int openingStrain, bool majorsAboveFour)
{
    sMeaningBuilder m;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const bool major = suit == HEARTS || suit == SPADES;
        m.mLen(suit, 2, majorsAboveFour && major && suit > openingStrain ? 4 : 5);
    }
    return m;
}

// The fewest high-card points that hold the quick tricks (in half tricks)
// the charts double a high opening on: A K Q is six halves for nine points,
// A K four for seven, A Q three for six, an ace two for four, K x one for
// three, at most four suits.
inline int QuickTricksLeastHCP(int halves)
{
    constexpr int kHalves[] = {6, 4, 3, 2, 1}, kHCP[] = {9, 7, 6, 4, 3};
    int best = CMeaning::m_maxPossibleHCP;
    auto search = [&](auto& self, int suits, int left, int hcp) -> void {
        if (left <= 0) {
            best = hcp < best ? hcp : best;
            return;
        }
        if (suits == 4) return;
        for (int i = 0; i < 5; ++i) self(self, suits + 1, left - kHalves[i], hcp + kHCP[i]);
    };
    search(search, 0, halves, 0);
    return best;
}

// The explanation with these alternatives, the first assigned and the rest
// added in order.
template <typename Meanings>
inline void SetAlternatives(CCallInfo& info, Meanings const& alternatives)
{
    bool first = true;
    for (CMeaning const& meaning : alternatives) {
        if (first)
            static_cast<CInterpretation&>(info) = meaning;
        else
            info |= meaning;
        first = false;
    }
}

inline void SetAlternatives(CCallInfo& info, std::initializer_list<CMeaning> alternatives)
{
    SetAlternatives<std::initializer_list<CMeaning>>(info, alternatives);
}

// The descriptive names of the competitive and doubles charts' calls (m_convention).
enum eCompetitiveConvention : int {
    CONVENTION_BALANCING = 4,
    CONVENTION_FOR_TAKEOUT = 5,
    CONVENTION_GAME_FORCING_CUEBID = 6,
    CONVENTION_STRONG_BALANCING_JUMP_OVERCALL = 7,
    CONVENTION_FOR_PENALTY = 8,
    CONVENTION_GERBER = 16,
    CONVENTION_BLACKWOOD = 27,
    CONVENTION_TEXAS_TRANSFER = 47,
    CONVENTION_CUEBID_SHOWING_BOTH_MAJORS = 50,
    CONVENTION_LEBENSOHL = 73,
    CONVENTION_LEBENSOHL_PUPPET_RESPONSE = 74,
    CONVENTION_BYPASSING_PUPPET_RESPONSE = 75,
    CONVENTION_SHOWING_BOTH_MAJORS = 76,
    CONVENTION_STOPPER_DENYING = 77,
    CONVENTION_SHOWING_STOPPER_AND_MAJOR = 78,
    CONVENTION_SHOWING_MEDIUM_STRENGTH = 79,
    CONVENTION_SHOWING_MAJOR_BUT_DENYING_STOPPER = 80,
    CONVENTION_STOPPER_SHOWING = 81,
    CONVENTION_CLUB_SUIT_SHOWING = 82,
    CONVENTION_UNUSUAL = 44,
    CONVENTION_MICHAELS = 45,
    CONVENTION_CAPPELLETTI = 46,
    CONVENTION_WEAK_JUMP_OVERCALL = 61,
    CONVENTION_STRONG_JUMP_OVERCALL = 62,
    CONVENTION_CONTROL_SHOWING_CUEBID = 66,
    CONVENTION_SMOLEN_TRANSFER = 88,
    CONVENTION_GHESTEM = 96,
    CONVENTION_LANDY = 99,
    CONVENTION_LA_MAJEURE_TWO_SUITER = 105,
    CONVENTION_ASKING_FOR_STOPPER = 107,
    CONVENTION_DONT = 110,
    CONVENTION_ASTRO = 113,
    CONVENTION_BROZEL = 119,
    CONVENTION_DEFENSE_TO_FLANNERY = 160,
    CONVENTION_HELLO = 167,
    CONVENTION_BOTH_MAJORS = 179,
    CONVENTION_ROBINSON = 223,
    CONVENTION_LEAPING_MICHAELS = 237,
    CONVENTION_RETRANSFER = 245,
    CONVENTION_SINGLE_SUITED_MAJOR = 253,
    CONVENTION_HEARTS_AND_A_MINOR = 254,
    CONVENTION_SPADES_AND_A_MINOR = 255,
    CONVENTION_BOTH_MINORS = 256,
    CONVENTION_ONE_MINOR_OR_BOTH_MAJORS = 272,
    CONVENTION_CLUBS_AND_A_MAJOR = 273,
    CONVENTION_DIAMONDS_AND_A_MAJOR = 274,
};

// Fills the record's code fields.
inline void SetCodes(CCallInfo& info, eType type, int convention, bool alert = false)
{
    info.m_type = type;
    info.m_convention = convention;
    info.m_alert = alert;
}

// Hand constraints: one condition each that a deal must meet before the deal
// generator accepts it for a pattern, such as a seat's high-card points in a
// range or a suit being a seat's longest. A constraint computes no hand
// figure itself: it reads the figure from the shared hand-data cache, from the
// hand evaluation the generator passes in, from the vulnerability or from the
// convention card of the partnership's profile, and compares.
//
// Constraints are immutable values. Ranges include both ends; a range whose
// minimum is above its maximum fits no deal.
#pragma once

#include "engine/bidding/core/meaning.h"
#include "engine/generation/hand_data_cache.h"
#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/pair_profile.h"
#include "engine/supervisor/hand_evaluation_data.h"

class CHandConstraint {
public:
    virtual ~CHandConstraint() = default;

    // Whether the deal meets the condition. dealNumber names the deal for the
    // cache; profiles are North-South's (0) and East-West's (1); evaluation is
    // read only by constraints that answer true to mUsesHandEvaluationData.
    virtual bool mDealFitsConstraint(CDeal const& deal, long const& dealNumber,
                                     CFixedLenVecPartnership2<sPairProfile> const& profiles,
                                     sHandEvaluationData const& evaluation,
                                     CFixedLenVecPartnership2<bool> const& vulnerable) const;
    // Whether the condition concerns that seat's hand.
    virtual bool mIsPlayersHandConstrained(ePlayer const& seat) const;
    virtual bool mUsesHandEvaluationData() const;
    virtual bool mUsesProfile() const;

    // The cache every constraint reads. Each thread has its own, so tests
    // on different threads never share one unlocked cache.
    static thread_local CHandDataCache m_handDataCache;
};

// What a figure is read from.
struct sConstraintInput {
    CDeal const& m_deal;
    long const& m_dealNumber;
    CFixedLenVecPartnership2<sPairProfile> const& m_profiles;
    sHandEvaluationData const& m_evaluation;
    CFixedLenVecPartnership2<bool> const& m_vulnerable;
};

namespace orvell_constraints {

using tSeatFigure = int (*)(sConstraintInput const&, ePlayer const&);
using tSeatSuitFigure = int (*)(sConstraintInput const&, ePlayer const&, eSuit const&);
using tSideFigure = int (*)(sConstraintInput const&, ePartnership const&);
using tSideSuitFigure = int (*)(sConstraintInput const&, ePartnership const&, eSuit const&);

// The test of every constraint below, with its inputs gathered in one record.
class CFigureConstraint : public CHandConstraint {
public:
    bool mDealFitsConstraint(CDeal const& deal, long const& dealNumber,
                             CFixedLenVecPartnership2<sPairProfile> const& profiles,
                             sHandEvaluationData const& evaluation,
                             CFixedLenVecPartnership2<bool> const& vulnerable) const final
    {
        return mFits(sConstraintInput{deal, dealNumber, profiles, evaluation, vulnerable});
    }

private:
    virtual bool mFits(sConstraintInput const& in) const = 0;
};

// The shared forms behind the named constraint classes below.
template <tSeatFigure Figure, bool Evaluation = false, bool Profile = false>
class CSeatRange : public CFigureConstraint {
public:
    CSeatRange(ePlayer const& seat, int const& min, int const& max) : m_seat(seat), m_min(min), m_max(max) {}
    bool mFits(sConstraintInput const& in) const override
    {
        const int v = Figure(in, m_seat);
        return m_min <= v && v <= m_max;
    }
    bool mIsPlayersHandConstrained(ePlayer const& seat) const override { return seat == m_seat; }
    bool mUsesHandEvaluationData() const override { return Evaluation; }
    bool mUsesProfile() const override { return Profile; }

    const ePlayer m_seat;
    const int m_min;
    const int m_max;
};

template <tSeatSuitFigure Figure>
class CSeatSuitRange : public CFigureConstraint {
public:
    CSeatSuitRange(ePlayer const& seat, eSuit const& suit, int const& min, int const& max)
        : m_seat(seat), m_suit(suit), m_min(min), m_max(max)
    {
    }
    bool mFits(sConstraintInput const& in) const override
    {
        const int v = Figure(in, m_seat, m_suit);
        return m_min <= v && v <= m_max;
    }
    bool mIsPlayersHandConstrained(ePlayer const& seat) const override { return seat == m_seat; }

    const ePlayer m_seat;
    const eSuit m_suit;
    const int m_min;
    const int m_max;
};

// Yes/no figures of a suit; with IsSuit the figure is a suit, compared with
// the constraint's suit.
template <tSeatSuitFigure Figure, bool IsSuit = false>
class CSeatSuitFlag : public CFigureConstraint {
public:
    CSeatSuitFlag(ePlayer const& seat, eSuit const& suit, bool const& wanted)
        : m_seat(seat), m_suit(suit), m_wanted(wanted)
    {
    }
    bool mFits(sConstraintInput const& in) const override
    {
        const int v = Figure(in, m_seat, m_suit);
        return (IsSuit ? v == m_suit : v != 0) == m_wanted;
    }
    bool mIsPlayersHandConstrained(ePlayer const& seat) const override { return seat == m_seat; }

    const ePlayer m_seat;
    const eSuit m_suit;
    const bool m_wanted;
};

template <tSideFigure Figure, bool Evaluation = false>
class CSideRange : public CFigureConstraint {
public:
    CSideRange(ePartnership const& side, int const& min, int const& max) : m_side(side), m_min(min), m_max(max) {}
    bool mFits(sConstraintInput const& in) const override
    {
        const int v = Figure(in, m_side);
        return m_min <= v && v <= m_max;
    }
    bool mIsPlayersHandConstrained(ePlayer const& seat) const override { return seat % 2 == m_side; }
    bool mUsesHandEvaluationData() const override { return Evaluation; }

    const ePartnership m_side;
    const int m_min;
    const int m_max;
};

template <tSideSuitFigure Figure>
class CSideSuitRange : public CFigureConstraint {
public:
    CSideSuitRange(ePartnership const& side, eSuit const& suit, int const& min, int const& max)
        : m_side(side), m_suit(suit), m_min(min), m_max(max)
    {
    }
    bool mIsPlayersHandConstrained(ePlayer const& seat) const override { return seat % 2 == m_side; }

    const ePartnership m_side;
    const eSuit m_suit;
    const int m_min;
    const int m_max;

private:
    bool mFits(sConstraintInput const& in) const override
    {
        const int v = Figure(in, m_side, m_suit);
        return m_min <= v && v <= m_max;
    }
};

int Hcp(sConstraintInput const&, ePlayer const&);
int TotalPoints(sConstraintInput const&, ePlayer const&);
int DistributionPoints(sConstraintInput const&, ePlayer const&);
int Aces(sConstraintInput const&, ePlayer const&);
int Kings(sConstraintInput const&, ePlayer const&);
int PlayingTricksX2(sConstraintInput const&, ePlayer const&);
int QuickTricksX2(sConstraintInput const&, ePlayer const&);
int LongestSuitLength(sConstraintInput const&, ePlayer const&);
int ShortestSuitLength(sConstraintInput const&, ePlayer const&);
int LongestMajorSuitLength(sConstraintInput const&, ePlayer const&);
int HcpPlusOneNTMinimum(sConstraintInput const&, ePlayer const&);
int ContextTotal(sConstraintInput const&, ePlayer const&);
int ContextPlusOneNTMinimum(sConstraintInput const&, ePlayer const&);
int ContextPlusTwoNTMinimum(sConstraintInput const&, ePlayer const&);

int SuitDistributionPoints(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitLength(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitHcp(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitHonors(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitPlayingTricksX2(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitQuickTricksX2(sConstraintInput const&, ePlayer const&, eSuit const&);
int KeycardsGivenSuit(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitStopper(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitAce(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitKing(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitQueen(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitFRC(sConstraintInput const&, ePlayer const&, eSuit const&);
int SuitSRC(sConstraintInput const&, ePlayer const&, eSuit const&);
int Suit12(sConstraintInput const&, ePlayer const&, eSuit const&);
int Suit23(sConstraintInput const&, ePlayer const&, eSuit const&);
int Balanced(sConstraintInput const&, ePlayer const&, eSuit const&);
int LongestSuit(sConstraintInput const&, ePlayer const&, eSuit const&);
int ShortestSuit(sConstraintInput const&, ePlayer const&, eSuit const&);
int LongestMajorSuit(sConstraintInput const&, ePlayer const&, eSuit const&);

int JointHcp(sConstraintInput const&, ePartnership const&);
int JointTotalPoints(sConstraintInput const&, ePartnership const&);
int JointSuitLength(sConstraintInput const&, ePartnership const&, eSuit const&);
// 1 when the side is vulnerable, else 0.
int Vulnerable(sConstraintInput const&, ePartnership const&);

}  // namespace orvell_constraints

// Seat ranges.
class CHighCardPointsHC : public orvell_constraints::CSeatRange<orvell_constraints::Hcp> {
    using CSeatRange::CSeatRange;
};
class CTotalPointsHC : public orvell_constraints::CSeatRange<orvell_constraints::TotalPoints, false, true> {
    using CSeatRange::CSeatRange;
};
class CDistributionPointsHC : public orvell_constraints::CSeatRange<orvell_constraints::DistributionPoints> {
    using CSeatRange::CSeatRange;
};
class CNumberOfAcesHC : public orvell_constraints::CSeatRange<orvell_constraints::Aces> {
    using CSeatRange::CSeatRange;
};
class CNumberOfKingsHC : public orvell_constraints::CSeatRange<orvell_constraints::Kings> {
    using CSeatRange::CSeatRange;
};
class CPlayingTricksX2HC : public orvell_constraints::CSeatRange<orvell_constraints::PlayingTricksX2> {
    using CSeatRange::CSeatRange;
};
class CQuickTricksX2HC : public orvell_constraints::CSeatRange<orvell_constraints::QuickTricksX2> {
    using CSeatRange::CSeatRange;
};
class CLongestSuitLengthHC : public orvell_constraints::CSeatRange<orvell_constraints::LongestSuitLength> {
    using CSeatRange::CSeatRange;
};
class CShortestSuitLengthHC : public orvell_constraints::CSeatRange<orvell_constraints::ShortestSuitLength> {
    using CSeatRange::CSeatRange;
};
class CLongestMajorSuitLengthHC
    : public orvell_constraints::CSeatRange<orvell_constraints::LongestMajorSuitLength> {
    using CSeatRange::CSeatRange;
};
// The seat's points plus the lower limit of its side's 1NT opening.
class CHCPPlusOneNTMinimum
    : public orvell_constraints::CSeatRange<orvell_constraints::HcpPlusOneNTMinimum, false, true> {
    using CSeatRange::CSeatRange;
};
// The total points in the context of the auction, from the evaluation.
class CTotalPointsWithBiddingContextHC
    : public orvell_constraints::CSeatRange<orvell_constraints::ContextTotal, true> {
    using CSeatRange::CSeatRange;
};
class CTotalPointsWithContextPlusOneNTMinimum
    : public orvell_constraints::CSeatRange<orvell_constraints::ContextPlusOneNTMinimum, true> {
    using CSeatRange::CSeatRange;
};
class CTotalPointsWithContextPlusTwoNTMinimum
    : public orvell_constraints::CSeatRange<orvell_constraints::ContextPlusTwoNTMinimum, true> {
    using CSeatRange::CSeatRange;
};

// Seat and suit ranges.
class CSuitDistributionPointsHC
    : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitDistributionPoints> {
    using CSeatSuitRange::CSeatSuitRange;
};
class CSuitLengthHC : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitLength> {
    using CSeatSuitRange::CSeatSuitRange;
};
class CSuitHighCardPointsHC : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitHcp> {
    using CSeatSuitRange::CSeatSuitRange;
};
class CSuitHonorsHC : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitHonors> {
    using CSeatSuitRange::CSeatSuitRange;
};
class CSuitPlayingTricksX2HC : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitPlayingTricksX2> {
    using CSeatSuitRange::CSeatSuitRange;
};
class CSuitQuickTricksX2HC : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitQuickTricksX2> {
    using CSeatSuitRange::CSeatSuitRange;
};
class CKeycardsGivenSuitHC : public orvell_constraints::CSeatSuitRange<orvell_constraints::KeycardsGivenSuit> {
    using CSeatSuitRange::CSeatSuitRange;
};
// Stopper grade between two eStopper bounds.
class CSuitStopperHC : public orvell_constraints::CSeatSuitRange<orvell_constraints::SuitStopper> {
public:
    CSuitStopperHC(ePlayer const& seat, eSuit const& suit, eStopper const& low, eStopper const& high)
        : CSeatSuitRange(seat, suit, low, high)
    {
    }
};

// Yes/no figures of a suit.
class CSuitAceHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::SuitAce> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CSuitKingHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::SuitKing> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CSuitQueenHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::SuitQueen> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CSuitFRCHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::SuitFRC> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CSuitSRCHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::SuitSRC> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CSuit12HC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::Suit12> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CSuit23HC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::Suit23> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
// Whether the suit is the seat's longest, shortest or longer major.
class CLongestSuitHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::LongestSuit, true> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CShortestSuitHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::ShortestSuit, true> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
class CLongestMajorSuitHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::LongestMajorSuit, true> {
    using CSeatSuitFlag::CSeatSuitFlag;
};
// Balanced or not (the suit plays no part).
class CBalancedHC : public orvell_constraints::CSeatSuitFlag<orvell_constraints::Balanced> {
public:
    CBalancedHC(ePlayer const& seat, bool const& wanted) : CSeatSuitFlag(seat, CLUBS, wanted) {}
};

// Partnership figures: both seats of the side are constrained.
class CJointHCPHC : public orvell_constraints::CSideRange<orvell_constraints::JointHcp> {
    using CSideRange::CSideRange;
};
class CJointTPHC : public orvell_constraints::CSideRange<orvell_constraints::JointTotalPoints, true> {
    using CSideRange::CSideRange;
};
class CJointSuitLengthHC : public orvell_constraints::CSideSuitRange<orvell_constraints::JointSuitLength> {
    using CSideSuitRange::CSideSuitRange;
};
// Whether the side is vulnerable; the deal is not read.
class CVulnerabilityHC : public orvell_constraints::CSideRange<orvell_constraints::Vulnerable> {
public:
    CVulnerabilityHC(ePartnership const& side, bool const& wanted) : CSideRange(side, wanted, wanted) {}
};

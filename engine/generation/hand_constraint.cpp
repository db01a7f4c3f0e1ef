/*
 * Supplies the figures that the constraint templates compare with their bounds, plus the neutral
 * answers of the constraint base class. A constraint packs its arguments into one input record and
 * calls the function it was instantiated with, which returns a single int. Most functions fetch it
 * from the calling thread's hand-data cache, naming the deal by its number; the rest add a notrump
 * limit from the convention card, or read the auction's evaluation or the vulnerability.
 */
#include "engine/generation/hand_constraint.h"

thread_local CHandDataCache CHandConstraint::m_handDataCache;

// Without an override the condition is met whatever the input. Constraints built on
// CFigureConstraint replace this with their mFits test.
bool CHandConstraint::mDealFitsConstraint(CDeal const&, long const&, CFixedLenVecPartnership2<sPairProfile> const&,
                                          sHandEvaluationData const&, CFixedLenVecPartnership2<bool> const&) const
{
    return true;
}

bool CHandConstraint::mIsPlayersHandConstrained(ePlayer const&) const { return false; }
// CSeatSuitRange, CSeatSuitFlag and CSideSuitRange override neither this nor mUsesProfile, so
// changing a default here changes their answers too.
bool CHandConstraint::mUsesHandEvaluationData() const { return false; }
bool CHandConstraint::mUsesProfile() const { return false; }

namespace orvell_constraints {

namespace {

CHandDataCache& Cache() { return CHandConstraint::m_handDataCache; }

// The profile of the seat's own partnership.
sPairProfile const& ProfileOf(sConstraintInput const& in, ePlayer const& seat) { return in.m_profiles[seat % 2]; }

}  // namespace

int Hcp(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetHCP(seat, in.m_deal, in.m_dealNumber);
}

// The total depends on the pair's profile, picked by seat % 2: North 0 and South 2 read profile 0,
// East 1 and West 3 read profile 1.
int TotalPoints(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetTP(seat, in.m_deal, in.m_dealNumber, ProfileOf(in, seat));
}

int DistributionPoints(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetDP(seat, in.m_deal, in.m_dealNumber, ProfileOf(in, seat));
}

int Aces(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetAces(seat, in.m_deal, in.m_dealNumber);
}

int Kings(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetKings(seat, in.m_deal, in.m_dealNumber);
}

int PlayingTricksX2(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetPTX2(seat, in.m_deal, in.m_dealNumber);
}

// The figure is doubled to keep half tricks in an int, so bounds must be doubled too:
// AK43.KQ32.J32.A2 holds 2 + 1 + 1 = 4 quick tricks and is compared as 8.
int QuickTricksX2(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetQuickTricksX2(seat, in.m_deal, in.m_dealNumber);
}

int LongestSuitLength(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetLongestSuitLength(seat, in.m_deal, in.m_dealNumber);
}

int ShortestSuitLength(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetShortestSuitLength(seat, in.m_deal, in.m_dealNumber);
}

int LongestMajorSuitLength(sConstraintInput const& in, ePlayer const& seat)
{
    return Cache().mGetLongestMajorSuitLength(seat, in.m_deal, in.m_dealNumber);
}

// The limit is added outside the cache, which keeps holding plain points. With 17 points and a
// 15-17 notrump the result is 32, and the bounds must be given on that combined scale.
int HcpPlusOneNTMinimum(sConstraintInput const& in, ePlayer const& seat)
{
    const int lower = ProfileOf(in, seat).m_conventionCard.mLower1NTLimit();
    return Cache().mGetHCP(seat, in.m_deal, in.m_dealNumber) + lower;
}

// The seat plays no part in the result, so the evaluation passed in must already be the one for
// the constrained seat.
int ContextTotal(sConstraintInput const& in, ePlayer const&) { return in.m_evaluation.m_totalPoints; }

int ContextPlusOneNTMinimum(sConstraintInput const& in, ePlayer const& seat)
{
    return in.m_evaluation.m_totalPoints + ProfileOf(in, seat).m_conventionCard.mLower1NTLimit();
}

int ContextPlusTwoNTMinimum(sConstraintInput const& in, ePlayer const& seat)
{
    return in.m_evaluation.m_totalPoints + ProfileOf(in, seat).m_conventionCard.mLower2NTLimit();
}

int SuitDistributionPoints(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitDP(seat, suit, in.m_deal, in.m_dealNumber, ProfileOf(in, seat));
}

int SuitLength(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitLength(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitHcp(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitHCP(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitHonors(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitHonors(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitPlayingTricksX2(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitPTX2(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitQuickTricksX2(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitQuickTricksX2(seat, suit, in.m_deal, in.m_dealNumber);
}

// Counts the aces of the whole hand plus the king of the given suit: AK43.KQ32.J32.A2 gives 2 + 1
// = 3 for hearts but 2 for diamonds.
int KeycardsGivenSuit(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetKeycardsGivenSuit(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitStopper(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitStopper(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitAce(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitAce(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitKing(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitKing(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitQueen(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitQueen(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitFRC(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitFRC(seat, suit, in.m_deal, in.m_dealNumber);
}

int SuitSRC(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuitSRC(seat, suit, in.m_deal, in.m_dealNumber);
}

int Suit12(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuit12(seat, suit, in.m_deal, in.m_dealNumber);
}

int Suit23(sConstraintInput const& in, ePlayer const& seat, eSuit const& suit)
{
    return Cache().mGetSuit23(seat, suit, in.m_deal, in.m_dealNumber);
}

// The suit is unused but stays in the signature, because CSeatSuitFlag accepts only figures that
// take a seat and a suit.
int Balanced(sConstraintInput const& in, ePlayer const& seat, eSuit const&)
{
    return Cache().mGetIsBalanced(seat, in.m_deal, in.m_dealNumber);
}

// The int is a suit code, not a yes or no, so this figure needs CSeatSuitFlag with IsSuit set. A
// tie still yields one suit: 4-4 in the majors gives spades.
int LongestSuit(sConstraintInput const& in, ePlayer const& seat, eSuit const&)
{
    return Cache().mGetLongestSuit(seat, in.m_deal, in.m_dealNumber);
}

int ShortestSuit(sConstraintInput const& in, ePlayer const& seat, eSuit const&)
{
    return Cache().mGetShortestSuit(seat, in.m_deal, in.m_dealNumber);
}

int LongestMajorSuit(sConstraintInput const& in, ePlayer const& seat, eSuit const&)
{
    return Cache().mGetLongestMajorSuit(seat, in.m_deal, in.m_dealNumber);
}

int JointHcp(sConstraintInput const& in, ePartnership const& side)
{
    return Cache().mGetJointHCP(side, in.m_deal, in.m_dealNumber);
}

int JointTotalPoints(sConstraintInput const& in, ePartnership const& side)
{
    return Cache().mGetJointTP(side, in.m_deal, in.m_dealNumber, in.m_profiles[side]);
}

int JointSuitLength(sConstraintInput const& in, ePartnership const& side, eSuit const& suit)
{
    return Cache().mGetJointSuitLength(side, suit, in.m_deal, in.m_dealNumber);
}

// Giving 0 or 1 lets a range do the work of a flag: CVulnerabilityHC passes wanted as both bounds,
// so false becomes 0..0 and true 1..1.
int Vulnerable(sConstraintInput const& in, ePartnership const& side) { return in.m_vulnerable[side] ? 1 : 0; }

}  // namespace orvell_constraints

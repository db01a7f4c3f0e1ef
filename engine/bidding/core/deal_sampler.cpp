/*
 * Deals the three unseen hands around a known hand by trial and rejection. mSetUpPossibleHoldings
 * must run first: it lists the unseen cards, tightens the limits taken from the meanings and
 * enumerates the honour splits. mNewGetNextDealToJudge then clears the working arrays for each try
 * and calls mStrictDeal or, after too many failures, mRelaxedDeal. Both place cards through
 * mPlaceCard, and a deal reaches m_ghand only once it has passed. Per-hand arrays use index 0 for
 * the left-hand opponent, 1 for partner and 2 for the right-hand opponent; m_playas turns that
 * index into a seat.
 */
#include "engine/bidding/core/deal_sampler.h"

#include <algorithm>
#include <array>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/model/calls.h"
#include "engine/model/clock.h"
#include "engine/model/ut.h"
#include "engine/profiles/convention_card_enums.h"

namespace {

// Probability of each suit length 0..13 in a random hand.
constexpr double kLengthFrequency[14] = {0.01279, 0.08006, 0.20587, 0.28633, 0.23861, 0.12469, 0.04156,
                                         0.00882, 0.00117, 0.00009, 0.000004, 9e-08, 8e-10, 1.6e-12};
// 1/k! for k = 0..13.
constexpr auto kInvertedFactorial = [] {
    std::array<double, 14> table{};
    double f = 1;
    for (int k = 0; k < 14; ++k) {
        // f carries k! from one pass to the next; skipping the product at k = 0 leaves 0! = 1.
        if (k > 0) f *= k;
        table[static_cast<size_t>(k)] = 1 / f;
    }
    return table;
}();
// High-card points of the top four rank bits, indexed by the holding shifted right by nine.
constexpr int kHcpIndex[16] = {0, 1, 2, 3, 3, 4, 5, 6, 4, 5, 6, 7, 7, 8, 9, 10};
// Shortness points by suit length.
constexpr int kTpIndex[14] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Opponents' minimum combined strength by row and level 1..7: total points
// for a suit contract, high-card points for notrump.
constexpr int kSensibleMinimaSuit[3][7] = {
    {0, 0, 0, 24, 28, 31, 36}, {0, 0, 0, 22, 26, 29, 34}, {0, 0, 0, 20, 24, 27, 31}};
// In both tables a later row never asks for more than an earlier one: level 3 in notrump needs 23,
// 21 or 20 points. Code that tests against row 2 therefore rejects nothing that a stricter row
// would accept.
constexpr int kSensibleMinimaNT[3][7] = {
    {0, 0, 23, 26, 28, 30, 35}, {0, 0, 21, 25, 27, 28, 33}, {0, 0, 20, 23, 25, 26, 30}};
// Points of one honour by its rank group: aces, kings, queens, jacks.
constexpr int kHonourPoints[4] = {4, 3, 2, 1};
// Same order as kHonourPoints, m_honourIndex and the count arrays of the layouts; the four must
// change together.
constexpr int kHonourRank[4] = {ACE, KING, QUEEN, JACK};

// Bits 9 to 12 are jack, queen, king and ace. King and jack give 2048 + 512 = 2560, shifted to 5,
// and entry 5 is 4 points.
int SuitHCP(int holding) { return kHcpIndex[(holding >> 9) & 15]; }
// A shift by eight keeps the ten as well, so this counts five ranks where SuitHCP looks at four.
int SuitHonors(int holding) { return CUt::mCardsHeld(holding >> 8); }
bool In(int value, sRange const& r) { return value >= r.m_min && value <= r.m_max; }
// An unknown fact accepts either state; otherwise the hand must match the stated yes or no.
bool Knows(eKnowledge k, bool has) { return k == KNOWLEDGE_UNKNOWN || (k == KNOWLEDGE_YES) == has; }

// Stopper grade of a suit as the sampler counts it.
eStopper SamplerStopper(int holding, int length)
{
    // The thresholds compare the holding as a number, which works because a higher rank outweighs
    // the sum of the ranks below it. The length is needed because small cards can turn the same
    // honours into a better stopper.
    switch (length) {
    case 0:
        return STOPPER_NONE;
    case 1:
        return holding == ACE ? STOPPER_HALF : STOPPER_NONE;
    case 2:
        // 5120 is ace and queen, so this takes ace-queen and ace-king; king-queen, at 3072, falls
        // to the next grade. A queen with a smaller card is the half stopper.
        if (holding > 5119) return STOPPER_DOUBLE;
        if (holding > 2047) return STOPPER_FULL;
        if (holding > 1023) return STOPPER_HALF;
        return STOPPER_NONE;
    case 3:
        // 4864 is ace, jack and ten. Below that a queen or better is a full stopper, and a jack as
        // the highest card is a half.
        if (holding > 4863) return STOPPER_DOUBLE;
        if (holding >= 1024) return STOPPER_FULL;
        if (holding > 511) return STOPPER_HALF;
        return STOPPER_NONE;
    default:
        // With four or more cards, ace-jack (4608) or, without the ace, king-queen-ten (3328) is
        // double. Anything below jack-ten (768) still counts as a half stopper, even four small
        // cards.
        if (holding > 4607 || (holding < ACE && holding > 3327)) return STOPPER_DOUBLE;
        if (holding < 768) return STOPPER_HALF;
        return STOPPER_FULL;
    }
}

// Balance as the meaning states it: shown balanced needs two to five cards
// in every suit and at most one doubleton; shown unbalanced needs the
// opposite. Unknown balance accepts every shape.
bool BalanceAgrees(eKnowledge balanced, int const* length)
{
    if (balanced == KNOWLEDGE_UNKNOWN) return true;
    int doubletons = 0;
    bool even = true;
    for (int s = 0; s < 4; ++s) {
        if (length[s] < 2 || length[s] > 5) even = false;
        if (length[s] == 2) ++doubletons;
    }
    // 5-3-3-2 stays even, while 5-4-2-2 fails on its second doubleton and so satisfies a meaning
    // that shows an unbalanced hand.
    even = even && doubletons <= 1;
    return even == (balanced == KNOWLEDGE_YES);
}

}  // namespace

// Keeps a reference, so the situation must outlive the sampler.
CDealSampler::CDealSampler(CBiddingSituation const& situation) : m_situation(situation) {}

// A multiplicative generator modulo 2^32. Seed and multiplier are both odd, so the state stays odd
// and cannot collapse to zero. The lowest eight bits are dropped because low bits of such a
// generator repeat after short periods.
uint32_t CDealSampler::mRandom()
{
    m_randomState *= kMultiplier;
    return (m_randomState >> 8) & 0xFFFFu;
}

bool CDealSampler::mOutOfTime() const
{
    // The unsigned difference stays right when the tick counter wraps between the start and now.
    return static_cast<uint32_t>(ClockTicks()) - m_judgeStart > m_judgeBudget ||
           m_situation.m_communicator.m_stopThinking.load(std::memory_order_acquire);
}

// The early returns below leave m_possibleHoldings empty and m_numPossibleHoldings at 0, which is
// how the caller learns that the limits contradict each other. m_leadLevel and m_leadStrain are
// read here, so they must be set beforehand.
void CDealSampler::mSetUpPossibleHoldings(CTestMarks&, bool const& judgingCalls)
{
    CBiddingSituation const& s = m_situation;
    m_judgingCalls = judgingCalls;
    m_numAcesOut = m_numKingsOut = m_numQueensOut = m_numJacksOut = 0;
    m_numPossibleHoldings = 0;
    m_totalHoldingsWeight = 0;
    m_possibleHoldings.clear();

    const ePlayer player = s.m_player;
    const ePlayer lho = mNextPlayer(player), partner = mPartnerOf(player), rho = mNextPlayer(partner);
    // Entry 0 is the fit of the player's own side and entry 1 that of the opponents. Partner's or
    // the right-hand opponent's meaning is asked first, the other member of the side only when
    // that one names no suit.
    m_rkcFit[0] = s.m_meanings[partner].m_bestFit != NO_SUIT ? s.m_meanings[partner].m_bestFit
                                                             : s.m_meanings[player].m_bestFit;
    m_rkcFit[1] = s.m_meanings[rho].m_bestFit != NO_SUIT ? s.m_meanings[rho].m_bestFit : s.m_meanings[lho].m_bestFit;
    m_playas[0] = lho;
    m_playas[1] = partner;
    m_playas[2] = rho;
    // Restarting from the fixed seed makes the sequence of random numbers the same for each
    // judgement.
    m_randomState = kSeed;

    // The unseen cards and honours.
    m_cardsOut = 0;
    for (auto& index : m_honourIndex) index.clear();
    for (int suit = 0; suit < 4; ++suit) {
        m_suitFirstOut[suit] = m_cardsOut;
        const int own = s.m_hand.m_holdings[suit];
        // Cards go in suit by suit and upwards in rank, so each suit fills one unbroken stretch of
        // m_cardArray. When the own hand holds a whole suit, the last index ends up one below the
        // first and loops over the stretch do nothing.
        for (int rank = DEUCE; rank <= ACE; rank <<= 1) {
            if (own & rank) continue;
            // Checked before the write, since m_cardArray has room for 39 cards.
            if (m_cardsOut == 39) throw "CDealSampler::mSetUpPossibleHoldings()";
            for (int r = 0; r < 4; ++r)
                if (rank == kHonourRank[r]) m_honourIndex[r].push_back(m_cardsOut);
            m_cardArray[m_cardsOut++] = sCard(static_cast<eSuit>(suit), rank);
        }
        m_suitLastOut[suit] = m_cardsOut - 1;
        m_suitCardsOut[suit] = m_cardsOut - m_suitFirstOut[suit];
    }
    // Dealing needs exactly 39 unseen cards: the own hand must hold 13.
    if (m_cardsOut != 39) throw "CDealSampler::mSetUpPossibleHoldings()";
    m_numAcesOut = static_cast<int>(m_honourIndex[0].size());
    m_numKingsOut = static_cast<int>(m_honourIndex[1].size());
    m_numQueensOut = static_cast<int>(m_honourIndex[2].size());
    m_numJacksOut = static_cast<int>(m_honourIndex[3].size());
    for (auto& hand : m_ghand) hand = tHand();
    m_ghand[player] = s.m_hand;

    // Suits each seat has bid or shown four cards in.
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit) m_playerBidSuit[seat][suit] = s.m_meanings[seat].m_length[suit].m_min >= 4;
    // Call i was made by the seat i places after the dealer, modulo four. Comparing with SPADES
    // drops notrump and the absence of a suit.
    for (int i = 0; i < s.m_numCalls; ++i) {
        if (!mIsBid(s.m_auction[i])) continue;
        const eSuit shown = s.m_callMeanings[i].mGetWhichStrainShown();
        if (shown <= SPADES) m_playerBidSuit[(s.m_dealer + i) & 3][shown] = true;
    }

    // Length limits of the unseen hands.
    for (int h = 0; h < 3; ++h)
        for (int suit = 0; suit < 4; ++suit) {
            m_lenConstraints[h][suit] = s.m_meanings[m_playas[h]].m_length[suit];
            m_lenConstraints[h][suit].m_max = std::min(m_lenConstraints[h][suit].m_max, 13);
        }
    // What the other two hands can hold of a suit bounds the third. With 8 cards out and the
    // others limited to 3 each, this hand has at least 2. Limits are updated in place, so later
    // hands already use the tightened values of earlier ones.
    for (int h = 0; h < 3; ++h)
        for (int suit = 0; suit < 4; ++suit) {
            sRange& r = m_lenConstraints[h][suit];
            const sRange& a = m_lenConstraints[(h + 1) % 3][suit];
            const sRange& b = m_lenConstraints[(h + 2) % 3][suit];
            r.m_min = std::max(r.m_min, m_suitCardsOut[suit] - a.m_max - b.m_max);
            r.m_max = std::min(r.m_max, m_suitCardsOut[suit] - a.m_min - b.m_min);
        }
    // The same reasoning across one hand, whose lengths sum to 13: if its other suits can reach 4,
    // 3 and 3, this one needs at least 3.
    for (int h = 0; h < 3; ++h)
        for (int suit = 0; suit < 4; ++suit) {
            sRange& r = m_lenConstraints[h][suit];
            int otherMax = 0, otherMin = 0;
            for (int t = 0; t < 4; ++t)
                if (t != suit) {
                    otherMax += m_lenConstraints[h][t].m_max;
                    otherMin += m_lenConstraints[h][t].m_min;
                }
            r.m_min = std::max(r.m_min, 13 - otherMax);
            r.m_max = std::min(r.m_max, 13 - otherMin);
        }
    for (auto& hand : m_lenConstraints)
        for (auto& r : hand)
            if (r.m_max < r.m_min) return;

    // High-card limits.
    m_ownHCP = s.m_hand.mCountHighCardPoints();
    for (int h = 0; h < 3; ++h) {
        CMeaning const& m = s.m_meanings[m_playas[h]];
        // Distribution adds nothing negative to the high-card points, so a cap on total points
        // caps the high cards too.
        m_hcpLimits[h] = sRange{m.m_HCP.m_min, std::min(m.m_HCP.m_max, m.m_TP.m_max)};
    }
    // The four hands share 40 points. With 12 in the own hand and at most 10 in each of two
    // others, the third has at least 8. Minima are raised first so that the maxima below can
    // profit from them.
    for (int h = 0; h < 3; ++h)
        m_hcpLimits[h].m_min = std::max(m_hcpLimits[h].m_min, 40 - m_ownHCP - m_hcpLimits[(h + 1) % 3].m_max -
                                                                  m_hcpLimits[(h + 2) % 3].m_max);
    for (int h = 0; h < 3; ++h)
        m_hcpLimits[h].m_max = std::min(m_hcpLimits[h].m_max, 40 - m_ownHCP - m_hcpLimits[(h + 1) % 3].m_min -
                                                                  m_hcpLimits[(h + 2) % 3].m_min);
    for (auto& r : m_hcpLimits)
        if (r.m_max < r.m_min) return;

    // The opponents' sensible minima for the contract they bid.
    m_sensibleRow = 2;
    for (int row = 0; row < 3; ++row) m_oppSensibleMinHCP[row] = m_oppSensibleMinTP[row] = 0;
    // Outside this case the minima stay 0 and the later strength tests pass without effect.
    if (!judgingCalls && m_leadLevel >= 1 && m_leadLevel <= 7) {
        if (m_leadStrain != NOTRUMP) {
            if (m_ownHCP + s.m_meanings[partner].m_TP.m_min <= 23)
                for (int row = 0; row < 3; ++row) m_oppSensibleMinTP[row] = kSensibleMinimaSuit[row][m_leadLevel - 1];
        } else {
            // The opponents cannot hold more than this, so the demand is capped to remain
            // reachable. With 14 points here and at least 8 in partner's hand, 18 is the most they
            // have, and a demand of 23 becomes 18.
            const int most = 40 - m_hcpLimits[1].m_min - m_ownHCP;
            for (int row = 0; row < 3; ++row)
                m_oppSensibleMinHCP[row] = std::min(kSensibleMinimaNT[row][m_leadLevel - 1], most);
        }
    }

    // Every honour split that the meanings allow.
    int lhoCounts[4] = {0, 0, 0, 0}, partnerCounts[4] = {0, 0, 0, 0};
    const int hcp[3] = {0, 0, 0};
    mEnumerateLayouts(0, lhoCounts, partnerCounts, hcp, 1.0);
    m_numPossibleHoldings = static_cast<int>(m_possibleHoldings.size());
}

// Recursion over aces, kings, queens and jacks, with rank 4 as the leaf. The weight is
// proportional to the number of deals having that split: one over the factorial of each honour
// count and of each hand's number of other cards. The factorials of the cards available are the
// same for every split, so they are left out.
bool CDealSampler::mEnumerateLayouts(int rank, int* lhoCounts, int* partnerCounts, int const* hcpSoFar, double weight)
{
    // At the leaf rank is 4, one past the last honour group, hence the clamp.
    const int out = static_cast<int>(m_honourIndex[std::min(rank, 3)].size());
    if (rank == 4) {
        if (!mLayoutAcceptable(lhoCounts, partnerCounts, hcpSoFar)) return false;
        int honours[3] = {0, 0, 0};
        for (int r = 0; r < 4; ++r) {
            honours[0] += lhoCounts[r];
            honours[1] += partnerCounts[r];
            honours[2] += static_cast<int>(m_honourIndex[r].size()) - lhoCounts[r] - partnerCounts[r];
        }
        for (int h = 0; h < 3; ++h) {
            // The factorial table has no entry for a negative number of remaining cards.
            if (honours[h] > 13) return false;
            weight *= kInvertedFactorial[static_cast<size_t>(13 - honours[h])];
        }
        sHoldingLayout layout{lhoCounts[0], partnerCounts[0], lhoCounts[1], partnerCounts[1], lhoCounts[2],
                              partnerCounts[2], lhoCounts[3], partnerCounts[3], weight, 0,
                              {hcpSoFar[0], hcpSoFar[1], hcpSoFar[2]}};
        m_totalHoldingsWeight += weight;
        // Running totals rise along the vector, which the binary search in mRelaxedDeal relies on.
        layout.m_cumulativeWeight = m_totalHoldingsWeight;
        m_possibleHoldings.push_back(layout);
        return true;
    }
    for (int a = 0; a <= out; ++a)
        for (int p = 0; a + p <= out; ++p) {
            const int counts[3] = {a, p, out - a - p};
            int hcp[3];
            bool fits = true;
            double w = weight;
            for (int h = 0; h < 3; ++h) {
                hcp[h] = hcpSoFar[h] + counts[h] * kHonourPoints[rank];
                // Further ranks can only add points, so a hand over its maximum ends this branch.
                // Minima have to wait for the leaf.
                if (hcp[h] > m_hcpLimits[h].m_max) fits = false;
                // With two queens out, a 1-1-0 split keeps its weight and a 2-0-0 split is halved,
                // as there are two ways to deal the first and one to deal the second.
                w *= kInvertedFactorial[static_cast<size_t>(counts[h])];
            }
            if (!fits) continue;
            lhoCounts[rank] = a;
            partnerCounts[rank] = p;
            mEnumerateLayouts(rank + 1, lhoCounts, partnerCounts, hcp, w);
        }
    return true;
}

// Tests what follows from honour counts alone; the suits of the honours are still open here.
bool CDealSampler::mLayoutAcceptable(int const* lhoCounts, int const* partnerCounts, int const* hcp) const
{
    for (int h = 0; h < 3; ++h) {
        CMeaning const& m = m_situation.m_meanings[m_playas[h]];
        auto count = [&](int r) {
            return h == 0 ? lhoCounts[r]
                   : h == 1 ? partnerCounts[r]
                            : static_cast<int>(m_honourIndex[r].size()) - lhoCounts[r] - partnerCounts[r];
        };
        const int aces = count(0);
        const bool agreed = m_rkcFit[h == 1 ? 0 : 1] <= SPADES;
        // The trump king is a keycard too, but which king a hand gets is not yet known. With a
        // fit, two aces therefore pass a minimum of three keycards, and mHandTrumpConditions
        // settles the matter later.
        if (!In(aces, m.m_aces) || aces < m.m_keycards.m_min - (agreed ? 1 : 0) || aces > m.m_keycards.m_max)
            return false;
        if (!In(count(1), m.m_kings)) return false;
        if (!In(hcp[h], m_hcpLimits[h])) return false;
    }
    // Row 2 is the mildest, so the list stays usable for whichever row m_sensibleRow selects;
    // mRelaxedDeal applies the selected one.
    return hcp[0] + hcp[2] >= m_oppSensibleMinHCP[2];
}

void CDealSampler::mComputeFeatures(int hand, sFeatures& f) const
{
    f = sFeatures();
    for (int suit = 0; suit < 4; ++suit) {
        const int holding = m_curHolding[hand][suit];
        f.m_holding[suit] = holding;
        f.m_length[suit] = m_curLength[hand][suit];
        f.m_suitHCP[suit] = SuitHCP(holding);
        f.m_suitHonors[suit] = SuitHonors(holding);
        f.m_hcp += f.m_suitHCP[suit];
        // Shortness adds 3, 2 or 1 for a void, singleton or doubleton, with no correction for fit
        // or wasted honours.
        f.m_tp += kTpIndex[f.m_length[suit]];
    }
    f.m_tp += f.m_hcp;
}

// The full test of one finished hand. Every stated range and fact must agree, and facts left
// unknown do not restrict. The hand index serves to choose the side's fit, while the cards come
// from f.
bool CDealSampler::mMeaningPasses(int hand, CMeaning const& m, sFeatures const& f) const
{
    if (!In(f.m_hcp, m.m_HCP)) return false;
    for (int suit = 0; suit < 4; ++suit) {
        if (!In(f.m_length[suit], m.m_length[suit]) || !In(f.m_suitHCP[suit], m.m_suitHCP[suit]) ||
            !In(f.m_suitHonors[suit], m.m_suitHonors[suit]))
            return false;
        const eStopper stopper = SamplerStopper(f.m_holding[suit], f.m_length[suit]);
        if (stopper < m.m_stoppers[suit].m_min || stopper > m.m_stoppers[suit].m_max) return false;
    }
    if (!In(f.m_tp, m.m_TP)) return false;
    if (!BalanceAgrees(m.m_balanced, f.m_length)) return false;

    const eSuit fit = m_rkcFit[hand == 1 ? 0 : 1];
    const bool agreed = fit <= SPADES;
    // Without a fit no trumps are counted, so keycards are then just the aces.
    const int trumps = agreed ? f.m_holding[fit] : 0;
    int aces = 0, kings = 0;
    for (int suit = 0; suit < 4; ++suit) {
        aces += (f.m_holding[suit] & ACE) != 0;
        kings += (f.m_holding[suit] & KING) != 0;
    }
    const int keycards = aces + ((trumps & KING) != 0);
    if (!In(aces, m.m_aces) || !In(keycards, m.m_keycards) || !In(kings, m.m_kings)) return false;
    if (agreed) {
        const int trump12 = ((trumps & ACE) != 0) + ((trumps & KING) != 0);
        const int trump23 = trump12 + ((trumps & QUEEN) != 0);
        if (!Knows(m.m_twoOfTopThreeTrumps, trump23 >= 2) || !Knows(m.m_oneOfTopTwoTrumps, trump12 >= 1) ||
            !Knows(m.m_trumpQueen, (trumps & QUEEN) != 0))
            return false;
    }
    for (int suit = 0; suit < 4; ++suit) {
        const int holding = f.m_holding[suit];
        const int length = f.m_length[suit];
        // When no suit is agreed, all four count as side suits. Shortness gives control in a side
        // suit but not in trumps.
        const bool sideSuit = suit != fit;
        const bool frc = (holding & ACE) || (length == 0 && sideSuit);
        const bool src = (holding & KING) || (length <= 1 && sideSuit);
        if (!Knows(m.m_firstRoundControl[suit], frc) || !Knows(m.m_secondRoundControl[suit], src) ||
            !Knows(m.m_ace[suit], (holding & ACE) != 0) || !Knows(m.m_king[suit], (holding & KING) != 0))
            return false;
    }
    return true;
}

// With checkSensible the hand is added to the left-hand opponent's, so it suits hand 2 and needs
// hand 0 to be complete.
bool CDealSampler::mHandPasses(int hand, CMeaning const& meaning, sFeatures const& f, bool checkSensible) const
{
    if (!mMeaningPasses(hand, meaning, f)) return false;
    if (!checkSensible) return true;
    sFeatures lho;
    mComputeFeatures(0, lho);
    return lho.m_hcp + f.m_hcp >= m_oppSensibleMinHCP[m_sensibleRow] &&
           lho.m_tp + f.m_tp >= m_oppSensibleMinTP[m_sensibleRow];
}

// The one place where a card changes hands, keeping owner, length, holding, points and card count
// in step. In relaxed sampling it also updates the expected suit length that steers later choices.
void CDealSampler::mPlaceCard(int hand, int index)
{
    m_owner[index] = hand;
    const sCard card = m_cardArray[index];
    const int length = ++m_curLength[hand][card.suit];
    m_curHolding[hand][card.suit] |= card.rank;
    m_curHCP[hand] += SuitHCP(card.rank);
    ++m_cardsSpecified[hand];
    if (!m_relaxedSampling) return;
    // The lengths below the new one drop out of the suit's distribution.
    const sRange& r = m_lenConstraints[hand][card.suit];
    int& low = m_distLow[hand][card.suit];
    double& sum = m_sum[hand][card.suit];
    double& expected = m_expectedLen[hand][card.suit];
    // Setting the expectation to the present length leaves no shortfall, so weighted choices give
    // this hand no more of the suit.
    if (length >= r.m_max) {
        expected = length;
    } else if (length > low && length - 1 == low) {
        // Removes the length just passed from the weighted mean. For a range of 2 to 4 the mean
        // starts near 3.04; when the third card arrives, length 2 is dropped and the mean rises to
        // about 3.45.
        const double f = kLengthFrequency[length - 1];
        if (sum - f > 0) expected = (expected * sum - (length - 1) * f) / (sum - f);
        sum -= f;
        low = length;
    }
}

// Deals at random to the left-hand opponent and partner, testing each hand as soon as it is full
// so that a bad one costs little. The right-hand opponent gets the remaining 13 cards.
bool CDealSampler::mStrictDeal()
{
    CBiddingSituation const& s = m_situation;
    for (int h = 0; h < 2; ++h) {
        CMeaning const& m = s.m_meanings[m_playas[h]];
        for (int n = 0; n < 13; ++n) {
            int index;
            // Draws again until an unplaced card comes up, which leaves the unplaced cards equally
            // likely.
            do index = static_cast<int>(mRandom() % static_cast<uint32_t>(m_cardsOut));
            while (m_owner[index] >= 0);
            mPlaceCard(h, index);
            // A partial hand that already exceeds a maximum is rejected at once.
            const eSuit suit = m_cardArray[index].suit;
            const int holding = m_curHolding[h][suit];
            const int length = m_curLength[h][suit];
            // Only maxima are tested here, because later cards can still make up any minimum.
            if (m_curHCP[h] > m.m_HCP.m_max || SuitHCP(holding) > m.m_suitHCP[suit].m_max ||
                SuitHonors(holding) > m.m_suitHonors[suit].m_max || length > m_lenConstraints[h][suit].m_max ||
                (m.m_balanced == KNOWLEDGE_YES && length > 5))
                return false;
        }
        sFeatures f;
        mComputeFeatures(h, f);
        if (!mHandPasses(h, m, f, false)) return false;
    }
    for (int index = 0; index < m_cardsOut; ++index)
        if (m_owner[index] < 0) mPlaceCard(2, index);
    sFeatures f[3];
    for (int h = 0; h < 3; ++h) mComputeFeatures(h, f[h]);
    if (!mHandPasses(2, s.m_meanings[m_playas[2]], f[2], true)) return false;

    for (int h = 0; h < 3; ++h) {
        CInterpretation const& interp = s.m_interpretations[m_playas[h]];
        // When a seat has several alternative readings, the hand must also fit at least one of
        // them as a whole.
        if (interp.m_alternatives.size() > 1 &&
            std::none_of(interp.m_alternatives.begin(), interp.m_alternatives.end(),
                         [&](CMeaning const& m) { return mMeaningPasses(h, m, f[h]); }))
            return false;
    }
    for (int h = 0; h < 3; ++h) {
        CInterpretation const& interp = s.m_interpretations[m_playas[h]];
        // A hand that fits a meaning the seat has denied is refused.
        for (CMeaning const& m : interp.m_denied)
            if (mMeaningPasses(h, m, f[h])) return false;
    }
    return true;
}

// Picks one of the given cards with a chance proportional to how far the hand falls short of its
// expected length in that card's suit. Returns false, placing nothing, when no suit has a
// shortfall or the list is empty.
bool CDealSampler::mPlaceByRoulette(int hand, std::vector<int> const& choices)
{
    double weights[39];
    double total = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        const eSuit suit = m_cardArray[choices[i]].suit;
        const double w = m_expectedLen[hand][suit] - m_curLength[hand][suit];
        weights[i] = w > 0 ? w : 0;
        total += weights[i];
    }
    if (total <= 0) return false;
    const double r = mRandom() / 65536.0 * total;
    double running = 0;
    size_t chosen = choices.size() - 1;
    for (size_t i = 0; i < choices.size(); ++i) {
        running += weights[i];
        if (weights[i] > 0 && running > r) {
            chosen = i;
            break;
        }
    }
    while (weights[chosen] <= 0) --chosen;  // rounding at the top end
    mPlaceCard(hand, choices[chosen]);
    return true;
}

// Checks trump honours as soon as their ranks are dealt: keycards and ace or king after the kings,
// queen and two of the top three after the queens. Later ranks cannot change the answers.
bool CDealSampler::mHandTrumpConditions(int hand, bool afterQueens) const
{
    CMeaning const& m = m_situation.m_meanings[m_playas[hand]];
    const eSuit fit = m_rkcFit[hand == 1 ? 0 : 1];
    const bool agreed = fit <= SPADES;
    const int trumps = agreed ? m_curHolding[hand][fit] : 0;
    if (!afterQueens) {
        int aces = 0;
        for (int suit = 0; suit < 4; ++suit) aces += (m_curHolding[hand][suit] & ACE) != 0;
        if (!In(aces + ((trumps & KING) != 0), m.m_keycards)) return false;
        return !agreed || Knows(m.m_oneOfTopTwoTrumps, (trumps & (ACE | KING)) != 0);
    }
    if (!agreed) return true;
    const int trump23 = CUt::mCardsHeld(trumps & (ACE | KING | QUEEN));
    return Knows(m.m_trumpQueen, (trumps & QUEEN) != 0) && Knows(m.m_twoOfTopThreeTrumps, trump23 >= 2);
}

// Builds a deal in stages: honours, minimum lengths, surplus over maximum lengths, then the rest.
// A dead end returns false and the caller starts afresh. Points are right by construction, but
// suit points, stoppers, balance, alternatives and denied meanings are not tested here.
bool CDealSampler::mRelaxedDeal()
{
    CBiddingSituation const& s = m_situation;
    if (m_possibleHoldings.empty()) return false;
    // A honour split drawn with its probability.
    const double r = mRandom() / 65536.0 * m_totalHoldingsWeight;
    // Finds the first running total not below r. With weights 1, 0.5 and 0.5 the totals are 1, 1.5
    // and 2, and r = 1.2 selects the second split.
    auto it = std::lower_bound(m_possibleHoldings.begin(), m_possibleHoldings.end(), r,
                               [](sHoldingLayout const& l, double v) { return l.m_cumulativeWeight < v; });
    if (it == m_possibleHoldings.end()) --it;
    // Points into the vector, so m_possibleHoldings must not change while the deal is in use.
    m_layout = &*it;

    for (int h = 0; h < 3; ++h)
        for (int suit = 0; suit < 4; ++suit) {
            const sRange& range = m_lenConstraints[h][suit];
            // Starts from the general length frequencies restricted to this hand's range. This is
            // redone for each try because mPlaceCard alters the figures.
            double sum = 0, weighted = 0;
            for (int l = range.m_min; l <= range.m_max; ++l) {
                sum += kLengthFrequency[l];
                weighted += l * kLengthFrequency[l];
            }
            m_sum[h][suit] = sum;
            m_expectedLen[h][suit] = sum > 0 ? weighted / sum : range.m_min;
            m_distLow[h][suit] = range.m_min;
        }

    // Honours rank by rank.
    const int lhoCount[4] = {m_layout->m_lhoAces, m_layout->m_lhoKings, m_layout->m_lhoQueens, m_layout->m_lhoJacks};
    const int partnerCount[4] = {m_layout->m_partnerAces, m_layout->m_partnerKings, m_layout->m_partnerQueens,
                                 m_layout->m_partnerJacks};
    std::vector<int> unplaced;
    unplaced.reserve(39);
    for (int rank = 0; rank < 4; ++rank) {
        for (int h = 0; h < 2; ++h) {
            const int wanted = h == 0 ? lhoCount[rank] : partnerCount[rank];
            for (int n = 0; n < wanted; ++n) {
                unplaced.clear();
                for (int index : m_honourIndex[rank])
                    if (m_owner[index] < 0) unplaced.push_back(index);
                if (!mPlaceByRoulette(h, unplaced)) return false;
            }
        }
        // What the first two hands did not draw completes the split for the right-hand opponent,
        // whatever the suits.
        for (int index : m_honourIndex[rank])
            if (m_owner[index] < 0) mPlaceCard(2, index);
        if (rank == 1 || rank == 2)
            for (int h = 0; h < 3; ++h)
                if (!mHandTrumpConditions(h, rank == 2)) return false;
    }

    // Refills the shared list and returns its size; the callers index the list right after, before
    // anything else overwrites it.
    auto unplacedOfSuit = [&](int suit) {
        unplaced.clear();
        for (int index = m_suitFirstOut[suit]; index <= m_suitLastOut[suit]; ++index)
            if (m_owner[index] < 0) unplaced.push_back(index);
        return static_cast<int>(unplaced.size());
    };
    // Minimum lengths.
    for (int h = 0; h < 3; ++h)
        for (int suit = 0; suit < 4; ++suit)
            while (m_curLength[h][suit] < m_lenConstraints[h][suit].m_min) {
                const int count = unplacedOfSuit(suit);
                if (count == 0 || m_cardsSpecified[h] == 13) return false;
                mPlaceCard(h, unplaced[mRandom() % static_cast<uint32_t>(count)]);
            }
    // Maximum lengths: cards a hand cannot take go to the other two. A hand
    // already past its maximum (the right-hand opponent takes the honours
    // the others did not draw) cannot meet it: the layout is refused.
    for (int h = 0; h < 3; ++h)
        for (int suit = 0; suit < 4; ++suit) {
            if (m_curLength[h][suit] > m_lenConstraints[h][suit].m_max) return false;
            // Surplus is what would overflow if this hand took the rest of the suit. With 6 cards
            // unplaced, a maximum of 4 and 1 already held, there is room for 3, so 3 go elsewhere.
            while (unplacedOfSuit(suit) > m_lenConstraints[h][suit].m_max - m_curLength[h][suit]) {
                const int card = unplaced[mRandom() % static_cast<uint32_t>(unplaced.size())];
                const int others[2] = {(h + 1) % 3, (h + 2) % 3};
                double w[2];
                for (int i = 0; i < 2; ++i) {
                    const int o = others[i];
                    const double shortfall = m_expectedLen[o][suit] - m_curLength[o][suit];
                    // A full hand, or one that has reached its expected length, takes none of the
                    // surplus.
                    w[i] = m_cardsSpecified[o] < 13 && shortfall > 0 ? shortfall : 0;
                }
                if (w[0] + w[1] <= 0) return false;
                const double pick = mRandom() / 65536.0 * (w[0] + w[1]);
                mPlaceCard(pick < w[0] || w[1] <= 0 ? others[0] : others[1], card);
            }
        }
    // The rest at random.
    for (int h = 0; h < 2; ++h)
        while (m_cardsSpecified[h] < 13) {
            unplaced.clear();
            for (int index = 0; index < m_cardsOut; ++index)
                if (m_owner[index] < 0) unplaced.push_back(index);
            if (unplaced.empty()) return false;
            mPlaceCard(h, unplaced[mRandom() % static_cast<uint32_t>(unplaced.size())]);
        }
    for (int index = 0; index < m_cardsOut; ++index)
        if (m_owner[index] < 0) mPlaceCard(2, index);
    // Cards pushed about by the steps above may leave a hand outside its lengths.
    for (int h = 0; h < 3; ++h) {
        // Unplaced cards were drawn without regard to suit in the last stage, so both limits are
        // checked once more.
        if (m_cardsSpecified[h] != 13) return false;
        for (int suit = 0; suit < 4; ++suit)
            if (!In(m_curLength[h][suit], m_lenConstraints[h][suit])) return false;
    }

    // Reduced test.
    if (m_layout->m_hcp[0] + m_layout->m_hcp[2] < m_oppSensibleMinHCP[m_sensibleRow]) return false;
    int oppTP = 0;
    for (int h = 0; h < 3; ++h) {
        CMeaning const& m = s.m_meanings[m_playas[h]];
        for (int suit = 0; suit < 4; ++suit) {
            const int holding = m_curHolding[h][suit];
            const int length = m_curLength[h][suit];
            const bool ace = holding & ACE, king = holding & KING;
            // Differs from mMeaningPasses: shortness counts in trumps too, and an ace also serves
            // as second-round control.
            if (!Knows(m.m_firstRoundControl[suit], ace || length == 0) ||
                !Knows(m.m_secondRoundControl[suit], ace || king || length <= 1) || !Knows(m.m_ace[suit], ace) ||
                !Knows(m.m_king[suit], king))
                return false;
        }
        const int tp = mEstimateTotalPoints(h);
        if (!In(tp, m.m_TP)) return false;
        if (h != 1) oppTP += tp;
    }
    return oppTP >= m_oppSensibleMinTP[m_sensibleRow];
}

// Values a hand with distribution and fit for partner's shown lengths. It reads the points from
// m_layout, so it needs a deal under construction by mRelaxedDeal. dist holds shape points by suit
// and fit the corrections to them.
int CDealSampler::mEstimateTotalPoints(int hand) const
{
    CBiddingSituation const& s = m_situation;
    const ePlayer seat = m_playas[hand];
    const ePlayer partnerSeat = mPartnerOf(seat);
    CMeaning const& own = s.m_meanings[seat];
    CMeaning const& partner = s.m_meanings[partnerSeat];
    const bool laMajeure =
        s.m_profiles[mPartnershipOf(seat)].m_conventionCard.mValue(BIDDING_SYSTEM) == LA_MAJEURE;
    int n[4], v[4], c[4], dist[4], fit[4] = {0, 0, 0, 0};
    int shortest = 13;
    for (int suit = 0; suit < 4; ++suit) {
        n[suit] = m_curLength[hand][suit];
        v[suit] = m_curHolding[hand][suit];
        // Actual length plus the length partner has promised, so 8 means a certain fit.
        c[suit] = n[suit] + partner.m_length[suit].m_min;
        shortest = std::min(shortest, n[suit]);
        if (n[suit] == 0) {
            dist[suit] = 3;
        } else if (n[suit] == 1) {
            // A bare king or queen is already paid for in high cards, so its singleton earns less:
            // 1 instead of 2, or nothing under LA_MAJEURE.
            const bool kingOrQueen = v[suit] == KING || v[suit] == QUEEN;
            dist[suit] = kingOrQueen ? (laMajeure ? 0 : 1) : 2;
        } else if (n[suit] == 2) {
            // Outside LA_MAJEURE a doubleton headed by the jack earns nothing.
            dist[suit] = !laMajeure && v[suit] >= JACK && v[suit] < QUEEN ? 0 : 1;
        } else {
            dist[suit] = laMajeure && n[suit] >= 6 ? n[suit] - 5 : 0;
        }
    }
    auto shortnessRule = [&] {
        // A void adds 2 and a singleton 1, unless partner has bid the suit or it contains a jack
        // or better. The points go to the short suit's entry.
        for (int t = 0; t < 4; ++t)
            if (n[t] <= 1 && !m_playerBidSuit[partnerSeat][t] && v[t] <= 511) fit[t] += 2 - n[t];
    };
    bool anyFit = false, longSuit = false;
    for (int suit = 0; suit < 4; ++suit) {
        anyFit = anyFit || c[suit] >= 8;
        longSuit = longSuit || n[suit] > 5;
    }
    if (laMajeure) {
        bool majorFit = false;
        for (int suit = 0; suit < 4; ++suit) {
            if (c[suit] < 8) continue;
            const int h = v[suit];
            const bool a = h & ACE, k = h & KING, q = h & QUEEN, j = h & JACK;
            // In a fit suit an ace without other honours, or a king or queen without another of
            // the top three, earns one more point.
            if ((a && !k && !q && !j) || (k && !a && !q) || (q && !a && !k)) ++fit[suit];
            fit[suit] += c[suit] - 8;
            if (suit >= HEARTS && c[suit] >= 9) majorFit = true;
        }
        // A nine-card major fit raises the value of shortness: a void is then worth 3 + 2 = 5.
        if (majorFit)
            for (int suit = 0; suit < 4; ++suit) fit[suit] += n[suit] == 1 ? 1 : n[suit] == 0 ? 2 : 0;
    } else if (anyFit) {
        for (int suit = 0; suit < 4; ++suit) {
            // An eleven-card fit adds 2 and a twelve-card fit 3; ten cards add nothing here.
            if (c[suit] > 10) fit[suit] += c[suit] - 9;
            if (suit >= HEARTS && c[suit] >= 8) {
                const int ownMin = own.m_length[suit].m_min;
                // One point for trumps beyond the promised length, when the promised lengths
                // already made a fit and the hand has a short suit to ruff in.
                if (n[suit] > ownMin && c[suit] >= 9 && ownMin + partner.m_length[suit].m_min >= 8 && shortest <= 2)
                    ++fit[suit];
                if (n[suit] >= 4) shortnessRule();
            } else if (suit <= DIAMONDS && c[suit] >= 9 && n[suit] >= 4) {
                shortnessRule();
            }
            // Shortness in the fit suit itself is no asset. A doubleton facing six cards gets its
            // 1 point taken back.
            if (c[suit] >= 8 && n[suit] <= 2) fit[suit] -= dist[suit];
        }
    }
    // With no fit and no long suit, shortness in a suit partner has bid is not counted.
    if (!laMajeure && !anyFit && !longSuit)
        for (int suit = 0; suit < 4; ++suit)
            if (m_playerBidSuit[partnerSeat][suit]) fit[suit] -= dist[suit];
    // Ten points with five spades facing a promised four, a small singleton in a suit partner has
    // not bid and no other fit or short suit make 10 + 2 + 1 = 13, if five spades were already
    // shown.
    int tp = m_layout->m_hcp[hand];
    for (int suit = 0; suit < 4; ++suit) tp += dist[suit] + fit[suit];
    return tp;
}

// Tries until a deal passes, a limit is reached or time runs out. m_ghand keeps its former
// contents unless a new deal is found, so the caller must look at m_stopJudging even when the
// result is true.
bool CDealSampler::mNewGetNextDealToJudge(CTestMarks&, bool const&)
{
    const bool timeFree = m_situation.m_ourProfile.mTestKind(1000);
    int count = 0;
    while (true) {
        // count starts anew on each call, so the switch needs 19000 failures within one draw.
        // m_relaxedSampling then stays set for the draws that follow.
        if (!m_relaxedSampling && count >= kStrictTries) {
            m_relaxedSampling = true;
            count = 0;
        }
        if (m_relaxedSampling && count > kRelaxedTries) return false;
        // count is 0 on entry and right after the switch, so the clock is also read then. With
        // timeFree set neither the budget nor the stop flag is looked at, and the try limits alone
        // end the loop.
        if (count % kTriesPerClockCheck == 0 && !timeFree && mOutOfTime()) {
            m_stopJudging = true;
            return true;
        }
        ++count;

        // A failed try leaves cards placed, so the working state is cleared before the next one.
        for (int index = 0; index < m_cardsOut; ++index) m_owner[index] = -1;
        for (int h = 0; h < 3; ++h) {
            m_cardsSpecified[h] = 0;
            m_curHCP[h] = 0;
            for (int suit = 0; suit < 4; ++suit) m_curLength[h][suit] = m_curHolding[h][suit] = 0;
        }
        bool dealt;
        if (m_relaxedSampling) {
            dealt = mRelaxedDeal();
        } else {
            ++m_strictTries;
            dealt = mStrictDeal();
        }
        if (!dealt) continue;
        for (int h = 0; h < 3; ++h) {
            tHand& hand = m_ghand[m_playas[h]];
            for (int suit = 0; suit < 4; ++suit) {
                hand.m_holdings[suit] = m_curHolding[h][suit];
                hand.m_lengths[suit] = m_curLength[h][suit];
            }
        }
        return true;
    }
}

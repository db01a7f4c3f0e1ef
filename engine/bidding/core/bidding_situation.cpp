/*
 * Values the player's own hand against what partner has shown, and lets a chart choose the call
 * from the result. mHintCall drives this: the base analyses run first because partner's ranges are
 * read here, then mBiddingSpecificAnalysis fills in shape, points, fit and stoppers, and
 * CComputeChart works on the finished object. The steps pass their results on through the object's
 * fields, so their order matters. A profile set to random play skips all of it and draws a
 * legal-looking call from a generator.
 */
#include "engine/bidding/core/bidding_situation.h"

#include <atomic>
#include <cstdint>

#include "engine/bidding/core/compute_chart.h"
#include "engine/model/card.h"
#include "engine/model/ut.h"
#include "engine/bidding/core/what_if_situation.h"

namespace {

bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }

// Stopper grade of one suit, the holding compared as a mask.
eStopper GradeStopper(int holding, int length)
{
    // Each card is one bit, from the two (1) up to the ten (256), jack (512), queen (1024), king
    // (2048) and ace (4096), so one comparison finds the top cards. A singleton stops the suit
    // only if it is the ace.
    if (length == 1) return holding == ACE ? STOPPER_FULL : STOPPER_NONE;
    if (length == 0) return STOPPER_NONE;
    if (length == 2) {
        // 5120 is A-Q, the lowest pair that passes. A-J (4608) and K-Q (3072) fall through to one
        // stopper.
        if (holding > 5119) return STOPPER_DOUBLE;  // A K, A Q
        if (holding > 2047) return STOPPER_FULL;    // the ace or the king
        if (holding > 1023) return STOPPER_HALF;    // the queen
        return STOPPER_NONE;
    }
    if (length == 3) {
        if (holding > 4735) return STOPPER_DOUBLE;                     // A K, A Q, A J 10, A J 9
        // Without the bound at ACE, A-3-2 (4099) would also pass 2687 and be graded double.
        if (holding < ACE && holding > 2687) return STOPPER_DOUBLE;    // K Q, K J 10, K J 9
        if (holding > 1023) return STOPPER_FULL;
        if (holding > 511) return STOPPER_HALF;  // jack high
        return STOPPER_NONE;
    }
    // With four or more cards, ten and eight behind the top card are enough: 4416 is A-10-8, 2368
    // K-10-8 and 1344 Q-10-8. J-10 (768) makes a full stopper and anything weaker a half, so a
    // suit this long never gets STOPPER_NONE.
    if (holding > 4415) return STOPPER_DOUBLE;
    if (holding < ACE && holding > 2367) return STOPPER_DOUBLE;
    if (holding < KING && holding > 1343) return STOPPER_DOUBLE;
    if (holding > 767) return STOPPER_FULL;
    return STOPPER_HALF;
}

}  // namespace

CBiddingSituation::CBiddingSituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    int const& lowestBid, int const& highestBid, ePlayer const& highestBidder, bool const& doubleAllowed,
    bool const& redoubleAllowed, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
    CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
    CVectorCEngineCallInfoFacade const& callInfos, CVectorCMeaningFacade const& callMeanings,
    CThreadCommunicator& communicator)
    : CInterpSituation(player, dealer, vulnerability, partScores, auction, numCalls, lowestBid, highestBid,
                       highestBidder, doubleAllowed, redoubleAllowed, doubling, scoreType, profiles, interpretations,
                       meanings, callInfos, callMeanings, communicator),
      m_hand(hand)
{
}

void CBiddingSituation::mBiddingSpecificAnalysis(CTestMarks&)
{
    for (int s = CLUBS; s <= SPADES; ++s) {
        m_holding[s] = m_hand.m_holdings[s];
        m_length[s] = m_hand.m_lengths[s];
        // Partner's length is a range, so the sum is one too: 5 or more there and 3 here give a
        // minimum of 8, which mAdjustForFit takes as a fit.
        m_combinedLength[s] = m_partnerLength[s] + m_length[s];
    }
    mAnalyseShape();

    m_HCP = 0;
    m_quickTricksX2 = 0;
    m_PTX2 = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int holding = m_holding[s];
        // Shifting by 9 leaves A, K, Q and J as an index from 0 to 15; the shift by 8 below keeps
        // the ten as well.
        m_suitHCP[s] = CUt::m_highCardPoints[static_cast<size_t>(holding >> 9)];
        m_HCP += m_suitHCP[s];
        m_suitQuickTricksX2[s] = CUt::mQuickTricksX2(holding, m_length[s]);
        m_quickTricksX2 += m_suitQuickTricksX2[s];
        m_suitPTX2[s] = mCalculatePTX2(static_cast<eSuit>(s));
        m_PTX2 += m_suitPTX2[s];
        m_suitHonors[s] = CUt::m_honors[static_cast<size_t>(holding >> 8)];
    }
    m_combinedHCP = m_partnerHCP + m_HCP;

    // Needs the shape, suit HCP and honours set above. mAdjustForFit then works on these points,
    // so TP can be summed only after both.
    mCountDistributionPoints();
    mAdjustForFit();
    m_TP = m_HCP + m_distributionPoints + m_fitAdjustment;
    m_combinedTP = m_partnerTP + m_TP;

    mGradeStoppers();

    bool secondDoubleton = false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != m_shortestSuit && m_length[s] == 2) secondDoubleton = true;
    // Leaves 4-3-3-3, 4-4-3-2 and 5-3-3-2; 5-4-2-2 meets both length limits but has a second
    // doubleton.
    m_balanced = m_longestLength <= 5 && m_shortestLength >= 2 && !secondDoubleton;
}

// Walks down from spades with strict comparisons, so a tie stays with the higher suit. At hearts
// the longest length is still that of spades, so hearts become the longer major only if strictly
// longer: 5-5 in the majors gives spades.
void CBiddingSituation::mAnalyseShape()
{
    m_longestSuit = m_shortestSuit = m_longerMajor = SPADES;
    m_longestLength = m_shortestLength = m_longerMajorLength = m_length[SPADES];
    for (int s = HEARTS; s >= CLUBS; --s) {
        if (m_length[s] > m_longestLength) {
            m_longestSuit = static_cast<eSuit>(s);
            m_longestLength = m_length[s];
            if (s == HEARTS) {
                m_longerMajor = HEARTS;
                m_longerMajorLength = m_length[s];
            }
        } else if (m_length[s] < m_shortestLength) {
            m_shortestSuit = static_cast<eSuit>(s);
            m_shortestLength = m_length[s];
        }
    }
}

int CBiddingSituation::mCalculatePTX2(eSuit const& suit) const
{
    const int length = m_length[suit];
    if (length < 0 || length > 13) throw "CBiddingSituation::mCalculatePtX2()";
    return CUt::mPlayingTricksX2(m_holding[suit], length);
}

void CBiddingSituation::mCountDistributionPoints()
{
    const eBiddingConventionCardValue method = m_ourCard[POINT_COUNTING_METHOD];
    m_distributionPoints = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int length = m_length[s];
        const int holding = m_holding[s];
        int points = 0;
        switch (method) {
        case LA_MAJEURE_POINT_COUNT:
            if (length == 0)
                points = 3;
            else if (length == 1)
                points = (holding == KING || holding == QUEEN) ? 0 : 2;
            else if (length == 2)
                points = 1;
            else if (length >= 6)
                points = length - 5;
            break;
        case FORUM_D_POINT_COUNT:
            // Equality means the suit holds exactly these cards, so a bare K-J costs a point but
            // K-J-x does not. Shortness earns nothing here. Five cards need the jack or better to
            // count; six cards with 10-9 earn 2 + 1 = 3.
            if (holding == KING || holding == QUEEN || holding == (KING | QUEEN) || holding == (KING | JACK) ||
                holding == (QUEEN | JACK))
                points = -1;
            else if (length >= 6 || (length == 5 && holding > 511)) {
                points = length - 4;
                const bool tenAndNine = (holding & TEN) && (holding & NINE);
                if (tenAndNine || ((holding & TEN) && m_suitHonors[s] > 2)) ++points;
            }
            break;
        case LONG_SUIT_POINT_COUNT:
            points = length <= 4 ? 0 : length >= 8 ? 4 : length - 4;
            break;
        default:  // short-suit points
            if (length == 0)
                points = 3;
            else if (length == 1)
                points = (holding == KING || holding == QUEEN) ? 1 : 2;
            else if (length == 2)
                points = holding == (QUEEN | JACK) ? 0 : 1;
            break;
        }
        m_suitDistributionPoints[s] = points;
        m_distributionPoints += points;
    }

    // La Majeure counts a second good five-card suit beside the longest.
    if (method == LA_MAJEURE_POINT_COUNT && m_longestLength >= 5 && m_suitHCP[m_longestSuit] > 5) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == m_longestSuit || m_length[s] < 5 || m_suitHCP[s] <= 5) continue;
            // Goes into the total only, so m_distributionPoints can exceed the sum of the suit
            // values. Two five-card suits of at least 6 HCP add 1; a sixth card in either makes it
            // 2.
            m_distributionPoints += (m_longestLength >= 6 || m_length[s] >= 6) ? 2 : 1;
            break;
        }
    }
}

// Comes on top of the distribution points: 2 for a void, 1 for a singleton no higher than the ten.
// Suits partner has shown or holds at least four cards in are skipped.
void CBiddingSituation::mAddShortnessForFit()
{
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (m_length[s] > 1 || m_partnerSuits[s] || m_partnerLength[s].m_min > 3 || m_holding[s] > TEN) continue;
        m_suitFitAdjustment[s] += m_length[s] == 0 ? 2 : 1;
    }
}

void CBiddingSituation::mAdjustForFit()
{
    // The code below only adds to these values, so they must start from zero on each run.
    for (int s = CLUBS; s <= SPADES; ++s) m_suitFitAdjustment[s] = 0;
    const eBiddingConventionCardValue system = m_ourCard[BIDDING_SYSTEM];

    if (system == LA_MAJEURE) {
        bool majorFitOfNine = false;
        for (int s = CLUBS; s <= SPADES; ++s) {
            const int joint = m_partnerLength[s].m_min + m_length[s];
            if (joint < 8) continue;
            // Each suit with eight joint cards counts, not just the best one. K-x-x-x opposite
            // five gets 1 for its 3 HCP and 1 for the ninth card.
            if (m_suitHCP[s] >= 2 && m_suitHCP[s] <= 4) ++m_suitFitAdjustment[s];
            m_suitFitAdjustment[s] += joint - 8;
            if (IsMajor(s) && joint >= 9) majorFitOfNine = true;
        }
        if (majorFitOfNine)
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (m_length[s] == 1) m_suitFitAdjustment[s] += 1;
                if (m_length[s] == 0) m_suitFitAdjustment[s] += 2;
            }
    } else {
        // The fit suit: the largest combined minimum above 7, the higher-ranking among equals.
        int fit = NO_SUIT;
        int joint = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_combinedLength[s].m_min > 7 && m_combinedLength[s].m_min >= joint) {
                fit = s;
                joint = m_combinedLength[s].m_min;
            }

        // Suits partner has shown, or is known to hold length in, add nothing
        // to a hand without a long suit of its own.
        auto cancelPartnersSuits = [this](int except) {
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != except && (m_partnerSuits[s] || m_partnerLength[s].m_min > 3)) mCancelDistributionPoints(s);
        };

        if (fit == NO_SUIT) {
            // A seven-card suit or a six-card major keeps the hand's points intact.
            if (m_longestLength <= 6 && m_longerMajorLength <= 5) cancelPartnersSuits(NO_SUIT);
        } else {
            if (system == FORUM_D) {
                m_suitFitAdjustment[fit] += joint - 8;
                // Shortness pays only once there is a fit: 1 for a doubleton, 2 for a singleton, 3
                // for a void.
                for (int s = CLUBS; s <= SPADES; ++s)
                    if (s != fit && m_length[s] <= 2) m_suitFitAdjustment[s] += 3 - m_length[s];
            } else {
                // Ten joint trumps add nothing, eleven add 2 and twelve add 3.
                if (joint > 10) m_suitFitAdjustment[fit] += joint - 9;
                if (!IsMajor(fit)) {
                    // A minor needs nine joint cards besides four in this hand; a major needs only
                    // the four.
                    if (joint > 8 && m_length[fit] >= 4) mAddShortnessForFit();
                } else {
                    // A trump suit longer than shown is worth one more with a
                    // short side suit that holds at most one honour.
                    if (m_ownLength[fit].m_min < m_length[fit] && m_jointLength[fit].m_min >= 8 &&
                        m_shortestLength <= 2 && m_suitHonors[m_shortestSuit] <= 1)
                        ++m_suitFitAdjustment[fit];
                    if (m_length[fit] >= 4) mAddShortnessForFit();
                }
            }
            // Length in partner's suit counts only as support.
            if (m_length[fit] <= 2) mCancelDistributionPoints(fit);
            if (!IsMajor(fit) && joint == 8 && m_longestLength <= 6 && m_longerMajorLength <= 5)
                cancelPartnersSuits(fit);
        }
    }

    m_fitAdjustment = 0;
    for (int s = CLUBS; s <= SPADES; ++s) m_fitAdjustment += m_suitFitAdjustment[s];
}

void CBiddingSituation::mGradeStoppers()
{
    for (int s = CLUBS; s <= SPADES; ++s) m_stopper[s] = GradeStopper(m_holding[s], m_length[s]);
}

// Random play returns before any analysis and leaves chartName and path as passed in. Otherwise
// the analyses run from the base class down, each using what the one before has set.
int CBiddingSituation::mHintCall(CTestMarks& marks, bool const& recordPath, std::string& chartName, std::string& path)
{
    if (m_ourProfile.m_randomPlay) return mRandomCall();
    mGeneralCaseAnalysis(marks);
    mInterpAnalysis(marks);
    mBiddingSpecificAnalysis(marks);
    return CComputeChart::mChooseAndCompute(*this, marks, recordPath, chartName, path);
}

int CBiddingSituation::mRandomCall() const
{
    // One generator for the whole program run, never reset. Only one hint is
    // computed at a time, but successive hints may run on different threads.
    static std::atomic<uint32_t> seed{1};
    // Linear congruential step modulo 2^32 that returns 0 to 32767. From seed 1 the first value is
    // 2745024 >> 16 = 41, which is odd, so the first draw does not pass.
    auto step = [] {
        const uint32_t next = seed.load(std::memory_order_relaxed) * 214013u + 2531011u;
        seed.store(next, std::memory_order_relaxed);
        return static_cast<int>((next >> 16) & 0x7FFF);
    };
    auto coin = [](int v) { return v & 1; };

    if (coin(step()) == 0) return PASS;
    if (m_doubleAllowed || m_redoubleAllowed) {
        if (step() % 3 == 0) return m_doubleAllowed ? DBL : REDOUBLE;
    }
    const int lowestLevel = m_lowestBid / 16;
    const int lowestStrain = m_lowestBid % 16;
    int level = lowestLevel;
    while (level <= 6) {
        if (coin(step()) == 0) break;
        ++level;
    }
    // The loop stops at 7, so a level of 8 can come only from m_lowestBid itself, when no bid is
    // left.
    if (level >= 8) return PASS;
    const int v = step();
    // At the lowest level the strain must not drop below that of m_lowestBid: for 2H (34) it is 2
    // + v % 3, so hearts, spades or notrump.
    const int strain = level == lowestLevel ? lowestStrain + v % (5 - lowestStrain) : v % 5;
    return level * 16 + strain;
}

ePlayer CBiddingSituation::mFindDeclarer(eSuit const& strain, ePartnership const& side) const
{
    // A side makes every second call, starting at 0 or 1 by the dealer's seat: with dealer 3 and
    // side 0 the walk starts at 1, seat (3 + 1) % 4 = 0. The first of the side to name the strain
    // declares, so the first match returns.
    for (int i = (m_dealer % 2 == side) ? 0 : 1; i < m_numCalls; i += 2) {
        const int call = m_auction[i];
        if (call > 15 && call % 16 == strain) return static_cast<ePlayer>((m_dealer + i) % 4);
    }
    // If his side has not bid the strain, the player is taken as the one who will. For the other
    // side there is no such fallback and the call throws.
    if (mPartnershipOf(m_player) == side) return m_player;
    throw "CBiddingSituation::mFindDeclarer";
}

int CBiddingSituation::mJudgeTwoByPartner(CMeaning const& assumed, CTestMarks& marks, int const& call1,
                                          int const& call2) const
{
    // Collects the marks of the hypothetical analysis and is then dropped; only marks from the
    // judgement itself go to the caller's object.
    CTestMarks analysis;
    return mAssumingPartner(assumed, analysis, [&](CBiddingSituation const& hypothetical) {
        return hypothetical.mJudgeTwoCall(marks, call1, m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, call2,
                                          m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    });
}

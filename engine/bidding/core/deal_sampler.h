// Random deals for the simulation judges: the three hands the judging player
// cannot see are dealt so that they agree with what the auction has shown.
// mSetUpPossibleHoldings prepares a judgement (unseen cards, length and point
// limits of each unseen hand, every split of the unseen honours with its
// probability weight); mNewGetNextDealToJudge then deals one layout per call
// into m_ghand. Plain random deals are filtered by the full test of each
// hand's meaning; after 19000 failures the sampler switches, for the rest of
// the judgement, to building deals from a honour split drawn with its true
// probability and checking them by a reduced test.
//
// The judgement state (start, budget, stop flag) lives here too, so that the
// judge and the sampler share one record; nothing is static, and a sampler
// serves one judgement on one thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/bidding/core/meaning.h"
#include "engine/model/card.h"
#include "engine/model/hand.h"

class CBiddingSituation;
class CInterpretation;
class CTestMarks;

class CDealSampler {
public:
    // One split of the unseen aces, kings, queens and jacks: counts of the
    // left-hand opponent and of partner (the right-hand opponent holds the
    // rest), its weight, the running total of weights and the honour points
    // it gives each unseen hand.
    struct sHoldingLayout {
        int32_t m_lhoAces, m_partnerAces, m_lhoKings, m_partnerKings;
        int32_t m_lhoQueens, m_partnerQueens, m_lhoJacks, m_partnerJacks;
        double m_weight;
        double m_cumulativeWeight;
        int32_t m_hcp[3];  // left-hand opponent, partner, right-hand opponent
    };

    static constexpr uint32_t kSeed = 687210543u;        // 0x28F6002F
    static constexpr uint32_t kMultiplier = 1632101973u;  // 0x6147E655
    // Strict failures before the switch to guided construction, and the
    // guided tries after which a draw gives up.
    static constexpr int kStrictTries = 19000;
    static constexpr int kRelaxedTries = 200000;
    // The budget and the stop flag are looked at once in this many tries.
    static constexpr int kTriesPerClockCheck = 10000;

    explicit CDealSampler(CBiddingSituation const& situation);

    // Prepares a judgement; m_numPossibleHoldings stays 0 when the meanings
    // cannot all hold. judgingCalls false enforces the opponents' minimum
    // strength for their contract (m_leadLevel, m_leadStrain).
    void mSetUpPossibleHoldings(CTestMarks& marks, bool const& judgingCalls);
    // True with the next deal in m_ghand, or true with m_stopJudging set and
    // no new deal when the budget ran out or a stop was asked for; false when
    // no deal could be found.
    bool mNewGetNextDealToJudge(CTestMarks& marks, bool const& judgingCalls);

    // The next value 0..65535 of the sampler's generator.
    uint32_t mRandom();

    // True when the processor clock has run past the budget or a stop was asked for.
    bool mOutOfTime() const;

    // The sampled deal; the judging player's own hand sits in its seat.
    tHand m_ghand[4];

    // Judgement state shared with the judge.
    uint32_t m_judgeStart = 0;
    uint32_t m_judgeBudget = 0;
    bool m_stopJudging = false;
    bool m_relaxedSampling = false;
    int m_numPossibleHoldings = 0;
    uint32_t m_randomState = kSeed;
    // Row of the opponents' sensible minima in force (0 strictest .. 2).
    int m_sensibleRow = 2;
    // The contract of a lead judgement.
    int m_leadLevel = 0;
    eSuit m_leadStrain = NOTRUMP;
    // Strict-phase tries of the judgement so far, failures included.
    long m_strictTries = 0;

    int m_numAcesOut = 0;
    int m_numKingsOut = 0;
    int m_numQueensOut = 0;
    int m_numJacksOut = 0;
    double m_totalHoldingsWeight = 0;
    std::vector<sHoldingLayout> m_possibleHoldings;

private:
    // What the tests compare with a meaning, for one hand.
    struct sFeatures {
        int m_hcp = 0;
        int m_tp = 0;
        int m_length[4] = {0, 0, 0, 0};
        int m_holding[4] = {0, 0, 0, 0};
        int m_suitHCP[4] = {0, 0, 0, 0};
        int m_suitHonors[4] = {0, 0, 0, 0};
    };

    bool mEnumerateLayouts(int rank, int* lhoCounts, int* partnerCounts, int const* hcpSoFar, double weight);
    bool mLayoutAcceptable(int const* lhoCounts, int const* partnerCounts, int const* hcp) const;
    bool mStrictDeal();
    bool mRelaxedDeal();
    bool mHandPasses(int hand, CMeaning const& meaning, sFeatures const& f, bool checkSensible) const;
    bool mMeaningPasses(int hand, CMeaning const& meaning, sFeatures const& f) const;
    void mComputeFeatures(int hand, sFeatures& f) const;
    int mEstimateTotalPoints(int hand) const;
    void mPlaceCard(int hand, int index);
    bool mPlaceByRoulette(int hand, std::vector<int> const& choices);
    bool mHandTrumpConditions(int hand, bool afterQueens) const;

    CBiddingSituation const& m_situation;
    bool m_judgingCalls = true;
    ePlayer m_playas[3] = {NO_PLAYER, NO_PLAYER, NO_PLAYER};
    eSuit m_rkcFit[2] = {NO_SUIT, NO_SUIT};
    bool m_playerBidSuit[4][4] = {};
    int m_ownHCP = 0;

    // The unseen cards, clubs to spades and from the two upwards.
    sCard m_cardArray[39];
    int m_cardsOut = 0;
    int m_suitFirstOut[4] = {0, 0, 0, 0};
    int m_suitLastOut[4] = {-1, -1, -1, -1};
    int m_suitCardsOut[4] = {0, 0, 0, 0};
    std::vector<int> m_honourIndex[4];  // aces, kings, queens, jacks
    sRange m_lenConstraints[3][4];
    sRange m_hcpLimits[3];
    int m_oppSensibleMinHCP[3] = {0, 0, 0};
    int m_oppSensibleMinTP[3] = {0, 0, 0};

    // The deal being built.
    int m_owner[39];  // unseen hand (0..2) holding each card, -1 while unplaced
    int m_cardsSpecified[3] = {0, 0, 0};
    int m_curLength[3][4] = {};
    int m_curHolding[3][4] = {};
    int m_curHCP[3] = {0, 0, 0};
    double m_sum[3][4] = {};
    double m_expectedLen[3][4] = {};
    int m_distLow[3][4] = {};  // lowest length still in each distribution
    sHoldingLayout const* m_layout = nullptr;
};

// The simulation judges. The judge of calls plays every candidate contract
// out on deals sampled to agree with the auction, scores the results from
// the bidder's side, compares the candidates pair by pair (matchpoints or
// IMPs), drops clear losers every 20 deals and returns the best. The judge of
// opening leads does the same for the cards the partnership's lead agreements
// would lead, scoring each lead by double-dummy search, and also drops a lead
// that another has matched or beaten on every deal.
//
// A judge serves one judgement of one bidding situation; the situation's
// mNewJudgeCall and mJudgeOpeningLead build one. It publishes its progress
// through the situation's thread communicator and stops when asked to.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/bidding/core/deal_sampler.h"
#include "engine/bidding/core/play_out.h"

class CBiddingSituation;

// The partnership's opening-lead agreements as the lead judge asks them.
class CLeadCardChooser {
public:
    virtual ~CLeadCardChooser() = default;
    // Rank mask of the cards of the suit that the agreements would lead:
    // the leader's hand and profile, the lengths shown in the suit by the
    // leader, the left-hand opponent, partner and the right-hand opponent,
    // the contract bid, and whether at least two of the leader's club,
    // diamond and heart lengths are odd.
    virtual int mNewSignalingCardsOpeningLead(CTestMarks& marks, eSuit const& suit, tHand const& hand,
                                              sPairProfile const& profile, int const& leaderShown,
                                              int const& lhoShown, int const& partnerShown, int const& rhoShown,
                                              int const& contract, bool const& oddShape) const = 0;
};

class CSimulationJudge {
public:
    static constexpr int kMaxCallCandidates = 7;
    static constexpr int kMaxLeadCandidates = 13;
    // Deals between eliminations, and the most deals a judge of calls scores.
    static constexpr int kEliminationInterval = 20;
    static constexpr int kMaxCallDeals = 200;
    static constexpr int kMaxLeadDeals = 200;
    // The squared t statistic (2.88 squared) above which two candidates differ.
    static constexpr double kSignificance = 8.2944;
    // Score of a candidate bid at level 8, which can never be played.
    static constexpr int kImpossibleBidScore = -10000;
    // The fixed search limit and the deal count of the lead judge's test kind 1000.
    static constexpr long kTestSearchLimit = 120000;
    static constexpr int kTestLeadDeals = 30;

    explicit CSimulationJudge(CBiddingSituation const& situation);

    std::pair<int, ePlayer> mNewJudgeCall(CTestMarks& marks, std::vector<int> const& calls,
                                          std::vector<ePlayer> const& declarers,
                                          std::vector<eKnowledge> const& doubled,
                                          std::vector<eKnowledge> const& redoubled, int const& defaultCall,
                                          bool severePenalty);
    sCard mJudgePlay(CTestMarks& marks, sCard const& ruleCard, ePlayer const& declarer, int const& contract,
                     eContractDoubling const& doubling, CLeadCardChooser const& chooser);

    // Tricks of the declarer's side when the sampled deal is played out in
    // the contract, from the opening lead or after the given lead.
    int mScoreGeneral(CTestMarks& marks, bool const& atOpeningLead, int const& call, ePlayer const& declarer,
                      bool const& doubled, bool const& redoubled, sCard const& lead);
    // Tricks of the declaring side after the lead on the current deal; k is
    // the number of the deal.
    int mScorePossiblePlay(CTestMarks& marks, sCard const& lead, int const& k, int const& numCandidates);

    CDealSampler m_sampler;

private:
    bool mMatchpointComparison() const;
    // The comparison of two scores on one deal: the sign of the difference
    // under matchpoints, else its IMPs.
    int mDifference(int a, int b) const;
    static bool mSignificant(long sum, long sumOfSquares, int k);
    // Adds one deal's scores to the comparison of every pair of candidates
    // still in play: the sum and the sum of squares of their differences and,
    // when firstDominatesSecond is given, whether the first of each ordered
    // pair has never scored below the second.
    void mCompareScores(int n, int const* score, bool const* skippable, long (*impsvs)[kMaxLeadCandidates],
                        long (*squareimpsvs)[kMaxLeadCandidates],
                        bool (*firstDominatesSecond)[kMaxLeadCandidates]) const;
    // Candidate i beats the winner so far unless the winner leads it by at least 1.
    static int mChooseWinner(int n, bool const* skippable, long const (*impsvs)[kMaxLeadCandidates]);
    CPlayOut& mPlayOut();
    CLeadSearch& mLeadSearch();

    CBiddingSituation const& m_situation;
    std::unique_ptr<CDoubleDummyPlayOut> m_ownDoubleDummy;

    // The lead judgement.
    int m_leadContract = 0;
    eContractDoubling m_leadDoubling = UNDOUBLED;
    ePlayer m_leadDeclarer = NO_PLAYER;
    bool m_useDoubleDummy = false;
    tUlcisciHand m_ulcisciHand[4];
};

// The situation of the player who is to call: the auction facts of the
// interpretation situation plus the player's hand and its evaluation
// (lengths, points by the partnership's counting method, fit adjustments,
// quick and playing tricks, stoppers, balance, combined ranges with partner).
// mHintCall returns the call the computer makes.
//
// Other texts name some members differently; the code uses the names here:
//   m_holdings, m_lengths, m_suitLengths -> m_holding, m_length
//   m_hcp, m_totalPoints, m_playingTricksX2 -> m_HCP, m_TP, m_PTX2
//   m_suitHcp, m_suitPlayingTricksX2    -> m_suitHCP, m_suitPTX2
//   m_fitPoints, m_suitFitPoints        -> m_fitAdjustment, m_suitFitAdjustment
//   m_suitStoppers, m_stoppers          -> m_stopper (an eStopper grade per suit)
//   m_combinedLengths, m_jointLengths   -> m_combinedLength (shown + actual; not m_jointLength)
//   m_jointTP, m_jointHCP               -> m_combinedTP, m_combinedHCP
//   m_suitHonours, m_topHonours         -> m_suitHonors
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/interp_situation.h"
#include "engine/model/card.h"
#include "engine/model/hand.h"

class CPlayOut;
class CLeadSearch;
class CLeadCardChooser;

class CBiddingSituation : public CInterpSituation {
public:
    CBiddingSituation(ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
                      CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction,
                      int const& numCalls, int const& lowestBid, int const& highestBid, ePlayer const& highestBidder,
                      bool const& doubleAllowed, bool const& redoubleAllowed, eContractDoubling const& doubling,
                      eDealScoreType const& scoreType, CFixedLenVecPartnership2<sPairProfile> const& profiles,
                      tHand const& hand, CFixedLenVecPlayer4<CInterpretation> const& interpretations,
                      CFixedLenVecPlayer4<CMeaning> const& meanings, CVectorCEngineCallInfoFacade const& callInfos,
                      CVectorCMeaningFacade const& callMeanings, CThreadCommunicator& communicator);

    // Evaluates the hand; runs after mGeneralCaseAnalysis and mInterpAnalysis.
    void mBiddingSpecificAnalysis(CTestMarks& marks);
    // Playing tricks of one suit, times two.
    int mCalculatePTX2(eSuit const& suit) const;
    // The call to make: a random legal call when the partnership plays at
    // random (the profile's m_randomPlay, also called m_randomBidding), otherwise the choice of the compute charts, whose short name
    // and y/n path are written to chartName and path.
    int mHintCall(CTestMarks& marks, bool const& recordPath, std::string& chartName, std::string& path);
    // A random legal call from the one generator of the program run.
    int mRandomCall() const;
    // The player of the side who would declare the strain: the first of the
    // side to bid it, or the player to call when that is the side.
    ePlayer mFindDeclarer(eSuit const& strain, ePartnership const& side) const;

    // The simulation judge of calls (simulation_judge.h): the best of the
    // candidate contracts (at most seven; entries beyond are ignored), each a
    // call, its declarer and the doubled and redoubled assumptions. Returns
    // the call and its declarer; Pass, Double or Redouble with NO_PLAYER when
    // twins (same call, different doubling) decide; the default call with
    // NO_PLAYER when nothing was judged. Vectors of different sizes throw
    // "CBiddingSituation::mJudgeCall()".
    std::pair<int, ePlayer> mNewJudgeCall(CTestMarks& marks, std::vector<int> const& calls,
                                          std::vector<ePlayer> const& declarers,
                                          std::vector<eKnowledge> const& doubled,
                                          std::vector<eKnowledge> const& redoubled, int const& defaultCall,
                                          bool severePenalty) const;
    std::pair<int, ePlayer> mJudgeAnyCall(CTestMarks& marks, std::vector<int> const& calls,
                                          std::vector<ePlayer> const& declarers,
                                          std::vector<eKnowledge> const& doubled,
                                          std::vector<eKnowledge> const& redoubled, int const& defaultCall,
                                          bool severePenalty) const;
    std::pair<int, ePlayer> mJudgeAnyCallWithDeclarers(CTestMarks& marks, std::vector<int> const& calls,
                                                       std::vector<ePlayer> const& declarers,
                                                       std::vector<eKnowledge> const& doubled,
                                                       std::vector<eKnowledge> const& redoubled,
                                                       int const& defaultCall, bool severePenalty) const;
    // Two to six candidates, each given as call, declarer, doubled and
    // redoubled assumptions; no severe penalty; the call alone.
    int mJudgeTwoCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1, eKnowledge const& doubled1,
                      eKnowledge const& redoubled1, int const& call2, ePlayer const& declarer2,
                      eKnowledge const& doubled2, eKnowledge const& redoubled2, int const& defaultCall) const;
    int mJudgeThreeCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1, eKnowledge const& doubled1,
                        eKnowledge const& redoubled1, int const& call2, ePlayer const& declarer2,
                        eKnowledge const& doubled2, eKnowledge const& redoubled2, int const& call3,
                        ePlayer const& declarer3, eKnowledge const& doubled3, eKnowledge const& redoubled3,
                        int const& defaultCall) const;
    int mJudgeFourCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1, eKnowledge const& doubled1,
                       eKnowledge const& redoubled1, int const& call2, ePlayer const& declarer2,
                       eKnowledge const& doubled2, eKnowledge const& redoubled2, int const& call3,
                       ePlayer const& declarer3, eKnowledge const& doubled3, eKnowledge const& redoubled3,
                       int const& call4, ePlayer const& declarer4, eKnowledge const& doubled4,
                       eKnowledge const& redoubled4, int const& defaultCall) const;
    int mJudgeFiveCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1, eKnowledge const& doubled1,
                       eKnowledge const& redoubled1, int const& call2, ePlayer const& declarer2,
                       eKnowledge const& doubled2, eKnowledge const& redoubled2, int const& call3,
                       ePlayer const& declarer3, eKnowledge const& doubled3, eKnowledge const& redoubled3,
                       int const& call4, ePlayer const& declarer4, eKnowledge const& doubled4,
                       eKnowledge const& redoubled4, int const& call5, ePlayer const& declarer5,
                       eKnowledge const& doubled5, eKnowledge const& redoubled5, int const& defaultCall) const;
    int mJudgeSixCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1, eKnowledge const& doubled1,
                      eKnowledge const& redoubled1, int const& call2, ePlayer const& declarer2,
                      eKnowledge const& doubled2, eKnowledge const& redoubled2, int const& call3,
                      ePlayer const& declarer3, eKnowledge const& doubled3, eKnowledge const& redoubled3,
                      int const& call4, ePlayer const& declarer4, eKnowledge const& doubled4,
                      eKnowledge const& redoubled4, int const& call5, ePlayer const& declarer5,
                      eKnowledge const& doubled5, eKnowledge const& redoubled5, int const& call6,
                      ePlayer const& declarer6, eKnowledge const& doubled6, eKnowledge const& redoubled6,
                      int const& defaultCall) const;
    // Runs judge(hypothetical) on the situation as it would be if partner's
    // hand also fitted `assumed`: his interpretation intersected with it, his
    // meaning the combination of the result, the analyses run again (their
    // test marks into analysisMarks). The play-out and the lead search are
    // shared. Returns what judge returns. Defined with the what-if copy
    // (what_if_situation.h), which its callers include.
    template <class TJudge>
    auto mAssumingPartner(CMeaning const& assumed, CTestMarks& analysisMarks, TJudge const& judge) const;
    // The judge between two calls, both declared by partner and neither
    // assumed doubled, when partner's hand also fits `assumed`; INVALID_BID
    // when it makes no judgement.
    int mJudgeTwoByPartner(CMeaning const& assumed, CTestMarks& marks, int const& call1, int const& call2) const;

    // The simulation judge of opening leads, for the player on lead: the
    // best of the cards the chooser names, or the rule card when the
    // opening-lead level is 0 or nothing could be judged.
    sCard mJudgeOpeningLead(CTestMarks& marks, sCard const& ruleCard, ePlayer const& declarer, int const& contract,
                            eContractDoubling const& doubling, CLeadCardChooser const& chooser) const;

    // No card: the lead argument of a play-out from the opening lead.
    static constexpr sCard m_noCard{};

    tHand const& m_hand;
    // How the judges play contracts out on sampled deals; null: by the
    // judge's own double-dummy solver. The table that builds the situation
    // may supply its own (kept alive while the situation exists).
    CPlayOut* m_playOut = nullptr;
    CLeadSearch* m_leadSearch = nullptr;
    // True until the first play-out has told the play-out about this situation.
    mutable bool m_bringUpSupervisor = true;
    // Set by mBiddingSpecificAnalysis.
    CFixedLenVecSuit4<int> m_holding;
    CFixedLenVecSuit4<int> m_length;
    // Among equal lengths the higher-ranking suit.
    eSuit m_longestSuit = SPADES;
    eSuit m_shortestSuit = SPADES;
    // Hearts when hearts is longer than spades, else spades.
    eSuit m_longerMajor = SPADES;
    int m_longestLength = 0;
    int m_shortestLength = 0;
    int m_longerMajorLength = 0;
    int m_HCP = 0;
    CFixedLenVecSuit4<int> m_suitHCP;
    int m_quickTricksX2 = 0;
    CFixedLenVecSuit4<int> m_suitQuickTricksX2;
    int m_PTX2 = 0;
    CFixedLenVecSuit4<int> m_suitPTX2;
    int m_distributionPoints = 0;
    CFixedLenVecSuit4<int> m_suitDistributionPoints;
    int m_fitAdjustment = 0;
    CFixedLenVecSuit4<int> m_suitFitAdjustment;
    // High-card points + distribution points + fit adjustment.
    int m_TP = 0;
    CFixedLenVecSuit4<eStopper> m_stopper;
    // Honours (A, K, Q, J, 10) held in each suit.
    CFixedLenVecSuit4<int> m_suitHonors;
    bool m_balanced = false;
    // Own length plus partner's shown length range.
    CFixedLenVecSuit4<sRange> m_combinedLength{sRange{0, 13}};
    sRange m_combinedTP{0, CMeaning::m_maxPossibleJointTP};
    sRange m_combinedHCP{0, CMeaning::m_maxPossibleJointHCP};

private:
    void mAnalyseShape();
    void mCountDistributionPoints();
    void mAdjustForFit();
    void mGradeStoppers();
    // Shortness points in suits partner has not shown, added to the fit
    // adjustment when a trump fit makes them count.
    void mAddShortnessForFit();
    // The suit's distribution points no longer count.
    void mCancelDistributionPoints(int suit) { m_suitFitAdjustment[suit] = -m_suitDistributionPoints[suit]; }
};


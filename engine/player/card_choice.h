// The computer's card choice by sampled double-dummy play. The rules propose
// a card; the choice lists the candidate cards (equal cards in one group),
// builds a weighted list of the layouts of the two hands it cannot see that
// agree with the signals seen, the way the hidden players have played and
// the auction, then draws layouts one at a time, solves every candidate group
// on each through the computer player's solver, scores the tricks, and keeps
// per pair of candidates the weighted sum and sum of squares of their
// differences (IMPs, or the sign of the trick difference at matchpoints).
// Every 20 layouts it drops candidates that are dominated or significantly
// worse; it stops on the playing level's clock budget, when one candidate is
// left or when the layouts run out, and plays the best total when enough
// layouts were solved. A second-hand defender with one of a few honour
// patterns ducks at once without any search.
//
// One CCardChoice belongs to one computer player and holds all the working
// tables of its choices (the layout list among them, inline and
// range-checked), so players on different threads never share any.
#pragma once

#include <cstdint>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"
#include "engine/model/test_marks.h"
#include "engine/model/thread_communicator.h"
#include "engine/search/ulcisci.h"
#include "engine/situations/after_opening_lead_situation.h"

class CBridgeAI;

// One layout of the hidden cards: the cards still to be played by the first
// and the second hidden seat, with its weight.
struct sSearchableDeal {
    CFixedLenVec2<tHand> m_hiddenHands;
    float m_weight = 0;
    float m_cumulativeWeight = 0;
    bool m_searched = false;
    int m_violationLevel = 0;
};

class CCardChoice {
public:
    static constexpr int kMaxLayouts = 10000;
    // Layouts between two rounds of dropping candidates.
    static constexpr int kDropInterval = 20;
    // Clock ticks of thinking per unit of playing level.
    static constexpr int kTicksPerLevel = 300;
    // The loop ends past this many layouts once kLongThinkTicks have passed.
    static constexpr int kEnoughLayouts = 99;
    static constexpr int kLongThinkTicks = 199;
    // The squared t statistic above which two candidates differ.
    static constexpr float kSignificance = 8.2944f;
    static constexpr int kTimingTestKind = 1000;
    static constexpr int kCrossCheckTestKind = 1161;
    static constexpr long kTimingTestLimit = 120000;
    static constexpr int kTimingTestLayouts = 30;

    // Replaces `card`, the rules' card, by the best candidate over the
    // sampled layouts. Returns true when the choice decided the card (a
    // duck, a single group of equal cards or an accepted search), false
    // when the rules' card stands for want of search. The situation must
    // have been analysed (mAfterOpeningLeadAnalysis).
    bool mComputeDoubleDummyPlay(CAfterOpeningLeadSituation& situation, sCard& card, CBridgeAI& ai,
                                 CTestMarks& marks);

    // The steps of a choice, public for the player's tests. mBind starts a
    // choice on a situation; mPrepare lists the candidates and works out
    // the hidden seats and cards, returning false with `card` set when no
    // search is needed (or possible).
    void mBind(CAfterOpeningLeadSituation& situation);
    bool mPrepare(sCard& card, bool& decided, CTestMarks& marks);
    void mCreateDealList(CTestMarks& marks);
    void mGetTrickScores();
    void mGetNextDealToSearch();
    void mScoreEachCard(CBridgeAI& ai);
    // A second-hand defender's duck: true with `card` the lowest card the
    // agreements allow in the suit led when one of the honour patterns holds.
    bool mSmoothDuck(sCard& card, CTestMarks& marks);
    // The duck with the lowest of the allowed cards; none when the
    // agreements allow no card of the suit.
    static bool mDuckWith(int const& allowed, eSuit const& suit, sCard& card);

    // The checks of one layout; `deal` holds the four hands as dealt. The
    // signal and likely-play checks replay the play on `deal`, taking each
    // card out as it goes.
    int mCheckSignalViolation(CFixedLenVec4<tHand>& deal, CFixedLenVecSuit4<bool> const& inviolable,
                              CTestMarks& marks);
    int mCheckLikelyPlayViolation(CFixedLenVec4<tHand>& deal, CFixedLenVecSuit4<bool> const& inviolable,
                                  CTestMarks& marks);
    int mNewerCheckAuctionViolation(CFixedLenVec4<tHand> const& deal, tHand const& firstPlayed,
                                    tHand const& secondPlayed, tHand const& firstFixed, tHand const& secondFixed,
                                    CFixedLenVecSuit4<bool> const& inviolable, CTestMarks& marks,
                                    CFixedLenVec2<CFixedLenVecSuit4<bool>> const& orInterpretationInviolable);

    // The clock ticks one layout may use. Before the minimum number of
    // layouts: the rest of the budget plus the share of it the layouts done
    // were planned to take, spread over the layouts still owed, so that a
    // choice behind its plan still reaches the minimum (it may then run past
    // the budget). After the minimum: the rest of the budget, negative once
    // over it.
    static int mLayoutAllowance(int budget, int elapsed, int searched, int minSearched);

    // Candidates of the current choice; equal cards form groups, m_groupEnd
    // of a group's first candidate is the index of its last.
    CFixedLenVec13<sCard> m_candidates;
    int m_candidateCount = 0;
    int m_groupCount = 0;
    CFixedLenVec13<int> m_groupEnd;
    CFixedLenVec13<float> m_totalScore;
    bool m_searchInterrupted = false;
    sPlayRandom m_layoutRandom;
    tUlcisciHand m_goneCards;
    tHand m_playedWithTrick;
    CFixedLenVec3<sCard> m_trickCards;
    ePlayer m_otherVisibleSeat = NO_PLAYER;
    ePlayer m_firstHiddenSeat = NO_PLAYER;
    ePlayer m_secondHiddenSeat = NO_PLAYER;
    int m_firstHiddenCount = 0;
    int m_secondHiddenCount = 0;
    tHand m_unseenCards;

    // The layout list.
    CFixedLenVec<sSearchableDeal, kMaxLayouts> m_aSearchableDeals;
    int m_layoutCount = 0;
    int m_drawDepth = 1;
    bool m_walkDraw = false;
    float m_totalWeight = 0;
    float m_searchedWeight = 0;

    CFixedLenVec14<int> m_trickScores;
    int m_layoutsSearched = 0;
    int m_currentLayout = 0;
    CFixedLenVec4<tUlcisciHand> m_solverHands;
    int m_layoutAllowance = 0;
    CFixedLenVec13<int> m_candidateTricks;
    CFixedLenVec13<float> m_layoutScore;
    CFixedLenVec13<bool> m_eliminated;
    int m_eliminatedCount = 0;
    int m_elapsedTicks = 0;
    // Per seat and suit, the auction fixed the length exactly.
    CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_lengthKnown;
    // The clock ticks the choice was given.
    int m_budget = 0;

    // Pair statistics of the candidates.
    CFixedLenVec13<CFixedLenVec13<double>> m_weightedDiff;
    CFixedLenVec13<CFixedLenVec13<double>> m_squaredDiff;
    CFixedLenVec13<CFixedLenVec13<bool>> m_firstDominatesSecond;
    CFixedLenVec13<bool> m_penalize;
    CFixedLenVec13<double> m_totalWeightedCardScore;
    CFixedLenVec13<float> m_pureCardScore;
    sPlayDecisionData m_decisionData;

private:
    CAfterOpeningLeadSituation& mS() const;
    sPairProfile const& mProfile() const;
    int mLevelValue() const;
    bool mDeclarerSide(ePlayer const& seat) const;
    bool mMatchpoints() const;
    int mDifference(int tricksI, int tricksJ) const;
    void mDrop(int k);
    void mSetPenalties();
    void mPublish();
    // One solve of the current layout after candidate `card`.
    int mSolveAfter(CBridgeAI& ai, long limit, sCard const& card, tUlcisciHand& playedForUlcisci);
    // The hands as dealt of layout `layout`, with the played cards given.
    void mDealtLayout(int layout, tHand const& firstPlayed, tHand const& secondPlayed,
                      CFixedLenVec4<tHand>& deal) const;
    // One hidden seat's grade against its interpretation (auction check).
    int mAuctionGrade(ePlayer const& seat, tHand const& hand, tHand const& certain, tHand const& dummy,
                      CFixedLenVecSuit4<bool> const& skip) const;

    // Per suit, the two hidden seats' certain cards are all their cards (auction check).
    CFixedLenVecSuit4<bool> m_settledByCounts;
    CAfterOpeningLeadSituation* m_situation = nullptr;
};

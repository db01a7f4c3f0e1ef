// What the Overcall and Balance charts share: the call over an opening bid,
// made directly (Overcall) or after two passes (Balance). Both flowcharts have
// the same shape; the nodes here are the ones that are the same in both
// charts (the shared leaves, the defences against 1NT from
// "1NTConsiderCappelletti" down, and the Call nodes of the take-out double,
// the weak-two defence and the four-level openings whose tests differ), with
// the tests and the hand predicates that are the same; each chart supplies
// the tests and the successors that are its own.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/model/calls.h"

bool IsMajorSuit(int suit);
bool IsMinorSuit(int suit);

class COvercallFamilyComputeSituation : public CChartComputeSituation {
public:
    explicit COvercallFamilyComputeSituation(CBiddingSituation const& situation);
    virtual ~COvercallFamilyComputeSituation() = default;

    // The strain of the opening bid.
    eSuit m_openingStrain = NO_SUIT;
    // The suit the bidder would bid and his length in it, chosen by the
    // chart's preparation step before the root node.
    eSuit m_overcallSuit = SPADES;
    int m_overcallLength = 0;

    // Shared leaves.
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCueBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Leaves whose rule differs between the charts.
    virtual int mJumpOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const = 0;
    virtual int mDoubleOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const = 0;

    // The take-out double after one of a suit: the same Call nodes, the
    // tests and "1X3" of each chart.
    int m1X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1XDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    virtual int m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const = 0;
    virtual bool m1X2Logic(CTestMarks& marks) const = 0;
    virtual bool m1XDblLogic(CTestMarks& marks) const = 0;
    virtual bool m1X7Logic(CTestMarks& marks) const = 0;

    // The defences against 1NT, the same nodes in both charts.
    int m1NTConsiderCappellettiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCappellettiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckDONTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckMultiLandyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckAstroCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckBrozelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTBrozelCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTBrozel3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTBrozel4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckLandyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckHelloCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckRobinsonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCheckMeckwellCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTBidCappellettiCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTCappelletti2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTDONTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTMultiLandyCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTAstroCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTBrozel2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTBrozel5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTHelloCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTRobinsonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTMeckwellCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool m1NTCappellettiLogic(CTestMarks& marks) const;
    bool m1NTBrozelLogic(CTestMarks& marks) const;
    bool m1NTBrozel4Logic(CTestMarks& marks) const;
    bool m1NTCheckLandyLogic(CTestMarks& marks) const;
    bool m1NT2Logic(CTestMarks& marks) const;

    // The weak-two defence: the Call nodes with the same successors in both
    // charts; the tests that differ and the nodes of each chart are virtual.
    int mWeakTwo1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo1AndAHalfCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwoDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwo7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwoSevenFourthsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    virtual int mWeakTwoCheckLeapingMichaelsCall(CTestMarks& marks, bool const& recordPath,
                                                 std::string& path) const = 0;
    virtual int mWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const = 0;
    virtual bool mWeakTwo1Logic(CTestMarks& marks) const = 0;
    virtual bool mWeakTwo1AndAHalfLogic(CTestMarks& marks) const = 0;
    bool mWeakTwoSevenFourthsLogic(CTestMarks& marks) const;
    bool mWeakTwo2Logic(CTestMarks& marks) const;
    virtual bool mWeakTwoDblLogic(CTestMarks& marks) const = 0;
    virtual bool mWeakTwo4Logic(CTestMarks& marks) const = 0;
    virtual bool mWeakTwo7Logic(CTestMarks& marks) const = 0;

    // Openings at the four level and higher.
    int m4Level1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4Level3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m4Level2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    virtual int m4Level4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const = 0;
    bool m4Level1Logic(CTestMarks& marks) const;
    virtual bool m4Level3Logic(CTestMarks& marks) const = 0;

protected:
    CBiddingSituation const& mS() const { return m_situation; }
    eBiddingConventionCardValue mCard(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot]; }
    bool mIsOn(eBiddingConventionCardSlot slot) const { return mCard(slot) == IS_ON; }
    bool mDefence(eBiddingConventionCardValue value) const { return mCard(DEFENSE_TO_1NT) == value; }
    bool mGhestem() const;
    bool mLaMajeure() const { return mCard(BIDDING_SYSTEM) == LA_MAJEURE; }
    int mLen(int suit) const { return m_situation.m_length[suit]; }
    int mPts(int suit) const { return m_situation.m_suitHCP[suit]; }
    int mHon(int suit) const { return m_situation.m_suitHonors[suit]; }
    int mHolding(int suit) const { return m_situation.m_holding[suit]; }
    int mCheapest(int strain) const { return m_situation.m_cheapestBid[strain]; }
    bool mVul() const { return m_situation.m_weVulnerable; }
    bool mUnfavourable() const { return m_situation.m_weVulnerable && !m_situation.m_theyVulnerable; }
    // 2 at unfavourable vulnerability, else 0.
    int mU() const { return mUnfavourable() ? 2 : 0; }
    // The lowest HCP of the opponents' 1NT opening.
    int mTheirLower1NT() const { return m_situation.m_theirProfile.m_conventionCard.mLower1NTLimit(); }
    int mTakeoutLimit() const { return m_situation.m_ourProfile.m_conventionCard.mTakeoutDoublesLimit(); }
    // At least four cards in each suit and nine together.
    bool mFourFourNine(int a, int b) const { return mLen(a) >= 4 && mLen(b) >= 4 && mLen(a) + mLen(b) >= 9; }
    bool mFiveFive(int a, int b) const { return mLen(a) >= 5 && mLen(b) >= 5; }
    // HCP less the points of every singleton honour but the ace.
    int mAdjustedHCP() const;
    // The first suit from spades down, other than the opening strain, with
    // suit playing tricks x2 of at least 10; NO_SUIT when none.
    eSuit mTrickSuit() const;
    // The level of a natural bid by playing tricks: PT/2 less 4 (5 when
    // vulnerable), at most 5, and at most 4 in a major.
    int mTrickLevel(int suit, int extraHalfTricks) const;
    // An unbid suit of six cards or more, or an unbid major of five or more.
    bool mLongUnbidSuit() const;
    // An unbid major of three cards or fewer.
    bool mShortUnbidMajor() const;
    // Three cards or more in every unbid suit.
    bool mThreeInEveryUnbidSuit() const;

    // Chooses m_overcallSuit and m_overcallLength: the longest suit; when it
    // is the strain shown, the longest other suit (the higher-ranking of
    // equals); when notrump is shown, of equally long suits the one with the
    // most playing tricks.
    void mChooseOvercallSuit(int shownStrain);
    // A guard in the opener's suit for notrump: with two, three or four cards
    // a holding above the given value, with five or more anything.
    static bool mHonourGuard(int length, int holding, int two, int three, int four);
    // The take-out double by points and shape outside the opening suit:
    // below base points never; four cards in every other suit from base;
    // three in each with both other majors four (or, when oneThreeWillDo, only
    // one suit of three) from base + 2; above base + 2 at most one suit below
    // four, or base + 6 HCP.
    bool mTakeoutShape(int points, int base, bool oneThreeWillDo) const;
    // The strength for an overcall at the two level by the partnership's
    // overcalling riskiness; with longGoodSuitWillDo, at a middling riskiness
    // six cards with 6 points in the suit and 10 points with the riskiness
    // also do.
    bool mTwoLevelOvercallStrength(bool longGoodSuitWillDo) const;
    // Notrump over a weak two-bid: HCP from lowHCP to highHCP, a guard in the
    // opener's suit (mHonourGuard's values), no doubleton or shorter suit, a
    // longest suit of five at most, and no five-card major biddable at the
    // two level.
    bool mNotrumpOverWeakTwo(int lowHCP, int highHCP, int two, int three, int four, int longest) const;
    // The penalty double of a 1NT opening: never under DONT, Brozel,
    // Robinson or Meckwell; otherwise by strength against the opponents'
    // range, by a long strong suit, or by playing tricks.
    bool mPenaltyDoubleOfNotrump() const;
};

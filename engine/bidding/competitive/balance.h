// The Balance module: "Balancing After an Opening Bid and Two Passes". It
// chooses and explains the call of the player in the pass-out seat after an
// opening on the left and two passes: balancing notrump bids, doubles and
// suit bids, the defences against 1NT (shared with the Overcall chart), weak
// two-bids, preempts and higher openings.
#pragma once

#include <string>

#include "engine/bidding/competitive/overcall_family.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

// Declares no data of its own; everything that depends on the hand lives in the
// CBalanceComputeSituation made inside mCompute.
class CBalanceComputeChart : public CComputeChart {
public:
    CBalanceComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

// Wraps each request in a short-lived CBalanceInterpSituation, so the chart itself keeps nothing
// between calls.
class CBalanceInterpChart : public CInterpChart {
public:
    // The compute chart passes this same constant to its base, so a change here renames both
    // charts together.
    static constexpr const char* m_name = "Balance";
    CBalanceInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The explanation of a call made in the balancing seat.
class CBalanceInterpSituation {
public:
    // Keeps a reference, not a copy, so the situation must outlive this object. The charts meet
    // this by building a temporary and using it within a single expression.
    explicit CBalanceInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // An opening, then two passes, and partner's pass is not conventional.
    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;
    // Starts as NO_SUIT and is not filled by the constructor. mSuitable does not need it, since it
    // works from the auction directly.
    eSuit m_openingStrain = NO_SUIT;

private:
    // Suits slots that are simply on or off. A slot that holds a choice, as the two-level openings
    // do, has to be compared with that choice instead.
    bool mIsOn(eBiddingConventionCardSlot slot) const { return m_situation.m_ourCard[slot] == IS_ON; }
    CCallInfo mDouble() const;
    CCallInfo mOverSuit(int const& call) const;
    CCallInfo mOverWeakTwo(int const& call) const;
    CCallInfo mOverOther(int const& call) const;
};

// Replaces selected nodes and tests of the shared overcall family with limits for this seat, and
// adds nodes of its own. The methods marked override are the points where the inherited tree and
// this one meet, so their meaning of true and false must stay as the base expects.
class CBalanceComputeSituation : public COvercallFamilyComputeSituation {
public:
    explicit CBalanceComputeSituation(CBiddingSituation const& situation)
        : COvercallFamilyComputeSituation(situation)
    {
    }

    // The way in for callers: it sets the strain and suit that the const node methods read.
    // Calling a node on a new object without it would test against values not yet chosen.
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    // Run once from mCompute, after the opening strain is known.
    void mComputeIntro(CTestMarks& marks);

    // Node methods are const, so walking the tree cannot alter the chosen suit or strain; a node
    // that wants another suit, as m3X4Call does, works on a local copy.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // One of a suit.
    int m1X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Entry to the suit overcall questions 1X4 to 1X6, which ask in turn whether the hand is worth
    // a bid, whether it is too strong for a minimum one, and whether the suit is long enough to
    // avoid a double.
    int m1X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    int m1X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1X6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mSimpleOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Takes its level from suit rank alone, so it fits one-level openings only.
    int mJumpOvercallCall(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    // Ends the branch for hands without a five-card suit: 13 high card points double, 12 pass.
    int mDoubleOrPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    bool m1X1Logic(CTestMarks& marks) const;
    bool m1X8Logic(CTestMarks& marks) const;
    bool m1X2Logic(CTestMarks& marks) const override;
    // Works on an adjusted point count; its steps are cumulative, and the limits are applied after
    // the last of them.
    bool m1XDblLogic(CTestMarks& marks) const override;
    bool m1X4Logic(CTestMarks& marks) const;
    bool m1X7Logic(CTestMarks& marks) const override;

    // 1NT.
    int mOvercall1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT1NewCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT1KestorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NT2PerrowCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m1NTSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Hands the whole decision to the shared penalty double test, so a change there changes this
    // seat as well.
    bool m1NT1KestorLogic(CTestMarks& marks) const;

    // Weak two-bids and higher openings.
    int mOvercall2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOvercall4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwoCheckLeapingMichaelsCall(CTestMarks& marks, bool const& recordPath,
                                         std::string& path) const override;
    int mWeakTwo5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    int mWeakTwo6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Relies on its test having passed first: it compares only the two minors and checks neither
    // strength nor suit quality.
    int mMakeLeapingMichaelsBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3X1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3X2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3X3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Reached both when no suit is good enough and when a suit exists but the hand is better
    // doubled, and it passes if the double fails too.
    int m3XDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3X4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    // Can return a pass even when a suit was found, if the hand is not strong enough for the level
    // required.
    int m4Level4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const override;
    bool mWeakTwo1Logic(CTestMarks& marks) const override;
    // Uses the same helper as mWeakTwo1Logic with higher limits, 20 and 22 in place of 15 and 18.
    bool mWeakTwo1AndAHalfLogic(CTestMarks& marks) const override;
    bool mWeakTwoCheckLeapingMichaelsLogic(CTestMarks& marks) const;
    bool mWeakTwoDblLogic(CTestMarks& marks) const override;
    bool mWeakTwo4Logic(CTestMarks& marks) const override;
    bool mWeakTwo7Logic(CTestMarks& marks) const override;
    bool m3X2Logic(CTestMarks& marks) const;
    // False does not mean pass: the hand is still offered to the double test.
    bool m3X3Logic(CTestMarks& marks) const;
    bool m3XDblLogic(CTestMarks& marks) const;
    // Switches between two meanings at the takeout limit: quick tricks above it, and 14 points
    // with support for the unopened majors at or below it.
    bool m4Level3Logic(CTestMarks& marks) const override;

private:
    // The bid is worth making by playing tricks: 10, 12 when the suit ranks
    // below the opening or when vulnerable, 14 when both.
    bool mEnoughTricks() const;
};

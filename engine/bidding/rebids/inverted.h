// The Inverted module: "Inverted Minor Raise Auctions".
//
// The later calls of an auction in which the partnership opened one of a
// minor and responder raised it inverted: two of the minor (strong) or three
// of the minor (weak). The chart takes over at responder's second turn (the
// opener's rebid straight after the raise is OpenRbd's) and keeps every later
// turn of either partner. The walk first decides whether to double the
// opponents or leave partner's double in, stops once the partnership is in a
// slam sequence, then splits by the kind of raise: the strong branch looks for
// slam (through the Slam chart), notrump, a major game, a stopper, a raise or
// the minor; the weak branch for a raise of opener's suit, notrump, a stopper
// or the minor at the four or five level. The explanation mirrors the walk
// and hands slam-going calls after the strong raise to the Slam explanation.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CInvertedComputeChart : public CComputeChart {
public:
    CInvertedComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CInvertedInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Inverted";
    CInvertedInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The two holding rules of the inverted-raise charts (holding as a 13-bit mask).
// A stopper: A, Kx, Qxx, Jxxx or better.
bool InvertedStopper(int holding, int length);
// Guarded: A, Kx, Qxx, Jxxx or any five cards; a void never is.
bool InvertedGuarded(int holding, int length);

// What the penalty-double judgement of an inverted-raise auction needs
// beyond the bidding situation.
struct sInvertedDoubleFacts {
    // The opened minor.
    int m_minor = CLUBS;
    // The opener redoubled at his rebid: no guard penalty, no quick-trick shortcut.
    bool m_openerRedoubled = false;
    // Partner's share of the defence, in quick tricks x2.
    int m_partnerTerm = 0;
    // The partnership can bid notrump: the suits it has not bid are guarded
    // (or partner has bid 2NT or redoubled).
    bool m_notrumpPossible = false;
};

// Tricks the player expects to take in defence against the last bid.
// shortcut is set when the hand is too poor in quick tricks to double.
int InvertedDefensiveTricks(CBiddingSituation const& situation, sInvertedDoubleFacts const& facts, bool& shortcut);
// Double the opponents' last bid for penalty rather than bid on: notrump
// always, otherwise when the expected undertricks pay more than the game
// the partnership has (or when it has none).
bool InvertedPenaltyDouble(CBiddingSituation const& situation, sInvertedDoubleFacts const& facts);

// The Inverted view of an interpretation situation (analysed), with the
// facts of its intro; it owns and changes nothing.
class CInvertedInterpSituation {
public:
    explicit CInvertedInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    // Responder's second turn or later after 1m - 3m or 1m - 2m, with no
    // overcall of 1NT or higher, for the opening side, when the card plays
    // the raises inverted and partner has not asked for aces.
    bool mSuitable(CTestMarks& marks) const;
    void mInterpIntro(CTestMarks& marks);
    // The intro, then the explanation.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // The index of the opening in the auction: the first of the first four
    // calls typed as an opening (0 when none is).
    int mOpeningIndex() const;
    // The last bid is the partnership's.
    bool mOurSideHoldsLastBid() const;
    // ... and it has been doubled.
    bool mOurContractDoubled() const { return mOurSideHoldsLastBid() && m_situation.m_redoubleAllowed; }
    // One of the player's own earlier calls is a pass.
    bool mPassedBefore() const;

    CInterpSituation const& m_situation;

    // Set by the intro.
    int m_openingIndex = 0;
    eSuit m_openedMinor = NO_SUIT;
    int m_raiseCall = INVALID_BID;
    int m_openerRebidCall = INVALID_BID;
    eSuit m_openerRebidStrain = NO_SUIT;
    eSuit m_partnerLastStrain = NO_SUIT;

private:
    CCallInfo mAfterWeakRaiseSecondTurn(int const& call) const;
    CCallInfo mAfterStrongRaise(int const& call, CTestMarks& marks) const;
    CCallInfo mAfterWeakRaise(int const& call) const;
};

#define INVERTED_NODE(node) int m##node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const

// One walk of the Inverted flowchart for the player to call.
class CInvertedComputeSituation : public CChartComputeSituation {
public:
    explicit CInvertedComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    // The view's intro, the own intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    void mComputeIntro(CTestMarks& marks);

    // Root and dispatch.
    INVERTED_NODE(RootNode);
    bool mRootNodeLogic(CTestMarks& marks) const;
    INVERTED_NODE(doubleOrPass);
    INVERTED_NODE(checkFourthBid);
    bool mcheckFourthBidLogic(CTestMarks& marks) const;
    INVERTED_NODE(oldCheckFourthBid);
    INVERTED_NODE(fourthBid);
    INVERTED_NODE(checkGenericStrong);
    INVERTED_NODE(Pass);
    INVERTED_NODE(2NT);
    INVERTED_NODE(3NT);
    INVERTED_NODE(slamFlowchart);

    // After the strong raise.
    INVERTED_NODE(genericStrong);
    bool mgenericStrongLogic(CTestMarks& marks) const;
    INVERTED_NODE(checkTemporize);
    bool mcheckTemporizeLogic(CTestMarks& marks) const;
    INVERTED_NODE(temporize);
    INVERTED_NODE(genericStrong1);
    INVERTED_NODE(genericStrong2);
    INVERTED_NODE(genericStrong3);
    INVERTED_NODE(genericStrong4);
    bool mgenericStrong4Logic(CTestMarks& marks) const;
    INVERTED_NODE(genericStrong5);
    bool mgenericStrong5Logic(CTestMarks& marks) const;
    INVERTED_NODE(genericStrong6);
    bool mgenericStrong6Logic(CTestMarks& marks) const;
    INVERTED_NODE(genericStrong7);
    bool mgenericStrong7Logic(CTestMarks& marks) const;
    INVERTED_NODE(genericStrong8);
    INVERTED_NODE(genericStrong9);
    bool mgenericStrong9Logic(CTestMarks& marks) const;
    INVERTED_NODE(genericMajorGame);
    INVERTED_NODE(genericBidStopper);
    INVERTED_NODE(genericRaisePartner);
    INVERTED_NODE(genericMinorGame);
    INVERTED_NODE(genericMinorOrPass);
    INVERTED_NODE(passOrMinorGame);

    // After the weak raise.
    INVERTED_NODE(fourthBidWeak);
    INVERTED_NODE(fourthBidWeak2);
    INVERTED_NODE(fourthBidWeak3);
    INVERTED_NODE(KestorFourthBidWeak);
    INVERTED_NODE(KestorFourthBidWeakHaveSupport);
    INVERTED_NODE(fourthBidWeak4);
    INVERTED_NODE(fourthBidWeak5);
    bool mfourthBidWeak5Logic(CTestMarks& marks) const;
    INVERTED_NODE(fourthBidWeak6);
    INVERTED_NODE(partnerPreempted);
    INVERTED_NODE(genericWeak);
    INVERTED_NODE(genericWeak2);
    bool mgenericWeak2Logic(CTestMarks& marks) const;
    INVERTED_NODE(genericWeak3);
    INVERTED_NODE(genericWeak4);
    bool mgenericWeak4Logic(CTestMarks& marks) const;
    INVERTED_NODE(pureGenericMinorOrPass);

    CInvertedInterpSituation m_view;

    // Set by the own intro.
    CFixedLenVecSuit4<bool> m_suitsBidByUs;
    bool m_partnerBid2NTOrRedoubled = false;
    bool m_allUnbidSuitsStopped = true;
    int m_shownPartnershipTP = 0;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mMinor() const { return m_view.m_openedMinor; }
    int mJ() const { return mS().m_combinedTP.m_min; }
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    // Some bid in the strain is left and it is at most the bid given.
    bool mCheapAtMost(int strain, int bid) const { return mCheap(strain) != 0 && mCheap(strain) <= bid; }
    bool mLegal(int bid) const { return mS().m_lowestBid <= bid; }
    int mCombined(int suit) const { return mS().m_combinedLength[suit].m_min; }
    int mShownCombined(int suit) const { return mS().m_jointLength[suit].m_min; }
    bool mStopper(int suit) const { return InvertedStopper(mS().m_holding[suit], mS().m_length[suit]); }
    bool mNotrumpPossible() const { return m_allUnbidSuitsStopped || m_partnerBid2NTOrRedoubled; }
    // Our side holds the last bid and it is 3NT, or 2NT doubled.
    bool mNotrumpStands() const;
    // A suit we have not bid holds a stopper and its cheapest bid is at most the bid given.
    bool mStopperBidUpTo(int bid) const;
    // The temporizing suit: above the first control suit, stopped, partner
    // short and cheap; NO_SUIT when none.
    int mTemporizeSuit() const;
    // The first suit of the cheapest-first order that passes the test; NO_SUIT when none.
    template <class Test>
    int mCheapestFirst(Test test) const;
    // The root's penalty rules.
    bool mUnshownFit(int suit, int threshold) const;
    bool mLeaveDoubleIn() const;
    sInvertedDoubleFacts mDoubleFacts() const;
};

#undef INVERTED_NODE

// The PCuebid module: "Cue Bids in a Precision Auction".
//
// Once a trump suit is known or a control cue bid has been made, the
// partnership cue-bids its first-round controls, then its second-round
// controls, and otherwise signs off in the trump suit or asks for aces with
// 4NT. The chart reads no convention card: it applies where earlier calls
// carry the type of a control cue bid or of an agreed trump suit. PGF hands
// its strong hands with a fit to it.
#pragma once

#include <array>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/responses/resp_common.h"

class CPCuebidComputeChart : public CComputeChart {
public:
    CPCuebidComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPCuebidInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "PCuebid";
    CPCuebidInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// The module's read-only view of an interpretation situation (analysed).
class CPCuebidInterpSituation : public CResponseInterpView {
public:
    explicit CPCuebidInterpSituation(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    // Partner agreed a trump suit, or the side has forced to game and made a
    // control cue bid, and partner has not bid game.
    bool mSuitable(CTestMarks& marks) const;
    // Counts the side's cue bids and finds the trump suit.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    // Per suit, the side's control cue bids in it.
    std::array<int, 4> m_cueBidCounts{};
    eSuit m_trumpSuit = NO_SUIT;

protected:
    // The indices of the side's calls (partner's and the player's own), oldest first.
    template <class TVisit>
    void mForOurCalls(TVisit const& visit) const;
    int mCueBids() const { return m_cueBidCounts[0] + m_cueBidCounts[1] + m_cueBidCounts[2] + m_cueBidCounts[3]; }
    // The cue bid is low enough to show a first-round / second-round control
    // below the trump game.
    bool mFirstRoundLevel(int const& bid) const;
    bool mSecondRoundLevel(int const& bid) const;
};

// One walk of the PCuebid chart for the player to call.
class CPCuebidComputeSituation : public CPCuebidInterpSituation, public CResponseNodes<CPCuebidComputeSituation> {
public:
    explicit CPCuebidComputeSituation(CBiddingSituation const& situation)
        : CPCuebidInterpSituation(situation), CResponseNodes<CPCuebidComputeSituation>(situation),
          m_bidding(situation)
    {
    }

    // The intro, then the walk from "RootNode".
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mRootNodeLogic(CTestMarks& marks) const;
    int mcheckSecondRoundControlCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mcheckSecondRoundControlLogic(CTestMarks& marks) const;
    int mfirstRoundControlCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int msecondRoundControlCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int msignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

private:
    CBiddingSituation const& m_bidding;
    CBiddingSituation const& mS() const { return m_bidding; }
    int mCheap(int suit) const { return mS().m_cheapestBid[suit]; }
    // A void or the ace / a singleton or the king.
    bool mFirstRoundControl(int suit) const;
    bool mSecondRoundControl(int suit) const;
    // A first-round control not yet cue-bid by the side, cheap enough / a
    // second-round control cheap enough.
    bool mFirstRoundCue(int suit) const;
    bool mSecondRoundCue(int suit) const;
    // The first suit above partner's strain, going round, that passes the
    // test (partner's strain and the trump suit left out); Pass when none.
    template <class TTest>
    int mCueAbovePartner(TTest const& test) const;
};

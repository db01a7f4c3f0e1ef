// The Unusual module: "Responding to, and Rebidding after, a Two-Suited Bid".
// It chooses and explains the answer to partner's unusual notrump or Michaels
// cue bid and the two-suiter's rebid, with and without interference. The
// overcall charts mark those calls with their type codes (22, 75), by which
// this chart finds its auctions.
#pragma once

#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CUnusualComputeChart : public CComputeChart {
public:
    CUnusualComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CUnusualInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Unusual";
    CUnusualInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

class CUnusualInterpSituation {
public:
    explicit CUnusualInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    // The opening strain and the two suits the two-suiter showed.
    void mInterpIntro(CTestMarks& marks);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;
    eSuit m_openingStrain = NO_SUIT;
    eSuit m_firstShownSuit = NO_SUIT;
    // NO_SUIT when the second suit is an unnamed minor.
    eSuit m_secondShownSuit = NO_SUIT;

    // Partner's, or the bidder's own, two-suiter is the unusual notrump.
    bool mPartnersUnusual() const { return m_situation.m_typeBack2 == 22; }
    bool mOwnUnusual() const { return m_situation.m_typeBack4 == 22; }
    bool mPartnersMichaels() const { return m_situation.m_typeBack2 == 75; }

private:
    CCallInfo mAnswerToUnusual(int const& call) const;
    CCallInfo mUnusualRebid(int const& call) const;
    CCallInfo mAnswerToMichaels(int const& call) const;
    CCallInfo mMichaelsRebid(int const& call) const;
    // The bid is in one of the suits shown.
    bool mShownSuit(int suit) const { return suit == m_firstShownSuit || suit == m_secondShownSuit; }
};

class CUnusualComputeSituation : public CChartComputeSituation {
public:
    explicit CUnusualComputeSituation(CBiddingSituation const& situation)
        : CChartComputeSituation(situation), m_view(situation)
    {
    }

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);

    CUnusualInterpSituation m_view;

    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualResponseInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualResponseNoInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidWeakCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mUnusualNoFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidWeakInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidWeakNoIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidStrongInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mRebidStrongNoInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mUnusualResponseInterferenceLogic(CTestMarks& marks) const;
    bool mUnusualResponseNoInterferenceLogic(CTestMarks& marks) const;

    int mMichaelsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRespIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRespNoIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidNoIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRespIntMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRespIntNoMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsNoIntFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsNoIntNoFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidWeakIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidStrongIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidWeakNoIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mMichaelsRebidStrongNoIntCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    bool mMichaelsRespIntLogic(CTestMarks& marks) const;
    bool mMichaelsRespNoIntLogic(CTestMarks& marks) const;

private:
    CBiddingSituation const& mS() const { return m_situation; }
    int mLen(int suit) const { return suit >= CLUBS && suit <= SPADES ? m_situation.m_length[suit] : 0; }
    int mPts(int suit) const { return m_situation.m_suitHCP[suit]; }
    // The cheapest legal bid in the strain, 0 (a pass) when none is left.
    int mBid(int strain) const { return strain >= CLUBS && strain <= NOTRUMP ? m_situation.m_cheapestBid[strain] : PASS; }
    // The cheapest bid in the strain exists and is no higher than the limit.
    bool mBidAtMost(int strain, int limit) const { return mBid(strain) != 0 && mBid(strain) <= limit; }
    bool mRhoPassed() const { return m_situation.m_callBack1 == PASS; }
    int mPartnersCall() const { return m_situation.m_callBack2; }
    // The strain of partner's call when it is a bid, else NO_SUIT.
    int mPartnersStrain() const;
    // The suit to support: the one of the two shown the bidder holds more
    // cards in (more points, then the first, on equal length).
    int mSupportSuit() const;
    // The two-suiter's rebid with 16 or more (15 or more after Michaels)
    // when the opponents acted or partner passed: rule 1 of both charts.
    int mStrongRebidAfterPartnersPass() const;
    // A suit in which partner has shown five cards and the bidder holds
    // three, among the suits given.
    bool mFit(int fromSuit) const;
};

// The LOpening module: "Deciding on an Opening Bid (La Majeure Cinquième)".
// It opens 1NT and 2NT by the notrump strength (HCP with a bonus for tens
// and jacks and for good five-card minors), 3NT on a solid minor, Namyats,
// 2C/2D by the two-level agreement (weak twos, Benjamin or strong twos),
// Flannery or Mini Roman 2D, four of a long major, three-level preempts, one
// of a suit with five-card majors, weak twos; and it explains every call
// made while nobody has opened.
#pragma once

#include <string>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/opening/opening_family.h"

class CLOpeningComputeChart : public CComputeChart {
public:
    CLOpeningComputeChart();
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CLOpeningInterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "LOpening";
    CLOpeningInterpChart();
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// What the La Majeure chart reads of the auction of the call explained (or
// to be made), built for one question.
class CLOpeningInterpSituation : public COpeningFamilyInterpSituation {
public:
    explicit CLOpeningInterpSituation(CInterpSituation const& situation) : COpeningFamilyInterpSituation(situation) {}

    bool mSuitable(CTestMarks& marks) const;
    CCallInfo mInterpret(int const& call, CTestMarks& marks) const { return mDoInterp(call, marks); }
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

private:
    CCallInfo mOneOfASuit(int const& call) const;
    CCallInfo mTwoLevel(int const& call) const;
    CCallInfo mPreempt(int const& call) const;
};

class CLOpeningComputeSituation : public COpeningFamilyComputeSituation {
public:
    explicit CLOpeningComputeSituation(CBiddingSituation const& situation);

    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path);
    // Sets the notrump bonus.
    void mComputeIntro(CTestMarks& marks);

    // Decision nodes.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mWeakTwos2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckFlanneryCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryGameForceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry4OfMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryPreemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTry1OfSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeak2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Terminal nodes.
    int m1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int m2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mPassCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mNamyatsBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mFourthSeatWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen2D2H2SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen4H4SCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mDoPreemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mOpen1OfSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const;
    int mTryWeak2D2H2S2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const;

    // Predicates.
    bool mRootNodeLogic(CTestMarks& marks) const;
    bool mTry2NTLogic(CTestMarks& marks) const;
    bool mTry3NTLogic(CTestMarks& marks) const;
    bool mCheckNamyatsLogic(CTestMarks& marks) const;
    bool mWeakTwosLogic(CTestMarks& marks) const;
    bool mWeakTwos2Logic(CTestMarks& marks) const;
    bool mCheckFlanneryLogic(CTestMarks& marks) const;
    bool mCheckMiniRomanLogic(CTestMarks& marks) const;
    bool mTry2H2SLogic(CTestMarks& marks) const;
    bool mTryStrongTwoLogic(CTestMarks& marks) const;
    bool mTry2D2H2SLogic(CTestMarks& marks) const;
    bool mTry4OfMajorLogic(CTestMarks& marks) const;
    bool mPreempt2Logic(CTestMarks& marks) const;
    bool mTry1OfSuitLogic(CTestMarks& marks) const;
    bool mTryWeak2D2H2SLogic(CTestMarks& marks) const;

    CLOpeningInterpSituation m_view;
    // Added to the HCP for the notrump openings: 1 for two or three suits
    // with the ten beside the jack or the queen, 2 for all four, and 1 for
    // each five-card minor with 6+ HCP.
    int m_notrumpBonus = 0;

private:
    // HCP plus the notrump bonus.
    int mNotrumpStrength() const { return mS().m_HCP + m_notrumpBonus; }
    // A strong one-suiter: L two cards longer than any other suit, with 20
    // TP and six cards headed by 6 HCP, or 22 TP and 20 HCP with the ace
    // and king of L.
    bool mStrongOneSuiter() const;
};

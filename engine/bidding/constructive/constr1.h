// The Constr1 module: "Bidding When Partner Has Bid (I)".
//
// Its interpretation explains a call of a player whose partner has already
// bid: CConstr1InterpSituation gives every call the player could make a type
// code (its intro) and then explains the call from that code. The same view
// serves other modules that hand an explanation over to Constr1 (they build it
// over their own interpretation situation and return its mInterpret), and the
// compute chart reads its facts. The compute chart is not built yet: it is
// registered under its name and priority and is never suitable.
#pragma once

#include "engine/bidding/core/interp_situation.h"
#include "engine/bidding/core/pending_chart.h"

class CConstr1ComputeChart : public CPendingComputeChart {
public:
    CConstr1ComputeChart();
};

class CConstr1InterpChart : public CInterpChart {
public:
    static constexpr const char* m_name = "Constr1";
    CConstr1InterpChart();

    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// A view of an interpretation situation (which must have had its general and
// interpretation analyses) with the Constr1 facts. It neither owns nor
// changes the situation.
class CConstr1InterpSituation {
public:
    explicit CConstr1InterpSituation(CInterpSituation const& situation);

    // Whether Constr1 applies to the auction: partner has made a call other
    // than pass, and no convention of partner's calls for another module.
    bool mSuitable(CTestMarks& marks) const;
    // The intro, then the explanation of the call.
    CCallInfo mInterpret(int const& call, CTestMarks& marks);
    // Fills the own members below; runs before any of them is read.
    void mInterpIntro(CTestMarks& marks);
    // The explanation of the call; the intro must have run.
    CCallInfo mDoInterp(int const& call, CTestMarks& marks) const;

    CInterpSituation const& m_situation;

    // The auction facts read here, under the situation's names.
    ePlayer const& m_player;
    ePlayer const& m_partner;
    ePlayer const& m_dealer;
    int const& m_numCalls;
    CVectorTCallFacade const& m_auction;
    CVectorCEngineCallInfoFacade const& m_callInfos;
    CVectorCMeaningFacade const& m_callMeanings;
    int const& m_lowestBid;
    int const& m_highestBid;
    int const& m_openingBid;
    ePlayer const& m_opener;
    CFixedLenVecSuit4<bool> const& m_unbid;
    CFixedLenVecSuit4<bool> const& m_opponentSuits;
    CFixedLenVecSuit5<int> const& m_cheapestBid;
    sRange const& m_partnerTP;
    sRange const& m_partnerHCP;
    CFixedLenVecSuit4<sRange> const& m_partnerLength;
    sRange const& m_ownTP;
    sRange const& m_ownHCP;
    CFixedLenVecSuit4<sRange> const& m_ownLength;
    CFixedLenVecSuit4<sRange> const& m_jointLength;
    CBiddingConventionCard::tValues const& m_ourCard;

    // Taken as they are when the view is built.
    const int m_typeBack1, m_typeBack2, m_typeBack3, m_typeBack4, m_typeBack5, m_typeBack6;
    const int m_callBack1, m_callBack2, m_callBack3, m_callBack4, m_callBack5;
    const int m_callBack6, m_callBack7, m_callBack8, m_callBack9, m_callBack10;
    const bool m_weHoldContract;
    const eSuit m_partnerBestFit;
    const ePlayer m_declarer;

    // Set by the intro.
    // Every call either opponent has made is a pass (true when they have made none).
    bool m_opponentsSilent = true;
    // The type each call of the player would carry.
    CFixedLenVecCall<eType> m_callTypes;
    // The first and the next different suit shown by partner's calls; NO_SUIT when none.
    eSuit m_partnerFirstSuit = NO_SUIT;
    eSuit m_partnerSecondSuit = NO_SUIT;
    // The suits in which one of the player's own earlier calls gave preference.
    CFixedLenVecSuit4<bool> m_preferenceSuits;

private:
    // The suit (not notrump) that call i of the auction shows; NO_SUIT when none.
    eSuit mSuitShown(int i) const;
    // Some call of the player's side is a bid whose meaning shows one strain
    // below the strain given; with oneLevel only one-level bids count.
    bool mSideShowedLowerStrain(int strain, bool oneLevel) const;
    // Some call of the player's side was game forcing.
    bool mSideGameForcing() const;
    bool mLaMajeure() const;
    bool mCardIsOn(int slot) const;

    CCallInfo mSlamExplanation(int const& call, CTestMarks& marks) const;
    bool mSnapdragon(int const& call, CCallInfo& info) const;
    bool mWolffRelay(int const& call, CCallInfo& info) const;
    bool mCompetitive(int const& call, CCallInfo& info) const;
    bool mNegativeDouble(int const& call, CCallInfo& info) const;
    bool mNaturalByType(int const& call, CCallInfo& info) const;
    void mRaise(int const& call, CMeaning& meaning, CCallInfo& info) const;
    void mOwnSuitRebid(int const& call, CMeaning& meaning) const;
    void mNewSuit(int const& call, CMeaning& meaning, CCallInfo& info) const;
};

// One partnership's agreements: convention card, lead and signalling
// choices, playing levels, bidding riskiness, the older form of its carding
// settings and a few switches for testing and for the play search.
//
// A plain value: copying is deep and members compare by value. The engine
// keeps both partnerships' profiles in a CFixedLenVecPartnership2<sPairProfile>.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/bidding_convention_card.h"
#include "engine/profiles/signal_agreements.h"

// The thinking budget of the bid, the opening lead and each of the first
// twelve tricks; 0 means rules only.
struct sPlayingLevel {
    int32_t m_biddingLevel = 0;
    int32_t m_openingLeadLevel = 0;
    CFixedLenVec<int, 12> m_aTrickLevels;

    bool operator==(const sPlayingLevel& other) const
    {
        return m_biddingLevel == other.m_biddingLevel &&
               m_openingLeadLevel == other.m_openingLeadLevel &&
               m_aTrickLevels == other.m_aTrickLevels;
    }

    // True when the bid, the lead and all twelve tricks have the same level.
    bool mGetAllSame() const;
};

// The checks of sPairProfile::mValid, in the order they are made.
enum eProfileCheck : int {
    kProfileValid = 0,
    kProfileNegativeLevel,
    kProfileRiskinessOutOfRange,
    kProfileOldSuitLeadsInvalid,
    kProfileOldNotrumpLeadsInvalid,
    kProfileOldGeneralInvalid,
    kProfileNewSignalsInvalid,
};

struct sPairProfile {
    // Chosen lead cards, parallel to the lead-convention tables of the same
    // name without m_aChosen: per row an ordinal bitmap over the holding,
    // 4096 its highest card.
    CFixedLenVec92<int> m_aChosenUnbidOpeningLeadsAgainstNotrump;
    CFixedLenVec7<int> m_aChosenPdSuitOpeningLeadsAgainstNotrump;
    CFixedLenVec4<int> m_aChosenBothSuitOpeningLeadsAgainstNotrump;
    CFixedLenVec28<int> m_aChosenOppSuitOpeningLeadsAgainstNotrump;
    CFixedLenVec66<int> m_aChosenUnbidOpeningLeadsAgainstSuit;
    CFixedLenVec5<int> m_aChosenPdSuitOpeningLeadsAgainstSuit;
    CFixedLenVec5<int> m_aChosenBothSuitOpeningLeadsAgainstSuit;
    CFixedLenVec4<bool> m_aSpecialOpeningLeads;  // indexed by eSpecialOpeningLead
    CFixedLenVec10<int> m_aChosenUnbidLaterLeadsAgainstNotrump;
    CFixedLenVec3<int> m_aChosenUnbidLaterLeadsAgainstSuit;
    // Yes/no carding agreements, indexed by the constants of signal_flag_names.h.
    CFixedLenVec6<bool> m_aSpecialLaterLeads;
    CFixedLenVec26<bool> m_aThirdHandAgreements;
    CFixedLenVec14<bool> m_aSuitPreferenceAgreements;
    CFixedLenVec20<bool> m_aDiscardingAgreements;
    CFixedLenVec9<bool> m_aGeneralCaseAgreements;
    sGeneralCaseEnumerationAgreements m_generalCaseEnumerationAgreements;
    CBiddingConventionCard m_conventionCard;
    sPlayingLevel m_playingLevel;
    // Calls, leads and plays are chosen at random among the legal ones.
    bool m_randomPlay = false;
    // Test controls: m_testKind selects a test step, often only together with
    // m_testSwitch. Both stay off in every profile the programs build.
    bool m_testSwitch = false;
    int32_t m_testKind = 0;
    // Whether the partnership's hands count as known to the card play; the
    // table supervisor sets it.
    bool m_seatsKnown = true;
    // The partnership's card play is improved by double-dummy analysis.
    bool m_doubleDummyCardplay = false;
    // Bidding-chart nodes write their names while this partnership bids.
    bool m_traceFlowcharts = false;
    // Bidding style, -2 .. 2.
    int32_t m_overcallingRiskiness = 0;
    int32_t m_preemptingRiskiness = 0;
    int32_t m_openingRiskiness = 0;
    // The older carding settings: per entry the number of the chosen option
    // (the labels are CSignalChoices::m_aAgainstSuit, m_aAgainstNT, m_aGeneral).
    CFixedLenVec<int, 30> m_aOldSignalsAgainstSuit;
    CFixedLenVec<int, 31> m_aOldSignalsAgainstNT;
    CFixedLenVec<int, 14> m_aOldSignalsGeneral;
    // At a trick level of 0 the card chosen by rules is still refined by
    // sampling while this is true.
    bool m_refineAtLevelZero = true;

    // The version line that opens the signal-choices block of a profile file.
    static constexpr char signalChoicesFileVersion[] = "090721";

    sPairProfile();

    bool operator==(const sPairProfile&) const = default;

    // True when the profile's test kind is the given number.
    bool mTestKind(int const& kind) const { return m_testKind == kind; }

    // Whether the engine may use the profile: levels not negative, riskiness
    // within -2 .. 2, old and new carding settings within their options.
    // The checks and the conversion below ask the carding agreements, so they
    // are built with them (orvell_play, engine/play).
    bool mValid() const { return mFirstFailedCheck() == kProfileValid; }
    // The first check that fails, in the order mValid makes them.
    eProfileCheck mFirstFailedCheck() const;

    // Derives every new lead and signal choice from the three old settings
    // vectors. Returns false and changes nothing when the old settings are
    // not all valid options. Throws "sPairProfile::mSetNewSignalsBasedOnOldSignals()"
    // when a lead-convention row is missing (the profile is then unchanged).
    bool mSetNewSignalsBasedOnOldSignals();

    // The signal-choices block: 319 lines, each a value and a "\t; " comment.
    void mWriteNewSignalChoicesToCurrentStreamLocation(std::ostream& out) const;
    // Reads the block; true only when all of it was read and accepted, and
    // only then are the new choices replaced. Never throws.
    bool mReadNewSignalChoicesFromCurrentStreamLocation(std::istream& in);

    // A card's place in a holding (0 the highest .. 12) as an ordinal bitmap;
    // other places throw "sPairProfile::mConvertHoldingIndexToOrdinalBitmap".
    static int mConvertHoldingIndexToOrdinalBitmap(int position);

    // Named lead agreements (lead_presets.h). Each test tells whether the
    // chosen leads follow the agreement; each turn-on rewrites only the
    // entries the agreement names (and, for lowest leads, sets its special
    // opening-lead flag). A row missing from its table throws the member's
    // own name, such as "sPairProfile::mTurnOnMUDLeadsVsNT()".
    bool mJournalistLeadsVsSuitAreOn() const;
    void mTurnOnJournalistLeadsVsSuit();
    bool mJournalistLeadsAreOnVsNT() const;
    void mTurnOnJournalistLeadsVsNT();
    bool mRusinowLeadsAreOnVsSuit() const;
    void mTurnOnRusinowLeadsVsSuit();
    bool mZeroOrTwoHigherLeadsVsSuitAreOn() const;
    void mTurnOnZeroOrTwoHigherLeadsVsSuit();
    bool mZeroOrTwoHigherLeadsAreOnVsNT() const;
    void mTurnOnZeroOrTwoHigherLeadsVsNT();
    bool mMUDLeadsVsSuitAreOn() const;
    void mTurnOnMUDLeadsVsSuit();
    bool mMUDLeadsAreOnVsNT() const;
    void mTurnOnMUDLeadsVsNT();
    bool mThirdFifthLeadsVsSuitAreOn() const;
    void mTurnOnThirdFifthLeadsVsSuit();
    bool mThirdFifthLeadsAreOnVsNT() const;
    void mTurnOnThirdFifthLeadsVsNT();
    bool mFourthBestLeadsVsSuitAreOn() const;
    void mTurnOnFourthBestLeadsVsSuit();
    bool mFourthBestLeadsAreOnVsNT() const;
    void mTurnOnFourthBestLeadsVsNT();
    bool mLowestLeadsAreOnVsNT() const;
    void mTurnOnLowestLeadsVsNT();

private:
    // Copies the new lead and signal choices (the members the signal-choices
    // block carries) from another profile.
    void mCopyNewSignalChoicesFrom(const sPairProfile& other);
};

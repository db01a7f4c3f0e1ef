// The position of a computer defender at a turn after the opening lead, as
// the defender's rules see it: what partner's leads, follows and discards
// have shown (the signal reading), the record of the defender's own signals,
// the choice of a lead, of a card in second, third or fourth seat, of a ruff
// or a discard, and the final card moved onto the cards that the
// partnership's carding agreements allow.
//
// The rules decide on translated holdings (the highest unplayed card of a
// suit is the ace bit), so one pattern serves every stage of the play; the
// chosen card is mapped back to its real rank at the end. Cards are returned
// as (suit, rank bit), rank 0 for no card.
//
// A situation lives for one card choice. What the defender remembers between
// turns (its own signals per suit and the replay records that keep them up to
// date) lives in the caller and is passed in by reference.
#pragma once

#include "engine/model/card.h"
#include "engine/play/primitive_signal.h"
#include "engine/situations/after_opening_lead_situation.h"

class CDefenderPlaySituation : public CAfterOpeningLeadSituation {
public:
    // A row of the discard tables: a length and the honours (over the
    // translated ace, king, queen and jack) of a holding that is harmful to
    // discard from.
    struct sLengthAndHonors {
        int m_length;
        int m_honors;
    };

    // Reading codes of the signal analysis, besides the two base constants.
    static constexpr int kNothingShown = 128;
    static constexpr int kEncouraged = 144;
    static constexpr int kHighLow = 160;
    static constexpr int kJackLed = 176;
    static constexpr int kQueenLed = 184;
    static constexpr int kKingLed = 192;

    static tBySeatAndSuit mEverySeatAndSuit(int const& value)
    {
        const CFixedLenVecSuit4<int> row(value);
        return tBySeatAndSuit(row, row, row, row);
    }

    static const CFixedLenVec7<sLengthAndHonors> m_harmfulDiscards;
    static const CFixedLenVec7<int> m_dummyHarmfulKeycards;
    static const CFixedLenVec6<sLengthAndHonors> m_mostlyHarmfulDiscards;

    // The full position constructor of the base.
    using CAfterOpeningLeadSituation::CAfterOpeningLeadSituation;
    CDefenderPlaySituation(CDefenderPlaySituation const&) = delete;
    CDefenderPlaySituation& operator=(CDefenderPlaySituation const&) = delete;

    // ---- The card choice (defender_card_choice.cpp) ----

    // The defender's card (real rank). Reads and brings up to date the
    // caller's signal history and its replay records.
    sCard mHintPlay(CFixedLenVecSuit4<ePrimitiveSignal>& history, int& replayedTricks, tHand& ownReplayHand,
                    tHand& dummyReplayHand, CFixedLenVecPartnership2<int>& replayTricksWon, CTestMarks& marks);
    // The card once the analyses have run (real rank).
    sCard mComputeDefendersPlay(CTestMarks& marks) const;
    // The card in second to fourth seat (translated rank).
    sCard mComputeDefendersAfterLead(CTestMarks& marks) const;
    // The rule card r (real rank) moved onto the allowed set of the suit,
    // given the own real holding of the suit.
    static int mMoveOntoAllowed(int const& rule, int const& allowed, int const& holding);
    // The cards of `suit` that the partnership's carding agreements allow;
    // 0 when they give no answer.
    int mAllowedCards(eSuit const& suit, CTestMarks& marks) const;

    // ---- Signal reading (defender_signal_reading.cpp) ----

    void mDefenderSignalAnalysis(CTestMarks& marks);
    void mDefenderSpecificAnalysis(CTestMarks& marks);
    // Brings the caller's records up to the current trick by replaying the
    // tricks not yet replayed; leaves the history in m_signalHistory.
    int mGetSignalHistory(CFixedLenVecSuit4<ePrimitiveSignal>& history, int& replayedTricks, tHand& ownReplayHand,
                          tHand& dummyReplayHand, CFixedLenVecPartnership2<int>& replayTricksWon, CTestMarks& marks);
    ePrimitiveSignal mOpeningLeadSignalHistory(eSuit const& suit) const;
    ePrimitiveSignal mLeadSignalHistory(eSuit const& suit) const;
    ePrimitiveSignal mFollowSignalHistory(eSuit const& suit, CTestMarks& marks) const;
    ePrimitiveSignal mComputeSignalingSignal() const;
    // The card with which the defender signals when it follows suit and
    // nothing else calls for a card (translated).
    int mComputeSignalingRank() const;

    // ---- Leads (defender_leads.cpp) ----

    sCard mComputeDefendersLead(CTestMarks& marks) const;
    int mGetCardToLead(eSuit const& suit, CTestMarks& marks) const;
    void mScoreTrumpLead(int& score, CTestMarks& marks) const;
    void mScoreLength(eSuit const& suit, int& score) const;
    void mScoreHonors(eSuit const& suit, int& score, CTestMarks& marks) const;
    void mScorePlay(eSuit const& suit, int& score, CTestMarks& marks) const;
    void mScoreDummy(eSuit const& suit, int& score) const;
    // The most cards declarer can still hold in the suit.
    int mMaxDeclarerLen(eSuit const& suit) const;
    // Partner can be seen to ruff the suit without declarer overruffing.
    bool mPartnerKnownRuffingWithoutDeclarerOverruff(eSuit const& suit) const;
    bool mPartnerKnownNotRuffing(eSuit const& suit) const;
    // Dummy's one or two cards are touching honours that fall under higher cards.
    bool mDroppableHonorsInDummy(eSuit const& suit) const;

    // ---- Following play, ruffs and discards (defender_following_play.cpp) ----

    // The card the position calls for in the suit led, 0 for no preference.
    int mComputePreferredFollowRank(CTestMarks& marks) const;
    int mGetSureOutsideWinners(CTestMarks& marks) const;
    int mSecondPlayerPreferredFollowRank(int const& sureWinners, CTestMarks& marks) const;
    int mThirdPlayerPreferredFollowRank(int const& sureWinners, CTestMarks& marks) const;
    int mThirdPlayerBeforeDummyPreferredFollowRank(int const& sureWinners, CTestMarks& marks) const;
    int mThirdPlayerAfterDummyPreferredFollowRank(int const& sureWinners) const;
    int mFourthPlayerPreferredFollowRank(int const& sureWinners) const;
    int mThirdOrFourthPlayerWinCheaply() const;
    sCard mRuffOrDiscard(CTestMarks& marks) const;
    bool mShouldRuff(CTestMarks& marks) const;
    bool mShouldOverruff() const;
    int mRuffingCard() const;
    int mScoreDiscard(eSuit const& suit, CTestMarks& marks) const;
    int mDiscardRank(eSuit const& suit) const;

    // Per seat and suit: what the seat's leads and plays showed, the reading
    // of its first discard, and the real rank of the card that gave them.
    // The replay situations never read partner's signals: they start empty.
    tBySeatAndSuit m_signalReading = mEverySeatAndSuit(kNothingShown);
    tBySeatAndSuit m_discardSignal = mEverySeatAndSuit(kNothingShown);
    tBySeatAndSuit m_signalCard = mEverySeatAndSuit(0);
    // The signals the defender's own cards have given, per suit.
    CFixedLenVecSuit4<ePrimitiveSignal> m_signalHistory = CFixedLenVecSuit4<ePrimitiveSignal>(NO_PRIMITIVE_SIGNAL);
    // Partner's signal per suit, resolved for use.
    CFixedLenVecSuit4<int> m_partnerSignal = CFixedLenVecSuit4<int>(kNothingShown);
    tHand const& m_dummyTranslated = m_translatedVisibleHand;
    // In every suit dummy holds, dummy's lowest card beats every other card left.
    bool m_dummyAllWinners = false;

private:
    // The notation of the rules: own (h, n), dummy's (D, Dn) and unseen
    // (U, Un) translated holdings and lengths of a suit.
    int mH(int s) const { return m_translatedOwnHand.m_holdings[s]; }
    int mN(int s) const { return m_translatedOwnHand.m_lengths[s]; }
    int mD(int s) const { return m_dummyTranslated.m_holdings[s]; }
    int mDn(int s) const { return m_dummyTranslated.m_lengths[s]; }
    int mU(int s) const { return m_translatedUnseenCards.m_holdings[s]; }
    int mUn(int s) const { return m_translatedUnseenCards.m_lengths[s]; }
    ePlayer mPartner() const { return mPartnerOf(m_player); }
    bool mBeforeDummy() const { return m_player == m_declarerLho; }
    bool mAfterDummy() const { return m_player == m_declarerRho; }
    bool mNotrump() const { return m_trump == NOTRUMP; }
    bool mPartnerWins() const { return m_currentWinner == mPartner(); }
    bool mShownOut(int seat, int s) const { return m_knownVoid[seat][s]; }
    int mShownLength(int seat, int s) const { return m_shownMinLengths[seat][s]; }
    // Dummy holds trumps (never in notrump).
    bool mDummyHasTrumps() const { return !mNotrump() && mDn(m_trump) > 0; }
    // The lowest own card of the suit led above the winning card.
    int mCheapestWinner() const;
    // The second-hand rules once the special holdings are dealt with.
    int mSecondHandDetails(int const& sureWinners) const;
};

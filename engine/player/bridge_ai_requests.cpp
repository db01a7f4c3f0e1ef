// The three requests of the table supervisor to the computer player of the
// seat to act. The player decides nothing itself: it routes each situation to
// its decision code and keeps, or starts afresh, the declarer's plan and the
// defender's signal history it carries from one request to the next.
#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/play_out.h"
#include "engine/bidding/core/simulation_judge.h"
#include "engine/model/calls.h"
#include "engine/play/opening_lead_situation.h"
#include "engine/play/signal_choices.h"
#include "engine/player/bridge_ai.h"
#include "engine/player/card_choice.h"
#include "engine/player/rule_card_hooks.h"
#include "engine/situations/after_opening_lead_situation.h"

namespace {

// The lead judge's solves go through the computer player's solver, so its
// table serves every judged lead and the cross-check covers them.
class CPlayerLeadSearch : public CLeadSearch {
public:
    CPlayerLeadSearch(CBridgeAI& ai, CFixedLenVecPartnership2<sPairProfile> const& profiles)
        : m_ai(ai), m_profiles(profiles)
    {
    }
    void mPrepare(eSuit const& trump) override { m_ai.mUlcisciPrepare(0, trump); }
    int mSearch(long const& limit, tUlcisciHand const* hands, ePlayer const& toPlay, eSuit const& trump,
                sCard const& lead, bool& interrupted, CThreadCommunicator& communicator) override
    {
        const tUlcisciHand gone;
        const bool crossCheck = m_profiles[mPartnershipOf(toPlay)].mTestKind(CCardChoice::kCrossCheckTestKind);
        return m_ai.mUlcisciSearch(limit, hands, gone, toPlay, trump, 0, 1, &lead, interrupted, communicator,
                                   crossCheck, false);
    }

private:
    CBridgeAI& m_ai;
    CFixedLenVecPartnership2<sPairProfile> const& m_profiles;
};

// The partnership's opening-lead agreements, for the simulation judge.
class CAgreedLeadChooser : public CLeadCardChooser {
public:
    int mNewSignalingCardsOpeningLead(CTestMarks& marks, eSuit const& suit, tHand const& hand,
                                      sPairProfile const& profile, int const& leaderShown, int const& lhoShown,
                                      int const& partnerShown, int const& rhoShown, int const& contract,
                                      bool const& oddShape) const override
    {
        return CSignalChoices::mNewSignalingCardsOpeningLead(
            marks, true, suit, hand, profile.m_aChosenUnbidOpeningLeadsAgainstNotrump,
            profile.m_aChosenPdSuitOpeningLeadsAgainstNotrump, profile.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
            profile.m_aChosenOppSuitOpeningLeadsAgainstNotrump, profile.m_aChosenUnbidOpeningLeadsAgainstSuit,
            profile.m_aChosenPdSuitOpeningLeadsAgainstSuit, profile.m_aChosenBothSuitOpeningLeadsAgainstSuit,
            profile.m_aSpecialOpeningLeads, profile.m_aSuitPreferenceAgreements,
            profile.m_generalCaseEnumerationAgreements, leaderShown, lhoShown, partnerShown, rhoShown, contract,
            oddShape, profile.m_testKind, profile.m_testSwitch);
    }
};

}  // namespace

int CBridgeAI::mHintCall(CBiddingSituation& situation, CTestMarks& marks, bool const& recordPath,
                         std::string& chartName, std::string& path)
{
    return situation.mHintCall(marks, recordPath, chartName, path);
}

sCard CBridgeAI::mHintOpeningLead(COpeningLeadSituation& situation, CTestMarks& marks)
{
    m_lastCardFallback = false;
    const sCard ruleCard = situation.mHintOpeningLead(marks);
    const sPairProfile& profile = situation.m_profiles[mPartnershipOf(situation.m_player)];
    // A partnership that plays at random keeps its random lead; one that
    // asks for double-dummy card play leaves the lead to the supervisor.
    if (profile.m_randomPlay || profile.m_playingLevel.m_openingLeadLevel <= 0 || profile.m_doubleDummyCardplay)
        return ruleCard;
    const int contract = situation.m_contract;
    const int lowestBid = contract % 16 == NOTRUMP ? contract + 12 : contract + 1;
    CBiddingSituation bidding(situation.m_player, situation.m_dealer, situation.m_vulnerability,
                                    situation.m_partScores, situation.m_auction, situation.m_numCalls, lowestBid,
                                    contract, situation.m_highestBidder, false, false, situation.m_doubling,
                                    situation.m_scoreType, situation.m_profiles, situation.m_hand,
                                    situation.m_interpretations, situation.m_meanings, situation.m_callInfos,
                                    situation.m_callMeanings, situation.m_communicator);
    const CAgreedLeadChooser chooser;
    CPlayerLeadSearch search(*this, situation.m_profiles);
    bidding.m_leadSearch = &search;
    return bidding.mJudgeOpeningLead(marks, ruleCard, situation.m_declarer, contract, situation.m_doubling, chooser);
}

bool CBridgeAI::mComputeDoubleDummyPlay(CAfterOpeningLeadSituation const& situation, sCard& card,
                                        CTestMarks& marks)
{
    CAfterOpeningLeadSituation analysed(situation);
    analysed.mGeneralCaseAnalysis(marks);
    analysed.mGeneralPlayAnalysis(marks);
    analysed.mAfterOpeningLeadAnalysis(marks);
    return mCardChoice().mComputeDoubleDummyPlay(analysed, card, *this, marks);
}

sCard CBridgeAI::mHintPlay(CAfterOpeningLeadSituation& situation, CTestMarks& marks)
{
    const int trick = situation.m_trickIndex;
    const int position = situation.m_cardsInTrick;
    const sPairProfile& profile = situation.m_profiles[mPartnershipOf(situation.m_player)];
    // Search refines the rules' card from the first trick to the twelfth,
    // at a level above 0 or at a table a person plays at; never for a
    // partnership that plays at random or leaves its play to the supervisor.
    auto searched = [&](sCard& card, bool fallback) {
        bool decided = false;
        if (trick <= 11 && !profile.m_randomPlay && !profile.m_doubleDummyCardplay &&
            (profile.m_playingLevel.m_aTrickLevels[trick] > 0 || profile.m_refineAtLevelZero))
            decided = mComputeDoubleDummyPlay(situation, card, marks);
        m_lastCardFallback = fallback && !decided;
    };
    bool fallback = false;
    if (mPartnershipOf(situation.m_player) == mPartnershipOf(situation.m_declarer)) {
        // The plan a lead leaves for third hand holds only for that third
        // hand, while the leader's partner still holds what it held then.
        if (trick != m_tacticsTrick || position != m_tacticsPosition || !(situation.m_hand == m_tacticsHand))
            mResetTactics();
        if (position == 0) {
            m_tacticsTrick = trick;
            m_tacticsPosition = 2;
            m_tacticsHand = situation.m_otherVisibleHand;
        }
        sCard card = DeclarerRuleCard(situation, *this, marks, fallback);
        // A card from a claim of the remaining tricks is never searched.
        if (card.suit >= CLUBS && card.suit <= SPADES && m_tactics[card.suit] == TACTIC_CLAIM)
            m_lastCardFallback = fallback;
        else
            searched(card, fallback);
        return card;
    }

    // The signal history carries on only while this player keeps defending
    // the same deal in order; anything else replays it from the first trick.
    if (trick <= m_signalHistoryTrick || !(situation.m_hand == m_handAfterLastPlay)) {
        m_signalHistoryTrick = 0;
        mResetSignalHistory();
        m_signalHistoryOwnHand = situation.m_ownOriginalHand;
        m_signalHistoryDummyHand = situation.m_otherVisibleOriginalHand;
    }
    sCard card = DefenderRuleCard(situation, *this, marks, fallback);
    // The history follows the rules' card; a card the search changes makes
    // the next request replay the history from the first trick.
    m_handAfterLastPlay = situation.m_hand;
    if (card.suit >= CLUBS && card.suit <= SPADES) {
        m_handAfterLastPlay.m_holdings[card.suit] &= ~card.rank;
        --m_handAfterLastPlay.m_lengths[card.suit];
    }
    searched(card, fallback);
    return card;
}

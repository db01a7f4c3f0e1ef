// The three requests of the table supervisor to the computer player of the
// seat to act. The player decides nothing itself: it routes each situation to
// its decision code and keeps, or starts afresh, the declarer's plan and the
// defender's signal history it carries from one request to the next.
#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/simulation_judge.h"
#include "engine/model/calls.h"
#include "engine/play/defender_play_situation.h"
#include "engine/play/opening_lead_situation.h"
#include "engine/play/signal_choices.h"
#include "engine/search/after_opening_lead_situation.h"
#include "engine/player/bridge_ai.h"

namespace {

// The card of the declarer's rules. A partnership that plays at random gets
// a random legal card; the rules themselves are not built yet, so any other
// request fails and the supervisor's fallback card stands.
sCard RuleCard(CAfterOpeningLeadSituation& situation)
{
    if (situation.m_profiles[mPartnershipOf(situation.m_player)].m_randomPlay) return situation.mRandomPlay();
    throw "CBridgeAI::mHintPlay(): card-play rules not built";
}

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
    const sCard ruleCard = situation.mHintOpeningLead(marks);
    const sPairProfile& profile = situation.m_profiles[mPartnershipOf(situation.m_player)];
    // A partnership that plays at random keeps its random lead; one that
    // asks for double-dummy card play leaves the lead to the supervisor.
    if (profile.m_randomPlay || profile.m_playingLevel.m_openingLeadLevel <= 0 || profile.m_doubleDummyCardplay)
        return ruleCard;
    const int contract = situation.m_contract;
    const int lowestBid = contract % 16 == NOTRUMP ? contract + 12 : contract + 1;
    const CBiddingSituation bidding(situation.m_player, situation.m_dealer, situation.m_vulnerability,
                                    situation.m_partScores, situation.m_auction, situation.m_numCalls, lowestBid,
                                    contract, situation.m_highestBidder, false, false, situation.m_doubling,
                                    situation.m_scoreType, situation.m_profiles, situation.m_hand,
                                    situation.m_interpretations, situation.m_meanings, situation.m_callInfos,
                                    situation.m_callMeanings, situation.m_communicator);
    const CAgreedLeadChooser chooser;
    return bidding.mJudgeOpeningLead(marks, ruleCard, situation.m_declarer, contract, situation.m_doubling, chooser);
}

sCard CBridgeAI::mHintPlay(CAfterOpeningLeadSituation& situation, CTestMarks& marks)
{
    const int trick = situation.m_trickIndex;
    const int position = situation.m_cardsInTrick;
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
        return RuleCard(situation);
    }

    // The signal history carries on only while this player keeps defending
    // the same deal in order; anything else replays it from the first trick.
    if (trick <= m_signalHistoryTrick || !(situation.m_hand == m_handAfterLastPlay)) {
        m_signalHistoryTrick = 0;
        mResetSignalHistory();
        m_signalHistoryOwnHand = situation.m_ownOriginalHand;
        m_signalHistoryDummyHand = situation.m_otherVisibleOriginalHand;
    }
    CDefenderPlaySituation defender(
        situation.m_player, situation.m_dealer, situation.m_vulnerability, situation.m_partScores,
        situation.m_auction, situation.m_numCalls, situation.m_highestBidder, situation.m_doubling,
        situation.m_scoreType, situation.m_profiles, situation.m_hand, situation.m_interpretations,
        situation.m_meanings, situation.m_callInfos, situation.m_communicator, situation.m_contractFromAuction,
        situation.m_contract, situation.m_trump, situation.m_declarer, situation.m_dummy, situation.m_playRecord,
        situation.m_trickIndex, situation.m_cardsInTrick, situation.m_trickLeaders, situation.m_tricksWon,
        situation.m_otherVisibleHand, situation.m_ownOriginalHand, situation.m_otherVisibleOriginalHand);
    const sCard card = defender.mHintPlay(m_signalHistory, m_signalHistoryTrick, m_signalHistoryOwnHand,
                                          m_signalHistoryDummyHand, m_signalHistoryTricksWon, marks);
    if (card.rank == 0) throw "CBridgeAI::mHintPlay()";
    m_handAfterLastPlay = situation.m_hand;
    m_handAfterLastPlay.m_holdings[card.suit] &= ~card.rank;
    --m_handAfterLastPlay.m_lengths[card.suit];
    return card;
}

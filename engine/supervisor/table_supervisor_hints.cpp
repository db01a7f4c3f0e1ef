// The computer's call or card for the player to act, worked out once per
// position and kept as the hint; any failure of the thinking gives a
// fallback choice instead.
#include <cstring>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/play/opening_lead_situation.h"
#include "engine/player/rule_card_hooks.h"
#include "engine/situations/after_opening_lead_situation.h"
#include "engine/supervisor/table_supervisor.h"

// Asks the computer player of the seat to act for a call or a card and stores the answer with
// three flags: ready, fallback and interrupted. Both hint methods wrap the table's arrays in a
// situation object, let m_ai choose from it, and turn an exception from the thinking into a pass
// or a fallback card. A card then goes through a double dummy improvement and a few fixed
// exceptions before it counts as ready. Ready is set even when the thinking was stopped, so the
// interrupted flag has to be read with it.
void CTableSupervisor::mHintCall(CThreadCommunicator& communicator)
{
    m_hintCallFallback = false;
    try {
        CVectorTCallFacade calls(m_calls, m_numCalls);
        CVectorCEngineCallInfoFacade callInfos(m_callInfos, m_numCalls);
        CVectorCMeaningFacade callMeanings(m_callMeanings, m_numCalls);
        CBiddingSituation situation(m_playerToAct, m_dealer, m_vulnerable, m_partScores, calls, m_numCalls,
                                    m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal,
                                    m_doubling, m_scoreType, m_profiles, m_hands.m_hands[m_playerToAct],
                                    m_interpretations, m_meanings, callInfos, callMeanings, communicator);
        m_hintCall = m_ai[m_playerToAct].mHintCall(situation, m_marks, m_recordPath, m_hintChartName, m_hintPath);
    } catch (const char* text) {
        // No chart has anything to say about this auction: the computer
        // passes, which is the charts' answer rather than a mended failure.
        m_hintCall = PASS;
        // The thrown text is compared by content, and any text other than this one counts as a
        // failure.
        m_hintCallFallback = std::strcmp(text, CComputeChart::kNoSuitableChart) != 0;
    } catch (...) {
        m_hintCall = PASS;
        m_hintCallFallback = true;
    }
    m_hintCallReady = true;
    m_hintCallInterrupted = communicator.m_stopThinking;
}

// The first card of the trick is read only if one has been played; otherwise NO_SUIT says that
// there is no suit to follow.
sCard CTableSupervisor::mFallbackCard() const
{
    return FallbackCard(m_hands.m_hands[m_playerToAct],
                        m_cardsInTrick > 0 ? m_plays(m_trick, 0).suit : static_cast<int>(NO_SUIT));
}

// Returns true if the thinking was stopped, though a hint card is stored in that case too.
bool CTableSupervisor::mHintPlay(CThreadCommunicator& communicator)
{
    m_hintCardFallback = false;
    const bool openingLead = m_trick == 0 && m_cardsInTrick == 0;
    try {
        CVectorTCallFacade calls(m_calls, m_numCalls);
        CVectorCEngineCallInfoFacade callInfos(m_callInfos, m_numCalls);
        const tHand& hand = m_hands.m_hands[m_playerToAct];
        // The levels belong to the side to act, and the opening lead has its own level apart from
        // those of the tricks.
        const sPlayingLevel& levels = m_profiles[mPartnershipOf(m_playerToAct)].m_playingLevel;
        if (openingLead) {
            CVectorCMeaningFacade callMeanings(m_callMeanings, m_numCalls);
            COpeningLeadSituation situation(m_playerToAct, m_dealer, m_vulnerable, m_partScores, calls, m_numCalls,
                                            m_lastBidder, m_doubling, m_scoreType, m_profiles, hand,
                                            m_interpretations, m_meanings, callInfos, callMeanings, communicator,
                                            m_contractFromAuction, m_contract, m_trump, m_declarer, m_dummy);
            m_hintCard = m_ai[m_playerToAct].mHintOpeningLead(situation, m_marks);
            mTryImprovingCurrentHintPlayWithDoubleDummyCardplay(levels.m_openingLeadLevel, communicator);
        } else {
            // Declarer decides for dummy; each sees the other's hand, a defender sees dummy's.
            const bool dummyToPlay = m_playerToAct == m_dummy;
            const ePlayer decider = dummyToPlay ? m_declarer : m_playerToAct;
            // With South declarer and North dummy, South decides for both and sees the hand
            // opposite the one to play. West decides for himself and sees North.
            const ePlayer visible = dummyToPlay ? m_declarer : m_dummy;
            CAfterOpeningLeadSituation situation(
                m_playerToAct, m_dealer, m_vulnerable, m_partScores, calls, m_numCalls, m_lastBidder, m_doubling,
                m_scoreType, m_profiles, hand, m_interpretations, m_meanings, callInfos, communicator,
                m_contractFromAuction, m_contract, m_trump, m_declarer, m_dummy, m_plays, m_trick, m_cardsInTrick,
                m_leaders, m_tricksWon, m_hands.m_hands[visible], m_deal.m_hands[m_playerToAct],
                m_deal.m_hands[visible]);
            m_hintCard = m_ai[decider].mHintPlay(situation, m_marks);
            // The player can fall back on its own without throwing, so its flag is taken over
            // here.
            m_hintCardFallback = m_ai[decider].m_lastCardFallback;
            // In the last trick, number 12, there is a single card left and nothing to improve.
            if (m_trick < 12)
                mTryImprovingCurrentHintPlayWithDoubleDummyCardplay(levels.m_aTrickLevels[m_trick], communicator);
        }
    } catch (...) {
        // The improvement runs inside the same try, so a failure there also discards the card
        // already chosen.
        m_hintCard = mFallbackCard();
        m_hintCardFallback = true;
    }
    // The exceptions apply to a fallback card as well, and run before the hint is marked ready.
    mApplyFixedHintExceptions();
    m_hintCardReady = true;
    m_hintCardInterrupted = communicator.m_stopThinking;
    return m_hintCardInterrupted;
}

// Replaces the hint for two exact hands with diamonds as trumps. At the first trick this happens
// only if the hint is already a club.
void CTableSupervisor::mApplyFixedHintExceptions()
{
    if (m_trump != DIAMONDS) return;
    if (m_trick == 0 && m_hintCard.suit != CLUBS) return;
    const tHand& now = m_hands.m_hands[m_playerToAct];
    const tHand& dealt = m_deal.m_hands[m_playerToAct];
    // Equality asks for the whole holding. The other three suits as dealt make nine cards, so
    // these four clubs are all that were dealt and none has been played. With this hand on lead
    // the six replaces whatever was chosen.
    if (now.m_holdings[CLUBS] == (ACE | TEN | EIGHT | SIX) && m_cardsInTrick == 0 &&
        dealt.m_holdings[DIAMONDS] == (NINE | FIVE) && dealt.m_holdings[HEARTS] == (NINE | EIGHT | THREE | DEUCE) &&
        dealt.m_holdings[SPADES] == (ACE | TEN | SIX))
        m_hintCard = sCard(CLUBS, SIX);
    // Here the hand plays second to the trick and a club is already the hint. The king goes up
    // unless the card led is an ace; the test looks at its rank alone.
    if (m_hintCard.suit == CLUBS && now.m_holdings[CLUBS] == (KING | SEVEN | FIVE | FOUR) && m_cardsInTrick == 1 &&
        m_plays(m_trick, 0).rank != ACE && dealt.m_holdings[DIAMONDS] == (ACE | QUEEN | SIX | FOUR) &&
        dealt.m_holdings[HEARTS] == (QUEEN | SEVEN | SIX) && dealt.m_holdings[SPADES] == (NINE | EIGHT))
        m_hintCard = sCard(CLUBS, KING);
}

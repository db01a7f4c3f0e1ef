#include "engine/situations/after_opening_lead_situation.h"

#include <atomic>

#include "engine/model/ut.h"

CAfterOpeningLeadSituation::CAfterOpeningLeadSituation(
    ePlayer const& player, ePlayer const& dealer, CFixedLenVecPartnership2<bool> const& vulnerability,
    CFixedLenVecPartnership2<int> const& partScores, CVectorTCallFacade const& auction, int const& numCalls,
    ePlayer const& highestBidder, eContractDoubling const& doubling, eDealScoreType const& scoreType,
    CFixedLenVecPartnership2<sPairProfile> const& profiles, tHand const& hand,
    CFixedLenVecPlayer4<CInterpretation> const& interpretations, CFixedLenVecPlayer4<CMeaning> const& meanings,
    CVectorCEngineCallInfoFacade const& callInfos, CThreadCommunicator& communicator,
    bool const& contractFromAuction, int const& contract, eSuit const& trump, ePlayer const& declarer,
    ePlayer const& dummy, CFixedLenVec13By4<sCard> const& playRecord, int const& trickIndex, int const& cardsInTrick,
    CFixedLenVec<ePlayer, 14> const& trickLeaders, CFixedLenVecPartnership2<int> const& tricksWon,
    tHand const& otherVisibleHand, tHand const& ownOriginalHand, tHand const& otherVisibleOriginalHand)
    : CAnyPlayingSituation(player, dealer, vulnerability, partScores, auction, numCalls, highestBidder, doubling,
                           scoreType, profiles, hand, interpretations, meanings, callInfos, communicator,
                           contractFromAuction, contract, trump, declarer, dummy),
      m_playRecord(playRecord),
      m_trickIndex(trickIndex),
      m_cardsInTrick(cardsInTrick),
      m_trickLeaders(trickLeaders),
      m_tricksWon(tricksWon),
      m_otherVisibleHand(otherVisibleHand),
      m_ownOriginalHand(ownOriginalHand),
      m_otherVisibleOriginalHand(otherVisibleOriginalHand)
{
}

bool CAfterOpeningLeadSituation::mHasOddHandForVinje(tHand const& hand)
{
    int odd = 0;
    for (int s = CLUBS; s <= HEARTS; ++s) odd += hand.m_lengths[s] & 1;
    return odd >= 2;
}

sCard CAfterOpeningLeadSituation::mRandomPlay() const
{
    // One generator for the program run. Successive decisions may run on
    // different threads, so a draw takes the state and advances it in one step.
    static std::atomic<uint32_t> state{1};
    uint32_t old = state.load(std::memory_order_relaxed);
    while (!state.compare_exchange_weak(old, sPlayRandom::mNextState(old), std::memory_order_relaxed)) {
    }
    return mRandomPlayForDraw(sPlayRandom::mDrawOf(sPlayRandom::mNextState(old)));
}

sCard CAfterOpeningLeadSituation::mRandomPlayForDraw(int const& draw) const
{
    int suit = CLUBS;
    int position = 0;
    const eSuit led = m_cardsInTrick > 0 ? m_playRecord(m_trickIndex, 0).suit : NO_SUIT;
    if (led != NO_SUIT && m_hand.m_lengths[led] > 0) {
        suit = led;
        position = draw % m_hand.m_lengths[led];
    } else {
        position = draw % (13 - m_trickIndex);
        while (position >= m_hand.m_lengths[suit]) position -= m_hand.m_lengths[suit++];
    }
    int holding = m_hand.m_holdings[suit];
    for (; position > 0; --position) holding &= holding - 1;
    return sCard(static_cast<eSuit>(suit), holding & -holding);
}

void CAfterOpeningLeadSituation::mAfterOpeningLeadAnalysis(CTestMarks&)
{
    m_declarerRho = static_cast<ePlayer>((m_declarer + 3) & 3);
    m_declarerLho = mNextPlayer(m_declarer);
    m_declarerSideTricks = m_tricksWon[mPartnershipOf(m_declarer)];
    m_defenderTricks = m_tricksWon[mPartnershipOf(m_declarerLho)];
    m_undertricks = m_defenderTricks + m_contractLevel - 7;

    const tHand& dummyHand = m_player == m_dummy ? m_hand : m_otherVisibleHand;
    for (int s = CLUBS; s <= SPADES; ++s) {
        m_suitLedBefore[s] = false;
        m_playedCards[s] = 0;
        m_shownMinLengths[m_dummy][s] = dummyHand.m_lengths[s];
        for (int p = NORTH; p <= WEST; ++p) m_knownVoid[p][s] = false;
    }

    // A seat's card: one fewer still to come in its suit, and a void shown
    // when it does not follow.
    auto account = [this](ePlayer seat, sCard const& card, eSuit led) {
        int& shown = m_shownMinLengths[seat][card.suit];
        if (seat != m_dummy && shown > 0) --shown;
        if (card.suit != led) m_knownVoid[seat][led] = true;
        m_knownVoid[seat][card.suit] = false;
    };

    for (int t = 0; t < m_trickIndex; ++t) {
        const eSuit led = m_playRecord(t, 0).suit;
        for (int p = 0; p < 4; ++p) {
            const sCard& card = m_playRecord(t, p);
            m_playedCards[card.suit] |= card.rank;
            account(static_cast<ePlayer>((m_trickLeaders[t] + p) & 3), card, led);
        }
        m_suitLedBefore[led] = true;
    }

    for (int p = 0; p < m_cardsInTrick; ++p) {
        const sCard& card = m_playRecord(m_trickIndex, p);
        const ePlayer seat = static_cast<ePlayer>((m_trickLeaders[m_trickIndex] + p) & 3);
        if (p == 0) {
            m_currentWinner = seat;
            m_suitLed = card.suit;
            m_currentWinningSuit = card.suit;
            m_currentWinningRank = card.rank;
        } else if ((card.suit == m_currentWinningSuit && card.rank > m_currentWinningRank) ||
                   (card.suit == m_trump && card.suit != m_currentWinningSuit)) {
            m_playedCards[m_currentWinningSuit] |= m_currentWinningRank;
            m_currentWinner = seat;
            m_currentWinningSuit = card.suit;
            m_currentWinningRank = card.rank;
        } else {
            m_playedCards[card.suit] |= card.rank;
        }
        account(seat, card, m_suitLed);
    }

    m_holdUpSuit = NOTRUMP;
    m_openingLeadSuit = m_playRecord(0, 0).suit;

    for (int s = CLUBS; s <= SPADES; ++s) {
        const int own = m_hand.m_holdings[s];
        const int visible = m_otherVisibleHand.m_holdings[s];
        int unseen = ~(m_playedCards[s] | own | visible) & kFullSuit;
        if (m_cardsInTrick > 0 && m_currentWinningSuit == s) unseen &= ~m_currentWinningRank;
        // The card now winning is not among the played cards, so it keeps its place.
        m_translatedOwnHand.m_holdings[s] = CUt::mTranslatedHolding(own, m_playedCards[s]);
        m_translatedVisibleHand.m_holdings[s] = CUt::mTranslatedHolding(visible, m_playedCards[s]);
        m_translatedUnseenCards.m_holdings[s] = CUt::mTranslatedHolding(unseen, m_playedCards[s]);
        m_translatedOwnHand.m_lengths[s] = m_hand.m_lengths[s];
        m_translatedVisibleHand.m_lengths[s] = m_otherVisibleHand.m_lengths[s];
        m_translatedUnseenCards.m_lengths[s] = CUt::mCardsHeld(unseen);
    }

    if (m_cardsInTrick > 0)
        m_translatedWinningRank = CUt::mTranslatedHolding(m_currentWinningRank, m_playedCards[m_currentWinningSuit]);

    m_trumpsOutstanding = 0;
    if (m_trump != NOTRUMP) {
        m_trumpsOutstanding = 13 - CUt::mCardsHeld(m_playedCards[m_trump]);
        if (m_cardsInTrick > 0 && m_currentWinningSuit == m_trump) --m_trumpsOutstanding;
    }
}

void CAfterOpeningLeadSituation::mSetUpStructuresForNewSignals()
{
    mSetUpLeadAgreements();
    mSetUpPlayHistory();
    m_currentPlayerHasOddHandForVinje = mHasOddHandForVinje(m_ownOriginalHand);
}

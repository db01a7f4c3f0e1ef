// Putting the table straight into a position: a contract without an
// auction, four hands at or after the opening lead, a corrected hand.
#include "engine/supervisor/table_supervisor.h"

bool CTableSupervisor::mValidContract(sContract const& contract)
{
    // Contract 0 stands for a passed-out deal and needs no declarer or doubling. Below, the
    // unsigned casts also refuse negative values, which turn into very large ones.
    if (contract.m_contractCall == 0) return true;
    return mIsBid(contract.m_contractCall) && static_cast<unsigned>(contract.m_declarerSeat) <= 3u &&
           static_cast<unsigned>(contract.m_contractDoubling) <= 2u;
}

eTableSupervisorState CTableSupervisor::mSpecifyContract(sContract const& contract, bool const& reset)
{
    m_auctionInProgress = false;
    m_tricksWon[0] = m_tricksWon[1] = 0;
    // With m_numCalls at zero, mStepBack knows there is no call to take back and starts the
    // auction over instead.
    m_trick = m_cardsInTrick = m_numCalls = 0;
    if (reset) mResetPlayersInterp();
    m_numSavedCalls = 0;
    m_savedTrick = m_savedCardsInTrick = 0;
    m_hintCardReady = false;
    m_contractFromAuction = false;
    m_contract = contract.m_contractCall;
    // A passed-out deal has no play, so it goes straight to the state in which it can be scored.
    if (m_contract == 0) return END_OF_CARDPLAY;

    m_playInProgress = true;
    m_doubling = contract.m_contractDoubling;
    m_trump = static_cast<eSuit>(BID_STRAIN(m_contract));
    mStartPlayWithDeclarer(contract.m_declarerSeat);
    return START_OF_CARDPLAY;
}

eTableSupervisorState CTableSupervisor::mBringUpToOpeningLead(tHand const* hands, sContract const& contract)
{
    for (int seat = NORTH; seat <= WEST; ++seat) m_hands.m_hands[seat] = hands[seat];
    return mBringUpToOpeningLeadWithDeal(m_hands, contract);
}

eTableSupervisorState CTableSupervisor::mBringUpToOpeningLeadWithDeal(CDeal const& deal, sContract const& contract)
{
    // mBringUpToOpeningLead passes m_hands itself, which needs no copy.
    if (&deal != &m_hands) m_hands = deal;
    m_newDealNumberKnown = false;
    // No card has been played, so the dealt and the remaining hands are equal.
    m_deal = m_hands;
    m_state = mSpecifyContract(contract, false);
    return m_state;
}

eTableSupervisorState CTableSupervisor::mBringUpToAfterOpeningLead(tHand const* hands, sContract const& contract,
                                                                   sCard const& lead)
{
    mBringUpToOpeningLead(hands, contract);
    // mStepPlay does not check the card, so the caller must pass a lead the leader may make.
    mStepPlay(lead);
    return m_state;
}

eTableSupervisorErrorCode CTableSupervisor::mRespecifyPlayerHand(CDeal const& deal)
{
    if (!m_playerSupervisor) return ONLY_VALID_WITH_PLAYER_SUPERVISOR;
    const ePlayer seat = mFirstKnownNonDummy();
    if (seat == NO_PLAYER) return ONLY_VALID_WITH_PLAYER_SUPERVISOR;

    const tHand& newRemaining = deal.m_hands[seat];
    const tHand& remaining = m_hands.m_hands[seat];
    const tHand& dealt = m_deal.m_hands[seat];
    // The number of cards left is fixed by the play so far; only which cards they are may change.
    if (newRemaining.mCountTotalLength() != remaining.mCountTotalLength()) return INVALID_SPECIFIED_DEAL;

    tHand corrected;
    for (int suit = 0; suit < 4; ++suit) {
        // Cards already played stay in the dealt hand. In a suit dealt 5 with 3 left, a new
        // remainder of 4 gives 5 + 4 - 3 = 6.
        const int played = dealt.m_holdings[suit] & ~remaining.m_holdings[suit];
        corrected.m_holdings[suit] = played | newRemaining.m_holdings[suit];
        corrected.m_lengths[suit] = dealt.m_lengths[suit] + newRemaining.m_lengths[suit] - remaining.m_lengths[suit];
    }
    CDeal alone;
    alone.m_hands[seat] = corrected;
    CFixedLenVecPlayer4<bool> only(false, false, false, false);
    only[seat] = true;
    if (!alone.mValidPartialDeal(only)) return INVALID_SPECIFIED_DEAL;

    // Written only after all checks, so a refusal changes nothing. Hints and kept calls or plays
    // past this point rested on the old hand and are dropped.
    m_hands.m_hands[seat] = newRemaining;
    m_deal.m_hands[seat] = corrected;
    m_hintCallReady = m_hintCardReady = false;
    m_numSavedCalls = m_numCalls;
    m_savedTrick = m_trick;
    m_savedCardsInTrick = m_cardsInTrick;
    return TS_NO_ERROR;
}

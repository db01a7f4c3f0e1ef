// The command step machine: every command is checked against the state,
// carried out through the operations of the other files, and answered with
// the next suggested command and an error code.
#include "engine/supervisor/table_supervisor.h"

namespace {

// Relies on the auction states standing next to each other in the enumeration.
bool InAuction(int state) { return state >= START_OF_AUCTION && state <= COMPUTER_CONDUCTED_AUCTION; }
bool InPlay(int state) { return state == START_OF_CARDPLAY || state == DURING_CARDPLAY; }
bool BetweenDeals(int state)
{
    return state == READY_FOR_ANY_DEAL || state == READY_FOR_SPECIFIED_DEAL || state == READY_FOR_DUPLICATE_REPLAY ||
           state == END_OF_NORMAL_DEALS;
}

uint64_t Pack(eCommandVariety variety, eTableSupervisorErrorCode error)
{
    // The command goes in the low 32 bits and the error in the high 32: command 3 with error 2 is
    // 2 * 2^32 + 3. Going through uint32_t first keeps a negative value from spreading its sign
    // into the other half.
    return static_cast<uint64_t>(static_cast<uint32_t>(variety)) |
           (static_cast<uint64_t>(static_cast<uint32_t>(error)) << 32);
}

}  // namespace

bool CTableSupervisor::mDummyPending() const
{
    // True just after the opening lead while dummy's seat is unknown and its dealt hand is still
    // empty. mSpecifyDummy ends this by filling the hand, and mStepBack brings it back by clearing
    // it.
    return m_playerSupervisor && m_dummy != NO_PLAYER && !m_knownSeats[m_dummy] && m_trick == 0 &&
           m_cardsInTrick == 1 && m_deal.m_hands[m_dummy].mCountTotalLength() == 0;
}

bool CTableSupervisor::mKnownForHint() const
{
    if (!m_playerSupervisor) return true;
    // A hint needs the cards of the seat to act. Dummy's turn also qualifies when declarer is
    // known, since declarer chooses dummy's cards. m_playerToAct must be a real seat here.
    if (m_knownSeats[m_playerToAct]) return true;
    return m_playInProgress && m_playerToAct == m_dummy && m_knownSeats[m_declarer];
}

void CTableSupervisor::mApplyHumanRule()
{
    if (m_declarer == NO_PLAYER) return;
    // One person plays both declarer and dummy, so a human in either seat makes both human.
    // Without a declarer there is no such pair yet.
    if (m_humanSeats[m_declarer]) m_humanSeats[m_dummy] = true;
    if (m_humanSeats[m_dummy]) m_humanSeats[m_declarer] = true;
}

void CTableSupervisor::mApplyComputerRule(ePlayer const& seat)
{
    if (m_declarer == NO_PLAYER) return;
    // The reverse of mApplyHumanRule: handing one of the pair to the computer takes the partner
    // along, otherwise a single side would be split between two players.
    if (seat == m_declarer) m_humanSeats[m_dummy] = false;
    if (seat == m_dummy) m_humanSeats[m_declarer] = false;
}

void CTableSupervisor::mStartNewDeal()
{
    // Kept calls and plays belong to the previous deal and must not be offered as hints in this
    // one. CV_START_DEAL_OVER resets the deal without this step.
    m_numSavedCalls = 0;
    m_savedTrick = m_savedCardsInTrick = 0;
    mResetDeal();
    if (m_scoreType == 2) m_duplicateScore.mResetThisDeal();
    m_state = START_OF_AUCTION;
}

void CTableSupervisor::mAbandonDeal()
{
    // Drops the deal without scoring it. The state that follows depends on the source: specified
    // deals wait for the next one to be entered, others go on until the source runs out.
    mInitializeDeal();
    if (m_dealSource.m_sourceType == DS_SPECIFIED)
        m_state = READY_FOR_SPECIFIED_DEAL;
    else
        m_state = mOutOfDeals() ? END_OF_NORMAL_DEALS : READY_FOR_ANY_DEAL;
}

eTableSupervisorErrorCode CTableSupervisor::mComputerCall(CThreadCommunicator& communicator)
{
    // A hint that was finished earlier is used as the call; otherwise the thinking is done now.
    if (!m_hintCallReady || m_hintCallInterrupted) mHintCall(communicator);
    if (!mValidCall(m_hintCall)) {
        if (!m_refusedComputerCall) {
            // Refused once: think again next time rather than offer the same call.
            m_refusedComputerCall = true;
            m_hintCallReady = false;
            return INTERNAL_ERROR_INVALID_COMPUTER_CALL;
        }
        // The second refusal in a row falls back to a pass, so the auction cannot stay stuck on an
        // unusable call. m_hintCallFallback marks that the call was not the engine's choice.
        m_hintCall = PASS;
        m_hintCallFallback = true;
    }
    m_refusedComputerCall = false;
    // Kept because mStepCall may end the auction, and the human seats have to be restored exactly
    // when the computer-conducted part is left.
    const eTableSupervisorState before = m_state;
    m_state = mStepCall(m_hintCall, false, m_noInterp);
    if (before == COMPUTER_CONDUCTED_AUCTION && m_state != COMPUTER_CONDUCTED_AUCTION) mEndComputerConductedAuction();
    return TS_NO_ERROR;
}

void CTableSupervisor::mEndComputerConductedAuction()
{
    // CV_AUTOCALL_REST cleared m_humanSeats but left m_dealHumanSeats alone, so the people get
    // their seats back from there. With a contract, declarer and dummy are then brought into line.
    m_humanSeats = m_dealHumanSeats;
    if (m_declarer != NO_PLAYER) mAdjustHumanSeatsForDeclarer();
}

eTableSupervisorErrorCode CTableSupervisor::mComputerPlay(CThreadCommunicator& communicator)
{
    if (!m_hintCardReady || m_hintCardInterrupted) mHintPlay(communicator);
    if (!mValidPlay(m_hintCard)) {
        // As in mComputerCall, the first unusable card is reported and thought over again, and the
        // second is replaced by a fallback.
        if (!m_refusedComputerPlay) {
            m_refusedComputerPlay = true;
            m_hintCardReady = false;
            return INTERNAL_ERROR_INVALID_COMPUTER_PLAY;
        }
        m_hintCard = mFallbackCard();
        m_hintCardFallback = true;
        // Unlike the fallback pass, the fallback card is tested too; if it fails, nothing is
        // played.
        if (!mValidPlay(m_hintCard)) return INTERNAL_ERROR_INVALID_COMPUTER_PLAY;
    }
    m_refusedComputerPlay = false;
    mStepPlay(m_hintCard);
    // mStepPlay has already advanced m_trick, so 13 means the last card has just been played.
    m_state = m_trick == 13 ? END_OF_CARDPLAY : DURING_CARDPLAY;
    return TS_NO_ERROR;
}

eTableSupervisorErrorCode CTableSupervisor::mPlayCard(sCard const& card, bool keepSavedPlays,
                                                     eTableSupervisorErrorCode invalid)
{
    // Shared by human and forced plays; the caller supplies the error that fits the command. A
    // refused card leaves the table as it was.
    if (!mValidPlay(card)) return invalid;
    if (keepSavedPlays)
        mStepPlayAndKeepSavedPlaysIfPossible(card);
    else
        mStepPlay(card);
    m_state = m_trick == 13 ? END_OF_CARDPLAY : DURING_CARDPLAY;
    return TS_NO_ERROR;
}

eTableSupervisorErrorCode CTableSupervisor::mSetSeat(sCommand const& command, bool human, bool permanent)
{
    const int state = m_state;
    if (static_cast<unsigned>(command.m_player) > 3u) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
    const ePlayer seat = command.m_player;
    // A seat whose cards are unknown cannot be handed to the computer while it might have to act.
    // A permanent change is let through between deals, where no turn is pending.
    if (!human && m_playerSupervisor && !m_knownSeats[seat]) {
        const bool checked = permanent ? (state == START_OF_AUCTION || state == DURING_AUCTION || InPlay(state) ||
                                          state == END_OF_CARDPLAY || state == END_OF_DEAL)
                                       : state != COMPUTER_CONDUCTED_AUCTION;
        if (checked) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
    }
    // Three settings are layered: permanent across deals, for this deal, and in force now. Each
    // test below stops the change from reaching the next layer when it does not apply.
    if (permanent) m_permanentHumanSeats[seat] = human;
    if (state == END_OF_DEAL || BetweenDeals(state)) return TS_NO_ERROR;
    m_dealHumanSeats[seat] = human;
    // While the computer conducts the auction, m_humanSeats must stay all false; the change takes
    // effect when mEndComputerConductedAuction copies the deal's setting back.
    if (state == COMPUTER_CONDUCTED_AUCTION) return TS_NO_ERROR;
    m_humanSeats[seat] = human;
    // Once play has begun, declarer and dummy must stay with the same kind of player.
    if (InPlay(state) || state == END_OF_CARDPLAY) {
        if (human)
            mApplyHumanRule();
        else
            mApplyComputerRule(seat);
    }
    return TS_NO_ERROR;
}

eTableSupervisorErrorCode CTableSupervisor::mStepBack()
{
    switch (m_state) {
    case DURING_AUCTION:
        mRewindCall();
        // The count is read after the call is taken back: going from one call to none returns to
        // the start of the auction.
        m_state = m_numCalls > 0 ? DURING_AUCTION : START_OF_AUCTION;
        return TS_NO_ERROR;
    case START_OF_CARDPLAY:
        m_playInProgress = false;
        m_auctionInProgress = true;
        // The rule for declarer and dummy may have changed the seats for the play, so the auction
        // takes up the deal's own settings again.
        m_humanSeats = m_dealHumanSeats;
        // The contract was specified without an auction, so there is no call to take back and the
        // auction starts from the beginning.
        if (m_numCalls == 0) {
            mResetDeal();
            m_state = START_OF_AUCTION;
            return TS_NO_ERROR;
        }
        mRewindCall();
        mLeaveContract();
        m_state = m_numCalls > 0 ? DURING_AUCTION : START_OF_AUCTION;
        return TS_NO_ERROR;
    case DURING_CARDPLAY:
        mRewindPlay();
        if (m_trick != 0 || m_cardsInTrick != 0) {
            m_state = DURING_CARDPLAY;
        } else {
            m_state = START_OF_CARDPLAY;
            // With the opening lead taken back, dummy's cards are no longer on view. Both copies
            // are cleared so that mDummyPending asks for dummy again after the next lead.
            if (m_playerSupervisor && !m_knownSeats[m_dummy]) {
                m_hands.mClearHand(m_dummy);
                m_deal.mClearHand(m_dummy);
            }
        }
        return TS_NO_ERROR;
    case END_OF_CARDPLAY:
        // The order of these tests matters. Cards or tricks played mean that either a claim or the
        // last card is undone, and mRewindPlay tells the two apart.
        if (m_trick > 0 || m_cardsInTrick > 0) {
            mRewindPlay();
            m_state = DURING_CARDPLAY;
            m_playInProgress = true;
        } else if (m_tricksWon[0] > 0 || m_tricksWon[1] > 0) {
            // Tricks were won although no card was played, so the hand was claimed before the
            // opening lead.
            mRewindPlay();
            m_state = START_OF_CARDPLAY;
            m_playInProgress = true;
        } else if (m_numCalls > 0) {
            // Neither cards nor tricks, but calls were made: the deal was passed out, and the last
            // pass is taken back.
            mRewindCall();
            m_auctionInProgress = true;
            m_humanSeats = m_dealHumanSeats;
            m_state = m_numCalls > 0 ? DURING_AUCTION : START_OF_AUCTION;
        } else {
            // Passed out through CV_SPECIFY_CONTRACT, with no call on record.
            mResetDeal();
            m_state = START_OF_AUCTION;
        }
        return TS_NO_ERROR;
    default:
        return CANNOT_STEP_BACK;
    }
}

void CTableSupervisor::mLeaveContract()
{
    m_contract = 0;
    m_trump = NO_SUIT;
    // NO_PLAYER is the value by which mDummyPending and the seat rules recognise that there is no
    // contract yet.
    m_declarer = m_dummy = NO_PLAYER;
}

eTableSupervisorErrorCode CTableSupervisor::mRespecifyDummy(sCommand const& command)
{
    if (m_state != DURING_CARDPLAY || !m_playerSupervisor || m_dummy == NO_PLAYER || m_knownSeats[m_dummy] ||
        m_hands.m_hands[m_dummy].mCountTotalLength() == 0)
        return NOT_TIME_TO_SPECIFY_DUMMY;
    const tHand& given = command.m_deal.m_hands[m_dummy];
    const tHand& held = m_hands.m_hands[m_dummy];
    const tHand& dealt = m_deal.m_hands[m_dummy];
    // Dummy must keep as many cards as it holds now, because the number played is already settled.
    if (given.mCountTotalLength() != held.mCountTotalLength()) return INVALID_SPECIFIED_DEAL;
    tHand newDealt;
    for (int suit = 0; suit < 4; ++suit) {
        // Dealt minus held is what dummy has played, and that part is kept. In a suit dealt 4 with
        // 3 held, a new holding of 2 gives a dealt length of 2 + 4 - 3 = 3.
        newDealt.m_holdings[suit] = (dealt.m_holdings[suit] & ~held.m_holdings[suit]) | given.m_holdings[suit];
        newDealt.m_lengths[suit] = given.m_lengths[suit] + dealt.m_lengths[suit] - held.m_lengths[suit];
    }
    CDeal alone;
    alone.m_hands[m_dummy] = newDealt;
    CFixedLenVecPlayer4<bool> only(false, false, false, false);
    only[m_dummy] = true;
    if (!alone.mValidPartialDeal(only)) return INVALID_SPECIFIED_DEAL;
    // Reached only after every check, so a refused hand changes nothing. The kept plays are cut at
    // the current card, while kept calls stay, as dummy's exposed cards come after the auction.
    m_hands.m_hands[m_dummy] = given;
    m_deal.m_hands[m_dummy] = newDealt;
    m_hintCardReady = false;
    m_savedTrick = m_trick;
    m_savedCardsInTrick = m_cardsInTrick;
    return TS_NO_ERROR;
}

eTableSupervisorErrorCode CTableSupervisor::mSpecifyDummy(sCommand const& command)
{
    if (m_state != DURING_CARDPLAY || !mDummyPending()) return NOT_TIME_TO_SPECIFY_DUMMY;
    CFixedLenVecPlayer4<bool> only(false, false, false, false);
    only[m_dummy] = true;
    if (!command.m_deal.mValidPartialDeal(only)) return INVALID_SPECIFIED_DEAL;
    // Dummy has not played yet, so the same cards serve as both the remaining and the dealt hand.
    m_hands.m_hands[m_dummy] = command.m_deal.m_hands[m_dummy];
    m_deal.m_hands[m_dummy] = command.m_deal.m_hands[m_dummy];
    m_savedTrick = 0;
    // Keeps the opening lead alone: a line kept beyond it was played with a different or unknown
    // dummy.
    m_savedCardsInTrick = 1;
    m_hintCardReady = false;
    return TS_NO_ERROR;
}

// The error a command gets in a state where it is not carried out; 0 when it runs.
static eTableSupervisorErrorCode RefusalInState(int variety, int state)
{
    using E = eTableSupervisorErrorCode;
    // Only the state decides here; whose turn it is and whether the arguments are valid is checked
    // later by mRunCommand. END_OF_DEAL is not one of the states between deals and has its own
    // error.
    const bool between = BetweenDeals(state);
    const bool auction = InAuction(state);
    const bool play = InPlay(state);
    const E endOfPlay = NOT_VALID_AT_END_OF_CARDPLAY;
    switch (variety) {
    case CV_CALL:
    case CV_HINT_CALL:
        if (between) return NEED_DEAL_TO_PROCEED;
        if (state == COMPUTER_CONDUCTED_AUCTION) return NOT_VALID_DURING_AUTOCALL;
        if (play) return NO_CALLS_DURING_CARDPLAY;
        if (state == END_OF_CARDPLAY) return endOfPlay;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_PLAY:
    case CV_HINT_PLAY:
    case CV_FORCE_PLAY:
    case CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE:
        if (between) return NEED_DEAL_TO_PROCEED;
        if (auction) return NO_PLAY_DURING_AUCTION;
        if (state == END_OF_CARDPLAY) return endOfPlay;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_STEP_FORWARD:
    case CV_AUTOMATIC_NEXT:
    case CV_AUTOMATIC_REST:
    case CV_START_DEAL_OVER:
    case CV_MAKE_HUMAN:
    case CV_MAKE_COMPUTER:
    case CV_RESPECIFY_PLAYER_HAND:
        if (between) return NEED_DEAL_TO_PROCEED;
        // At the end of the play there is nothing left to advance, but starting over, changing a
        // seat and correcting the player's hand still run.
        if (state == END_OF_CARDPLAY && variety != CV_START_DEAL_OVER && variety != CV_MAKE_HUMAN &&
            variety != CV_MAKE_COMPUTER && variety != CV_RESPECIFY_PLAYER_HAND)
            return endOfPlay;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_STEP_BACK:
        if (between) return NEED_DEAL_TO_PROCEED;
        // The end of the play is not refused, so a claim, a last card or a final pass can still be
        // taken back.
        if (state == START_OF_AUCTION) return CANNOT_STEP_BACK;
        if (state == COMPUTER_CONDUCTED_AUCTION) return NOT_VALID_DURING_AUTOCALL;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_SPECIFY_CONTRACT:
    case CV_FORCE_CALL:
    case CV_AUTOCALL_REST:
        // The computer-conducted auction is not refused for these commands: a forced call or a
        // specified contract may cut into it.
        if (between) return NEED_DEAL_TO_PROCEED;
        if (play) return NO_CALLS_DURING_CARDPLAY;
        if (state == END_OF_CARDPLAY) return endOfPlay;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_CLAIM:
        if (between) return NEED_DEAL_TO_PROCEED;
        if (auction) return NO_CLAIM_DURING_AUCTION;
        if (state == END_OF_CARDPLAY) return endOfPlay;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return TS_NO_ERROR;
    case CV_SCORE_THIS_DEAL:
        if (between) return NEED_DEAL_TO_PROCEED;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return state == END_OF_CARDPLAY ? TS_NO_ERROR : NOT_TIME_TO_SCORE_THIS_DEAL;
    case CV_DUPLICATE_REPLAY:
        // Must come before the next test, because this state itself counts as between deals.
        if (state == READY_FOR_DUPLICATE_REPLAY) return TS_NO_ERROR;
        if (between) return NEED_DEAL_TO_PROCEED;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return NOT_TIME_FOR_DUPLICATE_REPLAY;
    case CV_NEXT_DEAL_NORMAL:
        if (state == READY_FOR_ANY_DEAL) return TS_NO_ERROR;
        if (state == READY_FOR_SPECIFIED_DEAL) return NO_NORMAL_ENTERED_DEAL;
        if (state == END_OF_NORMAL_DEALS) return NO_MORE_NORMAL_DEALS;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return NOT_TIME_FOR_NEXT_DEAL;
    case CV_NEXT_DEAL_SPECIFIED:
        if (state == READY_FOR_ANY_DEAL || state == READY_FOR_SPECIFIED_DEAL || state == END_OF_NORMAL_DEALS)
            return TS_NO_ERROR;
        if (state == END_OF_DEAL) return NOT_VALID_AT_END_OF_DEAL;
        return NOT_TIME_FOR_NEXT_DEAL;
    case CV_CHANGE_PAIR_PROFILE:
        // Relies on the order of the states. A profile may still change at START_OF_AUCTION,
        // before a call has been made under the old one.
        return (state >= DURING_AUCTION && state <= END_OF_CARDPLAY) ? CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL
                                                                      : TS_NO_ERROR;
    case CV_INITIALIZE_DEAL:
        return state == END_OF_DEAL ? TS_NO_ERROR : NOT_TIME_TO_INITIALIZE_DEAL;
    case CV_SPECIFY_DUMMY:
    case CV_RESPECIFY_DUMMY:
        // A first filter only; mSpecifyDummy and mRespecifyDummy then test whether dummy is
        // awaited or already shown.
        return state == DURING_CARDPLAY ? TS_NO_ERROR : NOT_TIME_TO_SPECIFY_DUMMY;
    case CV_FORCE_ON_VUL_SCORE_METHOD:
        if (state == READY_FOR_ANY_DEAL || state == READY_FOR_SPECIFIED_DEAL) return NEED_DEAL_TO_PROCEED;
        return state == START_OF_AUCTION ? TS_NO_ERROR : NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY;
    case CV_LOAD_SCORE:
        return (state == READY_FOR_ANY_DEAL || state == READY_FOR_SPECIFIED_DEAL || state == END_OF_NORMAL_DEALS)
                   ? TS_NO_ERROR
                   : NOT_TIME_TO_LOAD_SCORE;
    case CV_CHANGE_SCORE_METHOD:
        return (state == READY_FOR_ANY_DEAL || state == READY_FOR_SPECIFIED_DEAL || state == END_OF_NORMAL_DEALS)
                   ? TS_NO_ERROR
                   : NOT_TIME_TO_CHANGE_SCORE_METHOD;
    default:  // skip, zero score, the permanent seats and the playing level run in every state
        return TS_NO_ERROR;
    }
}

eTableSupervisorErrorCode CTableSupervisor::mRunCommand(sCommand const& command, CThreadCommunicator& communicator)
{
    // The state before the command is kept, since several cases change m_state and still need to
    // know where they started.
    const int state = m_state;
    const eTableSupervisorErrorCode refusal = RefusalInState(command.m_variety, state);
    if (refusal != TS_NO_ERROR) return refusal;

    switch (command.m_variety) {
    case CV_CALL:
        // Only auction states get past the refusal check, so m_playerToAct is a seat and can be
        // used as an index.
        if (!m_humanSeats[m_playerToAct]) return NOT_TURN_FOR_HUMAN_CALL;
        if (!mValidCall(command.m_call)) return INVALID_HUMAN_CALL;
        m_state = mStepCall(command.m_call, command.m_explained, command.m_meaning);
        return TS_NO_ERROR;

    case CV_FORCE_CALL: {
        // In a computer-conducted auction every seat counts as the computer's, so a call may be
        // forced at any turn.
        if (state != COMPUTER_CONDUCTED_AUCTION && m_humanSeats[m_playerToAct]) return NOT_TURN_FOR_COMPUTER;
        if (!mValidCall(command.m_call)) return INVALID_FORCED_CALL;
        m_state = mStepCall(command.m_call, command.m_explained, command.m_meaning);
        if (state == COMPUTER_CONDUCTED_AUCTION && m_state != COMPUTER_CONDUCTED_AUCTION)
            mEndComputerConductedAuction();
        return TS_NO_ERROR;
    }

    case CV_STEP_FORWARD:
    case CV_AUTOMATIC_NEXT: {
        const bool automatic = command.m_variety == CV_AUTOMATIC_NEXT;
        if (InAuction(state)) {
            if (state != COMPUTER_CONDUCTED_AUCTION) {
                // CV_AUTOMATIC_NEXT acts for whoever is on turn, even a human, but needs that
                // seat's cards to be known. CV_STEP_FORWARD acts for computer seats alone.
                if (automatic && !mKnownForHint()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
                if (!automatic && m_humanSeats[m_playerToAct]) return NOT_TURN_FOR_COMPUTER;
            }
            return mComputerCall(communicator);
        }
        // Asked first, so that the caller learns that dummy's cards are missing rather than whose
        // turn it is.
        if (state == DURING_CARDPLAY && mDummyPending()) return MUST_SPECIFY_DUMMY;
        if (automatic && !mKnownForHint()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
        if (!automatic && m_humanSeats[m_playerToAct]) return NOT_TURN_FOR_COMPUTER;
        return mComputerPlay(communicator);
    }

    case CV_HINT_CALL:
        if (!mKnownForHint()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
        // A finished hint is kept and given again without new thinking; an interrupted one is
        // worked out afresh.
        if (!m_hintCallReady || m_hintCallInterrupted) mHintCall(communicator);
        return TS_NO_ERROR;

    case CV_HINT_PLAY:
        if (state == DURING_CARDPLAY && mDummyPending()) return MUST_SPECIFY_DUMMY;
        if (!mKnownForHint()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
        if (!m_hintCardReady || m_hintCardInterrupted) mHintPlay(communicator);
        return TS_NO_ERROR;

    case CV_PLAY:
    case CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE:
        if (state == DURING_CARDPLAY && mDummyPending()) return MUST_SPECIFY_DUMMY;
        if (!m_humanSeats[m_playerToAct]) return NOT_TURN_FOR_HUMAN_PLAY;
        return mPlayCard(command.m_card, command.m_variety == CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE,
                         INVALID_HUMAN_PLAY);

    case CV_FORCE_PLAY:
        // The counterpart of CV_PLAY: a card can be forced only for a seat that no human holds.
        if (m_humanSeats[m_playerToAct]) return NOT_TURN_FOR_COMPUTER;
        return mPlayCard(command.m_card, false, INVALID_FORCED_PLAY);

    case CV_STEP_BACK:
        return mStepBack();

    case CV_SPECIFY_CONTRACT:
        if (!mValidContract(command.m_contract)) return INVALID_SPECIFIED_CONTRACT;
        // The autocall had cleared the human seats. They are restored before the play starts with
        // the new declarer.
        if (state == COMPUTER_CONDUCTED_AUCTION) m_humanSeats = m_dealHumanSeats;
        m_state = mSpecifyContract(command.m_contract, true);
        return TS_NO_ERROR;

    case CV_AUTOMATIC_REST:
        if (state != COMPUTER_CONDUCTED_AUCTION && m_playerSupervisor) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
        // Both layers are cleared, so leaving the auction does not bring the people back, unlike
        // with CV_AUTOCALL_REST.
        for (int seat = 0; seat < 4; ++seat) m_dealHumanSeats[seat] = m_humanSeats[seat] = false;
        // The autocall becomes an ordinary auction in which all four seats are the computer's.
        if (state == COMPUTER_CONDUCTED_AUCTION) m_state = m_numCalls > 0 ? DURING_AUCTION : START_OF_AUCTION;
        return TS_NO_ERROR;

    case CV_AUTOCALL_REST:
        if (state == COMPUTER_CONDUCTED_AUCTION) return TS_NO_ERROR;
        if (m_playerSupervisor) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
        // Only the setting in force is cleared; m_dealHumanSeats remembers who returns for the
        // play.
        for (int seat = 0; seat < 4; ++seat) m_humanSeats[seat] = false;
        m_state = COMPUTER_CONDUCTED_AUCTION;
        return TS_NO_ERROR;

    case CV_START_DEAL_OVER:
        if (state != START_OF_AUCTION) {
            mResetDeal();
            m_state = START_OF_AUCTION;
        }
        return TS_NO_ERROR;

    case CV_CLAIM:
        if (command.m_claimTricks < 0) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
        // The partnership is used as an index into m_tricksWon, and the cast refuses negative
        // values as well. The trick in progress may be claimed: with 10 tricks complete, up to 3
        // are accepted.
        if (static_cast<unsigned>(command.m_partnership) > 1u) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
        // A claim of more than the tricks left does nothing (compared without overflow).
        if (command.m_claimTricks > 13 - m_trick) return TS_NO_ERROR;
        mProcessClaim(command.m_claimTricks, command.m_partnership);
        m_state = END_OF_CARDPLAY;
        return TS_NO_ERROR;

    case CV_MAKE_HUMAN:
    case CV_MAKE_COMPUTER:
        return mSetSeat(command, command.m_variety == CV_MAKE_HUMAN, false);
    case CV_PERMANENTLY_HUMAN:
    case CV_PERMANENTLY_COMPUTER:
        return mSetSeat(command, command.m_variety == CV_PERMANENTLY_HUMAN, true);

    case CV_SCORE_THIS_DEAL:
        mScoreThisDeal();
        m_state = END_OF_DEAL;
        return TS_NO_ERROR;

    case CV_SKIP_TO_NEXT_DEAL: {
        eTableSupervisorErrorCode error = TS_NO_ERROR;
        if (state == READY_FOR_ANY_DEAL) {
            // No deal is on the table, so one deal of the source is passed over. In the next
            // branch deals must be entered, and there is nothing to skip.
            m_state = mSkipDealNormal(error);
        } else if (state == READY_FOR_SPECIFIED_DEAL || state == END_OF_NORMAL_DEALS) {
        } else if (state != END_OF_DEAL || (m_scoreType == 2 && m_duplicateScore.m_secondTableNext)) {
            // An unfinished deal, or a duplicate deal still waiting for its second table, is
            // itself the one skipped; no further deal is taken from the source.
            mAbandonDeal();
        } else {
            // The deal on the table is already scored, so it is cleared and the one after it is
            // skipped, provided the source still has one.
            mInitializeDeal();
            if (m_dealSource.m_sourceType == DS_SPECIFIED) {
                m_state = READY_FOR_SPECIFIED_DEAL;
            } else if (mOutOfDeals()) {
                m_state = END_OF_NORMAL_DEALS;
            } else {
                m_state = READY_FOR_ANY_DEAL;
                m_state = mSkipDealNormal(error);
            }
        }
        return error;
    }

    case CV_DUPLICATE_REPLAY:
        // Plays kept from the first table must not turn up as hints at the second.
        m_numSavedCalls = 0;
        m_savedTrick = m_savedCardsInTrick = 0;
        mResetDeal();
        // The computer plays all four seats at the second table.
        for (int seat = 0; seat < 4; ++seat) m_dealHumanSeats[seat] = m_humanSeats[seat] = false;
        m_state = START_OF_AUCTION;
        return TS_NO_ERROR;

    case CV_NEXT_DEAL_NORMAL: {
        const eTableSupervisorErrorCode error = mNextDealNormal();
        // The table is reset only when a deal was obtained; on an error the state stays as it was,
        // so the caller can try another command.
        if (error == TS_NO_ERROR) mStartNewDeal();
        return error;
    }

    case CV_NEXT_DEAL_SPECIFIED: {
        const eTableSupervisorErrorCode error =
            mNextDealSpecified(command.m_deal, command.m_player, command.m_nsVulnerable, command.m_ewVulnerable,
                               command.m_dealNumber, command.m_newDealNumber);
        if (error == TS_NO_ERROR) mStartNewDeal();
        return error;
    }

    case CV_ZERO_SCORE:
        mZeroScore();
        return TS_NO_ERROR;

    case CV_CHANGE_PAIR_PROFILE:
        if (static_cast<unsigned>(command.m_partnership) > 1u || !command.m_profile.mValid())
            return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
        // Double-dummy play looks at all four hands, which a player supervisor does not have.
        if (m_playerSupervisor && command.m_profile.m_doubleDummyCardplay) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
        m_profiles[command.m_partnership] = command.m_profile;
        // The assignment above replaced the whole profile, including this flag, so it is worked
        // out again. Pair p sits in seats p and p + 2, and one known seat is enough.
        for (int p = 0; p < 2; ++p)
            m_profiles[p].m_seatsKnown = !m_playerSupervisor || m_knownSeats[p] || m_knownSeats[p + 2];
        // A hint or kept line from before the first call was made under the old profile.
        if (state == START_OF_AUCTION) {
            m_hintCallReady = false;
            m_numSavedCalls = 0;
            m_savedTrick = m_savedCardsInTrick = 0;
        }
        return TS_NO_ERROR;

    case CV_INITIALIZE_DEAL:
        // The deal has been scored at one table only, so it is set up again for the replay instead
        // of being dropped.
        if (m_scoreType == 2 && m_duplicateScore.m_secondTableNext) {
            mInitializeDuplicateReplay();
            m_state = READY_FOR_DUPLICATE_REPLAY;
        } else {
            mAbandonDeal();
        }
        return TS_NO_ERROR;

    case CV_SPECIFY_DUMMY:
        return mSpecifyDummy(command);
    case CV_RESPECIFY_DUMMY:
        return mRespecifyDummy(command);

    case CV_CHANGE_PLAYING_LEVEL: {
        if (static_cast<unsigned>(command.m_partnership) > 1u || command.m_playingLevel < 0)
            return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
        sPlayingLevel& level = m_profiles[command.m_partnership].m_playingLevel;
        // One number sets the bidding, the opening lead and every trick alike, replacing any finer
        // settings the profile had.
        level.m_biddingLevel = level.m_openingLeadLevel = command.m_playingLevel;
        for (auto& trick : level.m_aTrickLevels) trick = command.m_playingLevel;
        return TS_NO_ERROR;
    }

    case CV_FORCE_ON_VUL_SCORE_METHOD:
        // Allowed only at the start of the auction, so that no call has been made under other
        // conditions.
        m_vulnerable[NORTH_SOUTH] = command.m_nsVulnerable;
        m_vulnerable[EAST_WEST] = command.m_ewVulnerable;
        m_partScores[NORTH_SOUTH] = command.m_nsPartScore;
        m_partScores[EAST_WEST] = command.m_ewPartScore;
        return TS_NO_ERROR;

    case CV_LOAD_SCORE:
        // The method in use decides which sheet is taken from the command; the other methods have
        // no sheet to load.
        if (m_scoreType == 2)
            m_duplicateScore = command.m_duplicateScore;
        else if (m_scoreType == 1)
            m_rubberScore = command.m_rubberScore;
        else
            return CAN_ONLY_LOAD_RUBBER_OR_DUPLICATE_SCORE;
        return TS_NO_ERROR;

    case CV_RESPECIFY_PLAYER_HAND:
        return mRespecifyPlayerHand(command.m_deal);

    case CV_CHANGE_SCORE_METHOD:
        // An unknown method is refused in every state, so the score type always names a real method.
        if (static_cast<unsigned>(command.m_scoreMethod) > 6u) return INVALID_SCORE_METHOD;
        if (state == READY_FOR_ANY_DEAL && m_playerSupervisor && command.m_scoreMethod == 2)
            return INVALID_SCORE_METHOD;
        m_scoreType = static_cast<eDealScoreType>(command.m_scoreMethod);
        return TS_NO_ERROR;
    }
    return UNKNOWN_COMMAND;
}

eCommandVariety CTableSupervisor::mSuggestion() const
{
    const auto byTurn = [this](eCommandVariety human) {
        // The seat is tested first, because NO_PLAYER cannot be used as an index; without a player
        // to act the suggestion is to step forward.
        return static_cast<unsigned>(m_playerToAct) <= 3u && m_humanSeats[m_playerToAct] ? human : CV_STEP_FORWARD;
    };
    switch (m_state) {
    case NEVER_CORRECTLY_CONSTRUCTED: return CV_STEP_BACK;
    case READY_FOR_ANY_DEAL: return CV_NEXT_DEAL_NORMAL;
    case READY_FOR_SPECIFIED_DEAL:
    case END_OF_NORMAL_DEALS: return CV_NEXT_DEAL_SPECIFIED;
    case START_OF_AUCTION:
    case DURING_AUCTION: return byTurn(CV_CALL);
    case COMPUTER_CONDUCTED_AUCTION: return CV_STEP_FORWARD;
    case START_OF_CARDPLAY: return byTurn(CV_PLAY);
    // A missing dummy comes before the question of whose turn it is, as CV_PLAY and
    // CV_STEP_FORWARD would both be answered with MUST_SPECIFY_DUMMY.
    case DURING_CARDPLAY: return mDummyPending() ? CV_SPECIFY_DUMMY : byTurn(CV_PLAY);
    // From here the suggestions lead from scoring through initialising to the next deal, so a
    // caller that follows them walks through a whole session.
    case END_OF_CARDPLAY: return CV_SCORE_THIS_DEAL;
    case READY_FOR_DUPLICATE_REPLAY: return CV_DUPLICATE_REPLAY;
    case END_OF_DEAL: return CV_INITIALIZE_DEAL;
    }
    return m_nextVariety;
}

uint64_t CTableSupervisor::mStep(sCommand const& command, CThreadCommunicator& communicator)
{
    communicator.mReset();
    eTableSupervisorErrorCode error = TS_NO_ERROR;
    if (m_state == NEVER_CORRECTLY_CONSTRUCTED) {
        error = ILLEGAL_CONSTRUCTOR_ARGUMENTS;
    } else if (static_cast<unsigned>(m_state) > 11u) {
        // For a state outside the known range no command is run, and the previous suggestion is
        // returned unchanged.
        return Pack(m_nextVariety, INTERNAL_ERROR_INTERNAL_STATE_ERROR);
    } else if (static_cast<unsigned>(command.m_variety) > 33u) {
        error = UNKNOWN_COMMAND;
    } else {
        error = mRunCommand(command, communicator);
    }
    // Taken from the state after the command, so a refused command still returns a suggestion that
    // fits the table.
    m_nextVariety = mSuggestion();
    return Pack(m_nextVariety, error);
}

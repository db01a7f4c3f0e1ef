// The game window's cards: a click on a card, a card played, the keyboard,
// the marked card, and the wait for a click after a trick.
#include "orvell/table/main_window.h"

#include <QApplication>
#include <QTimer>

#include "orvell/shell/orvell_sound_utils.h"
#include "orvell/base/orvell_state.h"
#include "kit/preferences.h"
#include "kit/localization.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/card_table_layout.h"
#include "orvell/table/click_view.h"
#include "orvell/table/orvell_view.h"

namespace {

// The blink of a marked card.
constexpr int kHintBlinkMilliseconds = 300;
// "TS: Invalid play!"
constexpr int kInvalidPlayText = 2567;

}  // namespace

void CMainWindow::mPushWindowFacts() {
    COrvellView::sWindowFacts facts;
    facts.waitingForClick = IsWaitingForClick();
    facts.hintShown = m_hintShown;
    facts.hintBlink = m_hintBlink;
    facts.hintCard = m_hintCard;
    m_orvellView->SetWindowFacts(facts);
}

bool CMainWindow::IsWaitingForClick() const { return m_clickView != nullptr && !m_clickView->isHidden(); }

void CMainWindow::BeginWaitingForClick() {
    m_clickView->setGeometry(GetContent()->rect());
    m_clickView->show();
    m_clickView->raise();
    mPushWindowFacts();
    UpdateCenter();
    // Automatic play and the duplicate replay that do not pause, and ordinary
    // play without the pause after each trick (the last trick always waits),
    // take the trick off by themselves.
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    bool const ends = OrvellUtils::uInAutoPlay(s) || OrvellUtils::uInDuplicateReplay(s)
                          ? mTrickEndsByItself()
                          : table != nullptr && table->m_trick <= 12 &&
                                !m_preferences->GetValueBoolean(QString::fromLatin1(kPrefPauseAfterTrickKey));
    if (ends) {
        int const trick = table != nullptr ? table->m_trick : -1;
        QTimer::singleShot(m_trickEndMilliseconds, m_clickView, [this, trick] {
            // The next trick comes once the cards of this one have been said
            // (unless the person has gone on meanwhile).
            auto const endTrick = [this, trick] {
                if (IsWaitingForClick() && !mTableBusy() && m_session->m_tableSupervisor &&
                    m_session->m_tableSupervisor->m_trick == trick) {
                    DoUserClicked();
                }
            };
            if (!mStepWaitsForSounds(endTrick)) endTrick();
        });
    }
}

void CMainWindow::mFinishWaitingForClick() {
    m_clickView->hide();
    mPushWindowFacts();
}

void CMainWindow::DoUserClicked() {
    mEndTrick();
    mFinishWaitingForClick();
    mContinueDeal();
}

void CMainWindow::mEndTrick() {
    // The finished trick leaves the table; after the last one every hand shows.
    m_clickView->hide();
    mPushWindowFacts();
    UpdateCenter();
    UpdateVisibility();
    // A person who declared and made the contract is congratulated.
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || mSessionInUse() || s.m_tableState != END_OF_CARDPLAY ||
        s.m_nextCommandVariety != CV_SCORE_THIS_DEAL || table->m_contract == 0) {
        return;
    }
    ePlayer const declarer = table->m_declarer;
    if (declarer < NORTH || declarer > WEST || !table->m_humanSeats[declarer] || OrvellUtils::uInDuplicateReplay(s)) return;
    ePartnership const side = static_cast<ePartnership>(declarer & 1);
    if (table->m_tricksWon[side] >= BID_LEVEL(table->m_contract) + 6) OrvellSoundUtils::mPlayCongrats();
}

void CMainWindow::DoCardPlayed(ePlayer seat, sCard card) {
    if (mTableBusy()) return;  // the session is being stepped, or searched
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr) return;
    if (IsWaitingForClick()) {
        DoUserClicked();
        return;
    }
    if (m_session->m_forcePlayPending) {
        // The changed card, for the seat on turn whoever plays it.
        int const state = m_session->m_tableState;
        if ((state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && seat == table->m_playerToAct &&
            table->mValidPlay(card)) {
            mPlayForcedCard(seat, card);
        } else {
            mRefuseCard(seat == table->m_playerToAct ? card.suit : NO_SUIT);
        }
        return;
    }
    int const state = m_session->m_tableState;
    if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY) return;
    // A card of another hand than the one to play, or one that does not follow suit, is refused, with a word.
    if (seat != table->m_playerToAct || !table->m_humanSeats[seat] || !table->mValidPlay(card)) {
        mRefuseCard(seat == table->m_playerToAct ? card.suit : NO_SUIT);
        return;
    }
    unsigned const display = m_preferences->GetValueUInt32(QString::fromLatin1(kPrefHintDisplayKey));
    if ((display == 1 || display == 2) && mComparesWithComputer() && !mStoredCardAhead(nullptr)) {
        // The person's card is compared with the computer's before it is played,
        // where a call would be (a stored play ahead has its own rule: the
        // stored card or its equal).
        m_userCard = card;
        m_hintRequested = false;
        mStartWorker(CV_HINT_PLAY, true);
        return;
    }
    mPlayCard(card);
}

void CMainWindow::mDisplayOrAnnounceIfDifferent() {
    m_hintCard = m_session->m_tableSupervisor->mGetHintCard();
    sCard const user = m_userCard;
    if (!(user == m_hintCard) && (!m_differsSeen || !(user == m_lastDifferentCard))) {
        // Said once for this card: the same card chosen again is played.
        m_differsSeen = true;
        m_lastDifferentCard = user;
        if (m_preferences->GetValueUInt32(QString::fromLatin1(kPrefHintDisplayKey)) == 1) {
            MessageBox(8138, kMessageBoxOK);
        } else {
            MessageBox(8139, kMessageBoxOK);
            mShowHint(true);
        }
        return;
    }
    m_userCard = m_lastDifferentCard = kNoCard;
    m_differsSeen = false;
    mPlayCard(user);
}

sCardEntryFacts CMainWindow::mCardEntryFacts() const {
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    sCardEntryFacts facts;
    ePlayer const seat = table->m_playerToAct;
    if (seat >= NORTH && seat <= WEST) facts.hand = table->m_hands.m_hands[seat];
    facts.trickBegun = table->m_cardsInTrick > 0;
    facts.suitLed = OrvellUtils::uSuitLed(*m_session);
    facts.home = table->m_trump >= CLUBS && table->m_trump <= SPADES ? table->m_trump : CLUBS;
    facts.suitOrderRow = uSuitOrderRow(table->m_contract);
    return facts;
}

void CMainWindow::mRefuseCard(int suit) {
    QApplication::beep();
    // A card of the hand to play that leaves the suit led is refused with the reason.
    bool const follow = m_session->m_tableSupervisor && uMustFollowSuit(mCardEntryFacts(), suit);
    m_orvellView->SetMessage(follow ? NBundleString(QStringLiteral("You must follow suit"))
                                    : OrvellStringTable::GetString(kInvalidPlayText).ToQString());
}

void CMainWindow::mPlayCard(sCard card, bool spoken) {
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr) return;
    if (!table->mValidPlay(card)) {
        mRefuseCard(card.suit);
        return;
    }
    if (mRefusedByStoredPlay(card)) return;
    // A card that follows the stored play (the stored card or its equal)
    // keeps the rest of the stored play, so that it can still be followed.
    bool const followsStoredPlay = mStoredCardAhead(nullptr) && table->mIsCardEquivalentToSavedCard(card);
    m_orvellView->SetMessage(QString());
    mHintReset();
    m_session->m_command.m_variety = followsStoredPlay ? CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE : CV_PLAY;
    m_session->m_command.m_card = card;
    m_session->mStep(true);
    if (spoken && m_session->m_lastErrorCode == TS_NO_ERROR) mSoundOfCard(card);
    mContinueDeal();
}

void CMainWindow::mPlayMarkedCard(sCard card) {
    if (m_session->m_forcePlayPending) {
        mPlayForcedCard(m_session->m_tableSupervisor->m_playerToAct, card);
    } else {
        mPlayCard(card);
    }
}

void CMainWindow::mHintReset() {
    m_hintShown = false;
    m_hintBlink = false;
    m_hintCard = sCard(NO_SUIT, 0);
    m_hintSuit = NO_SUIT;
    m_hintRank = -1;
    if (QTimer* timer = GetWindow() ? GetWindow()->findChild<QTimer*>(QStringLiteral("HintBlink")) : nullptr) {
        timer->stop();
    }
    if (m_orvellView != nullptr) {
        mPushWindowFacts();
        m_orvellView->update();
    }
}

void CMainWindow::mShowHint(bool withSound) {
    // The computer's suggestion is announced; a card marked with the keys is not.
    if (withSound) mSoundOfHint(INVALID_BID, m_hintCard);
    m_hintShown = true;
    m_hintBlink = true;
    m_hintSuit = m_hintCard.suit;
    m_hintRank = uRankIndex(m_hintCard.rank);
    QTimer* timer = GetWindow()->findChild<QTimer*>(QStringLiteral("HintBlink"));
    if (timer == nullptr) {
        timer = new QTimer(GetWindow());
        timer->setObjectName(QStringLiteral("HintBlink"));
        timer->setInterval(kHintBlinkMilliseconds);
        QObject::connect(timer, &QTimer::timeout, GetWindow(), [this] {
            m_hintBlink = !m_hintBlink;
            mPushWindowFacts();
            m_orvellView->update();
        });
    }
    if (!timer->isActive()) timer->start();
    mPushWindowFacts();
    m_orvellView->update();
}

int CMainWindow::DoEventTextInputUnicodeForKeyEvent(char16_t key) {
    if (mTableBusy()) return kCommandHandled;  // the session is being stepped, or searched
    int const state = m_session->m_tableState;
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr) return kEventNotHandled;
    // In the auction the keys are the bidding box's.
    if ((state == START_OF_AUCTION || state == DURING_AUCTION) && m_auctionPanel != nullptr &&
        !m_auctionPanel->isHidden()) {
        return m_auctionPanel->mKey(key);
    }
    if (state <= COMPUTER_CONDUCTED_AUCTION) return kEventNotHandled;
    if (state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY && IsWaitingForClick()) {
        // Any key ends the finished trick.
        DoUserClicked();
        return kCommandHandled;
    }
    ePlayer const seat = table->m_playerToAct;
    // A card being changed is chosen by the person for whichever seat is on turn.
    bool const cardKeys = (state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && seat != NO_PLAYER &&
                          (table->m_humanSeats[seat] || m_session->m_forcePlayPending);
    if (!cardKeys) return kCommandHandled;

    sCardEntryFacts const facts = mCardEntryFacts();
    m_cardEntry.m_suit = m_hintSuit;
    m_cardEntry.m_rank = m_hintRank;
    switch (m_cardEntry.mKey(key, facts)) {
        case KEY_SUBMIT:
            if (m_cardEntry.mMarked() && table->mValidPlay(m_cardEntry.mCard())) {
                mPlayMarkedCard(m_cardEntry.mCard());
            } else if (m_hintShown && table->mValidPlay(m_hintCard)) {
                mPlayMarkedCard(m_hintCard);
            } else if (m_cardEntry.mMarked() || m_hintShown) {
                mRefuseCard(m_cardEntry.mMarked() ? m_cardEntry.m_suit : m_hintCard.suit);
            }
            return kCommandHandled;
        case KEY_CLEAR:
            mHintReset();
            m_orvellView->SetMessage(QString());
            return kCommandHandled;
        case KEY_REFUSED:
            mRefuseCard(m_cardEntry.m_refusedSuit);
            return kCommandHandled;
        case KEY_USED:
            if (m_cardEntry.mMarked() && (m_cardEntry.m_suit != m_hintSuit || m_cardEntry.m_rank != m_hintRank)) {
                m_hintCard = m_cardEntry.mCard();
                mShowHint(false);
            }
            return kCommandHandled;
        default:
            return kEventNotHandled;
    }
}

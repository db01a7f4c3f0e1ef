// The game window's deal library ('DLib'): playing a stored deal (the
// computer seats repeat its stored calls and cards, the person must find
// theirs), entering a new deal, editing a stored one, deleting one, and the
// library editor that saves the deal at the table, also a deal played in
// another mode (the deal-complete window's Save and 'PplS'). Every failure
// of the library file is reported, and the session and the deal stay.
#include "orvell/table/main_window.h"

#include <memory>
#include <optional>
#include <utility>

#include <QFileInfo>
#include <QTextEdit>
#include <QTimer>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/shell/start_view.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/views/auction_panel.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

constexpr int kReadError = 2558;           // "Error reading from file!"
constexpr int kCouldNotConstructTS = 2562;
constexpr int kSpecifiedContract = 2554;   // "We have a specified contract: %s"
constexpr int kInvalidPlayState = 2584;
constexpr int kBidAsEntered = 7014;
constexpr int kNoAuctionSaved = 7015;
constexpr int kNotTheRequiredBid = 7002;
constexpr int kNotTheRequiredPlay = 7732;
constexpr int kBiddingFootnote = 7049;     // "Bidding footnote on bid #%d:\n%s"

// These values go into m_pplReplayMode. The numbering matters: uPplSaveOnly takes the range from
// kLibraryStageDelete to kLibraryStageFreePlay (1 to 6) as a library session, and
// kLibraryStageEditor (7) must stay outside it.
constexpr int kLibraryStageDelete = 1;
constexpr int kLibraryStageHands = 2;
constexpr int kLibraryStageAuctionOrPlay = 3;
constexpr int kLibraryStageChoose = 4;
constexpr int kLibraryStageReplay = 5;
constexpr int kLibraryStageFreePlay = 6;
constexpr int kLibraryStageEditor = 7;

// The reasons of the deal-record operations, for the user.
QString RecordFailure(int result) {
    switch (result) {
        case DEAL_RECORD_CANNOT_OPEN: return NBundleString(QStringLiteral("The file cannot be opened."));
        case DEAL_RECORD_BAD_SIGNATURE: return NBundleString(QStringLiteral("The file is not a deal library."));
        case DEAL_RECORD_NO_SUCH_DEAL: return NBundleString(QStringLiteral("The file has no such deal."));
        case DEAL_RECORD_BAD_DATA: return NBundleString(QStringLiteral("The deal in the file is damaged."));
        case DEAL_RECORD_CANNOT_WRITE: return NBundleString(QStringLiteral("The file cannot be written."));
        case DEAL_RECORD_BAD_SUPERVISOR: return NBundleString(QStringLiteral("The deal at the table is not complete."));
        case DEAL_RECORD_LIBRARY_FULL:
            return NBundleString(QStringLiteral("The library is full: it holds %1 deals already, the most a library can hold."))
                .arg(sDealRecord::kMostLibraryDeals);
        // A result without a text of its own is shown as its bare number, so the message still
        // tells one failure from another.
        default: return QString::number(result);
    }
}

// A record can say "no contract" in two ways: 0, which is what mPplSave writes, and INVALID_BID,
// which the editor sets when the auction is entered anew. Both have to be tested.
bool HasContract(sDealRecord const& record) { return record.m_contract != 0 && record.m_contract != INVALID_BID; }

}  // namespace

// ---------------------------------------------------------------- entry

int CMainWindow::OnButtonPpl() {
    COrvellState& s = *m_session;
    s.m_gameMode = GAME_MODE_DEAL_LIBRARY;
    s.m_sessionStage = 2;
    m_startView->hide();
    m_textViewMessage->hide();
    s.mInitDealRec();
    s.m_pplReplayMode = 0;
    // Hands kept by an earlier edit must not live into a new session: mLibraryDealOfTheDealSource
    // would put that deal's texts on the next one entered, or bring the old deal back on a cancel.
    m_pplDealOfNewHands.reset();
    std::unique_ptr<CPplStart> start(CPplStart::Create(GetWindow()));
    if (!start) {
        AbortDeal();
        return kCommandNoWindow;
    }
    start->CenterOn(GetWindow());
    tFourCharCode const choice = start->WaitForCommand();
    // The choice is already copied, so the start window is destroyed here, before a file chooser,
    // a list or a table comes up.
    start.reset();
    switch (choice) {
        case PplCommands::kPlay:
            // mPplChooseDeal has already called AbortDeal when it returns false, so these branches
            // need no else.
            if (mPplChooseDeal(kLibraryStageChoose)) OnPplPlayDeal();
            break;
        case PplCommands::kEdit:
            if (mPplChooseDeal(kLibraryStageChoose)) OnPplEditDeal();
            break;
        case PplCommands::kEnter: OnPplEnterDeal(); break;
        case PplCommands::kDelete:
            if (mPplChooseDeal(kLibraryStageDelete)) OnPplDeleteDeal();
            break;
        default: AbortDeal(); break;
    }
    return kCommandHandled;
}

// Returns true without a message for DEAL_RECORD_OK, so callers can wrap an operation in it and
// test the outcome in one step. It only reports: ending or keeping the session is left to the
// caller.
bool CMainWindow::mPplReport(int result, QString const& what, std::string const& why) {
    if (result == DEAL_RECORD_OK) return true;
    MessageBox(what + QStringLiteral("\n") + RecordFailure(result), kMessageBoxButtonsOK | kMessageBoxIconCaution,
               CPplListDeals::uReasonText(why));
    return false;
}

void CMainWindow::mPplEndSession() {
    // AbortDeal runs from the event loop, after the calling handler has returned. With the window
    // as the timer's context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); });
}

// On true, m_pplPath and m_pplDealIndex name the chosen deal. On false the session has already
// been aborted, so a caller just returns.
bool CMainWindow::mPplChooseDeal(int stage) {
    COrvellState& s = *m_session;
    s.m_pplReplayMode = stage;
    UpdateVisibility();
    NFileDialogRequest request;
    request.prompt = NBundleString(QStringLiteral("Open"));
    QString const path = NMessageBox::ChooseFile(request);
    if (path.isEmpty()) {
        AbortDeal();
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        MessageBox(kReadError, kMessageBoxOK);
        AbortDeal();
        return false;
    }
    // The last choice is cleared before the new file is read. An index below 0 means that the deal
    // has no place in a library yet, and mPplSave then asks for a file.
    s.m_pplDealIndex = -1;
    s.m_pplPath = path.toStdString();
    s.m_pplPbnFile.reset();
    std::unique_ptr<CPplListDeals> list(CPplListDeals::Create(stage, GetWindow()));
    if (!list) {
        AbortDeal();
        return false;
    }
    int read = DEAL_RECORD_OK;
    if (!list->SetDealLibraryFile(s.m_pplPath, &read)) {
        mPplReport(read, Text(kReadError), list->GetReadReport());
        AbortDeal();
        return false;
    }
    list->CenterOn(GetWindow());
    // OK with no row selected gives an index below 0 and counts as a cancel.
    if (list->WaitForCommand() != kCommandOK || list->GetSelectedIndex() < 0) {
        AbortDeal();
        return false;
    }
    s.m_pplDealIndex = list->GetSelectedIndex();
    // OnPplPlayDeal looks at this member to choose its reader: when it is set, the game comes from
    // it, otherwise from the file at m_pplPath.
    s.m_pplPbnFile = list->GetPbnFile();
    return true;
}

// Makes an empty table for a library deal. With everySeatAPerson the person calls and plays for
// all four seats, as entering and editing need; without it only the third seat is a person. On
// false the user has been told, but the session is still open and the caller must end it.
bool CMainWindow::mMakeLibraryTable(bool everySeatAPerson) {
    COrvellState& s = *m_session;
    s.m_guiDealSource = GUI_DEAL_SOURCE_GIVEN;
    // The old table is taken down before its deal source and thread communicator are replaced
    // below.
    s.mKillTS();
    s.m_dealSource = sDealSourceSpecification(DS_SPECIFIED);
    s.m_scoreType = RAW_SCORING;
    s.m_threadCommunicator = std::make_unique<CThreadCommunicator>();
    CFixedLenVecPlayer4<bool> const persons(everySeatAPerson, everySeatAPerson, true, everySeatAPerson);
    CFixedLenVecPlayer4<bool> const knownSeats(false, false, false, false);
    s.m_tableSupervisor = std::make_unique<CTableSupervisor>(s.m_dealSource, RAW_SCORING, persons, s.m_pairProfiles,
                                                             DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, knownSeats,
                                                             true, s.m_statistics);
    s.m_tableState = s.m_tableSupervisor->mGetState();
    // A failed construction shows only in the supervisor's state, so this test must come before
    // the table is used.
    if (s.m_tableState != NEVER_CORRECTLY_CONSTRUCTED) return true;
    if (everySeatAPerson) {
        MessageBox(kCouldNotConstructTS, kMessageBoxOK);
    } else {
        NMessageBox::Show(QStringLiteral("TS"), kMessageBoxOK, QStringLiteral("Could not construct TS for PPL!"));
    }
    return false;
}

// Redraws from the session as it stands, so call it after the supervisor and m_tableState have
// been brought up to date.
void CMainWindow::mPplShowTable() {
    COrvellState& s = *m_session;
    s.m_handRotation = 0;
    mResetDealOfGame();
    mShowTable(true);
    UpdateAllHands();
    UpdateVisibility();
    UpdateTextView();
}

void CMainWindow::mPplStartAuction() {
    // The flag is set at once, but the auction starts from the event loop, when the caller has
    // returned.
    m_drivingDeal = true;
    QTimer::singleShot(0, GetWindow(), [this] { mStartAuction(); });
}

// ---------------------------------------------------------------- play, edit, enter, delete

void CMainWindow::OnPplPlayDeal() {
    COrvellState& s = *m_session;
    if (!mMakeLibraryTable(false)) {
        AbortDeal();
        return;
    }
    s.mInitDealRec();
    // A PBN game is read from the file as it was listed, not from the file again.
    std::string why;
    // Only the PBN reader fills in a reason; for a library file it stays empty and the result code
    // alone explains the failure.
    int const read = s.m_pplPbnFile ? s.m_pplPbnFile->mReadGame(s.m_pplDealIndex, s.m_dealRecord, why)
                                    : s.m_dealRecord.mReadFromPPLFile(s.m_pplPath, s.m_pplDealIndex);
    if (!mPplReport(read, Text(kReadError), why)) {
        AbortDeal();
        return;
    }
    // The whole recorded deal goes to the table first. The stored-deal helpers further down
    // compare the supervisor's saved counts with its current ones to find what is still to be
    // repeated.
    s.m_dealRecord.mWriteToTableSupervisor(*s.m_tableSupervisor);
    // m_tableState is a copy, and writing the record into the supervisor does not go through a
    // step, so the copy is refreshed by hand.
    s.m_tableState = s.m_tableSupervisor->mGetState();
    mPplShowTable();
    bool const calls = s.m_dealRecord.m_numberOfCalls > 0;
    if (calls || HasContract(s.m_dealRecord)) {
        if (MessageBox(kBidAsEntered, kMessageBoxButtonsYesNo) == kMessageBoxFirstButton) {
            // The mode is set before the deal starts over, because mStoredReplayStep and the
            // refusal checks do nothing in any other mode.
            s.m_pplReplayMode = kLibraryStageReplay;
            if (calls) {
                mStepNow(CV_START_DEAL_OVER);
                mPplShowTable();
                mPplStartAuction();
                return;
            }
            // A contract without an auction: the play from its first card.
            mPplStepBackTo(START_OF_CARDPLAY);
            sDealRecord const& r = s.m_dealRecord;
            MessageBox(Text(kSpecifiedContract)
                           .replace(QStringLiteral("%s"),
                                    OrvellUtils::ContractToString(r.m_contract, r.m_declarer, r.m_doubling, DOUBLING_STARS, false)
                                        .ToQString()),
                       kMessageBoxOK);
            s.m_sessionStage = 3;
            m_drivingDeal = true;
            PostCustomEvent(TableEvents::kStartPlay);
            return;
        }
        // The person declined the stored auction, so the deal is played freely. The hands are
        // already in the supervisor; clearing the record drops what was stored with them.
        s.m_pplReplayMode = kLibraryStageFreePlay;
        s.mInitDealRec();
    } else {
        MessageBox(kNoAuctionSaved, kMessageBoxOK);
        s.m_pplReplayMode = kLibraryStageFreePlay;
        // The commentary is copied out because mInitDealRec clears the record, and put back
        // afterwards, so it stays with a deal that has no auction.
        std::string const commentary = s.m_dealRecord.m_commentary;
        s.mInitDealRec();
        s.m_dealRecord.m_commentary = commentary;
    }
    mStepNow(CV_START_DEAL_OVER);
    mPplShowTable();
    mPplStartAuction();
}

void CMainWindow::OnPplEditDeal() {
    COrvellState& s = *m_session;
    s.m_pplReplayMode = kLibraryStageHands;
    if (!mMakeLibraryTable(true)) {
        mPplEndSession();
        return;
    }
    s.mInitDealRec();
    if (!mPplReport(s.m_dealRecord.mReadFromPPLFile(s.m_pplPath, s.m_pplDealIndex), Text(kReadError))) {
        AbortDeal();
        return;
    }
    s.m_dealRecord.mWriteToTableSupervisor(*s.m_tableSupervisor);
    s.m_tableState = s.m_tableSupervisor->mGetState();
    // OnHandlePpl reads this stage as the one before the editor. A value from 1 to 6 makes it
    // offer the full editor and not the save-only one.
    s.m_pplReplayMode = kLibraryStageAuctionOrPlay;
    mPplShowTable();
    mCallOnHandlePpl();
}

void CMainWindow::OnPplEnterDeal() {
    COrvellState& s = *m_session;
    s.m_pplReplayMode = kLibraryStageHands;
    if (!mMakeLibraryTable(true)) {
        mPplEndSession();
        return;
    }
    // A new deal has no place in a library: with -1, mPplSave asks for a file and appends the deal
    // instead of replacing one.
    s.m_pplDealIndex = -1;
    PostCustomEvent(TableEvents::kStartDeal);
}

void CMainWindow::OnPplDeleteDeal() {
    COrvellState& s = *m_session;
    // The result is only reported, since the session ends the same way whether or not the deal was
    // deleted.
    mPplReport(sDealRecord::mDeleteDealFromPPLFile(s.m_pplPath, s.m_pplDealIndex),
               NBundleString(QStringLiteral("The deal could not be deleted.")));
    mPplEndSession();
}

// True means that the hands are in and the auction can follow. False means that the outcome is
// already dealt with, by an abort or by the editor being called back, so the caller must not carry
// on with the deal.
bool CMainWindow::mLibraryDealOfTheDealSource() {
    COrvellState& s = *m_session;
    // The exchange empties the member as it takes the deal; a plain move would leave the optional
    // engaged. The kept deal therefore serves one entry of hands and no later one.
    std::optional<sDealRecord> kept = std::exchange(m_pplDealOfNewHands, std::nullopt);
    s.mInitDealRec();
    if (!mEnterHands()) {
        if (!kept) {
            AbortDeal();
            return false;
        }
        // New hands not entered: the deal goes back to its editor as it was.
        s.m_dealRecord = std::move(*kept);
        s.m_pplReplayMode = kLibraryStageAuctionOrPlay;
        mCallOnHandlePpl();
        return false;
    }
    if (kept) {
        // Only the texts are carried over. The old calls, footnotes, contract and play belonged to
        // the old hands and stay behind.
        s.m_dealRecord.m_dealName = kept->m_dealName;
        s.m_dealRecord.m_description = kept->m_description;
        s.m_dealRecord.m_commentary = kept->m_commentary;
    }
    // The person sees every hand while entering the auction and the play.
    ToggleAllVisible();
    mShowPplStop();
    return true;
}

void CMainWindow::mShowPplStop() {
    // The panel is placed only when it is made, so one that is still there keeps the position the
    // person gave it.
    if (!m_pplStopPanel) {
        CPplStop* stop = CPplStop::Create(GetWindow());
        if (stop == nullptr) return;
        stop->setAttribute(Qt::WA_DeleteOnClose);
        m_pplStopPanel = stop;
        stop->adjustSize();
        QRect const frame = GetWindow()->frameGeometry();
        stop->move(frame.right() - stop->width() - 40, frame.top() + 80);
    }
    m_pplStopPanel->show();
    m_pplStopPanel->raise();
}

// Returns true only if the table ends exactly in the wanted state. The loop's comparison relies on
// the state values rising as the deal goes on. A table already before that state takes no step and
// ends in the message and false.
bool CMainWindow::mPplStepBackTo(int state) {
    COrvellState& s = *m_session;
    // Each step takes one card back; a step that fails or changes nothing ends the loop.
    for (int i = 0; i < 60 && s.m_tableState > state; ++i) {
        CTableSupervisor const& table = *s.m_tableSupervisor;
        // The position counted in cards: trick 5 with 2 cards on the table is 5 * 4 + 2 = 22. The
        // state alone cannot show progress, since it stays DURING_CARDPLAY over many steps; going
        // from 22 to 21 does.
        int const before = table.m_trick * 4 + table.m_cardsInTrick;
        int const stateBefore = s.m_tableState;
        if (!mStepNow(CV_STEP_BACK)) return false;
        if (s.m_tableState == stateBefore && table.m_trick * 4 + table.m_cardsInTrick == before) break;
    }
    if (s.m_tableState == state) return true;
    MessageBox(NBundleString(QStringLiteral("The play could not be taken back to its first card.")),
               kMessageBoxButtonsOK | kMessageBoxIconCaution);
    return false;
}

// ---------------------------------------------------------------- the library editor

void CMainWindow::mCallOnHandlePpl() {
    // Run from the event loop, so a branch of OnHandlePpl that asks for the editor again returns
    // first and the calls do not nest.
    QTimer::singleShot(0, GetWindow(), [this] { OnHandlePpl(); });
}

void CMainWindow::OnHandlePpl() {
    COrvellState& s = *m_session;
    // The call was deferred, and the table may have been taken down in the meantime.
    if (s.m_tableSupervisor == nullptr) return;
    // The computer's thinking ends first (its step is left unseen: the table
    // shows the deal as recorded), and the deal waits while the editor is up.
    DoRequestStopThinking(true);
    m_drivingDeal = false;
    // Read before the next line overwrites it: the stage before the editor decides which buttons
    // are offered and where Cancel and Save lead.
    int const previous = s.m_pplReplayMode;
    s.m_pplReplayMode = kLibraryStageEditor;
    mClosePanels();
    // The auction's interpretation beside the table goes with the auction.
    for (char const* name : {"Auction Interpretation", "Advanced Interp"}) {
        // findChildren returns a list of its own, so deleting a panel does not disturb the loop.
        for (QWidget* panel : GetWindow()->findChildren<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
            delete panel;
        }
    }
    // Gone at once: the way back is made anew when the deal is entered again.
    mDropPanel(m_pplStopPanel);
    sDealRecord& record = s.m_dealRecord;
    // Must be worked out before the record is written to the table, because the answer depends on
    // m_tableState, which that write refreshes.
    bool const backToDealComplete = mPplGoesBackToDealComplete(previous);
    // A finished deal of another mode stays on its table as played: its game's
    // score is still to come. A library deal is shown as recorded.
    if (!backToDealComplete) {
        record.mWriteToTableSupervisor(*s.m_tableSupervisor);
        s.m_tableState = s.m_tableSupervisor->mGetState();
        UpdateAllHands();
        UpdateTextView();
    }
    std::unique_ptr<CPplMain> editor(CPplMain::Create(GetWindow()));
    if (!editor) {
        AbortDeal();
        return;
    }
    editor->SetInfoFromDealRecord(record);
    editor->SetSaveOnly(uPplSaveOnly(previous));
    editor->CenterOn(GetWindow());
    tFourCharCode const choice = editor->WaitForCommand();
    // On Cancel the editor's fields are not copied, so the record keeps what it held when the
    // editor opened.
    if (choice == kCommandCancel || choice == 0) {
        editor.reset();
        if (backToDealComplete) {
            mPplReturnToDealComplete(previous);
        } else {
            AbortDeal();
        }
        return;
    }
    // The fields are copied before the command is looked at, so texts just typed survive a detour
    // through another dialog: the next editor is filled from this record.
    editor->CopyInfoIntoDealRecord(record);
    editor.reset();
    using namespace PplCommands;
    switch (choice) {
        case kLastTrick: {
            std::unique_ptr<CLastCTrick> dialog(CLastCTrick::Create(GetWindow()));
            if (dialog) {
                dialog->SetLastCTrick(record.m_lastCriticalTrick);
                dialog->CenterOn(GetWindow());
                if (dialog->WaitForCommand() == kCommandOK) record.m_lastCriticalTrick = dialog->GetLastCTrick();
            }
            // The stage is 7 at this point. Left so, the next OnHandlePpl would take it as the
            // previous stage, and uPplSaveOnly(7) would offer only Save.
            s.m_pplReplayMode = kLibraryStageAuctionOrPlay;
            mCallOnHandlePpl();
            return;
        }
        case kFootnotes: {
            std::unique_ptr<CFootnotes> dialog(CFootnotes::Create(record.m_numberOfCalls, GetWindow()));
            if (dialog) {
                dialog->SetFootnotes(record.m_footnotes);
                dialog->UpdateFootnotes();
                dialog->CenterOn(GetWindow());
                if (dialog->WaitForCommand() == kCommandOK) record.m_footnotes = dialog->GetFootnotes();
            }
            s.m_pplReplayMode = kLibraryStageAuctionOrPlay;
            mCallOnHandlePpl();
            return;
        }
        case kEnterBids:
            s.m_pplReplayMode = kLibraryStageAuctionOrPlay;
            // The old auction is cleared with what hangs on it: footnotes are numbered by call,
            // and the play follows from the contract. The deal's name, description and commentary
            // stay.
            record.m_contract = INVALID_BID;
            record.m_numberOfCalls = 0;
            record.m_footnotes.clear();
            record.m_currentTrick = record.m_cardsInCurrentTrick = 0;
            record.m_lastCriticalTrick = 0;
            mStepNow(CV_START_DEAL_OVER);
            mShowPplStop();
            s.m_sessionStage = 3;
            mPplShowTable();
            mPplStartAuction();
            return;
        case kEditHands:
            // The hands are entered anew; the deal's texts stay with it, and
            // the whole deal comes back if the new hands are not entered.
            m_pplDealOfNewHands = record;
            s.m_pplReplayMode = kLibraryStageHands;
            mStepNow(CV_SKIP_TO_NEXT_DEAL);
            PostCustomEvent(TableEvents::kStartDeal);
            return;
        case kEnterPlay: {
            s.m_pplReplayMode = kLibraryStageAuctionOrPlay;
            // Only the play is cleared; the calls and the contract stay, as the new play is
            // entered under them.
            record.m_currentTrick = record.m_cardsInCurrentTrick = 0;
            record.m_lastCriticalTrick = 0;
            int const state = s.m_tableState;
            if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY && state != END_OF_CARDPLAY) {
                MessageBox(kInvalidPlayState, kMessageBoxOK);
            } else if (!mPplStepBackTo(START_OF_CARDPLAY)) {
                // No play to enter (a passed-out deal): back to the editor, the deal as recorded.
                mCallOnHandlePpl();
                return;
            }
            mShowPplStop();
            s.m_sessionStage = 3;
            m_drivingDeal = true;
            PostCustomEvent(TableEvents::kStartPlay);
            return;
        }
        // Passes the stage from before the editor, not the current one, so that a cancelled or
        // failed save can restore it.
        case kCommandOK: mPplSave(previous); return;
        default: return;
    }
}

// A deal with an index replaces itself in its library; one without is appended to a file the
// person picks. The editor has been closed by now, so each way out leads somewhere: back to the
// editor, to the finished deal, or to the end of the session.
void CMainWindow::mPplSave(int stageBefore) {
    COrvellState& s = *m_session;
    sDealRecord& record = s.m_dealRecord;
    // INVALID_BID is the mark used while editing; the stored form of "no contract" is 0.
    if (record.m_contract == INVALID_BID) record.m_contract = 0;
    int result = DEAL_RECORD_OK;
    if (s.m_pplDealIndex < 0) {
        NFileDialogRequest request;
        request.save = true;
        request.prompt = NBundleString(QStringLiteral("Save"));
        request.suggestedName = QStringLiteral("BridgeLibrary.ppl");
        request.fileType = QStringLiteral("com.bridgeorvell.borvell.ppl");
        request.extension = QStringLiteral("ppl");
        request.typeName = NBundleString(QStringLiteral("Bridge Orvell deal library"));
        QString const path = NMessageBox::ChooseFile(request);
        if (path.isEmpty()) {
            // Not saved: the editor comes back as it was, every button with it.
            s.m_pplReplayMode = stageBefore;
            mCallOnHandlePpl();
            return;
        }
        result = record.mAppendToPPLFile(path.toStdString());
    } else {
        result = record.mReplaceDealInPPLFile(s.m_pplPath, s.m_pplDealIndex);
    }
    // A failed save keeps the session and the deal: the editor comes back as it was.
    if (!mPplReport(result, NBundleString(QStringLiteral("The deal could not be saved.")))) {
        s.m_pplReplayMode = stageBefore;
        mCallOnHandlePpl();
        return;
    }
    if (mPplGoesBackToDealComplete(stageBefore)) {
        mPplReturnToDealComplete(stageBefore);
        return;
    }
    mPplEndSession();
}

// True for a deal that came from outside the library: stage 0 gives true, 4 gives false, 7 gives
// true. A new library stage must be numbered inside the range, or its editor loses its other
// buttons.
bool CMainWindow::uPplSaveOnly(int stageBefore) {
    return stageBefore < kLibraryStageDelete || stageBefore > kLibraryStageFreePlay;
}

bool CMainWindow::mPplGoesBackToDealComplete(int stageBefore) const {
    return uPplSaveOnly(stageBefore) && m_session->m_tableState == END_OF_CARDPLAY;
}

void CMainWindow::mPplReturnToDealComplete(int stageBefore) {
    // Saved or not, the deal waits at its end, to be scored, replayed or left.
    m_session->m_pplReplayMode = stageBefore;
    // OnHandlePpl cleared this flag when the editor opened; it is set again before the end-of-play
    // event is posted.
    m_drivingDeal = true;
    UpdateTextView();  // its own deal number again, not the library's
    PostCustomEvent(TableEvents::kEndOfPlay);
}

// ---------------------------------------------------------------- a stored deal replayed

bool CMainWindow::mStoredCallAhead(int* call) const {
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (s.m_pplReplayMode != kLibraryStageReplay || table == nullptr) return false;
    if (table->m_numSavedCalls <= table->m_numCalls) return false;
    // Calls count from 0, so the number made is the index of the next one: with 3 made and 8
    // saved, entry 3 is next. Callers that only ask whether there is one pass null.
    if (call != nullptr) *call = table->mGetCallArray(table->m_numCalls);
    return true;
}

bool CMainWindow::mStoredCardAhead(sCard* card) const {
    COrvellState const& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (s.m_pplReplayMode != kLibraryStageReplay || table == nullptr) return false;
    int const position = table->m_trick * 4 + table->m_cardsInTrick;
    int const stored = table->m_savedTrick * 4 + table->m_savedCardsInTrick;
    int const last = s.m_dealRecord.m_lastCriticalTrick;
    // The last critical trick also ends the replay, and 0 means no such limit. With 7, the tricks
    // of index 0 to 6 are repeated, 28 cards, and at index 7 nothing is ahead even if all 52 cards
    // are stored.
    if (position >= stored || (last != 0 && table->m_trick >= last)) return false;
    if (card != nullptr) *card = table->mGetPlayArray(table->m_trick, table->m_cardsInTrick);
    return true;
}

// Turns a forward step into a forced call or card while the stored deal has one, leaving it in
// m_command for the step to use. Other varieties and other modes pass through unchanged.
eCommandVariety CMainWindow::mStoredReplayStep(eCommandVariety variety) {
    COrvellState& s = *m_session;
    if (variety != CV_STEP_FORWARD || s.m_pplReplayMode != kLibraryStageReplay || !s.m_tableSupervisor) return variety;
    int const state = s.m_tableState;
    if (state == START_OF_AUCTION || state == DURING_AUCTION) {
        if (mStoredCallAhead(&s.m_command.m_call)) return CV_FORCE_CALL;
    } else if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY) {
        if (mStoredCardAhead(&s.m_command.m_card)) return CV_FORCE_PLAY;
    } else {
        // In other states there is nothing stored to repeat, and the replay mode is kept.
        return variety;
    }
    // Past the stored calls or cards the computer thinks for itself.
    s.m_pplReplayMode = kLibraryStageFreePlay;
    return variety;
}

bool CMainWindow::mRefusedByStoredAuction(int call) {
    COrvellState& s = *m_session;
    if (s.m_pplReplayMode != kLibraryStageReplay || !s.m_tableSupervisor) return false;
    int stored = 0;
    if (!mStoredCallAhead(&stored)) {
        // Nothing is stored for this turn, so the replay ends here and the person's call stands.
        // The switch to free play also stops the checks on later calls and cards.
        s.m_pplReplayMode = kLibraryStageFreePlay;
        return false;
    }
    if (call == stored) return false;
    MessageBox(kNotTheRequiredBid, kMessageBoxOK);
    return true;
}

bool CMainWindow::mRefusedByStoredPlay(sCard card) {
    COrvellState& s = *m_session;
    if (s.m_pplReplayMode != kLibraryStageReplay || !s.m_tableSupervisor) return false;
    // Null is enough here: only the presence of a stored card matters, and the supervisor does the
    // comparison itself.
    if (!mStoredCardAhead(nullptr)) {
        s.m_pplReplayMode = kLibraryStageFreePlay;
        return false;
    }
    // A card equivalent to the stored one is accepted too, so the person need not find the exact
    // card.
    if (s.m_tableSupervisor->mIsCardEquivalentToSavedCard(card)) return false;
    MessageBox(kNotTheRequiredPlay, kMessageBoxOK);
    return true;
}

void CMainWindow::mShowStoredFootnotes() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (s.m_pplReplayMode != kLibraryStageReplay || table == nullptr) return;
    // START_OF_CARDPLAY is included because the last call ends the auction, and a footnote on that
    // call would otherwise not be shown.
    if (s.m_tableState != DURING_AUCTION && s.m_tableState != START_OF_CARDPLAY) return;
    if (table->m_numCalls == m_footnotesShownAt) return;
    // Noted before the message boxes open: they run an event loop, and a second call for the same
    // number of calls must find it already set.
    m_footnotesShownAt = table->m_numCalls;
    for (sIntAndString const& footnote : s.m_dealRecord.m_footnotes) {
        // A footnote's call is counted from 0; it shows once that call is made.
        if (footnote.m_int + 1 != table->m_numCalls) continue;
        // A footnote stored with 0 shows when one call has been made, as bid #1. The number is put
        // in before the text, so a "%d" inside the footnote's own words is left alone.
        MessageBox(Text(kBiddingFootnote)
                       .replace(QStringLiteral("%d"), QString::number(footnote.m_int + 1))
                       .replace(QStringLiteral("%s"), QString::fromUtf8(footnote.m_string.c_str())),
                   kMessageBoxOK);
    }
}

/*
 * Runs the window shown when a player has finished a match, and ends it with a command code that
 * tells the caller what comes next. Saving, the review panels and the profile chooser are handled
 * while the window lives; other commands go to NCommandDialog. Opening the chooser hides the
 * window, which makes exec() return, so RunModalLoop waits in a loop of its own until showEvent or
 * the chooser's destruction ends it. m_hiddenForChooser ties these steps together and also records
 * that the parent window is disabled and must be enabled again.
 */
#include "orvell/match/match_end.h"

#include <memory>

#include <QAbstractButton>
#include <QEventLoop>
#include <QFileInfo>

#include "engine/scoring/bridge_match.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/match/match_review_panels.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "ui_match_end.h"

namespace {
// Sent by the close box and Escape. It differs from the End button's kCommandCancel so that the
// caller can keep the match in place instead of ending it.
constexpr tFourCharCode kCommandClose = FourCharCode("clos");
constexpr char kMatchFileType[] = "com.bridgeorvell.borvell.match";
}  // namespace

NFileDialogRequest uMatchFileRequest(bool save) {
    NFileDialogRequest request;
    request.save = save;
    request.prompt = NBundleString(save ? QStringLiteral("Save") : QStringLiteral("Open"));
    if (save) request.suggestedName = QStringLiteral("BridgeMatch");
    // Type and extension are the same for saving and opening, so a saved match can be picked again
    // in the open panel.
    request.fileType = QString::fromLatin1(kMatchFileType);
    request.extension = QStringLiteral("borvellmatch");
    request.typeName = NBundleString(QStringLiteral("Bridge Orvell matches"));
    return request;
}

QString uMatchFolderBusyText(QString const& path) {
    // The folder of the match file itself, where a link leads to one.
    QString const folder =
        QFileInfo(QString::fromStdString(CBridgeMatch::uMatchFilePath(path.toStdString()))).absolutePath();
    return NBundleString(QStringLiteral("Another program is using the match's folder (%1). Try again when it has finished."))
        .replace(QStringLiteral("%1"), folder);
}

// The caller owns the returned dialog. If Initialize fails, the unique_ptr deletes the half-built
// one.
CMatchEnd* CMatchEnd::Create(CBridgeMatch const& match, QWidget* parent) {
    std::unique_ptr<CMatchEnd> dialog(new CMatchEnd(match, parent));
    Ui::MatchEnd form;
    // The widgets become children of the dialog, so they outlive the local form object.
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

// The match is held by reference and must outlive the window.
CMatchEnd::CMatchEnd(CBridgeMatch const& match, QWidget* parent)
    : NCommandDialog(QStringLiteral("Match End"), parent), m_match(match) {}

CMatchEnd::~CMatchEnd() {
    // If the window is destroyed while hidden behind the chooser, RunModalLoop no longer gets to
    // enable the parent, so it is done here.
    if (m_hiddenForChooser && parentWidget() != nullptr) parentWidget()->setEnabled(true);
    // The panels still open go with the window.
    delete m_biddingPanel.data();
    delete m_playPanel.data();
}

void CMatchEnd::RegisterControls() {
    RegisterDialogButton(ReplayHumanButton, "Rply0", kReplayHuman);
    RegisterDialogButton(ReplayOrvellButton, "BRpl0", kReplayOrvell);
    RegisterDialogButton(NextDealButton, "Deal0", kNextDeal);
    RegisterDialogButton(SaveButton, "save0", kSave);
    RegisterDialogButton(ReviewBiddingButton, "RvBd0", kReviewBidding);
    RegisterDialogButton(ReviewPlayButton, "RvPl0", kReviewPlay);
    // The End button shares its code with the ending after a successful save, so the caller treats
    // both as the end of the match.
    RegisterDialogButton(EndButton, "not0", kCommandCancel);
    RegisterDialogButton(ProfileNorthSouthButton, "PPNS0", kProfileNorthSouth);
    RegisterDialogButton(ProfileEastWestButton, "PPEW0", kProfileEastWest);
}

void CMatchEnd::InitializeSelf() {
    LocalizeForm();
    // The computer replays a match at most once.
    ReplayOrvellButton->setEnabled(!m_match.mComputerHasPlayed());
}

// Finds a button by its object name, such as "save0"; null when there is none of that name.
QAbstractButton* CMatchEnd::GetButton(char const* name) const {
    return findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// Null once the panel has closed or been destroyed, since the QPointer is then empty.
CMatchReviewBase* CMatchEnd::GetBiddingPanel() const { return dynamic_cast<CMatchReviewBase*>(m_biddingPanel.data()); }
CMatchReviewBase* CMatchEnd::GetPlayPanel() const { return dynamic_cast<CMatchReviewBase*>(m_playPanel.data()); }

int CMatchEnd::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kReviewBidding: {
            CMatchReviewBiddingPanel* panel = CMatchReviewBiddingPanel::GetInstance(this);
            // Stored before the panel is shown, so that DoPanelClosing can recognise it. A null
            // panel is stored too, and mShowPanel then does nothing.
            m_biddingPanel = panel;
            mShowPanel(panel, true);
            return kCommandHandled;
        }
        case kReviewPlay: {
            CMatchReviewPlayPanel* panel = CMatchReviewPlayPanel::GetInstance(this);
            m_playPanel = panel;
            mShowPanel(panel, false);
            return kCommandHandled;
        }
        case kSave: OnSave(); return kCommandHandled;
        case kProfileNorthSouth:
        case kProfileEastWest:
            mShowProfileChooser(command.code == kProfileNorthSouth ? NORTH_SOUTH : EAST_WEST);
            return kCommandHandled;
        default: return NCommandDialog::DoEventCommandProcess(command);
    }
}

void CMatchEnd::mShowPanel(CMatchReviewBase* panel, bool left) {
    if (panel == nullptr) return;
    panel->SetMatch(&m_match);
    panel->SetOwner(this, [this](CMatchReviewBase* closing) { DoPanelClosing(closing); });
    // The size has to be settled before the geometry is read, because the left-hand position
    // depends on the panel's width.
    panel->adjustSize();
    // Beside this window, one point clear of it, at its height.
    QRect const own = geometry();
    QRect frame = panel->geometry();
    frame.moveTop(own.top());
    // QRect::right() is the last column inside the window, hence the 2. For a window 400 wide at x
    // 300, right() is 699: a panel on the right starts at 701, and one 200 wide on the left starts
    // at 99 and ends at 298.
    frame.moveLeft(left ? own.left() - frame.width() - 1 : own.right() + 2);
    panel->setGeometry(frame);
    panel->show();
    panel->raise();
}

void CMatchEnd::mShowProfileChooser(int partnership) {
    CPairProfileChooser* const chooser = CPairProfileChooser::GetInstance();
    // Without a chooser the window stays visible and the parent is left as it was.
    if (chooser == nullptr) return;
    m_chooser = chooser;
    chooser->SetParent(this);
    chooser->ShowProfileOf(partnership);
    chooser->CenterOn(parentWidget());
    chooser->raise();
    chooser->activateWindow();
    // The game window stays out of reach, as under this window, until the chooser closes.
    if (parentWidget() != nullptr) parentWidget()->setEnabled(false);
    // Hiding ends the dialog's own loop; RunModalLoop waits for the chooser, then goes on.
    m_hiddenForChooser = true;
    // The flag is set before this call because RunModalLoop uses it to tell a hidden window from
    // one that has really ended.
    hide();
}

void CMatchEnd::RunModalLoop() {
    for (;;) {
        exec();
        // A command means the window has ended. Without one, only hiding for the chooser keeps the
        // loop going.
        if (GetEndingCommand() != 0 || !m_hiddenForChooser) return;
        // The chooser shows this window again as it closes.
        if (!isVisible() && m_chooser) {
            QEventLoop wait;
            // showEvent reaches the local loop through this pointer, which is cleared again before
            // the loop object goes out of scope.
            m_chooserWait = &wait;
            // Covers a chooser that is destroyed without showing this window again; otherwise the
            // wait would not end.
            QObject::connect(m_chooser.data(), &QObject::destroyed, &wait, &QEventLoop::quit);
            wait.exec();
            m_chooserWait = nullptr;
        }
        // Reset before the next exec(), so that a later return without a command is not taken for
        // another visit to the chooser.
        m_hiddenForChooser = false;
        if (parentWidget() != nullptr) parentWidget()->setEnabled(true);
        // A command may have arrived during the wait; the window is then not run again.
        if (GetEndingCommand() != 0) return;
    }
}

void CMatchEnd::showEvent(QShowEvent* event) {
    NCommandDialog::showEvent(event);
    // The window is also shown when no wait is running, and the pointer is null then.
    if (m_chooserWait != nullptr) m_chooserWait->quit();
}

void CMatchEnd::DoPanelClosing(CMatchReviewBase* panel) {
    if (panel == m_biddingPanel.data()) {
        // Only the panel on record is forgotten; any other leaves both pointers alone.
        m_biddingPanel = nullptr;
    } else if (panel == m_playPanel.data()) {
        m_playPanel = nullptr;
    }
}

void CMatchEnd::OnSave() {
    QString const path = NMessageBox::ChooseFile(uMatchFileRequest(true));
    // No file was chosen: nothing is saved and the window stays open.
    if (path.isEmpty()) return;
    int const result = m_match.mSaveMatchInfo(path.toStdString());
    if (result != MATCH_FILE_OK) {
        // Nothing is lost: the window stays, to save elsewhere, later, or go on.
        NMessageBox::Show(result == MATCH_FILE_FOLDER_BUSY
                              ? uMatchFolderBusyText(path)
                              : NBundleString(QStringLiteral("The match could not be saved to %1.")).replace(QStringLiteral("%1"), path),
                          kMessageBoxOK | kMessageBoxIconCaution);
        return;
    }
    EndWithCommand(kCommandCancel);
}

void CMatchEnd::reject() {
    // Ending with 'not!' comes here through the kit; the close box has no command yet.
    if (GetEndingCommand() == 0) {
        EndWithCommand(kCommandClose);
    } else {
        // Reached when a command is already set, including the one set just above once the kit
        // calls reject again. Without the test on the command, that second call would start
        // another ending instead of closing the dialog.
        NCommandDialog::reject();
    }
}

/*
 * Shows the sessions of one tournament file with their progress, and lets the user delete that
 * progress or look at its standings. SetTournament reads the sessions into m_rows, mFillList
 * copies them to the list, and mSelectionChanged derives m_selected and the buttons from the
 * selected item. List row i stands for m_rows[i], so m_rows may change only together with a
 * refill. The standings are passed to the score window through the shared state, not as arguments.
 */
#include "orvell/tournaments/qv_review.h"

#include <memory>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/tournaments/qv_score.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/shell/table_window.h"
#include "ui_qv_review.h"

namespace {
constexpr int kNoSessionsFound = 7020;
}

CQVReview* CQVReview::Create(COrvellState& state, QWidget* parent) {
    // Deleted here if Initialize fails; otherwise the caller receives the pointer.
    std::unique_ptr<CQVReview> dialog(new CQVReview(state, parent));
    Ui::QVReview form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

CQVReview::CQVReview(COrvellState& state, QWidget* parent)
    : NCommandDialog(QStringLiteral("Tournament Scores"), parent), m_state(state) {}

void CQVReview::RegisterControls() {
    Register(m_list, "Sess0");
    Register(m_name, "Name0");
    RegisterDialogButton(m_showScoreButton, "View0", kShowScore);
    RegisterDialogButton(m_resetButton, "Rset0", kReset);
    RegisterDialogButton(m_doneButton, "ok0", kCommandOK);
}

void CQVReview::InitializeSelf() {
    LocalizeForm();
    // Both buttons stay off until mSelectionChanged finds a session with saved progress.
    m_showScoreButton->setEnabled(false);
    m_resetButton->setEnabled(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    QObject::connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { mSelectionChanged(); });
    QObject::connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        m_list->setCurrentItem(item);
        ProcessCommand(kCommandOK);
    });
}

int CQVReview::SetTournament(QString const& title, NFile const& file) {
    m_file = file;
    m_rows.clear();
    // Emptying the list first means that every early return below leaves no rows of an earlier
    // tournament, and m_selected at -1.
    mFillList();
    if (!file.IsValid() || !file.IsFile()) return TournamentLists::kFileNotFound;
    m_title = title;
    m_name->setText(title);
    std::vector<TournamentLists::sSessionRow> sessions;
    int const result = TournamentLists::uReadSessions(file, m_state.GetOptions().GetLanguage(), sessions);
    if (result != TournamentLists::kRead) return result;
    if (sessions.empty()) {
        NMessageBox::ShowOver(this, OrvellStringTable::GetString(kNoSessionsFound).ToQString(), kMessageBoxOK);
        return TournamentLists::kRead;
    }
    for (TournamentLists::sSessionRow const& session : sessions) {
        sSession row{session.title, session.id, QString(), false};
        // The call returns the text to show and sets the flag that later enables the buttons, so
        // the two come from the same reading.
        row.progress = TournamentLists::uCountProgress(m_state, session.id, &row.hasSavedProgress);
        m_rows.push_back(row);
    }
    mFillList();
    return TournamentLists::kRead;
}

void CQVReview::mFillList() {
    // Taken before the clear, since clearing the list can run mSelectionChanged through its signal
    // and set m_selected to -1.
    int const current = m_selected;
    m_list->clear();
    for (sSession const& row : m_rows) {
        auto* item = new QTreeWidgetItem(m_list, {row.title, row.progress});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Selects the same row number again, so a reset leaves the user where they were. With row 2
    // selected and three rows refilled, row 2 is selected; with an empty list nothing is.
    if (current >= 0 && current < m_list->topLevelItemCount()) m_list->setCurrentItem(m_list->topLevelItem(current));
    // Called even if no signal came, for example when the row is the same but its saved progress
    // has just gone.
    mSelectionChanged();
}

void CQVReview::mSelectionChanged() {
    // The selected row, not the current one: a row deselected with Ctrl-click is acted on by nothing.
    QList<QTreeWidgetItem*> const selected = m_list->selectedItems();
    m_selected = selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.front());
    // Without saved progress there is nothing to delete or show, so one condition governs both
    // buttons.
    bool const saved = m_selected >= 0 && m_selected < static_cast<int>(m_rows.size()) &&
                       m_rows[static_cast<std::size_t>(m_selected)].hasSavedProgress;
    m_showScoreButton->setEnabled(saved);
    m_resetButton->setEnabled(saved);
}

int CQVReview::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kReset) {
        OnReset();
        return kCommandHandled;
    }
    if (command.code == kShowScore) {
        OnTournShowScore();
        return kCommandHandled;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

void CQVReview::OnReset() {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_rows.size())) return;
    sSession& row = m_rows[static_cast<std::size_t>(m_selected)];
    if (!TournamentLists::uResetSession(row.id)) {
        NMessageBox::Show(NBundleString(QStringLiteral("The saved progress of this session could not be deleted.")),
                          kMessageBoxOK);
    }
    // Counted again whether or not the deletion worked, so the row shows what is really left and
    // not what was expected.
    row.progress = TournamentLists::uCountProgress(m_state, row.id, &row.hasSavedProgress);
    mFillList();
}

// Opens the session in the state, shows a copy of it in the score window and closes it again. The
// steps are undone in the reverse order: first the window, then the copy, then the session.
void CQVReview::OnTournShowScore() {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_rows.size())) return;
    QString const id = m_rows[static_cast<std::size_t>(m_selected)].id;
    if (!m_state.BeginTournamentSession(NString(id.toStdString())) || m_state.m_tournamentSession == nullptr) return;
    // CQVScore reads its session from m_tournamentPreview alone, and its Create returns null
    // without one, so the copy has to exist first.
    m_state.m_tournamentPreview = std::make_unique<CTournamentSession>(*m_state.m_tournamentSession);
    {
        // The enclosing block deletes the window before the preview is reset; the window refers to
        // the preview for as long as it lives.
        std::unique_ptr<CQVScore> score(CQVScore::Create(m_state, this));
        if (score) {
            score->SetCumulativeOnly(true);
            score->adjustSize();
            CTableWindow* const game = CTableWindow::GetInstance();
            // Centred over the game table if there is one, otherwise over this window.
            score->CenterOn(game != nullptr ? game->GetWindow() : this);
            for (;;) {
                tFourCharCode const ending = score->WaitForCommand();
                if (TournamentLists::uEndsWait(ending)) break;
            }
        }
    }
    m_state.m_tournamentPreview.reset();
    m_state.EndTournamentSession();
}

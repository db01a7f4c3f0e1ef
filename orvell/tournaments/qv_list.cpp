/*
 * Fills a list with tournaments or challenge sets and remembers which row the user picked. Create
 * builds the form and prepares the controls, the caller then chooses the mode and calls
 * mUpdateList, and from there mSelectionChanged keeps the chosen row, its file and the two buttons
 * in step. List row i stands for m_rows[i], which lets a row number serve as an index.
 */
#include "orvell/tournaments/qv_list.h"

#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

#include "kit/localization.h"
#include "orvell/tournaments/qv_review.h"
#include "orvell/base/orvell_folders.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "ui_qv_list.h"

namespace {
constexpr int kChooseChallenge = 2550;
}

CQVList* CQVList::Create(COrvellState& state, QWidget* parent) {
    // The dialog is owned here until Initialize succeeds, so a failed one is deleted. On success
    // the caller takes over the bare pointer.
    std::unique_ptr<CQVList> dialog(new CQVList(state, parent));
    Ui::QVList form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

CQVList::CQVList(COrvellState& state, QWidget* parent)
    : NCommandDialog(QStringLiteral("Tournaments"), parent), m_state(state) {}

void CQVList::RegisterControls() {
    Register(m_list, "Tour0");
    Register(m_titleLabel, "LtLB0");
    RegisterDialogButton(m_scoresButton, "Scor0", kScores);
    RegisterDialogButton(m_nextButton, "ok0", kCommandOK);
    RegisterDialogButton(m_cancelButton, "not0", kCommandCancel);
}

void CQVList::InitializeSelf() {
    LocalizeForm();
    m_nextButton->setEnabled(false);
    m_scoresButton->setEnabled(false);
    // The wording follows the state, while the contents follow m_challengesMode, which the caller
    // can set only after Create has returned. The two have to be kept in agreement by the caller.
    if (OrvellUtils::uInBridgeChallenges(m_state)) {
        setWindowTitle(NBundleString(QStringLiteral("Bridge Challenges")));
        m_titleLabel->setText(OrvellStringTable::GetString(kChooseChallenge).ToQString());
    }
    QObject::connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { mSelectionChanged(); });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_list->setCurrentItem(item);
        // Called directly because a double click on the row already selected changes no selection
        // and so sends no signal; kCommandOK needs m_selected to be set.
        mSelectionChanged();
        ProcessCommand(kCommandOK);
    });
}

void CQVList::mUpdateList() {
    m_rows.clear();
    int const language = m_state.GetOptions().GetLanguage();
    if (m_challengesMode) {
        NFile const folder = NFileUtilities::GetResourceSubfolder(NString("Challenges"));
        // A missing or short list leaves what could be read; the sets read are offered.
        if (folder.IsValid()) TournamentLists::uReadChallengesList(folder.GetChild(NString("ChallengesList")), language, m_rows);
        m_scoresButton->hide();
    } else {
        TournamentLists::uReadTournamentList(OrvellFolders::GetTournamentsDir(), OrvellFolders::GetLocalTournamentsDir(),
                                             language, m_rows);
    }
    m_list->clear();
    for (TournamentLists::sListRow const& row : m_rows) m_list->addItem(row.title);
    m_list->setCurrentRow(-1);
    // Needed when nothing was selected before the refill: no signal comes then, and the buttons
    // would keep their old state.
    mSelectionChanged();
}

void CQVList::mSelectionChanged() {
    m_selected = -1;
    QList<QListWidgetItem*> const chosen = m_list->selectedItems();
    int const row = chosen.isEmpty() ? -1 : m_list->row(chosen.front());
    bool const selected = row >= 0 && row < static_cast<int>(m_rows.size());
    if (selected) {
        m_selected = row;
        // The file is replaced only by a new selection and stays when the row is deselected, so
        // m_selected tells whether it is current.
        m_selectedFile = m_rows[static_cast<std::size_t>(row)].File();
    }
    m_nextButton->setEnabled(selected);
    m_scoresButton->setEnabled(selected);
}

QString CQVList::GetTournamentName() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_rows.size())) return QString();
    return m_rows[static_cast<std::size_t>(m_selected)].title;
}

int CQVList::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kScores) {
        OnInfo();
        return kCommandHandled;
    }
    // Next needs a selected row.
    if (command.code == kCommandOK && m_selected < 0) return kCommandHandled;
    return NCommandDialog::DoEventCommandProcess(command);
}

void CQVList::OnInfo() {
    if (m_selected < 0) return;
    // Created as a child of this dialog but deleted by the unique_ptr when OnInfo returns, so no
    // closed windows pile up under the parent.
    std::unique_ptr<CQVReview> review(CQVReview::Create(m_state, this));
    if (!review) return;
    review->SetTournament(GetTournamentName(), m_selectedFile);
    // The size is settled after the sessions are filled in and before centring, which depends on
    // it.
    review->adjustSize();
    review->CenterOn(this);
    for (;;) {
        tFourCharCode const ending = review->WaitForCommand();
        if (TournamentLists::uEndsWait(ending)) break;
    }
}

/*
 * Fills a list from a tournament file and keeps the id and title of the row the user accepts.
 * SetTournamentFile adds one list item per entry of m_rows in the same order, so a row number in
 * the list is also an index into m_rows. A button press and a double click both end in
 * DoEventCommandProcess, which stores the choice.
 */
#include "orvell/tournaments/qv_session_list.h"

#include <memory>

#include <QAbstractButton>
#include <QListWidget>

#include "orvell/base/orvell_state.h"
#include "ui_qv_session_list.h"

CQVSessionList* CQVSessionList::Create(COrvellState& state, QWidget* parent) {
    // The unique_ptr deletes the dialog when Initialize fails; on success the caller receives the
    // raw pointer.
    std::unique_ptr<CQVSessionList> dialog(new CQVSessionList(state, parent));
    Ui::QVSessionList form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

CQVSessionList::CQVSessionList(COrvellState& state, QWidget* parent)
    : NCommandDialog(QStringLiteral("Tournament Sessions"), parent), m_state(state) {}

void CQVSessionList::RegisterControls() {
    Register(m_list, "Sess0");
    RegisterDialogButton(m_nextButton, "ok0", kCommandOK);
    RegisterDialogButton(m_cancelButton, "not0", kCommandCancel);
}

void CQVSessionList::InitializeSelf() {
    LocalizeForm();
    m_nextButton->setEnabled(false);
    QObject::connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        m_nextButton->setEnabled(!m_list->selectedItems().isEmpty() && m_list->currentRow() < static_cast<int>(m_rows.size()));
    });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The double-clicked item is made current first, because the OK handler reads the list's
        // selection.
        m_list->setCurrentItem(item);
        ProcessCommand(kCommandOK);
    });
}

int CQVSessionList::SetTournamentFile(NFile const& file) {
    m_file = file;
    int const result = TournamentLists::uReadSessions(file, m_state.GetOptions().GetLanguage(), m_rows);
    m_list->clear();
    for (TournamentLists::sSessionRow const& row : m_rows) m_list->addItem(row.title);
    m_list->setCurrentRow(-1);
    m_nextButton->setEnabled(false);
    return result;
}

int CQVSessionList::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandOK) {
        QList<QListWidgetItem*> const chosen = m_list->selectedItems();
        // The row is checked again here, since a double click sends OK without going through the
        // button and its enabled state.
        int const row = chosen.isEmpty() ? -1 : m_list->row(chosen.front());
        // Next needs a chosen session.
        if (row < 0 || row >= static_cast<int>(m_rows.size())) return kCommandHandled;
        m_sessionId = m_rows[static_cast<std::size_t>(row)].id;
        m_sessionTitle = m_rows[static_cast<std::size_t>(row)].title;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

/*
 * Asks what to do with a fresh deal and turns the answer into the command the dialog ends with.
 * Create builds the form before calling Initialize, and RegisterControls pairs the button names
 * set there with commands. Specify Contract differs: it runs another window and ends the dialog
 * only if that succeeds.
 */
#include "orvell/table/start_bidding.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/localization.h"
#include "orvell/dealing/specify_contract_window.h"
#include "orvell/table/main_window.h"

CStartBidding* CStartBidding::Create(QWidget* parent, COrvellState* session, CMainWindow* table) {
    // Owns the dialog while it is built, so the early return on a failed Initialize deletes it;
    // release then hands it to the caller.
    std::unique_ptr<CStartBidding> dialog(new CStartBidding(parent));
    dialog->m_session = session;
    dialog->m_table = table;
    // The form: the question over the buttons.
    CStartBidding& d = *dialog;
    d.setWindowTitle(NBundleString(QStringLiteral("Start Bidding")));
    auto* layout = new QVBoxLayout(&d);
    auto* question = new QLabel(NBundleString(QStringLiteral("The cards are dealt. Bid this deal?")), &d);
    question->setWordWrap(true);
    layout->addWidget(question);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    struct Button {
        char const* name;
        char const* title;
    };
    for (Button const& b : {Button{"cancelButton", "Cancel"}, Button{"specButton", "Specify Contract..."},
                            Button{"dealButton", "Another Deal"}, Button{"bidButton", "Bid"}}) {
        auto* button = new QPushButton(NBundleString(QString::fromLatin1(b.title)), &d);
        button->setObjectName(QString::fromLatin1(b.name));
        row->addWidget(button);
    }
    d.findChild<QPushButton*>(QStringLiteral("bidButton"))->setDefault(true);
    // Hidden rather than left out, so a button named specButton exists for RegisterControls even
    // without a session.
    d.findChild<QPushButton*>(QStringLiteral("specButton"))->setVisible(session != nullptr);
    if (!d.Initialize(&d)) return nullptr;
    return dialog.release();
}

CStartBidding::CStartBidding(QWidget* parent) : NCommandDialog(QStringLiteral("Start Bidding"), parent) {}

CStartBidding::~CStartBidding() = default;

void CStartBidding::RegisterControls() {
    RegisterDialogButton(m_bidButton, "bidButton", kCommandOK);
    RegisterDialogButton(m_dealButton, "dealButton", kAnotherDeal);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
    RegisterDialogButton(m_specifyButton, "specButton", kSpecifyContract);
}

int CStartBidding::DoEventCommandProcess(NCommand const& command) {
    if (command.code != kSpecifyContract) return NCommandDialog::DoEventCommandProcess(command);
    // The null test comes first because the session is dereferenced. If no contract is set, the
    // dialog stays open for another choice and the command still counts as handled.
    if (m_session != nullptr && CSpecifyContractWindow::uSpecifyContract(*m_session, m_table, parentWidget())) {
        EndWithCommand(kContractSpecified);
    }
    return kCommandHandled;
}

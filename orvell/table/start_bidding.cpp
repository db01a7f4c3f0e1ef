#include "orvell/table/start_bidding.h"

#include <memory>

#include <QAbstractButton>

#include "ui_start_bidding.h"

CStartBidding* CStartBidding::Create(QWidget* parent) {
    std::unique_ptr<CStartBidding> dialog(new CStartBidding(parent));
    Ui::StartBidding ui;
    ui.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

CStartBidding::CStartBidding(QWidget* parent) : NCommandDialog(QStringLiteral("Start Bidding"), parent) {}

CStartBidding::~CStartBidding() = default;

void CStartBidding::RegisterControls() {
    RegisterDialogButton(m_bidButton, "bidButton", kCommandOK);
    RegisterDialogButton(m_dealButton, "dealButton", kAnotherDeal);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

#include "orvell/shell/table_window.h"

#include <QApplication>

#include "kit/message_box.h"
#include "orvell/base/orvell_string_table.h"

namespace {
CTableWindow::tInstanceSource& InstanceSource() {
    static CTableWindow::tInstanceSource source = nullptr;
    return source;
}
}  // namespace

CTableWindow* CTableWindow::GetInstance() { return InstanceSource() ? InstanceSource()() : nullptr; }

void CTableWindow::SetInstanceSource(tInstanceSource source) { InstanceSource() = source; }

int CTableWindow::MessageBox(QString const& text, int type, QString const& explanation) {
    // Over the dialog that is up, else over the game window: centred on it, not on the screen.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        if (CTableWindow* table = GetInstance()) parent = table->GetWindow();
    }
    return NMessageBox::ShowOver(parent, text, type, explanation);
}

int CTableWindow::MessageBox(int stringId, int type, QString const& explanation) {
    return MessageBox(OrvellStringTable::GetString(stringId).ToQString(), type, explanation);
}

void uRegisterAllowedWindowCommand(tFourCharCode code, void (*open)(CTableWindow& table)) {
    uRegisterWindowCommand(code, [code, open](CTableWindow& table) {
        if (uCommandEnabled(code, table.mTableFacts())) open(table);
        return kCommandHandled;
    });
}

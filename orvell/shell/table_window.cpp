#include "orvell/shell/table_window.h"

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

int CTableWindow::MessageBox(QString const& text, int type) { return NMessageBox::Show(text, type); }

int CTableWindow::MessageBox(int stringId, int type) {
    return MessageBox(OrvellStringTable::GetString(stringId).ToQString(), type);
}

void uRegisterAllowedWindowCommand(tFourCharCode code, void (*open)(CTableWindow& table)) {
    uRegisterWindowCommand(code, [code, open](CTableWindow& table) {
        if (uCommandEnabled(code, table.mTableFacts())) open(table);
        return kCommandHandled;
    });
}

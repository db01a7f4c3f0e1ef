#include "orvell/shell/table_window.h"

#include <QApplication>
#include <QWidget>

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

int CTableWindow::MessageBox(QString const& text, int type) {
    NMessageBoxRequest request{text, QString(), type};
    // The program's alerts stand over its main window, whichever window is in front.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("MainWindow") && window->isVisible()) request.over = window;
    }
    return NMessageBox::Show(request);
}

int CTableWindow::MessageBox(int stringId, int type) {
    return MessageBox(OrvellStringTable::GetString(stringId).ToQString(), type);
}

void uRegisterAllowedWindowCommand(tFourCharCode code, void (*open)(CTableWindow& table)) {
    uRegisterWindowCommand(code, [code, open](CTableWindow& table) {
        if (uCommandEnabled(code, table.mTableFacts())) open(table);
        return kCommandHandled;
    });
}

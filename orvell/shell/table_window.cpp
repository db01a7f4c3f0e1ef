/*
 * Links the game table and the windows opened from it through registered function pointers.
 * GetInstance asks the registered source, alerts use its answer to find a parent window, and
 * windows that show a deal leave closers which run at the per-deal reset.
 */
#include "orvell/shell/table_window.h"

#include <algorithm>
#include <vector>

#include <QApplication>

#include "kit/message_box.h"
#include "orvell/base/orvell_string_table.h"

namespace {
CTableWindow::tInstanceSource& InstanceSource() {
    static CTableWindow::tInstanceSource source = nullptr;
    return source;
}

// Built on first use, so a registration made during static initialisation of another file finds
// the list ready.
std::vector<void (*)()>& DealWindowClosers() {
    static std::vector<void (*)()> closers;
    return closers;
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
    // The facts are read when the command runs, not at registration.
    uRegisterWindowCommand(code, [code, open](CTableWindow& table) {
        if (uCommandEnabled(code, table.mTableFacts())) open(table);
        return kCommandHandled;
    });
}

void uRegisterDealWindowCloser(void (*close)()) {
    std::vector<void (*)()>& closers = DealWindowClosers();
    if (std::find(closers.begin(), closers.end(), close) == closers.end()) closers.push_back(close);
}

void uCloseDealWindows() {
    // Closers stay registered and run at every reset, so each must cope with its window not being
    // open, and none may register another during this loop.
    for (void (*close)() : DealWindowClosers()) close();
}

/*
 * Builds the table's menus from one constant array, which is also handed out read-only to other
 * callers. A single pass over the rows opens a new menu whenever the localised menu title changes,
 * then adds the row's action and binds it to its command code. Row order therefore decides both
 * menu order and item order.
 */
#include "orvell/table/table_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "kit/localization.h"
#include "kit/window_controller.h"

namespace {

// Rows of one menu must stay adjacent: a "Game" row placed after the "Actions" rows would open a
// second Game menu.
constexpr sTableMenuItem kItems[] = {
    {"Game", "Next Deal", FourCharCode("Deal"), "Ctrl+D"},
    {"Game", "Display Score", FourCharCode("DsSc"), "Ctrl+K"},
    {"Game", "Copy Deal Number", FourCharCode("Copy"), "Ctrl+Shift+C"},
    {"Game", "Return to Main Menu", FourCharCode("RtMM"), "Ctrl+M"},
    {"Actions", "Hint", FourCharCode("Hint"), "Ctrl+H"},
    {"Actions", "Take Back", FourCharCode("Back"), "Ctrl+Z"},
    {"Actions", "Forward", FourCharCode("Frwd"), "Ctrl+Shift+Z"},
    {"Actions", "Claim", FourCharCode("ClAm"), "Ctrl+L"},
    {"Actions", "Play Now", FourCharCode("Now!"), "Ctrl+."},
    {"Actions", "Auto Bid", FourCharCode("AAtB"), "Ctrl+B"},
    {"Actions", "Auto Play", FourCharCode("AAtP"), "Ctrl+P"},
    {"Actions", "Change Bid", FourCharCode("ChBd"), nullptr},
    {"Actions", "Change Play", FourCharCode("ChPl"), nullptr},
    {"View", "Show All Hands", FourCharCode("AVis"), "Ctrl+A"},
    {"View", "Show North/South Hands", FourCharCode("NSVs"), "Ctrl+Shift+N"},
    {"View", "Show East/West Hands", FourCharCode("EWVs"), "Ctrl+Shift+E"},
    {"View", "Show Current Player's Hand", FourCharCode("CPVs"), "Ctrl+Shift+P"},
    {"View", "Last Trick", FourCharCode("LTrk"), "Ctrl+T"},
    {"View", "Review Bidding", FourCharCode("RvBd"), "Ctrl+R"},
    {"View", "Review Play", FourCharCode("RvPl"), "Ctrl+Shift+R"},
    {"View", "Commentary", FourCharCode("RCom"), nullptr},
    {"View", "Auction Interpretation", FourCharCode("AInt"), nullptr},
    {"View", "Hand Evaluation", FourCharCode("Eval"), nullptr},
    {"View", "Bidding Flowcharts", FourCharCode("Flow"), nullptr},
    {"View", "Double Dummy Analysis", FourCharCode("DblD"), nullptr},
    {"View", "Par Contract", FourCharCode("ParC"), nullptr},
};

}  // namespace

// The array has no end marker, so callers need the count; the pointer stays valid for the whole
// run.
sTableMenuItem const* uTableMenuItems(int& count) {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

void uAddTableMenus(QMainWindow& window) {
    // Qt creates an empty menu bar here if the window has none.
    QMenuBar* const bar = window.menuBar();
    // The table's menus go before the Help menu, which stays last.
    QAction* before = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->menu()->objectName() == QLatin1String("menuHelp")) before = action;
    }
    // Starts null on each call, so calling twice on one window adds a second set of menus.
    QMenu* menu = nullptr;
    for (sTableMenuItem const& item : kItems) {
        QString const title = NBundleString(QString::fromLatin1(item.menu));
        if (menu == nullptr || menu->title() != title) {
            menu = new QMenu(title, bar);
            menu->setObjectName(QStringLiteral("menuTable") + QString::fromLatin1(item.menu));
            // A null position appends at the end. Inserting each menu before the same action keeps
            // table order: Game, Actions, View, Help.
            bar->insertMenu(before, menu);
        }
        QAction* action = menu->addAction(NBundleString(QString::fromLatin1(item.text)));
        // Object names use the code and the untranslated menu word, as in "actionHint" and
        // "menuTableGame", so they stay the same in every language.
        action->setObjectName(QStringLiteral("action") + QString::fromLatin1(FourCharCodeText(item.code).c_str()));
        if (item.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        NMenuCommands::Bind(action, item.code);
    }
}

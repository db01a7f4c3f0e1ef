#include "orvell/table/table_menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "kit/localization.h"
#include "kit/window_controller.h"

namespace {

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

// A menu item's state is asked before its menu shows; a shortcut typed with
// the menus closed would meet the state of the last showing (an item dimmed
// then is dimmed still). So before a key with Ctrl is matched against the
// shortcuts, every menu of the window is brought up to date.
class CShortcutStates : public QObject {
public:
    CShortcutStates(QMainWindow& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            QWidget* const widget = qobject_cast<QWidget*>(watched);
            if ((key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && widget != nullptr &&
                widget->window() == &m_window) {
                for (QMenu* menu : m_window.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
                    NMenuCommands::Update(menu);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMainWindow& m_window;
};

}  // namespace

sTableMenuItem const* uTableMenuItems(int& count) {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

void uAddTableMenus(QMainWindow& window) {
    QMenuBar* const bar = window.menuBar();
    // The table's menus go before the Help menu, which stays last.
    QAction* before = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->menu()->objectName() == QLatin1String("menuHelp")) before = action;
    }
    QMenu* menu = nullptr;
    for (sTableMenuItem const& item : kItems) {
        QString const title = NBundleString(QString::fromLatin1(item.menu));
        if (menu == nullptr || menu->title() != title) {
            menu = new QMenu(title, bar);
            menu->setObjectName(QStringLiteral("menuTable") + QString::fromLatin1(item.menu));
            bar->insertMenu(before, menu);
        }
        QAction* action = menu->addAction(NBundleString(QString::fromLatin1(item.text)));
        action->setObjectName(QStringLiteral("action") + QString::fromLatin1(FourCharCodeText(item.code).c_str()));
        if (item.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        NMenuCommands::Bind(action, item.code);
    }
    // The key goes to the widget with the keyboard: seen here before the shortcuts are matched.
    qApp->installEventFilter(new CShortcutStates(window));
}

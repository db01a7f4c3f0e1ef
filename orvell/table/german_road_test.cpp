// A person who reads German, started with LANG=de_DE.UTF-8 on a virtual X
// display, the window at its smallest (800 x 600): every menu opened from the
// menu bar reads German, and the question Next Deal asks in the middle of an
// auction is asked and answered in German.
#include <functional>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/localization.h"
#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/dealing/deal_number_panel.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/main_window.h"
#include "orvell/table/start_bidding.h"
#include "orvell/views/auction_panel.h"

namespace {

class GermanRoadTest : public ShellFixture {
protected:
    GermanRoadTest() { NMessageBox::SetService(&widgets); }
    ~GermanRoadTest() override { NMessageBox::SetService(nullptr); }

    CMainWindow& Window() { return *static_cast<CMainWindow*>(app->GetMainWindow()); }
    COrvellState& Session() { return *CApplication::GetOrvellState(); }
    CTableSupervisor& Table() { return *Session().m_tableSupervisor; }
    bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }
    bool PersonToCall() {
        int const s = Session().m_tableState;
        return !Window().m_playThread && (s == START_OF_AUCTION || s == DURING_AUCTION) && Window().m_auctionPanel &&
               !Window().m_auctionPanel->isHidden() && Table().m_humanSeats[Table().m_playerToAct];
    }
    // The screen round the windows, as the person sees it.
    static void Picture(std::vector<QWidget*> const& windows, QString const& name) {
        QRect around;
        for (QWidget* shown : windows) {
            shown->repaint();
            around = around.united(shown->frameGeometry());
        }
        QScreen* screen = windows.front()->screen();
        ASSERT_NE(screen, nullptr);
        QRect const area = around.intersected(screen->geometry());
        QPixmap const picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        EXPECT_FALSE(NScreenshot::Save(picture.toImage(), name).isEmpty()) << name.toStdString();
    }
    // No item of the menu or of its submenus left in English where the table has its German text.
    static void ExpectGerman(QMenu const& menu) {
        for (QAction* item : menu.actions()) {
            if (item->isSeparator()) continue;
            std::optional<QString> const german = NLocalization::Lookup("BridgeOrvell", item->text(), "de");
            EXPECT_TRUE(!german || *german == item->text()) << item->text().toStdString();
            if (item->menu() != nullptr) ExpectGerman(*item->menu());
        }
    }
    // The menu opened by a click on its title in the menu bar.
    static bool Open(QMenuBar* bar, QMenu* menu) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        return QTest::qWaitForWindowExposed(menu);
    }

    NWidgetMessageBoxes widgets;
};

TEST_F(GermanRoadTest, TheMenusAndTheAlertsReadGerman) {
    ASSERT_TRUE(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")))
        << "the test runs with LANG=de_DE.UTF-8";
    CApplication& a = App(false);
    a.GetPreferences().SetValue(kPrefWhichRunKey, 1);  // the questions were answered at the first start
    a.GetPreferences().SetValue(kPrefSoundGreetingsKey, false);
    a.SetMainWindowFactory([] {
        return CMainWindow::Create(*CApplication::GetOrvellState(), CApplication::GetApp()->GetPreferences());
    });
    ASSERT_EQ(a.Run(), 0);
    EXPECT_EQ(NLocalization::GetLanguage(), QStringLiteral("de"));
    Window().m_holdBack = [](CWorkerStop&) {};
    QMainWindow* main = Window().GetMainWindow();
    main->resize(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    ASSERT_TRUE(Wait([&] { return main->size() == QSize(800, 600); }));

    // The person's answers: the deal's number as proposed, Bid, and the question read and answered No.
    QString asked;
    QStringList answers;
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        if (auto* panel = dynamic_cast<CDealNumberPanel*>(modal)) {
            QTest::mouseClick(panel->findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
        } else if (auto* bidding = dynamic_cast<CStartBidding*>(modal)) {
            QTest::mouseClick(bidding->findChild<QAbstractButton*>("bidButton"), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = box->text();
            QAbstractButton* no = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                answers << button->text();
                if (button->text() == QStringLiteral("Nein")) no = button;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            Picture({main, box}, "road-de-alert");
            QTest::mouseClick(no != nullptr ? no : box->buttons().back(), Qt::LeftButton);
        }
    });
    person.start();
    QPoint const button = StartViewButtonPoint(*Window().GetStartView(), 1);
    ASSERT_FALSE(button.isNull());
    QTest::mouseClick(Window().GetStartView(), Qt::LeftButton, {}, button);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));

    // Every menu of the menu bar, the program's and the table's, in German.
    QMenuBar* bar = main->menuBar();
    QStringList titles;
    std::vector<QMenu*> menus;
    for (QAction* action : bar->actions()) {
        if (action->menu() == nullptr) continue;
        titles << action->text();
        menus.push_back(action->menu());
    }
    EXPECT_EQ(titles, (QStringList{"Datei", "Optionen", "Profile", "Fenster", "Spiel", "Aktionen", "Ansicht", "Hilfe"}));
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i];
        ASSERT_TRUE(Open(bar, menu)) << menu->objectName().toStdString();
        ExpectGerman(*menu);
        Picture({main, menu}, QStringLiteral("road-de-menu-%1-%2").arg(i + 1).arg(menu->title()));
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(Wait([&] { return !menu->isVisible(); }));
    }
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actionQuit"))->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actionAbout"))->text(), QStringLiteral("\u00dcber Bridge Orvell"));

    // Spiel > Nächstes Spiel in the middle of the auction: asked in German, answered Nein, the deal goes on.
    long const deal = Table().m_dealNumber;
    auto* game = bar->findChild<QMenu*>(QStringLiteral("menuTableGame"));
    QAction* next = main->findChild<QAction*>(QStringLiteral("actionDeal"));
    ASSERT_TRUE(game != nullptr && next != nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("N\u00e4chstes Spiel"));
    ASSERT_TRUE(Open(bar, game));
    QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(next).center());
    ASSERT_TRUE(Wait([&] { return !asked.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    person.stop();
    EXPECT_EQ(asked, OrvellStringTable::GetString(2545).ToQString());
    EXPECT_EQ(asked, QStringLiteral("Wollen Sie wirklich zum n\u00e4chsten Spiel springen?"));
    answers.sort();
    EXPECT_EQ(answers, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(Table().m_dealNumber, deal);
    EXPECT_TRUE(Wait([&] { return PersonToCall(); }));
}

}  // namespace

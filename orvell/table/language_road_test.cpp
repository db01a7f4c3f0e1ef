// A person who reads German (or French), started with LANG=de_DE.UTF-8 (or
// fr_FR.UTF-8) on a virtual X display, the window at its smallest (800 x 600):
// every menu opened from the menu bar reads in the language, and the question
// Next Deal asks in the middle of an auction is asked and answered in it.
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

class LanguageRoadTest : public ShellFixture {
protected:
    LanguageRoadTest() { NMessageBox::SetService(&widgets); }
    ~LanguageRoadTest() override { NMessageBox::SetService(nullptr); }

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
    // No item of the menu or of its submenus left in English where the table has its translation.
    static void ExpectTranslated(QMenu const& menu, QString const& language) {
        for (QAction* item : menu.actions()) {
            if (item->isSeparator()) continue;
            std::optional<QString> const translated = NLocalization::Lookup("BridgeOrvell", item->text(), language);
            EXPECT_TRUE(!translated || *translated == item->text()) << item->text().toStdString();
            if (item->menu() != nullptr) ExpectTranslated(*item->menu(), language);
        }
    }
    // The menu opened by a click on its title in the menu bar.
    static bool Open(QMenuBar* bar, QMenu* menu) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        return QTest::qWaitForWindowExposed(menu);
    }

    NWidgetMessageBoxes widgets;
};

TEST_F(LanguageRoadTest, TheMenusAndTheAlertsReadInTheLanguage) {
    // What the person reads: the menu bar's titles, two items, Next Deal's
    // question and the alert's answers.
    struct sLanguage {
        char const* code;
        QStringList titles;
        QString quit, about, nextDeal, question, yes, no;
    };
    sLanguage const kLanguages[] = {
        {"de",
         {"Datei", "Optionen", "Profile", "Fenster", "Spiel", "Aktionen", "Ansicht", "Hilfe"},
         "Beenden",
         QString::fromUtf8("\u00dcber Bridge Orvell"),
         QString::fromUtf8("N\u00e4chstes Spiel"),
         QString::fromUtf8("Wollen Sie wirklich zum n\u00e4chsten Spiel springen?"),
         "Ja",
         "Nein"},
        {"fr",
         {"Fichier", "Options", "Profils", QString::fromUtf8("Fen\u00eatre"), "Partie", "Actions", "Affichage", "Aide"},
         "Quitter",
         QString::fromUtf8("\u00c0 propos de Bridge Orvell"),
         "Donne suivante",
         QString::fromUtf8("Voulez-vous vraiment passer \u00e0 la donne suivante ?"),
         "Oui",
         "Non"},
    };
    QString const code = QLocale::system().uiLanguages().value(0).left(2);
    sLanguage const* found = nullptr;
    for (sLanguage const& l : kLanguages) {
        if (code == QLatin1String(l.code)) found = &l;
    }
    ASSERT_NE(found, nullptr) << "the test runs with LANG=de_DE.UTF-8 or fr_FR.UTF-8, not " << code.toStdString();
    sLanguage const& language = *found;

    CApplication& a = App(false);
    a.GetPreferences().SetValue(kPrefWhichRunKey, 1);  // the questions were answered at the first start
    a.GetPreferences().SetValue(kPrefSoundGreetingsKey, false);
    a.SetMainWindowFactory([] {
        return CMainWindow::Create(*CApplication::GetOrvellState(), CApplication::GetApp()->GetPreferences());
    });
    ASSERT_EQ(a.Run(), 0);
    EXPECT_EQ(NLocalization::GetLanguage(), code);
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
                if (button->text() == language.no) no = button;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            Picture({main, box}, QStringLiteral("road-%1-alert").arg(code));
            QTest::mouseClick(no != nullptr ? no : box->buttons().back(), Qt::LeftButton);
        }
    });
    person.start();
    QPoint const button = StartViewButtonPoint(*Window().GetStartView(), 1);
    ASSERT_FALSE(button.isNull());
    QTest::mouseClick(Window().GetStartView(), Qt::LeftButton, {}, button);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));

    // Every menu of the menu bar, the program's and the table's, in the language.
    QMenuBar* bar = main->menuBar();
    QStringList titles;
    std::vector<QMenu*> menus;
    for (QAction* action : bar->actions()) {
        if (action->menu() == nullptr) continue;
        titles << action->text();
        menus.push_back(action->menu());
    }
    EXPECT_EQ(titles, language.titles);
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i];
        ASSERT_TRUE(Open(bar, menu)) << menu->objectName().toStdString();
        ExpectTranslated(*menu, code);
        Picture({main, menu}, QStringLiteral("road-%1-menu-%2-%3").arg(code).arg(i + 1).arg(menu->objectName()));
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(Wait([&] { return !menu->isVisible(); }));
    }
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actionQuit"))->text(), language.quit);
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actionAbout"))->text(), language.about);

    // Game > Next Deal in the middle of the auction: asked in the language, answered No, the deal goes on.
    long const deal = Table().m_dealNumber;
    auto* game = bar->findChild<QMenu*>(QStringLiteral("menuTableGame"));
    QAction* next = main->findChild<QAction*>(QStringLiteral("actionDeal"));
    ASSERT_TRUE(game != nullptr && next != nullptr);
    EXPECT_EQ(next->text(), language.nextDeal);
    ASSERT_TRUE(Open(bar, game));
    QTest::mouseClick(game, Qt::LeftButton, {}, game->actionGeometry(next).center());
    ASSERT_TRUE(Wait([&] { return !asked.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    person.stop();
    EXPECT_EQ(asked, OrvellStringTable::GetString(2545).ToQString());
    EXPECT_EQ(asked, language.question);
    answers.sort();
    QStringList expected{language.yes, language.no};
    expected.sort();
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(Table().m_dealNumber, deal);
    EXPECT_TRUE(Wait([&] { return PersonToCall(); }));
}

}  // namespace

// A person quits by the game window's close box with a deal under way and
// the pair-profile chooser open, on a virtual display at the smallest window
// and a large one: the program as it runs (its application object, game
// window and chooser, real message boxes, its own event loop). The deal's
// question is answered Yes; then every window closes, the goodbye is said
// and the program's event loop ends, so the program ends with it.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/base/orvell_state.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/main_window.h"

namespace {

class QuitRoad : public ShellFixture, public ::testing::WithParamInterface<QSize> {
protected:
    QuitRoad() { NMessageBox::SetService(&widgets); }
    ~QuitRoad() override {
        // A chooser the quit left open goes before the program it belongs to.
        delete CPairProfileChooser::GetExisting();
        NMessageBox::SetService(nullptr);
    }

    QString Picture(char const* what) const {
        return QStringLiteral("quit-%1x%2-%3").arg(GetParam().width()).arg(GetParam().height()).arg(QLatin1String(what));
    }
    static bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }

    NWidgetMessageBoxes widgets;
};

TEST_P(QuitRoad, TheCloseBoxWithTheChooserOpenEndsTheProgram) {
    // The program's start, past the first-run questions, with its game window and chooser.
    CApplication& program = App(false);
    program.SetMainWindowFactory([]() -> CMainWindowBase* {
        return CMainWindow::Create(*CApplication::GetOrvellState(), CApplication::GetApp()->GetPreferences());
    });
    program.SetWindowOpener(CApplication::kWindowPairProfileChooser, &CPairProfileChooser::uOpen);
    program.GetPreferences().SetValue(kPrefWhichRunKey, 1u);
    program.GetPreferences().SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_RANDOM));
    program.GetPreferences().SetValue(kPrefABidForContractKey, true);  // each deal is bid: no question before it
    ASSERT_EQ(program.Run(), 0);
    auto* table = dynamic_cast<CMainWindow*>(program.GetMainWindow());
    ASSERT_NE(table, nullptr);
    table->m_holdBack = [](CWorkerStop&) {};
    QMainWindow* frame = table->GetMainWindow();
    frame->resize(GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_EQ(frame->size(), GetParam());

    // A deal under way: Play Bridge, and the auction waits for South.
    COrvellState& session = *CApplication::GetOrvellState();
    session.m_randomSeed = 11 ^ 85001562;
    ASSERT_TRUE(session.mCreateTS());
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        session.m_command.m_partnership = side;
        session.m_command.m_playingLevel = 0;
        session.m_command.m_variety = CV_CHANGE_PLAYING_LEVEL;
        session.mStep(true);
    }
    CStartView* start = table->GetStartView();
    QTest::mouseClick(start, Qt::LeftButton, {}, StartViewButtonPoint(*start, 1));
    ASSERT_TRUE(Wait([&] {
        return !table->m_playThread && session.m_tableSupervisor &&
               (session.m_tableState == START_OF_AUCTION || session.m_tableState == DURING_AUCTION) &&
               session.m_tableSupervisor->m_humanSeats[session.m_tableSupervisor->m_playerToAct];
    }));

    // Profiles > North-South Profile: the chooser opens beside the table.
    auto* profiles = frame->menuBar()->findChild<QMenu*>(QStringLiteral("menuProfiles"));
    auto* item = frame->findChild<QAction*>(QStringLiteral("actionProfileNS"));
    ASSERT_NE(profiles, nullptr);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {}, frame->menuBar()->actionGeometry(profiles->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(profiles));
    QTest::mouseClick(profiles, Qt::LeftButton, {}, profiles->actionGeometry(item).center());
    CPairProfileChooser* chooser = nullptr;
    ASSERT_TRUE(Wait([&] { return (chooser = CPairProfileChooser::GetExisting()) != nullptr && chooser->isVisible(); }));
    NScreenshot::Save(*frame, Picture("table"));
    NScreenshot::Save(*chooser, Picture("chooser"));

    // The close box, as the window manager delivers it; the deal's question answered Yes.
    std::vector<QString> asked;
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || (!asked.empty() && asked.back() == box->text())) return;
        asked.push_back(box->text());
        NScreenshot::Save(*box, Picture("question"));
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    person.start();
    // A program that does not end is cut off; the timer goes with the test.
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(30000);
    QTimer::singleShot(0, frame, [frame] { frame->windowHandle()->close(); });
    int const code = QApplication::exec();
    person.stop();
    watchdog.stop();

    EXPECT_FALSE(watchdogFired) << "the program did not end";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("A deal is under way. Quit Bridge Orvell and leave it unscored?")});
    EXPECT_FALSE(frame->isVisible());
    for (QWidget const* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className() << " left open";
    }
    EXPECT_EQ(CPairProfileChooser::GetExisting(), nullptr);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().rfind("bye-", 0), 0u) << played.back();
    EXPECT_EQ(session.m_tableSupervisor, nullptr);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, QuitRoad, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](testing::TestParamInfo<QSize> const& size) {
                             return QStringLiteral("w%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

}  // namespace

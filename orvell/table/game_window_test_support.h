// A game window on a fresh application for window tests: its own user and
// local data folders, deals by random number, shown at 1024 x 700; the
// computer answers at once (no hold-back) and the think timer is left to the
// test. The session's table can be made to think at its quickest.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/preferences.h"
#include "orvell/app/application.h"
#include "orvell/shell/orvell_sound_utils.h"
#include "orvell/shell/sound_listener_test_support.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/start_view.h"
#include "orvell/table/main_window.h"

#include <QTest>

// A point inside the opening screen's button of that area (null when there is none).
inline QPoint StartViewButtonPoint(CStartView const& start, int area) {
    for (int y = 0; y < start.height(); y += 4) {
        for (int x = 0; x < start.width(); x += 4) {
            if (start.HitTest(QPoint(x, y)) == area) return QPoint(x + 6, y + 6);
        }
    }
    return QPoint();
}

class CGameWindowFixture : public ::testing::Test {
protected:
    // scoringType: the "ScoringType" preference; computerSeats: every seat played by the computer.
    explicit CGameWindowFixture(unsigned scoringType, bool computerSeats = false) {
        NFileUtilities::SetUserDataFolder(NFile(dir.path() + "/user"));
        NFileUtilities::SetLocalDataFolder(NFile(dir.path() + "/local"));
        app = std::make_unique<CApplication>(dir.path() + "/settings.ini");
        app->InitializeProperties();
        EXPECT_EQ(app->InitializeSelf(), 0);
        NPreferences& prefs = app->GetPreferences();
        prefs.SetValue(kPrefScoringTypeKey, scoringType);
        prefs.SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_RANDOM));
        if (computerSeats) {
            for (char const* key : {kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey, kPrefPlayerTypeSouthKey,
                                    kPrefPlayerTypeWestKey}) {
                prefs.SetValue(key, 0u);
            }
        }
        window.reset(CMainWindow::Create(Session(), prefs));
        NCommands::GetDispatcher().SetTargets({window.get(), app.get()});
        window->GetWindow()->resize(1024, 700);
        window->GetWindow()->show();
        window->m_holdBack = [](CWorkerStop&) {};
        window->m_thinkTimerEnabled = false;
        QCoreApplication::processEvents();
    }
    ~CGameWindowFixture() override {
        window.reset();
        app.reset();
        NFileUtilities::SetUserDataFolder(NFile());
        NFileUtilities::SetLocalDataFolder(NFile());
        NCommands::GetDispatcher().SetTargets({});
    }

    COrvellState& Session() { return *CApplication::GetOrvellState(); }
    CTableSupervisor& Table() { return *Session().m_tableSupervisor; }

    // A person's click on a button of the opening screen (1 Play Bridge).
    void ClickStartViewButton(int area) {
        CStartView* start = window->GetStartView();
        QPoint const button = StartViewButtonPoint(*start, area);
        ASSERT_FALSE(button.isNull());
        QTest::mouseClick(start, Qt::LeftButton, {}, button);
    }

    // The View menu opened on the menu bar and its item clicked, as a person
    // does; false (the menu closed with Escape) when the item is dimmed.
    bool ChooseFromViewMenu(char const* code) {
        QMainWindow* main = window->GetMainWindow();
        auto* view = main->menuBar()->findChild<QMenu*>(QStringLiteral("menuTableView"));
        auto* item = main->findChild<QAction*>(QStringLiteral("action") + QLatin1String(code));
        if (view == nullptr || item == nullptr) return false;
        QTest::mouseClick(main->menuBar(), Qt::LeftButton, {}, main->menuBar()->actionGeometry(view->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(view)) return false;
        bool const enabled = item->isEnabled();
        if (enabled) {
            QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(item).center());
        } else {
            QTest::keyClick(view, Qt::Key_Escape);
        }
        QTest::qWait(20);
        return enabled;
    }

    // The window shown at a size on the display, ready for a person's clicks.
    void ShowAtSize(QSize size) {
        QWidget* frame = window->GetWindow();
        frame->resize(size);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        QCoreApplication::processEvents();
        ASSERT_EQ(frame->size(), size);
    }

    // Both partnerships of the session's table at playing level 0.
    void ThinkQuickly() {
        for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
            Session().m_command.m_partnership = side;
            Session().m_command.m_playingLevel = 0;
            Session().m_command.m_variety = CV_CHANGE_PLAYING_LEVEL;
            Session().mStep(true);
        }
    }

    QTemporaryDir dir;
    // No window test plays to the audio device: what is played is heard here.
    CSoundListener sounds;
    NScriptedMessageBoxes boxes;
    std::unique_ptr<CApplication> app;
    std::unique_ptr<CMainWindow> window;
};

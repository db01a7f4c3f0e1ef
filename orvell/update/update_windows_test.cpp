/*
 * Drives the update windows through their real widgets and checks the answers and preferences that
 * result. The modal waits block, so each test queues its click, close or StopTask on a zero timer
 * before it starts waiting. The settings test runs on preferences in a temporary directory and
 * must close its window before they go, since the controller refers to them.
 */
#include "orvell/update/update_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "kit/preferences.h"
#include "kit/screenshot.h"
#include "orvell/base/preference_keys.h"
#include "orvell/update/update_verifier.h"

using namespace orvell_update;

namespace {

// The notes carry bold and script tags on purpose, so that a test can tell plain text from
// rendered markup.
UpdateItem OfferedItem() {
    UpdateItem item;
    item[kItemUpdateVersionKey] = QStringLiteral("2105");
    item[kAppNameKey] = QStringLiteral("Bridge Orvell");
    item[kVersionOldKey] = QStringLiteral("2.0");
    item[kVersionNewKey] = QStringLiteral("2.1 (2105)");
    item[kItemReleaseNotesKey] =
        QStringLiteral("<b>Better defence</b> <script>alert(1)</script>\n- the opening lead follows the agreements\n"
                       "- the claim explains itself");
    return item;
}

// DisplayUpdate blocks, so the click is queued first and runs once the dialog's event loop does.
// The name must be that of a QPushButton in the form, since the lookup is not checked.
tFourCharCode ClickAndWait(NSUWindowInfo& window, const char* button) {
    QTimer::singleShot(0, &window, [&window, button] {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
    return window.DisplayUpdate();
}

}  // namespace

TEST(UpdateWindow, ShowsBothVersionsAndTheNotesAsPlainText) {
    std::unique_ptr<NSUWindowInfo> window(NSUWindowInfo::Create(OfferedItem()));
    ASSERT_NE(window, nullptr);
    QString const info = window->GetInfo()->text();
    EXPECT_TRUE(info.contains(QStringLiteral("Bridge Orvell")));
    EXPECT_TRUE(info.contains(QStringLiteral("2.1 (2105)")));
    EXPECT_TRUE(info.contains(QStringLiteral("2.0")));
    // The placeholder must be gone, not merely joined by the name.
    EXPECT_FALSE(info.contains(QStringLiteral("APPNAME")));
    // Markup in the feed stays text.
    EXPECT_TRUE(window->GetReleaseNotes()->toPlainText().startsWith(QStringLiteral("<b>Better defence</b> <script>")));
    window->show();
    EXPECT_FALSE(NScreenshot::Save(*window, QStringLiteral("update_window")).isEmpty());
}

TEST(UpdateWindow, EachButtonEndsItWithItsChoice) {
    struct Case {
        const char* button;
        tFourCharCode choice;
    };
    Case const cases[] = {{"SuOK", kUpdateInstall}, {"SkipButton", kUpdateSkip}, {"LaterButton", kUpdateLater}};
    for (Case const& c : cases) {
        // A new window for each case, so no answer can be left over from the one before.
        std::unique_ptr<NSUWindowInfo> window(NSUWindowInfo::Create(OfferedItem()));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ClickAndWait(*window, c.button), c.choice) << c.button;
    }
    // Closing the window is "remind me later".
    std::unique_ptr<NSUWindowInfo> window(NSUWindowInfo::Create(OfferedItem()));
    // close() reaches the dialog's reject, which ends the wait with kUpdateLater.
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    EXPECT_EQ(window->DisplayUpdate(), kUpdateLater);
}

TEST(UpdateProgressWindow, EndsWithTheTaskStatusOrCancelled) {
    std::unique_ptr<NSUWindowProgress> window(NSUWindowProgress::Create());
    ASSERT_NE(window, nullptr);
    window->SetStatus(QStringLiteral("Downloading Bridge Orvell 2.1 (2105)\u2026"));
    window->SetInfo(QStringLiteral("640 / 1024 KB"));
    // 640 of 1024 is 0.625, which puts the bar at 625 of 1000.
    window->SetProgress(0.625f);
    window->show();
    EXPECT_FALSE(NScreenshot::Save(*window, QStringLiteral("update_progress")).isEmpty());

    // The same window is waited on three times. The failure status of the first wait must not show
    // up in the two cancelled ones, which relies on WaitForStatus clearing it.
    QTimer::singleShot(0, window.get(), [&window] { window->StopTask(kStatusVerifyFailed); });
    EXPECT_EQ(window->WaitForStatus(), kStatusVerifyFailed);
    QTimer::singleShot(0, window.get(), [&window] {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    EXPECT_EQ(window->WaitForStatus(), kStatusCancelled);
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    EXPECT_EQ(window->WaitForStatus(), kStatusCancelled);
}

TEST(CheckForUpdatesWindow, FollowsAndWritesTheSettings) {
    QTemporaryDir dir;
    NPreferences prefs(dir.filePath(QStringLiteral("prefs.ini")));
    // The default of 604800 seconds is entry 2 of kIntervals, which is the index expected below.
    prefs.SetDefaults({{kSUCheckEnabledKey, false}, {kSUCheckIntervalKey, 604800.0}});
    CCheckForUpdatesWindow* const window = CCheckForUpdatesWindow::GetInstance(prefs);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CCheckForUpdatesWindow::GetInstance(prefs), window);
    EXPECT_FALSE(window->GetAutomatic()->isChecked());
    EXPECT_EQ(window->GetInterval()->currentIndex(), 2);
    EXPECT_FALSE(window->GetForgetSkipped()->isEnabled());

    // The choices write the settings.
    QTest::mouseClick(window->GetAutomatic(), Qt::LeftButton);
    EXPECT_TRUE(prefs.GetValueBoolean(kSUCheckEnabledKey));
    window->GetInterval()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to stand for a user's
    // choice.
    emit window->GetInterval()->activated(1);
    EXPECT_DOUBLE_EQ(prefs.GetValueFloat64(kSUCheckIntervalKey), 86400.0);

    // Changed settings show at once; an interval that is none of the four selects none.
    prefs.SetValue(kSUCheckIntervalKey, 12345.0);
    EXPECT_EQ(window->GetInterval()->currentIndex(), -1);
    prefs.SetValue(kSUCheckIntervalKey, 2592000.0);
    EXPECT_EQ(window->GetInterval()->currentIndex(), 3);
    // Read before a check time is stored, so it holds the text for "Never" in whatever language is
    // loaded; the comparison below needs no fixed wording.
    QString const never = window->GetLastCheck()->text();
    // About nine and a half years after the start of 2001, far enough from New Year that the year
    // is 2010 in every time zone.
    prefs.SetValue(kSULastCheckedKey, 3.0e8);  // June 2010
    EXPECT_NE(window->GetLastCheck()->text(), never);
    EXPECT_TRUE(window->GetLastCheck()->text().contains(QStringLiteral("2010")));
    prefs.SetValue(kSUSkipVersionKey, QStringLiteral("2105"));
    EXPECT_EQ(window->GetSkipped()->text(), QStringLiteral("2105"));
    window->GetWindow()->adjustSize();
    window->GetWindow()->show();
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), QStringLiteral("check_for_updates")).isEmpty());

    // The skipped version can be offered again.
    QTest::mouseClick(window->GetForgetSkipped(), Qt::LeftButton);
    EXPECT_FALSE(prefs.HasStoredValue(kSUSkipVersionKey));
    // The click only removes the value; the button is disabled by way of the preferences' change
    // signal.
    EXPECT_FALSE(window->GetForgetSkipped()->isEnabled());

    // Closing it ends the one instance; the next use builds a new one.
    QPointer<QWidget> const closed = window->GetWindow();
    closed->close();
    // Closing only schedules the deletion, and no event loop is running here, so the deferred
    // delete is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    CCheckForUpdatesWindow* const again = CCheckForUpdatesWindow::GetInstance(prefs);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetWindow(), nullptr);
    // The second window is closed as well, so that no controller is left with a reference to prefs
    // when the test ends.
    again->GetWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

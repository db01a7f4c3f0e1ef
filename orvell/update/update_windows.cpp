/*
 * Builds the two dialogs that offer an update and show its progress, and the settings window of
 * the update check. A factory makes the object, has the generated form fill it with widgets and
 * hands it out once Initialize has succeeded. The dialogs end by a command: WaitForCommand returns
 * its code, which is then reduced to the few answers a caller must handle. The settings window
 * exists once at a time, held by a file-level pointer; its controls write preferences, and the
 * preferences' change signal brings the controls up to date.
 */
#include "orvell/update/update_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeZone>

#include <algorithm>
#include <memory>

#include "kit/localization.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/preference_keys.h"
#include "orvell/update/update_verifier.h"
#include "ui_check_for_updates.h"
#include "ui_update_progress.h"
#include "ui_update_window.h"

using namespace orvell_update;

// The caller owns the returned window. The form object is a local helper: setupUi makes the
// widgets children of the window, so they outlive it, and the unique_ptr frees the window with
// them when Initialize fails.
NSUWindowInfo* NSUWindowInfo::Create(UpdateItem const& item, QWidget* parent) {
    std::unique_ptr<NSUWindowInfo> window(new NSUWindowInfo(item, parent));
    Ui::UpdateWindow form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    return window.release();
}

NSUWindowInfo::NSUWindowInfo(UpdateItem item, QWidget* parent)
    : NCommandDialog(QStringLiteral("SU Update"), parent), m_item(std::move(item)) {}

// Each button is tied to a command code here, and that code is what DisplayUpdate gets back from
// its wait.
void NSUWindowInfo::RegisterControls() {
    Register(Icon, "Icon");
    Register(Info, "Info");
    Register(ReleaseNotes, "ReleaseNotes");
    RegisterDialogButton(SuOK, "SuOK", kUpdateInstall);
    RegisterDialogButton(SkipButton, "SkipButton", kUpdateSkip);
    RegisterDialogButton(LaterButton, "LaterButton", kUpdateLater);
}

void NSUWindowInfo::InitializeSelf() {
    // This comes before Info's text is read, because the placeholders are replaced in the text the
    // label holds after localization.
    LocalizeForm();
    QIcon const icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                                           : QApplication::windowIcon();
    Icon->setPixmap(icon.pixmap(64, 64));
    QString text = Info->text();
    text.replace(QLatin1String("APPNAME"), m_item.value(kAppNameKey));
    text.replace(QLatin1String("OLDVERSION"), m_item.value(kVersionOldKey));
    text.replace(QLatin1String("NEWVERSION"), m_item.value(kVersionNewKey));
    // A QLabel guesses its format by default, so markup in a name or version from the item would
    // be rendered. Plain text shows it literally.
    Info->setTextFormat(Qt::PlainText);
    Info->setText(text);
    // The feed's notes are shown as they are, as plain text: nothing in them is loaded or run.
    ReleaseNotes->setPlainText(m_item.value(kItemReleaseNotesKey));
}

// Escape and closing a Qt dialog arrive here. Ending with a command instead of the default
// rejection gives the waiting DisplayUpdate a proper answer.
void NSUWindowInfo::reject() { EndWithCommand(kUpdateLater); }

tFourCharCode NSUWindowInfo::DisplayUpdate() {
    // Blocks until a command ends the dialog. Any code other than install or skip counts as later,
    // so an unexpected end never starts an installation.
    tFourCharCode const code = WaitForCommand();
    return code == kUpdateInstall || code == kUpdateSkip ? code : kUpdateLater;
}

namespace {
// Marks an end by StopTask, so that WaitForStatus can tell it from the Cancel button's command.
constexpr tFourCharCode kProgressStopped = FourCharCode("stop");
}

NSUWindowProgress* NSUWindowProgress::Create(QWidget* parent) {
    std::unique_ptr<NSUWindowProgress> window(new NSUWindowProgress(parent));
    Ui::UpdateProgress form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    return window.release();
}

NSUWindowProgress::NSUWindowProgress(QWidget* parent) : NCommandDialog(QStringLiteral("SU Progress"), parent) {}

void NSUWindowProgress::RegisterControls() {
    Register(Status, "Status");
    Register(Info, "Info");
    Register(Progress, "Progress");
    RegisterDialogButton(CancelButton, "CancelButton", kCommandCancel);
}

void NSUWindowProgress::InitializeSelf() {
    LocalizeForm();
    Status->setTextFormat(Qt::PlainText);
    Info->setTextFormat(Qt::PlainText);
    // A thousand steps let the bar move by tenths of a percent.
    Progress->setRange(0, 1000);
    Progress->setValue(0);
}

void NSUWindowProgress::SetStatus(QString const& text) { Status->setText(text); }
void NSUWindowProgress::SetInfo(QString const& text) { Info->setText(text); }

void NSUWindowProgress::SetProgress(float fraction) {
    if (fraction < 0) {
        Progress->setRange(0, 0);
        return;
    }
    Progress->setRange(0, 1000);
    Progress->setValue(static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * 1000));
}

// The status is stored before the wait is ended, because WaitForStatus reads it as soon as the
// wait returns.
void NSUWindowProgress::StopTask(long status) {
    m_status = status;
    EndWithCommand(kProgressStopped);
}

long NSUWindowProgress::WaitForStatus() {
    // Clears what an earlier wait left, so one window can be waited on repeatedly. A status set
    // before this call is lost: StopTask belongs inside the wait.
    m_status = 0;
    return WaitForCommand() == kProgressStopped ? m_status : kStatusCancelled;
}

namespace {
// Null while there is no settings window. GetInstance sets it; the window's destruction or the
// controller's destructor clears it.
CCheckForUpdatesWindow* gCheckForUpdates = nullptr;
}

// An existing window is returned as it is, and the preferences passed then are ignored. The
// controller keeps a reference to the first ones, so they must outlive the window.
CCheckForUpdatesWindow* CCheckForUpdatesWindow::GetInstance(NPreferences& preferences) {
    if (gCheckForUpdates != nullptr) return gCheckForUpdates;
    std::unique_ptr<CCheckForUpdatesWindow> controller(new CCheckForUpdatesWindow(preferences));
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    Ui::CheckForUpdates form;
    form.setupUi(window);
    if (!controller->Initialize(window)) {
        // The destroyed handler is not connected yet, so the window is deleted by hand, while the
        // unique_ptr frees the controller.
        delete window;
        return nullptr;
    }
    gCheckForUpdates = controller.release();
    // The window and its controller go together when the window closes.
    QObject::connect(window, &QObject::destroyed, [] {
        CCheckForUpdatesWindow* const done = gCheckForUpdates;
        // Cleared before the delete, so the pointer never refers to a controller being destroyed.
        gCheckForUpdates = nullptr;
        delete done;
    });
    return gCheckForUpdates;
}

int CCheckForUpdatesWindow::uOpen(NPreferences& preferences) {
    CCheckForUpdatesWindow* const window = GetInstance(preferences);
    if (window == nullptr) return kCommandNoWindow;
    // A window already on screen keeps its place and size. A hidden one is sized first, so that it
    // is centred by its final size.
    if (!window->GetWindow()->isVisible()) {
        window->GetWindow()->adjustSize();
        window->CenterOn(QApplication::activeWindow());
    }
    window->Select();
    return kCommandHandled;
}

CCheckForUpdatesWindow::CCheckForUpdatesWindow(NPreferences& preferences) : m_preferences(preferences) {}

CCheckForUpdatesWindow::~CCheckForUpdatesWindow() {
    if (gCheckForUpdates == this) gCheckForUpdates = nullptr;
}

void CCheckForUpdatesWindow::RegisterControls() {
    Register(SoftwareUpdateAutomatic, "SoftwareUpdateAutomatic");
    Register(SoftwareUpdateInterval, "SoftwareUpdateInterval");
    Register(SoftwareUpdateLastCheck, "SoftwareUpdateLastCheck");
    Register(SoftwareUpdateSkipped, "SoftwareUpdateSkipped");
    Register(ForgetSkippedButton, "ForgetSkippedButton");
    RegisterCommandButton(CheckNowButton, "CheckNowButton", OrvellCommands::kUpdateCheckNow);
}

void CCheckForUpdatesWindow::InitializeSelf() {
    LocalizeForm();
    QWidget* const window = GetWindow();
    // The window is the context of these connections, so Qt drops them with it and a later
    // preference change cannot call a deleted controller.
    QObject::connect(SoftwareUpdateAutomatic, &QCheckBox::toggled, window,
                     [this](bool on) { m_preferences.SetValue(QString::fromLatin1(kSUCheckEnabledKey), on); });
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so showing a
    // preference does not write it back. Index 1 stores 86400; the bounds keep the index inside
    // kIntervals.
    QObject::connect(SoftwareUpdateInterval, &QComboBox::activated, window, [this](int index) {
        if (index >= 0 && index < 4) m_preferences.SetValue(QString::fromLatin1(kSUCheckIntervalKey), kIntervals[index]);
    });
    QObject::connect(ForgetSkippedButton, &QAbstractButton::clicked, window,
                     [this] { m_preferences.RemoveValue(QString::fromLatin1(kSUSkipVersionKey)); });
    QObject::connect(&m_preferences, &NPreferences::changed, window, [this](QString const& key) { DoPrefChanged(key); });
    // The first fill: kAllKeys runs every branch of DoPrefChanged.
    DoPrefChanged(NPreferences::kAllKeys);
}

void CCheckForUpdatesWindow::DoPrefChanged(QString const& key) {
    bool const all = key == NPreferences::kAllKeys;
    if (all || key == QLatin1String(kSULastCheckedKey)) {
        double const last = m_preferences.GetValueFloat64(QString::fromLatin1(kSULastCheckedKey));
        if (last <= 0) {
            SoftwareUpdateLastCheck->setText(NBundleString(QStringLiteral("Never")));
        } else {
            // The stored time counts seconds from the start of 2001 in UTC, so 86400 is midnight
            // on 2 January 2001 UTC, shown in local time. Going through milliseconds keeps
            // fractions of a second.
            QDateTime const when = QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc())
                                       .addMSecs(static_cast<qint64>(last * 1000))
                                       .toLocalTime();
            QLocale const locale;
            SoftwareUpdateLastCheck->setText(locale.toString(when.date(), QLocale::LongFormat) + QLatin1Char(' ') +
                                             locale.toString(when.time(), QLocale::ShortFormat));
        }
    }
    if (all || key == QLatin1String(kSUCheckIntervalKey)) {
        double const interval = m_preferences.GetValueFloat64(QString::fromLatin1(kSUCheckIntervalKey));
        QSignalBlocker const quiet(SoftwareUpdateInterval);
        // Stays -1 when no entry equals the preference, which leaves the pop-up without a
        // selection. Exact comparison works because the intervals are whole numbers a double holds
        // exactly.
        int index = -1;
        for (int i = 0; i < 4; ++i) {
            if (kIntervals[i] == interval) index = i;
        }
        SoftwareUpdateInterval->setCurrentIndex(index);
    }
    if (all || key == QLatin1String(kSUCheckEnabledKey)) {
        // setChecked emits toggled when the state changes, which would write the preference again
        // from inside its own change notice.
        QSignalBlocker const quiet(SoftwareUpdateAutomatic);
        SoftwareUpdateAutomatic->setChecked(m_preferences.GetValueBoolean(QString::fromLatin1(kSUCheckEnabledKey)));
    }
    if (all || key == QLatin1String(kSUSkipVersionKey)) {
        QString const skipped = m_preferences.GetValueString(QString::fromLatin1(kSUSkipVersionKey));
        SoftwareUpdateSkipped->setText(skipped.isEmpty() ? NBundleString(QStringLiteral("None")) : skipped);
        // The button is usable only while a version is skipped. Its click removes the value, and
        // the change signal leads back here to disable it.
        ForgetSkippedButton->setEnabled(!skipped.isEmpty());
    }
}

// The software-update windows: the window that offers a newer version, and the
// settings window of the update check.
#pragma once

#include <QPointer>

#include "kit/window_controller.h"
#include "orvell/update/update_feed.h"

class NPreferences;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The commands that end the update window.
inline constexpr tFourCharCode kUpdateInstall = FourCharCode("inst");
inline constexpr tFourCharCode kUpdateSkip = FourCharCode("skip");
inline constexpr tFourCharCode kUpdateLater = FourCharCode("late");

// Offers an update: the running and the new version, and the release notes as plain text.
class NSUWindowInfo : public NCommandDialog {
public:
    // Null when the form cannot be built.
    static NSUWindowInfo* Create(orvell_update::UpdateItem const& item, QWidget* parent = nullptr);
    // Fills the window and runs it; answers kUpdateInstall, kUpdateSkip or kUpdateLater
    // (also when the window is closed).
    tFourCharCode DisplayUpdate();

    QLabel* GetInfo() const { return Info; }
    QPlainTextEdit* GetReleaseNotes() const { return ReleaseNotes; }

private:
    NSUWindowInfo(orvell_update::UpdateItem item, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void reject() override;

    orvell_update::UpdateItem m_item;
    QLabel* Icon = nullptr;
    QLabel* Info = nullptr;
    QPlainTextEdit* ReleaseNotes = nullptr;
    QAbstractButton* SuOK = nullptr;
    QAbstractButton* SkipButton = nullptr;
    QAbstractButton* LaterButton = nullptr;
};

// The progress of a download and its verification: what is being done, how much has come,
// and Cancel. Runs modally until StopTask or Cancel ends it.
class NSUWindowProgress : public NCommandDialog {
public:
    // Null when the form cannot be built.
    static NSUWindowProgress* Create(QWidget* parent = nullptr);
    void SetStatus(QString const& text);
    void SetInfo(QString const& text);
    // -1: indeterminate; otherwise the fraction done (0 to 1).
    void SetProgress(float fraction);
    // Ends the wait with the status.
    void StopTask(long status);
    // The status the window ended with: StopTask's, or kStatusCancelled for Cancel or closing.
    long WaitForStatus();

    QLabel* GetStatus() const { return Status; }
    QProgressBar* GetProgress() const { return Progress; }

private:
    explicit NSUWindowProgress(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    long m_status = 0;
    QLabel* Status = nullptr;
    QLabel* Info = nullptr;
    QProgressBar* Progress = nullptr;
    QAbstractButton* CancelButton = nullptr;
};

// The settings of the update check: automatic checks on or off, their interval, the time of
// the last check, the skipped version (which can be offered again) and "Check Now".
// It follows the preferences as they change.
class CCheckForUpdatesWindow : public NWindowController {
public:
    // The one window, built on first use; null when the form cannot be built.
    static CCheckForUpdatesWindow* GetInstance(NPreferences& preferences);
    // Opens the window (building it when needed) and brings it to the front; kCommandHandled,
    // or kCommandNoWindow when it cannot be built.
    static int uOpen(NPreferences& preferences);
    ~CCheckForUpdatesWindow() override;

    // Brings the texts and choices up to date for a changed key ("*": all).
    void DoPrefChanged(QString const& key);

    QCheckBox* GetAutomatic() const { return SoftwareUpdateAutomatic; }
    QComboBox* GetInterval() const { return SoftwareUpdateInterval; }
    QLabel* GetLastCheck() const { return SoftwareUpdateLastCheck; }
    QLabel* GetSkipped() const { return SoftwareUpdateSkipped; }
    QAbstractButton* GetForgetSkipped() const { return ForgetSkippedButton; }
    QAbstractButton* GetCheckNow() const { return CheckNowButton; }

    // The intervals of the pop-up, in its order (seconds; 0 never).
    static constexpr double kIntervals[] = {0, 86400, 604800, 2592000};

private:
    explicit CCheckForUpdatesWindow(NPreferences& preferences);
    void RegisterControls() override;
    void InitializeSelf() override;

    NPreferences& m_preferences;
    QCheckBox* SoftwareUpdateAutomatic = nullptr;
    QComboBox* SoftwareUpdateInterval = nullptr;
    QLabel* SoftwareUpdateLastCheck = nullptr;
    QLabel* SoftwareUpdateSkipped = nullptr;
    QAbstractButton* ForgetSkippedButton = nullptr;
    QAbstractButton* CheckNowButton = nullptr;
};

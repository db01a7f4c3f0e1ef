// The update check of the playing program: it reads the update feed over
// HTTPS when a check is due or asked for, offers a newer version in the
// update window, and on the user's word downloads it into a private
// temporary folder and verifies it (digest and publisher signature). A
// verified download is shown to the user where it lies; nothing of it is ever
// run or installed by the program. All of it runs on the main thread; the
// transfers are asynchronous and never block the windows.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "orvell/update/update_feed.h"

class NPreferences;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;
class CUpdateProgressWindow;

class NSoftwareUpdate : public QObject {
public:
    // Status codes beyond the feed's and the download's.
    static constexpr long kStatusNotSecure = -3286;  // an address that is not https

    // userVersion / buildVersion: the running program's; appName: the name users see.
    NSoftwareUpdate(NPreferences& preferences, QString appName, QString userVersion, QString buildVersion);
    ~NSoftwareUpdate() override;

    // The repeating check: at once, then every hour; each firing checks when one is due.
    void StartTimer();
    // Whether an automatic check is due now.
    bool ShouldCheck() const;
    // Starts a check (background: an automatic one, which never shows an alert). 0 when
    // the request is under way or absorbed; kStatusNoFeedAddress without a feed address.
    long CheckForUpdates(bool background);
    // Whether a feed request or a download is under way.
    bool IsBusy() const;

    // The longest a transfer may stall before it is given up (milliseconds).
    void SetTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    // Where the downloads' private folders are made (default: the system's temporary folder).
    void SetDownloadParent(QString const& folder) { m_downloadParent = folder; }
    // What opens a folder or a web page: the desktop's default handler unless a test sets one.
    using tUrlOpener = std::function<bool(QUrl const&)>;
    void SetUrlOpener(tUrlOpener opener) { m_urlOpener = std::move(opener); }
    // Called at the end of every check (the feed's status) and of every download (its status).
    void SetCheckDoneHook(std::function<void(long)> hook) { m_checkDone = std::move(hook); }
    void SetDownloadDoneHook(std::function<void(long)> hook) { m_downloadDone = std::move(hook); }

    // The verified file of the last download that passed (empty otherwise).
    QString const& GetVerifiedFile() const { return m_verifiedFile; }

    // The fixed name of a download inside its folder.
    static constexpr char kDownloadFileName[] = "bridge-orvell-update";

private:
    void FeedComplete(long status, QByteArray const& feed);
    void DisplayUpdate(orvell_update::UpdateItem const& item);
    // The download and its verification; reports failures itself.
    void InstallUpdate(orvell_update::UpdateItem const& item);
    long Download(orvell_update::UpdateItem const& item, QString& path);
    void ShowMessage(QString const& messageKey, QString const& explanation);
    bool Open(QUrl const& url);
    // The GET of an https address, with certificate checks on and the transfer timeout.
    QNetworkReply* Get(QUrl const& url);

    NPreferences& m_preferences;
    QString m_appName;
    QString m_userVersion;
    QString m_buildVersion;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_feedReply;
    bool m_background = true;
    bool m_downloading = false;
    double m_checkStarted = 0;
    QTimer m_timer;
    int m_transferTimeout = 60000;
    QString m_downloadParent;
    tUrlOpener m_urlOpener;
    std::function<void(long)> m_checkDone;
    std::function<void(long)> m_downloadDone;
    QString m_verifiedFile;
};

/*
 * Runs one update check from request to finished download. CheckForUpdates fetches the feed
 * asynchronously, FeedComplete parses it and decides whether there is something to offer or to
 * say, and DisplayUpdate and InstallUpdate then act on the user's choice. Download waits in the
 * progress window's own loop, so it reads as straight code while events go on being handled.
 * m_feedReply and m_downloading together make the object busy, which holds back a second check.
 * Preferences are read afresh at each use, so a changed setting counts from the next step on.
 */
#include "orvell/update/software_update.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/preferences.h"
#include "orvell/base/preference_keys.h"
#include "orvell/update/update_verifier.h"
#include "orvell/update/update_windows.h"

using namespace orvell_update;

namespace {

constexpr qint64 kMaxFeedBytes = 4 << 20;
constexpr qint64 kMaxDownloadBytes = qint64(1) << 30;
constexpr int kHourMilliseconds = 3600 * 1000;

// Texts used with arg() need their place markers in every translation: the download line takes %1
// and %2.
QString VuduText(char const* key) { return NBundleString(QString::fromLatin1(key), QString(), QStringLiteral("Vudu")); }

// Only an https address with a host is ever fetched or opened.
bool IsSecureAddress(QUrl const& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Everything except a missing host falls under the default, including a timeout and our own
// abort() for an oversized reply.
long TransferStatus(QNetworkReply const& reply) {
    switch (reply.error()) {
        case QNetworkReply::NoError: return 0;
        case QNetworkReply::HostNotFoundError: return kStatusHostMissing;
        default: return kStatusDownloadFailed;
    }
}

}  // namespace

NSoftwareUpdate::NSoftwareUpdate(NPreferences& preferences, QString appName, QString userVersion, QString buildVersion)
    : m_preferences(preferences),
      m_appName(std::move(appName)),
      m_userVersion(std::move(userVersion)),
      m_buildVersion(std::move(buildVersion)),
      m_network(std::make_unique<QNetworkAccessManager>()),
      m_downloadParent(QDir::tempPath()) {
    // Only the interval is set here; nothing fires until StartTimer.
    m_timer.setInterval(kHourMilliseconds);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (ShouldCheck()) CheckForUpdates(true);
    });
}

NSoftwareUpdate::~NSoftwareUpdate() {
    if (m_feedReply) {
        // abort() emits finished at once. Disconnecting first keeps that signal from calling
        // FeedComplete on an object being destroyed.
        m_feedReply->disconnect(this);
        m_feedReply->abort();
        delete m_feedReply;
    }
}

void NSoftwareUpdate::StartTimer() {
    m_timer.start();
    // The repeating timer first fires after a full hour, so the first check is queued separately.
    // It runs when the event loop next turns, not inside StartTimer.
    QTimer::singleShot(0, this, [this] {
        if (ShouldCheck()) CheckForUpdates(true);
    });
}

bool NSoftwareUpdate::ShouldCheck() const {
    return orvell_update::ShouldCheck(m_preferences.GetValueString(QString::fromLatin1(kSUFeedURLKey)),
                                      m_preferences.GetValueBoolean(QString::fromLatin1(kSUCheckEnabledKey)),
                                      m_preferences.GetValueFloat64(QString::fromLatin1(kSUCheckIntervalKey)),
                                      m_preferences.GetValueFloat64(QString::fromLatin1(kSULastCheckedKey)),
                                      SecondsSinceReferenceDate());
}

bool NSoftwareUpdate::IsBusy() const { return m_feedReply != nullptr || m_downloading; }

// Callers test the address with IsSecureAddress first; the redirect policy only keeps an https
// request on https.
QNetworkReply* NSoftwareUpdate::Get(QUrl const& url) {
    QNetworkRequest request(url);
    // A stalled transfer is given up; the default TLS configuration verifies the server's
    // certificate and name, and a redirect may never leave https.
    request.setTransferTimeout(m_transferTimeout);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A product token may not contain spaces, so "Bridge Orvell" with build 2000 is sent as
    // BridgeOrvell/2000. The name is copied because remove() edits in place.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(QString(m_appName).remove(QLatin1Char(' ')), m_buildVersion));
    return m_network->get(request);
}

long NSoftwareUpdate::CheckForUpdates(bool background) {
    QString const address = m_preferences.GetValueString(QString::fromLatin1(kSUFeedURLKey));
    if (address.isEmpty()) return kStatusNoFeedAddress;
    // One transfer at a time: a check asked for meanwhile is absorbed, an automatic one waits for the next hour.
    if (IsBusy()) return background ? kStatusBusy : 0;
    // Set only after the busy test, so an absorbed request cannot change how the running check
    // reports.
    m_background = background;
    // Strict parsing makes a malformed address invalid instead of repairing it, and the test below
    // then turns it away.
    QUrl const url(FormatFeedAddress(address, GetUserVersion(m_userVersion, m_buildVersion)), QUrl::StrictMode);
    if (!IsSecureAddress(url)) {
        // Called directly here, so the hook and any alert have already run when the status is
        // returned.
        FeedComplete(kStatusNotSecure, QByteArray());
        return kStatusNotSecure;
    }
    QNetworkReply* const reply = Get(url);
    m_feedReply = reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        // The abort ends in the finished handler below with an error, so an oversized feed is
        // reported as a failed transfer.
        if (received > kMaxFeedBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Cleared before FeedComplete, whose windows may stay open for long after the request is
        // over. The reply is released with deleteLater because this code runs inside its own
        // signal.
        m_feedReply = nullptr;
        reply->deleteLater();
        long const status = TransferStatus(*reply);
        FeedComplete(status, status == 0 ? reply->read(kMaxFeedBytes) : QByteArray());
    });
    return 0;
}

void NSoftwareUpdate::FeedComplete(long status, QByteArray const& feed) {
    // A game under way is never interrupted: the reply is dropped unread.
    if (m_preferences.GetValueBoolean(QString::fromLatin1(kSUBridgeOrvellKey))) {
        // The hook gets the transfer's status here, since the feed has not been parsed.
        if (m_checkDone) m_checkDone(status);
        return;
    }
    double const began = SecondsSinceReferenceDate();
    UpdateItem item;
    bool offer = false;
    char const* message = nullptr;
    char const* explanation = "SoftwareUpdateErrorNetwork";
    if (status == 0) {
        FeedResult result = ParseFeed(feed);
        status = result.status;
        if (status == 0) {
            item = std::move(result.item);
            item[kAppNameKey] = m_appName;
            // Both versions go through the same formatter, so the window can show them alike: 2.0
            // with build 2000 gives "2.0 (2000)".
            item[kVersionOldKey] = GetUserVersion(m_userVersion, m_buildVersion);
            item[kVersionNewKey] = GetUserVersion(item.value(kItemUpdateVersionNameKey), item.value(kItemUpdateVersionKey));
            offer = IsUpdateAvailable(item, m_buildVersion,
                                      m_preferences.GetValueString(QString::fromLatin1(kSUSkipVersionKey)), m_background);
            if (!offer) {
                message = "SoftwareUpdateValidMajor";
                explanation = "SoftwareUpdateValidMinor";
            }
            // Stored only for a feed that parsed, so after a failure the check stays due and is
            // tried at the next hourly firing. It is stored before the window opens, so the user's
            // answer does not affect it.
            m_preferences.SetValue(QString::fromLatin1(kSULastCheckedKey), began);
        }
    }
    // A refused address and an unreadable feed also end here as a lost server, with the network
    // explanation set above.
    if (status != 0) message = status == kStatusHostMissing ? "SoftwareUpdateServerMissing" : "SoftwareUpdateServerLost";
    // The hook runs before any window opens; what becomes of a download is reported through the
    // other hook.
    if (m_checkDone) m_checkDone(status);
    if (offer) {
        DisplayUpdate(item);
    } else if (message != nullptr && !m_background) {
        ShowMessage(VuduText(message), VuduText(explanation));
    }
}

void NSoftwareUpdate::DisplayUpdate(UpdateItem const& item) {
    std::unique_ptr<NSUWindowInfo> window(NSUWindowInfo::Create(item, QApplication::activeWindow()));
    if (!window) return;
    tFourCharCode const choice = window->DisplayUpdate();
    // The update window is gone before the progress window or a message appears.
    window.reset();
    if (choice == kUpdateSkip) {
        // The build version is stored, and FeedComplete hands it to IsUpdateAvailable at later
        // checks.
        m_preferences.SetValue(QString::fromLatin1(kSUSkipVersionKey), item.value(kItemUpdateVersionKey));
    } else if (choice == kUpdateInstall) {
        if (IsSelfInstall(item)) {
            InstallUpdate(item);
        } else if (!Open(QUrl(item.value(kItemEnclosureURLKey), QUrl::StrictMode))) {
            // The publisher's own page for the download, opened only over https.
            ShowMessage(VuduText("SoftwareUpdateFailed"), VuduText("SoftwareUpdateErrorNotSecure"));
        }
    }
}

void NSoftwareUpdate::InstallUpdate(UpdateItem const& item) {
    // Cleared first, so a failed or cancelled attempt cannot leave an earlier download's path
    // behind.
    m_verifiedFile.clear();
    QString path;
    long const status = Download(item, path);
    if (status == 0) {
        m_verifiedFile = path;
        // The file is shown where it lies and left to the user; nothing of it is run or installed here.
        Open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        QUrl const page(item.value(kItemUpdateInfoKey), QUrl::StrictMode);
        // The release page is optional: an empty or non-https address is skipped without a
        // message.
        if (IsSecureAddress(page)) Open(page);
        ShowMessage(VuduText("SoftwareUpdateDownloaded"),
                    VuduText("SoftwareUpdateDownloadedWhere").arg(QDir::toNativeSeparators(path)));
    } else if (status == kStatusVerifyFailed) {
        ShowMessage(VuduText("SoftwareUpdateFailed"), VuduText("SoftwareUpdateErrorChecksum"));
    } else if (status == kStatusDownloadFailed || status == kStatusHostMissing) {
        ShowMessage(VuduText("SoftwareUpdateServerLost"), VuduText("SoftwareUpdateErrorNetwork"));
    } else if (status == kStatusNotSecure) {
        ShowMessage(VuduText("SoftwareUpdateFailed"), VuduText("SoftwareUpdateErrorNotSecure"));
    } else if (status != kStatusCancelled) {
        ShowMessage(VuduText("SoftwareUpdateFailed"), VuduText("SoftwareUpdateErrorTypeN").arg(status));
    }
    // Called for every outcome, a cancelled download included, which shows no message.
    if (m_downloadDone) m_downloadDone(status);
}

long NSoftwareUpdate::Download(UpdateItem const& item, QString& path) {
    QUrl const url(item.value(kItemEnclosureURLKey), QUrl::StrictMode);
    if (!IsSecureAddress(url)) return kStatusNotSecure;
    // A private folder of our own (made for the user alone); the file in it has our fixed name,
    // never one taken from the feed.
    QTemporaryDir folder(QDir(m_downloadParent).filePath(QStringLiteral("bridge-orvell-update-XXXXXX")));
    if (!folder.isValid()) return kStatusDownloadFailed;
    path = folder.filePath(QString::fromLatin1(kDownloadFileName));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return kStatusDownloadFailed;
    std::unique_ptr<NSUWindowProgress> progress(NSUWindowProgress::Create(QApplication::activeWindow()));
    if (!progress) return kStatusDownloadFailed;
    progress->SetStatus(
        VuduText("SoftwareUpdateProgressDownload").arg(item.value(kAppNameKey), item.value(kVersionNewKey)));
    progress->SetProgress(0);

    // Checks asked for while the progress window's loop runs are absorbed from here on.
    m_downloading = true;
    QNetworkReply* const reply = Get(url);
    bool refused = false;  // too big, or the disk would not take it
    qint64 received = 0;
    // Writes each piece as it arrives, so the whole download is never held in memory. It refers to
    // locals of this method, so its connections must be cut before the method returns.
    auto drain = [&] {
        QByteArray const chunk = reply->readAll();
        received += chunk.size();
        if (refused) return;
        if (received > kMaxDownloadBytes || file.write(chunk) != chunk.size()) {
            // Set before abort(), which emits finished at once and so enters drain again; the
            // second call then stops at the test above.
            refused = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QIODevice::readyRead, progress.get(), drain);
    QObject::connect(reply, &QNetworkReply::downloadProgress, progress.get(), [&](qint64 done, qint64 total) {
        // The total is -1 when the server gives no length. With 524288 of 2097152 bytes the bar is
        // set to 0.25 and the text reads "512 / 2048 KB".
        if (total <= 0) return;
        progress->SetProgress(static_cast<float>(done) / static_cast<float>(total));
        progress->SetInfo(QStringLiteral("%1 / %2 KB").arg(done / 1024).arg(total / 1024));
    });
    QObject::connect(reply, &QNetworkReply::finished, progress.get(), [&] {
        // Takes the last bytes before the verdict, since writing them can still set refused.
        drain();
        progress->SetInfo(QString());
        long const status = TransferStatus(*reply);
        // A full disk leaves the transfer itself without an error, so refused has to count
        // separately.
        progress->StopTask(refused || status != 0 ? kStatusDownloadFailed : 0);
    });
    long status = progress->WaitForStatus();
    // Must precede abort(), whose finished signal would otherwise write to the file and stop a
    // task that is already over.
    QObject::disconnect(reply, nullptr, progress.get(), nullptr);
    reply->abort();  // still under way after a Cancel
    reply->deleteLater();
    m_downloading = false;
    // Closing flushes the buffer, so VerifyDownload reads the complete file.
    file.close();

    if (status == 0) {
        progress->SetStatus(VuduText("SoftwareUpdateProgressVerify").arg(QString::fromLatin1(kDownloadFileName)));
        progress->SetProgress(-1);
        status = VerifyDownload(path, item.value(kItemEnclosureSHA256Key), item.value(kItemEnclosureSignatureKey),
                                m_preferences.GetValueString(QString::fromLatin1(kSUPublicKeyKey)));
    }
    if (status == 0) {
        // Only a verified file outlives this method; otherwise the destructor deletes the folder.
        folder.setAutoRemove(false);
    } else {
        QFile::remove(path);  // the folder goes with it
        path.clear();
    }
    return status;
}

// Takes finished texts, not localization keys.
void NSoftwareUpdate::ShowMessage(QString const& message, QString const& explanation) {
    NMessageBox::Show(message, kMessageBoxOK, explanation);
}

bool NSoftwareUpdate::Open(QUrl const& url) {
    if (!url.isLocalFile() && !IsSecureAddress(url)) return false;
    return m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
}

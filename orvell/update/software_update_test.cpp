/*
 * Drives the update check end to end against a local HTTPS server, with preferences and downloads
 * in temporary folders. Scripted dialogs answer in the user's place, and hooks record each status
 * and each address that would have been opened. Most tests set the server's replies, run CheckNow
 * and then compare these records with the requests the server saw. The records grow through a test
 * unless it clears them, so the expected counts depend on the order of the steps.
 */
#include "orvell/update/software_update.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/preferences.h"
#include "kit/test_https_server.h"
#include "orvell/base/preference_keys.h"
#include "orvell/update/update_test_keys.h"
#include "orvell/update/update_verifier.h"
#include "orvell/update/update_windows.h"

using namespace orvell_update;

namespace {

// Looks texts up as the program does, so the comparisons hold in whatever language is loaded.
QString Vudu(char const* key) { return NBundleString(QString::fromLatin1(key), QString(), QStringLiteral("Vudu")); }

// 34 bytes repeated 2000 times, 68000 bytes in all.
QByteArray const kUpdateBytes = QByteArray("Bridge Orvell 2.1 release archive\n").repeated(2000);

QByteArray Sha256Hex(QByteArray const& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The defaults describe a newer build that the program downloads itself. The address, digest and
// signature stay empty until GoodOffer fills them.
struct sOffer {
    QByteArray version = "2105";
    QString enclosure;  // address of the download
    QByteArray sha256;
    QString signature;
    QByteArray selfInstall = "true";
    QByteArray info = "https://www.bridgeorvell.com/release-2.1.html";
};

// An item of the running build itself: no newer version.
sOffer CurrentOffer() {
    sOffer o;
    // The same build number MakeUpdate gives the running program. Nothing is downloaded for it, so
    // the download's fields can stay empty.
    o.version = "2000";
    return o;
}

// The values are pasted in unescaped, so none may contain markup characters such as & or <. The
// version name is 2.1 for every offer, which means only the build number tells CurrentOffer from a
// newer release.
QByteArray Feed(sOffer const& o) {
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:appCast=\"https://example.org/appcast\"><channel>"
           "<item><title>Bridge Orvell 2.1</title><appCast:updateVersion>" +
           o.version + "</appCast:updateVersion><appCast:updateVersionName>2.1</appCast:updateVersionName>" +
           "<appCast:selfInstall>" + o.selfInstall + "</appCast:selfInstall><appCast:updateInfo>" + o.info +
           "</appCast:updateInfo><enclosure url=\"" + o.enclosure.toUtf8() + "\" length=\"" +
           QByteArray::number(kUpdateBytes.size()) + "\"/><appCast:enclosureSHA256>" + o.sha256 +
           "</appCast:enclosureSHA256><appCast:enclosureSignature>" + o.signature.toLatin1() +
           "</appCast:enclosureSignature><description>Better defence.</description></item></channel></rss>";
}

class SoftwareUpdateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.IsListening());
        // Automatic checks start switched off, with an interval of 604800 seconds, which is seven
        // days. The %@ in the feed address is where the running version is filled in.
        prefs.SetDefaults({{kSUCheckEnabledKey, false},
                           {kSUCheckIntervalKey, 604800.0},
                           {kSUFeedURLKey, server.GetUrl(QStringLiteral("/feed.xml")).toString() + "?v=%@"},
                           {kSUPublicKeyKey, publisher.PublicKey()},
                           {kSUBridgeOrvellKey, false}});
        update = MakeUpdate();
        // The update window is answered "Download"; the progress window runs its own loop.
        boxes.SetDialogScript([](NModalDialog& dialog) {
            if (dialog.GetDialogName() == QLatin1String("SU Progress")) {
                // The download's signals arrive inside this loop; without it the transfer could
                // not finish.
                dialog.RunModalLoop();
            } else {
                dialog.EndWithCommand(kUpdateInstall);
            }
        });
    }

    std::unique_ptr<NSoftwareUpdate> MakeUpdate() {
        auto made = std::make_unique<NSoftwareUpdate>(prefs, QStringLiteral("Bridge Orvell"), QStringLiteral("2.0"),
                                                      QStringLiteral("2000"));
        // Records the address in place of opening it on the desktop, and reports success so that
        // the flow goes on.
        made->SetUrlOpener([this](QUrl const& url) {
            opened.append(url);
            return true;
        });
        made->SetDownloadParent(downloads.path());
        // Short enough that a silent server costs a test well under a second; the default is
        // 60000.
        made->SetTransferTimeout(400);
        made->SetCheckDoneHook([this](long status) { checked.append(status); });
        made->SetDownloadDoneHook([this](long status) { downloaded.append(status); });
        return made;
    }

    // Runs the event loop until the update object has nothing under way.
    void WaitUntilIdle(NSoftwareUpdate& which) {
        while (which.IsBusy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // A manual check, run to its end (the update window and any download included).
    long CheckNow() {
        // Remembered so that a check whose hook never ran is not mistaken for an earlier one.
        qsizetype const before = checked.size();
        long const started = update->CheckForUpdates(false);
        // A refused start has nothing to wait for.
        if (started != 0) return started;
        // The windows and the download run nested inside the event that delivers the feed, so this
        // returns only after they are over.
        WaitUntilIdle(*update);
        // The 1 stands for a hook that did not run.
        return checked.size() > before ? checked.last() : 1;
    }

    // Also puts the file on the server, so the offer passes every check until a test spoils a
    // field.
    sOffer GoodOffer() {
        server.SetReply(QStringLiteral("/update.bin"), kUpdateBytes);
        sOffer o;
        o.enclosure = server.GetUrl(QStringLiteral("/update.bin")).toString();
        o.sha256 = Sha256Hex(kUpdateBytes);
        // The signature covers the 32 raw bytes of the digest, not its hex text.
        o.signature = publisher.Sign(QByteArray::fromHex(o.sha256));
        return o;
    }

    // Each download makes its own folder in here, so an empty list means that it was removed
    // again.
    QStringList Leftovers() const { return QDir(downloads.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

    QTemporaryDir dir;
    QTemporaryDir downloads;
    // Needs dir to exist already, so the two must stay in this order.
    NPreferences prefs{dir.filePath(QStringLiteral("prefs.ini"))};
    NTestHttpsServer server;
    TestSigningKey publisher;
    NScriptedMessageBoxes boxes;
    // Declared after prefs, which it refers to, and therefore destroyed before it.
    std::unique_ptr<NSoftwareUpdate> update;
    QList<QUrl> opened;
    QList<long> checked;
    QList<long> downloaded;
};

}  // namespace

TEST_F(SoftwareUpdateFixture, TheTimerChecksOnlyWhenChecksAreOnAndDue) {
    server.SetReply(QStringLiteral("/feed.xml"), Feed(CurrentOffer()));
    // Taken once before the loop, so a check made by any case must store a time no earlier than
    // this.
    double const now = SecondsSinceReferenceDate();
    double const day = 86400;
    struct Case {
        bool enabled;
        double interval;
        double lastChecked;
        bool checks;
    };
    // The interval is compared with the time since the last check: six days are 518400 seconds,
    // short of 604800, and eight days are 691200, past it. A last check of 0 lies at the reference
    // date, so even a daily check is long due.
    Case const cases[] = {
        {false, 604800, 0, false},            // off (the default): nothing is ever sent
        {true, 0, 0, false},                  // interval "Never"
        {true, 604800, now - 6 * day, false}, // a weekly check six days ago
        {true, 604800, now - 8 * day, true},  // ... and eight days ago
        {true, 86400, 0, true},               // never checked before
    };
    int expectedRequests = 0;
    for (Case const& c : cases) {
        prefs.SetValue(kSUCheckEnabledKey, c.enabled);
        prefs.SetValue(kSUCheckIntervalKey, c.interval);
        prefs.SetValue(kSULastCheckedKey, c.lastChecked);
        // A new object for each case, since StartTimer queues its first check just once. The
        // fixture's own object never starts its timer, so it adds no requests.
        std::unique_ptr<NSoftwareUpdate> timed = MakeUpdate();
        timed->StartTimer();
        QCoreApplication::processEvents();  // the first firing
        // The request has been sent but not finished at this point, so being busy shows that a
        // check began.
        EXPECT_EQ(timed->IsBusy(), c.checks) << c.enabled << ' ' << c.interval << ' ' << c.lastChecked;
        WaitUntilIdle(*timed);
        if (c.checks) {
            ++expectedRequests;
            EXPECT_GE(prefs.GetValueFloat64(kSULastCheckedKey), now);
        } else {
            // A check that was not due must leave the stored time alone.
            EXPECT_EQ(prefs.GetValueFloat64(kSULastCheckedKey), c.lastChecked);
        }
    }
    // Two of the five cases check. This has to hold before the first request is read below, where
    // %20%282000%29 is the encoded form of " (2000)".
    ASSERT_EQ(server.GetRequests().size(), expectedRequests);
    // The running version travels in the feed's address; an automatic check shows no alert.
    EXPECT_EQ(server.GetRequests().first(), QStringLiteral("/feed.xml?v=2.0%20%282000%29"));
    EXPECT_TRUE(boxes.GetTexts().empty());
}

TEST_F(SoftwareUpdateFixture, ACheckAskedForSaysWhatItFoundAndAGameIsNeverInterrupted) {
    server.SetReply(QStringLiteral("/feed.xml"), Feed(CurrentOffer()));
    // No newer version: said so, and the time of the check is kept.
    EXPECT_EQ(CheckNow(), 0);
    // Stops the test here if no alert came, since the next lines read the first one.
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, Vudu("SoftwareUpdateValidMajor"));
    EXPECT_EQ(boxes.GetShown()[0].request.explanation, Vudu("SoftwareUpdateValidMinor"));
    // Kept as the mark for the rest of the test: neither the dropped reply nor the failures may
    // move it.
    double const last = prefs.GetValueFloat64(kSULastCheckedKey);
    EXPECT_GT(last, 0);

    // During a game the reply is dropped unread: no alert, no window, no new time.
    prefs.SetValue(kSUBridgeOrvellKey, true);
    server.SetReply(QStringLiteral("/feed.xml"), Feed(GoodOffer()));
    // The transfer itself went well, and that is the status the hook gets, although the offer in
    // the feed is never looked at.
    EXPECT_EQ(CheckNow(), 0);
    // Still the one alert from the first check.
    EXPECT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetDialogs().empty());
    EXPECT_EQ(prefs.GetValueFloat64(kSULastCheckedKey), last);
    prefs.SetValue(kSUBridgeOrvellKey, false);

    // A reply that is not a feed, and a feed address that is not https (never fetched).
    server.SetReply(QStringLiteral("/feed.xml"), QByteArray("<html>Service moved</html"));
    // Only failure is required here, not a particular parser status.
    EXPECT_NE(CheckNow(), 0);
    prefs.SetValue(kSUFeedURLKey, QStringLiteral("http://127.0.0.1:%1/feed.xml").arg(server.GetPort()));
    qsizetype const requests = server.GetRequests().size();
    EXPECT_EQ(CheckNow(), NSoftwareUpdate::kStatusNotSecure);
    EXPECT_EQ(server.GetRequests().size(), requests);
    // One alert from the first check and one from each of the two failures.
    ASSERT_EQ(boxes.GetShown().size(), 3u);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(boxes.GetShown()[i].request.text, Vudu("SoftwareUpdateServerLost"));
        EXPECT_EQ(boxes.GetShown()[i].request.explanation, Vudu("SoftwareUpdateErrorNetwork"));
    }
    EXPECT_EQ(prefs.GetValueFloat64(kSULastCheckedKey), last);
    // Without a feed address nothing happens at all.
    prefs.SetValue(kSUFeedURLKey, QString());
    // Called directly because the answer comes back at once: no request starts and the hook does
    // not run.
    EXPECT_EQ(update->CheckForUpdates(false), kStatusNoFeedAddress);
    EXPECT_EQ(boxes.GetShown().size(), 3u);
}

TEST_F(SoftwareUpdateFixture, AVerifiedDownloadIsShownWhereItLiesAndNeverRun) {
    server.SetReply(QStringLiteral("/feed.xml"), Feed(GoodOffer()));
    EXPECT_EQ(CheckNow(), 0);
    EXPECT_EQ(boxes.GetDialogs(), std::vector<QString>({QStringLiteral("SU Update"), QStringLiteral("SU Progress")}));
    // Exactly one download, and it passed. The lines below read its file, so the test stops here
    // otherwise.
    ASSERT_EQ(downloaded, QList<long>({0}));

    QString const file = update->GetVerifiedFile();
    QFileInfo const info(file);
    EXPECT_EQ(info.fileName(), QString::fromLatin1(NSoftwareUpdate::kDownloadFileName));
    // info.dir() is the private folder, and section drops its last part:
    // /tmp/d/bridge-orvell-update-abc becomes /tmp/d, which must be the folder given to
    // SetDownloadParent.
    EXPECT_EQ(info.dir().absolutePath().section(QLatin1Char('/'), 0, -2), QDir(downloads.path()).absolutePath());
    QFile bytes(file);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes.readAll(), kUpdateBytes);
    // The file must carry no execute permission for anyone.
    EXPECT_FALSE(info.permissions() & (QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
    // Its folder and the https release page are shown; the message says where the file is.
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(info.absolutePath()),
                                   QUrl(QStringLiteral("https://www.bridgeorvell.com/release-2.1.html"))}));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, Vudu("SoftwareUpdateDownloaded"));
    EXPECT_TRUE(boxes.GetShown()[0].request.explanation.contains(QDir::toNativeSeparators(file)));
}

TEST_F(SoftwareUpdateFixture, ADownloadThatFailsItsChecksIsRefusedAndDeleted) {
    // A second key pair whose public half is not the one in the preferences.
    TestSigningKey stranger;
    struct Case {
        char const* what;
        // A plain function pointer, so the lambdas below cannot capture; that is why the
        // stranger's key is passed in.
        void (*spoil)(sOffer&, TestSigningKey const&);
        long status;
    };
    // The first case names a digest that is neither the file's nor the one that was signed. The
    // second keeps the right digest, so only the signature check can catch it. The last is refused
    // by Download before it makes a folder.
    Case const cases[] = {
        {"digest of other bytes", [](sOffer& o, TestSigningKey const&) { o.sha256 = Sha256Hex("other bytes"); }, kStatusVerifyFailed},
        {"signed by another key",
         [](sOffer& o, TestSigningKey const& k) { o.signature = k.Sign(QByteArray::fromHex(o.sha256)); }, kStatusVerifyFailed},
        {"no signature", [](sOffer& o, TestSigningKey const&) { o.signature.clear(); }, kStatusVerifyFailed},
        {"not https", [](sOffer& o, TestSigningKey const&) { o.enclosure.replace(QStringLiteral("https:"), QStringLiteral("http:")); },
         NSoftwareUpdate::kStatusNotSecure},
    };
    for (Case const& c : cases) {
        sOffer offer = GoodOffer();
        c.spoil(offer, stranger);
        server.SetReply(QStringLiteral("/feed.xml"), Feed(offer));
        // The counts below are for one case, so the records start empty each time while the update
        // object is reused.
        boxes.Clear();
        opened.clear();
        downloaded.clear();
        qsizetype const requests = server.GetRequests().size();
        // The feed is sound in every case; the failure shows only in the download's status.
        EXPECT_EQ(CheckNow(), 0) << c.what;
        EXPECT_EQ(downloaded, QList<long>({c.status})) << c.what;
        EXPECT_TRUE(update->GetVerifiedFile().isEmpty()) << c.what;
        // The rejected file and its private folder must both be gone.
        EXPECT_TRUE(Leftovers().isEmpty()) << c.what << ": " << Leftovers().join(' ').toStdString();
        EXPECT_TRUE(opened.isEmpty()) << c.what;
        ASSERT_EQ(boxes.GetShown().size(), 1u) << c.what;
        EXPECT_EQ(boxes.GetShown()[0].request.text, Vudu("SoftwareUpdateFailed")) << c.what;
        // A failed verification and a refused address share the headline and differ only in the
        // explanation.
        EXPECT_EQ(boxes.GetShown()[0].request.explanation,
                  Vudu(c.status == kStatusVerifyFailed ? "SoftwareUpdateErrorChecksum" : "SoftwareUpdateErrorNotSecure"))
            << c.what;
        // The feed, plus the download only where its address was https.
        EXPECT_EQ(server.GetRequests().size() - requests, c.status == kStatusVerifyFailed ? 2 : 1) << c.what;
    }
}

TEST_F(SoftwareUpdateFixture, ADeadServerTimesOutWhileTheWindowsStayResponsive) {
    CCheckForUpdatesWindow* const settings = CCheckForUpdatesWindow::GetInstance(prefs);
    ASSERT_NE(settings, nullptr);
    settings->GetWindow()->show();
    // While the transfer hangs the settings window still takes a click.
    auto clickWhileBusy = [&](bool& clickedWhileBusy) {
        // Queued before the check starts and run once CheckNow turns the event loop, so the flag
        // tells whether a transfer was under way at the click.
        QTimer::singleShot(0, settings->GetWindow(), [&] {
            clickedWhileBusy = update->IsBusy();
            settings->GetAutomatic()->click();
        });
    };

    // The feed never answers.
    server.SetSilent(QStringLiteral("/feed.xml"));
    bool clicked = false;
    clickWhileBusy(clicked);
    // After 400 milliseconds the transfer is aborted, which TransferStatus reports as a failed
    // download.
    EXPECT_EQ(CheckNow(), kStatusDownloadFailed);
    EXPECT_TRUE(clicked);
    // The click turned automatic checks on from their default of off; the second click further
    // down turns them off again.
    EXPECT_TRUE(prefs.GetValueBoolean(kSUCheckEnabledKey));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, Vudu("SoftwareUpdateServerLost"));
    // A feed that never came leaves no time of check, so the next one is still due.
    EXPECT_EQ(prefs.GetValueFloat64(kSULastCheckedKey), 0.0);

    // The feed answers, the download never does: given up, and nothing is left behind.
    sOffer offer = GoodOffer();
    // Only the address is replaced, as no bytes ever arrive to be verified.
    offer.enclosure = server.GetUrl(QStringLiteral("/stalled.bin")).toString();
    server.SetSilent(QStringLiteral("/stalled.bin"));
    // The first server stays silent for /feed.xml from here on, so a second one has to serve the
    // feed.
    NTestHttpsServer feedServer;
    feedServer.SetReply(QStringLiteral("/feed.xml"), Feed(offer));
    prefs.SetValue(kSUFeedURLKey, feedServer.GetUrl(QStringLiteral("/feed.xml")).toString());
    boxes.Clear();
    clicked = false;
    clickWhileBusy(clicked);
    // The feed arrived in good order, so the check succeeds even though its download is given up.
    EXPECT_EQ(CheckNow(), 0);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(prefs.GetValueBoolean(kSUCheckEnabledKey));
    // Never cleared in this test: the silent feed led to no download, so this is the only entry.
    EXPECT_EQ(downloaded, QList<long>({kStatusDownloadFailed}));
    EXPECT_TRUE(Leftovers().isEmpty());
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, Vudu("SoftwareUpdateServerLost"));

    settings->GetWindow()->close();
    // Carries out deletions queued by deleteLater now, while the preferences the window was
    // created with still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The message feed: the lines taken from feed documents, and fetches from a
// loopback HTTPS server whose certificate is made and trusted for the run;
// other schemes, an untrusted server and an empty setting fetch nothing or
// show nothing.
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "kit/localization.h"
#include "kit/test_https_server.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/message_feed.h"

namespace {

const QString kPath = QStringLiteral("/feed.xml");

QByteArray Feed(char const* channel)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<rss version=\"2.0\">\n<channel>") + channel + "</channel>\n</rss>\n";
}

TEST(MessageFeed, TakesTheLinesOfTheChannel)
{
    struct {
        const char* what;
        QByteArray document;
        const char* text;
    } const cases[] = {
        {"both lines", Feed("\n  <line1>New lessons</line1>\n  <line2>Play today</line2>\n"), "New lessons\nPlay today"},
        {"only the first line", Feed("<line1>New lessons</line1>"), "New lessons\n"},
        {"the second line alone", Feed("<title>News</title><line2>Play today</line2>"), "Play today"},
        {"the lines the other way round", Feed("<line2>B</line2><line1>A</line1>"), ""},
        {"a third child is not read", Feed("<line1>A</line1><line2>B</line2><line3>C</line3>"), "A\nB"},
        {"no channel", "<rss><line1>A</line1></rss>", ""},
        {"another root", "<feed><channel><line1>A</line1></channel></feed>", ""},
        {"broken after the first line", "<rss><channel><line1>A</line1><line2>B", "A\n"},
        {"not XML", "HTTP error page", ""},
        {"empty", "", ""},
    };
    for (auto const& c : cases) EXPECT_EQ(CMessageFeed::uParse(c.document).toStdString(), c.text) << c.what;
}

class MessageFeedFetch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsListening());
        server.SetReply(kPath, Feed("<line1>New lessons</line1><line2>Play today</line2>"), "application/xml");
    }
    // Fetches the address and waits for the answer (empty when none came).
    QString Fetch(CMessageFeed& feed, QUrl const& address, bool* started = nullptr)
    {
        QString text = QStringLiteral("(no answer)");
        bool done = false;
        const bool fetching = feed.mFetch(address, [&](QString const& t) {
            text = t;
            done = true;
        });
        if (started) *started = fetching;
        if (fetching) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
        }
        return text;
    }

    NTestHttpsServer server;
};

TEST_F(MessageFeedFetch, ReadsTheFeedOverHttpsFromATrustedServer)
{
    CMessageFeed feed;
    EXPECT_EQ(Fetch(feed, server.GetUrl(kPath)), QStringLiteral("New lessons\nPlay today"));
    EXPECT_EQ(server.GetRequests(), QStringList{kPath});
}

TEST_F(MessageFeedFetch, RefusesOtherSchemesAndUntrustedServers)
{
    CMessageFeed feed;
    QUrl plain = server.GetUrl(kPath);
    plain.setScheme(QStringLiteral("http"));
    for (QUrl const& address : {plain, QUrl(QStringLiteral("ftp://127.0.0.1/feed.xml")),
                                QUrl(QStringLiteral("file:///etc/hostname")), QUrl(QStringLiteral("https:///x")),
                                QUrl()}) {
        bool started = true;
        Fetch(feed, address, &started);
        EXPECT_FALSE(started) << address.toString().toStdString();
    }
    EXPECT_TRUE(server.GetRequests().isEmpty());
    // Trusting only the system's authorities, the certificate is refused and nothing is shown.
    CMessageFeed untrusting;
    QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    system.setCaCertificates(QSslConfiguration::systemCaCertificates());
    untrusting.SetSslConfiguration(system);
    EXPECT_EQ(Fetch(untrusting, server.GetUrl(kPath)), QString());
    EXPECT_TRUE(server.GetRequests().isEmpty());
}

class MessageFeedWindow : public CGameWindowFixture {
protected:
    MessageFeedWindow() : CGameWindowFixture(4) {}
    NTestHttpsServer server;
};

TEST_F(MessageFeedWindow, TheOpeningScreenShowsTheFeedOnlyWhenItIsSet)
{
    ASSERT_TRUE(server.IsListening());
    server.SetReply(kPath, Feed("<line1>New lessons</line1><line2>Play today</line2>"), "application/xml");
    // The setting is empty at first: the window fetched nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.GetRequests().isEmpty());
    EXPECT_TRUE(window->GetTextViewMessage()->toPlainText().isEmpty());
    app->GetPreferences().SetValue(QString::fromLatin1(kPrefWebMsgURLKey), server.GetUrl(kPath).toString());
    window->mGetWebMessage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->GetTextViewMessage()->toPlainText().isEmpty(); }, 20000));
    EXPECT_EQ(window->GetTextViewMessage()->toPlainText(), QStringLiteral("New lessons\nPlay today"));
    EXPECT_EQ(server.GetRequests(), QStringList{kPath});
}

// The opening screen's online-play button says that the online-play program
// is missing, at the game window as at the start.
TEST_F(MessageFeedWindow, OnlinePlayFromTheGameWindowSaysItIsMissing)
{
    NScriptedMessageBoxes boxes;
    EXPECT_EQ(NWindowController::PostCommand(FourCharCode("POnl")), kCommandHandled);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], NBundleString("MissingOVNet"));
}

}  // namespace

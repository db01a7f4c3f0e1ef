/*
 * Runs real network requests against the server within one process and thread. A nested event loop
 * waits for each reply and also lets the server do its work meanwhile. The tests cover replies and
 * recorded requests, two servers alive together, and the trust in the certificate beginning and
 * ending with the server.
 */
#include "kit/test_https_server.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace {

// The loop runs only if the reply is unfinished; a finished signal already emitted would never
// quit it. The caller must destroy the reply before its network manager, which owns it as well.
std::unique_ptr<QNetworkReply> Get(QNetworkAccessManager& network, QUrl const& url) {
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    return reply;
}

}  // namespace

TEST(TestHttpsServer, AnswersItsPathsOverVerifiedTls) {
    NTestHttpsServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetReply(QStringLiteral("/feed.xml"), QByteArray("<rss/>"), "application/rss+xml");
    QNetworkAccessManager network;

    // The reply was set without a query: the lookup drops "?v=1", while GetRequests() below still
    // shows it.
    std::unique_ptr<QNetworkReply> const reply = Get(network, server.GetUrl(QStringLiteral("/feed.xml?v=1")));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->readAll(), QByteArray("<rss/>"));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

    std::unique_ptr<QNetworkReply> const missing = Get(network, server.GetUrl(QStringLiteral("/other")));
    EXPECT_EQ(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    EXPECT_EQ(server.GetRequests(), QStringList({QStringLiteral("/feed.xml?v=1"), QStringLiteral("/other")}));
}

TEST(TestHttpsServer, TwoServersAtOnceAreBothTrusted) {
    NTestHttpsServer first;
    NTestHttpsServer second;
    first.SetReply(QStringLiteral("/a"), QByteArray("a"));
    second.SetReply(QStringLiteral("/b"), QByteArray("b"));
    // Uses the default configuration left by the second server, which must still hold the first
    // one's certificate.
    QNetworkAccessManager network;
    EXPECT_EQ(Get(network, first.GetUrl(QStringLiteral("/a")))->readAll(), QByteArray("a"));
    EXPECT_EQ(Get(network, second.GetUrl(QStringLiteral("/b")))->readAll(), QByteArray("b"));
}

TEST(TestHttpsServer, ItsCertificateIsTrustedOnlyByThisRunWhileItLives) {
    QSslCertificate made;
    {
        NTestHttpsServer server;
        ASSERT_TRUE(server.IsListening());
        server.SetReply(QStringLiteral("/x"), QByteArray("x"));
        // A copy that outlives the server, for the check after the scope ends.
        made = server.GetCertificate();
        EXPECT_TRUE(QSslConfiguration::defaultConfiguration().caCertificates().contains(made));

        // A client that does not trust it refuses the server: the checks stay on.
        QNetworkAccessManager network;
        QNetworkRequest request(server.GetUrl(QStringLiteral("/x")));
        QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> authorities = untrusting.caCertificates();
        // Only this certificate is taken out, so the failed handshake can be put down to the
        // missing trust.
        authorities.removeAll(made);
        untrusting.setCaCertificates(authorities);
        request.setSslConfiguration(untrusting);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished()) loop.exec();
        EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    }
    // The destructor has put the earlier default configuration back.
    EXPECT_FALSE(QSslConfiguration::defaultConfiguration().caCertificates().contains(made));
}

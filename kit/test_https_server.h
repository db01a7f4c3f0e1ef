// A loopback HTTPS server for tests of the programs' network clients. It
// listens on 127.0.0.1 at a free port with a certificate made for this run
// (OpenSSL), and while it lives the process's default TLS configuration
// trusts that certificate, so clients keep their certificate checks on.
// It answers GET requests from a table of paths; a path may also be set
// to stay silent, like a server that accepted the connection and died.
// Everything runs on the thread that made the server (the test's event loop).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <QUrl>

class NTestHttpsServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
    };

    NTestHttpsServer();
    ~NTestHttpsServer() override;
    NTestHttpsServer(NTestHttpsServer const&) = delete;
    NTestHttpsServer& operator=(NTestHttpsServer const&) = delete;

    // Whether the certificate was made and the server listens.
    bool IsListening() const { return m_server.isListening(); }
    quint16 GetPort() const { return m_server.serverPort(); }
    // "https://127.0.0.1:<port><path>"; path begins with '/'.
    QUrl GetUrl(QString const& path) const;

    // What a GET of the path answers (the query is ignored); unknown paths answer 404.
    void SetReply(QString const& path, Reply reply);
    void SetReply(QString const& path, QByteArray body, QByteArray contentType = "application/octet-stream") {
        SetReply(path, Reply{200, std::move(body), std::move(contentType)});
    }
    // The path is read but never answered; the connection stays open.
    void SetSilent(QString const& path) { m_silent.append(path); }

    // The requests received so far: the request target of each (path and query), in order.
    QStringList const& GetRequests() const { return m_requests; }
    QSslCertificate const& GetCertificate() const { return m_certificate; }

private:
    void OnConnection();
    void OnReadable(QSslSocket* socket);

    QSslServer m_server;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QSslConfiguration m_previousDefault;
    QHash<QString, Reply> m_replies;
    QStringList m_silent;
    QStringList m_requests;
    QHash<QSslSocket*, QByteArray> m_pending;
};

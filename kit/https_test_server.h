// A loopback HTTPS server for tests: listens on 127.0.0.1 with a certificate
// for that address that it makes itself (a fresh key each run), answers every
// GET with the body it was given, and counts the requests. A client trusts it
// by taking its certificate as the only authority (ClientConfiguration).
#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

// Serves one settable body over TLS on the loopback address. The constructor makes the
// certificate, configures the server and starts listening; after that the work is done in socket
// signals, so the thread that owns the object must run an event loop. The accept handler captures
// this, so the object must stay where it was built.
class NHttpsTestServer {
public:
    NHttpsTestServer()
    {
        // Must come first: the configuration below copies the certificate and key.
        mMakeCertificate();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(m_key);
        // Clients are not asked for a certificate of their own.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, [this] { mAccept(); });
        // Port 0 lets the system pick a free port, so parallel runs don't collide; Url reads the
        // number back.
        m_listening = m_server.listen(QHostAddress::LocalHost, 0);
    }

    // The certificate stays null when making the key or signing fails, so a test should check this
    // before it connects.
    bool IsListening() const { return m_listening && !m_certificate.isNull(); }
    // The address of a path on the server.
    QUrl Url(QString const& path = QStringLiteral("/feed.xml")) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // The body is read when a reply is built, so a change applies from the next request on.
    void SetBody(QByteArray const& body) { m_body = body; }
    int Requests() const { return m_requests; }
    // A client configuration that trusts this server's certificate and no other.
    QSslConfiguration ClientConfiguration() const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // Replaces the system's authorities instead of adding to them.
        configuration.setCaCertificates({m_certificate});
        return configuration;
    }

private:
    void mMakeCertificate()
    {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* x509 = X509_new();
        if (key && x509) {
            // The field counts from zero: 2 means X.509 version 3, which extensions require.
            X509_set_version(x509, 2);
            ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
            // Valid from an hour ago, which tolerates small clock differences, to a day ahead.
            X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
            X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
            X509_set_pubkey(x509, key);
            X509_NAME* name = X509_get_subject_name(x509);
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
            // Issuer and subject are the same name, as the certificate signs itself.
            X509_set_issuer_name(x509, name);
            X509V3_CTX context;
            X509V3_set_ctx_nodb(&context);
            X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
            // Clients match an IP address against the alternative name, and CA:TRUE lets the
            // certificate act as its own authority.
            for (auto const& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                             std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
                if (X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value)) {
                    X509_add_ext(x509, extension, -1);
                    // X509_add_ext stores a copy, so this one must be freed.
                    X509_EXTENSION_free(extension);
                }
            }
            // Signing comes last because the signature covers all fields and extensions set above.
            if (X509_sign(x509, key, EVP_sha256()) > 0) {
                m_certificate = QSslCertificate(Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, x509); }));
                m_key = QSslKey(Pem([&](BIO* bio) {
                                    return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
                                }),
                                QSsl::Ec);
            }
        }
        X509_free(x509);
        EVP_PKEY_free(key);
    }

    // Carries an OpenSSL object over to Qt as PEM text; a failed write gives an empty array, from
    // which Qt makes a null certificate or key.
    template <class Write>
    static QByteArray Pem(Write write)
    {
        BIO* bio = BIO_new(BIO_s_mem());
        QByteArray pem;
        if (bio && write(bio) > 0) {
            char* data = nullptr;
            const long size = BIO_get_mem_data(bio, &data);
            // The bytes belong to the BIO, so they are copied before it is freed.
            pem = QByteArray(data, static_cast<qsizetype>(size));
        }
        BIO_free(bio);
        return pem;
    }

    void mAccept()
    {
        // Takes all waiting connections, as several may be queued by the time the signal is
        // handled.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // A request may arrive in pieces; the buffer is shared with the handler and lives as
            // long as it does.
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->append(socket->readAll());
                // The blank line ends the request's header; until then, wait for more.
                if (!request->contains("\r\n\r\n")) return;
                ++m_requests;
                QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\n";
                reply += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body;
                socket->write(reply);
                // Closes only after the pending reply has been written.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QSslServer m_server;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QByteArray m_body;
    int m_requests = 0;
    bool m_listening = false;
};

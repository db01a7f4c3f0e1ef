/*
 * Makes a self-signed certificate in memory, serves HTTPS with it on a free loopback port and adds
 * it to the process's default TLS configuration until destruction. Each connection's bytes are
 * gathered until the request header is complete, then the target is recorded and the reply looked
 * up by path. Signals drive all of this, so the creating thread must run an event loop for
 * anything to be answered.
 */
#include "kit/test_https_server.h"

#include <QCoreApplication>
#include <QSslSocket>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// Copies the bytes, since the memory belongs to the BIO and goes with it.
QByteArray BioText(BIO* bio) {
    char* data = nullptr;
    long const size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

// The certificate is passed as both issuer and subject, as it signs itself.
bool AddExtension(X509* cert, int nid, char const* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) return false;
    bool const ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A self-signed certificate for 127.0.0.1 with a new P-256 key, valid for a day; both in PEM.
bool MakeCertificate(QByteArray& certificatePem, QByteArray& keyPem) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key != nullptr && cert != nullptr;
    if (ok) {
        // A name and serial of its own: two servers of one run must not share an issuer name,
        // or the trust store finds the other's certificate for it.
        static int made = 0;
        ++made;
        QByteArray const commonName = "Bridge Orvell test server " + QByteArray::number(QCoreApplication::applicationPid()) +
                                      '-' + QByteArray::number(made);
        // The field counts from zero: 2 means X.509 version 3, which extensions require.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), made);
        // Starts an hour in the past, so a small clock difference does not make it not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<unsigned char const*>(commonName.constData()),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, name);
        // CA:TRUE lets the certificate act as its own authority, and the alternative name is what
        // clients match against the address 127.0.0.1. Signing comes last because the signature
        // covers every field set before it.
        ok = AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1") && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        BIO* certBio = BIO_new(BIO_s_mem());
        BIO* keyBio = BIO_new(BIO_s_mem());
        ok = PEM_write_bio_X509(certBio, cert) == 1 &&
             PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        certificatePem = BioText(certBio);
        keyPem = BioText(keyBio);
        BIO_free(certBio);
        BIO_free(keyBio);
    }
    // Both free functions accept null, so this also serves the path where creation failed.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

QByteArray ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

// The default configuration is saved before it is changed. A second server therefore saves one
// that already trusts the first, so overlapping servers must end in reverse order of creation, as
// local variables do.
NTestHttpsServer::NTestHttpsServer() : m_previousDefault(QSslConfiguration::defaultConfiguration()) {
    QByteArray certificatePem;
    QByteArray keyPem;
    // Leaves the server not listening and the default configuration untouched; IsListening() then
    // tells the caller.
    if (!MakeCertificate(certificatePem, keyPem)) return;
    m_certificate = QSslCertificate(certificatePem, QSsl::Pem);
    m_key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);

    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(m_certificate);
    server.setPrivateKey(m_key);
    server.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients show no certificate
    m_server.setSslConfiguration(server);
    // Clients of this process trust the certificate for the server's lifetime.
    QSslConfiguration trusting = m_previousDefault;
    trusting.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { OnConnection(); });
    m_server.listen(QHostAddress::LocalHost, 0);
}

NTestHttpsServer::~NTestHttpsServer() {
    m_server.close();
    QSslConfiguration::setDefaultConfiguration(m_previousDefault);
}

QUrl NTestHttpsServer::GetUrl(QString const& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(GetPort()).arg(path));
}

void NTestHttpsServer::SetReply(QString const& path, Reply reply) { m_replies.insert(path, std::move(reply)); }

void NTestHttpsServer::OnConnection() {
    while (m_server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (socket == nullptr) continue;
        socket->setParent(this);
        QObject::connect(socket, &QIODevice::readyRead, this, [this, socket] { OnReadable(socket); });
        // deleteLater, because the socket is still emitting this signal.
        QObject::connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
        // Data that arrived before readyRead was connected would not be announced again, so it is
        // read here.
        if (socket->bytesAvailable() > 0) OnReadable(socket);
    }
}

void NTestHttpsServer::OnReadable(QSslSocket* socket) {
    // A request may come in several pieces; the buffer keeps them per socket until the blank line
    // that ends the header.
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    qsizetype const end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    // "GET <target> HTTP/1.1"
    QList<QByteArray> const requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    QString const target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    buffer.remove(0, end + 4);
    // Recorded before the silent check, so unanswered requests are listed too.
    m_requests.append(target);
    // "/feed.xml?v=1" is looked up as "/feed.xml".
    QString const path = target.section(QLatin1Char('?'), 0, 0);
    if (m_silent.contains(path)) return;

    Reply const reply = m_replies.value(path, Reply{404, "not found", "text/plain"});
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonPhrase(reply.status) + "\r\n";
    response += "Content-Type: " + reply.contentType + "\r\n";
    response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += reply.body;
    socket->write(response);
    socket->disconnectFromHost();  // after the bytes are written
}

// A throwaway Ed25519 signing key made for one test run, standing in for the publisher's.
#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

namespace orvell_update {

class TestSigningKey {
public:
    TestSigningKey() {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &m_key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestSigningKey() { EVP_PKEY_free(m_key); }
    TestSigningKey(TestSigningKey const&) = delete;
    TestSigningKey& operator=(TestSigningKey const&) = delete;

    QString PublicKey() const {
        QByteArray raw(32, '\0');
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &size);
        return QString::fromLatin1(raw.toBase64());
    }

    QString Sign(QByteArray const& message) const {
        QByteArray sig(64, '\0');
        size_t size = 64;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &size,
                       reinterpret_cast<unsigned char const*>(message.constData()), static_cast<size_t>(message.size()));
        EVP_MD_CTX_free(ctx);
        return QString::fromLatin1(sig.toBase64());
    }

private:
    EVP_PKEY* m_key = nullptr;
};

}  // namespace orvell_update

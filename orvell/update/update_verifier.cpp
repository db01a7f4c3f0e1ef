#include "orvell/update/update_verifier.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace orvell_update {

QByteArray FileSHA256Hex(QString const& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex();
}

bool VerifyEd25519(QByteArray const& message, QString const& signature, QString const& publicKey) {
    auto const key = QByteArray::fromBase64(publicKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    auto const sig = QByteArray::fromBase64(signature.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (key.size() != 32 || sig.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<unsigned char const*>(key.constData()),
                                    static_cast<size_t>(key.size())),
        &EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<unsigned char const*>(sig.constData()),
                            static_cast<size_t>(sig.size()),
                            reinterpret_cast<unsigned char const*>(message.constData()),
                            static_cast<size_t>(message.size())) == 1;
}

long VerifyDownload(QString const& path, QString const& expectedSHA256, QString const& signature,
                    QString const& publicKey) {
    QByteArray const digest = FileSHA256Hex(path);
    bool const good = !digest.isEmpty() && QString::fromLatin1(digest) == expectedSHA256 &&
                      VerifyEd25519(QByteArray::fromHex(digest), signature, publicKey);
    if (good) return 0;
    QFile::remove(path);
    return kStatusVerifyFailed;
}

}  // namespace orvell_update

// Checking a downloaded update before anything of it is used: its SHA-256 digest against the
// feed's, and the publisher's Ed25519 signature over that digest.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvell_update {

// Status codes of a download.
inline constexpr long kStatusCancelled = -128;
inline constexpr long kStatusDownloadFailed = -925;
inline constexpr long kStatusVerifyFailed = -69;

// The lower-case hexadecimal SHA-256 digest of a file's bytes; empty when the file cannot be read.
QByteArray FileSHA256Hex(QString const& path);

// Whether `signature` (base64) is the Ed25519 signature of `message` made with the private half
// of `publicKey` (base64 of its 32 bytes). Malformed keys or signatures never verify.
bool VerifyEd25519(QByteArray const& message, QString const& signature, QString const& publicKey);

// 0 when the file's digest equals `expectedSHA256` exactly (64 lower-case hexadecimal digits) and
// `signature` signs the digest's 32 bytes; otherwise kStatusVerifyFailed, and the file is deleted.
long VerifyDownload(QString const& path, QString const& expectedSHA256, QString const& signature,
                    QString const& publicKey);

}  // namespace orvell_update

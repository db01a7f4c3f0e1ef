#include "orvell/update/update_verifier.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include "orvell/update/update_test_keys.h"

using namespace orvell_update;

namespace {

struct Download {
    QString path;
    QString digest;
    QString signature;
};

Download Write(QTemporaryDir const& dir, TestSigningKey const& key, QByteArray const& content) {
    Download d{dir.filePath(QStringLiteral("update-download")), {}, {}};
    QFile file(d.path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    d.digest = QString::fromLatin1(FileSHA256Hex(d.path));
    d.signature = key.Sign(QByteArray::fromHex(d.digest.toLatin1()));
    return d;
}

}  // namespace

TEST(UpdateVerifier, OnlyTheSignedFileWithItsDigestPasses) {
    QTemporaryDir dir;
    TestSigningKey const key;
    TestSigningKey const other;
    QByteArray const content("the new program, as published");
    Download const good = Write(dir, key, content);
    ASSERT_EQ(good.digest.size(), 64);

    struct Case {
        const char* what;
        QString digest;
        QString signature;
        QString publicKey;
        long status;
    };
    QString flipped = good.signature;
    flipped[3] = flipped[3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QString const otherDigest = QString::fromLatin1(QByteArray(32, '\x11').toHex());
    Case const cases[] = {
        {"good", good.digest, good.signature, key.PublicKey(), 0},
        {"digest in capitals", good.digest.toUpper(), good.signature, key.PublicKey(), kStatusVerifyFailed},
        {"wrong digest", otherDigest, good.signature, key.PublicKey(), kStatusVerifyFailed},
        {"no digest", {}, good.signature, key.PublicKey(), kStatusVerifyFailed},
        {"altered signature", good.digest, flipped, key.PublicKey(), kStatusVerifyFailed},
        {"no signature", good.digest, {}, key.PublicKey(), kStatusVerifyFailed},
        {"signature of another publisher", good.digest, other.Sign(QByteArray::fromHex(good.digest.toLatin1())),
         key.PublicKey(), kStatusVerifyFailed},
        {"not a key", good.digest, good.signature, QStringLiteral("bm90IGEga2V5"), kStatusVerifyFailed},
    };
    for (Case const& c : cases) {
        Download const d = Write(dir, key, content);
        EXPECT_EQ(VerifyDownload(d.path, c.digest, c.signature, c.publicKey), c.status) << c.what;
        EXPECT_EQ(QFile::exists(d.path), c.status == 0) << c.what;
    }
}

TEST(UpdateVerifier, AlteredFileIsRefused) {
    QTemporaryDir dir;
    TestSigningKey const key;
    Download const d = Write(dir, key, "the new program, as published");
    QFile file(d.path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("and something more");
    file.close();
    EXPECT_EQ(VerifyDownload(d.path, d.digest, d.signature, key.PublicKey()), kStatusVerifyFailed);
    EXPECT_FALSE(QFile::exists(d.path));
    // A file that is not there is refused too.
    EXPECT_EQ(VerifyDownload(d.path, d.digest, d.signature, key.PublicKey()), kStatusVerifyFailed);
}

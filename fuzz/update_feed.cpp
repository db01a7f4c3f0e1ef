// The software-update feed (an RSS document from the network): any reply is
// read with one of the feed's codes, and the version of the item picked
// compares with others the same both ways round.
#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "orvell/update/update_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace orvell_update;
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FeedResult result = ParseFeed(document);
    FuzzCheck(result.status == 0 || result.status == kStatusFeedNotXML || result.status == kStatusFeedWithoutItem,
              "a feed is read with one of its codes");
    if (result.status != 0) return 0;
    const QString version = result.item.value(kItemUpdateVersionKey);
    for (QString const& other : {QStringLiteral("1.0"), QStringLiteral("1.0b1"), QStringLiteral("2.1.0.7"), version}) {
        FuzzCheck(CompareVersions(version, other) == -CompareVersions(other, version), "versions compare both ways alike");
    }
    FuzzCheck(CompareVersions(version, version) == 0, "a version equals itself");
    IsUpdateAvailable(result.item, QStringLiteral("1.0"), QString(), true);
    IsSelfInstall(result.item);
    return 0;
}

// The update feed: reading it, comparing versions and deciding whether an update is due or offered.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace orvell_update {

// Item keys (the feed's own element names, and the ones added for display).
inline constexpr char kItemEnclosureURLKey[] = "enclosureURL";
inline constexpr char kItemEnclosureSizeKey[] = "enclosureSize";
inline constexpr char kItemPublishedKey[] = "pubDate";
inline constexpr char kItemUpdateVersionKey[] = "appCast:updateVersion";
inline constexpr char kItemUpdateVersionNameKey[] = "appCast:updateVersionName";
inline constexpr char kItemUpdateInfoKey[] = "appCast:updateInfo";
inline constexpr char kItemSelfInstallKey[] = "appCast:selfInstall";
inline constexpr char kItemEnclosureSHA256Key[] = "appCast:enclosureSHA256";
inline constexpr char kItemEnclosureSignatureKey[] = "appCast:enclosureSignature";
inline constexpr char kItemReleaseNotesKey[] = "description";
inline constexpr char kAppNameKey[] = "orvell:appName";
inline constexpr char kVersionOldKey[] = "orvell:versionOld";
inline constexpr char kVersionNewKey[] = "orvell:versionNew";

using UpdateItem = QMap<QString, QString>;

// Status codes of a check.
inline constexpr long kStatusNoFeedAddress = -50;
inline constexpr long kStatusBusy = -3215;
inline constexpr long kStatusFeedNotXML = -1;
inline constexpr long kStatusFeedWithoutItem = -206;
inline constexpr long kStatusHostMissing = -3264;

// -1, 0 or 1: points, digit runs (as numbers) and other runs (as text) compared part by part;
// text ranks below a point, a point below digits; extra trailing text makes a version smaller
// (1.0b1 < 1.0), extra points or digits greater (1.0.1 > 1.0).
int CompareVersions(QString const& a, QString const& b);

// The version as users see it: the build alone, the user version alone when both agree,
// otherwise "user (build)".
QString GetUserVersion(QString const& user, QString const& build);

struct FeedResult {
    long status = 0;      // 0, kStatusFeedNotXML or kStatusFeedWithoutItem
    UpdateItem item;      // the item of the highest version when status is 0
};

// Reads an RSS 2.0 feed (rss > channel > item) and picks the item of the highest version.
FeedResult ParseFeed(QByteArray const& document);

// Whether the item is newer than the running build; an automatic check skips the skipped version.
bool IsUpdateAvailable(UpdateItem const& item, QString const& runningBuild, QString const& skipVersion,
                       bool background);

// Whether an automatic check is due. Times are seconds since 1 January 2001 UTC.
bool ShouldCheck(QString const& feedAddress, bool enabled, double interval, double lastChecked, double now);

// The feed address after putting the running version in place of a "%@" placeholder, when there is one.
QString FormatFeedAddress(QString const& address, QString const& runningVersion);

// Whether the item asks to be installed by the program ("true" in any letter case).
bool IsSelfInstall(UpdateItem const& item);

// Now, in seconds since 1 January 2001 UTC.
double SecondsSinceReferenceDate();

}  // namespace orvell_update

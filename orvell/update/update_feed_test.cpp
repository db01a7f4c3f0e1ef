#include "orvell/update/update_feed.h"

#include <gtest/gtest.h>

using namespace orvell_update;

TEST(UpdateVersions, ComparePartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    Case const cases[] = {
        {"1.10", "1.9", 1},     {"1.9", "1.10", -1},   {"1.10", "1.10", 0},    {"1.10b2", "1.10", -1},
        {"1.10", "1.10b2", 1},  {"1.0.1", "1.0", 1},   {"1.0", "1.0.1", -1},   {"1.0b1", "1.0b2", -1},
        {"1.0b1", "1.0B1", 1},  {"2", "10", -1},       {"007", "7", 0},        {"1.a", "1.1", -1},
        {"1..", "1.1", -1},     {"", "", 0},           {"", "1", -1},          {"99999999999999999999", "1", 1},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(CompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " vs " << c.b;
    }
}

TEST(UpdateVersions, UserFormOfAVersion) {
    EXPECT_EQ(GetUserVersion({}, QStringLiteral("2105")), QStringLiteral("2105"));
    EXPECT_EQ(GetUserVersion(QStringLiteral("2.1"), QStringLiteral("2.1")), QStringLiteral("2.1"));
    EXPECT_EQ(GetUserVersion(QStringLiteral("2.1"), QStringLiteral("2105")), QStringLiteral("2.1 (2105)"));
}

namespace {

QByteArray Feed(QByteArray const& items) {
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:appCast=\"https://example.org/appcast\">"
           "<channel><title>Orvell</title>" +
           items + "</channel></rss>";
}

QByteArray Item(QByteArray const& version) {
    return "<item><title>Orvell " + version + "</title><appCast:updateVersion>" + version +
           "</appCast:updateVersion><appCast:updateVersionName>" + version +
           "</appCast:updateVersionName><enclosure url=\"https://example.org/orvell-" + version +
           ".tar.gz\" length=\"1234\"/><description>Notes for " + version + "</description></item>";
}

}  // namespace

TEST(UpdateFeed, HighestVersionOfTheFeedIsOffered) {
    FeedResult const r = ParseFeed(Feed(Item("1.9") + Item("1.10b2") + Item("1.10") + "<link>x</link>"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.item.value(kItemUpdateVersionKey), QStringLiteral("1.10"));
    EXPECT_EQ(r.item.value(kItemEnclosureURLKey), QStringLiteral("https://example.org/orvell-1.10.tar.gz"));
    EXPECT_EQ(r.item.value(kItemEnclosureSizeKey), QStringLiteral("1234"));
    EXPECT_EQ(r.item.value(QStringLiteral("title")), QStringLiteral("Orvell 1.10"));
    EXPECT_EQ(r.item.value(kItemReleaseNotesKey), QStringLiteral("Notes for 1.10"));

    EXPECT_TRUE(IsUpdateAvailable(r.item, QStringLiteral("1.9"), {}, true));
    EXPECT_FALSE(IsUpdateAvailable(r.item, QStringLiteral("1.10"), {}, false));
    EXPECT_FALSE(IsUpdateAvailable(r.item, QStringLiteral("1.11"), {}, false));
}

TEST(UpdateFeed, BrokenOrEmptyFeedsAreFailures) {
    struct Case {
        QByteArray document;
        long status;
    };
    Case const cases[] = {
        {"", kStatusFeedNotXML},
        {"not xml at all", kStatusFeedNotXML},
        {Feed(Item("1.2")).left(120), kStatusFeedNotXML},
        {"<rss><channel><item><a>1</b></item></channel></rss>", kStatusFeedNotXML},
        {Feed(""), kStatusFeedWithoutItem},
        {"<rss><other><item/></other></rss>", kStatusFeedWithoutItem},
        {"<feed><channel><item/></channel></feed>", kStatusFeedWithoutItem},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(ParseFeed(c.document).status, c.status) << c.document.constData();
    }
}

TEST(UpdateFeed, SkippedVersionIsOfferedOnlyWhenAsked) {
    UpdateItem item;
    item[kItemUpdateVersionKey] = QStringLiteral("1.10");
    EXPECT_FALSE(IsUpdateAvailable(item, QStringLiteral("1.9"), QStringLiteral("1.10"), true));
    EXPECT_TRUE(IsUpdateAvailable(item, QStringLiteral("1.9"), QStringLiteral("1.10"), false));
    EXPECT_TRUE(IsUpdateAvailable(item, QStringLiteral("1.9"), QStringLiteral("1.9.5"), true));
}

TEST(UpdateFeed, SelfInstallMarkInAnyLetterCase) {
    UpdateItem item;
    EXPECT_FALSE(IsSelfInstall(item));
    item[kItemSelfInstallKey] = QStringLiteral("TRUE");
    EXPECT_TRUE(IsSelfInstall(item));
    item[kItemSelfInstallKey] = QStringLiteral("no");
    EXPECT_FALSE(IsSelfInstall(item));
}

TEST(UpdateSchedule, WhenAnAutomaticCheckIsDue) {
    double const day = 86400;
    double const now = 1000 * day;
    QString const feed = QStringLiteral("https://example.org/feed.xml");
    struct Case {
        QString address;
        bool enabled;
        double interval;
        double last;
        bool due;
    };
    Case const cases[] = {
        {feed, true, 7 * day, now - 6 * day, false},  // six days after the last check of a weekly interval
        {feed, true, 7 * day, now - 7 * day, true},   // at the seventh day
        {feed, true, 0, 0, false},                    // never
        {feed, false, 7 * day, 0, false},             // automatic checks off
        {{}, true, 7 * day, 0, false},                // no feed address
        {feed, true, day, 0, true},                   // never checked before
    };
    for (Case const& c : cases) {
        EXPECT_EQ(ShouldCheck(c.address, c.enabled, c.interval, c.last, now), c.due)
            << c.interval << " " << c.last;
    }
}

TEST(UpdateSchedule, FeedAddressCarriesTheRunningVersion) {
    EXPECT_EQ(FormatFeedAddress(QStringLiteral("https://e.org/f?v=%@"), QStringLiteral("2.1 (2105)")),
              QStringLiteral("https://e.org/f?v=2.1%20%282105%29"));
    EXPECT_EQ(FormatFeedAddress(QStringLiteral("https://e.org/f"), QStringLiteral("2.1")),
              QStringLiteral("https://e.org/f"));
}

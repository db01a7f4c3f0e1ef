#include "orvell/update/update_feed.h"

#include <QDateTime>
#include <QList>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace orvell_update {

namespace {

enum PartKind { kText = 0, kPoint = 1, kDigits = 2 };

struct VersionPart {
    PartKind kind;
    QString text;
};

PartKind KindOf(QChar c) {
    if (c == QLatin1Char('.')) return kPoint;
    if (c.isDigit()) return kDigits;
    return kText;
}

QList<VersionPart> SplitVersion(QString const& v) {
    QList<VersionPart> parts;
    for (QChar c : v) {
        PartKind const kind = KindOf(c);
        if (kind != kPoint && !parts.isEmpty() && parts.back().kind == kind) {
            parts.back().text += c;
        } else {
            parts.push_back({kind, QString(c)});
        }
    }
    return parts;
}

// Digit runs compared as numbers of any length: leading zeros dropped, then length, then digits.
int CompareDigits(QString a, QString b) {
    auto strip = [](QString& s) {
        qsizetype i = 0;
        while (i + 1 < s.size() && s[i] == QLatin1Char('0')) ++i;
        s = s.mid(i);
    };
    strip(a);
    strip(b);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int const c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int CompareVersions(QString const& a, QString const& b) {
    QList<VersionPart> const pa = SplitVersion(a);
    QList<VersionPart> const pb = SplitVersion(b);
    qsizetype const common = std::min(pa.size(), pb.size());
    for (qsizetype i = 0; i < common; ++i) {
        VersionPart const& x = pa[i];
        VersionPart const& y = pb[i];
        if (x.kind != y.kind) return x.kind < y.kind ? -1 : 1;
        int c = 0;
        if (x.kind == kDigits) {
            c = CompareDigits(x.text, y.text);
        } else if (x.kind == kText) {
            int const t = x.text.compare(y.text, Qt::CaseSensitive);
            c = t < 0 ? -1 : (t > 0 ? 1 : 0);
        }
        if (c != 0) return c;
    }
    if (pa.size() == pb.size()) return 0;
    bool const aLonger = pa.size() > pb.size();
    PartKind const next = aLonger ? pa[common].kind : pb[common].kind;
    int const longerSign = next == kText ? -1 : 1;
    return aLonger ? longerSign : -longerSign;
}

QString GetUserVersion(QString const& user, QString const& build) {
    if (user.isEmpty()) return build;
    if (user == build) return user;
    return QStringLiteral("%1 (%2)").arg(user, build);
}

namespace {

UpdateItem ParseItem(QXmlStreamReader& xml) {
    UpdateItem item;
    while (xml.readNextStartElement()) {
        QString const name = xml.qualifiedName().toString();
        if (name == QLatin1String("enclosure")) {
            item[kItemEnclosureURLKey] = xml.attributes().value(QLatin1String("url")).toString();
            item[kItemEnclosureSizeKey] = xml.attributes().value(QLatin1String("length")).toString();
            xml.skipCurrentElement();
        } else {
            item[name] = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return item;
}

}  // namespace

FeedResult ParseFeed(QByteArray const& document) {
    QXmlStreamReader xml(document);
    QList<UpdateItem> items;
    bool sawChannel = false;
    if (xml.readNextStartElement() && xml.qualifiedName() == QLatin1String("rss")) {
        while (xml.readNextStartElement()) {
            if (xml.qualifiedName() != QLatin1String("channel")) {
                xml.skipCurrentElement();
                continue;
            }
            sawChannel = true;
            while (xml.readNextStartElement()) {
                if (xml.qualifiedName() == QLatin1String("item")) {
                    items.push_back(ParseItem(xml));
                } else {
                    xml.skipCurrentElement();
                }
            }
            break;
        }
    }
    // Read to the end, so that a document broken after its items still counts as not XML.
    while (!xml.atEnd()) xml.readNext();
    if (xml.hasError()) return {kStatusFeedNotXML, {}};
    if (!sawChannel || items.isEmpty()) return {kStatusFeedWithoutItem, {}};
    auto const highest = std::max_element(items.begin(), items.end(), [](UpdateItem const& a, UpdateItem const& b) {
        return CompareVersions(a.value(kItemUpdateVersionKey), b.value(kItemUpdateVersionKey)) < 0;
    });
    return {0, *highest};
}

bool IsUpdateAvailable(UpdateItem const& item, QString const& runningBuild, QString const& skipVersion,
                       bool background) {
    QString const offered = item.value(kItemUpdateVersionKey);
    if (background && !skipVersion.isEmpty() && skipVersion == offered) return false;
    return CompareVersions(offered, runningBuild) > 0;
}

bool ShouldCheck(QString const& feedAddress, bool enabled, double interval, double lastChecked, double now) {
    if (feedAddress.isEmpty() || interval == 0) return false;
    if (!enabled) return false;
    return now >= lastChecked + interval;
}

QString FormatFeedAddress(QString const& address, QString const& runningVersion) {
    QString result = address;
    qsizetype const at = result.indexOf(QLatin1String("%@"));
    if (at >= 0) result.replace(at, 2, QString::fromLatin1(QUrl::toPercentEncoding(runningVersion)));
    return result;
}

bool IsSelfInstall(UpdateItem const& item) {
    return item.value(kItemSelfInstallKey).contains(QLatin1String("true"), Qt::CaseInsensitive);
}

double SecondsSinceReferenceDate() {
    static QDateTime const reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return static_cast<double>(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
}

}  // namespace orvell_update

/*
 * Checks the reader and writer against each other and against fixed text. One sample tree with
 * every supported kind of value goes through Write and Read and must come back equal, and its
 * bytes are also halved for a truncated document. The remaining tests read a list typed by hand,
 * run a table of faulty documents that must fail without touching the result, and make a file
 * write fail over an existing file.
 */
#include "kit/property_list.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The values are chosen to expose losses: a combining cedilla that must not be merged with its c,
// markup characters that need escaping, 4294967295, which overflows a 32-bit integer, and empty
// containers. The blob gives its length, 3, because it begins with a zero byte.
QVariant Sample() {
    return QVariantMap{
        {"Text", QStringLiteral("Franc\u0327ais <&> \"quoted\"")},
        {"Count", 4294967295LL},
        {"Negative", -3LL},
        {"Real", 0.1},
        {"Flag", true},
        {"Off", false},
        {"Blob", QByteArray("\0\1\2", 3)},
        {"When", QDateTime(QDate(2026, 12, 17), QTime(13, 30), Qt::UTC)},
        {"Nested", QVariantMap{{"set", QVariantList{true, false, QVariantList{}, QVariantMap{}}}}},
    };
}

TEST(PropertyList, RoundTripKeepsEveryValueAndType) {
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(NPropertyList::Write(Sample(), bytes, &error)) << error.toStdString();
    EXPECT_TRUE(bytes.contains("<plist version=\"1.0\">"));
    QVariant back;
    ASSERT_TRUE(NPropertyList::Read(bytes, back, &error)) << error.toStdString();
    EXPECT_EQ(back, Sample());
    // QVariant compares numbers across types, so the equality above would also accept another
    // numeric type; the type ids are checked separately.
    EXPECT_EQ(back.toMap().value("Count").typeId(), QMetaType::LongLong);
    EXPECT_EQ(back.toMap().value("Real").typeId(), QMetaType::Double);
}

TEST(PropertyList, ReadsAHandWrittenList) {
    QByteArray const text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>Delay</key>
	<integer> 2 </integer>
	<key>Empty</key>
	<string/>
	<key>On</key>
	<true/>
</dict>
</plist>
)";
    QVariant value;
    QString error;
    // Spaces around the 2 are accepted, and the self-closed string compares equal to a null
    // QString.
    ASSERT_TRUE(NPropertyList::Read(text, value, &error)) << error.toStdString();
    EXPECT_EQ(value, (QVariantMap{{"Delay", 2LL}, {"Empty", QString()}, {"On", true}}));
}

TEST(PropertyList, RefusesWhatIsNotAWholeValidList) {
    // Write also accepts a null error pointer.
    QByteArray good;
    ASSERT_TRUE(NPropertyList::Write(Sample(), good, nullptr));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    Case const cases[] = {
        {"empty", ""},
        {"not XML", "DealSource=6"},
        {"another root", "<html><dict/></html>"},
        {"no value", "<plist version=\"1.0\"></plist>"},
        {"truncated", good.left(good.size() / 2)},
        {"two values", "<plist><true/><false/></plist>"},
        {"unknown element", "<plist><dict><key>a</key><colour/></dict></plist>"},
        {"value without key", "<plist><dict><integer>1</integer></dict></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"bad integer", "<plist><integer>12x</integer></plist>"},
        {"bad real", "<plist><real>one</real></plist>"},
        {"bad data", "<plist><data>!!</data></plist>"},
        {"element inside string", "<plist><string>a<b/></string></plist>"},
        {"stray text", "<plist><dict>text<key>a</key><true/></dict></plist>"},
        {"entity declared", "<!DOCTYPE plist [<!ENTITY x \"a\">]><plist><string>&x;</string></plist>"},
        {"external entity declared",
         "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><plist><string>&x;</string></plist>"},
        {"declaration without entities", "<!DOCTYPE plist [<!ELEMENT plist ANY>]><plist><true/></plist>"},
        {"another document type", "<!DOCTYPE html><plist><true/></plist>"},
        {"too deep", QByteArray("<plist>") + QByteArray("<array>").repeated(300) + QByteArray("</array>").repeated(300) + "</plist>"},
    };
    // The value starts with a marker, so a Read that stored part of a tree before failing would be
    // noticed.
    for (Case const& c : cases) {
        QVariant value = QStringLiteral("unchanged");
        QString error;
        EXPECT_FALSE(NPropertyList::Read(c.bytes, value, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(value, QStringLiteral("unchanged")) << c.what;
    }
}

TEST(PropertyList, FileWriteFailureLeavesTheOldFile) {
    QTemporaryDir dir;
    NFile const file(dir.path() + "/a.plist");
    QString error;
    ASSERT_TRUE(NPropertyList::WriteFile(file, QVariantMap{{"a", 1LL}}, &error));
    // A list of QObject pointers has no property-list form, so Write refuses it and the first file
    // must still read back.
    EXPECT_FALSE(NPropertyList::WriteFile(file, QVariant::fromValue(QObjectList()), &error));  // not writable
    QVariant back;
    ASSERT_TRUE(NPropertyList::ReadFile(file, back, &error));
    EXPECT_EQ(back, (QVariantMap{{"a", 1LL}}));
}

}  // namespace

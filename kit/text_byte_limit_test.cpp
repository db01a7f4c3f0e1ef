#include "kit/text_byte_limit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

// A box limited in bytes holds what fits, cut at a whole character: typed,
// pasted (insert) or set before the limit.
TEST(TextByteLimit, BoxHoldsAtMostItsBytesOfUtf8)
{
    const QString euro = QString::fromUtf8("\u20AC");         // three bytes
    const QString clef = QString::fromUtf8("\U0001D11E");     // four bytes, a surrogate pair
    // limit, text put in, text the box holds
    const struct {
        int maxBytes;
        QString input;
        QString held;
    } cases[] = {
        {6, euro + euro, euro + euro},
        {6, euro + euro + "a", euro + euro},
        {7, euro + euro + "a", euro + euro + "a"},
        {5, euro + euro, euro},
        {5, "ab" + clef, "ab"},
        {6, "ab" + clef, "ab" + clef},
        {3, "abcd", "abc"},
    };
    for (const auto& c : cases) {
        QLineEdit pasted;
        LimitToUtf8Bytes(&pasted, c.maxBytes);
        pasted.insert(c.input);
        EXPECT_EQ(pasted.text(), c.held) << c.maxBytes << " " << c.input.toStdString();
        EXPECT_LE(pasted.text().toUtf8().size(), c.maxBytes);

        QLineEdit set;
        set.setText(c.input);
        LimitToUtf8Bytes(&set, c.maxBytes);
        EXPECT_EQ(set.text(), c.held) << c.maxBytes << " " << c.input.toStdString();
    }

    QLineEdit typed;
    LimitToUtf8Bytes(&typed, 4);
    QTest::keyClicks(&typed, QStringLiteral("abcdef"));
    EXPECT_EQ(typed.text(), QStringLiteral("abcd"));
    // A name over the 32767 characters a box takes still ends at its bytes.
    QLineEdit wide;
    LimitToUtf8Bytes(&wide, 1 << 16);
    wide.insert(QString(40000, euro.at(0)));
    EXPECT_EQ(wide.text().toUtf8().size(), 65535);
}

// Windows Latin-1: every byte the code page defines reads as its character and
// writes back as itself; the five it leaves undefined read as U+FFFD, which it
// cannot hold, like any character outside it.
TEST(TextByteLimit, WindowsLatin1ReadsAndWritesEachByteItDefines)
{
    int undefined = 0;
    for (int b = 1; b < 256; ++b) {
        std::string const byte(1, static_cast<char>(b));
        QString const text = FromWindowsLatin1(byte);
        ASSERT_EQ(text.size(), 1);
        if (text.at(0) == QChar(0xFFFD)) {
            ++undefined;
            EXPECT_FALSE(IsWindowsLatin1(text.at(0)));
            continue;
        }
        EXPECT_TRUE(IsWindowsLatin1(text.at(0))) << b;
        EXPECT_EQ(ToWindowsLatin1(text), byte) << b;
    }
    EXPECT_EQ(undefined, 5);
    EXPECT_EQ(FromWindowsLatin1("\x80 \x93\x94 \x9f \xff"), QString::fromUtf8("\u20ac \u201c\u201d \u0178 \u00ff"));
    // Outside it: a control of the 0x80-0x9F range, a Polish letter, a card (a surrogate pair).
    QString const outside = QString::fromUtf8("\u0085\u0142\U0001F0A1");
    for (QChar c : outside) EXPECT_FALSE(IsWindowsLatin1(c));
    EXPECT_EQ(ToWindowsLatin1(QStringLiteral("a") + outside), "a????");
    // Cut to a field: what is not held dropped, then as many characters as bytes.
    EXPECT_EQ(CutToWindowsLatin1Bytes(QString::fromUtf8("\u00e9\u0142\u20ac\u00fc\u00df"), 3), QString::fromUtf8("\u00e9\u20ac\u00fc"));
}

}  // namespace

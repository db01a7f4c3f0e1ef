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

}  // namespace

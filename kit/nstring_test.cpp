/*
 * Pins the text conversions and pattern functions of NString, with non-ASCII text in most cases so
 * that a mix-up of bytes and characters would show.
 */
#include "kit/nstring.h"

#include <gtest/gtest.h>

namespace {

TEST(NString, ConvertsBetweenUtf8AndQString) {
    NString const text(QStringLiteral("Frühjahr ♠"));
    EXPECT_EQ(text.GetUTF8(), "Frühjahr ♠");
    EXPECT_EQ(text.ToQString(), QStringLiteral("Frühjahr ♠"));
    EXPECT_EQ(NString("ÉTÉ").GetLower().GetUTF8(), "été");
}

TEST(NString, FindsPatternsWithCaptureGroups) {
    NString const name("My Profile (3)");
    auto const found = name.Find(R"(^(.*) \((\d+)\)$)");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(name.GetGroup(found[0], 1), "My Profile");
    EXPECT_EQ(name.GetGroup(found[0], 2), "3");
    EXPECT_TRUE(NString("abc").IsMatch("B", kPatternNoCase));
    EXPECT_FALSE(NString("abc").IsMatch("B"));
    EXPECT_FALSE(NString("abc").IsMatch("(unclosed"));  // an invalid pattern matches nothing
}

TEST(NString, FindAllAndReplaceAllWalkEveryMatchIncludingEmptyOnes) {
    NString text("1♠ 2♥ 3NT");
    EXPECT_EQ(text.FindAll(R"(\d)").size(), 3u);
    // $1 and $2 insert the groups and $$ a plain dollar sign: "1♠" becomes "♠1 $", while "3NT" has
    // no suit sign and stays.
    EXPECT_EQ(text.ReplaceAll(R"((\d)(♠|♥))", "$2$1 $$"), 2u);
    EXPECT_EQ(text.GetUTF8(), "♠1 $ ♥2 $ 3NT");

    NString empty("é");  // empty matches step over whole characters
    // x* matches the empty text before and after the é, hence two replacements.
    EXPECT_EQ(empty.ReplaceAll("x*", "-"), 2u);
    EXPECT_EQ(empty.GetUTF8(), "-é-");
}

}  // namespace

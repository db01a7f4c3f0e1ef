/*
 * Checks the shared call table through its public lookups: that a changed copy leaves the table's
 * record alone, that names, codes and titles agree in both directions, and that names of no call
 * are refused. The tests only read the table, so their order does not matter.
 */
#include "zurediv/table/call_stack.h"

#include <gtest/gtest.h>

#include "engine/model/calls.h"

namespace {

// The auction list frames calls by colouring copies; if a copy shared its state with the record,
// one framed call would mark that call everywhere.
TEST(CallRecord, ACopyIsIndependentOfTheTablesRecord)
{
    oCall const* twoHearts = CallStack::callStack().getCallByName("2h");
    ASSERT_NE(twoHearts, nullptr);
    oCall copy = twoHearts->copy();
    copy.setBorderColor(Qt::yellow);
    EXPECT_FALSE(twoHearts->borderColor().isValid());
    EXPECT_EQ(copy.borderColor(), QColor(Qt::yellow));
    oCall const copyOfCopy = copy.copy();
    EXPECT_EQ(copyOfCopy, copy);
    // The picture must survive two copies, not just the colour.
    EXPECT_FALSE(copyOfCopy.image().isNull());
}

TEST(CallTable, NamesCodesAndTitles)
{
    struct sCase {
        const char* name;
        int code;
        const char* title;
        const char* stitle;
        const char* ltitle;
        const char* html;
    };
    // The three calls without a level, then one bid in each of the five strains, with levels 1 and
    // 7 as the ends of the range.
    const sCase cases[] = {
        {"p", PASS, "Pass", "", "", "Passed out"},
        {"x", DBL, "Dbl", "", "", "Double"},
        {"r", REDOUBLE, "Rdbl", "", "", "Re-double"},
        {"1c", BID(1, CLUBS), "1\u2663", "\u2663", "1", "<font color='Black'>&#9827;</font>"},
        {"4h", BID(4, HEARTS), "4\u2665", "\u2665", "4", "<font color='Red'>&#9829;</font>"},
        {"5d", BID(5, DIAMONDS), "5\u2666", "\u2666", "5", "<font color='Red'>&#9830;</font>"},
        {"4s", BID(4, SPADES), "4\u2660", "\u2660", "4", "<font color='Black'>&#9824;</font>"},
        {"7n", BID(7, NOTRUMP), "7NT", "NT", "7", "NT"},
    };
    CallStack const& table = CallStack::callStack();
    for (sCase const& c : cases) {
        EXPECT_EQ(table.getValueByName(c.name), c.code) << c.name;
        EXPECT_EQ(table.getShortName(c.code), c.name);
        oCall const* call = table.getCallByName(c.name);
        // Stops the test here, since the checks below read through the pointer.
        ASSERT_NE(call, nullptr) << c.name;
        EXPECT_EQ(call->title(), QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(call->stitle(), QString::fromUtf8(c.stitle)) << c.name;
        EXPECT_EQ(call->ltitle(), QString::fromUtf8(c.ltitle)) << c.name;
        EXPECT_EQ(call->htmlStitle(), QString::fromUtf8(c.html)) << c.name;
    }
    // Every call has one record; names of no call give the invalid code.
    EXPECT_EQ(table.calls().size(), 3u + 35u + 2u);
    // Empty, unknown, a level above 7, a level with no strain, and capitals: lookups are
    // case-sensitive.
    for (const char* name : {"", "zz", "8c", "1x", "P", "4S"}) {
        EXPECT_EQ(table.getValueByName(name), INVALID_BID) << name;
        EXPECT_EQ(table.getCallByName(name), nullptr) << name;
    }
    // The two records without a name can be reached by code alone.
    EXPECT_EQ(table.getCallByValue(INVALID_BID)->title(), "Invalid");
    EXPECT_EQ(table.getCallByValue(CallStack::kAwaitedCall)->title(), "");
    // 117 is the code of no record, so the name comes back empty.
    EXPECT_EQ(table.getShortName(117), "");
}

}  // namespace

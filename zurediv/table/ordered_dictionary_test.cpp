/*
 * Checks the table's key order through replacing, removing and setting again, the independence of
 * its copy, and its text form with a table inside a table.
 */
#include "zurediv/table/ordered_dictionary.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderedDictionary, KeysStayInTheOrderTheyWereFirstSet)
{
    OrderedDictionary table;
    table.setObject("one", "b");
    table.setObject("two", "a");
    table.setObject("three", "b");
    EXPECT_EQ(table.keyEnumerator(), (QStringList{"b", "a"}));
    EXPECT_EQ(table.objectForKey("b").toString(), "three");
    EXPECT_EQ(table.count(), 2);

    table.removeObjectForKey("b");
    table.setObject("four", "b");
    EXPECT_EQ(table.keyEnumerator(), (QStringList{"a", "b"}));
    // The key-value form: no value removes the key.
    table.setValue(QVariant(), "a");
    EXPECT_EQ(table.keyEnumerator(), QStringList{"b"});
    EXPECT_FALSE(table.objectForKey("a").isValid());

    // The copy is taken before the table is emptied, so finding b in it afterwards shows that
    // clearing one leaves the other alone.
    OrderedDictionary const copy = table.copy();
    table.removeAllObjects();
    EXPECT_EQ(table.count(), 0);
    EXPECT_TRUE(table.keyEnumerator().isEmpty());
    EXPECT_EQ(copy.keyEnumerator(), QStringList{"b"});
}

TEST(OrderedDictionary, TextFormIndentsEachLevelByFourSpaces)
{
    // A fixed locale, since the group separator in 1,250.5 would otherwise depend on the machine.
    QLocale const english(QLocale::English);
    // An empty table still writes both braces, each on its own line at the indent.
    EXPECT_EQ(OrderedDictionary().descriptionWithLocale(english, 1), "    {\n    }\n");

    OrderedDictionary inner;
    inner.setObject(1250.5, "score");
    OrderedDictionary table;
    table.setObject("620", "North-South");
    table.setObject(QVariant::fromValue(inner), "deal 2");
    // A nested table is written at the same level, not one deeper.
    EXPECT_EQ(table.descriptionWithLocale(english, 0),
              "{\n    North-South = 620;\n    deal 2 = {\n    score = 1,250.5;\n}\n;\n}\n");
}

}  // namespace

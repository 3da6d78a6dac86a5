/*
 * Checks the text form of four typed tables in both directions. Format writes a marker line and a
 * type name for each table, then a line for each key and each value, and Parse turns such text
 * back into tables. Parse passes over entries it cannot use but fails on a key repeated within one
 * table.
 */
#include "voskari/storage_system/core/KeyValueFile.h"

#include <gtest/gtest.h>
#include <locale>

using Voskari::StorageSystem::Core::DatabaseTables;
using Voskari::StorageSystem::Core::KeyValueFile;

namespace {

// Formats numbers with a decimal comma, as some machines' locales do.
struct CommaNumbers : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The escape is a character of value 3, not the digit, and asks for groups of three:
    // -2147483648 would print as -2.147.483.648.
    std::string do_grouping() const override { return "\3"; }
};

// Puts the former global locale back on leaving the scope, even when an ASSERT returns early, so
// later tests do not inherit the comma.
class ScopedGlobalLocale
{
public:
    explicit ScopedGlobalLocale(const std::locale& locale) : _previous(std::locale::global(locale)) {}
    ~ScopedGlobalLocale() { std::locale::global(_previous); }

private:
    std::locale _previous;
};

} // namespace

TEST(KeyValueFile, WritesEveryTableInOrderWithInvariantValues)
{
    // The locale owns the facet and deletes it. It is set before Format and Parse run, so a stream
    // they create with default settings would pick up the comma.
    ScopedGlobalLocale comma(std::locale(std::locale::classic(), new CommaNumbers));
    DatabaseTables tables;
    tables.text["name"] = "Ünïcødé value";
    tables.integer["a"] = 5;
    // The literal 2147483648 does not fit an int, so the minimum is reached by subtraction.
    tables.integer["neg"] = -2147483647 - 1;
    tables.real["pi"] = 3.25f;
    tables.real["tenth"] = 0.1f;
    tables.flag["on"] = true;
    tables.flag["off"] = false;

    // Entries come out in key order and not in order of insertion: "off" stands before "on".
    const std::string expected = "@DataType!\nSystem.String\nname\nÜnïcødé value\n"
                                 "@DataType!\nSystem.Int32\na\n5\nneg\n-2147483648\n"
                                 "@DataType!\nSystem.Single\npi\n3.25\ntenth\n0.1\n"
                                 "@DataType!\nSystem.Boolean\noff\nFalse\non\nTrue\n";
    EXPECT_EQ(KeyValueFile::Format(tables), expected);

    Engine::Result<DatabaseTables> parsed = KeyValueFile::Parse(expected);
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    EXPECT_EQ(*parsed, tables);
}

TEST(KeyValueFile, OneIntegerAndEmptyTablesStillWriteTheirHeaders)
{
    DatabaseTables tables;
    tables.integer["a"] = 5;
    EXPECT_EQ(KeyValueFile::Format(tables), "@DataType!\nSystem.String\n@DataType!\nSystem.Int32\na\n5\n"
                                            "@DataType!\nSystem.Single\n@DataType!\nSystem.Boolean\n");
}

TEST(KeyValueFile, ReadingSkipsWhatItCannotUse)
{
    struct Case
    {
        const char* name;
        const char* text;
        DatabaseTables expected;
    };
    DatabaseTables justA;
    justA.integer["a"] = 1;
    DatabaseTables flags;
    flags.flag["x"] = true;
    flags.flag["y"] = false;
    DatabaseTables text;
    text.text["k"] = "v";
    // A skipped entry still uses up both its lines, so the 3 under the empty key is not taken for
    // a key. Trailing characters, as in 1,5, and numbers too large for an int, as in 99999999999,
    // drop just that entry.
    const Case cases[] = {
        {"empty file", "", {}},
        {"entry before any marker", "a\n1\n@DataType!\nSystem.Int32\n", {}},
        {"unknown type name skips its entries",
         "@DataType!\nSystem.Int64\nb\n2\n@DataType!\nSystem.Int32\na\n1\n", justA},
        {"value that does not parse", "@DataType!\nSystem.Int32\na\n1\nb\nx\nc\n1,5\nd\n99999999999\n",
         justA},
        {"decimal comma float is skipped", "@DataType!\nSystem.Single\nf\n1,5\n", {}},
        {"flags in any case", "@DataType!\nSystem.Boolean\nx\ntrue\ny\nFALSE\nz\nyes\n", flags},
        {"empty key", "@DataType!\nSystem.Int32\n\n3\na\n1\n", justA},
        {"odd last line", "@DataType!\nSystem.Int32\na\n1\nb", justA},
        {"Windows and old Mac line ends", "@DataType!\r\nSystem.String\rk\r\nv\r\n", text},
    };
    for (const Case& c : cases) {
        Engine::Result<DatabaseTables> parsed = KeyValueFile::Parse(c.text);
        ASSERT_TRUE(parsed) << c.name << ": " << parsed.ErrorMessage();
        EXPECT_EQ(*parsed, c.expected) << c.name;
    }
}

TEST(KeyValueFile, RepeatedKeyInOneTableFailsTheRead)
{
    // The second value neither replaces the first nor is skipped; the whole read fails.
    EXPECT_FALSE(KeyValueFile::Parse("@DataType!\nSystem.String\nk\nv\nk\nw\n"));
    // The same key in two tables is fine.
    EXPECT_TRUE(KeyValueFile::Parse("@DataType!\nSystem.String\nk\nv\n@DataType!\nSystem.Int32\nk\n1\n"));
}

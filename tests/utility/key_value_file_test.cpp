/*
 * Checks how KeyValueFile splits lines into a table, which bytes it takes for UTF-16, and what a
 * load does to the table already there. The first test hands text straight to the parser, while
 * the others go through files in a ScratchHome.
 */
#include "utility/key_value_file.h"

#include <gtest/gtest.h>

#include "support/scratch_home.h"
#include "utility/text.h"
#include "utility/text_file.h"

namespace kivrel {
namespace {

using Table = KeyValueFile::Table;

TEST(KeyValueFile, EveryLineGivesAnEntryOrIsIgnored) {
    // The key ends at the first blank or '=', and all after that one character is the value,
    // untrimmed: "key = value" gives "= value". A line with an empty key is dropped, '#' starts no
    // comment, and a later equal key wins, with letter case telling keys apart.
    const std::pair<const char16_t*, Table> cases[] = {
        {u"key = value", {{u"key", u"= value"}}},
        {u"  key=  a=b  ", {{u"key", u"  a=b  "}}},
        {u"two words=v", {{u"two", u"words=v"}}},
        {u"=value\n#x=1", {{u"#x", u"1"}}},
        {u"a \rb=\r\n\r\nc", {{u"a", u""}, {u"b", u""}, {u"c", u""}}},
        {u"k=1\nK=2\nk=3", {{u"k", u"3"}, {u"K", u"2"}}},
    };
    for (const auto& [text, table] : cases) {
        KeyValueFile file;
        file.parse_text(text);
        EXPECT_EQ(file.table(), table) << *to_ansi(text);
    }
}

TEST(KeyValueFile, OnlyAMarkedFileOfEvenLengthIsUtf16) {
    const test::ScratchHome home;
    // The second file has the UTF-16 mark but five bytes, so it is read as Latin-1 and the mark
    // becomes part of the key. A UTF-8 mark ends up there too.
    const std::pair<std::string, Table> cases[] = {
        {test::utf16_file(u"k=я"), {{u"k", u"я"}}},
        {"\xFF\xFEk=v", {{u"ÿþk", u"v"}}},
        {"\xEF\xBB\xBFk=v", {{u"ï»¿k", u"v"}}},
        {"", {}},
    };
    for (const auto& [bytes, table] : cases) {
        test::write_file(home.program_folder() / "table", bytes);
        EXPECT_EQ(KeyValueFile(u"%app_path%/table").table(), table);
    }
}

TEST(KeyValueFile, LoadingReplacesTheTableOnlyWhenTheFileOpens) {
    const test::ScratchHome home;
    ASSERT_TRUE(replace_text_file(u"one", u"a=1\nb=1"));
    ASSERT_TRUE(replace_text_file(u"two", u"a=2"));
    KeyValueFile file(u"one");
    EXPECT_EQ(file.path(), u"one");

    EXPECT_TRUE(file.load(u"two"));
    EXPECT_FALSE(file.load(u"three"));
    EXPECT_EQ(file.lookup(u"a"), u"2");
    // A key that is absent comes back as its own lookup result. `b` stood only in the first file,
    // so this also shows that tables are not merged.
    EXPECT_EQ(file.lookup(u"b"), u"b");
    EXPECT_EQ(file.path(), u"two");
}

} // namespace
} // namespace kivrel

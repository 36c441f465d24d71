/*
 * Checks that `read_text` starts at the reader's position, takes at most `limit` bytes, and gives
 * UTF-16 only when those bytes begin with the mark and are even in number; otherwise they come
 * back unchanged.
 */
#include "utility/text_file.h"

#include <gtest/gtest.h>

#include "support/scratch_home.h"

namespace kivrel {
namespace {

using namespace std::string_literals;

TEST(TextFile, IsTheRestOfTheReaderUpToItsLimitAndUtf16OnlyWhenMarkedAndEven) {
    const test::ScratchHome home;
    // The `s` suffix keeps the NUL bytes, so the file has six bytes: the mark, then two for each
    // letter.
    test::write_file(home.home() / "Temp/text",
                     "\xFF\xFE"
                     "A\0B\0"s);
    const struct {
        std::int64_t position, limit;
        std::variant<std::string, std::u16string> text;
    } cases[] = {
        {0, 100, u"AB"},
        {0, 4, u"A"},
        {0, 5,
         "\xFF\xFE"
         "A\0B"s},
        {2, 100, "A\0B\0"s},
        {6, 100, ""},
    };
    for (const auto& [position, limit, text] : cases) {
        File file(u"/Temp/text", File::Mode::Read);
        ASSERT_TRUE(file.seek(position));
        EXPECT_EQ(read_text(file, limit), text) << position << " " << limit;
    }
}

} // namespace
} // namespace kivrel

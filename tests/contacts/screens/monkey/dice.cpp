/*
 * Makes up the text that the monkey types and that cards and calls are filled with, by joining
 * pieces from an everyday list and an odd one.
 */
#include "dice.h"

#include <string_view>

namespace kivrel::test {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::u16string_view kPlainTexts[] = {
    u"Anna", u"berg", u"Chen", u"de la Cruz", u"Öz", u"Łukasz", u"Дмитрий", u"Zoë", u"a", u"k", u"2", u"26", u"1",
    u"+1 202 555 0117", u"anna@example.org", u"example.org/a?b=c"};

// The sv suffix carries the zero unit and what follows it; a plain literal would end at the zero.
constexpr std::u16string_view kOddTexts[] = {
    u" ", u"\t", u"\n", u"\r\n", u"a\0b"sv, u";", u",", u":", u"\\", u"\\n", u"\"", u"=", u"%app_path%", u"#text",
    u"\nEND:VCARD\n", u"tel:", u"😀", u"👩‍👩‍👧", u"🇸🇪", u"𐐀", u"\xD83D", u"\xDE00", u"e\u0301\u0301", u"\u0301", u"ß",
    u"İ", u"ﬃ", u"王小明", u"مرحبا", u"שלום", u"नमस्ते", u"\u202E", u"\u200B", u"\u2028", u"\u00A0", u"\uFEFF",
    u"\uFFFF", u"\uE87D"}; // NOLINT(misc-misleading-bidirectional)
// clang-format on

} // namespace

std::u16string Dice::text() {
    std::u16string text;
    // Pieces are joined unseparated, so odd ones can meet: \xD83D followed by \xDE00 becomes one
    // valid pair.
    for (int pieces = one_in(40) ? 60 : between(1, 2); pieces > 0; --pieces) {
        text += one_in(4) ? pick(kOddTexts) : pick(kPlainTexts);
    }
    return text;
}

} // namespace kivrel::test

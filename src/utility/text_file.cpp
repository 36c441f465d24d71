/*
 * Moves whole UTF-16LE texts between memory and files by treating their bytes as they lie in
 * memory. Reading fetches everything first and then decides by length and mark whether the bytes
 * are UTF-16; the wide variant adds a conversion for the one-byte case. Replacing builds mark and
 * text as one string, so a single call swaps the file, while `TextFileWriter` writes piece by
 * piece to a file that it keeps open.
 */
#include "utility/text_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/system/device_path.h"
#include "utility/paths.h"
#include "utility/text.h"

namespace kivrel {
namespace {

static_assert(std::endian::native == std::endian::little, "UTF-16LE files are read and written as they lie in memory");

constexpr std::string_view kByteOrderMark = "\xFF\xFE";

std::string_view bytes_of(std::u16string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

// Needs an even number of bytes: the division rounds down, while the copy takes every byte.
// `read_text` checks this first, and cutting off the two-byte mark keeps the length even.
std::u16string units_of(std::string_view bytes) {
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

} // namespace

std::variant<std::string, std::u16string> read_text(ByteReader& reader, std::int64_t max_bytes) {
    std::string bytes(static_cast<std::size_t>(std::min(reader.remaining(), max_bytes)), '\0');
    // A short read gives the first alternative, an empty `std::string`, so a caller cannot tell it
    // from an empty file.
    if (reader.read(bytes.data(), bytes.size()) != bytes.size()) return {};
    // The bytes FF FE 41 00 become u"A"; with one more byte behind them, all five come back as
    // they are, mark included.
    if (bytes.size() % 2 != 0 || !bytes.starts_with(kByteOrderMark)) return bytes;
    return units_of(std::string_view(bytes).substr(kByteOrderMark.size()));
}

std::u16string read_text_wide(ByteReader& reader, std::int64_t max_bytes) {
    auto text = read_text(reader, max_bytes);
    if (const auto* narrow = std::get_if<std::string>(&text)) return to_wide(*narrow);
    return std::get<std::u16string>(std::move(text));
}

bool replace_text_file(std::u16string_view path, std::u16string_view text) {
    const auto file = platform::place_on_host(expand_path(path));
    return file && platform::replace_file(*file, std::string(kByteOrderMark).append(bytes_of(text)));
}

TextFileWriter::TextFileWriter(std::u16string_view path, File::Mode mode) : file_(path, mode) {
    // A file that already holds bytes gets no mark, which would otherwise land in the middle of
    // its text.
    if (file_.size() == 0) file_.write(kByteOrderMark.data(), kByteOrderMark.size());
}

void TextFileWriter::write(std::u16string_view text) {
    const auto bytes = bytes_of(text);
    file_.write(bytes.data(), bytes.size());
}

void TextFileWriter::flush() {
    file_.flush();
}

} // namespace kivrel

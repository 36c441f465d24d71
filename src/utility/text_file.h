#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "utility/file.h"
#include "utility/output_stream.h"

namespace kivrel {

inline constexpr std::int64_t kWholeText = std::numeric_limits<std::int32_t>::max();

/// The rest of the reader, up to `max_bytes`: UTF-16 when it starts with the mark FF FE and has an even length, else
/// the bytes as they are. A text that cannot be read whole is empty.
std::variant<std::string, std::u16string> read_text(ByteReader& reader, std::int64_t max_bytes = kWholeText);

/// As `read_text`, with one-byte text widened.
std::u16string read_text_wide(ByteReader& reader, std::int64_t max_bytes = kWholeText);

/// Gives a file new UTF-16LE text, with the mark. A crash at any moment leaves the old text or the new one.
bool replace_text_file(std::u16string_view path, std::u16string_view text);

/// Writes UTF-16LE, starting an empty file with the mark. Failures are silent.
class TextFileWriter : public OutputStream {
public:
    TextFileWriter(std::u16string_view path, File::Mode mode);

    void write(std::u16string_view text) override;
    void flush() override;

private:
    File file_;
};

} // namespace kivrel

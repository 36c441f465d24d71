#include "utility/output_stream.h"

#include "utility/text.h"

namespace kivrel {

OutputStream& operator<<(OutputStream& stream, std::u16string_view text) {
    stream.write(text);
    return stream;
}

OutputStream& operator<<(OutputStream& stream, std::string_view text) {
    return stream << to_wide(text);
}

OutputStream& operator<<(OutputStream& stream, double value) {
    return stream << format_double(value);
}

OutputStream& operator<<(OutputStream& stream, std::pair<int, int> pair) {
    return stream << format_pair(pair.first, pair.second);
}

} // namespace kivrel

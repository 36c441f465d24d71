#pragma once

#include <string>
#include <string_view>

namespace kivrel::platform::vcard {

/// The length of the line ending that the text starts with: LF, CR, or LF after a few CRs. 0 when there is none.
std::size_t line_end_size(std::string_view text);

/// Joins folded lines: drops each line ending and the one blank that follows it.
std::string unfold(std::string_view text);

/// Breaks a line into lines of at most 75 bytes, never inside a UTF-8 character.
std::string fold(std::string_view line, std::string_view line_end);

/// Also joins the lines. An encoded semicolon is text and not a separator, so it comes out escaped.
std::string decode_quoted_printable(std::string_view text);

/// `column` is where on its first line the text starts.
std::string encode_quoted_printable(std::string_view bytes, std::size_t column, std::string_view line_end);

/// Passes over whatever is not of the alphabet.
std::string decode_base64(std::string_view text);
std::string encode_base64(std::string_view bytes);
bool is_base64(std::string_view text);

std::string decode_percent(std::string_view text);

} // namespace kivrel::platform::vcard

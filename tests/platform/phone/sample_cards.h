/*
 * Builds the card texts that tests start from and makes property values readable in failure
 * messages. Texts are composed with LF by card_text and then converted as a whole by
 * with_line_ends, so a test can compare the same card under several line ends.
 */
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/phone/vcard/mapping.h"
#include "platform/system/encoding.h"

namespace kivrel::platform {

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// PropertyValue.
inline void PrintTo(const PropertyValue& value, std::ostream* stream) {
    *stream << vcard::mapping_of(value.id).name << '=' << to_utf8(value.text);
}

} // namespace kivrel::platform

namespace kivrel::test {

using Values = std::vector<platform::PropertyValue>;

/// A card around some lines, each of which ends in LF.
inline std::string card_text(std::string_view lines, std::string_view version = "3.0") {
    // If the last line lacked its LF, END:VCARD would run into it and the card would have no end.
    return "BEGIN:VCARD\nVERSION:" + std::string(version) + "\n" + std::string(lines) + "END:VCARD\n";
}

inline std::string with_line_ends(std::string_view text, std::string_view line_end) {
    std::string result;
    for (const char& c : text) result += c == '\n' ? line_end : std::string_view(&c, 1);
    return result;
}

/// One card of each version, with as many of its peculiarities as fit.
inline std::array<std::string, 3> peculiar_cards() {
    // In the first card, the = before the line break makes TEL:b part of the note and not a
    // number, and the TEL:9 inside AGENT belongs to a nested card.
    return {
        with_line_ends(card_text("N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BC=\nller;J=C3=B6rg;;;\n"
                                 "FN;CHARSET=ISO-8859-1:J\xF6rg\nTEL;CELL;PREF:1\nTEL;CELL:2\nTEL;HOME;FAX:3\n"
                                 "ORG:One\nORG:Two;Parts\nAGENT:\nBEGIN:VCARD\nTEL:9\nEND:VCARD\n"
                                 "PHOTO;BASE64;JPEG:\nQUJD\n REVG\n\nNOTE;QUOTED-PRINTABLE:a=0D=0A=\nTEL:b=\n",
                                 "2.1"),
                       "\r\n"),
        with_line_ends(card_text("UID:u\nN:Doe;Jo\n hn;A,B;Dr.;\nFN:John Doe\nitem1.TEL;type=\"HOME,voice\":1\n"
                                 "item1.X-ABLabel:Boat\nTEL:2\nEMAIL:a@x\nEMAIL:b@x\nEMAIL:c@x\nEMAIL:d@x\n"
                                 "URL:http\\://x\nTITLE:\nPHOTO;ENCODING=b:QUJD\n REVG\nREV:2020-01-01\n"),
                       "\r\r\n"),
        card_text("FN:Acme\nORG:Acme;Sales\nTEL;VALUE=uri;TYPE=cell:tel:+1-555;ext=2\nTEL;TYPE=work:2\n"
                  "PHOTO:data:image/png;base64,QUJD\nNICKNAME:a,b\nX-QUILLBOOK-KINDS:Email3=1\n",
                  "4.0"),
    };
}

} // namespace kivrel::test

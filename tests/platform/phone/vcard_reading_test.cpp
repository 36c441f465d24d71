/*
 * Reads vCard text and checks the contact fields, photo or defect that comes out. Rows of card
 * lines and expected values go to expect_readings, where card_text makes a whole card of them,
 * Card parses it and Layout assigns the values to the phone's properties. Photos go through
 * photo_of instead. The last test hands Card whole texts, because there the first and last lines
 * of the card are what is being judged.
 */
#include <gtest/gtest.h>

#include "platform/phone/sample_cards.h"
#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/photo.h"

namespace kivrel::platform::vcard {
namespace {

using enum PropertyId;
using namespace std::string_literals;
using test::card_text;
using test::Values;

// The version stands last and has a default, so a row names it only when the result depends on it,
// as with 2.1 and its different escapes.
struct Reading {
    std::string_view lines;
    Values values;
    std::string_view version = "3.0";
};

void expect_readings(const std::vector<Reading>& readings) {
    for (const Reading& reading : readings) {
        // Folding, soft line breaks and blank lines all hang on where a line ends, so one row must
        // give the same values with all four ends, even a lone "\r".
        for (const std::string_view line_end : {"\n", "\r\n", "\r\r\n", "\r"}) {
            const std::string text = test::with_line_ends(card_text(reading.lines, reading.version), line_end);
            const Card card(text);
            // ASSERT leaves the function at the first card with a defect, so the rows after it are
            // not tried.
            ASSERT_EQ(card.defect(), Defect::None) << text;
            // PrintToString shows "\r" and "\n" as escapes; printed raw, the four variants of a
            // row would look alike in a failure message.
            EXPECT_EQ(Layout(card).values(), reading.values) << testing::PrintToString(text);
        }
    }
}

// An N whose parts are all empty gives way to FN, but a single space counts as content: "N: ;;;;"
// yields the last name " ". An FN that merely repeats ORG is not taken for a person's name. The
// prefix "Dr." and the third ORG part have no property here and are dropped.
TEST(VCardReading, NamesComeFromNOrElseFromFn) {
    expect_readings({
        {"FN:x\nN:Doe;John;Q,R;Dr.;Jr.\nORG:A\\;B\\, C;Sales;Desk\n",
         {{FirstName, u"John"},
          {LastName, u"Doe"},
          {Company, u"A;B, C"},
          {MiddleName, u"Q,R"},
          {Suffix, u"Jr."},
          {Department, u"Sales"}}},
        {"FN:Pizza Place\n", {{FirstName, u"Pizza Place"}}},
        {"N:;;;;\nFN:Ann\n", {{FirstName, u"Ann"}}},
        {"N: ;;;;\nFN: \n", {{LastName, u" "}}},
        {"N:;;;;\nFN:Acme\nORG:Acme;\n", {{Company, u"Acme"}}},
        {"item1.url:http\\://x\nNICKNAME:N\nTITLE:a\\nb\\\\n\nX-MS-ASSISTANT:A\nX-EVOLUTION-FILE-AS:F\n",
         {{WebPage, u"http://x"}, {NickName, u"N"}, {JobTitle, u"a\nb\\n"}, {AssistantName, u"A"}, {FileAs, u"F"}}},
    });
}

// The order of decoding matters. A fold may split the two bytes of "ü", so lines are joined before
// the charset is applied. In Shift_JIS the second byte of 表 is a backslash; taken for an escape,
// it would swallow the semicolon and merge both names. An encoded =3B is text and separates
// nothing. In 2.1 "C:\new" keeps its backslash and n, where 3.0 reads "\n" as a line break. TEL:1
// belongs to the note's soft line break and TEL:2 to the nested card, which leaves 3.
TEST(VCardReading, FoldsEncodingsAndCharsetsAreUndone) {
    expect_readings({
        {"N:M\xC3\n \xBCl\n\tler\n", {{LastName, u"Müller"}}},
        {"TE\n L;X-A=\"a:b;FAX\";TY\n PE=HOME:1\n", {{HomeTel, u"1"}}},
        {"N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=\n=BCller=3BX;A=\n B=\n\n",
         {{FirstName, u"A B"}, {LastName, u"Müller;X"}},
         "2.1"},
        {"TITLE;QUOTED-PRINTABLE;CHARSET=windows-1251:=C8=E2=0D=0Ab=\n", {{JobTitle, u"Ив\nb"}}, "2.1"},
        {"N;CHARSET=SHIFT_JIS:\x95\\;\x8E\x52\n", {{FirstName, u"山"}, {LastName, u"表"}}, "2.1"},
        {"N;CHARSET=shift_jis:\xFB\xFC\nORG;CHARSET=ks_c_5601-1987:\xB1\xE8\nTITLE;CHARSET=gb2312:\xE9\x46\n"
         "NICKNAME;CHARSET=iso-8859-1:\x8A\n",
         {{LastName, u"髙"}, {Company, u"김"}, {NickName, u"Š"}, {JobTitle, u"镕"}},
         "2.1"},
        {"N:M\xFCller \x80\nTITLE:C:\\new\n", {{LastName, u"Müller €"}, {JobTitle, u"C:\\new"}}, "2.1"},
        {"NOTE;QUOTED-PRINTABLE:a=\nTEL:1\nAGENT:\nBEGIN:VCARD\nTEL:2\nEND:VCARD\nstray\nTEL:3\n",
         {{Mobile, u"3"}},
         "2.1"},
        {"TEL;VALUE=uri:tel:+1-555%23;ext=2\nTEL:tel:\n", {{Mobile, u"+1-555#;ext=2"}}, "4.0"},
    });
}

// Numbers fill the places of their kind in card order, and one that finds no place is dropped: the
// plain FAX takes BusinessFax, so the later WORK;FAX is lost. An untyped number yields Mobile to a
// CELL: of 1 (untyped), 2 and 3 (both CELL), 2 becomes Mobile, 1 Business2Tel and 3 CarTel. PREF
// does not move an address forward, and an empty one uses up no place.
TEST(VCardReading, NumbersAndAddressesFindTheirKinds) {
    expect_readings({
        {"TEL;WORK:1\nTEL;type=work;type=voice:2\nTEL;TYPE=\"voice,home\":3\nTEL;TYPE=HOME,pref:4\nTEL;HOME;CELL:5\n",
         {{Mobile, u"5"}, {BusinessTel, u"1"}, {Business2Tel, u"2"}, {HomeTel, u"3"}, {Home2Tel, u"4"}}},
        {"TEL;TYPE=\"HOME\\,VOICE\":1\n", {{HomeTel, u"1"}}},
        {"TEL;FAX:1\nTEL;FAX;HOME:2\nTEL;PAGER:3\nTEL;WORK;FAX:never dialled\nTEL;CELL:\n",
         {{BusinessFax, u"1"}, {HomeFax, u"2"}, {PagerNumber, u"3"}}},
        {"TEL;CAR:1\nTEL;TYPE=X-EVOLUTION-RADIO:2\nTEL;TYPE=X-EVOLUTION-COMPANY:3\nTEL;TYPE=X-EVOLUTION-ASSISTANT:4\n",
         {{CarTel, u"1"}, {RadioTel, u"2"}, {CompanyMainTel, u"3"}, {AssistantTel, u"4"}}},
        {"TEL:1\nTEL;CELL:2\nTEL;CELL:3\nTEL;HOME:4\nTEL;HOME:5\n",
         {{Mobile, u"2"}, {Business2Tel, u"1"}, {HomeTel, u"4"}, {Home2Tel, u"5"}, {CarTel, u"3"}}},
        {"EMAIL:a\nEMAIL:\nEMAIL;PREF:b\nEMAIL:c\nEMAIL:d\n", {{Email1, u"a"}, {Email2, u"b"}, {Email3, u"c"}}},
    });
}

// QUJD is base64 for ABC and REVG for DEF, so all four texts must give the same six bytes. In the
// third the web link is passed over and the next PHOTO is used.
TEST(VCardReading, OnlyInlinePhotosAreRead) {
    for (const std::string_view lines :
         {"PHOTO;ENCODING=b;TYPE=JPEG:QU\n JDREVG\n", "PHOTO;JPEG;BASE64:\nQUJD\nREVG\n\nTEL:1\n",
          "PHOTO:https://x/a.png\nPHOTO:data:image/png;base64,QUJD\n REVG\n",
          "PHOTO:data:image/png;base64\\,QUJDREVG\n"}) {
        EXPECT_EQ(photo_of(Card(card_text(lines))), "ABCDEF") << lines;
    }
    // A link to a local file gives no photo, not the contents of that file.
    EXPECT_EQ(photo_of(Card(card_text("PHOTO;VALUE=uri:file:///etc/passwd\n"))), std::nullopt);
}

// A byte order mark and blank space around the card are allowed, as are small letters and a
// missing last line end. A text that stops early, even within BEGIN, is Incomplete and not
// NotACard. A second BEGIN before the first END already counts as SeveralCards. The s suffix keeps
// the zero byte in the string; a plain literal would end there.
TEST(VCardReading, OnlyOneCompleteCardIsACard) {
    const std::string card = card_text("FN:A\n");
    const std::vector<std::pair<std::string, Defect>> texts{
        {"\xEF\xBB\xBF\r\n" + card + "\r\n \n", Defect::None},
        {"begin:vcard\nend:vcard", Defect::None},
        {"", Defect::Incomplete},
        {"BEGIN:VC", Defect::Incomplete},
        {card.substr(0, card.size() - 2), Defect::Incomplete},
        {card + card, Defect::SeveralCards},
        {"BEGIN:VCARD\nFN:A\n" + card, Defect::SeveralCards},
        {card + "TEL:1\n", Defect::TextAfterEnd},
        {"hello\n" + card, Defect::NotACard},
        {card_text("FN:\0\n"s), Defect::Binary},
        {card_text(std::string(20'000, '\n')), Defect::TooManyLines},
    };
    for (const auto& [text, defect] : texts) EXPECT_EQ(Card(text).defect(), defect) << text;
}

} // namespace
} // namespace kivrel::platform::vcard

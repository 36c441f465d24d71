/*
 * Checks how edits of values, photos and revision stamps change the text of a card, byte for byte.
 * Most tests wrap a few lines with card_text, run one editing function on the parsed Card and
 * compare the whole resulting text, so a change to an unrelated line fails as well. The random
 * tests at the end make long series of edits and damage whole cards, and check by reading the
 * values back or through fault_of_edit.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "platform/phone/edit_check.h"
#include "platform/phone/sample_cards.h"

namespace kivrel::platform::vcard {
namespace {

using enum PropertyId;
using test::card_text;
using test::Values;
using testing::Not;
using testing::StartsWith;

// A refused edit becomes a word that is no card text, so it shows up as a plain mismatch.
std::string edited(const std::string& text, const Values& changes) {
    return with_values(Card(text), changes).value_or("refused");
}

Values values_of(const std::string& text) {
    const Card card(text);
    return Layout(card).values();
}

// Both texts hold just the lines between VERSION and END; expect_edits adds the rest.
struct Edit {
    std::string_view before;
    Values changes;
    std::string_view after;
    std::string_view version = "3.0";
};

// Runs every edit with LF and again with CR CR LF, so lines that are added or rewritten must take
// on the line ends of the card.
void expect_edits(const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        for (const std::string_view line_end : {"\n", "\r\r\n"}) {
            const auto text = [&](std::string_view lines) {
                return test::with_line_ends(card_text(lines, edit.version), line_end);
            };
            EXPECT_EQ(edited(text(edit.before), edit.changes), text(edit.after));
        }
    }
}

// In the first case Mobile already has its value, so only the second number changes and keeps its
// group and parameters. A label goes with the last property of its group: a.URL takes A.X-ABLabel
// along, as case does not count, but Boat stays because a.ADR still uses it.
TEST(VCardEditing, AFieldChangesItsOwnLineAndNoOther) {
    const std::string unfolded_title = "TITLE:" + std::string(80, 'a') + "\n"; // Version 2.1 is never folded.
    // A new line goes before a note that ends in =, since after it the line would be read as part
    // of the note. A number with a space is no tel: URI, so VALUE=uri is dropped, and text that
    // merely begins with tel: gets its colon escaped. Line breaks in a value are encoded, so it
    // cannot start a property of its own.
    expect_edits({
        {"TEL;CELL:1\ng.tel;type=CELL;X-A=\"a;b\":2\nNOTE:a\n b\n",
         {{Mobile, u"1"}, {Home2Tel, u"3"}},
         "TEL;CELL:1\ng.tel;type=CELL;X-A=\"a;b\":3\nNOTE:a\n b\n"},
        {"TEL;CELL:1\nTEL;CELL:2\n", {{Home2Tel, u""}, {Email1, u""}}, "TEL;CELL:1\n"},
        {"a.URL:x\nBDAY:1\nA.X-ABLabel:Blog\nb.X-ABLabel:B\n", {{WebPage, u""}}, "BDAY:1\nb.X-ABLabel:B\n"},
        {"a.TEL:1\na.ADR:x\na.X-ABLabel:Boat\n", {{Mobile, u""}}, "a.ADR:x\na.X-ABLabel:Boat\n"},
        {"TITLE:\nX-MS-ASSISTANT:A\n", {{JobTitle, u"T"}, {AssistantName, u"B"}}, "TITLE:T\nX-MS-ASSISTANT:B\n"},
        {"", {{HomeFax, u"1"}, {WebPage, u"http://x/a,b;c"}}, "TEL;TYPE=HOME,FAX:1\nURL:http://x/a,b;c\n"},
        {"NOTE;QUOTED-PRINTABLE:a=\n", {{HomeFax, u"1"}}, "TEL;HOME;FAX:1\nNOTE;QUOTED-PRINTABLE:a=\n", "2.1"},
        {"", {{HomeFax, u"1"}}, "TEL;TYPE=home,fax:1\n", "4.0"},
        {"TEL;VALUE=uri:tel:1\n", {{Mobile, u"+2-3"}}, "TEL;VALUE=uri:tel:+2-3\n", "4.0"},
        {"TEL;VALUE=uri;PREF=1:tel:1\n", {{Mobile, u"2 3"}}, "TEL;PREF=1:2 3\n", "4.0"},
        {"TEL;VALUE=uri:tel:1\n", {{Mobile, u"TEL:2"}}, "TEL:TEL\\:2\n", "4.0"},
        {"TEL:1\n", {{Mobile, u"tel:"}, {HomeTel, u"tel:x"}}, "TEL:tel\\:\nTEL;TYPE=HOME,VOICE:tel\\:x\n"},
        {"", {{JobTitle, u"a;b,c\\\r\nEND:VCARD\x01"}}, "TITLE:a\\;b\\,c\\\\\\nEND:VCARD\n"},
        {"", {{JobTitle, u"a\tb\x7F"}}, "TITLE:a\tb\n"},
        {"", {{JobTitle, u"a\nTEL:1"}}, "TITLE;ENCODING=QUOTED-PRINTABLE:a=0D=0ATEL=3A1\n", "2.1"},
        {"TITLE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:x\n",
         {{JobTitle, u"\u00FC"}},
         "TITLE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=BC\n",
         "2.1"},
        {"", {{JobTitle, std::u16string(80, u'a')}}, unfolded_title, "2.1"},
    });
}

// FN:Ann alone counts as the first name, so adding Lee gives both FN:Ann Lee and N:Lee;Ann. When
// the company is set to the same word as FN, an N line is added; without it the card would equal
// the start of the next case, where FN follows the company. Clearing the first of two ORG lines
// leaves it empty, so the second does not move up.
TEST(VCardEditing, ANameKeepsItsOtherPartsAndFnFollows) {
    expect_edits({
        {"N;LANGUAGE=en:Doe;John;Q,R;Dr.;\nFN:Dr. John Q R Doe\n",
         {{FirstName, u"Jo;"}},
         "N;LANGUAGE=en:Doe;Jo\\;;Q,R;Dr.;\nFN:Dr. Jo\\; Q R Doe\n"},
        {"N;CHARSET=ISO-8859-1:M\xFC;A\n",
         {{FirstName, u"Я"}},
         "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BC;=D0=AF;;;\n",
         "2.1"},
        {"FN:Ann\n", {{LastName, u"Lee"}}, "FN:Ann Lee\nN:Lee;Ann;;;\n"},
        {"FN:Ann\n", {{FirstName, u"Ann"}, {Company, u"Acme"}}, "FN:Ann\nORG:Acme\n"},
        {"FN:Acme\n", {{Company, u"Acme"}}, "FN:Acme\nORG:Acme\nN:;Acme;;;\n"},
        {"FN:Acme\nORG:Acme\n", {{Company, u"Apex"}}, "FN:Apex\nORG:Apex\n"},
        {"N:;Ann\nFN:Ann\nORG:Acme\n", {{FirstName, u""}}, "N:;;;;\nFN:Acme\nORG:Acme\n"},
        {"ORG:A;B;C\n", {{Department, u""}}, "ORG:A;;C\n"},
        {"ORG:A;B\n", {{Company, u""}, {Department, u""}}, ""},
        {"ORG:A\nORG:B\n", {{Company, u""}}, "ORG:\nORG:B\n"},
    });
}

// Only whole words of FN that match the old name part are replaced, ignoring case: Ann turns into
// Jo in "Annan, ANN (gym)" while Annan stays. If both parts are Li, a comma marks the first one as
// the surname; otherwise the first one is the given name. Where the old name cannot be placed, as
// in "Li Li's Li", FN is built anew, and an FN without the name, such as Mum, is left alone.
TEST(VCardEditing, FnKeepsAnOrderAndWordsOfItsOwn) {
    expect_edits({
        {"N:Lee;Ann;;;\nFN:Mum\n", {{FirstName, u"Anne"}, {Suffix, u"MD"}}, "N:Lee;Anne;;;MD\nFN:Mum\n"},
        {"N:Annan;Ann;;;\nFN:Annan\\, ANN (gym)\n", {{FirstName, u"Jo"}}, "N:Annan;Jo;;;\nFN:Annan\\, Jo (gym)\n"},
        {"N:山田;太郎;;;\nFN:山田太郎\n", {{FirstName, u"次郎"}}, "N:山田;次郎;;;\nFN:山田次郎\n"},
        {"N:Lee;Ann;;;\nFN:Lee\\, Ann\n", {{LastName, u""}}, "N:;Ann;;;\nFN:Ann\n"},
        {"N:Dummy;Dummy;;;\nFN:Dummy\\, Dummy\n", {{FirstName, u"DummyX"}}, "N:Dummy;DummyX;;;\nFN:Dummy\\, DummyX\n"},
        {"N:Li;Li;;;\nFN: li\\, Li\n", {{LastName, u"Wu"}}, "N:Wu;Li;;;\nFN: Wu\\, Li\n"},
        {"N:Li;Li;;;\nFN:Dr. Li Li\n", {{FirstName, u"Na"}, {Suffix, u"MD"}}, "N:Li;Na;;;MD\nFN:Dr. Na Li\n"},
        {"N:Li;Li;;;\nFN:Li Li's Li\n", {{FirstName, u"Na"}}, "N:Li;Na;;;\nFN:Na Li\n"},
        {"N:Li;Li;;;\nFN:Li Li (gym)\n", {{FirstName, u"Na"}}, "N:Li;Na;;;\nFN:Na Li (gym)\n"},
        {"N:Li;Li;;;\nFN:Mr Li\n", {{LastName, u"Wu"}}, "N:Wu;Li;;;\nFN:Mr Wu\n"},
    });
}

// A bare comma separates entries in NICKNAME and in the middle names, so it stays bare there.
// Where the old nickname had an escaped comma it was one name, and the new one is escaped too.
// TITLE is no list, so its comma gets escaped even though the old line had a bare one.
TEST(VCardEditing, AListOfNamesStaysAList) {
    expect_edits({
        {"NICKNAME:a,b\nN:;;Q,R;;\n", {{NickName, u"a,c;"}, {MiddleName, u"Q,S"}}, "NICKNAME:a,c\\;\nN:;;Q,S;;\n"},
        {"NICKNAME:a\\,b\nTITLE:a,b\n", {{NickName, u"a,c"}, {JobTitle, u"a,c"}}, "NICKNAME:a\\,c\nTITLE:a\\,c\n"},
    });
}

TEST(VCardEditing, DeletingAValueLeavesTheOthersTheirKindsAndTheirBytes) {
    // By order alone, EMAIL:b would now become Email1 and TEL;CELL:2 would become Mobile. The
    // X-QUILLBOOK-KINDS line is what holds them to their old kinds.
    const std::string text =
        edited(card_text("EMAIL:a\nEMAIL:b\nTEL;CELL:1\nTEL;CELL:2\n"), {{Email1, u""}, {Mobile, u""}});
    EXPECT_EQ(values_of(text), (Values{{Home2Tel, u"2"}, {Email2, u"b"}}));
    EXPECT_THAT(text, StartsWith("BEGIN:VCARD\nVERSION:3.0\nEMAIL:b\nTEL;CELL:2\nX-QUILLBOOK-KINDS:"));
    // Now the order of the lines gives the right kinds again, so the extra line has to disappear.
    EXPECT_EQ(edited(text, {{Email1, u"c"}, {Home2Tel, u""}}), card_text("EMAIL:c\nEMAIL:b\n"));

    // This stands for another program that changes the address but leaves the kinds line. The
    // entry for the old address no longer applies, so z reads as Email1, while the number keeps
    // its kind.
    std::string changed_elsewhere = text;
    changed_elsewhere.replace(text.find("EMAIL:b"), 7, "EMAIL:z");
    EXPECT_EQ(values_of(changed_elsewhere), (Values{{Home2Tel, u"2"}, {Email1, u"z"}}));
}

TEST(VCardEditing, LongValuesFoldBetweenCharacters) {
    // The single x shifts the three-byte characters, so that a fold at a fixed byte count would be
    // likely to cut one in two.
    const Values title{{JobTitle, u"x" + std::u16string(100, u'語')}};
    for (const std::string_view version : {"2.1", "3.0"}) {
        const std::string text = edited(card_text("", version), title);
        EXPECT_EQ(values_of(text), title);
        // A character split by a fold would be invalid UTF-8 and would not survive the way to
        // UTF-16 and back.
        EXPECT_EQ(to_utf8(from_utf8(text)), text);
        EXPECT_THAT(text, Not(testing::ContainsRegex("[^\n]{77}")));
    }
}

TEST(VCardEditing, APhotoIsWrittenInTheCardsOwnDialect) {
    const std::map<std::string_view, std::string_view> lines{{"2.1", "PHOTO;ENCODING=BASE64;TYPE=PNG:iVBORw==\n\n"},
                                                             {"3.0", "PHOTO;ENCODING=b;TYPE=PNG:iVBORw==\n"},
                                                             {"4.0", "PHOTO:data:image/png;base64,iVBORw==\n"}};
    for (const auto& [version, line] : lines) {
        const std::string old = card_text("PHOTO;BASE64:QUJD\nREVG\n\nTEL:1\n", version);
        const std::string text = with_photo(Card(old), "\x89PNG").value_or("refused");
        EXPECT_EQ(text, card_text(std::string(line) + "TEL:1\n", version));
        // QUJD and REVG decode to ABCDEF, so this is the photo that the card already has, and the
        // old spelling must stay untouched.
        EXPECT_EQ(with_photo(Card(old), "ABCDEF"), old);
        EXPECT_EQ(without_photo(Card(text)), card_text("TEL:1\n", version));
    }
}

// The image has 8 + 142 = 150 bytes, which makes 200 base64 characters. In version 2.1 the
// property's head takes 31 bytes and leaves 44 on the first line; continuation lines hold 74 after
// their space, so 44 + 74 + 74 + 8 = 200.
TEST(VCardEditing, APhotoIsFoldedIntoLinesOfSeventyFiveBytesThatEndAsTheCardsOwnDo) {
    std::string png = "\x89PNG\r\n\x1A\n";
    for (int i = 0; i < 142; ++i) png += static_cast<char>((i * 37 + 11) % 256);
    const std::map<std::string_view, std::string_view> photo_lines{
        {"2.1",
         "PHOTO;ENCODING=BASE64;TYPE=PNG:iVBORw0KGgoLMFV6n8TpDjNYfaLH7BE2W4Clyu8UOV6D\n"
         " qM3yFzxhhqvQ9Ro/ZImu0/gdQmeMsdb7IEVqj7TZ/iNIbZK33AEmS3CVut8EKU5zmL3iByxRdp\n"
         " vA5QovVHmew+gNMld8ocbrEDVaf6TJ7hM4XYKnzPEWO2CFqs/0GT5jiK3S9xxBZouw1fofRGmO\n"
         " s9j9Ikds\n\n"},
        {"3.0",
         "PHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgoLMFV6n8TpDjNYfaLH7BE2W4Clyu8UOV6DqM3yF\n"
         " zxhhqvQ9Ro/ZImu0/gdQmeMsdb7IEVqj7TZ/iNIbZK33AEmS3CVut8EKU5zmL3iByxRdpvA5Qo\n"
         " vVHmew+gNMld8ocbrEDVaf6TJ7hM4XYKnzPEWO2CFqs/0GT5jiK3S9xxBZouw1fofRGmOs9j9I\n"
         " kds\n"},
        {"4.0",
         "PHOTO:data:image/png;base64,iVBORw0KGgoLMFV6n8TpDjNYfaLH7BE2W4Clyu8UOV6DqM3\n"
         " yFzxhhqvQ9Ro/ZImu0/gdQmeMsdb7IEVqj7TZ/iNIbZK33AEmS3CVut8EKU5zmL3iByxRdpvA5\n"
         " QovVHmew+gNMld8ocbrEDVaf6TJ7hM4XYKnzPEWO2CFqs/0GT5jiK3S9xxBZouw1fofRGmOs9j\n"
         " 9Ikds\n"},
    };
    for (const auto& [version, photo] : photo_lines) {
        const std::string before = card_text("TEL:1\n", version);
        const std::string after = card_text("TEL:1\n" + std::string(photo), version);
        // Folds inside the photo, and the blank line that ends it in version 2.1, must use the
        // card's line ends too.
        for (const std::string_view line_end : {"\r\n", "\n"}) {
            EXPECT_EQ(with_photo(Card(test::with_line_ends(before, line_end)), png),
                      test::with_line_ends(after, line_end))
                << version;
        }
    }
}

// The bytes are bare signatures and not whole images, as nothing beyond the beginning is looked
// at.
TEST(VCardEditing, APhotosTypeIsTheFormatThatItsBytesBeginWith) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"GIF8", "GIF:R0lGOA=="}, {"BM", "BMP:Qk0="}, {"RIFF", "WEBP:UklGRg=="}, {"\xFF\xD8", "JPEG:/9g="}};
    for (const auto& [bytes, typed] : cases) {
        EXPECT_EQ(with_photo(Card(card_text("TEL:1\n")), bytes),
                  card_text("TEL:1\nPHOTO;ENCODING=b;TYPE=" + std::string(typed) + "\n"));
    }
}

// A linked photo is not replaced: the new one goes in front of it. Removal takes out the first
// embedded photo only, and the bytes ABC, which match no known signature, are labelled JPEG.
TEST(VCardEditing, PhotosThatAreNotShownAreKept) {
    const std::string link = "PHOTO;VALUE=uri:https://x/a\n";
    const std::string shown = "PHOTO;ENCODING=b;TYPE=JPEG:QUJD\n";
    const std::string second = "PHOTO;ENCODING=b:REVG\n";
    EXPECT_EQ(with_photo(Card(card_text(link)), "ABC"), card_text(shown + link));
    EXPECT_EQ(without_photo(Card(card_text(link + shown + second))), card_text(link + second));
}

TEST(VCardEditing, RevIsStampedInTheCardsOwnDialectOnlyWhereTheCardHasIt) {
    using namespace std::chrono;
    const sys_seconds time = sys_days(2030y / 1 / 2) + 3h + 4min + 5s;
    const std::map<std::string_view, std::string_view> stamps{
        {"2.1", "REV:20300102T030405Z\n"}, {"3.0", "REV:2030-01-02T03:04:05Z\n"}, {"4.0", "REV:20300102T030405Z\n"}};
    // The old REV has a parameter that must vanish with its value, because the whole line is
    // replaced in its place.
    for (const auto& [version, stamp] : stamps) {
        const std::string old = card_text("FN:A\nREV;VALUE=timestamp:1999\nTEL:1\n", version);
        EXPECT_EQ(with_revision(Card(old), time), card_text("FN:A\n" + std::string(stamp) + "TEL:1\n", version));
        const std::string without = card_text("FN:A\n", version);
        EXPECT_EQ(with_revision(Card(without), time), without);
    }
}

class RandomEdits : public testing::Test {
protected:
    // Gives 0 to limit - 1; a limit of zero would divide by zero, so callers must pass something
    // that is not empty.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // The text has zero to three pieces, and with none of them the change is a deletion. The
    // pieces are characters that need escaping or encoding, and a backslash followed by n can
    // imitate an escaped line break.
    PropertyValue any_change() {
        static constexpr std::array kPieces{u"a", u"a", u"1", u";", u",", u"\\", u"\n",
                                            u":", u"=", u" ", u"ü", u"😀", u"n",  u"tel:"};
        PropertyValue change{kContactProperties[below(kContactProperties.size())]};
        for (std::size_t count = below(4); count > 0; --count) change.text += kPieces[below(kPieces.size())];
        return change;
    }

    void mutate(std::string& text) {
        // The literal is split because \xFF would otherwise take A0 as further hex digits. \xC3 on
        // its own is half a UTF-8 character.
        static constexpr std::string_view kBytes =
            "\r\n\n ;:=\\\",.\xC3\xFF"
            "A0";
        // This needs a text that is not empty. One call erases at most 11 bytes, so the few calls
        // made per round cannot use up a sample card.
        const std::size_t at = below(text.size());
        switch (below(4)) {
        case 0: text[at] = kBytes[below(kBytes.size())]; break;
        case 1: text.insert(at, 1, kBytes[below(kBytes.size())]); break;
        case 2: text.erase(at, below(12)); break;
        default: text.insert(at, text.substr(below(text.size()), below(40))); break;
        }
    }

private:
    // The fixed seed gives every test the same numbers on each run, so a failure can be repeated.
    std::mt19937 random_{2024};
};

TEST_F(RandomEdits, WhatWasWrittenAsAKindReadsBackAsThatKind) {
    for (const std::string_view version : {"2.1", "3.0", "4.0"}) {
        // Two equal numbers of the same type are the hard case, as only their order or a kinds
        // line can tell them apart.
        std::string text = card_text("FN:\nTEL;CELL:1\nTEL;CELL:1\nTEL:2\n", version);
        Values expected = values_of(text);
        for (int step = 0; step < 300; ++step) {
            const PropertyValue change = any_change();
            // The expected values are updated the same way as the card: the old value goes, and a
            // new one is added unless the text is empty. They end up in another order than in the
            // card, hence the unordered comparison.
            std::erase_if(expected, [&](const PropertyValue& value) { return value.id == change.id; });
            if (!change.text.empty()) expected.push_back(change);
            text = edited(text, {change});
            ASSERT_THAT(values_of(text), testing::UnorderedElementsAreArray(expected)) << text;
        }
    }
}

// Each round starts from the original again with zero to four mutations, so damage does not pile
// up until nothing is a card any more. A text that is no longer a card passes, as fault_of_edit
// finds no fault in it.
TEST_F(RandomEdits, NoMutatedCardIsMisreadOrDamaged) {
    for (const std::string& original : test::peculiar_cards()) {
        for (int round = 0; round < 500; ++round) {
            std::string text = original;
            for (std::size_t count = below(5); count > 0; --count) mutate(text);
            const PropertyValue change = any_change();
            ASSERT_EQ(test::fault_of_edit(text, change), std::nullopt)
                << testing::PrintToString(std::pair(text, change));
        }
    }
}

} // namespace
} // namespace kivrel::platform::vcard

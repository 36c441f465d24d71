/*
 * Checks what a contact's row shows, piece by piece and style by style, and which plain name and
 * initial letter the same contact yields. A fixture loads a small skin, keeps one row element and
 * rebinds it for each contact; the row's two rich-text lines are then flattened into strings that
 * name each piece's text, font and colour. Both tests walk a table of cases over contacts added up
 * front, setting the document's sorting, and for rows its filter too, before they read a result.
 */
#include <map>

#include "contacts/model/document_fixture.h"
#include "contacts/screens/lists/contacts_list_element.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/standard_kinds.h"
#include "engine/widgets/text_element.h"
#include "platform/system/encoding.h"
#include "support/recording_stage.h"
#include "support/test_skin.h"

namespace kivrel::contacts {
namespace {

/// Each font and colour of the row's skin stands for one style, so that a piece's style can be told by its look.
constexpr std::string_view kRowSkin = R"(
    <font name="body" face="Inter" size="9"/>
    <font name="note" face="Inter" size="7"/>
    <font name="soft" face="Inter" size="8"/>
    <font name="hit" face="Inter" size="11" bold="1"/>
    <node name="ContactsListElement">
        <vtable>
            <richtext id="big" font="body" color="#101010" halign="LEFT" grow="1"/>
            <richtext id="small" font="note" color="#808080" halign="LEFT" grow="1"/>
        </vtable>
    </node>
    <text name="ContactsListElementSecondText" font="soft" color="#00ff00"/>
    <text name="ContactsListElementFilteredText" font="hit" color="#ff0000"/>)";

// The font size alone identifies the font and the red channel alone the colour, so both must stay
// distinct across kRowSkin. Size 11 with #ff0000 gives "hit/red"; size 7 with the same colour
// gives "note/red", a match marked in the small line. A look missing from the maps makes at()
// throw, which fails the test instead of passing unnoticed.
std::string style_of(const TextElement& piece) {
    const std::map<int, std::string> fonts{{9, "body"}, {7, "note"}, {8, "soft"}, {11, "hit"}};
    const std::map<int, std::string> colours{{0x10, "ink"}, {0x80, "grey"}, {0x00, "green"}, {0xff, "red"}};
    const FontDescriptor& font = piece.font().descriptor();
    return fonts.at(font.size) + "/" + colours.at(piece.color().r);
}

/// The visible pieces of a line, each as {text}font/colour; "-" when the line is hidden.
std::string pieces(const RichTextElement& line) {
    // A hidden line gives "-", while a visible line without text gives an empty string, so the
    // cases can tell the two apart.
    if (!line.visible()) return "-";
    std::string shown;
    for (const auto& child : line.children()) {
        // The cast is to a reference, so a child of another kind throws std::bad_cast.
        const auto& piece = dynamic_cast<const TextElement&>(*child);
        // Only truly empty pieces are dropped; a lone space still counts and appears as "{ }".
        if (piece.text().empty()) continue;
        shown += (shown.empty() ? "{" : " {") + platform::to_utf8(piece.text()) + "}" + style_of(piece);
    }
    return shown;
}

class ContactRows : public DocumentFixture {
protected:
    // The row is built from the skin in bundle_, so the skin has to be loaded first. That is why
    // row_ is an optional filled in here and not a plain member, which would be constructed before
    // this body runs.
    ContactRows() {
        test::load_test_skin(bundle_, kRowSkin);
        row_.emplace(bundle_, shown_);
    }

    /// Binds the one row of these tests to the contact, as the list does, and lays it out.
    std::pair<std::string, std::string> row_of(int oid) {
        // The list holds just this contact, which is why the index is 0 for every one. The entry
        // is looked up by id and not taken from the filtered list, so a contact that does not
        // match the typed filter can be shown as well.
        shown_ = {document().find_entry(oid)};
        row_->set_index(0);
        row_->bind(list_, ListItem::Binding::Refreshed);
        stage_.fit_to_client_area(*row_);
        return {pieces(line(u"big")), pieces(line(u"small"))};
    }

    const RichTextElement& line(std::u16string_view id) const {
        return dynamic_cast<const RichTextElement&>(*row_->find_child(id));
    }

    // Members are destroyed in reverse order, so row_ stays last: it goes before the skin bundle
    // and the entry list it was built with.
    StandardKinds kinds_;
    Properties bundle_;
    test::RecordingStage stage_{{300, 40}};
    ListElement list_;
    EntryList shown_;
    std::optional<ContactsListElement> row_;
};

TEST_F(ContactRows, ShowTheNamesInSortOrderWithTheMatchedLettersInTheHighlightStyle) {
    const int anna = add(person(u"Anna", u"Berg", u"Northwind"));
    const int firm = add(person(u"", u"", u"ACME"));
    const int berg = add(person(u"", u"Berg"));
    const int first_only = add(person(u"Anna"));
    const int nameless = add(person(u""));
    // Kept in the order of their kinds, whatever order they were given in.
    const int numbers_only =
        add(person(u"", u"", u"",
                   {{ContactFieldKind::Email1, u"sam@example.org"}, {ContactFieldKind::HomeTel, u"020 7946 0000"}}));
    // With no telephone number to come first, the e-mail address is what the row falls back to.
    const int mail_only = add(person(u"", u"", u"", {{ContactFieldKind::Email1, u"sam@example.org"}}));
    struct Case {
        int oid;
        Sorting sorting;
        std::u16string_view typed;
        std::string big;
        std::string small;
    };
    using enum Sorting;
    // All cases share one row element, so their order matters: each also checks that nothing is
    // left over from the one before. In the typed filters a 1 parts two words: "2123" marks A in
    // Anna and Be in Berg, and by last name "2312" marks Be first and then A.
    const Case cases[] = {
        {anna, ByFirstName, u"", "{Anna}body/ink { Berg}soft/green", "{Northwind}note/grey"},
        {anna, ByFirstName, u"2123", "{A}hit/red {nna}body/ink { }body/ink {Be}hit/red {rg}body/ink",
         "{Northwind}note/grey"},
        {anna, ByLastName, u"", "{Berg}body/ink { Anna}soft/green", "{Northwind}note/grey"},
        {anna, ByLastName, u"2312", "{Be}hit/red {rg}body/ink { }body/ink {A}hit/red {nna}body/ink",
         "{Northwind}note/grey"},
        {anna, ByCompany, u"", "{Northwind}body/ink", "{Anna}note/grey { Berg}note/grey"},
        // One word marks every name that it matches.
        {anna, ByCompany, u"2", "{Northwind}body/ink",
         "{A}note/red {nna}note/grey { }note/grey {B}note/red {erg}note/grey"},
        {anna, ByCompany, u"no1be", "{No}hit/red {rthwind}body/ink",
         "{Anna}note/grey { }note/grey {Be}note/red {rg}note/grey"},
        {firm, ByFirstName, u"", "{ACME}body/ink", "{ACME}note/grey"},
        {firm, ByLastName, u"2", "{A}hit/red {CME}body/ink", "{A}note/red {CME}note/grey"},
        {firm, ByCompany, u"2", "{A}hit/red {CME}body/ink", "{ }note/grey"},
        {berg, ByFirstName, u"2", "{B}hit/red {erg}body/ink", "-"},
        {berg, ByCompany, u"", "{Berg}body/ink", "-"},
        {first_only, ByFirstName, u"", "{Anna}body/ink { }soft/green", "-"},
        {first_only, ByLastName, u"", "{Anna}body/ink", "-"},
        {first_only, ByCompany, u"2", "{A}hit/red {nna}body/ink { }soft/green", "-"},
        {nameless, ByFirstName, u"", "", "-"},
        {nameless, ByCompany, u"", "", "-"},
        // A contact without a name shows its first field, plainly: also in a favourite's row under a filter, and in a
        // row that showed two lines before.
        {numbers_only, ByFirstName, u"", "{020 7946 0000}body/ink", "-"},
        {numbers_only, ByLastName, u"2", "{020 7946 0000}body/ink", "-"},
        {anna, ByCompany, u"", "{Northwind}body/ink", "{Anna}note/grey { Berg}note/grey"},
        {numbers_only, ByCompany, u"", "{020 7946 0000}body/ink", "-"},
        {mail_only, ByLastName, u"", "{sam@example.org}body/ink", "-"},
    };
    for (const Case& c : cases) {
        // The row gets neither the mode nor the filter from row_of, so both must be set on the
        // document before the row is bound.
        document().set_sorting(c.sorting);
        document().set_filter_string(c.typed);
        const auto [big, small] = row_of(c.oid);
        EXPECT_EQ(big, c.big) << platform::to_utf8(c.typed) << " in mode " << static_cast<int>(c.sorting);
        EXPECT_EQ(small, c.small) << platform::to_utf8(c.typed) << " in mode " << static_cast<int>(c.sorting);
    }
}

// The space between the names follows the leading one even when the other is missing, hence "émile
// " by first name and "berg " by last name, but no space comes before a name that stands alone.
// The letter is upper case and keeps its accent: "berg" gives B and "émile" gives É.
TEST_F(ContactRows, GiveTheNameInOneLineAndTheLetterOnTheRuler) {
    const int anna = add(person(u"Anna", u"Berg", u"Northwind"));
    const int emile = add(person(u"émile", u"", u"Zeta"));
    const int berg = add(person(u"", u"berg"));
    const int nameless = add(person(u""));
    struct Case {
        int oid;
        Sorting sorting;
        std::u16string name;
        std::u16string letter;
    };
    using enum Sorting;
    const Case cases[] = {
        {anna, ByFirstName, u"Anna Berg", u"A"}, {anna, ByLastName, u"Berg Anna", u"B"},
        {anna, ByCompany, u"Northwind", u"N"},   {emile, ByFirstName, u"émile ", u"É"},
        {emile, ByLastName, u"émile", u"É"},     {emile, ByCompany, u"Zeta", u"Z"},
        {berg, ByFirstName, u"berg", u"B"},      {berg, ByLastName, u"berg ", u"B"},
        {berg, ByCompany, u"berg", u"B"},        {nameless, ByFirstName, u"", u""},
        {nameless, ByCompany, u"", u""},
    };
    for (const Case& c : cases) {
        document().set_sorting(c.sorting);
        const ContactEntry& entry = *document().find_entry(c.oid);
        EXPECT_EQ(display_name(entry, c.sorting), c.name) << c.oid << " in mode " << static_cast<int>(c.sorting);
        EXPECT_EQ(initial_letter(entry, c.sorting), c.letter) << c.oid << " in mode " << static_cast<int>(c.sorting);
    }
    // The nameless contact sorts first, in a run of its own that hides none of the letters after it.
    document().set_sorting(ByFirstName);
    // The list must be sorted in the same mode as the one passed in. By first name the order is
    // the nameless contact, Anna, berg and émile, one letter for each.
    EXPECT_EQ(initial_letters(document().sorted(), ByFirstName), (std::vector<std::u16string>{u"", u"A", u"B", u"É"}));
}

} // namespace
} // namespace kivrel::contacts

/*
 * Compares the resting program with what it ought to show and hold, and reports differences as
 * test failures instead of returning them. Rows in view are read through their child elements and
 * matched with the Document, the Document with the cards in the folder, and the picture with one
 * drawn anew. The helpers reach the program through the Application and Document singletons, so it
 * must be running before a check. An ASSERT leaves just the function it stands in, and the caller
 * goes on.
 */
#include "invariants.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "contacts/model/contact_properties.h"
#include "contacts/screens/lists/row_texts.h"
#include "other_programs.h"
#include "platform/system/encoding.h"
#include "support/surfaces.h"
#include "utility/log.h"

namespace kivrel::test {
namespace {

using namespace contacts;
using platform::to_utf8;
using testing::HasSubstr;

const Document& document() {
    return *Document::get_instance();
}

Element& top_screen() {
    return *Application::instance()->top_screen();
}

// The child must exist, since the found pointer is dereferenced at once. One of another type makes
// the reference cast throw std::bad_cast.
template <typename Text = TextElement>
std::u16string text_in(const Element& parent, std::u16string_view id) {
    return dynamic_cast<const Text&>(*parent.find_child(id)).text();
}

/// Rows show line breaks as blanks.
std::string inked(std::u16string text) {
    // Drops all units up to U+0020, so that "Anna\nberg" and "Anna berg" both compare as
    // "Annaberg".
    std::erase_if(text, [](char16_t unit) { return unit <= u' '; });
    return to_utf8(text);
}

// Skips an index for which the list has no row element, so the checks see just the rows that
// exist, while item_count() covers the whole list.
template <typename Check>
void for_each_row(const ListElement& list, Check check) {
    for (int index = 0; index < list.item_count(); ++index) {
        if (const ListItem* row = list.find_row(index)) check(*row, index);
    }
}

void expect_contact_rows(const ListElement& list, const EntryList& entries) {
    // Equal sizes also keep entries[index] below within range.
    ASSERT_EQ(list.item_count(), std::ssize(entries));
    for_each_row(list, [&](const ListItem& row, int index) {
        const ContactRecord& record = entries[index]->record;
        // Both texts are joined because a part of the name may stand in either. An empty part is
        // found in any text, and so passes.
        const auto shown = inked(text_in<RichTextElement>(row, u"big") + text_in<RichTextElement>(row, u"small"));
        for (const auto& name : {record.first_name, record.last_name, record.company}) {
            EXPECT_THAT(shown, HasSubstr(inked(name))) << "row " << index;
        }
        // Without a name or company, the row has to show the value of the first field and nothing
        // else.
        const bool nameless = record.first_name.empty() && record.last_name.empty() && record.company.empty();
        if (nameless && !record.fields.empty()) {
            EXPECT_EQ(shown, inked(record.fields.front().value)) << "row " << index;
        }
    });
}

void expect_call_rows(const ListElement& list) {
    const std::vector<RecentItem> items = merge_calls(document().recents());
    ASSERT_EQ(list.item_count(), std::ssize(items));
    for_each_row(list, [&](const ListItem& row, int index) {
        // Rows follow the merged items, not the calls themselves, so recent_index has to lead back
        // to the call.
        const RecentCall& call = document().recents()[items[index].recent_index];
        std::u16string name = call.contact ? display_name(*call.contact, Sorting::ByFirstName) : u"";
        if (name.empty()) name = call.entry.number;
        EXPECT_EQ(to_utf8(text_in(row, u"firstlast")), to_utf8(name)) << "row " << index;
    });
}

// Tells whether the rows that exist fit this entry. Rows of other kinds are passed over and do not
// count against it.
bool card_shows(const ListElement& list, const ContactEntry& entry) {
    const ContactRecord& record = entry.record;
    bool agrees = true;
    for_each_row(list, [&](const ListItem& row, int /*index*/) {
        // The row with the star is the one that holds the names; in it, state 1 has to go with a
        // favourite.
        if (const auto* star = dynamic_cast<const MultiElement*>(row.find_child(u"favorite"))) {
            agrees &= text_in(row, u"firstname") == record.first_name &&
                      text_in(row, u"lastname") == record.last_name && text_in(row, u"company") == record.company &&
                      (star->current() == 1) == entry.is_favorite;
        } else if (row.find_child(u"big")) {
            // The value may belong to any field of the record, so the order of the rows is not
            // compared.
            agrees &= std::ranges::count(record.fields, text_in(row, u"big"), &ContactField::value) > 0;
        }
    });
    return agrees;
}

void expect_rows(const ListElement& list) {
    if (list.id() == u"FavoritesList") expect_contact_rows(list, document().favorites());
    if (list.id() == u"RecentsList") expect_call_rows(list);
    if (list.id() == u"ContactsList") {
        EntryList passing = document().sorted();
        // Erasing keeps the order of the rest, so that an index in passing still matches the row
        // with that index.
        std::erase_if(passing, [](const ContactEntry* entry) { return !document().matches_filter(*entry).passes; });
        expect_contact_rows(list, passing);
    }
    // The form is not asked whose card it shows; it is enough that one contact fits all its rows.
    if (dynamic_cast<const ContactForm*>(&top_screen())) {
        const auto is_shown = [&](const ContactEntry* entry) { return card_shows(list, *entry); };
        EXPECT_TRUE(std::ranges::any_of(document().sorted(), is_shown)) << "the card is nobody's";
    }
}

// One line to compare and print: first name, last name and company, then each field as kind=value,
// all split by bars. Anna berg without a company begins "Anna|berg|".
std::string describe(const ContactRecord& record) {
    std::u16string text = record.first_name + u'|' + record.last_name + u'|' + record.company;
    for (const ContactField& field : record.fields) ((text += u'|') += field.kind_name()) += u'=' + field.value;
    return to_utf8(text);
}

} // namespace

void expect_sound_screen(const Phone& phone) {
    // Holds the text of the focused edit in view, if there is one. Below, only its presence
    // counts: focus, text box and edit must be there together or not at all.
    std::optional<std::u16string> edited;
    for (const Sight& sight : phone.sights()) {
        if (const auto* list = dynamic_cast<const ListElement*>(sight.element)) expect_rows(*list);
        const auto* button = dynamic_cast<const ButtonElement*>(sight.element);
        EXPECT_FALSE(button && button->pressed()) << sight.id << " stays pressed";
        const auto* edit = dynamic_cast<const EditElement*>(sight.element);
        if (edit && edit->has_focus()) edited = edit->text();
    }
    EXPECT_EQ(Application::instance()->get_edit_focus() != nullptr, edited.has_value());
    EXPECT_EQ(phone.driver.text_box().has_value(), edited.has_value());
}

void expect_fresh_picture(Phone& phone) {
    if (phone.driver.text_box() || is_log_enabled()) return; // the caret blinks, and the log shows the frame time
    // Has to be taken before the elements are invalidated, as it is the picture under test.
    const MemorySurface shown = phone.driver.grab();
    for (const Sight& sight : phone.sights()) {
        auto& element = const_cast<Element&>(*sight.element);
        element.invalidate_layout();
        element.request_repaint();
    }
    // Not a turn of the loop, which might bring news from the folder.
    MemorySurface fresh(shown.size());
    RenderSurface view(fresh);
    Application::instance()->update(0);
    Application::instance()->render(view);
    if (shown == fresh) return;
    // The process id keeps runs that go on side by side from overwriting each other's pictures.
    const std::string stem = std::filesystem::temp_directory_path() / ("monkey-" + std::to_string(::getpid()));
    write_file(stem + "-shown.bmp", bmp_of(shown));
    write_file(stem + "-fresh.bmp", bmp_of(fresh));
    ADD_FAILURE() << "a repaint or a layout was missed: compare " << stem << "-*.bmp";
}

void expect_document_equals_folder(Phone& phone) {
    // Multisets, because a copied card makes two contacts with equal text, and both have to be
    // counted.
    std::multiset<std::string> in_folder;
    std::multiset<std::string> in_document;
    for (auto& item : platform::AddressBook(phone.home.contacts(), phone.home.root() / "other-ids.dat").load()) {
        in_folder.insert(describe(to_record(std::move(item))));
    }
    // News of the folder may still be under way, so the Document gets time to catch up. The set is
    // filled anew at each try, and after a timeout the last one is left for the comparison below
    // to print.
    phone.driver.run_until([&] {
        in_document.clear();
        for (const ContactEntry* entry : document().sorted()) in_document.insert(describe(entry->record));
        return in_document == in_folder;
    });
    EXPECT_THAT(in_document, testing::ContainerEq(in_folder));
    EXPECT_TRUE(std::ranges::is_sorted(document().sorted(), EntryOrder{document().sorting()}));

    std::size_t files = 0;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(phone.home.contacts())) {
        const std::string card = read_file(file);
        // A card written by the other programs must still have their own line, even if the program
        // has saved it since; any other card must at least have its end.
        const bool is_foreign = card.find(OtherPrograms::kUidPrefix) != card.npos;
        EXPECT_THAT(card, HasSubstr(std::string(is_foreign ? OtherPrograms::kForeignLine : "END:VCARD")));
        ++files;
    }
    // Catches files left behind in the folder that do not load as a card.
    EXPECT_EQ(files, in_folder.size()) << "a file is no card";
}

void expect_way_back(Phone& phone) {
    constexpr int kPatience = 100; // in the picker, each press erases one character
    const auto is_home = [] { return dynamic_cast<MainForm*>(&top_screen()) != nullptr; };
    for (int presses = 0; presses < kPatience && !is_home(); ++presses) {
        phone.driver.key(KeyCode::Esc);
        phone.driver.frame();
    }
    ASSERT_TRUE(is_home());

    // Taking the main screen away shows whether another lay below it. It is pushed back at once,
    // so that the run can go on.
    Application& application = *Application::instance();
    Element& main_form = top_screen();
    application.pop_screen(main_form, Animate::No);
    EXPECT_EQ(application.top_screen(), nullptr);
    application.push_screen(main_form, Layer::FullScreen, Animate::No);
}

std::map<int, std::string> describe_contacts() {
    std::map<int, std::string> contacts;
    for (const ContactEntry* entry : document().sorted()) {
        // The mark is part of the text, so comparing two of these maps, as restart() does, also
        // notices a lost favourite.
        contacts[entry->record.oid] = describe(entry->record) + (entry->is_favorite ? " (favourite)" : "");
    }
    return contacts;
}

} // namespace kivrel::test

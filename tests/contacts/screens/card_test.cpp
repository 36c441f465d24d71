/*
 * Drives the contact card and the forms, choosers and questions opened from it, as a user would. A
 * test starts the program on a scratch home, taps and types by what is shown, then checks the
 * screen, the card's file or the address handed to the system. Many tests also change or delete
 * the file from outside while a screen is open, and wait for a text to come or go before they
 * look. Screens are compared as short texts built from the elements in view.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "engine/widgets/image_element.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/text_element.h"
#include "platform/phone/address_book.h"
#include "platform/phone/vcard/codecs.h"
#include "platform/system/encoding.h"
#include "platform/system/files.h"
#include "scenario.h"
#include "support/file_reads.h"
#include "support/read_only.h"
#include "support/surfaces.h"

namespace kivrel::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Icons are single characters of Unicode's private use area, U+E000 to U+F8FF.
bool is_icon(std::u16string_view text) {
    return text.size() == 1 && text[0] >= 0xE000 && text[0] < 0xF900;
}

/// What shows of an element: its texts, the ids of its buttons and the frames of its multinodes, as "|Home|icons 1".
/// Every field row has the button "action", which is left out.
void describe(const Element& element, std::string& shown) {
    // A hidden element hides its children too, so the whole branch is left out.
    if (!element.visible()) return;
    const std::string id = platform::to_utf8(element.id());
    if (const auto* text = dynamic_cast<const TextElement*>(&element)) {
        if (!text->text().empty() && !is_icon(text->text())) shown += "|" + platform::to_utf8(text->text());
        return;
    }
    // Asked before the button, so that an element that is both is listed once, with its frame.
    if (const auto* multinode = dynamic_cast<const MultiElement*>(&element)) {
        shown += "|" + id + " " + std::to_string(multinode->current());
    } else if (dynamic_cast<const ButtonElement*>(&element) && !id.empty() && !id.starts_with('#') && id != "action") {
        shown += "|" + id;
    }
    for (const auto& child : element.children()) describe(*child, shown);
}

struct Card : Scenario {
    void edit_anna() {
        start();
        tap("Berg Anna", "Edit");
    }

    /// The card's rows: H for the head, F for a field, = and - for the separators and B for the buttons.
    std::string rows() const {
        const std::map<std::string, char> letters{{"ContactHead", 'H'},
                                                  {"ContactFieldElement", 'F'},
                                                  {"SeparatorElement", '-'},
                                                  {"GroupSeparatorElement", '='},
                                                  {"ContactFieldButtons", 'B'}};
        std::string rows;
        for (const Sight& sight : sights()) {
            if (letters.contains(sight.id)) rows += letters.at(sight.id);
        }
        return rows;
    }

    /// The rows of the top screen's list that are in view: = and - for the separators, and what any other row shows;
    /// a menu's row begins with its style.
    std::vector<std::string> shown_rows(std::string_view list_id = "List") const {
        // The sights are kept in a variable because the iterator found below points into them.
        const std::vector<Sight> all = sights();
        const auto found = std::ranges::find(all, list_id, &Sight::id);
        if (found == all.end()) return {"no list in " + texts()};
        const auto* list = dynamic_cast<const ListElement*>(found->element);
        std::vector<std::string> rows;
        for (int index = 0; index < list->item_count(); ++index) {
            const ListItem* row = list->find_row(index);
            // Rows scrolled out of view are missing from the result, so tests that compare whole
            // lists make the window taller first.
            if (!row) continue;
            const std::string id = platform::to_utf8(row->id());
            // Separators get a sign of their own and a menu row its style, to which describe()
            // then adds what shows.
            std::string shown = id == "GroupSeparatorElement"   ? "="
                                : id == "SeparatorElement"      ? "-"
                                : id.starts_with("MenuElement") ? id
                                                                : "";
            describe(*row, shown);
            rows.push_back(shown);
        }
        return rows;
    }

    /// A card without its REV line, which tells the time of the last edit.
    static std::string without_revision(std::string card) {
        const std::size_t rev = card.find("\r\nREV:");
        // Cuts from the line break before REV up to the one that ends it, which then ends the line
        // before. Starting the second search at rev + 2 passes the first break; a card without the
        // line comes back unchanged.
        if (rev != std::string::npos) card.erase(rev, card.find("\r\n", rev + 2) - rev);
        return card;
    }

    Pixel photo_colour() const {
        const Point centre = find("photo");
        return driver.grab().row(centre.y)[centre.x];
    }

    /// What the card shows in its photo's box.
    MemorySurface photo_box() const {
        const std::vector<Sight> all = sights();
        const auto sight = std::ranges::find(all, std::string("photo"), &Sight::id);
        const Point size = sight->element->size();
        // A sight gives the centre, so half the size leads back to the top left corner.
        const Point corner = sight->centre - Point{size.x / 2, size.y / 2};
        const MemorySurface screen = driver.grab();
        MemorySurface box(size);
        for (int y = 0; y < size.y; ++y) std::copy_n(screen.row(corner.y + y) + corner.x, size.x, box.row(y));
        return box;
    }
};

TEST_F(Card, ShowsEachFieldWithTheButtonsOfItsKindAndMode) {
    put_card("anna",
             "N:Berg;Anna;;;\r\nORG:Northwind\r\nTEL;TYPE=CELL:1\r\nTEL;TYPE=HOME:2\r\nTEL;TYPE=FAX:3\r\n"
             "EMAIL:a@b\r\nURL:b.org\r\nTITLE:Boss\r\n");
    start();
    // Tall enough for all rows to be in view, which shown_rows() needs.
    driver.resize({240, 640});
    tap("Berg Anna");
    const Point standart = find("standart");
    const std::vector<std::string> viewed = shown_rows();
    // A double separator stands between categories and a single one within them. The fax is listed
    // last, beside the job title, because its category is text, and it has no sms button as the
    // phones do.
    EXPECT_THAT(viewed, ElementsAre("|favorite 0|Anna|Berg|Northwind", "=", "|icons 0|1|Mobile|sms", "-",
                                    "|icons 1|2|Home|sms", "=", "|icons 2|a@b|E-mail", "=", "|icons 3|b.org|Web page",
                                    "=", "|icons 7|Boss|Job title", "-", "|icons 7|3|Work fax"));
    tap("Edit");
    EXPECT_THAT(shown_rows(), ElementsAre("|button_choose_photo|Add photo|edit_header|Edit name|Anna|Berg|Northwind",
                                          "=", "|remove|1|Mobile", "-", "|remove|2|Home", "=", "|remove|a@b|E-mail",
                                          "=", "|remove|b.org|Web page", "=", "|remove|Boss|Job title", "-",
                                          "|remove|3|Work fax", "=", "|new_field|Add field|delete_contact|Delete"));
    EXPECT_EQ(find("standart"), standart) << "the bar keeps its place";
    tap("Done");
    EXPECT_EQ(shown_rows(), viewed);
}

TEST_F(Card, TheChooserOffersTheMissingKindsInGroupsAndFollowsTheContact) {
    edit_anna();
    driver.resize({240, 900});
    tap("Add field");
    const std::vector<std::string> offered = shown_rows();
    // Mobile and the first e-mail are missing from the offer because the contact has them already.
    EXPECT_THAT(offered,
                ElementsAre("=", "|icons 1|Work", "-", "|icons 1|Work 2", "-", "|icons 1|Home", "-", "|icons 1|Home 2",
                            "-", "|icons 1|Car", "-", "|icons 1|Radio", "-", "|icons 1|Switchboard", "-",
                            "|icons 1|Assistant’s phone", "=", "|icons 2|E-mail 2", "-", "|icons 2|E-mail 3", "=",
                            "|icons 3|Web page", "=", "|icons 7|Middle name", "-", "|icons 7|Name suffix", "-",
                            "|icons 7|Nickname", "-", "|icons 7|Department", "-", "|icons 7|Job title", "-",
                            "|icons 7|Assistant", "-", "|icons 7|Work fax", "-", "|icons 7|Home fax", "="));
    tap("GroupSeparatorElement", "SeparatorElement");
    // The taps on separators must neither open a form nor close the chooser.
    EXPECT_EQ(shown_rows(), offered) << "a separator is no kind";

    put_card("anna", "N:Berg;Anna;;;\r\nTEL;TYPE=CELL:1\r\nTEL;TYPE=WORK:2\r\nURL:b.org\r\n");
    // The bars make this wait for the plain kind: "|E-mail 2|" was offered before and does not
    // match. Anna's card has lost its mail, so the kind is on offer again, while Work and Web page
    // are now taken.
    ASSERT_TRUE(comes("|E-mail|"));
    const std::vector<std::string> followed = shown_rows();
    EXPECT_THAT(followed, testing::IsSupersetOf({"|icons 2|E-mail", "|icons 1|Work 2"}));
    EXPECT_THAT(followed, Not(testing::Contains(testing::AnyOf("|icons 1|Work", "|icons 3|Web page"))));
    // Leaves the chooser and opens it anew, so that the list updated in place is compared with one
    // built from scratch.
    key(KeyCode::Left);
    tap("Add field");
    EXPECT_EQ(shown_rows(), followed) << "as a fresh chooser shows them";

    tap("Work 2");
    EXPECT_EQ(texts(), "|Edit field|Work 2|Work 2|Done|");
}

TEST_F(Card, ThePhoneOnlyChooserOffersThePhoneKindsThatAreMissing) {
    // The card fills the nine kinds of phone: mobile, two for work, two for home, car, radio,
    // switchboard and assistant. The new contact below is offered these nine, while this one is
    // offered nothing but the closing separator.
    put_card("mei",
             "N:Chen;Mei;;;\r\nTEL;TYPE=CELL:1\r\nTEL;TYPE=WORK:2\r\nTEL;TYPE=WORK:3\r\nTEL;TYPE=HOME:4\r\n"
             "TEL;TYPE=HOME:5\r\nTEL;TYPE=CAR:6\r\nTEL;TYPE=X-EVOLUTION-RADIO:7\r\nTEL;TYPE=MAIN:8\r\n"
             "TEL;TYPE=X-EVOLUTION-ASSISTANT:9\r\n");
    start();
    driver.resize({240, 640});
    start_again("open:555");
    ASSERT_TRUE(comes("|Save this number|"));
    tap("Create new contact");
    EXPECT_THAT(shown_rows(),
                ElementsAre("=", "|icons 0|Mobile", "-", "|icons 1|Work", "-", "|icons 1|Work 2", "-", "|icons 1|Home",
                            "-", "|icons 1|Home 2", "-", "|icons 1|Car", "-", "|icons 1|Radio", "-",
                            "|icons 1|Switchboard", "-", "|icons 1|Assistant’s phone", "="));
    tap("Back");
    start_again("open:555");
    ASSERT_TRUE(comes("|Save this number|"));
    tap("Add to a contact", "Chen Mei");
    EXPECT_THAT(shown_rows(), ElementsAre("="));
}

TEST_F(Card, EachKindOfFieldHasItsAction) {
    start();
    tap("Berg Anna");
    EXPECT_THAT(texts(), HasSubstr("|Anna|Berg|Northwind|+46705550123|Mobile|anna@example.org|E-mail|"));
    tap("sms");
    EXPECT_EQ(next_opened(), "[sms:+46705550123]");
    tap("anna@example.org");
    EXPECT_EQ(next_opened(), "[mailto:anna@example.org]");
    // The mail field was tapped last, so one step up leads to the phone number above it.
    key(KeyCode::Up);
    key(KeyCode::Enter);
    EXPECT_EQ(next_opened(), "[tel:+46705550123]") << "the keys reach the field above";
    key(KeyCode::Up);
    key(KeyCode::Enter);
    EXPECT_EQ(next_opened(), "[tel:+46705550123]") << "and no higher: the head takes no key";
    key(KeyCode::Left);
    tap("Chen Mei", "example.org/mei");
    EXPECT_EQ(next_opened(), "[https://example.org/mei]");
}

TEST_F(Card, TheKeysInEditModeStopAtTheFirstAndLastField) {
    edit_anna();
    // Four steps are more than the two fields, so the selection would run on into the buttons or
    // the head if it did not stop.
    for (const auto& [direction, kind] : {std::pair{KeyCode::Down, "E-mail"}, {KeyCode::Up, "Mobile"}}) {
        for (int step = 0; step < 4; ++step) key(direction);
        key(KeyCode::Enter);
        EXPECT_THAT(texts(), testing::StartsWith(std::string("|Edit field|") + kind + "|"))
            << "neither head nor buttons";
        tap("Done");
    }
}

TEST_F(Card, ANewContactIsNamedGivenANumberAndDeleted) {
    start();
    tap("Menu", "New contact", "edit_header");
    type(u"Zoë");
    tap("label_edit_lastname");
    type(u"Adams");
    key(KeyCode::Enter);
    tap("Add field", "Home");
    type(u"555 0100");
    // The first Done closes the field's form, the second leaves edit mode.
    tap("Done", "Done");
    EXPECT_THAT(texts(), HasSubstr("|Zoë|Adams|555 0100|Home|"));
    EXPECT_THAT(new_card(), HasSubstr("\r\nN:Adams;Zoë;"));
    // The order of the TEL line's parameters is left open; only HOME and the value must be there.
    EXPECT_THAT(new_card(), testing::ContainsRegex("TEL[^:]*HOME[^:]*:555 0100\r\n"));

    tap("Back", "Adams Zoë", "Edit", "Delete");
    EXPECT_THAT(shown_rows("vlist"), ElementsAre("MenuElement|Delete contact", "MenuElementRed|Cancel"));
    tap("Delete contact");
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|"));
    EXPECT_EQ(new_card(), "0 new cards");
}

TEST_F(Card, ANewContactLeftBlankIsDeletedWhenItsCardCloses) {
    start();
    // The first round has a working trash. At its end a plain file takes the place of the trash's
    // folder, so in the second round nothing can be moved there, and the blank card must vanish
    // all the same.
    for (const char* trash : {"a trash", "a trash that takes nothing"}) {
        tap("Menu", "New contact");
        ASSERT_THAT(new_card(), HasSubstr("\r\nN:;;;;\r\n"));
        key(KeyCode::Backspace); // Escape: done
        key(KeyCode::Backspace); // and back
        EXPECT_EQ(new_card(), "0 new cards") << trash;
        // Three rows remain: the contacts that were there before.
        EXPECT_TRUE(driver.run_until([&] { return shown_rows("ContactsList").size() == 3; })) << "its row goes";
        fs::remove_all(home.root() / "data/Trash");
        write_file(home.root() / "data/Trash/files", "the trash takes nothing");
    }

    tap("Menu", "New contact");
    // Turning the open card to another contact has to drop the blank one just as leaving it does.
    start_again("open:+46705550123");
    ASSERT_TRUE(comes("|anna@example.org|"));
    EXPECT_EQ(new_card(), "0 new cards") << "the card turned to another contact";

    tap("Back", "Menu", "New contact", "Add field", "Home");
    type(u"555");
    tap("Done", "Done", "Back");
    EXPECT_THAT(new_card(), testing::ContainsRegex("TEL[^:]*HOME[^:]*:555\r\n")) << "a field alone is kept";
}

TEST_F(Card, ANewContactLeftBlankIsDeletedWhenTheProgramEnds) {
    start();
    tap("Menu", "New contact");
    ASSERT_THAT(new_card(), HasSubstr("\r\nN:;;;;\r\n"));
    driver.close();
    // The run handles the close and returns. The cards are counted only after the program has been
    // destroyed, so the deletion may happen at any point of its ending.
    EXPECT_EQ(program->run(), 0);
    program.reset();
    EXPECT_EQ(new_card(), "0 new cards");
}

TEST_F(Card, ANewContactThatAnotherProgramWroteToIsKept) {
    // Both ways out are tried, as a card may close by itself or with the whole program.
    const std::function<void()> ways_to_leave[] = {
        [&] {
            key(KeyCode::Backspace); // Escape: done
            key(KeyCode::Backspace); // and back
        },
        [&] {
            driver.close();
            EXPECT_EQ(program->run(), 0);
            program.reset();
        },
    };
    for (const auto& leave : ways_to_leave) {
        start();
        tap("Menu", "New contact");
        for (const fs::path& file : fs::directory_iterator(home.contacts())) {
            std::string text = read_file(file);
            if (text.find("\r\nN:;;;;\r\n") == std::string::npos) continue;
            // The card still has no name and no field that the screen shows, so only its bytes
            // tell that it is no longer the one the program created.
            text.insert(text.find("END:VCARD"), "NOTE:from a sync\r\n");
            platform::replace_file(file, text);
        }
        // Nothing waits between the write and the leaving, so the program may not have been told
        // of the change yet.
        leave();
        EXPECT_THAT(new_card(), HasSubstr("\r\nNOTE:from a sync\r\n"));
        stop();
        for (const fs::path& file : fs::directory_iterator(home.contacts())) {
            // The kept card is removed, so the second way starts with the same contacts as the
            // first.
            if (read_file(file).find("NOTE:") != std::string::npos) fs::remove(file);
        }
    }
}

TEST_F(Card, ANewContactGivenOnlyACompanyIsKept) {
    start();
    tap("Menu", "New contact", "edit_header", "label_edit_company");
    type(u"Acme");
    tap("Done", "Done", "Back");
    EXPECT_THAT(new_card(), HasSubstr("\r\nORG:Acme\r\n"));
}

TEST_F(Card, ANewContactGivenOnlyAPhotoIsKept) {
    const fs::path photo = home.root() / "red.bmp";
    write_file(photo, bmp_of(filled({100, 100}, 0xF800)));
    start();
    tap("Menu", "New contact");
    // The chooser's answer must be in place before the tap that opens it.
    driver.on_next_dialog([&](Dialog& chooser) { chooser.choose_file(photo); });
    tap("Add photo");
    key(KeyCode::Backspace); // Escape: done
    key(KeyCode::Backspace); // and back
    EXPECT_THAT(new_card(), HasSubstr("\r\nPHOTO;"));
}

TEST_F(Card, EachEditWritesOnlyItsOwnLines) {
    const std::string before = card("anna");
    edit_anna();
    tap("edit_header", "Done", "anna@example.org", "Done");
    // The REV line is compared too, so even a write that changed no more than the time of the last
    // edit would show.
    EXPECT_EQ(card("anna"), before) << "leaving a form unchanged writes nothing";

    const auto lines = [&](const std::string& lines) { return vcard("anna", lines); };
    // The birthday has no row on the card, so its line shows that an edit leaves alone what the
    // program does not display.
    const std::string head = "N:Berg;Anna;;;\r\nFN:Anna Berg\r\nORG:Northwind\r\nBDAY:1990-04-01\r\n";
    const std::string renamed = "N:Berg;Annie;;;\r\nFN:Annie Berg\r\nORG:Northwind\r\nBDAY:1990-04-01\r\n";
    // The edits build on each other: each expected card holds the results of those before it. The
    // rename rewrites N and FN together, and the last one removes the mobile number while the mail
    // and the added home number stay.
    const struct {
        std::function<void()> edit;
        std::string written;
    } edits[] = {
        {[&] {
             tap("anna@example.org", "clear");
             type(u"ab@example.org");
             tap("Done");
         },
         head + "TEL;TYPE=CELL:+46705550123\r\nEMAIL:ab@example.org\r\n"},
        {[&] {
             tap("edit_header", "clear");
             type(u"Annie");
             tap("Done");
         },
         renamed + "TEL;TYPE=CELL:+46705550123\r\nEMAIL:ab@example.org\r\n"},
        {[&] {
             tap("Add field", "Home");
             type(u"555");
             tap("Done");
         },
         renamed + "TEL;TYPE=CELL:+46705550123\r\nEMAIL:ab@example.org\r\nTEL;TYPE=HOME,VOICE:555\r\n"},
        {[&] { tap("remove", "Remove"); }, renamed + "EMAIL:ab@example.org\r\nTEL;TYPE=HOME,VOICE:555\r\n"},
    };
    for (const auto& [edit, written] : edits) {
        edit();
        // The file is read only once the program has come to rest, as the edit may still be under
        // way after the last tap.
        ASSERT_TRUE(driver.settle());
        EXPECT_EQ(without_revision(card("anna")), lines(written));
    }
}

TEST_F(Card, RemovingAFieldTakesAConfirmationThatATapElsewhereWithdraws) {
    edit_anna();
    // The second tap is used up by the open question: it withdraws it, and the chooser of fields
    // does not open. Both fields are still there afterwards.
    tap("remove", "Add field");
    EXPECT_FALSE(has("confirm_remove"));
    EXPECT_EQ(rows(), "H=F=F=B");

    tap("remove", "Remove");
    EXPECT_EQ(rows(), "H=F=B");
    EXPECT_THAT(card("anna"), Not(HasSubstr("TEL")));

    tap("remove");
    key(KeyCode::Backspace); // done, with the question still open
    tap("anna@example.org");
    EXPECT_EQ(next_opened(), "[mailto:anna@example.org]") << "out of edit mode, a tap is no answer to it";
}

TEST_F(Card, AConfirmationWhoseRowWentAwayIsForgotten) {
    edit_anna();
    tap("remove");
    put_card("anna", "N:Berg;Anna;;;\r\n");
    ASSERT_TRUE(goes("Mobile"));
    // A question left open for the vanished row would swallow this tap, as in the test before, and
    // the chooser would not open.
    tap("Add field");
    EXPECT_TRUE(has("Choose a field"));
}

TEST_F(Card, APhotoIsChosenAndRemoved) {
    constexpr Pixel kRed = 0xF800;
    const fs::path photo = home.root() / "red.bmp";
    write_file(photo, bmp_of(filled({100, 100}, kRed)));
    edit_anna();
    // Kept from before the photo, so that the box can be compared pixel by pixel once the photo is
    // removed.
    const MemorySurface without_photo = photo_box();
    driver.on_next_dialog([&](Dialog& chooser) {
        EXPECT_TRUE(chooser.fits_in_its_window()) << "its buttons would be out of reach";
        chooser.choose_file(photo);
    });
    tap("Add photo");
    EXPECT_THAT(card("anna"), HasSubstr("\r\nPHOTO;"));
    // Masked to the red bits, since the grabbed pixel may carry others.
    EXPECT_EQ(photo_colour() & kRed, kRed);

    tap("Edit photo");
    EXPECT_THAT(shown_rows("vlist"),
                ElementsAre("MenuElement|Choose another photo", "MenuElementRed|Remove photo", "MenuElement|Cancel"));
    constexpr Pixel kBlue = 0x001F;
    // The same path with new bytes, so a picture remembered by its file's name would still show
    // red.
    write_file(photo, bmp_of(filled({100, 100}, kBlue)));
    driver.on_next_dialog([&](Dialog& chooser) { chooser.choose_file(photo); });
    tap("Choose another photo");
    // With both colours in the mask, this also demands that no red is left.
    EXPECT_EQ(photo_colour() & (kRed | kBlue), kBlue);

    tap("Edit photo", "Remove photo");
    EXPECT_THAT(card("anna"), Not(HasSubstr("PHOTO")));
    EXPECT_TRUE(photo_box() == without_photo);
}

TEST_F(Card, ASmallPhotoIsCentredUnscaledOnThePlainBoxInBothSkins) {
    constexpr Pixel kRed = 0xF800;
    // Centred in the box of 82 pixels the photo starts at (82 - 32) / 2 = 25 and (82 - 26) / 2 =
    // 28. In the box of 164 that becomes 66 and 69, with its size unchanged.
    constexpr Point kPhoto{32, 26};
    put_card("anna", kAnna + "PHOTO;ENCODING=b;TYPE=BMP:" +
                         platform::vcard::encode_base64(bmp_of(filled(kPhoto, kRed))) + "\r\n");
    start();
    for (const std::string skin : {"default", "dark"}) {
        if (skin == "dark") tap("Menu", "Skin", "Dark");
        tap("Berg Anna");
        const MemorySurface box = photo_box();
        // The corner lies outside the centred photo, so it gives the skin's plain colour, against
        // which the photo's bounds are measured.
        const Pixel background = box.row(0)[0];
        EXPECT_EQ(drawn_bounds(box, background), Rect::at({25, 28}, kPhoto)) << skin;
        EXPECT_EQ(box.row(40)[40] & kRed, kRed) << skin;
        key(KeyCode::Left);
    }

    // The screen's size and density are set before the program starts.
    home.set_variable("QUILLBOOK_SCREEN", "480x640@192");
    start();
    tap("Berg Anna");
    const MemorySurface box = photo_box();
    EXPECT_EQ(box.size(), (Point{164, 164}));
    EXPECT_EQ(drawn_bounds(box, box.row(0)[0]), Rect::at({66, 69}, kPhoto)) << "unscaled at 192 dpi as well";
}

TEST_F(Card, FollowsAnotherProgramWithTheSeparatorsOfAFreshCard) {
    // The sign is a text that the card shows only once the change has arrived. The rows must then
    // be those of a card opened afresh: in the first, two phones are joined by a single separator
    // and the mail follows a double one.
    const struct {
        const char* fields;
        const char* sign;
        const char* rows;
    } changes[] = {
        {"TEL;TYPE=CELL:1\r\nTEL;TYPE=HOME:2\r\nEMAIL:a@b\r\n", "|Home|", "H=F-F=F"},
        {"TEL;TYPE=HOME:3\r\nURL:b.org\r\n", "|3|Home|b.org|", "H=F=F"},
        {"TEL;TYPE=CELL:1\r\nTEL;TYPE=HOME:3\r\n", "|Mobile|", "H=F-F"},
    };
    start();
    tap("Berg Anna");
    for (const auto& change : changes) {
        put_card("anna", std::string("N:Berg;Anna;;;\r\n") + change.fields);
        ASSERT_TRUE(comes(change.sign));
        EXPECT_EQ(rows(), change.rows);
    }
    fs::remove(card_file("anna"));
    EXPECT_TRUE(comes("|Chen Mei|"));
}

TEST_F(Card, AnOpenFormKeepsWhatAnotherProgramWroteMeanwhile) {
    edit_anna();
    tap("edit_header");
    type(u"bel");
    const Point done = find("Done");
    // The button is held down while the file changes, so the release asks to save a form that was
    // filled from the older card.
    driver.press(done);
    put_card("anna", "N:Lind;Anna;;;\r\nTEL;TYPE=CELL:777\r\n"); // too late for its notice to arrive first
    driver.release(done);
    ASSERT_TRUE(comes("|Lind|777|"));
    // The typed "Annabel" gives way to the card as the other program left it; saving the form
    // would have brought back Berg or lost the new number.
    EXPECT_THAT(card("anna"), HasSubstr("N:Lind;Anna"));
}

TEST_F(Card, WhatIsBeingTypedOutlivesAChangeToSomethingElse) {
    const auto change_company = [&](const std::string& company) {
        put_card("anna", "N:Berg;Anna;;;\r\nORG:" + company + "\r\nTEL;TYPE=CELL:1\r\n");
        const auto& record = contacts::Document::get_instance()->sorted().front()->record;
        // Waits on the document's own record, because the open form does not show the company and
        // so gives no sign that the change has arrived.
        return driver.run_until([&] { return record.company == platform::from_utf8(company); });
    };
    edit_anna();
    tap("edit_header");
    type(u"bel");
    ASSERT_TRUE(change_company("Southwind"));
    tap("Done");
    // The name typed here and the company written outside are both kept, as they are different
    // parts of the contact.
    EXPECT_THAT(texts(), HasSubstr("|Annabel|Berg|Southwind|"));

    // The form opens with "1" and the typing goes on behind it, which makes 123.
    tap("1");
    type(u"23");
    ASSERT_TRUE(change_company("Westwind"));
    tap("Done");
    EXPECT_THAT(texts(), HasSubstr("|Westwind|123|"));
}

TEST_F(Card, QuestionsAboutOneContactAreWithdrawnWhenItTurnsToAnother) {
    start();
    // Each round needs a number that no contact has yet, and the first round saves its own, so
    // they differ.
    for (const auto& [opener, number] : {std::pair{"Delete", "111"}, {"Add field", "222"}}) {
        start_again("open:+46705550123");
        ASSERT_TRUE(comes("|anna@example.org|"));
        tap("Edit", opener);
        // An unknown number turns the open card away from Anna while her question or chooser is
        // still up.
        start_again(std::string("open:") + number);
        ASSERT_TRUE(comes("|Save this number|"));
        tap("Create new contact", "Mobile", "Done", "Back");
        ASSERT_TRUE(has("Chen Mei")) << texts();
    }
}

TEST_F(Card, TheSystemsDialogEditsOnlyInEditMode) {
    // Field 0 of the dialog holds the first name.
    const auto retype_first_name = [](Dialog& dialog) {
        dialog.fill(0, u"Annie");
        dialog.accept();
    };
    start();
    driver.on_next_dialog(retype_first_name);
    tap("Berg Anna", "standart");
    // Outside edit mode the dialog opens and can be accepted, but what was typed into it is
    // dropped.
    EXPECT_THAT(card("anna"), HasSubstr("N:Berg;Anna;"));

    driver.on_next_dialog(retype_first_name);
    tap("Edit", "standart");
    EXPECT_TRUE(comes("|Annie|Berg|"));
}

TEST_F(Card, OpenFormsShowOutsideChangesAndCloseWithTheirContact) {
    edit_anna();
    tap("Add field");
    put_card("anna", kAnna + "TEL;TYPE=WORK:1\r\n");
    // The bars matter: "Work 2" and "Work fax" are still on offer.
    ASSERT_TRUE(goes("|Work|"));
    tap("Back", "edit_header");
    for (const std::u16string name : {u"Annie", u"Anna"}) {
        put_card("anna", "N:Berg;" + platform::to_utf8(name) + ";;;\r\nTEL;TYPE=CELL:+46705550123\r\n");
        EXPECT_TRUE(driver.run_until([&] { return driver.text_box() == name; })) << "also a change back";
    }
    tap("Done", "+46705550123");
    put_card("anna", "N:Berg;Anna;;;\r\nTEL;TYPE=CELL:999\r\n");
    ASSERT_TRUE(comes("|999|"));
    EXPECT_EQ(driver.text_box(), u"999");

    fs::remove(card_file("anna"));
    EXPECT_TRUE(comes("|Chen Mei|"));
    // No text box means that the form closed with the card and did not stay open for a contact
    // that is gone.
    EXPECT_EQ(driver.text_box(), std::nullopt);
}

TEST_F(Card, TheQuestionBeforeADeletionGoesWithItsContact) {
    edit_anna();
    tap("Delete");
    fs::remove(card_file("anna"));
    ASSERT_TRUE(comes("|Chen Mei|"));
    // Had the question stayed, its answer would concern a contact that no longer exists.
    EXPECT_FALSE(has("Delete contact"));
}

TEST_F(Card, EnterRightAfterDownInTheDeletionsQuestionChoosesCancel) {
    edit_anna();
    tap("Delete");
    driver.key(KeyCode::Down);
    // Only 50 ms lie between the keys. Enter has to act on Cancel, the row that Down has just
    // chosen, and not on the deletion that was selected first.
    driver.run_for(platform::Milliseconds{50});
    key(KeyCode::Enter);
    EXPECT_FALSE(has("Delete contact"));
    EXPECT_THAT(texts(), HasSubstr("|Anna|Berg|"));
    EXPECT_TRUE(fs::exists(card_file("anna")));
}

TEST_F(Card, DoesNotOpenOnAContactThatCouldNotBeCreated) {
    // A plain file where the folder belongs makes creating a card fail.
    fs::remove_all(home.contacts());
    write_file(home.contacts(), "a file in the folder's place");
    start();
    tap("Menu", "New contact");
    EXPECT_TRUE(has("No contacts found"));
    EXPECT_THAT(driver.dialogs_seen(),
                ElementsAre(u"The new contact was not saved\nThe folder of contacts is missing, or is not a folder."));
}

TEST_F(Card, AChangeThatCannotBeMadeIsToldAndTheScreenShowsTheTruth) {
    const fs::path photo = home.root() / "red.bmp";
    write_file(photo, bmp_of(filled({100, 100}, 0xF800)));
    // The usual limit is kept so that it can be restored after each case; otherwise later writes
    // of the same process would fail as well.
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Stands in for a full disk by capping files at 10 bytes. The signal is ignored because by
    // default it ends the process, while an ignored one lets the write fail with an error. The
    // hard limit is left as it is, so that the soft one can be raised again. It is done inside the
    // dialog so that the program's start is not affected.
    const auto on_a_full_disk = [&](Dialog& chooser, const fs::path& file) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{10, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        chooser.choose_file(file);
    };
    // Each case prepares a state, makes its taps and names the expected message, its button and
    // the texts that the screen must show afterwards. A path in read_only is locked for the length
    // of the case.
    const struct {
        const char* change;
        fs::path read_only;
        std::function<void()> prepare;
        std::vector<const char*> taps;
        std::u16string told;
        std::u16string button;
        std::string shown;
    } cases[] = {
        {"an edited field",
         card_file("anna"),
         [&] {
             edit_anna();
             tap("anna@example.org", "clear");
             type(u"ab@example.org");
         },
         {"Done"},
         u"Not changed: Berg Anna\nIts card or the folder of contacts is read-only.",
         u"OK",
         "|Edit name|Anna|Berg|Northwind|+46705550123|Mobile|anna@example.org|E-mail|Add field|Delete|"},
        {"a new photo",
         {},
         [&] {
             edit_anna();
             driver.on_next_dialog([&](Dialog& chooser) { on_a_full_disk(chooser, photo); });
         },
         {"Add photo"},
         u"Not changed: Berg Anna\nThe disk is full.",
         u"OK",
         "|Add photo|Edit name|Anna|"},
        {"a deletion",
         {},
         [&] {
             write_file(home.root() / "data/Trash/files", "the trash takes nothing");
             edit_anna();
         },
         {"Delete", "Delete contact"},
         u"Not deleted: Berg Anna\nIt could not be moved to the trash, so it is kept.",
         u"OK",
         "|Add photo|Edit name|Anna|"},
        {"a deletion from a read-only folder",
         home.contacts(),
         [&] { edit_anna(); },
         {"Delete", "Delete contact"},
         u"Not deleted: Berg Anna\nIts card or the folder of contacts is read-only.",
         u"OK",
         "|Add photo|Edit name|Anna|"},
        {"a contact without a name, told by what its row shows",
         {},
         [&] {
             // The trash is still blocked by the file that the earlier deletion case wrote, since
             // the cases share one home.
             put_card("nobody", "EMAIL:nobody@example.org\r\n");
             start();
             tap("nobody@example.org", "Edit");
         },
         {"Delete", "Delete contact"},
         u"Not deleted: nobody@example.org\nIt could not be moved to the trash, so it is kept.",
         u"OK",
         "|nobody@example.org|E-mail|"},
        {"a new contact, in Russian",
         home.contacts(),
         [&] {
             start();
             tap("Menu", "Language", "russian", "Меню");
         },
         {"Новый контакт"},
         u"Новый контакт не сохранён\nЕго карточка или папка контактов доступна только для чтения.",
         u"ОК",
         "|Berg Anna|Northwind|"},
    };
    for (const auto& [change, read_only, prepare, taps, told, button, shown] : cases) {
        // Locked before the preparation and released at the end of each turn, so that the next
        // case can write again.
        const std::optional<ReadOnly> locked = read_only.empty() ? std::nullopt : std::optional<ReadOnly>(read_only);
        // Some users, such as root, may write in spite of the permission bits, and then the cases
        // would prove nothing.
        if (locked && !locked->holds()) GTEST_SKIP() << "this user cannot make a file read-only";
        prepare();
        std::vector<std::u16string> box;
        // Set after the preparation, because the photo's case has already put its chooser first in
        // line; the message box comes second.
        driver.on_next_dialog([&](Dialog& dialog) {
            box = {dialog.title(), dialog.text()};
            std::ranges::copy(dialog.buttons(), std::back_inserter(box));
            // The program must go on handling events while the box is open, and not stand still
            // until it is answered.
            EXPECT_TRUE(driver.settle()) << "the loop goes on under the box";
        });
        for (const char* name : taps) tap(name);
        ::setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_THAT(box, ElementsAre(u"Quillbook", told, button)) << change;
        EXPECT_THAT(texts(), HasSubstr(shown)) << change;
        // The file must hold its original bytes, REV included, so a change that failed leaves no
        // trace in it.
        EXPECT_EQ(card("anna"), vcard("anna", kAnna)) << change;
        stop();
    }
}

TEST_F(Card, TheScreensOfAClickThatFailedMayCloseUnderItsMessageBox) {
    write_file(home.root() / "data/Trash/files", "the trash takes nothing");
    edit_anna();
    // The contact is deleted while the click that opened the box has not returned. The card and
    // its question close meanwhile, and the click must then finish without them.
    driver.on_next_dialog([&](Dialog&) {
        fs::remove(card_file("anna"));
        EXPECT_TRUE(driver.run_until([&] { return has("Chen Mei"); })) << "another program deleted the contact";
    });
    tap("Delete", "Delete contact");
    EXPECT_THAT(driver.dialogs_seen(),
                ElementsAre(u"Not deleted: Berg Anna\nIt could not be moved to the trash, so it is kept."));
    EXPECT_THAT(texts(), testing::StartsWith("|Chen Mei|Atelier 9|Nowak Łukasz|"));
}

TEST_F(Card, ACardLeftCutShortClosesAndComesBackWithItsStarWhenWhole) {
    start();
    tap("Chen Mei", "favorite");
    const std::string whole = card("mei");
    write_file(card_file("mei"), whole.substr(0, 40)); // as a writer that was killed or met a full disk leaves it
    // The row goes as well, because a card cut short cannot be read as a contact.
    ASSERT_TRUE(goes("Atelier 9")) << "its card closes, and its row goes";
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|Nowak Łukasz|"));

    write_file(card_file("mei"), whole);
    ASSERT_TRUE(comes("|Chen Mei|"));
    // The list of favourites shows that the star was kept while the contact was away.
    tap("Favourites");
    EXPECT_THAT(texts(), testing::StartsWith("|Chen Mei|Atelier 9|"));
}

// As an editor that writes over the file does at every save, each time after the grace of the rewrite before. Every
// other time it writes the same bytes again, as a program that saves what it read does.
TEST_F(Card, ACardRewrittenInPlaceAgainAndAgainStaysOpenWithItsStar) {
    start();
    tap("Chen Mei", "favorite");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Turns 1 and 3 write back what the file holds; turns 0 and 2 bring a new number.
        const bool is_same = i % 2 == 1;
        const std::string number = "555 010" + std::to_string(i);
        const std::string text =
            is_same ? card("mei") : vcard("mei", "N:Chen;Mei;;;\r\nORG:Atelier 9\r\nTEL;TYPE=WORK:" + number + "\r\n");
        // Set up before the write, so that the program's first read cannot be missed.
        const FileReads reads(card_file("mei"));
        write_file(card_file("mei"), text.substr(0, 40));
        ASSERT_TRUE(reads.wait()) << "the program reads it cut short";
        // Appending completes the card in the same file, so between the two writes the program has
        // seen only its first 40 characters.
        std::ofstream(card_file("mei"), std::ios::app) << text.substr(40);
        // Time stands still until then, so that the grace of the card cut short ends only if it is wrongly kept.
        ASSERT_TRUE(reads.wait()) << "and whole";
        if (!is_same) {
            // Also ends when the card has closed, so that the check below reports it at once
            // instead of after a timeout.
            ASSERT_TRUE(driver.run_until([&] { return has(number) || !has("Edit"); }));
            rest();
        }
        ASSERT_THAT(shown_rows().front(), testing::StartsWith("|favorite 1|Mei|Chen|Atelier 9")) << "it stays open";
        // Lets the full grace pass, so that the next rewrite starts afresh and a card wrongly
        // taken for lost would close here.
        driver.run_for(platform::AddressBook::kRewriteGrace);
    }
    EXPECT_TRUE(driver.settle());
    // The number is that of turn 2, as turn 3 wrote the same bytes again.
    EXPECT_THAT(shown_rows(), ElementsAre("|favorite 1|Mei|Chen|Atelier 9", "=", "|icons 1|555 0102|Work|sms"));
}

TEST_F(Card, AStarIsSwitchedBothWaysAndSurvivesARestart) {
    start();
    tap("Chen Mei", "favorite");
    EXPECT_THAT(shown_rows().front(), testing::StartsWith("|favorite 1|")) << "the star shows at once";
    // With the tap above, Mei's star is switched three times and ends on; Anna's is switched four
    // times and ends off. Only Mei may be listed after the restart.
    tap("favorite", "favorite", "Back", "Berg Anna", "favorite", "favorite", "favorite", "favorite", "Back");
    start(u"favorites");
    EXPECT_THAT(texts(), testing::StartsWith("|Chen Mei|Atelier 9|Contacts|"));

    // One more tap takes the last star away, and the list has to say that it is empty.
    tap("Chen Mei", "favorite", "Back");
    EXPECT_TRUE(has("No favourites"));
}

} // namespace
} // namespace kivrel::test

/*
 * Checks a popup menu from its opening to a choice or a cancellation, with the fixture as the
 * provider of its items. A chosen item's id is sent to get_items(): a list with items becomes the
 * next menu in the same place, and an empty one closes the menu. Taps and key strokes go straight
 * to the menu, and the results are read from the logged requests, the stage's stack and the drawn
 * pixels. Rows are 40 high and start at the top of the surface, which the row helpers depend on.
 */
#include "engine/widgets/popup_menu.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "support/scene_test.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The marks of a row sit in fixed columns, "checked" at 0 to 9 and "separator" at 10 to 19, so one
// pixel of each tells whether it is shown. A disabled item takes the node named after its style
// with "Disabled" added; there is one for "Red" but none for "Row".
constexpr std::string_view kSkin = R"(
    <font name="body" face="Inter" size="9"/>
    <node name="Menu">
        <button id="cancel"/>
        <node id="panel" anchor_y="MIN_SIDE" visibility_animation="bottom">
            <text id="caption" font="body"/>
            <vlist id="vlist" grow="1"/>
        </node>
    </node>
    <node name="Row" design_size="0,40">
        <color color="#ffffff"/>
        <color id="checked" color="#00ff00" left="0" width="10"/>
        <color id="separator" color="#0000ff" left="10" width="10"/>
        <text id="#text" font="body" color="#000000" left="100"/>
    </node>
    <node name="RedDisabled" design_size="0,40"><color color="#ff0000"/></node>
    <node name="Buttons" design_size="0,40">
        <button id="Help" text="Aid" left="0" width="80"/>
        <button id="Minimize" left="80" width="80"/>
        <button id="Exit" left="160" width="80"/>
    </node>
    <node name="WrongKinds"><node id="panel"/><node id="vlist"/></node>)";

class PopupMenuTest : public SceneTest, public MenuProvider {
protected:
    PopupMenuTest() {
        load_test_skin(skin, kSkin);
        load_test_language(skin, "Main=Main menu\nSort=Order\n");
        // The menu is made only after the skin and the language are loaded, as its constructor
        // looks up its nodes in the skin. This is why it is held in an optional.
        menu_.emplace(skin, *this, u"Menu", u"Row");
    }

    std::vector<MenuItem> get_items(std::u16string_view id, std::u16string_view title) override {
        // Runs before id and title are read, so a test that reloads the skin here also checks that
        // both views outlive the reload.
        if (in_request_) in_request_();
        requests_.push_back(std::u16string(id).append(u"|").append(title));
        // An unknown id gets an empty list, which makes it a plain command.
        return menus_[std::u16string(id)];
    }

    void open(std::u16string_view id = u"Main") {
        menu_->show(id);
        settle();
        // Drops the request made by opening, so a test sees only those that follow.
        requests_.clear();
    }

    // Twenty steps of 0.1 seconds give the sliding panel time to come to rest. The menu is fitted
    // to the stage again before each step, as its height changes with its rows.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            stage.fit_to_client_area(*menu_);
            menu_->update(0.1);
            menu_->draw(surface_, {});
        }
    }

    void tap_row(int row, int x = 50) {
        for (const bool down : {true, false}) menu_->on_pointer({x, row * 40 + 20, 0, down});
    }

    void stroke(KeyCode key) {
        for (const bool down : {true, false}) menu_->on_key({key, down});
    }

    bool is_open() const { return !stage.stack.empty(); }
    bool sliding() const { return menu_->find_child(u"panel")->visibility_transition()->running(); }
    std::u16string caption() const { return dynamic_cast<TextElement&>(*menu_->find_child(u"caption")).text(); }
    Pixel pixel(int row, int x) const { return surface_.target()->row(row * 40 + 20)[x]; }

    // Takes the 40 scan lines from the start of this row to the start of the next, so that two
    // rows can be compared whole, text included.
    std::vector<Pixel> row_pixels(int row) const {
        return {surface_.target()->row(row * 40), surface_.target()->row(row * 40 + 40)};
    }

    RenderSurface surface_{stage.size};
    std::optional<PopupMenu> menu_;
    std::vector<std::u16string> requests_;
    std::function<void()> in_request_;
    std::map<std::u16string, std::vector<MenuItem>> menus_{
        {u"Main",
         {{.id = std::u16string(kButtonRowId), .style = u"Buttons"},
          {.id = u"Sort", .separator = true},
          {.id = u"Delete", .style = u"Red", .enabled = false},
          {.id = u"New", .text = u"Add"}}},
        {u"Sort", {{.id = u"First", .checked = true}, {.id = u"Last"}}},
    };
};

TEST_F(PopupMenuTest, ASubmenuTakesTheMenusPlaceAndACommandClosesIt) {
    open();
    EXPECT_EQ(stage.stack.at(0).layer, Layer::Overlay);
    EXPECT_EQ(caption(), u"Main menu");

    tap_row(1);
    EXPECT_EQ(caption(), u"Order");
    EXPECT_TRUE(sliding());
    // Two rows of 40: the panel already has the height of the submenu while it slides.
    EXPECT_EQ(menu_->find_child(u"panel")->height(), 80);
    EXPECT_EQ(stage.stack.size(), 1U);
    settle();
    tap_row(1);
    // "Sort" is passed with its translation as the title. "Last" has none, so its id serves as
    // title, and its empty list closes the menu.
    EXPECT_THAT(requests_, ElementsAre(u"Sort|Order", u"Last|Last"));
    EXPECT_FALSE(is_open());

    open(u"Nothing");
    EXPECT_FALSE(is_open());
}

TEST_F(PopupMenuTest, RowsShowTheirStyleAndMarksAndADisabledOneCannotBeChosen) {
    struct Shown {
        Pixel check, separator, body;
    };
    // Main's rows are a separator, a disabled item in red and a plain one; Sort's are a checked
    // item and a plain one. White in a mark's column means that the mark is hidden.
    const std::map<std::u16string, std::vector<Shown>> menus{
        {u"Main", {{0xFFFF, 0x001F, 0xFFFF}, {0xF800, 0xF800, 0xF800}, {0xFFFF, 0xFFFF, 0xFFFF}}},
        {u"Sort", {{0x07E0, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF}}},
    };
    for (const auto& [id, rows] : menus) {
        open(id);
        const int first = id == u"Main" ? 1 : 0; // Below the row of buttons.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = first + static_cast<int>(i);
            EXPECT_EQ(pixel(row, 5), rows[i].check) << "row " << row;
            EXPECT_EQ(pixel(row, 15), rows[i].separator) << "row " << row;
            EXPECT_EQ(pixel(row, 50), rows[i].body) << "row " << row;
        }
        stroke(KeyCode::Backspace);
    }
    open();
    tap_row(2);
    EXPECT_THAT(requests_, IsEmpty());
    // The menu is still open after the tap on the disabled row, so this one is the first to reach
    // the provider.
    tap_row(3);
    EXPECT_THAT(requests_, ElementsAre(u"New|Add"));
}

TEST_F(PopupMenuTest, AnItemWithoutATextShowsItsTranslation) {
    // The first three rows read "Order": by translation, by an explicit text, and by an id without
    // a translation. The fourth has the explicit text "Sort", which must not be translated.
    menus_[u"Main"] = {{u"Sort"}, {u"Other", u"Order"}, {u"Order"}, {u"Sort", u"Sort"}};
    open();
    EXPECT_EQ(row_pixels(0), row_pixels(1));
    EXPECT_EQ(row_pixels(0), row_pixels(2));
    EXPECT_NE(row_pixels(0), row_pixels(3));
}

TEST_F(PopupMenuTest, TheSameIdsAgainAreReboundInPlace) {
    // Has the ids of the Sort menu in the same order with the check mark moved, so the rows can
    // stay and only their content changes.
    menus_[u"Last"] = {{.id = u"First"}, {.id = u"Last", .checked = true}};
    open(u"Sort");
    tap_row(1);
    EXPECT_FALSE(sliding());
    settle();
    EXPECT_EQ(pixel(0, 5), 0xFFFF);
    EXPECT_EQ(pixel(1, 5), 0x07E0);
}

TEST_F(PopupMenuTest, TheButtonRowTakesTapsAndIsSkippedByTheKeys) {
    open();
    for (int i = 0; i < 5; ++i) stroke(KeyCode::Up);
    stroke(KeyCode::Enter);
    // Five strokes would be enough to reach the buttons at the top, yet the choice is the first
    // row below them.
    EXPECT_THAT(requests_, ElementsAre(u"Sort|Order"));

    stroke(KeyCode::Backspace);
    open();
    tap_row(0, 40);
    // A button brings its own id and its text from the skin, "Aid", as the title.
    EXPECT_THAT(requests_, ElementsAre(u"Help|Aid"));
    EXPECT_FALSE(is_open());
}

TEST_F(PopupMenuTest, CancellingTellsTheProviderOnce) {
    open();
    stroke(KeyCode::Backspace);
    EXPECT_THAT(requests_, ElementsAre(u"|"));
    EXPECT_FALSE(is_open());

    open();
    // Row 7 is at 300, below the four rows that end at 160, so the tap falls outside the panel.
    tap_row(7);
    EXPECT_THAT(requests_, ElementsAre(u"|"));
    EXPECT_FALSE(is_open());
}

TEST_F(PopupMenuTest, AChoiceMayReloadTheSkinAndTheLanguage) {
    menus_[u"Help"] = menus_[u"Main"];
    open();
    // Replaces the skin and the language and redraws while the menu is still waiting for the
    // answer to a choice. The hook stays set, so the second choice goes through the same.
    in_request_ = [this] {
        load_test_skin(skin, kSkin);
        load_test_language(skin, "Sort=Ordnung\n");
        skin.send_reload_skin();
        settle();
    };
    tap_row(0, 40);
    settle();
    tap_row(3);
    EXPECT_THAT(requests_, ElementsAre(u"Help|Aid", u"New|Add"));
    EXPECT_FALSE(is_open());
}

TEST_F(PopupMenuTest, AnUnfitSkinIsReported) {
    // The first node does not exist, the second has none of the parts of a menu, and the third has
    // a panel and a list of the wrong kind.
    for (const char16_t* node : {u"Absent", u"Row", u"WrongKinds"}) {
        EXPECT_THROW(PopupMenu(skin, *this, node, u"Row"), NodeNotFound);
    }
    // A disabled item without a style needs "RowDisabled", which the skin does not have. This
    // shows only when the rows are made, not in the constructor.
    menus_[u"Main"] = {{.id = u"New", .enabled = false}};
    EXPECT_THROW(open(), NodeNotFoundInSkin);
}

} // namespace
} // namespace kivrel::test

#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/properties.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/standard_kinds.h"
#include "engine/widgets/widget_binding.h"
#include "support/recording_stage.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel::test {

/// A list of 240 x 320 over a model that tests change, with simulated input and frames.
class ListRig : private ListAdapter, private ButtonListener {
public:
    static constexpr int kRowHeight = 40;
    static constexpr int kButtonX = 220;
    static constexpr double kFrame = 0.01;
    static constexpr Pixel kBackground = 0x001F;
    static constexpr Pixel kNormal = 0xFFFF;
    static constexpr Pixel kPressed = 0xF800;
    static constexpr Pixel kHighlight = 0x07E0;

    struct Item {
        int id = 0;
        int height = kRowHeight;
        bool selectable = true;
        bool gone = false; ///< The adapter has no row for it, and forgets it when asked for one.
    };

    /// A row as the last frame painted it.
    struct Shown {
        int id = 0;
        int index = 0;
        int top = 0;
        int height = 0;
    };

    /// `attributes` go into the list's tag.
    explicit ListRig(int count, const std::string& attributes = "") {
        load_test_skin(skin_, R"(
            <picture name="bar" size="1,1" pixels="07e0"/>
            <node name="Row">
                <color id="#vlist_normal" color="#ffffff"/>
                <color id="#vlist_pressed" color="#ff0000"/>
                <color id="#vlist_selected" color="#000000"/>
                <button id="button" anchor_x="MAX_SIDE" design_size="40,0" bind_key="Right"/>
            </node>
            <node name="Screen">
                <vlist id="list" highlight="bar" )" +
                                  attributes + R"(><color color="#0000ff"/></vlist>
            </node>)");
        for (int i = 0; i < count; ++i) items.push_back({next_id_++});
        reload();
        frame();
    }

    ListElement& list() { return *list_; }
    int count() const { return static_cast<int>(items.size()); }

    /// @name Changing the model
    /// @{
    Item& insert(int index) {
        Item& item = *items.insert(items.begin() + index, {next_id_++});
        list_->on_item_inserted(index);
        return item;
    }

    void remove(int index) {
        items.erase(items.begin() + index);
        list_->on_item_removed(index);
    }

    void reset() { list_->set_item_count(count()); }

    /// Throws the list away for a new one.
    void reload() {
        load_node(screen, skin_, u"Screen");
        list_ = &bind_element<ListElement>(screen, u"list");
        list_->set_adapter(this);
        reset();
    }
    /// @}

    /// @name Input
    /// @{
    void press(int y, int x = 10) { screen.on_pointer({x, y, now_, true}); }
    void move(int y, int x = 10) { screen.on_pointer_move({x, y, now_, true}); }
    void release(int y, int x = 10) { screen.on_pointer({x, y, now_, false}); }

    void tap(int y, int x = 10) {
        press(y, x);
        release(y, x);
    }

    /// A press and an even movement over `frames`. The finger stays down.
    void drag(int from, int to, int frames) {
        press(from);
        for (int i = 1; i <= frames; ++i) {
            frame();
            move(from + (to - from) * i / frames);
        }
    }

    /// A press and a release with no frame between them, as from a wheel.
    void stroke(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            screen.on_key({key, true});
            screen.on_key({key, false});
        }
    }
    /// @}

    /// As the host does it: the screen is drawn only when it says that it has changed, which is the result.
    bool frame(double dt = kFrame) {
        now_ += static_cast<int>(std::lround(dt * 1000));
        stage.fit_to_client_area(screen);
        screen.update(dt);
        if (!screen.needs_repaint() && !screen.layout_pending()) return false;
        stage.fit_to_client_area(screen);
        surface_.recreate(stage.size);
        shown.clear();
        screen.draw(surface_, {});
        return true;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }

    /// Runs until the screen has stood still for a while.
    void settle(double dt = kFrame) {
        for (int frames = 0, still = 0; still < 3; ++frames) {
            ASSERT_LT(frames, 5000) << "the list never comes to rest";
            still = frame(dt) ? 0 : still + 1;
        }
    }

    std::vector<int> shown_ids() const {
        std::vector<int> ids;
        for (const Shown& row : shown) ids.push_back(row.id);
        return ids;
    }

    /// The y of the item's row; throws when it has none.
    int top_of(int index) const { return list_->get_item_position(index).value().y; }
    Pixel pixel(int y) const { return surface_.target()->row(y)[0]; }

private:
    class Row : public ListItem {
    public:
        explicit Row(ListRig& rig) : rig_(rig) {}

        void bind(ListElement& /*list*/, Binding /*binding*/) override {
            const Item& item = rig_.items.at(index());
            item_id_ = item.id;
            load_node(*this, rig_.skin_, u"Row");
            bind_button(*this, u"button", static_cast<ButtonListener*>(&rig_));
            set_design_size({0, item.height});
            set_selectable(item.selectable);
        }

        int item_id() const { return item_id_; }

        void paint(RenderSurface& surface, Point origin) override {
            if (!surface.clip().empty()) rig_.shown.push_back({item_id_, index(), origin.y, shown_height(*this)});
            ListItem::paint(surface, origin);
        }

    private:
        ListRig& rig_;
        int item_id_ = 0;
    };

    Owned<ListItem> create_item(ListElement& /*list*/, int index) override {
        if (items.at(index).gone) {
            items.erase(items.begin() + index);
            return nullptr;
        }
        ++rows_created;
        return std::make_unique<Row>(*this);
    }

    void on_item_click(ListElement& /*list*/, int index) override {
        clicked.push_back(items.at(index).id);
        if (in_click) in_click();
    }

    void on_click(ButtonElement& button, const ButtonEvent& /*event*/) override {
        button_clicks.push_back(dynamic_cast<const Row&>(*button.parent()).item_id());
        if (in_click) in_click();
    }

    ScratchHome home_;
    StandardKinds kinds_;
    Properties skin_;
    RenderSurface surface_;
    ListElement* list_ = nullptr;
    int next_id_ = 0;
    int now_ = 0;

public:
    RecordingStage stage;
    Panel screen;
    std::vector<Item> items;
    std::vector<Shown> shown;
    std::vector<int> clicked;       ///< Item ids.
    std::vector<int> button_clicks; ///< The ids of the items whose row's button it was.
    int rows_created = 0;
    std::function<void()> in_click; ///< Runs inside every click on a row or its button.
};

} // namespace kivrel::test

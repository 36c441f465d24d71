#include <benchmark/benchmark.h>

#include "engine/scene/binding.h"
#include "engine/scene/properties.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/standard_kinds.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

constexpr Point kScreen{480, 640};
constexpr int kDpi = 192;
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerFling = 20;
constexpr int kFlingsPerTurn = 10;

constexpr std::string_view kSkin = R"(
    <font name="name" face="Inter" size="11"/>
    <font name="detail" face="Inter" size="8"/>
    <vlist name="List"><color color="#ffffff"/></vlist>
    <node name="Row" design_size="0,40">
        <color id="#vlist_normal" color="#ffffff"/>
        <color id="#vlist_pressed" color="#e0ecf8"/>
        <text id="name" font="name" color="#182028" ellipsis="1" left="12" top="3" height="20"/>
        <text id="detail" font="detail" color="#687480" ellipsis="1" left="12" top="22" height="15"/>
    </node>)";

class Contacts : public ListAdapter {
public:
    explicit Contacts(const Properties& skin) : skin_(skin) {}

    void on_item_click(ListElement& /*list*/, int /*index*/) override {}

    Owned<ListItem> create_item(ListElement& /*list*/, int index) override {
        const std::u16string number = format_int(1'000'000 + index);
        Owned<ListItem> row = std::make_unique<ListItem>();
        load_node(*row, skin_, u"Row");
        row->set_property(u"name", u"Bergström " + number);
        row->set_property(u"detail", u"Polar Labs " + number);
        return row;
    }

private:
    const Properties& skin_;
};

/// Sends the list off at its greatest speed: 1 for down, -1 for up.
void fling(ListElement& list, int direction) {
    const Point start{kScreen.x / 2, kScreen.y / 2};
    list.on_pointer({start.x, start.y, 0, true});
    list.on_pointer_move({start.x, start.y + direction * 10, 10, true});
    list.on_pointer({start.x, start.y + direction * 200, 50, false});
}

/// Update and paint of a list that is flung to and fro over some sixty rows in its middle.
void list_frame(benchmark::State& state) {
    const test::ScratchHome home;
    test::start_gui();
    const StandardKinds kinds;
    Properties skin;
    test::load_test_skin(skin, kSkin, kDpi);
    Contacts contacts(skin);
    RenderSurface surface(kScreen);

    ListElement list;
    load_node(list, skin, u"List");
    list.set_horizontal(0, kScreen.x);
    list.set_vertical(0, kScreen.y);
    list.set_adapter(&contacts);
    list.set_item_count(static_cast<int>(state.range(0)));
    list.scroll_to(list.item_count() / 2 - 35);

    for (int frame = 0; state.KeepRunning(); ++frame) {
        if (frame % kFramesPerFling == 0) fling(list, frame / kFramesPerFling / kFlingsPerTurn % 2 == 0 ? -1 : 1);
        list.update(kFrame);
        list.draw(surface, {});
    }
}
BENCHMARK(list_frame)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivrel

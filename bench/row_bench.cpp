// What a flinging list pays for each row that comes into view: building, filling, laying out and freeing it.

#include <benchmark/benchmark.h>

#include "engine/scene/binding.h"
#include "engine/scene/list_item.h"
#include "engine/widgets/rich_text_element.h"
#include "engine/widgets/standard_kinds.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel {
namespace {

constexpr int kDpi = 192;
constexpr int kRowWidth = 480;

constexpr std::string_view kRowSkin = R"(
    <font name="body" face="Inter" size="10"/>
    <node name="Row" design_size="0,40">
        <color id="#vlist_normal"/>
        <color id="#vlist_pressed"/>
        <color bottom="0" height="1"/>
        <htable left="8" right="8">
            <node design_size="32,0"><color/></node>
            <vtable table_ratio="1">
                <richtext id="big" font="body" grow="1" halign="LEFT"/>
                <richtext id="small" font="body" grow="1" halign="LEFT"/>
            </vtable>
        </htable>
    </node>)";

void row_life(benchmark::State& state) {
    const test::ScratchHome home;
    test::start_gui();
    const StandardKinds kinds;
    Properties skin;
    test::load_test_skin(skin, kRowSkin, kDpi);
    for ([[maybe_unused]] auto iteration : state) {
        const Owned<ListItem> row = std::make_unique<ListItem>();
        load_node(*row, skin, u"Row");
        auto& big = bind_element<RichTextElement>(*row, u"big");
        big.set_text(u"Annabelle");
        big.append_default_text(u" Bergstrom");
        bind_element<RichTextElement>(*row, u"small").set_text(u"Northern Lights Ltd");
        row->set_horizontal(0, kRowWidth);
        row->set_vertical(0, row->measure(Axis::Vertical).preferred);
    }
}
BENCHMARK(row_life)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivrel

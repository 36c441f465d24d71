/*
 * Checks that a list without items shows its red notice, and its blue background once it has one.
 */
#include "engine/widgets/list_element.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

class EmptyList : public SceneTest, public ListAdapter {
protected:
    void on_item_click(ListElement& /*list*/, int /*index*/) override {}

    Owned<ListItem> create_item(ListElement& /*list*/, int /*index*/) override {
        auto row = std::make_unique<ListItem>();
        // One row ends at y 10, so the point at y 50 shows what lies behind the rows.
        row->set_design_size({0, 10});
        return row;
    }
};

TEST_F(EmptyList, ItsNoticeShowsOnlyWhileThereAreNoItems) {
    constexpr Point kBelowTheRows{50, 50};
    build(R"(<vlist id="list"><color color="#0000ff"/><color id="#vlist_empty" color="#ff0000"/></vlist>)");
    auto& list = find<ListElement>(u"list");
    list.set_adapter(this);
    // Red in 16-bit 5-6-5 pixels; 0x001F below is blue.
    EXPECT_EQ(pixel(kBelowTheRows), 0xF800);

    list.on_item_inserted(0);
    root.update(0.1);
    root.update(0.1);
    EXPECT_EQ(pixel(kBelowTheRows), 0x001F);

    list.set_item_count(0);
    EXPECT_EQ(pixel(kBelowTheRows), 0xF800);
}

} // namespace
} // namespace kivrel::test

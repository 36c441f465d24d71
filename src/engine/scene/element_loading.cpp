#include "engine/scene/alpha_op.h"
#include "engine/scene/element.h"
#include "engine/scene/element_kinds.h"
#include "engine/scene/properties.h"

namespace kivrel {
namespace {

AnchorMode read_anchor(const Properties& skin, const ElementRecord& record, std::u16string_view name) {
    return parse_anchor_mode(skin.get_string(record, name)).value_or(AnchorMode::BothSide);
}

} // namespace

void Element::load(const Properties& skin, const ElementRecord& record) {
    id_ = skin.get_string(record, u"id");
    load_placement(skin, record);
    load_cache(record);
    load_children(skin, record);
    if (const auto animation = skin.get_string(record, u"visibility_animation"); !animation.empty()) {
        transition_ = make_transition(animation);
    }
}

bool Element::load_from_skin(const Properties& skin, std::u16string_view id) {
    const ElementRecord* record = skin.find_node(id);
    if (record == nullptr) return false;
    delete_children();
    load(skin, *record);
    invalidate_layout();
    return true;
}

void Element::load_placement(const Properties& skin, const ElementRecord& record) {
    placement_.horizontal.anchor = read_anchor(skin, record, u"anchor_x");
    placement_.vertical.anchor = read_anchor(skin, record, u"anchor_y");
    if (record.points.empty()) return;
    const Point border_min = skin.get_point(record, u"border_min");
    const Point design_size = skin.get_point(record, u"design_size");
    const Point border_max = skin.get_point(record, u"border_max");
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        placement_[axis].border_min = along(axis, border_min);
        placement_[axis].design_size = along(axis, design_size);
        placement_[axis].border_max = along(axis, border_max);
    }
}

void Element::load_cache(const ElementRecord& record) {
    if (record.integers.empty() && record.fonts.empty()) return;
    cached_ = Properties::get_int(record, u"cache") != 0;
    if (cached_) cache_op_ = load_alpha_op(record, u"cache_alpha");
}

void Element::load_children(const Properties& skin, const ElementRecord& record) {
    children_.reserve(children_.size() + record.children.size());
    for (const ElementRecord* child_record : record.children) {
        Owned<Element> child = create_element(skin.get_string(*child_record, u"type"));
        child->load(skin, *child_record);
        append_child(std::move(child));
        on_child_loaded(children_.size() - 1, skin, *child_record);
    }
}

} // namespace kivrel

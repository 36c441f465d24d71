/*
 * Measures and places the children along `axis_`, and leaves the other axis to `Element`. A layout
 * collects the visible children as cells, takes off their borders, lets `share_out` divide what
 * remains and then sets the cells one after another. `ratios_` runs parallel to the children, so
 * each insertion or removal must change both.
 */
#include "engine/widgets/table_element.h"

#include "engine/scene/child_walk.h"
#include "engine/scene/properties.h"

namespace kivrel {

void TableElement::set_ratio(const Element& child, int ratio) {
    ratios_[index_of(child)] = ratio;
    invalidate_layout();
}

void TableElement::insert_child(Owned<Element> child, std::size_t index) {
    // A new child starts with ratio 0 and so gets nothing beyond its preferred size.
    ratios_.insert(ratios_.begin() + index, 0);
    insert_child_at(std::move(child), index);
}

Owned<Element> TableElement::remove_child(Element& child) {
    // The index must be looked up while the child is still in the table.
    ratios_.erase(ratios_.begin() + index_of(child));
    return Element::remove_child(child);
}

void TableElement::on_child_loaded(std::size_t index, const Properties& /*skin*/, const ElementRecord& record) {
    ratios_[index] = Properties::get_int(record, u"table_ratio");
}

void TableElement::on_child_visibility_changed() {
    invalidate_layout();
}

// `slack` is what the children can give up between preferred and minimum size. If two children add
// 50 and 40 to the sum and the first can shrink by 20, the table prefers 90 and needs 70. The
// design size raises only the preferred size.
Measure TableElement::measure_content(Axis axis) {
    if (axis != axis_) return Element::measure_content(axis);
    int sum = 0;
    int slack = 0;
    for (Element& child : ChildWalk(*this)) {
        if (child.visible()) {
            const Measure wanted = child.measure(axis);
            sum += child.placement(axis).anchor_extent(wanted.preferred);
            slack += wanted.preferred - wanted.minimum;
        }
    }
    Measure result;
    result.raise_to({.preferred = placement(axis).design_size});
    result.raise_to({sum, sum - slack});
    return result;
}

std::vector<TableCell> TableElement::visible_cells() {
    std::vector<TableCell> cells;
    cells.reserve(children().size());
    for (Element& child : ChildWalk(*this)) {
        if (child.visible()) {
            const int ratio = ratios_[index_of(child)];
            cells.push_back({.child = &child, .wanted = child.measure(axis_), .ratio = ratio});
        }
    }
    return cells;
}

void TableElement::layout(Axis axis) {
    if (axis != axis_) {
        Element::layout(axis);
        return;
    }
    const DispatchScope scope;
    std::vector<TableCell> cells = visible_cells();
    int available = extent(axis);
    for (const TableCell& cell : cells) available -= cell.child->placement(axis).borders();
    // When the borders use up the whole length, all cells are placed at the start with size 0.
    if (available > 0) {
        share_out(cells, available);
        line_up(cells);
    } else {
        for (const TableCell& cell : cells) cell.child->place(axis, position(axis), 0);
    }
}

void TableElement::line_up(std::span<const TableCell> cells) {
    int start = position(axis_);
    for (const TableCell& cell : cells) {
        const Placement& placement = cell.child->placement(axis_);
        const int box = cell.share + placement.borders();
        const int size = placement.anchor_size(cell.share, box);
        cell.child->place(axis_, start + placement.anchor_offset(size, box), size);
        // The next cell starts after the whole box, even if the anchor makes the child smaller: a
        // share of 50 with borders of 10 moves on by 60.
        start += box;
    }
}

} // namespace kivrel

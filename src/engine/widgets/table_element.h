#pragma once

#include <span>
#include <vector>

#include "engine/scene/element.h"
#include "engine/widgets/table_shares.h"

namespace kivrel {

/// The kinds "htable" and "vtable": lines its visible children up along one axis. Each gets its minimum, then its
/// preferred size, then a share of the rest by its "table_ratio". Across that axis it is a plain node.
class TableElement : public Element {
public:
    explicit TableElement(Axis axis) : axis_(axis) {}

    void set_ratio(const Element& child, int ratio);

    void insert_child(Owned<Element> child, std::size_t index) override;
    Owned<Element> remove_child(Element& child) override;
    void layout(Axis axis) override;

protected:
    void on_child_loaded(std::size_t index, const Properties& skin, const ElementRecord& record) override;
    void on_child_visibility_changed() override;
    Measure measure_content(Axis axis) override;

private:
    std::vector<TableCell> visible_cells();
    void line_up(std::span<const TableCell> cells);

    Axis axis_;
    std::vector<int> ratios_; ///< One for each child.
};

} // namespace kivrel

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/render_surface.h"
#include "engine/render/transition.h"
#include "engine/scene/axis.h"
#include "engine/scene/event_listener.h"
#include "engine/scene/input.h"
#include "engine/scene/ownership.h"
#include "engine/scene/placement.h"

namespace kivrel {

class Properties;
struct ElementRecord;

/// A node of a screen's tree, and the skin kind "node". It owns its children, places them, draws them and hands input
/// down to them. Positions are those of the drawing target, not relative to the parent. A tree is used by one thread
/// at a time. Each group of operations below has a source file of its own.
class Element {
public:
    Element() = default;
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    /// @name The tree
    /// @{
    const std::u16string& id() const { return id_; }
    Element* parent() const { return parent_; }
    std::span<const Owned<Element>> children() const { return children_; }

    /// The first descendant with that id: direct children first, then each child's subtree in the same way.
    Element* find_child(std::u16string_view id) const;

    virtual void insert_child(Owned<Element> child, std::size_t index) { insert_child_at(std::move(child), index); }
    void append_child(Owned<Element> child) { insert_child(std::move(child), children_.size()); }

    /// Hands one of the children to the caller. Dropping the result discards it.
    virtual Owned<Element> remove_child(Element& child);
    void delete_children();

    /// It has been let go, and only waits to be freed (see `Discard`).
    bool discarded() const { return discarded_; }

    /// Offers the pair to the whole subtree; a text whose id is `key` shows `value`.
    virtual void set_property(std::u16string_view key, std::u16string_view value);

    /// Logs one line for each element of the subtree.
    void dump(int depth = 0) const;
    /// @}

    /// @name Loading
    /// @{
    /// Reads the record's attributes and appends its children. Throws a `SkinError` when the skin is unfit.
    virtual void load(const Properties& skin, const ElementRecord& record);

    /// Replaces the children by loading the node `id`. False, with nothing changed, when the skin has no such node.
    bool load_from_skin(const Properties& skin, std::u16string_view id);
    /// @}

    /// @name Visible and enabled
    /// An element is effectively so when it and all its ancestors are.
    /// @{
    bool visible() const { return visible_.own; }
    bool enabled() const { return enabled_.own; }
    bool effectively_visible() const { return visible_.effective(); }
    bool effectively_enabled() const { return enabled_.effective(); }

    /// A change takes effect at once, and ends a running visibility transition.
    void set_visible(bool visible);

    /// The flag changes at once, while the picture comes or goes through the visibility transition, if there is one.
    void set_visible_animated(bool visible);

    void set_enabled(bool enabled);

    /// The skin's "visibility_animation", or null.
    const Transition* visibility_transition() const { return transition_.get(); }
    /// @}

    /// @name Layout
    /// @{
    int x() const { return position_.horizontal; }
    int y() const { return position_.vertical; }
    int width() const { return extent_.horizontal; }
    int height() const { return extent_.vertical; }
    Point position() const { return {x(), y()}; }
    Point size() const { return {width(), height()}; }
    int position(Axis axis) const { return position_[axis]; }
    int extent(Axis axis) const { return extent_[axis]; }

    const Placement& placement(Axis axis) const { return placement_[axis]; }
    void set_design_size(Point size);

    /// What the element asks for; kept until it goes stale. The vertical one holds for the current width.
    Measure measure(Axis axis);

    /// Gives the element its place and lays out what is below it; free when nothing has changed.
    /// Callers place an element horizontally first and vertically second.
    void place(Axis axis, int position, int extent);
    void set_horizontal(int x, int width) { place(Axis::Horizontal, x, width); }
    void set_vertical(int y, int height) { place(Axis::Vertical, y, height); }

    /// Places the children on one axis, whether or not anything has changed.
    virtual void layout(Axis axis);

    /// Has this element and its ancestors measured and placed again.
    void invalidate_layout();
    bool layout_pending() const { return pending_.vertical; }

    void set_event_listener(EventListener* listener) { event_listener_ = listener; }
    /// @}

    /// @name Drawing
    /// @{
    /// Advances animations by `dt` seconds.
    virtual void update(double dt);

    /// Puts the element on `surface` with its top-left corner at `origin`, heeding visibility, transition and cache.
    void draw(RenderSurface& surface, Point origin);

    /// Draws the content alone, also when the element is hidden.
    virtual void paint(RenderSurface& surface, Point origin);

    /// The element's picture over the colour key. The caller may take the pixels.
    RenderSurface& render_cache();

    /// Marks this element and its ancestors as changed since they were drawn.
    void request_repaint();
    bool needs_repaint() const { return repaint_; }
    /// @}

    /// @name Input
    /// A result of true means that the input was taken.
    /// @{
    virtual bool hit_test(Point point) const;

    /// A press or a release. The child that takes a press holds the capture, and gets all until the release.
    virtual bool on_pointer(const PointerEvent& event);
    virtual void on_pointer_move(const PointerEvent& event);

    /// There is no key focus: the visible children are asked in order.
    virtual bool on_key(const KeyEvent& event);
    virtual bool on_text(std::u16string_view text);
    /// @}

protected:
    std::size_t index_of(const Element& child) const;

    /// The insertion itself, without what a kind keeps for each child.
    void insert_child_at(Owned<Element> child, std::size_t index);

    /// Reads what the record of the child just inserted at `index` says to its parent.
    virtual void on_child_loaded(std::size_t /*index*/, const Properties& /*skin*/, const ElementRecord& /*record*/) {}

    /// The moment to forget listeners and give up whatever lies outside the tree.
    virtual void on_discarded() {}

    virtual void on_child_visibility_changed() {}
    virtual void on_visibility_changed(bool effective);
    virtual void on_enabled_changed(bool effective);

    /// What `measure` keeps. The base asks for the design size and for room for every child.
    virtual Measure measure_content(Axis axis);

    /// Places one child inside this element by its anchor, and by its own measure or the size given.
    void layout_child(Element& child, Axis axis) { layout_child(child, axis, child.measure(axis).preferred); }
    void layout_child(Element& child, Axis axis, int preferred);

private:
    friend Discard;
    template <class T>
    friend class ElementRef;

    struct InheritedFlag {
        bool own = true;
        bool inherited = true;

        bool effective() const { return own && inherited; }
    };

    void cut_off();
    std::weak_ptr<const void> life() const;

    void load_placement(const Properties& skin, const ElementRecord& record);
    void load_cache(const ElementRecord& record);
    void load_children(const Properties& skin, const ElementRecord& record);

    void inherit_flags();
    void refresh_visible();
    void refresh_enabled();
    void change_visible(bool visible);
    void start_transition(Transition::Direction direction);
    bool transition_running() const { return transition_ != nullptr && transition_->running(); }

    void settle_tree_layout();
    void notify_placed(Axis axis);

    bool offer_pointer(Element& child, const PointerEvent& event);
    void cancel_capture();
    void cancel_capture_if_hidden();

    std::u16string id_;
    Element* parent_ = nullptr;
    Element* capture_ = nullptr; ///< The child that took the press.
    EventListener* event_listener_ = nullptr;
    mutable std::shared_ptr<const void> life_; ///< Made for the first `ElementRef`.

    PerAxis<Placement> placement_;
    PerAxis<std::optional<Measure>> measure_;
    PerAxis<int> position_;
    PerAxis<int> extent_;
    PerAxis<bool> pending_{true, true}; ///< Per axis, as a table places its hidden children on one axis only.

    InheritedFlag visible_;
    InheritedFlag enabled_;
    bool repaint_ = true;
    bool discarded_ = false;

    bool cached_ = false;
    RenderSurface cache_surface_;
    std::unique_ptr<PixelOp> cache_op_;
    std::unique_ptr<Transition> transition_;

    std::vector<Owned<Element>> children_;
};

} // namespace kivrel

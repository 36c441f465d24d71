#pragma once

namespace kivrel {

class Element;

/// Hears that an element was given a new place, before the element places its children. It is the virtual base of
/// the widgets' listeners. Elements borrow their listeners, which must outlive them or see them discarded.
class EventListener {
public:
    virtual ~EventListener() = default;

    virtual void on_horizontal_layout(Element& /*element*/) {}
    virtual void on_vertical_layout(Element& /*element*/) {}
};

} // namespace kivrel

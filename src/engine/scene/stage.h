#pragma once

#include "engine/render/geometry.h"
#include "engine/scene/editable.h"

namespace kivrel {

class Element;

/// An overlay is shown over a dimmed picture of what lay below it.
enum class Layer { FullScreen, Overlay };
enum class Animate { No, Yes };

/// What elements need of the application that shows them. There is one at a time, current for as long as it lives.
class Stage {
public:
    virtual ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static bool exists();

    /// There must be one.
    static Stage& current();

    /// The size of the drawable area, which every screen is given at 0, 0.
    virtual Point client_size() const = 0;
    void fit_to_client_area(Element& screen) const;

    /// The stack borrows its screens.
    virtual void push_screen(Element& screen, Layer layer, Animate animate) = 0;

    /// False when the screen is not on the stack.
    virtual bool pop_screen(Element& screen, Animate animate) = 0;

    /// What the native text box lies over, or null.
    virtual Editable* get_edit_focus() const = 0;

    /// Opens the box over `editable`, moves it there or brings it in step with it. Null closes the box, and must not
    /// call the previous owner, which may be going.
    virtual void set_edit_focus(Editable* editable) = 0;

protected:
    Stage();
};

} // namespace kivrel

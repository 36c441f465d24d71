#pragma once

#include <string>
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/geometry.h"

namespace kivrel {

/// Where the native text box lies, what it holds and how it looks.
struct EditState {
    Point position;
    Point size;
    std::u16string text;
    bool multiline = false;
    Font font;
    Color color;
    Color background;
};

/// What the native text box can be laid over. It gives the box up before it goes.
class Editable {
public:
    virtual ~Editable() = default;

    virtual EditState edit_state() const = 0;

    /// The user changed the text in the box; `text` is all of it.
    virtual void on_edited(std::u16string_view text) = 0;
};

} // namespace kivrel

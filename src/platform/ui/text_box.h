#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/font_request.h"
#include "platform/ui/window.h"

namespace kivrel::platform {

class TextEditor;

/// The system's own text field, frameless, over a rectangle of the window. It has the keys for as long as it lives,
/// but for the soft keys, Escape and Enter in a single line, which go on to the window. Lines end in a line feed.
class TextBox {
public:
    enum class Lines { One, Many };

    struct Rgb {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
    };

    struct Look {
        FontRequest font;
        Rgb text;
        Rgb background;
    };

    /// `on_edited` is called after every change that the user makes. It may destroy the box, and so may the window's
    /// listeners.
    TextBox(Window& window, Lines lines, std::function<void()> on_edited);
    ~TextBox();

    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    Lines lines() const { return lines_; }
    std::u16string text() const;

    /// The caret goes to the end.
    void set_text(std::u16string_view text);
    void set_look(const Look& look);

    /// In the window's physical pixels.
    void place(int x, int y, int width, int height);

    /// Takes the box out of sight without taking the keys from it.
    void set_concealed(bool concealed);

private:
    Lines lines_;
    TextEditor* editor_; ///< The window's child: it may have to outlive this object, to finish handling an event.
};

} // namespace kivrel::platform

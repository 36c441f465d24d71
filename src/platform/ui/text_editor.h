#pragma once

// For the layer's own source files only.

#include <functional>

#include <QString>

#include "platform/ui/text_box.h"

class QWidget;

namespace kivrel::platform {

/// What `TextBox` needs of a widget that edits text, whether in one line or in many.
class TextEditor {
public:
    /// The new widget belongs to `parent`.
    static TextEditor* make(TextBox::Lines lines, QWidget& parent, const std::function<void()>& on_edited);

    virtual ~TextEditor() = default;

    virtual QWidget& widget() = 0;
    virtual QString content() const = 0;

    /// Does not count as an edit.
    virtual void set_content(const QString& text) = 0;
};

} // namespace kivrel::platform

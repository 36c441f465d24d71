/*
 * Puts a Qt editor as a child over the window's widget and converts texts, colours and physical
 * pixels for it. The user's edits come back through the window's queue, so that exceptions from
 * the callback reach the dispatch and not Qt.
 */
#include "platform/ui/text_box.h"

#include <algorithm>
#include <utility>

#include <QPalette>

#include "platform/system/qt_text.h"
#include "platform/ui/qt_font.h"
#include "platform/ui/screen_widget.h"
#include "platform/ui/text_editor.h"

namespace kivrel::platform {
namespace {

/// As a 565 screen shows it, or the box would stand out against the field around it.
QColor on_screen(TextBox::Rgb color) {
    const auto keep_bits = [](int channel, int bits) {
        // Drops the low bits and fills the gap with the top ones, so that full stays full: with 5
        // bits, 255 gives 248 | 7 = 255, and 200 gives 200 | 6 = 206.
        const int kept = channel >> (8 - bits) << (8 - bits);
        return kept | kept >> bits;
    };
    return {keep_bits(color.r, 5), keep_bits(color.g, 6), keep_bits(color.b, 5)};
}

} // namespace

TextBox::TextBox(Window& window, Lines lines, std::function<void()> on_edited) : lines_(lines) {
    MessageQueue& queue = window.widget_->queue();
    editor_ = TextEditor::make(lines, *window.widget_,
                               [&queue, on_edited = std::move(on_edited)] { queue.deliver(on_edited); });
    editor_->widget().show();
    editor_->widget().setFocus();
}

TextBox::~TextBox() {
    QWidget& widget = editor_->widget();
    widget.blockSignals(true);
    // The focus is handed over before hiding, so that the keys go to the window and not to a
    // widget of Qt's choice.
    widget.parentWidget()->setFocus();
    widget.hide();
    // The destructor may run inside the editor's own signal, so the widget must live until that
    // has returned.
    widget.deleteLater();
}

std::u16string TextBox::text() const {
    return from_qt(editor_->content());
}

void TextBox::set_text(std::u16string_view text) {
    editor_->set_content(to_qt(text));
}

void TextBox::set_look(const Look& look) {
    QWidget& widget = editor_->widget();
    QFont font = to_qt(look.font);
    // Physical to logical pixels: 15 at a ratio of 2 gives 7.5, rounded to 8. Qt refuses a pixel
    // size below 1.
    font.setPixelSize(std::max(1, qRound(look.font.pixel_size / widget.devicePixelRatio())));
    widget.setFont(font);

    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, on_screen(look.text));
    palette.setColor(QPalette::Base, on_screen(look.background));
    widget.setPalette(palette);
}

void TextBox::place(int x, int y, int width, int height) {
    QWidget& widget = editor_->widget();
    const qreal ratio = widget.devicePixelRatio();
    widget.setGeometry(QRectF(x / ratio, y / ratio, width / ratio, height / ratio).toRect());
}

void TextBox::set_concealed(bool concealed) {
    // A mask that lies outside the widget leaves nothing of it, whereas hiding would take its focus away.
    editor_->widget().setMask(concealed ? QRegion(-1, -1, 1, 1) : QRegion());
}

} // namespace kivrel::platform

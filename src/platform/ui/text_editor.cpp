/*
 * Wraps Qt's one-line and many-line editors behind one interface and sorts their keys. Keys meant
 * for the window are left unaccepted, so Qt offers them to the parent widget; the other presses
 * stay in the editor. Both editors report only the user's changes, each by its own means.
 */
#include "platform/ui/text_editor.h"

#include <limits>

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kivrel::platform {
namespace {

/// Decides which input is the box's and which is the window's: an event that a widget ignores goes to its parent.
template <class Widget>
class Editor : public Widget, public TextEditor {
public:
    // Mouse events that the editor does not use stop here and do not reach the window beneath as
    // clicks.
    explicit Editor(QWidget& parent) : Widget(&parent) { this->setAttribute(Qt::WA_NoMousePropagation); }

    QWidget& widget() override { return *this; }

protected:
    virtual bool is_for_window(int key) const {
        return key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_Escape || key == Qt::Key_Back;
    }

private:
    void keyPressEvent(QKeyEvent* event) override {
        const bool passes = is_for_window(event->key());
        if (passes) {
            // Text still being composed is made final first, so the window finds it in the box
            // when it acts on the key.
            QGuiApplication::inputMethod()->commit();
        } else {
            Widget::keyPressEvent(event);
        }
        // Set after the base class has run, because that ignores keys it has no use for, and these
        // would otherwise go on to the window.
        event->setAccepted(!passes);
    }

    /// The key may have gone down in the window, even before the box opened.
    void keyReleaseEvent(QKeyEvent* event) override { event->ignore(); }

    // Keeps Tab from moving the focus out of the box.
    bool focusNextPrevChild(bool /*next*/) override { return false; }
};

class LineEditor final : public Editor<QLineEdit> {
public:
    LineEditor(QWidget& parent, const std::function<void()>& on_edited) : Editor(parent) {
        setFrame(false);
        // The negative margin takes back the space that the line edit leaves before its text, so
        // that the text starts at the box's edge.
        setTextMargins(-kBuiltInMargin, 0, 0, 0);
        // Without this, Qt would cut the text at its default limit of 32767 characters.
        setMaxLength(std::numeric_limits<int>::max());
        // Unlike `textChanged`, this signal stays silent on `setText`, so `set_content` needs no
        // blocker here.
        connect(this, &QLineEdit::textEdited, on_edited);
    }

    QString content() const override { return text(); }
    void set_content(const QString& text) override { setText(text); }

private:
    static constexpr int kBuiltInMargin = 2;

    bool is_for_window(int key) const override {
        return key == Qt::Key_Return || key == Qt::Key_Enter || Editor::is_for_window(key);
    }
};

class ParagraphEditor final : public Editor<QPlainTextEdit> {
public:
    ParagraphEditor(QWidget& parent, const std::function<void()>& on_edited) : Editor(parent) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(0);
        connect(this, &QPlainTextEdit::textChanged, on_edited);
    }

    /// The raw text, because the plain one would turn no-break spaces into blanks.
    QString content() const override {
        return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }

    void set_content(const QString& text) override {
        // `textChanged` fires for changes by the program too. Only the editor's own signals are
        // blocked; those of its document still update the display.
        const QSignalBlocker silence(this);
        setPlainText(text);
        // `setPlainText` leaves the caret at the start, whereas the line edit's `setText` puts it
        // at the end by itself.
        moveCursor(QTextCursor::End);
    }
};

} // namespace

TextEditor* TextEditor::make(TextBox::Lines lines, QWidget& parent, const std::function<void()>& on_edited) {
    // The parent widget owns the new editor, so the caller gets a plain pointer.
    if (lines == TextBox::Lines::One) return new LineEditor(parent, on_edited);
    return new ParagraphEditor(parent, on_edited);
}

} // namespace kivrel::platform

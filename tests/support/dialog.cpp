/*
 * Reads and answers a QDialog through its child widgets, so a test need not know the dialog's
 * class. The readers look the children up by type on each call and keep nothing, so they follow a
 * dialog that changes while it is up.
 */
#include "support/dialog.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/system/qt_text.h"

namespace kivrel::test {

using platform::from_qt;
using platform::to_qt;

bool Dialog::is_up() const {
    return dialog_.isVisible();
}

std::u16string Dialog::title() const {
    return from_qt(dialog_.windowTitle());
}

std::u16string Dialog::text() const {
    QStringList lines;
    for (const QLabel* label : dialog_.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) lines << label->text();
    }
    return from_qt(lines.join(u'\n'));
}

std::vector<std::u16string> Dialog::fields() const {
    std::vector<std::u16string> texts;
    for (const QLineEdit* field : dialog_.findChildren<QLineEdit*>()) texts.push_back(from_qt(field->text()));
    return texts;
}

std::vector<std::u16string> Dialog::buttons() const {
    std::vector<std::u16string> texts;
    for (const QPushButton* button : dialog_.findChildren<QPushButton*>()) texts.push_back(from_qt(button->text()));
    return texts;
}

// The index counts as fields() does and must be below its size. Selecting everything first makes
// the insertion replace the old text, and insert, as typing does, passes through the field's
// validator.
void Dialog::fill(std::size_t field, std::u16string_view text) {
    QLineEdit& edit = *dialog_.findChildren<QLineEdit*>().at(static_cast<qsizetype>(field));
    edit.selectAll();
    edit.insert(to_qt(text));
}

bool Dialog::asks_for_file() const {
    return dialog_.inherits("QFileDialog");
}

bool Dialog::fits_in_its_window() const {
    const QWidget* window = dialog_.parentWidget();
    return window == nullptr || (dialog_.width() <= window->width() && dialog_.height() <= window->height());
}

// The object name is that of the name field in Qt's own file dialog, so this is only for a dialog
// for which asks_for_file() holds.
void Dialog::choose_file(const std::filesystem::path& file) {
    dialog_.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
    accept();
}

void Dialog::accept() {
    dialog_.accept();
}

} // namespace kivrel::test

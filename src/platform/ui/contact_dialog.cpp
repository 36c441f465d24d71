/*
 * Builds one modal form from pairs of label and text and runs it in two ways: read-only with a
 * Close button, or editable with Save and Cancel. Both entry points add their rows one by one and
 * then block in exec() until the user is done. The editing one keeps pointers to the line edits,
 * which belong to the dialog, and so reads them back while the dialog still exists.
 */
#include "platform/ui/contact_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/system/qt_text.h"
#include "platform/ui/dialog_parent.h"

namespace kivrel::platform {
namespace {

class FormDialog : public QDialog {
public:
    explicit FormDialog(QDialogButtonBox::StandardButtons choices) : QDialog(dialog_parent()) {
        setWindowTitle(QStringLiteral("Contact"));
        auto* scroller = new QScrollArea(this);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(new QWidget);
        form_ = new QFormLayout(scroller->widget());
        form_->setRowWrapPolicy(QFormLayout::WrapLongRows);

        auto* buttons = new QDialogButtonBox(choices, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* column = new QVBoxLayout(this);
        column->addWidget(scroller);
        column->addWidget(buttons);
        if (parentWidget() != nullptr) resize(parentWidget()->size());
    }

    QLineEdit& add_line(const ContactRow& row) {
        auto* line = new QLineEdit(to_qt(row.text));
        // Setting the text leaves the cursor at its end, so a long text would show only its tail.
        line->setCursorPosition(0);
        form_->addRow(to_qt(row.label), line);
        // The new row is already counted, so this picks the first one.
        if (form_->rowCount() == 1) line->setFocus();
        return *line;
    }

private:
    QFormLayout* form_;
};

} // namespace

void view_contact_dialog(std::span<const ContactRow> rows) {
    FormDialog dialog(QDialogButtonBox::Close);
    for (const ContactRow& row : rows) {
        if (!row.text.empty()) dialog.add_line(row).setReadOnly(true);
    }
    dialog.exec();
}

std::vector<EditedRow> edit_contact_dialog(std::span<const ContactRow> rows) {
    FormDialog dialog(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    std::vector<const QLineEdit*> lines;
    for (const ContactRow& row : rows) lines.push_back(&dialog.add_line(row));
    if (dialog.exec() != QDialog::Accepted) return {};

    // Asking the lines, not comparing texts: a line shortens a very long text, which is no edit of the user's.
    std::vector<EditedRow> edited;
    // Each row got a line, blank ones too, so an index into `lines` is also one into `rows`.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index]->isModified()) edited.push_back({index, from_qt(lines[index]->text())});
    }
    return edited;
}

} // namespace kivrel::platform

#include "platform/ui/picture_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QStandardPaths>

#include "platform/system/device_path.h"
#include "platform/system/library.h"
#include "platform/system/qt_text.h"
#include "platform/ui/dialog_parent.h"

namespace kivrel::platform {
namespace {

/// A folder that is not there would show up in the dialog as the name of a file to open.
QString start_folder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

/// The window is the screen, and Qt's own dialog is larger than a phone's: it would put its buttons out of reach.
void fit_into_window(QDialog& dialog) {
    const QWidget* window = dialog.parentWidget();
    if (window == nullptr) return;
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    dialog.setMinimumSize(0, 0);
    dialog.resize(dialog.sizeHint().boundedTo(window->size()));
}

std::optional<std::u16string> choose_file(const FileRequest& request) {
    QFileDialog dialog(dialog_parent(), to_qt(request.title), start_folder(), to_qt(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    fit_into_window(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return admit_host_file(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}

} // namespace

void provide_picture_chooser() {
    ChooseFileFunction* function = choose_file;
    provide_function(kShellLibrary, kChooseFileName, reinterpret_cast<AnyFunction>(function));
}

} // namespace kivrel::platform

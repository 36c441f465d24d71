#include "platform/ui/picture_chooser.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/system/device_path.h"
#include "platform/system/library.h"
#include "platform/system/qt_text.h"
#include "platform/ui/dialog_parent.h"

namespace kivrel::platform {
namespace {

std::optional<std::u16string> choose_file(const FileRequest& request) {
    QFileDialog dialog(dialog_parent(), to_qt(request.title),
                       QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), to_qt(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return admit_host_file(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}

} // namespace

void provide_picture_chooser() {
    ChooseFileFunction* function = choose_file;
    provide_function(kShellLibrary, kChooseFileName, reinterpret_cast<AnyFunction>(function));
}

} // namespace kivrel::platform

#include "platform/phone/book/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <QDateTime>
#include <QStandardPaths>

#include "platform/phone/book/write_failure.h"
#include "platform/system/clock.h"
#include "platform/system/descriptor.h"
#include "platform/system/failure.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;

/// Leaves room for a number and the endings.
constexpr std::size_t kLongestStem = 200;

std::error_code make_folder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return last_error();
    std::error_code error;
    return fs::is_directory(folder, error) || error ? error : std::make_error_code(std::errc::not_a_directory);
}

/// The user's trash, made when missing. Nothing when it cannot be made or used, and `error` says why.
std::optional<fs::path> open_trash(std::error_code& error) {
    const fs::path data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    if (!data.is_absolute()) { // nor is the working directory the place for it
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    const fs::path trash = data / "Trash";
    fs::create_directories(data, error);
    for (const fs::path& folder : {trash, trash / "files", trash / "info"}) {
        if (!error) error = make_folder(folder);
    }
    return error ? std::nullopt : std::optional(trash);
}

/// Writes what a file manager needs to put the file back. Creating it also reserves the name in the trash.
std::error_code write_origin(const fs::path& note, const fs::path& file) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(utc_now()));
    const QByteArray text = "[Trash Info]\nPath=" + QByteArray(file.c_str()).toPercentEncoding("/") +
                            "\nDeletionDate=" + now.toString(Qt::ISODate).toLatin1() + "\n";
    const Descriptor descriptor(::open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!descriptor || ::write(descriptor.get(), text.constData(), text.size()) < 0) return last_error();
    return {};
}

std::error_code move_anywhere(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error != std::errc::cross_device_link) return error;
    fs::copy(from, to, fs::copy_options::copy_symlinks, error);
    if (!error) fs::remove(from, error);
    if (error) ::unlink(to.c_str());
    return error;
}

// QFile::moveToTrash only renames, so it fails for a folder on another disk.
std::error_code move_to_trash(const fs::path& file, const fs::path& trash) {
    for (int number = 1;; ++number) {
        const std::string name = file.stem().string().substr(0, kLongestStem) +
                                 (number > 1 ? "." + std::to_string(number) : "") + file.extension().string();
        const fs::path place = trash / "files" / name;
        const fs::path note = trash / "info" / (name + ".trashinfo");
        std::error_code error;
        if (fs::exists(fs::symlink_status(place, error))) continue;
        error = write_origin(note, file);
        if (error == std::errc::file_exists) continue;
        if (!error) error = move_anywhere(file, place);
        if (error) ::unlink(note.c_str());
        return error;
    }
}

} // namespace

WriteResult<> discard_file(const fs::path& file) {
    // A trash that cannot be reached is no reason to destroy the card: the user may want it back.
    std::error_code error;
    if (const std::optional<fs::path> trash = open_trash(error)) error = move_to_trash(file, *trash);
    if (!error) return {};
    report_failure("cannot move to the trash", file, error);
    // Whichever end of the move refused, a folder that may not be written would have kept the file anyway.
    if (::faccessat(AT_FDCWD, file.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return WriteFailure::ReadOnly;
    }
    return failure_of(error) == WriteFailure::NoRoom ? WriteFailure::NoRoom : WriteFailure::Trash;
}

} // namespace kivrel::platform

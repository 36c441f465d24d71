/*
 * Reads and writes whole files and resolves names relative to a source, reporting failures through
 * Location::fail as a CompileError.
 */
#include "skin_compiler/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "skin_compiler/skin_compiler.h"

namespace kivrel::skin_compiler {

void Location::fail(const QString& message) const {
    throw CompileError((file + ':' + QString::number(line) + ": " + message).toStdString());
}

QString Location::resolve(const QString& name) const {
    // "../b" named in "skins/a" becomes "b". The cleaned form matters to the expander, which finds
    // include cycles by comparing paths as text.
    return QDir::cleanPath(QFileInfo(file).dir().filePath(name));
}

QByteArray read_file(const QString& path, const Location& named_at) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) named_at.fail("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void write_file(const QString& path, const QByteArray& bytes) {
    // The result is not looked at, since a folder that could not be made shows up when the file is
    // opened.
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // A short write counts as a failure; without the commit the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Location{path}.fail("cannot write it: " + file.errorString());
    }
}

} // namespace kivrel::skin_compiler

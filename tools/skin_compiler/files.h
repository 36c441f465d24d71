#pragma once

#include <QByteArray>
#include <QString>

namespace kivrel::skin_compiler {

/// A place in a source.
struct Location {
    QString file;
    qint64 line = 1;

    /// Throws a `CompileError` that reads "file:line: message".
    [[noreturn]] void fail(const QString& message) const;

    /// The path of a file that is named at this place, and so relative to this file's folder.
    QString resolve(const QString& name) const;
};

/// A failure is reported at `named_at`.
QByteArray read_file(const QString& path, const Location& named_at);

/// Creates the folder when it is missing, and replaces the file as a whole or not at all.
void write_file(const QString& path, const QByteArray& bytes);

} // namespace kivrel::skin_compiler

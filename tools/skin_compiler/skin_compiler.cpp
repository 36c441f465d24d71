/*
 * Compiles a skin or a text file from its source to what is written on disk. A skin is expanded,
 * resolved and encoded in memory before the first write; its pictures go out first and the skin
 * file last. Texts are checked line by line and gathered in one string, so a bad line stops the
 * work before the output is written.
 */
#include "skin_compiler/skin_compiler.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>

#include "skin_compiler/expander.h"
#include "skin_compiler/skin_builder.h"
#include "skin_compiler/skin_writer.h"

namespace kivrel::skin_compiler {
namespace {

QString to_qstring(const std::filesystem::path& path) {
    return QDir::cleanPath(QString::fromStdString(path.string()));
}

/// The program reads "key = value" as the value "= value" and lets a later line win, both without a word.
void check_entry(const QString& line, QSet<QString>& keys, const Location& where) {
    static const QRegularExpression kEntry(R"(^([^\s=]+)=)");
    // The decoder puts this character in place of bad bytes, so one typed on purpose is refused
    // too.
    if (line.contains(QChar::ReplacementCharacter)) where.fail("the line is not valid UTF-8");
    const QString key = kEntry.match(line).captured(1);
    if (key.isEmpty()) where.fail("expected key=value, with no blank before the '='");
    if (keys.contains(key)) where.fail("the key '" + key + "' is defined twice");
    keys.insert(key);
}

} // namespace

void compile_skin(const std::filesystem::path& source, const std::filesystem::path& output) {
    const QFileInfo skin_file(to_qstring(output));
    // Only the last suffix is cut off: "dark.v2.skin" gives the name "dark.v2".
    const SkinModel skin = build_skin(expand_source(to_qstring(source)), skin_file.completeBaseName());
    const QByteArray bytes = encode_skin(skin);
    for (const NamedImage& image : skin.images) {
        write_file(skin_file.dir().filePath(image.name + ".bmp"), encode_bmp(image.pixels));
    }
    write_file(skin_file.filePath(), bytes);
}

void compile_texts(const std::filesystem::path& source, const std::filesystem::path& output) {
    Location where{to_qstring(source)};
    QSet<QString> keys;
    QString entries;
    // Stateless turns a sequence cut off at the end of the file into an error instead of keeping
    // it for a next call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (const QString& line : QString(decode(read_file(where.file, where))).remove('\r').split('\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith("//")) {
            check_entry(line, keys, where);
            entries += line + "\r\n";
        }
        // Skipped lines count too, so that messages name the right line.
        ++where.line;
    }
    write_file(to_qstring(output), QStringEncoder(QStringEncoder::Utf16LE).encode(QChar::ByteOrderMark + entries));
}

} // namespace kivrel::skin_compiler

#pragma once

#include <filesystem>
#include <stdexcept>

/// Turns the readable sources of skins and texts (docs/skins.md) into the files that the program loads.
namespace kivrel::skin_compiler {

/// A mistake in a source, or a file that cannot be read or written. The message begins with the file and the line.
class CompileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the skin file `output`, and beside it each picture as `<skin name>_<picture name>.bmp`.
void compile_skin(const std::filesystem::path& source, const std::filesystem::path& output);

/// Writes UTF-8 `key=value` lines as UTF-16LE with the mark, without the blank lines and those that begin with "//".
void compile_texts(const std::filesystem::path& source, const std::filesystem::path& output);

} // namespace kivrel::skin_compiler

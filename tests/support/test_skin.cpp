/*
 * Takes skin or language text through real files in the scratch home: it is written out, compiled
 * if it is a skin, and loaded by its device path. Failures surface as exceptions, so a fixture
 * never goes on with a half-loaded bundle.
 */
#include "support/test_skin.h"

#include <stdexcept>

#include "platform/system/device_path.h"
#include "platform/system/encoding.h"
#include "skin_compiler/skin_compiler.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "utility/paths.h"

namespace kivrel::test {
namespace {

std::filesystem::path on_host(std::u16string_view path) {
    return platform::place_on_host(expand_path(path)).value();
}

} // namespace

std::u16string compile_test_skin(std::string_view source, std::string_view name) {
    const std::filesystem::path source_file = on_host(u"/Temp/skin.xml");
    // The opening tag shares a line with the source's start, so line numbers in the compiler's
    // messages are those of `source`.
    write_file(source_file, "<skin>" + std::string(source) + "</skin>");
    std::u16string path = u"%app_path%/skins/bin/" + platform::from_utf8(name) + u".skin";
    skin_compiler::compile_skin(source_file, on_host(path));
    return path;
}

void load_test_skin(Properties& bundle, std::string_view source, int dpi) {
    start_gui();
    // Uses the default name, so each load overwrites the previous `test.skin`.
    if (!bundle.load_skin(compile_test_skin(source), {.dpi = dpi})) {
        throw std::runtime_error("the compiled skin does not load");
    }
}

void load_test_language(Properties& bundle, std::string_view lines) {
    constexpr std::u16string_view kPath = u"/Temp/test.lng";
    write_file(on_host(kPath), utf16_file(platform::from_utf8(lines)));
    if (!bundle.load(kPath)) throw std::runtime_error("the language does not load");
}

} // namespace kivrel::test

/*
 * Compiles one source file into one output file, picking the skin or the text compiler by the
 * source's extension. A wrong number of arguments or a CompileError prints to standard error and
 * gives a failing exit status, which a build can act on.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

#include "skin_compiler/skin_compiler.h"

int main(int argc, char** argv) {
    using namespace kivrel::skin_compiler;
    const std::vector<std::filesystem::path> files(argv + 1, argv + argc);
    if (files.size() != 2) {
        std::cerr << "usage: compile_asset SOURCE.xml OUTPUT.skin\n"
                     "       compile_asset SOURCE.txt OUTPUT      (a language, or the dial pad's letters)\n";
        return EXIT_FAILURE;
    }
    try {
        // The extension is compared with its case, so a source ending in ".XML" goes to the text
        // compiler.
        const auto compile = files.front().extension() == ".xml" ? compile_skin : compile_texts;
        compile(files.front(), files.back());
    } catch (const CompileError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

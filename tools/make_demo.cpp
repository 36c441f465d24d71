/*
 * Builds a demo home in the folder given as the one argument, then prints the environment settings
 * for it; errors go to stderr with a failing exit code, which keeps stdout to settings.
 */
#include <cstdlib>
#include <iostream>

#include "demo_data/demo_home.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo EMPTY_FOLDER    (then prints the environment for running on it, a line each)\n";
        return EXIT_FAILURE;
    }
    try {
        // Absolute, so that the path stays right from another working directory.
        const std::filesystem::path home = std::filesystem::absolute(argv[1]);
        kivrel::demo::make_demo_home(home);
        for (const std::string& setting : kivrel::demo::demo_environment(home)) std::cout << setting << '\n';
    } catch (const std::exception& error) {
        std::cerr << "make_demo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

#include <cstdlib>
#include <iostream>

#include "demo_data/demo_home.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo EMPTY_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        kivrel::demo::make_demo_home(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_demo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

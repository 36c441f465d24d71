/*
 * Writes sample contacts first, since the mobile numbers which that step returns feed the sample
 * calls.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/phone_data.h"

/// Writes FOLDER/contacts and FOLDER/calls.db. Batches whose numbers do not overlap can share an address book.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_sample_data FOLDER FIRST_NUMBER CONTACTS CALLS\n";
        return EXIT_FAILURE;
    }
    // std::stoi throws on text that does not start with a number or is out of range, so that ends
    // in the handler below too.
    try {
        const std::filesystem::path folder = argv[1];
        // The count goes before the first number here, the reverse of the command line.
        const auto mobiles =
            kivrel::test::write_sample_contacts(folder / "contacts", std::stoi(argv[3]), std::stoi(argv[2]));
        kivrel::test::write_sample_calls(folder / "calls.db", std::stoi(argv[4]), mobiles);
    } catch (const std::exception& error) {
        std::cerr << "make_sample_data: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

#pragma once

#include <span>
#include <vector>

namespace kivrel::contacts {

// favorites.dat holds the line "count=2", then "f0=123" and "f1=-45": the item ids of the favourites.

/// The item ids in the order of their indexes. What is missing or makes no sense is skipped.
std::vector<int> read_favorites_file();

/// A crash at any moment leaves the old list or the new one.
void write_favorites_file(std::span<const int> oids);

} // namespace kivrel::contacts

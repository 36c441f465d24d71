#pragma once

#include <filesystem>

namespace kivrel::demo {

/// Makes `folder` a home with invented contacts, photos and favourites, and a call history in `calls.db` that ends
/// about now. Moves this process to that home. Throws when the folder holds anything, or when a write fails.
void make_demo_home(const std::filesystem::path& folder);

} // namespace kivrel::demo

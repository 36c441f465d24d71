#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kivrel::demo {

/// Makes `folder` a home with invented contacts, photos and favourites, and a call history in `calls.db` that ends
/// about now. Moves this process to that home. Throws when the folder holds anything, or when a write fails.
void make_demo_home(const std::filesystem::path& folder);

/// The environment, as NAME=VALUE texts, in which the program runs on such a home and leaves nothing outside it: also
/// what it gives to the desktop, such as a deleted contact for the trash, stays in the home. The desktop's own data,
/// such as the programs that open links and mail, is still found.
std::vector<std::string> demo_environment(const std::filesystem::path& home);

} // namespace kivrel::demo

#pragma once

#include <string>

namespace kivrel::demo {

/// The bytes of a PNG file with a flat, friendly figure. The same seed gives the same figure.
std::string draw_portrait(std::size_t seed);

} // namespace kivrel::demo

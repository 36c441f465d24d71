/*
 * Fills spans of pixels with one colour or darkens them. Darkening is settled when a DarkenOp is
 * made: its level is rounded to sixteenths, which select one of 17 ready-made functions. Each of
 * these has its terms built in as constants, so nothing is looked up per pixel.
 */
#include "engine/render/fill_op.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kivrel {
namespace {

constexpr int kLevelsPerSixteenth = 16;
constexpr int kAllSixteenths = 16;

/// How many times each term counts towards a darkened channel. No sum leaves its channel.
struct Terms {
    int whole, half, quarter, eighth, sixteenth, one;
};

// The index is the number of sixteenths. Row 13, for instance, is 1 - 1/4 + 1/16 = 13/16.
constexpr std::array<Terms, kAllSixteenths + 1> kTermsBySixteenths = {{
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0},
    {0, 0, 0, 1, 0, 0},
    {0, 0, 1, 0, -1, 0},
    {0, 0, 1, 0, 0, 0},
    {0, 0, 1, 0, 1, 1},
    {0, 1, 0, -1, 0, 0},
    {0, 1, 0, 0, -1, 0},
    {0, 1, 0, 0, 0, 0},
    {0, 1, 0, 0, 1, 1},
    {0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 1},
    {1, 0, -1, 0, 0, 0},
    {1, 0, -1, 0, 1, 0},
    {1, 0, 0, -1, 0, 0},
    {1, 0, 0, 0, -1, 0},
    {1, 0, 0, 0, 0, 0},
}};

/// What rounds a darkened pixel up: 1 in red and in blue, and 3 in the finer steps of green.
constexpr Pixel kOne = 0x0861;

template <std::size_t Sixteenths>
void darken(std::span<Pixel> pixels) {
    constexpr Terms kTerms = kTermsBySixteenths[Sixteenths];
#pragma GCC unroll 4
    for (Pixel& pixel : pixels) {
        // Adds up all three channels at once in one integer, which works only because no term sum
        // spills into a neighbouring channel.
        pixel = static_cast<Pixel>(kTerms.whole * pixel + kTerms.half * scaled_down<1>(pixel) +
                                   kTerms.quarter * scaled_down<2>(pixel) + kTerms.eighth * scaled_down<3>(pixel) +
                                   kTerms.sixteenth * scaled_down<4>(pixel) + kTerms.one * kOne);
    }
}

// Entry n is darken<n>, so this table and the one of terms share their index.
constexpr auto kDarkenBySixteenths = []<std::size_t... Sixteenths>(std::index_sequence<Sixteenths...>) {
    return std::array{&darken<Sixteenths>...};
}
(std::make_index_sequence<kTermsBySixteenths.size()>());

std::size_t nearest_sixteenths(int level) {
    // Levels outside 0 to 256 are clamped, which keeps the index inside the table. Adding half a
    // step rounds to the nearest: 7 gives 0, 8 gives 1, 100 gives 6 and 300 gives 16.
    const int bounded = std::clamp(level, 0, kAllSixteenths * kLevelsPerSixteenth);
    return static_cast<std::size_t>((bounded + kLevelsPerSixteenth / 2) / kLevelsPerSixteenth);
}

} // namespace

void ColorFillOp::fill_span(std::span<Pixel> pixels) const {
    // With a local copy, the compiler need not reload the member after each write to a pixel.
    const Pixel color = color_;
#pragma GCC unroll 4
    for (Pixel& pixel : pixels) pixel = color;
}

DarkenOp::DarkenOp(int level) : darken_(kDarkenBySixteenths[nearest_sixteenths(level)]) {}

} // namespace kivrel

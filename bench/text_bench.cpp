// The texts of one screen of the contacts list at 192 dpi.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "support/gui.h"
#include "support/scratch_home.h"

namespace kivrel {
namespace {

constexpr Point kFrame{480, 640};
constexpr Point kBox{400, 40};
constexpr int kTextsPerScreen = 30;

std::u16string random_name(std::mt19937& random) {
    constexpr int kLetters = 26;
    std::u16string name;
    for (const int length : {6, 8}) {
        name += name.empty() ? u"" : u" ";
        for (int i = 0; i < length; ++i) {
            name += static_cast<char16_t>((i == 0 ? u'A' : u'a') + random() % kLetters);
        }
    }
    return name;
}

enum class Names { Known, New };

void draw_screens(benchmark::State& state, Names names) {
    const test::ScratchHome home;
    test::start_gui();
    const Font font({.face = u"Inter", .size = 10, .scale = 2});
    RenderSurface frame(kFrame);
    std::mt19937 random;
    for ([[maybe_unused]] auto iteration : state) {
        std::mt19937 repeated;
        for (int i = 0; i < kTextsPerScreen; ++i) {
            const std::u16string name = random_name(names == Names::New ? random : repeated);
            benchmark::DoNotOptimize(font.extents(name));
            font.draw_text(frame, {240, 244, 248}, name, {0, i * (kFrame.y - kBox.y) / kTextsPerScreen}, kBox,
                           HAlign::Left, VAlign::Center, Overflow::Ellipsis);
        }
    }
}

void text_known_names(benchmark::State& state) {
    draw_screens(state, Names::Known);
}

void text_new_names(benchmark::State& state) {
    draw_screens(state, Names::New);
}

BENCHMARK(text_known_names)->Unit(benchmark::kMicrosecond);
BENCHMARK(text_new_names)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivrel

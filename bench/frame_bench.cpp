// One 480x640 frame through each pixel operation. The targets are multiples of frame_memcpy in the same run:
// 2 for frame_copy and frame_fill, 4 for frame_darken, 12 for frame_translucent, 50 for frame_mask.

#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/render/mask_op.h"
#include "engine/render/render_surface.h"
#include "support/surfaces.h"

namespace kivrel {
namespace {

constexpr Point kFrame{480, 640};
constexpr int kHalfLevel = 128;

template <class Draw>
void draw_frames(benchmark::State& state, Draw draw) {
    MemorySurface source_pixels = test::noise(kFrame, 1);
    MemorySurface frame_pixels = test::noise(kFrame, 2);
    const RenderSurface source(source_pixels);
    RenderSurface frame(frame_pixels);
    for ([[maybe_unused]] auto iteration : state) {
        draw(source, frame);
        benchmark::DoNotOptimize(frame_pixels.row(0));
        benchmark::ClobberMemory();
    }
}

void blit_frames(benchmark::State& state, const PixelOp& op) {
    draw_frames(state, [&](const RenderSurface& source, RenderSurface& frame) { source.blit(frame, {}, op); });
}

void fill_frames(benchmark::State& state, const FillOp& op) {
    draw_frames(state, [&](const RenderSurface&, RenderSurface& frame) { frame.fill({}, kFrame, op); });
}

void frame_memcpy(benchmark::State& state) {
    draw_frames(state, [](const RenderSurface& source, RenderSurface& frame) {
        std::memcpy(frame.target()->row(0), source.target()->row(0), sizeof(Pixel) * kFrame.x * kFrame.y);
    });
}

void frame_copy(benchmark::State& state) {
    blit_frames(state, CopyOp());
}

void frame_fill(benchmark::State& state) {
    fill_frames(state, ColorFillOp(to_565({24, 100, 216})));
}

void frame_darken(benchmark::State& state) {
    constexpr int kLevelWithMostTerms = 176;
    fill_frames(state, DarkenOp(kLevelWithMostTerms));
}

void frame_translucent(benchmark::State& state) {
    blit_frames(state, AlphaLevelOp(kHalfLevel));
}

void frame_mask(benchmark::State& state) {
    blit_frames(state, MaskOp(Picture::from_surface(test::noise(kFrame, 3))));
}

/// A picture four pixels square, zoomed and repeated over the frame, as a skin's backgrounds are.
void frame_banded(benchmark::State& state) {
    Picture picture = Picture::from_surface(test::noise({4, 4}, 4));
    picture.bands = {{0, 0}, {2, 2}, {6, 6}, {8, 8}, 1};
    draw_frames(state, [&](const RenderSurface&, RenderSurface& frame) { picture.draw(frame, {}, kFrame, CopyOp()); });
}

BENCHMARK(frame_memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_copy)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_fill)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_darken)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_translucent)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_mask)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_banded)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivrel

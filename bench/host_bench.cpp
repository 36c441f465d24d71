#include <benchmark/benchmark.h>

#include "engine/scene/panel.h"
#include "host/application.h"
#include "support/gui.h"
#include "support/scratch_home.h"

namespace kivrel {
namespace {

/// The window with an empty screen in it, so that what is measured is the host's own share of a frame.
struct BareHost : MessageSink {
    BareHost() {
        test::start_gui();
        app.emplace(u"Quillbook");
        app->use_direct_display(Orientation::Upright);
        app->push_screen(screen, Layer::FullScreen, Animate::No);
        app->set_contact_sink(this);
        app->open_gate();
    }

    void attach_window(platform::MessagePort& port) override { window = &port; }

    void on_window_message(const platform::Message& /*message*/) override {
        --notices_waiting;
        screen.request_repaint();
    }

    test::ScratchHome home;
    std::optional<Application> app;
    Panel screen;
    platform::MessagePort* window = nullptr;
    int notices_waiting = 0;
};

void turn_with_nothing_to_draw(benchmark::State& state) {
    BareHost host;
    for ([[maybe_unused]] auto _ : state) host.app->turn();
}

void turn_that_presents_a_frame(benchmark::State& state) {
    BareHost host;
    for ([[maybe_unused]] auto _ : state) {
        host.screen.request_repaint();
        host.app->turn();
    }
}

void thousand_notices(benchmark::State& state) {
    constexpr int kNotices = 1000;
    BareHost host;
    double frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (; host.notices_waiting < kNotices; ++host.notices_waiting) host.window->post({});
        for (; host.notices_waiting > 0; ++frames) host.app->turn();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

BENCHMARK(turn_with_nothing_to_draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(turn_that_presents_a_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(thousand_notices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivrel

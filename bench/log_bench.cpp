#include <benchmark/benchmark.h>

#include "support/scratch_home.h"
#include "utility/log.h"
#include "utility/registry.h"

namespace kivrel {
namespace {

void log_off(benchmark::State& state) {
    const test::ScratchHome home;
    reg_set_dword(uR"(HKEY_CURRENT_USER\Software\Brenmar)", u"Log", 0);
    while (state.KeepRunning()) benchmark::DoNotOptimize(&get_log());
}
BENCHMARK(log_off)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivrel

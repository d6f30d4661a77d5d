// What a button press costs beyond its pauses: on the simulated desktop Sleep only moves
// the virtual clock, so the time measured is the press's own work (refresh, discovery,
// parsing and posting) against a logger with a few dozen other windows about.
#include <benchmark/benchmark.h>

#include "engine/ButtonPress.h"
#include "tests/engine/CommandFixture.h"

namespace quillo {
namespace {

void PressOverhead(benchmark::State& state, const char* commands) {
    CommandFixture f(1);
    for (int i = 0; i < 40; ++i) f.scene.TopLevel("other" + std::to_string(i), "Window", {});
    f.firstKeyboardSend = 0;
    for (auto _ : state) {
        f.desk.journal.Clear();
        PressCommandString(f.Context(), commands);
    }
}
BENCHMARK_CAPTURE(PressOverhead, key, "[F2]")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressOverhead, menus, "{195}{101}")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressOverhead, text, "CQ TEST")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressOverhead, macro, "<12>")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillo

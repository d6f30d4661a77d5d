// What the store costs on the host implementation: a first start's catalogue seeding
// (265 reads and writes into a growing file) and one full read of a contest file.
#include <benchmark/benchmark.h>

#include "platform/sim/SimDesktop.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

namespace quillo {
namespace {

constexpr char kSettings[] = "C:\\Quillo\\Quillo.ini";

void SeedFreshSettingsFile(benchmark::State& state) {
    for (auto _ : state) {
        sim::SimDesktop desk;
        SeedCommandCatalogue(ProfileFile{desk.profiles, kSettings});
        benchmark::DoNotOptimize(desk.files.Read(kSettings));
    }
}
BENCHMARK(SeedFreshSettingsFile)->Unit(benchmark::kMicrosecond);

void SeedExistingSettingsFile(benchmark::State& state) {
    sim::SimDesktop desk;
    const ProfileFile settings{desk.profiles, kSettings};
    SeedCommandCatalogue(settings);
    for (auto _ : state) {
        SeedCommandCatalogue(settings);
    }
}
BENCHMARK(SeedExistingSettingsFile)->Unit(benchmark::kMicrosecond);

void ReadAllContestKeys(benchmark::State& state) {
    sim::SimDesktop desk;
    const ProfileFile contest{desk.profiles, kSettings};
    SeedContestFile(contest);
    SeedCommandCatalogue(contest);  // a first start's file: contest and catalogue in one
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadContestSettings(contest, SettingsReader::Layout));
        benchmark::DoNotOptimize(ReadButtonMap(contest));
        for (int radio = 0; radio < 4; ++radio) {
            benchmark::DoNotOptimize(ReadRttyReceiverMap(contest, radio));
            benchmark::DoNotOptimize(ReadRttyKeyboardMap(contest, radio));
        }
    }
}
BENCHMARK(ReadAllContestKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillo

BENCHMARK_MAIN();

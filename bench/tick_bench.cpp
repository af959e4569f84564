// What one tick costs, by kind: on the real play window (Qt's offscreen
// platform, shown, so every yield repaints what changed) and on the tests'
// recording window, which draws nothing. Each iteration sets the board up
// untimed, then times one run of the tick and the yield after it that
// paints its last change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <string>

#include "boards.h"
#include "shown_game.h"
#include "recording_window.h"

namespace {

void TimeTicks(benchmark::State& state, logic& game, PlayWindow& window, Services& services, TickKind kind,
               RecordingWindow* recorder) {
    for (auto _ : state) {
        PrepareTick(game, window, services, kind);
        if (recorder) recorder->calls.clear();
        const auto start = std::chrono::steady_clock::now();
        game.Timer();
        services.Yield();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreen();
    QApplication application(argc, argv);
    ShownGame shown;
    visual& window = shown.window;
    logic& game = shown.game;

    RecordingWindow recorder;
    logic recorded(recorder, recorder);
    recorder.SetLogic(recorded);

    for (TickKind kind : kAllTickKinds) {
        const std::string name = NameOf(kind);
        benchmark::RegisterBenchmark(("window/" + name).c_str(), [&, kind](benchmark::State& state) {
            TimeTicks(state, game, window, shown.services, kind, nullptr);
        })->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
        benchmark::RegisterBenchmark(("recorder/" + name).c_str(), [&, kind](benchmark::State& state) {
            TimeTicks(state, recorded, recorder, recorder, kind, &recorder);
        })->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

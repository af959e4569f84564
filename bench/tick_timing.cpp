// The tick timer in the event loop, on the real play window (offscreen),
// with a stand-in player who keeps the game going.
//
//   tick_timing floor SECONDS   the interval at 4 ms: timeouts and ticks run per second
//   tick_timing period COUNT    at 333 ms: the periods between COUNT + 1 timeouts, in ms
//
// Prints key=value lines. A timeout is noted as the timer's event arrives,
// before the tick it starts; one that comes inside a running tick's yield
// starts no tick, and is counted as a timeout only.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "boards.h"
#include "shown_game.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes every timer event of the tick timer as it arrives.
class TimeoutWatch : public QObject {
public:
    TimeoutWatch(logic& game, QObject& timer) : game(game) { timer.installEventFilter(this); }
    std::vector<Clock::time_point> arrivals;
    long ticksRun = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            arrivals.push_back(Clock::now());
            if (!game.TickRunning()) ++ticksRun;
        }
        return false;
    }

private:
    logic& game;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "floor") != 0 && std::strcmp(argv[1], "period") != 0)) {
        std::fprintf(stderr, "usage: tick_timing floor SECONDS | period COUNT\n");
        return 2;
    }
    const bool floor = std::strcmp(argv[1], "floor") == 0;
    const double amount = std::atof(argv[2]);

    UseOffscreen();
    QApplication application(argc, argv);
    ShownGame shown;
    visual& window = shown.window;
    logic& game = shown.game;

    const int interval = floor ? 4 : 333;
    long games = 0;
    auto newGame = [&] {
        game.StartPressed();
        window.SetTimer1Interval(interval);
        ++games;
    };

    TimeoutWatch watch(game, window.Timer1);
    // Connected after the window's own relay, so it runs once the tick is done.
    QObject::connect(&window.Timer1, &QTimer::timeout, [&] {
        if (game.TickRunning()) return;
        SteerToLowestColumn(game);
        if (!window.Timer1.isActive()) newGame();  // game over: the next one at once
        if (!floor && watch.arrivals.size() > static_cast<std::size_t>(amount)) application.quit();
    });
    if (floor) QTimer::singleShot(static_cast<int>(amount * 1000), Qt::PreciseTimer, &application, &QApplication::quit);

    const auto start = Clock::now();
    newGame();
    application.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    if (floor) {
        std::printf("timeouts_per_s=%.2f\n", static_cast<double>(watch.arrivals.size()) / seconds);
        std::printf("ticks_per_s=%.2f\n", static_cast<double>(watch.ticksRun) / seconds);
        std::printf("games=%ld\n", games);
    } else {
        std::printf("periods_ms=");
        for (std::size_t i = 1; i < watch.arrivals.size(); ++i) {
            const double ms = std::chrono::duration<double, std::milli>(watch.arrivals[i] - watch.arrivals[i - 1]).count();
            std::printf("%s%.3f", i > 1 ? "," : "", ms);
        }
        std::printf("\ngames=%ld\n", games);
    }
    return 0;
}

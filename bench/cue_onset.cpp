// The cue player heard on a null sink of a PulseAudio server of our own.
//
//   cue_onset onset N
//       Plays N short cues (the game's own, 150 ms apart, after a pause now
//       and then so that the stream also opens afresh), records the sink's
//       monitor and prints each cue's onset after its request (onsets_ms),
//       their median and 99th percentile, the worst likeness to the file
//       asked for, and the gaps of digital silence heard inside cues.
//       Then lets the player idle 10 s and prints its CPU share.
//   cue_onset serve -- PROGRAM ARGS...
//       Runs the program with PULSE_SERVER set to the server, then ends it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "cue_player.h"
#include "heard_cues.h"
#include "monitor_recording.h"
#include "pulse_server.h"

namespace {

using namespace std::chrono_literals;

void RunUntil(SoundClock::time_point t) {
    while (SoundClock::now() < t) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const std::size_t k = std::size_t(at);
    return k + 1 < v.size() ? v[k] + (v[k + 1] - v[k]) * (at - double(k)) : v.back();
}

int Onsets(PulseServer& server, int count, const std::string& dir) {
    MonitorRecording recording;
    const std::string why = recording.Start(server.Address(), PulseServer::Monitor());
    if (!why.empty()) {
        std::fprintf(stderr, "cue_onset: %s\n", why.c_str());
        return 1;
    }
    const char* names[] = {"down.wav", "box.wav", "line.wav", "off.wav"};
    std::vector<std::vector<float>> references;
    for (const char* name : names) references.push_back(Reference(dir + "/" + name));
    CuePlayer player;
    std::vector<SoundClock::time_point> asked;
    auto next = SoundClock::now() + 200ms;
    for (int i = 0; i < count; ++i) {
        RunUntil(next);
        asked.push_back(SoundClock::now());
        player.Play(QString::fromStdString(dir + "/" + names[i % 4]), false);
        // Every 25th cue after a second's quiet, when the stream has closed.
        next += (i % 25 == 24) ? 1500ms : 150ms;
    }
    RunUntil(next + 500ms);
    recording.WaitUntilRecorded(SoundClock::now());
    const std::vector<float> heard = recording.Samples();
    std::vector<double> late;
    double worst = 1;
    int gaps = 0;
    std::string list;
    for (int i = 0; i < count; ++i) {
        const std::vector<float>& reference = references[std::size_t(i % 4)];
        const double request = recording.SampleAt(asked[std::size_t(i)]);
        const Onset onset = FindOnset(heard, reference, request - 960, request + 19200, 2400);
        late.push_back((onset.sample - request) / 48.0);
        worst = std::min(worst, onset.likeness);
        list += (list.empty() ? "" : ",") + std::to_string(late.back());
        // Digital silence of 2 ms or more within the part of the cue heard before the next.
        const double end = std::min(onset.sample + double(reference.size()), recording.SampleAt(asked[std::size_t(i)] + 150ms));
        int zeros = 0;
        for (long s = long(onset.sample) + 96; s < long(end) - 96 && s < long(heard.size()); ++s) {
            zeros = heard[std::size_t(s)] == 0.0f ? zeros + 1 : 0;
            if (zeros == 96) ++gaps;
        }
    }
    std::printf("cues=%d\n", count);
    std::printf("onsets_ms=%s\n", list.c_str());
    std::printf("onset_median_ms=%.2f\n", Percentile(late, 0.5));
    std::printf("onset_p99_ms=%.2f\n", Percentile(late, 0.99));
    std::printf("onset_max_ms=%.2f\n", Percentile(late, 1));
    std::printf("worst_likeness=%.3f\n", worst);
    std::printf("gaps=%d\n", gaps);
    std::fflush(stdout);

    // Ready and idle: the stream closes after the last cue, then nothing
    // runs; measured in Qt's own event loop, which sleeps while idle.
    RunUntil(SoundClock::now() + 1500ms);
    recording.Stop();  // its reader is ours, not the player's
    const double before = CpuSeconds();
    const auto start = SoundClock::now();
    QTimer::singleShot(10000, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    const double seconds = std::chrono::duration<double>(SoundClock::now() - start).count();
    std::printf("idle_stream_open=%d\n", player.StreamOpen() ? 1 : 0);
    std::printf("idle_cpu_pct=%.3f\n", 100 * (CpuSeconds() - before) / seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    PulseServer server;
    const std::string why = server.Start();
    if (!why.empty()) {
        std::fprintf(stderr, "cue_onset: %s\n", why.c_str());
        return 1;
    }
    setenv("PULSE_SERVER", server.Address().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    if (mode == "serve" && argc > 3 && std::string(argv[2]) == "--") {
        std::vector<std::string> command(argv + 3, argv + argc);
        const pid_t child = Spawn(command, {}, -1, -1);
        int status = 1;
        if (child > 0) waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    if (mode == "onset" && argc > 2) {
        QCoreApplication app(argc, argv);
        std::string dir = argv[0];
        dir = dir.substr(0, dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
        return Onsets(server, std::atoi(argv[2]), dir.empty() ? "." : dir);
    }
    std::fprintf(stderr, "usage: cue_onset onset N | cue_onset serve -- PROGRAM ARGS...\n");
    return 2;
}

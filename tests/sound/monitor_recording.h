#pragma once
// What a PulseAudio sink plays, recorded from its monitor with parec as mono
// 16-bit samples at 48000 Hz, with each sample's time on the steady clock.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using SoundClock = std::chrono::steady_clock;

class MonitorRecording {
public:
    static constexpr int kRate = 48000;

    MonitorRecording() = default;
    ~MonitorRecording() { Stop(); }
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // Starts parec on source of the server at address and waits for its first
    // samples; an empty string, or why not.
    std::string Start(const std::string& address, const std::string& source);
    // Ends parec; what it recorded stays.
    void Stop();
    // Waits until the recording reaches time t (plus parec's own delay).
    void WaitUntilRecorded(SoundClock::time_point t);

    // Everything recorded so far, in [-1, 1].
    std::vector<float> Samples();
    // The sample played at time t, by the recording's own clock: sample n was
    // played n / kRate after the recording's start, and the start is taken
    // as the earliest any read allows (the pipe only ever delivers late).
    double SampleAt(SoundClock::time_point t);
    SoundClock::time_point TimeOf(double sample);

private:
    void Read();

    pid_t pid = -1;
    int fd = -1;
    std::thread reader;
    std::mutex lock;
    std::vector<std::int16_t> samples;  // guarded by lock
    double startSeconds = 1e300;        // steady-clock seconds of sample 0, guarded by lock
    std::atomic<bool> stopping{false};
};

/*
 * Records a sound source through a parec child process and ties sample numbers to the steady
 * clock. Start spawns parec on a pipe and launches a thread running Read, which appends samples
 * and refines the estimated time of sample 0, both under lock. SampleAt and TimeOf convert with
 * that estimate, so their answers can shift slightly while recording goes on. Stop ends the child
 * before it joins the thread, and the samples remain readable afterwards.
 */
#include "monitor_recording.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "pulse_server.h"

namespace {
double Seconds(SoundClock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
}  // namespace

std::string MonitorRecording::Start(const std::string& address, const std::string& source) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    // A 5 ms fragment: the sink's monitor delivers at that pace, and the clock
    // estimate below is no coarser than that.
    pid = Spawn({"parec", "--raw", "--format=s16le", "--rate=48000", "--channels=1", "--latency-msec=5",
                 "--device=" + source},
                {"PULSE_SERVER=" + address}, pipeFds[1], -1);
    // With this copy of the write end open, read would not report the end of the pipe after parec
    // exits.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return "parec could not be started (is pulseaudio-utils installed?)";
    }
    fd = pipeFds[0];
    reader = std::thread([this] { Read(); });
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard<std::mutex> hold(lock);
            // A tenth of a second, 4800 samples, shows that the stream is flowing.
            if (samples.size() > kRate / 10) return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "parec recorded nothing within 5 s";
}

void MonitorRecording::Read() {
    std::vector<char> buffer(1 << 16);
    std::size_t odd = 0;  // a byte left over from a read that ended mid-sample
    char carry = 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // The timeout lets the thread notice stopping even when nothing arrives.
        if (poll(&p, 1, 100) <= 0) {
            if (stopping) return;
            continue;
        }
        // Leaves buffer[0] free for a carried byte. If 5 bytes arrive, two samples are stored and
        // the fifth byte is carried; 3 more then land from index 1 and complete two further
        // samples.
        const ssize_t n = read(fd, buffer.data() + odd, buffer.size() - odd);
        const double now = Seconds(SoundClock::now());
        if (n <= 0) return;
        if (odd) buffer[0] = carry;
        const std::size_t bytes = std::size_t(n) + odd;
        const std::size_t whole = bytes / 2;
        odd = bytes % 2;
        if (odd) carry = buffer[bytes - 1];
        std::lock_guard<std::mutex> hold(lock);
        const std::size_t before = samples.size();
        samples.resize(before + whole);
        for (std::size_t i = 0; i < whole; ++i) {
            samples[before + i] = std::int16_t(std::uint16_t(std::uint8_t(buffer[2 * i])) |
                                               std::uint16_t(std::uint8_t(buffer[2 * i + 1])) << 8);
        }
        // A late read only makes the start look later, so the smallest estimate is kept. 4800
        // samples by 10.13 s suggest 10.03; 9600 by 10.22 s suggest 10.02, which replaces it.
        startSeconds = std::min(startSeconds, now - double(samples.size()) / kRate);
    }
}

// The descriptor is closed only after the join, since the thread polls and reads it until it
// returns. A second call, such as the destructor's, finds nothing left to do.
void MonitorRecording::Stop() {
    if (pid > 0) {
        stopping = true;
        EndProcess(pid);
        pid = -1;
    }
    if (reader.joinable()) reader.join();
    if (fd >= 0) close(fd);
    fd = -1;
}

void MonitorRecording::WaitUntilRecorded(SoundClock::time_point t) {
    // Gives up after about 5 s and returns without a sign, so a caller may find the recording
    // shorter than it asked for.
    for (int i = 0; i < 1000; ++i) {
        {
            std::lock_guard<std::mutex> hold(lock);
            if (double(samples.size()) / kRate + startSeconds >= Seconds(t)) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<float> MonitorRecording::Samples() {
    std::lock_guard<std::mutex> hold(lock);
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](std::int16_t s) { return float(s) / 32768.0f; });
    return out;
}

double MonitorRecording::SampleAt(SoundClock::time_point t) {
    std::lock_guard<std::mutex> hold(lock);
    // Not clipped: a time before the recording began gives a negative number, and a later one may
    // lie past the samples held.
    return (Seconds(t) - startSeconds) * kRate;
}

SoundClock::time_point MonitorRecording::TimeOf(double sample) {
    std::lock_guard<std::mutex> hold(lock);
    const double seconds = startSeconds + sample / kRate;
    return SoundClock::time_point(std::chrono::duration_cast<SoundClock::duration>(std::chrono::duration<double>(seconds)));
}

#pragma once
// A PulseAudio server of the test's own: a private runtime directory, one
// null sink "cues" at 48000 Hz stereo that never suspends, reached through
// PULSE_SERVER; ended by its PID when the object goes.

#include <sys/types.h>

#include <string>
#include <vector>

class PulseServer {
public:
    PulseServer() = default;
    ~PulseServer() { Stop(); }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the server and waits until it takes clients; an empty string, or why not.
    std::string Start();
    void Stop();
    // "unix:<socket>", for PULSE_SERVER.
    const std::string& Address() const { return address; }
    // The sink's monitor, to record what the sink plays.
    static const char* Monitor() { return "cues.monitor"; }
    // What the server wrote on stderr, for a failing test.
    std::string Log() const;

private:
    std::string directory;
    std::string address;
    pid_t pid = -1;
};

// Spawns program with arguments and environment extra (NAME=value) on top of
// this process's; stdout to outFd and stderr to errFd unless -1. -1 on failure.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extra, int outFd, int errFd);
// SIGTERM, up to two seconds' wait, then SIGKILL; reaps it.
void EndProcess(pid_t pid);

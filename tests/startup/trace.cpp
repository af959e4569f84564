/*
 * Keeps one process-wide log in memory and, while file is set, appends each entry to that file
 * too. The log outlives a single test, so Clear has to run between tests.
 */
#include "trace.h"

#include <fstream>

#include <fcntl.h>
#include <unistd.h>

void Trace::Add(const std::string& entry) {
    entries.push_back(entry);
    if (!file.empty()) AppendToFile(entry);
    // Last, because the callback may end the process; the entry is then already in the file.
    if (onAdd) onAdd(entry);
}

void Trace::AppendToFile(const std::string& entry) {
    // Opened and closed for each line: the program may end at any moment.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string line = entry + "\n";
    const ssize_t written = ::write(fd, line.data(), line.size());
    static_cast<void>(written);
    ::close(fd);
}

void Trace::Clear() {
    entries.clear();
    file.clear();
    onAdd = nullptr;
}

std::vector<std::string> Trace::Starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& e : entries) {
        // Searching backwards from position 0 can match only at the very start.
        if (e.rfind(prefix, 0) == 0) found.push_back(e);
    }
    return found;
}

std::vector<std::string> Trace::ReadFile(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Trace& TheTrace() {
    static Trace trace;
    return trace;
}

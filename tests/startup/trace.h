#pragma once
// One log of what happened, in order, for a start-up test. Each entry can go
// to a file as well, flushed at once, so a parent process reads what a death
// test's child did up to its end.

#include <functional>
#include <string>
#include <vector>

struct Trace {
    std::vector<std::string> entries;
    std::string file;  // empty: memory only
    // Runs after each entry is added: a test acts at a chosen moment.
    std::function<void(const std::string&)> onAdd;

    void Add(const std::string& entry);
    void Clear();
    // Entries that begin with prefix.
    std::vector<std::string> Starting(const std::string& prefix) const;
    // The lines of a trace file written by another process.
    static std::vector<std::string> ReadFile(const std::string& path);

private:
    void AppendToFile(const std::string& entry);
};

Trace& TheTrace();

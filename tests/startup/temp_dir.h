#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <string>
#include <sys/types.h>
#include <vector>

struct TempDir {
    TempDir();
    // A directory at a path the caller chose, emptied first if it exists: a
    // death test's child sees the same one as its parent.
    explicit TempDir(std::string at);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The names in the directory (or in another), sorted.
    std::vector<std::string> Names() const { return Names(path); }
    static std::vector<std::string> Names(const std::string& directory);

    std::string path;
    mode_t umask = 0;
    bool keep = false;  // a death test's child leaves it for the parent to read
};

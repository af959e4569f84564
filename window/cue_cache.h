#pragma once
// The cues read so far, each with what its file looked like on disk. A cue
// is read again whenever its file changed (dropped in, removed, replaced,
// rewritten, its mode or owner changed), so every cue finds the file as it
// is at that moment, while a cue played again costs one look at the disk.
// A file's times move in steps (a few ms, up to 2 s on some file systems),
// so a cue read soon after its file changed is not kept: a second change
// within the same step would leave the stamp as it was.

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using CueSamples = std::shared_ptr<const std::vector<std::int16_t>>;

class CueCache {
public:
    // The samples of the file at path now, or null when it cannot be read.
    CueSamples Read(const std::string& path);

private:
    // What tells one version of a file from another: any write or change of
    // mode or owner moves its change time.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    struct Entry {
        Stamp stamp;
        CueSamples samples;
        bool settled = false;  // the file had not changed for a while when read
    };
    std::unordered_map<std::string, Entry> entries;
};

#include "cue_cache.h"

#include <ctime>

#include "cue_file.h"

namespace {
// Longer than the coarsest step of a file's times.
constexpr time_t kSettledSeconds = 3;

bool LongBefore(const timespec& then, const timespec& now) {
    return then.tv_sec + kSettledSeconds < now.tv_sec;
}
}  // namespace

bool CueCache::Stamp::operator==(const Stamp& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
}

CueSamples CueCache::Read(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        entries.erase(path);
        return nullptr;  // the read would find nothing either
    }
    const Stamp now{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    auto found = entries.find(path);
    if (found != entries.end() && found->second.settled && found->second.stamp == now) return found->second.samples;

    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);  // the clock the file's times come from
    const bool settled = LongBefore(now.modified, clock) && LongBefore(now.changed, clock);

    auto samples = ReadCue(path);
    if (!samples) {
        if (found != entries.end()) entries.erase(found);
        return nullptr;
    }
    // The stamp from before the read: a change during it is seen next time.
    auto shared = std::make_shared<const std::vector<std::int16_t>>(std::move(*samples));
    entries[path] = Entry{now, shared, settled};
    return shared;
}

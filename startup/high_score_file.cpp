#include "high_score_file.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HighScoreFile {

namespace {

constexpr std::int32_t kLeast = -32768;
constexpr std::int32_t kMost = 32767;
constexpr int kMostLinkHops = 40;  // the kernel's own limit on a chain of symlinks
const char* const kNotRegular = "not a regular file";

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool LineEnd(char c) { return c == '\r' || c == '\n'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int get() const { return fd; }
    bool Close() {
        if (fd < 0) return true;
        const bool closed = ::close(fd) == 0;
        fd = -1;
        return closed;
    }

private:
    int fd;
};

std::string Why() { return std::strerror(errno); }

std::string Directory(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAllAt(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file that path names once its symlinks are followed: the one a write
// through path changes. A dangling link gives the file it would create.
std::string RealTarget(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < kMostLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
        char to[PATH_MAX];
        const ssize_t size = ::readlink(at.c_str(), to, sizeof to);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof to) return at;
        const std::string next(to, static_cast<std::size_t>(size));
        at = next[0] == '/' ? next : Directory(at) + "/" + next;
    }
    return at;
}

// Gives the new file the old one's owner and mode; false where we may not,
// since the replace would then lose them.
bool TakeOver(int fd, const struct stat& old) {
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0) return false;
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The line into a new file beside target, renamed over it. False, with
// nothing left beside target, when any step fails; target is then untouched.
bool Replace(const std::string& target, const struct stat* old, const std::string& line) {
    const std::string fresh = target + ".new";
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const mode_t mode = old ? 0600 : 0666;  // an old file's mode follows; a new one takes the umask
    int fd = ::open(fresh.c_str(), flags, mode);
    if (fd < 0 && errno == EEXIST) {
        // Left by a write that was killed before its rename: ours to reuse.
        struct stat left {};
        if (::lstat(fresh.c_str(), &left) == 0 && S_ISREG(left.st_mode) && ::unlink(fresh.c_str()) == 0)
            fd = ::open(fresh.c_str(), flags, mode);
    }
    if (fd < 0) return false;
    Descriptor file(fd);
    const bool written = (!old || TakeOver(file.get(), *old)) && WriteAllAt(file.get(), line) &&
                         ::fsync(file.get()) == 0 && file.Close() && ::rename(fresh.c_str(), target.c_str()) == 0;
    if (!written) {
        file.Close();
        ::unlink(fresh.c_str());
        return false;
    }
    // The rename reaches the disk with the directory; the new line is in
    // place either way, so a failure here changes nothing.
    Descriptor directory(::open(Directory(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
    return true;
}

// The old file rewritten where it lies: the line over its first bytes, then
// cut to the line. Overwriting blocks the file already has needs no free
// space, and a write cut short still leaves the new number ahead of the rest.
// A file that did not exist before is made, and removed again if the line
// does not get into it.
std::string InPlace(const std::string& path, const std::string& line, bool made) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0) return Why();
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Why();
    if (!S_ISREG(info.st_mode)) return kNotRegular;
    if (!WriteAllAt(file.get(), line) || ::ftruncate(file.get(), static_cast<off_t>(line.size())) != 0 ||
        ::fsync(file.get()) != 0 || !file.Close()) {
        const std::string why = Why();
        if (made) ::unlink(RealTarget(path).c_str());
        return why;
    }
    return {};
}

}  // namespace

std::string Line(std::int16_t n) {
    const std::int32_t value = n;  // -32768 has no 16-bit magnitude
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : " ") + digits + " \r\n";
}

bool NumberReader::Feed(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        switch (stage) {
        case Stage::blanks:
            if (Blank(c) || LineEnd(c)) break;
            if (c == '-') {
                negative = true;
                stage = Stage::sign;
            } else if (Digit(c)) {
                magnitude = c - '0';
                stage = Stage::digits;
            } else {
                stage = Stage::failed;
            }
            break;
        case Stage::sign:
            if (Digit(c)) {
                magnitude = c - '0';
                stage = Stage::digits;
            } else {
                stage = Stage::failed;
            }
            break;
        case Stage::digits:
            if (Digit(c)) {
                magnitude = magnitude * 10 + (c - '0');
                // Out of range, however many digits follow.
                if (magnitude > kMost + 1) stage = Stage::failed;
            } else {
                stage = Blank(c) || LineEnd(c) ? Stage::done : Stage::failed;
            }
            break;
        case Stage::done:
        case Stage::failed:
            return false;
        }
    }
    return stage != Stage::done && stage != Stage::failed;
}

std::optional<std::int16_t> NumberReader::Finish() const {
    if (stage != Stage::digits && stage != Stage::done) return std::nullopt;
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < kLeast || value > kMost) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> Parse(const std::string& text) {
    NumberReader reader;
    reader.Feed(text.data(), text.size());
    return reader.Finish();
}

std::optional<std::int16_t> Read(const std::string& path) {
    // Without blocking: a FIFO would otherwise wait for a writer for ever.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    NumberReader reader;
    char piece[4096];
    for (;;) {
        const ssize_t n = ::read(file.get(), piece, sizeof piece);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;  // an unreadable disk
        }
        if (n == 0 || !reader.Feed(piece, static_cast<std::size_t>(n))) break;
    }
    return reader.Finish();
}

std::string Write(const std::string& path, std::int16_t n) {
    const std::string line = Line(n);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Why();
    if (exists && !S_ISREG(old.st_mode)) return kNotRegular;
    // A file the player may not write stays unwritten, as it would in place;
    // a second hard link would keep the old value if the name got a new file.
    const bool mayWrite = !exists || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    if (mayWrite && (!exists || old.st_nlink == 1) && Replace(RealTarget(path), exists ? &old : nullptr, line))
        return {};
    return InPlace(path, line, !exists);
}

}  // namespace HighScoreFile

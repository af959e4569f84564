#include "high_score_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HighScoreFile {

namespace {

constexpr std::int32_t kLeast = -32768;
constexpr std::int32_t kMost = 32767;
// A high-score file is one short line; anything longer than this ahead of
// the number is not one, and reading stops there.
constexpr std::size_t kReadLimit = 4096;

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

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string Line(std::int16_t n) {
    const std::int32_t value = n;  // -32768 has no 16-bit magnitude
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : " ") + digits + " \r\n";
}

std::optional<std::int16_t> Parse(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (Blank(text[i]) || LineEnd(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= text.size() || !Digit(text[i])) return std::nullopt;
    std::int32_t magnitude = 0;
    for (; i < text.size() && Digit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kMost + 1) return std::nullopt;  // out of range, however many digits follow
    }
    if (i < text.size() && !Blank(text[i]) && !LineEnd(text[i])) return std::nullopt;
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < kLeast || value > kMost) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> Read(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    std::string text;
    char buffer[512];
    while (text.size() < kReadLimit) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;  // a directory, or an unreadable disk
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return Parse(text);
}

std::string Write(const std::string& path, std::int16_t n) {
    const std::string fresh = path + ".new";
    Descriptor file(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) return Why();
    if (!WriteAll(file.get(), Line(n)) || ::fsync(file.get()) != 0) {
        const std::string why = Why();
        file.Close();
        ::unlink(fresh.c_str());
        return why;
    }
    if (!file.Close() || ::rename(fresh.c_str(), path.c_str()) != 0) {
        const std::string why = Why();
        ::unlink(fresh.c_str());
        return why;
    }
    // The rename itself reaches the disk with the directory; the new line is
    // already in place either way, so a failure here changes nothing.
    Descriptor directory(::open(Directory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
    return {};
}

}  // namespace HighScoreFile

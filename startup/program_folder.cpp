/*
 * Finds a program's folder from a symbolic link and gives files a name that text-based libraries
 * can take. Find reads the link until the whole name fits, then cuts off the last component.
 * TextSafe returns a path unchanged when ValidUtf8 accepts it; otherwise it tries to replace the
 * folder with the /proc name of an open descriptor. Those descriptors stay in a map for the whole
 * run, because a name handed out works only while its descriptor is open.
 */
#include "program_folder.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace ProgramFolder {

std::optional<std::string> Find(std::string& why, const std::string& self) {
    // readlink says nothing of the length; grow until the name fits.
    std::vector<char> name(256);
    for (;;) {
        const ssize_t size = ::readlink(self.c_str(), name.data(), name.size());
        if (size < 0) {
            why = std::string("cannot read ") + self + ": " + std::strerror(errno);
            return std::nullopt;
        }
        // readlink cuts a long name short without an error, so a full buffer may hold only part of
        // it: 255 bytes of 256 are accepted, 256 mean another try with 512.
        if (static_cast<std::size_t>(size) < name.size()) {
            name.resize(static_cast<std::size_t>(size));
            break;
        }
        name.resize(name.size() * 2);
    }
    const std::string path(name.begin(), name.end());
    const auto slash = path.rfind('/');
    if (path.empty() || path[0] != '/' || slash == std::string::npos) {
        why = self + " does not name a file: " + path;
        return std::nullopt;
    }
    // For "/game" the slash is at 0, and substr would give an empty name instead of the root.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

namespace {

// Whether text is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        unsigned least = 0, code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            more = 1, least = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, least = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, least = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        // The last byte needed is at i + more, so a sequence cut off by the end is refused before
        // it is read.
        if (i + more >= text.size()) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The bytes C0 AF decode to 0x2F, below the 0x80 a two-byte form must reach, so they are
        // refused.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

}  // namespace

std::string TextSafe(const std::string& path) {
    if (ValidUtf8(path)) return path;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    // One descriptor per folder, opened at its first use and kept to the end.
    static std::map<std::string, int> held;
    auto found = held.find(folder);
    if (found == held.end()) {
        const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // A failed open is not stored, so the next call for this folder tries again.
        if (fd < 0) return path;
        found = held.emplace(folder, fd).first;
    }
    return "/proc/self/fd/" + std::to_string(found->second) + path.substr(slash);
}

}  // namespace ProgramFolder

#include "program_folder.h"

#include <cerrno>
#include <cstring>
#include <vector>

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
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace ProgramFolder

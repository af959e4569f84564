#pragma once
// The folder the running program lies in, by the bytes the file system holds
// (a name need not be valid text). Plain C++ over Linux's /proc.

#include <optional>
#include <string>

namespace ProgramFolder {

// The folder of the program that self links to (the running program's own
// /proc entry unless told), without a trailing slash ("/" for the root).
// Empty, with why set to one short reason, when it cannot be found.
std::optional<std::string> Find(std::string& why, const std::string& self = "/proc/self/exe");

}  // namespace ProgramFolder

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

// A name for the file at path that survives a trip through text, for
// libraries that take file names as UTF-8 (Qt): path itself when it is
// valid UTF-8, else the same file reached through a descriptor held open on
// its folder for the rest of the run ("/proc/self/fd/7/box.wav").
std::string TextSafe(const std::string& path);

}  // namespace ProgramFolder

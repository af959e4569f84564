#pragma once
// The high-score file: one line holding one 16-bit number, " 850 " and CR LF.
// Plain C++ over POSIX files, so it is tested without a window.

#include <cstdint>
#include <optional>
#include <string>

namespace HighScoreFile {

// The line that holds n: a blank (or the minus of a negative n), the digits
// without leading zeros, a blank, CR LF. 850 gives " 850 \r\n", -5 gives "-5 \r\n".
std::string Line(std::int16_t n);

// The first number of the text. Blanks (space, tab) and line ends ahead of it
// are skipped; an optional minus and one or more digits form it, and it must
// end at a blank, a line end or the end of the text. Nothing after it counts.
// Empty when no number begins, when the number ends in anything else ("12abc",
// "3.5"), when it carries a plus sign or a letter, or lies outside -32768..32767.
std::optional<std::int16_t> Parse(const std::string& text);

// Reads the first number of the file at path; empty when the file cannot be
// opened or read (missing, no access, a directory) or Parse finds no number.
std::optional<std::int16_t> Read(const std::string& path);

// Replaces the file at path by one holding Line(n). The line goes to a new
// file beside it, is flushed to the disk and renamed over the old one, so a
// crash or a full disk leaves the old file whole. Returns an empty string on
// success, else why it failed ("Permission denied"); the old file then stays.
std::string Write(const std::string& path, std::int16_t n);

}  // namespace HighScoreFile

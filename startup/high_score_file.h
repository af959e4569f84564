#pragma once
// The high-score file: one line holding one 16-bit number, " 850 " and CR LF.
// Plain C++ over POSIX files, so it is tested without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace HighScoreFile {

// The line that holds n: a blank (or the minus of a negative n), the digits
// without leading zeros, a blank, CR LF. 850 gives " 850 \r\n", -5 gives "-5 \r\n".
std::string Line(std::int16_t n);

// Reads the first number of a text handed over in pieces of any size.
// Blanks (space, tab) and line ends ahead of it are skipped, however many;
// an optional minus and one or more digits form it, and it must end at a
// blank, a line end or the end of the text. Nothing after it counts.
class NumberReader {
public:
    // Takes the next piece; false once the reader needs no more (the number
    // has ended, or the text can no longer hold one).
    bool Feed(const char* bytes, std::size_t size);
    // The number, after the last piece: empty when no number began, when it
    // ended in anything else ("12abc", "3.5"), when it carries a plus sign or
    // a letter, or lies outside -32768..32767.
    std::optional<std::int16_t> Finish() const;

private:
    enum class Stage { blanks, sign, digits, done, failed };
    Stage stage = Stage::blanks;
    bool negative = false;
    std::int32_t magnitude = 0;
};

// The first number of a whole text, as NumberReader reads it.
std::optional<std::int16_t> Parse(const std::string& text);

// Reads the first number of the regular file at path, piece by piece; empty
// when the file cannot be opened or read (missing, no access, a directory),
// is not a regular file (a FIFO, a device, a socket: never waited on), or
// holds no number.
std::optional<std::int16_t> Read(const std::string& path);

// Makes the file at path hold Line(n) alone. The file, or the file a symlink
// at path leads to, keeps its place, mode, owner and links: the line goes to
// a new file beside it, given the old one's mode and owner, flushed to the
// disk and renamed over it, so a crash leaves the old value or the new one
// whole. Where that cannot be done (no write access to the folder, no
// space, a read-only mount, an owner we cannot give, more than one hard
// link) the old file is rewritten in place instead. A file the caller may
// not write is not replaced either. Never leaves a new file behind, and
// never writes to anything but a regular file. Returns an empty
// string on success, else why it failed ("Permission denied").
std::string Write(const std::string& path, std::int16_t n);

}  // namespace HighScoreFile

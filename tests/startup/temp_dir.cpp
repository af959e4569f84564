/*
 * Makes a test's directory, either under a fresh unique name or at a given path that is emptied
 * first, and deletes it on destruction unless keep is set.
 */
#include "temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace {
mode_t CurrentUmask() {
    // The mask can only be read by setting it, so the second call puts it back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
}  // namespace

TempDir::TempDir() : umask(CurrentUmask()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pexara-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
}

TempDir::TempDir(std::string at) : path(std::move(at)), umask(CurrentUmask()) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    if (keep) return;
    std::error_code ignored;
    // A test may have left the directory at 0555, where its entries could not be deleted.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

std::vector<std::string> TempDir::Names(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

#pragma once
// Runs a step of a test in a child process of its own: as an ordinary user
// even when the test runs as root (root passes every permission check, so
// a test of one would prove nothing), and never longer than a few seconds,
// so a step that would hang the game fails the test instead of stopping it.

#include <functional>
#include <string>

#include <sys/types.h>

// The unprivileged user a test acts as under root: "nobody".
constexpr uid_t kOrdinaryUid = 65534;
constexpr gid_t kOrdinaryGid = 65534;

bool RunningAsRoot();

struct ChildOutcome {
    bool finished = false;  // the step ended by itself, in time
    std::string text;       // what the step returned, or why it did not finish
};

// Runs step in a forked child, first dropping to the ordinary user (with
// no extra groups) when asOrdinaryUser is set and we are root, and kills it
// after seconds. The child touches nothing of the parent's test state.
ChildOutcome InChild(const std::function<std::string()>& step, bool asOrdinaryUser, int seconds = 10);

// Gives path (a file or folder the test made) to the ordinary user under root.
void GiveToOrdinaryUser(const std::string& path);

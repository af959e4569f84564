/*
 * Runs the game object on the Startup globals, with a traced window and a directory named after
 * the test. BringUp has to come first, since EndSplash and ThePlayWindow use the forms it leaves
 * in those globals. TearDown empties them again for the next test in the process.
 */
#include "start_up_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>

#include "desktop_start_up.h"
#include "forms.h"
#include "globals.h"
#include "logic.h"
#include "visual.h"
#include "trace.h"
#include "tracing_play_window.h"

// A slash in a parameterised name would add a directory level: Cases/HighScoreRun becomes
// Cases_HighScoreRun.
std::string StartUp::ProgramDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::string(std::getenv("PEXARA_TEST_ROOT")) + "/" + name;
}

// Path and loader are set before the game object is built, because LoadTraced reads sPath.
logic& StartUp::BringUp() {
    Startup::sPath = dir.path + "/";
    Startup::loadPlayForm = LoadTraced<visual>;
    Startup::oLogic = std::make_unique<logic>(Startup::TheStartUp());
    return *Startup::oLogic;
}

visual& ThePlayWindow() { return static_cast<visual&>(*Startup::oVisual.window); }

void StartUp::EndSplash() { Startup::oBlack->splashDone(); }

void StartUp::TearDown() {
    Startup::oLogic.reset();
    Startup::DropForms();
    Startup::sPath.clear();
    // Cleared after the forms are dropped, so nothing logged on the way down reaches the next
    // test.
    TheTrace().Clear();
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

std::string Contents(const std::string& path) {
    // Never waits: HI.SCO may be a FIFO in a test, and then holds nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    std::string text;
    // A directory can be opened for reading too, so the type is checked; it gives "" just as a
    // missing file does.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char piece[4096];
        ssize_t n = 0;
        while ((n = ::read(fd, piece, sizeof piece)) > 0) text.append(piece, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

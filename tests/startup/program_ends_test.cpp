// The program's ends that the game does not choose, each in a child process.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdlib>
#include <unistd.h>

#include "program_ends.h"

namespace {

TEST(ProgramEnds, EachEndFromOutsideTheGameSaysWhyInOneLine) {
    EXPECT_EXIT(Startup::EventLoopEnded(7), ::testing::ExitedWithCode(1),
                "^Pexara's event loop ended \\(code 7\\)[^\n]*\n$");
    EXPECT_EXIT(
        {
            Startup::PrepareEnds();
            Startup::StartedOnDisplay();
            std::exit(0);  // as a library ends the process
        },
        ::testing::ExitedWithCode(1), "^Pexara was ended by a library it uses[^\n]*\n$");
    EXPECT_EXIT(
        {
            Startup::PrepareEnds();
            Startup::StartedOnDisplay();
            qWarning("The X11 connection broke");
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "which said: The X11 connection broke;");
}

TEST(ProgramEnds, AMessageToAReaderThatHasGoneIsDropped) {
    EXPECT_EXIT(
        {
            Startup::PrepareEnds();
            Startup::StartedOnDisplay();
            int ends[2];
            if (pipe(ends) != 0) std::_Exit(3);
            close(ends[0]);
            dup2(ends[1], STDERR_FILENO);
            qWarning("a message nobody reads");
            qWarning("and another");
            std::_Exit(0);  // still here: the writes failed and nothing more
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

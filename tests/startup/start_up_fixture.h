#pragma once
// Brings the game object up in a program directory of the test's own, with a
// traced play window, and takes everything down again afterwards.

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

class logic;
class visual;

struct StartUp : ::testing::Test {
    // The test's program directory: the same path in a death test's child as
    // in its parent, so the parent reads what the child wrote.
    TempDir dir{ProgramDirectory()};
    std::string HiSco() const { return dir.path + "/HI.SCO"; }

    // The constructor of the game object, as Main's step 5 runs it.
    logic& BringUp();
    // The splash timer's event.
    void EndSplash();
    // Every line the traced window logged in a death test's child.
    std::string ChildTraceFile() const { return dir.path + ".trace"; }

    void TearDown() override;

    static std::string ProgramDirectory();
};

// The play window brought up last, as the program's own type.
visual& ThePlayWindow();

std::string Contents(const std::string& path);
void Put(const std::string& path, const std::string& text);

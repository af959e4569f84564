// The start-up tests' main: an application on the offscreen platform, death
// tests that re-run the test binary (the program ends with _Exit, and Qt may
// hold threads), and one root directory that a death test's child shares.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QApplication>

#include "temp_dir.h"

int main(int argc, char* argv[]) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::unique_ptr<TempDir> root;
    if (std::getenv("PEXARA_TEST_ROOT") == nullptr) {
        root = std::make_unique<TempDir>();
        ::setenv("PEXARA_TEST_ROOT", root->path.c_str(), 1);  // the children inherit it
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}

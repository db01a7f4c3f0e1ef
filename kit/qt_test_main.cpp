// Test main of the Qt-based tests: a QCoreApplication without a display, and
// the desktop's data and settings folders pointed at a temporary folder so
// that no test reads or writes the real user's files.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/test_home.h"

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!NSetTestHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

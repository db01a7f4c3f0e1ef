// Test main of the window tests: a QApplication on Qt's offscreen platform
// unless a display platform was chosen (the person-like runs on a virtual X
// display), with the desktop's data and settings folders pointed at a
// temporary folder so that no test reads or writes the real user's files.
#include <cstdlib>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/test_home.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QTemporaryDir home;
    if (!NSetTestHome(home)) {
        return 2;
    }
    setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

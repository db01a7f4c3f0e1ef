// Test main of the window tests: a QApplication on Qt's offscreen platform
// (a screen of 1600 x 1200) unless a platform was chosen (the person-like runs on a virtual X
// display), with the desktop's data and settings folders pointed at a
// temporary folder so that no test reads or writes the real user's files.
#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/test_home.h"

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!NSetTestHome(home)) {
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        // A screen as large as the virtual display's, so that windows keep the
        // size they are given; the tests of small screens choose their own.
        QFile screen(home.filePath(QStringLiteral("screen.json")));
        if (!screen.open(QIODevice::WriteOnly) ||
            screen.write("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                         "\"height\": 1200, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n") < 0) {
            return 2;
        }
        screen.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit().constData(), 1);
    }
    setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

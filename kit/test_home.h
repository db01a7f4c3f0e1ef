// The test mains' home: the desktop's data and settings folders pointed at a
// temporary folder, so that no test reads or writes the real user's files,
// and the interface language set to English, unless the test is run in the
// language of its LANG (ORVELL_TEST_KEEPS_LANG set): then LANG alone names it.
#pragma once

#include <cstdlib>

#include <QByteArray>
#include <QTemporaryDir>

inline bool NSetTestHome(QTemporaryDir const& home) {
    if (!home.isValid()) {
        return false;
    }
    QByteArray const root = home.path().toLocal8Bit();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("XDG_DATA_DIRS", (root + "/shared").constData(), 1);
    if (std::getenv("ORVELL_TEST_KEEPS_LANG") != nullptr) {
        for (char const* before : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(before);
    } else {
        setenv("LANGUAGE", "en", 1);
    }
    return true;
}

// The application over a temporary folder: its own settings file, user and
// all-users data folders, a resources folder with a few sound files, scripted
// message boxes and dialogs, and a player that records the sounds played.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/window_controller.h"
#include "orvell/app/application.h"
#include "orvell/shell/orvell_sound_utils.h"
#include "orvell/shell/plain_main_window.h"
#include "orvell/base/preference_keys.h"

inline void PrintTo(QString const& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        NFileUtilities::SetUserDataFolder(NFile(dir.path() + "/user"));
        NFileUtilities::SetLocalDataFolder(NFile(dir.path() + "/local"));
        NFileUtilities::SetResourcesFolder(NFile(dir.path() + "/resources"));
        // The shipped localisation tables.
        QDir().mkpath(dir.path() + "/resources");
        QFile::link(QStringLiteral(ORVELL_RESOURCES_DIR "/strings"), dir.path() + "/resources/strings");
        NLocalization::ClearCache();
        for (char const* sound : {"Welcome/welcome-1", "Goodbye/bye-1", "Goodbye/bye-2", "Goodbye/bye-3",
                                  "Hints/hint-1", "Hints/hint-2", "Hints/hint-3", "Approvals/congr-1",
                                  "Approvals/congr-2", "Approvals/congr-3", "Cards/T-of-H", "Bids/6-NT"}) {
            AddSound(sound);
        }
        OrvellSoundUtils::SetPlayer([this](NFile const& file) {
            played.push_back(file.GetPath().stem().string());
        });
#ifdef ORVELL_PAIR_PROFILES_DIR
        // The program always has its shipped profiles.
        UseShippedProfiles();
#endif
    }
    ~ShellFixture() override {
        app.reset();
        OrvellSoundUtils::SetPlayer(nullptr);
        NFileUtilities::SetUserDataFolder(NFile());
        NFileUtilities::SetLocalDataFolder(NFile());
        NFileUtilities::SetResourcesFolder(NFile());
        NLocalization::ClearCache();
        NLocalization::SetLanguage("en");
        NCommands::GetDispatcher().SetTargets({});
    }

#ifdef ORVELL_PAIR_PROFILES_DIR
    // The pair profiles the build writes, each linked into the resources
    // folder: a test that writes a profile there replaces its link, never the built file.
    void UseShippedProfiles() {
        QDir const built(QStringLiteral(ORVELL_PAIR_PROFILES_DIR));
        QString const folder = dir.path() + "/resources/PairProfiles/";
        QDir().mkpath(folder);
        for (QString const& name : built.entryList({"*.ovp", "*.ovl"}, QDir::Files)) {
            ASSERT_TRUE(QFile::link(built.filePath(name), folder + name)) << name.toStdString();
        }
    }
#endif

    void AddSound(QString const& name) {
        QString const path = dir.path() + "/resources/Sounds/" + name + ".wav";
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }

    // The application, built on first use; with a main window unless told otherwise.
    CApplication& App(bool withWindow = true) {
        if (!app) {
            app = std::make_unique<CApplication>(dir.path() + "/settings.ini");
            if (withWindow) app->SetMainWindowFactory([] { return CPlainMainWindow::Create(); });
        }
        return *app;
    }
    // The application started up as far as its session (no questionnaire, no window).
    CApplication& Initialized() {
        CApplication& a = App();
        a.InitializeProperties();
        EXPECT_EQ(a.InitializeSelf(), 0);
        return a;
    }

    QTemporaryDir dir;
    NScriptedMessageBoxes boxes;
    std::vector<std::string> played;
    std::unique_ptr<CApplication> app;
};

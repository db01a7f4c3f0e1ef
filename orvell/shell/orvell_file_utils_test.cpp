#include "orvell/shell/orvell_file_utils.h"

#include <sstream>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/model/file_replacement.h"
#include "engine/model/scratch_folder_test_support.h"
#include "engine/profiles/convention_card_enums.h"
#include "kit/file_size_limit.h"
#include "kit/nfile.h"

namespace {

// A user folder and a resources folder of shipped profiles, both empty.
class ProfileFilesTest : public ::testing::Test {
protected:
    ProfileFilesTest() {
        NFileUtilities::SetUserDataFolder(NFile(dir.path() + "/user"));
        NFileUtilities::SetResourcesFolder(NFile(dir.path() + "/resources"));
        QDir().mkpath(dir.path() + "/user/PairProfiles");
        QDir().mkpath(dir.path() + "/resources/PairProfiles");
    }
    ~ProfileFilesTest() override {
        NFileUtilities::SetUserDataFolder(NFile());
        NFileUtilities::SetResourcesFolder(NFile());
    }
    QString User(QString const& name) const { return dir.path() + "/user/PairProfiles/" + name; }
    QString Shipped(QString const& name) const { return dir.path() + "/resources/PairProfiles/" + name; }
    static QByteArray Read(QString const& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(QString const& path, QByteArray const& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A profile unlike the default one in every part the files hold.
    static sPairProfile Sample() {
        sPairProfile profile;
        CBiddingConventionCard& card = profile.m_conventionCard;
        card.mSet(BIDDING_SYSTEM, ACOL, false);
        card.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
        card.mSet(ONE_NT_OPENING_RANGE, ONE_NT_12_14, false);
        card.mSet(JACOBY_TRANSFERS, IS_ON, false);
        card.mSet(POINT_COUNTING_METHOD, FORUM_D_POINT_COUNT, false);
        profile.m_overcallingRiskiness = 2;
        profile.m_preemptingRiskiness = -1;
        profile.m_openingRiskiness = 1;
        profile.m_aOldSignalsGeneral[7] = 1;
        profile.m_aOldSignalsGeneral[6] = 1;
        profile.mSetNewSignalsBasedOnOldSignals();
        for (int trick = 0; trick < 12; ++trick) profile.m_playingLevel.m_aTrickLevels[trick] = trick;
        profile.m_playingLevel.m_biddingLevel = 3;
        profile.m_playingLevel.m_openingLeadLevel = 30;
        profile.m_doubleDummyCardplay = true;
        return profile;
    }
    // Saves the profile and its North-South levels in the user's folder.
    void SaveMine(QString const& name, sPairProfile const& profile) {
        NFile const file(User(name + ".ovp"));
        ASSERT_TRUE(OrvellFileUtils::SavePairProfile(file, profile));
        ASSERT_TRUE(OrvellFileUtils::SavePairProfileLevels(OrvellFileUtils::GetLevelsFile(file, NORTH_SOUTH, true), profile));
    }

    QTemporaryDir dir;
};

TEST_F(ProfileFilesTest, AProfileAndItsLevelsReadBackAsWritten) {
    sPairProfile const sample = Sample();
    SaveMine("Mine", sample);
    sPairProfile loaded;
    QString error;
    ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(NString("Mine"), NORTH_SOUTH, &loaded, &error)) << error.toStdString();
    EXPECT_EQ(loaded, sample);
    // The levels file is the partnership's: East-West has none yet and takes no part of it.
    EXPECT_TRUE(QFile::exists(User("Mine-ns.ovl")));
    EXPECT_FALSE(QFile::exists(User("Mine-ew.ovl")));
}

// A shipped profile wins over the user's of the same name, while the user's
// levels file wins over the shipped one; the list holds both, shipped first.
TEST_F(ProfileFilesTest, TheLookupOrderOfProfilesAndLevels) {
    sPairProfile shipped = Sample();
    shipped.m_conventionCard.mSet(BIDDING_SYSTEM, SAYC, false);
    ASSERT_TRUE(OrvellFileUtils::SavePairProfile(NFile(Shipped("Same.ovp")), shipped));
    sPairProfile levels = shipped;
    levels.m_playingLevel.m_biddingLevel = 9;
    ASSERT_TRUE(OrvellFileUtils::SavePairProfileLevels(NFile(Shipped("Same-ns.ovl")), levels));
    SaveMine("Same", Sample());
    SaveMine("Mine", Sample());

    EXPECT_EQ(OrvellFileUtils::GetPairProfileFile("Same", false), NFile(Shipped("Same.ovp")));
    EXPECT_EQ(OrvellFileUtils::GetPairProfileFile("Same", true), NFile(User("Same.ovp")));
    EXPECT_EQ(OrvellFileUtils::GetLevelsFile(NFile(Shipped("Same.ovp")), NORTH_SOUTH, false), NFile(User("Same-ns.ovl")));
    QFile::remove(User("Same-ns.ovl"));
    EXPECT_EQ(OrvellFileUtils::GetLevelsFile(NFile(Shipped("Same.ovp")), NORTH_SOUTH, false), NFile(Shipped("Same-ns.ovl")));
    sPairProfile loaded;
    ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(NString("Same"), NORTH_SOUTH, &loaded));
    EXPECT_EQ(loaded.m_conventionCard.mValue(BIDDING_SYSTEM), SAYC);
    EXPECT_EQ(loaded.m_playingLevel.m_biddingLevel, 9);

    // A profile in a sub-folder cannot be named, so it is not listed.
    QDir().mkpath(User("Old"));
    Write(User("Old/Deep.ovp"), Read(User("Mine.ovp")));
    std::vector<NFile> const list = OrvellFileUtils::GetPairProfileList();
    std::vector<NFile> const expected{NFile(Shipped("Same.ovp")), NFile(User("Mine.ovp")), NFile(User("Same.ovp"))};
    EXPECT_EQ(list, expected);
    EXPECT_EQ(OrvellFileUtils::GetUserPairProfileList().size(), 2u);
    // Resetting the levels of the shipped name removes the user's copy.
    SaveMine("Same", Sample());
    OrvellFileUtils::ResetPairProfileLevels("Same", NORTH_SOUTH);
    EXPECT_FALSE(QFile::exists(User("Same-ns.ovl")));
}

// Every damaged profile or levels file is refused with a reason; the
// profile it was read into is unchanged, and the file is as it was.
TEST_F(ProfileFilesTest, DamagedFilesAreRefusedAndLeftAsTheyWere) {
    SaveMine("Good", Sample());
    std::string const good = Read(User("Good.ovp")).toStdString();
    std::string const levels = Read(User("Good-ns.ovl")).toStdString();
    auto replaced = [](std::string text, std::string const& from, std::string const& to) {
        std::size_t const at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    std::string const beforeSignals = good.substr(0, good.find("#START_NEW_SIGNALS"));
    QString const text16 = QString::fromStdString(levels);
    std::string const utf16 = std::string("\xff\xfe", 2) +
                              std::string(reinterpret_cast<char const*>(text16.utf16()), static_cast<std::size_t>(text16.size()) * 2);
    struct sCase {
        char const* what;
        std::string profile;  // the profile file
        std::string levels;   // its levels file
    } const cases[] = {
        {"no convention card", good.substr(good.find("#END_BIDDING_CONVENTIONS")), levels},
        {"a value the card does not know", replaced(good, "WEAK_TWOS", "WEAK_THREES"), levels},
        {"no carding block", replaced(good, "#START_REST_OF_PROFILE", "#REST"), levels},
        {"a carding block cut short", good.substr(0, good.find("GENERAL_TRUMP_PARITY")), levels},
        {"a line that is no number", replaced(good, "2\t; overcalling", "two\t; overcalling"), levels},
        {"a number past the integer range", replaced(good, "2\t; overcalling", "99999999999\t; overcalling"), levels},
        {"a riskiness out of range", replaced(good, "2\t; overcalling", "9\t; overcalling"), levels},
        {"a signal block cut short", beforeSignals + "#START_NEW_SIGNALS\n090721\nyes\t; cut\n", levels},
        {"a signal block of another version", replaced(good, "090721", "080101"), levels},
        {"levels in UTF-16", good, utf16},
        {"levels cut short", good, levels.substr(0, levels.find("\t; play level trick 10"))},
        {"a level past the integer range", good, replaced(levels, "3\t; bidding", "4294967299\t; bidding")},
        {"a level above the highest", good, replaced(levels, "3\t; bidding", "1000\t; bidding")},
        {"a negative level", good, replaced(levels, "3\t; bidding", "-1\t; bidding")},
        {"a double-dummy switch of 2", good, replaced(levels, "1\t; double", "2\t; double")},
        {"an unknown point-counting method", good, replaced(levels, "3\t; point method", "7\t; point method")},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        Write(User("Bad.ovp"), QByteArray::fromStdString(c.profile));
        Write(User("Bad-ns.ovl"), QByteArray::fromStdString(c.levels));
        sPairProfile target;
        target.m_openingRiskiness = -2;
        sPairProfile const before = target;
        QString error;
        EXPECT_FALSE(OrvellFileUtils::LoadPairProfile(NString("Bad"), NORTH_SOUTH, &target, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(target, before);
        EXPECT_EQ(Read(User("Bad.ovp")).toStdString(), c.profile);
        EXPECT_EQ(Read(User("Bad-ns.ovl")).toStdString(), c.levels);
    }
    // The good files read, and so does a last line without its line feed.
    sPairProfile target;
    Write(User("Bad.ovp"), QByteArray::fromStdString(good.substr(0, good.size() - 1)));
    Write(User("Bad-ns.ovl"), QByteArray::fromStdString(levels));
    EXPECT_TRUE(OrvellFileUtils::LoadPairProfile(NString("Bad"), NORTH_SOUTH, &target));
}

// A file that cannot be written is reported and the old one stays whole.
TEST_F(ProfileFilesTest, ASaveThatFailsIsReportedAndTheOldFileStays) {
    SaveMine("Mine", Sample());
    QByteArray const profile = Read(User("Mine.ovp"));
    QByteArray const levels = Read(User("Mine-ns.ovl"));
    sPairProfile other;
    QString profileError, levelsError;
    {
        // Files may grow to 40 bytes only: no profile or levels file can be written.
        NFileSizeLimit const limit(40);
        EXPECT_FALSE(OrvellFileUtils::SavePairProfile(NFile(User("Mine.ovp")), other, &profileError));
        EXPECT_FALSE(OrvellFileUtils::SavePairProfileLevels(NFile(User("Mine-ns.ovl")), other, &levelsError));
    }
    EXPECT_FALSE(profileError.isEmpty());
    EXPECT_FALSE(levelsError.isEmpty());
    EXPECT_EQ(Read(User("Mine.ovp")), profile);
    EXPECT_EQ(Read(User("Mine-ns.ovl")), levels);
}

// A save killed half way leaves its temporary file, named after its process,
// which the next save of that file removes once that process has ended: the
// folder never fills with them.
TEST_F(ProfileFilesTest, ASaveRemovesWhatAKilledSaveLeft) {
    for (const char* name : {"Mine.ovp", "Mine-ns.ovl"})
        Write(QString::fromStdString(TemporaryPathOf(User(name).toStdString(), EndedProcess(), 1)), "half a fi");
    SaveMine("Mine", Sample());
    SaveMine("Mine", Sample());
    EXPECT_EQ(QDir(User("")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Mine-ns.ovl", "Mine.ovp"}));
    sPairProfile loaded;
    EXPECT_TRUE(OrvellFileUtils::LoadPairProfile(NString("Mine"), NORTH_SOUTH, &loaded));
    EXPECT_EQ(loaded, Sample());
}

// A line longer than the reader keeps is cut, and reading goes on to the end.
TEST(GetNextLine, CutsALongLineAndReachesTheEnd) {
    std::istringstream in(std::string(100000, 'a') + "; comment\n  second ; cut\nlast without a line end");
    NString line;
    ASSERT_TRUE(OrvellFileUtils::GetNextLine(in, line, true));
    EXPECT_EQ(line.GetUTF8(), std::string(255, 'a'));
    ASSERT_TRUE(OrvellFileUtils::GetNextLine(in, line, true));
    EXPECT_EQ(line.GetUTF8(), "second");
    EXPECT_FALSE(OrvellFileUtils::GetNextLine(in, line, true));
    EXPECT_EQ(line.GetUTF8(), "second");
}

// The name proposed for a copy: never the name itself, numbered on from the
// last number, with only the user's profiles counting as taken.
TEST_F(ProfileFilesTest, TheNameProposedForACopy) {
    for (char const* name : {"Std copy.ovp", "Std copy 1.ovp", "X copy 9.ovp"}) Write(User(name), "x");
    Write(Shipped("Acol copy.ovp"), "x");
    struct sCase {
        char const* given;
        char const* proposed;
    } const cases[] = {{"Std", "Std copy 2"},          {"X", "X copy"},
                       {"X copy", "X copy 1"},         {"X copy 8", "X copy 10"},
                       {"X copy copy", "X copy copy 1"}, {"Acol", "Acol copy"},
                       {"Y copy 99999999999999999999", "Y copy 100000000000000000000"}};
    for (sCase const& c : cases) {
        EXPECT_EQ(OrvellFileUtils::ProposeNewProfileName(c.given).GetUTF8(), c.proposed) << c.given;
    }
}

}  // namespace

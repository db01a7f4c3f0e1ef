// The new-profile-name sheet and the level-settings sheet, driven through
// their controls.
#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "kit/screenshot.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/profiles/level_settings_sheet.h"
#include "orvell/profiles/new_profile_sheet.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

using SheetTest = ShellFixture;
using tLevels = CProfileLevelSettingsSheet::tLevels;

TEST_F(SheetTest, TheNewNameSheetProposesAFreeNameAndRefusesTakenAndImpossibleOnes) {
    Initialized();
    QDir().mkpath(dir.path() + "/user/PairProfiles");
    for (char const* name : {"Std copy", "Std copy 1", "Mine"}) {
        QFile file(dir.path() + "/user/PairProfiles/" + name + ".ovp");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<CNewProfileSheet> sheet(CNewProfileSheet::Create());
    ASSERT_NE(sheet, nullptr);
    NString name("Std");
    sheet->SetProfileNameRef(name);
    EXPECT_EQ(name.GetUTF8(), "Std copy 2");
    EXPECT_EQ(sheet->GetNameField()->text(), "Std copy 2");
    EXPECT_EQ(sheet->GetNameField()->selectedText(), "Std copy 2");
    EXPECT_TRUE(sheet->GetOKButton()->isEnabled());
    sheet->show();
    NScreenshot::Save(*sheet, "profile_new_name_sheet");

    // The longest file of a profile is a levels file, "-ns.ovl" after the
    // name: 255 bytes of UTF-8 at the most.
    std::string const longest(248, 'x');
    std::string accents;
    for (int i = 0; i < 124; ++i) accents += "\u00e9";  // two bytes each
    struct sCase {
        std::string typed;
        bool taken, impossible;
    } const cases[] = {
        {"SAYC - Basic", true, false},  // a shipped profile
        {"Mine", true, false},          // one of the user's
        {"Min", false, false},          // one letter less: free again
        {"a/b", false, true},
        {"", false, true},
        {"..", false, true},
        {longest, false, false},
        {longest + "x", false, false},  // the box holds no more than the longest
        {accents, false, false},
        {accents + "\u00e9", false, false},
        {"Fresh", false, false},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = sheet->GetNameField();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QString const typed = QString::fromStdString(c.typed);
        // Letters beyond ASCII come as the desktop's input method gives them: inserted whole.
        if (std::all_of(c.typed.begin(), c.typed.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
            QTest::keyClicks(field, typed);
        } else {
            field->insert(typed);
        }
        EXPECT_EQ(sheet->GetWarning()->isVisible(), c.taken);
        EXPECT_EQ(sheet->GetBadNameWarning()->isVisible(), c.impossible);
        EXPECT_EQ(sheet->GetOKButton()->isEnabled(), !c.taken && !c.impossible);
        // Each warning shown has room for every line of it, inside the sheet.
        for (QLabel const* warning : {sheet->GetWarning(), sheet->GetBadNameWarning()}) {
            if (!warning->isVisible()) continue;
            EXPECT_GE(warning->height(), warning->heightForWidth(warning->width()));
            EXPECT_LE(warning->geometry().bottom(), sheet->height());
        }
        EXPECT_LE(field->text().toUtf8().size(), OrvellFileUtils::kMostProfileNameBytes);
        if (c.taken) NScreenshot::Save(*sheet, "profile_new_name_sheet_taken");
    }
    // The box holds the longest name a profile file can have, cut at a whole character.
    {
        QLineEdit* field = sheet->GetNameField();
        field->selectAll();
        field->insert(QString(200, QChar(0x00E9)));  // two bytes each
        EXPECT_EQ(field->text().toUtf8().size(), OrvellFileUtils::kMostProfileNameBytes / 2 * 2);
        EXPECT_TRUE(sheet->GetOKButton()->isEnabled());
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Fresh"));
    }
    // OK hands "Fresh" back.
    boxes.SetDialogScript([](NModalDialog& dialog) { dynamic_cast<CNewProfileSheet&>(dialog).ProcessCommand(kCommandOK); });
    EXPECT_EQ(sheet->WaitForCommand(), kCommandOK);
    EXPECT_EQ(name.GetUTF8(), "Fresh");

    // A refused name never gets through, not even by a command sent to the sheet;
    // Cancel leaves the proposal in the caller's name.
    NString other("Mine");
    boxes.SetDialogScript([](NModalDialog& dialog) {
        auto& again = dynamic_cast<CNewProfileSheet&>(dialog);
        again.GetNameField()->setText(QStringLiteral("x/y"));
        EXPECT_EQ(again.ProcessCommand(kCommandOK), kCommandHandled);
        again.ProcessCommand(kCommandCancel);
    });
    EXPECT_FALSE(CNewProfileSheet::uRun(nullptr, other));
    EXPECT_EQ(other.GetUTF8(), "Mine copy");
}

// Which popup item shows a set of levels: the uniform level first, then the
// presets in order, else item 8.
TEST(LevelPresets, AreRecognisedForUniformAndMixedLevels) {
    tLevels const fives(5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5);
    tLevels const zeros(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    tLevels const mixed(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    struct sCase {
        tLevels levels;
        int uniform, item;
    } const cases[] = {
        {fives, 5, 1}, {fives, -1, 8}, {zeros, 0, 1}, {zeros, -1, 2}, {mixed, -1, 8},
        {CProfileLevelSettingsSheet::uPreset(3), -1, 3}, {CProfileLevelSettingsSheet::uPreset(5), 0, 5},
        {CProfileLevelSettingsSheet::uPreset(7), 20, 7},
    };
    for (sCase const& c : cases) {
        EXPECT_EQ(CProfileLevelSettingsSheet::uPresetItem(c.levels, c.uniform), c.item) << c.uniform << " " << c.item;
    }
    EXPECT_EQ(CProfileLevelSettingsSheet::uPreset(7)[12], 3);
    EXPECT_EQ(CProfileLevelSettingsSheet::uPreset(6)[0], 10);
}

TEST_F(SheetTest, TheLevelSheetEditsTheFourteenLevels) {
    Initialized();
    sPairProfile profile;
    profile.m_playingLevel.m_biddingLevel = 5;
    profile.m_playingLevel.m_openingLeadLevel = 5;
    for (int trick = 0; trick < 12; ++trick) profile.m_playingLevel.m_aTrickLevels[trick] = 5;
    std::unique_ptr<CProfileLevelSettingsSheet> sheet(CProfileLevelSettingsSheet::Create());
    ASSERT_NE(sheet, nullptr);
    sheet->SetProfile(&profile);
    EXPECT_EQ(sheet->GetPresetPopup()->currentIndex() + 1, CProfileLevelSettingsSheet::kUniformItem);
    EXPECT_EQ(sheet->GetSlider(0)->value(), 6);
    EXPECT_GE(sheet->GetSlider(0)->maximum(), 21);

    // The slowest preset, chosen in the popup: tricks at 20, bidding and lead at 3.
    sheet->GetPresetPopup()->setCurrentIndex(6);
    sheet->ProcessCommand(CProfileLevelSettingsSheet::kPresetCommand);
    EXPECT_EQ(sheet->GetSlider(12)->value(), 4);
    EXPECT_EQ(sheet->GetSlider(11)->value(), 21);
    // The lead's slider moved by the person to position 1: level 0, and a mixed set.
    sheet->GetSlider(13)->setFocus();
    QTest::keyClick(sheet->GetSlider(13), Qt::Key_Home);
    EXPECT_EQ(sheet->GetLevels()[13], 0);
    EXPECT_EQ(sheet->GetTimeText(13)->text(), "up to 1 sec");
    EXPECT_EQ(sheet->GetTimeText(0)->text(), "up to 60 sec");
    EXPECT_EQ(sheet->GetPresetPopup()->currentIndex() + 1, CProfileLevelSettingsSheet::kNoPresetItem);
    sheet->show();
    NScreenshot::Save(*sheet, "profile_level_sheet");

    // Cancel writes nothing; Default writes the profile's own uniform level.
    sPairProfile const before = profile;
    sheet->ProcessCommand(kCommandCancel);
    EXPECT_EQ(profile, before);
    sheet->ProcessCommand(CProfileLevelSettingsSheet::kDefaultCommand);
    EXPECT_TRUE(profile.m_playingLevel.mGetAllSame());
    EXPECT_EQ(profile.m_playingLevel.m_biddingLevel, 5);

    // A profile of mixed levels has no level of its own: Default is instant play.
    profile.m_playingLevel.m_aTrickLevels[3] = 9;
    std::unique_ptr<CProfileLevelSettingsSheet> mixed(CProfileLevelSettingsSheet::Create());
    mixed->SetProfile(&profile);
    EXPECT_EQ(mixed->GetPresetPopup()->currentIndex() + 1, CProfileLevelSettingsSheet::kNoPresetItem);
    mixed->ProcessCommand(CProfileLevelSettingsSheet::kDefaultCommand);
    EXPECT_EQ(CProfileLevelSettingsSheet::uLevelsOf(profile.m_playingLevel), CProfileLevelSettingsSheet::uPreset(2));
}

}  // namespace

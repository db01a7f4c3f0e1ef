// The pair-profile chooser and the simple profile window as a person uses
// them: opened from the Profiles menu's commands, a profile switched, a new
// one made, a convention changed in the check-list (and one the card keeps),
// the skill and the detailed levels changed, saved, and found again after a
// restart; every file that cannot be read or written reported.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPrinter>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <cstring>

#include "kit/file_size_limit.h"
#include "kit/screenshot.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/profiles/level_settings_sheet.h"
#include "orvell/profiles/new_profile_sheet.h"
#include "orvell/shell/orvell_file_utils.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/profiles/simple_profile_window.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

class ProfileWindowTest : public ShellFixture {
protected:
    ProfileWindowTest() { Start(); }
    ~ProfileWindowTest() override {
        if (CPairProfileChooser* chooser = CPairProfileChooser::GetExisting()) delete chooser;
        if (CSimpleProfileWindow* simple = CSimpleProfileWindow::GetExisting()) delete simple;
    }
    // The program started, with its profile windows.
    void Start() {
        Initialized();
        App().SetWindowOpener(CApplication::kWindowPairProfileChooser, &CPairProfileChooser::uOpen);
        App().SetWindowOpener(CApplication::kWindowSimpleProfile, &CSimpleProfileWindow::uOpen);
    }
    // The program ended (its windows closed) and started again on the same folders.
    void Restart() {
        for (QWidget* window : {static_cast<QWidget*>(CPairProfileChooser::GetExisting()),
                                static_cast<QWidget*>(CSimpleProfileWindow::GetExisting())}) {
            if (window != nullptr) window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app->GetPreferences().Synchronize();
        app.reset();
        Start();
    }
    COrvellOptions& Options() { return *CApplication::GetOrvellOptions(); }
    sPairProfile& Session(ePartnership side) { return CApplication::GetOrvellState()->m_pairProfiles[side]; }
    CPairProfileChooser& Chooser(tFourCharCode command = OrvellCommands::kPairProfileNS) {
        EXPECT_EQ(NWindowController::PostCommand(command), kCommandHandled);
        return *CPairProfileChooser::GetExisting();
    }
    CSimpleProfileWindow& Simple(tFourCharCode command = OrvellCommands::kSimpleProfileNS) {
        EXPECT_EQ(NWindowController::PostCommand(command), kCommandHandled);
        return *CSimpleProfileWindow::GetExisting();
    }
    // The person picks a profile from the popup by its name.
    static void Pick(CPairProfileBase& window, QString const& name) {
        QComboBox* popup = window.GetProfilePopup();
        int const index = popup->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        popup->setCurrentIndex(index);
        emit popup->activated(index);
    }
    static QStringList Rows(QTreeWidget const& browser) {
        QStringList rows;
        for (int c = 0; c < browser.topLevelItemCount(); ++c) {
            for (int r = 0; r < browser.topLevelItem(c)->childCount(); ++r) rows << browser.topLevelItem(c)->child(r)->text(0);
        }
        return rows;
    }
    // The new-profile sheet, answered with its proposal (or cancelled).
    void AnswerTheNameSheet(bool accept) {
        boxes.SetDialogScript([accept](NModalDialog& dialog) {
            if (auto* sheet = dynamic_cast<CNewProfileSheet*>(&dialog)) sheet->ProcessCommand(accept ? kCommandOK : kCommandCancel);
            else dialog.EndWithCommand(kCommandOK);
        });
    }
    static QByteArray Read(NFile const& file) {
        QFile in(file.GetPath().c_str());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A partnership's profile as its files hold it (the user's levels file of a shipped one).
    static sPairProfile Saved(NString const& name, ePartnership side) {
        sPairProfile read;
        EXPECT_TRUE(OrvellFileUtils::LoadPairProfile(name, side, &read)) << name.GetUTF8();
        return read;
    }
    static NFile UserLevels(NString const& name, ePartnership side) {
        return OrvellFileUtils::GetLevelsFile(OrvellFileUtils::GetPairProfileFile(name, true), side, true);
    }
    // File > Load Options... (or Save Options...) with the file the person picks.
    void OptionsFile(tFourCharCode command, QString const& path) {
        boxes.AnswerFile(path);
        EXPECT_EQ(NWindowController::PostCommand(command), kCommandHandled);
    }
    // A profile of the user's, a copy of a shipped one's file under the name.
    void CopyShipped(char const* shipped, QString const& name) {
        QDir().mkpath(dir.path() + "/user/PairProfiles");
        NFile const from = OrvellFileUtils::GetPairProfileFile(NString(shipped), false);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(from.GetPath().string()),
                                dir.path() + "/user/PairProfiles/" + name + ".ovp"));
    }
};

TEST_F(ProfileWindowTest, TheChooserSwitchesProfilesAndPartnershipsAndMakesANewProfile) {
    CPairProfileChooser& chooser = Chooser();
    EXPECT_TRUE(chooser.isVisible());
    // The shipped profiles first, then the user's; the default one shown, read-only.
    std::vector<NFile> const& files = chooser.GetProfileFiles();
    ASSERT_FALSE(files.empty());
    EXPECT_TRUE(OrvellFileUtils::IsShippedPairProfile(NString(files.front().GetPath().stem().string())));
    EXPECT_EQ(chooser.GetProfilePopup()->currentText(), "Std Am with Strong Two Bids");
    EXPECT_FALSE(chooser.IsProfileEditable());
    EXPECT_FALSE(chooser.GetDeleteButton()->isEnabled());
    EXPECT_FALSE(chooser.GetEditButton()->isEnabled());  // the convention-card editor is not there yet
    EXPECT_TRUE(chooser.GetPlaySignalsButton()->isEnabled());
    EXPECT_EQ(chooser.GetBiddingSystemText()->text(), Text(7846));
    EXPECT_TRUE(Rows(*chooser.GetConventionBrowser()).contains("16-18 HCP"));
    EXPECT_TRUE(Rows(*chooser.GetConventionBrowser()).contains(Text(7884).trimmed()));  // strong twos

    // Acol chosen: the session plays it and the options name it.
    Pick(chooser, "Acol (Standard English) - Basic");
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), NString("Acol (Standard English) - Basic"));
    EXPECT_EQ(Session(NORTH_SOUTH).m_conventionCard.mValue(BIDDING_SYSTEM), ACOL);
    QStringList const rows = Rows(*chooser.GetConventionBrowser());
    EXPECT_TRUE(rows.contains("12-14 HCP"));
    EXPECT_TRUE(rows.contains(Text(7882).trimmed()));  // weak twos
    EXPECT_EQ(chooser.GetBiddingSystemText()->text(), Text(7848));
    chooser.resize(640, 760);
    NScreenshot::Save(chooser, "profile_chooser");

    // East-West shows its own profile; North-South's is kept.
    QTest::mouseClick(chooser.GetPartnershipButton(EAST_WEST), Qt::LeftButton);
    EXPECT_EQ(chooser.GetVisiblePartnership(), EAST_WEST);
    EXPECT_EQ(chooser.GetProfilePopup()->currentText(), "Std Am with Strong Two Bids");
    QTest::mouseClick(chooser.GetPartnershipButton(NORTH_SOUTH), Qt::LeftButton);

    // A new profile of the user's, from Acol, under the proposed name.
    AnswerTheNameSheet(true);
    QTest::mouseClick(chooser.GetNewButton(), Qt::LeftButton);
    NString const mine("Acol (Standard English) - Basic copy");
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), mine);
    EXPECT_TRUE(OrvellFileUtils::GetPairProfileFile(mine, true).IsFile());
    EXPECT_EQ(chooser.GetProfilePopup()->currentText(), mine.ToQString());
    EXPECT_TRUE(chooser.IsProfileEditable());
    EXPECT_TRUE(chooser.GetDeleteButton()->isEnabled());

    // Deleted again: the entry above it is current, and East-West moves off it too.
    Options().SetPairProfileName(EAST_WEST, mine);
    boxes.Answer(kMessageBoxFirstButton);
    QTest::mouseClick(chooser.GetDeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(OrvellFileUtils::GetPairProfileFile(mine, true).Exists());
    EXPECT_NE(Options().GetPairProfileName(NORTH_SOUTH), mine);
    EXPECT_EQ(Options().GetPairProfileName(EAST_WEST), Options().GetPairProfileName(NORTH_SOUTH));
    EXPECT_EQ(Session(EAST_WEST).m_conventionCard, Session(NORTH_SOUTH).m_conventionCard);
}

// While the chooser is up, its menu prints the profile shown: "Print Profile..."
// or Ctrl+P, to the printer the print dialog chose.
TEST_F(ProfileWindowTest, TheChooserPrintsTheProfileFromItsMenuAndWithCtrlP) {
    CPairProfileChooser& chooser = Chooser();
    QAction* const print = chooser.GetPrintAction();
    ASSERT_NE(print, nullptr);
    auto* const menu = chooser.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_EQ(print->text(), "Print Profile...");
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
    QPrinter& printer = App().GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+P" : "the menu item");
        QString const pdf = dir.path() + (byKey ? "/key.pdf" : "/menu.pdf");
        printer.setOutputFileName(pdf);
        if (byKey) {
            chooser.activateWindow();
            QApplication::setActiveWindow(&chooser);
            QTest::keyClick(chooser.GetProfilePopup(), Qt::Key_P, Qt::ControlModifier);
        } else {
            print->trigger();
        }
        EXPECT_EQ(printer.docName(), "Profile - Std Am with Strong Two Bids");
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
    NScreenshot::Save(chooser, "profile_chooser_with_menu");
}

TEST_F(ProfileWindowTest, ChangesMadeInTheWindowsAreFoundAgainAfterARestart) {
    // A profile of the user's to change, made from SAYC.
    CSimpleProfileWindow& simple = Simple();
    Pick(simple, "SAYC - Basic");
    AnswerTheNameSheet(true);
    QTest::mouseClick(simple.GetNewButton(), Qt::LeftButton);
    NString const mine("SAYC - Basic copy");
    ASSERT_EQ(Options().GetPairProfileName(NORTH_SOUTH), mine);

    // A convention turned on in the check-list.
    constexpr int kTexas = 9;
    QTreeWidgetItem* texas = simple.GetConventionRow(kTexas);
    ASSERT_NE(texas, nullptr);
    EXPECT_EQ(texas->checkState(0), Qt::Unchecked);
    texas->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Session(NORTH_SOUTH).m_conventionCard.mValue(TEXAS_TRANSFERS), IS_ON);
    // One the card keeps on (SAYC's transfers): the window says why and it stays.
    constexpr int kJacoby = 4;
    boxes.Clear();
    simple.GetConventionRow(kJacoby)->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], Text(9020));
    QCoreApplication::processEvents();  // the list is built again
    EXPECT_EQ(simple.GetConventionRow(kJacoby)->checkState(0), Qt::Checked);
    EXPECT_EQ(Session(NORTH_SOUTH).m_conventionCard.mValue(JACOBY_TRANSFERS), IS_ON);
    // Riskiness, the 1NT range, the skill.
    simple.GetRiskinessSlider(0)->setValue(2);
    simple.GetRange1NTPopup()->setCurrentIndex(4);  // 14-16
    emit simple.GetRange1NTPopup()->activated(4);
    simple.GetSkillSlider()->setValue(11);
    EXPECT_EQ(Session(NORTH_SOUTH).m_playingLevel.m_aTrickLevels[11], 10);
    EXPECT_EQ(simple.GetBidPlayTimeText()->text(), "30 sec");
    simple.resize(640, 820);
    NScreenshot::Save(simple, "profile_simple_window");
    simple.close();

    // The detailed levels of East-West, in the chooser: the sheet opens at once.
    CPairProfileChooser& chooser = Chooser(OrvellCommands::kPairProfileEW);
    boxes.SetDialogScript([](NModalDialog& dialog) {
        auto& sheet = dynamic_cast<CProfileLevelSettingsSheet&>(dialog);
        sheet.GetPresetPopup()->setCurrentIndex(4);  // moderate
        sheet.ProcessCommand(CProfileLevelSettingsSheet::kPresetCommand);
        sheet.ProcessCommand(kCommandOK);
    });
    QTest::mouseClick(chooser.GetDetailedLevelsBox(), Qt::LeftButton, {}, QPoint(6, chooser.GetDetailedLevelsBox()->height() / 2));
    EXPECT_EQ(boxes.GetDialogs().back(), "Level Settings");
    EXPECT_FALSE(chooser.GetSkillSlider()->isEnabled());
    EXPECT_TRUE(chooser.GetDetailedSettingsButton()->isEnabled());

    boxes.Clear();
    Restart();
    EXPECT_TRUE(boxes.GetTexts().empty());
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), mine);
    sPairProfile const& ns = Session(NORTH_SOUTH);
    EXPECT_EQ(ns.m_conventionCard.mValue(TEXAS_TRANSFERS), IS_ON);
    EXPECT_EQ(ns.m_conventionCard.mValue(ONE_NT_OPENING_RANGE), ONE_NT_14_16);
    EXPECT_EQ(ns.m_overcallingRiskiness, 2);
    EXPECT_EQ(ns.m_playingLevel.m_biddingLevel, 10);
    EXPECT_EQ(CProfileLevelSettingsSheet::uLevelsOf(Session(EAST_WEST).m_playingLevel), CProfileLevelSettingsSheet::uPreset(5));
}

// A change to a shipped profile is kept as the user's own under a name the
// user confirms; without a name it is undone. The shipped file is never written.
TEST_F(ProfileWindowTest, AChangedShippedProfileBecomesOneOfTheUsers) {
    CSimpleProfileWindow& simple = Simple();
    Pick(simple, "SAYC - Basic");
    NFile const shipped = OrvellFileUtils::GetPairProfileFile("SAYC - Basic", false);
    QByteArray const before = Read(shipped);
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        simple.GetRiskinessSlider(1)->setValue(-2);
        AnswerTheNameSheet(accept);
        boxes.Clear();
        Pick(simple, "Goren");  // the change is saved before another profile is shown
        ASSERT_FALSE(boxes.GetTexts().empty());
        EXPECT_EQ(boxes.GetTexts()[0], Text(9421).arg("SAYC - Basic"));
        EXPECT_EQ(Read(shipped), before);
        NFile const own = OrvellFileUtils::GetPairProfileFile("SAYC - Basic copy", true);
        EXPECT_EQ(own.Exists(), accept);
        if (accept) {
            sPairProfile kept;
            ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(own, NORTH_SOUTH, &kept));
            EXPECT_EQ(kept.m_preemptingRiskiness, -2);
            EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), NString("Goren"));
        }
        Pick(simple, "SAYC - Basic");
        EXPECT_EQ(Session(NORTH_SOUTH).m_preemptingRiskiness, 0);
    }
}

// The simple window and the chooser both show North-South's session profile.
// A change made in the simple window goes into the profile it was made on
// when the chooser picks another, and closing the simple window afterwards
// writes nothing over either profile.
TEST_F(ProfileWindowTest, TheSimpleWindowSavesIntoTheProfileItShowsWhenTheChooserPicksAnother) {
    CSimpleProfileWindow& simple = Simple();
    Pick(simple, "Std Am with Weak Two Bids");
    AnswerTheNameSheet(true);
    QTest::mouseClick(simple.GetNewButton(), Qt::LeftButton);
    NString const mine("Std Am with Weak Two Bids copy");
    ASSERT_EQ(Options().GetPairProfileName(NORTH_SOUTH), mine);
    // The person moves the Overcalling slider.
    QSlider* const overcall = simple.GetRiskinessSlider(0);
    int const before = overcall->value();
    QTest::keyClick(overcall, before < overcall->maximum() ? Qt::Key_Right : Qt::Key_Left);
    int const moved = overcall->value();
    ASSERT_NE(moved, before);
    ASSERT_EQ(Session(NORTH_SOUTH).m_overcallingRiskiness, moved);
    // The chooser, open beside it, picks a shipped profile; both windows show it.
    CPairProfileChooser& chooser = Chooser();
    EXPECT_TRUE(simple.isVisible() && chooser.isVisible());
    Pick(chooser, "Precision - Advanced");
    EXPECT_EQ(simple.GetProfilePopup()->currentText(), "Precision - Advanced");
    EXPECT_EQ(simple.GetBiddingSystemText()->text(), Text(7850));
    NScreenshot::Save(simple, "profile_simple_window_after_the_chooser");
    simple.close();
    sPairProfile kept;
    ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(OrvellFileUtils::GetPairProfileFile(mine, true), NORTH_SOUTH, &kept));
    EXPECT_EQ(kept.m_conventionCard.mValue(BIDDING_SYSTEM), STANDARD_AMERICAN);
    EXPECT_EQ(kept.m_overcallingRiskiness, moved);
    EXPECT_EQ(Session(NORTH_SOUTH).m_conventionCard.mValue(BIDDING_SYSTEM), PRECISION);
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), NString("Precision - Advanced"));
    EXPECT_TRUE(boxes.GetTexts().empty());
}

// "Levels of your own" gives back the levels the person set, also after a
// preset was tried; OK saves them.
TEST_F(ProfileWindowTest, LevelsOfYourOwnKeepTheLevelsThePersonSet) {
    using tLevels = CProfileLevelSettingsSheet::tLevels;
    CPairProfileChooser& chooser = Chooser();
    auto const choose = [](CProfileLevelSettingsSheet& sheet, int item) {
        QComboBox* const popup = sheet.GetPresetPopup();
        popup->setCurrentIndex(item - 1);
        emit popup->activated(item - 1);
    };
    // The bidding one level above the rest, on its slider: levels of the person's own.
    boxes.SetDialogScript([](NModalDialog& dialog) {
        auto& sheet = dynamic_cast<CProfileLevelSettingsSheet&>(dialog);
        QTest::keyClick(sheet.GetSlider(12), Qt::Key_Right);
        EXPECT_EQ(sheet.GetPredefinedSettingsIndex(), CProfileLevelSettingsSheet::kNoPresetItem);
        sheet.ProcessCommand(kCommandOK);
    });
    QTest::mouseClick(chooser.GetDetailedLevelsBox(), Qt::LeftButton, {}, QPoint(6, chooser.GetDetailedLevelsBox()->height() / 2));
    tLevels const own = CProfileLevelSettingsSheet::uLevelsOf(Session(NORTH_SOUTH).m_playingLevel);
    ASSERT_FALSE(Session(NORTH_SOUTH).m_playingLevel.mGetAllSame());
    // Again: the popup shows "Levels of your own"; taking it, a preset, and it again.
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        auto& sheet = dynamic_cast<CProfileLevelSettingsSheet&>(dialog);
        EXPECT_EQ(sheet.GetPresetPopup()->currentIndex() + 1, CProfileLevelSettingsSheet::kNoPresetItem);
        choose(sheet, CProfileLevelSettingsSheet::kNoPresetItem);
        EXPECT_EQ(sheet.GetLevels(), own);
        choose(sheet, 3);
        EXPECT_EQ(sheet.GetLevels(), CProfileLevelSettingsSheet::uPreset(3));
        choose(sheet, CProfileLevelSettingsSheet::kNoPresetItem);
        EXPECT_EQ(sheet.GetLevels(), own);
        EXPECT_EQ(sheet.GetSlider(12)->value(), own[12] + 1);
        sheet.ProcessCommand(kCommandOK);
    });
    QTest::mouseClick(chooser.GetDetailedSettingsButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.GetDialogs().size(), 2u);
    EXPECT_EQ(CProfileLevelSettingsSheet::uLevelsOf(Session(NORTH_SOUTH).m_playingLevel), own);
    sPairProfile read;
    ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(Options().GetPairProfileName(NORTH_SOUTH), NORTH_SOUTH, &read));
    EXPECT_EQ(CProfileLevelSettingsSheet::uLevelsOf(read.m_playingLevel), own);
}

// A new profile whose levels file cannot be written is not made: no file of
// it stays behind, the person is told, and the profile in use stays.
TEST_F(ProfileWindowTest, ANewProfileThatCannotBeSavedLeavesNothingBehind) {
    CPairProfileChooser& chooser = Chooser();
    NString const name("Std Am with Strong Two Bids copy");
    // A folder stands where its levels file would go.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/user/PairProfiles/" + name.ToQString() + "-ns.ovl"));
    AnswerTheNameSheet(true);
    boxes.Clear();
    QTest::mouseClick(chooser.GetNewButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], Text(9460).arg(name.ToQString()));
    EXPECT_FALSE(OrvellFileUtils::GetPairProfileFile(name, true).Exists());
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), NString("Std Am with Strong Two Bids"));
    EXPECT_EQ(chooser.GetProfilePopup()->findText(name.ToQString()), -1);
    EXPECT_EQ(chooser.GetProfilePopup()->currentText(), "Std Am with Strong Two Bids");
}

// A profile in a sub-folder of the user's folder is not listed: the windows
// know a profile by its name, and a name finds only the files at the top.
TEST_F(ProfileWindowTest, ProfilesInSubFoldersAreNotListed) {
    QString const deep = dir.path() + "/user/PairProfiles/Old/Deep.ovp";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(deep).path()));
    ASSERT_TRUE(OrvellFileUtils::SavePairProfile(NFile(deep), sPairProfile()));
    CPairProfileChooser& chooser = Chooser();
    EXPECT_EQ(chooser.GetProfilePopup()->findText("Deep"), -1);
    EXPECT_EQ(chooser.GetProfilePopup()->findText("Old/Deep"), -1);
}

// A profile that cannot be read is reported and the one in use stays; a save
// that fails is reported and the file stays as it was; a change the card
// refuses is shown with the card's own text and changes nothing.
TEST_F(ProfileWindowTest, FailuresAreReportedAndNothingIsLost) {
    QDir().mkpath(dir.path() + "/user/PairProfiles");
    QFile broken(dir.path() + "/user/PairProfiles/Broken.ovp");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\n#START_BIDDING_CONVENTIONS\nBIDDING_SYSTEM\tACOL\n#END_BIDDING_CONVENTIONS\n");
    broken.close();
    CSimpleProfileWindow& simple = Simple();
    sPairProfile const inUse = Session(NORTH_SOUTH);
    boxes.Clear();
    Pick(simple, "Broken");
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], Text(9423).arg("Broken", "Std Am with Strong Two Bids"));
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), NString("Std Am with Strong Two Bids"));
    EXPECT_EQ(Session(NORTH_SOUTH), inUse);
    EXPECT_EQ(simple.GetProfilePopup()->currentText(), "Std Am with Strong Two Bids");

    // The 2NT range of strong twos is the card's own: a choice of it is refused.
    boxes.Clear();
    simple.GetRange2NTPopup()->setCurrentIndex(0);
    simple.DoEventCommandProcess(NCommand{CSimpleProfileWindow::kRange2NT, true});
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, Text(9425));
    EXPECT_FALSE(boxes.GetShown()[0].request.explanation.isEmpty());
    EXPECT_EQ(Session(NORTH_SOUTH).m_conventionCard, inUse.m_conventionCard);

    // The levels of a shipped profile go to the user's levels file; when it
    // cannot be written that is said, and the file is as it was.
    simple.GetSkillSlider()->setValue(4);
    NFile const levels = OrvellFileUtils::GetLevelsFile(OrvellFileUtils::GetPairProfileFile("Std Am with Strong Two Bids", true),
                                                        NORTH_SOUTH, true);
    QString error;
    ASSERT_TRUE(OrvellFileUtils::SavePairProfileLevels(levels, inUse, &error)) << error.toStdString();
    QByteArray const old = Read(levels);
    boxes.Clear();
    {
        NFileSizeLimit const full(20);
        simple.close();
    }
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], Text(9422).arg("Std Am with Strong Two Bids"));
    EXPECT_EQ(Read(levels), old);
}

// The chooser and the simple window left open over File > Load Options...:
// what the simple window changed is saved into the profile it showed before
// the load; then both show the profiles the options name, and what is
// changed in them goes into those profiles' files.
TEST_F(ProfileWindowTest, WindowsLeftOpenOverLoadOptionsShowTheProfilesItLoads) {
    NString const acol("Acol (Standard English) - Basic");
    CSimpleProfileWindow& simple = Simple();
    // Options naming a profile of the user's for North-South and SAYC for East-West.
    Pick(simple, "Std Am with Weak Two Bids");
    AnswerTheNameSheet(true);
    QTest::mouseClick(simple.GetNewButton(), Qt::LeftButton);
    NString const custom("Std Am with Weak Two Bids copy");
    ASSERT_EQ(Options().GetPairProfileName(NORTH_SOUTH), custom);
    QTest::mouseClick(simple.GetPartnershipButton(EAST_WEST), Qt::LeftButton);
    Pick(simple, "SAYC - Basic");
    QString const saved = dir.path() + "/Club.borvellopt";
    OptionsFile(OrvellCommands::kSaveOptions, saved);
    // Then Acol and Goren are played, with both windows open on North-South.
    Pick(simple, "Goren");
    QTest::mouseClick(simple.GetPartnershipButton(NORTH_SOUTH), Qt::LeftButton);
    Pick(simple, acol.ToQString());
    CPairProfileChooser& chooser = Chooser();
    ASSERT_TRUE(simple.isVisible() && chooser.isVisible());
    ASSERT_EQ(chooser.GetProfilePopup()->currentText(), acol.ToQString());
    sPairProfile const acolBefore = Saved(acol, NORTH_SOUTH);
    // The skill moved in the simple window and not yet saved.
    int const skill = simple.GetSkillSlider()->value() == 11 ? 12 : 11;
    simple.GetSkillSlider()->setValue(skill);
    ASSERT_TRUE(simple.IsModified());

    boxes.Clear();
    OptionsFile(OrvellCommands::kLoadOptions, saved);
    EXPECT_TRUE(boxes.GetTexts().empty());
    // The change was saved into Acol before the load.
    EXPECT_EQ(Saved(acol, NORTH_SOUTH).m_playingLevel.m_biddingLevel, skill - 1);
    EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), custom);
    EXPECT_EQ(Options().GetPairProfileName(EAST_WEST), NString("SAYC - Basic"));
    // Both windows show the loaded profile, a profile of the user's.
    for (CPairProfileBase* window : {static_cast<CPairProfileBase*>(&simple), static_cast<CPairProfileBase*>(&chooser)}) {
        EXPECT_EQ(window->GetProfilePopup()->currentText(), custom.ToQString());
        EXPECT_EQ(window->GetBiddingSystemText()->text(), Text(7846));
        EXPECT_TRUE(window->GetDeleteButton()->isEnabled());
        EXPECT_FALSE(window->IsModified());
        EXPECT_EQ(window->GetSkillSlider()->value(), Session(NORTH_SOUTH).m_playingLevel.m_biddingLevel + 1);
    }
    EXPECT_TRUE(Rows(*chooser.GetConventionBrowser()).contains(Text(7882).trimmed()));  // weak twos
    chooser.resize(760, 560);
    NScreenshot::Save(chooser, "profile_chooser_after_load_options");

    // The chooser's double-dummy tick goes into the loaded profile's levels file.
    bool const doubleDummy = Session(NORTH_SOUTH).m_doubleDummyCardplay;
    QTest::mouseClick(chooser.GetDoubleDummyBox(), Qt::LeftButton, {}, QPoint(6, chooser.GetDoubleDummyBox()->height() / 2));
    ASSERT_EQ(Session(NORTH_SOUTH).m_doubleDummyCardplay, !doubleDummy);
    // The simple window's Preempting slider, on the same profile.
    QSlider* const preempt = simple.GetRiskinessSlider(1);
    int const preempting = preempt->value() < preempt->maximum() ? preempt->value() + 1 : preempt->value() - 1;
    preempt->setValue(preempting);
    QByteArray const acolFile = Read(OrvellFileUtils::GetPairProfileFile(acol, false));
    QByteArray const acolLevels = Read(UserLevels(acol, NORTH_SOUTH));
    boxes.Clear();
    chooser.close();
    simple.close();
    EXPECT_TRUE(boxes.GetTexts().empty());
    sPairProfile const kept = Saved(custom, NORTH_SOUTH);
    EXPECT_EQ(kept.m_doubleDummyCardplay, !doubleDummy);
    EXPECT_EQ(kept.m_preemptingRiskiness, preempting);
    EXPECT_EQ(kept.m_conventionCard.mValue(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    EXPECT_EQ(Read(OrvellFileUtils::GetPairProfileFile(acol, false)), acolFile);
    EXPECT_EQ(Read(UserLevels(acol, NORTH_SOUTH)), acolLevels);
    EXPECT_EQ(Saved(acol, NORTH_SOUTH).m_doubleDummyCardplay, acolBefore.m_doubleDummyCardplay);
}

// Reset Options with the simple window open: its change is saved first, and
// then it shows the profile the reset options name. A change that cannot be
// saved is reported and keeps the options as they are.
TEST_F(ProfileWindowTest, AWindowLeftOpenOverResetOptionsShowsTheDefaultProfile) {
    CSimpleProfileWindow& simple = Simple(OrvellCommands::kSimpleProfileEW);
    Pick(simple, "Goren");
    AnswerTheNameSheet(true);
    QTest::mouseClick(simple.GetNewButton(), Qt::LeftButton);
    NString const mine("Goren copy");
    ASSERT_EQ(Options().GetPairProfileName(EAST_WEST), mine);
    QSlider* const overcall = simple.GetRiskinessSlider(0);
    int const overcalling = overcall->value() > overcall->minimum() ? overcall->value() - 1 : overcall->value() + 1;
    overcall->setValue(overcalling);
    QByteArray const before = Read(OrvellFileUtils::GetPairProfileFile(mine, true));
    boxes.Clear();
    {
        NFileSizeLimit const full(20);
        EXPECT_EQ(NWindowController::PostCommand(OrvellCommands::kResetOptions), kCommandHandled);
    }
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(9422).arg(mine.ToQString())});
    EXPECT_EQ(Read(OrvellFileUtils::GetPairProfileFile(mine, true)), before);
    EXPECT_EQ(Options().GetPairProfileName(EAST_WEST), mine);
    EXPECT_EQ(Session(EAST_WEST).m_overcallingRiskiness, overcalling);
    EXPECT_EQ(simple.GetProfilePopup()->currentText(), mine.ToQString());
    EXPECT_TRUE(simple.IsModified());

    boxes.Clear();
    EXPECT_EQ(NWindowController::PostCommand(OrvellCommands::kResetOptions), kCommandHandled);
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{Text(7009)});
    EXPECT_EQ(Saved(mine, EAST_WEST).m_overcallingRiskiness, overcalling);
    NString const reset = Options().GetPairProfileName(EAST_WEST);
    ASSERT_NE(reset, mine);
    EXPECT_EQ(simple.GetProfilePopup()->currentText(), reset.ToQString());
    EXPECT_EQ(simple.GetRiskinessSlider(0)->value(), Session(EAST_WEST).m_overcallingRiskiness);
    EXPECT_FALSE(simple.IsModified());
    EXPECT_FALSE(simple.GetDeleteButton()->isEnabled());  // a shipped profile
}

// New... on a profile whose name is as long as a name can be proposes a free
// name that the name box holds whole: the base gives way to " copy", " copy 1".
TEST_F(ProfileWindowTest, NewProposesAFreeNameThatFitsForTheLongestName) {
    QString accents;
    for (int i = 0; i < OrvellFileUtils::kMostProfileNameBytes / 2; ++i) accents += QChar(0x00E9);  // two bytes each
    for (QString const& longest : {QString(OrvellFileUtils::kMostProfileNameBytes, QLatin1Char('x')), accents}) {
        SCOPED_TRACE(longest.left(3).toStdString());
        ASSERT_EQ(longest.toUtf8().size(), OrvellFileUtils::kMostProfileNameBytes);
        CopyShipped("SAYC - Basic", longest);
        CPairProfileChooser& chooser = Chooser();
        Pick(chooser, longest);
        for (char const* ending : {" copy", " copy 1"}) {
            QString proposed;
            boxes.SetDialogScript([&proposed](NModalDialog& dialog) {
                auto& sheet = dynamic_cast<CNewProfileSheet&>(dialog);
                proposed = sheet.GetNameField()->text();
                EXPECT_FALSE(sheet.GetWarning()->isVisible());
                EXPECT_FALSE(sheet.GetBadNameWarning()->isVisible());
                EXPECT_TRUE(sheet.GetOKButton()->isEnabled());
                sheet.ProcessCommand(kCommandOK);
            });
            QTest::mouseClick(chooser.GetNewButton(), Qt::LeftButton);
            EXPECT_TRUE(proposed.endsWith(QString::fromLatin1(ending))) << proposed.right(10).toStdString();
            EXPECT_LE(proposed.toUtf8().size(), OrvellFileUtils::kMostProfileNameBytes);
            EXPECT_TRUE(longest.startsWith(proposed.left(proposed.size() - static_cast<int>(strlen(ending)))));
            EXPECT_TRUE(OrvellFileUtils::GetPairProfileFile(NString(proposed), true).Exists());
            EXPECT_EQ(Options().GetPairProfileName(NORTH_SOUTH), NString(proposed));
            Pick(chooser, longest);
        }
        chooser.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

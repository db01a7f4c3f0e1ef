// The game options window and the levels dialog on Qt's offscreen platform:
// every control writes its preference and follows the store, the tab rule
// during a game, the colour pickers through the desktop's colour panel, the
// levels' time texts and the levels command of the application; pictures of
// every tab and of the levels dialog.
#include <memory>

#include <QApplication>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "kit/message_box.h"
#include "kit/widget_message_boxes.h"
#include "kit/preferences.h"
#include "kit/screenshot.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/table/game_options_window.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/levels_dialog.h"

namespace {

// Each test gets its own store in a temporary directory, so nothing a test writes reaches the next
// one. The window keeps a reference to the store and listens to its changes, so it has to go
// first. The destructor body deletes it before the members are destroyed.
class OptionsWindowFixture : public ::testing::Test {
protected:
    // The tests lean on these defaults: the thinking display starts at 1, South is a person, the
    // delay is 0 and the selected tab is 0.
    OptionsWindowFixture() : prefs(dir.path() + "/settings.ini") {
        prefs.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
    }
    ~OptionsWindowFixture() override { delete window; }

    // Replaces the window of an earlier call. The old one is deleted first because Create
    // overwrites the single window pointer without looking at what it held. The flag is fixed for
    // the life of the window, so a test that wants the other state has to call Open again.
    CGameOptionsWindow* Open(bool gameUnderWay = false) {
        delete window;
        window = CGameOptionsWindow::Create(prefs, gameUnderWay);
        EXPECT_NE(window, nullptr);
        window->resize(window->sizeHint());
        // The window deletes itself when closed. A test on this fixture must leave it open, or
        // this pointer would be stale when the destructor or the next Open deletes it.
        window->show();
        return window;
    }
    // Looks a control up by the object name it has in the form, at any depth. The type has to fit
    // as well: a name that belongs to another class of widget gives null and fails here with the
    // name printed.
    template <class T>
    T* Control(char const* name) {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Reads the store and not the widget, so a test can tell a value that was written from one
    // that is merely shown.
    unsigned Stored(char const* key) { return prefs.GetValueUInt32(QString::fromLatin1(key)); }
    bool StoredFlag(char const* key) { return prefs.GetValueBoolean(QString::fromLatin1(key)); }
    // A user's choice of a popup item (1 = the first).
    void Choose(char const* popup, int item) {
        QComboBox* box = Control<QComboBox>(popup);
        box->setCurrentIndex(item - 1);
        // Setting the index from code does not emit activated, and that is the signal the window
        // writes on. It is therefore emitted by hand; without it the popup would change and the
        // store would not.
        emit box->activated(item - 1);
    }

    // Declared before the store, which is built from this directory's path and is destroyed before
    // the directory is removed.
    QTemporaryDir dir;
    NPreferences prefs;
    // Dialogs run through NMessageBox::RunDialog end up in the script set here, so the colour
    // panel is answered by the test and does not wait for a person.
    NScriptedMessageBoxes boxes;
    CGameOptionsWindow* window = nullptr;
};

TEST_F(OptionsWindowFixture, EveryCheckBoxWritesItsPreferenceAndBack) {
    struct Case {
        char const* box;
        char const* key;
    };
    Case const cases[] = {
        {"NewStyleDealNumbersCB", kPrefUsingNewDealNumbersKey}, {"DRInvisibleCB", kPrefDRInvisibleKey},
        {"DRImmediateCB", kPrefDRImmediateKey},                 {"AAutoplayQuickCB", kPrefAAutoPlayQuickKey},
        {"ABidForContractCB", kPrefABidForContractKey},         {"ADoNotDisplayArrowCB", kPrefADoNotDisplayArrowKey},
        {"ADoNotRotateHandsCB", kPrefADoNotRotateHandsKey},     {"AAutoplaySingletonsCB", kPrefAAutoPlaySingletonsKey},
        {"PauseAfterTrickCB", kPrefPauseAfterTrickKey},         {"LibDealDisplayAuctionCB", kPrefPplDisplayAuctionKey},
        {"LibDealDisplayPlayCB", kPrefPplDisplayPlayKey},       {"LibDealDisplayAllHandsCB", kPrefPplDisplayAllHandsKey},
        {"SoundAnnounceHintsCB", kPrefSoundHintsKey},           {"SoundAnnouncePlayCB", kPrefSoundBidsAndPlaysKey},
        {"SoundGreetingsCB", kPrefSoundGreetingsKey},           {"ShowAlertsCB", kPrefShowAlertsKey},
        {"ShowAnnouncementsCB", kPrefShowAnnouncementsKey},
    };
    Open();
    for (Case const& c : cases) {
        QCheckBox* box = Control<QCheckBox>(c.box);
        bool const before = StoredFlag(c.key);
        // The checks below count from the stored value, so a box that starts out of step ends the
        // test here.
        ASSERT_EQ(box->isChecked(), before) << c.box;
        // click() emits clicked as a user's click does. setChecked would change the box without
        // storing anything, because the window does not listen to toggled.
        box->click();
        EXPECT_EQ(StoredFlag(c.key), !before) << c.box;
        box->click();
        EXPECT_EQ(StoredFlag(c.key), before) << c.box;
        // The store leads: a change made elsewhere shows in the box.
        prefs.SetValue(QString::fromLatin1(c.key), !before);
        // After two clicks the box is back at its first state, so it can only have reached the
        // opposite one through the store's change signal.
        EXPECT_EQ(box->isChecked(), !before) << c.box;
    }
}

TEST_F(OptionsWindowFixture, PopupsRadioGroupAndPlayerTypesStoreTheirValueLessOne) {
    struct Case {
        char const* popup;
        char const* key;
        int items;
    };
    // Each popup offers the stored values in order.
    Case const cases[] = {{"DealSourcePopup", kPrefDealSourceKey, 8}, {"DealBestHandPopup", kPrefPreferredBestHandKey, 7},
                          {"DealerPopup", kPrefPreferredDealerKey, 5}, {"GameTypePopup", kPrefScoringTypeKey, 4},
                          {"HintDisplayPopup", kPrefHintDisplayKey, 4}};
    Open();
    // Items count from 1 here and stored values from 0. With the 8 items of DealSourcePopup,
    // choosing item 8 must store 7, and going back to a stored value of 6 means choosing item 7.
    for (Case const& c : cases) {
        EXPECT_EQ(Control<QComboBox>(c.popup)->count(), c.items) << c.popup;
        unsigned const before = Stored(c.key);
        Choose(c.popup, c.items);
        EXPECT_EQ(Stored(c.key), static_cast<unsigned>(c.items - 1)) << c.popup;
        Choose(c.popup, static_cast<int>(before) + 1);
        EXPECT_EQ(Stored(c.key), before) << c.popup;
        prefs.SetValue(QString::fromLatin1(c.key), 1u);
        // A stored 1 is the second item, which has index 1.
        EXPECT_EQ(Control<QComboBox>(c.popup)->currentIndex(), 1) << c.popup;
        // The highest value stored shows as the last item.
        prefs.SetValue(QString::fromLatin1(c.key), static_cast<unsigned>(c.items - 1));
        EXPECT_EQ(Control<QComboBox>(c.popup)->currentIndex(), c.items - 1) << c.popup;
    }

    window->GetTabbedView()->setCurrentIndex(CGameOptionsWindow::kDisplayTab);
    ASSERT_TRUE(Control<QRadioButton>("DisplayThinkingShown")->isChecked());  // the default 1
    Control<QRadioButton>("DisplayThinkingAlways")->click();
    EXPECT_EQ(Stored(kPrefDisplayThinkingKey), 2u);
    Control<QRadioButton>("DisplayThinkingOff")->click();
    EXPECT_EQ(Stored(kPrefDisplayThinkingKey), 0u);

    // The player types are on the tab with index 4. It has to be the current one so that its
    // controls are laid out before they are clicked with the mouse and measured.
    window->GetTabbedView()->setCurrentIndex(4);
    char const* const keys[4] = {kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey, kPrefPlayerTypeSouthKey,
                                 kPrefPlayerTypeWestKey};
    for (int seat = 0; seat < 4; ++seat) {
        // Segment ids start at 1: Computer is 1 and stores 0, Human is 2 and stores 1.
        QAbstractButton* computer = window->GetPlayerTypeControl(seat, 1);
        QAbstractButton* human = window->GetPlayerTypeControl(seat, 2);
        ASSERT_NE(computer, nullptr);
        EXPECT_EQ(human->isChecked(), seat == SOUTH);  // South is the person's by default
        EXPECT_EQ(human->text(), "Human");
        // The segment that is not checked is clicked first, so the stored value has to change, and
        // the second click brings it back. For South that is 1 to 0 to 1, for the other seats 0 to
        // 1 to 0.
        QTest::mouseClick(seat == SOUTH ? computer : human, Qt::LeftButton);
        EXPECT_EQ(Stored(keys[seat]), seat == SOUTH ? 0u : 1u);
        QTest::mouseClick(seat == SOUTH ? human : computer, Qt::LeftButton);
        EXPECT_EQ(Stored(keys[seat]), seat == SOUTH ? 1u : 0u);
    }
    // Each control sits just right of its seat's name.
    QWidget const* label = Control<QWidget>("PTL1");
    // The segment's parent is the row widget that was put in the layout next to the label. Both
    // share one parent widget, so their geometries can be compared directly.
    QWidget const* control = window->GetPlayerTypeControl(EAST, 1)->parentWidget();
    // QRect::right() is the last pixel inside the rectangle. With a spacing of 8, a label from 10
    // to 59 puts the control at 68, and the difference is 9, within the tolerance of 2.
    EXPECT_NEAR(control->geometry().left() - label->geometry().right(), 8, 2);
}

TEST_F(OptionsWindowFixture, DelaySliderIsStoredWhileItMoves) {
    Open();
    window->GetTabbedView()->setCurrentIndex(2);
    QSlider* slider = Control<QSlider>("DelaySlider");
    slider->setFocus();
    // One step from the default 0.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(Stored(kPrefDelayKey), 1u);
    // With the slider held down, a new position reaches valueChanged at once only while tracking
    // is on. The check for 4 before the release therefore shows that the delay is stored during
    // the drag and not at its end.
    slider->setSliderDown(true);  // dragging
    slider->setSliderPosition(4);
    EXPECT_EQ(Stored(kPrefDelayKey), 4u);
    slider->setSliderDown(false);
    prefs.SetValue(QString::fromLatin1(kPrefDelayKey), 2u);
    EXPECT_EQ(slider->value(), 2);
}

TEST_F(OptionsWindowFixture, ColourPickersGoThroughTheColourPanel) {
    Open();
    QColor const chosen = QColor::fromRgbF(0.25, 0.5, 0.75, 1);
    // The script runs in place of the panel's own loop, inside the OpenColorPicker call below. An
    // ASSERT in it returns from the lambda alone; the test itself goes on.
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        auto* panel = dynamic_cast<CColorPanel*>(&dialog);
        ASSERT_NE(panel, nullptr);
        panel->SetColor(chosen);
        // The window stores a colour just when the panel reports one as chosen, so this ending has
        // to count as a choice.
        panel->EndWithCommand(kCommandOK);
    });
    window->OpenColorPicker(OrvellCommands::kTableTextColor);
    EXPECT_EQ(window->GetTabbedView()->currentIndex(), CGameOptionsWindow::kColorsTab);
    // The colours tab was brought to the front with the tab widget's signals blocked.
    EXPECT_EQ(Stored(kPrefGameOptionsSelectedTabKey), 0u);  // shown, not chosen
    ASSERT_EQ(boxes.GetDialogs(), std::vector<QString>{"Colors"});
    NColor stored;
    ASSERT_TRUE(NColor::FromVariant(prefs.GetValue(QString::fromLatin1(kPrefTableTextColorKey)), stored));
    // QColor keeps a channel in 16 bits, so 0.25 becomes 16384 / 65535, about 0.250004. The
    // components are compared with a tolerance for that reason, while a full alpha of 1 comes
    // through exactly.
    EXPECT_NEAR(stored.red, 0.25, 1e-4);
    EXPECT_NEAR(stored.green, 0.5, 1e-4);
    EXPECT_NEAR(stored.blue, 0.75, 1e-4);
    EXPECT_EQ(stored.alpha, 1);
    // This colour was not set on the picker directly. It arrived by way of the store's change
    // signal, and converting it to the stored form and back lands on the same 16-bit values.
    EXPECT_EQ(window->GetPickerColor(OrvellCommands::kTableTextColor), chosen);

    // A dismissed panel changes nothing; each command opens its own picker.
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.EndWithCommand(kCommandCancel); });
    QVariant const table = prefs.GetValue(QString::fromLatin1(kPrefTableColorKey));
    // Sent as a command this time, which must end in the same picker code as the direct call
    // above.
    window->DoEventCommandProcess(NCommand{OrvellCommands::kTableColor, true});
    EXPECT_EQ(prefs.GetValue(QString::fromLatin1(kPrefTableColorKey)), table);
    // The card back still has its default, so the colour chosen for the text went to one picker
    // alone.
    EXPECT_EQ(window->GetPickerColor(OrvellCommands::kCardBackColor), QColor::fromRgbF(1, 0.5, 0.5, 1));
}

TEST_F(OptionsWindowFixture, ScoringTypesWithoutReplayDisableTheReplayBoxes) {
    Open();
    prefs.SetValue(QString::fromLatin1(kPrefDRInvisibleKey), true);
    QCheckBox* invisible = Control<QCheckBox>("DRInvisibleCB");
    QCheckBox* immediate = Control<QCheckBox>("DRImmediateCB");
    // Items 2 and 4 are the indexes 1 and 3. Item 3, index 2, is tried afterwards and enables the
    // boxes again.
    for (int item : {2, 4}) {
        Choose("GameTypePopup", item);
        EXPECT_FALSE(invisible->isEnabled()) << item;
        EXPECT_FALSE(immediate->isEnabled()) << item;
        // Disabling a box must not clear its preference, so that the choice is still there when a
        // scoring type with replay comes back.
        EXPECT_TRUE(StoredFlag(kPrefDRInvisibleKey));
    }
    Choose("GameTypePopup", 3);
    EXPECT_TRUE(invisible->isEnabled());
    // A store change (a loaded options file) sets the boxes the same way.
    prefs.SetValue(QString::fromLatin1(kPrefScoringTypeKey), 1u);
    EXPECT_FALSE(immediate->isEnabled());
}

TEST_F(OptionsWindowFixture, ResetElsewhereRefreshesEveryControl) {
    Open();
    // Three settings of different kinds are moved off their defaults: the deal source from 6 to 1,
    // the greetings from on to off and the tab from 0 to 3.
    Choose("DealSourcePopup", 2);
    Control<QCheckBox>("SoundGreetingsCB")->click();
    window->GetTabbedView()->setCurrentIndex(3);
    // What the options reset does: the defaults written as one change of every setting.
    prefs.SetValues(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
    // The default deal source is 6, the seventh item.
    EXPECT_EQ(Control<QComboBox>("DealSourcePopup")->currentIndex(), 6);
    EXPECT_TRUE(Control<QCheckBox>("SoundGreetingsCB")->isChecked());
    EXPECT_EQ(window->GetTabbedView()->currentIndex(), 0);
}

TEST_F(OptionsWindowFixture, DuringAGameOnlyColoursAndDisplayCanChange) {
    struct Case {
        unsigned storedTab;
        int shown;
    };
    // Tab 2 is closed during a game, so the colours are shown in its place. Tabs 5 and 6 stay open
    // and are shown as stored.
    for (Case const c : {Case{2, CGameOptionsWindow::kColorsTab}, Case{6, 6}, Case{5, 5}}) {
        // Stored before the window is made, because the window reads its first tab while it is
        // being set up.
        prefs.SetValue(QString::fromLatin1(kPrefGameOptionsSelectedTabKey), c.storedTab);
        Open(true);
        QTabWidget* tabs = window->GetTabbedView();
        EXPECT_EQ(tabs->currentIndex(), c.shown) << c.storedTab;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            EXPECT_EQ(tabs->isTabEnabled(tab), tab == 5 || tab == 6) << tab;
        }
        EXPECT_FALSE(Control<QPushButton>("ResetButton")->isEnabled());
        // Moving away from the closed tab must leave the stored one alone, so that the window
        // opens there again once the game is over.
        EXPECT_EQ(Stored(kPrefGameOptionsSelectedTabKey), c.storedTab);
        // The store does not open a closed tab either.
        prefs.SetValue(QString::fromLatin1(kPrefGameOptionsSelectedTabKey), 1u);
        EXPECT_EQ(tabs->currentIndex(), c.shown);
    }
    // The lock belongs to the window made with the flag. A new one without it has its tabs and the
    // reset button back.
    Open(false);
    EXPECT_TRUE(Control<QPushButton>("ResetButton")->isEnabled());
    EXPECT_TRUE(window->GetTabbedView()->isTabEnabled(0));
}

TEST_F(OptionsWindowFixture, PicturesOfEveryTab) {
    Open();
    QTabWidget* tabs = window->GetTabbedView();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Lets the layout and painting of the new tab happen before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_FALSE(NScreenshot::Save(*window, QStringLiteral("game_options_tab%1").arg(tab + 1)).isEmpty());
    }
    // The tabs were switched with signals on, so each switch was stored like a user's choice and
    // the last one remains.
    EXPECT_EQ(Stored(kPrefGameOptionsSelectedTabKey), static_cast<unsigned>(tabs->count() - 1));
    Open(true);  // the window as a game shows it
    EXPECT_FALSE(NScreenshot::Save(*window, QStringLiteral("game_options_during_game")).isEmpty());
}

// ---------------------------------------------------------------- with the application

class OptionsAppFixture : public CGameWindowFixture {
protected:
    // The application reaches the options window and the levels dialog through these two
    // functions, so the commands sent by the tests run the same code as in the program.
    OptionsAppFixture() : CGameWindowFixture(0) {
        app->SetWindowOpener(CApplication::kWindowGameOptions, &CGameOptionsWindow::uOpen);
        app->SetLevelsDialog(&CLevels::uRun);
    }
    // A window that was closed has already deleted itself, in which case this deletes null. One
    // still open goes here, before the base fixture takes down the application whose preferences
    // it refers to.
    ~OptionsAppFixture() override { delete CGameOptionsWindow::GetExisting(); }
    int Command(tFourCharCode code) { return NCommands::GetDispatcher().Process(NCommand{code, false}); }
};

TEST_F(OptionsAppFixture, ColourCommandOpensTheWindowAtItsPickerAndTheTabIsRemembered) {
    ASSERT_EQ(CGameOptionsWindow::GetExisting(), nullptr);
    QColor picked;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        auto* panel = dynamic_cast<CColorPanel*>(&dialog);
        ASSERT_NE(panel, nullptr);
        picked = panel->GetColor();
        dialog.EndWithCommand(kCommandCancel);
    });
    // The panel's script runs inside this call, so picked is filled by the time it returns.
    EXPECT_EQ(Command(OrvellCommands::kHighlightColor), kCommandHandled);
    CGameOptionsWindow* options = CGameOptionsWindow::GetInstance();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->GetTabbedView()->currentIndex(), CGameOptionsWindow::kColorsTab);
    EXPECT_EQ(picked, QColor::fromRgbF(1, 1, 0.5, 1));  // the highlight colour's picker

    // A tab chosen, the window closed: it opens again at that tab.
    options->GetTabbedView()->setCurrentIndex(3);
    options->close();
    // Closing merely posts the deletion, and no event loop runs here to carry it out. Without this
    // line the old window would still exist and the command below would show it again, proving
    // nothing about the stored tab. The options pointer is stale from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(CGameOptionsWindow::GetExisting(), nullptr);
    EXPECT_EQ(Command(OrvellCommands::kGameOptions), kCommandHandled);
    ASSERT_NE(CGameOptionsWindow::GetExisting(), nullptr);
    // Tab 3 can come back because no game is under way; during one it would be closed and the
    // colours shown.
    EXPECT_EQ(CGameOptionsWindow::GetExisting()->GetTabbedView()->currentIndex(), 3);
}

// An alert of the table stands over the main window, not over the options
// window in front of it.
TEST_F(OptionsAppFixture, AnAlertStandsOverTheMainWindowWhileTheOptionsAreInFront) {
    EXPECT_EQ(Command(OrvellCommands::kGameOptions), kCommandHandled);
    CGameOptionsWindow* options = CGameOptionsWindow::GetExisting();
    ASSERT_NE(options, nullptr);
    options->activateWindow();
    // The options window has to be the active one for certain, since an alert that took the active
    // window as its parent is the case this test must catch.
    QApplication::setActiveWindow(options);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), options);
    // Real message boxes are needed here, as the scripted ones open no widget whose parent could
    // be looked at.
    NWidgetMessageBoxes desktop;
    NMessageBoxService* const scripted = NMessageBox::SetService(&desktop);
    QWidget* over = nullptr;
    // Queued before MessageBox blocks, the timer fires inside the alert's own event loop. There it
    // notes the parent and closes the alert, which lets the call return.
    QTimer::singleShot(0, [&] {
        if (QWidget* alert = QApplication::activeModalWidget()) {
            over = alert->parentWidget();
            NScreenshot::Save(*alert, QStringLiteral("alert-over-the-table"));
            alert->close();
        }
    });
    window->MessageBox(QStringLiteral("Your options have been reset to defaults!"), kMessageBoxOK);
    // The earlier service goes back before desktop leaves the scope, or the service pointer would
    // outlive its object.
    NMessageBox::SetService(scripted);
    EXPECT_EQ(over, window->GetWindow());
}

TEST(LevelsTimeText, ThreeSecondsALevelAndOneAtLevelZero) {
    struct Case {
        int level;
        char const* text;
    };
    // Level 19 gives 57 seconds. Level 20 gives 60, the first value written with minutes, and the
    // seconds are kept even when they are 0. Level 25 gives 75 seconds, 1 min 15 sec.
    for (Case const c : {Case{0, "1 sec"}, Case{1, "3 sec"}, Case{19, "57 sec"}, Case{20, "1 min 0 sec"},
                         Case{25, "1 min 15 sec"}, Case{40, "2 min 0 sec"}}) {
        EXPECT_EQ(OrvellUtils::uBidPlayTimeText(c.level), QString::fromLatin1(c.text)) << c.level;
    }
}

TEST_F(OptionsAppFixture, LevelsDialogSlidersTextsAndTheLevelsCommand) {
    // The test takes ownership of the instance. A second GetInstance must return the same dialog
    // and not make another.
    std::unique_ptr<CLevels> dialog(CLevels::GetInstance());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CLevels::GetInstance(), dialog.get());
    dialog->mSetLevel(7, NORTH_SOUTH);
    dialog->mSetLevel(40, EAST_WEST);  // beyond the slider: kept until the slider moves
    // The slider stands one above the level: level 7 is position 8, and its text is 7 times 3
    // seconds.
    EXPECT_EQ(dialog->GetSlider(NORTH_SOUTH)->value(), 8);
    EXPECT_EQ(dialog->GetTimeText(NORTH_SOUTH)->text(), "21 sec");
    EXPECT_EQ(dialog->GetTimeText(EAST_WEST)->text(), "2 min 0 sec");
    EXPECT_EQ(dialog->mGetLevel(EAST_WEST), 40);
    // One step takes the slider from 8 to 9, which is level 8 and 24 seconds.
    QTest::keyClick(dialog->GetSlider(NORTH_SOUTH), Qt::Key_Right);
    EXPECT_EQ(dialog->mGetLevel(NORTH_SOUTH), 8);
    EXPECT_EQ(dialog->GetTimeText(NORTH_SOUTH)->text(), "24 sec");
    dialog->adjustSize();
    EXPECT_FALSE(NScreenshot::Save(*dialog, QStringLiteral("levels_dialog")).isEmpty());
    // Gone before the command is sent, so that the command makes a dialog of its own from the
    // session's levels.
    dialog.reset();

    // The command: cancel changes nothing; OK gives every part of a side the slider's level.
    auto& profiles = Session().m_pairProfiles;
    // One trick's level is set by itself, so a cancelled dialog that still levelled out the whole
    // side would show in it.
    profiles[NORTH_SOUTH].m_playingLevel.m_aTrickLevels[3] = 9;
    sPlayingLevel const before = profiles[NORTH_SOUTH].m_playingLevel;
    boxes.SetDialogScript([](NModalDialog& d) {
        auto& levels = dynamic_cast<CLevels&>(d);
        levels.GetSlider(NORTH_SOUTH)->setValue(13);
        levels.EndWithCommand(kCommandCancel);
    });
    EXPECT_EQ(Command(OrvellCommands::kPlayingLevels), kCommandHandled);
    EXPECT_EQ(profiles[NORTH_SOUTH].m_playingLevel.m_aTrickLevels[3], 9);
    EXPECT_EQ(profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel, before.m_biddingLevel);
    int shownEW = -1;
    boxes.SetDialogScript([&](NModalDialog& d) {
        auto& levels = dynamic_cast<CLevels&>(d);
        // Position less one is the level, so the dialog must open at the side's bidding level. The
        // -1 set above remains if the script did not run.
        shownEW = levels.GetSlider(EAST_WEST)->value() - 1;
        levels.GetSlider(NORTH_SOUTH)->setValue(13);
        levels.EndWithCommand(kCommandOK);
    });
    EXPECT_EQ(Command(OrvellCommands::kPlayingLevels), kCommandHandled);
    EXPECT_EQ(shownEW, profiles[EAST_WEST].m_playingLevel.m_biddingLevel);
    sPlayingLevel const& after = profiles[NORTH_SOUTH].m_playingLevel;
    // Position 13 is level 12, and it goes to the bidding, the opening lead and the twelve trick
    // levels, including the one set to 9 before.
    EXPECT_EQ(after.m_biddingLevel, 12);
    EXPECT_EQ(after.m_openingLeadLevel, 12);
    for (int trick = 0; trick < 12; ++trick) EXPECT_EQ(after.m_aTrickLevels[trick], 12) << trick;
}

}  // namespace

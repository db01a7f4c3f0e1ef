// The convention-card editor driven through its pages on the real card: each
// page's controls write their slots and show them again, the card's rules
// hide, show and lock controls, the Precision page opens only for Precision,
// a change the card refuses is shown and undone, and the editor opened from
// the pair-profile chooser saves, keeps or drops its changes as the user
// answers on closing. Every page is pictured at the window's smallest size.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeWidget>

#include "kit/screenshot.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/profiles/convention_card_pages.h"
#include "orvell/profiles/new_profile_sheet.h"
#include "orvell/shell/orvell_file_utils.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/profiles/pair_profile_window.h"
#include "orvell/profiles/simple_profile_window.h"

namespace {

using OrvellCardPages::eControl;

constexpr int kPanelCount = 12;

class CardEditorTest : public ShellFixture {
protected:
    CardEditorTest() {
        Initialized();
        App().SetWindowOpener(CApplication::kWindowPairProfileChooser, &CPairProfileChooser::uOpen);
        App().SetWindowOpener(CApplication::kWindowEditProfile, &CPairProfileWindow::uOpen);
    }
    ~CardEditorTest() override {
        delete CPairProfileWindow::GetExisting();
        delete CPairProfileChooser::GetExisting();
        delete CSimpleProfileWindow::GetExisting();
    }

    // The editor on a profile of the system.
    CPairProfileWindow& Editor(eBiddingConventionCardValue system = STANDARD_AMERICAN) {
        sPairProfile profile;
        profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);
        return Editor(profile);
    }
    CPairProfileWindow& Editor(sPairProfile const& profile) {
        CPairProfileWindow* editor = CPairProfileWindow::GetInstance();
        EXPECT_NE(editor, nullptr);
        editor->SetProfile(&profile, NORTH_SOUTH);
        editor->show();
        return *editor;
    }
    static void ShowPanel(CPairProfileWindow& editor, int panel) {
        editor.DoEventCommandProcess(NCommand{OrvellCardPages::uPanelCommand(panel), true});
        QCoreApplication::processEvents();  // the page laid out, as on the screen
    }
    static CBiddingConventionCard const& Card(CPairProfileWindow const& editor) {
        return editor.GetEditedProfile().m_conventionCard;
    }
    // The person picks an item of a popup.
    static void Choose(QComboBox* popup, int index) {
        popup->setCurrentIndex(index);
        emit popup->activated(index);
    }
    static bool ItemEnabled(QComboBox const* popup, int index) {
        auto const* model = qobject_cast<QStandardItemModel const*>(popup->model());
        return model != nullptr && model->item(index) != nullptr && model->item(index)->isEnabled();
    }
    // What a control says on its page: the checked button or item (-1 none), or a check box's state.
    static int Shown(CPairProfileWindow const& editor, int panel, char const* name) {
        QWidget* const control = editor.GetControl(panel, name);
        if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? 1 : 0;
        if (auto* popup = qobject_cast<QComboBox*>(control)) return popup->currentIndex();
        auto const buttons = editor.GetRadioButtons(panel, name);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) return static_cast<int>(i);
        }
        return -1;
    }
    // Where a person clicks a check box or radio button: on its box (a wide button's middle may lie past its text).
    static QPoint OnTheBox(QWidget const& button) { return QPoint(8, button.height() / 2); }
    // The person uses a control: clicks a check box or radio button i, or picks item i.
    static void Use(CPairProfileWindow& editor, int panel, char const* name, int choice) {
        QCoreApplication::processEvents();
        QWidget* const control = editor.GetControl(panel, name);
        ASSERT_NE(control, nullptr) << name;
        if (auto* popup = qobject_cast<QComboBox*>(control)) {
            Choose(popup, choice);
        } else if (qobject_cast<QCheckBox*>(control) != nullptr) {
            QTest::mouseClick(control, Qt::LeftButton, {}, OnTheBox(*control));
        } else {
            QAbstractButton* const button = editor.GetRadioButtons(panel, name).at(static_cast<std::size_t>(choice));
            ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name << " " << choice;
            QTest::mouseClick(button, Qt::LeftButton, {}, OnTheBox(*button));
        }
    }
    // Whether a control (or a radio group's button) can be seen on its page.
    static bool Visible(CPairProfileWindow const& editor, int panel, char const* name) {
        QWidget* control = editor.GetControl(panel, name);
        if (auto* popup = qobject_cast<QComboBox*>(control)) control = popup->parentWidget();
        return control != nullptr && !control->isHidden();
    }
};

// Each page: a control used, its slot set, and shown again from a card that holds the old value.
TEST_F(CardEditorTest, EachPagesControlsWriteTheirSlotsAndShowThemAgain) {
    struct sCase {
        eBiddingConventionCardValue system;
        int panel;
        char const* control;
        int choice;  // the button or item used; for a check box ignored (it is clicked)
        eBiddingConventionCardSlot slot;
        eBiddingConventionCardValue stored;
        int shown;   // what the control shows after the change
    };
    sCase const cases[] = {
        {STANDARD_AMERICAN, 0, "TwoLevelOpeningsRG", 1, TWO_LEVEL_OPENINGS, WEAK_TWOS, 1},
        {STANDARD_AMERICAN, 0, "BiddingSystemPopup", 2, BIDDING_SYSTEM, ACOL, 2},
        {STANDARD_AMERICAN, 1, "1NTRange", 3, ONE_NT_OPENING_RANGE, ONE_NT_13_15, 3},
        {STANDARD_AMERICAN, 1, "jacobyTransfers", 0, JACOBY_TRANSFERS, IS_ON, 1},
        {SAYC, 1, "jacobySA", 0, JACOBY_SUPER_ACCEPTS, IS_ON, 1},
        {STANDARD_AMERICAN, 2, "defenseTo1NT", 2, DEFENSE_TO_1NT, DONT, 2},
        {STANDARD_AMERICAN, 2, "3lmaj", 2, THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS, 2},
        {STANDARD_AMERICAN, 3, "drury", 2, PASSED_HAND_RESPONSES, REVERSE_DRURY_CONVENTION, 2},
        {STANDARD_AMERICAN, 3, "forcingOneNotrump", 1, ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT, 1},
        {STANDARD_AMERICAN, 4, "checkback", 1, AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION, 1},
        {TWO_OVER_ONE, 5, "artTwoLevelOpening", 1, ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION, 1},
        {STANDARD_AMERICAN, 5, "defenseAgainstHLOpenings", 4, TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4H, 4},
        {STANDARD_AMERICAN, 6, "3NTOpening", 1, THREE_NT_OPENING, GAMBLING_3NT_CONVENTION, 1},
        {STANDARD_AMERICAN, 7, "jumpShiftResponse", 1, JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT, 1},
        {STANDARD_AMERICAN, 8, "rkc", 1, BLACKWOOD_TYPE, RKC1430_BLACKWOOD, 1},
        {STANDARD_AMERICAN, 9, "negativeDoubles", 0, NEGATIVE_DOUBLES, IS_ON, 1},
        {STANDARD_AMERICAN, 10, "ghestem", 1, COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS, 1},
        {PRECISION, 11, "4441", 1, FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE, 1},
        {PRECISION, 11, "orvell", 0, ORVELL, IS_ON, 1},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.control);
        CPairProfileWindow& editor = Editor(c.system);
        sPairProfile const before = editor.GetEditedProfile();
        ASSERT_NE(before.m_conventionCard.mValue(c.slot), c.stored);
        ShowPanel(editor, c.panel);
        ASSERT_EQ(editor.GetPanel(), c.panel);
        int const shownBefore = Shown(editor, c.panel, c.control);
        Use(editor, c.panel, c.control, c.choice);
        EXPECT_EQ(Card(editor).mValue(c.slot), c.stored);
        EXPECT_EQ(Shown(editor, c.panel, c.control), c.shown);
        EXPECT_TRUE(editor.IsModified());
        EXPECT_TRUE(boxes.GetShown().empty());
        // A card that holds the old value shows it again, and the change is not marked.
        editor.SetProfile(&before, NORTH_SOUTH);
        EXPECT_EQ(Shown(editor, c.panel, c.control), shownBefore);
        EXPECT_FALSE(editor.IsModified());
    }
    // A cleared check box stores IS_OFF; the mixed-raise box stores NO_CONVENTION.
    CPairProfileWindow& editor = Editor(STANDARD_AMERICAN);
    ShowPanel(editor, 1);
    Use(editor, 1, "jacobyTransfers", 0);
    Use(editor, 1, "jacobyTransfers", 0);
    EXPECT_EQ(Card(editor).mValue(JACOBY_TRANSFERS), IS_OFF);
    ShowPanel(editor, 7);
    Use(editor, 7, "jumpCueMixed", 0);
    EXPECT_EQ(Card(editor).mValue(JUMP_CUE_RESPONSE_TO_OVERCALL), MIXED_RAISE);
    Use(editor, 7, "jumpCueMixed", 0);
    EXPECT_EQ(Card(editor).mValue(JUMP_CUE_RESPONSE_TO_OVERCALL), NO_CONVENTION);
    // The riskiness sliders store each value they pass through.
    ShowPanel(editor, 0);
    auto* slider = qobject_cast<QSlider*>(editor.GetControl(0, "AgrPreemptSlider"));
    ASSERT_NE(slider, nullptr);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(editor.GetEditedProfile().m_preemptingRiskiness, 1);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(editor.GetEditedProfile().m_preemptingRiskiness, 2);
    EXPECT_EQ(editor.GetEditedProfile().m_overcallingRiskiness, 0);
}

// Every choice the pages offer, for every system, is one the card takes, and
// the page then shows what the card holds in every control.
TEST_F(CardEditorTest, EveryChoiceOfferedIsTakenAndThePageShowsTheCard) {
    auto const& panels = OrvellCardPages::uPanels();
    for (auto system : {STANDARD_AMERICAN, ACOL, PRECISION, SAYC, LA_MAJEURE}) {
        for (int panel = 1; panel < kPanelCount; ++panel) {
            if (panel == OrvellCardPages::kPrecisionPanel && system != PRECISION) continue;
            CPairProfileWindow& editor = Editor(system);
            ShowPanel(editor, panel);
            for (auto const& row : panels[static_cast<std::size_t>(panel)].controls) {
                if (row.slot < 0 || !Visible(editor, panel, row.name)) continue;
                for (std::size_t i = 0; i < row.choices.size(); ++i) {
                    QWidget* const control = editor.GetControl(panel, row.name);
                    if (row.kind == eControl::kCheckBox) {
                        if (!control->isEnabled()) continue;
                    } else if (row.kind == eControl::kPopup) {
                        if (!ItemEnabled(qobject_cast<QComboBox*>(control), static_cast<int>(i))) continue;
                    } else {
                        QAbstractButton* const button = editor.GetRadioButtons(panel, row.name)[i];
                        if (button->isHidden() || !button->isEnabled()) continue;
                    }
                    Use(editor, panel, row.name, static_cast<int>(i));
                    ASSERT_TRUE(boxes.GetShown().empty()) << row.name << " " << i << ": " << boxes.GetTexts().front().toStdString();
                    // Each control of the page shows its slot as the card holds it now.
                    for (auto const& other : panels[static_cast<std::size_t>(panel)].controls) {
                        if (other.slot < 0) continue;
                        eBiddingConventionCardValue const held = Card(editor).mValue(other.slot);
                        EXPECT_EQ(Visible(editor, panel, other.name), held != NOT_APPLICABLE) << other.name;
                        if (held == NOT_APPLICABLE) continue;
                        int expected = -1;
                        if (other.kind == eControl::kCheckBox) {
                            expected = held == other.choices.front().value ? 1 : 0;
                        } else {
                            for (std::size_t k = 0; k < other.choices.size(); ++k) {
                                if (other.choices[k].value == held) expected = static_cast<int>(k);
                            }
                        }
                        EXPECT_EQ(Shown(editor, panel, other.name), expected) << "after " << row.name << " " << i << ": " << other.name;
                    }
                }
            }
        }
    }
}

// What the card's rules do to the controls, for a table of card states.
TEST_F(CardEditorTest, TheCardsRulesHideShowAndLockControls) {
    struct sCase {
        char const* what;
        eBiddingConventionCardValue system;
        std::vector<std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>> settings;
        int panel;
        char const* control;
        bool visible;
        bool enabled;            // a check box or label
        char const* buttons;     // a radio group's or popup's choices: '1' enabled, '0' disabled, '-' hidden
    };
    sCase const cases[] = {
        {"a slot that does not apply hides the box and its label", STANDARD_AMERICAN, {}, 1, "jacobySA", false, false, ""},
        {"", STANDARD_AMERICAN, {}, 1, "SAWD1", false, false, ""},
        {"once transfers are on it applies", STANDARD_AMERICAN, {{JACOBY_TRANSFERS, IS_ON}}, 1, "jacobySA", true, true, ""},
        {"", STANDARD_AMERICAN, {{JACOBY_TRANSFERS, IS_ON}}, 1, "SAWD1", true, true, ""},
        {"a locked slot: shown, disabled", SAYC, {}, 1, "jacobyTransfers", true, false, ""},
        {"", LA_MAJEURE, {}, 9, "negativeDoubles", true, false, ""},
        {"a locked radio group follows the selectable flags", STANDARD_AMERICAN, {}, 6, "2NTRange", true, true, "000000000"},
        {"weak twos free the 2NT range", STANDARD_AMERICAN, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 6, "2NTRange", true, true,
         "111111111"},
        {"strong twos: no artificial two-level openings", STANDARD_AMERICAN, {}, 5, "artTwoLevelOpening", false, false, ""},
        {"", STANDARD_AMERICAN, {}, 5, "strong2CResponseLabel", false, false, ""},
        {"weak twos: the strong 2C and its label apply", STANDARD_AMERICAN, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 5,
         "strong2CResponse", true, true, "1111"},
        {"", STANDARD_AMERICAN, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 5, "strong2CResponseLabel", true, true, ""},
        {"values the card forbids are disabled", TWO_OVER_ONE, {}, 5, "artTwoLevelOpening", true, true, "110001"},
        {"Ghestem's fourth button is never shown", STANDARD_AMERICAN, {}, 10, "ghestem", true, true, "110-"},
        {"", LA_MAJEURE, {}, 10, "ghestem", true, true, "011-"},
        {"negative doubles off: no limit popup", STANDARD_AMERICAN, {}, 9, "negXLim", false, false, ""},
        {"negative doubles on: the limit applies", STANDARD_AMERICAN, {{NEGATIVE_DOUBLES, IS_ON}}, 9, "negXLim", true, true,
         "1111111"},
        {"the label under the fourth cue-bid button follows it", STANDARD_AMERICAN, {}, 9, "oppSuitLabel3", true, true, ""},
        {"Precision fixes the two-level openings", PRECISION, {}, 0, "TwoLevelOpeningsRG", true, true, "000"},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.control) + ": " + c.what);
        sPairProfile profile;
        profile.m_conventionCard.mSet(BIDDING_SYSTEM, c.system, false);
        for (auto const& [slot, value] : c.settings) profile.m_conventionCard.mSet(slot, value, false);
        CPairProfileWindow& editor = Editor(profile);
        ShowPanel(editor, c.panel);
        EXPECT_EQ(Visible(editor, c.panel, c.control), c.visible);
        QWidget* const control = editor.GetControl(c.panel, c.control);
        ASSERT_NE(control, nullptr);
        std::string buttons;
        if (auto* popup = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < popup->count(); ++i) buttons += ItemEnabled(popup, i) ? '1' : '0';
        } else if (qobject_cast<QGroupBox*>(control) != nullptr) {
            for (QAbstractButton* button : editor.GetRadioButtons(c.panel, c.control)) {
                buttons += button->isHidden() ? '-' : button->isEnabled() ? '1' : '0';
            }
        } else if (c.visible) {
            EXPECT_EQ(control->isEnabled(), c.enabled);
        }
        if (c.visible) {
            EXPECT_EQ(buttons, c.buttons);
        }
    }
    // A change on the page that makes a slot apply shows its controls at once.
    CPairProfileWindow& editor = Editor(STANDARD_AMERICAN);
    ShowPanel(editor, 1);
    EXPECT_FALSE(Visible(editor, 1, "jacobySA"));
    Use(editor, 1, "jacobyTransfers", 0);
    EXPECT_TRUE(Visible(editor, 1, "jacobySA"));
    EXPECT_TRUE(Visible(editor, 1, "SAWD1"));
    Use(editor, 1, "jacobyTransfers", 0);
    EXPECT_FALSE(Visible(editor, 1, "SAWD1"));
}

TEST_F(CardEditorTest, ThePrecisionPageOpensOnlyForPrecision) {
    CPairProfileWindow& editor = Editor(STANDARD_AMERICAN);
    QComboBox* const popup = editor.GetPagePopup();
    // Twelve pages in order; the third is the advanced 1NT page.
    ASSERT_EQ(popup->count(), kPanelCount);
    EXPECT_EQ(popup->itemText(2), "1NT Openings (Advanced)");
    EXPECT_EQ(editor.GetPage(2)->objectName(), "1NT Openings 2");
    EXPECT_EQ(OrvellCardPages::uPanelCommand(10), FourCharCode("pp0:"));
    EXPECT_EQ(OrvellCardPages::uPanelCommand(11), FourCharCode("pp0;"));
    EXPECT_FALSE(editor.GetPrevButton()->isEnabled());
    // Without Precision: its item is disabled, Next stops at the two-suited page, its command is refused.
    EXPECT_FALSE(ItemEnabled(popup, 11));
    Choose(popup, 10);
    EXPECT_EQ(editor.GetPanel(), 10);
    EXPECT_FALSE(editor.GetNextButton()->isEnabled());
    editor.DoEventCommandProcess(NCommand{FourCharCode("pp0;"), true});
    EXPECT_EQ(editor.GetPanel(), 10);
    EXPECT_EQ(popup->currentIndex(), 10);
    // Prev and Next keep the popup at the page on view.
    QTest::mouseClick(editor.GetPrevButton(), Qt::LeftButton);
    EXPECT_EQ(editor.GetPanel(), 9);
    EXPECT_EQ(popup->currentIndex(), 9);
    QTest::mouseClick(editor.GetNextButton(), Qt::LeftButton);
    EXPECT_EQ(popup->currentIndex(), 10);

    // Precision chosen on the first page: the page opens, by Next and by the popup.
    ShowPanel(editor, 0);
    Use(editor, 0, "BiddingSystemPopup", 4);
    EXPECT_EQ(Card(editor).mValue(BIDDING_SYSTEM), PRECISION);
    EXPECT_TRUE(ItemEnabled(popup, 11));
    // The first page is drawn from the new card at once.
    EXPECT_FALSE(editor.GetRadioButtons(0, "TwoLevelOpeningsRG")[0]->isEnabled());
    Choose(popup, 10);
    EXPECT_TRUE(editor.GetNextButton()->isEnabled());
    QTest::mouseClick(editor.GetNextButton(), Qt::LeftButton);
    EXPECT_EQ(editor.GetPanel(), 11);
    EXPECT_EQ(popup->currentIndex(), 11);
    EXPECT_FALSE(editor.GetNextButton()->isEnabled());
    EXPECT_TRUE(Visible(editor, 11, "gammaAsk"));
}

// A change the card refuses (a disabled choice reached all the same) is shown with the card's text and undone.
TEST_F(CardEditorTest, ARefusedChangeIsShownAndTheControlReturns) {
    CPairProfileWindow& editor = Editor(STANDARD_AMERICAN);
    ShowPanel(editor, 6);
    auto const buttons = editor.GetRadioButtons(6, "2NTRange");
    ASSERT_FALSE(buttons[0]->isEnabled());
    int const held = Shown(editor, 6, "2NTRange");
    buttons[0]->setChecked(true);
    editor.DoEventCommandProcess(NCommand{FourCharCode("2NTO"), true});
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, OrvellStringTable::GetString(9425).ToQString());
    EXPECT_EQ(boxes.GetShown()[0].request.explanation, "Slot/Value Pair not currently allowed. Unable to set convention.");
    EXPECT_EQ(Card(editor).mValue(TWO_NT_OPENING_RANGE), TWO_NT_22_24);
    EXPECT_EQ(Shown(editor, 6, "2NTRange"), held);
    EXPECT_FALSE(editor.IsModified());
    // The same code on another page means that page's control: '1NTR' is the 1NT range on page 1 and
    // the forcing notrump on page 3.
    ShowPanel(editor, 3);
    editor.GetRadioButtons(3, "forcingOneNotrump")[1]->setChecked(true);
    editor.DoEventCommandProcess(NCommand{FourCharCode("1NTR"), true});
    EXPECT_EQ(Card(editor).mValue(ONE_MAJOR_ONE_NOTRUMP), FORCING_1NT);
    EXPECT_EQ(Card(editor).mValue(ONE_NT_OPENING_RANGE), sPairProfile().m_conventionCard.mValue(ONE_NT_OPENING_RANGE));
}

// From the chooser: the editor takes its place; closing saves, keeps or drops the changes as the user answers.
TEST_F(CardEditorTest, OpenedFromTheChooserItSavesKeepsOrDropsTheChanges) {
    ASSERT_EQ(NWindowController::PostCommand(OrvellCommands::kPairProfileNS), kCommandHandled);
    CPairProfileChooser& chooser = *CPairProfileChooser::GetExisting();
    // A profile of the user's to edit.
    boxes.SetDialogScript([](NModalDialog& dialog) {
        if (auto* sheet = dynamic_cast<CNewProfileSheet*>(&dialog)) sheet->ProcessCommand(kCommandOK);
        else dialog.EndWithCommand(kCommandOK);
    });
    QTest::mouseClick(chooser.GetNewButton(), Qt::LeftButton);
    NString const mine = CApplication::GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH);
    ASSERT_FALSE(OrvellFileUtils::IsShippedPairProfile(mine));
    ASSERT_TRUE(chooser.GetEditButton()->isEnabled());
    sPairProfile& session = CApplication::GetOrvellState()->m_pairProfiles[NORTH_SOUTH];
    sPairProfile const original = session;

    auto const open = [&]() -> CPairProfileWindow& {
        QTest::mouseClick(chooser.GetEditButton(), Qt::LeftButton);
        CPairProfileWindow* editor = CPairProfileWindow::GetExisting();
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_TRUE(editor->windowTitle().startsWith(mine.ToQString()));
        return *editor;
    };
    auto const closed = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return CPairProfileWindow::GetExisting() == nullptr;
    };
    // Closed with no change: no question, the chooser is back.
    CPairProfileWindow* editor = &open();
    editor->close();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_TRUE(chooser.isVisible());

    // A change, then "No" and "Cancel": the window stays with the change.
    editor = &open();
    ShowPanel(*editor, 8);
    Use(*editor, 8, "rkc", 2);
    boxes.Answer(kMessageBoxSecondButton);
    boxes.Answer(kMessageBoxSecondButton);
    editor->close();
    ASSERT_FALSE(closed());
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{"Save changes to profile before closing?",
                                                      "Close without saving? The changes made to this profile will be lost."}));
    EXPECT_EQ(Card(*editor).mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    // "No" and "OK": closed, the profile as it was.
    boxes.Clear();
    boxes.Answer(kMessageBoxSecondButton);
    boxes.Answer(kMessageBoxFirstButton);
    editor->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(session.m_conventionCard, original.m_conventionCard);
    EXPECT_TRUE(chooser.isVisible());

    // A change saved: the session plays it and the profile's file holds it.
    editor = &open();
    ShowPanel(*editor, 8);
    Use(*editor, 8, "rkc", 2);
    ShowPanel(*editor, 0);
    QTest::keyClick(editor->findChild<QSlider*>("AgrOvercallSlider"), Qt::Key_Left);
    boxes.Clear();
    boxes.Answer(kMessageBoxFirstButton);
    editor->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(session.m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    sPairProfile read;
    ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(mine, NORTH_SOUTH, &read));
    EXPECT_EQ(read.m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(read.m_overcallingRiskiness, -1);
    EXPECT_TRUE(chooser.isVisible());
}

// The chooser with two profiles of the user's: North-South plays the first, East-West the second.
class CardEditorAndChooserTest : public CardEditorTest {
protected:
    CardEditorAndChooserTest() {
        CPairProfileChooser& chooser = Chooser(OrvellCommands::kPairProfileNS);
        boxes.SetDialogScript([](NModalDialog& dialog) {
            if (auto* sheet = dynamic_cast<CNewProfileSheet*>(&dialog)) sheet->ProcessCommand(kCommandOK);
            else dialog.EndWithCommand(kCommandOK);
        });
        QTest::mouseClick(chooser.GetNewButton(), Qt::LeftButton);
        QTest::mouseClick(chooser.GetPartnershipButton(EAST_WEST), Qt::LeftButton);
        QTest::mouseClick(chooser.GetNewButton(), Qt::LeftButton);
        QTest::mouseClick(chooser.GetPartnershipButton(NORTH_SOUTH), Qt::LeftButton);
        mine[NORTH_SOUTH] = Options().GetPairProfileName(NORTH_SOUTH);
        mine[EAST_WEST] = Options().GetPairProfileName(EAST_WEST);
        EXPECT_NE(mine[NORTH_SOUTH], mine[EAST_WEST]);
        EXPECT_FALSE(OrvellFileUtils::IsShippedPairProfile(mine[EAST_WEST]));
        boxes.Clear();
    }
    static COrvellOptions& Options() { return *CApplication::GetOrvellOptions(); }
    static sPairProfile& Session(ePartnership side) { return CApplication::GetOrvellState()->m_pairProfiles[side]; }
    // The application's command brings the chooser up, as the Profiles menu does.
    static CPairProfileChooser& Chooser(tFourCharCode command) {
        EXPECT_EQ(NWindowController::PostCommand(command), kCommandHandled);
        return *CPairProfileChooser::GetExisting();
    }
    NFile File(ePartnership side) const { return OrvellFileUtils::GetPairProfileFile(mine[side], true); }
    static QByteArray Read(NFile const& file) {
        QFile in(file.GetPath().c_str());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    sPairProfile Saved(ePartnership side) const {
        sPairProfile read;
        EXPECT_TRUE(OrvellFileUtils::LoadPairProfile(File(side), side, &read));
        return read;
    }
    static bool Closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return CPairProfileWindow::GetExisting() == nullptr;
    }
    // Profiles > Edit North-South (East-West) Convention Card...
    static CPairProfileWindow* EditCard(ePartnership side) {
        NWindowController::PostCommand(side == NORTH_SOUTH ? OrvellCommands::kEditCardNS : OrvellCommands::kEditCardEW);
        return CPairProfileWindow::GetExisting();
    }

    NString mine[2];
};

// The editor writes the profile it was opened on, whatever the chooser shows
// by then, and also when the chooser has been closed.
TEST_F(CardEditorAndChooserTest, TheEditorSavesTheProfileItWasOpenedOnWhateverTheChooserShows) {
    CPairProfileChooser& chooser = *CPairProfileChooser::GetExisting();
    QByteArray const eastWestFile = Read(File(EAST_WEST));
    sPairProfile const eastWest = Session(EAST_WEST);
    QTest::mouseClick(chooser.GetEditButton(), Qt::LeftButton);
    CPairProfileWindow* editor = CPairProfileWindow::GetExisting();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(chooser.isVisible());
    // Profiles > East-West Pair Profile... while the editor is open: the chooser shows East-West.
    ASSERT_EQ(&Chooser(OrvellCommands::kPairProfileEW), &chooser);
    EXPECT_TRUE(chooser.isVisible() && editor->isVisible());
    EXPECT_EQ(chooser.GetVisiblePartnership(), EAST_WEST);
    ShowPanel(*editor, 8);
    Use(*editor, 8, "rkc", 2);
    boxes.Answer(kMessageBoxFirstButton);  // "Save"
    editor->close();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{"Save changes to profile before closing?"});
    EXPECT_EQ(Saved(NORTH_SOUTH).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(Session(NORTH_SOUTH).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(Read(File(EAST_WEST)), eastWestFile);
    EXPECT_EQ(Session(EAST_WEST), eastWest);
    EXPECT_EQ(chooser.GetVisiblePartnership(), EAST_WEST);

    // Opened again; the chooser is closed before the editor saves.
    editor = EditCard(NORTH_SOUTH);
    ASSERT_NE(editor, nullptr);
    CPairProfileChooser::GetExisting()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(CPairProfileChooser::GetExisting(), nullptr);
    int const overcalling = Session(NORTH_SOUTH).m_overcallingRiskiness;
    QTest::keyClick(editor->findChild<QSlider*>("AgrOvercallSlider"), overcalling > -2 ? Qt::Key_Left : Qt::Key_Right);
    int const changed = editor->GetEditedProfile().m_overcallingRiskiness;
    ASSERT_NE(changed, overcalling);
    boxes.Clear();
    boxes.Answer(kMessageBoxFirstButton);
    editor->close();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(Saved(NORTH_SOUTH).m_overcallingRiskiness, changed);
    EXPECT_EQ(Session(NORTH_SOUTH).m_overcallingRiskiness, changed);
    EXPECT_EQ(Saved(NORTH_SOUTH).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
}

// The simple window open on the same profile beside the editor: what it
// changed and has not saved (the Preempting slider, a convention of the
// check-list) stays when the editor saves, is shown still, and is saved with
// the editor's change when the simple window closes.
TEST_F(CardEditorAndChooserTest, TheEditorsSaveKeepsWhatTheSimpleWindowChanged) {
    App().SetWindowOpener(CApplication::kWindowSimpleProfile, &CSimpleProfileWindow::uOpen);
    CPairProfileWindow* editor = EditCard(NORTH_SOUTH);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(NWindowController::PostCommand(OrvellCommands::kSimpleProfileNS), kCommandHandled);
    CSimpleProfileWindow* simple = CSimpleProfileWindow::GetExisting();
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(editor->isVisible() && simple->isVisible());
    // In the simple window: Preempting to Aggressive, Texas transfers on.
    QSlider* const preempt = simple->GetRiskinessSlider(1);
    int const aggressive = preempt->maximum();
    ASSERT_NE(preempt->value(), aggressive);
    preempt->setValue(aggressive);
    constexpr int kTexas = 9;
    ASSERT_NE(simple->GetConventionRow(kTexas), nullptr);
    ASSERT_EQ(simple->GetConventionRow(kTexas)->checkState(0), Qt::Unchecked);
    simple->GetConventionRow(kTexas)->setCheckState(0, Qt::Checked);
    ASSERT_EQ(Session(NORTH_SOUTH).m_conventionCard.mValue(TEXAS_TRANSFERS), IS_ON);
    // In the editor: Roman Key Card Blackwood; closed with "Save".
    ShowPanel(*editor, 8);
    Use(*editor, 8, "rkc", 2);
    boxes.Answer(kMessageBoxFirstButton);
    editor->close();
    ASSERT_TRUE(Closed());
    sPairProfile const& played = Session(NORTH_SOUTH);
    EXPECT_EQ(played.m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(played.m_conventionCard.mValue(TEXAS_TRANSFERS), IS_ON);
    EXPECT_EQ(played.m_preemptingRiskiness, aggressive);
    QCoreApplication::processEvents();  // the check-list is built again
    EXPECT_EQ(preempt->value(), aggressive);
    EXPECT_EQ(simple->GetConventionRow(kTexas)->checkState(0), Qt::Checked);
    // Closing the simple window saves both windows' changes, without a question.
    boxes.Clear();
    simple->close();
    EXPECT_TRUE(boxes.GetTexts().empty());
    sPairProfile const saved = Saved(NORTH_SOUTH);
    EXPECT_EQ(saved.m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(saved.m_conventionCard.mValue(TEXAS_TRANSFERS), IS_ON);
    EXPECT_EQ(saved.m_preemptingRiskiness, aggressive);
}

// With changes to one card, calling up another asks first: the changes are
// saved, or dropped once the person confirms it, or kept with their card.
TEST_F(CardEditorAndChooserTest, EditingAnotherCardAsksFirstWhatBecomesOfTheChanges) {
    CPairProfileWindow* editor = EditCard(NORTH_SOUTH);
    ASSERT_NE(editor, nullptr);
    ShowPanel(*editor, 8);
    Use(*editor, 8, "rkc", 2);
    ASSERT_TRUE(editor->isWindowModified());
    NScreenshot::Save(*editor, "card_editor_changed");
    // The same card called up again: it stays as it is, changes and all.
    EXPECT_EQ(EditCard(NORTH_SOUTH), editor);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(Card(*editor).mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    // East-West's card: "No", then "Cancel" keeps North-South's card with its change, in front.
    boxes.Answer(kMessageBoxSecondButton);
    boxes.Answer(kMessageBoxSecondButton);
    EXPECT_EQ(EditCard(EAST_WEST), editor);
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{"Save the changes to this convention card before another card is edited?",
                                                      "Close without saving? The changes made to this profile will be lost."}));
    EXPECT_EQ(editor->GetPartnership(), NORTH_SOUTH);
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(Card(*editor).mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(CPairProfileChooser::GetExisting()->isVisible());
    // "Save": North-South's card is written, then East-West's is edited.
    boxes.Clear();
    boxes.Answer(kMessageBoxFirstButton);
    EXPECT_EQ(EditCard(EAST_WEST), editor);
    EXPECT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(Saved(NORTH_SOUTH).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(editor->GetPartnership(), EAST_WEST);
    EXPECT_EQ(editor->GetProfileFile(), File(EAST_WEST));
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(editor->GetEditedProfile(), Session(EAST_WEST));
    EXPECT_TRUE(editor->windowTitle().startsWith(mine[EAST_WEST].ToQString()));
    // Back to North-South after "No" and "OK": East-West's change is dropped.
    Use(*editor, 8, "rkc", 2);
    ASSERT_TRUE(editor->IsModified());
    boxes.Clear();
    boxes.Answer(kMessageBoxSecondButton);
    boxes.Answer(kMessageBoxFirstButton);
    EXPECT_EQ(EditCard(NORTH_SOUTH), editor);
    EXPECT_EQ(editor->GetPartnership(), NORTH_SOUTH);
    EXPECT_NE(Saved(EAST_WEST).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_NE(Session(EAST_WEST).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
}

// While a game is under way outside a match, the card of the profile being
// played is not edited: the Edit button is disabled, the editor does not
// open, and an editor opened before cannot save until the game allows it.
TEST_F(CardEditorAndChooserTest, DuringAGameTheCardIsNotEdited) {
    COrvellState& state = *CApplication::GetOrvellState();
    QString const notNow = OrvellStringTable::GetString(9461).ToQString();
    state.m_gameMode = GAME_MODE_PLAY_BRIDGE;
    state.m_sessionStage = 3;
    state.m_tableState = DURING_AUCTION;
    EXPECT_EQ(EditCard(NORTH_SOUTH), nullptr);
    CPairProfileChooser& chooser = *CPairProfileChooser::GetExisting();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(chooser.GetEditButton()->isEnabled());
    EXPECT_FALSE(chooser.GetNewButton()->isEnabled());
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{notNow});
    NScreenshot::Save(chooser, "profile_chooser_during_a_game");

    // Between the deals of a bridge match the card may be changed.
    state.m_gameMode = GAME_MODE_BRIDGE_MATCH;
    state.m_tableState = READY_FOR_ANY_DEAL;
    CPairProfileWindow* editor = EditCard(NORTH_SOUTH);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    ShowPanel(*editor, 8);
    Use(*editor, 8, "rkc", 2);
    // The next deal begins before the editor is closed: "Save" is refused, and "Cancel" keeps the change.
    state.m_tableState = DURING_CARDPLAY;
    sPairProfile const played = Session(NORTH_SOUTH);
    QByteArray const file = Read(File(NORTH_SOUTH));
    boxes.Clear();
    boxes.Answer(kMessageBoxFirstButton);
    boxes.Answer(kMessageBoxFirstButton);
    boxes.Answer(kMessageBoxSecondButton);
    editor->close();
    ASSERT_FALSE(Closed());
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{"Save changes to profile before closing?", notNow,
                                                      "Close without saving? The changes made to this profile will be lost."}));
    EXPECT_EQ(Session(NORTH_SOUTH), played);
    EXPECT_EQ(Read(File(NORTH_SOUTH)), file);
    EXPECT_TRUE(editor->IsModified());
    // After the deal the change is saved.
    state.m_tableState = READY_FOR_ANY_DEAL;
    boxes.Clear();
    boxes.Answer(kMessageBoxFirstButton);
    editor->close();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(Saved(NORTH_SOUTH).m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
}

// The keyboard changes the card as the mouse does: an arrow key in a radio group and in a popup.
TEST_F(CardEditorTest, TheKeyboardChangesTheCardAsTheMouseDoes) {
    CPairProfileWindow& editor = Editor(STANDARD_AMERICAN);
    ShowPanel(editor, 8);
    QAbstractButton* const standard = editor.GetRadioButtons(8, "rkc")[0];
    ASSERT_TRUE(standard->isChecked());
    standard->setFocus();
    QTest::keyClick(standard, Qt::Key_Down);
    EXPECT_EQ(Card(editor).mValue(BLACKWOOD_TYPE), RKC1430_BLACKWOOD);
    EXPECT_EQ(Shown(editor, 8, "rkc"), 1);
    ShowPanel(editor, 5);
    auto* const popup = qobject_cast<QComboBox*>(editor.GetControl(5, "defenseAgainstHLOpenings"));
    int const before = popup->currentIndex();
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentIndex(), before + 1);
    EXPECT_EQ(Card(editor).mValue(TAKEOUT_DOUBLES_LEVEL),
              OrvellCardPages::uPanels()[5].controls.back().choices[static_cast<std::size_t>(before + 1)].value);
    EXPECT_TRUE(boxes.GetShown().empty());
}

// Every page at the window's smallest size, in each language: each control that shows lies
// wholly inside the window and no button is squeezed below its text.
TEST_F(CardEditorTest, EveryPageFitsTheSmallestWindow) {
    sPairProfile profile;
    profile.m_conventionCard.mSet(BIDDING_SYSTEM, PRECISION, false);
    for (char const* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        NLocalization::SetLanguage(QString::fromLatin1(language));
        CPairProfileWindow& editor = Editor(profile);
        editor.resize(editor.minimumSize());
        for (int panel = 0; panel < kPanelCount; ++panel) {
            ShowPanel(editor, panel);
            ASSERT_EQ(editor.GetPanel(), panel);
            QRect const inside = editor.rect();
            for (QWidget* child : editor.GetPage(panel)->findChildren<QWidget*>()) {
                if (!child->isVisibleTo(&editor)) continue;
                QRect const where(child->mapTo(&editor, QPoint(0, 0)), child->size());
                EXPECT_TRUE(inside.contains(where)) << panel << " " << child->objectName().toStdString();
                if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                    EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
                }
            }
            QString const suffix = language == std::string("en") ? QString() : QStringLiteral("_") + language;
            NScreenshot::Save(editor, QStringLiteral("card_editor_page_%1%2").arg(panel, 2, 10, QLatin1Char('0')).arg(suffix));
        }
        delete &editor;  // the next language builds the window again
    }
    NLocalization::SetLanguage(QStringLiteral("en"));
}

}  // namespace

// The road a person takes to make and edit both partnerships' convention
// cards, driven as a person drives it on a virtual display: the Profiles
// menu clicked in the menu bar, two profiles of their own made in the
// chooser's name sheet, each card changed in the editor while the chooser is
// switched to the other partnership, the real "Save" question answered, and
// both profile files read back.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QSlider>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/base/orvell_state.h"
#include "orvell/dealing/person_test_support.h"
#include "orvell/profiles/new_profile_sheet.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/profiles/pair_profile_window.h"
#include "orvell/profiles/simple_profile_window.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

class ProfileRoad : public ShellFixture {
protected:
    ProfileRoad() {
        NMessageBox::SetService(&widgets);
        Initialized();
        App().SetWindowOpener(CApplication::kWindowPairProfileChooser, &CPairProfileChooser::uOpen);
        App().SetWindowOpener(CApplication::kWindowSimpleProfile, &CSimpleProfileWindow::uOpen);
        App().SetWindowOpener(CApplication::kWindowEditProfile, &CPairProfileWindow::uOpen);
        window = App().GetMainWindow()->GetWindow();
        window->resize(1100, 780);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~ProfileRoad() override {
        delete CPairProfileWindow::GetExisting();
        delete CPairProfileChooser::GetExisting();
        delete CSimpleProfileWindow::GetExisting();
        NMessageBox::SetService(&boxes);
    }

    // The person opens a menu of the menu bar and clicks one of its items.
    void ClickMenu(QString const& title, QString const& item) {
        auto* const bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        auto const plain = [](QString text) { return text.remove(QLatin1Char('&')); };
        QAction* menuAction = nullptr;
        for (QAction* action : bar->actions()) {
            if (plain(action->text()) == title) menuAction = action;
        }
        ASSERT_NE(menuAction, nullptr) << title.toStdString();
        QMenu* const menu = menuAction->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << title.toStdString();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (plain(action->text()) == item) chosen = action;
        }
        ASSERT_NE(chosen, nullptr) << item.toStdString();
        ASSERT_TRUE(chosen->isEnabled()) << item.toStdString();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QPoint const at = menu->actionGeometry(chosen).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }
    static CPairProfileChooser* Chooser() { return CPairProfileChooser::GetExisting(); }
    static CPairProfileWindow* Editor() { return CPairProfileWindow::GetExisting(); }
    // The window the person works in next, in front and taking the keys and clicks.
    static void Activate(QWidget* window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The person's next step, taken once the step before it is done: an
    // act that opens a modal window counts itself done before it waits in
    // the window's loop, where the steps inside the window follow it.
    void Step(char const* what, std::function<bool()> ready, std::function<void()> act) {
        int const n = m_planned++;
        person.Then(what, [this, n, ready] { return m_done == n && ready(); }, std::move(act));
    }
    void Step(char const* what, std::function<void()> act) {
        Step(what, [] { return true; }, std::move(act));
    }
    void Done() { ++m_done; }
    // The name sheet, answered with a name typed over the proposal.
    void NameTheNewProfile(char const* name) {
        Step("the new-profile sheet", [] { return CPerson::Modal<CNewProfileSheet>() != nullptr; }, [this, name] {
            CNewProfileSheet& sheet = *CPerson::Modal<CNewProfileSheet>();
            QLineEdit* const field = sheet.GetNameField();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::fromUtf8(name));
            EXPECT_TRUE(sheet.GetOKButton()->isEnabled());
            Done();
            QTest::mouseClick(sheet.GetOKButton(), Qt::LeftButton);
        });
    }
    // The editor closed, its question answered "Save".
    void CloseAndSave() {
        Step("the editor is to be closed", [] { return Editor() != nullptr; }, [this] {
            Done();
            Editor()->close();
        });
        Step("the save question", [] { return CPerson::Modal<QMessageBox>() != nullptr; }, [this] {
            QMessageBox& box = *CPerson::Modal<QMessageBox>();
            EXPECT_EQ(box.text(), "Save changes to profile before closing?");
            NScreenshot::Save(box, "road_profiles_save_question");
            Done();
            CPerson::Answer(box, QMessageBox::Yes);
        });
        Step("the editor has closed", [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return Editor() == nullptr;
        }, [this] { Done(); });
    }
    static sPairProfile Saved(char const* name, ePartnership side) {
        sPairProfile read;
        EXPECT_TRUE(OrvellFileUtils::LoadPairProfile(OrvellFileUtils::GetPairProfileFile(NString(name), true), side, &read));
        return read;
    }

    NWidgetMessageBoxes widgets;
    CPerson person;
    QWidget* window = nullptr;
    int m_planned = 0;
    int m_done = 0;
};

TEST_F(ProfileRoad, BothCardsEditedWithTheChooserSwitchedBetweenThem) {
    COrvellState& state = *CApplication::GetOrvellState();
    eBiddingConventionCardValue const blackwood = state.m_pairProfiles[EAST_WEST].m_conventionCard.mValue(BLACKWOOD_TYPE);
    eBiddingConventionCardValue const oneNT = state.m_pairProfiles[NORTH_SOUTH].m_conventionCard.mValue(ONE_NT_OPENING_RANGE);
    ASSERT_NE(blackwood, RKC_BLACKWOOD);
    ASSERT_NE(oneNT, ONE_NT_13_15);

    // A profile of their own for each partnership, made in the chooser.
    Step("the opening screen", [this] {
        ClickMenu("Profiles", "North-South Pair Profile...");
        Done();
    });
    Step("the chooser", [] { return Chooser() != nullptr && Chooser()->isVisible(); }, [this] {
        Done();
        QTest::mouseClick(Chooser()->GetNewButton(), Qt::LeftButton);
    });
    NameTheNewProfile("Our Card");
    Step("our card in the chooser", [] { return Chooser()->GetProfilePopup()->currentText() == "Our Card"; }, [this] {
        QTest::mouseClick(Chooser()->GetPartnershipButton(EAST_WEST), Qt::LeftButton);
        Done();
        QTest::mouseClick(Chooser()->GetNewButton(), Qt::LeftButton);
    });
    NameTheNewProfile("Their Card");
    // North-South's card in the editor, from the chooser's Edit button.
    Step("their card in the chooser", [] { return Chooser()->GetProfilePopup()->currentText() == "Their Card"; }, [this] {
        QTest::mouseClick(Chooser()->GetPartnershipButton(NORTH_SOUTH), Qt::LeftButton);
        EXPECT_EQ(Chooser()->GetProfilePopup()->currentText(), "Our Card");
        Chooser()->resize(Chooser()->minimumSizeHint());
        NScreenshot::Save(*Chooser(), "road_profiles_chooser_small");
        QTest::mouseClick(Chooser()->GetEditButton(), Qt::LeftButton);
        Done();
    });
    Step("the editor on our card", [] { return Editor() != nullptr && Editor()->isVisible(); }, [this] {
        EXPECT_FALSE(Chooser()->isVisible());
        EXPECT_TRUE(Editor()->windowTitle().startsWith("Our Card"));
        Activate(Editor());
        CPerson::Choose(Editor()->GetPagePopup(), 8);  // "Slam Bidding"
        EXPECT_EQ(Editor()->GetPanel(), 8);
        QAbstractButton* const rkc = Editor()->GetRadioButtons(8, "rkc").at(2);
        EXPECT_TRUE(QTest::qWaitFor([rkc] { return rkc->isVisible() && rkc->height() > 0; }, 2000));
        CPerson::Tick(rkc);
        EXPECT_TRUE(Editor()->isWindowModified());
        Editor()->resize(Editor()->minimumSize());
        NScreenshot::Save(*Editor(), "road_profiles_editor_ours_small");
        Done();
    });
    // The chooser called up for East-West while the editor is open; then the editor saved.
    Step("the menu for East-West", [this] {
        ClickMenu("Profiles", "East-West Pair Profile...");
        Done();
    });
    Step("the chooser on East-West", [] {
        return Chooser()->isVisible() && Chooser()->GetVisiblePartnership() == EAST_WEST;
    }, [this] {
        EXPECT_TRUE(Editor()->isVisible());
        NScreenshot::Save(*Chooser(), "road_profiles_chooser_east_west");
        Done();
    });
    CloseAndSave();

    // East-West's card edited from the menu, with the chooser switched to North-South meanwhile.
    Step("the menu for their card", [this] {
        ClickMenu("Profiles", "Edit East-West Convention Card...");
        Done();
    });
    Step("the editor on their card", [] { return Editor() != nullptr && Editor()->isVisible(); }, [this] {
        EXPECT_EQ(Editor()->GetPartnership(), EAST_WEST);
        EXPECT_TRUE(Editor()->windowTitle().startsWith("Their Card"));
        Activate(Editor());
        CPerson::Choose(Editor()->GetPagePopup(), 1);  // "1NT Openings"
        EXPECT_EQ(Editor()->GetPanel(), 1);
        QAbstractButton* const range = Editor()->GetRadioButtons(1, "1NTRange").at(3);  // 13-15
        EXPECT_TRUE(QTest::qWaitFor([range] { return range->isVisible() && range->height() > 0; }, 2000));
        CPerson::Tick(range);
        EXPECT_TRUE(Editor()->isWindowModified());
        Editor()->resize(1400, 1000);
        NScreenshot::Save(*Editor(), "road_profiles_editor_theirs_large");
        Done();
    });
    Step("the menu for North-South", [this] {
        ClickMenu("Profiles", "North-South Pair Profile...");
        Done();
    });
    Step("the chooser on North-South", [] {
        return Chooser()->isVisible() && Chooser()->GetVisiblePartnership() == NORTH_SOUTH;
    }, [this] {
        Chooser()->resize(900, 1000);
        NScreenshot::Save(*Chooser(), "road_profiles_chooser_large");
        Done();
    });
    CloseAndSave();
    ASSERT_TRUE(person.Run());

    // Both files read back: each holds its own change and not the other's.
    sPairProfile const ours = Saved("Our Card", NORTH_SOUTH);
    sPairProfile const theirs = Saved("Their Card", EAST_WEST);
    EXPECT_EQ(ours.m_conventionCard.mValue(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(ours.m_conventionCard.mValue(ONE_NT_OPENING_RANGE), oneNT);
    EXPECT_EQ(theirs.m_conventionCard.mValue(ONE_NT_OPENING_RANGE), ONE_NT_13_15);
    EXPECT_EQ(theirs.m_conventionCard.mValue(BLACKWOOD_TYPE), blackwood);
    // The session plays them, and the chooser shows North-South's.
    EXPECT_EQ(state.m_pairProfiles[NORTH_SOUTH].m_conventionCard, ours.m_conventionCard);
    EXPECT_EQ(state.m_pairProfiles[EAST_WEST].m_conventionCard, theirs.m_conventionCard);
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Chooser()->GetProfilePopup()->currentText(), "Our Card");
}

// The chooser and the simple window left open over File > Load Options...,
// on a game window of each size: both show the profiles the loaded options
// name, the person changes each, and both partnerships' files hold the changes.
class LoadOptionsRoad : public ProfileRoad, public ::testing::WithParamInterface<QSize> {
protected:
    // A profile of the user's, from a shipped one.
    void OwnCopy(char const* shipped, QString const& name) {
        QString const folder = dir.path() + "/user/PairProfiles/";
        QDir().mkpath(folder);
        NFile const from = OrvellFileUtils::GetPairProfileFile(NString(shipped), false);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(from.GetPath().string()), folder + name + ".ovp"));
    }
    // The game window as the person sees it, with the windows over it.
    void Picture(QString const& name) {
        QImage picture = window->grab().toImage();
        QPainter painter(&picture);
        QPoint const origin = window->frameGeometry().topLeft();
        for (QWidget* over : {static_cast<QWidget*>(Chooser()), static_cast<QWidget*>(CSimpleProfileWindow::GetExisting())}) {
            if (over != nullptr && over->isVisible()) painter.drawPixmap(over->frameGeometry().topLeft() - origin, over->grab());
        }
        painter.end();
        NScreenshot::Save(picture, name);
    }
};

TEST_P(LoadOptionsRoad, TheOpenWindowsShowAndSaveTheLoadedProfiles) {
    QSize const size = GetParam();
    QString const pictures = QStringLiteral("road_profiles_load_options_%1x%2").arg(size.width()).arg(size.height());
    window->resize(size);
    COrvellOptions& options = *CApplication::GetOrvellOptions();
    COrvellState& state = *CApplication::GetOrvellState();
    NString const before[2] = {options.GetPairProfileName(NORTH_SOUTH), options.GetPairProfileName(EAST_WEST)};
    // An options file the club gave them, naming two profiles of their own.
    OwnCopy("Std Am with Weak Two Bids", "Club North-South");
    OwnCopy("SAYC - Basic", "Club East-West");
    QString const path = dir.path() + "/Club.borvellopt";
    options.SetPairProfileName(NORTH_SOUTH, NString("Club North-South"));
    options.SetPairProfileName(EAST_WEST, NString("Club East-West"));
    ASSERT_EQ(options.SaveToFile(NFile(path)), COrvellOptions::kStatusOK);
    options.SetPairProfileName(NORTH_SOUTH, before[NORTH_SOUTH]);
    options.SetPairProfileName(EAST_WEST, before[EAST_WEST]);
    bool const doubleDummy = !state.m_pairProfiles[NORTH_SOUTH].m_doubleDummyCardplay;
    int preempting = 0;
    auto simple = [] { return CSimpleProfileWindow::GetExisting(); };

    Step("the opening screen", [this] {
        ClickMenu("Profiles", "North-South Pair Profile...");
        Done();
    });
    Step("the chooser", [] { return Chooser() != nullptr && Chooser()->isVisible(); }, [this] {
        ClickMenu("Profiles", "East-West Profile...");
        Done();
    });
    Step("the simple window", [simple] { return simple() != nullptr && simple()->isVisible(); }, [this, simple, before, pictures] {
        EXPECT_TRUE(Chooser()->isVisible());
        EXPECT_EQ(Chooser()->GetProfilePopup()->currentText(), before[NORTH_SOUTH].ToQString());
        EXPECT_EQ(simple()->GetProfilePopup()->currentText(), before[EAST_WEST].ToQString());
        Picture(pictures + "_before");
        window->raise();
        Activate(window);
        // The open panel waits in its own loop, where the next step goes on.
        Done();
        ClickMenu("File", "Load Options...");
    });
    Step("the open panel", [] { return CPerson::Modal<QFileDialog>() != nullptr; }, [this, path] {
        QFileDialog& panel = *CPerson::Modal<QFileDialog>();
        auto* const name = panel.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        Done();
        QTest::keyClick(name, Qt::Key_Return);
    });
    Step("both windows on the club's profiles", [simple] {
        return CPerson::Modal<QFileDialog>() == nullptr && Chooser()->GetProfilePopup()->currentText() == "Club North-South" &&
               simple()->GetProfilePopup()->currentText() == "Club East-West";
    }, [this, simple, pictures, &preempting] {
        // Where the game window has room, the person moves the simple window beside the chooser.
        QRect const game = window->frameGeometry();
        QRect const chooser = Chooser()->frameGeometry();
        if (game.width() >= chooser.width() + simple()->frameGeometry().width() + 20) {
            Chooser()->move(game.left() + 10, chooser.top());
            simple()->move(Chooser()->frameGeometry().right() + 10, chooser.top());
            QCoreApplication::processEvents();
        }
        Picture(pictures + "_loaded");
        NScreenshot::Save(*Chooser(), pictures + "_chooser");
        // North-South plays double-dummy from now on, ticked in the chooser.
        Activate(Chooser());
        CPerson::Tick(Chooser()->GetDoubleDummyBox());
        // East-West preempts one step more, on the simple window's slider.
        Activate(simple());
        QSlider* const preempt = simple()->GetRiskinessSlider(1);
        preempt->setFocus();
        int const from = preempt->value();
        QTest::keyClick(preempt, from < preempt->maximum() ? Qt::Key_Right : Qt::Key_Left);
        preempting = preempt->value();
        EXPECT_NE(preempting, from);
        Done();
    });
    Step("the windows closed", [this, simple] {
        Chooser()->close();
        simple()->close();
        Done();
    });
    ASSERT_TRUE(person.Run());

    // Both partnerships' files read back: each holds its own change.
    sPairProfile const ours = Saved("Club North-South", NORTH_SOUTH);
    sPairProfile const theirs = Saved("Club East-West", EAST_WEST);
    EXPECT_EQ(ours.m_doubleDummyCardplay, doubleDummy);
    EXPECT_EQ(ours.m_conventionCard.mValue(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    EXPECT_EQ(theirs.m_preemptingRiskiness, preempting);
    EXPECT_EQ(theirs.m_conventionCard.mValue(BIDDING_SYSTEM), SAYC);
    EXPECT_EQ(state.m_pairProfiles[NORTH_SOUTH].m_doubleDummyCardplay, doubleDummy);
    EXPECT_EQ(state.m_pairProfiles[EAST_WEST].m_preemptingRiskiness, preempting);
    // The profiles played before the load kept their files: nothing of the user's was written for them.
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        NFile const file = OrvellFileUtils::GetPairProfileFile(before[side], true);
        EXPECT_FALSE(file.Exists());
        EXPECT_FALSE(OrvellFileUtils::GetLevelsFile(file, side, true).Exists());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadOptionsRoad, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](::testing::TestParamInfo<QSize> const& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace

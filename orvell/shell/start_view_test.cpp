/*
 * Tests the opening screen, the toolbar with its customizing sheet, and the menu texts, mostly on
 * a started application. The start view tests lay a view out, either by Layout or by drawing it,
 * and then check hit areas, posted commands and pixels. The toolbar tests compare command codes in
 * order, and one of them restarts the application to see that the choice was kept. The menu test
 * builds a new window frame per language and compares its texts with the translation lookup.
 * Language, window scale and preferences lie outside the views, so a test sets the ones it depends
 * on or puts them back.
 */
#include "orvell/shell/start_view.h"

#include <QAbstractButton>
#include <map>
#include <optional>

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "kit/screenshot.h"
#include "orvell/base/orvell_state.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/shell/plain_main_window.h"
#include "orvell/shell/toolbar.h"
#include "orvell/shell/toolbar_customize.h"

namespace {

// Started once per test by the constructor, so each body finds a running application. A test that
// needs a second start calls app.reset() and then Initialized() again.
class StartViewTest : public ShellFixture {
protected:
    StartViewTest() { Initialized(); }
};

// Layout is called directly, so nothing has to be drawn first. The points pin the edges of button
// 1: x 386 is inside and 385 is not, 709 is inside and 710 is not, so the right edge is exclusive.
TEST_F(StartViewTest, ClickAreas) {
    CStartView view;
    view.Layout(3);
    struct Case {
        QPoint point;
        int part;
    } const cases[] = {
        {{386, 229}, 1}, {{385, 229}, 0}, {{710, 250}, 0}, {{709, 271}, 1}, {{500, 300}, 2},
        {{900, 240}, 10}, {{1200, 250}, 11}, {{1000, 630}, 14}, {{800, 780}, 17}, {{10, 10}, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(view.HitTest(c.point), c.part) << c.point.x() << "," << c.point.y();
    }
    // The same view is laid out again, so the areas of class 3 must be replaced: the left edge of
    // button 1 goes from 386 to 226.
    view.Layout(1);
    CStartView::sArea const play = view.GetArea(1);
    EXPECT_EQ(play.left, 226);
    EXPECT_EQ(play.right, 417);
    EXPECT_EQ(play.top, 134);
    EXPECT_EQ(play.bottom, 160);
    EXPECT_EQ(view.GetPictureFolder(), "Intro/0800");
}

// An origin of 40 on both sides of a view 2000 wide leaves 2000 - 2 * 40 = 1920 for the layout.
TEST_F(StartViewTest, TheLayoutIsCentredInAWideView) {
    CApplication::GetOrvellOptions()->SetWindowScale(QSizeF(2000, 1300));
    CStartView view;
    view.resize(2000, 1300);
    view.grab();  // draws, and so lays out
    EXPECT_EQ(view.GetSizeClass(), 4);
    EXPECT_EQ(view.GetOriginX(), 40);
    // Layout x 453 is inside play bridge at class 4 (from 453.x); view x 493 is layout x 453.
    int const y = view.GetArea(1).top + 5;
    // The area is in layout coordinates and HitTest takes view coordinates, so the origin of 40 is
    // added to x here.
    int const left = view.GetArea(1).left;
    EXPECT_EQ(view.HitTest(QPoint(left + 40 + 1, y)), 1);
    EXPECT_EQ(view.HitTest(QPoint(left + 40, y)), 0);
}

TEST_F(StartViewTest, AClickSetsTheGameModeAndPostsTheCommand) {
    // Answers each command as handled and keeps the codes in order of arrival, so back() is the
    // newest and the size counts the commands posted.
    struct Recorder : NCommandTarget {
        int DoEventCommandProcess(NCommand const& command) override {
            codes.push_back(command.code);
            return kCommandHandled;
        }
        std::vector<tFourCharCode> codes;
    } recorder;
    NCommands::GetDispatcher().SetTargets({&recorder});
    CStartView view;
    CApplication::GetOrvellOptions()->SetWindowScale(QSizeF(1100, 800));
    view.resize(1632, 1020);
    view.grab();
    // The points clicked below are meant for class 3, where (500, 250) lies in button 1 and (1000,
    // 630) in button 14. In another class they could hit something else, so the test stops here.
    ASSERT_EQ(view.GetSizeClass(), 3);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(500, 250));
    // Comparing the whole list also proves that one click posts one command, not two.
    EXPECT_EQ(recorder.codes, std::vector<tFourCharCode>{FourCharCode("PBri")});
    EXPECT_EQ(CApplication::GetOrvellState()->m_gameMode, GAME_MODE_PLAY_BRIDGE);
    EXPECT_TRUE(App().GetPreferences().GetValueBoolean(kSUBridgeOrvellKey));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(1000, 630));
    EXPECT_EQ(recorder.codes.back(), FourCharCode("PlSt"));
    // The first click left a game mode and a true preference behind, so this checks that the
    // second click resets both and does not merely leave them alone.
    EXPECT_EQ(CApplication::GetOrvellState()->m_gameMode, GAME_MODE_NONE);
    EXPECT_FALSE(App().GetPreferences().GetValueBoolean(kSUBridgeOrvellKey));
    // A click outside every button does nothing.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(recorder.codes.size(), 2u);
}

// Whatever the window's shape, the felt reaches every edge of the view: no
// black bands beside or below the picture.
TEST_F(StartViewTest, TheFeltFillsTheWholeView) {
    // The layout is 1632 x 1020, a ratio of 1.6. 1024 x 640 has the same ratio, 800 x 560 and 1100
    // x 780 are narrower and 1920 x 1000 is wider, so spare height and spare width are both tried.
    for (QSize const size : {QSize(800, 560), QSize(1024, 640), QSize(1920, 1000), QSize(1100, 780)}) {
        CApplication::GetOrvellOptions()->SetWindowScale(QSizeF(size));
        CStartView view;
        view.resize(size);
        QImage const picture = view.grab().toImage();
        for (QPoint const at : {QPoint(1, 1), QPoint(size.width() - 2, 1), QPoint(1, size.height() - 2),
                                QPoint(size.width() / 2, size.height() - 2), QPoint(size.width() - 2, size.height() - 2)}) {
            QColor const colour = picture.pixelColor(at);
            // Black has a green value of 0, so more than 40 tells the felt from an unpainted band.
            // The points lie one pixel inside the edges.
            EXPECT_GT(colour.green(), 40) << size.width() << "x" << size.height() << " at " << at.x() << "," << at.y();
        }
    }
}

// One view passes through both classes, so a picture folder kept from the first layout would show
// up in the second check.
TEST_F(StartViewTest, ASizeChangeReloadsThePictureForTheNewClass) {
    CStartView view;
    view.Layout(2);
    EXPECT_EQ(view.GetPictureFolder(), "Intro/1024");
    EXPECT_EQ(view.GetDesignWidth(), 1228);
    view.Layout(3);
    EXPECT_EQ(view.GetPictureFolder(), "Intro/1280");
}

TEST_F(StartViewTest, PictureOfTheStartView) {
    CMainWindowBase* window = App().GetMainWindow();
    ASSERT_NE(window, nullptr);
    window->GetWindow()->resize(1100, 780);
    window->GetWindow()->show();
    // Only the saving is checked, by a result that is not empty. The look of the picture is
    // compared with nothing.
    EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), "start_view").isEmpty());
}

// A plain TEST, so the fixture does not start the application: the default items and their
// pictures must be there without that start.
TEST(ToolbarTest, DefaultItemsInOrderWithTheirCommands) {
    CToolbarDocument toolbar;
    std::vector<HIToolbarItemInfo> const items = toolbar.GetToolbarContents();
    ASSERT_EQ(items.size(), 15u);
    std::vector<std::string> kinds;
    for (HIToolbarItemInfo const& item : items) {
        // Separators, spaces and insets have no command, so the last part of their identifier
        // stands for them. The 15 items are 8 commands and 7 of these.
        kinds.push_back(item.command != 0 ? FourCharCodeText(item.command) : item.identifier.section('.', -1).toStdString());
        if (item.command != 0) {
            EXPECT_TRUE(item.identifier.startsWith(CToolbarDocument::kIdentifier + "."));
            EXPECT_TRUE(item.labelKey.startsWith("ToolbarDoc"));
            EXPECT_FALSE(CToolbarDocument::uItemPicture(item.image, 32).isNull());
        }
        EXPECT_EQ(item.lists, 0u);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"unifiedinset", "Back", "Frwd", "separator", "Hint", "AAtP",
                                                "separator", "Deal", "RtMM", "PlSt", "separator", "ClAm",
                                                "flexiblespace", "space", "unifiedinset"}));
    // Each call gives a fresh list.
    std::vector<HIToolbarItemInfo> changed = toolbar.GetToolbarContents();
    // Item 1 is Back, whose command is not 0, so this is a real change that a shared list would
    // show.
    changed[1].command = 0;
    EXPECT_EQ(toolbar.GetToolbarContents(), items);
}

TEST_F(StartViewTest, ToolbarButtonsFollowTheirCommandsStatus) {
    auto* window = dynamic_cast<CPlainMainWindow*>(App().GetMainWindow());
    ASSERT_NE(window, nullptr);
    QToolBar* bar = window->GetToolbar()->GetToolBar();
    ASSERT_NE(bar, nullptr);
    // The enabled states are brought up to date before they are read.
    window->GetToolbar()->UpdateStatus();
    int buttons = 0;
    for (QAction* action : bar->actions()) {
        tFourCharCode const code = NMenuCommands::GetCode(action);
        if (code == 0) continue;
        ++buttons;
        // Only the statistics command is the application's; no game, so the rest wait.
        EXPECT_FALSE(action->isEnabled()) << FourCharCodeText(code);
    }
    // Without this count the test would pass on a toolbar with no command buttons at all.
    EXPECT_EQ(buttons, 8);
}

// The person chooses which toolbar items show and in what order, in the
// sheet the Window menu opens; the choice is kept at once and the next
// start's toolbar is the same. Cancel changes nothing; Default Set gives the
// default toolbar back.
TEST_F(StartViewTest, TheToolbarIsCustomizedAndComesBackSoAtTheNextStart) {
    // Looks the window up at each call, because the restarts below replace the application and its
    // window. Separators and spaces have no code and are left out.
    auto buttons = [this] {
        std::vector<std::string> codes;
        auto* window = dynamic_cast<CPlainMainWindow*>(App().GetMainWindow());
        for (QAction* action : window->GetToolbar()->GetToolBar()->actions()) {
            if (tFourCharCode const code = NMenuCommands::GetCode(action)) codes.push_back(FourCharCodeText(code));
        }
        return codes;
    };
    // The script has to be set before the menu item is triggered, since the sheet opens and is
    // answered inside trigger(). That is also why person may be captured by reference. A failed
    // ASSERT in here leaves only the lambda, not the test.
    auto customize = [this](std::function<void(CToolbarCustomize&)> const& person) {
        boxes.SetDialogScript([&person](NModalDialog& dialog) {
            auto* sheet = dynamic_cast<CToolbarCustomize*>(&dialog);
            ASSERT_NE(sheet, nullptr);
            person(*sheet);
        });
        auto* fromMenu = App().GetMainWindow()->GetWindow()->findChild<QAction*>(QStringLiteral("actionCustomizeToolbar"));
        ASSERT_NE(fromMenu, nullptr);
        fromMenu->trigger();
    };
    // Finds a row by its exact English text and gives null when there is none.
    auto row = [](CToolbarCustomize& sheet, QString const& name) {
        QList<QListWidgetItem*> const found = sheet.GetList()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    };
    std::vector<std::string> const defaults{"Back", "Frwd", "Hint", "AAtP", "Deal", "RtMM", "PlSt", "ClAm"};
    EXPECT_EQ(buttons(), defaults);

    // Claim left out, Hint moved to the front.
    customize([&](CToolbarCustomize& sheet) {
        QListWidget* list = sheet.GetList();
        ASSERT_EQ(list->count(), 15);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("Take Back"));
        row(sheet, QStringLiteral("Claim"))->setCheckState(Qt::Unchecked);
        list->setCurrentItem(row(sheet, QStringLiteral("Hint")));
        // Hint is item 4 of the default order, so four clicks bring it to row 0 and the other two
        // must leave it there.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(sheet.findChild<QAbstractButton*>(QStringLiteral("Up0")), Qt::LeftButton);
        EXPECT_EQ(list->currentRow(), 0);
        sheet.show();
        NScreenshot::Save(sheet, "toolbar-customize");
        QTest::mouseClick(sheet.findChild<QAbstractButton*>(QStringLiteral("ok0")), Qt::LeftButton);
    });
    std::vector<std::string> const chosen{"Hint", "Back", "Frwd", "AAtP", "Deal", "RtMM", "PlSt"};
    EXPECT_EQ(buttons(), chosen);
    NScreenshot::Save(*App().GetMainWindow()->GetWindow(), "toolbar-customized");

    // The next start.
    app.reset();
    Initialized();
    EXPECT_EQ(buttons(), chosen);

    // Cancel after a change: as it was.
    customize([&](CToolbarCustomize& sheet) {
        // Something must be changed before Cancel, or the check afterwards would prove nothing.
        row(sheet, QStringLiteral("Next Deal"))->setCheckState(Qt::Unchecked);
        QTest::mouseClick(sheet.findChild<QAbstractButton*>(QStringLiteral("not0")), Qt::LeftButton);
    });
    EXPECT_EQ(buttons(), chosen);
    // Default Set.
    customize([&](CToolbarCustomize& sheet) {
        QTest::mouseClick(sheet.findChild<QAbstractButton*>(QStringLiteral("Dflt0")), Qt::LeftButton);
        QTest::mouseClick(sheet.findChild<QAbstractButton*>(QStringLiteral("ok0")), Qt::LeftButton);
    });
    EXPECT_EQ(buttons(), defaults);
    // A second restart shows that the default set was stored too, not just shown in this run.
    app.reset();
    Initialized();
    EXPECT_EQ(buttons(), defaults);
}

// The window's menus are in the interface language, each text the bundle's
// translation of the English one: German and French have one for every title
// and item.
TEST_F(StartViewTest, TheMenusAreInTheInterfaceLanguage) {
    // Builds a new frame at each call, so its texts follow the language set at that moment. The
    // keys are object names, which stay the same when the texts change.
    auto texts = [] {
        std::unique_ptr<QMainWindow> frame(CPlainMainWindow::CreateFrame());
        std::map<QString, QString> byName;
        for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>()) byName[menu->objectName()] = menu->title();
        for (QAction* action : frame->findChildren<QAction*>()) {
            // An action that opens a submenu is already covered by the menu's title, and one
            // without text has nothing to translate.
            if (action->menu() == nullptr && !action->text().isEmpty()) byName[action->objectName()] = action->text();
        }
        return byName;
    };
    std::map<QString, QString> const english = texts();
    EXPECT_EQ(english.at("menuFile"), "File");
    for (char const* language : {"de", "fr"}) {
        NLocalization::SetLanguage(QString::fromLatin1(language));
        std::map<QString, QString> const translated = texts();
        ASSERT_EQ(translated.size(), english.size());
        for (auto const& [name, text] : english) {
            std::optional<QString> const wanted = NLocalization::Lookup("BridgeOrvell", text, QString::fromLatin1(language));
            EXPECT_TRUE(wanted.has_value()) << language << ": " << text.toStdString();
            // A missing translation is reported by the line above; the English text then stands
            // in, so the loop can go on to the other items.
            EXPECT_EQ(translated.at(name), wanted.value_or(text)) << language << ": " << name.toStdString();
        }
    }
    // The loop ended in French. The fixed German titles check real words, where the loop only
    // compares the menus with the lookup.
    NLocalization::SetLanguage("de");
    std::map<QString, QString> const german = texts();
    QStringList titles;
    for (char const* menu : {"menuFile", "menuOptions", "menuProfiles", "menuWindow", "menuHelp"}) titles << german.at(menu);
    EXPECT_EQ(titles, (QStringList{"Datei", "Optionen", "Profile", "Fenster", "Hilfe"}));
    // The language outlives this test, so it goes back to English for whatever runs after it in
    // the same process.
    NLocalization::SetLanguage("en");
}

}  // namespace

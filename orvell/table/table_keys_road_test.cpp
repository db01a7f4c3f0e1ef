// The keyboard and the panels beside the table, as a person meets them on a
// virtual X display: the menus' shortcuts typed with the menus never opened,
// the auction interpretation beside the bidding box (never over it, inside
// the screen) while the keys typed go on reaching the table, and all four
// hands shown during the play, at 800 x 600, 1024 x 700 and 1920 x 1080.
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/dealing/person_test_support.h"
#include "orvell/table/start_bidding.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/analysis/auction_interp_panel.h"
#include "orvell/analysis/auction_interp_panel_adv.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_button.h"
#include "orvell/table/deal_panels.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/orvell_view.h"

namespace {

class TableKeysRoad : public CGameWindowFixture {
protected:
    TableKeysRoad() : CGameWindowFixture(1) {  // rubber: no replay at a second table
        uInstallAnalysisWindows();
        uInstallScoreWindows();
        uInstallMatchWindows();
    }

    bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }
    int State() { return Session().m_tableState; }
    bool InAuction() { return State() == START_OF_AUCTION || State() == DURING_AUCTION; }
    bool PersonToCall() {
        return Idle() && InAuction() && window->m_auctionPanel && Table().m_humanSeats[Table().m_playerToAct];
    }
    // A key as a person types it: to the widget that has the keyboard.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = QApplication::activeWindow();
        if (target == nullptr) target = window->GetWindow();
        QTest::keyClick(target, key, modifiers);
    }
    // Play Bridge from the opening screen with the deals of a seed, to the person's first call.
    void ToThePersonsCall(int32_t seed) {
        Session().m_randomSeed = seed ^ 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        ClickStartViewButton(1);
        ASSERT_TRUE(Wait([&] { return PersonToCall() || window->m_auctionOverPanel || window->m_dealCompletePanel; }));
    }
    // The screen round the window and the panel, to look at.
    void PictureOfTheScreen(QRect const& around, QString const& name) {
        QScreen* screen = window->GetWindow()->screen();
        ASSERT_NE(screen, nullptr);
        QRect const shown = around.intersected(screen->geometry());
        QPixmap const picture = screen->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
        EXPECT_FALSE(NScreenshot::Save(picture.toImage(), name).isEmpty());
    }
};

// Ctrl+H right after the start of the bidding is answered (the sheet a real
// window, clicked) and Ctrl+M in the play work as their menu items do, the
// menus last opened on the opening screen, where both items are dimmed.
TEST_F(TableKeysRoad, ShortcutsWorkWithTheMenusLastOpenedOnTheOpeningScreen) {
    NWidgetMessageBoxes widgets;
    NMessageBox::SetService(&widgets);
    QWidget* frame = window->GetWindow();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QMainWindow* main = window->GetMainWindow();
    for (char const* name : {"menuTableGame", "menuTableActions"}) {
        auto* menu = main->menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        QTest::mouseClick(main->menuBar(), Qt::LeftButton, {}, main->menuBar()->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << name;
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::qWait(20);
    }
    ASSERT_FALSE(main->findChild<QAction*>(QStringLiteral("actionHint"))->isEnabled());
    ASSERT_FALSE(main->findChild<QAction*>(QStringLiteral("actionRtMM"))->isEnabled());
    Session().m_randomSeed = 11 ^ 85001562;
    ASSERT_TRUE(Session().mCreateTS());
    ThinkQuickly();
    CPerson person;
    bool hinted = false;
    person.OnModal<CStartBidding>("the start of the bidding", [&](CStartBidding& sheet) {
        QTest::mouseClick(sheet.findChild<QAbstractButton*>(QStringLiteral("bidButton")), Qt::LeftButton);
    });
    person.Then("the person's call", [&] { return PersonToCall() || window->m_auctionOverPanel || window->m_dealCompletePanel; },
                [&] {
                    if (!PersonToCall()) return;
                    Type(Qt::Key_H, Qt::ControlModifier);
                    hinted = true;
                });
    ClickStartViewButton(1);
    ASSERT_TRUE(person.Run());
    NMessageBox::SetService(&boxes);
    ASSERT_TRUE(hinted) << "the computer's calls ended the auction";
    CAuctionPanel* panel = window->m_auctionPanel;
    ASSERT_TRUE(Wait([&] { return Idle() && panel->GetHintButton() != nullptr; })) << "Ctrl+H gave no hint";
    EXPECT_EQ(panel->GetHintButton(), panel->GetButtons()->GetButton(Table().mGetHintCall()));
    // The rest of the auction by the computer, the play begun: Ctrl+M leaves it.
    Type(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(Wait([&] { return Idle() && !InAuction(); }));
    if (window->m_auctionOverPanel) {
        QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                          Qt::LeftButton);
        ASSERT_TRUE(Wait([&] { return Idle() && State() >= START_OF_CARDPLAY; }));
    }
    Type(Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(Wait([&] { return window->GetStartView()->isVisible(); })) << "Ctrl+M did not return to the main menu";
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

class TableKeysRoadSized : public TableKeysRoad, public ::testing::WithParamInterface<QSize> {
protected:
    QString Picture(char const* what) const {
        return QStringLiteral("keys-%1x%2-%3").arg(GetParam().width()).arg(GetParam().height()).arg(QLatin1String(what));
    }
};

// The interpretation, opened from the View menu at the person's call, stands
// beside the bidding box and inside the screen, the window standing in the
// screen's bottom right corner so that there is no room right of the box and
// little below it; "1", "N",
// Return then make 1NT at the table. In the play, Show All Hands shows every
// hand, each seat named once beside its own.
TEST_P(TableKeysRoadSized, TheInterpretationLeavesTheBoxAndTheKeysToTheTable) {
    QWidget* frame = window->GetWindow();
    frame->resize(GetParam());
    QScreen const* screen = frame->screen();
    ASSERT_NE(screen, nullptr);
    QRect const room = screen->availableGeometry();
    // At the screen's bottom right corner: no room right of the box, little below it.
    if (GetParam().width() < room.width()) {
        frame->move(room.right() + 1 - frame->frameGeometry().width(), room.bottom() + 1 - frame->frameGeometry().height());
    }
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QCoreApplication::processEvents();
    // A deal where 1NT can still be bid at the person's first call.
    for (int32_t seed = 3;; ++seed) {
        ASSERT_LT(seed, 60);
        ASSERT_NO_FATAL_FAILURE(ToThePersonsCall(seed));
        if (PersonToCall() && Table().m_lowestLegalBid <= ONE_NOTRUMP) break;
        window->AbortDeal();
    }
    ASSERT_TRUE(ChooseFromViewMenu("AInt"));
    CAuctionInterpPanel* interp = CAuctionInterpPanel::GetOpen();
    ASSERT_NE(interp, nullptr);
    ASSERT_TRUE(Wait([&] { return interp->isVisible(); }));
    QCoreApplication::processEvents();
    CAuctionPanel* box = window->m_auctionPanel;
    QRect const boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    QRect const panel = interp->frameGeometry();
    EXPECT_FALSE(panel.intersects(boxOnScreen)) << "the interpretation covers the bidding box";
    EXPECT_TRUE(room.contains(panel)) << "the interpretation passes the screen's edge";
    PictureOfTheScreen(frame->frameGeometry().united(panel), Picture("auction-interpretation"));
    // The keyboard stayed with the table.
    EXPECT_NE(QApplication::activeWindow(), interp);
    int const calls = Table().m_numCalls;
    Type(Qt::Key_1);
    Type(Qt::Key_N);
    Type(Qt::Key_Return);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    ASSERT_GT(Table().m_numCalls, calls) << "no call was made";
    EXPECT_EQ(Table().mGetCallArray(calls), ONE_NOTRUMP);
    EXPECT_EQ(CAuctionInterpPanelAdv::GetOpen(), nullptr) << "the keys pressed the Advanced button";

    // The rest of the auction by the computer, then the play with every hand shown.
    if (InAuction()) {
        ASSERT_TRUE(Wait([&] { return PersonToCall() || !InAuction(); }));
        if (InAuction()) Type(Qt::Key_B, Qt::ControlModifier);
    }
    ASSERT_TRUE(Wait([&] { return Idle() && !InAuction(); }));
    if (Table().m_contract == 0) GTEST_SKIP() << "the deal was passed out";
    ASSERT_TRUE(Wait([&] { return Idle() && (window->m_auctionOverPanel || window->m_dealCompletePanel); }));
    ASSERT_NE(window->m_auctionOverPanel, nullptr);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Idle() && State() >= START_OF_CARDPLAY; }));
    Type(Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // A few cards to the first trick, the person's typed: the lowest of a suit, with Return.
    for (int turn = 0; turn < 8 && Table().m_trick == 0 && Table().m_cardsInTrick < 3; ++turn) {
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        if (Table().m_humanSeats[Table().m_playerToAct] && State() >= START_OF_CARDPLAY && State() <= DURING_CARDPLAY) {
            Type(Qt::Key_Down);
            Type(Qt::Key_Return);
        }
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    COrvellView* view = window->GetOrvellView();
    view->mLayoutAll();
    std::vector<QRect> names;
    for (int s = NORTH; s <= WEST; ++s) {
        ePlayer const seat = static_cast<ePlayer>(s);
        EXPECT_TRUE(view->IsHandVisible(seat)) << s;
        QRect const name = view->GetSeatNameRect(seat);
        EXPECT_FALSE(name.isNull()) << "seat " << s << " is not named";
        EXPECT_TRUE(view->rect().contains(name)) << "seat " << s << "'s name is off the table";
        for (QRect const& other : names) EXPECT_FALSE(other.intersects(name)) << "seat " << s << "'s name lies over another";
        names.push_back(name);
    }
    NScreenshot::Save(*frame, Picture("play-all-hands"));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TableKeysRoadSized,
                         ::testing::Values(QSize(800, 600), QSize(1024, 700), QSize(1920, 1080)),
                         [](testing::TestParamInfo<QSize> const& size) {
                             return QStringLiteral("w%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

}  // namespace

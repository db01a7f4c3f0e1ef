// A person's road through deals left part way, on a virtual display at the
// smallest window and a large one, with the computer's suggestion at every
// turn ("HintDisplay" 3): an auction left by Next Deal while a suggestion and
// every hand are on show, and the next deal with neither; a trick taken back
// through Change Play, with its suggestion; a challenge deal left by Next
// Deal for the set's next deal. The table is pictured as the screen shows it.
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/shell/start_view.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_panels.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/orvell_view.h"
#include "orvell/table/review_panels.h"
#include "orvell/tournaments/qv_list.h"
#include "orvell/tournaments/tournament_commands.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_button.h"
#include "orvell/views/play_table_view.h"

namespace {

class NextDealRoad : public CGameWindowFixture, public ::testing::WithParamInterface<QSize> {
protected:
    NextDealRoad() : CGameWindowFixture(1) {
        uRegisterTournamentCommands();
        NPreferences& prefs = app->GetPreferences();
        prefs.SetValue(kPrefHintDisplayKey, 3u);
        prefs.SetValue(kPrefSoundHintsKey, true);
        // Every card is the person's (a singleton is not played for them).
        prefs.SetValue(kPrefAAutoPlaySingletonsKey, false);
    }

    QString Picture(char const* what) const {
        return QStringLiteral("nextdeal-%1x%2-%3").arg(GetParam().width()).arg(GetParam().height()).arg(QLatin1String(what));
    }
    // The window as the screen shows it (not drawn afresh for the picture).
    void Snap(char const* what) {
        QCoreApplication::processEvents();
        QWidget* frame = window->GetWindow();
        QImage const shown = frame->screen()->grabWindow(frame->winId()).toImage();
        if (shown.isNull() || shown.size().isEmpty()) {
            NScreenshot::Save(*frame, Picture(what));
        } else {
            NScreenshot::Save(shown, Picture(what));
        }
    }
    bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }
    int State() { return Session().m_tableState; }
    bool PersonToCall() {
        return Idle() && Session().m_tableSupervisor && (State() == START_OF_AUCTION || State() == DURING_AUCTION) &&
               window->m_auctionPanel && Table().m_humanSeats[Table().m_playerToAct];
    }
    bool PersonToPlay() {
        if (!Idle() || !Session().m_tableSupervisor) return false;
        ePlayer const seat = Table().m_playerToAct;
        return !window->IsWaitingForClick() && !window->m_auctionOverPanel &&
               (State() == START_OF_CARDPLAY || State() == DURING_CARDPLAY) && seat != NO_PLAYER &&
               Table().m_humanSeats[seat];
    }
    int CardsPlayed() { return Table().m_trick * 4 + Table().m_cardsInTrick; }
    // A menu of the table opened on the menu bar and its item clicked, as a person does.
    void ChooseFromMenu(char const* menuName, char const* code) {
        QMainWindow* main = window->GetMainWindow();
        auto* menu = main->menuBar()->findChild<QMenu*>(QLatin1String(menuName));
        auto* item = main->findChild<QAction*>(QStringLiteral("action") + QLatin1String(code));
        ASSERT_NE(menu, nullptr) << menuName;
        ASSERT_NE(item, nullptr) << code;
        QTest::mouseClick(main->menuBar(), Qt::LeftButton, {}, main->menuBar()->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ASSERT_TRUE(item->isEnabled()) << code;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }
    void Shortcut(Qt::Key key) { QTest::keyClick(window->GetWindow(), key, Qt::ControlModifier); }
    // Next Deal, answered Yes.
    void NextDeal() {
        boxes.Answer(kMessageBoxFirstButton);
        Shortcut(Qt::Key_D);
    }
    // The auction by the suggestions, each made with Return; true when it ends in a contract.
    bool BidBySuggestions() {
        while (Wait([&] { return (PersonToCall() && window->m_auctionPanel->HasHint()) || window->m_auctionOverPanel; }) &&
               !window->m_auctionOverPanel) {
            int const calls = Table().m_numCalls;
            QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
            if (!Wait([&] { return Idle() && Table().m_numCalls > calls; })) return false;
        }
        if (!window->m_auctionOverPanel) return false;
        if (Table().m_contract == 0) return false;
        // Every card is played: the computer declarer does not claim.
        window->m_claimOffered = true;
        QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                          Qt::LeftButton);
        return Wait([&] { return !window->m_auctionOverPanel; });
    }
    // The play by the suggestions, each made with Return, until the condition holds at the person's turn.
    void PlayBySuggestionsUntil(std::function<bool()> const& until) {
        for (;;) {
            ASSERT_TRUE(Wait([&] { return (PersonToPlay() && window->m_hintShown) || window->IsWaitingForClick(); }));
            if (window->IsWaitingForClick()) {
                QTest::mouseClick(window->GetClickView(), Qt::LeftButton, {}, window->GetClickView()->rect().center());
                continue;
            }
            if (until()) return;
            int const before = CardsPlayed();
            QTest::keyClick(window->GetWindow(), Qt::Key_Return);
            ASSERT_TRUE(Wait([&] { return Idle() && CardsPlayed() != before; }));
        }
    }
    void ClickStart(int area) {
        CStartView* start = window->GetStartView();
        QPoint const button = StartViewButtonPoint(*start, area);
        ASSERT_FALSE(button.isNull());
        QTest::mouseClick(start, Qt::LeftButton, {}, button);
    }
};

TEST_P(NextDealRoad, DealsLeftPartWayLeaveNothingToTheNext) {
    ShowAtSize(GetParam());
    if (HasFatalFailure()) return;
    Session().m_randomSeed = 48 ^ 85001562;
    ASSERT_TRUE(Session().mCreateTS());
    ThinkQuickly();
    ClickStart(1);

    // The auction left with the suggestion and every hand on show.
    ASSERT_TRUE(Wait([&] { return PersonToCall() && window->m_auctionPanel->HasHint(); }));
    Shortcut(Qt::Key_A);
    COrvellView* view = window->GetOrvellView();
    for (int s = NORTH; s <= WEST; ++s) ASSERT_TRUE(view->IsHandVisible(static_cast<ePlayer>(s))) << s;
    Snap("all-hands");
    long const left = Table().m_dealNumber;
    std::size_t const hints = sounds.Of("Sounds/Hints").size();
    NextDeal();
    ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != left && PersonToCall() && window->m_auctionPanel->HasHint(); }));
    EXPECT_GT(sounds.Of("Sounds/Hints").size(), hints) << "the new deal's turn has no suggestion of its own";
    int const hint = Table().mGetHintCall();
    EXPECT_EQ(window->m_auctionPanel->GetHintButton(),
              window->m_auctionPanel->GetButtons()->GetButton(hint == REDOUBLE ? DBL : hint));
    for (ePlayer seat : {NORTH, EAST, WEST}) EXPECT_FALSE(view->IsHandVisible(seat)) << seat;
    EXPECT_TRUE(view->IsHandVisible(SOUTH));
    Snap("next-deal");

    // A deal with a contract, played by the suggestions into its third trick.
    for (int deals = 0; !BidBySuggestions(); ++deals) {
        ASSERT_LT(deals, 10) << "no contract";
        long const passed = Table().m_dealNumber;
        NextDeal();
        ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != passed && State() >= START_OF_AUCTION; }));
    }
    PlayBySuggestionsUntil([&] { return Table().m_trick >= 2; });
    if (HasFatalFailure()) return;

    // Change Play: the grid shows the play so far; the lead of the last trick
    // picked takes that trick back, and its leader's hand is shown to play it again.
    ChooseFromMenu("menuTableActions", "ChPl");
    CReviewPlayPanel* review = CReviewPlayPanel::GetExisting();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    CPlayTableView* grid = review->GetPlayTable();
    EXPECT_EQ(grid->GetTrickCount(), Table().m_trick);
    int const trick = Table().m_trick - 1;
    ePlayer const leader = Table().m_leaders[trick];
    Snap("change-play");
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->GetCellRect(trick, leader).center());
    ASSERT_TRUE(Wait([&] { return CReviewPlayPanel::GetExisting() == nullptr; }));
    EXPECT_EQ(CardsPlayed(), trick * 4);
    EXPECT_EQ(Table().m_playerToAct, leader);
    EXPECT_TRUE(view->IsHandVisible(leader));
    // The turn given back has its suggestion, as every turn has; the hand
    // stays face up to play from.
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_hintShown; }));
    EXPECT_TRUE(view->IsHandVisible(leader));
    Snap("trick-taken-back");
    // The leader's card played again, clicked on the table.
    view->mLayoutAll();
    sHandLayout const hand = view->GetHandLayout(leader);
    ASSERT_GT(hand.count, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, hand.rects[0].topLeft() + QPoint(3, 3));
    ASSERT_TRUE(Wait([&] { return Idle() && CardsPlayed() > trick * 4; }));
    EXPECT_EQ(Table().mGetPlayArray(trick, 0), hand.cards[0]);
    Shortcut(Qt::Key_M);
    ASSERT_TRUE(Wait([&] { return Session().m_tableSupervisor == nullptr; }));

    // A challenge deal: its stored auction made by the suggestions, two cards
    // played, then Next Deal: the set's list, and the deal chosen on the table.
    int deal = 0;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        if (auto* list = dynamic_cast<CQVList*>(&dialog)) {
            list->GetList()->setCurrentRow(0);
            list->ProcessCommand(kCommandOK);
        } else if (auto* deals = dynamic_cast<CPplListDeals*>(&dialog)) {
            deals->GetList()->setCurrentRow(deal++);
            deals->ProcessCommand(kCommandOK);
        } else {
            dialog.EndWithCommand(kCommandOK);
        }
    });
    ClickStart(6);
    ASSERT_TRUE(Wait([&] { return deal == 1 && Session().m_tableSupervisor && PersonToCall(); }));
    ThinkQuickly();
    ASSERT_TRUE(BidBySuggestions());
    int const start = CardsPlayed();
    PlayBySuggestionsUntil([&] { return CardsPlayed() >= start + 2; });
    if (HasFatalFailure()) return;
    Snap("challenge-played");
    CDeal const played = Table().m_deal;
    NextDeal();
    ASSERT_TRUE(Wait([&] { return deal == 2 && Session().m_tableSupervisor && PersonToCall(); }))
        << "no deal after Next Deal in the challenge";
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_CHALLENGES);
    EXPECT_FALSE(Table().m_deal == played);
    view->mLayoutAll();
    EXPECT_EQ(view->GetHandLayout(SOUTH).count, 13);
    EXPECT_TRUE(view->IsHandVisible(SOUTH));
    Snap("challenge-next-deal");
    Shortcut(Qt::Key_M);
    ASSERT_TRUE(Wait([&] { return Session().m_tableSupervisor == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, NextDealRoad, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](testing::TestParamInfo<QSize> const& size) {
                             return QStringLiteral("w%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

}  // namespace

// A person sitting South plays deals at the game window as a person would:
// the opening screen's Play Bridge, calls with the call buttons and the
// keyboard, the auction-over panel, cards clicked on the table, a hint, a
// card taken back, a claim, the deal-complete window and the next deal.
// The computer's calls and cards are worked out on worker threads; the test
// runs the event loop until the window is waiting for the person again.
#include <atomic>
#include <functional>
#include <thread>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "kit/message_box.h"
#include "kit/ncolor.h"
#include "kit/nfile.h"
#include "kit/screenshot.h"
#include "orvell/app/application.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/start_view.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_button.h"
#include "orvell/views/call_grid.h"
#include "orvell/views/call_table_view.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/deal_panels.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/main_window.h"
#include "orvell/table/orvell_view.h"
#include "orvell/views/play_table_view.h"
#include "orvell/table/review_panels.h"

// Qt's own workers (its thread pool, with their GLib event loops) live in
// libraries the thread checker does not see synchronise: what those libraries
// do is left out of its reports. Every thread of ours is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\ncalled_from_lib:libQt6Gui.so.6\ncalled_from_lib:libglib-2.0.so.0\n";
}

namespace {

class DealFlowFixture : public CGameWindowFixture {
protected:
    DealFlowFixture() : CGameWindowFixture(1) {}  // rubber: no second table

    int CardsPlayed() { return Table().m_trick * 4 + Table().m_cardsInTrick; }

    // A table dealing from a fixed seed with the computer at its quickest;
    // then Play Bridge clicked on the opening screen.
    void ClickPlayBridge(int32_t seed) {
        Session().m_randomSeed = seed ^ 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        ClickStartViewButton(1);
        ASSERT_TRUE(Wait([&] { return window->m_playThread || PersonToCall(); }));
    }

    // Runs the event loop (the workers report through it) until the condition holds.
    bool Wait(std::function<bool()> const& done) {
        return QTest::qWaitFor([&] { return done(); }, 20000);
    }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }
    // The person to play has more than one card to choose from (a singleton
    // in the suit led is played for them, and a take-back passes over it).
    bool RealChoice() {
        if (Table().m_cardsInTrick == 0) return true;
        eSuit const led = Table().mGetPlayArray(Table().m_trick, 0).suit;
        return Table().m_hands.m_hands[Table().m_playerToAct].m_lengths[led] != 1;
    }
    bool InAuction() { return Session().m_tableState == START_OF_AUCTION || Session().m_tableState == DURING_AUCTION; }
    static QString SeatName(ePlayer seat) {
        return OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString();
    }
    // A key typed as a person types it: to the widget that has the focus.
    void Type(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : window->GetWindow(), key);
    }
    // Asks for a hint for the person's card; the marked card.
    sCard Hint() {
        window->DoEventCommandProcess(NCommand{FourCharCode("Hint")});
        EXPECT_TRUE(Wait([&] { return Idle() && window->m_hintShown; }));
        EXPECT_TRUE(Table().mValidPlay(window->m_hintCard));
        return window->m_hintCard;
    }
    // Read only while no worker runs: a worker's step writes the table.
    bool PersonToCall() {
        if (!Idle()) return false;
        ePlayer const seat = Table().m_playerToAct;
        int const s = Session().m_tableState;
        return (s == START_OF_AUCTION || s == DURING_AUCTION) && Table().m_humanSeats[seat];
    }
    bool PersonToPlay() {
        if (!Idle()) return false;
        ePlayer const seat = Table().m_playerToAct;
        int const s = Session().m_tableState;
        return !window->IsWaitingForClick() && !window->m_auctionOverPanel &&
               (s == START_OF_CARDPLAY || s == DURING_CARDPLAY) && seat != NO_PLAYER && Table().m_humanSeats[seat];
    }
    // The auction: the first call South makes is the cheapest bid, clicked on
    // its button; every later one is a pass typed on the keyboard.
    void Bid() {
        bool first = true;
        while (Wait([&] { return PersonToCall() || window->m_auctionOverPanel || window->m_dealCompletePanel; }) &&
               PersonToCall()) {
            CAuctionPanel* panel = window->m_auctionPanel;
            ASSERT_NE(panel, nullptr);
            ASSERT_FALSE(panel->isHidden());
            int const calls = Table().m_numCalls;
            if (first) {
                int const bid = Table().m_lowestLegalBid;
                QAbstractButton* button = panel->GetButtons()->GetButton(bid);
                ASSERT_TRUE(button->isEnabled());
                // A bid below the cheapest is not to be had.
                if (bid > ONE_CLUB) {
                    int const below = bid % 16 == 0 ? bid - 12 : bid - 1;  // a club bid's neighbour below is notrump
                    QAbstractButton* lower = panel->GetButtons()->GetButton(below);
                    ASSERT_NE(lower, nullptr);
                    EXPECT_FALSE(lower->isEnabled());
                }
                // The calls so far stand in their callers' columns under the header row.
                if (calls > 0) {
                    QRect const first = panel->GetGrid()->GetBidRect(0);
                    ASSERT_FALSE(first.isNull());
                    QPoint const at = panel->GetGrid()->mapTo(panel, QPoint(first.center().x(), 0));
                    QLabel const* header = nullptr;
                    for (QLabel* label : panel->findChild<QWidget*>(QStringLiteral("AuctionHeader"))->findChildren<QLabel*>()) {
                        if (label->geometry().translated(label->parentWidget()->pos()).left() <= at.x() &&
                            at.x() <= label->geometry().translated(label->parentWidget()->pos()).right()) {
                            header = label;
                        }
                    }
                    ASSERT_NE(header, nullptr);
                    EXPECT_EQ(header->text(), SeatName(Table().m_dealer)) << "the dealer's call is in another seat's column";
                }
                // The panel leaves North's hand and South's uncovered.
                COrvellView* view = window->GetOrvellView();
                view->mLayoutAll();
                for (ePlayer seat : {NORTH, SOUTH}) {
                    QRect const hand = view->GetHandLayout(seat).handRect.translated(view->geometry().topLeft());
                    EXPECT_FALSE(hand.intersects(panel->geometry())) << "the bidding panel covers a hand";
                }
                NScreenshot::Save(*window->GetWindow(), "deal-bidding");
                QTest::mouseClick(button, Qt::LeftButton);
                EXPECT_EQ(Table().m_calls[calls], bid);
                first = false;
            } else {
                QTest::keyClick(panel, Qt::Key_P);
                QTest::keyClick(panel, Qt::Key_Return);
                EXPECT_EQ(Table().m_calls[calls], PASS);
            }
        }
    }
    // Clicks the given card of the seat to act, or the first that may be played.
    void ClickACard(sCard wanted = sCard(NO_SUIT, 0)) {
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        sHandLayout const hand = view->GetHandLayout(Table().m_playerToAct);
        for (int j = 0; j < hand.count; ++j) {
            if (!Table().mValidPlay(hand.cards[j])) continue;
            if (wanted.suit != NO_SUIT && !(hand.cards[j] == wanted)) continue;
            // On its corner, which no other card covers.
            QPoint const corner = hand.rects[j].topLeft() + QPoint(3, 3);
            int const before = CardsPlayed();
            QTest::mouseClick(view, Qt::LeftButton, {}, corner);
            // The computer may answer at once on its worker: the table is read once it has.
            sCard const clicked = hand.cards[j];
            ASSERT_TRUE(Wait([&] { return Idle(); }));
            ASSERT_GT(CardsPlayed(), before) << "the click on card " << j << " played nothing";
            EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), clicked);
            return;
        }
        FAIL() << "no card to click";
    }
    // A menu item of the table chosen, as a person chooses it: it must be enabled.
    void Choose(char const* code) {
        window->mUpdateMenus();
        auto* item = window->GetWindow()->findChild<QAction*>(QStringLiteral("action") + QLatin1String(code));
        ASSERT_NE(item, nullptr) << code;
        ASSERT_TRUE(item->isEnabled()) << code;
        item->trigger();
    }
    bool IsEnabled(char const* code) {
        window->mUpdateMenus();
        auto* item = window->GetWindow()->findChild<QAction*>(QStringLiteral("action") + QLatin1String(code));
        return item != nullptr && item->isEnabled();
    }
    // Into the play of a deal bid by the person as Bid() bids it.
    void PlayDealOf(int32_t seed) {
        ClickPlayBridge(seed);
        Bid();
        ASSERT_TRUE(window->m_auctionOverPanel);
        QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                          Qt::LeftButton);
        ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));
    }
    // What the person does next in the play; false when the play is over.
    bool NextPlayStep() {
        ePlayStep const step = AwaitPlayStep();
        if (step == PERSONS_TURN) ClickACard();
        return step != DEAL_COMPLETE;
    }
    // The first deal in which West comes to declare while South passes
    // throughout, taken over with the auction-over panel's Play for West.
    void PlayForWest() {
        for (int32_t seed = 1;; ++seed) {
            ASSERT_LT(seed, 80) << "no deal with West declaring";
            ClickPlayBridge(seed);
            while (Wait([&] { return PersonToCall() || window->m_auctionOverPanel; }) && PersonToCall()) {
                int const calls = Table().m_numCalls;
                QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(PASS), Qt::LeftButton);
                ASSERT_TRUE(Wait([&] { return Idle() && Table().m_numCalls > calls; }));
            }
            ASSERT_TRUE(window->m_auctionOverPanel);
            if (Table().m_contract != 0 && Table().m_declarer == WEST) break;
            window->AbortDeal();
        }
        QPushButton* play = static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(FourCharCode("PlyD"));
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->text(), QStringLiteral("Play for West"));
        ASSERT_TRUE(play->isEnabled());
        window->m_claimOffered = true;  // every card is played: no claim by the computer's defenders
        QTest::mouseClick(play, Qt::LeftButton);
        ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));
    }
    // Waits for the person's turn to play, each finished trick clicked away;
    // false when the deal is complete.
    bool NextPersonsTurn() {
        ePlayStep step;
        while ((step = AwaitPlayStep()) == TRICK_CLICKED) {}
        return step == PERSONS_TURN;
    }
    // What comes next in the play: the deal complete, a finished trick (clicked away) or the person's turn.
    enum ePlayStep { DEAL_COMPLETE, TRICK_CLICKED, PERSONS_TURN };
    ePlayStep AwaitPlayStep() {
        EXPECT_TRUE(Wait([&] {
            return PersonToPlay() || window->IsWaitingForClick() || window->m_dealCompletePanel;
        }));
        if (window->m_dealCompletePanel) return DEAL_COMPLETE;
        if (!window->IsWaitingForClick()) return PERSONS_TURN;
        QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
        return TRICK_CLICKED;
    }
};

}  // namespace

// The window's stop request wakes a worker holding back, whether it comes
// before or during the wait, and lasts until the window clears it.
TEST(WorkerStopTest, ARequestEndsTheWaitWheneverItComes) {
    using namespace std::chrono;
    auto const never = steady_clock::now() + hours(1);
    CWorkerStop stop;
    bool woke = false;
    std::thread during([&] { woke = stop.mWaitUntil(never); });
    stop.mRequest();
    during.join();
    EXPECT_TRUE(woke);
    EXPECT_TRUE(stop.mWaitUntil(never));  // made before the wait: not lost
    stop.mWait([] { return false; });
    stop.mClear();
    EXPECT_FALSE(stop.mWaitUntil(steady_clock::now()));
    // A condition of the waiter's own, asked again when woken.
    std::atomic<bool> released{false};
    std::thread waiter([&] { stop.mWait([&] { return released.load(); }); });
    released = true;
    stop.mWake();
    waiter.join();
    EXPECT_FALSE(stop.mRequested());
}

TEST_F(DealFlowFixture, APersonPlaysTwoDealsFromTheOpeningScreen) {
    // The start-bidding dialog: the first deal dealt is passed over for another, which is bid.
    long passedOver = -1;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        if (passedOver < 0) {
            passedOver = Table().m_dealNumber;
            NScreenshot::Save(*dynamic_cast<QWidget*>(&dialog), "deal-start-bidding");
            dialog.EndWithCommand(FourCharCode("Deal"));
        } else {
            dialog.EndWithCommand(FourCharCode("ok  "));
        }
    });
    ClickPlayBridge(6);
    EXPECT_GE(boxes.GetDialogs().size(), 2u);
    EXPECT_EQ(boxes.GetDialogs()[0], QStringLiteral("Start Bidding"));
    EXPECT_NE(Table().m_dealNumber, passedOver);
    NScreenshot::Save(*window->GetWindow(), "deal-start");
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    EXPECT_TRUE(window->m_auctionPanel->isHidden());
    auto* over = static_cast<CDealPanel*>(window->m_auctionOverPanel.data());
    EXPECT_TRUE(over->GetText().startsWith(QStringLiteral("The contract is ")));
    EXPECT_TRUE(over->GetText().contains(QStringLiteral("The declarer is ") + SeatName(Table().m_declarer)));
    // The person's partner declaring: the person plays both hands, the declarer's at the bottom.
    if (Table().m_declarer == NORTH) {
        EXPECT_EQ(Session().m_handRotation, 2);
        EXPECT_TRUE(Table().m_humanSeats[NORTH]);
    }
    // Playing the contract as declarer is offered only when the other side declares.
    EXPECT_EQ(over->GetButton(FourCharCode("PlyD"))->isEnabled(),
              Table().m_declarer == EAST || Table().m_declarer == WEST);
    EXPECT_TRUE(over->GetButton(FourCharCode("Rbid"))->isEnabled());
    NScreenshot::Save(*window->GetWindow(), "deal-auction-over");
    // Nothing is played until the person has seen the contract.
    EXPECT_EQ(CardsPlayed(), 0);
    QTest::mouseClick(over->GetButton(TableEvents::kStartPlay), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));

    bool hinted = false, clickedHint = false, tookBack = false;
    // The computer's offers to claim are refused: every trick is played.
    auto refusing = std::make_unique<NScriptedMessageBoxes>();
    for (int i = 0; i < 13; ++i) refusing->Answer(kMessageBoxSecondButton);
    while (true) {
        if (!hinted && PersonToPlay() && Table().m_trick >= 1 && Table().m_cardsInTrick == 0) {
            // On lead after a trick: a hint marks a card the person may play; Return plays it.
            sCard const hint = Hint();
            NScreenshot::Save(*window->GetWindow(), "deal-hint");
            int const before = CardsPlayed();
            Type(Qt::Key_Return);
            ASSERT_TRUE(Wait([&] { return Idle(); }));
            ASSERT_GT(CardsPlayed(), before) << "Return did not play the marked card";
            EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), hint);
            hinted = true;
            continue;
        }
        if (hinted && !clickedHint && PersonToPlay() && Table().m_trick >= 3) {
            // So does a click on the marked card.
            ClickACard(Hint());
            clickedHint = true;
            continue;
        }
        if (hinted && !tookBack && PersonToPlay() && Table().m_trick >= 4 && RealChoice()) {
            // The card taken back is the person's own; the person is to play again, with the card back in hand.
            ePlayer const seat = Table().m_playerToAct;
            int const before = CardsPlayed();
            ClickACard();
            sCard const played = Table().mGetPlayArray(before / 4, before % 4);
            ASSERT_TRUE(Wait([&] { return Idle(); }));
            window->DoEventCommandProcess(NCommand{FourCharCode("Back")});
            EXPECT_EQ(CardsPlayed(), before);
            EXPECT_EQ(Table().m_playerToAct, seat);
            EXPECT_TRUE(Table().mValidPlay(played));
            EXPECT_FALSE(window->IsWaitingForClick());
            tookBack = true;
            NScreenshot::Save(*window->GetWindow(), "deal-take-back");
            continue;
        }
        if (Idle() && Table().m_trick == 6 && Table().m_cardsInTrick == 2) NScreenshot::Save(*window->GetWindow(), "deal-play");
        if (!NextPlayStep()) break;
    }
    for (QString const& text : refusing->GetTexts()) EXPECT_TRUE(text.contains(QStringLiteral("claim"))) << text.toStdString();
    refusing.reset();
    EXPECT_TRUE(hinted);
    EXPECT_TRUE(clickedHint);
    EXPECT_TRUE(tookBack);
    EXPECT_EQ(Table().m_trick, 13);
    EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], 13);
    auto* complete = static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data());
    EXPECT_EQ(complete->GetText(), CMainWindow::uDealResultText(Table()));
    EXPECT_TRUE(complete->GetText().contains(QStringLiteral("North-South: ")));
    NScreenshot::Save(*window->GetWindow(), "deal-complete");

    // The next deal: a new auction with the person to call or the computer calling.
    long const firstDeal = Table().m_dealNumber;
    QTest::mouseClick(complete->GetButton(kCommandOK), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return !window->m_dealCompletePanel && Idle() && InAuction(); }));
    EXPECT_NE(Table().m_dealNumber, firstDeal);
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    // Played to the ninth trick, then the person claims what their side is sure of.
    bool claimed = false;
    while (!claimed && NextPlayStep()) {
        if (PersonToPlay() && Table().m_trick >= 9) {
            ePartnership const side = static_cast<ePartnership>(Table().m_playerToAct & 1);
            int const before = Table().m_tricksWon[side];
            auto const wonBefore = Table().m_tricksWon;
            int const sure = Table().mGetNumClaimTricks(side, CTableSupervisor::m_uncommunicativeCommunicator);
            boxes.Clear();
            window->DoEventCommandProcess(NCommand{FourCharCode("ClAm")});  // answered Yes
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].request.type, kMessageBoxButtonsYesNo);
            // The question names the tricks still to be played, and beside them the tricks won so far.
            EXPECT_LE(sure, 13 - wonBefore[NORTH_SOUTH] - wonBefore[EAST_WEST]);
            QString const count = sure == 0   ? OrvellStringTable::GetString(8131).ToQString()
                                  : sure == 1 ? OrvellStringTable::GetString(8129).ToQString()
                                              : OrvellStringTable::GetString(8130).ToQString().replace(
                                                    QStringLiteral("%1!d!"), QString::number(sure));
            EXPECT_EQ(boxes.GetShown()[0].request.text,
                      count + QStringLiteral("\n\nTricks NS: %1   Tricks EW: %2")
                                  .arg(wonBefore[NORTH_SOUTH])
                                  .arg(wonBefore[EAST_WEST]));
            EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
            EXPECT_EQ(Table().m_tricksWon[side], before + sure);
            claimed = true;
        }
    }
    ASSERT_TRUE(claimed) << "the deal ended before the person could claim";
    ASSERT_TRUE(Wait([&] { return window->m_dealCompletePanel; }));
    EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], 13);
    NScreenshot::Save(*window->GetWindow(), "deal-claimed");
    // And on to the next deal.
    QTest::mouseClick(static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data())->GetButton(kCommandOK),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return !window->m_dealCompletePanel && Idle() && InAuction(); }));
    NScreenshot::Save(*window->GetWindow(), "deal-next");
}

// Changing a call: the auction-over panel's button, a click on the call in
// the grid, and the changed call made for its seat, whoever plays it.
TEST_F(DealFlowFixture, ACallIsChangedFromTheAuctionGrid) {
    ClickPlayBridge(6);
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    auto* over = static_cast<CDealPanel*>(window->m_auctionOverPanel.data());
    QPushButton* change = over->GetButton(FourCharCode("ChBd"));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->isEnabled());
    ePlayer const dealer = Table().m_dealer;
    bool const dealerIsPerson = Table().m_humanSeats[dealer];
    int const firstCall = Table().m_calls[0];
    boxes.Clear();
    QTest::mouseClick(change, Qt::LeftButton);
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], OrvellStringTable::GetString(8116).ToQString());
    ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));
    CAuctionPanel* panel = window->m_auctionPanel;
    ASSERT_FALSE(panel->isHidden());
    // Nothing goes on until a call is picked: the auction stands as bid.
    QCoreApplication::processEvents();
    EXPECT_EQ(Session().m_tableState, START_OF_CARDPLAY);
    EXPECT_TRUE(Idle());
    // A click on the dealer's first call takes the whole auction back, and
    // the box opens for the dealer, whoever plays that seat.
    CCallTableView* grid = panel->GetGrid();
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->GetBidRect(0).center());
    EXPECT_EQ(Table().m_numCalls, 0);
    EXPECT_TRUE(panel->GetButtons()->GetButton(PASS)->isEnabled());
    EXPECT_TRUE(Idle()) << "the computer called in place of the changed call";
    NScreenshot::Save(*window->GetWindow(), "deal-change-call");
    int const changed = firstCall == PASS ? ONE_NOTRUMP : PASS;
    QTest::mouseClick(panel->GetButtons()->GetButton(changed), Qt::LeftButton);
    EXPECT_EQ(Table().m_calls[0], changed);
    EXPECT_EQ(Table().m_humanSeats[dealer], dealerIsPerson) << "the seat stays lent to the person";
    EXPECT_FALSE(panel->IsCellPicked());
    // The auction goes on from the changed call.
    ASSERT_TRUE(Wait([&] { return PersonToCall() || (Idle() && window->m_auctionOverPanel); }));
    if (PersonToCall()) {
        EXPECT_TRUE(panel->GetButtons()->GetButton(PASS)->isEnabled());
    }
}

// Forward makes a taken-back card again; changing a card takes the play
// back to the card picked in the play grid and plays the person's choice
// for the computer's seat that played it.
TEST_F(DealFlowFixture, ForwardAndAChangedCard) {
    PlayDealOf(6);
    // The computer's offers to claim are refused.
    for (int i = 0; i < 13; ++i) boxes.Answer(kMessageBoxSecondButton);
    // The person plays a card with a choice, after the first trick.
    while (!(PersonToPlay() && Table().m_trick >= 1 && RealChoice())) ASSERT_TRUE(NextPlayStep());
    int const before = CardsPlayed();
    ClickACard();
    sCard const played = Table().mGetPlayArray(before / 4, before % 4);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    EXPECT_FALSE(IsEnabled("Frwd"));
    Choose("Back");
    ASSERT_EQ(CardsPlayed(), before);
    // The card taken back is made again by Forward, and nothing more.
    Choose("Frwd");
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    ASSERT_GT(CardsPlayed(), before);
    EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), played);

    // Change the card a hidden computer hand played to the last trick completed.
    while (!(PersonToPlay() && Table().m_trick >= 2)) ASSERT_TRUE(NextPlayStep());
    ePlayer const dummy = static_cast<ePlayer>((Table().m_declarer + 2) & 3);
    ePlayer seat = NO_PLAYER;
    for (ePlayer p : {EAST, WEST, NORTH}) {
        if (seat == NO_PLAYER && p != dummy && !Table().m_humanSeats[p]) seat = p;
    }
    ASSERT_NE(seat, NO_PLAYER);
    EXPECT_FALSE(window->GetOrvellView()->IsHandVisible(seat));
    int const trick = Table().m_trick - 1;
    int const place = (seat - Table().m_leaders[trick] + 4) & 3;
    sCard const original = Table().mGetPlayArray(trick, place);
    boxes.Clear();
    Choose("ChPl");
    ASSERT_EQ(boxes.GetTexts().size(), 1u);
    EXPECT_EQ(boxes.GetTexts()[0], OrvellStringTable::GetString(8120).ToQString());
    CReviewPlayPanel* review = CReviewPlayPanel::GetExisting();
    ASSERT_NE(review, nullptr);
    ASSERT_FALSE(review->isHidden());
    CPlayTableView* grid = review->GetPlayTable();
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->GetCellRect(trick, seat).center());
    ASSERT_EQ(CardsPlayed(), trick * 4 + place);
    ASSERT_EQ(Table().m_playerToAct, seat);
    EXPECT_TRUE(window->GetOrvellView()->IsHandVisible(seat));
    EXPECT_EQ(CReviewPlayPanel::GetExisting(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Idle()) << "the computer played while the person was changing its card";
    NScreenshot::Save(*window->GetWindow(), "deal-change-play");
    // Another card the seat may play in place of the one it played.
    sCard choice = original;
    for (int s = CLUBS; s <= SPADES; ++s) {
        for (int rank = ACE; rank >= DEUCE; rank >>= 1) {
            sCard const card(static_cast<eSuit>(s), rank);
            if (!(card == original) && Table().mValidPlay(card)) choice = card;
        }
    }
    ClickACard(choice);
    EXPECT_EQ(Table().mGetPlayArray(trick, place), choice);
    EXPECT_FALSE(Table().m_humanSeats[seat]);
    EXPECT_FALSE(Session().m_forcePlayPending);
    // The play goes on with the computer's cards.
    ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick() || window->m_dealCompletePanel; }));
}

// North declaring for the person at South: the table is turned so that
// North's hand is at the bottom, and the person is told, unless the
// preference keeps the table as it is.
TEST_F(DealFlowFixture, NorthsContractIsPlayedFromTheBottomOfTheTable) {
    for (bool keepTable : {false, true}) {
        app->GetPreferences().SetValue(kPrefADoNotRotateHandsKey, keepTable);
        // The first of the deals in which North comes to declare.
        for (int32_t seed = 1; seed <= 40; ++seed) {
            ClickPlayBridge(seed);
            Bid();
            ASSERT_TRUE(window->m_auctionOverPanel);
            if (Table().m_declarer == NORTH) break;
            window->AbortDeal();
        }
        ASSERT_EQ(Table().m_declarer, NORTH);
        // The table stands as it was bid until the person is told.
        EXPECT_EQ(Session().m_handRotation, 0);
        // The messages of the start of the play, with the table's turn at each.
        struct Watching : NScriptedMessageBoxes {
            explicit Watching(COrvellState& s) : session(s) {}
            int Show(NMessageBoxRequest const& request) override {
                rotationWhenTold = session.m_handRotation;
                return NScriptedMessageBoxes::Show(request);
            }
            COrvellState& session;
            int rotationWhenTold = -1;
        };
        std::vector<QString> said;
        int rotationWhenTold = -1;
        {
            Watching watching(Session());
            QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                              Qt::LeftButton);
            ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));
            said = watching.GetTexts();
            rotationWhenTold = watching.rotationWhenTold;
        }
        bool const told = !said.empty() && said[0] == QStringLiteral(
                                                         "North is declarer.  Rotating all 4 hands. You will be playing for North.");
        EXPECT_EQ(told, !keepTable) << keepTable;
        if (told) {
            EXPECT_EQ(rotationWhenTold, 0) << "the table turned before the person was told";
        }
        EXPECT_EQ(Session().m_handRotation, keepTable ? 0 : 2);
        // Every hand shown, turned or not: each seat named once, beside its own
        // hand (laid out once the computer's lead is made: the table is its worker's until then).
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        window->DoEventCommandProcess(NCommand{FourCharCode("AVis")});
        QCoreApplication::processEvents();
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        for (int s = NORTH; s <= WEST; ++s) {
            ePlayer const seat = static_cast<ePlayer>(s);
            QRect const name = view->GetSeatNameRect(seat);
            ASSERT_FALSE(name.isNull()) << s;
            EXPECT_TRUE(name.intersects(view->GetHandLayout(seat).handRect.adjusted(-24, -24, 24, 24))) << s;
            for (int other = NORTH; other < s; ++other) {
                EXPECT_FALSE(name.intersects(view->GetSeatNameRect(static_cast<ePlayer>(other)))) << s << " " << other;
            }
        }
        if (!keepTable) NScreenshot::Save(*window->GetWindow(), "deal-turned-all-hands");
        window->AbortDeal();
    }
}

// Play for West: the person takes over West's contract for the play. West's
// hand is face up at the bottom of the table and its cards (and the dummy's,
// once it is down) are played by clicking them, to the end of the deal;
// South, the person's own seat, defends for the computer meanwhile, face
// down, and is the person's again when the deal is complete.
TEST_F(DealFlowFixture, PlayForWestGivesThePersonWestsHandToTheEnd) {
    PlayForWest();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Table().m_permanentHumanSeats[WEST]);
    EXPECT_FALSE(Table().m_permanentHumanSeats[SOUTH]);
    EXPECT_TRUE(Session().m_seatsSwapped);
    EXPECT_EQ(Session().m_swappedSeat, SOUTH);

    COrvellView* view = window->GetOrvellView();
    int byWest = 0, byDummy = 0;
    while (NextPersonsTurn()) {
        ePlayer const seat = Table().m_playerToAct;
        ASSERT_TRUE(seat == WEST || seat == EAST) << seat;
        // West's hand face up at the bottom, the dummy's across the table; the defenders' face down.
        EXPECT_TRUE(view->IsHandVisible(WEST));
        EXPECT_TRUE(view->IsHandVisible(EAST));
        EXPECT_FALSE(view->IsHandVisible(SOUTH));
        EXPECT_FALSE(view->IsHandVisible(NORTH));
        view->mLayoutAll();
        if (Table().m_trick < 12) {
            EXPECT_GT(view->GetHandLayout(WEST).handRect.top(), view->GetHandLayout(EAST).handRect.bottom());
        }
        if (byWest + byDummy == 2) NScreenshot::Save(*window->GetWindow(), "deal-play-for-west");
        ++(seat == WEST ? byWest : byDummy);
        ClickACard();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(byWest, 6);
    EXPECT_GT(byDummy, 6);
    EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], 13);
    // The deal complete: the person's seat is South again.
    EXPECT_TRUE(Table().m_permanentHumanSeats[SOUTH]);
    EXPECT_FALSE(Table().m_permanentHumanSeats[WEST]);
    EXPECT_FALSE(Session().m_seatsSwapped);
}

// Taken back from the play into the auction, the seats are as they were bid:
// South the person's again, West the computer's.
TEST_F(DealFlowFixture, TakenBackIntoTheAuctionPlayForWestGivesTheSeatsBack) {
    PlayForWest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(NextPersonsTurn());
    Choose("Back");
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    EXPECT_EQ(Table().m_playerToAct, SOUTH);
    EXPECT_TRUE(Table().m_permanentHumanSeats[SOUTH]);
    EXPECT_FALSE(Table().m_permanentHumanSeats[WEST]);
    EXPECT_FALSE(Table().m_humanSeats[WEST]);
    EXPECT_FALSE(Session().m_seatsSwapped);
    EXPECT_EQ(Session().m_handRotation, 0);
    EXPECT_TRUE(window->GetOrvellView()->IsHandVisible(SOUTH));
    EXPECT_FALSE(window->GetOrvellView()->IsHandVisible(WEST));
}

// Whenever the computer plays every seat (the person's automatic play, and in
// duplicate the replay at the other table) the deal runs to its end by itself,
// whoever declares: no seat is handed to the person, the replay asks no
// start-bidding question and shows every hand face up.
TEST_F(DealFlowFixture, TheComputerPlaysEverySeatToTheEndWhoeverDeclares) {
    app->GetPreferences().SetValue(kPrefScoringTypeKey, 0u);  // duplicate
    app->GetPreferences().SetValue(kPrefAAutoPlayQuickKey, true);
    window->m_trickEndMilliseconds = 0;
    QString const startBidding = QStringLiteral("Start Bidding");
    // Plays on until the deal-complete window, going past the auction-over panel.
    auto playToTheEnd = [&](bool* allHandsShown) {
        return Wait([&] {
            if (!Idle()) return false;
            if (window->m_auctionOverPanel) {
                if (allHandsShown != nullptr) {
                    *allHandsShown = window->m_handShown[NORTH] && window->m_handShown[EAST] &&
                                     window->m_handShown[SOUTH] && window->m_handShown[WEST];
                }
                QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                                  Qt::LeftButton);
            }
            return window->m_dealCompletePanel != nullptr;
        });
    };
    // A deal in which the computer, bidding for everyone, has North declare.
    bool found = false;
    for (int32_t seed = 1; seed <= 60 && !found; ++seed) {
        ClickPlayBridge(seed);
        ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
        window->DoEventCommandProcess(NCommand{FourCharCode("AAtP")});
        ASSERT_TRUE(playToTheEnd(nullptr)) << "the person's automatic play stopped, seed " << seed;
        found = Table().m_contract != 0 && Table().m_declarer == NORTH;
        if (!found) window->AbortDeal();
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
    EXPECT_FALSE(Table().m_humanSeats[NORTH]);
    // Scored: the replay at the other table follows and ends at its own deal-complete window.
    std::size_t const dialogs = boxes.GetDialogs().size();
    CDeal const dealt = Table().m_deal;
    QTest::mouseClick(static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data())->GetButton(kCommandOK),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_duplicateScore.m_secondTableNext && !window->m_dealCompletePanel &&
                                  Session().m_tableState >= START_OF_AUCTION; }));
    EXPECT_EQ(Table().m_deal, dealt);
    bool allHandsShown = false;
    ASSERT_TRUE(playToTheEnd(&allHandsShown)) << "the replay at the other table stopped";
    EXPECT_TRUE(Table().m_duplicateScore.m_secondTableNext);
    EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], Table().m_contract != 0 ? 13 : 0);
    EXPECT_TRUE(allHandsShown);
    for (std::size_t i = dialogs; i < boxes.GetDialogs().size(); ++i) {
        EXPECT_NE(boxes.GetDialogs()[i], startBidding) << "the replay asked whether to bid the deal";
    }
    EXPECT_FALSE(Table().m_humanSeats[NORTH] || Table().m_humanSeats[SOUTH]);
}

// The thinking protocol: a computer's move held back on its worker, the
// play-now panel at the fortieth tick, 'Now!' making the computer decide,
// a stop that clears the handles, and a failing step shown on the main thread.
class ThinkingFixture : public DealFlowFixture {
protected:
    // The worker holds its move back until released or asked to stop.
    void HoldMovesBack() {
        window->m_holdBack = [this](CWorkerStop& stop) {
            held = true;
            stop.mWait([this] { return release.load(); });
        };
    }
    void Release() {
        release = true;
        window->m_workerStop.mWake();
    }
    // A deal started with the computer thinking about a call.
    // The calls made before it starts go to calls when asked for.
    void StartWithTheComputerThinking(int* calls = nullptr) {
        HoldMovesBack();
        ClickPlayBridge(11);
        if (!window->m_playThread) {
            ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
            if (calls != nullptr) *calls = Table().m_numCalls + 1;
            window->mMakeCall(PASS);
        }
        ASSERT_TRUE(window->m_playThread);
    }
    std::atomic<bool> release{false};
    std::atomic<bool> held{false};  // the worker's step is made; it holds the move back
};

TEST_F(ThinkingFixture, ThePlayNowPanelComesAtTheFortiethTickAndNowMakesTheComputerDecide) {
    int calls = 0;
    StartWithTheComputerThinking(&calls);
    for (int tick = 1; tick < 40; ++tick) window->mThinkTick();
    EXPECT_FALSE(window->m_playNowPanel);
    window->mThinkTick();
    ASSERT_TRUE(window->m_playNowPanel);
    auto* panel = static_cast<CPlayNowPanel*>(window->m_playNowPanel.data());
    EXPECT_EQ(panel->GetButton()->text(), QStringLiteral("Bid Now!"));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->GetMaximum(), 6);  // six steps a level; the computer thinks at level 0
    // The bar moves every half second from the forty-fifth tick.
    for (int tick = 41; tick <= 50; ++tick) window->mThinkTick();
    EXPECT_EQ(panel->GetProgress(), 2);
    // The window will not close while the computer thinks.
    EXPECT_FALSE(window->CommandClose());
    // What the person may do meanwhile reads nothing the worker writes (the
    // thread checker sees every read): the table is drawn from its picture,
    // a resize, a preference and a key wait for the worker.
    window->GetWindow()->resize(1000, 690);
    app->GetPreferences().SetValue(kPrefTableColorKey, NColor{0.2, 0.2, 0.6, 1}.ToVariant());
    app->GetPreferences().SetValue(kPrefCardFacesKey, 1u);
    QTest::keyClick(window->m_auctionPanel, Qt::Key_P);
    QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
    QCoreApplication::processEvents();
    NScreenshot::Save(*window->GetWindow(), "deal-play-now");
    // Still held back: the call is not yet shown.
    EXPECT_TRUE(window->m_playThread);
    QTest::mouseClick(panel->GetButton(), Qt::LeftButton);
    // The computer's call is made and shown; the panel goes. (The next
    // computer's worker may already be thinking: the table is read only
    // once the panel has gone and before any further step.)
    ASSERT_TRUE(Wait([&] { return !window->m_playNowPanel; }));
    Release();
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    EXPECT_GT(Table().m_numCalls, calls);
}

// While the computer thinks, the text beside the table shows its candidates
// as the communicator has them, refreshed every half second from 0.1 s after
// the start, with the deal's facts as they stood when the worker started.
TEST_F(ThinkingFixture, TheThinkingDisplayIsRefreshedEveryHalfSecond) {
    app->GetPreferences().SetValue(kPrefDisplayThinkingKey, 2u);
    StartWithTheComputerThinking();
    // The worker's step is made: its search writes the communicator no more,
    // so the test may stand in for it.
    ASSERT_TRUE(Wait([&] { return held.load(); }));
    CThreadCommunicator& communicator = *Session().m_threadCommunicator;
    auto publish = [&](int call, int scored) {
        sBiddingDecisionData data;
        data.m_player = WEST;
        data.m_dealsConsidered = 40 + scored;
        data.m_count = 1;
        data.m_calls[0] = call;
        data.m_inTheRunning[0] = true;
        data.m_dealsScored[0] = scored;
        data.m_averageScore[0] = 1.5;
        communicator.mUpdateBiddingDecisionData(data);
    };
    QTextEdit const* text = window->GetTextView();
    publish(ONE_NOTRUMP, 7);
    window->mThinkTick();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("considered: 47"))) << text->toPlainText().toStdString();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("(7): 1.50")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Dealer")));
    publish(TWO_CLUBS, 9);
    for (int tick = 2; tick <= 5; ++tick) window->mThinkTick();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("(7): 1.50"))) << "refreshed before the half second";
    window->mThinkTick();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("(9): 1.50")));
    Release();
    ASSERT_TRUE(Wait([&] { return Idle(); }));
}

TEST_F(ThinkingFixture, StoppingClearsTheHandlesAndTheLateDoneMessageChangesNothing) {
    StartWithTheComputerThinking();
    window->DoRequestStopThinking(true);
    EXPECT_FALSE(window->m_playThread);
    EXPECT_FALSE(window->m_playThreadRunning);
    int const calls = Table().m_numCalls;  // the worker is gone: the table may be read
    // The worker's done message still arrives; with no handle it is dropped
    // and no further worker starts.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->m_playThread);
    EXPECT_EQ(Table().m_numCalls, calls);
    // Leaving the game is possible again.
    EXPECT_TRUE(window->CommandClose());
    EXPECT_EQ(Session().m_tableSupervisor, nullptr);
}

TEST_F(ThinkingFixture, AFailingStepIsShownOnTheMainThreadAndTheDealWaits) {
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    int const calls = Table().m_numCalls;
    boxes.Clear();
    // The computer asked to call for the person: the supervisor refuses.
    window->mStartWorker(CV_STEP_FORWARD, false);
    ASSERT_TRUE(Wait([&] { return !window->m_playThread && !boxes.GetShown().empty(); }));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("NOT_TURN_FOR_COMPUTER"));
    EXPECT_EQ(boxes.GetShown()[0].thread, std::this_thread::get_id());
    EXPECT_EQ(Table().m_numCalls, calls);
    EXPECT_FALSE(window->m_playThread);
}

// The computer's suggestion for a call lights its button; automatic play then
// finishes the deal without a click.
TEST_F(DealFlowFixture, ABiddingHintLightsItsButtonAndAutomaticPlayFinishesTheDeal) {
    app->GetPreferences().SetValue(kPrefAAutoPlayQuickKey, true);
    window->m_trickEndMilliseconds = 0;
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    window->DoEventCommandProcess(NCommand{FourCharCode("Hint")});
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionPanel->GetHintButton() != nullptr; }));
    int const hint = Table().mGetHintCall();
    QAbstractButton* lit = window->m_auctionPanel->GetHintButton();
    EXPECT_TRUE(lit->isDown());
    EXPECT_EQ(lit, window->m_auctionPanel->GetButtons()->GetButton(hint == REDOUBLE ? DBL : hint));
    NScreenshot::Save(*window->GetWindow(), "deal-bidding-hint");
    // Calling switches the light off.
    QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(PASS), Qt::LeftButton);
    EXPECT_FALSE(lit->isDown());
    EXPECT_EQ(window->m_auctionPanel->GetHintButton(), nullptr);

    ASSERT_TRUE(Wait([&] { return Idle(); }));
    window->DoEventCommandProcess(NCommand{FourCharCode("AAtP")});
    EXPECT_TRUE(boxes.GetShown().empty());  // "AlwaysAutoPlayQuick": no question
    ASSERT_TRUE(Wait([&] {
        if (window->m_auctionOverPanel && Idle()) {
            QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                              Qt::LeftButton);
        }
        return window->m_dealCompletePanel && Idle();
    }));
    EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
    if (Table().m_contract != 0) {
        EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], 13);
    }
    // The deal-complete panel stays centred over the table as the window is resized.
    for (QSize const size : {QSize(1920, 1080), QSize(800, 600)}) {
        window->GetWindow()->resize(size);
        QCoreApplication::processEvents();
        QPoint const off = window->m_dealCompletePanel->geometry().center() - window->GetOrvellView()->geometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << size.width();
    }
    NScreenshot::Save(*window->GetWindow(), "deal-complete-800x600");
}

// With the comparison on, a card other than the computer's is refused once
// while the computer's card flashes; the same card chosen again is played.
TEST_F(DealFlowFixture, ACardUnlikeTheComputersIsRefusedOnceThenPlayed) {
    ClickPlayBridge(6);
    Bid();
    // On for the play only: the person's calls would be compared too.
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 2u);
    ASSERT_TRUE(window->m_auctionOverPanel);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    bool refused = false;
    while (!refused) {
        ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick() || window->m_dealCompletePanel; }));
        ASSERT_FALSE(window->m_dealCompletePanel) << "every card matched the computer's";
        if (window->IsWaitingForClick()) {
            QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
            continue;
        }
        // The person's last legal card, clicked.
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        sHandLayout const hand = view->GetHandLayout(Table().m_playerToAct);
        sCard choice;
        for (int j = 0; j < hand.count; ++j) {
            if (Table().mValidPlay(hand.cards[j])) choice = hand.cards[j];
        }
        int const before = CardsPlayed();
        boxes.Clear();
        window->DoCardPlayed(Table().m_playerToAct, choice);
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        if (CardsPlayed() > before) continue;  // the computer's card too: played at once
        refused = true;
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].request.text, OrvellStringTable::GetString(8139).ToQString());
        EXPECT_TRUE(window->m_hintShown);
        EXPECT_FALSE(window->m_hintCard == choice);
        NScreenshot::Save(*window->GetWindow(), "deal-compared");
        window->DoCardPlayed(Table().m_playerToAct, choice);
        ASSERT_TRUE(Wait([&] { return Idle() && CardsPlayed() > before; }));
        EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), choice);
    }
}

// The person's card is compared with the computer's where a call would be:
// in ordinary play and in a tournament's free play, not in the free play
// after a stored deal.
TEST_F(DealFlowFixture, ACardIsComparedOnlyWhereACallWouldBe) {
    app->GetPreferences().SetValue(kPrefAAutoPlaySingletonsKey, false);
    PlayDealOf(6);
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 1u);
    struct sCase {
        eGameMode mode;
        int replayMode;
        bool compared;
    };
    sCase const cases[] = {{GAME_MODE_PLAY_BRIDGE, 6, false}, {GAME_MODE_PLAY_BRIDGE, 0, true},
                           {GAME_MODE_TOURNAMENT, 6, true}};
    for (sCase const& c : cases) {
        ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick(); }));
        while (window->IsWaitingForClick()) {
            QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
            ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick(); }));
        }
        sCard card;
        for (int suit = CLUBS; suit <= SPADES && card.suit == NO_SUIT; ++suit) {
            for (int rank = DEUCE; rank <= ACE; rank <<= 1) {
                sCard const candidate(static_cast<eSuit>(suit), rank);
                if ((Table().m_hands.m_hands[Table().m_playerToAct].m_holdings[suit] & rank) && Table().mValidPlay(candidate)) {
                    card = candidate;
                    break;
                }
            }
        }
        Session().m_gameMode = c.mode;
        Session().m_pplReplayMode = c.replayMode;
        boxes.Clear();
        window->DoCardPlayed(Table().m_playerToAct, card);
        EXPECT_EQ(static_cast<bool>(window->m_hintThread), c.compared) << c.mode << " " << c.replayMode;
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        Session().m_gameMode = GAME_MODE_PLAY_BRIDGE;
        Session().m_pplReplayMode = 0;
        if (!c.compared) {
            EXPECT_TRUE(boxes.GetShown().empty());
        }
        // A refused card is played when chosen again.
        if (!boxes.GetShown().empty()) {
            window->DoCardPlayed(Table().m_playerToAct, card);
            ASSERT_TRUE(Wait([&] { return Idle(); }));
        }
    }
}

// In the last trick the person's one card left is played for them.
TEST_F(DealFlowFixture, ThePersonsLastCardIsPlayedForThem) {
    app->GetPreferences().SetValue(kPrefSoundBidsAndPlaysKey, true);
    PlayDealOf(6);
    window->m_claimOffered = true;  // no claim by the computer: the play reaches the last trick
    // The person's cards are clicked up to the last trick, never in it. The
    // person's turn there lasts only the moment before the card goes by itself,
    // which a busy machine may not let the test see.
    bool turnSeen = false;
    while (NextPersonsTurn()) {
        if (Table().m_trick == 12) {
            turnSeen = true;
            break;
        }
        ClickACard();
    }
    if (turnSeen) {
        int const before = CardsPlayed();
        // Nothing clicked: the card goes by itself.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Idle() && (Session().m_tableState == END_OF_CARDPLAY || CardsPlayed() > before); }, 5000));
    }
    // Every seat of the person's that has played in the last trick played its
    // one card unclicked, and the card was said.
    ASSERT_TRUE(sounds.PlayOut());
    std::vector<std::string> const cards = sounds.Of("Sounds/Cards");
    int const inLastTrick = CardsPlayed() - 48;
    int persons = 0;
    for (int k = 0; k < inLastTrick && k < 4; ++k) {
        auto const seat = static_cast<ePlayer>((Table().m_leaders[12] + k) % 4);
        if (!Table().m_humanSeats[seat]) continue;
        ++persons;
        sCard const card = Table().mGetPlayArray(12, k);
        EXPECT_NE(std::find(cards.begin(), cards.end(), OrvellSoundUtils::uCardSoundName(card).GetUTF8()), cards.end());
    }
    EXPECT_GT(persons, 0) << "the person's last card was not played";
}

// With the comparison on, a call other than the computer's is refused: said
// in words (1) or with the computer's call flashing in the grid (2). The same
// call chosen again is made.
TEST_F(DealFlowFixture, ACallUnlikeTheComputersIsRefusedThenMadeWhenChosenAgain) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 1u);
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    CAuctionPanel* panel = window->m_auctionPanel;
    int const calls = Table().m_numCalls;
    auto click = [&](int call) {
        boxes.Clear();
        QTest::mouseClick(panel->GetButtons()->GetButton(call), Qt::LeftButton);
        return Wait([&] { return Idle(); });
    };
    // Nobody's system bids a grand slam in notrump as its first call.
    ASSERT_TRUE(click(SEVEN_NOTRUMPS));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, OrvellStringTable::GetString(8136).ToQString());
    EXPECT_EQ(Table().m_numCalls, calls);
    EXPECT_FALSE(panel->IsFlashing());

    // Another different call is refused again, now with the computer's call flashing.
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 2u);
    ASSERT_TRUE(click(SIX_NOTRUMPS));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, OrvellStringTable::GetString(8137).ToQString());
    EXPECT_EQ(Table().m_numCalls, calls);
    EXPECT_TRUE(panel->IsFlashing());
    EXPECT_EQ(panel->GetHintButton(), nullptr);  // the computer's button is not pressed
    NScreenshot::Save(*window->GetWindow(), "deal-call-compared");

    // The same call again is made.
    ASSERT_TRUE(click(SIX_NOTRUMPS));
    EXPECT_TRUE(boxes.GetShown().empty());
    ASSERT_GT(Table().m_numCalls, calls);
    EXPECT_EQ(Table().mGetCallArray(calls), SIX_NOTRUMPS);
    EXPECT_FALSE(panel->IsFlashing());
}

// The table follows the window from its smallest size to a large screen: the
// bidding box sits between the hands with every button whole, the auction
// grid, the deal text and the panels grow with the window, and nothing
// covers a hand or a seat's name, in the auction and in the play.
TEST_F(DealFlowFixture, TheTableFollowsTheWindowSize) {
    QSize const sizes[] = {QSize(800, 600), QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)};
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    CAuctionPanel* panel = window->m_auctionPanel;
    COrvellView* view = window->GetOrvellView();
    auto keptClear = [&](QWidget* widget, char const* what, QSize size) {
        QRect const frame = widget->geometry();
        EXPECT_TRUE(window->GetContent()->rect().contains(frame)) << what << " leaves the window at " << size.width();
        view->mLayoutAll();
        for (int s = NORTH; s <= WEST; ++s) {
            ePlayer const seat = static_cast<ePlayer>(s);
            QRect const hand = view->GetHandLayout(seat).handRect.translated(view->pos());
            QRect const name = view->GetSeatNameRect(seat).translated(view->pos());
            EXPECT_FALSE(frame.intersects(hand)) << what << " covers the hand of seat " << s << " at " << size.width();
            EXPECT_FALSE(frame.intersects(name)) << what << " covers the name of seat " << s << " at " << size.width();
        }
    };
    double lastScale = 0;
    qreal lastFont = 0;
    for (QSize const& size : sizes) {
        window->GetWindow()->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->GetWindow()->size(), size);
        ASSERT_FALSE(panel->isHidden());
        keptClear(panel, "the bidding box", size);
        // Every call button whole, inside the box.
        for (int id : {0, 1, int(ONE_CLUB), int(SEVEN_NOTRUMPS)}) {
            QAbstractButton* button = panel->GetButtons()->GetButton(id);
            QRect const at(button->mapTo(panel, QPoint(0, 0)), button->size());
            EXPECT_TRUE(panel->rect().contains(at)) << "call " << id << " is cut off at " << size.width();
        }
        // The box, its grid and the text beside the table grow with the window.
        EXPECT_GE(panel->GetScale(), lastScale) << size.width();
        qreal const font = window->GetTextView()->font().pointSizeF();
        EXPECT_GE(font, lastFont) << size.width();
        lastScale = panel->GetScale();
        lastFont = font;
        NScreenshot::Save(*window->GetWindow(), QStringLiteral("layout-%1x%2-auction").arg(size.width()).arg(size.height()));
        NScreenshot::Save(*panel, QStringLiteral("layout-%1x%2-bidding-box").arg(size.width()).arg(size.height()));
    }
    EXPECT_GT(lastScale, 1.2);
    // Every hand face up leaves the least room between them: the box gives way, smaller, at the smallest window.
    window->GetWindow()->resize(sizes[0]);
    QCoreApplication::processEvents();
    window->ToggleAllVisible();
    keptClear(panel, "the bidding box with every hand face up", sizes[0]);
    NScreenshot::Save(*window->GetWindow(), "layout-800x600-auction-all-hands");
    window->ToggleAllVisible();

    // The play: the auction beside the table, the deal text above it, the last trick and the review panels.
    window->DoEventCommandProcess(NCommand{FourCharCode("AAtB")});
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_auctionOverPanel; }));
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return PersonToPlay(); }));
    int lastRow = 0;
    for (QSize const& size : sizes) {
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        window->GetWindow()->resize(size);
        QCoreApplication::processEvents();
        CCallTableBox* beside = window->GetAuctionBeside();
        ASSERT_FALSE(beside->isHidden());
        EXPECT_TRUE(window->GetContent()->rect().contains(beside->geometry())) << size.width();
        EXPECT_GE(beside->geometry().top(), window->GetTextView()->geometry().bottom()) << size.width();
        int const row = beside->GetGrid()->GetBidRect(0).height();
        EXPECT_GE(row, lastRow) << size.width();
        lastRow = row;
        window->DoEventCommandProcess(NCommand{FourCharCode("RvPl")});
        ASSERT_NE(CReviewPlayPanel::GetExisting(), nullptr);
        EXPECT_NEAR(CReviewPlayPanel::GetExisting()->GetPlayTable()->GetScale(), window->GetInterfaceScale(), 1e-9);
        NScreenshot::Save(*window->GetWindow(), QStringLiteral("layout-%1x%2-play").arg(size.width()).arg(size.height()));
        CReviewPlayPanel::GetExisting()->CommandClose();
    }
}

// The keyboard in the auction as a person types: the arrows step through the
// legal calls, Escape clears, Return makes the call typed or, with nothing
// typed, the call the hint suggested; Ctrl+B lets the computer bid the rest.
// The deal's result names one over- or undertrick in the singular.
TEST_F(DealFlowFixture, TheResultCountsOverAndUndertricks) {
    ASSERT_TRUE(Session().mCreateTS());
    CTableSupervisor& table = Table();
    table.m_contract = FOUR_SPADES;
    table.m_declarer = SOUTH;
    table.m_trump = SPADES;
    table.m_doubling = UNDOUBLED;
    struct sCase {
        int tricks;
        char const* result;
    } const cases[] = {{10, " made"}, {11, ", 1 Overtrick"}, {12, ", 2 Overtricks"},
                       {9, ", 1 Undertrick"}, {7, ", 3 Undertricks"}};
    for (sCase const& c : cases) {
        table.m_tricksWon[NORTH_SOUTH] = c.tricks;
        table.m_tricksWon[EAST_WEST] = 13 - c.tricks;
        QString const first = CMainWindow::uDealResultText(table).section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(first.endsWith(QLatin1String(c.result))) << c.tricks << ": " << first.toStdString();
    }
}

TEST_F(DealFlowFixture, TheKeyboardInTheAuction) {
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    CAuctionPanel* panel = window->m_auctionPanel;
    window->GetWindow()->activateWindow();
    auto type = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(panel, key, modifiers);
    };
    // Typed and cleared: nothing is made.
    int calls = Table().m_numCalls;
    type(Qt::Key_Left);
    EXPECT_EQ(panel->GetGrid()->GetLength(), calls + 1);  // the typed call pending in the next cell
    type(Qt::Key_Escape);
    EXPECT_EQ(panel->GetGrid()->GetLength(), calls);
    type(Qt::Key_Return);
    EXPECT_EQ(Table().m_numCalls, calls);
    // The hint, then Return: the suggested call is made.
    window->DoEventCommandProcess(NCommand{FourCharCode("Hint")});
    ASSERT_TRUE(Wait([&] { return Idle() && panel->GetHintButton() != nullptr; }));
    int const hinted = Table().mGetHintCall();
    type(Qt::Key_Return);
    // The computer's calls that follow run on a worker: read the table between them.
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    ASSERT_GT(Table().m_numCalls, calls);
    EXPECT_EQ(Table().mGetCallArray(calls), hinted);
    // Up from nothing is Pass, up again the cheapest bid; Return makes it.
    ASSERT_TRUE(Wait([&] { return PersonToCall(); })) << "the auction ended before the person's second call";
    calls = Table().m_numCalls;
    int const cheapest = Table().m_lowestLegalBid;
    type(Qt::Key_Up);
    type(Qt::Key_Up);
    type(Qt::Key_Return);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    ASSERT_GT(Table().m_numCalls, calls);
    EXPECT_EQ(Table().mGetCallArray(calls), cheapest);
    // Ctrl+B, as Actions > Auto Bid, at the person's first call of the next deal: the computer makes every call left.
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    window->AbortDeal();
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    panel = window->m_auctionPanel;  // each deal has a bidding box of its own
    type(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(Wait([&] { return Idle() && (window->m_auctionOverPanel || window->m_dealCompletePanel); }))
        << "Ctrl+B did not bid";
    EXPECT_FALSE(InAuction());
}

// Automatic bidding: the computer makes every call left, the person's too,
// and the person is back at the table for the play.
TEST_F(DealFlowFixture, AutomaticBiddingFinishesTheAuction) {
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    window->DoEventCommandProcess(NCommand{FourCharCode("AAtB")});
    ASSERT_TRUE(Wait([&] { return Idle() && (window->m_auctionOverPanel || window->m_dealCompletePanel); }));
    EXPECT_FALSE(InAuction());
    EXPECT_FALSE(Table().m_auctionInProgress);
    EXPECT_TRUE(Table().m_humanSeats[SOUTH]);
}

// ---------------------------------------------------------------- the pause after each trick, answered No

// Automatic play answered No to "Quick autoplay?": every trick waits for the
// person's click, however short the pause of a trick that ends by itself.
TEST_F(DealFlowFixture, AutomaticPlayAnsweredNoWaitsAfterEveryTrick) {
    app->GetPreferences().SetValue(kPrefAAutoPlayQuickKey, false);
    window->m_trickEndMilliseconds = 0;
    ClickPlayBridge(6);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    boxes.Clear();
    boxes.Answer(kMessageBoxSecondButton);  // No: pause after each trick
    window->DoEventCommandProcess(NCommand{FourCharCode("AAtP")});
    ASSERT_FALSE(boxes.GetTexts().empty());
    EXPECT_EQ(boxes.GetTexts()[0], OrvellStringTable::GetString(8127).ToQString());
    ASSERT_TRUE(Wait([&] {
        if (window->m_auctionOverPanel && Idle()) {
            QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                              Qt::LeftButton);
        }
        return Idle() && window->IsWaitingForClick();
    }));
    ASSERT_NE(Table().m_contract, 0) << "the deal was passed out";
    for (int trick = 1; trick <= 3; ++trick) {
        // The finished trick stays while the event loop runs on.
        QTest::qWait(30);
        EXPECT_TRUE(window->IsWaitingForClick()) << "trick " << trick << " ended by itself";
        EXPECT_EQ(Table().m_trick, trick);
        EXPECT_EQ(Table().m_cardsInTrick, 0);
        QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
        ASSERT_TRUE(Wait([&] { return Idle() && window->IsWaitingForClick(); }));
    }
}

// The replay at the other table answered No to "Quick replay?": each of its
// tricks waits for a click; the deal before it, played quickly, did not.
TEST_F(DealFlowFixture, TheReplayAnsweredNoWaitsAfterEveryTrick) {
    app->GetPreferences().SetValue(kPrefScoringTypeKey, 0u);  // duplicate
    app->GetPreferences().SetValue(kPrefAAutoPlayQuickKey, false);
    window->m_trickEndMilliseconds = 0;
    auto goPastTheAuctionOverPanel = [&] {
        if (window->m_auctionOverPanel && Idle()) {
            QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                              Qt::LeftButton);
        }
    };
    ClickPlayBridge(6);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    boxes.Answer(kMessageBoxFirstButton);  // Yes: the automatic play does not pause
    window->DoEventCommandProcess(NCommand{FourCharCode("AAtP")});
    ASSERT_TRUE(Wait([&] {
        goPastTheAuctionOverPanel();
        EXPECT_FALSE(Idle() && window->IsWaitingForClick() && Table().m_trick < 13) << "a quick trick waited";
        return Idle() && window->m_dealCompletePanel;
    }));
    ASSERT_NE(Table().m_contract, 0) << "the deal was passed out";
    boxes.Clear();
    boxes.Answer(kMessageBoxSecondButton);  // No: the replay pauses after each trick
    QTest::mouseClick(static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data())->GetButton(kCommandOK),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] {
        goPastTheAuctionOverPanel();
        return Idle() && Table().m_duplicateScore.m_secondTableNext && window->IsWaitingForClick();
    }));
    QString const quickReplay = OrvellStringTable::GetString(8126).ToQString();
    std::vector<QString> const texts = boxes.GetTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), quickReplay), texts.end());
    for (int trick = 1; trick <= 2; ++trick) {
        QTest::qWait(30);
        EXPECT_TRUE(window->IsWaitingForClick()) << "trick " << trick << " of the replay ended by itself";
        EXPECT_EQ(Table().m_trick, trick);
        QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
        ASSERT_TRUE(Wait([&] { return Idle() && window->IsWaitingForClick(); }));
    }
}

// ---------------------------------------------------------------- sounds

// With "SoundBidsAndPlays" on, every call and every card of a deal is spoken
// as it is made, the person's and the computer's, in the order made; a
// person who declares and makes the contract is congratulated.
TEST_F(DealFlowFixture, EveryCallAndCardOfADealIsSpokenInTheOrderMade) {
    app->GetPreferences().SetValue(kPrefSoundBidsAndPlaysKey, true);
    // A singleton played for the person is not spoken: the person plays every card here.
    app->GetPreferences().SetValue(kPrefAAutoPlaySingletonsKey, false);
    ClickPlayBridge(6);
    window->m_claimOffered = true;  // no claim by the computer: all 52 cards are played
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    while (NextPlayStep()) {
    }
    ASSERT_EQ(Session().m_tableState, END_OF_CARDPLAY);
    ASSERT_TRUE(sounds.PlayOut());
    EXPECT_EQ(sounds.overlaps, 0);
    std::vector<std::string> const calls = sounds.Of("Sounds/Bids");
    ASSERT_EQ(static_cast<int>(calls.size()), Table().m_numCalls);
    for (int i = 0; i < Table().m_numCalls; ++i) {
        EXPECT_EQ(calls[i], OrvellSoundUtils::uCallSoundName(Table().mGetCallArray(i)).GetUTF8()) << "call " << i;
    }
    std::vector<std::string> const cards = sounds.Of("Sounds/Cards");
    ASSERT_EQ(cards.size(), 52u);
    for (int k = 0; k < 52; ++k) {
        EXPECT_EQ(cards[k], OrvellSoundUtils::uCardSoundName(Table().mGetPlayArray(k / 4, k % 4)).GetUTF8()) << "card " << k;
    }
    EXPECT_TRUE(sounds.Of("Sounds/Hints").empty());
    ePlayer const declarer = Table().m_declarer;
    bool const made = Table().m_humanSeats[declarer] &&
                      Table().m_tricksWon[declarer & 1] >= BID_LEVEL(Table().m_contract) + 6;
    EXPECT_EQ(sounds.Of("Sounds/Approvals").size(), made ? 1u : 0u);
}

// With "HintDisplay" 3 the computer's suggestion comes at each of the
// person's turns, with its sound: the call button lit, then the card
// flashing; Return makes what is suggested.
TEST_F(DealFlowFixture, TheComputersSuggestionComesAtEachOfThePersonsTurns) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 3u);
    ClickPlayBridge(6);
    int turns = 0;
    bool tookBack = false;
    while (Wait([&] { return (PersonToCall() && window->m_auctionPanel->HasHint()) || window->m_auctionOverPanel; }) &&
           !window->m_auctionOverPanel) {
        CAuctionPanel* panel = window->m_auctionPanel;
        int const hint = Table().mGetHintCall();
        QAbstractButton* lit = panel->GetHintButton();
        ASSERT_NE(lit, nullptr);
        EXPECT_TRUE(lit->isDown());
        EXPECT_EQ(lit, panel->GetButtons()->GetButton(hint == REDOUBLE ? DBL : hint));
        // The hint's word, then its call, each heard whole.
        ASSERT_TRUE(sounds.PlayOut());
        ASSERT_GE(sounds.heard.size(), 2u);
        EXPECT_EQ(sounds.heard[sounds.heard.size() - 2].first, "Sounds/Hints");
        EXPECT_EQ(sounds.heard.back(), std::make_pair(std::string("Sounds/Bids"),
                                                      OrvellSoundUtils::uCallSoundName(hint).GetUTF8()));
        int const calls = Table().m_numCalls;
        if (turns == 1 && !tookBack) {
            // Taken back to the person's call before: a new suggestion comes for it.
            std::size_t const hints = sounds.Of("Sounds/Hints").size();
            window->DoEventCommandProcess(NCommand{FourCharCode("Back")});
            ASSERT_TRUE(Wait([&] { return PersonToCall() && window->m_auctionPanel->HasHint(); }));
            EXPECT_LT(Table().m_numCalls, calls);
            ASSERT_TRUE(sounds.PlayOut());
            EXPECT_EQ(sounds.Of("Sounds/Hints").size(), hints + 1);
            tookBack = true;
            continue;
        }
        QTest::keyClick(panel, Qt::Key_Return);
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        EXPECT_EQ(Table().mGetCallArray(calls), hint);
        ++turns;
    }
    EXPECT_TRUE(tookBack);
    EXPECT_GE(turns, 2);
    ASSERT_NE(Table().m_contract, 0);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    for (int cards = 0; cards < 3;) {
        ASSERT_TRUE(Wait([&] { return (PersonToPlay() && window->m_hintShown) || window->IsWaitingForClick(); }));
        if (window->IsWaitingForClick()) {
            QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
            continue;
        }
        sCard const hint = window->m_hintCard;
        EXPECT_TRUE(Table().mValidPlay(hint));
        ASSERT_TRUE(sounds.PlayOut());
        EXPECT_EQ(sounds.heard.back(), std::make_pair(std::string("Sounds/Cards"),
                                                      OrvellSoundUtils::uCardSoundName(hint).GetUTF8()));
        int const before = CardsPlayed();
        QTest::keyClick(window->GetWindow(), Qt::Key_Return);
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), hint);
        ++cards;
    }
}

// The calls and cards announced as made, from a place in what was heard on
// (not those of the suggestions, each said right after the hint's word; the
// word before the place had what followed it dropped).
std::vector<std::string> Announced(CSoundListener const& sounds, std::size_t from) {
    std::vector<std::string> names;
    for (std::size_t i = from; i < sounds.heard.size(); ++i) {
        auto const& [folder, name] = sounds.heard[i];
        bool const suggested = i > from && sounds.heard[i - 1].first == "Sounds/Hints";
        if (!suggested && (folder == "Sounds/Bids" || folder == "Sounds/Cards")) names.push_back(name);
    }
    return names;
}

// A deal played as quickly as the person can press Return, with every call
// and card said and the suggestion at every turn. Each word lasts until the
// test ends it, and the test ends one only when the table has nothing to do
// by itself. The computer's calls and cards and the tricks that end by
// themselves wait for the words before them, so the computer never gets
// ahead of what is said: only the person's own call or card, made as the
// suggestion shows, waits for the word being said and the suggestion's
// word and its call or card (a second or two). The
// deal's last words are still said once it is over; Next Deal or Return to
// Main Menu in the middle of a deal drops what was still to be said: what is
// heard next is the next deal's.
TEST_F(DealFlowFixture, WhatIsSaidKeepsUpWithTheTableAndADealLeftDropsTheRest) {
    NPreferences& prefs = app->GetPreferences();
    prefs.SetValue(kPrefSoundBidsAndPlaysKey, true);
    prefs.SetValue(kPrefSoundHintsKey, true);
    prefs.SetValue(kPrefHintDisplayKey, 3u);
    prefs.SetValue(kPrefPauseAfterTrickKey, false);
    // A singleton played for the person is not said: here the person plays every card.
    prefs.SetValue(kPrefAAutoPlaySingletonsKey, false);
    window->m_trickEndMilliseconds = 0;
    sounds.held = true;
    ClickPlayBridge(5);
    window->m_claimOffered = true;  // all 52 cards are played
    // The most calls and cards made on the table and not yet being said, and
    // the most sounds ever waiting or being said.
    int mostBehind = 0;
    int mostPending = 0;
    ASSERT_TRUE(Wait([&] {
        // The table is read once the computer's worker has let go of it.
        if (!Idle()) return false;
        int const made = Table().m_numCalls + CardsPlayed();
        mostBehind = std::max(mostBehind, made - static_cast<int>(Announced(sounds, 0).size()));
        mostPending = std::max(mostPending, OrvellSoundUtils::uSoundsPending());
        // The person takes each suggestion the moment it shows.
        if (PersonToCall() && window->m_auctionPanel->HasHint()) {
            QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
        } else if (PersonToPlay() && window->m_hintShown) {
            QTest::keyClick(window->GetWindow(), Qt::Key_Return);
        } else if (window->m_auctionOverPanel && Idle()) {
            QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                              Qt::LeftButton);
        } else if (window->IsWaitingForClick() && Idle() && Table().m_trick == 13) {
            QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
        } else if (window->m_dealCompletePanel && Idle()) {
            return true;
        } else if (Idle() && sounds.Playing()) {
            sounds.EndPlaying();
        }
        return false;
    }));
    EXPECT_LE(mostBehind, 1) << "the table ran ahead of what was said";
    EXPECT_LE(mostPending, 4);
    EXPECT_EQ(sounds.overlaps, 0);

    // Every call and card of the deal is said, in the order made.
    std::vector<std::string> made;
    for (int i = 0; i < Table().m_numCalls; ++i) made.push_back(OrvellSoundUtils::uCallSoundName(Table().mGetCallArray(i)).GetUTF8());
    for (int k = 0; k < 52; ++k) made.push_back(OrvellSoundUtils::uCardSoundName(Table().mGetPlayArray(k / 4, k % 4)).GetUTF8());
    // The deal's last card is being said, the congratulation on the contract
    // made still to come; both are said as the next deal starts, before its
    // first call.
    ASSERT_TRUE(sounds.Playing());
    ASSERT_EQ(OrvellSoundUtils::uSoundsPending(), 2);
    std::size_t const endedAt = sounds.heard.size();
    long const finished = Table().m_dealNumber;
    QTest::mouseClick(static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data())->GetButton(FourCharCode("Deal")),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Idle() && !window->m_dealCompletePanel && Table().m_numCalls == 0; }));
    sounds.EndPlaying();
    ASSERT_GT(sounds.heard.size(), endedAt) << "the deal's last words were dropped";
    EXPECT_EQ(sounds.heard[endedAt].first, "Sounds/Approvals");
    EXPECT_EQ(Announced(sounds, 0), made);

    // The person's first turn of a deal other than the one left, the
    // computer's calls before it heard.
    auto const toPersonsTurn = [&](long left) {
        return Wait([&] {
            if (PersonToCall() && Table().m_dealNumber != left && window->m_auctionPanel->HasHint()) return true;
            if (Idle() && sounds.Playing()) sounds.EndPlaying();
            return false;
        });
    };
    // There, the suggestion's word is being said with its call still to come;
    // the person makes the call, then leaves the deal, by Next Deal and then
    // by Return to Main Menu: the person's call still to be said is dropped,
    // and what is heard next is the next deal's.
    ASSERT_TRUE(toPersonsTurn(finished));
    for (bool const toMainMenu : {false, true}) {
        SCOPED_TRACE(toMainMenu ? "Return to Main Menu" : "Next Deal");
        // The call before the turn may still be being said.
        while (sounds.Playing() && sounds.heard.back().first != "Sounds/Hints") sounds.EndPlaying();
        ASSERT_TRUE(sounds.Playing());
        ASSERT_EQ(sounds.heard.back().first, "Sounds/Hints");
        QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        ASSERT_EQ(OrvellSoundUtils::uSoundsPending(), 3);  // the suggestion's word and call, and the person's call
        long const left = Table().m_dealNumber;
        if (toMainMenu) {
            Choose("RtMM");
        } else {
            boxes.Answer(kMessageBoxFirstButton);
            Choose("Deal");
        }
        EXPECT_EQ(OrvellSoundUtils::uSoundsPending(), 1) << "the words still to be said were kept";
        std::size_t const leftAt = sounds.heard.size();
        sounds.EndPlaying();
        if (toMainMenu) ClickPlayBridge(7);
        ASSERT_TRUE(toPersonsTurn(left));
        // What was heard after the deal was left is the next deal's calls, in order.
        std::vector<std::string> calls;
        for (int i = 0; i < Table().m_numCalls; ++i) {
            calls.push_back(OrvellSoundUtils::uCallSoundName(Table().mGetCallArray(i)).GetUTF8());
        }
        EXPECT_EQ(Announced(sounds, leftAt), calls);
    }
}

// A deal left by Next Deal, or by Return to Main Menu and Play Bridge again,
// leaves nothing to the next: a suggestion of its own comes at the new deal's
// first turn and Return makes it; the hands the person turned up are down
// again; the review it had open is gone.
TEST_F(DealFlowFixture, NothingOfADealLeftReachesTheNextDeal) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 3u);
    app->GetPreferences().SetValue(kPrefSoundHintsKey, true);
    ClickPlayBridge(6);
    for (bool const toMainMenu : {false, true}) {
        SCOPED_TRACE(toMainMenu ? "Return to Main Menu" : "Next Deal");
        ASSERT_TRUE(Wait([&] { return PersonToCall() && window->m_auctionPanel->HasHint(); }));
        Choose("AVis");
        for (ePlayer seat : {NORTH, EAST, WEST}) ASSERT_TRUE(window->GetOrvellView()->IsHandVisible(seat));
        // The review of the bidding, once there is a call to review.
        if (Table().m_numCalls > 0) {
            Choose("RvBd");
            ASSERT_NE(CReviewBiddingPanel::GetExisting(), nullptr);
        }
        long const left = Table().m_dealNumber;
        std::size_t const hints = sounds.Of("Sounds/Hints").size();
        if (toMainMenu) {
            Choose("RtMM");
            ASSERT_EQ(Session().m_tableSupervisor, nullptr);
            ClickPlayBridge(7);
        } else {
            boxes.Answer(kMessageBoxFirstButton);
            Choose("Deal");
        }
        ASSERT_TRUE(Wait([&] {
            return Session().m_tableSupervisor && Table().m_dealNumber != left && PersonToCall() &&
                   window->m_auctionPanel && window->m_auctionPanel->HasHint();
        }));
        EXPECT_GT(sounds.Of("Sounds/Hints").size(), hints) << "no suggestion was worked out for the new deal";
        int const hint = Table().mGetHintCall();
        CAuctionPanel* panel = window->m_auctionPanel;
        EXPECT_EQ(panel->GetHintButton(), panel->GetButtons()->GetButton(hint == REDOUBLE ? DBL : hint));
        for (ePlayer seat : {NORTH, EAST, WEST}) {
            EXPECT_FALSE(window->m_userShowsHand[seat]) << seat;
            EXPECT_FALSE(window->GetOrvellView()->IsHandVisible(seat)) << seat;
        }
        EXPECT_EQ(CReviewBiddingPanel::GetExisting(), nullptr);
    }
    // Return makes this deal's suggestion.
    int const hint = Table().mGetHintCall();
    int const calls = Table().m_numCalls;
    QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    ASSERT_GT(Table().m_numCalls, calls);
    EXPECT_EQ(Table().mGetCallArray(calls), hint);
}

// The play grid shows the play as it stands whenever it is shown; Change
// Play counts from the table's own play, so a card played after the grid
// was opened can be picked, and taking back stops at the card picked, never
// in the auction.
TEST_F(DealFlowFixture, ChangePlayTakesTheCardPickedBack) {
    PlayDealOf(6);
    for (int i = 0; i < 13; ++i) boxes.Answer(kMessageBoxSecondButton);  // no claims
    // The person's cards played until the condition holds at the person's turn.
    auto playUntil = [&](std::function<bool()> const& until) {
        for (;;) {
            ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick(); }));
            if (PersonToPlay() && until()) return;
            ASSERT_TRUE(NextPlayStep());
        }
    };
    playUntil([&] { return CardsPlayed() >= 1; });
    Choose("RvPl");
    CReviewPlayPanel* review = CReviewPlayPanel::GetExisting();
    ASSERT_NE(review, nullptr);
    int const opened = CardsPlayed();
    ASSERT_LT(opened, 4);
    EXPECT_EQ(review->GetPlayTable()->GetTrickCount() * 4 + review->GetPlayTable()->GetCardsInProgress(), opened);
    playUntil([&] { return Table().m_trick >= 2; });
    if (HasFatalFailure()) return;
    ASSERT_EQ(CReviewPlayPanel::GetExisting(), review);  // left open, as the person left it
    Choose("ChPl");
    ASSERT_EQ(CReviewPlayPanel::GetExisting(), review);
    CPlayTableView* grid = review->GetPlayTable();
    EXPECT_EQ(grid->GetTrickCount(), Table().m_trick);
    EXPECT_EQ(grid->GetCardsInProgress(), Table().m_cardsInTrick);
    // The lead picked: every card is taken back, the auction stays as it was.
    ePlayer const leader = Table().m_leaders[0];
    int const calls = Table().m_numCalls;
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->GetCellRect(0, leader).center());
    EXPECT_EQ(CardsPlayed(), 0);
    EXPECT_EQ(Session().m_tableState, START_OF_CARDPLAY);
    EXPECT_EQ(Table().m_playerToAct, leader);
    EXPECT_EQ(Table().m_numCalls, calls);
    EXPECT_EQ(CReviewPlayPanel::GetExisting(), nullptr);
    // Asked to go back further than the play goes, it stops at the first card.
    ClickACard();
    ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick(); }));
    Choose("ChPl");
    review = CReviewPlayPanel::GetExisting();
    ASSERT_NE(review, nullptr);
    review->DidHitCallTableCell(CardsPlayed() + 4);
    EXPECT_EQ(CardsPlayed(), 0);
    EXPECT_EQ(Session().m_tableState, START_OF_CARDPLAY);
    EXPECT_EQ(Table().m_numCalls, calls);
}

// With the suggestion at every turn, the turn Change Play gives back has its
// suggestion too, as every other turn of the person's has, and Return plays
// it: for South, and for a computer's hand whose card the person changes,
// face up meanwhile.
TEST_F(DealFlowFixture, TheTurnAChangedCardGivesBackHasItsSuggestion) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 3u);
    PlayDealOf(6);
    window->m_claimOffered = true;  // no claims
    ePlayer const computer = Table().m_humanSeats[WEST] ? EAST : WEST;
    ASSERT_FALSE(Table().m_humanSeats[computer]);
    for (ePlayer const seat : {SOUTH, computer}) {
        // Into the second trick, to a turn of the person's.
        for (;;) {
            ASSERT_TRUE(Wait([&] { return PersonToPlay() || window->IsWaitingForClick(); }));
            if (PersonToPlay() && Table().m_trick >= 1) break;
            ASSERT_TRUE(NextPlayStep());
        }
        // The seat's card of the first trick is changed.
        int const place = (seat - Table().m_leaders[0] + 4) % 4;
        Choose("ChPl");
        CReviewPlayPanel* review = CReviewPlayPanel::GetExisting();
        ASSERT_NE(review, nullptr);
        QTest::mouseClick(review->GetPlayTable(), Qt::LeftButton, {}, review->GetPlayTable()->GetCellRect(0, seat).center());
        ASSERT_EQ(CardsPlayed(), place);
        ASSERT_TRUE(Wait([&] { return Idle() && window->m_hintShown; })) << "no suggestion at the turn given back to " << seat;
        sCard const hint = window->m_hintCard;
        EXPECT_TRUE(Table().mValidPlay(hint));
        EXPECT_TRUE(window->GetOrvellView()->IsHandVisible(seat)) << "the hand to change a card of is face down";
        if (seat == SOUTH) NScreenshot::Save(*window->GetWindow(), "deal-changed-card-suggestion");
        Type(Qt::Key_Return);
        ASSERT_TRUE(Wait([&] { return Idle() && CardsPlayed() > place; })) << "Return did not play the suggestion of " << seat;
        EXPECT_EQ(Table().mGetPlayArray(0, place), hint);
        EXPECT_FALSE(Session().m_forcePlayPending);
        EXPECT_EQ(Table().m_humanSeats[seat], seat == SOUTH);
    }
}

// Bid Again after the auction and Replay after the play both start the deal
// over as a deal starts: the start-bidding dialog comes first (with its
// Specify Contract), then the auction from its first call.
TEST_F(DealFlowFixture, BidAgainAndReplayOfferTheStartOfTheBiddingAgain) {
    int asked = 0;
    bool specifyOffered = true;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        if (dialog.GetDialogName() == QStringLiteral("Start Bidding")) {
            ++asked;
            auto const* specify = dynamic_cast<QWidget*>(&dialog)->findChild<QAbstractButton*>(QStringLiteral("specButton"));
            specifyOffered = specifyOffered && specify != nullptr && specify->isEnabled() && !specify->isHidden();
        }
        dialog.EndWithCommand(kCommandOK);
    });
    ClickPlayBridge(6);
    ASSERT_EQ(asked, 1);
    CDeal const dealt = Table().m_deal;
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(FourCharCode("Rbid")),
                      Qt::LeftButton);
    // The dialog first, then the same deal's auction from its first call, at the person's turn.
    auto startsOver = [&](int dialogs) {
        EXPECT_TRUE(Wait([&] { return asked == dialogs && PersonToCall(); })) << "no start-bidding dialog";
        EXPECT_EQ(Table().m_deal, dealt);
        EXPECT_LT(Table().m_numCalls, 4);
        EXPECT_FALSE(window->m_auctionOverPanel);
        EXPECT_FALSE(window->m_dealCompletePanel);
    };
    startsOver(2);
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    window->m_claimOffered = true;
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    while (NextPlayStep()) {
    }
    ASSERT_TRUE(window->m_dealCompletePanel);
    QTest::mouseClick(static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data())->GetButton(FourCharCode("Rply")),
                      Qt::LeftButton);
    startsOver(3);
    EXPECT_TRUE(specifyOffered);
}

// At the smallest window, every hand turned up in the auction: the table is
// drawn again wherever a seat's name now stands (not only where the hands
// were and are), and the bidding box, with less room, keeps each of its
// grid's columns under its seat's name in the header.
TEST_F(DealFlowFixture, EveryHandTurnedUpRedrawsTheNamesAndKeepsTheGridUnderItsHeader) {
    window->GetWindow()->resize(800, 600);
    QCoreApplication::processEvents();
    ClickPlayBridge(6);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    QCoreApplication::processEvents();
    // What the table draws from here on.
    class CPainted : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
        QRegion region;
    } painted;
    COrvellView* view = window->GetOrvellView();
    view->installEventFilter(&painted);
    CAuctionPanel* panel = window->m_auctionPanel;
    CCallTableView* grid = panel->GetGrid();
    QSize const before = grid->size();
    Choose("AVis");
    QCoreApplication::processEvents();
    EXPECT_NE(grid->size(), before) << "the box kept its room";
    view->mLayoutAll();
    for (int s = NORTH; s <= WEST; ++s) {
        QRect const name = view->GetSeatNameRect(static_cast<ePlayer>(s));
        EXPECT_TRUE((QRegion(name) - painted.region).isEmpty()) << "the name of seat " << s << " was not drawn again";
    }
    view->removeEventFilter(&painted);
    // The header's names in the grid's order, each over its own column.
    QList<QLabel*> const names = panel->findChild<QWidget*>(QStringLiteral("AuctionHeader"))->findChildren<QLabel*>();
    ASSERT_EQ(names.size(), 4);
    int const column = grid->width() / 4;
    for (int i = 0; i < 4; ++i) {
        int const centre = grid->mapFromGlobal(names[i]->mapToGlobal(names[i]->rect().center())).x();
        EXPECT_GE(centre, i * column) << names[i]->text().toStdString();
        EXPECT_LT(centre, (i + 1) * column) << names[i]->text().toStdString();
    }
    NScreenshot::Save(*window->GetWindow(), "deal-every-hand-800x600");
}

// Every hand turned up at the smallest window before the second round: the
// box, placed again after each call at a smaller scale, keeps its grid
// within it and each call under its caller's name (deal 10: East opens 1S,
// West raises, and South comes in with 3H).
TEST_F(DealFlowFixture, AfterEveryCallTheShrunkenBoxKeepsEachCallUnderItsCaller) {
    window->GetWindow()->resize(800, 600);
    QCoreApplication::processEvents();
    ClickPlayBridge(10);
    int turn = 0;
    while (Wait([&] { return PersonToCall() || window->m_auctionOverPanel || window->m_dealCompletePanel; }) &&
           PersonToCall()) {
        CAuctionPanel* panel = window->m_auctionPanel;
        CCallTableView* grid = panel->GetGrid();
        QWidget const* box = grid->parentWidget();
        QList<QLabel*> const names = panel->findChild<QWidget*>(QStringLiteral("AuctionHeader"))->findChildren<QLabel*>();
        ASSERT_EQ(names.size(), 4);
        // The name over a call's cell, empty when the cell is out of the box's sight.
        auto nameOver = [&](int index) {
            QRect const cell = grid->GetBidRect(index);
            if (cell.isNull() || !box->rect().contains(grid->mapTo(box, cell.bottomRight()))) return QString();
            int const x = grid->mapTo(box, cell.center()).x();
            for (QLabel const* name : names) {
                int const left = name->mapTo(box, QPoint(0, 0)).x();
                if (left <= x && x < left + name->width()) return name->text();
            }
            return QString();
        };
        int const calls = Table().m_numCalls;
        if (turn == 0) {
            ASSERT_EQ(Table().m_dealer, EAST);
            ASSERT_EQ(Table().mGetCallArray(0), ONE_SPADE);
            Choose("AVis");
            QCoreApplication::processEvents();
        } else {
            ASSERT_LT(grid->GetScale(), 1) << "the box did not shrink";
            // The grid fills the box under the header, seven rows high at its scale.
            EXPECT_EQ(grid->geometry().bottomRight(), box->rect().bottomRight()) << "turn " << turn;
            EXPECT_GE(grid->height(), static_cast<int>(kGridRowHeight * kGridRowsShown * grid->GetScale()));
            for (int k = 0; k < calls; ++k) {
                EXPECT_EQ(nameOver(k).toStdString(), SeatName(static_cast<ePlayer>((EAST + k) & 3)).toStdString()) << "turn " << turn << ", call " << k;
            }
        }
        NScreenshot::Save(*window->GetWindow(), "deal-every-hand-turn" + QString::number(turn) + "-800x600");
        if (turn == 1) {
            ASSERT_GE(THREE_HEARTS, Table().m_lowestLegalBid);
            QTest::mouseClick(panel->GetButtons()->GetButton(THREE_HEARTS), Qt::LeftButton);
            // Read once the computer's worker has let go of the table.
            ASSERT_TRUE(Wait([&] { return Idle() && Table().m_numCalls > calls; }));
            EXPECT_EQ(Table().mGetCallArray(calls), THREE_HEARTS);
        } else {
            QTest::keyClick(panel, Qt::Key_P);
            QTest::keyClick(panel, Qt::Key_Return);
        }
        ++turn;
        QCoreApplication::processEvents();
    }
    EXPECT_GE(turn, 3) << "South's 3H was not seen in the grid";
}

// The bidding panel names the seat on turn in bold, and the suggested call
// blinks in the grid's next cell, drawn in every other step of its 0.3 s timer.
TEST_F(DealFlowFixture, TheSeatOnTurnIsBoldAndTheSuggestionBlinks) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 3u);
    ClickPlayBridge(6);
    ASSERT_TRUE(Wait([&] { return PersonToCall() && window->m_auctionPanel->HasHint(); }));
    CAuctionPanel* panel = window->m_auctionPanel;
    for (ePlayer seat : {NORTH, EAST, SOUTH, WEST}) {
        EXPECT_EQ(panel->IsSeatMarked(seat), seat == Table().m_playerToAct) << seat;
    }
    auto* blink = panel->findChild<QTimer*>(QStringLiteral("CallFlash"));
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->isActive());
    EXPECT_EQ(blink->interval(), CAuctionPanel::kBlinkMilliseconds);
    // The blink is stepped here, not waited for.
    blink->stop();
    CCallTableView const* grid = panel->GetGrid();
    EXPECT_TRUE(grid->IsPendingCallShown());
    NScreenshot::Save(*window->GetWindow(), "bidding-seat-bold-hint-on");
    panel->mCheckForHint();
    EXPECT_FALSE(grid->IsPendingCallShown());
    NScreenshot::Save(*panel, "bidding-hint-blink-off");
    panel->mCheckForHint();
    EXPECT_TRUE(grid->IsPendingCallShown());
    NScreenshot::Save(*panel, "bidding-hint-blink-on");
    // Return makes the suggestion in either phase of the blink.
    panel->mCheckForHint();
    int const hint = Table().mGetHintCall();
    int const calls = Table().m_numCalls;
    QTest::keyClick(panel, Qt::Key_Return);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    EXPECT_EQ(Table().mGetCallArray(calls), hint);
}

// ---------------------------------------------------------------- announcements

TEST(Announcements, TheWordsOfEachKind) {
    EXPECT_EQ(CAuctionPanel::uAnnouncementText(1, ONE_NT_15_17), QStringLiteral("Announcement: 15-17 HCP"));
    EXPECT_EQ(CAuctionPanel::uAnnouncementText(1, ONE_NT_10_12), QStringLiteral("Announcement: 10-12 HCP"));
    EXPECT_EQ(CAuctionPanel::uAnnouncementText(1, ONE_NT_16_18), QStringLiteral("Announcement: 16-18 HCP"));
    EXPECT_EQ(CAuctionPanel::uAnnouncementText(2, 0), QStringLiteral("Announcement: Transfer"));
    EXPECT_EQ(CAuctionPanel::uAnnouncementText(3, 0), QStringLiteral("Announcement: Could be short"));
    EXPECT_EQ(CAuctionPanel::uAnnouncementText(5, 0), QStringLiteral("Announcement: Semi-forcing"));
    for (int kind : {0, 6}) EXPECT_TRUE(CAuctionPanel::uAnnouncementText(kind, ONE_NT_15_17).isEmpty()) << kind;
    EXPECT_TRUE(CAuctionPanel::uAnnouncementText(1, ONE_NT_16_18 + 1).isEmpty());
}

// A person's 1NT opening is announced with the partnership's range under
// its cell of the auction; the next call without an announcement takes the
// tag away, and "ShowAnnouncements" off shows none.
TEST_F(DealFlowFixture, AnOpeningNotrumpIsAnnouncedWithItsRange) {
    // A deal in which the person may open.
    int32_t seed = 1;
    for (;; ++seed) {
        ASSERT_LE(seed, 30);
        ClickPlayBridge(seed);
        ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
        if (Table().m_lowestLegalBid == ONE_CLUB) break;
        window->AbortDeal();
    }
    // Without "ShowAnnouncements" nothing is shown.
    app->GetPreferences().SetValue(kPrefShowAnnouncementsKey, false);
    QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(ONE_NOTRUMP), Qt::LeftButton);
    QLabel const* none = window->m_auctionPanel->GetAnnouncementTag();
    EXPECT_TRUE(none == nullptr || none->isHidden());
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    window->AbortDeal();
    app->GetPreferences().SetValue(kPrefShowAnnouncementsKey, true);
    ClickPlayBridge(seed);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    CAuctionPanel* panel = window->m_auctionPanel;
    int const calls = Table().m_numCalls;
    int const range = Table().mGetPairProfile(NORTH_SOUTH).m_conventionCard.mValue(ONE_NT_OPENING_RANGE);
    static char const* const kRanges[] = {"10-12", "11-13", "12-14", "13-15", "14-16", "15-17", "16-18"};
    ASSERT_GE(range, ONE_NT_10_12);
    ASSERT_LE(range, ONE_NT_16_18);
    QTest::mouseClick(panel->GetButtons()->GetButton(ONE_NOTRUMP), Qt::LeftButton);
    // Read at once: the computer's call comes next.
    QLabel* tag = panel->GetAnnouncementTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->isHidden());
    EXPECT_EQ(tag->text(), QStringLiteral("Announcement: %1 HCP").arg(QLatin1String(kRanges[range - ONE_NT_10_12])));
    QRect const placed = tag->geometry();
    // Under the cell of the call, one cell lower, left-aligned with it (moved
    // left only to stay in the window); the grid's cells are read once the
    // computer's call is made (the table is its worker's until then).
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    QRect const cell = panel->GetGrid()->GetBidRect(calls);
    QPoint const cellBottom = panel->GetGrid()->mapTo(window->GetContent(), cell.bottomLeft());
    EXPECT_EQ(placed.top(), cellBottom.y() + cell.height() + 1);
    EXPECT_EQ(placed.left(), std::min(cellBottom.x(), window->GetContent()->width() - placed.width()));
    EXPECT_TRUE(window->GetContent()->rect().contains(placed));
    if (Table().m_numCalls > calls + 1 && Table().mGetAuctionInterp(Table().m_numCalls - 1).m_announcement == 0) {
        EXPECT_TRUE(tag->isHidden());
    }
    window->AbortDeal();
    EXPECT_TRUE(tag->isHidden());
}

// ---------------------------------------------------------------- commands that arrive by any road

// 'Flow' posted to the window (not chosen from the menu) is let through only
// where the menus offer it: in the auction, and not during automatic play.
TEST_F(DealFlowFixture, AFlowchartsCommandPostedWhereItIsRefusedDoesNothing) {
    int shown = 0;
    uRegisterWindowCommand(FourCharCode("Flow"), [&](CTableWindow&) {
        ++shown;
        return kCommandHandled;
    });
    auto post = [&] {
        window->PostCommand(FourCharCode("Flow"));
        QCoreApplication::processEvents();
    };
    post();  // the opening screen
    EXPECT_EQ(shown, 0);
    ClickPlayBridge(6);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    post();
    EXPECT_EQ(shown, 1);
    Bid();
    ASSERT_TRUE(window->m_auctionOverPanel);
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return PersonToPlay(); }));
    int const played = CardsPlayed();
    post();  // the play
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CardsPlayed(), played);
    uRegisterWindowCommand(FourCharCode("Flow"), nullptr);
}

// ---------------------------------------------------------------- tournaments

// In a tournament's free play the person's call is compared with the
// computer's as in an ordinary game.
TEST_F(DealFlowFixture, ATournamentsCallsAreComparedWithTheComputers) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 1u);
    ClickPlayBridge(11);
    ASSERT_TRUE(Wait([&] { return PersonToCall(); }));
    // As a tournament board stands once its stored play is used up.
    Session().m_gameMode = GAME_MODE_TOURNAMENT;
    Session().m_pplReplayMode = 6;
    int const calls = Table().m_numCalls;
    boxes.Clear();
    QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(SEVEN_NOTRUMPS), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{OrvellStringTable::GetString(8136).ToQString()});
    EXPECT_EQ(Table().m_numCalls, calls);
    // Outside a tournament, free play after a stored deal is not compared.
    Session().m_gameMode = GAME_MODE_PLAY_BRIDGE;
    boxes.Clear();
    QTest::mouseClick(window->m_auctionPanel->GetButtons()->GetButton(SEVEN_NOTRUMPS), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    EXPECT_TRUE(boxes.GetTexts().empty());
    EXPECT_GT(Table().m_numCalls, calls);
    Session().m_pplReplayMode = 0;
}

// In a tournament's free play the computer declarer offers its claim of the
// rest, as in an ordinary game.
TEST_F(DealFlowFixture, ATournamentsComputerDeclarerOffersItsClaim) {
    bool offered = false;
    for (int32_t seed = 1; seed <= 40 && !offered; ++seed) {
        ClickPlayBridge(seed);
        Bid();
        ePlayer const declarer = Table().m_declarer;
        if (!window->m_auctionOverPanel || Table().m_contract == 0 || declarer == NORTH || declarer == SOUTH) {
            window->AbortDeal();
            continue;
        }
        QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                          Qt::LeftButton);
        // As a tournament board stands once its stored play is used up.
        Session().m_gameMode = GAME_MODE_TOURNAMENT;
        Session().m_pplReplayMode = 6;
        boxes.Clear();
        boxes.Answer(kMessageBoxSecondButton);  // No: the play goes on
        for (;;) {
            ASSERT_TRUE(Wait([&] {
                return PersonToPlay() || window->IsWaitingForClick() || !boxes.GetShown().empty() ||
                       (Idle() && Session().m_tableState >= END_OF_CARDPLAY);
            }));
            if (!boxes.GetShown().empty()) {
                offered = true;
                // The computer's question, with its seat's name (the table may be thinking again: not read).
                EXPECT_TRUE(boxes.GetShown()[0].request.text.contains(QStringLiteral("claim")))
                    << boxes.GetShown()[0].request.text.toStdString();
                break;
            }
            if (Session().m_tableState >= END_OF_CARDPLAY) break;
            if (window->IsWaitingForClick()) {
                QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
            } else {
                ClickACard();
            }
        }
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        Session().m_gameMode = GAME_MODE_PLAY_BRIDGE;
        Session().m_pplReplayMode = 0;
        window->AbortDeal();
    }
    EXPECT_TRUE(offered);
}

// ---------------------------------------------------------------- the computer's hold-back

TEST(HoldBack, ACardWaitsATenthAndACallAtDelayZeroNotAtAll) {
    struct Case {
        bool call;
        double delay;
        double seconds;
    } const cases[] = {{false, 0, 0.1}, {true, 0, 0}, {false, 0.6, 0.1}, {true, 0.6, 0}, {false, 2, 2}, {true, 2, 2},
                       {true, 3.5, 3}};
    for (Case const& c : cases) {
        EXPECT_DOUBLE_EQ(uHoldBackSeconds(c.call, c.delay), c.seconds) << c.call << " " << c.delay;
    }
}

// The play-now bar's length follows the levels of the side that thinks.
TEST(PlayNowPanel, TheBarIsSixStepsALevelOrBusyWhenTheLevelsDiffer) {
    sPlayingLevel same;
    EXPECT_EQ(CPlayNowPanel::uProgressMaximum(same), 6);  // level 0
    same.m_biddingLevel = same.m_openingLeadLevel = 3;
    for (int& level : same.m_aTrickLevels) level = 3;
    EXPECT_EQ(CPlayNowPanel::uProgressMaximum(same), 18);
    sPlayingLevel mixed = same;
    mixed.m_aTrickLevels[11] = 5;
    EXPECT_EQ(CPlayNowPanel::uProgressMaximum(mixed), 0);
    // A busy bar takes the slowest level's length at its first step, and stops at its end.
    CPlayNowPanel panel(QStringLiteral("Play Now!"), {}, nullptr, mixed);
    EXPECT_EQ(panel.GetMaximum(), 0);
    panel.StepProgressBar();
    EXPECT_EQ(panel.GetMaximum(), 30);
    EXPECT_EQ(panel.GetProgress(), 1);
    for (int step = 0; step < 40; ++step) panel.StepProgressBar();
    EXPECT_EQ(panel.GetProgress(), 30);
}



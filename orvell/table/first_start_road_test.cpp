// A person's first start, driven as a person drives it on a virtual X display:
// the questionnaire answered for Acol by clicking, then Play Bridge, the
// deal's number typed, the start-bidding dialog's Bid, a pass at each of South's turns, automatic
// play to the end of the first deal, its score sheet's Next Deal, and the
// second deal's auction. The
// computer players bid by the profile the answers made: the first deal has a
// 12-14 notrump opening, the second a weak two.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "kit/screenshot.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/scores/score_sheet.h"
#include "kit/widget_message_boxes.h"
#include "orvell/app/first_run.h"
#include "orvell/base/orvell_state.h"
#include "orvell/app/questionnaire_person.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/shell/start_view.h"
#include "orvell/dealing/deal_number_panel.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_button.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/deal_panels.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/main_window.h"
#include "orvell/table/start_bidding.h"

namespace {

int HighCardPoints(tHand const& hand) {
    int points = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        int const holding = hand.m_holdings[suit];
        points += 4 * ((holding >> 12) & 1) + 3 * ((holding >> 11) & 1) + 2 * ((holding >> 10) & 1) + ((holding >> 9) & 1);
    }
    return points;
}

class FirstStartRoadTest : public ShellFixture {
protected:
    FirstStartRoadTest() {
        NMessageBox::SetService(&widgets);
    }
    ~FirstStartRoadTest() override { NMessageBox::SetService(nullptr); }

    CMainWindow& Window() { return *static_cast<CMainWindow*>(app->GetMainWindow()); }
    COrvellState& Session() { return *CApplication::GetOrvellState(); }
    CTableSupervisor& Table() { return *Session().m_tableSupervisor; }
    bool Idle() { return !Window().m_playThread && !Window().m_hintThread; }
    bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }

    // The first bid of the auction so far, with its bidder.
    std::pair<int, ePlayer> FirstBid() {
        for (int i = 0; i < Table().m_numCalls; ++i) {
            if (Table().m_calls[i] >= ONE_CLUB) return {Table().m_calls[i], static_cast<ePlayer>((Table().m_dealer + i) % 4)};
        }
        return {PASS, NO_PLAYER};
    }
    // The person's side of the auction: a click on Pass at each of South's
    // turns, until the auction is over. The table is pictured at the person's
    // first turn after a bid (else at the end). The first bid made, with its bidder.
    std::pair<int, ePlayer> PassThroughTheAuction(QString const& picture) {
        bool pictured = false;
        while (Wait([&] {
            int const s = Session().m_tableState;
            bool const personToCall = Idle() && (s == START_OF_AUCTION || s == DURING_AUCTION) &&
                                      Table().m_humanSeats[Table().m_playerToAct];
            return personToCall || Window().m_auctionOverPanel || Window().m_dealCompletePanel;
        }) && !Window().m_auctionOverPanel && !Window().m_dealCompletePanel) {
            if (!pictured && FirstBid().second != NO_PLAYER) {
                pictured = !NScreenshot::Save(*Window().GetWindow(), picture).isEmpty();
            }
            QTest::mouseClick(Window().m_auctionPanel->GetButtons()->GetButton(PASS), Qt::LeftButton);
        }
        if (!pictured) {
            EXPECT_FALSE(NScreenshot::Save(*Window().GetWindow(), picture).isEmpty());
        }
        return FirstBid();
    }

    NWidgetMessageBoxes widgets;
};

TEST_F(FirstStartRoadTest, APersonWhoChoosesAcolMeetsAcolAtTheTable) {
    // Acol, 12 to 14 (the page's first answer for Acol), the basic Acol
    // two-level openings, the quickest play.
    std::map<QString, int> const answers{{"QD_04", 4}, {"QD_16", 1}, {"QD_06", 1}};
    std::vector<QString> seen;
    std::vector<QString> messages;
    // The deal numbers the person asks for, one for each deal.
    std::vector<long> deals{20017137, 20017138};
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool()) return;
        if (auto* panel = dynamic_cast<CDealNumberPanel*>(modal)) {
            // The deal the person wants: its number typed over the one proposed.
            modal->setProperty("answered", true);
            QLineEdit* field = panel->GetNumberField();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::number(deals.empty() ? 1 : deals.front()));
            if (!deals.empty()) deals.erase(deals.begin());
            QTest::mouseClick(panel->findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
            return;
        }
        if (auto* bidding = dynamic_cast<CStartBidding*>(modal)) {
            modal->setProperty("answered", true);
            QTest::mouseClick(bidding->findChild<QAbstractButton*>("bidButton"), Qt::LeftButton);
            return;
        }
        if (auto* sheet = dynamic_cast<CScoreSheet*>(modal)) {
            // The score of the deal: on to the next one (past the replay when one is offered).
            modal->setProperty("answered", true);
            QAbstractButton* skip = sheet->findChild<QAbstractButton*>("Repl0");
            QTest::mouseClick(skip != nullptr && !skip->isHidden() ? skip : sheet->findChild<QAbstractButton*>("ok0"),
                              Qt::LeftButton);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A message: noted, and answered with its first button.
            modal->setProperty("answered", true);
            messages.push_back(box->text());
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
            return;
        }
        auto* page = dynamic_cast<CQDPage*>(modal);
        if (page == nullptr) return;
        page->setProperty("answered", true);
        seen.push_back(page->GetDialogName());
        ClickTheAnswer(*page, answers);
        ClickContinue(*page);
    });
    person.start();
    CApplication& a = App(false);
    // The score sheets join the table as they do in the program.
    uInstallAnalysisWindows();
    uInstallScoreWindows();
    uInstallMatchWindows();
    a.SetMainWindowFactory([] {
        return CMainWindow::Create(*CApplication::GetOrvellState(), CApplication::GetApp()->GetPreferences());
    });
    ASSERT_EQ(a.Run(), 0);
    EXPECT_EQ(seen, (std::vector<QString>{"QD_04", "QD_14", "QD_16", "QD_06", "QD_09"}));
    EXPECT_TRUE(messages.empty()) << "a message interrupted the first start: " << messages.front().toStdString();
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        EXPECT_EQ(a.GetOrvellOptions()->GetPairProfileName(side), NString("Custom Acol (Standard English) - Basic"));
    }

    // The computer answers at once and the tricks do not wait.
    Window().m_holdBack = [](CWorkerStop&) {};
    Window().m_trickEndMilliseconds = 0;
    a.GetPreferences().SetValue(kPrefAAutoPlayQuickKey, true);
    QWidget* window = Window().GetWindow();
    window->resize(1100, 780);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Play Bridge, on the opening screen.
    CStartView* start = Window().GetStartView();
    QPoint const button = StartViewButtonPoint(*start, 1);
    ASSERT_FALSE(button.isNull());
    QTest::mouseClick(start, Qt::LeftButton, {}, button);

    // The first deal: a computer player opens a 12-14 notrump.
    auto const [opening, opener] = PassThroughTheAuction("road_acol_first_deal");
    EXPECT_EQ(Table().m_dealNumber, 20017137);
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        CBiddingConventionCard const& card = Table().mGetPairProfile(side).m_conventionCard;
        EXPECT_EQ(card.mValue(BIDDING_SYSTEM), ACOL);
        EXPECT_EQ(card.mValue(ONE_NT_OPENING_RANGE), ONE_NT_12_14);
        EXPECT_EQ(card.mValue(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    }
    ASSERT_TRUE(Window().m_auctionOverPanel);
    EXPECT_EQ(opening, BID(1, NOTRUMP));
    // South, the person, only passed: the bid is a computer player's.
    ASSERT_NE(opener, NO_PLAYER);
    EXPECT_NE(opener, SOUTH);
    int const points = HighCardPoints(Table().m_deal.m_hands[opener]);
    EXPECT_GE(points, 12);
    EXPECT_LE(points, 14);

    // Played out by the computer, then on to the next deal.
    QTest::mouseClick(static_cast<CDealPanel*>(Window().m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return !Window().m_auctionOverPanel && Idle(); }));
    Window().DoEventCommandProcess(NCommand{FourCharCode("AAtP")});
    ASSERT_TRUE(Wait([&] { return Window().m_dealCompletePanel && Idle(); }));
    QTest::mouseClick(static_cast<CDealCompleteWindow*>(Window().m_dealCompletePanel.data())->GetButton(kCommandOK),
                      Qt::LeftButton);
    long const first = Table().m_dealNumber;
    ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != first && Idle(); }));

    // The second deal: a computer player opens a weak two.
    auto const [two, bidder] = PassThroughTheAuction("road_acol_weak_two");
    ASSERT_NE(bidder, NO_PLAYER);
    EXPECT_NE(bidder, SOUTH);
    EXPECT_EQ(BID_LEVEL(two), 2);
    EXPECT_NE(BID_STRAIN(two), CLUBS);
    EXPECT_NE(BID_STRAIN(two), NOTRUMP);
    EXPECT_LE(HighCardPoints(Table().m_deal.m_hands[bidder]), 10);
    person.stop();
}

}  // namespace

namespace {

// A later start, the window resized and then only moved by the person, the
// program quit by the window's close box and started again: it opens at the
// size and the place it was left at.
TEST_F(FirstStartRoadTest, TheWindowComesBackAtTheSizeAndPlaceItWasLeftAt) {
    auto start = [this]() -> QWidget* {
        CApplication& a = App(false);
        a.GetPreferences().SetValue(kPrefWhichRunKey, 1);  // the questions were answered at the first start
        a.GetPreferences().SetValue(kPrefSoundGreetingsKey, false);
        a.SetMainWindowFactory([] {
            return CMainWindow::Create(*CApplication::GetOrvellState(), CApplication::GetApp()->GetPreferences());
        });
        EXPECT_EQ(a.Run(), 0);
        QWidget* window = Window().GetWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    };
    QSize const chosen(1200, 780);
    QWidget* window = start();
    ASSERT_NE(window->size(), chosen);
    window->resize(chosen);
    ASSERT_TRUE(Wait([&] { return window->size() == chosen; }));
    NScreenshot::Save(*window, "road-window-resized");
    QPoint const place = window->pos() + QPoint(150, 90);
    window->move(place);
    ASSERT_TRUE(Wait([&] { return window->pos() == place; }));
    QPoint const moved = window->geometry().topLeft();
    // The close box, as the window manager delivers it: the program quits, and the window goes with it.
    window->windowHandle()->close();
    ASSERT_TRUE(Wait([&] { return !window->isVisible(); }));
    app.reset();

    window = start();
    EXPECT_EQ(window->size(), chosen);
    EXPECT_EQ(window->geometry().topLeft(), moved);
    QVariantList const kept = app->GetPreferences().GetValueArray(kPrefMainWindowSizeKey);
    ASSERT_EQ(kept.size(), 4);
    EXPECT_EQ(QRect(kept[0].toInt(), kept[1].toInt(), kept[2].toInt(), kept[3].toInt()), QRect(moved, chosen));
    NScreenshot::Save(*window, "road-window-restarted");
}

}  // namespace

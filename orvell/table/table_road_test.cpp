// A person's road at the game table, on a virtual X display when there is
// one, at the window sizes people have: 800 x 600 (the smallest), 1024 x 700
// and 1920 x 1080. The person clicks Play Bridge, bids with the keys and the
// call buttons, plays with clicks and keys (a refused card among them),
// claims, lets the computer replay the deal at the other table, and goes on
// to the next deal; the table is pictured in the auction and in the play.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/shell/start_view.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_button.h"
#include "orvell/views/call_table_view.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/deal_panels.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/orvell_view.h"

namespace {

class TableRoad : public CGameWindowFixture, public ::testing::WithParamInterface<QSize> {
protected:
    TableRoad() : CGameWindowFixture(0) {  // duplicate: the deal is replayed at the other table
        app->GetPreferences().SetValue(kPrefAAutoPlayQuickKey, true);
    }

    QString Picture(char const* what) const {
        return QStringLiteral("road-%1x%2-%3").arg(GetParam().width()).arg(GetParam().height()).arg(QLatin1String(what));
    }
    bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }
    int State() { return Session().m_tableState; }
    bool PersonToCall() {
        return Idle() && (State() == START_OF_AUCTION || State() == DURING_AUCTION) && window->m_auctionPanel &&
               Table().m_humanSeats[Table().m_playerToAct];
    }
    // Read only while no worker runs: a worker's step writes the table.
    bool PersonToPlay() {
        if (!Idle()) return false;
        ePlayer const seat = Table().m_playerToAct;
        return !window->IsWaitingForClick() && !window->m_auctionOverPanel &&
               (State() == START_OF_CARDPLAY || State() == DURING_CARDPLAY) && seat != NO_PLAYER &&
               Table().m_humanSeats[seat];
    }
    int CardsPlayed() { return Table().m_trick * 4 + Table().m_cardsInTrick; }
    void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    void ClickButton(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Nothing over the table covers a hand or a seat's name.
    void ExpectClearOfTheHands(QWidget* widget) {
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        EXPECT_TRUE(window->GetContent()->rect().contains(widget->geometry())) << widget->objectName().toStdString();
        for (int s = NORTH; s <= WEST; ++s) {
            ePlayer const seat = static_cast<ePlayer>(s);
            for (QRect const& r : {view->GetHandLayout(seat).handRect, view->GetSeatNameRect(seat)}) {
                EXPECT_FALSE(widget->geometry().intersects(r.translated(view->pos())))
                    << widget->objectName().toStdString() << " covers seat " << s;
            }
        }
    }

    // The auction: the first call typed (up to the cheapest bid, Return), the others clicked as Pass.
    void Bid() {
        bool first = true;
        while (Wait([&] { return PersonToCall() || window->m_auctionOverPanel || window->m_dealCompletePanel; }) &&
               PersonToCall()) {
            CAuctionPanel* panel = window->m_auctionPanel;
            int const calls = Table().m_numCalls;
            if (first) {
                ExpectClearOfTheHands(panel);
                for (int id : {0, 1, int(ONE_CLUB), int(SEVEN_NOTRUMPS)}) {
                    QAbstractButton* button = panel->GetButtons()->GetButton(id);
                    EXPECT_TRUE(panel->rect().contains(QRect(button->mapTo(panel, QPoint(0, 0)), button->size()))) << id;
                }
                NScreenshot::Save(*window->GetWindow(), Picture("auction"));
                int const cheapest = Table().m_lowestLegalBid;
                QTest::keyClick(panel, Qt::Key_Up);
                QTest::keyClick(panel, Qt::Key_Up);
                QTest::keyClick(panel, Qt::Key_Return);
                // The table is read once the computer's calls after the person's are made.
                ASSERT_TRUE(Wait([&] { return Idle(); }));
                ASSERT_GT(Table().m_numCalls, calls);
                EXPECT_EQ(Table().mGetCallArray(calls), cheapest);
                first = false;
            } else {
                ClickButton(panel->GetButtons()->GetButton(PASS));
                ASSERT_TRUE(Wait([&] { return Idle(); }));
                EXPECT_EQ(Table().mGetCallArray(calls), PASS);
            }
        }
    }
    // Waits for the person's card, each finished trick clicked away; false
    // once the deal is complete (or when the play stops).
    bool AwaitPersonsCard() {
        for (;;) {
            bool const came = Wait([&] { return PersonToPlay() || window->IsWaitingForClick() || window->m_dealCompletePanel; });
            EXPECT_TRUE(came) << "the play stopped";
            if (!came || window->m_dealCompletePanel) return false;
            if (!window->IsWaitingForClick()) return true;
            Click(window->GetClickView(), window->GetClickView()->rect().center());
        }
    }
    // The play: cards clicked and typed by turns, one refused card, the claim after the eighth trick.
    void Play() {
        bool refused = false, pictured = false, typed = false;
        while (AwaitPersonsCard()) {
            COrvellView* view = window->GetOrvellView();
            view->mLayoutAll();
            ePlayer const seat = Table().m_playerToAct;
            sHandLayout const hand = view->GetHandLayout(seat);
            int legal = -1, illegal = -1;
            for (int j = 0; j < hand.count; ++j) {
                (Table().mValidPlay(hand.cards[j]) ? legal : illegal) = j;
            }
            ASSERT_GE(legal, 0);
            // The turn arrow points at the hand to play and covers no hand.
            for (int s = NORTH; s <= WEST; ++s) {
                EXPECT_FALSE(view->GetArrowRect().intersects(view->GetHandLayout(static_cast<ePlayer>(s)).handRect)) << s;
            }
            if (!pictured && Table().m_trick >= 3) {
                NScreenshot::Save(*window->GetWindow(), Picture("play"));
                pictured = true;
            }
            if (Table().m_trick >= 8) {
                // Ctrl+L: the claim of what the side is sure of, answered Yes.
                QTest::keyClick(window->GetWindow(), Qt::Key_L, Qt::ControlModifier);
                ASSERT_TRUE(Wait([&] { return State() == END_OF_CARDPLAY; })) << "the claim was not made";
                continue;
            }
            int const before = CardsPlayed();
            if (!refused && illegal >= 0) {
                Click(view, hand.rects[illegal].topLeft() + QPoint(3, 3));
                EXPECT_EQ(CardsPlayed(), before);
                EXPECT_EQ(view->GetMessage(), QStringLiteral("You must follow suit"));
                NScreenshot::Save(*window->GetWindow(), Picture("refused-card"));
                refused = true;
            }
            if (!typed && Table().m_cardsInTrick > 0) {
                // The lowest card of the suit led, marked with the down arrow and played with Return.
                QTest::keyClick(window->GetWindow(), Qt::Key_Down);
                QTest::keyClick(window->GetWindow(), Qt::Key_Return);
                typed = true;
            } else {
                Click(view, hand.rects[legal].topLeft() + QPoint(3, 3));
            }
            ASSERT_TRUE(Wait([&] { return Idle(); }));
            ASSERT_GT(CardsPlayed() + (State() == END_OF_CARDPLAY ? 1 : 0), before) << "the person's card was not played";
            EXPECT_TRUE(view->GetMessage().isEmpty());
        }
    }
    // Past the auction-over panel.
    void StartPlay() {
        ASSERT_TRUE(Wait([&] { return Idle() && (window->m_auctionOverPanel || window->m_dealCompletePanel); }));
        if (window->m_auctionOverPanel) {
            ClickButton(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay));
        }
    }
    void ScoreTheDeal() {
        ASSERT_TRUE(Wait([&] { return Idle() && window->m_dealCompletePanel; }));
        auto* complete = static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data());
        ExpectClearOfTheHands(complete);
        ClickButton(complete->GetButton(kCommandOK));
    }
    // The window shown at the size of the test.
    void ShowAtTheSize() { ShowAtSize(GetParam()); }
};

TEST_P(TableRoad, APersonPlaysADealAndItsReplayAndGoesOnToTheNext) {
    QWidget* frame = window->GetWindow();
    ShowAtTheSize();
    if (HasFatalFailure()) return;
    // A deal with a contract: the deals before it are passed out, and left.
    for (int32_t seed = 3;; ++seed) {
        ASSERT_LT(seed, 30);
        Session().m_randomSeed = seed ^ 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        CStartView* start = window->GetStartView();
        QPoint play;
        for (int y = 0; y < start->height() && play.isNull(); y += 4) {
            for (int x = 0; x < start->width() && play.isNull(); x += 4) {
                if (start->HitTest(QPoint(x, y)) == 1) play = QPoint(x + 6, y + 6);
            }
        }
        Click(start, play);
        Bid();
        if (Table().m_contract != 0) break;
        window->AbortDeal();
    }
    StartPlay();
    Play();
    long const deal = Table().m_dealNumber;
    ScoreTheDeal();
    // The computer replays the deal at the other table; the person only watches.
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_duplicateScore.m_secondTableNext && State() >= START_OF_AUCTION &&
                                  State() <= END_OF_CARDPLAY; }));
    StartPlay();
    ASSERT_TRUE(Wait([&] { return Idle() && window->m_dealCompletePanel; })) << "the replay stopped";
    EXPECT_EQ(Table().m_dealNumber, deal);
    NScreenshot::Save(*frame, Picture("replayed"));
    ScoreTheDeal();
    // The next deal.
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_dealNumber != deal && State() >= START_OF_AUCTION &&
                                  State() <= DURING_AUCTION; }));
    EXPECT_FALSE(Table().m_duplicateScore.m_secondTableNext);
    EXPECT_EQ(Table().m_duplicateScore.m_boardsCompared, 1);
    NScreenshot::Save(*frame, Picture("next-deal"));
}

// A person's whole deal with the computer's suggestion at each of the
// person's turns ("HintDisplay" 3) and the sounds on: every suggested call
// and card is made with Return, and every call, card and suggestion is
// heard. The suggestions and an announcement are pictured.
class SuggestedRoad : public TableRoad {};

TEST_P(SuggestedRoad, APersonPlaysAWholeDealByTheComputersSuggestions) {
    NPreferences& prefs = app->GetPreferences();
    prefs.SetValue(kPrefHintDisplayKey, 3u);
    prefs.SetValue(kPrefSoundBidsAndPlaysKey, true);
    prefs.SetValue(kPrefSoundHintsKey, true);
    prefs.SetValue(kPrefShowAnnouncementsKey, true);
    // Every card is the person's choice (a singleton played for them is not spoken).
    prefs.SetValue(kPrefAAutoPlaySingletonsKey, false);
    QWidget* frame = window->GetWindow();
    ShowAtTheSize();
    if (HasFatalFailure()) return;
    int turns = 0;
    bool announced = false;
    // A deal with a contract and an announcement the person sees at a turn
    // (the deal of seed 48 has East's 1NT opening before South's first call).
    for (int32_t seed = 48;; ++seed) {
        ASSERT_LT(seed, 70) << "no deal with an announcement";
        Session().m_randomSeed = seed ^ 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        ASSERT_TRUE(sounds.PlayOut());
        sounds.heard.clear();
        sounds.ended = 0;
        turns = 0;
        CStartView* start = window->GetStartView();
        Click(start, StartViewButtonPoint(*start, 1));
        bool pictured = false;
        while (Wait([&] { return (PersonToCall() && window->m_auctionPanel->HasHint()) || window->m_auctionOverPanel; }) &&
               !window->m_auctionOverPanel) {
            CAuctionPanel* panel = window->m_auctionPanel;
            QLabel const* tag = panel->GetAnnouncementTag();
            if (tag != nullptr && !tag->isHidden() && !announced) {
                ExpectClearOfTheHands(panel);
                EXPECT_TRUE(window->GetContent()->rect().contains(tag->geometry()));
                EXPECT_TRUE(tag->text().startsWith(QStringLiteral("Announcement: "))) << tag->text().toStdString();
                // Under the announced call's cell, one cell lower, left-aligned with it
                // (moved left only to stay inside the window).
                CCallTableView const* grid = panel->GetGrid();
                QRect const cell = grid->GetBidRect(Table().m_numCalls - 1);
                QPoint const under = grid->mapTo(tag->parentWidget(), cell.bottomLeft() + QPoint(0, cell.height() + 1));
                EXPECT_EQ(tag->y(), under.y());
                EXPECT_EQ(tag->x(), std::min(under.x(), tag->parentWidget()->width() - tag->width()));
                if (cell.left() > 0) {
                    EXPECT_GT(tag->x(), grid->mapTo(tag->parentWidget(), QPoint(0, 0)).x()) << "not the grid's left edge";
                }
                NScreenshot::Save(*frame, Picture("announcement"));
                announced = true;
            }
            if (!pictured) {
                EXPECT_TRUE(panel->GetHintButton() != nullptr && panel->GetHintButton()->isDown());
                NScreenshot::Save(*frame, Picture("suggested-call"));
                pictured = true;
            }
            int const calls = Table().m_numCalls;
            int const hint = Table().mGetHintCall();
            QTest::keyClick(panel, Qt::Key_Return);
            ASSERT_TRUE(Wait([&] { return Idle(); }));
            ASSERT_GT(Table().m_numCalls, calls);
            EXPECT_EQ(Table().mGetCallArray(calls), hint);
            ++turns;
        }
        if (announced && Table().m_contract != 0) break;
        announced = false;
        window->AbortDeal();
    }
    int const callTurns = turns;
    window->m_claimOffered = true;  // the computer does not claim: all 52 cards are played
    StartPlay();
    bool pictured = false;
    for (;;) {
        ASSERT_TRUE(Wait([&] {
            return (PersonToPlay() && window->m_hintShown) || window->IsWaitingForClick() || window->m_dealCompletePanel;
        }));
        if (window->m_dealCompletePanel) break;
        if (window->IsWaitingForClick()) {
            Click(window->GetClickView(), window->GetClickView()->rect().center());
            continue;
        }
        sCard const hint = window->m_hintCard;
        ASSERT_TRUE(Table().mValidPlay(hint));
        if (!pictured && Table().m_trick >= 1) {
            NScreenshot::Save(*frame, Picture("suggested-card"));
            pictured = true;
        }
        int const before = CardsPlayed();
        QTest::keyClick(frame, Qt::Key_Return);
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        ASSERT_GT(CardsPlayed() + (State() == END_OF_CARDPLAY ? 1 : 0), before) << "the suggested card was not played";
        EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), hint);
        ++turns;
    }
    EXPECT_TRUE(pictured);
    // Heard: each call and card made, and each suggestion with its call or
    // card, every sound whole: each starts only after the one before it ended.
    ASSERT_EQ(State(), END_OF_CARDPLAY);
    ASSERT_TRUE(sounds.PlayOut());
    EXPECT_EQ(sounds.overlaps, 0);
    EXPECT_EQ(sounds.ended, static_cast<int>(sounds.heard.size()));
    int const cardTurns = turns - callTurns;
    EXPECT_EQ(static_cast<int>(sounds.Of("Sounds/Bids").size()), Table().m_numCalls + callTurns);
    EXPECT_EQ(static_cast<int>(sounds.Of("Sounds/Cards").size()), 52 + cardTurns);
    EXPECT_EQ(static_cast<int>(sounds.Of("Sounds/Hints").size()), turns);
}

// A person who passes throughout takes over West's contract with Play for
// West and plays it to its end, clicking West's cards at the bottom of the
// table and the dummy's across it; then the deal is scored and the next deal
// is the person's from South again.
class PlayForDeclarerRoad : public TableRoad {
protected:
    PlayForDeclarerRoad() {
        app->GetPreferences().SetValue(kPrefScoringTypeKey, 1u);  // rubber: no second table
        app->GetPreferences().SetValue(kPrefAAutoPlaySingletonsKey, false);
    }
};

TEST_P(PlayForDeclarerRoad, APersonPlaysWestsContractThroughPlayForWestToTheEnd) {
    QWidget* frame = window->GetWindow();
    ShowAtTheSize();
    if (HasFatalFailure()) return;
    // The first deal in which West comes to declare while South passes throughout.
    for (int32_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 80) << "no deal with West declaring";
        Session().m_randomSeed = seed ^ 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        CStartView* start = window->GetStartView();
        Click(start, StartViewButtonPoint(*start, 1));
        while (Wait([&] { return PersonToCall() || window->m_auctionOverPanel; }) && PersonToCall()) {
            int const calls = Table().m_numCalls;
            ClickButton(window->m_auctionPanel->GetButtons()->GetButton(PASS));
            ASSERT_TRUE(Wait([&] { return Idle() && Table().m_numCalls > calls; }));
        }
        ASSERT_TRUE(window->m_auctionOverPanel);
        if (Table().m_contract != 0 && Table().m_declarer == WEST) break;
        window->AbortDeal();
    }
    auto* over = static_cast<CDealPanel*>(window->m_auctionOverPanel.data());
    ExpectClearOfTheHands(over);
    NScreenshot::Save(*frame, Picture("auction-over-west"));
    QAbstractButton* playForWest = over->GetButton(FourCharCode("PlyD"));
    ASSERT_NE(playForWest, nullptr);
    EXPECT_EQ(playForWest->text(), QStringLiteral("Play for West"));
    window->m_claimOffered = true;  // every card is played: the defenders do not claim
    ClickButton(playForWest);

    COrvellView* view = window->GetOrvellView();
    int clicked[4] = {0, 0, 0, 0};
    bool pictured = false;
    while (AwaitPersonsCard()) {
        ePlayer const seat = Table().m_playerToAct;
        ASSERT_TRUE(seat == WEST || seat == EAST) << seat;
        ASSERT_TRUE(view->IsHandVisible(seat));
        EXPECT_FALSE(view->IsHandVisible(SOUTH));
        view->mLayoutAll();
        sHandLayout const hand = view->GetHandLayout(seat);
        int legal = -1;
        for (int j = 0; j < hand.count && legal < 0; ++j) {
            if (Table().mValidPlay(hand.cards[j])) legal = j;
        }
        ASSERT_GE(legal, 0);
        if (!pictured && Table().m_trick >= 2) {
            NScreenshot::Save(*frame, Picture("play-for-west"));
            pictured = true;
        }
        int const before = CardsPlayed();
        sCard const card = hand.cards[legal];
        Click(view, hand.rects[legal].topLeft() + QPoint(3, 3));
        ASSERT_TRUE(Wait([&] { return Idle(); }));
        ASSERT_GT(CardsPlayed() + (State() == END_OF_CARDPLAY ? 1 : 0), before) << "the click played nothing";
        EXPECT_EQ(Table().mGetPlayArray(before / 4, before % 4), card);
        ++clicked[seat];
    }
    EXPECT_TRUE(pictured);
    // Each of the declarer's cards and the dummy's clicked (the last may go by itself).
    EXPECT_GE(clicked[WEST], 12);
    EXPECT_GE(clicked[EAST], 12);
    EXPECT_EQ(Table().m_tricksWon[NORTH_SOUTH] + Table().m_tricksWon[EAST_WEST], 13);
    EXPECT_TRUE(Table().m_permanentHumanSeats[SOUTH]);
    EXPECT_FALSE(Table().m_permanentHumanSeats[WEST]);
    NScreenshot::Save(*frame, Picture("play-for-west-complete"));
    long const deal = Table().m_dealNumber;
    ScoreTheDeal();
    ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != deal && (PersonToCall() || window->m_auctionOverPanel); }));
    EXPECT_EQ(Session().m_handRotation, 0);
    EXPECT_TRUE(view->IsHandVisible(SOUTH));
    EXPECT_FALSE(view->IsHandVisible(WEST));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlayForDeclarerRoad, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](testing::TestParamInfo<QSize> const& size) {
                             return QStringLiteral("w%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(WindowSizes, SuggestedRoad, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](testing::TestParamInfo<QSize> const& size) {
                             return QStringLiteral("w%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(WindowSizes, TableRoad, ::testing::Values(QSize(800, 600), QSize(1024, 700), QSize(1920, 1080)),
                         [](testing::TestParamInfo<QSize> const& size) {
                             return QStringLiteral("w%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
                         });

}  // namespace

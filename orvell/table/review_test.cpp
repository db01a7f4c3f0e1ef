// The end of a deal at the game window: the rules of the road from the end
// of the play to the next deal, the deal-complete window in rubber, four-deal
// (Chicago) and duplicate scoring with its score view and score sheets, the
// duplicate replay at the other table, and the review panels (bidding, play
// grid, last trick, commentary) opened from it and from the table's commands.
// The computer plays all four seats at its quickest; the test runs the event
// loop until the window waits for the person (a panel's button to press).
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/screenshot.h"
#include "orvell/app/application.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/views/call_table_view.h"
#include "orvell/table/commentary.h"
#include "orvell/table/deal_complete_window.h"
#include "orvell/table/deal_panels.h"
#include "orvell/shell/deal_road_rules.h"
#include "orvell/table/game_window_test_support.h"
#include "orvell/table/main_window.h"
#include "orvell/table/orvell_view.h"
#include "orvell/views/play_table_view.h"
#include "orvell/table/review_panels.h"
#include "orvell/analysis/analysis_windows.h"
#include "orvell/match/match_flow.h"
#include "orvell/scores/score_windows.h"
#include "orvell/scores/score_sheet.h"
#include "orvell/views/score_views.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(DealRoadRules, WhatTheDealCompleteWindowOffers) {
    struct Row {
        eGameMode mode;
        int pplStage;
        int chicagoDeal;
        bool duplicateReplay;
        bool replay, next, save, commentary, playAgain;
    };
    Row const rows[] = {
        {GAME_MODE_PLAY_BRIDGE, 0, 0, false, true, true, true, false, false},
        // The second table of a duplicate deal is compared, not replayed.
        {GAME_MODE_PLAY_BRIDGE, 0, 0, true, false, true, true, false, false},
        // A four-deal game goes on only through the score.
        {GAME_MODE_PLAY_BRIDGE, 0, 3, false, true, false, true, false, false},
        {GAME_MODE_PLAY_BRIDGE, 0, 2, true, false, false, true, false, false},
        {GAME_MODE_BRIDGE_MATCH, 0, 0, false, false, false, false, false, false},
        {GAME_MODE_BRIDGE_MATCH, 5, 2, false, false, false, false, false, false},
        // A replayed library deal: the commentary in place of the next deal, nothing to store.
        {GAME_MODE_DEAL_LIBRARY, 5, 0, false, true, true, false, true, false},
        {GAME_MODE_DEAL_LIBRARY, 6, 0, false, true, true, false, true, false},
        {GAME_MODE_DEAL_LIBRARY, 4, 0, false, true, true, true, false, false},
        {GAME_MODE_CHALLENGES, 5, 0, false, false, true, false, true, true},
        {GAME_MODE_CHALLENGES, 0, 0, false, true, true, true, false, true},
        {GAME_MODE_TOURNAMENT, 0, 0, false, true, true, true, false, true},
        {GAME_MODE_DEAL_GENERATOR, 0, 0, false, true, true, true, false, false},
    };
    for (Row const& r : rows) {
        sDealCompleteLook const look = uDealCompleteLook({r.mode, r.pplStage, r.chicagoDeal, r.duplicateReplay});
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " stage " << r.pplStage << " chicago " << r.chicagoDeal
                                        << " replay " << r.duplicateReplay);
        EXPECT_EQ(look.replayEnabled, r.replay);
        EXPECT_EQ(look.nextDealEnabled, r.next);
        EXPECT_EQ(look.saveEnabled, r.save);
        EXPECT_EQ(look.commentaryInsteadOfNextDeal, r.commentary);
        EXPECT_EQ(look.playAgainInsteadOfScore, r.playAgain);
    }
}

// The start-bidding question comes only where a person chooses whether to bid the deal.
TEST(DealRoadRules, TheStartBiddingQuestionIsLeftOutWhereTheAuctionMustBegin) {
    struct Row {
        eGameMode mode;
        bool duplicateReplay;
        int chicagoDeal;
        bool alwaysBid;
        int pplStage;
        bool skip;
    } const rows[] = {
        {GAME_MODE_PLAY_BRIDGE, false, 0, false, 0, false},   {GAME_MODE_DEAL_GENERATOR, false, 0, false, 0, false},
        {GAME_MODE_PLAY_BRIDGE, true, 0, false, 0, true},     // the replay at the other table
        {GAME_MODE_PLAY_BRIDGE, false, 2, false, 0, true},    // a four-deal game
        {GAME_MODE_PLAY_BRIDGE, false, 0, true, 0, true},     // "AlwaysBidForContract"
        {GAME_MODE_BRIDGE_MATCH, false, 0, false, 0, true},   {GAME_MODE_TOURNAMENT, false, 0, false, 0, true},
        {GAME_MODE_CONVENTIONS_PRACTICE, false, 0, false, 0, true},
        {GAME_MODE_DEAL_LIBRARY, false, 0, false, 2, true},   {GAME_MODE_DEAL_LIBRARY, false, 0, false, 3, true},
        {GAME_MODE_DEAL_LIBRARY, false, 0, false, 5, true},   {GAME_MODE_DEAL_LIBRARY, false, 0, false, 6, false},
    };
    for (Row const& r : rows) {
        EXPECT_EQ(uSkipStartBidding({r.mode, r.duplicateReplay, r.chicagoDeal, r.alwaysBid, r.pplStage}), r.skip)
            << "mode " << r.mode << " replay " << r.duplicateReplay << " chicago " << r.chicagoDeal << " stage "
            << r.pplStage;
    }
}

TEST(DealRoadRules, FromTheEndOfThePlayToTheNextDeal) {
    // The end of the play by mode and library stage.
    struct Route {
        eGameMode mode;
        int stage;
        eEndOfPlayRoute route;
    };
    for (Route const& r : {Route{GAME_MODE_PLAY_BRIDGE, 0, END_OF_PLAY_DEAL_COMPLETE},
                           Route{GAME_MODE_DEAL_GENERATOR, 0, END_OF_PLAY_DEAL_COMPLETE},
                           Route{GAME_MODE_CONVENTIONS_PRACTICE, 0, END_OF_PLAY_DEAL_COMPLETE},
                           Route{GAME_MODE_TOURNAMENT, 0, END_OF_PLAY_SCORE},
                           Route{GAME_MODE_BRIDGE_MATCH, 0, END_OF_PLAY_SCORE},
                           Route{GAME_MODE_DEAL_LIBRARY, 5, END_OF_PLAY_SCORE},
                           Route{GAME_MODE_CHALLENGES, 6, END_OF_PLAY_CHALLENGE},
                           Route{GAME_MODE_DEAL_LIBRARY, 2, END_OF_PLAY_LIBRARY_EDIT},
                           Route{GAME_MODE_PLAY_BRIDGE, 3, END_OF_PLAY_LIBRARY_EDIT}}) {
        EXPECT_EQ(uEndOfPlayRoute(r.mode, r.stage), r.route) << r.mode << " " << r.stage;
    }
    // The deal-complete window's commands.
    struct Action {
        tFourCharCode command;
        int stage;
        eDealCompleteAction action;
    };
    for (Action const& a : {Action{FourCharCode("Deal"), 0, DEAL_COMPLETE_NEXT_DEAL},
                            Action{FourCharCode("Deal"), 5, DEAL_COMPLETE_COMMENTARY},
                            Action{FourCharCode("Deal"), 6, DEAL_COMPLETE_COMMENTARY},
                            Action{FourCharCode("Rply"), 0, DEAL_COMPLETE_REPLAY},
                            Action{FourCharCode("ok  "), 6, DEAL_COMPLETE_SCORE},
                            Action{FourCharCode("save"), 0, DEAL_COMPLETE_STORE},
                            Action{FourCharCode("not!"), 0, DEAL_COMPLETE_END_SESSION},
                            Action{FourCharCode("RvPl"), 0, DEAL_COMPLETE_NOTHING}}) {
        EXPECT_EQ(uDealCompleteAction(a.command, a.stage), a.action) << FourCharCodeText(a.command) << " " << a.stage;
    }
    // The score sheet of each score type, and the step after its answer.
    EXPECT_EQ(uScoreSheet(DUPLICATE_SCORING), SCORE_SHEET_DUPLICATE);
    EXPECT_EQ(uScoreSheet(RUBBER_SCORING), SCORE_SHEET_RUBBER);
    for (eDealScoreType other : {NO_SCORING, MATCHPOINT_SCORING, RAW_SCORING, BUTLER_IMP_SCORING, CROSS_IMP_SCORING}) {
        EXPECT_EQ(uScoreSheet(other), SCORE_SHEET_NOTE);
    }
    EXPECT_EQ(uStepAfterScoreSheet(SCORE_SHEET_DUPLICATE, FourCharCode("Deal")), CV_SKIP_TO_NEXT_DEAL);
    EXPECT_EQ(uStepAfterScoreSheet(SCORE_SHEET_DUPLICATE, kCommandOK), CV_INITIALIZE_DEAL);
    EXPECT_EQ(uStepAfterScoreSheet(SCORE_SHEET_RUBBER, kCommandOK), CV_INITIALIZE_DEAL);
    // "Skip to the next deal?" answered No.
    EXPECT_EQ(uNextDealRefused(START_OF_AUCTION, true), NEXT_DEAL_REFUSED_START_DEAL);
    EXPECT_EQ(uNextDealRefused(START_OF_AUCTION, false), NEXT_DEAL_REFUSED_NOTHING);
    EXPECT_EQ(uNextDealRefused(END_OF_CARDPLAY, false), NEXT_DEAL_REFUSED_BACK_TO_DEAL);
    EXPECT_EQ(uNextDealRefused(DURING_CARDPLAY, true), NEXT_DEAL_REFUSED_NOTHING);
    // The four deals of a Chicago game, and which scoring plays one.
    struct Board {
        int deal;
        ePlayer dealer;
        bool ns, ew;
    };
    for (Board const& b : {Board{1, NORTH, false, false}, Board{2, EAST, false, true}, Board{3, SOUTH, true, false},
                           Board{4, WEST, true, true}}) {
        sChicagoBoard const board = uChicagoBoard(b.deal);
        EXPECT_EQ(board.dealer, b.dealer) << b.deal;
        EXPECT_EQ(board.nsVulnerable, b.ns) << b.deal;
        EXPECT_EQ(board.ewVulnerable, b.ew) << b.deal;
    }
    EXPECT_TRUE(uChicagoScoring(GAME_MODE_PLAY_BRIDGE, 2));
    EXPECT_TRUE(uChicagoScoring(GAME_MODE_PLAY_BRIDGE, 3));
    EXPECT_FALSE(uChicagoScoring(GAME_MODE_PLAY_BRIDGE, 1));
    EXPECT_FALSE(uChicagoScoring(GAME_MODE_DEAL_GENERATOR, 3));
    EXPECT_EQ(uBoardOfText(2, 4), QStringLiteral("Board 2 of 4"));
}

// ---------------------------------------------------------------- the window

class ReviewFixture : public CGameWindowFixture {
protected:
    // Every seat played by the computer; the person looks on and presses the panels' buttons.
    // The score sheets join the table as they do in the program.
    ReviewFixture() : CGameWindowFixture(1, true) {
        uInstallAnalysisWindows();
        uInstallScoreWindows();
        uInstallMatchWindows();
    }

    CDealCompleteWindow* Complete() { return static_cast<CDealCompleteWindow*>(window->m_dealCompletePanel.data()); }
    // Runs the event loop until the condition holds: each worker's report
    // wakes it at once; a slow timer wakes it when nothing else comes.
    bool Wait(std::function<bool()> const& done) {
        QTimer wake;
        wake.start(50);
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done()) {
            if (elapsed.elapsed() > 20000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }

    // A game in the scoring of the preference, from a fixed seed, the computer at its quickest.
    void StartGame(unsigned scoringType) {
        app->GetPreferences().SetValue(kPrefScoringTypeKey, scoringType);
        Session().m_randomSeed = 85001562;
        ASSERT_TRUE(Session().mCreateTS());
        ThinkQuickly();
        window->DoEventCommandProcess(NCommand{FourCharCode("PBri")});
    }
    // Runs the deal on to the deal-complete window, pressing the auction-over panel's OK.
    void PlayToDealComplete() {
        for (;;) {
            ASSERT_TRUE(Wait([&] { return Idle() && (window->m_auctionOverPanel || window->m_dealCompletePanel); }));
            if (window->m_dealCompletePanel) break;
            auto* over = static_cast<CDealPanel*>(window->m_auctionOverPanel.data());
            QTest::mouseClick(over->GetButton(TableEvents::kStartPlay), Qt::LeftButton);
            ASSERT_TRUE(Wait([&] { return !window->m_auctionOverPanel; }));
        }
        ASSERT_EQ(Session().m_tableState, END_OF_CARDPLAY);
        ASSERT_FALSE(Complete()->isHidden());
    }
    // Ends the deal-complete window with a button.
    void Press(tFourCharCode command) {
        QPushButton* button = Complete()->GetButton(command);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A score sheet: its text kept, a picture taken, then ended with the answer.
    void AnswerSheets(tFourCharCode answer, QString const& picture) {
        boxes.SetDialogScript([this, answer, picture](NModalDialog& dialog) {
            auto* sheet = dynamic_cast<CScoreSheet*>(&dialog);
            if (sheet != nullptr) {
                sheetText = sheet->GetSheetText();
                sheet->adjustSize();
                NScreenshot::Save(*sheet, picture);
            }
            // Any other dialog (the next deal's start-bidding question) is answered OK.
            dialog.EndWithCommand(sheet != nullptr ? answer : kCommandOK);
        });
    }
    // The panels over the table lie within the window, cover no hand and do not cover each other.
    void ExpectClearOfEachOther(std::vector<QWidget*> const& panels) {
        QRect const area = window->GetContent()->rect();
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            ASSERT_NE(panels[i], nullptr);
            EXPECT_TRUE(area.contains(panels[i]->geometry())) << panels[i]->objectName().toStdString();
            for (int seat = NORTH; seat <= WEST; ++seat) {
                QRect const hand = view->GetHandLayout(static_cast<ePlayer>(seat)).handRect.translated(view->pos());
                EXPECT_FALSE(hand.intersects(panels[i]->geometry()))
                    << panels[i]->objectName().toStdString() << " covers the hand of seat " << seat;
            }
            for (std::size_t j = i + 1; j < panels.size(); ++j) {
                EXPECT_FALSE(panels[i]->geometry().intersects(panels[j]->geometry()))
                    << panels[i]->objectName().toStdString() << " " << panels[j]->objectName().toStdString();
            }
        }
    }

    QString sheetText;
};

// Rubber: the view of the score; the review panels beside the window; the
// play grid, the last trick as the table is turned, the commentary, a seat
// swap given back, the grid taking the play back, and the close box.
TEST_F(ReviewFixture, DealCompleteReviewPanelsAndTheCloseBox) {
    StartGame(1);
    PlayToDealComplete();
    CDealCompleteWindow* complete = Complete();
    EXPECT_EQ(complete->GetText(), CMainWindow::uDealResultText(Table()));
    CRubberScore const promised = uRubberAfterDeal(Table());
    EXPECT_TRUE(complete->GetScoreText().contains(QString::number(promised.m_aRubberTotal[NORTH_SOUTH])));
    EXPECT_TRUE(complete->GetButton(FourCharCode("Rply"))->isEnabled());
    EXPECT_TRUE(complete->GetButton(FourCharCode("Deal"))->isEnabled());

    // The review panels beside the window, each within the table.
    QTest::mouseClick(complete->GetButton(FourCharCode("RvBd")), Qt::LeftButton);
    QTest::mouseClick(complete->GetButton(FourCharCode("RvPl")), Qt::LeftButton);
    CReviewBiddingPanel* bidding = complete->GetReviewBiddingPanel();
    CReviewPlayPanel* play = complete->GetReviewPlayPanel();
    ASSERT_NE(bidding, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_LT(bidding->geometry().right(), complete->geometry().left());
    EXPECT_GT(play->geometry().left(), complete->geometry().right());
    ExpectClearOfEachOther({bidding, complete, play});
    EXPECT_EQ(bidding->GetCallTable()->GetLength(), Table().m_numCalls);
    NScreenshot::Save(*window->GetWindow(), "review-rubber");

    // The grid: thirteen rows, the winner of each trick leading the next.
    CPlayTableView* grid = play->GetPlayTable();
    ASSERT_EQ(grid->GetTrickCount(), 13);
    EXPECT_EQ(grid->GetCardsInProgress(), 0);
    for (int t = 0; t < 13; ++t) {
        EXPECT_EQ(grid->GetLeader(t), Table().m_leaders[t]);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(grid->GetCard(t, p), Table().mGetPlayArray(t, p));
    }
    // A click names the cards from it to the last: the first card 52, the last 1, the margin none.
    ePlayer const lastLeader = Table().m_leaders[12];
    ePlayer const lastSeat = static_cast<ePlayer>((lastLeader + 3) & 3);
    ePlayer const openingLeader = Table().m_leaders[0];
    EXPECT_EQ(grid->mCardsBackTo(grid->GetCellRect(12, lastSeat).center(), Table()), 1);
    EXPECT_EQ(grid->mCardsBackTo(grid->GetCellRect(0, openingLeader).center(), Table()), 52);
    EXPECT_EQ(grid->mCardsBackTo(QPoint(5, 5), Table()), 0);
    EXPECT_EQ(grid->mCardsBackTo(QPoint(grid->width() - 2, 13 * 20 + 5), Table()), 0);

    // The last trick: each card at the place of the seat that played it.
    window->DoEventCommandProcess(NCommand{FourCharCode("LTrk")});
    CLastTrickPanel* last = CLastTrickPanel::GetExisting();
    ASSERT_NE(last, nullptr);
    ePlayer const leader = Table().m_leaders[12];
    auto cardOf = [&](ePlayer seat) {
        return OrvellUtils::CardToString(Table().mGetPlayArray(12, (seat - leader + 4) & 3), true, false).ToQString();
    };
    for (int rotation : {0, 1, 2}) {
        Session().m_handRotation = rotation;
        last->UpdateDisplay();
        // North drawn at the top, then the right, then the bottom.
        EXPECT_EQ(last->GetCardText(rotation), cardOf(NORTH)) << rotation;
        EXPECT_EQ(last->GetCardText((rotation + 2) & 3), cardOf(SOUTH)) << rotation;
    }
    Session().m_handRotation = 0;
    last->UpdateDisplay();
    ExpectClearOfEachOther({last, Complete()});
    NScreenshot::Save(*window->GetWindow(), "review-last-trick");

    // The commentary, from the record's Windows Latin-1 text, read-only with OK alone.
    Session().m_dealRecord.m_commentary = "Lead the \x93top\x94 of nothing.";
    bool shown = false;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        auto* commentary = dynamic_cast<CCommentary*>(&dialog);
        ASSERT_NE(commentary, nullptr);
        EXPECT_EQ(commentary->GetText()->toPlainText(), QStringLiteral("Lead the \u201ctop\u201d of nothing."));
        EXPECT_TRUE(commentary->GetText()->isReadOnly());
        EXPECT_TRUE(commentary->GetCancelButton()->isHidden());
        shown = true;
        dialog.EndWithCommand(kCommandOK);
    });
    window->DoEventCommandProcess(NCommand{FourCharCode("RCom")});
    EXPECT_TRUE(shown);

    // A seat the person took over at the end of the auction is given back.
    ePlayer const declarer = Table().m_declarer;
    if (declarer != NO_PLAYER) {
        ePlayer const defender = static_cast<ePlayer>((declarer + 1) & 3);
        Session().m_command.m_player = declarer;
        Session().m_command.m_variety = CV_PERMANENTLY_HUMAN;
        Session().mStep(false);
        Session().m_seatsSwapped = true;
        Session().m_swappedSeat = defender;
        EXPECT_TRUE(uUndoSeatSwap(Session()));
        EXPECT_FALSE(Table().m_permanentHumanSeats[declarer]);
        EXPECT_TRUE(Table().m_permanentHumanSeats[defender]);
        EXPECT_FALSE(Session().m_seatsSwapped);
        EXPECT_EQ(Session().m_swappedSeat, NO_PLAYER);
    }

    // Looking changes nothing; choosing a card to change takes the play back to it.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->GetCellRect(12, lastSeat).center());
    EXPECT_EQ(Table().m_trick, 13);
    Session().m_forcePlayPending = true;
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->GetCellRect(12, lastSeat).center());
    Session().m_forcePlayPending = false;
    EXPECT_EQ(Table().m_trick * 4 + Table().m_cardsInTrick, 51);
    EXPECT_EQ(Table().m_playerToAct, lastSeat);
    EXPECT_TRUE(window->GetOrvellView()->IsHandVisible(lastSeat));
    QCoreApplication::processEvents();
    EXPECT_EQ(complete->GetReviewPlayPanel(), nullptr);  // closed, and the window told
    EXPECT_NE(complete->GetReviewBiddingPanel(), nullptr);
    EXPECT_EQ(CReviewPlayPanel::GetExisting(), nullptr);

    // Closing the window by its close box ends the session.
    QTest::mouseClick(Complete()->GetCloseButton(), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return Session().m_tableSupervisor == nullptr; }));
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    EXPECT_EQ(CLastTrickPanel::GetExisting(), nullptr);
}

// Replay starts the same deal over; Score Deal shows the rubber sheet, then
// the next deal; Next Deal answered No keeps the finished deal to be scored;
// answered Yes it skips to the next one unscored.
TEST_F(ReviewFixture, ReplayScoreDealAndNextDeal) {
    StartGame(1);
    PlayToDealComplete();
    CDeal const dealt = Table().m_deal;
    Press(FourCharCode("Rply"));
    ASSERT_TRUE(Wait([&] { return !window->m_dealCompletePanel && Session().m_tableState != END_OF_CARDPLAY; }));
    EXPECT_EQ(Table().m_deal, dealt);
    EXPECT_LE(Session().m_tableState, DURING_AUCTION);
    PlayToDealComplete();
    EXPECT_EQ(Table().m_deal, dealt);

    CRubberScore const promised = uRubberAfterDeal(Table());
    long const firstDeal = Table().m_dealNumber;
    AnswerSheets(kCommandOK, QStringLiteral("review-rubber-sheet"));
    Press(kCommandOK);
    ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != firstDeal && Session().m_tableState >= START_OF_AUCTION; }));
    EXPECT_EQ(Table().m_rubberScore, promised);
    EXPECT_TRUE(sheetText.contains(QString::number(promised.m_aRubberTotal[EAST_WEST])));
    // Display Score shows the same sheet while the next deal is under way.
    QString const scored = sheetText;
    sheetText.clear();
    ASSERT_TRUE(Wait([&] { return Idle(); }));
    window->DoEventCommandProcess(NCommand{FourCharCode("DsSc")});
    EXPECT_EQ(sheetText, scored);

    PlayToDealComplete();
    CRubberScore const before = Table().m_rubberScore;
    long const secondDeal = Table().m_dealNumber;
    // No keeps the finished deal: its window comes back and the deal can still be scored.
    boxes.Answer(kMessageBoxSecondButton);
    Press(FourCharCode("Deal"));
    ASSERT_TRUE(Wait([&] { return window->m_dealCompletePanel != nullptr; }));
    ASSERT_NE(Session().m_tableSupervisor, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_PLAY_BRIDGE);
    EXPECT_EQ(Session().m_tableState, END_OF_CARDPLAY);
    EXPECT_EQ(Table().m_dealNumber, secondDeal);
    EXPECT_EQ(Table().m_rubberScore, before);
    CRubberScore const scoredToo = uRubberAfterDeal(Table());
    Press(kCommandOK);
    ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != secondDeal && Session().m_tableState >= START_OF_AUCTION; }));
    EXPECT_EQ(Table().m_rubberScore, scoredToo);

    PlayToDealComplete();
    CRubberScore const third = Table().m_rubberScore;
    long const thirdDeal = Table().m_dealNumber;
    boxes.Answer(kMessageBoxFirstButton);  // yes, skip it
    Press(FourCharCode("Deal"));
    ASSERT_TRUE(Wait([&] { return Table().m_dealNumber != thirdDeal && Session().m_tableState >= START_OF_AUCTION; }));
    EXPECT_EQ(Table().m_rubberScore, third);
    EXPECT_EQ(boxes.GetTexts().back(), QStringLiteral("Are you sure you want to skip to the next deal?"));
}

// Chicago rubber: four deals with the game's dealers and vulnerability, the
// part scores carried, Next Deal disabled, and the end of the game.
TEST_F(ReviewFixture, ChicagoRubberPlaysFourDealsThenEnds) {
    StartGame(3);
    for (int deal = 1; deal <= 4; ++deal) {
        ASSERT_TRUE(Wait([&] { return Session().m_chicagoDeal == deal && Session().m_tableState >= START_OF_AUCTION; }));
        sChicagoBoard const board = uChicagoBoard(deal);
        EXPECT_EQ(Table().m_dealer, board.dealer) << deal;
        EXPECT_EQ(Table().m_vulnerable[NORTH_SOUTH], board.nsVulnerable) << deal;
        EXPECT_EQ(Table().m_vulnerable[EAST_WEST], board.ewVulnerable) << deal;
        EXPECT_EQ(Table().m_partScores[NORTH_SOUTH], Table().m_rubberScore.m_aPartScore[NORTH_SOUTH]) << deal;
        EXPECT_EQ(Table().m_partScores[EAST_WEST], Table().m_rubberScore.m_aPartScore[EAST_WEST]) << deal;
        EXPECT_EQ(Session().m_topLeftTexts[0].ToQString(), QStringLiteral("Chicago Rubber"));
        EXPECT_EQ(Session().m_topLeftTexts[1].ToQString(), uBoardOfText(deal, 4));
        PlayToDealComplete();
        EXPECT_FALSE(Complete()->GetButton(FourCharCode("Deal"))->isEnabled());
        EXPECT_TRUE(Complete()->GetScoreText().startsWith(QStringLiteral("Chicago Rubber, ") + uBoardOfText(deal, 4)));
        if (deal == 2) {
            QTest::mouseClick(Complete()->GetButton(FourCharCode("RvBd")), Qt::LeftButton);
            QTest::mouseClick(Complete()->GetButton(FourCharCode("RvPl")), Qt::LeftButton);
            ExpectClearOfEachOther({Complete()->GetReviewBiddingPanel(), Complete(), Complete()->GetReviewPlayPanel()});
            NScreenshot::Save(*window->GetWindow(), "review-chicago");
        }
        Press(kCommandOK);
    }
    ASSERT_TRUE(Wait([&] { return Session().m_tableSupervisor == nullptr; }));
    EXPECT_EQ(boxes.GetTexts().back(), QStringLiteral("You have finished the four deal game."));
    EXPECT_EQ(Session().m_chicagoDeal, 0);
    EXPECT_TRUE(Session().m_topLeftTexts[0].ToQString().isEmpty());
}

// Duplicate: the first table's result, the replay at the other table (quick,
// watched), the second table compared in IMPs; Replay disabled at the second table.
TEST_F(ReviewFixture, DuplicateReplayAtTheOtherTable) {
    StartGame(0);
    PlayToDealComplete();
    CDeal const dealt = Table().m_deal;
    EXPECT_TRUE(Complete()->GetButton(FourCharCode("Rply"))->isEnabled());
    EXPECT_TRUE(Complete()->GetScoreText().startsWith(QStringLiteral("Table 1")));
    NScreenshot::Save(*window->GetWindow(), "review-duplicate-first");
    AnswerSheets(kCommandOK, QStringLiteral("review-duplicate-sheet-first"));
    boxes.Answer(kMessageBoxFirstButton);  // quick replay
    Press(kCommandOK);
    PlayToDealComplete();
    EXPECT_EQ(Table().m_deal, dealt);
    EXPECT_TRUE(Table().m_duplicateScore.m_secondTableNext);
    EXPECT_FALSE(Complete()->GetButton(FourCharCode("Rply"))->isEnabled());
    CDuplicateScore const promised = uDuplicateAfterDeal(Table());
    EXPECT_TRUE(Complete()->GetScoreText().contains(QStringLiteral("IMPs")));
    QTest::mouseClick(Complete()->GetButton(FourCharCode("RvBd")), Qt::LeftButton);
    QTest::mouseClick(Complete()->GetButton(FourCharCode("RvPl")), Qt::LeftButton);
    ExpectClearOfEachOther({Complete()->GetReviewBiddingPanel(), Complete(), Complete()->GetReviewPlayPanel()});
    NScreenshot::Save(*window->GetWindow(), "review-duplicate-second");
    AnswerSheets(kCommandOK, QStringLiteral("review-duplicate-sheet"));
    Press(kCommandOK);
    ASSERT_TRUE(Wait([&] { return !(Table().m_deal == dealt) && Session().m_tableState >= START_OF_AUCTION; }));
    // The match totals as promised; the deal's own table scores are cleared for the next deal.
    EXPECT_EQ(Table().m_duplicateScore.m_aImps, promised.m_aImps);
    EXPECT_EQ(Table().m_duplicateScore.m_lastImps, promised.m_lastImps);
    EXPECT_EQ(Table().m_duplicateScore.m_boardsCompared, 1);

    // The next deal: its sheet's Next Deal goes straight on, with no replay.
    PlayToDealComplete();
    CDeal const second = Table().m_deal;
    AnswerSheets(FourCharCode("Deal"), QStringLiteral("review-duplicate-sheet-next"));
    Press(kCommandOK);
    ASSERT_TRUE(Wait([&] { return !(Table().m_deal == second) && Session().m_tableState >= START_OF_AUCTION; }));
    EXPECT_FALSE(Table().m_duplicateScore.m_secondTableNext);
    EXPECT_EQ(Table().m_duplicateScore.m_boardsCompared, 1);
}

// Both replay options: the replay runs unseen at level 0 and ends at the
// deal-complete window; the levels return once it is scored.
TEST_F(ReviewFixture, InvisibleImmediateReplay) {
    app->GetPreferences().SetValue(kPrefDRInvisibleKey, true);
    app->GetPreferences().SetValue(kPrefDRImmediateKey, true);
    StartGame(0);
    sPlayingLevel own;
    own.m_biddingLevel = 1;
    Session().m_pairProfiles[NORTH_SOUTH].m_playingLevel = own;
    PlayToDealComplete();
    AnswerSheets(kCommandOK, QStringLiteral("review-duplicate-sheet-unseen"));
    Press(kCommandOK);
    PlayToDealComplete();
    EXPECT_TRUE(Table().m_duplicateScore.m_secondTableNext);
    EXPECT_EQ(Table().m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel, 0);
    EXPECT_EQ(Session().m_savedLevels[NORTH_SOUTH], own);
    Press(kCommandOK);
    ASSERT_TRUE(Wait([&] { return Session().m_tableState >= START_OF_AUCTION && Session().m_tableState <= END_OF_CARDPLAY &&
                                  !Table().m_duplicateScore.m_secondTableNext; }));
    EXPECT_EQ(Table().m_profiles[NORTH_SOUTH].m_playingLevel, own);
    EXPECT_EQ(Session().m_pairProfiles[NORTH_SOUTH].m_playingLevel, own);
}

// With the swap flag set and no table, nothing is stepped and the flag stays.
TEST_F(ReviewFixture, SeatSwapLeftAloneWithoutATable) {
    Session().m_seatsSwapped = true;
    Session().m_swappedSeat = SOUTH;
    EXPECT_FALSE(uUndoSeatSwap(Session()));
    EXPECT_TRUE(Session().m_seatsSwapped);
    EXPECT_EQ(Session().m_swappedSeat, SOUTH);
}

}  // namespace

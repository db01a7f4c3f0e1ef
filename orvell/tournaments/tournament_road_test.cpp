// A person's road through a tournament, driven as a person drives it on a
// virtual display: the tournament and its session chosen in the lists, each
// board bid with the bidding box and played with clicks on the cards, the
// board's scores after each one and the final standings after the last; and
// the progress window that then shows the whole session played.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTreeWidget>

#include "kit/screenshot.h"
#include "kit/widget_message_boxes.h"
#include "orvell/match/player_name.h"
#include "orvell/tournaments/qv_list.h"
#include "orvell/tournaments/qv_review.h"
#include "orvell/tournaments/qv_score.h"
#include "orvell/tournaments/qv_session_list.h"
#include "orvell/tournaments/tournament_commands.h"
#include "orvell/dealing/person_test_support.h"
#include "orvell/practice/practice_test_support.h"
#include "orvell/views/call_button.h"
#include "orvell/table/click_view.h"
#include "orvell/table/orvell_view.h"

namespace {

class TournamentRoad : public CPracticeWindowFixture {
protected:
    TournamentRoad() {
        uRegisterTournamentCommands();
        CMainWindow::uSetPlayerNameAsker(&CPlayerName::uAskTournamentPlayerName);
        NMessageBox::SetService(&widgets);
        // The person reads each message the table shows (the declarer's
        // partner told to play from the bottom, ...) and presses its default button.
        QObject::connect(&m_reader, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            m_messages.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_reader.start(200);
    }
    ~TournamentRoad() override {
        NMessageBox::SetService(&boxes);
        CMainWindow::uSetPlayerNameAsker({});
    }

    static void Click(QWidget& window, char const* name) {
        auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void ClickRow(QListWidget* list, QString const& title) {
        auto const found = list->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << title.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    // South's calls with the bidding box, South's cards clicked on the table,
    // and a click on the table where it waits for one.
    void PersonCalls(int call) override {
        QAbstractButton* button =
            window->m_auctionPanel->GetButtons()->GetButton(call <= REDOUBLE && call != PASS ? 1 : call);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void PersonPlays(sCard card) override {
        COrvellView* view = window->GetOrvellView();
        view->mLayoutAll();
        sHandLayout const hand = view->GetHandLayout(Table().m_playerToAct);
        int index = -1;
        for (int j = 0; j < hand.count; ++j) {
            if (hand.cards[j] == card) index = j;
        }
        ASSERT_GE(index, 0);
        int const before = Table().m_trick * 4 + Table().m_cardsInTrick;
        QTest::mouseClick(view, Qt::LeftButton, {}, hand.rects[index].topLeft() + QPoint(3, 3));
        ASSERT_TRUE(Wait([&] {
            return Idle() &&
                   (Table().m_trick * 4 + Table().m_cardsInTrick != before || Session().m_tableState == END_OF_CARDPLAY);
        }));
    }
    void PersonClicksToGoOn() override {
        QTest::mouseClick(window->GetClickView(), Qt::LeftButton, {}, window->GetClickView()->rect().center());
    }

    NWidgetMessageBoxes widgets;
    CPerson person;
    QTimer m_reader;
    std::vector<QString> m_messages;
};

TEST_F(TournamentRoad, ATournamentChosenItsBoardsPlayedAndTheStandingsSeen) {
    ThinkQuickly();
    person.OnModal<CQVList>("the tournament list", [](CQVList& list) {
        NScreenshot::Save(list, "road_tournament_list");
        EXPECT_FALSE(list.GetNextButton()->isEnabled());
        ClickRow(list.GetList(), "Spring 2026 Orvell Club Pairs");
        Click(list, "ok0");
    });
    person.OnModal<CQVSessionList>("the session list", [](CQVSessionList& sessions) {
        ASSERT_EQ(sessions.GetList()->count(), 2);
        ClickRow(sessions.GetList(), "Spring 2026 Club Pairs, First Session");
        NScreenshot::Save(sessions, "road_tournament_sessions");
        Click(sessions, "ok0");
    });
    person.OnModal<CPlayerName>("the player's name", [](CPlayerName& dialog) {
        QTest::keyClicks(dialog.GetNameField(), "Alice");
        NScreenshot::Save(dialog, "road_tournament_player_name");
        Click(dialog, "ok0");
    });
    QTimer::singleShot(0, window->GetWindow(), [this] { ClickStartViewButton(7); });
    ASSERT_TRUE(person.Run(120000));
    ASSERT_EQ(Session().m_gameMode, GAME_MODE_TOURNAMENT);
    EXPECT_EQ(Session().m_tournamentSession->m_humanPairName, "Alice");

    for (int board = 1; board <= 4; ++board) {
        ASSERT_TRUE(Wait([&] { return Idle() && PersonToAct(); })) << "board " << board;
        EXPECT_EQ(Session().m_topLeftTexts[3].ToQString(), QStringLiteral("Board %1 of 4").arg(board));
        if (board == 1) NScreenshot::Save(*window->GetWindow(), "road_tournament_board");
        person.OnModal<CQVScore>("the board's scores", [board](CQVScore& scores) {
            EXPECT_FALSE(scores.IsShowingCumulative());
            // The field's eight results and the person's.
            EXPECT_EQ(scores.GetScoreList()->topLevelItemCount(), 9);
            if (board == 1) NScreenshot::Save(scores, "road_tournament_board_scores");
            if (board < 4) {
                Click(scores, "ok0");
                return;
            }
            // After the last board: the final standings, then Cancel ends the session.
            EXPECT_FALSE(scores.GetOKButton()->isEnabled());
            Click(scores, "Togg0");
            EXPECT_TRUE(scores.IsShowingCumulative());
            EXPECT_EQ(scores.GetCumulList()->topLevelItemCount(), 9);
            NScreenshot::Save(scores, "road_tournament_standings");
            Click(scores, "not0");
        });
        PlayTheDealAsThePerson();
        ASSERT_TRUE(person.Run(120000)) << "board " << board;
    }
    ASSERT_TRUE(Wait([&] { return Session().m_gameMode == GAME_MODE_NONE; }));

    // The progress window shows the session played to its end.
    person.OnModal<CQVList>("the tournament list", [](CQVList& list) {
        ClickRow(list.GetList(), "Spring 2026 Orvell Club Pairs");
        Click(list, "Scor0");
        Click(list, "not0");
    });
    person.OnModal<CQVReview>("the progress", [](CQVReview& review) {
        ASSERT_EQ(review.GetRows().size(), 2u);
        EXPECT_EQ(review.GetRows()[0].progress, "4/4");
        EXPECT_EQ(review.GetRows()[1].progress, "0/4");
        NScreenshot::Save(review, "road_tournament_progress");
        Click(review, "ok0");
    });
    QTimer::singleShot(0, window->GetWindow(), [this] { ClickStartViewButton(7); });
    ASSERT_TRUE(person.Run(120000));
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

}  // namespace

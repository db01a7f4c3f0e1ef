// A person's road through the analysis panels, on a virtual X display when
// there is one: Play Bridge on the opening screen; in the auction, the hand
// evaluation and the par contract chosen from the View menu; in the play,
// the double-dummy panel with its full search; after the deal, the par
// contract again. The person calls and plays with the keyboard.
#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/shell/start_view.h"
#include "orvell/views/auction_panel.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_panels.h"

namespace {

class AnalysisRoadTest : public CAnalysisFixture {
protected:
    AnalysisRoadTest() : CAnalysisFixture(1) { window->GetWindow()->resize(1280, 800); }

    bool Wait(std::function<bool()> const& done) { return QTest::qWaitFor([&] { return done(); }, 30000); }
    bool Idle() { return !window->m_playThread && !window->m_hintThread && !Session().m_analysisRunning; }
    bool PersonToAct(bool inPlay) {
        if (!Idle() || window->IsWaitingForClick() || window->m_auctionOverPanel || window->m_dealCompletePanel) {
            return false;
        }
        int const s = Session().m_tableState;
        ePlayer const seat = Table().m_playerToAct;
        bool const stage = inPlay ? s == START_OF_CARDPLAY || s == DURING_CARDPLAY : s == START_OF_AUCTION || s == DURING_AUCTION;
        return stage && seat != NO_PLAYER && Table().m_humanSeats[seat];
    }
    void Screenshot(QWidget* panel, QString const& name) {
        // The game window with the panel over it, as the person sees them.
        QImage picture = window->GetWindow()->grab().toImage();
        QPainter painter(&picture);
        painter.drawPixmap(panel->frameGeometry().topLeft() - window->GetWindow()->frameGeometry().topLeft(), panel->grab());
        painter.end();
        NScreenshot::Save(picture, name);
    }
};

TEST_F(AnalysisRoadTest, ThePanelsDuringAndAfterADeal) {
    Session().m_randomSeed = 21 ^ 85001562;
    ASSERT_TRUE(Session().mCreateTS());
    ThinkQuickly();
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.EndWithCommand(kCommandOK); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->GetWindow()));
    CStartView* start = window->GetStartView();
    CStartView::sArea const play = start->GetArea(1);
    double const s = start->GetScale();
    QTest::mouseClick(start, Qt::LeftButton, {},
                      QPoint(static_cast<int>((start->GetOriginX() + (play.left + play.right) / 2) * s),
                             static_cast<int>((play.top + play.bottom) / 2 * s)));
    ASSERT_TRUE(Wait([&] { return PersonToAct(false); }));

    // In the auction: how the computer values South's hand, and the par contract.
    ASSERT_TRUE(ChooseFromViewMenu("Eval"));
    CHandEvalPanel* evaluation = CHandEvalPanel::GetExisting();
    ASSERT_NE(evaluation, nullptr);
    EXPECT_TRUE(evaluation->windowTitle().endsWith(QStringLiteral("(South)")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(evaluation));
    Screenshot(evaluation, "road-hand-evaluation");
    evaluation->close();
    ASSERT_TRUE(ChooseFromViewMenu("ParC"));
    CParContractWindow* par = CParContractWindow::GetExisting();
    ASSERT_NE(par, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(par));
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
    // Beside the bidding panel, which it leaves uncovered.
    CAuctionPanel* bidding = window->m_auctionPanel;
    ASSERT_NE(bidding, nullptr);
    EXPECT_GT(par->frameGeometry().left(), bidding->mapToGlobal(QPoint(bidding->width(), 0)).x());
    Screenshot(par, "road-par-contract");
    QTest::mouseClick(par->findChild<QAbstractButton*>("ok0"), Qt::LeftButton);
    ASSERT_TRUE(Wait([&] { return CParContractWindow::GetExisting() == nullptr; }));

    // The person passes throughout, with the keyboard.
    while (Wait([&] { return PersonToAct(false) || window->m_auctionOverPanel || window->m_dealCompletePanel; }) &&
           PersonToAct(false)) {
        QTest::keyClick(window->m_auctionPanel, Qt::Key_P);
        QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
    }
    ASSERT_TRUE(window->m_auctionOverPanel) << "the deal was passed out";
    EXPECT_FALSE(ChooseFromViewMenu("Eval"));  // the auction is over
    QTest::mouseClick(static_cast<CDealPanel*>(window->m_auctionOverPanel.data())->GetButton(TableEvents::kStartPlay),
                      Qt::LeftButton);

    // In the play: the double-dummy panel's full search, with the table waiting meanwhile.
    bool searched = false;
    while (Wait([&] { return PersonToAct(true) || window->IsWaitingForClick() || window->m_dealCompletePanel; }) &&
           !window->m_dealCompletePanel) {
        if (window->IsWaitingForClick()) {
            QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
            continue;
        }
        if (!searched && Table().m_trick >= 2) {
            ASSERT_TRUE(ChooseFromViewMenu("DblD"));
            CDoubleDummyPanel* panel = CDoubleDummyPanel::GetExisting();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
            QTest::mouseClick(panel->findChild<QAbstractButton*>("Full0"), Qt::LeftButton);
            ASSERT_TRUE(Wait([&] { return !Session().m_analysisRunning; }));
            EXPECT_EQ(panel->GetText().count(QStringLiteral(" more tricks\n")) >= 2, true) << panel->GetText().toStdString();
            Screenshot(panel, "road-double-dummy");
            panel->close();
            searched = true;
        }
        // A hint marks the card; Return plays it.
        int const before = Table().m_trick * 4 + Table().m_cardsInTrick;
        window->DoEventCommandProcess(NCommand{FourCharCode("Hint")});
        ASSERT_TRUE(Wait([&] { return Idle() && (window->m_hintShown || window->IsWaitingForClick()); }));
        if (!window->m_hintShown) continue;  // the table waits for a click first
        QTest::keyClick(window->GetWindow(), Qt::Key_Return);
        ASSERT_TRUE(Wait([&] { return Idle() && Table().m_trick * 4 + Table().m_cardsInTrick > before; }));
    }
    EXPECT_TRUE(searched);
    ASSERT_TRUE(window->m_dealCompletePanel);

    // After the deal: the par contract still; double dummy and hand evaluation are for the play and the auction.
    EXPECT_FALSE(ChooseFromViewMenu("DblD"));
    EXPECT_FALSE(ChooseFromViewMenu("Eval"));
    ASSERT_TRUE(ChooseFromViewMenu("ParC"));
    par = CParContractWindow::GetExisting();
    ASSERT_NE(par, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(par));
    Screenshot(par, "road-par-contract-after-the-deal");
}

}  // namespace

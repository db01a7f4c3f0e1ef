// The flowchart window from the game window's command: the chart the
// computer follows for the seat to call, its path marked, the cursor keys,
// and the case of no chart.
#include <QListWidget>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/flowchart/flowchart_intro_window.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/shell/table_command_rules.h"

namespace {

const tFourCharCode kFlow = FourCharCode("Flow");

struct sChartCase {
    const char* pbn;
    ePlayer dealer;
    std::vector<int> calls;
    const char* title;
    const char* screenshot;
};

class FlowchartWindowTest : public CAnalysisFixture {
protected:
    FlowchartWindowTest()
    {
        uRegisterWindowCommand(kFlow, &CFlowchartIntroWindow::uShowForTable);
    }
    ~FlowchartWindowTest() override
    {
        delete CFlowchartIntroWindow::GetExisting();
        uRegisterWindowCommand(kFlow, nullptr);
    }

    // The table on the deal with these calls made, dealer first.
    void Deal(char const* pbn, ePlayer dealer, std::vector<int> const& calls)
    {
        // Every seat is the person's, so the test makes each call.
        for (char const* key : {kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey, kPrefPlayerTypeSouthKey,
                                kPrefPlayerTypeWestKey})
            app->GetPreferences().SetValue(key, 1u);
        CAnalysisFixture::Deal(pbn, dealer);
        COrvellState& s = Session();
        for (int call : calls) {
            s.m_command.m_variety = CV_CALL;
            s.m_command.m_player = s.m_tableSupervisor->m_playerToAct;
            s.m_command.m_call = call;
            s.mStep(true);
            ASSERT_EQ(s.m_lastErrorCode, TS_NO_ERROR) << call;
        }
    }

    void Check(sChartCase const& c)
    {
        Deal(c.pbn, c.dealer, c.calls);
        CFlowchartIntroWindow* flowcharts = Show();
        ASSERT_NE(flowcharts, nullptr);
        CTableSupervisor const& table = *Session().m_tableSupervisor;
        const int chart = flowcharts->GetScreen()->mWhichFlowchartIndex(table.m_hintChartName);
        ASSERT_GE(chart, 0) << table.m_hintChartName;
        EXPECT_EQ(table.m_numCalls, static_cast<int>(c.calls.size()));
        if (c.title) {
            EXPECT_EQ(flowcharts->GetChartTitle().toStdString(), c.title);
        }
        EXPECT_EQ(flowcharts->GetChartList()->currentRow(), chart);
        EXPECT_FALSE(flowcharts->GetIntroText().isEmpty());
        EXPECT_TRUE(flowcharts->GetStatusText().isEmpty()) << flowcharts->GetStatusText().toStdString();
        flowcharts->resize(1180, 720);
        // Walked with Space, the path goes from the start box to a box that
        // ends the walk; the first box is the chart's start.
        const std::vector<std::string> boxes = PathBoxes(*flowcharts);
        NScreenshot::Save(*flowcharts, c.screenshot);
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes.front(), "RootNode");
        EXPECT_EQ(flowcharts->GetCommentText().toStdString().substr(0, boxes.back().size()), boxes.back());
        // Home goes back to the start box of the chart the cursor is in, and "n"/"y"
        // follow the links of a decision.
        QWidget* view = flowcharts->findChild<QScrollArea*>("ChartArea")->widget();
        QTest::keyClick(view, Qt::Key_Home);
        EXPECT_EQ(flowcharts->GetScreen()->m_currentElement, 0);
        QTest::keyClick(view, Qt::Key_N);
        EXPECT_EQ(flowcharts->GetScreen()->m_cursor.m_x, 0);
        EXPECT_GT(flowcharts->GetScreen()->m_cursor.m_y, 0);
        QTest::keyClick(view, Qt::Key_Up);
        EXPECT_EQ(flowcharts->GetScreen()->m_cursor.m_y, 0);
        QTest::keyClick(view, Qt::Key_Y);
        EXPECT_EQ(flowcharts->GetScreen()->m_cursor.m_x, 1);
    }

    CFlowchartIntroWindow* Show()
    {
        window->DoEventCommandProcess(NCommand{kFlow});
        return CFlowchartIntroWindow::GetExisting();
    }

    // The names of the boxes on the marked path, in the charts it went through.
    static std::vector<std::string> PathBoxes(CFlowchartIntroWindow& flowcharts)
    {
        std::vector<std::string> boxes;
        CFlowchartScreen& screen = *flowcharts.GetScreen();
        for (int steps = 0; steps < 500; ++steps) {
            boxes.push_back(screen.m_elements.at(screen.m_currentChart).at(screen.m_currentElement).m_boxLines.at(0));
            const std::string chart = screen.m_cursor.m_chartName;
            const int element = screen.m_currentElement;
            QTest::keyClick(flowcharts.findChild<QScrollArea*>("ChartArea")->widget(), Qt::Key_Space);
            if (screen.m_cursor.m_chartName == chart && screen.m_currentElement == element) break;
        }
        return boxes;
    }
};

TEST_F(FlowchartWindowTest, AnOpening)
{
    Check({"S:AKJ52.KQ3.A84.72 T98.AJ2.KQJ3.K86 Q63.T9854.T6.A93 74.76.9752.QJT54", SOUTH, {},
           "Deciding on an Opening Bid", "flowchart-opening"});
}

TEST_F(FlowchartWindowTest, AResponse)
{
    Check({"N:AKJ52.KQ3.A84.72 T98.AJ2.KQJ3.K86 Q63.T9854.T6.A93 74.76.9752.QJT54", NORTH, {ONE_SPADE, PASS},
           "Responding to an Opening Suit Bid", "flowchart-response"});
}

// Responder's rebid after Stayman: the path goes on from the chart chosen into the charts it hands over to.
TEST_F(FlowchartWindowTest, AConventionalContinuation)
{
    Check({"N:AQ5.KJ4.KQ93.A82 T98.A2.J6542.K76 KJ62.Q9853.T.QJ3 743.T76.A87.T954", NORTH,
           {ONE_NOTRUMP, PASS, TWO_CLUBS, PASS, TWO_DIAMONDS, PASS}, nullptr, "flowchart-continuation"});
}

TEST_F(FlowchartWindowTest, NoChartForTheSeatAndNoGame)
{
    // Before any deal there is no table: the command does nothing.
    EXPECT_EQ(Show(), nullptr);
    CFlowchartIntroWindow* flowcharts = CFlowchartIntroWindow::GetInstance(window->GetWindow());
    ASSERT_NE(flowcharts, nullptr);
    flowcharts->SetFlowchartScreen(std::make_unique<CFlowchartScreen>("/nonexistent/"), -1);
    EXPECT_EQ(flowcharts->GetStatusText(), QStringLiteral("The computer follows no flowchart for this call."));
    EXPECT_EQ(flowcharts->GetChartList()->count(), CFlowchartScreen::kNumberOfCharts);
    // A chart whose file is missing opens as the one box saying so.
    flowcharts->GetChartList()->setCurrentRow(4);
    flowcharts->DoEventCommandProcess(NCommand{CFlowchartIntroWindow::kOpenChart});
    EXPECT_EQ(flowcharts->GetStatusText(), QStringLiteral("This flowchart could not be read."));
    EXPECT_EQ(flowcharts->GetCommentText(), QStringLiteral("Unable to read this flowchart."));
}

}  // namespace

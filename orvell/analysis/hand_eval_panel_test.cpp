// The hand-evaluation panel: the figures of the hand to act, the half-trick
// texts, and the explanations chosen from its popup.
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"

namespace {

class HandEvalPanelTest : public CAnalysisFixture {
protected:
    void SetPointCount(eBiddingConventionCardValue method) {
        for (sPairProfile& profile : Session().m_pairProfiles) {
            profile.m_conventionCard.mSet(POINT_COUNTING_METHOD, method, false);
        }
    }
    CHandEvalPanel* Open() {
        Command(AnalysisCommands::kHandEvaluation);
        return CHandEvalPanel::GetExisting();
    }
};

// South deals and is to act with AKQ2 K5 Q432 J32, counting short suits.
TEST_F(HandEvalPanelTest, TheFiguresOfTheHandToAct) {
    SetPointCount(SHORT_SUIT_POINT_COUNT);
    Deal("S:AKQ2.K5.Q432.J32 JT98.AQJ.AKJ.AKQ 765.T987.T98.T98 43.6432.765.7654", SOUTH);
    CHandEvalPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->windowTitle().endsWith(QStringLiteral(" (South)"))) << panel->windowTitle().toStdString();
    // Rows: high card, distribution, bidding and total points, quick and
    // playing tricks; columns clubs, diamonds, hearts, spades, total.
    char const* const expected[6][5] = {
        {"1", "2", "3", "9", "15"},   {"0", "0", "1", "0", "1"},    {"0", "0", "0", "0", "0"},
        {"1", "2", "4", "9", "16"},   {"0", "0", "½", "3", "3½"},  {"0", "0", "½", "3", "3½"},
    };
    for (int row = 0; row < 6; ++row) {
        for (int id = 0; id < 5; ++id) {
            EXPECT_EQ(panel->GetCellText(row, id), QString::fromUtf8(expected[row][id]))
                << CHandEvalPanel::kRows[row] << id;
        }
    }
    EXPECT_EQ(panel->GetExplanation(), OrvellStringTable::GetString(5600).ToQString());
    NScreenshot::Save(*panel, "hand-evaluation");
    // Asked for again, the same panel comes forward.
    EXPECT_EQ(Open(), panel);
}

TEST(HandEvalPanelTexts, HalfTricks) {
    struct Case {
        int halves;
        char const* text;
    } const cases[] = {{0, "0"}, {1, "½"}, {2, "1"}, {3, "1½"}, {4, "2"}, {7, "3½"}};
    for (Case const& c : cases) EXPECT_EQ(CHandEvalPanel::uHalfTricks(c.halves), QString::fromUtf8(c.text)) << c.halves;
}

// Each item of the popup explains its count; the distribution points follow
// the point-count method of the profile of the seat to act.
TEST_F(HandEvalPanelTest, TheExplanationsOfThePopup) {
    struct Method {
        eBiddingConventionCardValue method;
        int text;
    } const methods[] = {{LONG_SUIT_POINT_COUNT, 9051}, {SHORT_SUIT_POINT_COUNT, 9052},
                         {LA_MAJEURE_POINT_COUNT, 9053}, {FORUM_D_POINT_COUNT, 9054},
                         {STANDARD_AMERICAN, 9052}};  // not a count: the short-suit count, as the evaluation's
    for (Method const& m : methods) {
        EXPECT_EQ(CHandEvalPanel::uExplanation(2, m.method), OrvellStringTable::GetString(m.text).ToQString()) << m.text;
    }
    SetPointCount(FORUM_D_POINT_COUNT);
    Deal("S:AKQ2.K5.Q432.J32 JT98.AQJ.AKJ.AKQ 765.T987.T98.T98 43.6432.765.7654", SOUTH);
    CHandEvalPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* popup = panel->findChild<QComboBox*>("ExPB0");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->count(), 6);
    // The person steps through the items with the arrow key.
    QStringList seen{panel->GetExplanation()};
    for (int item = 2; item <= 6; ++item) {
        QTest::keyClick(popup, Qt::Key_Down);
        ASSERT_EQ(popup->currentIndex(), item - 1);
        QString const text = panel->GetExplanation();
        EXPECT_FALSE(text.isEmpty()) << item;
        EXPECT_FALSE(seen.contains(text)) << item;
        seen << text;
    }
    EXPECT_EQ(seen[1], OrvellStringTable::GetString(9054).ToQString());
    // A text made of several: every one of them is in the string table.
    EXPECT_TRUE(seen[2].startsWith(OrvellStringTable::GetString(5606).ToQString()));
    EXPECT_TRUE(seen[2].endsWith(OrvellStringTable::GetString(5610).ToQString()));
}

}  // namespace

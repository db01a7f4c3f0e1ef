// The double-dummy panel: its three searches' texts for known positions, its
// buttons, the searches on a worker thread while the table takes no step,
// and the panel closed while a search runs.
#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/supervisor/position_test_support.h"
#include "kit/localization.h"
#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"

namespace {

class DoubleDummyPanelTest : public CAnalysisFixture {
protected:
    // The table in a position of the play: the remaining hands (those who
    // played to the trick one card shorter), the trick so far from its leader.
    void Position(char const* pbn, int leader, std::vector<sCard> const& trick = {}) {
        Deal("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", NORTH);
        LoadPosition(Table(), Ending(pbn, NOTRUMP, leader, trick), SOUTH);
        Session().m_tableState = DURING_CARDPLAY;
    }
    CDoubleDummyPanel* Open() {
        Command(AnalysisCommands::kDoubleDummy);
        return CDoubleDummyPanel::GetExisting();
    }
    QAbstractButton* Button(CDoubleDummyPanel& panel, char const* name) {
        return panel.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    // The button clicked; the text once the search is done.
    QString Search(CDoubleDummyPanel& panel, char const* button) {
        QTest::mouseClick(Button(panel, button), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Session().m_analysisRunning; }, 20000));
        return panel.GetText();
    }
};

// West leads with the last heart and two losing clubs; North plays to a
// heart lead holding the ace and the four.
TEST_F(DoubleDummyPanelTest, TheTextsOfTheThreeSearches) {
    struct Case {
        char const* pbn;
        int leader;
        std::vector<sCard> trick;
        char const* button;
        char const* text;
        std::vector<char const*> disabled;
    } const cases[] = {
        {"N:...AKQ ..AKQ. AKQ... .T..32", WEST, {}, "Full0",
         "Single Best Card:\n10 of Hearts for 1 more tricks\n"
         " \nYou can make 1 more tricks with: \n\t10 of Hearts\n"
         " \n2 of Clubs for 0 more tricks\n3 of Clubs for 0 more tricks\n10 of Hearts for 1 more tricks\n",
         {"Quik0", "Elab0", "Full0"}},
        // Following suit: only the hearts count; equal best cards highest first.
        {"N:.A4..2 ..AKQ. AKQ... .T9..", WEST, {sCard(HEARTS, 64)}, "Elab0",
         " \nYou can make 2 more tricks with: \n\tA of Hearts\n\t4 of Hearts\n", {"Quik0", "Elab0"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.pbn);
        Position(c.pbn, c.leader, c.trick);
        CDoubleDummyPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        QString const text = Search(*panel, c.button);
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.text))) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Single Best Card:\n"))) << text.toStdString();
        for (char const* name : {"Quik0", "Elab0", "Full0"}) {
            bool const off = std::find(c.disabled.begin(), c.disabled.end(), std::string_view(name)) != c.disabled.end();
            EXPECT_EQ(Button(*panel, name)->isEnabled(), !off) << name;
        }
        if (c.trick.empty()) NScreenshot::Save(*panel, "double-dummy");
        delete panel;
        Session().mKillTS();
    }
}

// In French the suits are named in the singular.
TEST_F(DoubleDummyPanelTest, FrenchNamesTheSuitInTheSingular) {
    Position("N:...AKQ ..AKQ. AKQ... .T..32", WEST);
    NLocalization::SetLanguage("fr");
    QString text;
    CDoubleDummyPanel::OnQuickSearch(text, Table(), Table().m_uncommunicativeCommunicator,
                                     CDoubleDummyPanel::sTexts::uFor(GUI_LANG_FRENCH));
    NLocalization::SetLanguage("en");
    EXPECT_TRUE(text.contains(QStringLiteral("10 de Cœur pour 1 levées de plus"))) << text.toStdString();
}

// At the opening lead of a deal of real play, 3NT by South: the defence
// takes 7 tricks double dummy (a published table), and the full search
// lists all thirteen of West's cards.
TEST_F(DoubleDummyPanelTest, AFullSearchAtTheOpeningLeadWhileTheTableWaits) {
    DealInContract("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", SOUTH, BID(3, NOTRUMP));
    CDoubleDummyPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->show();
    QCoreApplication::processEvents();
    QSize const size = panel->size();
    QRect const button = Button(*panel, "Full0")->geometry();
    QTest::mouseClick(Button(*panel, "Full0"), Qt::LeftButton);
    // Until the main thread has collected the worker, the table is the search's.
    EXPECT_TRUE(Session().m_analysisRunning);
    EXPECT_EQ(panel->GetText(), OrvellStringTable::GetString(2621).ToQString());
    int const cards = Table().m_trick * 4 + Table().m_cardsInTrick;
    Command(FourCharCode("Hint"));
    Command(AnalysisCommands::kParContract);
    EXPECT_EQ(CParContractWindow::GetExisting(), nullptr);
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
    QTest::mouseClick(Button(*panel, "Quik0"), Qt::LeftButton);  // disabled: nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Session().m_analysisRunning; }, 20000));
    EXPECT_EQ(Table().m_trick * 4 + Table().m_cardsInTrick, cards);
    // The search's progress bar came and went without moving the buttons.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->size(), size);
    EXPECT_EQ(Button(*panel, "Full0")->geometry(), button);

    // The three searches' parts, each after its blank line.
    QStringList const lines = panel->GetText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 + 1 + 1 + 1 + 13 + std::count_if(lines.begin(), lines.end(), [](QString const& line) {
                                return line.startsWith('\t');
                            })) << panel->GetText().toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" for 7 more tricks"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral(" "));
    EXPECT_EQ(lines[3], QStringLiteral("You can make 7 more tricks with: "));
    QStringList best;
    int at = 4;
    while (lines[at].startsWith('\t')) best << lines[at++].mid(1);
    ASSERT_FALSE(best.isEmpty());
    EXPECT_EQ(lines[at++], QStringLiteral(" "));
    // Every best card takes the 7 tricks in the full search, every other card fewer.
    for (; at < lines.size(); ++at) {
        QString const card = lines[at].section(QStringLiteral(" for "), 0, 0);
        EXPECT_EQ(lines[at].endsWith(QStringLiteral(" for 7 more tricks")), best.contains(card)) << lines[at].toStdString();
    }
    QString const single = lines[1].section(QStringLiteral(" for "), 0, 0);
    EXPECT_TRUE(best.contains(single)) << single.toStdString();
}

// While a computer player thinks (its worker uses the table's solver), a
// search button does nothing.
TEST_F(DoubleDummyPanelTest, NoSearchWhileTheComputerThinks) {
    DealInContract("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", SOUTH, BID(3, NOTRUMP));
    CDoubleDummyPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Session().m_workerStepping = true;
    QTest::mouseClick(Button(*panel, "Quik0"), Qt::LeftButton);
    EXPECT_FALSE(Session().m_analysisRunning);
    EXPECT_FALSE(panel->IsSearching());
    EXPECT_TRUE(Button(*panel, "Quik0")->isEnabled());
    EXPECT_TRUE(panel->GetText().isEmpty());
    Session().m_workerStepping = false;
}

// Closed while a search runs, the panel stops it and waits for its worker.
TEST_F(DoubleDummyPanelTest, ClosedWhileSearching) {
    DealInContract("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3", SOUTH, BID(3, NOTRUMP));
    CDoubleDummyPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(Button(*panel, "Full0"), Qt::LeftButton);
    delete panel;
    EXPECT_FALSE(Session().m_analysisRunning);
    QCoreApplication::processEvents();  // the worker's message finds no panel
    EXPECT_EQ(CDoubleDummyPanel::GetExisting(), nullptr);
}

}  // namespace

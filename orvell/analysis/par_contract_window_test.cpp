// The par-contract window on known deals, its analysis on a worker thread,
// and the cancel: wherever the cancel comes, no window shows, and while the
// analysis runs the table takes no call, new deal, hint or second analysis.
#include <atomic>
#include <vector>
#include <thread>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "engine/model/clock.h"
#include "engine/model/thread_communicator.h"
#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/scores/score_duplicate.h"
#include "orvell/views/contract_view.h"

// Qt's own workers live in libraries the thread checker does not see
// synchronise; every thread of ours is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\ncalled_from_lib:libQt6Gui.so.6\ncalled_from_lib:libglib-2.0.so.0\n";
}

namespace {

// Deals of top-level play, with their double-dummy tables as published.
constexpr char kPassedOut[] = "N:872.A84.A743.T86 653.QT3.865.AK52 KT9.KJ65.KJT.J73 AQJ4.972.Q92.Q94";
constexpr char kSacrifice[] = "E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63";
constexpr char kBothGames[] = "S:J4.AKQ542.84.Q97 A863..J73.KJT643 KT952.JT93.QT5.A Q7.876.AK962.852";

class ParWindowTest : public CAnalysisFixture {
protected:
    static QString Cell(CParContractWindow& w, char const* name) {
        // The contract views are known to Qt as plain widgets.
        if (auto* contract = dynamic_cast<CContractView*>(w.findChild<QWidget*>(name))) return contract->GetTextValue();
        auto* label = w.findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QStringLiteral("(missing)");
    }
    // Opens the window as the View menu does.
    CParContractWindow* ChooseParContract() {
        Command(AnalysisCommands::kParContract);
        return CParContractWindow::GetExisting();
    }
    bool MenuEnabled(char const* action) {
        window->mUpdateMenus();
        auto* item = window->GetWindow()->findChild<QAction*>(QStringLiteral("action") + QLatin1String(action));
        return item != nullptr && item->isEnabled();
    }
};

TEST_F(ParWindowTest, FilledFromKnownDeals) {
    struct Case {
        char const* pbn;
        ePlayer dealer;
        bool nsVulnerable, ewVulnerable;
        char const* par[5];      // contract, declarer, second declarer, tricks, score
        char const* group[4];    // the overall highest: contract, declarer, tricks, score
        int tricks[4][5];        // declarer N E S W, strain C D H S NT
    } const cases[] = {
        {kPassedOut, NORTH, false, false,
         {"Passed Out", "None", "None", "0", "0"}, {"Passed Out", "None", "0", "0"},
         {{5, 6, 6, 5, 5}, {6, 5, 5, 6, 5}, {5, 6, 6, 6, 5}, {6, 5, 5, 6, 5}}},
        // North-South make four hearts vulnerable; East-West save in four spades doubled, one down.
        {kSacrifice, EAST, true, false,
         {"4♠ (Dbld)", "East", "West", "9", "-100"}, {"4♥", "South/North", "10", "620"},
         {{6, 8, 10, 4, 9}, {7, 3, 2, 9, 3}, {6, 8, 10, 4, 9}, {7, 3, 2, 9, 3}}},
        // Both sides make game: four hearts for North-South, five clubs for West; North-South save in five hearts doubled.
        {kBothGames, SOUTH, true, false,
         {"5♥ (Dbld)", "South", "North", "10", "-200"}, {"5♣", "West", "11", "400"},
         {{2, 1, 10, 6, 7}, {10, 10, 3, 6, 5}, {2, 1, 10, 6, 7}, {11, 10, 3, 6, 5}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.pbn);
        Deal(c.pbn, c.dealer, c.nsVulnerable, c.ewVulnerable);
        CParContractWindow* w = ChooseParContract();
        ASSERT_NE(w, nullptr);
        char const* const par[5] = {"Cont0", "Decl0", "Decl7", "Trix0", "Scor0"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Cell(*w, par[i]), QString::fromUtf8(c.par[i])) << par[i];
        char const* const high[4] = {"Cont1", "Decl1", "Trix1", "Scor1"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(*w, high[i]), QString::fromUtf8(c.group[i])) << high[i];
        for (int seat = 0; seat < 4; ++seat) {
            for (int strain = 0; strain < 5; ++strain) {
                QByteArray const name = "Trix" + QByteArray::number(10 + 10 * seat + strain);
                EXPECT_EQ(Cell(*w, name.constData()), QString::number(c.tricks[seat][strain])) << name.constData();
            }
        }
        if (c.pbn == kSacrifice) NScreenshot::Save(*w, "par-contract");
        delete w;
        EXPECT_FALSE(Session().m_analysisRunning);
        Session().mKillTS();
    }
}

// The neither-side-makes-anything deal: every group reads as passed out.
TEST_F(ParWindowTest, APassedOutDealReadsPassedOutEverywhere) {
    Deal(kPassedOut, WEST);
    CParContractWindow* w = ChooseParContract();
    ASSERT_NE(w, nullptr);
    for (int id = 0; id < 7; ++id) {
        QByteArray const n = QByteArray::number(id);
        EXPECT_EQ(Cell(*w, "Cont" + n), "Passed Out") << id;
        EXPECT_EQ(Cell(*w, "Trix" + n), "0") << id;
        EXPECT_EQ(Cell(*w, "Scor" + n), "0") << id;
        EXPECT_EQ(Cell(*w, "Decl" + n), "None") << id;
    }
}

// The search that waits for the stop flag: the clock it reads at each check
// holds it until the flag is up.
std::atomic<CThreadCommunicator*> gStopping{nullptr};
std::atomic<bool> gSearching{false};
int64_t WaitingClock() {
    gSearching = true;
    while (!gStopping.load()->m_stopThinking) std::this_thread::yield();
    return 0;
}

// The analysis whose search waits so; counted when a count is given.
CParAnalysisThread::tAnalysis WaitingAnalysis(std::atomic<int>* count = nullptr) {
    return [count](CTableSupervisor const& table, CThreadCommunicator& communicator) {
        if (count != nullptr) ++*count;
        gStopping = &communicator;
        SetClockSourceForThisThread(WaitingClock);
        sParContractAnalysis const result = table.mComputeParContract(communicator);
        SetClockSourceForThisThread(nullptr);
        return result;
    };
}

TEST_F(ParWindowTest, ACancelStopsTheSearchAndTheTableTakesNothingMeanwhile) {
    Deal(kSacrifice, EAST, true, false);
    gSearching = false;
    CParAnalysisThread::SetAnalysis(WaitingAnalysis());
    bool cancelled = false;
    QTimer person;
    person.setInterval(5);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (!gSearching) return;
        person.stop();
        EXPECT_TRUE(Session().m_analysisRunning);
        // A call, a new deal, a hint and a second analysis are all refused.
        int const calls = Table().m_numCalls;
        window->mMakeCall(PASS);
        window->DoEventTextInputUnicodeForKeyEvent(u'p');
        for (tFourCharCode code : {FourCharCode("Deal"), FourCharCode("Hint"), FourCharCode("AAtB"),
                                   AnalysisCommands::kParContract, AnalysisCommands::kDoubleDummy}) {
            Command(code);
        }
        EXPECT_EQ(Table().m_numCalls, calls);
        EXPECT_EQ(Session().m_tableState, START_OF_AUCTION);
        EXPECT_FALSE(MenuEnabled("ParC"));
        EXPECT_FALSE(window->CommandClose());
        // The sheet shows the analysis' message; its cancel button is pressed.
        CProcessingPanel* sheet = CProcessingPanel::GetExisting();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetMessage(), OrvellStringTable::GetString(2618).ToQString());
        NScreenshot::Save(*sheet, "par-processing-sheet");
        QTest::mouseClick(sheet->GetCancelButton(), Qt::LeftButton);
        cancelled = true;
    });
    person.start();
    EXPECT_EQ(ChooseParContract(), nullptr);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
    EXPECT_FALSE(Session().m_analysisRunning);
    EXPECT_TRUE(MenuEnabled("ParC"));
}

// A cancel before the first search has begun (which clears the stop flag as
// it starts) or after the last one has ended still shows no window.
std::atomic<bool> gCancelPressed{false};
std::atomic<bool> gSearched{false};

TEST_F(ParWindowTest, ACancelBeforeTheFirstOrAfterTheLastSearchShowsNoWindow) {
    for (bool const afterTheSearch : {false, true}) {
        SCOPED_TRACE(afterTheSearch ? "after the last search" : "before the first search");
        Deal(kBothGames, SOUTH, true, false);
        gCancelPressed = false;
        gSearched = false;
        CParAnalysisThread::SetAnalysis([afterTheSearch](CTableSupervisor const& table, CThreadCommunicator& c) {
            if (!afterTheSearch) {
                while (!gCancelPressed) std::this_thread::yield();
            }
            sParContractAnalysis const result = table.mComputeParContract(c);
            gSearched = true;
            if (afterTheSearch) {
                while (!gCancelPressed) std::this_thread::yield();
            }
            return result;
        });
        QTimer person;
        person.setInterval(5);
        QObject::connect(&person, &QTimer::timeout, [&] {
            if (afterTheSearch && !gSearched) return;
            CProcessingPanel* sheet = CProcessingPanel::GetExisting();
            if (sheet == nullptr) return;
            person.stop();
            QTest::mouseClick(sheet->GetCancelButton(), Qt::LeftButton);
            gCancelPressed = true;
        });
        person.start();
        EXPECT_EQ(ChooseParContract(), nullptr);
        EXPECT_TRUE(gSearched);
        EXPECT_FALSE(Session().m_analysisRunning);
        Session().mKillTS();
    }
}

// While the window is open, choosing it again brings it forward with its
// results: no second analysis runs.
TEST_F(ParWindowTest, ChosenAgainWhileOpenTheWindowComesForwardUnchanged) {
    Deal(kSacrifice, EAST, true, false);
    std::atomic<int> analyses{0};
    CParAnalysisThread::SetAnalysis([&analyses](CTableSupervisor const& table, CThreadCommunicator& c) {
        ++analyses;
        return table.mComputeParContract(c);
    });
    CParContractWindow* first = ChooseParContract();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(ChooseParContract(), first);
    EXPECT_EQ(analyses, 1);
    // Closed with OK, it is made anew (and analysed again) next time.
    QTest::mouseClick(first->findChild<QAbstractButton*>("ok0"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CParContractWindow::GetExisting(), nullptr);
    ASSERT_NE(ChooseParContract(), nullptr);
    EXPECT_EQ(analyses, 2);
}

// Left open, the window goes with its deal: at the next deal View > Par
// Contract analyses the deal then on the table, of its own dealer and vulnerability.
TEST_F(ParWindowTest, LeftOpenItGoesWithItsDealAndTheNextDealIsAnalysedAnew) {
    std::vector<long> analysed;
    CParAnalysisThread::SetAnalysis([&analysed](CTableSupervisor const& table, CThreadCommunicator& c) {
        analysed.push_back(table.m_dealNumber);
        return table.mComputeParContract(c);
    });
    Session().m_randomSeed = 5 ^ 85001562;
    ASSERT_TRUE(Session().mCreateTS());
    ThinkQuickly();
    ClickStartViewButton(1);
    auto const personToCall = [&] {
        return !window->m_playThread && Session().m_tableSupervisor &&
               (Session().m_tableState == START_OF_AUCTION || Session().m_tableState == DURING_AUCTION) &&
               Table().m_humanSeats[Table().m_playerToAct];
    };
    ASSERT_TRUE(QTest::qWaitFor(personToCall, 20000));
    long const first = Table().m_dealNumber;
    ASSERT_TRUE(ChooseFromViewMenu("ParC"));
    ASSERT_NE(CParContractWindow::GetExisting(), nullptr);
    // Next Deal, answered Yes.
    boxes.Answer(kMessageBoxFirstButton);
    Command(FourCharCode("Deal"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return personToCall() && Table().m_dealNumber != first; }, 20000));
    EXPECT_EQ(CParContractWindow::GetExisting(), nullptr) << "the last deal's par contract is still on show";
    ASSERT_TRUE(ChooseFromViewMenu("ParC"));
    ASSERT_NE(CParContractWindow::GetExisting(), nullptr);
    EXPECT_EQ(analysed, (std::vector<long>{first, Table().m_dealNumber}));
}

// The duplicate sheet's Par Contract button, shown once the replay was
// scored, opens the window over the sheet; it stays when the sheet goes.
TEST_F(ParWindowTest, OpenedFromTheDuplicateSheetItOutlivesTheSheet) {
    Deal(kBothGames, SOUTH, true, false);
    Table().m_duplicateReplay = true;
    Session().m_tableState = END_OF_DEAL;
    std::unique_ptr<CScoreDuplicate> sheet(CScoreDuplicate::Create(Session(), window->GetWindow()));
    ASSERT_NE(sheet, nullptr);
    sheet->show();
    QAbstractButton* par = sheet->GetButton("ParC0");
    ASSERT_FALSE(par->isHidden());
    QTest::mouseClick(par, Qt::LeftButton);
    CParContractWindow* w = CParContractWindow::GetExisting();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sheet->GetParContractWindow(), w);
    EXPECT_EQ(Cell(*w, "Cont0"), QStringLiteral("5♥ (Dbld)"));
    EXPECT_TRUE(sheet->isVisible());  // the sheet stays open under it
    sheet.reset();
    ASSERT_EQ(CParContractWindow::GetExisting(), w);
    EXPECT_EQ(w->parentWidget(), window->GetWindow());
    EXPECT_TRUE(w->isVisible());
}

// A second press of the sheet's Par Contract while the analysis runs starts
// nothing: the first analysis keeps its processing sheet, whose cancel still
// stops it.
TEST_F(ParWindowTest, ASecondPressWhileAnalysingKeepsTheFirstAnalysisCancellable) {
    Deal(kSacrifice, EAST, true, false);
    Table().m_duplicateReplay = true;
    Session().m_tableState = END_OF_DEAL;
    gSearching = false;
    std::atomic<int> analyses{0};
    CParAnalysisThread::SetAnalysis(WaitingAnalysis(&analyses));
    std::unique_ptr<CScoreDuplicate> sheet(CScoreDuplicate::Create(Session(), window->GetWindow()));
    ASSERT_NE(sheet, nullptr);
    sheet->show();
    QAbstractButton* par = sheet->GetButton("ParC0");
    bool cancelled = false;
    QTimer person;
    person.setInterval(5);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (!gSearching) return;
        person.stop();
        CProcessingPanel* const first = CProcessingPanel::GetExisting();
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(par, Qt::LeftButton);
        // The same sheet, still showing its cancel button.
        EXPECT_EQ(CProcessingPanel::GetExisting(), first);
        EXPECT_EQ(analyses, 1);
        if (CProcessingPanel::GetExisting() != first) {
            gStopping.load()->m_stopThinking = true;  // the search let go, the sheet lost
            return;
        }
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(first->GetCancelButton()->isVisible());
        QTest::mouseClick(first->GetCancelButton(), Qt::LeftButton);
        cancelled = true;
    });
    person.start();
    QTest::mouseClick(par, Qt::LeftButton);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(CParContractWindow::GetExisting(), nullptr);
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
    EXPECT_FALSE(Session().m_analysisRunning);
}

// Printed, the page shows the window down to the top of its buttons.
TEST_F(ParWindowTest, PrintsOnePage) {
    Deal(kSacrifice, EAST, true, false);
    CParContractWindow* w = ChooseParContract();
    ASSERT_NE(w, nullptr);
    QTemporaryDir out;
    QString const pdf = out.path() + "/par.pdf";
    app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    app->GetPrinter().setOutputFileName(pdf);
    QTest::mouseClick(w->findChild<QAbstractButton*>("prnt0"), Qt::LeftButton);
    EXPECT_EQ(app->GetPrintable(), w);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>") + bytes.count("/Type /Page "), 1);
}

}  // namespace

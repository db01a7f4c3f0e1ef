// The duplicate and rubber score sheets, the score files they write and the
// load-score command that reads them, and the IMP table.
#include <sys/stat.h>
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/model/file_replacement.h"
#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/scores/imps_table.h"
#include "orvell/scores/score_duplicate.h"
#include "orvell/scores/score_rubber.h"
#include "orvell/views/contract_view.h"

namespace {

// A deal in which no hand holds honours worth a bonus in any strain.
constexpr char kDeal[] = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3";

QString Cell(QWidget& sheet, char const* name) {
    if (auto* contract = dynamic_cast<CContractView*>(sheet.findChild<QWidget*>(name))) return contract->GetTextValue();
    auto* label = sheet.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("(missing)");
}

QByteArray Bytes(QString const& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A printed PDF as text (poppler's pdftotext); empty when it is not installed.
QString PdfText(QString const& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The first page of a PDF as a picture under the screenshots (pdftoppm).
bool PdfPicture(QString const& pdf, QString const& name) {
    QString const stem = NScreenshot::GetFolder() + "/" + name;
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), pdf, stem});
    return tool.waitForFinished(20000) && tool.exitCode() == 0;
}

class ScoreSheetTest : public CAnalysisFixture {
protected:
    explicit ScoreSheetTest(unsigned scoring = 0) : CAnalysisFixture(scoring) {}

    // One deal's result into the session's score, as scoring enters it.
    void DuplicateResult(ePlayer declarer, int level, eSuit strain, int tricks, eContractDoubling doubling,
                         bool nsVulnerable = false, bool ewVulnerable = false) {
        CTableSupervisor& t = Table();
        if (t.m_duplicateScore.m_secondTableNext) {
            // The replay: the first table's contract is kept aside.
            t.m_firstTableContract = t.m_contract;
            t.m_firstTableDeclarer = t.m_declarer;
            t.m_firstTableDoubling = t.m_doubling;
        }
        t.m_contract = level == 0 ? 0 : BID(level, strain);
        t.m_declarer = declarer;
        t.m_doubling = doubling;
        t.m_duplicateScore.mNewResult(declarer, level, strain, tricks, doubling, nsVulnerable, ewVulnerable);
        Session().m_tableState = END_OF_DEAL;
    }
    void RubberResult(ePlayer declarer, int level, eSuit strain, int tricks, eContractDoubling doubling = UNDOUBLED) {
        Table().m_rubberScore.mNewResult(declarer, level, strain, tricks, doubling, Table().m_deal);
        Session().m_tableState = END_OF_DEAL;
    }
    std::unique_ptr<CScoreDuplicate> DuplicateSheet() {
        return std::unique_ptr<CScoreDuplicate>(CScoreDuplicate::Create(Session(), window->GetWindow()));
    }
    std::unique_ptr<CScoreRubber> RubberSheet() {
        return std::unique_ptr<CScoreRubber>(CScoreRubber::Create(Session(), window->GetWindow()));
    }
};

// Which buttons the duplicate sheet offers, by the replay flag, the table
// state and the four-deal game.
TEST_F(ScoreSheetTest, TheDuplicateSheetsButtonsByReplayStateAndChicago) {
    Deal(kDeal, NORTH);
    struct Case {
        bool replay;
        int state;
        int chicagoDeal;
        bool skipShown, skipEnabled, saveShown, parShown, clearEnabled;
    } const cases[] = {
        // The first table just scored: Skip Replay in the place of Save Score.
        {false, END_OF_DEAL, 0, true, true, false, false, false},
        {false, END_OF_DEAL, 2, true, false, false, false, false},
        // The replay scored: Par Contract, and Clear.
        {true, END_OF_DEAL, 0, false, true, true, true, true},
        {true, END_OF_DEAL, 3, false, false, true, true, false},
        // Shown during a deal.
        {false, DURING_AUCTION, 0, false, false, true, false, false},
        {true, DURING_CARDPLAY, 0, false, false, true, true, false},
        {false, END_OF_CARDPLAY, 0, false, true, true, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.replay << " " << c.state << " " << c.chicagoDeal);
        Table().m_duplicateReplay = c.replay;
        Session().m_tableState = static_cast<eTableSupervisorState>(c.state);
        Session().m_chicagoDeal = c.chicagoDeal;
        auto sheet = DuplicateSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(!sheet->GetButton("Repl0")->isHidden(), c.skipShown);
        EXPECT_EQ(sheet->GetButton("Repl0")->isEnabled(), c.skipEnabled);
        EXPECT_EQ(!sheet->GetButton("Save0")->isHidden(), c.saveShown);
        EXPECT_EQ(!sheet->GetButton("ParC0")->isHidden(), c.parShown);
        EXPECT_EQ(sheet->GetButton("clea0")->isEnabled(), c.clearEnabled);
        EXPECT_EQ(sheet->windowTitle(), c.chicagoDeal != 0 ? QStringLiteral("Chicago Duplicate")
                                                           : QStringLiteral("Duplicate Score"));
    }
    Session().m_chicagoDeal = 0;
}

// Boards scored at both tables: each row's figures, the difference and IMPs
// on the row that gained, the totals and their label.
TEST_F(ScoreSheetTest, TheDuplicateSheetAfterBoards) {
    Deal(kDeal, NORTH);
    auto expectRows = [&](std::vector<std::vector<char const*>> const& rows,
                          char const* totals) -> std::unique_ptr<CScoreDuplicate> {
        auto sheet = DuplicateSheet();
        if (sheet == nullptr) {
            ADD_FAILURE() << "no sheet";
            return sheet;
        }
        char const* const signatures[] = {"TCon", "TTrk", "TOvr", "TBon", "TSco", "TDif", "TImp", "TTot"};
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (int cell = 0; cell < 8; ++cell) {
                QByteArray const name = signatures[cell] + QByteArray::number(static_cast<int>(row) + 1);
                EXPECT_EQ(Cell(*sheet, name.constData()), QString::fromUtf8(rows[row][cell])) << name.constData();
            }
        }
        EXPECT_EQ(Cell(*sheet, "TTot0"), QString::fromUtf8(totals));
        return sheet;
    };
    // Before any board: the label and the totals only.
    expectRows({{"", "", "", "", "", "", "", "0"}, {"", "", "", "", "", "", "", "0"}}, "Totals");
    // East-West make 4♥ at the first table; the replay waits.
    DuplicateResult(EAST, 4, HEARTS, 10, UNDOUBLED);
    expectRows({{"4♥ by East", "120", "0", "300", "-420", "", "", "0"}, {"", "", "", "", "", "", "", "0"}}, "Totals");
    // At the replay they go one down: North-South gain 470, 10 IMPs, on the replay's row.
    DuplicateResult(EAST, 4, HEARTS, 9, UNDOUBLED);
    expectRows({{"4♥ by East", "120", "0", "300", "-420", "", "", "0"}, {"4♥ by East", "0", "-50", "0", "50", "470", "10", "10"}},
               "1 Board Total");
    // 4♠ doubled by South just made against a passed-out board: the first row gains.
    Table().m_duplicateScore.mResetThisDeal();
    DuplicateResult(SOUTH, 4, SPADES, 10, DOUBLED);
    DuplicateResult(NO_PLAYER, 0, NO_SUIT, 0, UNDOUBLED);
    expectRows({{"4♠* by South", "240", "0", "350", "590", "590", "11", "11"}, {"Passed Out", "0", "0", "0", "0", "", "", "10"}},
               "2 Board Totals");
    // Results 10 points apart: no IMPs, on neither row; the board counts.
    Table().m_duplicateScore.mResetThisDeal();
    DuplicateResult(NORTH, 1, NOTRUMP, 7, UNDOUBLED);
    DuplicateResult(NORTH, 1, SPADES, 7, UNDOUBLED);
    auto sheet = expectRows({{"1NT by North", "40", "0", "50", "90", "", "", "11"},
                             {"1♠ by North", "30", "0", "50", "80", "", "", "10"}},
                            "3 Board Totals");
    NScreenshot::Save(*sheet, "score-duplicate");
    // Clear: the totals go to naught, the rows stay.
    Table().m_duplicateReplay = true;
    sheet.reset();
    sheet = DuplicateSheet();
    QTest::mouseClick(sheet->GetButton("clea0"), Qt::LeftButton);
    EXPECT_EQ(Cell(*sheet, "TTot0"), "Totals");
    EXPECT_EQ(Cell(*sheet, "TTot1"), "0");
    EXPECT_EQ(Cell(*sheet, "TTot2"), "0");
    EXPECT_EQ(Cell(*sheet, "TSco1"), "90");
    EXPECT_EQ(Table().m_duplicateScore.m_boardsCompared, 0);
}

class RubberSheetTest : public ScoreSheetTest {
protected:
    RubberSheetTest() : ScoreSheetTest(1) {}
};

// A rubber with a part score, a game and a slam: the pad's columns, the
// latest deal's entries named, the older ones by their points alone.
TEST_F(RubberSheetTest, ThePadOfARubber) {
    Deal(kDeal, NORTH);
    {
        auto sheet = RubberSheet();
        for (int game = 0; game < 3; ++game) EXPECT_TRUE(sheet->GetBelowTheLine(NORTH_SOUTH, game).isEmpty());
        EXPECT_TRUE(sheet->GetAboveTheLine(EAST_WEST).isEmpty());
        EXPECT_EQ(sheet->GetTotal(NORTH_SOUTH), "0");
        EXPECT_EQ(sheet->GetGrandTotalLabel(), "");
    }
    RubberResult(NORTH, 2, SPADES, 8);
    {
        auto sheet = RubberSheet();
        EXPECT_EQ(sheet->GetBelowTheLine(NORTH_SOUTH, 0), "2♠ by North made     60");
        EXPECT_TRUE(sheet->GetAboveTheLine(NORTH_SOUTH).isEmpty());
    }
    // East-West make 4♥ with an overtrick: their game; North-South's part score loses its text.
    RubberResult(EAST, 4, HEARTS, 11);
    {
        auto sheet = RubberSheet();
        EXPECT_EQ(sheet->GetBelowTheLine(NORTH_SOUTH, 0), "60");
        EXPECT_EQ(sheet->GetBelowTheLine(EAST_WEST, 0), "120     4♥ by East made");
        EXPECT_EQ(sheet->GetAboveTheLine(EAST_WEST), "30       1 Overtrick");
    }
    // North-South make 6NT: the slam, in the second game.
    RubberResult(SOUTH, 6, NOTRUMP, 12);
    auto sheet = RubberSheet();
    EXPECT_EQ(sheet->GetBelowTheLine(NORTH_SOUTH, 0), "60");
    EXPECT_EQ(sheet->GetBelowTheLine(NORTH_SOUTH, 1), "6NT by South made     190");
    EXPECT_EQ(sheet->GetBelowTheLine(EAST_WEST, 0), "120");
    EXPECT_EQ(sheet->GetAboveTheLine(NORTH_SOUTH), "Slam bonus      500");
    EXPECT_EQ(sheet->GetAboveTheLine(EAST_WEST), "30");
    EXPECT_EQ(sheet->GetTotal(NORTH_SOUTH), "750");
    EXPECT_EQ(sheet->GetTotal(EAST_WEST), "150");
    EXPECT_EQ(sheet->GetGrandTotalLabel(), "");
    sheet->adjustSize();
    NScreenshot::Save(*sheet, "score-rubber");
    // East-West two down, vulnerable, in 4♠: the undertricks stand in North-South's column.
    RubberResult(WEST, 4, SPADES, 8);
    sheet = RubberSheet();
    EXPECT_EQ(sheet->GetAboveTheLine(NORTH_SOUTH), "2 Undertricks      200\n500");
    // North-South's game in 3NT ends the rubber: the rubber bonus and the grand totals.
    RubberResult(NORTH, 3, NOTRUMP, 9);
    sheet = RubberSheet();
    EXPECT_EQ(sheet->GetAboveTheLine(NORTH_SOUTH), "Rubber bonus      500\n200\n500");
    EXPECT_EQ(sheet->GetGrandTotalLabel(), "1 Rubber Total");
    EXPECT_EQ(sheet->GetGrandTotal(NORTH_SOUTH), QString::number(1550 - 150));
    EXPECT_EQ(sheet->GetGrandTotal(EAST_WEST), "0");
    // Clear starts the rubber afresh and keeps the rubbers finished.
    QTest::mouseClick(sheet->GetClearButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet->GetAboveTheLine(NORTH_SOUTH).isEmpty());
    EXPECT_TRUE(sheet->GetBelowTheLine(NORTH_SOUTH, 0).isEmpty());
    EXPECT_EQ(sheet->GetTotal(NORTH_SOUTH), "0");
    EXPECT_EQ(sheet->GetGrandTotalLabel(), "1 Rubber Total");
    // In a four-deal game the sheet says so and neither clears nor saves.
    Session().m_chicagoDeal = 1;
    sheet = RubberSheet();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Chicago Rubber"));
    EXPECT_FALSE(sheet->GetClearButton()->isEnabled());
    Session().m_chicagoDeal = 0;
}

// Save Score writes a score file that reads back as the session's score and
// loads through the opening screen's command; a save that cannot be written
// is said, and the old file stays whole; a sheet of the other method refuses.
TEST_F(ScoreSheetTest, AScoreFileSavedReadBackAndLoaded) {
    Deal(kDeal, NORTH);
    DuplicateResult(EAST, 4, HEARTS, 10, UNDOUBLED);
    DuplicateResult(EAST, 4, HEARTS, 9, UNDOUBLED);
    CDuplicateScore const saved = Table().m_duplicateScore;
    QString const path = dir.path() + "/Duplicate Score.borvellscore";
    auto sheet = DuplicateSheet();
    boxes.AnswerFile(path);
    sheet->DoEventCommandProcess(NCommand{CScoreSheet::kSave, true});
    ASSERT_EQ(boxes.GetFileRequests().size(), 1u);
    EXPECT_EQ(boxes.GetFileRequests()[0].suggestedName, QStringLiteral("Duplicate Score.borvellscore"));
    EXPECT_TRUE(Bytes(path).startsWith("2\n"));
    eDealScoreType type = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore read;
    ASSERT_EQ(CScoreFile::mRead(path.toStdString(), type, rubber, read), SCORE_FILE_OK);
    EXPECT_EQ(type, DUPLICATE_SCORING);
    EXPECT_EQ(read, saved);

    // A save that cannot be written: said, and the old file stays.
    QByteArray const old = Bytes(path);
    Table().m_duplicateScore.mResetScore();
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0444), 0);
    boxes.Clear();
    boxes.AnswerFile(path);
    sheet->DoEventCommandProcess(NCommand{CScoreSheet::kSave, true});
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{QStringLiteral("Error saving file!")});
    EXPECT_EQ(Bytes(path), old);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0644), 0);
    // The session scores rubber: the duplicate sheet saves nothing.
    Session().m_scoreType = RUBBER_SCORING;
    boxes.Clear();
    boxes.AnswerFile(dir.path() + "/other.borvellscore");
    sheet->DoEventCommandProcess(NCommand{CScoreSheet::kSave, true});
    EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{QStringLiteral("Error saving score!")});
    EXPECT_FALSE(QFile::exists(dir.path() + "/other.borvellscore"));
    sheet.reset();

    // Loaded at the opening screen, in a session of another method.
    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    app->GetPreferences().SetValue(kPrefScoringTypeKey, 1u);
    ASSERT_EQ(Session().m_sessionStage, 0);
    // Files that do not load first: refused, saying which file and why; nothing changes.
    struct sBadFile {
        char const* name;
        char const* contents;  // null: no file there
        char const* reason;
    } const badFiles[] = {
        {"bad.borvellscore", "2\n12\nnot a score\n", "is cut short, malformed or holds values no play can produce."},
        {"notes.borvellscore", "7\nmy notes\n", "is not a score file: its first line names no scoring with a score sheet."},
        {"gone.borvellscore", nullptr, "cannot be opened."},
    };
    for (sBadFile const& c : badFiles) {
        QString const bad = dir.path() + "/" + c.name;
        if (c.contents != nullptr) {
            QFile file(bad);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        boxes.Clear();
        boxes.AnswerFile(bad);
        window->DoEventCommandProcess(NCommand{ScoreCommands::kLoadScore});
        EXPECT_EQ(boxes.GetTexts(), std::vector<QString>{QStringLiteral("Error reading from file!")}) << c.name;
        ASSERT_FALSE(boxes.GetShown().empty());
        QString const explanation = boxes.GetShown().back().request.explanation;
        EXPECT_TRUE(explanation.contains(bad) && explanation.endsWith(QLatin1String(c.reason))) << explanation.toStdString();
        EXPECT_EQ(Session().m_sessionStage, 0);
    }
    // Chosen in the File menu, as a person does.
    auto* load = window->GetWindow()->findChild<QAction*>(QStringLiteral("actionLoadScore"));
    ASSERT_NE(load, nullptr);
    NMenuCommands::Update(window->GetWindow()->findChild<QMenu*>(QStringLiteral("menuFile")));
    EXPECT_TRUE(load->isEnabled());
    boxes.AnswerFile(path);
    load->trigger();
    ASSERT_NE(Session().m_tableSupervisor, nullptr);
    EXPECT_EQ(Table().m_scoreType, DUPLICATE_SCORING);
    EXPECT_EQ(Table().m_duplicateScore, saved);
    EXPECT_EQ(Session().GetOptions().GetPreferredScoringMethod(), DUPLICATE_SCORING);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_PLAY_BRIDGE);
}

// A bare name typed in Save Score saves a score file, with its extension, that
// the load panel lists; both panels name the files for people.
TEST_F(ScoreSheetTest, ABareNameSavesAScoreFileTheLoadPanelFinds) {
    Deal(kDeal, NORTH);
    DuplicateResult(EAST, 4, HEARTS, 10, UNDOUBLED);
    CDuplicateScore const saved = Table().m_duplicateScore;
    auto sheet = DuplicateSheet();
    boxes.AnswerFile(dir.path() + "/Evening");
    sheet->DoEventCommandProcess(NCommand{CScoreSheet::kSave, true});
    QString const path = dir.path() + "/Evening.borvellscore";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(dir.path() + "/Evening"));
    sheet.reset();

    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    boxes.AnswerFile(path);
    window->DoEventCommandProcess(NCommand{ScoreCommands::kLoadScore});
    ASSERT_NE(Session().m_tableSupervisor, nullptr);
    EXPECT_EQ(Table().m_duplicateScore, saved);
    ASSERT_EQ(boxes.GetFileRequests().size(), 2u);
    for (NFileDialogRequest const& request : boxes.GetFileRequests()) {
        EXPECT_EQ(request.extension, QStringLiteral("borvellscore"));
        EXPECT_EQ(request.typeName, QStringLiteral("Bridge Orvell score files"));
    }
    EXPECT_TRUE(boxes.GetFileRequests()[0].save);
    EXPECT_FALSE(boxes.GetFileRequests()[1].save);
}

// The IMP table prints its texts and rules, not its buttons, as text.
TEST_F(ScoreSheetTest, TheImpTablePrintsItsTexts) {
    std::unique_ptr<CImpsTable> table(CImpsTable::Create(window->GetWindow()));
    ASSERT_NE(table, nullptr);
    table->show();
    NScreenshot::Save(*table, "imps-table");
    QString const pdf = dir.path() + "/imps.pdf";
    app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    app->GetPrinter().setOutputFileName(pdf);
    table->DoEventCommandProcess(NCommand{OrvellCommands::kPrint, true});
    EXPECT_TRUE(Bytes(pdf).startsWith("%PDF"));
    QString const text = PdfText(pdf);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    for (char const* step : {"International Match Points", "0 - 10", "20 - 40", "3500 - 3990", "4000 +", "24"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(step))) << step;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Print..."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("OK"))) << text.toStdString();
    EXPECT_TRUE(PdfPicture(pdf, "imps-table-printed"));
}

// A sheet printed: one page, down to the top of its buttons.
TEST_F(RubberSheetTest, APrintedSheet) {
    Deal(kDeal, NORTH);
    RubberResult(NORTH, 2, SPADES, 8);
    RubberResult(EAST, 4, HEARTS, 11);
    auto sheet = RubberSheet();
    sheet->adjustSize();
    sheet->show();
    QString const pdf = dir.path() + "/rubber.pdf";
    app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    app->GetPrinter().setOutputFileName(pdf);
    QTest::mouseClick(sheet->findChild<QAbstractButton*>("prnt0"), Qt::LeftButton);
    EXPECT_EQ(app->GetPrintable(), sheet.get());
    EXPECT_TRUE(sheet->isVisible());  // printing leaves the sheet open
    EXPECT_TRUE(Bytes(pdf).startsWith("%PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    EXPECT_TRUE(PdfPicture(pdf, "score-rubber-printed"));
}

}  // namespace

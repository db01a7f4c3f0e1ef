// Tournaments and challenges: the readers of the tournament, session and
// challenges files with their codes, the folders a file is taken from, the
// session ids that are refused, the progress window with Reset, the rankings
// and texts of the board-score window, and the tournament and challenge
// flows at the game window on fixtures in a temporary folder.
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/analysis/pdf_test_support.h"
#include "orvell/tournaments/qv_list.h"
#include "orvell/tournaments/qv_review.h"
#include "orvell/tournaments/qv_score.h"
#include "orvell/tournaments/qv_session_list.h"
#include "orvell/tournaments/tournament_commands.h"
#include "orvell/tournaments/tournament_lists.h"
#include "orvell/base/orvell_folders.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/practice/ppl_windows.h"
#include "orvell/practice/practice_test_support.h"
#include "orvell/shell/table_command_rules.h"
#include "orvell/table/orvell_view.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/call_button.h"

namespace {

using namespace TournamentLists;

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// Two boards, three recorded pairs: pair 2 is in stratum B, pair 3 in C.
char const* const kScoreFile =
    "2 3 0 fixture\n"
    "2\n"
    "1 1 2\n"
    "2 1 3\n"
    "Fixture session\n"
    "Board 1\n"
    "Pair  NS   EW\n"
    "  1 420     \n"
    "  2 420     \n"
    "  3      100\n"
    "Board 2\n"
    "Pair  NS   EW\n"
    "  1 110     \n"
    "  2 140     \n"
    "  3  50     \n";

class TournamentTest : public CPracticeWindowFixture {
protected:
    TournamentTest() { uRegisterTournamentCommands(); }
    ~TournamentTest() override { CMainWindow::uSetPlayerNameAsker({}); }

    NFile Folder(char const* name) {
        QDir().mkpath(dir.path() + "/" + name);
        return NFile(dir.path() + "/" + name);
    }
    NFile Write(NFile const& folder, char const* name, std::string const& text) {
        NFile const file = folder.GetChild(NString(name));
        std::ofstream out(file.GetPath(), std::ios::binary);
        out << text;
        return file;
    }
    NFile Local() { return OrvellFolders::GetLocalTournamentsDir(); }
    // A session of the fixture's score file in the local tournaments folder, with its two boards' deals.
    void WriteSession(char const* base, std::string const& score = kScoreFile) {
        NFile const folder = Local();
        folder.CreateDirectory();
        std::string const b(base);
        Write(folder, (b + "s.dat").c_str(), score);
        Write(folder, (b + "s.typ").c_str(), "m\n");
        std::string const deals = folder.GetChild(NString(b + "d.ppl")).GetPath().string();
        std::filesystem::remove(deals);
        for (long number : {17L, 18L}) {
            Session().m_command.m_variety = CV_NEXT_DEAL_SPECIFIED;
            ASSERT_TRUE(Session().mCreateTS());
            Session().m_command.m_dealNumber = number;
            Session().mStep(false);
            sDealRecord record;
            ASSERT_EQ(record.mReadFromTableSupervisor(Table()), DEAL_RECORD_OK);
            record.m_numberOfCalls = 0;
            record.m_contract = 0;
            record.m_currentTrick = record.m_cardsInCurrentTrick = 0;
            ASSERT_EQ(record.mAppendToPPLFile(deals), DEAL_RECORD_OK);
            Session().m_command.m_variety = CV_SKIP_TO_NEXT_DEAL;
            Session().mStep(false);
        }
        Session().mKillTS();
    }
    NFile SaveFile(char const* id) { return uSaveFile(QString::fromLatin1(id)); }
    // A save file of the fixture session after one board.
    void SaveOneBoard(char const* id) {
        std::ofstream out(SaveFile(id).GetPath(), std::ios::binary);
        out << "1\n1\n4\n2\n4\n3\n0\n4\n4\nAlice\n0\n";
    }
    // Answers the tournament's windows by name, in turn.
    using tAnswer = std::function<void(NModalDialog&)>;
    void Script(std::vector<std::pair<QString, tAnswer>> answers) {
        m_answers = std::move(answers);
        m_next = 0;
        boxes.SetDialogScript([this](NModalDialog& dialog) {
            if (m_next < m_answers.size() && m_answers[m_next].first == dialog.GetDialogName()) {
                m_answers[m_next++].second(dialog);
            } else {
                ADD_FAILURE() << "unexpected window " << dialog.GetDialogName().toStdString();
                dialog.EndWithCommand(kCommandCancel);
            }
        });
    }
    static tAnswer End(tFourCharCode code) {
        return [code](NModalDialog& dialog) { dialog.EndWithCommand(code); };
    }
    // The list's row of that title chosen, then Next.
    static tAnswer Choose(QString const& title) {
        return [title](NModalDialog& dialog) {
            QListWidget* list = dynamic_cast<CQVList*>(&dialog) != nullptr ? dynamic_cast<CQVList&>(dialog).GetList()
                                                                            : dynamic_cast<CQVSessionList&>(dialog).GetList();
            auto const found = list->findItems(title, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << title.toStdString();
            list->setCurrentItem(found[0]);
            dynamic_cast<NCommandDialog&>(dialog).ProcessCommand(kCommandOK);
        };
    }
    bool Done() { return m_next == m_answers.size(); }

    std::vector<std::pair<QString, tAnswer>> m_answers;
    std::size_t m_next = 0;
};

// ---------------------------------------------------------------- readers

TEST_F(TournamentTest, SessionFilesAreReadWithTheirCodes) {
    struct sCase {
        char const* what;
        char const* text;  // null: no file
        int code;
        std::vector<QString> ids;
        QString firstTitle;
    };
    std::vector<sCase> const cases = {
        {"missing", nullptr, kFileNotFound, {}, {}},
        {"empty", "", kEndOfFile, {}, {}},
        {"two sessions, comments and blanks cut",
         "2 ; sessions\r\n  First session ; afternoon \r\nabc1d.ppl\nSecond session\nabc2d.ppl\n", kRead,
         {"abc1d.ppl", "abc2d.ppl"}, "First session"},
        {"a count that is no number", "many\nFirst\nabc1d.ppl\n", kRead, {}, {}},
        {"the last id without a line end", "2\nFirst\nabc1d.ppl\nSecond\nabc2d.ppl", kEndOfFile, {}, {}},
        {"fewer sessions than announced", "3\nFirst\nabc1d.ppl\n", kEndOfFile, {}, {}},
    };
    NFile const folder = Folder("sessions");
    for (sCase const& c : cases) {
        NFile const file = c.text != nullptr ? Write(folder, "t.ses", c.text) : folder.GetChild(NString("none.ses"));
        std::vector<sSessionRow> rows{{"stale", "stale"}};
        EXPECT_EQ(uReadSessions(file, 0, rows), c.code) << c.what;
        std::vector<QString> ids;
        for (sSessionRow const& row : rows) ids.push_back(row.id);
        EXPECT_EQ(ids, c.ids) << c.what;
        if (!rows.empty()) {
            EXPECT_EQ(rows[0].title, c.firstTitle) << c.what;
        }
    }

    // The challenges list keeps the sets read before an early end, each beside the list.
    std::vector<sListRow> sets;
    EXPECT_EQ(uReadChallengesList(Write(folder, "ChallengesList", "2\nSet one ; the first\none.ppl\nSet two\ntwo.ppl"), 0, sets),
              kEndOfFile);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].title, "Set one");
    EXPECT_EQ(sets[0].File(), folder.GetChild(NString("one.ppl")));
    sets.clear();
    EXPECT_EQ(uReadChallengesList(folder.GetChild(NString("NoList")), 0, sets), kEndOfFile);
    EXPECT_EQ(uReadChallengesList(Write(folder, "ChallengesList", "x\nSet\none.ppl\n"), 0, sets), kRead);
    EXPECT_TRUE(sets.empty());

    // The session list shows the rows; Next only with one chosen.
    std::unique_ptr<CQVSessionList> list(CQVSessionList::Create(Session(), window->GetWindow()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->SetTournamentFile(Write(folder, "t.ses", "2\nFirst\nabc1d.ppl\nSecond\nabc2d.ppl\n")), kRead);
    ASSERT_EQ(list->GetList()->count(), 2);
    EXPECT_FALSE(list->GetNextButton()->isEnabled());
    list->GetList()->setCurrentRow(1);
    EXPECT_TRUE(list->GetNextButton()->isEnabled());
}

TEST_F(TournamentTest, TheShippedFolderIsTakenBeforeTheLocalOne) {
    NFile const shipped = Folder("shipped");
    NFile const local = Folder("local-tournaments");
    auto const& table = uBuiltInTournaments();
    ASSERT_GE(table.size(), 3u);
    // The first tournament in both folders, the second only in the local one, the third in neither.
    Write(shipped, table[0].fileName, "0\n");
    Write(local, table[0].fileName, "0\n");
    Write(local, table[1].fileName, "0\n");
    std::vector<sListRow> rows;
    EXPECT_EQ(uReadTournamentList(shipped, local, 0, rows), kRead);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, QString::fromUtf8(table[0].title));
    EXPECT_EQ(rows[0].folder, shipped);
    EXPECT_EQ(rows[1].folder, local);

    // The session state takes a session's files by the same rule: a local
    // copy of a shipped session is not the one played.
    NFile const real = OrvellFolders::GetTournamentsDir();
    ASSERT_TRUE(real.GetChild(NString("os26as.dat")).IsFile()) << "the shipped tournaments";
    WriteSession("os26a", "1 1 0\n0\nBoard 1\nPair  NS   EW\n  1 420     \n");
    ASSERT_TRUE(Session().BeginTournamentSession(NString("os26ad.ppl")));
    ASSERT_TRUE(Session().m_tournamentSession->m_valid);
    EXPECT_EQ(Session().m_tournamentSession->m_numberOfBoards, 4);
    EXPECT_EQ(Session().m_tournamentFile, real.GetChild(NString("os26ad.ppl")));
    Session().EndTournamentSession();
}

TEST_F(TournamentTest, SessionIdsThatWouldLeaveTheFolderAreRefused) {
    // The local folder holds a session a bad id could reach.
    WriteSession("outsi");
    struct sCase {
        char const* id;
        bool valid;
    };
    for (sCase const& c : std::vector<sCase>{{"../Tournaments/outsid.ppl", false},
                                             {"sub/outsid.ppl", false},
                                             {"sub\\outsid.ppl", false},
                                             {"..outsid.ppl", false},
                                             {"d.ppl", false},
                                             {"", false},
                                             {"outsid.ppl", true}}) {
        QString const id = QString::fromLatin1(c.id);
        EXPECT_EQ(uIsValidSessionId(id), c.valid) << c.id;
        EXPECT_EQ(uSaveFile(id).IsValid(), c.valid) << c.id;
        EXPECT_EQ(Session().BeginTournamentSession(NString(c.id)), c.valid) << c.id;
        Session().EndTournamentSession();
    }
    EXPECT_EQ(uSessionFileName("outsid.ppl", "s.sav"), "outsis.sav");
}

TEST_F(TournamentTest, TheTableScoresByTheMethodOfEachSessionOpened) {
    // Counting a Butler session's progress leaves no Butler scoring behind for a matchpoint session.
    ASSERT_TRUE(Session().mCreateTS());
    for (auto [id, method] : std::vector<std::pair<char const*, eDealScoreType>>{
             {"ob26ad.ppl", BUTLER_IMP_SCORING}, {"os26ad.ppl", MATCHPOINT_SCORING}, {"oc26ad.ppl", CROSS_IMP_SCORING}}) {
        ASSERT_TRUE(Session().BeginTournamentSession(NString(id)));
        EXPECT_EQ(Table().m_scoreType, method) << id;
        Session().EndTournamentSession();
    }
}

// ---------------------------------------------------------------- progress

TEST_F(TournamentTest, ProgressShowsBoardsPlayedAndResetClearsIt) {
    WriteSession("fixa");
    WriteSession("fixb");
    NFile const tournament = Write(Local(), "fixture.ses", "2\nAfternoon\nfixad.ppl\nEvening\nfixbd.ppl\n");
    SaveOneBoard("fixad.ppl");
    // Opened from the tournament list, which stands off the centre of the game window.
    window->GetWindow()->setGeometry(0, 0, 800, 600);
    QDialog tournaments(window->GetWindow());
    tournaments.setGeometry(10, 10, 160, 120);
    tournaments.show();
    std::unique_ptr<CQVReview> review(CQVReview::Create(Session(), &tournaments));
    ASSERT_TRUE(review);
    EXPECT_EQ(review->SetTournament("Fixture Pairs", tournament), kRead);
    ASSERT_EQ(review->GetRows().size(), 2u);
    EXPECT_EQ(review->GetRows()[0].progress, "1/2");
    EXPECT_EQ(review->GetRows()[1].progress, "0/2");
    EXPECT_EQ(review->GetList()->topLevelItem(0)->text(1), "1/2");
    // No session is left open by the counting.
    EXPECT_EQ(Session().m_tournamentSession, nullptr);
    // Show Score and Reset only for a session with saved progress.
    review->GetList()->setCurrentItem(review->GetList()->topLevelItem(1));
    EXPECT_FALSE(review->GetResetButton()->isEnabled());
    EXPECT_FALSE(review->GetShowScoreButton()->isEnabled());
    review->GetList()->setCurrentItem(review->GetList()->topLevelItem(0));
    EXPECT_TRUE(review->GetResetButton()->isEnabled());
    EXPECT_TRUE(review->GetShowScoreButton()->isEnabled());
    review->adjustSize();
    review->show();
    NScreenshot::Save(*review, "tournament_progress");
    // Deselected with a Ctrl-click: no row is selected, and neither button acts on the current one.
    QTreeWidget* list = review->GetList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->topLevelItem(0)).center());
    ASSERT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(review->GetResetButton()->isEnabled());
    EXPECT_FALSE(review->GetShowScoreButton()->isEnabled());
    review->ProcessCommand(CQVReview::kReset);
    EXPECT_TRUE(SaveFile("fixad.ppl").Exists());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_TRUE(review->GetResetButton()->isEnabled());

    // Show Score: the standings of the session as saved, nothing added.
    Script({{"Board Scores", [this](NModalDialog& dialog) {
                 auto& scores = dynamic_cast<CQVScore&>(dialog);
                 // Centred on the game window, not on the progress window over it.
                 scores.show();
                 QPoint const off = scores.frameGeometry().center() - window->GetWindow()->frameGeometry().center();
                 EXPECT_LE(off.manhattanLength(), 24) << off.x() << "," << off.y();
                 EXPECT_TRUE(scores.IsShowingCumulative());
                 EXPECT_TRUE(scores.GetToggleButton()->isHidden());
                 EXPECT_EQ(scores.GetTitleText()->text(), Text(7048) + " 1");
                 ASSERT_EQ(scores.GetCumulList()->topLevelItemCount(), 4);
                 // Alice's pair (4) ties for the lead with 4 half points (2.0, 67% of
                 // the top of 3 results), listed after the field's equal totals.
                 QTreeWidgetItem* alice = scores.GetCumulList()->topLevelItem(2);
                 EXPECT_EQ(alice->text(0), CQVScore::uRightArrow() + "1");
                 EXPECT_EQ(alice->text(3), "4");
                 EXPECT_EQ(alice->text(4), "2.0");
                 EXPECT_EQ(alice->text(5), "67");
                 EXPECT_EQ(scores.GetCumulList()->topLevelItem(3)->text(0), "4");
                 scores.ProcessCommand(kCommandOK);
             }}});
    review->ProcessCommand(CQVReview::kShowScore);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Session().m_tournamentSession, nullptr);
    EXPECT_EQ(Session().m_tournamentPreview, nullptr);

    // Reset deletes the progress at once; a second Reset finds nothing and says the same.
    review->ProcessCommand(CQVReview::kReset);
    EXPECT_FALSE(SaveFile("fixad.ppl").Exists());
    EXPECT_EQ(review->GetRows()[0].progress, "0/2");
    EXPECT_FALSE(review->GetResetButton()->isEnabled());
    review->ProcessCommand(CQVReview::kReset);
    EXPECT_EQ(review->GetRows()[0].progress, "0/2");

    // A file without sessions says so; a missing one shows nothing.
    EXPECT_EQ(review->SetTournament("Empty", Write(Local(), "empty.ses", "0\n")), kRead);
    EXPECT_TRUE(review->GetRows().empty());
    EXPECT_EQ(boxes.GetTexts().back(), Text(7020));
    EXPECT_EQ(boxes.GetShown().back().request.parent, review.get());
    EXPECT_EQ(review->SetTournament("Missing", Local().GetChild(NString("missing.ses"))), kFileNotFound);
}

// ---------------------------------------------------------------- rankings and texts

TEST(TournamentRanks, CompetitionRanksAndStrata) {
    EXPECT_EQ(uCompetitionRanks({8, 6, 6, 2}), (std::vector<int>{1, 2, 2, 4}));
    EXPECT_EQ(uCompetitionRanks({-3, -3, -3}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(uCompetitionRanks({}), std::vector<int>{});
    // Standings highest first; strata by pair number: 1 A, 2 B, 3 C, 4 C, 5 A.
    std::vector<int> const strata{0, 0, 1, 2, 2, 0};
    std::vector<sPairNumberAndScore> const standings{{3, 20}, {1, 14}, {2, 14}, {4, 14}, {5, 9}};
    std::vector<sCumulativeRanks> const ranks = uCumulativeRanks(standings, strata);
    std::vector<std::array<int, 3>> got;
    for (sCumulativeRanks const& r : ranks) got.push_back({r.a, r.b, r.c});
    EXPECT_EQ(got, (std::vector<std::array<int, 3>>{{1, 1, 1}, {2, 0, 0}, {2, 2, 0}, {2, 2, 2}, {5, 0, 0}}));
}

TEST(TournamentTexts, ScoresAndPercentages) {
    EXPECT_EQ(uScoreText(TOURNAMENT_MATCHPOINTS, 27), "13.5");
    EXPECT_EQ(uScoreText(TOURNAMENT_BUTLER_IMPS, -7), "-7");
    EXPECT_EQ(uScoreText(TOURNAMENT_CROSS_IMPS, 27), "27");
    EXPECT_EQ(uPercentText(TOURNAMENT_MATCHPOINTS, 12, 4, 2), "75");
    EXPECT_EQ(uPercentText(TOURNAMENT_BUTLER_IMPS, 12, 24, 2), "");
    // No board counted: nothing to relate the total to.
    EXPECT_EQ(uPercentText(TOURNAMENT_MATCHPOINTS, 0, 4, 0), "");
    EXPECT_EQ(uPercentText(TOURNAMENT_MATCHPOINTS, 0, 0, 3), "");
    EXPECT_EQ(uProgressText(5, 24), "5/24");
    EXPECT_TRUE(uIsCancel(kCommandCancel) && uIsCancel(FourCharCode("clos")) && uIsCancel(0));
    EXPECT_FALSE(uIsCancel(kCommandOK) || uIsCancel(FourCharCode("RplT")));
}

TEST_F(TournamentTest, TheBoardScoresRankTheFieldWithTheUsersRowLast) {
    WriteSession("fixa");
    ASSERT_TRUE(Session().BeginTournamentSession(NString("fixad.ppl")));
    // The user's 420 on board 1 ties the field's two 420s: ranks 1, 1, 1, 4.
    Session().m_tournamentPreview = std::make_unique<CTournamentSession>(*Session().m_tournamentSession);
    ASSERT_EQ(Session().m_tournamentPreview->mPutNewHumanScoreTemp(420), TOURNAMENT_SCORED);
    std::unique_ptr<CQVScore> scores(CQVScore::Create(Session(), window->GetWindow()));
    ASSERT_TRUE(scores);
    QTreeWidget* list = scores->GetScoreList();
    ASSERT_EQ(list->topLevelItemCount(), 4);
    std::vector<QString> ranks;
    std::vector<QString> pairs;
    for (int i = 0; i < 4; ++i) {
        ranks.push_back(list->topLevelItem(i)->text(0));
        pairs.push_back(list->topLevelItem(i)->text(1));
    }
    EXPECT_EQ(ranks, (std::vector<QString>{"1", "1", CQVScore::uRightArrow() + "1", "4"}));
    EXPECT_EQ(pairs, (std::vector<QString>{"1", "2", "4", "3"}));
    EXPECT_EQ(list->topLevelItem(0)->text(4), "2.0");
    EXPECT_EQ(list->topLevelItem(3)->text(3), "-100");
    // Guessed contracts off: no contract on the field's rows.
    EXPECT_EQ(list->topLevelItem(0)->text(2), "");
    EXPECT_EQ(scores->GetTitleText()->text(), Text(7045) + " 1");
    EXPECT_TRUE(scores->GetOKButton()->isEnabled());
    scores->ProcessCommand(CQVScore::kToggle);
    EXPECT_TRUE(scores->IsShowingCumulative());
    EXPECT_EQ(scores->GetTitleText()->text(), Text(7048) + " 1");
    EXPECT_EQ(scores->GetToggleButton()->text(), Text(7046));
    // Stratum columns: pair 3 (C) has all three ranks, pair 1 (A) only the first.
    QTreeWidget* cumul = scores->GetCumulList();
    for (int i = 0; i < cumul->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = cumul->topLevelItem(i);
        if (row->text(3) == "1") {
            EXPECT_EQ(row->text(1) + row->text(2), "00");
        }
        if (row->text(3) == "3") {
            EXPECT_NE(row->text(2), "0");
        }
    }
    scores->ProcessCommand(CQVScore::kToggle);
    scores->adjustSize();
    NScreenshot::Save(*scores, "tournament_board_scores");
    scores.reset();

    // The last board: OK is off, Cancel the default, the headings final.
    Session().m_tournamentSession->mPutNewHumanScore(420);
    Session().m_tournamentPreview = std::make_unique<CTournamentSession>(*Session().m_tournamentSession);
    ASSERT_EQ(Session().m_tournamentPreview->mPutNewHumanScoreTemp(90), TOURNAMENT_SCORED);
    scores.reset(CQVScore::Create(Session(), window->GetWindow()));
    EXPECT_FALSE(scores->GetOKButton()->isEnabled());
    EXPECT_EQ(scores->GetTitleText()->text(), Text(7044));
    // OK does nothing then; Replay ends the wait with its command.
    scores->ProcessCommand(kCommandOK);
    EXPECT_EQ(scores->GetEndingCommand(), 0u);
    scores->ProcessCommand(CQVScore::kToggle);
    EXPECT_EQ(scores->GetTitleText()->text(), Text(7047));
    scores->adjustSize();
    NScreenshot::Save(*scores, "tournament_final_standings");
    scores.reset();

    // Standings only: no toggle, and neither replay nor guessed contracts.
    scores.reset(CQVScore::Create(Session(), window->GetWindow()));
    scores->SetCumulativeOnly(true);
    EXPECT_TRUE(scores->IsShowingCumulative());
    EXPECT_TRUE(scores->GetToggleButton()->isHidden());
    EXPECT_FALSE(scores->GetReplayButton()->isEnabled());
    EXPECT_FALSE(scores->GetGuessedContractsBox()->isEnabled());
    scores.reset();
    Session().m_tournamentPreview.reset();
    Session().EndTournamentSession();
}

// Printed, a field of 100 results on the board and the standings of 100
// pairs go on from page to page, every page headed, and every row of the
// list reads back from the pages.
TEST_F(TournamentTest, APrintedFieldOfAHundredKeepsEveryRow) {
    std::string text = "2 99 0 field\n2\n1 1 2\n2 1 3\nField session\n";
    for (int board = 1; board <= 2; ++board) {
        text += "Board " + std::to_string(board) + "\nPair  NS   EW\n";
        for (int pair = 1; pair <= 99; ++pair) {
            // The pair in three columns, its North-South score in the next four.
            char row[32];
            std::snprintf(row, sizeof row, "%3d%4d     \n", pair, 10 * (pair % 40) - 100);
            text += row;
        }
    }
    Session().m_tournamentPreview =
        std::make_unique<CTournamentSession>(true, text, "", TOURNAMENT_MATCHPOINTS, Session().m_statistics);
    ASSERT_EQ(Session().m_tournamentPreview->m_numberOfPairs, 100);  // the user's pair after the field
    ASSERT_EQ(Session().m_tournamentPreview->mPutNewHumanScoreTemp(120), TOURNAMENT_SCORED);
    std::unique_ptr<CQVScore> scores(CQVScore::Create(Session(), window->GetWindow()));
    ASSERT_TRUE(scores);
    scores->adjustSize();
    scores->show();
    app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    QString const arrow = QRegularExpression::escape(QString(QChar(0x25B6)));
    // The board list, the standings, and the standings again on a smaller
    // sheet chosen in the print dialog, for which the pages are counted anew.
    for (int pass : {0, 1, 2}) {
        bool const cumulative = pass > 0;
        SCOPED_TRACE(pass);
        if (pass == 1) scores->ProcessCommand(CQVScore::kToggle);
        if (pass == 2) {
            Script({{QStringLiteral("Print"), [this](NModalDialog& dialog) {
                         app->GetPrinter().setPageSize(QPageSize(QPageSize::A6));
                         dialog.EndWithCommand(kCommandOK);
                     }}});
        }
        QTreeWidget const* list = cumulative ? scores->GetCumulList() : scores->GetScoreList();
        ASSERT_EQ(list->topLevelItemCount(), 100);
        QString const pdf = dir.path() + QStringLiteral("/printed-%1.pdf").arg(pass);
        app->GetPrinter().setOutputFileName(pdf);
        scores->ProcessCommand(OrvellCommands::kPrint);
        QStringList const pages = PdfPages(pdf);
        ASSERT_GE(pages.size(), 2);
        for (QString const& page : pages) {
            EXPECT_TRUE(page.contains(scores->GetTitleText()->text()));
            EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Rank +(B +C +)?Pair"))));
        }
        QString const all = pages.join(QLatin1Char('\n'));
        // No row lost or printed twice where a page ends: 100 lines of numbers alone.
        QRegularExpression const numbers(QStringLiteral("^ *(%1 +)?-?\\d+( +-?\\d+(\\.\\d)?){3,} *$").arg(arrow),
                                         QRegularExpression::MultilineOption);
        EXPECT_EQ(all.count(numbers), 100);
        for (int i = 0; i < 100; ++i) {
            // The row's texts in their order, the user's rank behind its marker.
            QTreeWidgetItem const* row = list->topLevelItem(i);
            QString pattern = QStringLiteral("^ *");
            for (int c = 0; c < list->columnCount(); ++c) {
                if (list->isColumnHidden(c) || row->text(c).isEmpty()) continue;
                QString const cell = row->text(c).remove(CQVScore::uRightArrow());
                pattern += (c == 0 && cell != row->text(c) ? arrow + QStringLiteral(" +") : QString()) +
                           QRegularExpression::escape(cell) + QStringLiteral(" +");
            }
            pattern.chop(2);
            pattern += QStringLiteral(" *$");
            EXPECT_TRUE(all.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption)))
                << "row " << i + 1 << ": " << pattern.toStdString();
        }
        if (pass < 2) PdfPictures(pdf, cumulative ? "tournament-standings-printed" : "tournament-board-scores-printed");
    }
    app->GetPrinter().setPageSize(QPageSize(QPageSize::A4));
    scores.reset();
    Session().m_tournamentPreview.reset();
}

// Ticking "Display guessed contracts" shows the contracts behind the field's
// scores at once, without a click in the list.
TEST_F(TournamentTest, TickingGuessedContractsShowsThemAtOnce) {
    WriteSession("fixa");
    ASSERT_TRUE(Session().BeginTournamentSession(NString("fixad.ppl")));
    Session().m_tournamentPreview = std::make_unique<CTournamentSession>(*Session().m_tournamentSession);
    ASSERT_EQ(Session().m_tournamentPreview->mPutNewHumanScoreTemp(420), TOURNAMENT_SCORED);
    // The board just played at the table.
    Session().m_command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    ASSERT_TRUE(Session().mCreateTS());
    Session().m_command.m_dealNumber = 17;
    Session().mStep(false);
    std::unique_ptr<CQVScore> scores(CQVScore::Create(Session(), window->GetWindow()));
    ASSERT_TRUE(scores);
    scores->show();
    QCoreApplication::processEvents();
    QTreeWidget* const list = scores->GetScoreList();
    ASSERT_EQ(list->topLevelItem(0)->text(2), "");
    struct CPaints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++count;
            return false;
        }
    } paints;
    list->viewport()->installEventFilter(&paints);
    QCheckBox* const box = scores->GetGuessedContractsBox();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->topLevelItem(0)->text(2).isEmpty());
    EXPECT_GT(paints.count, 0);
    NScreenshot::Save(*scores, "tournament_board_scores_guessed");
    list->viewport()->removeEventFilter(&paints);
    scores.reset();
    Session().m_tournamentPreview.reset();
    Session().EndTournamentSession();
}

// ---------------------------------------------------------------- the flows

TEST_F(TournamentTest, ClosingTheTournamentListGivesUp) {
    for (tFourCharCode ending : {kCommandCancel, FourCharCode("clos"), tFourCharCode(0)}) {
        Script({{"Tournaments", End(ending)}});
        window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
        EXPECT_TRUE(Done());
        EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
        EXPECT_EQ(Session().m_tableSupervisor, nullptr);
    }
    // The session list too.
    Script({{"Tournaments", Choose("Spring 2026 Orvell Club Pairs")}, {"Tournament Sessions", End(FourCharCode("clos"))}});
    window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
    EXPECT_TRUE(Done());
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

// The shipped tournament's first session: four boards against a field of eight pairs.
constexpr char kSpring[] = "Spring 2026 Orvell Club Pairs";
constexpr char kSpringFirst[] = "Spring 2026 Club Pairs, First Session";

sDealRecord ShippedBoard(int index) {
    sDealRecord record;
    EXPECT_EQ(record.mReadFromPPLFile(OrvellFolders::GetTournamentsDir().GetChild(NString("os26ad.ppl")).GetPath().string(), index),
              DEAL_RECORD_OK);
    return record;
}

TEST_F(TournamentTest, AFinishedSessionKeepsItsProgressUntilThePlayerStartsAgain) {
    // Every board of the session played.
    {
        std::ofstream out(SaveFile("os26ad.ppl").GetPath(), std::ios::binary);
        out << "4\n";
        for (int pair = 1; pair <= 9; ++pair) out << pair << "\n" << 2 * pair << "\n";
        out << "Alice\n0\n";
    }
    auto const script = [&] { Script({{"Tournaments", Choose(kSpring)}, {"Tournament Sessions", Choose(kSpringFirst)}}); };
    // The player gives up at the name: the progress stays.
    int asked = 0;
    CMainWindow::uSetPlayerNameAsker([&](QWidget*, QString& name) {
        ++asked;
        EXPECT_EQ(name, "Alice");
        return false;
    });
    script();
    window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
    EXPECT_TRUE(Done());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(SaveFile("os26ad.ppl").Exists());
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    EXPECT_EQ(Session().m_tournamentSession, nullptr);

    // The player starts again: the progress goes, board 1 of 4 is dealt.
    CMainWindow::uSetPlayerNameAsker([&](QWidget*, QString& name) {
        name = "Bob";
        return true;
    });
    script();
    window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
    EXPECT_TRUE(Done());
    EXPECT_FALSE(SaveFile("os26ad.ppl").Exists());
    ASSERT_NE(Session().m_tournamentSession, nullptr);
    EXPECT_EQ(Session().m_tournamentSession->m_boardsPlayed, 0);
    EXPECT_EQ(Session().m_tournamentSession->m_humanPairName, "Bob");
    ASSERT_TRUE(Wait([&] { return Session().m_tableState == START_OF_AUCTION || Session().m_tableState == DURING_AUCTION; }));
    EXPECT_EQ(Session().m_topLeftTexts[3].ToQString(), "Board 1 of 4");
    EXPECT_EQ(Session().m_topLeftTexts[0].ToQString(), kSpring);
    EXPECT_EQ(Session().m_topLeftTexts[1].ToQString(), kSpringFirst);
    EXPECT_EQ(Table().m_deal, static_cast<CDeal const&>(ShippedBoard(0)));
    // At the smallest window all four lines show, "Board 1 of 4" the last.
    window->GetWindow()->resize(800, 600);
    QCoreApplication::processEvents();
    QTextEdit* lines = window->GetTopLeftTextView();
    EXPECT_EQ(lines->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(lines->viewport()->height(), static_cast<int>(std::ceil(lines->document()->size().height())));
    NScreenshot::Save(*window->GetWindow(), "tournament_board_line_800x600");
    window->AbortDeal();
}

TEST_F(TournamentTest, ABoardScoredIsSavedAndTheSessionResumesAtTheNextBoard) {
    Script({{"Tournaments", Choose(kSpring)}, {"Tournament Sessions", Choose(kSpringFirst)}});
    window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
    ASSERT_TRUE(Done());
    ThinkQuickly();
    // Board 1: replayed once (nothing recorded), then played again and confirmed.
    Script({{"Board Scores", End(CQVScore::kReplay)},
            {"Board Scores",
             [](NModalDialog& dialog) {
                 auto& scores = dynamic_cast<CQVScore&>(dialog);
                 EXPECT_EQ(scores.GetScoreList()->topLevelItemCount(), 9);
                 scores.ProcessCommand(kCommandOK);
             }}});
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return m_next == 1; }));
    EXPECT_EQ(Session().m_tournamentSession->m_boardsPlayed, 0);
    ASSERT_TRUE(Wait([&] { return Idle() && PersonToAct(); }));
    EXPECT_EQ(Session().m_topLeftTexts[3].ToQString(), "Board 1 of 4");
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_topLeftTexts[3].ToQString() == "Board 2 of 4"; }));
    EXPECT_EQ(Session().m_tournamentSession->m_boardsPlayed, 1);
    ASSERT_TRUE(SaveFile("os26ad.ppl").Exists());
    window->AbortDeal();
    EXPECT_EQ(Session().m_tournamentSession, nullptr);

    // Resumed: the standings first, then board 2; cancelling the standings gives up.
    Script({{"Tournaments", Choose(kSpring)}, {"Tournament Sessions", Choose(kSpringFirst)}, {"Board Scores", End(kCommandCancel)}});
    window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
    EXPECT_TRUE(Done());
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    Script({{"Tournaments", Choose(kSpring)},
            {"Tournament Sessions", Choose(kSpringFirst)},
            {"Board Scores", [](NModalDialog& dialog) {
                 EXPECT_TRUE(dynamic_cast<CQVScore&>(dialog).IsShowingCumulative());
                 dialog.EndWithCommand(kCommandOK);
             }}});
    window->DoEventCommandProcess(NCommand{FourCharCode("CTrn")});
    EXPECT_TRUE(Done());
    ASSERT_TRUE(Wait([&] { return Session().m_topLeftTexts[3].ToQString() == "Board 2 of 4"; }));
    EXPECT_EQ(Table().m_deal, static_cast<CDeal const&>(ShippedBoard(1)));
    window->AbortDeal();
}

TEST_F(TournamentTest, AChallengeDealIsMarkedPlayedAndTheNextIsOffered) {
    Script({{"Tournaments",
             [](NModalDialog& dialog) {
                 auto& list = dynamic_cast<CQVList&>(dialog);
                 EXPECT_EQ(list.windowTitle(), "Bridge Challenges");
                 EXPECT_TRUE(list.GetScoresButton()->isHidden());
                 ASSERT_EQ(list.GetList()->count(), 1);
                 list.GetList()->setCurrentRow(0);
                 list.ProcessCommand(kCommandOK);
             }},
            {"List PPL Deals", [](NModalDialog& dialog) {
                 auto& deals = dynamic_cast<CPplListDeals&>(dialog);
                 EXPECT_FALSE(deals.GetList()->item(0)->text().startsWith("* "));
                 deals.GetList()->setCurrentRow(0);
                 deals.ProcessCommand(kCommandOK);
             }}});
    window->DoEventCommandProcess(NCommand{FourCharCode("LCha")});
    ASSERT_TRUE(Done());
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_CHALLENGES);
    EXPECT_EQ(Session().m_pplReplayMode, 5);
    ThinkQuickly();
    // The person makes the stored calls; then plays.
    ASSERT_TRUE(Wait([&] { return Idle() && (PersonToAct() || window->m_auctionOverPanel); }));
    ASSERT_GT(Table().m_numSavedCalls, 0);
    for (int step = 0; step < 60 && !window->m_auctionOverPanel; ++step) {
        ASSERT_TRUE(Wait([&] { return (Idle() && PersonToAct()) || window->m_auctionOverPanel; }));
        if (window->m_auctionOverPanel) break;
        window->mMakeCall(Table().mGetCallArray(Table().m_numCalls));
    }
    Script({{"Commentary", End(kCommandOK)},
            {"List PPL Deals", [](NModalDialog& dialog) {
                 auto& deals = dynamic_cast<CPplListDeals&>(dialog);
                 EXPECT_TRUE(deals.GetList()->item(0)->text().startsWith("* "));
                 EXPECT_FALSE(deals.GetResetButton()->isHidden());
                 // Clearing the marks leaves the list open.
                 deals.ProcessCommand(PplCommands::kClearPlayed);
                 EXPECT_FALSE(deals.GetList()->item(0)->text().startsWith("* "));
                 deals.ProcessCommand(kCommandCancel);
             }}});
    PlayTheDealAsThePerson();
    ASSERT_TRUE(Wait([&] { return Done() && Session().m_gameMode == GAME_MODE_NONE; }));
}

// With the suggestion at every turn, a call refused in a challenge ("That is
// not the required bid") leaves the person's turn as it was, its suggestion
// (the stored call) standing again; Return makes it.
TEST_F(TournamentTest, ACallRefusedInAChallengeLeavesTheSuggestionStanding) {
    app->GetPreferences().SetValue(kPrefHintDisplayKey, 3u);
    Script({{"Tournaments",
             [](NModalDialog& dialog) {
                 auto& list = dynamic_cast<CQVList&>(dialog);
                 list.GetList()->setCurrentRow(0);
                 list.ProcessCommand(kCommandOK);
             }},
            {"List PPL Deals", [](NModalDialog& dialog) {
                 auto& deals = dynamic_cast<CPplListDeals&>(dialog);
                 deals.GetList()->setCurrentRow(0);
                 deals.ProcessCommand(kCommandOK);
             }}});
    window->DoEventCommandProcess(NCommand{FourCharCode("LCha")});
    ASSERT_TRUE(Done());
    ThinkQuickly();
    ASSERT_TRUE(Wait([&] { return Idle() && PersonToAct() && window->m_auctionPanel->HasHint(); }));
    CAuctionPanel* panel = window->m_auctionPanel;
    int const calls = Table().m_numCalls;
    ASSERT_GT(Table().m_numSavedCalls, calls);
    int const stored = Table().mGetCallArray(calls);
    QAbstractButton* const storedButton = panel->GetButtons()->GetButton(stored == REDOUBLE ? DBL : stored);
    EXPECT_EQ(panel->GetHintButton(), storedButton);
    // Another call clicked: refused, and the turn keeps its suggestion.
    QAbstractButton* other = panel->GetButtons()->GetButton(stored == PASS ? Table().m_lowestLegalBid : PASS);
    ASSERT_TRUE(other->isEnabled());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(HasText(Text(7002)));
    ASSERT_TRUE(Wait([&] { return Idle() && panel->HasHint(); })) << "the suggestion is gone after the refusal";
    EXPECT_EQ(Table().m_numCalls, calls);
    EXPECT_EQ(panel->GetHintButton(), storedButton);
    QTest::keyClick(panel, Qt::Key_Return);
    ASSERT_TRUE(Wait([&] { return Idle() && Table().m_numCalls > calls; }));
    EXPECT_EQ(Table().mGetCallArray(calls), stored);
    window->AbortDeal();
}

// Next Deal in the middle of a challenge deal offers the set's deals again
// and deals the one chosen; leaving the challenges for the opening screen
// takes the deal's commentary with them.
TEST_F(TournamentTest, NextDealInAChallengeOffersTheSetAndLeavingForgetsTheCommentary) {
    auto chooseDeal = [](int row) {
        return [row](NModalDialog& dialog) {
            auto& deals = dynamic_cast<CPplListDeals&>(dialog);
            ASSERT_GT(deals.GetList()->count(), row);
            deals.GetList()->setCurrentRow(row);
            deals.ProcessCommand(kCommandOK);
        };
    };
    Script({{"Tournaments",
             [](NModalDialog& dialog) {
                 auto& list = dynamic_cast<CQVList&>(dialog);
                 list.GetList()->setCurrentRow(0);
                 list.ProcessCommand(kCommandOK);
             }},
            {"List PPL Deals", chooseDeal(0)}});
    window->DoEventCommandProcess(NCommand{FourCharCode("LCha")});
    ASSERT_TRUE(Done());
    ThinkQuickly();
    ASSERT_TRUE(Wait([&] { return Idle() && (PersonToAct() || window->m_auctionOverPanel); }));
    CDeal const first = Table().m_deal;
    Script({{"List PPL Deals", chooseDeal(1)}});
    boxes.Answer(kMessageBoxFirstButton);  // yes, skip it
    window->DoEventCommandProcess(NCommand{FourCharCode("Deal")});
    ASSERT_TRUE(Wait([&] {
        return Done() && Idle() && Session().m_tableState >= START_OF_AUCTION && Session().m_tableState <= DURING_AUCTION;
    })) << "no deal after Next Deal";
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_CHALLENGES);
    EXPECT_EQ(Session().m_pplDealIndex, 1);
    EXPECT_FALSE(Table().m_deal == first);
    COrvellView* view = window->GetOrvellView();
    EXPECT_FALSE(view->isHidden());
    view->mLayoutAll();
    EXPECT_EQ(view->GetHandLayout(SOUTH).count, 13);
    ASSERT_FALSE(Session().m_dealRecord.m_commentary.empty());
    EXPECT_TRUE(uCommandEnabled(FourCharCode("RCom"), window->mTableFacts()));

    window->DoEventCommandProcess(NCommand{FourCharCode("RtMM")});
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    EXPECT_TRUE(Session().m_dealRecord.m_commentary.empty());
    EXPECT_FALSE(uCommandEnabled(FourCharCode("RCom"), window->mTableFacts()));
}

}  // namespace

// The game window's tournaments ('CTrn') and challenges ('LCha'): stored
// deals played one at a time. A tournament's session is played board by
// board against the recorded field of that session, each result scored
// against the field and the user's progress saved, so that a session can be
// continued or played again; a challenge set's deals are chosen one by one,
// the computer follows each deal's stored auction, and after the play its
// commentary is shown and the deal is marked as played.
//
// Every cancel, and closing any of the dialogs, ends the session.
#include "orvell/table/main_window.h"

#include <memory>

#include <QTextEdit>
#include <QTimer>

#include "engine/scoring/raw_score.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/tournaments/qv_list.h"
#include "orvell/tournaments/qv_score.h"
#include "orvell/tournaments/qv_session_list.h"
#include "orvell/tournaments/tournament_lists.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/shell/start_view.h"
#include "orvell/practice/ppl_windows.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

constexpr int kBoardOfBoards = 7327;  // "Board %d of %d"
constexpr int kReadError = 2558;      // "Error reading from file!"
constexpr int kLibraryStageChoose = 4;
constexpr int kLibraryStageReplay = 5;
constexpr int kLibraryStageFreePlay = 6;

// A modal wait that only 'ok  ' or a cancel ends.
tFourCharCode WaitForOKOrCancel(NCommandDialog& dialog) {
    for (;;) {
        tFourCharCode const ending = dialog.WaitForCommand();
        if (TournamentLists::uEndsWait(ending)) return ending;
    }
}

// North-South's score of the deal just played (0 when passed out).
int NorthSouthScore(CTableSupervisor const& table) {
    ePlayer const declarer = table.m_declarer;
    if (table.m_contract <= 0 || declarer < NORTH || declarer > WEST) return 0;
    return CRawScore::mRawScore(declarer, BID_LEVEL(table.m_contract), table.m_trump,
                                table.m_tricksWon[declarer == NORTH || declarer == SOUTH ? NORTH_SOUTH : EAST_WEST],
                                table.m_doubling, table.m_vulnerable[NORTH_SOUTH], table.m_vulnerable[EAST_WEST]);
}

}  // namespace

// ---------------------------------------------------------------- the table of both modes

bool CMainWindow::mMakeSingleDealTable(eDealScoreType scoreType, CFixedLenVecPlayer4<bool> const& persons) {
    COrvellState& s = *m_session;
    // A table left from an earlier game goes: this mode deals its own boards.
    s.mKillTS();
    s.m_guiDealSource = GUI_DEAL_SOURCE_GIVEN;
    s.m_dealSource = sDealSourceSpecification(DS_SPECIFIED);
    s.m_scoreType = scoreType;
    s.m_threadCommunicator = std::make_unique<CThreadCommunicator>();
    CFixedLenVecPlayer4<bool> const knownSeats(false, false, false, false);
    s.m_tableSupervisor = std::make_unique<CTableSupervisor>(s.m_dealSource, scoreType, persons, s.m_pairProfiles,
                                                             DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false, knownSeats,
                                                             true, s.m_statistics);
    s.m_tableState = s.m_tableSupervisor->mGetState();
    if (s.m_tableState != NEVER_CORRECTLY_CONSTRUCTED) return true;
    NMessageBox::Show(QStringLiteral("TS"), kMessageBoxOK, QStringLiteral("Could not construct TS for Tournaments!"));
    return false;
}

void CMainWindow::mEnterSingleDealMode(eGameMode mode) {
    COrvellState& s = *m_session;
    s.m_gameMode = mode;
    s.m_sessionStage = 2;
    m_startView->hide();
    m_textViewMessage->hide();
    s.mInitDealRec();
    s.m_pplDealIndex = -1;
}

bool CMainWindow::mChooseFromTournamentList(bool challenges, NFile& file, QString& title) {
    std::unique_ptr<CQVList> list(CQVList::Create(*m_session, GetWindow()));
    if (!list) {
        AbortDeal();
        return false;
    }
    list->SetChallengesMode(challenges);
    list->mUpdateList();
    list->adjustSize();
    list->CenterOn(GetWindow());
    if (TournamentLists::uIsCancel(WaitForOKOrCancel(*list))) {
        AbortDeal();
        return false;
    }
    file = list->GetSelectedFile();
    title = list->GetTournamentName();
    return true;
}

// ---------------------------------------------------------------- tournaments

int CMainWindow::OnButtonTournament() {
    COrvellState& s = *m_session;
    mEnterSingleDealMode(GAME_MODE_TOURNAMENT);
    s.m_pplReplayMode = kLibraryStageFreePlay;
    // The person plays North-South: North when the player types make North a
    // person, else South; East and West are the computer's.
    CFixedLenVecPlayer4<bool> persons = s.GetOptions().GetPlayerTypes();
    persons[EAST] = persons[WEST] = false;
    if (!persons[NORTH] && !persons[SOUTH]) persons[SOUTH] = true;
    if (!mMakeSingleDealTable(MATCHPOINT_SCORING, persons)) {
        AbortDeal();
        return kCommandHandled;
    }

    NFile tournamentFile;
    QString tournamentName;
    if (!mChooseFromTournamentList(false, tournamentFile, tournamentName)) return kCommandHandled;
    s.m_topLeftTexts[0] = NString(tournamentName.toStdString());

    QString sessionId;
    {
        std::unique_ptr<CQVSessionList> sessions(CQVSessionList::Create(s, GetWindow()));
        if (!sessions) {
            AbortDeal();
            return kCommandHandled;
        }
        // A missing or damaged file leaves the list empty: only Cancel leaves it then.
        sessions->SetTournamentFile(tournamentFile);
        sessions->adjustSize();
        sessions->CenterOn(GetWindow());
        if (TournamentLists::uIsCancel(WaitForOKOrCancel(*sessions))) {
            AbortDeal();
            return kCommandHandled;
        }
        s.m_topLeftTexts[1] = NString(sessions->GetSessionTitle().toStdString());
        sessionId = sessions->GetSessionId();
    }
    UpdateTopLeftTextView();

    if (!TournamentLists::uIsValidSessionId(sessionId) || !s.BeginTournamentSession(NString(sessionId.toStdString())) ||
        s.m_tournamentSession == nullptr || !s.m_tournamentSession->m_valid) {
        MessageBox(NBundleString(QStringLiteral("This session cannot be played: its files are missing or damaged.")),
                   kMessageBoxOK | kMessageBoxIconCaution);
        AbortDeal();
        return kCommandHandled;
    }
    CTournamentSession& session = *s.m_tournamentSession;
    int const played = session.m_boardsPlayed;
    int const boards = session.m_numberOfBoards;
    if (played > 0 && played < boards) {
        // A session in progress: its standings, then its next board.
        s.m_tournamentPreview = std::make_unique<CTournamentSession>(session);
        tFourCharCode ending = kCommandCancel;
        {
            std::unique_ptr<CQVScore> standings(CQVScore::Create(s, GetWindow()));
            if (standings) {
                standings->SetCumulativeOnly(true);
                standings->adjustSize();
                standings->CenterOn(GetWindow());
                ending = WaitForOKOrCancel(*standings);
            }
        }
        s.m_tournamentPreview.reset();
        if (TournamentLists::uIsCancel(ending)) {
            AbortDeal();
            return kCommandHandled;
        }
        s.m_pplDealIndex = played;
    } else {
        // A new session, or a finished one played again: the player's name
        // first. A finished session's progress is deleted only once the player
        // has chosen to play it again, so giving up here keeps it.
        QString name = QString::fromStdString(session.m_humanPairName);
        if (!mAskPlayerName(name)) {
            AbortDeal();
            return kCommandHandled;
        }
        if (played == boards) {
            if (!TournamentLists::uResetSession(sessionId)) {
                MessageBox(NBundleString(QStringLiteral("The saved progress of this session could not be deleted.")),
                           kMessageBoxOK | kMessageBoxIconCaution);
                AbortDeal();
                return kCommandHandled;
            }
            s.EndTournamentSession();
            if (!s.BeginTournamentSession(NString(sessionId.toStdString())) || s.m_tournamentSession == nullptr) {
                AbortDeal();
                return kCommandHandled;
            }
        }
        s.m_tournamentSession->m_humanPairName = name.toStdString();
        s.m_pplDealIndex = 0;
    }
    s.m_sessionStage = 3;
    PostCustomEvent(TableEvents::kStartDeal);
    return kCommandHandled;
}

bool CMainWindow::mDealTournamentBoard() {
    COrvellState& s = *m_session;
    CTournamentSession const* session = s.m_tournamentSession.get();
    if (session == nullptr || !session->m_valid) return false;
    int const board = session->m_boardsPlayed;
    if (board >= session->m_numberOfBoards) return false;
    s.m_topLeftTexts[3] = NString(Text(kBoardOfBoards)
                                      .replace(QStringLiteral("%d of %d"), QStringLiteral("%1 of %2"))
                                      .arg(board + 1)
                                      .arg(session->m_numberOfBoards)
                                      .toStdString());
    UpdateTopLeftTextView();
    sDealRecord record;
    if (!mPplReport(record.mReadFromPPLFile(s.m_tournamentFilePath, board), Text(kReadError))) return false;
    s.m_pplDealIndex = board;
    sCommand& command = s.m_command;
    command.m_deal = record;
    command.m_dealNumber = 0;
    command.m_newDealNumber = CVectorOfDigits();
    command.m_player = record.m_dealer;
    command.m_nsVulnerable = record.m_vulnerability[NORTH_SOUTH];
    command.m_ewVulnerable = record.m_vulnerability[EAST_WEST];
    return mStepNow(CV_NEXT_DEAL_SPECIFIED);
}

void CMainWindow::mScoreTournamentBoard() {
    COrvellState& s = *m_session;
    CTableSupervisor const* table = s.m_tableSupervisor.get();
    if (table == nullptr || s.m_tournamentSession == nullptr) return;
    int const score = NorthSouthScore(*table);
    s.m_tournamentPreview = std::make_unique<CTournamentSession>(*s.m_tournamentSession);
    if (s.m_tournamentPreview->mPutNewHumanScoreTemp(score) != TOURNAMENT_SCORED) {
        s.m_tournamentPreview.reset();
        MessageBox(NBundleString(QStringLiteral("This board cannot be scored against the field.")),
                   kMessageBoxOK | kMessageBoxIconCaution);
        QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); });
        return;
    }
    tFourCharCode ending = kCommandCancel;
    {
        std::unique_ptr<CQVScore> scores(CQVScore::Create(s, GetWindow()));
        if (scores) {
            scores->adjustSize();
            scores->CenterOn(GetWindow());
            for (;;) {
                ending = scores->WaitForCommand();
                if (TournamentLists::uEndsWait(ending) || ending == CQVScore::kReplay) break;
            }
        }
    }
    s.m_tournamentPreview.reset();
    if (ending == CQVScore::kReplay) {
        // Nothing recorded: the same board is dealt again.
        PostCustomEvent(TableEvents::kStartDeal);
        return;
    }
    // OK and Cancel both record the board; Cancel then ends the session.
    if (s.m_tournamentSession->mPutNewHumanScore(score) == TOURNAMENT_SAVE_FAILED) {
        MessageBox(NBundleString(QStringLiteral("Your progress in this session could not be saved.")),
                   kMessageBoxOK | kMessageBoxIconCaution);
    }
    bool const finished = s.m_tournamentSession->m_boardsPlayed >= s.m_tournamentSession->m_numberOfBoards;
    if (ending == kCommandOK && !finished) {
        PostCustomEvent(TableEvents::kStartDeal);
        return;
    }
    QTimer::singleShot(0, GetWindow(), [this] { AbortDeal(); });
}

// ---------------------------------------------------------------- challenges

int CMainWindow::OnButtonChallenges() {
    COrvellState& s = *m_session;
    mEnterSingleDealMode(GAME_MODE_CHALLENGES);
    s.m_pplReplayMode = kLibraryStageChoose;
    NFile setFile;
    QString setName;
    if (!mChooseFromTournamentList(true, setFile, setName)) return kCommandHandled;
    // A set named by the list lies beside it; a name that leaves that folder is no set.
    if (!setFile.IsValid() || !NFileUtilities::IsPlainFileName(setFile.GetName()) || !setFile.IsFile()) {
        AbortDeal();
        return kCommandHandled;
    }
    s.m_pplPath = setFile.GetPath().string();
    if (!mChooseChallengeDeal()) return kCommandHandled;
    CFixedLenVecPlayer4<bool> const southOnly(false, false, true, false);
    if (!mMakeSingleDealTable(RAW_SCORING, southOnly)) {
        AbortDeal();
        return kCommandHandled;
    }
    s.m_sessionStage = 3;
    PostCustomEvent(TableEvents::kStartDeal);
    return kCommandHandled;
}

bool CMainWindow::mChooseChallengeDeal() {
    COrvellState& s = *m_session;
    std::unique_ptr<CPplListDeals> deals(CPplListDeals::Create(kLibraryStageChoose, GetWindow()));
    if (!deals) {
        AbortDeal();
        return false;
    }
    int read = DEAL_RECORD_OK;
    if (!deals->SetDealLibraryFile(s.m_pplPath, &read)) {
        mPplReport(read, Text(kReadError));
        AbortDeal();
        return false;
    }
    deals->SetChallengeMarks(s.GetOptions(), NFile(std::filesystem::path(s.m_pplPath)).GetName());
    deals->adjustSize();
    deals->CenterOn(GetWindow());
    if (deals->WaitForCommand() != kCommandOK || deals->GetSelectedIndex() < 0) {
        AbortDeal();
        return false;
    }
    s.m_pplDealIndex = deals->GetSelectedIndex();
    s.m_pplReplayMode = kLibraryStageReplay;
    return true;
}

bool CMainWindow::mDealChallenge() {
    COrvellState& s = *m_session;
    s.mInitDealRec();
    if (!mPplReport(s.m_dealRecord.mReadFromPPLFile(s.m_pplPath, s.m_pplDealIndex), Text(kReadError))) return false;
    s.m_dealRecord.mWriteToTableSupervisor(*s.m_tableSupervisor);
    s.m_tableState = s.m_tableSupervisor->mGetState();
    s.m_pplReplayMode = kLibraryStageReplay;
    // From its first call, the stored auction and play still known.
    return mStepNow(CV_START_DEAL_OVER);
}

void CMainWindow::mEndOfChallengeDeal() {
    COrvellState& s = *m_session;
    s.GetOptions().SetChallengeDealPlayed(NFile(std::filesystem::path(s.m_pplPath)).GetName(), s.m_pplDealIndex);
    OnActionsDisplayComment();
    QTimer::singleShot(0, GetWindow(), [this] { mNextChallenge(); });
}

void CMainWindow::mNextChallenge() {
    COrvellState& s = *m_session;
    if (s.m_gameMode != GAME_MODE_CHALLENGES || s.m_tableSupervisor == nullptr) return;
    if (!mChooseChallengeDeal()) return;
    s.m_sessionStage = 3;
    PostCustomEvent(TableEvents::kStartDeal);
}

bool CMainWindow::mDealOfTournamentOrChallenge() {
    COrvellState const& s = *m_session;
    if (s.m_gameMode == GAME_MODE_TOURNAMENT) return mDealTournamentBoard();
    return mDealChallenge();
}

namespace {
CMainWindow::tPlayerNameAsker& PlayerNameAsker() {
    static CMainWindow::tPlayerNameAsker asker;
    return asker;
}
}  // namespace

void CMainWindow::uSetPlayerNameAsker(tPlayerNameAsker asker) { PlayerNameAsker() = std::move(asker); }

bool CMainWindow::mAskPlayerName(QString& name) {
    tPlayerNameAsker const& asker = PlayerNameAsker();
    return !asker || asker(GetWindow(), name);
}

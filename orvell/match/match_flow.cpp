#include "orvell/match/match_flow.h"

#include <memory>

#include <QEventLoop>
#include <QFileInfo>
#include <QTextEdit>

#include "kit/localization.h"
#include "kit/main_thread.h"
#include "kit/message_box.h"
#include "orvell/match/match_batch_replay.h"
#include "orvell/match/match_end.h"
#include "orvell/match/match_score.h"
#include "orvell/match/match_setup.h"
#include "orvell/match/player_name.h"
#include "orvell/analysis/processing_panel.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/shell/table_window.h"
#include "orvell/shell/match_road.h"
#include "orvell/shell/table_command_rules.h"

namespace {

constexpr int kReadError = 2558;      // "Error reading from file!"
constexpr int kBatchReplay = 2583;    // "Orvell Batch Replay In Progress..."
constexpr int kImps = 2619;           // "IMPs"
constexpr int kTotalPoints = 3052;    // "Total Points"
constexpr int kPlayerLine = 7323;     // "Player: %s"
constexpr int kScoringLine = 7324;    // "Scoring:"
constexpr int kScoringError = 7325;   // "ERROR!"
constexpr int kBoardAMatch = 7326;    // "Board-a-Match"
constexpr int kBoardLine = 7327;      // "Board %d of %d"
constexpr int kMatchTitle = 7717;     // "Orvell Match"
constexpr tFourCharCode kCommandClose = FourCharCode("clos");
constexpr tFourCharCode kNextDealCommand = FourCharCode("Deal");

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

bool Step(COrvellState& s, eCommandVariety variety) {
    s.m_command.m_variety = variety;
    s.mStep(true);
    return s.m_lastErrorCode == TS_NO_ERROR;
}

QString ScoringName(int scoring) {
    switch (scoring) {
        case MATCH_SCORING_IMPS: return Text(kImps);
        case MATCH_SCORING_BOARD_A_MATCH: return Text(kBoardAMatch);
        case MATCH_SCORING_TOTAL_POINTS: return Text(kTotalPoints);
        default: return Text(kScoringError);
    }
}

// Why the match file at the path was refused, for the user.
QString LoadFailure(int code, QString const& path) {
    auto tooLarge = [](QString const& file) {
        return NBundleString(QStringLiteral("The file %1 is too large to be part of a match.")).arg(file);
    };
    switch (code) {
        case MATCH_FILE_TOO_LARGE: return tooLarge(path);
        case MATCH_FILE_COMPANION_TOO_LARGE:
            return tooLarge(QString::fromStdString(CBridgeMatch::uCompanionPath(path.toStdString())));
        case MATCH_FILE_CANNOT_OPEN: return Text(kReadError);
        case MATCH_FILE_FOLDER_BUSY: return uMatchFolderBusyText(path);
        case MATCH_FILE_BAD_VERSION: return NBundleString(QStringLiteral("The file is not a match file of this program."));
        case MATCH_FILE_TRUNCATED: return NBundleString(QStringLiteral("The match file ends too soon."));
        case MATCH_FILE_BAD_COMPANION:
            return NBundleString(QStringLiteral("The deals of the match (the file beside it ending in .support.mpl) cannot be read."));
        default: return NBundleString(QStringLiteral("The match file holds values that cannot be played."));
    }
}

void SetTopLeftText(COrvellState& s, int line, QString const& text) { s.m_topLeftTexts[line] = NString(text.toStdString()); }

void ShowPlayerLine(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    CBridgeMatch const& match = *s.m_match;
    SetTopLeftText(s, 1, Text(kPlayerLine).replace(QStringLiteral("%s"), QString::fromStdString(match.mGetPlayerName(match.mCurrentPlayer()))));
    window.UpdateTopLeftTextView();
}

// The session ends once the event being handled is done.
void EndSession(CTableWindow& window) { window.AbortDeal(); }

// The board the current player plays next, dealt by its number.
bool DealBoard(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    CBridgeMatch const& match = *s.m_match;
    if (s.m_tableState != READY_FOR_ANY_DEAL && s.m_tableState != READY_FOR_SPECIFIED_DEAL &&
        !Step(s, CV_SKIP_TO_NEXT_DEAL)) {
        return false;
    }
    match.mBoardNumbers(match.mGetPlayerBoardsPlayed(match.mCurrentPlayer()), s.m_command.m_dealNumber,
                        s.m_command.m_newDealNumber);
    bool const dealt = Step(s, CV_NEXT_DEAL_SPECIFIED);
    s.m_command.m_dealNumber = 0;
    s.m_command.m_newDealNumber = CVectorOfDigits();
    return dealt;
}

// 'StDl' in a match: the board dealt when it is not yet, and "Board n of m" shown.
bool StartBoard(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    if (!s.m_match) return false;
    if (s.m_match->mCurrentPlayerDone()) {
        // The match-end window was closed: asked for the next deal, the match comes back to it.
        window.PostCustomEvent(TableEvents::kMatchShowScore);
        return false;
    }
    if (s.m_tableState != START_OF_AUCTION && !DealBoard(window)) return false;
    CBridgeMatch const& match = *s.m_match;
    SetTopLeftText(s, 2, Text(kBoardLine)
                             .replace(QStringLiteral("%d of %d"), QStringLiteral("%1 of %2"))
                             .arg(match.mGetPlayerBoardsPlayed(match.mCurrentPlayer()) + 1)
                             .arg(match.m_info.m_numBoards));
    window.UpdateTopLeftTextView();
    return s.m_tableState == START_OF_AUCTION || s.m_tableState == DURING_AUCTION;
}

// 'ScDl' in a match: the board stored for the current player, then the score.
bool BoardScored(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    if (!s.m_match || !s.m_tableSupervisor) return false;
    if (!s.m_match->mStoreDealInfo(*s.m_tableSupervisor, s.m_tableSupervisor->m_rawScore)) {
        CTableWindow::MessageBox(NBundleString(QStringLiteral("The board could not be kept in the match.")), kMessageBoxOK);
        EndSession(window);
        return false;
    }
    window.PostCustomEvent(TableEvents::kMatchShowScore);
    return true;
}

void MakeSouth(COrvellState& s, eCommandVariety variety) {
    s.m_command.m_player = SOUTH;
    Step(s, variety);
}

// The match's boards from board 1 again, for the player just added.
void RestartAtBoardOne(CTableWindow& window) {
    ShowPlayerLine(window);
    window.PostCustomEvent(TableEvents::kStartDeal);
}

// 'MShS': the score so far, then the next board or the end of the match.
bool ShowScore(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    if (!s.m_match || !s.m_tableSupervisor) return false;
    CBridgeMatch& match = *s.m_match;
    {
        std::unique_ptr<CMatchScore> score(CMatchScore::Create(match, match.mDealtByNewNumbers(), window.GetWindow()));
        if (score) {
            score->adjustSize();
            window.CenterPanel(score.get());
            // OK is the table's only way out: Escape and the close box go on as it does.
            score->WaitForCommand();
        }
    }
    if (s.m_match.get() != &match || !s.m_tableSupervisor) return true;  // the session ended meanwhile
    if (s.m_tableState == END_OF_DEAL) Step(s, CV_INITIALIZE_DEAL);
    if (!match.mCurrentPlayerDone()) {
        window.PostCustomEvent(TableEvents::kStartDeal);
        return true;
    }
    // After the computer's replay a person plays South again.
    if (!s.m_tableSupervisor->m_humanSeats[SOUTH]) {
        MakeSouth(s, CV_PERMANENTLY_HUMAN);
        s.GetOptions().RestoreDoNotRotateHands();
    }
    tFourCharCode next = kCommandCancel;
    {
        std::unique_ptr<CMatchEnd> end(CMatchEnd::Create(match, window.GetWindow()));
        if (end) {
            end->adjustSize();
            window.CenterPanel(end.get());
            next = end->WaitForCommand();
        }
    }
    switch (next) {
        case CMatchEnd::kReplayHuman: {
            QString name;
            if (!CPlayerName::uAskPlayerName(window.GetWindow(), name)) {
                EndSession(window);
                return true;
            }
            match.mAddPlayer(name.toStdString());
            RestartAtBoardOne(window);
            return true;
        }
        case CMatchEnd::kReplayOrvell:
            match.mAddPlayer(CBridgeMatch::kComputerName);
            MakeSouth(s, CV_PERMANENTLY_COMPUTER);
            if (match.m_info.m_batchReplay) {
                uMatchBatchReplay(window);
                window.PostCustomEvent(TableEvents::kMatchShowScore);
                return true;
            }
            // The computer plays every board at the table, the hands kept where they are.
            s.GetOptions().OverrideDoNotRotateHands(true);
            RestartAtBoardOne(window);
            return true;
        case CMatchEnd::kNextDeal:
            // The match is left; play goes on with ordinary deals.
            EndSession(window);
            window.PostCommand(FourCharCode("PBri"));
            return true;
        case kCommandClose:
            // The close box and Escape leave the match in place, its last board at the table.
            return true;
        default:
            // The match ends: 'not!' (also after a save).
            EndSession(window);
            return true;
    }
}

// 'Deal' once the match-end window was closed: the score and the end come back.
bool NextDealAtTheEnd(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    if (!s.m_match || !s.m_match->mCurrentPlayerDone()) return false;
    window.PostCustomEvent(TableEvents::kMatchShowScore);
    return true;
}

// The cancel button of the progress sheet stops the replay.
class CReplayCanceller : public NMsgListener {
public:
    explicit CReplayCanceller(CMatchBatchReplay& replay) : m_replay(replay) {}
    void DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t) override {
        if (message == kCommandCancel) m_replay.mCancel();
    }

private:
    CMatchBatchReplay& m_replay;
};

}  // namespace

int uStartMatch(CTableWindow& window) {
    COrvellState& s = window.GetSession();
    window.mEnterFoundDealsMode(GAME_MODE_BRIDGE_MATCH);
    s.m_match.reset();
    // The table of a match: South the person's, every board's raw score.
    if (!window.mMakeGameTable(RAW_SCORING, CFixedLenVecPlayer4<bool>(false, false, true, false), true)) {
        EndSession(window);
        return kCommandHandled;
    }
    std::unique_ptr<CMatchSetup> setup(CMatchSetup::GetInstance(window.GetWindow()));
    if (!setup) {
        EndSession(window);
        return kCommandHandled;
    }
    setup->adjustSize();
    window.CenterPanel(setup.get());
    // Only OK starts a match: Cancel and the close box leave it.
    if (setup->WaitForCommand() != kCommandOK) {
        EndSession(window);
        return kCommandHandled;
    }
    std::string const name = setup->m_playerName.toStdString();
    if (setup->m_loadMatch) {
        setup.reset();
        QString const path = NMessageBox::ChooseFile(uMatchFileRequest(false));
        if (path.isEmpty()) {
            EndSession(window);
            return kCommandHandled;
        }
        if (!QFileInfo(path).isFile()) {
            CTableWindow::MessageBox(kReadError, kMessageBoxOK);
            EndSession(window);
            return kCommandHandled;
        }
        auto match = std::make_unique<CBridgeMatch>();
        int const code = match->mLoadMatchInfo(path.toStdString());
        if (code != MATCH_FILE_OK) {
            // A file that does not load is never played on.
            CTableWindow::MessageBox(LoadFailure(code, path), kMessageBoxOK);
            EndSession(window);
            return kCommandHandled;
        }
        match->mAddPlayer(name);
        s.m_match = std::move(match);
        if (!DealBoard(window)) {
            EndSession(window);
            return kCommandHandled;
        }
    } else {
        int const boards = setup->mNumberOfBoards();
        bool const batch = setup->m_batchReplay;
        auto const scoring = static_cast<eMatchScoringType>(setup->m_scoringChoice);
        bool const chooseFirst = setup->m_seedChoice != 0;
        setup.reset();
        if (!Step(s, CV_NEXT_DEAL_NORMAL)) {
            EndSession(window);
            return kCommandHandled;
        }
        if (chooseFirst && window.DoDealNumberPanel() != kCommandOK) {
            EndSession(window);
            return kCommandHandled;
        }
        CTableSupervisor const& table = *s.m_tableSupervisor;
        // With 29-digit deal numbers in use the match's boards are dealt by
        // them (a first board chosen in their panel has no 32-bit number).
        long const start = s.GetOptions().GetUsingNewDealNumbers() ? 0 : table.m_dealNumber;
        s.m_match = std::make_unique<CBridgeMatch>(boards, start, table.mGetNewDealNumber().mGetString(), batch, scoring, name);
        // Board 1 dealt again by its number, as every later player is dealt it.
        if (!DealBoard(window)) {
            EndSession(window);
            return kCommandHandled;
        }
    }
    SetTopLeftText(s, 0, Text(kMatchTitle));
    SetTopLeftText(s, 3, Text(kScoringLine) + QStringLiteral(" ") + ScoringName(s.m_match->m_info.m_scoringType));
    ShowPlayerLine(window);
    window.PostCustomEvent(TableEvents::kStartDeal);
    return kCommandHandled;
}

bool uMatchBatchReplay(CTableWindow& window, int maxStepsPerBoard) {
    COrvellState& s = window.GetSession();
    CBridgeMatch* const match = s.m_match.get();
    if (match == nullptr) return false;
    CProcessingPanel* sheet = CProcessingPanel::GetInstance(window.GetWindow());
    if (sheet != nullptr) {
        sheet->SetMessage(Text(kBatchReplay));
        sheet->adjustSize();
        window.CenterPanel(sheet);
        sheet->Select();
    }
    // The computer's boards are played on a table of the replay's own; the
    // session is left alone meanwhile, and its events go on (the sheet's button among them).
    CMatchBatchReplay replay(*match, match->mGetPlayerBoardsPlayed(match->mCurrentPlayer()), s.m_pairProfiles,
                             maxStepsPerBoard);
    CReplayCanceller canceller(replay);
    if (sheet != nullptr) sheet->AddListener(&canceller);
    QEventLoop loop;
    replay.mStart([&loop] { NMainThread::Post([&loop] { loop.quit(); }); });
    loop.exec();
    replay.mJoin();
    delete CProcessingPanel::GetExisting();
    if (s.m_match.get() != match) return false;  // the session ended meanwhile
    if (!replay.GetFailure().empty()) {
        // Nothing half done is kept: the match is as it was before the computer joined.
        match->mRemoveLastPlayer();
        if (!replay.WasCancelled()) {
            CTableWindow::MessageBox(NBundleString(QStringLiteral("The computer's replay stopped: %1"))
                                        .replace(QStringLiteral("%1"), QString::fromStdString(replay.GetFailure())),
                                    kMessageBoxOK);
        }
        return false;
    }
    for (CMatchBatchReplay::sBoard const& board : replay.GetBoards()) match->mStoreDealRecord(board.record, board.score);
    return true;
}

void uInstallMatchWindows() {
    uRegisterWindowCommand(FourCharCode("CMat"), [](CTableWindow& window) { return uStartMatch(window); });
    uSetMatchRoad([](CTableWindow& window, tFourCharCode event) {
        switch (event) {
            case TableEvents::kStartDeal: return StartBoard(window);
            case TableEvents::kScoreDeal: return BoardScored(window);
            case TableEvents::kMatchShowScore: return ShowScore(window);
            case kNextDealCommand: return NextDealAtTheEnd(window);
            default: return false;
        }
    });
}

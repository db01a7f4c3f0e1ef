// The playing program's session: the one table supervisor that the windows
// drive, the pending command, the game mode and the deal source with the
// program's random seed, both partnerships' pair profiles, each seat's
// statistics with their files, the deal under way and the tournament session.
//
// A window fills m_command and calls mStep; the session runs it through the
// supervisor, shows a failure, or tells the listening windows what changed by
// broadcasting four-character messages. A computer's step runs on a worker
// thread: the window calls mPreStep on the main thread, the worker calls
// mStep(false), and the main thread calls mPostStep once the worker is done.
// Nothing else runs on a worker; the window runs one worker at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/generation/conv_practice_db.h"
#include "engine/generation/deal_generator.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/thread_communicator.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/bridge_match.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/master_statistics.h"
#include "engine/scoring/pbn_import.h"
#include "engine/scoring/tournament_session.h"
#include "engine/supervisor/command.h"
#include "engine/supervisor/table_supervisor.h"
#include "kit/four_char_code.h"
#include "kit/msg_broadcaster.h"
#include "kit/nfile.h"
#include "kit/nstring.h"
#include "orvell/base/orvell_options.h"

// The game mode: what the main window is doing.
enum eGameMode : int {
    GAME_MODE_NONE = 0,              // the opening screen
    GAME_MODE_DEAL_LIBRARY = 1,
    GAME_MODE_DEAL_GENERATOR = 2,
    GAME_MODE_PLAY_BRIDGE = 3,
    GAME_MODE_BRIDGE_MATCH = 5,
    GAME_MODE_TOURNAMENT = 6,
    GAME_MODE_CHALLENGES = 7,
    GAME_MODE_CONVENTIONS_PRACTICE = 8,
};

// The messages the session broadcasts after a step.
inline constexpr tFourCharCode kMsgUpdateVisibility = FourCharCode("UVis");
inline constexpr tFourCharCode kMsgUpdateHands = FourCharCode("UHds");
inline constexpr tFourCharCode kMsgUpdateCenter = FourCharCode("UCtr");
inline constexpr tFourCharCode kMsgHandModified = FourCharCode("HMod");  // datum: the seat
inline constexpr tFourCharCode kMsgUpdatePlayText = FourCharCode("UPTx");
inline constexpr tFourCharCode kMsgBeginWaitingForClick = FourCharCode("WClk");
inline constexpr tFourCharCode kMsgFinishWaitingForClick = FourCharCode("FClk");
inline constexpr tFourCharCode kMsgKillPlayTimer = FourCharCode("KPTm");
// An analysis window's search has ended and the table is free again.
inline constexpr tFourCharCode kMsgAnalysisEnded = FourCharCode("AnEn");
// The options are about to name other pair profiles (Load Options, Reset
// Options): each profile window saves what it changed first. The datum is
// the address of a bool, which a window whose changes could not be saved
// sets, so that the options stay as they are.
inline constexpr tFourCharCode kMsgOptionsToBeReplaced = FourCharCode("OpTR");
// The options were loaded or reset and the session plays what they name:
// the windows show it.
inline constexpr tFourCharCode kMsgOptionsReplaced = FourCharCode("OpRp");

// One step of the program's random generator: a minimal-standard
// multiplicative congruential generator whose stored state is masked.
// Returns 1 .. 2147483646 (0 only from a stored 0 ^ mask, where it stays).
int32_t ran0(int32_t* seed);

class COrvellState : public NMsgBroadcaster {
public:
    // The replay modes this class reads and sets (the windows keep the others).
    static constexpr int kReplayToLastCriticalTrick = 5;
    static constexpr int kReplayCriticalPlaysMade = 6;

    explicit COrvellState(COrvellOptions& options);
    ~COrvellState() override;

    // Builds the table when there is none; true when it was constructed correctly.
    bool mCreateTS();
    void mKillTS();

    // Runs m_command. With the flag set, mPreStep and (after a successful step)
    // mPostStep run around it; a worker thread passes false.
    void mStep(bool withBroadcasts);
    void mPreStep();
    // The first argument is not used: the state is m_tableState.
    void mPostStep(eTableSupervisorState ignored, eCommandVariety variety);

    // A seat's statistics: read from (or started as) the seat's file, switched
    // on and written after every deal; cleared (file deleted and restarted);
    // switched off and written once more.
    void mLoadStatistics(ePlayer seat);
    void mClearStatistics(ePlayer seat);
    void mStopStatistics(ePlayer seat);
    // The start-up step: loads the statistics of every seat whose statistics
    // option is on, North first.
    void mLoadStatisticsOfEnabledSeats();
    // The file a seat's statistics live in: the seat's fixed name (never a
    // translated one) and ".txt" in the user's statistics folder.
    static NFile uStatisticsFile(ePlayer seat);

    void mInitDealRec();
    void ResetToDefaults();

    // Starts the tournament or challenge session of a tournament file, a plain
    // file name looked up in the shipped tournaments folder, then in the local
    // one. False, with no session started, for a name that is not a plain file
    // name or is too short to carry the session's suffix.
    bool BeginTournamentSession(NString const& fileName);
    void EndTournamentSession();
    // The scoring method a type file's text names: its first line (the last
    // one need not end with a line break), trimmed, as a whole word: "b" or
    // "butler" Butler IMPs, "c" or "cross" cross-IMPs, anything else matchpoints.
    static eTournamentScoringMethod uTournamentScoringMethod(QByteArray const& typeFileText);

    // The profile of the partnership of the seat to act. Requires a table.
    sPairProfile& GetCurrentPairProfile();

    COrvellOptions& GetOptions() const { return m_options; }

    std::unique_ptr<CTableSupervisor> m_tableSupervisor;
    std::unique_ptr<CThreadCommunicator> m_threadCommunicator;
    sCommand m_command;
    eCommandVariety m_nextCommandVariety = CV_NEXT_DEAL_NORMAL;
    int m_lastErrorCode = TS_NO_ERROR;
    eTableSupervisorState m_tableState = NEVER_CORRECTLY_CONSTRUCTED;
    // Set on the main thread while a worker steps the session (from just
    // before it starts until it is collected): readers on the main thread
    // then take the facts published at its start instead of the session.
    bool m_workerStepping = false;
    bool m_autoPlayAtWorkerStart = false;
    // An analysis window's search (the par contract, a double-dummy search)
    // runs on a worker thread of its own and reads the table: from its start
    // until that worker has been joined no window steps the session or
    // starts another search. Main thread only; its end is broadcast as
    // kMsgAnalysisEnded.
    bool m_analysisRunning = false;
    eGameMode m_gameMode = GAME_MODE_NONE;
    int m_sessionStage = 0;
    int32_t m_randomSeed = 0;
    eGuiDealSource m_guiDealSource = GUI_DEAL_SOURCE_ASK_NUMBER;
    sDealSourceSpecification m_dealSource{DS_CONSECUTIVE};
    eDealScoreType m_scoreType = DUPLICATE_SCORING;
    int m_pplReplayMode = 0;
    CFixedLenVecPartnership2<sPairProfile> m_pairProfiles;
    bool m_onePlayerMode = false;
    // Quarter turns of the table: 0 at each deal, 2 while the declarer's hand is drawn at the bottom.
    int m_handRotation = 0;
    // The deal of a four-deal game (1-4), 0 outside one.
    int m_chicagoDeal = 0;
    // The numbers of the deal dealt last in a four-deal game, from which the next is counted.
    long m_dealNumber = 0;
    CVectorOfDigits m_longDealNumber;
    // Both partnerships' playing levels, kept while a duplicate replay runs at level 0.
    CFixedLenVecPartnership2<sPlayingLevel> m_savedLevels;
    // Per deal: during automatic play or a duplicate replay each trick still
    // waits for a click; the person took over the declarer's cards at the end
    // of the auction and the seat given up for it (4 none).
    bool m_pauseAfterEachTrick = false;
    bool m_seatsSwapped = false;
    // The person is choosing, in the play grid, the card from which the play is changed.
    bool m_forcePlayPending = false;
    // The person is choosing, in the auction grid, the call from which the auction is changed.
    bool m_forceBidPending = false;
    ePlayer m_swappedSeat = NO_PLAYER;
    // The four lines at the top left of the game window (mode, player, board, scoring).
    CFixedLenVec4<NString> m_topLeftTexts;

    // Which broadcasts the next mPostStep sends.
    bool m_updateVisibility = false;
    bool m_updateHands = false;
    bool m_updateCenter = false;
    bool m_updatePlayText = false;
    bool m_beginWaitingForClick = false;
    bool m_finishWaitingForClick = false;
    bool m_killPlayTimer = false;
    ePlayer m_modifiedHandSeat = NO_PLAYER;
    bool m_updateVisibilityAfterStep = false;

    CFixedLenVecPlayer4<CMasterStatistics> m_statistics;
    CFixedLenVecPlayer4<std::string> m_statisticsFileNames;
    // The seat's file could neither be read nor set aside: it is never written.
    CFixedLenVecPlayer4<bool> m_statisticsFileKept;
    // A failed automatic write of the seat's file has been reported.
    CFixedLenVecPlayer4<bool> m_statisticsWriteErrorShown;

    sDealRecord m_dealRecord;
    // The library deal being played or edited (-1: none) and its file.
    int m_pplDealIndex = -1;
    std::string m_pplPath;
    // A PBN file's games as they were read when the file was listed (null
    // for a library file): the deal chosen is read from them.
    std::shared_ptr<CPbnFile const> m_pplPbnFile;

    // Deals found by the practice and generator windows or read from a deal
    // list, played from the back; the list was just filled (or ran out).
    std::vector<sDGResult> m_dgResults;
    bool m_dgListFresh = true;
    // Convention practice: the convention named before each deal, the
    // person's calls the program still makes for them, the descriptions.
    bool m_announceConvention = false;
    int m_convPAutoCalls = 0;
    std::unique_ptr<CConvPracticeStringDB> m_practiceStrings;

    // The bridge match being played (null outside one); ended with the session.
    std::unique_ptr<CBridgeMatch> m_match;

    std::string m_tournamentFilePath;
    NFile m_tournamentFile;
    NFile m_tournamentScoreFile;
    NFile m_tournamentSaveFile;
    std::string m_tournamentScoreSource;
    std::string m_tournamentSavePath;
    eTournamentScoringMethod m_tournamentScoringMethod = TOURNAMENT_MATCHPOINTS;
    std::unique_ptr<CTournamentSession> m_tournamentSession;
    // A copy of the session that the board-score window shows (with the
    // board just played scored on it, not yet recorded); null otherwise.
    std::unique_ptr<CTournamentSession> m_tournamentPreview;

private:
    // The text of a statistics message (9067-9069) with the seat's shown name.
    static QString uStatisticsMessage(int stringId, ePlayer seat);
    // Tells the user once about each seat whose statistics file could not be written.
    void mReportStatisticsWriteErrors();

    COrvellOptions& m_options;
};

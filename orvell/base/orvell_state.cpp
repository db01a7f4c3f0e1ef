/*
 * Carries one session at the table: it builds the table supervisor from the options, feeds it one
 * command per step and tells the windows what changed. A broadcasting step first derives update
 * flags from the command and the old state, then runs the supervisor, then adds what the new state
 * calls for and sends the messages. The command for the next step comes out of the result of the
 * last one. It also keeps a statistics file per seat and opens tournament sessions, whose scoring
 * method is passed to the table as a step.
 */
#include "orvell/base/orvell_state.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_folders.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace {

// The modulus equals multiplier times quotient plus remainder: 16807 * 127773 + 2836 = 2147483647.
// ran0 depends on this relation, so none of the four can be changed alone.
constexpr int32_t kRan0Multiplier = 16807;
constexpr int32_t kRan0Modulus = 2147483647;
constexpr int32_t kRan0Quotient = 127773;
constexpr int32_t kRan0Remainder = 2836;
constexpr int32_t kRan0Mask = 85001562;

// The seats' names in their files' names: fixed, whatever the interface language.
constexpr const char* kStatisticsSeatNames[4] = {"North", "East", "South", "West"};

// The statistics messages: an OK alert with the note icon.
constexpr tMessageBoxType kStatisticsMessageType = kMessageBoxButtonsOK | 1;
constexpr int kStatisticsSaveError = 9067;
constexpr int kStatisticsReadError = 9068;
constexpr int kStatisticsCreateError = 9069;
constexpr int kAllCriticalPlaysMade = 7016;
constexpr int kCouldNotConstructTS = 2562;

// Both ends are included, and the test relies on the states being numbered in the order of play.
bool InCardPlay(int state) { return state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY; }
bool DealUnderWay(int state) { return state >= START_OF_AUCTION && state <= END_OF_CARDPLAY; }

// Reads a whole text file; false when it does not exist or cannot be read.
bool ReadText(NFile const& file, QByteArray& text) {
    QString error;
    // IsFile is asked first, so a missing file or a folder is answered without an attempt to read.
    // The error text is dropped, and callers choose their own message or default.
    return file.IsFile() && NFileUtilities::ReadFile(file, text, &error);
}

}  // namespace

// Multiplies by 16807 modulo 2147483647 without leaving 32 bits, by splitting x into quotient and
// rest. For x = 127774, k is 1 and the result is 16807 * 1 - 2836 = 13971. The seed is kept masked
// between calls, while the plain value is returned. A seed equal to the mask unmasks to 0 and
// gives 0.
int32_t ran0(int32_t* seed) {
    int32_t x = *seed ^ kRan0Mask;
    int32_t const k = x / kRan0Quotient;
    x = kRan0Multiplier * (x - k * kRan0Quotient) - kRan0Remainder * k;
    // The difference can fall below zero: x = 127773 gives -2836, which becomes 2147480811, the
    // same value modulo the modulus.
    if (x < 0) x += kRan0Modulus;
    *seed = x ^ kRan0Mask;
    return x;
}

// Defaults come first, then the random start. The clock value goes through one draw before it is
// used, so neither srand nor the first deal number gets the plain time.
COrvellState::COrvellState(COrvellOptions& options) : m_options(options) {
    m_command.m_variety = CV_NEXT_DEAL_NORMAL;
    ResetToDefaults();
    m_randomSeed = static_cast<int32_t>(std::time(nullptr));
    ran0(&m_randomSeed);
    std::srand(static_cast<unsigned>(m_randomSeed));
    int32_t const first = ran0(&m_randomSeed);
    // Zero is replaced by 1, because mStep treats a deal number of 0 as none given.
    m_dealSource.m_firstDealNumber = first == 0 ? 1 : first;
}

COrvellState::~COrvellState() = default;

// Builds the table once; while one exists, a further call only reads its state again. The options
// used here are therefore fixed until mKillTS, and changing them later does not reach the table
// through this method. After a failed construction the object stays as well, so mKillTS is needed
// before another attempt.
bool COrvellState::mCreateTS() {
    if (!m_tableSupervisor) {
        m_guiDealSource = m_options.GetDealSource();
        // Has to run before the construction below, which takes the deal source as an argument.
        OrvellUtils::uSetTSDealSource(*this, m_guiDealSource);
        m_scoreType = m_options.GetPreferredScoringMethod();
        m_threadCommunicator = std::make_unique<CThreadCommunicator>();
        CFixedLenVecPlayer4<bool> const knownSeats(false, false, false, false);
        m_tableSupervisor = std::make_unique<CTableSupervisor>(
            m_dealSource, m_scoreType, m_options.GetPlayerTypes(), m_pairProfiles, m_options.GetPreferredDealer(),
            m_options.GetPreferredBestHand(), m_onePlayerMode, knownSeats, true, m_statistics);
    }
    m_tableState = m_tableSupervisor->mGetState();
    if (m_tableState != NEVER_CORRECTLY_CONSTRUCTED) return true;
    NMessageBox::Show(QStringLiteral("TS"), kMessageBoxOK, OrvellStringTable::GetString(kCouldNotConstructTS).ToQString());
    return false;
}

// Goes back to having no table, with the next normal deal as the pending command. Options,
// statistics, profiles and the deal source stay, so a new mCreateTS continues from them.
void COrvellState::mKillTS() {
    m_tableSupervisor.reset();
    m_threadCommunicator.reset();
    m_command.m_variety = CV_NEXT_DEAL_NORMAL;
    m_lastErrorCode = TS_NO_ERROR;
    m_tableState = NEVER_CORRECTLY_CONSTRUCTED;
    m_updateVisibilityAfterStep = false;
}

// Runs the pending command and leaves the next one in m_command, or does nothing without a table.
// Without broadcasts both mPreStep and mPostStep are skipped, so the windows hear nothing and the
// deal record is not refreshed.
void COrvellState::mStep(bool withBroadcasts) {
    if (!m_tableSupervisor) return;
    if (withBroadcasts) mPreStep();
    // Kept aside because m_command.m_variety is overwritten with the next command before mPostStep
    // needs the one just run.
    eCommandVariety const variety = m_command.m_variety;

    // Nothing escapes a step: a failure the supervisor did not catch is an internal error.
    uint64_t result = 0;
    const char* failure = nullptr;
    try {
        result = m_tableSupervisor->mStep(m_command, *m_threadCommunicator);
    } catch (const char* text) {
        failure = text;
    } catch (...) {
        failure = "CTableSupervisor::mStep()";
    }
    if (failure != nullptr) {
        // Builds a result in the supervisor's own layout, the error in the upper 32 bits and the
        // next command in the lower ones, so the code below handles both alike. Error 3 with next
        // command 5 is 3 << 32 | 5 and splits into 3 and 5 again.
        result = static_cast<uint64_t>(INTERNAL_ERROR_INTERNAL_STATE_ERROR) << 32 | m_tableSupervisor->m_nextVariety;
    }
    m_nextCommandVariety = static_cast<eCommandVariety>(result & 0xFFFFFFFFu);
    m_lastErrorCode = static_cast<int>(result >> 32);

    // Only a step that dealt moves the deal source. A specified deal with both numbers zero was
    // not chosen by number and leaves the source where it was.
    if (m_lastErrorCode == TS_NO_ERROR &&
        (variety == CV_NEXT_DEAL_NORMAL ||
         (variety == CV_NEXT_DEAL_SPECIFIED && (m_command.m_dealNumber != 0 || m_command.m_newDealNumber.mNonZero())))) {
        // The deal source goes on from the deal just dealt.
        if (m_options.GetUsingNewDealNumbers()) {
            m_dealSource.m_firstNewDealNumber = m_tableSupervisor->mGetNewDealNumber();
        } else {
            m_dealSource.m_firstDealNumber = m_tableSupervisor->m_dealNumber;
        }
    }
    // Read after failures too, since a step that ended in an error may still have changed the
    // state.
    m_tableState = m_tableSupervisor->mGetState();

    if (m_lastErrorCode != TS_NO_ERROR) {
        // A code outside the table of texts is shown as its number instead of being used as an
        // index.
        QString text = m_lastErrorCode >= 0 && m_lastErrorCode < static_cast<int>(uErrorCodes.size())
                           ? QString::fromUtf8(uErrorCodes[m_lastErrorCode])
                           : QString::number(m_lastErrorCode);
        // A worker thread never opens a message box: Notify posts it to the main thread.
        NMessageBox::Notify(text, kMessageBoxOK, failure != nullptr ? QString::fromUtf8(failure) : QString());
    } else {
        // Reached only without an error. After a failure the old command stays pending and no
        // messages are sent.
        m_command.m_variety = m_nextCommandVariety;
        if (withBroadcasts) mPostStep(m_tableState, variety);
    }
    mReportStatisticsWriteErrors();

    // An explanation or a deal given with a command is used once.
    m_command.m_explained = false;
    // Only a complete deal is cleared; a partly filled one stays in the command. Emptying the four
    // hands keeps the next step from being given the same deal again.
    if (m_command.m_deal.mValidFullDeal()) {
        for (int seat = NORTH; seat <= WEST; ++seat) m_command.m_deal.mClearHand(static_cast<ePlayer>(seat));
    }
}

// Works out from the command and the state before the step what the windows will have to redraw.
// It must run before the supervisor does, because m_tableState changes with the step.
void COrvellState::mPreStep() {
    // Flags are cleared here as well as in mPostStep, because a failed step skips mPostStep and
    // leaves them set.
    m_updateVisibilityAfterStep = false;
    m_updateVisibility = m_updateHands = m_updateCenter = m_updatePlayText = false;
    m_beginWaitingForClick = m_finishWaitingForClick = m_killPlayTimer = false;
    m_modifiedHandSeat = NO_PLAYER;

    int const state = m_tableState;
    eCommandVariety const command = m_command.m_variety;
    bool const playOrStep =
        command == CV_PLAY || command == CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE || command == CV_STEP_FORWARD;
    if (InCardPlay(state) && playOrStep) m_updateHands = m_updateCenter = true;
    // The first card changes which hands may be seen, but only once it has been played, so this
    // update is noted now and raised in mPostStep.
    if (state == START_OF_CARDPLAY && playOrStep) m_updateVisibilityAfterStep = true;
    switch (command) {
        case CV_SPECIFY_DUMMY:
            m_updateHands = m_updateVisibility = true;
            break;
        case CV_START_DEAL_OVER:
        case CV_SKIP_TO_NEXT_DEAL:
        case CV_NEXT_DEAL_NORMAL:
        case CV_NEXT_DEAL_SPECIFIED:
        case CV_INITIALIZE_DEAL:
            m_updateHands = m_updatePlayText = true;
            break;
        case CV_CLAIM:
            m_updateVisibility = true;
            break;
        case CV_STEP_BACK:
            m_finishWaitingForClick = true;
            // Outside the play a step back moves no cards, so the hands are left alone.
            if (m_tableSupervisor && m_tableSupervisor->m_playInProgress) m_updateHands = true;
            break;
        default:
            break;
    }
    // The pending hints of the bidding panel and of the table belong to the game window.
    switch (command) {
        case CV_SCORE_THIS_DEAL:
        case CV_SKIP_TO_NEXT_DEAL:
        case CV_NEXT_DEAL_NORMAL:
        case CV_NEXT_DEAL_SPECIFIED:
        case CV_INITIALIZE_DEAL:
            m_killPlayTimer = true;
            break;
        default:
            break;
    }
}

// Completes the flags with what the new state requires, sends one message per flag and clears
// them. It reads m_tableState, which mStep has already refreshed.
void COrvellState::mPostStep(eTableSupervisorState, eCommandVariety variety) {
    int const state = m_tableState;
    CTableSupervisor const* const table = m_tableSupervisor.get();
    // Position 0 with a trick number above 0 means that a trick has just been completed; at the
    // very first card the number is still 0. It also implies that there is a table, which the
    // replay check below relies on.
    bool const trickStart = table != nullptr && table->mGetTrickNumber() > 0 && table->mGetPositionInTrick() == 0;
    // A hint or a change of seats plays no card: at a trick's start it leaves
    // the table waiting for the next card, not for a click on the last trick.
    bool const playsNoCard = variety == CV_HINT_CALL || variety == CV_HINT_PLAY || variety == CV_MAKE_HUMAN ||
                             variety == CV_MAKE_COMPUTER || variety == CV_PERMANENTLY_HUMAN ||
                             variety == CV_PERMANENTLY_COMPUTER;
    if ((state == DURING_CARDPLAY || state == END_OF_CARDPLAY) && trickStart && !playsNoCard) {
        m_beginWaitingForClick = true;
    }
    // A claim ends the play at once, so there is no trick to click away, and the hands are redrawn
    // instead.
    if (variety == CV_CLAIM) {
        m_beginWaitingForClick = false;
        m_updateHands = true;
    }
    if (m_updateVisibilityAfterStep) {
        m_updateVisibilityAfterStep = false;
        m_updateVisibility = true;
    }
    // While a deal is under way, each broadcasting step refreshes visibility whatever the command
    // was.
    if (DealUnderWay(state) || variety == CV_START_DEAL_OVER) m_updateVisibility = true;
    if (InCardPlay(state)) m_updatePlayText = true;

    // Visibility goes out before the hands and the centre, so listeners know what may be seen when
    // they are told to redraw the cards.
    if (m_updateVisibility) BroadcastMessage(kMsgUpdateVisibility);
    if (m_updateHands) BroadcastMessage(kMsgUpdateHands);
    if (m_updateCenter) BroadcastMessage(kMsgUpdateCenter);
    if (m_modifiedHandSeat != NO_PLAYER) BroadcastMessage(kMsgHandModified, m_modifiedHandSeat);
    if (m_updatePlayText) BroadcastMessage(kMsgUpdatePlayText);
    if (m_beginWaitingForClick) BroadcastMessage(kMsgBeginWaitingForClick);
    if (m_finishWaitingForClick) BroadcastMessage(kMsgFinishWaitingForClick);
    if (m_killPlayTimer) BroadcastMessage(kMsgKillPlayTimer);
    // The centre flag stays until the next mPreStep.
    m_updateVisibility = m_updateHands = m_updatePlayText = false;
    m_beginWaitingForClick = m_finishWaitingForClick = m_killPlayTimer = false;
    m_modifiedHandSeat = NO_PLAYER;

    // Tells the user once that the last critical trick of a replayed deal has been reached. The
    // change of mode afterwards keeps the message from coming back at the same trick.
    if (m_pplReplayMode == kReplayToLastCriticalTrick && state == DURING_CARDPLAY && trickStart &&
        table->mGetTrickNumber() == m_dealRecord.m_lastCriticalTrick && !OrvellUtils::uInAutoPlay(*this) &&
        !OrvellUtils::uInDuplicateReplay(*this)) {
        NMessageBox::Show(OrvellStringTable::GetString(kAllCriticalPlaysMade).ToQString(), kMessageBoxOK);
        m_pplReplayMode = kReplayCriticalPlaysMade;
    }
    if (table != nullptr && DealUnderWay(state)) {
        // The record follows the deal while it is under way.
        m_dealRecord.mReadFromTableSupervisor(*table);
    }
}

// ---------------------------------------------------------------- statistics

NFile COrvellState::uStatisticsFile(ePlayer seat) {
    // The seat is used as an index without a check, so it must be one of NORTH to WEST.
    return OrvellFolders::GetUserStatisticsDir().GetChild(NString(kStatisticsSeatNames[seat]) + NString(".txt"));
}

// Puts the seat's name from the string table in place of %s, so it follows the interface language,
// unlike the name of the file.
QString COrvellState::uStatisticsMessage(int stringId, ePlayer seat) {
    QString const seatName = OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString();
    QString text = OrvellStringTable::GetString(stringId).ToQString();
    return text.replace(QStringLiteral("%s"), seatName);
}

// Starts the seat from empty statistics and opens its file, telling the user about whatever went
// wrong. Counts in memory that were not written before are lost. The seat ends up enabled in each
// case; when an unreadable file had to stay in place, counting goes on in memory only.
void COrvellState::mLoadStatistics(ePlayer seat) {
    CMasterStatistics& statistics = m_statistics[seat];
    statistics = CMasterStatistics();
    std::string const path = uStatisticsFile(seat).GetPath().string();
    m_statisticsFileNames[seat] = path;
    m_statisticsFileKept[seat] = false;
    m_statisticsWriteErrorShown[seat] = false;

    std::string setAsidePath;
    eStatisticsOpening const opening = statistics.mOpenFileName(path, setAsidePath);
    // The old file can have been moved aside even though writing its replacement failed, so a path
    // given back matters here as much as the result does.
    if (opening == STATISTICS_SET_ASIDE || (opening == STATISTICS_WRITE_FAILED && !setAsidePath.empty())) {
        QString const kept = NBundleString(QStringLiteral("The unreadable file was kept as %1."))
                                 .arg(QString::fromStdString(setAsidePath));
        NMessageBox::Notify(uStatisticsMessage(kStatisticsReadError, seat), kStatisticsMessageType, kept);
    }
    bool autoWrite = true;
    if (opening == STATISTICS_WRITE_FAILED) {
        std::error_code error;
        // Nothing was moved aside and a file is still there: writing would destroy it, so
        // automatic writing is turned off. Otherwise no file could be created, and writing stays
        // on for later attempts.
        if (setAsidePath.empty() && std::filesystem::exists(path, error)) {
            // A file that could be neither read nor moved aside is left exactly as it is.
            m_statisticsFileKept[seat] = true;
            autoWrite = false;
            QString const left = NBundleString(QStringLiteral("The file %1 cannot be read and was left as it is."))
                                     .arg(QString::fromStdString(path));
            NMessageBox::Notify(uStatisticsMessage(kStatisticsReadError, seat), kStatisticsMessageType, left);
        } else {
            NMessageBox::Notify(uStatisticsMessage(kStatisticsCreateError, seat), kStatisticsMessageType);
        }
    }
    statistics.m_enabled = true;
    statistics.m_autoWrite = autoWrite;
}

// Deletes the file and loads again, which gives empty counts and leaves the seat enabled. A
// missing file is no error; one that cannot be deleted is simply opened again with its old counts.
void COrvellState::mClearStatistics(ePlayer seat) {
    std::error_code error;
    std::filesystem::remove(uStatisticsFile(seat).GetPath(), error);
    mLoadStatistics(seat);
}

// Switches counting and automatic writing off first, then writes the counts one last time.
void COrvellState::mStopStatistics(ePlayer seat) {
    CMasterStatistics& statistics = m_statistics[seat];
    statistics.m_enabled = false;
    statistics.m_autoWrite = false;
    // Statistics never loaded have no file, and a kept file is never written.
    if (statistics.m_fileName.empty() || m_statisticsFileKept[seat]) return;
    if (!statistics.mForceWriteToFile()) {
        NMessageBox::Notify(uStatisticsMessage(kStatisticsSaveError, seat), kStatisticsMessageType);
    }
}

void COrvellState::mLoadStatisticsOfEnabledSeats() {
    for (int seat = NORTH; seat <= WEST; ++seat) {
        if (m_options.GetPlayerStatsEnabled(static_cast<ePlayer>(seat))) mLoadStatistics(static_cast<ePlayer>(seat));
    }
}

// Reports a failing write once per run of failures, not after each step. With fail, fail, success,
// fail the user sees two messages, because the success clears the mark.
void COrvellState::mReportStatisticsWriteErrors() {
    for (int seat = NORTH; seat <= WEST; ++seat) {
        CMasterStatistics const& statistics = m_statistics[seat];
        bool const failed = statistics.m_enabled && statistics.m_writeError;
        if (failed && !m_statisticsWriteErrorShown[seat]) {
            NMessageBox::Notify(uStatisticsMessage(kStatisticsSaveError, static_cast<ePlayer>(seat)), kStatisticsMessageType);
        }
        m_statisticsWriteErrorShown[seat] = failed;
    }
}

// ---------------------------------------------------------------- deal record, defaults

void COrvellState::mInitDealRec() {
    // Dealer and contract get explicit markers for unknown, since the zero left by value
    // initialisation need not mean that.
    m_dealRecord = sDealRecord();
    m_dealRecord.m_dealer = NO_PLAYER;
    m_dealRecord.m_contract = INVALID_BID;
}

// Resets the session in memory only; the stored options, the statistics and a running table are
// not touched. In the pair profiles just the fields listed here change, and the others keep their
// values. Deal source and scoring method are replaced from the options when mCreateTS builds a
// table.
void COrvellState::ResetToDefaults() {
    m_sessionStage = 0;
    m_gameMode = GAME_MODE_NONE;
    for (int side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        sPairProfile& profile = m_pairProfiles[side];
        profile.m_playingLevel = sPlayingLevel();
        profile.m_testKind = 0;
        profile.m_randomPlay = false;
        profile.m_testSwitch = false;
        profile.m_doubleDummyCardplay = false;
        profile.m_traceFlowcharts = false;
        profile.m_overcallingRiskiness = profile.m_preemptingRiskiness = profile.m_openingRiskiness = 0;
        for (int& value : profile.m_aOldSignalsAgainstSuit) value = 0;
        for (int& value : profile.m_aOldSignalsAgainstNT) value = 0;
        for (int& value : profile.m_aOldSignalsGeneral) value = 0;
    }
    m_guiDealSource = GUI_DEAL_SOURCE_ASK_NUMBER;
    m_dealSource.m_sourceType = DS_CONSECUTIVE;
    m_scoreType = DUPLICATE_SCORING;
    m_onePlayerMode = false;
    mInitDealRec();
}

// Picks the profile of the side to which the table's current player belongs. A table must exist,
// as the supervisor is used without a check.
sPairProfile& COrvellState::GetCurrentPairProfile() {
    return m_pairProfiles[mPartnershipOf(m_tableSupervisor->mGetPlayer())];
}

// ---------------------------------------------------------------- tournaments

eTournamentScoringMethod COrvellState::uTournamentScoringMethod(QByteArray const& typeFileText) {
    QString text = QString::fromUtf8(typeFileText);
    // Turning carriage returns into line feeds lets the first line be cut out whichever line
    // ending the file uses. "Butler\r\n..." gives "butler", and an empty or unknown word means
    // matchpoints.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString const word = text.section(QLatin1Char('\n'), 0, 0).trimmed().toLower();
    if (word == QStringLiteral("b") || word == QStringLiteral("butler")) return TOURNAMENT_BUTLER_IMPS;
    if (word == QStringLiteral("c") || word == QStringLiteral("cross")) return TOURNAMENT_CROSS_IMPS;
    return TOURNAMENT_MATCHPOINTS;
}

bool COrvellState::BeginTournamentSession(NString const& fileName) {
    QString const name = fileName.ToQString();
    // The name comes from a list of files: it names a file in the tournament folders and nothing else.
    if (!NFileUtilities::IsPlainFileName(fileName) || name.size() <= 5) return false;
    NFile const shipped = OrvellFolders::GetTournamentsDir();
    NFile const local = OrvellFolders::GetLocalTournamentsDir();
    NFile const shippedFile = shipped.IsValid() ? shipped.GetChild(fileName) : NFile();
    // A shipped tournament wins over a local one of the same name. The local path is taken without
    // a check that it exists.
    m_tournamentFile = shippedFile.IsValid() && shippedFile.Exists() ? shippedFile : local.GetChild(fileName);
    m_tournamentFilePath = m_tournamentFile.GetPath().string();

    // "ABCx.dat" becomes "ABC", from which the companions "ABCs.dat", "ABCs.typ" and "ABCs.sav"
    // are named.
    NString const base(name.left(name.size() - 5));
    NFile typeFile;
    // The score file and its type file are taken from the same folder, chosen by where the score
    // file is, so a shipped type is not paired with local scores.
    if (shipped.IsValid() && shipped.GetChild(base + NString("s.dat")).Exists()) {
        m_tournamentScoreFile = shipped.GetChild(base + NString("s.dat"));
        typeFile = shipped.GetChild(base + NString("s.typ"));
    } else {
        m_tournamentScoreFile = local.GetChild(base + NString("s.dat"));
        typeFile = local.GetChild(base + NString("s.typ"));
    }
    m_tournamentSaveFile = OrvellFolders::GetUserTournamentScoresDir().GetChild(base + NString("s.sav"));
    m_tournamentSavePath = m_tournamentSaveFile.GetPath().string();

    m_tournamentScoringMethod = TOURNAMENT_MATCHPOINTS;
    QByteArray typeText;
    // Without a readable type file the method stays at matchpoints.
    if (ReadText(typeFile, typeText)) m_tournamentScoringMethod = uTournamentScoringMethod(typeText);
    // The table scores by the session's method, matchpoints too: a session
    // opened before (counted for the progress window) leaves no other behind.
    m_command.m_variety = CV_CHANGE_SCORE_METHOD;
    m_command.m_scoreMethod = m_tournamentScoringMethod == TOURNAMENT_BUTLER_IMPS  ? BUTLER_IMP_SCORING
                              : m_tournamentScoringMethod == TOURNAMENT_CROSS_IMPS ? CROSS_IMP_SCORING
                                                                                    : MATCHPOINT_SCORING;
    // Runs without broadcasts, since a change of scoring method alone gives the windows nothing to
    // redraw.
    mStep(false);

    QByteArray scoreText;
    if (!ReadText(m_tournamentScoreFile, scoreText)) {
        // An empty text contains no carriage return, so a missing score file takes the path branch
        // below. The session is opened all the same and the method returns true.
        scoreText.clear();
        NMessageBox::Show(NBundleString(QStringLiteral("Can't find score file!")), kMessageBoxOK);
    }
    // A file with carriage returns is converted in memory and handed over as text, marked by the
    // leading true; otherwise the session gets the path. A line ending of two characters becomes
    // two line feeds, which adds an empty line.
    if (scoreText.contains('\r')) {
        scoreText.replace('\r', '\n');
        m_tournamentScoreSource = scoreText.toStdString();
        m_tournamentSession = std::make_unique<CTournamentSession>(true, m_tournamentScoreSource, m_tournamentSavePath,
                                                                   m_tournamentScoringMethod, m_statistics);
    } else {
        m_tournamentScoreSource = m_tournamentScoreFile.GetPath().string();
        m_tournamentSession = std::make_unique<CTournamentSession>(m_tournamentScoreSource, m_tournamentSavePath,
                                                                   m_tournamentScoringMethod, m_statistics);
    }
    return true;
}

// Only the session object goes; the file paths and the scoring method keep their values until the
// next session is begun.
void COrvellState::EndTournamentSession() { m_tournamentSession.reset(); }

// The game window's deals found by the deal generator: convention practice
// ('LCon'), the deal generator ('DGen') and deal-list files in play bridge.
// Each window fills the session's list of found deals; the deal flow plays
// them from the back of the list, one a deal.
#include "orvell/table/main_window.h"

#include <memory>

#include <QStringList>
#include <QTextEdit>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/shell/start_view.h"
#include "orvell/practice/conv_practice_window.h"
#include "orvell/practice/deal_gen_window.h"
#include "orvell/practice/deal_list_file.h"
#include "orvell/practice/deal_search_window.h"

namespace {

// Runs the sessions whose deals come from a list of found deals held in the session. The two
// button handlers enter their mode, run a window, build a fresh table supervisor and post the
// event that starts a deal, and a failure on the way goes to AbortDeal. mDealOfFoundDeals then
// puts down the deal at the back of the list. In convention practice that deal stays on the list
// while it is played, because the automatic calls, the verdict and the summary all read it from
// there. Two flags lead practice through the auction, one for the practised call being due and one
// for it having been made, and mEndFoundDeals clears both and gives the pair profiles back.
QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

constexpr int kNoMorePracticeDeals = 7010;
constexpr int kNoMoreGeneratedDeals = 7011;
constexpr int kNextDealPractises = 7256;
// Base of a run of strings: a deal's m_dealType is added to it, so type 5 reads string 4805.
constexpr int kConventionNames = 4800;
constexpr int kCouldNotConstructTS = 2562;

}  // namespace

// Replaces the session's table supervisor with a new one. The pair profiles are read from the
// session, so a caller that changes them must do so first. On false the message has been shown,
// but the failed supervisor is still in the session, and the caller has to abort.
bool CMainWindow::mMakeGameTable(eDealScoreType scoreType, CFixedLenVecPlayer4<bool> const& personSeats,
                                 bool keepStatistics) {
    COrvellState& s = *m_session;
    s.mKillTS();
    // Random 32-bit numbers; the modes deal their own.
    s.m_dealSource = sDealSourceSpecification(DS_CONSECUTIVE);
    int32_t const first = ran0(&s.m_randomSeed);
    // Deal number 0 is kept out: a random 0 becomes 1, and other numbers stand as drawn.
    s.m_dealSource.m_firstDealNumber = first == 0 ? 1 : first;
    s.m_scoreType = scoreType;
    s.m_threadCommunicator = std::make_unique<CThreadCommunicator>();
    CFixedLenVecPlayer4<bool> const knownSeats(false, false, false, false);
    // Without keepStatistics the supervisor gets the shared m_unkeptStatistics in place of the
    // session's own. Both callers in this file ask for that.
    s.m_tableSupervisor = std::make_unique<CTableSupervisor>(
        s.m_dealSource, scoreType, personSeats, s.m_pairProfiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
        knownSeats, true, keepStatistics ? s.m_statistics : CTableSupervisor::m_unkeptStatistics);
    s.m_tableState = s.m_tableSupervisor->mGetState();
    if (s.m_tableState != NEVER_CORRECTLY_CONSTRUCTED) return true;
    MessageBox(kCouldNotConstructTS, kMessageBoxOK);
    return false;
}

// The mode is entered before the setup window exists, so a caller whose window is missing or
// cancelled must call AbortDeal rather than just return.
void CMainWindow::mEnterFoundDealsMode(eGameMode mode) {
    COrvellState& s = *m_session;
    s.m_gameMode = mode;
    s.m_sessionStage = 2;
    m_startView->hide();
    m_textViewMessage->hide();
}

// kCommandNoWindow is returned when the window could not be made. A cancelled window and a table
// that could not be built both count as handled.
int CMainWindow::OnButtonConvP() {
    COrvellState& s = *m_session;
    mEnterFoundDealsMode(GAME_MODE_CONVENTIONS_PRACTICE);
    std::unique_ptr<CConvPracticeWindow> window(CConvPracticeWindow::Create(s, GetWindow()));
    if (!window) {
        AbortDeal();
        return kCommandNoWindow;
    }
    window->CenterOn(GetWindow());
    if (window->WaitForCommand() != kCommandOK) {
        AbortDeal();
        return kCommandHandled;
    }
    // The announcement setting and the profiles have to be read from the window before it is
    // destroyed below.
    s.m_announceConvention = window->GetAnnounce();
    // North-South play the practised conventions; the computer bids and plays
    // by its rules alone, without search. Both profiles come back at the end.
    m_profilesBeforePractice = s.m_pairProfiles;
    // Tells mEndFoundDeals that there is a copy to restore. It is set before the session's
    // profiles are replaced, so a failing table still brings them back when the mode is ended.
    m_practiceProfilesKept = true;
    CFixedLenVecPartnership2<sPairProfile> profiles = window->GetPracticeProfiles();
    window.reset();
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        sPlayingLevel& level = profiles[side].m_playingLevel;
        // The saved levels come from the session's profiles, which are still the player's own
        // here, while the zeros go into the local copy. Assigning the copy first would save zeros.
        s.m_savedLevels[side] = s.m_pairProfiles[side].m_playingLevel;
        level.m_biddingLevel = level.m_openingLeadLevel = 0;
        for (int& trick : level.m_aTrickLevels) trick = 0;
    }
    s.m_pairProfiles = profiles;
    // One seat, the third, is marked as the person's. The new profiles must already be in the
    // session, since the supervisor is built from them.
    if (!mMakeGameTable(RAW_SCORING, CFixedLenVecPlayer4<bool>(false, false, true, false), false)) {
        AbortDeal();
        return kCommandHandled;
    }
    NFile const strings =
        NFileUtilities::FindResource(NString("CPractice"), NString(NBundleString(QStringLiteral("StringDBEng"))), NString());
    s.m_practiceStrings = std::make_unique<CConvPracticeStringDB>(strings.IsValid() ? strings.GetPath().string() : std::string());
    // Marks the list as not yet started, so that the first deal is taken without dropping one. It
    // has to be set before the start event is handled.
    s.m_dgListFresh = true;
    mShowTable(true);
    PostCustomEvent(TableEvents::kStartDeal);
    return kCommandHandled;
}

// Unlike practice, this keeps the pair profiles and takes the scoring and the player types from
// the options.
int CMainWindow::OnButtonDealGen() {
    COrvellState& s = *m_session;
    mEnterFoundDealsMode(GAME_MODE_DEAL_GENERATOR);
    std::unique_ptr<CDealGenWindow> window(CDealGenWindow::Create(s, GetWindow()));
    if (!window) {
        AbortDeal();
        return kCommandNoWindow;
    }
    window->CenterOn(GetWindow());
    tFourCharCode const ending = window->WaitForCommand();
    window.reset();
    // The table is built after an OK alone: on another ending the right-hand side is not
    // evaluated.
    if (ending != kCommandOK ||
        !mMakeGameTable(s.GetOptions().GetPreferredScoringMethod(), s.GetOptions().GetPlayerTypes(), false)) {
        AbortDeal();
        return kCommandHandled;
    }
    s.m_dgListFresh = true;
    mShowTable(true);
    PostCustomEvent(TableEvents::kStartDeal);
    return kCommandHandled;
}

// Returns 0 when the file was read and -19 when it could not be opened. The old list is gone in
// both cases. A file without numbers also returns 0, and mDealOfFoundDeals then reports the empty
// list.
long CMainWindow::mLoadDGFile(QString const& path) {
    COrvellState& s = *m_session;
    s.m_dgResults.clear();
    sDealListReading const reading = uReadDealList(path.toStdString());
    if (!reading.opened) {
        MessageBox(QStringLiteral("Error opening file!"), kMessageBoxOK);
        return -19;
    }
    // Deals are taken from the back, so numbers read as 11, 12, 13 are played as 13, 12, 11.
    for (long number : reading.numbers) s.m_dgResults.push_back(uDealListEntry(number));
    if (!reading.longLines.empty()) {
        // Refused, with where they are: the other lines are played.
        QStringList lines;
        for (int line : reading.longLines) lines << QString::number(line);
        MessageBox(NBundleString(QStringLiteral("These lines of the deal list are longer than %1 characters and were "
                                                "passed over: %2"))
                       .replace(QStringLiteral("%1"), QString::number(kDealListLineLength))
                       .replace(QStringLiteral("%2"), lines.join(QStringLiteral(", "))),
                   kMessageBoxButtonsOK | kMessageBoxIconCaution);
    }
    return 0;
}

// Returns true at once when the session does not play found deals. Otherwise true means that the
// deal is on the table, and false that no file was chosen or read, the list is used up, or the
// table refused the deal.
bool CMainWindow::mDealOfFoundDeals() {
    COrvellState& s = *m_session;
    bool const practice = s.m_gameMode == GAME_MODE_CONVENTIONS_PRACTICE;
    bool const file = s.m_gameMode == GAME_MODE_PLAY_BRIDGE && s.m_guiDealSource == GUI_DEAL_SOURCE_DEAL_LIST;
    if (!practice && !file && s.m_gameMode != GAME_MODE_DEAL_GENERATOR) return true;
    if (practice) {
        // The deal just played goes; the first deal takes the list as found.
        if (!s.m_dgListFresh && !s.m_dgResults.empty()) s.m_dgResults.pop_back();
        s.m_dgListFresh = false;
    } else if (file && s.m_dgListFresh) {
        s.m_dgListFresh = false;
        QString const path = NMessageBox::ChooseFile(uDealListFileRequest(false));
        if (path.isEmpty() || mLoadDGFile(path) != 0) return false;
    } else {
        s.m_dgListFresh = false;
    }
    if (s.m_dgResults.empty()) {
        // The list counts as new again, so in play from a file the next call asks for a file.
        s.m_dgListFresh = true;
        MessageBox(practice ? kNoMorePracticeDeals : kNoMoreGeneratedDeals, kMessageBoxOK);
        return false;
    }
    // A copy, not a reference: outside practice the entry is removed on the next line but its
    // fields are still needed.
    sDGResult const deal = s.m_dgResults.back();
    // Practice leaves its deal at the back until the next call. With A, B, C the first call plays
    // C and keeps it, and the second drops C and plays B.
    if (!practice) s.m_dgResults.pop_back();
    s.m_command.m_variety = CV_SKIP_TO_NEXT_DEAL;
    s.mStep(false);
    s.m_command.m_dealNumber = deal.m_dealNumber;
    // The deal is named by its ordinary number, so a long number left from an earlier command is
    // cleared.
    s.m_command.m_newDealNumber = CVectorOfDigits();
    if (!mStepNow(CV_NEXT_DEAL_SPECIFIED)) return false;
    if (practice) {
        if (s.m_announceConvention) {
            MessageBox(Text(kNextDealPractises) + QStringLiteral(" ") + Text(kConventionNames + deal.m_dealType) +
                           QStringLiteral("."),
                       kMessageBoxOK);
        }
    }
    return true;
}

// Returns true when it has made a call for the person. False leaves the call to be made elsewhere,
// either because the practised call is now due (m_practiceTurn) or because there is nothing to do.
bool CMainWindow::mPracticeAutoCall() {
    COrvellState& s = *m_session;
    if (s.m_gameMode != GAME_MODE_CONVENTIONS_PRACTICE || m_practiceTurn || m_practiceStarted || s.m_dgResults.empty()) {
        return false;
    }
    sDGResult const& deal = s.m_dgResults.back();
    // The program makes the person's calls until the practised call is due.
    if (deal.m_nearMiss && s.m_convPAutoCalls < 1) {
        m_practiceTurn = true;
        return false;
    }
    s.m_command.m_variety = CV_HINT_CALL;
    s.mStep(false);
    if (s.m_lastErrorCode != TS_NO_ERROR || s.m_tableSupervisor == nullptr) return false;
    int const call = s.m_tableSupervisor->mGetHintCall();
    // In a real practice deal a used-up counter is not enough: the hint must also be the
    // conventional call. Until then the program goes on calling and the counter runs below zero,
    // which still passes the test.
    if (!deal.m_nearMiss && call == deal.m_conventionCall && s.m_convPAutoCalls < 1) {
        m_practiceTurn = true;
        return false;
    }
    --s.m_convPAutoCalls;
    mMakeCallNow(call, false);
    return true;
}

// Can be called again without harm: the profiles are copied back just while the flag stands, and
// the flag is cleared with them.
void CMainWindow::mEndFoundDeals() {
    COrvellState& s = *m_session;
    s.m_pplReplayMode = 0;
    s.m_pplDealIndex = -1;
    m_footnotesShownAt = -1;
    if (m_pplStopPanel) m_pplStopPanel->close();
    s.m_dgResults.clear();
    s.m_dgListFresh = true;
    s.m_announceConvention = false;
    s.m_convPAutoCalls = 0;
    s.m_practiceStrings.reset();
    m_practiceTurn = m_practiceStarted = false;
    if (m_practiceProfilesKept) {
        // Practice changed both profiles (the conventions, the levels): they come back as they were.
        s.m_pairProfiles = m_profilesBeforePractice;
        m_practiceProfilesKept = false;
    }
}

namespace {

// Two texts of a sentence joined, with a blank between them unless one is there.
QString Joined(QString const& a, QString const& b) {
    // An empty part brings no blank with it, so a missing explanation leaves no trailing space.
    if (a.isEmpty() || b.isEmpty() || a.endsWith(QLatin1Char(' ')) || b.startsWith(QLatin1Char(' '))) return a + b;
    return a + QLatin1Char(' ') + b;
}

}  // namespace

// Judges one call a deal and ignores those before the practised turn or after the first judged
// one. It needs the deal still at the back of the list.
void CMainWindow::mPracticeVerdict(int call) {
    COrvellState const& s = *m_session;
    if (s.m_gameMode != GAME_MODE_CONVENTIONS_PRACTICE || !m_practiceTurn || m_practiceStarted || s.m_dgResults.empty()) {
        return;
    }
    // The first call the person makes is the practised one.
    m_practiceStarted = true;
    sDGResult const& deal = s.m_dgResults.back();
    QString const name = Text(kConventionNames + deal.m_dealType);
    QString const explanation =
        s.m_practiceStrings ? QString::fromLatin1(s.m_practiceStrings->mGetStringFromSubType(deal.m_dealSubType)) : QString();
    // The same comparison serves both kinds of deal with opposite meaning: in a near miss, making
    // the conventional call is the mistake.
    bool const conventional = call == deal.m_conventionCall;
    QString const callText = OrvellUtils::CallToString(call, true, false).ToQString();
    QString text;
    if (deal.m_nearMiss) {
        // The convention was not to be used in this deal.
        text = conventional ? Joined(Joined(Text(7701), name) + QStringLiteral("."), explanation)
                            : Joined(Text(7052), name) + QStringLiteral(".");
    } else if (!conventional) {
        QString const wanted = OrvellUtils::CallToString(deal.m_conventionCall, true, false).ToQString();
        text = Joined(Joined(Joined(Text(7700), wanted) + QStringLiteral(" -"), name) + QStringLiteral("."), explanation);
    } else {
        text = Joined(Joined(Text(7050), callText) + Text(7051), name) + QStringLiteral(".");
    }
    MessageBox(text, kMessageBoxOK);
}

// Empty outside practice or when no deal is left on the list.
QString CMainWindow::mPracticeSummary() const {
    COrvellState const& s = *m_session;
    if (s.m_gameMode != GAME_MODE_CONVENTIONS_PRACTICE || s.m_dgResults.empty()) return QString();
    sDGResult const& deal = s.m_dgResults.back();
    // The conventional call in short: the level in digits and the strain's symbol, or Pass, Dbl, Rdbl.
    int const call = deal.m_conventionCall;
    QString callText;
    if (call == PASS || call == DBL || call == REDOUBLE) {
        // The text number is the call's own value added to 8045, so these strings depend on the
        // values of the three constants.
        callText = Text(8045 + call);
    } else if (call >= ONE_CLUB && call <= SEVEN_NOTRUMPS) {
        // A call outside both ranges leaves the text empty, and the summary then ends without it.
        callText = OrvellUtils::uIntToString(BID_LEVEL(call)).ToQString() + Text(9057 + BID_STRAIN(call));
    }
    QString const name = Text(kConventionNames + deal.m_dealType);
    return Joined(Joined(Text(7053), name) + QStringLiteral(".  ") + Text(deal.m_nearMiss ? 7056 : 7055), callText);
}

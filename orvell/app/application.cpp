/*
 * Brings the program up, carries out its application-wide commands and prints. Run fixes the
 * language and default preferences first, then builds the options, the session on top of them, and
 * the profiles and statistics inside the session; only after that do windows appear. Commands come
 * in through DoEventCommandProcess, which changes options or session directly or opens a window
 * through the callable registered for it, while GetCommandStatus reads the same state to enable
 * and check the commands. Reset and load of the options share one order: open windows save their
 * profiles, the options change, the profiles are read again, then statistics and windows follow.
 * Printing keeps a single printer for the whole run, so that page setup, the print dialog and the
 * page loop work on the same settings.
 */
#include "orvell/app/application.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRectF>
#include <QScreen>
#include <QUrl>

#include "engine/supervisor/table_supervisor.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/window_controller.h"
#include "orvell/app/about_box.h"
#include "orvell/app/first_run.h"
#include "orvell/shell/main_window_base.h"
#include "orvell/shell/orvell_sound_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

// The application the static members work on; not owned. The constructor sets it, and the
// destructor clears it only while it still names the object being destroyed.
CApplication* gApp = nullptr;

// Shown whole in the about box; UpdatePrintDialog takes just the part before the first dot for the
// name of a printed document.
constexpr char kVersionText[] = "24.0.0";

// The print and page-setup dialogs as modal dialogs of the dialog service.
class CPrintDialogRun : public NModalDialog {
public:
    // Keeps a reference, so the printer must outlive the run; the dialogs write the person's
    // choices straight into it.
    CPrintDialogRun(QPrinter& printer, bool pageSetup) : m_printer(printer), m_pageSetup(pageSetup) {}
    QString GetDialogName() const override { return m_pageSetup ? QStringLiteral("Page Setup") : QStringLiteral("Print"); }
    void RunModalLoop() override {
        if (m_pageSetup) {
            QPageSetupDialog dialog(&m_printer, QApplication::activeWindow());
            m_result = dialog.exec() == QDialog::Accepted ? 0 : kCommandDismissed;
        } else {
            // Comes before the dialog is constructed, so that the dialog starts out from the new
            // file name and not from the previous document's.
            CApplication::uProposeOwnFileName(m_printer);
            QPrintDialog dialog(&m_printer, QApplication::activeWindow());
            // Offers the page range fields, which show the from and to pages that
            // UpdatePrintDialog has put into the printer.
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            m_result = dialog.exec() == QDialog::Accepted ? 0 : kCommandDismissed;
        }
    }
    void EndWithCommand(tFourCharCode code) override { m_result = code == kCommandOK ? 0 : kCommandDismissed; }
    int GetResult() const { return m_result; }

private:
    QPrinter& m_printer;
    bool m_pageSetup;
    // Starts as dismissed, so a dialog that never got to run counts as cancelled and nothing is
    // printed.
    int m_result = kCommandDismissed;
};

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// The save or open panel of the options file.
NFileDialogRequest OptionsFileRequest(bool save) {
    // Type and extension are the same for saving and loading, so the load panel asks for the kind
    // of file the save panel writes; a suggested name is given for saving only.
    NFileDialogRequest request;
    request.save = save;
    request.prompt = NBundleString(save ? QStringLiteral("Save") : QStringLiteral("Load"));
    if (save) request.suggestedName = QString::fromLatin1(kOptionsFileSuggestedName);
    request.fileType = QString::fromLatin1(kOptionsFileType);
    request.extension = QStringLiteral("borvellopt");
    request.typeName = NBundleString(QStringLiteral("Bridge Orvell options"));
    return request;
}

}  // namespace

CApplication::CApplication(QString const& settingsFile) : m_preferences(settingsFile) {
    // From here on GetApp answers, but GetOrvellState and GetOrvellOptions still give null: the
    // session and the options are made later, in InitializeSelf.
    gApp = this;
    Register(this);
    NCommands::GetDispatcher().AddTarget(this);
}

CApplication::~CApplication() {
    // Taken off the dispatcher before anything is torn down, so that no command can reach a
    // half-destroyed application.
    NCommands::GetDispatcher().RemoveTarget(this);
    // Destroyed by hand while gApp is still set and the session still exists. Left to the member
    // destructors, the window would go after gApp was cleared, and its own clean-up would find no
    // application.
    m_mainWindow.reset();
    // If a later application has taken over gApp, the registration belongs to that one and must
    // stay.
    if (gApp == this) {
        gApp = nullptr;
        Register(nullptr);
    }
}

CApplication* CApplication::GetApp() { return gApp; }

QString CApplication::GetVersion() { return QString::fromLatin1(kVersionText); }

COrvellState* CApplication::GetOrvellState() { return gApp ? gApp->m_state.get() : nullptr; }

COrvellOptions* CApplication::GetOrvellOptions() { return gApp ? gApp->m_options.get() : nullptr; }

// Null in two cases: there is no session yet, or the session has no table supervisor at the
// moment. Callers have to test the result.
CTableSupervisor* CApplication::GetTableSupervisor() {
    COrvellState* const state = GetOrvellState();
    return state ? state->m_tableSupervisor.get() : nullptr;
}

NFile CApplication::GetLocalAppSupportDir() {
    // InitializeSelf normally names the folder; this covers a call made before it.
    if (!m_localSupportDir.IsValid()) {
        m_localSupportDir = NFileUtilities::GetLocalDataFolder();
    }
    // Asked for on each call and not just the first, so a folder removed during the run is made
    // again.
    m_localSupportDir.CreateDirectory();
    return m_localSupportDir;
}

NFile CApplication::GetUserAppSupportDir() {
    if (!m_userSupportDir.IsValid()) {
        m_userSupportDir = NFileUtilities::GetUserDataFolder();
    }
    m_userSupportDir.CreateDirectory();
    return m_userSupportDir;
}

namespace {
NFile Subfolder(NFile const& parent, char const* name) {
    // The parent has to exist already; the callers below get it from the support folder accessors,
    // which create it first.
    NFile const folder = parent.GetChild(name);
    folder.CreateDirectory();
    return folder;
}
}  // namespace

NFile CApplication::GetUserPairProfilesDir() { return Subfolder(GetUserAppSupportDir(), NFileUtilities::kPairProfilesFolder); }
NFile CApplication::GetUserStatisticsDir() { return Subfolder(GetUserAppSupportDir(), NFileUtilities::kStatisticsFolder); }
NFile CApplication::GetUserTournamentScoresDir() { return Subfolder(GetUserAppSupportDir(), NFileUtilities::kTournamentsFolder); }
NFile CApplication::GetLocalTournamentsDir() { return Subfolder(GetLocalAppSupportDir(), NFileUtilities::kTournamentsFolder); }

NFile CApplication::GetTournamentsDir() {
    // The shipped folder is only looked up and not created. Without a resources folder the result
    // is an invalid NFile, which callers must test for.
    NFile const resources = NFileUtilities::GetResourcesFolder();
    return resources.IsValid() ? resources.GetChild("BuiltInTournaments") : NFile();
}

int CApplication::Run() {
    InitializeProperties();
    int const result = InitializeSelf();
    // A failed initialisation ends here with its code, before the questionnaire or any window is
    // shown.
    if (result != 0) {
        return result;
    }
    return DoAppleEventOpenApp();
}

void CApplication::InitializeProperties() { InitializeProperties(NLocalization::GetPreferredLanguages()); }

void CApplication::InitializeProperties(QStringList const& preferredLanguages) {
    Stage(QStringLiteral("properties"));
    QString const code = NLocalization::ChooseLanguage(preferredLanguages);
    // The code is turned into one of the program's own languages and then back into a code, so the
    // translated texts use exactly the language that the options and default profile are chosen
    // by. This must run before InitializeSelf, which builds the options from m_language.
    m_language = COrvellOptions::uChooseLanguage({code});
    NLocalization::SetLanguage(COrvellOptions::uLanguageCode(m_language));
    m_preferences.SetDefaults(COrvellOptions::uDefaultPreferences(m_language));
}

int CApplication::InitializeSelf() {
    Stage(QStringLiteral("folders"));
    // The "Bridge Orvell" folders are only named here; their accessors create them.
    m_localSupportDir = NFileUtilities::GetLocalDataFolder();
    m_userSupportDir = NFileUtilities::GetUserDataFolder();
    // Makes up for a start in which InitializeProperties was not called: the defaults then come
    // from the initial value of m_language, English.
    if (m_preferences.GetDefaults().isEmpty()) {
        m_preferences.SetDefaults(COrvellOptions::uDefaultPreferences(m_language));
    }
    Stage(QStringLiteral("options"));
    m_options = std::make_unique<COrvellOptions>(m_preferences, m_language);
    // The session is built on the options object, so the options come first; as the earlier
    // declared member they are also destroyed after it.
    m_state = std::make_unique<COrvellState>(*m_options);
    Stage(QStringLiteral("pair profiles"));
    // The profiles are read into the session's own array, so the session has to exist by now.
    LoadPairProfiles();
    Stage(QStringLiteral("statistics"));
    m_state->mLoadStatisticsOfEnabledSeats();
    return 0;
}

int CApplication::DoAppleEventOpenApp() {
    m_preferences.SetValue(kSUBridgeOrvellKey, true);
    // The stored counter serves as the first-start mark: 0 means no start has been recorded yet.
    // It is read before the block below sets it to 1.
    bool const firstRun = m_preferences.GetValueUInt32(kPrefWhichRunKey) == 0;
    m_questionnaireEnding = 0;
    if (firstRun) {
        // The mark comes first: a questionnaire that is broken off is not shown again.
        m_preferences.SetValue(kPrefWhichRunKey, 1);
        m_preferences.Synchronize();
        if (ConfirmQuestionnaire()) {
            Stage(QStringLiteral("questionnaire"));
            m_questionnaireEnding = COrvellFirstRun::Run(*this);
        }
    }
    // The flag has been true for as long as the questionnaire could run; it is dropped before the
    // main window is created.
    m_preferences.SetValue(kSUBridgeOrvellKey, false);
    Stage(QStringLiteral("main window"));
    // The result is kept and returned at the end: the greeting plays, and the chooser may be
    // opened, even where no main window could be shown.
    int const result = CreateWindow();
    Stage(QStringLiteral("greeting"));
    OrvellSoundUtils::mPlayWelcome();
    // Only the advanced closing page leads on to the pair profile chooser. The command is sent
    // after CreateWindow, because making the main window sets the dispatcher's targets anew.
    if (m_questionnaireEnding == COrvellFirstRun::kClosingPageAdvanced) {
        NCommands::GetDispatcher().Process(NCommand{OrvellCommands::kPairProfileNS, true});
    }
    return result;
}

void CApplication::LoadPairProfiles() {
    // Where a partnership's profile cannot be read, the person is told which
    // file and why, and which profile is played instead: the language's
    // default profile, or the built-in card when that cannot be read either.
    // That stand-in is played for this session only: the settings go on naming
    // the person's own profile, played again once its files can be read.
    NString const fallback(COrvellOptions::uDefaultPreferences(m_language).value(kPrefPairProfNameNSKey).toString());
    struct sFailure {
        NString name;
        QString error;
        QStringList sides;
        NString used;
    };
    // One entry for each unreadable profile name, not for each partnership. If both sides name the
    // same broken profile, the second side finds the first entry and adds itself to its sides, and
    // the person sees one message naming both.
    std::vector<sFailure> failures;
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        NString const name = m_options->GetPairProfileName(side);
        QString error;
        sPairProfile& profile = m_state->m_pairProfiles[side];
        // A profile that loads goes straight into the session and needs nothing more; the rest of
        // the loop is for failures.
        if (OrvellFileUtils::LoadPairProfile(name, side, &profile, &error)) continue;
        NString used;
        // The fallback is tried only if it is not the very profile that has just failed. An empty
        // name in used means that neither could be read and the built-in card is played.
        if (name != fallback && OrvellFileUtils::LoadPairProfile(fallback, side, &profile)) used = fallback;
        // Set for the session only, and to the fallback's name even when the fallback was not read
        // either, so the session does not go on naming a profile it is not playing.
        m_options->SetSessionPairProfileName(side, used.IsEmpty() ? fallback : used);
        QString const sideName = OrvellStringTable::GetString(side == NORTH_SOUTH ? 8144 : 8145).ToQString();
        auto const same = std::find_if(failures.begin(), failures.end(), [&](sFailure const& f) { return f.name == name; });
        if (same != failures.end()) {
            same->sides.append(sideName);
        } else {
            failures.push_back({name, error, {sideName}, used});
        }
    }
    // The messages wait until both partnerships are settled: a message box is modal, and the
    // session should already hold its final profiles while one is open.
    for (sFailure const& failure : failures) {
        QString const sides = failure.sides.join(QStringLiteral(" / "));
        QString const text = failure.used.IsEmpty()
                                 ? Text(9406).arg(failure.name.ToQString(), sides)
                                 : Text(9405).arg(failure.name.ToQString(), sides, failure.used.ToQString());
        NMessageBox::Show(text, kMessageBoxOK | kMessageBoxIconCaution, failure.error);
    }
}

bool CApplication::ConfirmQuestionnaire() {
    // A settings file without the first-start mark was damaged (or emptied): the
    // settings it held are lost, and the person is told so.
    bool const settingsLost = m_preferences.FileExisted();
    // Two facts give four cases. Nothing lost and no own profiles: the questions start without a
    // message. Settings lost but no own profiles: a notice, then the questions. Own profiles
    // present: a yes or no question, with the notice put in front of it if settings were lost.
    bool const ownProfiles = !OrvellFileUtils::GetUserPairProfileList().empty();
    QString text = settingsLost ? Text(9402).arg(m_preferences.GetFileName()) : QString();
    if (!ownProfiles) {
        if (settingsLost) NMessageBox::Show(text + QStringLiteral("\n\n") + Text(9403), kMessageBoxOK | kMessageBoxIconCaution);
        return true;
    }
    // The person's own profiles are kept; the questions, which make a new one, come only on their yes.
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    text += Text(9404);
    // The first button is Yes; any other answer leaves the profiles alone and skips the
    // questionnaire.
    return NMessageBox::Show(text, kMessageBoxButtonsYesNo | kMessageBoxIconCaution) == kMessageBoxFirstButton;
}

CMainWindowBase* CApplication::GetMainWindow() {
    // The window is made at the first request and then kept. If the factory gives null, nothing is
    // remembered, so the next call tries again.
    if (!m_mainWindow && m_mainWindowFactory) {
        m_mainWindow.reset(m_mainWindowFactory());
        if (m_mainWindow) {
            // The list names the window ahead of the application and is set only when the window
            // has been made.
            NCommands::GetDispatcher().SetTargets({m_mainWindow.get(), this});
        }
    }
    return m_mainWindow.get();
}

int CApplication::CreateWindow() {
    CMainWindowBase* const window = gApp ? gApp->GetMainWindow() : nullptr;
    if (window == nullptr || window->GetWindow() == nullptr) {
        return kCommandNoWindow;
    }
    QWidget* const widget = window->GetWindow();
    QVariantList const frame = gApp->m_preferences.GetValueArray(kPrefMainWindowSizeKey);
    // The stored array is x, y, width and height. It is used whole or not at all: a frame of 790
    // by 700 fails the width test, so its position is ignored too and the window keeps its own
    // geometry.
    if (frame.size() == 4) {
        QRectF const rect(frame[0].toDouble(), frame[1].toDouble(), frame[2].toDouble(), frame[3].toDouble());
        if (rect.width() >= 800 && rect.height() >= 600) widget->setGeometry(rect.toRect());
    }
    // Comes before the measuring below, because frameGeometry includes the title bar and borders
    // only once the window system has given the window its frame.
    window->Select();
    // The remembered size, or the window's own on the first start, kept on the screen.
    QScreen const* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // Kept on the screen, frame and all: shrunk where the screen is smaller, then moved in.
        QRect const area = screen->availableGeometry();
        QRect const outer = widget->frameGeometry();
        // What the frame adds around the contents. An outer size of 1016 by 839 around contents of
        // 1000 by 800 gives margins of 16 by 39.
        QSize const margins = outer.size() - widget->size();
        // The contents may be at most the screen area less the margins. With those margins, an
        // area of 1280 by 720 keeps the width of 1000 and cuts the height from 800 to 681.
        QSize const inner(std::min(widget->width(), area.width() - margins.width()),
                          std::min(widget->height(), area.height() - margins.height()));
        widget->resize(inner);
        QRect moved(outer.topLeft(), inner + margins);
        // QRect's right() is left plus width minus 1, hence the added 1. For an area from 0 to
        // 1279 and an outer width of 1016 the left edge may lie between 0 and 264. The size was
        // cut to fit first, so the upper bound cannot fall below the lower one, which std::clamp
        // requires.
        moved.moveLeft(std::clamp(moved.left(), area.left(), area.right() - moved.width() + 1));
        moved.moveTop(std::clamp(moved.top(), area.top(), area.bottom() - moved.height() + 1));
        // For a top-level widget, move places the corner of the frame and not of the contents,
        // which is why the outer rectangle is the one that was clamped.
        widget->move(moved.topLeft());
    }
    return 0;
}

// The leading :: picks the free function; without it the name would find this member again and the
// call would never end.
void CApplication::uShowOverMainWindow(NWindowController& controller) { ::uShowOverMainWindow(controller); }

int CApplication::OpenWindow(eWindow window, int argument) {
    // A window that nobody has registered an opener for is a normal case and gives
    // kCommandNoWindow. What the argument means depends on the window.
    auto const it = m_windowOpeners.find(window);
    return it == m_windowOpeners.end() ? kCommandNoWindow : it->second(argument);
}

int CApplication::EditConventionCard(ePartnership partnership) {
    // The chooser is opened first, because the profile is edited from it; if it cannot be opened,
    // its result is returned and the editor is not tried.
    int const result = OpenWindow(kWindowPairProfileChooser, partnership);
    if (result != 0) {
        return result;
    }
    NString const name = m_options->GetPairProfileName(partnership);
    // Shipped profiles are not edited: the person is told so and the chooser is selected again, so
    // that another profile can be picked there.
    if (OrvellFileUtils::IsShippedPairProfile(name)) {
        NMessageBox::Show(Text(9382), kMessageBoxOK);
        return OpenWindow(kWindowPairProfileChooser, partnership);
    }
    return OpenWindow(kWindowEditProfile, partnership);
}

bool CApplication::SaveOpenProfiles() {
    bool kept = false;
    // The message carries the address of the local flag, and a window whose changes could not be
    // saved sets it to true. The flag lives on the stack, so receivers must write it during the
    // broadcast and must not keep the address.
    m_state->BroadcastMessage(kMsgOptionsToBeReplaced, reinterpret_cast<std::intptr_t>(&kept));
    return !kept;
}

void CApplication::ShowReplacedOptions() {
    // The statistics are kept for the seats the options name now.
    for (int seat = NORTH; seat <= WEST; ++seat) {
        auto const player = static_cast<ePlayer>(seat);
        bool const on = m_options->GetPlayerStatsEnabled(player);
        // Only seats whose setting differs from the session's are touched, so statistics already
        // running for a seat are not read again. This is done before the broadcast, so that the
        // windows find the statistics in their new state.
        if (on && !m_state->m_statistics[seat].m_enabled) {
            m_state->mLoadStatistics(player);
        } else if (!on && m_state->m_statistics[seat].m_enabled) {
            m_state->mStopStatistics(player);
        }
    }
    m_state->BroadcastMessage(kMsgOptionsReplaced);
}

int CApplication::ResetOptions() {
    // What the open profile windows changed is saved before the profiles are replaced.
    if (!SaveOpenProfiles()) return kCommandHandled;
    m_options->ResetToDefaults();
    QStringList failed;
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        // Asked for after ResetToDefaults, so this is the name the reset options give and not the
        // one played until now.
        NString const name = m_options->GetPairProfileName(side);
        // Comes before the load, so that the profile is read after its levels have been reset.
        OrvellFileUtils::ResetPairProfileLevels(name, side);
        if (!OrvellFileUtils::LoadPairProfile(name, side, &m_state->m_pairProfiles[side])) {
            // Both partnerships may name the same profile; it is then listed once.
            if (!failed.contains(name.ToQString())) failed.append(name.ToQString());
        }
    }
    ShowReplacedOptions();
    if (failed.isEmpty()) {
        NMessageBox::Show(Text(7009), kMessageBoxOK);
    } else {
        // The options are reset, but a partnership keeps the profile it had.
        NMessageBox::Show(Text(9392).arg(failed.join(QStringLiteral(", "))), kMessageBoxOK | kMessageBoxIconCaution);
    }
    return kCommandHandled;
}

int CApplication::SaveOptions() {
    QString const path = NMessageBox::ChooseFile(OptionsFileRequest(true));
    if (path.isEmpty()) {
        // Closing the panel without a choice is reported as dismissed; a failed write, in
        // contrast, is told to the person and counts as handled.
        return kCommandDismissed;
    }
    QString error;
    if (m_options->SaveToFile(NFile(path), &error) != COrvellOptions::kStatusOK) {
        NMessageBox::Show(Text(9390), kMessageBoxOK | kMessageBoxIconCaution, error);
    }
    return kCommandHandled;
}

int CApplication::LoadOptions() {
    QString const path = NMessageBox::ChooseFile(OptionsFileRequest(false));
    if (path.isEmpty()) {
        return kCommandDismissed;
    }
    // What the open profile windows changed is saved before the profiles are replaced.
    if (!SaveOpenProfiles()) return kCommandHandled;
    QString error;
    // On failure the function leaves before LoadPairProfiles, so the session keeps its profiles
    // and statistics. The open windows were asked to save only after a file had been chosen, so
    // cancelling the panel saves nothing.
    if (m_options->LoadFromFile(NFile(path), &error) != COrvellOptions::kStatusOK) {
        NMessageBox::Show(Text(9391), kMessageBoxOK | kMessageBoxIconCaution, error);
        return kCommandHandled;
    }
    // The session plays what the options name: both partnerships' profiles,
    // and the statistics of the seats they keep them for.
    LoadPairProfiles();
    ShowReplacedOptions();
    return kCommandHandled;
}

int CApplication::DoEventCommandProcess(NCommand const& command) {
    using namespace OrvellCommands;
    tFourCharCode const code = command.code;
    // The card faces are seven consecutive codes, so the distance from the first one is the value
    // of eCardFaces: CardFacesCommand(3) sets faces 3.
    if (code >= CardFacesCommand(0) && code <= CardFacesCommand(6)) {
        m_options->SetCardFaces(static_cast<eCardFaces>(code - CardFacesCommand(0)));
        return kCommandHandled;
    }
    switch (code) {
        case kPairProfileNS: return OpenWindow(kWindowPairProfileChooser, NORTH_SOUTH);
        case kPairProfileEW: return OpenWindow(kWindowPairProfileChooser, EAST_WEST);
        case kEditCardNS: return EditConventionCard(NORTH_SOUTH);
        case kEditCardEW: return EditConventionCard(EAST_WEST);
        case kSimpleProfileNS: return OpenWindow(kWindowSimpleProfile, NORTH_SOUTH);
        case kSimpleProfileEW: return OpenWindow(kWindowSimpleProfile, EAST_WEST);
        case kPlayingLevels: mSetLevels(); return kCommandHandled;
        case kStatistics: return OpenWindow(kWindowStatistics, 0);
        case kDealLibrary:
            if (CMainWindowBase* window = GetMainWindow()) window->mCallOnHandlePpl();
            return kCommandHandled;
        case kResetOptions: return ResetOptions();
        case kSaveOptions: return SaveOptions();
        case kLoadOptions: return LoadOptions();
        case kGameOptions:
        case kPreferences: return CommandPreferences();
        case kUpdateSettings: return OpenWindow(kWindowUpdateSettings, 0);
        case kUpdateCheckNow:
            // Without a checker the command is left unhandled, matching GetCommandStatus, which
            // disables it in that case.
            if (!m_updateChecker) return kEventNotHandled;
            m_updateChecker(false);
            return kCommandHandled;
        case kPageSetup: return CommandPageSetup();
        case kPrint: return CommandPrint();
        case kNorthIsDummy:
            m_options->SetNorthIsDummy(!m_options->GetNorthIsDummy());
            // Stage 2 and above is what GetCommandStatus treats as a game in progress; only then
            // is there a table to draw again.
            if (m_state->m_sessionStage > 1) {
                if (CMainWindowBase* window = GetMainWindow()) window->mRefreshOrvellView();
            }
            return kCommandHandled;
        case kCardBackColor:
        case kHighlightColor:
        case kTableColor:
        // The command's own code is passed on as the argument, which tells the window which colour
        // was asked for; opened in general, the window gets 0.
        case kTableTextColor: return OpenWindow(kWindowGameOptions, static_cast<int>(code));
        case kAbout: return CommandAbout();
        case kQuit: return CommandQuit();
        case kWebSite: return OpenShippedPage(QStringLiteral("orvell"));
        case kReleaseNotes: return OpenShippedPage(QStringLiteral("release"));
        case kOnlinePlay:
            // The online-play program does not exist on this platform: say so.
            if (!uOnlinePlayInstalled()) {
                NMessageBox::Show(NBundleString(QStringLiteral("MissingOVNet")), kMessageBoxOK);
                return kCommandHandled;
            }
            return kEventNotHandled;
        default: return kEventNotHandled;
    }
}

eCommandStatus CApplication::GetCommandStatus(NCommand const& command, NCommandState& state) {
    using namespace OrvellCommands;
    tFourCharCode const code = command.code;
    auto enabledIf = [](bool on) { return on ? kCommandEnabled : kCommandDisabled; };
    if (code == CardFacesCommand(0)) return kCommandDisabled;
    if (code > CardFacesCommand(0) && code <= CardFacesCommand(6)) {
        // The faces in use carry the check mark.
        state.checked = m_options && m_options->GetCardFaces() == static_cast<int>(code - CardFacesCommand(0));
        return kCommandEnabled;
    }
    // Without a session both values are false. The commands that need noGame are therefore
    // disabled until start-up has made the session.
    bool const noGame = m_state && m_state->m_sessionStage < 2;
    bool const autoPlay = m_state && OrvellUtils::uInAutoPlay(*m_state);
    switch (code) {
        case kLoadOptions:
        case kSaveOptions:
        case kResetOptions: return enabledIf(noGame);
        case kGameOptions: return enabledIf(noGame && HasWindow(kWindowGameOptions));
        case kNorthIsDummy:
            state.checked = m_options && m_options->GetNorthIsDummy();
            return kCommandDefault;
        case kPairProfileNS:
        case kPairProfileEW: return enabledIf(!autoPlay && HasWindow(kWindowPairProfileChooser));
        case kSimpleProfileNS:
        case kSimpleProfileEW: return enabledIf(!autoPlay && HasWindow(kWindowSimpleProfile));
        case kPageSetup: {
            // Reads the member and not GetMainWindow, because asking for a command's status must
            // not create the main window.
            CMainWindowBase* const window = m_mainWindow.get();
            return enabledIf(window == nullptr || !window->IsShowingSheet());
        }
        case kUpdateSettings: return enabledIf(HasWindow(kWindowUpdateSettings));
        case kUpdateCheckNow: return enabledIf(static_cast<bool>(m_updateChecker));
        case kStatistics: return enabledIf(HasWindow(kWindowStatistics));
        case kEditCardNS:
        // Both windows are needed, since EditConventionCard goes through the chooser before it
        // opens the editor.
        case kEditCardEW: return enabledIf(HasWindow(kWindowPairProfileChooser) && HasWindow(kWindowEditProfile));
        case kPlayingLevels: return enabledIf(static_cast<bool>(m_levelsDialog));
        case kCardBackColor:
        case kHighlightColor:
        case kTableColor:
        case kTableTextColor:
        case kPreferences: return enabledIf(HasWindow(kWindowGameOptions));
        default: return kCommandDefault;
    }
}

namespace {
CApplication::tPageOpener& PageOpener() {
    // One opener shared by the static and the non-static members, made at first use. While it is
    // empty, the desktop's own service opens the page or address.
    static CApplication::tPageOpener opener;
    return opener;
}
}  // namespace

void CApplication::SetPageOpener(tPageOpener opener) { PageOpener() = std::move(opener); }

int CApplication::OpenShippedPage(QString const& name) {
    NFile const page = NFileUtilities::FindResource(NString("html"), NString(name.toStdString()), "html");
    if (!page.IsValid()) {
        NMessageBox::Show(NBundleString(QStringLiteral("The page %1 is missing from this installation.")).arg(name),
                          kMessageBoxOK | kMessageBoxIconCaution);
        return kCommandHandled;
    }
    QString const path = QString::fromStdString(page.GetPath().string());
    // A replaced opener receives the plain path; the desktop needs a URL, and fromLocalFile also
    // escapes characters that have a meaning in URLs.
    bool const opened = PageOpener() ? PageOpener()(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened) {
        NMessageBox::Show(NBundleString(QStringLiteral("No application of the desktop could open the page %1.")).arg(path),
                          kMessageBoxOK | kMessageBoxIconCaution);
    }
    return kCommandHandled;
}

int CApplication::CommandAbout() {
    QString const name = QStringLiteral("Bridge Orvell");
    CAboutBox::sTexts texts;
    texts.title = NBundleString(QStringLiteral("AboutTitle"), QString(), QStringLiteral("Vudu"));
    // The title marks the place of the name with %@, which QString::arg does not recognise, so it
    // is replaced as text.
    texts.title.replace(QStringLiteral("%@"), name);
    texts.version = QStringLiteral("%1 %2").arg(name, QString::fromLatin1(kVersionText));
    texts.description = NBundleString(QStringLiteral("About box description text"));
    texts.buttonTitle = NBundleString(QStringLiteral("Web Site"));
    texts.address = NBundleString(QStringLiteral("httpHome"));
    // Read from the member, so the about box does not bring a main window into being; without one
    // it has no parent.
    QWidget* const gameWindow = m_mainWindow ? m_mainWindow->GetWindow() : nullptr;
    std::unique_ptr<CAboutBox> box(CAboutBox::Create(
        texts,
        [](QString const& address) { return PageOpener() ? PageOpener()(address) : QDesktopServices::openUrl(QUrl(address)); },
        gameWindow));
    if (!box) return kCommandNoWindow;
    // Sized to its texts first, because centring depends on the final size.
    box->adjustSize();
    box->CenterOn(gameWindow);
    // The box belongs to this function and is deleted when it returns, so the wait has to last
    // until the box is closed.
    box->WaitForCommand();
    return kCommandHandled;
}

int CApplication::CommandPreferences() {
    OpenWindow(kWindowGameOptions, 0);
    return kCommandHandled;
}

int CApplication::CommandQuit() {
    // A quit under way is not begun again: the game window's close, as every window closes, comes back here.
    if (m_quitting) return kCommandHandled;
    m_quitting = true;
    // Null when there is no widget application. The closing of windows and the final quit are then
    // left out, but the goodbye and the saving of the preferences still happen.
    QApplication* const app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app != nullptr) {
        // The game window's questions first (a match or a deal to lose, the
        // computer still thinking): No keeps every window as it is.
        if (m_mainWindow && !m_mainWindow->CommandClose()) {
            // Each refusal must clear the flag again; otherwise every later quit would return at
            // the top without doing anything.
            m_quitting = false;
            return kCommandHandled;
        }
        // Every window closes, a profile chooser among them; the program ends
        // below, after the goodbye, not as soon as its last window has gone.
        bool const quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        app->closeAllWindows();
        // Put back before the check below, because a refused close leaves the program running and
        // it should then behave as it did before.
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
        for (QWidget const* window : QApplication::topLevelWidgets()) {
            // A window still visible now has refused to close. Desktop widgets and windows marked
            // as not shown on the screen can count as visible too, and must not hold up the quit.
            if (window->isVisible() && window->windowType() != Qt::Desktop &&
                !window->testAttribute(Qt::WA_DontShowOnScreen)) {
                // A window refused (the game window that asks in its close): the program stays.
                m_quitting = false;
                return kCommandHandled;
            }
        }
    }
    if (!m_playedGoodbye) {
        OrvellSoundUtils::mPlayExit();
        m_playedGoodbye = true;
    }
    // Done after the windows have closed, so that settings they write while closing reach the file
    // as well.
    m_preferences.Synchronize();
    if (app != nullptr) QCoreApplication::quit();
    return kCommandHandled;
}

QPrinter& CApplication::GetPrinter() {
    // Made at first use and then kept, so paper and orientation chosen in Page Setup still hold
    // for the next print.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

int CApplication::UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) {
    // Page setup needs neither a document name nor a page range, so its kind leaves the printer as
    // it is.
    if (kind != kPrintDialogPrint) {
        return 0;
    }
    // Takes the text before the first dot: "24.0.0" gives "24", and the document is called "Bridge
    // Orvell 24".
    QString const major = QString::fromLatin1(kVersionText).section(QLatin1Char('.'), 0, 0);
    printer.setDocName(QStringLiteral("%1 %2").arg(QStringLiteral("Bridge Orvell"), major));
    printer.setPrintRange(QPrinter::PageRange);
    // A single page is the starting assumption. The printable is asked last, so that its own name
    // and page count replace these values.
    printer.setFromTo(1, 1);
    if (m_printable != nullptr) {
        m_printable->UpdatePrintDialog(kind, printer);
    }
    return 0;
}

void CApplication::uProposeOwnFileName(QPrinter& printer) {
    // Printing to a file proposes this document's own name, in the folder used
    // last: the previous document's name would overwrite that file.
    QString const previous = printer.outputFileName();
    if (previous.isEmpty()) return;  // printing to a printer, or the dialog's own proposal from the name
    QString name = printer.docName();
    // These characters separate folders or drives in paths and would break the file name: "Score
    // 3/7" becomes "Score 3-7".
    for (QChar const bad : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')}) name.replace(bad, QLatin1Char('-'));
    if (name.trimmed().isEmpty()) name = QStringLiteral("Bridge Orvell");
    QFileInfo const last(previous);
    // Folder and file type carry over from the last file. After "deals/old.ps", a document named
    // "Score" is proposed as "deals/Score.ps"; a last file without a suffix gives "pdf".
    QString const suffix = last.suffix().isEmpty() ? QStringLiteral("pdf") : last.suffix();
    printer.setOutputFileName(last.dir().filePath(name + QLatin1Char('.') + suffix));
}

int CApplication::CommandPrint() {
    QPrinter& printer = GetPrinter();
    UpdatePrintDialog(kPrintDialogPrint, printer);
    // Remembered to tell afterwards whether the person changed the range. If pages 1 to 4 were
    // proposed and come back as 1 to 4, they are counted again; a choice of 2 to 3 is kept as it
    // is.
    const int first = printer.fromPage();
    const int last = printer.toPage();
    CPrintDialogRun dialog(printer, false);
    NMessageBox::RunDialog(dialog);
    if (dialog.GetResult() != 0) {
        return dialog.GetResult();
    }
    // The pages were counted for the paper chosen before the dialog; where
    // the person kept the whole document, count them again for the paper
    // chosen in it, so that no page is lost to a smaller sheet.
    if (printer.printRange() == QPrinter::AllPages || (printer.fromPage() == first && printer.toPage() == last)) {
        // This also turns a choice of all pages back into a from and to range, which is what
        // PrintDocument reads.
        UpdatePrintDialog(kPrintDialogPrint, printer);
    }
    return PrintDocument();
}

int CApplication::CommandPageSetup() {
    QPrinter& printer = GetPrinter();
    UpdatePrintDialog(kPrintDialogPageSetup, printer);
    CPrintDialogRun dialog(printer, true);
    NMessageBox::RunDialog(dialog);
    return dialog.GetResult();
}

int CApplication::PrintDocument() {
    if (m_printable == nullptr) {
        return kCommandDismissed;
    }
    QPrinter& printer = GetPrinter();
    int first = printer.fromPage();
    int last = printer.toPage();
    // QPrinter reports 0 for a range that has not been set; one page is printed then.
    if (first <= 0 || last <= 0) {
        first = 1;
        last = 1;
    }
    QPainter painter;
    // Beginning to paint already opens the first sheet, so the loop asks for a new one only
    // between pages: printing 2 to 4 calls newPage twice.
    if (!painter.begin(&printer)) {
        return -1;
    }
    int error = 0;
    for (int page = first; page <= last && error == 0; ++page) {
        if (page > first && !printer.newPage()) {
            error = -1;
            break;
        }
        // Any result other than 0 ends the loop through its condition, and the remaining pages are
        // not printed.
        error |= m_printable->PrintSelf(painter, printer, page);
    }
    // Called after an error as well, since it closes the print job. Its own failure makes the
    // result -1 whatever was there before, because -1 has all bits set.
    if (!painter.end()) {
        error |= -1;
    }
    return error;
}

void CApplication::mSetLevels() {
    CApplication* const app = gApp;
    if (app == nullptr || !app->m_levelsDialog || !app->m_state) {
        return;
    }
    auto& profiles = app->m_state->m_pairProfiles;
    // The dialog works on copies of the bidding levels, so cancelling it leaves the profiles
    // untouched.
    int levelNS = profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel;
    int levelEW = profiles[EAST_WEST].m_playingLevel.m_biddingLevel;
    if (!app->m_levelsDialog(levelNS, levelEW)) {
        return;
    }
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        sPlayingLevel& level = profiles[side].m_playingLevel;
        int const value = side == NORTH_SOUTH ? levelNS : levelEW;
        // The one level chosen replaces all the finer ones. A choice of 5 for a partnership puts 5
        // into its bidding level, its opening lead level and trick levels 0 to 11, whatever they
        // held before. Only the session's profiles change; nothing is written to a file here.
        level.m_biddingLevel = value;
        level.m_openingLeadLevel = value;
        for (int trick = 0; trick < 12; ++trick) level.m_aTrickLevels[trick] = value;
    }
}

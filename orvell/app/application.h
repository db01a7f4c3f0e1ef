// The playing program's application object: it owns the typed preferences
// and the session state for the whole run, resolves the program's folders,
// runs the start-up in its stages (preferences and language; folders,
// options, session, both pair profiles, statistics; then the first-run
// questionnaire once, the main window and the greeting), carries out the
// application-wide commands and the print path, and provides the services
// through which every window reaches the session, the options and the table.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>

#include "kit/command.h"
#include "kit/nfile.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/printable.h"

class CMainWindowBase;
class NWindowController;
class COrvellState;
class CTableSupervisor;
class QPrinter;

class CApplication : public NCommandTarget, public COrvellServices {
public:
    // Windows that other parts of the program provide; the application opens
    // them for its commands.
    enum eWindow : int {
        kWindowPairProfileChooser,  // "Pair Profile Top": argument the partnership
        kWindowEditProfile,         // the chooser's edit-profile button: argument the partnership
        kWindowSimpleProfile,       // "Pair Profile Alt": argument the partnership
        kWindowStatistics,          // "Statistics Main"
        kWindowGameOptions,         // "Game Options": argument 0, or a colour command
        kWindowUpdateSettings,      // the update-check settings
        kWindowLevels,              // "Levels": argument unused; answers through mSetLevels' hook
    };
    // Opens (creates if needed, positions and selects) a window; returns 0 or kCommandNoWindow.
    using tWindowOpener = std::function<int(int argument)>;
    // The playing-level dialog: shown with both partnerships' bidding levels,
    // true with the levels chosen when it was confirmed.
    using tLevelsDialog = std::function<bool(int& levelNS, int& levelEW)>;
    using tMainWindowFactory = std::function<CMainWindowBase*()>;

    // settingsFile: the preferences (empty: the user's own).
    explicit CApplication(QString const& settingsFile = QString());
    ~CApplication() override;
    CApplication(CApplication const&) = delete;
    CApplication& operator=(CApplication const&) = delete;

    static CApplication* GetApp();
    // The running program's version.
    static QString GetVersion();
    static COrvellState* GetOrvellState();
    static COrvellOptions* GetOrvellOptions();
    static CTableSupervisor* GetTableSupervisor();

    NPreferences& GetPreferences() override { return m_preferences; }
    eGuiLang GetLanguage() const override { return m_language; }

    // Folders: the user's and the all-users "Bridge Orvell" folders and their
    // subfolders (created when asked for), and the shipped tournaments.
    NFile GetLocalAppSupportDir();
    NFile GetUserAppSupportDir();
    NFile GetUserPairProfilesDir() override;
    NFile GetUserStatisticsDir();
    NFile GetTournamentsDir();
    NFile GetLocalTournamentsDir();
    NFile GetUserTournamentScoresDir();

    // Start-up: the three stages in order; 0 when the main window is showing.
    int Run();
    // Default preferences and the interface language, the first of the
    // preferred languages (the desktop's unless given) that the program speaks.
    void InitializeProperties(QStringList const& preferredLanguages);
    void InitializeProperties();
    int InitializeSelf();
    // The questionnaire once, the main window, the greeting.
    int DoAppleEventOpenApp();
    // Shows the main window at its remembered size; kCommandNoWindow without one.
    static int CreateWindow();
    // Shows a window of the program and brings it to the front; one that was
    // not showing is sized to its contents and centred on the main window.
    static void uShowOverMainWindow(NWindowController& window);
    // The stages run so far, in order (for the start-up's own checks).
    std::vector<QString> const& GetStartupStages() const { return m_startupStages; }
    // Which closing page the questionnaire ended on (0 when it did not run).
    int GetQuestionnaireEnding() const { return m_questionnaireEnding; }

    int DoEventCommandProcess(NCommand const& command) override;
    eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state) override;
    int CommandAbout();
    int CommandPreferences();
    int CommandQuit();
    bool IsQuitting() const override { return m_quitting; }

    // Printing through the print dialog, onto the printer it configures.
    int CommandPrint() override;
    int CommandPageSetup();
    int PrintDocument();
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer);
    // What the print dialog proposes for printing to a file: the document's own
    // name (its printer's document name), in the folder printed to last.
    static void uProposeOwnFileName(QPrinter& printer);
    void SetPrintable(CPrintable* printable) override { m_printable = printable; }
    CPrintable* GetPrintable() const override { return m_printable; }
    QPrinter& GetPrinter() override;

    static void mSetLevels();

    // The seams through which the windows of the program join in.
    void SetMainWindowFactory(tMainWindowFactory factory) { m_mainWindowFactory = std::move(factory); }
    CMainWindowBase* GetMainWindow() override;
    void SetWindowOpener(eWindow window, tWindowOpener opener) { m_windowOpeners[window] = std::move(opener); }
    void SetLevelsDialog(tLevelsDialog dialog) { m_levelsDialog = std::move(dialog); }
    // What 'supd' runs: the update check, as one the user asked for.
    using tUpdateChecker = std::function<long(bool background)>;
    void SetUpdateChecker(tUpdateChecker checker) { m_updateChecker = std::move(checker); }
    // Opens the page "<name>.html" of the shipped resources' "html" folder with
    // the desktop's default application ('WebS' the page "orvell", 'RelN'
    // "release"); a page that is missing or cannot be opened is said so.
    static int OpenShippedPage(QString const& name);
    // What opens a page: the desktop's default application; tests replace it
    // to see what is opened. Null restores the desktop's.
    using tPageOpener = std::function<bool(QString const& path)>;
    static void SetPageOpener(tPageOpener opener);
    // Whether the online-play program is installed (never on this platform).
    static bool uOnlinePlayInstalled() { return false; }

private:
    COrvellState* OrvellState() override { return m_state.get(); }
    COrvellOptions* OrvellOptions() override { return m_options.get(); }
    int OpenWindow(eWindow window, int argument);
    bool HasWindow(eWindow window) const { return m_windowOpeners.count(window) != 0; }
    int EditConventionCard(ePartnership partnership);
    // Whether the first-run questions are to be asked now: at once on a true
    // first start; after a damaged settings file, or when the user already has
    // pair profiles, only once the person has been told and, for the latter, said yes.
    bool ConfirmQuestionnaire();
    // Both partnerships' profiles, named by the options; a profile that
    // cannot be read is reported with the one used instead.
    void LoadPairProfiles();
    // Before Load Options and Reset Options: the open profile windows save
    // their changes; false when one could not, and the options stay.
    bool SaveOpenProfiles();
    // After them: the statistics follow the options, and the open windows
    // are told to show what the options name.
    void ShowReplacedOptions();
    int ResetOptions();
    int SaveOptions();
    int LoadOptions();
    void Stage(QString const& name) { m_startupStages.push_back(name); }

    NPreferences m_preferences;
    eGuiLang m_language = GUI_LANG_ENGLISH;
    std::unique_ptr<COrvellOptions> m_options;
    std::unique_ptr<COrvellState> m_state;
    NFile m_localSupportDir;
    NFile m_userSupportDir;
    std::unique_ptr<QPrinter> m_printer;
    CPrintable* m_printable = nullptr;
    tMainWindowFactory m_mainWindowFactory;
    std::unique_ptr<CMainWindowBase> m_mainWindow;
    std::map<eWindow, tWindowOpener> m_windowOpeners;
    tLevelsDialog m_levelsDialog;
    tUpdateChecker m_updateChecker;
    std::vector<QString> m_startupStages;
    int m_questionnaireEnding = 0;
    bool m_playedGoodbye = false;
    bool m_quitting = false;
};

// What the windows ask of the running program: the session state, the options,
// the preferences, the print path and the main window. The application object
// provides it and registers itself while it lives; before that (and after) the
// accessors answer null and the windows do without.
#pragma once

#include "kit/nfile.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_options.h"

class CMainWindowBase;
class COrvellState;
class CPrintable;
struct NCommand;
class QPrinter;

class COrvellServices {
public:
    // The running program's services; null when there is none.
    static COrvellServices* Get();
    // The session state and the options of the running program, or null.
    static COrvellState* GetOrvellState();
    static COrvellOptions* GetOrvellOptions();

    virtual NPreferences& GetPreferences() = 0;
    virtual eGuiLang GetLanguage() const = 0;
    // The user's pair-profile folder (created when asked for).
    virtual NFile GetUserPairProfilesDir() = 0;
    virtual CMainWindowBase* GetMainWindow() = 0;
    // An application-wide command, carried out at once.
    virtual int DoEventCommandProcess(NCommand const& command) = 0;
    // Whether the program is quitting: its windows are being closed, and it ends.
    virtual bool IsQuitting() const = 0;
    // The print dialog, onto the printer it configures, for the print target.
    virtual int CommandPrint() = 0;
    virtual void SetPrintable(CPrintable* printable) = 0;
    virtual CPrintable* GetPrintable() const = 0;
    virtual QPrinter& GetPrinter() = 0;

protected:
    COrvellServices() = default;
    virtual ~COrvellServices();
    COrvellServices(COrvellServices const&) = delete;
    COrvellServices& operator=(COrvellServices const&) = delete;
    // The provider's state and options.
    virtual COrvellState* OrvellState() = 0;
    virtual COrvellOptions* OrvellOptions() = 0;
    // The provider registers itself once it is made.
    static void Register(COrvellServices* services);
};

// What the application needs of the main game window: the window itself, a
// redraw of its card table, the deal-library handler run later, the hint
// reset, abandoning a deal, and whether a sheet is showing. The program's
// main window derives from it; the application creates it through the one
// factory the program installs (CApplication::SetMainWindowFactory).
#pragma once

#include <QMainWindow>

#include "kit/window_controller.h"
#include "orvell/base/orvell_services.h"

class CMainWindowBase : public NWindowController {
public:
    QMainWindow* GetMainWindow() const { return static_cast<QMainWindow*>(GetWindow()); }

    // Marks the card-table view for redrawing when it is visible.
    virtual void mRefreshOrvellView() {}
    // Schedules the deal-library handler to run later from the event loop.
    virtual void mCallOnHandlePpl() {}
    // Clears a pending card-play hint.
    virtual void mHintReset() {}
    // Stops any thinking, resets the deal and returns to the opening screen.
    virtual void AbortDeal() {}
    // True while the window shows a sheet (a dialog attached to it).
    virtual bool IsShowingSheet() const { return false; }
    // Asked before the program quits: the window's questions (what would be
    // lost); false keeps the program as it is, true has left the game.
    virtual bool CommandClose() { return true; }
};

// Shows a window of the program and brings it to the front; one that was not
// showing is sized to its contents and centred on the main window.
void uShowOverMainWindow(NWindowController& window);

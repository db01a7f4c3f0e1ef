// The program's main window while no game window is installed: the opening
// screen with the toolbar and the menu bar, in a plain desktop window.
#pragma once

#include "orvell/shell/main_window_base.h"

class CStartView;
class CToolbarDocument;
class QMainWindow;
class QMenuBar;

class CPlainMainWindow : public CMainWindowBase {
public:
    // Null when the window cannot be built from its interface file.
    static CPlainMainWindow* Create();
    // The program's window frame from its interface file: the menu bar and an
    // empty content area with a layout, which the game window fills too.
    static QMainWindow* CreateFrame();
    ~CPlainMainWindow() override;

    CStartView* GetStartView() const { return m_startView; }
    CToolbarDocument* GetToolbar() const { return m_toolbar.get(); }

    int DoEventCommandProcess(NCommand const& command) override;
    eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state) override;
    void mRefreshOrvellView() override;
    void AbortDeal() override;

private:
    CPlainMainWindow() = default;
    void RegisterControls() override;
    void InitializeSelf() override;

    QWidget* m_central = nullptr;
    QMenuBar* m_menuBar = nullptr;
    CStartView* m_startView = nullptr;
    std::unique_ptr<CToolbarDocument> m_toolbar;
};

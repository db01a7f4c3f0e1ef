// The par-contract window: what double-dummy analysis says the deal on the
// table is worth. The par contract with its declarers, tricks and score; for
// each side and overall the highest contract that makes and the best-scoring
// one; and the tricks of every declarer in every strain.
//
// A new window runs the analysis (twenty searches) before it shows: on a
// worker thread of its own, while the processing sheet offers a cancel
// button and the main thread goes on dispatching events in slices of 0.1 s.
// A cancelled analysis, or one that found nothing, shows no window; while the
// window stays open, asking for it again brings it forward unchanged.
// Printable. One of a kind.
#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "engine/supervisor/analysis_records.h"
#include "kit/msg_broadcaster.h"
#include "orvell/analysis/form_window.h"
#include "orvell/base/printable.h"

class CContractView;
class CTableWindow;
class CParAnalysisThread;
class CProcessingPanel;
class CThreadCommunicator;
class QAbstractButton;
class QLabel;

namespace Ui {
class ParContract;
}

class CParContractWindow : public CFormWindow<CParContractWindow, Ui::ParContract>,
                           public CPrintable,
                           public NMsgListener {
public:
    // The one window; a new one runs the analysis of the session's table
    // first. Null when the analysis was cancelled, found nothing or could
    // not start (the table busy), or the form could not be built.
    static CParContractWindow* GetInstance(QWidget* parent = nullptr);
    // The processing sheet, with the message of the analysis (text 2618).
    static CProcessingPanel* GetProcessingSheet(QWidget* parent = nullptr);
    // How both callers open the window: the sheet over the game window, the
    // window (and with it the analysis), the sheet deleted, then the window
    // centred over the game window, just right of its bidding panel when that
    // shows, and brought to the front. The parent defaults to the dialog that
    // is modal now, else the game window. While an analysis runs it starts
    // nothing and returns null.
    static CParContractWindow* uOpen(CTableWindow& gameWindow, QWidget* parent = nullptr);

    // 'ok  ' closes the window; 'prnt' prints it through the application.
    int DoEventCommandProcess(NCommand const& command) override;
    // The sheet's 'not!': the analysis is to stop, and its result is dropped.
    void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) override;
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    // The window as it shows, at its own size, down to the top of its buttons.
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;

    sParContractAnalysis const& GetResult() const { return m_result; }

private:
    friend class CFormWindow<CParContractWindow, Ui::ParContract>;
    explicit CParContractWindow(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // Runs the analysis and fills the window: 0, or -128 when there is nothing to show.
    int mAnalyse();
    void mFill();

    // 'Cont' 0-6, 'Trix' 0-6, 'Scor' 0-6 and 'Decl' 0-7 (7 the second par declarer).
    std::array<CContractView*, 7> m_contracts{};
    std::array<QLabel*, 7> m_tricks{};
    std::array<QLabel*, 7> m_scores{};
    std::array<QLabel*, 8> m_declarers{};
    QLabel* m_tricksTableBase = nullptr;  // 'Trix' 10, the first cell of the tricks table
    QLabel* m_trumpDiamonds = nullptr;    // 'Suit' 1 and 2: headings, never changed
    QLabel* m_trumpHearts = nullptr;
    QAbstractButton* m_printButton = nullptr;
    QAbstractButton* m_okButton = nullptr;

    std::unique_ptr<CThreadCommunicator> m_communicator;
    std::unique_ptr<CParAnalysisThread> m_thread;
    bool m_cancelled = false;
    sParContractAnalysis m_result;
};

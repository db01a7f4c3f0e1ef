/*
 * Runs the par analysis and shows its contracts, scores, declarers and trick table in a window.
 * uOpen puts up the processing sheet and asks for the window; mAnalyse starts the worker and spins
 * a nested event loop so that the sheet stays usable. A cancel on the sheet arrives in DoMessage
 * while that loop runs and makes mAnalyse return the cancel code. Otherwise mFill copies the
 * result into the controls, which are found by names made of a four-letter signature and a number.
 */
#include "orvell/analysis/par_contract_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include "engine/model/calls.h"
#include "engine/model/thread_communicator.h"
#include "orvell/analysis/analysis_forms.h"
#include "orvell/analysis/par_analysis_thread.h"
#include "orvell/analysis/processing_panel.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/auction_panel.h"
#include "orvell/views/contract_view.h"
#include "orvell/shell/table_window.h"
#include "ui_par_contract_window.h"

namespace {

// The user-cancel code: the window is not made.
constexpr int kUserCanceled = -128;

// One group of the window: its controls' id and its four fields.
struct sGroup {
    // The number that ends the names of the group's controls: id 4 owns Cont4, Trix4, Scor4 and
    // Decl4.
    int id;
    int32_t sParContractAnalysis::*contract;
    int32_t sParContractAnalysis::*score;
    int32_t sParContractAnalysis::*declarer;
    int32_t sParContractAnalysis::*altDeclarer;
};

using A = sParContractAnalysis;
// Ids 1 to 3 are the high contracts and 4 to 6 the best ones, each overall, for NS and for EW.
// Group 0, the par contract, is missing here because mFill handles its doubling, tricks and second
// declarer separately.
constexpr sGroup kGroups[] = {
    {1, &A::m_highContract, &A::m_highScore, &A::m_highDeclarer, &A::m_highAltDeclarer},
    {4, &A::m_bestContract, &A::m_bestScore, &A::m_bestDeclarer, &A::m_bestAltDeclarer},
    {2, &A::m_highContractNS, &A::m_highScoreNS, &A::m_highDeclarerNS, &A::m_highAltDeclarerNS},
    {5, &A::m_bestContractNS, &A::m_bestScoreNS, &A::m_bestDeclarerNS, &A::m_bestAltDeclarerNS},
    {3, &A::m_highContractEW, &A::m_highScoreEW, &A::m_highDeclarerEW, &A::m_highAltDeclarerEW},
    {6, &A::m_bestContractEW, &A::m_bestScoreEW, &A::m_bestDeclarerEW, &A::m_bestAltDeclarerEW},
};

QString Number(int value) { return QString::number(value); }

QString Contract(int call, int doubling) {
    return OrvellUtils::ContractToString(call, static_cast<eContractDoubling>(doubling), DOUBLING_ABBREVIATED, false)
        .ToQString();
}

QByteArray ControlName(char const* signature, int id) { return QByteArray(signature) + QByteArray::number(id); }

// The window's parent: the dialog that is modal now (so that the window is
// not blocked by it), else the one given.
QWidget* ParentFor(QWidget* fallback) {
    QWidget* const modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : fallback;
}

}  // namespace

CProcessingPanel* CParContractWindow::GetProcessingSheet(QWidget* parent) {
    CProcessingPanel* sheet = CProcessingPanel::GetInstance(parent);
    if (sheet != nullptr) sheet->SetMessage(OrvellStringTable::GetString(2618).ToQString());
    return sheet;
}

CParContractWindow* CParContractWindow::uOpen(CTableWindow& gameWindow, QWidget* parent) {
    // Asked again while an analysis runs: nothing starts, and that analysis keeps its sheet and its cancel.
    if (gameWindow.GetSession().m_analysisRunning) return nullptr;
    if (parent == nullptr) parent = ParentFor(gameWindow.GetWindow());
    // The sheet must exist before the window is asked for, because mAnalyse looks up the existing
    // sheet to listen for its cancel. Without a sheet the analysis still runs.
    if (CProcessingPanel* sheet = GetProcessingSheet(parent)) {
        sheet->adjustSize();
        gameWindow.CenterPanel(sheet);
        sheet->Select();
    }
    CParContractWindow* window = GetInstance(parent);
    // The sheet goes before the null check, so a cancelled analysis does not leave it standing.
    // Deleting null does nothing when there was no sheet.
    delete CProcessingPanel::GetExisting();
    if (window == nullptr) return nullptr;
    window->adjustSize();
    gameWindow.CenterPanel(window);
    // Beside the bidding panel when it shows, at the same height.
    if (CAuctionPanel const* bidding = gameWindow.GetAuctionPanel(); bidding != nullptr && bidding->isVisible()) {
        QPoint const right = bidding->mapToGlobal(QPoint(bidding->width(), 0));
        // Only x changes, to one pixel past the panel's right edge; y stays as CenterPanel left
        // it.
        window->move(right.x() + 1, window->pos().y());
    }
    window->Select();
    return window;
}

CParContractWindow* CParContractWindow::GetInstance(QWidget* parent) { return uInstance(parent); }

CParContractWindow::CParContractWindow(QWidget* parent) : CFormWindow(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void CParContractWindow::RegisterControls() {
    for (int id = 0; id < 7; ++id) {
        Register(m_contracts[id], ControlName("Cont", id).constData());
        Register(m_tricks[id], ControlName("Trix", id).constData());
        Register(m_scores[id], ControlName("Scor", id).constData());
    }
    // One more than the other controls: Decl7 holds the par contract's second declarer.
    for (int id = 0; id < 8; ++id) Register(m_declarers[id], ControlName("Decl", id).constData());
    Register(m_tricksTableBase, "Trix10");
    Register(m_trumpDiamonds, "Suit1");
    Register(m_trumpHearts, "Suit2");
    Register(m_printButton, "prnt0");
    Register(m_okButton, "ok0");
    if (m_printButton != nullptr && m_okButton != nullptr) {
        QObject::connect(m_printButton, &QAbstractButton::clicked, this,
                         [this] { DoEventCommandProcess(NCommand{OrvellCommands::kPrint, true}); });
        QObject::connect(m_okButton, &QAbstractButton::clicked, this,
                         [this] { DoEventCommandProcess(NCommand{kCommandOK, true}); });
    }
}

void CParContractWindow::InitializeSelf() {
    LocalizeForm();
    m_initializeResult = mAnalyse();
}

int CParContractWindow::mAnalyse() {
    COrvellState* session = COrvellServices::GetOrvellState();
    if (session == nullptr) return kUserCanceled;
    if (CProcessingPanel* sheet = CProcessingPanel::GetExisting()) sheet->AddListener(this);
    m_cancelled = false;
    // The worker object keeps a reference to the communicator, so the communicator is made first
    // and released last.
    m_communicator = std::make_unique<CThreadCommunicator>();
    m_thread = std::make_unique<CParAnalysisThread>(*session, *m_communicator);
    if (m_thread->mStart()) {
        // The main thread goes on with its events (the sheet's button among
        // them) while the worker searches. A cancel keeps the stop flag up,
        // also when it came before the search began (the search clears the
        // flag when it starts).
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(100);
        // The loop ends on the first tick after the worker has stored its result, so up to about
        // 100 ms late.
        QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
            if (m_cancelled) m_communicator->m_stopThinking = true;
            if (!m_thread->mRunning()) loop.quit();
        });
        poll.start();
        if (m_thread->mRunning()) loop.exec();
        // mRunning clears when the result is stored, which can be before the thread has returned;
        // the join comes before the result is read and the worker destroyed.
        m_thread->mJoin();
        m_result = m_thread->mGetResult();
    } else {
        m_result = sParContractAnalysis();
    }
    // A cancel that came after the last search still drops the result.
    bool const stopped = m_cancelled || m_communicator->m_stopThinking;
    // The stop flag has to be read before this point, since the communicator goes away here.
    m_thread.reset();
    m_communicator.reset();
    // A result without a contract is treated like a cancel, so the controls are never filled from
    // an unfinished analysis.
    if (stopped || m_result.m_parContract == sParContractAnalysis::kNoAnalysis) return kUserCanceled;
    mFill();
    return 0;
}

void CParContractWindow::mFill() {
    sParContractAnalysis const& r = m_result;
    m_contracts[0]->SetTextValue(Contract(r.m_parContract, r.m_parDoubling));
    m_tricks[0]->setText(Number(r.m_parTricks));
    m_scores[0]->setText(Number(r.m_parScore));
    m_declarers[0]->setText(uSeatName(r.m_parDeclarer));
    m_declarers[7]->setText(uSeatName(r.m_parAltDeclarer));
    for (sGroup const& group : kGroups) {
        int const contract = r.*group.contract;
        m_contracts[group.id]->SetTextValue(Contract(contract, UNDOUBLED));
        // A contract's level counts tricks above six: level 4 needs 10. Level 0 means no contract
        // and shows 0, not 6.
        m_tricks[group.id]->setText(Number(BID_LEVEL(contract) == 0 ? 0 : BID_LEVEL(contract) + 6));
        m_scores[group.id]->setText(Number(r.*group.score));
        int const second = r.*group.altDeclarer;
        // Two declarers share one field here, joined by a slash; NO_PLAYER as the second leaves a
        // single name.
        m_declarers[group.id]->setText(second == NO_PLAYER ? uSeatName(r.*group.declarer)
                                                           : uSeatName(r.*group.declarer) + "/" + uSeatName(second));
    }
    // The tricks table: 'Trix' 10 + 10 x declarer + strain; a missing cell is passed over.
    for (int seat = NORTH; seat <= WEST; ++seat) {
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            // Seat 1 with strain 2 is 10 + 10 + 2, the label Trix22.
            auto* cell = findChild<QLabel*>(QString::fromLatin1(ControlName("Trix", 10 + 10 * seat + strain)));
            if (cell != nullptr) cell->setText(Number(r.m_tricks[static_cast<ePlayer>(seat)][static_cast<eSuit>(strain)]));
        }
    }
}

void CParContractWindow::DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t) {
    if (message != kCommandCancel) return;
    // Kept apart from the stop flag because the search clears that flag when it starts; the poll
    // in mAnalyse raises it again from this one.
    m_cancelled = true;
    // The communicator exists only while mAnalyse runs, so a message at another time finds it
    // null.
    if (m_communicator) m_communicator->m_stopThinking = true;
}

int CParContractWindow::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandOK) {
        // WA_DeleteOnClose is set, so closing also destroys the window, and a pointer kept from
        // uOpen is then no longer valid.
        close();
        return kCommandHandled;
    }
    if (command.code == OrvellCommands::kPrint) return uPrintWindow(*this);
    return kEventNotHandled;
}

int CParContractWindow::UpdatePrintDialog(PrintDialogKind, QPrinter&) { return 0; }

int CParContractWindow::PrintSelf(QPainter& painter, QPrinter& printer, int) {
    return uPrintWindowAbove(painter, printer, *this, *m_printButton);
}

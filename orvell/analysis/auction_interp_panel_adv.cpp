/*
 * Shows what one seat's calls have told about its hand, a page at a time, in a panel of which one
 * is kept at a time. Clicks on the seat and page buttons arrive in DoEventCommandProcess, which
 * changes m_seat or m_page and then has UpdateInterpretation rewrite both texts and the state of
 * Prev and Next from the session's table. The panel does not register as a listener of the
 * session, so a call made meanwhile does not refresh it by itself. Closing it posts the command
 * that opens the basic panel.
 */
#include "orvell/analysis/auction_interp_panel_adv.h"

#include <memory>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "engine/supervisor/table_supervisor.h"
#include "orvell/analysis/auction_interp_panel.h"
#include "orvell/analysis/interpretation_lines.h"
#include "orvell/base/orvell_state.h"
#include "ui_auction_interp_panel_adv.h"

namespace {
CAuctionInterpPanelAdv* gAdvPanel = nullptr;
}

CAuctionInterpPanelAdv* CAuctionInterpPanelAdv::GetOpen() { return gAdvPanel; }

CAuctionInterpPanelAdv* CAuctionInterpPanelAdv::GetInstance(COrvellState& session, QWidget* parent) {
    if (gAdvPanel != nullptr) return gAdvPanel;
    std::unique_ptr<CAuctionInterpPanelAdv> panel(new CAuctionInterpPanelAdv(session, parent));
    Ui::AdvancedInterp form;
    form.setupUi(panel.get());
    // Set before Initialize, so that GetOpen already finds the panel during its setup. On failure
    // the pointer is cleared and the unique_ptr deletes the panel.
    gAdvPanel = panel.get();
    if (!panel->Initialize(panel.get())) {
        gAdvPanel = nullptr;
        return nullptr;
    }
    return panel.release();
}

CAuctionInterpPanelAdv::CAuctionInterpPanelAdv(COrvellState& session, QWidget* parent)
    : NCommandDialog(QStringLiteral("Advanced Interp"), parent), m_session(session) {
    uFloatBesideTheTable(*this);
}

CAuctionInterpPanelAdv::~CAuctionInterpPanelAdv() {
    if (gAdvPanel == this) gAdvPanel = nullptr;
}

void CAuctionInterpPanelAdv::RegisterControls() {
    Register(Description, "Description");
    Register(LabelText, "LabelText");
    RegisterDialogButton(PrevButton, "PrevButton", kCommandPrev);
    RegisterDialogButton(NextButton, "NextButton", kCommandNext);
    // In seat order from NORTH to WEST, since the loop uses the seat as the index.
    char const* const names[] = {"SeatNorth", "SeatEast", "SeatSouth", "SeatWest"};
    for (int seat = NORTH; seat <= WEST; ++seat) {
        Register(m_seatButtons[seat], names[seat]);
        if (m_seatButtons[seat] != nullptr) {
            // Every click, also on the seat already chosen, goes back to the first page.
            QObject::connect(m_seatButtons[seat], &QRadioButton::clicked, this, [this] { ProcessCommand(kCommandSeat); });
        }
    }
}

void CAuctionInterpPanelAdv::InitializeSelf() {
    LocalizeForm();
    uFloatBesideTheTable(*this);  // again, for the form's controls now built
    Description->setUndoRedoEnabled(false);
    m_seat = NORTH;
    m_page = 0;
    PrevButton->setEnabled(false);
    NextButton->setEnabled(false);
    UpdateInterpretation();
}

void CAuctionInterpPanelAdv::UpdateInterpretation() {
    CTableSupervisor const* const table = m_session.m_tableSupervisor.get();
    // A named object, so that interp has something to refer to for the whole method when there is
    // no table.
    CInterpretation const none;
    CInterpretation const& interp = table != nullptr ? table->m_interpretations[m_seat] : none;
    bool const french = m_session.GetOptions().GetLanguage() == GUI_LANG_FRENCH;
    // The kept page may lie beyond the seat's pages after the auction changed.
    sInterpPage const page = uInterpretationPage(interp, static_cast<ePlayer>(m_seat), m_page, french);
    // Stored back so that the next Prev or Next counts from the page really shown, not from the
    // one asked for.
    m_page = page.page;
    LabelText->setText(QString::fromStdString(page.header));
    Description->setPlainText(QString::fromStdString(page.description));
    PrevButton->setEnabled(page.prevEnabled);
    NextButton->setEnabled(page.nextEnabled);
}

int CAuctionInterpPanelAdv::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kCommandPrev:
            --m_page;
            UpdateInterpretation();
            return kCommandHandled;
        case kCommandNext:
            ++m_page;
            UpdateInterpretation();
            return kCommandHandled;
        case kCommandSeat:
            m_page = 0;
            for (int seat = NORTH; seat <= WEST; ++seat) {
                // The radio button has already changed its state when its click arrives here. With
                // none checked, the seat stays as it was.
                if (m_seatButtons[seat]->isChecked()) m_seat = seat;
            }
            UpdateInterpretation();
            return kCommandHandled;
        case kCommandCancel:
            close();
            return kCommandHandled;
        default:
            return NCommandDialog::DoEventCommandProcess(command);
    }
}

// CAuctionInterpPanel::uOpen hides this panel instead of closing it, so the command below is not
// posted a second time from there.
void CAuctionInterpPanelAdv::closeEvent(QCloseEvent* event) {
    event->accept();
    QDialog::closeEvent(event);
    // The basic panel comes back.
    PostCommand(FourCharCode("AInt"), false);
}

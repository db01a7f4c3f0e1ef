// The game window's printing: the deal-information page, and the set of
// deals chosen in the set-of-deals dialog for one print run.
#include <QPrinter>

#include "orvell/base/orvell_services.h"
#include "orvell/views/auction_panel.h"
#include "orvell/table/deal_printing.h"
#include "orvell/table/main_window.h"
#include "orvell/table/print_set_of_deals.h"

int CMainWindow::UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) {
    if (kind == kPrintDialogPrint && m_printDeals) printer.setFromTo(1, m_printDeals->GetPageCount());
    return 0;
}

int CMainWindow::PrintSelf(QPainter& painter, QPrinter& printer, int page) {
    double const width = uBeginPrintedPage(painter, printer);
    if (m_printDeals) return m_printDeals->mPrintPage(painter, width, page);
    return uPrintDealInfo(painter, width, *m_session, m_auctionPanel != nullptr && m_auctionPanel->isVisible());
}

int CMainWindow::OnFilePrintSetOfDeals() {
    std::unique_ptr<CPrintSetOfDeals> dialog(CPrintSetOfDeals::GetInstance(*m_session));
    if (!dialog) return kCommandNoWindow;
    dialog->adjustSize();
    dialog->CenterOn(GetWindow());
    tFourCharCode const ending = dialog->WaitForCommand();
    // Only OK prints: Cancel, the close box and the Escape key do not.
    if (ending != kCommandOK) return kCommandDismissed;
    m_printDeals = dialog->mMakeDealSet();
    dialog.reset();
    COrvellServices* const app = COrvellServices::Get();
    int result = kCommandDismissed;
    if (app != nullptr) {
        app->SetPrintable(this);
        result = app->CommandPrint();
    }
    m_printDeals.reset();
    return result;
}

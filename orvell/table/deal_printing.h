// The game window's printouts: the page of information about the deal at
// the table (its numbers and facts, the four hands as a diagram, the auction
// and the play so far), and a set of numbered deals showing one seat's hand,
// eighteen deals a page. Pages are laid out in points from the top left of
// the printable area.
#pragma once

#include <memory>
#include <vector>

#include "engine/model/deal.h"
#include "engine/model/seats.h"
#include "engine/model/thread_communicator.h"
#include "engine/supervisor/supervisor_codes.h"
#include "orvell/base/orvell_options.h"

class COrvellState;
class CTableSupervisor;
class QPainter;
class QPrinter;

// The printer's page as the layout sees it: the painter turned to points
// with its origin at the printable area's top left; the area's width.
double uBeginPrintedPage(QPainter& painter, QPrinter& printer);

// The deal-information page of the session's table; nothing without a table.
// biddingPanelShown: the bidding panel is on the screen. Returns 0.
int uPrintDealInfo(QPainter& painter, double pageWidth, COrvellState const& session, bool biddingPanelShown);

// A set of numbered deals for one seat. Its deals come from a table of its
// own, never the game's: old-style deal numbers from the first one, with the
// deal filter and best-hand rule of the options; so any page can be printed
// at any time, while a game goes on or not.
class CDealSet {
public:
    static constexpr int kDealsPerPage = 18;

    struct sSetDeal {
        int index = 0;         // 0 for the first deal of the set
        long dealNumber = 0;   // its old-style deal number
        CDeal deal;
    };

    CDealSet(long firstDealNumber, int numberOfDeals, ePlayer seat, eGuiDealSource source, eBestHandType bestHand);
    ~CDealSet();

    // (N + 17) / 18 pages, at least one (the title alone for no deal).
    static int uPageCount(int numberOfDeals);
    int GetPageCount() const { return uPageCount(m_numberOfDeals); }
    ePlayer GetSeat() const { return m_seat; }

    // The deals of a page (from 1), in order.
    std::vector<sSetDeal> mDealsOfPage(int page);
    // Draws a page: its title (continued after the first) and its deals in
    // three columns of six. Returns 0.
    int mPrintPage(QPainter& painter, double pageWidth, int page);

private:
    // A fresh table placed just before the first deal of the set.
    void mRestart();
    sSetDeal mNextDeal();
    void mStep(eCommandVariety variety, long dealNumber = 0);

    long m_firstDealNumber;
    int m_numberOfDeals;
    ePlayer m_seat;
    eGuiDealSource m_source;
    eBestHandType m_bestHand;
    std::unique_ptr<CTableSupervisor> m_table;
    CThreadCommunicator m_communicator;
    int m_nextIndex = 0;
    bool m_firstInPlace = false;
};

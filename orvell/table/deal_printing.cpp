/*
 * Draws two kinds of page with a QPainter: the facts, hands, auction and play of a session's
 * table, and a list of numbered deals showing one seat's cards. Both lay out their text through
 * CPageWriter, which works in points, so uBeginPrintedPage has to scale the painter before either
 * is called. The session is only read. CDealSet steps a private table forward deal by deal, keeps
 * its place between pages, and starts again when an earlier deal is wanted.
 */
#include "orvell/table/deal_printing.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "engine/model/calls.h"
#include "engine/supervisor/private_table.h"
#include "engine/supervisor/table_supervisor.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }
QString Fill(int id, QStringList const& values) { return OrvellUtils::uFillFormat(Text(id), values); }
QString SeatName(int seat) { return seat >= NORTH && seat <= WEST ? Text(OrvellUtils::kSeatNames + seat) : QString(); }

constexpr eSuit kSuitOrder[4] = {SPADES, HEARTS, DIAMONDS, CLUBS};
constexpr double kFontSize = 12;  // points

// Texts on a page: left-aligned ones in a rectangle of their own size,
// centred ones in a given width; h is the height of a line of text.
class CPageWriter {
public:
    explicit CPageWriter(QPainter& painter) : m_painter(painter) {
        QFont font = QApplication::font();
        // The painter is already scaled to points, so one pixel here is one point on paper. A
        // point size would be converted by the device's resolution a second time.
        font.setPixelSize(static_cast<int>(kFontSize));
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
    }
    double Width(QString const& text) const { return m_painter.fontMetrics().horizontalAdvance(text); }
    double Height() const { return m_painter.fontMetrics().height(); }
    void Left(double x, double y, QString const& text) {
        // The measured width is a whole number; the extra unit keeps the last glyph from being cut
        // at the rectangle's edge.
        m_painter.drawText(QRectF(x, y, Width(text) + 1, Height()), Qt::AlignLeft | Qt::AlignTop, text);
    }
    void Centred(double x, double y, double width, QString const& text) {
        m_painter.drawText(QRectF(x, y, width, Height()), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    // The four suit labels, each followed by a space, and the widest of them.
    QString SuitLabel(eSuit suit) const {
        QString const symbol = suit == CLUBS || suit == SPADES ? Text(OrvellUtils::kStrainSymbols + suit)
                                                               : OrvellUtils::uWhiteSuitSymbol(suit);
        return symbol + QLatin1Char(' ');
    }
    double SuitLabelWidth() const {
        double widest = 0;
        for (eSuit suit : kSuitOrder) widest = std::max(widest, Width(SuitLabel(suit)));
        return widest;
    }
    // A hand's four suit lines from y, one line height apart.
    void Hand(CDeal const& deal, ePlayer seat, double x, double y) {
        // All four holdings start after the widest label, so they line up whatever the width of
        // each symbol.
        double const label = SuitLabelWidth();
        for (eSuit suit : kSuitOrder) {
            Left(x, y, SuitLabel(suit));
            Left(x + label, y, OrvellUtils::uCreateSuitString(deal, seat, suit, SUIT_SYMBOL_NONE).ToQString());
            y += Height();
        }
    }

private:
    QPainter& m_painter;
};

// The column headings of the auction and the play: West, North, East, South.
void Headings(CPageWriter& out, double x, double y, double column) {
    // Seats count from North as 0, so column 0 gives (0 + 3) % 4 = 3, West, and column 1 gives
    // North.
    for (int c = 0; c < 4; ++c) out.Centred(x + c * column, y, column, SeatName((c + 3) % 4));
}
// The inverse of the shift in Headings: West, 3, goes to column 0 and South, 2, to column 3. The
// two must change together.
int ColumnOf(int seat) { return (seat + 1) % 4; }

// "Pass", "Dbl", "Rdbl" or the bid with its suit symbol.
QString CallText(int call) { return OrvellUtils::CallToString(call, true, true).ToQString(); }

}  // namespace

double uBeginPrintedPage(QPainter& painter, QPrinter& printer) {
    double const scale = printer.resolution() / 72.0;
    // Scaling multiplies the current transform, so without the reset a second page would be scaled
    // twice. At 600 dots per inch the factor is 600 / 72, about 8.33.
    painter.resetTransform();
    painter.scale(scale, scale);
    return printer.pageLayout().paintRect(QPageLayout::Point).width();
}

int uPrintDealInfo(QPainter& painter, double P, COrvellState const& session, bool biddingPanelShown) {
    CTableSupervisor const* table = session.m_tableSupervisor.get();
    if (table == nullptr) return 0;
    painter.save();
    CPageWriter out(painter);
    int const state = session.m_tableState;
    QString const title = Text(7235);
    double const T = out.Width(title);
    double const h = out.Height();
    double const s = 1.2 * h;
    double const M = P / 2;
    double y = 0;
    out.Centred(M - T / 2, y, T, title);
    y += 2 * h;
    // The state codes are compared by order, here and below, so their sequence matters. Until the
    // auction has moved on, the new-style number appears only if the bidding panel is up.
    if (state > START_OF_AUCTION || biddingPanelShown) {
        out.Left(0, y, Text(2616) + QLatin1Char(' ') +
                           OrvellUtils::NewDealNumberToString(table->mGetNewDealNumber(), 0).ToQString());
        y += s;
    }
    if (session.m_guiDealSource == GUI_DEAL_SOURCE_GIVEN) {
        out.Left(0, y, Text(7236));
    } else {
        // A deal number of 0 counts as no number and prints a text in its place.
        QString const number = table->m_dealNumber != 0 ? QString::number(table->m_dealNumber) : Text(2620);
        out.Left(0, y, Text(2617) + QLatin1Char(' ') + number);
    }
    out.Left(M, y, Fill(7238, {Text(8027 + static_cast<int>(session.m_gameMode))}));
    y += s;
    out.Left(0, y, Fill(7229, {SeatName(table->m_dealer)}));
    y += s;
    int const vulnerability = OrvellUtils::uGetVul(table->m_vulnerable[NORTH_SOUTH], table->m_vulnerable[EAST_WEST]);
    out.Left(0, y, Fill(7240, {Text(OrvellUtils::kVulnerabilityNames + vulnerability)}));
    int const bestHand = static_cast<int>(session.GetOptions().GetPreferredBestHand());
    // The names lie in two separate runs of string ids: values 0 to 2 give 8143 to 8145, while 3
    // gives 8037 and later values follow on from there.
    QString const best = bestHand <= 2 ? Text(8143 + bestHand) : Text(8034 + bestHand);
    out.Left(M, y, Fill(7241, {best}));
    y += s;
    out.Left(0, y, Fill(7242, {QString::number(table->m_tricksWon[NORTH_SOUTH])}));
    out.Left(M, y, Fill(7243, {QString::number(table->m_tricksWon[EAST_WEST])}));
    y += s;
    if (state <= COMPUTER_CONDUCTED_AUCTION) {
        out.Left(0, y, Text(7247));
    } else {
        // The declarer as dealt: the hands below are printed as dealt, whichever way the table is turned.
        QString const contract =
            OrvellUtils::ContractToString(table->m_contract, table->m_declarer, table->m_doubling, DOUBLING_WORDS, true)
                .ToQString();
        out.Left(0, y, Text(7040) + QStringLiteral(": ") + contract);
    }
    y += 2 * h;

    // The hands as a diagram under the title's left edge.
    CDeal const& deal = table->m_deal;
    double const X = M - T / 2;
    out.Left(X, y, SeatName(NORTH));
    out.Hand(deal, NORTH, X, y + s);
    // Moves past the name and the four suit lines. Together with the next step, the following name
    // lands s below the top of the last suit line.
    y = y + s + 4 * h;
    y += s - h;
    double const westX = 0.6 * X - out.Width(SeatName(WEST)) / 2;
    // East mirrors West about X: with X at 200 and West at 105, East starts at 295.
    double const eastX = 2 * X - westX;
    out.Left(westX, y, SeatName(WEST));
    out.Left(eastX, y, SeatName(EAST));
    out.Hand(deal, WEST, westX, y + s);
    out.Hand(deal, EAST, eastX, y + s);
    y = y + s + 4 * h;
    y += s - h;
    out.Left(X, y, SeatName(SOUTH));
    out.Hand(deal, SOUTH, X, y + s);
    // The hand ends at y + s + 4 * h, so the fifth line height leaves a blank line above the
    // grids.
    double const Y = y + s + 5 * h;
    double widestName = 0;
    for (int seat = NORTH; seat <= WEST; ++seat) widestName = std::max(widestName, out.Width(SeatName(seat)));
    double const C = 1.5 * widestName;

    // The auction on the left.
    if (state > START_OF_AUCTION && table->m_numCalls > 0) {
        Headings(out, 0, Y, C);
        double line = Y + s;
        int seat = table->m_dealer;
        for (int i = 0; i < table->m_numCalls; ++i) {
            out.Centred(ColumnOf(seat) * C, line, C, CallText(table->m_calls[i]));
            // South is the rightmost column, so the row ends after South's call, not after four
            // calls. With East dealing, the first row starts in the third column and holds two
            // calls.
            if (seat == SOUTH) line += h;
            seat = (seat + 1) % 4;
        }
    }
    // The completed tricks on the right, the winner of each marked.
    if (state > START_OF_CARDPLAY) {
        Headings(out, M, Y, C);
        double const star = out.Width(QStringLiteral("*"));
        for (int trick = 0; trick < table->m_trick && trick < 13; ++trick) {
            double const line = Y + s + trick * h;
            ePlayer const leader = table->m_leaders[trick];
            // The winner of a trick leads the next one, so it is read from the following entry;
            // the thirteenth trick reads entry 13.
            ePlayer const winner = table->m_leaders[trick + 1];
            for (int place = 0; place < 4; ++place) {
                // Plays are stored in order of play, not by seat. If West, 3, leads, the card at
                // place 2 belongs to (3 + 2) % 4 = 1, East.
                int const seat = (leader + place) % 4;
                QString const card = OrvellUtils::CardToString(table->m_plays(trick, place), true, true).ToQString();
                double const x = M + ColumnOf(seat) * C;
                if (seat == winner) {
                    // Shifting by half the star's width keeps the card itself centred under the
                    // unmarked ones.
                    out.Centred(x - star / 2, line, C, QStringLiteral("*") + card);
                } else {
                    out.Centred(x, line, C, card);
                }
            }
        }
    }
    painter.restore();
    return 0;
}

// ---------------------------------------------------------------- the set

CDealSet::CDealSet(long firstDealNumber, int numberOfDeals, ePlayer seat, eGuiDealSource source, eBestHandType bestHand)
    : m_firstDealNumber(firstDealNumber),
      m_numberOfDeals(std::max(0, numberOfDeals)),
      m_seat(seat >= NORTH && seat <= WEST ? seat : NORTH),
      m_source(source),
      m_bestHand(bestHand) {}

// Defined here because the header only declares CTableSupervisor, and the unique_ptr needs the
// complete type to delete it.
CDealSet::~CDealSet() = default;

int CDealSet::uPageCount(int numberOfDeals) { return std::max(1, (numberOfDeals + kDealsPerPage - 1) / kDealsPerPage); }

void CDealSet::mStep(eCommandVariety variety, long dealNumber) {
    sCommand command;
    command.m_variety = variety;
    command.m_dealNumber = dealNumber;
    StepPrivateTable(*m_table, command, m_communicator);
}

void CDealSet::mRestart() {
    // Numbered deals through the options' filter; deals of hands given are plain consecutive numbers.
    eDealSourceType const filter = OrvellUtils::uOldStyleDealSource(m_source);
    eDealSourceType const kind = filter == DS_SPECIFIED ? DS_CONSECUTIVE : filter;
    CFixedLenVecPlayer4<bool> const computer(false, false, false, false);
    CFixedLenVecPartnership2<sPairProfile> const profiles(PrivateTableProfile(), PrivateTableProfile());
    m_table = std::make_unique<CTableSupervisor>(sDealSourceSpecification(kind), DUPLICATE_SCORING, computer, profiles,
                                                 DEALER_FROM_DEAL_NUMBER, m_bestHand, false, computer, false,
                                                 CTableSupervisor::m_unkeptStatistics);
    mStep(CV_SKIP_TO_NEXT_DEAL);
    // From deal 2 on the table stands on the deal before the first; deal 1 is dealt at once.
    m_firstInPlace = m_firstDealNumber <= 1;
    // A first number of 5 puts the table on deal 4, so the first mNextDeal moves on to 5. Numbers
    // of 1 or less all start with deal 1.
    mStep(CV_NEXT_DEAL_SPECIFIED, m_firstInPlace ? 1 : m_firstDealNumber - 1);
    m_nextIndex = 0;
}

CDealSet::sSetDeal CDealSet::mNextDeal() {
    // When the first deal is already on the table, stepping would lose it, so that one call only
    // reads it. Every other call advances first.
    if (!(m_firstInPlace && m_nextIndex == 0)) {
        mStep(CV_SKIP_TO_NEXT_DEAL);
        mStep(CV_NEXT_DEAL_NORMAL);
    }
    return sSetDeal{m_nextIndex++, m_table->m_dealNumber, m_table->m_deal};
}

std::vector<CDealSet::sSetDeal> CDealSet::mDealsOfPage(int page) {
    std::vector<sSetDeal> deals;
    if (page < 1) return deals;
    // Indexes run from first up to but not including last. For 40 deals, page 3 covers 36 to 39,
    // and page 4 would start at 54, so it is empty.
    int const first = (page - 1) * kDealsPerPage;
    int const last = std::min(m_numberOfDeals, page * kDealsPerPage);
    if (first >= last) return deals;
    // The table only goes forward. After page 1 the next index is 18, so page 2 continues
    // directly, but asking for page 1 again rebuilds the table. Deals before a later page are
    // stepped through and dropped.
    if (!m_table || first < m_nextIndex) mRestart();
    while (m_nextIndex < first) mNextDeal();
    while (m_nextIndex < last) deals.push_back(mNextDeal());
    return deals;
}

int CDealSet::mPrintPage(QPainter& painter, double P, int page) {
    painter.save();
    CPageWriter out(painter);
    double const h = out.Height();
    QString const title = Fill(page <= 1 ? 7964 : 7319, {SeatName(m_seat)});
    out.Left(P / 2 - out.Width(title) / 2, 0, title);
    double const C = P / 3;
    // Each deal takes two heading lines, four suit lines and one blank line.
    double const R = 7 * h;
    for (sSetDeal const& d : mDealsOfPage(page)) {
        int const k = d.index % kDealsPerPage;
        // The integer division picks the column and must stay inside the brackets, before the
        // multiplication by C. Place 13 gives column 2, and 13 % 6 gives row 1, counted from 0.
        double const x = (k / 6) * C;
        double const y = 2 * h + (k % 6) * R;
        // This is the position in the set, counted from 1 across pages; the line below gives the
        // deal's own number, which can skip values when a filter applies.
        out.Left(x, y, Fill(7965, {QString::number(d.index + 1)}));
        out.Left(x, y + h, Fill(7966, {QString::number(d.dealNumber)}));
        out.Hand(d.deal, m_seat, x, y + 2 * h);
    }
    painter.restore();
    return 0;
}

/*
 * Copies the play of a table or a stored deal into its own leaders and cards and paints the grid
 * from that copy, not from the session. Cells are laid out in unscaled units: painting scales the
 * painter, GetCellRect multiplies by the factor and mCardsBackTo divides by it. A click is instead
 * counted against the session's current table, and the result goes to m_value and then to the
 * handler.
 */
#include "orvell/views/play_table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/scoring/deal_record.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/views/call_grid.h"

namespace {
constexpr int kColumns = 4;
// The seat of a column: West, North, East, South.
ePlayer SeatOfColumn(int column) { return static_cast<ePlayer>((column + 3) & 3); }
}  // namespace

CPlayTableView::CPlayTableView(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to fill the margin and the grid
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Thirteen tricks need fourteen leaders: entry 13 records who won the last trick.
    for (int i = 0; i < 14; ++i) m_leaders[i] = NO_PLAYER;
    setMinimumSize(kMargin + 4 * 40, 13 * kRowHeight);
}

QSize CPlayTableView::sizeHint() const {
    return QSize(static_cast<int>((kMargin + 4 * 44) * m_scale), static_cast<int>(13 * kRowHeight * m_scale));
}

void CPlayTableView::SetScale(double scale) {
    // The factor is used as a divisor, so zero and negative values are ignored.
    if (scale <= 0 || scale == m_scale) return;
    m_scale = scale;
    setMinimumSize(static_cast<int>((kMargin + 4 * 40) * scale), static_cast<int>(13 * kRowHeight * scale));
    updateGeometry();
    update();
}

int CPlayTableView::GetColumnWidth() const { return (static_cast<int>(width() / m_scale) - kMargin) / kColumns; }

void CPlayTableView::InitializeView(COrvellState const& session) {
    if (session.m_tableSupervisor == nullptr) return;
    SetPlayFromTable(*session.m_tableSupervisor);
}

void CPlayTableView::SetPlayFromTable(CTableSupervisor const& table) {
    m_trickCount = table.m_trick < 0 ? 0 : table.m_trick > 13 ? 13 : table.m_trick;
    for (int i = 0; i < 14; ++i) m_leaders[i] = i <= m_trickCount ? table.m_leaders[i] : NO_PLAYER;
    m_cards = CFixedLenVec13By4<sCard>();
    for (int i = 0; i < m_trickCount; ++i) {
        for (int j = 0; j < 4; ++j) m_cards(i, j) = table.mGetPlayArray(i, j);
    }
    // After thirteen tricks there is no row left for a trick in progress.
    m_cardsInProgress = m_trickCount <= 12 ? table.m_cardsInTrick : 0;
    for (int j = 0; j < m_cardsInProgress; ++j) m_cards(m_trickCount, j) = table.mGetPlayArray(m_trickCount, j);
    update();
}

void CPlayTableView::SetPlayFromDealRecord(sDealRecord const& record) {
    m_trickCount = record.m_currentTrick < 0 ? 0 : record.m_currentTrick > 13 ? 13 : record.m_currentTrick;
    m_leaders = record.m_trickLeaders;
    m_cards = record.m_plays;
    // Four cards would complete the trick, so a stored count outside 0-3 is taken as none.
    m_cardsInProgress = m_trickCount <= 12 && record.m_cardsInCurrentTrick >= 0 && record.m_cardsInCurrentTrick <= 3
                            ? record.m_cardsInCurrentTrick
                            : 0;
    update();
}

QRect CPlayTableView::mCell(int trick, ePlayer seat) const {
    int const w = GetColumnWidth();
    return QRect(kMargin + uGridColumn(seat) * w, trick * kRowHeight, w, kRowHeight);
}

QRect CPlayTableView::GetCellRect(int trick, ePlayer seat) const {
    QRect const cell = mCell(trick, seat);
    auto scaled = [this](int v) { return static_cast<int>(v * m_scale + 0.5); };
    // The edges are rounded, not the size, so neighbouring cells meet without gap or overlap. With
    // columns 40 wide at scale 1.25, the first cell ends at 68 x 1.25 - 1 = 84 and the second
    // starts at 85.
    return QRect(QPoint(scaled(cell.left()), scaled(cell.top())), QPoint(scaled(cell.right() + 1) - 1, scaled(cell.bottom() + 1) - 1));
}

void CPlayTableView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(m_scale, m_scale);
    int const width = static_cast<int>(this->width() / m_scale), height = static_cast<int>(this->height() / m_scale) + 1;
    painter.fillRect(QRect(0, 0, kMargin, height), palette().color(QPalette::Window));
    painter.fillRect(QRect(kMargin, 0, width - kMargin, height), Qt::white);
    // The user's highlight colour marks the winner of each trick.
    QColor highlight(255, 255, 0);
    if (COrvellOptions const* options = COrvellServices::GetOrvellOptions()) {
        NColor const h = options->GetHighlightColor();
        highlight = QColor::fromRgbF(h.red, h.green, h.blue, h.alpha);
    }
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    int const rows = m_trickCount + (m_cardsInProgress > 0 ? 1 : 0);
    for (int i = 0; i < rows && i < 13; ++i) {
        ePlayer const leader = m_leaders[i];
        if (leader == NO_PLAYER) continue;
        int const cards = i < m_trickCount ? 4 : m_cardsInProgress;
        // A trick's winner leads the next one; the trick in progress has none yet.
        ePlayer const winner = i < m_trickCount ? m_leaders[i + 1] : NO_PLAYER;
        for (int p = 0; p < cards; ++p) {
            // Cards are stored in order of play, not by seat: when seat 1 leads, the third card (p
            // = 2) belongs to seat 3.
            ePlayer const seat = static_cast<ePlayer>((leader + p) & 3);
            QRect const cell = mCell(i, seat);
            if (seat == winner) painter.fillRect(cell, highlight);
            OrvellDrawUtils::DrawCardText(painter, m_cards(i, p), QRectF(cell).adjusted(4, 0, 0, 0));
        }
        painter.setPen(Qt::black);
        painter.setFont(small);
        painter.drawText(QRect(0, i * kRowHeight + 1, kMargin - 4, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1. ").arg(i + 1));
    }
}

int CPlayTableView::mCardsBackTo(QPoint at, CTableSupervisor const& table) const {
    QPoint const point = (QPointF(at) / m_scale).toPoint();
    if (point.x() < kMargin || point.y() < 0 || GetColumnWidth() <= 0) return 0;
    int const tricks = table.m_trick < 0 ? 0 : table.m_trick > 13 ? 13 : table.m_trick;
    int const cards = tricks <= 12 ? table.m_cardsInTrick : 0;
    int const row = point.y() / kRowHeight;
    int const column = (point.x() - kMargin) / GetColumnWidth();
    if (row > tricks || row > 12 || column >= kColumns) return 0;
    ePlayer const seat = SeatOfColumn(column);
    ePlayer const declarer = table.m_declarer;
    ePlayer const leader = row == 0 && declarer != NO_PLAYER ? static_cast<ePlayer>((declarer + 1) & 3) : table.m_leaders[row];
    if (leader == NO_PLAYER) return 0;
    // Adding 4 keeps the difference positive: seat 0 with leader 3 gives 1, the second card of the
    // trick.
    int const position = (seat - leader + 4) & 3;
    // Cards played in all less those played before this one. With 3 tricks and 2 cards played, the
    // last card of row 2 gives 14 - 11 = 3: itself and the two after it. A place not yet played
    // gives zero or less, returned as 0.
    int const value = (tricks * 4 + cards) - (row * 4 + position);
    return value < 0 ? 0 : value;
}

void CPlayTableView::mousePressEvent(QMouseEvent* event) {
    // Nothing of the table is read while a worker steps it.
    if (m_session == nullptr || m_session->m_workerStepping) return;
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table == nullptr) return;
    // A click off the cards stores 0 and still reaches the handler.
    m_value = mCardsBackTo(event->position().toPoint(), *table);
    if (m_hit) m_hit(m_value);
}

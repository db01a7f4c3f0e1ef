/*
 * Draws an auction in a four-column grid and turns clicks into cell numbers. GetLength and
 * GetDealer choose the source, a held auction before the session's table, and painting, clicks and
 * GetBidRect build on them. The geometry is worked out in unscaled units; the scale comes in only
 * when painting, reporting a rectangle or reading the mouse.
 */
#include "orvell/views/call_table_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/call_grid.h"

CCallTableView::CCallTableView(QWidget* parent) : QWidget(parent) {
    // Qt does not erase the background under this attribute, so paintEvent has to fill the widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(kGridRowHeight * kGridRowsShown);
}

CCallTableView::~CCallTableView() = default;

void CCallTableView::SetAuction(int count, ePlayer dealer, CFixedLenVec<int, kMaxCalls> const& calls) {
    m_heldCalls = std::make_unique<CFixedLenVec<int, kMaxCalls>>(calls);
    // Painting indexes the held calls up to this count, so it is kept from 0 to kMaxCalls.
    m_heldCount = count < 0 ? 0 : count > kMaxCalls ? kMaxCalls : count;
    m_heldDealer = dealer;
    update();
}

void CCallTableView::SetScale(double scale) {
    // Zero or less is refused because the column width and the mouse position are divided by the
    // scale.
    if (scale <= 0 || scale == m_scale) return;
    m_scale = scale;
    setMinimumHeight(static_cast<int>(kGridRowHeight * kGridRowsShown * scale + 0.5));
    updateGeometry();
    update();
}

void CCallTableView::SetPendingCall(int call, bool blinkOn) {
    m_pendingCall = call;
    m_pendingBlink = blinkOn;
    update();
}

bool CCallTableView::mHasTable() const { return m_session != nullptr && m_session->m_tableSupervisor != nullptr; }

int CCallTableView::GetLength() const {
    if (m_heldCalls) return m_heldCount;
    if (!mHasTable()) return 0;
    // A pending call keeps its cell even in the off half of its blink, so the grid does not scroll
    // back and forth as it flashes.
    return m_session->m_tableSupervisor->m_numCalls + (m_pendingCall != INVALID_BID ? 1 : 0);
}

ePlayer CCallTableView::GetDealer() const {
    if (m_heldCalls) return m_heldDealer;
    return mHasTable() ? m_session->m_tableSupervisor->m_dealer : NORTH;
}

QRect CCallTableView::GetBidRect(int index) const {
    ePlayer const dealer = GetDealer();
    QRect const cell = uCallRect(index, dealer == NO_PLAYER ? NORTH : dealer, GetLength(), GetColumnWidth());
    if (cell.isNull()) return cell;
    // Edges are rounded rather than widths, so neighbouring cells meet without gap or overlap:
    // with columns 33 wide at 1.25, the first ends at pixel 40 and the second starts at 41.
    auto scaled = [this](int v) { return static_cast<int>(v * m_scale + 0.5); };
    return QRect(QPoint(scaled(cell.left()), scaled(cell.top())), QPoint(scaled(cell.right() + 1) - 1, scaled(cell.bottom() + 1) - 1));
}

void CCallTableView::paintEvent(QPaintEvent*) {
    // This has to come before the first look at the session, which is not to be read while frozen.
    if (m_frozen.mDraw(*this)) return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_heldCalls && !mHasTable()) return;
    painter.scale(m_scale, m_scale);
    int const length = GetLength();
    ePlayer const dealer = GetDealer() == NO_PLAYER ? NORTH : GetDealer();
    CTableSupervisor const* table = mHasTable() ? m_session->m_tableSupervisor.get() : nullptr;
    bool const alerts = m_session != nullptr && m_session->GetOptions().GetDisplayAlerts();
    for (int k = uFirstCallShown(dealer, length); k < length; ++k) {
        QRect const cell = uCallRect(k, dealer, length, GetColumnWidth());
        int call = INVALID_BID;
        bool alert = false;
        if (m_heldCalls) {
            call = (*m_heldCalls)[k];
        } else if (k == length - 1 && m_pendingCall != INVALID_BID) {
            // The pending call flashes: drawn in the on half of the blink only.
            if (!m_pendingBlink) continue;
            call = m_pendingCall;
        } else if (table != nullptr && k < table->m_numCalls) {
            call = table->mGetCallArray(k);
            alert = alerts && table->mGetAuctionInterp(k).m_alert;
        }
        if (call == INVALID_BID) continue;
        OrvellDrawUtils::DrawCallText(painter, call, cell, alert);
    }
}

void CCallTableView::mousePressEvent(QMouseEvent* event) {
    if (m_frozen.mIsFrozen() || !mHasTable()) {
        QWidget::mousePressEvent(event);
        return;
    }
    ePlayer const dealer = GetDealer() == NO_PLAYER ? NORTH : GetDealer();
    // The mouse position is brought back to unscaled units. The value is stored before the handler
    // runs, so a handler that calls GetValue gets the new cell.
    m_value = uCellNumberAt((event->position() / m_scale).toPoint(), dealer, GetLength(), GetColumnWidth());
    if (m_clicked) m_clicked(m_value);
}

QWidget* uSeatHeaderRow(int leftMargin, QString const& objectName, QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(objectName);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(leftMargin, 0, 0, 0);
    row->setSpacing(0);
    for (int seat : {WEST, NORTH, EAST, SOUTH}) {
        auto* label = new QLabel(OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString(), header);
        label->setAlignment(Qt::AlignCenter);
        label->setProperty(kSeatProperty, seat);
        // Equal stretch gives the labels equal widths, to match the four equal columns of the
        // grid.
        row->addWidget(label, 1);
    }
    return header;
}

CCallTableBox::CCallTableBox(COrvellState* session, QString const& headerName, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // No left margin here, since the grid below starts at the same left edge.
    m_header = uSeatHeaderRow(0, headerName, this);
    m_grid = new CCallTableView(this);
    m_grid->SetSession(session);
    column->addWidget(m_header);
    column->addWidget(m_grid);
}

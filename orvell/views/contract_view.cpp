/*
 * Stores a text and a scale and paints them over whatever lies behind the widget.
 */
#include "orvell/views/contract_view.h"

#include <QPainter>

#include "orvell/shell/orvell_draw_utils.h"

CContractView::CContractView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void CContractView::SetTextValue(QString const& text) {
    m_text = text;
    update();
}

void CContractView::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty()) return;
    QPainter painter(this);
    // Everything drawn is enlarged, so the rectangle below is divided by m_scale: a 120-wide
    // widget at 1.5 offers 80.
    painter.scale(m_scale, m_scale);
    // Qt's coordinates already run downwards: no flip.
    OrvellDrawUtils::DrawTextAndSuitString(painter, m_text, QRectF(QPointF(0, 0), QSizeF(size()) / m_scale),
                                           OrvellDrawUtils::kTextMenu | OrvellDrawUtils::kTextLeft);
}

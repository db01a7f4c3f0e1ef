/*
 * Frames the row beneath its text, inset half a unit so the one-unit stroke stays inside the view.
 */
#include "orvell/profiles/signal_view_draw.h"

#include <QPainter>

void CSignalViewDraw::DrawBackground(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

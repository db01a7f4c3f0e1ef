/*
 * Scales a widget uniformly into a page rectangle and renders it there, leaving the painter's
 * state as it was.
 */
#include "orvell/table/printable_view.h"

#include <QPainter>
#include <QWidget>

QRectF uFitToPage(QSizeF viewSize, QRectF const& page) {
    if (viewSize.isEmpty() || page.isEmpty()) return QRectF();
    // A 400 by 200 view on a 600 by 800 page becomes 600 by 300, with 250 left above and below.
    QSizeF const fitted = viewSize.scaled(page.size(), Qt::KeepAspectRatio);
    QRectF result(QPointF(), fitted);
    result.moveCenter(page.center());
    return result;
}

int uPrintView(QPainter& painter, QRectF const& page, QWidget* view) {
    if (view == nullptr) return 0;
    QRectF const target = uFitToPage(QSizeF(view->size()), page);
    if (target.isEmpty()) return 0;
    painter.save();
    // Set before the translation, while coordinates are still the page's.
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / view->width(), target.height() / view->height());
    view->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
    return 0;
}

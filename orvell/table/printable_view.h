// The printing of a printable window that prints one view: the view scaled
// to fit the page with its proportions kept, centred on it.
#pragma once

#include <QRect>
#include <QRectF>

class QPainter;
class QWidget;

// The rectangle a view of that size takes on the page.
QRectF uFitToPage(QSizeF viewSize, QRectF const& page);
// Draws the view into the page rectangle; without a view nothing is drawn.
// Returns 0.
int uPrintView(QPainter& painter, QRectF const& page, QWidget* view);

/*
 * Lays a list out over printed pages and draws one page at a time through callbacks that the
 * window supplies. All measures stay in the window's units, and a single scale turns them into
 * printer dots. That scale also decides the page height, hence the rows on a page and the page
 * count, so drawing and counting agree only while they use the same printer settings.
 */
#include "orvell/scores/list_printing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QRectF>

// Out-of-range input is corrected here: negative row counts become 0, a row height below 1 becomes
// 1 so that it can be divided by later, and a resolution of 0 or less becomes 96.
CListPrinting::CListPrinting(std::vector<sColumn> columns, int rows, double rowHeight, double above, double below,
                             double dotsPerInch)
    : m_columns(std::move(columns)),
      m_rows(std::max(rows, 0)),
      m_rowHeight(std::max(rowHeight, 1.0)),
      m_above(above),
      m_below(below),
      m_dotsPerInch(dotsPerInch > 0 ? dotsPerInch : 96) {}

QFont CListPrinting::uPrintedFont(QFont const& font) {
    QFont printed = font;
    printed.setPixelSize(QFontInfo(font).pixelSize());
    return printed;
}

double CListPrinting::mWidth() const {
    double width = 0;
    for (sColumn const& column : m_columns) width += column.width;
    return width;
}

// With a 600-dot printer and a 96-dot window, toPrinter is 6.25. A page 4800 dots wide is then 768
// units, and a list 960 units wide gets 6.25 * 768 / 960 = 5.
double CListPrinting::mScale(QPrinter& printer) const {
    double const toPrinter = printer.resolution() / m_dotsPerInch;
    double const pageWidth = printer.pageRect(QPrinter::DevicePixel).width() / toPrinter;
    double const width = mWidth();
    // Never enlarged.
    return width > pageWidth && width > 0 ? toPrinter * pageWidth / width : toPrinter;
}

double CListPrinting::mPageHeight(QPrinter& printer) const {
    return printer.pageRect(QPrinter::DevicePixel).height() / mScale(printer);
}

// Room for both bands is kept on every page, though the lower one is drawn on the last page only,
// so it fits there even under a full page. A height of 1000 with bands of 60 and 40 and rows of 20
// leaves 880, or 44 rows beside the header.
int CListPrinting::mRowsPerPage(QPrinter& printer) const {
    double const room = mPageHeight(printer) - m_above - m_rowHeight - m_below;
    return std::max(1, static_cast<int>(std::floor(room / m_rowHeight)));
}

// Rounds up: 45 rows at 44 a page give (45 + 43) / 44 = 2. An empty list still has one page, with
// its header and bands.
int CListPrinting::mPageCount(QPrinter& printer) const {
    int const perPage = mRowsPerPage(printer);
    return std::max(1, (m_rows + perPage - 1) / perPage);
}

int CListPrinting::mPrintPage(QPainter& painter, QPrinter& printer, int page, tDrawCell const& drawCell,
                              tDrawBand const& drawAbove, tDrawBand const& drawBelow) const {
    int const perPage = mRowsPerPage(printer);
    int const pages = mPageCount(printer);
    if (page < 1 || page > pages) return 0;
    // Items count from 1 because 0 is the header: at 44 rows a page, page 2 starts at item 45 and
    // ends at 88 or at the last row.
    int const first = (page - 1) * perPage + 1;
    int const last = std::min(m_rows, page * perPage);
    double const width = mWidth();
    painter.save();
    double const scale = mScale(printer);
    painter.scale(scale, scale);
    if (drawAbove) drawAbove(painter, width);
    painter.translate(0, m_above);
    auto const drawRow = [&](int item, double top) {
        double x = 0;
        for (sColumn const& column : m_columns) {
            // A separator has no cell drawn but still takes its width, so the columns after it
            // keep their places.
            if (!column.separator) drawCell(painter, QRectF(x, top, column.width, m_rowHeight), item, column.column);
            x += column.width;
        }
    };
    // The header row, then the rows of this page.
    drawRow(0, 0);
    double y = m_rowHeight;
    for (int item = first; item <= last; ++item, y += m_rowHeight) drawRow(item, y);
    // Grey rules: under the header, under the last row, and down each separator.
    painter.setPen(QPen(Qt::gray, 0));
    // A pen of width 0 is cosmetic in Qt, one device pixel wide whatever the painter's scale. By
    // now y is the bottom of the last row drawn; with no rows it equals the header's bottom and
    // the two rules coincide.
    painter.drawLine(QPointF(0, m_rowHeight), QPointF(width, m_rowHeight));
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    double x = 0;
    for (sColumn const& column : m_columns) {
        if (column.separator) painter.drawLine(QPointF(x + column.width / 2, m_rowHeight), QPointF(x + column.width / 2, y));
        x += column.width;
    }
    if (page == pages && drawBelow) {
        painter.translate(0, y);
        drawBelow(painter, width);
    }
    painter.restore();
    return 0;
}

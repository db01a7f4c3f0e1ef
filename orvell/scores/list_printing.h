// A window's list printed whole: the header row and every row, cell by cell
// as the window draws them, in the columns' widths on the screen. The page
// shows the list at its size on the screen, scaled down (never up) when it
// is wider than the page; rows that do not fit one page go on to the next,
// each page with what the window prints above the list and its header row,
// the last with what it prints below the list.
#pragma once

#include <functional>
#include <vector>

class QFont;
class QPainter;
class QPrinter;
class QRectF;

class CListPrinting {
public:
    struct sColumn {
        int column = 0;          // the window's column
        double width = 0;        // in the window's units
        bool separator = false;  // printed as a vertical line at its centre
    };
    // Draws a cell: item 0 is the header row, item r the list's r-th row (from 1).
    using tDrawCell = std::function<void(QPainter& painter, QRectF const& cell, int item, int column)>;
    // Draws a band as wide as the list, from its top at 0.
    using tDrawBand = std::function<void(QPainter& painter, double width)>;

    // rows: the list's rows printed; rowHeight, above and below (the bands'
    // heights) in the window's units, of which there are dotsPerInch an inch.
    CListPrinting(std::vector<sColumn> columns, int rows, double rowHeight, double above, double below, double dotsPerInch);

    // A window's font for the page: its size on the screen, in the window's units.
    static QFont uPrintedFont(QFont const& font);

    double mWidth() const;
    // The rows a page holds, at least one.
    int mRowsPerPage(QPrinter& printer) const;
    int mPageCount(QPrinter& printer) const;
    // Draws a page (from 1); a page past the last draws nothing. Returns 0.
    int mPrintPage(QPainter& painter, QPrinter& printer, int page, tDrawCell const& drawCell, tDrawBand const& drawAbove,
                   tDrawBand const& drawBelow) const;

private:
    // From the window's units to the printer's, the list scaled to the page width.
    double mScale(QPrinter& printer) const;
    // The page's height in the window's units at that scale.
    double mPageHeight(QPrinter& printer) const;

    std::vector<sColumn> m_columns;
    int m_rows = 0;
    double m_rowHeight = 0;
    double m_above = 0;
    double m_below = 0;
    double m_dotsPerInch = 96;
};

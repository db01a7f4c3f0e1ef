/*
 * Converts between call indexes, grid cells and pixels, working out the scroll afresh from dealer
 * and length each time, so no state is kept.
 */
#include "orvell/views/call_grid.h"

int uFirstCallShown(int dealer, int length) {
    int const d = uGridColumn(dealer);
    // With North dealing and 28 calls, column 1 plus 28 makes 29 cells, one too many; one row
    // scrolls away and the first call shown is 4 - 1 = 3, West's.
    if (d + length <= 4 * kGridRowsShown) return 0;
    // The rows beyond the seventh scroll away; the top row starts with a West call.
    return 4 * ((d + length - 4 * kGridRowsShown + 3) / 4) - d;
}

int uRowsScrolled(int dealer, int length) {
    int const first = uFirstCallShown(dealer, length);
    return first == 0 ? 0 : (uGridColumn(dealer) + first) / 4;
}

QRect uCallRect(int index, int dealer, int length, int columnWidth) {
    int const first = uFirstCallShown(dealer, length);
    if (index < first || index >= length || index < 0) return QRect();
    int const cell = uGridColumn(dealer) + index - 4 * uRowsScrolled(dealer, length);
    return QRect((cell % 4) * columnWidth, (cell / 4) * kGridRowHeight, columnWidth, kGridRowHeight);
}

int uCellNumberAt(QPoint point, int dealer, int length, int columnWidth) {
    int const column = columnWidth > 0 ? point.x() / columnWidth : 0;
    int const row = point.y() / kGridRowHeight;
    // Empty cells before the dealer's first call count too, so this is not a call index.
    return 4 * (uRowsScrolled(dealer, length) + row) + column;
}

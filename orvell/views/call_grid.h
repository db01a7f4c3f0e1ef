// The geometry of the auction grid: four columns (West, North, East, South),
// the dealer's first call in the dealer's column, at most seven rows shown
// (the last seven when the auction is longer), and the cell a click falls in.
#pragma once

#include <QPoint>
#include <QRect>

inline constexpr int kGridRowHeight = 20;
inline constexpr int kGridRowsShown = 7;

// The column of a seat: West 0, North 1, East 2, South 3.
constexpr int uGridColumn(int seat) { return (seat + 1) & 3; }

// The first call shown for a dealer and a number of calls.
int uFirstCallShown(int dealer, int length);
// The rows of the full grid scrolled away above the shown ones.
int uRowsScrolled(int dealer, int length);
// The cell of call index (view coordinates), null when the call is not shown.
QRect uCallRect(int index, int dealer, int length, int columnWidth);
// The number of the cell at a point, counted over the full grid: 4 x row + column.
int uCellNumberAt(QPoint point, int dealer, int length, int columnWidth);

// What the analysis and score windows share beyond the kit: the names of
// the seats and the print command.
#pragma once

#include <QString>

// "North", "East", "South", "West", and "None" for seat 4 (texts 8037-8041).
QString uSeatName(int seat);

class CPrintable;
class QPainter;
class QPrinter;
class QWidget;
// A window's print command: the window becomes the application's printable
// and the application prints it; the window stays open.
int uPrintWindow(CPrintable& window);
// A window printed as it shows: its picture at the size it has on the screen,
// from the top left of the page, down to the top of the control given (the
// row of buttons stays off the page). Returns 0.
int uPrintWindowAbove(QPainter& painter, QPrinter& printer, QWidget& window, QWidget const& bound);

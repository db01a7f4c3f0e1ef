// What the analysis and score windows share beyond the kit: the names of
// the seats and the print command.
#pragma once

#include <QString>

// "North", "East", "South", "West", and "None" for seat 4 (texts 8037-8041).
QString uSeatName(int seat);

class CPrintable;
// A window's print command: the window becomes the application's printable
// and the application prints it; the window stays open.
int uPrintWindow(CPrintable& window);

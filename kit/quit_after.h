// The programs' options for a look at them without a display of one's own:
// --screenshot FILE --quit-after SECONDS saves a picture of the screen to FILE
// after that many seconds (3 when the number is not one) and ends the program.
#pragma once

class QApplication;

namespace NQuitAfter {
// Reads the options (and --help) from the program's arguments and, when
// --quit-after is given, starts the timer; it also fires inside modal dialogs.
void Install(QApplication& app);
}  // namespace NQuitAfter

/*
 * Maps four command codes to captureless handlers that receive the table window as an argument, so
 * registering them needs no window.
 */
#include "orvell/practice/practice_commands.h"

#include "orvell/shell/table_window.h"
#include "orvell/shell/table_command_rules.h"

void uRegisterPracticeCommands() {
    uRegisterWindowCommand(FourCharCode("LCon"), [](CTableWindow& window) { return window.OnButtonConvP(); });
    uRegisterWindowCommand(FourCharCode("DGen"), [](CTableWindow& window) { return window.OnButtonDealGen(); });
    uRegisterWindowCommand(FourCharCode("DLib"), [](CTableWindow& window) { return window.OnButtonPpl(); });
    // Unlike the three above, which pass on their method's own result, this one reports the
    // command handled whatever the call does.
    uRegisterWindowCommand(FourCharCode("PplS"), [](CTableWindow& window) {
        window.mCallOnHandlePpl();
        return kCommandHandled;
    });
}

#include "orvell/practice/practice_commands.h"

#include "orvell/table/main_window.h"
#include "orvell/table/table_command_rules.h"

void uRegisterPracticeCommands() {
    uRegisterWindowCommand(FourCharCode("LCon"), [](CMainWindow& window) { return window.OnButtonConvP(); });
    uRegisterWindowCommand(FourCharCode("DGen"), [](CMainWindow& window) { return window.OnButtonDealGen(); });
    uRegisterWindowCommand(FourCharCode("DLib"), [](CMainWindow& window) { return window.OnButtonPpl(); });
    uRegisterWindowCommand(FourCharCode("PplS"), [](CMainWindow& window) {
        window.mCallOnHandlePpl();
        return kCommandHandled;
    });
}

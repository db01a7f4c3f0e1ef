#include "orvell/dealing/dealing_commands.h"

#include "orvell/table/main_window.h"
#include "orvell/table/table_command_rules.h"

void uRegisterDealingCommands() {
    uRegisterWindowCommand(FourCharCode("Copy"), [](CMainWindow& window) {
        window.OnActionsCopyNewDealNumber();
        return kCommandHandled;
    });
}

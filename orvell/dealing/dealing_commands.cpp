#include "orvell/dealing/dealing_commands.h"

#include "orvell/app/table_window.h"
#include "orvell/app/table_command_rules.h"

void uRegisterDealingCommands() {
    uRegisterWindowCommand(FourCharCode("Copy"), [](CTableWindow& window) {
        window.OnActionsCopyNewDealNumber();
        return kCommandHandled;
    });
}

/*
 * Registers a 'Copy' handler that has the window copy the new-style deal number and reports the
 * command handled.
 */
#include "orvell/dealing/dealing_commands.h"

#include "orvell/shell/table_window.h"
#include "orvell/shell/table_command_rules.h"

void uRegisterDealingCommands() {
    uRegisterWindowCommand(FourCharCode("Copy"), [](CTableWindow& window) {
        window.OnActionsCopyNewDealNumber();
        return kCommandHandled;
    });
}

#include "orvell/analysis/analysis_forms.h"


#include "orvell/app/application.h"
#include "orvell/app/orvell_string_table.h"
#include "orvell/app/orvell_utils.h"

QString uSeatName(int seat) {
    if (seat < NORTH || seat > NO_PLAYER) seat = NO_PLAYER;
    return OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString();
}

int uPrintWindow(CPrintable& window) {
    CApplication* app = CApplication::GetApp();
    if (app == nullptr) return kCommandHandled;
    app->SetPrintable(&window);
    return app->DoEventCommandProcess(NCommand{OrvellCommands::kPrint, true});
}

// The desktop's message boxes behind the message-box service: a modal alert
// with the icon and buttons of the request, centred on the window it names
// or else on the front window.
#pragma once

#include "kit/message_box.h"

class NWidgetMessageBoxes : public NMessageBoxService {
public:
    int Show(NMessageBoxRequest const& request) override;
    QString ChooseFile(NFileDialogRequest const& request) override;
};

// The lesson player's message boxes: the desktop's, with every message shown
// as plain text. Messages quote the lesson's own words (element names in
// angle brackets, a writer's page text), which must never be read as markup.
#pragma once

#include "kit/widget_message_boxes.h"

class CPlainTextMessageBoxes : public NWidgetMessageBoxes {
public:
    int Show(NMessageBoxRequest const& request) override;
};

// Markup that a rich-text view shows as exactly the characters of the text,
// line ends kept.
QString uPlainTextMarkup(QString const& text);

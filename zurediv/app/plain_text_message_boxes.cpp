#include "zurediv/app/plain_text_message_boxes.h"

QString uPlainTextMarkup(QString const& text)
{
    if (text.isEmpty()) return text;
    // A leading element makes the box take the text as markup, so nothing in
    // the escaped text can decide how it is shown.
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

int CPlainTextMessageBoxes::Show(NMessageBoxRequest const& request)
{
    NMessageBoxRequest shown = request;
    shown.text = uPlainTextMarkup(request.text);
    shown.explanation = uPlainTextMarkup(request.explanation);
    return NWidgetMessageBoxes::Show(shown);
}

// Text boxes whose text goes into a file field or line of a fixed number of
// bytes: the box holds at most that many bytes of UTF-8, so what the user
// sees is what the file keeps. What is typed or pasted past that is cut where
// it was put in, at the last whole character that fits, so nothing already
// in the box is lost.
#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The longest start of the text that takes at most maxBytes bytes of UTF-8,
// cut at a whole character: what a field of so many bytes keeps of it.
QString CutToUtf8Bytes(QString const& text, int maxBytes);

// Limits the box to maxBytes bytes of UTF-8 (and to as many characters, the
// most a box may hold); a text already there is cut to fit.
void LimitToUtf8Bytes(QLineEdit* box, int maxBytes);

// The same for a text area: what was just put in is cut, once the document
// has finished the change.
void LimitToUtf8Bytes(QPlainTextEdit* area, int maxBytes);

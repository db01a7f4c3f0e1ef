// Text boxes whose text goes into a file field or line of a fixed number of
// bytes: the box holds at most that many bytes of its encoding (UTF-8, or
// Windows Latin-1 for the texts older files keep in it), so what the user
// sees is what the file keeps. What is typed or pasted past that is cut where
// it was put in, at the last whole character that fits, so nothing already
// in the box is lost; a character the encoding cannot hold is refused there.
#pragma once

#include <string>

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

// Windows Latin-1 (code page 1252): Latin-1 with the typographic marks (the
// euro sign, quotation marks, dashes, ...) at 0x80-0x9F, one byte a character.
// A byte the code page leaves undefined reads as U+FFFD.
QString FromWindowsLatin1(std::string const& bytes);
// Whether the code page holds the character.
bool IsWindowsLatin1(QChar c);
// The text's bytes; a character the code page cannot hold becomes '?'.
std::string ToWindowsLatin1(QString const& text);
// The characters of the text the code page holds, at most maxBytes of them.
QString CutToWindowsLatin1Bytes(QString const& text, int maxBytes);

// Limits the text area to maxBytes bytes of Windows Latin-1: a character the
// code page cannot hold is refused where it is put in, and what is put in past
// the limit is cut; a text already there is cut to fit.
void LimitToWindowsLatin1Bytes(QPlainTextEdit* area, int maxBytes);

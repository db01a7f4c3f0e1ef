// Text boxes whose text goes into a file field or line of a fixed number of
// bytes: the box holds at most that many bytes of UTF-8, so what the user
// sees is what the file keeps. A longer text typed or pasted is cut at the
// last whole character that fits.
#pragma once

class QLineEdit;

// Limits the box to maxBytes bytes of UTF-8 (and to as many characters, the
// most a box may hold); a text already there is cut to fit.
void LimitToUtf8Bytes(QLineEdit* box, int maxBytes);

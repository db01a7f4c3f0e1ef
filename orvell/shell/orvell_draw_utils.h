// The playing program's shared drawing: card faces, backs and the card
// outline, drawn by our own code for the card size and face set of the
// options and kept in a cache; one card drawn face up, face down or
// highlighted; a short text (a card, a call, a contract) with its heart or
// diamond symbol in red; the small picture of a call on the bidding buttons.
// Main thread only.
#pragma once

#include <array>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "engine/model/card.h"
#include "orvell/base/orvell_options.h"

namespace OrvellDrawUtils {

// Text-drawing flags.
inline constexpr unsigned kTextAlert = 1;       // the alert mark "!" right after the text
inline constexpr unsigned kTextLeft = 2;        // left-aligned (otherwise centred)
inline constexpr unsigned kTextWhite = 4;       // white text (menu styles only)
inline constexpr unsigned kTextGray = 8;        // grey text (menu styles only)
inline constexpr unsigned kTextMenu = 0x10;     // menu styles: 13 point, 11 point in a rectangle at most 13 high
inline constexpr unsigned kTextFlipped = 0x20;  // mirrored vertically within the rectangle
inline constexpr unsigned kTextOwnFont = 0x40;  // in the painter's font at its own size (a list's cells)

// The image folder of a card size class (1-4) and face set:
// "Images/<size>/Cards/<faces>", for instance "Images/1280/Cards/ENG".
QString uCardSetFolder(int cardScale, eCardFaces faces);
// The base name of a card's image: rank prefix and suit letter ("10h", "as").
QString uCardImageName(int rankIndex, int suit);

// The image of a card: a real card's face; suit 5 (none) with rank 0 the
// back; suit 5 with another rank, or a real suit with rank 0, the outline.
// The cache is rebuilt when the card size or the faces of the options changed.
QImage GetCardImage(sCard const& card);
// How far the top-left corner index (rank over suit) of a face reaches right
// and down from the card's corner, for the widest rank of any face set: the
// part of a card that must stay uncovered where cards overlap.
QSize uCardIndexSize(QSize cardSize);
// How many times the cache has been filled in this run (for tests).
int uCardSetLoads();
// The image folder the cache was filled for ("" before the first card).
QString uCurrentCardSet();

// Draws one card with its top-left corner at (x, y), at the image's own size.
void DrawOneCard(QPainter& painter, sCard const& card, float x, float y, bool highlighted);

// One line of text in the rectangle; the first heart or diamond symbol red.
void DrawTextAndSuitString(QPainter& painter, QString const& text, QRectF const& rect, unsigned flags);
void DrawCardText(QPainter& painter, sCard const& card, QRectF const& rect);
void DrawCallText(QPainter& painter, int call, QRectF const& rect, bool alert);

// The style a text is drawn in: point size (0: the painter's own), normal colour and red colour.
struct sTextStyle {
    double pointSize = 12;
    QColor normal;
    QColor red;
};
sTextStyle uTextStyle(unsigned flags, double rectHeight);

// A 32 x 24 picture of a call.
QImage CreateCallImage(int call);
// A copy of an image rendered into memory (32-bit, premultiplied alpha).
QImage CreateBitmapImage(QImage const& image);

}  // namespace OrvellDrawUtils

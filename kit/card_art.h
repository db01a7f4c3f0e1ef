// Card pictures drawn by our own code, shared by both programs: a card's
// face for a face set ("ENG", "FRA", "DEU", "ESP", "Symbols"), the back and
// the plain outline, at any size; the suit symbols and their red. Main thread
// only (the drawing uses fonts).
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace NCardArt {

// The red of hearts and diamonds on the faces.
QColor RedInk();
// A transparent picture of that size (32-bit, premultiplied alpha).
QImage NewImage(QSize size);
// The suit symbol of clubs 0, diamonds 1, hearts 2, spades 3.
QString SuitSymbol(int suit);
// Where the corner index (rank over suit) stands: its centre and the widest
// it may be, in fractions of the card's width (0: the playing program's place
// and no limit). Cards that overlap closely need a narrow index near the edge.
// A narrow rank (the jack) may be widened to the least width it is to have (0:
// as the font draws it), and the rank drawn taller, in a fraction of the
// card's height (0: the usual size). Where only a top strip of a card is
// seen, the suit symbol stands beside the rank instead of below it.
struct sIndexPlace {
    double centreX = 0;
    double maxWidth = 0;
    double minWidth = 0;
    double rankSize = 0;
    bool suitBeside = false;
};
// A face: rankIndex 0 the two ... 12 the ace; suit clubs 0 ... spades 3.
QImage DrawFace(QSize size, int rankIndex, int suit, QString const& faceFolder, sIndexPlace const& index = {});
// Where a face's top-left corner index is inked: the rank and the suit symbol.
struct sIndexBoxes {
    QRectF rank;
    QRectF suit;
};
sIndexBoxes IndexBoxes(QSize size, int rankIndex, int suit, QString const& faceFolder, sIndexPlace const& index = {});
QImage DrawBack(QSize size);
// The card's shape filled white, without a border.
QImage DrawOutline(QSize size);
// How far the top-left corner index (rank over suit) of a face reaches right
// and down from the card's corner, for the widest rank of any face set.
QSize IndexSize(QSize cardSize);

}  // namespace NCardArt

/*
 * Paints playing cards into transparent images with QPainter, with text, pips and frames placed by
 * fractions of the card's size. IndexTexts alone lays out the corner index, so the ink that
 * DrawFace paints and the boxes that IndexBoxes reports agree as long as both pass on the same
 * width limits. Text is placed by the tight box of its ink, not by its baseline, and DrawCentred
 * and DrawnBox share the rule in DrawnWidth for narrowing or widening it. IndexSize measures the
 * default index place and keeps its last answer in statics.
 */
#include "kit/card_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace NCardArt {

namespace {

QColor const kRed(204, 0, 0);

// The rank letters of a face set (ace, king, queen, jack).
QString RankLabel(int rankIndex, QString const& faceFolder) {
    // Indices 0 to 8 are the number cards: 0 gives "2" and 8 gives "10".
    if (rankIndex < 9) return QString::number(rankIndex + 2);
    static QHash<QString, QStringList> const courts{
        {"FRA", {"V", "D", "R", "A"}}, {"DEU", {"B", "D", "K", "A"}}, {"ESP", {"S", "C", "R", "A"}}};
    // A face folder without letters of its own, such as "ENG" or "Symbols", falls back to J, Q, K,
    // A.
    QStringList const letters = courts.value(faceFolder, {"J", "Q", "K", "A"});
    // The lists run from jack to ace, so index 9 takes entry 0 and index 12 entry 3; a higher
    // index would be out of range.
    return letters.at(rankIndex - 9);
}


// The half-pixel inset keeps a border one pixel wide inside the image: the pen is centred on the
// path, so at width 100 the left edge at 0.5 inks 0 to 1 and the right edge at 99.5 inks 99 to
// 100.
QPainterPath CardShape(QSizeF size) {
    QPainterPath path;
    double const radius = size.width() * 0.08;
    path.addRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), radius, radius);
    return path;
}


// The pips of the number cards, in fractions of the pip area (x, y).
std::vector<QPointF> PipPlaces(int count) {
    // These are centres, with y running from 0 at the top to 1 at the bottom, so pips in the outer
    // rows reach half their height beyond the area. An odd pip in the middle column stands midway
    // between two rows: 0.25 in the seven, 1/6 in the ten.
    double const l = 0.2, m = 0.5, r = 0.8;
    switch (count) {
        case 2: return {{m, 0.0}, {m, 1.0}};
        case 3: return {{m, 0.0}, {m, 0.5}, {m, 1.0}};
        case 4: return {{l, 0.0}, {r, 0.0}, {l, 1.0}, {r, 1.0}};
        case 5: return {{l, 0.0}, {r, 0.0}, {m, 0.5}, {l, 1.0}, {r, 1.0}};
        case 6: return {{l, 0.0}, {r, 0.0}, {l, 0.5}, {r, 0.5}, {l, 1.0}, {r, 1.0}};
        case 7: return {{l, 0.0}, {r, 0.0}, {m, 0.25}, {l, 0.5}, {r, 0.5}, {l, 1.0}, {r, 1.0}};
        case 8: return {{l, 0.0}, {r, 0.0}, {m, 0.25}, {l, 0.5}, {r, 0.5}, {m, 0.75}, {l, 1.0}, {r, 1.0}};
        case 9:
            return {{l, 0.0}, {r, 0.0}, {l, 1.0 / 3}, {r, 1.0 / 3}, {m, 0.5}, {l, 2.0 / 3}, {r, 2.0 / 3}, {l, 1.0}, {r, 1.0}};
        case 10:
            return {{l, 0.0},       {r, 0.0},       {m, 1.0 / 6}, {l, 1.0 / 3}, {r, 1.0 / 3},
                    {l, 2.0 / 3}, {r, 2.0 / 3}, {m, 5.0 / 6}, {l, 1.0},     {r, 1.0}};
        // A count of 1 lands here and gets the centre.
        default: return {{m, 0.5}};
    }
}

QFont SizedFont(QFont font, double pixelSize, bool bold) {
    // Pixel sizes are whole numbers of at least 1: 16.5 is cut to 16, and a tiny card's 0.4
    // becomes 1, since Qt refuses a size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    return font;
}

// Where a text centred on a point is inked.
QRectF CentredBox(QFont const& font, QString const& text, QPointF centre) {
    QRectF const box = QFontMetricsF(font).tightBoundingRect(text);
    return QRectF(centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height());
}

// The width a text is drawn at: its own, narrowed to maxWidth or widened to
// minWidth about its centre (0: no limit).
double DrawnWidth(double width, double minWidth, double maxWidth) {
    if (maxWidth > 0 && width > maxWidth) return maxWidth;
    // The maximum wins over the minimum: a width of 8 with minimum 12 and maximum 10 gives 10.
    if (minWidth > 0 && width < minWidth) return std::min(minWidth, maxWidth > 0 ? maxWidth : minWidth);
    return width;
}

// Where a text centred on a point is inked when drawn at its drawn width.
QRectF DrawnBox(QFont const& font, QString const& text, QPointF centre, double minWidth, double maxWidth) {
    QRectF const box = CentredBox(font, text, centre);
    // A text without ink stays at width 0 instead of being widened to the minimum; DrawCentred
    // makes the same exception, which also spares it a division by zero.
    double const width = box.width() > 0 ? DrawnWidth(box.width(), minWidth, maxWidth) : 0;
    return QRectF(centre.x() - width / 2, box.top(), width, box.height());
}

// The text takes the colour of the painter's current pen. The font set here stays on the painter
// afterwards, so a caller that needs the old one must save and restore around the call.
void DrawCentred(QPainter& painter, QString const& text, QPointF centre, double pixelSize, bool bold = false,
                 double maxWidth = 0, double minWidth = 0) {
    QFont const font = SizedFont(painter.font(), pixelSize, bold);
    painter.setFont(font);
    QRectF const tight = QFontMetricsF(font).tightBoundingRect(text);
    double const width = tight.width() > 0 ? DrawnWidth(tight.width(), minWidth, maxWidth) : tight.width();
    if (width != tight.width()) {
        // Narrowed or widened to the width it may take, about its centre.
        painter.save();
        // Moving the origin to the centre before scaling keeps that point fixed. With ink 20 wide
        // and a maximum of 15 the factor is 0.75, so an edge 10 from the centre ends up 7.5 from
        // it; heights don't change.
        painter.translate(centre);
        painter.scale(width / tight.width(), 1);
        painter.translate(-centre);
        painter.drawText(CentredBox(font, text, centre).topLeft() - tight.topLeft(), text);
        painter.restore();
        return;
    }
    // drawText wants the baseline origin, while the tight box is measured from it. With tight at
    // (1, -14) and the ink wanted at (40, 20), the text is drawn from (39, 34).
    painter.drawText(CentredBox(font, text, centre).topLeft() - tight.topLeft(), text);
}

// The corner index: the rank over the suit symbol, centred on these
// fractions of the card's width and height, in these fractions of its height.
constexpr double kIndexX = 0.14;
constexpr double kIndexRankY = 0.1;
constexpr double kIndexRankSize = 0.14;
constexpr double kIndexSuitY = 0.22;
constexpr double kIndexSuitSize = 0.11;
// The gap between the rank and a suit symbol beside it, in fractions of the card's width.
constexpr double kIndexBesideGap = 0.02;

// The rank and suit of the top-left index: their texts, sizes and centres.
struct sIndexTexts {
    QString rank, symbol;
    // Sizes and centres are already in pixels here, no longer fractions.
    double rankSize, suitSize;
    QPointF rankCentre, suitCentre;
};

// Zero in the index place selects the default centre or rank size. The suit's size and both rows
// stay fixed, so a taller rank needs suitBeside or enough room above the symbol.
sIndexTexts IndexTexts(QSizeF size, int rankIndex, int suit, QString const& faceFolder, sIndexPlace const& index) {
    double const w = size.width(), h = size.height();
    double const x = index.centreX > 0 ? index.centreX : kIndexX;
    double const rankSize = index.rankSize > 0 ? index.rankSize : kIndexRankSize;
    sIndexTexts texts{RankLabel(rankIndex, faceFolder), SuitSymbol(suit), h * rankSize, h * kIndexSuitSize,
                      QPointF(w * x, h * kIndexRankY), QPointF(w * x, h * kIndexSuitY)};
    if (index.suitBeside) {
        // On the rank's line, just right of it.
        QRectF const rank = DrawnBox(SizedFont(QFont(), texts.rankSize, true), texts.rank, texts.rankCentre,
                                     w * index.minWidth, w * index.maxWidth);
        // Only the symbol's width is used, so it can be measured about the origin.
        QRectF const symbol = CentredBox(SizedFont(QFont(), texts.suitSize, false), texts.symbol, QPointF());
        // The rank's drawn width counts, after any narrowing or widening. With a card 100 wide, a
        // rank ending at 20 and a symbol 8 wide, the centre is 20 + 2 + 4 = 26.
        texts.suitCentre = QPointF(rank.right() + w * kIndexBesideGap + symbol.width() / 2, texts.rankCentre.y());
    }
    return texts;
}

}  // namespace

QColor RedInk() { return kRed; }

QImage NewImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

QString SuitSymbol(int suit) {
    // The order is that of the suit numbers, and the index isn't checked: suit must be 0 to 3.
    static char16_t const symbols[4] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    return QString(QChar(symbols[suit]));
}

QImage DrawFace(QSize size, int rankIndex, int suit, QString const& faceFolder, sIndexPlace const& index) {
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath const shape = CardShape(size);
    painter.fillPath(shape, Qt::white);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawPath(shape);

    QColor const ink = (suit == 1 || suit == 2) ? kRed : Qt::black;
    painter.setPen(ink);
    double const w = size.width(), h = size.height();
    QString const rank = RankLabel(rankIndex, faceFolder);
    QString const symbol = SuitSymbol(suit);
    sIndexTexts const texts = IndexTexts(size, rankIndex, suit, faceFolder, index);
    // The corner index, top left and (turned round) bottom right.
    for (int corner = 0; corner < 2; ++corner) {
        // Saving keeps the turn, and the fonts DrawCentred sets, from leaking into the next corner
        // or the middle of the card.
        painter.save();
        if (corner == 1) {
            // Shift first, then turn: a point (x, y) lands on (w - x, h - y), so on a card of 100
            // by 140 the index at (14, 14) reappears at (86, 126).
            painter.translate(w, h);
            painter.rotate(180);
        }
        DrawCentred(painter, texts.rank, texts.rankCentre, texts.rankSize, true, w * index.maxWidth, w * index.minWidth);
        DrawCentred(painter, texts.symbol, texts.suitCentre, texts.suitSize, false, w * index.maxWidth);
        painter.restore();
    }
    QRectF const pipArea(w * 0.3, h * 0.16, w * 0.4, h * 0.68);
    bool const symbolsOnly = faceFolder == QLatin1String("Symbols");
    if (rankIndex < 9 || symbolsOnly) {
        // Number cards have at least two pips, so a count of 1 means a jack to ace of the
        // "Symbols" set; below, the first three show their letter and the ace its suit symbol.
        int const count = rankIndex < 9 ? rankIndex + 2 : 1;
        double const pip = count == 1 ? h * 0.36 : h * 0.17;
        for (QPointF const& place : PipPlaces(count)) {
            QPointF const at(pipArea.left() + place.x() * pipArea.width(), pipArea.top() + place.y() * pipArea.height());
            DrawCentred(painter, count == 1 && rankIndex < 12 ? rank : symbol, at, pip);
        }
    } else if (rankIndex == 12) {
        DrawCentred(painter, symbol, QPointF(w / 2, h / 2), h * 0.4);
    } else {
        // A court card: the letter in a frame of the suit's colour.
        QRectF const frame(w * 0.27, h * 0.2, w * 0.46, h * 0.6);
        painter.fillRect(frame, ink == Qt::black ? QColor(214, 222, 240) : QColor(255, 214, 214));
        // The frame's pen keeps the suit's ink, because the letter and symbol drawn after it take
        // their colour from the pen.
        painter.setPen(QPen(ink, 1.5));
        painter.drawRect(frame);
        DrawCentred(painter, rank, QPointF(w / 2, h * 0.42), h * 0.26, true);
        DrawCentred(painter, symbol, QPointF(w / 2, h * 0.66), h * 0.16);
    }
    return image;
}

QImage DrawBack(QSize size) {
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath const shape = CardShape(size);
    painter.fillPath(shape, Qt::white);
    // The lines below run past the card's edges; the clip cuts them to its rounded shape.
    painter.setClipPath(shape);
    painter.setPen(QPen(QColor(40, 40, 110), 1));
    // Each pass draws two crossing diagonals. Starting at minus the height covers the lower left:
    // at height 90 the first falling line runs from (-90, 0) to (0, 90), just reaching that
    // corner.
    for (int d = -size.height(); d < size.width(); d += 6) {
        painter.drawLine(QPointF(d, 0), QPointF(d + size.height(), size.height()));
        painter.drawLine(QPointF(d + size.height(), 0), QPointF(d, size.height()));
    }
    // The border is centred on the clip's own edge, so with the clip still on its outer half would
    // be cut away.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawPath(shape);
    return image;
}

QImage DrawOutline(QSize size) {
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(CardShape(size), Qt::white);
    return image;
}

sIndexBoxes IndexBoxes(QSize size, int rankIndex, int suit, QString const& faceFolder, sIndexPlace const& index) {
    sIndexTexts const texts = IndexTexts(size, rankIndex, suit, faceFolder, index);
    double const w = size.width();
    // The limits must match those DrawFace passes to DrawCentred: minimum and maximum for the
    // rank, only the maximum for the suit. Otherwise the boxes drift from the ink.
    return {DrawnBox(SizedFont(QFont(), texts.rankSize, true), texts.rank, texts.rankCentre, w * index.minWidth,
                     w * index.maxWidth),
            DrawnBox(SizedFont(QFont(), texts.suitSize, false), texts.symbol, texts.suitCentre, 0, w * index.maxWidth)};
}

QSize IndexSize(QSize cardSize) {
    // Remembers a single card size, so alternating between two sizes measures afresh each time.
    // The plain statics rely on calls from one thread.
    static QSize lastCard, lastIndex;
    if (cardSize == lastCard) return lastIndex;
    double const w = cardSize.width(), h = cardSize.height();
    QFont const rankFont = SizedFont(QFont(), h * kIndexRankSize, true);
    QFont const suitFont = SizedFont(QFont(), h * kIndexSuitSize, false);
    QRectF inked;
    // Every rank label of every face set, and every suit.
    for (QString const& label : {QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"),
                                 QStringLiteral("A"), QStringLiteral("V"), QStringLiteral("D"), QStringLiteral("R"),
                                 QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("8")}) {
        // Uniting with the still empty rectangle yields the first box; later ones only enlarge it.
        // The labels stand at the default place, without width limits.
        inked |= CentredBox(rankFont, label, QPointF(w * kIndexX, h * kIndexRankY));
    }
    for (int suit = 0; suit <= 3; ++suit) {
        inked |= CentredBox(suitFont, SuitSymbol(suit), QPointF(w * kIndexX, h * kIndexSuitY));
    }
    lastCard = cardSize;
    // Rounded up plus one pixel to spare: ink reaching 17.2 gives 19.
    lastIndex = QSize(static_cast<int>(std::ceil(inked.right())) + 1, static_cast<int>(std::ceil(inked.bottom())) + 1);
    return lastIndex;
}

}  // namespace NCardArt

/*
 * Draws playing cards, card backs and short bridge texts with QPainter, and keeps the finished
 * card images so that they are painted once per card set. GetCardImage is the centre: it turns the
 * options into a folder string, and when that differs from the string in the shared cache,
 * LoadCardSet repaints the 52 faces, the back and the outline. DrawOneCard builds on it, adding
 * the highlight tint and the coloured back panel. The text functions do not use the cache; those
 * for cards and calls make a string and hand it to DrawTextAndSuitString, which colours one suit
 * symbol red.
 */
#include "orvell/app/orvell_draw_utils.h"

#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include "orvell/app/application.h"
#include "orvell/app/orvell_string_table.h"
#include "orvell/app/orvell_utils.h"

namespace OrvellDrawUtils {

namespace {

// Suits run clubs, diamonds, hearts, spades here, in SuitSymbol and in the face cache, so one suit
// number must mean the same in all three.
constexpr std::array<char const*, 4> suitstr{"c", "d", "h", "s"};
constexpr std::array<char const*, 13> rankstr{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
// Corner radius and inset of the drawn card back by card size class (entry 0: no class).
constexpr std::array<int, 5> cardRadii{0, 1, 1, 2, 3};
constexpr std::array<int, 5> cardBorderWidths{0, 5, 6, 7, 7};
// The card's size in pixels by size class.
constexpr std::array<int, 5> cardWidths{60, 60, 72, 90, 108};

// Holds one card set at a time. The faces lie suit by suit, from two to ace, at suit * 13 + rank
// index: the ten (index 8) of suit 2 is entry 34.
struct sCardCache {
    std::array<QImage, 52> faces;
    QImage back;
    QImage outline;
    QString currentCardSet;
    int loads = 0;
};

// Built on the first call and kept until the program ends, so the functions here share the same
// images.
sCardCache& Cache() {
    static sCardCache cache;
    return cache;
}

// The result indexes cardWidths, cardRadii and cardBorderWidths, so it has to stay within 1 to 4.
// Without options, or with a value such as 0 or 5, it is 1.
int CardScale() {
    COrvellOptions const* options = CApplication::GetOrvellOptions();
    int const scale = options ? options->GetCardScale() : 1;
    return scale >= 1 && scale <= 4 ? scale : 1;
}

eCardFaces CardFaces() {
    COrvellOptions const* options = CApplication::GetOrvellOptions();
    return options ? options->GetCardFaces() : CARD_FACES_DEFAULT;
}

QColor ToQColor(NColor const& color) { return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha); }

// Taking the getter as a member pointer lets one function serve several colour options. The
// fallback applies only when there is no options object.
QColor OptionColor(NColor (COrvellOptions::*getter)() const, QColor fallback) {
    COrvellOptions const* options = CApplication::GetOrvellOptions();
    return options ? ToQColor((options->*getter)()) : fallback;
}

QColor const kRed(204, 0, 0);

// The rank letters of a face set (ace, king, queen, jack).
QString RankLabel(int rankIndex, QString const& faceFolder) {
    if (rankIndex < 9) return QString::number(rankIndex + 2);
    // Each list runs from jack up to ace, since index 9 reads entry 0 and index 12 entry 3. A
    // folder without an entry here, such as ENG or Symbols, gets J, Q, K, A.
    static QHash<QString, QStringList> const courts{
        {"FRA", {"V", "D", "R", "A"}}, {"DEU", {"B", "D", "K", "A"}}, {"ESP", {"S", "C", "R", "A"}}};
    QStringList const letters = courts.value(faceFolder, {"J", "Q", "K", "A"});
    return letters.at(rankIndex - 9);
}

QString SuitSymbol(int suit) {
    static char16_t const symbols[4] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    return QString(QChar(symbols[suit]));
}

QPainterPath CardShape(QSizeF size) {
    QPainterPath path;
    // The radius grows with the card, from 4.8 at 60 pixels wide to 8.64 at 108. The half-pixel
    // inset below keeps a border one pixel wide inside the image instead of half cut off.
    double const radius = size.width() * 0.08;
    path.addRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), radius, radius);
    return path;
}

QImage NewImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the corners outside the rounded
    // shape would show random pixels.
    image.fill(Qt::transparent);
    return image;
}

// The pips of the number cards, in fractions of the pip area (x, y).
std::vector<QPointF> PipPlaces(int count) {
    // Left, middle and right columns. The fractions place pip centres, so pips at y 0 and 1 reach
    // half their height beyond the pip area.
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
        // Reached with a count of 1: the single large sign in the middle of a card of the Symbols
        // set.
        default: return {{m, 0.5}};
    }
}

QFont SizedFont(QFont font, double pixelSize, bool bold) {
    // Qt does not accept a pixel size of zero or less, hence the floor of 1. Fractions are cut
    // off: 11.76 becomes 11.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    return font;
}

// Where a text centred on a point is inked.
QRectF CentredBox(QFont const& font, QString const& text, QPointF centre) {
    QRectF const box = QFontMetricsF(font).tightBoundingRect(text);
    return QRectF(centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height());
}

void DrawCentred(QPainter& painter, QString const& text, QPointF centre, double pixelSize, bool bold = false) {
    QFont const font = SizedFont(painter.font(), pixelSize, bold);
    painter.setFont(font);
    QRectF const tight = QFontMetricsF(font).tightBoundingRect(text);
    // tightBoundingRect is relative to the baseline origin that drawText expects, so taking off
    // its corner turns the wanted ink position into that origin. With ink at (1, -20), 12 by 20 in
    // size, and a centre of (30, 40), the box starts at (24, 30) and the text is drawn from (23,
    // 50).
    painter.drawText(CentredBox(font, text, centre).topLeft() - tight.topLeft(), text);
}

// The corner index: the rank over the suit symbol, centred on these
// fractions of the card's width and height, in these fractions of its height.
constexpr double kIndexX = 0.14;
// uCardIndexSize measures with these same constants, so a change moves the drawn index and its
// reported size together.
constexpr double kIndexRankY = 0.1;
constexpr double kIndexRankSize = 0.14;
constexpr double kIndexSuitY = 0.22;
constexpr double kIndexSuitSize = 0.11;

QImage DrawFace(QSize size, int rankIndex, int suit, QString const& faceFolder) {
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath const shape = CardShape(size);
    painter.fillPath(shape, Qt::white);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawPath(shape);

    QColor const ink = (suit == DIAMONDS || suit == HEARTS) ? kRed : Qt::black;
    painter.setPen(ink);
    double const w = size.width(), h = size.height();
    QString const rank = RankLabel(rankIndex, faceFolder);
    QString const symbol = SuitSymbol(suit);
    // The corner index, top left and (turned round) bottom right.
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        // Half a turn about the card's centre takes (x, y) to (w - x, h - y): on a 60 by 84 card
        // the rank centred at (8.4, 8.4) appears again at (51.6, 75.6).
        if (corner == 1) {
            painter.translate(w, h);
            painter.rotate(180);
        }
        DrawCentred(painter, rank, QPointF(w * kIndexX, h * kIndexRankY), h * kIndexRankSize, true);
        DrawCentred(painter, symbol, QPointF(w * kIndexX, h * kIndexSuitY), h * kIndexSuitSize);
        painter.restore();
    }
    QRectF const pipArea(w * 0.3, h * 0.16, w * 0.4, h * 0.68);
    bool const symbolsOnly = faceFolder == QLatin1String("Symbols");
    if (rankIndex < 9 || symbolsOnly) {
        // Number cards show 2 to 10 pips. Jack to ace get here only in the Symbols set, with one
        // large sign.
        int const count = rankIndex < 9 ? rankIndex + 2 : 1;
        double const pip = count == 1 ? h * 0.36 : h * 0.17;
        for (QPointF const& place : PipPlaces(count)) {
            QPointF const at(pipArea.left() + place.x() * pipArea.width(), pipArea.top() + place.y() * pipArea.height());
            // With a count of 1, jack, queen and king show their letter, while the ace (index 12)
            // shows its suit symbol.
            DrawCentred(painter, count == 1 && rankIndex < 12 ? rank : symbol, at, pip);
        }
    } else if (rankIndex == 12) {
        DrawCentred(painter, symbol, QPointF(w / 2, h / 2), h * 0.4);
    } else {
        // A court card: the letter in a frame of the suit's colour.
        QRectF const frame(w * 0.27, h * 0.2, w * 0.46, h * 0.6);
        painter.fillRect(frame, ink == Qt::black ? QColor(214, 222, 240) : QColor(255, 214, 214));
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
    painter.setClipPath(shape);
    painter.setPen(QPen(QColor(40, 40, 110), 1));
    // Starting one card height left of the edge lets the slanted lines cover the lower left corner
    // too; the clip trims what falls outside the card.
    for (int d = -size.height(); d < size.width(); d += 6) {
        painter.drawLine(QPointF(d, 0), QPointF(d + size.height(), size.height()));
        painter.drawLine(QPointF(d + size.height(), 0), QPointF(d, size.height()));
    }
    // The clip would cut away the outer half of the border, which is centred on the same path.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawPath(shape);
    return image;
}

// A blank white card with two uses: the picture for a value that has no face, and the mask that
// trims a highlighted card in DrawOneCard.
QImage DrawOutline(QSize size) {
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(CardShape(size), Qt::white);
    return image;
}

void LoadCardSet(QString const& folder, int scale, QString const& faceFolder) {
    sCardCache& cache = Cache();
    int const width = cardWidths[static_cast<std::size_t>(scale)];
    // Whole-number division: the widths 60, 72, 90 and 108 give heights of 84, 100, 126 and 151.
    QSize const size(width, width * 7 / 5);
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 4; ++j) {
            cache.faces[static_cast<std::size_t>(j * 13 + i)] = CreateBitmapImage(DrawFace(size, i, j, faceFolder));
        }
    }
    cache.back = CreateBitmapImage(DrawBack(size));
    cache.outline = CreateBitmapImage(DrawOutline(size));
    // Set after the images are in place, because GetCardImage compares only this string to decide
    // whether to load again.
    cache.currentCardSet = folder;
    ++cache.loads;
}

QString FaceFolder(eCardFaces faces) {
    switch (faces) {
        case CARD_FACES_FRENCH: return QStringLiteral("FRA");
        case CARD_FACES_GERMAN: return QStringLiteral("DEU");
        case CARD_FACES_SPANISH: return QStringLiteral("ESP");
        case CARD_FACES_SYMBOLS: return QStringLiteral("Symbols");
        default: return QStringLiteral("ENG");
    }
}

// Finds the position of the highest set bit: 1 gives 0 (the two), 4096 gives 12 (the ace). Zero
// gives -1, which GetCardImage takes as no rank.
int RankIndex(int rank) {
    int index = -1;
    while (rank != 0) {
        rank >>= 1;
        ++index;
    }
    return index;
}

}  // namespace

// The result doubles as the cache key, so everything that changes the look of the faces must show
// in it. Scale 3 with French faces gives Images/1280/Cards/FRA.
QString uCardSetFolder(int cardScale, eCardFaces faces) {
    static char const* const sizes[5] = {"0800", "0800", "1024", "1280", "1600"};
    char const* size = cardScale >= 1 && cardScale <= 4 ? sizes[cardScale] : "0800";
    // Small faces ignore the scale. GetCardImage loads them at scale 1 to match; the key and the
    // images would disagree if only one of the two changed.
    if (faces == CARD_FACES_ENGLISH_SMALL) size = "0800";
    return QStringLiteral("Images/%1/Cards/%2").arg(QLatin1String(size), FaceFolder(faces));
}

// Index 8 with suit 3 gives "10s". An index outside the arrays makes at() throw std::out_of_range.
QString uCardImageName(int rankIndex, int suit) {
    return QString::fromLatin1(rankstr.at(static_cast<std::size_t>(rankIndex))) +
           QString::fromLatin1(suitstr.at(static_cast<std::size_t>(suit)));
}

QImage GetCardImage(sCard const& card) {
    int const scale = CardScale();
    eCardFaces const faces = CardFaces();
    QString const folder = uCardSetFolder(scale, faces);
    sCardCache& cache = Cache();
    if (folder != cache.currentCardSet) {
        LoadCardSet(folder, faces == CARD_FACES_ENGLISH_SMALL ? 1 : scale, FaceFolder(faces));
    }
    // Without a real suit the rank chooses the picture: 0 is a face-down card, anything else a
    // blank one.
    if (card.suit == NO_SUIT || card.suit == NOTRUMP) {
        return card.rank == 0 ? cache.back : cache.outline;
    }
    int const rankIndex = RankIndex(card.rank & kFullSuit);
    // Guards the array index below, which holds only for suits 0 to 3 and rank indexes 0 to 12.
    if (card.suit < CLUBS || card.suit > SPADES || rankIndex < 0) {
        return cache.outline;
    }
    return cache.faces[static_cast<std::size_t>(card.suit * 13 + rankIndex)];
}

QSize uCardIndexSize(QSize cardSize) {
    // Remembers the last answer, so repeated calls with one card size skip the font measuring.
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
        inked |= CentredBox(rankFont, label, QPointF(w * kIndexX, h * kIndexRankY));
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        inked |= CentredBox(suitFont, SuitSymbol(suit), QPointF(w * kIndexX, h * kIndexSuitY));
    }
    lastCard = cardSize;
    // The union starts at the card's top left corner in effect, since only its right and bottom
    // edges count. Rounding up and adding a pixel leaves room for smoothed glyph edges.
    lastIndex = QSize(static_cast<int>(std::ceil(inked.right())) + 1, static_cast<int>(std::ceil(inked.bottom())) + 1);
    return lastIndex;
}

int uCardSetLoads() { return Cache().loads; }
QString uCurrentCardSet() { return Cache().currentCardSet; }

void DrawOneCard(QPainter& painter, sCard const& card, float x, float y, bool highlighted) {
    // This has to come first: it brings the cache up to date, so the outline used as a mask below
    // belongs to the same card set.
    QImage const image = GetCardImage(card);
    QRectF const rect(x, y, image.width(), image.height());
    if (!highlighted) {
        painter.drawImage(rect.topLeft(), image);
    } else {
        // The card tinted by the highlight colour inside its outline.
        QImage tinted = CreateBitmapImage(image);
        {
            // The inner block ends this painter before the tinted image is drawn. Painting on the
            // copy detaches it, so the cached face keeps its colours.
            QPainter tint(&tinted);
            // Multiplying turns white into the highlight colour and leaves black black, so the
            // pips stay readable.
            tint.setCompositionMode(QPainter::CompositionMode_Multiply);
            tint.fillRect(tinted.rect(), OptionColor(&COrvellOptions::GetHighlightColor, QColor(255, 255, 0)));
            // The fill also coloured the transparent corners; this mode keeps the tint only where
            // the outline is opaque.
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawImage(0, 0, Cache().outline);
        }
        painter.drawImage(rect.topLeft(), tinted);
    }
    if ((card.suit == NO_SUIT || card.suit == NOTRUMP) && card.rank == 0) {
        int const c = CardScale();
        double const inset = cardBorderWidths[static_cast<std::size_t>(c)];
        double const radius = cardRadii[static_cast<std::size_t>(c)];
        // At scale 2 the inset is 6, so a 72 by 100 back gets a panel of 60 by 88 with the line
        // pattern left visible around it.
        QRectF const inner = rect.adjusted(inset, inset, -inset, -inset);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(inner, radius, radius);
        painter.fillPath(path, OptionColor(&COrvellOptions::GetCardBackColor, QColor(0, 0, 160)));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPath(path);
        painter.restore();
    }
}

sTextStyle uTextStyle(unsigned flags, double rectHeight) {
    sTextStyle style;
    style.red = QColor(255, 0, 0);
    style.normal = Qt::black;
    // White and gray count only for menu text in a rectangle higher than 13; otherwise the text
    // stays black. White wins if both flags are set.
    if ((flags & kTextMenu) == 0) {
        style.pointSize = 12;
    } else if (rectHeight <= 13) {
        style.pointSize = 11;
    } else {
        style.pointSize = 13;
        if (flags & kTextWhite) {
            style.normal = Qt::white;
        } else if (flags & kTextGray) {
            style.normal = QColor(192, 192, 192);
        }
    }
    return style;
}

void DrawTextAndSuitString(QPainter& painter, QString const& text, QRectF const& rect, unsigned flags) {
    // Fetched once, on the first call, and kept after that even if the language changes.
    static QString const heartSuit = OrvellStringTable::GetString(9059).ToQString();
    static QString const diamondSuit = OrvellStringTable::GetString(9058).ToQString();
    sTextStyle const style = uTextStyle(flags, rect.height());

    // Only the first heart, else the first diamond, is red.
    qsizetype symbolAt = heartSuit.isEmpty() ? -1 : text.indexOf(heartSuit);
    qsizetype symbolLength = heartSuit.size();
    if (symbolAt < 0 && !diamondSuit.isEmpty()) {
        symbolAt = text.indexOf(diamondSuit);
        symbolLength = diamondSuit.size();
    }

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPointSizeF(style.pointSize);
    font.setBold(false);
    painter.setFont(font);
    QFontMetricsF const metrics(font);
    double const width = metrics.horizontalAdvance(text);
    if (flags & kTextFlipped) {
        // Mirrors the text top to bottom about the middle of the rectangle: with top 10 and height
        // 20, y becomes 40 - y, so 10 and 30 change places.
        painter.translate(0, rect.top() * 2 + rect.height());
        painter.scale(1, -1);
    }
    double x = rect.left();
    if ((flags & kTextLeft) == 0) {
        x += (rect.width() - width) / 2;
    }
    // Centred vertically on the text's box.
    double const y = rect.top() + (rect.height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();

    // Each run moves x on by its own width, so the pieces join up and x ends just behind the text.
    auto drawRun = [&](QString const& run, QColor const& color) {
        if (run.isEmpty()) return;
        painter.setPen(color);
        painter.drawText(QPointF(x, y), run);
        x += metrics.horizontalAdvance(run);
    };
    if (symbolAt < 0) {
        drawRun(text, style.normal);
    } else {
        drawRun(text.left(symbolAt), style.normal);
        drawRun(text.mid(symbolAt, symbolLength), style.red);
        drawRun(text.mid(symbolAt + symbolLength), style.normal);
    }
    // The mark goes where the last run ended. It is not part of the width used for centring, so an
    // alert does not shift the call.
    if (flags & kTextAlert) {
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(style.red);
        painter.drawText(QPointF(x, y), QStringLiteral("!"));
    }
    painter.restore();
}

void DrawCardText(QPainter& painter, sCard const& card, QRectF const& rect) {
    DrawTextAndSuitString(painter, OrvellUtils::CardToString(card, true, false).ToQString(), rect, 0);
}

void DrawCallText(QPainter& painter, int call, QRectF const& rect, bool alert) {
    DrawTextAndSuitString(painter, OrvellUtils::CallToString(call, true, false).ToQString(), rect,
                          alert ? kTextAlert : 0);
}

QImage CreateCallImage(int call) {
    QImage image = NewImage(QSize(32, 24));
    QPainter painter(&image);
    DrawCallText(painter, call, QRectF(0, 0, 32, 24), false);
    return image;
}

QImage CreateBitmapImage(QImage const& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace OrvellDrawUtils

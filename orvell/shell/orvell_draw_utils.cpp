/*
 * Renders cards and short texts with a coloured suit symbol, keeping the card pictures in one
 * static cache. GetCardImage builds a folder name from the current options and has the whole set
 * drawn again when that name differs from the one the cache was filled for; the name is a key
 * here, and the pictures come from NCardArt. DrawOneCard builds on GetCardImage, while the card,
 * call and button texts all end in DrawTextAndSuitString, which takes its size and colours from
 * uTextStyle.
 */
#include "orvell/shell/orvell_draw_utils.h"

#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include "kit/card_art.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace OrvellDrawUtils {

namespace {

// Indexed by suit number with clubs first, so HEARTS (2) gives "h".
constexpr std::array<char const*, 4> suitstr{"c", "d", "h", "s"};
// Indexed from the deuce at 0 to the ace at 12; index 8 gives "10", the one entry of two
// characters.
constexpr std::array<char const*, 13> rankstr{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
// Corner radius and inset of the drawn card back by card size class (entry 0: no class).
constexpr std::array<int, 5> cardRadii{0, 1, 1, 2, 3};
constexpr std::array<int, 5> cardBorderWidths{0, 5, 6, 7, 7};
// The card's size in pixels by size class.
constexpr std::array<int, 5> cardWidths{60, 60, 72, 90, 108};

// The faces lie suit by suit, thirteen to a suit with the deuce first: the ten of hearts is at 2 *
// 13 + 8 = 34. currentCardSet stays empty until the first fill, so the first card asked for causes
// one.
struct sCardCache {
    std::array<QImage, 52> faces;
    QImage back;
    QImage outline;
    QString currentCardSet;
    int loads = 0;
};

sCardCache& Cache() {
    static sCardCache cache;
    return cache;
}

// Falls back to class 1 without options or with a class outside 1 to 4, so the result can index
// the five-entry tables directly.
int CardScale() {
    COrvellOptions const* options = COrvellServices::GetOrvellOptions();
    int const scale = options ? options->GetCardScale() : 1;
    return scale >= 1 && scale <= 4 ? scale : 1;
}

eCardFaces CardFaces() {
    COrvellOptions const* options = COrvellServices::GetOrvellOptions();
    return options ? options->GetCardFaces() : CARD_FACES_DEFAULT;
}

QColor ToQColor(NColor const& color) { return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha); }

// The fallback counts only while there is no options object.
QColor OptionColor(NColor (COrvellOptions::*getter)() const, QColor fallback) {
    COrvellOptions const* options = COrvellServices::GetOrvellOptions();
    return options ? ToQColor((options->*getter)()) : fallback;
}

// Replaces all 52 faces, the back and the outline together, so the cache holds a single size. The
// height is computed in integers and rounds down: class 2 gives 72 * 7 / 5 = 100, class 3 gives
// 126.
void LoadCardSet(QString const& folder, int scale, QString const& faceFolder) {
    sCardCache& cache = Cache();
    int const width = cardWidths[static_cast<std::size_t>(scale)];
    QSize const size(width, width * 7 / 5);
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 4; ++j) {
            cache.faces[static_cast<std::size_t>(j * 13 + i)] = CreateBitmapImage(NCardArt::DrawFace(size, i, j, faceFolder));
        }
    }
    cache.back = CreateBitmapImage(NCardArt::DrawBack(size));
    cache.outline = CreateBitmapImage(NCardArt::DrawOutline(size));
    cache.currentCardSet = folder;
    ++cache.loads;
}

// Both English sets end in the default branch; the small one differs only in the size it is drawn
// at.
QString FaceFolder(eCardFaces faces) {
    switch (faces) {
        case CARD_FACES_FRENCH: return QStringLiteral("FRA");
        case CARD_FACES_GERMAN: return QStringLiteral("DEU");
        case CARD_FACES_SPANISH: return QStringLiteral("ESP");
        case CARD_FACES_SYMBOLS: return QStringLiteral("Symbols");
        default: return QStringLiteral("ENG");
    }
}

// Counts the shifts until nothing is left, which gives the position of the highest bit: 1 gives 0,
// 256 gives 8. A rank of 0 gives -1, which GetCardImage answers with the outline.
int RankIndex(int rank) {
    int index = -1;
    while (rank != 0) {
        rank >>= 1;
        ++index;
    }
    return index;
}

}  // namespace

// Entry 0 pads the table so that the class indexes it directly. With class 3 the normal English
// faces give "1280", the small ones "0800".
QString uCardSetFolder(int cardScale, eCardFaces faces) {
    static char const* const sizes[5] = {"0800", "0800", "1024", "1280", "1600"};
    char const* size = cardScale >= 1 && cardScale <= 4 ? sizes[cardScale] : "0800";
    if (faces == CARD_FACES_ENGLISH_SMALL) size = "0800";
    return QStringLiteral("Images/%1/Cards/%2").arg(QLatin1String(size), FaceFolder(faces));
}

// An index outside the tables makes at() throw std::out_of_range.
QString uCardImageName(int rankIndex, int suit) {
    return QString::fromLatin1(rankstr.at(static_cast<std::size_t>(rankIndex))) +
           QString::fromLatin1(suitstr.at(static_cast<std::size_t>(suit)));
}

QImage GetCardImage(sCard const& card) {
    int const scale = CardScale();
    eCardFaces const faces = CardFaces();
    QString const folder = uCardSetFolder(scale, faces);
    sCardCache& cache = Cache();
    // Class 1 for the small English faces matches the "0800" in their folder name; drawn at the
    // option's class, the images would not fit their key. At class 1 both English sets share one
    // folder, and switching between them costs no refill.
    if (folder != cache.currentCardSet) {
        LoadCardSet(folder, faces == CARD_FACES_ENGLISH_SMALL ? 1 : scale, FaceFolder(faces));
    }
    // Suitless cards have no place in the faces array, so they are settled before an index is
    // formed.
    if (card.suit == NO_SUIT || card.suit == NOTRUMP) {
        return card.rank == 0 ? cache.back : cache.outline;
    }
    int const rankIndex = RankIndex(card.rank & kFullSuit);
    if (card.suit < CLUBS || card.suit > SPADES || rankIndex < 0) {
        return cache.outline;
    }
    return cache.faces[static_cast<std::size_t>(card.suit * 13 + rankIndex)];
}

QSize uCardIndexSize(QSize cardSize) { return NCardArt::IndexSize(cardSize); }

int uCardSetLoads() { return Cache().loads; }
QString uCurrentCardSet() { return Cache().currentCardSet; }

void DrawOneCard(QPainter& painter, sCard const& card, float x, float y, bool highlighted) {
    // This call also brings the cache up to date, so the outline read from it below has the same
    // size as the image.
    QImage const image = GetCardImage(card);
    QRectF const rect(x, y, image.width(), image.height());
    if (!highlighted) {
        painter.drawImage(rect.topLeft(), image);
    } else {
        // The card tinted by the highlight colour inside its outline.
        QImage tinted = CreateBitmapImage(image);
        {
            // Multiply turns white into the highlight colour and keeps dark pips dark.
            // DestinationIn then scales the result by the outline's alpha, which clears the
            // corners that the filled rectangle has coloured.
            QPainter tint(&tinted);
            tint.setCompositionMode(QPainter::CompositionMode_Multiply);
            tint.fillRect(tinted.rect(), OptionColor(&COrvellOptions::GetHighlightColor, QColor(255, 255, 0)));
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawImage(0, 0, Cache().outline);
        }
        painter.drawImage(rect.topLeft(), tinted);
    }
    // The back's colour is painted over the cached image at each draw, so a change of that option
    // needs no refill. With class 2 the inset of 6 leaves a panel 60 wide on a card of 72.
    if ((card.suit == NO_SUIT || card.suit == NOTRUMP) && card.rank == 0) {
        int const c = CardScale();
        double const inset = cardBorderWidths[static_cast<std::size_t>(c)];
        double const radius = cardRadii[static_cast<std::size_t>(c)];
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

// kTextOwnFont wins over the menu flag. White and grey work only in the 13-point branch: kTextMenu
// | kTextWhite gives white at height 14, but black 11-point text at height 13.
sTextStyle uTextStyle(unsigned flags, double rectHeight) {
    sTextStyle style;
    style.red = QColor(255, 0, 0);
    style.normal = Qt::black;
    if (flags & kTextOwnFont) {
        style.pointSize = 0;
    } else if ((flags & kTextMenu) == 0) {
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
    static QString const heartSuit = OrvellStringTable::GetString(9059).ToQString();
    static QString const diamondSuit = OrvellStringTable::GetString(9058).ToQString();
    sTextStyle const style = uTextStyle(flags, rect.height());

    // Only the first heart, else the first diamond, is red.
    qsizetype symbolAt = heartSuit.isEmpty() ? -1 : text.indexOf(heartSuit);
    qsizetype symbolLength = heartSuit.size();
    // A diamond that stands before a heart therefore keeps the normal colour.
    if (symbolAt < 0 && !diamondSuit.isEmpty()) {
        symbolAt = text.indexOf(diamondSuit);
        symbolLength = diamondSuit.size();
    }

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    if (style.pointSize > 0) font.setPointSizeF(style.pointSize);
    font.setBold(false);
    painter.setFont(font);
    QFontMetricsF const metrics(font);
    double const width = metrics.horizontalAdvance(text);
    if (flags & kTextFlipped) {
        // Maps y to 2 * top + height - y, so the rectangle falls onto itself: with top 10 and
        // height 20, 10 becomes 30 and 30 becomes 10.
        painter.translate(0, rect.top() * 2 + rect.height());
        painter.scale(1, -1);
    }
    double x = rect.left();
    if ((flags & kTextLeft) == 0) {
        x += (rect.width() - width) / 2;
    }
    // Centred vertically on the text's box.
    double const y = rect.top() + (rect.height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();

    // Moves x on by the width of each run, so the pieces join into one line.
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
    // x now stands at the end of the text. The mark was not part of the measured width, so an
    // alert does not shift a centred call.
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
    QImage image = NCardArt::NewImage(QSize(32, 24));
    QPainter painter(&image);
    DrawCallText(painter, call, QRectF(0, 0, 32, 24), false);
    return image;
}

// An image already in this format may share its pixels with the result; Qt separates them on the
// first write, so tinting leaves the cached face as it was.
QImage CreateBitmapImage(QImage const& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

}  // namespace OrvellDrawUtils

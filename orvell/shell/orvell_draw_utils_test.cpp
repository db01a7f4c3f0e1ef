/*
 * Checks the drawing by measuring pixels of freshly drawn images, with no stored pictures to
 * compare against. CountRed and CountDark supply the measures, and the DrawFixture tests run
 * against the application's options object, which some of them change to force another card set.
 * The plain TEST cases call only functions whose result depends on their arguments alone. The card
 * cache outlives a single test, so fills are counted from a starting value and not from zero.
 */
#include "orvell/shell/orvell_draw_utils.h"

#include <QPainter>

#include "engine/model/calls.h"
#include "kit/screenshot.h"
#include "orvell/app/shell_test_support.h"

namespace {

using namespace OrvellDrawUtils;

// Pixels that are clearly red (the red of hearts and diamonds) and clearly dark.
int CountRed(QImage const& image, QRect area = QRect()) {
    // The default QRect is null and stands for the whole image.
    if (area.isNull()) area = image.rect();
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            QColor const c = image.pixelColor(x, y);
            // The bounds leave out blended edge pixels: a pink (255, 128, 128) fails on green, a
            // dark red (100, 0, 0) on red.
            if (c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90) ++count;
        }
    return count;
}
int CountDark(QImage const& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            QColor const c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.red() < 80 && c.green() < 80 && c.blue() < 80) ++count;
        }
    return count;
}

// Options() dereferences the application's options object, so Initialized() has to run before a
// test body does.
class DrawFixture : public ShellFixture {
protected:
    DrawFixture() { Initialized(); }
    COrvellOptions& Options() { return *CApplication::GetOrvellOptions(); }
};

// The red suits only have to pass a loose floor, as the number of red pixels changes with the card
// size; the black ones must show none at all.
TEST_F(DrawFixture, RedSuitsAreDrawnRedAndBlackSuitsNot) {
    QImage const heart = GetCardImage(sCard(HEARTS, QUEEN));
    QImage const diamond = GetCardImage(sCard(DIAMONDS, SEVEN));
    QImage const spade = GetCardImage(sCard(SPADES, ACE));
    QImage const club = GetCardImage(sCard(CLUBS, TEN));
    EXPECT_GT(CountRed(heart), 50);
    EXPECT_GT(CountRed(diamond), 50);
    EXPECT_EQ(CountRed(spade), 0);
    EXPECT_EQ(CountRed(club), 0);
    // Every face differs from the others and from the back.
    EXPECT_NE(heart, GetCardImage(sCard(HEARTS, KING)));
    // ACE serves here only as a rank other than 0, which turns a suitless card from the back into
    // the outline.
    EXPECT_NE(GetCardImage(sCard(NO_SUIT, 0)), GetCardImage(sCard(NO_SUIT, ACE)));
    EXPECT_EQ(GetCardImage(sCard(HEARTS, 0)), GetCardImage(sCard(NO_SUIT, ACE)));  // the outline
}

TEST_F(DrawFixture, TheCacheIsFilledOncePerCardSizeAndFaces) {
    // Fills the cache if an earlier test left it empty or with another set, so that the count read
    // next is a steady starting point.
    GetCardImage(sCard(CLUBS, DEUCE));
    int const loads = uCardSetLoads();
    GetCardImage(sCard(SPADES, ACE));
    GetCardImage(sCard(NO_SUIT, 0));
    EXPECT_EQ(uCardSetLoads(), loads);

    // Class 3 is asserted because the folder name and the widths below rest on it. Both options
    // change before the next card is fetched, so together they cost a single refill.
    Options().SetCardScale(QSizeF(1300, 790));
    ASSERT_EQ(Options().GetCardScale(), 3);
    Options().SetCardFaces(CARD_FACES_ENGLISH);
    GetCardImage(sCard(CLUBS, DEUCE));
    EXPECT_EQ(uCurrentCardSet(), "Images/1280/Cards/ENG");
    int const atScale3 = GetCardImage(sCard(CLUBS, DEUCE)).width();
    EXPECT_EQ(uCardSetLoads(), loads + 1);
    // The small English faces always come at the smallest size.
    Options().SetCardFaces(CARD_FACES_ENGLISH_SMALL);
    // The option still says class 3; the width falls from 90 to 60 because the refill used class
    // 1.
    EXPECT_LT(GetCardImage(sCard(CLUBS, DEUCE)).width(), atScale3);
    EXPECT_EQ(uCurrentCardSet(), "Images/0800/Cards/ENG");
    EXPECT_EQ(uCardSetLoads(), loads + 2);
}

// Size class 9 and face set 42 do not exist and fall back to the smallest folder and "ENG". Rank
// index 8 is the ten, counted from the deuce at 0.
TEST(CardSetNames, FoldersAndImageNames) {
    EXPECT_EQ(uCardSetFolder(2, CARD_FACES_FRENCH), "Images/1024/Cards/FRA");
    EXPECT_EQ(uCardSetFolder(4, CARD_FACES_SYMBOLS), "Images/1600/Cards/Symbols");
    EXPECT_EQ(uCardSetFolder(9, static_cast<eCardFaces>(42)), "Images/0800/Cards/ENG");
    EXPECT_EQ(uCardImageName(8, HEARTS), "10h");
    EXPECT_EQ(uCardImageName(12, SPADES), "as");
}

// Draws three cards side by side, plain, highlighted and face down. The canvas starts transparent
// so that the corner check can tell an unpainted pixel from a white one.
TEST_F(DrawFixture, HighlightTintsInsideTheOutlineAndTheBackTakesItsColour) {
    QImage const plain = GetCardImage(sCard(SPADES, DEUCE));
    QImage canvas(plain.width() * 3, plain.height(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        DrawOneCard(painter, sCard(SPADES, DEUCE), 0, 0, false);
        DrawOneCard(painter, sCard(SPADES, DEUCE), plain.width(), 0, true);
        DrawOneCard(painter, sCard(NO_SUIT, 0), plain.width() * 2, 0, false);
    }
    // This spot on the deuce holds neither index nor pip, so it is plain white until the highlight
    // multiplies it.
    QPoint const middle(plain.width() / 4, plain.height() / 2);
    QColor const untouched = canvas.pixelColor(middle);
    QColor const tinted = canvas.pixelColor(middle + QPoint(plain.width(), 0));
    EXPECT_EQ(untouched, QColor(Qt::white));
    EXPECT_NE(tinted, untouched);
    // Outside the rounded corner nothing is painted.
    EXPECT_EQ(canvas.pixelColor(plain.width(), 0).alpha(), 0);
    // The centre lies inside the coloured panel of the back. The tolerance of 0.02 covers the
    // rounding to 8 bits, where one step is about 0.004.
    NColor const back = Options().GetCardBackColor();
    QColor const centre = canvas.pixelColor(plain.width() * 2 + plain.width() / 2, plain.height() / 2);
    EXPECT_NEAR(centre.redF(), back.red, 0.02);
    EXPECT_NEAR(centre.blueF(), back.blue, 0.02);
}

// The first text holds both symbols, heart first, so the diamond has to stay black; the second has
// the diamond alone, which then turns red.
TEST_F(DrawFixture, OnlyTheFirstRedSymbolOfATextIsRed) {
    QString const heart = QString::fromUtf8("\u2665");
    QString const diamond = QString::fromUtf8("\u2666");
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The painter's scope ends before the pixels are read.
        QPainter painter(&image);
        DrawTextAndSuitString(painter, "4" + heart + " " + diamond, QRectF(0, 0, 200, 40), kTextLeft);
    }
    // The heart is left of the diamond: the left half has red, the right half only black.
    EXPECT_GT(CountRed(image, QRect(0, 0, 100, 40)), 10);
    QImage const diamondOnly = [&] {
        QImage other(200, 40, QImage::Format_ARGB32_Premultiplied);
        other.fill(Qt::white);
        QPainter painter(&other);
        DrawTextAndSuitString(painter, "4" + diamond, QRectF(0, 0, 200, 40), kTextLeft);
        return other;
    }();
    EXPECT_GT(CountRed(diamondOnly), 10);
    // redRight and darkRight become the last columns with a red and with a dark pixel. The "4"
    // stands left of the heart, so only the diamond can put a dark pixel beyond the red ones.
    int redRight = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y) {
            QColor const c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90) redRight = std::max(redRight, x);
        }
    int darkRight = 0;
    for (int x = 0; x < 200; ++x)
        if (CountDark(image, QRect(x, 0, 1, 40)) > 0) darkRight = x;
    EXPECT_GT(darkRight, redRight);  // the diamond, drawn last, is black
}

// A list's cell draws its contract in the list's own font: as wide as the
// same text drawn plainly in that font, narrower than the table's 12 points.
TEST_F(DrawFixture, OwnFontTextKeepsThePaintersSize) {
    // The spade keeps the whole text in the normal colour, so dark pixels mark its full width.
    QString const text = QString::fromUtf8("4\u2660 by South");
    // Draws with a 7-point painter font and returns the distance from the first to the last column
    // with dark pixels. A blank picture gives 0, as both ends stay at -1.
    auto darkWidth = [&](auto draw) {
        QImage image(300, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QFont font = painter.font();
            font.setPointSizeF(7);
            painter.setFont(font);
            draw(painter);
        }
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (CountDark(image, QRect(x, 0, 1, image.height())) > 0) {
                if (left < 0) left = x;
                right = x;
            }
        return right - left;
    };
    QRectF const cell(0, 0, 300, 40);
    int const own = darkWidth([&](QPainter& p) { DrawTextAndSuitString(p, text, cell, kTextLeft | kTextOwnFont); });
    int const plain = darkWidth([&](QPainter& p) { p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text); });
    int const table = darkWidth([&](QPainter& p) { DrawTextAndSuitString(p, text, cell, kTextLeft); });
    EXPECT_NEAR(own, plain, 2);
    // Asks for less than two thirds of the table text's width; the sizes 7 and 12 lead one to
    // expect about 0.58.
    EXPECT_LT(own * 3, table * 2);
}

// Heights 13 and 14 lie on either side of the limit between the two menu sizes. The streamed flags
// and height tell which row failed.
TEST(TextStyles, MenuStylesBySizeAndColour) {
    struct Case {
        unsigned flags;
        double height;
        double size;
        QColor normal;
    } const cases[] = {
        {0, 12, 12, Qt::black},
        {kTextMenu, 12, 11, Qt::black},
        {kTextMenu, 13, 11, Qt::black},
        {kTextMenu, 14, 13, Qt::black},
        {kTextMenu | kTextWhite, 20, 13, Qt::white},
        {kTextMenu | kTextGray, 20, 13, QColor(192, 192, 192)},
        {kTextWhite, 20, 12, Qt::black},  // white only among the menu styles
    };
    for (Case const& c : cases) {
        sTextStyle const style = uTextStyle(c.flags, c.height);
        EXPECT_EQ(style.pointSize, c.size) << c.flags << " " << c.height;
        EXPECT_EQ(style.normal, c.normal) << c.flags << " " << c.height;
        EXPECT_EQ(style.red, QColor(255, 0, 0));
    }
}

// The spade bid and the pass must show no red at all, so the red counted in the heart bid comes
// from its symbol.
TEST_F(DrawFixture, CallPicturesAreSmallAndShowTheirSuitColour) {
    QImage const hearts = CreateCallImage(BID(2, HEARTS));
    EXPECT_EQ(hearts.size(), QSize(32, 24));
    EXPECT_GT(CountRed(hearts), 5);
    EXPECT_EQ(CountRed(CreateCallImage(BID(3, SPADES))), 0);
    EXPECT_EQ(CountRed(CreateCallImage(PASS)), 0);
}

// Paints the whole set on one sheet for a person to look at; the test itself only asks that saving
// returns a file name.
TEST_F(DrawFixture, PictureOfACardSet) {
    GetCardImage(sCard(CLUBS, DEUCE));
    QSize const card = GetCardImage(sCard(CLUBS, DEUCE)).size();
    int const gap = card.width() / 3;
    // Cards start two gaps apart, the thirteenth at 10 + 24 * gap, which leaves a margin of 10 on
    // both sides. A card 60 wide has a gap of 20 and gives a sheet of 20 + 480 + 60 = 560. The
    // fifth row holds the back and the two call drawings.
    QImage sheet(20 + 24 * gap + card.width(), 5 * (card.height() + 10) + 10, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(20, 100, 50));
    {
        QPainter painter(&sheet);
        for (int suit = SPADES; suit >= CLUBS; --suit) {
            // Each rank is a single bit, so shifting right walks from the ace down to the deuce.
            int rank = ACE;
            for (int i = 0; i < 13; ++i, rank >>= 1) {
                DrawOneCard(painter, sCard(static_cast<eSuit>(suit), rank), 10 + i * gap * 2,
                            10 + (SPADES - suit) * (card.height() + 10), i == 0 && suit == HEARTS);
            }
        }
        DrawOneCard(painter, sCard(NO_SUIT, 0), 10, 10 + 4 * (card.height() + 10), false);
        DrawCallText(painter, BID(4, HEARTS), QRectF(10 + card.width() + 10, 10 + 4 * (card.height() + 10), 60, 30), true);
        painter.drawImage(QPointF(10 + card.width() + 80, 10 + 4 * (card.height() + 10)), CreateCallImage(BID(3, DIAMONDS)));
    }
    EXPECT_FALSE(NScreenshot::Save(sheet, "card_set").isEmpty());
}

}  // namespace

// The card deck, the card buttons and the views that place them, on Qt's
// offscreen platform; pictures of a fanned hand, a dummy and a trick.
#include <set>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "engine/model/card.h"
#include "kit/screenshot.h"
#include "zurediv/table/card_deck.h"
#include "zurediv/table/hand_placer.h"
#include "zurediv/table/o_card.h"

namespace {

std::vector<int> Xs(std::vector<QRect> const& frames)
{
    std::vector<int> xs;
    for (QRect const& f : frames) xs.push_back(f.x());
    return xs;
}
std::vector<int> Ys(std::vector<QRect> const& frames)
{
    std::vector<int> ys;
    for (QRect const& f : frames) ys.push_back(f.y());
    return ys;
}

TEST(CardDeck, FindsCardsByNameReversedNameSuitAndNumber)
{
    CardDeck& deck = CardDeck::cardDeck();
    struct sCase {
        const char* name;
        int suit;
        int rank;
        const char* title;
    };
    const sCase cases[] = {
        {"sa", SPADES, ACE, "A\u2660"}, {"ht", HEARTS, TEN, "10\u2665"}, {"d2", DIAMONDS, DEUCE, "2\u2666"},
        {"cj", CLUBS, JACK, "J\u2663"}, {"s9", SPADES, NINE, "9\u2660"},
    };
    for (sCase const& c : cases) {
        oCard* card = deck.getCardWithName(c.name);
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(card->suit(), c.suit);
        EXPECT_EQ(card->rank(), c.rank);
        // The thirteen rank bits stay below 8192 (2 to the 13th), so the suit starts right above
        // them and no two cards share a number.
        EXPECT_EQ(card->tag(), c.rank + c.suit * 8192);
        EXPECT_EQ(card->cardName(), c.name);
        EXPECT_EQ(card->cardTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(deck.getCardWithNumber(card->tag()), card);
        // The name written rank first finds the same card.
        QString const reversed = QString(card->cardName()[1]) + card->cardName()[0];
        EXPECT_EQ(deck.getCardWithReversedName(reversed), card);
    }
    EXPECT_EQ(deck.getCardInSuit(CLUBS, 0), deck.getCardWithName("ca"));
    EXPECT_EQ(deck.getCardInSuit(SPADES, 12), deck.getCardWithName("s2"));
    EXPECT_EQ(deck.getCardWithName("ha")->cardHTMLName(), "<font color='Red'>&#9829;</font>A");
    EXPECT_EQ(deck.getCardWithName("ct")->cardHTMLName(), "<font color='Black'>&#9827;</font>10");
    // As a hint draws it: the suit sign in the text's own font, which has the sign.
    for (const char* name : {"ha", "ct", "s2", "d9"}) {
        QTextDocument document;
        document.setHtml(QStringLiteral("The recommended play is the ") + deck.getCardWithName(name)->cardHTMLName());
        // The signs stand in suit order, clubs 0 to spades 3, so the card's suit number picks the
        // one to search for.
        QTextCursor cursor = document.find(QString(QChar(u"\u2663\u2666\u2665\u2660"[deck.getCardWithName(name)->suit()])));
        ASSERT_FALSE(cursor.isNull()) << name;
        QFont const font = cursor.charFormat().font();
        EXPECT_EQ(font.family(), document.defaultFont().family()) << name;
        EXPECT_TRUE(QFontMetrics(font).inFont(cursor.selectedText()[0])) << name;
    }
    // Each text breaks the name form in its own way, such as a rank that does not exist, a ten
    // written "10" instead of "t", or the rank put first.
    for (const char* name : {"", "s", "sx", "s10", "S", "as ", "xa"}) EXPECT_EQ(deck.getCardWithName(name), nullptr) << name;
    EXPECT_EQ(deck.getCardWithReversedName("a"), nullptr);
    // Letters after the second are ignored here, whereas getCardWithName() refuses any longer
    // text.
    EXPECT_EQ(deck.getCardWithReversedName("ask"), deck.getCardWithName("sa"));
    EXPECT_EQ(deck.getCardInSuit(4, 0), nullptr);
    EXPECT_EQ(deck.getCardInSuit(0, 13), nullptr);
    // 3 sets two rank bits at once, so 24576 + 3 lies among the spades' numbers but belongs to no
    // card.
    EXPECT_EQ(deck.getCardWithNumber(3 * 8192 + 3), nullptr);
    // One button per card, all 52 different.
    std::set<oCard*> all;
    for (int suit = 0; suit < 4; ++suit)
        for (int index = 0; index < 13; ++index) all.insert(deck.getCardInSuit(suit, index));
    // A set drops repeated pointers, so one button handed out for two places would bring the count
    // under 52.
    EXPECT_EQ(all.size(), 52u);
}

TEST(CardDeck, MarksNamedCardsAndTakesEveryCardBack)
{
    CardDeck& deck = CardDeck::cardDeck();
    // The deck outlives each test, so marks and parents left by an earlier one are cleared first.
    deck.getAllCards();
    // "zz" is no card and the entry between two commas is empty; neither may stop the names after
    // it from being marked.
    deck.highlightCards(" sa ,\nhk,zz,,\tc2");
    EXPECT_TRUE(deck.getCardWithName("sa")->isHighlighted());
    EXPECT_TRUE(deck.getCardWithName("hk")->isHighlighted());
    EXPECT_TRUE(deck.getCardWithName("c2")->isHighlighted());
    EXPECT_FALSE(deck.getCardWithName("sk")->isHighlighted());

    handPlacer placer;
    placer.addCard(deck.getCardWithName("sa"));
    EXPECT_EQ(deck.getCardWithName("sa")->parentWidget(), &placer);
    // The ace has to leave the placer before the placer goes out of scope, because a QWidget
    // deletes its children.
    deck.getAllCards();
    EXPECT_EQ(deck.getCardWithName("sa")->parentWidget(), deck.deckView());
    EXPECT_FALSE(deck.getCardWithName("sa")->isHighlighted());
    EXPECT_TRUE(placer.cards().empty());
}

TEST(CardButton, TintDarkensOpaquePixelsAndKeepsTransparency)
{
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, QColor(200, 100, 40));
    // An invalid colour means no tint. Equal cache keys show that the result still shares the
    // source's pixel data, which comparing pixels would not tell.
    EXPECT_EQ(tintWithColor(image, QColor()).cacheKey(), image.cacheKey());
    QImage const dark = tintWithColor(image, Qt::black);
    EXPECT_NE(dark.cacheKey(), image.cacheKey());
    QColor const darkened = dark.pixelColor(0, 0);
    // Black halves each colour part: 200 becomes 100 and 100 becomes 50, with 2 allowed for
    // rounding.
    EXPECT_NEAR(darkened.red(), 100, 2);
    EXPECT_NEAR(darkened.green(), 50, 2);
    EXPECT_EQ(darkened.alpha(), 255);
    // A clear pixel must stay clear, or a marked card would show a dark box where its picture is
    // transparent.
    EXPECT_EQ(dark.pixelColor(3, 1).alpha(), 0);
    // The card shows its darkened picture while marked.
    oCard* card = CardDeck::cardDeck().getCardWithName("d7");
    EXPECT_EQ(card->alternateImage(), tintWithColor(card->image(), Qt::black));
}

// The worked figures, in the table's coordinates (origin at the lower left).
TEST(CardLayout, FansAcrossAndDownTruncatingEachStep)
{
    // In the downward fan below, the first y is 300 - 96 = 204 and the step lies between 21 and
    // 22. From 204 the result is cut to 182, a drop of 22; from 6 it is cut toward zero to -15, a
    // drop of only 21.
    QSize const card(71, 96);
    // Each x is cut to a whole number before the next step is added, so the gaps stay at 13 and no
    // fraction builds up along the row.
    EXPECT_EQ(Xs(uFanFrames(QSize(400, 100), card, 13, false)),
              (std::vector<int>{84, 97, 110, 123, 136, 149, 162, 175, 188, 201, 214, 227, 240}));
    // Wider than the placer: from 0, past the right edge.
    EXPECT_EQ(Xs(uFanFrames(QSize(200, 100), card, 13, false)),
              (std::vector<int>{0, 13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 143, 156}));
    // Down: past the bottom edge each step is one shorter (truncation toward zero).
    EXPECT_EQ(Ys(uFanFrames(QSize(80, 300), card, 13, true)),
              (std::vector<int>{204, 182, 160, 138, 116, 94, 72, 50, 28, 6, -15, -36, -57}));
    // A single card is centred: (400 - 71) / 2 = 164.5, cut to 164.
    EXPECT_EQ(Xs(uFanFrames(QSize(400, 100), card, 1, false)), std::vector<int>{164});
    EXPECT_TRUE(uFanFrames(QSize(400, 100), card, 0, false).empty());
    for (QRect const& f : uFanFrames(QSize(400, 100), card, 5, false)) EXPECT_EQ(f.size(), card);
}

TEST(CardLayout, DummyRowsStartByTheirPlaceOnTheTable)
{
    QSize const card(71, 96);
    struct sCase {
        int originX;
        int n;
        int firstX;
    };
    // The rows at 50 and 99 start at 10, or at 5 with thirteen cards. At 120, nine cards start at
    // 150, ten or twelve at 10 and thirteen at 1, since a longer row needs more room to its right.
    const sCase cases[] = {{50, 13, 5}, {50, 12, 10}, {50, 1, 10}, {120, 13, 1}, {120, 12, 10},
                           {120, 10, 10}, {120, 9, 150}, {100, 0, 150}, {99, 9, 10}};
    for (sCase const& c : cases) {
        std::vector<QRect> const frames = uDummyFrames(QSize(300, 100), c.originX, card, c.n, false);
        // Stops the test on a wrong count, since frames[0] and frames[1] are read next. For the
        // case with no cards this is the only check.
        ASSERT_EQ(static_cast<int>(frames.size()), c.n);
        if (c.n > 0) {
            EXPECT_EQ(frames[0].x(), c.firstX) << c.originX << " " << c.n;
        }
        if (c.n > 1) {
            EXPECT_EQ(frames[1].x(), c.firstX + 13);
        }
    }
    // Columns are laid out as the fan down.
    EXPECT_EQ(Ys(uDummyFrames(QSize(80, 300), 500, card, 3, true)), (std::vector<int>{204, 182, 160}));
    // At a scale the first x is the form's figure scaled, the origin x the form's:
    // every suit of a row on either side stays inside its view.
    EXPECT_EQ(uDummyFrames(QSize(153, 45), 600, QSize(29, 45), 6, false, 0.52)[0].x(), 78);
    // The start is scaled and then cut: 150 × 0.52 gives 78 in the row above, and 5 × 0.52 = 2.6
    // gives 2 here. The origin x is passed unscaled, so 6 and 600 pick the same side at any scale.
    EXPECT_EQ(uDummyFrames(QSize(125, 45), 6, QSize(29, 45), 13, false, 0.52)[0].x(), 2);
    for (double const scale : {0.4, 0.52, 0.8, 1.0, 1.5, 2.0}) {
        auto at = [scale](int v) { return static_cast<int>(v * scale); };
        for (int n = 1; n <= 13; ++n) {
            for (auto const& [originX, width] : {std::pair{6, 240}, std::pair{600, 294}}) {
                std::vector<QRect> const frames =
                    uDummyFrames(QSize(at(width), at(86)), originX, QSize(at(56), at(86)), n, false, scale);
                // The last card reaches furthest right, so its edge stands for the whole row; n
                // starts at 1, so there is a last card.
                EXPECT_LE(frames.back().right(), at(width)) << scale << " " << n << " " << originX;
            }
        }
    }
}

// A placer whose template is w x h, with n cards of a suit.
struct sPlacerFixture {
    QWidget table;
    handPlacer* placer;
    QWidget* scale;
    QWidget* screen;

    sPlacerFixture(QRect frame, int n)
    {
        // Cards may still sit in an earlier fixture's placer. A second fixture in the same test
        // therefore empties the first.
        CardDeck::cardDeck().getAllCards();
        table.resize(800, 600);
        // Owned by the table, which deletes it together with any cards still in it; the deck makes
        // such cards again when next asked for them.
        placer = new handPlacer(&table);
        placer->setGeometry(frame);
        // Serves only as a measure: its size is the card size the placer lays out with, so it
        // stays hidden.
        scale = new QWidget(&table);
        scale->setGeometry(0, 0, 71, 96);
        scale->hide();
        placer->setScale(scale);
        // Starts without a parent. The placer takes it in as the cover and lets it go again, which
        // the tests read from its parent.
        screen = new QWidget();
        placer->setScreen(screen);
        for (int index = 0; index < n; ++index) placer->addCard(CardDeck::cardDeck().getCardInSuit(SPADES, index));
    }
};

TEST(HandPlacer, LaysOutInQtsCoordinatesAndCoversWhenNotEnabled)
{
    sPlacerFixture f(QRect(10, 10, 400, 100), 13);
    f.placer->displayHand(false);
    std::vector<oCard*> const cards = f.placer->cards();
    ASSERT_EQ(cards.size(), 13u);
    // In Qt the origin is at the top: y = 100 - 0 - 96.
    EXPECT_EQ(cards[0]->geometry(), QRect(84, 4, 71, 96));
    // 84 and 240 are the first and last x of the fan worked out above for the same sizes. The
    // placer's own position does not enter, as a child's geometry is relative to its parent.
    EXPECT_EQ(cards[12]->geometry(), QRect(240, 4, 71, 96));
    // The cover lies over the cards, the last subview.
    EXPECT_EQ(f.screen->parentWidget(), f.placer);
    EXPECT_EQ(f.placer->children().last(), f.screen);
    f.placer->displayHand(true);
    EXPECT_EQ(f.screen->parentWidget(), nullptr);

    // No cards: nothing laid out, the cover still goes on and off.
    sPlacerFixture empty(QRect(10, 10, 400, 100), 0);
    empty.placer->displayHand(false);
    EXPECT_EQ(empty.screen->parentWidget(), empty.placer);
    empty.placer->displayDummyStyle(true);
    EXPECT_EQ(empty.screen->parentWidget(), nullptr);
}

TEST(HandPlacer, TakesItsOrientationFromBeingDrawn)
{
    sPlacerFixture f(QRect(10, 10, 80, 300), 3);
    // Never shown: laid out across, though taller than wide.
    f.placer->displayDummyStyle(true);
    EXPECT_FALSE(f.placer->vertical());
    // A dummy row of fewer than thirteen cards starts at 10 here; a plain fan of three would be
    // wider than 80 and start at 0.
    EXPECT_EQ(f.placer->cards()[1]->geometry().x(), 10 + 13);
    // Shown: down from the top, and laid out again that way.
    f.table.show();
    // No events are processed between show() and this check, so the placer must learn its
    // orientation during show() itself.
    EXPECT_TRUE(f.placer->vertical());
    EXPECT_EQ(f.placer->cards()[0]->geometry(), QRect(0, 0, 71, 96));
    // The fan's y of 182 counts from the bottom, which makes 300 - 182 - 96 = 22 from the top.
    EXPECT_EQ(f.placer->cards()[1]->geometry(), QRect(0, 22, 71, 96));
}

TEST(TrickPlacer, ClearingAnEmptyTrickOnlyHidesTheArrows)
{
    QWidget table;
    auto* trick = new TrickPlacer(&table);
    QWidget** cardSlots[4] = {&trick->topTrick, &trick->bottomTrick, &trick->leftTrick, &trick->rightTrick};
    QWidget** arrows[4] = {&trick->topArrow, &trick->bottomArrow, &trick->leftArrow, &trick->rightArrow};
    for (QWidget** slot : cardSlots) *slot = new QWidget(trick);
    // A new child widget counts as hidden until show() is called, so without that call the check
    // after clearTrick() would pass by itself. isVisible() would not serve, being false while the
    // table is not shown.
    for (QWidget** arrow : arrows) (*arrow = new QLabel("^", trick))->show();
    trick->clearTrick();
    for (QWidget** arrow : arrows) EXPECT_TRUE((*arrow)->isHidden());
    for (QWidget** slot : cardSlots) EXPECT_TRUE(uCardsOf(*slot).empty());

    oCard* card = CardDeck::cardDeck().getCardWithName("hq");
    // The slot now owns the card; clearTrick() has to hand it back to the deck and not delete it.
    card->setParent(trick->leftTrick);
    trick->clearTrick();
    EXPECT_EQ(card->parentWidget(), CardDeck::cardDeck().deckView());
}

// The pictures: a hand fanned across the bottom, a dummy in four columns at
// the top and a trick of four cards in the middle, on a green table.
TEST(CardViewsPicture, AFannedHandADummyAndATrick)
{
    CardDeck& deck = CardDeck::cardDeck();
    deck.getAllCards();
    QWidget table;
    table.resize(760, 640);
    table.setAutoFillBackground(true);
    QPalette palette = table.palette();
    palette.setColor(QPalette::Window, QColor(20, 110, 60));
    table.setPalette(palette);
    auto* scale = new QWidget(&table);
    scale->setGeometry(0, 0, 71, 108);
    scale->hide();

    auto* fan = new handPlacer(&table);
    fan->setGeometry(150, 520, 460, 112);
    fan->setScale(scale);
    // The deck has one button per card, so a name repeated in the dummy or the trick would pull
    // that card out of the fan.
    for (const char* name : {"sa", "sk", "s9", "s4", "hq", "hj", "h7", "cq", "c8", "c3", "dk", "d6", "d2"})
        fan->addCard(deck.getCardWithName(name));
    deck.getCardWithName("hq")->setHighlighted(true);

    // The loop below stops at nullptr, so a row of five places holds at most four cards.
    const char* dummySuits[4][5] = {{"ha", "h9", "h5", nullptr}, {"sq", "sj", "s6", "s2", nullptr},
                                    {"ck", "c9", "c7", "c4", nullptr}, {"da", "dq", "d8", nullptr}};
    std::vector<handPlacer*> dummy;
    for (int column = 0; column < 4; ++column) {
        auto* suit = new handPlacer(&table);
        suit->setGeometry(215 + column * 84, 8, 75, 200);
        suit->setScale(scale);
        for (const char** name = dummySuits[column]; *name; ++name) suit->addCard(deck.getCardWithName(*name));
        dummy.push_back(suit);
    }

    auto* trick = new TrickPlacer(&table);
    trick->setGeometry(250, 230, 260, 270);
    QWidget** cardSlots[4] = {&trick->topTrick, &trick->bottomTrick, &trick->leftTrick, &trick->rightTrick};
    // Same order as cardSlots and played, so d3 lies at the top, dj at the bottom, d9 at the left
    // and d4 at the right.
    QRect const places[4] = {{95, 10, 71, 108}, {95, 152, 71, 108}, {10, 81, 71, 108}, {180, 81, 71, 108}};
    const char* played[4] = {"d3", "dj", "d9", "d4"};
    for (int i = 0; i < 4; ++i) {
        *cardSlots[i] = new QWidget(trick);
        (*cardSlots[i])->setGeometry(places[i]);
        oCard* card = deck.getCardWithName(played[i]);
        // setParent() hides a widget, and geometry is relative to the parent. The card is
        // therefore moved first, then placed, then shown; without show() the slot would look
        // empty.
        card->setParent(*cardSlots[i]);
        card->setGeometry(0, 0, 71, 108);
        card->show();
    }
    trick->leftArrow = new QLabel(QStringLiteral("\u25C0"), trick);
    trick->leftArrow->setGeometry(88, 125, 20, 20);

    // Shown before the layout calls, because a placer learns from being drawn whether it is a row
    // or a column.
    table.show();
    fan->displayHand(true);
    for (handPlacer* suit : dummy) suit->displayDummyStyle(false);
    // Shown: the columns know they are columns.
    for (handPlacer* suit : dummy) {
        EXPECT_TRUE(suit->vertical());
        EXPECT_EQ(suit->cards()[0]->geometry().y(), 0);
    }
    EXPECT_FALSE(NScreenshot::Save(table, "zurediv_card_views").isEmpty());
    // Takes the cards out before the table is destroyed, which would delete those still inside it.
    deck.getAllCards();
}

}  // namespace

// The auction list, the compass and the bidding keyboard.
#include <cstdlib>

#include <QImage>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "zurediv/table/bidding_box.h"
#include "zurediv/table/bidding_keyboard_view.h"
#include "zurediv/table/cross_view.h"
#include "zurediv/table/lesson_table_test_support.h"

namespace {

// The cells of the list: the call's name ("." for a filler) and its border letter.
std::vector<std::string> Cells(BiddingBox const& box)
{
    std::vector<std::string> cells;
    for (oCall const& call : box.calls()) {
        // A filler is an oCall whose intValue() is INVALID_BID. Writing it as "." lets an expected
        // list show where the fillers stand.
        std::string cell = call.intValue() == INVALID_BID ? "." : call.name().toStdString();
        QColor const b = call.borderColor();
        // A call without a border has an invalid colour and gets no letter. A border in some other
        // colour becomes "?", so it fails the comparison instead of passing as plain.
        if (b.isValid()) cell += b == QColor(Qt::black) ? "!" : b == QColor(Qt::yellow) ? "y" : b == QColor(Qt::red) ? "r" : "?";
        cells.push_back(cell);
    }
    return cells;
}

TEST(BiddingBox, LoadsAnAuctionTextBehindTheDealersFillers)
{
    struct sCase {
        const char* text;
        int dealer;
        std::vector<std::string> cells;
    };
    // The dealer fixes the number of fillers: West 0, North 1, East 2, South 3, so the columns run
    // West, North, East, South. In the last row "!=zp" leaves no cell at all, not even a pass
    // without a border.
    const sCase cases[] = {
        {"1s p 2s p", WEST, {"1s", "p", "2s", "p"}},
        {"1s p", NORTH, {".", "1s", "p"}},
        {"1s", EAST, {".", ".", "1s"}},
        {"1s", SOUTH, {".", ".", ".", "1s"}},
        // Marks, a word cut to two characters, a bad colour letter and a name of no call skipped.
        {"!1s !=yx !=zp 2spades !=r4n zz", WEST, {"1s!", "xy", "2s", "4nr"}},
    };
    for (sCase const& c : cases) {
        BiddingBox box;
        box.loadAuction(c.text, c.dealer);
        EXPECT_EQ(Cells(box), c.cells) << c.text;
        // Four calls fill a row and a part row counts as one: 3 cells give (3 + 3) / 4 = 1.
        EXPECT_EQ(box.rowCount(), static_cast<int>((c.cells.size() + 3) / 4)) << c.text;
    }
    // Calls added one by one: the dealer's fillers come before the first.
    BiddingBox box;
    box.addCall(BID(1, HEARTS), QColor(), SOUTH);
    // The list is no longer empty, so South as dealer adds no fillers this time. The pass becomes
    // the fifth cell and starts the second row.
    box.addCall(PASS, Qt::yellow, SOUTH);
    EXPECT_EQ(Cells(box), (std::vector<std::string>{".", ".", ".", "1h", "py"}));
    // The view shows the suit symbol, while name() gives the letter form "1h" that Cells reads.
    EXPECT_EQ(box.data(box.index(0, 3), Qt::DisplayRole).toString(), QString::fromUtf8("1\u2665"));
    EXPECT_FALSE(box.data(box.index(0, 0), Qt::DisplayRole).isValid());
    box.clearCalls();
    EXPECT_EQ(box.rowCount(), 0);
}

TEST(CrossView, TurnsItsLettersWithThePage)
{
    CrossView compass;
    struct sCase {
        int angle;
        std::array<QString, 4> labels;
    };
    // Each quarter turn moves the letters one place on. The 45 row expects the letters of the 270
    // row just before it, so the order of the rows matters.
    const sCase cases[] = {{90, {"W", "N", "E", "S"}}, {180, {"S", "W", "N", "E"}}, {270, {"E", "S", "W", "N"}},
                           {45, {"E", "S", "W", "N"}}, {0, {"N", "E", "S", "W"}}};
    for (sCase const& c : cases) {
        // One compass goes through all the rows, so the angle has to be absolute: 180 after 90
        // gives two places, not three.
        compass.rotate(c.angle);
        EXPECT_EQ(compass.labels(), c.labels) << c.angle;
    }
}

TEST(BiddingKeyboard, OffersTheCallsTheAuctionAllowsAndHandsThePressedOneOn)
{
    CFakeRunLoop loop;
    sTestLesson lesson;
    CTestPage page;
    EngineWrapper& engine = EngineWrapper::tableSupervisor();
    ASSERT_TRUE(engine.initQZTMode(0, &page));
    ASSERT_TRUE(engine.loadDealNumber("1000", WEST, false, false, &page));
    // West deals, so the calls are West 1 heart, North double, East 2 clubs, South pass. West is
    // to call over partner's 2 clubs: 1 notrump is too low, 2 diamonds is enough.
    engine.forceCall(BID(1, HEARTS), &page);
    engine.forceCall(DBL, &page);
    engine.forceCall(BID(2, CLUBS), &page);
    engine.forceCall(PASS, &page);
    ASSERT_EQ(engine.getCurrentPlayer(), WEST);
    engine.rotateHands(270);
    BiddingKeyboardView keyboard;
    keyboard.setResponder(&page);
    std::vector<int> told;
    keyboard.setAfterCall([&](int call) { told.push_back(call); });
    keyboard.timeToBid();
    EXPECT_TRUE(keyboard.isVisible());
    EXPECT_FALSE(keyboard.button(BID(1, NOTRUMP))->isEnabled());
    EXPECT_FALSE(keyboard.button(DBL)->isEnabled());  // partner's bid
    EXPECT_TRUE(keyboard.button(BID(2, DIAMONDS))->isEnabled());
    EXPECT_TRUE(keyboard.button(PASS)->isEnabled());
    // A call that may not be made looks it: greyed, not in the call's colour.
    for (int call : {BID(1, NOTRUMP), BID(1, HEARTS), DBL}) {
        QPushButton* button = keyboard.button(call);
        ASSERT_FALSE(button->isEnabled());
        QColor const shown = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
        EXPECT_NE(shown, button->palette().color(QPalette::Active, QPalette::ButtonText)) << call;
        // The palette alone doesn't prove what is painted, so the drawn button is searched for the
        // enabled ink as well.
        QImage const picture = button->grab().toImage();
        QColor const ink = button->palette().color(QPalette::Active, QPalette::ButtonText);
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                QColor const pixel = picture.pixelColor(x, y);
                // The three channel differences are added up: 10 off in each gives 30 and counts
                // as ink, 14 in each gives 42 and doesn't.
                if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                        std::abs(pixel.blue() - ink.blue()) < 40)
                    ++inked;
            }
        EXPECT_EQ(inked, 0) << call;
    }
    keyboard.button(BID(2, HEARTS))->click();
    EXPECT_FALSE(keyboard.isVisible());
    // Comparing the whole list also proves that the callback ran just once for the click.
    EXPECT_EQ(told, std::vector<int>{BID(2, HEARTS)});
    EXPECT_EQ(page.calls.back().first, BID(2, HEARTS));
}

}  // namespace

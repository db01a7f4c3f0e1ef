// The card rows of the signals window: which card a point falls on, in the
// letters of each interface language, the clicks they report and how the
// marks are drawn.
#include <vector>

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "orvell/profiles/signal_view.h"
#include "orvell/profiles/signal_view_draw.h"
#include "orvell/profiles/signals_window.h"

namespace {

// A row showing a holding as the signals window writes it, laid out and sized.
struct sRow {
    explicit sRow(QString const& holding, eGuiLang language = GUI_LANG_ENGLISH) {
        view.SetTextValue(CSignalsWindow::mConvWithSpaces(holding, language));
        view.resize(view.sizeHint() + QSize(40, 10));
        view.SetCommandHandler([this](CSignalView& clicked) { clicks.push_back(clicked.GetCurrentValue()); });
    }
    // A point a quarter or three quarters across the character at index c.
    QPointF On(int c, bool rightHalf) const {
        qreal const left = view.OffsetToX(c), right = view.OffsetToX(c + 1);
        return QPointF(left + (right - left) * (rightHalf ? 0.75 : 0.25), view.LineCentre());
    }
    CSignalView view;
    std::vector<int> clicks;
};

// The card each half of each character of the stored text hits, in order
// (the text is the holding spaced out, plus the view's closing space).
TEST(SignalViewTest, EachHalfOfEachLetterHitsItsCardInEveryLanguage) {
    struct sCase {
        char const* holding;
        eGuiLang language;
        char const* shown;
        std::vector<int> halves;
    } const cases[] = {
        // The letters and the spaces before them: the left half of the first
        // space, the closing space's right half hit nothing.
        {"KQT9", GUI_LANG_ENGLISH, " K Q T 9 ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0}},
        {"KQT9", GUI_LANG_FRENCH, " R D X 9 ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0}},
        {"KQT9", GUI_LANG_GERMAN, " K D Z 9 ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0}},
        // A closing "+" is no card, nor is the right half of the space before it.
        {"KQx+", GUI_LANG_ENGLISH, " K Q x + ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
        {"KQx+", GUI_LANG_FRENCH, " R D x + ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
        {"KQx+", GUI_LANG_GERMAN, " K D x + ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
        {"AKx+", GUI_LANG_ENGLISH, " A K x + ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
        {"AKx+", GUI_LANG_FRENCH, " A R x + ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
        {"AKx+", GUI_LANG_GERMAN, " A K x + ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
        // Two small cards are two cards; a ten and a small card stay apart in French.
        {"xx", GUI_LANG_ENGLISH, " x x ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 0}},
        {"QJTx", GUI_LANG_FRENCH, " D V X x ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0}},
        {"QJTx", GUI_LANG_GERMAN, " D B Z x ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0}},
        {"Hxx", GUI_LANG_FRENCH, " H x x ", {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0}},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.holding) + " in language " + std::to_string(c.language));
        sRow row(QString::fromLatin1(c.holding), c.language);
        ASSERT_EQ(row.view.GetText(), QString::fromLatin1(c.shown));
        ASSERT_EQ(c.halves.size(), static_cast<std::size_t>(2 * row.view.GetText().size()));
        for (int i = 0; i < static_cast<int>(c.halves.size()); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(row.view.HitTest(row.On(i / 2, i % 2 == 1)), c.halves[static_cast<std::size_t>(i)]);
        }
    }
}

TEST(SignalViewTest, PointsOffTheLineOrOutsideTheViewHitNothingAndSendNoCommand) {
    sRow row(QStringLiteral("KQT9"));
    QPointF const onK = row.On(1, false);
    ASSERT_EQ(row.view.HitTest(onK), 1);
    // Below the line (its bottom is 20 below the view's top), above it, left of the view.
    for (QPointF const point : {QPointF(onK.x(), 21), QPointF(onK.x(), row.view.height() - 1.0),
                                QPointF(onK.x(), row.view.LineCentre() - row.view.height()), QPointF(-2, onK.y())}) {
        EXPECT_EQ(row.view.HitTest(point), 0) << point.x() << "," << point.y();
        QTest::mouseClick(&row.view, Qt::LeftButton, {}, point.toPoint());
    }
    EXPECT_TRUE(row.clicks.empty());

    unsigned long offset = 77, status = 0;
    unsigned char leading = 0;
    EXPECT_EQ(row.view.PointToOffset(QPointF(onK.x(), 30), &offset, &status, &leading), CSignalView::kNoError);
    EXPECT_EQ(status, static_cast<unsigned long>(CSignalView::kOffLine));
    EXPECT_EQ(offset, 77u);  // a miss writes no offset
    EXPECT_EQ(row.view.PointToOffset(onK, nullptr, &status, &leading), CSignalView::kParamErr);
    EXPECT_EQ(row.view.PointToOffset(onK, &offset, nullptr, &leading), CSignalView::kParamErr);
    EXPECT_EQ(row.view.PointToOffset(onK, &offset, &status, nullptr), CSignalView::kParamErr);

    // A view without text (or with an empty one) has no card to hit.
    CSignalView empty;
    empty.resize(100, 24);
    EXPECT_EQ(empty.HitTest(QPointF(10, 12)), 0);
    empty.SetTextValue(QString());
    EXPECT_EQ(empty.GetText(), QStringLiteral(" "));
    EXPECT_EQ(empty.HitTest(QPointF(5, 12)), 0);
}

// Clicks as a person makes them: the card clicked is reported, and only
// Control alone held counts as the adding click.
TEST(SignalViewTest, AClickReportsItsCardAndWhetherControlAloneWasHeld) {
    sRow row(QStringLiteral("AKx+"));
    struct sClick {
        int character;
        Qt::KeyboardModifiers modifiers;
        int card;
        bool commandClick;
    } const clicks[] = {
        {3, {}, 2, false},
        {5, Qt::ControlModifier, 3, true},
        {1, Qt::ControlModifier | Qt::ShiftModifier, 1, false},
        {3, Qt::ShiftModifier, 2, false},
    };
    for (sClick const& click : clicks) {
        QTest::mouseClick(&row.view, Qt::LeftButton, click.modifiers, row.On(click.character, true).toPoint());
        ASSERT_FALSE(row.clicks.empty());
        EXPECT_EQ(row.clicks.back(), click.card);
        EXPECT_EQ(row.view.GetCurrentValue(), click.card);
        EXPECT_EQ(row.view.GetCommandClick(), click.commandClick);
    }
    EXPECT_EQ(row.clicks.size(), std::size(clicks));
    // Pressing on one card and letting go over another is no click.
    QTest::mousePress(&row.view, Qt::LeftButton, {}, row.On(1, false).toPoint());
    QTest::mouseRelease(&row.view, Qt::LeftButton, {}, row.On(3, false).toPoint());
    EXPECT_EQ(row.clicks.size(), std::size(clicks));
}

// How dark the bottom edge of card k's box is drawn: the darkest pixel below
// the middle of the card's letter, at the box's bottom edge.
int BoxEdgeDarkness(CSignalView& view, int card) {
    QImage const image = view.grab().toImage();
    QRectF const box = view.CardBox(card);
    int const x = static_cast<int>((view.OffsetToX(2 * card - 1) + view.OffsetToX(2 * card)) / 2);
    int darkest = 255;
    for (int y = static_cast<int>(box.bottom()) - 1; y <= static_cast<int>(box.bottom()) + 1; ++y) {
        darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

TEST(SignalViewTest, MarkedCardsAreBoxedInBlackAndInGreyWhenDisabled) {
    sRow row(QStringLiteral("KQT9"));
    CFixedLenVec13<bool> marks;
    marks[0] = marks[2] = true;  // the king and the ten
    row.view.SetCurrentValue(marks);
    EXPECT_LT(BoxEdgeDarkness(row.view, 1), 40);
    EXPECT_LT(BoxEdgeDarkness(row.view, 3), 40);
    EXPECT_GT(BoxEdgeDarkness(row.view, 2), 200) << "the queen is not marked";
    EXPECT_GT(BoxEdgeDarkness(row.view, 4), 200) << "nor the nine";

    row.view.setEnabled(false);
    int const grey = BoxEdgeDarkness(row.view, 1);
    EXPECT_GT(grey, 90);
    EXPECT_LT(grey, 170);
    // A card past the text has no box.
    EXPECT_TRUE(row.view.CardBox(5).isNull());
}

TEST(SignalViewTest, TheSingleMarkRowMovesItsBoxToTheCardClicked) {
    CSignalViewDraw view;
    view.SetTextValue(CSignalsWindow::mConvWithSpaces(QStringLiteral("KQT9"), GUI_LANG_ENGLISH));
    view.resize(view.sizeHint() + QSize(20, 8));
    int commands = 0;
    view.SetCommandHandler([&](CSignalView&) { ++commands; });
    EXPECT_LT(BoxEdgeDarkness(view, 1), 40);
    EXPECT_GT(BoxEdgeDarkness(view, 3), 200);
    qreal const x = (view.OffsetToX(5) + view.OffsetToX(6)) / 2;
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPointF(x, view.LineCentre()).toPoint());
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(view.GetCurrentValue(), 3);
    EXPECT_LT(BoxEdgeDarkness(view, 3), 40);
    EXPECT_GT(BoxEdgeDarkness(view, 1), 200);
    // Its frame: the view's bounds.
    QImage const image = view.grab().toImage();
    EXPECT_LT(qGray(image.pixel(0, image.height() / 2)), 100);
}

}  // namespace

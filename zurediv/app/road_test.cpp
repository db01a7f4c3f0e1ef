// A person's road through the shipped lessons, driven as a person drives it:
// the program's window opens on the lesson list; the person opens the Stayman
// lesson, reads its text page, bids the three deals on the bidding keyboard,
// goes back to the list, opens the finesse lesson, looks at the picture page
// and plays the first deal to its end by clicking cards (asking for hints)
// and the next-trick button. Clicks go to the window at the places where the
// controls are seen, so a covered or hidden control cannot be clicked. The
// computer's delays run on the test's own clock. Runs on a virtual X display
// when there is one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QRegion>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "engine/supervisor/table_supervisor.h"
#include "kit/card_art.h"
#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/screenshot.h"
#include "zurediv/app/lesson_window.h"
#include "zurediv/table/bidding_keyboard_view.h"
#include "zurediv/table/card_deck.h"
#include "zurediv/table/engine_wrapper.h"
#include "zurediv/table/hand_controller.h"
#include "zurediv/table/hand_placer.h"
#include "zurediv/table/run_loop_test_support.h"

namespace {

EngineWrapper& Engine() { return EngineWrapper::tableSupervisor(); }

// The window at a size of a small screen and of a large one.
class Road : public ::testing::TestWithParam<QSize> {
protected:
    Road()
    {
        NFileUtilities::SetResourcesFolder(NFile(std::string(ZUREDIV_RESOURCES_DIR)));
        window = LessonWindow::create();
        window->GetWindow()->resize(GetParam());
        window->Select();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->GetWindow()));
        QApplication::processEvents();
    }
    ~Road() override
    {
        window.reset();
        NFileUtilities::SetResourcesFolder(NFile());
    }

    // A click where the person sees the control: through the window, so the
    // widget under that point takes it.
    void click(QWidget* control, QPoint at = QPoint(-1, -1))
    {
        ASSERT_TRUE(control->isVisible());
        if (at.x() < 0) at = control->rect().center();
        QWidget* top = window->GetWindow();
        QPoint const inWindow = control->mapTo(top, at);
        QWidget* under = top->childAt(inWindow);
        ASSERT_EQ(under, control) << control->objectName().toStdString();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, inWindow);
        QApplication::processEvents();
    }
    // A picture of the window, named for its size.
    void picture(const char* name)
    {
        QString const sized = QStringLiteral("%1_%2x%3").arg(QLatin1String(name)).arg(GetParam().width()).arg(GetParam().height());
        EXPECT_FALSE(NScreenshot::Save(*window->GetWindow(), sized).isEmpty());
    }
    // The control lies wholly inside the window and inside every view that holds it.
    void expectWhole(QWidget* control, std::string const& what)
    {
        QWidget* top = window->GetWindow();
        QRect const shown(control->mapTo(top, QPoint(0, 0)), control->size());
        EXPECT_TRUE(top->rect().contains(shown)) << what;
        for (QWidget* holder = control->parentWidget(); holder && holder != top; holder = holder->parentWidget()) {
            QRect const view(holder->mapTo(top, QPoint(0, 0)), holder->size());
            // The rows of a dummy overlap by design: a card need lie inside its own only across.
            if (dynamic_cast<handPlacer*>(holder) && holder->width() > holder->height())
                EXPECT_TRUE(shown.left() >= view.left() && shown.right() <= view.right()) << what;
            else
                EXPECT_TRUE(view.contains(shown)) << what;
        }
    }
    // Every card on the table, the auction and the buttons of the table page whole.
    void expectTableWhole()
    {
        TablePageViewController& page = *window->flow()->tablePage();
        for (HandController* hand : {page.topHand(), page.rightHand(), page.bottomHand(), page.leftHand()})
            for (oCard* card : hand->shownCards())
                if (card->isVisible()) expectWhole(card, card->cardName().toStdString());
        if (page.biddingBoxView()->isVisible()) {
            expectWhole(page.biddingBoxView(), "the auction");
            EXPECT_LE(page.biddingBoxView()->horizontalHeader()->length(), page.biddingBoxView()->viewport()->width());
        }
        for (QWidget* control : {static_cast<QWidget*>(page.resetTrickButton()), static_cast<QWidget*>(page.biddingKeyboard()),
                                 page.contractView(), page.dealerView(), page.tricksCountView()})
            if (control->isVisible()) expectWhole(control, control->objectName().toStdString());
        for (QWidget* control : {window->backButton(), window->hintButton(), window->nextButton(), window->lessonsButton()})
            expectWhole(control, control->objectName().toStdString());
    }
    // Every card of the hand shows its whole index, rank and suit, where it is
    // seen: inside the part of the card that no later card lies over, with
    // nothing else over it, and in the card's own black or red, with a rank
    // at least 3 pixels wide and 5 high, so that it can be read.
    void expectIndexesSeen(HandController* hand, std::string const& where)
    {
        QWidget* top = window->GetWindow();
        QImage const seen = top->grab().toImage();
        std::vector<oCard*> const cards = hand->shownCards();
        ASSERT_FALSE(cards.empty()) << where;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            oCard& card = *cards[i];
            std::string const what = where + ", " + card.cardName().toStdString();
            QPoint const origin = card.mapTo(top, QPoint(0, 0));
            QRegion open(QRect(origin, card.size()));
            for (std::size_t later = i + 1; later < cards.size(); ++later)
                open -= QRect(cards[later]->mapTo(top, QPoint(0, 0)), cards[later]->size());
            // The card's own picture, transparent where it does not paint.
            QImage own(card.size(), QImage::Format_ARGB32);
            own.fill(Qt::transparent);
            card.render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
            bool const red = card.suit() == DIAMONDS || card.suit() == HEARTS;
            NCardArt::sIndexBoxes const boxes = CardDeck::indexBoxes(card);
            for (bool const rank : {true, false}) {
                QRect const inked = (rank ? boxes.rank : boxes.suit).toAlignedRect();
                std::string const part = what + (rank ? " rank" : " suit");
                EXPECT_TRUE((QRegion(inked.translated(origin)) - open).isEmpty()) << part << " is covered";
                int others = 0;
                std::set<int> inkColumns, inkRows;
                for (int y = inked.top(); y <= inked.bottom(); ++y) {
                    for (int x = inked.left(); x <= inked.right(); ++x) {
                        QColor const shown = seen.pixelColor(origin + QPoint(x, y));
                        QColor const drawn = own.pixelColor(x, y);
                        // Where the card is opaque (its corners are round).
                        if (drawn.alpha() == 255 &&
                            std::abs(shown.red() - drawn.red()) + std::abs(shown.green() - drawn.green()) +
                                    std::abs(shown.blue() - drawn.blue()) > 48)
                            ++others;
                        // The card's black or red, not the grey of its edge.
                        if (red ? shown.red() > 150 && shown.green() < 90
                                : std::max({shown.red(), shown.green(), shown.blue()}) < 90) {
                            inkColumns.insert(x);
                            inkRows.insert(y);
                        }
                    }
                }
                EXPECT_EQ(others, 0) << part << " has something over it";
                EXPECT_GE(inkColumns.size(), rank ? 3u : 2u) << part;
                EXPECT_GE(inkRows.size(), rank ? 5u : 2u) << part;
            }
        }
    }
    // Runs the computer's delayed moves until the person has something to do.
    void waitForPerson()
    {
        TablePageViewController& page = *window->flow()->tablePage();
        while (loop.mPendingCount() > 0) {
            if (!page.biddingKeyboard()->isHidden()) return;
            if (page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled()) return;
            bool const userTurn = loop.mNextKind() == CRunLoop::USER_TURN;
            loop.mRunNext();
            QApplication::processEvents();
            if (userTurn) return;
        }
    }
    void bid(int call)
    {
        waitForPerson();
        BiddingKeyboardView* keyboard = window->flow()->tablePage()->biddingKeyboard();
        ASSERT_FALSE(keyboard->isHidden());
        click(keyboard->button(call));
    }
    // The part of a card the person can see in its hand: the card over it
    // covers the rest but the top strip in a column, the left strip in a row.
    void clickCard(oCard* card)
    {
        ASSERT_NE(card, nullptr);
        auto* placer = dynamic_cast<handPlacer*>(card->parentWidget());
        ASSERT_NE(placer, nullptr);
        click(card, placer->vertical() ? QPoint(card->width() / 2, 6) : QPoint(4, card->height() / 2));
    }

    NScriptedMessageBoxes boxes;
    CFakeRunLoop loop;
    std::unique_ptr<LessonWindow> window;
};

int RowOf(LessonWindow& window, QString const& title)
{
    for (int row = 0; row < window.lessonList()->count(); ++row)
        if (window.lessonList()->item(row)->text().startsWith(title)) return row;
    return -1;
}

TEST_P(Road, ThroughTheStaymanLessonAndADealOfTheFinesseLesson)
{
    EXPECT_EQ(window->GetWindow()->size(), GetParam());
    ASSERT_EQ(window->lessonList()->count(), 2);
    picture("zurediv_road_lessons");
    expectWhole(window->openButton(), "Open Lesson");

    // The Stayman lesson: open it from the list.
    int const stayman = RowOf(*window, "Stayman");
    ASSERT_GE(stayman, 0);
    QListWidget* list = window->lessonList();
    click(list->viewport(), list->visualItemRect(list->item(stayman)).center());
    click(window->openButton());
    ASSERT_TRUE(window->textPage()->isVisible());
    EXPECT_TRUE(window->textPage()->toPlainText().contains("Stayman convention"));
    picture("zurediv_road_stayman_intro");

    // Three deals: ask with 2C, then bid game in the fit or 3NT.
    int const finals[3] = {BID(4, HEARTS), BID(3, NOTRUMP), BID(3, NOTRUMP)};
    for (int deal = 0; deal < 3; ++deal) {
        click(window->nextButton());
        EXPECT_TRUE(window->textPage()->toPlainText().contains(QStringLiteral("Deal %1").arg(deal + 1)));
        bid(BID(2, CLUBS));
        EXPECT_TRUE(window->textPage()->toPlainText().contains("Right: 2"));
        if (deal == 0) {
            waitForPerson();
            picture("zurediv_road_stayman_bidding");
            expectTableWhole();
        }
        bid(finals[deal]);
        waitForPerson();
        EXPECT_TRUE(window->textPage()->toPlainText().contains("Well bid")) << window->textPage()->toPlainText().toStdString();
    }
    picture("zurediv_road_stayman_done");
    expectTableWhole();
    // The page that shows the bid deal has no next-trick button.
    EXPECT_FALSE(window->flow()->tablePage()->resetTrickButton()->isVisible());
    click(window->nextButton());
    EXPECT_TRUE(window->textPage()->toPlainText().contains("To remember"));

    // Back to the list, and the finesse lesson.
    click(window->lessonsButton());
    click(list->viewport(), list->visualItemRect(list->item(RowOf(*window, "The Finesse"))).center());
    click(window->openButton());
    click(window->nextButton());
    EXPECT_TRUE(window->textPage()->toPlainText().contains("Ace-queen opposite small cards"));
    picture("zurediv_road_finesse_picture");
    expectTableWhole();
    click(window->nextButton());
    EXPECT_TRUE(window->textPage()->toPlainText().contains("Deal 1: four hearts"));

    // The play: the person asks for a hint at each turn and clicks the card it names.
    TablePageViewController& page = *window->flow()->tablePage();
    int cards = 0;
    for (int step = 0; step < 300 && window->textPage()->toPlainText().contains("Deal 1"); ++step) {
        waitForPerson();
        if (page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled()) {
            if (Engine().supervisor()->mGetTrickNumber() == 5) {
                picture("zurediv_road_finesse_trick");
                expectTableWhole();
            }
            click(page.resetTrickButton());
            continue;
        }
        const int seat = Engine().getCurrentPlayer();
        HandController* hand = page.getHandHandler(seat);
        if (!Engine().isHuman(seat) || !hand->enabled()) continue;
        click(window->hintButton());
        ASSERT_TRUE(window->hintView()->isVisible());
        EXPECT_TRUE(window->hintView()->text().startsWith("The recommended play is the "));
        sCard const hinted = Engine().supervisor()->mGetHintCard();
        if (cards == 3) {
            picture("zurediv_road_finesse_hint");
        }
        clickCard(CardDeck::cardDeck().getCardWithNumber(hinted.rank + hinted.suit * 8192));
        ++cards;
        EXPECT_FALSE(window->hintView()->isVisible());
    }
    EXPECT_EQ(cards, 26);  // South's and dummy's thirteen each
    EXPECT_TRUE(window->textPage()->toPlainText().contains("Well played") ||
                window->textPage()->toPlainText().contains("One trick short"));
    picture("zurediv_road_finesse_end");
    EXPECT_TRUE(boxes.GetShown().empty());
}

// The finesse lesson's first deal: a finished trick taken back with Back,
// a click on a card of the trick, and the trick played again.
TEST_P(Road, BackAtAFinishedTrickAndAClickOnACardOfTheTrick)
{
    QListWidget* list = window->lessonList();
    click(list->viewport(), list->visualItemRect(list->item(RowOf(*window, "The Finesse"))).center());
    click(window->openButton());
    click(window->nextButton());
    click(window->nextButton());
    ASSERT_TRUE(window->textPage()->toPlainText().contains("Deal 1: four hearts"));
    TablePageViewController& page = *window->flow()->tablePage();
    auto playHinted = [&] {
        click(window->hintButton());
        sCard const hinted = Engine().supervisor()->mGetHintCard();
        clickCard(CardDeck::cardDeck().getCardWithNumber(hinted.rank + hinted.suit * 8192));
    };
    // The first trick: the person plays dummy's card and South's.
    for (int step = 0; step < 20; ++step) {
        waitForPerson();
        if (page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled()) break;
        if (Engine().isHuman(Engine().getCurrentPlayer()) && page.getHandHandler(Engine().getCurrentPlayer())->enabled())
            playHinted();
    }
    ASSERT_TRUE(page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled());
    ASSERT_EQ(Engine().supervisor()->mGetTrickNumber(), 1);
    picture("zurediv_road_finesse_first_trick");
    click(window->backButton());
    waitForPerson();
    // South's card is back in South's hand; the trick waits for it, without "Next trick".
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 3);
    EXPECT_EQ(page.tricksNS()->text(), "0");
    EXPECT_FALSE(page.resetTrickButton()->isVisible());
    EXPECT_FALSE(page.resetTrickButton()->isEnabled());
    picture("zurediv_road_finesse_back");
    expectTableWhole();
    // A click on dummy's card in the trick lands on the trick area, not on the card.
    oCard* const played = uCardsOf(page.getHandHandler(NORTH)->trickPlacer).at(0);
    QWidget* top = window->GetWindow();
    QPoint const seen = page.trickViewScreen()->mapFrom(top, played->mapTo(top, played->rect().center()));
    click(page.trickViewScreen(), seen);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 3);
    EXPECT_EQ(Engine().getCurrentPlayer(), SOUTH);
    // South plays again; the trick is complete and goes with "Next trick".
    playHinted();
    waitForPerson();
    ASSERT_TRUE(page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled());
    click(page.resetTrickButton());
    EXPECT_EQ(Engine().supervisor()->mGetTrickNumber(), 1);
    EXPECT_TRUE(boxes.GetShown().empty());
}

// A guided-play deal written as the README writes it, played by a person from
// its first card to its end-of-play page: a card the page does not ask for is
// refused; the card it asks for leads on to the next page at once, or, when it
// completes the trick, with "Next trick"; the plain play page goes on to the
// end of the deal, whose tricks choose the page that follows.
TEST_P(Road, AGuidedPlayLessonLeadsFromItsFirstCardToItsEndOfPlayPage)
{
    // The lesson's pages are the README's example, as written there.
    auto pagesOf = [](QString const& path, QString const& end, QString const& indent) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QString const text = QString::fromUtf8(file.readAll());
        qsizetype const from = text.indexOf(indent + QStringLiteral("<page name=\"lead\">"));
        QStringList lines = text.mid(from, text.indexOf(end, from) - from).split(QLatin1Char('\n'));
        for (QString& line : lines)
            if (line.startsWith(indent)) line.remove(0, indent.size());
        return from < 0 ? QString() : lines.join(QLatin1Char('\n'));
    };
    QString const example = pagesOf(QStringLiteral(ZUREDIV_RESOURCES_DIR "/../README.md"), QStringLiteral("```"), QString());
    EXPECT_FALSE(example.isEmpty());
    EXPECT_EQ(pagesOf(QStringLiteral(ZUREDIV_APP_TESTDATA_DIR "/guided_play.lesson/lesson.xml"),
                      QStringLiteral("  </chapter>"), QStringLiteral("    "))
                  .toStdString(),
              example.toStdString());

    ASSERT_TRUE(window->openLesson(LessonFolder(QStringLiteral(ZUREDIV_APP_TESTDATA_DIR "/guided_play.lesson"))));
    TablePageViewController& page = *window->flow()->tablePage();
    auto text = [&] { return window->textPage()->toPlainText(); };
    auto card = [](const char* name) { return CardDeck::cardDeck().getCardWithName(QString::fromLatin1(name)); };
    ASSERT_TRUE(text().contains("Win it with dummy's ace"));
    // West's lead by its rule; the person is to play from dummy.
    waitForPerson();
    ASSERT_EQ(Engine().getCurrentPlayer(), NORTH);
    ASSERT_TRUE(page.getHandHandler(NORTH)->enabled());
    EXPECT_EQ(uCardsOf(page.getHandHandler(WEST)->trickPlacer).at(0), card("ck"));
    clickCard(card("c3"));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.explanation,
              "That is not the card this lesson asks for here. Look at the hands again.");
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);
    boxes.Clear();
    clickCard(card("ca"));
    // The trick goes on: the next page at once.
    ASSERT_TRUE(text().contains("Play a low club")) << text().toStdString();
    waitForPerson();
    ASSERT_EQ(Engine().getCurrentPlayer(), SOUTH);
    clickCard(card("c4"));
    waitForPerson();
    // The person's card completed the trick: it waits for "Next trick".
    EXPECT_TRUE(text().contains("Play a low club"));
    ASSERT_TRUE(page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled());
    picture("zurediv_road_guided_first_trick");
    click(page.resetTrickButton());
    ASSERT_TRUE(text().contains("Draw trumps")) << text().toStdString();

    // The rest of the deal, a card at a time as the hint names it.
    int cards = 2;
    for (int step = 0; step < 300 && text().contains("Draw trumps"); ++step) {
        waitForPerson();
        if (page.resetTrickButton()->isVisible() && page.resetTrickButton()->isEnabled()) {
            click(page.resetTrickButton());
            continue;
        }
        const int seat = Engine().getCurrentPlayer();
        if (!Engine().isHuman(seat) || !page.getHandHandler(seat)->enabled()) continue;
        click(window->hintButton());
        sCard const hinted = Engine().supervisor()->mGetHintCard();
        clickCard(CardDeck::cardDeck().getCardWithNumber(hinted.rank + hinted.suit * 8192));
        ++cards;
    }
    EXPECT_EQ(cards, 26);  // South's and dummy's thirteen each
    EXPECT_TRUE(text().contains("Ten tricks") || text().contains("One trick short")) << text().toStdString();
    picture("zurediv_road_guided_end");
    EXPECT_TRUE(boxes.GetShown().empty());
}

// A page whose text is one word far wider than the page: it breaks to the page's width.
TEST_P(Road, AWordWiderThanThePageBreaksToIt)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("long.lesson/data");
    QFile file(QDir(dir.path()).filePath("long.lesson/lesson.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<lesson title='Long'><chapter title='One'><page><text>" + QByteArray(20000, 'w') +
               "</text></page></chapter></lesson>");
    file.close();
    ASSERT_TRUE(window->openLesson(LessonFolder(QDir(dir.path()).filePath("long.lesson"))));
    QTextBrowser* text = window->textPage();
    QApplication::processEvents();
    EXPECT_LE(text->document()->size().width(), text->viewport()->width() + 1);
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeScreens, Road, ::testing::Values(QSize(1024, 700), QSize(1920, 1080)),
                         [](::testing::TestParamInfo<QSize> const& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });


// Dummies on the small screens, where their cards are smallest, and on a large one.
class DummyRoad : public Road {};

const char* const kDummyLesson = R"(<lesson title='Dummies'><chapter title='One'>
  <page name="north"><text>North's dummy at the right.</text>
    <table rotate="90" showsmallcompass="yes"><hand seat="north" dummystyle="yes">akqj32.t9.876.54</hand>
      <hand seat="south">t987.8543.kq2.q6</hand></table></page>
  <page name="east"><text>East's dummy at the right: you defend.</text>
    <table killts="yes" showcontract="yes"><loaddeal guidedplay="defend.txt"/>
      <hand seat="west" visible="no"/><startplay/></table></page>
</chapter></lesson>)";
const char* const kDefendDeal = R"(GUIDED_PLAY
#USE_LEVEL_ZERO_PLAY
#BEGIN_DEALER_VUL_INFO { WEST NONE } #END_DEALER_VUL_INFO
#BEGIN_NORTH_HAND { T98.8543.KQ2.Q62 } #END_NORTH_HAND
#BEGIN_EAST_HAND { AKQJ32.K2.A43.K5 } #END_EAST_HAND
#BEGIN_SOUTH_HAND { 765.J97.J965.A43 } #END_SOUTH_HAND
#BEGIN_WEST_HAND { 4.AQT6.T87.JT987 } #END_WEST_HAND
#BEGIN_AUCTION { 1H P 1S P 2H P 4H P P P } #END_AUCTION
#BEGIN_RULE { OPENING_LEAD_RULE NORTH KD } #END_RULE
)";

// A dummy on the right of the table, North's on a page that shows it and
// East's when the person defends: every card of it inside its view.
TEST_P(DummyRoad, ADummyOnTheRightStaysInsideItsView)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("dummies.lesson/data");
    auto write = [&](const char* name, const char* text) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("dummies.lesson/lesson.xml", kDummyLesson);
    write("dummies.lesson/data/defend.txt", kDefendDeal);
    ASSERT_TRUE(window->openLesson(LessonFolder(QDir(dir.path()).filePath("dummies.lesson"))));
    QApplication::processEvents();
    TablePageViewController& page = *window->flow()->tablePage();
    ASSERT_EQ(page.getHandHandler(NORTH), page.rightHand());
    ASSERT_TRUE(page.rightHand()->dummy());
    EXPECT_EQ(page.rightHand()->shownCards().size(), 13u);
    picture("zurediv_road_north_dummy_right");
    expectTableWhole();
    click(window->nextButton());
    waitForPerson();
    ASSERT_GE(Engine().getNumbersOfPlaysToCurrent(), 1);  // North's lead: East's dummy is down
    ASSERT_EQ(page.getHandHandler(EAST), page.rightHand());
    ASSERT_TRUE(page.rightHand()->dummy());
    EXPECT_GE(page.rightHand()->shownCards().size(), 12u);
    expectIndexesSeen(page.rightHand(), "East's dummy");
    picture("zurediv_road_east_dummy_right");
    expectTableWhole();
    EXPECT_TRUE(boxes.GetShown().empty());
}

// North as dummy on each side of the table, in rows on the right and left and
// in columns at the top and bottom: every card of it shows its rank and suit.
TEST_P(DummyRoad, EveryCardOfADummyShowsItsRankAndSuitOnEverySide)
{
    QByteArray lesson = "<lesson title='Dummies'><chapter title='One'>";
    for (int rotate : {0, 90, 180, 270})
        lesson += QStringLiteral("<page><text>North's dummy, turned %1.</text><table rotate='%1'>"
                                 "<hand seat='north' dummystyle='yes'>aqj32.k4.j32.q63</hand>"
                                 "<hand seat='east'>k65.qjt.qt98.kjt</hand><hand seat='south'>t987.a832.ak.a42</hand>"
                                 "<hand seat='west'>4.9765.7654.9875</hand></table></page>")
                      .arg(rotate)
                      .toUtf8();
    lesson += "</chapter></lesson>";
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("dummies.lesson/data");
    QFile file(QDir(dir.path()).filePath("dummies.lesson/lesson.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lesson);
    file.close();
    ASSERT_TRUE(window->openLesson(LessonFolder(QDir(dir.path()).filePath("dummies.lesson"))));
    TablePageViewController& page = *window->flow()->tablePage();
    for (int rotate : {0, 90, 180, 270}) {
        QApplication::processEvents();
        ASSERT_TRUE(window->textPage()->toPlainText().contains(QStringLiteral("turned %1.").arg(rotate)));
        HandController* north = page.getHandHandler(NORTH);
        ASSERT_TRUE(north->dummy());
        EXPECT_EQ(north->shownCards().size(), 13u);
        expectIndexesSeen(north, "turned " + std::to_string(rotate));
        if (rotate == 0) picture("zurediv_road_north_dummy_top");
        if (rotate == 90) picture("zurediv_road_north_dummy_jack_right");
        if (rotate != 270) click(window->nextButton());
    }
    EXPECT_TRUE(boxes.GetShown().empty());
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeScreens, DummyRoad,
                         ::testing::Values(QSize(800, 600), QSize(1024, 700), QSize(1920, 1080)),
                         [](::testing::TestParamInfo<QSize> const& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace

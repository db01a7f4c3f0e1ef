// The table page through the lesson's flow, headless, with small lessons
// written by the tests: a static page, a guided-play page played to its end
// with the end-of-play branch, a single-call page with its call map, the
// end-of-auction map, stepping back to the auction, and killTS. The shipped
// lessons load and every deal of them is accepted.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "engine/supervisor/table_supervisor.h"
#include "kit/message_box.h"
#include "kit/screenshot.h"
#include "zurediv/app/flow_controller.h"
#include "zurediv/app/plain_text_message_boxes.h"
#include "zurediv/table/bidding_box.h"
#include "zurediv/table/bidding_keyboard_view.h"
#include "zurediv/table/card_deck.h"
#include "zurediv/table/cross_view.h"
#include "zurediv/table/engine_wrapper.h"
#include "zurediv/table/hand_controller.h"
#include "zurediv/table/hand_placer.h"
#include "zurediv/table/lesson_table_test_support.h"

namespace {

EngineWrapper& Engine() { return EngineWrapper::tableSupervisor(); }

class LessonPages : public ::testing::Test {
protected:
    LessonPages() : text(new QTextBrowser()), hint(new QLabel()), textPage(text.get(), hint.get()), flow(&textPage)
    {
        QDir(dir.path()).mkpath("test.lesson/data");
        folder = LessonFolder(QDir(dir.path()).filePath("test.lesson"));
    }
    ~LessonPages() override { flow.closeLesson(); }

    void write(QString const& name, QByteArray const& content)
    {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void copyRuleFile(QString const& name)
    {
        QFile in(QStringLiteral(ZUREDIV_RULES_TEST_DIR "/") + name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        write("data/" + name, in.readAll());
    }
    // Opens a lesson of one chapter made of these pages.
    void open(QByteArray const& pages)
    {
        write("lesson.xml", "<lesson title='Test'><chapter title='One'>" + pages + "</chapter></lesson>");
        QString error;
        ASSERT_TRUE(flow.openLesson(folder, &error)) << error.toStdString();
    }
    TablePageViewController& page() { return *flow.tablePage(); }
    QString current() const { return const_cast<FlowController&>(flow).fparser().current()->name; }
    // Runs delayed calls, the user playing its lowest card and pressing
    // "Next trick" after each trick, until nothing waits.
    void playOut()
    {
        for (int step = 0; step < 500; ++step) {
            if (page().resetTrickButton()->isEnabled() && !page().resetTrickButton()->isHidden()) {
                page().resetTrickButton()->click();
                continue;
            }
            if (loop.mPendingCount() == 0) return;
            bool const userTurn = loop.mNextKind() == CRunLoop::USER_TURN;
            const int seat = Engine().getCurrentPlayer();
            loop.mRunNext();
            if (userTurn && page().getHandHandler(seat)->enabled()) UserCard(seat)->click();
        }
        FAIL() << "the deal did not end";
    }

    NScriptedMessageBoxes boxes;
    CFakeRunLoop loop;
    QTemporaryDir dir;
    LessonFolder folder;
    std::unique_ptr<QTextBrowser> text;
    std::unique_ptr<QLabel> hint;
    TextPageViewController textPage;
    FlowController flow;
};

TEST_F(LessonPages, AStaticPageShowsWhatItWrites)
{
    open(R"(<page name="p"><text>A picture.</text>
      <table showcontract="yes" rotate="90" suitpattern="2">
        <dealer>west</dealer><vulnerability>N/S</vulnerability>
        <auction dealer="west">1s !p !=y2s p !=z3s</auction>
        <contract doubling="x" declarer="s">4s</contract>
        <tricks ns="9" ew="4"/>
        <hand seat="north" dummystyle="yes">a!kq.j2..</hand>
        <hand seat="south" highlight="ha">.ak..</hand>
        <trick seat="east">ts</trick>
      </table></page>)");
    TablePageViewController& t = page();
    EXPECT_FALSE(t.inTSPlayMode());
    EXPECT_EQ(text->toPlainText(), "A picture.");
    // The four-spade title, "Dbld" right behind it, " by South"; the spade in black.
    EXPECT_EQ(t.contractViewContent()->text(), QString::fromUtf8("4<span style='color:#000000'>\u2660</span>Dbld by South"));
    EXPECT_FALSE(t.contractView()->isHidden());
    EXPECT_EQ(t.dealerViewContent()->text(), "West");
    EXPECT_EQ(t.vulnarabilityViewContent()->text(), "N/S");
    EXPECT_EQ(t.tricksNS()->text(), "9");
    EXPECT_EQ(t.tricksEW()->text(), "4");
    // The auction: marks in black and yellow, a bad colour letter skipped.
    std::vector<oCall> const& calls = t.biddingBoxDataSource()->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].borderColor(), QColor(Qt::black));
    EXPECT_EQ(calls[2].name(), "2s");
    EXPECT_EQ(calls[2].borderColor(), QColor(Qt::yellow));
    EXPECT_FALSE(t.biddingBoxView()->isHidden());
    // Rotation 90: East at the bottom, North at the right.
    EXPECT_EQ(Engine().isHuman(EAST), false);  // no deal: nobody plays
    EXPECT_EQ(t.getHandHandler(EAST), t.bottomHand());
    EXPECT_EQ(t.getHandHandler(NORTH), t.rightHand());
    EXPECT_EQ(t.compassView()->labels()[2], "E");
    // North in dummy style, hearts first (the page's suit pattern), the marked king of spades.
    HandController* north = t.getHandHandler(NORTH);
    EXPECT_TRUE(north->dummy());
    std::vector<oCard*> const shown = north->shownCards();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0]->cardName(), "hj");
    EXPECT_TRUE(CardDeck::cardDeck().getCardWithName("sk")->isHighlighted());
    EXPECT_FALSE(CardDeck::cardDeck().getCardWithName("sa")->isHighlighted());
    EXPECT_TRUE(CardDeck::cardDeck().getCardWithName("ha")->isHighlighted());
    // The centre card written rank first.
    EXPECT_EQ(uCardsOf(t.getHandHandler(EAST)->trickPlacer).size(), 1u);
    EXPECT_EQ(uCardsOf(t.getHandHandler(EAST)->trickPlacer)[0]->cardName(), "st");
    t.view()->resize(900, 680);
    NScreenshot::Save(*t.view(), "zurediv_static_page");
}

const QByteArray kPlayPages = R"(
    <page name="deal"><text>Play it.</text>
      <table killts="yes" showcontract="yes" showtrickswon="yes"><loaddeal guidedplay="guided_deal.txt"/><startplay/></table></page>
    <page name="result"><table><endplay>g7=many l6=few</endplay></table></page>
    <page name="many" visible="no" advanceonnext="last"><text>Many.</text></page>
    <page name="few" visible="no" advanceonnext="last"><text>Few.</text></page>
    <page name="last"><text>The end.</text></page>)";

TEST_F(LessonPages, AGuidedPlayPageToItsEndAndTheEndOfPlayBranch)
{
    copyRuleFile("guided_deal.txt");
    open(R"(<page name="first"><text>Before.</text></page>)" + kPlayPages);
    flow.stepForward(nullptr);
    ASSERT_EQ(current(), "deal");
    TablePageViewController& t = page();
    EXPECT_TRUE(t.inTSPlayMode() && t.playStarted());
    EXPECT_EQ(t.contractViewContent()->text(), QString::fromUtf8("2<span style='color:#cc0000'>\u2665</span> by West"));
    // The auction of the rule file stands in the list: West deals, so no filler.
    EXPECT_EQ(t.biddingBoxDataSource()->calls().size(), 6u);
    // North's scripted lead is on the table before the first delay.
    EXPECT_EQ(uCardsOf(t.getHandHandler(NORTH)->trickPlacer).size(), 1u);
    t.view()->resize(900, 680);
    NScreenshot::Save(*t.view(), "zurediv_guided_play");
    // Next while the computer is to play goes on with the play, not to the next page.
    flow.stepForward(nullptr);
    EXPECT_EQ(current(), "deal");
    playOut();
    EXPECT_EQ(Engine().supervisor()->mGetTrickNumber(), 13);
    EXPECT_TRUE(boxes.GetTexts().empty());
    // "Next trick" after the last trick moved the lesson on: the end-of-play
    // list picked by North-South's tricks.
    const int ns = Engine().getTrickCount(NORTH_SOUTH);
    EXPECT_EQ(current(), ns >= 7 ? "many" : "few");
    EXPECT_EQ(text->toPlainText(), ns >= 7 ? "Many." : "Few.");
    flow.stepForward(nullptr);
    EXPECT_EQ(current(), "last");
}

TEST_F(LessonPages, TheEndOfPlayListCountsTheUsersSideAndAppliesNothingOfItsOwn)
{
    copyRuleFile("guided_deal.txt");
    // North-South take six tricks or fewer whatever is played? Play first, then route.
    open(kPlayPages);
    playOut();
    const int ns = Engine().getTrickCount(NORTH_SOUTH);
    // A routing page whose first entry accepts the count decides, its own forced calls unplayed.
    const QByteArray route = R"(<page name="deal"><table killts="yes"><loaddeal guidedplay="guided_deal.txt"/><startplay/></table></page>
      <page name="r"><table><forceplay>ca</forceplay><endplay>)" +
                             QByteArray::number(ns) + "=exact g0=any</endplay></table></page>"
                             R"(<page name="exact"><text>Exact.</text></page><page name="any"><text>Any.</text></page>)";
    Engine().killTableManager();
    open(route);
    playOut();
    EXPECT_EQ(Engine().getTrickCount(NORTH_SOUTH), ns);
    EXPECT_EQ(current(), "exact");
    EXPECT_EQ(Engine().supervisor()->mGetTrickNumber(), 13);
}

const QByteArray kBiddingDeal = R"(GUIDED_PLAY
#BEGIN_DEALER_VUL_INFO { NORTH NONE } #END_DEALER_VUL_INFO
#BEGIN_NORTH_HAND { AQ7.AQ85.K63.J92 } #END_NORTH_HAND
#BEGIN_EAST_HAND { 6532.42.T85.QT76 } #END_EAST_HAND
#BEGIN_SOUTH_HAND { K4.KJ63.Q742.853 } #END_SOUTH_HAND
#BEGIN_WEST_HAND { JT98.T97.AJ9.AK4 } #END_WEST_HAND
#END_DEAL_SPEC
)";
const QByteArray kBiddingRules = R"(GUIDED_BIDDING
#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1N } #END_RULE
#BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT 1N P 2C P #END_AUCTION_TO_THIS_POINT 2H } #END_RULE
#BEGIN_RULE { AUCTION_RULE #BEGIN_AUCTION_TO_THIS_POINT 1N P 2C P 2H P 4H P #END_AUCTION_TO_THIS_POINT P } #END_RULE
#BEGIN_RULE { TIMES_BID_RULE EAST 0 P } #END_RULE #BEGIN_RULE { TIMES_BID_RULE WEST 0 P } #END_RULE
#BEGIN_RULE { TIMES_BID_RULE EAST 1 P } #END_RULE #BEGIN_RULE { TIMES_BID_RULE WEST 1 P } #END_RULE
#BEGIN_RULE { TIMES_BID_RULE EAST 2 P } #END_RULE #BEGIN_RULE { TIMES_BID_RULE WEST 2 P } #END_RULE
)";
const QByteArray kBiddingPages = R"(
    <page name="ask"><table killts="yes" showbiddingbox="yes">
      <loaddeal guidedplay="deal.txt"/><startbidding guidedbidding="bids.txt" single="yes">2c "good" default "retry"</startbidding>
    </table></page>
    <page name="retry" visible="no" advanceonnext="ask"><text>Again.</text></page>
    <page name="good" visible="no" advanceonnext="end"><table><startbidding guidedbidding="bids.txt"/></table></page>
    <page name="end" visible="no"><table><endbidding>4h "game" default "other"</endbidding></table></page>
    <page name="game" visible="no"><text>Game.</text></page>
    <page name="other" visible="no"><text>Other.</text></page>)";

// Runs delayed calls until the user is to call (the keyboard shows) or nothing waits.
void RunToUserCall(CFakeRunLoop& loop, TablePageViewController& page)
{
    while (loop.mPendingCount() > 0 && page.biddingKeyboard()->isHidden()) loop.mRunNext();
}

TEST_F(LessonPages, ASingleCallPageHandsTheCallToItsCallMapAtOnce)
{
    write("data/deal.txt", kBiddingDeal);
    write("data/bids.txt", kBiddingRules);
    open(kBiddingPages);
    TablePageViewController& t = page();
    EXPECT_TRUE(t.biddingStarted());
    // North's 1NT at once, East's pass 1.0 s later, the user's keyboard 0.1 s + 0.1 s after.
    RunToUserCall(loop, t);
    ASSERT_FALSE(t.biddingKeyboard()->isHidden());
    EXPECT_EQ(t.biddingBoxDataSource()->calls().size(), 3u);  // the filler before North, 1NT, pass
    // A call other than the one the map names: the default target, nothing scheduled.
    t.biddingKeyboard()->button(BID(2, NOTRUMP))->click();
    EXPECT_EQ(current(), "retry");
    EXPECT_EQ(loop.mPendingCount(), 0);
    EXPECT_TRUE(t.biddingKeyboard()->isHidden());
    // Next: the deal again from the start, and this time 2C.
    flow.stepForward(nullptr);
    ASSERT_EQ(current(), "ask");
    RunToUserCall(loop, t);
    t.biddingKeyboard()->button(BID(2, CLUBS))->click();
    EXPECT_EQ(current(), "good");
    // The auction goes on with the rules: West passes, North answers 2H.
    RunToUserCall(loop, t);
    EXPECT_EQ(t.biddingBoxDataSource()->calls().back().name(), "p");
    EXPECT_EQ(t.biddingBoxDataSource()->calls()[t.biddingBoxDataSource()->calls().size() - 2].name(), "2h");
    // Next while the user's call is awaited: the message, no move.
    flow.stepForward(nullptr);
    EXPECT_EQ(boxes.GetShown().back().request.explanation, "Please make your call first.");
    EXPECT_EQ(current(), "good");
    t.view()->resize(900, 680);
    NScreenshot::Save(*t.view(), "zurediv_bidding");
    t.biddingKeyboard()->button(BID(4, HEARTS))->click();
    // The auction ends with the rules' passes; the flow moves on to the end-of-auction map.
    while (loop.mPendingCount() > 0) loop.mRunNext();
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(Engine().getContractName(), QString::fromUtf8("4\u2665 by North"));
}

TEST_F(LessonPages, AnEndOfAuctionMapAppliesThePageItLoadsOnce)
{
    open(R"(<page name="deal"><table killts="yes" showbiddingbox="yes"><loaddeal dealnum="1000" dealer="north"/>
              <forcebid>1s</forcebid></table></page>
            <page name="map"><table><endbidding>4s "game" default "target"</endbidding></table></page>
            <page name="target"><table><forcebid>p</forcebid></table></page>)");
    TablePageViewController& t = page();
    ASSERT_EQ(t.biddingBoxDataSource()->calls().size(), 2u);  // the filler and 1S
    flow.stepForward(nullptr);
    EXPECT_EQ(current(), "target");
    // The target page's pass once: the map's page does not go on to apply it again.
    EXPECT_EQ(Engine().supervisor()->mGetNumCalls(), 2);
    EXPECT_EQ(t.biddingBoxDataSource()->calls().size(), 3u);
}

TEST_F(LessonPages, SteppingBackLeavesThePlayForTheDealsStart)
{
    copyRuleFile("guided_deal.txt");
    open(R"(<page name="before"><text>Before.</text></page>
            <page name="deal"><table killts="yes"><loaddeal guidedplay="guided_deal.txt"/></table></page>
            <page name="play"><table><startplay/></table></page>)");
    flow.stepForward(nullptr);
    flow.stepForward(nullptr);
    ASSERT_EQ(current(), "play");
    // Play to South's first card and past it.
    while (Engine().supervisor()->mGetTrickNumber() == 0 && loop.mPendingCount() > 0) {
        bool const userTurn = loop.mNextKind() == CRunLoop::USER_TURN;
        loop.mRunNext();
        if (userTurn) UserCard(SOUTH)->click();
    }
    ASSERT_GT(Engine().supervisor()->mGetTrickNumber() * 4 + Engine().getNumbersOfPlaysToCurrent(), 2);
    // Back takes the play back to South's turn.
    flow.stepBack();
    EXPECT_EQ(Engine().getCurrentPlayer(), SOUTH);
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
    // Back again and again: the whole trick back, then out of the play to the page that loaded the deal.
    CTableSupervisor const* before = Engine().supervisor();
    for (int i = 0; i < 3 && current() == "play"; ++i) flow.stepBack();
    EXPECT_EQ(current(), "deal");
    EXPECT_TRUE(page().inTSPlayMode());
    EXPECT_FALSE(page().playStarted());
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 0);
    EXPECT_NE(Engine().supervisor(), nullptr);
    (void)before;
    // Back from the page that loaded the deal: the deal ends, the page before shows.
    flow.stepBack();
    EXPECT_EQ(current(), "before");
    EXPECT_FALSE(page().inTSPlayMode());
    EXPECT_EQ(Engine().supervisor(), nullptr);
}

TEST_F(LessonPages, KillTSEndsTheOldDealAndClearsThePage)
{
    open(R"(<page name="one"><table killts="yes" showdealer="yes" showvulnerability="yes">
              <loaddeal dealnum="1000" dealer="north" vul="ns"/><forcebid>1s</forcebid></table></page>
            <page name="two"><table killts="yes" showdealer="yes" showvulnerability="yes">
              <loaddeal dealnum="2000" dealer="east" vul="both"/></table></page>)");
    TablePageViewController& t = page();
    EXPECT_EQ(t.dealerViewContent()->text(), "North");
    EXPECT_EQ(t.vulnarabilityViewContent()->text(), "N/S");
    flow.stepForward(nullptr);
    EXPECT_EQ(current(), "two");
    EXPECT_EQ(t.dealerViewContent()->text(), "East");
    EXPECT_EQ(t.vulnarabilityViewContent()->text(), "Both");
    EXPECT_EQ(Engine().supervisor()->mGetNumCalls(), 0);
    EXPECT_TRUE(t.biddingBoxDataSource()->calls().empty());
    // With no live deal, killTS still resets the panels and empties the auction list.
    t.killTS();
    t.killTS();
    EXPECT_FALSE(t.inTSPlayMode());
    EXPECT_TRUE(t.dealerView()->isHidden());
    EXPECT_EQ(t.tricksNS()->text(), "0");
    EXPECT_TRUE(t.biddingBoxDataSource()->calls().empty());
    for (HandController* hand : {t.topHand(), t.rightHand(), t.bottomHand(), t.leftHand()}) {
        EXPECT_TRUE(hand->visible());
        EXPECT_FALSE(hand->dummy());
    }
}

TEST_F(LessonPages, AFaultOfTheLessonStopsThePageWithAMessage)
{
    open(R"(<page name="p"><table killts="yes"><loaddeal guidedplay="../outside.txt"/><startplay/></table></page>)");
    EXPECT_TRUE(page().failed());
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, "Bridge Orvell Zurediv");
    EXPECT_TRUE(boxes.GetShown()[0].request.explanation.contains("is not a file name of the lesson's data folder"));
    EXPECT_EQ(loop.mPendingCount(), 0);
}

TEST_F(LessonPages, PagesThatRouteRoundInALoopStopWithAMessageNamingThePage)
{
    struct sCase {
        const char* what;
        const char* pages;
        const char* named;
    };
    const sCase cases[] = {
        {"a page routing to itself", R"(<page name="r"><table><endplay>g0=r</endplay></table></page>)", "\"r\""},
        {"two pages routing to each other",
         R"(<page name="a"><table><endplay>g0=b</endplay></table></page>
            <page name="b" visible="no"><table><endplay>g0=a</endplay></table></page>)",
         "\""},
        {"a page without a match that advances to itself",
         R"(<page name="r" advanceonnext="r"><table><endplay>g5=x</endplay></table></page>)", "\"r\""},
    };
    for (sCase const& c : cases) {
        boxes.Clear();
        open(QByteArray(R"(<page name="t"><text>First.</text></page>)") + c.pages);
        flow.stepForward(nullptr);
        ASSERT_EQ(boxes.GetShown().size(), 1u) << c.what;
        QString const message = boxes.GetShown()[0].request.explanation;
        EXPECT_TRUE(message.contains("in a loop")) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(c.named)) << c.what << ": " << message.toStdString();
    }
}

TEST_F(LessonPages, ACallOrCardThePageForcesAndTheTableRefusesStopsThePageNamingTheFault)
{
    copyRuleFile("guided_deal.txt");
    struct sCase {
        const char* what;
        const char* table;
        const char* fault;
    };
    // guided_deal.txt: West declares 2H, North (K932.854.73.Q862) leads, South
    // (J874.J97.J965.K4) is the user's.
    const sCase cases[] = {
        {"a bid below the last", R"(<table killts="yes"><loaddeal dealnum="1000" dealer="north"/><forcebid>1s</forcebid><forcebid>1h</forcebid></table>)",
         "1\u2665 is not a legal call for East after the auction so far"},
        {"no call", R"(<table killts="yes"><loaddeal dealnum="1000" dealer="north"/><forcebid>zz</forcebid></table>)", "\"zz\" is no call"},
        {"a call after the auction", R"(<table killts="yes"><loaddeal guidedplay="guided_deal.txt"/><forcebid>p</forcebid></table>)",
         "Pass comes after the end of the auction"},
        {"a card not held", R"(<table killts="yes"><loaddeal guidedplay="guided_deal.txt"/><forceplay>sa</forceplay></table>)",
         "North is to play and does not hold A\u2660"},
        {"no card", R"(<table killts="yes"><loaddeal guidedplay="guided_deal.txt"/><forceplay>s2 zz</forceplay></table>)", "\"zz\" is no card"},
        {"the user's revoke, played through the hands",
         R"(<table killts="yes" pausewhileforcingplays="yes"><loaddeal guidedplay="guided_deal.txt"/><forceplay>s2 s5 h7</forceplay></table>)",
         "South must follow suit and may not play 7\u2665"},
    };
    for (sCase const& c : cases) {
        boxes.Clear();
        open(QByteArray(R"(<page name="p">)") + c.table + "<text>x</text></page>");
        EXPECT_TRUE(page().failed()) << c.what;
        ASSERT_EQ(boxes.GetShown().size(), 1u) << c.what;
        QString const message = boxes.GetShown()[0].request.explanation;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.fault))) << c.what << ": " << message.toStdString();
        EXPECT_EQ(loop.mPendingCount(), 0) << c.what;
    }
    // The cards before the refused one were played.
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
}

TEST_F(LessonPages, AConventionCardLinkedFromOutsideTheLessonIsRefused)
{
    QTemporaryDir outside;
    QFile card(QDir(outside.path()).filePath("card.ovp"));
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.close();
    ASSERT_TRUE(QFile::link(card.fileName(), QDir(folder.dataFolder()).filePath("IBL16.ovp")));
    open(R"(<page name="p"><table killts="yes"><loaddeal dealnum="1000"/></table></page>)");
    EXPECT_TRUE(page().failed());
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].request.explanation.contains("convention card cannot be used"));
    EXPECT_TRUE(boxes.GetShown()[0].request.explanation.contains("lies outside the lesson's data folder"));
}

// As the README says: only North is drawn as a dummy (East's dummy style gives
// an ordinary fan), and a hand's highlight marks its card in whichever hand
// holds it.
TEST_F(LessonPages, OnlyNorthIsADummyAndAHighlightMarksItsCardWhereverItLies)
{
    open(R"(<page name="p"><table><hand seat="north" highlight="sk">aq4.k2..</hand>
              <hand seat="east" dummystyle="yes">kj2.q4..</hand></table></page>)");
    TablePageViewController& t = page();
    HandController* east = t.getHandHandler(EAST);
    EXPECT_FALSE(east->dummy());
    std::vector<oCard*> const fan = east->shownCards();
    ASSERT_EQ(fan.size(), 5u);
    for (oCard* card : fan) EXPECT_EQ(card->parentWidget(), east->mainView) << card->cardName().toStdString();
    oCard* king = CardDeck::cardDeck().getCardWithName("sk");
    EXPECT_EQ(king->parentWidget(), east->mainView);
    EXPECT_TRUE(king->isHighlighted());
    for (oCard* card : t.getHandHandler(NORTH)->shownCards()) EXPECT_FALSE(card->isHighlighted()) << card->cardName().toStdString();
}

TEST_F(LessonPages, NothingOfTheLastPageStaysOnTheTable)
{
    open(R"(<page name="north-dummy"><table showsmallcompass="yes"><hand seat="north" dummystyle="yes">aq4.k2..</hand>
              <hand seat="south">763.a..</hand><trick seat="west">s5</trick></table></page>
            <page name="turned"><table rotate="180"><hand seat="north">aq4...</hand><hand seat="south">763...</hand></table></page>
            <page name="summary"><text>The end.</text></page>)");
    TablePageViewController& t = page();
    EXPECT_TRUE(t.topHand()->dummy());
    flow.stepForward(nullptr);
    ASSERT_EQ(current(), "turned");
    // South at the top, North at the bottom: neither drawn as a dummy.
    EXPECT_FALSE(t.topHand()->dummy());
    EXPECT_FALSE(t.bottomHand()->dummy());
    EXPECT_EQ(t.topHand()->shownCards().size(), 3u);
    EXPECT_TRUE(t.compassView()->isHidden());
    flow.stepForward(nullptr);
    ASSERT_EQ(current(), "summary");
    // A page without a table: no hand, no trick card, no compass.
    for (HandController* hand : {t.topHand(), t.rightHand(), t.bottomHand(), t.leftHand()}) {
        EXPECT_TRUE(hand->shownCards().empty());
        EXPECT_TRUE(uCardsOf(hand->trickPlacer).empty());
    }
    EXPECT_TRUE(t.compassView()->isHidden());
    EXPECT_TRUE(t.resetTrickButton()->isHidden());
}

TEST_F(LessonPages, BackAfterTheComputersOpeningLeadHasItLeadAgain)
{
    copyRuleFile("guided_deal.txt");
    open(R"(<page name="first"><text>Before.</text></page>)" + kPlayPages);
    flow.stepForward(nullptr);
    ASSERT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);  // North's lead, made at once
    flow.stepBack();
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 0);
    EXPECT_EQ(current(), "deal");
    // The computer leads again on its own: nothing waits for a Next.
    ASSERT_GT(loop.mPendingCount(), 0);
    EXPECT_EQ(loop.mNextKind(), CRunLoop::COMPUTER_TURN);
    loop.mRunNext();
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);
    EXPECT_EQ(uCardsOf(page().getHandHandler(NORTH)->trickPlacer).size(), 1u);
}

TEST_F(LessonPages, NextInTheMiddleOfATrickKeepsItsCardsAndAtItsEndStartsTheNextTrick)
{
    copyRuleFile("guided_deal.txt");
    open(R"(<page name="first"><text>Before.</text></page>)" + kPlayPages);
    flow.stepForward(nullptr);
    TablePageViewController& t = page();
    ASSERT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);
    flow.stepForward(nullptr);
    EXPECT_EQ(uCardsOf(t.getHandHandler(NORTH)->trickPlacer).size(), 1u);
    // The trick played out, Next pressed at each step of it.
    while (!t.resetTrickButton()->isEnabled() && loop.mPendingCount() > 0) {
        bool const userTurn = loop.mNextKind() == CRunLoop::USER_TURN;
        loop.mRunNext();
        if (userTurn) UserCard(SOUTH)->click();
        if (Engine().getNumbersOfPlaysToCurrent() > 0 && !Engine().isHuman(Engine().getCurrentPlayer()))
            flow.stepForward(nullptr);
    }
    ASSERT_TRUE(t.resetTrickButton()->isEnabled());
    for (int seat = NORTH; seat <= WEST; ++seat) EXPECT_EQ(uCardsOf(t.getHandHandler(seat)->trickPlacer).size(), 1u) << seat;
    // Next at the finished trick does what the next-trick button does.
    flow.stepForward(nullptr);
    EXPECT_FALSE(t.resetTrickButton()->isEnabled());
    EXPECT_TRUE(t.resetTrickButton()->isHidden());
    for (int seat = NORTH; seat <= WEST; ++seat) EXPECT_TRUE(uCardsOf(t.getHandHandler(seat)->trickPlacer).empty()) << seat;
    EXPECT_EQ(Engine().supervisor()->mGetTrickNumber(), 1);
    EXPECT_TRUE(boxes.GetShown().empty());
}

TEST_F(LessonPages, TheNextTrickButtonIsGoneOnceThePlayIsOver)
{
    copyRuleFile("guided_deal.txt");
    open(R"(<page name="deal"><table killts="yes"><loaddeal guidedplay="guided_deal.txt"/><startplay/></table></page>
            <page name="result"><table><endplay>g0=shown</endplay></table></page>
            <page name="shown" visible="no"><table showoriginaldeal="yes" showtrickswon="yes"/></page>)");
    TablePageViewController& t = page();
    // Played to the last card; the lesson's Next in place of the next-trick button.
    for (int step = 0; step < 500 && Engine().supervisor()->mGetState() != END_OF_CARDPLAY; ++step) {
        if (t.resetTrickButton()->isEnabled()) {
            t.resetTrickButton()->click();
            continue;
        }
        ASSERT_GT(loop.mPendingCount(), 0);
        bool const userTurn = loop.mNextKind() == CRunLoop::USER_TURN;
        loop.mRunNext();
        if (userTurn && t.getHandHandler(SOUTH)->enabled()) UserCard(SOUTH)->click();
    }
    ASSERT_EQ(Engine().supervisor()->mGetState(), END_OF_CARDPLAY);
    flow.stepForward(nullptr);
    EXPECT_EQ(current(), "shown");
    EXPECT_TRUE(t.resetTrickButton()->isHidden());
    EXPECT_FALSE(t.resetTrickButton()->isEnabled());
}

TEST_F(LessonPages, AFaultOfAPageStopsThatPageAloneNamingWhatIsWrong)
{
    copyRuleFile("guided_deal.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(QDir(folder.dataFolder()).filePath("pipe.txt")).constData(), 0600), 0);
    struct sCase {
        const char* what;
        QByteArray page;
        const char* fault;
    };
    const sCase cases[] = {
        {"a deal number that is empty", R"(<table killts="yes"><loaddeal dealnum=""/></table>)",
         "This page's <loaddeal> names neither a deal number nor a guided-play file."},
        {"a guided-play file that is a pipe", R"(<table killts="yes"><loaddeal guidedplay="pipe.txt"/><startplay/></table>)",
         "\"pipe.txt\" in the lesson's data folder: it is not a regular file"},
        {"a guided-bidding file that is a pipe",
         R"(<table killts="yes"><loaddeal dealnum="1000"/><startbidding guidedbidding="pipe.txt"/></table>)",
         "\"pipe.txt\" in the lesson's data folder: it is not a regular file"},
        {"a text of tables thirty deep", "<text><![CDATA[\n" + QByteArray("<table><tr><td>").repeated(30) + "word]]></text>",
         "This page cannot be shown: line 4: the page's text nests tables more than 4 deep."},
        {"an image from outside the lesson", "<text><![CDATA[<img src=\"/etc/passwd\">]]></text>",
         "This page cannot be shown: line 3: the image \"/etc/passwd\" cannot be shown: "},
    };
    for (sCase const& c : cases) {
        boxes.Clear();
        open("<page name=\"first\"><text>First.</text></page>\n\n<page name=\"p\">" + c.page +
             "</page><page name=\"next\"><text>Next.</text></page>");
        flow.stepForward(nullptr);
        ASSERT_EQ(current(), "p") << c.what;
        ASSERT_EQ(boxes.GetShown().size(), 1u) << c.what;
        QString const message = boxes.GetShown()[0].request.explanation;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.fault))) << c.what << ": " << message.toStdString();
        EXPECT_FALSE(text->toPlainText().contains("word")) << c.what;
        EXPECT_EQ(loop.mPendingCount(), 0) << c.what;
        // The lesson goes on past the page.
        flow.stepForward(nullptr);
        EXPECT_EQ(current(), "next") << c.what;
        EXPECT_EQ(text->toPlainText(), "Next.") << c.what;
    }
    // A card file that is a pipe stops the page of a deal number.
    boxes.Clear();
    ASSERT_EQ(mkfifo(QFile::encodeName(QDir(folder.dataFolder()).filePath("IBL16.ovp")).constData(), 0600), 0);
    open(R"(<page name="p"><table killts="yes"><loaddeal dealnum="1000"/></table></page>)");
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].request.explanation.contains("\"IBL16.ovp\" in the lesson's data folder: it is not a regular file"))
        << boxes.GetShown()[0].request.explanation.toStdString();
}

TEST_F(LessonPages, APagesImagesAreTheLessonsOwn)
{
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QDir(folder.dataFolder()).filePath("hand.png")));
    open(R"(<page name="p"><text><![CDATA[<p>The hand:</p><img src="hand.png">]]></text></page>)");
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_EQ(text->document()->resource(QTextDocument::ImageResource, QUrl("hand.png")).value<QImage>().size(), QSize(30, 20));
    // A link in a page is not followed: the page stays as it is.
    EXPECT_FALSE(text->openLinks());
}

TEST_F(LessonPages, BackAtAFinishedTrickHidesAndDisablesTheNextTrickButton)
{
    copyRuleFile("guided_deal.txt");
    open(R"(<page name="first"><text>Before.</text></page>)" + kPlayPages);
    flow.stepForward(nullptr);
    TablePageViewController& t = page();
    while (!t.resetTrickButton()->isEnabled() && loop.mPendingCount() > 0) {
        bool const userTurn = loop.mNextKind() == CRunLoop::USER_TURN;
        loop.mRunNext();
        if (userTurn) UserCard(SOUTH)->click();
    }
    ASSERT_TRUE(t.resetTrickButton()->isEnabled());
    ASSERT_EQ(Engine().supervisor()->mGetTrickNumber(), 1);
    flow.stepBack();
    // South's card went back: three cards in the trick, the button's part gone.
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
    EXPECT_EQ(Engine().getCurrentPlayer(), SOUTH);
    EXPECT_TRUE(t.resetTrickButton()->isHidden());
    EXPECT_FALSE(t.resetTrickButton()->isEnabled());
    // South plays again: the trick is complete and the button back.
    while (loop.mPendingCount() > 0 && !t.getHandHandler(SOUTH)->enabled()) loop.mRunNext();
    UserCard(SOUTH)->click();
    while (!t.resetTrickButton()->isEnabled() && loop.mPendingCount() > 0) loop.mRunNext();
    EXPECT_TRUE(t.resetTrickButton()->isEnabled());
    EXPECT_FALSE(t.resetTrickButton()->isHidden());
    for (int seat = NORTH; seat <= WEST; ++seat) EXPECT_EQ(uCardsOf(t.getHandHandler(seat)->trickPlacer).size(), 1u) << seat;
    EXPECT_TRUE(boxes.GetShown().empty());
}

TEST_F(LessonPages, TheCardsOfTheTrickTakeNoClicks)
{
    copyRuleFile("guided_deal.txt");
    open(kPlayPages);
    TablePageViewController& t = page();
    t.view()->resize(900, 680);
    t.view()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.view()));
    // North's lead and dummy's card; South is to play.
    while (loop.mPendingCount() > 0 && !t.getHandHandler(SOUTH)->enabled()) loop.mRunNext();
    ASSERT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
    oCard* const lead = uCardsOf(t.getHandHandler(NORTH)->trickPlacer).at(0);
    QPoint const at = lead->mapTo(t.view(), lead->rect().center());
    // The trick area's button lies over the card where it is seen, and takes the click.
    EXPECT_EQ(t.view()->childAt(at), t.trickViewScreen());
    QTest::mouseClick(t.view()->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
    EXPECT_TRUE(boxes.GetShown().empty());
    // The cards of the hand to play still take theirs.
    oCard* const card = UserCard(SOUTH);
    QPoint const own = card->mapTo(t.view(), QPoint(4, card->height() / 2));
    EXPECT_EQ(t.view()->childAt(own), card);
    QTest::mouseClick(t.view()->windowHandle(), Qt::LeftButton, {}, own);
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 3);
}

// Every card of a hand lies across inside its own view (the rows of a dummy
// overlap by design) and wholly inside the table page.
void ExpectCardsInside(TablePageViewController& t, HandController* hand, std::string const& what)
{
    std::vector<oCard*> const cards = hand->shownCards();
    ASSERT_FALSE(cards.empty()) << what;
    for (oCard* card : cards) {
        QWidget* placer = card->parentWidget();
        EXPECT_TRUE(card->geometry().left() >= 0 && card->geometry().right() <= placer->rect().right())
            << what << " " << card->cardName().toStdString() << " at " << card->geometry().x() << " in "
            << placer->width();
        QRect const onPage(card->mapTo(t.view(), QPoint(0, 0)), card->size());
        EXPECT_TRUE(t.view()->rect().contains(onPage)) << what << " " << card->cardName().toStdString();
    }
}

TEST_F(LessonPages, ADummyOnTheRightStaysInsideItsViewsAtEverySize)
{
    copyRuleFile("guided_deal.txt");
    // North as a dummy turned to the right, with a suit of six and one of thirteen
    // cards; then a live deal in which the user defends and East is the dummy.
    QByteArray const pages =
        R"(<page name="north"><table rotate="90"><hand seat="north" dummystyle="yes">akqj32.t9.87.65</hand></table></page>
           <page name="long"><table rotate="90"><hand seat="north" dummystyle="yes">akqjt98765432...</hand></table></page>
           <page name="deal"><table killts="yes"><loaddeal guidedplay="guided_deal.txt"/><startplay/></table></page>)";
    TablePageViewController& t = page();
    t.view()->show();
    for (QSize const size : {QSize(470, 356), QSize(600, 450), QSize(900, 680), QSize(1800, 1360)}) {
        t.view()->resize(size);
        QApplication::processEvents();
        std::string const what = std::to_string(size.width()) + "x" + std::to_string(size.height());
        open(pages);
        ASSERT_EQ(current(), "north");
        ASSERT_TRUE(t.getHandHandler(NORTH)->dummy());
        ASSERT_EQ(t.getHandHandler(NORTH), t.rightHand());
        ExpectCardsInside(t, t.rightHand(), "north " + what);
        if (size.width() == 470) NScreenshot::Save(*t.view(), "zurediv_north_dummy_on_the_right_small");
        flow.stepForward(nullptr);
        ExpectCardsInside(t, t.rightHand(), "thirteen spades " + what);
        flow.stepForward(nullptr);
        ASSERT_EQ(current(), "deal");
        ASSERT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);  // North's lead: East's dummy is down
        ASSERT_TRUE(t.getHandHandler(EAST)->dummy());
        ExpectCardsInside(t, t.getHandHandler(EAST), "east " + what);
    }
    t.view()->resize(470, 356);
    QApplication::processEvents();
    NScreenshot::Save(*t.view(), "zurediv_east_dummy_on_the_right_small");
}

TEST(LessonMessages, AreShownAsPlainTextWhateverTheyQuote)
{
    QZTMLParser parser;
    QString error;
    ASSERT_FALSE(parser.parse("<lesson><chapter><page>\n<table showbogus=\"yes\"/></page></chapter></lesson>", &error));
    CPlainTextMessageBoxes service;
    NMessageBoxService* previous = NMessageBox::SetService(&service);
    QString shownText, shownExplanation;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // What the box draws: its texts as the labels read them.
        auto drawn = [](QString const& text) {
            QTextDocument document;
            if (Qt::mightBeRichText(text))
                document.setHtml(text);
            else
                document.setPlainText(text);
            return document.toPlainText();
        };
        shownText = drawn(box->text());
        shownExplanation = drawn(box->informativeText());
        box->accept();
    });
    NMessageBox::Show(NMessageBoxRequest{"Bridge Orvell Zurediv <b>", error, kMessageBoxButtonsOK});
    NMessageBox::SetService(previous);
    EXPECT_EQ(shownText, "Bridge Orvell Zurediv <b>");
    EXPECT_EQ(shownExplanation, "line 2: <table> takes no attribute \"showbogus\"");
}

TEST(ShippedLessons, LoadAndEveryDealIsAccepted)
{
    QDir const root(QStringLiteral(ZUREDIV_LESSONS_DIR));
    std::vector<LessonFolder> const lessons = LessonFolder::inFolder(root.path());
    ASSERT_EQ(lessons.size(), 2u);
    NScriptedMessageBoxes boxes;
    CFakeRunLoop loop;
    QTextBrowser text;
    QLabel hint;
    TextPageViewController textPage(&text, &hint);
    int deals = 0;
    for (LessonFolder const& lesson : lessons) {
        FlowController flow(&textPage);
        QString error;
        ASSERT_TRUE(flow.openLesson(lesson, &error)) << error.toStdString();
        for (Snapshot const& snapshot : flow.fparser().chapter()->snapshots) {
            // Every name a page gives is found; every page that loads a deal loads it.
            if (!snapshot.advanceonnext.isEmpty()) {
                EXPECT_NE(flow.fparser().byName(snapshot.advanceonnext), nullptr) << snapshot.name.toStdString();
            }
            // A page that routes by the contract or the tricks is reached by Next.
            if (snapshot.table && (snapshot.table->endbidding || !snapshot.table->endplay.empty())) {
                bool named = false;
                for (Snapshot const& other : flow.fparser().chapter()->snapshots)
                    named = named || other.advanceonnext == snapshot.name;
                EXPECT_TRUE(snapshot.visible || named) << snapshot.name.toStdString();
            }
            if (!snapshot.table || !snapshot.table->namesDeal()) continue;
            flow.loadSnapShot(&snapshot);
            EXPECT_TRUE(Engine().hasDeal()) << snapshot.name.toStdString();
            EXPECT_FALSE(flow.tablePage()->failed()) << snapshot.name.toStdString();
            ++deals;
        }
        flow.closeLesson();
    }
    EXPECT_EQ(deals, 6);
    EXPECT_TRUE(boxes.GetShown().empty());
}

}  // namespace

// The engine bridge and the hand controllers with a run loop of the test's
// own: a guided deal played through at the lesson's cadence, forced calls and
// cards, hints, taking play back, rotated seats, and every refusal of lesson
// content stopping the page instead of the program.
#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "zurediv/rules/guided_bidding_rule_set.h"
#include "zurediv/rules/guided_play_rule_set.h"
#include "zurediv/table/call_stack.h"
#include "zurediv/table/lesson_table_test_support.h"

namespace {

EngineWrapper& Engine() { return EngineWrapper::tableSupervisor(); }

struct sRun {
    CRunLoop::eKind kind;
    double delay;
    bool operator==(sRun const&) const = default;
};
void PrintTo(sRun const& run, std::ostream* out) { *out << (run.kind == CRunLoop::USER_TURN ? "user " : "turn ") << run.delay; }

class EngineBridge : public ::testing::Test {
protected:
    // Runs delayed calls, the user playing the lowest card it may and pressing
    // Next after each trick, until nothing waits; returns what ran.
    std::vector<sRun> PlayOut(int maxSteps = 400)
    {
        std::vector<sRun> runs;
        for (int step = 0; step < maxSteps; ++step) {
            if (!page.events.empty() && page.events.back() == "trick") {
                page.events.push_back("next");
                page.advanceToNextTrick();
            }
            if (loop.mPendingCount() == 0) break;
            runs.push_back({loop.mNextKind(), loop.mNextDelay()});
            const int seat = Engine().getCurrentPlayer();
            loop.mRunNext();
            if (runs.back().kind == CRunLoop::USER_TURN && page.getHandHandler(seat)->enabled()) UserCard(seat)->click();
        }
        return runs;
    }

    CFakeRunLoop loop;
    sTestLesson lesson;
    CTestPage page;
};

TEST_F(EngineBridge, AGuidedDealPlaysThroughAtTheLessonsCadence)
{
    lesson.copyRuleFile("guided_deal.txt");
    ASSERT_TRUE(Engine().initGuidedPlay("guided_deal.txt", 0, &page));
    EXPECT_TRUE(Engine().isHuman(SOUTH));
    EXPECT_FALSE(Engine().isHuman(NORTH) || Engine().isHuman(EAST) || Engine().isHuman(WEST));
    for (int seat = 0; seat < 4; ++seat) page.getHandHandler(seat)->loadCurrentHand();
    Engine().computerTurnQZT(&page);
    // North's scripted lead, shown in its slot; East, the dummy, goes down.
    oCard* lead = CardDeck::cardDeck().getCardWithName("s2");
    EXPECT_EQ(lead->parentWidget(), page.getHandHandler(NORTH)->trickPlacer);
    EXPECT_TRUE(page.getHandHandler(EAST)->dummy());
    EXPECT_EQ(page.getHandHandler(NORTH)->shownCards().size(), 12u);

    std::vector<sRun> const runs = PlayOut();
    // Trick 1: East's card after 1.0 s; South's turn after 0.1 s and marked
    // 0.1 s later; West's card 1.0 s after South's; Next, then East leads after 0.3 s.
    std::vector<sRun> const first(runs.begin(), runs.begin() + 5);
    EXPECT_EQ(first, (std::vector<sRun>{{CRunLoop::COMPUTER_TURN, 1.0},
                                        {CRunLoop::COMPUTER_TURN, 0.1},
                                        {CRunLoop::USER_TURN, 0.1},
                                        {CRunLoop::COMPUTER_TURN, 1.0},
                                        {CRunLoop::COMPUTER_TURN, 0.3}}));
    for (sRun const& run : runs) {
        bool const cadence = run.delay == 1.0 || run.delay == 0.1 || run.delay == 0.3;
        EXPECT_TRUE(cadence) << run.delay;
    }
    // The whole deal: thirteen tricks, every trick ended with Next.
    CTableSupervisor const& table = *Engine().supervisor();
    EXPECT_EQ(table.mGetTrickNumber(), 13);
    EXPECT_EQ(Engine().getTrickCount(0) + Engine().getTrickCount(1), 13);
    EXPECT_EQ(std::count(page.events.begin(), page.events.end(), "trick"), 13);
    EXPECT_TRUE(page.stopped.empty());
    EXPECT_TRUE(page.alerts.empty());
    // The rules' cards: East's queen over the lead, trumps from the dummy at its first lead.
    EXPECT_EQ(table.mGetPlayArray(0, 1), sCard(SPADES, QUEEN));
    EXPECT_EQ(table.mGetPlayArray(1, 0), sCard(HEARTS, KING));
}

TEST_F(EngineBridge, ForcedCallsEndTheAuctionWithTheirContractTexts)
{
    struct sCase {
        const char* calls;
        const char* contract;
        const char* callName;
        int strainFirst;  // the suit shown first afterwards
    };
    const sCase cases[] = {
        {"1s p 4s p p p", "4\u2660 by North", "4s", SPADES},
        {"1h x p p p", "1\u2665 Dbld by North", "1h", HEARTS},
        {"1d x r p p p", "1\u2666 Rdbld by North", "1d", DIAMONDS},
        {"p 1c p 3n p p p", "3NT by West", "3n", SPADES},
        {"p p p p", "Passed out", "", SPADES},
    };
    for (sCase const& c : cases) {
        CTestPage casePage;
        Engine().killTableManager();
        ASSERT_TRUE(Engine().initQZTMode(0, &casePage));
        ASSERT_TRUE(Engine().loadDealNumber("1000", NORTH, false, true, &casePage));
        EXPECT_EQ(Engine().getDealerName(), "North");
        EXPECT_EQ(Engine().getVulnarability(), "E/W");
        QStringList const names = QString(c.calls).split(' ');
        for (QString const& name : names)
            Engine().forceCall(CallStack::callStack().getValueByName(name), &casePage, QColor(Qt::yellow));
        EXPECT_EQ(static_cast<int>(casePage.calls.size()), names.size()) << c.calls;
        EXPECT_EQ(casePage.events, std::vector<std::string>{"play phase"}) << c.calls;
        EXPECT_EQ(Engine().getContractName(), QString::fromUtf8(c.contract)) << c.calls;
        EXPECT_EQ(Engine().getContractCallName(), c.callName) << c.calls;
        EXPECT_EQ(Engine().suitorder(0), c.strainFirst) << c.calls;
        // The call that ended the auction has no border of its own.
        EXPECT_FALSE(casePage.calls.back().second.isValid()) << c.calls;
        EXPECT_EQ(casePage.calls.front().second, QColor(Qt::yellow)) << c.calls;
    }
    // A call the auction does not allow is not added and moves nothing.
    Engine().killTableManager();
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    ASSERT_TRUE(Engine().loadDealNumber("1000", NORTH, false, false, &page));
    Engine().forceCall(BID(1, SPADES), &page);
    Engine().forceCall(BID(1, HEARTS), &page);
    EXPECT_EQ(page.calls.size(), 1u);
    EXPECT_EQ(Engine().getCurrentPlayer(), EAST);
}

TEST_F(EngineBridge, ForcedCardsArePlayedForTheSeatToAct)
{
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    ASSERT_TRUE(Engine().loadDealNumber("1000", NORTH, false, false, &page));
    for (const char* call : {"1s", "p", "4s", "p", "p", "p"}) Engine().forceCall(CallStack::callStack().getValueByName(call), &page);
    ASSERT_EQ(Engine().getCurrentPlayer(), EAST);
    for (int seat = 0; seat < 4; ++seat) page.getHandHandler(seat)->loadCurrentHand();
    // East's lead, forced through its hand: shown in East's slot, the dummy (South) goes down.
    oCard* lead = UserCard(EAST);
    page.getHandHandler(EAST)->forceCard(lead);
    EXPECT_EQ(lead->parentWidget(), page.getHandHandler(EAST)->trickPlacer);
    EXPECT_TRUE(page.getHandHandler(SOUTH)->dummy());
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);
    // A card the seat to act does not hold is refused.
    oCard* wrong = UserCard(EAST);
    EXPECT_FALSE(Engine().forcePlayWithRank(wrong->rank(), wrong->suit(), &page));
    // Forced in the engine only: nothing shown, no trick-end call.
    for (int i = 0; i < 3; ++i) {
        oCard* card = UserCard(Engine().getCurrentPlayer());
        EXPECT_TRUE(Engine().forcePlayWithRank(card->rank(), card->suit(), nullptr));
        EXPECT_NE(card->parentWidget(), page.getHandHandler(SOUTH)->trickPlacer);
    }
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 0);
    EXPECT_EQ(std::count(page.events.begin(), page.events.end(), "trick"), 0);
}

// A card of the hand that may not be played now (another suit while the hand can follow).
oCard* Revoke(HandController& hand, oCard* legal)
{
    for (oCard* card : hand.shownCards())
        if (card->suit() != legal->suit()) return card;
    return nullptr;
}

TEST_F(EngineBridge, TheUsersCardIsCheckedAgainstTheRequiredPlayAndTheRules)
{
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    ASSERT_TRUE(Engine().loadDealNumber("1000", NORTH, false, false, &page));
    // North declares 1D: East leads, the user plays South (the dummy) and North.
    for (const char* call : {"1d", "p", "p", "p"}) Engine().forceCall(CallStack::callStack().getValueByName(call), &page);
    ASSERT_TRUE(Engine().isHuman(NORTH) && Engine().isHuman(SOUTH));
    for (int seat = 0; seat < 4; ++seat) page.getHandHandler(seat)->loadCurrentHand();
    oCard* lead = UserCard(EAST);
    ASSERT_TRUE(Engine().forcePlayWithRank(lead->rank(), lead->suit(), &page));
    HandController& south = *page.getHandHandler(SOUTH);
    EXPECT_TRUE(south.dummy());
    south.timeToPlay();
    oCard* legal = UserCard(SOUTH);
    oCard* revoke = Revoke(south, legal);
    ASSERT_TRUE(legal->suit() == lead->suit() && revoke != nullptr);

    // An empty required play refuses every card; a listed card passes it.
    page.required = QString();
    legal->click();
    EXPECT_EQ(page.alerts, std::vector<QString>{"not_suggested"});
    page.required = revoke->cardName() + "," + legal->cardName();
    revoke->click();
    EXPECT_EQ(page.alerts.back(), "follow_suit");
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 1);
    EXPECT_TRUE(south.enabled());
    legal->click();
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
    EXPECT_EQ(legal->parentWidget(), south.trickPlacer);
    EXPECT_FALSE(south.enabled());
    EXPECT_TRUE(page.loadedSinglePlay);
    EXPECT_EQ(page.alerts.size(), 2u);

    // West's card 1.0 s later; North's turn marked after 0.1 s and 0.1 s.
    page.required.reset();
    EXPECT_EQ(loop.mNextDelay(), 1.0);
    loop.mRunNext();
    EXPECT_EQ(loop.mNextDelay(), 0.1);
    loop.mRunNext();
    EXPECT_EQ(loop.mNextKind(), CRunLoop::USER_TURN);
    loop.mRunNext();
    HandController& north = *page.getHandHandler(NORTH);
    ASSERT_TRUE(north.enabled());
    EXPECT_FALSE(north.arrowPlacer->isHidden());
    // North's card completes the trick: the winner's arrow shows, North's own does not unless it won.
    UserCard(NORTH)->click();
    EXPECT_EQ(page.events.back(), "trick");
    const int winner = Engine().getCurrentPlayer();
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(page.getHandHandler(seat)->arrowPlacer->isHidden(), seat != winner) << seat;
}

TEST_F(EngineBridge, HintsComeFromTheRulesAndAskingDoesNotCountALead)
{
    lesson.copyRuleFile("guided_deal.txt");
    // North at the bottom: the user leads; the rules' opening lead is the hint.
    ASSERT_TRUE(Engine().initGuidedPlay("guided_deal.txt", 180, &page));
    ASSERT_TRUE(Engine().isHuman(NORTH));
    Engine().getHint(&page);
    Engine().getHint(&page);
    ASSERT_EQ(page.hints.size(), 2u);
    EXPECT_EQ(page.hints[0], "The recommended play is the <font color='Black'>&#9824;</font>2");
    EXPECT_EQ(page.hints[1], page.hints[0]);
    EXPECT_EQ(Engine().guidedPlay()->m_northState.m_timesOnLead, 0);
    // The lead itself counts.
    ASSERT_TRUE(Engine().forcePlayWithRank(DEUCE, SPADES, &page));
    EXPECT_EQ(Engine().guidedPlay()->m_northState.m_timesOnLead, 1);

    // Bidding hints: the rule's call, else the engine's.
    lesson.copyRuleFile("scripted_auction.txt");
    Engine().killTableManager();
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    ASSERT_TRUE(Engine().loadDealNumber("1000", SOUTH, false, false, &page));
    lesson.write("south.txt", "GUIDED_BIDDING\n#BEGIN_RULE { TIMES_BID_RULE SOUTH 0 2H } #END_RULE\n");
    ASSERT_TRUE(Engine().initGuidedBidding("south.txt", &page));
    page.hints.clear();
    Engine().getHint(&page);
    EXPECT_EQ(page.hints, std::vector<QString>{QString::fromUtf8("The recommended bid is 2\u2665")});
    Engine().delete_GB();
    Engine().getHint(&page);
    ASSERT_EQ(page.hints.size(), 2u);
    EXPECT_TRUE(page.hints[1].startsWith("The recommended ")) << page.hints[1].toStdString();
    // No hint while a computer seat is to act.
    Engine().rotateHands(90);
    Engine().getHint(&page);
    EXPECT_EQ(page.hints.size(), 2u);
}

TEST_F(EngineBridge, TakingPlayBackReturnsCardsToTheHandsUntilTheUserIsToAct)
{
    lesson.copyRuleFile("guided_deal.txt");
    ASSERT_TRUE(Engine().initGuidedPlay("guided_deal.txt", 0, &page));
    for (int seat = 0; seat < 4; ++seat) page.getHandHandler(seat)->loadCurrentHand();
    Engine().computerTurnQZT(&page);
    // Play on until South, the user, is to act in the second trick.
    while (Engine().supervisor()->mGetTrickNumber() < 1 || Engine().getCurrentPlayer() != SOUTH) {
        if (!page.events.empty() && page.events.back() == "trick") {
            page.events.push_back("next");
            page.advanceToNextTrick();
        }
        const int seat = Engine().getCurrentPlayer();
        ASSERT_TRUE(loop.mRunNext());
        if (page.getHandHandler(seat)->enabled()) UserCard(seat)->click();
    }
    const int played = 4 * Engine().supervisor()->mGetTrickNumber() + Engine().getNumbersOfPlaysToCurrent();
    ASSERT_GT(Engine().getNumbersOfPlaysToCurrent(), 0);
    // Back: East's lead to the second trick, West's last card of the first
    // and South's own go back; South, the user, is to act again.
    EXPECT_EQ(played, 5);
    Engine().backTrack(&page);
    EXPECT_EQ(Engine().getCurrentPlayer(), SOUTH);
    EXPECT_EQ(Engine().supervisor()->mGetTrickNumber(), 0);
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 2);
    // The trick is drawn again: North's and East's cards in their slots.
    EXPECT_EQ(uCardsOf(page.getHandHandler(NORTH)->trickPlacer).size(), 1u);
    EXPECT_EQ(uCardsOf(page.getHandHandler(EAST)->trickPlacer).size(), 1u);
    EXPECT_TRUE(uCardsOf(page.getHandHandler(WEST)->trickPlacer).empty());
    EXPECT_EQ(page.getHandHandler(SOUTH)->shownCards().size(),
              13u - static_cast<std::size_t>(Engine().supervisor()->mGetTrickNumber()));
    // The user's turn is marked 0.1 s later.
    EXPECT_EQ(loop.mNextKind(), CRunLoop::USER_TURN);
    EXPECT_EQ(loop.mNextDelay(), 0.1);
    // Back to the first trick's start: the dummy is hidden; once more: the auction.
    while (Engine().supervisor()->mGetTrickNumber() > 0 || Engine().getNumbersOfPlaysToCurrent() > 0) {
        const int before = Engine().supervisor()->mGetTrickNumber() * 4 + Engine().getNumbersOfPlaysToCurrent();
        Engine().backTrack(&page);
        ASSERT_LT(Engine().supervisor()->mGetTrickNumber() * 4 + Engine().getNumbersOfPlaysToCurrent(), before);
    }
    EXPECT_FALSE(page.getHandHandler(EAST)->dummy());
    EXPECT_EQ(page.getHandHandler(SOUTH)->shownCards().size(), 13u);
    Engine().backTrack(&page);
    EXPECT_EQ(page.events.back(), "back to auction");
}

TEST_F(EngineBridge, RotationPutsTheUsersSeatAtTheBottom)
{
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    ASSERT_TRUE(Engine().loadDealNumber("7", NORTH, true, true, &page));
    struct sCase {
        int angle;
        int user;
    };
    for (sCase const c : {sCase{90, EAST}, sCase{180, NORTH}, sCase{270, WEST}, sCase{45, WEST}, sCase{0, SOUTH}}) {
        Engine().rotateHands(c.angle);
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Engine().isHuman(seat), seat == c.user) << c.angle;
    }
    EXPECT_EQ(Engine().getVulnarability(), "Both");
}

// A card rule that gives the spade ace to whoever is to play.
class CSpadeAceRule : public CRule {
public:
    bool mCheck(CTableSupervisor const&, sSeatPlayState&) override { return true; }
    sCard mGetCard() override { return sCard(SPADES, ACE); }
};

TEST_F(EngineBridge, ARefusedScriptedMoveStopsThePageNamingItsRule)
{
    // A call the auction does not allow: East's 1C over North's 1S.
    lesson.write("calls.txt", "GUIDED_BIDDING\n#BEGIN_RULE { TIMES_BID_RULE NORTH 0 1S } #END_RULE\n"
                              "#BEGIN_RULE { TIMES_BID_RULE EAST 0 1C } #END_RULE\n");
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    ASSERT_TRUE(Engine().loadDealNumber("1000", NORTH, false, false, &page));
    ASSERT_TRUE(Engine().initGuidedBidding("calls.txt", &page));
    Engine().computerTurnQZT(&page);
    EXPECT_EQ(loop.mNextDelay(), 1.0);
    loop.mRunNext();
    ASSERT_EQ(page.stopped.size(), 1u);
    EXPECT_TRUE(page.stopped[0].contains("rule 2 of the guided-bidding file \"calls.txt\" asks East for 1\u2663"))
        << page.stopped[0].toStdString();
    EXPECT_EQ(page.calls.size(), 1u);  // North's 1S only
    // Nothing is tried again.
    EXPECT_EQ(loop.mPendingCount(), 0);
    Engine().computerTurnQZT(&page);
    EXPECT_EQ(loop.mPendingCount(), 0);
    EXPECT_EQ(page.calls.size(), 1u);

    // A card the seat does not hold.
    lesson.copyRuleFile("guided_deal.txt");
    CTestPage cardPage;
    ASSERT_TRUE(Engine().initGuidedPlay("guided_deal.txt", 0, &cardPage));
    Engine().guidedPlay()->m_rules.insert(Engine().guidedPlay()->m_rules.begin(), new CSpadeAceRule());
    Engine().computerTurnQZT(&cardPage);
    ASSERT_EQ(cardPage.stopped.size(), 1u);
    EXPECT_TRUE(cardPage.stopped[0].contains("rule 1 of the guided-play file \"guided_deal.txt\" asks North to play A\u2660"))
        << cardPage.stopped[0].toStdString();
    EXPECT_EQ(Engine().getNumbersOfPlaysToCurrent(), 0);
    EXPECT_EQ(loop.mPendingCount(), 0);
    EXPECT_FALSE(Engine().forcePlayWithRank(DEUCE, SPADES, &cardPage));
}

TEST_F(EngineBridge, FaultyLessonContentStopsThePageWithItsReason)
{
    lesson.write("broken.txt", "GUIDED_PLAY\n#BEGIN_DEALER_VUL_INFO { SOMEWHERE NONE } #END_DEALER_VUL_INFO\n");
    lesson.write("badcalls.txt", "GUIDED_BIDDING\n#BEGIN_RULE { TIMES_BID_RULE NORTH 0 9Z } #END_RULE\n");
    struct sCase {
        const char* what;
        std::function<bool(CTestPage&)> load;
        const char* message;
    };
    const sCase cases[] = {
        {"a missing guided-play file", [](CTestPage& p) { return Engine().initGuidedPlay("nothere.txt", 0, &p); },
         "The guided-play file of this page cannot be used: The lesson has no file \"nothere.txt\""},
        {"a name outside the data folder", [](CTestPage& p) { return Engine().initGuidedPlay("../lesson.xml", 0, &p); },
         "is not a file name of the lesson's data folder"},
        {"a guided-play file with a fault", [](CTestPage& p) { return Engine().initGuidedPlay("broken.txt", 0, &p); },
         "The guided-play file \"broken.txt\" is refused: line 2: Invalid Dealer"},
        {"a missing guided-bidding file", [](CTestPage& p) { return Engine().initGuidedBidding("none.txt", &p); },
         "The guided-bidding file of this page cannot be used"},
        {"a guided-bidding file with a fault", [](CTestPage& p) { return Engine().initGuidedBidding("badcalls.txt", &p); },
         "The guided-bidding file \"badcalls.txt\" is refused"},
        {"a deal number that is none",
         [](CTestPage& p) { return Engine().initQZTMode(0, &p) && Engine().loadDealNumber("12x4", 0, false, false, &p); },
         "The deal number \"12x4\" of this page is not a deal number."},
    };
    for (sCase const& c : cases) {
        CTestPage casePage;
        Engine().killTableManager();
        Engine().delete_GB();
        EXPECT_FALSE(c.load(casePage)) << c.what;
        ASSERT_EQ(casePage.stopped.size(), 1u) << c.what;
        EXPECT_TRUE(casePage.stopped[0].contains(c.message)) << c.what << ": " << casePage.stopped[0].toStdString();
        EXPECT_EQ(Engine().guidedPlay(), nullptr) << c.what;
        EXPECT_EQ(Engine().guidedBidding(), nullptr) << c.what;
        EXPECT_FALSE(Engine().hasDeal()) << c.what;
    }
}

TEST_F(EngineBridge, TheLessonsCardIsReadIntoBothPartnershipsAndAFaultyOneStopsThePage)
{
    lesson.write("IBL16.ovp", "#START_BIDDING_CONVENTIONS\nBIDDING_SYSTEM ACOL\nJACOBY_TRANSFERS IS_ON\n"
                              "POINT_COUNTING_METHOD SHORT_SUIT_POINT_COUNT\n#END_BIDDING_CONVENTIONS\n");
    ASSERT_TRUE(Engine().initQZTMode(0, &page));
    for (int side = 0; side < 2; ++side) {
        CBiddingConventionCard const card = Engine().supervisor()->mGetPairProfile(static_cast<ePartnership>(side)).m_conventionCard;
        EXPECT_EQ(card.mValue(BIDDING_SYSTEM), ACOL);
        EXPECT_EQ(card.mValue(JACOBY_TRANSFERS), IS_ON);
        EXPECT_EQ(card.mValue(POINT_COUNTING_METHOD), LONG_SUIT_POINT_COUNT);
    }
    // A bad slot name: the page stops, the program goes on, and no table is made.
    Engine().killTableManager();
    lesson.write("IBL16.ovp", "#START_BIDDING_CONVENTIONS\nBIDDING_SYSTEM ACOL\nNO_SUCH_SLOT IS_ON\n");
    CTestPage badPage;
    EXPECT_FALSE(Engine().initQZTMode(0, &badPage));
    ASSERT_EQ(badPage.stopped.size(), 1u);
    EXPECT_EQ(badPage.stopped[0],
              "The lesson's convention card IBL16.ovp cannot be read: line 3: Could not match the string.");
    EXPECT_EQ(Engine().supervisor(), nullptr);
}

}  // namespace

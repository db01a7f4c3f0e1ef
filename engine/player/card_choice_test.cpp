#include "engine/player/card_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/player/bridge_ai.h"
#include "engine/player/card_choice_test_support.h"

namespace {

// The table of the test deal with the eight tricks played: South to lead.
struct sNinthTrick : sPlayTable {
    explicit sNinthTrick(std::string const& more = {})
    {
        mDeal(kTestDeal);
        OpenInterpretations(*this);
        mPlay(kNinthTrickPlay);
        if (!more.empty()) mPlay(more);
    }
};

// ---- The layout list ----

// The card choice of South, on lead at the ninth trick, prepared for search.
std::unique_ptr<CCardChoice> PreparedChoice(sAnalysedSituation& a)
{
    auto choice = std::make_unique<CCardChoice>();
    choice->mBind(a.m_s);
    sCard card = Card("C4");
    bool decided = false;
    if (!choice->mPrepare(card, decided, a.m_marks)) throw "PreparedChoice(): nothing to search";
    return choice;
}


// The hidden cards given directly, in the position after the opening lead
// with dummy to play: East first hidden seat, West second.
struct sLayoutCase {
    const char* name;
    int unseenClubs;
    int unseenDiamonds;
    int eastCount;
    int westCount;
    int level;
    bool eastVoidInClubs;
    int expected;
};

TEST(LayoutList, HowManyLayouts)
{
    const sLayoutCase cases[] = {
        {"no free card: every club fixed by a void", 31, 0, 0, 5, 1, true, 1},
        {"nine free cards split 4-5: every subset", 511, 0, 4, 5, 1, false, 126},
        {"ten free cards split 5-5: every subset", 1023, 0, 5, 5, 1, false, 252},
        {"twenty free cards split 10-10: drawn at random", 8191, 127, 10, 10, 1, false, 10000},
        {"level 0 with five cards on the smaller side: none", 1023, 0, 5, 5, 0, false, 0},
        {"level 0 with four: all of them", 511, 0, 4, 5, 0, false, 126},
    };
    for (const sLayoutCase& c : cases) {
        sPlayTable table;
        table.mDeal(kTestDeal);
        OpenInterpretations(table);
        SetTrickLevels(table, c.level);
        table.mPlay("H9");
        sAnalysedSituation a(table);
        a.m_s.m_knownVoid[EAST][CLUBS] = c.eastVoidInClubs;
        auto choice = std::make_unique<CCardChoice>();
        choice->mBind(a.m_s);
        choice->m_otherVisibleSeat = SOUTH;
        choice->m_firstHiddenSeat = EAST;
        choice->m_secondHiddenSeat = WEST;
        choice->m_firstHiddenCount = c.eastCount;
        choice->m_secondHiddenCount = c.westCount;
        choice->m_unseenCards = tHand();
        choice->m_unseenCards.m_holdings[CLUBS] = c.unseenClubs;
        choice->m_unseenCards.m_lengths[CLUBS] = __builtin_popcount(static_cast<unsigned>(c.unseenClubs));
        choice->m_unseenCards.m_holdings[DIAMONDS] = c.unseenDiamonds;
        choice->m_unseenCards.m_lengths[DIAMONDS] = __builtin_popcount(static_cast<unsigned>(c.unseenDiamonds));
        choice->mCreateDealList(a.m_marks);
        EXPECT_EQ(choice->m_layoutCount, c.expected) << c.name;
        if (c.expected == 0) continue;
        EXPECT_GT(choice->m_totalWeight, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(choice->m_aSearchableDeals[choice->m_layoutCount - 1].m_cumulativeWeight,
                        choice->m_totalWeight)
            << c.name;
        if (c.eastVoidInClubs) {
            EXPECT_EQ(choice->m_aSearchableDeals[0].m_hiddenHands[1].m_holdings[CLUBS], 31);
        }
    }
}

// Every layout gives each hidden seat as many cards as it still holds,
// together exactly the cards nobody has seen, and the true layout is one of them.
TEST(LayoutList, LayoutsAgreeWithThePlaySoFar)
{
    sNinthTrick table;
    SetTrickLevels(table, 1);
    sAnalysedSituation a(table);
    auto choice = PreparedChoice(a);
    EXPECT_EQ(choice->m_firstHiddenSeat, WEST);
    EXPECT_EQ(choice->m_secondHiddenSeat, EAST);
    choice->mCreateDealList(a.m_marks);
    ASSERT_EQ(choice->m_layoutCount, 252);  // ten unseen cards, five each
    bool trueLayoutSeen = false;
    for (int i = 0; i < choice->m_layoutCount; ++i) {
        const sSearchableDeal& layout = choice->m_aSearchableDeals[i];
        EXPECT_EQ(layout.m_hiddenHands[0].mCountTotalLength(), 5);
        EXPECT_EQ(layout.m_hiddenHands[1].mCountTotalLength(), 5);
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            EXPECT_EQ(layout.m_hiddenHands[0].m_holdings[suit] & layout.m_hiddenHands[1].m_holdings[suit], 0);
            EXPECT_EQ(layout.m_hiddenHands[0].m_holdings[suit] | layout.m_hiddenHands[1].m_holdings[suit],
                      choice->m_unseenCards.m_holdings[suit]);
        }
        if (layout.m_hiddenHands[0] == table.m_hands.m_hands[WEST]) {
            trueLayoutSeen = true;
            EXPECT_GT(layout.m_weight, 0.0f);
        }
    }
    EXPECT_TRUE(trueLayoutSeen);
}

// A hidden player who showed at most two points: the layouts that agree
// with it take at least the auction pass's share of the weight (0.7), and
// weigh more on average than those that do not.
TEST(LayoutList, LayoutsAgreeWithTheAuction)
{
    sNinthTrick table;
    SetTrickLevels(table, 1);
    CMeaning weak;
    weak.m_HCP = sRange{0, 2};
    table.m_interpretations[WEST] = CInterpretation();
    table.m_interpretations[WEST] |= weak;
    sAnalysedSituation a(table);
    auto choice = PreparedChoice(a);
    choice->mCreateDealList(a.m_marks);
    float consistent = 0, other = 0;
    int consistentCount = 0;
    for (int i = 0; i < choice->m_layoutCount; ++i) {
        const sSearchableDeal& layout = choice->m_aSearchableDeals[i];
        if (layout.m_violationLevel == 0) {
            consistent += layout.m_weight;
            ++consistentCount;
        } else {
            other += layout.m_weight;
        }
    }
    ASSERT_GT(consistentCount, 0);
    ASSERT_LT(consistentCount, choice->m_layoutCount);
    EXPECT_GE(consistent / choice->m_totalWeight, 0.7f - 1e-4f);
    EXPECT_GT(consistent / consistentCount, other / (choice->m_layoutCount - consistentCount));
}

// ---- The auction check ----

tHand HandOf(std::string const& pbnHand)
{
    tHand hand;
    int suit = SPADES;
    for (std::size_t i = 0; i < pbnHand.size(); ++i) {
        const char c = pbnHand[i];
        if (c == '.') {
            --suit;
            continue;
        }
        const int rank = 1 << std::string("23456789TJQKA").find(c);
        hand.m_holdings[suit] |= rank;
        ++hand.m_lengths[suit];
    }
    return hand;
}

struct sAuctionCase {
    const char* name;
    const char* hand;     // West's hand in the layout, spades first
    const char* certain;  // the part of it every layout shares
    int expected;
};

TEST(AuctionCheck, GradesAgainstTheMeaningsShown)
{
    CMeaning strong;  // 15-17 high-card points
    strong.m_HCP = sRange{15, 17};
    CMeaning weak;
    weak.m_HCP = sRange{0, 5};
    CMeaning ace;
    ace.m_ace[HEARTS] = KNOWLEDGE_YES;
    CMeaning noKing;
    noKing.m_king[SPADES] = KNOWLEDGE_NO;
    CMeaning middle;
    middle.m_HCP = sRange{10, 12};

    struct sCase {
        const char* name;
        CInterpretation interpretation;
        const char* hand;
        const char* certain;
        int expected;
    };
    auto alternatives = [](std::initializer_list<CMeaning> meanings) {
        CInterpretation i;
        for (const CMeaning& m : meanings) i |= m;
        return i;
    };
    CInterpretation denied = alternatives({CMeaning()});
    denied -= middle;
    const sCase cases[] = {
        {"20 against 15-17, 10 certain: slight", alternatives({strong}), "AKQJ.AKQJ..", "AKQJ...", 1},
        {"21, 10 certain: serious", alternatives({strong}), "AKQJ.AKQJ.J.", "AKQJ...", 2},
        {"20, 19 certain: the excess is shared", alternatives({strong}), "AKQJ.AKQJ..", "AKQJ.AKQ..", 0},
        {"21, 19 certain: slight", alternatives({strong}), "AKQJ.AKQJ.J.", "AKQJ.AKQ..", 1},
        {"13 against a minimum of 15: slight", alternatives({strong}), "AKQ.K.J.", "", 1},
        {"11: serious", alternatives({strong}), "AKQ..Q.", "", 2},
        {"a shown ace missing: serious", alternatives({ace}), "AKQ...", "", 2},
        {"a denied king held: serious", alternatives({noKing}), "K32...", "", 2},
        {"a denied king already certain: no penalty", alternatives({noKing}), "K32...", "K...", 0},
        {"fits one of two meanings", alternatives({strong, weak}), "K32...", "", 0},
        {"fits a denied meaning: serious", denied, "AKJ.K..", "", 2},
    };
    for (const sCase& c : cases) {
        sPlayTable table;
        table.mDeal(kTestDeal);
        OpenInterpretations(table);
        table.m_interpretations[WEST] = c.interpretation;
        table.mPlay("H9");
        sAnalysedSituation a(table);
        auto choice = std::make_unique<CCardChoice>();
        choice->mBind(a.m_s);
        choice->m_firstHiddenSeat = EAST;
        choice->m_secondHiddenSeat = WEST;
        CFixedLenVec4<tHand> deal;
        deal[NORTH] = table.m_dealt.m_hands[NORTH];
        deal[SOUTH] = table.m_dealt.m_hands[SOUTH];
        deal[EAST] = HandOf("...");
        deal[WEST] = HandOf(c.hand);
        const CFixedLenVecSuit4<bool> none(false);
        CFixedLenVec2<CFixedLenVecSuit4<bool>> skip;
        EXPECT_EQ(choice->mNewerCheckAuctionViolation(deal, tHand(), HandOf(c.certain), tHand(), tHand(), none,
                                                      a.m_marks, skip),
                  c.expected)
            << c.name;
    }
}

// ---- The likely-play check ----

// Declarer leads the three, dummy wins with the jack, and East, fourth,
// follows with the five while holding Q 9 8 7 6 5: a defender who could have
// beaten the winning card and did not is a serious violation.
TEST(LikelyPlayCheck, FourthHandThatFailsToOvertake)
{
    sPlayTable table;
    table.mContract(THREE_NOTRUMPS, SOUTH);
    ASSERT_TRUE(table.mDeal("N:J4.7654.7654.876 Q98765.3.32.5432 AK3.AKQ2.AKQ.AKQ T2.JT98.JT98.JT9"));
    OpenInterpretations(table);
    table.mPlay("HJ H4 H3 HQ S3 S2 SJ S5");
    sAnalysedSituation a(table);
    auto choice = std::make_unique<CCardChoice>();
    choice->mBind(a.m_s);
    choice->m_firstHiddenSeat = EAST;
    choice->m_secondHiddenSeat = WEST;
    const CFixedLenVecSuit4<bool> none(false);
    CFixedLenVec4<tHand> deal;
    for (int p = NORTH; p <= WEST; ++p) deal[p] = table.m_dealt.m_hands[p];
    EXPECT_EQ(choice->mCheckLikelyPlayViolation(deal, none, a.m_marks), 2);

    // The same cards in a suit whose split every layout shares: not judged.
    for (int p = NORTH; p <= WEST; ++p) deal[p] = table.m_dealt.m_hands[p];
    CFixedLenVecSuit4<bool> spadesForced(false);
    spadesForced[SPADES] = true;
    EXPECT_EQ(choice->mCheckLikelyPlayViolation(deal, spadesForced, a.m_marks), 0);
}

// ---- The smooth duck ----

struct sDuckCase {
    const char* name;
    const char* deal;
    const char* play;
    bool ducks;
    const char* card;
};

TEST(SmoothDuck, SecondHandHonourPatterns)
{
    // West (declarer's left) Q 4 3 under dummy's K T 5; East (declarer's
    // right) K J 9 with small cards under dummy's Q T 7 2.
    const char* leftDeal = "N:KT5.AK2.AKQ2.765 AJ2.T54.876.JT98 9876.QJ3.JT9.AKQ Q43.9876.543.432";
    const char* rightFive = "N:QT72.AKQ2.AKQ.32 KJ943.543.432.54 A8.JT9.JT98.AKQJ 65.876.765.T9876";
    const char* rightFour = "N:QT72.AKQ2.AKQ.32 KJ94.543.432.654 A8.JT9.JT98.AKQJ 653.876.765.T987";
    const char* rightThree = "N:QT72.AKQ2.AKQ.32 KJ9.543.432.7654 A8.JT9.JT98.AKQJ 6543.876.765.T98";
    const sDuckCase cases[] = {
        {"left: the nine led, Q x x under K T x", leftDeal, "H9 H2 H4 HQ S9", true, "S3"},
        {"left: two cards on the table", leftDeal, "H9 H2 H4 HQ S9 S3 S5", false, ""},
        {"declarer's side never ducks so", leftDeal, "H9 H2 H4 HQ S9 S3", false, ""},
        {"right: K J 9 x x under Q T x x", rightFive, "H8 HA H3 H9 S2", true, "S3"},
        {"right: K J 9 x", rightFour, "H8 HA H3 H9 S2", true, "S4"},
        {"right: K J 9 alone", rightThree, "H8 HA H3 H9 S2", false, ""},
    };
    for (const sDuckCase& c : cases) {
        sPlayTable table;
        table.mContract(THREE_NOTRUMPS, SOUTH);
        ASSERT_TRUE(table.mDeal(c.deal)) << c.name;
        OpenInterpretations(table);
        table.mPlay(c.play);
        sAnalysedSituation a(table);
        auto choice = std::make_unique<CCardChoice>();
        choice->mBind(a.m_s);
        sCard card;
        EXPECT_EQ(choice->mSmoothDuck(card, a.m_marks), c.ducks) << c.name;
        if (c.ducks) {
            EXPECT_EQ(card, Card(c.card)) << c.name;
        }
    }
}

// With no card of the suit the agreements allow, there is no duck to make.
TEST(SmoothDuck, NoAllowedCardNoDecision)
{
    sCard card = Card("S9");
    EXPECT_FALSE(CCardChoice::mDuckWith(0, SPADES, card));
    EXPECT_EQ(card, Card("S9"));
    EXPECT_TRUE(CCardChoice::mDuckWith(Card("S4").rank | Card("SQ").rank, SPADES, card));
    EXPECT_EQ(card, Card("S4"));
}

// ---- The card choice ----

// Before the minimum number of layouts each gets the rest of the budget plus
// the planned share of the layouts done, spread over those still owed: a
// choice behind its plan, even past its budget, still gets time to reach the
// minimum. After the minimum the allowance is what is left of the budget,
// negative once over it, so the next solve is stopped before it starts.
TEST(CardChoice, LayoutAllowance)
{
    struct sCase {
        int budget, elapsed, searched, minSearched, allowance;
    };
    const sCase cases[] = {
        {300, 0, 0, 10, 30},     // the first layout: an even share
        {300, 150, 5, 10, 60},   // on plan halfway: (150 + 150) / 5
        {300, 0, 5, 10, 90},     // ahead of plan: (150 + 300) / 5
        {300, 301, 5, 10, 29},   // past the budget but owed layouts: (150 - 1) / 5
        {300, 500, 9, 10, 70},   // the last layout owed: 270 - 200
        {300, 600, 9, 10, -30},  // too far behind even for it
        {300, 100, 10, 10, 200}, // the minimum done: the rest
        {300, 301, 12, 10, -1},  // over the budget: negative
        {1, 0, 3, 10, 0},        // a budget of one tick
        {1, 0, 9, 10, 1},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(CCardChoice::mLayoutAllowance(c.budget, c.elapsed, c.searched, c.minSearched), c.allowance)
            << c.budget << ' ' << c.elapsed << ' ' << c.searched << ' ' << c.minSearched;
}

struct sChoiceCase {
    const char* name;
    const char* play;  // after the eight tricks
    const char* ruleCard;
    bool decided;
    const char* card;
};

TEST(CardChoice, DecisionsWithoutSearch)
{
    const sChoiceCase cases[] = {
        {"equal cards: the lowest, unsearched", "C4 C5", "C9", true, "C8"},
        {"following with a singleton: no search", "S9 C5", "SQ", false, "SQ"},
    };
    for (const sChoiceCase& c : cases) {
        sNinthTrick table(c.play);
        SetTrickLevels(table, 1);
        CBridgeAI ai;
        sAnalysedSituation a(table);
        sCard card = Card(c.ruleCard);
        EXPECT_EQ(ai.mCardChoice().mComputeDoubleDummyPlay(a.m_s, card, ai, a.m_marks), c.decided) << c.name;
        EXPECT_EQ(card, Card(c.card)) << c.name;
        EXPECT_EQ(table.m_communicator.mGetPlayDecisionData().m_count, 0) << c.name;
    }
}

struct sDecision {
    sCard card;
    bool decided = false;
    int layouts = 0;
    bool operator==(const sDecision&) const = default;
};

sDecision DecideAtNinthTrick(int testKind = 0, CTestMarks* marksOut = nullptr)
{
    SetClockSourceForThisThread(SteppingClock);
    sNinthTrick table;
    SetTrickLevels(table, 1);
    table.m_profiles[NORTH_SOUTH].m_testKind = testKind;
    CBridgeAI ai;
    sAnalysedSituation a(table);
    sDecision d;
    d.card = Card("C4");
    d.decided = ai.mCardChoice().mComputeDoubleDummyPlay(a.m_s, d.card, ai, a.m_marks);
    d.layouts = ai.mCardChoice().m_layoutsSearched;
    SetClockSourceForThisThread(nullptr);
    if (marksOut) *marksOut = a.m_marks;
    return d;
}

// The same position, seed and timing give the same layouts and the same card.
TEST(CardChoice, SameDecisionTwiceGivesTheSameCard)
{
    const sDecision first = DecideAtNinthTrick();
    EXPECT_TRUE(first.decided);
    EXPECT_GE(first.layouts, 10);
    const std::string cards[] = {"C4", "CA", "S9"};
    EXPECT_TRUE(std::any_of(std::begin(cards), std::end(cards), [&](std::string const& c) { return Card(c) == first.card; }));
    EXPECT_EQ(DecideAtNinthTrick(), first);
}

// The timing test kind: thirty layouts, and the card never changes.
TEST(CardChoice, TimingTestKindKeepsTheCard)
{
    CTestMarks marks;
    const sDecision d = DecideAtNinthTrick(CCardChoice::kTimingTestKind, &marks);
    EXPECT_FALSE(d.decided);
    EXPECT_EQ(d.card, Card("C4"));
    EXPECT_EQ(d.layouts, CCardChoice::kTimingTestLayouts);
    EXPECT_NE(std::find(marks.mMarks().begin(), marks.mMarks().end(), CCardChoice::kTimingTestKind),
              marks.mMarks().end());
}

// ---- The search gate of the player's request ----

struct sGateCase {
    const char* name;
    const char* play;  // after the eight tricks
    int level;
    bool refineAtLevelZero;
    bool doubleDummyCardplay;
    bool randomPlay;
    bool searched;
};

TEST(CardChoice, WhenThePlayerSearches)
{
    const sGateCase cases[] = {
        {"declarer at level 1", "C4 C5 C8 CK DT", 1, false, false, false, true},
        {"declarer's card that claims the rest", "", 1, false, false, false, false},
        {"the supervisor's double-dummy play instead", "C4 C5 C8 CK DT", 1, false, true, false, false},
        {"a partnership that plays at random", "C4 C5 C8 CK DT", 1, false, false, true, false},
        {"a defender at level 0 at a live table", "C4 C5 C8 CK", 0, true, false, false, true},
        {"a defender at level 0 in an internal table", "C4 C5 C8 CK", 0, false, false, false, false},
    };
    for (const sGateCase& c : cases) {
        SetClockSourceForThisThread(SteppingClock);
        sNinthTrick table(c.play);
        SetTrickLevels(table, c.level);
        for (sPairProfile& profile : table.m_profiles) {
            profile.m_refineAtLevelZero = c.refineAtLevelZero;
            profile.m_doubleDummyCardplay = c.doubleDummyCardplay;
            profile.m_randomPlay = c.randomPlay;
        }
        CBridgeAI ai;
        CAfterOpeningLeadSituation situation = table.mSituation();
        CTestMarks marks;
        const sCard card = ai.mHintPlay(situation, marks);
        SetClockSourceForThisThread(nullptr);
        EXPECT_NE(table.m_hands.m_hands[table.mToPlay()].m_holdings[card.suit] & card.rank, 0) << c.name;
        EXPECT_EQ(table.m_communicator.mGetPlayDecisionData().m_count > 0, c.searched) << c.name;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "engine/bidding/core/situation_test_table.h"

namespace {

constexpr int P = PASS;
constexpr eStopper NONE = STOPPER_NONE;
constexpr eStopper HALF = STOPPER_HALF;
constexpr eStopper FULL = STOPPER_FULL;
constexpr eStopper DOUBLE = STOPPER_DOUBLE;

// Hands as spades.hearts.diamonds.clubs; suit arrays below run clubs to spades.
struct HandCase {
    const char* hand;
    int hcp, quickTricksX2, ptx2, distribution, tp;
    std::array<int, 4> suitPTX2;
    std::array<eStopper, 4> stoppers;
    std::array<int, 4> honors;
    bool balanced;
    eSuit longest, shortest, longerMajor;
};

const HandCase kHands[] = {
    // 4-4-4-1: the highest-ranking of the equal suits is the longest.
    {"5.AK32.KQ32.J432", 13, 6, 6, 2, 15, {0, 2, 4, 0}, {HALF, DOUBLE, DOUBLE, NONE}, {1, 2, 2, 0}, false, HEARTS,
     SPADES, HEARTS},
    // 5-3-3-2 is balanced.
    {"KQJ54.A32.Q76.J4", 13, 4, 8, 1, 14, {0, 0, 2, 6}, {NONE, FULL, FULL, DOUBLE}, {1, 1, 1, 3}, true, SPADES,
     CLUBS, SPADES},
    // A K Q x, A J 9, K x: quick tricks 6 + 2 + 1; A K J 10 is the highest threshold under A K Q 2.
    {"AKQ2.AJ9.K7.8765", 17, 9, 9, 1, 18, {0, 1, 2, 6}, {HALF, FULL, DOUBLE, DOUBLE}, {0, 1, 2, 3}, true, SPADES,
     DIAMONDS, SPADES},
    // Singleton ace and king; A K 10 9 lies between the thresholds A K 3 2 and A K J 2.
    {"A.AKT9.K.QJ76532", 17, 6, 14, 3, 20, {8, 0, 4, 2}, {DOUBLE, NONE, DOUBLE, FULL}, {2, 1, 3, 1}, false, CLUBS,
     SPADES, HEARTS},
    // Q x half, J x x half, K x x full, A J x x x double.
    {"Q2.J32.K54.AJ876", 11, 3, 5, 1, 12, {4, 1, 0, 0}, {DOUBLE, FULL, HALF, HALF}, {2, 1, 1, 1}, true, CLUBS,
     SPADES, HEARTS},
    // A J 9 double, A J 8 full, x x x x half, x x x none.
    {"AJ9.AJ8.5432.432", 10, 4, 4, 0, 10, {0, 0, 2, 2}, {NONE, HALF, FULL, DOUBLE}, {0, 0, 2, 2}, true, DIAMONDS,
     SPADES, SPADES},
    // 5-4-2-2 is not balanced (a second doubleton).
    {"AK432.Q432.J2.32", 10, 4, 6, 2, 12, {0, 0, 0, 6}, {NONE, NONE, FULL, DOUBLE}, {0, 1, 1, 2}, false, SPADES,
     DIAMONDS, SPADES},
};

TEST(BiddingSituation, HandEvaluation)
{
    for (const HandCase& c : kHands) {
        SCOPED_TRACE(c.hand);
        sSituationTable table;
        const CBiddingSituation s = table.mAnalysed(c.hand);
        EXPECT_EQ(s.m_HCP, c.hcp);
        EXPECT_EQ(s.m_quickTricksX2, c.quickTricksX2);
        EXPECT_EQ(s.m_PTX2, c.ptx2);
        EXPECT_EQ(s.m_distributionPoints, c.distribution);
        EXPECT_EQ(s.m_fitAdjustment, 0);
        EXPECT_EQ(s.m_TP, c.tp);
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            EXPECT_EQ(s.m_suitPTX2[suit], c.suitPTX2[suit]) << "suit " << suit;
            EXPECT_EQ(s.m_stopper[suit], c.stoppers[suit]) << "suit " << suit;
            EXPECT_EQ(s.m_suitHonors[suit], c.honors[suit]) << "suit " << suit;
        }
        EXPECT_EQ(s.m_balanced, c.balanced);
        EXPECT_EQ(s.m_longestSuit, c.longest);
        EXPECT_EQ(s.m_shortestSuit, c.shortest);
        EXPECT_EQ(s.m_longerMajor, c.longerMajor);
        EXPECT_EQ(s.m_longestLength, s.m_length[c.longest]);
        EXPECT_EQ(s.m_shortestLength, s.m_length[c.shortest]);
        EXPECT_EQ(s.m_longerMajorLength, s.m_length[c.longerMajor]);
        // Nothing shown by partner: combined ranges are own values plus the full spans.
        EXPECT_EQ(s.m_combinedHCP, (sRange{c.hcp, c.hcp + 37}));
        EXPECT_EQ(s.m_combinedTP, (sRange{c.tp, c.tp + 37}));
        EXPECT_EQ(s.m_combinedLength[c.longest], (sRange{s.m_longestLength, s.m_longestLength + 13}));
    }
}

TEST(BiddingSituation, QuickTricksPerSuit)
{
    // A K Q x 6, A x x 2, K x x 1, singleton K 0, K Q x 2.
    sSituationTable table;
    const CBiddingSituation s = table.mAnalysed("AKQ2.A32.K43.KQ5");
    EXPECT_EQ(s.m_suitQuickTricksX2[SPADES], 6);
    EXPECT_EQ(s.m_suitQuickTricksX2[HEARTS], 2);
    EXPECT_EQ(s.m_suitQuickTricksX2[DIAMONDS], 1);
    EXPECT_EQ(s.m_suitQuickTricksX2[CLUBS], 2);
    const CBiddingSituation k = table.mAnalysed("K.5432.5432.5432");
    EXPECT_EQ(k.m_suitQuickTricksX2[SPADES], 0);
}

TEST(BiddingSituation, PlayingTricksAtEveryLength)
{
    struct Case {
        const char* hand;  // the suit under test is spades
        int ptx2;
    };
    const Case cases[] = {
        {"-.AKQJT9876.5432.", 0},   {"A.KQJT98765.432.", 2},       {"AK.QJT98765.432.", 4},
        {"AKQJT98765432...", 26},   {"AKQJT9876543.2..", 24},      {"AKJ2.QT98765.43.", 5},
        {"AKT9.QJ87654.32.", 4},    {"5432.AKQJT.9876.", 0},       {"AQJ5432.KT98.76.", 12},
        {"T98765432.AKQJ..", 14},   {"KQJT98765432.A..", 22},      {"QJT98765432.AK..", 20},
    };
    for (const Case& c : cases) {
        sSituationTable table;
        const CBiddingSituation s = table.mAnalysed(c.hand);
        EXPECT_EQ(s.mCalculatePTX2(SPADES), c.ptx2) << c.hand;
    }
    // A length no suit can have.
    for (int length : {-1, 14}) {
        sSituationTable table;
        CBiddingSituation s = table.mSituation();
        s.m_length[SPADES] = length;
        try {
            s.mCalculatePTX2(SPADES);
            ADD_FAILURE() << "no failure for length " << length;
        } catch (const char* text) {
            EXPECT_STREQ(text, "CBiddingSituation::mCalculatePtX2()");
        }
    }
}

void SetCard(sPairProfile& profile, eBiddingConventionCardValue system, eBiddingConventionCardValue method)
{
    profile.m_conventionCard.mResetToRequiredConventionsForSystem(system);
    profile.m_conventionCard.mSet(POINT_COUNTING_METHOD, method, false);
}

TEST(BiddingSituation, DistributionPointsByCountingMethod)
{
    struct Case {
        const char* hand;
        eBiddingConventionCardValue method;
        int points;
        std::array<int, 4> perSuit;
    };
    const Case cases[] = {
        {"A.AKT9.K.QJ76532", SHORT_SUIT_POINT_COUNT, 3, {0, 1, 0, 2}},
        {"A.AKT9.K.QJ76532", LONG_SUIT_POINT_COUNT, 3, {3, 0, 0, 0}},
        {"A.AKT9.K.QJ76532", LA_MAJEURE_POINT_COUNT, 4, {2, 0, 0, 2}},
        {"A.AKT9.K.QJ76532", FORUM_D_POINT_COUNT, 2, {3, -1, 0, 0}},
        // La Majeure counts a second five-card suit with more than 5 points.
        {"AKJ54.KQJ32.2.32", LA_MAJEURE_POINT_COUNT, 4, {1, 2, 0, 0}},
        {"AKJ654.KQJ32.2.3", LA_MAJEURE_POINT_COUNT, 7, {2, 2, 0, 1}},
        // Forum D: six cards with the ten and the nine; bare K and Q J lose a point.
        {"AT9876.K.QJ.5432", FORUM_D_POINT_COUNT, 1, {0, -1, -1, 3}},
        {"KQ.AJT92.J432.32", FORUM_D_POINT_COUNT, 1, {0, 0, 2, -1}},
        {"QJ.K98765.A32.54", SHORT_SUIT_POINT_COUNT, 1, {1, 0, 0, 0}},
        {"-.T98765432.5432.", LONG_SUIT_POINT_COUNT, 4, {0, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " method " + std::to_string(c.method));
        sSituationTable table;
        SetCard(table.m_profiles[NORTH_SOUTH], STANDARD_AMERICAN, c.method);
        const CBiddingSituation s = table.mAnalysed(c.hand);
        EXPECT_EQ(s.m_distributionPoints, c.points);
        EXPECT_EQ(s.m_TP, s.m_HCP + c.points + s.m_fitAdjustment);
        for (int suit = CLUBS; suit <= SPADES; ++suit) EXPECT_EQ(s.m_suitDistributionPoints[suit], c.perSuit[suit]);
    }
}

// Partner's shown values for the fit tests.
struct Shown {
    int suit;
    sRange length;
    bool bid;  // shown by a bid of the suit
};

struct FitCase {
    const char* name;
    eBiddingConventionCardValue system;
    std::vector<Shown> partner;
    sRange ownHearts;  // own shown heart length
    const char* hand;
    std::array<int, 4> adjustment;
    int tp;
};

const FitCase kFits[] = {
    {"major fit: one more for a trump suit longer than shown, and shortness", STANDARD_AMERICAN,
     {{HEARTS, {5, 13}, true}}, {3, 13}, "K32.A8762.5.Q432", {0, 1, 1, 0}, 13},
    {"major fit shown already: shortness only", STANDARD_AMERICAN, {{HEARTS, {5, 13}, true}}, {5, 13},
     "K32.A8762.5.Q432", {0, 1, 0, 0}, 12},
    {"no fit: partner's suit adds nothing", STANDARD_AMERICAN, {{DIAMONDS, {4, 13}, true}}, {0, 13},
     "AK32.Q5432.-.J432", {0, -3, 0, 0}, 10},
    {"eight-card minor fit with two trumps", STANDARD_AMERICAN, {{CLUBS, {6, 13}, true}, {SPADES, {4, 13}, false}},
     {0, 13}, "Q2.AK32.KJ432.76", {-1, 0, 0, -1}, 13},
    {"long minor fit: length and shortness", STANDARD_AMERICAN, {{CLUBS, {6, 13}, true}}, {0, 13},
     "5.A32.K432.AQ432", {2, 0, 0, 1}, 18},
    {"Forum D fit", FORUM_D, {{CLUBS, {6, 13}, true}}, {0, 13}, "5.A32.K432.AQ432", {3, 0, 0, 2}, 20},
    {"a suit of eight or more is its own fit", STANDARD_AMERICAN, {}, {0, 13}, "-.T98765432.5432.", {2, 0, 0, 2},
     10},
    {"La Majeure nine-card major fit", LA_MAJEURE, {{HEARTS, {5, 13}, false}}, {0, 13}, "K.QJ32.A5432.432",
     {0, 0, 2, 1}, 14},
};

TEST(BiddingSituation, FitAdjustments)
{
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(c.name);
        sSituationTable table;
        SetCard(table.m_profiles[NORTH_SOUTH], c.system, SHORT_SUIT_POINT_COUNT);
        table.m_dealer = SOUTH;
        table.mCalls({P, P, P, P});  // South to act again; North's call is number 2
        for (const Shown& shown : c.partner) {
            table.m_meanings[NORTH].m_length[shown.suit] = shown.length;
            if (shown.bid) (*table.m_callMeanings)[2].m_strainShown[shown.suit] = true;
        }
        table.m_meanings[NORTH].m_TP = {12, 21};
        table.m_meanings[SOUTH].m_length[HEARTS] = c.ownHearts;
        const CBiddingSituation s = table.mAnalysed(c.hand);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            EXPECT_EQ(s.m_suitFitAdjustment[suit], c.adjustment[suit]) << "suit " << suit;
        EXPECT_EQ(s.m_TP, c.tp);
        EXPECT_EQ(s.m_TP, s.m_HCP + s.m_distributionPoints + s.m_fitAdjustment);
        EXPECT_EQ(s.m_combinedTP, (sRange{c.tp + 12, c.tp + 21}));
    }
}

TEST(BiddingSituation, FindDeclarer)
{
    sSituationTable table;
    table.m_dealer = NORTH;
    // North 1NT, South 3NT over East's 2H: North declares notrump.
    table.mCalls({ONE_NOTRUMP, TWO_HEARTS, THREE_NOTRUMPS, P, P});
    const CBiddingSituation s = table.mSituation();  // East to act
    EXPECT_EQ(s.mFindDeclarer(NOTRUMP, NORTH_SOUTH), NORTH);
    EXPECT_EQ(s.mFindDeclarer(HEARTS, EAST_WEST), EAST);
    // East's side has not bid spades: East, who is to call, would declare them.
    EXPECT_EQ(s.mFindDeclarer(SPADES, EAST_WEST), EAST);
    try {
        s.mFindDeclarer(SPADES, NORTH_SOUTH);
        ADD_FAILURE() << "no failure";
    } catch (const char* text) {
        EXPECT_STREQ(text, "CBiddingSituation::mFindDeclarer");
    }
}

bool Legal(int call, const sSituationTable& table)
{
    if (call == PASS) return true;
    if (call == DBL) return table.m_doubleAllowed;
    if (call == REDOUBLE) return table.m_redoubleAllowed;
    return mIsBid(call) && call >= table.m_lowestBid;
}

// The one test that draws random calls: the generator is shared by the whole
// program run and its first draws are known.
TEST(BiddingSituation, RandomCallsAreLegalAndStartAtTwoClubs)
{
    sSituationTable table;
    table.m_profiles[NORTH_SOUTH].m_randomPlay = true;
    CTestMarks marks;
    std::string chart = "Opening", path = "yn";
    EXPECT_EQ(table.mSituation().mHintCall(marks, false, chart, path), TWO_CLUBS);
    EXPECT_EQ(chart, "Opening");
    EXPECT_EQ(path, "yn");

    // Random auctions run to their end with legal calls only.
    for (int deal = 0; deal < 50; ++deal) {
        sSituationTable auction;
        auction.m_dealer = static_cast<ePlayer>(deal % 4);
        int passes = 0;
        while (auction.m_numCalls < kMaxCalls && !(passes == 3 && auction.m_highestBid != 0) && passes < 4) {
            const int call = auction.mSituation().mRandomCall();
            ASSERT_TRUE(Legal(call, auction)) << call << " after " << auction.m_numCalls << " calls";
            passes = call == PASS ? passes + 1 : 0;
            auction.mCall(call);
        }
    }
    // No bid left: pass or, where allowed, a double.
    sSituationTable top;
    top.mCalls({SEVEN_NOTRUMPS});
    for (int i = 0; i < 20; ++i) {
        const int call = top.mSituation().mRandomCall();
        EXPECT_TRUE(call == PASS || call == DBL) << call;
    }
}

TEST(BiddingSituation, HintWithNoSuitableChartFails)
{
    // The 1NT opener after partner's 2C carrying the code of a Cappelletti answer: no
    // registered chart continues that.
    sSituationTable table;
    table.mCall(ONE_NOTRUMP, TYPE_OPENING_BID);
    table.mCall(PASS);
    table.mCall(TWO_CLUBS, TYPE_CAPPELLETTI_ANSWER);
    table.mCall(PASS);
    ParsePbnHand("AKQ2.AJ9.K7.8765", table.m_hand);
    CBiddingSituation s = table.mSituation();
    CTestMarks marks;
    std::string chart, path;
    try {
        s.mHintCall(marks, true, chart, path);
        ADD_FAILURE() << "no failure";
    } catch (const char* text) {
        EXPECT_EQ(std::string(text), "CComputeChart::mChooseAndCompute()");
    }
    // The analyses ran before the hand-over.
    EXPECT_EQ(s.m_HCP, 17);
    EXPECT_EQ(s.m_partner, SOUTH);
}

}  // namespace

namespace {

// Every legal auction, seen by every player to act with any hand and any
// shown ranges, is analysed without a failure.
TEST(BiddingSituation, AnalysesNeverFailOnLegalAuctions)
{
    std::mt19937 random(20110428);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int deal = 0; deal < 200; ++deal) {
        sSituationTable table;
        table.m_dealer = static_cast<ePlayer>(deal % 4);
        table.m_vulnerability[pick(0, 1)] = true;
        const CDeal cards(static_cast<long>(deal + 1));
        int passes = 0;
        while (!(passes == 3 && table.m_highestBid != 0) && passes < 4) {
            for (CMeaning& shown : table.m_meanings) {
                const int low = pick(0, 20);
                shown.m_TP = {low, pick(low, 37)};
                shown.m_length[pick(0, 3)] = {pick(0, 6), 13};
                shown.m_bestFit = static_cast<eSuit>(pick(0, 5));
            }
            table.m_hand = cards.m_hands[table.mToAct()];
            CBiddingSituation s = table.mSituation();
            CTestMarks marks;
            ASSERT_NO_THROW({
                s.mGeneralCaseAnalysis(marks);
                s.mInterpAnalysis(marks);
                s.mBiddingSpecificAnalysis(marks);
            }) << "deal " << deal << " call " << table.m_numCalls;
            EXPECT_EQ(s.m_TP, s.m_HCP + s.m_distributionPoints + s.m_fitAdjustment);

            // The next call: mostly passes and cheap bids, now and then a double.
            int call = PASS;
            const int roll = pick(0, 9);
            if (roll < 3 && table.m_lowestBid <= SEVEN_NOTRUMPS) {
                call = table.m_lowestBid + (pick(0, 4) < 4 ? 0 : 16);
                if (!mIsBid(call)) call = table.m_lowestBid;
            } else if (roll == 3 && table.m_doubleAllowed) {
                call = DBL;
            } else if (roll == 4 && table.m_redoubleAllowed) {
                call = REDOUBLE;
            }
            passes = call == PASS ? passes + 1 : 0;
            table.mCall(call);
        }
    }
}

}  // namespace

// The opener's second call after a strong 1C and partner's negative 1D, pass,
// double or redouble: the calls through the real chooser and critic, and
// their explanations.
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

// The strong 1C and the next three calls.
std::vector<sRespCall> OneClub(int second, int third, int fourth)
{
    // second is the left-hand opponent's call, third is partner's and fourth the right-hand
    // opponent's, so the opener is next to speak.
    return StrongClubCalls({ONE_CLUB, second, third, fourth});
}

// Each row gives a label, the auction, the card settings, the hand, the expected call and the
// expected path. Hands are written spades, hearts, diamonds, clubs. The path holds a y or n for
// each decision of the walk, so a row also fails when the right call is reached by a different
// route.
TEST(P1C1D, OpenerRebidsAfterTheNegative)
{
    const std::vector<sRespCall> negative = OneClub(PASS, ONE_DIAMOND, PASS);
    // The notrump rows probe the edges of the ranges: with a 10-12 opening, 18 points bid 1NT and
    // 19 bid 2NT. The same 20-point hand bids 1NT with a 15-17 card but 2NT with a 12-14 one. The
    // labels count high cards: AKQ2.KJ2.AQ2.J32 is 9 + 4 + 6 + 1 = 20.
    const std::vector<sPrecisionCase> cases = {
        // Balanced: the range of the rebid follows the card's 1NT opening.
        {"20 balanced, 1NT 15-17", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}, "AKQ2.KJ2.AQ2.J32",
         ONE_NOTRUMP, "ynny"},
        {"20 balanced, 1NT 12-14", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}}, "AKQ2.KJ2.AQ2.J32",
         TWO_NOTRUMPS, "ynny"},
        {"25 balanced, 1NT 15-17", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}, "AKQ2.AKJ.AQ2.Q32",
         THREE_NOTRUMPS, "ynny"},
        {"25 balanced, 1NT 12-14", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}}, "AKQ2.AKJ.AQ2.Q32",
         TWO_NOTRUMPS, "ynny"},
        {"19 balanced, 1NT 10-12", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_10_12}}, "AKQ2.KJ2.AQ2.432",
         TWO_NOTRUMPS, "ynny"},
        {"18 balanced, 1NT 10-12", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_10_12}}, "AKQ2.KJ2.AJ2.432",
         ONE_NOTRUMP, "ynny"},
        // 4-4-4-1: the cheaper four-card major, never the singleton.
        {"4-4-4-1 with four hearts", negative, {}, "AK32.KQ32.AJ32.2", ONE_HEART, "ynnnnn"},
        {"4-4-4-1 with a singleton heart", negative, {}, "AK32.2.AJ32.KQ32", ONE_SPADE, "ynnnnn"},
        // Unbalanced: a natural rebid at the cheapest level, the strong major at two.
        {"five clubs and a singleton", negative, {}, "K32.2.AQ32.AKJ32", TWO_CLUBS, "ynnnny"},
        {"22 with five hearts", negative, {}, "AK2.AKQ32.AQ32.2", TWO_HEARTS, "ynnny"},
        {"22 with five-five majors", negative, {}, "AKQ32.AKJ32.A2.2", TWO_SPADES, "ynnny"},
        // The one-suiter bids three of its suit.
        {"seven solid hearts", negative, {}, "A2.AKQJ432.K2.A2", THREE_HEARTS, "yny"},
    };
    ExpectPrecisionCalls(cases, "P1C1D");
}

// A path of yny means the third decision took the hand as one-suited; one that starts with ynn
// went on to the ordinary rebids. The first two hands differ only in clubs, 32 against K2, which
// lifts PTX2 from 18 to 19 and turns 1H into 3H.
TEST(P1C1D, OneSuiterNeedsTrickValuesAndLength)
{
    const std::vector<sRespCall> negative = OneClub(PASS, ONE_DIAMOND, PASS);
    struct sShape {
        const char* hand;
        // The values the analysis must arrive at, the second one for the hand's longest suit.
        int ptx2, suitPtx2;
        int call;
        const char* path;
    };
    // Hands at the trick thresholds: PTX2 18 is never one-suited; 19 with a
    // 7-card suit worth 12 is; the same values in a six-card minor are not,
    // in a six-card major they are.
    const sShape shapes[] = {
        {"AK.AQJ5432.A2.32", 18, 12, ONE_HEART, "ynnnny"},
        {"AK.AQJ5432.A2.K2", 19, 12, THREE_HEARTS, "yny"},
        {"AK.A2.AKQJT2.K32", 19, 12, TWO_DIAMONDS, "ynnnny"},
        {"AKQJT2.AK.A2.K32", 19, 12, THREE_SPADES, "yny"},
    };
    for (sShape const& c : shapes) {
        // Names the hand in any failure below, since the rows all run through the same assertions.
        SCOPED_TRACE(c.hand);
        sPrecisionAuction auction(negative, {});
        CBiddingSituation situation = auction.table.mAnalysed(c.hand);
        // The inputs of the decision are checked before its result, so a failure shows whether the
        // valuation of the hand moved or the thresholds did.
        EXPECT_EQ(situation.m_PTX2, c.ptx2);
        EXPECT_EQ(situation.m_suitPTX2[situation.m_longestSuit], c.suitPtx2);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "P1C1D");
        EXPECT_EQ(choice.path, c.path);
    }
}

// In these paths the first letter is y when partner bid 1D, and the second then tells that an
// opponent acted over it. Otherwise the first letter is n, and the second is y when partner passed
// and n when partner doubled or redoubled.
TEST(P1C1D, CompetitiveRebids)
{
    // Some hands recur so that only the auction changes. KQ2.AJ2.KQ32.A32 bids 1NT over a 1S
    // overcall, doubles a 1NT overcall, bids 1NT after 1S, pass, pass, cue bids 2S after 1S,
    // double, pass, and bids 2NT after 1S, double, 2D.
    const std::vector<sPrecisionCase> cases = {
        // An opponent acted over the negative.
        {"1H overcall, spade suit", OneClub(PASS, ONE_DIAMOND, ONE_HEART), {}, "AKJ32.32.AQ2.KQ2", ONE_SPADE,
         "yyy"},
        {"1S overcall, balanced with a stopper", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {}, "KQ2.AJ2.KQ32.A32",
         ONE_NOTRUMP, "yyy"},
        {"1S overcall, 22 HCP cue bids", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {}, "A2.AKQ2.KQ32.AQ2",
         TWO_SPADES, "yyy"},
        {"double of 1D, 22 HCP redoubles", OneClub(PASS, ONE_DIAMOND, DBL), {}, "A2.AKQ2.KQ32.AQ2", REDOUBLE,
         "yyy"},
        {"1S overcall, 4-4-4-1 short in spades doubles", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {},
         "2.AQ32.AQ32.KQ32", DBL, "yyy"},
        {"2S overcall, a five-card minor too high", OneClub(PASS, ONE_DIAMOND, TWO_SPADES), {},
         "A32.K2.AK2.QJ432", PASS, "yyn"},
        {"2H overcall, six clubs at three", OneClub(PASS, ONE_DIAMOND, TWO_HEARTS), {}, "A2.32.AK2.KQJ432",
         THREE_CLUBS, "yyn"},
        {"1NT overcall, balanced doubles", OneClub(PASS, ONE_DIAMOND, ONE_NOTRUMP), {}, "KQ2.AJ2.KQ32.A32", DBL,
         "yyn"},
        {"2D overcall, stopper and 19", OneClub(PASS, ONE_DIAMOND, TWO_DIAMONDS), {}, "KQ2.AJ2.KQ3.AJ32",
         TWO_NOTRUMPS, "yyn"},
        // Partner passed the opponents' call.
        {"1S, pass, pass: no stopper, no five-card suit: pass", OneClub(ONE_SPADE, PASS, PASS), {},
         "5432.AKQ2.AKJ2.2", PASS, "ny"},
        {"1S, pass, pass: three cards in every unbid suit doubles", OneClub(ONE_SPADE, PASS, PASS), {},
         "32.AQ2.AK32.KQ32", DBL, "ny"},
        {"1S, pass, pass: stopper and 18 bids 1NT", OneClub(ONE_SPADE, PASS, PASS), {}, "KQ2.AJ2.KQ32.A32",
         ONE_NOTRUMP, "ny"},
        {"double, pass, pass: 22 redoubles", OneClub(DBL, PASS, PASS), {}, "A2.AKQ2.KQ32.AQ2", REDOUBLE, "ny"},
        {"pass, pass, 1S: 22 cue bids the spades", OneClub(PASS, PASS, ONE_SPADE), {}, "A2.AKQ2.KQ32.AQ2",
         TWO_SPADES, "ny"},
        {"1H, pass, pass: 22 with five spades jumps", OneClub(ONE_HEART, PASS, PASS), {}, "AKQ32.2.AQ32.AK2",
         TWO_SPADES, "ny"},
        // Partner doubled or redoubled.
        {"1S, double, pass: balanced 18 with a stopper cue bids", OneClub(ONE_SPADE, DBL, PASS), {},
         "KQ2.AJ2.KQ32.A32", TWO_SPADES, "nn"},
        {"1S, double, 2D: stopper in both bids notrump", OneClub(ONE_SPADE, DBL, TWO_DIAMONDS), {},
         "KQ2.AJ2.KQ32.A32", TWO_NOTRUMPS, "nn"},
        {"1S, double, pass: six hearts", OneClub(ONE_SPADE, DBL, PASS), {}, "2.AKJ432.KQ2.A32", TWO_HEARTS,
         "nn"},
        {"double, redouble, pass: nothing to cue, pass", OneClub(DBL, REDOUBLE, PASS), {}, "432.AQ2.AK32.KQ2",
         PASS, "nn"},
        {"double, redouble, 1S: cue bids the spades", OneClub(DBL, REDOUBLE, ONE_SPADE), {}, "5432.A2.AK32.KQ2",
         TWO_SPADES, "nn"},
    };
    ExpectPrecisionCalls(cases, "P1C1D");
}

TEST(P1C1D, DeclinesOtherAuctions)
{
    // The first test has the chart bid notrump with this same hand, so a refusal here must come
    // from the auction and not from the cards.
    const char* hand = "AKQ2.KJ2.AQ2.J32";
    // The checks vary partner's answer, then the opening, then the system. They assert only that
    // this chart is not the one chosen, not which chart takes over.
    EXPECT_NE(ChartFor(OneClub(PASS, ONE_HEART, PASS), {}, hand), "P1C1D");
    EXPECT_NE(ChartFor(OneClub(PASS, ONE_NOTRUMP, PASS), {}, hand), "P1C1D");
    EXPECT_NE(ChartFor(StrongClubCalls({ONE_DIAMOND, PASS, ONE_HEART, PASS}), {}, hand), "P1C1D");
    EXPECT_NE(ChartFor(OneClub(PASS, ONE_DIAMOND, PASS), {}, hand, SAYC), "P1C1D");
    // A 1C that is not typed as the opening.
    sPrecisionAuction untyped({}, {});
    // The calls repeat the negative auction, but only the bids are given, without a type; matching
    // bids alone must not be enough for the chart.
    untyped.mCalls({{ONE_CLUB}, {PASS}, {ONE_DIAMOND}, {PASS}});
    EXPECT_NE(untyped.mChoose(hand).chart, "P1C1D");
}

TEST(P1C1D, TraceNamesTheChartAndEveryNode)
{
    sPrecisionAuction auction(OneClub(PASS, ONE_DIAMOND, PASS), {});
    auction.table.m_profiles[NORTH_SOUTH].m_traceFlowcharts = true;
    // The first test records the path ynnnnn for this hand, ending in the same 1H.
    CBiddingSituation situation = auction.table.mAnalysed("AK32.KQ32.AJ32.2");
    CTestMarks marks;
    std::string chart, path;
    // Capture starts right before the choice and ends with GetCapturedStdout, so anything printed
    // while the auction was set up stays out of the comparison.
    testing::internal::CaptureStdout();
    // recordPath is false: the trace must be printed all the same, while path stays empty, as the
    // last line of the test checks.
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chart, path), ONE_HEART);
    // The text is matched exactly, the chart's name first and then the nodes in the order visited,
    // so renaming, adding or reordering a node on this route breaks the test.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "flowchart P1C1D\nRootNode\npartner1D\npartner1DNoInterference\nnotOneSuited\nunbalancedHand\n"
              "normalRebid\n");
    EXPECT_EQ(path, "");
}

// Each row gives a label, the auction, the card settings, the call to explain, its expected type
// and a number, then a function that checks the details. The number is 0 except for the takeout
// double, where it is the 5 of kForTakeout.
TEST(P1C1D, Explanations)
{
    const std::vector<sRespCall> negative = OneClub(PASS, ONE_DIAMOND, PASS);
    const tSlotValues nt1517 = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}};
    const std::vector<sPrecisionExplanation> cases = {
        {"1H natural", negative, {}, ONE_HEART, TYPE_NEW_SUIT, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[HEARTS].m_min, 5);
             EXPECT_TRUE(m.m_strainShown[HEARTS]);
         }},
        {"1NT by the 15-17 card: 18-20", negative, nt1517, ONE_NOTRUMP, TYPE_NOTRUMP, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_HCP, (sRange{18, 20}));
             // The top of m_TP lies one above the top of m_HCP in a notrump range.
             EXPECT_EQ(m.m_TP, (sRange{18, 21}));
             EXPECT_EQ(m.m_length[HEARTS], (sRange{2, 4}));
         }},
        {"1NT by the 14-16 card: 17-19", negative, {{ONE_NT_OPENING_RANGE, ONE_NT_14_16}}, ONE_NOTRUMP, TYPE_NOTRUMP,
         0, [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{17, 19})); }},
        {"2S strong, game forcing", negative, {}, TWO_SPADES, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             // mAfterNegative passes true to Forcing here, which has to set both flags.
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(m.m_HCP.m_min, 22);
         }},
        {"3H one-suiter", negative, {}, THREE_HEARTS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[HEARTS].m_min, 7);
             EXPECT_EQ(m.m_PTX2.m_min, 10);
         }},
        {"takeout double of 1S", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {}, DBL, TYPE_TAKEOUT_DOUBLE, 5,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[CLUBS].m_min, 3);
             // The overcalled suit keeps its default minimum of 0, because the loop in mDoInterp
             // skips it.
             EXPECT_EQ(m.m_length[SPADES].m_min, 0);
         }},
        {"cue bid over 1S", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {}, TWO_SPADES, TYPE_OPPONENTS_SUIT, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             // The floor of 22 applies to m_TP as well as m_HCP: this row checks the one, the
             // strong 2S row the other.
             EXPECT_EQ(m.m_TP.m_min, 22);
         }},
        {"cheapest hearts over 1S is natural", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {}, TWO_HEARTS, TYPE_NONE,
         0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[HEARTS].m_min, 5);
             // A minimum of 0 means that no strength is claimed. The jump in the next row differs
             // by one more heart and a floor of 22.
             EXPECT_EQ(m.m_HCP.m_min, 0);
         }},
        {"jump in hearts over 1S is strong", OneClub(PASS, ONE_DIAMOND, ONE_SPADE), {}, THREE_HEARTS, TYPE_NONE,
         0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[HEARTS].m_min, 6);
             EXPECT_EQ(m.m_HCP.m_min, 22);
         }},
        {"after pass, pass, 1S: 2C is natural", OneClub(PASS, PASS, ONE_SPADE), {}, TWO_CLUBS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[CLUBS].m_min, 5);
             // After partner's pass a natural suit bid gets a ceiling of 22, which the same kind
             // of bid over interference after 1D does not have.
             EXPECT_EQ(m.m_HCP.m_max, 22);
         }},
        {"after 1S, pass, pass: 1NT", OneClub(ONE_SPADE, PASS, PASS), nt1517, ONE_NOTRUMP, TYPE_NOTRUMP, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // The helper passes 17 and 18 for this 1NT instead of 16 and 17, but a 15-17 card
             // ignores both and gives 18-20 as it does after 1D.
             EXPECT_EQ(m.m_HCP, (sRange{18, 20}));
             // At most four clubs, where 1NT after an undisturbed 1D allows five: this explanation
             // starts from FlatPattern.
             EXPECT_EQ(m.m_length[CLUBS], (sRange{2, 4}));
         }},
        {"after 1S, double, pass: 2H is natural and forcing", OneClub(ONE_SPADE, DBL, PASS), {}, TWO_HEARTS,
         TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             // Forcing, yet without extra strength: 2H is the cheapest heart bid, so the jump
             // branch does not apply.
             EXPECT_EQ(m.m_HCP.m_min, 0);
         }},
    };
    ExpectPrecisionExplanations(cases);
}

TEST(P1C1D, DoubleOfANotrumpOvercallShowsNothing)
{
    // 1NT ranks below 2S, so it is the lack of a suit, not the height of the overcall, that makes
    // this a penalty double.
    sPrecisionAuction auction(OneClub(PASS, ONE_DIAMOND, ONE_NOTRUMP), {});
    const CCallInfo info = auction.mExplain(DBL);
    EXPECT_EQ(info.m_type, TYPE_PENALTY_DOUBLE);
}

TEST(P1C1D, EveryLegalCallIsExplained)
{
    // Between them these auctions reach all four helpers: 1D followed by a pass, a double or a
    // bid, then partner's pass, double and redouble. After 4S each suit's cheapest bid is at the
    // five level, which exercises the high end of the level tests.
    const std::vector<std::vector<sRespCall>> auctions = {
        OneClub(PASS, ONE_DIAMOND, PASS),      OneClub(PASS, ONE_DIAMOND, DBL),
        OneClub(PASS, ONE_DIAMOND, TWO_NOTRUMPS), OneClub(ONE_SPADE, PASS, PASS),
        OneClub(DBL, PASS, PASS),              OneClub(PASS, PASS, DBL),
        OneClub(ONE_NOTRUMP, DBL, PASS),       OneClub(DBL, REDOUBLE, PASS),
        OneClub(ONE_SPADE, DBL, REDOUBLE),     OneClub(FOUR_SPADES, PASS, PASS),
    };
    for (auto const& calls : auctions) {
        // A new auction for each entry, so no calls carry over from the one before.
        sPrecisionAuction auction(calls, {});
        ExpectEveryCallExplained(auction);
    }
}

TEST(P1C1D, EveryHandGetsALegalCall)
{
    // Hands of every shape in each kind of auction: the chart's own call is
    // legal (the critic has nothing to mend) and no node throws.
    const std::vector<std::vector<sRespCall>> auctions = {
        OneClub(PASS, ONE_DIAMOND, PASS),  OneClub(PASS, ONE_DIAMOND, ONE_SPADE),
        OneClub(PASS, ONE_DIAMOND, DBL),   OneClub(PASS, ONE_DIAMOND, THREE_NOTRUMPS),
        OneClub(ONE_SPADE, PASS, PASS),    OneClub(DBL, PASS, PASS),
        OneClub(PASS, PASS, TWO_HEARTS),   OneClub(ONE_NOTRUMP, DBL, PASS),
        OneClub(DBL, REDOUBLE, PASS),      OneClub(ONE_SPADE, DBL, REDOUBLE),
        OneClub(FIVE_DIAMONDS, PASS, PASS), OneClub(SEVEN_SPADES, DBL, PASS),
    };
    // The {{}} holds one empty set of card settings, so each auction is run with the defaults.
    // After 7S, double, pass the opener has no higher bid and nothing to double or redouble: pass
    // is the only legal call, and the chart has to find it.
    ExpectLegalCalls(auctions, {{}}, "P1C1D");
}

}  // namespace

// The Overcall chart through the chart framework and its critics: the call
// made directly over an opening on the right, by which path, and what each
// such call is taken to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bidding/competitive/competitive_test_table.h"
#include "engine/bidding/competitive/overcall.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// The name a test compares with the chart that produced a call, so a hand reaching the expected
// call through some other chart still fails.
constexpr const char* kOvercall = "Overcall";

// An empty sSides changes no agreement, so rows using it run on the defaults. Weak jump overcalls
// are on by default: tests wanting strong jumps switch WEAK_JUMP_OVERCALLS off themselves.
const sSides kSayc;
// The first inner list holds the agreements of the side that overcalls. Hands throughout are
// written spades, hearts, diamonds, clubs, parted by dots.
const sSides kGhestem{{{COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS}}};
const sSides kWeakJumps{{{WEAK_JUMP_OVERCALLS, IS_ON}, {FOUR_CARD_OVERCALLS, IS_OFF}}};
// The second list belongs to the opening side: the defence is ours, the notrump range theirs. This
// set and the next differ in that range alone, which lets the rows show the penalty double moving
// with it.
const sSides kCappelletti12to14{{{DEFENSE_TO_1NT, CAPPELLETTI}}, {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}}};
const sSides kCappelletti15to17{{{DEFENSE_TO_1NT, CAPPELLETTI}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
const sSides kDont{{{DEFENSE_TO_1NT, DONT}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
const sSides kLandy{{{DEFENSE_TO_1NT, LANDY}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
const sSides kBrozel{{{DEFENSE_TO_1NT, BROZEL}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
// The opponents' weak twos are stated here because the meaning of a two-level opening decides
// which branch of the chart is taken. This set and kLeaping differ in LEAPING_MICHAELS alone.
const sSides kWeakTwos{{{LEAPING_MICHAELS, IS_OFF}}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
const sSides kLeaping{{{LEAPING_MICHAELS, IS_ON}}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
// The first list stays empty since Flannery is the openers' agreement; it turns their 2D into an
// artificial opening with its own branch in the chart.
const sSides kFlannery{{}, {{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}};
// The limit includes the named bid: with it set to 4S, a double of 4S itself is still for
// take-out.
const sSides kLimit4S{{{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4S}}};
const sSides kLimit5D{{{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_5D}}};

// The situation of the player after the auction, analysed, with the hand.
CBiddingSituation Analysed(sSituationTable& table, std::vector<sTypedCall> const& auction, sSides const& sides,
                           const char* hand, eVul vul = kNone)
{
    // The auction is laid on the caller's table, which keeps it after the return. A test can
    // therefore analyse a hand here and later ask table.mSituation() to interpret a call at the
    // same point of the auction.
    SetUpAuction(table, auction, sides, vul);
    return table.mAnalysed(hand);
}

// Passes before the opening do not matter, but a call after it does: PASS PASS 1S is suitable,
// while 1H PASS and 1H PASS PASS are not, nor is an auction without an opening.
TEST(OvercallChart, SuitableOnlyDirectlyOverTheOpening)
{
    struct sCase {
        std::vector<sTypedCall> auction;
        bool suitable;
    } const cases[] = {
        {{ONE_HEART}, true},
        {{PASS, PASS, ONE_SPADE}, true},
        {{ONE_HEART, PASS}, false},
        {{PASS, PASS}, false},
        {{ONE_HEART, PASS, PASS}, false},
    };
    // The chart is taken from the registry and asked directly, without the chooser, so the answer
    // is this chart's own and does not depend on which other charts would fit.
    COvercallComputeChart const& chart = CChartRegistry::mInstance().m_overcall.m_compute;
    for (sCase const& c : cases) {
        sSituationTable table;
        // The hand is the same in every case, so a differing answer can come from the auction
        // alone. A fresh table for each case keeps one auction from carrying over into the next.
        CBiddingSituation situation = Analysed(table, c.auction, kSayc, "AQ32.K32.K32.Q32");
        CTestMarks marks;
        EXPECT_EQ(chart.mSuitable(situation, marks), c.suitable) << c.auction.size() << " calls";
    }
}

// Over a suit opening, equal lengths go to the higher suit even when the lower is stronger: with
// Q432 of spades and K432 of diamonds over 1H, spades are expected. Over 1NT tricks decide: 98765
// of spades loses to AKQJ2 of diamonds, and exchanging the two holdings turns the answer round.
TEST(OvercallChart, OvercallSuitSkipsTheOpenedSuitAndRanksEqualSuitsOverNotrumpByTricks)
{
    struct sCase {
        int opening;
        const char* hand;
        eSuit suit;
        int length;
    } const cases[] = {
        {ONE_HEART, "KQ32.AJ9832.32.2", SPADES, 4},      // the longest suit was opened
        {ONE_HEART, "2.AJ983.Q432.K32", DIAMONDS, 4},   // the longest other suit
        {ONE_HEART, "Q432.AJ983.K432.", SPADES, 4},     // of equals the higher
        {ONE_DIAMOND, "KQ432.2.J8432.32", SPADES, 5},    // the longest suit stands
        {ONE_NOTRUMP, "98765.2.AKQJ2.32", DIAMONDS, 5},  // equal suits: more tricks
        {ONE_NOTRUMP, "AKQJ2.2.98765.32", SPADES, 5},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.hand);
        sSituationTable table;
        CBiddingSituation situation = Analysed(table, {c.opening}, kSayc, c.hand);
        COvercallComputeSituation compute(situation);
        CTestMarks marks;
        std::string path;
        // The chosen suit and its length are read after the computation has run. The call it
        // returns and the path are dropped, because this test concerns the choice of suit and not
        // whether the suit gets bid.
        compute.mCompute(marks, false, path);
        EXPECT_EQ(compute.m_overcallSuit, c.suit);
        EXPECT_EQ(compute.m_overcallLength, c.length);
    }
}

TEST(OvercallChart, OverOneOfASuit)
{
    // Each row ends with the expected call, the chart and the path, one letter for each question
    // answered. The first letters sort the opening: y is one of a suit, ny 1NT, nny Flannery, nnny
    // a weak two. The seventh letter here is the 1NT overcall: KJ2 in the opened diamonds gives
    // ynnnnny, a singleton gives n there and the path runs on to the double.
    ExpectCalls({
        // "DoubleOrPass": no five-card suit, no take-out shape.
        {"17 HCP doubles", "AKQ2.AK2.J2.5432", {ONE_CLUB}, kSayc, kNone, DBL, kOvercall, "ynnnnnnnnn"},
        {"16 HCP passes", "AKQ2.AK2.32.5432", {ONE_CLUB}, kSayc, kNone, PASS, kOvercall, "ynnnnnnnnn"},
        // Ghestem two-suiters.
        {"Ghestem majors over 1C", "KQ432.QJ432.32.2", {ONE_CLUB}, kGhestem, kNone, TWO_DIAMONDS, kOvercall, "yy"},
        {"Ghestem spades-diamonds over 1H", "KQ432.2.QJ432.32", {ONE_HEART}, kGhestem, kNone, THREE_CLUBS, kOvercall,
         "yy"},
        {"Ghestem spades-clubs over 1H", "KQ432.2.32.QJ432", {ONE_HEART}, kGhestem, kNone, TWO_HEARTS, kOvercall,
         "yy"},
        // The 1NT overcall.
        {"1NT over 1D", "AQ32.K32.KJ2.Q32", {ONE_DIAMOND}, kSayc, kNone, ONE_NOTRUMP, kOvercall, "ynnnnny"},
        {"a singleton in the opened suit fails", "AQ32.KQ32.2.KJ32", {ONE_DIAMOND}, kSayc, kNone, DBL, kOvercall,
         "ynnnnnnyy"},
        {"five hearts over 1C refuse 1NT", "KQ2.AQ432.K32.K2", {ONE_CLUB}, kSayc, kNone, DBL, kOvercall,
         "ynnnnnnyy"},
        // Simple overcalls and weak jumps.
        {"one-level overcall, 10 HCP", "KQJ32.32.K32.Q32", {ONE_HEART}, kSayc, kNone, ONE_SPADE, kOvercall,
         "ynnnnnnynyyy"},
        {"9 HCP do not overcall", "KQJ32.32.K32.432", {ONE_HEART}, kSayc, kNone, PASS, kOvercall,
         "ynnnnnnynyynnnnn"},
        {"weak jump with four spade points", "KJ8765.Q32.Q32.2", {ONE_CLUB}, kWeakJumps, kNone, TWO_SPADES, kOvercall,
         "ynnnnnnnyynnnny"},
        {"weak jump refused with three", "QJ8765.K32.Q32.2", {ONE_CLUB}, kWeakJumps, kNone, PASS, kOvercall,
         "ynnnnnnnyynnnny"},
    });
}

// The third letter of the path is the penalty double. Against 15-17 a balanced hand doubles on 15;
// against 12-14, AQ32.K32.K32.Q32 counts 6+3+3+2=14 and doubles, while a jack for the club queen
// makes 13 and passes. Length can replace points: AKQJ32.K32.32.32 doubles a strong notrump on 13.
TEST(OvercallChart, DefencesAgainstOneNotrump)
{
    // A path can end at the same place and still give different calls, so both columns matter. The
    // three DONT rows share nynny: 21 balanced points pass, weak five-card majors with three
    // points pass, and KQ876.QJ876 with eight bids 2H. A conventional bid also takes away its
    // natural use: under Landy 2C shows the majors, so a good club suit must pass.
    ExpectCalls({
        {"balanced 15 against 15-17", "AQ32.KJ2.K32.Q32", {ONE_NOTRUMP}, kCappelletti15to17, kNone, DBL, kOvercall,
         "nyy"},
        {"13 HCP with six solid cards", "AKQJ32.K32.32.32", {ONE_NOTRUMP}, kCappelletti15to17, kNone, DBL, kOvercall,
         "nyy"},
        {"balanced 14 against 12-14", "AQ32.K32.K32.Q32", {ONE_NOTRUMP}, kCappelletti12to14, kNone, DBL, kOvercall,
         "nyy"},
        {"balanced 13 against 12-14", "AQ32.K32.K32.J32", {ONE_NOTRUMP}, kCappelletti12to14, kNone, PASS, kOvercall,
         "nynyn"},
        {"DONT never doubles for penalty", "AKQ2.AK2.KQ2.432", {ONE_NOTRUMP}, kDont, kNone, PASS, kOvercall,
         "nynny"},
        {"DONT with 5 HCP passes", "Q8765.J8765.32.2", {ONE_NOTRUMP}, kDont, kNone, PASS, kOvercall, "nynny"},
        {"DONT majors", "KQ876.QJ876.32.2", {ONE_NOTRUMP}, kDont, kNone, TWO_HEARTS, kOvercall, "nynny"},
        {"Landy majors", "AQ32.KJ32.K32.32", {ONE_NOTRUMP}, kLandy, kNone, TWO_CLUBS, kOvercall, "nynnnnnny"},
        {"Landy does not bid clubs naturally", "A2.K32.432.KQJ32", {ONE_NOTRUMP}, kLandy, kNone, PASS, kOvercall,
         "nynnnnnnnnnnn"},
        {"Brozel 4-4-4-1 bids the singleton", "AK32.KQ32.AJ32.2", {ONE_NOTRUMP}, kBrozel, kNone, THREE_CLUBS,
         kOvercall, "nynnnnnynny"},
        {"Cappelletti majors", "KQ432.AQ432.K2.2", {ONE_NOTRUMP}, kCappelletti15to17, kNone, TWO_DIAMONDS,
         kOvercall, "nynyy"},
    });
}

// The fifth letter of the path is the 2NT overcall. The first four hands all hold 17 HCP, so shape
// and stopper decide between them, not strength.
TEST(OvercallChart, DefencesAgainstWeakTwos)
{
    // Five hearts refuse 2NT over 2D, where hearts can still be bid at the two level, but not over
    // 2S, where they would need the three level. The take-out double likewise turns on shape:
    // 4-1-4-4 with 12 points doubles 2H, while 4-3-2-4 with 13 passes.
    ExpectCalls({
        {"2NT with K x in spades", "K2.AQ32.KJ32.A32", {TWO_SPADES}, kWeakTwos, kNone, TWO_NOTRUMPS, kOvercall,
         "nnnyy"},
        {"2NT refused with a singleton ace", "A.KQ32.KJ32.A432", {TWO_SPADES}, kWeakTwos, kNone, DBL, kOvercall,
         "nnnynnnnyy"},
        {"2NT refused with five hearts over 2D", "A2.KQ432.KJ3.A32", {TWO_DIAMONDS}, kWeakTwos, kNone, TWO_HEARTS,
         kOvercall, "nnnynnnnnyyy"},
        {"2NT with five hearts over 2S", "KJ2.KQ432.A32.A2", {TWO_SPADES}, kWeakTwos, kNone, TWO_NOTRUMPS, kOvercall,
         "nnnyy"},
        {"Leaping Michaels over 2H", "AKJ32.2.KQJ32.32", {TWO_HEARTS}, kLeaping, kNone, FOUR_DIAMONDS, kOvercall,
         "nnnynny"},
        {"take-out double of 2H", "AK32.2.Q432.K432", {TWO_HEARTS}, kWeakTwos, kNone, DBL, kOvercall, "nnnynnnnyy"},
        {"13 outside hearts, 4-3-2-4 passes", "AK32.432.Q2.KJ32", {TWO_HEARTS}, kWeakTwos, kNone, PASS, kOvercall,
         "nnnynnnnnn"},
    });
}

// The hand has only 3+2+1=6 HCP and passes, so no Leaping Michaels bid comes about, yet the mark
// must be there. Recording the mark only when the convention is bid would break this.
TEST(OvercallChart, LeapingMichaelsTestPointIsMarkedWhateverTheOutcome)
{
    sSituationTable table;
    SetUpAuction(table, {TWO_SPADES}, kWeakTwos, kNone);
    // The profile has to be changed after the auction is set up and before the hand is analysed.
    // That is why this test calls the two steps itself instead of going through Analysed.
    table.m_profiles[EAST_WEST].m_testKind = 508;
    CBiddingSituation situation = table.mAnalysed("32.K32.Q432.J432");
    CTestMarks marks;
    std::string chartName, path;
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), PASS);
    // Finding 508 anywhere among the marks is enough; other marks and their order are left open.
    EXPECT_NE(std::find(marks.mMarks().begin(), marks.mMarks().end(), 508), marks.mMarks().end());
}

// These rows cover the branches left over: a three-level preempt, Flannery, a strong 2C and a
// four-level opening.
TEST(OvercallChart, OverOtherOpenings)
{
    // Over 4S both hands hold 13 HCP, and only the ninth letter differs: 1-4-4-4 answers y and
    // doubles, 2-4-3-4 answers n and passes. Against Flannery the two suit bids are artificial: 2H
    // comes from a hand with one heart and 2S from a hand with one spade and both minors.
    ExpectCalls({
        {"first-seat 3D, 14 TP, five spades", "AKJ32.K32.2.Q432", {THREE_DIAMONDS}, kSayc, kNone, THREE_SPADES,
         kOvercall, "nnnnyyny"},
        {"Flannery: 4-4-4-1, singleton heart", "AK32.2.KJ32.Q432", {TWO_DIAMONDS}, kFlannery, kNone, TWO_HEARTS,
         kOvercall, "nny"},
        {"Flannery: 5-5 minors", "2.32.KQJ32.AQ432", {TWO_DIAMONDS}, kFlannery, kNone, TWO_SPADES, kOvercall, "nny"},
        {"strong 2C: 4-4-4-1 with 15 HCP", "AK32.KQ32.K432.2", {TWO_CLUBS}, kSayc, kNone, DBL, kOvercall,
         "nnnnnyy"},
        {"4S: take-out double with 4-4-4-1", "2.AK32.KJ32.Q432", {FOUR_SPADES}, kLimit4S, kNone, DBL, kOvercall,
         "nnnnnnnny"},
        {"4S: 4-4-3-2 with 13 HCP passes", "32.AK32.KJ3.Q432", {FOUR_SPADES}, kLimit4S, kNone, PASS, kOvercall,
         "nnnnnnnnn"},
    });
}

// No auction that opens directly on the right makes the chart throw or give
// a call the auction does not allow.
TEST(OvercallChart, EveryOpeningGivesALegalCall)
{
    // The hands are picked for their extremes: 27 HCP, none at all, a solid seven-card suit, an
    // eleven-card suit with a void, and several two-suiters. A void is written as nothing between
    // or after the dots.
    const std::vector<const char*> hands = {"AKQJ2.AKQ2.A2.A2", "2.32.543.AKQJ876", "AQ32.K32.K32.Q32", "KQ432.QJ432.32.2",
                           "AKJ32.2.KQJ32.32", "98765.2.AKQJ2.32", "A.KQJ98765432.2.", "5432.5432.432.32"};
    // The named sets come first, then further defences to 1NT and other bidding systems, each in a
    // set of its own so that a failure points at one agreement.
    const std::vector<sSides> agreements = {kSayc, kGhestem, kWeakJumps, kDont, kBrozel, kLeaping, kFlannery,
                                 sSides{{{DEFENSE_TO_1NT, ROBINSON}}}, sSides{{{DEFENSE_TO_1NT, MECKWELL}}},
                                 sSides{{{DEFENSE_TO_1NT, MULTI_LANDY}}}, sSides{{{DEFENSE_TO_1NT, ASTRO}}},
                                 sSides{{{DEFENSE_TO_1NT, HELLO}}}, sSides{{{BIDDING_SYSTEM, LA_MAJEURE}}},
                                 sSides{{{BIDDING_SYSTEM, FORUM_D}}}};
    // The braces build an auction holding one call, the opening itself; parentheses would ask for
    // a vector of that many elements. With nothing after the opening, the next player sits
    // directly over it.
    auto direct = [](int opening) { return std::vector<sTypedCall>{opening}; };
    ExpectLegalCallsAfterEveryOpening(direct, agreements, hands, kOvercall);
}

// ---- Explanations --------------------------------------------------------------------

bool HasLength(CMeaning const& m, int suit, int least, int most = 13)
{
    // Both ends must match exactly; a shown range that is wider or narrower fails even if it
    // overlaps. Leaving out the last argument means no upper limit, since a suit has thirteen
    // cards.
    return m.m_length[suit].m_min == least && m.m_length[suit].m_max == most;
}

// Alternatives are checked by position, so putting them in another order in the interpretation
// breaks these tests even when the meaning as a whole is unchanged.
TEST(OvercallExplanations, OverOneOfASuit)
{
    const sSides michaels{{{MICHAELS_CONVENTION, IS_ON}, {UNUSUAL_NT_CONVENTION, IS_OFF}}};
    // The third value is the riskiness of simple overcalls and the fourth that of weak jumps, as
    // the rows using these sets show. At riskiness 2 a one-level overcall is expected from 9 TP,
    // and at -2 a two-level overcall from 12.
    const sSides risk2{{}, {}, 2, 0};
    const sSides riskMinus2{{}, {}, -2, 0};
    const sSides weakJumps1{{{WEAK_JUMP_OVERCALLS, IS_ON}}, {}, 0, 1};
    ExpectExplanations({
        {"1NT over 1D: majors at most four", {ONE_DIAMOND}, kSayc, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             // A failed ASSERT leaves this lambda at once, so the later reads of alternative 1
             // never go past the end of the list.
             ASSERT_GE(info.m_alternatives.size(), 2u);
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(info.m_type, TYPE_NOTRUMP);
             EXPECT_TRUE(HasLength(m, HEARTS, 2, 4) && HasLength(m, SPADES, 2, 4) && HasLength(m, CLUBS, 2, 5));
             EXPECT_EQ(m.m_stoppers[DIAMONDS].m_min, STOPPER_FULL);
             // The extra parentheses are needed: without them the comma inside the braces would
             // split the macro's arguments.
             EXPECT_EQ(m.m_HCP, (sRange{16, 18}));
             // Over a minor also fifteen HCP with an honour of the opened suit.
             EXPECT_EQ(info.m_alternatives[1].m_HCP, (sRange{15, 15}));
             // The chart's own 1NT hand over 1D, AQ32.K32.KJ2.Q32, depends on this alternative. It
             // counts 6+3+4+2=15, one short of the first range, and its KJ of diamonds gives four
             // points where two are asked. A lone jack would not do.
             EXPECT_EQ(info.m_alternatives[1].m_suitHCP[DIAMONDS].m_min, 2);
         }},
        {"1NT over 1S: hearts may be five", {ONE_SPADE}, kSayc, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             // Over 1D the limit was four, since five hearts could be bid at the one level. Over
             // 1S hearts would have to go to the two level, so a five-card suit may be held in
             // 1NT.
             EXPECT_TRUE(HasLength(info.m_alternatives[0], HEARTS, 2, 5));
             // Over a major too fifteen HCP with an honour of the opened suit.
             ASSERT_GE(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[1].m_HCP, (sRange{15, 15}));
             EXPECT_EQ(info.m_alternatives[1].m_suitHCP[SPADES].m_min, 2);
         }},
        {"take-out double of 1H", {ONE_HEART}, kSayc, kNone, DBL,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_TAKEOUT_DOUBLE);
             EXPECT_EQ(info.m_convention, CONVENTION_FOR_TAKEOUT);
             // The exact count guards the fixed indices below up to 7. The alternatives are
             // separate ways to qualify, and a hand needs to fit just one of them.
             ASSERT_EQ(info.m_alternatives.size(), 8u);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 16);
             EXPECT_EQ(info.m_alternatives[1].m_stoppers[HEARTS].m_min, STOPPER_FULL);
             EXPECT_EQ(info.m_alternatives[2].m_length[HEARTS].m_max, 3);
             EXPECT_TRUE(info.m_alternatives[2].m_strainShown[SPADES]);
             // The same shape on twelve HCP and twelve TP.
             CMeaning const& twelve = info.m_alternatives[3];
             EXPECT_EQ(twelve.m_HCP.m_min, 12);
             EXPECT_EQ(twelve.m_TP.m_min, 12);
             EXPECT_TRUE(HasLength(twelve, HEARTS, 0, 3) && HasLength(twelve, SPADES, 3, 5));
             // This one trades points for shape. KJ97.T.KT96.QJ64 has 4+0+3+3=10 HCP, too few for
             // the twelve above, but with one heart and four cards in each other suit it doubles.
             CMeaning const& fourCards = info.m_alternatives[4];
             EXPECT_EQ(fourCards.m_TP.m_min, 10);
             EXPECT_TRUE(HasLength(fourCards, HEARTS, 0, 1) && HasLength(fourCards, SPADES, 4, 5) &&
                         HasLength(fourCards, CLUBS, 4, 5));
             // A five-card suit too strong to overcall, weak jumps played.
             for (int i : {5, 6, 7}) {
                 // One alternative for each suit other than hearts, with spades last. Both limits
                 // must hold at once.
                 EXPECT_EQ(info.m_alternatives[i].m_PTX2.m_min, 18);
                 EXPECT_EQ(info.m_alternatives[i].m_TP.m_min, 18);
             }
             EXPECT_TRUE(HasLength(info.m_alternatives[7], SPADES, 5));
         }},
        {"Michaels 2H over 1H", {ONE_HEART}, michaels, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_MICHAELS);
             EXPECT_EQ(info.m_convention, CONVENTION_MICHAELS);
             EXPECT_TRUE(info.m_forcing);
             ASSERT_EQ(info.m_alternatives.size(), 4u);
             // The array runs beside the alternatives: 0 and 1 are the weaker range with diamonds
             // and clubs, 2 and 3 the stronger range with the same two suits. Together the ranges
             // meet at 15 and 16, leaving no strength out above three points.
             const int minors[] = {DIAMONDS, CLUBS, DIAMONDS, CLUBS};
             for (int i = 0; i < 4; ++i) {
                 CMeaning const& m = info.m_alternatives[i];
                 EXPECT_EQ(m.m_length[SPADES].m_min, 5);
                 EXPECT_EQ(m.m_length[minors[i]].m_min, 5);
                 EXPECT_EQ(m.m_HCP, i < 2 ? (sRange{3, 15}) : (sRange{16, CMeaning::m_maxPossibleHCP}));
             }
         }},
        {"Ghestem 2C over 1C is natural", {ONE_CLUB}, kGhestem, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             // Under Ghestem the cue-bid shows two suits over 1H, but over 1C the majors are shown
             // by 2D, so 2C is free to mean clubs.
             EXPECT_EQ(info.m_type, TYPE_SIMPLE_OVERCALL);
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[CLUBS]);
         }},
        {"unusual 2NT over 1S", {ONE_SPADE}, sSides{{{UNUSUAL_NT_CONVENTION, IS_ON}}}, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_UNUSUAL_NOTRUMP);
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[CLUBS] && info.m_alternatives[0].m_strainShown[DIAMONDS]);
         }},
        {"2NT without the unusual notrump means nothing", {ONE_SPADE}, sSides{{{UNUSUAL_NT_CONVENTION, IS_OFF}}}, kNone,
         TWO_NOTRUMPS, [](CCallInfo const& info) { EXPECT_EQ(info.m_type, TYPE_NONE); }},
        {"weak jump to 3C over 1H, riskiness 1", {ONE_HEART}, weakJumps1, kNone, THREE_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_convention, CONVENTION_WEAK_JUMP_OVERCALL);
             // The count depends on the height of the jump as well as on riskiness: with the same
             // agreements 3C over 1H, a single jump, has four alternatives, and 3S, a double jump,
             // has two.
             EXPECT_EQ(info.m_alternatives.size(), 4u);
         }},
        {"weak jump to 3S over 1H, riskiness 1", {ONE_HEART}, weakJumps1, kNone, THREE_SPADES,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 2u); }},
        {"two-level overcall, riskiness -2", {ONE_SPADE}, riskMinus2, kNone, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 12); }},
        {"one-level overcall, riskiness 2", {ONE_HEART}, risk2, kNone, ONE_SPADE,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_SIMPLE_OVERCALL);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 9);
         }},
        {"pass over 1H", {ONE_HEART}, kSayc, kNone, PASS,
         [](CCallInfo const& info) {
             // A pass over a one-level opening carries information, so it has an upper limit and
             // something in m_denied. Over 2C with the same agreements m_denied must stay empty.
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 18);
             EXPECT_FALSE(info.m_denied.empty());
         }},
        {"pass over 2C", {TWO_CLUBS}, kSayc, kNone, PASS,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_denied.empty()); }},
    });
}

// Each hand makes its call through the chooser, and one alternative of the
// call's explanation holds the hand's points and lengths.
TEST(OvercallExplanations, CallsHoldTheHandsThatMakeThem)
{
    // Switching weak jumps off changes what a jump promises and which strong hands must double
    // first, so several hands below give their call only under this set.
    const sSides strongJumps{{{WEAK_JUMP_OVERCALLS, IS_OFF}}};
    struct {
        const char* what;
        const char* hand;
        int opening;
        sSides sides;
        int call;
    } const cases[] = {
        {"4-4-4-1 ten count doubles", "KJ97.T.KT96.QJ64", ONE_HEART, kSayc, DBL},
        {"over 1D", "KJ97.QJ64.2.KT96", ONE_DIAMOND, kSayc, DBL},
        // Too strong for a simple overcall, the five-card suit doubles first.
        {"seven playing tricks in two suits", "AKJT9.KQJ96.6.32", ONE_CLUB, strongJumps, DBL},
        {"strong two-suiter, weak jumps played", "KQJT9765.AQT42..", ONE_CLUB, kSayc, DBL},
        {"1NT over 1D on fifteen HCP with the king third", "AQ32.K32.KJ2.Q32", ONE_DIAMOND, kSayc, ONE_NOTRUMP},
        {"strong jump on seven playing tricks and 16 TP", "5.KQJT62.86.AK53", ONE_DIAMOND, strongJumps, TWO_HEARTS},
        {"1NT over 1H on fifteen HCP with the king third", "AJ76.K93.K65.A63", ONE_HEART, kSayc, ONE_NOTRUMP},
        {"strong jump on seven playing tricks and 11 TP", "5.QJT854..QJT752", ONE_SPADE, strongJumps, THREE_HEARTS},
        {"double of 1S on twelve HCP with three clubs and diamonds", "732.AQ74.T87.KQJ", ONE_SPADE, kSayc, DBL},
        {"3D over 3C on seven diamonds and 14 TP", "A53.A.KT98764.T9", THREE_CLUBS, kSayc, THREE_DIAMONDS},
        {"weak jump on three HCP", "QJT732.843.63.43", ONE_DIAMOND, kSayc, TWO_SPADES},
        {"weak jump to game in a major on twelve HCP", "A8.AKJT9542.92.5", ONE_DIAMOND, kSayc, FOUR_HEARTS},
        {"penalty double of 1NT on 13 HCP and eight diamonds", "J5.Q.AQJ98764.QJ", ONE_NOTRUMP, kSayc, DBL},
        {"2NT over a weak two on 19 HCP and 20 TP", "AJ.K764.AK9.AT54", TWO_DIAMONDS, kSayc, TWO_NOTRUMPS},
        {"Michaels on eleven HCP", "J5.A7643.KQJT7.T", ONE_SPADE, kSayc, TWO_SPADES},
        {"3D over a weak two on twelve HCP and 15 TP", "KQJ3.J4.JT7653.A", TWO_HEARTS, kSayc, THREE_DIAMONDS},
        {"cuebid of a weak two on nine playing tricks and 18 TP", ".KQJT.AKQT63.T72", TWO_SPADES, kSayc, THREE_SPADES},
        {"double of 3C on eighteen HCP with two spades", "AJ.AK64.Q9754.A3", THREE_CLUBS, strongJumps, DBL},
        {"1NT over 1S beside a singleton queen", "KQ94.AQJ82.A94.Q", ONE_SPADE, strongJumps, ONE_NOTRUMP},
        {"1NT over 1S beside a singleton ace", "AQJ7.J8432.A.KJ3", ONE_SPADE, strongJumps, ONE_NOTRUMP},
        {"2S over a strong 2D on seven playing tricks", "KJT8754.KQ6.86.7", TWO_DIAMONDS,
         sSides{{{WEAK_JUMP_OVERCALLS, IS_OFF}}, {{TWO_LEVEL_OPENINGS, STRONG_TWOS}}}, TWO_SPADES},
        {"3H over 3D on six hearts and 13 TP", "7.KQ8632.QJ8.K96", THREE_DIAMONDS, strongJumps, THREE_HEARTS},
        {"double of 4H on quick tricks beside a singleton heart", "A876.2.A9864.AK7", FOUR_HEARTS, strongJumps, DBL},
        {"double of 4S on quick tricks with three spades", "A73.JT82.AK.AKJ5", FOUR_SPADES, strongJumps, DBL},
        {"double of 3D on 14 TP beside a singleton diamond", "QJT4.A62.7.AJ973", THREE_DIAMONDS, strongJumps, DBL},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sSituationTable table;
        CBiddingSituation situation = Analysed(table, {c.opening}, c.sides, c.hand);
        CTestMarks marks;
        std::string chartName, path;
        // ASSERT rather than EXPECT, because explaining the listed call says nothing about a hand
        // that chose another one. A failure ends the whole test, and the trace names the hand.
        ASSERT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), c.call);
        ASSERT_EQ(chartName, kOvercall);
        CCallInfo info;
        // The call is interpreted from the table's situation after the auction, while the
        // comparison that follows uses the situation analysed with the hand. An empty string from
        // it means that some alternative fits.
        table.mSituation().mInterpretCall(c.call, marks, info);
        EXPECT_EQ(ExplanationLeavesOut(info, situation), "");
    }
}

// The same call is checked under differing agreements and conditions. A natural 2H over a 15-17
// notrump, for one, needs an m_PTX2 of 11 when not vulnerable and 13 when vulnerable.
TEST(OvercallExplanations, OverOneNotrump)
{
    const sSides multiLandy{{{DEFENSE_TO_1NT, MULTI_LANDY}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
    const sSides meckwell{{{DEFENSE_TO_1NT, MECKWELL}}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
    ExpectExplanations({
        {"Brozel 3NT", {ONE_NOTRUMP}, kBrozel, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_BROZEL);
             EXPECT_TRUE(info.m_alert);
         }},
        {"Multi-Landy double", {ONE_NOTRUMP}, multiLandy, kNone, DBL,
         [](CCallInfo const& info) {
             // Type and convention are separate fields and need not agree: this double is typed as
             // take-out but carries the penalty convention. Code that reads one cannot infer the
             // other.
             EXPECT_EQ(info.m_type, TYPE_TAKEOUT_DOUBLE);
             EXPECT_EQ(info.m_convention, CONVENTION_FOR_PENALTY);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 16);
         }},
        {"Cappelletti double against 12-14", {ONE_NOTRUMP}, kCappelletti12to14, kNone, DBL,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 14); }},
        {"Cappelletti 2C against 15-17", {ONE_NOTRUMP}, kCappelletti15to17, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_CAPPELLETTI);
             EXPECT_EQ(info.m_convention, CONVENTION_CAPPELLETTI);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 13);
         }},
        {"natural 2H against 15-17", {ONE_NOTRUMP}, sSides{{}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}}, kNone,
         TWO_HEARTS, [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 11); }},
        {"natural 2H vulnerable", {ONE_NOTRUMP}, sSides{{}, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}}, kWe, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 13); }},
        {"Landy 2D is natural", {ONE_NOTRUMP}, kLandy, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alternatives[0].m_strainShown[DIAMONDS]); }},
        {"DONT 4C shows clubs", {ONE_NOTRUMP}, kDont, kNone, FOUR_CLUBS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 5); }},
        {"Meckwell 3H", {ONE_NOTRUMP}, meckwell, kNone, THREE_HEARTS,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             // Six hearts exactly and seven or more are kept apart so that the longer suit can
             // have its own minimums, checked below as 10 TP and 9 HCP.
             EXPECT_TRUE(HasLength(info.m_alternatives[0], HEARTS, 6, 6));
             EXPECT_EQ(info.m_alternatives[1].m_length[HEARTS].m_min, 7);
             EXPECT_EQ(info.m_alternatives[1].m_TP.m_min, 10);
             EXPECT_EQ(info.m_alternatives[1].m_HCP.m_min, 9);
         }},
    });
}

TEST(OvercallExplanations, OverHigherOpenings)
{
    // The limits are tested on both sides and at the edge. With 3S as the limit a double of 3H is
    // take-out, with 3H a double of 3S is for penalty; at a 5D limit 5D itself is take-out and 5H,
    // one step higher, is penalty.
    const sSides limit3S{{{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_3S}}};
    const sSides limit3H{{{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_3H}}};
    ExpectExplanations({
        {"Flannery double shows diamonds", {TWO_DIAMONDS}, kFlannery, kNone, DBL,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_FLANNERY_DEFENCE);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 5);
         }},
        {"Flannery 3C is natural", {TWO_DIAMONDS}, kFlannery, kNone, THREE_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_FLANNERY_DEFENCE);
             // A natural bid keeps the type of the Flannery defence but has no convention, which
             // is what sets it apart from the artificial bids of the same defence.
             EXPECT_EQ(info.m_convention, 0);
         }},
        {"Leaping Michaels 4C over 2H", {TWO_HEARTS}, kLeaping, kNone, FOUR_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_LEAPING_MICHAELS);
             ASSERT_EQ(info.m_alternatives.size(), 4u);
             EXPECT_TRUE(HasLength(info.m_alternatives[0], SPADES, 5, 5));
         }},
        {"4C over a weak 2D is a strong jump", {TWO_DIAMONDS}, kLeaping, kNone, FOUR_CLUBS,
         [](CCallInfo const& info) {
             // Leaping Michaels is on here too, but 4C over 2D is not read as that convention. The
             // type says weak jump although the jump is strong; the convention field tells the two
             // apart.
             EXPECT_EQ(info.m_type, TYPE_WEAK_JUMP_OVERCALL);
             EXPECT_EQ(info.m_convention, CONVENTION_STRONG_JUMP_OVERCALL);
         }},
        {"unusual 2NT over a strong 2C", {TWO_CLUBS}, sSides{{{UNUSUAL_NT_CONVENTION, IS_ON}}}, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             // The type stays TYPE_NONE even though the bid has a meaning, so the convention must
             // be looked at. With clubs opened the two lowest other suits are diamonds and hearts,
             // where over 1S they were clubs and diamonds.
             EXPECT_EQ(info.m_type, TYPE_NONE);
             EXPECT_EQ(info.m_convention, CONVENTION_UNUSUAL);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 5);
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 5);
         }},
        {"2D over a strong 2C", {TWO_CLUBS}, kSayc, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_SIMPLE_OVERCALL);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 6);
         }},
        // New suits over a three-level preempt are chosen on total points.
        {"3D over 3C", {THREE_CLUBS}, kSayc, kNone, THREE_DIAMONDS,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             // A minimum of zero means that no HCP are promised on their own; the strength lies in
             // the TP checks.
             for (CMeaning const& m : info.m_alternatives) EXPECT_EQ(m.m_HCP.m_min, 0);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 5);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 14);
             EXPECT_EQ(info.m_alternatives[1].m_length[DIAMONDS].m_min, 6);
             // An extra card is worth a point here: five diamonds need 14 TP, six need 13.
             // A53.A.KT98764.T9, with seven diamonds and 14 TP, satisfies both alternatives.
             EXPECT_EQ(info.m_alternatives[1].m_TP.m_min, 13);
         }},
        {"4C over 3D", {THREE_DIAMONDS}, kSayc, kNone, FOUR_CLUBS,
         [](CCallInfo const& info) {
             // A level higher, each alternative asks for one more card than 3D over 3C did: six
             // clubs with 15 TP or seven with 13.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 6);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 15);
             EXPECT_EQ(info.m_alternatives[1].m_length[CLUBS].m_min, 7);
             EXPECT_EQ(info.m_alternatives[1].m_TP.m_min, 13);
         }},
        {"double of 3H within a 3S limit", {THREE_HEARTS}, limit3S, kNone, DBL,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_type, TYPE_TAKEOUT_DOUBLE); }},
        {"double of 3S above a 3H limit", {THREE_SPADES}, limit3H, kNone, DBL,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_type, TYPE_PENALTY_DOUBLE); }},
        {"double of 5H above a 5D limit", {FIVE_HEARTS}, kLimit5D, kNone, DBL,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_type, TYPE_PENALTY_DOUBLE); }},
        {"double of 5D within a 5D limit", {FIVE_DIAMONDS}, kLimit5D, kNone, DBL,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_type, TYPE_TAKEOUT_DOUBLE); }},
    });
}

}  // namespace

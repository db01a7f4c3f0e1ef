// The asking-bid dialogues: when the chart takes the auction, the answers
// and the asker's continuations through the real chooser and critic, the
// hand-over to the constructive chart, and what each call shows.
#include <set>
#include "engine/bidding/precision/precision_types.h"

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/precision/precision_test_fixture.h"
#include "engine/bidding/precision/p_tr_ask.h"
#include "engine/bidding/precision/precision_common.h"

using namespace precision;

namespace {

// Drives scripted Precision auctions through the asking-bid chart and checks when the chart
// applies, which call and decision path it picks, and what each call is explained to show. Small
// builders assemble an auction from a strong 1C, a positive response and a trump ask, with a pass
// after each call, so the number of calls added decides whether the answerer or the asker speaks
// next. The slot tables turn the control ask on or off; with it off, choosing and explaining are
// compared with the constructive chart. The last tests sweep many hands and read the printed node
// listing.
const tSlotValues kEpsilon = {{EPSILON_CONTROL_ASK, IS_ON}};
// With the slot off, a side suit after the trump answer is no longer a control ask, and the
// asker's turn goes to the constructive chart.
const tSlotValues kNoEpsilon = {{EPSILON_CONTROL_ASK, IS_OFF}};

// The opener's raise asking for trumps: four cards or more.
sRespCall TrumpAsk(int call)
{
    // The capture is by value because the lambda is stored in the result and runs after the
    // parameter is gone.
    return {call, TYPE_GAMMA_TRUMP_ASK, [call](CMeaning& m) {
                // The remainder by 16 is the strain whatever the level, so 2H and 3H mark the same
                // suit.
                m.m_strainShown[call % 16] = true;
                m.m_length[call % 16].m_min = 4;
            }};
}

// 1C - positive - the trump ask in partner's suit (responder to answer).
std::vector<sRespCall> AskedIn(int response)
{
    // Adding 16 keeps the strain and goes up one level: a 1H positive is asked at 2H, a 2C
    // positive at 3C. The closing pass puts responder on turn.
    return {Strong1C(), kP, Positive(response), kP, TrumpAsk(response + 16), kP};
}

// ... and more calls of the dialogue.
std::vector<sRespCall> Then(std::vector<sRespCall> calls, std::initializer_list<sRespCall> more)
{
    // Since every added call brings its own pass, one more call gives the turn to the asker and
    // two give it back to the answerer. The last call that is not a pass stays second from the
    // end, which the sweep below relies on.
    for (sRespCall const& c : more) {
        calls.push_back(c);
        calls.push_back(kP);
    }
    return calls;
}

// 1C-1H-2H (trump ask) - 3C (two honours, five hearts) - 3S (control ask in spades).
std::vector<sRespCall> ControlAskedInSpades()
{
    // Over 2H the steps run 2S, 2NT, 3C, so 3C is the third one. Opener then asks in spades at 3S,
    // and responder is on turn again.
    return Then(AskedIn(ONE_HEART),
                {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE), Typed(THREE_SPADES, TYPE_EPSILON_ASK)});
}

}  // namespace

TEST(PTrAskSuitability, PartnersAskOrAnswerAndAPass)
{
    // The view is built straight from the situation, so these rows test the dialogue condition
    // without the chooser.
    const auto test = [](CBiddingSituation const& situation) {
        return CPTrAskInterpSituation(situation).mDialogueOn();
    };
    // Replaces only opener's second call and the call over it, so that a failing row differs from
    // a real ask in one place.
    const auto afterPositive = [](sRespCall const& opener, sRespCall const& rho) {
        return std::vector<sRespCall>{Strong1C(), kP, Positive(ONE_HEART), kP, opener, rho};
    };
    // The negative rows each break one link: an opponent bids or doubles over the ask, the raise
    // carries a type outside the dialogue, or the auction has a single call and so no call by
    // partner to answer.
    ExpectSuitability<sPrecisionStory>(
        {
            {"answer a trump ask", AskedIn(ONE_HEART), true},
            {"after the answer", Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), true},
            {"answer a control ask", ControlAskedInSpades(), true},
            {"a bid over the ask", afterPositive(TrumpAsk(TWO_HEARTS), Typed(THREE_CLUBS, 20)), false},
            {"a double of the ask", afterPositive(TrumpAsk(TWO_HEARTS), Typed(DBL, 25)), false},
            {"an ordinary raise", afterPositive(Typed(TWO_HEARTS, TYPE_RAISE), kP), false},
            {"the type above the dialogue", afterPositive(Typed(TWO_HEARTS, 111), kP), false},
            {"the dialogue's type on the first call", {Typed(ONE_HEART, TYPE_GAMMA_TRUMP_ASK)}, false},
        },
        "AK43.KQ4.AJ4.K43", test);
    // The card is not read: a partnership of another system in the same dialogue.
    sPrecisionStory other(AskedIn(ONE_HEART));
    // The card is changed after the auction is built and before the choice, so the recorded call
    // types are still there to recognise the dialogue by.
    other.table.m_profiles[NORTH_SOUTH].m_conventionCard.mResetToRequiredConventionsForSystem(SAYC);
    EXPECT_EQ(other.mChoose("432.AQ432.K43.43").chart, "PTrAsk");
}

TEST(PTrAskCompute, Answers)
{
    // Two calls are added, so the turn is back with responder, who must now answer 3H.
    const auto repeatTrumpAsk = Then(AskedIn(ONE_HEART), {Typed(TWO_SPADES, TYPE_GAMMA_TRUMP_RESPONSE),
                                                         Typed(THREE_HEARTS, TYPE_REPEATED_ASK)});
    // Here 4D was the third step over 3S, and 4S repeats the asked suit.
    const auto repeatControlAsk =
        Then(ControlAskedInSpades(),
             {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE), Typed(FOUR_SPADES, TYPE_REPEATED_ASK)});
    // A path has one letter for each decision of the walk, so "y" is settled at the first node and
    // "nny" at the third. Answers are counted in steps from the ask itself: over 3C they run 3D,
    // 3H, 3S, 3NT, which makes 3NT the fourth step, the same one as 3D over 2H. Over a repeated 3H
    // the first step is 3S and the second 3NT; over 4S they are 4NT, 5C and 5D. The earlier
    // answers are fixed by the script and need not match the hand in the row.
    ExpectPrecisionCalls<sPrecisionStory>(
        {
            // The trump ask in hearts at 2H: steps 2S, 2NT, 3C, 3D, 3H, 3S.
            {"no top honour", AskedIn(ONE_HEART), {}, "432.96532.K43.AQ", TWO_SPADES, "y"},
            {"AQxxx: two honours, five cards", AskedIn(ONE_HEART), {}, "432.AQ432.K43.43", THREE_CLUBS, "y"},
            {"Kxxxxx: one honour, six cards", AskedIn(ONE_HEART), {}, "43.K65432.K43.43", THREE_DIAMONDS, "y"},
            {"AKxxxx: two honours, six cards", AskedIn(ONE_HEART), {}, "43.AK5432.K43.43", THREE_HEARTS, "y"},
            {"AKQxx: three honours", AskedIn(ONE_HEART), {}, "432.AKQ32.K43.43", THREE_SPADES, "y"},
            {"one honour, seven cards", AskedIn(ONE_HEART), {}, "4.K765432.K43.43", THREE_SPADES, "y"},
            {"clubs: one honour, six cards, 3NT", AskedIn(TWO_CLUBS), {}, "43.K43.43.A65432", THREE_NOTRUMPS, "y"},
            // The control ask in spades at 3S: steps 3NT, 4C, 4D, 4H, 4S.
            {"singleton ace", ControlAskedInSpades(), {}, "A.KQ5432.Q432.43", FOUR_HEARTS, "nny"},
            {"void", ControlAskedInSpades(), {}, ".KQ5432.Q432.432", FOUR_HEARTS, "nny"},
            {"ace-king", ControlAskedInSpades(), {}, "AK.Q65432.Q432.4", FOUR_SPADES, "nny"},
            {"singleton king", ControlAskedInSpades(), {}, "K.Q65432.Q432.43", FOUR_DIAMONDS, "nny"},
            {"queen doubleton", ControlAskedInSpades(), {}, "Q4.Q65432.Q432.4", FOUR_CLUBS, "nny"},
            {"three small", ControlAskedInSpades(), {}, "432.Q65432.Q43.4", THREE_NOTRUMPS, "nny"},
            // Repeated asks.
            {"repeated trump ask, five hearts", repeatTrumpAsk, {}, "432.Q6543.K43.A4", THREE_SPADES, "nnnyy"},
            {"repeated trump ask, six hearts", repeatTrumpAsk, {}, "43.Q65432.K43.A4", THREE_NOTRUMPS, "nnnyy"},
            {"repeated control ask, king without queen", repeatControlAsk, {}, "K43.AQ5432.432.4", FIVE_CLUBS,
             "nnnyn"},
            {"repeated control ask, ace doubleton", repeatControlAsk, {}, "A4.KQ5432.432.43", FIVE_DIAMONDS,
             "nnnyn"},
        },
        "PTrAsk");
}

TEST(PTrAskCompute, TheAskersContinuations)
{
    // One answer is added, so opener, the asker, is on turn.
    const auto answered = [](int response, int answer) {
        return Then(AskedIn(response), {Typed(answer, TYPE_GAMMA_TRUMP_RESPONSE)});
    };
    // The asker chose clubs at 4C, and 4D is the first step over it.
    const auto controlAnswered = Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE),
                                                          Typed(FOUR_CLUBS, TYPE_EPSILON_ASK),
                                                          Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE)});
    // In the first row AKQ and AK leave no loser in spades or diamonds while 432 leaves three in
    // clubs, so the ask is 4C. After a diamond ask at 3D, 3S is the second step and 3NT the third;
    // when the answer is itself 3NT, the sign-off there has to be a pass, as the bid cannot be
    // repeated. The last two paths part only at the sixth decision, the strength test: 15
    // high-card points stop in 4H, 26 go on with 4NT.
    ExpectPrecisionCalls<sPrecisionStory>(
        {
            {"third step and Kxxxx: ask in the side suit with the most losers", answered(ONE_HEART, THREE_CLUBS),
             kEpsilon, "AKQ.K5432.AK.432", FOUR_CLUBS, "nyy"},
            {"first step, no top heart: game", answered(ONE_HEART, TWO_SPADES), kEpsilon, "AKQ4.5432.AK4.A4",
             FOUR_HEARTS, "nyy"},
            {"c = 2 with a minor and 19 TP or less: 3NT", answered(TWO_DIAMONDS, THREE_SPADES), kEpsilon,
             "AQ4.K43.A432.K43", THREE_NOTRUMPS, "nyy"},
            {"c = 2 with a minor and a singleton: five of it", answered(TWO_DIAMONDS, THREE_SPADES), kEpsilon,
             "A.KQ43.A432.K432", FIVE_DIAMONDS, "nyy"},
            {"the same over a 3NT answer: pass", answered(TWO_DIAMONDS, THREE_NOTRUMPS), kEpsilon,
             "AQ4.K43.5432.K43", PASS, "nyy"},
            {"sixth step counts two honours", answered(ONE_HEART, THREE_SPADES), kEpsilon, "AK4.5432.AK4.AK2",
             FOUR_CLUBS, "nyy"},
            // After the answer to a control ask.
            {"20 TP or less: sign off in the fit", controlAnswered, kEpsilon, "AK4.KQ43.K54.432", FOUR_HEARTS,
             "nnnnny"},
            {"more: 4NT", controlAnswered, kEpsilon, "AK4.AKQ4.AK4.K32", FOUR_NOTRUMPS, "nnnnnn"},
        },
        "PTrAsk");
}

// Without the control ask the asker's continuation is the constructive
// chart's, on the same path.
TEST(PTrAskCompute, HandsOverToConstructiveBidding)
{
    for (const char* hand : {"AKQ.K5432.AK.432", "AQ4.K432.A4.K432"}) {
        SCOPED_TRACE(hand);
        sPrecisionStory auction(Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}),
                                  kNoEpsilon);
        const sRespChoice choice = auction.mChoose(hand);
        // Analyses the same auction and hand a second time, so that the constructive chart can be
        // run on its own for comparison.
        CBiddingSituation situation = auction.table.mAnalysed(hand);
        CTestMarks marks;
        std::string path;
        // This is the chart's own proposal, taken before the critic sees it. It also fills the
        // path and the marks used below.
        const int constr1 = CConstr1ComputeSituation(situation).mCompute(marks, true, path);
        EXPECT_EQ(choice.chart, "PTrAsk");
        // The three letters are the decisions at the root, the check for a trump answer and the
        // trump answer itself; the constructive chart's own letters are appended to them.
        EXPECT_EQ(choice.path, "nyn" + path);
        // The chooser passes its result through the critic, so the bare proposal must go through
        // it too before the two can be compared.
        EXPECT_EQ(choice.call, CComputeChart::mComputeCritic(situation, constr1, marks));
    }
}

// A repeated control ask answered above the game the table would sign off
// in: the walk signs off in the fit instead of naming a bid no longer legal.
TEST(PTrAskCompute, NoSignOffBelowTheAuction)
{
    // The repeated ask at 4S is answered by 5C, its second step, which is already above 4H.
    const auto calls = Then(ControlAskedInSpades(), {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE),
                                                     Typed(FOUR_SPADES, TYPE_REPEATED_ASK),
                                                     Typed(FIVE_CLUBS, TYPE_EPSILON_RESPONSE)});
    sPrecisionStory full(calls, kEpsilon);
    // The hand counts 19 in high cards, within the limit of 20 for a sign-off. With 4H gone, the
    // cheapest heart bid is 5H.
    const char* hand = "AK4.KQ43.AK4.432";
    CBiddingSituation situation = full.table.mAnalysed(hand);
    CTestMarks marks;
    std::string path;
    // The bare walk is checked as well as the final choice, so the legal bid has to come from the
    // walk and not from the critic.
    EXPECT_EQ(CPTrAskComputeSituation(situation).mCompute(marks, true, path), FIVE_HEARTS);
    EXPECT_EQ(path, "nnnny");
    EXPECT_EQ(full.mChoose(hand).call, FIVE_HEARTS);
}

TEST(PTrAskExplain, WhatTheDialoguesCallsShow)
{
    // What a call means depends on whose turn it is and on the last ask. 4NT is the ace ask when
    // the asker bids it after a control answer, but the first step when the answerer bids it over
    // a repeated 4S. Likewise 3NT is a sign-off, a first step over 3S or a second step over a
    // repeated 3H. A length of 0 to 13 means that the call puts no limit on the suit.
    ExpectViewExplanations<CPTrAskInterpSituation>({
        // Answers to the trump ask in hearts.
        {"first step: nothing of the length", AskedIn(ONE_HEART), {}, TWO_SPADES, TYPE_GAMMA_TRUMP_RESPONSE,
         CONVENTION_GAMMA_TRUMP_RESPONSE, true,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], (sRange{0, 13})); }},
        {"third step: five cards at most", AskedIn(ONE_HEART), {}, THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE,
         CONVENTION_GAMMA_TRUMP_RESPONSE, true,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS].m_max, 5); }},
        {"fourth and fifth steps: six cards", AskedIn(ONE_HEART), {}, THREE_HEARTS, TYPE_GAMMA_TRUMP_RESPONSE,
         CONVENTION_GAMMA_TRUMP_RESPONSE, true,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS].m_min, 6); }},
        // The asker after the answer.
        {"the trump suit again: a repeated ask",
         Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), kEpsilon, THREE_HEARTS,
         TYPE_REPEATED_ASK, 0, true, nullptr},
        {"3NT: a sign-off", Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), kEpsilon,
         THREE_NOTRUMPS, 0, 0, false, [](CMeaning const& m) {
             // The same limit as in the walk, which settles in 3NT with 19 or less; chooser and
             // explanation have to change together.
             EXPECT_EQ(m.m_TP.m_max, 19);
             EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
         }},
        {"game in the trump suit: a sign-off",
         Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), kEpsilon, FOUR_HEARTS, 0, 0,
         false, [](CMeaning const& m) { EXPECT_EQ(m.m_TP.m_max, 19); }},
        {"a side suit: the control ask", Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}),
         kEpsilon, THREE_SPADES, TYPE_EPSILON_ASK, CONVENTION_EPSILON_ASK, true, nullptr},
        // Answers to the control ask in spades.
        {"first step: three cards, no control", ControlAskedInSpades(), {}, THREE_NOTRUMPS, TYPE_EPSILON_RESPONSE,
         CONVENTION_EPSILON_RESPONSE, true,
         [](CMeaning const& m) {
             EXPECT_EQ(m.m_length[SPADES].m_min, 3);
             // Both controls are denied outright, which says more than leaving them unknown: three
             // small cards lose the first two rounds.
             EXPECT_EQ(m.m_firstRoundControl[SPADES], KNOWLEDGE_NO);
             EXPECT_EQ(m.m_secondRoundControl[SPADES], KNOWLEDGE_NO);
         }},
        {"third step: second-round control", ControlAskedInSpades(), {}, FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE,
         CONVENTION_EPSILON_RESPONSE, true,
         [](CMeaning const& m) {
             // A singleton king is the typical case: it loses the first round and stops the
             // second.
             EXPECT_EQ(m.m_firstRoundControl[SPADES], KNOWLEDGE_NO);
             EXPECT_EQ(m.m_secondRoundControl[SPADES], KNOWLEDGE_YES);
         }},
        {"fourth step: first-round control", ControlAskedInSpades(), {}, FOUR_HEARTS, TYPE_EPSILON_RESPONSE,
         CONVENTION_EPSILON_RESPONSE, true,
         [](CMeaning const& m) { EXPECT_EQ(m.m_firstRoundControl[SPADES], KNOWLEDGE_YES); }},
        // The asker after the answer to his control ask.
        {"the asked suit again: a repeated ask",
         Then(ControlAskedInSpades(), {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE)}), kEpsilon, FOUR_SPADES,
         TYPE_REPEATED_ASK, 0, true, nullptr},
        {"4NT: the ace ask", Then(ControlAskedInSpades(), {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE)}), kEpsilon,
         FOUR_NOTRUMPS, TYPE_ACE_ASK, 0, false,
         [](CMeaning const& m) { EXPECT_TRUE(m.m_strainShown[NOTRUMP]); }},
        {"the trump suit: a sign-off", Then(ControlAskedInSpades(), {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE)}),
         kEpsilon, FOUR_HEARTS, 0, 0, false, [](CMeaning const& m) { EXPECT_EQ(m.m_TP.m_max, 20); }},
        {"another suit: a new control ask",
         Then(ControlAskedInSpades(), {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE)}), kEpsilon, FIVE_CLUBS,
         TYPE_EPSILON_ASK, CONVENTION_EPSILON_ASK, true, nullptr},
        // Answers to a repeated ask.
        {"repeated trump ask, second step: six cards",
         Then(AskedIn(ONE_HEART),
              {Typed(TWO_SPADES, TYPE_GAMMA_TRUMP_RESPONSE), Typed(THREE_HEARTS, TYPE_REPEATED_ASK)}),
         {}, THREE_NOTRUMPS, TYPE_GAMMA_TRUMP_RESPONSE, CONVENTION_GAMMA_TRUMP_RESPONSE, true,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS].m_min, 6); }},
        {"repeated control ask after a third-step answer, first step: void",
         Then(ControlAskedInSpades(),
              {Typed(FOUR_DIAMONDS, TYPE_EPSILON_RESPONSE), Typed(FOUR_SPADES, TYPE_REPEATED_ASK)}),
         {}, FOUR_NOTRUMPS, TYPE_EPSILON_RESPONSE, CONVENTION_EPSILON_RESPONSE, true,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES], (sRange{0, 0})); }},
        {"a pass says nothing", AskedIn(ONE_HEART), {}, PASS, 0, 0, false, nullptr},
    });
}

TEST(PTrAskExplain, WithoutTheControlAskTheConstructiveChartExplains)
{
    sPrecisionStory auction(Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), kNoEpsilon);
    CBiddingSituation situation = auction.table.mAnalysed("AK43.KQ4.AJ4.K43");
    // Both are side suits, which would be control asks with the slot on.
    for (int call : {THREE_DIAMONDS, THREE_SPADES}) {
        CTestMarks marks;
        const CCallInfo ours = CPTrAskInterpSituation(situation).mInterpret(call, marks);
        const CCallInfo constr1 = CConstr1InterpSituation(situation).mInterpret(call, marks);
        // The whole explanation is compared, so nothing of the asking dialogue may be left in it.
        EXPECT_EQ(ours, constr1) << call;
    }
}

// Every answer the walk gives fits its own explanation: the length and the
// controls of the asked suit.
TEST(PTrAskSweep, AnswersFitTheirExplanations)
{
    const std::vector<std::vector<sRespCall>> auctions = {AskedIn(ONE_HEART), AskedIn(ONE_SPADE),
                                                          AskedIn(TWO_CLUBS), ControlAskedInSpades()};
    // One generator serves all the auctions and the walks at the end, so adding or removing a draw
    // changes the hands of everything after it.
    CHandSweep hands(111);
    for (auto const& calls : auctions) {
        sPrecisionStory auction(calls);
        ExpectEveryCallExplained(auction);
        // The last call is always a pass, so the ask is the one before it: 3C gives clubs, 3S
        // gives spades.
        const eSuit asked = static_cast<eSuit>(calls[calls.size() - 2].call % 16);
        for (int i = 0; i < 60; ++i) {
            const std::string hand = hands.mNext();
            SCOPED_TRACE(hand);
            const sRespChoice choice = auction.mChoose(hand.c_str());
            ASSERT_EQ(choice.chart, "PTrAsk");
            const CCallInfo info = auction.mExplain(choice.call);
            // The checks below read the first alternative only, so there must be exactly one.
            ASSERT_EQ(info.m_alternatives.size(), 1u);
            CMeaning const& m = info.m_alternatives.front();
            CBiddingSituation situation = auction.table.mAnalysed(hand);
            const int length = situation.m_length[asked], holding = situation.m_holding[asked];
            EXPECT_GE(length, m.m_length[asked].m_min);
            EXPECT_LE(length, m.m_length[asked].m_max);
            // A void or the ace stops the first round.
            const bool first = length == 0 || Holds(holding, kAce);
            // A singleton or the king is enough for the second round, so first-round control
            // always includes second-round control. With a singleton king the first test is false
            // and this one true.
            const bool second = length <= 1 || Holds(holding, kAce) || Holds(holding, kKing);
            // An unknown control promises nothing and is skipped. A stated one must match both
            // ways, so a wrong denial fails as well as a wrong promise.
            if (m.m_firstRoundControl[asked] != KNOWLEDGE_UNKNOWN) {
                EXPECT_EQ(first, m.m_firstRoundControl[asked] == KNOWLEDGE_YES);
            }
            if (m.m_secondRoundControl[asked] != KNOWLEDGE_UNKNOWN) {
                EXPECT_EQ(second, m.m_secondRoundControl[asked] == KNOWLEDGE_YES);
            }
        }
    }
    // The asker's continuations, with and without the control ask.
    for (tSlotValues const& ours : {kEpsilon, kNoEpsilon}) {
        // The ask was 3D and 4C is its fourth step, so 3NT is no longer available to the asker on
        // these walks.
        sPrecisionStory auction(Then(AskedIn(TWO_DIAMONDS), {Typed(FOUR_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), ours);
        ExpectEveryCallExplained(auction);
        ExpectLegalWalks<CPTrAskComputeSituation>(auction, hands, 40);
    }
}

// With the side's trace on, the walk lists its nodes under one "flowchart"
// line, and the constructive chart's nodes follow the hand-over without a
// line of their own.
TEST(PTrAskTrace, TheHandOverContinuesTheListing)
{
    sPrecisionStory auction(Then(AskedIn(ONE_HEART), {Typed(THREE_CLUBS, TYPE_GAMMA_TRUMP_RESPONSE)}), kNoEpsilon);
    auction.table.m_profiles[NORTH_SOUTH].m_traceFlowcharts = true;
    // Capturing has to begin before the choice, as the listing is printed during the walk.
    testing::internal::CaptureStdout();
    const sRespChoice choice = auction.mChoose("AKQ.K5432.AK.432");
    const std::string trace = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(trace.rfind("flowchart PTrAsk\nRootNode\ncheckGammaResponse\ngammaResponse\nconstructiveBidding\n", 0),
              0u)
        << trace;
    // Starting at 1 skips the heading at the very beginning; a second heading anywhere later would
    // be found.
    EXPECT_EQ(trace.find("flowchart", 1), std::string::npos) << trace;
    // The listing must be longer than the prefix, which shows that nodes of the constructive chart
    // were printed after the hand-over.
    EXPECT_GT(trace.size(), std::string("flowchart PTrAsk\nRootNode\ncheckGammaResponse\ngammaResponse\n"
                                        "constructiveBidding\n").size());
    EXPECT_EQ(choice.chart, "PTrAsk");
}

// The Mini-Roman 2D: the response with and without an overcall, the opener's
// answer and the responder's placing of the contract, through the real
// choice and critics; and their explanations.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

// Tests append the letters of the choices made inside a convention: ny after kResponse is no
// overcall, then yes to the 2NT ask. kPlacing takes none, as mMiniRomanRebidCall branches without
// mGo.
const std::string kResponse = Chain(31), kAnswer = Chain(32), kPlacing = Chain(33);

// Partner's three-suited hand short in the suit.
sRespCall ShortSuit(int call, int shortSuit)
{
    // The capture must be by copy: the setter runs after this function has returned, when
    // references to its parameters would dangle.
    return {call, 170, [=](CMeaning& m) {
                // A maximum of 1 is what mMiniRomanRebidCall looks for to find the short suit. The
                // minimum of 4 elsewhere feeds its joint lengths, so four hearts opposite count as
                // eight.
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    m.m_length[suit] = suit == shortSuit ? sRange{0, 1} : sRange{4, 5};
            }};
}

}  // namespace

TEST(ConvresMiniRoman, Response)
{
    const std::vector<sRespCall> quiet = {{TWO_DIAMONDS, 180}, {P}};
    // 2H is within the limit of mMiniRomanInterferenceLogic, so four hearts double at once (yy).
    // Five do not: the path ynyn is overcall, no double, at most 2S, no ask, and one unbid
    // four-card suit is too few to bid on.
    const std::vector<sRespCall> overTwoHearts = {{TWO_DIAMONDS, 180}, {TWO_HEARTS}};
    // 3H lies above the 3D limit, so the same four-heart hand doubles one choice later, in
    // mMRIntHighLevelCall, with the path ynn.
    const std::vector<sRespCall> overThreeHearts = {{TWO_DIAMONDS, 180}, {THREE_HEARTS}};
    ExpectConvCalls({
        {"11 HCP, two four-card suits: the ask", quiet, {}, "AK32.Q432.32.Q32", TWO_NOTRUMPS, kResponse + "ny"},
        {"11 HCP, one four-card suit: the weak response", quiet, {}, "AK32.Q32.432.Q32", TWO_SPADES,
         kResponse + "nn"},
        {"three cards in each major: 2H", quiet, {}, "K32.Q32.5432.432", TWO_HEARTS, kResponse + "nn"},
        {"two hearts, three spades: 2S", quiet, {}, "K32.Q2.65432.432", TWO_SPADES, kResponse + "nn"},
        {"six diamonds, no three-card major: pass", quiet, {}, "32.32.KJ6543.432", P, kResponse + "nn"},
        {"over 2H, four hearts and 6 HCP: double", overTwoHearts, {}, "32.KJ32.Q432.432", DBL, kResponse + "yy"},
        {"over 2H, five hearts and 6 HCP: no double, pass", overTwoHearts, {}, "32.KJ432.Q432.32", P,
         kResponse + "ynyn"},
        {"over 3H, four hearts and 6 HCP: double", overThreeHearts, {}, "32.KJ32.Q432.432", DBL, kResponse + "ynn"},
        {"over 3H, 10 HCP, a singleton heart, spades and clubs: 3S", overThreeHearts, {}, "AQ32.2.5432.KJ32",
         THREE_SPADES, kResponse + "ynn"},
    });
}

TEST(ConvresMiniRoman, OpenersAnswerAndThePlacing)
{
    const std::vector<sRespCall> asked = {{TWO_DIAMONDS, 180}, {P}, {TWO_NOTRUMPS, 169}, {P}};
    // 4D in the opener's short suit leaves 4H as the lowest bid, still within the 4S bound.
    const std::vector<sRespCall> shortOvercalled = {{TWO_DIAMONDS, 180}, {P}, {TWO_NOTRUMPS, 169}, {FOUR_DIAMONDS}};
    // The two hands differ in their short suit: with hearts short the opener runs to 2S, with
    // clubs short it lets the double stand.
    const std::vector<sRespCall> doubledHearts = {{TWO_DIAMONDS, 180}, {TWO_HEARTS}, {DBL, 169}, {P}};
    ExpectConvCalls({
        {"asked: the short suit", asked, {}, "AK32.KQ32.2.AJ32", THREE_DIAMONDS, kAnswer + "y"},
        {"RHO bid the short suit: the cheapest suit bid", shortOvercalled, {}, "AK32.KQ32.2.AJ32", FOUR_HEARTS,
         kAnswer + "y"},
        {"partner doubled LHO's 2H, hearts short: out of the double", doubledHearts, {}, "AK32.2.KQ32.AJ32",
         TWO_SPADES, kAnswer + "ny"},
        {"partner doubled LHO's 2H, clubs short: the double stands", doubledHearts, {}, "AK32.KQ32.AJ32.2", P,
         kAnswer + "ny"},
    });

    auto placing = [](sRespCall answer) {
        // The answer's meaning has to carry the short suit. The plain 3C of the last row sets no
        // length, so no short suit is found and the responder passes.
        return std::vector<sRespCall>{{TWO_DIAMONDS, 180}, {P}, {TWO_NOTRUMPS, 169}, {P}, answer, {P}};
    };
    const sRange partner = {11, 15};
    // Opposite 11 to 15 the hand with 10 HCP stops in 3H and the one with 14 bids 4H. In the
    // notrump row 15 HCP and partner's 11 make 26, and the joint minimums of six spades, six
    // hearts and seven diamonds offer no fit.
    ExpectConvCalls({
        {"eight hearts and eight spades: hearts", placing(ShortSuit(THREE_CLUBS, CLUBS)), {}, "AQ32.KJ32.32.432",
         THREE_HEARTS, kPlacing, nullptr, partner},
        {"eight hearts and eight spades, game values: 4H", placing(ShortSuit(THREE_CLUBS, CLUBS)), {},
         "AQ32.KQ32.K2.432", FOUR_HEARTS, kPlacing, nullptr, partner},
        {"the short suit double-stopped: notrump", placing(ShortSuit(THREE_CLUBS, CLUBS)), {}, "32.32.AQ2.AKQ432",
         THREE_NOTRUMPS, kPlacing, nullptr, partner},
        {"no short suit shown: pass", placing({THREE_CLUBS, 170}), {}, "AQ32.KJ32.32.432", P, kPlacing, nullptr,
         partner},
    });
}

TEST(ConvresMiniRomanExplain, ResponsesAnswersAndPlacings)
{
    const std::vector<sRespCall> quiet = {{TWO_DIAMONDS, 180}, {P}};
    // Only the first alternative's range is compared, so a call explained in several ways must
    // also state their number, as 3C does with 2.
    auto length = [](int suit, sRange range, size_t alternatives = 1) {
        return [=](CCallInfo const& info) {
            // The fatal assertion leaves just this lambda, before First reads from a list of the
            // wrong size.
            ASSERT_EQ(info.m_alternatives.size(), alternatives);
            EXPECT_EQ(First(info).m_length[suit], range);
        };
    };
    ExpectConvExplanations({
        {"2NT asks, game forcing", quiet, {}, TWO_NOTRUMPS, 169, 206,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_gameForcing);
             // Ten is the lowest count with which mMiniRoman2Logic can ask.
             EXPECT_EQ(First(info).m_HCP.m_min, 10);
         }},
        {"3C: two ways", quiet, {}, THREE_CLUBS, 169, 205, length(CLUBS, {4, 13}, 2)},
        {"a double of 2S is cooperative", {{TWO_DIAMONDS, 180}, {TWO_SPADES}}, {}, DBL, 169, 207,
         length(SPADES, {3, 13})},
        {"a double of 4C is for penalty", {{TWO_DIAMONDS, 180}, {FOUR_CLUBS}}, {}, DBL, TYPE_PENALTY_DOUBLE, 8,
         length(CLUBS, {4, 13})},
        {"a pass of RHO's double shows nothing", {{TWO_DIAMONDS, 180}, {DBL}}, {}, P, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[DIAMONDS], CMeaning().m_length[DIAMONDS]); }},
    });

    const std::vector<sRespCall> asked = {{TWO_DIAMONDS, 180}, {P}, {TWO_NOTRUMPS, 169}, {P}};
    ExpectConvExplanations({
        {"the short suit: a heart singleton or void", asked, {}, THREE_HEARTS, 170, 208,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alert);
             EXPECT_EQ(First(info).m_length[HEARTS], (sRange{0, 1}));
             EXPECT_EQ(First(info).m_length[SPADES], (sRange{4, 5}));
         }},
        {"3NT in place of the short suit: to play", asked, {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
    });

    // The placing: partner has shown 11 to 15.
    const std::vector<sRespCall> shown = {{TWO_DIAMONDS, 180}, {P}, {TWO_NOTRUMPS, 169}, {P},
                                          ShortSuit(THREE_HEARTS, HEARTS), {P}};
    // 13 opposite partner's 11 makes 24 and 18 opposite 15 makes 33, two totals that also appear
    // as limits in mMiniRomanRebidCall.
    ExpectConvExplanations({
        {"3NT: bounded both ways", shown, {}, THREE_NOTRUMPS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP, (sRange{13, 18})); }, nullptr, {11, 15}},
        {"6C: bounded from below", shown, {}, SIX_CLUBS, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_TP.m_min, 18);
             // Equality with a fresh CMeaning shows that the maximum was left at its default,
             // without fixing that value here.
             EXPECT_EQ(First(info).m_TP.m_max, CMeaning().m_TP.m_max);
         },
         nullptr, {11, 15}},
    });
}

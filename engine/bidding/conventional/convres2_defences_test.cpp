// The continuations of the Meckwell defence to 1NT and of Leaping Michaels,
// through the real choice and critics.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

const std::string kLeaping = Chain(60), kLeapingRebid = Chain(61), kMeckwellDouble = Chain(76),
                  kMinorMajor = Chain(77), kMajorAsk = Chain(80), kBothMajors = Chain(81);

// East's 1NT and partner's Meckwell call.
std::vector<sRespCall> Meckwell(int call, int type)
{
    return {{P}, {ONE_NOTRUMP, 1}, {call, type}, {P}};
}

}  // namespace

TEST(ConvresDefences, Meckwell)
{
    ExpectConvCalls({
        {"double: six hearts, a singleton, three honours", Meckwell(DBL, 234), {}, "2.AKJ432.5432.32", TWO_HEARTS,
         kMeckwellDouble},
        {"double: six hearts, no shortness", Meckwell(DBL, 234), {}, "32.AKJ432.432.32", TWO_CLUBS,
         kMeckwellDouble},
        {"double: seven clubs", Meckwell(DBL, 234), {}, "2.32.432.AKJ5432", TWO_CLUBS, kMeckwellDouble},
        {"minor and major: four diamonds, TP 8", Meckwell(TWO_DIAMONDS, 240), {}, "432.Q32.K432.K32", THREE_DIAMONDS,
         kMinorMajor},
        {"minor and major: three diamonds, TP 9", Meckwell(TWO_DIAMONDS, 240), {}, "K432.J32.K32.Q32", P,
         kMinorMajor},
        {"minor and major: a diamond void, three in each major", Meckwell(TWO_DIAMONDS, 240), {}, "5432.432..K65432",
         TWO_HEARTS, kMinorMajor},
        {"pass or correct: three hearts", Meckwell(TWO_HEARTS, 238), {}, "432.432.K432.Q32", TWO_SPADES, kMajorAsk},
        {"pass or correct: four hearts", Meckwell(TWO_HEARTS, 238), {}, "432.5432.K32.Q32", P, kMajorAsk},
        {"both majors, three each, hearts 1 and spades 4 HCP: 2S", Meckwell(TWO_DIAMONDS, 239), {},
         "KJ2.J32.K432.Q32", TWO_SPADES, kBothMajors},
        {"both majors, three each, hearts 2 and spades 4 HCP: pass", Meckwell(TWO_DIAMONDS, 239), {},
         "KJ2.Q32.K432.J32", P, kBothMajors},
        {"both majors, four spades and 12: three spades without judgement", Meckwell(TWO_DIAMONDS, 239), {},
         "KJ32.432.K32.KQ2", THREE_SPADES, kBothMajors},
    });
}

TEST(ConvresDefences, LeapingMichaels)
{
    // East opens 2H, partner leaps to 4C (clubs and five spades).
    auto spades = [](int length) {
        return [=](CMeaning& m) {
            m.m_length[SPADES].m_min = length;
            m.m_length[CLUBS].m_min = 5;
        };
    };
    const std::vector<sRespCall> leap = {{P}, {TWO_HEARTS}, {FOUR_CLUBS, 202, spades(5)}, {P}};
    ExpectConvCalls({
        {"three spades, TP 12: game in spades", leap, {}, "K32.432.AQ32.Q32", FOUR_SPADES, kLeaping},
        {"four spades, TP 14, the heart king without the ace", leap, {}, "KJ32.K32.AQ32.32", FOUR_SPADES, kLeaping},
        {"five spades, the same: the cuebid", leap, {}, "KJ432.K32.AQ3.32", FOUR_HEARTS, kLeaping},
    });

    // A 2H opening passed round to partner, who leaps in fourth seat over
    // the raise; LHO's last call is a pass, so the suit they opened counts.
    const std::vector<sRespCall> balancing = {{P}, {TWO_HEARTS}, {P}, {THREE_HEARTS}, {P}, {P},
                                              {FOUR_CLUBS, 202, spades(5)}, {P}};
    ExpectConvCalls({
        {"no spade fit, three clubs and values: five clubs", balancing, {}, "32.A32.KQ32.Q432", FIVE_CLUBS,
         kLeaping},
    });

    // The Leaping Michaels bidder after partner's answer.
    auto rebid = [](int answer) {
        return std::vector<sRespCall>{{THREE_CLUBS, 202}, {P}, {answer}, {P}};
    };
    ExpectConvCalls({
        {"partner's 3NT: pass", rebid(THREE_NOTRUMPS), {}, "AKJ32.2.32.KQJ32", P, kLeapingRebid},
        {"partner's 3S: a long suit at 4C", rebid(THREE_SPADES), {}, "AK32.2.32.KQJ432", FOUR_CLUBS, kLeapingRebid},
    });
}

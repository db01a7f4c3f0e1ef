// The Robinson defence to 1NT: the answers to partner's Robinson calls and
// the Robinson bidder's rebid, through the real choice and critics.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Builds the decision path to a node: 40 plus position times "n", then "y". Chain(39) is 79 "n"
// and a "y".
std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

// The answer and the rebid sit at neighbouring positions. A decision added ahead of them lengthens
// both paths, so these numbers must move with it.
const std::string kAnswer = Chain(39), kRebid = Chain(40);

// East's 1NT and partner's Robinson call.
std::vector<sRespCall> Robinson(int call) { return {{P}, {ONE_NOTRUMP, 1}, {call, 174}, {P}}; }

// West's 1NT, the own Robinson call and partner's answer.
std::vector<sRespCall> Answered(int own, int answer)
{
    // The three opening passes put the 1NT in West's seat, so the hand to call is North's, as it
    // is in the answering auctions.
    return {{P}, {P}, {P}, {ONE_NOTRUMP, 1}, {own, 174}, {P}, {answer, 175}, {P}};
}

}  // namespace

TEST(ConvresRobinson, Answers)
{
    // The ranges matter where the bar depends on their notrump: a lower limit of 12 makes TP 13
    // enough for 2NT after 2C, while 15 asks for 15 after 2C and 14 after 2D.
    const tSlotValues weak = {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}};
    const tSlotValues strong = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}};
    // Hands are written spades, hearts, diamonds, clubs. The letters added to kAnswer follow the
    // selector chain: "y" for 2C, "ny" for 2D, "nny" for the double, "nnny" for 2NT.
    ExpectConvCalls({
        {"2C, four hearts, TP 9", Robinson(TWO_CLUBS), {}, "Q32.KJ32.K32.432", TWO_HEARTS, kAnswer + "y"},
        {"2C, four hearts, TP 13", Robinson(TWO_CLUBS), {}, "Q32.KJ32.K32.A32", TWO_NOTRUMPS, kAnswer + "y"},
        {"2C, four hearts, TP 17", Robinson(TWO_CLUBS), {}, "A32.KQJ2.K32.A32", FOUR_HEARTS, kAnswer + "y"},
        {"2C, three in each major, TP 13 against a weak notrump", Robinson(TWO_CLUBS), weak, "K32.Q32.AJ32.K32",
         TWO_NOTRUMPS, kAnswer + "y"},
        {"2C, the same against a strong notrump", Robinson(TWO_CLUBS), strong, "K32.Q32.AJ32.K32", TWO_HEARTS,
         kAnswer + "y"},
        {"2C, short majors, six diamonds and five clubs", Robinson(TWO_CLUBS), {}, "2.2.KJ5432.Q5432", TWO_DIAMONDS,
         kAnswer + "y"},
        {"2C, short majors, six clubs", Robinson(TWO_CLUBS), {}, "2.2.KJ543.Q65432", P, kAnswer + "y"},
        {"2D, three in each major, TP 14", Robinson(TWO_DIAMONDS), strong, "K32.Q32.AQ32.K32", TWO_NOTRUMPS,
         kAnswer + "ny"},
        {"double, four cards in each major", Robinson(DBL), {}, "KJ32.Q432.32.K32", TWO_DIAMONDS, kAnswer + "nny"},
        {"double, three in each minor", Robinson(DBL), {}, "KJ32.Q32.432.K32", TWO_CLUBS, kAnswer + "nny"},
        {"2NT, four clubs, TP 11", Robinson(TWO_NOTRUMPS), {}, "K32.Q32.K32.QJ32", FOUR_CLUBS, kAnswer + "nnny"},
        {"2NT, four clubs, TP 15", Robinson(TWO_NOTRUMPS), {}, "K32.Q32.AK2.QJ32", FIVE_CLUBS, kAnswer + "nnny"},
        {"2NT, weak, three in each minor", Robinson(TWO_NOTRUMPS), {}, "Q432.J32.K32.432", THREE_CLUBS,
         kAnswer + "nnny"},
    });
}

TEST(ConvresRobinson, Rebids)
{
    // The rebid is one node without further branching, so the paths have no suffix.
    // KJ432.Q432.K2.32 has 9 points and shows its spades with 3D; with AQ32 in hearts it reaches
    // 13 and bids 4D.
    ExpectConvCalls({
        {"own 2C, partner's 2NT, five spades and four hearts, minimum: 3D", Answered(TWO_CLUBS, TWO_NOTRUMPS), {},
         "KJ432.Q432.K2.32", THREE_DIAMONDS, kRebid},
        {"the same with 13: 4D", Answered(TWO_CLUBS, TWO_NOTRUMPS), {}, "KJ432.AQ32.K2.32", FOUR_DIAMONDS, kRebid},
        {"five cards in each major, minimum: 3C", Answered(TWO_CLUBS, TWO_NOTRUMPS), {}, "KJ432.KQ432.2.32",
         THREE_CLUBS, kRebid},
        {"own 2D, partner's 2H, five hearts: pass", Answered(TWO_DIAMONDS, TWO_HEARTS), {}, "KJ432.Q5432.2.32", P,
         kRebid},
        {"own 2D, partner's 2H, four hearts: 2S", Answered(TWO_DIAMONDS, TWO_HEARTS), {}, "KJ432.Q432.32.32",
         TWO_SPADES, kRebid},
    });
}

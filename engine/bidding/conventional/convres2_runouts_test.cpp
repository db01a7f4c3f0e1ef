// The escapes after the opponents double the partnership's 1NT: the calls
// through the real choice and critics, and their explanations.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// With 40 plus position times "n" before the "y", Chain(34) is 74 "n" and a "y".
std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

// The five runout nodes take consecutive positions, in the order the tree tries them. Inserting a
// node among them shifts every later constant.
const std::string kForcedRedouble = Chain(34), kExitTransfers = Chain(35), kSingleSuited = Chain(36),
                  kHelvic = Chain(37), kDONT = Chain(38);

// This card choice picks the responder's branch after the forced redouble: kExit leads to "ny",
// kHelvicCard to "nn".
const tSlotValues kExit = {{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}};
const tSlotValues kHelvicCard = {{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}};

// North's 1NT doubled, then the runout calls given.
std::vector<sRespCall> Doubled(std::initializer_list<sRespCall> calls)
{
    // North and East have called, so the added calls start with South. Two of them bring the turn
    // back to North, the opener; four bring it to South, the responder.
    std::vector<sRespCall> auction = {{ONE_NOTRUMP, 1}, {DBL}};
    auction.insert(auction.end(), calls);
    return auction;
}

tMeanings OwnHCP(int low, int high)
{
    // Sets just the second meaning, the hand's own. The bounds are captured by value because the
    // function object is called after OwnHCP has returned.
    return [=](CMeaning&, CMeaning& own) { own.m_HCP = {low, high}; };
}

}  // namespace

// Covers both seats of each relay. Opener rows come in pairs, RHO silent and RHO acting, since the
// opener carries out the relay or transfer in the first case and passes in the second.
TEST(ConvresRunouts, RelaysAndTheRunoutsAfterThem)
{
    const std::vector<sRespCall> forcingPass = Doubled({{P, 171}, {P}});
    // Four calls after the double put South on turn, with the redouble to be passed or run from.
    const std::vector<sRespCall> redoubled = Doubled({{P, 171}, {P}, {REDOUBLE}, {P}});
    const std::vector<sRespCall> singleSuited = Doubled({{REDOUBLE, 173}, {P}});
    const std::vector<sRespCall> relayed = Doubled({{REDOUBLE, 173}, {P}, {TWO_CLUBS}, {P}});
    // The suffix records the turns below the forced redouble node: "y" for the opener, "n" for the
    // responder, then "y" for exit transfers or "n" for Helvic.
    const std::string opener = kForcedRedouble + "y", exit = kForcedRedouble + "ny", helvic = kForcedRedouble + "nn";
    // Partner has shown 15 HCP: 20 and 22 between the two.
    const sRange fifteen = {15, 15};
    // The null argument fills the place where other rows pass OwnHCP, and the range after it is
    // what partner has shown. 432.K432.K432.J2 has 7 points, so 15 and 7 reach the 22 needed to
    // pass; 432.Q432.K432.32 has 5 and must run.
    ExpectConvCalls({
        {"the forcing pass passed: redouble", forcingPass, {}, "AK32.KQ2.Q32.A32", REDOUBLE, opener},
        {"the forcing pass overcalled: pass", Doubled({{P, 171}, {TWO_CLUBS}}), {}, "AK32.KQ2.Q32.A32", P, opener},
        {"exit transfers, 22 together: play it redoubled", redoubled, kExit, "432.K432.K432.J2", P, exit, nullptr,
         fifteen},
        {"exit transfers, 20 together: the first four-card suit", redoubled, kExit, "432.Q432.K432.32",
         TWO_DIAMONDS, exit, nullptr, fifteen},
        {"Helvic, 20 together, two clubs: 2D", redoubled, kHelvicCard, "432.Q432.K432.32", TWO_DIAMONDS, helvic,
         nullptr, fifteen},
        {"Helvic, 22 together: play it redoubled", redoubled, kHelvicCard, "432.K432.K432.J2", P, helvic, nullptr,
         fifteen},
        {"exit transfer shown by the redouble: 2C", Doubled({{REDOUBLE, 172}, {P}}), kExit, "AK32.KQ2.Q32.A32",
         TWO_CLUBS, kExitTransfers},
        {"exit transfer 2D: 2H", Doubled({{TWO_DIAMONDS, 172}, {P}}), kExit, "AK32.KQ2.Q32.A32", TWO_HEARTS,
         kExitTransfers},
        {"exit transfer doubled: pass", Doubled({{TWO_CLUBS, 172}, {DBL}}), kExit, "AK32.KQ2.Q32.A32", P,
         kExitTransfers},
        {"single-suited redouble passed: 2C", singleSuited, {}, "AK32.KQ2.Q32.A32", TWO_CLUBS, kSingleSuited + "y"},
        {"single-suited redouble overcalled: pass", Doubled({{REDOUBLE, 173}, {TWO_DIAMONDS}}), {},
         "AK32.KQ2.Q32.A32", P, kSingleSuited + "y"},
        {"after the 2C relay: long clubs pass", relayed, {}, "32.32.432.J65432", P, kSingleSuited + "n"},
        {"after the 2C relay: long hearts", relayed, {}, "32.J65432.432.32", TWO_HEARTS, kSingleSuited + "n"},
    });
}

// The rows sit on either side of a boundary in the preference rules, so a shifted threshold shows
// up as a changed call.
TEST(ConvresRunouts, AnswersToTwoSuitedRunouts)
{
    const std::vector<sRespCall> helvicDiamonds = Doubled({{TWO_DIAMONDS, 176}, {P}});
    const std::vector<sRespCall> dontClubsDoubled = Doubled({{TWO_CLUBS, 177}, {DBL}});
    // RHO's 2S makes 3D the cheapest diamond bid, just inside the limit for raising, which leaves
    // the four-card requirement to separate the two rows.
    const std::vector<sRespCall> dontDiamondsOvercalled = Doubled({{TWO_DIAMONDS, 177}, {TWO_SPADES}});
    // Own HCP of 15 to 17 sets the heart preference at 17: AJ2 in clubs brings the hand to 17 and
    // 2H, A32 leaves it at 16 and a pass. In the doubled DONT rows both hands hold three clubs,
    // and the third diamond is what allows the relay.
    ExpectConvCalls({
        // Three diamonds and three hearts: hearts with two points more than shown.
        {"Helvic 2D, TP two above the shown minimum: 2H", helvicDiamonds, kHelvicCard, "AK32.K32.Q32.AJ2",
         TWO_HEARTS, kHelvic, OwnHCP(15, 17)},
        {"Helvic 2D, TP one above: pass", helvicDiamonds, kHelvicCard, "AK32.K32.Q32.A32", P, kHelvic,
         OwnHCP(15, 17)},
        {"Helvic 2C doubled, longer clubs: pass", Doubled({{TWO_CLUBS, 176}, {DBL}}), kHelvicCard,
         "AK2.KQ2.Q32.A432", P, kHelvic},
        {"Helvic 2C doubled, diamonds as long: 2D", Doubled({{TWO_CLUBS, 176}, {DBL}}), kHelvicCard,
         "AK2.KQ2.Q432.A32", TWO_DIAMONDS, kHelvic},
        {"DONT 2C doubled, three clubs and two diamonds: pass", dontClubsDoubled, kExit, "AK32.KQ32.32.A32", P,
         kDONT},
        {"DONT 2C doubled, three in every suit: 2D", dontClubsDoubled, kExit, "AK2.KQ32.Q32.A32", TWO_DIAMONDS,
         kDONT},
        {"DONT 2D overcalled, four diamonds: compete", dontDiamondsOvercalled, kExit, "A32.KQ2.KJ32.A32",
         THREE_DIAMONDS, kDONT},
        {"DONT 2D overcalled, three diamonds: pass", dontDiamondsOvercalled, kExit, "A32.KQ32.KJ2.A32", P, kDONT},
    });
}

// Checks the opposite direction: a call is given and the lengths read out of it are compared, so
// these bounds have to move along with the thresholds used for choosing calls.
TEST(ConvresRunoutsExplain, RelaysPreferencesAndSuits)
{
    // Builds a check on the number of alternatives and on the suit ranges of First(info). The
    // captured initializer_list shares the caller's array, which lasts until the end of the
    // enclosing statement, so the check has to run inside the ExpectConvExplanations call.
    auto lengths = [](std::initializer_list<std::pair<int, sRange>> bounds, size_t alternatives = 1) {
        return [=](CCallInfo const& info) {
            // A wrong count ends the check here, before First(info) is read.
            ASSERT_EQ(info.m_alternatives.size(), alternatives);
            for (auto const& [suit, range] : bounds) EXPECT_EQ(First(info).m_length[suit], range) << suit;
        };
    };
    const std::vector<sRespCall> clubs = Doubled({{TWO_CLUBS, 176}, {P}});
    // North's 2C comes after South's forcing pass, so it shows clubs and hearts instead of clubs
    // and diamonds, and South's preference is measured against hearts.
    const std::vector<sRespCall> clubsAfterForcingPass = Doubled({{P, 171}, {P}, {TWO_CLUBS, 176}, {P}});
    const std::vector<sRespCall> hearts = Doubled({{TWO_HEARTS, 177}, {P}});
    const std::vector<sRespCall> diamonds = Doubled({{TWO_DIAMONDS, 177}, {P}});
    const std::vector<sRespCall> diamondsDoubled = Doubled({{TWO_DIAMONDS, 177}, {DBL}});
    // The auction alters what the same call promises. 3C over Helvic clubs shows four clubs after
    // RHO's 2D but five after a double. The 2H relay over 2D allows two diamonds when RHO passes
    // and three after a double, because a doubled hand with three diamonds and three cards in each
    // major also relays.
    ExpectConvExplanations({
        {"the forced redouble", Doubled({{P, 171}, {P}}), {}, REDOUBLE, 0, 212,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alert); }},
        {"a competing transfer", Doubled({{REDOUBLE, 172}, {P}}), kExit, TWO_CLUBS, 0, 213},
        {"the 2C relay", Doubled({{REDOUBLE, 173}, {P}}), {}, TWO_CLUBS, 0, 212},
        {"Helvic clubs: 2D prefers diamonds", clubs, {}, TWO_DIAMONDS, 0, 17,
         lengths({{CLUBS, {0, 3}}, {DIAMONDS, {3, 13}}})},
        {"Helvic clubs after the forcing pass: 2H prefers hearts", clubsAfterForcingPass, {}, TWO_HEARTS, 0, 17,
         lengths({{CLUBS, {0, 3}}, {HEARTS, {3, 13}}})},
        {"Helvic clubs: a pass, two ways", clubs, {}, P, 0, 17, lengths({{CLUBS, {3, 13}}, {DIAMONDS, {0, 3}}}, 2)},
        {"Helvic clubs, RHO's 2D: 2S is five spades", Doubled({{TWO_CLUBS, 176}, {TWO_DIAMONDS}}), {}, TWO_SPADES, 0,
         0, lengths({{SPADES, {5, 13}}})},
        {"Helvic clubs, RHO's 2D: 3C is four clubs", Doubled({{TWO_CLUBS, 176}, {TWO_DIAMONDS}}), {}, THREE_CLUBS, 0,
         0, lengths({{CLUBS, {4, 13}}})},
        {"Helvic clubs doubled: 3C is five clubs", Doubled({{TWO_CLUBS, 176}, {DBL}}), {}, THREE_CLUBS, 0, 0,
         lengths({{CLUBS, {5, 13}}})},
        {"the relay over 2D is 2H, two diamonds at most", diamonds, kExit, TWO_HEARTS, 179, 214,
         lengths({{DIAMONDS, {0, 2}}, {HEARTS, {3, 13}}, {SPADES, {3, 13}}})},
        {"the relay after RHO's double: three diamonds at most", diamondsDoubled, kExit, TWO_HEARTS, 179, 214,
         lengths({{DIAMONDS, {0, 3}}})},
        {"2H over partner's 2H is no relay: 2S gives two ways", hearts, kExit, TWO_SPADES, 0, 17,
         lengths({{HEARTS, {0, 2}}, {SPADES, {3, 13}}}, 2)},
        {"3S over partner's 2H: five spades", hearts, kExit, THREE_SPADES, 0, 0, lengths({{SPADES, {5, 13}}})},
    });
}

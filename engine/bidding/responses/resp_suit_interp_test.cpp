// What the responder's first call after partner's suit opening shows, as the
// table asks for it: the first suitable interpretation chart and the critic.
#include <gtest/gtest.h>
#include "engine/bidding/responses/resp_suit_types.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;

using tCheck = std::function<void(CCallInfo const&)>;

// One row of a test table: the auction up to partner's opening and the next hand's call, the
// responder's call to explain, and what the explanation must hold. Rows are filled in by position,
// so a new field in the middle would shift the values of the rows below. Only check may be left
// out, as it has a default.
struct sExplained {
    const char* what;
    // The calls start with the dealer and stop just before the responder's turn. A passed hand is
    // written out in full: {P}, {P}, the opening, {P} puts the responder's own first pass at the
    // head of the list.
    std::vector<sRespCall> calls;
    sAgreements agreements;
    int call;
    int type;
    int label;
    // "A" alert, "F" forcing, "G" game forcing; the letters present are the flags set.
    std::string flags;
    // The exact number of alternatives, not a minimum. The alternatives are joined by "or": a hand
    // fits the explanation if it fits one of them.
    size_t alternatives;
    tCheck check = nullptr;
};

// The alternative defaults to the first. at() throws on an index past the end, so a check that
// names alternative 1 needs a row that expects at least two.
sRange Len(CCallInfo const& info, eSuit suit, size_t alternative = 0)
{
    return info.m_alternatives.at(alternative).m_length[suit];
}
sRange TP(CCallInfo const& info, size_t alternative = 0) { return info.m_alternatives.at(alternative).m_TP; }
sRange HCP(CCallInfo const& info, size_t alternative = 0) { return info.m_alternatives.at(alternative).m_HCP; }

// Runs the rows of one table under one bidding system. The system belongs to the whole call and
// not to a row, so rows for another system need a call of their own.
void ExpectExplained(std::vector<sExplained> const& cases, eBiddingConventionCardValue system = SAYC)
{
    for (sExplained const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new auction for each row, so the calls and agreements of one row cannot reach the
        // next.
        sResponseAuction auction(c.agreements, system);
        for (sRespCall const& call : c.calls) auction.mCall(call);
        CCallInfo info;
        try {
            // mExplain can throw a plain C string. Catching it here turns it into a failure of
            // this row, with its text, and the loop goes on to the next row.
            info = auction.mExplain(c.call);
        } catch (const char* text) {
            ADD_FAILURE() << "threw " << text;
            continue;
        }
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.label);
        EXPECT_EQ(info.m_alert, c.flags.find('A') != std::string::npos);
        // "G" implies forcing, so a row writes "G" alone: "AG" expects alert, forcing and game
        // forcing, "F" expects forcing without game forcing, and an empty string expects all three
        // flags to be off.
        EXPECT_EQ(info.m_forcing, c.flags.find('F') != std::string::npos || c.flags.find('G') != std::string::npos);
        EXPECT_EQ(info.m_gameForcing, c.flags.find('G') != std::string::npos);
        // This has to come before the check, which indexes the alternatives. Being an ASSERT, it
        // leaves the function on a mismatch, so the later rows of the same table are not run; the
        // EXPECT lines above let them continue.
        ASSERT_EQ(info.m_alternatives.size(), c.alternatives);
        if (c.check) c.check(info);
    }
}

// The second argument is the least length the opening promises: three cards for a minor, five for
// a major. The limits expected below lean on it, since support is counted together with partner's
// cards.
const sRespCall k1C = Opening(ONE_CLUB, 3), k1D = Opening(ONE_DIAMOND, 3);
const sRespCall k1H = Opening(ONE_HEART, 5), k1S = Opening(ONE_SPADE, 5);
// The card of most rows. Splinters are on here and off in kBergen, so the two cards can give the
// same jump a different meaning.
const sAgreements kStandard{{{ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES},
                             {ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT},
                             {JACOBY_2NT_CONVENTION, IS_ON},
                             {JUMP_SHIFTS, STRONG_JUMP_SHIFTS},
                             {SPLINTERS, IS_ON},
                             {ONE_MINOR_THREE_MINOR, STANDARD_RAISES}}};
// Splinters are off, and 1S - Pass - 3H is expected as part of the Bergen scheme: type 91 like the
// 3C raise, but label 129 in place of 117.
const sAgreements kBergen{{{ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}, {SPLINTERS, IS_OFF}}};

TEST(RespSuitExplanations, FrameAndHighBids)
{
    ExpectExplained({
        {"1H - Pass - 4NT: Blackwood", {k1H, {P}}, kStandard, FOUR_NOTRUMPS, 14, 27, "", 1},
        {"1H - 4S - 5H: to play or a sacrifice", {k1H, {FOUR_SPADES}}, kStandard, FIVE_HEARTS, 0, 0, "", 2,
         [](CCallInfo const& i) {
             // The two alternatives meet without overlapping: from nine points 5H is bid to play,
             // with four to eight it is the sacrifice.
             EXPECT_EQ(TP(i, 0).m_min, 9);
             EXPECT_EQ(TP(i, 1), (sRange{4, 8}));
             // Spades are the opponents' suit here. Only the sacrifice has to be short in it.
             EXPECT_EQ(Len(i, SPADES, 1).m_max, 1);
         }},
        {"4S - Pass - 5S: no limit in their suit", {Opening(FOUR_SPADES, 7), {P}}, kStandard, FIVE_SPADES, 0, 0, "",
         2, [](CCallInfo const& i) { EXPECT_EQ(Len(i, HEARTS, 1).m_max, 13); }},
        {"1C - Pass - 6C with 12 points and 3 clubs announced", {k1C, {P}}, kStandard, SIX_CLUBS, 0, 0, "", 1,
         [](CCallInfo const& i) {
             // With the 12 points partner has announced, 18 make 30 together, and five clubs
             // beside his three make eight trumps. The comparison is "at least", so a higher floor
             // in the chart still passes.
             EXPECT_GE(TP(i).m_min, 18);
             EXPECT_GE(Len(i, CLUBS).m_min, 5);
         }},
        {"1H - 2S - 6NT: stoppers and shape", {k1H, {TWO_SPADES}}, kStandard, SIX_NOTRUMPS, 0, 0, "", 1,
         [](CCallInfo const& i) {
             // Spades were overcalled, so notrump needs a full stopper there. Three hearts at most
             // beside partner's five keep the fit to eight cards, and two clubs at least rule out
             // a singleton or void.
             EXPECT_EQ(i.m_alternatives[0].m_stoppers[SPADES].m_min, STOPPER_FULL);
             EXPECT_EQ(Len(i, HEARTS).m_max, 3);
             EXPECT_GE(Len(i, CLUBS).m_min, 2);
         }},
        {"4H - Pass - 5C: a new long suit", {Opening(FOUR_HEARTS, 7), {P}}, kStandard, FIVE_CLUBS, 0, 0, "", 2},
    });
}

TEST(RespSuitExplanations, JumpShifts)
{
    // Splinters are off in both cards, and under the weak one even the double jump 1C - 3H is
    // expected as a weak jump shift, with the same type and label as 2H but a second shape.
    const sAgreements weak{{{JUMP_SHIFTS, WEAK_JUMP_SHIFTS}, {SPLINTERS, IS_OFF}}};
    const sAgreements soloway{{{JUMP_SHIFTS, SOLOWAY_JUMP_SHIFTS}, {SPLINTERS, IS_OFF}}};
    ExpectExplained({
        {"weak, 1C - Pass - 2H", {k1C, {P}}, weak, TWO_HEARTS, 228, 42, "A", 1,
         [](CCallInfo const& i) {
             // Six or seven hearts and no more than three clubs: beside the three clubs partner
             // promises, that is no eight-card fit.
             EXPECT_EQ(Len(i, HEARTS), (sRange{6, 7}));
             EXPECT_EQ(Len(i, CLUBS).m_max, 3);
         }},
        {"weak, 1C - Pass - 3H: two shapes", {k1C, {P}}, weak, THREE_HEARTS, 228, 42, "A", 2},
        {"strong, 1D - Pass - 2S", {k1D, {P}}, kStandard, TWO_SPADES, 230, 43, "G", 3,
         [](CCallInfo const& i) { EXPECT_EQ(TP(i).m_min, 17); }},
        // The second alternative is the weak double jump's seven cards on two to seven HCP.
        {"strong, 1D - Pass - 3H is beyond the scheme: preemptive", {k1D, {P}}, kStandard, THREE_HEARTS, 0, 0, "", 2,
         [](CCallInfo const& i) { EXPECT_EQ(Len(i, HEARTS).m_min, 7); }},
        {"Soloway, 1H - Pass - 2S", {k1H, {P}}, soloway, TWO_SPADES, 229, 269, "G", 3},
        {"splinter, 1S - Pass - 4D", {k1S, {P}}, kStandard, FOUR_DIAMONDS, 50, 52, "AG", 1,
         [](CCallInfo const& i) {
             // Four spades beside partner's five make nine trumps, and the suit that was bid is
             // the short one: a singleton or void in diamonds.
             EXPECT_EQ(Len(i, SPADES).m_min, 4);
             EXPECT_EQ(Len(i, DIAMONDS).m_max, 1);
         }},
        {"1D - 1S - 3C: a weak single jump", {k1D, {ONE_SPADE}}, kStandard, THREE_CLUBS, 228, 42, "", 2},
        {"1H - 2C - 4C: a splinter in their suit", {k1H, {TWO_CLUBS}}, kStandard, FOUR_CLUBS, 50, 52, "AG", 1},
        {"passed hand plays weak jump shifts", {{P}, {P}, k1H, {P}},
         {{{JUMP_SHIFTS, STRONG_JUMP_SHIFTS}, {PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON}}}, TWO_SPADES, 228, 42, "A", 2,
         [](CCallInfo const& i) {
             // or the passed hand's strong jump shift
             EXPECT_EQ(TP(i, 1).m_min, 13);
             // The second alternative asks for only five spades, because it is the strong jump
             // shift, which relies on its points.
             EXPECT_EQ(Len(i, SPADES, 1).m_min, 5);
         }},
    });
}

TEST(RespSuitExplanations, BergenAndAfterADouble)
{
    // With this card 2NT over the double of 1H is alerted and forcing. Under kStandard the same
    // call is a natural notrump from 16 HCP, without either flag.
    const sAgreements truscott{{{TRUSCOTT_2NT_CONVENTION, IS_ON}}};
    // Under this card 2C over the double of 1S is a raise with exactly three spades and says
    // nothing natural about clubs. Under kStandard 2C over the double of 1D shows five clubs.
    const sAgreements artificial{{{ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON}}};
    const sAgreements inverted{{{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}};
    ExpectExplained({
        {"Bergen 1H - Pass - 3C", {k1H, {P}}, kBergen, THREE_CLUBS, 91, 117, "A", 1,
         [](CCallInfo const& i) {
             // Exactly four hearts and seven to nine points. The inverted scheme in the next row
             // keeps type and label and moves 3C to the stronger range, ten to twelve.
             EXPECT_EQ(Len(i, HEARTS), (sRange{4, 4}));
             EXPECT_EQ(TP(i), (sRange{7, 9}));
             // 3C is artificial, so the explanation must not offer clubs as a place to play.
             EXPECT_FALSE(i.m_alternatives[0].m_strainShown[CLUBS]);
         }},
        {"inverted Bergen 1H - Pass - 3C", {k1H, {P}}, {{{ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES}}},
         THREE_CLUBS, 91, 117, "A", 1, [](CCallInfo const& i) { EXPECT_EQ(TP(i), (sRange{10, 12})); }},
        {"Bergen 1S - Pass - 3H without splinters", {k1S, {P}}, kBergen, THREE_HEARTS, 91, 129, "A", 1},
        {"1H - Double - Redouble", {k1H, {X}}, kStandard, REDOUBLE, 27, 43, "", 1,
         [](CCallInfo const& i) {
             // The redouble shows strength first, ten HCP or more, and denies four cards in the
             // other major.
             EXPECT_EQ(HCP(i).m_min, 10);
             EXPECT_EQ(Len(i, SPADES).m_max, 3);
         }},
        {"1S - Double - 2S preemptive", {k1S, {X}}, artificial, TWO_SPADES, 3, 118, "A", 1},
        {"1S - Double - 2C constructive raise", {k1S, {X}}, artificial, TWO_CLUBS, 3, 224, "A", 1,
         [](CCallInfo const& i) { EXPECT_EQ(Len(i, SPADES), (sRange{3, 3})); }},
        {"1D - Double - 2D inverted", {k1D, {X}}, inverted, TWO_DIAMONDS, 3, 85, "AF", 1},
        {"1H - Double - 2NT Truscott", {k1H, {X}}, truscott, TWO_NOTRUMPS, 128, 106, "AF", 1},
        {"1H - Double - 2NT natural", {k1H, {X}}, kStandard, TWO_NOTRUMPS, 8, 0, "", 1,
         [](CCallInfo const& i) { EXPECT_EQ(HCP(i).m_min, 16); }},
        {"1D - Double - Pass", {k1D, {X}}, kStandard, P, 0, 0, "", 1,
         [](CCallInfo const& i) { EXPECT_EQ(TP(i).m_max, 9); }},
        {"1D - Double - 2C", {k1D, {X}}, kStandard, TWO_CLUBS, 2, 0, "", 1,
         [](CCallInfo const& i) { EXPECT_EQ(Len(i, CLUBS).m_min, 5); }},
    });
}

TEST(RespSuitExplanations, CompetitiveConventions)
{
    // Under this card both the bid of their suit and the jump to 3NT are artificial and game
    // forcing, so 3NT tells of three to five spades instead of a wish to play there.
    const sAgreements eastern{{{OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS}}};
    // The same card gives the double two meanings. Over a one-level overcall it is forcing and
    // shows the unbid major: hearts over 1S, four spades over 1H. Over 5C it is for penalty and no
    // longer forcing.
    const sAgreements negative{{{NEGATIVE_DOUBLES, IS_ON}}};
    ExpectExplained({
        {"Eastern 1H - 1S - 2S", {k1H, {ONE_SPADE}}, eastern, TWO_SPADES, 151, 186, "AG", 1},
        {"Eastern 1S - 2D - 3NT", {k1S, {TWO_DIAMONDS}}, eastern, THREE_NOTRUMPS, 157, 188, "AG", 1,
         [](CCallInfo const& i) { EXPECT_EQ(Len(i, SPADES), (sRange{3, 5})); }},
        {"1D - Pass - Pass", {k1D, {P}}, kStandard, P, 0, 0, "", 1,
         [](CCallInfo const& i) { EXPECT_EQ(TP(i).m_max, 7); }},
        {"negative 1C - 1S - Double", {k1C, {ONE_SPADE}}, negative, DBL, 26, 54, "F", 1,
         [](CCallInfo const& i) { EXPECT_EQ(Len(i, HEARTS).m_min, 4); }},
        {"negative 1C - 1H - Double: four spades", {k1C, {ONE_HEART}}, negative, DBL, 26, 54, "F", 1,
         [](CCallInfo const& i) { EXPECT_EQ(Len(i, SPADES), (sRange{4, 4})); }},
        {"1D - 5C - Double is for penalty: values or clubs", {k1D, {FIVE_CLUBS}}, negative, DBL, 25, 8, "", 2,
         [](CCallInfo const& i) {
             // Either reason is enough for the penalty double: eight HCP, or four cards in their
             // clubs with the strength left to the second alternative.
             EXPECT_EQ(HCP(i).m_min, 8);
             EXPECT_EQ(Len(i, CLUBS, 1).m_min, 4);
         }},
        {"Drury, passed hand", {{P}, {P}, k1S, {P}}, {{{PASSED_HAND_RESPONSES, DRURY_CONVENTION}}}, TWO_CLUBS, 44, 56,
         "A", 1},
        {"two-way Drury 2D", {{P}, {P}, k1S, {P}}, {{{PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY}}}, TWO_DIAMONDS,
         214, 251, "A", 1, [](CCallInfo const& i) { EXPECT_EQ(Len(i, SPADES).m_min, 4); }},
    });
}

TEST(RespSuitExplanations, NaturalResponses)
{
    // The forcing 1NT rows differ only in the two leading passes. Type 29 stays the same, while
    // the label goes from 57 to 192 and the announcement from 4 to 5.
    ExpectExplained({
        {"forcing 1NT", {k1S, {P}}, kStandard, ONE_NOTRUMP, 29, 57, "F", 1,
         [](CCallInfo const& i) { EXPECT_EQ(i.m_announcement, 4); }},
        {"forcing 1NT from a passed hand is semi-forcing", {{P}, {P}, k1S, {P}}, kStandard, ONE_NOTRUMP, 29, 192, "F",
         1, [](CCallInfo const& i) { EXPECT_EQ(i.m_announcement, 5); }},
        {"1C - Pass - 1NT", {k1C, {P}}, kStandard, ONE_NOTRUMP, 8, 0, "", 2,
         [](CCallInfo const& i) {
             // The two alternatives share the range of six to ten HCP and the limit of three
             // spades. They differ in the floor: two spades in the first, none in the second,
             // which so lets in a singleton or void.
             EXPECT_EQ(HCP(i), (sRange{6, 10}));
             EXPECT_EQ(Len(i, SPADES), (sRange{2, 3}));
             // the last resorts' 1NT: any shape
             EXPECT_EQ(HCP(i, 1), (sRange{6, 10}));
             EXPECT_EQ(Len(i, SPADES, 1), (sRange{0, 3}));
         }},
        {"Jacoby 2NT", {k1H, {P}}, kStandard, TWO_NOTRUMPS, 3, 58, "G", 1,
         [](CCallInfo const& i) { EXPECT_FALSE(i.m_alternatives[0].m_strainShown[NOTRUMP]); }},
        {"1S - Pass - 3NT", {k1S, {P}}, kStandard, THREE_NOTRUMPS, 8, 0, "", 1,
         [](CCallInfo const& i) { EXPECT_EQ(HCP(i), (sRange{16, 18})); }},
        {"limit raise", {k1H, {P}}, kStandard, THREE_HEARTS, 3, 59, "", 1,
         [](CCallInfo const& i) { EXPECT_EQ(TP(i), (sRange{10, 12})); }},
        {"1H - 1S - 3H weak with limit raise plus", {k1H, {ONE_SPADE}},
         {{{OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS}}}, THREE_HEARTS, 165, 42, "", 1},
        {"1H - 1S - 2S cuebid limit raise", {k1H, {ONE_SPADE}}, {{{OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS}}},
         TWO_SPADES, 121, 151, "F", 1},
        {"1C - Pass - 1H: three shapes", {k1C, {P}}, kStandard, ONE_HEART, 2, 0, "F", 3},
        {"1D - Pass - 2C: five shapes and a denial", {k1D, {P}}, kStandard, TWO_CLUBS, 2, 0, "F", 5,
         [](CCallInfo const& i) { EXPECT_EQ(i.m_denied.size(), 1u); }},
        {"1S - Pass - 2H", {k1S, {P}}, kStandard, TWO_HEARTS, 2, 0, "F", 3,
         [](CCallInfo const& i) {
             // The usual 2H has five hearts, at most three spades and ten points. The second
             // alternative drops the limit on spades, 13 being every card of the suit, and asks
             // for one point more.
             EXPECT_EQ(Len(i, HEARTS).m_min, 5);
             EXPECT_EQ(Len(i, SPADES).m_max, 3);
             EXPECT_EQ(TP(i).m_min, 10);
             // or support that no raise takes
             EXPECT_EQ(Len(i, SPADES, 1).m_max, 13);
             EXPECT_EQ(TP(i, 1).m_min, 11);
         }},
    });
    // The agreements are empty, so the game force comes from the system alone. The same 1S - Pass
    // - 2H in the table above, under SAYC, is only forcing and has no label.
    ExpectExplained({{"two over one: game forcing, label kept", {k1S, {P}}, {}, TWO_HEARTS, 2, 51, "G", 3}},
                    TWO_OVER_ONE);
}

const sAgreements kMulti{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI}}};
const sAgreements kBenjamin{{{TWO_LEVEL_OPENINGS, BENJAMIN}}};
const sAgreements kStrongTwos{{{TWO_LEVEL_OPENINGS, STRONG_TWOS}}};
const sAgreements kWeakTwos{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
// This card and the next two share the weak twos and differ only in the answers to a strong 2C,
// and kWeakTwos leaves those answers unset. The same 2D over 2C is therefore a control response,
// label 191, with kControls, label 198 and game forcing with kDoubleNegative, and the negative,
// label 60, with kWeakTwos.
const sAgreements kSteps{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES}}};
const sAgreements kControls{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES}}};
const sAgreements kDoubleNegative{
    {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, DOUBLE_NEGATIVE_CONVENTION}}};
// The responses to the two-level schemes other than the weak twos, under
// the systems that play them.
TEST(RespSuitExplanations, StrongAndArtificialTwos)
{
    // Announces every opening with 16 to 24 points, the weak twos included, and lets the next hand
    // pass. A length of zero is for the artificial 2C and 2D, which promise nothing in the suit
    // named; a natural two promises five cards.
    const auto opened = [](int opening, int minLength) {
        return std::vector<sRespCall>{Opening(opening, minLength, {16, 24}), {PASS}};
    };
    ExpectExplained(
        {
            {"Multi 2D - Pass - 2S: hearts, not spades", opened(TWO_DIAMONDS, 0), kMulti, TWO_SPADES,
             TYPE_MULTI_RESPONSE, 93, "", 1,
             [](CCallInfo const& i) {
                 // The responder bids the major he does not hold: 2S promises three hearts and at
                 // most two spades.
                 EXPECT_EQ(Len(i, HEARTS).m_min, 3);
                 EXPECT_EQ(Len(i, SPADES).m_max, 2);
                 // The top of 16 points meets the jump to 4D in the next row, which starts at 17.
                 EXPECT_EQ(TP(i), (sRange{14, 16}));
             }},
            {"Multi 2D - Pass - 4D: both majors", opened(TWO_DIAMONDS, 0), kMulti, FOUR_DIAMONDS, TYPE_MULTI_RESPONSE,
             76, "", 1, [](CCallInfo const& i) { EXPECT_EQ(TP(i).m_min, 17); }},
            {"Acol 2H - Pass - 2NT: the negative", opened(TWO_HEARTS, 5), kStrongTwos, TWO_NOTRUMPS, TYPE_NOTRUMP, 0,
             "", 1,
             [](CCallInfo const& i) {
                 // Heart length decides between the two weak answers: up to two hearts and five
                 // HCP bid 2NT, three or more raise.
                 EXPECT_EQ(HCP(i).m_max, 5);
                 EXPECT_EQ(Len(i, HEARTS).m_max, 2);
             }},
            {"Acol 2H - Pass - 3H", opened(TWO_HEARTS, 5), kStrongTwos, THREE_HEARTS, TYPE_RAISE, 0, "", 1,
             [](CCallInfo const& i) {
                 EXPECT_EQ(Len(i, HEARTS).m_min, 3);
                 // At least one club, so the direct raise denies a void there.
                 EXPECT_EQ(Len(i, CLUBS).m_min, 1);
             }},
            {"Acol 2H - Pass - Pass", opened(TWO_HEARTS, 5), kStrongTwos, PASS, TYPE_NEW_SUIT, 0, "", 1},
            {"Acol 2S - Pass - 4C: a long suit", opened(TWO_SPADES, 5), kStrongTwos, FOUR_CLUBS, TYPE_NEW_SUIT, 0, "",
             1, [](CCallInfo const& i) { EXPECT_EQ(Len(i, CLUBS).m_min, 6); }},
        },
        ACOL);
    // Under this system 2NT over the 2S opening starts at four HCP and the pass ends at three, so
    // no strength is left without a call.
    ExpectExplained(
        {
            {"2S - Pass - 2NT", opened(TWO_SPADES, 5), kWeakTwos, TWO_NOTRUMPS, TYPE_GAMBLING_3NT_ESCAPE, 0, "", 1,
             [](CCallInfo const& i) { EXPECT_EQ(HCP(i).m_min, 4); }},
            {"2S - Pass - 3S", opened(TWO_SPADES, 5), kWeakTwos, THREE_SPADES, TYPE_RAISE, 0, "", 1,
             [](CCallInfo const& i) {
                 // Ten points beside the 16 that the opening announces make 26 together.
                 EXPECT_EQ(TP(i).m_min, 10);
                 EXPECT_EQ(Len(i, HEARTS).m_max, 4);
             }},
            {"2S - Pass - Pass", opened(TWO_SPADES, 5), kWeakTwos, PASS, TYPE_NONE, 0, "", 1,
             [](CCallInfo const& i) { EXPECT_EQ(HCP(i).m_max, 3); }},
            {"2C - Pass - 2NT: no ace, 8 HCP or two kings", opened(TWO_CLUBS, 0), kWeakTwos, TWO_NOTRUMPS,
             TYPE_ACE_SHOWING, 103, "F", 2,
             [](CCallInfo const& i) {
                 // Both alternatives are one step of the ace answers. Two kings are only six HCP,
                 // short of the eight in the first alternative, so they need an alternative of
                 // their own.
                 EXPECT_EQ(i.m_alternatives[0].m_aces, (sRange{0, 0}));
                 EXPECT_EQ(HCP(i, 0).m_min, 8);
                 EXPECT_EQ(i.m_alternatives[1].m_kings.m_min, 2);
             }},
            {"2C - Pass - 2H: one ace", opened(TWO_CLUBS, 0), kWeakTwos, TWO_HEARTS, TYPE_ACE_SHOWING, 103, "F", 1},
            {"Benjamin 2D - Pass - 3H: six hearts, no ace", opened(TWO_DIAMONDS, 0), kBenjamin, THREE_HEARTS,
             TYPE_NEW_SUIT, 0, "", 1, [](CCallInfo const& i) { EXPECT_EQ(i.m_alternatives[0].m_aces.m_max, 0); }},
            {"Benjamin 2D - Pass - 2S: one ace", opened(TWO_DIAMONDS, 0), kBenjamin, TWO_SPADES, TYPE_ACE_SHOWING, 103,
             "F", 1, [](CCallInfo const& i) { EXPECT_EQ(HCP(i), (sRange{4, 7})); }},
        },
        LA_MAJEURE);
    // The system matters as well as the card: 2H - Pass - 2NT with kStrongTwos is a notrump bid
    // with one alternative under ACOL above, and here a labelled negative with two.
    ExpectExplained(
        {
            {"controls, 2C - Pass - 2D", opened(TWO_CLUBS, 0), kControls, TWO_DIAMONDS, TYPE_CONTROL_RESPONSE, 191, "",
             1,
             [](CCallInfo const& i) {
                 // No ace and at most one king is the lowest step when an ace counts as two
                 // controls and a king as one.
                 EXPECT_EQ(i.m_alternatives[0].m_aces, (sRange{0, 0}));
                 EXPECT_EQ(i.m_alternatives[0].m_kings, (sRange{0, 1}));
                 EXPECT_EQ(HCP(i).m_max, 5);
             }},
            {"controls, 2C - Pass - 3D: three ways", opened(TWO_CLUBS, 0), kControls, THREE_DIAMONDS,
             TYPE_CONTROL_RESPONSE, 191, "G", 3},
            {"steps, 2C - Pass - 2S", opened(TWO_CLUBS, 0), kSteps, TWO_SPADES, TYPE_STEP_RESPONSE, 190, "G", 1,
             [](CCallInfo const& i) { EXPECT_EQ(HCP(i), (sRange{7, 9})); }},
            {"double negative, 2C - Pass - 2H", opened(TWO_CLUBS, 0), kDoubleNegative, TWO_HEARTS,
             TYPE_DOUBLE_NEGATIVE, 189, "", 1, [](CCallInfo const& i) { EXPECT_EQ(HCP(i).m_max, 3); }},
            {"double negative, 2C - Pass - 2D", opened(TWO_CLUBS, 0), kDoubleNegative, TWO_DIAMONDS,
             TYPE_GAMBLING_3NT_ESCAPE, 198, "G", 1},
            {"weak twos, 2C - Pass - 2D: negative", opened(TWO_CLUBS, 0), kWeakTwos, TWO_DIAMONDS,
             TYPE_GAMBLING_3NT_ESCAPE, 60, "", 1},
            {"weak twos, 2C - Pass - 2NT: balanced positive", opened(TWO_CLUBS, 0), kWeakTwos, TWO_NOTRUMPS,
             TYPE_NOTRUMP, 0, "G", 2,
             [](CCallInfo const& i) {
                 EXPECT_EQ(Len(i, HEARTS), (sRange{2, 4}));
                 // Fewer than eight HCP with a quick trick and a half: an ace.
                 EXPECT_EQ(Len(i, HEARTS, 1), (sRange{2, 4}));
                 // Ace and queen of one suit are a quick trick and a half on 4 + 2 = 6 HCP.
                 // Without an ace the cheapest way is king and queen of one suit with another
                 // king, 5 + 3 = 8, which belongs to the first alternative. Below eight there must
                 // be an ace.
                 EXPECT_EQ(HCP(i, 1).m_min, 6);
                 EXPECT_EQ(i.m_alternatives[1].m_aces.m_min, 1);
             }},
            {"strong twos, 2H - Pass - 2NT: negative", opened(TWO_HEARTS, 5), kStrongTwos, TWO_NOTRUMPS,
             TYPE_GAMBLING_3NT_ESCAPE, 60, "", 2,
             [](CCallInfo const& i) {
                 EXPECT_EQ(HCP(i).m_max, 7);
                 // From eight HCP the negative is still possible, but only without an ace. A hand
                 // with eight HCP and an ace fits neither alternative.
                 EXPECT_EQ(HCP(i, 1), (sRange{8, 13}));
                 EXPECT_EQ(i.m_alternatives[1].m_aces, (sRange{0, 0}));
             }},
            {"Benjamin 2D - Pass - 2H: negative", opened(TWO_DIAMONDS, 0), kBenjamin, TWO_HEARTS,
             TYPE_GAMBLING_3NT_ESCAPE, 60, "", 1, [](CCallInfo const& i) { EXPECT_EQ(HCP(i).m_max, 7); }},
        },
        SAYC);
    // The entries are those of kControls; what changes the answers below is the system, FORUM_D,
    // under which 3C names the ace of the suit bid.
    const sAgreements forumControls{
        {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES}}};
    ExpectExplained(
        {
            {"controls, 2C - Pass - 3C: the club ace", opened(TWO_CLUBS, 0), forumControls, THREE_CLUBS, TYPE_NONE, 0,
             "G", 1, [](CCallInfo const& i) { EXPECT_EQ(i.m_alternatives[0].m_ace[CLUBS], KNOWLEDGE_YES); }},
            // No rule for a pass: it shows nothing and forces nothing.
            {"controls, 2C - Pass - Pass", opened(TWO_CLUBS, 0), forumControls, PASS, TYPE_NONE, 0, "", 1},
            // The cheapest notrump over their 2NT is 3NT, not a new suit.
            {"2H - 2NT - 3NT", {Opening(TWO_HEARTS, 6, {6, 10}), {TWO_NOTRUMPS}}, kStrongTwos, THREE_NOTRUMPS,
             TYPE_NOTRUMP, 0, "", 1,
             [](CCallInfo const& i) {
                 // Here notrump is meant as the strain, unlike Jacoby 2NT, where the same flag
                 // must be off.
                 EXPECT_TRUE(i.m_alternatives[0].m_strainShown[NOTRUMP]);
                 EXPECT_EQ(TP(i), (sRange{9, 10}));
             }},
        },
        FORUM_D);
}


// No legal call of the responder throws, whatever the opening and the
// opponent's call; higher openings are explained as before.
TEST(RespSuitExplanations, EveryLegalCallIsExplained)
{
    // The auctions cover a pass, a double, notrump and suit overcalls, a bid in the opener's own
    // suit, and openings at the two and three level. In all of them the responder is next to call.
    const std::vector<std::vector<sRespCall>> auctions = {
        {k1C, {P}}, {k1H, {X}}, {k1S, {TWO_NOTRUMPS, 22}}, {k1D, {ONE_NOTRUMP, 8}},
        {k1C, {ONE_SPADE}}, {k1S, {THREE_HEARTS, 21}}, {k1H, {TWO_HEARTS, 75}}, {k1D, {FOUR_SPADES}},
        {Opening(TWO_HEARTS, 6), {P}}, {Opening(THREE_CLUBS, 7), {THREE_SPADES}},
    };
    for (auto const& calls : auctions) {
        // Ten auctions under two cards make twenty runs, so both raise schemes and both settings
        // of splinters meet every auction.
        for (const sAgreements& card : {kStandard, kBergen}) {
            // The agreements are fixed when the auction is built, so the calls have to be made
            // again for each card.
            sResponseAuction auction(card);
            for (sRespCall const& call : calls) auction.mCall(call);
            ExpectEveryCallExplained(auction);
        }
    }
}

}  // namespace

// The Convresp explanation: what the answers to Stayman, transfers and the
// slam asks show, the fallback path, and every legal call explained without
// a failure.
#include <random>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// The bidder has shown at least this many total points; partner agrees the suit.
tMeanings OwnTPAndAgreed(int tp, int agreed)
{
    // Only the minimum differs from row to row and the maximum stays at 37. A pair of rows one
    // point apart, such as 21 and 22, therefore pins the exact point where an answer changes its
    // count. The values are captured by copy because the table applies the setup after this
    // function has returned.
    return [=](CMeaning& partner, CMeaning& own) {
        own.m_TP = {tp, 37};
        partner.m_bestFit = static_cast<eSuit>(agreed);
    };
}

// Both ends are compared exactly, in the first alternative only. An expected 0 or 13 is therefore
// a check too: it says that this end was left open. Lengths(HEARTS, 0, 3) fails if the explanation
// also promises a heart.
auto Lengths(int suit, int low, int high)
{
    return [=](CCallInfo const& info) {
        EXPECT_EQ(First(info).m_length[suit].m_min, low) << "suit " << suit;
        EXPECT_EQ(First(info).m_length[suit].m_max, high) << "suit " << suit;
    };
}

// The range has to close on one number. An explanation that leaves the aces at 0 to 4 fails, even
// though n lies inside it.
auto Aces(int n)
{
    return [=](CCallInfo const& info) { EXPECT_EQ(First(info).m_aces, (sRange{n, n})); };
}

auto Keycards(int n)
{
    return [=](CCallInfo const& info) { EXPECT_EQ(First(info).m_keycards, (sRange{n, n})); };
}

}  // namespace

TEST(ConvrespExplain, StaymanAnswers)
{
    // Each entry is a call with its type code, and the code is what makes 2C an ask rather than a
    // natural bid. The player explained is the one whose turn follows the last entry, so partner's
    // call is always the last but one and RHO's the last. The two auctions here differ in RHO's
    // call alone.
    const std::vector<sRespCall> quiet = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}};
    const std::vector<sRespCall> doubled = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {DBL}};
    const tSlotValues puppet = {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}};
    const tSlotValues extended = {{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}};
    auto noMajor = [](CCallInfo const& info) {
        EXPECT_EQ(First(info).m_length[HEARTS].m_max, 3);
        EXPECT_EQ(First(info).m_length[SPADES].m_max, 3);
    };
    // A row holds a label, the auction, the agreements and the call, then the expected type and
    // the expected convention. After them may come a check of the meanings, a setup of what
    // partner and the player have shown, and partner's strength. Type and convention are compared
    // even where no check is given.
    ExpectConvExplanations({
        {"Puppet: 2D, a four-card major in three shapes", quiet, puppet, TWO_DIAMONDS, 183, 154,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives.size(), 3u);
             EXPECT_TRUE(info.m_alert);
         }},
        {"Puppet: 2H, five hearts, no type", quiet, puppet, TWO_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 5);
             // The answer carries neither a type nor a convention number, so the alert has to be
             // set on its own and is easily lost.
             EXPECT_TRUE(info.m_alert);
         }},
        {"Puppet: a pass denies a major", quiet, puppet, P, 183, 154, noMajor},
        {"Puppet at 3C is plain Stayman", {{TWO_NOTRUMPS, 1}, {P}, {THREE_CLUBS, 12}, {P}}, puppet, THREE_HEARTS,
         TYPE_STAYMAN_RESPONSE, 19, Lengths(HEARTS, 4, 13)},
        {"extended: 2D, both majors and a minimum", quiet, extended, TWO_DIAMONDS, 90, 116,
         [](CCallInfo const& info) {
             // The two lengths are read from the same alternative. That proves the call promises
             // both majors together and not one or the other.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 4);
             EXPECT_EQ(First(info).m_TP.m_max, 16);
         }},
        {"extended needs RHO's pass", doubled, extended, TWO_DIAMONDS, TYPE_STAYMAN_RESPONSE, 19, noMajor},
        {"standard: pass after RHO's double denies both", doubled, {}, P, TYPE_STAYMAN_RESPONSE, 19, noMajor},
        {"standard: pass after RHO's 2H denies spades", {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {TWO_HEARTS}}, {}, P,
         TYPE_STAYMAN_RESPONSE, 19,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[SPADES].m_max, 3);
             // RHO's 2H has taken the heart answer away, so the pass can deny spades only. Hearts
             // must stay open up to 13. Over 2S, in the next row, no major is left to deny.
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 13);
         }},
        {"standard: pass after RHO's 2S shows nothing", {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {TWO_SPADES}}, {},
         P, TYPE_STAYMAN_RESPONSE, 19, Lengths(SPADES, 0, 13)},
        {"standard: 2S", quiet, {}, TWO_SPADES, TYPE_STAYMAN_RESPONSE, 19, Lengths(HEARTS, 0, 3)},
    });
}

TEST(ConvrespExplain, SmolenSequences)
{
    // Eight calls bring the turn back to the opener, who answers the 3H of code 59. The rows split
    // on spade support: 3NT has at most two, 4S at least three, with no hand left between them.
    const std::vector<sRespCall> smolen = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P},
                                           {TWO_DIAMONDS, 13}, {P}, {THREE_HEARTS, 59}, {P}};
    // The pass in front moves every seat round by one. With eleven calls made the turn is now with
    // the player who bid 2C and 3H, so these rows explain the responder's call after partner's
    // 3NT.
    const std::vector<sRespCall> denied = {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_DIAMONDS, 13},
                                           {P}, {THREE_HEARTS, 59}, {P}, {THREE_NOTRUMPS, 60}, {P}};
    // The invitational row follows from partner's default 15 HCP: the 16 to 17 expected of 4NT
    // brings the partnership to 31 or 32. Changing that default moves the expected range as well.
    ExpectConvExplanations({
        {"3NT denies three spades", smolen, {}, THREE_NOTRUMPS, 60, 67, Lengths(SPADES, 0, 2)},
        {"4S shows three", smolen, {}, FOUR_SPADES, TYPE_RAISE, 0, Lengths(SPADES, 3, 13)},
        {"4D transfers to six hearts", denied, {}, FOUR_DIAMONDS, 61, 0, Lengths(HEARTS, 6, 13)},
        {"4NT invites by the joint HCP", denied, {}, FOUR_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP, (sRange{16, 17})); }},
    });
}

TEST(ConvrespExplain, BlackwoodAndGerberAnswers)
{
    // The eighth call belongs to RHO, and P stands for no interference. The opener, who bid 1H and
    // 4H, is the one answering partner's 4NT.
    auto asked = [](int rho) {
        return std::vector<sRespCall>{{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_HEARTS}, {P},
                                      {FOUR_NOTRUMPS, 14}, {rho}};
    };
    const tSlotValues dopi = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}};
    // The two keycard cards differ in where a 5H answer turns from two into five. Under RKC it
    // takes 22 points, with 21 still meaning two. Under 1430, 19 is enough.
    const tSlotValues rkc = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    // DOPI is switched off because one row has RHO bid 5S, a height at which DOPI would still
    // apply. With it on, the pass would be counted by DOPI and carry convention 155 in place of
    // 172.
    const tSlotValues r1430 = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    // The DOPI rows check that the ladder starts from RHO's bid and not from a fixed call. The
    // cheapest bid is two aces and each step adds one: over 5H that gives 5S, 5NT and 6C for two,
    // three and four. Over 5S the same counts move up to 5NT, 6C and 6D.
    ExpectConvExplanations({
        {"DOPI over 5H: 5S two aces", asked(FIVE_HEARTS), dopi, FIVE_SPADES, 0, 155, Aces(2)},
        {"DOPI over 5H: 5NT three", asked(FIVE_HEARTS), dopi, FIVE_NOTRUMPS, 0, 155, Aces(3)},
        {"DOPI over 5H: 6C four", asked(FIVE_HEARTS), dopi, SIX_CLUBS, 0, 155, Aces(4)},
        {"DOPI over 5S: 5NT two", asked(FIVE_SPADES), dopi, FIVE_NOTRUMPS, 0, 155, Aces(2)},
        {"DOPI over 5S: 6C three", asked(FIVE_SPADES), dopi, SIX_CLUBS, 0, 155, Aces(3)},
        {"DOPI over 5S: 6D four", asked(FIVE_SPADES), dopi, SIX_DIAMONDS, 0, 155, Aces(4)},
        // (The review of explanations types a double at this height for penalty.)
        {"no DOPI: a double of 5D reads as 5D", asked(FIVE_DIAMONDS),
         {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}}, DBL, TYPE_PENALTY_DOUBLE, 21, Aces(1)},
        {"keycards: 5H with 22 shows five", asked(P), rkc, FIVE_HEARTS, 15, 20, Keycards(5),
         OwnTPAndAgreed(22, HEARTS)},
        {"keycards: 5H with 21 shows two", asked(P), rkc, FIVE_HEARTS, 15, 20, Keycards(2),
         OwnTPAndAgreed(21, HEARTS)},
        {"1430: 5H with 19 shows five", asked(P), r1430, FIVE_HEARTS, 15, 172, Keycards(5),
         OwnTPAndAgreed(19, HEARTS)},
        {"1430: a pass over 5S with 19 and no agreed suit shows four", asked(FIVE_SPADES), r1430, P, 15, 172,
         Keycards(4), OwnTPAndAgreed(19, NO_SUIT)},
        {"Gerber: a double of RHO's 4H is one ace", {{ONE_NOTRUMP, 1}, {P}, {FOUR_CLUBS, 16}, {FOUR_HEARTS}}, {},
         DBL, TYPE_PENALTY_DOUBLE, 23, Aces(1)},
        // An answer to Gerber says nothing of support for partner's major.
        {"Gerber after a transfer: 4S two aces, hearts not denied",
         {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}, {TWO_HEARTS, 33}, {P}, {FOUR_CLUBS, 16}, {P}}, {},
         FOUR_SPADES, 17, 23,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_aces, (sRange{2, 2}));
             // The setup gives partner five hearts, which is just what a denial of support would
             // be built on. The untouched maximum of 13 shows that the 4S answer was read as a
             // count of aces and nothing more.
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 13);
         },
         [](CMeaning& partner, CMeaning&) { partner.m_length[HEARTS].m_min = 5; }},
    });
}

TEST(ConvrespExplain, AceAndKeycardAnswersByScheme)
{
    auto asked = [](int rho) {
        return std::vector<sRespCall>{{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_HEARTS}, {P},
                                      {FOUR_NOTRUMPS, 14}, {rho}};
    };
    const tSlotValues plain = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    const tSlotValues dopi = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}};
    // This card combines the two agreements: DOPI decides which call is which step, while the
    // keycard scheme decides what a step counts. A double here means none or three keycards, where
    // with plain Blackwood it means no ace.
    const tSlotValues dopiRkc = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}};
    const tSlotValues rkc = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    const tSlotValues r1430 = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    const std::vector<sRespCall> gerber = {{ONE_NOTRUMP, 1}, {P}, {FOUR_CLUBS, 16}, {P}};
    // The queen is checked together with the count because an answer in the upper steps gives
    // both. 5S and 5H may show the same two keycards and differ only in the queen.
    auto queen = [](eKnowledge queen, int keycards) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_trumpQueen, queen);
            EXPECT_EQ(First(info).m_keycards, (sRange{keycards, keycards}));
        };
    };
    // These are the full ranges, so the check proves that no count at all was written. It guards
    // the calls beyond the last step, which could otherwise be read as one more step of the
    // ladder.
    auto nothing = [](CCallInfo const& info) {
        EXPECT_EQ(First(info).m_aces, (sRange{0, 4}));
        EXPECT_EQ(First(info).m_kings, (sRange{0, 4}));
        EXPECT_EQ(First(info).m_keycards, (sRange{0, 6}));
    };
    // The pass over RHO's 5C has an agreed suit in its setup, so the empty result comes from the
    // height of the bid and not from a missing trump suit.
    const tMeanings agreed = Agreed(HEARTS);
    // Most rows come in pairs around a threshold, since one step stands for two counts and the
    // points already shown decide between them. Under RKC, 5C is three from 11 points and none at
    // 10, and 5D is four from 15 and one at 14. Under 1430 these two steps trade places, so a
    // 15-point hand with four keycards bids 5D in one scheme and 5C in the other. When a threshold
    // changes, both rows of its pair have to move.
    ExpectConvExplanations({
        // Plain Blackwood: the steps from 5C, the bottom one also for four aces.
        {"aces: 5C with 15 is none", asked(P), plain, FIVE_CLUBS, 15, 21, Aces(0), OwnTPAndAgreed(15, HEARTS)},
        {"aces: 5C with 16 is four", asked(P), plain, FIVE_CLUBS, 15, 21, Aces(4), OwnTPAndAgreed(16, HEARTS)},
        {"aces: 5S three", asked(P), plain, FIVE_SPADES, 15, 21, Aces(3)},
        {"aces: 5NT shows nothing", asked(P), plain, FIVE_NOTRUMPS, 15, 0, nothing},
        // DOPI over an overcall up to 5S: double none, pass one, then the steps.
        {"DOPI: a pass is one ace", asked(FIVE_CLUBS), dopi, P, 0, 155, Aces(1)},
        // (The review types these doubles for penalty too; the count stays.)
        {"DOPI: a double is none", asked(FIVE_CLUBS), dopi, DBL, TYPE_PENALTY_DOUBLE, 155, Aces(0)},
        {"DOPI: the lowest bid two", asked(FIVE_CLUBS), dopi, FIVE_DIAMONDS, 0, 155, Aces(2)},
        {"DOPI: two steps up, four", asked(FIVE_CLUBS), dopi, FIVE_SPADES, 0, 155, Aces(4)},
        {"DOPI: further up, nothing", asked(FIVE_CLUBS), dopi, FIVE_NOTRUMPS, 0, 155, nothing},
        {"DOPI keycards: a pass with 15 is four", asked(FIVE_CLUBS), dopiRkc, P, 0, 155, Keycards(4),
         OwnTPAndAgreed(15, HEARTS)},
        {"DOPI keycards: a pass with 14 is one", asked(FIVE_CLUBS), dopiRkc, P, 0, 155, Keycards(1),
         OwnTPAndAgreed(14, HEARTS)},
        {"DOPI keycards: the lowest bid with 19 is five", asked(FIVE_CLUBS), dopiRkc, FIVE_DIAMONDS, 0, 155,
         Keycards(5), OwnTPAndAgreed(19, HEARTS)},
        {"DOPI keycards: the lowest bid with 18 is two", asked(FIVE_CLUBS), dopiRkc, FIVE_DIAMONDS, 0, 155,
         Keycards(2), OwnTPAndAgreed(18, HEARTS)},
        {"DOPI keycards: a double with 11 is three", asked(FIVE_CLUBS), dopiRkc, DBL, TYPE_PENALTY_DOUBLE, 155, Keycards(3),
         OwnTPAndAgreed(11, HEARTS)},
        {"DOPI keycards: another bid, nothing", asked(FIVE_CLUBS), dopiRkc, FIVE_HEARTS, 0, 155, nothing},
        // Above 5S, or after a double, the answers are the scheme's own.
        {"DOPI on, RHO's 5NT: a pass by the keycard rule", asked(FIVE_NOTRUMPS), dopiRkc, P, 15, 20, Keycards(5),
         OwnTPAndAgreed(19, HEARTS)},
        {"DOPI on, RHO's double: 5D one ace", asked(DBL), dopi, FIVE_DIAMONDS, 15, 21, Aces(1)},
        // Roman keycard: 30/41 from the bottom, the queen in the next two.
        {"RKC: 5C with 11 is three", asked(P), rkc, FIVE_CLUBS, 15, 20, Keycards(3), OwnTPAndAgreed(11, HEARTS)},
        {"RKC: 5C with 10 is none", asked(P), rkc, FIVE_CLUBS, 15, 20, Keycards(0), OwnTPAndAgreed(10, HEARTS)},
        {"RKC: 5D with 15 is four", asked(P), rkc, FIVE_DIAMONDS, 15, 20, Keycards(4), OwnTPAndAgreed(15, HEARTS)},
        {"RKC: 5D with 14 is one", asked(P), rkc, FIVE_DIAMONDS, 15, 20, Keycards(1), OwnTPAndAgreed(14, HEARTS)},
        {"RKC: 5S shows the queen", asked(P), rkc, FIVE_SPADES, 15, 20, queen(KNOWLEDGE_YES, 5),
         OwnTPAndAgreed(22, HEARTS)},
        {"RKC: 5S without an agreed suit is two", asked(P), rkc, FIVE_SPADES, 15, 20, queen(KNOWLEDGE_YES, 2),
         OwnTPAndAgreed(25, NO_SUIT)},
        // 1430: the bottom two steps swapped, five from 19.
        {"1430: 5C with 15 is four", asked(P), r1430, FIVE_CLUBS, 15, 172, Keycards(4), OwnTPAndAgreed(15, HEARTS)},
        {"1430: 5C with 14 is one", asked(P), r1430, FIVE_CLUBS, 15, 172, Keycards(1), OwnTPAndAgreed(14, HEARTS)},
        {"1430: 5D with 11 is three", asked(P), r1430, FIVE_DIAMONDS, 15, 172, Keycards(3),
         OwnTPAndAgreed(11, HEARTS)},
        {"1430: 5H with 18 is two", asked(P), r1430, FIVE_HEARTS, 15, 172, queen(KNOWLEDGE_NO, 2),
         OwnTPAndAgreed(18, HEARTS)},
        // A pass over interference counts by what RHO's bid took away.
        {"RKC: a pass over 5D with 11 is three", asked(FIVE_DIAMONDS), rkc, P, 15, 20, Keycards(3),
         OwnTPAndAgreed(11, HEARTS)},
        {"1430: a pass over 5D with 15 is four", asked(FIVE_DIAMONDS), r1430, P, 15, 172, Keycards(4),
         OwnTPAndAgreed(15, HEARTS)},
        {"1430: a pass over 5D with 14 is one", asked(FIVE_DIAMONDS), r1430, P, 15, 172, Keycards(1),
         OwnTPAndAgreed(14, HEARTS)},
        {"RKC: a pass over 5H with 11 is three", asked(FIVE_HEARTS), rkc, P, 15, 20, Keycards(3),
         OwnTPAndAgreed(11, HEARTS)},
        {"RKC: a pass over 5H with 3 is one", asked(FIVE_HEARTS), rkc, P, 15, 20, Keycards(1),
         OwnTPAndAgreed(3, HEARTS)},
        {"RKC: a pass over 5S with 19 and a suit is five", asked(FIVE_SPADES), rkc, P, 15, 20, Keycards(5),
         OwnTPAndAgreed(19, HEARTS)},
        {"RKC: a pass over 5S with 7 is two", asked(FIVE_SPADES), rkc, P, 15, 20, Keycards(2),
         OwnTPAndAgreed(7, HEARTS)},
        {"RKC: a pass over 5C shows nothing", asked(FIVE_CLUBS), rkc, P, 15, 20, nothing, agreed},
        // Gerber: aces from 4D, kings from 5D.
        {"Gerber: 4D with 16 is four aces", gerber, {}, FOUR_DIAMONDS, 17, 23, Aces(4), OwnTPAndAgreed(16, NO_SUIT)},
        {"Gerber: 4NT three aces", gerber, {}, FOUR_NOTRUMPS, 17, 23, Aces(3)},
        {"Gerber: 5D with 15 is no king", gerber, {}, FIVE_DIAMONDS, 17, 24,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{0, 0})); }, OwnTPAndAgreed(15, NO_SUIT)},
        {"Gerber: 5NT three kings", gerber, {}, FIVE_NOTRUMPS, 17, 24,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{3, 3})); }},
        {"Gerber: 6C shows nothing", gerber, {}, SIX_CLUBS, 17, 0, nothing},
    });
}

TEST(ConvrespExplain, KingAsksAndTheGrandSlamForce)
{
    // The 5H of code 15 is the opener's own answer to 4NT, and 5NT of code 149 then asks for
    // kings. The turn is the opener's again, so his previous call already told partner about his
    // aces or keycards.
    const std::vector<sRespCall> kingAsk = {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_HEARTS, 15},
                                            {P},          {FIVE_NOTRUMPS, 149}, {P}};
    const tSlotValues specific = {{KING_ASK, SPECIFIC_KING_ASK}};
    const std::vector<sRespCall> force = {{ONE_SPADE, 1}, {P}, {FIVE_NOTRUMPS, 18}, {P}};
    // All three facts are compared in every row, including those expected to stay unknown. 7S, for
    // example, shows two of the top three and must leave the other two facts open, although the
    // hand may well hold the queen.
    auto knowledge = [](eKnowledge two, eKnowledge one, eKnowledge queen) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_twoOfTopThreeTrumps, two);
            EXPECT_EQ(First(info).m_oneOfTopTwoTrumps, one);
            EXPECT_EQ(First(info).m_trumpQueen, queen);
            EXPECT_TRUE(info.m_alert);
        };
    };
    // The two cards share the standard king ask and differ only in the Blackwood type. That alone
    // decides whether the trump king is set apart, giving two alternatives, or all the kings are
    // counted as one number.
    const tSlotValues keycardKings = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {KING_ASK, STANDARD_KING_ASK}};
    const tSlotValues plainKings = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {KING_ASK, STANDARD_KING_ASK}};
    // The keycard king answers count without the trump king: two
    // alternatives, the second with it.
    auto kingAlternatives = [](int kings, eKnowledge trumpKing, int withIt, eKnowledge trumpKingThen) {
        return [=](CCallInfo const& info) {
            // ASSERT leaves the lambda when it fails, so the second alternative is not read from a
            // list that is too short. The remaining rows still run.
            ASSERT_EQ(info.m_alternatives.size(), 2u);
            // With hearts agreed, 6C is no king besides the trump king: either none at all, or one
            // that is the king of hearts. At 6S the second alternative is all four, which includes
            // the trump king by count, so its own mark may stay unknown.
            EXPECT_EQ(info.m_alternatives[0].m_kings, (sRange{kings, kings}));
            EXPECT_EQ(info.m_alternatives[0].m_king[HEARTS], trumpKing);
            EXPECT_EQ(info.m_alternatives[1].m_kings, (sRange{withIt, withIt}));
            EXPECT_EQ(info.m_alternatives[1].m_king[HEARTS], trumpKingThen);
        };
    };
    // U is an expectation like the others: it requires that the explanation left the fact open. It
    // doesn't mean that the fact goes unchecked.
    constexpr eKnowledge Y = KNOWLEDGE_YES, N = KNOWLEDGE_NO, U = KNOWLEDGE_UNKNOWN;
    ExpectConvExplanations({
        {"specific king: 6D shows the diamond king", kingAsk, specific, SIX_DIAMONDS, 150, 183,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_king[DIAMONDS], KNOWLEDGE_YES);
             // 6C was available for the king of clubs, so going past it to 6D denies that card.
             // This is the half of the answer that is lost if only the suit bid is marked.
             EXPECT_EQ(First(info).m_king[CLUBS], KNOWLEDGE_NO);
         },
         Agreed(HEARTS)},
        {"specific king: the agreed suit denies the kings below", kingAsk, specific, SIX_HEARTS, TYPE_REBID, 183,
         [](CCallInfo const& info) {
             // Returning to the agreed suit goes past both 6C and 6D, so it denies two kings at
             // once. It shows no new king, and for that reason carries the rebid type and not 150.
             EXPECT_EQ(First(info).m_king[DIAMONDS], KNOWLEDGE_NO);
             EXPECT_EQ(First(info).m_king[CLUBS], KNOWLEDGE_NO);
             EXPECT_TRUE(First(info).m_strainShown[HEARTS]);
         },
         Agreed(HEARTS)},
        {"keycard king ask: 6D is one or two kings", kingAsk,
         {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {KING_ASK, STANDARD_KING_ASK}}, SIX_DIAMONDS, 15,
         22, [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 2u); }, Agreed(HEARTS)},
        {"specific king: 6NT three kings", kingAsk, specific, SIX_NOTRUMPS, 150, 183,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{3, 3})); }, Agreed(HEARTS)},
        {"specific king: a pass shows nothing", kingAsk, specific, P, 15, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_king[CLUBS], KNOWLEDGE_UNKNOWN); }, Agreed(HEARTS)},
        {"keycard king ask: 6C none, or the trump king", kingAsk, keycardKings, SIX_CLUBS, 15, 22,
         kingAlternatives(0, KNOWLEDGE_UNKNOWN, 1, KNOWLEDGE_YES), Agreed(HEARTS)},
        {"keycard king ask: 6H two without the trump king, or three", kingAsk, keycardKings, SIX_HEARTS, 15, 22,
         kingAlternatives(2, KNOWLEDGE_NO, 3, KNOWLEDGE_YES), Agreed(HEARTS)},
        {"keycard king ask: 6S three without it, or all four", kingAsk, keycardKings, SIX_SPADES, 15, 22,
         kingAlternatives(3, KNOWLEDGE_NO, 4, KNOWLEDGE_UNKNOWN), Agreed(HEARTS)},
        {"keycard king ask without an agreed suit: one count", kingAsk, keycardKings, SIX_DIAMONDS, 15, 22,
         [](CCallInfo const& info) {
             // Without an agreed suit there is no trump king to set apart, so 6D collapses to
             // exactly one king. The same call with hearts agreed gives two alternatives in an
             // earlier row.
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             EXPECT_EQ(First(info).m_kings, (sRange{1, 1}));
         }},
        {"plain king ask: 6C with 12 is four", kingAsk, plainKings, SIX_CLUBS, 15, 22,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{4, 4})); },
         OwnTPAndAgreed(12, HEARTS)},
        {"plain king ask: 6C with 11 is none", kingAsk, plainKings, SIX_CLUBS, 15, 22,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{0, 0})); },
         OwnTPAndAgreed(11, HEARTS)},
        {"plain king ask: 6S three", kingAsk, plainKings, SIX_SPADES, 15, 22,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{3, 3})); }},
        {"plain king ask: 6NT shows nothing", kingAsk, plainKings, SIX_NOTRUMPS, 15, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{0, 4})); }},
        {"force: 6C one of the top two", force, {}, SIX_CLUBS, 19, 69, knowledge(N, Y, U), Agreed(SPADES)},
        {"force: 6D the queen", force, {}, SIX_DIAMONDS, 19, 70, knowledge(N, N, Y), Agreed(SPADES)},
        {"force: 6S none", force, {}, SIX_SPADES, 19, 71, knowledge(N, N, N), Agreed(SPADES)},
        {"force: 7S two of the top three", force, {}, SEVEN_SPADES, 19, 69, knowledge(Y, U, U), Agreed(SPADES)},
        {"force without an agreed suit", force, {}, SIX_SPADES, 19, 0, knowledge(U, U, U)},
    });
}

TEST(ConvrespExplain, VoluntaryFiveOfAMajorAnswers)
{
    // 1H - 3H - 4H - 5H: partner asks about the open control suit, hearts
    // agreed. The lowest legal bid is 5S and six of the suit is 6H.
    auto voluntary = [](int rho = P) {
        // The opener is to act, and partner's 5H of code 65 is the ask. RHO's call is a parameter
        // because it moves the lowest legal bid: after a pass that is 5S, after 6S it is 6NT,
        // already beyond six hearts.
        return std::vector<sRespCall>{{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_HEARTS}, {P},
                                      {FIVE_HEARTS, 65}, {rho}};
    };
    // Partner has shown the controls of the suits given (diamonds open when
    // clubs and spades are shown), the bidder those given as his own.
    auto controls = [](std::vector<int> const& partners, std::vector<int> const& owns = {}, int agreed = HEARTS) {
        // The capture by copy matters here. The parameters are references to temporary lists such
        // as {CLUBS, SPADES}, which are gone by the time the table applies the setup, and [=]
        // copies the vectors themselves.
        return [=](CMeaning& partner, CMeaning& own) {
            partner.m_bestFit = static_cast<eSuit>(agreed);
            for (int suit : partners) partner.m_firstRoundControl[suit] = KNOWLEDGE_YES;
            for (int suit : owns) own.m_firstRoundControl[suit] = KNOWLEDGE_YES;
        };
    };
    // Hearts are agreed and clubs and spades shown, which leaves diamonds as the one side suit
    // partner can be asking about.
    const tMeanings diamondsOpen = controls({CLUBS, SPADES});
    // With all three side suits shown no side suit is open, and the ask falls on the trumps
    // themselves. The same calls then answer about hearts.
    const tMeanings trumpsOpen = controls({CLUBS, DIAMONDS, SPADES});
    constexpr eKnowledge Y = KNOWLEDGE_YES, N = KNOWLEDGE_NO, U = KNOWLEDGE_UNKNOWN;
    // First-round control of clubs, diamonds, hearts, spades in that order.
    auto firstRound = [](eKnowledge c, eKnowledge d, eKnowledge h, eKnowledge s) {
        return [=](CCallInfo const& info) {
            // The array is indexed by the strain value, so the order of the four arguments has to
            // stay clubs, diamonds, hearts, spades.
            const eKnowledge expected[4] = {c, d, h, s};
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                EXPECT_EQ(First(info).m_firstRoundControl[suit], expected[suit]) << "suit " << suit;
        };
    };
    auto asked = [](int suit, eKnowledge first, eKnowledge second, int minLength = 0) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_firstRoundControl[suit], first);
            EXPECT_EQ(First(info).m_secondRoundControl[suit], second);
            // The comparison is exact, so the default of 0 requires that no suit was given a
            // length. Only the 5NT answer to a side suit passes 2, and that must hold in all four
            // suits.
            for (int other = CLUBS; other <= SPADES; ++other) EXPECT_EQ(First(info).m_length[other].m_min, minLength);
        };
    };
    // A cuebid shows the suit bid and the asked suit together, and denies the suits passed on the
    // way from the lowest bid. From 5S, 6C passes spades: clubs and diamonds yes, spades no. 6D
    // passes spades and clubs and denies both. Hearts are trumps and stay unknown, and a suit the
    // player has already shown isn't denied again. Over RHO's 6S the walk has nothing to deny, so
    // 7D shows diamonds alone.
    ExpectConvExplanations({
        // The open control suit is a side suit, diamonds.
        {"a pass denies both controls of diamonds", voluntary(), {}, P, 0, 0, asked(DIAMONDS, N, N), diamondsOpen},
        {"5NT: the king or a singleton, two cards everywhere", voluntary(), {}, FIVE_NOTRUMPS, 66, 66,
         asked(DIAMONDS, N, Y, 2), diamondsOpen},
        {"six of the suit: second-round control only", voluntary(), {}, SIX_HEARTS, 0, 0, asked(DIAMONDS, N, Y),
         diamondsOpen},
        {"above six of the suit: nothing", voluntary(), {}, SIX_SPADES, 0, 0, firstRound(U, U, U, U), diamondsOpen},
        {"a pass when six of the suit is gone: nothing", voluntary(SIX_SPADES), {}, P, 0, 0, asked(DIAMONDS, U, U),
         diamondsOpen},
        // The cheapest bid in the asked suit cue-bids it even above six of
        // the agreed suit; no suit is cheap enough to be denied on the way.
        {"7D over RHO's 6S: the ace of diamonds", voluntary(SIX_SPADES), {}, SEVEN_DIAMONDS, 52, 66,
         firstRound(U, Y, U, U), diamondsOpen},
        {"7C over RHO's 6S: nothing", voluntary(SIX_SPADES), {}, SEVEN_CLUBS, 0, 0, firstRound(U, U, U, U),
         diamondsOpen},
        // The denial walk from the strain of the lowest bid, spades.
        {"6D: the ace of diamonds, the cheaper suits denied", voluntary(), {}, SIX_DIAMONDS, 52, 66,
         firstRound(N, Y, U, N), diamondsOpen},
        {"5S, spades not yet shown: nothing skipped", voluntary(), {}, FIVE_SPADES, 52, 66, firstRound(U, Y, U, Y),
         diamondsOpen},
        {"5S, spades already shown: the rest denied", voluntary(), {}, FIVE_SPADES, 52, 66, firstRound(N, Y, U, Y),
         controls({CLUBS, SPADES}, {SPADES})},
        {"6C skips spades on the way up", voluntary(), {}, SIX_CLUBS, 52, 66, firstRound(Y, Y, U, N), diamondsOpen},
        {"6C, spades already shown: spades not denied", voluntary(), {}, SIX_CLUBS, 52, 66, firstRound(Y, Y, U, U),
         controls({CLUBS, SPADES}, {SPADES})},
        // The open control suit is trumps.
        {"trumps: a pass denies both", voluntary(), {}, P, 0, 0, asked(HEARTS, N, N), trumpsOpen},
        {"trumps: 5NT shows both, no lengths", voluntary(), {}, FIVE_NOTRUMPS, 52, 66, asked(HEARTS, Y, Y),
         trumpsOpen},
        {"trumps: 6H the second round, not the first", voluntary(), {}, SIX_HEARTS, 0, 0, asked(HEARTS, N, Y),
         trumpsOpen},
        {"trumps: 6H over RHO's 6C, the second round only", voluntary(SIX_CLUBS), {}, SIX_HEARTS, 0, 0,
         asked(HEARTS, U, Y), trumpsOpen},
        {"no agreed suit: nothing", voluntary(), {}, FIVE_NOTRUMPS, 0, 0, asked(DIAMONDS, U, U),
         controls({CLUBS, SPADES}, {}, NO_SUIT)},
    });
}

TEST(ConvrespExplain, TransferAnswersAndRebids)
{
    // Partner's 2D of code 32 is the transfer to hearts and the opener answers. Rows that continue
    // past 2H of code 33 put the responder on turn instead.
    const std::vector<sRespCall> jacoby = {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}};
    const tSlotValues superOn = {{JACOBY_SUPER_ACCEPTS, IS_ON}};
    const tSlotValues superOff = {{JACOBY_SUPER_ACCEPTS, IS_OFF}};
    // The number of shapes and the alert are checked as a pair, because they change together when
    // RHO interferes. 3H over a pass is an alerted super-accept, but over RHO's 2S it merely
    // completes the transfer, with two alternatives and no alert.
    auto alternatives = [](size_t n, bool alert) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(info.m_alternatives.size(), n);
            EXPECT_EQ(info.m_alert, alert);
        };
    };
    ExpectConvExplanations({
        {"a pass of the doubled transfer", {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {DBL}}, {}, P, 33, 0,
         Lengths(HEARTS, 0, 2)},
        {"a pass without the double", {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {TWO_SPADES}}, {}, P, 0, 0},
        {"super-accept 2NT: seven shapes", jacoby, superOn, TWO_NOTRUMPS, 33, 104, alternatives(7, true)},
        {"super-accept 3C: a doubleton club", jacoby, superOn, THREE_CLUBS, 33, 104,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives.size(), 3u);
             // The suit bid is the short one: 3C promises at most two clubs, and the heart support
             // is what the call is really about. Reading it as a natural club suit would turn the
             // meaning round.
             EXPECT_EQ(First(info).m_length[CLUBS].m_max, 2);
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
         }},
        {"super-accept 3H: a doubleton diamond", jacoby, superOn, THREE_HEARTS, 33, 104,
         Lengths(DIAMONDS, 0, 2)},
        {"over RHO's 2S every bid completes", {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {TWO_SPADES}}, superOn,
         THREE_HEARTS, 33, 0, alternatives(2, false)},
        {"no super-accepts: the jump shows four and values", jacoby, superOff, THREE_HEARTS, 33, 104,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
             // With super-accepts off, the jump loses its message about a doubleton but keeps the
             // four hearts, and the values are now given as at least 17 points. It also needs no
             // alert.
             EXPECT_EQ(First(info).m_TP.m_min, 17);
             EXPECT_FALSE(info.m_alert);
         }},
        {"3H after the heart transfer: six hearts, invitational",
         {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}, {TWO_HEARTS, 33}, {P}}, {}, THREE_HEARTS, 34, 0,
         [](CCallInfo const& info) {
             // Repeating the suit of the transfer adds a card to the five already promised. The
             // strength is invitational: 8 to 9 points opposite partner's 15 make 23 or 24.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 6);
             EXPECT_EQ(First(info).m_TP, (sRange{8, 9}));
         }},
        {"3H after the spade transfer: four hearts, game",
         {{ONE_NOTRUMP, 1}, {P}, {TWO_HEARTS, 32}, {P}, {TWO_SPADES, 33}, {P}}, {}, THREE_HEARTS, 34, 0,
         [](CCallInfo const& info) {
             // The same 3H is a new suit when the transfer was to spades, so four cards are
             // enough. It forces to game, and 10 HCP opposite 15 make 25. The two rows keep these
             // readings of one call apart.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
             EXPECT_EQ(First(info).m_HCP.m_min, 10);
         }},
        {"4C after the completion is Gerber", {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}, {TWO_HEARTS, 33}, {P}},
         {}, FOUR_CLUBS, TYPE_GERBER, 16},
        {"Texas: every answer completes", {{ONE_NOTRUMP, 1}, {P}, {FOUR_DIAMONDS, 38}, {P}}, {}, FOUR_HEARTS, 39,
         32},
        {"after Texas: a pass", {{ONE_NOTRUMP, 1}, {P}, {FOUR_DIAMONDS, 38}, {P}, {FOUR_HEARTS, 39}, {P}}, {}, P,
         40, 0},
        {"after Texas: 4NT Blackwood, game forcing",
         {{ONE_NOTRUMP, 1}, {P}, {FOUR_DIAMONDS, 38}, {P}, {FOUR_HEARTS, 39}, {P}}, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK,
         27, [](CCallInfo const& info) { EXPECT_TRUE(info.m_gameForcing); }},
    });
}

TEST(ConvrespExplain, ControlAndQueenAsks)
{
    // The asking call and its code are parameters because 4S with 97 asks for controls in spades
    // while 5D with 104 asks for the trump queen. RHO's call is last, so a row can take the first
    // step away.
    auto ask = [](int call, int type, int rho = P) {
        return std::vector<sRespCall>{{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {call, type}, {rho}};
    };
    // Spades are fixed here because all rows that use the check follow the 4S ask, and the asked
    // suit is the one partner bid.
    auto controls = [](eKnowledge first, eKnowledge second) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_firstRoundControl[SPADES], first);
            EXPECT_EQ(First(info).m_secondRoundControl[SPADES], second);
            EXPECT_TRUE(info.m_alert);
        };
    };
    constexpr eKnowledge Y = KNOWLEDGE_YES, N = KNOWLEDGE_NO, U = KNOWLEDGE_UNKNOWN;
    // The control answers rise in steps from the cheapest bid: 4NT has neither control, 5C the
    // second round only, 5D the first. If RHO bids 4NT himself, a pass takes over the meaning of
    // the first step. Without interference a pass shows nothing, though it keeps the type, the
    // convention and the alert.
    ExpectConvExplanations({
        {"4NT: the first step", ask(FOUR_SPADES, 97), {}, FOUR_NOTRUMPS, 98, 125, controls(N, N), Agreed(HEARTS)},
        {"5C: the second step", ask(FOUR_SPADES, 97), {}, FIVE_CLUBS, 98, 125, controls(N, Y), Agreed(HEARTS)},
        {"5D: the third step", ask(FOUR_SPADES, 97), {}, FIVE_DIAMONDS, 98, 125, controls(Y, U), Agreed(HEARTS)},
        {"a pass after RHO took the first step", ask(FOUR_SPADES, 97, FOUR_NOTRUMPS), {}, P, 98, 125,
         controls(N, N), Agreed(HEARTS)},
        {"a pass without interference", ask(FOUR_SPADES, 97), {}, P, 98, 125, controls(U, U), Agreed(HEARTS)},
        {"queen ask: 5H denies it", ask(FIVE_DIAMONDS, 104), {}, FIVE_HEARTS, TYPE_REBID, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_trumpQueen, KNOWLEDGE_NO); }, Agreed(HEARTS)},
        {"queen ask: 5S shows it", ask(FIVE_DIAMONDS, 104), {}, FIVE_SPADES, 15, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_trumpQueen, KNOWLEDGE_YES); }, Agreed(HEARTS)},
    });
}

TEST(ConvrespExplain, FallbackByTheOwnPreviousCall)
{
    // One call is explained through the module's own view, outside the table, so that several
    // properties of the same result can be looked at in turn.
    auto explain = [](std::vector<sRespCall> const& calls, int call, tSlotValues const& card = {}) {
        sConvAuction auction(calls, card);
        CBiddingSituation situation = auction.mAnalysedSituation();
        CTestMarks marks;
        return CConvrespInterpSituation(situation).mInterpret(call, marks);
    };
    // (1NT) X XX (P) XX (P): partner redoubled back.
    const std::vector<sRespCall> own171 = {{P}, {ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 171}, {P}, {REDOUBLE}, {P}};
    const CCallInfo toPlay = explain(own171, P);
    EXPECT_EQ(toPlay.m_convention, 217);
    // The limit is written as a difference to show where it comes from. Passing the redouble to
    // play needs the partnership to hold 22, and partner has shown 15, so 7 HCP remain.
    EXPECT_EQ(First(toPlay).m_HCP.m_min, 22 - 15);
    const CCallInfo exit = explain(own171, TWO_CLUBS, {{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}});
    EXPECT_EQ(exit.m_type, 177);
    ASSERT_EQ(exit.m_alternatives.size(), 3u);
    // All three shapes contain clubs and differ in the second suit. Testing only the first would
    // miss a shape that lost the suit actually bid.
    for (CMeaning const& m : exit.m_alternatives) EXPECT_EQ(m.m_length[CLUBS].m_min, 4);
    const CCallInfo plain = explain(own171, TWO_CLUBS, {{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}});
    EXPECT_EQ(plain.m_type, 176);
    // The auction and the call are the same as for the exit transfer above, and only the agreement
    // has changed. 2C now shows one definite pair, clubs and hearts, under type 176.
    EXPECT_EQ(First(plain).m_length[HEARTS].m_min, 4);

    // After the own Leaping Michaels: a pass of 4C shows seven clubs.
    const std::vector<sRespCall> leaping = {{P}, {ONE_SPADE, 1}, {FOUR_CLUBS, 202}, {P}, {FIVE_CLUBS}, {P}};
    EXPECT_EQ(First(explain(leaping, P)).m_length[CLUBS].m_min, 7);
}

TEST(ConvrespExplain, OwnTypeFallbackTables)
{
    // Partner's last call carries no code of its own (or the relay's 131),
    // so the bidder's own previous call decides. Each of these auctions
    // makes the module the one asked.
    auto rescued = [](int rho) {
        return std::vector<sRespCall>{{ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 130}, {P}, {TWO_CLUBS, 131}, {rho}};
    };
    auto forcingPass = [](int rho = P) {
        return std::vector<sRespCall>{{P}, {ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 171}, {P}, {REDOUBLE}, {rho}};
    };
    const std::vector<sRespCall> singleSuited = {{ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 173}, {P}, {TWO_CLUBS}, {P}};
    // Partner's call is left open, without a code, since the meaning of a pass depends on it.
    // Passing 4C shows the long clubs, while passing 3NT or 4D says nothing about the minor held.
    auto afterLeap = [](int partner) {
        return std::vector<sRespCall>{{P}, {TWO_HEARTS}, {THREE_HEARTS, 202}, {P}, {partner}, {P}};
    };
    const tSlotValues exit = {{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}};
    const tSlotValues helvic = {{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}};
    const tSlotValues dont = {{NOTRUMP_RUNOUTS, DONT_RUNOUTS}};
    auto suit = [](int strain, int length) {
        // The strain mark and the length are separate facts, and both are required. The upper end
        // must still be 13, so a range closed by mistake is noticed as well.
        return [=](CCallInfo const& info) {
            EXPECT_TRUE(First(info).m_strainShown[strain]);
            EXPECT_EQ(First(info).m_length[strain], (sRange{length, 13}));
        };
    };
    // Type and convention of 0 could still go with a meaning. This check therefore looks at the
    // content: one alternative, every suit open and unmarked, and no upper limit on the HCP.
    auto nothingKnown = [](CCallInfo const& info) {
        ASSERT_EQ(info.m_alternatives.size(), 1u);
        for (int strain = CLUBS; strain <= SPADES; ++strain) {
            EXPECT_EQ(First(info).m_length[strain], (sRange{0, 13})) << "suit " << strain;
            EXPECT_FALSE(First(info).m_strainShown[strain]) << "suit " << strain;
        }
        EXPECT_EQ(First(info).m_HCP.m_max, 37);
    };
    // Partner (15 HCP and TP) redoubled back: the runouts are limited by
    // 22 less partner's TP, the other calls by 21 less his HCP.
    auto runout = [](size_t alternatives, int second, int hcpMax = 7) {
        // The default of 7 is 22 less 15. The Helvic row passes 6, because there the limit is 21
        // less 15. Every alternative has to carry the limit, while the second suit is looked for
        // in the first one only.
        return [=](CCallInfo const& info) {
            ASSERT_EQ(info.m_alternatives.size(), alternatives);
            for (CMeaning const& m : info.m_alternatives) EXPECT_EQ(m.m_HCP.m_max, hcpMax);
            if (second != NO_SUIT) {
                EXPECT_EQ(First(info).m_length[second].m_min, 4);
            }
            EXPECT_TRUE(info.m_alert);
        };
    };
    auto hcpMax = [](int n) {
        // These calls are no part of a runout scheme, so all that remains is the weakness, at most
        // 6 HCP, and no alert.
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_HCP, (sRange{0, n}));
            EXPECT_FALSE(info.m_alert);
        };
    };
    // The rows with code 171 use the same auction under three agreements. 2D is a transfer with
    // two possible shapes on the exit card and one definite two-suiter on the Helvic card. Under
    // DONT, 2C has no special reading at all.
    ExpectConvExplanations({
        // 130: the rescue redouble, partner's 2C relay.
        {"rescue: a pass of the relay shows clubs", rescued(P), {}, P, 0, 0, suit(CLUBS, 5)},
        {"rescue: a pass over RHO's double shows nothing", rescued(DBL), {}, P, 0, 0, nothingKnown},
        {"rescue: 2D five diamonds", rescued(P), {}, TWO_DIAMONDS, 0, 0, suit(DIAMONDS, 5)},
        {"rescue: 2D five diamonds after RHO's double too", rescued(DBL), {}, TWO_DIAMONDS, 0, 0, suit(DIAMONDS, 5)},
        {"rescue: 3D six diamonds", rescued(P), {}, THREE_DIAMONDS, 0, 0, suit(DIAMONDS, 6)},
        {"rescue: 2H shows nothing", rescued(P), {}, TWO_HEARTS, 0, 0, nothingKnown},
        // 171: the pass forcing a redouble, redoubled back.
        {"forcing pass: exit transfer 2C, three shapes", forcingPass(), exit, TWO_CLUBS, 177, 218,
         runout(3, SPADES)},
        {"forcing pass: exit transfer 2D, two shapes", forcingPass(), exit, TWO_DIAMONDS, 177, 218,
         runout(2, SPADES)},
        {"forcing pass: exit transfer 2H, the majors", forcingPass(), exit, TWO_HEARTS, 177, 218,
         runout(1, SPADES)},
        {"forcing pass: exit transfers, 2S is no runout", forcingPass(), exit, TWO_SPADES, 0, 0, hcpMax(6)},
        {"forcing pass: Helvic 2D, diamonds and spades", forcingPass(), helvic, TWO_DIAMONDS, 176, 219,
         runout(1, SPADES, 6)},
        {"forcing pass: other runouts, 2C is weakness only", forcingPass(), dont, TWO_CLUBS, 0, 0, hcpMax(6)},
        // 173: the single-suited runout, partner's 2C relay.
        {"single-suited: a pass shows clubs", singleSuited, {}, P, 0, 0, suit(CLUBS, 5)},
        {"single-suited: 2H five hearts", singleSuited, {}, TWO_HEARTS, 0, 0, suit(HEARTS, 5)},
        {"single-suited: 2NT shows nothing", singleSuited, {}, TWO_NOTRUMPS, 0, 0, nothingKnown},
        // 202: the Leaping Michaels bidder's own long minor.
        {"Leaping Michaels: a pass of 3NT shows nothing", afterLeap(THREE_NOTRUMPS), {}, P, 0, 0, nothingKnown},
        {"Leaping Michaels: a pass of 4C shows seven clubs", afterLeap(FOUR_CLUBS), {}, P, 0, 0, suit(CLUBS, 7)},
        {"Leaping Michaels: a pass of 4D shows nothing", afterLeap(FOUR_DIAMONDS), {}, P, 0, 0, nothingKnown},
        {"Leaping Michaels: 5C seven clubs", afterLeap(FOUR_DIAMONDS), {}, FIVE_CLUBS, 0, 0, suit(CLUBS, 7)},
        {"Leaping Michaels: 4H shows nothing", afterLeap(THREE_SPADES), {}, FOUR_HEARTS, 0, 0, nothingKnown},
    });

    // Where the condition of the own call fails, nothing is known. The
    // module is not asked in these auctions; its own answer is checked.
    const struct {
        // Each row breaks exactly one condition of a rule tested above, so that a rule applied by
        // its code alone would be caught here.
        const char* what;
        std::vector<sRespCall> calls;
        int call;
    } unmet[] = {
        {"rescue code on a call other than Redouble",
         {{ONE_NOTRUMP, 1}, {DBL}, {TWO_CLUBS, 130}, {DBL}, {P}, {P}}, TWO_DIAMONDS},
        {"forcing pass, RHO did not pass", forcingPass(TWO_CLUBS), TWO_DIAMONDS},
        {"single-suited, partner did not relay 2C",
         {{ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 173}, {P}, {TWO_DIAMONDS}, {P}}, TWO_HEARTS},
        {"any other own code", {{P}, {TWO_HEARTS}, {THREE_HEARTS, 13}, {P}, {THREE_SPADES}, {P}}, FOUR_DIAMONDS},
    };
    for (auto const& c : unmet) {
        SCOPED_TRACE(c.what);
        // All rows share the exit-transfer card. On it, 2D after the forcing pass would be type
        // 177 if RHO had passed. The empty result therefore comes from RHO's 2C and not from a
        // missing agreement.
        const CCallInfo info = ByTheModule(sConvAuction(c.calls, exit), c.call);
        EXPECT_EQ(info.m_type, TYPE_NONE);
        EXPECT_EQ(info.m_convention, 0);
        // The check is called directly, and its ASSERT ends only the lambda. The loop goes on to
        // the next row, and the trace tells which one failed.
        nothingKnown(info);
    }
}

TEST(ConvrespExplain, DispatchOfTheLaterTypeCodes)
{
    // A representative code of each family of the later codes, with a call
    // that the family's case explains in its own way.
    const std::vector<sRespCall> kingShown = {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FIVE_NOTRUMPS}, {P},
                                              {SIX_DIAMONDS, 150}, {P}};
    auto alerted = [](bool forcing) {
        return [=](CCallInfo const& info) {
            EXPECT_TRUE(info.m_alert);
            EXPECT_EQ(info.m_forcing, forcing);
        };
    };
    // The splinter rows depend on these numbers. In mSplinterAnswer the low end of 12 limits the
    // sign-off to 12 + 2 = 14. The high end of 21 is at least 12 + 6, so the extra-values
    // alternative asks for 17 points. With a maximum below 18 it would speak of the ace in the
    // short suit instead.
    auto opener = [](CMeaning& partner, CMeaning& own) {
        partner.m_bestFit = HEARTS;
        own.m_TP = {12, 21};
    };
    ExpectConvExplanations({
        {"145 (runouts and Puppet): 2D completes the transfer",
         {{ONE_HEART, 1}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 145}, {P}}, {}, TWO_DIAMONDS, 137, 166, alerted(false)},
        {"173 (runouts and Puppet): 2C is the forced relay", {{ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 173}, {P}}, {},
         TWO_CLUBS, 0, 212, alerted(false)},
        {"193 (5-5 hands): 4S three spades and a maximum", {{ONE_NOTRUMP, 1}, {P}, {THREE_HEARTS, 193}, {P}}, {},
         FOUR_SPADES, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 3);
             // 4S accepts the suit with three cards and gives the values as well. The call has
             // neither type nor convention, so these two facts are all it tells partner.
             EXPECT_EQ(First(info).m_TP.m_min, 17);
         }},
        {"146 (defensive two-suiters): 2NT asks for the unknown suit", {{ONE_NOTRUMP, 1}, {TWO_DIAMONDS, 146}, {P}},
         {}, TWO_NOTRUMPS, 147, 180, alerted(true)},
        {"150 (suit openings): a side suit asks again", kingShown, {}, SIX_SPADES, 159, 194, nullptr,
         Agreed(HEARTS)},
        {"223 (suit openings): four of the suit signs off", {{ONE_HEART, 1}, {P}, {FOUR_CLUBS, 223}, {P}}, {},
         FOUR_HEARTS, TYPE_SPLINTER_ANSWER, 0, [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_max, 14); },
         opener},
        {"223 (suit openings): 4NT Blackwood, waste-free or extra", {{ONE_HEART, 1}, {P}, {FOUR_CLUBS, 223}, {P}}, {},
         FOUR_NOTRUMPS, TYPE_ACE_ASK, 27, [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 2u); },
         opener},
        {"184 (Namyats and the rest): 4NT Blackwood with values", {{FOUR_CLUBS, 184}, {P}}, {}, FOUR_NOTRUMPS,
         TYPE_ACE_ASK, 27,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_HCP.m_min, 17);
             EXPECT_EQ(First(info).m_TP.m_min, 19);
             // One heart is enough because partner's 4C already shows a long suit there. The
             // strength is the real condition for 4NT.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 1);
         }},
        {"149 is the king ask after Blackwood",
         {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_HEARTS, 15}, {P}, {FIVE_NOTRUMPS, 149}, {P}},
         {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {KING_ASK, STANDARD_KING_ASK}}, SIX_DIAMONDS, 15, 22,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{1, 1})); }},
    });

    // Partner's 3S after the bidder's Leaping Michaels 3H (so that the
    // module is asked whatever the code): codes without a case of their own
    // take the fallback path, where 4D shows seven diamonds.
    auto afterLeap = [](int type) {
        return std::vector<sRespCall>{{P}, {TWO_HEARTS}, {THREE_HEARTS, 202}, {P}, {THREE_SPADES, type}, {P}};
    };
    // For all these codes the same auction must end in the same result, seven diamonds by the own
    // code 202. A code that gets a case of its own in the module has to leave this list.
    for (int type : {0, 11, 13, 58, 148, 155, 165, 179, 186, 203, 235, 241}) {
        SCOPED_TRACE(type);
        ExpectConvExplanations({{"fallback", afterLeap(type), {}, FOUR_DIAMONDS, 0, 0, Lengths(DIAMONDS, 7, 13)}});
    }
    // The counterpart to the loop: 146 does have a case, and 4D becomes a preference with only two
    // diamonds. This shows that partner's code is looked at before the own one.
    ExpectConvExplanations({
        {"146 in the same auction: a preference", afterLeap(146), {}, FOUR_DIAMONDS, TYPE_PREFERENCE, 17,
         Lengths(DIAMONDS, 2, 13)},
    });
    // The Slam chart explains every call after its own code 225; the module
    // alone takes the fallback path for it too.
    const CCallInfo slamInterest = ByTheModule(sConvAuction(afterLeap(225)), FOUR_DIAMONDS);
    EXPECT_EQ(slamInterest.m_type, TYPE_NONE);
    Lengths(DIAMONDS, 7, 13)(slamInterest);
}

TEST(ConvrespExplain, EveryLegalCallIsExplained)
{
    // Random legal auctions ending in partner's step of a convention (any type
    // code this module reads, or none) and RHO's call, with random
    // agreements: every legal call of the player to act is explained by the
    // view and chosen by the flowchart without a failure.
    std::mt19937 random(20261218);
    // A code that the module begins to read has to be added here, or the random auctions never
    // reach its case. The 0 gives calls without a meaning of their own and leads to the fallback.
    const int types[] = {0,  12, 13, 14, 16,  18,  19,  32,  33,  38,  39,  59,  60,  61,  62,  63,  64,
                         65, 66, 73, 76, 77,  78,  84,  85,  86,  87,  88,  89,  92,  93,  95,  97,
                         103, 104, 123, 124, 125, 126, 127, 130, 135, 136, 137, 142, 149, 171, 173, 202, 212, 240,
                         41, 42, 44, 45, 47, 48, 165, 167, 168, 169, 170, 172, 174, 175, 176, 177, 178, 180, 182,
                         184, 185, 190, 206, 219, 221, 222, 223, 224, 234, 238, 239, 121, 128, 129, 151, 152, 153,
                         154, 160, 166, 215, 132, 138, 139, 140, 141, 143, 144, 145, 146, 147, 150, 159, 181, 183,
                         191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 212, 213, 214, 216, 217, 218, 220,
                         236, 237};
    // The hands are extremes on purpose: a balanced 21-count, a void with a seven-card suit, a
    // hand without a single honour, and a nine-card suit beside two singletons. The flowchart has
    // to find a call with each.
    const char* const hands[] = {"AKQ2.KQ32.A2.K32", ".KQJ6543.AK32.32", "5432.5432.432.32", "A.K.QJT987654.A2"};
    // The cards are chosen to spread the agreements. Among them are all three Blackwood types, two
    // forms of 2C answers and the DONT, exit-transfer and Helvic runouts, so that cases depending
    // on an agreement are reached.
    const tSlotValues cards[] = {
        {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}, {KING_ASK, SPECIFIC_KING_ASK},
         {NOTRUMP_RUNOUTS, DONT_RUNOUTS}},
        {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {JACOBY_SUPER_ACCEPTS, IS_ON}, {NOTRUMP_RUNOUTS, EXIT_TRANSFERS}},
        {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN},
         {FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME}},
        {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}, {NOTRUMP_RUNOUTS, HELVIC_RUNOUTS},
         {FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}},
        {{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}, {CUEBIDS_CONVENTION, IS_ON}, {SPLINTERS, IS_ON}},
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<sRespCall> calls;
        // The lowest bid still allowed. It rises with every bid, and once it passes 7NT the draws
        // meant for bids become passes.
        int lowest = ONE_CLUB;
        // Who made the last bid (-1: nobody) and whether it was doubled or
        // redoubled: a double or redouble only where the auction allows it.
        int lastBidder = -1, doubling = PASS;
        // Four to ten calls: long enough for partner to have a call behind him, and short enough
        // that many auctions stop at a low level.
        const int length = 4 + static_cast<int>(random() % 7);
        for (int i = 0; i < length; ++i) {
            // Three values in six try a bid, one tries a double or redouble and two are passes. An
            // attempt that the auction doesn't allow also turns into a pass.
            const unsigned pick = random() % 6;
            int call = PASS;
            if (pick >= 3 && lowest <= SEVEN_NOTRUMPS) {
                call = lowest + static_cast<int>(random() % 6);
                // A bid is coded as 16 times its level plus the strain, with clubs 0 and notrump
                // 4, so remainders from 5 to 15 are no bids. A sum with remainder 7 moves up to
                // the next multiple of 16, which is clubs one level higher.
                if (call % 16 > NOTRUMP) call = (call / 16 + 1) * 16;
                if (call > SEVEN_NOTRUMPS) call = PASS;
            } else if (pick == 2) {
                // This relies on the redouble being coded directly after the double.
                call = DBL + static_cast<int>(random() % 2);
                // Seats alternate between the sides, so an odd distance from the last bid means
                // the other side made it. A bid at index 3 can be doubled at index 4 or 6 and
                // redoubled at 5 or 7.
                const bool opponents = lastBidder >= 0 && (i - lastBidder) % 2 == 1;
                if (!(call == DBL ? opponents && doubling == PASS : !opponents && lastBidder >= 0 && doubling == DBL))
                    call = PASS;
            }
            if (mIsBid(call)) {
                // After notrump the next bid is clubs a level higher, 12 codes on, because 4 + 12
                // reaches the next multiple of 16. From any suit it is simply the next code.
                lowest = call % 16 == NOTRUMP ? call + 12 : call + 1;
                lastBidder = i;
                // A new bid cancels any double of the previous one, so the next player may double
                // again.
                doubling = PASS;
            } else if (call != PASS) {
                doubling = call;
            }
            // The code is drawn without regard to the call, so a pass may carry the code of an
            // ask. The module has to cope with such pairs, since it is the code that selects its
            // case.
            calls.push_back({call, types[random() % std::size(types)]});
        }
        sConvAuction auction(calls, cards[random() % std::size(cards)], {12, 17},
                             [&](CMeaning& partner, CMeaning& own) {
                                 // The draw covers six values, two more than there are suits. The
                                 // cases must therefore also cope with a best fit that isn't a
                                 // suit and not use it blindly as an index.
                                 partner.m_bestFit = static_cast<eSuit>(random() % 6);
                                 own.m_firstRoundControl[random() % 4] = KNOWLEDGE_YES;
                             });
        CBiddingSituation situation = auction.mAnalysedSituation();
        CTestMarks marks;
        // One view serves all the calls of an auction, so explaining a call must not leave
        // anything behind in it that changes the next explanation.
        CConvrespInterpSituation view(situation);
        for (int call = PASS; call <= SEVEN_NOTRUMPS; ++call) {
            // The loop runs through the plain numbers, so it has to skip bids below the lowest
            // legal one and the codes between the redouble and 1C that stand for no call.
            if (mIsBid(call) ? call < situation.m_lowestBid : call > REDOUBLE) continue;
            try {
                view.mInterpret(call, marks);
            } catch (const char* text) {
                ADD_FAILURE() << "round " << round << " call " << call << " type " << view.m_typeBack[1] << ": "
                              << text;
            }
        }
        try {
            // Choosing a call needs actual cards, which the explanation did without. The same
            // table is analysed again with a hand, and the hands take turns by round.
            CBiddingSituation withHand = auction.table.mAnalysed(hands[round % std::size(hands)]);
            std::string path;
            CConvrespComputeSituation(withHand).mCompute(marks, false, path);
        } catch (const char* text) {
            ADD_FAILURE() << "round " << round << " compute, type " << view.m_typeBack[1] << ": " << text;
        }
    }
}

TEST(ConvrespExplain, CheckbackNewMinorAndBothMinors)
{
    const std::vector<sRespCall> checkback = {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE}, {P}, {ONE_NOTRUMP}, {P},
                                              {TWO_CLUBS, 73}, {P}};
    // The call of code 89 is 2D here because clubs were opened, and 2C of code 73 in the checkback
    // auction. In both the opener, limited by his 1NT rebid, has the answer.
    const std::vector<sRespCall> nmf = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P},
                                        {ONE_NOTRUMP}, {P}, {TWO_DIAMONDS, 89}, {P}};
    // The range of 12 to 14 puts the middle at 13, on which the expected strengths depend. 2H
    // stops at 13 and 3H starts there, so a 13-count fits either raise. The notrump answers don't
    // overlap: 2NT has up to 12 and 3NT from 13.
    auto opener = [](CMeaning&, CMeaning& own) {
        own.m_HCP = {12, 14};
        own.m_TP = {12, 14};
    };
    auto hcp = [](int low, int high) {
        return [=](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP, (sRange{low, high})); };
    };
    ExpectConvExplanations({
        {"both minors: a pass prefers clubs", {{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 62}, {P}, {TWO_NOTRUMPS, 63}, {P},
          {THREE_CLUBS, 64}, {P}}, {}, P, TYPE_PREFERENCE, 0, Lengths(CLUBS, 3, 13)},
        {"checkback: 2H shows four hearts, two spades at most", checkback, {}, TWO_HEARTS, TYPE_NEW_SUIT, 98,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
             // Showing hearts says that spade support is missing. With three spades the answer is
             // 2S, so two is the upper limit here.
             EXPECT_EQ(First(info).m_length[SPADES].m_max, 2);
         }},
        {"checkback: 2S shows three", checkback, {}, TWO_SPADES, TYPE_RAISE, 98, Lengths(SPADES, 3, 13)},
        {"checkback: 2D denies both, forcing", checkback, {}, TWO_DIAMONDS, 0, 98,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_forcing); }},
        {"checkback: another call shows nothing", checkback, {}, TWO_NOTRUMPS, 0, 98, Lengths(SPADES, 0, 13)},
        {"new minor: 2H three hearts, a minimum", nmf, {}, TWO_HEARTS, TYPE_RAISE, 0, hcp(0, 13), opener},
        {"new minor: 3H three hearts, the middle", nmf, {}, THREE_HEARTS, TYPE_RAISE, 0, hcp(13, 37), opener},
        {"new minor: 2S four spades", nmf, {}, TWO_SPADES, TYPE_NEW_SUIT, 0, Lengths(HEARTS, 0, 2), opener},
        {"new minor: 3C six clubs", nmf, {}, THREE_CLUBS, TYPE_REBID, 0, Lengths(CLUBS, 6, 13), opener},
        {"new minor: 3D raises, forcing", nmf, {}, THREE_DIAMONDS, TYPE_NEW_SUIT, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[DIAMONDS].m_min, 4);
             // The raise of the asking suit passes the level of the other minimum answers, and
             // partner may not pass it. A lost forcing mark could end the auction in a part score.
             EXPECT_TRUE(info.m_forcing);
         },
         opener},
        {"new minor: 2NT below the middle", nmf, {}, TWO_NOTRUMPS, 0, 0, hcp(0, 12), opener},
        {"new minor: 3NT from the middle", nmf, {}, THREE_NOTRUMPS, 0, 0, hcp(13, 37), opener},
    });
}

TEST(ConvrespExplain, NotrumpRelays)
{
    const std::vector<sRespCall> relay = {{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 123}, {P}};
    // The pass in front gives the turn to the 2S bidder, who now hears his relay completed.
    // Passing 3C or bidding 3D names his six-card minor.
    const std::vector<sRespCall> completed = {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 123},
                                              {P}, {THREE_CLUBS, 142}, {P}};
    const std::vector<sRespCall> puppet = {{TWO_NOTRUMPS, 1}, {P}, {THREE_CLUBS, 124}, {P}};
    const std::vector<sRespCall> answered = {{P}, {TWO_NOTRUMPS, 1}, {P}, {THREE_CLUBS, 124},
                                             {P}, {THREE_DIAMONDS, 125}, {P}};
    // Forcing and alert are independent of each other. The completed relay is alerted but may be
    // passed, the Puppet 3D is both, and Gerber is forcing without an alert.
    auto flags = [](bool forcing, bool alert) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(info.m_forcing, forcing);
            EXPECT_EQ(info.m_alert, alert);
        };
    };
    // After the 3D answer the responder bids the major he doesn't hold, so 3H gives exactly four
    // spades and leaves hearts for partner to bid. A check on hearts would read the call the wrong
    // way round. With both majors he uses 4D.
    ExpectConvExplanations({
        {"the relay completed: pass or correct", relay, {}, THREE_CLUBS, 142, 171, flags(false, true)},
        {"pass keeps clubs", completed, {}, P, 0, 0, Lengths(CLUBS, 6, 13)},
        {"3D corrects to diamonds", completed, {}, THREE_DIAMONDS, 0, 0, Lengths(DIAMONDS, 6, 13)},
        {"Puppet: 3D a four-card major, forcing", puppet, {}, THREE_DIAMONDS, 125, 154, flags(true, true)},
        {"Puppet: 3H five hearts", puppet, {}, THREE_HEARTS, 0, 0, Lengths(HEARTS, 5, 13)},
        {"Puppet: 3NT no major", puppet, {}, THREE_NOTRUMPS, 125, 154, Lengths(SPADES, 0, 3)},
        {"after 3D: 3H shows the spades", answered, {}, THREE_HEARTS, 0, 0, Lengths(SPADES, 4, 4)},
        {"after 3D: 4D both majors", answered, {}, FOUR_DIAMONDS, 0, 0, Lengths(HEARTS, 4, 13)},
        {"after 3D: 4C Gerber", answered, {}, FOUR_CLUBS, TYPE_GERBER, 16, flags(true, false)},
    });
}

TEST(ConvrespExplain, LandyAndDONT)
{
    const std::vector<sRespCall> landy = {{ONE_NOTRUMP, 1}, {TWO_CLUBS, 76}, {P}};
    // The leading pass turns the auction to the 2C bidder, who describes his majors after
    // partner's 3C ask. The four-level answer has exactly five hearts, while 3D allows at most
    // four spades.
    const std::vector<sRespCall> asked = {{P}, {ONE_NOTRUMP, 1}, {TWO_CLUBS, 76}, {P}, {THREE_CLUBS, 77}, {P}};
    const std::vector<sRespCall> dont = {{ONE_NOTRUMP, 1}, {DBL, 84}, {P}};
    const std::vector<sRespCall> dontAsked = {{P}, {ONE_NOTRUMP, 1}, {TWO_HEARTS, 84}, {P}, {TWO_NOTRUMPS, 85}, {P}};
    // A pass of the Landy 2C contradicts its artificial meaning, so it needs six clubs of one's
    // own. A pass of the DONT double turns it into a penalty and takes 14 HCP instead of a suit.
    ExpectConvExplanations({
        {"Landy: a pass shows six clubs", landy, {}, P, 0, 102, Lengths(CLUBS, 6, 13)},
        {"Landy: 3C asks, game values", landy, {}, THREE_CLUBS, 77, 100,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alert);
             // This row sets partner's strength to 10 to 15, and the limit counts from his
             // minimum: 22 - 10 = 12. With the default of 15 it would be only 7.
             EXPECT_EQ(First(info).m_TP.m_min, 22 - 10);
         },
         nullptr, {10, 15}},
        {"Landy rebid: 4C is five-five", asked, {}, FOUR_CLUBS, 78, 101, Lengths(HEARTS, 5, 5)},
        {"Landy rebid: 3D at most four of each", asked, {}, THREE_DIAMONDS, 78, 101, Lengths(SPADES, 0, 4)},
        {"DONT double: a pass converts", dont, {}, P, 0, 8,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_min, 14); }},
        {"DONT double: 2C relays", dont, {}, TWO_CLUBS, 85, 111,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alert); }},
        {"DONT after the ask: 3C shows four hearts and a minimum", dontAsked, {}, THREE_CLUBS, 86, 112,
         Lengths(HEARTS, 4, 13)},
    });
}

TEST(ConvrespExplain, AstroAndBrozel)
{
    const std::vector<sRespCall> astro = {{ONE_NOTRUMP, 1}, {TWO_CLUBS, 87}, {P}};
    const std::vector<sRespCall> astroAnswered = {{P}, {ONE_NOTRUMP, 1}, {TWO_CLUBS, 87}, {P}, {TWO_DIAMONDS, 88}, {P}};
    const std::vector<sRespCall> brozelDouble = {{ONE_NOTRUMP, 1}, {DBL, 92}, {P}};
    const std::vector<sRespCall> brozelHearts = {{ONE_NOTRUMP, 1}, {TWO_HEARTS, 92}, {P}};
    // Over the Brozel double the two main answers meet without a gap: a pass from 10 HCP converts
    // it to penalty, and 2C relays with at most 9. A change to one limit must move the other. The
    // 3NT row checks the strain mark for notrump, which has no suit length to show it.
    ExpectConvExplanations({
        {"Astro: a pass denies three hearts", astro, {}, P, 88, 114, Lengths(HEARTS, 0, 3)},
        {"Astro rebid: 2H shows five", astroAnswered, {}, TWO_HEARTS, TYPE_REBID, 0, Lengths(HEARTS, 5, 13)},
        {"Brozel double: a pass converts", brozelDouble, {}, P, 0, 8,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_min, 10); }},
        {"Brozel double: 2C relays", brozelDouble, {}, TWO_CLUBS, 93, 120,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_max, 9); }},
        {"Brozel: 2NT asks", brozelHearts, {}, TWO_NOTRUMPS, 93, 120, Lengths(SPADES, 0, 2)},
        {"Brozel: 3NT is a preference for notrump", brozelHearts, {}, THREE_NOTRUMPS, TYPE_PREFERENCE, 17,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
    });
}

TEST(ConvrespExplain, GamblingThreeNotrump)
{
    // The opening shows a long solid minor without naming it, so 4C is no club suit but asks the
    // opener to pass or correct. A pass of 3NT needs values in the other suits, here at least 13
    // points.
    const std::vector<sRespCall> gambling = {{THREE_NOTRUMPS, 126}, {P}};
    // The opener resolves the 4C by his real suit: a pass keeps seven clubs, 4D shows seven
    // diamonds. Exactly one of the two fits his hand.
    const std::vector<sRespCall> answered = {{P}, {THREE_NOTRUMPS, 126}, {P}, {FOUR_CLUBS, 127}, {P}};
    ExpectConvExplanations({
        {"a pass to play", gambling, {}, P, 0, 0, [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 13); }},
        {"4C pass or correct", gambling, {}, FOUR_CLUBS, 127, 156,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alert); }},
        {"4NT Blackwood", gambling, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK, 27},
        {"the opener keeps clubs", answered, {}, P, 0, 0, Lengths(CLUBS, 7, 13)},
        {"the opener corrects to diamonds", answered, {}, FOUR_DIAMONDS, 0, 0, Lengths(DIAMONDS, 7, 13)},
    });
}

TEST(ConvrespExplain, MinorTransfers)
{
    const std::vector<sRespCall> clubs = {{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 135}, {P}};
    // The transfer bidder hears that partner likes clubs. His pass ends the auction below game,
    // and its limit is 24 less partner's 15, at most 9 points.
    const std::vector<sRespCall> superAccepted = {{P},  {ONE_NOTRUMP, 1},     {P}, {TWO_SPADES, 135},
                                                  {P}, {TWO_NOTRUMPS, 136}, {P}};
    ExpectConvExplanations({
        {"2NT super-accepts clubs", clubs, {}, TWO_NOTRUMPS, 136, 165,
         [](CCallInfo const& info) {
             // 2NT lies below the 3C completion, which leaves room for this extra message: three
             // clubs and at least 16 HCP. The plain 3C then carries a different type, 137 and not
             // 136.
             EXPECT_EQ(First(info).m_length[CLUBS].m_min, 3);
             EXPECT_EQ(First(info).m_HCP.m_min, 16);
         }},
        {"3C completes", clubs, {}, THREE_CLUBS, 137, 166},
        {"the transfer bidder passes a super-acceptance", superAccepted, {}, P, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_max, 24 - 15); }},
        {"4H is a control cue bid", superAccepted, {}, FOUR_HEARTS, TYPE_CONTROL_CUEBID, 66,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_secondRoundControl[HEARTS], KNOWLEDGE_YES); }},
    });
}

TEST(ConvrespExplain, DruryAnswers)
{
    const std::vector<sRespCall> drury = {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 44}, {P}};
    // The calls are the same as in the auction above and only the code differs, 47 for 44.
    // Everything that changes between the Drury rows and this one must come from that code.
    const std::vector<sRespCall> reverse = {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 47}, {P}};
    const std::vector<sRespCall> answered = {{P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 44}, {P}, {TWO_HEARTS, 45}, {P}};
    ExpectConvExplanations({
        {"Drury 2D: a minimum", drury, {}, TWO_DIAMONDS, 45, 28,
         [](CCallInfo const& info) {
             // 2D is artificial and speaks of strength alone, so the alert matters as much as the
             // limit of 13 points.
             EXPECT_EQ(First(info).m_TP.m_max, 13);
             EXPECT_TRUE(info.m_alert);
         }},
        {"Drury 2H after 1S shows hearts", drury, {}, TWO_HEARTS, 45, 29,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
             EXPECT_TRUE(First(info).m_strainShown[HEARTS]);
         }},
        {"reverse Drury 2H gives the length only", reverse, {}, TWO_HEARTS, 48, 31,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
             // Four hearts are promised under both codes, but only the first marks hearts as a
             // strain shown. The pair of checks keeps the length and the offer of a suit from
             // being merged.
             EXPECT_FALSE(First(info).m_strainShown[HEARTS]);
         }},
        {"Drury rebid: 3C six clubs", answered, {}, THREE_CLUBS, 46, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[CLUBS].m_min, 6);
             // Correcting to clubs after asking with 2C needs a real suit and the upper range: six
             // clubs and at least 11 points.
             EXPECT_EQ(First(info).m_TP.m_min, 11);
         }},
    });
}

TEST(ConvrespExplain, FlanneryAnswers)
{
    // The 2D opening shows the majors and says nothing of diamonds. That is why a pass needs six
    // of them, and why 4C can serve as a transfer to hearts with three-card support.
    const std::vector<sRespCall> flannery = {{TWO_DIAMONDS, 41}, {P}};
    // With the pass in front the opener is on turn after the 2NT ask. Flannery has five hearts and
    // four spades, so 3C for exactly three clubs leaves 13 - 12 = 1 diamond.
    const std::vector<sRespCall> asked = {{P}, {TWO_DIAMONDS, 41}, {P}, {TWO_NOTRUMPS, 42}, {P}};
    ExpectConvExplanations({
        {"a pass shows six diamonds", flannery, {}, P, 42, 33, Lengths(DIAMONDS, 6, 13)},
        {"4C transfers to hearts", flannery, {}, FOUR_CLUBS, 42, 64,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 3);
             EXPECT_TRUE(info.m_alert);
         }},
        {"4NT needs 20 HCP", flannery, {}, FOUR_NOTRUMPS, 42, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_min, 20); }},
        {"the opener's 3C: three clubs, one diamond", asked, {}, THREE_CLUBS, 43, 36, Lengths(CLUBS, 3, 3)},
    });
}

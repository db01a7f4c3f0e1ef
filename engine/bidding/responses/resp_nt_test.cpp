// The responses to partner's notrump: which auctions the module takes, the
// calls its nodes choose through the real chooser and critic, and the
// explanations other charts read.
#include "engine/bidding/responses/resp_nt.h"
#include "engine/bidding/responses/resp_test_table.h"

namespace {

// An opening 1NT by partner (North deals; South responds).
const std::vector<sCall> kOpening = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {PASS}};

// The Standard American card has Stayman and no transfers, no minor-suit
// and no three-level conventions; most cases add Jacoby and Texas.
const tSlotValues kPlain = {{JACOBY_TRANSFERS, IS_ON}, {TEXAS_TRANSFERS, IS_ON}};
// Garbage Stayman comes with the SAYC card (Jacoby on, Texas off).
const tSlotValues kGarbage = {{BIDDING_SYSTEM, SAYC}, {GARBAGE_STAYMAN, IS_ON}};

// Fixes the chart name for the compute tables in these tests, so a row lists only its auction, the
// two cards, the hand, the call and the path. Some rows add partner's point range as a last
// column.
void ExpectCalls(std::vector<sComputeCase> const& cases) { ExpectCalls(cases, "RespNT"); }


}  // namespace

// Each auction is listed in calling order, so the last entry is RHO's call and the one before it
// is partner's. Rows differ in small ways on purpose: a 1NT by partner is accepted as an opening
// or an overcall, yet refused when it answers the bidder's own opening.
TEST(RespNTSuitability, TheElevenTestsInOrder)
{
    const int P = PASS;
    struct sCase {
        const char* what;
        std::vector<sCall> calls;
        tSlotValues ours;
        // The opponents' card matters as much as ours when partner overcalls 2NT. The auction
        // 2H-2NT-pass appears twice with the same calls, and only their TWO_LEVEL_OPENINGS value
        // moves the answer: true for WEAK_TWOS, false for STRONG_TWOS.
        tSlotValues theirs;
        bool suitable;
        // True in a single row, where 1NT follows an opening and two passes. The direct 1NT
        // overcall expects false, so the flag tells apart two auctions that are both suitable.
        bool partnerBalanced;
    } const cases[] = {
        {"Precision 1C-1D-1NT", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND}, {P}, {ONE_NOTRUMP}, {P}},
         {{BIDDING_SYSTEM, PRECISION}}, {}, true, false},
        {"partner's 1NT of type 56", {{ONE_NOTRUMP, 56}, {P}}, {}, {}, false, false},
        {"2NT over a weak two", {{TWO_HEARTS, 1}, {TWO_NOTRUMPS}, {P}}, {}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, true,
         false},
        {"2NT over a strong two", {{TWO_HEARTS, 1}, {TWO_NOTRUMPS}, {P}}, {}, {{TWO_LEVEL_OPENINGS, STRONG_TWOS}},
         false, false},
        {"2NT over Flannery", {{TWO_DIAMONDS, TYPE_FLANNERY}, {TWO_NOTRUMPS}, {P}}, {},
         {{BIDDING_SYSTEM, SAYC}, {ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}, true, false},
        {"2C-2D-2NT", {{TWO_CLUBS, 1}, {P}, {TWO_DIAMONDS}, {P}, {TWO_NOTRUMPS}, {P}},
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, {}, true, false},
        {"Kokish 2C-2D-2H-2S-2NT",
         {{TWO_CLUBS, 1}, {P}, {TWO_DIAMONDS}, {P}, {TWO_HEARTS}, {P}, {TWO_SPADES}, {P}, {TWO_NOTRUMPS}, {P}},
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {KOKISH, IS_ON}}, {}, true, false},
        {"2C-2D-3NT", {{TWO_CLUBS, 1}, {P}, {TWO_DIAMONDS}, {P}, {THREE_NOTRUMPS}, {P}},
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, {}, true, false},
        {"1NT opening", kOpening, {}, {}, true, false},
        {"3NT opening", {{THREE_NOTRUMPS, 1}, {P}}, {}, {}, true, false},
        {"direct 1NT overcall", {{ONE_HEART, 1}, {ONE_NOTRUMP}, {P}}, {}, {}, true, false},
        {"1NT in the pass-out seat", {{P}, {ONE_HEART, 1}, {P}, {P}, {ONE_NOTRUMP}, {P}}, {}, {}, true, true},
        {"1NT response to the bidder's opening", {{ONE_HEART, 1}, {P}, {ONE_NOTRUMP}, {P}}, {}, {}, false, false},
        {"partner's 1C opening", {{ONE_CLUB, 1}, {P}}, {}, {}, false, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sResponseTable table(c.calls, c.ours, c.theirs);
        CBiddingSituation situation = table.mAnalysedSituation();
        CRespNTInterpSituation view(situation);
        CTestMarks marks;
        EXPECT_EQ(view.mSuitable(marks), c.suitable);
        // The interpretation runs even when mSuitable has just answered false. The flag therefore
        // needs a definite value for refused auctions too, and every refused row expects false.
        view.mInterpret(PASS, marks);
        EXPECT_EQ(view.m_partnerBalanced, c.partnerBalanced);
    }
}

// These are the hands settled before the general sorting by strength, together with one hand that
// falls through to Stayman. Hands are written spades, hearts, diamonds, clubs, with a dot between
// suits; two dots in a row mean a void, as in KJ9842.QT8642..4, which has no diamonds.
TEST(RespNTCompute, UncontestedStrongAndTransferResponses)
{
    const tSlotValues plain = kPlain;
    // The last column is the trail of yes and no answers from the chart's nodes. It is checked as
    // well as the call because different nodes can give the same bid: 3H here is five-five majors
    // under one card setting and a splinter under another. A node added, removed or moved changes
    // these strings even if every call stays right.
    ExpectCalls({
        {"Jacoby to hearts", kOpening, plain, {}, "32.QJ872.K43.842", TWO_DIAMONDS, "ynnnnny"},
        {"Jacoby to spades, weak", kOpening, plain, {}, "J8742.3.8543.842", TWO_HEARTS, "ynnnnny"},
        {"Texas with a six-card spade game", kOpening, plain, {}, "KQJ942.3.A43.842", FOUR_HEARTS,
         "ynnnny"},
        {"Texas with six hearts and six spades bids 4D", kOpening, plain, {}, "KJ9842.QT8642..4",
         FOUR_DIAMONDS, "ynnnny"},
        {"six hearts and four spades: neither Texas nor Jacoby, Stayman", kOpening, plain, {}, "KQ84.AJ8642.4.42",
         TWO_CLUBS, "ynnnnnnynny"},
        {"five-five majors 3H invitational", kOpening, With(plain, {{THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS}}),
         {}, "KJ842.QJ842.4.42", THREE_HEARTS, "ynny"},
        {"five-five majors 3S forcing", kOpening, With(plain, {{THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS}}), {},
         "AJ842.KQ842.4.42", THREE_SPADES, "ynny"},
        {"major splinter", kOpening, With(plain, {{THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS}}), {},
         "K42.4.AQJ42.K842", THREE_HEARTS, "ynny"},
        {"weak five-five minors 3C", kOpening, With(plain, {{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}), {},
         "4.42.J8642.Q8642", THREE_CLUBS, "ynny"},
        {"game five-five minors 3D", kOpening, With(plain, {{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}), {},
         "4.A2.KJ642.AQ642", THREE_DIAMONDS, "ynny"},
        {"La Majeure six-card suit toward slam", kOpening,
{{BIDDING_SYSTEM, LA_MAJEURE}}, {}, "A4.K2.AKQ642.Q42", THREE_DIAMONDS, "ynnny"},
    });
}

// Combined HCP means the hand's points plus the minimum of partner's range, which is 15 when a row
// gives none. K84.Q42.A43.J842 has 3+2+4+1 = 10, making 25 and 2NT; turning the jack into a queen
// makes 11, so 26 and 3NT.
TEST(RespNTCompute, UncontestedGameInviteAndWeakResponses)
{
    const tSlotValues plain = kPlain;
    // An empty card leaves both transfers off, so long majors are bid directly. Six hearts with
    // game values go to 4H and five spades to 3S, where the transfer card would route such hands
    // through another suit.
    const tSlotValues natural = {};
    // The path shows the sorting by strength. All rows with game values have their first later yes
    // in eighth place and all invitational rows in ninth, while weak hands answer no to both. The
    // three 23-point rows near the middle show that shape decides at the border: AJ84.K42.843.842
    // has 4+1+3 = 8 HCP like the other two, but passes.
    ExpectCalls({
        // Game values.
        {"Stayman with four spades", kOpening, plain, {}, "KJ84.Q42.A43.842", TWO_CLUBS, "ynnnnnnynny"},
        {"25 combined HCP, no major: 2NT", kOpening, plain, {}, "K84.Q42.A43.J842", TWO_NOTRUMPS,
         "ynnnnnnynnnnnnnnyn"},
        {"26 combined HCP: 3NT", kOpening, plain, {}, "K84.Q42.A43.Q842", THREE_NOTRUMPS,
         "ynnnnnnynnnnnnnnny"},
        {"six-card minor with slam values: three of it", kOpening, plain, {}, "K4.A2.AK8642.K42",
         THREE_DIAMONDS, "ynnnnnnynnnnnnnnnny"},
        {"six hearts, transfers off: 4H", kOpening, natural, {}, "84.AQ8642.K43.42", FOUR_HEARTS,
         "ynnnnnnynnny"},
        {"five spades, transfers off: 3S", kOpening, natural, {}, "AQ842.84.K43.K32", THREE_SPADES,
         "ynnnnnnynnnny"},
        // Invitational values.
        {"invitational Stayman", kOpening, plain, {}, "KJ84.Q42.843.K42", TWO_CLUBS, "ynnnnnnnyny"},
        {"23 with a five-card club suit invites", kOpening, plain, {}, "84.Q42.K43.K8642", TWO_NOTRUMPS,
         "ynnnnnnnynnnnn"},
        {"23, jack in a three-card heart suit invites", kOpening, plain, {}, "K842.J42.Q43.Q42",
         TWO_CLUBS, "ynnnnnnnyny"},
        {"23 4-3-3-3, the jack in spades: weak", kOpening, natural, {}, "AJ84.K42.843.842", PASS,
         "ynnnnnnnnnnnnn"},
        // Weak hands.
        {"garbage Stayman, 5-4 majors", kOpening, kGarbage, {}, "J8742.8642.432.4", TWO_CLUBS,
         "ynnnnnnnny"},
        {"garbage Stayman, five diamonds and 4-3 majors", kOpening, kGarbage, {}, "8742.864.J8643.2",
         TWO_CLUBS, "ynnnnnnnny"},
        {"weak six clubs without Stayman", kOpening, {{RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING}}, {},
         "84.842.43.Q98642", TWO_CLUBS, "ynnnnnnnnnnnny"},
        {"weak six clubs with Stayman: pass", kOpening, natural, {}, "84.842.43.Q98642", PASS,
         "ynnnnnnnnnnnny"},
        {"weak five hearts, natural: 2H", kOpening, natural, {}, "84.J8642.843.432", TWO_HEARTS,
         "ynnnnnnnnnnnny"},
        {"weak 4-3-3-3: pass", kOpening, plain, {}, "8742.864.J43.842", PASS, "ynnnnnnnnnnnnn"},
    });
}

// Every path here starts with two yeses, for partner's 1NT and for the double. The third letter is
// yes for a penalty double and no for a conventional one, and the fourth is yes in exactly the
// rows that set a runout system.
TEST(RespNTCompute, RunoutsAfterAPenaltyDouble)
{
    const std::vector<sCall> doubled = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {DBL}};
    // The meaning of the double is read from the opponents' card, so this goes in the column for
    // theirs. With DONT in its place, the last row answers 2D as a transfer, and its path differs
    // from the uncontested Jacoby row only in the second letter.
    const tSlotValues penalty = {{DEFENSE_TO_1NT, NATURAL_MEANING}};
    // Builds a card with nothing but the runout slot. Transfers stay off unless a row merges
    // kPlain in through With, as the 2H row for equal five-card majors does.
    auto runouts = [](eBiddingConventionCardValue way) { return tSlotValues{{NOTRUMP_RUNOUTS, way}}; };
    // Once a runout system is on, the nodes ask for Helvic, then D.O.N.T., then exit transfers:
    // their yes stands fifth, sixth and seventh. Redouble-minor answers no to all three and goes
    // on. The same call can carry opposite messages, since a redouble shows strength in the
    // natural rows but a weak 4-3-3-3 hand in Helvic.
    ExpectCalls({
        {"natural: six-card suit at the two level", doubled, {}, penalty, "84.QJ8642.843.42", TWO_HEARTS, "yyynnny"},
        {"natural: 24 combined HCP redouble", doubled, {}, penalty, "84.KJ86.A843.K42", REDOUBLE, "yyyny"},
        {"natural: 21 combined HCP, no six-card suit, pass", doubled, {}, penalty, "84.Q86.J843.K432", PASS,
         "yyynnnny"},
        {"Helvic: clubs and hearts pass", doubled, runouts(HELVIC_RUNOUTS), penalty, "8432.8642.4.J842", PASS,
         "yyyyy"},
        {"Helvic: 4-3-3-3 with four spades redoubles", doubled, runouts(HELVIC_RUNOUTS), penalty,
         "J842.864.843.842", REDOUBLE, "yyyyy"},
        {"D.O.N.T.: five spades, nothing else, 2S", doubled, runouts(DONT_RUNOUTS), penalty, "J8642.864.843.42",
         TWO_SPADES, "yyyyny"},
        {"D.O.N.T.: five hearts and four clubs, 2C", doubled, runouts(DONT_RUNOUTS), penalty, "84.J8642.84.Q842",
         TWO_CLUBS, "yyyyny"},
        {"exit transfers: six clubs, redouble", doubled, runouts(EXIT_TRANSFERS), penalty, "84.864.84.QJ8642",
         REDOUBLE, "yyyynny"},
        {"exit transfers: two four-card suits pass", doubled, runouts(EXIT_TRANSFERS), penalty, "4.J864.84.QJ8642",
         PASS, "yyyynny"},
        {"redouble-minor: 22 combined HCP pass", doubled, runouts(REDOUBLE_MINOR_RUNOUTS), penalty,
         "84.K864.Q84.Q842", PASS, "yyyynnnnnn"},
        {"redouble-minor: six diamonds redouble", doubled, runouts(REDOUBLE_MINOR_RUNOUTS), penalty,
         "84.864.QJ8642.42", REDOUBLE, "yyyynnnnnn"},
        {"redouble-minor: Jacoby with equal five-card majors, weak: 2H", doubled,
         With(runouts(REDOUBLE_MINOR_RUNOUTS), kPlain), penalty, "J8642.Q8642.4.42", TWO_HEARTS, "yyyynnnny"},
        {"a conventional double: respond as if undoubled", doubled, kPlain, {{DEFENSE_TO_1NT, DONT}},
         "32.QJ872.K43.842", TWO_DIAMONDS, "yynnnny"},
    });
}

// A row names a call and what its explanation must contain; the function at the end checks the
// ranges, and nullptr means there is nothing further to check. The ranges are partner's minimum
// taken from a combined target, so a different range for partner would shift the expected numbers.
TEST(RespNTExplain, ConventionsOverAnUncontested1NT)
{
    // Partner's 1NT shows 15 to 17.
    ExpectExplanations({
        {"Stayman: invitational values, or game on total points with a four-card major", kOpening, {}, {},
         TWO_CLUBS, 12, 49,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_forcing);
             EXPECT_FALSE(i.m_alert);
             // The size check must be an ASSERT, because the lines after it index into the vector.
             // A plain EXPECT would carry on and read past the end if an alternative were missing.
             ASSERT_EQ(i.m_alternatives.size(), 3u);
             // Eight is a combined 23 less partner's 15, the same floor as the invitational 2NT.
             // This alternative is tested on high cards, while the next two rest on total points
             // with a named four-card major, so their order in the vector is part of what is
             // tested.
             EXPECT_EQ(i.m_alternatives[0].m_HCP.m_min, 8);
             EXPECT_EQ(i.m_alternatives[1].m_TP.m_min, 9);
             EXPECT_EQ(i.m_alternatives[1].m_length[HEARTS].m_min, 4);
             EXPECT_EQ(i.m_alternatives[2].m_length[SPADES].m_min, 4);
         }},
        {"Garbage Stayman adds the weak escapes", kOpening, kGarbage, {}, TWO_CLUBS, 12, 49,
         [](CCallInfo const& i) { EXPECT_EQ(i.m_alternatives.size(), 6u); }},
        {"Puppet Stayman is alerted and invitational at least", kOpening,
         {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}}, {}, TWO_CLUBS, 12, 153,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_alert);
             EXPECT_EQ(Only(i).m_HCP.m_min, 8);
         }},
        {"Jacoby to hearts", kOpening, kPlain, {}, TWO_DIAMONDS, 32, 48,
         [](CCallInfo const& i) {
             EXPECT_EQ(i.m_announcement, 2);
             // A transfer is announced in place of being alerted, unlike Puppet Stayman in the row
             // before, so the two fields have to be set independently.
             EXPECT_FALSE(i.m_alert);
             EXPECT_TRUE(i.m_forcing);
             EXPECT_EQ(Only(i).m_length[HEARTS].m_min, 5);
             // The suit bid is diamonds but the suit shown is hearts. Anything that reads the
             // strain shown has to get the second one.
             EXPECT_TRUE(Only(i).m_strainShown[HEARTS]);
         }},
        {"Texas to spades", kOpening, kPlain, {}, FOUR_HEARTS, 38, 47,
         [](CCallInfo const& i) {
             EXPECT_EQ(i.m_announcement, 2);
             EXPECT_EQ(Only(i).m_length[SPADES].m_min, 6);
             EXPECT_EQ(Only(i).m_TP.m_min, 9);
             EXPECT_EQ(Only(i).m_TP.m_max, 14);
         }},
        {"without transfers 2D is natural and weak", kOpening, {}, {}, TWO_DIAMONDS, 2, 0,
         [](CCallInfo const& i) {
             EXPECT_EQ(Only(i).m_length[DIAMONDS].m_min, 5);
             // The ceiling of 7 meets the floor of 8 on the invitational 2NT, so no high-card
             // count falls between the two explanations.
             EXPECT_EQ(Only(i).m_HCP.m_max, 7);
         }},
        {"the invitational 2NT", kOpening, {}, {}, TWO_NOTRUMPS, 8, 0,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_HCP, (sRange{8, 9})); }},
        {"the pass limits the hand and the unbid majors", kOpening, {}, {}, PASS, 0, 0,
         [](CCallInfo const& i) {
             EXPECT_EQ(Only(i).m_HCP.m_max, 7);
             // Total points may run two above the high-card limit of 7, which leaves room for a
             // weak hand with some distribution that still passes.
             EXPECT_EQ(Only(i).m_TP.m_max, 9);
             EXPECT_EQ(Only(i).m_length[SPADES].m_max, 5);
         }},
        {"5NT is forcing, on a combined 33-36", kOpening, {}, {}, FIVE_NOTRUMPS, 8, 0,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_forcing);
             // A combined 33 to 36 less partner's minimum of 15 gives 18 to 21. Using partner's
             // maximum of 17 would give 16 to 19 instead.
             EXPECT_EQ(Only(i).m_HCP, (sRange{18, 21}));
         }},
        {"Gerber", kOpening, {}, {}, FOUR_CLUBS, 16, 16, nullptr},
        {"forcing five-five minors", kOpening, {{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}, {}, THREE_DIAMONDS,
         191, 231,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_gameForcing);
             EXPECT_TRUE(i.m_alert);
         }},
        {"major splinter: two alternatives", kOpening, {{THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS}}, {},
         THREE_SPADES, 196, 234,
         [](CCallInfo const& i) {
             // The count is asserted first because both alternatives are indexed below. They are
             // told apart by exact lengths: one spade in the first, five clubs in the second.
             ASSERT_EQ(i.m_alternatives.size(), 2u);
             EXPECT_EQ(i.m_alternatives[0].m_length[SPADES], (sRange{1, 1}));
             EXPECT_EQ(i.m_alternatives[1].m_length[CLUBS], (sRange{5, 5}));
         }},
    });
}

// Ties the two halves of the chart together. The hand is bid through the compute side, then held
// against the explanation of the call that came out, so a rule changed on one side alone shows up
// here.
TEST(RespNTExplain, StaymanHandsFitTheExplanation)
{
    const std::vector<sCall> passedHand = {{PASS}, {ONE_NOTRUMP, TYPE_OPENING_BID}, {PASS}};
    struct sCase {
        const char* what;
        std::vector<sCall> calls;
        tSlotValues ours;
        const char* hand;
    } const cases[] = {
        {"game values, four spades", kOpening, kPlain, "KJ84.Q42.A43.842"},
        {"invitational, four spades", kOpening, kPlain, "KJ84.Q42.843.K42"},
        {"six hearts and four spades without transfers", kOpening, {}, "KQ84.AJ8642.4.42"},
        {"garbage: 5-4 majors", kOpening, kGarbage, "J8742.8642.432.4"},
        {"garbage: five diamonds, 4-3 majors", kOpening, kGarbage, "8742.864.J8643.2"},
        {"garbage: 4-4-4-1", kOpening, kGarbage, "8742.8642.J864.2"},
        {"a passed hand after partner's 1NT", passedHand, kPlain, "Q984.K42.J43.Q42"},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseTable table(c.calls, c.ours);
        const auto [call, outside] = table.mCallOutsideItsExplanation(c.hand);
        // Checked separately from the fit, since a hand that drifted to another call could match
        // that call's explanation and would say nothing about Stayman.
        EXPECT_EQ(call, TWO_CLUBS);
        EXPECT_EQ(outside, "");
    }
}

// The limits on the two scales are separate, so capping total points at the high-card maximum
// would shut out hands the chart bids. T8763.KQ64.8.JT9 has 3+2+1 = 6 HCP but 8 total points;
// opposite 16 that is 24, still below game.
TEST(RespNTExplain, WeakSuitsHoldTheirTotalPoints)
{
    // Without transfers the weak two of a suit is bid on high cards; the
    // distribution may carry the total points above them.
    // A major's total points reach one short of the 25 of its game.
    struct sCase {
        const char* what;
        const char* hand;
        int call;
        // Rows that leave this out get the usual 15 to 17. It stays last in the struct so that
        // shorter rows can omit it.
        sRange partner = {15, 17};
    } const cases[] = {
        {"six hearts, 5 HCP and a singleton", "4.QJ8642.J843.42", TWO_HEARTS},
        {"five spades, 6 HCP and a singleton", "KJ842.Q842.4.842", TWO_SPADES},
        {"opposite 16-18, five hearts, 6 HCP, 8 TP", "A2.JT963.J632.T8", TWO_HEARTS, {16, 18}},
        {"opposite 16-18, five spades, 6 HCP, 8 TP", "T8763.KQ64.8.JT9", TWO_SPADES, {16, 18}},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        // The opponents' card is passed as an empty list only to reach the fourth argument,
        // partner's range.
        sResponseTable table(kOpening, {}, {}, c.partner);
        const auto [call, outside] = table.mCallOutsideItsExplanation(c.hand);
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(outside, "");
    }
}

// The hands sit at the edges of the ranges, where the bidding rules and the explanations are most
// likely to part. AKQ.3.QJT53.QT54 has 9+3+2 = 14, which with 16 makes exactly 30 and still bids
// 3NT; QT85.AJ4.J953.83 has 8, which with 25 just reaches the 33 for 6NT.
TEST(RespNTExplain, TheRaisesAndWeakSuitsHoldTheHandsTheChartBidsThemWith)
{
    // Each hand is one the chart's own rules bid with; its explanation must
    // hold it. Partner's ranges are those of the default card's openings.
    const int P = PASS;
    const std::vector<sCall> threeNT = {{THREE_NOTRUMPS, TYPE_OPENING_BID}, {P}};
    const std::vector<sCall> strongTwoNT = {{TWO_CLUBS, TYPE_OPENING_BID}, {P}, {TWO_DIAMONDS}, {P}, {TWO_NOTRUMPS}, {P}};
    const tSlotValues sayc = {{BIDDING_SYSTEM, SAYC}};
    const std::vector<sCall> overcallRaised = {{ONE_SPADE, TYPE_OPENING_BID}, {ONE_NOTRUMP}, {TWO_SPADES}};
    // The bidder is the player who passed over 1H, and RHO is the opener bidding again. Partner's
    // 1NT comes after two passes and is given only 10 to 14 in the table, well under a direct
    // overcall.
    const std::vector<sCall> balancingRaised = {{ONE_HEART, TYPE_OPENING_BID}, {P}, {P}, {ONE_NOTRUMP}, {TWO_SPADES}};
    struct sCase {
        const char* what;
        std::vector<sCall> calls;
        const char* hand;
        int call;
        sRange partner;
        // The default card is empty, so only the 2C-2D-2NT row has to name one.
        tSlotValues ours = {};
    } const cases[] = {
        {"3NT up to a combined 30", kOpening, "AKQ.3.QJT53.QT54", THREE_NOTRUMPS, {16, 18}},
        {"2NT on a combined 25 HCP short of 26 total points", kOpening, "A65.A76.J954.972", TWO_NOTRUMPS, {16, 18}},
        {"the weak 2D on 6 HCP and 9 TP", kOpening, "T93..KQJ764.T972", TWO_DIAMONDS, {16, 18}},
        {"the weak 2H with five hearts on 9 TP", kOpening, ".T9543.K95.KT875", TWO_HEARTS, {16, 18}},
        {"6NT on a combined 33", threeNT, "QT85.AJ4.J953.83", SIX_NOTRUMPS, {25, 27}},
        {"2C-2D-2NT: 3NT on a combined 24", strongTwoNT, "JT8.T95.932.J954", THREE_NOTRUMPS, {22, 24}, sayc},
        {"over RHO's raise, 2NT on a combined 25", overcallRaised, "7.JT94.AT8.AT875", TWO_NOTRUMPS, {16, 18}},
        {"over RHO's bid, 2NT from ten HCP opposite a balancing 1NT", balancingRaised, "9632.K42.Q43.AJ6",
         TWO_NOTRUMPS, {10, 14}},
        {"over RHO's raise, six spades on 8 HCP opposite a 1NT overcall",
         {{ONE_DIAMOND, TYPE_OPENING_BID}, {ONE_NOTRUMP}, {TWO_DIAMONDS}}, "Q96543.95.Q7.A84", TWO_SPADES, {15, 18}},
        {"over their double, six hearts on 7 HCP", {{ONE_NOTRUMP, TYPE_OPENING_BID}, {DBL}}, "K652.JT9753.J.Q7",
         TWO_HEARTS, {16, 18}},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseTable table(c.calls, c.ours, {}, c.partner);
        const auto [call, outside] = table.mCallOutsideItsExplanation(c.hand);
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(outside, "");
    }
}

TEST(RespNTExplain, OverADoubleOrAnOvercallOfPartners1NT)
{
    const std::vector<sCall> doubled = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {DBL}};
    const std::vector<sCall> overcalled = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {TWO_HEARTS}};
    const tSlotValues penalty = {{DEFENSE_TO_1NT, NATURAL_MEANING}};
    const tSlotValues dont = {{DEFENSE_TO_1NT, DONT}};
    auto runouts = [](eBiddingConventionCardValue way) { return tSlotValues{{NOTRUMP_RUNOUTS, way}}; };
    // Makes a checker for a given number of alternatives. The inner function outlives this call,
    // so it has to capture n by value; a reference would dangle by the time the table is run. It
    // also demands an alert, so it suits only the artificial runouts.
    auto alternatives = [](size_t n) {
        return [n](CCallInfo const& i) {
            EXPECT_EQ(i.m_alternatives.size(), n);
            EXPECT_TRUE(i.m_alert);
        };
    };
    // The same 2C over the double is read in two ways. Over a penalty double it is an escape with
    // five clubs; over a conventional one it carries the same pair of numbers, 12 and 49, as
    // Stayman with no interference.
    ExpectExplanations({
        {"D.O.N.T. runouts: the pass shows values", doubled, runouts(DONT_RUNOUTS), penalty, PASS, 0, 0,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_TP.m_min, 6); }},
        {"exit transfers: the pass forces a redouble, seven ways", doubled, runouts(EXIT_TRANSFERS), penalty, PASS,
         171, 220, alternatives(7)},
        {"Helvic: the pass forces a redouble, three ways", doubled, runouts(HELVIC_RUNOUTS), penalty, PASS, 171, 220,
         alternatives(3)},
        {"Helvic: the single-suited redouble", doubled, runouts(HELVIC_RUNOUTS), penalty, REDOUBLE, 173, 222,
         alternatives(4)},
        {"exit transfers: 2D shows hearts", doubled, runouts(EXIT_TRANSFERS), penalty, TWO_DIAMONDS, 172, 221,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_length[HEARTS].m_min, 5); }},
        {"no runout system: a natural escape", doubled, {}, penalty, TWO_CLUBS, 0, 0,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_length[CLUBS].m_min, 5); }},
        {"no runout system: the redouble is strong", doubled, {}, penalty, REDOUBLE, 27, 43,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_HCP.m_min, 8); }},
        {"a conventional double leaves Stayman on", doubled, {}, dont, TWO_CLUBS, 12, 49, nullptr},
        {"redouble-minor runouts: the rescue redouble", doubled, runouts(REDOUBLE_MINOR_RUNOUTS), penalty, REDOUBLE,
         130, 158, nullptr},
        {"the double of an overcall is for penalty", overcalled, {}, {}, DBL, 25, 8, nullptr},
        {"over an overcall 3S is natural and forcing to game values", overcalled, {}, {}, THREE_SPADES, 0, 0,
         [](CCallInfo const& i) {
             EXPECT_EQ(Only(i).m_length[SPADES].m_min, 5);
             // Eight opposite partner's minimum of 15 is a combined 23, the same floor used for an
             // invitation without interference.
             EXPECT_EQ(Only(i).m_HCP.m_min, 8);
         }},
        {"Texas over a two-level overcall", overcalled, kPlain, {}, FOUR_DIAMONDS, 38, 47,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_length[HEARTS].m_min, 6); }},
    });
}

// The third letter is yes throughout, for RHO's bid over 1NT. Two pairs of rows change one thing
// at a time: at 24 combined points, four cards in RHO's hearts double and three bid 2NT; the same
// weak hand bids 2H over 2D but passes over 2S, where hearts would need the three level.
TEST(RespNTCompute, InterferenceOverPartners1NT)
{
    const std::vector<sCall> twoHearts = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {TWO_HEARTS}};
    const std::vector<sCall> twoDiamonds = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {TWO_DIAMONDS}};
    const std::vector<sCall> twoSpades = {{ONE_NOTRUMP, TYPE_OPENING_BID}, {TWO_SPADES}};
    // Partner passed as dealer and then bid 1NT after an opening and two passes, so the row gives
    // 11 to 14 in place of the default. The 10 HCP hand still bids 2NT, although 11+10 is only 21.
    const std::vector<sCall> balancing = {{PASS}, {ONE_HEART, TYPE_OPENING_BID}, {PASS}, {PASS}, {ONE_NOTRUMP},
                                          {TWO_DIAMONDS}};
    ExpectCalls({
        {"24 combined HCP and four of RHO's hearts: double", twoHearts, {}, {}, "K842.KJ84.Q43.42", DBL, "ynyny"},
        {"the same with three hearts: 2NT", twoHearts, {}, {}, "K842.KJ8.Q432.42", TWO_NOTRUMPS, "ynynnnyn"},
        {"weak five hearts over 2D: 2H", twoDiamonds, {}, {}, "84.J8642.843.432", TWO_HEARTS, "ynynnnnn"},
        {"weak five hearts over 2S: pass", twoSpades, {}, {}, "84.J8642.843.432", PASS, "ynynnnnn"},
        {"game values and five spades over 2H: 3S", twoHearts, {}, {}, "AQ842.84.K43.Q42", THREE_SPADES,
         "ynynnnyy"},
        {"Texas over 2H with six spades", twoHearts, kPlain, {}, "KQ9842.84.K43.42", FOUR_HEARTS, "ynynny"},
        {"partner balanced, 10 HCP: 2NT", balancing, {}, {}, "K84.Q42.84.AJ842", TWO_NOTRUMPS, "ynynnnny",
         {11, 14}},
    });
}

TEST(RespNTCompute, LebensohlOnNeverThrows)
{
    // Whether the Lebensohl chart answers or the nodes without it, the walk
    // gives a call and goes on from RespNT's letters.
    sResponseTable table({{ONE_NOTRUMP, TYPE_OPENING_BID}, {TWO_HEARTS}}, {{LEBENSOHL_RESPONSES_TO_1NT, IS_ON}});
    CBiddingSituation situation = table.mAnalysed("84.J8642.843.432");
    CTestMarks marks;
    std::string chart, path;
    // The chart name and the path come back through the last two arguments, so they can be read
    // only after this call. The call chosen is deliberately left unchecked.
    EXPECT_NO_THROW(CComputeChart::mChooseAndCompute(situation, marks, true, chart, path));
    EXPECT_EQ(chart, "RespNT");
    // Only the first four letters are compared, because what follows depends on which chart
    // answers. The fourth is yes here with Lebensohl on and no in all the interference rows above,
    // where it is off.
    EXPECT_EQ(path.substr(0, 4), "ynyy");
}

TEST(RespNTCompute, NotrumpRaisesWithoutAJudgement)
{
    // The bidding level is 0, so the judge gives no answer and the table decides.
    const char* raise = "ynnnnnnynnnnnnnnnnn";
    const std::vector<sCall> threeNT = {{THREE_NOTRUMPS, TYPE_OPENING_BID}, {PASS}};
    // The level does not rise steadily with the points: 33 bids 6NT, 35 bids 5NT and 37 bids 7NT.
    // That fits 5NT being forcing, so it can be used on a stronger hand than the direct 6NT. A
    // rewrite as simple ascending thresholds would break the 35 row.
    ExpectCalls({
        {"31 combined HCP: 4NT", kOpening, {}, {}, "AK4.Q42.KQ43.Q42", FOUR_NOTRUMPS, raise},
        {"33 combined HCP: 6NT", kOpening, {}, {}, "AK4.AQ2.KJ43.J42", SIX_NOTRUMPS, raise},
        {"35 combined HCP: 5NT", kOpening, {}, {}, "AK4.AQ2.KQ43.Q42", FIVE_NOTRUMPS, raise},
        {"37 combined HCP: 7NT", kOpening, {}, {}, "AK4.AK2.KQ43.K42", SEVEN_NOTRUMPS, raise},
        {"28 combined HCP over partner's 3NT: pass", threeNT, {}, {}, "842.J42.Q843.842", PASS, "nnnynn",
         {25, 27}},
    });
}

// The path opens with two noes, then yes for partner's 2NT or no for 3NT. Acol turns the fifth
// letter to yes on the 3NT branch, where the earlier 3NT row without it has no.
TEST(RespNTCompute, PartnersTwoAndThreeNotrump)
{
    const std::vector<sCall> opening = {{TWO_NOTRUMPS, TYPE_OPENING_BID}, {PASS}};
    const std::vector<sCall> doubled = {{TWO_NOTRUMPS, TYPE_OPENING_BID}, {DBL}};
    const std::vector<sCall> threeD = {{TWO_NOTRUMPS, TYPE_OPENING_BID}, {THREE_DIAMONDS}};
    const std::vector<sCall> acol = {{THREE_NOTRUMPS, TYPE_OPENING_BID}, {PASS}};
    // With a minimum of 20, very little is needed opposite. K84.J42.8432.842 has 4 HCP and
    // redoubles on 24, while 84.84.Q43.J86432 has 3 and runs to 3C on 23.
    const sRange strong{20, 21};
    ExpectCalls({
        {"doubled, 24 combined HCP: redouble", doubled, {}, {}, "K84.J42.8432.842", REDOUBLE, "nnyyy", strong},
        {"doubled, 23 and six clubs: 3C", doubled, {}, {}, "84.84.Q43.J86432", THREE_CLUBS, "nnyyny", strong},
        {"doubled, 23 and no six-card suit: pass", doubled, {}, {}, "J84.842.Q432.842", PASS, "nnyynn", strong},
        {"over 3D, both majors and 24: the cue-bid 4D", threeD, {}, {}, "K842.Q842.4.8432", FOUR_DIAMONDS,
         "nnynynyy", strong},
        {"Texas with six spades", opening, kPlain, {}, "KJ8642.42.843.42", FOUR_HEARTS, "nnynny", strong},
        {"Jacoby with slam values", opening, kPlain, {}, "AQJ842.K2.K43.42", THREE_HEARTS, "nnynnnyy", strong},
        {"no transfers, under 3 HCP: pass", opening, {}, {}, "J842.842.8432.42", PASS, "nnynnnnnn", strong},
        {"Acol 3NT, 8 HCP: 4C", acol, {{BIDDING_SYSTEM, ACOL}}, {}, "K842.Q42.K43.842", FOUR_CLUBS, "nnnyy",
         {0, 37}},
    });
}

// An overcall takes a separate branch from a 2NT opening: these paths begin with no and yes, the
// opening's with two noes and a yes. No range is given, so partner's minimum is the default 15 and
// not the 20 of the opening.
TEST(RespNTCompute, PartnersTwoNotrumpOvercall)
{
    // Over the opponents' weak two.
    const std::vector<sCall> overcall = {{TWO_HEARTS, TYPE_OPENING_BID}, {TWO_NOTRUMPS}, {PASS}};
    const std::vector<sCall> doubled = {{TWO_HEARTS, TYPE_OPENING_BID}, {TWO_NOTRUMPS}, {DBL}};
    const std::vector<sCall> threeSpades = {{TWO_SPADES, TYPE_OPENING_BID}, {TWO_NOTRUMPS}, {THREE_SPADES}};
    // Partner's 2NT comes after two passes here, yet the weak hand with six spades must follow the
    // same path to 3S as over the direct overcall.
    const std::vector<sCall> balancing = {{PASS}, {TWO_HEARTS, TYPE_OPENING_BID}, {PASS}, {PASS}, {TWO_NOTRUMPS},
                                          {PASS}};
    // This belongs in the opponents' column. The suitability test shows that 2NT over a two-level
    // opening is accepted with weak twos on their card and refused with strong ones.
    const tSlotValues weakTwos = {{TWO_LEVEL_OPENINGS, WEAK_TWOS}};
    // One point separates the first two hands. 84.K4.Q43.QJ8643 has 3+2+3 = 8, so 23, and escapes
    // to 3C; with the king in place of the club queen it has 9, so 24, and redoubles despite the
    // same six-card suit. Strength is therefore asked before length.
    ExpectCalls({
        {"doubled, 23 and six clubs: 3C", doubled, {}, weakTwos, "84.K4.Q43.QJ8643", THREE_CLUBS, "nyyny"},
        {"doubled, 24: redouble", doubled, {}, weakTwos, "84.K4.Q43.KJ8643", REDOUBLE, "nyyy"},
        {"no transfers, six spades: 3S whatever the strength", overcall, {}, weakTwos, "J86432.42.843.42", THREE_SPADES,
         "nynnnny"},
        {"no judgement, 22 and four of RHO's spades: double", threeSpades, {}, weakTwos, "QJ84.K2.J843.842", DBL,
         "nynyy"},
        {"the pass-out seat counts as an overcall", balancing, {}, weakTwos, "J86432.42.843.42", THREE_SPADES,
         "nynnnny"},
    });
}

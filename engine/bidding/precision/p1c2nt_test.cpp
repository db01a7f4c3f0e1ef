// The strong-club auctions after the 2NT and 3NT positives: the opener's
// rebid and responder's answers to the 3C relay.
#include "engine/bidding/precision/precision_test_fixture.h"
#include "engine/bidding/precision/precision_types.h"

namespace {

// Checks the 2NT and 3NT positives from both seats: which call a hand makes and by which path,
// what a call means, and which auctions are refused. Two auctions put opener on turn and the
// third, with 3C and a pass added, puts responder there. Three cards select Orvell, Stayman or the
// impossible negative; an empty card leaves 2NT natural. The cases go through the same fixture
// helpers, so a new one needs only a table row.
const std::vector<sRespCall> k3NT = StrongClubCalls({ONE_CLUB, PASS, THREE_NOTRUMPS, PASS});
const std::vector<sRespCall> k2NT = StrongClubCalls({ONE_CLUB, PASS, TWO_NOTRUMPS, PASS});
const std::vector<sRespCall> kRelay = StrongClubCalls({ONE_CLUB, PASS, TWO_NOTRUMPS, PASS, THREE_CLUBS, PASS});
const tSlotValues kOrvell = {{ORVELL, IS_ON}};
const tSlotValues kStayman = {{ORVELL, IS_OFF}};
const tSlotValues kImpossible = {{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT}};

TEST(P1C2NT, OpenerRebids)
{
    // One path letter is written for each decision, y when the condition holds. Over 3NT the root
    // decides alone, hence a single y. Over a natural 2NT, nnyy reads: not 3NT, not the impossible
    // negative, partner's call is 2NT, shape fit for the relay. The last letter turns to n when
    // the hand names its suit, as with 5-4-2-2, or bids 3NT with six clubs.
    const std::vector<sPrecisionCase> cases = {
        // Over 3NT.
        {"17 HCP", k3NT, {}, "AK32.KQ2.A32.J32", FOUR_NOTRUMPS, "y"},
        {"19 HCP, no singleton", k3NT, {}, "AK32.KQ2.A32.KJ2", SIX_NOTRUMPS, "y"},
        {"21 HCP, no singleton", k3NT, {}, "AK32.KQ2.AQ2.KJ2", FIVE_NOTRUMPS, "y"},
        {"singleton and long clubs", k3NT, {}, "A2.K.KQ2.AKJ5432", FIVE_CLUBS, "y"},
        {"singleton and long hearts", k3NT, {}, "A2.AKJ5432.KQ2.K", FOUR_HEARTS, "y"},
        // Over a natural 2NT.
        {"5-3-3-2 with five spades relays", k2NT, {}, "AKJ32.KQ2.A32.K2", THREE_CLUBS, "nnyy"},
        {"5-4-2-2 with five spades bids them", k2NT, {}, "AKJ32.KQ32.A2.K2", THREE_SPADES, "nnyn"},
        {"six clubs", k2NT, {}, "A2.K2.KQ2.AKJ432", THREE_NOTRUMPS, "nnyn"},
        // Over the impossible negative.
        {"asks for the singleton", k2NT, kImpossible, "AK32.KQ2.A32.K32", THREE_CLUBS, "nyy"},
    };
    ExpectPrecisionCalls(cases, "P1C2NT");
}

TEST(P1C2NT, AnswersToTheRelay)
{
    // Here partner's last call is 3C, so the third letter is n for natural hands and the fourth
    // tells Orvell (y) from Stayman (n). The impossible negative branches off at the second letter
    // and gives nyn. The four singleton rows cover the whole answer table, including 3NT for
    // diamonds, which the chart reaches only by elimination.
    const std::vector<sPrecisionCase> cases = {
        {"Orvell: diamonds and spades", kRelay, kOrvell, "KQ32.A2.K432.Q32", THREE_DIAMONDS, "nnny"},
        {"Orvell: hearts", kRelay, kOrvell, "KQ2.A432.K32.Q32", THREE_HEARTS, "nnny"},
        {"Orvell: clubs only", kRelay, kOrvell, "KQ2.A32.K32.Q432", THREE_NOTRUMPS, "nnny"},
        {"Stayman: four hearts, five spades", kRelay, kStayman, "KQ432.A432.K2.32", THREE_SPADES, "nnnn"},
        {"Stayman: four hearts", kRelay, kStayman, "KQ2.A432.K32.Q32", THREE_HEARTS, "nnnn"},
        {"Stayman: no major", kRelay, kStayman, "KQ2.A32.K32.Q432", THREE_DIAMONDS, "nnnn"},
        {"singleton diamond", kRelay, kImpossible, "KQ32.A432.2.Q432", THREE_NOTRUMPS, "nyn"},
        {"singleton heart", kRelay, kImpossible, "KQ32.2.A432.Q432", THREE_DIAMONDS, "nyn"},
        {"singleton spade", kRelay, kImpossible, "2.KQ32.A432.Q432", THREE_HEARTS, "nyn"},
        {"singleton club", kRelay, kImpossible, "KQ32.A432.Q432.2", THREE_SPADES, "nyn"},
    };
    ExpectPrecisionCalls(cases, "P1C2NT");
}

TEST(P1C2NT, Explanations)
{
    // The expected type and convention precede a callback that checks the fields particular to the
    // row. Lengths are compared as a full range where the bid fixes both ends and by one bound
    // where it leaves the other open: 6NT gives clubs 2-5, while Orvell 3S gives spades from 4 and
    // hearts up to 3. For 4S over the impossible negative the point is the missing forcing flag,
    // as forcing suit bids stop at 4D.
    const std::vector<sPrecisionExplanation> cases = {
        {"Gerber", k3NT, {}, FOUR_CLUBS, TYPE_GERBER, 16,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_HCP.m_min, 18); }},
        {"6NT", k3NT, {}, SIX_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_HCP, (sRange{18, 20}));
             EXPECT_EQ(m.m_length[CLUBS], (sRange{2, 5}));
         }},
        {"4H natural", k3NT, {}, FOUR_HEARTS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(m.m_length[HEARTS].m_min, 5);
         }},
        {"3NT shows clubs", k2NT, {}, THREE_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_min, 5); }},
        {"3S over a natural 2NT", k2NT, {}, THREE_SPADES, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES].m_min, 5); }},
        {"4NT over a natural 2NT shows no length", k2NT, {}, FOUR_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_TRUE(m.m_strainShown[NOTRUMP]); }},
        {"impossible negative: 4S", k2NT, kImpossible, FOUR_SPADES, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_FALSE(info.m_forcing);
             EXPECT_EQ(m.m_length[SPADES].m_min, 6);
         }},
        {"3NT: singleton diamond", kRelay, kImpossible, THREE_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_EQ(m.m_length[DIAMONDS], (sRange{1, 1}));
             EXPECT_EQ(m.m_length[CLUBS], (sRange{4, 4}));
             EXPECT_TRUE(info.m_alert);
         }},
        {"Orvell 3S", kRelay, kOrvell, THREE_SPADES, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[SPADES].m_min, 4);
             EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
         }},
        {"Orvell 3NT", kRelay, kOrvell, THREE_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_min, 4); }},
        {"Stayman 3D", kRelay, kStayman, THREE_DIAMONDS, TYPE_NONE, 19,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES].m_max, 3); }},
    };
    ExpectPrecisionExplanations(cases);
}

TEST(P1C2NT, TheRelayCarriesItsConvention)
{
    struct sRelay {
        tSlotValues card;
        int type, convention;
    };
    // The same 3C has three identities: Orvell alone has a type of its own, and the other two are
    // told apart by convention number only. The numbers repeat constants local to the explaining
    // source, so they must change together.
    const sRelay relays[] = {
        {kOrvell, TYPE_ORVELL_3C, 139}, {kStayman, TYPE_NONE, 49}, {kImpossible, TYPE_NONE, 132}};
    for (sRelay const& r : relays) {
        sPrecisionAuction auction(k2NT, r.card);
        const CCallInfo info = auction.mExplain(THREE_CLUBS);
        EXPECT_EQ(info.m_type, r.type);
        EXPECT_EQ(info.m_convention, r.convention);
        // Whichever agreement is played, 3C asks and opener cannot be left there, so these two
        // flags hold for all three cards.
        EXPECT_TRUE(info.m_forcing);
        EXPECT_TRUE(info.m_alert);
    }
}

TEST(P1C2NT, EveryLegalCallIsExplainedAndEveryHandCallsLegally)
{
    // Three cards by three auctions make nine combinations. Over 3NT the explanation does not read
    // the card, so those runs should agree; they still confirm that no setting leaves a legal call
    // without an explanation.
    const std::vector<std::vector<sRespCall>> auctions = {k3NT, k2NT, kRelay};
    for (tSlotValues const& card : {kOrvell, kStayman, kImpossible}) {
        for (auto const& calls : auctions) {
            sPrecisionAuction auction(calls, card);
            ExpectEveryCallExplained(auction);
        }
    }
    ExpectLegalCalls(auctions, {kOrvell, kStayman, kImpossible}, "P1C2NT");
}

TEST(P1C2NT, DeclinesOtherAuctions)
{
    // One requirement is broken at a time with the same hand: the pass over 1C, then the pass over
    // 2NT. A failure therefore points to the auction test, not to the cards held.
    EXPECT_NE(ChartFor(StrongClubCalls({ONE_CLUB, ONE_SPADE, TWO_NOTRUMPS, PASS}), {}, "AK32.KQ2.A32.K32"), "P1C2NT");
    EXPECT_NE(ChartFor(StrongClubCalls({ONE_CLUB, PASS, TWO_NOTRUMPS, THREE_DIAMONDS}), {}, "AK32.KQ2.A32.K32"),
              "P1C2NT");
    // The auction is one the module accepts elsewhere; only the SAYC system makes it decline,
    // which exercises the Precision test at the start of mSuitable.
    EXPECT_NE(ChartFor(StrongClubCalls({ONE_CLUB, PASS, TWO_NOTRUMPS, PASS}), {}, "AK32.KQ2.A32.K32", SAYC), "P1C2NT");
}

}  // namespace

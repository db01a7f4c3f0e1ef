// The negative responder's second call after 1C - 1D and partner's suit
// rebid: the calls through the real chooser and critic, and their
// explanations.
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

// Checks the negative responder's second call from two sides: which call a hand chooses, and what
// a call tells the table. Rebid builds the undisturbed auction 1C, pass, 1D, pass, partner's
// rebid, pass, and the tests differ mainly in the rebid they feed it. The table-driven tests hand
// their rows to shared fixture helpers, while a separate test makes sure the chart stays out of
// auctions that merely look similar. The last test sweeps over rebids from all three height groups
// instead of fixed hands.
std::vector<sRespCall> Rebid(int call) { return StrongClubCalls({ONE_CLUB, PASS, ONE_DIAMOND, PASS, call, PASS}); }

TEST(PRes1C1D, ResponderRebids)
{
    // A row gives the label, auction, agreements, hand, expected call and expected path of yes and
    // no answers. Hands list spades, hearts, diamonds and clubs. Neighbouring rows pin a limit
    // from both sides: K432.2.J432.K432 has 3+1+3 = 7 HCP and bids 1S over 1H, while a queen for
    // the jack makes 8 and turns the call into 2NT. Likewise three spades over 1S pass with 1 HCP,
    // raise to 2S with 2 and jump to 3S with 5.
    const std::vector<sPrecisionCase> cases = {
        // 4-4-4-1: the impossible negative needs 8 HCP; it names the singleton.
        {"7 HCP 4-4-4-1 takes the normal route", Rebid(ONE_HEART), {}, "K432.2.J432.K432", ONE_SPADE, "nnnny"},
        {"singleton in partner's suit", Rebid(ONE_HEART), {}, "K432.2.Q432.K432", TWO_NOTRUMPS, "y"},
        {"singleton club", Rebid(ONE_HEART), {}, "K432.Q432.K432.2", THREE_CLUBS, "y"},
        {"singleton spade", Rebid(ONE_HEART), {}, "2.K432.Q432.K432", TWO_SPADES, "y"},
        {"singleton diamond over 2C", Rebid(TWO_CLUBS), {}, "K432.Q432.2.K432", THREE_DIAMONDS, "y"},
        // Support for a one-level major.
        {"three spades, 1 HCP", Rebid(ONE_SPADE), {}, "J32.5432.5432.32", PASS, "nny"},
        {"three spades, 2 HCP", Rebid(ONE_SPADE), {}, "Q32.5432.5432.32", TWO_SPADES, "nny"},
        {"three spades, 5 HCP", Rebid(ONE_SPADE), {}, "K32.Q432.5432.32", THREE_SPADES, "nny"},
        // No support.
        {"3 HCP passes", Rebid(ONE_HEART), {}, "5432.32.K5432.32", PASS, "nnny"},
        {"five diamonds over 1H", Rebid(ONE_HEART), {}, "432.32.KQ432.Q32", TWO_DIAMONDS, "nnnny"},
        {"nothing to show over 1S", Rebid(ONE_SPADE), {}, "32.K432.Q432.432", ONE_NOTRUMP, "nnnny"},
        {"five hearts over 2C", Rebid(TWO_CLUBS), {}, "32.KQ432.432.432", TWO_HEARTS, "nnnnn"},
        {"five clubs over 2D", Rebid(TWO_DIAMONDS), {}, "32.432.432.KQ432", THREE_CLUBS, "nnnnn"},
        {"short in partner's minor", Rebid(TWO_DIAMONDS), {}, "K432.Q432.32.432", TWO_NOTRUMPS, "nnnnn"},
        {"four of partner's minor", Rebid(TWO_DIAMONDS), {}, "K32.Q32.5432.432", THREE_DIAMONDS, "nnnnn"},
        // Partner jumped to two of a major.
        {"2H: three hearts and values", Rebid(TWO_HEARTS), {}, "5432.432.K5432.A", THREE_HEARTS, "nyyy"},
        {"2H: three hearts, nothing", Rebid(TWO_HEARTS), {}, "5432.432.5432.32", FOUR_HEARTS, "nyyy"},
        {"2H: two hearts, 3 HCP", Rebid(TWO_HEARTS), {}, "5432.32.K5432.32", TWO_SPADES, "nyyn"},
        {"2S: two spades, 3 HCP", Rebid(TWO_SPADES), {}, "32.5432.K5432.32", THREE_CLUBS, "nyyn"},
        {"2S: five hearts", Rebid(TWO_SPADES), {}, "32.KJ432.Q432.32", THREE_HEARTS, "nyyn"},
        {"2H: balanced", Rebid(TWO_HEARTS), {}, "K432.32.Q432.432", TWO_NOTRUMPS, "nyyn"},
        // Partner jumped to three of a suit: controls.
        {"3D: ace of hearts", Rebid(THREE_DIAMONDS), {}, "5432.A32.5432.32", THREE_HEARTS, "nyn"},
        {"3D: ace of clubs only", Rebid(THREE_DIAMONDS), {}, "5432.5432.432.A2", FOUR_CLUBS, "nyn"},
        {"3D: no control", Rebid(THREE_DIAMONDS), {}, "5432.5432.432.Q2", FIVE_DIAMONDS, "nyn"},
        {"3H: king of spades", Rebid(THREE_HEARTS), {}, "K432.5432.432.32", THREE_SPADES, "nyn"},
        {"3S: no control", Rebid(THREE_SPADES), {}, "5432.5432.432.32", FOUR_SPADES, "nyn"},
    };
    ExpectPrecisionCalls(cases, "PRes1C1D");
}

TEST(PRes1C1D, DeclinesOtherAuctions)
{
    // The first two auctions contain a 1S overcall, once before partner's rebid and once after it.
    // The other four are undisturbed, but partner rebids notrump or jumps to 4H, and these rebids
    // do not belong to this chart.
    const std::vector<std::vector<sRespCall>> auctions = {
        StrongClubCalls({ONE_CLUB, PASS, ONE_DIAMOND, ONE_SPADE, TWO_HEARTS, PASS}),
        StrongClubCalls({ONE_CLUB, PASS, ONE_DIAMOND, PASS, ONE_HEART, ONE_SPADE}),
        Rebid(ONE_NOTRUMP),
        Rebid(TWO_NOTRUMPS),
        Rebid(THREE_NOTRUMPS),
        Rebid(FOUR_HEARTS),
    };
    // The hand is the one that bids 2NT after an undisturbed 1H in the table above, so the auction
    // alone must keep the chart away. Which chart takes over instead is left open.
    for (auto const& calls : auctions) EXPECT_NE(ChartFor(calls, {}, "K432.2.Q432.K432"), "PRes1C1D");
}

TEST(PRes1C1D, Explanations)
{
    // Beside the auction and the call, a row holds the expected type and convention code, then a
    // check of the meaning itself. The codes 246, 54 and 66 are written out as numbers, so
    // changing a constant in the explanations makes a row fail.
    const std::vector<sPrecisionExplanation> cases = {
        {"pass", Rebid(ONE_HEART), {}, PASS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_HCP.m_max, 3); }},
        {"impossible negative 2NT", Rebid(ONE_HEART), {}, TWO_NOTRUMPS, TYPE_NONE, 246,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_TRUE(info.m_alert);
             // For 2NT the singleton lies in partner's suit, here hearts, because notrump names no
             // suit of its own; the 3C row below finds it in clubs, the suit bid.
             EXPECT_EQ(m.m_length[HEARTS], (sRange{1, 1}));
             EXPECT_EQ(m.m_length[SPADES], (sRange{4, 4}));
             EXPECT_EQ(m.m_HCP.m_min, 8);
         }},
        {"impossible negative 3C", Rebid(ONE_HEART), {}, THREE_CLUBS, TYPE_NONE, 246,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[CLUBS], (sRange{1, 1}));
             // A suit bid asks for 11 TP, where the 2NT form asks for 8.
             EXPECT_EQ(m.m_TP.m_min, 11);
         }},
        {"simple raise", Rebid(ONE_SPADE), {}, TWO_SPADES, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // The upper end matters as much as the lower: from 5 HCP the hand jumps to 3S
             // instead.
             EXPECT_EQ(m.m_HCP, (sRange{2, 4}));
             EXPECT_EQ(m.m_length[SPADES].m_min, 3);
         }},
        {"1S over 1H", Rebid(ONE_HEART), {}, ONE_SPADE, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[SPADES].m_min, 4);
             // Denying three hearts separates this bid from a raise of partner's suit.
             EXPECT_EQ(m.m_length[HEARTS].m_max, 2);
         }},
        {"new suit", Rebid(ONE_HEART), {}, TWO_DIAMONDS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(m.m_length[DIAMONDS].m_min, 5);
         }},
        {"2S negative over 2H", Rebid(TWO_HEARTS), {}, TWO_SPADES, TYPE_NONE, 54,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_TP.m_max, 3); }},
        {"3H over 2H", Rebid(TWO_HEARTS), {}, THREE_HEARTS, TYPE_RAISE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_gameForcing);
             // Five is the lower edge of this raise; 4H covers hands up to 4 TP.
             EXPECT_EQ(m.m_TP.m_min, 5);
         }},
        {"2NT over 2S", Rebid(TWO_SPADES), {}, TWO_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES].m_max, 2); }},
        {"control bid over 3D", Rebid(THREE_DIAMONDS), {}, THREE_HEARTS, TYPE_STRENGTH_CUEBID, 66,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_secondRoundControl[HEARTS], KNOWLEDGE_YES); }},
        {"no control over 3D", Rebid(THREE_DIAMONDS), {}, FIVE_DIAMONDS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_firstRoundControl[CLUBS], KNOWLEDGE_NO); }},
    };
    ExpectPrecisionExplanations(cases);
}

TEST(PRes1C1D, EveryLegalCallIsExplainedAndEveryHandCallsLegally)
{
    // The first four rebids share one explanation branch, 2H and 2S use the second, and 3C and 3S
    // stand for the three-level branch.
    const std::vector<std::vector<sRespCall>> auctions = {
        Rebid(ONE_HEART), Rebid(ONE_SPADE), Rebid(TWO_CLUBS), Rebid(TWO_DIAMONDS),
        Rebid(TWO_HEARTS), Rebid(TWO_SPADES), Rebid(THREE_CLUBS), Rebid(THREE_SPADES),
    };
    for (auto const& calls : auctions) {
        sPrecisionAuction auction(calls, {});
        ExpectEveryCallExplained(auction);
    }
    // One default set of agreements is enough here, since these explanations do not consult the
    // partnership's card.
    ExpectLegalCalls(auctions, {{}}, "PRes1C1D");
}

}  // namespace

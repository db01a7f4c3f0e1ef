// The strong-club auctions after the 1NT positive: the opener's rebid and
// responder's answers to the 2C relay.
#include "engine/bidding/precision/precision_test_fixture.h"
#include "engine/bidding/precision/precision_types.h"

namespace {

// Checks the strong-club 1NT-positive module from both seats: the call chosen for a hand, the path
// of decisions that led to it, and the meaning given to a call. The two auctions differ by the 2C
// relay and its pass, which moves the turn from opener to responder. The two cards switch Transfer
// Stayman on and off. Table-driven cases pass an auction, a card and either a hand or a call to
// the shared fixture helpers, and the last tests sweep legal calls and try auctions the module
// must refuse.
const std::vector<sRespCall> kPositive = StrongClubCalls({ONE_CLUB, PASS, ONE_NOTRUMP, PASS});
const std::vector<sRespCall> kRelay = StrongClubCalls({ONE_CLUB, PASS, ONE_NOTRUMP, PASS, TWO_CLUBS, PASS});
const tSlotValues kTransfer = {{TRANSFER_STAYMAN, IS_ON}};
const tSlotValues kPlain = {{TRANSFER_STAYMAN, IS_OFF}};

TEST(P1C1NT, OpenerRebids)
{
    // Hands are written spades, hearts, diamonds, clubs. In the path the second letter is y for a
    // relay; after n, the third is y for a three-level jump. Two six-card majors show the split:
    // 20 HCP jumps to 3S, 16 HCP stops at 2H.
    const std::vector<sPrecisionCase> cases = {
        {"5-3-3-2 with five spades relays", kPositive, {}, "AKJ32.KQ2.A32.K2", TWO_CLUBS, "yy"},
        {"5-4-2-2 with five spades bids them", kPositive, {}, "AKJ32.KQ32.A2.K2", TWO_SPADES, "ynn"},
        {"4-4-3-2 relays", kPositive, {}, "AK32.KQ32.A32.K2", TWO_CLUBS, "yy"},
        {"six spades and 20 HCP jump", kPositive, {}, "AKJ432.KQ2.A2.K2", THREE_SPADES, "yny"},
        {"six hearts, 16 HCP", kPositive, {}, "K2.AQJ432.K32.K2", TWO_HEARTS, "ynn"},
        {"seven clubs, 18 HCP", kPositive, {}, "K2.A2.K2.AKJ5432", TWO_NOTRUMPS, "ynn"},
        {"seven weak clubs, 20 HCP", kPositive, {}, "AK.AK.KQ.J765432", THREE_CLUBS, "yny"},
    };
    ExpectPrecisionCalls(cases, "P1C1NT");
}

TEST(P1C1NT, AnswersToTheRelay)
{
    // Under Transfer Stayman the fourth letter separates the ranges: y for 8-10, n for 11 or more.
    // The stronger hands hold the same K, Q and K plus an ace, which brings them to 12 HCP. With
    // plain Stayman the path ends after two letters, since strength plays no part in the answer.
    const std::vector<sPrecisionCase> cases = {
        // Transfer Stayman, 8-10.
        {"both majors, 9", kRelay, kTransfer, "K432.Q432.K32.32", TWO_DIAMONDS, "nyny"},
        {"four spades, 9", kRelay, kTransfer, "K432.Q32.K432.32", TWO_HEARTS, "nyny"},
        {"no major, 9", kRelay, kTransfer, "K32.Q32.K432.432", TWO_SPADES, "nyny"},
        // Transfer Stayman, 11 or more.
        {"4-4 clubs and spades", kRelay, kTransfer, "K432.Q2.K32.A432", THREE_CLUBS, "nynn"},
        {"3-3-3-4 four spades", kRelay, kTransfer, "K432.Q32.K32.A32", THREE_SPADES, "nynn"},
        {"four diamonds, 4-3-3-3", kRelay, kTransfer, "K32.Q32.K432.A32", TWO_NOTRUMPS, "nynn"},
        {"five diamonds", kRelay, kTransfer, "K32.Q2.K5432.A32", TWO_NOTRUMPS, "nynn"},
        {"4-4 hearts and spades", kRelay, kTransfer, "K432.Q432.K3.A32", THREE_HEARTS, "nynn"},
        // Plain Stayman answers.
        {"four hearts, five spades", kRelay, kPlain, "K5432.Q432.K3.32", TWO_SPADES, "nn"},
        {"four hearts", kRelay, kPlain, "K32.Q432.K32.432", TWO_HEARTS, "nn"},
        {"no major", kRelay, kPlain, "K32.Q32.K432.432", TWO_DIAMONDS, "nn"},
    };
    ExpectPrecisionCalls(cases, "P1C1NT");
}

TEST(P1C1NT, TheRangeShownDecidesTheScheme)
{
    // 12 HCP answer in the 8-10 scheme when 1NT showed at most 10; with a
    // wider range shown the hand's own points decide.
    const char* hand = "K432.Q432.K32.A2";
    struct sRange2 {
        sRange shown;
        int call;
        const char* path;
    };
    // The hand counts 3 + 2 + 3 + 4 = 12 HCP. With 8-10 shown, the third decision already settles
    // the weak scheme and the path stops at nyy. With 8-13 shown, a fourth decision looks at the
    // 12 points and leads to 3H, the hand having four hearts and no four-card minor.
    const sRange2 cases[] = {{{8, 10}, TWO_DIAMONDS, "nyy"}, {{8, 13}, THREE_HEARTS, "nynn"}};
    for (sRange2 const& c : cases) {
        sPrecisionAuction auction(kRelay, kTransfer);
        // South is the 1NT bidder, so this overrides what responder has shown so far; it has to be
        // set before the call is chosen.
        auction.table.m_meanings[SOUTH].m_HCP = c.shown;
        const sRespChoice choice = auction.mChoose(hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.path, c.path);
    }
}

TEST(P1C1NT, Explanations)
{
    // The convention numbers are written out because the constants behind 133 and 147 are local to
    // the explaining source; a change there must be repeated here. Rebids above 2C use an empty
    // card, as their meaning does not depend on the Stayman agreement.
    const std::vector<sPrecisionExplanation> cases = {
        {"the relay, transfer Stayman", kPositive, kTransfer, TWO_CLUBS, TYPE_PRECISION_1NT_RELAY, 133,
         [](CCallInfo const& info, CMeaning const&) { EXPECT_TRUE(info.m_alert); }},
        {"the relay, Stayman", kPositive, kPlain, TWO_CLUBS, TYPE_PRECISION_1NT_RELAY, 49,
         [](CCallInfo const& info, CMeaning const&) { EXPECT_FALSE(info.m_alert); }},
        {"2NT shows clubs", kPositive, {}, TWO_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_EQ(m.m_length[CLUBS].m_min, 5);
             EXPECT_TRUE(info.m_alert);
         }},
        {"3S strong", kPositive, {}, THREE_SPADES, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[SPADES].m_min, 6);
             EXPECT_EQ(m.m_HCP.m_min, 20);
         }},
        {"2H transfer answer", kRelay, kTransfer, TWO_HEARTS, TYPE_NONE, 147,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[SPADES], (sRange{4, 4}));
             EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
             EXPECT_EQ(m.m_HCP, (sRange{8, 10}));
         }},
        {"3S transfer answer", kRelay, kTransfer, THREE_SPADES, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[CLUBS], (sRange{3, 3}));
             EXPECT_EQ(m.m_HCP.m_min, 11);
         }},
        {"2S Stayman answer", kRelay, kPlain, TWO_SPADES, TYPE_NONE, 19,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES], (sRange{4, 4})); }},
    };
    ExpectPrecisionExplanations(cases);
}

TEST(P1C1NT, EveryLegalCallIsExplainedAndEveryHandCallsLegally)
{
    // The third auction has a double over 1C, so the sweep also covers a disturbed start with 1NT
    // still bid and passed.
    const std::vector<std::vector<sRespCall>> auctions = {kPositive, kRelay,
                                                          StrongClubCalls({ONE_CLUB, DBL, ONE_NOTRUMP, PASS})};
    for (tSlotValues const& card : {kTransfer, kPlain}) {
        for (auto const& calls : auctions) {
            sPrecisionAuction auction(calls, card);
            ExpectEveryCallExplained(auction);
        }
    }
    ExpectLegalCalls(auctions, {kTransfer, kPlain}, "P1C1NT");
}

TEST(P1C1NT, DeclinesOtherAuctions)
{
    // An overcall of 1NT and a double of the relay each break the required final pass. The check
    // is only that another chart is picked, not which one.
    EXPECT_NE(ChartFor(StrongClubCalls({ONE_CLUB, PASS, ONE_NOTRUMP, TWO_DIAMONDS}), {}, "AK32.KQ32.A32.K2"), "P1C1NT");
    EXPECT_NE(ChartFor(StrongClubCalls({ONE_CLUB, PASS, ONE_NOTRUMP, PASS, TWO_CLUBS, DBL}), {}, "K432.Q432.K32.32"),
              "P1C1NT");
}

}  // namespace

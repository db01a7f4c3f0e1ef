// The continuations of a game-forcing auction after a Precision 1C: which
// auctions the module takes, the calls its nodes choose through the real
// chooser and critic (with the hand-over to the cue bids), and the
// explanations.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/bidding/precision/pgf.h"
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

// A call that shows suit lengths and points of its caller.
sRespCall Shows(int call, std::initializer_list<std::pair<eSuit, int>> lengths, sRange tp = {0, 37},
                sRange hcp = {0, 37})
{
    // The points for TP come before those for HCP, so a single range such as {16, 37} sets total
    // points and leaves HCP open.
    return ShowsLengths(call, 0, lengths, tp, hcp);
}

// Carries the opening type but, unlike Strong1C, no point range.
const sRespCall kStrongClub{ONE_CLUB, TYPE_OPENING_BID};

// The calls in turn from North, both sides playing the system; the call at
// gameForcing carries the game-forcing flag.
struct sGFAuction : sPrecisionAuction {
    // Passing the system for both sides gives East-West the same card as North-South. The default
    // index 2 is South's response, counting North's opening as 0 and East's call as 1.
    explicit sGFAuction(std::vector<sRespCall> const& calls, tSlotValues const& ours = {},
                        eBiddingConventionCardValue system = PRECISION, int gameForcing = 2)
        : sPrecisionAuction(calls, ours, system, system)
    {
        // Must follow the calls made by the base constructor, because an index not yet reached is
        // silently ignored.
        mForcedToGame(gameForcing);
    }
};

// 1C - the game-forcing response - opener's rebid; responder to act.
std::vector<sRespCall> Responder(sRespCall response, sRespCall rebid, int lho = PASS)
{
    // Six calls from North leave South to act again, with the response at index 2, where
    // sGFAuction puts the force by default.
    return {kStrongClub, {lho}, response, {PASS}, rebid, {PASS}};
}

const sRange kPositive{8, 37};

void ExpectCalls(std::vector<sPrecisionCase> const& cases) { ExpectPrecisionCalls<sGFAuction>(cases, "PGF"); }

}  // namespace

TEST(PGFSuitability, AGameForceOfTheSideAfterTheStrongClub)
{
    const sRespCall hearts = Shows(TWO_HEARTS, {{HEARTS, 5}}, kPositive, kPositive);
    // The hand stays the same throughout, so only the auction and the system decide. Both 4C and
    // 4H are at the four level, but only 4H is game and ends the module's part.
    ExpectSuitability<sGFAuction>(
        {
            {"responder after opener's 2S", Responder(hearts, {TWO_SPADES}), PRECISION, true},
            {"partner's 4C keeps it", Responder(hearts, {FOUR_CLUBS}), PRECISION, true},
            {"partner's 3NT is game", Responder(hearts, {THREE_NOTRUMPS}), PRECISION, false},
            {"partner's 4H is game", Responder(hearts, {FOUR_HEARTS}), PRECISION, false},
            {"opener's notrump rebid", Responder(hearts, {TWO_NOTRUMPS}), PRECISION, false},
            {"another system", Responder(hearts, {TWO_SPADES}), SAYC, false},
            {"another opening", {{ONE_DIAMOND, TYPE_OPENING_BID}, {PASS}, hearts, {PASS}, {TWO_SPADES}, {PASS}},
             PRECISION, false},
        },
        "KQ84.AQJ84.84.84", ViewSuitable<CPGFInterpSituation>);
    // Only the opponents forced.
    sGFAuction theirs({kStrongClub, {TWO_DIAMONDS}, {PASS}, {PASS}}, {}, PRECISION, 1);
    // The force sits on index 1, East's 2D, so North must not take it for a force of his own side.
    EXPECT_FALSE(ViewSuitable<CPGFInterpSituation>(theirs.table.mAnalysed("KQ84.AQJ84.84.84")));
}

// The paths give one letter per node, y for the first successor. In "nyn" there is no unbid
// five-card suit, a shown major fit, and no extra strength.
TEST(PGFCompute, SuitsAndMajorFits)
{
    const sRespCall hearts = Shows(TWO_HEARTS, {{HEARTS, 5}}, kPositive, kPositive);
    const sRespCall diamonds = Shows(TWO_DIAMONDS, {{DIAMONDS, 5}}, kPositive, kPositive);
    // Five hearts and three make eight shown, enough for the major-fit branch.
    const auto raised = Responder(hearts, Shows(THREE_HEARTS, {{HEARTS, 3}}, {16, 37}));
    // Responder has shown only diamonds, so hearts stand at four shown; K842 brings the fit to
    // eight in the hand alone, which is why the path needs a second n.
    const auto partnerHearts = Responder(diamonds, Shows(TWO_HEARTS, {{HEARTS, 4}}, {16, 37}));
    // The raised hands lie on both sides of the 11 HCP limit, 8 shown plus 3: the first has 9 and
    // bids game, the second 13 and hands over. The last y of "nyyy" is the cue-bid chart's own,
    // yet the chart reported remains PGF.
    ExpectCalls({
        {"an unshown five-card suit", Responder(hearts, {TWO_SPADES}), "2.AKJ84.KQ843.84", THREE_DIAMONDS, "y"},
        {"a heart fit, minimum: game", raised, "Q84.KQJ84.J84.84", FOUR_HEARTS, "nyn"},
        {"a heart fit, 3 HCP above the minimum: cue bids", raised, "A84.KQJ84.K84.84", THREE_SPADES, "nyyy"},
        {"four hearts with partner's hearts: the fit", partnerHearts, "Q2.K842.AQJ84.84", THREE_HEARTS, "nny"},
        {"an unbid four-card spade suit", partnerHearts, "KQ84.K2.AQJ84.84", TWO_SPADES, "nnny"},
        {"nine cards in both majors: spades",
         Responder(Shows(TWO_HEARTS, {{HEARTS, 5}, {SPADES, 4}}, kPositive, kPositive),
                   Shows(THREE_HEARTS, {{HEARTS, 4}, {SPADES, 4}}, {16, 37})),
         "KJ842.QJ842.84.4", FOUR_SPADES, "nyn"},
    });
}

TEST(PGFCompute, MinorFits)
{
    const sRespCall diamonds = Shows(TWO_DIAMONDS, {{DIAMONDS, 5}}, kPositive, kPositive);
    // Nine diamonds shown together reach the minor-fit node after five n answers.
    const auto raised = Responder(diamonds, Shows(THREE_DIAMONDS, {{DIAMONDS, 4}}, {16, 37}));
    const auto overSpade = Responder(diamonds, Shows(THREE_DIAMONDS, {{DIAMONDS, 4}}, {16, 37}), ONE_SPADE);
    // The two distributional hands differ by a king against an ace, 9 HCP against 10, which is
    // just the step from weak to strong. The letters after "nnnnnyyn" come from the cue bids. Each
    // balanced hand has a single doubleton, the most that branch admits.
    ExpectCalls({
        {"balanced with a diamond fit: 3NT", raised, "K84.Q84.AQJ84.K2", THREE_NOTRUMPS, "nnnnnyn"},
        {"short suits, a minimum: five diamonds", raised, "Q8.2.KQJ842.J842", FIVE_DIAMONDS, "nnnnnyyy"},
        {"short suits, 2 HCP above the minimum: cue bids", raised, "Q8.2.AQJ842.J842", FOUR_DIAMONDS,
         "nnnnnyynnn"},
        {"the king of the opponents' suit: notrump", overSpade, "K84.Q84.AQJ84.K2", THREE_NOTRUMPS, "nnnnnyn"},
        {"only the queen of it: their suit", overSpade, "QJ4.K84.AQ984.K2", THREE_SPADES, "nnnnnyn"},
    });
}

TEST(PGFExplain, FitsCueBidsAndSuits)
{
    const auto raised = Responder(Shows(TWO_HEARTS, {{HEARTS, 5}}, kPositive, kPositive),
                                  Shows(THREE_HEARTS, {{HEARTS, 3}}, {16, 37}));
    {
        const CCallInfo info = sGFAuction(raised).mExplain(FOUR_CLUBS);
        EXPECT_EQ(info.m_type, TYPE_STRENGTH_CUEBID);
        EXPECT_EQ(info.m_convention, 66);
        // Reading through Only also checks that the explanation has exactly one alternative.
        EXPECT_EQ(Only(info).m_firstRoundControl[CLUBS], KNOWLEDGE_YES);
        EXPECT_EQ(Only(info).m_TP.m_min, 14);
    }
    {
        const CCallInfo info = sGFAuction(raised).mExplain(FOUR_NOTRUMPS);
        EXPECT_EQ(info.m_type, TYPE_ACE_ASK);
        // The ace ask promises less than the 4C cue bid in the same auction, 11 total points
        // against 14.
        EXPECT_EQ(Only(info).m_TP.m_min, 11);
    }
    {
        SCOPED_TRACE("a suit partner has shown: the length for eight together");
        const auto spades = Responder(Shows(TWO_HEARTS, {{HEARTS, 5}}, kPositive, kPositive),
                                      Shows(TWO_SPADES, {{SPADES, 5}}, {16, 37}));
        // Partner has shown five spades, so three are enough for eight.
        EXPECT_EQ(Only(sGFAuction(spades).mExplain(THREE_SPADES)).m_length[SPADES].m_min, 3);
        // Hearts were already shown as five, so the rebid promises a sixth, while clubs as a new
        // suit promise four.
        EXPECT_EQ(Only(sGFAuction(spades).mExplain(THREE_HEARTS)).m_length[HEARTS].m_min, 6);
        EXPECT_EQ(Only(sGFAuction(spades).mExplain(THREE_CLUBS)).m_length[CLUBS].m_min, 4);
        // A pass shows no clubs.
        EXPECT_EQ(Only(sGFAuction(spades).mExplain(PASS)).m_length[CLUBS].m_min, 0);
    }
    // Beyond the calls picked out above, the whole range of calls in the raised auction must get
    // an explanation.
    sGFAuction auction(raised);
    ExpectEveryCallExplained(auction);
}

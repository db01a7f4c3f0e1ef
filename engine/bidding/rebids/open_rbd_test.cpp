// The opener's rebid: which auctions the chart takes, the walk through the
// real chooser and critics at a table (calls, paths, hand-overs), and what
// the rebids are explained to show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// Short names let an auction stand in a test row as one line of calls.
constexpr int P = PASS;
constexpr int X = DBL;
constexpr int XX = REDOUBLE;

using tSlots = std::vector<std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>>;

// An auction at a table whose calls are explained by the charts, as the
// table supervisor explains them, with both sides playing the system with
// the slots changed (North deals).
struct sTable {
    // Everything the table knows lives here: both pair profiles, the calls, and for each call its
    // explanation and meaning. mExplain adds to it; mHint only reads the position it has reached.
    sSituationTable table;

    // The system and the slots must be in place before the first call is replayed, because each
    // call is explained under the profiles as they stand at that moment.
    sTable(std::vector<int> const& calls, eBiddingConventionCardValue system, tSlots const& slots)
    {
        // The returned registry is dropped: the call is made only so that the registry has been
        // obtained before the first call is explained.
        CChartRegistry::mInstance();
        table.mPlaySystem(system);
        // The changes go on top of the system, so they follow mPlaySystem. Each profile gets the
        // same ones, which is what makes both sides play the same card.
        for (sPairProfile& profile : table.m_profiles)
            for (auto const& [slot, value] : slots) profile.m_conventionCard.mSet(slot, value, false);
        // The order of the vector is the order of the auction. Each call is explained in the
        // position left by those before it, so a later explanation may rest on the earlier ones.
        for (int call : calls) mExplain(call);
    }

    // Makes the call and returns its explanation.
    CCallInfo mExplain(int call)
    {
        // The player and the situation are taken before the call is made. After mCall the turn has
        // moved on, and the explanation would be credited to the next player.
        const ePlayer player = table.mToAct();
        CInterpSituation situation = table.mSituation();
        CTestMarks marks;
        CCallInfo info;
        try {
            // Only a thrown const char* counts as an unexplained call; an exception of another
            // type still reaches the test. The info is reset in the handler because the
            // interpretation may have filled part of it before it threw.
            situation.mInterpretCall(call, marks, info);
        } catch (const char*) {
            // As at the table: a call no chart explains stays unexplained.
            info = CCallInfo();
        }
        // Until mCall runs, the number of calls is also the index the new call will get. Read
        // afterwards it would point one past it, and the explanation would be stored in the wrong
        // place.
        const int i = table.m_numCalls;
        // The type comes from the explanation just found, so the later charts see the auction as
        // the earlier ones explained it and not as a test row labels it.
        table.mCall(call, info.m_type);
        (*table.m_callInfos)[i] = info;
        (*table.m_callMeanings)[i] = info.mCombineMeanings();
        // What the player has shown so far is combined with this call, and the points are deduced
        // from the result with the player's own partnership profile. The combined meaning must
        // come last, since it is drawn from the interpretation that both steps have changed.
        table.m_interpretations[player] &= info;
        table.m_interpretations[player].mDeducePoints(marks, table.m_profiles[mPartnershipOf(player)]);
        table.m_meanings[player] = table.m_interpretations[player].mCombineMeanings();
        return info;
    }

    // The computer's call with the hand, through the chooser and the critic.
    int mHint(const char* hand, std::string& chart, std::string& path)
    {
        // The call is worked out for the player whose turn it is and only returned, not made. The
        // table stays where it was, so a test can go on to explain that same call on it.
        CBiddingSituation situation = table.mAnalysed(hand);
        CTestMarks marks;
        // Both strings are outputs: the name of the chart that supplied the call, and the answers
        // given on the walk, one letter each, such as "ny".
        return CComputeChart::mChooseAndCompute(situation, marks, true, chart, path);
    }
};

// One row of a table-driven test. The members with defaults come last, so a row for plain SAYC can
// stop after the path.
struct sRebidCase {
    const char* what;
    // Suits run from spades down to clubs with dots between them. A void leaves nothing between
    // its dots: AJ92..AKQJ542.96 has four spades, no hearts, seven diamonds and two clubs.
    const char* hand;
    // The auction from the dealer up to, but not including, the rebid. It must end with the call
    // before the opener's turn. Leading passes move the opening round the table: P, P, P,
    // ONE_DIAMOND makes the fourth player the opener, with a partner who has already passed.
    std::vector<int> calls;
    int call;
    const char* path;  // nullptr: not checked
    eBiddingConventionCardValue system = SAYC;
    tSlots slots = {};
};

// Each row gets a table of its own, so nothing shown in one auction carries over to the next. The
// checks are EXPECTs, so one wrong rebid does not hide the rows after it.
void ExpectRebids(std::vector<sRebidCase> const& cases)
{
    for (sRebidCase const& c : cases) {
        // The rows share the same few checks, so a failure can be traced to its row only by this
        // label and hand.
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sTable t(c.calls, c.system, c.slots);
        std::string chart, path;
        EXPECT_EQ(t.mHint(c.hand, chart, path), c.call);
        // The right call is not enough: it must come from this chart, or a row could pass on the
        // strength of another one.
        EXPECT_EQ(chart, "OpenRbd");
        // A row that gives a path pins the order of the questions as well as the call. The others
        // allow the walk to be rearranged as long as the call stays the same.
        if (c.path != nullptr) {
            EXPECT_EQ(path, c.path);
        }
    }
}

// ---- Which auctions the chart takes ----------------------------------------------------------

// A situation after the calls with their types, for the player to act.
bool Suitable(std::vector<std::pair<int, int>> const& calls)
{
    // The types are supplied by the row and not found by explaining the calls, so the result does
    // not depend on how other charts explain the opening or the response.
    sSituationTable table;
    for (auto [call, type] : calls) table.mCall(call, type);
    CBiddingSituation s = table.mSituation();
    CTestMarks marks;
    // Both analyses run on the situation before the chart's own situation is built from it,
    // because mSuitable is asked about an analysed auction.
    s.mGeneralCaseAnalysis(marks);
    s.mInterpAnalysis(marks);
    return COpenRbdInterpSituation(s).mSuitable(marks);
}

TEST(OpenRbd, TakesTheOpenersSecondTurnOnly)
{
    // This auction and the next differ only by the last pass. After three calls the right-hand
    // opponent is to act; the fourth brings the turn back to the opener.
    EXPECT_FALSE(Suitable({{ONE_HEART, 1}, {P, 0}, {ONE_SPADE, 2}}));
    EXPECT_TRUE(Suitable({{ONE_HEART, 1}, {P, 0}, {ONE_SPADE, 2}, {P, 0}}));
    // Partner's conventions that other charts answer.
    EXPECT_FALSE(Suitable({{ONE_NOTRUMP, 1}, {P, 0}, {TWO_CLUBS, 12}, {P, 0}}));
    EXPECT_FALSE(Suitable({{ONE_NOTRUMP, 1}, {P, 0}, {TWO_DIAMONDS, 32}, {P, 0}}));
    // The forcing 1NT belongs to its own chart unless the right-hand opponent acted.
    EXPECT_FALSE(Suitable({{ONE_SPADE, 1}, {P, 0}, {ONE_NOTRUMP, 29}, {P, 0}}));
    EXPECT_TRUE(Suitable({{ONE_SPADE, 1}, {P, 0}, {ONE_NOTRUMP, 29}, {TWO_HEARTS, 20}}));
    // A 1NT overcall of the right-hand opponent's opening counts as an opening.
    EXPECT_TRUE(Suitable({{ONE_HEART, 1}, {ONE_NOTRUMP, 0}, {P, 0}, {TWO_CLUBS, 0}, {P, 0}}));
    // Five calls have been made, so the turn is with the second player, the one who overcalled.
    // The suit overcall is refused in the seat where the 1NT overcall above is accepted.
    EXPECT_FALSE(Suitable({{ONE_HEART, 1}, {ONE_SPADE, 20}, {P, 0}, {TWO_CLUBS, 0}, {P, 0}}));
    // Not the opener's own later turns.
    EXPECT_FALSE(Suitable({{ONE_HEART, 1}, {P, 0}, {ONE_SPADE, 2}, {P, 0}, {TWO_HEARTS, 5}, {P, 0}, {TWO_SPADES, 3},
                           {P, 0}}));
}

TEST(OpenRbd, PartnerDisturbedByTheLeftHandOpponent)
{
    // What counts is whether partner's bid is where it would have been without the interference.
    // After 1H (2C) the bid of 2D is undisturbed, since diamonds cost the two level over 1H
    // anyway. After 1D (1S) the bid of 2H is disturbed, because the overcall has used up 1H.
    struct {
        std::vector<int> calls;  // opening, LHO, response, RHO
        bool disturbed;
    } const cases[] = {
        {{ONE_HEART, X, TWO_SPADES, P}, true},
        {{ONE_HEART, X, ONE_SPADE, P}, false},
        {{ONE_HEART, P, TWO_SPADES, P}, true},
        {{ONE_DIAMOND, ONE_HEART, ONE_SPADE, P}, false},
        {{ONE_DIAMOND, ONE_HEART, TWO_CLUBS, P}, false},
        {{ONE_DIAMOND, ONE_SPADE, TWO_HEARTS, P}, true},
        {{ONE_DIAMOND, TWO_HEARTS, X, P}, true},
        {{ONE_HEART, TWO_CLUBS, TWO_DIAMONDS, P}, false},
        {{ONE_HEART, TWO_DIAMONDS, TWO_CLUBS, P}, true},
        {{ONE_HEART, TWO_CLUBS, TWO_HEARTS, P}, false},
        {{ONE_HEART, TWO_CLUBS, TWO_SPADES, P}, true},
        {{ONE_SPADE, THREE_CLUBS, THREE_SPADES, P}, true},
    };
    for (auto const& c : cases) {
        sSituationTable table;
        // The calls go in without types, so each expected answer rests on the calls and their
        // order alone.
        for (int call : c.calls) table.mCall(call);
        CBiddingSituation s = table.mSituation();
        CTestMarks marks;
        s.mGeneralCaseAnalysis(marks);
        s.mInterpAnalysis(marks);
        // There is no trace in this loop. The first three calls, printed as numbers, identify the
        // row that failed.
        EXPECT_EQ(COpenRbdInterpSituation(s).mPartnerDisturbed(), c.disturbed)
            << c.calls[0] << ' ' << c.calls[1] << ' ' << c.calls[2];
    }
}

// ---- The walk through the real chooser ---------------------------------------------------------

TEST(OpenRbd, RebidsAfterNotrumpOpeningsAndResponses)
{
    // Both 1NT 3H hands take the path "ny", yet one bids 3NT and the other 4H. The walk therefore
    // ends at the same place, and the choice between two and three hearts is made there.
    ExpectRebids({
        {"1NT 3H with a doubleton heart", "KQ3.A5.AJ32.KQ43", {ONE_NOTRUMP, P, THREE_HEARTS, P}, THREE_NOTRUMPS, "ny"},
        {"1NT 3H with three hearts", "KQ3.A54.AJ32.KQ4", {ONE_NOTRUMP, P, THREE_HEARTS, P}, FOUR_HEARTS, "ny"},
        {"1S 1NT, 5-3-3-2 with 17", "AQJ54.K54.A3.Q43", {ONE_SPADE, P, ONE_NOTRUMP, P}, TWO_NOTRUMPS, nullptr},
        {"1D 1NT, reverse into hearts", "2.AQ54.AK954.K32", {ONE_DIAMOND, P, ONE_NOTRUMP, P}, TWO_HEARTS, nullptr},
        {"1S 1NT, six spades minimum", "KQJ954.K54.32.43", {ONE_SPADE, P, ONE_NOTRUMP, P}, TWO_SPADES, nullptr},
    });
}

TEST(OpenRbd, RebidsAfterOneOverOne)
{
    // After 1C 1H, two balanced hands show how strength sets the level. KJ3.Q5.A432.K432 counts
    // 4+2+4+3 = 13 HCP and rebids 1NT; AQ3.K5.KJ32.AQ43 counts 6+3+4+6 = 19 and jumps to 2NT.
    ExpectRebids({
        {"1D 1S with four spades raises", "AJ54.K5.AQ542.43", {ONE_DIAMOND, P, ONE_SPADE, P}, TWO_SPADES, nullptr},
        {"1C 1D shows the heart suit", "AQ3.KJ54.32.AQ43", {ONE_CLUB, P, ONE_DIAMOND, P}, ONE_HEART, nullptr},
        {"1H 1S with six hearts rebids them", "K3.AQJ854.Q32.43", {ONE_HEART, P, ONE_SPADE, P}, TWO_HEARTS, nullptr},
        {"1C 1D raises diamonds", "A3.K54.AJ54.Q432", {ONE_CLUB, P, ONE_DIAMOND, P}, TWO_DIAMONDS, nullptr},
        {"1C 1H, 1NT with a balanced minimum", "KJ3.Q5.A432.K432", {ONE_CLUB, P, ONE_HEART, P}, ONE_NOTRUMP, nullptr},
        {"1H 1S, a lower minor", "K3.AQ854.32.AQ43", {ONE_HEART, P, ONE_SPADE, P}, TWO_CLUBS, nullptr},
        {"1C 1H, 18 balanced jumps to 2NT", "AQ3.K5.KJ32.AQ43", {ONE_CLUB, P, ONE_HEART, P}, TWO_NOTRUMPS, nullptr},
        {"La Majeure 1C 1D shows spades", "AQ54.K5.32.KJ543", {ONE_CLUB, P, ONE_DIAMOND, P}, ONE_SPADE, nullptr,
         LA_MAJEURE},
    });
}

// A six-card minor after a one-level response: the jump to three is the
// invitation, passed by a minimum responder; from 19 HCP, with the side suits
// held, the rebid is 3NT whatever the suit's honours.
TEST(OpenRbd, SixCardMinorRebidGoesToGameFromNineteen)
{
    // The three hands differ only in their heart honours, AK4, KQ4 and KJ4. With 14 HCP outside
    // hearts they come to 21, 19 and 18, so the change from 3NT to 3C can only come from the
    // count.
    const std::vector<int> oneClubOneHeart = {ONE_CLUB, P, ONE_HEART, P};
    ExpectRebids({
        {"21 HCP, one honour in clubs", "AK2.AK4.K.A97642", oneClubOneHeart, THREE_NOTRUMPS, nullptr},
        {"19 HCP", "AK2.KQ4.K.A97642", oneClubOneHeart, THREE_NOTRUMPS, nullptr},
        {"18 HCP invites", "AK2.KJ4.K.A97642", oneClubOneHeart, THREE_CLUBS, nullptr},
    });
}

TEST(OpenRbd, RebidsAfterTwoOverOneAndJumpShifts)
{
    // After the 2S jump shift the spade holding separates the last two hands: K43 is enough to
    // raise, while the hand with a single spade shows its four hearts at the three level.
    ExpectRebids({
        {"1S 2D shows four hearts", "AJ854.KQ54.32.43", {ONE_SPADE, P, TWO_DIAMONDS, P}, TWO_HEARTS, nullptr},
        {"1H 2C with six hearts", "K3.AQJ854.Q32.43", {ONE_HEART, P, TWO_CLUBS, P}, TWO_HEARTS, nullptr},
        {"1C 2S strong jump shift with three spades", "K43.A5.K32.AQ432", {ONE_CLUB, P, TWO_SPADES, P}, THREE_SPADES,
         nullptr},
        {"1C 2S without spades, four hearts", "4.AJ54.K32.AQ432", {ONE_CLUB, P, TWO_SPADES, P}, THREE_HEARTS, nullptr},
    });
}

TEST(OpenRbd, RebidsAfterRaises)
{
    // Both game-try rows use the hand AQJ54.K543.A32.4, and only the GAME_TRIES slot differs.
    // Short-suit tries bid the singleton club, long-suit tries the four hearts, so the pair proves
    // that the slot picks the suit.
    ExpectRebids({
        {"1H 2H with a minimum passes", "K3.AQ854.Q32.Q43", {ONE_HEART, P, TWO_HEARTS, P}, P, nullptr},
        {"1S 4S passes short of slam values", "AQJ54.K54.32.Q43", {ONE_SPADE, P, FOUR_SPADES, P}, P, nullptr},
        {"Jacoby 2NT with 13 signs off", "AQJ54.K54.32.Q43", {ONE_SPADE, P, TWO_NOTRUMPS, P}, FOUR_SPADES, nullptr},
        {"Jacoby 2NT with 16 bids three", "AQJ54.K54.A2.K43", {ONE_SPADE, P, TWO_NOTRUMPS, P}, THREE_SPADES, nullptr},
        {"Short-suit try", "AQJ54.K543.A32.4", {ONE_SPADE, P, TWO_SPADES, P}, THREE_CLUBS, nullptr, SAYC,
         {{GAME_TRIES, SHORT_SUIT_GAME_TRIES}}},
        {"Help-suit try", "AQJ54.K543.A32.4", {ONE_SPADE, P, TWO_SPADES, P}, THREE_HEARTS, nullptr, SAYC,
         {{GAME_TRIES, LONG_SUIT_GAME_TRIES}}},
    });
}

TEST(OpenRbd, RebidsAfterTwoLevelOpenings)
{
    // The last two rows have the same auction, 2D P 2H P, with different meanings for the opening.
    // Under BENJAMIN the strong hand jumps to 3H in its own suit; under MULTI the weak hand
    // corrects to 2S. A slot read wrongly would show up in one of them.
    ExpectRebids({
        {"Strong 2C, waiting 2D, long hearts", "KQ3.AQ854.A2.AQ3", {TWO_CLUBS, P, TWO_DIAMONDS, P}, TWO_HEARTS,
         "nnnnnyn"},
        {"Acol Benjamin 2D with a long suit", "AK3.AKQ854.A2.Q3", {TWO_DIAMONDS, P, TWO_HEARTS, P}, THREE_HEARTS,
         nullptr, ACOL, {{TWO_LEVEL_OPENINGS, BENJAMIN}}},
        {"Multi 2D with weak spades, pass or correct 2H", "KQJ954.32.432.43", {TWO_DIAMONDS, P, TWO_HEARTS, P},
         TWO_SPADES, nullptr, ACOL, {{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI}}},
    });
}

TEST(OpenRbd, RebidsInCompetition)
{
    // One hand, A54.K54.AQ54.K43, serves both support rows: its three hearts are shown by a double
    // over 1S and by a redouble over a double. In the last row 3D is directly below 3H, so no bid
    // is left between them and the double has to carry the message.
    ExpectRebids({
        {"Support double", "A54.K54.AQ54.K43", {ONE_DIAMOND, P, ONE_HEART, ONE_SPADE}, X, nullptr, SAYC,
         {{SUPPORT_DOUBLES, IS_ON}}},
        {"Support redouble", "A54.K54.AQ54.K43", {ONE_DIAMOND, P, ONE_HEART, X}, XX, nullptr, SAYC,
         {{SUPPORT_DOUBLES, IS_ON}}},
        {"Maximal overcall double", "A54.AKJ54.KQ4.43", {ONE_HEART, TWO_CLUBS, TWO_HEARTS, THREE_DIAMONDS}, X,
         nullptr, SAYC, {{MAXIMAL_OVERCALL_DOUBLES, IS_ON}}},
    });
}

// ---- Weak twos answered by a forcing call ---------------------------------------------------

// The weak two, the left-hand opponent's call, partner's forcing call and
// the right-hand opponent's pass, with the system and the 2NT scheme.
int WeakTwoRebid(const char* hand, int lho, int response, eBiddingConventionCardValue system,
                 eBiddingConventionCardValue ask)
{
    // The auction is set up by hand and not through sTable, so partner's call can be made forcing
    // directly, whatever a chart would say of it.
    sSituationTable table;
    table.mPlaySystem(system);
    for (sPairProfile& profile : table.m_profiles) {
        profile.m_conventionCard.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
        profile.m_conventionCard.mSet(WEAK_TWO_TWO_NOTRUMPS, ask, false);
    }
    table.mCall(TWO_HEARTS, 1);
    // The left-hand opponent's type follows from the call: 0 for a pass, 20 for anything else.
    table.mCall(lho, lho == P ? 0 : 20);
    // The response is the third call, index 2. Its forcing flag can be set only once the call is
    // on the table, and must be set before mAnalysed so that the analysis of the opener's hand
    // finds it.
    table.mCall(response, 0);
    (*table.m_callInfos)[2].m_forcing = true;
    table.mCall(P, 0);
    CBiddingSituation s = table.mAnalysed(hand);
    CTestMarks marks;
    std::string chart, path;
    CChartRegistry::mInstance();
    const int call = CComputeChart::mChooseAndCompute(s, marks, true, chart, path);
    // The chart is checked here for every row, while the call goes back to the test to be
    // compared. The caller's trace names the row in either case.
    EXPECT_EQ(chart, "OpenRbd");
    return call;
}

TEST(OpenRbd, WeakTwoAnsweredByAForcingCall)
{
    // The same 3C has two meanings here. Under OGUST it describes a poor hand with a poor suit,
    // 3.QJ9854.K32.432 with 6 HCP; under WEAK_TWO_FEATURE_ASK it points to the king in
    // 3.QJ9854.Q2.K432. The AKQ854 hand bids 3NT, not one of the suit answers at the three level.
    struct {
        const char* what;
        const char* hand;
        int lho, response;
        eBiddingConventionCardValue system, ask;
        int call;
    } const cases[] = {
        {"Ogust, good hand, good suit", "3.AQJ854.K32.432", P, TWO_NOTRUMPS, SAYC, OGUST, THREE_SPADES},
        {"Ogust, poor hand, poor suit", "3.QJ9854.K32.432", P, TWO_NOTRUMPS, SAYC, OGUST, THREE_CLUBS},
        {"Ogust, A K Q x x x: 3NT first", "3.AKQ854.32.5432", P, TWO_NOTRUMPS, SAYC, OGUST, THREE_NOTRUMPS},
        {"feature ask shows the club king", "3.QJ9854.Q2.K432", P, TWO_NOTRUMPS, SAYC, WEAK_TWO_FEATURE_ASK, THREE_CLUBS},
        {"a new suit with support is raised", "K32.AJ9854.32.43", P, TWO_SPADES, SAYC, OGUST, FOUR_SPADES},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WeakTwoRebid(c.hand, c.lho, c.response, c.system, c.ask), c.call);
    }
}

// Partner's double or redouble of a weak two is neither a suit bid nor
// notrump or pass, and the La Majeure rule read the strain of the call. The
// walk from the root hands such auctions to Constr1 first, but the node must
// hold for itself: it describes the hand as it does after notrump.
TEST(OpenRbd, WeakTwoRebidAfterPartnersDoubleIsGuarded)
{
    sSituationTable table;
    // La Majeure is the system whose rule reads the strain of partner's call, so the guard would
    // not be exercised under another one.
    table.mPlaySystem(LA_MAJEURE);
    for (sPairProfile& profile : table.m_profiles) profile.m_conventionCard.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
    table.mCall(TWO_HEARTS, 1);
    // Over 3C the hand can still bid 3D, 3H or 3S, which gives the three rows below a different
    // answer each.
    table.mCall(THREE_CLUBS, 20);
    table.mCall(X, 0);
    (*table.m_callInfos)[2].m_forcing = true;
    table.mCall(P, 0);
    // The minimum, 32.QJT854.Q32.43, has 5 HCP and goes back to hearts. The other two have 10 and
    // 12 HCP and bid the suit of their outside ace, even when that is 3S, above their own suit.
    struct {
        const char* hand;
        int call;
    } const cases[] = {
        {"32.QJT854.Q32.43", THREE_HEARTS},    // minimum: the own suit
        {"32.KQJ854.A32.43", THREE_DIAMONDS},  // the diamond ace
        {"A2.KQJ854.Q32.43", THREE_SPADES},    // the spade ace
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.hand);
        // The auction is shared by all the rows. Each hand gets a situation of its own from it,
        // and no call is added between rows.
        CBiddingSituation s = table.mAnalysed(c.hand);
        COpenRbdComputeSituation compute(s);
        CTestMarks marks;
        std::string path;
        // The node is called directly, not reached through the chooser, so it is tested for an
        // auction that the walk would have sent elsewhere.
        EXPECT_EQ(compute.mRebid2Weak2Call(marks, true, path), c.call);
    }
}

// ---- Explanations ---------------------------------------------------------------------------

struct sExplainCase {
    const char* what;
    std::vector<int> calls;
    // The rebid to be explained. It is not part of the calls before it; ExpectExplanations makes
    // it after they have been replayed.
    int call;
    int type;
    bool forcing;
    // A predicate lets each row test just the ranges its call is about and leave the others open.
    std::function<bool(CMeaning const&)> shows;
    eBiddingConventionCardValue system = SAYC;
    tSlots slots = {};
};

// The earlier calls are explained by the real charts too, so a row also depends on the
// explanations of the opening and the response.
void ExpectExplanations(std::vector<sExplainCase> const& cases)
{
    for (sExplainCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sTable t(c.calls, c.system, c.slots);
        const CCallInfo info = t.mExplain(c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_forcing, c.forcing);
        // This has to be an ASSERT, because front() on an empty list is undefined. It leaves the
        // function, so the rows after it are not run.
        ASSERT_FALSE(info.m_alternatives.empty());
        // Only the first alternative is examined, so the order in which a chart lists its
        // alternatives matters to these rows.
        EXPECT_TRUE(c.shows(info.m_alternatives.front()));
    }
}

TEST(OpenRbd, ExplainsTheRebids)
{
    // The meaning of 2H after 1C depends on the response. Over 1S, where 1H is gone, it is a
    // reverse with at least 17 TP; over 1D, where 1H was still free, it is a jump shift with at
    // least 19.
    const std::vector<sExplainCase> cases = {
        {"support double", {ONE_DIAMOND, P, ONE_HEART, TWO_CLUBS}, X, TYPE_SUPPORT_DOUBLE, true,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min == 3 && m.m_length[HEARTS].m_max == 3; }, SAYC,
         {{SUPPORT_DOUBLES, IS_ON}}},
        {"reverse when 1H is gone", {ONE_CLUB, P, ONE_SPADE, P}, TWO_HEARTS, TYPE_REVERSE, true,
         [](CMeaning const& m) { return m.m_TP.m_min >= 17 && m.m_length[HEARTS].m_min >= 4; }},
        {"jump shift into hearts", {ONE_CLUB, P, ONE_DIAMOND, P}, TWO_HEARTS, TYPE_JUMP_SHIFT, true,
         [](CMeaning const& m) { return m.m_TP.m_min >= 19; }},
        {"a lower new suit", {ONE_DIAMOND, P, ONE_SPADE, P}, TWO_CLUBS, TYPE_NEW_SUIT, false,
         [](CMeaning const& m) {
             // The ceiling of 19 TP on the simple new suit meets the floor of 19 on the jump
             // shift, so no count falls between the two.
             return m.m_length[CLUBS].m_min >= 4 && m.m_length[DIAMONDS].m_min >= 4 && m.m_TP.m_max <= 19;
         }},
        {"own suit again", {ONE_CLUB, P, ONE_HEART, P}, TWO_CLUBS, TYPE_REBID, false,
         [](CMeaning const& m) { return m.m_length[CLUBS].m_min >= 5 && m.m_TP.m_max <= 16; }},
        {"pass at the bottom", {ONE_CLUB, P, ONE_SPADE, P}, P, TYPE_NONE, false,
         [](CMeaning const& m) { return m.m_TP.m_max <= 13 && m.m_HCP.m_max <= 13; }},
        {"a raise after a jump response", {ONE_HEART, P, TWO_SPADES, P}, THREE_SPADES, TYPE_RAISE, false,
         [](CMeaning const& m) { return m.m_length[SPADES].m_min >= 3; }},
    };
    ExpectExplanations(cases);
}

TEST(OpenRbd, ExplainsRebidsAfterRaisesAndNotrump)
{
    // For rows where only the type and the forcing flag matter. The call must still have at least
    // one alternative, since that is checked first.
    auto any = [](CMeaning const&) { return true; };
    const tSlots bothTries = {{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}};
    // Whether 2H over 1NT is a reverse depends on the opening suit: hearts rank above diamonds, so
    // it promises 17 TP and forces, but below spades, so there it is capped at 19 and may be
    // passed. With both game tries in use, 1H 2H 2NT is not natural either: it stands for the
    // long-suit try in spades.
    ExpectExplanations({
        {"1S 2S 4S", {ONE_SPADE, P, TWO_SPADES, P}, FOUR_SPADES, TYPE_RAISE, false,
         [](CMeaning const& m) { return m.m_TP.m_min >= 19; }},
        {"1H 2H 2NT with both tries", {ONE_HEART, P, TWO_HEARTS, P}, TWO_NOTRUMPS, TYPE_LONG_SUIT_GAME_TRY, false,
         [](CMeaning const& m) { return m.m_length[SPADES].m_min >= 3 && m.m_strainShown[HEARTS]; }, SAYC,
         bothTries},
        {"1S 2S 3C short-suit try", {ONE_SPADE, P, TWO_SPADES, P}, THREE_CLUBS, TYPE_SHORT_SUIT_GAME_TRY, false,
         [](CMeaning const& m) { return m.m_length[CLUBS].m_max <= 1 && m.m_TP.m_min == 17; }, SAYC,
         {{GAME_TRIES, SHORT_SUIT_GAME_TRIES}}},
        {"preemptive reraise over their bid", {ONE_SPADE, P, TWO_SPADES, THREE_HEARTS}, THREE_SPADES,
         TYPE_PREEMPTIVE_RERAISE, false, any, SAYC, {{PREEMPTIVE_RERAISES, IS_ON}}},
        {"1D 1NT 2H is a reverse", {ONE_DIAMOND, P, ONE_NOTRUMP, P}, TWO_HEARTS, TYPE_REVERSE, true,
         [](CMeaning const& m) { return m.m_TP.m_min >= 17 && m.m_length[DIAMONDS].m_min >= 5; }},
        {"1S 1NT 2H is not", {ONE_SPADE, P, ONE_NOTRUMP, P}, TWO_HEARTS, TYPE_NEW_SUIT, false,
         [](CMeaning const& m) { return m.m_TP.m_max <= 19; }},
        {"1NT 3H 4H", {ONE_NOTRUMP, P, THREE_HEARTS, P}, FOUR_HEARTS, TYPE_RAISE, false,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min >= 3; }},
        {"1S 2H 3H", {ONE_SPADE, P, TWO_HEARTS, P}, THREE_HEARTS, TYPE_RAISE, false,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min >= 3 && m.m_TP.m_max <= 16; }},
        {"1H 2C 2H", {ONE_HEART, P, TWO_CLUBS, P}, TWO_HEARTS, TYPE_REBID, false,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min >= 5 && m.m_TP.m_max <= 16; }},
        {"Jacoby 2NT 3C shows shortness", {ONE_SPADE, P, TWO_NOTRUMPS, P}, THREE_CLUBS, TYPE_SPLINTER, false,
         [](CMeaning const& m) { return m.m_length[CLUBS].m_max <= 1; }},
    });
}

TEST(OpenRbd, ExplainsRebidsAfterTwoLevelOpeningsAndInCompetition)
{
    auto any = [](CMeaning const&) { return true; };
    const tSlots multi = {{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI}};
    // Two rows share the auction 2D P 2NT P 4C. Under MULTI it is a forcing hand with five clubs
    // and at least 21 TP; under MULTI_ROMAN it is a 4-4-4-1 hand with a single diamond.
    ExpectExplanations({
        {"Multi 2H pass", {TWO_DIAMONDS, P, TWO_HEARTS, P}, P, TYPE_PREFERENCE, false,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min >= 6; }, ACOL, multi},
        {"Multi 2S 3H", {TWO_DIAMONDS, P, TWO_SPADES, P}, THREE_HEARTS, TYPE_RAISE, false,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min >= 6; }, ACOL, multi},
        {"Multi 2NT 4C strong clubs", {TWO_DIAMONDS, P, TWO_NOTRUMPS, P}, FOUR_CLUBS, TYPE_NEW_SUIT, true,
         [](CMeaning const& m) { return m.m_length[CLUBS].m_min >= 5 && m.m_TP.m_min >= 21; }, ACOL, multi},
        {"Multi-Roman 2NT 4C", {TWO_DIAMONDS, P, TWO_NOTRUMPS, P}, FOUR_CLUBS, TYPE_ROMAN_4441, false,
         [](CMeaning const& m) { return m.m_length[DIAMONDS].m_max == 1; }, ACOL,
         {{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN}}},
        {"Ogust 3D", {TWO_HEARTS, P, TWO_NOTRUMPS, P}, THREE_DIAMONDS, TYPE_OGUST_ANSWER, false,
         [](CMeaning const& m) { return m.m_HCP.m_max <= 8 && m.m_twoOfTopThreeTrumps == KNOWLEDGE_YES; }, SAYC,
         {{WEAK_TWO_TWO_NOTRUMPS, OGUST}}},
        {"strong 2C 2D 2NT", {TWO_CLUBS, P, TWO_DIAMONDS, P}, TWO_NOTRUMPS, TYPE_NOTRUMP, false,
         [](CMeaning const& m) { return m.m_HCP.m_max <= 24; }},
        {"inverted raise, penalty double of 2S", {ONE_DIAMOND, P, TWO_DIAMONDS, TWO_SPADES}, X, TYPE_PENALTY_DOUBLE,
         false, [](CMeaning const& m) { return m.m_TP.m_min >= 18; }, SAYC,
         {{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}},
        {"La Majeure double over their bid", {ONE_CLUB, P, ONE_HEART, ONE_SPADE}, X, TYPE_NONE, false,
         [](CMeaning const& m) { return m.m_length[HEARTS].m_min == 3 && m.m_TP.m_min >= 17; }, LA_MAJEURE},
        {"1H (2C) 2D: not disturbed, the uncontested reading", {ONE_HEART, TWO_CLUBS, TWO_DIAMONDS, P}, TWO_HEARTS,
         TYPE_REBID, false, [](CMeaning const& m) { return m.m_length[HEARTS].m_min >= 5; }},
        {"partner's penalty double left in", {ONE_HEART, TWO_CLUBS, X, P}, P, TYPE_NONE, false, any},
    });
}

// Partner's 4C over the gambling 3NT is pass or correct: the pass shows the
// clubs, 4D the diamonds; with a natural 3NT the pass says nothing of its own.
// The rebids the chart makes are inside their own explanations: some
// alternative holds the hand's HCP, TP and lengths as the charts count them.
TEST(OpenRbd, RebidsAreInsideTheirExplanations)
{
    // Many of these hands have HCP and TP far apart, or a shape at the edge of what the call
    // suggests. AJ92..AKQJ542.96 has 5+10 = 15 HCP but 19 TP, so an explanation of its 2S that
    // asked for high HCP as well as high TP would shut out the very hand that bids it.
    const std::vector<sRebidCase> cases = {
        {"1D 1H 2NT beside four spades", "KQ65.K2.AK63.A75", {ONE_DIAMOND, P, ONE_HEART, P}, TWO_NOTRUMPS, nullptr},
        {"1C 1D 2NT beside four diamonds", "AQ3.K5.KJ32.AQ43", {ONE_CLUB, P, ONE_DIAMOND, P}, TWO_NOTRUMPS, nullptr},
        {"1C 1D 2NT on 4-4-4-1 with a singleton diamond", "AT63.AKQ3.J.AJ84", {ONE_CLUB, P, ONE_DIAMOND, P},
         TWO_NOTRUMPS, nullptr},
        {"1D 1NT 2NT on 18 HCP and 20 TP", "A6.A654.AQJT2.K7", {ONE_DIAMOND, P, ONE_NOTRUMP, P}, TWO_NOTRUMPS,
         nullptr},
        {"1D 1NT 2S with four diamonds", "KQ65.AKT6.AJ98.Q", {ONE_DIAMOND, P, ONE_NOTRUMP, P}, TWO_SPADES, nullptr},
        {"1D 1NT 2C on 19 TP", "A53.6.KQJ82.AQJ5", {ONE_DIAMOND, P, ONE_NOTRUMP, P}, TWO_CLUBS, nullptr},
        {"1S 1NT 3D on 19 TP and nine playing tricks", "AKQT932.8.AQ92.9", {ONE_SPADE, P, ONE_NOTRUMP, P},
         THREE_DIAMONDS, nullptr},
        {"1D 1H 2S on 15 HCP and 19 TP", "AJ92..AKQJ542.96", {ONE_DIAMOND, P, ONE_HEART, P}, TWO_SPADES, nullptr},
        {"1D 1S 2H on 4-4-4-1", "J.AKQ5.QJ85.AT53", {ONE_DIAMOND, P, ONE_SPADE, P}, TWO_HEARTS, nullptr,
         STANDARD_AMERICAN},
        {"1C 1S 2D on 16 TP, the last resort", "2.AQ7.AKQ7.J8653", {ONE_CLUB, P, ONE_SPADE, P}, TWO_DIAMONDS,
         nullptr},
        {"1H 1S 4H on 19 TP", "K6.AQ7632.KQ83.K", {ONE_HEART, P, ONE_SPADE, P}, FOUR_HEARTS, nullptr},
        {"1H 1S 3H on 14 HCP", "J2.AKJ942.AJT8.7", {ONE_HEART, P, ONE_SPADE, P}, THREE_HEARTS, nullptr},
        {"1C 1S 3C on 14 HCP", "93.A6.A2.AQT9854", {ONE_CLUB, P, ONE_SPADE, P}, THREE_CLUBS, nullptr},
        {"1H 1S 3C on 19 TP", ".AJ854.AKT7.AQJ7", {ONE_HEART, P, ONE_SPADE, P}, THREE_CLUBS, nullptr},
        {"1C 1S 1NT with a singleton", "Q53.K763.A.A9873", {ONE_CLUB, P, ONE_SPADE, P}, ONE_NOTRUMP, nullptr},
        {"1C 1S 1NT with a void in spades", ".A432.AKJ9.KJT84", {ONE_CLUB, P, ONE_SPADE, P}, ONE_NOTRUMP, nullptr,
         STANDARD_AMERICAN},
        {"1C 1H 3NT on six clubs", "KQ3.Q.QJT.AKQ754", {ONE_CLUB, P, ONE_HEART, P}, THREE_NOTRUMPS, nullptr},
        {"1C 1H 3NT beside a singleton king", "AK2.AK4.K.A97642", {ONE_CLUB, P, ONE_HEART, P}, THREE_NOTRUMPS, nullptr},
        {"1C 1H 2NT 3NT on 11 HCP and 14 TP", "A65..K652.KJ7653", {ONE_CLUB, ONE_HEART, TWO_NOTRUMPS, P},
         THREE_NOTRUMPS, nullptr},
        {"1H 2C 3NT beside a singleton ace", "Q86.AQT86.A.A965", {ONE_HEART, P, TWO_CLUBS, P}, THREE_NOTRUMPS, nullptr},
        {"1D 1H 2NT on 4-4-4-1 and seventeen HCP, a singleton jack in hearts", "KT43.J.AQ63.AK42",
         {ONE_DIAMOND, P, ONE_HEART, P}, TWO_NOTRUMPS, nullptr, SAYC},
        {"1D 1H 2NT on 4-4-4-1 and twenty HCP", "AKJ2.7.AJT6.AK92", {ONE_DIAMOND, P, ONE_HEART, P}, TWO_NOTRUMPS,
         nullptr, SAYC},
        // Without McCabe partner's 2NT over their double is the usual ask.
        {"weak 2D X 2NT 3D, no puppet", "9532.943.AK8642.", {TWO_DIAMONDS, DBL, TWO_NOTRUMPS, P}, THREE_DIAMONDS,
         nullptr, SAYC},
        {"weak 2H 2NT 3C on 9 HCP", "8.AK8753.953.Q53", {TWO_HEARTS, P, TWO_NOTRUMPS, P}, THREE_CLUBS, nullptr},
        {"weak 2S 2NT 3D on a singleton king", "AT8632.Q9.K.9642", {TWO_SPADES, P, TWO_NOTRUMPS, P}, THREE_DIAMONDS,
         nullptr},
        {"1H 2D 3C on 16 TP", "AQT.95432.K.AK54", {ONE_HEART, P, TWO_DIAMONDS, P}, THREE_CLUBS, nullptr},
        {"1H 2C 2S on 16 TP", "K986.AQ983.K62.A", {ONE_HEART, P, TWO_CLUBS, P}, TWO_SPADES, nullptr},
        {"passed hand's 2S, 4S on three cards and 18 TP", "KJ75.AK9.AT743.8", {P, P, P, ONE_DIAMOND, P, TWO_SPADES, P},
         FOUR_SPADES, nullptr},
        {"strong 2C 2D 2NT on 4-4-4-1", "KQ73.A.AKJT.AQ62", {TWO_CLUBS, P, TWO_DIAMONDS, P}, TWO_NOTRUMPS, nullptr},
        {"strong 2D 2S 3D on five diamonds", "6.AK.AKJ52.AQJ62", {TWO_DIAMONDS, P, TWO_SPADES, P}, THREE_DIAMONDS,
         nullptr, SAYC, {{TWO_LEVEL_OPENINGS, STRONG_TWOS}}},
        {"strong 2D 2H 3H on four hearts", "KJ8.AQ96.AKJ43.A", {TWO_DIAMONDS, P, TWO_HEARTS, P}, THREE_HEARTS,
         nullptr, SAYC, {{TWO_LEVEL_OPENINGS, STRONG_TWOS}}},
    };
    // Both ends belong to the range, so a hand exactly on a limit is inside.
    auto in = [](sRange const& r, int v) { return v >= r.m_min && v <= r.m_max; };
    for (sRebidCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sTable t(c.calls, c.system, c.slots);
        std::string chart, path;
        EXPECT_EQ(t.mHint(c.hand, chart, path), c.call);
        // The hand must be analysed before mExplain makes the call. Afterwards the turn has
        // passed, and the same cards would be counted for the next player in a different auction.
        const CBiddingSituation hand = t.table.mAnalysed(c.hand);
        // The row's expected call is explained, not the one mHint returned. When the two differ,
        // the check above reports it and this one still tests the expected call.
        const CCallInfo info = t.mExplain(c.call);
        bool inside = false;
        for (CMeaning const& m : info.m_alternatives) {
            // One alternative has to hold the HCP, the TP and all four lengths together. Two
            // alternatives that each cover a part do not add up to a fit, and a call with no
            // alternatives fails.
            bool fits = in(m.m_HCP, hand.m_HCP) && in(m.m_TP, hand.m_TP);
            for (int suit = CLUBS; suit <= SPADES; ++suit) fits = fits && in(m.m_length[suit], hand.m_length[suit]);
            inside = inside || fits;
        }
        // The counts are printed because TP, unlike the suit lengths, cannot be read straight from
        // the hand in the trace.
        EXPECT_TRUE(inside) << "HCP " << hand.m_HCP << " TP " << hand.m_TP;
    }
}

TEST(OpenRbd, GamblingThreeNotrumpAnswers)
{
    // The auction is the same for both systems, so any difference in the answers comes from what
    // 3NT means in each.
    for (eBiddingConventionCardValue system : {ACOL, SAYC}) {
        SCOPED_TRACE(system);
        sSituationTable table;
        table.mPlaySystem(system);
        // Only the opening carries a type, 1; the other three calls are entered with 0.
        for (int call : {THREE_NOTRUMPS, P, FOUR_CLUBS, P}) table.mCall(call, call == THREE_NOTRUMPS ? 1 : 0);
        CBiddingSituation s = table.mSituation();
        CTestMarks marks;
        s.mGeneralCaseAnalysis(marks);
        s.mInterpAnalysis(marks);
        // No hand is involved: the chart is asked directly what each call would show. Both
        // questions start from the same analysed situation, and neither call is made on the table.
        const CCallInfo pass = COpenRbdInterpSituation(s).mInterpret(P, marks);
        const CCallInfo diamonds = COpenRbdInterpSituation(s).mInterpret(FOUR_DIAMONDS, marks);
        // The checks below index the first alternative, so the size is asserted first. Exactly one
        // is required, which also rules out a second reading of the pass or of 4D.
        ASSERT_EQ(pass.m_alternatives.size(), 1u);
        ASSERT_EQ(diamonds.m_alternatives.size(), 1u);
        if (system == ACOL) {
            EXPECT_EQ(pass.m_type, TYPE_PREFERENCE);
            // The pass and 4D mirror each other: each promises at least seven cards in the suit it
            // settles on.
            EXPECT_EQ(pass.m_alternatives[0].m_length[CLUBS].m_min, 7);
            EXPECT_EQ(diamonds.m_alternatives[0].m_length[DIAMONDS].m_min, 7);
        } else {
            EXPECT_EQ(pass.m_type, TYPE_NONE);
            // A minimum of 0 clubs means the pass makes no claim about the suit.
            EXPECT_EQ(pass.m_alternatives[0].m_length[CLUBS].m_min, 0);
        }
    }
}

TEST(OpenRbd, LaMajeurePassAfterOneOverOneShowsNothingInParticular)
{
    // No slots are changed, so this is La Majeure as the system defines it. In SAYC the pass after
    // 1C 1S is checked for a limit of 13 points; here only the type and the forcing flag are
    // fixed, and the ranges are left open.
    sTable t({ONE_CLUB, P, ONE_HEART, P}, LA_MAJEURE, {});
    const CCallInfo info = t.mExplain(P);
    EXPECT_EQ(info.m_type, TYPE_NONE);
    EXPECT_FALSE(info.m_forcing);
}

}  // namespace

/*
 * Checks how the critics change or complete what a bidding chart answers: the compute critic may
 * replace the chosen call, and the interpretation critic adds to the explanation of a call. A test
 * fills a table with dealer, calls, scoring and shown meanings, builds a situation from it, runs
 * that through the framework and compares the outcome. Test charts and the scripted judge are not
 * passed to the framework; constructing them puts them in play, so they must stay in scope until
 * the call returns. In the table-driven tests South is the player to act, while the closing test
 * plays random auctions round all four seats.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/call_judge.h"
#include "engine/bidding/core/chart_test_charts.h"
#include "engine/bidding/core/play_out.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/registry/chart_registry.h"
#include "engine/model/clock.h"
#include "engine/model/deal.h"
#include "engine/model/test_support.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;

// An aggregate, so {ONE_HEART} alone leaves the type at TYPE_NONE. The type is a plain int so that
// rows can also give type numbers directly, such as {P, 69}.
struct Call {
    int call;
    int type = TYPE_NONE;
};

// Enters the calls in turn without naming a seat; who made each one follows from the dealer.
// Callers therefore set m_dealer first: with West dealing, {1H, P, P} is West, North, East and
// leaves South to act.
void Bid(sSituationTable& table, std::vector<Call> const& calls)
{
    for (const Call& c : calls) table.mCall(c.call, c.type);
}

// The call the framework returns when a test chart chooses `chosen` for the
// player to act.
int Reviewed(sSituationTable& table, const char* hand, int chosen)
{
    // Looks unused, but its construction is what offers `chosen` to the framework. It must live
    // until mChooseAndCompute has returned.
    CTestComputeChart chart(-1, "CriticTest", true, chosen);
    CBiddingSituation situation = table.mAnalysed(hand);
    CTestMarks marks;
    std::string chartName, path;
    return CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path);
}

// Rows may stop after `expected`; they then run at duplicate scoring with no part score. Since
// this is aggregate initialisation, a new field belongs at the end, or the existing rows would
// fill the wrong members.
struct ComputeCase {
    const char* what;
    ePlayer dealer;
    std::vector<Call> calls;
    const char* hand;
    int chosen;
    int expected;
    eDealScoreType scoreType = DUPLICATE_SCORING;
    int partScore = 0;
};

// Thirteen cards in a 4-4-3-2 shape with nothing higher than a five. The slam rules have no
// strength to work on, so the outcome of a row with this hand comes from the bid and the auction
// under test.
const char* const kWeak = "5432.5432.432.32";

TEST(ComputeCritic, Rules)
{
    // In the first rows the chart's choice is overridden outright, even a pass. The first hand
    // counts 7 + 3 + 1 + 2 = 13 playing tricks, doubled 26, and has four aces, so 7NT. The second
    // also reaches 13 tricks but is void in clubs and has three aces, so it plays seven of its
    // longest suit. The part-score rows follow rubber scoring, where game is 100: with 60, 2H adds
    // 60 and is enough, and with 40, 2NT adds 70. Where the enough-for-game bid has already been
    // passed, as with 3NT over 3C, the chosen bid stands.
    const ComputeCase cases[] = {
        // Slams from the bidder's own playing strength (26, 24 and 22 playing tricks times two).
        {"26 PTX2 and four aces: 7NT", SOUTH, {}, "AKQJT98.AKQ.A.AK", P, SEVEN_NOTRUMPS},
        {"26 PTX2, three aces: seven of the longest suit", SOUTH, {}, "AKQJT987.AKQ.AK.", ONE_CLUB, SEVEN_SPADES},
        {"the slam is no longer legal: double", WEST, {{SEVEN_NOTRUMPS}, {P}, {P}}, "AKQJT987.AKQ.AK.", P, X},
        {"seven-card suit with the ace and not the king: six", SOUTH, {}, "AQJT987.AKQ.AK.2", ONE_SPADE, SIX_SPADES},
        {"one low singleton: 4NT", SOUTH, {}, "AKQJT2.AKQ2.AK.2", TWO_CLUBS, FOUR_NOTRUMPS},
        {"no shortness, strength above 23: six", SOUTH, {}, "AKQJ32.AK2.AK.AK", TWO_CLUBS, SIX_SPADES},
        // Bids that cannot be made.
        {"insufficient 2H", WEST, {{TWO_HEARTS}, {P}, {P}}, kWeak, TWO_HEARTS, P},
        {"no call at all", SOUTH, {}, kWeak, INVALID_BID, P},
        {"a code that names no call", SOUTH, {}, kWeak, 87, P},
        {"illegal double", SOUTH, {}, kWeak, X, P},
        {"illegal redouble", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, REDOUBLE, P},
        {"legal double", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, X, X},
        {"legal bid", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, ONE_SPADE, ONE_SPADE},
        // The rubber game cap.
        {"part score 60: 4H becomes 2H", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, FOUR_HEARTS, TWO_HEARTS,
         RUBBER_SCORING, 60},
        {"no part score: 5C is game", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, FIVE_CLUBS, FIVE_CLUBS, RUBBER_SCORING, 0},
        {"4NT is never capped", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, FOUR_NOTRUMPS, FOUR_NOTRUMPS, RUBBER_SCORING, 60},
        {"part score 40: 3NT becomes 2NT", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, THREE_NOTRUMPS, TWO_NOTRUMPS,
         RUBBER_SCORING, 40},
        {"part score 40 over 2NT: pass", WEST, {{TWO_NOTRUMPS}, {P}, {P}}, kWeak, THREE_NOTRUMPS, P,
         RUBBER_SCORING, 40},
        {"part score 40 over 3C: 3NT", WEST, {{THREE_CLUBS}, {P}, {P}}, kWeak, THREE_NOTRUMPS, THREE_NOTRUMPS,
         RUBBER_SCORING, 40},
        {"part score 90: 3H over 1H becomes 2H", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, THREE_HEARTS, TWO_HEARTS,
         RUBBER_SCORING, 90},
        {"part score 90: 3S over 1S becomes 2S", WEST, {{ONE_SPADE}, {P}, {P}}, kWeak, THREE_SPADES, TWO_SPADES,
         RUBBER_SCORING, 90},
        {"part score 90: 3S over 2S is a pass", WEST, {{TWO_SPADES}, {P}, {P}}, kWeak, THREE_SPADES, P, RUBBER_SCORING,
         90},
        {"duplicate scoring has no cap", WEST, {{ONE_HEART}, {P}, {P}}, kWeak, FOUR_HEARTS, FOUR_HEARTS,
         DUPLICATE_SCORING, 60},
        // No bidding on in a suit the opponents doubled for penalty.
        {"own bid doubled for penalty", SOUTH, {{TWO_HEARTS}, {X, TYPE_PENALTY_DOUBLE}, {P}, {TWO_SPADES}}, kWeak,
         THREE_HEARTS, P},
        {"own bid doubled and left in", SOUTH, {{TWO_HEARTS}, {X}, {P}, {P}}, kWeak, THREE_HEARTS, P},
        {"own bid doubled, partner bid on", SOUTH, {{TWO_HEARTS}, {X}, {TWO_SPADES}, {P}}, kWeak, THREE_HEARTS,
         THREE_HEARTS},
        {"own bid passed, then doubled for penalty", SOUTH, {{TWO_HEARTS}, {P}, {P}, {X, TYPE_PENALTY_DOUBLE}},
         kWeak, THREE_HEARTS, P},
        {"partner's bid doubled for penalty", NORTH, {{TWO_HEARTS}, {X, TYPE_PENALTY_DOUBLE}}, kWeak, THREE_HEARTS, P},
        {"partner's bid doubled for take-out", NORTH, {{TWO_HEARTS}, {X}}, kWeak, THREE_HEARTS, THREE_HEARTS},
        {"another strain is free", NORTH, {{TWO_HEARTS}, {X, TYPE_PENALTY_DOUBLE}}, kWeak, THREE_CLUBS, THREE_CLUBS},
    };
    // The doubled-suit rows differ in how the double is known to be for penalty. It is either
    // typed so, or untyped but passed by the doubler's partner; when North bids 2S over it
    // instead, 3H is allowed.
    for (const ComputeCase& c : cases) {
        // Adds the row's label to a failure message, since the assertions below are shared by all
        // the rows.
        SCOPED_TRACE(c.what);
        sSituationTable table;
        table.m_dealer = c.dealer;
        table.m_scoreType = c.scoreType;
        Bid(table, c.calls);
        // Guards the row itself: dealer and number of calls must bring the turn to South, for
        // example West with three calls or North with two. ASSERT leaves the whole test, so the
        // rows after a wrong one do not run.
        ASSERT_EQ(table.mToAct(), SOUTH);
        table.m_partScores[NORTH_SOUTH] = c.partScore;
        EXPECT_EQ(Reviewed(table, c.hand, c.chosen), c.expected);
    }
}

// Penalty doubles of the opponents' contract in place of a pass.
struct DoubleCase {
    const char* what;
    std::vector<Call> calls;  // West deals
    const char* hand;
    int explainedType;  // the type the charts would give South's double
    int expected;
};

TEST(ComputeCritic, DoublesOfSlamsByRule)
{
    // The chart passes in all of these rows, so an X comes from the critic. By the usual count AK2
    // is two quick tricks and A32 one, three together, while K32 and A32 make one and a half and
    // fall short of the two wanted against 6NT. Against 7NT a single ace is enough, and KQ32 with
    // K32 is not.
    const DoubleCase cases[] = {
        {"6NT with two quick tricks", {{SIX_NOTRUMPS, TYPE_OPENING_BID}, {P}, {P}}, "AK2.A32.5432.432", TYPE_NONE, X},
        {"6NT read as a penalty double", {{SIX_NOTRUMPS, TYPE_OPENING_BID}, {P}, {P}}, "AK2.A32.5432.432",
         TYPE_PENALTY_DOUBLE, X},
        {"6NT, but the charts read the double otherwise", {{SIX_NOTRUMPS, TYPE_OPENING_BID}, {P}, {P}},
         "AK2.A32.5432.432", 24, P},
        {"6NT with too few quick tricks", {{SIX_NOTRUMPS, TYPE_OPENING_BID}, {P}, {P}}, "K32.A32.5432.432", TYPE_NONE,
         P},
        {"7NT with an ace", {{SEVEN_NOTRUMPS, TYPE_OPENING_BID}, {P}, {P}}, "A32.5432.5432.32", TYPE_NONE, X},
        {"7NT without an ace", {{SEVEN_NOTRUMPS, TYPE_OPENING_BID}, {P}, {P}}, "K32.KQ32.5432.32", TYPE_NONE, P},
        {"partner's pass asked us not to double", {{SIX_NOTRUMPS, TYPE_OPENING_BID}, {P, 69}, {P}}, "AK2.A32.5432.432",
         TYPE_NONE, P},
        {"partner's call was an ace ask", {{SIX_NOTRUMPS, TYPE_OPENING_BID}, {P, 14}, {P}}, "AK2.A32.5432.432",
         TYPE_NONE, P},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.what);
        sSituationTable table;
        table.m_dealer = WEST;
        Bid(table, c.calls);
        // Before doubling, the critic looks at how the double would be read. TYPE_NONE and
        // TYPE_PENALTY_DOUBLE let it through; another type, 24 in one row, turns the same hand and
        // auction into a pass.
        CCallInfo reading;
        reading.m_type = static_cast<eType>(c.explainedType);
        CTestInterpChart charts(-1, true, reading);
        EXPECT_EQ(Reviewed(table, c.hand, P), c.expected);
    }
}

// A judge that answers as told and keeps what it was asked.
class CScriptedJudge : public CCallJudge {
public:
    // Installs itself as the judge for its lifetime. The destructor installs none rather than
    // restoring an earlier one, so two of these must not overlap; the test that relies on having
    // no judge installed depends on this clean-up.
    explicit CScriptedJudge(int answer) : m_answer(answer) { mInstall(this); }
    ~CScriptedJudge() override { mInstall(nullptr); }

    // Copies the contracts and the default, so the test can inspect them after the call has
    // returned. The method is const in the base class, hence the mutable fields. Each question
    // overwrites the record of the last one, and m_asked tells how many there were.
    int mJudgeTwoCall(CBiddingSituation const& situation, CTestMarks&, sJudgedContract const& first,
                      sJudgedContract const& second, int const& defaultCall) const override
    {
        ++m_asked;
        m_first = first;
        m_second = second;
        m_default = defaultCall;
        m_assumedTP.clear();
        // Stores the minimum total points per seat in the order North, East, South, West, so index
        // 3 is West. These are the values in the situation handed to the judge, which may differ
        // from those the test put in the table.
        for (int seat = NORTH; seat <= WEST; ++seat) m_assumedTP.push_back(situation.m_meanings[seat].m_TP.m_min);
        return m_answer;
    }

    int m_answer;
    mutable int m_asked = 0;
    mutable sJudgedContract m_first{}, m_second{};
    mutable int m_default = 0;
    mutable std::vector<int> m_assumedTP;
};

// West opens 1S, East raises to 4S: both have shown spades, nothing more.
void RaiseToGame(sSituationTable& table, int contract)
{
    // West, North and East have then called, which leaves South to act. The contract is a
    // parameter: one test raises to 6S to go beyond the critic's limit.
    table.m_dealer = WEST;
    Bid(table, {{ONE_SPADE, TYPE_OPENING_BID}, {P}, {contract}});
    CMeaning west, east;
    west.m_length[SPADES] = sRange{5, 13};
    east.m_length[SPADES] = sRange{3, 13};
    // The shown lengths go into both the interpretations and the meanings, so the two views of a
    // player agree. North and South are left at their defaults.
    table.m_interpretations[WEST] = west;
    table.m_interpretations[EAST] = east;
    table.m_meanings[WEST] = west;
    table.m_meanings[EAST] = east;
    // The simulated double is not considered at bidding level 0. Tests that want that case set the
    // level back after calling this helper.
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
}

TEST(ComputeCritic, SimulatedPenaltyDoubleAsksTheJudge)
{
    CCallInfo reading;
    CTestInterpChart charts(-1, true, reading);
    struct Case {
        int answer;
        int expected;
    };
    // Covers each kind of answer: double is carried out, pass is kept, and INVALID_BID, the
    // default handed to the judge, counts as no verdict and leaves the chart's pass.
    for (Case c : {Case{DBL, X}, Case{PASS, P}, Case{INVALID_BID, P}}) {
        SCOPED_TRACE(c.answer);
        CScriptedJudge judge(c.answer);
        sSituationTable table;
        RaiseToGame(table, FOUR_SPADES);
        EXPECT_EQ(Reviewed(table, "KQJ98.A2.K32.432", P), c.expected);
        // Fatal, because without exactly one question the recorded contracts below would say
        // nothing about this call.
        ASSERT_EQ(judge.m_asked, 1);
        // Pass against double of West's 4S, undoubled and doubled twins.
        EXPECT_EQ(judge.m_first.m_call, FOUR_SPADES);
        EXPECT_EQ(judge.m_first.m_declarer, WEST);
        EXPECT_EQ(judge.m_first.m_doubled, KNOWLEDGE_NO);
        EXPECT_EQ(judge.m_first.m_redoubled, KNOWLEDGE_UNKNOWN);
        EXPECT_EQ(judge.m_second.m_call, FOUR_SPADES);
        EXPECT_EQ(judge.m_second.m_declarer, WEST);
        EXPECT_EQ(judge.m_second.m_doubled, KNOWLEDGE_YES);
        EXPECT_EQ(judge.m_second.m_redoubled, KNOWLEDGE_UNKNOWN);
        EXPECT_EQ(judge.m_default, INVALID_BID);
        // The opponents bid game: West, who has bid, is assumed to hold the 24 points.
        EXPECT_EQ(judge.m_assumedTP, (std::vector<int>{0, 0, 0, 24}));
    }
}

// Time read from here stands still, so no interval measured with it ever grows and the outcome
// cannot hang on the speed of the machine.
int64_t StoppedClock() { return 1000; }

// West's 4S takes the same tricks on every sampled deal.
struct CFixedTricks : CPlayOut {
    int m_tricks;
    int m_playOuts = 0;
    explicit CFixedTricks(int tricks) : m_tricks(tricks) {}
    // Stands in for real card play. It also checks that each simulated deal is played in the
    // contract under judgement, 4S by West, and counts the calls so that the test can tell the
    // simulation really ran.
    int mPlayOut(tHand const*, ePlayer const& declarer, int const& call, eContractDoubling const&, sCard const&,
                 CThreadCommunicator&) override
    {
        EXPECT_EQ(call, FOUR_SPADES);
        EXPECT_EQ(declarer, WEST);
        ++m_playOuts;
        return m_tricks;
    }
};

TEST(ComputeCritic, SimulatedPenaltyDoubleByTheSimulationJudge)
{
    // No judge installed: the simulation judge plays West's 4S out on deals
    // with the values the critic assumes, with the table's play-out.
    CCallInfo reading;
    CTestInterpChart charts(-1, true, reading);
    SetClockSourceForThisThread(&StoppedClock);
    struct Case {
        int tricks;
        int expected;
    };
    // Two down: doubling gains. Made: doubling loses (and they redouble).
    for (Case c : {Case{8, X}, Case{10, P}}) {
        SCOPED_TRACE(c.tricks);
        sSituationTable table;
        RaiseToGame(table, FOUR_SPADES);
        CFixedTricks playOut(c.tricks);
        CTestComputeChart chart(-1, "CriticTest", true, P);
        // Repeats the steps of Reviewed, because the play-out has to be attached to the situation
        // between building it and choosing the call. The situation holds a plain pointer, so
        // playOut is declared first and outlives it.
        CBiddingSituation situation = table.mAnalysed("KQJ98.A2.K32.432");
        situation.m_playOut = &playOut;
        CTestMarks marks;
        std::string chartName, path;
        EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), c.expected);
        EXPECT_GT(playOut.m_playOuts, 0);
        // The judge published its twins: Pass and Double.
        const sBiddingDecisionData data = table.m_communicator.mGetBiddingDecisionData();
        EXPECT_EQ(data.m_count, 2);
        EXPECT_EQ(data.m_calls[0], P);
        EXPECT_EQ(data.m_calls[1], X);
    }
    // At bidding level 0 nothing is judged: a pass.
    sSituationTable table;
    RaiseToGame(table, FOUR_SPADES);
    table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 0;
    EXPECT_EQ(Reviewed(table, "KQJ98.A2.K32.432", P), P);
    // Puts the thread's clock source back. The checks above are EXPECTs, which carry on after a
    // failure; a failing ASSERT would return before this line and leave the stopped clock in place
    // for later tests.
    SetClockSourceForThisThread(nullptr);
}

TEST(ComputeCritic, SimulatedPenaltyDoubleNeedsItsConditions)
{
    CCallInfo reading;
    CTestInterpChart charts(-1, true, reading);
    struct Case {
        const char* what;
        int contract;
        const char* hand;
        int biddingLevel;
        bool asked;
    };
    // Each later row differs from the first in one respect: the level, the hand or the contract. A
    // row that is not asked therefore points to a single condition.
    const Case cases[] = {
        {"five trumps", FOUR_SPADES, "KQJ98.A2.K32.432", 1, true},
        {"bidding level 0", FOUR_SPADES, "KQJ98.A2.K32.432", 0, false},
        {"weak hand, three trumps", FOUR_SPADES, "K32.5432.5432.32", 1, false},
        {"a contract above 5S", SIX_SPADES, "KQJ98.A2.K32.432", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The judge would double every time, so a pass must come from the critic not asking. The
        // two expectations below check the result and the question separately.
        CScriptedJudge judge(DBL);
        sSituationTable table;
        RaiseToGame(table, c.contract);
        table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = c.biddingLevel;
        EXPECT_EQ(Reviewed(table, c.hand, P), c.asked ? X : P);
        EXPECT_EQ(judge.m_asked, c.asked ? 1 : 0);
    }
}

TEST(ComputeCritic, NotrumpDoubleIsVetoedWithoutAStopperInLeftHandOpponentsMinor)
{
    CCallInfo reading;
    CTestInterpChart charts(-1, true, reading);
    // South's left-hand opponent is West, who has shown clubs. With 32 in clubs the double is
    // dropped, with A32 it stands. The judge says double and is asked once in both cases, so the
    // veto acts on top of its verdict.
    for (auto [hand, expected] : {std::pair{"AKQ2.AKJ2.432.32", P}, std::pair{"AK2.AKJ2.432.A32", X}}) {
        SCOPED_TRACE(hand);
        CScriptedJudge judge(DBL);
        sSituationTable table;
        table.m_dealer = WEST;
        Bid(table, {{ONE_CLUB, TYPE_OPENING_BID}, {P}, {THREE_NOTRUMPS}});
        CMeaning clubs;
        clubs.m_strainShown[CLUBS] = true;
        table.m_interpretations[WEST] = clubs;
        table.m_meanings[WEST] = clubs;
        table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
        EXPECT_EQ(Reviewed(table, hand, P), expected);
        EXPECT_EQ(judge.m_asked, 1);
    }
}

// The interpretation critic, through the framework: a test chart explains
// South's call, and the critic completes the explanation.
struct InterpCase {
    const char* what;
    ePlayer dealer;
    std::vector<Call> calls;
    std::function<void(sSituationTable&)> shown;  // what the players have shown so far
    int call;
    std::function<void(CCallInfo&)> chart;  // the chart's explanation
    std::function<void(CCallInfo const&, CMeaning const&)> check;
};

// Replaces whatever North had shown. North is the partner because South makes the call being
// explained. `least` is the lower end of the heart length; the upper end stays open at 13.
void PartnerShowsHearts(sSituationTable& table, int least)
{
    CMeaning hearts;
    hearts.m_length[HEARTS] = sRange{least, 13};
    hearts.m_strainShown[HEARTS] = true;
    table.m_interpretations[NORTH] = hearts;
    table.m_meanings[NORTH] = hearts;
}

// Merges the spades into the explanation instead of assigning them, so other fields the row sets,
// such as m_forcing, are kept.
void ShowsSpades(CCallInfo& info)
{
    CMeaning spades;
    spades.m_length[SPADES] = sRange{5, 13};
    spades.m_strainShown[SPADES] = true;
    info |= spades;
}

TEST(InterpCritic, Rules)
{
    const sRange anyLength{0, 13};
    // Several rows rest on the eight-card fit. Opposite four hearts a fourth heart would make 4 +
    // 4 = 8, so a non-forcing 2S denies it and leaves 0 to 3. The inference is not drawn opposite
    // six hearts, when the bid is forcing, or when the call is a conventional answer. In the raise
    // row 5 + 3 = 8 makes hearts the best fit. A range of 0 to 37 total points, or 0 to 13 cards,
    // means that nothing was concluded.
    const InterpCase cases[] = {
        {"first-seat pass: at most 14 total points", SOUTH, {}, nullptr, P, [](CCallInfo&) {},
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_TP, (sRange{0, 14})); }},
        {"pass after partner's one-level opening: unlimited", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}}, nullptr, P,
         [](CCallInfo&) {}, [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_TP, (sRange{0, 37})); }},
        {"double of 3S after 1S - 3S: penalty", WEST, {{ONE_SPADE, TYPE_OPENING_BID}, {P}, {THREE_SPADES}}, nullptr, X,
         [](CCallInfo&) {},
         [](CCallInfo const& i, CMeaning const&) { EXPECT_EQ(i.m_type, TYPE_PENALTY_DOUBLE); }},
        {"double of a 3S opening: unchanged", EAST, {{THREE_SPADES, TYPE_OPENING_BID}}, nullptr, X, [](CCallInfo&) {},
         [](CCallInfo const& i, CMeaning const&) { EXPECT_EQ(i.m_type, TYPE_NONE); }},
        {"double of 2S: unchanged", WEST, {{ONE_SPADE, TYPE_OPENING_BID}, {P}, {TWO_SPADES}}, nullptr, X,
         [](CCallInfo&) {}, [](CCallInfo const& i, CMeaning const&) { EXPECT_EQ(i.m_type, TYPE_NONE); }},
        {"2S over partner's four hearts: at most 3 hearts", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) { PartnerShowsHearts(t, 4); }, TWO_SPADES, ShowsSpades,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], (sRange{0, 3})); }},
        {"2S over partner's six hearts: nothing", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) { PartnerShowsHearts(t, 6); }, TWO_SPADES, ShowsSpades,
         [anyLength](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], anyLength); }},
        {"forcing 2S over partner's four hearts: nothing", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) { PartnerShowsHearts(t, 4); }, TWO_SPADES,
         [](CCallInfo& i) {
             ShowsSpades(i);
             i.m_forcing = true;
         },
         [anyLength](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], anyLength); }},
        {"the negative response over partner's four hearts: nothing", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) { PartnerShowsHearts(t, 4); }, TWO_NOTRUMPS,
         [](CCallInfo& i) { i.m_type = TYPE_GAMBLING_3NT_ESCAPE; },
         [anyLength](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], anyLength); }},
        {"the answer to Blackwood over partner's four hearts: nothing", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) { PartnerShowsHearts(t, 4); }, FIVE_DIAMONDS, [](CCallInfo& i) { i.m_type = static_cast<eType>(15); },
         [anyLength](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], anyLength); }},
        {"2H over partner's four in each major: nothing on spades", NORTH, {{ONE_CLUB, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) {
             CMeaning majors;
             for (int major : {HEARTS, SPADES}) {
                 majors.m_length[major] = sRange{4, 13};
                 majors.m_strainShown[major] = true;
             }
             t.m_interpretations[NORTH] = majors;
             t.m_meanings[NORTH] = majors;
         },
         TWO_HEARTS,
         [](CCallInfo& i) {
             CMeaning hearts;
             hearts.m_length[HEARTS] = sRange{2, 13};
             hearts.m_strainShown[HEARTS] = true;
             i |= hearts;
         },
         [anyLength](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES], anyLength); }},
        {"a raise to an eight-card fit: best fit hearts", NORTH, {{ONE_HEART, TYPE_OPENING_BID}, {P}},
         [](sSituationTable& t) { PartnerShowsHearts(t, 5); }, TWO_HEARTS,
         [](CCallInfo& i) {
             CMeaning raise;
             raise.m_length[HEARTS] = sRange{3, 5};
             raise.m_strainShown[HEARTS] = true;
             i |= raise;
         },
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_bestFit, HEARTS); }},
        {"4NT: the side's last suit is the fit", NORTH, {{ONE_SPADE, TYPE_OPENING_BID}, {P}}, nullptr, FOUR_NOTRUMPS,
         [](CCallInfo&) {}, [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_bestFit, SPADES); }},
        {"game forcing is forcing", SOUTH, {}, nullptr, TWO_CLUBS, [](CCallInfo& i) { i.m_gameForcing = true; },
         [](CCallInfo const& i, CMeaning const&) { EXPECT_TRUE(i.m_forcing); }},
        {"aces and kings are controls", SOUTH, {}, nullptr, ONE_NOTRUMP,
         [](CCallInfo& i) {
             CMeaning m;
             m.m_ace[SPADES] = KNOWLEDGE_YES;
             m.m_king[CLUBS] = KNOWLEDGE_YES;
             i |= m;
         },
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_firstRoundControl[SPADES], KNOWLEDGE_YES);
             EXPECT_EQ(m.m_secondRoundControl[CLUBS], KNOWLEDGE_YES);
             EXPECT_EQ(m.m_firstRoundControl[CLUBS], KNOWLEDGE_UNKNOWN);
         }},
        {"no support double: at most 2 hearts", SOUTH,
         {{ONE_CLUB, TYPE_OPENING_BID}, {P}, {ONE_HEART}, {ONE_SPADE}},
         [](sSituationTable& t) {
             PartnerShowsHearts(t, 4);
             // Opposite four hearts the general rule would leave South up to 3. With this
             // convention setting 1NT over East's 1S also denies three-card support, so the limit
             // drops to 2.
             t.m_profiles[NORTH_SOUTH].m_conventionCard.mSet(SUPPORT_DOUBLES, IS_ON, false);
         },
         ONE_NOTRUMP, [](CCallInfo&) {},
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], (sRange{0, 2})); }},
    };
    for (const InterpCase& c : cases) {
        SCOPED_TRACE(c.what);
        sSituationTable table;
        table.m_dealer = c.dealer;
        Bid(table, c.calls);
        ASSERT_EQ(table.mToAct(), SOUTH);
        // Runs after the calls are entered, so the meanings set here are the ones the situation is
        // built from.
        if (c.shown) c.shown(table);
        CCallInfo explanation;
        c.chart(explanation);
        // The explanation is filled in first, because the chart is constructed from it.
        CTestInterpChart chart(-1, true, explanation);
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        CCallInfo info;
        situation.mInterpretCall(c.call, marks, info);
        EXPECT_EQ(info.m_call, c.call);
        // The row sees both forms: the call information itself for the type and the forcing flags,
        // and the combined meaning for lengths, points, fit and controls.
        c.check(info, info.mCombineMeanings());
    }
}

// Whatever a chart chooses, on any legal auction the critics answer without
// a failure, and the compute critic's call is legal.
TEST(Critics, AnswerEveryLegalAuction)
{
    // The fixed seed repeats the same auctions from run to run, so a reported deal can be found
    // again. Adding, removing or reordering a pick shifts every later draw. The distribution's
    // algorithm is left to the standard library, so another library may give other auctions.
    std::mt19937 random(20260101);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Seven entries, drawn with pick(0, 6) in two places below; the upper bound has to follow the
    // size of this list.
    const int types[] = {TYPE_NONE, TYPE_OPENING_BID, TYPE_PENALTY_DOUBLE, 14, 52, 69, 97};
    CScriptedJudge judge(DBL);
    CTestComputeChart chart(-1, "AnyCallTest", true, PASS);
    CTestInterpChart explaining(-1, true);
    for (int deal = 0; deal < 150; ++deal) {
        sSituationTable table;
        table.m_dealer = static_cast<ePlayer>(deal % 4);
        table.m_scoreType = deal % 3 == 0 ? RUBBER_SCORING : DUPLICATE_SCORING;
        // Gives one side a part score from 0 to 90 in tens, which stays below the 100 of a game.
        table.m_partScores[pick(0, 1)] = pick(0, 9) * 10;
        table.m_profiles[pick(0, 1)].m_playingLevel.m_biddingLevel = 1;
        const CDeal cards(static_cast<long>(deal + 1));
        int passes = 0;
        // An auction ends after three passes once there has been a bid, or after four passes
        // without one. Thus P P P goes on to the fourth player, and if that player bids 1H the
        // count restarts and three more passes are needed.
        while (!(passes == 3 && table.m_highestBid != 0) && passes < 4) {
            // Draws new meanings for all seats before each call, unrelated to the cards or the
            // auction. Several seats may claim length in the same suit, say 6 + 6 + 6 = 18 cards,
            // so the critics also meet claims no deal can satisfy. The upper point limit is drawn
            // from `low` upwards, so that range is not reversed.
            for (int seat = NORTH; seat <= WEST; ++seat) {
                CMeaning shown;
                const int low = pick(0, 20);
                shown.m_TP = {low, pick(low, 37)};
                shown.m_length[pick(0, 3)] = {pick(0, 6), 13};
                shown.m_strainShown[pick(0, 4)] = true;
                shown.m_bestFit = static_cast<eSuit>(pick(0, 5));
                table.m_meanings[seat] = shown;
                table.m_interpretations[seat] = shown;
            }
            // The hand has to change with the seat, so that each player bids on his own thirteen
            // cards of the deal.
            table.m_hand = cards.m_hands[table.mToAct()];
            judge.m_answer = pick(0, 1) ? DBL : INVALID_BID;
            // Draws raw codes up to and including INVALID_BID, whether or not the call is legal at
            // this point. The critic has to turn each of them into a legal call.
            chart.m_call = pick(0, INVALID_BID);
            explaining.m_explanation.m_type = static_cast<eType>(types[pick(0, 6)]);
            CBiddingSituation s = table.mSituation();
            CTestMarks marks;
            std::string chartName, path;
            // Starts at a value that passes none of the legality tests below, so a call that was
            // never assigned cannot be mistaken for a good one.
            int call = -1;
            ASSERT_NO_THROW(call = s.mHintCall(marks, true, chartName, path))
                << "deal " << deal << " call " << table.m_numCalls << " chosen " << chart.m_call;
            // Checked against the situation the call was made in: a double or redouble needs its
            // flag, and a bid must reach the lowest one still allowed.
            const bool legal = call == PASS || (call == DBL && s.m_doubleAllowed) ||
                               (call == REDOUBLE && s.m_redoubleAllowed) ||
                               (mIsBid(call) && call >= s.m_lowestBid);
            EXPECT_TRUE(legal) << "deal " << deal << " call " << table.m_numCalls << " gave " << call;
            CCallInfo info;
            // Comes before the call is entered in the table, so the call is explained against the
            // auction as it stood when it was chosen.
            ASSERT_NO_THROW(s.mInterpretCall(call, marks, info));

            passes = call == PASS ? passes + 1 : 0;
            // The recorded type is drawn at random and need not match the explanation, so later
            // critics also see calls with types that do not suit them.
            table.mCall(call, types[pick(0, 6)]);
        }
    }
}

}  // namespace

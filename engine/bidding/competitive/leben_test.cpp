// The Leben chart: the interference analysis, the first calls handed over by
// the responders to 1NT and the advancers of a doubled weak two, the later
// calls through the chart list and the critics, and the explanations.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/competitive/competitive_test_table.h"
#include "engine/bidding/competitive/leben.h"

namespace {

// The chart list must report exactly this name for each decision that goes through mChoose. A
// right call found by another chart therefore fails.
constexpr const char* kLeben = "Leben";

// One call of a test auction: a plain call whose maker shows minimum lengths,
// or (leben) a call explained by the module as the table would explain it.
struct sStep {
    // The constructor stays implicit so that bare call constants such as PASS can stand beside
    // Shows(...) and Leben(...) in an auction list. Such a constant shows no lengths and is not
    // explained by the module.
    sStep(int call, std::vector<std::pair<int, int>> shown = {}, bool leben = false)  // NOLINT: a plain call.
        : m_call(call), m_shown(std::move(shown)), m_leben(leben)
    {
    }
    // For the first step of an auction only this field is read. mAdd takes the opening's meaning
    // from its own explanation, so lengths or the leben flag given there have no effect.
    int m_call;
    std::vector<std::pair<int, int>> m_shown;
    bool m_leben;
};

sStep Leben(int call) { return {call, {}, true}; }

// North deals; the auction's calls are added in order. A 1NT or weak-two
// opening is explained by the opening charts; the other plain calls show only
// the lengths given.
struct sLebenAuction {
    // The table holds the auction so far. Each helper below analyses it afresh for the side whose
    // turn comes next, so one fixture can answer for several hands or calls without changing the
    // auction.
    sSituationTable m_table;

    // The cards are completed before any call is added, because calls are explained as they enter
    // the table. The slot values are laid over the SAYC cards in all the profiles, so both sides
    // play the same settings.
    sLebenAuction(std::vector<sStep> const& steps, tSlotValues const& slots = {})
    {
        m_table.mPlaySystem(SAYC);
        for (sPairProfile& profile : m_table.m_profiles)
            for (auto const& [slot, value] : slots) profile.m_conventionCard.mSet(slot, value, false);
        for (sStep const& step : steps) mAdd(step);
    }

    // A step enters in one of three ways: the opening with its ordinary explanation, a leben step
    // with the module's own reading after the critic, and any other step with nothing but its
    // minimum lengths. Later analysis reads these stored explanations, so the steps must be added
    // in auction order.
    void mAdd(sStep const& step)
    {
        if (m_table.m_numCalls == 0) {
            AddExplainedCall(m_table, sTypedCall(step.m_call));
            return;
        }
        if (step.m_leben) {
            // The situation is taken before the call is added, since the call has to be read from
            // its maker's position. The pointless 4-3-3-3 hand is only there to fill the analysis;
            // the same hand is used wherever a call is explained rather than chosen.
            CBiddingSituation situation = m_table.mAnalysed("5432.432.432.432");
            CTestMarks marks;
            // The marks left by the interpretation are passed on to the critic, so both must share
            // this one object.
            CCallInfo info = CLebenInterpSituation(situation).mInterpret(step.m_call, marks);
            AddCallWithExplanation(m_table, step.m_call,
                                   CInterpChart::mInterpCritic(situation, step.m_call, info, marks));
            return;
        }
        CCallInfo info;
        CMeaning shown;
        // Only minimums are set. A 2H with {HEARTS, 5} says at least five hearts and leaves its
        // maximum, its strength and the other suits at their defaults.
        for (auto const& [suit, least] : step.m_shown) shown.m_length[suit].m_min = least;
        // Assigning through the base reference replaces only the meaning part of info. The type,
        // convention and alert fields keep their defaults, so a plain step carries no type code of
        // its own.
        static_cast<CInterpretation&>(info) = shown;
        AddCallWithExplanation(m_table, step.m_call, info);
    }

    // The module's decision through its entry point, then the compute critic.
    int mDecide(const char* hand, std::string& path)
    {
        // The hand belongs to whoever is next to call. With two calls in the table that is the
        // opener's partner, with four it is the opener again.
        CBiddingSituation situation = m_table.mAnalysed(hand);
        CTestMarks marks;
        path.clear();
        // The module is asked directly, without its suitability test, which suits first calls that
        // another chart hands over. The critic then gets the same situation and marks, and its
        // result is the one compared.
        const int call = CLebenComputeSituation(situation).mCompute(marks, true, path);
        return CComputeChart::mComputeCritic(situation, call, marks);
    }

    // The decision of the chart list.
    int mChoose(const char* hand, std::string& chart, std::string& path)
    {
        CBiddingSituation situation = m_table.mAnalysed(hand);
        CTestMarks marks;
        // The chart list picks the chart itself, so this also tests that partner's last
        // explanation leads here. It reports the chart's name and the path as well as the call.
        return CComputeChart::mChooseAndCompute(situation, marks, true, chart, path);
    }

    // The module's explanation through its entry point.
    CCallInfo mExplain(int call)
    {
        CBiddingSituation situation = m_table.mAnalysed("5432.432.432.432");
        CTestMarks marks;
        // This is the raw reading, without the critic and without adding the call, so a test may
        // ask about several calls in turn from the same position.
        return CLebenInterpSituation(situation).mInterpret(call, marks);
    }
};

// Cases that pass an empty slot list play the SAYC card unchanged; this one turns Texas on for all
// the players.
const tSlotValues kTexas{{TEXAS_TRANSFERS, IS_ON}};

struct sDecisionCase {
    const char* what;
    const char* hand;
    std::vector<sStep> auction;
    tSlotValues slots;
    int call;
    // The path is the trail of yes and no answers that led to the call. The number of n's before
    // the first y tells the stage: none for responder's first call, one for opener's rebid, two
    // for responder's rebid, three for opener's second rebid, four for the advancer of a doubled
    // weak two, five for the doubler and six for the advancer's next call. Adding or moving a
    // question in the chart changes these strings even when the calls stay the same.
    const char* path;
};

// Each hand decides through the module's entry point (a hand-over) and the critic.
void ExpectDecisions(std::vector<sDecisionCase> const& cases)
{
    for (sDecisionCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        // Each case builds its own auction, so no slot setting or call can leak into the next one.
        sLebenAuction auction(c.auction, c.slots);
        std::string path;
        EXPECT_EQ(auction.mDecide(c.hand, path), c.call);
        EXPECT_EQ(path, c.path);
    }
}

// Each hand decides through the chart list, which finds the Leben chart.
void ExpectChartDecisions(std::vector<sDecisionCase> const& cases)
{
    for (sDecisionCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sLebenAuction auction(c.auction, c.slots);
        std::string chart, path;
        EXPECT_EQ(auction.mChoose(c.hand, chart, path), c.call);
        // The chart's name is checked apart from the path, because a path alone does not tell
        // which chart produced it.
        EXPECT_EQ(chart, kLeben);
        EXPECT_EQ(path, c.path);
    }
}

sStep Shows(int call, std::vector<std::pair<int, int>> shown) { return {call, std::move(shown)}; }

}  // namespace

TEST(LebenChart, InterferenceAnalysis)
{
    struct sCase {
        const char* what;
        std::vector<sStep> auction;
        int interference;
        // NO_SUIT stands for no interfering bid, while NOTRUMP stands for a notrump bid that shows
        // no suit. When both minors are shown, the expected suit is diamonds, the higher one.
        eSuit suit;
        bool oneSuited, twoSuited, fourCard;
    };
    // The flags follow the lengths shown and not the bid alone: 2C with four clubs is a four-card
    // suit, not a one-suiter. The last two cases have four and six calls, and check that the
    // overcall is still found when it is no longer the latest action.
    const std::vector<sCase> cases{
        {"a pass", {ONE_NOTRUMP, PASS}, PASS, NO_SUIT, false, false, false},
        {"a natural 2H", {ONE_NOTRUMP, Shows(TWO_HEARTS, {{HEARTS, 5}})}, TWO_HEARTS, HEARTS, true, false, false},
        {"2NT showing no suit", {ONE_NOTRUMP, TWO_NOTRUMPS}, TWO_NOTRUMPS, NOTRUMP, false, false, false},
        {"2NT for the minors", {ONE_NOTRUMP, Shows(TWO_NOTRUMPS, {{CLUBS, 4}, {DIAMONDS, 4}})}, TWO_NOTRUMPS,
         DIAMONDS, false, true, false},
        {"a four-card 2C", {ONE_NOTRUMP, Shows(TWO_CLUBS, {{CLUBS, 4}})}, TWO_CLUBS, CLUBS, false, false, true},
        {"the opener after the relay",
         {ONE_NOTRUMP, Shows(TWO_SPADES, {{SPADES, 5}}), Leben(TWO_NOTRUMPS), PASS},
         TWO_SPADES,
         SPADES,
         true,
         false,
         false},
        {"responder after the completion",
         {ONE_NOTRUMP, Shows(TWO_DIAMONDS, {{DIAMONDS, 6}}), Leben(TWO_NOTRUMPS), PASS, Leben(THREE_CLUBS), PASS},
         TWO_DIAMONDS,
         DIAMONDS,
         true,
         false,
         false},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sLebenAuction auction(c.auction);
        CBiddingSituation situation = auction.m_table.mAnalysed("5432.432.432.432");
        CLebenInterpSituation view(situation);
        CTestMarks marks;
        // The m_interfer... fields are filled by this call, so it must come before they are read.
        view.mInterpIntro(marks);
        EXPECT_EQ(view.m_interference, c.interference);
        EXPECT_EQ(view.m_interfererSuit, c.suit);
        EXPECT_EQ(view.m_interfererOneSuited, c.oneSuited);
        EXPECT_EQ(view.m_interfererTwoSuited, c.twoSuited);
        EXPECT_EQ(view.m_interfererFourCardSuit, c.fourCard);
    }
}

TEST(LebenChart, PenaltyEstimate)
{
    // Partner's 1NT shows at least 15: the joint minimum is 15 plus the hand's.
    struct sCase {
        const char* hand;
        bool penalty;
    };
    // The cases form two pairs around one limit. With K 0, six hearts leave 13 - 0 - 6 = 7 and
    // five leave 8; with K 2, four leave 13 - 2 - 4 = 7 and three leave 8. The double is expected
    // at 7 and not at 8.
    const std::vector<sCase> cases{
        {"32.QJ8765.432.32", true},    // joint 18, K 0: six hearts beat 13 - 0 - 6 = 7
        {"432.QJ876.432.32", false},   // five do not
        {"K32.QJ32.K32.432", true},    // joint 24, K 2: four hearts beat 13 - 2 - 4 = 7
        {"K432.QJ3.K32.432", false},   // three do not
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.hand);
        sLebenAuction auction({ONE_NOTRUMP, Shows(TWO_HEARTS, {{HEARTS, 5}})});
        CBiddingSituation situation = auction.m_table.mAnalysed(c.hand);
        CLebenComputeSituation leben(situation);
        CTestMarks marks;
        // The interference is analysed first, because the estimate that follows concerns length in
        // the interfering suit.
        leben.m_view.mInterpIntro(marks);
        leben.mComputeIntro(marks);
        EXPECT_EQ(leben.m_penaltyDouble, c.penalty);
    }
}

// In each case partner's call is the last but one, and its type code is supplied by hand. The code
// alone does not decide: a relay completion is refused after three calls but accepted after five,
// and a stopper cue bid is refused after five but accepted after seven.
TEST(LebenChart, SuitableByPartnersTypeCode)
{
    struct sCase {
        std::vector<sTypedCall> auction;
        bool suitable;
    };
    const std::vector<sCase> cases{
        {{ONE_NOTRUMP, {TWO_NOTRUMPS, TYPE_LEBENSOHL}, PASS}, true},
        {{TWO_HEARTS, {TWO_NOTRUMPS, TYPE_LEBENSOHL_ADVANCE}, PASS}, true},
        {{ONE_NOTRUMP, {THREE_CLUBS, TYPE_LEBENSOHL_RELAY_COMPLETION}, PASS}, false},
        {{ONE_NOTRUMP, TWO_HEARTS, PASS, {THREE_CLUBS, TYPE_LEBENSOHL_RELAY_COMPLETION}, PASS}, true},
        {{ONE_NOTRUMP, TWO_HEARTS, PASS, {THREE_HEARTS, TYPE_LEBENSOHL_STOPPER_CUEBID}, PASS}, false},
        {{ONE_NOTRUMP, TWO_HEARTS, PASS, PASS, PASS, {THREE_HEARTS, TYPE_LEBENSOHL_STOPPER_CUEBID}, PASS}, true},
        {{ONE_NOTRUMP, THREE_CLUBS, PASS}, false},
    };
    for (sCase const& c : cases) {
        sSituationTable table;
        SetUpAuction(table, c.auction, sSides(), kNone);
        CBiddingSituation situation = table.mAnalysed("5432.432.432.432");
        CTestMarks marks;
        EXPECT_EQ(CLebenInterpSituation(situation).mSuitable(marks), c.suitable) << c.auction.size();
    }
}

TEST(LebenCompute, ResponderOverTheInterference)
{
    // These auctions differ in which major can still be bid at the two level. Over 2D a weak hand
    // with spades bids 2S directly, while over 2S a weak hand with hearts has to start with the
    // relay.
    const std::vector<sStep> over2H{ONE_NOTRUMP, Shows(TWO_HEARTS, {{HEARTS, 5}})};
    const std::vector<sStep> over2S{ONE_NOTRUMP, Shows(TWO_SPADES, {{SPADES, 5}})};
    const std::vector<sStep> over2D{ONE_NOTRUMP, Shows(TWO_DIAMONDS, {{DIAMONDS, 5}})};
    // With both minors shown, 3C and 3D are free to show the majors, and the choice between them
    // tells the strength: 3C invites and 3D forces to game.
    const std::vector<sStep> overMinors{ONE_NOTRUMP, Shows(TWO_NOTRUMPS, {{CLUBS, 4}, {DIAMONDS, 4}})};
    // Some branches end in a choice that the path does not show. The hands with 16 points make 15
    // + 16 = 31 and the one with 20 makes 35, all by "ynyyny", yet they bid 2NT, 4NT or 5NT.
    // Likewise "yy" covers both the transfer and the direct game: 4D shows hearts over 4C, but
    // over an overcall of 4D that bid is gone and seven hearts bid 4H. For such cases the expected
    // call is the real check.
    ExpectDecisions({
        {"Texas over 3S", "2.KQJ432.K32.432", {ONE_NOTRUMP, Shows(THREE_SPADES, {{SPADES, 6}})}, kTexas,
         FOUR_DIAMONDS, "yy"},
        {"six hearts over 4C: no Texas", "2.KQJ432.K32.432", {ONE_NOTRUMP, Shows(FOUR_CLUBS, {{CLUBS, 6}})}, kTexas,
         PASS, "ynnnnn"},
        {"seven hearts over 4C", "2.KQJ5432.K32.43", {ONE_NOTRUMP, Shows(FOUR_CLUBS, {{CLUBS, 6}})}, kTexas,
         FOUR_DIAMONDS, "yy"},
        {"seven hearts over 4D: the game itself", "2.KQJ5432.K32.43", {ONE_NOTRUMP, Shows(FOUR_DIAMONDS, {{DIAMONDS, 6}})},
         kTexas, FOUR_HEARTS, "yy"},
        {"six-six majors: hearts first", "KQ5432.AJ5432.2.", {ONE_NOTRUMP, Shows(THREE_CLUBS, {{CLUBS, 6}})}, kTexas,
         FOUR_DIAMONDS, "yy"},
        {"weak, five hearts over 2S: the relay", "32.KJ432.Q32.432", over2S, {}, TWO_NOTRUMPS, "ynynnnnnny"},
        {"weak, five spades over 2D: 2S", "KJ432.32.Q32.432", over2D, {}, TWO_SPADES, "ynynnnnnny"},
        {"five spades, joint TP 23: the relay", "KJ432.32.Q32.K32", over2D, {}, TWO_NOTRUMPS, "ynyny"},
        {"weak with a penalty in view", "K32.QJT9.432.J32", over2H, {}, DBL, "ynynnnnny"},
        {"majors over the minors, invitational: 3C", "KJ32.Q432.32.Q32", overMinors, {}, THREE_CLUBS, "ynnyny"},
        {"majors over the minors, game: 3D", "KJ32.AQ32.32.K32", overMinors, {}, THREE_DIAMONDS, "ynnyynny"},
        {"joint 31, hearts K-small: 2NT", "AQ32.K2.AJ32.Q32", over2H, {}, TWO_NOTRUMPS, "ynyyny"},
        {"joint 31, hearts K singleton: 4NT", "AQ32.K.AJ32.Q432", over2H, {}, FOUR_NOTRUMPS, "ynyyny"},
        {"joint 35: 5NT", "AK32.32.AKJ2.KQ2", over2H, {}, FIVE_NOTRUMPS, "ynyyny"},
        {"3NT interference", "K32.K32.K32.K432", {ONE_NOTRUMP, THREE_NOTRUMPS}, {}, PASS, "ynnnnn"},
    });
}

TEST(LebenCompute, OpenersRebid)
{
    const sStep natural2H = Shows(TWO_HEARTS, {{HEARTS, 5}});
    const sStep natural2S = Shows(TWO_SPADES, {{SPADES, 5}});
    const sStep natural2D = Shows(TWO_DIAMONDS, {{DIAMONDS, 5}});
    // All four relay cases share "nyyy", so only the call separates them. Opener completes with 3C
    // after a pass, doubles 3D with five diamonds but passes with three, and doubles 3NT. After a
    // 3NT that denies a stopper, opener runs to a suit when holding none either: equal minors go
    // to clubs, the cheaper.
    ExpectChartDecisions({
        {"the relay completed", "KQ2.A32.KJ32.Q32", {ONE_NOTRUMP, natural2H, Leben(TWO_NOTRUMPS), PASS}, {},
         THREE_CLUBS, "nyyy"},
        {"3D over the relay, five diamonds: double", "KQ2.A32.KJ932.Q2",
         {ONE_NOTRUMP, natural2H, Leben(TWO_NOTRUMPS), THREE_DIAMONDS}, {}, DBL, "nyyy"},
        {"3D over the relay, three diamonds: pass", "KQ32.A32.KJ2.Q32",
         {ONE_NOTRUMP, natural2H, Leben(TWO_NOTRUMPS), THREE_DIAMONDS}, {}, PASS, "nyyy"},
        {"3NT over the relay: double", "KQ32.A32.KJ2.Q32",
         {ONE_NOTRUMP, natural2H, Leben(TWO_NOTRUMPS), THREE_NOTRUMPS}, {}, DBL, "nyyy"},
        {"3NT denying a stopper, equal minors: 4C", "K.AQ32.KQ32.AJ32",
         {ONE_NOTRUMP, natural2S, Leben(THREE_NOTRUMPS), PASS}, {}, FOUR_CLUBS, "nyyny"},
        {"3NT denying a stopper, longer diamonds: 4D", "K.AQ2.AQ9432.KJ2",
         {ONE_NOTRUMP, natural2S, Leben(THREE_NOTRUMPS), PASS}, {}, FOUR_DIAMONDS, "nyyny"},
        {"no diamond stopper, majors longer than clubs: the better major", "AK32.AQ32.32.K32",
         {ONE_NOTRUMP, natural2D, Leben(THREE_NOTRUMPS), PASS}, {}, FOUR_SPADES, "nyyny"},
        {"no diamond stopper, four clubs: 4C", "AK32.AQ32.3.K432",
         {ONE_NOTRUMP, natural2D, Leben(THREE_NOTRUMPS), PASS}, {}, FOUR_CLUBS, "nyyny"},
        {"the cue bid with four spades: 3S", "AQ32.K2.KJ32.Q32",
         {ONE_NOTRUMP, natural2H, Leben(THREE_HEARTS), PASS}, {}, THREE_SPADES, "nyynny"},
        {"the cue bid, a heart stopper and no fit: 3NT", "Q32.KQ2.AJ32.K32",
         {ONE_NOTRUMP, natural2H, Leben(THREE_HEARTS), PASS}, {}, THREE_NOTRUMPS, "nyynny"},
    });
}

TEST(LebenCompute, RespondersRebid)
{
    const sStep natural2H = Shows(TWO_HEARTS, {{HEARTS, 5}});
    // Builds the six calls up to opener's 3C, leaving responder to call. Only the overcall varies,
    // since both the relay and its completion must be explained by the module for the chart list
    // to continue with it.
    const auto relayed = [](sStep interference) {
        return std::vector<sStep>{ONE_NOTRUMP, interference, Leben(TWO_NOTRUMPS), PASS, Leben(THREE_CLUBS), PASS};
    };
    // This 2C shows the majors and no clubs, unlike the natural 2C in the case above it, so the
    // suit bid and the suits shown differ.
    const sStep majors2C = Shows(TWO_CLUBS, {{HEARTS, 4}, {SPADES, 4}});
    // The first two hands both have 13 points and differ in one spade: three spades go to 3NT,
    // four go through the 3H cue bid. For the weak hands the longest suit decides and the lower
    // wins a tie: five-five in the reds bids 3D, a sixth heart makes it 3H, and longest clubs pass
    // because 3C is already the contract.
    ExpectChartDecisions({
        {"game, three spades: 3NT", "K32.A32.KJ32.Q32", relayed(natural2H), {}, THREE_NOTRUMPS, "nnyny"},
        {"game, four spades: the cue bid", "KJ32.A32.K32.Q32", relayed(natural2H), {}, THREE_HEARTS, "nnyny"},
        // The cue bid in clubs is gone (the opener's own 3C): the game values
        // and the club stopper the relay showed go to 3NT.
        {"natural 2C, both majors, game: 3NT", "KJ32.A432.Q2.K32", relayed(Shows(TWO_CLUBS, {{CLUBS, 5}})), {},
         THREE_NOTRUMPS, "nnyny"},
        {"two-suited 2C, joint 31: 4NT", "AK32.A32.KJ2.J32", relayed(majors2C), {}, FOUR_NOTRUMPS, "nnyny"},
        {"two-suited 2C, joint 35: 5NT", "AK32.AK2.AJ2.J32", relayed(majors2C), {}, FIVE_NOTRUMPS, "nnyny"},
        {"weak, five-five red: 3D", "2.Q9432.J9432.32", relayed(Shows(TWO_SPADES, {{SPADES, 5}})), {},
         THREE_DIAMONDS, "nnynnn"},
        {"weak, six hearts five diamonds: 3H", "2.Q98432.J9432.3", relayed(Shows(TWO_SPADES, {{SPADES, 5}})), {},
         THREE_HEARTS, "nnynnn"},
        {"weak, clubs longest: pass", "2.432.J32.Q98432", relayed(Shows(TWO_SPADES, {{SPADES, 5}})), {}, PASS,
         "nnynnn"},
    });
}

TEST(LebenCompute, OpenersSecondRebid)
{
    // Responder's delayed 3H is a cue bid of the overcaller's suit. Opener has the eighth call
    // behind him and must choose between the spade fit and 3NT.
    const std::vector<sStep> cued{ONE_NOTRUMP, Shows(TWO_HEARTS, {{HEARTS, 5}}), Leben(TWO_NOTRUMPS),
                                  PASS,        Leben(THREE_CLUBS),                  PASS,
                                  Leben(THREE_HEARTS), PASS};
    // Both hands take the same path, so the fourth spade alone turns 3NT into 3S.
    ExpectChartDecisions({
        {"four spades: the fit", "AQ32.K2.KJ32.Q32", cued, {}, THREE_SPADES, "nnny"},
        {"no fit: 3NT", "AQ2.K32.KJ32.Q32", cued, {}, THREE_NOTRUMPS, "nnny"},
    });
}

TEST(LebenCompute, AfterADoubledWeakTwo)
{
    // The doubler's partner is to call after opener's partner has passed. These are first calls,
    // so they go through the module's entry point.
    const std::vector<sStep> hearts{TWO_HEARTS, DBL, PASS};
    const std::vector<sStep> spades{TWO_SPADES, DBL, PASS};
    // Over 2H with four spades the point ranges map to calls in turn: 3 points bid 2S, 8 relay, 11
    // jump to 3S, 13 cue bid and 17 relay again. The relay thus covers two separate ranges, which
    // the longer path of the strong hand tells apart. A fifth spade turns the 13-point cue bid
    // into 4S. Over 2S no suit can be bid at the two level, so the relay takes the whole 0-7
    // range.
    ExpectDecisions({
        {"2H, four spades, 0-5: 2S", "K432.32.5432.432", hearts, {}, TWO_SPADES, "nnnnyyy"},
        {"2H, four spades, 6-9: the relay", "K432.32.Q432.K32", hearts, {}, TWO_NOTRUMPS, "nnnnyyny"},
        {"2H, four spades, 10-12: 3S", "K432.32.AJ32.K32", hearts, {}, THREE_SPADES, "nnnnyynnny"},
        {"2H, four spades, 13-15: the cue bid", "KJ32.32.AK32.Q32", hearts, {}, THREE_HEARTS, "nnnnyynnnnn"},
        {"2H, five spades, 13-15: game", "KJ432.32.AK3.Q32", hearts, {}, FOUR_SPADES, "nnnnyynny"},
        {"2H, four spades, 16 or more: the relay", "AKJ2.32.AK32.Q32", hearts, {}, TWO_NOTRUMPS, "nnnnyynnnny"},
        {"2S, 0-7: the relay", "32.Q432.5432.432", spades, {}, TWO_NOTRUMPS, "nnnnyny"},
        {"2S, 8-11, hearts longest: 3H", "32.KJ432.K32.Q32", spades, {}, THREE_HEARTS, "nnnnynny"},
        {"2S, 12-15, hearts longest: the cue bid", "32.AQ432.K32.K32", spades, {}, THREE_SPADES, "nnnnynnnn"},
        {"2D, 0-5, four-four majors: 2H", "5432.5432.32.432", {TWO_DIAMONDS, DBL, PASS}, {}, TWO_HEARTS,
         "nnnnyyy"},
        {"2D, 0-5, five spades: 2S", "65432.5432.32.32", {TWO_DIAMONDS, DBL, PASS}, {}, TWO_SPADES, "nnnnyyy"},
    });
    // From the relay on, partner's explained call leads the chart list here. The two six-spade
    // doublers part only at the last answer: y bids 3S, n accepts the relay with 3C. The last two
    // advancers share a path, and their long suit decides whether to correct to 3D or leave 3C in.
    ExpectChartDecisions({
        {"the doubler over 2S and the relay, six hearts, 20: 3H", "A2.AKQ432.AK2.32",
         {TWO_SPADES, DBL, PASS, Leben(TWO_NOTRUMPS), PASS}, {}, THREE_HEARTS, "nnnnnyyy"},
        {"the doubler over 2H, six spades, 20: 3C", "AKQ432.2.KQ2.A32",
         {TWO_HEARTS, DBL, PASS, Leben(TWO_NOTRUMPS), PASS}, {}, THREE_CLUBS, "nnnnnyyn"},
        {"the doubler over 2H, six spades, 22: 3S", "AKQ432.2.AKQ.A32",
         {TWO_HEARTS, DBL, PASS, Leben(TWO_NOTRUMPS), PASS}, {}, THREE_SPADES, "nnnnnyyy"},
        {"the advancer after 3C, five diamonds below 2H: 3D", "32.32.KJ432.5432",
         {TWO_HEARTS, DBL, PASS, Leben(TWO_NOTRUMPS), PASS, Leben(THREE_CLUBS), PASS}, {}, THREE_DIAMONDS,
         "nnnnnnyyyn"},
        {"the advancer after 3C, five clubs: pass", "32.32.5432.KJ432",
         {TWO_HEARTS, DBL, PASS, Leben(TWO_NOTRUMPS), PASS, Leben(THREE_CLUBS), PASS}, {}, PASS, "nnnnnnyyyn"},
    });
}

TEST(LebenExplanations, TheNotrumpFamily)
{
    const sStep natural2H = Shows(TWO_HEARTS, {{HEARTS, 5}});
    {
        sLebenAuction auction({ONE_NOTRUMP, natural2H});
        const CCallInfo cue = auction.mExplain(THREE_HEARTS);
        EXPECT_EQ(cue.m_type, TYPE_LEBENSOHL);
        EXPECT_EQ(cue.m_convention, 80);
        EXPECT_TRUE(cue.m_alert);
        const CMeaning m = cue.mCombineMeanings();
        EXPECT_EQ(m.m_length[SPADES].m_min, 4);
        EXPECT_TRUE(m.m_strainShown[SPADES]);
        // The direct cue bid denies a full heart stopper, so the limit is a maximum. The delayed
        // cue bid tested further down promises one, so there the limit is a minimum.
        EXPECT_EQ(m.m_stoppers[HEARTS].m_max, STOPPER_HALF);
        const CCallInfo relay = auction.mExplain(TWO_NOTRUMPS);
        EXPECT_EQ(relay.m_type, TYPE_LEBENSOHL);
        EXPECT_EQ(relay.m_convention, 73);
        // The relay needs a joint 21, and opener's 1NT has promised 15, so responder shows at
        // least 6.
        EXPECT_EQ(relay.mCombineMeanings().m_TP.m_min, 21 - 15);
        const CCallInfo penalty = auction.mExplain(DBL);
        EXPECT_EQ(penalty.m_convention, 8);
        EXPECT_EQ(penalty.mCombineMeanings().m_length[HEARTS].m_min, 3);
    }
    {
        // After a natural 2C the cue bid leaves the club stopper open.
        sLebenAuction auction({ONE_NOTRUMP, Shows(TWO_CLUBS, {{CLUBS, 5}})});
        const CMeaning m = auction.mExplain(THREE_CLUBS).mCombineMeanings();
        // The range from none to double is the whole span tested, meaning that 3C says nothing
        // about clubs. It still promises four cards in both majors.
        EXPECT_EQ(m.m_stoppers[CLUBS].m_min, STOPPER_NONE);
        EXPECT_EQ(m.m_stoppers[CLUBS].m_max, STOPPER_DOUBLE);
        EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
        EXPECT_EQ(m.m_length[SPADES].m_min, 4);
    }
    {
        // The relay completion keeps the chart for responder's rebid.
        sLebenAuction auction({ONE_NOTRUMP, natural2H, Leben(TWO_NOTRUMPS), PASS});
        CBiddingSituation situation = auction.m_table.mAnalysed("5432.432.432.432");
        CTestMarks marks;
        CCallInfo info;
        // This asks the situation and not the module, so it also proves that the relay's type code
        // brings opener's 3C to this chart. The type given to 3C is in turn what responder's rebid
        // is recognised by.
        situation.mInterpretCall(THREE_CLUBS, marks, info);
        EXPECT_EQ(info.m_type, TYPE_LEBENSOHL_RELAY_COMPLETION);
        EXPECT_EQ(info.m_convention, 74);
        EXPECT_TRUE(info.m_forcing);
    }
    {
        sLebenAuction auction({ONE_NOTRUMP, Shows(TWO_SPADES, {{SPADES, 5}}), Leben(TWO_NOTRUMPS), PASS,
                               Leben(THREE_CLUBS), PASS});
        // Passing here has a meaning of its own: 3C becomes the contract, so the pass shows at
        // least five clubs and is typed like a new suit.
        const CCallInfo pass = auction.mExplain(PASS);
        EXPECT_EQ(pass.m_type, TYPE_NEW_SUIT);
        EXPECT_EQ(pass.m_convention, 82);
        EXPECT_EQ(pass.mCombineMeanings().m_length[CLUBS].m_min, 5);
        const CCallInfo cue = auction.mExplain(THREE_SPADES);
        EXPECT_EQ(cue.m_type, TYPE_LEBENSOHL_STOPPER_CUEBID);
        EXPECT_EQ(cue.mCombineMeanings().m_stoppers[SPADES].m_min, STOPPER_FULL);
    }
    {
        // The explanation takes Texas over interference up to 3NT.
        sLebenAuction auction({ONE_NOTRUMP, THREE_NOTRUMPS}, kTexas);
        // As a transfer 4D promises six hearts and says nothing about length in diamonds.
        const CCallInfo texas = auction.mExplain(FOUR_DIAMONDS);
        EXPECT_EQ(texas.m_type, TYPE_TEXAS_TRANSFER);
        EXPECT_EQ(texas.m_announcement, 2);
        EXPECT_EQ(texas.mCombineMeanings().m_length[HEARTS].m_min, 6);
    }
    {
        // No Lebensohl auction (a lone opening): no meaning, type 0.
        sLebenAuction auction({ONE_HEART});
        // The module must cope with being asked outside its auctions: it returns an empty
        // explanation with no alternatives instead of failing.
        const CCallInfo info = auction.mExplain(PASS);
        EXPECT_EQ(info.m_type, TYPE_NONE);
        EXPECT_TRUE(info.m_alternatives.empty());
    }
}

TEST(LebenExplanations, TheWeakTwoFamily)
{
    {
        // The cue bid has the same type over 2D and 2H but not the same convention number: 73 here
        // and 0 over 2H, where it promises four spades.
        sLebenAuction auction({TWO_DIAMONDS, DBL, PASS});
        const CCallInfo cue = auction.mExplain(THREE_DIAMONDS);
        EXPECT_EQ(cue.m_type, TYPE_OPPONENTS_SUIT);
        EXPECT_EQ(cue.m_convention, 73);
        EXPECT_EQ(cue.mCombineMeanings().m_TP.m_min, 12);
        EXPECT_EQ(cue.mCombineMeanings().m_TP.m_max, 15);
        EXPECT_EQ(auction.mExplain(TWO_NOTRUMPS).m_type, TYPE_LEBENSOHL_ADVANCE);
    }
    {
        sLebenAuction auction({TWO_HEARTS, DBL, PASS});
        const CCallInfo cue = auction.mExplain(THREE_HEARTS);
        EXPECT_EQ(cue.m_type, TYPE_OPPONENTS_SUIT);
        EXPECT_EQ(cue.m_convention, 0);
        EXPECT_EQ(cue.mCombineMeanings().m_length[SPADES].m_min, 4);
    }
    {
        sLebenAuction auction({TWO_SPADES, DBL, PASS, Leben(TWO_NOTRUMPS), PASS});
        // The doubler jumps past the requested 3C, which takes a hand too strong to risk being
        // passed there: six diamonds and at least 24 points.
        const CCallInfo bypass = auction.mExplain(FOUR_DIAMONDS);
        EXPECT_EQ(bypass.m_type, TYPE_LEBENSOHL_DOUBLER_REBID);
        EXPECT_EQ(bypass.m_convention, 75);
        EXPECT_EQ(bypass.mCombineMeanings().m_length[DIAMONDS].m_min, 6);
        EXPECT_EQ(bypass.mCombineMeanings().m_TP.m_min, 24);
    }
}

// A broad sweep that checks no particular call. It only requires that a decision is reached
// without an exception, that it is legal, and that explanations do not throw either.
TEST(LebenCompute, EveryFirstCallIsLegalAndExplainable)
{
    const std::vector<const char*> hands{"AK32.KQ2.AJ2.432", "2.KQJ5432.K32.43", "KQ5432.AJ5432.2.",
                                         "32.KJ432.Q32.432", "AQ32.K2.AJ32.Q32", "5432.5432.32.432",
                                         "K32.QJT9.432.J32", "2.Q9432.J9432.32"};
    // The loop runs over raw call codes, so those that are not bids are skipped, as are bids too
    // low over 1NT. The double and the fourteen bids from 2C to 4S remain; with Texas on and off
    // and eight hands that makes 240 auctions.
    for (int interference = DBL; interference <= FOUR_SPADES; ++interference) {
        if (interference != DBL && !mIsBid(interference)) continue;
        if (mIsBid(interference) && interference <= ONE_NOTRUMP) continue;
        for (bool texas : {false, true})
            for (const char* hand : hands) {
                SCOPED_TRACE(std::to_string(interference) + " " + hand);
                const tSlotValues slots{{TEXAS_TRANSFERS, texas ? IS_ON : IS_OFF}};
                // A bid's code modulo 16 is its strain. A double has none, so it gets NO_SUIT.
                const eSuit strain = mIsBid(interference) ? static_cast<eSuit>(interference % 16) : NO_SUIT;
                sStep step{interference};
                // Suit bids show five cards in the suit named; notrump bids and the double show
                // nothing. The comparison relies on NOTRUMP and NO_SUIT being numbered above
                // SPADES.
                if (strain <= SPADES) step.m_shown = {{strain, 5}};
                sLebenAuction auction({ONE_NOTRUMP, step}, slots);
                std::string path;
                // Starting at -1 keeps a decision that threw from being mistaken for a pass in the
                // legality check.
                int call = -1;
                EXPECT_NO_THROW(call = auction.mDecide(hand, path));
                CBiddingSituation situation = auction.m_table.mAnalysed(hand);
                const bool legal = call == PASS || (call == DBL && situation.m_doubleAllowed) ||
                                   (call == REDOUBLE && situation.m_redoubleAllowed) ||
                                   (mIsBid(call) && call >= situation.m_lowestBid);
                EXPECT_TRUE(legal) << call;
                // Every legal call of responder is explained without a failure.
                for (int c = PASS; c <= SEVEN_NOTRUMPS; ++c) {
                    // Pass, double and redouble are explained whether or not they are allowed at
                    // this point; only bids are held to the lowest legal one.
                    if (c > REDOUBLE && (!mIsBid(c) || c < situation.m_lowestBid)) continue;
                    EXPECT_NO_THROW(auction.mExplain(c)) << c;
                }
            }
    }
    // The advancer of a doubled weak two, and the doubler after the relay.
    for (int weak : {TWO_CLUBS, TWO_DIAMONDS, TWO_HEARTS, TWO_SPADES})
        for (const char* hand : hands)
            for (bool relayed : {false, true}) {
                // Four openings, eight hands and two stages give 64 auctions. Without the relay
                // the hand is the advancer's; with it two more calls have been made and the same
                // hand is the doubler's.
                SCOPED_TRACE(std::to_string(weak) + " " + hand);
                std::vector<sStep> steps{weak, DBL, PASS};
                if (relayed) steps.insert(steps.end(), {Leben(TWO_NOTRUMPS), PASS});
                sLebenAuction auction(steps);
                std::string path;
                int call = -1;
                EXPECT_NO_THROW(call = auction.mDecide(hand, path));
                CBiddingSituation situation = auction.m_table.mAnalysed(hand);
                EXPECT_TRUE(call == PASS || call == DBL || (mIsBid(call) && call >= situation.m_lowestBid)) << call;
                for (int c = PASS; c <= SEVEN_NOTRUMPS; ++c) {
                    // Unlike the first sweep, this one also explains bids below the lowest legal
                    // one, so the module must not throw on an insufficient bid either.
                    if (c <= REDOUBLE || mIsBid(c)) {
                        EXPECT_NO_THROW(auction.mExplain(c)) << c;
                    }
                }
            }
}

// Fourth suit forcing and the weak jump raise: the opener's call after the
// raise, the answer to the fourth suit and the fourth-suit bidder's
// continuation, through the real choice and critics; and how the answer and
// the continuation are explained.
#include <string>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// The path to the family's first node: Convresp's whole chain, then Convres2's
// up to the node at the position given (its root is 1), answered yes.
std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

// Each prefix ends in the yes to its family's question, and the tests append the letters of the
// branch below it. Chain(29) is 41 + 28 = 69 times n, then y. A node inserted earlier in the chain
// shifts all three positions.
const std::string kWeakJumpRaise = Chain(29), kAnswer = Chain(30), kAfterAnswer = Chain(42);

// The two cards differ only in this slot, so a hand bid differently under them shows the effect of
// the scheme alone.
const tSlotValues kGame = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME}};
const tSlotValues kOneRound = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}};

// 1C - 1H - 1S - 2D, the opener to answer.
const std::vector<sRespCall> kFourthSuit = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {ONE_SPADE}, {P},
                                            {TWO_DIAMONDS, 168}, {P}};

// 1C - 1H - 1S - 2D - answer, the fourth-suit bidder to continue.
std::vector<sRespCall> Answered(int answer)
{
    // The copy keeps the shared auction at eight calls; the answer and a pass make ten, which puts
    // the fourth-suit bidder on turn.
    std::vector<sRespCall> calls = kFourthSuit;
    calls.push_back({answer, 178});
    calls.push_back({P});
    return calls;
}

// The module's own explanation, before the interpretation critic narrows it.
CCallInfo ByTheModule(sConvAuction const& auction, int call)
{
    CBiddingSituation situation = auction.mAnalysedSituation();
    CTestMarks marks;
    return CConvrespInterpSituation(situation).mInterpret(call, marks);
}

}  // namespace

TEST(ConvresFourthSuit, WeakJumpRaise)
{
    const std::vector<sRespCall> quiet = {{ONE_HEART, 1}, {ONE_SPADE}, {THREE_HEARTS, 165}, {P}};
    const std::vector<sRespCall> overFourSpades = {{ONE_HEART, 1}, {ONE_SPADE}, {THREE_HEARTS, 165}, {FOUR_SPADES}};
    const std::vector<sRespCall> overFourNotrump = {{ONE_HEART, 1}, {ONE_SPADE}, {THREE_HEARTS, 165},
                                                    {FOUR_NOTRUMPS}};
    const char* path = kWeakJumpRaise.c_str();
    // Hands are written spades.hearts.diamonds.clubs. The first two rows both have TP 16, and the
    // sixth heart turns pass into game. Over 4S the two strong hands each hold 20 HCP and four
    // hearts; the singleton spade instead of a doubleton is what leads to 5H.
    ExpectConvCalls({
        {"TP 16, five hearts: pass", quiet, {}, "A32.AQ432.Q32.K2", P, path},
        {"TP 16, six hearts: game", quiet, {}, "A2.AQ5432.Q32.Q2", FOUR_HEARTS, path},
        {"TP 11, seven hearts: game", quiet, {}, "2.KQJ6543.Q32.32", FOUR_HEARTS, path},
        {"TP 18, five hearts: game", quiet, {}, "A2.AKJ43.KQ2.K32", FOUR_HEARTS, path},
        {"over 4S, six hearts: five hearts", overFourSpades, {}, "32.AQ5432.K32.K2", FIVE_HEARTS, path},
        {"over 4S, a minimum: pass", overFourSpades, {}, "2.AQ432.K432.K32", P, path},
        {"over 4S, strong with two spades: pass", overFourSpades, {}, "A2.AKJ4.KQ32.K32", P, path},
        {"over 4S, strong with a singleton spade: five hearts", overFourSpades, {}, "2.AKJ4.KQ32.AK32",
         FIVE_HEARTS, path},
        {"over 4NT, strong with a singleton spade: pass", overFourNotrump, {}, "2.AKJ4.KQ32.AK32", P, path},
    });
}

TEST(ConvresFourthSuit, AnswerInTheGameForcingScheme)
{
    const std::string game = kAnswer + "y";
    // The fourth suit has already forced to game, so strength needs no jump: the 20 HCP notrump
    // hand bids just 2NT. With five spades and three hearts, the first row shows that the spade
    // rebid goes first.
    ExpectConvCalls({
        {"a five-card spade rebid suit before three hearts", kFourthSuit, kGame, "AQ432.K32.2.AQ32", TWO_SPADES,
         game},
        {"three hearts", kFourthSuit, kGame, "AQ32.K32.2.AQ432", TWO_HEARTS, game},
        {"six clubs", kFourthSuit, kGame, "AQ32.2.32.AKJ432", THREE_CLUBS, game},
        {"diamonds held, strong: no jump", kFourthSuit, kGame, "AQ32.K2.KQ2.AQ32", TWO_NOTRUMPS, game},
    });
}

TEST(ConvresFourthSuit, AnswerInTheOneRoundScheme)
{
    const std::string oneRound = kAnswer + "n";
    // Here a jump carries the strength. The first two hands are the ones bid 2S and 2NT under game
    // forcing, and now go one level higher. The last two share the shape 4-4-1-4, and 14 against
    // 15 points separates 2H from 3H.
    ExpectConvCalls({
        {"a five-card spade rebid suit jumps", kFourthSuit, kOneRound, "AQ432.K32.2.AQ32", THREE_SPADES, oneRound},
        {"diamonds held, strong: a jump in notrump", kFourthSuit, kOneRound, "AQ32.K2.KQ2.AQ32", THREE_NOTRUMPS,
         oneRound},
        {"four hearts, TP 14: the cheapest heart bid", kFourthSuit, kOneRound, "KQ32.KJ32.2.AJ32", TWO_HEARTS,
         oneRound},
        {"four hearts, TP 15: a jump", kFourthSuit, kOneRound, "KJ32.KJ32.2.AK32", THREE_HEARTS, oneRound},
    });
}

TEST(ConvresFourthSuit, FourthSuitBiddersContinuation)
{
    // The three nodes are asked in turn, and each n moves on to the next, so a row's path also
    // proves that the earlier questions were answered no.
    const std::string raise = kAfterAnswer + "y";
    const std::string rebid = kAfterAnswer + "ny";
    const std::string passOrSlam = kAfterAnswer + "nny";
    // The two rows with four spades use the same hand, answer and range {12, 14}, so the scheme
    // decides between 4S and 3S. Under one round the bidder has to reach game at once, while under
    // game forcing partner may not pass 3S.
    ExpectConvCalls({
        {"six hearts: the cheapest heart bid", Answered(TWO_HEARTS), kOneRound, "A2.KQJ432.KQ32.2", THREE_HEARTS,
         raise},
        {"four spades, one round: game in spades", Answered(TWO_NOTRUMPS), kOneRound, "KQ32.AJ32.KQ32.2",
         FOUR_SPADES, raise, nullptr, {12, 14}},
        {"four spades, game forcing, 30 joint points at most: the cheapest spade bid", Answered(TWO_NOTRUMPS), kGame,
         "KQ32.AJ32.KQ32.2", THREE_SPADES, raise, nullptr, {12, 14}},
        {"six diamonds of the fourth suit", Answered(TWO_HEARTS), kOneRound, "A2.KQ32.KQJ432.2", THREE_DIAMONDS,
         rebid},
        {"partner's 3NT: pass below slam values", Answered(THREE_NOTRUMPS), kOneRound, "32.AJ32.KQ32.Q32", P,
         passOrSlam, nullptr, {12, 14}},
    });

    // An answer of 4D is continued by the constructive modules: by Forced in
    // the game-forcing scheme, by Constr1 in the one-round scheme.
    for (auto const& [card, letter] : {std::pair{kGame, 'y'}, std::pair{kOneRound, 'n'}}) {
        sConvAuction auction(Answered(FOUR_DIAMONDS), card);
        const sRespChoice choice = auction.mChoose("32.AJ32.KQ32.Q32");
        // Searching from position 0 can match at the front only, so this is a starts-with test.
        // The letters after the prefix are left open because they belong to the module that takes
        // over.
        EXPECT_EQ(choice.path.rfind(kAfterAnswer + "nnn" + letter, 0), 0u) << choice.path;
    }

    // With seven calls made there is no own first suit to set: six hearts
    // are rebid as the fourth suit's own real suit.
    sConvAuction short_({{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {TWO_CLUBS, 178}, {P}}, kOneRound);
    // The first row above bids 3H with this same hand, on the raise path, once partner has
    // answered 2H; here it bids 2H on the rebid path.
    const sRespChoice choice = short_.mChoose("A2.KQJ432.KQ32.2");
    EXPECT_EQ(choice.call, TWO_HEARTS);
    EXPECT_EQ(choice.path, rebid);
}

TEST(ConvresFourthSuitExplain, TheAnswer)
{
    const std::vector<sRespCall> majorOpening = {{ONE_HEART, 1}, {P}, {ONE_SPADE}, {P}, {TWO_CLUBS}, {P},
                                                 {TWO_DIAMONDS, 168}, {P}};
    auto tp = [](int low, int high, bool gameForcing) {
        // The checker runs after tp has returned, so it must copy low, high and gameForcing;
        // references to them would dangle.
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_TP, (sRange{low, high}));
            EXPECT_EQ(info.m_gameForcing, gameForcing);
        };
    };
    const int maxTP = CMeaning().m_TP.m_max;
    // Under one round the raises split where the choice does: up to 14 for 2H, from 15 for 3H.
    // Under game forcing the same 3H carries neither a bound nor the flag.
    ExpectConvExplanations({
        {"one round: the cheapest raise of partner's suit is a minimum", kFourthSuit, kOneRound, TWO_HEARTS, 178, 0,
         tp(0, 14, false)},
        {"one round: the jump raise forces to game", kFourthSuit, kOneRound, THREE_HEARTS, 178, 0,
         tp(15, maxTP, true)},
        {"one round: the cheapest bid in the fourth suit allows 15", kFourthSuit, kOneRound, THREE_DIAMONDS, 178, 0,
         [&](CCallInfo const& info) {
             tp(0, 15, false)(info);
             EXPECT_EQ(First(info).m_length[DIAMONDS].m_min, 4);
         }},
        {"game forcing: no strength bound, no flag", kFourthSuit, kGame, THREE_HEARTS, 178, 0,
         tp(0, maxTP, false)},
        {"one round: 2NT is a minimum with diamonds held", kFourthSuit, kOneRound, TWO_NOTRUMPS, 178, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_HCP.m_max, 13);
             EXPECT_EQ(First(info).m_stoppers[DIAMONDS].m_min, STOPPER_HALF);
             EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]);
         }},
        {"the minor opening rebid: six cards, or five without diamonds held", kFourthSuit, kGame, THREE_CLUBS, 178,
         0,
         [](CCallInfo const& info) {
             // This has to be a fatal assertion because the lines below index both entries; it
             // returns from this lambda, not from the test.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 6);
             EXPECT_EQ(info.m_alternatives[1].m_length[CLUBS].m_min, 5);
             // The five-card alternative caps the diamond stopper at half, so five clubs with a
             // better holding are not part of this meaning.
             EXPECT_EQ(info.m_alternatives[1].m_stoppers[DIAMONDS].m_max, STOPPER_HALF);
         }},
        {"the major opening rebid: six cards", majorOpening, kGame, THREE_HEARTS, 178, 0,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 6);
             // Spades are partner's suit in this auction, so the rebid also denies three-card
             // support.
             EXPECT_EQ(First(info).m_length[SPADES].m_max, 2);
         }},
    });

    // A pass explains nothing at all.
    const CCallInfo pass = ByTheModule(sConvAuction(kFourthSuit, kGame), P);
    EXPECT_EQ(pass.m_type, 0);
    EXPECT_TRUE(pass.m_alternatives.empty());
}

TEST(ConvresFourthSuitExplain, TheContinuation)
{
    const std::vector<sRespCall> diamondsFirst = {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND}, {P}, {ONE_HEART}, {P},
                                                  {TWO_SPADES, 168}, {P}, {THREE_NOTRUMPS, 178}, {P}};
    auto firstSuit = [](int suit, bool gameForcing) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_length[suit].m_min, 6);
            EXPECT_EQ(First(info).m_TP.m_min, 13);
            EXPECT_EQ(info.m_gameForcing, gameForcing);
        };
    };
    // 4D is below game, so the flag is needed to keep partner bidding, whereas 4H is already a
    // game.
    ExpectConvExplanations({
        {"the first suit rebid at 4D forces to game", diamondsFirst, kOneRound, FOUR_DIAMONDS, 0, 0,
         firstSuit(DIAMONDS, true)},
        {"the first suit rebid at 4H does not", Answered(THREE_NOTRUMPS), kOneRound, FOUR_HEARTS, 0, 0,
         firstSuit(HEARTS, false)},
        {"the fourth suit rebid: five cards below the first suit", Answered(TWO_HEARTS), kGame, THREE_DIAMONDS, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[DIAMONDS].m_min, 5);
             // Hearts were bid first, so they are taken to be at least as long as the five
             // diamonds.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 5);
             EXPECT_EQ(First(info).m_TP.m_min, 13);
         }},
    });

    // Fewer than eight calls: nothing to read.
    sConvAuction early({{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {TWO_CLUBS, 178}, {P}}, kOneRound);
    EXPECT_TRUE(ByTheModule(early, TWO_HEARTS).m_alternatives.empty());

    // Everything else carries Constr1's explanation, narrowed: 3NT after
    // partner's three hearts shows five hearts.
    sConvAuction auction(Answered(TWO_HEARTS), kOneRound);
    CBiddingSituation situation = auction.mAnalysedSituation();
    CTestMarks marks;
    // The same 3NT is read twice, by the whole module and by Constr1 alone, so whatever differs
    // comes from the narrowing.
    const CCallInfo merged = ByTheModule(auction, THREE_NOTRUMPS);
    const CCallInfo constr1 = CConstr1InterpSituation(situation).mInterpret(THREE_NOTRUMPS, marks);
    EXPECT_EQ(merged.m_type, constr1.m_type);
    EXPECT_EQ(merged.m_convention, constr1.m_convention);
    EXPECT_EQ(merged.m_forcing, constr1.m_forcing);
    EXPECT_EQ(merged.m_gameForcing, constr1.m_gameForcing);
    // The loop below would pass on an empty list without checking a thing, so emptiness has to
    // fail first.
    ASSERT_FALSE(merged.m_alternatives.empty());
    // The range is exact: with six hearts the bidder rebids 3H, as in the first row of the
    // continuation test.
    for (CMeaning const& m : merged.m_alternatives) EXPECT_EQ(m.m_length[HEARTS], (sRange{5, 5}));
}

// The answers to game tries after a major raise and to the Western and
// Eastern cuebids: the calls through the real choice and critics, and what
// they show.
#include <string>
#include <utility>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Wraps the fill constructor, which takes its arguments as count then character. ToConvres2(21)
// thus asks for 62 letters "n" and closes with one "y".
std::string Letters(int count, char letter) { return std::string(count, letter); }

// Convresp's 41 letters "n", then Convres2's chain up to the family's node.
std::string ToConvres2(int nodesBefore) { return Letters(41 + nodesBefore, 'n') + "y"; }

// The raiser has shown 6-10 HCP.
tMeanings RaiserShown(int low, int high)
{
    // The limits are captured by value, so the returned function stays valid after RaiserShown has
    // returned and can be run once for each row. The first meaning is left alone; just the second,
    // the raiser's own, is narrowed.
    return [=](CMeaning&, CMeaning& own) {
        own.m_HCP = {low, high};
        // Total points get two more at the top than high cards: RaiserShown(6, 10) gives 6-12 TP,
        // RaiserShown(10, 12) gives 10-14. A row that depends on the TP limit has to count with
        // this margin.
        own.m_TP = {low, high + 2};
    };
}

// The slot value changes how the same auction is read. With both kinds on, 2S over a heart raise
// asks for the relay, so 2NT has to stand for the try in spades; with long-suit tries alone, 2NT
// names no suit.
const tSlotValues kBothTries = {{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}};
const tSlotValues kLongTries = {{GAME_TRIES, LONG_SUIT_GAME_TRIES}};

}  // namespace

// Covers both tries from the raiser's side. Most hands come in near pairs, with the strength held
// steady while the holding in the try suit changes, so a failing row points at the suit test
// rather than at the point count.
TEST(Convres2GameTries, RaiserAnswersTheTry)
{
    // North opens, South raises, North tries; South to answer.
    const std::vector<sRespCall> clubTry = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {THREE_CLUBS, 153}, {P}};
    // Used with two different slot values below. The hand is the same both times,
    // A32.K432.5432.32, and the answer moves from 3H to 4H because its ace counts only when 2NT is
    // read as a spade try.
    const std::vector<sRespCall> twoNotrumpTry = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {TWO_NOTRUMPS, 153}, {P}};
    // The type given with the try picks the branch: 153 leads to the long-suit node and 154 to the
    // short-suit node. A new row needs the type and the expected path to agree.
    const std::vector<sRespCall> shortDiamonds = {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}, {P}, {THREE_DIAMONDS, 154}, {P}};
    const std::vector<sRespCall> relayAsked = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {TWO_SPADES, 154}, {P}};
    // RHO's 3C replaces the pass, so the raiser no longer has to answer the relay. The hand is the
    // one that bids 2NT in the undisturbed auction, which isolates the effect of the overcall.
    const std::vector<sRespCall> relayOverBid = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {TWO_SPADES, 154},
                                                 {THREE_CLUBS}};
    // The two families sit next to each other in the chain, 21 and 22 nodes before them. Adding a
    // node ahead of them shifts both numbers, and the path check then fails even when the calls
    // are still right.
    const std::string longTry = ToConvres2(21), shortTry = ToConvres2(22);
    const tMeanings shown = RaiserShown(6, 10);
    // The opener's range, passed as the last field of each row. The raiser weighs its hand against
    // the lower end, so changing the 14 can turn a decline into an acceptance.
    const sRange opener{14, 18};
    // Fields go by position: label, auction, slot values, hand, expected call, expected path,
    // shown meaning, partner's range. Hands list spades, hearts, diamonds, clubs. The two
    // short-diamond rows both hold 8 HCP; moving one king from diamonds to clubs turns 3S into 4S,
    // since a king opposite shortness is wasted.
    ExpectConvCalls(
        {
            {"at the shown maximum: game whatever the clubs", clubTry, {}, "K32.KJ32.K43.432", FOUR_HEARTS, longTry,
             shown, opener},
            {"one below the maximum with two clubs: game", clubTry, {}, "K32.KJ32.Q432.32", FOUR_HEARTS, longTry,
             shown, opener},
            {"one below the maximum with three small clubs: declines", clubTry, {}, "K32.KJ32.Q43.432", THREE_HEARTS,
             longTry, shown, opener},
            {"a minimum declines even with two clubs", clubTry, {}, "432.K432.Q432.32", THREE_HEARTS, longTry, shown,
             opener},
            {"2NT with one kind of try: no try suit, declines", twoNotrumpTry, kLongTries, "A32.K432.5432.32",
             THREE_HEARTS, longTry, shown, opener},
            {"2NT with both kinds is a spade try: the ace accepts", twoNotrumpTry, kBothTries, "A32.K432.5432.32",
             FOUR_HEARTS, longTry, shown, opener},
            {"short-suit try, two below the maximum, K-x-x there: declines", shortDiamonds, {}, "Q432.K32.K32.432",
             THREE_SPADES, shortTry, shown, opener},
            {"short-suit try, two below the maximum, x-x-x there: accepts", shortDiamonds, {}, "Q432.K32.432.K32",
             FOUR_SPADES, shortTry, shown, opener},
            {"both kinds: 2S asks for the relay", relayAsked, kBothTries, "Q432.K32.432.K32", TWO_NOTRUMPS, shortTry,
             shown, opener},
            {"both kinds, RHO bid over 2S: a minimum passes", relayOverBid, kBothTries, "Q432.K32.432.K32", P,
             shortTry, shown, opener},
        });
}

// Ties the choice to the explanation: a hand that picks a call must also fit what that call is
// said to show. Changing the limits on one side alone makes this test fail.
TEST(Convres2GameTries, AnswersAreInsideTheirExplanations)
{
    // The raiser has shown 6-10 HCP, the opener 14 or more.
    const std::vector<sRespCall> clubTry = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {THREE_CLUBS, 153}, {P}};
    const std::vector<sRespCall> shortDiamonds = {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}, {P}, {THREE_DIAMONDS, 154}, {P}};
    // The rows keep copies of the auctions, so each case can build its own sConvAuction without
    // touching the shared vectors.
    struct {
        const char* what;
        std::vector<sRespCall> calls;
        const char* hand;
        int call;
    } const cases[] = {
        {"a minimum with the king of clubs accepts", clubTry, "432.K432.Q432.K2", FOUR_HEARTS},
        {"a minimum with a singleton club accepts", clubTry, "K432.K432.Q432.2", FOUR_HEARTS},
        {"one below the maximum with three small clubs declines", clubTry, "K32.KJ32.Q43.432", THREE_HEARTS},
        {"two below the maximum, nothing wasted: accepts", shortDiamonds, "Q432.K32.432.K32", FOUR_SPADES},
    };
    // A failed EXPECT_EQ does not stop the loop, so one run reports every case that is wrong.
    for (auto const& c : cases) {
        // The expectation sits in a loop and has one line number for all cases; the trace adds the
        // label and the hand to a failure so that the case can be told.
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        // The arguments repeat what the call rows use: default slots, 14-18 for the opener, 6-10
        // HCP for the raiser. With other ranges the words "maximum" and "minimum" in the labels
        // would no longer fit the hands.
        sConvAuction auction(c.calls, {}, {14, 18}, RaiserShown(6, 10));
        // Both halves of the pair must match: the expected call and an empty string. The right
        // call with any text beside it still fails.
        EXPECT_EQ(auction.mCallOutsideItsExplanation(c.hand), std::make_pair(c.call, std::string()));
    }
}

// Plays the short-suit relay to its end, first from the opener's side and then from the raiser's,
// so that the suit one of them names is the suit the other reads.
TEST(Convres2GameTries, ShortSuitNamedAfterTheRelay)
{
    // 1S - 2S - 2NT (both kinds: asks for the relay) - 3C: the opener names
    // the short suit, clubs by 3S since 3C is gone.
    const std::vector<sRespCall> relayed = {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}, {P}, {TWO_NOTRUMPS, 154}, {P},
                                            {THREE_CLUBS, 166}, {P}};
    // Naming the suit and answering it end at the same node as the first answer to a short-suit
    // try, 22 nodes into the chain.
    const std::string named = ToConvres2(22);
    // The three openers hold the same strength, 16 HCP with five spades to the ace-king; only the
    // place of the singleton moves. Diamonds and hearts are named by their own bids at the three
    // level, which leaves 3S free for clubs.
    ExpectConvCalls({
        {"a singleton club: 3S", relayed, kBothTries, "AK432.AQ32.K32.2", THREE_SPADES, named},
        {"short diamonds: 3D", relayed, kBothTries, "AK432.AQ32.2.K32", THREE_DIAMONDS, named},
        {"short hearts: 3H", relayed, kBothTries, "AK432.2.AQ32.K32", THREE_HEARTS, named},
    });
    // The raiser reads the 3S as clubs: with K-x-x there two below the
    // maximum it declines (3S is gone, so Pass); with x-x-x it bids game.
    const std::vector<sRespCall> answered = {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}, {P}, {TWO_NOTRUMPS, 154}, {P},
                                       {THREE_CLUBS, 166}, {P}, {THREE_SPADES, 154}, {P}};
    // These are the two hands that answered short diamonds earlier, and the verdicts swap.
    // Q432.K32.432.K32 bid 4S there and passes here, because its king of clubs now faces the
    // shortness. If 3S were read as diamonds, both rows would fail.
    ExpectConvCalls(
        {
            {"K-x-x of clubs: no game", answered, kBothTries, "Q432.K32.432.K32", P, ToConvres2(22),
             RaiserShown(6, 10), {14, 18}},
            {"x-x-x of clubs: game", answered, kBothTries, "Q432.K32.K32.432", FOUR_SPADES, ToConvres2(22),
             RaiserShown(6, 10), {14, 18}},
        });
}

// The hand to answer belongs to the first player to pass: 2C came after that pass, and the
// opener's 3D asks it for more.
TEST(Convres2GameTries, DruryBidderAnswersTheTry)
{
    // A passed hand's Drury over 1S, the opener's try in diamonds.
    const std::vector<sRespCall> tried = {{P}, {P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 214}, {P}, {THREE_DIAMONDS, 215},
                                          {P}};
    // Drury's node lies far down the chain, after 69 others, so the path has 110 letters "n"
    // before its "y".
    const std::string path = ToConvres2(69);
    // The passed hand has promised more than a simple raiser, 10-12 HCP instead of 6-10, so "at
    // the maximum" means 12 here.
    const tMeanings shown = RaiserShown(10, 12);
    // Both hands count 12 HCP and hold three small diamonds. The fourth spade alone lifts the
    // second to game; with three spades the poor diamonds decide and the answer stays at 3S.
    ExpectConvCalls({
        {"at the maximum with three trumps the try suit decides", tried, {}, "K32.A32.432.KQ32", THREE_SPADES, path,
         shown, {11, 15}},
        {"at the maximum with four trumps: game", tried, {}, "K432.A32.432.KQ2", FOUR_SPADES, path, shown, {11, 15}},
    });
}

// Covers the answers to both cuebids, which are told apart by the type given with the cue: 152
// goes to the Western node and 151 to the Eastern one.
TEST(Convres2Cuebids, WesternAndEasternCuebidsAnswered)
{
    // North opened 1D, East overcalled 1S, South cue-bid 2S; North to answer.
    const std::vector<sRespCall> western = {{ONE_DIAMOND, 1}, {ONE_SPADE}, {TWO_SPADES, 152}, {P}};
    // The cue is at the three level, so 2NT is no longer available and the notrump ranges shift up
    // a step. A balanced 16 then bids the cue suit again, while over the 2S cue 15 points can bid
    // 3NT.
    const std::vector<sRespCall> westernAtThree = {{ONE_HEART, 1}, {TWO_DIAMONDS}, {THREE_DIAMONDS, 152}, {P}};
    const std::vector<sRespCall> eastern = {{ONE_HEART, 1}, {TWO_CLUBS}, {THREE_CLUBS, 151}, {P}};
    // The rows append the decisions made inside the node. For the Western cue "n" means no
    // stopper, "yy" a stopper with a notrump answer or the cue again, and "yn" a stopper with the
    // own suit. The Eastern node adds one letter, "y" for notrump and "n" for a suit.
    const std::string toWestern = ToConvres2(23), toEastern = ToConvres2(24);
    ExpectConvCalls({
        {"no spade stopper, four hearts: 3H", western, {}, "32.AK32.AQ432.K2", THREE_HEARTS, toWestern + "n"},
        {"no stopper, no major, RHO passed: an unbid four-card club suit", western, {}, "32.K32.AQ32.KQ32",
         THREE_CLUBS, toWestern + "n"},
        {"stopper, 4-4-4-1 with a small singleton, 15: 3NT", western, {}, "AQ32.KJ32.KQ32.2", THREE_NOTRUMPS,
         toWestern + "yy"},
        {"stopper, 5-4-3-1 with four in the cue suit: the own suit", western, {}, "AQ32.2.KQ432.K32", THREE_DIAMONDS,
         toWestern + "yn"},
        {"stopper, balanced 16 when 2NT is gone: the cue again", westernAtThree, {}, "K32.AQ432.KQ2.Q2", FOUR_DIAMONDS,
         toWestern + "yy"},
        {"stopper, balanced 19: 4NT", western, {}, "AQ2.KJ32.KQ32.A2", FOUR_NOTRUMPS, toWestern + "yy"},
        {"Eastern: five hearts, singleton ace: four spades bid", eastern, {}, "KQ32.AQ432.A.432", THREE_SPADES,
         toEastern + "n"},
        {"Eastern: balanced 13: the cheapest notrump", eastern, {}, "K32.AQ432.K32.Q2", THREE_NOTRUMPS,
         toEastern + "y"},
    });
    // The cue again shows 15-17: 4NT with 15, 6NT with 16.
    const std::vector<sRespCall> recue = {{ONE_DIAMOND, 1}, {ONE_SPADE}, {TWO_SPADES, 152}, {P}, {THREE_SPADES, 160},
                                          {P}};
    // The hands differ by the queen of clubs alone, which is enough to go from 4NT to 6NT.
    // Opposite 15-17, a hand of 16 puts the pair at 31 to 33 together.
    ExpectConvCalls({
        {"15: 4NT", recue, {}, "32.AK32.A432.K32", FOUR_NOTRUMPS, ToConvres2(25)},
        {"16: 6NT", recue, {}, "32.AK32.A432.KQ2", SIX_NOTRUMPS, ToConvres2(25)},
    });
}

// Looks at the reading of calls instead of the choice: no hand is dealt, and each row states the
// type, the second expected number and, where given, a check of the limits. Rows without slot
// values run on the defaults.
TEST(ConvrespExplain, GameTryAnswers)
{
    const std::vector<sRespCall> clubTry = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {THREE_CLUBS, 153}, {P}};
    // The 2NT answer here must be explained with type 166, the same type that the auction below
    // gives to 3C as the answer to a 2NT ask. Later rounds depend on that type, so the two have to
    // stay in step.
    const std::vector<sRespCall> relayAsked = {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}, {P}, {TWO_SPADES, 154}, {P}};
    const std::vector<sRespCall> relayed = {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}, {P}, {TWO_NOTRUMPS, 154}, {P},
                                            {THREE_CLUBS, 166}, {P}};
    const std::vector<sRespCall> druryTry = {{P}, {P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 214}, {P},
                                             {THREE_DIAMONDS, 215}, {P}};
    // Partner's TP at least 14; the raiser showed 6-10 HCP.
    ExpectConvExplanations({
        {"3H declines the try: below a combined 26 and the top", clubTry, {}, THREE_HEARTS, TYPE_REBID, 0,
         [](CCallInfo const& info) {
             // With 14 promised opposite, 11 makes 25 together, one short of the combined 26.
             EXPECT_EQ(First(info).m_TP, (sRange{0, 11}));
             // One below the raiser's shown top of 10, since a hand at the top goes to game
             // whatever it holds in clubs.
             EXPECT_EQ(First(info).m_HCP.m_max, 9);
         },
         RaiserShown(6, 10), {14, 18}},
        {"4H accepts it: the points, or the ace, the king or shortness in clubs", clubTry, {}, FOUR_HEARTS,
         TYPE_REBID, 0,
         [](CCallInfo const& info) {
             // ASSERT instead of EXPECT: the next lines index up to 4, and with fewer alternatives
             // they would read past the end of the vector.
             ASSERT_EQ(info.m_alternatives.size(), 5u);
             // The alternatives are checked by position, so their order is part of what is tested.
             // The first is the one on points alone; its lower limit of 11 TP meets the upper
             // limit of the decline.
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 11);
             EXPECT_EQ(info.m_alternatives[1].m_HCP.m_min, 8);
             // The ace, the king and the shortness are separate alternatives, because one of them
             // is enough to accept. Put together in a single meaning, they would demand all three
             // at once.
             EXPECT_EQ(info.m_alternatives[2].m_ace[CLUBS], KNOWLEDGE_YES);
             EXPECT_EQ(info.m_alternatives[3].m_king[CLUBS], KNOWLEDGE_YES);
             EXPECT_EQ(info.m_alternatives[4].m_length[CLUBS].m_max, 1);
             // Each way of accepting must still name hearts as the strain, including those that
             // speak only of clubs.
             for (CMeaning const& m : info.m_alternatives) EXPECT_TRUE(m.m_strainShown[HEARTS]);
         },
         RaiserShown(6, 10), {14, 18}},
        {"both kinds: 2NT is the short-suit ask", relayAsked, kBothTries, TWO_NOTRUMPS, 166, 202,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alert); }},
        {"long-suit tries only: 2NT shows nothing", relayAsked, kLongTries, TWO_NOTRUMPS, 0, 0},
        {"the named short suit: 3D", relayed, kBothTries, THREE_DIAMONDS, TYPE_SHORT_SUIT_GAME_TRY, 185,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[DIAMONDS].m_max, 1); }},
        {"3S in the opening suit names the clubs", relayed, kBothTries, THREE_SPADES, TYPE_SHORT_SUIT_GAME_TRY, 185,
         [](CCallInfo const& info) {
             // The call is in spades but the limit belongs on clubs, the suit that could not be
             // named at the three level any more.
             EXPECT_EQ(First(info).m_length[CLUBS].m_max, 1);
             // Spades must keep the full upper limit of 13. Reading 3S like 3D or 3H would cap the
             // opener's own trump suit at one card.
             EXPECT_EQ(First(info).m_length[SPADES].m_max, 13);
         }},
        {"after Drury, 3S declines: no ace or king of diamonds", druryTry, {}, THREE_SPADES, 0, 0,
         [](CCallInfo const& info) {
             // Declining denies both honours, so ace and king are known to be absent and not
             // merely unknown.
             EXPECT_EQ(First(info).m_ace[DIAMONDS], KNOWLEDGE_NO);
             EXPECT_EQ(First(info).m_king[DIAMONDS], KNOWLEDGE_NO);
             // One below the 12 that the Drury bidder can hold at most.
             EXPECT_EQ(First(info).m_HCP.m_max, 11);
         },
         RaiserShown(10, 12), {11, 15}},
        {"after Drury, 4S accepts", druryTry, {}, FOUR_SPADES, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_min, 11); }, RaiserShown(10, 12), {11, 15}},
    });
    // A double of RHO's bid over the relay shows nothing: no alternative at
    // all (the framework then reads it as nothing known).
    std::vector<sRespCall> overBid = relayed;
    // Replaces the closing pass with RHO's 3D, in a copy, so that the opener acts over
    // interference instead of naming the short suit.
    overBid.back() = {THREE_DIAMONDS};
    sConvAuction doubled(overBid, kBothTries);
    CBiddingSituation situation = doubled.mAnalysedSituation();
    CTestMarks marks;
    EXPECT_TRUE(CConvrespInterpSituation(situation).mInterpret(DBL, marks).m_alternatives.empty());
}

// Reads the same cuebid auctions from the outside and checks that the notrump steps follow the
// room left by the cue.
TEST(ConvrespExplain, CuebidAnswers)
{
    const std::vector<sRespCall> western = {{ONE_DIAMOND, 1}, {ONE_SPADE}, {TWO_SPADES, 152}, {P}};
    // The overcall is in diamonds, so the cue takes away 2NT. That is what lets one auction test
    // both the weak 3NT and the cue bid again as 4D.
    const std::vector<sRespCall> eastern = {{ONE_HEART, 1}, {TWO_DIAMONDS}, {THREE_DIAMONDS, 151}, {P}};
    const std::vector<sRespCall> recue = {{ONE_DIAMOND, 1}, {ONE_SPADE}, {TWO_SPADES, 152}, {P}, {THREE_SPADES, 160},
                                          {P}};
    // Builds a checker for one notrump range. The limits are copied into it, so it can be stored
    // in a row and run later; it also requires notrump as the shown strain.
    auto hcp = [](int low, int high) {
        return [=](CCallInfo const& info) {
            EXPECT_EQ(First(info).m_HCP.m_min, low);
            EXPECT_EQ(First(info).m_HCP.m_max, high);
            EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]);
        };
    };
    // With 2NT available the steps are 0-14, 15-17 and 18-19 for 2NT, 3NT and 4NT. Without it 3NT
    // takes over 0-14 and the cue again takes 15-17. In the last rows 37 is simply the most HCP
    // thirteen cards can hold.
    ExpectConvExplanations({
        {"2NT is the weak notrump", western, {}, TWO_NOTRUMPS, TYPE_NOTRUMP, 0, hcp(0, 14)},
        {"3NT with 2NT available is 15-17", western, {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0, hcp(15, 17)},
        {"3NT when 2NT is gone is weak", eastern, {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0, hcp(0, 14)},
        {"4NT is 18-19", western, {}, FOUR_NOTRUMPS, TYPE_NOTRUMP, 0, hcp(18, 19)},
        {"the cue again is 15-17 and forcing, no strain", eastern, {}, FOUR_DIAMONDS, 160, 195,
         [](CCallInfo const& info) {
             // The cue again names the opponents' suit, so it has to be forcing and must not show
             // diamonds as a strain; partner would otherwise be free to pass it.
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(First(info).m_HCP.m_min, 15);
             EXPECT_FALSE(First(info).m_strainShown[DIAMONDS]);
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 5);
         }},
        {"the own suit again", western, {}, THREE_DIAMONDS, TYPE_REBID, 0},
        {"a new suit shows four", western, {}, THREE_HEARTS, TYPE_NEW_SUIT, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4); }},
        {"after the cue again, Pass is notrump with 16 or more", recue, {}, P, TYPE_NOTRUMP, 0, hcp(16, 37)},
        {"after the cue again, 4NT stops", recue, {}, FOUR_NOTRUMPS, TYPE_NOTRUMP, 0, hcp(0, 16)},
    });
    // Passing partner's cuebid has no reading at all, so the list of alternatives must be empty.
    sConvAuction passed(western);
    CBiddingSituation situation = passed.mAnalysedSituation();
    CTestMarks marks;
    EXPECT_TRUE(CConvrespInterpSituation(situation).mInterpret(P, marks).m_alternatives.empty());
}

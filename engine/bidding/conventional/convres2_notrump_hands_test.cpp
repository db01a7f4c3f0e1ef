// The 1NT opener after responder's 5-5 hands and major-suit splinters, the
// rebids after them, and the relay over 2NT with its minor-suit slam tries:
// the calls through the real choice and critics, and what they show.
#include <string>

#include "engine/bidding/conventional/convres2.h"
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Convresp's 41 letters "n", then Convres2's chain up to the node
// "ConvRespN" (N from 72 on).
std::string ToConvResp(int n) { return std::string(41 + n - 43, 'n') + "y"; }

// The bidder has shown these HCP (and the same TP).
tMeanings OwnShown(int low, int high)
{
    // The limits are captured by value because the function returned here runs after OwnShown has
    // ended. The first meaning is left untouched and only the second, the bidder's own, is filled
    // in.
    return [=](CMeaning&, CMeaning& own) {
        // Judgements that weigh a hand against what its bidder has already promised start from
        // this lower limit. mSlamInv4MinorCall and mMinorValue's callers read m_ownHCP.m_min, so a
        // different low value moves their five-or-six decision.
        own.m_HCP = {low, high};
        own.m_TP = {low, high};
    };
}

// 2NT - 3S relay - 3NT, then the relay bidder's slam try.
std::vector<sRespCall> SlamTry(int call, int type)
{
    // Eight calls from the 2NT opener put the opener on turn again, which is the seat that must
    // answer the try. The type travels with the call because the same bid can carry different
    // meanings, such as 4D with one long suit or as shortness with both minors.
    return {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}, {THREE_NOTRUMPS, 213}, {P}, {call, type}, {P}};
}

// mSlamInv4MinorCall looks for an ace to show only when this card entry is on. The same hand is
// run under both settings, so the pair isolates that step.
const tSlotValues kCuebids = {{CUEBIDS_CONVENTION, IS_ON}};
const tSlotValues kNoCuebids = {{CUEBIDS_CONVENTION, IS_OFF}};

}  // namespace

// Four calls bring the turn back to the 1NT opener. Each expected path ends at the node for one
// responder type, so a case fails if the right call is reached through the wrong node.
TEST(Convres2NotrumpHands, OpenerAnswersFiveFiveHandsAndSplinters)
{
    auto over1NT = [](int call, int type) { return std::vector<sRespCall>{{ONE_NOTRUMP, 1}, {P}, {call, type}, {P}}; };
    // The last two sequences both contain 3S and differ only in the type. That type alone sends
    // one to the node for both majors and the other to the splinter node, so the types must not be
    // swapped.
    const auto minorsForcing = over1NT(THREE_DIAMONDS, 191), minorsWeak = over1NT(THREE_CLUBS, 192),
               majorsInvite = over1NT(THREE_HEARTS, 193), majorsForcing = over1NT(THREE_SPADES, 194),
               splinter = over1NT(THREE_SPADES, 196);
    // This is the partner's range, not the hand's own. It is kept wide, and the hands below are
    // decided by the opener's own shape, stoppers and points.
    const sRange responder{0, 20};
    // With a 1NT minimum of 15 the 3NT bound in the majors is 15 - 5 = 10 HCP. KQ32 and KQ2 make
    // exactly 10, while KQ32 and KJ2 make 9 and fall through to the minors. There A32 against Q32
    // is 4 HCP to 2, just meeting the margin of 2 for diamonds, hence 3S. After 3H, AQ2 against
    // K32 is 6 to 3, so hearts win that margin; with the holdings reversed, spades do.
    ExpectConvCalls({
        {"3D: five diamonds set diamonds even with the majors held", minorsForcing, {}, "AQ2.AQ.K5432.432",
         THREE_SPADES, ToConvResp(91), nullptr, responder},
        {"3D: the majors stopped with 10 HCP there, none of it aces: 3NT", minorsForcing, {}, "KQ32.KQ2.A32.J32",
         THREE_NOTRUMPS, ToConvResp(91), nullptr, responder},
        {"3D: 9 HCP in the majors is short of the bound: the minor", minorsForcing, {}, "KQ32.KJ2.A32.Q32",
         THREE_SPADES, ToConvResp(91), nullptr, responder},
        {"3C: equal minors of equal HCP: pass", minorsWeak, {}, "AK32.KQ2.Q32.Q32", P, ToConvResp(92), nullptr,
         responder},
        {"3C: longer diamonds: 3D", minorsWeak, {}, "AK3.KQ2.Q432.Q32", THREE_DIAMONDS, ToConvResp(92), nullptr,
         responder},
        {"3H: hearts better, a minimum passes", majorsInvite, {}, "K32.AQ2.K32.K432", P, ToConvResp(93), nullptr,
         responder},
        {"3H: hearts better, a maximum bids game", majorsInvite, {}, "K32.AQ2.KQ2.K432", FOUR_HEARTS, ToConvResp(93),
         nullptr, responder},
        {"3H: spades better, a minimum bids 3S", majorsInvite, {}, "AQ2.K32.K32.K432", THREE_SPADES, ToConvResp(93),
         nullptr, responder},
        {"3S: game in the longer major", majorsForcing, {}, "K32.AQ32.K32.K32", FOUR_HEARTS, ToConvResp(94), nullptr,
         responder},
        {"splinter: five hearts bid game there at once", splinter, {}, "K2.AQ432.K32.Q32", FOUR_HEARTS,
         ToConvResp(96), nullptr, responder},
        {"splinter: spades double-stopped: 3NT", splinter, {}, "AKJ2.Q32.K32.Q32", THREE_NOTRUMPS, ToConvResp(96),
         nullptr, responder},
        {"splinter: four-four minors: 4S asks for the minor", splinter, {}, "32.K32.AQ32.KQ32", FOUR_SPADES,
         ToConvResp(96), nullptr, responder},
        {"splinter: five-four... four clubs and three diamonds: five clubs", splinter, {}, "32.KQ32.A32.KQ32",
         FIVE_CLUBS, ToConvResp(96), nullptr, responder},
    });
}

TEST(Convres2NotrumpHands, ResponderRebids)
{
    // The splinter bidder picks the minor; the 5-5 bidder after the opener
    // set diamonds; the opener after the 5-5 bidder's 4D or void.
    const std::vector<sRespCall> pick = {{ONE_NOTRUMP, 1}, {P}, {THREE_SPADES, 196}, {P}, {FOUR_SPADES, 197}, {P}};
    // The opener's 3S names diamonds as the agreed suit, not spades; 3H would have named clubs.
    // Six calls leave the 5-5 hand on turn.
    const std::vector<sRespCall> set = {{ONE_NOTRUMP, 1}, {P}, {THREE_DIAMONDS, 191}, {P}, {THREE_SPADES, 198}, {P}};
    const std::vector<sRespCall> invited = {{ONE_NOTRUMP, 1}, {P}, {THREE_DIAMONDS, 191}, {P}, {THREE_SPADES, 198},
                                            {P},           {FOUR_DIAMONDS, 199},  {P}};
    // This differs from the invited sequence only in the last bid. 4D is the highest call that
    // counts as an invitation, so 4H takes the other branch, and the expected paths end in "y" and
    // "n" accordingly.
    const std::vector<sRespCall> voidShown = {{ONE_NOTRUMP, 1}, {P}, {THREE_DIAMONDS, 191}, {P}, {THREE_SPADES, 198},
                                              {P},           {FOUR_HEARTS, 199},    {P}};
    // The seven-level case has 22 HCP, and the partner's minimum of 15 brings the total to 37, the
    // first value for a grand slam. In the void hand the empty field between the dots is hearts; a
    // void is shown in its own suit and rules out 4NT, whatever the joint values.
    ExpectConvCalls({
        {"pick a minor, modest values: five", pick, {}, "2.Q32.K5432.5432", FIVE_DIAMONDS, ToConvResp(97)},
        {"pick a minor, 37 together: seven", pick, {}, "2.AKQ.AKQ32.A432", SEVEN_DIAMONDS, ToConvResp(97), nullptr,
         {15, 17}},
        {"5-5 minors with little: five of the set minor", set, {}, "2.32.Q5432.J5432", FIVE_DIAMONDS, ToConvResp(98)},
        {"5-5 minors with slam values and no void: 4NT", set, {}, "2.A2.AKQ32.KQ432", FOUR_NOTRUMPS, ToConvResp(98)},
        {"5-5 minors with slam values and a heart void: 4H", set, {}, "A2..AKQ32.KQ5432", FOUR_HEARTS,
         ToConvResp(98)},
        {"the opener with a minimum signs off at five", invited, {}, "AQ2.K32.K32.Q432", FIVE_DIAMONDS,
         ToConvResp(99) + "y", OwnShown(15, 17)},
        {"the opener with a maximum bids six", invited, {}, "AQ2.K32.K32.KQ32", SIX_DIAMONDS, ToConvResp(99) + "y",
         OwnShown(15, 17)},
        {"after the void: 4NT", voidShown, {}, "AQ2.K32.K32.Q432", FOUR_NOTRUMPS, ToConvResp(99) + "n",
         OwnShown(15, 17)},
    });
}

TEST(Convres2NotrumpHands, RelayOverTwoNotrumpAndSlamTries)
{
    const std::vector<sRespCall> relay = {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}};
    // Two calls more than the relay sequence puts the relay bidder on turn instead of the opener.
    const std::vector<sRespCall> completed = {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}, {THREE_NOTRUMPS, 213},
                                              {P}};
    // In the slam-try cases the opener is the one to call, so 20 to 21 is given as the hand's own
    // shown strength. The cases after the completed relay pass such a range as the partner's
    // instead.
    const tMeanings opener = OwnShown(20, 21);
    // The seven-club hand has 12 HCP. Counting those alone, a partner's minimum of 10 gives 22 and
    // a sign-off, while 20 gives 32, just past the limit of 31, and a slam try. In the cue-bid
    // hand the controls come to 10 and the HCP to 18, so 10 + 18 - 20 + 2 * 4 - 13 = 3, one above
    // the last value that stops at five. The search then runs upward from diamonds, finds no ace
    // there and stops at hearts.
    ExpectConvCalls({
        {"the relay is completed", relay, {}, "AK2.AK2.K32.Q432", THREE_NOTRUMPS, ToConvResp(105)},
        {"seven clubs, no slam together: five clubs", completed, {}, "32.A2.32.AKJ5432", FIVE_CLUBS, ToConvResp(106),
         nullptr, {10, 11}},
        {"seven clubs with slam values together: four clubs", completed, {}, "32.A2.32.AKJ5432", FOUR_CLUBS,
         ToConvResp(106), nullptr, {20, 21}},
        {"5-4 minors, two doubletons, little: 4NT", completed, {}, "32.32.K5432.Q432", FOUR_NOTRUMPS, ToConvResp(106),
         nullptr, {20, 21}},
        {"5-5 minors with a singleton spade, little: 4S", completed, {}, "2.32.K5432.Q5432", FOUR_SPADES,
         ToConvResp(106), nullptr, {10, 11}},
        {"two diamonds and the rest double-stopped: 4NT", SlamTry(FOUR_DIAMONDS, 216), {}, "AKJ2.AKJ.32.AKJ2",
         FOUR_NOTRUMPS, ToConvResp(110), opener},
        {"cue-bids on, clubs agreed, aces in the majors: 4H", SlamTry(FOUR_CLUBS, 216), kCuebids, "A32.A32.KQ2.KQ32",
         FOUR_HEARTS, ToConvResp(110), opener},
        {"cue-bids off: six clubs", SlamTry(FOUR_CLUBS, 216), kNoCuebids, "A32.A32.KQ2.KQ32", SIX_CLUBS, ToConvResp(110),
         opener},
        {"pick a slam with 4-4 minors of equal HCP: 6C", SlamTry(FIVE_NOTRUMPS, 220), {}, "AK2.AK.KQ32.KQ32",
         SIX_CLUBS, ToConvResp(107), opener},
        {"both minors, no minor fit: pass 4NT", SlamTry(FOUR_NOTRUMPS, 218), {}, "AKJ2.AKJ2.K32.Q2", P, ToConvResp(108),
         opener},
    });
    // 4NT to play with no judgement: pass.
    const std::vector<sRespCall> toPlay = {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}, {THREE_NOTRUMPS, 213},
                                           {P}, {FOUR_DIAMONDS, 216}, {P}, {FOUR_NOTRUMPS, 219}, {P}};
    ExpectConvCalls({{"4NT to play stands", toPlay, {}, "32.32.AK5432.Q32", P, ToConvResp(115)}});
}

// These cases check the meaning read from a call, not the choice of one. The ranges expected here
// mirror the limits used when choosing, so a changed limit in a chooser usually needs a matching
// change here.
TEST(ConvrespExplain, FiveFiveHandsAndSplinters)
{
    auto over1NT = [](int call, int type) { return std::vector<sRespCall>{{ONE_NOTRUMP, 1}, {P}, {call, type}, {P}}; };
    auto lengths = [](int suit, int low, int high) {
        // Both limits are copied into the check, which runs only after lengths has returned.
        return [=](CCallInfo const& info) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(First(info).m_length[suit], (sRange{low, high})) << "suit " << suit;
        };
    };
    const std::vector<sRespCall> pick = {{ONE_NOTRUMP, 1}, {P}, {THREE_SPADES, 196}, {P}, {FOUR_SPADES, 197}, {P}};
    const std::vector<sRespCall> set = {{ONE_NOTRUMP, 1}, {P}, {THREE_DIAMONDS, 191}, {P}, {THREE_SPADES, 198}, {P}};
    // The TP limits are joint limits less the opener's minimum of 15. Five of the set minor is bid
    // up to 31 together, so 31 - 15 = 16 at most. Six is bid from 33 to 36, so 33 - 15 = 18 and 36
    // - 15 = 21.
    ExpectConvExplanations({
        {"3D answered by 3H sets clubs", over1NT(THREE_DIAMONDS, 191), {}, THREE_HEARTS, 198, 229,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alert);
             // The bid names hearts but must be recorded as showing clubs, or later calls would
             // take the wrong suit as agreed.
             EXPECT_TRUE(First(info).m_strainShown[CLUBS]);
         }},
        {"3D answered by 3NT: two alternatives", over1NT(THREE_DIAMONDS, 191), {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 2u); }},
        {"3H passed: three hearts and a minimum", over1NT(THREE_HEARTS, 193), {}, P, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 3);
             // One below the minimum of 17 expected for the raise to game, so the pass and the
             // raise do not overlap.
             EXPECT_EQ(First(info).m_TP.m_max, 16);
         }},
        {"3H raised to 4S: three spades and a maximum", over1NT(THREE_HEARTS, 193), {}, FOUR_SPADES, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 17); }},
        {"splinter in hearts: 4H picks a minor", over1NT(THREE_HEARTS, 196), {}, FOUR_HEARTS, 197, 236,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 2u); }},
        {"splinter in hearts: 4S is natural", over1NT(THREE_HEARTS, 196), {}, FOUR_SPADES, 0, 0,
         [](CCallInfo const& info) {
             // The size is asserted, not merely expected, because the next line indexes the second
             // alternative and must not run on a shorter list.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[1].m_length[SPADES], (sRange{4, 4}));
         }},
        {"set minor: 4H shows a heart void", set, {}, FOUR_HEARTS, 199, 52, lengths(HEARTS, 0, 0)},
        {"set minor: 5D signs off", set, {}, FIVE_DIAMONDS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_max, 16); }},
        {"pick a minor: 6D with 33 to 36 together", pick, {}, SIX_DIAMONDS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP, (sRange{18, 21})); }},
        // Legal calls outside the sequence's choices: notrump to play.
        {"pick a minor: 4NT is to play", pick, {}, FOUR_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
        {"5-5 majors forcing: 3NT is to play", over1NT(THREE_SPADES, 194), {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0},
        {"5-5 majors forcing: a pass shows nothing", over1NT(THREE_SPADES, 194), {}, P, 0, 0},
    });
}

TEST(ConvrespExplain, RelayAndMinorSlamTries)
{
    const std::vector<sRespCall> relay = {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}};
    const std::vector<sRespCall> completed = {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}, {THREE_NOTRUMPS, 213},
                                              {P}};
    // The same 20 to 21 is needed in two forms: as a range when the relay bidder calls and this is
    // the partner's strength, and as meanings when the opener calls and it is his own.
    const sRange opener{20, 21};
    const tMeanings shown = OwnShown(20, 21);
    // For 4NT the upper TP limit is 32 together less the opener's maximum of 21, which gives 11.
    ExpectConvExplanations({
        {"3NT completes the relay", relay, {}, THREE_NOTRUMPS, 213, 258},
        {"4C: six clubs, slam interest", completed, {}, FOUR_CLUBS, 216, 259,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(First(info).m_TP.m_min, 10);
         },
         nullptr, opener},
        {"4NT: both minors, the TP maximum from partner's maximum", completed, {}, FOUR_NOTRUMPS, 218, 261,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP, (sRange{10, 11})); }, nullptr, opener},
        {"5C signs off: three alternatives", completed, {}, FIVE_CLUBS, 0, 262,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 3u); }, nullptr, opener},
        {"after 4C, 4H shows the heart ace and denies the diamond control", SlamTry(FOUR_CLUBS, 216), {}, FOUR_HEARTS,
         52, 66,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_ace[HEARTS], KNOWLEDGE_YES);
             // Aces are shown upward from the suit above the agreed one, so 4H over 4C has passed
             // over diamonds. 4D is the first step and skips nothing, which is why the next case
             // expects no denial.
             EXPECT_EQ(First(info).m_firstRoundControl[DIAMONDS], KNOWLEDGE_NO);
         },
         shown},
        {"after 4C, 4D denies nothing", SlamTry(FOUR_CLUBS, 216), {}, FOUR_DIAMONDS, 52, 66,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_firstRoundControl[CLUBS], KNOWLEDGE_UNKNOWN); }, shown},
        {"after 4D, 4NT is to play", SlamTry(FOUR_DIAMONDS, 216), {}, FOUR_NOTRUMPS, 219, 264, nullptr, shown},
        {"after 4C, 5D is a choice of slam", SlamTry(FOUR_CLUBS, 216), {}, FIVE_DIAMONDS, 0, 17, nullptr, shown},
        {"after 4H (short hearts), 4NT is to play", SlamTry(FOUR_HEARTS, 217), {}, FOUR_NOTRUMPS, 219, 264,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 3u);
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 3);
         },
         shown},
        {"pick a slam: 7C shows four clubs and a maximum", SlamTry(FIVE_NOTRUMPS, 220), {}, SEVEN_CLUBS, 0, 17,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 21); }, shown},
    });
    // After 4NT to play, a 6NT the computer may bid is notrump to play, not
    // a failure.
    const std::vector<sRespCall> toPlay = {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 212}, {P}, {THREE_NOTRUMPS, 213},
                                           {P}, {FOUR_DIAMONDS, 216}, {P}, {FOUR_NOTRUMPS, 219}, {P}};
    // The slam trier is on turn again here. The earlier 4D came from a suit of at least six cards,
    // and 6D is expected to repeat that length.
    ExpectConvExplanations({
        {"6NT after 4NT to play", toPlay, {}, SIX_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
        {"6D after 4NT to play: six diamonds", toPlay, {}, SIX_DIAMONDS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[DIAMONDS].m_min, 6); }},
    });
}

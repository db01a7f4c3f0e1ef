// The explanations of the defenders' conventional sequences: Robinson,
// Leaping Michaels, the 4NT takeout and the Meckwell sequences, through the
// interpretation charts and their critic.
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Checks of the first alternative.
std::function<void(CCallInfo const&)> Length(int suit, int low, int high = 13)
{
    // Captured by value, because the check runs after this factory has returned. The comparison is
    // exact, so a limit the code adds at either end fails the row; the default of 13 means no
    // upper limit.
    return [=](CCallInfo const& info) {
        EXPECT_EQ(First(info).m_length[suit], (sRange{low, high})) << "suit " << suit;
    };
}

// Checks that the strain is marked as shown, besides the exact length and total-point ranges. A
// row whose call sets no point limit has to pass the full range.
std::function<void(CCallInfo const&)> SuitAndTP(int suit, int low, int high, sRange tp)
{
    return [=](CCallInfo const& info) {
        EXPECT_TRUE(First(info).m_strainShown[suit]);
        EXPECT_EQ(First(info).m_length[suit], (sRange{low, high}));
        EXPECT_EQ(First(info).m_TP, tp);
    };
}

// Looks at the alert flag alone, so a row can also demand that a call is not alerted.
std::function<void(CCallInfo const&)> Alerted(bool alert)
{
    return [=](CCallInfo const& info) { EXPECT_EQ(info.m_alert, alert); };
}

// East's 1NT, partner's call carrying the type.
std::vector<sRespCall> OverNotrump(int call, int type) { return {{P}, {ONE_NOTRUMP, 1}, {call, type}, {P}}; }

// West's 1NT, the own call and partner's answer.
std::vector<sRespCall> Answered(int own, int ownType, int answer, int type)
{
    // Three passes put 1NT in the fourth seat. The own call is then the first seat's, the answer
    // the third seat's, and after the last pass the first seat is to call again, which is the call
    // a row explains.
    return {{P}, {P}, {P}, {ONE_NOTRUMP, 1}, {own, ownType}, {P}, {answer, type}, {P}};
}

// The first alternatives' lengths of a suit, in order.
std::vector<sRange> Lengths(CCallInfo const& info, int suit)
{
    // Keeps the order in which the code lists its alternatives; comparing whole vectors therefore
    // checks their number and order as well.
    std::vector<sRange> lengths;
    for (CMeaning const& m : info.m_alternatives) lengths.push_back(m.m_length[suit]);
    return lengths;
}

}  // namespace

// Each row holds an auction with the types of its calls, the call to explain, the expected type
// and label, and a check of the meaning. Type 174 marks the Robinson call and 175 the relay
// answer, so the 175 expected in the first rows is what the rebid rows feed back in as partner's
// type.
TEST(ConvrespExplainDefences, Robinson)
{
    // For calls that limit length but leave total points open.
    const sRange anyTP{0, CMeaning::m_maxPossibleTP};
    ExpectConvExplanations({
        {"double: 2C is pass or correct, alerted", OverNotrump(DBL, 174), {}, TWO_CLUBS, 175, 214, Alerted(true)},
        {"double: 2D asks for the major, not alerted", OverNotrump(DBL, 174), {}, TWO_DIAMONDS, 175, 215,
         Alerted(false)},
        {"double: 2S shows five spades, three hearts at most", OverNotrump(DBL, 174), {}, TWO_SPADES, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 5);
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 3);
         }},
        {"2C: 2H is preference", OverNotrump(TWO_CLUBS, 174), {}, TWO_HEARTS, 0, 17, Length(HEARTS, 2)},
        {"2C: a pass shows six clubs", OverNotrump(TWO_CLUBS, 174), {}, P, 0, 0, Length(CLUBS, 6)},
        {"2C: 2NT relays with 11", OverNotrump(TWO_CLUBS, 174), {}, TWO_NOTRUMPS, 175, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 11); }},
        {"2D: 2H asks, alerted", OverNotrump(TWO_DIAMONDS, 174), {}, TWO_HEARTS, 175, 215, Alerted(true)},
        {"2H: 2S shows six spades and a singleton heart", OverNotrump(TWO_HEARTS, 174), {}, TWO_SPADES, 0, 0,
         [](CCallInfo const& info) {
             // Partner's 2H makes hearts the major in question, so the heart limit of one comes
             // from partner's strain and the six spades from the call.
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 6);
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 1);
         }},
        {"2H: 2NT asks for the minor, short or long in hearts", OverNotrump(TWO_HEARTS, 174), {}, TWO_NOTRUMPS, 175,
         216,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alert);
             // The two ranges meet at 2 and 3 and together cover every heart length: 2NT denies
             // nothing in hearts, but keeps the short and the long hand apart.
             EXPECT_EQ(Lengths(info, HEARTS), (std::vector<sRange>{{0, 2}, {3, 13}}));
         }},
        {"2NT: 4D shows four diamonds and values", OverNotrump(TWO_NOTRUMPS, 174), {}, FOUR_DIAMONDS, 0, 0,
         SuitAndTP(DIAMONDS, 4, 13, {10, CMeaning::m_maxPossibleTP})},
        {"2NT: 3NT is to play", OverNotrump(TWO_NOTRUMPS, 174), {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
        // The Robinson bidder after the relay.
        {"own 2C, 2NT relay: 3D shows five spades, minimum", Answered(TWO_CLUBS, 174, TWO_NOTRUMPS, 175), {},
         THREE_DIAMONDS, 0, 0,
         [](CCallInfo const& info) {
             // Diamonds here stand for the spades, not for a diamond suit. The three level caps
             // the hand at 12 TP, and the same step at the four level starts at 13.
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 5);
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 4);
             EXPECT_EQ(First(info).m_TP.m_max, 12);
         }},
        {"own 2C, 2NT relay: 4D the same with 13", Answered(TWO_CLUBS, 174, TWO_NOTRUMPS, 175), {}, FOUR_DIAMONDS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 13); }},
        {"own double, 2C: a pass shows five clubs", Answered(DBL, 174, TWO_CLUBS, 175), {}, P, 0, 0,
         [](CCallInfo const& info) {
             // The relay promised no suit, so a pass is itself the choice of clubs, with diamonds
             // held to four.
             EXPECT_EQ(First(info).m_length[CLUBS].m_min, 5);
             EXPECT_EQ(First(info).m_length[DIAMONDS].m_max, 4);
         }},
        {"own 2D, 2H: a pass shows six hearts", Answered(TWO_DIAMONDS, 174, TWO_HEARTS, 175), {}, P, 0, 0,
         SuitAndTP(HEARTS, 6, 13, anyTP)},
        // The minor named after partner's 2NT asked for it.
        {"own 2H, 2NT asks: 3C shows four clubs", Answered(TWO_HEARTS, 174, TWO_NOTRUMPS, 175), {}, THREE_CLUBS, 0, 0,
         SuitAndTP(CLUBS, 4, 13, anyTP)},
    });
}

// Both auctions start from a 2H opening, so the major is spades in each. They differ in partner's
// strain: 3H equals LHO's suit at the three level and opens the stopper rows, while 4C skips them
// and makes clubs the second suit.
TEST(ConvrespExplainDefences, LeapingMichaels)
{
    // LHO opened 2H; partner's 3H asks for a stopper.
    const std::vector<sRespCall> cuebid = {{P}, {TWO_HEARTS}, {THREE_HEARTS, 202}, {P}};
    // LHO opened 2H; partner's 4C shows clubs and spades.
    const std::vector<sRespCall> leap = {{P}, {TWO_HEARTS}, {FOUR_CLUBS, 202}, {P}};
    ExpectConvExplanations({
        {"cuebid: 3NT shows a heart stopper", cuebid, {}, THREE_NOTRUMPS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_stoppers[HEARTS].m_min, STOPPER_FULL); }},
        {"cuebid: 5C without a stopper, with values", cuebid, {}, FIVE_CLUBS, 0, 0,
         [](CCallInfo const& info) {
             // The same denial of a full stopper at 4C would cap the hand at 7 TP; 5C starts where
             // that ends.
             EXPECT_EQ(First(info).m_stoppers[HEARTS].m_max, STOPPER_HALF);
             EXPECT_EQ(First(info).m_TP.m_min, 8);
         }},
        {"cuebid: 4D falls to the general rows", cuebid, {}, FOUR_DIAMONDS, 0, 0,
         [](CCallInfo const& info) {
             // 4D is none of the calls the stopper rows name, nor a spade or heart bid, so it runs
             // through to the end and keeps the default stopper range and no spade length.
             EXPECT_EQ(First(info).m_stoppers[HEARTS], sStopperRange());
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 0);
         }},
        {"leap: a pass denies spade support", leap, {}, P, 0, 0, Length(SPADES, 0, 2)},
        {"leap: 4S is the cheapest spade bid, a limited raise", leap, {}, FOUR_SPADES, 0, 0,
         SuitAndTP(SPADES, 3, 13, {0, 12})},
        {"leap: the cuebid forces with support and values", leap, {}, FOUR_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             // 4H is the cheapest bid in the opening suit over 4C. It sets the forcing flag, which
             // the 4S raise does not.
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 3);
             EXPECT_EQ(First(info).m_TP.m_min, 13);
         }},
        {"leap: 4NT is Blackwood for clubs", leap, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK, 27, Length(CLUBS, 3)},
        {"leap: 5C, the cheapest club bid, needs six points", leap, {}, FIVE_CLUBS, 0, 0,
         [](CCallInfo const& info) {
             // Over 4C the first club bid available is 5C, so the level alone does not make it
             // strong: the floor is 6 TP, and 13 applies only to a higher club bid.
             EXPECT_EQ(First(info).m_length[CLUBS].m_min, 3);
             EXPECT_EQ(First(info).m_TP.m_min, 6);
         }},
        {"leap: 5S is strong", leap, {}, FIVE_SPADES, 0, 0,
         [](CCallInfo const& info) {
             // 4S was still available, so 5S is a jump and takes the floor of 13 TP where 4S has a
             // ceiling of 12.
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 3);
             EXPECT_EQ(First(info).m_TP.m_min, 13);
         }},
    });
    // Over RHO's 2H opening partner balanced with the leap: no cuebid rows.
    sConvAuction balanced({{P}, {P}, {P}, {TWO_HEARTS}, {P}, {P}, {THREE_HEARTS, 202}, {P}});
    // The same 5C gave STOPPER_HALF as its upper limit when LHO had opened. Here the opener is
    // RHO, the stopper rows are skipped, and the limit stays at STOPPER_DOUBLE.
    EXPECT_EQ(balanced.mExplain(FIVE_CLUBS).m_alternatives.front().m_stoppers[HEARTS].m_max, STOPPER_DOUBLE);
}

// The first auction tests the answer to 4NT, the second the 4NT bidder's next call. The second
// extends the first with 5C under type 222, the type the first row expects for that bid.
TEST(ConvrespExplainDefences, FourNotrumpTakeout)
{
    const std::vector<sRespCall> takeout = {{P}, {FOUR_SPADES}, {FOUR_NOTRUMPS, 221}, {P}};
    const std::vector<sRespCall> preferred = {{P}, {FOUR_SPADES}, {FOUR_NOTRUMPS, 221}, {P}, {FIVE_CLUBS, 222}, {P}};
    ExpectConvExplanations({
        {"5C is preference", takeout, {}, FIVE_CLUBS, 222, 17, Length(CLUBS, 3)},
        {"a pass leaves 4NT to play", takeout, {}, P, 0, 0},
        {"5NT is to play", takeout, {}, FIVE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
        {"after 5C: a pass shows five clubs", preferred, {}, P, 0, 0, Length(CLUBS, 5)},
        {"after 5C: 5D is the next step, short clubs", preferred, {}, FIVE_DIAMONDS, 0, 0, Length(CLUBS, 0, 3)},
        {"after 5C: 6C shows five and values", preferred, {}, SIX_CLUBS, 0, 0,
         [](CCallInfo const& info) {
             // Bids up to the five level return earlier with a ceiling of three clubs. Only from
             // the six level does a suit bid promise five cards and 16 TP, so 5D and 6C say
             // opposite things about clubs.
             EXPECT_EQ(First(info).m_length[CLUBS].m_min, 5);
             EXPECT_EQ(First(info).m_TP.m_min, 16);
         }},
        {"after 5C: 6NT is to play", preferred, {}, SIX_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 16); }},
    });
}

TEST(ConvrespExplainDefences, Meckwell)
{
    const std::vector<sRespCall> doubled = OverNotrump(DBL, 234);
    const std::vector<sRespCall> minorMajor = OverNotrump(TWO_CLUBS, 240);
    // Type 238 on partner's 2H is the one the minor-and-major rows below expect for that answer,
    // so this auction carries the sequence one round further.
    const std::vector<sRespCall> passOrCorrect = Answered(TWO_CLUBS, 240, TWO_HEARTS, 238);
    const std::vector<sRespCall> bothMajors = Answered(DBL, 234, TWO_CLUBS, 237);
    // The 1NT sits in the third seat here. The fourth seat doubles, the second relays with 2C, the
    // fourth shows both majors with 2H, and the second is to call.
    const std::vector<sRespCall> majorsShown = {{P}, {P}, {ONE_NOTRUMP, 1}, {DBL, 234}, {P}, {TWO_CLUBS, 237},
                                                {P}, {TWO_HEARTS, 239}, {P}};
    ExpectConvExplanations({
        {"double: 2C relays, alerted", doubled, {}, TWO_CLUBS, 237, 275, Alerted(true)},
        {"double: a pass converts with 10", doubled, {}, P, 0, 8,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_min, 10); }},
        {"double: 2H is a good six-card suit", doubled, {}, TWO_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             // Length alone is not enough for a suit bid over the double: the honor and point
             // floors are separate limits on the same suit.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 6);
             EXPECT_EQ(First(info).m_suitHonors[HEARTS].m_min, 3);
             EXPECT_EQ(First(info).m_suitHCP[HEARTS].m_min, 3);
         }},
        {"2C and a major: 2H is pass or correct", minorMajor, {}, TWO_HEARTS, 238, 214,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alert);
             // With three or more clubs the hand has a pass or a club raise instead, so 2H denies
             // them.
             EXPECT_EQ(First(info).m_length[CLUBS].m_max, 2);
         }},
        {"2C and a major: 3C raises with 11", minorMajor, {}, THREE_CLUBS, 0, 0,
         SuitAndTP(CLUBS, 3, 13, {11, CMeaning::m_maxPossibleTP})},
        {"2C and a major: a pass has three readings", minorMajor, {}, P, 0, 0,
         [](CCallInfo const& info) {
             // The first reading is a real club fit; the other two hold exactly two clubs and are
             // short in one major.
             EXPECT_EQ(Lengths(info, CLUBS), (std::vector<sRange>{{3, 13}, {2, 2}, {2, 2}}));
             EXPECT_EQ(Lengths(info, HEARTS), (std::vector<sRange>{{0, 13}, {0, 2}, {0, 13}}));
             // The readings are not mirror images. Six spades with short hearts would bid 2S,
             // hence the cap of five spades, but 2H is pass or correct and shows no long hearts,
             // so the last reading leaves hearts open.
             EXPECT_EQ(Lengths(info, SPADES), (std::vector<sRange>{{0, 13}, {0, 5}, {0, 2}}));
             // Checked because partner's minor is clubs: 2D would then show six diamonds, so a
             // pass holds five at most.
             EXPECT_EQ(info.m_alternatives[2].m_length[DIAMONDS].m_max, 5);
         }},
        {"pass or correct: a pass shows the hearts", passOrCorrect, {}, P, 0, 0, Length(HEARTS, 4)},
        {"pass or correct: 2S shows the spades", passOrCorrect, {}, TWO_SPADES, 0, 0, Length(SPADES, 4)},
        {"pass or correct: 3C is strong", passOrCorrect, {}, THREE_CLUBS, 0, 0,
         SuitAndTP(CLUBS, 5, 13, {15, CMeaning::m_maxPossibleTP})},
        {"both majors: a pass picks hearts, three readings", majorsShown, {}, P, 0, 0,
         [](CCallInfo const& info) {
             // Hearts are at least as long as spades in each pair: 2 against at most 2, 3 against
             // at most 3, and 4 or more against at most 4.
             EXPECT_EQ(Lengths(info, HEARTS), (std::vector<sRange>{{2, 2}, {3, 3}, {4, 13}}));
             EXPECT_EQ(Lengths(info, SPADES), (std::vector<sRange>{{0, 2}, {0, 3}, {0, 4}}));
             // The strain is marked before the readings are copied, so all three must carry it.
             for (CMeaning const& m : info.m_alternatives) EXPECT_TRUE(m.m_strainShown[HEARTS]);
         }},
        {"both majors: 3S invites", majorsShown, {}, THREE_SPADES, 0, 0, SuitAndTP(SPADES, 4, 13, {10, 12})},
        {"both majors: 4H is game", majorsShown, {}, FOUR_HEARTS, 0, 0,
         SuitAndTP(HEARTS, 4, 13, {13, CMeaning::m_maxPossibleTP})},
    });
    // A notrump bid over the double, a diamond bid over the both-majors
    // answer and a jump over the relay carry no alternative.
    for (auto const& [calls, call] :
         {std::pair{doubled, TWO_NOTRUMPS}, std::pair{majorsShown, THREE_DIAMONDS}, std::pair{bothMajors, THREE_SPADES}}) {
        // Kept out of the table because there is no first alternative to check here. Over the
        // double, 2NT is neither a pass nor a suit bid; over the majors, 3D is no major. Both end
        // in an empty list, and the streamed call tells which case failed.
        sConvAuction auction(calls);
        EXPECT_TRUE(ByTheModule(auction, call).m_alternatives.empty()) << call;
    }
}

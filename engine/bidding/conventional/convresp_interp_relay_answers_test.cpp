// The explanations around Crowhurst, the Wolff relay and McCabe: the module's
// own answer for each call.
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

struct sModuleCase {
    const char* what;
    std::vector<sRespCall> calls;
    int call;
    int type;
    std::function<void(CCallInfo const&)> check;
};

void ExpectModuleExplanations(std::vector<sModuleCase> const& cases)
{
    for (sModuleCase const& c : cases) {
        SCOPED_TRACE(c.what);
        const CCallInfo info = ByTheModule(sConvAuction(c.calls), c.call);
        EXPECT_EQ(info.m_type, c.type);
        if (c.check) c.check(info);
    }
}

auto Length(int suit, sRange range)
{
    return [=](CCallInfo const& info) {
        ASSERT_FALSE(info.m_alternatives.empty());
        EXPECT_EQ(First(info).m_length[suit], range);
    };
}

}  // namespace

TEST(ConvrespRelayAnswers, CrowhurstAndWolff)
{
    // 1H - 1S - 1NT - 2C: the opener answers.
    const std::vector<sRespCall> crowhurst = {{ONE_HEART, 1}, {P}, {ONE_SPADE}, {P},
                                              {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 167}, {P}};
    // 1H - 1S - 2NT - 3C (Wolff): the opener answers; then 3D - 3H.
    const std::vector<sRespCall> wolff = {{ONE_HEART, 1}, {P}, {ONE_SPADE}, {P},
                                          {TWO_NOTRUMPS}, {P}, {THREE_CLUBS, 182}, {P}};
    const std::vector<sRespCall> wolffAnswered = {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {TWO_NOTRUMPS}, {P},
                                                  {THREE_CLUBS, 182}, {P}, {THREE_DIAMONDS, 190}, {P}};
    ExpectModuleExplanations({
        {"Crowhurst 2NT: 15 and game forcing", crowhurst, TWO_NOTRUMPS, 0,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(First(info).m_HCP.m_min, 15);
         }},
        {"Crowhurst 2S: three spades", crowhurst, TWO_SPADES, 0, Length(SPADES, {3, 3})},
        {"Crowhurst 2D: five hearts denied by the opening's four", crowhurst, TWO_DIAMONDS, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[SPADES].m_max, 2);
             EXPECT_EQ(First(info).m_length[HEARTS], (sRange{4, 4}));
         }},
        {"Wolff 3C: 3D denies three spades", wolff, THREE_DIAMONDS, 190, Length(SPADES, {0, 2})},
        {"Wolff 3C: 3S is three spades", wolff, THREE_SPADES, 190, Length(SPADES, {3, 3})},
        {"Wolff 3C: a pass tells nothing", wolff, P, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alternatives.empty()); }},
        {"after 3D: a pass shows diamonds", wolffAnswered, P, 0, Length(DIAMONDS, {5, 13})},
        {"after 3D: 3S is six spades, weak", wolffAnswered, THREE_SPADES, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 6);
             EXPECT_EQ(First(info).m_TP.m_max, 6);
         }},
        // A notrump bid above 3NT is to play, not a failure.
        {"after 3D: 6NT is to play", wolffAnswered, SIX_NOTRUMPS, 0,
         [](CCallInfo const& info) {
             EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]);
             EXPECT_EQ(First(info).m_TP.m_min, 7);
         }},
    });
}

TEST(ConvrespRelayAnswers, McCabe)
{
    // North's weak 2H doubled, South's McCabe 2NT, North's 3C puppet.
    const std::vector<sRespCall> mccabe = {{TWO_HEARTS, 1}, {DBL}, {TWO_NOTRUMPS}, {P}, {THREE_CLUBS, 206}, {P}};
    ExpectModuleExplanations({
        {"a pass plays clubs", mccabe, P, 0, Length(CLUBS, {6, 13})},
        {"the opening suit invites", mccabe, THREE_HEARTS, 0,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(First(info).m_TP.m_min, 16);
         }},
        {"3D plays diamonds", mccabe, THREE_DIAMONDS, 0, Length(HEARTS, {0, 2})},
        // 3NT is to play, not a failure.
        {"3NT is to play", mccabe, THREE_NOTRUMPS, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[NOTRUMP]); }},
    });
}

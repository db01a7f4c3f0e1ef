// The high-level conventions: answers to Namyats, the relay completed, the
// answer to a 4NT takeout and the rebid after it, and 4NT to play, through
// the real choice and critics; and the explanation of the Namyats answers.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Chain(45) is 41 + 44 = 85 letters n and a final y. Neighbouring positions differ by a single n,
// so the path shows which convention made the call.
std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

const std::string kNamyats = Chain(45), kNamyatsRelay = Chain(46), kTakeout = Chain(71), kTakeoutRebid = Chain(72),
                  kToPlay = Chain(73);

}  // namespace

TEST(ConvresHighLevel, NamyatsAnswers)
{
    const std::vector<sRespCall> hearts = {{FOUR_CLUBS, 184}, {P}};
    const std::vector<sRespCall> spades = {{FOUR_DIAMONDS, 184}, {P}};
    // Doubled quick tricks against the count of -1: three aces give 6, over the slam bar of 5 but
    // not the 4NT bar of 7. A king in place of one ace gives 5, over neither. The spade void adds
    // 3, so that hand's 7 misses the slam bar of 9.
    const char* path = kNamyats.c_str();
    // Three hearts and nothing else to count: the quick tricks decide
    // against a count of -1.
    ExpectConvCalls({
        {"five quick tricks: Blackwood", hearts, {}, "AK2.432.AK32.A32", FOUR_NOTRUMPS, path},
        {"three quick tricks: slam", hearts, {}, "A32.432.A432.A32", SIX_HEARTS, path},
        {"two and a half: game", hearts, {}, "A32.432.K432.A32", FOUR_HEARTS, path},
        {"a spade void needs more", spades, {}, ".A432.K5432.AK32", FOUR_SPADES, path},
    });
    // The opener speaks again here. Its own 4D decides the 4S in mNamyatsRelayCall, not the length
    // of its spades.
    sConvAuction relay({{FOUR_DIAMONDS, 184}, {P}, {FOUR_HEARTS, 185}, {P}});
    const sRespChoice choice = relay.mChoose("AKQJ432.A2.32.32");
    EXPECT_EQ(choice.call, FOUR_SPADES);
    EXPECT_EQ(choice.path, kNamyatsRelay);
}

TEST(ConvresHighLevel, FourNotrumpTakeoutAndToPlay)
{
    const std::vector<sRespCall> takeout = {{P}, {FOUR_SPADES}, {FOUR_NOTRUMPS, 221}, {P}};
    // Eight is exactly the total mFourNTTakeoutCall asks for, so the 4S bidder's promise meets it
    // alone. Six clubs and two diamonds then make hearts the candidate, and four hearts outnumber
    // the two diamonds.
    auto eightSpades = [](CMeaning& m) { m.m_length[SPADES].m_min = 8; };
    const std::vector<sRespCall> overEightSpades = {{P}, {FOUR_SPADES, 0, eightSpades}, {FOUR_NOTRUMPS, 221}, {P}};
    // The 4NT bidder is to speak after these calls, so the hands reach mFourNTTakeoutRebidCall,
    // where the fifth club separates the slam raise from the next step.
    const std::vector<sRespCall> clubsPreferred = {{P}, {FOUR_SPADES}, {FOUR_NOTRUMPS, 221}, {P}, {FIVE_CLUBS, 222},
                                                   {P}};
    const char* path = kTakeout.c_str();
    ExpectConvCalls({
        {"five clubs, three diamonds", takeout, {}, "32.432.K32.QJ432", FIVE_CLUBS, path},
        {"four-four, more in diamonds", takeout, {}, "32.432.KQ32.J432", FIVE_DIAMONDS, path},
        {"four-four, equal points", takeout, {}, "32.432.K432.K432", FIVE_CLUBS, path},
        {"eight spades against, six clubs and four hearts: hearts", overEightSpades, {}, "2.K432.32.KJ5432",
         FIVE_HEARTS, path},
        {"the preference with four clubs: the next step", clubsPreferred, {}, "A.AKQJ.AKQJ.5432", FIVE_DIAMONDS,
         kTakeoutRebid.c_str()},
        {"the preference with five clubs and eleven tricks: slam", clubsPreferred, {}, "A.AKQJ2.AK.KQJ32",
         SIX_CLUBS, kTakeoutRebid.c_str()},
        {"4NT to play without judgement: pass", {{ONE_NOTRUMP, 1}, {P}, {FOUR_NOTRUMPS, 219}, {P}}, {},
         "AK2.K32.Q32.A432", P, kToPlay.c_str()},
    });
}

TEST(ConvresHighLevelExplain, NamyatsAnswers)
{
    const std::vector<sRespCall> hearts = {{FOUR_CLUBS, 184}, {P}};
    ExpectConvExplanations({
        {"4NT asks for aces with a heart", hearts, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK, 27,
         [](CCallInfo const& info) {
             // The 17 belongs to the explanation; mNamyatsCall picks 4NT by quick tricks and has
             // no such floor.
             EXPECT_EQ(First(info).m_HCP.m_min, 17);
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 1);
         }},
        {"6H shows at least one heart", hearts, {}, SIX_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 1);
             EXPECT_EQ(First(info).m_TP.m_min, 14);
         }},
        {"a pass shows nothing", hearts, {}, P, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP, CMeaning().m_HCP); }},
    });
}

// Random opening leads of two tables on two threads draw from the one
// generator of the program run: no draw is lost or taken twice, so together
// they are the generator's first draws from the seed 1. This test must stay
// the only one in its program that leads at random. Also built under
// ThreadSanitizer (label tsan).
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "engine/play/opening_lead_situation.h"
#include "engine/situations/play_situation_test_support.h"

namespace {

constexpr int kLeadsPerThread = 300;
constexpr const char* kHand = "AK2.Q52.J94.7532";

struct sRandomLeadTable : sPlayTable {
    sRandomLeadTable()
    {
        mContract(FOUR_HEARTS, SOUTH);
        m_profiles[EAST_WEST].m_randomPlay = true;
        ParsePbnHand(kHand, m_hand);
    }
    COpeningLeadSituation mSituation()
    {
        return COpeningLeadSituation(WEST, m_dealer, m_vulnerability, m_partScores, m_callView, m_numCalls,
                                     m_declarer, m_doubling, m_scoreType, m_profiles, m_hand, m_interpretations,
                                     m_meanings, m_callInfoView, m_callMeaningView, m_communicator,
                                     m_contractFromAuction, m_contract, m_trump, m_declarer, m_dummy);
    }
};

using tCount = std::map<int, int>;

void Lead(tCount& counts)
{
    sRandomLeadTable table;
    CTestMarks marks;
    for (int i = 0; i < kLeadsPerThread; ++i) {
        COpeningLeadSituation situation = table.mSituation();
        const sCard card = situation.mHintOpeningLead(marks);
        ++counts[card.suit * 8192 + card.rank];
    }
}

TEST(RandomOpeningLead, TwoThreadsShareTheGeneratorWithoutLosingDraws)
{
    tCount a, b;
    std::thread t1([&] { Lead(a); });
    std::thread t2([&] { Lead(b); });
    t1.join();
    t2.join();
    for (const auto& [card, count] : b) a[card] += count;

    tCount expected;
    sRandomLeadTable table;
    const COpeningLeadSituation situation = table.mSituation();
    sPlayRandom seed;
    for (int i = 0; i < 2 * kLeadsPerThread; ++i) {
        const sCard card = situation.mRandomOpeningLeadForDraw(seed.mDraw());
        ++expected[card.suit * 8192 + card.rank];
    }
    EXPECT_EQ(a, expected);
}

}  // namespace

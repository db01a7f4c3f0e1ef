// What the strong-club rebid and asking-bid tests share: an auction (North
// deals, North-South play the strong club, East-West Standard American) whose
// calls carry the types and meanings the earlier charts would have given
// them, and the runners of the tables of cases through the real chooser,
// critics and interpretation charts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/responses/resp_test_fixture.h"

// Each test fixture of this binary keeps its names apart from the others'.
namespace strong_club_auction_cases {

// The strong 1C opening: 16 HCP or more, nothing said of clubs.
inline sRespCall Strong1C()
{
    return {ONE_CLUB, TYPE_OPENING_BID, [](CMeaning& m) {
                m.m_strainShown[CLUBS] = false;
                m.m_HCP = {16, CMeaning::m_maxPossibleHCP};
                m.m_TP = {16, CMeaning::m_maxPossibleTP};
            }};
}

// A positive response: five cards or more in its suit, 8 HCP or more.
inline sRespCall Positive(int call, int type = TYPE_NEW_SUIT)
{
    return {call, type, [call](CMeaning& m) {
                m.m_strainShown[call % 16] = true;
                if (call % 16 != NOTRUMP) m.m_length[call % 16].m_min = 5;
                m.m_HCP = {8, CMeaning::m_maxPossibleHCP};
            }};
}

// A call with its type and what it shows of the caller's suit lengths
// (a bid shows its strain).
inline sRespCall Typed(int call, int type) { return {call, type}; }

inline const sRespCall kP{PASS};

struct sPrecisionAuction : sResponseAuction {
    explicit sPrecisionAuction(std::vector<sRespCall> const& calls, tSlotValues const& ours = {})
        : sResponseAuction(sAgreements{mWithSystem(ours)}, STANDARD_AMERICAN)
    {
        table.m_profiles[EAST_WEST].m_conventionCard.mResetToRequiredConventionsForSystem(STANDARD_AMERICAN);
        for (sRespCall const& c : calls) mAdd(c);
    }

    // Adds the call; what it shows joins what its caller showed before, as
    // the table's record of each player's calls does.
    void mAdd(sRespCall const& c)
    {
        const ePlayer caller = table.mToAct();
        const CMeaning before = table.m_meanings[caller];
        mCall(c);
        table.m_meanings[caller] = before;
        table.m_meanings[caller] &= (*table.m_callMeanings)[table.m_numCalls - 1];
    }

    static tSlotValues mWithSystem(tSlotValues const& ours)
    {
        tSlotValues slots{{BIDDING_SYSTEM, PRECISION}};
        slots.insert(slots.end(), ours.begin(), ours.end());
        return slots;
    }
};

struct sPrecisionCase {
    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    const char* hand;
    int call;
    const char* path;
};

// Each hand makes the call by the path, through the chart named.
inline void ExpectPrecisionCalls(std::vector<sPrecisionCase> const& cases, const char* chart)
{
    for (sPrecisionCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sPrecisionAuction auction(c.calls, c.ours);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, chart);
        EXPECT_EQ(choice.path, c.path);
    }
}

struct sSuitabilityCase {
    const char* what;
    std::vector<sRespCall> calls;
    bool suitable;
};

// The module's test (on the situation of a strong hand) takes each auction or not.
template <class TTest>
void ExpectSuitability(std::vector<sSuitabilityCase> const& cases, TTest test)
{
    for (sSuitabilityCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sPrecisionAuction auction(c.calls);
        CBiddingSituation situation = auction.table.mAnalysed("AK43.KQ4.AJ4.K43");
        EXPECT_EQ(test(situation), c.suitable);
    }
}

struct sPrecisionExplainCase {
    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    int call;
    int type;
    int convention;
    bool alert;
    // What the one meaning shows; none is expected where it is empty.
    std::function<void(CMeaning const&)> check;
};

// Each call is explained by the module's view TView with the codes and the
// meaning given (and forcing where the module makes every call forcing); the
// table's explanation comes from the same module.
template <class TView>
void ExpectPrecisionExplanations(std::vector<sPrecisionExplainCase> const& cases, bool forcing = false)
{
    for (sPrecisionExplainCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sPrecisionAuction auction(c.calls, c.ours);
        CBiddingSituation situation = auction.table.mAnalysed("AK43.KQ4.AJ4.K43");
        CTestMarks marks;
        const CCallInfo info = TView(situation).mInterpret(c.call, marks);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        EXPECT_EQ(info.m_alert, c.alert);
        if (forcing) {
            EXPECT_TRUE(info.m_forcing);
        }
        EXPECT_EQ(auction.mExplain(c.call).m_type, c.type);
        ASSERT_EQ(info.m_alternatives.size(), c.check ? 1u : 0u);
        if (c.check) c.check(info.m_alternatives.front());
    }
}

// The call is open to the player to act.
inline bool LegalNow(CBiddingSituation const& situation, int call)
{
    return call == PASS || (call == DBL && situation.m_doubleAllowed) ||
           (call == REDOUBLE && situation.m_redoubleAllowed) || (mIsBid(call) && call >= situation.m_lowestBid);
}

// Deterministic hands for sweeps: a shuffled deck dealt thirteen at a time
// (PBN, spades first).
class CHandSweep {
public:
    explicit CHandSweep(unsigned seed) : m_state(seed) {}

    std::string mNext()
    {
        int deck[52];
        for (int i = 0; i < 52; ++i) deck[i] = i;
        for (int i = 51; i > 0; --i) {
            const int j = static_cast<int>(mDraw() % static_cast<unsigned>(i + 1));
            std::swap(deck[i], deck[j]);
        }
        std::string suits[4];
        static constexpr const char* kRanks = "AKQJT98765432";
        bool held[52] = {};
        for (int i = 0; i < 13; ++i) held[deck[i]] = true;
        for (int card = 0; card < 52; ++card)
            if (held[card]) suits[card / 13] += kRanks[card % 13];
        return suits[0] + "." + suits[1] + "." + suits[2] + "." + suits[3];
    }

private:
    unsigned mDraw()
    {
        m_state = m_state * 1103515245u + 12345u;
        return m_state >> 8;
    }
    unsigned m_state;
};

// The walk of the compute situation TCompute for each of `count` sweep
// hands: it throws nothing and names a call open to the player, without the
// critic's help.
template <class TCompute>
void ExpectLegalWalks(sPrecisionAuction& auction, CHandSweep& hands, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string hand = hands.mNext();
        SCOPED_TRACE(hand);
        CBiddingSituation situation = auction.table.mAnalysed(hand);
        CTestMarks marks;
        std::string path;
        int call = INVALID_BID;
        EXPECT_NO_THROW(call = TCompute(situation).mCompute(marks, false, path));
        EXPECT_TRUE(LegalNow(situation, call)) << call;
    }
}

}  // namespace strong_club_auction_cases

using namespace strong_club_auction_cases;

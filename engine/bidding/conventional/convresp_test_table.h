// The conventional continuations' tests: an auction (North deals, both sides
// play SAYC) whose calls carry the type codes their explanations gave them,
// with the player to act's partnership agreements, partner's shown HCP and
// further settings of the two players' meanings; the two questions asked
// through the real choice and critics.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/responses/resp_test_fixture.h"

// Settings of partner's and the bidder's meanings.
using tMeanings = std::function<void(CMeaning& partner, CMeaning& own)>;

// Partner has agreed the suit.
inline tMeanings Agreed(int suit)
{
    return [=](CMeaning& partner, CMeaning&) { partner.m_bestFit = static_cast<eSuit>(suit); };
}

struct sConvAuction : sResponseAuction {
    sConvAuction(std::vector<sRespCall> const& calls, tSlotValues const& ours = {}, sRange partnerHCP = {15, 17},
                 tMeanings const& meanings = nullptr)
        : sResponseAuction(sAgreements{ours}, SAYC)
    {
        for (sRespCall const& c : calls) mCall(c);
        const ePlayer bidder = table.mToAct();
        CMeaning& partner = table.m_meanings[(bidder + 2) % 4];
        partner.m_HCP = partnerHCP;
        partner.m_TP = partnerHCP;
        if (meanings) meanings(partner, table.m_meanings[bidder]);
    }

    // The situation with the general and interpretation analyses (no hand).
    CBiddingSituation mAnalysedSituation() const
    {
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);
        return situation;
    }
};

struct sConvCase {
    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    const char* hand;
    int call;
    std::string path;
    tMeanings meanings = nullptr;
    sRange partnerHCP{15, 17};
};

// Each hand makes the call by the path through the chart named.
inline void ExpectConvCalls(std::vector<sConvCase> const& cases, const char* chart = "Convresp")
{
    for (sConvCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sConvAuction auction(c.calls, c.ours, c.partnerHCP, c.meanings);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, chart);
        EXPECT_EQ(choice.path, c.path);
    }
}

struct sConvExplainCase {
    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    int call;
    int type;
    int label;
    std::function<void(CCallInfo const&)> check = nullptr;
    tMeanings meanings = nullptr;
    sRange partnerHCP{15, 17};
};

// Each call is explained through the interpretation charts and their critic
// with the type and label given and as the check expects.
inline void ExpectConvExplanations(std::vector<sConvExplainCase> const& cases)
{
    for (sConvExplainCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sConvAuction auction(c.calls, c.ours, c.partnerHCP, c.meanings);
        const CCallInfo info = auction.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.label);
        ASSERT_FALSE(info.m_alternatives.empty());
        if (c.check) c.check(info);
    }
}

// Each hand makes the call by the path through the Convresp flowchart
// itself, before the critics: for walks entered by other modules' hand-overs.
inline void ExpectConvWalks(std::vector<sConvCase> const& cases)
{
    for (sConvCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sConvAuction auction(c.calls, c.ours, c.partnerHCP, c.meanings);
        CBiddingSituation situation = auction.table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string path;
        EXPECT_EQ(CConvrespComputeSituation(situation).mCompute(marks, true, path), c.call);
        EXPECT_EQ(path, c.path);
    }
}

// The module's own explanation of the call, before the interpretation
// critic narrows it.
inline CCallInfo ByTheModule(sConvAuction const& auction, int call)
{
    CBiddingSituation situation = auction.mAnalysedSituation();
    CTestMarks marks;
    return CConvrespInterpSituation(situation).mInterpret(call, marks);
}

// The walk of the Convresp flowchart itself, whichever chart the choice
// would take: the call before the critics and the path.
inline sRespChoice WalkConvresp(sConvAuction& auction, const char* hand)
{
    CBiddingSituation situation = auction.table.mAnalysed(hand);
    sRespChoice choice;
    choice.call = CConvrespComputeSituation(situation).mCompute(choice.marks, true, choice.path);
    return choice;
}

// Each hand makes the call, chosen by Convresp through the real choice and
// critics, whatever the path.
struct sChosenCase {
    const char* what;
    std::vector<sRespCall> calls;
    const char* hand;
    int call;
};

inline void ExpectChosenCalls(std::vector<sChosenCase> const& cases)
{
    for (sChosenCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sConvAuction auction(c.calls);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "Convresp");
    }
}

inline CMeaning const& First(CCallInfo const& info) { return info.m_alternatives.front(); }

// Shorthands of the auctions.
constexpr int P = PASS;

// What the responders' tests share: an auction (North deals) whose calls
// carry the types and meanings the test gives them, as the explanations of
// other charts would have left them, and the two questions asked of the
// charts through the real choice and critics: which call a hand makes (with
// the chart and the path), and how a call is explained.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/opening/opening_test_table.h"

using tShows = std::function<void(CMeaning&)>;

// One call of a test auction: the call, the type its explanation carried and
// what it showed of its caller (left as a bid showing its strain when empty).
struct sRespCall {
    int call;
    int type = 0;
    tShows shows = nullptr;
};

// Partner's opening of one suit: type 1, the points and the suit length.
inline sRespCall Opening(int call, int minLength, sRange tp = {12, 21})
{
    return {call, TYPE_OPENING_BID, [=](CMeaning& m) {
                m.m_TP = tp;
                m.m_HCP = {tp.m_min - 1, tp.m_max};
                m.m_length[static_cast<eSuit>(call % 16)].m_min = minLength;
            }};
}

// The chart's answer for the player to act.
struct sRespChoice {
    int call = INVALID_BID;
    std::string chart;
    std::string path;
    CTestMarks marks;
};

struct sResponseAuction {
    sSituationTable table;

    // Both sides play the system; the agreements change the card of the side
    // that responds (North-South) and, unless given apart, of both.
    explicit sResponseAuction(sAgreements const& ours = {}, eBiddingConventionCardValue system = SAYC,
                              eVul vul = kNone)
    {
        SetUpTable(table, 0, ours, vul, system);
        sPairProfile& theirs = table.m_profiles[EAST_WEST];
        for (auto const& [slot, value] : ours.m_slots) {
            try {
                theirs.m_conventionCard.mSet(slot, value, false);
            } catch (const char*) {
            }
        }
    }

    sResponseAuction& mCall(sRespCall const& c)
    {
        const ePlayer caller = table.mToAct();
        table.mCall(c.call, c.type);
        if (c.shows) {
            CMeaning& callMeaning = (*table.m_callMeanings)[table.m_numCalls - 1];
            c.shows(callMeaning);
            table.m_meanings[caller] = callMeaning;
        }
        return *this;
    }
    sResponseAuction& mCalls(std::initializer_list<sRespCall> calls)
    {
        for (sRespCall const& c : calls) mCall(c);
        return *this;
    }
    // The card of one side, for a slot that only one side plays.
    sResponseAuction& mSet(ePartnership side, eBiddingConventionCardSlot slot, eBiddingConventionCardValue value)
    {
        table.m_profiles[side].m_conventionCard.mSet(slot, value, false);
        return *this;
    }

    // The call the player to act makes with the hand (PBN, spades first),
    // through the chart choice and the compute critic.
    sRespChoice mChoose(const char* hand)
    {
        CBiddingSituation situation = table.mAnalysed(hand);
        sRespChoice choice;
        choice.call = CComputeChart::mChooseAndCompute(situation, choice.marks, true, choice.chart, choice.path);
        return choice;
    }

    // The call is legal for the player to act.
    bool mLegal(int call) const
    {
        return call == PASS || (call == DBL && table.m_doubleAllowed) ||
               (call == REDOUBLE && table.m_redoubleAllowed) || (mIsBid(call) && call >= table.m_lowestBid);
    }

    // The explanation of the call of the player to act, as the table asks
    // for it: the analyses, the first suitable interpretation chart and the
    // interpretation critic.
    CCallInfo mExplain(int call)
    {
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        CCallInfo info;
        situation.mInterpretCall(call, marks, info);
        return info;
    }

    // The call the hand makes, and what of the hand the call's explanation
    // leaves out ("HCP 7 not 0-6"; empty when one alternative holds its HCP,
    // total points and suit lengths).
    std::pair<int, std::string> mCallOutsideItsExplanation(const char* hand)
    {
        const sRespChoice choice = mChoose(hand);
        const CBiddingSituation situation = table.mAnalysed(hand);
        return {choice.call, ExplanationLeavesOut(mExplain(choice.call), situation)};
    }
};

// Every legal call of the player to act is explained without a throw.
inline void ExpectEveryCallExplained(sResponseAuction& auction)
{
    for (int call = PASS; call <= SEVEN_NOTRUMPS; ++call) {
        if (!auction.mLegal(call)) continue;
        try {
            auction.mExplain(call);
        } catch (const char* text) {
            ADD_FAILURE() << "call " << call << " threw " << text;
        }
    }
}

// One row of a table of responses: the hand, the auction and the card ->
// the call the chart makes and the path it takes.
struct sRespChoiceCase {
    const char* what;
    const char* hand;
    std::vector<sRespCall> auction;
    sAgreements agreements;
    eBiddingConventionCardValue system;
    int call;
    std::string path;
};

// Each row's hand makes the call by the path, through the RespSuit chart.
inline void ExpectRespSuitChoices(std::vector<sRespChoiceCase> const& cases)
{
    for (sRespChoiceCase const& c : cases) {
        sResponseAuction auction(c.agreements, c.system);
        for (sRespCall const& call : c.auction) auction.mCall(call);
        const CBiddingSituation analysed = auction.table.mAnalysed(c.hand);
        SCOPED_TRACE(std::string(c.what) + " " + c.hand + " (HCP " + std::to_string(analysed.m_HCP) + ", TP " +
                     std::to_string(analysed.m_TP) + ")");
        sRespChoice choice;
        try {
            choice = auction.mChoose(c.hand);
        } catch (const char* text) {
            ADD_FAILURE() << text;
        }
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "RespSuit");
        EXPECT_EQ(choice.path, c.path);
    }
}

// Each row's hand makes the call, and the call's explanation holds the hand
// (the path is not asked).
inline void ExpectCallsInsideTheirExplanations(std::vector<sRespChoiceCase> const& cases)
{
    for (sRespChoiceCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseAuction auction(c.agreements, c.system);
        for (sRespCall const& call : c.auction) auction.mCall(call);
        const auto [call, outside] = auction.mCallOutsideItsExplanation(c.hand);
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(outside, "");
    }
}

// The responders' shared view and node walk, over auctions built with the
// types and meanings other charts would have given their calls.
#include <gtest/gtest.h>

#include <string>

#include "engine/bidding/responses/resp_common.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;

TEST(ResponseView, ReadsTheRightHandOpponentAndTheBiddersOwnPass)
{
    // In each row the last call is the right-hand opponent's and the one before it is partner's
    // opening. The row P - P - 1S - Pass has four calls, more than three, so the bidder has
    // already passed; in the two-call rows he has not yet called.
    struct {
        const char* what;
        std::initializer_list<sRespCall> calls;
        bool passed, doubled, bid, passedHand;
        eSuit rhoStrain;
    } const cases[] = {
        {"1H - Pass", {Opening(ONE_HEART, 5), {P}}, true, false, false, false, NO_SUIT},
        {"1H - Double", {Opening(ONE_HEART, 5), {X}}, false, true, false, false, NO_SUIT},
        {"1H - 2C", {Opening(ONE_HEART, 5), {TWO_CLUBS}}, false, false, true, false, CLUBS},
        {"1H - 1NT", {Opening(ONE_HEART, 5), {ONE_NOTRUMP, 8}}, false, false, true, false, NOTRUMP},
        {"P - P - 1S - Pass", {{P}, {P}, Opening(ONE_SPADE, 5), {P}}, true, false, false, true, NO_SUIT},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sResponseAuction auction;
        auction.mCalls(c.calls);
        // The view keeps a reference to the situation, so this must be a named object that
        // outlives it.
        CBiddingSituation situation = auction.table.mAnalysed("AK32.Q32.432.432");
        const CResponseInterpView view(situation);
        EXPECT_EQ(view.mRhoPassed(), c.passed);
        EXPECT_EQ(view.mRhoDoubled(), c.doubled);
        EXPECT_EQ(view.mRhoBid(), c.bid);
        EXPECT_EQ(view.mPassedHand(), c.passedHand);
        EXPECT_EQ(view.mRhoStrain(), c.rhoStrain);
        // Partner's opening: its injected type and meaning reach the situation.
        EXPECT_EQ(view.m_typeBack[1], TYPE_OPENING_BID);
        // The number of calls picks partner's suit: the rows with two calls open 1H, the four-call
        // row opens 1S. A new row has to fit this rule.
        EXPECT_EQ(situation.m_partnerLength[c.calls.size() == 2 ? HEARTS : SPADES].m_min, 5);
        EXPECT_EQ(situation.m_partnerTP.m_min, 12);
    }
}

TEST(ResponseView, CheapestAndJumpBidsAndTheStrainOfNonBids)
{
    sResponseAuction auction;
    auction.mCalls({Opening(ONE_HEART, 5), {ONE_SPADE}});
    CBiddingSituation situation = auction.table.mAnalysed("AK32.Q32.432.432");
    // After 1H - 1S the cheapest bids are 2C in clubs, 1NT in notrump and 2S in spades, so 3C and
    // 3S are both jumps.
    const CResponseInterpView view(situation);
    EXPECT_TRUE(view.mCheapest(TWO_CLUBS));
    EXPECT_TRUE(view.mCheapest(ONE_NOTRUMP));
    EXPECT_TRUE(view.mJump(THREE_CLUBS));
    EXPECT_TRUE(view.mJump(THREE_SPADES));
    EXPECT_FALSE(view.mCheapest(THREE_SPADES));
    // These values have no strain, so both tests answer false before they look up a cheapest bid.
    for (int call : {P, X, REDOUBLE, INVALID_BID}) {
        EXPECT_FALSE(view.mCheapest(call));
        EXPECT_FALSE(view.mJump(call));
        EXPECT_EQ(CResponseInterpView::StrainOf(call), NO_SUIT);
    }
}

// A two-node walk that hands over to a one-node walk, as the modules' trees do.
class CTargetWalk : public CResponseNodes<CTargetWalk> {
public:
    using CResponseNodes::CResponseNodes;
    // The entry point that mHandOver calls on its target. It passes the caller's path on, so the
    // letters continue in the same string.
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        return mRootNodeCall(marks, recordPath, path);
    }
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        static const std::string name = "TargetRoot";
        // Both successors are the same node, so the answer decides just the letter: false records
        // n.
        return mGo(name, false, &CTargetWalk::mBidCall, &CTargetWalk::mBidCall, marks, recordPath, path);
    }
    // After 1H - Pass the bid 1C is below the lowest legal bid, so mLegalOr returns 3C.
    int mBidCall(CTestMarks&, bool const&, std::string&) const
    {
        static const std::string name = "TargetBid";
        // A bid that is gone by now falls back to what it means.
        return mTerminal(name, mLegalOr(ONE_CLUB, THREE_CLUBS));
    }
};

class CTestWalk : public CResponseNodes<CTestWalk> {
public:
    using CResponseNodes::CResponseNodes;
    // The answer is fixed to true, so the walk records y and goes to the hand-over; mPassCall is
    // the other successor and is not entered.
    int mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        static const std::string name = "RootNode";
        return mGo(name, true, &CTestWalk::mHandCall, &CTestWalk::mPassCall, marks, recordPath, path);
    }
    int mHandCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
    {
        static const std::string name = "OtherFlowchart";
        return mHandOver<CTargetWalk>(name, marks, recordPath, path);
    }
    // INVALID_BID stands for no judgement, so Judged returns the rule's call, PASS.
    int mPassCall(CTestMarks&, bool const&, std::string&) const
    {
        static const std::string name = "Pass";
        return mTerminal(name, Judged(INVALID_BID, PASS));
    }
    bool mLegalNow(int call) const { return mLegal(call); }
};

TEST(ResponseNodes, WalkTracesLettersAcrossAHandOver)
{
    sResponseAuction auction;
    auction.mCalls({Opening(ONE_HEART, 5), {P}});
    // The flag is set before mAnalysed builds the situation; the quiet half below clears it and
    // builds a second one.
    for (sPairProfile& profile : auction.table.m_profiles) profile.m_traceFlowcharts = true;
    CBiddingSituation situation = auction.table.mAnalysed("AK32.Q32.432.432");
    CTestWalk walk(situation);
    CTestMarks marks;
    // The path starts non-empty to show that letters are appended: x, then y from RootNode, then n
    // from TargetRoot.
    std::string path = "x";
    testing::internal::CaptureStdout();
    EXPECT_EQ(walk.mRootNodeCall(marks, true, path), THREE_CLUBS);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "RootNode\nOtherFlowchart\nTargetRoot\nTargetBid\n");
    // The hand-over adds no letter; the target's follow the walk's own.
    EXPECT_EQ(path, "xyn");

    // Without recording and tracing the path stays as it was and nothing is written.
    for (sPairProfile& profile : auction.table.m_profiles) profile.m_traceFlowcharts = false;
    CBiddingSituation quiet = auction.table.mAnalysed("AK32.Q32.432.432");
    path = "x";
    testing::internal::CaptureStdout();
    CTestWalk(quiet).mRootNodeCall(marks, false, path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(path, "x");
}

TEST(ResponseNodes, LegalCallsFollowTheAuction)
{
    sResponseAuction auction;
    auction.mCalls({Opening(ONE_HEART, 5), {X}});
    CBiddingSituation situation = auction.table.mAnalysed("AK32.Q32.432.432");
    const CTestWalk walk(situation);
    EXPECT_TRUE(walk.mLegalNow(P));
    // The opponent has just doubled 1H, so a second double is not allowed, while the opener's side
    // may redouble.
    EXPECT_FALSE(walk.mLegalNow(X));
    EXPECT_TRUE(walk.mLegalNow(REDOUBLE));
    // 1D ranks below 1H and is no longer available; 1S ranks above it.
    EXPECT_FALSE(walk.mLegalNow(ONE_DIAMOND));
    EXPECT_TRUE(walk.mLegalNow(ONE_SPADE));
    EXPECT_FALSE(walk.mLegalNow(INVALID_BID));
}

}  // namespace

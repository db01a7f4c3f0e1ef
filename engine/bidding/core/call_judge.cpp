/*
 * Routes the comparison of two contracts to an installed judge, or else to one built-in judge that
 * passes it on to the bidding situation's own simulation. The choice is a single process-wide
 * atomic pointer, where null means the built-in judge.
 */
#include "engine/bidding/core/call_judge.h"

#include <atomic>

#include "engine/bidding/core/bidding_situation.h"

namespace {

CCallJudge const& Simulation()
{
    static const CCallJudge judge;
    return judge;
}

std::atomic<CCallJudge const*>& Installed()
{
    static std::atomic<CCallJudge const*> judge{nullptr};
    return judge;
}

}  // namespace

int CCallJudge::mJudgeTwoCall(CBiddingSituation const& situation, CTestMarks& marks, sJudgedContract const& first,
                              sJudgedContract const& second, int const& defaultCall) const
{
    return situation.mJudgeTwoCall(marks, first.m_call, first.m_declarer, first.m_doubled, first.m_redoubled,
                                   second.m_call, second.m_declarer, second.m_doubled, second.m_redoubled,
                                   defaultCall);
}

CCallJudge const& CCallJudge::mCurrent()
{
    // The acquire load pairs with the release store in mInstall, so a judge built before it was
    // installed is seen fully built. The pointer is not owned: an installed judge must outlive its
    // use.
    CCallJudge const* judge = Installed().load(std::memory_order_acquire);
    return judge ? *judge : Simulation();
}

void CCallJudge::mInstall(CCallJudge const* judge) { Installed().store(judge, std::memory_order_release); }

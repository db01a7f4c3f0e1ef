#include "engine/bidding/core/call_judge.h"

#include <atomic>

namespace {

CCallJudge const& Undecided()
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

int CCallJudge::mJudgeTwoCall(CBiddingSituation const&, CTestMarks&, sJudgedContract const&, sJudgedContract const&,
                              int const& defaultCall) const
{
    return defaultCall;
}

CCallJudge const& CCallJudge::mCurrent()
{
    CCallJudge const* judge = Installed().load(std::memory_order_acquire);
    return judge ? *judge : Undecided();
}

void CCallJudge::mInstall(CCallJudge const* judge) { Installed().store(judge, std::memory_order_release); }

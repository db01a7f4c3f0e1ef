// Guided-bidding rule files: any text is read or refused as a whole, and the
// rule set read answers every call of an auction without failing.
#include <memory>

#include "engine/supervisor/table_supervisor.h"
#include "fuzz/fuzz_check.h"
#include "zurediv/rules/guided_bidding_rule_set.h"
#include "zurediv/rules/guided_play_rule_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CThreadCommunicator& communicator = CTableSupervisor::m_uncommunicativeCommunicator;
    const CGuidedBiddingRuleSet rules(FuzzInputFile(data, size, ".txt"));
    if (!rules.m_valid) {
        FuzzCheck(rules.m_rules.empty(), "nothing of a refused file is kept");
        return 0;
    }
    // One table for the whole run, with deal 1 dealt afresh for each input.
    static std::unique_ptr<CTableSupervisor> table;
    CGuidedPlayRuleSet::mMakeLessonTable(table, communicator);
    sCommand deal;
    deal.m_variety = CV_NEXT_DEAL_SPECIFIED;
    deal.m_player = NORTH;
    deal.m_deal = CDeal(1L);
    FuzzCheck((table->mStep(deal, communicator) >> 32) == TS_NO_ERROR, "the deal is taken");
    for (int n = 0; n < 40; ++n) {
        if (table->mGetState() != START_OF_AUCTION && table->mGetState() != DURING_AUCTION) break;
        sCommand call;
        call.m_variety = CV_CALL;
        call.m_call = rules.mGetCall(*table, communicator);
        // A scripted call may be one the auction does not allow; the table refuses it.
        if (!table->mValidCall(call.m_call)) call.m_call = PASS;
        FuzzCheck((table->mStep(call, communicator) >> 32) == TS_NO_ERROR, "a legal call is taken");
    }
    return 0;
}

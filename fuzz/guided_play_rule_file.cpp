// Guided-play rule files: any text is read or refused as a whole; a refused
// file leaves no rules and a table waiting for its deal, and a deal read
// plays to its end with every card the rule set gives, each one legal.
#include <memory>

#include "engine/supervisor/table_supervisor.h"
#include "fuzz/fuzz_check.h"
#include "zurediv/rules/guided_play_rule_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One table for the whole run: building one is costly, and the reader takes it over.
    static std::unique_ptr<CTableSupervisor> table;
    CThreadCommunicator& communicator = CTableSupervisor::m_uncommunicativeCommunicator;
    CGuidedPlayRuleSet rules(FuzzInputFile(data, size, ".txt"), table, communicator);
    FuzzCheck(table != nullptr, "the reader hands back a table");
    if (!rules.m_valid) {
        FuzzCheck(rules.m_rules.empty() && !rules.m_useLevelZeroPlay && !rules.m_noLevelZeroSignals,
                  "nothing of a refused file is kept");
        FuzzCheck(table->mGetState() == READY_FOR_SPECIFIED_DEAL, "a refused file leaves the table without a deal");
        return 0;
    }
    for (int card = 0; card < 52; ++card) {
        if (table->mGetState() != START_OF_CARDPLAY && table->mGetState() != DURING_CARDPLAY) break;
        sCommand command;
        command.m_variety = CV_PLAY;
        command.m_card = rules.mGetCard(*table, communicator);
        FuzzCheck(table->mValidPlay(command.m_card), "the rule set's card is legal");
        FuzzCheck((table->mStep(command, communicator) >> 32) == TS_NO_ERROR, "the rule set's card is played");
    }
    return 0;
}

/*
 * Hands a call request straight to the bidding situation; the card functions throw a string
 * literal, which a handler for std::exception does not catch.
 */
#include "engine/supervisor/bridge_ai.h"

#include "engine/bidding/core/bidding_situation.h"

int CBridgeAI::mHintCall(CBiddingSituation& situation, CTestMarks& marks, bool const& recordPath,
                         std::string& chartName, std::string& path)
{
    return situation.mHintCall(marks, recordPath, chartName, path);
}

int64_t CBridgeAI::mHintOpeningLead(CTableSupervisor const&, CTestMarks&) { throw "CBridgeAI::mHintOpeningLead()"; }

int64_t CBridgeAI::mHintPlay(CTableSupervisor const&, CTestMarks&) { throw "CBridgeAI::mHintPlay()"; }

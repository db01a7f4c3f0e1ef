// The computer player of one seat. Its calls come from the bidding charts.
// Its card play (the lead rules and the sampled play search) is not part of
// this library yet: until it is, every card choice throws the "not built"
// text of its function, and the table supervisor answers with its fallback
// card.
#pragma once

#include <cstdint>
#include <string>

#include "engine/model/test_marks.h"

class CBiddingSituation;
class CTableSupervisor;

class CBridgeAI {
public:
    CBridgeAI() = default;

    // The call the seat makes; forwards to the bidding situation's choice.
    int mHintCall(CBiddingSituation& situation, CTestMarks& marks, bool const& recordPath, std::string& chartName,
                  std::string& path);
    // The opening lead and later cards, suit in the low 32 bits and rank bit in the high 32 bits.
    int64_t mHintOpeningLead(CTableSupervisor const& table, CTestMarks& marks);
    int64_t mHintPlay(CTableSupervisor const& table, CTestMarks& marks);
};

// The texts of calls and their explanations, as the measuring programs and
// the tests of the charts print them.
#pragma once

#include <string>

#include "engine/bidding/core/call_info.h"

class CTableSupervisor;

// A call: P, X, XX, 1C .. 7N.
std::string CallText(int call);

// What a meaning shows ("shows S; TP 11-21; S 5+"), " anything" when nothing.
std::string MeaningText(CMeaning const& meaning);

// One call's whole explanation: the call, its alternatives, denials and flags.
std::string ExplanationText(CCallInfo const& info);

// The calls of the table's auction from the first to index, as "1S P 2C".
std::string AuctionText(CTableSupervisor const& table, int index);

// What the doubles and notrump-continuation modules share: the explanation
// records their interpretations build, and the definitions of their
// flowchart nodes.
#pragma once

#include "engine/bidding/competitive/meaning_builder.h"
#include <algorithm>

#include "engine/bidding/core/interp_situation.h"
#include "engine/bidding/core/call_info.h"

namespace doubles {

// The explanation of the call with one meaning, its codes and the alert.
inline CCallInfo Explained(int call, CMeaning const& meaning, eType type = TYPE_NONE, int convention = 0,
                           bool alert = false)
{
    CCallInfo info;
    info.m_call = call;
    static_cast<CInterpretation&>(info) = meaning;
    SetCodes(info, type, convention, alert);
    return info;
}

// The explanation without a meaning: the call and its codes alone.
inline CCallInfo Bare(int call, eType type = TYPE_NONE, int convention = 0, bool gameForcing = false)
{
    CCallInfo info;
    info.m_call = call;
    SetCodes(info, type, convention);
    info.m_gameForcing = gameForcing;
    return info;
}

// The first alternative of the explanation of call `index`: the reading
// the call is chiefly made with. The explanations list after it the rarer
// hands their rules also make the call with (a three-card suit where the
// weak answer has no four-card one, a penalty double two points short with
// a long running suit), which widen the combined meaning; the rules that
// weigh partner's strength or length against their own thresholds read
// this one. Null where the call is not in the auction or has no meaning.
inline CMeaning const* FirstReading(CAnySituation const& s, int index)
{
    if (index < 0 || index >= s.m_numCalls) return nullptr;
    std::vector<CMeaning> const& alternatives = s.m_callInfos[index].m_alternatives;
    return alternatives.empty() ? nullptr : &alternatives.front();
}

// Partner's fewest high-card points, his last call read as its first
// alternative (never fewer than all his calls together show).
inline int PartnerHCPAsFirstRead(CInterpSituation const& s)
{
    const CMeaning* first = FirstReading(s, s.m_numCalls - 2);
    return std::max(s.m_partnerHCP.m_min, first != nullptr ? first->m_HCP.m_min : 0);
}

// Partner's fewest cards in the suit, his last call read as its first
// alternative: a new suit answered to a double counts as the four cards it
// chiefly shows.
inline int PartnerLengthAsFirstRead(CInterpSituation const& s, int suit)
{
    const CMeaning* first = FirstReading(s, s.m_numCalls - 2);
    return std::max(s.m_partnerLength[suit].m_min, first != nullptr ? first->m_length[suit].m_min : 0);
}

}  // namespace doubles

// A navigation node of compute situation Class: its name, its test, the
// nodes after "y" and "n". A terminal node's head, for its body to follow.
#define DOUBLES_GO(Class, name, test, yes, no)                                                                   \
    int Class::m##name##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const                \
    {                                                                                                           \
        return mGo(#name, test, &Class::m##yes##Call, &Class::m##no##Call, marks, recordPath, path);            \
    }
#define DOUBLES_LEAF(Class, name) int Class::m##name##Call(CTestMarks&, bool const&, std::string&) const

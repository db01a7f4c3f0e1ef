// What the doubles and notrump-continuation modules share: the explanation
// records their interpretations build, and the definitions of their
// flowchart nodes.
#pragma once

#include "engine/bidding/competitive/meaning_builder.h"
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

}  // namespace doubles

// A navigation node of compute situation Class: its name, its test, the
// nodes after "y" and "n". A terminal node's head, for its body to follow.
#define DOUBLES_GO(Class, name, test, yes, no)                                                                   \
    int Class::m##name##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const                \
    {                                                                                                           \
        return mGo(#name, test, &Class::m##yes##Call, &Class::m##no##Call, marks, recordPath, path);            \
    }
#define DOUBLES_LEAF(Class, name) int Class::m##name##Call(CTestMarks&, bool const&, std::string&) const

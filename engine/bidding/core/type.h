// The call-type code that every explained call carries (CEngineCallInfo::m_type,
// also met as m_typeCode). Charts recognise earlier calls by it, reading the
// last six through the interpretation situation (m_typeBack1 .. m_typeBack6).
//
// It is an int enumeration: each chart defines the values it gives, with one
// comment per value, next to the chart that sets it. The values below are the
// ones every chart relies on.
#pragma once

enum eType : int {
    // No particular type; a pass keeps it.
    TYPE_NONE = 0,
    // An opening bid: every opening chart gives it to every opening it explains.
    TYPE_OPENING_BID = 1,
    // A double for penalty: the interpretation critic gives it to doubles of
    // contracts the opponents bid on to, and the compute critic keeps its
    // own penalty doubles only where the charts would read them so.
    TYPE_PENALTY_DOUBLE = 25,
};

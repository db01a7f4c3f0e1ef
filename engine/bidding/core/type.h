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
    // 4NT asking for aces (the standard opening chart gives it to an opening
    // 4NT).
    TYPE_ACE_ASK = 14,
    // Flannery 2D: five hearts and four spades, 11-15 HCP.
    TYPE_FLANNERY = 41,
    // Gambling 3NT: a solid seven-card minor and nothing outside.
    TYPE_GAMBLING_3NT = 126,
    // Mini Roman 2D: a 4-4-4-1 or 5-4-4-0 hand with 11-15 HCP.
    TYPE_MINI_ROMAN = 180,
    // Namyats 4C or 4D: a strong four-level opening in hearts or spades.
    TYPE_NAMYATS = 184,
    // A double for penalty: the interpretation critic gives it to doubles of
    // contracts the opponents bid on to, and the compute critic keeps its
    // own penalty doubles only where the charts would read them so.
    TYPE_PENALTY_DOUBLE = 25,
};

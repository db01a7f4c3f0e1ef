// The lesson player's call table: one call record per call (pass, double,
// redouble, the 35 bids), the filler of the auction list's first row (code
// 133, "Invalid") and the place holder of the user's awaited call (code 266).
// Made once, on first use, and kept for the program's life. Main thread only.
#pragma once

#include <vector>

#include <QString>

#include "zurediv/table/o_call.h"

class CallStack {
public:
    // The one call table.
    static CallStack& callStack();

    // The code 266 of the place holder of the user's awaited call.
    static constexpr int kAwaitedCall = 266;

    // The engine code of a short name ("4s", "p", "x", "r"); INVALID_BID
    // (133) for a name that names no call.
    int getValueByName(QString const& name) const;
    // The record of a short name; nullptr for a name that names no call.
    oCall const* getCallByName(QString const& name) const;
    // The record of a code; nullptr for a code that is no call of the table.
    oCall const* getCallByValue(int code) const;
    // The short name of a code; empty for a code that is no call.
    QString getShortName(int code) const;

    std::vector<oCall> const& calls() const { return m_calls; }

private:
    CallStack();
    std::vector<oCall> m_calls;
};

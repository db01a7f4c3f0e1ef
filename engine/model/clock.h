// The engine's one clock: processor time of the calling thread in clock ticks
// (hundredths of a second). Every thinking budget is counted in these ticks.
#pragma once

#include <cstdint>

int64_t ClockTicks();

// Tests replace the clock of the calling thread with their own source;
// nullptr restores the processor clock.
using tClockSource = int64_t (*)();
void SetClockSourceForThisThread(tClockSource source);

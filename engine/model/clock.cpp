/*
 * Reads the calling thread's processor time in hundredths of a second, unless that same thread has
 * installed its own source.
 */
#include "engine/model/clock.h"

#include <ctime>

namespace {
thread_local tClockSource gClockSource = nullptr;
}

int64_t ClockTicks()
{
    if (gClockSource) return gClockSource();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 100 + now.tv_nsec / 10'000'000;
}

void SetClockSourceForThisThread(tClockSource source) { gClockSource = source; }

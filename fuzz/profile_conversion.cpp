// The older carding settings of a profile file turned into the new lead and
// signal choices: any settings are converted to a valid profile or refused
// without change. Each input byte is one setting, value byte % 10 - 1.
#include "engine/profiles/pair_profile.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sPairProfile profile;
    size_t at = 0;
    auto next = [&]() { return at < size ? data[at++] % 10 - 1 : 0; };
    for (int& setting : profile.m_aOldSignalsAgainstSuit) setting = next();
    for (int& setting : profile.m_aOldSignalsAgainstNT) setting = next();
    for (int& setting : profile.m_aOldSignalsGeneral) setting = next();
    const sPairProfile before = profile;
    bool converted = false;
    try {
        converted = profile.mSetNewSignalsBasedOnOldSignals();
    } catch (const char*) {
        // A lead-convention row missing: documented, and the profile stays as it was.
    }
    FuzzCheck(converted ? profile.mValid() : profile == before, "settings convert to a valid profile or change nothing");
    return 0;
}

// Signal-choices blocks of pair profiles, from a plain stream and from one
// that throws on failure: any text is read or refused without change, and a
// block read is written back the same.
#include <sstream>

#include "engine/profiles/pair_profile.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = FuzzText(data, size);
    static const sPairProfile fresh;
    for (bool throwing : {false, true}) {
        sPairProfile profile = fresh;
        std::istringstream in(text);
        if (throwing) in.exceptions(std::ios::failbit | std::ios::badbit);
        if (!profile.mReadNewSignalChoicesFromCurrentStreamLocation(in)) {
            FuzzCheck(profile == fresh, "a refused block changes nothing");
            continue;
        }
        std::ostringstream out;
        profile.mWriteNewSignalChoicesToCurrentStreamLocation(out);
        sPairProfile again = fresh;
        std::istringstream written(out.str());
        FuzzCheck(again.mReadNewSignalChoicesFromCurrentStreamLocation(written) && again == profile,
                  "a block read is written back the same");
    }
    return 0;
}

// Pair-profile files: any file is loaded or refused with a message and the
// target unchanged; a profile loaded is saved and loads again the same.
#include "fuzz/pair_profile_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzLoadSavedAgain(
        data, size, "Fuzz.ovp", "Again.ovp",
        [](NFile const& file, sPairProfile* profile, QString* error) {
            return OrvellFileUtils::LoadPairProfile(file, NORTH_SOUTH, profile, error);
        },
        OrvellFileUtils::SavePairProfile);
    return 0;
}

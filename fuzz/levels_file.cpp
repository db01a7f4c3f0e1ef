// Playing-levels files of a pair profile: any file is loaded whole or
// refused with a message and the target unchanged; levels loaded are saved
// and load again the same.
#include "fuzz/pair_profile_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzLoadSavedAgain(data, size, "Fuzz-ns.ovl", "Again-ns.ovl", OrvellFileUtils::LoadPairProfileLevels,
                       OrvellFileUtils::SavePairProfileLevels);
    return 0;
}

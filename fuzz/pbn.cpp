// PBN export files: any text gives games that are read or refused with a
// reason. The input is written to a file of its own, since PBN files are read
// through their file names.
#include <string>
#include <vector>

#include "engine/scoring/deal_record.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder in place of the file, once a run.
    static const bool folderRefused = [] {
        const std::string folder = FuzzFolder();
        std::vector<std::string> names, descriptions;
        std::string why;
        return sDealRecord::mNumDealsInPBN1Point0ExportFile(folder) == -1 &&
               sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(folder, names, descriptions) ==
                   DEAL_RECORD_CANNOT_OPEN &&
               sDealRecord().mReadFromPBN1Point0ExportFile(folder, 0, why) == DEAL_RECORD_CANNOT_OPEN && !why.empty();
    }();
    FuzzCheck(folderRefused, "a folder is refused with the readers' codes");

    const std::string path = FuzzInputFile(data, size, ".pbn");
    const int count = sDealRecord::mNumDealsInPBN1Point0ExportFile(path);
    std::vector<std::string> names, descriptions;
    sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(path, names, descriptions);
    for (int index = 0; index < count && index < 8; ++index) {
        sDealRecord record;
        std::string why;
        if (record.mReadFromPBN1Point0ExportFile(path, index, why) != 0) FuzzCheck(!why.empty(), "a refusal says why");
    }
    return 0;
}

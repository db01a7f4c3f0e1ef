// PBN export files: any text gives games that are read or refused with a
// reason. The input is written to a file of its own, since PBN files are read
// through their file names.
#include <string>
#include <vector>

#include "engine/scoring/deal_record.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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

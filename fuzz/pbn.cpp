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
    std::vector<sDealRecord> records;
    std::vector<int> results;
    sDealRecord::mReadAllFromPBN1Point0ExportFile(
        path, [&](int const&, int const& result, std::string const& why, sDealRecord const& record) {
            if (result != 0) FuzzCheck(!why.empty(), "a refusal says why");
            results.push_back(result);
            records.push_back(record);
        });
    FuzzCheck(static_cast<int>(results.size()) == count, "reading all games gives every game");
    for (int index = 0; index < count && index < 8; ++index) {
        sDealRecord record;
        std::string why;
        const int result = record.mReadFromPBN1Point0ExportFile(path, index, why);
        if (result != 0) FuzzCheck(!why.empty(), "a refusal says why");
        FuzzCheck(result == results[static_cast<std::size_t>(index)] &&
                      (result != 0 || record == records[static_cast<std::size_t>(index)]),
                  "a game read alone is the game read with the others");
        // What was imported can be stored.
        std::string bytes;
        if (result == 0) FuzzCheck(record.mEncode(bytes), "an imported game can be stored");
    }
    return 0;
}

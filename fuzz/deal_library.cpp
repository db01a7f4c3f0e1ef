// Deal-library files: any bytes are read or refused; a record read is encoded
// back to the same bytes' record. The input is written to a file of its own,
// since the library is read through its file name.
#include <string>
#include <vector>

#include "engine/scoring/deal_record.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One record as its 772 bytes.
    sDealRecord record;
    if (record.mDecode(FuzzText(data, size)) == 0) {
        std::string bytes;
        sDealRecord again;
        FuzzCheck(record.mEncode(bytes) && again.mDecode(bytes) == 0 && again == record,
                  "a record decoded is encoded back the same");
    }

    // A folder in place of the file, once a run.
    static const bool folderRefused = [] {
        const std::string folder = FuzzFolder();
        std::vector<std::string> names, descriptions;
        return sDealRecord::mNumDealsInPPLFile(folder) == -1 &&
               sDealRecord::mVectorOfTitlesFromPPLFile(folder, names, descriptions) == DEAL_RECORD_CANNOT_OPEN &&
               sDealRecord().mReadFromPPLFile(folder, 0) == DEAL_RECORD_CANNOT_OPEN;
    }();
    FuzzCheck(folderRefused, "a folder is refused with the readers' codes");

    // The whole file.
    const std::string path = FuzzInputFile(data, size, ".ppl");
    const int count = sDealRecord::mNumDealsInPPLFile(path);
    std::vector<std::string> names, descriptions;
    sDealRecord::mVectorOfTitlesFromPPLFile(path, names, descriptions);
    for (int index = 0; index < count && index < 4; ++index) {
        sDealRecord read;
        read.mReadFromPPLFile(path, index);
    }
    return 0;
}

// Match files: any text is read or refused with one of the loader's codes; a
// match read keeps its counts, and saved and read again it is the same match.
// The companion beside the input holds enough records for any match it lets
// through, so that the loader gets past them.
#include <string>

#include "engine/scoring/bridge_match.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/match_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzInputFile(data, size, ".match");
    static const bool companionWritten = [&] {
        CBridgeMatch records(CBridgeMatch::kMaxBoards, 1, "", false, MATCH_SCORING_IMPS, "Seed");
        for (int b = 0; b < CBridgeMatch::kMaxBoards * 4; ++b) {
            sDealRecord record;
            static_cast<CDeal&>(record) = CDeal(1L + b);
            records.mStoreDealRecord(record, 0);
        }
        return records.mSaveMatchInfo(path + ".seed") == MATCH_FILE_OK;
    }();
    FuzzCheck(companionWritten, "the companion of the run is written");
    static const bool companionCopied = [&] {
        std::error_code error;
        return std::filesystem::copy_file(CBridgeMatch::uCompanionPath(path + ".seed"), CBridgeMatch::uCompanionPath(path),
                                          std::filesystem::copy_options::overwrite_existing, error);
    }();
    FuzzCheck(companionCopied, "the companion of the run is in place");

    CBridgeMatch match;
    const int code = match.mLoadMatchInfo(path);
    FuzzCheck(FuzzIsLoadCode(code), "a load gives one of the loader's codes");
    if (code == MATCH_FILE_OK) FuzzCheckMatchRead(match, path);
    return 0;
}

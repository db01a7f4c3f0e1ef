// A match's companion file (its deal records): beside a sound match file, any
// companion is read or refused with one of the loader's codes, and a match
// read keeps its counts and saves and reads back the same.
#include <string>

#include "engine/scoring/bridge_match.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/match_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzRunPath(".match");
    static const bool matchWritten = FuzzCompanionMatch()->mSaveMatchInfo(path) == MATCH_FILE_OK;
    FuzzCheck(matchWritten, "the match file of the run is written");
    FuzzWriteFile(CBridgeMatch::uCompanionPath(path), data, size);

    CBridgeMatch match;
    const int code = match.mLoadMatchInfo(path);
    FuzzCheck(FuzzIsLoadCode(code), "a load gives one of the loader's codes");
    if (code == MATCH_FILE_OK) FuzzCheckMatchRead(match, path);
    return 0;
}

// Score files with their rubber and duplicate sheets: any text is read or
// refused without change; a sheet read is written back the same, and still
// reads after one more result.
#include <sstream>
#include <type_traits>

#include "engine/scoring/score_file.h"
#include "fuzz/fuzz_check.h"

namespace {

// Input text is parsed once by the entry point, and this helper then proves that the resulting
// sheet survives a trip through the writer and reader. The reader takes both kinds of sheet and
// fills the one its type calls for, so the helper passes both and compares the one matching Sheet.
// The entry point calls it twice, before and after adding a result.
template <typename Sheet>
void CheckReadsBack(Sheet const& sheet, const char* promise)
{
    std::ostringstream out;
    CScoreFile::mWrite(out, sheet);
    std::istringstream in(out.str());
    eDealScoreType type = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore duplicate;
    FuzzCheck(CScoreFile::mRead(in, type, rubber, duplicate) == SCORE_FILE_OK, promise);
    // Resolved at compile time, so a sheet is never compared with one of the other kind.
    if constexpr (std::is_same_v<Sheet, CRubberScore>)
        FuzzCheck(rubber == sheet, promise);
    else
        FuzzCheck(duplicate == sheet, promise);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(FuzzText(data, size));
    eDealScoreType type = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore duplicate;
    const CRubberScore emptyRubber;
    const CDuplicateScore emptyDuplicate;
    if (CScoreFile::mRead(in, type, rubber, duplicate) != SCORE_FILE_OK) {
        // The type counts as well: a refusal must leave it at NO_SCORING, even if reading failed
        // midway.
        FuzzCheck(type == NO_SCORING && rubber == emptyRubber && duplicate == emptyDuplicate,
                  "a refused score file changes nothing");
        return 0;
    }
    if (type == RUBBER_SCORING) {
        CheckReadsBack(rubber, "a rubber sheet read is written back the same");
        rubber.mNewResult(SOUTH, 3, NOTRUMP, 9, DOUBLED, CDeal());
        CheckReadsBack(rubber, "a rubber sheet read takes one more result");
    } else {
        CheckReadsBack(duplicate, "a duplicate sheet read is written back the same");
        // No tricks in 7NT redoubled is thirteen down, 7600 points when vulnerable, the largest
        // penalty in duplicate scoring.
        duplicate.mNewResult(SOUTH, 7, NOTRUMP, 0, REDOUBLED, true, true);
        CheckReadsBack(duplicate, "a duplicate sheet read takes one more result");
    }
    return 0;
}

// Score files (".borvellscore"): the scoring method (1 rubber, 2 duplicate)
// on the first line, then the text form of that score sheet.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/raw_score.h"
#include "engine/scoring/rubber_score.h"

enum eScoreFileError : int {
    SCORE_FILE_OK = 0,
    SCORE_FILE_CANNOT_OPEN = 1,
    // The first line is not a scoring method with a score sheet (1 or 2).
    SCORE_FILE_BAD_METHOD = 2,
    // The sheet is short, malformed or holds values no play can produce.
    SCORE_FILE_BAD_SHEET = 3,
    SCORE_FILE_CANNOT_WRITE = 4
};

class CScoreFile {
public:
    static constexpr const char* kExtension = ".borvellscore";
    static constexpr const char* kRubberFileName = "Rubber Score.borvellscore";
    static constexpr const char* kDuplicateFileName = "Duplicate Score.borvellscore";

    // Writes the file through a temporary file beside it; the old file stays on failure.
    static eScoreFileError mWrite(std::string const& path, CRubberScore const& score);
    static eScoreFileError mWrite(std::string const& path, CDuplicateScore const& score);
    static void mWrite(std::ostream& out, CRubberScore const& score);
    static void mWrite(std::ostream& out, CDuplicateScore const& score);

    // Reads a score file of either method. On success the method goes to
    // scoreType and the sheet of that method is replaced; on any error nothing changes.
    static eScoreFileError mRead(std::string const& path, eDealScoreType& scoreType, CRubberScore& rubber,
                                 CDuplicateScore& duplicate);
    static eScoreFileError mRead(std::istream& in, eDealScoreType& scoreType, CRubberScore& rubber,
                                 CDuplicateScore& duplicate);
};

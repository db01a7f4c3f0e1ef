/*
 * Saves and loads score files whose first line gives the scoring method and so decides which sheet
 * type follows. The path overloads only add file handling to the stream overloads. Reading fills
 * local copies first and hands results to the caller at the very end, so an error leaves all
 * targets as they were.
 */
#include "engine/scoring/score_file.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"

void CScoreFile::mWrite(std::ostream& out, CRubberScore const& score)
{
    out << RUBBER_SCORING << '\n' << score;
}

void CScoreFile::mWrite(std::ostream& out, CDuplicateScore const& score)
{
    out << DUPLICATE_SCORING << '\n' << score;
}

namespace {

template <typename Sheet>
eScoreFileError WriteSheet(std::string const& path, Sheet const& score)
{
    // The stream state is checked after the last write, so an incomplete text is reported as a
    // failure to the replacing function.
    const bool written = WriteFileReplacing(path, [&score](std::ostream& out) {
        CScoreFile::mWrite(out, score);
        return !out.fail();
    });
    return written ? SCORE_FILE_OK : SCORE_FILE_CANNOT_WRITE;
}

// Reads the sheet into a copy and keeps it only when the whole file was right.
template <typename Sheet>
eScoreFileError ReadSheet(std::istream& in, Sheet& sheet)
{
    Sheet read;
    if (!(in >> read)) return SCORE_FILE_BAD_SHEET;
    in >> std::ws;
    // Only white space may follow the sheet; further text makes the whole file bad.
    if (!in.eof()) return SCORE_FILE_BAD_SHEET;
    sheet = read;
    return SCORE_FILE_OK;
}

}  // namespace

eScoreFileError CScoreFile::mWrite(std::string const& path, CRubberScore const& score)
{
    return WriteSheet(path, score);
}

eScoreFileError CScoreFile::mWrite(std::string const& path, CDuplicateScore const& score)
{
    return WriteSheet(path, score);
}

eScoreFileError CScoreFile::mRead(std::istream& in, eDealScoreType& scoreType, CRubberScore& rubber,
                                  CDuplicateScore& duplicate)
{
    int method = 0;
    // Other values of eDealScoreType are refused here, as no sheet belongs to them.
    if (!(in >> method) || (method != RUBBER_SCORING && method != DUPLICATE_SCORING)) return SCORE_FILE_BAD_METHOD;
    const eScoreFileError error = method == RUBBER_SCORING ? ReadSheet(in, rubber) : ReadSheet(in, duplicate);
    // The method is stored only once its sheet has been accepted, so the two cannot disagree.
    if (error == SCORE_FILE_OK) scoreType = static_cast<eDealScoreType>(method);
    return error;
}

eScoreFileError CScoreFile::mRead(std::string const& path, eDealScoreType& scoreType, CRubberScore& rubber,
                                  CDuplicateScore& duplicate)
{
    std::string text;
    // Whatever the reason for which the file cannot be read as a whole, the caller gets the same
    // error.
    if (!ReadWholeFile(path, text, kTextFileBounds)) return SCORE_FILE_CANNOT_OPEN;
    std::istringstream in(text);
    return mRead(in, scoreType, rubber, duplicate);
}

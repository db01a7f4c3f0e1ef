/*
 * Tests the score files on disk and in memory: both methods survive a round trip, bad input leaves
 * the caller's objects alone, and a failed write leaves the old file. SomeRubber and SomeDuplicate
 * build the same sheet on each call, so a fresh call serves as the expected value. The fixture
 * gives each test its own temporary folder.
 */
#include "engine/scoring/score_file.h"

#include <sys/stat.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/model/deal.h"
#include "engine/model/file_replacement.h"

namespace {

// Three notrump wins a game and two hearts doubled goes one down, so the sheet ends with game
// number 1 and deal count 2. The corrupt case below relies on those two numbers.
CRubberScore SomeRubber()
{
    CRubberScore rubber;
    rubber.mNewResult(NORTH, 3, NOTRUMP, 10, UNDOUBLED, CDeal());
    rubber.mNewResult(EAST, 2, HEARTS, 7, DOUBLED, CDeal());
    return rubber;
}

CDuplicateScore SomeDuplicate()
{
    CDuplicateScore duplicate;
    duplicate.mNewResult(NORTH, 4, SPADES, 10, UNDOUBLED, true, false);
    duplicate.mNewResult(NORTH, 4, SPADES, 9, UNDOUBLED, true, false);
    duplicate.mNewResult(WEST, 1, CLUBS, 8, UNDOUBLED, true, false);
    return duplicate;
}

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/orvell_scores_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    std::filesystem::path m_folder;
};

TEST_F(ScoreFile, BothMethodsRoundTripThroughTheirFiles)
{
    const std::string rubberPath = Path(CScoreFile::kRubberFileName);
    const std::string duplicatePath = Path(CScoreFile::kDuplicateFileName);
    ASSERT_EQ(CScoreFile::mWrite(rubberPath, SomeRubber()), SCORE_FILE_OK);
    ASSERT_EQ(CScoreFile::mWrite(duplicatePath, SomeDuplicate()), SCORE_FILE_OK);

    std::ifstream first(rubberPath);
    std::string line;
    std::getline(first, line);
    EXPECT_EQ(line, "1");

    eDealScoreType type = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore duplicate;
    EXPECT_EQ(CScoreFile::mRead(rubberPath, type, rubber, duplicate), SCORE_FILE_OK);
    EXPECT_EQ(type, RUBBER_SCORING);
    EXPECT_EQ(rubber, SomeRubber());
    // Reading a rubber file must not touch the duplicate sheet; the second read below checks the
    // rest of the way with the other method.
    EXPECT_EQ(duplicate, CDuplicateScore());
    EXPECT_EQ(CScoreFile::mRead(duplicatePath, type, rubber, duplicate), SCORE_FILE_OK);
    EXPECT_EQ(type, DUPLICATE_SCORING);
    EXPECT_EQ(duplicate, SomeDuplicate());
}

TEST_F(ScoreFile, BadFilesChangeNothing)
{
    std::ostringstream rubberText, duplicateText;
    CScoreFile::mWrite(rubberText, SomeRubber());
    CScoreFile::mWrite(duplicateText, SomeDuplicate());
    // The game number (second last line) says two games where one was won.
    std::string corrupt = rubberText.str();
    // Pins the last two lines of the text, so that the replacement is sure to hit the game number
    // and not some other value.
    ASSERT_EQ(corrupt.substr(corrupt.size() - 4), "1\n2\n");
    corrupt.replace(corrupt.size() - 4, 4, "2\n2\n");
    // substr(2) cuts off the method line, which lets a sheet be put under the wrong method. The
    // shortened duplicate text loses its last four characters.
    const std::pair<std::string, eScoreFileError> cases[] = {
        {"", SCORE_FILE_BAD_METHOD},
        {"4\n0\n", SCORE_FILE_BAD_METHOD},
        {"2\n" + rubberText.str().substr(2), SCORE_FILE_BAD_SHEET},  // a rubber sheet under the duplicate method
        {"1\n" + duplicateText.str().substr(2), SCORE_FILE_BAD_SHEET},
        {duplicateText.str().substr(0, duplicateText.str().size() - 4), SCORE_FILE_BAD_SHEET},
        {corrupt, SCORE_FILE_BAD_SHEET},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        std::istringstream in(text);
        // A successful read cannot return this method, so any store to the variable would be
        // noticed.
        eDealScoreType type = MATCHPOINT_SCORING;
        CRubberScore rubber = SomeRubber();
        CDuplicateScore duplicate = SomeDuplicate();
        EXPECT_EQ(CScoreFile::mRead(in, type, rubber, duplicate), error);
        EXPECT_EQ(type, MATCHPOINT_SCORING);
        EXPECT_EQ(rubber, SomeRubber());
        EXPECT_EQ(duplicate, SomeDuplicate());
    }
    eDealScoreType type = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore duplicate;
    EXPECT_EQ(CScoreFile::mRead(Path("missing"), type, rubber, duplicate), SCORE_FILE_CANNOT_OPEN);
    // A folder can exist and still not be readable as a file; it has to give the same error as a
    // missing path.
    EXPECT_EQ(CScoreFile::mRead(m_folder.string(), type, rubber, duplicate), SCORE_FILE_CANNOT_OPEN);
    EXPECT_EQ(type, NO_SCORING);
}

TEST_F(ScoreFile, FailedWriteKeepsTheOldFile)
{
    const std::string path = Path("Match.borvellscore");
    ASSERT_EQ(CScoreFile::mWrite(path, SomeDuplicate()), SCORE_FILE_OK);
    // Renaming over a file needs write permission on the folder, not on the file. The refusal
    // therefore depends on the write honouring the read-only mode of the old file.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(CScoreFile::mWrite(path, CDuplicateScore()), SCORE_FILE_CANNOT_WRITE);
    eDealScoreType type = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore duplicate;
    EXPECT_EQ(CScoreFile::mRead(path, type, rubber, duplicate), SCORE_FILE_OK);
    EXPECT_EQ(duplicate, SomeDuplicate());
}

}  // namespace

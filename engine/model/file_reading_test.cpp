#include "engine/model/file_reading.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/model/scratch_folder_test_support.h"
#include "engine/model/test_support.h"

namespace {

class FileReading : public ScratchFolder {};

TEST_F(FileReading, FilesWithinTheirBoundsAreReadWhole)
{
    // Lines are counted across the reader's 64 KiB chunks and from the last
    // line feed; a last line needs none.
    const std::string spanning = std::string(70000, 'a');
    const struct {
        const char* why;
        std::string bytes;
        sFileBounds bounds;
        eFileRead expected;
    } cases[] = {
        {"no bounds given", std::string(200000, '\0'), {}, eFileRead::READ},
        {"lines at the bound", "abcd\nabcd\r\n\nabc", {.m_maxLineLength = 4 + 1}, eFileRead::READ},
        {"a carriage return counts", "abcd\r\n", {.m_maxLineLength = 4}, eFileRead::LINE_TOO_LONG},
        {"the first line one past", "abcde\nab\n", {.m_maxLineLength = 4}, eFileRead::LINE_TOO_LONG},
        {"a last line without line feed one past", "ab\nabcde", {.m_maxLineLength = 4}, eFileRead::LINE_TOO_LONG},
        {"a line over two chunks at the bound", "x\n" + spanning + "\ny", {.m_maxLineLength = 70000},
         eFileRead::READ},
        {"a line over two chunks one past", "x\n" + spanning + "a\ny", {.m_maxLineLength = 70000},
         eFileRead::LINE_TOO_LONG},
        {"the size at the bound", std::string(1 << 17, '\n'), {.m_maxBytes = 1 << 17}, eFileRead::READ},
        {"the size one past", std::string((1 << 17) + 1, '\n'), {.m_maxBytes = 1 << 17}, eFileRead::TOO_LARGE},
        {"an empty file", "", {.m_maxBytes = 0, .m_maxLineLength = 0}, eFileRead::READ},
    };
    const std::string path = Path("file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Write(path, c.bytes);
        std::string bytes = "before";
        EXPECT_EQ(ReadFileWithin(path, bytes, c.bounds), c.expected);
        EXPECT_EQ(bytes, c.expected == eFileRead::READ ? c.bytes : "before");
    }
}

TEST_F(FileReading, OnlyRegularFilesAreRead)
{
    // A named pipe without a writer would keep an ordinary open waiting for
    // ever; a device may be endless. Both are refused unopened or unread, as
    // are links to them.
    std::filesystem::create_directory(m_folder / "folder");
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(Path("pipe"), Path("link to pipe"));
    std::filesystem::create_symlink("/dev/zero", Path("link to device"));
    Write(Path("file"), "text");
    std::filesystem::create_symlink(Path("file"), Path("link to file"));
    const struct {
        const char* why;
        std::string path;
        eFileRead expected;
        ePathKind kind;
    } cases[] = {
        {"a named pipe", Path("pipe"), eFileRead::CANNOT_READ, ePathKind::OTHER},
        {"a link to a named pipe", Path("link to pipe"), eFileRead::CANNOT_READ, ePathKind::OTHER},
        {"a link to an endless device", Path("link to device"), eFileRead::CANNOT_READ, ePathKind::OTHER},
        {"a device", "/dev/null", eFileRead::CANNOT_READ, ePathKind::OTHER},
        {"a folder", Path("folder"), eFileRead::CANNOT_READ, ePathKind::OTHER},
        {"missing", Path("missing"), eFileRead::CANNOT_READ, ePathKind::MISSING},
        {"a link to nothing", Path("link to nothing"), eFileRead::CANNOT_READ, ePathKind::MISSING},
        {"no name", "", eFileRead::CANNOT_READ, ePathKind::MISSING},
        {"a link to a regular file", Path("link to file"), eFileRead::READ, ePathKind::REGULAR_FILE},
    };
    std::filesystem::create_symlink(Path("missing"), Path("link to nothing"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string bytes = "before";
        EXPECT_EQ(ReadFileWithin(c.path, bytes, {.m_maxBytes = 1 << 20, .m_maxLineLength = 255}), c.expected);
        EXPECT_EQ(bytes, c.expected == eFileRead::READ ? "text" : "before");
        EXPECT_EQ(ReadWholeFile(c.path, bytes), c.expected == eFileRead::READ);
        EXPECT_EQ(KindOfPath(c.path), c.kind);
    }
}

TEST_F(FileReading, AFileLargerThanItsBoundIsRefusedUnread)
{
    // A sparse file of a gigabyte takes no disk; read first, it would take a
    // gigabyte of memory before its size is known.
    const std::string path = Path("sparse");
    Write(path, "");
    std::filesystem::resize_file(path, std::uintmax_t(1) << 30);
    std::string bytes = "before";
    EXPECT_EQ(ReadFileWithin(path, bytes, {.m_maxBytes = 1 << 20}), eFileRead::TOO_LARGE);
    EXPECT_EQ(ReadFileWithin(path, bytes), eFileRead::TOO_LARGE);
    EXPECT_EQ(bytes, "before");
}

TEST(LineReading, LinesAreReadWithinTheirLength)
{
    const struct {
        std::string text;
        eLineRead first;
        const char* line;
    } cases[] = {
        {"abc\nd", eLineRead::LINE, "abc"},
        {"abc\r\n", eLineRead::LINE, "abc"},  // the carriage return before the line feed goes
        {"abc", eLineRead::LINE, "abc"},
        {"\n", eLineRead::LINE, ""},
        {"", eLineRead::END_OF_INPUT, ""},
        {"abcd\n", eLineRead::TOO_LONG, "abcd"},
        {"abc\rd\n", eLineRead::TOO_LONG, "abc\rd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        std::string line = "before";
        EXPECT_EQ(ReadLineWithin(in, line, 3), c.first);
        if (c.first != eLineRead::TOO_LONG) {
            EXPECT_EQ(line, c.line);
        }
    }

    // An endless stream without line ends is refused after the longest line.
    CEndlessZeros zeros;
    std::istream endless(&zeros);
    std::string line;
    EXPECT_EQ(ReadLineWithin(endless, line, 255), eLineRead::TOO_LONG);
    EXPECT_LE(line.size(), 257u);
}

}  // namespace

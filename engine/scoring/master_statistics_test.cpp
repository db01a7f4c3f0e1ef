/*
 * Checks the sliding windows, the ring and the statistics file against expected values built
 * independently. Records are a pure function of their number, so the contents of a window can be
 * stated as a range such as 2 to 26 and built afresh for comparison. The text tests write
 * statistics to a string, change single lines and read them back; the file tests do the same in a
 * temporary folder, with read-only files, folders and pipes. Refusal tests keep a copy taken
 * beforehand, to show that nothing changed.
 */
#include "engine/scoring/master_statistics.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/model/calls.h"
#include "engine/model/file_replacement.h"

namespace {

// The n-th test record: distinct contracts, results, score types and hands.
sSingleDealStatistic NthRecord(int n)
{
    // Depends on n alone, so the same number gives an equal record wherever it is built. The
    // remainders use different divisors, so neighbouring records differ in many fields at once.
    sSingleDealStatistic r;
    r.m_dealerPosition = n % 4;
    r.m_ownVulnerable = n % 3 == 0;
    // The four hands add up to 40: n = 25 gives 4, 10, 16 and 10.
    r.m_aHighCardPoints = {n % 21, 10, 40 - n % 21 - 20, 10};
    r.m_aVoids = {n % 2, 0, 0, 1};
    r.m_scoreType = static_cast<eDealScoreType>(n % 7);
    // Every 11th record keeps the default contract fields, so records without a contract set here
    // are covered too.
    if (n % 11 != 0) {
        const int level = 1 + n % 7;
        // A bid is level * 16 plus a strain from 0 to 4. For n = 31 the level is 4 and the strain
        // 1, which gives 65.
        r.m_contract = level * 16 + n % 5;
        r.m_declarerPosition = static_cast<eRelativePosition>(n % 4);
        r.m_doubling = static_cast<eContractDoubling>(n % 3);
        // The contract needs level + 6 tricks, so results run from two down to two over, cut off
        // at 13. For n = 13 the level is 7, and 7 + 4 + 3 = 14 becomes 13.
        r.m_tricks = std::min(13, level + 4 + n % 5);
    }
    r.m_rawScore = (n % 9 - 4) * 50;
    r.m_score = n % 13 - 6;
    r.m_maxScore = 12;
    if (r.m_scoreType == RUBBER_SCORING) {
        r.m_gameResult = n % 3 - 1;
        r.m_rubberResult = n % 5 == 0 ? 1 : 0;
        r.m_winnerGames = 2;
        r.m_loserGames = n % 2;
    }
    if (r.m_scoreType == DUPLICATE_SCORING) {
        r.m_secondDeclarerPosition = LEFT_HAND_OPPONENT;
        r.m_secondContract = THREE_NOTRUMPS;
        // 8, 9 or 10 tricks in three notrumps: one down, just made or one over.
        r.m_secondTricks = 8 + n % 3;
        r.m_secondRawScore = -r.m_rawScore;
    }
    return r;
}

CSetOfStatistics SetOfRecords(int first, int last)
{
    // Only ever adds. A window that has also deleted records must equal such a set, which shows
    // that deleting leaves no trace.
    CSetOfStatistics set;
    for (int n = first; n <= last; ++n) set.mAddDealStatistic(NthRecord(n));
    return set;
}

// The statistics objects are large; keep them off the stack.
std::unique_ptr<CMasterStatistics> Statistics(int deals)
{
    auto statistics = std::make_unique<CMasterStatistics>();
    // Must come before the loop, as records are ignored while the switch is off.
    statistics->m_enabled = true;
    for (int n = 1; n <= deals; ++n) statistics->mAddDealStatistic(NthRecord(n));
    return statistics;
}

std::string TextOf(const CMasterStatistics& statistics)
{
    std::ostringstream out;
    EXPECT_TRUE(statistics.mWriteToFileStream(out));
    return out.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    // Ends every line with a newline, so it reverses Lines for text that ends in one.
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// The statistics members a file restores.
void ExpectSameStatistics(const CMasterStatistics& a, const CMasterStatistics& b)
{
    // The switches, the file name and the pending record are left out, because reading a stream
    // does not restore them.
    for (int i = 0; i < CMasterStatistics::kWindowCount; ++i) {
        SCOPED_TRACE(CMasterStatistics::kWindowSizes[i]);
        EXPECT_TRUE(a.mWindow(i) == b.mWindow(i));
    }
    EXPECT_TRUE(a.m_allDeals == b.m_allDeals);
    EXPECT_TRUE(a.m_aRecentDeals == b.m_aRecentDeals);
    EXPECT_EQ(a.m_ringPosition, b.m_ringPosition);
}

// Gives each test a fresh folder, so names such as North.stats.bad are free at the start.
class StatisticsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/orvell_statistics_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_path = (m_folder / "North.stats").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    void Write(const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next call opens the file. Binary mode keeps the bytes as given.
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_folder;
    std::string m_path;
};

TEST(MasterStatistics, SwitchedOffRecordsNothing)
{
    auto statistics = std::make_unique<CMasterStatistics>();
    // True although nothing was recorded: false is kept for a failed automatic write.
    EXPECT_TRUE(statistics->mAddDealStatistic(NthRecord(1)));
    EXPECT_EQ(statistics->mDealsRecorded(), 0);
    EXPECT_EQ(statistics->m_ringPosition, 0);
}

TEST(MasterStatistics, WindowsSlideOverTheRing)
{
    auto statistics = Statistics(26);
    // The 26th deal took the 1st out of the 25 window; the 50 window has them all.
    EXPECT_TRUE(statistics->m_last25 == SetOfRecords(2, 26));
    EXPECT_TRUE(statistics->m_last50 == SetOfRecords(1, 26));
    EXPECT_TRUE(statistics->m_allDeals == SetOfRecords(1, 26));
    EXPECT_EQ(statistics->m_ringPosition, 26);

    // Record n goes to slot (n - 1) % 1000, so number 1001 overwrites slot 0 and the position
    // moves on to 1. The 250 window then starts at 1001 - 250 + 1 = 752.
    for (int n = 27; n <= 1001; ++n) statistics->mAddDealStatistic(NthRecord(n));
    EXPECT_TRUE(statistics->m_last1000 == SetOfRecords(2, 1001));
    EXPECT_TRUE(statistics->m_last250 == SetOfRecords(752, 1001));
    EXPECT_TRUE(statistics->m_aRecentDeals[0] == NthRecord(1001));
    EXPECT_EQ(statistics->m_ringPosition, 1);
    EXPECT_EQ(statistics->mDealsRecorded(), 1001);
}

TEST(MasterStatistics, BadRecordIsRefusedBeforeAnyWindowChanges)
{
    // With 30 deals the 25 window is full, so the next add would start by deleting from it. A
    // check made any later would show up as a changed window.
    auto statistics = Statistics(30);
    const auto before = std::make_unique<CMasterStatistics>(*statistics);
    sSingleDealStatistic bad = NthRecord(31);
    // 21 is 1 * 16 + 5, and strains end at 4.
    bad.m_contract = 21;
    EXPECT_THROW(statistics->mAddDealStatistic(bad), const char*);
    ExpectSameStatistics(*statistics, *before);
}

TEST(MasterStatistics, EmptyFileIsTheHeaderAnEmptySetAndTheRingPosition)
{
    const auto lines = Lines(TextOf(CMasterStatistics()));
    // One header line, 1340 lines for the all-deals set and one for the ring position. The windows
    // are not written. The position is therefore at index 1341 and the first deal at index 1342,
    // which the tests below rely on.
    ASSERT_EQ(lines.size(), 1342u);
    EXPECT_EQ(lines.front(), "V 2");
    EXPECT_EQ(lines.back(), "0");
}

TEST(MasterStatistics, FileAfter1200DealsReadsBackToIdenticalWindows)
{
    auto statistics = Statistics(1200);
    const std::string text = TextOf(*statistics);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 1342u + 1000u);
    // 1200 % 1000 = 200. Slot 200 also holds the oldest record kept, number 201, and the deal
    // lines start from there.
    EXPECT_EQ(lines[1341], "200");
    std::ostringstream oldest;
    NthRecord(201).mWriteLine(oldest);
    EXPECT_EQ(lines[1342] + '\n', oldest.str());

    auto back = std::make_unique<CMasterStatistics>();
    std::istringstream in(text);
    EXPECT_TRUE(back->mReadFromFileStream(in));
    ExpectSameStatistics(*back, *statistics);
    // The switch is not part of the file, so a new object stays switched off after reading.
    EXPECT_FALSE(back->m_enabled);
}

TEST(MasterStatistics, OlderLayoutIsReadAndItsWindowsRebuilt)
{
    // Forty deals make the 25 window differ from the larger ones, so a wrong rebuild can be told
    // apart.
    auto statistics = Statistics(40);
    auto lines = Lines(TextOf(*statistics));
    // Six window sets in place of the header; their contents do not matter.
    std::ostringstream windows;
    for (int i = 0; i < 6; ++i) CSetOfStatistics().mWriteToFileStream(windows);
    // The reader tells the layouts apart by a leading V, so the header has to go.
    lines.erase(lines.begin());
    auto back = std::make_unique<CMasterStatistics>();
    std::istringstream in(windows.str() + Joined(lines));
    EXPECT_TRUE(back->mReadFromFileStream(in));
    // The window sets in the text are empty, so this holds only if the windows come from the ring.
    ExpectSameStatistics(*back, *statistics);
}

TEST(MasterStatistics, ReadRefusesBadValuesWithoutChangingTheStatistics)
{
    const auto good = Lines(TextOf(*Statistics(30)));
    const size_t firstDeal = 1342;
    struct sCase {
        const char* name;
        // Index into the lines, counted from 0, unlike the number below.
        size_t line;
        int number;  // 1-based number within the line; 0 replaces the whole line
        const char* value;
    };
    // Many values lie just past a limit: 117 is 7 * 16 + 5 and 128 is 8 * 16. With 30 deals the
    // ring is not full, so its position must be exactly 30 and 29 is refused.
    const sCase cases[] = {
        {"dealer position", firstDeal, 1, "4"},
        {"negative dealer position", firstDeal + 3, 1, "-1"},
        {"declarer position", firstDeal, 20, "5"},
        {"contract not a bid", firstDeal + 1, 21, "21"},
        {"contract of level 8", firstDeal + 1, 21, "128"},
        {"doubling 3", firstDeal + 2, 22, "3"},
        {"score type 7", firstDeal, 25, "7"},
        {"second declarer", firstDeal, 33, "-1"},
        {"second contract", firstDeal, 34, "117"},
        {"second doubling", firstDeal, 35, "3"},
        {"second tricks 14", firstDeal + 4, 36, "14"},
        {"version 3", 0, 0, "V 3"},
        {"ring position outside the ring", 1341, 0, "1000"},
        {"ring position disagrees with the deals", 1341, 0, "29"},
        {"negative ring position", 1341, 0, "-1"},
        {"a number that is no number", firstDeal, 24, "x"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = good;
        if (c.number == 0) {
            lines[c.line] = c.value;
        } else {
            std::istringstream in(lines[c.line]);
            std::vector<std::string> numbers{std::istream_iterator<std::string>(in), {}};
            // at() throws if the line has fewer numbers than the case expects, so a changed layout
            // cannot pass unnoticed.
            numbers.at(static_cast<size_t>(c.number - 1)) = c.value;
            lines[c.line].clear();
            for (const auto& number : numbers) lines[c.line] += number + ' ';
        }
        // Starts with three deals rather than none, so that a partial overwrite or a reset would
        // be seen.
        auto statistics = Statistics(3);
        const auto before = std::make_unique<CMasterStatistics>(*statistics);
        std::istringstream in(Joined(lines));
        EXPECT_FALSE(statistics->mReadFromFileStream(in));
        ExpectSameStatistics(*statistics, *before);
    }

    // A deal line short, a deal line too many, a negative number of deals.
    auto missing = good;
    // The count still says 30, so the reader runs out of lines; the extra line below is refused
    // because only white space may follow the last deal.
    missing.pop_back();
    auto extra = good;
    extra.push_back(extra.back());
    auto negative = Lines(TextOf(CMasterStatistics()));
    negative[1] = "-1 0 0 1 0 0 ";  // the all-deals count
    // A number of deals the next deal would wrap (the file then written would no longer read).
    auto huge = Lines(TextOf(*Statistics(1000)));
    // Replaces only the first number, the count. The ring is full, so its position need not equal
    // the count, and the size of the count is what gets the text refused.
    huge[1].replace(0, huge[1].find(' '), "2147483647");
    for (const auto& lines : {missing, extra, negative, huge}) {
        auto statistics = std::make_unique<CMasterStatistics>();
        std::istringstream in(Joined(lines));
        EXPECT_FALSE(statistics->mReadFromFileStream(in));
    }
}

TEST(MasterStatistics, DealsStopAtTheLargestCountAFileHolds)
{
    auto lines = Lines(TextOf(*Statistics(1000)));
    // A billion is the largest count accepted, and a full ring agrees with it at any valid
    // position.
    lines[1].replace(0, lines[1].find(' '), "1000000000");
    auto statistics = std::make_unique<CMasterStatistics>();
    std::istringstream in(Joined(lines));
    ASSERT_TRUE(statistics->mReadFromFileStream(in));
    // Reading leaves the switch off; without this the add would return early for that reason and
    // not reach the limit.
    statistics->m_enabled = true;
    EXPECT_TRUE(statistics->mAddDealStatistic(NthRecord(1001)));
    EXPECT_EQ(statistics->mDealsRecorded(), 1000000000);
    std::istringstream written(TextOf(*statistics));
    EXPECT_TRUE(std::make_unique<CMasterStatistics>()->mReadFromFileStream(written));
}

TEST_F(StatisticsFile, WrittenAndReadThroughTheFile)
{
    auto statistics = Statistics(60);
    // Switched on only after the 60 adds, when there was no file name to write to yet.
    statistics->m_autoWrite = true;
    ASSERT_TRUE(statistics->mStartNewFileName(m_path));
    EXPECT_TRUE(statistics->mAddDealStatistic(NthRecord(61)));  // rewritten automatically
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(m_path)));

    auto back = std::make_unique<CMasterStatistics>();
    EXPECT_TRUE(back->mReadFromFileName(m_path));
    EXPECT_EQ(back->m_fileName, m_path);
    ExpectSameStatistics(*back, *statistics);
}

TEST_F(StatisticsFile, FailedWriteKeepsTheOldFile)
{
    auto statistics = Statistics(5);
    ASSERT_TRUE(statistics->mStartNewFileName(m_path));
    const std::string old = Read(m_path);
    // The file may not be written: it is read-only.
    ASSERT_EQ(chmod(m_path.c_str(), 0444), 0);
    statistics->m_autoWrite = true;
    // The record enters the windows and the ring before the write is tried, so false here does not
    // mean that the deal was lost.
    EXPECT_FALSE(statistics->mAddDealStatistic(NthRecord(6)));
    EXPECT_TRUE(statistics->m_writeError);
    EXPECT_EQ(Read(m_path), old);
    EXPECT_EQ(statistics->mDealsRecorded(), 6);  // memory keeps the deal for the next write

    ASSERT_EQ(chmod(m_path.c_str(), 0644), 0);
    EXPECT_TRUE(statistics->mForceWriteToFile());
    EXPECT_FALSE(statistics->m_writeError);

    auto missingFolder = Statistics(1);
    // The folder in the middle of the path does not exist, so no file can be created there.
    EXPECT_FALSE(missingFolder->mStartNewFileName((m_folder / "none" / "x").string()));
    EXPECT_TRUE(missingFolder->m_writeError);
}

TEST_F(StatisticsFile, OpeningKeepsAnUnreadableFile)
{
    std::string aside;
    auto statistics = Statistics(10);
    // A new file takes the statistics already in memory; they are not cleared, so reading it back
    // next gives the same 10 deals.
    EXPECT_EQ(statistics->mOpenFileName(m_path, aside), STATISTICS_NEW_FILE);
    EXPECT_TRUE(aside.empty());
    EXPECT_EQ(statistics->mOpenFileName(m_path, aside), STATISTICS_READ);
    EXPECT_EQ(statistics->mDealsRecorded(), 10);

    // A damaged file: it goes aside under a new name, and a fresh file takes its place.
    auto lines = Lines(Read(m_path));
    // Spoils only the first deal line; the header, the totals and the ring position before it
    // still read well.
    lines[1342] = "9 9 9";
    const std::string damaged = Joined(lines);
    Write(damaged);
    EXPECT_EQ(statistics->mOpenFileName(m_path, aside), STATISTICS_SET_ASIDE);
    EXPECT_EQ(aside, m_path + ".bad");
    EXPECT_EQ(Read(aside), damaged);
    EXPECT_EQ(statistics->mDealsRecorded(), 0);
    EXPECT_EQ(Read(m_path), TextOf(CMasterStatistics()));

    // Another one later does not replace the first one set aside.
    Write("V 3\n");
    EXPECT_EQ(statistics->mOpenFileName(m_path, aside), STATISTICS_SET_ASIDE);
    // The first free name is taken: .bad exists by now, so the number 2 is added.
    EXPECT_EQ(aside, m_path + ".bad2");
    EXPECT_EQ(Read(m_path + ".bad"), damaged);
    EXPECT_EQ(Read(aside), "V 3\n");

    // A folder under the file's name is neither read nor moved.
    const std::string folder = (m_folder / "South.stats").string();
    std::filesystem::create_directory(folder);
    EXPECT_EQ(statistics->mOpenFileName(folder, aside), STATISTICS_WRITE_FAILED);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder + ".bad"));

    // A pipe is not opened (it would wait for a writer) but moved aside like a damaged file.
    std::filesystem::remove(m_path);
    // The name had to be freed first, as mkfifo fails on an existing path.
    ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
    EXPECT_EQ(statistics->mOpenFileName(m_path, aside), STATISTICS_SET_ASIDE);
    EXPECT_EQ(aside, m_path + ".bad3");
    // Still a pipe, so it was renamed and not copied.
    EXPECT_TRUE(std::filesystem::is_fifo(aside));
    EXPECT_EQ(Read(m_path), TextOf(CMasterStatistics()));
}

}  // namespace

// The flowchart reader and cursor on small hand-made files: a sound chart,
// files the reader must refuse, and a loop of connectors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/bidding/core/flowchart_screen.h"

namespace {

class FlowchartScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("flowchart_screen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    void Write(std::string const& chart, std::string const& text)
    {
        std::ofstream(m_folder / (chart + ".fv")) << text;
    }
    std::string Folder() const { return m_folder.string() + "/"; }

    std::filesystem::path m_folder;
};

// Root at (0,0): yes right to a call box, no down a two-cell line to a box
// that hands over to Constr1.
const char* const kSound =
    "head\nhead\n1\nIntro line\n"
    "3\n"
    "2\nRoot\nquestion?\n1\nroot comment\n\n"
    "1\nCall\n1\ncall comment\n\n"
    "1\nOn\n1\nhand comment\nConstr1\n"
    "3\n0 0 0 0 0 1 0\n1 1 0 0 0 -1 -1\n2 0 3 0 0 -1 -1\n"
    "2\n0 0 0 0 0 0 1\n0 0 0 0 0 0 2\n";

TEST_F(FlowchartScreen, ReadsLaysOutAndMarksAPathIntoTheNextChart)
{
    Write("Opening", kSound);
    Write("Constr1", "h\nh\n0\n1\n1\nEnd\n0\n\n1\n0 0 0 0 0 -1 -1\n0\n");
    CFlowchartScreen screen(Folder());
    screen.mStartNewPath(0, "ny");
    ASSERT_TRUE(screen.mIsRead(0));
    EXPECT_EQ(screen.mGetFlowchartIntro(0), std::vector<std::string>{"Intro line"});
    // Column 1 starts after both widths ("question?" 9, "Call" 4) and 15; rows
    // after the heights and 2.
    EXPECT_EQ(screen.mGetXYElement(1, 0).m_columnPosition, 9 + 4 + 15);
    EXPECT_EQ(screen.mGetXYElement(0, 1).m_rowPosition, 2 + 0 + 2);
    // "n" goes down the line to the hand-over box, which has no link for "y".
    EXPECT_TRUE(screen.mGetXYElement(0, 3).m_onPath);
    EXPECT_FALSE(screen.mGetXYElement(1, 0).m_onPath);
    EXPECT_EQ(screen.m_pendingPath, "y");
    screen.mMoveOnPath();
    EXPECT_EQ(screen.m_cursor.m_y, 3);
    screen.mMoveOnPath();
    EXPECT_EQ(screen.m_cursor.m_chartName, "Constr1");
    EXPECT_EQ(screen.m_pendingPath, "y");
    // The keys: back up the line to the root, and right along the yes-link.
    screen.mSetStartLocation(0);
    screen.mMoveXPlus();
    EXPECT_EQ(screen.mCurrentCommentText(), std::vector<std::string>{"call comment"});
    screen.mMoveXMinus();
    screen.mMoveYPlus();
    EXPECT_EQ(screen.m_cursor.m_y, 3);
    screen.mMoveYMinus();
    EXPECT_EQ(screen.m_cursor.m_y, 0);
}

TEST_F(FlowchartScreen, RefusesUnsoundFilesAndKeepsThePlaceholder)
{
    const std::string logical = "1\nBox\n0\n\n";
    struct {
        const char* what;
        std::string text;
    } const cases[] = {
        {"a negative count", "h\nh\n-1\n"},
        {"a huge count", "h\nh\n0\n99999999\n"},
        {"a logical node out of range", "h\nh\n0\n1\n" + logical + "1\n1 0 0 0 0 -1 -1\n0\n"},
        {"a start away from (0, 0)", "h\nh\n0\n1\n" + logical + "1\n0 1 0 0 0 -1 -1\n0\n"},
        {"a link into an empty cell", "h\nh\n0\n1\n" + logical + "1\n0 0 0 0 0 1 -1\n0\n"},
        {"a line into an empty cell", "h\nh\n0\n1\n" + logical + "1\n0 0 0 0 0 0 -1\n1\n0 0 0 0 0 0 1\n"},
        {"an unknown target chart", "h\nh\n0\n1\n1\nBox\n0\nNoSuchChart\n1\n0 0 0 0 0 -1 -1\n0\n"},
        {"a truncated file", "h\nh\n0\n1\n" + logical + "2\n0 0 0 0 0 -1 -1\n"},
        {"a bad direction", "h\nh\n0\n1\n" + logical + "1\n0 0 0 0 0 7 -1\n0\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Opening", c.text);
        CFlowchartScreen screen(Folder());
        screen.mStartNewPath(0, "yn");
        EXPECT_FALSE(screen.mIsRead(0));
        ASSERT_EQ(screen.mGetAllElements().size(), 1u);
        EXPECT_EQ(screen.mGetAllElements()[0].m_boxLines, std::vector<std::string>{"Flowchart not read"});
        EXPECT_EQ(screen.mGetFlowchartIntro(0), std::vector<std::string>{"Unable to read this flowchart intro."});
        EXPECT_EQ(screen.m_currentElement, 0);
    }
}

TEST_F(FlowchartScreen, StopsALoopOfConnectorsWhereItRanOn)
{
    // The root's yes-link enters a ring of four connectors that never reaches a box.
    Write("Opening",
          "h\nh\n0\n1\n1\nRoot\n0\n\n1\n0 0 0 0 0 1 -1\n"
          "4\n0 0 0 1 0 1 0\n0 0 0 0 1 1 1\n0 0 0 1 2 2 1\n0 0 0 2 3 2 0\n");
    CFlowchartScreen screen(Folder());
    screen.mSetStartLocation(0);
    screen.mMoveYes();
    EXPECT_EQ(screen.m_currentElement, 0);
    EXPECT_EQ(screen.m_cursor.m_x, 0);
    EXPECT_TRUE(screen.mLastStop().m_stopped);
    // Marking a path through it ends there too, and leaves nothing pending.
    screen.mStartNewPath(0, "yy");
    EXPECT_TRUE(screen.mLastStop().m_stopped);
    EXPECT_EQ(screen.m_currentElement, 0);
}

TEST_F(FlowchartScreen, NoChartAndAMissingFile)
{
    CFlowchartScreen screen(Folder());
    EXPECT_EQ(screen.mWhichFlowchartIndex("Unknown"), -1);
    EXPECT_EQ(screen.mGetFlowchartIntro(-1), std::vector<std::string>{"No such flowchart"});
    EXPECT_THROW(screen.mStartNewPath(-1, "y"), const char*);
    EXPECT_THROW(screen.mSetStartLocation(45), const char*);
    screen.mSetStartLocation(3);
    EXPECT_EQ(screen.mCurrentCommentText(), std::vector<std::string>{"Unable to read this flowchart."});
    EXPECT_EQ(screen.mGetElementsInBoundaries(-5, 5, -5, 5).size(), 1u);
    EXPECT_TRUE(screen.mGetElementsInBoundaries(-5, 5, 3, 1).empty());
}

TEST_F(FlowchartScreen, ALongRowOfBoxesPlacedFromOneNode)
{
    // Every box of a row of 3,000 is placed from the same node and links
    // right to the next; two more boxes share cell (1, 1), where the first
    // placed is the one found.
    const int count = 3000;
    std::string text = "h\nh\n0\n3\n1\nStep\n1\nstep comment\n\n1\nFirst\n0\n\n1\nSecond\n0\n\n";
    text += std::to_string(count + 2) + "\n";
    for (int x = 0; x < count; ++x) text += "0 " + std::to_string(x) + " 0 0 0 " + (x + 1 < count ? "1" : "-1") + " -1\n";
    text += "1 1 1 0 0 -1 -1\n2 1 1 0 0 -1 -1\n0\n";
    Write("Opening", text);
    CFlowchartScreen screen(Folder());
    screen.mStartNewPath(0, std::string(count - 1, 'y'));
    ASSERT_TRUE(screen.mIsRead(0));
    EXPECT_TRUE(screen.m_pendingPath.empty());
    EXPECT_TRUE(screen.mGetXYElement(count - 1, 0).m_onPath);
    EXPECT_EQ(screen.mGetXYElement(1, 1).m_boxLines, std::vector<std::string>{"First"});
    screen.mSetStartLocation(0);
    for (int step = 1; step < count; ++step) screen.mMoveYes();
    EXPECT_EQ(screen.m_cursor.m_x, count - 1);
    EXPECT_EQ(screen.mCurrentCommentText(), std::vector<std::string>{"step comment"});
    // The boxes hold their node's lines once, not a copy each.
    EXPECT_EQ(&screen.mGetXYElement(0, 0).m_boxLines.mLines(), &screen.mGetXYElement(count - 1, 0).m_boxLines.mLines());
}

TEST_F(FlowchartScreen, AFileNoDrawingCanBeIsRefusedUnreadAndNamed)
{
    // A named pipe would keep the reader waiting; a file of megabytes (or one
    // endless line) is no drawing. Each leaves the placeholder, which names the file.
    const std::string path = Folder() + "Opening.fv";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a file of many megabytes", kSound + std::string(std::size_t(9) << 20, '\n')},
        {"an endless line", kSound + std::string(std::size_t(1) << 17, 'x')},
        {"a named pipe", ""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (c.text.empty()) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            Write("Opening", c.text);
        }
        CFlowchartScreen screen(Folder());
        screen.mSetStartLocation(0);
        EXPECT_FALSE(screen.mIsRead(0));
        const std::vector<std::string> comment = screen.mCurrentCommentText();
        ASSERT_EQ(comment.size(), 2u);
        EXPECT_EQ(comment[0], "Unable to read this flowchart.");
        EXPECT_NE(comment[1].find(path), std::string::npos) << comment[1];
    }
}

}  // namespace

// The engine side of the bidding-flowchart viewer: the 45 drawn charts by
// short name and title, each read from its ".fv" file the first time it is
// needed, laid out on a grid, with a cursor the viewer moves from box to box
// and the y/n path of the last computed call marked across the charts it
// went through. The screen draws nothing: the viewer asks it for elements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Directions of travel on the grid: x grows to the right, y downward.
enum eFlowchartDirection { FC_DOWN = 0, FC_RIGHT = 1, FC_UP = 2, FC_LEFT = 3, FC_NONE = 4 };

// Lines of text held once for every copy: the boxes a chart places from one
// of its nodes, and the copies the viewer asks for, share the node's lines
// (and the length of the longest, which the layout needs for every box).
class CSharedLines {
public:
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    CSharedLines() = default;
    CSharedLines(std::vector<std::string> lines) : m_block(std::make_shared<const sBlock>(std::move(lines))) {}
    CSharedLines(std::initializer_list<std::string> lines) : CSharedLines(std::vector<std::string>(lines)) {}

    std::vector<std::string> const& mLines() const { return m_block ? m_block->m_lines : kNoLines; }
    operator std::vector<std::string> const&() const { return mLines(); }
    // The length of the longest line; 0 for none.
    std::size_t mLongest() const { return m_block ? m_block->m_longest : 0; }

    std::size_t size() const { return mLines().size(); }
    bool empty() const { return mLines().empty(); }
    std::string const& front() const { return mLines().front(); }
    std::string const& operator[](std::size_t i) const { return mLines()[i]; }
    std::string const& at(std::size_t i) const { return mLines().at(i); }
    const_iterator begin() const { return mLines().begin(); }
    const_iterator end() const { return mLines().end(); }
    friend bool operator==(CSharedLines const& a, std::vector<std::string> const& b) { return a.mLines() == b; }

private:
    struct sBlock {
        explicit sBlock(std::vector<std::string> lines) : m_lines(std::move(lines))
        {
            for (std::string const& line : m_lines) m_longest = std::max(m_longest, line.size());
        }
        std::vector<std::string> m_lines;
        std::size_t m_longest = 0;
    };
    static inline const std::vector<std::string> kNoLines;
    std::shared_ptr<const sBlock> m_block;
};

// One cell of a drawn chart: a node (a box) or one cell of a line between boxes.
struct sScreenElement {
    int m_x = 0, m_y = 0;
    int m_columnPosition = 0, m_rowPosition = 0;
    bool m_onPath = false;
    bool m_isNode = true;
    // The chart a node hands over to; empty when none.
    std::string m_targetChart;
    CSharedLines m_boxLines;
    CSharedLines m_commentLines;
    int m_yesDirection = FC_NONE, m_noDirection = FC_NONE;
    int m_entryDirection = FC_NONE, m_exitDirection = FC_NONE;
};

// The texts of one box as read, before it is placed.
struct sLogicalNode {
    CSharedLines m_boxLines;
    CSharedLines m_commentLines;
    std::string m_targetChart;
};

struct sFlowchartNameAndCoordinates {
    std::string m_chartName;
    int m_x = 0, m_y = 0;
};

class CFlowchartScreen {
public:
    static constexpr int kNumberOfCharts = 45;

    // folder: the flowcharts folder, ending in "/". No file is read yet.
    explicit CFlowchartScreen(std::string const& folder);

    // The chart's position among the short names; -1 when it is none of them.
    int mWhichFlowchartIndex(std::string const& name) const;
    // Marks a new path on the chart, starting at its start node. Throws
    // "CFlowchartScreen::mStartNewPath()" for a chart outside the table.
    void mStartNewPath(int chart, std::string const& path);
    // Makes the chart current with the cursor on its start node; marks stay.
    // Throws "CFlowchartScreen::mSetStartLocation()" for a chart outside the table.
    void mSetStartLocation(int chart);
    // The chart's introduction; "No such flowchart" for a chart outside the table.
    std::vector<std::string> mGetFlowchartIntro(int chart);

    void mMoveYes();
    void mMoveNo();
    void mMoveYPlus();
    void mMoveYMinus();
    void mMoveXPlus();
    void mMoveXMinus();
    // One node along the marked path, switching chart where the path does.
    void mMoveOnPath();

    std::vector<std::string> mCurrentCommentText() const;
    sScreenElement mGetXYElement(int x, int y);
    std::vector<sScreenElement> mGetAllElements();
    std::vector<sScreenElement> mGetElementsInBoundaries(int xMin, int xMax, int yMin, int yMax) const;

    void mReadFVFileIfNotAlready(int chart);
    void mPreparePath();
    void mBuildFCFindHelper(int chart);
    // The element at cell (x, y) of the chart; -1 when none.
    int mFind(int chart, int x, int y) const;

    // True when the chart's file was read and accepted (it is not the placeholder).
    bool mIsRead(int chart) const;
    // Where a line of connectors was given up, because it ran on for more
    // cells than its chart holds without reaching a box (a loop). The cursor
    // stays on the box the move started from.
    struct sStop {
        bool m_stopped = false;
        int m_chart = 0, m_x = 0, m_y = 0;
    };
    sStop const& mLastStop() const { return m_stop; }

    std::vector<std::vector<sScreenElement>> m_elements;
    std::vector<std::vector<int>> m_findList;
    std::vector<std::vector<int>> m_rowStarts;
    std::vector<std::string> m_shortNames;
    std::vector<std::string> m_titles;
    std::vector<std::vector<std::string>> m_intros;
    sFlowchartNameAndCoordinates m_cursor;
    int m_currentChart = 0;
    int m_currentElement = 0;
    std::string m_folder;
    std::string m_pendingPath;
    std::vector<int> m_minX, m_maxX, m_minY, m_maxY;

private:
    void mPlaceholder(int chart, std::string const& reason = std::string());
    void mLayOut(int chart);
    // Reads and checks a chart file; false (nothing changed but the
    // placeholder's reason) when it does not open, is larger than a drawing
    // can be, or is not a sound drawing.
    bool mParse(int chart, std::string const& file);
    void mCheckChart(int chart, char const* thrower) const;
    sScreenElement const& mCurrent() const;
    void mStep(int direction, bool against);
    // Follows the link leaving the current node in that direction; false when
    // the line loops (the cursor is then back on the node).
    bool mFollow(int direction, bool mark);
    bool mWalkBack();
    void mGoTo(int element);
    void mMoveDirectional(int direction, int opposite);

    sStop m_stop;
};

// The engine side of the bidding-flowchart viewer: the 45 drawn charts by
// short name and title, each read from its ".fv" file the first time it is
// needed, laid out on a grid, with a cursor the viewer moves from box to box
// and the y/n path of the last computed call marked across the charts it
// went through. The screen draws nothing: the viewer asks it for elements.
#pragma once

#include <string>
#include <vector>

// Directions of travel on the grid: x grows to the right, y downward.
enum eFlowchartDirection { FC_DOWN = 0, FC_RIGHT = 1, FC_UP = 2, FC_LEFT = 3, FC_NONE = 4 };

// One cell of a drawn chart: a node (a box) or one cell of a line between boxes.
struct sScreenElement {
    int m_x = 0, m_y = 0;
    int m_columnPosition = 0, m_rowPosition = 0;
    bool m_onPath = false;
    bool m_isNode = true;
    // The chart a node hands over to; empty when none.
    std::string m_targetChart;
    std::vector<std::string> m_boxLines;
    std::vector<std::string> m_commentLines;
    int m_yesDirection = FC_NONE, m_noDirection = FC_NONE;
    int m_entryDirection = FC_NONE, m_exitDirection = FC_NONE;
};

// The texts of one box as read, before it is placed.
struct sLogicalNode {
    std::vector<std::string> m_boxLines;
    std::vector<std::string> m_commentLines;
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
    void mPlaceholder(int chart);
    void mLayOut(int chart);
    // Reads and checks a chart file; false (nothing changed) when it does not
    // open or is not a sound drawing.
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

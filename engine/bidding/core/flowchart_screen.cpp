/*
 * Loads flowchart drawings from text files when they are first needed and moves a cursor over
 * them, link by link or along a marked path of yes/no answers. A chart is a grid of cells that
 * hold boxes (nodes) and pieces of connecting line; mParse reads and checks it, then builds the
 * row index that mFind searches and the positions that mLayOut assigns. Each chart starts as a
 * one-element placeholder, so lookups have something to return before a file is read or after one
 * is refused. The moves share the current chart, the current element and the cursor, and they
 * report a line that leads nowhere in m_stop. A path may run over several charts: what one chart
 * cannot use waits in m_pendingPath for the next.
 */
#include "engine/bidding/core/flowchart_screen.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/model/file_reading.h"

namespace {

// The short name serves three purposes: lookup key, file name without its ".fv" ending, and the
// name by which a node in a chart file refers to another chart.
struct sChartName {
    const char* shortName;
    const char* title;
};

// The position in this table is the chart number used throughout the class, so reordering entries
// renumbers the charts. The table must fill kNumberOfCharts entries: a shorter one would leave
// null names, from which the constructor cannot build strings.
constexpr sChartName kCharts[CFlowchartScreen::kNumberOfCharts] = {
    {"Opening", "Deciding on an Opening Bid"},
    {"AOpening", "Deciding on an Opening Bid (Acol)"},
    {"LOpening", "Deciding on an Opening Bid (La Majeure 5eme)"},
    {"FOpening", "Deciding on an Opening Bid (Forum D)"},
    {"Overcall", "Bidding or Doubling After an Opening Bid on Your Right"},
    {"RespSuit", "Responding to an Opening Suit Bid"},
    {"RespNT", "Responding to an Opening No Trump Bid"},
    {"Leben", "Lebensohl"},
    {"Jacoby", "Rebids and Continuations After a Jacoby Transfer"},
    {"DblResp", "Responding to a Take-Out Double"},
    {"Unusual", "Responding to, and Rebidding after, a Two-Suited Bid"},
    {"RespOver", "Responding to Your Partner's Overcall"},
    {"Balance", "Balancing After an Opening Bid and Two Passes"},
    {"OpenRbd", "Opener's Rebid"},
    {"Support", "Support Doubles"},
    {"Forc1NT", "Response and Rebid After a Forcing 1NT"},
    {"Reverse", "Response and Rebid After a Reverse"},
    {"Inverted", "Inverted Minor Raise Auctions"},
    {"DblRebid", "Rebidding After a Take-Out Double"},
    {"Reopen", "Responding to a Reopening Double"},
    {"Forced", "Bidding After Partner Has Made a Forcing Bid"},
    {"Constr1", "Bidding When Partner Has Bid (I)"},
    {"Constr2", "Bidding When Partner Has Bid (II)"},
    {"Solo", "Bidding When Partner Has Passed Throughout"},
    {"Slam", "Bidding When a Slam is Likely"},
    {"Convresp", "Responding to, and Rebidding after, Conventions (I)"},
    {"Convres2", "Responding to, and Rebidding after, Conventions (II)"},
    {"Stayman", "Rebidding After a Response to Stayman 2C"},
    {"Cappelle", "Response and Rebid After Cappelletti"},
    {"POpen", "Deciding on an Opening Bid (Precision)"},
    {"PDefense", "Defending against a Precision Opening"},
    {"PResp", "Responding to a Precision 1C Opening Bid"},
    {"PInter", "Responding to a Precision 1C Opening after Interference"},
    {"P2C", "Responding to a Precision 2C Opening Bid"},
    {"P2D", "Responding to a Precision 2D Opening Bid"},
    {"P1C1D", "Continuations in a Precision 1C-1D Auction"},
    {"PPos", "Opener's Rebid after a Precision 1C Positive Response"},
    {"P1C1NT", "Continuations in a Precision 1C-1NT Auction"},
    {"P1C2NT", "Precision 1C-2NT and 1C-3NT Auctions"},
    {"PJumps", "Opener's Rebid after a Precision 1C Jump Response"},
    {"P1DRebid", "Opener's Rebid after a Precision 1D Opening Bid"},
    {"PRes1C1D", "Responder's Rebid after a 1C-1D Precision Auction"},
    {"PTrAsk", "Precision Asking Bids"},
    {"PCuebid", "Cue Bids in a Precision Auction"},
    {"PGF", "Continuations in Game Forcing Precision Auctions"},
};

// What a chart file may hold at most; a file beyond these is refused.
constexpr int kMostLines = 10000;
constexpr int kMostElements = 200000;
// Also limits the memory for the grid: mLayOut and mBuildFCFindHelper allocate one entry per
// column or row between the extremes, at most 200001 each way, however few elements the file has.
constexpr int kMostCoordinate = 100000;
// A drawing is some kilobytes; 8 MB holds a chart of as many elements as the
// bounds above allow, and a larger file is refused before it is read.
constexpr sFileBounds kChartFileBounds{.m_maxBytes = std::size_t(8) << 20, .m_maxLineLength = std::size_t(1) << 16};

// Cell steps indexed by direction: 0 adds one to y, 1 adds one to x, 2 and 3 undo these. The fifth
// entry stands still.
const int kStepX[5] = {0, 1, 0, -1, 0};
const int kStepY[5] = {1, 0, -1, 0, 0};

// Tells the four real directions from values such as FC_NONE, so that the link check in mParse
// passes over links that do not exist.
bool IsDirection(int d) { return d >= 0 && d <= 3; }

// The reader of a chart file: numbers after any white space, text lines whole.
class CFVReader {
public:
    explicit CFVReader(std::istream& in) : m_in(in) {}

    bool mSkipLine()
    {
        std::string line;
        return static_cast<bool>(std::getline(m_in, line));
    }
    // A number, then the rest of its line is dropped when it is the last of the line.
    bool mNumber(int& value, bool lastOfLine, int least, int most)
    {
        // Read in a wider type than the result, so a value that does not fit an int fails the
        // range test instead of being cut down by the cast. On failure the caller's variable stays
        // untouched.
        long long read = 0;
        if (!(m_in >> read) || read < least || read > most) return false;
        value = static_cast<int>(read);
        // Without this the next getline would return the remainder of the number's own line, and
        // all following text would be off by one. The result is ignored on purpose of the format's
        // end: a last number without a line break still counts.
        if (lastOfLine) mSkipLine();
        return true;
    }
    // Reads a block of text: a count on its own line, then that many whole lines. A count of 0
    // gives an empty block; a file that ends before the count is reached makes the read fail.
    bool mLines(std::vector<std::string>& lines)
    {
        int count = 0;
        if (!mNumber(count, true, 0, kMostLines)) return false;
        lines.clear();
        std::string line;
        for (int i = 0; i < count; ++i) {
            if (!std::getline(m_in, line)) return false;
            lines.push_back(line);
        }
        return true;
    }
    bool mLines(CSharedLines& shared)
    {
        std::vector<std::string> lines;
        if (!mLines(lines)) return false;
        shared = CSharedLines(std::move(lines));
        return true;
    }
    bool mLine(std::string& line) { return static_cast<bool>(std::getline(m_in, line)); }

private:
    // Held by reference, so the stream must outlive the reader.
    std::istream& m_in;
};

}  // namespace

// Reads no chart file. It sizes the per-chart tables and gives each chart a placeholder, which
// matters because mStartNewPath looks at a chart's first element before the file is read.
CFlowchartScreen::CFlowchartScreen(std::string const& folder)
    : m_elements(kNumberOfCharts), m_findList(kNumberOfCharts), m_rowStarts(kNumberOfCharts),
      m_intros(kNumberOfCharts), m_folder(folder), m_minX(kNumberOfCharts), m_maxX(kNumberOfCharts),
      m_minY(kNumberOfCharts), m_maxY(kNumberOfCharts)
{
    for (auto const& chart : kCharts) {
        m_shortNames.push_back(chart.shortName);
        m_titles.push_back(chart.title);
    }
    for (int chart = 0; chart < kNumberOfCharts; ++chart) mPlaceholder(chart);
    m_cursor.m_chartName = m_shortNames.at(0);
}

// Puts a chart into a consistent one-element state, replacing whatever was there. The find list
// {0} and row starts {0, 1} describe a single row holding element 0, and all four bounds are 0, so
// mFind and mGoTo(0) work on it as on a read chart.
void CFlowchartScreen::mPlaceholder(int chart, std::string const& reason)
{
    sScreenElement box;
    box.m_boxLines = {"Flowchart not read"};
    box.m_commentLines = reason.empty() ? CSharedLines{"Unable to read this flowchart."}
                                        : CSharedLines{"Unable to read this flowchart.", reason};
    m_elements.at(chart) = {box};
    m_intros.at(chart) = {"Unable to read this flowchart intro."};
    m_findList.at(chart) = {0};
    m_rowStarts.at(chart) = {0, 1};
    m_minX.at(chart) = m_maxX.at(chart) = m_minY.at(chart) = m_maxY.at(chart) = 0;
}

int CFlowchartScreen::mWhichFlowchartIndex(std::string const& name) const
{
    for (size_t i = 0; i < m_shortNames.size(); ++i)
        if (m_shortNames[i] == name) return static_cast<int>(i);
    return -1;
}

// A placeholder has exactly one element, so more than one means that a file was accepted.
bool CFlowchartScreen::mIsRead(int chart) const { return m_elements.at(chart).size() > 1; }

// Throws the caller's text as a plain char const*, so a handler must catch that type and not
// std::exception.
void CFlowchartScreen::mCheckChart(int chart, char const* thrower) const
{
    if (chart < 0 || chart >= kNumberOfCharts) throw thrower;
}

// A chart still on its placeholder is tried again at each call, so a file that becomes readable
// later is picked up. The folder is joined to the name as it stands and must therefore end with
// its separator.
void CFlowchartScreen::mReadFVFileIfNotAlready(int chart)
{
    if (m_elements.at(chart).size() > 1) return;
    mParse(chart, m_folder + m_shortNames.at(chart) + ".fv");
}

// Parses into local variables first, so a format error up to the connectors leaves the chart as it
// was. Returns true once the chart is indexed and laid out.
bool CFlowchartScreen::mParse(int chart, std::string const& file)
{
    std::string bytes;
    switch (ReadFileWithin(file, bytes, kChartFileBounds)) {
        case eFileRead::READ:
            break;
        case eFileRead::CANNOT_READ:
            // Only a path of this kind gets its own reason; for other read failures the existing
            // placeholder already says enough.
            if (KindOfPath(file) == ePathKind::OTHER) mPlaceholder(chart, file + " is not a regular file.");
            return false;
        case eFileRead::TOO_LARGE:
        case eFileRead::LINE_TOO_LONG:
            mPlaceholder(chart, file + " is too large for a flowchart.");
            return false;
    }
    std::istringstream in(std::move(bytes));
    CFVReader reader(in);
    std::vector<std::string> intro;
    // Two leading lines are passed over unread, then comes the intro block.
    if (!reader.mSkipLine() || !reader.mSkipLine() || !reader.mLines(intro)) return false;
    int logicalCount = 0;
    if (!reader.mNumber(logicalCount, true, 1, kMostElements)) return false;
    // The texts are listed apart from the drawing: a drawn node names its entry here by number,
    // and several nodes may name the same one.
    std::vector<sLogicalNode> logical(logicalCount);
    for (sLogicalNode& node : logical) {
        if (!reader.mLines(node.m_boxLines) || !reader.mLines(node.m_commentLines) || !reader.mLine(node.m_targetChart))
            return false;
        // An unknown chart name refuses the whole file here, so that mMoveOnPath does not meet a
        // dead target later.
        if (!node.m_targetChart.empty() && mWhichFlowchartIndex(node.m_targetChart) < 0) return false;
    }
    std::vector<sScreenElement> elements;
    int nodeCount = 0, connectorCount = 0;
    if (!reader.mNumber(nodeCount, true, 1, kMostElements)) return false;
    for (int i = 0; i < nodeCount; ++i) {
        int number = 0, x = 0, y = 0, ignored = 0, yes = 0, no = 0;
        if (!reader.mNumber(number, false, 0, logicalCount - 1) ||
            !reader.mNumber(x, false, -kMostCoordinate, kMostCoordinate) ||
            !reader.mNumber(y, false, -kMostCoordinate, kMostCoordinate) ||
            !reader.mNumber(ignored, false, -kMostElements, kMostElements) ||
            !reader.mNumber(ignored, false, -kMostElements, kMostElements) || !reader.mNumber(yes, false, -1, 3) ||
            !reader.mNumber(no, true, -1, 3))
            return false;
        sScreenElement e;
        e.m_x = x;
        e.m_y = y;
        // The file writes -1 for a missing link; 0 to 3 are directions.
        e.m_yesDirection = yes < 0 ? FC_NONE : yes;
        e.m_noDirection = no < 0 ? FC_NONE : no;
        e.m_boxLines = logical[number].m_boxLines;
        e.m_commentLines = logical[number].m_commentLines;
        e.m_targetChart = logical[number].m_targetChart;
        elements.push_back(std::move(e));
    }
    // The first node must lie in cell (0, 0). The bounds below start from 0, mLayOut measures from
    // that cell, and mGoTo(0) uses element 0 as the start of the chart.
    if (elements.front().m_x != 0 || elements.front().m_y != 0) return false;
    if (!reader.mNumber(connectorCount, true, 0, kMostElements)) return false;
    // Connectors are appended after the nodes. Since the index keeps file order within a cell,
    // mFind returns the node when a node and a connector share one.
    for (int i = 0; i < connectorCount; ++i) {
        int ignored = 0, entry = 0, exit = 0, x = 0, y = 0;
        if (!reader.mNumber(ignored, false, -kMostElements, kMostElements) ||
            !reader.mNumber(ignored, false, -kMostElements, kMostElements) ||
            !reader.mNumber(ignored, false, -kMostElements, kMostElements) || !reader.mNumber(entry, false, 0, 3) ||
            !reader.mNumber(exit, false, 0, 3) || !reader.mNumber(x, false, -kMostCoordinate, kMostCoordinate) ||
            !reader.mNumber(y, true, -kMostCoordinate, kMostCoordinate))
            return false;
        sScreenElement e;
        e.m_isNode = false;
        e.m_x = x;
        e.m_y = y;
        e.m_entryDirection = entry;
        e.m_exitDirection = exit;
        elements.push_back(std::move(e));
    }
    // Accepted so far: take it in, then check that every link and every line
    // ends in a cell that holds an element; a file that fails goes back to
    // the placeholder.
    m_elements.at(chart) = std::move(elements);
    m_intros.at(chart) = std::move(intro);
    m_minX.at(chart) = m_maxX.at(chart) = m_minY.at(chart) = m_maxY.at(chart) = 0;
    for (sScreenElement const& e : m_elements.at(chart)) {
        m_minX.at(chart) = std::min(m_minX.at(chart), e.m_x);
        m_maxX.at(chart) = std::max(m_maxX.at(chart), e.m_x);
        m_minY.at(chart) = std::min(m_minY.at(chart), e.m_y);
        m_maxY.at(chart) = std::max(m_maxY.at(chart), e.m_y);
    }
    // Needs the finished bounds, and must come before the link check, which searches through the
    // index it builds.
    mBuildFCFindHelper(chart);
    for (sScreenElement const& e : m_elements.at(chart)) {
        for (int d : {e.m_yesDirection, e.m_noDirection, e.m_exitDirection})
            if (IsDirection(d) && mFind(chart, e.m_x + kStepX[d], e.m_y + kStepY[d]) < 0) {
                mPlaceholder(chart);
                return false;
            }
    }
    mLayOut(chart);
    return true;
}

// Turns grid cells into text positions, with cell (0, 0) at position 0. Neighbouring columns lie
// the sum of their widths plus 15 apart, rows the sum of their heights plus 2. With m_minX = -1
// and column widths 10, 20 and 30, the columns get positions -45, 0 and 65.
void CFlowchartScreen::mLayOut(int chart)
{
    std::vector<sScreenElement>& elements = m_elements.at(chart);
    const int minX = m_minX.at(chart), minY = m_minY.at(chart);
    const int columns = m_maxX.at(chart) - minX + 1, rows = m_maxY.at(chart) - minY + 1;
    std::vector<int> width(columns, 0), height(rows, 0);
    for (sScreenElement const& e : elements) {
        width.at(e.m_x - minX) = std::max(width.at(e.m_x - minX), static_cast<int>(e.m_boxLines.mLongest()));
        height.at(e.m_y - minY) = std::max(height.at(e.m_y - minY), static_cast<int>(e.m_boxLines.size()));
    }
    std::vector<int> column(columns, 0), row(rows, 0);
    // Index -minX is the column of x = 0 and keeps its 0. This loop works outwards to the right
    // and the next one to the left, as each position depends on the neighbour nearer the origin.
    for (int c = 1 - minX; c < columns; ++c) column.at(c) = column.at(c - 1) + width.at(c - 1) + width.at(c) + 15;
    for (int c = -minX - 1; c >= 0; --c) column.at(c) = column.at(c + 1) - width.at(c) - width.at(c + 1) - 15;
    for (int r = 1 - minY; r < rows; ++r) row.at(r) = row.at(r - 1) + height.at(r - 1) + height.at(r) + 2;
    for (int r = -minY - 1; r >= 0; --r) row.at(r) = row.at(r + 1) - height.at(r) - height.at(r + 1) - 2;
    for (sScreenElement& e : elements) {
        e.m_columnPosition = column.at(e.m_x - minX);
        e.m_rowPosition = row.at(e.m_y - minY);
    }
}

// Stores all rows one after another in the find list; row r occupies the entries from starts[r] up
// to, not including, starts[r + 1]. Rows of 2, 0 and 3 elements give starts {0, 2, 2, 5}, so an
// empty row is simply an empty span. The bounds of the chart must be set before.
void CFlowchartScreen::mBuildFCFindHelper(int chart)
{
    std::vector<sScreenElement> const& elements = m_elements.at(chart);
    const int rows = m_maxY.at(chart) - m_minY.at(chart) + 1;
    std::vector<std::vector<int>> byRow(rows);
    for (size_t i = 0; i < elements.size(); ++i)
        byRow.at(elements[i].m_y - m_minY.at(chart)).push_back(static_cast<int>(i));
    std::vector<int>& find = m_findList.at(chart);
    std::vector<int>& starts = m_rowStarts.at(chart);
    find.clear();
    starts = {0};
    // Each row in the order of x (file order within a cell), so that a cell
    // is found by halving its row instead of scanning it.
    for (auto& row : byRow) {
        std::stable_sort(row.begin(), row.end(), [&elements](int a, int b) { return elements[a].m_x < elements[b].m_x; });
        find.insert(find.end(), row.begin(), row.end());
        starts.push_back(static_cast<int>(find.size()));
    }
}

// Returns the index of the first element in the cell, or -1 when the cell is empty or its row lies
// outside the chart.
int CFlowchartScreen::mFind(int chart, int x, int y) const
{
    std::vector<int> const& starts = m_rowStarts.at(chart);
    // Widened before subtracting, so that a y far outside the chart cannot overflow.
    const long long r = static_cast<long long>(y) - m_minY.at(chart);
    if (r < 0 || r + 1 >= static_cast<long long>(starts.size())) return -1;
    std::vector<int> const& find = m_findList.at(chart);
    std::vector<sScreenElement> const& elements = m_elements.at(chart);
    const auto first = find.begin() + starts.at(r), last = find.begin() + starts.at(r + 1);
    const auto at = std::lower_bound(first, last, x, [&elements](int element, int wanted) {
        return elements[element].m_x < wanted;
    });
    return at != last && elements[*at].m_x == x ? *at : -1;
}

sScreenElement const& CFlowchartScreen::mCurrent() const
{
    return m_elements.at(m_currentChart).at(m_currentElement);
}

// Moves only the cursor. The current element lags behind until the caller has looked up the new
// cell.
void CFlowchartScreen::mStep(int direction, bool against)
{
    const int sign = against ? -1 : 1;
    m_cursor.m_x += sign * kStepX[direction];
    m_cursor.m_y += sign * kStepY[direction];
}

// Brings element and cursor back into agreement. The index counts within m_currentChart, so a
// change of chart has to come first.
void CFlowchartScreen::mGoTo(int element)
{
    m_currentElement = element;
    sScreenElement const& e = mCurrent();
    m_cursor.m_x = e.m_x;
    m_cursor.m_y = e.m_y;
}

// Follows a line from the current node through its connectors to the next node. If the line
// reaches an empty cell or runs in a loop, the place is noted in m_stop, the position returns to
// where it began, and the result is false. Marks already set along a broken line remain.
bool CFlowchartScreen::mFollow(int direction, bool mark)
{
    const int from = m_currentElement;
    // A line longer than the chart has elements runs in a loop.
    const size_t most = m_elements.at(m_currentChart).size() + 1;
    mStep(direction, false);
    for (size_t steps = 0; steps < most; ++steps) {
        const int found = mFind(m_currentChart, m_cursor.m_x, m_cursor.m_y);
        if (found < 0) break;
        m_currentElement = found;
        sScreenElement& e = m_elements.at(m_currentChart).at(found);
        if (mark) e.m_onPath = true;
        if (e.m_isNode) return true;
        mStep(e.m_exitDirection, false);
    }
    m_stop = {true, m_currentChart, m_cursor.m_x, m_cursor.m_y};
    mGoTo(from);
    return false;
}

// Traces a connector back to the node it comes from by stepping against each entry direction. On
// failure it leaves the cursor where the trace broke off, which mMoveDirectional records before it
// restores the position.
bool CFlowchartScreen::mWalkBack()
{
    const size_t most = m_elements.at(m_currentChart).size() + 1;
    for (size_t steps = 0; steps < most; ++steps) {
        if (mCurrent().m_isNode) return true;
        mStep(mCurrent().m_entryDirection, true);
        const int found = mFind(m_currentChart, m_cursor.m_x, m_cursor.m_y);
        if (found < 0) break;
        m_currentElement = found;
    }
    return false;
}

void CFlowchartScreen::mMoveYes()
{
    if (mCurrent().m_yesDirection != FC_NONE) mFollow(mCurrent().m_yesDirection, false);
}

void CFlowchartScreen::mMoveNo()
{
    if (mCurrent().m_noDirection != FC_NONE) mFollow(mCurrent().m_noDirection, false);
}

// Tries the node's own link in this direction first. Otherwise it moves against an incoming line:
// to a neighbouring node that links here, or, if the neighbour is a connector leading here, back
// to that line's source. So moving up from a box reaches the one whose downward link led to it. A
// neighbour without such a connection leaves the position unchanged.
void CFlowchartScreen::mMoveDirectional(int direction, int opposite)
{
    sScreenElement const& here = mCurrent();
    if (here.m_yesDirection == direction || here.m_noDirection == direction) {
        mFollow(direction, false);
        return;
    }
    const int from = m_currentElement;
    const int found = mFind(m_currentChart, here.m_x + kStepX[direction], here.m_y + kStepY[direction]);
    if (found < 0) return;
    sScreenElement const& next = m_elements.at(m_currentChart).at(found);
    if (next.m_isNode && (next.m_yesDirection == opposite || next.m_noDirection == opposite)) {
        mGoTo(found);
    } else if (!next.m_isNode && next.m_exitDirection == opposite) {
        mGoTo(found);
        if (!mWalkBack()) {
            m_stop = {true, m_currentChart, m_cursor.m_x, m_cursor.m_y};
            mGoTo(from);
        }
    }
}

void CFlowchartScreen::mMoveYPlus() { mMoveDirectional(FC_DOWN, FC_UP); }
void CFlowchartScreen::mMoveYMinus() { mMoveDirectional(FC_UP, FC_DOWN); }
void CFlowchartScreen::mMoveXPlus() { mMoveDirectional(FC_RIGHT, FC_LEFT); }
void CFlowchartScreen::mMoveXMinus() { mMoveDirectional(FC_LEFT, FC_RIGHT); }

void CFlowchartScreen::mStartNewPath(int chart, std::string const& path)
{
    mCheckChart(chart, "CFlowchartScreen::mStartNewPath()");
    m_currentChart = chart;
    // mPreparePath marks element 0 before anything else, so its flag alone shows whether the chart
    // carries marks from an earlier path.
    if (m_elements.at(chart).front().m_onPath)
        for (sScreenElement& e : m_elements.at(chart)) e.m_onPath = false;
    mReadFVFileIfNotAlready(chart);
    m_pendingPath = path;
    m_stop = {};
    mPreparePath();
}

// Marks the pending path in the current chart and returns to its start, ready for mMoveOnPath to
// step along. A 'y' takes the yes link, any other character the no link.
void CFlowchartScreen::mPreparePath()
{
    m_cursor.m_chartName = m_shortNames.at(m_currentChart);
    mGoTo(0);
    // Emptied at once, so that a path used up here, or cut off by a broken line, leaves nothing
    // for another chart.
    const std::string path = std::exchange(m_pendingPath, std::string());
    m_elements.at(m_currentChart).at(0).m_onPath = true;
    for (size_t i = 0; i < path.size(); ++i) {
        sScreenElement const& here = mCurrent();
        const int link = path[i] == 'y' ? here.m_yesDirection : here.m_noDirection;
        if (link == FC_NONE) {
            // The unused answers, including this one, go on in the next chart. If "yynyn" meets a
            // node without a yes link at its fourth character, "yn" is kept.
            m_pendingPath = path.substr(i);
            break;
        }
        if (!mFollow(link, true)) break;
    }
    mGoTo(0);
}

// Advances one node along the marked path. A node with a target chart switches to that chart and
// lays out the rest of the path there; otherwise the link whose neighbouring cell is marked is
// followed, yes before no. Off the path nothing happens.
void CFlowchartScreen::mMoveOnPath()
{
    sScreenElement const& here = mCurrent();
    if (!here.m_onPath) return;
    if (!here.m_targetChart.empty()) {
        const int target = mWhichFlowchartIndex(here.m_targetChart);
        if (target < 0) return;
        m_currentChart = target;
        mReadFVFileIfNotAlready(target);
        mPreparePath();
        return;
    }
    for (int link : {here.m_yesDirection, here.m_noDirection}) {
        if (link == FC_NONE) continue;
        const int next = mFind(m_currentChart, here.m_x + kStepX[link], here.m_y + kStepY[link]);
        if (next >= 0 && m_elements.at(m_currentChart).at(next).m_onPath) {
            mFollow(link, false);
            return;
        }
    }
}

void CFlowchartScreen::mSetStartLocation(int chart)
{
    mCheckChart(chart, "CFlowchartScreen::mSetStartLocation()");
    m_currentChart = chart;
    mReadFVFileIfNotAlready(chart);
    m_cursor.m_chartName = m_shortNames.at(chart);
    mGoTo(0);
}

// Unlike the calls that change position, this answers a bad chart number with a text instead of
// throwing. It may read the chart's file but leaves the current chart and cursor alone.
std::vector<std::string> CFlowchartScreen::mGetFlowchartIntro(int chart)
{
    if (chart < 0 || chart >= kNumberOfCharts) return {"No such flowchart"};
    mReadFVFileIfNotAlready(chart);
    return m_intros.at(chart);
}

std::vector<std::string> CFlowchartScreen::mCurrentCommentText() const { return mCurrent().m_commentLines; }

// The cell must hold an element of the current chart: for an empty one mFind gives -1, which at()
// rejects with std::out_of_range.
sScreenElement CFlowchartScreen::mGetXYElement(int x, int y)
{
    return m_elements.at(m_currentChart).at(mFind(m_currentChart, x, y));
}

std::vector<sScreenElement> CFlowchartScreen::mGetAllElements() { return m_elements.at(m_currentChart); }

// All four limits are inclusive and may reach beyond the chart. The wanted rows form one
// continuous span of the find list, so only x is tested per element. With m_minY = -2, yMin = -1
// and yMax = 1 select row indexes 1 to 3, the entries from starts[1] up to starts[4]. Results come
// row by row, in order of x.
std::vector<sScreenElement> CFlowchartScreen::mGetElementsInBoundaries(int xMin, int xMax, int yMin, int yMax) const
{
    std::vector<int> const& starts = m_rowStarts.at(m_currentChart);
    const int rows = static_cast<int>(starts.size()) - 1;
    const int first = std::max(0, yMin - m_minY.at(m_currentChart));
    if (first + 1 >= static_cast<int>(starts.size())) return {};
    int last = yMax - m_minY.at(m_currentChart);
    if (last < first) return {};
    last = std::min(last, rows - 1);
    std::vector<sScreenElement> found;
    for (int i = starts.at(first); i < starts.at(last + 1); ++i) {
        sScreenElement const& e = m_elements.at(m_currentChart).at(m_findList.at(m_currentChart).at(i));
        if (e.m_x >= xMin && e.m_x <= xMax) found.push_back(e);
    }
    return found;
}

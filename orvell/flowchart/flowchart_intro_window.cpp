/*
 * Draws a decision chart as a scrollable picture and walks a cursor box through it by keyboard,
 * beside a list of charts with their introductions. The window owns the screen object, which holds
 * the charts, the cursor and the marked path; the view asks the window for it each time and keeps
 * its own copy of the current chart's elements. A key goes from the view to mKey, which moves the
 * cursor in the screen and refreshes the texts. Whenever the current chart changes, the view must
 * be rebuilt, since painting uses its copy.
 */
#include "orvell/flowchart/flowchart_intro_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "engine/supervisor/table_supervisor.h"
#include "kit/nfile.h"
#include "orvell/base/orvell_state.h"
#include "orvell/shell/table_window.h"
#include "ui_flowchart_intro_window.h"

namespace {

// The cell step for each link direction, indexed by the direction's value: 0 goes one row down, 1
// one column right, 2 one row up, 3 one column left, and 4 stays put.
const int kStepX[5] = {0, 1, 0, -1, 0};
const int kStepY[5] = {1, 0, -1, 0, 0};

}  // namespace

// The drawing of the screen's current chart: boxes at their layout positions
// (half a character across and half a line down per unit), the lines between
// them, the marked path in red and the cursor box framed.
class CFlowchartView : public QWidget {
public:
    CFlowchartView(CFlowchartIntroWindow& owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        QFont font = this->font();
        font.setPointSize(9);
        setFont(font);
    }

    void mRebuild()
    {
        // Must run after each change of chart or screen. The widths come first, then the unit
        // sizes, then the extent, because mBox needs the results of the earlier steps.
        CFlowchartScreen* screen = m_owner.GetScreen();
        m_elements = screen ? screen->mGetAllElements() : std::vector<sScreenElement>();
        QFontMetrics const metrics(font());
        QFont bold = font();
        bold.setBold(true);
        QFontMetrics const boldMetrics(bold);
        // A unit of the layout is half a character: the widest character of
        // any box line, so that no box is wider than its column allows.
        double widest = metrics.horizontalAdvance(QLatin1Char('n'));
        m_widths.clear();
        for (sScreenElement const& e : m_elements) {
            int width = 0;
            for (size_t i = 0; i < e.m_boxLines.size(); ++i) {
                QString const line = QString::fromStdString(e.m_boxLines[i]);
                const int pixels = (i == 0 ? boldMetrics : metrics).horizontalAdvance(line);
                width = std::max(width, pixels);
                // The line's average width per character: 20 characters in 140 pixels give 7, so
                // m_halfChar becomes at least 3.5. An empty line is left out, as it would divide
                // by zero.
                if (!line.isEmpty()) widest = std::max(widest, static_cast<double>(pixels) / line.size());
            }
            m_widths.push_back(width);
        }
        m_halfChar = widest / 2.0;
        m_halfLine = metrics.height() / 2.0;
        // mBox subtracts these two, so they must be zero while the boxes are measured; values left
        // from the previous chart would shift the result.
        m_minX = m_minY = 0;
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (sScreenElement const& e : m_elements) {
            QRectF const box = mBox(e);
            minX = std::min(minX, box.left());
            minY = std::min(minY, box.top());
            maxX = std::max(maxX, box.right());
            maxY = std::max(maxY, box.bottom());
        }
        // From here on mBox moves the boxes so that none has a negative edge: a leftmost edge
        // measured at -10 lands at 0. The minimum starts at 0, so a chart that lies wholly to the
        // right is not pulled left.
        m_minX = minX;
        m_minY = minY;
        resize(static_cast<int>(maxX - minX) + 2 * kMargin, static_cast<int>(maxY - minY) + 2 * kMargin);
        update();
    }

    // The cursor box's rectangle in the view.
    QRect mCursorRect() const
    {
        CFlowchartScreen* screen = m_owner.GetScreen();
        if (!screen) return {};
        for (sScreenElement const& e : m_elements)
            if (e.m_x == screen->m_cursor.m_x && e.m_y == screen->m_cursor.m_y) return mBox(e).toAlignedRect();
        // No element lies at the cursor's cell, so the caller gets an empty rectangle.
        return {};
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A key the window does not use goes to the base class, so that Qt can offer it to the
        // parent widgets.
        if (!m_owner.mKey(event->key())) QWidget::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        // The boxes come from the copy made by mRebuild but the cursor is read from the screen
        // now, so a move within one chart needs only a repaint.
        CFlowchartScreen* screen = m_owner.GetScreen();
        QPainter painter(this);
        painter.fillRect(rect(), QColor(252, 252, 246));
        if (!screen) return;
        painter.setRenderHint(QPainter::Antialiasing);
        // Finds an element by its cell. The pointers lead into m_elements itself, which mBox
        // requires.
        std::map<std::pair<int, int>, sScreenElement const*> cells;
        for (sScreenElement const& e : m_elements) cells.emplace(std::make_pair(e.m_x, e.m_y), &e);
        auto centre = [&](int x, int y) -> QPointF {
            auto found = cells.find({x, y});
            if (found != cells.end()) return mBox(*found->second).center();
            return {};
        };
        // The lines: from each node along its links, from each connector to its next cell.
        for (sScreenElement const& e : m_elements) {
            std::vector<std::pair<int, const char*>> links;
            if (e.m_isNode) {
                if (e.m_yesDirection != FC_NONE) links.push_back({e.m_yesDirection, "y"});
                if (e.m_noDirection != FC_NONE) links.push_back({e.m_noDirection, "n"});
            } else if (e.m_exitDirection != FC_NONE) {
                // A connector has a single way on and no yes or no to tell apart, so its line gets
                // no letter.
                links.push_back({e.m_exitDirection, nullptr});
            }
            for (auto const& [d, label] : links) {
                // A node at (0, 2) with direction 1 looks for its neighbour at (1, 2). Where that
                // cell is empty, no line is drawn.
                auto next = cells.find({e.m_x + kStepX[d], e.m_y + kStepY[d]});
                if (next == cells.end()) continue;
                // Both ends must be on the path, so the branch that leads from a marked box to an
                // unmarked cell stays grey.
                const bool onPath = e.m_onPath && next->second->m_onPath;
                painter.setPen(QPen(onPath ? QColor(200, 30, 30) : QColor(110, 110, 110), onPath ? 3 : 1));
                QPointF const from = centre(e.m_x, e.m_y), to = centre(next->first.first, next->first.second);
                painter.drawLine(from, to);
                if (label) {
                    // Offsets from the box centre, to put the letter just outside the edge: for a
                    // box 60 wide and 48 high, 34 across and 4 up on a right link, 4 across and 36
                    // down on a down link.
                    QPointF const at = mBox(e).center() + QPointF(d == FC_RIGHT ? mBox(e).width() / 2 + 4 : 4,
                                                                  d == FC_DOWN ? mBox(e).height() / 2 + 12 : -4);
                    painter.setPen(QColor(60, 60, 60));
                    painter.drawText(at, QString::fromLatin1(label));
                }
            }
        }
        // The boxes over the lines.
        for (sScreenElement const& e : m_elements) {
            // Connectors appear only as the lines drawn above.
            if (!e.m_isNode) continue;
            QRectF const box = mBox(e);
            const bool cursor = e.m_x == screen->m_cursor.m_x && e.m_y == screen->m_cursor.m_y;
            // The cursor's blue frame wins over the path's red one, but the fill below still shows
            // whether the box is on the path. Off the path, a box that names a target chart is
            // tinted blue.
            painter.setPen(QPen(cursor ? QColor(20, 60, 200) : (e.m_onPath ? QColor(200, 30, 30) : Qt::black),
                                cursor ? 3 : (e.m_onPath ? 2 : 1)));
            painter.setBrush(e.m_onPath ? QColor(255, 228, 200) : (e.m_targetChart.empty() ? Qt::white : QColor(225, 238, 255)));
            painter.drawRoundedRect(box, 4, 4);
            painter.setPen(Qt::black);
            QRectF line = box.adjusted(kPad, kPad / 2.0, -kPad, 0);
            for (size_t i = 0; i < e.m_boxLines.size(); ++i) {
                QFont f = font();
                // The first line is bold here and was measured in bold by mRebuild; the two must
                // agree or the text may not fit its box.
                f.setBold(i == 0);
                painter.setFont(f);
                painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(e.m_boxLines[i]));
                line.translate(0, 2 * m_halfLine);
            }
            painter.setFont(font());
        }
    }

private:
    static constexpr int kMargin = 20;
    static constexpr int kPad = 6;

    QRectF mBox(sScreenElement const& e) const
    {
        // The index comes from the element's address, so e must be a member of m_elements and
        // never a copy.
        const size_t index = static_cast<size_t>(&e - m_elements.data());
        const int width = index < m_widths.size() ? m_widths[index] : 0;
        // At least four characters wide, so a box with little or no text can still be seen.
        const double w = std::max<double>(width, 8 * m_halfChar) + 2 * kPad;
        // Three lines with m_halfLine at 7 give 3 * 14 + 6 = 48 pixels; a box without lines gets
        // the height of one.
        const double h = std::max<size_t>(e.m_boxLines.size(), 1) * 2 * m_halfLine + kPad;
        const double cx = e.m_columnPosition * m_halfChar - m_minX + kMargin;
        // The factor 1.1 spreads the rows a tenth further apart than the text alone needs.
        const double cy = e.m_rowPosition * m_halfLine * 1.1 - m_minY + kMargin;
        return {cx - w / 2, cy - h / 2, w, h};
    }

    CFlowchartIntroWindow& m_owner;
    std::vector<sScreenElement> m_elements;
    // The widest box line of each element, in pixels.
    std::vector<int> m_widths;
    double m_halfChar = 4, m_halfLine = 7;
    double m_minX = 0, m_minY = 0;
};

CFlowchartIntroWindow* CFlowchartIntroWindow::GetInstance(QWidget* parent) { return uInstance(parent); }

CFlowchartIntroWindow::CFlowchartIntroWindow(QWidget* parent) : CFormWindow(parent, Qt::Window)
{
    // Closing destroys the window along with its screen and view, so a caller should get it
    // through GetInstance each time and not keep the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
}

void CFlowchartIntroWindow::RegisterControls()
{
    Register(m_chartList, "ChartList");
    Register(m_introText, "IntroText");
    Register(m_openButton, "OpenButton");
    Register(m_chartTitle, "ChartTitle");
    Register(m_chartArea, "ChartArea");
    Register(m_commentText, "CommentText");
    Register(m_statusText, "StatusText");
}

void CFlowchartIntroWindow::InitializeSelf()
{
    LocalizeForm();
    m_view = new CFlowchartView(*this, m_chartArea);
    // The scroll area takes ownership of the view, so nothing here deletes it.
    m_chartArea->setWidget(m_view);
    QObject::connect(m_openButton, &QPushButton::clicked, this,
                     [this] { DoEventCommandProcess(NCommand{kOpenChart, true}); });
    // Choosing a row changes only the introduction; the drawing keeps its chart until the button
    // or a double click opens the new one.
    QObject::connect(m_chartList, &QListWidget::currentRowChanged, this, [this](int) { mChosen(); });
    QObject::connect(m_chartList, &QListWidget::itemDoubleClicked, this,
                     [this] { DoEventCommandProcess(NCommand{kOpenChart, true}); });
}

// The screen must not be null, as its titles are read at once.
void CFlowchartIntroWindow::SetFlowchartScreen(std::unique_ptr<CFlowchartScreen> screen, int chart)
{
    // Replaced before the list is touched, because changes to the list can call mChosen, which
    // reads m_screen.
    m_screen = std::move(screen);
    m_chartList->clear();
    for (std::string const& title : m_screen->m_titles) m_chartList->addItem(QString::fromStdString(title));
    // Also serves as a flag: while this text is not empty, mRefresh shows it and hides the
    // drawing.
    m_noChart = chart < 0 ? QStringLiteral("The computer follows no flowchart for this call.") : QString();
    if (chart >= 0) {
        m_chartList->setCurrentRow(chart);
        mOpen(chart);
    } else {
        m_chartList->setCurrentRow(-1);
        // Cleared after the row is reset, since that change can run mChosen and fill the text
        // again.
        m_introText->clear();
        mRefresh();
    }
}

void CFlowchartIntroWindow::mChosen()
{
    if (!m_screen) return;
    const int row = m_chartList->currentRow();
    QStringList lines;
    for (std::string const& line : m_screen->mGetFlowchartIntro(row)) lines << QString::fromStdString(line);
    m_introText->setPlainText(lines.join(QLatin1Char('\n')));
}

void CFlowchartIntroWindow::mOpen(int chart)
{
    // Also covers a list with no row chosen, which gives -1.
    if (!m_screen || chart < 0 || chart >= CFlowchartScreen::kNumberOfCharts) return;
    // Has to come before mRebuild, which copies the elements of the screen's current chart.
    m_screen->mSetStartLocation(chart);
    m_noChart.clear();
    // Reads the list's row, not the chart argument, so callers must have that row selected
    // already.
    mChosen();
    m_view->mRebuild();
    mRefresh();
    // The arrow keys then reach the drawing without a click on it first.
    m_view->setFocus();
}

int CFlowchartIntroWindow::DoEventCommandProcess(NCommand const& command)
{
    if (command.code == kOpenChart) {
        mOpen(m_chartList->currentRow());
        return kCommandHandled;
    }
    return kEventNotHandled;
}

bool CFlowchartIntroWindow::mKey(int key)
{
    if (!m_screen) return false;
    // A copy, since the move below may change the name in place.
    const std::string chartBefore = m_screen->m_cursor.m_chartName;
    switch (key) {
        case Qt::Key_Down: m_screen->mMoveYPlus(); break;
        case Qt::Key_Up: m_screen->mMoveYMinus(); break;
        case Qt::Key_Right: m_screen->mMoveXPlus(); break;
        case Qt::Key_Left: m_screen->mMoveXMinus(); break;
        case Qt::Key_Y: m_screen->mMoveYes(); break;
        case Qt::Key_N: m_screen->mMoveNo(); break;
        case Qt::Key_Space: m_screen->mMoveOnPath(); break;
        case Qt::Key_Home: m_screen->mSetStartLocation(m_screen->m_currentChart); break;
        default: return false;
    }
    if (m_screen->m_cursor.m_chartName != chartBefore) {
        // With signals blocked, mChosen runs just once, through the call below, which also works
        // when the row was already the current one.
        m_chartList->blockSignals(true);
        m_chartList->setCurrentRow(m_screen->m_currentChart);
        m_chartList->blockSignals(false);
        mChosen();
        m_view->mRebuild();
    }
    mRefresh();
    return true;
}

void CFlowchartIntroWindow::mRefresh()
{
    if (!m_screen || !m_noChart.isEmpty()) {
        m_chartTitle->setText(QString());
        m_commentText->clear();
        m_statusText->setText(m_noChart);
        m_view->mRebuild();
        m_view->setVisible(m_noChart.isEmpty());
        return;
    }
    m_view->setVisible(true);
    m_chartTitle->setText(QString::fromStdString(m_screen->m_titles.at(m_screen->m_currentChart)));
    QStringList comment;
    for (std::string const& line : m_screen->mCurrentCommentText()) comment << QString::fromStdString(line);
    m_commentText->setPlainText(comment.join(QLatin1Char('\n')));
    // Stays empty in the ordinary case, which wipes the message left by an earlier move.
    QString status;
    CFlowchartScreen::sStop const& stop = m_screen->mLastStop();
    if (stop.m_stopped)
        status = QStringLiteral("A line of this chart runs in a loop at column %1, row %2; the cursor stayed on its box.")
                     .arg(stop.m_x)
                     .arg(stop.m_y);
    else if (!m_screen->mIsRead(m_screen->m_currentChart))
        status = QStringLiteral("This flowchart could not be read.");
    m_statusText->setText(status);
    m_view->update();
    // The margins are half the box plus 40 pixels, so the whole box comes into view with some
    // surroundings: a box 60 by 48 asks for 70 and 64 around its centre.
    m_chartArea->ensureVisible(m_view->mCursorRect().center().x(), m_view->mCursorRect().center().y(),
                               m_view->mCursorRect().width() / 2 + 40, m_view->mCursorRect().height() / 2 + 40);
}

QString CFlowchartIntroWindow::GetStatusText() const { return m_statusText->text(); }
QString CFlowchartIntroWindow::GetCommentText() const { return m_commentText->toPlainText(); }
QString CFlowchartIntroWindow::GetIntroText() const { return m_introText->toPlainText(); }
QString CFlowchartIntroWindow::GetChartTitle() const { return m_chartTitle->text(); }

int CFlowchartIntroWindow::uShowForTable(CTableWindow& window)
{
    COrvellState& session = window.GetSession();
    if (session.m_tableSupervisor == nullptr) return kCommandHandled;
    session.m_command.m_variety = CV_HINT_CALL;
    // Must come before the table's hint fields are read below, as this step computes the call they
    // describe.
    session.mStep(false);
    CTableSupervisor const& table = *session.m_tableSupervisor;
    const NFile folder = NFileUtilities::GetResourceSubfolder("Flowcharts");
    auto screen = std::make_unique<CFlowchartScreen>(folder.GetPath().string() + "/");
    const int chart = screen->mWhichFlowchartIndex(table.m_hintChartName);
    // The path is marked before the screen is handed over, because SetFlowchartScreen opens the
    // chart at once and the view copies its elements then.
    if (chart >= 0) screen->mStartNewPath(chart, table.m_hintPath);
    CFlowchartIntroWindow* flowcharts = GetInstance(window.GetWindow());
    if (flowcharts == nullptr) return kCommandHandled;
    flowcharts->SetFlowchartScreen(std::move(screen), chart);
    flowcharts->CenterOn(window.GetWindow());
    flowcharts->Select();
    return kCommandHandled;
}

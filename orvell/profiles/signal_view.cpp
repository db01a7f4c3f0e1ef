/*
 * Lays a holding out as one unwrapped line of text, paints it with boxes around the marked cards
 * and turns mouse clicks into card positions. SetTextValue fills the layout and line height that
 * painting, sizing and hit testing read; until it runs, no card can be hit. A click passes from
 * the press and release handlers through HitTest and PointToOffset to Hit, which stores the result
 * before calling the owner's handler.
 */
#include "orvell/profiles/signal_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLine>

namespace {

// The row's type: large bold letters (16 units, the program's sans-serif face).
QFont RowFont() {
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace

CSignalView::CSignalView(QWidget* parent) : QWidget(parent) {
    setFont(RowFont());
}

CSignalView::~CSignalView() = default;

void CSignalView::SetTextValue(QString const& value) {
    // HitTest counts back from the end of the text and relies on this added space.
    m_text = value + QLatin1Char(' ');
    m_layout.clearLayout();
    m_layout.setText(m_text);
    m_layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid()) line.setLineWidth(1.0e6);
    m_layout.endLayout();
    m_lineHeight = line.isValid() ? line.ascent() + line.descent() : 0;
    m_descent = line.isValid() ? line.descent() : 0;
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    updateGeometry();
}

int CSignalView::PointToOffset(QPointF point, unsigned long* offset, unsigned long* status,
                               unsigned char* leadingEdge) const {
    if (offset == nullptr || status == nullptr || leadingEdge == nullptr) return kParamErr;
    qreal const d = point.y() - LineTop();
    QTextLine const line = m_layout.lineCount() > 0 ? m_layout.lineAt(0) : QTextLine();
    if (d < 0 || d >= m_lineHeight || !line.isValid()) {
        *status = static_cast<unsigned long>(kOffLine);
        // A miss is no error, so callers must test the status before reading the offset, which
        // stays unwritten.
        return kNoError;
    }
    qreal const x = point.x() - TextLeft();
    int const nearest = line.xToCursor(x, QTextLine::CursorBetweenCharacters);
    *offset = static_cast<unsigned long>(nearest);
    *leadingEdge = x >= line.cursorToX(nearest) ? 1 : 0;
    *status = 0;
    return kNoError;
}

int CSignalView::HitTest(QPointF point) const {
    if (!QRectF(rect()).contains(point) || m_text.isEmpty()) return 0;
    unsigned long offset = 0, status = 0;
    unsigned char leading = 0;
    if (PointToOffset(point, &offset, &status, &leading) != kNoError) return 0;
    if (status != 0) return 0;
    auto const length = static_cast<unsigned long>(m_text.size());
    // Neither the closing "+" (longer holdings count too) nor the final space is a card.
    unsigned long const last = m_text.contains(QLatin1Char('+')) ? length - 3 : length - 1;
    // For KQx+ the spaced text has 9 characters and last is 6, just after the x; offset 7, before
    // the plus, hits nothing.
    if (offset > last || offset == 0) return 0;
    // The caret offsets on both sides of a letter belong to its card: 1 and 2 give 1, 3 and 4 give
    // 2.
    return static_cast<int>((offset + 1) / 2);
}

void CSignalView::Hit(int part, Qt::KeyboardModifiers modifiers) {
    if (part == 0) return;
    m_commandClick = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    m_clickedPosition = part;
    // This only queues a repaint, so marks the handler sets below are in place when the row is
    // drawn.
    update();
    if (m_handler) m_handler(*this);
}

void CSignalView::mousePressEvent(QMouseEvent* event) {
    m_pressedPart = event->button() == Qt::LeftButton ? HitTest(event->position()) : 0;
    event->accept();
}

void CSignalView::mouseReleaseEvent(QMouseEvent* event) {
    // Taken and cleared before Hit runs the handler, so one press yields at most one click.
    int const pressed = m_pressedPart;
    m_pressedPart = 0;
    // A click counts when the mouse goes up over the card it went down on.
    if (event->button() == Qt::LeftButton && pressed != 0 && HitTest(event->position()) == pressed) {
        Hit(pressed, event->modifiers());
    }
    event->accept();
}

bool CSignalView::IsMarked(int position) const { return m_selected[position - 1]; }

qreal CSignalView::OffsetToX(int offset) const {
    if (m_layout.lineCount() == 0) return TextLeft();
    return TextLeft() + m_layout.lineAt(0).cursorToX(offset);
}

QRectF CSignalView::CardBox(int position) const {
    int const offset = 2 * position - 1;
    // KQT9 fills 9 characters with letters at 1, 3, 5 and 7; card 5 would need offset 9 and gets a
    // null box.
    if (position < 1 || position > 13 || offset >= m_text.size()) return QRectF();
    qreal const left = OffsetToX(offset), right = OffsetToX(offset + 1);
    return QRectF(QPointF(left - 2.5, LineTop() - 0.5), QPointF(right + 2.5, LineTop() + m_lineHeight + 0.5));
}

QSize CSignalView::sizeHint() const {
    qreal const width = m_layout.lineCount() > 0 ? m_layout.lineAt(0).naturalTextWidth() : 0;
    // The height is at least 24, even before a text is set.
    return QSize(static_cast<int>(TextLeft() + width + 6), static_cast<int>(std::max<qreal>(m_lineBottom, m_lineHeight) + 4));
}

void CSignalView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBackground(painter);
    if (m_text.isEmpty()) return;
    bool const active = isEnabled() && isActiveWindow();
    QPalette::ColorGroup const group = !isEnabled() ? QPalette::Disabled : active ? QPalette::Active : QPalette::Inactive;
    painter.setPen(palette().color(group, QPalette::WindowText));
    // The line box from LineTop down; its baseline lies the descent above its bottom.
    m_layout.draw(&painter, QPointF(TextLeft(), LineTop()));
    QPen pen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (int position = 1; position <= 13; ++position) {
        if (!IsMarked(position)) continue;
        QRectF const box = CardBox(position);
        // A mark beyond the end of the text stays stored but draws nothing.
        if (box.isNull()) continue;
        QPainterPath path;
        path.addPolygon(QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}));
        path.closeSubpath();
        painter.drawPath(path);
    }
}

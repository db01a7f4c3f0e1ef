/*
 * Draws a line of ranks and turns a left click into one toggled bit of m_value. Painting, hit
 * testing and the boxes all measure the same m_text in m_font, with the rank of part p at
 * character (p - 1) * 3, so text with other spacing would put boxes and hits in the wrong place.
 * SetValue only stores and repaints; the handler is called from a click alone, after m_value has
 * changed.
 */
#include "orvell/dealing/enter_hand_view.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

CEnterHandView::CEnterHandView(QWidget* parent) : QWidget(parent) {
    m_font = font();
    m_font.setFamilies({QStringLiteral("Lucida Grande"), m_font.family()});
    m_font.setPixelSize(13);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetTextValue(QStringLiteral("A  K  Q  J  T  9  8  7  6  5  4  3  2"));
}

void CEnterHandView::SetValue(int value) {
    m_value = std::clamp(value, 0, 8191);
    update();
}

void CEnterHandView::SetTextValue(QString const& text) {
    // The extra blank gives the standard text a boundary 38, which HitTest turns into part 14 and
    // so into a miss.
    m_text = text + QLatin1Char(' ');
    QFontMetricsF const metrics(m_font);
    m_lineHeight = metrics.ascent() + metrics.descent();
    updateGeometry();
    update();
}

QSize CEnterHandView::sizeHint() const {
    return QSize(static_cast<int>(std::ceil(kLeftInset + mBoundary(static_cast<int>(m_text.size())) + 3)),
                 static_cast<int>(std::ceil(kBaseline + 5)));
}

double CEnterHandView::mBoundary(int i) const {
    return QFontMetricsF(m_font).horizontalAdvance(m_text.left(i));
}

QRectF CEnterHandView::mRankBox(int part) const {
    int const at = (part - 1) * 3;
    QFontMetricsF const metrics(m_font);
    QRectF glyph = metrics.tightBoundingRect(m_text.mid(at, 1));
    // The tight box is relative to the glyph's origin, so it is moved to where paintEvent draws
    // the character.
    glyph.translate(kLeftInset + mBoundary(at), kBaseline);
    return glyph.adjusted(-2.5, -0.5, 2.5, 0.5);
}

QPointF CEnterHandView::GetRankCentre(int part) const { return mRankBox(part).center(); }

int CEnterHandView::HitTest(QPointF const& point) const {
    if (!rect().contains(point.toPoint())) return 0;
    if (point.y() < kBaseline - m_lineHeight || point.y() > kBaseline) return 0;
    // The nearest boundary between characters.
    double const x = point.x() - kLeftInset;
    int nearest = 0;
    double best = std::abs(x);
    for (int i = 1; i <= m_text.size(); ++i) {
        double const distance = std::abs(x - mBoundary(i));
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    // The two sides of a rank and the middle of the blanks before it count as that rank: for the
    // king at character 3, boundaries 2, 3 and 4 give part 2, and 5 gives part 3.
    int const part = (nearest + 1) / 3 + 1;
    return part <= 13 ? part : 0;
}

void CEnterHandView::paintEvent(QPaintEvent*) {
    if (m_text.trimmed().isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_font);
    bool const active = isEnabled();
    painter.setPen(palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QPointF(kLeftInset, kBaseline), m_text);
    painter.setPen(QPen(active ? QColor(Qt::black) : QColor(Qt::gray), 1));
    painter.setBrush(Qt::NoBrush);
    for (int part = 1; part <= 13; ++part) {
        if (m_value & (1 << (part - 1))) painter.drawRect(mRankBox(part));
    }
}

void CEnterHandView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    int const part = HitTest(event->position());
    if (part == 0) return;
    int const bit = 1 << (part - 1);
    m_value ^= bit;
    update();
    // Called after the toggle because the handler reads the new value and may undo it; update()
    // only schedules the painting, so the final value is what gets drawn.
    if (m_handler) m_handler(bit);
}

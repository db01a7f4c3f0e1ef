/*
 * Draws a compass from four child labels and two crossing lines. The labels are kept clockwise
 * from the top and the letters are written in that order, so turning the compass changes texts and
 * moves nothing. Layout and painting work out the same label square separately; the two formulas
 * must agree, or the lines run into the letters.
 */
#include "zurediv/table/cross_view.h"

#include <QPainter>

CrossView::CrossView(QWidget* parent) : QWidget(parent)
{
    for (QLabel*& label : m_labels) {
        label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    rotate(0);
}

void CrossView::rotate(int angle)
{
    static const char* const letters = "NESW";
    int first = 0;
    switch (angle) {
    case 0: first = 0; break;
    case 90: first = 3; break;
    case 180: first = 2; break;
    case 270: first = 1; break;
    default: return;
    }
    // At 90 first is 3: the top gets W, the right letters[4 % 4], which is N, then E and S.
    for (int side = 0; side < 4; ++side)
        m_labels[static_cast<std::size_t>(side)]->setText(QString(QChar::fromLatin1(letters[(first + side) % 4])));
}

std::array<QString, 4> CrossView::labels() const
{
    return {m_labels[0]->text(), m_labels[1]->text(), m_labels[2]->text(), m_labels[3]->text()};
}

void CrossView::resizeEvent(QResizeEvent*)
{
    // 200 × 120 gives 30; a shorter side under 64 stays at 16.
    int const s = std::max(16, std::min(width(), height()) / 4);
    m_labels[0]->setGeometry((width() - s) / 2, 0, s, s);
    m_labels[1]->setGeometry(width() - s, (height() - s) / 2, s, s);
    m_labels[2]->setGeometry((width() - s) / 2, height() - s, s, s);
    m_labels[3]->setGeometry(0, (height() - s) / 2, s, s);
}

void CrossView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
    int const s = std::max(16, std::min(width(), height()) / 4);
    painter.drawLine(width() / 2, s, width() / 2, height() - s);
    painter.drawLine(s, height() / 2, width() - s, height() / 2);
}

#include "zurediv/table/o_card.h"

#include <QPainter>

QImage tintWithColor(QImage const& image, QColor const& color)
{
    if (!color.isValid()) return image;
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    QColor half = color;
    half.setAlphaF(0.5);
    // Source atop paints only where the image is already opaque.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRect(0, 0, tinted.width(), tinted.height()), half);
    painter.end();
    return tinted;
}

oCard::oCard(QRect const& frame, QImage const& image, QWidget* parent)
    : QAbstractButton(parent), m_image(image), m_alternateImage(tintWithColor(image, Qt::black))
{
    setGeometry(frame);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
}

void oCard::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    update();
}

void oCard::paintEvent(QPaintEvent*)
{
    QImage const& shown = isDown() || m_highlighted ? m_alternateImage : m_image;
    if (shown.isNull()) return;
    // Scaled proportionally to the button, against its left edge.
    QSizeF const size = QSizeF(shown.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    QRectF const target(0, (height() - size.height()) / 2, size.width(), size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, shown);
}

/*
 * Paints a card button in one of two ways: from a face that a drawer makes to measure, or from a
 * fixed picture scaled to fit. Each way keeps a darkened twin made by tintWithColor, so pressing
 * or marking a card just chooses between two ready images. setFaceDrawer and setHighlighted change
 * the state and ask for a repaint; the drawing waits for paintEvent.
 */
#include "zurediv/table/o_card.h"

#include <QPainter>

#include "zurediv/table/hand_placer.h"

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

void oCard::setFaceDrawer(tFaceDrawer drawer)
{
    m_faceDrawer = std::move(drawer);
    // An invalid size cannot equal the size being painted, since paintEvent returns early on an
    // empty one, so the next paint asks the new drawer.
    m_drawnSize = QSize();
    update();
}

bool oCard::showsSuitBeside() const
{
    auto const* placer = dynamic_cast<handPlacer const*>(parentWidget());
    return placer && placer->vertical();
}

void oCard::paintEvent(QPaintEvent*)
{
    bool const dark = isDown() || m_highlighted;
    QPainter painter(this);
    if (m_faceDrawer) {
        qreal const ratio = devicePixelRatioF();
        // The face is made in device pixels: a 60 by 90 button at ratio 1.5 asks for 90 by 135,
        // and the ratio set on the images below makes them cover 60 by 90 again.
        QSize const pixels = (QSizeF(size()) * ratio).toSize();
        bool const beside = showsSuitBeside();
        if (pixels.isEmpty()) return;
        if (pixels != m_drawnSize || beside != m_drawnBeside) {
            m_drawn = m_faceDrawer(pixels, beside);
            m_drawnDark = tintWithColor(m_drawn, Qt::black);
            m_drawn.setDevicePixelRatio(ratio);
            m_drawnDark.setDevicePixelRatio(ratio);
            m_drawnSize = pixels;
            m_drawnBeside = beside;
        }
        painter.drawImage(QPointF(0, 0), dark ? m_drawnDark : m_drawn);
        return;
    }
    QImage const& shown = dark ? m_alternateImage : m_image;
    if (shown.isNull()) return;
    // Scaled proportionally to the button, against its left edge.
    QSizeF const size = QSizeF(shown.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    QRectF const target(0, (height() - size.height()) / 2, size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, shown);
}

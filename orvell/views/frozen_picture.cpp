/*
 * Renders a view into a pixmap, paints that in place of the live view until thawed, then drops it.
 */
#include "orvell/views/frozen_picture.h"

#include <QPainter>
#include <QWidget>

void CFrozenPicture::mFreeze(QWidget& view) {
    if (m_frozen) return;
    qreal const ratio = view.devicePixelRatioF();
    // Sized in device pixels: 300 points at ratio 2 need 600.
    QPixmap picture(view.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // Without the window background: a see-through view stays see-through.
    view.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    m_picture = picture;
    // Set last: render above runs the view's own painting, during which mDraw must still return
    // false.
    m_frozen = true;
}

void CFrozenPicture::mThaw(QWidget& view) {
    if (!m_frozen) return;
    m_frozen = false;
    m_picture = QPixmap();
    view.update();
}

bool CFrozenPicture::mDraw(QWidget& view) const {
    if (!m_frozen) return false;
    QPainter painter(&view);
    painter.drawPixmap(0, 0, m_picture);
    return true;
}

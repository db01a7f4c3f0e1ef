// A view's picture kept while the session it draws is being stepped by a
// worker: the view draws the picture instead of reading the session, so the
// screen keeps the table as it stood when the worker started.
#pragma once

#include <QPixmap>

class QWidget;

class CFrozenPicture {
public:
    // Takes the view's picture as it draws now (main thread, before the worker starts).
    void mFreeze(QWidget& view);
    // Back to drawing from the session; the view is redrawn.
    void mThaw(QWidget& view);
    bool mIsFrozen() const { return m_frozen; }
    // Draws the picture in place of the view's own drawing; false when not frozen.
    bool mDraw(QWidget& view) const;

private:
    QPixmap m_picture;
    bool m_frozen = false;
};

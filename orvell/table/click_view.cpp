/*
 * A transparent child kept over its whole parent, turning each mouse press there into a call of
 * the click handler.
 */
#include "orvell/table/click_view.h"

#include <QEvent>
#include <QMouseEvent>

CClickView::CClickView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent != nullptr) {
        parent->installEventFilter(this);
        mCoverParent();
    }
}

void CClickView::mCoverParent() {
    if (parentWidget() == nullptr) return;
    setGeometry(parentWidget()->rect());
    raise();
}

bool CClickView::eventFilter(QObject* watched, QEvent* event) {
    // A child added later would lie on top and take the clicks, so the view raises itself again.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        mCoverParent();
    }
    return QWidget::eventFilter(watched, event);
}

void CClickView::mousePressEvent(QMouseEvent* event) {
    // Accepted, the press does not go on to the parent.
    event->accept();
    if (m_clicked) m_clicked();
}

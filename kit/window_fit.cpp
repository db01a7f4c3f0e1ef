/*
 * Keeps top-level windows within the available area of a screen. A filter on the application
 * catches windows as they are shown: one that already has a place is shrunk and pushed inside, the
 * others are centred on their parent or the active window. A window too large for the room is
 * resized, and if even its minimum is too large its content goes into a scroll area. Size is
 * settled before position, because the position limits depend on the final size including the
 * frame.
 */
#include "kit/window_fit.h"

#include "kit/main_thread.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace NWindowFit {

namespace {

// Marks a window whose content has been through ScrollContent, so that a later fit does not nest a
// second scroll area in the first.
constexpr char kScrolledProperty[] = "orvellFittedInScrollArea";

bool Fits(QSize const& size, QSize const& space) {
    return size.width() <= space.width() && size.height() <= space.height();
}

QWidget* ParentWindow(QWidget const* window) {
    if (QWidget* const parent = window->parentWidget()) return parent->window();
    QWidget* const active = QApplication::activeWindow();
    // A window that is itself the active one has no parent to be centred on.
    return active != window ? active : nullptr;
}

// The size the content cannot go below: its layout's minimum, or for a form
// placed by coordinates the rectangle its controls cover.
QSize ContentMinimum(QWidget const* window) {
    if (QLayout const* const layout = window->layout()) {
        return layout->totalMinimumSize().expandedTo(window->minimumSize());
    }
    // childrenRect begins at the leftmost and topmost control, so its offset is added: controls
    // spanning x 10 to 340 need a width of 340, not 330.
    QRect const covered = window->childrenRect();
    return window->size().expandedTo(QSize(covered.x() + covered.width(), covered.y() + covered.height()));
}

// Moves the window's content (its layout and every control on it) into a
// scroll area that becomes the window's only content.
void ScrollContent(QWidget* window) {
    auto* const scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orvellFitScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    if (auto* const main = qobject_cast<QMainWindow*>(window)) {
        QWidget* const central = main->takeCentralWidget();
        if (central == nullptr) {
            delete scroll;
            return;
        }
        // A resizable scroll area shrinks its widget down to the minimum before it scrolls, so the
        // minimum set here marks where the bars take over.
        central->setMinimumSize(central->minimumSizeHint().expandedTo(central->minimumSize()));
        scroll->setWidget(central);
        // Changing a widget's parent hides it, so it has to be shown again.
        central->setVisible(true);
        main->setCentralWidget(scroll);
        scroll->setVisible(true);
        return;
    }
    QSize const designed = window->size();
    auto* const content = new QWidget;
    content->setObjectName(QStringLiteral("orvellFitContent"));
    struct sChild {
        QWidget* widget;
        bool hidden;
    };
    std::vector<sChild> children;
    for (QWidget* const child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Dialogs and other windows owned by this one are not part of its content.
        if (child->isWindow()) continue;
        // Noted before the move, which hides the controls. isHidden is also true of a control that
        // has not been shown yet, so only an explicit hide counts.
        children.push_back({child, child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide)});
    }
    if (QLayout* const layout = window->layout()) {
        // A fixed-size constraint would pin the content to its size hint inside the scroll area.
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        content->setLayout(layout);  // takes the controls the layout holds along
    } else {
        content->setMinimumSize(designed);  // a form placed by coordinates keeps its size
    }
    for (sChild const& child : children) {
        // Controls the layout held have already moved. The rest are moved by hand, and their place
        // is restored because setParent puts them at (0, 0).
        if (child.widget->parentWidget() != content) {
            QPoint const place = child.widget->pos();
            child.widget->setParent(content);
            child.widget->move(place);
        }
        child.widget->setVisible(!child.hidden);
    }
    scroll->setWidget(content);
    content->setVisible(true);
    // A widget holds one layout, so this one can be set only after the old layout has gone to the
    // content.
    auto* const holder = new QVBoxLayout(window);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(scroll);
    scroll->setVisible(true);
}

class CFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The tasks' receiver and its wake-ups come from worker threads: only
        // the receiver itself reads them, under its lock.
        if (NMainThread::IsTaskReceiver(object)) return false;
        // Qt sends this event before the native window appears, so the window comes up already
        // fitted. A spontaneous show, such as a restore from minimized, is left alone.
        if (event->type() == QEvent::Show && !event->spontaneous() && object->isWidgetType()) {
            auto* const widget = static_cast<QWidget*>(object);
            if (Applies(widget)) {
                QWidget const* const parent = ParentWindow(widget);
                // move() sets this attribute, so a window CentreOn has placed once keeps its place
                // at later shows and is only fitted and kept inside.
                if (widget->testAttribute(Qt::WA_Moved)) {
                    QRect const room = GetRoom(widget, parent);
                    FitToRoom(widget, room);
                    KeepInside(widget, room);
                } else {
                    CentreOn(widget, parent);
                }
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    static bool Applies(QWidget const* widget) {
        if (!widget->isWindow() || qobject_cast<QMenu const*>(widget) != nullptr) return false;
        // A program's main window keeps the size and place it remembers (kept on the screen by its own rule).
        if (qobject_cast<QMainWindow const*>(widget) != nullptr) return false;
        switch (widget->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
        case Qt::Tool:
            return true;
        // Popups, tool tips and splash screens stay where their own code puts them.
        default:
            return false;
        }
    }
};

}  // namespace

QRect GetRoom(QWidget const* window, QWidget const* parent) {
    // The parent's screen comes first, so a dialog opens on the screen its parent is on. With no
    // screen at all the result is empty, which FitToRoom and KeepInside take as nothing to do.
    QScreen const* screen = parent != nullptr ? parent->screen() : nullptr;
    if (screen == nullptr && window != nullptr) screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QMargins GetFrameMargins(QWidget const* window) {
    // A window just being shown can be visible while its frame is still unknown; both rectangles
    // are then equal and the next sources are tried.
    if (window->isVisible() && window->frameGeometry() != window->geometry()) {
        QRect const outer = window->frameGeometry();
        QRect const inner = window->geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    if (QWindow const* const handle = window->windowHandle()) {
        QMargins const margins = handle->frameMargins();
        if (!margins.isNull()) return margins;
    }
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    // Never shown: what a window manager is likely to add.
    int const border = 4;
    int const title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // Left, top, right, bottom: a title bar of 24 gives 4, 28, 4, 4.
    return {border, border + title, border, border};
}

bool FitToRoom(QWidget* window, QRect const& room) {
    if (window == nullptr || room.isEmpty()) return false;
    QMargins const margins = GetFrameMargins(window);
    // The size that is compared and set leaves out the frame: a room of 1280x720 with margins 4,
    // 28, 4, 4 leaves 1272x688.
    QSize const space = room.size().shrunkBy(margins);
    QSize const size = window->size();
    if (Fits(size, space)) return false;
    QSize wanted = size;
    if (!Fits(ContentMinimum(window), space) && !window->property(kScrolledProperty).toBool()) {
        window->setProperty(kScrolledProperty, true);
        ScrollContent(window);
        // Room for the scroll bars where the screen has it, so that one direction scrolls, not both.
        int const bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        // With bars of 16, a 1000x800 window in that space wants 1016x816 and gets 1016x688; the
        // vertical bar then takes no width from the content.
        wanted += QSize(bar, bar);
    } else if (QLayout* const layout = window->layout();
               layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize) {
        // A fixed-size layout would hold the window at its size hint and undo the resize below.
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    // Lowered first, since resize cannot go below the minimum size.
    window->setMinimumSize(window->minimumSize().boundedTo(space));
    window->resize(wanted.boundedTo(space));
    return true;
}

void KeepInside(QWidget* window, QRect const& room) {
    if (window == nullptr || room.isEmpty()) return;
    QMargins const margins = GetFrameMargins(window);
    QSize const outer = window->size().grownBy(margins);
    QPoint const at = window->pos();
    // right() is the last pixel inside, hence the + 1: in a room from 0 to 1279, a window 400 wide
    // at x 1000 moves to 880. The outer max wins when the window is wider than the room, so its
    // left edge stays in view.
    int const x = std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width()));
    int const y = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != at) window->move(x, y);
}

void CentreOn(QWidget* window, QWidget const* parent) {
    if (window == nullptr) return;
    // A window nobody has sized yet takes its content's size first, or it would be centred by a
    // meaningless one.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    QRect const room = GetRoom(window, parent);
    FitToRoom(window, room);
    QSize const outer = window->size().grownBy(GetFrameMargins(window));
    QPoint const centre = parent != nullptr && parent->isVisible() ? parent->frameGeometry().center() : room.center();
    window->move(centre - QPoint(outer.width() / 2, outer.height() / 2));
    // A parent near the screen's edge can put the centred window partly outside.
    KeepInside(window, room);
}

void Install() {
    // The filter belongs to the application and dies with it, which clears this pointer, so
    // repeated calls install one filter per application object.
    static QPointer<QObject> filter;
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr || filter != nullptr) return;
    filter = new CFitFilter(application);
    application->installEventFilter(filter);
}

}  // namespace NWindowFit

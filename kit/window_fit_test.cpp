#include "kit/window_fit.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QRect Room() { return NWindowFit::GetRoom(nullptr); }

// The window, frame and all, lies inside the room.
void ExpectInside(QWidget const& window, QRect const& room) {
    QRect const outer(window.pos(), window.size().grownBy(NWindowFit::GetFrameMargins(&window)));
    EXPECT_TRUE(room.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height()
                                      << " in " << room.width() << "x" << room.height();
}

// A control is reachable when it lies in the window, or a scroll area of the
// window can bring it into view.
bool Reachable(QWidget& window, QWidget& control) {
    if (auto* const scroll = window.findChild<QScrollArea*>()) {
        scroll->ensureWidgetVisible(&control, 0, 0);
        QRect const shown(control.mapTo(scroll->viewport(), QPoint(0, 0)), control.size());
        return scroll->viewport()->rect().contains(shown);
    }
    return window.rect().contains(QRect(control.mapTo(&window, QPoint(0, 0)), control.size()));
}

class WindowFitTest : public ::testing::Test {
protected:
    WindowFitTest() { NWindowFit::Install(); }
};

// A window larger than the screen shrinks where its layout allows, and else
// scrolls its content, so that every control stays reachable; either way it
// lies inside the screen, centred.
TEST_F(WindowFitTest, AWindowLargerThanTheScreenShrinksOrScrollsAndStaysInside) {
    QRect const room = Room();
    ASSERT_FALSE(room.isEmpty());
    struct sCase {
        char const* what;
        bool layout;      // controls in a layout, else placed by coordinates
        int contentWide;  // the width the content cannot go below
        bool scrolls;
    } const cases[] = {
        {"a layout whose content can shrink", true, 200, false},
        {"a layout whose content cannot", true, room.width() + 200, true},
        {"a form placed by coordinates", false, room.width() + 200, true},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog window;
        auto* const wide = new QLabel(QStringLiteral("wide"), &window);
        wide->setMinimumSize(c.contentWide, 40);
        auto* const ok = new QPushButton(QStringLiteral("OK"), &window);
        if (c.layout) {
            auto* const column = new QVBoxLayout(&window);
            column->addWidget(wide);
            column->addStretch();
            auto* const row = new QHBoxLayout;
            row->addStretch();
            row->addWidget(ok);
            column->addLayout(row);
            window.resize(room.width() + 240, room.height() + 100);
        } else {
            window.setFixedSize(room.width() + 240, room.height() + 100);
            wide->move(0, 0);
            ok->setGeometry(room.width() + 150, room.height() + 50, 80, 30);
        }
        window.show();
        ExpectInside(window, room);
        EXPECT_EQ(window.findChild<QScrollArea*>() != nullptr, c.scrolls);
        EXPECT_TRUE(Reachable(window, *ok));
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(wide->isVisible());
        // Shown again, it is fitted once: one scroll area at most.
        window.hide();
        window.show();
        EXPECT_LE(window.findChildren<QScrollArea*>().size(), 1);
    }
}

// A window opens centred on its parent, inside the screen: whether it was
// placed before its size was known, placed off the screen by its caller, or
// not placed at all.
TEST_F(WindowFitTest, AWindowOpensCentredOnItsParentInsideTheScreen) {
    QRect const room = Room();
    QWidget parent;
    parent.resize(room.width() / 2, room.height() / 2);
    parent.move(room.topLeft() + QPoint(room.width() / 4, room.height() / 4));
    parent.show();
    auto content = [](QWidget& window) {
        auto* const column = new QVBoxLayout(&window);
        auto* const label = new QLabel(QStringLiteral("A label of some width"));
        label->setMinimumSize(300, 200);
        column->addWidget(label);
    };
    // Centred within what the frame, guessed before the window was first shown, may differ by.
    auto centred = [&parent](QWidget const& window) {
        QPoint const centre = QRect(window.pos(), window.size().grownBy(NWindowFit::GetFrameMargins(&window))).center();
        QPoint const off = centre - parent.frameGeometry().center();
        return std::abs(off.x()) <= 20 && std::abs(off.y()) <= 20;
    };
    {
        // Centred before its layout gave it a size.
        QWidget window(nullptr, Qt::Window);
        content(window);
        NWindowFit::CentreOn(&window, &parent);
        window.show();
        EXPECT_TRUE(centred(window));
        ExpectInside(window, room);
    }
    {
        // Not placed: a dialog of the parent opens on it.
        QDialog window(&parent);
        content(window);
        window.show();
        EXPECT_TRUE(centred(window));
        ExpectInside(window, room);
    }
    {
        // Placed off the screen's left edge by its caller: moved inside.
        QDialog window(&parent);
        content(window);
        window.adjustSize();
        window.move(room.left() - 38, room.top() + 10);
        window.show();
        ExpectInside(window, room);
        // Centred on a parent hanging off the screen: still inside.
        parent.move(room.left() - parent.width() / 2 - 20, room.top() + 5);
        NWindowFit::CentreOn(&window, &parent);
        ExpectInside(window, room);
    }
}

}  // namespace

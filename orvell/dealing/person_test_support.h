// A person at the program, for the road tests on a virtual display: a list
// of steps, each waiting until what the person looks for is on the screen
// (a modal window of a kind, a state of the table) and then acting on it
// with real clicks and keys. The steps run from a timer, so that they go
// on inside the modal loops the program opens.
#pragma once

#include <deque>
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

class CPerson {
public:
    CPerson() {
        m_timer.setInterval(25);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { mTick(); });
    }

    // The next step: when ready() holds, act() runs once.
    void Then(char const* what, std::function<bool()> ready, std::function<void()> act) {
        m_steps.push_back({what, std::move(ready), std::move(act)});
    }
    // When a modal window of the type is up, act on it.
    template <class T>
    void OnModal(char const* what, std::function<void(T&)> act) {
        Then(
            what, [] { return Modal<T>() != nullptr; }, [act] { act(*Modal<T>()); });
    }

    // Runs the event loop until every step has run; false (with the step
    // that never became ready) when it takes too long.
    bool Run(int milliseconds = 60000) {
        m_timer.start();
        bool const done = QTest::qWaitFor([this] { return m_steps.empty() && m_scheduled == 0 && m_running == 0; }, milliseconds);
        m_timer.stop();
        if (!done && !m_steps.empty()) ADD_FAILURE() << "the person waited in vain for: " << m_steps.front().what;
        return done;
    }

    // The front modal window when it is of the type and shown.
    template <class T>
    static T* Modal() {
        auto* widget = dynamic_cast<T*>(QApplication::activeModalWidget());
        return widget != nullptr && widget->isVisible() ? widget : nullptr;
    }

    // A click on a check box or radio button where a person clicks: its box.
    static void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // An item of a popup chosen with the mouse: the popup opened, the item clicked.
    static void Choose(QComboBox* popup, int item) {
        QTest::mouseClick(popup, Qt::LeftButton);
        QAbstractItemView* list = popup->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) {
            ADD_FAILURE() << "the popup did not open";
            return;
        }
        QModelIndex const index = list->model()->index(item, popup->modelColumn(), list->rootIndex());
        list->scrollTo(index);
        // A popup takes no click in the moment after it opens (it would be the opening click's release).
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QPoint const at = list->visualRect(index).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 2000));
    }
    // The button of a message box with that role's standard button.
    static void Answer(QMessageBox& box, QMessageBox::StandardButton button) {
        QAbstractButton* b = box.button(button);
        if (b == nullptr) {
            ADD_FAILURE() << "no such button in the message box";
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
    }

private:
    struct sStep {
        char const* what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void mTick() {
        if (m_scheduled != 0 || m_steps.empty() || !m_steps.front().ready()) return;
        sStep step = std::move(m_steps.front());
        m_steps.pop_front();
        if (qEnvironmentVariableIsSet("ORVELL_PERSON_TRACE")) qInfo("the person: %s", step.what);
        // Acted on from a timer of its own: an act that opens a modal window
        // waits in that window's loop, where this timer goes on ticking for
        // the next step (a timer is never run again from its own handler).
        ++m_scheduled;
        QTimer::singleShot(0, [this, act = std::move(step.act)] {
            --m_scheduled;
            ++m_running;
            act();
            --m_running;
        });
    }

    QTimer m_timer;
    std::deque<sStep> m_steps;
    int m_scheduled = 0;
    int m_running = 0;
};

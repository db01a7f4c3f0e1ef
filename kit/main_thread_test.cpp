/*
 * Tests that posted tasks reach the main thread in order and later than the post, and that message
 * boxes follow the same rule. The tests need an application object living on the thread that runs
 * them. Those without an event loop deliver the posted events by hand, which fixes the moment at
 * which a task may run.
 */
#include "kit/main_thread.h"

#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include "kit/message_box.h"

namespace {

TEST(MainThread, TasksPostedFromWorkersRunOnTheMainThreadInOrder) {
    ASSERT_TRUE(NMainThread::IsMainThread());
    std::thread::id const mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> ranOn;
    QEventLoop loop;
    // Capturing locals by reference is sound here because the worker is joined before they go out
    // of scope. Both vectors are touched only by tasks on the main thread, so they need no lock.
    std::thread worker([&] {
        EXPECT_FALSE(NMainThread::IsMainThread());
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(NMainThread::Post([&, i] {
                ran.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            }));
        }
        // Posted last, so the loop ends only after the three tasks before it have run.
        NMainThread::Post([&] { loop.quit(); });
    });
    loop.exec();
    worker.join();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (std::thread::id id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST(MainThread, APostFromTheMainThreadRunsLaterNotAtOnce) {
    bool ran = false;
    ASSERT_TRUE(NMainThread::Post([&] { ran = true; }));
    EXPECT_FALSE(ran);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(ran);
}

TEST(MessageBox, AWorkerNeverOpensAMessageBoxItsNoticeIsShownOnTheMainThread) {
    NScriptedMessageBoxes boxes;
    std::thread worker([] {
        EXPECT_EQ(NMessageBox::Show(QStringLiteral("asked on a worker")), 0);
        NMessageBox::Notify(QStringLiteral("told from a worker"), kMessageBoxOK);
    });
    worker.join();
    // The worker has finished, yet nothing is recorded: Show was refused off the main thread, and
    // the notice is still queued until the events are sent below.
    EXPECT_TRUE(boxes.GetShown().empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("told from a worker"));
    EXPECT_EQ(boxes.GetShown()[0].thread, std::this_thread::get_id());
}

TEST(MessageBox, TheScriptAnswersInOrderThenWithTheFirstButton) {
    NScriptedMessageBoxes boxes;
    boxes.Answer(kMessageBoxSecondButton);
    EXPECT_EQ(NMessageBox::Show(QStringLiteral("Allow?"), kMessageBoxButtonsYesNo), kMessageBoxSecondButton);
    // The single scripted answer was used up by the question before, so this one gets the first
    // button.
    EXPECT_EQ(NMessageBox::Show(QStringLiteral("Again?"), kMessageBoxButtonsYesNo), kMessageBoxFirstButton);
    NMessageBox::Notify(QStringLiteral("Note"), kMessageBoxOK, QStringLiteral("details"));
    ASSERT_EQ(boxes.GetShown().size(), 3u);
    EXPECT_EQ(boxes.GetShown()[2].request.explanation, QStringLiteral("details"));
    {
        NScriptedMessageBoxes inner;  // a nested script restores the outer one
        NMessageBox::Show(QStringLiteral("inner"));
        EXPECT_EQ(inner.GetShown().size(), 1u);
    }
    NMessageBox::Show(QStringLiteral("outer"));
    EXPECT_EQ(boxes.GetTexts().back(), QStringLiteral("outer"));
}

}  // namespace

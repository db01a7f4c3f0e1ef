// The computer's steps on worker threads, as the game window runs them:
// mPreStep on the main thread, mStep(false) on a worker, and mPostStep on the
// main thread once the worker has posted that it is done.
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include "engine/model/calls.h"
#include "kit/main_thread.h"
#include "orvell/base/orvell_state_test_support.h"

namespace {

class WorkerSteps : public SessionFixture {
protected:
    // One step on a worker thread; returns once the main thread has run mPostStep.
    void StepOnWorker() {
        COrvellState& session = State();
        session.mPreStep();
        eCommandVariety const variety = session.m_command.m_variety;
        QEventLoop loop;
        std::thread worker([&session, &loop, variety] {
            session.mStep(false);
            NMainThread::Post([&session, &loop, variety] {
                if (session.m_lastErrorCode == TS_NO_ERROR) session.mPostStep(session.m_tableState, variety);
                loop.quit();
            });
        });
        loop.exec();
        worker.join();
    }
};

class MainThreadLog : public BroadcastLog {
public:
    void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) override {
        if (!NMainThread::IsMainThread()) offMainThread = true;
        BroadcastLog::DoMessage(sender, message, data);
    }
    bool offMainThread = false;
};

TEST_F(WorkerSteps, AWholeDealWithEveryComputerStepOnAWorkerThread) {
    SetPersons(false, false, false, false);
    CreateTable();
    COrvellState& session = State();
    MainThreadLog mainLog;
    session.AddListener(&mainLog);
    DealInContract(WEST, THREE_NOTRUMPS, UNDOUBLED);
    mainLog.Take();

    int clicks = 0;
    for (int card = 0; card < 52; ++card) {
        ASSERT_EQ(session.m_command.m_variety, CV_STEP_FORWARD);
        StepOnWorker();
        ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR);
        for (std::string const& message : mainLog.Take()) clicks += message == "WClk";
    }
    EXPECT_EQ(session.m_tableState, END_OF_CARDPLAY);
    EXPECT_EQ(clicks, 13);
    EXPECT_EQ(session.m_dealRecord.m_currentTrick, 13);
    EXPECT_FALSE(mainLog.offMainThread);
    EXPECT_TRUE(boxes.GetShown().empty());
}

TEST_F(WorkerSteps, AFailingComputerStepIsShownOnTheMainThread) {
    SetPersons(false, false, true, false);
    CreateTable();
    COrvellState& session = State();
    Run(CV_NEXT_DEAL_NORMAL);
    while (session.m_tableSupervisor->mGetPlayer() != SOUTH) Run(CV_STEP_FORWARD);
    // The computer is asked to call for the person's seat.
    session.m_command.m_variety = CV_STEP_FORWARD;
    std::thread worker([&session] { session.mStep(false); });
    worker.join();
    EXPECT_EQ(session.m_lastErrorCode, NOT_TURN_FOR_COMPUTER);
    EXPECT_TRUE(boxes.GetShown().empty());  // nothing opened on the worker
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("NOT_TURN_FOR_COMPUTER"));
    EXPECT_EQ(boxes.GetShown()[0].thread, std::this_thread::get_id());
}

}  // namespace

// A game window for the tests of found deals and the deal library: a
// person at South who calls and plays as the computer would for them.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QTest>

#include "orvell/practice/practice_commands.h"
#include "orvell/views/auction_panel.h"
#include "orvell/table/game_window_test_support.h"

// Plays South in a game window so that a test can take a deal through bidding and play with no
// scripted calls. Both driving methods loop over the same steps: wait until no worker thread runs
// and a person is to act, let the session compute a hint, then give that hint to the window as the
// person's call or card. Each loop has a step cap and reports a stall as a test failure. The
// virtual Person methods are the only way a play-through acts on the window, apart from the click
// that closes the auction panel.
class CPracticeWindowFixture : public CGameWindowFixture {
protected:
    CPracticeWindowFixture() : CGameWindowFixture(1) {
        uRegisterPracticeCommands();
        Session().m_randomSeed = 4242 ^ 85001562;
    }

    // Binary mode writes the bytes as given, without newline translation. The stream closes on
    // return, so the text is on disk before the caller opens the path.
    QString WriteFile(char const* name, std::string const& text) {
        QString const path = dir.path() + "/" + name;
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << text;
        return path;
    }
    // qWaitFor keeps processing events while it polls, so timers and queued signals still reach
    // the window. It returns false once ms milliseconds have passed.
    bool Wait(std::function<bool()> const& done, int ms = 30000) { return QTest::qWaitFor(done, ms); }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }
    bool HasText(QString const& text) {
        std::vector<QString> const texts = boxes.GetTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The person at South: every call the computer would choose for them,
    // until the auction is over.
    int BidTheDealAsThePerson() {
        int calls = 0;
        for (int step = 0; step < 100; ++step) {
            // The panel is the second way out of the wait: the other seats may end the auction
            // without another turn for South.
            if (!Wait([&] { return (Idle() && PersonToAct()) || window->m_auctionOverPanel; })) {
                ADD_FAILURE() << "the auction stopped";
                return calls;
            }
            if (window->m_auctionOverPanel) return calls;
            // The command must be set before the step, because the hint is read from the table
            // right after it.
            Session().m_command.m_variety = CV_HINT_CALL;
            Session().mStep(false);
            window->mMakeCall(Table().mGetHintCall());
            ++calls;
        }
        ADD_FAILURE() << "the auction did not end";
        return calls;
    }
    // The person's cards too, until the deal is over (or the session ended).
    void PlayTheDealAsThePerson() {
        for (int step = 0; step < 200; ++step) {
            if (!Wait([&] {
                    return (Idle() && (PersonToAct() || window->m_auctionOverPanel || window->IsWaitingForClick())) ||
                           window->m_dealCompletePanel || Session().m_gameMode == GAME_MODE_NONE ||
                           (Idle() && Session().m_tableState == END_OF_CARDPLAY);
                })) {
                ADD_FAILURE() << "the deal stopped: state " << Session().m_tableState << ", seat to act "
                              << Table().m_playerToAct << ", calls " << Table().m_numCalls << ", idle " << Idle()
                              << ", stage " << Session().m_pplReplayMode;
                return;
            }
            if (window->m_dealCompletePanel || Session().m_gameMode == GAME_MODE_NONE) return;
            if (window->IsWaitingForClick()) {
                PersonClicksToGoOn();
                // Waits for the pause to clear, so that the next round does not click for the same
                // one again.
                Wait([&] { return !window->IsWaitingForClick(); });
                continue;
            }
            if (Session().m_tableState == END_OF_CARDPLAY) return;
            if (window->m_auctionOverPanel) {
                QTest::mouseClick(window->m_auctionOverPanel->findChild<QAbstractButton*>("SPly"), Qt::LeftButton);
                Wait([&] { return !window->m_auctionOverPanel; });
                continue;
            }
            int const state = Session().m_tableState;
            if (state == START_OF_AUCTION || state == DURING_AUCTION) {
                Session().m_command.m_variety = CV_HINT_CALL;
                Session().mStep(false);
                PersonCalls(Table().mGetHintCall());
            } else {
                Session().m_command.m_variety = CV_HINT_PLAY;
                Session().mStep(false);
                PersonPlays(Table().mGetHintCard());
            }
            // A fatal assertion in an override of the Person methods leaves only that override, so
            // the loop has to look for it here.
            if (::testing::Test::HasFatalFailure()) return;
        }
        ADD_FAILURE() << "the deal did not end";
    }
    // How the person acts: straight through the window here; a road test
    // clicks the bidding box, the cards and the table instead.
    virtual void PersonCalls(int call) { window->mMakeCall(call); }
    virtual void PersonPlays(sCard card) { window->mPlayCard(card); }
    virtual void PersonClicksToGoOn() { window->DoUserClicked(); }
    // NO_PLAYER is ruled out before the seat indexes m_humanSeats. The state test relies on the
    // order of the enum and takes COMPUTER_CONDUCTED_AUCTION out by name.
    bool PersonToAct() {
        if (Session().m_tableSupervisor == nullptr) return false;
        ePlayer const seat = Table().m_playerToAct;
        int const s = Session().m_tableState;
        return !window->IsWaitingForClick() && seat != NO_PLAYER && Table().m_humanSeats[seat] && s >= START_OF_AUCTION &&
               s <= DURING_CARDPLAY && s != COMPUTER_CONDUCTED_AUCTION;
    }
};

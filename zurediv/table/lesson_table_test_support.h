// A lesson table for tests: four hand controllers with their placers, a trick
// area with its slots and arrows, and a table page that records what the
// engine bridge and the hands tell it. It steps the play on as the lesson's
// flow does: the computer's next card 1.0 s after the user's, the next trick
// 0.3 s after Next.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/supervisor/table_supervisor.h"
#include "zurediv/table/card_deck.h"
#include "zurediv/table/engine_wrapper.h"
#include "zurediv/table/hand_controller.h"
#include "zurediv/table/hand_placer.h"
#include "zurediv/table/run_loop_test_support.h"
#include "zurediv/table/table_page_responder.h"

// Stands in for the table page and the lesson's flow: most callbacks only append to lists that a
// test reads afterwards, while stepForward drives the play by scheduling the computer's next turn
// on the engine bridge. The hands and the trick area are real, so a test can click a card and
// follow it through HandController, the engine and back. Turns run as delayed calls, so the main
// run loop has to run before their results appear.
class CTestPage : public TablePageResponder {
public:
    CTestPage()
    {
        CardDeck::cardDeck().getAllCards();
        m_table.resize(900, 700);
        // The one size template for the hands and placers: hidden, yet its 60 by 92 is read as the
        // card size.
        m_scale = new QWidget(&m_table);
        m_scale->setGeometry(0, 0, 60, 92);
        m_scale->hide();
        m_trick = new TrickPlacer(&m_table);
        m_trick->setGeometry(300, 250, 300, 250);
        // Indexed by seat, clockwise from North. The entries point at the trick area's own
        // members, so one assignment in the loop below sets the slot or arrow for both the trick
        // area and the hand.
        QWidget** slotsBySide[4] = {&m_trick->topTrick, &m_trick->rightTrick, &m_trick->bottomTrick,
                                    &m_trick->leftTrick};
        QWidget** arrowsBySide[4] = {&m_trick->topArrow, &m_trick->rightArrow, &m_trick->bottomArrow,
                                     &m_trick->leftArrow};
        // Rotation 0: North at the top, East right, South at the bottom, West left.
        QRect const hands[4] = {{250, 10, 400, 100}, {700, 200, 190, 300}, {250, 580, 400, 100}, {10, 200, 190, 300}};
        for (int seat = 0; seat < 4; ++seat) {
            auto& hand = m_hands[static_cast<std::size_t>(seat)];
            hand = std::make_unique<HandController>();
            hand->setPlayerPosition(seat);
            hand->setParent(this);
            // A hidden hand would ignore loads from the engine.
            hand->setVisible(true);
            hand->scale = m_scale;
            hand->trickView = m_trick;
            *slotsBySide[seat] = hand->trickPlacer = new QWidget(m_trick);
            *arrowsBySide[seat] = hand->arrowPlacer = new QLabel(QStringLiteral("*"), m_trick);
            hand->mainView = new handPlacer(&m_table);
            // North and South are 400 by 100 and fan across. East and West are 190 by 300 and turn
            // to fanning down once they are shown.
            hand->mainView->setGeometry(hands[seat]);
            hand->mainView->setScale(m_scale);
            // Made without a parent, as the placer expects of a cover that is off; the placer then
            // deletes it or adopts it when covering.
            hand->mainView->setScreen(new QWidget());
            for (int suit = 0; suit < 4; ++suit) {
                auto* view = new handPlacer(&m_table);
                // Views 65 wide at steps of 70 leave a gap of 5: North's stand at x 250, 320, 390
                // and 460. Being 200 high, they lay their suit out downwards once shown.
                view->setGeometry(hands[seat].x() + suit * 70, hands[seat].y(), 65, 200);
                view->setScale(m_scale);
                hand->dummyViews[static_cast<std::size_t>(suit)] = view;
            }
        }
    }
    ~CTestPage() override
    {
        // Delayed turns hold a pointer to this page and must not run after it is gone. The body
        // runs before the members are destroyed, so the table's widgets still exist here.
        CRunLoop::mMain().mCancelAll(this);
        CardDeck::cardDeck().getAllCards();
    }

    HandController* getHandHandler(int seat) override
    {
        // A seat outside 0 to 3 gives null, which the callers test for.
        return seat >= 0 && seat < 4 ? m_hands[static_cast<std::size_t>(seat)].get() : nullptr;
    }
    void addCall(int call, QColor const& border) override { calls.emplace_back(call, border); }
    void advanceToPlayPhase() override { events.push_back("play phase"); }
    void canGoToNextTrick() override { events.push_back("trick"); }
    void backToAuctionPhase() override { events.push_back("back to auction"); }
    void updateTrickCount() override {}
    void clearTrick() override { m_trick->clearTrick(); }
    void timeToBid() override { events.push_back("time to bid"); }
    void displayHint(QString const& html) override { hints.push_back(html); }
    void removeHint() override {}
    std::optional<QString> requiredPlay() const override { return required; }
    void setLoadedSinglePlayMode(bool played) override { loadedSinglePlay = played; }
    void stepForward(oCard* card) override
    {
        EngineWrapper& engine = EngineWrapper::tableSupervisor();
        // No plays in the current trick means that the last one is complete. A card here is the
        // one that ended it; null is the Next button, which clears the trick and starts the
        // following one.
        if (engine.getNumbersOfPlaysToCurrent() == 0) {
            if (card) return;  // the trick waits for Next
            clearTrick();
            if (HandController* hand = getHandHandler(engine.getCurrentPlayer())) hand->timeComputerToPlay();
            // Scheduled even when the user leads: computerTurnQZT then marks the user's turn
            // instead of playing.
            engine.scheduleComputerTurn(this, 0.3);
            return;
        }
        // Within a trick, no computer turn is scheduled when the next seat is the user's.
        if (engine.isHuman(engine.getCurrentPlayer())) return;
        if (HandController* hand = getHandHandler(engine.getCurrentPlayer())) hand->timeComputerToPlay();
        engine.scheduleComputerTurn(this, 1.0);
    }
    void alert(QString const& key) override { alerts.push_back(key); }
    void lessonStopped(QString const& message) override { stopped.push_back(message); }

    // The next-trick button.
    void advanceToNextTrick() { stepForward(nullptr); }

    // Parent of all the widgets made above. It is declared before m_hands, so the controllers are
    // destroyed before the views they point to.
    QWidget m_table;
    QWidget* m_scale;
    TrickPlacer* m_trick;
    std::array<std::unique_ptr<HandController>, 4> m_hands;
    std::vector<std::pair<int, QColor>> calls;
    std::vector<std::string> events;
    std::vector<QString> hints;
    std::vector<QString> alerts;
    std::vector<QString> stopped;
    // Empty lets any card through playCard; a test sets it to have other cards refused with an
    // alert.
    std::optional<QString> required;
    bool loadedSinglePlay = false;
};

// A lesson folder in a temporary folder, its data files written by the test.
struct sTestLesson {
    QTemporaryDir dir;
    LessonFolder folder;

    sTestLesson()
    {
        // Creates the lesson folder and its data folder in one go; write needs the latter to
        // exist.
        QDir(dir.path()).mkpath(QStringLiteral("test.lesson/data"));
        folder = LessonFolder(QDir(dir.path()).filePath(QStringLiteral("test.lesson")));
        // The bridge is one object for the whole program, so a deal or bidding rules left by an
        // earlier test would otherwise carry over into this one.
        EngineWrapper::tableSupervisor().killTableManager();
        EngineWrapper::tableSupervisor().delete_GB();
        EngineWrapper::tableSupervisor().setLesson(folder);
    }
    ~sTestLesson()
    {
        // Runs before dir is destroyed, and with it the temporary folder, so the deal and rules
        // are dropped while their files still exist.
        EngineWrapper::tableSupervisor().killTableManager();
        EngineWrapper::tableSupervisor().delete_GB();
    }
    void write(QString const& name, QByteArray const& text) const
    {
        QFile file(QDir(folder.dataFolder()).filePath(name));
        // A failed ASSERT returns from this function only; the test is marked as failed, but its
        // next statements still run.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A data file copied from the rules' test files.
    void copyRuleFile(QString const& name) const
    {
        // The folder macro has to be a string literal from the build, as it is joined to "/" at
        // compile time.
        QFile in(QStringLiteral(ZUREDIV_RULES_TEST_DIR "/") + name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        write(name, in.readAll());
    }
};

// The user's lowest card that may be played now.
inline oCard* UserCard(int seat)
{
    CTableSupervisor const& table = *EngineWrapper::tableSupervisor().supervisor();
    tHand const hand = table.m_hands.mGetHand(static_cast<ePlayer>(seat));
    int suit = -1;
    // Above 0 somebody has led, and play 0 of the trick gives the suit to follow. The leader, or a
    // seat void in that suit, leaves suit at -1 for the search below.
    if (table.mGetPositionInTrick() > 0) {
        const eSuit led = table.mGetPlayArray(table.mGetTrickNumber(), 0).suit;
        if (hand.m_holdings[led] != 0) suit = led;
    }
    // Runs only while no suit is chosen, and takes the first one held, counting up from CLUBS.
    for (int s = CLUBS; suit < 0 && s <= SPADES; ++s)
        if (hand.m_holdings[static_cast<eSuit>(s)] != 0) suit = s;
    const int holding = hand.m_holdings[static_cast<eSuit>(suit)];
    // holding & -holding keeps only the lowest set bit, which is the lowest card. A holding of 20
    // (binary 10100) gives 4; in suit 2 the card number is 4 + 2 * 8192 = 16388.
    return CardDeck::cardDeck().getCardWithNumber((holding & -holding) + suit * 8192);
}

// One seat's hand on the lesson table: loads the seat's cards (from the
// engine, or by name from the lesson) and has its placers lay them out, as
// one fan or as a dummy of four suit views; turns a click on a card into a
// play after checking it against the card the lesson requires; shows the
// seat's card in its slot of the trick area and its arrow while the seat is
// to act; switches the hand between clickable and covered. Main thread only.
#pragma once

#include <array>
#include <vector>

#include <QObject>
#include <QString>
#include <QWidget>

class handPlacer;
class oCard;
class TablePageResponder;
class TrickPlacer;

class HandController : public QObject {
public:
    HandController();

    // The views, from the table page's form.
    QWidget* scale = nullptr;         // card-size template
    QWidget* trickPlacer = nullptr;   // this side's slot of the trick area
    QWidget* arrowPlacer = nullptr;   // this side's arrow
    TrickPlacer* trickView = nullptr;
    QWidget* trickViewScreen = nullptr;  // in front of the slots
    handPlacer* mainView = nullptr;
    std::array<handPlacer*, 4> dummyViews{};  // the suits at positions 0-3 of the suit order

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool enabled() const { return m_enabled; }
    bool dummy() const { return m_dummy; }
    void setDummy(bool dummy) { m_dummy = dummy; }
    int playerPosition() const { return m_playerPosition; }
    void setPlayerPosition(int seat) { m_playerPosition = seat; }
    void setParent(TablePageResponder* parent) { m_parent = parent; }
    TablePageResponder* parent() const { return m_parent; }

    // Queues a card named by the lesson, marked or not; a name of no card is skipped.
    void addCard(QString const& name, bool highLight);
    // Puts the queued cards on view in suit order and lays them out. A hand
    // that is not visible drops its queue.
    void loadOrderCards();
    void addObjCard(oCard* card, bool highLight);
    void addToView(oCard* card);
    void updateView();
    // The seat's cards still held / as dealt, from the engine.
    void loadCurrentHand();
    void loadOriginalHand();
    // The user clicked one of this hand's cards.
    void playCard(oCard* card);
    // Plays a card that the lesson forces for this seat; false when the table refuses it.
    bool forceCard(oCard* card);
    // Shows a card played for this seat by the computer, or redrawn.
    void displayCard(oCard* card);
    // The named card in this seat's slot: the name tried reversed first / unchanged first.
    void loadTrickCard(QString const& name);
    void loadTrickCardByName(QString const& name);
    void displayDummy();
    void hideDummy();
    void removeTrickCard();
    void clearHand();
    // The user is to play from this hand / the computer for this seat.
    void timeToPlay();
    void timeComputerToPlay();

    // The cards on view, position order, for tests and the table page.
    std::vector<oCard*> shownCards() const;

private:
    void loadFromEngine(bool original);
    void park(oCard* card) const;
    void putInSlot(oCard* card, bool toFront);
    QSize cardSize() const;
    void showArrow(bool shown);

    bool m_visible = false;
    bool m_enabled = false;
    bool m_dummy = false;
    int m_playerPosition = 0;
    TablePageResponder* m_parent = nullptr;
    std::array<std::vector<oCard*>, 4> m_cardsBySuit;
};

/*
 * Moves the deck's card buttons between a seat's placers and its trick slot as the engine's record
 * of the deal changes. A load from the engine clears the views, asks about the cards suit by suit
 * and adds those held; updateView then shows and lays out either the fan or the dummy views. A
 * card played from here goes to the engine first; only once it is accepted is the hand reloaded
 * and the card put in the slot. Cards named by the lesson take another path: addCard queues them
 * by suit position and loadOrderCards puts the queue on view.
 */
#include "zurediv/table/hand_controller.h"

#include "zurediv/table/card_deck.h"
#include "zurediv/table/engine_wrapper.h"
#include "zurediv/table/hand_placer.h"
#include "zurediv/table/o_card.h"
#include "zurediv/table/table_page_responder.h"

namespace {

EngineWrapper& Engine() { return EngineWrapper::tableSupervisor(); }

}  // namespace

HandController::HandController() = default;

QSize HandController::cardSize() const
{
    return scale ? scale->size() : QSize(CardDeck::kCardWidth, CardDeck::kCardHeight);
}

// Gives the card its size at once but leaves it beyond the top left corner, so it does not show at
// a stale place before a placer sets its frame.
void HandController::park(oCard* card) const { card->setGeometry(QRect(QPoint(-200, -200), cardSize())); }

void HandController::showArrow(bool shown)
{
    if (arrowPlacer) arrowPlacer->setVisible(shown);
}

void HandController::addCard(QString const& name, bool highLight)
{
    oCard* card = CardDeck::cardDeck().getCardWithName(name);
    if (card == nullptr) return;
    park(card);
    card->setHighlighted(highLight);
    // The group is the suit's position in the display order, not the suit itself, so going through
    // the groups 0 to 3 yields suit order. Within a suit the cards keep the order in which they
    // were queued.
    m_cardsBySuit[static_cast<std::size_t>(Engine().suitinorder(card->suit()))].push_back(card);
}

void HandController::loadOrderCards()
{
    if (!m_visible) {
        // Without this, cards queued while the hand was hidden would come on view at the next load
        // after it is shown.
        for (auto& group : m_cardsBySuit) group.clear();
        return;
    }
    for (auto& group : m_cardsBySuit) {
        for (oCard* card : group) addToView(card);
        group.clear();
    }
    updateView();
}

void HandController::addObjCard(oCard* card, bool highLight)
{
    park(card);
    card->setHighlighted(highLight);
    addToView(card);
}

void HandController::addToView(oCard* card)
{
    if (card == nullptr) return;
    // The first dummy view stands for all four: without it even a dummy is laid out as a fan.
    // updateView and shownCards make the same test, and the three have to agree or cards would
    // land in a view that is not shown.
    if (m_dummy && dummyViews[0]) {
        for (int position = 0; position < 4; ++position) {
            // With an order of spades, hearts, clubs, diamonds, a club matches at position 2 and
            // goes to dummyViews[2].
            if (card->suit() == Engine().suitorder(position)) {
                if (dummyViews[static_cast<std::size_t>(position)])
                    dummyViews[static_cast<std::size_t>(position)]->addCard(card);
                return;
            }
        }
        return;  // a suit outside the suit order is not placed
    }
    if (mainView) mainView->addCard(card);
}

void HandController::updateView()
{
    if (!m_visible) return;
    // Only the views of the style shown are on the table, so that an empty
    // fan never lies over the dummy's suits (or they over the fan).
    bool const dummyStyle = m_dummy && dummyViews[0];
    if (mainView) mainView->setVisible(!dummyStyle);
    for (handPlacer* view : dummyViews)
        if (view) view->setVisible(dummyStyle);
    if (dummyStyle) {
        for (handPlacer* view : dummyViews)
            if (view) view->displayDummyStyle(m_enabled);
    } else if (mainView) {
        mainView->displayHand(m_enabled);
    }
}

void HandController::loadFromEngine(bool original)
{
    // A hidden hand returns before clearHand, so a caller that wants the cards on view has to set
    // m_visible first, as playCard and displayDummy do.
    if (!m_visible) return;
    // Also hides the arrow and takes the cover off, so timeToPlay has to come after a load, not
    // before it.
    clearHand();
    EngineWrapper& engine = Engine();
    for (int position = 0; position < 4; ++position) {
        const int suit = engine.suitorder(position);
        for (int index = 0; index < 13; ++index) {
            // The index only picks a card within the suit; the engine is asked by the card's own
            // rank. The order of the indexes becomes the order of the cards in the view.
            oCard* card = CardDeck::cardDeck().getCardInSuit(suit, index);
            bool const held = original ? engine.isInPlayerOriginalHand(m_playerPosition, suit, card->rank())
                                       : engine.isInPlayerHand(m_playerPosition, suit, card->rank());
            if (!held) continue;
            park(card);
            // This hand is the card's target: a click plays it from here.
            QObject::disconnect(card, &QAbstractButton::clicked, nullptr, nullptr);
            // The same button is connected again at each load. If older connections stayed, one
            // click would run playCard several times, or for another seat.
            QObject::connect(card, &QAbstractButton::clicked, this, [this, card] { playCard(card); });
            addObjCard(card, false);
        }
    }
    updateView();
}

void HandController::loadCurrentHand() { loadFromEngine(false); }

void HandController::loadOriginalHand() { loadFromEngine(true); }

void HandController::putInSlot(oCard* card, bool toFront)
{
    if (trickPlacer == nullptr) return;
    // Placers count their cards as child widgets, so the new parent alone takes the card out of
    // the hand. Qt hides a widget whose parent changes, hence the show below.
    card->setParent(trickPlacer);
    card->setGeometry(QRect(QPoint(0, 0), cardSize()));
    card->show();
    if (!toFront) return;
    // The latest card lies over the earlier ones, the trick area's button over all.
    trickPlacer->raise();
    if (trickViewScreen) trickViewScreen->raise();
}

void HandController::playCard(oCard* card)
{
    if (m_parent == nullptr || card == nullptr) return;
    std::optional<QString> const required = m_parent->requiredPlay();
    // With no required play any card passes. Otherwise the card's name has to occur somewhere in
    // the required text, so that text may name more than one card.
    if (required && !required->contains(card->cardName())) {
        m_parent->alert(QStringLiteral("not_suggested"));
        return;
    }
    EngineWrapper& engine = Engine();
    // From here on the engine's state is that after the play. A refusal leaves the hand and the
    // slot as they were.
    if (!engine.forcePlayWithRank(card->rank(), card->suit(), m_parent)) return;
    m_visible = true;
    m_parent->removeHint();
    m_parent->setLoadedSinglePlayMode(true);
    // Set before the reload, because updateView passes it to the placers, which then cover the
    // remaining cards.
    m_enabled = false;
    loadCurrentHand();
    // Zero plays after an accepted card means that the card ended the trick; the current player is
    // then the seat that leads the next one, and its arrow goes on.
    if (engine.getNumbersOfPlaysToCurrent() != 0) {
        showArrow(false);
    } else if (HandController* next = m_parent->getHandHandler(engine.getCurrentPlayer())) {
        next->showArrow(true);
    }
    putInSlot(card, true);
    // Comes last, since the lesson may go on to the next turn at once and relies on the slot and
    // arrows being up to date.
    m_parent->stepForward(card);
}

// Unlike playCard it checks no required play, does not step the lesson on and leaves m_visible
// alone: a hidden hand stays hidden and only the card in the slot is seen.
bool HandController::forceCard(oCard* card)
{
    if (card == nullptr) return false;
    EngineWrapper& engine = Engine();
    if (!engine.forcePlayWithRank(card->rank(), card->suit(), m_parent)) return false;
    m_enabled = false;
    loadCurrentHand();
    if (engine.getNumbersOfPlaysToCurrent() != 0) showArrow(false);
    putInSlot(card, true);
    return true;
}

// The play is already in the engine's record, so nothing is sent to it; the reload just drops the
// card from the hand.
void HandController::displayCard(oCard* card)
{
    if (card == nullptr) return;
    card->setFocusPolicy(Qt::NoFocus);
    loadCurrentHand();
    showArrow(false);
    putInSlot(card, true);
}

void HandController::loadTrickCardByName(QString const& name)
{
    CardDeck& deck = CardDeck::cardDeck();
    oCard* card = deck.getCardWithName(name);
    // The order of the two lookups matters only for a name that finds a card both ways;
    // loadTrickCard tries them the other way round. A name that finds none leaves the slot
    // unchanged.
    if (card == nullptr) card = deck.getCardWithReversedName(name);
    if (card) putInSlot(card, false);
}

void HandController::loadTrickCard(QString const& name)
{
    CardDeck& deck = CardDeck::cardDeck();
    oCard* card = deck.getCardWithReversedName(name);
    if (card == nullptr) card = deck.getCardWithName(name);
    if (card) putInSlot(card, false);
}

void HandController::displayDummy()
{
    // Both flags precede the load: addToView chooses the dummy views by m_dummy, and a hidden hand
    // would not load at all.
    m_dummy = true;
    m_visible = true;
    loadCurrentHand();
}

void HandController::hideDummy()
{
    m_dummy = false;
    m_visible = false;
    loadCurrentHand();
}

void HandController::removeTrickCard()
{
    // If the engine has taken the play back, the reload moves the card from the slot into the
    // hand, and emptying the slot then finds only what is left.
    loadCurrentHand();
    uEmptySlot(trickPlacer);
    showArrow(false);
}

void HandController::clearHand()
{
    showArrow(false);
    if (mainView) mainView->clear();
    for (handPlacer* view : dummyViews)
        if (view) view->clear();
}

void HandController::timeToPlay()
{
    m_enabled = true;
    showArrow(true);
    if (mainView) mainView->removeScreen();
    for (handPlacer* view : dummyViews)
        if (view) view->removeScreen();
}

void HandController::timeComputerToPlay() { showArrow(true); }

std::vector<oCard*> HandController::shownCards() const
{
    std::vector<oCard*> cards;
    if (m_dummy && dummyViews[0]) {
        for (handPlacer* view : dummyViews)
            if (view)
                for (oCard* card : view->cards()) cards.push_back(card);
    } else if (mainView) {
        cards = mainView->cards();
    }
    return cards;
}

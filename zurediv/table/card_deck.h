// The lesson table's one card deck: the 52 card buttons, made on first use
// and kept for the program's life, found by name, by reversed name, by suit
// and index, and by number. Cards that no view shows stay in the deck's own
// view, which is in no window. Main thread only.
#pragma once

#include <array>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "kit/card_art.h"
#include "zurediv/table/o_card.h"

class CardDeck {
public:
    static CardDeck& cardDeck();

    // The frame every card is made with.
    static constexpr int kCardWidth = 142;
    static constexpr int kCardHeight = 217;

    // The card of a two-letter name (suit s, h, d, c, then rank 2-9, t, j, q,
    // k, a); nullptr for any other text.
    oCard* getCardWithName(QString const& name);
    // The card whose name is the text's first two letters swapped ("as" the
    // spade ace); nullptr for a text shorter than two letters.
    oCard* getCardWithReversedName(QString const& name);
    // The card at index 0 (the ace) to 12 (the two) of suit 0 (clubs) to 3
    // (spades); nullptr outside.
    oCard* getCardInSuit(int suit, int index);
    // The card of number rank bit + suit × 8192; nullptr for another number.
    oCard* getCardWithNumber(int number);
    // Every card back into the deck's own view, unmarked.
    void getAllCards();
    // Marks the cards named in a list separated by ","; blanks and line ends
    // around a name are ignored, names of no card too.
    void highlightCards(QString const& names);
    // Puts one card back into the deck's own view.
    void putBack(oCard* card);
    // The deck's own view.
    QWidget* deckView() const { return m_view; }
    // Where the top-left index (rank, suit) of a card is inked as the card is
    // shown now, in the card's own coordinates.
    static NCardArt::sIndexBoxes indexBoxes(oCard const& card);

private:
    CardDeck();
    // The card of suit and index, made again if a view that held it freed it.
    oCard* card(int suit, int index);

    QWidget* m_view;
    std::array<QPointer<oCard>, 52> m_cards;
};

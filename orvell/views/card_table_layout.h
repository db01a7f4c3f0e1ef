// Where the card table draws the four hands, the cards of the trick and the
// turn arrow, and which card a click lands on. Plain geometry in the view's
// own coordinates (points), worked out afresh from the deal for every draw,
// so drawing and hit testing always agree.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"
#include "engine/model/seats.h"
#include "orvell/base/orvell_options.h"

// The order of the suits in a face-up hand, left to right (top to bottom at
// a side), by the contract's strain; row 5 before there is a contract.
inline constexpr int kSuitOrders[6][4] = {
    {CLUBS, HEARTS, SPADES, DIAMONDS},  {DIAMONDS, SPADES, HEARTS, CLUBS}, {HEARTS, SPADES, DIAMONDS, CLUBS},
    {SPADES, HEARTS, CLUBS, DIAMONDS},  {SPADES, HEARTS, CLUBS, DIAMONDS}, {SPADES, HEARTS, DIAMONDS, CLUBS},
};
// The row of kSuitOrders for a contract call (5 when it is not a bid).
int uSuitOrderRow(int contractCall);

// Screen positions round the table.
enum eTablePosition : int { POSITION_TOP = 0, POSITION_RIGHT = 1, POSITION_BOTTOM = 2, POSITION_LEFT = 3 };
// Seat s sits at (s + rotation) mod 4.
constexpr int uPositionOf(int seat, int rotation) { return (seat + rotation) & 3; }
constexpr bool uIsSidePosition(int position) { return position == POSITION_RIGHT || position == POSITION_LEFT; }

// The card "no card", drawn as a card back.
inline constexpr sCard kNoCard{NO_SUIT, 0};

// The card size and the offsets between overlapping cards.
struct sCardMetrics {
    int width = 60;
    int height = 88;
    int stepV = 15;        // between the cards of a column
    int stepH = 12;        // between the cards of a row
    int suitOverlap = 60;  // how far the suit rows of a side hand overlap
    int suitGap = 8;       // between two suits of a row
    // The corner index of a face (rank over suit): face-up cards that overlap
    // in a row or in a side hand's rows are kept at least this far apart, so
    // that every card can be read whatever the card size.
    QSize index{0, 0};
};
// The metrics of a card size class (1-4, anything else counts as 1) and face
// set, for a card image of the given size.
sCardMetrics uCardMetrics(int cardScale, eCardFaces faces, QSize cardSize);

// How much larger than at the smallest window the table's texts, the auction
// grid, the bidding box and the panels are drawn, by window size class 1-4
// (anything else counts as 1): they grow with the cards.
double uInterfaceScale(int windowScale);
// The smallest scale the bidding box may shrink to so as to fit between the hands.
inline constexpr double kSmallestPanelScale = 0.7;
// A font scaled from its base size (points, or pixels where the base has no point size).
QFont uScaledFont(QFont base, double scale);

// Margin between a hand and the edge of the view.
inline constexpr int kHandMargin = 12;

// One hand as drawn: slot i holds the i-th card drawn and its rectangle.
struct sHandLayout {
    int count = 0;  // cards drawn (slots 0 .. count - 1)
    CFixedLenVec13<QRect> rects;
    CFixedLenVec13<sCard> cards;
    QRect handRect;  // the union of the card rectangles (null when empty)
};

// Lays out one hand at a position of the view. Face up, the suits run in the
// order of the strain row and each from the ace down; the dummy layout puts
// each suit in a column of its own. Face down, the cards are backs in one
// row (or one column at a side).
sHandLayout uLayoutHand(tHand const& hand, int position, bool faceUp, bool dummyLayout, int suitOrderRow,
                        sCardMetrics const& metrics, QRect const& bounds);

// The area between the four hands: from West's right edge to East's left
// edge, from North's bottom edge to South's top edge (by seat).
QRect uCentreRect(CFixedLenVecPlayer4<QRect> const& handRects);

// The card a click lands on: part code seat x 13 + slot + 1, 0 for none.
// Face-down hands are skipped; later slots lie on top and are tried first.
int uHitTest(CFixedLenVecPlayer4<sHandLayout> const& hands, CFixedLenVecPlayer4<bool> const& faceUp,
             CFixedLenVecPlayer4<int> const& cardsHeld, QPoint point);

// Where a panel of the given size goes: the place wanted when there it lies
// within the area and covers none of the rectangles to keep clear; else the
// nearest such place; else the place wanted, moved into the area.
QPoint uNearestFreePlace(QSize size, QPoint wanted, QRect const& area, std::vector<QRect> const& keepClear);

// The four places of a trick's cards around the centre of the view, by
// position, and the area they span. The side cards stand clear of the middle
// column and the top and bottom cards clear of each other, so that every
// card's corner index shows whatever the order they were played in; the gap
// between them grows with the card and the table. They are never nearer the
// centre than o: 40 points with the suit-symbol faces, else 30.
struct sTrickLayout {
    QRect cards[4];
    QRect area;
    int gap = 0;
};
sTrickLayout uTrickLayout(QSize viewSize, QSize cardSize, eCardFaces faces);
// The top-left corner of a trick card played from a position.
QPoint uTrickCardOrigin(int position, QSize viewSize, QSize cardSize, eCardFaces faces);

// The top-left corner of the turn arrow pointing at a position.
QPoint uArrowOrigin(int position, QSize viewSize, QSize cardSize, QSize arrowSize, eCardFaces faces);
// The arrow kept off the hand it points at: where the hand reaches over it
// (a dummy's columns, a long side hand), it moves to just beside the hand.
QRect uArrowClearOf(QRect arrow, int position, QRect hand);
// The arrow kept off the trick's cards too: where it lies over them, it moves
// out between the trick and the hand it points at, or, with no room there,
// just beside that position's trick card.
QRect uArrowClearOfTrick(QRect arrow, int position, sTrickLayout const& trick, QRect hand);

// The suit keyboard selection moves to from a suit: the suit led when the
// trick has begun and the hand holds it; else the previous (left arrow, key
// 28) or next suit of the strain's order, wrapping round.
inline constexpr unsigned short kKeyLeftArrow = 28;
inline constexpr unsigned short kKeyRightArrow = 29;
inline constexpr unsigned short kKeyUpArrow = 30;
inline constexpr unsigned short kKeyDownArrow = 31;
eSuit uNextSuit(eSuit suit, unsigned short key, int suitOrderRow, bool trickBegun, eSuit suitLed,
                tHand const& hand);

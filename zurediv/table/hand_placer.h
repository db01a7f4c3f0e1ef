// The views that place the lesson table's card buttons: a hand placer lays
// out the cards it holds as a fan across or down, or as one suit of a dummy,
// and covers them while the hand may not be clicked; the trick placer is the
// trick area with one card slot and one arrow for each side of the table.
//
// Positions are worked out in the table's own coordinates (origin at the
// lower left, y upward, every step truncated toward zero), then turned into
// Qt's (origin at the top left).
#pragma once

#include <vector>

#include <QRect>
#include <QSize>
#include <QWidget>

class oCard;

// The frames of n cards of size `card` in a placer of size `placer`, in the
// table's coordinates. A fan across is centred and each card stands 19 % of a
// card's width right of the one before (a fan wider than the placer starts at
// 0); a fan down starts at the top, each card 22 % of a card's height lower.
std::vector<QRect> uFanFrames(QSize placer, QSize card, int n, bool vertical);
// A dummy suit: down as the fan down; across from a first x that depends on
// the placer's own origin x in its superview and on n. Both the origin x and
// the first x are figures of the table's form: for a table drawn at a scale,
// the origin x is the form's and the first x is scaled with the table.
std::vector<QRect> uDummyFrames(QSize placer, int originX, QSize card, int n, bool vertical, double scale = 1.0);
// A frame of the table's coordinates in Qt's, for a view of that height.
QRect uToQtFrame(QRect const& frame, int viewHeight);

class handPlacer : public QWidget {
public:
    explicit handPlacer(QWidget* parent = nullptr);
    // The cards go back into the deck, never with the placer.
    ~handPlacer() override;

    // Lays out as a fan, then covers the cards unless they may be clicked.
    void displayHand(bool enabled);
    // Lays out as one suit of a dummy, then the cover.
    void displayDummyStyle(bool enabled);

    // Down instead of across: recorded (taller than wide) each time the
    // placer is shown on screen or changes size, false until it is first
    // shown; a change lays the cards out again.
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }
    // The card-size template: every card gets the size of its frame.
    QWidget* scale() const { return m_scale; }
    void setScale(QWidget* scale) { m_scale = scale; }
    // The cover, in front of the cards while they may not be clicked.
    QWidget* screen() const { return m_screen; }
    void setScreen(QWidget* screen);
    // Takes the cover off (the user may click).
    void removeScreen();
    // The placer's origin x in the table's form and the scale the table is
    // drawn at, for the first x of a dummy row; without them the placer's
    // own origin x at scale 1.
    void setDesign(int originX, double scale);

    // The cards it holds, in subview order (later ones lie over earlier ones).
    std::vector<oCard*> cards() const;
    // Puts a card on view as its last subview.
    void addCard(oCard* card);
    // Takes every card and the cover off view; the cards go back into the deck.
    void clear();

    QSize cardSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void recordOrientation();
    void place(std::vector<QRect> const& frames);
    void cover(bool enabled);

    std::vector<QRect> dummyFrames() const;

    bool m_vertical = false;
    int m_designX = -1;
    double m_tableScale = 1.0;
    QWidget* m_scale = nullptr;
    QWidget* m_screen = nullptr;
    // The last layout, made again when drawing finds the orientation changed.
    enum class eLayout { NONE, FAN, DUMMY } m_lastLayout = eLayout::NONE;
    bool m_lastEnabled = false;
};

class TrickPlacer : public QWidget {
public:
    explicit TrickPlacer(QWidget* parent = nullptr);
    ~TrickPlacer() override;

    // Hides the four arrows, then empties the slots top, bottom, left, right.
    void clearTrick();
    // Hides the four arrows.
    void removeArrows();

    QWidget* topTrick = nullptr;
    QWidget* bottomTrick = nullptr;
    QWidget* leftTrick = nullptr;
    QWidget* rightTrick = nullptr;
    QWidget* topArrow = nullptr;
    QWidget* bottomArrow = nullptr;
    QWidget* leftArrow = nullptr;
    QWidget* rightArrow = nullptr;
};

// Empties a card slot: its cards go back into the deck, last first.
void uEmptySlot(QWidget* slot);
// The card buttons among a view's children, in subview order.
std::vector<oCard*> uCardsOf(QWidget const* view);

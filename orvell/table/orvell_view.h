// The card table in the middle of the game window: the four hands round the
// table, the cards of the trick in the centre and an arrow at the seat to
// act. It keeps no game state: each draw reads the session (table state,
// rotation, supervisor), the options and what the window says about its
// wait for a click and its marked card. A click on a face-up card is handed
// to the window as the seat and the card.
#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "orvell/views/card_table_layout.h"
#include "orvell/views/frozen_picture.h"

class COrvellState;

class COrvellView : public QWidget {
public:
    // Which hands are drawn: what each seat still holds, the deal as dealt, or none.
    enum eHandType : int { HANDS_CURRENT = 1, HANDS_AS_DEALT = 0, HANDS_NONE = 3 };

    // What the window tells the view besides the session.
    struct sWindowFacts {
        bool waitingForClick = false;  // the finished trick stays until a click
        bool hintShown = false;        // a card is marked (suggestion or keyboard)
        bool hintBlink = false;        // its blink phase
        sCard hintCard = kNoCard;
    };

    explicit COrvellView(QWidget* parent = nullptr);

    void SetSession(COrvellState* session) { m_session = session; }
    void SetWindowFacts(sWindowFacts const& facts) { m_windowFacts = facts; }
    // Called with the seat and the card when a face-up card is clicked.
    void SetCardClickHandler(std::function<void(ePlayer, sCard)> handler) { m_cardClicked = std::move(handler); }

    // Seat 4 means all four.
    void SetHandVisible(ePlayer seat, bool faceUp);
    bool IsHandVisible(ePlayer seat) const { return m_faceUp[seat]; }
    void SetHandNeedsDisplay(ePlayer seat, bool needs);
    void SetCenterNeedsDisplay(bool needs);
    void DoCardScaleChanged() { update(); }
    // While frozen the view shows its last picture and reads nothing of the
    // session (a worker is stepping it); clicks are ignored.
    void SetFrozen(bool frozen) { frozen ? m_frozen.mFreeze(*this) : m_frozen.mThaw(*this); }

    // The table's message line, drawn above the bottom hand (a refused card
    // is said there); empty for none.
    void SetMessage(QString const& text);
    QString const& GetMessage() const { return m_message; }
    // Where the message line is drawn, between the trick and the turn arrow of the bottom hand.
    QRect GetMessageRect() const;
    // Where a seat's name is written beside its hand: right of the top and
    // bottom hands, above the side hands (null while no hands are drawn).
    QRect GetSeatNameRect(ePlayer seat) const;
    // Where the turn arrow is drawn, clear of the hand it points at (null without a seat to act).
    QRect GetArrowRect() const;

    static eHandType GetHandType(int tableState, bool waitingForClick);
    static eSuit mGetNextSuit(COrvellState const& session, eSuit suit, ePlayer seat, unsigned short key);

    // The layout as last computed (for the window's tests and its keyboard).
    void mLayoutAll();
    sHandLayout const& GetHandLayout(ePlayer seat) const { return m_layouts[seat]; }
    QRect GetCentreRect() const { return m_centreRect; }
    sCardMetrics const& GetMetrics() const { return m_metrics; }
    // The part code under a point (seat x 13 + slot + 1, 0 for none).
    int HitTest(QPoint point) const;

    // One trick card as drawn in the centre.
    struct sTrickCard {
        ePlayer seat = NO_PLAYER;
        sCard card;
        bool highlighted = false;
    };
    // The cards drawn in the centre, in drawing order.
    std::vector<sTrickCard> mTrickCards() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CalculateCardData(ePlayer seat, eHandType handType);
    bool mHandsHidden() const;
    void DrawCenter(QPainter& painter);
    void DrawArrow(QPainter& painter);
    void DrawSeatNames(QPainter& painter);

    COrvellState* m_session = nullptr;
    sWindowFacts m_windowFacts;
    std::function<void(ePlayer, sCard)> m_cardClicked;
    CFixedLenVecPlayer4<bool> m_faceUp{false, false, true, false};
    CFixedLenVecPlayer4<sHandLayout> m_layouts;
    QRect m_centreRect;
    sCardMetrics m_metrics;
    CFrozenPicture m_frozen;
    QString m_message;
};

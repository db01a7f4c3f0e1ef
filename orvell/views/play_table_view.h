// The play grid: the play of a deal trick by trick, one row a trick, the
// columns West, North, East and South after a margin holding the trick
// numbers; the winner of each completed trick is highlighted. It takes its
// content when told, from the session's table or from a stored deal, and does
// not follow later plays by itself. A click names a card of the table's play:
// the number of cards from it to the last one played, inclusive (0 for no card).
#pragma once

#include <functional>

#include <QWidget>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

class COrvellState;
class CTableSupervisor;
struct sDealRecord;

class CPlayTableView : public QWidget {
public:
    static constexpr int kMargin = 28;
    static constexpr int kRowHeight = 20;

    explicit CPlayTableView(QWidget* parent = nullptr);

    // Takes the play of the session's table (nothing without one).
    void InitializeView(COrvellState const& session);
    void SetPlayFromTable(CTableSupervisor const& table);
    void SetPlayFromDealRecord(sDealRecord const& record);

    int GetTrickCount() const { return m_trickCount; }
    int GetCardsInProgress() const { return m_cardsInProgress; }
    ePlayer GetLeader(int trick) const { return m_leaders[trick]; }
    sCard GetCard(int trick, int position) const { return m_cards(trick, position); }
    // Where a card is drawn (view coordinates).
    QRect GetCellRect(int trick, ePlayer seat) const;
    // The width of a column before the scale.
    int GetColumnWidth() const;
    // Rows, columns and cards drawn larger (or smaller) by this factor.
    void SetScale(double scale);
    double GetScale() const { return m_scale; }

    // The number of cards of the table's play from the one at the point to the
    // last one played (0 off the cards, or below the trick in progress); the
    // trick leaders and the count are the table's as it stands, whatever the
    // grid was last filled with. The seat after the declarer leads the first trick.
    int mCardsBackTo(QPoint point, CTableSupervisor const& table) const;
    // The value of the last click (0-52) and the handler told of each click.
    int GetValue() const { return m_value; }
    void SetHitHandler(std::function<void(int)> handler) { m_hit = std::move(handler); }
    // Only a view with a session whose table is taken back answers clicks;
    // the session's table at the time of the click is the one counted.
    void SetSessionForHits(COrvellState const* session) { m_session = session; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_trickCount = 0;
    int m_cardsInProgress = 0;
    CFixedLenVec<ePlayer, 14> m_leaders;
    CFixedLenVec13By4<sCard> m_cards;
    int m_value = 0;
    std::function<void(int)> m_hit;
    COrvellState const* m_session = nullptr;
    double m_scale = 1;
    // A cell before the scale.
    QRect mCell(int trick, ePlayer seat) const;
};

// The auction grid: the live auction of the session's table, with the call
// the bidding panel shows as pending in the next cell (flashing), or an
// auction handed to it. A click reports the number of the cell clicked,
// counted over the whole grid.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "engine/model/calls.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"
#include "orvell/views/frozen_picture.h"

class COrvellState;
class QLabel;

class CCallTableView : public QWidget {
public:
    explicit CCallTableView(QWidget* parent = nullptr);
    ~CCallTableView() override;

    void SetSession(COrvellState* session) { m_session = session; }
    // From now on the view shows this auction (a copy), not the live one.
    void SetAuction(int count, ePlayer dealer, CFixedLenVec<int, kMaxCalls> const& calls);
    bool IsHoldingAuction() const { return m_heldCalls != nullptr; }
    // The call the bidding panel shows pending (133: none) and its blink phase.
    void SetPendingCall(int call, bool blinkOn);
    // The pending call is drawn now (on, in its blink).
    bool IsPendingCallShown() const { return m_pendingCall != INVALID_BID && m_pendingBlink; }
    // Rows, columns and calls drawn larger (or smaller) by this factor; its
    // least height follows (seven rows).
    void SetScale(double scale);
    double GetScale() const { return m_scale; }

    int GetLength() const;
    ePlayer GetDealer() const;
    // Where call index is drawn (view coordinates); null when it is not shown.
    QRect GetBidRect(int index) const;
    // The width of a column before the scale.
    int GetColumnWidth() const { return static_cast<int>(width() / m_scale) / 4; }
    // The number of the cell last clicked.
    int GetValue() const { return m_value; }
    void SetClickHandler(std::function<void(int)> handler) { m_clicked = std::move(handler); }
    // While frozen the grid shows its last picture and reads nothing of the
    // session (a worker is stepping it); clicks are ignored.
    void SetFrozen(bool frozen) { frozen ? m_frozen.mFreeze(*this) : m_frozen.mThaw(*this); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool mHasTable() const;

    COrvellState* m_session = nullptr;
    std::unique_ptr<CFixedLenVec<int, kMaxCalls>> m_heldCalls;
    int m_heldCount = -1;
    ePlayer m_heldDealer = NO_PLAYER;
    int m_pendingCall = INVALID_BID;
    bool m_pendingBlink = false;
    int m_value = 0;
    std::function<void(int)> m_clicked;
    CFrozenPicture m_frozen;
    double m_scale = 1;
};

// The seat names over the four columns of a grid (West, North, East, South),
// after a left margin; each name stands over its column and carries its
// seat in the property kSeatProperty.
inline constexpr char kSeatProperty[] = "seat";
QWidget* uSeatHeaderRow(int leftMargin, QString const& objectName, QWidget* parent);

// The auction grid under its header row of seat names: the bidding box's,
// the review of the bidding's and the auction beside the table during the play.
class CCallTableBox : public QWidget {
public:
    CCallTableBox(COrvellState* session, QString const& headerName, QWidget* parent);
    CCallTableView* GetGrid() const { return m_grid; }
    QWidget* GetHeader() const { return m_header; }
    // The grid at a scale; the header follows the font it is given.
    void SetScale(double scale) {
        m_grid->SetScale(scale);
        updateGeometry();
    }

private:
    QWidget* m_header = nullptr;
    CCallTableView* m_grid = nullptr;
};

// The bidding panel: the auction grid above the 37 call buttons, shown over
// the table while the auction lasts. A person's call comes from a button or
// from the keyboard (a level, a strain, Return); the panel hands it to the
// game window, which makes it. Only the calls legal now are enabled, and
// only while a person is to call.
#pragma once

#include <functional>

#include <QFrame>

#include "engine/model/seats.h"
#include "orvell/views/keyboard_entry.h"

class CCallButtonBox;
class QAbstractButton;
class QLabel;
class QTimer;
class CCallTableView;
class COrvellState;

class CAuctionPanel : public QFrame {
public:
    CAuctionPanel(COrvellState& session, QWidget* parent);
    // The announcement tag stands over the table beside the panel: it goes with the panel.
    ~CAuctionPanel() override;

    // Follows the table: the grid, the legal calls, whose turn it is.
    void mUpdate();
    // Texts, grid and buttons larger (or smaller) by this factor of the
    // program's font; the window chooses it so that the panel fits between the hands.
    void mSetScale(double scale);
    double GetScale() const { return m_scale; }
    // Called with each call a person makes.
    void SetCallHandler(std::function<void(int)> handler) { m_handler = std::move(handler); }
    // Called with the number of the grid's cell clicked while the person is
    // choosing the call to change (the session's m_forceBidPending).
    void SetCellHandler(std::function<void(int)> handler) { m_cellHandler = std::move(handler); }
    // A call to change was picked: the box opens for the seat on turn, whoever
    // plays it, until the next call.
    void SetCellPicked(bool picked);
    bool IsCellPicked() const { return m_cellPicked; }
    // What is legal for the seat to call now (nothing without a table).
    static sCallLegality uLegality(COrvellState const& session);
    // While a worker steps the session the panel reads nothing of it: the
    // grid keeps its picture and calls, keys and updates wait.
    void SetFrozen(bool frozen);
    // The computer's suggestion: blinking in the grid's next cell and its
    // call button lit, until a call is made.
    void mShowHint(int call);
    QAbstractButton* GetHintButton() const { return m_hintButton; }
    // The computer's call flashing in the grid's next cell, its button left
    // alone, until a call is made (the person's call was not the computer's).
    void mFlashCall(int call);
    // The call on show blinks (suggested or flashing).
    bool IsFlashing() const;
    // One step of the blink (the blink timer's, every 0.3 s): the call on
    // show is drawn in every other step.
    void mCheckForHint();
    static constexpr int kBlinkMilliseconds = 300;
    // The seat's name in the header row stands in bold (the seat on turn).
    bool IsSeatMarked(ePlayer seat) const;

    // The call suggested or flashing is on show.
    bool HasHint() const { return m_hintCall != INVALID_BID; }
    // The suggestion (or flashing call) taken off, as the auction went back.
    void mHintReset();

    // The announcement of the auction's last call, asked for at each update
    // (empty: none); shown as a tag under the call's cell until the next call.
    void SetAnnouncementSource(std::function<QString()> source) { m_announcementSource = std::move(source); }
    QLabel* GetAnnouncementTag() const { return m_announcementTag; }
    // The words of an announcement: kind 1 a notrump opening's range (the
    // card's value of the one-notrump range), 2 to 5 "Transfer", "Could be
    // short", "Forcing", "Semi-forcing"; empty for none.
    static QString uAnnouncementText(int kind, int oneNotrumpRange);

    CCallButtonBox* GetButtons() const { return m_buttons; }
    CCallTableView* GetGrid() const { return m_grid; }

    // A key typed while the box is open (the window hands on its keys during
    // the auction): a level, a strain, P, X or D, R, the arrows through the
    // legal calls, Return to make the typed call (or the call suggested when
    // nothing is typed), Escape to clear. kCommandHandled when it was used.
    int mKey(char16_t key);

protected:
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The box takes a call: a person is to call, or a call is being changed.
    bool mBoxOpen() const;
    void mMarkSeatOnTurn();
    void mBlink(int call);
    void mShowAnnouncement();
    void mPlaceAnnouncement();
    void mCall(int call);

    COrvellState& m_session;
    CCallTableView* m_grid = nullptr;
    QWidget* m_header = nullptr;
    CCallButtonBox* m_buttons = nullptr;
    CKeyboardCallEntry m_keys;
    std::function<void(int)> m_handler;
    std::function<void(int)> m_cellHandler;
    bool m_cellPicked = false;
    bool m_frozen = false;
    double m_scale = 0;
    QAbstractButton* m_hintButton = nullptr;
    QTimer* m_flashTimer = nullptr;
    // The computer's call on show (suggested or flashing), made by Return when nothing is typed.
    int m_hintCall = INVALID_BID;
    bool m_flashOn = false;
    void mClearHint();
    std::function<QString()> m_announcementSource;
    QLabel* m_announcementTag = nullptr;
};

// The auction-interpretation panel: a small floating window beside the game
// table that shows, for each seat, what its calls have shown so far and the
// convention its latest call was explained by. It follows the auction: each
// step of the session refreshes it, and it closes when the auction ends.
// Its Advanced button switches to the advanced panel, which shows the same
// knowledge one alternative at a time.
#pragma once

#include "engine/model/fixed_len_vec.h"
#include "kit/msg_broadcaster.h"
#include "kit/window_controller.h"

class CTableWindow;
class COrvellState;
class QAbstractButton;
class QDialog;
class QPoint;
class QRect;
class QSize;
class QLabel;
class QTextEdit;

// The interpretation panels float beside the table without taking the
// keyboard from it, neither when shown nor when clicked.
void uFloatBesideTheTable(QDialog& panel);
void uShowBesideTheTable(QDialog& panel);

// Where the panel's frame goes on the screen (room): the place wanted when
// it is free, else the nearest place that leaves the bidding box (null when
// not shown) uncovered; where no place of the frame's height does, the frame
// is made as short as the taller band above or below the box, when that is
// not below the shortest the panel can be. Else inside the screen anyway.
QRect uInterpretationPlace(QSize frame, int shortest, QPoint wanted, QRect const& room, QRect const& box);

class CAuctionInterpPanel : public NCommandDialog, public NMsgListener {
public:
    // The one panel, built when there is none; null when its form cannot be built.
    static CAuctionInterpPanel* GetInstance(COrvellState& session, QWidget* parent);
    // The open panel, or null.
    static CAuctionInterpPanel* GetOpen();
    ~CAuctionInterpPanel() override;

    // The game window's 'AInt': shows the panel (building it when needed)
    // centred over the window, or just right of the bidding panel when that
    // is showing, never over the bidding panel and never past the screen's
    // edge. With the advanced panel open, that one is closed first.
    static void uOpen(CTableWindow& window);

    // Rewrites the four seats' texts and the conventions of the last four calls.
    void UpdateInterpretations();

    int DoEventCommandProcess(NCommand const& command) override;
    void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) override;

    QTextEdit* GetInterpretation(int seat) const { return m_interpretations[seat]; }
    QLabel* GetConvention(int seat) const { return m_conventions[seat]; }
    COrvellState& GetSession() const { return m_session; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CAuctionInterpPanel(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    COrvellState& m_session;
    CFixedLenVecPlayer4<QTextEdit*> m_interpretations{nullptr, nullptr, nullptr, nullptr};
    CFixedLenVecPlayer4<QLabel*> m_conventions{nullptr, nullptr, nullptr, nullptr};
    QAbstractButton* AdvancedButton = nullptr;
    QAbstractButton* CloseButton = nullptr;
    bool m_sawAuction = false;  // the last refresh came during the auction
};

// The deal-complete window: shown over the table when the play of a deal has
// ended (play bridge, the deal generator, conventions practice). It shows
// the result and what the deal does to the score of the scoring method in
// use, and offers the next deal, a replay of the deal, storing it, scoring
// it, and the two review panels, which open beside it and close with it.
// It acts on nothing itself: a button that ends it hands its command to the
// game window's deal flow. Its close box ends it with 'not!'.
#pragma once

#include <functional>

#include <QFrame>
#include <QPointer>
#include <QString>
#include <vector>

#include "kit/four_char_code.h"
#include "orvell/table/review_panels.h"

class COrvellState;
class QLabel;
class QPushButton;

// Undoes the declarer's seat taken over by the person at the end of the
// auction: quiet steps give the declarer back to the computer and the seat
// given up back to the person. Nothing without a table or a seated declarer.
// True when it stepped.
bool uUndoSeatSwap(COrvellState& session);

class CDealCompleteWindow : public CTitledPanel {
public:
    CDealCompleteWindow(CMainWindow& window, QString const& result, QString const& score,
                        std::function<void(tFourCharCode)> onEnd, QWidget* parent);
    ~CDealCompleteWindow() override;

    // The set-up: the seat swap undone, the hands shown as they now stand,
    // and the buttons and captions of the situation.
    void InitializeSelf();
    // The review panels and printing are handled here; any other command ends the window.
    void DoEventCommandProcess(tFourCharCode command);
    // A review panel opened from here is closing.
    void DoPanelClosing(QWidget* panel);
    void CommandClose() override;

    QString GetText() const;
    QString GetScoreText() const;
    QPushButton* GetButton(tFourCharCode command) const;
    QString GetNextDealCaption() const;
    QString GetScoreDealCaption() const;
    CReviewBiddingPanel* GetReviewBiddingPanel() const { return m_reviewBidding; }
    CReviewPlayPanel* GetReviewPlayPanel() const { return m_reviewPlay; }

private:
    // Puts a review panel just left (or right) of this window, within the table.
    void mPlaceBeside(QWidget* panel, bool left);

    CMainWindow& m_window;
    std::function<void(tFourCharCode)> m_onEnd;
    QLabel* m_result = nullptr;
    QLabel* m_score = nullptr;
    QPushButton* ReplayButton = nullptr;
    QPushButton* NextDealButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* ScoreDealButton = nullptr;
    QLabel* NextDealText = nullptr;
    QLabel* ScoreDealText = nullptr;
    std::vector<std::pair<tFourCharCode, QPushButton*>> m_buttons;
    QPointer<CReviewBiddingPanel> m_reviewBidding;
    QPointer<CReviewPlayPanel> m_reviewPlay;
    bool m_ended = false;
};

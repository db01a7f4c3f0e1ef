// The match-end window: the current player of a bridge match has played the
// last board. It offers the next step (another person replays the boards,
// the computer replays them, the user leaves the match and plays on, the
// match is ended) and, while it is up, saving the match and the review
// panels of any player's bidding or play on any board.
#pragma once

#include <QPointer>

#include "kit/window_controller.h"

class CBridgeMatch;
class CMatchReviewBase;
class QAbstractButton;

class CMatchEnd : public NCommandDialog {
public:
    static constexpr tFourCharCode kReplayHuman = FourCharCode("Rply");
    static constexpr tFourCharCode kReplayOrvell = FourCharCode("BRpl");
    static constexpr tFourCharCode kNextDeal = FourCharCode("Deal");
    static constexpr tFourCharCode kSave = FourCharCode("save");
    static constexpr tFourCharCode kReviewBidding = FourCharCode("RvBd");
    static constexpr tFourCharCode kReviewPlay = FourCharCode("RvPl");

    // The window of the match over the parent; null when its form cannot be built.
    static CMatchEnd* Create(CBridgeMatch const& match, QWidget* parent);
    ~CMatchEnd() override;

    // 'RvBd' and 'RvPl' open a review panel beside the window, 'save' saves
    // the match; the window stays for them. Any other command ends it.
    int DoEventCommandProcess(NCommand const& command) override;
    // The close box and the Escape key end it with 'clos'.
    void reject() override;
    // Asks where, and saves the match there. Saved, the window ends with
    // 'not!' (the match is over); a failed save is said and the window stays.
    void OnSave();
    // A review panel is closing.
    void DoPanelClosing(CMatchReviewBase* panel);

    CMatchReviewBase* GetBiddingPanel() const;
    CMatchReviewBase* GetPlayPanel() const;
    QAbstractButton* GetButton(char const* name) const;

private:
    CMatchEnd(CBridgeMatch const& match, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // The panel taken, given the match, placed beside this window (left or right) and shown.
    void mShowPanel(CMatchReviewBase* panel, bool left);

    CBridgeMatch const& m_match;
    QPointer<QWidget> m_biddingPanel;
    QPointer<QWidget> m_playPanel;
    QAbstractButton* ReplayHumanButton = nullptr;
    QAbstractButton* ReplayOrvellButton = nullptr;
    QAbstractButton* NextDealButton = nullptr;
    QAbstractButton* SaveButton = nullptr;
    QAbstractButton* ReviewBiddingButton = nullptr;
    QAbstractButton* ReviewPlayButton = nullptr;
    QAbstractButton* EndButton = nullptr;
};

// The match-end window: the current player of a bridge match has played the
// last board. It offers the next step (another person replays the boards,
// the computer replays them, the user leaves the match and plays on, the
// match is ended) and, while it is up, saving the match, the review panels
// of any player's bidding or play on any board, and the pair-profile chooser.
#pragma once

#include <QPointer>

#include "kit/message_box.h"
#include "kit/window_controller.h"

class CBridgeMatch;
class CMatchReviewBase;
class QAbstractButton;
class QEventLoop;

// The save or open panel of a match file.
NFileDialogRequest uMatchFileRequest(bool save);
// What the user is told when another program keeps the folder of the match
// at `path` locked (a save or load refused with MATCH_FILE_FOLDER_BUSY).
QString uMatchFolderBusyText(QString const& path);

class CMatchEnd : public NCommandDialog {
public:
    static constexpr tFourCharCode kReplayHuman = FourCharCode("Rply");
    static constexpr tFourCharCode kReplayOrvell = FourCharCode("BRpl");
    static constexpr tFourCharCode kNextDeal = FourCharCode("Deal");
    static constexpr tFourCharCode kSave = FourCharCode("save");
    static constexpr tFourCharCode kReviewBidding = FourCharCode("RvBd");
    static constexpr tFourCharCode kReviewPlay = FourCharCode("RvPl");
    static constexpr tFourCharCode kProfileNorthSouth = FourCharCode("PPNS");
    static constexpr tFourCharCode kProfileEastWest = FourCharCode("PPEW");

    // The window of the match over the parent; null when its form cannot be built.
    static CMatchEnd* Create(CBridgeMatch const& match, QWidget* parent);
    ~CMatchEnd() override;

    // 'RvBd' and 'RvPl' open a review panel beside the window, 'save' saves
    // the match, 'PPNS' and 'PPEW' open the pair-profile chooser on that
    // partnership; the window stays for them. Any other command ends it.
    int DoEventCommandProcess(NCommand const& command) override;
    // The wait goes on while the window is hidden behind the chooser.
    void RunModalLoop() override;
    // The close box and the Escape key end it with 'clos'.
    void reject() override;
    // Asks where, and saves the match there. Saved, the window ends with
    // 'not!' (the match is over); a failed save is said and the window stays.
    void OnSave();
    // A review panel is closing.
    void DoPanelClosing(CMatchReviewBase* panel);

    CMatchReviewBase* GetBiddingPanel() const;
    CMatchReviewBase* GetPlayPanel() const;
    // The pair-profile chooser opened from this window.
    QWidget* GetProfileChooser() const { return m_chooser.data(); }
    QAbstractButton* GetButton(char const* name) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CMatchEnd(CBridgeMatch const& match, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // The panel taken, given the match, placed beside this window (left or right) and shown.
    void mShowPanel(CMatchReviewBase* panel, bool left);
    // The chooser on the partnership, centred on the game window, this window
    // hidden until it closes.
    void mShowProfileChooser(int partnership);

    CBridgeMatch const& m_match;
    QPointer<QWidget> m_biddingPanel;
    QPointer<QWidget> m_playPanel;
    QPointer<QWidget> m_chooser;
    // The wait for the chooser to close, while it runs.
    QEventLoop* m_chooserWait = nullptr;
    bool m_hiddenForChooser = false;
    QAbstractButton* ReplayHumanButton = nullptr;
    QAbstractButton* ReplayOrvellButton = nullptr;
    QAbstractButton* NextDealButton = nullptr;
    QAbstractButton* SaveButton = nullptr;
    QAbstractButton* ReviewBiddingButton = nullptr;
    QAbstractButton* ReviewPlayButton = nullptr;
    QAbstractButton* EndButton = nullptr;
    QAbstractButton* ProfileNorthSouthButton = nullptr;
    QAbstractButton* ProfileEastWestButton = nullptr;
};

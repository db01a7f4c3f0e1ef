// The review panels of a finished bridge match: any player's auction
// ("Match Review Bidding") or play ("Match Review Play") on any board, chosen
// with two pairs of little arrows. Plain windows beside the match-end window,
// one of each kind; they only read the match.
#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "kit/window_controller.h"

class CBridgeMatch;
class CCallTableView;
class CPlayTableView;
class NLittleArrows;
class QLabel;

namespace Ui {
class MatchReviewBidding;
class MatchReviewPlay;
}  // namespace Ui

// What both panels share: the board and the player shown, with their arrows.
class CMatchReviewBase : public QWidget, public NWindowController {
public:
    // The match shown, and the window that opened the panel (told when it closes).
    void SetMatch(CBridgeMatch const* match);
    void SetOwner(QObject* owner, std::function<void(CMatchReviewBase*)> closing);
    // Binds the controls of the form built into the panel; false when one is missing.
    bool InitializeFromForm() { return Initialize(this); }
    // Shows board m_board of player m_player.
    virtual void UpdatePanel() = 0;
    // The close box: the owner forgets the panel, which goes.
    void CommandClose();

    int GetBoard() const { return m_board; }
    int GetPlayer() const { return m_player; }
    NLittleArrows* GetBoardArrows() const { return BoardArrows; }
    NLittleArrows* GetPlayerArrows() const { return PlayerArrows; }
    QLabel* GetPlayerText() const { return PlayerText; }
    QLabel* GetBoardText() const { return BoardText; }

protected:
    explicit CMatchReviewBase(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void closeEvent(QCloseEvent* event) override;
    // The texts of the board and the player; the record shown.
    void mShowChoice();

    CBridgeMatch const* m_match = nullptr;
    int m_board = 0;
    int m_player = 0;

private:
    QLabel* PlayerText = nullptr;
    QLabel* BoardText = nullptr;
    NLittleArrows* PlayerArrows = nullptr;
    NLittleArrows* BoardArrows = nullptr;
    QPointer<QObject> m_owner;
    std::function<void(CMatchReviewBase*)> m_closing;
};

class CMatchReviewBiddingPanel : public CMatchReviewBase {
public:
    static CMatchReviewBiddingPanel* GetInstance(QWidget* parent);
    static CMatchReviewBiddingPanel* GetExisting();
    ~CMatchReviewBiddingPanel() override;
    void UpdatePanel() override;
    CCallTableView* GetCallTable() const { return CallTable; }

private:
    explicit CMatchReviewBiddingPanel(QWidget* parent) : CMatchReviewBase(parent) {}
    void RegisterControls() override;
    void InitializeSelf() override;
    CCallTableView* CallTable = nullptr;
    QWidget* CallTableHeader = nullptr;
};

class CMatchReviewPlayPanel : public CMatchReviewBase {
public:
    static CMatchReviewPlayPanel* GetInstance(QWidget* parent);
    static CMatchReviewPlayPanel* GetExisting();
    ~CMatchReviewPlayPanel() override;
    void UpdatePanel() override;
    CPlayTableView* GetPlayTable() const { return PlayTable; }

private:
    explicit CMatchReviewPlayPanel(QWidget* parent) : CMatchReviewBase(parent) {}
    void RegisterControls() override;
    void InitializeSelf() override;
    CPlayTableView* PlayTable = nullptr;
    QWidget* PlayTableHeader = nullptr;
};

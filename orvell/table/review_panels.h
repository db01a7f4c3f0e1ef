// The small panels that show what has happened in the deal, each over the
// game window's table with a title and a close box: "Review Bidding" (the
// auction so far), "Review Play" (the play grid; while the person is
// choosing a card to change, a click on a card takes the play back to it)
// and "Last Trick" (the four cards of the last completed trick, each at the
// place of the seat that played it). Each is one of a kind: asking for it
// again gives the open one.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include "engine/model/fixed_len_vec.h"

class CCallTableView;
class CContractView;
class CDealCompleteWindow;
class CMainWindow;
class CPlayTableView;
class COrvellState;
class QAbstractButton;
class QLabel;
class QVBoxLayout;

// A panel with a title row and a close box ('clos').
class CTitledPanel : public QFrame {
public:
    CTitledPanel(QString const& objectName, QString const& title, QWidget* parent);
    QVBoxLayout* GetBody() const { return m_body; }
    QAbstractButton* GetCloseButton() const { return m_close; }
    // The close box: the panel goes.
    virtual void CommandClose();
    // Its grids and card texts at the window's scale (its words follow the window's font).
    virtual void mSetScale(double scale);

private:
    QVBoxLayout* m_body = nullptr;
    QAbstractButton* m_close = nullptr;
};

// What the two review panels share: the window that opened them, told when they close.
class CReviewPanel : public CTitledPanel {
public:
    using CTitledPanel::CTitledPanel;
    void SetParent(CDealCompleteWindow* parent);
    void CommandClose() override;

private:
    QPointer<CDealCompleteWindow> m_parent;
};

class CReviewBiddingPanel : public CReviewPanel {
public:
    static CReviewBiddingPanel* GetInstance(CMainWindow& window);
    static CReviewBiddingPanel* GetExisting();
    CCallTableView* GetCallTable() const { return m_callTable; }
    void CommandClose() override;
    void mSetScale(double scale) override;

private:
    CReviewBiddingPanel(COrvellState& session, QWidget* parent);
    CCallTableView* m_callTable = nullptr;
};

class CReviewPlayPanel : public CReviewPanel {
public:
    static CReviewPlayPanel* GetInstance(CMainWindow& window);
    static CReviewPlayPanel* GetExisting();
    CPlayTableView* GetPlayTable() const { return m_playTable; }
    // A click on the grid naming n cards: while the person is choosing a
    // card to change, the play goes back n cards and the panel closes.
    void DidHitCallTableCell(int n);
    void CommandClose() override;
    void mSetScale(double scale) override;

private:
    CReviewPlayPanel(CMainWindow& window, QWidget* parent);
    CMainWindow& m_window;
    QWidget* m_header = nullptr;
    CPlayTableView* m_playTable = nullptr;
    bool m_picked = false;
};

class CLastTrickPanel : public CTitledPanel {
public:
    static CLastTrickPanel* GetInstance(CMainWindow& window);
    static CLastTrickPanel* GetExisting();
    // Refills the four texts from the session's table.
    void UpdateDisplay();
    // The text at a place of the screen (0 top, 1 right, 2 bottom, 3 left).
    QString GetCardText(int place) const;
    void CommandClose() override;
    void mSetScale(double scale) override;

private:
    CLastTrickPanel(COrvellState& session, QWidget* parent);
    COrvellState& m_session;
    CFixedLenVec4<CContractView*> m_cards;
};

// The match score table: two players of a bridge match compared board by
// board (contract, score and tricks of each, and the board's comparison in
// IMPs, board-a-match or total points), with each side's total, the range of
// deal numbers played, arrows to choose the two players, the IMP table and
// printing. The left-hand side is at first the player playing now (the last
// one), the right-hand side the first player. It only reads the match.
#pragma once

#include <QString>

#include "engine/scoring/bridge_match.h"
#include "kit/window_controller.h"
#include "orvell/base/printable.h"

class CListPrinting;
class QAbstractButton;
class QLabel;
class QRectF;
class QTableWidget;

class CMatchScore : public NCommandDialog, public CPrintable {
public:
    // The columns of the board list, in their order.
    enum eColumn : int {
        COLUMN_BOARD, COLUMN_CONTRACT_LEFT, COLUMN_SCORE_LEFT, COLUMN_TRICKS_LEFT, COLUMN_COMPARED_LEFT, COLUMN_SEPARATOR,
        COLUMN_CONTRACT_RIGHT, COLUMN_SCORE_RIGHT, COLUMN_TRICKS_RIGHT, COLUMN_COMPARED_RIGHT, COLUMN_COUNT
    };
    static constexpr int kRows = 16;
    static constexpr tFourCharCode kImpTable = FourCharCode("IMPT");
    static constexpr tFourCharCode kLeftNext = FourCharCode("NexH");
    static constexpr tFourCharCode kLeftPrevious = FourCharCode("PreH");
    static constexpr tFourCharCode kRightNext = FourCharCode("NexC");
    static constexpr tFourCharCode kRightPrevious = FourCharCode("PreC");

    // The table of the match over the parent; null when its form cannot be
    // built. newDealNumbers: the session plays 29-digit deal numbers.
    static CMatchScore* Create(CBridgeMatch const& match, bool newDealNumbers, QWidget* parent);
    static CMatchScore* GetExisting();
    ~CMatchScore() override;

    void SetScoringType(eMatchScoringType scoring);
    // The list, both totals and the deals played, from the match.
    void UpdateWindow();
    // The comparison texts of board b (from 0); empty when the right-hand
    // player has not played it.
    void GetIMPsForBoard(int board, QString* left, QString* right) const;
    // The text of a cell of the list (row from 0).
    QString GetTextForItem(int row, int column) const;

    // 'IMPT' the IMP table (this table stays), the arrows step a side's
    // player, 'prnt' prints; any other command ends the wait.
    int DoEventCommandProcess(NCommand const& command) override;
    // Printed: the names, the header row and a row for every board the
    // current player has played, the totals and the deals played; a page
    // for as many boards as fit on it.
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;
    // Draws a cell of the printed list in the box: item 0 the header row,
    // item b + 1 the row of board b.
    void DrawBrowserProperty(QPainter& painter, QRectF const& cell, int item, int column) const;

    // The next (or previous) player for a side: from its index on, wrapping,
    // the first that is neither its own nor the other side's.
    static int uStepPlayer(int current, int other, int players, bool forward);
    // The text of half a board ("1/2" in the interface language).
    static QString uHalfText();

    int GetLeftPlayer() const { return m_leftPlayer; }
    int GetRightPlayer() const { return m_rightPlayer; }
    QTableWidget* GetList() const { return ScoreList; }
    QLabel* GetLabel(char const* name) const;

private:
    CMatchScore(CBridgeMatch const& match, bool newDealNumbers, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // The number of boards the current player has played.
    int mBoardsPlayed() const;
    QString mCompared(int points, bool totals) const;
    QString mDealsPlayedText() const;
    void mShowNames();
    CListPrinting mPrinting() const;

    CBridgeMatch const& m_match;
    bool m_newDealNumbers = false;
    eMatchScoringType m_scoring = MATCH_SCORING_IMPS;
    int m_numPlayers = 0;
    int m_rightPlayer = 0;
    int m_leftPlayer = 0;

    QTableWidget* ScoreList = nullptr;
    QLabel* LeftNameText = nullptr;
    QLabel* RightNameText = nullptr;
    QLabel* LeftTotalText = nullptr;
    QLabel* RightTotalText = nullptr;
    QLabel* DealsPlayedText = nullptr;
    QLabel* TotalLabel = nullptr;
    QAbstractButton* IMPTableButton = nullptr;
    QAbstractButton* LeftPrevButton = nullptr;
    QAbstractButton* LeftNextButton = nullptr;
    QAbstractButton* RightPrevButton = nullptr;
    QAbstractButton* RightNextButton = nullptr;
    QAbstractButton* PrintButton = nullptr;
    QAbstractButton* OKButton = nullptr;
};

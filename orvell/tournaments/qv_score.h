// The tournament score window ("Board Scores"): the session state's
// temporary tournament session shown as the board just played (every result
// ranked and scored against the field, with the contract behind the user's
// score and, when asked for, the contracts guessed behind the field's) or
// as the standings (every pair's total with its rank overall and within the
// second and third strata, and under matchpoints the percentage of the top).
// OK ('ok  ') goes on, Cancel ('not!') stops, Replay ('RplT') plays the board
// again; the close box ends it with 'clos'. After the session's last board
// OK is off and Cancel is the default. Printable.
#pragma once

#include <map>

#include "kit/window_controller.h"
#include "orvell/tournaments/tournament_lists.h"
#include "orvell/base/printable.h"

class CListPrinting;
class COrvellState;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QRectF;
class QStackedWidget;
class QTreeWidget;

class CQVScore : public NCommandDialog, public CPrintable {
public:
    static constexpr tFourCharCode kToggle = FourCharCode("Togg");
    static constexpr tFourCharCode kReplay = FourCharCode("RplT");
    static constexpr tFourCharCode kGuessedContracts = FourCharCode("DGCn");
    // The marker of the user's row: a black right-pointing triangle and two blanks.
    static QString uRightArrow();

    // Needs the state's temporary session (m_tournamentPreview); null without one.
    static CQVScore* Create(COrvellState& state, QWidget* parent);

    // The standings only: no toggle, no replay, no guessed contracts.
    void SetCumulativeOnly(bool cumulativeOnly);
    bool IsShowingCumulative() const { return m_showingCumulative; }
    void UpdateTitleText();
    void OnToggle();

    QTreeWidget* GetScoreList() const { return m_scoreList; }
    QTreeWidget* GetCumulList() const { return m_cumulList; }
    QLabel* GetTitleText() const { return m_titleText; }
    QAbstractButton* GetToggleButton() const { return m_toggleButton; }
    QAbstractButton* GetOKButton() const { return m_okButton; }
    QAbstractButton* GetCancelButton() const { return m_cancelButton; }
    QAbstractButton* GetReplayButton() const { return m_replayButton; }
    QCheckBox* GetGuessedContractsBox() const { return m_guessBox; }

    int DoEventCommandProcess(NCommand const& command) override;
    // Printed: the heading, the header row and every row of the list shown,
    // a page for as many rows as fit on it.
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;
    // The text of a cell of a list (item from 1).
    QString GetTextForItem(QTreeWidget const& list, int item, int column) const;
    // Draws a cell of a printed list in the box: item 0 the header row.
    void DrawBrowserProperty(QPainter& painter, QRectF const& cell, QTreeWidget const& list, int item, int column) const;

private:
    CQVScore(COrvellState& state, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mPopulateScoreList();
    void mPopulateCumulList();
    // The contract text of a board-list row: the user's own contract and
    // result, or the contract guessed behind a field score (when shown).
    QString mContractText(int row);
    CTournamentSession const& Session() const;
    QTreeWidget const& mListShown() const;
    CListPrinting mPrinting() const;

    COrvellState& m_state;
    QTreeWidget* m_scoreList = nullptr;
    QTreeWidget* m_cumulList = nullptr;
    QLabel* m_titleText = nullptr;
    QStackedWidget* m_lists = nullptr;
    QAbstractButton* m_toggleButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    QAbstractButton* m_replayButton = nullptr;
    QCheckBox* m_guessBox = nullptr;
    bool m_showingCumulative = false;
    bool m_displayGuessedContracts = false;
    // Guessed contract texts by raw score: the guess plays the deal, once per score.
    std::map<int, QString> m_guessed;
};

// The progress window of one tournament ("Tournament Scores"): every session
// of the tournament file with the boards the user has played of it. For a
// session with saved progress, Reset ('Rset') deletes that progress at once
// and Show Score ('View') shows the session's standings; Done ('ok  ') or a
// double click ends the window.
#pragma once

#include <vector>

#include "kit/window_controller.h"
#include "orvell/tournaments/tournament_lists.h"

class COrvellState;
class QAbstractButton;
class QLabel;
class QTreeWidget;

class CQVReview : public NCommandDialog {
public:
    static constexpr tFourCharCode kShowScore = FourCharCode("View");
    static constexpr tFourCharCode kReset = FourCharCode("Rset");

    struct sSession {
        QString title;
        QString id;
        QString progress;
        bool hasSavedProgress = false;
    };

    static CQVReview* Create(COrvellState& state, QWidget* parent);

    // Shows the title and the sessions of the tournament file with their
    // progress: 0, -43 (not found: nothing shown) or -39 (ends early: no rows).
    // A file without sessions says so.
    int SetTournament(QString const& title, NFile const& file);
    std::vector<sSession> const& GetRows() const { return m_rows; }
    QTreeWidget* GetList() const { return m_list; }
    QAbstractButton* GetShowScoreButton() const { return m_showScoreButton; }
    QAbstractButton* GetResetButton() const { return m_resetButton; }

    int DoEventCommandProcess(NCommand const& command) override;

private:
    CQVReview(COrvellState& state, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mSelectionChanged();
    void mFillList();
    void OnReset();
    // The selected session's standings, cumulative only, run until they end.
    void OnTournShowScore();

    COrvellState& m_state;
    QTreeWidget* m_list = nullptr;
    QAbstractButton* m_showScoreButton = nullptr;
    QAbstractButton* m_resetButton = nullptr;
    QAbstractButton* m_doneButton = nullptr;
    QLabel* m_name = nullptr;
    std::vector<sSession> m_rows;
    QString m_title;
    NFile m_file;
    int m_selected = -1;
};

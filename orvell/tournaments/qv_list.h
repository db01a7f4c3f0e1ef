// The first dialog of a tournament and of the challenges ("Tournaments"):
// the built-in tournaments whose files are installed, or the challenge sets
// of the shipped challenges list. Next ('ok  ') takes the selected row,
// Scores ('Scor') opens the selected tournament's progress window, Cancel
// ('not!') gives up; a double click is Next.
#pragma once

#include <vector>

#include "kit/window_controller.h"
#include "orvell/tournaments/tournament_lists.h"

class COrvellState;
class QAbstractButton;
class QLabel;
class QListWidget;

class CQVList : public NCommandDialog {
public:
    static constexpr tFourCharCode kScores = FourCharCode("Scor");

    static CQVList* Create(COrvellState& state, QWidget* parent);

    // Set before mUpdateList: the challenge sets instead of the tournaments.
    void SetChallengesMode(bool challenges) { m_challengesMode = challenges; }
    // Fills the rows and the list; in challenges mode the Scores button is hidden.
    void mUpdateList();
    // The selected row's title (empty when none), and its file.
    QString GetTournamentName() const;
    NFile const& GetSelectedFile() const { return m_selectedFile; }
    std::vector<TournamentLists::sListRow> const& GetRows() const { return m_rows; }
    QListWidget* GetList() const { return m_list; }
    QAbstractButton* GetScoresButton() const { return m_scoresButton; }
    QAbstractButton* GetNextButton() const { return m_nextButton; }

    int DoEventCommandProcess(NCommand const& command) override;

private:
    CQVList(COrvellState& state, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mSelectionChanged();
    // The progress window of the selected tournament, run until it ends.
    void OnInfo();

    COrvellState& m_state;
    QListWidget* m_list = nullptr;
    QAbstractButton* m_scoresButton = nullptr;
    QAbstractButton* m_nextButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    bool m_challengesMode = false;
    std::vector<TournamentLists::sListRow> m_rows;
    NFile m_selectedFile;
    int m_selected = -1;
};

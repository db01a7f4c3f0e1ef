// The second dialog of a tournament ("Tournament Sessions"): the sessions of
// the tournament file chosen in the tournament list. Next ('ok  ') takes the
// selected session's id and title; Cancel ('not!') leaves them empty; a
// double click is Next.
#pragma once

#include <vector>

#include "kit/window_controller.h"
#include "orvell/tournaments/tournament_lists.h"

class COrvellState;
class QAbstractButton;
class QListWidget;

class CQVSessionList : public NCommandDialog {
public:
    static CQVSessionList* Create(COrvellState& state, QWidget* parent);

    // Reads the tournament file into the list: 0, -43 (not found) or -39
    // (ends early; the list stays empty).
    int SetTournamentFile(NFile const& file);
    QString const& GetSessionId() const { return m_sessionId; }
    QString const& GetSessionTitle() const { return m_sessionTitle; }
    std::vector<TournamentLists::sSessionRow> const& GetRows() const { return m_rows; }
    QListWidget* GetList() const { return m_list; }
    QAbstractButton* GetNextButton() const { return m_nextButton; }

    int DoEventCommandProcess(NCommand const& command) override;

private:
    CQVSessionList(COrvellState& state, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    COrvellState& m_state;
    QListWidget* m_list = nullptr;
    QAbstractButton* m_nextButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    std::vector<TournamentLists::sSessionRow> m_rows;
    NFile m_file;
    QString m_sessionId;
    QString m_sessionTitle;
};

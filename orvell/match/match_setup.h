// The match options dialog: what a bridge match starts with (the player's
// name, the number of boards, how the first board is chosen, the scoring,
// whether the computer replays all boards at once) or whether a saved match
// is continued instead. It only collects the values; the game window reads
// them once the dialog has ended.
#pragma once

#include <QString>

#include "kit/window_controller.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

class CMatchSetup : public NCommandDialog {
public:
    // The load-match check box's command.
    static constexpr tFourCharCode kLoadMatchToggled = FourCharCode("amel");

    // The one dialog, made on first use with its defaults; null when its form cannot be built.
    static CMatchSetup* GetInstance(QWidget* parent = nullptr);
    static CMatchSetup* GetExisting();
    ~CMatchSetup() override;

    // 'amel' enables or disables the new match's settings by the load-match
    // box; 'ok  ' takes the controls' values and ends the dialog; any other
    // command ends it and leaves the values as they were.
    int DoEventCommandProcess(NCommand const& command) override;
    // The close box and the Escape key end it with 'clos'.
    void reject() override;

    // The values, counted from 0: the match has 2 to the power of the boards
    // choice boards; the scoring choice is the match's scoring type; seed
    // choice 0 is a random first board.
    int m_boardsChoice = 2;
    int m_scoringChoice = 0;
    int m_seedChoice = 0;
    QString m_playerName;
    bool m_batchReplay = false;
    bool m_loadMatch = false;

    int mNumberOfBoards() const { return 1 << m_boardsChoice; }

    QLineEdit* GetNameField() const { return NameField; }
    QButtonGroup* GetBoardsGroup() const { return m_boards; }
    QButtonGroup* GetSeedGroup() const { return m_seed; }
    QButtonGroup* GetScoringGroup() const { return m_scoring; }
    QCheckBox* GetBatchReplayBox() const { return BatchReplayCB; }
    QCheckBox* GetLoadMatchBox() const { return LoadMatchCB; }
    // The controls of a new match, which a loaded match brings along itself.
    std::vector<QWidget*> mNewMatchControls() const;

private:
    explicit CMatchSetup(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // The radio buttons of a group box, in the form's order, as a group numbered from 0.
    QButtonGroup* mMakeGroup(QGroupBox* box);

    QLineEdit* NameField = nullptr;
    QGroupBox* NumberOfBoardsRG = nullptr;
    QGroupBox* MatchSeedRG = nullptr;
    QGroupBox* ScoringMethodRG = nullptr;
    QCheckBox* BatchReplayCB = nullptr;
    QCheckBox* LoadMatchCB = nullptr;
    QAbstractButton* OKButton = nullptr;
    QAbstractButton* CancelButton = nullptr;
    QButtonGroup* m_boards = nullptr;
    QButtonGroup* m_seed = nullptr;
    QButtonGroup* m_scoring = nullptr;
};

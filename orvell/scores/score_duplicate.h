// The duplicate score sheet: the board in play at both tables (contract,
// trick score, over- or undertricks, bonus, score, and the difference and
// IMPs on the row that gained) and each row's running IMP total under a
// label that counts the boards compared. The table shows it after every
// scored deal of a duplicate session and on 'DsSc'; OK goes on (to the
// replay when the first table was just scored), Skip Replay ('Deal') leaves
// the replay out. It also saves the score to a file, clears the totals, and
// opens the par-contract window over itself, which stays when the sheet goes.
#pragma once

#include <array>
#include <QPointer>

#include "orvell/scores/score_sheet.h"

class CContractView;
class CParContractWindow;
class QLabel;

class CScoreDuplicate : public CScoreSheet {
public:
    static constexpr tFourCharCode kSkipReplay = FourCharCode("Deal");
    static constexpr tFourCharCode kParContract = FourCharCode("ParC");

    // A new sheet over the parent; null when its form could not be built.
    static CScoreDuplicate* Create(COrvellState& session, QWidget* parent);
    // A par-contract window opened from the sheet stays, as a window of the sheet's parent.
    ~CScoreDuplicate() override;

    // 'ParC' opens the par-contract window; the others as the sheets share them.
    int DoEventCommandProcess(NCommand const& command) override;
    void mUpdateScore() override;

    QAbstractButton* GetButton(char const* name) const;
    CParContractWindow* GetParContractWindow() const { return m_parContract; }

private:
    CScoreDuplicate(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    eDealScoreType mMethod() const override { return DUPLICATE_SCORING; }
    QString mProposedName() const override;
    eScoreFileError mWriteScore(std::string const& path) const override;
    void mOpenParContract();

    // The par-contract window last opened here (not owned).
    QPointer<CParContractWindow> m_parContract;
    // Per row (0 the first table, 1 the replay): contract, trick, over, bonus, score, difference, IMPs, total.
    std::array<CContractView*, 2> m_contract{};
    std::array<std::array<QLabel*, 7>, 2> m_figures{};
    QLabel* m_totals = nullptr;
    QAbstractButton* m_skipReplayButton = nullptr;
    QAbstractButton* m_parContractButton = nullptr;
};

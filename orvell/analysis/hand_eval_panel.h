// The hand-evaluation panel: how the engine values the hand of the seat to
// act in the light of the auction so far, per suit and in total (high card,
// distribution and bidding points, their sum, quick and playing tricks), with
// an explanation of each count chosen from a popup. The figures are those of
// the moment the panel was made; it does not follow the play. One of a kind.
#pragma once

#include <QString>
#include <QWidget>

#include "engine/profiles/convention_card_enums.h"
#include "orvell/analysis/form_window.h"

class QComboBox;
class QLabel;
class QTextEdit;

namespace Ui {
class HandEvaluation;
}

class CHandEvalPanel : public CFormWindow<CHandEvalPanel, Ui::HandEvaluation> {
public:
    static constexpr tFourCharCode kExplanationPopup = FourCharCode("ExPB");
    // The signatures of the six rows of figures; ids 0-3 the suits, 4 the totals.
    static constexpr char const* kRows[6] = {"HCPt", "DsPt", "BdPt", "ToPt", "QuTx", "PlTx"};

    static CHandEvalPanel* GetInstance(QWidget* parent = nullptr);

    // 'ExPB': the explanation of the popup's item now chosen.
    int DoEventCommandProcess(NCommand const& command) override;

    // Half-tricks as the panel writes them: 1 "½", 3 "1½", 4 "2".
    static QString uHalfTricks(int halves);
    // The explanation of a popup item (1-6); item 2 by the point-count method.
    static QString uExplanation(int item, eBiddingConventionCardValue pointCountMethod);

    QString GetCellText(int row, int id) const;
    QString GetExplanation() const;

private:
    friend class CFormWindow<CHandEvalPanel, Ui::HandEvaluation>;
    explicit CHandEvalPanel(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    QLabel* mCell(int row, int id) const;

    QComboBox* m_explanationPopup = nullptr;
    QTextEdit* m_explanationText = nullptr;
    // The totals ('HCPt' 4 ... 'PlTx' 4); the per-suit cells are found by name.
    QLabel* m_highCardPoints = nullptr;
    QLabel* m_distributionPoints = nullptr;
    QLabel* m_biddingPoints = nullptr;
    QLabel* m_totalPoints = nullptr;
    QLabel* m_quickTricks = nullptr;
    QLabel* m_playingTricks = nullptr;
};

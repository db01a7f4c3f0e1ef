// The rubber score sheet, laid out as a paper score pad: North-South on the
// left, East-West on the right; above the line the bonuses (overtricks,
// slam and doubled bonuses, honours, undertricks, the rubber bonus), newest
// first; below it the trick scores of up to three games. The entries of the
// latest deal say what they are, older ones show their points. Under the pad
// each side's total of the rubber in progress and, once rubbers have been
// finished, each side's grand total. The table shows it after every scored
// deal of a rubber session and on 'DsSc'; it saves the score to a file,
// clears the rubber and prints.
#pragma once

#include <array>

#include "orvell/scores/score_sheet.h"

class QLabel;
class QTextEdit;

class CScoreRubber : public CScoreSheet {
public:
    // A new sheet over the parent; null when its form could not be built.
    static CScoreRubber* Create(COrvellState& session, QWidget* parent);

    void mUpdateScore() override;

    QString GetAboveTheLine(ePartnership side) const;
    QString GetBelowTheLine(ePartnership side, int game) const;
    QString GetTotal(ePartnership side) const;
    QString GetGrandTotal(ePartnership side) const;
    QString GetGrandTotalLabel() const;

private:
    CScoreRubber(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    eDealScoreType mMethod() const override { return RUBBER_SCORING; }
    QString mProposedName() const override;
    eScoreFileError mWriteScore(std::string const& path) const override;

    // Per side (0 North-South, 1 East-West).
    std::array<QTextEdit*, 2> m_above{};
    std::array<std::array<QTextEdit*, 3>, 2> m_below{};
    std::array<QLabel*, 2> m_total{};
    std::array<QLabel*, 2> m_grandTotal{};
    QLabel* m_totalText = nullptr;
    QLabel* m_grandTotalText = nullptr;
};

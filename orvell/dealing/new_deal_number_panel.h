// The panel of the new-style deal numbers: 29-digit numbers, 1 to
// 53644737765488792839237440000 (one for each distinct deal), shown in
// groups of five ("N0001-23456"). Typed or pasted text is read by its
// digits alone; the arrows step the number by one.
#pragma once

#include "engine/model/vector_of_digits.h"
#include "orvell/dealing/deal_number_panel.h"

class CNewDealNumberPanel : public CDealNumberPanelBase {
public:
    // Null when the panel cannot be built; the caller owns it.
    static CNewDealNumberPanel* Create(COrvellState& session, QWidget* parent);

    // Makes the number current; unless the table is the source it is
    // dealt; unless the field is the source the field shows it grouped.
    void UpdateDealNumber(CVectorOfDigits const& number, eSource source);
    void DoRandomDeal() override;

    CVectorOfDigits const& GetDealNumber() const { return m_newDealNumber; }

    // The largest deal number.
    static CVectorOfDigits const& uMaxDealNumber();

private:
    CNewDealNumberPanel(COrvellState& session, QWidget* parent);
    void InitializeSelf() override;
    void mTextChanged(QString const& text) override;
    void mArrowsHit(NLittleArrows::ePart part) override;

    CVectorOfDigits m_newDealNumber;
};

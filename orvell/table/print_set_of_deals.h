// The print-set-of-deals dialog: the first old-style deal number (a fresh
// draw of the program's random generator to begin with), how many deals
// (four to begin with, at least one by the arrows) and the seat whose hand
// is printed. Its choices become the set of deals the game window prints.
#pragma once

#include <memory>

#include "engine/model/seats.h"
#include "kit/window_controller.h"
#include "orvell/table/deal_printing.h"

class COrvellState;
class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QSpinBox;

class CPrintSetOfDeals : public NCommandDialog {
public:
    // Most deals in one set.
    static constexpr int kMostDeals = 999;

    // The dialog on the session (its random generator draws the first number);
    // null when the form cannot be built.
    static CPrintSetOfDeals* GetInstance(COrvellState& session);
    ~CPrintSetOfDeals() override;

    int DoEventCommandProcess(NCommand const& command) override;
    // The number of deals from the field or the arrows; the other one follows.
    void UpdateDealCount(int value, QObject const* source);

    long GetStartingDealNumber() const { return m_startingDealNumber; }
    int GetNumberOfDeals() const { return m_numberOfDeals; }
    ePlayer GetSeat() const { return m_seat; }
    // The set the choices make, with the session's deal filter and best-hand rule.
    std::unique_ptr<CDealSet> mMakeDealSet() const;

    QLineEdit* GetStartingDealNumberField() const { return StartingDealNumber; }
    QLineEdit* GetNumberOfDealsField() const { return NumberOfDeals; }
    QSpinBox* GetArrows() const { return NumberOfDealsLittleArrows; }
    QAbstractButton* GetSeatButton(ePlayer seat) const;

private:
    explicit CPrintSetOfDeals(COrvellState& session);
    void RegisterControls() override;
    void InitializeSelf() override;

    COrvellState& m_session;
    QAbstractButton* CancelButton = nullptr;
    QAbstractButton* OKButton = nullptr;
    QLineEdit* StartingDealNumber = nullptr;
    QLineEdit* NumberOfDeals = nullptr;
    QSpinBox* NumberOfDealsLittleArrows = nullptr;
    QButtonGroup* SeatRadioGroup = nullptr;
    long m_startingDealNumber = 0;
    int m_numberOfDeals = 4;
    ePlayer m_seat = NORTH;
};

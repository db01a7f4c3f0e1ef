// The deal-number panels: small modal panels over the table in which the
// user chooses the deal to play by its number. Every accepted change of the
// number deals that deal at once, so the hands behind the panel follow the
// number; OK keeps the deal, Cancel (or closing the panel) abandons the
// start of the deal. CDealNumberPanel takes the old-style numbers (1 to
// 2147483647) and shows the new-style number of the deal as well;
// CNewDealNumberPanel (new_deal_number_panel.h) takes the 29-digit numbers.
#pragma once

#include <functional>

#include <QString>

#include "kit/little_arrows.h"
#include "kit/window_controller.h"

class COrvellState;
class CVectorOfDigits;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;

// What both panels share: the number field, the arrows, the random button,
// the show-all-hands box, and dealing a number at the session's table.
class CDealNumberPanelBase : public NCommandDialog {
public:
    static constexpr tFourCharCode kRandomDeal = FourCharCode("RndD");
    static constexpr tFourCharCode kAllVisible = FourCharCode("AVis");

    // Where a change of the number came from: it is not written back there.
    enum eSource : int { kSourceNone = 0, kSourceField, kSourceArrows, kSourceTable };

    ~CDealNumberPanelBase() override;

    // 'RndD' draws a random number, 'AVis' shows or hides all four hands at
    // the table (through the handler); the others end the panel.
    int DoEventCommandProcess(NCommand const& command) override;
    void SetAllVisibleHandler(std::function<void()> handler) { m_allVisibleHandler = std::move(handler); }

    // Draws a number from the session's random seed and applies it.
    virtual void DoRandomDeal() = 0;

    QLineEdit* GetNumberField() const { return DealNumberEditText; }
    NLittleArrows* GetArrows() const { return DealNumberLittleArrows; }
    QCheckBox* GetAllVisibleBox() const { return AllVisibleCB; }

protected:
    CDealNumberPanelBase(QString const& name, COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    // The user edited the field's text.
    virtual void mTextChanged(QString const& text) = 0;
    // The user hit the arrows.
    virtual void mArrowsHit(NLittleArrows::ePart part) = 0;

    // Deals the number at the session's table: the deal under way is left,
    // then the numbered deal is dealt (a 32-bit number of 0 deals the
    // 29-digit one).
    void mDeal(long number, CVectorOfDigits const& newNumber);
    // The field's text, all of it selected.
    void mSetFieldText(QString const& text);

    COrvellState& m_session;
    QLineEdit* DealNumberEditText = nullptr;
    NLittleArrows* DealNumberLittleArrows = nullptr;
    QCheckBox* AllVisibleCB = nullptr;

private:
    QAbstractButton* m_randomButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    std::function<void()> m_allVisibleHandler;
};

class CDealNumberPanel : public CDealNumberPanelBase {
public:
    static constexpr long kMaxDealNumber = 2147483647;

    // Null when the panel cannot be built. The caller owns it and destroys
    // it after one use, so each opening starts from the session's deal.
    static CDealNumberPanel* Create(COrvellState& session, QWidget* parent);

    // Makes the number current: a number outside 1 .. 2147483647 is refused
    // with a message and 1 is taken instead; then, unless the table is the
    // source, the number is dealt; the field, the arrows and the new-style
    // number show it (except the control it came from).
    void UpdateDealNumber(qint64 number, eSource source);
    void DoRandomDeal() override;

    long GetDealNumber() const { return m_dealNumber; }
    QLabel* GetNewStyleLabel() const { return NewStyleDealNumber; }

    // The number a text gives, read the platform way: the leading decimal
    // integer after blanks, with its sign; 0 when there is none. Numbers
    // too large for 64 bits stay at the largest.
    static qint64 uLeadingInteger(QString const& text);

private:
    CDealNumberPanel(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mTextChanged(QString const& text) override;
    void mArrowsHit(NLittleArrows::ePart part) override;

    QLabel* NewStyleDealNumber = nullptr;
    long m_dealNumber = 1;
};

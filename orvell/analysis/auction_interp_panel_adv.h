// The advanced auction-interpretation panel: one seat's alternatives, then
// its denials, one page at a time, each under a sentence that says which it
// is. A row of radio buttons chooses the seat; Prev and Next page. It shows
// the auction as it stood when it was opened or last paged; closing it
// brings back the basic panel.
#pragma once

#include "engine/model/fixed_len_vec.h"
#include "kit/window_controller.h"

class COrvellState;
class QAbstractButton;
class QLabel;
class QRadioButton;
class QTextEdit;

class CAuctionInterpPanelAdv : public NCommandDialog {
public:
    static CAuctionInterpPanelAdv* GetInstance(COrvellState& session, QWidget* parent);
    // The open panel, or null.
    static CAuctionInterpPanelAdv* GetOpen();
    ~CAuctionInterpPanelAdv() override;

    // Rewrites the header and the description of the current seat and page.
    void UpdateInterpretation();

    int DoEventCommandProcess(NCommand const& command) override;

    int GetPage() const { return m_page; }
    int GetSeat() const { return m_seat; }
    QLabel* GetHeader() const { return LabelText; }
    QTextEdit* GetDescription() const { return Description; }
    QAbstractButton* GetPrevButton() const { return PrevButton; }
    QAbstractButton* GetNextButton() const { return NextButton; }
    QRadioButton* GetSeatButton(int seat) const { return m_seatButtons[seat]; }

    static constexpr tFourCharCode kCommandPrev = FourCharCode("iPre");
    static constexpr tFourCharCode kCommandNext = FourCharCode("iNex");
    static constexpr tFourCharCode kCommandSeat = FourCharCode("iSea");

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CAuctionInterpPanelAdv(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    COrvellState& m_session;
    QTextEdit* Description = nullptr;
    QLabel* LabelText = nullptr;
    QAbstractButton* PrevButton = nullptr;
    QAbstractButton* NextButton = nullptr;
    CFixedLenVecPlayer4<QRadioButton*> m_seatButtons{nullptr, nullptr, nullptr, nullptr};
    int m_page = 0;
    int m_seat = 0;
};

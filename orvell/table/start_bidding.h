// The start-bidding dialog: shown over the table once a deal is dealt, before
// its auction. It ends with 'ok  ' (bid this deal), 'Deal' (another deal
// instead), 'Play' (a contract was specified through its 'Spec' button and
// set at the table: the play starts) or 'not!' (leave the game); closing it
// counts as 'not!'.
#pragma once

#include "kit/window_controller.h"

class CMainWindow;
class COrvellState;
class QAbstractButton;

class CStartBidding : public NCommandDialog {
public:
    static constexpr tFourCharCode kAnotherDeal = FourCharCode("Deal");
    static constexpr tFourCharCode kSpecifyContract = FourCharCode("Spec");
    static constexpr tFourCharCode kContractSpecified = FourCharCode("Play");

    // Null when the dialog cannot be built. Without a session it offers no
    // way to specify the contract.
    static CStartBidding* Create(QWidget* parent, COrvellState* session = nullptr, CMainWindow* table = nullptr);
    ~CStartBidding() override;

    // 'Spec' runs the specify-contract window; a contract set ends the dialog with 'Play'.
    int DoEventCommandProcess(NCommand const& command) override;

private:
    explicit CStartBidding(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override {}

    QAbstractButton* m_bidButton = nullptr;
    QAbstractButton* m_dealButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    QAbstractButton* m_specifyButton = nullptr;
    COrvellState* m_session = nullptr;
    CMainWindow* m_table = nullptr;
};

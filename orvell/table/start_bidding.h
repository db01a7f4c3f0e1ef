// The start-bidding dialog: shown over the table once a deal is dealt, before
// its auction. It ends with 'ok  ' (bid this deal), 'Deal' (another deal
// instead) or 'not!' (leave the game); closing it counts as 'not!'.
#pragma once

#include "kit/window_controller.h"

class QAbstractButton;

class CStartBidding : public NCommandDialog {
public:
    static constexpr tFourCharCode kAnotherDeal = FourCharCode("Deal");

    // Null when the dialog cannot be built.
    static CStartBidding* Create(QWidget* parent);
    ~CStartBidding() override;

private:
    explicit CStartBidding(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override {}

    QAbstractButton* m_bidButton = nullptr;
    QAbstractButton* m_dealButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};

/*
 * Builds one button for each call, keyed by its call code, and uses the same buttons at every
 * turn. timeToBid enables them by the supervisor's present state and shows the widget; a click
 * runs makeCall, which hands the call on and hides the widget again.
 */
#include "zurediv/table/bidding_keyboard_view.h"

#include <QGridLayout>

#include "engine/model/calls.h"
#include "engine/supervisor/table_supervisor.h"
#include "zurediv/table/call_stack.h"
#include "zurediv/table/engine_wrapper.h"

BiddingKeyboardView::BiddingKeyboardView(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    auto add = [this, grid](int call, int row, int column, int span) {
        // Used without a null check, so a code passed to add must have a record in CallStack.
        oCall const* record = CallStack::callStack().getCallByValue(call);
        auto* button = new QPushButton(record->title(), this);
        button->setObjectName(QStringLiteral("call_%1").arg(record->name()));
        // Small enough for the keyboard at the smallest scale of the table.
        button->setMinimumSize(24, 16);
        button->setFocusPolicy(Qt::NoFocus);
        // The call's colour while it may be made; a call that may not is greyed.
        QPalette palette = button->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::ButtonText, record->textColor());
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 160, 160));
        palette.setColor(QPalette::Disabled, QPalette::Button, QColor(214, 214, 214));
        button->setPalette(palette);
        connect(button, &QPushButton::clicked, this, [this, call] { makeCall(call); });
        grid->addWidget(button, row, column, 1, span);
        m_buttons[call] = button;
    };
    // A row for each level and a column for each strain: 4 spades is at row 3, column 3.
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
            add(BID(level, static_cast<eSuit>(strain)), level - 1, strain, 1);
    add(PASS, 7, 0, 2);
    add(DBL, 7, 2, 2);
    add(REDOUBLE, 7, 4, 1);
}

QPushButton* BiddingKeyboardView::button(int call) const
{
    auto const it = m_buttons.find(call);
    return it == m_buttons.end() ? nullptr : it->second;
}

void BiddingKeyboardView::timeToBid()
{
    CTableSupervisor const* table = EngineWrapper::tableSupervisor().supervisor();
    // Buttons are enabled only here, so the table must already have reached the user's turn.
    // Without a supervisor all are disabled.
    for (auto const& [call, button] : m_buttons) button->setEnabled(table != nullptr && table->mValidCall(call));
    show();
    raise();
}

void BiddingKeyboardView::makeCall(int call)
{
    EngineWrapper::tableSupervisor().forceCall(call, m_responder);
    // Hidden before the callback runs, so a callback that calls timeToBid leaves the keyboard
    // showing.
    hide();
    if (m_afterCall) m_afterCall(call);
}

// The bidding keyboard: the 35 bids, Pass, Dbl and Rdbl. A press hands the
// call to the engine bridge as the user's, hides the keyboard and tells the
// table page. While it is shown only the calls the auction allows can be pressed.
#pragma once

#include <functional>
#include <map>

#include <QPushButton>
#include <QWidget>

class TablePageResponder;

class BiddingKeyboardView : public QWidget {
public:
    explicit BiddingKeyboardView(QWidget* parent = nullptr);

    void setResponder(TablePageResponder* responder) { m_responder = responder; }
    // Told after each call the user made (the table page's advanceToNextBid).
    void setAfterCall(std::function<void(int)> afterCall) { m_afterCall = std::move(afterCall); }
    // Shows the keyboard for the user's call, the calls the auction allows enabled.
    void timeToBid();
    // The user pressed a call button (its call code).
    void makeCall(int call);
    QPushButton* button(int call) const;

private:
    TablePageResponder* m_responder = nullptr;
    std::function<void(int)> m_afterCall;
    std::map<int, QPushButton*> m_buttons;
};

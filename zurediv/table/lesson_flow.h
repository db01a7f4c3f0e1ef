// What the table page asks of the lesson's flow (the lesson window's flow
// controller answers it): moving to another snapshot, the lesson's Next, the
// bidding keyboard and the text page's hint.
#pragma once

#include <optional>

#include <QString>

class oCard;

class LessonFlow {
public:
    virtual ~LessonFlow() = default;
    // Shows the snapshot of that name; with no name the chapter's next one.
    virtual void loadSnapShotByName(std::optional<QString> const& name) = 0;
    // Stepping back out of a live deal: shows the snapshot at which the deal was loaded.
    virtual void loadPreviousDealStart() = 0;
    // The lesson's Next, after the user's card or with none.
    virtual void stepForward(oCard* card) = 0;
    virtual void hideBiddingKeyboard() = 0;
    virtual void displayHint(QString const& html) = 0;
    virtual void removeHint() = 0;
};

// What the engine bridge and the hand controllers ask of the table page they
// work for: its hands, its auction list, its progression calls, the text
// page's hint and the lesson's flow. The table page controller answers it;
// tests answer it with a page of their own.
#pragma once

#include <optional>

#include <QColor>
#include <QString>

class HandController;
class oCard;

class TablePageResponder {
public:
    virtual ~TablePageResponder() = default;

    // The hand controller that shows a seat (North 0 ... West 3).
    virtual HandController* getHandHandler(int seat) = 0;
    // Adds a call to the auction list, with the border of its cell (invalid: none).
    virtual void addCall(int call, QColor const& border) = 0;
    // The auction has ended, with a contract or passed out.
    virtual void advanceToPlayPhase() = 0;
    // A card completed a trick.
    virtual void canGoToNextTrick() = 0;
    // A step back left the play.
    virtual void backToAuctionPhase() = 0;
    virtual void updateTrickCount() = 0;
    // Empties the trick area.
    virtual void clearTrick() = 0;
    // The user is to call: the bidding keyboard is shown.
    virtual void timeToBid() = 0;
    // The text page's hint.
    virtual void displayHint(QString const& html) = 0;
    virtual void removeHint() = 0;

    // The names of the cards the user is expected to play; none when the page does not say.
    virtual std::optional<QString> requiredPlay() const = 0;
    virtual void setLoadedSinglePlayMode(bool played) = 0;
    // The lesson's Next, after the user's card (Part of the lesson's flow).
    virtual void stepForward(oCard* card) = 0;
    // A modal alert titled with the program's name, its text from the message table.
    virtual void alert(QString const& key) = 0;
    // The page cannot go on (a fault of the lesson or a refused move): the
    // message is shown and the page's deal stops where it is.
    virtual void lessonStopped(QString const& message) = 0;
};

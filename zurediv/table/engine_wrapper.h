// The engine bridge of the lesson table: the one table supervisor of the live
// deal with its command record and communicator, the guided-bidding and
// guided-play rule sets of the page shown, the contract text and the display
// order of the suits. It loads lesson deals, makes the computer's moves (the
// rule sets answer first where the lesson scripts them) on delayed calls of
// the main run loop, takes the user's calls and cards, gives hints and takes
// play back. One object for the program; main thread only.
//
// Lesson content is outside input: a card file, rule file or deal number the
// lesson gets wrong, and a scripted call or card the engine refuses, stop the
// page with a message naming the fault; nothing of it ends the program.
#pragma once

#include <array>
#include <memory>

#include <QColor>
#include <QString>

#include "engine/model/calls.h"
#include "engine/model/card.h"
#include "engine/model/thread_communicator.h"
#include "engine/supervisor/command.h"
#include "zurediv/lesson/qztml_parser.h"
#include "zurediv/profiles/lesson_convention_card.h"
#include "zurediv/table/ordered_dictionary.h"

class CGuidedBiddingRuleSet;
class CGuidedPlayRuleSet;
class CTableSupervisor;
class TablePageResponder;

class EngineWrapper {
public:
    // The one engine bridge.
    static EngineWrapper& tableSupervisor();

    EngineWrapper();
    ~EngineWrapper();
    EngineWrapper(EngineWrapper const&) = delete;
    EngineWrapper& operator=(EngineWrapper const&) = delete;

    // The delays between moves, in seconds.
    static constexpr double kAfterCall = 1.0;
    static constexpr double kBeforeComputerCard = 1.0;
    static constexpr double kBeforeUserCard = 0.1;
    static constexpr double kUserTurnMark = 0.1;
    // The name of the lesson's convention card in its data folder.
    static constexpr const char* kCardFile = "IBL16.ovp";

    // The open lesson, whose data folder holds the files its pages name.
    void setLesson(LessonFolder const& lesson) { m_lesson = lesson; }
    LessonFolder const& lesson() const { return m_lesson; }

    // Without a table supervisor: both partnerships' profiles reset, the
    // lesson's card read into them, an empty supervisor made; then the seats
    // by the rotation. False (and the page told) when the card file is faulty.
    bool initQZTMode(int rotation, TablePageResponder* responder);
    // The deal and auction of a guided-play rule file into a new supervisor,
    // then the seats by the rotation. False (and the page told) when the file
    // is missing or refused.
    bool initGuidedPlay(QString const& file, int rotation, TablePageResponder* responder);
    // The guided-bidding rules of the page. False (and the page told) when the
    // file is missing or refused.
    bool initGuidedBidding(QString const& file, TablePageResponder* responder);
    void delete_GB();
    void killTableManager();
    // The user's seat at the bottom: South for 0, East 90, North 180, West 270.
    void rotateHands(int angle);
    // A new deal from the lesson's deal number (32-bit or 29-digit).
    bool loadDealNumber(QString const& number, int dealer, bool nsVul, bool ewVul, TablePageResponder* responder);

    // The next turn: the user's marked 0.1 s later, the computer's move made now.
    void computerTurnQZT(TablePageResponder* responder);
    // Schedules computerTurnQZT after that many seconds.
    void scheduleComputerTurn(TablePageResponder* responder, double seconds);
    // The hint for the user's seat to act, to the text page.
    void getHint(TablePageResponder* responder);
    // The user's call (or a scripted one when another seat is to call); a
    // call that does not end the auction goes to the auction list with that border.
    bool forceCall(int call, TablePageResponder* responder, QColor const& border = QColor());
    // A call or card the page forces, by its name in the lesson: made as the
    // table's own scripted move, or refused with a message naming the fault
    // (the page stops; false). A card goes through the seat's hand when one is given.
    bool forceLessonCall(QString const& name, QColor const& border, TablePageResponder* responder);
    bool forceLessonCard(QString const& name, TablePageResponder* responder, bool throughHand);
    // Plays a card for the seat to act; false when there is none or the engine refuses it.
    bool forcePlayWithRank(int rank, int suit, TablePageResponder* responder);
    // Takes the play back card by card until the user is to act.
    void backTrack(TablePageResponder* responder);
    // Redraws the current trick seat by seat from its leader.
    void displayTable(TablePageResponder* responder);

    bool isHuman(int seat) const;
    bool isInAuctionPhase() const;
    int getCurrentPlayer() const;
    int getNumbersOfPlaysToCurrent() const;
    int getTrickCount(int partnership) const;
    QString getTrickCountAsString(int partnership) const;
    QString getContractName() const;
    QString getContractCallName() const;
    QString getDeclarerName() const;
    QString getDealerName() const;
    QString getVulnarability() const;
    bool isInPlayerHand(int seat, int suit, int rank) const;
    bool isInPlayerOriginalHand(int seat, int suit, int rank) const;
    int suitorder(int position) const;
    int suitinorder(int suit) const;
    void setSuitinorder(int strain);
    // A deal is loaded and not stopped.
    bool hasDeal() const;
    CTableSupervisor* supervisor() const { return m_supervisor.get(); }
    CGuidedPlayRuleSet* guidedPlay() const { return m_guidedPlay.get(); }
    CGuidedBiddingRuleSet* guidedBidding() const { return m_guidedBidding.get(); }
    // The lesson player's card of the partnerships, as last read.
    CLessonConventionCard const& lessonCard() const { return m_lessonCard; }

    static inline const QString playerName[4] = {QStringLiteral("North"), QStringLiteral("East"),
                                                 QStringLiteral("South"), QStringLiteral("West")};

    OrderedDictionary interpretation;
    OrderedDictionary duplicateScore;
    OrderedDictionary rubberScore;

private:
    // One step with the command record: its error code.
    int mStep(eCommandVariety variety);
    // The page cannot go on: the deal stops and the page is told.
    void stop(TablePageResponder* responder, QString const& message);
    // Where a scripted move came from, for messages.
    QString callSource() const;
    QString cardSource() const;
    void auctionEnded(int call, TablePageResponder* responder);
    // The contract text and the suit order of the auction just ended.
    void setContractFromAuction();

    std::unique_ptr<CTableSupervisor> m_supervisor;
    sCommand m_command;
    CThreadCommunicator m_communicator;
    std::unique_ptr<CGuidedBiddingRuleSet> m_guidedBidding;
    std::unique_ptr<CGuidedPlayRuleSet> m_guidedPlay;
    QString m_guidedBiddingFile;
    QString m_guidedPlayFile;
    QString m_contract;
    std::array<int, 4> m_suitOrder{SPADES, HEARTS, CLUBS, DIAMONDS};
    LessonFolder m_lesson;
    CLessonConventionCard m_lessonCard;
    bool m_stopped = false;
};

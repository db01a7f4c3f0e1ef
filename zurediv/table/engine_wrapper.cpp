/*
 * Drives one bridge table for a lesson page: it builds the engine's supervisor, loads deals and
 * rule files, and carries each call or card from the engine, the rules or the user to the page.
 * Moves go through mStep, which fills the shared m_command and returns the engine's error code.
 * computerTurnQZT is the centre of the flow: it acts for a computer seat and schedules the next
 * turn on the run loop, or tells the page that the user is to act. initQZTMode has to come before
 * a deal is loaded, because it creates m_supervisor. A failure that ends the lesson goes through
 * stop, after which hasDeal is false and the moves do nothing until a loader clears m_stopped.
 */
#include "zurediv/table/engine_wrapper.h"

#include "engine/model/calls.h"
#include "engine/supervisor/supervisor_codes.h"
#include "engine/supervisor/table_supervisor.h"
#include "zurediv/rules/guided_bidding_rule_set.h"
#include "zurediv/rules/guided_play_rule_set.h"
#include "zurediv/table/call_stack.h"
#include "zurediv/table/card_deck.h"
#include "zurediv/table/hand_controller.h"
#include "zurediv/table/run_loop.h"
#include "zurediv/table/table_page_responder.h"

namespace {

// The finished state counts as play too, so backTrack can take cards back after the last trick.
bool InPlay(eTableSupervisorState state)
{
    return state == START_OF_CARDPLAY || state == DURING_CARDPLAY || state == END_OF_CARDPLAY;
}

// A value the call stack does not know still gets a readable text: 99 would give "call 99". The
// error messages can therefore name any value a rule file asks for.
QString CallTitle(int call)
{
    oCall const* record = CallStack::callStack().getCallByValue(call);
    return record ? record->title() : QStringLiteral("call %1").arg(call);
}

// A rank is a single bit, the two being 1 and the ace 4096. Rank 512 is 1 << 9, so it matches
// index 9 and gives "J". A suit out of range, or a rank that is not exactly one of the 13 bits,
// falls through to "no card".
QString CardTitle(sCard const& card)
{
    static char const* const ranks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    for (int index = 0; index < 13; ++index)
        if (card.suit >= CLUBS && card.suit <= SPADES && card.rank == (1 << index))
            return QString::fromLatin1(ranks[index]) + QStringLiteral("%1").arg(QChar(u"\u2663\u2666\u2665\u2660"[card.suit]));
    return QStringLiteral("no card");
}

// Gives null for a missing responder or a seat out of range, so callers test the result and need
// no range check of their own.
HandController* Hand(TablePageResponder* responder, int seat)
{
    return responder && seat >= NORTH && seat <= WEST ? responder->getHandHandler(seat) : nullptr;
}

}  // namespace

// The one instance is built on the first call and shared by all callers, so the table's state
// outlives a single page.
EngineWrapper& EngineWrapper::tableSupervisor()
{
    static EngineWrapper bridge;
    return bridge;
}

EngineWrapper::EngineWrapper() = default;

EngineWrapper::~EngineWrapper()
{
    // killTableManager leaves the bidding rules alone, so they are released here.
    m_guidedBidding.reset();
    killTableManager();
}

// Fields of m_command that the variety needs must be filled before the call; they keep their
// values from one step to the next. The engine's result carries the error code in its upper 32
// bits, hence the shift. Callers compare it with TS_NO_ERROR and use it as the index into
// uErrorCodes.
int EngineWrapper::mStep(eCommandVariety variety)
{
    m_command.m_variety = variety;
    return static_cast<int>(m_supervisor->mStep(m_command, m_communicator) >> 32);
}

// The flag is set even without a responder, so the deal is dead in either case. Pending turns are
// cancelled before the page is told, so no timer set for this responder acts on a stopped deal.
void EngineWrapper::stop(TablePageResponder* responder, QString const& message)
{
    m_stopped = true;
    if (responder) {
        CRunLoop::mMain().mCancelAll(responder);
        responder->lessonStopped(message);
    }
}

// Relies on the order of the enumerators: the auction and play states must lie between
// START_OF_AUCTION and END_OF_CARDPLAY. A stopped deal counts as no deal, although the supervisor
// still exists and the plain questions further down still answer from it.
bool EngineWrapper::hasDeal() const
{
    if (!m_supervisor || m_stopped) return false;
    const eTableSupervisorState state = m_supervisor->mGetState();
    return state >= START_OF_AUCTION && state <= END_OF_CARDPLAY;
}

// ---- Loading -----------------------------------------------------------------

bool EngineWrapper::initQZTMode(int rotation, TablePageResponder* responder)
{
    // The convention card is read and the supervisor built only when there is none. Later calls
    // just set the seats again, so a changed card file takes effect only after killTableManager. A
    // refused card leaves m_supervisor null, and the next call tries again from the start.
    if (!m_supervisor) {
        m_stopped = false;
        m_lessonCard = CLessonConventionCard();
        // Set here for the case without a card file, and again after reading one, since the file
        // may set another method.
        m_lessonCard.mSet(POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT, false);
        QString refused;
        bool missing = false;
        QString const path = m_lesson.dataFile(QString::fromLatin1(kCardFile), &refused, &missing);
        // A lesson without a card plays with the default card; a card file
        // that is there but may not be read stops the page.
        if (path.isEmpty() && !missing) {
            stop(responder, QStringLiteral("The lesson's convention card cannot be used: %1.").arg(refused));
            return false;
        }
        if (!path.isEmpty()) {
            // The reader gets this by reference, so after a throw it tells the message which line
            // was reached.
            int line = 0;
            try {
                m_lessonCard.mSetConventionCardFromFile(path.toStdString(), line);
            } catch (const char* text) {
                stop(responder, QStringLiteral("The lesson's convention card %1 cannot be read: line %2: %3.")
                                    .arg(QString::fromLatin1(kCardFile))
                                    .arg(line)
                                    .arg(QString::fromUtf8(text)));
                return false;
            }
            // The lesson player counts long-suit points whatever the card file says.
            m_lessonCard.mSet(POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT, false);
        }
        sPairProfile profile = CGuidedPlayRuleSet::mLessonProfile();
        profile.m_conventionCard = m_lessonCard.mEngineCard();
        sDealSourceSpecification source(DS_SPECIFIED);
        CFixedLenVecPartnership2<sPairProfile> profiles;
        // Both partnerships get the same profile, so the lesson's card applies to all four seats.
        profiles[NORTH_SOUTH] = profiles[EAST_WEST] = profile;
        m_supervisor = std::make_unique<CTableSupervisor>(
            source, RAW_SCORING, CFixedLenVecPlayer4<bool>(true, true, true, true), profiles, DEALER_FROM_DEAL_NUMBER,
            BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(false, false, false, false), true,
            CTableSupervisor::m_unkeptStatistics);
    }
    rotateHands(rotation);
    return true;
}

// Takes the deal number as text because it may have up to 29 digits, more than a long can hold.
// Returns false without a message when there is no supervisor; every other failure stops the page
// with a reason.
bool EngineWrapper::loadDealNumber(QString const& number, int dealer, bool nsVul, bool ewVul,
                                   TablePageResponder* responder)
{
    if (!m_supervisor) return false;
    m_stopped = false;
    QString const digits = number.trimmed();
    bool const plain = !digits.isEmpty() && digits.size() <= 29 &&
                       std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    // An implausible text becomes "0" here, so the digit vector is built from digits only; the
    // plain flag refuses the text further down.
    CVectorOfDigits const big(plain ? digits.toStdString() : std::string("0"));
    bool small = false;
    const long n = digits.size() <= 10 ? digits.toLong(&small) : 0;
    // Numbers from 1 to 2147483647 take the short route. 2147483648 also has ten digits but fails
    // this test, so it goes through the digit vector and must pass mIsValidBridgeDealNumber.
    small = small && n >= 1 && n <= 2147483647L;
    if (digits.isEmpty()) {
        stop(responder, QStringLiteral("This page's <loaddeal> names neither a deal number nor a guided-play file."));
        return false;
    }
    if (!plain || (!small && !big.mIsValidBridgeDealNumber())) {
        stop(responder, QStringLiteral("The deal number \"%1\" of this page is not a deal number.").arg(number));
        return false;
    }
    // A deal in progress is left for the new one.
    if (m_supervisor->mGetState() != READY_FOR_SPECIFIED_DEAL) mStep(CV_SKIP_TO_NEXT_DEAL);
    // The deal is made from its number here and handed over as four hands,
    // so that the page's dealer and vulnerability hold, not the number's.
    m_command.m_player = static_cast<ePlayer>(dealer & 3);
    m_command.m_nsVulnerable = nsVul;
    m_command.m_ewVulnerable = ewVul;
    m_command.m_deal = small ? CDeal(n) : CDeal(big);
    // The hands travel in m_deal, so both number fields are zeroed and no number left from an
    // earlier command goes along.
    m_command.m_dealNumber = 0;
    m_command.m_newDealNumber = CVectorOfDigits(0L);
    const int error = mStep(CV_NEXT_DEAL_SPECIFIED);
    if (error != TS_NO_ERROR) {
        stop(responder, QStringLiteral("The deal %1 cannot be dealt (%2).").arg(number, QString::fromLatin1(uErrorCodes[error])));
        return false;
    }
    return true;
}

// Needs the supervisor from initQZTMode, which the rule set is given together with the
// communicator. The file can bring its own deal and auction, so the contract and the seats are set
// only after it has loaded without a fault.
bool EngineWrapper::initGuidedPlay(QString const& file, int rotation, TablePageResponder* responder)
{
    m_stopped = false;
    QString error;
    QString const path = m_lesson.dataFile(file, &error);
    if (path.isEmpty()) {
        stop(responder, QStringLiteral("The guided-play file of this page cannot be used: %1.").arg(error));
        return false;
    }
    // The old rule set is destroyed first. Assigning the new one directly would build it while the
    // old one was still alive.
    m_guidedPlay.reset();
    m_guidedPlay = std::make_unique<CGuidedPlayRuleSet>(path.toStdString(), m_supervisor, m_communicator);
    m_guidedPlayFile = file;
    if (!m_guidedPlay->m_valid) {
        // A file that stops at a fault is refused whole: no deal, no rules.
        QString const fault = QString::fromStdString(m_guidedPlay->m_fault.mText());
        m_guidedPlay.reset();
        stop(responder, QStringLiteral("The guided-play file \"%1\" is refused: %2.").arg(file, fault));
        return false;
    }
    // The file's auction is over: its contract, as the end of an auction sets it.
    if (!isInAuctionPhase() && m_supervisor->mGetNumCalls() > 0) setContractFromAuction();
    rotateHands(rotation);
    return true;
}

// Works on the file alone and touches neither the deal nor m_stopped. The rules meet the
// supervisor later, when callSource, computerTurnQZT or getHint asks them for a call.
bool EngineWrapper::initGuidedBidding(QString const& file, TablePageResponder* responder)
{
    QString error;
    QString const path = m_lesson.dataFile(file, &error);
    if (path.isEmpty()) {
        stop(responder, QStringLiteral("The guided-bidding file of this page cannot be used: %1.").arg(error));
        return false;
    }
    // The file name is kept beside the rules because callSource quotes it in error messages.
    m_guidedBidding = std::make_unique<CGuidedBiddingRuleSet>(path.toStdString());
    m_guidedBiddingFile = file;
    if (!m_guidedBidding->m_valid) {
        QString const fault = QString::fromStdString(m_guidedBidding->m_fault.mText());
        m_guidedBidding.reset();
        stop(responder, QStringLiteral("The guided-bidding file \"%1\" is refused: %2.").arg(file, fault));
        return false;
    }
    return true;
}

void EngineWrapper::delete_GB() { m_guidedBidding.reset(); }

// Ends the table but keeps the bidding rules, which delete_GB drops separately. With m_supervisor
// gone, the next initQZTMode builds a new one and reads the lesson's card again.
void EngineWrapper::killTableManager()
{
    m_contract.clear();
    setSuitinorder(4);
    m_supervisor.reset();
    m_guidedPlay.reset();
    m_stopped = false;
}

// Turns the page's rotation into the user's seat: 0 is South, 90 East, 180 North and 270 West.
// That seat becomes human and the other three computer. Any other angle, such as 45 or 360, leaves
// the seats as they are.
void EngineWrapper::rotateHands(int angle)
{
    int user = -1;
    switch (angle) {
    case 0: user = SOUTH; break;
    case 90: user = EAST; break;
    case 180: user = NORTH; break;
    case 270: user = WEST; break;
    default: return;
    }
    if (!m_supervisor) return;
    for (int seat = NORTH; seat <= WEST; ++seat) {
        m_command.m_player = static_cast<ePlayer>(seat);
        mStep(seat == user ? CV_PERMANENTLY_HUMAN : CV_PERMANENTLY_COMPUTER);
    }
}

// ---- Moves -------------------------------------------------------------------

void EngineWrapper::scheduleComputerTurn(TablePageResponder* responder, double seconds)
{
    // The raw responder pointer is captured, so the entry is filed under the responder, and
    // mCancelAll in stop can drop it.
    CRunLoop::mMain().mPerformAfter(responder, CRunLoop::COMPUTER_TURN, seconds,
                                    [this, responder] { computerTurnQZT(responder); });
}

// Names whatever will decide the next call, for use in an error message. It checks the rules
// against the present auction, so it must run before the call is made. The first rule that matches
// wins, and rules count from 1: index 2 is reported as rule 3.
QString EngineWrapper::callSource() const
{
    if (!m_guidedBidding) return QStringLiteral("engine");
    for (std::size_t i = 0; i < m_guidedBidding->m_rules.size(); ++i)
        if (m_guidedBidding->m_rules[i] && m_guidedBidding->m_rules[i]->mCheck(*m_supervisor))
            return QStringLiteral("rule %1 of the guided-bidding file \"%2\"").arg(i + 1).arg(m_guidedBiddingFile);
    return QStringLiteral("engine's call for the guided-bidding file \"%1\"").arg(m_guidedBiddingFile);
}

// The counterpart of callSource for cards, likewise asked before the card is played. When the rule
// set keeps no state for the seat, or no rule matches, the card is put down to the file's own
// choice.
QString EngineWrapper::cardSource() const
{
    if (!m_guidedPlay) return QStringLiteral("engine");
    sSeatPlayState const* state = m_guidedPlay->mStateOf(m_supervisor->mGetPlayer());
    if (state) {
        for (std::size_t i = 0; i < m_guidedPlay->m_rules.size(); ++i) {
            // mCheck gets the state in a form it may change, so each rule sees a fresh copy and
            // the real one stays untouched.
            sSeatPlayState trial = *state;  // asked without counting a lead
            if (m_guidedPlay->m_rules[i] && m_guidedPlay->m_rules[i]->mCheck(*m_supervisor, trial))
                return QStringLiteral("rule %1 of the guided-play file \"%2\"").arg(i + 1).arg(m_guidedPlayFile);
        }
    }
    return QStringLiteral("own card choice of the guided-play file \"%1\"").arg(m_guidedPlayFile);
}

// The contract is set before the page hears of the last call, so a page that asks for the contract
// while moving to the play gets the new one.
void EngineWrapper::auctionEnded(int call, TablePageResponder* responder)
{
    setContractFromAuction();
    if (responder) {
        responder->addCall(call, QColor());
        responder->advanceToPlayPhase();
    }
}

// Builds the contract text and puts the suits in order for the trump. After four passes there is
// no trump, so the order stays as it was. For a doubled contract a "d" follows the title of the
// call: a title "Double" would read "Doubled".
void EngineWrapper::setContractFromAuction()
{
    if (m_supervisor->m_lastBid == PASS) {
        m_contract = QStringLiteral("Passed out");
    } else {
        setSuitinorder(m_supervisor->mGetTrumpSuit());
        QString const title = CallTitle(m_supervisor->m_lastBid);
        QString const declarer = playerName[m_supervisor->mGetDeclarer() & 3];
        const eContractDoubling doubling = m_supervisor->m_doubling;
        if (doubling == UNDOUBLED)
            m_contract = QStringLiteral("%1 by %2").arg(title, declarer);
        else
            m_contract = QStringLiteral("%1 %2d by %3").arg(title, CallTitle(doubling == DOUBLED ? DBL : REDOUBLE), declarer);
    }
}

// Makes one move for a computer seat, or hands the turn to the user. The move is made in the
// engine first and shown only if it was accepted. Each call handles a single turn; the chain goes
// on through scheduleComputerTurn and pauses at the user's turn, at the end of the auction and
// after each trick.
void EngineWrapper::computerTurnQZT(TablePageResponder* responder)
{
    CRunLoop& loop = CRunLoop::mMain();
    // A direct call replaces a turn still waiting, so two moves cannot follow from one position.
    loop.mCancel(responder, CRunLoop::COMPUTER_TURN);
    if (!hasDeal() || responder == nullptr) return;
    const eTableSupervisorState state = m_supervisor->mGetState();
    if (state == END_OF_CARDPLAY) return;
    const int seat = m_supervisor->mGetPlayer();
    if (seat < NORTH || seat > WEST) return;

    if (isHuman(seat)) {
        bool const auction = isInAuctionPhase();
        // The page is told a little later, and the deal may have moved on by then. Seat and phase
        // are captured now and compared again when the timer fires; a turn that no longer fits is
        // dropped.
        loop.mPerformAfter(responder, CRunLoop::USER_TURN, kUserTurnMark, [this, responder, seat, auction] {
            if (!hasDeal() || getCurrentPlayer() != seat || isInAuctionPhase() != auction) return;
            if (auction)
                responder->timeToBid();
            else if (HandController* hand = Hand(responder, seat))
                hand->timeToPlay();
        });
        return;
    }

    if (isInAuctionPhase()) {
        int error = TS_NO_ERROR;
        QString source;
        if (m_guidedBidding) {
            // Asked before the step, because afterwards the rules would be checked against an
            // auction that already holds the call.
            source = callSource();
            m_command.m_call = m_guidedBidding->mGetCall(*m_supervisor, m_communicator);
            m_command.m_player = static_cast<ePlayer>(seat);
            m_command.m_explained = false;
            error = mStep(CV_FORCE_CALL);
        } else {
            source = QStringLiteral("engine");
            error = mStep(CV_STEP_FORWARD);
        }
        if (error != TS_NO_ERROR) {
            // Never shown and never asked again: the page stops.
            stop(responder, QStringLiteral("The %1 asks %2 for %3, which cannot be made here (%4). The deal stops here.")
                                .arg(source, playerName[seat], CallTitle(m_command.m_call),
                                     QString::fromLatin1(uErrorCodes[error])));
            return;
        }
        // The call is read back from the engine's record, so the same line serves a call forced by
        // the rules and one the engine chose.
        const int call = m_supervisor->mGetCallArray(m_supervisor->mGetNumCalls() - 1);
        // The step just made may have closed the auction, so the phase is asked again.
        if (!isInAuctionPhase()) {
            auctionEnded(call, responder);
            return;
        }
        responder->addCall(call, QColor());
        scheduleComputerTurn(responder, kAfterCall);
        return;
    }

    // Trick and position are noted before the step, which moves both on. They are needed
    // afterwards to find the card just played.
    const int trick = m_supervisor->mGetTrickNumber();
    const int position = m_supervisor->mGetPositionInTrick();
    int error = TS_NO_ERROR;
    QString source = QStringLiteral("engine");
    sCard wanted;
    if (m_guidedPlay) {
        source = cardSource();
        wanted = m_guidedPlay->mGetCard(*m_supervisor, m_communicator);
        m_command.m_card = wanted;
        error = mStep(CV_FORCE_PLAY);
    } else {
        error = mStep(CV_STEP_FORWARD);
    }
    if (error != TS_NO_ERROR) {
        stop(responder, QStringLiteral("The %1 asks %2 to play %3, which cannot be played here (%4). The deal stops here.")
                            .arg(source, playerName[seat], CardTitle(wanted), QString::fromLatin1(uErrorCodes[error])));
        return;
    }
    sCard const played = m_supervisor->mGetPlayArray(trick, position);
    if (HandController* hand = Hand(responder, seat))
        hand->displayCard(CardDeck::cardDeck().getCardWithNumber(played.rank + played.suit * 8192));
    // The dummy goes down after the opening lead, the first card of the first trick.
    if (trick == 0 && position == 0)
        if (HandController* dummy = Hand(responder, m_supervisor->mGetDummy())) dummy->displayDummy();
    // Position 0 after a card means the fourth card completed the trick. No turn is scheduled
    // here; the page decides when play goes on.
    if (m_supervisor->mGetPositionInTrick() == 0) {
        responder->canGoToNextTrick();
        return;
    }
    const int next = m_supervisor->mGetPlayer();
    if (HandController* hand = Hand(responder, next)) hand->timeComputerToPlay();
    // The turn is scheduled even when the user is next: computerTurnQZT then finds a human seat
    // and tells the page. Only the delay differs.
    scheduleComputerTurn(responder, isHuman(next) ? kBeforeUserCard : kBeforeComputerCard);
}

// Answers only when the user is to act, and makes no move. As in computerTurnQZT, a loaded rule
// file takes precedence over the engine.
void EngineWrapper::getHint(TablePageResponder* responder)
{
    if (!hasDeal() || responder == nullptr) return;
    const int seat = m_supervisor->mGetPlayer();
    if (!isHuman(seat)) return;
    if (isInAuctionPhase()) {
        int call = PASS;
        if (m_guidedBidding) {
            call = m_guidedBidding->mGetCall(*m_supervisor, m_communicator);
        } else {
            mStep(CV_HINT_CALL);
            call = m_supervisor->mGetHintCall();
        }
        QString text;
        if (call == PASS)
            text = QStringLiteral("The recommended call is Pass");
        else if (call == DBL)
            text = QStringLiteral("The recommended call is Dbl");
        else if (call == REDOUBLE)
            text = QStringLiteral("The recommended call is Rdbl");
        else
            text = QStringLiteral("The recommended bid is %1").arg(CallTitle(call));
        responder->displayHint(text);
        return;
    }
    sCard card;
    if (m_guidedPlay) {
        // A hint is no lead: the rule set's lead counts stay as they were.
        sSeatPlayState const east = m_guidedPlay->m_eastState;
        sSeatPlayState const west = m_guidedPlay->m_westState;
        sSeatPlayState const north = m_guidedPlay->m_northState;
        card = m_guidedPlay->mGetCard(*m_supervisor, m_communicator);
        m_guidedPlay->m_eastState = east;
        m_guidedPlay->m_westState = west;
        m_guidedPlay->m_northState = north;
    } else {
        mStep(CV_HINT_PLAY);
        card = m_supervisor->mGetHintCard();
    }
    oCard const* shown = CardDeck::cardDeck().getCardWithNumber(card.rank + card.suit * 8192);
    if (shown) responder->displayHint(QStringLiteral("The recommended play is the %1").arg(shown->cardHTMLName()));
}

// The result is true on every path, so it does not tell whether the call was made; forceLessonCall
// checks legality beforehand for that reason. The border colour reaches the page only when the
// auction goes on, and the next turn is left to the caller.
bool EngineWrapper::forceCall(int call, TablePageResponder* responder, QColor const& border)
{
    if (!hasDeal() || !isInAuctionPhase()) return true;
    const int seat = m_supervisor->mGetPlayer();
    m_command.m_call = call;
    m_command.m_player = static_cast<ePlayer>(seat);
    m_command.m_explained = false;
    // The engine has separate commands for a human seat and a computer seat, so the seat decides
    // which one is sent.
    const int error = mStep(isHuman(seat) ? CV_CALL : CV_FORCE_CALL);
    if (error != TS_NO_ERROR) return true;
    if (!isInAuctionPhase()) {
        auctionEnded(call, responder);
        return true;
    }
    if (responder) responder->addCall(call, border);
    return true;
}

// The tests run in order: hasDeal guards mValidCall, which needs a supervisor. The first fault
// found becomes the message that stops the page.
bool EngineWrapper::forceLessonCall(QString const& name, QColor const& border, TablePageResponder* responder)
{
    const int call = CallStack::callStack().getValueByName(name);
    QString fault;
    if (call == INVALID_BID)
        fault = QStringLiteral("\"%1\" is no call").arg(name);
    else if (!hasDeal() || !isInAuctionPhase())
        fault = QStringLiteral("%1 comes after the end of the auction").arg(CallTitle(call));
    else if (!m_supervisor->mValidCall(call))
        fault = QStringLiteral("%1 is not a legal call for %2 after the auction so far")
                    .arg(CallTitle(call), playerName[m_supervisor->mGetPlayer() & 3]);
    if (fault.isEmpty()) {
        forceCall(call, responder, border);
        return true;
    }
    stop(responder, QStringLiteral("The call the page forces cannot be made: %1. The deal stops here.").arg(fault));
    return false;
}

// Each test relies on the one before: the card must exist before its suit is read, and a live deal
// must exist before mValidPlay is asked. With throughHand the card goes through the hand's
// controller; otherwise, or if there is none, it goes straight to the engine.
bool EngineWrapper::forceLessonCard(QString const& name, TablePageResponder* responder, bool throughHand)
{
    oCard* card = CardDeck::cardDeck().getCardWithName(name);
    QString fault;
    const eTableSupervisorState state = m_supervisor ? m_supervisor->mGetState() : READY_FOR_SPECIFIED_DEAL;
    const int seat = m_supervisor ? static_cast<int>(m_supervisor->mGetPlayer()) & 3 : static_cast<int>(NORTH);
    if (card == nullptr) {
        fault = QStringLiteral("\"%1\" is no card").arg(name);
    } else if (!hasDeal() || (state != START_OF_CARDPLAY && state != DURING_CARDPLAY)) {
        fault = QStringLiteral("%1 is forced while no card is to be played").arg(card->cardTitle());
    } else if (!isInPlayerHand(seat, card->suit(), card->rank())) {
        fault = QStringLiteral("%1 is to play and does not hold %2").arg(playerName[seat], card->cardTitle());
    } else if (!m_supervisor->mValidPlay(sCard(static_cast<eSuit>(card->suit()), card->rank()))) {
        fault = QStringLiteral("%1 must follow suit and may not play %2").arg(playerName[seat], card->cardTitle());
    }
    HandController* hand = throughHand ? Hand(responder, seat) : nullptr;
    if (fault.isEmpty()) {
        // The direct route passes no responder, so the engine plays the card while the page gets
        // no dummy, no trick signal and no alert.
        bool const played = hand ? hand->forceCard(card) : forcePlayWithRank(card->rank(), card->suit(), nullptr);
        if (played) return true;
        fault = QStringLiteral("the table refuses %1 for %2").arg(card->cardTitle(), playerName[seat]);
    }
    stop(responder, QStringLiteral("The card the page forces cannot be played: %1. The deal stops here.").arg(fault));
    return false;
}

// Plays a card for the seat whose turn it is and tells whether the engine took it. It neither
// draws the card nor schedules the next turn.
bool EngineWrapper::forcePlayWithRank(int rank, int suit, TablePageResponder* responder)
{
    if (!hasDeal()) return false;
    const eTableSupervisorState state = m_supervisor->mGetState();
    const int seat = m_supervisor->mGetPlayer();
    if ((state != START_OF_CARDPLAY && state != DURING_CARDPLAY) || seat < NORTH || seat > WEST) return false;
    const int trick = m_supervisor->mGetTrickNumber();
    const int position = m_supervisor->mGetPositionInTrick();
    // Seat, trick, position and this flag are read before the step, since afterwards the turn
    // belongs to another seat.
    bool const human = isHuman(seat);
    m_command.m_card = sCard(static_cast<eSuit>(suit), rank);
    const int error = mStep(human ? CV_PLAY : CV_FORCE_PLAY);
    if (error != TS_NO_ERROR) {
        if (human && error == INVALID_HUMAN_PLAY && responder) responder->alert(QStringLiteral("follow_suit"));
        return false;
    }
    // The user's lead counts for a seat the rules keep leads for, as the rules' own leads do.
    if (human && position == 0 && m_guidedPlay)
        if (sSeatPlayState* state = m_guidedPlay->mStateOf(static_cast<ePlayer>(seat))) ++state->m_timesOnLead;
    if (responder) {
        // The opening lead comes from declarer's left, so the player next in turn is the dummy.
        if (trick == 0 && position == 0)
            if (HandController* dummy = Hand(responder, m_supervisor->mGetPlayer())) dummy->displayDummy();
        if (m_supervisor->mGetPositionInTrick() == 0) responder->canGoToNextTrick();
    }
    return true;
}

// Takes cards back until the user is to play again, or the play is at its first card. Outside the
// play, or with no card played yet, it sends the page back to the auction instead.
void EngineWrapper::backTrack(TablePageResponder* responder)
{
    if (!hasDeal() || responder == nullptr) return;
    CRunLoop& loop = CRunLoop::mMain();
    auto atStart = [this] { return m_supervisor->mGetTrickNumber() == 0 && m_supervisor->mGetPositionInTrick() == 0; };
    if (!InPlay(m_supervisor->mGetState()) || atStart()) {
        responder->backToAuctionPhase();
        return;
    }
    loop.mCancel(responder, CRunLoop::COMPUTER_TURN);
    // At least one card goes back, even if the user is already to act. If the user plays last to
    // the third trick, its three cards go back first, then those of the second trick down to the
    // user's own.
    do {
        if (mStep(CV_STEP_BACK) != TS_NO_ERROR) break;
        // The seat whose card went back is the seat to act again.
        if (HandController* hand = Hand(responder, m_supervisor->mGetPlayer())) hand->removeTrickCard();
    } while (!atStart() && !isHuman(m_supervisor->mGetPlayer()));
    // With the opening lead taken back, the dummy must be hidden again. All seats are told, so
    // there is no need to know which one it was.
    if (atStart())
        for (int seat = NORTH; seat <= WEST; ++seat)
            if (HandController* hand = Hand(responder, seat)) hand->hideDummy();
    // The steps may have reached into an earlier trick that is no longer on the table, so the
    // trick is drawn again from the engine's record.
    displayTable(responder);
    const int seat = m_supervisor->mGetPlayer();
    // Back to the start of the play with the computer on lead: it leads again.
    if (!isHuman(seat)) {
        scheduleComputerTurn(responder, kBeforeComputerCard);
        return;
    }
    loop.mPerformAfter(responder, CRunLoop::USER_TURN, kUserTurnMark, [this, responder, seat] {
        if (!hasDeal() || getCurrentPlayer() != seat) return;
        if (HandController* hand = Hand(responder, seat)) hand->timeToPlay();
    });
}

// Redraws the current trick and the trick count from the engine, whatever the page showed before.
// Seats that have not yet played to the trick have their card removed.
void EngineWrapper::displayTable(TablePageResponder* responder)
{
    if (!m_supervisor || responder == nullptr) return;
    responder->clearTrick();
    responder->updateTrickCount();
    const int player = m_supervisor->mGetPlayer();
    if (player < NORTH || player > WEST) return;
    const int trick = m_supervisor->mGetTrickNumber();
    const int position = m_supervisor->mGetPositionInTrick();
    // Counts back from the player to act to the one who led. Player 1 at position 3 gives (1 - 3 +
    // 4) % 4 = 2, so seat 2 led; adding 4 keeps the result from going negative.
    const int leader = (player - position + 4) % 4;
    for (int i = 0; i < 4; ++i) {
        HandController* hand = Hand(responder, (leader + i) % 4);
        if (hand == nullptr) continue;
        if (i < position) {
            sCard const card = m_supervisor->mGetPlayArray(trick, i);
            hand->displayCard(CardDeck::cardDeck().getCardWithNumber(card.rank + card.suit * 8192));
        } else {
            hand->removeTrickCard();
        }
    }
}

// ---- Questions ---------------------------------------------------------------

bool EngineWrapper::isHuman(int seat) const
{
    return m_supervisor && seat >= NORTH && seat <= WEST && m_supervisor->m_humanSeats[seat];
}

bool EngineWrapper::isInAuctionPhase() const
{
    if (!m_supervisor) return false;
    const eTableSupervisorState state = m_supervisor->mGetState();
    return state == START_OF_AUCTION || state == DURING_AUCTION;
}

// Seat 0 is also the answer when there is no deal, so callers who must tell the two apart ask
// hasDeal first, as the timers do.
int EngineWrapper::getCurrentPlayer() const
{
    if (!m_supervisor || m_supervisor->mGetState() < START_OF_AUCTION) return 0;
    return m_supervisor->mGetPlayer();
}

// Gives 0 to 3 cards during the play, and 0 in the auction or without a table.
int EngineWrapper::getNumbersOfPlaysToCurrent() const
{
    return m_supervisor && InPlay(m_supervisor->mGetState()) ? m_supervisor->mGetPositionInTrick() : 0;
}

int EngineWrapper::getTrickCount(int partnership) const
{
    if (!m_supervisor || partnership < 0 || partnership > 1) return 0;
    return m_supervisor->mGetTricksWon(static_cast<ePartnership>(partnership));
}

QString EngineWrapper::getTrickCountAsString(int partnership) const
{
    return QString::number(getTrickCount(partnership));
}

// The text comes from the last auction that ended and is cleared by killTableManager.
QString EngineWrapper::getContractName() const { return m_supervisor ? m_contract : QString(); }

QString EngineWrapper::getContractCallName() const
{
    if (!m_supervisor || m_supervisor->m_lastBid == PASS) return QString();
    return CallStack::callStack().getShortName(m_supervisor->m_lastBid);
}

QString EngineWrapper::getDeclarerName() const
{
    if (!m_supervisor) return QString();
    const int declarer = m_supervisor->mGetDeclarer();
    return declarer >= NORTH && declarer <= WEST ? playerName[declarer] : QString();
}

QString EngineWrapper::getDealerName() const
{
    if (!m_supervisor) return QString();
    const int dealer = m_supervisor->m_dealer;
    return dealer >= NORTH && dealer <= WEST ? playerName[dealer] : QString();
}

QString EngineWrapper::getVulnarability() const
{
    if (!m_supervisor) return QString();
    bool const ns = m_supervisor->m_vulnerable[NORTH_SOUTH];
    bool const ew = m_supervisor->m_vulnerable[EAST_WEST];
    if (ns && ew) return QStringLiteral("Both");
    if (ns) return QStringLiteral("N/S");
    if (ew) return QStringLiteral("E/W");
    return QStringLiteral("None");
}

// Holdings are bit sets with one bit per rank. A suit with ace and two holds 4096 + 1 = 4097, and
// testing it with rank 4096 gives true. Bad seats or suits count as not held.
bool EngineWrapper::isInPlayerHand(int seat, int suit, int rank) const
{
    if (!m_supervisor || seat < NORTH || seat > WEST || suit < CLUBS || suit > SPADES) return false;
    return (m_supervisor->m_hands.mGetHand(static_cast<ePlayer>(seat)).m_holdings[static_cast<eSuit>(suit)] & rank) != 0;
}

// Reads the deal as it was dealt, where isInPlayerHand reads the hands as the supervisor holds
// them now.
bool EngineWrapper::isInPlayerOriginalHand(int seat, int suit, int rank) const
{
    if (!m_supervisor || seat < NORTH || seat > WEST || suit < CLUBS || suit > SPADES) return false;
    return (m_supervisor->m_deal.mGetHand(static_cast<ePlayer>(seat)).m_holdings[static_cast<eSuit>(suit)] & rank) != 0;
}

int EngineWrapper::suitorder(int position) const { return m_suitOrder[static_cast<std::size_t>(position & 3)]; }

// The inverse of suitorder. With hearts as trumps, diamonds stand at position 2, so suitorder(2)
// gives DIAMONDS and suitinorder(DIAMONDS) gives 2. A suit not found gives 0.
int EngineWrapper::suitinorder(int suit) const
{
    for (int position = 0; position < 4; ++position)
        if (m_suitOrder[static_cast<std::size_t>(position)] == suit) return position;
    return 0;
}

// Each order starts with the trump suit and alternates black and red. Notrump shares the order of
// spades, and an unknown strain keeps the present one.
void EngineWrapper::setSuitinorder(int strain)
{
    switch (strain) {
    case CLUBS: m_suitOrder = {CLUBS, HEARTS, SPADES, DIAMONDS}; break;
    case DIAMONDS: m_suitOrder = {DIAMONDS, SPADES, HEARTS, CLUBS}; break;
    case HEARTS: m_suitOrder = {HEARTS, SPADES, DIAMONDS, CLUBS}; break;
    case SPADES:
    case NOTRUMP: m_suitOrder = {SPADES, HEARTS, CLUBS, DIAMONDS}; break;
    default: break;
    }
}

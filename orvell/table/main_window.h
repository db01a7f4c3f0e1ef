// The game table window: the opening screen until a game mode starts, then
// the card table, the text beside it and the four lines at the top left.
// It is the hub of the table: every table command comes here and is checked
// against the enable rules before its handler runs; the program's own
// events (a deal to start, play to start or end, a worker finished) are
// posted to it through the event loop; it listens to the session's
// broadcasts and to the preferences. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QEvent>
#include <QPointer>
#include <QString>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/deal_record.h"
#include "engine/supervisor/supervisor_codes.h"
#include "kit/msg_broadcaster.h"
#include "orvell/shell/table_window.h"
#include "orvell/base/printable.h"
#include "orvell/views/card_table_layout.h"
#include "orvell/table/deal_rules.h"
#include "orvell/table/deal_text.h"
#include "orvell/views/keyboard_entry.h"
#include "orvell/shell/table_command_rules.h"
#include "orvell/table/worker_stop.h"

class CAuctionPanel;
class CCallTableBox;
class CDealSet;
class CClickView;
class CThreadCommunicator;
class QTimer;
class CTableSupervisor;
class CToolbarDocument;
class COrvellState;
class COrvellView;
class CStartView;
class NFile;
class NPreferences;
class QTextEdit;


// One posted event of the table: its kind, or a command to process.
class CTableEvent : public QEvent {
public:
    static QEvent::Type uType();
    CTableEvent(tFourCharCode kind, bool isCommand) : QEvent(uType()), m_kind(kind), m_isCommand(isCommand) {}
    tFourCharCode m_kind;
    bool m_isCommand;
};

class CMessageFeed;

class CMainWindow : public CTableWindow, public CPrintable, public NMsgListener {
public:
    // The one window; made on first use from the application's session.
    static CMainWindow* GetInstance();
    // Builds a window on a session and a preference store; null when the
    // interface could not be built. The caller owns it.
    static CMainWindow* Create(COrvellState& session, NPreferences& preferences);
    ~CMainWindow() override;

    // Commands.
    int DoEventCommandProcess(NCommand const& command) override;
    eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state) override;
    // The facts the enable rules read, as they stand.
    sTableFacts mTableFacts() const override;

    // Own events, posted through the event loop (safe from any thread).
    int PostCustomEvent(tFourCharCode kind) override;
    int PostCommand(tFourCharCode code) override;
    // kCommandHandled, or kEventNotHandled for a kind the window does not know.
    int DoEvent(tFourCharCode kind);

    // Broadcasts of the session and of the panels.
    void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) override;
    void DoPrefChanged(QString const& key);

    // A key typed, by its first character (arrows 28-31).
    int DoEventTextInputUnicodeForKeyEvent(char16_t key);

    // Layout.
    void DoEventWindowBoundsChanged();
    void LayoutViews();
    // How large the table's texts, grids and panels are drawn for the window's size class.
    double GetInterfaceScale() const { return uInterfaceScale(m_lastWindowScale); }
    // The bidding box between the four hands, at the largest scale up to the
    // window's at which it fits there; where it cannot fit, at the nearest
    // place that covers no hand and no seat's name.
    void mPlaceAuctionPanel();
    void mScaleTextMessageView();
    // Keeps the window's frame as "MainWindowSize" for the next start: on every
    // change of its bounds, a move as well as a resize.
    void mKeepWindowFrame();
    // The frame of the message line for a content size and a window size class.
    static QRectF uTextMessageFrame(QSizeF content, int windowScale);

    // The questions before the window closes and the program quits (a match
    // or a deal to lose); false when the window refuses (a worker or the
    // play-now panel is up, or the person says no). True has left the game.
    bool CommandClose() override;
    // The window's close box: the questions, then the program quits as File >
    // Quit does, from the event loop, and that quit closes the window with
    // every other; so the close itself is refused. While the program quits,
    // the questions alone decide.
    bool mCloseBoxPressed();
    // The four lines at the top left, as high as their texts take at the table's width.
    void mPlaceTopLeftText();
    // A match in place holds boards that would be lost with it.
    bool mMatchToLose() const;
    // True when no such match is in place, or the person answers yes to the question.
    bool mMayLeaveMatch(QString const& question);

    // The table's menu items asked for their state again.
    void mUpdateMenus();

    // The window's worker steps the session, or an analysis window's search
    // holds the table: no command, click, key, timer or event steps it then.
    bool mTableBusy() const;

    // What the table shows.
    void mShowTable(bool table);
    void UpdateVisibility();
    void ToggleNorthSouthHands() override;
    void ToggleEastWestHands() override;
    bool UserShowsHand(ePlayer seat) const override { return m_userShowsHand[seat]; }
    CAuctionPanel* GetAuctionPanel() const override { return m_auctionPanel; }
    void ToggleAllVisible();
    int ShowCurrentPlayerHand();
    void SetHandVisible(ePlayer seat, bool faceUp);
    void UpdateAllHands();
    void UpdateCenter();
    void DidModifyHand(ePlayer seat);
    void mRefreshOrvellView() override;
    void UpdateTextView();
    void UpdateTopLeftTextView() override;
    // Places a panel over the table, left of the text area; returns 0.
    int CenterPanel(QWidget* panel) override;

    // Cards: a click on a card, a card played, the wait for a click after a trick.
    void DoCardPlayed(ePlayer seat, sCard card);
    // spoken: the card is announced ("SoundBidsAndPlays"); a singleton
    // played for the person is not.
    void mPlayCard(sCard card, bool spoken = true);
    // A card that may not be played, clicked or typed: the alert sound and
    // "TS: Invalid play!" in the table's message line until the next card.
    // A refused card, said on the table's message line (suit: the refused card's, when known).
    void mRefuseCard(int suit = NO_SUIT);
    sCardEntryFacts mCardEntryFacts() const;
    void BeginWaitingForClick();
    void mFinishWaitingForClick();
    bool IsWaitingForClick() const;
    void DoUserClicked();
    void mEndTrick();
    // The marked card (suggestion or keyboard selection).
    void mHintReset() override;
    void mShowHint(bool withSound);

    // The deal flow and the game modes.
    void OnStartDeal();
    // The start-bidding dialog where the deal asks for it, then the auction
    // (or the play of a contract specified there, another deal, or the end).
    void mStartAuction();
    void mStartPlay();
    void OnEndOfPlay();
    void OnScoreDeal();
    void OnReplayDeal();
    void mMatchShowScore();
    void OnThreadDone();
    void DoAuctionOver();
    void mKillPlayTimer();
    void DoRequestStopThinking(bool wait);
    bool IsCalculatingCall() const;
    void AbortDeal() override;
    // Everything that belongs to one deal cleared, for a deal starting or
    // left: its panels (the bidding box, the auction-over and deal-complete
    // panels, the reviews and the last trick), the suggestion or marked card
    // and any comparison with the computer's choice, the person's choice of
    // hands to see, the table's turn and the deal's flags. The deal record is
    // not touched: a mode that keeps it across deals keeps it.
    void mResetDealData();
    bool IsShowingSheet() const override;
    // The next thing on the road of the deal: a worker for the computer, a
    // panel, or nothing while a person is to act or a trick waits for a click.
    void mContinueDeal();
    // A person's call, hint, take-back (back to before the person's last card)
    // and claim of every trick left (true when it stands).
    void mMakeCall(int call);
    void mAskHint();
    void mTakeBack();
    bool mClaim();
    // Changing a call ('ChBd'): the person is asked to click the call in the
    // auction grid; the auction goes back to before it, and the next call is
    // the person's for the seat on turn, whoever plays it.
    void mForceBidStart();
    void mForceBidCell(int cell);
    // Changing a card ('ChPl'): the person picks in the play grid the card to
    // change; the play goes back to before it, and the person's next card
    // click plays for the seat on turn, whoever plays it.
    void mForcePlayStart();
    void mForcePlayPicked();
    void mForcePlayCancelled();
    // Forward ('Frwd'): the next stored call or card, made again for the person.
    void mForward();
    // The computer plays every seat for the rest of the deal ('AAtP'); asks
    // whether each trick is to wait for a click unless "AlwaysAutoPlayQuick".
    void mAutoPlay();
    // A person's only card in the suit led is played for them; true when played.
    bool mCheckForSingleton();
    // The computer declarer offers to claim the rest, once a deal; true when claimed.
    bool mOfferComputerClaim();
    bool m_claimOffered = false;
    // How long a finished trick stays when no click is awaited (tests shorten it).
    int m_trickEndMilliseconds = 500;
    // The result line and the North-South score of a finished deal.
    static QString uDealResultText(CTableSupervisor const& table);

    // From the end of the play to the next deal, and the review panels.
    // Deals the next deal of the game (a four-deal game's next deal, the
    // duplicate replay at the other table, or the next deal); false when the
    // road stops here (the game is over, or the replay was played unseen).
    bool mDealTheNextDeal();
    // The 'Deal' command: asks, then skips to the next deal.
    void OnNextDeal();
    // The deal a play-bridge deal source leaves to the user: chosen by its
    // number in the deal-number panel, or entered in the hand-entry dialog.
    // False (the deal abandoned) when the user cancels.
    bool mDealOfTheDealSource();
    // Runs the deal-number panel of the number style; 'ok  ' or 'not!'.
    tFourCharCode DoDealNumberPanel() override;
    // Runs the hand-entry dialog and deals its deal; false when cancelled.
    bool mEnterHands();
    // A contract set without an auction: when the person holds the dummy,
    // the declarer's hand is drawn at the bottom, as after an auction.
    void mTurnTableToSpecifiedDeclarer();
    // 'Copy': the deal's new-style number in its grouped form to the clipboard.
    void OnActionsCopyNewDealNumber() override;
    // The deal-number panel while it is up.
    QPointer<QWidget> m_dealNumberPanel;

    // Deals found by the deal generator: convention practice ('LCon'), the
    // deal generator ('DGen') and deal-list files (deal source 5).
    int OnButtonConvP() override;
    int OnButtonDealGen() override;
    // Fills the found deals from a deal-list file: 0, or -19 when it cannot be opened.
    long mLoadDGFile(QString const& path);
    // The next found deal dealt; false (the session to end) when there is none.
    bool mDealOfFoundDeals();
    // In convention practice, one of the person's calls made by the program
    // before the practised call is due; true when a call was made.
    bool mPracticeAutoCall();
    // What a mode of found deals leaves behind, cleared (the session ends).
    void mEndFoundDeals();
    // The table of a mode: random numbers, the score type and persons' seats
    // given; false (said) when it cannot be built.
    bool mMakeGameTable(eDealScoreType scoreType, CFixedLenVecPlayer4<bool> const& personSeats,
                        bool keepStatistics) override;
    void mEnterFoundDealsMode(eGameMode mode) override;
    CFixedLenVecPartnership2<sPairProfile> m_profilesBeforePractice;
    bool m_practiceProfilesKept = false;
    // The person makes the practised call and every call after it.
    bool m_practiceTurn = false;

    // The deal library ('DLib'): play, edit, enter or delete a stored deal,
    // and the library editor that saves the deal at the table ('PplS').
    int OnButtonPpl() override;
    void OnPplPlayDeal();
    void OnPplEditDeal();
    void OnPplEnterDeal();
    void OnPplDeleteDeal();
    void OnHandlePpl();
    // The editor, run from the event loop.
    void mCallOnHandlePpl() override;
    // A library file and one of its deals chosen; false when the session ended.
    bool mPplChooseDeal(int stage);
    // The library's table: every seat a person's (entering, editing) or South only (playing).
    bool mMakeLibraryTable(bool everySeatAPerson);
    void mPplShowTable();
    void mPplStartAuction();
    // A deal-record operation's failure said, with what failed and the
    // reader's reason where it gives one; true when it succeeded.
    bool mPplReport(int result, QString const& what, std::string const& why = {});
    void mPplEndSession();
    // Saves the deal; a save not made brings the editor back as it was before (stageBefore).
    void mPplSave(int stageBefore);
    // The editor opened from that stage saves only: the deal was played outside the library.
    static bool uPplSaveOnly(int stageBefore);
    // Such a deal played to its end goes back to its deal-complete window,
    // unscored, once the editor is done with it (saved or cancelled).
    bool mPplGoesBackToDealComplete(int stageBefore) const;
    void mPplReturnToDealComplete(int stageBefore);
    // The play taken back card by card to the state; a step that fails or
    // changes nothing stops it, said.
    bool mPplStepBackTo(int state);
    // The hands of a new library deal entered, and the way back to the editor
    // shown; false when they are not (the session ended, or the editor reopened
    // on the deal whose hands were to change).
    bool mLibraryDealOfTheDealSource();
    void mShowPplStop();
    QPointer<QWidget> m_pplStopPanel;
    // A deal whose hands are entered again ("Edit Hands"): its texts go to the
    // new hands, and the whole of it comes back if they are not entered.
    std::optional<sDealRecord> m_pplDealOfNewHands;
    // A stored deal replayed: the computer's step becomes the stored call or
    // card; a person's other call or card is refused; the footnote of a call
    // is shown once the call is made.
    eCommandVariety mStoredReplayStep(eCommandVariety variety);
    // While a stored deal is replayed with calls (cards) ahead: the stored
    // call (card) at the current position; a hint shows it instead of asking
    // the computer.
    bool mStoredCallAhead(int* call) const;
    bool mStoredCardAhead(sCard* card) const;
    bool mRefusedByStoredAuction(int call);
    bool mRefusedByStoredPlay(sCard card);
    void mShowStoredFootnotes();
    int m_footnotesShownAt = -1;
    // Tournaments ('CTrn') and challenges ('LCha'): stored deals played one
    // at a time (the tournament's boards against its recorded field, the
    // challenge set's deals with their stored auctions); their boards are
    // dealt at the start of each deal, a tournament board is scored against
    // the field, a challenge deal ends with its commentary and the next choice.
    int OnButtonTournament() override;
    int OnButtonChallenges() override;
    void mNextChallenge();
    bool mDealOfTournamentOrChallenge();
    void mScoreTournamentBoard();
    void mEndOfChallengeDeal();
    // The name of the person about to play, asked by the player-name dialog
    // that the program hands the window; false when cancelled. Without a
    // dialog the name stays as given.
    using tPlayerNameAsker = std::function<bool(QWidget* over, QString& name)>;
    static void uSetPlayerNameAsker(tPlayerNameAsker asker);
    bool mAskPlayerName(QString& name);
    void OnShowLastTrick();
    void OnActionsDisplayComment();
    // A stored deal of the library left (Next Deal, or its end): its commentary, then the opening screen.
    void mLeaveStoredDeal();
    // The score so far on the sheet of the table's scoring ('DsSc'): duplicate or rubber.
    void mDisplayScore();
    // The last-trick panel follows the trick just completed.
    void mRefreshLastTrick();
    // The review and next-deal commands; kEventNotHandled for others.
    int mDoReviewCommand(tFourCharCode code);
    // A game of deals (four-deal game, per-deal flags) left: its state cleared.
    void mEndGameOfDeals();
    // In automatic play or a duplicate replay a quick replay does not wait for a click after a trick.
    bool mTrickEndsByItself() const;
    // An invisible duplicate replay is being stepped.
    bool m_replayingInvisibly = false;

    // Printing: the deal-information page, or the set of deals while one is chosen.
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;
    // 'prSD': the set-of-deals dialog, then the print of the set it chose;
    // the set lives for that one print run.
    int OnFilePrintSetOfDeals() override;
    std::unique_ptr<CDealSet> m_printDeals;

    // Views.
    COrvellView* GetOrvellView() const { return m_orvellView; }
    QTextEdit* GetTextView() const { return m_textView; }
    QTextEdit* GetTopLeftTextView() const { return m_topLeftTextView; }
    QTextEdit* GetTextViewMessage() const { return m_textViewMessage; }
    // Fetches the message feed of the "WebMsgURL" setting (nothing while it
    // is empty) and shows its lines in the message view when they arrive.
    void mGetWebMessage();
    CClickView* GetClickView() const { return m_clickView; }
    CStartView* GetStartView() const { return m_startView; }
    // The auction, beside the table under the deal text, from the end of the auction on.
    CCallTableBox* GetAuctionBeside() const { return m_auctionBeside; }
    QWidget* GetContent() const { return m_content; }

    COrvellState& GetSession() const override { return *m_session; }

    CFixedLenVecPlayer4<bool> m_userShowsHand{false, false, false, false};
    CFixedLenVecPlayer4<bool> m_handShown{false, false, false, false};

    // Panels and workers of a deal.
    CAuctionPanel* m_auctionPanel = nullptr;
    QPointer<QWidget> m_playNowPanel;
    QPointer<QWidget> m_auctionOverPanel;
    QPointer<QWidget> m_dealCompletePanel;
    bool m_playThread = false;  // a play worker was started and not yet collected
    bool m_hintThread = false;
    std::atomic<bool> m_playThreadRunning{false};
    std::atomic<bool> m_hintThreadRunning{false};
    // Run on the worker after its step: holds a computer's move back so that
    // it takes at least 0.1 s and at least the "Delay" preference, and returns
    // at once when the computer is asked to stop thinking. Replaceable (tests).
    std::function<void(CWorkerStop&)> m_holdBack;
    // The request that the worker stop; it wakes a worker holding back.
    CWorkerStop m_workerStop;
    // One tick of the think timer (every 0.1 s while a worker runs): the
    // play-now panel at tick 40 and its progress bar from then on. The timer
    // can be left off (tests give the ticks themselves).
    void mThinkTick();
    int m_thinkTicks = 0;
    bool m_thinkTimerEnabled = true;
    // Starts the one worker: a computer's step or a suggestion for a person.
    void mStartWorker(eCommandVariety variety, bool hint);

    // The person's card compared with the computer's ("HintDisplay" 1 or 2):
    // refused once when different (said, or the computer's card flashes),
    // played when chosen again or when the same.
    void mDisplayOrAnnounceIfDifferent();
    void mDisplayOrAnnounceIfCallDifferent(int computerCall);
    void mAutoBid();
    // spoken: the call is announced ("SoundBidsAndPlays"); a changed call,
    // and a call the program makes for the person in practice, are not.
    void mMakeCallNow(int call, bool spoken = true);
    // The person's calls are compared with the computer's: outside a stored
    // deal's replay, and in a tournament's free play too.
    bool mComparesWithComputer() const;
    bool m_hintRequested = false;  // the hint worker was asked for by the person
    sCard m_userCard{NO_SUIT, 0};
    bool m_differsSeen = false;
    sCard m_lastDifferentCard{NO_SUIT, 0};
    // The same for the person's call during the auction (INVALID_BID: none).
    int m_userCall = INVALID_BID;
    bool m_callDiffersSeen = false;
    int m_lastDifferentCall = INVALID_BID;

    // The game's sounds: a call or a card made ("SoundBidsAndPlays"), and a
    // suggestion shown, with its call or card ("SoundHints").
    void mSoundOfCall(int call);
    void mSoundOfCard(sCard card);
    void mSoundOfHint(int call, sCard card);
    // The computer's suggestion is shown at each of a person's turns ("HintDisplay" 3).
    bool mSuggestsEveryTurn() const;
    // At such a turn of the play (the person's own, or the one a changed card
    // gives back), the suggestion worked out unless one stands.
    void mSuggestCardAtTurn();
    // Return on the marked or suggested card: played for the seat on turn,
    // for whichever seat while a card is being changed.
    void mPlayMarkedCard(sCard card);
    // The table's own next step (the computer's call or card, a trick that
    // ends by itself) comes once the sounds asked for before it have been
    // heard, so that what is said keeps up with the table; the window stays
    // free meanwhile. True when the step waits: then runs once they are
    // heard, unless the deal has been left by then.
    bool mStepWaitsForSounds(std::function<void()> then);
    // mContinueDeal put off until the sounds are heard; true when it waits.
    bool mDealWaitsForSounds();
    // A deal left unfinished drops the sounds still waiting, so that what is
    // heard belongs to the deal on the table (a deal played to its end keeps
    // its last card and the congratulation); the table's steps waiting for
    // sounds are forgotten either way.
    void mLeaveDealSounds();
    // Counts the deals left; a step waiting for sounds runs only in its own deal.
    unsigned m_dealsLeft = 0;
    bool m_continueAfterSounds = false;
    // The announcement of the auction's last call when "ShowAnnouncements"
    // is on: a notrump opening's range, or the kind of call; empty for none.
    QString mAnnouncementOfLastCall() const;
    // Convention practice: the person's practised call judged once (said),
    // and, when the auction is over, what was practised.
    bool m_practiceStarted = false;
    void mPracticeVerdict(int call);
    QString mPracticeSummary() const;

    // The marked card.
    bool m_hintShown = false;
    sCard m_hintCard{NO_SUIT, 0};
    bool m_hintBlink = false;
    int m_hintSuit = NO_SUIT;
    int m_hintRank = -1;

    QString m_messageText;
    CMessageFeed* m_feed = nullptr;

private:
    CMainWindow(COrvellState& session, NPreferences& preferences);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mPushWindowFacts();
    // The table's commands of the deal flow and the game modes.
    int mDoTableCommand(tFourCharCode code);
    int mDispatchCommand(tFourCharCode code);
    int mDispatchEvent(tFourCharCode kind);
    void mApplyTableColour();
    // The window's font, the grid beside the table and the open panels at the window's scale.
    void mApplyInterfaceScale();
    void mApplyTextColour();
    // Runs a command on the main thread; true when the step succeeded.
    bool mStepNow(eCommandVariety variety);
    static bool InAuctionState(int state);
    void mPlacePanel(QWidget* panel);
    void mPlacePlayNowPanel();
    void mClosePanels();
    void mDropPanel(QPointer<QWidget>& panel);
    // The worker is collected: its handles, timer and panel go.
    void mEndThinking();
    // The views that draw the session wait while a worker steps it.
    void mFreezeViews(bool frozen);
    // The facts of the enable rules when the worker started.
    sTableFacts m_factsAtThreadStart;
    // The levels of the side on turn when the worker started.
    sPlayingLevel m_levelsAtThreadStart;
    bool m_workerInAuction = false;
    // The session is being stepped by the worker: the main thread reads none of it.
    bool mSessionInUse() const { return m_worker.joinable(); }
    // The deal text: its facts read from the session, and shown.
    sDealTextFacts mDealTextFacts() const;
    void mShowDealText(sDealTextFacts const& facts);
    // The deal text's facts when the worker started; its thinking display is
    // refreshed from the communicator while the worker runs.
    sDealTextFacts m_textFactsAtThreadStart;
    // A view update asked for while the worker ran, made once it is collected.
    bool m_refreshAfterWorker = false;
    void mShowAuctionPanel();
    // The auction beside the table shown from the end of the auction to the end of the deal.
    void mShowAuctionBeside();
    // The table after a step back, for the take-back and singleton rules.
    sTakeBackFacts mTakeBackFacts() const;
    // The claim of tricks for a side, stepped; the end of the play follows.
    bool mStepClaim(ePartnership side, int tricks);
    // A computer's seat the person plays for this deal (the declarer whose
    // partner is the person's), lent for the play.
    void mLendSeat(ePlayer seat);
    // Play as Declarer: the declarer's seat the person's for good, the
    // person's own seats the computer's (recorded in the session's swap).
    void mTakeDeclarersSeat();
    // The seats lent or taken back to how they were (a new auction or the next deal).
    void mRestoreSwappedSeat();
    bool m_seatLent = false;
    bool m_inForward = false;
    // A card played for the seat on turn while the play is being changed.
    void mPlayForcedCard(ePlayer seat, sCard card);
    // A call or card of the person's for the seat on turn; with lendSeat a
    // computer's seat is the person's for it (made so quietly with lendQuietly).
    void mStepAsPerson(eCommandVariety variety, int call, sCard card, bool lendSeat, bool lendQuietly);
    CFixedLenVecPlayer4<bool> m_humanSeatsBeforeSwap{false, false, false, false};
    // A button of the auction-over panel: play, bid again, play as declarer.
    void mAuctionOverChoice(tFourCharCode kind);
    unsigned mScoringTypePreference() const;
    bool mChicagoRedeal(bool rubber);
    bool mStartDuplicateReplay();
    void mResetDealOfGame();
    void mDealCompleteEnded(tFourCharCode command);
    // Tournaments and challenges: the mode entered, its table, its deals.
    void mEnterSingleDealMode(eGameMode mode);
    // The tournament list (or the challenge sets) run until a row is taken;
    // false, the session ended, when it is cancelled or closed.
    bool mChooseFromTournamentList(bool challenges, NFile& file, QString& title);
    bool mMakeSingleDealTable(eDealScoreType scoreType, CFixedLenVecPlayer4<bool> const& persons);
    bool mDealTournamentBoard();
    bool mChooseChallengeDeal();
    bool mDealChallenge();


    COrvellState* m_session;
    NPreferences* m_preferences;
    QWidget* m_content = nullptr;
    COrvellView* m_orvellView = nullptr;
    QTextEdit* m_textView = nullptr;
    QTextEdit* m_textViewMessage = nullptr;
    QTextEdit* m_topLeftTextView = nullptr;
    CClickView* m_clickView = nullptr;
    CStartView* m_startView = nullptr;
    CCallTableBox* m_auctionBeside = nullptr;
    QObject* m_eventReceiver = nullptr;
    std::unique_ptr<CToolbarDocument> m_toolbar;
    CKeyboardCardEntry m_cardEntry;
    // The seat and card of the last click on the card table, read by 'OVVw'.
    ePlayer m_clickedSeat = NO_PLAYER;
    sCard m_clickedCard{NO_SUIT, 0};
    int m_lastWindowScale = 0;
    int m_lastCardScale = 0;
    std::thread m_worker;
    // The window leads the deal (a deal started through its own flow): it
    // starts the computer's workers and the panels of the road by itself.
    bool m_drivingDeal = false;
    QTimer* m_thinkTimer = nullptr;
    eCommandVariety m_workerVariety = CV_STEP_FORWARD;
    // The window's own events that came while an analysis held the table, posted again when it ends.
    std::vector<tFourCharCode> m_eventsAfterAnalysis;
};

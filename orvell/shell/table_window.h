// The game table as the windows it opens reach it: the few calls they make
// into the table window, which implements them. Those windows include this
// header (with the table's commands and broadcasts), never the table's own.
#pragma once

#include <QString>

#include "kit/four_char_code.h"
#include "orvell/shell/main_window_base.h"
#include "orvell/shell/table_command_rules.h"

// The program's own events ('QNT1' class): their kinds.
namespace TableEvents {
inline constexpr tFourCharCode kStartDeal = FourCharCode("StDl");
inline constexpr tFourCharCode kStartPlay = FourCharCode("SPly");
inline constexpr tFourCharCode kEndOfPlay = FourCharCode("EPly");
inline constexpr tFourCharCode kScoreDeal = FourCharCode("ScDl");
inline constexpr tFourCharCode kReplayDeal = FourCharCode("RpDl");
inline constexpr tFourCharCode kMatchShowScore = FourCharCode("MShS");
inline constexpr tFourCharCode kThreadDone = FourCharCode("TDun");
}  // namespace TableEvents

class CAuctionPanel;
class COrvellState;
class QWidget;

class CTableWindow : public CMainWindowBase {
public:
    // The one table window, made on first use (null before the table joins
    // the program, or when it cannot be made).
    static CTableWindow* GetInstance();
    // What GetInstance answers: set once by the table window.
    using tInstanceSource = CTableWindow* (*)();
    static void SetInstanceSource(tInstanceSource source);

    // The program's alert, its text given or taken from the string table:
    // type bits as the kit's message boxes; the button hit is 1 for OK or
    // Yes, 2 for Cancel or No.
    // Over the dialog that is up, else over the game window; the explanation is the smaller text under it.
    static int MessageBox(QString const& text, int type, QString const& explanation = QString());
    static int MessageBox(int stringId, int type, QString const& explanation = QString());

    virtual COrvellState& GetSession() const = 0;
    // The facts the enable rules of the table's commands read, as they stand.
    virtual sTableFacts mTableFacts() const = 0;
    // Own events and commands of the table, posted through the event loop.
    virtual int PostCustomEvent(tFourCharCode kind) = 0;
    virtual int PostCommand(tFourCharCode code) = 0;
    // Centres a panel on the table window.
    virtual int CenterPanel(QWidget* panel) = 0;
    virtual void UpdateTopLeftTextView() = 0;
    virtual void ToggleNorthSouthHands() = 0;
    virtual void ToggleEastWestHands() = 0;
    // Whether the user has the seat's hand shown.
    virtual bool UserShowsHand(ePlayer seat) const = 0;

    // The table's bidding panel (null before the table shows it).
    virtual CAuctionPanel* GetAuctionPanel() const = 0;
    // The table of a mode: random numbers, the score type and persons' seats
    // given; false (said) when it cannot be built. And the mode of found deals.
    virtual bool mMakeGameTable(eDealScoreType scoreType, CFixedLenVecPlayer4<bool> const& personSeats,
                                bool keepStatistics) = 0;
    virtual void mEnterFoundDealsMode(eGameMode mode) = 0;

    // The table's own windows and flows that the commands of other windows start.
    virtual tFourCharCode DoDealNumberPanel() = 0;
    virtual void OnActionsCopyNewDealNumber() = 0;
    virtual int OnButtonConvP() = 0;
    virtual int OnButtonDealGen() = 0;
    virtual int OnButtonPpl() = 0;
    virtual int OnButtonTournament() = 0;
    virtual int OnButtonChallenges() = 0;
    virtual int OnFilePrintSetOfDeals() = 0;
};

// Registers the command of a window the table opens: it runs where the
// table's rule for the command allows it, and is handled either way.
void uRegisterAllowedWindowCommand(tFourCharCode code, void (*open)(CTableWindow& table));

// Registers what closes a window of another folder that shows the deal on the
// table as it stood when the window was opened (the par contract), so that it
// goes with the table's per-deal reset. Registering the same one again adds nothing.
void uRegisterDealWindowCloser(void (*close)());
// Closes every such window: the table's per-deal reset.
void uCloseDealWindows();

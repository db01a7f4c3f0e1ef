// The enable rules of the game table's commands: one table of which table
// states and game situations allow each command. The window gathers the
// facts; the table decides. Handlers that repeat their rule ask the same
// table, so a command that arrives by a key or a posted event is checked too.
#pragma once

#include <functional>
#include <optional>

#include "engine/model/fixed_len_vec.h"
#include "kit/command.h"
#include "kit/four_char_code.h"
#include "orvell/base/orvell_state.h"

// What the rules read of the window and the session.
struct sTableFacts {
    int state = NEVER_CORRECTLY_CONSTRUCTED;  // the supervisor's state after the last step
    eGameMode gameMode = GAME_MODE_NONE;
    int gamePhase = 0;     // 0 opening screen, 2 a mode entered, 3 its deal set up
    int pplStage = 0;      // the deal-library stage 0-7
    int chicagoDeal = 0;   // 0 outside a four-deal game
    bool hasTable = false;
    bool autoPlay = false;         // the computer plays every seat now
    bool duplicateReplay = false;
    bool busy = false;             // a play or hint worker is running
    bool playThreadRunning = false;
    bool calculating = false;      // the bidding panel's computer is thinking
    bool playNowPanel = false;
    bool showingSheet = false;
    bool personToAct = false;      // the seat to act is played by a person now
    int permanentHumans = 0;
    int trickIndex = 0;            // completed tricks (the index of the trick in progress)
    bool storedAhead = false;      // stored calls or cards lie beyond the current position
    bool hasCommentary = false;
    bool matchOver = false;        // a match's player has played every board, its end closed
    CFixedLenVecPlayer4<bool> userShowsHand{false, false, false, false};
};

// Conditions a rule may require, besides its states.
enum eRuleCondition : unsigned {
    RULE_NOT_AUTOPLAY = 1u << 0,
    RULE_NOT_CONVENTIONS = 1u << 1,   // not conventions practice
    RULE_NOT_LIBRARY_EDIT = 1u << 2,  // deal-library stage not 2 or 3
    RULE_NO_PANEL = 1u << 3,          // the play-now panel is not shown
    RULE_NOT_BUSY = 1u << 4,
    RULE_NOT_CALCULATING = 1u << 5,
    RULE_NOT_CHALLENGES = 1u << 6,
    RULE_PERSON_TO_ACT = 1u << 7,
    RULE_TABLE_EXISTS = 1u << 8,
};

// One row: the command, the table states that allow it (a bit per state;
// 0 for no state test), the conditions, and a further test where the rule
// is more than that. A command without a row is the kit's default.
struct sCommandRule {
    tFourCharCode code;
    unsigned states;
    unsigned conditions;
    bool (*extra)(sTableFacts const&);
    bool tested;  // the handler checks the rule again before acting
};

// The bit of a range of table states.
constexpr unsigned uStates(int first, int last) {
    unsigned bits = 0;
    for (int s = first; s <= last; ++s) bits |= 1u << s;
    return bits;
}

// The row of a command, or null.
sCommandRule const* uFindCommandRule(tFourCharCode code);
// Enabled, disabled, or the kit's default (no row). The check marks of the
// show-hands commands go into state when given.
eCommandStatus uCommandStatus(tFourCharCode code, sTableFacts const& facts, NCommandState* state = nullptr);
// True when the rule of a command holds (a command without a row: true).
bool uCommandEnabled(tFourCharCode code, sTableFacts const& facts);

// Commands carried out by windows that join the table on their own (the
// analysis panels, the game modes of the opening screen, the deal-number
// copy, ...). Until its window registers the command, such a command is
// disabled wherever it is offered (menus, toolbar, opening screen) and does
// nothing when it arrives by another road; once registered, its rule decides
// and the window's handler runs. A window joins with one line, where the
// program is put together (orvell/main.cpp) and in its own tests:
//     uRegisterWindowCommand(FourCharCode("DblD"), [](CTableWindow& w) { ...; return kCommandHandled; });
class CTableWindow;
using tWindowCommand = std::function<int(CTableWindow&)>;
void uRegisterWindowCommand(tFourCharCode code, tWindowCommand handler);
// The handler of a registered command, or null.
tWindowCommand const* uFindWindowCommand(tFourCharCode code);
// A command that waits for its window: listed above, and not registered.
bool uAwaitsWindow(tFourCharCode code);

/*
 * Decides whether a table command may be chosen, from a constant table of rules and a snapshot of
 * facts passed in by the caller. A query first asks whether the command still waits for its
 * window, then finds its row, then tests the row's states, conditions and extra function in that
 * order. The one thing that changes at run time is the map of registered window handlers, so the
 * same facts can give another answer after a registration. A command without a row is not
 * restricted here.
 */
#include "orvell/shell/table_command_rules.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// States 3 and 4, so bits 8 + 16 = 24.
constexpr unsigned kAuction = uStates(3, 4);
constexpr unsigned kDealUnderWay = uStates(3, 8);

bool LibraryEditing(sTableFacts const& f) { return f.pplStage == 2 || f.pplStage == 3; }

bool Forward(sTableFacts const& f) { return f.storedAhead; }
// A single permanent human is not enough; it takes two or more.
bool PermanentHumans(sTableFacts const& f) { return f.permanentHumans > 1; }
// Asks for the play thread and not for busy, which a hint worker sets as well, so a hint being
// worked out does not by itself disable the command.
bool ForcePlay(sTableFacts const& f) {
    return !f.duplicateReplay && f.pplStage != 5 && f.gameMode != GAME_MODE_CHALLENGES &&
           f.gameMode != GAME_MODE_CONVENTIONS_PRACTICE && !f.autoPlay && !f.playThreadRunning;
}
// The index runs from 0 to 12 while tricks remain; 13 means that all 13 are complete and nothing
// is left to claim.
bool Claim(sTableFacts const& f) { return f.trickIndex <= 12; }
// In a four-deal game chicagoDeal is not 0, which rules the command out, as a tournament does.
bool NextDeal(sTableFacts const& f) {
    // In a match the boards follow by themselves; once they are all played the next deal brings its end back.
    return f.hasTable && f.gamePhase >= 2 && (f.gameMode != GAME_MODE_BRIDGE_MATCH || f.matchOver) &&
           f.gameMode != GAME_MODE_TOURNAMENT && f.chicagoDeal == 0;
}
bool OpeningScreen(sTableFacts const& f) { return f.gamePhase == 0; }
// Phase 1 satisfies neither this test nor OpeningScreen, which wants exactly 0.
bool GameEntered(sTableFacts const& f) { return f.gamePhase >= 2; }
bool Commentary(sTableFacts const& f) { return f.hasCommentary; }
bool Printable(sTableFacts const& f) { return !f.showingSheet; }
bool NotWorking(sTableFacts const& f) { return !f.busy && !f.calculating; }

// Shared by several rows, which may add conditions with |. It is independent of a row's tested
// field: DsSc and ParC use it with tested false.
constexpr unsigned kCheckedTest = RULE_NOT_AUTOPLAY | RULE_NO_PANEL | RULE_NOT_BUSY | RULE_NOT_CALCULATING;

// The table. A state mask of 0 tests no state.
constexpr sCommandRule kRules[] = {
    {FourCharCode("AAtB"), kAuction,
     RULE_NOT_AUTOPLAY | RULE_NOT_CONVENTIONS | RULE_NOT_LIBRARY_EDIT | RULE_NO_PANEL | RULE_NOT_CALCULATING, nullptr,
     false},
    {FourCharCode("AAtP"), uStates(3, 7), kCheckedTest | RULE_NOT_CONVENTIONS | RULE_NOT_LIBRARY_EDIT, nullptr, true},
    {FourCharCode("AInt"), uStates(4, 8), RULE_NOT_AUTOPLAY | RULE_NO_PANEL, nullptr, false},
    {FourCharCode("AVis"), kDealUnderWay, 0, nullptr, false},
    {FourCharCode("Back"), uStates(4, 8), kCheckedTest, nullptr, true},
    {FourCharCode("CPVs"), kDealUnderWay, 0, PermanentHumans, false},
    {FourCharCode("ChBd"), kAuction,
     RULE_NOT_AUTOPLAY | RULE_NOT_CONVENTIONS | RULE_NOT_LIBRARY_EDIT | RULE_NO_PANEL | RULE_NOT_CALCULATING, nullptr,
     false},
    {FourCharCode("ChPl"), uStates(7, 8), 0, ForcePlay, false},
    {FourCharCode("ClAm"), uStates(6, 7),
     RULE_PERSON_TO_ACT | RULE_NOT_LIBRARY_EDIT | RULE_NOT_CHALLENGES | RULE_NOT_AUTOPLAY | RULE_NOT_BUSY |
         RULE_NOT_CALCULATING,
     Claim, true},
    {FourCharCode("Copy"), kDealUnderWay, 0, nullptr, false},
    {FourCharCode("DblD"), uStates(6, 7), RULE_NOT_AUTOPLAY | RULE_NO_PANEL | RULE_NOT_BUSY, nullptr, false},
    {FourCharCode("Deal"), 0, RULE_NOT_LIBRARY_EDIT | RULE_NO_PANEL, NextDeal, true},
    {FourCharCode("DsSc"), kDealUnderWay, kCheckedTest, nullptr, false},
    {FourCharCode("EWVs"), kDealUnderWay, 0, nullptr, false},
    {FourCharCode("Eval"), uStates(3, 5), RULE_NOT_AUTOPLAY | RULE_NO_PANEL, nullptr, false},
    {FourCharCode("Flow"), uStates(3, 5), RULE_NOT_AUTOPLAY | RULE_NO_PANEL, nullptr, true},
    {FourCharCode("Frwd"), uStates(3, 7), kCheckedTest, Forward, true},
    {FourCharCode("Hint"), uStates(3, 7), RULE_NOT_AUTOPLAY | RULE_PERSON_TO_ACT, nullptr, true},
    {FourCharCode("LScr"), 0, 0, OpeningScreen, false},
    {FourCharCode("LTrk"), uStates(7, 31), 0, nullptr, false},
    {FourCharCode("NSVs"), kDealUnderWay, 0, nullptr, false},
    {FourCharCode("ParC"), kDealUnderWay, kCheckedTest, nullptr, false},
    {FourCharCode("RCom"), 0, 0, Commentary, false},
    {FourCharCode("RtMM"), 0, RULE_NO_PANEL | RULE_NOT_BUSY | RULE_NOT_CALCULATING, GameEntered, false},
    {FourCharCode("RvBd"), uStates(4, 8), RULE_NOT_AUTOPLAY | RULE_NO_PANEL, nullptr, false},
    {FourCharCode("RvPl"), uStates(6, 8), RULE_NOT_AUTOPLAY | RULE_NO_PANEL, nullptr, false},
    {FourCharCode("prSD"), 0, 0, OpeningScreen, false},
    {FourCharCode("prnt"), uStates(3, 11), 0, Printable, false},
    {FourCharCode("clos"), 0, 0, NotWorking, false},
    {FourCharCode("quit"), 0, 0, NotWorking, false},
};

// The commands whose windows join the table by registering them.
constexpr tFourCharCode kWindowCommands[] = {
    FourCharCode("Copy"),  // the deal number copied (deal-number panels)
    FourCharCode("LScr"),  // a score file loaded
    FourCharCode("prSD"),  // a set of deals printed
    FourCharCode("DblD"), FourCharCode("Eval"), FourCharCode("ParC"),  // the analysis panels
    FourCharCode("AInt"),  // the auction interpretation
    FourCharCode("Flow"),  // the bidding flowcharts
    FourCharCode("CMat"),  // bridge matches
    FourCharCode("CTrn"), FourCharCode("LCha"),  // tournaments and challenges
    FourCharCode("LCon"), FourCharCode("DGen"), FourCharCode("DLib"), FourCharCode("PplS"),  // practice, generator, library
};

// Created at the first call, so a handler can be registered during static initialization whatever
// the order of the source files. Map entries do not move, so a pointer to one handler survives the
// registering of others.
std::map<tFourCharCode, tWindowCommand>& WindowCommands() {
    static std::map<tFourCharCode, tWindowCommand> commands;
    return commands;
}

// Every requirement must hold, and the first that fails ends the test. Conditions whose bit is not
// set are not looked at.
bool Holds(sCommandRule const& rule, sTableFacts const& f) {
    // The range is checked before the shift, because shifting by a negative number or by 32 and
    // more is undefined. For Hint the mask of states 3 to 7 is 248; state 8 gives bit 256, which
    // is not in it, so the rule fails. A mask of 0 accepts even a state outside the range.
    if (rule.states != 0 && (f.state < 0 || f.state > 31 || (rule.states & (1u << f.state)) == 0)) return false;
    unsigned const c = rule.conditions;
    if ((c & RULE_NOT_AUTOPLAY) && f.autoPlay) return false;
    if ((c & RULE_NOT_CONVENTIONS) && f.gameMode == GAME_MODE_CONVENTIONS_PRACTICE) return false;
    if ((c & RULE_NOT_LIBRARY_EDIT) && LibraryEditing(f)) return false;
    if ((c & RULE_NO_PANEL) && f.playNowPanel) return false;
    if ((c & RULE_NOT_BUSY) && f.busy) return false;
    if ((c & RULE_NOT_CALCULATING) && f.calculating) return false;
    if ((c & RULE_NOT_CHALLENGES) && f.gameMode == GAME_MODE_CHALLENGES) return false;
    if ((c & RULE_PERSON_TO_ACT) && !f.personToAct) return false;
    if ((c & RULE_TABLE_EXISTS) && !f.hasTable) return false;
    // The extra test comes last and sees the same facts; null means there is nothing more to ask.
    return rule.extra == nullptr || rule.extra(f);
}

}  // namespace

// The first row with the code wins, so a second row for the same command would have no effect. The
// pointer stays valid for the whole run.
sCommandRule const* uFindCommandRule(tFourCharCode code) {
    for (sCommandRule const& rule : kRules) {
        if (rule.code == code) return &rule;
    }
    return nullptr;
}

// A second registration replaces the first handler. An empty function removes it, after which a
// command listed in kWindowCommands waits for its window again.
void uRegisterWindowCommand(tFourCharCode code, tWindowCommand handler) {
    if (handler) {
        WindowCommands()[code] = std::move(handler);
    } else {
        WindowCommands().erase(code);
    }
}

// The pointer leads into the map and must not be kept past the removal of that command.
tWindowCommand const* uFindWindowCommand(tFourCharCode code) {
    auto const found = WindowCommands().find(code);
    return found == WindowCommands().end() ? nullptr : &found->second;
}

// Only listed commands can wait: Hint is not in the list, so the answer for it is false even with
// no handler registered.
bool uAwaitsWindow(tFourCharCode code) {
    return std::find(std::begin(kWindowCommands), std::end(kWindowCommands), code) != std::end(kWindowCommands) &&
           uFindWindowCommand(code) == nullptr;
}

bool uCommandEnabled(tFourCharCode code, sTableFacts const& facts) {
    // Asked before the rule, because a rule can hold with no handler to run: Flow in state 3 may
    // pass every condition and still has to be refused.
    if (uAwaitsWindow(code)) return false;
    sCommandRule const* rule = uFindCommandRule(code);
    return rule == nullptr || Holds(*rule, facts);
}

eCommandStatus uCommandStatus(tFourCharCode code, sTableFacts const& facts, NCommandState* state) {
    // The marks are set before the returns below, so a disabled command shows the right mark too.
    // At most one of the three is checked; with only North shown, none is. For other commands the
    // mark is left as it came.
    if (state != nullptr) {
        CFixedLenVecPlayer4<bool> const& u = facts.userShowsHand;
        if (code == FourCharCode("AVis")) state->checked = u[NORTH] && u[EAST] && u[SOUTH] && u[WEST];
        if (code == FourCharCode("NSVs")) state->checked = u[NORTH] && u[SOUTH] && !u[EAST] && !u[WEST];
        if (code == FourCharCode("EWVs")) state->checked = u[EAST] && u[WEST] && !u[NORTH] && !u[SOUTH];
    }
    if (uAwaitsWindow(code)) return kCommandDisabled;
    sCommandRule const* rule = uFindCommandRule(code);
    // CMat has no row, for example: it is disabled until its window registers, and from then on
    // gets the default status.
    if (rule == nullptr) return kCommandDefault;
    bool const enabled = Holds(*rule, facts);
    // Closing and quitting are refused while working, and otherwise left to the kit.
    if (code == FourCharCode("clos") && enabled) return kCommandDefault;
    return enabled ? kCommandEnabled : kCommandDisabled;
}

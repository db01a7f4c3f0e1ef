/*
 * Decides what the table offers and does around the end of a deal, as functions that compute their
 * answer from their arguments alone and keep no state. Callers pass in the mode, stage or table
 * state and get back flags or an enum value to act on.
 */
#include "orvell/shell/deal_road_rules.h"

namespace {
bool LibraryReplay(int pplStage) { return pplStage == 5 || pplStage == 6; }
}  // namespace

sDealCompleteLook uDealCompleteLook(sDealCompleteFacts const& facts) {
    sDealCompleteLook look;
    // The second table of a duplicate deal cannot be replayed: its result is compared.
    if (facts.duplicateReplay) look.replayEnabled = false;
    // A match returns early, so none of the later rules can alter its look.
    if (facts.gameMode == GAME_MODE_BRIDGE_MATCH) {
        look.nextDealEnabled = look.replayEnabled = look.saveEnabled = false;
        return look;
    }
    if (LibraryReplay(facts.pplStage)) {
        look.commentaryInsteadOfNextDeal = true;
        look.saveEnabled = false;
        // Within a library replay, only challenges lose the replay button: stage 5 in another mode
        // keeps it unless duplicateReplay is set.
        if (facts.gameMode == GAME_MODE_CHALLENGES) look.replayEnabled = false;
    }
    if (facts.gameMode == GAME_MODE_TOURNAMENT || facts.gameMode == GAME_MODE_CHALLENGES) {
        look.playAgainInsteadOfScore = true;
    }
    // In a four-deal game the next deal comes through the score.
    if (facts.chicagoDeal != 0) look.nextDealEnabled = false;
    return look;
}

eEndOfPlayRoute uEndOfPlayRoute(eGameMode mode, int pplStage) {
    // The stage is tested before the mode, so stage 2 in GAME_MODE_CHALLENGES gives the library
    // edit, not the challenge route.
    if (pplStage == 2 || pplStage == 3) return END_OF_PLAY_LIBRARY_EDIT;
    if (mode == GAME_MODE_CHALLENGES) return END_OF_PLAY_CHALLENGE;
    if (mode == GAME_MODE_TOURNAMENT || mode == GAME_MODE_BRIDGE_MATCH || mode == GAME_MODE_DEAL_LIBRARY) {
        return END_OF_PLAY_SCORE;
    }
    return END_OF_PLAY_DEAL_COMPLETE;
}

eDealCompleteAction uDealCompleteAction(tFourCharCode command, int pplStage) {
    switch (command) {
        // Uses the same test as commentaryInsteadOfNextDeal, so the button's look and its action
        // change together.
        case FourCharCode("Deal"): return LibraryReplay(pplStage) ? DEAL_COMPLETE_COMMENTARY : DEAL_COMPLETE_NEXT_DEAL;
        case FourCharCode("Rply"): return DEAL_COMPLETE_REPLAY;
        case FourCharCode("ok  "): return DEAL_COMPLETE_SCORE;
        case FourCharCode("save"): return DEAL_COMPLETE_STORE;
        case FourCharCode("not!"): return DEAL_COMPLETE_END_SESSION;
        default: return DEAL_COMPLETE_NOTHING;
    }
}

eScoreSheet uScoreSheet(eDealScoreType scoreType) {
    switch (scoreType) {
        case DUPLICATE_SCORING: return SCORE_SHEET_DUPLICATE;
        case RUBBER_SCORING: return SCORE_SHEET_RUBBER;
        default: return SCORE_SHEET_NOTE;
    }
}

eCommandVariety uStepAfterScoreSheet(eScoreSheet sheet, tFourCharCode answer) {
    // The duplicate sheet's 'Deal' leaves out the replay at the second table.
    if (sheet == SCORE_SHEET_DUPLICATE && answer == FourCharCode("Deal")) return CV_SKIP_TO_NEXT_DEAL;
    // 'Deal' from the rubber sheet ends up here too, as does OK from either sheet.
    return CV_INITIALIZE_DEAL;
}

bool uSkipStartBidding(sStartBiddingFacts const& f) {
    // One true condition is enough. LibraryReplay would not fit here, because stage 6 on its own
    // does not skip the start of bidding.
    return f.duplicateReplay || f.gameMode == GAME_MODE_BRIDGE_MATCH || f.gameMode == GAME_MODE_CONVENTIONS_PRACTICE ||
           f.gameMode == GAME_MODE_TOURNAMENT || f.chicagoDeal != 0 || f.alwaysBidForContract || f.pplStage == 2 ||
           f.pplStage == 3 || f.pplStage == 5;
}

eNextDealRefused uNextDealRefused(int tableState, bool biddingPanelHidden) {
    // Once the bidding panel shows, START_OF_AUCTION no longer refuses the next deal.
    if (tableState == START_OF_AUCTION && biddingPanelHidden) return NEXT_DEAL_REFUSED_START_DEAL;
    // The finished deal stays, to be scored or replayed: nothing played is thrown away.
    if (tableState == END_OF_CARDPLAY) return NEXT_DEAL_REFUSED_BACK_TO_DEAL;
    return NEXT_DEAL_REFUSED_NOTHING;
}

sChicagoBoard uChicagoBoard(int deal) {
    switch (deal) {
        case 2: return {EAST, false, true};
        case 3: return {SOUTH, true, false};
        case 4: return {WEST, true, true};
        // Serves deal 1 and also any number outside 1 to 4. From deal 1 to 4 the player goes round
        // North, East, South, West while the flags run through all four combinations.
        default: return {NORTH, false, false};
    }
}

bool uChicagoScoring(eGameMode mode, unsigned scoringTypePreference) {
    // Both parts must hold: preference 2 in GAME_MODE_TOURNAMENT gives false.
    return mode == GAME_MODE_PLAY_BRIDGE && (scoringTypePreference == 2 || scoringTypePreference == 3);
}

// The decisions on the road of a deal from the end of the auction to the
// next deal, apart from the windows that carry them out: how the play's end
// is handled in each game mode, what each button of the deal-complete window
// leads to, what that window offers, how a deal is scored and what comes
// after the score sheet, and the dealer and vulnerability of each deal of a
// four-deal game. The game window gathers the facts; these tables decide.
#pragma once

#include "engine/model/seats.h"
#include "engine/scoring/raw_score.h"
#include "engine/supervisor/supervisor_codes.h"
#include "kit/four_char_code.h"
#include "orvell/base/orvell_state.h"

// Whether a deal's auction begins at once, without the start-bidding
// question: in the replay at the other table, a bridge match, convention
// practice, a tournament, a four-deal game, with "AlwaysBidForContract",
// and for a library deal entered, edited or replayed (stages 2, 3 and 5).
struct sStartBiddingFacts {
    eGameMode gameMode = GAME_MODE_PLAY_BRIDGE;
    bool duplicateReplay = false;
    int chicagoDeal = 0;
    bool alwaysBidForContract = false;
    int pplStage = 0;
};
bool uSkipStartBidding(sStartBiddingFacts const& facts);

// The buttons and captions of the deal-complete window.
struct sDealCompleteFacts {
    eGameMode gameMode = GAME_MODE_PLAY_BRIDGE;
    int pplStage = 0;          // the deal-library stage
    int chicagoDeal = 0;       // 0 outside a four-deal game
    bool duplicateReplay = false;  // the second pass of a duplicate deal
};

struct sDealCompleteLook {
    bool replayEnabled = true;
    bool nextDealEnabled = true;
    bool saveEnabled = true;
    // A library deal replayed: the next-deal button reads the commentary.
    bool commentaryInsteadOfNextDeal = false;
    // One deal at a time (tournaments, challenges): the score button plays another.
    bool playAgainInsteadOfScore = false;
};

sDealCompleteLook uDealCompleteLook(sDealCompleteFacts const& facts);

// What the end of the play leads to, by game mode and library stage.
enum eEndOfPlayRoute : int {
    END_OF_PLAY_LIBRARY_EDIT,   // editing a library deal: the library takes over
    END_OF_PLAY_CHALLENGE,      // the commentary, then the next challenge
    END_OF_PLAY_SCORE,          // scored at once, no window
    END_OF_PLAY_DEAL_COMPLETE,  // the deal-complete window
};
eEndOfPlayRoute uEndOfPlayRoute(eGameMode mode, int pplStage);

// What the deal flow does with the command that closed the deal-complete window.
enum eDealCompleteAction : int {
    DEAL_COMPLETE_NOTHING,
    DEAL_COMPLETE_NEXT_DEAL,       // the 'Deal' command: skip to the next deal
    DEAL_COMPLETE_COMMENTARY,      // a replayed library deal: its commentary, then the session ends
    DEAL_COMPLETE_REPLAY,          // 'RpDl'
    DEAL_COMPLETE_SCORE,           // 'ScDl'
    DEAL_COMPLETE_STORE,           // into a deal library
    DEAL_COMPLETE_END_SESSION,     // back to the opening screen
};
eDealCompleteAction uDealCompleteAction(tFourCharCode command, int pplStage);

// How a deal is scored by the supervisor's score type, outside tournaments.
enum eScoreSheet : int {
    SCORE_SHEET_DUPLICATE,  // the duplicate sheet: 'ok  ' or 'Deal'
    SCORE_SHEET_RUBBER,     // the rubber sheet
    SCORE_SHEET_NOTE,       // the score in a note, then the session ends
};
eScoreSheet uScoreSheet(eDealScoreType scoreType);
// The step that follows the score sheet's answer.
eCommandVariety uStepAfterScoreSheet(eScoreSheet sheet, tFourCharCode answer);

// The answer No to "skip to the next deal?": nothing, the deal set up again
// (its auction had not begun), or back to the finished deal's window.
enum eNextDealRefused : int { NEXT_DEAL_REFUSED_NOTHING, NEXT_DEAL_REFUSED_START_DEAL, NEXT_DEAL_REFUSED_BACK_TO_DEAL };
eNextDealRefused uNextDealRefused(int tableState, bool biddingPanelHidden);

// The dealer and vulnerability of deal 1-4 of a four-deal game.
struct sChicagoBoard {
    ePlayer dealer = NORTH;
    bool nsVulnerable = false;
    bool ewVulnerable = false;
};
sChicagoBoard uChicagoBoard(int deal);
// A four-deal game is played in play bridge with "ScoringType" 2 (duplicate) or 3 (rubber).
bool uChicagoScoring(eGameMode mode, unsigned scoringTypePreference);

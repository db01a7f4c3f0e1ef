// Rules of the road of a deal that the game window applies: how far one
// take-back goes, what the auction-over panel offers, and which question a
// claim asks. The window gathers the facts; these decide.
#pragma once

#include "orvell/base/orvell_state.h"

// The table after one step back.
struct sTakeBackFacts {
    int state = DURING_CARDPLAY;
    bool personToAct = false;        // the seat on turn is one a person plays
    bool autoPlaySingletons = true;  // the preference
    int tricksComplete = 0;
    int cardsInTrick = 0;
    bool singletonInSuitLed = false;  // the seat on turn holds exactly one card of the suit led
};
// True when the take-back steps back once more: it ends at the last point
// where a person had a real choice (never a singleton that would be played
// for them, never with twelve or more tricks complete), or at the start of
// the auction.
bool uTakeBackGoesOn(sTakeBackFacts const& f);

// The auction just ended.
struct sAuctionOverFacts {
    bool contract = true;          // false: passed out
    bool personSideDeclares = false;  // the declarer or the dummy is a seat a person plays
    eGameMode gameMode = GAME_MODE_PLAY_BRIDGE;
    bool duplicateReplay = false;
    bool autoPlay = false;
    int pplStage = 0;
};
// What the panel offers besides going on.
struct sAuctionOverChoices {
    bool changeCall = true;
    bool rebid = true;
    bool playAsDeclarer = false;
    bool exitTitle = false;      // the play-as-declarer button reads "Exit" (convention practice)
    bool nextDealTitle = false;  // OK reads "Next Deal" (convention practice)
};
sAuctionOverChoices uAuctionOverChoices(sAuctionOverFacts const& f);

// The numbered text of the claim question for the tricks a side can be sure of.
int uClaimQuestion(int sureTricks);

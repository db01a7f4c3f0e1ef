/*
 * Answers each question from the facts passed in and keeps no state, so the caller gathers them
 * afresh each time. Earlier returns and later assignments win, which makes the order of the tests
 * part of the rules.
 */
#include "orvell/table/deal_rules.h"

bool uTakeBackGoesOn(sTakeBackFacts const& f) {
    bool const inPlay = f.state == START_OF_CARDPLAY || f.state == DURING_CARDPLAY || f.state == END_OF_CARDPLAY;
    // Must precede the test for a person on turn, which would end the take-back here.
    if (inPlay && f.autoPlaySingletons && f.personToAct && f.cardsInTrick > 0 && f.singletonInSuitLed) return true;
    if (inPlay && f.tricksComplete >= 12) return true;
    if (f.personToAct || f.state <= START_OF_AUCTION) return false;
    return true;
}

sAuctionOverChoices uAuctionOverChoices(sAuctionOverFacts const& f) {
    sAuctionOverChoices c;
    c.playAsDeclarer = f.contract && f.gameMode == GAME_MODE_PLAY_BRIDGE && !f.duplicateReplay && !f.personSideDeclares;
    if (f.duplicateReplay || f.autoPlay) c.playAsDeclarer = c.changeCall = c.rebid = false;
    if (f.pplStage == 2 || f.pplStage == 3) c.playAsDeclarer = c.changeCall = false;
    if (f.gameMode == GAME_MODE_CHALLENGES) c.playAsDeclarer = c.changeCall = c.rebid = false;
    if (f.gameMode == GAME_MODE_BRIDGE_MATCH) c.playAsDeclarer = c.changeCall = false;
    if (f.gameMode == GAME_MODE_CONVENTIONS_PRACTICE) {
        // Set last, so this holds even for a passed-out deal.
        c.playAsDeclarer = c.exitTitle = c.nextDealTitle = true;
        c.changeCall = false;
    }
    return c;
}

int uClaimQuestion(int sureTricks) { return sureTricks <= 0 ? 8131 : sureTricks == 1 ? 8129 : 8130; }

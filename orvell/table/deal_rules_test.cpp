/*
 * Checks the rules by calling them with made-up facts, without a window or a deal. The two larger
 * tests loop over tables of cases, whose facts come from small lambdas that start from the
 * header's defaults and set what matters. A changed default in the header can therefore change
 * what a row tests.
 */
#include <gtest/gtest.h>

#include "orvell/table/deal_rules.h"

TEST(DealRules, ATakeBackEndsWhereAPersonLastHadARealChoice) {
    struct Case {
        const char* what;
        sTakeBackFacts facts;
        bool goesOn;
    };
    // Thirteen tricks give END_OF_CARDPLAY and fewer give DURING_CARDPLAY, so the state and the
    // trick count agree in each row.
    auto play = [](bool person, int tricks, int inTrick, bool singleton, bool pref = true) {
        sTakeBackFacts f;
        f.state = tricks == 13 ? END_OF_CARDPLAY : DURING_CARDPLAY;
        f.personToAct = person;
        f.tricksComplete = tricks;
        f.cardsInTrick = inTrick;
        f.singletonInSuitLed = singleton;
        f.autoPlaySingletons = pref;
        return f;
    };
    auto auction = [](int state, bool person) {
        sTakeBackFacts f;
        f.state = state;
        f.personToAct = person;
        return f;
    };
    // With one card in the trick and the preference on, a person's singleton answers true; with
    // the preference off, the same facts fall through to the test for a person on turn and answer
    // false. With no card in the trick there is no suit led, so the singleton rule cannot apply.
    // The start of the auction answers false even with the computer on turn, as there is nothing
    // earlier to go back to.
    Case const cases[] = {
        {"a person to play", play(true, 5, 2, false), false},
        {"the computer to play", play(false, 5, 2, false), true},
        {"a person's singleton that would be played for them", play(true, 5, 1, true), true},
        {"the same singleton without automatic singletons", play(true, 5, 1, true, false), false},
        {"a person to lead, with a singleton somewhere", play(true, 5, 0, true), false},
        {"a person to play with twelve tricks complete", play(true, 12, 0, false), true},
        {"the end of the play", play(true, 13, 0, false), true},
        {"the first card of the play, the computer on lead", auction(START_OF_CARDPLAY, false), true},
        {"the computer to call", auction(DURING_AUCTION, false), true},
        {"a person to call", auction(DURING_AUCTION, true), false},
        {"the start of the auction, the computer to call", auction(START_OF_AUCTION, false), false},
    };
    // EXPECT_EQ lets the loop continue after a failure, and the streamed text names the row that
    // failed.
    for (Case const& c : cases) EXPECT_EQ(uTakeBackGoesOn(c.facts), c.goesOn) << c.what;
}

TEST(DealRules, TheAuctionOverPanelOffersWhatTheGameAllows) {
    struct Case {
        const char* what;
        sAuctionOverFacts facts;
        bool changeCall, rebid, playAsDeclarer, exitTitle;
    };
    auto facts = [](eGameMode mode, bool contract = true, bool personSide = false) {
        sAuctionOverFacts f;
        f.gameMode = mode;
        f.contract = contract;
        f.personSideDeclares = personSide;
        return f;
    };
    sAuctionOverFacts replay = facts(GAME_MODE_PLAY_BRIDGE);
    replay.duplicateReplay = true;
    sAuctionOverFacts autoPlay = facts(GAME_MODE_PLAY_BRIDGE);
    autoPlay.autoPlay = true;
    sAuctionOverFacts editing = facts(GAME_MODE_DEAL_LIBRARY);
    // Stage 2 withdraws changeCall but leaves rebid, unlike a duplicate replay, which withdraws
    // both.
    editing.pplStage = 2;
    Case const cases[] = {
        {"play bridge, the computer declares", facts(GAME_MODE_PLAY_BRIDGE), true, true, true, false},
        {"play bridge, the person's side declares", facts(GAME_MODE_PLAY_BRIDGE, true, true), true, true, false, false},
        {"play bridge, passed out", facts(GAME_MODE_PLAY_BRIDGE, false), true, true, false, false},
        {"the deal generator", facts(GAME_MODE_DEAL_GENERATOR), true, true, false, false},
        {"duplicate replay", replay, false, false, false, false},
        {"automatic play", autoPlay, false, false, false, false},
        {"editing a library deal", editing, false, true, false, false},
        {"challenges", facts(GAME_MODE_CHALLENGES), false, false, false, false},
        {"a bridge match", facts(GAME_MODE_BRIDGE_MATCH), false, true, false, false},
        {"convention practice, passed out", facts(GAME_MODE_CONVENTIONS_PRACTICE, false), false, true, true, true},
    };
    for (Case const& c : cases) {
        sAuctionOverChoices const got = uAuctionOverChoices(c.facts);
        EXPECT_EQ(got.changeCall, c.changeCall) << c.what;
        EXPECT_EQ(got.rebid, c.rebid) << c.what;
        EXPECT_EQ(got.playAsDeclarer, c.playAsDeclarer) << c.what;
        EXPECT_EQ(got.exitTitle, c.exitTitle) << c.what;
        // Compared with the exitTitle column too, because convention practice sets both titles
        // together.
        EXPECT_EQ(got.nextDealTitle, c.exitTitle) << c.what;
    }
}

// Tests both sides of each boundary, 0 to 1 and 1 to 2; all 13 tricks share the text used for 2.
TEST(DealRules, TheClaimQuestionCountsTheSureTricks) {
    EXPECT_EQ(uClaimQuestion(0), 8131);  // concede
    EXPECT_EQ(uClaimQuestion(1), 8129);
    EXPECT_EQ(uClaimQuestion(2), 8130);
    EXPECT_EQ(uClaimQuestion(13), 8130);
}

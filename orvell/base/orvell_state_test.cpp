/*
 * Checks the random generator, then drives a whole session without windows: building the table,
 * dealing, bidding, play, claims, statistics files and tournament starts. Most session tests set
 * the options first, build the table from them, fill m_command and step; they then compare the
 * session's fields, the messages gathered in log and the message boxes gathered in boxes. Options
 * have to be set before the table is built, since the table takes its persons, scoring and deal
 * source from them. The statistics and tournament tests also work on real files in the program's
 * folders and read those back.
 */
#include "orvell/base/orvell_state.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/model/calls.h"
#include "engine/model/deal_text.h"
#include "kit/localization.h"
#include "orvell/base/orvell_folders.h"
#include "orvell/base/orvell_state_test_support.h"
#include "orvell/base/orvell_utils.h"

namespace {

namespace fs = std::filesystem;
using Messages = std::vector<std::string>;

// XOR with this value turns a generator state into the stored seed and back again. A test that
// wants the generator to start from state 1 therefore stores 1 ^ kMask, never 1 itself.
constexpr int32_t kMask = 85001562;

// The expected numbers follow from state * 16807 mod 2147483647. From 1 the draws are 16807, then
// 16807 * 16807 = 282475249, then 1622650073. The seed written back is the drawn value masked
// again, so each call continues from the last. From 2147483646, which is -1 in this modulus, the
// draw is 2147483647 - 16807 = 2147466840.
TEST(Ran0, MinimalStandardSequenceThroughTheMaskedSeed) {
    int32_t seed = 1 ^ kMask;
    EXPECT_EQ(ran0(&seed), 16807);
    EXPECT_EQ(seed, 16807 ^ kMask);
    EXPECT_EQ(ran0(&seed), 282475249);
    EXPECT_EQ(ran0(&seed), 1622650073);
    // The largest state stays within 32 bits.
    seed = 2147483646 ^ kMask;
    EXPECT_EQ(ran0(&seed), 2147466840);
    // An unmasked 0 is the generator's fixed point.
    seed = 0 ^ kMask;
    EXPECT_EQ(ran0(&seed), 0);
    EXPECT_EQ(ran0(&seed), 0);
}

// Adds nothing to SessionFixture; it only gives these tests a suite name of their own.
class Session : public SessionFixture {};

TEST_F(Session, ConstructionLeavesTheOpeningScreenAndADealNumberFromTheSeed) {
    COrvellState& session = State();
    EXPECT_EQ(session.m_command.m_variety, CV_NEXT_DEAL_NORMAL);
    EXPECT_EQ(session.m_tableState, NEVER_CORRECTLY_CONSTRUCTED);
    EXPECT_EQ(session.m_gameMode, GAME_MODE_NONE);
    EXPECT_EQ(session.m_guiDealSource, GUI_DEAL_SOURCE_ASK_NUMBER);
    EXPECT_EQ(session.m_dealSource.m_sourceType, DS_CONSECUTIVE);
    // The exact number depends on the seed, so only the lower bound is checked. The generator
    // yields 0 only from its fixed point, and a deal number of 0 would look like no number at all.
    EXPECT_GE(session.m_dealSource.m_firstDealNumber, 1);
    EXPECT_EQ(session.m_modifiedHandSeat, NO_PLAYER);
    EXPECT_EQ(session.m_dealRecord.m_dealer, NO_PLAYER);
    // INVALID_BID means that no contract has been reached yet. It differs from PASS, which the
    // record holds after a passed-out deal.
    EXPECT_EQ(session.m_dealRecord.m_contract, INVALID_BID);
    EXPECT_EQ(session.m_tableSupervisor, nullptr);
}

// Each row pairs an option and the new-numbers switch with the engine kind expected. An option
// value outside the enum, such as 42, falls back to DS_CONSECUTIVE, and so do the deal list and
// the ask-number choice. A given deal stays DS_SPECIFIED even with new numbers on, because it has
// no new-number kind of its own.
TEST_F(Session, DealSourceOptionBecomesTheEngineKind) {
    struct {
        eGuiDealSource option;
        bool newNumbers;
        eDealSourceType kind;
    } const cases[] = {
        {GUI_DEAL_SOURCE_GIVEN, false, DS_SPECIFIED},           {GUI_DEAL_SOURCE_RANDOM, false, DS_CONSECUTIVE},
        {GUI_DEAL_SOURCE_21_TO_25, false, DS_POINTS_21_25},     {GUI_DEAL_SOURCE_26_TO_32, false, DS_POINTS_26_32},
        {GUI_DEAL_SOURCE_33_OR_MORE, false, DS_POINTS_33_PLUS}, {GUI_DEAL_SOURCE_DEAL_LIST, false, DS_CONSECUTIVE},
        {GUI_DEAL_SOURCE_ASK_NUMBER, false, DS_CONSECUTIVE},    {GUI_DEAL_SOURCE_NOTRUMP, false, DS_NOTRUMP},
        {static_cast<eGuiDealSource>(42), false, DS_CONSECUTIVE},
        {GUI_DEAL_SOURCE_GIVEN, true, DS_SPECIFIED},            {GUI_DEAL_SOURCE_RANDOM, true, DS_NEW_CONSECUTIVE},
        {GUI_DEAL_SOURCE_33_OR_MORE, true, DS_NEW_POINTS_33_PLUS}, {GUI_DEAL_SOURCE_NOTRUMP, true, DS_NEW_NOTRUMP},
        {GUI_DEAL_SOURCE_DEAL_LIST, true, DS_NEW_CONSECUTIVE},
    };
    COrvellState& session = State();
    for (auto const& c : cases) {
        options.SetUsingNewDealNumbers(c.newNumbers);
        // The seed is put back to state 1 for every row. Otherwise each row would go on from the
        // draws of the row before and the fixed expected numbers would hold for the first row
        // only.
        session.m_randomSeed = 1 ^ kMask;
        OrvellUtils::uSetTSDealSource(session, c.option);
        EXPECT_EQ(session.m_dealSource.m_sourceType, c.kind) << c.option << " " << c.newNumbers;
        // This relies on the order of the enum: the kinds up to DS_NOTRUMP use the short number
        // and the DS_NEW_ kinds after it use the long one. A new kind placed elsewhere would take
        // the wrong branch here.
        if (c.kind <= DS_NOTRUMP) {
            EXPECT_EQ(session.m_dealSource.m_firstDealNumber, 16807) << c.option;  // one draw
        } else {
            // The short number is cleared for the new kinds, so that only one of the two numbers
            // is set at a time.
            EXPECT_EQ(session.m_dealSource.m_firstDealNumber, 0);
            // Three draws d1, d2, d3 written as d1, d3, d2.
            EXPECT_EQ(session.m_dealSource.m_firstNewDealNumber.mGetString(), "168071622650073282475249");
        }
    }
    // A first draw above 536447377 is reduced modulo 536447373.
    session.m_randomSeed = 282475249 ^ kMask;
    // From state 282475249 the first draw is 1622650073, and 1622650073 - 3 * 536447373 =
    // 13307954. The next draws are 984943658 and 1144108930. Written first, third, second they
    // give 13307954, 1144108930, 984943658, joined without padding. Only the first draw is
    // reduced.
    OrvellUtils::uSetTSDealSource(session, GUI_DEAL_SOURCE_RANDOM);
    EXPECT_EQ(session.m_dealSource.m_firstNewDealNumber.mGetString(), "133079541144108930984943658");
}

TEST_F(Session, TableIsBuiltFromTheOptions) {
    SetPersons(false, true, false, false);
    options.SetPreferredScoringMethod(RUBBER_SCORING);
    CreateTable();
    COrvellState& session = State();
    ASSERT_NE(session.m_tableSupervisor, nullptr);
    ASSERT_NE(session.m_threadCommunicator, nullptr);
    EXPECT_EQ(session.m_tableState, READY_FOR_ANY_DEAL);
    EXPECT_EQ(session.m_scoreType, RUBBER_SCORING);
    EXPECT_EQ(session.m_tableSupervisor->m_scoreType, RUBBER_SCORING);
    EXPECT_TRUE(session.m_tableSupervisor->m_permanentHumanSeats[EAST]);
    EXPECT_FALSE(session.m_tableSupervisor->m_permanentHumanSeats[SOUTH]);
    // The table holds a deal source of its own, so the number has to reach
    // m_tableSupervisor->m_dealSource as well as the session's. 16807 is the first draw from state
    // 1.
    EXPECT_EQ(session.m_tableSupervisor->m_dealSource.m_firstDealNumber, 16807);
    EXPECT_EQ(OrvellUtils::uGetNumberOfPermanentHumans(session), 1);
    // A second call keeps the table.
    CTableSupervisor const* const table = session.m_tableSupervisor.get();
    // The call still returns true, and the unchanged pointer shows that nothing was rebuilt.
    // Callers may call mCreateTS before each use without losing the deal under way.
    EXPECT_TRUE(session.mCreateTS());
    EXPECT_EQ(session.m_tableSupervisor.get(), table);

    session.mKillTS();
    EXPECT_EQ(session.m_tableSupervisor, nullptr);
    EXPECT_EQ(session.m_threadCommunicator, nullptr);
    // Killing the table also resets the state and the pending command, so that the next step
    // cannot run a command left from the old table. The count of persons must cope with a null
    // supervisor and answers 0.
    EXPECT_EQ(session.m_tableState, NEVER_CORRECTLY_CONSTRUCTED);
    EXPECT_EQ(session.m_command.m_variety, CV_NEXT_DEAL_NORMAL);
    EXPECT_EQ(OrvellUtils::uGetNumberOfPermanentHumans(session), 0);
    EXPECT_TRUE(boxes.GetShown().empty());
}

TEST_F(Session, ATableThatCannotBeBuiltIsReported) {
    // A negative bidding level makes the supervisor refuse its construction. The supervisor object
    // is kept all the same, so a non-null m_tableSupervisor does not prove that the table is
    // usable; the return value of mCreateTS tells that.
    State().m_pairProfiles[EAST_WEST].m_playingLevel.m_biddingLevel = -1;
    EXPECT_FALSE(State().mCreateTS());
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("TS"));
    EXPECT_EQ(boxes.GetShown()[0].request.explanation, QStringLiteral("Could not construct TS!"));
    EXPECT_NE(State().m_tableSupervisor, nullptr);  // stays in place, as the windows expect
}

// Plays a deal through the session with the computer at every seat: one deal
// with the computers' own auction, one with a contract given for them to play.
TEST_F(Session, WholeDealsWithComputersAtEverySeat) {
    SetPersons(false, false, false, false);
    CreateTable();
    COrvellState& session = State();

    Run(CV_NEXT_DEAL_NORMAL);
    // The whole list is compared, so the order of the messages matters and an extra one fails the
    // test. A new deal sends no UCtr, and it sends KPTm to stop a play timer left from the deal
    // before.
    EXPECT_EQ(log.Take(), (Messages{"UVis", "UHds", "UPTx", "KPTm"}));
    EXPECT_EQ(session.m_tableState, START_OF_AUCTION);
    EXPECT_TRUE(OrvellUtils::uInAutoPlay(session));
    EXPECT_EQ(session.m_dealRecord.m_dealer, session.m_tableSupervisor->m_dealer);  // the record follows the deal
    StepUntil(END_OF_DEAL);
    EXPECT_FALSE(OrvellUtils::uInAutoPlay(session));
    // The computers' own auction: a passed-out deal, or a contract played to the last trick.
    if (session.m_dealRecord.m_contract != PASS) {
        EXPECT_EQ(session.m_dealRecord.m_currentTrick, 13);
    }

    // The next deal, played in four spades by South.
    Run(CV_INITIALIZE_DEAL);
    StepUntil(READY_FOR_ANY_DEAL, 3);
    DealInContract(SOUTH, FOUR_SPADES, DOUBLED);
    log.Take();

    // The opening lead shows the table's cards; every card updates hands,
    // centre and play text; the end of each trick waits for a click.
    Run(CV_STEP_FORWARD);
    EXPECT_EQ(log.Take(), (Messages{"UVis", "UHds", "UCtr", "UPTx"}));
    // After a single card the suit led and the suit of the last card played must agree. Later in a
    // trick they can differ, which is why this is checked only here.
    EXPECT_EQ(OrvellUtils::uSuitLed(session), OrvellUtils::GetLastCardPlayed(session).suit);
    int tricksSeen = 0;
    while (session.m_tableState == DURING_CARDPLAY) {
        // A successful step leaves the command that should come next in m_command, and the loop
        // simply runs that one. It would never end if a step failed without being noticed, hence
        // the check of the error code right after it.
        Run(session.m_command.m_variety);
        ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR);
        Messages const heard = log.Take();
        // The position counts the cards in the trick under way and returns to 0 with the fourth.
        // Read after the step, 0 therefore means that the card just played completed a trick.
        bool const trickDone = session.m_tableSupervisor->mGetPositionInTrick() == 0;
        if (trickDone) {
            ++tricksSeen;
            EXPECT_EQ(heard, (Messages{"UVis", "UHds", "UCtr", "UPTx", "WClk"})) << "trick " << tricksSeen;
            sCard const last = OrvellUtils::GetLastCardPlayed(session);
            // Tricks and positions in the play array count from 0, and tricksSeen has already been
            // raised. After the first trick it is 1, so the card compared is at trick 0, position
            // 3, the fourth card of that trick.
            EXPECT_EQ(last, session.m_tableSupervisor->mGetPlayArray(tricksSeen - 1, 3));
        } else {
            EXPECT_EQ(heard, (Messages{"UVis", "UHds", "UCtr", "UPTx"}));
        }
    }
    // The opening lead was played before the loop but completes no trick, so the loop still sees
    // all 13 tricks end.
    EXPECT_EQ(tricksSeen, 13);
    EXPECT_EQ(session.m_tableState, END_OF_CARDPLAY);
    EXPECT_EQ(session.m_dealRecord.m_currentTrick, 13);
    EXPECT_EQ(session.m_dealRecord.m_contract, FOUR_SPADES);
    Run(CV_SCORE_THIS_DEAL);
    // Scoring changes no card on the table, so only the play timer is stopped and nothing is
    // redrawn.
    EXPECT_EQ(log.Take(), (Messages{"KPTm"}));
    EXPECT_EQ(session.m_tableState, END_OF_DEAL);
    EXPECT_TRUE(boxes.GetShown().empty());
}

// After a failure m_command keeps its variety and the listeners hear nothing, so the windows go on
// showing the table as it was. The user is told through one message box that carries the name of
// the error code.
TEST_F(Session, AFailedStepIsShownAndChangesNothingElse) {
    SetPersons(false, false, true, false);
    CreateTable();
    COrvellState& session = State();
    Run(CV_NEXT_DEAL_NORMAL);
    log.Take();
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", deal));
    session.m_command.m_variety = CV_PLAY;  // no card play during the auction
    session.m_command.m_deal = deal;
    session.m_command.m_explained = true;
    session.mStep(true);
    EXPECT_EQ(session.m_lastErrorCode, NO_PLAY_DURING_AUCTION);
    EXPECT_EQ(session.m_command.m_variety, CV_PLAY);
    EXPECT_TRUE(log.Take().empty());
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("NO_PLAY_DURING_AUCTION"));
    EXPECT_EQ(boxes.GetShown()[0].request.type, kMessageBoxOK);
    // A full deal and an explanation are used once, even by a failed step.
    EXPECT_FALSE(session.m_command.m_explained);
    EXPECT_EQ(session.m_command.m_deal, CDeal());

    // A partial deal stays with the command.
    CDeal partial;
    // Only North's 13 cards are set, so this deal does not count as full. The variety is still
    // CV_PLAY, so the same refused command runs again, and this time the deal must outlive the
    // step. Clearing it would lose hands that were entered only in part.
    partial.mSetHand(NORTH, deal.mGetHand(NORTH));
    session.m_command.m_deal = partial;
    session.mStep(true);
    EXPECT_EQ(session.m_command.m_deal, partial);
}

TEST_F(Session, NextDealRecordsItsNumberInTheDealSource) {
    SetPersons(false, false, false, false);
    CreateTable(12345);
    COrvellState& session = State();
    Run(CV_NEXT_DEAL_NORMAL);
    long const first = session.m_tableSupervisor->m_dealNumber;
    // The deal source follows the deal actually dealt, which need not carry the number that the
    // search started from.
    EXPECT_EQ(session.m_dealSource.m_firstDealNumber, first);

    // A specified deal carrying no number leaves the deal source alone.
    StepUntil(END_OF_DEAL);
    Run(CV_INITIALIZE_DEAL);
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", deal));
    session.m_command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    session.m_command.m_deal = deal;
    session.m_command.m_player = NORTH;
    session.mStep(true);
    ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR);
    // Copying the missing number over the source would wipe out the place that the numbered deals
    // had reached. Both the short and the long number are checked, since either could be
    // overwritten.
    EXPECT_EQ(session.m_dealSource.m_firstDealNumber, first);
    EXPECT_FALSE(session.m_dealSource.m_firstNewDealNumber.mNonZero());
}

TEST_F(Session, HoldingsAsDealtAndTheLastCardsInHand) {
    SetPersons(false, false, false, false);
    // The preference is stored before mCreateTS, because the table takes its deal source when it
    // is built.
    store.SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_GIVEN));
    ASSERT_TRUE(State().mCreateTS());
    COrvellState& session = State();
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", deal));
    session.m_command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    session.m_command.m_deal = deal;
    session.m_command.m_player = NORTH;
    session.mStep(true);
    ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR) << uErrorCodes[session.m_lastErrorCode];

    using OrvellUtils::uCreateSuitString;
    // Each hand holds one whole suit and three voids, so full and empty holdings can both be
    // checked. The T of the deal text is shown as 10. A void is shown as a dash with a symbol or
    // with no prefix, but as nothing at all after a letter, as in "C: ".
    EXPECT_EQ(uCreateSuitString(session, NORTH, SPADES, SUIT_SYMBOL_LETTER).GetUTF8(), "S: AKQJ1098765432");
    EXPECT_EQ(uCreateSuitString(session, EAST, HEARTS, SUIT_SYMBOL_SYMBOL).GetUTF8(), "\u2661 AKQJ1098765432");
    EXPECT_EQ(uCreateSuitString(session, WEST, CLUBS, SUIT_SYMBOL_NONE).GetUTF8(), "AKQJ1098765432");
    EXPECT_EQ(uCreateSuitString(session, NORTH, HEARTS, SUIT_SYMBOL_SYMBOL).GetUTF8(), "\u2661 \u2014");
    EXPECT_EQ(uCreateSuitString(session, NORTH, DIAMONDS, SUIT_SYMBOL_NONE).GetUTF8(), "\u2014");
    EXPECT_EQ(uCreateSuitString(session, NORTH, CLUBS, SUIT_SYMBOL_LETTER).GetUTF8(), "C: ");
    NLocalization::SetLanguage(QStringLiteral("fr"));
    // The honours follow the language, AKQJ becoming ARDV in French, while the digits stay.
    // English is put back at once because the language is shared by the whole process and would
    // leak into later tests.
    EXPECT_EQ(uCreateSuitString(session, SOUTH, DIAMONDS, SUIT_SYMBOL_SYMBOL).GetUTF8(), "\u2662 ARDV1098765432");
    NLocalization::SetLanguage(QStringLiteral("en"));

    EXPECT_EQ(OrvellUtils::uGetLastCardInHand(session, SOUTH), sCard(DIAMONDS, 8191));
    EXPECT_EQ(OrvellUtils::GetLastCardPlayed(session), sCard(NO_SUIT, 0));
    // With no card played uSuitLed answers CLUBS, while GetLastCardPlayed answers NO_SUIT. CLUBS
    // from uSuitLed therefore proves a club lead only once a card is on the table.
    EXPECT_EQ(OrvellUtils::uSuitLed(session), CLUBS);
}

TEST_F(Session, TheClaimQuestionComesFromTheSupervisorsOwnClaim) {
    SetPersons(false, false, false, false);
    store.SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_GIVEN));
    ASSERT_TRUE(State().mCreateTS());
    COrvellState& session = State();
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", deal));
    session.m_command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    session.m_command.m_deal = deal;
    session.m_command.m_player = NORTH;
    session.mStep(true);
    session.m_command.m_variety = CV_SPECIFY_CONTRACT;
    // North declares seven spades holding all thirteen. East leads a heart, South and West can
    // only discard, and North ruffs. North is then on lead with 12 spades, which gives the claim
    // of 12 tricks below.
    session.m_command.m_contract = sContract{NORTH, SEVEN_SPADES, UNDOUBLED};
    session.mStep(true);
    // Before card play nobody claims.
    EXPECT_EQ(OrvellUtils::uGetClaimMessage(session).GetUTF8(),
              "None wants to claim 13 tricks. Do you wish to allow the claim?\n\n");
    for (int card = 0; card < 4; ++card) Run(CV_STEP_FORWARD);
    ASSERT_EQ(session.m_tableSupervisor->mGetPlayer(), NORTH);  // ruffed the lead
    std::string const text = OrvellUtils::uGetClaimMessage(session).GetUTF8();
    // Searching backwards from position 0 can match only at the start of the text, so this tests
    // the beginning and leaves the rest of the explanation open.
    EXPECT_EQ(text.rfind("North wants to claim 12 tricks. Do you wish to allow the claim?\n\nTrumps are drawn.  ", 0), 0u)
        << text;
}

TEST_F(Session, NextDealRecordsTheTwentyNineDigitNumberWithNewDealNumbers) {
    options.SetUsingNewDealNumbers(true);
    SetPersons(false, false, false, false);
    CreateTable();
    COrvellState& session = State();
    EXPECT_EQ(session.m_dealSource.m_sourceType, DS_NEW_CONSECUTIVE);
    Run(CV_NEXT_DEAL_NORMAL);
    ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR);
    EXPECT_EQ(session.m_dealSource.m_firstNewDealNumber.mGetString(), session.m_tableSupervisor->mGetNewDealNumber().mGetString());
    // Needed beside the comparison above, which would also hold if both numbers had stayed zero.
    EXPECT_TRUE(session.m_dealSource.m_firstNewDealNumber.mNonZero());
}

// The first four cards complete a trick, after which the session waits for a click. Stepping back
// must end that wait, hence FClk. Only the messages that matter here are looked up, not the whole
// list.
TEST_F(Session, StepBackAndClaimBroadcasts) {
    SetPersons(false, false, false, false);
    CreateTable();
    COrvellState& session = State();
    DealInContract(NORTH, THREE_NOTRUMPS, UNDOUBLED);
    for (int card = 0; card < 4; ++card) Run(CV_STEP_FORWARD);
    ASSERT_EQ(session.m_tableSupervisor->mGetTrickNumber(), 1);
    log.Take();

    Run(CV_STEP_BACK);
    ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR);
    Messages heard = log.Take();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "FClk"), heard.end());

    while (session.m_tableSupervisor->mGetPositionInTrick() != 0) Run(CV_STEP_FORWARD);
    log.Take();
    session.m_command.m_variety = CV_CLAIM;
    session.m_command.m_partnership = NORTH_SOUTH;
    // mGetTrickNumber counts from 0 and so equals the number of finished tricks at a trick
    // boundary. With one trick done the claim is for 13 - 1 = 12, all that remain. The loop above
    // first plays on to a boundary so that no trick is left half played.
    session.m_command.m_claimTricks = 13 - session.m_tableSupervisor->mGetTrickNumber();
    session.mStep(true);
    ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR) << uErrorCodes[session.m_lastErrorCode];
    heard = log.Take();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "UHds"), heard.end());
    // A claim ends the play without a trick to look at, so it must not start a wait for a click.
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "WClk"), heard.end());
}

TEST_F(Session, ReachingTheLastCriticalTrickOfAReplayIsAnnouncedOnce) {
    SetPersons(false, false, true, false);  // a person at the table: not an automatic play
    CreateTable();
    COrvellState& session = State();
    DealInContract(EAST, TWO_HEARTS, UNDOUBLED);
    session.m_pplReplayMode = COrvellState::kReplayToLastCriticalTrick;
    // The record is refreshed from the table after each step; the critical trick is the window's to set.
    for (int step = 0; step < 40 && session.m_tableSupervisor->mGetTrickNumber() < 3; ++step) {
        // Set again before each step, as the refresh would otherwise drop it. The loop ends when
        // trick number 3 is reached; the limit of 40 steps only keeps a table that makes no
        // progress from hanging the test.
        session.m_dealRecord.m_lastCriticalTrick = 2;
        // CV_PLAY needs a card named by the person, and this test names none. CV_AUTOMATIC_NEXT
        // lets the program choose the card instead.
        if (session.m_command.m_variety == CV_PLAY) session.m_command.m_variety = CV_AUTOMATIC_NEXT;
        session.mStep(true);
        ASSERT_EQ(session.m_lastErrorCode, TS_NO_ERROR);
    }
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{QStringLiteral("You have now made all critical plays.")}));
    // The mode moves on once the message has been shown, which is what keeps later steps from
    // showing it again.
    EXPECT_EQ(session.m_pplReplayMode, COrvellState::kReplayCriticalPlaysMade);
}

// ---------------------------------------------------------------- statistics

class Statistics : public SessionFixture {
protected:
    // Returns -1 for a file that cannot be read, so that it is not mistaken for a valid file with
    // 0 deals.
    static int DealsInFile(NFile const& file) {
        CMasterStatistics read;
        return read.mReadFromFileName(file.GetPath().string()) ? read.mDealsRecorded() : -1;
    }
    // Opened as binary so that the bytes compare exactly. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string Contents(fs::path const& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(Statistics, LoadedAtStartAndSavedAfterEachDeal) {
    for (int seat = NORTH; seat <= WEST; ++seat) options.SetPlayerStatsEnabled(static_cast<ePlayer>(seat), seat == SOUTH);
    SetPersons(false, false, true, false);
    CreateTable();
    COrvellState& session = State();
    session.mLoadStatisticsOfEnabledSeats();
    NFile const south = COrvellState::uStatisticsFile(SOUTH);
    EXPECT_EQ(south.GetName().GetUTF8(), "South.txt");
    EXPECT_EQ(south.GetParent(), OrvellFolders::GetUserStatisticsDir());
    // Loading a seat without a file writes an empty one at once, before any deal is played. A seat
    // whose option is off gets no file.
    EXPECT_EQ(DealsInFile(south), 0);  // started at once
    EXPECT_FALSE(COrvellState::uStatisticsFile(NORTH).Exists());
    EXPECT_TRUE(session.m_statistics[SOUTH].m_enabled);
    EXPECT_TRUE(session.m_statistics[SOUTH].m_autoWrite);
    EXPECT_FALSE(session.m_statistics[NORTH].m_enabled);

    Run(CV_NEXT_DEAL_NORMAL);
    StepUntil(END_OF_DEAL);
    EXPECT_EQ(DealsInFile(south), 1);
    Run(CV_INITIALIZE_DEAL);
    Run(CV_NEXT_DEAL_NORMAL);
    StepUntil(END_OF_DEAL);
    EXPECT_EQ(DealsInFile(south), 2);

    // A new session reads what the last one saved.
    state.reset();
    // The old session is gone, so the count of 2 can come only from the file.
    State().mLoadStatistics(SOUTH);
    EXPECT_EQ(State().m_statistics[SOUTH].mDealsRecorded(), 2);
    EXPECT_TRUE(boxes.GetShown().empty());
}

// The seats' shown names are translated but the file names are not; otherwise a change of language
// would start new files and hide the old ones. Four different names in the set also show that no
// two seats share a file.
TEST_F(Statistics, FileNamesDoNotDependOnTheLanguage) {
    NLocalization::SetLanguage(QStringLiteral("de"));
    std::set<std::string> names;
    for (int seat = NORTH; seat <= WEST; ++seat) {
        names.insert(COrvellState::uStatisticsFile(static_cast<ePlayer>(seat)).GetName().GetUTF8());
    }
    NLocalization::SetLanguage(QStringLiteral("en"));
    EXPECT_EQ(names, (std::set<std::string>{"North.txt", "East.txt", "South.txt", "West.txt"}));
}

TEST_F(Statistics, AnUnreadableFileIsKeptAsideAndTheUserIsTold) {
    NFile const south = COrvellState::uStatisticsFile(SOUTH);
    {
        std::ofstream out(south.GetPath(), std::ios::binary);
        out << "not statistics at all\n";
    }
    NLocalization::SetLanguage(QStringLiteral("de"));
    State().mLoadStatistics(SOUTH);
    NLocalization::SetLanguage(QStringLiteral("en"));

    // The unreadable file is renamed by adding ".bad" to its full name, South.txt becoming
    // South.txt.bad, with its bytes unchanged. A new file with 0 deals takes its place, so
    // statistics go on being kept and written.
    fs::path const aside = south.GetPath().string() + ".bad";
    EXPECT_EQ(Contents(aside), "not statistics at all\n");
    EXPECT_EQ(DealsInFile(south), 0);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    // The message is built while the language is German, so it names the seat Süd, although the
    // file beside it is still South.txt.
    EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("Fehler beim Lesen der Statistik für Süd."));
    EXPECT_EQ(boxes.GetShown()[0].request.explanation,
              QStringLiteral("Die unlesbare Datei wurde als %1 aufbewahrt.").arg(QString::fromStdString(aside.string())));
    EXPECT_EQ(boxes.GetShown()[0].request.type, 17);
    EXPECT_TRUE(State().m_statistics[SOUTH].m_enabled);
    EXPECT_TRUE(State().m_statistics[SOUTH].m_autoWrite);
}

TEST_F(Statistics, AFileThatCanNeitherBeReadNorSetAsideIsNeverWritten) {
    // A folder in the file's place cannot be read as statistics, and is never moved.
    NFile const south = COrvellState::uStatisticsFile(SOUTH);
    ASSERT_TRUE(south.CreateDirectory());
    State().mLoadStatistics(SOUTH);
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{QStringLiteral("Error reading the statistics for South.")}));
    // The message names the file that was left.
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.explanation,
              QStringLiteral("The file %1 cannot be read and was left as it is.").arg(QString::fromStdString(south.GetPath().string())));
    EXPECT_TRUE(State().m_statistics[SOUTH].m_enabled);
    // The seat's statistics are still counted in memory, but automatic writing stays off.
    // mStopStatistics, which otherwise writes once more, must then leave the file's place alone
    // and show no second box.
    EXPECT_FALSE(State().m_statistics[SOUTH].m_autoWrite);
    State().mStopStatistics(SOUTH);
    EXPECT_TRUE(south.IsDirectory());
    EXPECT_EQ(boxes.GetShown().size(), 1u);
}

TEST_F(Statistics, APipeOrADeviceInTheFilesPlaceIsSetAsideUnread) {
    // Neither is opened (a pipe would wait for a writer, the device never end); each is moved aside, named.
    NFile const south = COrvellState::uStatisticsFile(SOUTH);
    fs::path const aside = south.GetPath().string() + ".bad";
    for (bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link to a device");
        // fs::remove only returns false for a missing path, so the first pass may call it too. The
        // second pass needs it: the new South.txt of the first pass would make create_symlink
        // throw.
        fs::remove(aside);
        fs::remove(south.GetPath());
        boxes.Clear();
        if (pipe) {
            ASSERT_EQ(mkfifo(south.GetPath().c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", south.GetPath());
        }
        State().mLoadStatistics(SOUTH);
        // symlink_status looks at the link itself. Plain status would follow it to the device and
        // could not show that the link was what had been moved.
        EXPECT_EQ(pipe ? fs::is_fifo(fs::symlink_status(aside)) : fs::is_symlink(fs::symlink_status(aside)), true);
        EXPECT_EQ(DealsInFile(south), 0);
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].request.text, QStringLiteral("Error reading the statistics for South."));
        EXPECT_EQ(boxes.GetShown()[0].request.explanation,
                  QStringLiteral("The unreadable file was kept as %1.").arg(QString::fromStdString(aside.string())));
        EXPECT_TRUE(State().m_statistics[SOUTH].m_autoWrite);
    }
}

TEST_F(Statistics, ClearStopAndFailedWritesAreReported) {
    SetPersons(false, false, true, false);
    CreateTable();
    COrvellState& session = State();
    session.mLoadStatistics(SOUTH);
    Run(CV_NEXT_DEAL_NORMAL);
    StepUntil(END_OF_DEAL);
    NFile const south = COrvellState::uStatisticsFile(SOUTH);
    ASSERT_EQ(DealsInFile(south), 1);

    // Clearing resets both the count in memory and the file. Resetting only one would bring the
    // old deals back at the next load or the next write.
    session.mClearStatistics(SOUTH);
    EXPECT_EQ(DealsInFile(south), 0);
    EXPECT_EQ(session.m_statistics[SOUTH].mDealsRecorded(), 0);

    session.mStopStatistics(SOUTH);
    EXPECT_FALSE(session.m_statistics[SOUTH].m_enabled);
    EXPECT_FALSE(session.m_statistics[SOUTH].m_autoWrite);
    EXPECT_TRUE(boxes.GetShown().empty());

    // The folder gone and a file in its place: every write fails, and the user hears of it once.
    session.mLoadStatistics(SOUTH);
    // With a plain file where the folder belongs, South.txt cannot be created, so each later write
    // fails. The statistics were loaded before this, so the failure lies in the writing and not in
    // the reading.
    fs::path const folder = south.GetParent().GetPath();
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    Run(CV_INITIALIZE_DEAL);
    Run(CV_NEXT_DEAL_NORMAL);
    StepUntil(END_OF_DEAL);
    Run(CV_INITIALIZE_DEAL);
    Run(CV_NEXT_DEAL_NORMAL);
    StepUntil(END_OF_DEAL);
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{QStringLiteral("Error saving the statistics for South.")}));
    session.mStopStatistics(SOUTH);
    // Two finished deals gave a single box, because a repeated automatic failure is not reported
    // again. Stopping writes once more at the user's request and reports its own failure, which
    // makes the second box.
    EXPECT_EQ(boxes.GetTexts().size(), 2u);
}

// ---------------------------------------------------------------- tournaments

TEST(TournamentType, TheMethodIsTheWholeFirstLine) {
    struct {
        const char* text;
        eTournamentScoringMethod method;
    } const cases[] = {
        {"B", TOURNAMENT_BUTLER_IMPS},        {"b\n", TOURNAMENT_BUTLER_IMPS},
        {" Butler \r\n", TOURNAMENT_BUTLER_IMPS}, {"C", TOURNAMENT_CROSS_IMPS},
        {"c\r", TOURNAMENT_CROSS_IMPS},       {"cross\nb\n", TOURNAMENT_CROSS_IMPS},
        {"matchpoints\n", TOURNAMENT_MATCHPOINTS}, {"Club\n", TOURNAMENT_MATCHPOINTS},
        {"", TOURNAMENT_MATCHPOINTS},         {"\nB\n", TOURNAMENT_MATCHPOINTS},
        {"bc", TOURNAMENT_MATCHPOINTS},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(COrvellState::uTournamentScoringMethod(QByteArray(c.text)), c.method) << '"' << c.text << '"';
    }
}

class Tournament : public SessionFixture {
protected:
    // Binary mode keeps the line ends just as given, which the test with carriage returns depends
    // on.
    static void Write(NFile const& file, std::string const& text) {
        std::ofstream out(file.GetPath(), std::ios::binary);
        out << text;
    }
    // Two boards, three recorded pairs in one stratum.
    static constexpr const char* kScores =
        "2 3 0 recorded at the club\n"
        "1\n"
        "0 3 1 2 3\n"
        "Club session\n"
        "Board 1\n"
        "Pair  NS   EW\n"
        "  1 420     \n"
        "  2 450     \n"
        "  3       50\n"
        "Board 2\n"
        "Pair  NS   EW\n"
        "  1 100     \n"
        "  2 200     \n"
        "  3 300     \n";
};

TEST_F(Tournament, SessionFromTheLocalFolderWithItsTypeFile) {
    SetPersons(false, false, true, false);
    CreateTable();
    NFile const local = OrvellFolders::GetLocalTournamentsDir();
    // The t before the extension marks the tournament file, and its companions carry an s there
    // instead. Clubt.dat thus leads to Clubs.dat for the scores, Clubs.typ for the method and
    // Clubs.sav for the saved session.
    Write(local.GetChild("Clubt.dat"), "tournament");
    Write(local.GetChild("Clubs.dat"), kScores);
    Write(local.GetChild("Clubs.typ"), "B");  // no line end
    ASSERT_TRUE(State().BeginTournamentSession("Clubt.dat"));
    COrvellState& session = State();
    EXPECT_EQ(session.m_tournamentFilePath, local.GetChild("Clubt.dat").GetPath().string());
    EXPECT_EQ(session.m_tournamentScoringMethod, TOURNAMENT_BUTLER_IMPS);
    // The method also has to reach a table that already exists, or its deals would be scored in
    // the old way.
    EXPECT_EQ(session.m_tableSupervisor->m_scoreType, BUTLER_IMP_SCORING);
    EXPECT_EQ(session.m_tournamentSavePath,
              OrvellFolders::GetUserTournamentScoresDir().GetChild("Clubs.sav").GetPath().string());
    EXPECT_EQ(session.m_tournamentScoreSource, local.GetChild("Clubs.dat").GetPath().string());
    ASSERT_NE(session.m_tournamentSession, nullptr);
    EXPECT_TRUE(session.m_tournamentSession->m_valid);
    EXPECT_EQ(session.m_tournamentSession->m_numberOfBoards, 2);
    EXPECT_TRUE(boxes.GetShown().empty());
    session.EndTournamentSession();
    EXPECT_EQ(session.m_tournamentSession, nullptr);
}

TEST_F(Tournament, ScoreTextWithCarriageReturnsIsGivenAsText) {
    NFile const local = OrvellFolders::GetLocalTournamentsDir();
    std::string scores = kScores;
    // The file then has no line feed at all. The session turns the line ends into line feeds and
    // keeps the text itself, so m_tournamentScoreSource holds either a path, as in the test
    // before, or the scores as text.
    for (char& c : scores) if (c == '\n') c = '\r';
    Write(local.GetChild("Macs.dat"), scores);
    // Neither Mact.dat nor Macs.typ was written. The session starts all the same, and without a
    // type file the method is matchpoints.
    ASSERT_TRUE(State().BeginTournamentSession("Mact.dat"));
    EXPECT_EQ(State().m_tournamentScoringMethod, TOURNAMENT_MATCHPOINTS);
    EXPECT_EQ(State().m_tournamentScoreSource, kScores);
    EXPECT_TRUE(State().m_tournamentSession->m_valid);
}

TEST_F(Tournament, MissingScoreFileAndNamesOutsideTheFolder) {
    ASSERT_TRUE(State().BeginTournamentSession("Nonet.dat"));
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{QStringLiteral("Can't find score file!")}));
    ASSERT_NE(State().m_tournamentSession, nullptr);
    // A missing score file does not make BeginTournamentSession return false. The caller gets true
    // and a session that is not valid, so m_valid has to be checked as well.
    EXPECT_FALSE(State().m_tournamentSession->m_valid);

    // The first three names contain a path and could lead out of the tournament folders. "t.dat"
    // has nothing before its suffix letter, and the empty name has no suffix at all.
    for (const char* name : {"../Clubt.dat", "sub/Clubt.dat", "/tmp/Clubt.dat", "t.dat", ""}) {
        EXPECT_FALSE(State().BeginTournamentSession(name)) << name;
    }
}

}  // namespace

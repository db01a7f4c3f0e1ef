/*
 * Exercises CTableSupervisor by sending it commands and checking what comes back and what state it
 * is left in. Every command goes through Step, which splits the packed answer into a suggested
 * next command and an error; Drive loops on those suggestions to carry a computer-run table
 * forward unaided. The public fields of the table are read, and in places written, directly, so
 * the tests depend on their meaning as well as on the answers. Each test builds its own table, and
 * order matters inside it: a deal must be dealt before calls, a contract fixed before cards, and a
 * deal finished before it is scored. The deal source tests go partly below the command level and
 * call the dealing methods themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bidding/core/chart_test_charts.h"
#include "engine/model/deal_text.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// Both halves of one mStep answer. The suggestion is filled in even when the command was refused,
// so a test can check that a refusal still tells the user what to do next.
struct sResult {
    eCommandVariety next;
    eTableSupervisorErrorCode error;
};

sResult Step(CTableSupervisor& table, const sCommand& command)
{
    // mStep returns two values in one 64-bit word: the suggested command in the low 32 bits and
    // the error in the high 32. For example 0x0000000D00000002 splits into error 13 and suggestion
    // 2. The mask must come off before the cast, or the error bits would be part of the value
    // turned into a command.
    const uint64_t packed = table.mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
    return {static_cast<eCommandVariety>(packed & 0xFFFFFFFFu), static_cast<eTableSupervisorErrorCode>(packed >> 32)};
}

sResult Step(CTableSupervisor& table, eCommandVariety variety)
{
    sCommand command;
    // Everything but the variety keeps its default value, so this overload suits commands that
    // take no argument, or tests in which the command is refused before its argument matters.
    command.m_variety = variety;
    return Step(table, command);
}

// Builds a table with the same system on both convention cards. The plain int parameters are cast
// to the enums of the constructor: score type 1 is the one under which the tests read the rubber
// sheet, and 2 the one under which they read the duplicate sheet. The statistics go in by
// reference because the tests look for the records afterwards in the object they passed, which
// must therefore outlive the table.
std::unique_ptr<CTableSupervisor> Table(eDealSourceType source, int scoreType,
                                        CFixedLenVecPlayer4<bool> human = CFixedLenVecPlayer4<bool>(false, false,
                                                                                                    false, false),
                                        CFixedLenVecPlayer4<CMasterStatistics>& statistics =
                                            CTableSupervisor::m_unkeptStatistics,
                                        long firstNumber = 1, int dealerType = 0, int bestHand = 0,
                                        eBiddingConventionCardValue system = STANDARD_AMERICAN)
{
    sDealSourceSpecification dealSource(source);
    dealSource.m_firstDealNumber = firstNumber;
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // The loop variable has to be a reference, or the system would be set on a copy and both
    // partnerships would keep their default card.
    for (sPairProfile& profile : profiles) profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);
    return std::make_unique<CTableSupervisor>(dealSource, static_cast<eDealScoreType>(scoreType), human, profiles,
                                              static_cast<eDealerType>(dealerType),
                                              static_cast<eBestHandType>(bestHand), false,
                                              CFixedLenVecPlayer4<bool>(false, false, false, false), true, statistics);
}

// Feeds the supervisor its own suggestions, from the one it holds, until it
// suggests `until` again (or a step fails); returns the states passed through.
std::vector<int> Drive(CTableSupervisor& table, eCommandVariety until, int maxSteps = 400)
{
    // The starting state is the first entry, so a result reads as the whole path and not just the
    // changes. Driving a fresh table begins with 1, a table whose contract has just been specified
    // begins with 6.
    std::vector<int> states{table.m_state};
    sCommand command;
    // Only the variety is carried from suggestion to command. A suggested CV_CALL or CV_PLAY would
    // go out with a default call or card, so Drive is meant for tables on which the computer acts
    // for all seats, or where the rest was handed over first.
    command.m_variety = table.m_nextVariety;
    // The first pass ignores `until`, because a table may already be suggesting it: a fresh one
    // suggests CV_NEXT_DEAL_NORMAL, and a full round trip ends when that comes up again. Reaching
    // maxSteps ends the loop without a failure of its own, so callers check the states or fields
    // afterwards.
    for (int i = 0; i < maxSteps && (i == 0 || command.m_variety != until); ++i) {
        const sResult result = Step(table, command);
        EXPECT_EQ(result.error, TS_NO_ERROR) << "variety " << command.m_variety << " in state " << states.back();
        // A refused command would in general be suggested and refused again, so the loop stops at
        // the first error, leaving one failure message and not hundreds.
        if (result.error != TS_NO_ERROR) break;
        // Steps that stay in the same state add nothing. Four passes in a row therefore show as a
        // single 4 in the list, and a repeated number would mean that the table left the state and
        // came back.
        if (states.back() != table.m_state) states.push_back(table.m_state);
        command.m_variety = result.next;
    }
    return states;
}

TEST(TableSupervisorStep, AllComputerDealIsPassedOutAndScored)
{
    // Deal 86: no hand opens by the Standard American charts, so every call is a pass.
    auto table = Table(DS_CONSECUTIVE, 4, CFixedLenVecPlayer4<bool>(false, false, false, false),
                       CTableSupervisor::m_unkeptStatistics, 86, 0, 0, STANDARD_AMERICAN);
    EXPECT_EQ(table->m_nextVariety, CV_NEXT_DEAL_NORMAL);
    const std::vector<int> states = Drive(*table, CV_NEXT_DEAL_NORMAL, 20);
    // The path is dealt (3), first pass (4), fourth pass (8, with no card play in between), scored
    // (11), initialized (1). That takes seven commands: one deal, four calls, one score and one
    // initialize, well inside the limit of 20.
    EXPECT_EQ(states, (std::vector<int>{1, 3, 4, 8, 11, 1}));
    EXPECT_EQ(table->m_numCalls, 0);  // the deal was left for the next one
    EXPECT_EQ(table->m_dealNumber, 86);
    EXPECT_EQ(table->m_rawScore, 0);
    EXPECT_FALSE(table->m_hintCallFallback);
}

TEST(TableSupervisorStep, AllComputerDealStartsWithTheChartsOpening)
{
    // Deal 1: North and East pass, South (AT632.Q8.K964.A4, 13 HCP) opens 1S,
    // West overcalls 2C and North raises to 2S: the responding chart answers
    // the overcall too.
    auto table = Table(DS_CONSECUTIVE, 4);
    // Driving stops before the score command is sent. Going on to CV_INITIALIZE_DEAL would reset
    // m_numCalls to 0, as the passed-out deal shows, and the auction could not be inspected any
    // more.
    Drive(*table, CV_SCORE_THIS_DEAL);
    // North deals board 1, so index 0 is North, 1 East, 2 South, 3 West and 4 North again. With 2S
    // as the fifth call, three more passes are needed to end the auction, hence at least eight
    // calls. The assertion stops the test before the entries are read if the auction broke off
    // early.
    ASSERT_GT(table->m_numCalls, 6);
    EXPECT_EQ(table->m_calls[2], ONE_SPADE);
    EXPECT_EQ(table->m_callChartNames[2], "Opening");
    EXPECT_EQ(table->m_callInfos[2].m_type, TYPE_OPENING_BID);
    EXPECT_EQ(table->m_calls[3], TWO_CLUBS);
    EXPECT_EQ(table->m_calls[4], TWO_SPADES);
    EXPECT_EQ(table->m_callChartNames[4], "RespSuit");
    EXPECT_NE(table->m_contract, 0);
}

TEST(TableSupervisorStep, ComputerCallsAndExplanationsComeFromTheCharts)
{
    auto table = Table(DS_CONSECUTIVE, 4);
    Step(*table, CV_NEXT_DEAL_NORMAL);

    // North (J75.AJ964.5.J1072, 9 HCP) passes by the opening chart, which
    // also explains the pass.
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);
    ASSERT_EQ(table->m_numCalls, 1);
    EXPECT_EQ(table->m_calls[0], PASS);
    EXPECT_FALSE(table->m_hintCallFallback);
    EXPECT_EQ(table->m_callChartNames[0], "Opening");
    EXPECT_EQ(table->m_callInfos[0].m_alternatives.size(), 1u);
    EXPECT_FALSE(table->m_callInfos[0].m_denied.empty());

    {
        // A chart that opens 1NT and one that explains it.
        CTestComputeChart opening(-1, "SupervisorTest", true, ONE_NOTRUMP);
        CCallInfo explanation;
        explanation.m_convention = 42;
        CTestInterpChart explaining(-1, true, explanation);
        EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);
        ASSERT_EQ(table->m_numCalls, 2);
        EXPECT_EQ(table->m_calls[1], ONE_NOTRUMP);
        EXPECT_FALSE(table->m_hintCallFallback);
        EXPECT_EQ(table->m_callChartNames[1], "SupervisorTest");
        EXPECT_EQ(table->m_callInfos[1].m_convention, 42);
        // The explanation handed to the chart sets only m_convention. The call itself is filled in
        // on the way to the table's record, so a chart need not repeat which call it is
        // explaining.
        EXPECT_EQ(table->m_callInfos[1].m_call, ONE_NOTRUMP);

        // A chart that fails: the supervisor passes in its place.
        opening.m_walk = [](CBiddingSituation const&, CTestMarks&, bool const&, std::string&) -> int {
            // A string literal is thrown, so the exception has type const char* and a handler for
            // std::exception alone would not catch it. The supervisor must absorb it, report no
            // error, make a pass and mark that pass in m_hintCallFallback.
            throw "SupervisorTest::mRootNodeCall";
        };
        EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);
        ASSERT_EQ(table->m_numCalls, 3);
        EXPECT_EQ(table->m_calls[2], PASS);
        EXPECT_TRUE(table->m_hintCallFallback);
    }
}

TEST(TableSupervisorStep, SpecifiedContractIsPlayedOutAndScored)
{
    auto table = Table(DS_CONSECUTIVE, 4);
    Step(*table, CV_NEXT_DEAL_NORMAL);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    // Specifying a contract replaces the auction: the table goes straight from the start of the
    // auction to the start of card play, with West to lead against South.
    contract.m_contract = sContract{SOUTH, THREE_NOTRUMPS, UNDOUBLED};
    const sResult result = Step(*table, contract);
    EXPECT_EQ(result.error, TS_NO_ERROR);
    EXPECT_EQ(result.next, CV_STEP_FORWARD);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);

    const std::vector<int> states = Drive(*table, CV_INITIALIZE_DEAL);
    EXPECT_EQ(states, (std::vector<int>{6, 7, 8, 11}));
    // m_trick counts finished tricks from 0, so it stands at 13, one past the last valid index,
    // once the deal has been played out.
    EXPECT_EQ(table->m_trick, 13);
    EXPECT_EQ(table->m_tricksWon[0] + table->m_tricksWon[1], 13);
    const int tricks = table->m_tricksWon[NORTH_SOUTH];
    // How many tricks the computer players take depends on their card rules, so the expected score
    // is worked out from the count actually reached. The test checks the scoring and stays valid
    // when the play changes.
    const int expected = CRawScore::mRawScore(SOUTH, 3, NOTRUMP, tricks, UNDOUBLED, table->m_vulnerable[0],
                                              table->m_vulnerable[1]);
    EXPECT_EQ(table->m_rawScore, expected);
    EXPECT_FALSE(table->m_hintCardFallback);  // the last card came from the rules too
}

// Partnerships that play at random: every card after the opening lead comes
// from the seat's computer player through its after-lead situation; the lead
// rules are not built, so the opening lead is the fallback card.
TEST(TableSupervisorStep, RandomPlayersPlayEveryCardAfterTheLead)
{
    sDealSourceSpecification dealSource(DS_CONSECUTIVE);
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // Both sides must be set, because declarer's side and the defenders each play by their own
    // profile. A side left at its default would choose its cards in another way and the test would
    // no longer cover all four seats.
    profiles[NORTH_SOUTH].m_randomPlay = true;
    profiles[EAST_WEST].m_randomPlay = true;
    CTableSupervisor table(dealSource, RAW_SCORING, CFixedLenVecPlayer4<bool>(false, false, false, false), profiles,
                           DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
                           CFixedLenVecPlayer4<bool>(false, false, false, false), true,
                           CTableSupervisor::m_unkeptStatistics);
    Step(table, CV_NEXT_DEAL_NORMAL);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{SOUTH, FOUR_SPADES, UNDOUBLED};
    ASSERT_EQ(Step(table, contract).error, TS_NO_ERROR);
    int fallbacks = 0, cards = 0;
    // The limit on cards lies above 52 so that a surplus card would show up as a wrong count
    // below. A limit of exactly 52 would hide it.
    while (table.m_trick < 13 && cards < 60) {
        // Cards played so far, as one number. It is the same whether a full trick is held as four
        // cards in trick 2 or as no cards in trick 3: 2 * 4 + 4 and 3 * 4 + 0 are both 12. A step
        // that only turns to the next trick therefore leaves it unchanged and is not counted as a
        // card.
        const int before = table.m_trick * 4 + table.m_cardsInTrick;
        ASSERT_EQ(Step(table, CV_STEP_FORWARD).error, TS_NO_ERROR);
        if (table.m_trick * 4 + table.m_cardsInTrick == before) continue;
        ++cards;
        // The flag describes the latest card only, so it has to be read after each step and added
        // up. Reading it once at the end would tell nothing about the earlier 51 cards.
        fallbacks += table.m_hintCardFallback ? 1 : 0;
    }
    EXPECT_EQ(cards, 52);
    EXPECT_EQ(fallbacks, 0);  // the random lead and every random card
    EXPECT_EQ(table.m_tricksWon[NORTH_SOUTH] + table.m_tricksWon[EAST_WEST], 13);
}

TEST(TableSupervisorStep, DuplicateReplayLandsInTheSheet)
{
    // Deal 337, North deals: no hand opens by the Standard American charts.
    auto table = Table(DS_CONSECUTIVE, 2, CFixedLenVecPlayer4<bool>(false, false, true, false),
                       CTableSupervisor::m_unkeptStatistics, 337, 0, 0, STANDARD_AMERICAN);
    Step(*table, CV_NEXT_DEAL_NORMAL);
    // North passes (computer), East passes, South (the user) opens 1NT, West
    // passes, North asks with Stayman, East passes, South jumps to 3NT and
    // passes from then on.
    Step(*table, CV_STEP_FORWARD);
    Step(*table, CV_STEP_FORWARD);
    sCommand call;
    call.m_variety = CV_CALL;
    call.m_call = ONE_NOTRUMP;
    EXPECT_EQ(Step(*table, call).error, TS_NO_ERROR);
    // Three steps cover West, North and East, the computer seats between one call of South and the
    // next.
    for (int i = 0; i < 3; ++i) Step(*table, CV_STEP_FORWARD);
    call.m_call = THREE_NOTRUMPS;
    EXPECT_EQ(Step(*table, call).error, TS_NO_ERROR);
    call.m_call = PASS;
    // The auction ends and West, a computer seat, leads.
    for (int i = 0; i < 40 && table->m_nextVariety != CV_PLAY; ++i) {
        if (table->m_nextVariety == CV_CALL)
            EXPECT_EQ(Step(*table, call).error, TS_NO_ERROR);
        else
            Step(*table, table->m_nextVariety);
    }
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);
    EXPECT_EQ(table->m_declarer, SOUTH);
    // North was set up as a computer seat. Once South, the user, is declarer, dummy counts as a
    // human seat too, and this is why the loop below has to supply North's cards.
    EXPECT_TRUE(table->m_humanSeats[NORTH]);
    // The user plays declarer's and dummy's cards; the computer the defenders'.
    sCommand play;
    while (table->m_state == START_OF_CARDPLAY || table->m_state == DURING_CARDPLAY) {
        if (table->m_nextVariety == CV_PLAY) {
            play.m_variety = CV_PLAY;
            const tHand& hand = table->m_hands.m_hands[table->m_playerToAct];
            // Follow the suit of the trick's first card, or begin with clubs when leading. If the
            // hand is void there, the search goes up from clubs to the first suit that holds a
            // card. It relies on the seat to act having at least one card, since nothing else ends
            // that inner loop.
            int suit = table->m_cardsInTrick > 0 ? table->m_plays(table->m_trick, 0).suit : CLUBS;
            if (hand.m_holdings[suit] == 0)
                for (suit = CLUBS; hand.m_holdings[suit] == 0; ++suit) {
                }
            // A holding is a bit mask with one bit per rank, and x & -x keeps only the lowest set
            // bit: 10100 becomes 00100. The result is the lowest card of the suit in the form in
            // which sCard takes its rank.
            play.m_card = sCard(static_cast<eSuit>(suit), hand.m_holdings[suit] & -hand.m_holdings[suit]);
            ASSERT_EQ(Step(*table, play).error, TS_NO_ERROR);
        } else {
            ASSERT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);
        }
    }
    EXPECT_EQ(Step(*table, CV_SCORE_THIS_DEAL).next, CV_INITIALIZE_DEAL);
    EXPECT_TRUE(table->m_duplicateScore.m_secondTableNext);
    // Initializing does not open a new deal here, because the board still has to be played at the
    // second table. The first contract is kept in m_firstTableContract while the rest of the deal
    // is set back.
    EXPECT_EQ(Step(*table, CV_INITIALIZE_DEAL).next, CV_DUPLICATE_REPLAY);
    EXPECT_EQ(table->m_state, READY_FOR_DUPLICATE_REPLAY);
    EXPECT_EQ(table->m_firstTableContract, THREE_NOTRUMPS);

    // Four computer players replay it and pass it out.
    const std::vector<int> replay = Drive(*table, CV_INITIALIZE_DEAL);
    EXPECT_EQ(replay, (std::vector<int>{9, 3, 4, 8, 11}));
    EXPECT_FALSE(table->m_duplicateScore.m_secondTableNext);
    EXPECT_EQ(table->m_duplicateScore.m_boardsCompared, 1);
    const int firstScore = table->m_duplicateScore.m_aTableScore[0];
    // The replay is passed out and scores 0, so the difference between the tables is firstScore -
    // 0 and the IMPs are simply those of the first score.
    EXPECT_EQ(table->m_duplicateScore.m_lastImps, CDuplicateScore::mImps(firstScore));
    EXPECT_EQ(Step(*table, CV_INITIALIZE_DEAL).next, CV_NEXT_DEAL_NORMAL);
}

TEST(TableSupervisorStep, RefusedSupervisorAnswersEveryCommandWith29)
{
    auto table = Table(DS_QUEUE, 0);  // an empty queue is refused
    // The list reaches beyond the valid range of 0 to 33 at both ends. On a working table 34 gives
    // UNKNOWN_COMMAND, but here the constructor's refusal wins, so that check has to come before
    // the one on the variety.
    for (int variety : {0, 2, 21, 22, 33, 34, -1}) {
        sCommand command;
        command.m_variety = static_cast<eCommandVariety>(variety);
        const sResult result = Step(*table, command);
        EXPECT_EQ(result.error, ILLEGAL_CONSTRUCTOR_ARGUMENTS) << variety;
        EXPECT_EQ(result.next, CV_STEP_BACK) << variety;
    }
}

TEST(TableSupervisorStep, RefusalsByState)
{
    auto table = Table(DS_SPECIFIED, 0, CFixedLenVecPlayer4<bool>(true, false, false, false));
    struct Case {
        int variety;
        eTableSupervisorErrorCode error;
    } betweenDeals[] = {
        {CV_CALL, NEED_DEAL_TO_PROCEED},       {CV_PLAY, NEED_DEAL_TO_PROCEED},
        {CV_NEXT_DEAL_NORMAL, NO_NORMAL_ENTERED_DEAL}, {CV_SCORE_THIS_DEAL, NEED_DEAL_TO_PROCEED},
        {CV_INITIALIZE_DEAL, NOT_TIME_TO_INITIALIZE_DEAL}, {CV_SPECIFY_DUMMY, NOT_TIME_TO_SPECIFY_DUMMY},
        {34, UNKNOWN_COMMAND},
    };
    // These are sent with default arguments and must be refused because of the state alone. The
    // state is checked after every one, since a refusal that moved the table would spoil all the
    // cases after it.
    for (const Case& c : betweenDeals) {
        EXPECT_EQ(Step(*table, static_cast<eCommandVariety>(c.variety)).error, c.error) << c.variety;
        EXPECT_EQ(table->m_state, READY_FOR_SPECIFIED_DEAL);
    }

    sCommand deal;
    deal.m_variety = CV_NEXT_DEAL_SPECIFIED;
    deal.m_dealNumber = 1;  // North deals; North is the user's
    ASSERT_EQ(Step(*table, deal).error, TS_NO_ERROR);
    EXPECT_EQ(table->m_nextVariety, CV_CALL);
    const Case inAuction[] = {
        {CV_STEP_FORWARD, NOT_TURN_FOR_COMPUTER}, {CV_PLAY, NO_PLAY_DURING_AUCTION},
        {CV_STEP_BACK, CANNOT_STEP_BACK},          {CV_CLAIM, NO_CLAIM_DURING_AUCTION},
        {CV_SCORE_THIS_DEAL, NOT_TIME_TO_SCORE_THIS_DEAL}, {CV_NEXT_DEAL_SPECIFIED, NOT_TIME_FOR_NEXT_DEAL},
        {CV_DUPLICATE_REPLAY, NOT_TIME_FOR_DUPLICATE_REPLAY}, {CV_LOAD_SCORE, NOT_TIME_TO_LOAD_SCORE},
        {CV_CHANGE_SCORE_METHOD, NOT_TIME_TO_CHANGE_SCORE_METHOD}, {34, UNKNOWN_COMMAND},
    };
    for (const Case& c : inAuction) {
        EXPECT_EQ(Step(*table, static_cast<eCommandVariety>(c.variety)).error, c.error) << c.variety;
        EXPECT_EQ(table->m_state, START_OF_AUCTION);
        // The suggestion must survive refusals too: North, a human seat, is still the one to act,
        // so CV_CALL stays the way forward.
        EXPECT_EQ(table->m_nextVariety, CV_CALL);
    }

    sCommand call;
    call.m_variety = CV_CALL;
    // The list mixes numbers that are no calls with DBL and REDOUBLE, which are real calls but
    // illegal before anyone has bid. All of them get the same error, and the auction stays where
    // it was.
    for (int bad : {21, 117, 3, DBL, REDOUBLE}) {
        call.m_call = bad;
        EXPECT_EQ(Step(*table, call).error, INVALID_HUMAN_CALL) << bad;
    }
    sCommand seat;
    seat.m_variety = CV_MAKE_HUMAN;
    // The seat would be used as an index into arrays of four, so a value that names no seat has to
    // be refused before any lookup. The same holds for the partnership further down, where 2 is
    // one past the last valid index.
    seat.m_player = NO_PLAYER;
    EXPECT_EQ(Step(*table, seat).error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    sCommand level;
    level.m_variety = CV_CHANGE_PLAYING_LEVEL;
    level.m_partnership = static_cast<ePartnership>(2);
    EXPECT_EQ(Step(*table, level).error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{NO_PLAYER, ONE_CLUB, UNDOUBLED};
    EXPECT_EQ(Step(*table, contract).error, INVALID_SPECIFIED_CONTRACT);
    sCommand claim;
    claim.m_variety = CV_CLAIM;
    claim.m_claimTricks = 3;
    EXPECT_EQ(Step(*table, claim).error, NO_CLAIM_DURING_AUCTION);
}

TEST(TableSupervisorStep, ScoreMethodMustBeKnown)
{
    // The two sources start in different states, 1 and 2, and the method may be changed in both,
    // as neither has a deal on the table yet.
    for (eDealSourceType source : {DS_CONSECUTIVE, DS_SPECIFIED}) {
        auto table = Table(source, 4);
        sCommand method;
        method.m_variety = CV_CHANGE_SCORE_METHOD;
        for (int bad : {7, 9, -1}) {
            method.m_scoreMethod = bad;
            EXPECT_EQ(Step(*table, method).error, INVALID_SCORE_METHOD) << bad;
            // The argument is checked before it is stored, so a refused method leaves the score
            // type at 4.
            EXPECT_EQ(table->m_scoreType, 4);
        }
        method.m_scoreMethod = 1;
        EXPECT_EQ(Step(*table, method).error, TS_NO_ERROR);
        EXPECT_EQ(table->m_scoreType, 1);
    }
}

TEST(TableSupervisorStep, RefusedComputerChoiceIsNotOfferedAgain)
{
    auto table = Table(DS_CONSECUTIVE, 4);
    Step(*table, CV_NEXT_DEAL_NORMAL);
    // Puts a ready-made choice where the supervisor keeps the one it has thought out. The next
    // CV_STEP_FORWARD then takes this call without consulting the charts, so an illegal choice can
    // be forced. All three fields are needed: the call counts only when it is ready and not
    // interrupted.
    auto offer = [&](int call) {
        table->m_hintCallReady = true;
        table->m_hintCallInterrupted = false;
        table->m_hintCall = call;
    };
    offer(DBL);  // no bid yet: illegal
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, INTERNAL_ERROR_INVALID_COMPUTER_CALL);
    // Dropping the ready flag is what prevents an endless refusal: with the flag still set, each
    // further step would offer the same illegal call again.
    EXPECT_FALSE(table->m_hintCallReady);
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);  // thought out again
    EXPECT_EQ(table->m_numCalls, 1);

    // The good call in between has cleared the earlier refusal, so this one counts as the first
    // again and is reported as an error. Only a second one directly after it is replaced by a
    // pass.
    offer(REDOUBLE);
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, INTERNAL_ERROR_INVALID_COMPUTER_CALL);
    offer(REDOUBLE);  // refused twice in a row: the always-legal pass is made
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);
    EXPECT_EQ(table->mGetCallArray(1), PASS);

    // The same for cards.
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{SOUTH, FOUR_SPADES, UNDOUBLED};
    Step(*table, contract);
    auto offerCard = [&](sCard card) {
        table->m_hintCardReady = true;
        table->m_hintCardInterrupted = false;
        table->m_hintCard = card;
    };
    // Notrump is no suit of a card, so no hand can hold this one and the play is refused whatever
    // was dealt.
    offerCard(sCard(NOTRUMP, ACE));
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, INTERNAL_ERROR_INVALID_COMPUTER_PLAY);
    offerCard(sCard(NOTRUMP, ACE));
    // After a second refusal a card is still played, just as the pass was made in the auction, and
    // the trick moves on to its second seat.
    EXPECT_EQ(Step(*table, CV_STEP_FORWARD).error, TS_NO_ERROR);
    EXPECT_EQ(table->m_cardsInTrick, 1);
}

TEST(TableSupervisorStep, RuleCardsFollowSuitOrDiscard)
{
    auto table = Table(DS_SPECIFIED, 4);
    sCommand deal;
    deal.m_variety = CV_NEXT_DEAL_SPECIFIED;
    // Hands are listed from North clockwise, with suits in the order spades, hearts, diamonds,
    // clubs. West holds 5 4 3 of clubs, North A K 2, East seven clubs and South none, so a club
    // lead makes two seats follow suit and forces South to discard.
    ASSERT_TRUE(ParsePbnDeal("N:AKQJT9876..A.AK2 5432.A.2.QJT9876 .KQJT9876.KQJT9. .5432.876543.543", deal.m_deal));
    deal.m_player = NORTH;
    ASSERT_EQ(Step(*table, deal).error, TS_NO_ERROR);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{SOUTH, THREE_NOTRUMPS, UNDOUBLED};
    Step(*table, contract);
    sCommand lead;
    // West is a computer seat. Forcing the play lets the test fix the opening lead, without which
    // the following steps would depend on what the lead rules choose.
    lead.m_variety = CV_FORCE_PLAY;
    lead.m_card = sCard(CLUBS, THREE);
    ASSERT_EQ(Step(*table, lead).error, TS_NO_ERROR);  // West leads a club
    Step(*table, CV_STEP_FORWARD);  // North, by declarer's rules, takes the ace at once
    // The first index is the trick and the second the place in the playing order, not the seat.
    // West leads, so 0 is West, 1 North, 2 East and 3 South.
    EXPECT_EQ(table->m_plays(0, 1), sCard(CLUBS, ACE));
    EXPECT_FALSE(table->m_hintCardFallback);
    Step(*table, CV_STEP_FORWARD);  // East follows suit
    EXPECT_EQ(table->m_plays(0, 2).suit, CLUBS);
    EXPECT_FALSE(table->m_hintCardFallback);
    Step(*table, CV_STEP_FORWARD);  // South has no club and discards
    EXPECT_NE(table->m_plays(0, 3).suit, CLUBS);
    EXPECT_FALSE(table->m_hintCardFallback);
}

TEST(TableSupervisorStep, StepBackThroughTheDeal)
{
    auto table = Table(DS_SPECIFIED, 4, CFixedLenVecPlayer4<bool>(true, true, true, true));
    sCommand deal;
    deal.m_variety = CV_NEXT_DEAL_SPECIFIED;
    deal.m_dealNumber = 3;  // South deals
    Step(*table, deal);
    sCommand call;
    call.m_variety = CV_CALL;
    for (int c : {ONE_SPADE, PASS, PASS, PASS}) {
        call.m_call = c;
        ASSERT_EQ(Step(*table, call).error, TS_NO_ERROR);
    }
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    // Taking back the last pass also has to undo what it brought about. Contract and declarer are
    // cleared and the auction is open again with three calls, so that the fourth can be made
    // differently.
    EXPECT_EQ(Step(*table, CV_STEP_BACK).error, TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_AUCTION);
    EXPECT_EQ(table->m_contract, 0);
    EXPECT_EQ(table->m_declarer, NO_PLAYER);
    EXPECT_TRUE(table->m_auctionInProgress);
    EXPECT_EQ(table->m_numCalls, 3);

    // A passed-out deal steps back into the auction.
    call.m_call = PASS;
    // Three steps take back PASS, PASS and ONE_SPADE. With no call left, the state is
    // START_OF_AUCTION again and not DURING_AUCTION.
    Step(*table, CV_STEP_BACK);
    Step(*table, CV_STEP_BACK);
    Step(*table, CV_STEP_BACK);
    EXPECT_EQ(table->m_state, START_OF_AUCTION);
    for (int i = 0; i < 4; ++i) Step(*table, call);
    // Four passes leave no contract, so the deal jumps from the auction over card play to its end.
    // Stepping back must make the same jump and not look for a card to take back.
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(Step(*table, CV_STEP_BACK).error, TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_AUCTION);
    EXPECT_EQ(table->m_numCalls, 3);
}

TEST(TableSupervisorStep, ClaimTooManyIsIgnored)
{
    auto table = Table(DS_CONSECUTIVE, 4);
    Step(*table, CV_NEXT_DEAL_NORMAL);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{NORTH, TWO_HEARTS, UNDOUBLED};
    Step(*table, contract);
    // Sixteen cards are four full tricks, which leaves nine to be claimed. A claim of 10 is one
    // too many: it reports no error and simply changes nothing.
    for (int i = 0; i < 16; ++i) Step(*table, CV_STEP_FORWARD);
    sCommand claim;
    claim.m_variety = CV_CLAIM;
    claim.m_claimTricks = 10;
    claim.m_partnership = EAST_WEST;
    EXPECT_EQ(Step(*table, claim).error, TS_NO_ERROR);
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);
    // Counts near 2^31 must not wrap round in the comparison with the tricks left.
    for (int huge : {INT32_MAX, INT32_MAX - 3}) {
        claim.m_claimTricks = huge;
        EXPECT_EQ(Step(*table, claim).error, TS_NO_ERROR);
        EXPECT_EQ(table->m_state, DURING_CARDPLAY);
        EXPECT_TRUE(table->m_playInProgress);
        EXPECT_EQ(table->m_tricksWon[0] + table->m_tricksWon[1], 4);
    }
    // Exactly the tricks left, the largest claim that counts: 4 + 9 = 13 ends the play.
    claim.m_claimTricks = 9;
    EXPECT_EQ(Step(*table, claim).error, TS_NO_ERROR);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
    EXPECT_EQ(table->m_tricksWon[0] + table->m_tricksWon[1], 13);
}

// The state/command table: one row per variety, one cell per state 1..11.
// "eN" is a refusal with error N; "=" leaves the state; numbers are the states
// the command may lead to.
const char* const kStateTable[34][11] = {
    {"e1", "e1", "4/6/8", "4/6/8", "e12", "e13", "e13", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "e4", "e4", "e4", "7", "7/8", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "4/6/8", "4/6/8", "5/6/8", "7", "7/8", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "=", "=", "e12", "e13", "e13", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "e4", "e4", "e4", "=", "=", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "e6", "3/4", "e12", "3/4", "6/7", "3/4/6/7", "e1", "e1", "e31"},
    {"e1", "e1", "6/8", "6/8", "6/8", "e13", "e13", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "4/6/8", "4/6/8", "5/6/8", "e13", "e13", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "e4", "e4", "e4", "7", "7/8", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "4/6/8", "4/6/8", "5/6/8", "7", "7/8", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "=", "=", "3/4", "=", "=", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "5", "5", "=", "e13", "e13", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "=", "3", "3", "3", "3", "3", "e1", "e1", "e31"},
    {"e1", "e1", "e7", "e7", "e7", "8", "8", "e15", "e1", "e1", "e31"},
    {"e1", "e1", "=", "=", "=", "=", "=", "=", "e1", "e1", "e31"},
    {"e1", "e1", "=", "=", "=", "=", "=", "=", "e1", "e1", "e31"},
    {"=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "="},
    {"=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "="},
    {"e1", "e1", "e8", "e8", "e8", "e8", "e8", "11", "e1", "e1", "e31"},
    {"1/10", "=", "1/2/10", "1/2/10", "1/2/10", "1/2/10", "1/2/10", "1/2/10", "1/2/10", "=", "1/2/10"},
    {"e1", "e1", "e9", "e9", "e9", "e9", "e9", "e9", "3", "e1", "e31"},
    {"3", "e2", "e10", "e10", "e10", "e10", "e10", "e10", "e10", "e16", "e31"},
    {"3", "3", "e10", "e10", "e10", "e10", "e10", "e10", "e10", "3", "e31"},
    {"=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "="},
    {"=", "=", "=", "e11", "e11", "e11", "e11", "e11", "=", "=", "="},
    {"e30", "e30", "e30", "e30", "e30", "e30", "e30", "e30", "e30", "e30", "9/1/2/10"},
    {"e32", "e32", "e32", "e32", "e32", "e32", "=", "e32", "e32", "e32", "e32"},
    {"=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "="},
    {"e1", "e1", "=", "e35", "e35", "e35", "e35", "e35", "e35", "e35", "e35"},
    {"e1", "e1", "e4", "e4", "e4", "7", "7/8", "e15", "e1", "e1", "e31"},
    {"=", "=", "e36", "e36", "e36", "e36", "e36", "e36", "e36", "=", "e36"},
    {"e32", "e32", "e32", "e32", "e32", "e32", "=", "e32", "e32", "e32", "e32"},
    {"e1", "e1", "=", "=", "=", "=", "=", "=", "e1", "e1", "e31"},
    {"=", "=", "e39", "e39", "e39", "e39", "e39", "e39", "e39", "=", "e39"},
};

// A table of four computer players brought to the given state.
std::unique_ptr<CTableSupervisor> TableInState(int state)
{
    // Only duplicate scoring leads to the replay state, so the score type has to be chosen at
    // construction, long before the steps that arrive there.
    const bool duplicate = state == READY_FOR_DUPLICATE_REPLAY;
    // Each kind of source opens the way to certain states. A specified source starts in state 2. A
    // queue with one number is exhausted after one deal and a skip, which gives state 10.
    // Consecutive numbers serve for the others, as they do not run out here.
    sDealSourceSpecification dealSource(state == READY_FOR_SPECIFIED_DEAL ? DS_SPECIFIED
                                  : state == END_OF_NORMAL_DEALS    ? DS_QUEUE
                                                                    : DS_CONSECUTIVE);
    // The one entry is what keeps the queue source from being refused, since an empty queue makes
    // the constructor's arguments illegal. It must stay the only one, or skipping would not reach
    // the end of the deals.
    dealSource.m_dealNumberQueue.mEnqueue(5);
    CFixedLenVecPartnership2<sPairProfile> profiles;
    auto table = std::make_unique<CTableSupervisor>(
        dealSource, static_cast<eDealScoreType>(duplicate ? 2 : 4), CFixedLenVecPlayer4<bool>(false, false, false, false),
        profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
        CFixedLenVecPlayer4<bool>(false, false, false, false), true, CTableSupervisor::m_unkeptStatistics);
    if (state <= READY_FOR_SPECIFIED_DEAL) return table;
    Step(*table, CV_NEXT_DEAL_NORMAL);
    if (state == END_OF_NORMAL_DEALS) Step(*table, CV_SKIP_TO_NEXT_DEAL);
    if (state == DURING_AUCTION) Step(*table, CV_STEP_FORWARD);
    if (state == COMPUTER_CONDUCTED_AUCTION) Step(*table, CV_AUTOCALL_REST);
    // END_OF_NORMAL_DEALS has to be excluded by name: its number, 10, is higher than
    // START_OF_CARDPLAY, but there is no deal in that state to set a contract for.
    if (state >= START_OF_CARDPLAY && state != END_OF_NORMAL_DEALS) {
        sCommand contract;
        contract.m_variety = CV_SPECIFY_CONTRACT;
        contract.m_contract = sContract{NORTH, FOUR_HEARTS, UNDOUBLED};
        Step(*table, contract);
    }
    if (state == DURING_CARDPLAY) Step(*table, CV_STEP_FORWARD);
    if (state == END_OF_CARDPLAY || state == END_OF_DEAL || duplicate) {
        sCommand claim;
        claim.m_variety = CV_CLAIM;
        claim.m_claimTricks = 10;
        Step(*table, claim);
    }
    if (state == END_OF_DEAL || duplicate) Step(*table, CV_SCORE_THIS_DEAL);
    if (duplicate) Step(*table, CV_INITIALIZE_DEAL);
    // Confirms that the setup arrived. Otherwise a wrong step above would show up only as puzzling
    // failures in cells that belong to another state.
    EXPECT_EQ(table->m_state, state);
    return table;
}

TEST(TableSupervisorStep, EveryCellOfTheStateTable)
{
    // Indexed by state number. States run from 1, so the first entry only fills the place of 0. A
    // human seat to act overrides these values further down.
    const eCommandVariety suggestion[12] = {CV_STEP_BACK,        CV_NEXT_DEAL_NORMAL, CV_NEXT_DEAL_SPECIFIED,
                                            CV_STEP_FORWARD,     CV_STEP_FORWARD,     CV_STEP_FORWARD,
                                            CV_STEP_FORWARD,     CV_STEP_FORWARD,     CV_SCORE_THIS_DEAL,
                                            CV_DUPLICATE_REPLAY, CV_NEXT_DEAL_SPECIFIED, CV_INITIALIZE_DEAL};
    for (int state = 1; state <= 11; ++state) {
        for (int variety = 0; variety < 34; ++variety) {
            // A new table for each of the 34 * 11 = 374 cells, because an accepted command may
            // change state, seats or score method and would carry over into the next cell.
            auto table = TableInState(state);
            // One command carries arguments for all the varieties at once, and a variety that has
            // no use for a field ignores it. The values are picked to be acceptable: a claim of 0
            // tricks, for instance, never exceeds the tricks left.
            sCommand command;
            command.m_variety = static_cast<eCommandVariety>(variety);
            command.m_player = SOUTH;
            command.m_dealNumber = 9;
            command.m_contract = sContract{EAST, TWO_SPADES, UNDOUBLED};
            command.m_claimTricks = 0;
            command.m_scoreMethod = 4;
            // Rows follow the numeric order of the command varieties, so a new or moved variety
            // needs its row at the same place. Columns are shifted by one, as state 1 is column 0.
            // Variety 25 in state 11 reads "9/1/2/10", and in the other states "e30".
            const std::string cell = kStateTable[variety][state - 1];
            const sResult result = Step(*table, command);
            const std::string where = std::string(uTS_CommandVariety[variety]) + " in " + uTS_State[state];
            if (cell[0] == 'e') {
                EXPECT_EQ(result.error, std::stoi(cell.substr(1))) << where;
                EXPECT_EQ(table->m_state, state) << where;
            } else if (result.error == TS_NO_ERROR) {
                // Both sides are wrapped in slashes so that whole numbers are compared. State 1
                // looks for "/1/" and does not match the 10 in "/2/10/". An accepted command with
                // several possible ends passes if it reaches one of them; one refused for its
                // argument is not checked against the cell.
                const std::string after = std::to_string(table->m_state);
                if (cell == "=")
                    EXPECT_EQ(table->m_state, state) << where;
                else
                    EXPECT_NE(("/" + cell + "/").find("/" + after + "/"), std::string::npos) << where << " -> " << after;
            }
            EXPECT_EQ(result.next, table->m_nextVariety) << where;
            // Looked up by the state after the command, not by the one it was sent in, as the
            // suggestion is meant for the table as it now stands.
            eCommandVariety expected = suggestion[table->m_state];
            const int toAct = table->m_playerToAct;
            // A command may have made South human, and a human seat to act is asked for a call in
            // states 3 and 4 or a card in 6 and 7. State 5 is left out because the computer makes
            // the calls there whoever sits at the table. The test toAct < 4 must come before the
            // array access, since there may be no seat to act.
            if (table->m_state >= START_OF_AUCTION && table->m_state <= DURING_CARDPLAY &&
                table->m_state != COMPUTER_CONDUCTED_AUCTION && toAct < 4 && table->m_humanSeats[toAct])
                expected = table->m_state <= DURING_AUCTION ? CV_CALL : CV_PLAY;
            EXPECT_EQ(result.next, expected) << where;
        }
    }
}

TEST(TableSupervisorStep, PlayerSupervisorWaitsForDummy)
{
    sDealSourceSpecification dealSource(DS_SPECIFIED);
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // Three seats belong to people and South to the computer, which is also the only seat marked
    // in the second list. The table runs for one player who does not see the other hands.
    CTableSupervisor table(dealSource, static_cast<eDealScoreType>(0), CFixedLenVecPlayer4<bool>(true, true, false, true),
                           profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, true,
                           CFixedLenVecPlayer4<bool>(false, false, true, false), true,
                           CTableSupervisor::m_unkeptStatistics);
    ASSERT_EQ(table.m_state, READY_FOR_SPECIFIED_DEAL);
    CDeal full;
    ASSERT_TRUE(ParsePbnDeal("N:AKQJT9876..A.AK2 5432.A.2.QJT9876 .KQJT9876.KQJT9. .5432.876543.543", full));
    sCommand deal;
    deal.m_variety = CV_NEXT_DEAL_SPECIFIED;
    // Three hands stay empty. This table accepts such a deal, whereas an ordinary one refuses a
    // deal without cards, because here the hidden hands become known only through the play.
    deal.m_deal.m_hands[SOUTH] = full.m_hands[SOUTH];  // only the user's hand is known
    deal.m_player = WEST;
    ASSERT_EQ(Step(table, deal).error, TS_NO_ERROR);
    EXPECT_EQ(table.m_hands.mGetHand(NORTH).mCountTotalLength(), 0);

    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{SOUTH, THREE_NOTRUMPS, UNDOUBLED};
    EXPECT_EQ(Step(table, contract).next, CV_PLAY);  // West, a person, leads
    sCommand dummy;
    dummy.m_variety = CV_SPECIFY_DUMMY;
    dummy.m_deal.m_hands[NORTH] = full.m_hands[NORTH];
    // Dummy is shown only after the opening lead, so naming it now is refused although the
    // contract and therefore dummy's seat are already fixed.
    EXPECT_EQ(Step(table, dummy).error, NOT_TIME_TO_SPECIFY_DUMMY);

    sCommand play;
    play.m_variety = CV_PLAY;
    play.m_card = sCard(HEARTS, FIVE);
    // The lead makes dummy due. Until it is given, both a person's card and a computer step are
    // refused with MUST_SPECIFY_DUMMY, since nobody can play from an unknown hand.
    EXPECT_EQ(Step(table, play).next, CV_SPECIFY_DUMMY);
    EXPECT_EQ(table.m_deal.m_hands[WEST].m_holdings[HEARTS], FIVE);  // the hidden seat's card is collected
    play.m_card = sCard(SPADES, ACE);
    EXPECT_EQ(Step(table, play).error, MUST_SPECIFY_DUMMY);
    EXPECT_EQ(Step(table, CV_STEP_FORWARD).error, MUST_SPECIFY_DUMMY);

    sCommand wrong = dummy;
    // North holds nine spades, and only the length is altered, so it no longer agrees with the
    // cards in m_holdings. The refusal leaves the table still waiting, and the correct dummy is
    // accepted next.
    wrong.m_deal.m_hands[NORTH].m_lengths[SPADES] = 3;
    EXPECT_EQ(Step(table, wrong).error, INVALID_SPECIFIED_DEAL);
    const sResult given = Step(table, dummy);
    EXPECT_EQ(given.error, TS_NO_ERROR);
    EXPECT_EQ(given.next, CV_STEP_FORWARD);  // dummy follows the computer declarer
    EXPECT_EQ(Step(table, CV_STEP_FORWARD).error, TS_NO_ERROR);
    EXPECT_EQ(table.m_cardsInTrick, 2);
}

// --- deal sources ---

TEST(TableSupervisorDeals, ConsecutiveNumbersDealerAndVulnerability)
{
    auto table = Table(DS_CONSECUTIVE, 4);
    struct Expected {
        long number;
        ePlayer dealer;
        bool ns, ew;
    };
    std::vector<Expected> seen;
    // Dealer and vulnerability repeat after 16 boards, so 17 deals cover one full cycle and its
    // restart. seen[n - 1] belongs to deal n: for 16 the dealer is seat 15 % 4 = 3, West, and for
    // 17 it is North again.
    for (int n = 1; n <= 17; ++n) {
        ASSERT_EQ(table->mNextDealNormal(), TS_NO_ERROR);
        seen.push_back({table->m_dealNumber, table->m_dealer, table->m_vulnerable[0], table->m_vulnerable[1]});
        EXPECT_EQ(table->m_deal, CDeal(static_cast<long>(n)));
    }
    EXPECT_EQ(seen[0].dealer, NORTH);
    EXPECT_FALSE(seen[0].ns || seen[0].ew);
    EXPECT_EQ(seen[1].dealer, EAST);
    EXPECT_TRUE(seen[1].ns && !seen[1].ew);
    EXPECT_EQ(seen[15].dealer, WEST);
    EXPECT_TRUE(!seen[15].ns && seen[15].ew);
    EXPECT_EQ(seen[16].dealer, NORTH);
    EXPECT_FALSE(seen[16].ns || seen[16].ew);

    auto last = Table(DS_CONSECUTIVE, 4, CFixedLenVecPlayer4<bool>(false, false, false, false),
                      CTableSupervisor::m_unkeptStatistics, 2147483647L);
    last->mNextDealNormal();
    EXPECT_EQ(last->m_dealNumber, 2147483647L);
    last->mNextDealNormal();
    // The sequence starts over at 1 after 2147483647, so it leaves the 32-bit range on neither
    // side and skips 0, which marks a deal without a number.
    EXPECT_EQ(last->m_dealNumber, 1);
}

TEST(TableSupervisorDeals, SpecifiedDealsKeepTheSequence)
{
    auto table = Table(DS_CONSECUTIVE, 4);
    table->mNextDealNormal();
    // With number 0 the cards count as entered by hand: the deal shows as 0 and the sequence does
    // not move. The next normal deal is therefore 2 and not 78.
    EXPECT_EQ(table->mNextDealSpecified(CDeal(77L), NORTH, false, false, 0, CVectorOfDigits()), TS_NO_ERROR);
    EXPECT_EQ(table->m_dealNumber, 0);
    table->mNextDealNormal();
    EXPECT_EQ(table->m_dealNumber, 2);  // the sequence goes on where it stood
    // A number other than 0 moves the sequence, which then goes on from 501. An empty CDeal does
    // no harm here because the number is given; the same empty deal with number 0 is refused
    // below.
    table->mNextDealSpecified(CDeal(), NORTH, false, false, 500, CVectorOfDigits());
    table->mNextDealNormal();
    EXPECT_EQ(table->m_dealNumber, 501);

    EXPECT_EQ(table->mNextDealSpecified(CDeal(), NORTH, false, false, 0, CVectorOfDigits()), INVALID_SPECIFIED_DEAL);
    EXPECT_EQ(table->mNextDealSpecified(CDeal(5L), NO_PLAYER, false, false, 0, CVectorOfDigits()),
              ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    EXPECT_EQ(table->m_deal, CDeal(501L));  // the table keeps its deal
}

TEST(TableSupervisorDeals, DealerTypeBestHandAndNumbers)
{
    auto south = Table(DS_CONSECUTIVE, 4, CFixedLenVecPlayer4<bool>(false, false, false, false),
                       CTableSupervisor::m_unkeptStatistics, 1, DEALER_SOUTH);
    south->mNextDealNormal();
    south->mNextDealNormal();
    EXPECT_EQ(south->m_dealer, SOUTH);
    // Fixing the dealer changes nothing else: vulnerability still follows the board number, and
    // board 2 makes North-South vulnerable.
    EXPECT_TRUE(south->m_vulnerable[NORTH_SOUTH]);  // board 2

    // The types run in seat order, so the distance from BEST_HAND_NORTH is the seat that must hold
    // the most points. The comparison allows equality, because another hand may have just as many.
    for (int type = BEST_HAND_NORTH; type <= BEST_HAND_WEST; ++type) {
        auto table = Table(DS_CONSECUTIVE, 4, CFixedLenVecPlayer4<bool>(false, false, false, false),
                           CTableSupervisor::m_unkeptStatistics, 1, 0, type);
        table->mNextDealNormal();
        const int strongest = table->m_hands.m_hands[type - BEST_HAND_NORTH].mCountTotalPoints();
        for (const tHand& hand : table->m_hands.m_hands) EXPECT_LE(hand.mCountTotalPoints(), strongest);
        CVectorOfDigits expected;
        // Giving the best hand to a chosen seat can move the cards, so the number dealt from need
        // not describe them any more. The long number the table reports has to match the one
        // computed from the hands as they now lie.
        table->m_hands.mComputeNewDealNumber(expected);
        EXPECT_EQ(table->mGetNewDealNumber().mGetString(), expected.mGetString());
    }
}

TEST(TableSupervisorDeals, QueuesAndSkipping)
{
    sDealSourceSpecification dealSource(DS_QUEUE);
    dealSource.m_dealNumberQueue.mEnqueue(10);
    dealSource.m_dealNumberQueue.mEnqueue(-4);
    CFixedLenVecPartnership2<sPairProfile> profiles;
    CTableSupervisor table(dealSource, static_cast<eDealScoreType>(4), CFixedLenVecPlayer4<bool>(false, false, false, false),
                           profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
                           CFixedLenVecPlayer4<bool>(false, false, false, false), true,
                           CTableSupervisor::m_unkeptStatistics);
    EXPECT_EQ(Step(table, CV_NEXT_DEAL_NORMAL).error, TS_NO_ERROR);
    EXPECT_EQ(table.m_dealNumber, 10);
    // Skipping means two things. With a deal on the table it gives up that deal and leaves the
    // queue alone; between deals it uses up the next number. It therefore takes two skips to get
    // past -4 and reach the end of the queue.
    EXPECT_EQ(Step(table, CV_SKIP_TO_NEXT_DEAL).next, CV_NEXT_DEAL_NORMAL);  // the deal is abandoned
    EXPECT_EQ(table.m_state, READY_FOR_ANY_DEAL);
    EXPECT_EQ(Step(table, CV_SKIP_TO_NEXT_DEAL).error, TS_NO_ERROR);  // skips -4 (taken as 1)
    EXPECT_EQ(table.m_normalDealNumber, 1);
    EXPECT_EQ(table.m_state, END_OF_NORMAL_DEALS);
    EXPECT_EQ(Step(table, CV_NEXT_DEAL_NORMAL).error, NO_MORE_NORMAL_DEALS);
}

TEST(TableSupervisorDeals, EverySourceTypeDealsItsKind)
{
    // Seats run North, East, South, West, so side + 2 is the partner. The index of a partnership,
    // 0 or 1, is at the same time the seat of its first member.
    auto sidePoints = [](const CDeal& deal, int side) {
        return deal.m_hands[side].mCountTotalPoints() + deal.m_hands[side + 2].mCountTotalPoints();
    };
    for (int type = DS_CONSECUTIVE; type <= DS_NEW_QUEUE; ++type) {
        sDealSourceSpecification dealSource(static_cast<eDealSourceType>(type));
        dealSource.m_firstDealNumber = 1;
        dealSource.m_firstNewDealNumber = CVectorOfDigits(1L);
        dealSource.m_dealNumberQueue.mEnqueue(42);
        dealSource.m_newDealNumberQueue.mEnqueue(CVectorOfDigits(std::string("12345678901234567890")));
        CFixedLenVecPartnership2<sPairProfile> profiles;
        CTableSupervisor table(dealSource, static_cast<eDealScoreType>(4),
                               CFixedLenVecPlayer4<bool>(false, false, false, false), profiles,
                               DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
                               CFixedLenVecPlayer4<bool>(false, false, false, false), true,
                               CTableSupervisor::m_unkeptStatistics);
        // Each queue was given a single number, so a second deal would be refused. The other
        // sources have no end here and are asked for three deals.
        for (int n = 0; n < (type == DS_QUEUE || type == DS_NEW_QUEUE ? 1 : 3); ++n) {
            ASSERT_EQ(table.mNextDealNormal(), TS_NO_ERROR) << type;
            const CDeal& deal = table.m_deal;
            ASSERT_TRUE(deal.mValidFullDeal()) << type;
            // The new-number types repeat the old ones in the same order, 6 places higher. Taking
            // 6 off lets one switch check both groups, which holds only as long as the two runs of
            // the enum stay parallel.
            const int kind = type >= DS_NEW_CONSECUTIVE ? type - 6 : type;
            const int ns = sidePoints(deal, NORTH_SOUTH), ew = sidePoints(deal, EAST_WEST);
            bool kept = true;
            // A point range is met if either partnership falls in it, whichever side that is.
            // Consecutive and queue sources filter nothing, so they keep the default of true.
            switch (kind) {
            case DS_POINTS_21_25: kept = (ns >= 21 && ns <= 25) || (ew >= 21 && ew <= 25); break;
            case DS_POINTS_26_32: kept = (ns >= 26 && ns <= 32) || (ew >= 26 && ew <= 32); break;
            case DS_POINTS_33_PLUS: kept = ns >= 33 || ew >= 33; break;
            case DS_NOTRUMP: kept = deal.mNotrumpDeal(); break;
            default: break;
            }
            EXPECT_TRUE(kept) << type;
            if (type <= DS_QUEUE) {
                // A filtering source passes over deals that do not fit, so the number must be that
                // of the deal finally kept. Dealing the cards afresh from it shows that the two
                // belong together.
                EXPECT_EQ(deal, CDeal(table.m_dealNumber)) << type;
                EXPECT_EQ(table.m_dealer, mDealerOfDealNumber(table.m_dealNumber)) << type;
            } else {
                EXPECT_EQ(deal, CDeal(table.m_newDealNumber)) << type;
                EXPECT_TRUE(table.m_newDealNumberKnown) << type;
                EXPECT_EQ(table.m_vulnerable, mVulnerabilityOfDealNumber(table.m_newDealNumber)) << type;
            }
        }
        switch (type) {
        case DS_CONSECUTIVE: EXPECT_EQ(table.m_dealNumber, 3); break;
        case DS_NEW_CONSECUTIVE: EXPECT_EQ(table.m_newDealNumber.mGetString(), "3"); break;
        case DS_QUEUE: EXPECT_EQ(table.m_dealNumber, 42); break;
        // Dealer and vulnerability depend on the number modulo 16, and 10000 is a multiple of 16.
        // The last four digits are therefore enough: 12345678901234567890 has the same dealer as
        // 7890.
        case DS_NEW_QUEUE: EXPECT_EQ(table.m_dealer, mDealerOfDealNumber(CVectorOfDigits(7890L))); break;
        default: break;
        }
    }
    eTableSupervisorErrorCode error = TS_NO_ERROR;
    auto specified = Table(DS_SPECIFIED, 4);
    // Called directly, the method reports an internal error, because the command level should
    // already have turned such a request away with NO_NORMAL_ENTERED_DEAL.
    EXPECT_EQ(specified->mNextDealNormal(), INTERNAL_ERROR_NORMAL_DEAL_ERROR);
    specified->mSkipDealNormal(error);
    EXPECT_EQ(error, INTERNAL_ERROR_NORMAL_DEAL_ERROR);
}

TEST(TableSupervisorScoring, RubberCarriesVulnerabilityAndGames)
{
    // Declared before the table so that it is destroyed after it. The table is handed a reference
    // to this object and writes South's record into it.
    auto statistics = std::make_unique<CFixedLenVecPlayer4<CMasterStatistics>>();
    (*statistics)[SOUTH].m_enabled = true;
    auto table = Table(DS_CONSECUTIVE, 1, CFixedLenVecPlayer4<bool>(false, false, true, false), *statistics);
    Step(*table, CV_NEXT_DEAL_NORMAL);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{NORTH, FOUR_SPADES, UNDOUBLED};
    Step(*table, contract);
    sCommand claim;
    claim.m_variety = CV_CLAIM;
    claim.m_claimTricks = 10;
    Step(*table, claim);
    Step(*table, CV_SCORE_THIS_DEAL);
    EXPECT_TRUE(table->m_rubberScore.m_aVulnerable[NORTH_SOUTH]);
    ASSERT_EQ((*statistics)[SOUTH].mDealsRecorded(), 1);
    const sSingleDealStatistic& record = (*statistics)[SOUTH].m_aRecentDeals[0];
    EXPECT_EQ(record.m_gameResult, 1);
    // Four spades made exactly, not vulnerable on board 1: 4 * 30 = 120 for the tricks plus 300
    // for game. The claim of 10 tricks fixes this result without any card being played.
    EXPECT_EQ(record.m_rawScore, 420);
    // In rubber scoring the record's score is the margin between the two rubber totals, while the
    // raw score stays that of the single deal.
    EXPECT_EQ(record.m_score, table->m_rubberScore.m_aRubberTotal[0] - table->m_rubberScore.m_aRubberTotal[1]);

    // The next deal takes its vulnerability from the sheet, not from the board number.
    Step(*table, CV_INITIALIZE_DEAL);
    Step(*table, CV_SKIP_TO_NEXT_DEAL);  // board 2 is skipped; board 3 makes only East-West vulnerable
    Step(*table, CV_NEXT_DEAL_NORMAL);
    EXPECT_EQ(table->m_dealNumber, 3);
    EXPECT_TRUE(table->m_vulnerable[NORTH_SOUTH]);
    EXPECT_FALSE(table->m_vulnerable[EAST_WEST]);
}

// --- scoring and statistics ---

TEST(TableSupervisorScoring, HumanSeatsGetTheirRecords)
{
    auto statistics = std::make_unique<CFixedLenVecPlayer4<CMasterStatistics>>();
    // All four seats are enabled, although only East is a person. North's empty record below thus
    // shows that seats played by the computer are left out, not that recording was switched off.
    for (CMasterStatistics& seat : *statistics) seat.m_enabled = true;
    auto table = Table(DS_CONSECUTIVE, 4, CFixedLenVecPlayer4<bool>(false, true, false, false), *statistics);
    Step(*table, CV_NEXT_DEAL_NORMAL);
    sCommand contract;
    contract.m_variety = CV_SPECIFY_CONTRACT;
    contract.m_contract = sContract{NORTH, THREE_NOTRUMPS, DOUBLED};
    Step(*table, contract);
    // Hands the remaining play to the computer, East's cards included. Without it Drive would be
    // offered CV_PLAY for East and send a card that was never chosen.
    Step(*table, CV_AUTOMATIC_REST);
    Drive(*table, CV_INITIALIZE_DEAL);
    EXPECT_EQ(table->m_state, END_OF_DEAL);

    EXPECT_EQ((*statistics)[NORTH].mDealsRecorded(), 0);
    ASSERT_EQ((*statistics)[EAST].mDealsRecorded(), 1);
    const sSingleDealStatistic& record = (*statistics)[EAST].m_aRecentDeals[0];
    // The record is written as seen from its own seat. North plays just before East in the
    // clockwise order, so declarer is East's right-hand opponent, and the score of North's
    // contract enters East's record with its sign reversed.
    EXPECT_EQ(record.m_declarerPosition, RIGHT_HAND_OPPONENT);
    EXPECT_EQ(record.m_contract, THREE_NOTRUMPS);
    EXPECT_EQ(record.m_doubling, DOUBLED);
    EXPECT_EQ(record.m_rawScore, -table->m_rawScore);
    EXPECT_EQ(record.m_score, record.m_rawScore);
    EXPECT_EQ(record.m_aHighCardPoints[SELF], table->m_deal.m_hands[EAST].mCountHighCardPoints());
    EXPECT_EQ(record.m_minScore, -7000);
}

}  // namespace

/*
 * Exercises the table supervisor from construction through auction and card play, including
 * take-backs, claims and positions set up by hand. Tests describe a table with TableSetup, bring
 * it to the auction or the opening lead, then feed it calls or cards through small helpers that
 * check legality before each step. Afterwards they read the table's own fields, so the order of
 * steps within a test matters: each expectation describes the state left by the steps before it.
 * Much of the checking concerns two parallel records, the calls and plays currently made and the
 * longer kept line that survives a take-back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/model/deal_text.h"
#include "engine/model/test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The hands run clockwise from North, and suits within a hand run spades, hearts, diamonds, clubs.
// Here North holds AKQJ of spades and 432 of clubs.
const char* const kDeal = "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

CFixedLenVecPlayer4<bool> Seats(bool n, bool e, bool s, bool w) { return CFixedLenVecPlayer4<bool>(n, e, s, w); }

// The arguments for one supervisor, with defaults that the constructor accepts: a specified deal,
// no human seats and no player-supervisor mode. A test copies it and changes only the fields it is
// about.
struct TableSetup {
    eDealSourceType source = DS_SPECIFIED;
    eDealScoreType score = static_cast<eDealScoreType>(0);
    CFixedLenVecPlayer4<bool> human = Seats(false, false, false, false);
    bool playerSupervisor = false;
    CFixedLenVecPlayer4<bool> known = Seats(false, false, false, false);
    // Kept as a plain int and cast in Build, so that a test can store an out-of-range value such
    // as 5 or -1 and see the constructor refuse it.
    int dealerType = 0;
    int bestHandType = 0;
    CFixedLenVecPartnership2<sPairProfile> profiles;

    std::unique_ptr<CTableSupervisor> Build(const sDealSourceSpecification& dealSource) const
    {
        return std::make_unique<CTableSupervisor>(dealSource, score, human, profiles, static_cast<eDealerType>(dealerType),
                                                  static_cast<eBestHandType>(bestHandType), playerSupervisor, known,
                                                  true, CTableSupervisor::m_unkeptStatistics);
    }
    // Makes a source specification holding nothing but the type. Sources that need more, such as a
    // queue or a first deal number, go through the other overload.
    std::unique_ptr<CTableSupervisor> Build() const { return Build(sDealSourceSpecification(source)); }
};

// A table at the start of the auction of a fixed deal, dealer as given.
std::unique_ptr<CTableSupervisor> TableAtAuction(ePlayer dealer, const TableSetup& setup = TableSetup())
{
    auto table = setup.Build();
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
    // returning void, and this one returns the table.
    EXPECT_TRUE(ParsePbnDeal(kDeal, table->m_deal));
    table->m_dealer = dealer;
    // Comes last, once the deal and dealer it starts from are in place. The dealer is then the
    // first to act.
    table->mResetDeal();
    return table;
}

// Makes one call for whoever is to act. An illegal call fails the check and leaves this helper
// before the table is touched, but the calling test carries on.
void Call(CTableSupervisor& table, int call)
{
    ASSERT_TRUE(table.mValidCall(call)) << call;
    // mStepCall returns the state that follows the call, and it is stored here so that tests can
    // see the auction end in START_OF_CARDPLAY or END_OF_CARDPLAY. m_noInterp passes the call
    // without an explanation.
    table.m_state = table.mStepCall(call, false, CTableSupervisor::m_noInterp);
}

void Calls(CTableSupervisor& table, std::initializer_list<int> calls)
{
    for (int call : calls) Call(table, call);
}

// A refused construction still yields an object. It is recognised by its m_state and by
// CV_STEP_BACK as the next variety, so callers have to look at the state before using a table.
TEST(TableSupervisorConstruction, RefusalsGiveStateZero)
{
    TableSetup ok;
    EXPECT_EQ(ok.Build()->m_state, READY_FOR_SPECIFIED_DEAL);
    EXPECT_EQ(ok.Build()->m_nextVariety, CV_NEXT_DEAL_SPECIFIED);
    EXPECT_EQ(ok.Build(sDealSourceSpecification(DS_CONSECUTIVE))->m_state, READY_FOR_ANY_DEAL);

    // A queue source needs at least one number in its queue. The same specification is refused
    // while empty and accepted once 5 has been added; DS_QUEUE with nothing queued is refused as
    // well.
    sDealSourceSpecification queue(DS_NEW_QUEUE);
    EXPECT_EQ(ok.Build(queue)->m_state, NEVER_CORRECTLY_CONSTRUCTED);
    queue.m_newDealNumberQueue.mEnqueue(CVectorOfDigits(5L));
    auto accepted = ok.Build(queue);
    EXPECT_EQ(accepted->m_state, READY_FOR_ANY_DEAL);
    EXPECT_EQ(accepted->m_nextVariety, CV_NEXT_DEAL_NORMAL);
    EXPECT_EQ(ok.Build(sDealSourceSpecification(DS_QUEUE))->m_state, NEVER_CORRECTLY_CONSTRUCTED);

    // The accepted starting point for the player-supervisor cases: North is known and the other
    // three seats are human, so no seat is left without someone to play it.
    TableSetup supervised;
    supervised.playerSupervisor = true;
    supervised.known = Seats(true, false, false, false);
    supervised.human = Seats(false, true, true, true);
    EXPECT_EQ(supervised.Build()->m_state, READY_FOR_SPECIFIED_DEAL);

    struct Case {
        const char* why;
        TableSetup setup;
    };
    std::vector<Case> refused;
    // Each case starts again from an accepted setup, ok or supervised, and alters one field. A
    // refusal can therefore be put down to that field alone, and forgetting to reassign s would
    // let changes pile up.
    TableSetup s = ok;
    s.source = static_cast<eDealSourceType>(13);
    refused.push_back({"source type", s});
    s = supervised;
    s.score = static_cast<eDealScoreType>(2);
    refused.push_back({"duplicate with player supervisor", s});
    s = supervised;
    s.source = DS_CONSECUTIVE;
    refused.push_back({"generated deals with player supervisor", s});
    s = supervised;
    // Known is still North only, so East is now neither human nor known, which is what gets the
    // setup refused.
    s.human = Seats(false, false, true, true);
    refused.push_back({"seat neither human nor known", s});
    s = ok;
    s.score = static_cast<eDealScoreType>(7);
    refused.push_back({"score type", s});
    s = ok;
    s.dealerType = 5;
    refused.push_back({"dealer type", s});
    s = ok;
    s.bestHandType = -1;
    refused.push_back({"best-hand type", s});
    s = ok;
    s.profiles[EAST_WEST].m_openingRiskiness = 3;
    refused.push_back({"invalid profile", s});
    s = supervised;
    s.profiles[NORTH_SOUTH].m_doubleDummyCardplay = true;
    refused.push_back({"double-dummy play with player supervisor", s});
    for (const Case& c : refused) {
        auto table = c.setup.Build();
        EXPECT_EQ(table->m_state, NEVER_CORRECTLY_CONSTRUCTED) << c.why;
        EXPECT_EQ(table->m_nextVariety, CV_STEP_BACK) << c.why;
    }
}

TEST(TableSupervisorConstruction, StartingNumbersAndKnownSeats)
{
    TableSetup setup;
    sDealSourceSpecification numbers(DS_CONSECUTIVE);
    numbers.m_firstDealNumber = 500;
    // The table stores the number before the first deal, so that stepping to the next one arrives
    // at it: a first number of 500 is held as 499.
    EXPECT_EQ(setup.Build(numbers)->m_normalDealNumber, 499);

    sDealSourceSpecification digits(DS_NEW_CONSECUTIVE);
    digits.m_firstNewDealNumber = CVectorOfDigits(std::string("99999999999999999999999999999"));
    auto table = setup.Build(digits);
    // The same one-less rule applies to the digit form: the number counts as 1, is held as 0, and
    // so mNonZero is false.
    EXPECT_FALSE(table->m_newDealNumber.mNonZero());  // an invalid first number counts as 1
    EXPECT_TRUE(table->m_newDealNumberKnown);

    TableSetup supervised;
    supervised.playerSupervisor = true;
    supervised.known = Seats(false, true, false, false);
    supervised.human = Seats(true, false, true, true);
    auto mode = supervised.Build();
    // Knowledge of seats is recorded per partnership. East alone being known is enough to mark
    // East-West, while North-South stays unmarked.
    EXPECT_FALSE(mode->m_profiles[NORTH_SOUTH].m_seatsKnown);
    EXPECT_TRUE(mode->m_profiles[EAST_WEST].m_seatsKnown);
}

TEST(TableSupervisorAuction, LegalCalls)
{
    auto table = TableAtAuction(NORTH);
    for (int code = -1; code <= 140; ++code) {
        // A bid code is sixteen times the level plus the strain, with strains 0 to 4. So 16 is
        // level 1 in the lowest strain and 116 is 7 * 16 + 4, seven notrumps; 21 would be level 1
        // with strain 5 and is no bid.
        const bool bid = code >= 16 && code <= 116 && (code & 15) <= 4;
        EXPECT_EQ(table->mValidCall(code), code == PASS || bid) << code;
    }
    Call(*table, ONE_HEART);  // North
    EXPECT_TRUE(table->mValidCall(DBL));
    EXPECT_FALSE(table->mValidCall(ONE_DIAMOND));  // insufficient
    EXPECT_FALSE(table->mValidCall(ONE_HEART));
    Call(*table, PASS);                       // East
    EXPECT_FALSE(table->mValidCall(DBL));     // South may not double partner
    EXPECT_FALSE(table->mValidCall(REDOUBLE));  // nor redouble without a double
    Call(*table, PASS);                       // South
    EXPECT_TRUE(table->mValidCall(DBL));      // West may
    Call(*table, DBL);                        // West
    // Only the side that was doubled may redouble, and it gets two chances. North may do so at
    // once, East belongs to the doubling side and may not, and after two passes South still can.
    EXPECT_TRUE(table->mValidCall(REDOUBLE));  // North
    Call(*table, PASS);
    EXPECT_FALSE(table->mValidCall(REDOUBLE));  // East
    Call(*table, PASS);
    EXPECT_TRUE(table->mValidCall(REDOUBLE));  // South
    // With the highest bid made no bid code is left, but West, an opponent of the bidder, may
    // still double.
    Call(*table, SEVEN_NOTRUMPS);
    for (int code = 16; code <= 116; ++code) EXPECT_FALSE(table->mValidCall(code)) << code;
    EXPECT_TRUE(table->mValidCall(DBL));
}

// One complete auction and its expected outcome. A passed-out deal is written as contract 0 with
// NO_PLAYER, and its doubling value is a filler that the loop does not check.
struct AuctionCase {
    const char* name;
    ePlayer dealer;
    std::vector<int> calls;
    eTableSupervisorState state;
    int contract;
    ePlayer declarer;
    eContractDoubling doubling;
};

TEST(TableSupervisorAuction, ContractDeclarerAndDoubling)
{
    // The declarer is the player of the winning side who first named the final strain, not the one
    // who bid last. In the fourth case North opens one diamond, South bids one heart, and South's
    // later four hearts makes South declarer although North raised in between. The last case shows
    // a new bid wiping out an earlier double.
    const std::vector<AuctionCase> cases = {
        {"passed out", NORTH, {PASS, PASS, PASS, PASS}, END_OF_CARDPLAY, 0, NO_PLAYER, UNDOUBLED},
        {"one club", NORTH, {ONE_CLUB, PASS, PASS, PASS}, START_OF_CARDPLAY, ONE_CLUB, NORTH, UNDOUBLED},
        {"opener declares", NORTH, {ONE_HEART, PASS, TWO_HEARTS, PASS, FOUR_HEARTS, PASS, PASS, PASS},
         START_OF_CARDPLAY, FOUR_HEARTS, NORTH, UNDOUBLED},
        {"partner named it first", NORTH,
         {ONE_DIAMOND, PASS, ONE_HEART, PASS, THREE_HEARTS, PASS, FOUR_HEARTS, PASS, PASS, PASS}, START_OF_CARDPLAY,
         FOUR_HEARTS, SOUTH, UNDOUBLED},
        {"doubled", EAST, {ONE_SPADE, DBL, PASS, PASS, PASS}, START_OF_CARDPLAY, ONE_SPADE, EAST, DOUBLED},
        {"redoubled", WEST, {PASS, ONE_NOTRUMP, DBL, REDOUBLE, PASS, PASS, PASS}, START_OF_CARDPLAY, ONE_NOTRUMP,
         NORTH, REDOUBLED},
        {"double then bid", SOUTH, {ONE_CLUB, DBL, ONE_SPADE, PASS, PASS, PASS}, START_OF_CARDPLAY, ONE_SPADE,
         NORTH, UNDOUBLED},
    };
    for (const AuctionCase& c : cases) {
        auto table = TableAtAuction(c.dealer);
        for (int call : c.calls) Call(*table, call);
        EXPECT_EQ(table->m_state, c.state) << c.name;
        EXPECT_EQ(table->m_contract, c.contract) << c.name;
        EXPECT_EQ(table->m_declarer, c.declarer) << c.name;
        EXPECT_FALSE(table->m_auctionInProgress) << c.name;
        // Dummy, leader and trump have meaning only when somebody declares. The hand to the
        // declarer's left leads, so it is both the player to act and the leader of trick 0.
        if (c.state == START_OF_CARDPLAY) {
            EXPECT_EQ(table->m_doubling, c.doubling) << c.name;
            EXPECT_EQ(table->m_dummy, mPartnerOf(c.declarer)) << c.name;
            EXPECT_EQ(table->m_playerToAct, mNextPlayer(c.declarer)) << c.name;
            EXPECT_EQ(table->m_leaders[0], mNextPlayer(c.declarer)) << c.name;
            EXPECT_EQ(table->m_trump, BID_STRAIN(c.contract)) << c.name;
            EXPECT_TRUE(table->m_playInProgress) << c.name;
        } else {
            EXPECT_FALSE(table->m_playInProgress) << c.name;
        }
    }
}

TEST(TableSupervisorAuction, DeclaringSideIsPlayedTogether)
{
    // Only South is human, and North becomes declarer with South as dummy. Both seats turn human
    // for the play, while m_dealHumanSeats still holds the seats as they were for the deal.
    TableSetup setup;
    setup.human = Seats(false, false, true, false);
    auto table = TableAtAuction(NORTH, setup);
    Calls(*table, {ONE_CLUB, PASS, PASS, PASS});
    EXPECT_TRUE(table->m_humanSeats[NORTH]);  // the user plays declarer as well as dummy
    EXPECT_TRUE(table->m_humanSeats[SOUTH]);
    EXPECT_FALSE(table->m_dealHumanSeats[NORTH]);
}

TEST(TableSupervisorAuction, TakeBackAndKeptCalls)
{
    auto table = TableAtAuction(EAST);
    Call(*table, ONE_HEART);
    // Taking back lowers m_numCalls but leaves the call in the kept line. That is why
    // mGetCallArray(0) still answers below, while index 1, past the kept calls, throws.
    table->mRewindCall();
    EXPECT_EQ(table->m_numCalls, 0);
    EXPECT_EQ(table->m_lowestLegalBid, ONE_CLUB);
    EXPECT_EQ(table->m_lastBidder, NO_PLAYER);
    EXPECT_EQ(table->m_playerToAct, EAST);
    EXPECT_EQ(table->mGetCallArray(0), ONE_HEART);  // kept, and readable
    EXPECT_THROW(table->mGetCallArray(1), const char*);

    Calls(*table, {ONE_HEART, DBL, PASS});
    // East opened, South doubled and West passed. Two take-backs leave one call made and three
    // kept, so South is to act and the double no longer counts.
    table->mRewindCall();
    table->mRewindCall();
    EXPECT_EQ(table->m_playerToAct, SOUTH);
    EXPECT_TRUE(table->mValidCall(DBL));
    EXPECT_EQ(table->m_doubling, UNDOUBLED);
    EXPECT_EQ(table->m_numSavedCalls, 3);
    Call(*table, DBL);  // the same call keeps the rest
    EXPECT_EQ(table->m_numSavedCalls, 3);
    // The kept line is one heart, double, pass. Two hearts replaces the pass at index 2, its last
    // entry, so the count stays at 3 although the content changed.
    Call(*table, TWO_HEARTS);  // another call cuts it off
    EXPECT_EQ(table->m_numSavedCalls, 3);
    EXPECT_EQ(table->mGetCallArray(2), TWO_HEARTS);
    table->mRewindCall();
    table->mRewindCall();
    // South now passes where a double was kept at index 1. The call differs, so the line ends
    // right after it and the count drops from 3 to 2.
    Call(*table, PASS);
    EXPECT_EQ(table->m_numSavedCalls, 2);
}

TEST(TableSupervisorAuction, KeptComputerCallIsReplayedAsTheHint)
{
    auto table = TableAtAuction(NORTH);
    // Plants a finished hint by hand, as if the computer had worked it out. Calling the same one
    // spade marks call 0 as having been the hint and keeps its chart name and path with it.
    table->m_hintCallReady = true;
    table->m_hintCallInterrupted = false;
    table->m_hintCall = ONE_SPADE;
    table->m_hintChartName = "chart";
    table->m_hintPath = "yyn";
    Call(*table, ONE_SPADE);
    EXPECT_TRUE(table->m_callWasHint[0]);
    Call(*table, PASS);
    table->mRewindCall();
    table->mRewindCall();
    EXPECT_TRUE(table->m_hintCallReady);
    EXPECT_EQ(table->m_hintCall, ONE_SPADE);
    EXPECT_EQ(table->m_hintPath, "yyn");

    // Cleared first, so the flag found true afterwards must have been set by mResetDeal and not
    // left over from the take-back.
    table->m_hintCallReady = false;
    table->mResetDeal();  // starting over makes the first kept computer call ready again
    EXPECT_TRUE(table->m_hintCallReady);
    EXPECT_EQ(table->m_hintChartName, "chart");
}

TEST(TableSupervisorAuction, ExplainedCallsAndShownValues)
{
    auto table = TableAtAuction(NORTH);
    CMeaning strong;
    strong.m_HCP = sRange{15, 17};
    CInterpretation given;
    given |= strong;
    // The caller supplies the meaning itself, 15 to 17 high-card points. It is stored with the
    // call, marked as externally explained, and also goes into what North has shown so far.
    table->m_state = table->mStepCall(ONE_NOTRUMP, true, given);
    const CCallInfo& info = table->mGetAuctionInterp(0);
    EXPECT_EQ(info.m_call, ONE_NOTRUMP);
    EXPECT_TRUE(info.m_explained);
    EXPECT_TRUE(info.m_externallyExplained);
    EXPECT_EQ(info.m_convention, 197);
    EXPECT_EQ(table->m_callMeanings[0].m_HCP, (sRange{15, 17}));
    EXPECT_EQ(table->m_meanings[NORTH].m_HCP, (sRange{15, 17}));

    // What a player has shown is rebuilt from the kept explanations after a take-back.
    Call(*table, PASS);
    table->mRewindCall();
    table->mRewindCall();
    // With both calls taken back North has shown nothing, so the range is again that of a fresh
    // CMeaning.
    EXPECT_EQ(table->m_meanings[NORTH].m_HCP, CMeaning().m_HCP);
}

TEST(TableSupervisorAuction, ViewsSeeOnlyCallsMade)
{
    auto table = TableAtAuction(NORTH);
    Calls(*table, {ONE_CLUB, PASS});
    // The view is given the table's call count and follows it. After the take-back the count is 1,
    // so index 1 throws on this same view, even though the pass is still in the kept line.
    CVectorTCallFacade calls(table->m_calls, table->m_numCalls);
    EXPECT_EQ(calls[1], PASS);
    EXPECT_EQ(ThrownText([&] { calls[2]; }), "CVectorTCallFacade::operator[]");
    table->mRewindCall();
    EXPECT_THROW(calls[1], const char*);
}

// --- card play ---

std::unique_ptr<CTableSupervisor> TableAtLead(const char* deal, int contract, ePlayer declarer,
                                              const TableSetup& setup = TableSetup())
{
    auto table = setup.Build();
    CDeal hands;
    EXPECT_TRUE(ParsePbnDeal(deal, hands));
    table->m_dealer = NORTH;
    table->m_state = table->mBringUpToOpeningLeadWithDeal(hands, sContract{declarer, contract, UNDOUBLED});
    return table;
}

sCard Card(const char* text)
{
    static const char kRanks[] = "23456789TJQKA";
    // A rank is a single bit, so that a holding can be a mask of ranks: the deuce is 1 << 0, the
    // five 1 << 3 and the ace 1 << 12. An unknown rank letter gives 0 and an unknown suit letter
    // gives clubs.
    int rank = 0;
    for (int i = 0; i < 13; ++i)
        if (kRanks[i] == text[0]) rank = 1 << i;
    const char suits[] = "CDHS";
    int suit = 0;
    for (int i = 0; i < 4; ++i)
        if (suits[i] == text[1]) suit = i;
    return sCard(static_cast<eSuit>(suit), rank);
}

void Play(CTableSupervisor& table, std::initializer_list<const char*> cards)
{
    for (const char* text : cards) {
        ASSERT_TRUE(table.mValidPlay(Card(text))) << text;
        // Unlike mStepCall in Call, the result is not stored by the helper; the tests read the
        // trick fields that the step updates.
        table.mStepPlay(Card(text));
    }
}

// Built around voids: North has no heart and South neither spades nor clubs, while East's only
// heart is the ace. Discards and ruffs therefore come up in the first trick.
const char* const kPlayDeal = "N:AKQJT9876..A.AK2 5432.A.2.QJT9876 .KQJT9876.KQJT9. .5432.876543.543";

TEST(TableSupervisorPlay, FollowingSuitAndTrickWinners)
{
    auto table = TableAtLead(kPlayDeal, THREE_NOTRUMPS, SOUTH);  // West leads
    EXPECT_EQ(table->m_playerToAct, WEST);
    EXPECT_FALSE(table->mValidPlay(Card("AS")));  // not West's card
    Play(*table, {"5H", "AS"});                   // North has no heart: any card
    EXPECT_FALSE(table->mValidPlay(Card("2D")));  // East holds a heart
    // A rank of 3 has two bits set, the deuce and the three together, so it names no single card.
    // Notrump is likewise no suit for a card.
    EXPECT_FALSE(table->mValidPlay(sCard(HEARTS, 3)));
    EXPECT_FALSE(table->mValidPlay(sCard(NOTRUMP, ACE)));
    Play(*table, {"AH"});
    EXPECT_EQ(table->m_trickWinner, EAST);  // a discard never wins in notrump
    // South owns the king of diamonds but still has hearts, and hearts were led.
    EXPECT_FALSE(table->mValidPlay(Card("KD")));
    Play(*table, {"KH"});
    EXPECT_EQ(table->m_trick, 1);
    EXPECT_EQ(table->m_leaders[1], EAST);
    EXPECT_EQ(table->m_tricksWon[EAST_WEST], 1);
    EXPECT_EQ(table->m_playerToAct, EAST);

    Play(*table, {"QC", "9D", "3C", "AC"});
    EXPECT_EQ(table->m_leaders[2], NORTH);
    EXPECT_EQ(table->m_trickWinner, NORTH);

    // In a suit contract a trump beats the suit led.
    auto trumps = TableAtLead(kPlayDeal, FOUR_SPADES, NORTH);  // East leads
    Play(*trumps, {"AH", "6H", "2H"});
    EXPECT_EQ(trumps->m_trickWinner, EAST);
    // North is void in hearts, so the six of spades is a legal ruff and beats East's ace, which
    // was winning until then.
    Play(*trumps, {"6S"});
    EXPECT_EQ(trumps->m_leaders[1], NORTH);
    Play(*trumps, {"AD", "2D", "9D", "3D"});
    EXPECT_EQ(trumps->m_leaders[2], NORTH);
    EXPECT_EQ(trumps->m_tricksWon[NORTH_SOUTH], 2);
}

// Each seat holds one whole suit: North spades, East hearts, South diamonds, West clubs.
const char* const kOneSuitEach = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// Plays whole tricks from the top down, and works only with kOneSuitEach. Holding a single suit, a
// seat can follow or has nothing to follow with, so its next card is legal whoever leads.
void PlayTricks(CTableSupervisor& table, int tricks)
{
    for (int n = 0; n < tricks * 4; ++n) {
        const int seat = table.m_playerToAct;
        // Seats count clockwise from North as 0 and suits upward from clubs as 0, so 3 - seat
        // turns North into spades and West into clubs. Shifting the ace right by the trick number
        // gives the ace in trick 0 and the deuce in trick 12.
        const sCard card(static_cast<eSuit>(3 - seat), ACE >> table.m_trick);
        ASSERT_TRUE(table.mValidPlay(card)) << n;
        table.mStepPlay(card);
    }
}

TEST(TableSupervisorPlay, WholeDealTakeBackAndClaims)
{
    auto table = TableAtLead(kOneSuitEach, SEVEN_SPADES, NORTH);
    PlayTricks(*table, 13);
    EXPECT_EQ(table->m_trick, 13);
    EXPECT_EQ(table->m_playerToAct, NO_PLAYER);
    EXPECT_FALSE(table->m_playInProgress);
    // What the lesson player reads: the remaining hands, not the hands as dealt.
    EXPECT_EQ(table->mGetPlayer(), NO_PLAYER);
    EXPECT_EQ(table->mGetTrickNumber(), 13);
    EXPECT_EQ(table->mGetPositionInTrick(), 0);
    EXPECT_EQ(table->mGetTricksWon(NORTH_SOUTH), 13);
    EXPECT_EQ(table->mGetDeal().mGetHand(NORTH).mCountTotalLength(), 0);
    EXPECT_EQ(table->m_deal.mGetHand(NORTH).mCountTotalLength(), 13);
    EXPECT_EQ(table->mGetTrumpSuit(), SPADES);
    EXPECT_EQ(table->mGetDeclarer(), NORTH);
    EXPECT_EQ(table->mGetDummy(), SOUTH);
    // The leader slot after the last trick is filled too, with the winner of that trick, so the
    // array needs room for index 13.
    EXPECT_EQ(table->m_leaders[13], NORTH);
    EXPECT_EQ(table->m_tricksWon[NORTH_SOUTH], 13);
    EXPECT_FALSE(table->mValidPlay(Card("2S")));  // nobody is to play

    // Undoes the very last card. The completed trick opens again with three cards, its point is
    // taken off North-South, and West gets the deuce of clubs back.
    table->mRewindPlay();
    EXPECT_EQ(table->m_trick, 12);
    EXPECT_EQ(table->m_cardsInTrick, 3);
    EXPECT_EQ(table->m_tricksWon[NORTH_SOUTH], 12);
    EXPECT_EQ(table->m_playerToAct, WEST);
    EXPECT_TRUE(table->m_playInProgress);
    EXPECT_TRUE(table->m_hands.m_hands[WEST].m_holdings[CLUBS] & DEUCE);
    EXPECT_EQ(table->mGetPlayArray(12, 3), Card("2C"));  // kept
    EXPECT_THROW(table->mGetPlayArray(13, 0), const char*);

    // A claim of the last eight tricks after five, then its undoing.
    auto claim = TableAtLead(kOneSuitEach, SEVEN_SPADES, NORTH);
    PlayTricks(*claim, 5);
    // Five tricks are already won, and the claim adds 8 to make 13. One mRewindPlay undoes the
    // claim as a whole, returning to 5 tricks with North, winner of trick 4, on lead.
    claim->mProcessClaim(8, NORTH_SOUTH);
    EXPECT_EQ(claim->m_tricksWon[NORTH_SOUTH], 13);
    EXPECT_EQ(claim->m_tricksWon[EAST_WEST], 0);
    EXPECT_EQ(claim->m_playerToAct, NO_PLAYER);
    const CDeal before = claim->m_hands;
    claim->mRewindPlay();
    EXPECT_EQ(claim->m_tricksWon[NORTH_SOUTH], 5);
    EXPECT_EQ(claim->m_hands, before);  // no card moves
    EXPECT_EQ(claim->m_playerToAct, NORTH);
}

TEST(TableSupervisorPlay, KeptPlaysAndEquivalentCards)
{
    auto table = TableAtLead(kPlayDeal, THREE_NOTRUMPS, SOUTH);
    Play(*table, {"5H", "AS", "AH", "KH", "QC", "9D", "3C", "AC"});
    table->mRewindPlay();
    table->mRewindPlay();
    table->mRewindPlay();
    table->mRewindPlay();  // back to East's lead of trick 1
    EXPECT_EQ(table->m_savedTrick, 2);

    // East's clubs run from the queen to the six: any of them stands for the queen.
    EXPECT_TRUE(table->mIsCardEquivalentToSavedCard(Card("QC")));
    EXPECT_TRUE(table->mIsCardEquivalentToSavedCard(Card("JC")));
    EXPECT_TRUE(table->mIsCardEquivalentToSavedCard(Card("6C")));
    EXPECT_FALSE(table->mIsCardEquivalentToSavedCard(Card("2D")));

    // This step puts the jack in place of the saved queen and lets the later plays stand.
    table->mStepPlayAndKeepSavedPlaysIfPossible(Card("JC"));
    EXPECT_EQ(table->m_savedTrick, 2);  // the kept plays survive
    Play(*table, {"9D"});
    EXPECT_EQ(table->m_savedTrick, 2);
    // West holds the five, four and three of clubs, so the four is next to the saved three. Even
    // so, plain mStepPlay drops what followed, leaving trick 1 with three saved cards.
    Play(*table, {"4C"});  // a different card drops them
    EXPECT_EQ(table->m_savedTrick, 1);
    EXPECT_EQ(table->m_savedCardsInTrick, 3);
}

TEST(TableSupervisorPlay, EquivalenceCountsCardsOfCompletedTricksOnly)
{
    // East holds the 5 and 3 of clubs; the 4 is West's.
    const char* deal = "N:AKQJT9876..A.AK2 5432.A.2.QJT5387 .KQJT9876.KQJT9. .5432.876543.964";
    // A trick with the 4 is completed first: then 5 and 3 are equivalent for East.
    auto table = TableAtLead(deal, THREE_NOTRUMPS, NORTH);  // East leads
    Play(*table, {"QC", "9D", "4C", "AC"});                 // North wins
    Play(*table, {"KC", "JC", "TD", "6C"});                 // North leads again
    Play(*table, {"2C", "3C", "JD", "9C"});                 // West wins with the 9
    table->mRewindPlay();
    table->mRewindPlay();
    table->mRewindPlay();                                   // East to play to trick 2 again
    // The saved card is East's three. Only the four lies between it and the five, and that went in
    // trick 0, so the two cards are now worth the same.
    EXPECT_TRUE(table->mIsCardEquivalentToSavedCard(Card("5C")));

    // Before the 4 has gone, 5 and 3 are not equivalent.
    auto early = TableAtLead(deal, THREE_NOTRUMPS, NORTH);
    Play(*early, {"3C", "9D"});
    early->mRewindPlay();
    early->mRewindPlay();
    EXPECT_FALSE(early->mIsCardEquivalentToSavedCard(Card("5C")));
}

// The player-supervisor mode with only South's hand known; the others are played by people.
std::unique_ptr<CTableSupervisor> SouthOnlyKnown()
{
    TableSetup setup;
    setup.playerSupervisor = true;
    setup.known = Seats(false, false, true, false);
    setup.human = Seats(true, true, true, true);
    return setup.Build();
}

TEST(TableSupervisorPlay, RevokesOfHiddenHandsComeToLight)
{
    // South, the user, declares with North as dummy; East and West are hidden.
    auto table = SouthOnlyKnown();
    CDeal hands;
    ASSERT_TRUE(ParsePbnDeal(kPlayDeal, hands));
    // Both records are filled: m_hands is what remains to be played and m_deal is the hand as
    // dealt. East and West stay unset, since this mode does not know them.
    table->m_hands.m_hands[SOUTH] = table->m_deal.m_hands[SOUTH] = hands.m_hands[SOUTH];
    table->m_dealer = NORTH;
    table->m_dummy = NORTH;
    table->m_state = table->mSpecifyContract(sContract{SOUTH, THREE_NOTRUMPS, UNDOUBLED}, false);
    table->m_hands.m_hands[NORTH] = table->m_deal.m_hands[NORTH] = hands.m_hands[NORTH];  // dummy shown

    Play(*table, {"5H", "AS"});
    EXPECT_FALSE(table->m_revokeRevealed);
    // Accepted although East holds the ace of hearts in kPlayDeal, because the table does not know
    // East's cards. It can only note that East failed to follow.
    Play(*table, {"2D"});  // East shows out of hearts
    Play(*table, {"KH"});  // South wins
    Play(*table, {"KD", "3D", "AD", "AH"});  // East now plays a heart: a revoke
    EXPECT_TRUE(table->m_revokeRevealed);
    ASSERT_EQ(table->m_revealedRevokes.size(), 1u);
    // Trick and position of the play that gave it away, the player, the suit, then trick and
    // position of the revoke. East's heart was card 3 of trick 1; the diamond was card 2 of trick
    // 0, both counted from 0.
    const sRevealedRevokeInformation expected{1, 3, EAST, HEARTS, 0, 2};
    EXPECT_EQ(table->m_revealedRevokes[0], expected);

    table->mRewindPlay();
    // The evidence was the ace of hearts, so taking that card back also withdraws the finding.
    EXPECT_FALSE(table->m_revokeRevealed);
}

// --- set-up ---

TEST(TableSupervisorSetup, SpecifiedContracts)
{
    // Declarer and contract must agree: both absent for a passed-out deal, both present otherwise.
    // Codes 21 and 117 have strain 5, and 3 has level 0.
    struct Case {
        sContract contract;
        bool valid;
    } cases[] = {
        {{NO_PLAYER, 0, UNDOUBLED}, true},  {{EAST, FOUR_SPADES, DOUBLED}, true},
        {{NORTH, 21, UNDOUBLED}, false},    {{NORTH, 117, UNDOUBLED}, false},
        {{NORTH, 3, UNDOUBLED}, false},     {{NO_PLAYER, ONE_CLUB, UNDOUBLED}, false},
        {{SOUTH, ONE_CLUB, static_cast<eContractDoubling>(3)}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CTableSupervisor::mValidContract(c.contract), c.valid) << c.contract.m_contractCall;

    auto passed = TableAtAuction(NORTH);
    EXPECT_EQ(passed->mSpecifyContract(sContract{NO_PLAYER, 0, UNDOUBLED}, true), END_OF_CARDPLAY);
    EXPECT_EQ(passed->m_declarer, NO_PLAYER);
    EXPECT_FALSE(passed->m_playInProgress);

    auto table = TableAtAuction(NORTH);
    // Gives the table a call to discard. A contract specified outright replaces the auction, so
    // both the made and the kept calls must be gone afterwards.
    Call(*table, ONE_CLUB);
    EXPECT_EQ(table->mSpecifyContract(sContract{EAST, FOUR_SPADES, DOUBLED}, true), START_OF_CARDPLAY);
    EXPECT_EQ(table->m_playerToAct, SOUTH);
    EXPECT_EQ(table->m_trump, SPADES);
    EXPECT_EQ(table->m_doubling, DOUBLED);
    EXPECT_EQ(table->m_numCalls, 0);
    EXPECT_EQ(table->m_numSavedCalls, 0);
    EXPECT_FALSE(table->m_contractFromAuction);

    // North declares with South as dummy, and only North starts as non-human. In the ordinary mode
    // South's human player takes over North as well; in player-supervisor mode both seats, being
    // known, end up non-human.
    for (bool playerSupervisor : {false, true}) {
        TableSetup setup;
        setup.human = Seats(true, true, true, true);
        setup.human[NORTH] = false;
        setup.playerSupervisor = playerSupervisor;
        setup.known = Seats(true, false, true, false);
        auto seats = TableAtAuction(NORTH, setup);
        seats->mSpecifyContract(sContract{NORTH, ONE_NOTRUMP, UNDOUBLED}, true);
        EXPECT_EQ(seats->m_humanSeats[NORTH], !playerSupervisor);
        EXPECT_EQ(seats->m_humanSeats[SOUTH], !playerSupervisor);
    }
}

TEST(TableSupervisorSetup, Positions)
{
    auto table = TableSetup().Build();
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal(kPlayDeal, deal));
    // Takes the full hands and the lead together. m_deal must still contain the led five of hearts
    // afterwards, while one card is on the table and North, next after West, is to act.
    table->mBringUpToAfterOpeningLead(&deal.m_hands[0], sContract{SOUTH, THREE_NOTRUMPS, UNDOUBLED}, Card("5H"));
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_EQ(table->m_cardsInTrick, 1);
    EXPECT_EQ(table->m_playerToAct, NORTH);
    EXPECT_EQ(table->m_deal, deal);
    EXPECT_FALSE(table->m_newDealNumberKnown);
}

TEST(TableSupervisorSetup, CorrectingTheUsersHand)
{
    EXPECT_EQ(TableSetup().Build()->mRespecifyPlayerHand(CDeal()), ONLY_VALID_WITH_PLAYER_SUPERVISOR);

    auto table = SouthOnlyKnown();
    CDeal hands;
    ASSERT_TRUE(ParsePbnDeal(kPlayDeal, hands));
    table->m_hands.m_hands[SOUTH] = table->m_deal.m_hands[SOUTH] = hands.m_hands[SOUTH];
    table->m_dummy = NORTH;
    // Removed from m_hands only, so m_deal still has the king. That is how a played card looks,
    // and it leaves 12 cards for a correction to match.
    table->m_hands.mDeleteCard(SOUTH, Card("KH"));  // already played

    struct Case {
        const char* south;
        eTableSupervisorErrorCode code;
    } cases[] = {
        {".QJT987.KQJT9.", INVALID_SPECIFIED_DEAL},    // 11 cards for 12
        {".KQJT9875.QJT9.", INVALID_SPECIFIED_DEAL},   // holds the king it has played
        {".QJT9875.KQJT9.", TS_NO_ERROR},              // the 5 of hearts, not the 6
    };
    for (const Case& c : cases) {
        CDeal corrected;
        ASSERT_TRUE(ParsePbnHand(c.south, corrected.m_hands[SOUTH]));
        const CDeal before = table->m_hands;
        EXPECT_EQ(table->mRespecifyPlayerHand(corrected), c.code) << c.south;
        // A refused correction must leave the remaining hands exactly as they were.
        if (c.code != TS_NO_ERROR) {
            EXPECT_EQ(table->m_hands, before) << c.south;
        }
    }
    // The correction lists only the cards still held. The dealt hand is rebuilt from those 12 plus
    // the king already played, which makes 13 with the five in place of the six.
    tHand dealt;
    ASSERT_TRUE(ParsePbnHand(".KQJT9875.KQJT9.", dealt));
    EXPECT_EQ(table->m_deal.m_hands[SOUTH], dealt);
    EXPECT_EQ(table->m_hands.m_hands[SOUTH].m_holdings[HEARTS], QUEEN | JACK | TEN | NINE | EIGHT | SEVEN | FIVE);
}

}  // namespace

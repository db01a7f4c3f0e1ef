/*
 * Writes small PBN files into a scratch folder, reads them back and compares the records, reasons
 * and notices with tables of cases. The text comes from one long sample of five games and from
 * helpers that put a header, a contract and a body together, so that a case differs from a good
 * game in one place. Reading goes two ways: through sDealRecord's functions, which take a file
 * name at each call, and through CPbnFile, which opens a file once and then gives its games in any
 * order. Several tests run both ways on the same file and require the same results, so a change to
 * one way has to hold for the other. Reasons are mostly matched by a part of their wording, so
 * rewording a message in the reader can fail a test here.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/model/deal_text.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/deal_record_test_support.h"
#include "engine/scoring/pbn_import.h"

namespace {

// Hands run clockwise from the seat named, and suits run spades, hearts, diamonds, clubs between
// the dots. So North holds AKQJ of spades, T98 of hearts, 765 of diamonds and 432 of clubs, and
// East holds T98 of spades. The plays and the bad deals in the tests below are built on these
// holdings: changing a card here breaks them.
const char* const kDealFromNorth = "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";
// Each player holds one whole suit: North spades, East hearts, South diamonds, West clubs. The
// dots stay even where a suit is empty, three to a hand.
const char* const kVoidsFromNorth = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// Five games in the shapes exporters write: a byte-order mark, escape lines,
// comments, tags in any order, notes, suffixes, "AP", play sections with "-"
// and "*", deals from any seat, voids. Line ends are made CR LF below.
const char* const kGoodFile =
    "\xEF\xBB\xBF% PBN 2.1\n"
    "% EXPORT\n"
    "\n"
    "[Event \"Club pairs\"]\n"
    "[Site \"Club\"]\n"
    "[Date \"2024.03.01\"]\n"
    "[Board \"1\"]\n"
    "[West \"Wendy\"]\n"
    "[North \"Nora\"]\n"
    "[East \"Ed\"]\n"
    "[South \"Sam \\\"the man\\\"\"]\n"
    "[Dealer \"N\"]\n"
    "[Vulnerable \"None\"]\n"
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"
    "[Scoring \"MP\"]\n"
    "[Declarer \"N\"]\n"
    "[Contract \"2S\"]\n"
    "[Result \"8\"]\n"
    "[Auction \"N\"]\n"
    "1S =1= Pass 2S! $1 Pass\n"
    "AP\n"
    "[Note \"1:five cards\"]\n"
    "[Play \"E\"]\n"
    "CJ C8 C5 C2\n"
    "CQ C9 C6 C3 ; East keeps the lead\n"
    "CK CT C7 C4\n"
    "CA S5 D8 SJ\n"
    "*\n"
    "\n"
    "{ The second board: tags in another order,\n"
    "\n"
    "  a comment over several lines. }\n"
    "[Board \"2\"]\n"
    "[Contract \"1NTX\"]\n"
    "[Deal \"E:T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765 AKQJ.T98.765.432\"]\n"
    "[Declarer \"W\"]\n"
    "[Vulnerable \"Both\"]\n"
    "[Event \"Online\"]\n"
    "[Play \"N\"]\n"
    "SA S8 S5 S2\n"
    "SK S9 S6 S3\n"
    "SQ - - -\n"
    "*\n"
    "[Auction \"E\"]\n"
    "1C X 1NT X\n"
    "Pass Pass Pass\n"
    "[Dealer \"E\"]\n"
    "\n"
    "[Event \"Online\"]\n"
    "[Board \"3\"]\n"
    "[Dealer \"W\"]\n"
    "[Vulnerable \"EW\"]\n"
    "[Deal \"W:...AKQJT98765432 AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432.\"]\n"
    "[Contract \"Pass\"]\n"
    "[Declarer \"\"]\n"
    "[Result \"\"]\n"
    "[Auction \"W\"]\n"
    "Pass Pass Pass Pass\n"
    "[Play \"N\"]\n"
    "*\n"
    "\n"
    "[Event \"Online\"]\n"
    "[Dealer \"S\"]\n"
    "[Vulnerable \"NS\"]\n"
    "[Deal \"S:765.432.AKQJ.T98 432.AKQJ.T98.765 AKQJ.T98.765.432 T98.765.432.AKQJ\"]\n"
    "[Declarer \"^S\"]\n"
    "[Contract \"1C\"]\n"
    "[Auction \"S\"]\n"
    "1C Pass AP\n"
    "[Board \"4\"]\n"
    "\n"
    "[Event \"Online\"]\n"
    "[Board \"5\"]\n"
    "[Dealer \"E\"]\n"
    "[Vulnerable \"Love\"]\n"
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"
    "[Contract \"\"]\n"
    "[Declarer \"\"]\n"
    "[Auction \"E\"]\n"
    "AP\n";

// Expects text whose lines end in LF alone: a CR is put before every LF, so text that already has
// CR LF would end up with two CRs.
std::string WithCrLf(std::string const& text)
{
    std::string result;
    for (char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

class PbnImport : public ScratchFolder {};

// Covers the whole path for good games: counting, naming, reading each into a record, storing that
// record in a library and reading it back. Only the empty lines outside comments part the sample's
// games; the one inside the comment before board 2 must not, or the count would not be 5.
TEST_F(PbnImport, ReadsTheShapesExportersWrite)
{
    const std::string path = Path("games.pbn");
    Write(path, WithCrLf(kGoodFile));
    ASSERT_EQ(sDealRecord::mNumDealsInPBN1Point0ExportFile(path), 5);
    std::vector<std::string> names, descriptions;
    ASSERT_EQ(sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(path, names, descriptions), DEAL_RECORD_OK);
    EXPECT_EQ(names, (std::vector<std::string>{"[Board \"1\"]", "[Board \"2\"]", "[Board \"3\"]", "[Board \"4\"]",
                                               "[Board \"5\"]"}));
    // A description is returned for every name, five in all, and each is empty.
    EXPECT_EQ(descriptions, std::vector<std::string>(5));

    // One row for each game of the sample, in file order. The deals are given from North whatever
    // seat the file starts from, because FormatPbnDeal writes them so: game 2 is written from East
    // and game 4 from South, yet both equal kDealFromNorth.
    const struct {
        const char* deal;
        ePlayer dealer;
        bool ns, ew;
        std::vector<int> calls;
        int contract;
        eContractDoubling doubling;
        ePlayer declarer;
        // The finished tricks, the cards lying in the unfinished one, and the tricks won by each
        // side. Game 2 stops after "SQ - - -": two tricks are finished, both won by North, and one
        // card is on the table, which gives 2, 1, 2, 0.
        int trick, cards, nsTricks, ewTricks;
        // With a trick begun, the winner is whoever leads it so far: in game 2 North's queen holds
        // the trick while East is to act. Before any card the opening leader stands in both
        // fields, as West does in game 4, where South declares. A passed-out deal has no winner,
        // and its dealer stays the one to act.
        ePlayer toAct, winning;
    } expected[] = {
        {kDealFromNorth, NORTH, false, false, {ONE_SPADE, PASS, TWO_SPADES, PASS, PASS, PASS}, TWO_SPADES,
         UNDOUBLED, NORTH, 4, 0, 1, 3, NORTH, NORTH},
        {kDealFromNorth, EAST, true, true, {ONE_CLUB, DBL, ONE_NOTRUMP, DBL, PASS, PASS, PASS}, ONE_NOTRUMP, DOUBLED,
         WEST, 2, 1, 2, 0, EAST, NORTH},
        {kVoidsFromNorth, WEST, false, true, {PASS, PASS, PASS, PASS}, 0, UNDOUBLED, NO_PLAYER, 0, 0, 0, 0, WEST,
         NO_PLAYER},
        {kDealFromNorth, SOUTH, true, false, {ONE_CLUB, PASS, PASS, PASS}, ONE_CLUB, UNDOUBLED, SOUTH, 0, 0, 0, 0,
         WEST, WEST},
        {kDealFromNorth, EAST, false, false, {PASS, PASS, PASS, PASS}, 0, UNDOUBLED, NO_PLAYER, 0, 0, 0, 0, EAST,
         NO_PLAYER},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& e = expected[i];
        sDealRecord record;
        std::string why;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, i, why), DEAL_RECORD_OK) << why;
        EXPECT_EQ(FormatPbnDeal(record), e.deal);
        EXPECT_EQ(record.m_dealer, e.dealer);
        EXPECT_EQ(record.m_vulnerability[0], e.ns);
        EXPECT_EQ(record.m_vulnerability[1], e.ew);
        ASSERT_EQ(record.m_numberOfCalls, static_cast<int>(e.calls.size()));
        for (std::size_t k = 0; k < e.calls.size(); ++k) EXPECT_EQ(record.m_calls[static_cast<int>(k)], e.calls[k]);
        EXPECT_EQ(record.m_contract, e.contract);
        EXPECT_EQ(record.m_doubling, e.doubling);
        EXPECT_EQ(record.m_declarer, e.declarer);
        EXPECT_EQ(record.m_currentTrick, e.trick);
        EXPECT_EQ(record.m_cardsInCurrentTrick, e.cards);
        EXPECT_EQ(record.m_tricksWon[0], e.nsTricks);
        EXPECT_EQ(record.m_tricksWon[1], e.ewTricks);
        EXPECT_EQ(record.m_playerToAct, e.toAct);
        EXPECT_EQ(record.m_currentTrickWinner, e.winning);
        // One character makes the board number, so this works for at most nine games. Board 4 is
        // named too, though its Board tag comes after the auction.
        EXPECT_EQ(record.m_dealName, std::string("[Board \"") + char('1' + i) + "\"]");

        // Every imported game can be stored and reads back as it was imported.
        const std::string library = Path("imported.borvelldeals");
        // One record is added at each turn of the loop, so game `i` is also deal `i` of the
        // library. The assertion matters for the turns after it: a game left out would shift every
        // later index.
        ASSERT_EQ(record.mAppendToPPLFile(library), DEAL_RECORD_OK);
        sDealRecord stored;
        ASSERT_EQ(stored.mReadFromPPLFile(library, i), DEAL_RECORD_OK);
        // The stored record comes back with a shorter name, no result and no player names, so the
        // same is done to a copy before comparing. The cut to ten characters takes the last one
        // off a name like [Board "1"], which has eleven.
        sDealRecord comparable = record;
        comparable.m_dealName.resize(std::min<std::size_t>(comparable.m_dealName.size(), 10));
        comparable.m_declarerTricks = -1;
        comparable.m_playerNames = CFixedLenVecPlayer4<std::string>();
        EXPECT_EQ(stored, comparable);
    }

    sDealRecord first;
    ASSERT_EQ(first.mReadFromPBN1Point0ExportFile(path, 0), DEAL_RECORD_OK);
    // Tags kept as commentary stand in file order with CR LF between them and none after the last.
    EXPECT_EQ(first.m_commentary, "[Site \"Club\"]\r\n[Date \"2024.03.01\"]\r\n[Scoring \"MP\"]");
    // The number is the place of the call, counted from 0, and not the number of the note: "=1="
    // follows the first call, 1S, so note 1 is stored at 0.
    EXPECT_EQ(first.m_footnotes, (std::vector<sIntAndString>{{0, "five cards"}}));
    // A player's name loses the backslashes before its quotes, whereas tags kept in the commentary
    // hold on to theirs, as the test of copied values shows.
    EXPECT_EQ(first.m_playerNames[SOUTH], "Sam \"the man\"");
    EXPECT_EQ(first.m_playerNames[WEST], "Wendy");
    EXPECT_EQ(first.m_declarerTricks, 8);
    // Both indices count from 0, so 3 is the fourth trick and 1 is the card after the one East
    // led. The line "CA S5 D8 SJ" starts with East.
    EXPECT_EQ(first.m_plays(3, 1), sCard(SPADES, FIVE));  // South ruffs the fourth trick,
    EXPECT_EQ(first.m_plays(3, 2), sCard(DIAMONDS, EIGHT));  // West discards, North overruffs

    sDealRecord passed;
    ASSERT_EQ(passed.mReadFromPBN1Point0ExportFile(path, 2), DEAL_RECORD_OK);
    EXPECT_EQ(passed.m_commentary, "[Play \"N\"]");  // no play without a contract
    // The Result tag is there but empty, which gives the same -1 as no known result.
    EXPECT_EQ(passed.m_declarerTricks, -1);

    sDealRecord record;
    // The games are numbered from 0, so 5 is the first number past the end. This is told apart
    // from a file that cannot be opened, which the next line asks for.
    EXPECT_EQ(record.mReadFromPBN1Point0ExportFile(path, 5), DEAL_RECORD_NO_SUCH_DEAL);
    EXPECT_EQ(record.mReadFromPBN1Point0ExportFile(Path("missing.pbn"), 0), DEAL_RECORD_CANNOT_OPEN);
    EXPECT_EQ(sDealRecord::mNumDealsInPBN1Point0ExportFile(Path("missing.pbn")), -1);
}

// One game around the given Deal tag value and body lines.
std::string Game(std::string const& deal, std::string const& body)
{
    // The header takes five lines and already holds a Dealer and a Vulnerable tag, so a case that
    // needs other values has to replace them rather than add a second tag. No empty line follows
    // the body: callers who put games one after another add it themselves.
    return "[Event \"\"]\n[Board \"7\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" + deal + "\"]\n" + body;
}

// Gives two lines, each with its line end. An empty declarer still writes the tag, which is not
// the same as leaving the tag out.
std::string Contract(const char* contract, const char* declarer)
{
    return std::string("[Contract \"") + contract + "\"]\n[Declarer \"" + declarer + "\"]\n";
}

// Changes the first place where `from` stands, in a copy of the text. `from` must occur: otherwise
// find gives npos and replace throws std::out_of_range, so a case whose text no longer matches
// fails loudly instead of testing an unchanged game.
std::string Replaced(std::string text, std::string const& from, std::string const& to)
{
    return text.replace(text.find(from), from.size(), to);
}

// Three passes, then 35 bids with nine calls each (the bid, two passes, a double, two passes, a
// redouble, two passes) make 3 + 315 = 318 calls. One more pass would end the auction at 319; the
// last line adds two and so reaches 320.
std::string TooLongAuction()
{
    std::string calls = "Pass Pass Pass\n";
    for (const char* level : {"1", "2", "3", "4", "5", "6", "7"})
        for (const char* strain : {"C", "D", "H", "S", "NT"})
            calls += std::string(level) + strain + " Pass Pass X Pass Pass XX Pass Pass\n";
    return calls + "Pass Pass\n";  // a call beyond the 319 of the longest auction
}

// Each case breaks one rule of the deal, the contract, the auction or the play, and must be
// refused with a reason that names it. Refusal must be complete and local: the record keeps what
// it held, and the games before and after still read.
TEST_F(PbnImport, RefusesBadGamesWhole)
{
    const std::string deal = kDealFromNorth;
    const std::string fourSpades = Contract("4S", "N");
    const struct {
        const char* why;
        std::string game;
        // Only a part of the message is compared, but enough to show that the game was refused for
        // the fault meant and not for another one met earlier.
        const char* because;  // part of the reader's reason
    } cases[] = {
        {"a hand of 14 cards", Game("N:AKQJ.T98.765.5432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.76", fourSpades), "13 cards"},
        {"a card held twice", Game("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.764", fourSpades), "repeated card"},
        {"five hands", Game(deal + " AKQJ...", fourSpades), "four hands"},
        {"three hands", Game("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98", fourSpades), "four hands"},
        {"five suits in a hand", Game("N:AKQJ.T98.765.432. T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", fourSpades), "bad character"},
        {"a character that is no rank", Game("N:AKQJ.T98.765.43Z T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", fourSpades), "bad character"},
        {"a vulnerability that is none", Game(deal, fourSpades + "[Vulnerable \"Al\"]\n"), "given twice"},
        {"a dealer that is no seat", Replaced(Game(deal, fourSpades), "[Dealer \"N\"]", "[Dealer \"Q\"]"), "dealer"},
        {"the Deal tag missing", "[Event \"\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n" + fourSpades, "Deal tag is missing"},
        {"a contract without a declarer", Game(deal, Contract("4S", "")), "without a declarer"},
        {"a declarer without a contract", Game(deal, Contract("Pass", "S")), "without a contract"},
        {"a contract that is no bid", Game(deal, Contract("8S", "N")), "not a bid"},
        {"an auction of more than 319 calls", Game(deal, Contract("7NTXX", "N") + "[Auction \"N\"]\n" + TooLongAuction()), "more than 319"},
        {"an insufficient bid", Game(deal, fourSpades + "[Auction \"N\"]\n1S Pass 1H Pass\n"), "illegal call"},
        {"a double of partner", Game(deal, fourSpades + "[Auction \"N\"]\n1S Pass X\n"), "illegal call"},
        {"a redouble by the doubling side", Game(deal, fourSpades + "[Auction \"N\"]\n1S Pass Pass X Pass XX\n"),
         "illegal call"},
        {"a call after the auction ended", Game(deal, fourSpades + "[Auction \"N\"]\n4S Pass Pass Pass 5C\n"), "illegal call"},
        {"a token that is no call", Game(deal, fourSpades + "[Auction \"N\"]\n4S Pass Pass Bid\n"), "not a call"},
        {"an auction ending in another contract", Game(deal, fourSpades + "[Auction \"N\"]\n3S AP\n"), "does not end in the contract"},
        {"an auction from another seat than the dealer", Game(deal, fourSpades + "[Auction \"E\"]\n4S AP\n"),
         "Auction tag starts with E and does not fill the turns before the dealer N with -"},
        {"too few turns filled before the dealer", Game(deal, fourSpades + "[Auction \"S\"]\n- 4S AP\n"),
         "Auction tag starts with S and does not fill"},
        {"an auction from no seat", Game(deal, fourSpades + "[Auction \"Q\"]\n4S AP\n"), "Auction tag does not name"},
        {"some of the hands only", Game("N:AKQJ.T98.765.432 - 765.432.AKQJ.T98 -", fourSpades),
         "Deal tag gives 2 of the four hands"},
        {"a Deal tag over two lines",
         Replaced(Game(deal, fourSpades), " 765.432.AKQJ.T98", "\n765.432.AKQJ.T98"), "Deal tag does not end on its line"},
        {"a Deal tag not closed", Replaced(Game(deal, fourSpades), ".765\"]", ".765\""), "Deal tag has no ] after its value"},
        {"a card its player does not hold", Game(deal, fourSpades + "[Play \"E\"]\nSA C2 C3 C4\n"), "does not hold it"},
        {"a revoke", Game(deal, fourSpades + "[Play \"E\"]\nCJ S5 C5 C2\n"), "revoke"},
        {"a play line of three cards", Game(deal, fourSpades + "[Play \"E\"]\nCJ C8 C5\n"), "fewer than four"},
        {"a card after a missing one", Game(deal, fourSpades + "[Play \"E\"]\nCJ - C5 C2\n"), "after the play has stopped"},
        {"a card after an incomplete trick", Game(deal, fourSpades + "[Play \"E\"]\nCJ - - -\nCQ C9 C6 C3\n"), "after the play has stopped"},
    };
    const std::string path = Path("bad.pbn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The bad game sits between two good ones, which still read.
        const std::string good = Game(deal, fourSpades);
        // Good games end without an empty line, so "\n" is put between them to part the games. All
        // three are counted, since counting games does not check what they hold.
        Write(path, good + "\n" + c.game + "\n" + good);
        ASSERT_EQ(sDealRecord::mNumDealsInPBN1Point0ExportFile(path), 3);
        sDealRecord record;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0), DEAL_RECORD_OK);
        // The record holds a real game by now, so one field written before the refusal would show
        // in the comparison below. With an empty record, some half-done reads could pass unseen.
        const sDealRecord before = record;
        std::string why;
        EXPECT_EQ(record.mReadFromPBN1Point0ExportFile(path, 1, why), DEAL_RECORD_BAD_DATA);
        EXPECT_NE(why.find(c.because), std::string::npos) << why;
        EXPECT_EQ(record, before);  // nothing half-imported
        EXPECT_EQ(record.mReadFromPBN1Point0ExportFile(path, 2), DEAL_RECORD_OK);
    }
}

// The dashes take up a column but are no calls. With East the dealer and North's column first, "-
// 1S Pass Pass" and "Pass" give four calls, the first of them East's 1S. Every case ends in those
// four calls with the dealer as declarer.
TEST_F(PbnImport, TheTurnsBeforeTheDealerMayBeFilledWithDashes)
{
    // The Auction tag names the first column; "-" stands in the turns before the dealer's.
    const struct {
        const char* dealer;
        // The seat of the Auction tag, whose column comes first. The number of dashes must fill
        // the way from here to the dealer: from West to North takes one, from North to West three.
        const char* first;
        const char* auction;
        const char* declarer;
    } cases[] = {
        {"E", "N", "- 1S Pass Pass\nPass", "E"},
        {"N", "W", "- 1S AP", "N"},
        {"W", "N", "- - -\n1S AP", "W"},
        {"S", "N", "- - 1S Pass - Pass Pass", "S"},  // a later "-" is passed over as before
    };
    const std::string path = Path("dashes.pbn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.auction);
        const std::string body = Contract("1S", c.declarer) + "[Auction \"" + c.first + "\"]\n" + c.auction + "\n";
        Write(path, Replaced(Game(kDealFromNorth, body), "[Dealer \"N\"]", std::string("[Dealer \"") + c.dealer + "\"]"));
        sDealRecord record;
        std::string why;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0, why), DEAL_RECORD_OK) << why;
        // The place of the letter in "NESW" is the seat's number, so this rests on ePlayer running
        // clockwise from North at 0.
        EXPECT_EQ(record.m_dealer, static_cast<ePlayer>(std::string("NESW").find(c.dealer)));
        ASSERT_EQ(record.m_numberOfCalls, 4);
        EXPECT_EQ(record.m_calls[0], ONE_SPADE);
        // The dealer opens 1S and everybody passes, so the bidder and the dealer are the same
        // player. A dash wrongly counted as a turn would move one of them.
        EXPECT_EQ(record.m_declarer, record.m_dealer);
    }
}

// The first five cases lack at least one of the two tags in the part with the deal and are
// refused; the last has both and reads.
TEST_F(PbnImport, AGameCutAtARepeatedTagNeedsItsOwnDealerAndVulnerability)
{
    // A Board or Event tag that comes again in a game cuts it in two. The
    // part with the deal keeps it only with its own Dealer and Vulnerable
    // tags: the board number or the place would give another board's (board
    // 7 is South's, both vulnerable).
    const std::string deal = std::string("[Deal \"") + kDealFromNorth + "\"]\n" + Contract("4S", "N");
    const struct {
        const char* why;
        std::string game;
        // Either 0 or 1, as each case makes exactly two games. The other part is then 1 -
        // withDeal, which never has a Deal tag and is refused for that.
        int withDeal;         // the part that holds the deal
        const char* because;  // empty when it reads
    } cases[] = {
        {"Board twice, the deal after it alone", "[Event \"\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Board \"7\"]\n" + deal,
         1, "cut in two where its Board tag comes again, and the part with the Deal tag has no Dealer and Vulnerable tags"},
        {"Event twice", "[Event \"\"]\n[Board \"7\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Event \"\"]\n" + deal, 1,
         "where its Event tag comes again"},
        {"the deal before the second Board", "[Event \"\"]\n[Board \"7\"]\n" + deal + "[Board \"8\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n",
         0, "no Dealer and Vulnerable tags"},
        {"only the dealer given", "[Event \"\"]\n[Board \"1\"]\n[Vulnerable \"None\"]\n[Board \"7\"]\n[Dealer \"N\"]\n" + deal, 1,
         "has no Vulnerable tag"},
        {"two games on one line", "[Event \"\"] [Board \"1\"] [Board \"7\"] [Vulnerable \"None\"]\n" + deal, 1,
         "has no Dealer tag"},
        {"the part with its own dealer and vulnerability", "[Event \"\"]\n[Board \"1\"]\n[Board \"7\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n" + deal,
         1, ""},
    };
    const std::string path = Path("cut.pbn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Write(path, c.game);
        // Both parts count as games although one has no deal: the cut is made where the tag comes
        // again, whatever the parts hold.
        ASSERT_EQ(sDealRecord::mNumDealsInPBN1Point0ExportFile(path), 2);
        sDealRecord record;
        std::string why;
        EXPECT_EQ(record.mReadFromPBN1Point0ExportFile(path, 1 - c.withDeal, why), DEAL_RECORD_BAD_DATA);
        EXPECT_NE(why.find("Deal tag is missing"), std::string::npos) << why;
        const int result = record.mReadFromPBN1Point0ExportFile(path, c.withDeal, why);
        if (*c.because) {
            EXPECT_EQ(result, DEAL_RECORD_BAD_DATA);
            EXPECT_NE(why.find(c.because), std::string::npos) << why;
        } else {
            ASSERT_EQ(result, DEAL_RECORD_OK) << why;
            EXPECT_EQ(record.m_dealer, NORTH);
            // Board 7 would give South as dealer and both sides vulnerable, so North and nobody
            // vulnerable can only have come from the part's own tags.
            EXPECT_FALSE(record.m_vulnerability[NORTH_SOUTH] || record.m_vulnerability[EAST_WEST]);
        }
    }
}

// A game's tags and sections are kept within a bound: a game past it is
// refused with its reason, the games around it read, and a game within it
// (an auction section of many short lines) reads as before.
TEST_F(PbnImport, AGameLargerThanAnyGameIsRefusedAndTheRestRead)
{
    const std::string deal = kDealFromNorth;
    const std::string fourSpades = Contract("4S", "N") + "[Auction \"N\"]\n4S Pass Pass Pass\n";
    // Makes lines of "-", which are passed over in an auction after the dealer's turn, so the
    // section grows while the auction stays at four calls. Two bytes are added at a time: for the
    // bound plus one, 4194305, the text ends at 4194306 bytes.
    auto dashes = [](std::size_t bytes) {
        std::string lines;
        while (lines.size() < bytes) lines += "-\n";
        return lines;
    };
    // The notes are only an eighth of the bound as text: 524288 bytes at 13 a tag make 40330 tags.
    // They must still be refused, so the bound has to count the memory the tags take, on average
    // about 104 bytes each, and not just their characters.
    std::string notes;
    while (notes.size() < CPbnFile::kMostGameBytes / 8) notes += "[Note \"1:a\"]\n";
    const struct {
        const char* why;
        std::string game;
        // The half-bound section that must read has 1048576 lines. The 4194304 bytes allowed leave
        // only about four for each, so a reader that charged every section line as a separate
        // string would refuse it.
        bool read;
    } cases[] = {
        {"an auction section of half the bound", Game(deal, fourSpades + dashes(CPbnFile::kMostGameBytes / 2)), true},
        {"an auction section past the bound", Game(deal, fourSpades + dashes(CPbnFile::kMostGameBytes + 1)), false},
        {"a play section past the bound", Game(deal, fourSpades + "[Play \"E\"]\n" + dashes(CPbnFile::kMostGameBytes + 1)), false},
        {"tags past the bound", Game(deal, fourSpades + notes), false},
    };
    const std::string path = Path("large.pbn");
    const std::string good = Game(deal, Contract("4S", "N"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Write(path, good + "\n" + c.game + "\n" + good);
        CPbnFile pbn;
        ASSERT_TRUE(pbn.mOpen(path));
        ASSERT_EQ(pbn.mNumberOfGames(), 3);
        sDealRecord record;
        std::string why;
        EXPECT_EQ(pbn.mReadGame(1, record, why), c.read ? DEAL_RECORD_OK : DEAL_RECORD_BAD_DATA) << why;
        if (c.read) {
            EXPECT_EQ(record.m_numberOfCalls, 4);
        } else {
            // These words mark the reason of the size bound. Without them a game refused for some
            // other fault, such as a bad auction, would pass the test.
            EXPECT_NE(why.find("no game does"), std::string::npos) << why;
        }
        // The same open file is asked for the games on either side after the refusal, so a large
        // game must leave nothing behind that spoils later reads.
        EXPECT_EQ(pbn.mReadGame(0, record, why), DEAL_RECORD_OK) << why;
        EXPECT_EQ(pbn.mReadGame(2, record, why), DEAL_RECORD_OK) << why;
        int taken = 0;
        EXPECT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(
                      path, [&](int const& i, int const& result, std::string const&, sDealRecord const&) {
                          // Only the middle game may fail, and only in the cases that say so. The
                          // pass over the file has to apply the same bound as mReadGame above, and
                          // must go on to the third game.
                          EXPECT_EQ(result == DEAL_RECORD_OK, i != 1 || c.read) << i;
                          ++taken;
                      }),
                  DEAL_RECORD_OK);
        EXPECT_EQ(taken, 3);
    }
}

// What is no game is said with its line: a comment never closed (the rest of
// the file is commentary), and a line longer than any line (the game it
// stands in or begins is refused, the games around it read).
TEST_F(PbnImport, WhatIsNoGameIsSaidWithItsLine)
{
    const std::string deal = kDealFromNorth;
    const std::string good = Game(deal, Contract("4S", "N"));  // seven lines
    // A line of the most a line holds, and one byte more.
    const std::string note = "[Note \"" + std::string(CPbnFile::kMostLineBytes - 9, 'a') + "\"]";
    // Used between braces, so the long line is a comment. That shows the bound goes by the length
    // of the line, not by what a tag on it holds.
    const std::string overBound(CPbnFile::kMostLineBytes + 1, 'a');
    const struct {
        const char* why;
        std::string middle;  // from line 9, between two good games
        // The length of this list is also the number of games expected. An unclosed comment
        // swallows the good game at the end: the first case has one game left, the second two. A
        // game whose contract is swallowed still reads, as a deal to bid.
        std::vector<std::string> games;  // each game's reason, in part; empty when read
        const char* notice;
    } cases[] = {
        {"a comment never closed between games", "{ the boards below\n" + good, {""}, "on line 9 is never closed"},
        {"a comment never closed in a game", Game(deal, "{ the contract\n" + Contract("4S", "N")), {"", ""},
         "on line 14 is never closed"},
        {"a line longer than that in a game", Game(deal, Contract("4S", "N") + note + "a\n"),
         {"", "line 16 of the file is longer than 1048576 bytes", ""}, ""},
        // The second game is found again from where it begins, past the first.
        {"a line of the most a line holds, then a longer one",
         Game(deal, Contract("4S", "N") + note + "\n") + "\n" + Game(deal, Contract("4S", "N") + note + "a\n"),
         {"", "", "line 25 of", ""}, ""},
        {"a line longer than that that begins a game",
         "[Deal \"" + deal + "\"] {" + overBound + "}\n" + Contract("4S", "N"), {"", "line 9 of", ""}, ""},
        {"a line longer than that between games", "{" + overBound + "}\n" + good, {"", "", ""}, ""},
    };
    const std::string path = Path("lines.pbn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Write(path, good + "\n" + c.middle + "\n\n" + good);
        std::vector<std::string> read;
        std::string notice;
        ASSERT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(
                      path,
                      [&](int const&, int const& result, std::string const& why, sDealRecord const&) {
                          // A reason is given exactly when a game fails. The reading loop further
                          // down relies on this and compares only the reasons.
                          EXPECT_EQ(result == DEAL_RECORD_OK, why.empty()) << why;
                          read.push_back(why);
                      },
                      notice),
                  DEAL_RECORD_OK);
        ASSERT_EQ(read.size(), c.games.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (c.games[i].empty()) {
                EXPECT_EQ(read[i], "") << i;
            } else {
                EXPECT_NE(read[i].find(c.games[i]), std::string::npos) << i << ": " << read[i];
            }
        }
        // Looking for an empty text always succeeds, so the next line proves nothing for the cases
        // without a notice. This line is the one that requires the notice to be empty there.
        EXPECT_EQ(notice.empty(), *c.notice == 0) << notice;
        EXPECT_NE(notice.find(c.notice), std::string::npos) << notice;

        CPbnFile pbn;
        ASSERT_TRUE(pbn.mOpen(path));
        EXPECT_EQ(pbn.mNotice(), notice);
        ASSERT_EQ(pbn.mNumberOfGames(), static_cast<int>(read.size()));
        for (int i = 0; i < pbn.mNumberOfGames(); ++i) {
            sDealRecord record;
            std::string why;
            pbn.mReadGame(i, record, why);
            // Reasons must match in full, line number included. mReadGame starts from a place kept
            // in the middle of the text, so it can only name the right line if that place carries
            // its line number with it.
            EXPECT_EQ(why, read[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// A file larger than the reader takes says so; a sparse file costs no disk.
TEST_F(PbnImport, AFileLargerThanTheReaderTakesSaysSo)
{
    const std::string path = Path("large.pbn");
    Write(path, Game(kDealFromNorth, Contract("4S", "N")));
    // Makes the file one byte longer than allowed; the bytes added read as zeros. The good game at
    // the front shows that the size alone decides, before any game is taken.
    std::filesystem::resize_file(path, CPbnFile::kMostFileBytes + 1);
    const std::string larger = "the file holds more than 268435456 bytes, the most the reader takes";
    CPbnFile pbn;
    std::string why;
    EXPECT_FALSE(pbn.mOpen(path, why));
    EXPECT_EQ(why, larger);
    int taken = 0;
    EXPECT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(
                  path, [&](int const&, int const&, std::string const&, sDealRecord const&) { ++taken; }, why),
              DEAL_RECORD_CANNOT_OPEN);
    EXPECT_EQ(why, larger);
    // The refusal comes before any game is handed over: the function given has not run once.
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(sDealRecord().mReadFromPBN1Point0ExportFile(path, 0, why), DEAL_RECORD_CANNOT_OPEN);
    // Reading a single game puts its own words before the reason that mOpen gives, so the text
    // here is longer than `larger`.
    EXPECT_EQ(why, "the file cannot be opened: " + larger);
    // A file that is not there has nothing more to say than that.
    EXPECT_FALSE(pbn.mOpen(Path("missing.pbn"), why));
    // `why` held the long reason from the call before, so this also checks that mOpen empties it
    // when it has nothing to add.
    EXPECT_EQ(why, "");
}

// The memory this process has mapped, in bytes.
std::size_t MappedBytes()
{
    // The first number in this Linux file is the whole size of the process in pages; with pages of
    // 4096 bytes, 2000 of them are 8192000 bytes. It counts address space, which is what RLIMIT_AS
    // limits. If the file cannot be read, pages stays 0.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A file the memory cannot hold is refused as one that cannot be read, by
// both ways of reading it; the program goes on.
TEST_F(PbnImport, AFileTheMemoryCannotHoldIsRefused)
{
    const std::string path = Path("huge.pbn");
    {
        // The block grows by whole games until it holds at least 1 MB, so 32 copies make at least
        // 32 MB. The braces around this part close the file, and so write out what is still
        // buffered, before it is read.
        const std::string game = Game(kDealFromNorth, Contract("4S", "N")) + "\n";
        std::string block;
        while (block.size() < (std::size_t(1) << 20)) block += game;
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 32; ++i) out << block;
    }
    // The limit is set in a child process, which EXPECT_EXIT starts for this statement, so the
    // tests that follow keep their memory. The child reports through its exit code: 0 only if both
    // ways of reading refused the file. std::_Exit ends it at once, without the destructors and
    // exit handlers that might need memory.
    EXPECT_EXIT(
        {
            // What is mapped now and 8 MB more: the file's 32 MB do not fit.
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = MappedBytes() + (std::size_t(8) << 20);
            setrlimit(RLIMIT_AS, &limit);
            CPbnFile pbn;
            const bool opened = pbn.mOpen(path);
            const int all = sDealRecord::mReadAllFromPBN1Point0ExportFile(
                path, [](int const&, int const&, std::string const&, sDealRecord const&) {});
            std::_Exit(!opened && all == DEAL_RECORD_CANNOT_OPEN ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The pass over the file gives the results to compare with. After it the file is opened once,
// deleted, and read from the last game to the first.
TEST_F(PbnImport, AFileIsReadOnceForAllItsGames)
{
    // Games that begin within a line, after a comment over two lines, and
    // that copy values of the game before: each is found again by its start.
    const std::string deal = std::string("[Deal \"") + kDealFromNorth + "\"]";
    // Five games from the sample and boards 6 to 9 make nine. Board 7 begins in the middle of a
    // line, and board 8 begins on a line that starts inside a comment, so their starts need more
    // than a byte: the tags to skip on the line, and whether a comment is open.
    const std::string file =
        WithCrLf(kGoodFile) + "\n\n"
        "[Event \"A\"] [Board \"6\"] [Dealer \"W\"] [Vulnerable \"EW\"] " + deal + " [Board \"7\"] [Dealer \"#\"] "
        "[Vulnerable \"#\"] " + deal + " [Contract \"1S\"] [Declarer \"W\"] [Auction \"W\"] 1S AP\n"
        "{ a comment\n over two lines } [Board \"8\"] [Dealer \"#\"] [Vulnerable \"NS\"] " + deal + "\n"
        "[Event \"#\"]\n[Board \"9\"]\n[Deal \"N:AKQJ.T98.765.432 -\"]\n";
    const std::string path = Path("once.pbn");
    Write(path, file);
    std::vector<std::pair<int, std::string>> results;
    std::vector<sDealRecord> records;
    ASSERT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(
                  path, [&](int const&, int const& result, std::string const& why, sDealRecord const& record) {
                      // Results and records are kept for every game, failed ones too, so that the
                      // place in both lists is the game's number.
                      results.emplace_back(result, why);
                      records.push_back(record);
                  }),
              DEAL_RECORD_OK);
    ASSERT_EQ(results.size(), 9U);
    EXPECT_EQ(results[6].first, DEAL_RECORD_OK) << results[6].second;
    EXPECT_EQ(records[6].m_dealer, WEST);  // copied from board 6
    EXPECT_EQ(records[7].m_dealer, WEST);  // copied from board 7, which copied it
    EXPECT_EQ(results[8].first, DEAL_RECORD_BAD_DATA);

    CPbnFile pbn;
    ASSERT_TRUE(pbn.mOpen(path));
    // From here only the text held in memory can serve a read; the last line of the test confirms
    // that the file can no longer be opened.
    ASSERT_TRUE(std::filesystem::remove(path));
    ASSERT_EQ(pbn.mNumberOfGames(), 9);
    EXPECT_EQ(pbn.mNames()[6], "[Board \"7\"]");
    // Read backwards, with the file gone: every game as the pass over the file gave it.
    for (int i = 8; i >= 0; --i) {
        SCOPED_TRACE(i);
        sDealRecord record;
        std::string why;
        // Going backwards, board 8 is read before board 7, and board 7 before board 6, whose
        // dealer they both copy. A "#" can therefore not be filled from the game read last: the
        // copied values must be kept from when the file was opened.
        EXPECT_EQ(pbn.mReadGame(i, record, why), results[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(why, results[static_cast<std::size_t>(i)].second);
        // A refused game leaves the record as it was, so there is nothing to compare; its result
        // and reason have been checked above.
        if (results[static_cast<std::size_t>(i)].first == DEAL_RECORD_OK) {
            EXPECT_EQ(record, records[static_cast<std::size_t>(i)]);
        }
    }
    sDealRecord record;
    std::string why;
    EXPECT_EQ(pbn.mReadGame(9, record, why), DEAL_RECORD_NO_SUCH_DEAL);
    EXPECT_FALSE(CPbnFile().mOpen(path));
}

// Each turn of the loop adds six games, 240 in all, of about 120 bytes each. Starts are kept 512
// bytes or more apart, so only about one game in five has its own and the others are found by
// counting on from an earlier one.
TEST_F(PbnImport, SmallGamesAreNamedAndReadWhereverTheyStand)
{
    // Small games over many kilobytes, several to a line, cut where an Event
    // or Board tag comes again: each is named by its Board tag as it stands
    // (a value "#" copied), or by its place without one, and read as the pass
    // over the file reads it.
    auto deal = [](const char* dealer) {
        // Every game gets its own dealer and vulnerability, because a part cut off at a repeated
        // tag is refused without them. The leading space lets the text follow another tag on the
        // same line.
        return std::string(" [Dealer \"") + dealer + "\"] [Vulnerable \"NS\"] [Deal \"" + kDealFromNorth + "\"]";
    };
    std::string file;
    std::vector<std::string> names;
    // Must be called before the new name is added, since the place is the number of names so far
    // plus one. For the second game one name is there, which gives [Board "2"].
    auto madeName = [&names] { return "[Board \"" + std::to_string(names.size() + 1) + "\"]"; };
    for (int i = 0; i < 40; ++i) {
        const std::string board = "[Board  \"" + std::to_string(i) + "\" ]";
        // The Board tag has odd spaces, and its name must keep them. The second game has no Board
        // tag; substr(1) drops the leading space so that it begins right at the start of its line,
        // after an empty one.
        file += board + deal("N") + "\n\n" + deal("E").substr(1) + "\n\n";
        names.push_back(board);
        names.push_back(madeName());
        file += "[Event \"A\"] [Board \"#\"]" + deal("S") + " [Event \"B\"]" + deal("W") + "\n";
        // The "#" takes its value from the board two games back, as the game between has none. The
        // name is built on the tag with "#", so it has that tag's plain spacing and not the odd
        // spacing of the board copied.
        names.push_back("[Board \"" + std::to_string(i) + "\"]");
        names.push_back(madeName());
        file += "\n[Board \"x\"]" + deal("N") + " [Board \"y\"]" + deal("E") + "\n\n";
        names.push_back("[Board \"x\"]");
        names.push_back("[Board \"y\"]");
    }
    const std::string path = Path("small.pbn");
    Write(path, file);
    std::vector<sDealRecord> records;
    ASSERT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(
                  path, [&](int const&, int const& result, std::string const& why, sDealRecord const& record) {
                      EXPECT_EQ(result, DEAL_RECORD_OK) << why;
                      records.push_back(record);
                  }),
              DEAL_RECORD_OK);
    ASSERT_EQ(records.size(), names.size());
    CPbnFile pbn;
    ASSERT_TRUE(pbn.mOpen(path));
    EXPECT_EQ(pbn.mNames(), names);
    ASSERT_EQ(pbn.mNumberOfGames(), static_cast<int>(names.size()));
    for (int i = pbn.mNumberOfGames() - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        sDealRecord record;
        std::string why;
        ASSERT_EQ(pbn.mReadGame(i, record, why), DEAL_RECORD_OK) << why;
        EXPECT_EQ(record.m_dealName, names[static_cast<std::size_t>(i)]);
        // The name and the record found from a kept start have to equal those of the pass from the
        // top, for each of the 240 games.
        EXPECT_EQ(record, records[static_cast<std::size_t>(i)]);
    }
}

// How many passes "AP" stands for depends on the calls before it: four when nobody has called, two
// after "Pass Pass" or "1S Pass", and three after a bid or a double. In "1S Pass Pass X AP" the
// double starts the count again, so three are added to the four calls given.
TEST_F(PbnImport, AllPassAddsOnlyThePassesThatEndTheAuction)
{
    const struct {
        const char* auction;
        const char* contract;
        const char* declarer;
        std::vector<int> calls;
    } cases[] = {
        {"AP", "Pass", "", {PASS, PASS, PASS, PASS}},
        {"Pass Pass AP", "Pass", "", {PASS, PASS, PASS, PASS}},
        {"1S AP", "1S", "N", {ONE_SPADE, PASS, PASS, PASS}},
        {"1S Pass AP", "1S", "N", {ONE_SPADE, PASS, PASS, PASS}},
        {"1S Pass Pass X AP", "1SX", "N", {ONE_SPADE, PASS, PASS, DBL, PASS, PASS, PASS}},
        {"Pass 1D Pass 1H\nPass 1NT AP", "1NT", "E", {PASS, ONE_DIAMOND, PASS, ONE_HEART, PASS, ONE_NOTRUMP, PASS, PASS, PASS}},
    };
    const std::string path = Path("ap.pbn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.auction);
        Write(path, Game(kDealFromNorth, Contract(c.contract, c.declarer) + "[Auction \"N\"]\n" + c.auction + "\n"));
        sDealRecord record;
        std::string why;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0, why), DEAL_RECORD_OK) << why;
        ASSERT_EQ(record.m_numberOfCalls, static_cast<int>(c.calls.size()));
        for (std::size_t k = 0; k < c.calls.size(); ++k) EXPECT_EQ(record.m_calls[static_cast<int>(k)], c.calls[k]);
    }
}

TEST_F(PbnImport, TheLongestAuctionAndAFullPlayAreRead)
{
    std::string longest = TooLongAuction();
    // Takes off the last line with its two passes and puts one pass in its place: 318 + 1 = 319
    // calls, ending in three passes after the last redouble.
    longest.resize(longest.size() - std::string("Pass Pass\n").size());
    longest += "Pass\n";
    // West declares (West named notrump first); North leads. Columns North to West.
    std::string play;
    // A column belongs to a player for the whole play, whoever leads. In the eighth line, "D7 D3
    // DQ DT", West leads the ten from the last column and South's queen wins. The mark "!" and the
    // note "=2=" are no cards and must be passed over.
    for (const char* trick : {"SA S8 S5 S2", "SK S9 S6 S3", "SQ ST S7 S4", "SJ! H5 H2 HJ", "HT H6 H3 HQ", "H9 H7 H4 HA",
                              "H8 D2 DJ HK", "D7 D3 DQ DT", "D6 D4 DA D9 =2=", "D5 CJ DK D8", "C4 CQ CT C7",
                              "C3 CA C9 C6", "C2 CK C8 C5"})
        play += std::string(trick) + "\n";
    const std::string path = Path("long.pbn");
    Write(path, Game(kDealFromNorth, Contract("7NTXX", "W") + "[Auction \"N\"]\n" + longest + "[Play \"N\"]\n" + play +
                                         "[Result \"6\"]\n"));
    sDealRecord record;
    std::string why;
    ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0, why), DEAL_RECORD_OK) << why;
    EXPECT_EQ(record.m_numberOfCalls, 319);
    EXPECT_EQ(record.m_contract, SEVEN_NOTRUMPS);
    EXPECT_EQ(record.m_doubling, REDOUBLED);
    EXPECT_EQ(record.m_declarerTricks, 6);
    EXPECT_EQ(record.m_currentTrick, 13);
    // North wins the first four tricks in spades, West the next three in hearts, South three in
    // diamonds and East the last three in clubs: 4 + 3 = 7 for North and South, 6 for the other
    // side.
    EXPECT_EQ(record.m_tricksWon[0], 7);
    EXPECT_EQ(record.m_tricksWon[1], 6);
    // There is one entry more than there are tricks: after the thirteenth, the place at index 13
    // holds the winner of the last trick.
    EXPECT_EQ(record.m_trickLeaders[13], EAST);
}

// What the tags leave out is taken from the auction, but only from one that has ended; a tag that
// is given must agree with it. With neither tag nor call the game is a deal still to be bid.
TEST_F(PbnImport, ContractAndDeclarerFollowFromACompleteAuction)
{
    const struct {
        const char* why;
        std::string tags;     // Contract and Declarer tags, where given
        const char* auction;  // North deals; empty for no Auction tag
        int result;
        int contract;
        eContractDoubling doubling;
        // The first player of the side to name the strain, not the last bidder. In "Pass 1H Pass
        // 2C Pass 2D Pass 2H AP" West bids 2H, but East named hearts first and declares.
        ePlayer declarer;
        const char* because;
    } cases[] = {
        {"no Contract tag", "[Declarer \"N\"]\n", "1S Pass 2S AP", DEAL_RECORD_OK, TWO_SPADES, UNDOUBLED, NORTH, ""},
        {"neither tag", "", "Pass 1H X XX\nAP", DEAL_RECORD_OK, ONE_HEART, REDOUBLED, EAST, ""},
        {"neither tag, the strain's first bidder declares", "", "Pass 1H Pass 2C Pass 2D Pass 2H AP", DEAL_RECORD_OK,
         TWO_HEARTS, UNDOUBLED, EAST, ""},
        {"no Declarer tag", "[Contract \"3NTX\"]\n", "Pass Pass 3NT X AP", DEAL_RECORD_OK, THREE_NOTRUMPS, DOUBLED,
         SOUTH, ""},
        {"passed out, neither tag", "", "AP", DEAL_RECORD_OK, 0, UNDOUBLED, NO_PLAYER, ""},
        {"passed out, no Declarer tag and no auction", "[Contract \"Pass\"]\n", "", DEAL_RECORD_OK, 0, UNDOUBLED,
         NO_PLAYER, ""},
        {"no Contract tag, the auction not complete", "[Declarer \"N\"]\n", "1S Pass 2S", DEAL_RECORD_BAD_DATA, 0,
         UNDOUBLED, NO_PLAYER, "Contract tag is missing"},
        {"neither tag nor auction: a deal to bid", "", "", DEAL_RECORD_OK, 0, UNDOUBLED, NO_PLAYER, ""},
        {"neither tag, an auction without calls", "", "*", DEAL_RECORD_OK, 0, UNDOUBLED, NO_PLAYER, ""},
        {"a Declarer tag without contract or auction", "[Declarer \"W\"]\n", "", DEAL_RECORD_BAD_DATA, 0,
         UNDOUBLED, NO_PLAYER, "without a contract"},
        {"a contract without Declarer tag or auction", "[Contract \"4S\"]\n", "", DEAL_RECORD_BAD_DATA, 0, UNDOUBLED,
         NO_PLAYER, "Declarer tag is missing"},
        {"a Declarer tag the auction contradicts", "[Declarer \"S\"]\n", "1S Pass 2S AP", DEAL_RECORD_BAD_DATA, 0,
         UNDOUBLED, NO_PLAYER, "does not end in"},
    };
    const std::string path = Path("contract.pbn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string body = c.tags;
        // An empty text leaves out the whole Auction section, while "*" writes one that holds no
        // call. Both must give a deal to bid.
        if (*c.auction) body += std::string("[Auction \"N\"]\n") + c.auction + "\n";
        Write(path, Game(kDealFromNorth, body));
        sDealRecord record;
        std::string why;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0, why), c.result) << why;
        if (c.result != DEAL_RECORD_OK) {
            EXPECT_NE(why.find(c.because), std::string::npos) << why;
            // A refused case has no record to look at, so its other columns are fillers.
            continue;
        }
        EXPECT_EQ(record.m_contract, c.contract);
        EXPECT_EQ(record.m_doubling, c.doubling);
        EXPECT_EQ(record.m_declarer, c.declarer);
        // Contract 0 means passed out or not yet bid, and has no strain to take.
        EXPECT_EQ(record.m_trumpSuit, c.contract == 0 ? NO_SUIT : static_cast<eSuit>(BID_STRAIN(c.contract)));
        // The opening leader follows from the declarer taken.
        if (c.declarer != NO_PLAYER) {
            // The leader sits after the declarer, with the seats counted round: East is 1, so
            // South, 2, leads; West is 3, and 4 % 4 brings it back to North, 0.
            EXPECT_EQ(record.m_playerToAct, (c.declarer + 1) % 4);
        }
    }
}

// The dealer and the vulnerability come from their tags, else from the board number, else from the
// place in the file if there is no Board tag. Boards repeat every 16: board 29 is like board 13,
// with North dealing and both sides vulnerable.
TEST_F(PbnImport, HandRecordsImportAsDealsToBidAndPlay)
{
    // Hand records and dealing programs' files: the Deal tag, with or without
    // Board, Dealer and Vulnerable. Games are separated by empty lines only.
    const std::string deal = std::string("[Deal \"") + kDealFromNorth + "\"]\n";
    // All rows go into one file in this order, and a row without a Board tag is known by its
    // place. The fifth row is board 5 for that reason, so moving, adding or removing a row changes
    // what the rows after it must expect.
    const struct {
        const char* why;
        std::string game;
        const char* name;
        ePlayer dealer;
        bool ns, ew;
    } cases[] = {
        // Place 1 in the file, so board 1.
        {"the deal alone", deal, "[Board \"1\"]", NORTH, false, false},
        {"dealer and vulnerability given", "[Dealer \"W\"]\n[Vulnerable \"All\"]\n" + deal, "[Board \"2\"]", WEST,
         true, true},
        {"a board number, nothing else", "[Board \"6\"]\n" + deal, "[Board \"6\"]", EAST, false, true},
        {"a board number past the cycle", "[Event \"Hand records\"]\n[Board \"29\"]\n" + deal, "[Board \"29\"]",
         NORTH, true, true},
        {"a Dealer tag, the vulnerability of board 5", "[Dealer \"S\"]\n" + deal, "[Board \"5\"]", SOUTH, true, false},
        {"the vulnerability given, the dealer of board 6", "[Vulnerable \"NS\"]\n" + deal, "[Board \"6\"]", EAST,
         true, false},
        // A result says nothing without a contract.
        {"a result but no contract", "[Board \"3\"]\n" + deal + "[Result \"9\"]\n", "[Board \"3\"]", SOUTH, false,
         true},
    };
    // The escape line and the empty line after it are no game, so the first deal still has place
    // 1.
    std::string file = "% PBN 2.1\n\n";
    for (const auto& c : cases) file += c.game + "\n";
    const std::string path = Path("hands.pbn");
    Write(path, file);
    std::vector<std::string> names, descriptions;
    ASSERT_EQ(sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(path, names, descriptions), DEAL_RECORD_OK);
    ASSERT_EQ(names.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.why);
        EXPECT_EQ(names[i], c.name);
        sDealRecord record;
        std::string why;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, static_cast<int>(i), why), DEAL_RECORD_OK) << why;
        EXPECT_EQ(record.m_dealName, c.name);
        EXPECT_EQ(FormatPbnDeal(record), kDealFromNorth);
        EXPECT_EQ(record.m_dealer, c.dealer);
        EXPECT_EQ(record.m_vulnerability[NORTH_SOUTH], c.ns);
        EXPECT_EQ(record.m_vulnerability[EAST_WEST], c.ew);
        // Nothing bid or played yet: the dealer is to call.
        EXPECT_EQ(record.m_numberOfCalls, 0);
        EXPECT_EQ(record.m_contract, 0);
        EXPECT_EQ(record.m_declarer, NO_PLAYER);
        // No result is kept without a contract: the row with [Result "9"] gives -1 like the
        // others.
        EXPECT_EQ(record.m_declarerTricks, -1);
        EXPECT_EQ(record.m_currentTrick, 0);
        EXPECT_EQ(record.m_playerToAct, c.dealer);
    }

    // What cannot be a deal is refused all the same, with its reason.
    const struct {
        const char* why;
        std::string game;
        const char* because;
    } refused[] = {
        {"a hand of twelve", "[Deal \"N:AKQJ.T98.765.43 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n",
         "13 cards"},
        {"a bad card", "[Deal \"N:AKQJ.T98.765.43X T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n",
         "bad character"},
        {"no deal", "[Board \"4\"]\n[Dealer \"N\"]\n", "Deal tag is missing"},
        {"a board that is no number, no dealer", "[Board \"4a\"]\n[Vulnerable \"None\"]\n" + deal, "Dealer tag is missing"},
        {"a board that is no number, no vulnerability", "[Board \"\"]\n[Dealer \"N\"]\n" + deal,
         "Vulnerable tag is missing"},
        {"an auction begun, no contract", "[Auction \"N\"]\n1S Pass\n" + deal, "auction is not complete"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        // The bad game stands second, so its place would give board 2. The cases with a Board tag
        // that is no number show that the place does not step in then: the missing tag is reported
        // instead.
        Write(path, deal + "\n" + c.game);
        sDealRecord record;
        std::string why;
        ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0, why), DEAL_RECORD_OK) << why;
        EXPECT_EQ(record.mReadFromPBN1Point0ExportFile(path, 1, why), DEAL_RECORD_BAD_DATA);
        EXPECT_NE(why.find(c.because), std::string::npos) << why;
    }

    // The dealer of a game with an auction but no Dealer tag is its first caller.
    Write(path, "[Board \"1\"]\n" + deal + "[Auction \"W\"]\n1S AP\n");
    sDealRecord record;
    std::string why;
    ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 0, why), DEAL_RECORD_OK) << why;
    // Board 1 would make North the dealer. The first caller goes before the board number, so the
    // contract is West's as well.
    EXPECT_EQ(record.m_dealer, WEST);
    EXPECT_EQ(record.m_contract, ONE_SPADE);
    EXPECT_EQ(record.m_declarer, WEST);
}

// The second game has no Contract or Declarer tag, and the first one's passed-out contract must
// not carry over to it: only tags written "#" copy. Its contract comes from its own auction.
TEST_F(PbnImport, CopiedValuesAndNotes)
{
    // The second game copies tags of the first with "#"; its auction carries
    // two notes, and a third note on a card stays commentary.
    const std::string path = Path("copies.pbn");
    Write(path, "[Event \"Club pairs\"]\n[Site \"Hall \\\"B\\\"\"]\n[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
                "[Deal \"" + std::string(kDealFromNorth) + "\"]\n[Contract \"Pass\"]\n[Declarer \"\"]\n\n"
                "[Event \"#\"]\n[Site \"#\"]\n[Board \"2\"]\n[Dealer \"#\"]\n[Vulnerable \"#\"]\n[Deal \"#\"]\n"
                "[Scoring \"#\"]\n[Auction \"E\"]\n1NT =1= Pass 2C =2= Pass\n2D AP\n"
                "[Note \"1:15-17\"]\n[Note \"2:Stayman\"]\n[Play \"S\"]\nH2 =3= - - -\n*\n[Note \"3:lead from length\"]\n");
    sDealRecord record;
    std::string why;
    ASSERT_EQ(record.mReadFromPBN1Point0ExportFile(path, 1, why), DEAL_RECORD_OK) << why;
    EXPECT_EQ(record.m_dealer, EAST);
    EXPECT_TRUE(record.m_vulnerability[NORTH_SOUTH]);
    EXPECT_FALSE(record.m_vulnerability[EAST_WEST]);
    EXPECT_EQ(FormatPbnDeal(record), kDealFromNorth);
    EXPECT_EQ(record.m_contract, TWO_DIAMONDS);
    EXPECT_EQ(record.m_declarer, EAST);
    // Places count every call, passes too: 1NT is 0, Pass is 1 and 2C is 2, so note 2 is stored at
    // 2. Note 3 belongs to a card, which is why it is not here.
    EXPECT_EQ(record.m_footnotes, (std::vector<sIntAndString>{{0, "15-17"}, {2, "Stayman"}}));
    // The copied Site keeps its escaped quotes; a tag with nothing to copy stays "#".
    EXPECT_EQ(record.m_commentary, "[Site \"Hall \\\"B\\\"\"]\r\n[Scoring \"#\"]\r\n[Note \"3:lead from length\"]");

    // Reading all games at once gives what reading each gives.
    std::vector<int> results;
    ASSERT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(
                  path, [&](int const& i, int const& result, std::string const&, sDealRecord const& read) {
                      results.push_back(result);
                      if (i == 1) {
                          // The "#" values have to come out the same whether the first game was
                          // read just before, as in this pass, or the second was asked for by
                          // itself, as above.
                          EXPECT_EQ(read, record);
                      }
                  }),
              DEAL_RECORD_OK);
    EXPECT_EQ(results, (std::vector<int>{DEAL_RECORD_OK, DEAL_RECORD_OK}));
    EXPECT_EQ(sDealRecord::mReadAllFromPBN1Point0ExportFile(Path("missing.pbn"), [](int const&, int const&,
                                                                                     std::string const&,
                                                                                     sDealRecord const&) {}),
              DEAL_RECORD_CANNOT_OPEN);
}

}  // namespace

/*
 * Checks the record format against bytes written out by hand, then the library operations and the
 * exchange with a table supervisor. Most tests build a record from one fixed deal, a list of calls
 * and a number of cards played by a fixed rule, so the expected state can be worked out on paper.
 * The library tests then write it, often change single bytes in the file, and compare what is read
 * back with a full record comparison. The table tests replay a record into a supervisor and
 * capture it again.
 */
#include "engine/scoring/deal_record.h"

#include <sys/stat.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/model/deal_text.h"
#include "engine/model/file_replacement.h"
#include "engine/scoring/auction_tracker.h"
#include "engine/scoring/deal_record_test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// Suits run spades, hearts, diamonds, clubs within a hand, and hands clockwise from North. In each
// suit the four seats hold AKQJ, T98, 765 and 432 in some order, so bytes stored under a wrong
// seat or suit show up.
const char* const kDeal = "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

// The lowest card of the suit led, else the lowest card of the lowest suit held.
sCard LowestLegalCard(sDealRecord const& record, CDeal const& remaining)
{
    const tHand& hand = remaining.m_hands[record.m_playerToAct];
    int suit = CLUBS;
    // Must follow the rule in mPlayCard: the suit led while the hand has it. The other branch
    // starts at clubs and needs a hand with at least one card, which holds for up to 52 cards.
    if (record.m_cardsInCurrentTrick > 0 && hand.m_lengths[record.m_plays(record.m_currentTrick, 0).suit] > 0)
        suit = record.m_plays(record.m_currentTrick, 0).suit;
    else
        while (hand.m_holdings[suit] == 0) ++suit;
    const int holding = hand.m_holdings[suit];
    // holding & -holding keeps the lowest bit set: AKQJ is 0x1E00, which gives 0x200, the jack.
    return sCard(static_cast<eSuit>(suit), holding & -holding);
}

// A record of kDeal with the auction given (its contract when it is complete)
// and the first `cards` cards played.
sDealRecord MakeRecord(std::vector<int> const& calls, int cards, ePlayer dealer = NORTH)
{
    sDealRecord record;
    EXPECT_TRUE(ParsePbnDeal(kDeal, record));
    record.m_dealer = dealer;
    record.m_vulnerability[0] = true;
    record.m_partScore[0] = 40;
    CAuctionTracker auction(dealer);
    for (int call : calls) {
        EXPECT_TRUE(auction.mAdd(call)) << call;
        // The tracker has already counted the call, so its index is the count less one.
        record.m_calls[auction.mNumberOfCalls() - 1] = call;
    }
    record.m_numberOfCalls = auction.mNumberOfCalls();
    // An open or passed-out auction leaves the record's defaults: no contract, no trump suit and
    // no declarer.
    if (auction.mEnded() && auction.mContract() != 0) {
        record.m_contract = auction.mContract();
        record.m_trumpSuit = static_cast<eSuit>(BID_STRAIN(record.m_contract));
        record.m_doubling = auction.mDoubling();
        record.m_declarer = auction.mDeclarer();
    }
    // Comes after the dealer, calls and contract, since the first player to act follows from them.
    record.mStartPlay();
    // The record keeps all 52 cards; the play takes them from this copy.
    CDeal remaining = record;
    for (int i = 0; i < cards; ++i) EXPECT_TRUE(record.mPlayCard(remaining, LowestLegalCard(record, remaining)));
    return record;
}

// With North dealing, North declares two spades and East leads. With another dealer both move
// round with it.
const std::vector<int> kShortAuction = {ONE_SPADE, PASS, TWO_SPADES, PASS, PASS, PASS};

// The longest auction there is: every bid doubled and redoubled.
std::vector<int> LongestAuction()
{
    // Three opening passes, nine calls for each of 35 bids and a last pass: 3 + 35 * 9 + 1 = 319.
    // The two passes after each double or redouble keep the auction open; the pass after the final
    // redouble's two ends it.
    std::vector<int> calls = {PASS, PASS, PASS};
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
            for (int call : {BID(level, static_cast<eSuit>(strain)), PASS, PASS, DBL, PASS, PASS, REDOUBLE, PASS, PASS})
                calls.push_back(call);
    calls.push_back(PASS);
    return calls;
}

// Exactly 32 calls, complete: 1C, 1D and 1H doubled and redoubled, then 1S passed out.
std::vector<int> AuctionOf32()
{
    // Counts to 1 + 3 * 9 + 4 = 32, the most a file stores. One call more would turn it into an
    // auction not kept.
    std::vector<int> calls = {PASS};
    for (int bid : {ONE_CLUB, ONE_DIAMOND, ONE_HEART})
        for (int call : {bid, PASS, PASS, DBL, PASS, PASS, REDOUBLE, PASS, PASS}) calls.push_back(call);
    for (int call : {ONE_SPADE, PASS, PASS, PASS}) calls.push_back(call);
    return calls;
}

// Gives the library tests their file paths and raw access to the file contents through Path, Write
// and Bytes.
class DealLibrary : public ScratchFolder {};

// Pins the stored layout byte by byte. The other tests write and read with the same code and would
// not notice both sides changing together; this one does.
TEST_F(DealLibrary, WrittenFileIsByteExact)
{
    sDealRecord record = MakeRecord(kShortAuction, 5);
    record.m_dealName = "Slam try";
    record.m_description = "Both vulnerable, a description of 36";
    record.m_commentary = "Play low.";
    record.m_lastCriticalTrick = 3;
    // The second note has 25 letters, so it also shows the cut to 18.
    record.m_footnotes = {{0, "Natural"}, {2, "abcdefghijklmnopqrstuvwxy"}};
    const std::string path = Path("lib.borvelldeals");
    ASSERT_EQ(record.mAppendToPPLFile(path), DEAL_RECORD_OK);

    std::string expected(2 + 772, '\0');
    // Offsets are those within the record; the 2 skips the signature. Places not put stay zero, as
    // in the file.
    auto put = [&](int offset, std::string const& bytes) { expected.replace(2 + offset, bytes.size(), bytes); };
    expected[0] = 1;
    expected[1] = 4;
    put(0, "Slam try");
    put(10, "Both vulnerable, a description of 36");
    // Holdings by seat, clubs first, 16 bits little-endian.
    put(46, std::string("\x07\x00\x38\x00\xC0\x01\x00\x1E", 8));
    // East's clubs are AKQJ, bits 9 to 12, which make 0x1E00 and are stored as 00 1E. Then come
    // 432 of diamonds as 07 00, 765 of hearts as 38 00 and T98 of spades as C0 01.
    put(54, std::string("\x00\x1E\x07\x00\x38\x00\xC0\x01", 8));
    put(62, std::string("\xC0\x01\x00\x1E\x07\x00\x38\x00", 8));
    put(70, std::string("\x38\x00\xC0\x01\x00\x1E\x07\x00", 8));
    // Dealer North, first side vulnerable, part scores 40 (0x28) and 0.
    put(78, std::string("\x00\x01\x28\x00", 4));
    // A bid is 16 * level + strain, with spades 3: one spade is 0x13 and two spades 0x23. A pass
    // is 0.
    put(82, std::string("\x13\x00\x23\x00\x00\x00", 6));
    // Six calls, contract two spades, undoubled, declared by North.
    put(114, std::string("\x06\x23\x00\x00", 4));
    // East leads the jack of clubs, then the queen after winning the trick.
    put(118, std::string("\x09\x06\x03\x00\x0A", 5) + std::string(47, '5'));
    // Five cards played, last critical trick 3, then notes on calls 0 and 2 stored as 1 and 3, and
    // FF for the slot not used.
    put(170, std::string("\x05\x03\x01\x03\xFF", 5));
    put(175, std::string("Natural\0           ", 19));
    // Letters a to r are the 18 that fit; the zero takes the last byte of the field.
    put(194, std::string("abcdefghijklmnopqr\0", 19));
    put(213, std::string("\0                  ", 19));
    put(232, "Play low.");
    EXPECT_EQ(Bytes(path), expected);

    sDealRecord read;
    ASSERT_EQ(read.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
    // What the file can give back: 35 bytes of the description, though 36 are stored, and 18 of
    // the note. All else must come back equal, the trick state included.
    sDealRecord stored = record;
    stored.m_description.resize(35);
    stored.m_footnotes[1].m_string.resize(18);
    EXPECT_EQ(read, stored);
}

// The reader takes at most 18 bytes of a note even when the zero after them is gone, so reading
// and writing back gives the same text again.
TEST_F(DealLibrary, FootnoteFilledToItsLastByteReadsAsTheWriterKeepsIt)
{
    sDealRecord record = MakeRecord(kShortAuction, 5);
    record.m_footnotes = {{2, "abcdefghijklmnopqr"}};
    const std::string path = Path("lib.borvelldeals");
    ASSERT_EQ(record.mAppendToPPLFile(path), DEAL_RECORD_OK);
    // The field's end byte overwritten: 19 characters and no end.
    std::string bytes = Bytes(path);
    // Makes sure the byte about to be overwritten is the end of the first note: signature 2, field
    // at 175, byte 18.
    ASSERT_EQ(bytes[2 + 175 + 18], '\0');
    bytes[2 + 175 + 18] = 's';
    Write(path, bytes);

    sDealRecord read;
    ASSERT_EQ(read.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
    EXPECT_EQ(read, record);
    // Rewriting puts the zero back, so the second reading matches the first.
    ASSERT_EQ(read.mReplaceDealInPPLFile(path, 0), DEAL_RECORD_OK);
    sDealRecord again;
    ASSERT_EQ(again.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
    EXPECT_EQ(again, read);
}

TEST_F(DealLibrary, TextsAreCutBetweenUtf8Characters)
{
    // "é" is two bytes, "€" three: a cut at the field's size backs off to the character's start.
    const std::string e = "\xC3\xA9";
    const std::string euro = "\xE2\x82\xAC";
    // The kept lengths are byte counts worked out by hand. With 538 letters and a three-byte
    // character, the limit of 540 falls inside it, so 538 remain. Two hundred three-byte
    // characters are 600 bytes, of which 180 characters fill 540 exactly; seven of them in a note
    // are 21 bytes, of which six fill 18.
    const struct {
        const char* why;
        std::string commentary;
        std::string footnote;
        std::size_t commentaryKept;
        std::size_t footnoteKept;
    } cases[] = {
        {"characters that end at the limit", std::string(538, 'a') + e, std::string(15, 'b') + euro, 540, 18},
        {"a two-byte character across the limit", std::string(539, 'a') + e, std::string(17, 'b') + e, 539, 17},
        {"a three-byte character across the limit", std::string(538, 'a') + euro, std::string(16, 'b') + euro, 538, 16},
        {"nothing but three-byte characters", [&] { std::string t; for (int i = 0; i < 200; ++i) t += euro; return t; }(),
         euro + euro + euro + euro + euro + euro + euro, 540, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        sDealRecord record = MakeRecord(kShortAuction, 5);
        record.m_commentary = c.commentary;
        record.m_footnotes = {{1, c.footnote}};
        const std::string path = Path("utf8.borvelldeals");
        // The cases share a path. Without this the append would add a second record and index 0
        // would still be the previous case.
        std::filesystem::remove(path);
        ASSERT_EQ(record.mAppendToPPLFile(path), DEAL_RECORD_OK);
        sDealRecord read;
        ASSERT_EQ(read.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
        EXPECT_EQ(read.m_commentary, c.commentary.substr(0, c.commentaryKept));
        ASSERT_EQ(read.m_footnotes.size(), 1u);
        EXPECT_EQ(read.m_footnotes[0].m_string, c.footnote.substr(0, c.footnoteKept));
    }
}

// Reading such a record must clear the call bytes as well as the count. Otherwise the record would
// differ from its own copy after one write and read.
TEST_F(DealLibrary, AuctionNotKeptLeavesNoCallsBehind)
{
    sDealRecord record = MakeRecord({PASS}, 0);
    const std::string path = Path("lib.borvelldeals");
    ASSERT_EQ(record.mAppendToPPLFile(path), DEAL_RECORD_OK);
    // A count of 32 with calls that are no auction: too long an auction, not kept.
    std::string bytes = Bytes(path);
    bytes[2 + 114] = 32;
    // 37 is 2 * 16 + 5, a strain beyond notrump, so no call. With a count below 32 this would be
    // refused as bad data; with 32 it means the auction was not kept.
    for (int i = 0; i < 32; ++i) bytes[static_cast<std::size_t>(2 + 82 + i)] = 37;
    Write(path, bytes);

    sDealRecord read;
    ASSERT_EQ(read.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
    EXPECT_EQ(read.m_numberOfCalls, 0);
    ASSERT_EQ(read.mReplaceDealInPPLFile(path, 0), DEAL_RECORD_OK);
    sDealRecord again;
    ASSERT_EQ(again.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
    // Would fail if leftover calls stayed in the first record, since the rewrite stores a count of
    // 0 and no calls.
    EXPECT_EQ(again, read);
}

TEST_F(DealLibrary, RecordsRoundTrip)
{
    sDealRecord contractOnly = MakeRecord({}, 0);
    contractOnly.m_contract = FOUR_HEARTS;
    contractOnly.m_trumpSuit = HEARTS;
    contractOnly.m_doubling = DOUBLED;
    contractOnly.m_declarer = SOUTH;
    // Needed again because the contract was set after MakeRecord had started the play; now West,
    // to the left of South, is to lead.
    contractOnly.mStartPlay();

    // All 52 cards bring the current trick to 13 with no card in it, the highest position a record
    // can store.
    sDealRecord withFootnotes = MakeRecord(kShortAuction, 52, EAST);
    withFootnotes.m_footnotes = {{0, "Five spades"}, {2, "Raise"}, {4, "Ends it"}};
    // 90 is the highest part score the reader takes.
    withFootnotes.m_partScore[1] = 90;

    sDealRecord of32 = MakeRecord(AuctionOf32(), 6, WEST);
    // Index 30 of 0 to 31: notes must survive when all 32 call places are used.
    of32.m_footnotes = {{30, "Last but one"}};

    const struct {
        const char* name;
        sDealRecord record;
        bool auctionKept;
    } cases[] = {
        {"a contract with no auction", contractOnly, true},
        {"an auction with footnotes, all 13 tricks", withFootnotes, true},
        {"exactly 32 calls", of32, true},
        {"319 calls", MakeRecord(LongestAuction(), 7, SOUTH), false},
        {"passed out", MakeRecord({PASS, PASS, PASS, PASS}, 0), true},
        {"an auction under way", MakeRecord({ONE_CLUB, DBL, REDOUBLE}, 0), true},
    };
    const std::string path = Path("lib.borvelldeals");
    // All records go into one file, so reading by index also checks that the offsets are right.
    for (const auto& c : cases) ASSERT_EQ(c.record.mAppendToPPLFile(path), DEAL_RECORD_OK) << c.name;
    ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(path), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].name);
        sDealRecord expected = cases[i].record;
        // A long auction loses its calls and the notes on them, but keeps the contract, doubling,
        // declarer and play, which have bytes of their own.
        if (!cases[i].auctionKept) {
            expected.m_numberOfCalls = 0;
            expected.m_calls = CFixedLenVec<int, kMaxCalls>();
            expected.m_footnotes.clear();
        }
        sDealRecord read;
        ASSERT_EQ(read.mReadFromPPLFile(path, i), DEAL_RECORD_OK);
        EXPECT_EQ(read, expected);
    }
}

// Changes one field at a time in a good record, so a refusal can come from that field's test
// alone. It also checks that a refused read leaves the record it was called on as it was.
TEST_F(DealLibrary, ReaderRefusesEachBadField)
{
    const std::string good = [] {
        sDealRecord record = MakeRecord(kShortAuction, 5);
        record.m_footnotes = {{0, "x"}};
        std::string bytes;
        EXPECT_TRUE(record.mEncode(bytes));
        return std::string("\x01\x04", 2) + bytes;
    }();
    // How some values go wrong: 0x20 as the high byte of North's clubs gives 0x2007, above 8191.
    // 0x0F adds the five of clubs, which West holds. 51 is the ace of spades, North's card when
    // East must lead. 25 is the ace of diamonds, which South holds along with clubs, the suit led.
    // A note byte of 7 means call 6, but the six calls end at 5.
    const struct {
        const char* why;
        int offset;  // within the record; -2 and -1 are the signature
        int value;
        int result;
    } cases[] = {
        {"signature 00 00 is accepted", -2, 0, DEAL_RECORD_OK},
        {"another signature", -2, 3, DEAL_RECORD_BAD_SIGNATURE},
        {"a holding above 8191", 47, 0x20, DEAL_RECORD_BAD_DATA},
        {"a card held twice", 46, 0x0F, DEAL_RECORD_BAD_DATA},
        {"a dealer that is no seat", 78, 4, DEAL_RECORD_BAD_DATA},
        {"a part score not a multiple of 10", 80, 15, DEAL_RECORD_BAD_DATA},
        {"a part score above 90", 81, 100, DEAL_RECORD_BAD_DATA},
        {"a call code that is no call", 83, 3, DEAL_RECORD_BAD_DATA},
        {"more than 32 calls", 114, 33, DEAL_RECORD_BAD_DATA},
        {"a contract of strain 5", 115, 21, DEAL_RECORD_BAD_DATA},
        {"a doubling of 3", 116, 3, DEAL_RECORD_BAD_DATA},
        {"a declarer that is no seat", 117, 4, DEAL_RECORD_BAD_DATA},
        {"a card byte above 51", 118, 52, DEAL_RECORD_BAD_DATA},
        {"a card its player does not hold", 118, 51, DEAL_RECORD_BAD_DATA},
        {"a revoke", 119, 25, DEAL_RECORD_BAD_DATA},
        {"a play position above 52", 170, 53, DEAL_RECORD_BAD_DATA},
        {"a last critical trick above 13", 171, 14, DEAL_RECORD_BAD_DATA},
        {"a footnote on a call not made", 172, 7, DEAL_RECORD_BAD_DATA},
        {"255 ends the footnotes", 172, 255, DEAL_RECORD_OK},
    };
    const std::string path = Path("lib.borvelldeals");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string bytes = good;
        bytes[static_cast<std::size_t>(c.offset + 2)] = static_cast<char>(c.value);
        // The signature is known as a pair, so the zero case needs both bytes zero; the other
        // keeps 4 as its second byte.
        if (c.offset == -2) bytes[1] = c.value == 0 ? 0 : 4;
        Write(path, bytes);
        // Starts from a record unlike the one in the file, so a field copied too early would show
        // in the comparison.
        sDealRecord record = MakeRecord({PASS}, 0);
        const sDealRecord before = record;
        EXPECT_EQ(record.mReadFromPPLFile(path, 0), c.result);
        if (c.result != DEAL_RECORD_OK) {
            EXPECT_EQ(record, before);  // nothing half-read
        }
    }
    // Play without a contract; a footnote byte after 255 is not read.
    std::string passed = good;
    // The record still has five cards played, which can't be without a contract.
    passed[2 + 115] = 0;
    Write(path, passed);
    sDealRecord record;
    EXPECT_EQ(record.mReadFromPPLFile(path, 0), DEAL_RECORD_BAD_DATA);
    std::string ended = good;
    ended[2 + 172] = static_cast<char>(255);
    // Read as a note, 99 would mean call 98 and be refused, so the successful read below shows
    // that the list ended at the 255 before it.
    ended[2 + 173] = 99;
    Write(path, ended);
    ASSERT_EQ(record.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
    EXPECT_TRUE(record.m_footnotes.empty());

    // The file holds one deal, so 1 is the first index past the end.
    EXPECT_EQ(record.mReadFromPPLFile(path, 1), DEAL_RECORD_NO_SUCH_DEAL);
    EXPECT_EQ(record.mReadFromPPLFile(path, -1), DEAL_RECORD_NO_SUCH_DEAL);
    EXPECT_EQ(record.mReadFromPPLFile(Path("missing"), 0), DEAL_RECORD_CANNOT_OPEN);
    EXPECT_EQ(sDealRecord::mNumDealsInPPLFile(Path("missing")), -1);
}

TEST_F(DealLibrary, VulnerabilityByteAndShortFiles)
{
    const std::string path = Path("lib.borvelldeals");
    ASSERT_EQ(MakeRecord({}, 0).mAppendToPPLFile(path), DEAL_RECORD_OK);
    std::string bytes = Bytes(path);
    // Value 1 stands for the first partnership and 2 for the second, and 3 is their sum.
    for (const auto& [value, ns, ew] : {std::tuple{3, true, true}, {2, false, true}, {1, true, false}, {0, false, false}}) {
        bytes[2 + 79] = static_cast<char>(value);
        Write(path, bytes);
        sDealRecord record;
        ASSERT_EQ(record.mReadFromPPLFile(path, 0), DEAL_RECORD_OK);
        EXPECT_EQ(record.m_vulnerability[0], ns) << value;
        EXPECT_EQ(record.m_vulnerability[1], ew) << value;
    }

    // One byte short of a signature and a whole record (774). The count sees no whole record and
    // gives 0, while listing and appending refuse the file because 773 % 772 is 1 and not 2.
    Write(path, bytes.substr(0, 773));
    std::vector<std::string> names = {"kept"}, descriptions;
    EXPECT_EQ(sDealRecord::mNumDealsInPPLFile(path), 0);
    EXPECT_EQ(sDealRecord::mVectorOfTitlesFromPPLFile(path, names, descriptions), DEAL_RECORD_BAD_DATA);
    // The caller's list is left alone on refusal, not emptied.
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_EQ(MakeRecord({}, 0).mAppendToPPLFile(path), DEAL_RECORD_BAD_DATA);
    EXPECT_EQ(Bytes(path).size(), 773u);
}

TEST_F(DealLibrary, AppendListReplaceDelete)
{
    const std::string path = Path("lib.borvelldeals");
    std::vector<sDealRecord> records;
    for (const char* name : {"One", "Two", "Three"}) {
        sDealRecord record = MakeRecord(kShortAuction, 3);
        record.m_dealName = name;
        record.m_description = std::string("Description of ") + name;
        records.push_back(record);
    }
    // A 36-byte description: the file keeps it whole, so rewriting others must too.
    records[0].m_description = std::string(36, 'd');
    ASSERT_EQ(records[0].mAppendToPPLFile(path), DEAL_RECORD_OK);
    // 2 + 772 for one deal; the second adds 772 and makes 1546.
    EXPECT_EQ(Bytes(path).size(), 774u);
    ASSERT_EQ(records[1].mAppendToPPLFile(path), DEAL_RECORD_OK);
    EXPECT_EQ(Bytes(path).size(), 1546u);
    ASSERT_EQ(records[2].mAppendToPPLFile(path), DEAL_RECORD_OK);
    const std::string three = Bytes(path);
    // Cuts record i from the bytes saved when all three deals were in, so later comparisons use
    // what was first written.
    auto record = [&three](int i) { return three.substr(2 + 772 * static_cast<std::size_t>(i), 772); };

    std::vector<std::string> names, descriptions;
    ASSERT_EQ(sDealRecord::mVectorOfTitlesFromPPLFile(path, names, descriptions), DEAL_RECORD_OK);
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Three"}));
    // The listing shows 35 bytes, though the file has 36. The byte comparisons further down show
    // that the last one is still there.
    EXPECT_EQ(descriptions[0], std::string(35, 'd'));
    EXPECT_EQ(descriptions[2], "Description of Three");

    sDealRecord replacement = MakeRecord({PASS, PASS, PASS, PASS}, 0);
    replacement.m_dealName = "New";
    // With three deals, index 3 is one too many; replacing does not append.
    EXPECT_EQ(replacement.mReplaceDealInPPLFile(path, 3), DEAL_RECORD_NO_SUCH_DEAL);
    ASSERT_EQ(replacement.mReplaceDealInPPLFile(path, 1), DEAL_RECORD_OK);
    std::string encoded;
    ASSERT_TRUE(replacement.mEncode(encoded));
    // Just the middle record changes; its neighbours are compared byte for byte.
    EXPECT_EQ(Bytes(path), three.substr(0, 2) + record(0) + encoded + record(2));

    ASSERT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 1), DEAL_RECORD_OK);
    EXPECT_EQ(Bytes(path), three.substr(0, 2) + record(0) + record(2));
    // Two deals are left, so 2 is now past the end.
    EXPECT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 2), DEAL_RECORD_NO_SUCH_DEAL);
    ASSERT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 0), DEAL_RECORD_OK);
    ASSERT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 0), DEAL_RECORD_OK);
    // An emptied library keeps its signature and can be added to again.
    EXPECT_EQ(Bytes(path), std::string("\x01\x04", 2));
    EXPECT_EQ(sDealRecord::mDeleteDealFromPPLFile(Path("missing"), 0), DEAL_RECORD_CANNOT_OPEN);

    // A file with the old zero signature gets the signature on rewriting.
    Write(path, std::string(2, '\0') + record(0) + record(1));
    // The deleted record is the second one, so the first two bytes change though the deal after
    // them does not.
    ASSERT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 1), DEAL_RECORD_OK);
    EXPECT_EQ(Bytes(path), three.substr(0, 2) + record(0));
}

// A library holds as many deals as its readers take and no more: the append
// that would make a file they refuse is itself refused, the library as it was.
TEST_F(DealLibrary, AppendStopsAtTheMostDealsTheReadersTake)
{
    const std::string path = Path("full.borvelldeals");
    const sDealRecord record = MakeRecord(kShortAuction, 0);
    std::string one;
    ASSERT_TRUE(record.mEncode(one));
    std::string file("\x01\x04", 2);
    file.reserve(file.size() + one.size() * sDealRecord::kMostLibraryDeals);
    // Starts at 1 and so adds 65535 records, one below the limit. The file is written in one go,
    // since each append reads and rewrites the whole library.
    for (int i = 1; i < sDealRecord::kMostLibraryDeals; ++i) file += one;
    Write(path, file);

    // deals in the file before the append, result, deals after it
    const struct {
        int before;
        int result;
        int after;
    } cases[] = {{sDealRecord::kMostLibraryDeals - 1, DEAL_RECORD_OK, sDealRecord::kMostLibraryDeals},
                 {sDealRecord::kMostLibraryDeals, DEAL_RECORD_LIBRARY_FULL, sDealRecord::kMostLibraryDeals}};
    // The order matters: the first case fills the last place, and the second finds the library
    // full because of it.
    for (const auto& c : cases) {
        ASSERT_EQ(sDealRecord::mNumDealsInPPLFile(path), c.before);
        const std::string before = Bytes(path);
        EXPECT_EQ(record.mAppendToPPLFile(path), c.result) << c.before;
        EXPECT_EQ(sDealRecord::mNumDealsInPPLFile(path), c.after) << c.before;
        if (c.result != DEAL_RECORD_OK) {
            EXPECT_EQ(Bytes(path), before);
        }
        sDealRecord last;
        // The last record must still be readable at the full size, which shows that readers and
        // append agree on the limit.
        EXPECT_EQ(last.mReadFromPPLFile(path, c.after - 1), DEAL_RECORD_OK) << c.before;
    }
}

TEST_F(DealLibrary, ForeignFilesAndFailedWritesAreLeftAlone)
{
    const std::string path = Path("lib.borvelldeals");
    const sDealRecord record = MakeRecord(kShortAuction, 0);
    ASSERT_EQ(record.mAppendToPPLFile(path), DEAL_RECORD_OK);
    std::string foreign = Bytes(path);
    // The size still fits one record, so the refusals below come from the signature.
    foreign[0] = 'P';
    foreign[1] = 'K';
    Write(path, foreign);
    EXPECT_EQ(record.mReplaceDealInPPLFile(path, 0), DEAL_RECORD_BAD_SIGNATURE);
    EXPECT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 0), DEAL_RECORD_BAD_SIGNATURE);
    EXPECT_EQ(Bytes(path), foreign);

    // Puts the known signature back, so that the failures that follow are those of writing.
    foreign[0] = 1;
    foreign[1] = 4;
    Write(path, foreign);
    // A library that may not be written makes every write fail.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // The library can still be read, so these calls get as far as the write and report that, not a
    // failure to open.
    EXPECT_EQ(record.mAppendToPPLFile(path), DEAL_RECORD_CANNOT_WRITE);
    EXPECT_EQ(record.mReplaceDealInPPLFile(path, 0), DEAL_RECORD_CANNOT_WRITE);
    EXPECT_EQ(sDealRecord::mDeleteDealFromPPLFile(path, 0), DEAL_RECORD_CANNOT_WRITE);
    EXPECT_EQ(Bytes(path), foreign);
    // A folder is no library to add to (a missing file is made anew).
    std::filesystem::create_directory(Path("folder"));
    // A folder can't be read as a file, yet it exists, which is what keeps the append from
    // starting a new library there.
    EXPECT_EQ(record.mAppendToPPLFile(Path("folder")), DEAL_RECORD_CANNOT_WRITE);

    // A record whose counts lie outside its arrays is refused, not thrown.
    sDealRecord broken = record;
    // Beyond the longest auction of 319 calls.
    broken.m_numberOfCalls = 400;
    EXPECT_EQ(broken.mAppendToPPLFile(Path("other")), DEAL_RECORD_BAD_DATA);
    broken = record;
    // 4 * 14 = 56 cards is more than the 52 a deal has.
    broken.m_currentTrick = 14;
    EXPECT_EQ(broken.mReplaceDealInPPLFile(path, 0), DEAL_RECORD_BAD_DATA);
}

// ---------------------------------------------------------------- supervisor

std::unique_ptr<CTableSupervisor> MakeTable(CFixedLenVecPlayer4<bool> const& human)
{
    // The cases differ just in which seats are human; the other settings are the same for all
    // tables here.
    return std::make_unique<CTableSupervisor>(sDealSourceSpecification(DS_SPECIFIED), NO_SCORING, human,
                                              CFixedLenVecPartnership2<sPairProfile>(), DEALER_FROM_DEAL_NUMBER,
                                              BEST_HAND_AS_DEALT, false, CFixedLenVecPlayer4<bool>(), true,
                                              CTableSupervisor::m_unkeptStatistics);
}

// A record written to a table and captured again must come back equal, whether the seats are human
// or computer and whether or not there is an auction behind the contract.
TEST(DealRecordTable, ReplayAndCaptureGiveTheSameGame)
{
    sDealRecord contractOnly = MakeRecord({}, 0);
    contractOnly.m_contract = THREE_NOTRUMPS;
    // No card has this suit, so the highest card of the suit led wins each trick.
    contractOnly.m_trumpSuit = NOTRUMP;
    contractOnly.m_declarer = WEST;
    // The contract was set by hand after MakeRecord, so the play is started again to put North,
    // left of West, on lead. The copy below then begins with all 52 cards.
    contractOnly.mStartPlay();
    CDeal remaining = contractOnly;
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(contractOnly.mPlayCard(remaining, LowestLegalCard(contractOnly, remaining)));

    const struct {
        const char* name;
        sDealRecord record;
        CFixedLenVecPlayer4<bool> human;
    } cases[] = {
        {"auction and part of the play, computer seats", MakeRecord(kShortAuction, 9, EAST), {}},
        {"auction and play, human seats", MakeRecord({PASS, ONE_NOTRUMP, DBL, REDOUBLE, PASS, PASS, PASS}, 22),
         CFixedLenVecPlayer4<bool>(true, false, true, false)},
        {"a contract without an auction", contractOnly, {}},
        {"an auction under way", MakeRecord({ONE_CLUB, PASS}, 0, SOUTH), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = MakeTable(c.human);
        c.record.mWriteToTableSupervisor(*table);
        sDealRecord captured;
        // The capture has to leave this text alone, so a value set beforehand should still be
        // there afterwards.
        captured.m_dealName = "kept";
        ASSERT_EQ(captured.mReadFromTableSupervisor(*table), DEAL_RECORD_OK);
        EXPECT_EQ(captured.m_dealName, "kept");
        sDealRecord expected = c.record;
        expected.m_dealName = "kept";
        expected.m_partScore[0] = 0;  // a replay carries no part scores
        EXPECT_EQ(captured, expected);
    }
}

TEST(DealRecordTable, CaptureBeforeTheLeadSetsOnlyTheFirstLeader)
{
    auto table = MakeTable({});
    MakeRecord(kShortAuction, 0).mWriteToTableSupervisor(*table);
    // Starts from a different record with a card already in the first place of the play, to show
    // what a capture replaces and what it leaves.
    sDealRecord captured = MakeRecord({PASS}, 0);
    captured.m_plays(0, 0) = sCard(SPADES, ACE);
    ASSERT_EQ(captured.mReadFromTableSupervisor(*table), DEAL_RECORD_OK);
    // No card was played at the table, so the old entry in m_plays stays; the counters say that it
    // does not count.
    EXPECT_EQ(captured.m_plays(0, 0), sCard(SPADES, ACE));
    // North declares two spades, so East leads to the first trick; the second has no leader yet.
    EXPECT_EQ(captured.m_trickLeaders[0], EAST);
    EXPECT_EQ(captured.m_trickLeaders[1], NO_PLAYER);
    EXPECT_EQ(captured.m_playerToAct, EAST);
    EXPECT_EQ(captured.m_declarer, NORTH);

    auto empty = MakeTable({});
    // A table that was given no deal has nothing valid to capture.
    EXPECT_EQ(captured.mReadFromTableSupervisor(*empty), DEAL_RECORD_BAD_SUPERVISOR);
}

}  // namespace

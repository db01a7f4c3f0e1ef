/*
 * Converts a deal between the in-memory record and a fixed block of 772 bytes, and keeps such
 * blocks in library files. Encoding checks the counts and the played cards before it lays out the
 * bytes. Decoding fills a fresh record and replays the stored cards through the same play routine
 * the table state uses, so leaders, trick counts and the player to act are recomputed, not read.
 * The library operations load the whole file, change the bytes in memory and hand the result to a
 * replacing write. Record i starts at byte 2 + 772 * i, and the size checks rest on that.
 */
#include "engine/scoring/deal_record.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"
#include "engine/model/ut.h"
#include "engine/scoring/auction_tracker.h"

namespace {

// Byte offsets within one record. The fields touch without gaps, so a changed size moves all that
// follow: 46 + 4 seats * 4 suits * 2 bytes = 78, 118 + 52 cards = 170, 175 + 3 * 19 = 232, and 232
// + 540 = 772, the record size.
constexpr int kNameOffset = 0;
constexpr int kDescriptionOffset = 10;
constexpr int kHoldingsOffset = 46;
constexpr int kDealerOffset = 78;
constexpr int kVulnerabilityOffset = 79;
constexpr int kPartScoreOffset = 80;
constexpr int kCallsOffset = 82;
constexpr int kCallCountOffset = 114;
constexpr int kContractOffset = 115;
constexpr int kDoublingOffset = 116;
constexpr int kDeclarerOffset = 117;
constexpr int kPlaysOffset = 118;
constexpr int kPlayPositionOffset = 170;
constexpr int kLastCriticalOffset = 171;
constexpr int kFootnoteCallOffset = 172;
constexpr int kFootnoteTextOffset = 175;
// One byte more than kFootnoteBytes, for the zero that ends the text.
constexpr int kFootnoteFieldBytes = 19;
constexpr int kCommentaryOffset = 232;
// Fills the play slots after the last card. Its code, 53, lies above 51, the highest card code, so
// it can't be taken for a card.
constexpr char kNoCardByte = '5';

// Bytes from 128 up come out negative, so the range tests in mDecode refuse them with their "below
// 0" half.
int SignedByte(std::string const& bytes, int at) { return static_cast<signed char>(bytes[static_cast<std::size_t>(at)]); }
int UnsignedByte(std::string const& bytes, int at) { return static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]); }

// The bytes of a field up to its first zero byte.
std::string FieldText(std::string const& bytes, int at, int size)
{
    // A text that fills its field has no zero byte; the field size then ends it.
    std::string text = bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(size));
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

// How many bytes of the text fit in size bytes without cutting a UTF-8
// character: a cut never leaves the lead bytes of a character without the rest.
std::size_t FittingBytes(std::string const& text, int size)
{
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(size));
    // text[n] is the first byte left out. If it is a continuation byte (10xxxxxx), the cut would
    // split a character, so n moves back to that character's lead byte, which is then left out
    // too. A text that fits whole needs no such step.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

// Overwrites n bytes with n bytes, so the record keeps its length and later offsets hold. The rest
// of the field keeps the zeros mEncode put there, which end a shorter text.
void PutText(std::string& bytes, int at, int size, std::string const& text)
{
    const std::size_t n = FittingBytes(text, size);
    bytes.replace(static_cast<std::size_t>(at), n, text, 0, n);
}

bool ValidCallCode(int code) { return code == PASS || code == DBL || code == REDOUBLE || mIsBid(code); }

// A rank is a single bit, 1 for the deuce up to ACE, hence the test that exactly one bit is set: 3
// lies in the range but would be two cards.
bool ValidCard(sCard const& card)
{
    return card.suit >= CLUBS && card.suit <= SPADES && card.rank >= 1 && card.rank <= ACE && CUt::mCardsHeld(card.rank) == 1;
}

// Library files may start with 01 04 or with two zero bytes; both are read, while new files get 01
// 04.
bool KnownSignature(std::string const& bytes)
{
    return bytes.size() >= 2 && ((bytes[0] == 1 && bytes[1] == 4) || (bytes[0] == 0 && bytes[1] == 0));
}

// The caller must have checked the index against the record count. The offset fits an int even for
// the last possible record: 2 + 772 * 65535 = 50593022.
std::string RecordBytesAt(std::string const& file, int index)
{
    return file.substr(static_cast<std::size_t>(sDealRecord::kSignatureSize + sDealRecord::kRecordSize * index),
                       static_cast<std::size_t>(sDealRecord::kRecordSize));
}

const std::string kSignatureBytes("\x01\x04", 2);

// A library holds at most kMostLibraryDeals deals: a larger file, or an endless one, is refused.
constexpr sFileBounds kLibraryBounds{.m_maxBytes = sDealRecord::kSignatureSize + std::size_t(sDealRecord::kRecordSize) *
                                                                                    sDealRecord::kMostLibraryDeals};

// The number of whole records in a library file of `size` bytes.
int RecordCount(std::size_t size)
{
    // Without this test a file of 0 or 1 bytes would make the unsigned subtraction below wrap to a
    // huge count.
    if (size < static_cast<std::size_t>(sDealRecord::kSignatureSize + sDealRecord::kRecordSize)) return 0;
    // Bytes after the last whole record are not counted: 1546 bytes give 2 records, and so do
    // 1600.
    return static_cast<int>((size - sDealRecord::kSignatureSize) / sDealRecord::kRecordSize);
}

// The whole library file, when record `index` exists and the signature is known.
int ReadLibrary(std::string const& fileName, int index, std::string& file)
{
    if (!ReadWholeFile(fileName, file, kLibraryBounds)) return DEAL_RECORD_CANNOT_OPEN;
    // Tested before the signature, so a file too short for one record answers "no such deal"
    // whatever its first bytes are. Past this point at least 774 bytes are there.
    if (index < 0 || index >= RecordCount(file.size())) return DEAL_RECORD_NO_SUCH_DEAL;
    if (!KnownSignature(file)) return DEAL_RECORD_BAD_SIGNATURE;
    return DEAL_RECORD_OK;
}

// The callback reports the stream's state, so a failed write makes the replacement report failure
// too.
bool WriteBytes(std::string const& fileName, std::string const& bytes)
{
    return WriteFileReplacing(fileName, [&](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
}

}  // namespace

// NORTH is seat 0, so a zero entry would name a real leader; NO_PLAYER marks a trick not yet led
// to.
sDealRecord::sDealRecord()
{
    for (ePlayer& leader : m_trickLeaders) leader = NO_PLAYER;
}

// ---------------------------------------------------------------- play

void sDealRecord::mStartPlay()
{
    // Needs the contract, declarer, dealer and number of calls to be set first, as the turn
    // follows from them. The cards in m_plays stay as they are; resetting the counters is what
    // makes them count as not played.
    m_currentTrick = 0;
    m_cardsInCurrentTrick = 0;
    m_tricksWon[0] = m_tricksWon[1] = 0;
    for (ePlayer& leader : m_trickLeaders) leader = NO_PLAYER;
    if (m_contract != 0 && m_declarer != NO_PLAYER) {
        m_trickLeaders[0] = mOpeningLeaderOf(m_declarer);
        m_playerToAct = m_currentTrickWinner = m_trickLeaders[0];
    } else {
        // Without a contract the turn is that of the auction: dealer East (1) and three calls give
        // (1 + 3) % 4 = 0, North.
        m_playerToAct = static_cast<ePlayer>((m_dealer + m_numberOfCalls) % 4);
        m_currentTrickWinner = NO_PLAYER;
    }
}

bool sDealRecord::mPlayCard(CDeal& remaining, sCard const& card)
{
    if (m_contract == 0 || m_currentTrick >= 13 || !ValidCard(card)) return false;
    const ePlayer player = m_playerToAct;
    const tHand& hand = remaining.m_hands[player];
    // Holdings are bit masks and the rank is one bit, so this asks whether the player still holds
    // the card.
    if (!(hand.m_holdings[card.suit] & card.rank)) return false;
    const int trick = m_currentTrick;
    const int position = m_cardsInCurrentTrick;
    if (position > 0) {
        const eSuit led = m_plays(trick, 0).suit;
        // Another suit may be played only when the hand has no card left of the suit led. The
        // length must be read before the card is deleted from the remaining hand.
        if (card.suit != led && hand.m_lengths[led] > 0) return false;
    }
    m_plays(trick, position) = card;
    remaining.mDeleteCard(player, card);

    // Finds the best card of the trick afresh after each card. A trump beats a card that is no
    // trump; otherwise only a higher card of the same suit wins. With spades as trumps, king of
    // hearts, ace of hearts, deuce of spades moves the winner from 0 to 1 to 2. In notrump no card
    // has the trump suit, so the suit led decides.
    int winner = 0;
    for (int k = 1; k <= position; ++k) {
        const sCard& played = m_plays(trick, k);
        const sCard& best = m_plays(trick, winner);
        if ((played.suit == m_trumpSuit && best.suit != m_trumpSuit) ||
            (played.suit == best.suit && played.rank > best.rank))
            winner = k;
    }
    const ePlayer leader = m_trickLeaders[trick];
    // Positions count clockwise from the leader: West (3) leading and position 2 winning give (3 +
    // 2) % 4 = 1, East.
    const ePlayer winningSeat = static_cast<ePlayer>((leader + winner) % 4);
    if (position == 3) {
        // After the thirteenth trick this writes entry 13, which is why the array has 14 entries
        // and not 13.
        m_trickLeaders[trick + 1] = winningSeat;
        m_tricksWon[mPartnershipOf(winningSeat)] += 1;
        m_currentTrick += 1;
        m_cardsInCurrentTrick = 0;
        m_playerToAct = m_currentTrickWinner = winningSeat;
    } else {
        m_cardsInCurrentTrick += 1;
        m_playerToAct = mNextPlayer(player);
        m_currentTrickWinner = winningSeat;
    }
    return true;
}

// ---------------------------------------------------------------- record bytes

bool sDealRecord::mEncode(std::string& bytes) const
{
    const int position = 4 * m_currentTrick + m_cardsInCurrentTrick;
    // The position must be in range before the loop below uses it to index m_plays. Thirteen full
    // tricks give 4 * 13 + 0 = 52, the most allowed.
    if (m_numberOfCalls < 0 || m_numberOfCalls > kMaxCalls || m_currentTrick < 0 || m_cardsInCurrentTrick < 0 ||
        m_cardsInCurrentTrick > 3 || position > 52)
        return false;
    for (int i = 0; i < position; ++i)
        if (!ValidCard(m_plays(i / 4, i % 4))) return false;

    // The zero fill does work later: it ends short texts and leaves unused call bytes at zero.
    bytes.assign(kRecordSize, '\0');
    PutText(bytes, kNameOffset, kNameBytes, m_dealName);
    PutText(bytes, kDescriptionOffset, kDescriptionBytes, m_description);
    for (int seat = NORTH; seat <= WEST; ++seat)
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const int mask = m_hands[seat].m_holdings[suit];
            // Eight bytes a seat, two a suit, low byte first: the spades of East lie at 46 + 8 + 6
            // = 60.
            const int at = kHoldingsOffset + 8 * seat + 2 * suit;
            bytes[static_cast<std::size_t>(at)] = static_cast<char>(mask & 0xff);
            bytes[static_cast<std::size_t>(at + 1)] = static_cast<char>((mask >> 8) & 0xff);
        }
    bytes[kDealerOffset] = static_cast<char>(m_dealer);
    bytes[kVulnerabilityOffset] = static_cast<char>((m_vulnerability[0] ? 1 : 0) + (m_vulnerability[1] ? 2 : 0));
    bytes[kPartScoreOffset] = static_cast<char>(m_partScore[0] & 0xff);
    bytes[kPartScoreOffset + 1] = static_cast<char>(m_partScore[1] & 0xff);
    // An auction longer than the file keeps is stored as not kept (count 32
    // over calls that are no auction); exactly 32 calls are stored whole.
    if (m_numberOfCalls <= kStoredCalls)
        for (int i = 0; i < m_numberOfCalls; ++i) bytes[static_cast<std::size_t>(kCallsOffset + i)] = static_cast<char>(m_calls[i]);
    // For a longer auction this writes 32 while the call bytes stay zero, which are 32 passes. No
    // auction runs like that, so mDecode can tell it from a real one of 32 calls.
    bytes[kCallCountOffset] = static_cast<char>(std::min(m_numberOfCalls, kStoredCalls));
    bytes[kContractOffset] = static_cast<char>(m_contract);
    bytes[kDoublingOffset] = static_cast<char>(m_doubling);
    // Adding 0 for NO_PLAYER makes it look like North; mDecode tells them apart by the contract
    // and ignores this byte when there is none.
    bytes[kDeclarerOffset] = static_cast<char>(m_declarer == NO_PLAYER ? 0 : m_declarer);
    for (int i = 0; i < 52; ++i) {
        char value = kNoCardByte;
        if (i < position) {
            const sCard& card = m_plays(i / 4, i % 4);
            // Thirteen codes a suit, deuce 0 to ace 12: the jack of clubs is 9, the ace of
            // diamonds 13 + 12 = 25.
            value = static_cast<char>(13 * card.suit + 12 - sCard::mRanksBelowAce(card.rank));
        }
        bytes[static_cast<std::size_t>(kPlaysOffset + i)] = value;
    }
    bytes[kPlayPositionOffset] = static_cast<char>(position);
    bytes[kLastCriticalOffset] = static_cast<char>(m_lastCriticalTrick & 0xff);
    for (int j = 0; j < kStoredFootnotes; ++j) {
        const bool present = j < static_cast<int>(m_footnotes.size());
        // The call index is stored plus one, so a note on call 2 gives 3; 255 marks an unused
        // slot.
        bytes[static_cast<std::size_t>(kFootnoteCallOffset + j)] =
            static_cast<char>(present ? ((m_footnotes[static_cast<std::size_t>(j)].m_int & 0xff) + 1) & 0xff : 255);
        // An unused field is a zero followed by 18 spaces. A text goes over the front and gets its
        // own zero, "Natural" leaving 11 spaces behind it; with the limit of 18 bytes that zero
        // still falls inside the 19.
        std::string field(kFootnoteFieldBytes, ' ');
        field[0] = '\0';
        if (present) {
            const std::string& text = m_footnotes[static_cast<std::size_t>(j)].m_string;
            const std::size_t n = FittingBytes(text, kFootnoteBytes);
            field.replace(0, n, text, 0, n);
            field[n] = '\0';
        }
        bytes.replace(static_cast<std::size_t>(kFootnoteTextOffset + kFootnoteFieldBytes * j), field.size(), field);
    }
    PutText(bytes, kCommentaryOffset, kCommentaryBytes, m_commentary);
    return true;
}

int sDealRecord::mDecode(std::string const& bytes)
{
    if (static_cast<int>(bytes.size()) != kRecordSize) return DEAL_RECORD_BAD_DATA;
    // Everything is read into this local record, and *this is assigned at the very end, so a
    // refusal midway leaves the caller's record alone. On success the fields the file has no place
    // for, such as the player names, go back to their defaults.
    sDealRecord record;
    record.m_dealName = FieldText(bytes, kNameOffset, kNameBytes);
    // One byte fewer than the writer fills: a 36-byte description is stored whole but read back as
    // 35.
    record.m_description = FieldText(bytes, kDescriptionOffset, kDescriptionBytes - 1);

    for (int seat = NORTH; seat <= WEST; ++seat) {
        tHand hand;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const int at = kHoldingsOffset + 8 * seat + 2 * suit;
            const int mask = UnsignedByte(bytes, at) | (UnsignedByte(bytes, at + 1) << 8);
            // Refused before the mask is used: a bit above the thirteen ranks is no card.
            if (mask > kFullSuit) return DEAL_RECORD_BAD_DATA;
            hand.m_holdings[suit] = mask;
            hand.m_lengths[suit] = CUt::mCardsHeld(mask);
        }
        record.mSetHand(static_cast<ePlayer>(seat), hand);
    }
    if (!record.mValidFullDeal()) return DEAL_RECORD_BAD_DATA;

    const int dealer = SignedByte(bytes, kDealerOffset);
    if (dealer < 0 || dealer > 3) return DEAL_RECORD_BAD_DATA;
    record.m_dealer = static_cast<ePlayer>(dealer);
    const int vulnerability = SignedByte(bytes, kVulnerabilityOffset);
    // Bit 1 is the first partnership and 2 the second, so 3 makes both vulnerable. Odd values
    // above 3 also read as both, and negative ones as neither; this byte is never refused.
    record.m_vulnerability[0] = vulnerability > 0 && vulnerability % 2 == 1;
    record.m_vulnerability[1] = vulnerability > 1;
    for (int side = 0; side < 2; ++side) {
        const int partScore = SignedByte(bytes, kPartScoreOffset + side);
        if (partScore < 0 || partScore > 90 || partScore % 10 != 0) return DEAL_RECORD_BAD_DATA;
        record.m_partScore[side] = partScore;
    }

    int calls = SignedByte(bytes, kCallCountOffset);
    if (calls < 0 || calls > kStoredCalls) return DEAL_RECORD_BAD_DATA;
    for (int i = 0; i < calls; ++i) {
        const int call = SignedByte(bytes, kCallsOffset + i);
        // With 32 calls single codes are not tested here, since the bytes may be those of an
        // auction not kept; the tracker below judges them as a whole.
        if (calls < kStoredCalls && !ValidCallCode(call)) return DEAL_RECORD_BAD_DATA;
        record.m_calls[i] = call;
    }

    const int contract = SignedByte(bytes, kContractOffset);
    if (contract != 0 && !mIsBid(contract)) return DEAL_RECORD_BAD_DATA;
    record.m_contract = contract;
    record.m_trumpSuit = contract == 0 ? NO_SUIT : static_cast<eSuit>(BID_STRAIN(contract));
    const int doubling = SignedByte(bytes, kDoublingOffset);
    if (doubling < 0 || doubling > 2) return DEAL_RECORD_BAD_DATA;
    record.m_doubling = static_cast<eContractDoubling>(doubling);
    record.m_declarer = NO_PLAYER;
    if (contract != 0) {
        const int declarer = SignedByte(bytes, kDeclarerOffset);
        if (declarer < 0 || declarer > 3) return DEAL_RECORD_BAD_DATA;
        record.m_declarer = static_cast<ePlayer>(declarer);
    }

    // A count of 32 also marks an auction too long to keep. The 32 calls are
    // the auction itself only when they are one: legal from the dealer, and
    // complete with the stored contract (or still open without one).
    bool auctionKept = true;
    if (calls == kStoredCalls) {
        CAuctionTracker auction(record.m_dealer);
        for (int i = 0; i < calls && auctionKept; ++i) auctionKept = auction.mAdd(record.m_calls[i]);
        if (auctionKept) {
            if (contract == 0)
                auctionKept = !auction.mEnded();
            else
                auctionKept = auction.mEnded() && auction.mContract() == contract &&
                              auction.mDoubling() == record.m_doubling && auction.mDeclarer() == record.m_declarer;
        }
        if (!auctionKept) {
            // Not kept: none of the 32 bytes stays in the record, as none is written back.
            calls = 0;
            for (int i = 0; i < kStoredCalls; ++i) record.m_calls[i] = 0;
        }
    }
    // Must be set before mStartPlay, which works out the turn from it when there is no contract.
    record.m_numberOfCalls = calls;

    const int position = SignedByte(bytes, kPlayPositionOffset);
    if (position < 0 || position > 52 || (position > 0 && contract == 0)) return DEAL_RECORD_BAD_DATA;
    record.mStartPlay();
    // Copies just the four hands. mPlayCard takes cards from this copy, so the record keeps the
    // full deal.
    CDeal remaining = record;
    for (int i = 0; i < position; ++i) {
        const int value = UnsignedByte(bytes, kPlaysOffset + i);
        if (value > 51) return DEAL_RECORD_BAD_DATA;
        // Undoes the code of mEncode: 25 gives suit 25 / 13 = 1 and rank bit 25 % 13 = 12, the ace
        // of diamonds. A card not held or a revoke is refused by mPlayCard.
        if (!record.mPlayCard(remaining, sCard(static_cast<eSuit>(value / 13), 1 << (value % 13))))
            return DEAL_RECORD_BAD_DATA;
    }

    const int lastCritical = SignedByte(bytes, kLastCriticalOffset);
    if (lastCritical < 0 || lastCritical > 13) return DEAL_RECORD_BAD_DATA;
    record.m_lastCriticalTrick = lastCritical;
    // Footnotes point at calls, so they go when the auction was not kept.
    if (auctionKept)
        for (int j = 0; j < kStoredFootnotes; ++j) {
            // The first unused slot ends the list; later slots are not looked at.
            if (UnsignedByte(bytes, kFootnoteCallOffset + j) == 255) break;
            const int callNumber = SignedByte(bytes, kFootnoteCallOffset + j) - 1;
            if (callNumber >= calls) return DEAL_RECORD_BAD_DATA;
            // The text is at most kFootnoteBytes characters, as the writer keeps
            // it; the field's last byte is its end.
            record.m_footnotes.push_back(
                {callNumber, FieldText(bytes, kFootnoteTextOffset + kFootnoteFieldBytes * j, kFootnoteBytes)});
        }
    record.m_commentary = FieldText(bytes, kCommentaryOffset, kCommentaryBytes);
    *this = record;
    return DEAL_RECORD_OK;
}

void sDealRecord::mInsertDealRecordAtCurrentPutPosition(std::ostream& out) const
{
    std::string bytes;
    if (!mEncode(bytes)) throw "sDealRecord::mInsertDealRecordAtCurrentPutPosition()";
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ---------------------------------------------------------------- library files

int sDealRecord::mNumDealsInPPLFile(std::string const& fileName)
{
    std::string file;
    // -1 tells a file that can't be read from a library with no deals, which gives 0.
    return ReadWholeFile(fileName, file, kLibraryBounds) ? RecordCount(file.size()) : -1;
}

int sDealRecord::mReadFromPPLFile(std::string const& fileName, int const& index)
{
    std::string file;
    const int opened = ReadLibrary(fileName, index, file);
    return opened == DEAL_RECORD_OK ? mDecode(RecordBytesAt(file, index)) : opened;
}

int sDealRecord::mVectorOfTitlesFromPPLFile(std::string const& fileName, std::vector<std::string>& names,
                                            std::vector<std::string>& descriptions)
{
    std::string file;
    if (!ReadWholeFile(fileName, file, kLibraryBounds)) return DEAL_RECORD_CANNOT_OPEN;
    // Tested before the caller's lists are cleared, so they survive a refusal. Two records give
    // 1546 % 772 = 2, and a file with just the signature passes with no titles. Records are not
    // decoded, so one with a bad field is still listed.
    if (file.size() % kRecordSize != kSignatureSize) return DEAL_RECORD_BAD_DATA;
    const int count = static_cast<int>(file.size() / kRecordSize);
    names.clear();
    descriptions.clear();
    for (int i = 0; i < count; ++i) {
        const std::string bytes = RecordBytesAt(file, i);
        names.push_back(FieldText(bytes, kNameOffset, kNameBytes));
        descriptions.push_back(FieldText(bytes, kDescriptionOffset, kDescriptionBytes - 1));
    }
    return DEAL_RECORD_OK;
}

int sDealRecord::mAppendToPPLFile(std::string const& fileName) const
{
    std::string bytes;
    // Encoded before the file is touched, so a record that can't be stored changes nothing.
    if (!mEncode(bytes)) return DEAL_RECORD_BAD_DATA;
    std::string file;
    if (!ReadWholeFile(fileName, file, kLibraryBounds)) {
        std::error_code error;
        // A missing file starts a new library, but one that exists and could not be read must not
        // be replaced by a library of one deal.
        if (std::filesystem::exists(fileName, error)) return DEAL_RECORD_CANNOT_WRITE;
        file.clear();
    }
    if (file.empty())
        file = kSignatureBytes;
    else if (file.size() % kRecordSize != kSignatureSize)
        return DEAL_RECORD_BAD_DATA;
    // One deal more would make a file the readers refuse: the whole library lost.
    if (file.size() + bytes.size() > kLibraryBounds.m_maxBytes) return DEAL_RECORD_LIBRARY_FULL;
    return WriteBytes(fileName, file + bytes) ? DEAL_RECORD_OK : DEAL_RECORD_CANNOT_WRITE;
}

int sDealRecord::mReplaceDealInPPLFile(std::string const& fileName, int const& index) const
{
    std::string file;
    const int opened = ReadLibrary(fileName, index, file);
    if (opened != DEAL_RECORD_OK) return opened;
    std::string bytes;
    if (!mEncode(bytes)) return DEAL_RECORD_BAD_DATA;
    // Same length out as in, so the other records keep their places.
    file.replace(static_cast<std::size_t>(kSignatureSize + kRecordSize * index), kRecordSize, bytes);
    return WriteBytes(fileName, file) ? DEAL_RECORD_OK : DEAL_RECORD_CANNOT_WRITE;
}

int sDealRecord::mDeleteDealFromPPLFile(std::string const& fileName, int const& index)
{
    std::string file;
    const int opened = ReadLibrary(fileName, index, file);
    if (opened != DEAL_RECORD_OK) return opened;
    // The other records stay as they are, byte for byte.
    file.erase(static_cast<std::size_t>(kSignatureSize + kRecordSize * index), kRecordSize);
    // Brings a file with the zero signature to 01 04. Deleting the last deal leaves these two
    // bytes, still a valid library.
    file.replace(0, 2, kSignatureBytes);
    return WriteBytes(fileName, file) ? DEAL_RECORD_OK : DEAL_RECORD_CANNOT_WRITE;
}

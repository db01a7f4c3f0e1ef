// One stored deal: the hands with dealer and vulnerability, the auction, the
// contract, the cards played with the trick state that follows from them, up
// to three footnotes on calls and the user's texts. It is the exchange form
// between the table supervisor, deal-library files and PBN files.
//
// A deal-library file is binary: the signature 01 04, then records of 772
// bytes each. Its operations open the file by name on every call, return a
// small result code and never throw; a file is only ever rewritten through a
// temporary file, so a failure leaves it as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/model/calls.h"
#include "engine/model/card.h"
#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"

class CTableSupervisor;

// A footnote: the index (from 0) of the call it explains and its text.
struct sIntAndString {
    int m_int = 0;
    std::string m_string;

    bool operator==(const sIntAndString&) const = default;
};

// Result codes of the file operations.
enum eDealRecordResult : int {
    DEAL_RECORD_OK = 0,
    DEAL_RECORD_CANNOT_OPEN = 1,
    // The signature is neither 01 04 nor 00 00.
    DEAL_RECORD_BAD_SIGNATURE = 2,
    DEAL_RECORD_NO_SUCH_DEAL = 3,
    // A field fails its test, the file's size is not the signature plus whole
    // records, or a PBN game is not a valid game.
    DEAL_RECORD_BAD_DATA = 4,
    DEAL_RECORD_CANNOT_WRITE = 5,
    // The supervisor's deal is not a valid full deal, or its dealer is not a seat.
    DEAL_RECORD_BAD_SUPERVISOR = 6,
    // The library already holds as many deals as a library file can
    // (sDealRecord::kMostLibraryDeals): nothing is added.
    DEAL_RECORD_LIBRARY_FULL = 7
};

struct sDealRecord : public CDeal {
    static constexpr uint16_t m_pplFileSignature = 0x0401;
    static constexpr int kRecordSize = 772;
    static constexpr int kSignatureSize = 2;
    // The most deals a library file holds; its readers refuse a larger file,
    // so an append to a full library is refused.
    static constexpr int kMostLibraryDeals = 65536;
    // Calls, footnotes and text lengths a file keeps.
    static constexpr int kStoredCalls = 32;
    static constexpr int kStoredFootnotes = 3;
    static constexpr int kNameBytes = 10;
    static constexpr int kDescriptionBytes = 36;
    static constexpr int kFootnoteBytes = 18;
    static constexpr int kCommentaryBytes = 540;

    ePlayer m_dealer = NORTH;
    CFixedLenVecPartnership2<bool> m_vulnerability;
    CFixedLenVecPartnership2<int> m_partScore;
    CFixedLenVec<int, kMaxCalls> m_calls;
    CFixedLenVec13By4<sCard> m_plays;
    int m_numberOfCalls = 0;
    eContractDoubling m_doubling = UNDOUBLED;
    int m_contract = 0;
    eSuit m_trumpSuit = NO_SUIT;
    ePlayer m_declarer = NO_PLAYER;
    int m_currentTrick = 0;
    int m_cardsInCurrentTrick = 0;
    ePlayer m_playerToAct = NORTH;
    ePlayer m_currentTrickWinner = NO_PLAYER;
    CFixedLenVec<ePlayer, 14> m_trickLeaders;
    CFixedLenVecPartnership2<int> m_tricksWon;
    int m_lastCriticalTrick = 0;
    std::vector<sIntAndString> m_footnotes;
    std::string m_dealName;
    std::string m_description;
    std::string m_commentary;
    int m_declarerTricks = -1;
    CFixedLenVecPlayer4<std::string> m_playerNames;

    sDealRecord();
    bool operator==(const sDealRecord&) const = default;

    // Deal-library files.
    static int mNumDealsInPPLFile(std::string const& fileName);
    static int mVectorOfTitlesFromPPLFile(std::string const& fileName, std::vector<std::string>& names,
                                          std::vector<std::string>& descriptions);
    static int mDeleteDealFromPPLFile(std::string const& fileName, int const& index);
    int mReadFromPPLFile(std::string const& fileName, int const& index);
    // Writes the record's 772 bytes at the stream's put position.
    void mInsertDealRecordAtCurrentPutPosition(std::ostream& out) const;
    int mAppendToPPLFile(std::string const& fileName) const;
    int mReplaceDealInPPLFile(std::string const& fileName, int const& index) const;

    // The table supervisor; built with it (engine/supervisor), so whatever
    // exchanges records with a table links orvell_supervisor.
    int mReadFromTableSupervisor(CTableSupervisor const& supervisor);
    void mWriteToTableSupervisor(CTableSupervisor& supervisor) const;

    // PBN 1.0 export files (read only). Games are counted from 0.
    static int mNumDealsInPBN1Point0ExportFile(std::string const& fileName);
    static int mVectorOfTitlesFromPBN1Point0ExportFile(std::string const& fileName, std::vector<std::string>& names,
                                                       std::vector<std::string>& descriptions);
    int mReadFromPBN1Point0ExportFile(std::string const& fileName, int const& index);
    // The same; a refusal also says why in `why`.
    int mReadFromPBN1Point0ExportFile(std::string const& fileName, int const& index, std::string& why);
    // Every game of the file, reading the file once: take gets each game's
    // index, result code, reason of a refusal and record (filled when the
    // code is 0). Returns 0, or 1 when the file cannot be opened.
    using tPbnGameTaker =
        std::function<void(int const& index, int const& result, std::string const& why, sDealRecord const& record)>;
    static int mReadAllFromPBN1Point0ExportFile(std::string const& fileName, tPbnGameTaker const& take);
    // The same; `why` gets what the reader has to say of the file: why it
    // cannot be opened where there is more to say than that, or, when it is
    // read, a comment never closed that makes the rest of the file commentary.
    static int mReadAllFromPBN1Point0ExportFile(std::string const& fileName, tPbnGameTaker const& take,
                                                std::string& why);

    // Play from the start: no card played, declarer's left-hand opponent to
    // lead (the dealer's turn and no leader without a contract).
    void mStartPlay();
    // Plays a card for the player to act and moves the trick state on. False,
    // and nothing changed, when the card is not in that player's remaining
    // cards, is a revoke, or all thirteen tricks are complete.
    bool mPlayCard(CDeal& remaining, sCard const& card);

    // The record's 772 bytes as a file keeps them; false when its counts lie
    // outside its arrays (such a record cannot be stored).
    bool mEncode(std::string& bytes) const;
    // Fills the record from 772 bytes; a result code, and the record unchanged unless 0.
    int mDecode(std::string const& bytes);
};

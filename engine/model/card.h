// One card, the rank bits of a holding, and the printable names of strains,
// ranks and seats.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

// Rank bits of a 13-bit holding mask (bit 12 the ace, bit 0 the two).
constexpr int ACE = 4096;
constexpr int KING = 2048;
constexpr int QUEEN = 1024;
constexpr int JACK = 512;
constexpr int TEN = 256;
constexpr int NINE = 128;
constexpr int EIGHT = 64;
constexpr int SEVEN = 32;
constexpr int SIX = 16;
constexpr int FIVE = 8;
constexpr int FOUR = 4;
constexpr int THREE = 2;
constexpr int DEUCE = 1;

constexpr int kFullSuit = 8191;

// Named groups of cards of one suit.
constexpr int AK = ACE | KING;
constexpr int KQ = KING | QUEEN;
constexpr int QJ = QUEEN | JACK;
constexpr int AKQ = ACE | KING | QUEEN;
constexpr int AKQJ = AKQ | JACK;
constexpr int AKQ10 = AKQ | TEN;
constexpr int AKJ10 = ACE | KING | JACK | TEN;
constexpr int KQ109 = KING | QUEEN | TEN | NINE;
constexpr int KQJ10 = KING | QUEEN | JACK | TEN;
constexpr int AKQJ10 = AKQJ | TEN;
constexpr int AKQJ109 = AKQJ10 | NINE;

struct sCard {
    eSuit suit = NO_SUIT;
    int rank = 0;

    sCard() = default;
    constexpr sCard(eSuit s, int r) : suit(s), rank(r) {}
    bool operator==(const sCard&) const = default;

    static constexpr CFixedLenVecSuit5<const char*> strainStr{"C", "D", "H", "S", "NT"};
    static constexpr CFixedLenVec13<const char*> indexedRankStr{
        "A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};

    // 12 minus the number of the rank's bit: ace 0, king 1 ... two 12.
    static int mRanksBelowAce(int const& rank);
    // "A", "K", ... "10" ... "2" for 1..4096 (named by the highest set bit), else "?".
    static std::string mGetRankStr(int const& rank);
    // "C", "D", "H", "S", "NT" for 0..4, else "?".
    static std::string mGetStrainStr(eSuit const& strain);
};

// Selects the holding writer: the ranks held, from the ace down, run together.
struct COutDenom {
    int m_holding;
    explicit COutDenom(int holding) : m_holding(holding) {}
};

// Selects the seat writer: "North", "East", "South", "West".
struct COutPlayer {
    ePlayer m_player;
    explicit COutPlayer(ePlayer player) : m_player(player) {}
};

std::ostream& operator<<(std::ostream& out, COutDenom const& holding);
std::ostream& operator<<(std::ostream& out, COutPlayer const& player);
std::ostream& operator<<(std::ostream& out, sCard const& card);

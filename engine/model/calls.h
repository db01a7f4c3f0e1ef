// Call codes: pass 0, double 1, redouble 2, a bid is level * 16 + strain.
#pragma once

#include "engine/model/seats.h"

constexpr int PASS = 0;
constexpr int DBL = 1;
constexpr int REDOUBLE = 2;
constexpr int INVALID_BID = 133;

// The longest legal auction.
constexpr int kMaxCalls = 319;

// Packs a bid; the strain must be 0..4 ("BID" otherwise), the level is not tested.
int BID(int const& level, eSuit const& strain);
// Level of a call code: pass, double and redouble give 0; level-8 codes are accepted.
int BID_LEVEL(int const& code);
// Strain of a bid code 16..132; pass, double and redouble throw "BID_STRAIN".
int BID_STRAIN(int const& code);

// True for the 35 real bids, one club to seven notrump.
constexpr bool mIsBid(int code) { return code >= 16 && code <= 116 && (code & 15) <= 4; }

constexpr int ONE_CLUB = 16;
constexpr int ONE_DIAMOND = 17;
constexpr int ONE_HEART = 18;
constexpr int ONE_SPADE = 19;
constexpr int ONE_NOTRUMP = 20;
constexpr int TWO_CLUBS = 32;
constexpr int TWO_DIAMONDS = 33;
constexpr int TWO_HEARTS = 34;
constexpr int TWO_SPADES = 35;
constexpr int TWO_NOTRUMPS = 36;
constexpr int THREE_CLUBS = 48;
constexpr int THREE_DIAMONDS = 49;
constexpr int THREE_HEARTS = 50;
constexpr int THREE_SPADES = 51;
constexpr int THREE_NOTRUMPS = 52;
constexpr int FOUR_CLUBS = 64;
constexpr int FOUR_DIAMONDS = 65;
constexpr int FOUR_HEARTS = 66;
constexpr int FOUR_SPADES = 67;
constexpr int FOUR_NOTRUMPS = 68;
constexpr int FIVE_CLUBS = 80;
constexpr int FIVE_DIAMONDS = 81;
constexpr int FIVE_HEARTS = 82;
constexpr int FIVE_SPADES = 83;
constexpr int FIVE_NOTRUMPS = 84;
constexpr int SIX_CLUBS = 96;
constexpr int SIX_DIAMONDS = 97;
constexpr int SIX_HEARTS = 98;
constexpr int SIX_SPADES = 99;
constexpr int SIX_NOTRUMPS = 100;
constexpr int SEVEN_CLUBS = 112;
constexpr int SEVEN_DIAMONDS = 113;
constexpr int SEVEN_HEARTS = 114;
constexpr int SEVEN_SPADES = 115;
constexpr int SEVEN_NOTRUMPS = 116;

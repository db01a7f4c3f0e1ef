// Seats, partnerships, suits (which are also the strains of a contract) and
// the doubling of a contract. Stored and computed as plain integers.
#pragma once

enum ePlayer : int { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3, NO_PLAYER = 4 };

enum ePartnership : int { NORTH_SOUTH = 0, EAST_WEST = 1 };

enum eSuit : int { CLUBS = 0, DIAMONDS = 1, HEARTS = 2, SPADES = 3, NOTRUMP = 4, NO_SUIT = 5 };

enum eContractDoubling : int { UNDOUBLED = 0, DOUBLED = 1, REDOUBLED = 2 };

// A seat seen from a reference seat: (seat - reference + 4) mod 4, 4 for no seat.
enum eRelativePosition : int { SELF = 0, LEFT_HAND_OPPONENT = 1, PARTNER = 2, RIGHT_HAND_OPPONENT = 3, NO_POSITION = 4 };

// The player after p: next to call or play.
constexpr ePlayer mNextPlayer(int p) { return static_cast<ePlayer>((p + 1) & 3); }
constexpr ePlayer mPartnerOf(int p) { return static_cast<ePlayer>((p + 2) & 3); }
constexpr ePartnership mPartnershipOf(int p) { return static_cast<ePartnership>(p & 1); }
constexpr ePlayer mDummyOf(int declarer) { return mPartnerOf(declarer); }
constexpr ePlayer mOpeningLeaderOf(int declarer) { return mNextPlayer(declarer); }

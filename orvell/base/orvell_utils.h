// The playing program's shared helpers: the texts of calls, cards, contracts,
// holdings, results and 29-digit deal numbers as the table, the panels and
// the printouts show them, in the interface language; short questions about
// the session; the deal-source step of the session; the claim question.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/model/card.h"
#include "engine/model/deal.h"
#include "engine/model/seats.h"
#include "engine/model/vector_of_digits.h"
#include "engine/scoring/rubber_score.h"
#include "engine/supervisor/analysis_records.h"
#include "engine/supervisor/command.h"
#include "kit/nstring.h"
#include "orvell/base/orvell_options.h"

class COrvellState;

// How a suit's holding is introduced: its letter and ": ", its symbol (hearts
// and diamonds outlined) and a blank, or nothing.
enum eSuitSymbolStyle : int { SUIT_SYMBOL_LETTER = 0, SUIT_SYMBOL_SYMBOL = 1, SUIT_SYMBOL_NONE = 2 };

// How a doubled contract is marked: "*" and "**"; " (Dbld)" and " (Rdbld)";
// ", Doubled" and ", Redoubled"; any other value adds nothing.
enum eContractDoublingStyle : int { DOUBLING_STARS = 0, DOUBLING_ABBREVIATED = 1, DOUBLING_WORDS = 2 };

namespace OrvellUtils {

// String numbers of the strain texts: letters, symbols, words (each + strain).
inline constexpr int kStrainLetters = 8058;
inline constexpr int kStrainSymbols = 9057;
inline constexpr int kStrainWords = 8053;
// The seat names (+ seat); 8041 + vulnerability code names the vulnerability.
inline constexpr int kSeatNames = 8037;
inline constexpr int kVulnerabilityNames = 8041;
// The call code of "Any".
inline constexpr int kAnyCall = 160;

// The game mode of the session.
bool uInPPL(COrvellState const& state);
bool uInDealGen(COrvellState const& state);
bool uInPlayBridge(COrvellState const& state);
bool uInBridgeMatch(COrvellState const& state);
bool uInBridgeTournament(COrvellState const& state);
bool uInBridgeChallenges(COrvellState const& state);
bool uInConvP(COrvellState const& state);
// One deal at a time: tournaments and challenges.
bool IsSingleDeal(COrvellState const& state);

// A deal is under way and the computer plays every seat now.
bool uInAutoPlay(COrvellState const& state);
// The deal is being replayed at the second table of a duplicate pair.
bool uInDuplicateReplay(COrvellState const& state);
// A bridge match is replayed by another player than its first, and South is
// not played by a person for good (the computer replays the boards).
bool uInBMOrvellReplay(COrvellState const& state);
// The seats that a person plays for good (0 without a table).
int uGetNumberOfPermanentHumans(COrvellState const& state);

// 0 none, 1 East-West, 2 North-South, 3 both vulnerable.
int uGetVul(bool northSouth, bool eastWest);
NString uIntToString(int value);
// A format with its placeholders ("%d", "%s", "%@", "%ld") filled in order
// by the values; placeholders beyond the values stay as they are.
QString uFillFormat(QString format, QStringList const& values);
// The thinking time a playing level allows for each call and card: level x 3
// seconds (1 second at level 0), as "%d sec" or "%d min %d sec" localised.
QString uBidPlayTimeText(int level);

// The suit led to the trick under way, while card play is on and a card of
// it has been played; otherwise clubs.
eSuit uSuitLed(COrvellState const& state);
// The card played last (suit 5 when none has been played or there is no table).
sCard GetLastCardPlayed(COrvellState const& state);
// The first suit, clubs first, in which the seat still holds cards, with its
// whole holding as the rank bits. Requires a table.
sCard uGetLastCardInHand(COrvellState const& state, ePlayer seat);

// The seat's holding in a suit as dealt, ace first ("AKJ1032"); an empty
// holding shows an em dash in styles 1 and 2. Requires a table.
NString uCreateSuitString(COrvellState const& state, ePlayer seat, eSuit suit, eSuitSymbolStyle style);
// The same for the seat's hand of any deal.
NString uCreateSuitString(CDeal const& deal, ePlayer seat, eSuit suit, eSuitSymbolStyle style);
// The symbol of a suit with hearts and diamonds outlined (the localised
// "WHITE HEART SUIT" and "WHITE DIAMOND SUIT").
QString uWhiteSuitSymbol(eSuit suit);
// The result against the contract: "  +2", "  -1", "   ="; " " without a contract (133).
NString uTricksToOvertricks(int contractCall, int tricks);

// A call: "Pass", "Dbl", "Rdbl", "Any" (160), a bid with the strain text of
// the base (8058 letters, 9057 symbols, 8053 words: "2 Hearts"), "???" for
// anything else. white: outlined heart and diamond symbols (base 9057 only).
NString CallToString(int call, int strainTextBase, bool whiteRedSuits);
NString CallToString(int call, bool symbols, bool whiteRedSuits);
// The character of one rank in the interface language (string 8156,
// "23456789TJQKA"); "?" for anything but one rank bit.
NString uRankCharacter(int rank);
// A card: its rank ("10" for the ten) and its suit text.
NString CardToString(sCard const& card, int strainTextBase, bool whiteRedSuits);
NString CardToString(sCard const& card, bool symbols, bool whiteRedSuits);
// A contract with its doubling: "Passed Out", "4♠*", "4♠* by South".
NString ContractToString(int contractCall, eContractDoubling doubling, eContractDoublingStyle style,
                         bool whiteRedSuits);
NString ContractToString(int contractCall, ePlayer declarer, eContractDoubling doubling,
                         eContractDoublingStyle style, bool whiteRedSuits);
NString ContractToString(sBelowLineEntry const& entry, eContractDoublingStyle style, bool whiteRedSuits);
// The digits in groups of five from the right, joined by "-" (every n-th
// joint from the right followed by a line break when n > 0), the leftmost
// group filled to five from "N0000": 123456 reads "N0001-23456".
NString NewDealNumberToString(NString const& digits, int n);
NString NewDealNumberToString(CVectorOfDigits const& number, int n);

// The supervisor's kind of deal source with 32-bit numbers for a deal source
// (hands given: specified deals; random, list and asked numbers: consecutive).
eDealSourceType uOldStyleDealSource(eGuiDealSource source);
// Fills the session's deal-source record for a deal source, drawing
// the first deal number from the session's seed.
void uSetTSDealSource(COrvellState& state, eGuiDealSource source);

// The question put to the user when the computer can claim: who claims how
// many tricks, then the line of play in words, two steps a line.
NString uGetClaimMessage(ePlayer claimer, int remainingTricks, sClaimDescription const& description);
// The same for the session's table as it stands: the supervisor's own claim. Requires a table.
NString uGetClaimMessage(COrvellState const& state);

}  // namespace OrvellUtils

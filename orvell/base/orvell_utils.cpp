/*
 * Turns calls, cards, contracts, holdings and deal numbers into interface text, answers short
 * questions about the session and fills its deal-source record. The strain texts of calls and
 * cards come from StrainText, which adds the strain to the base number of a string table;
 * contracts build on CallToString, and CardToString builds on uRankCharacter. A rank is one bit
 * and a holding is the union of such bits, so the same masks serve both. Only uSetTSDealSource
 * changes the session, and it also advances the random seed. uGetLastCardInHand and the session
 * form of uCreateSuitString leave it to the caller to have a table.
 */
#include "orvell/base/orvell_utils.h"

#include <string>

#include <QRegularExpression>
#include <vector>

#include "engine/model/calls.h"
#include "engine/scoring/bridge_match.h"
#include "engine/supervisor/table_supervisor.h"
#include "kit/localization.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/preference_keys.h"

namespace OrvellUtils {

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// Any suit but diamonds yields the heart, so the caller must have ruled out clubs and spades
// first, as StrainText does.
QString WhiteSymbol(int suit) {
    return suit == DIAMONDS ? NBundleString(QStringLiteral("WHITE DIAMOND SUIT"), QStringLiteral("\u2662"))
                            : NBundleString(QStringLiteral("WHITE HEART SUIT"), QStringLiteral("\u2661"));
}

// The text of a strain from one of the three tables; the outlined symbols
// replace the filled red ones only in the symbol table.
QString StrainText(int base, int strain, bool white) {
    if (white && base == kStrainSymbols && (strain == DIAMONDS || strain == HEARTS)) {
        return WhiteSymbol(strain);
    }
    // The strain must be 0 to 4, because the tables adjoin: 8053 + 5 is 8058, the first of the
    // letters. CallToString and CardToString check the range before they come here.
    return Text(base + strain);
}

bool HasTable(COrvellState const& state) { return state.m_tableSupervisor != nullptr; }

QString DoublingText(eContractDoubling doubling, eContractDoublingStyle style) {
    // Tested before the style, so an undoubled contract gets no mark in any style.
    if (doubling != DOUBLED && doubling != REDOUBLED) {
        return QString();
    }
    bool const redoubled = doubling == REDOUBLED;
    switch (style) {
        case DOUBLING_STARS:
            return redoubled ? QStringLiteral("**") : QStringLiteral("*");
        case DOUBLING_ABBREVIATED:
            return NBundleString(redoubled ? QStringLiteral(" (Rdbld)") : QStringLiteral(" (Dbld)"));
        case DOUBLING_WORDS:
            return QStringLiteral(", ") + Text(redoubled ? 8052 : 8051);
    }
    // Reached when the style is none of the three values, which a cast from an int can produce.
    return QString();
}

constexpr const char* kEnglishCardRanks = "23456789TJQKA";

}  // namespace

bool uInPPL(COrvellState const& state) { return state.m_gameMode == GAME_MODE_DEAL_LIBRARY; }
bool uInDealGen(COrvellState const& state) { return state.m_gameMode == GAME_MODE_DEAL_GENERATOR; }
bool uInPlayBridge(COrvellState const& state) { return state.m_gameMode == GAME_MODE_PLAY_BRIDGE; }
bool uInBridgeMatch(COrvellState const& state) { return state.m_gameMode == GAME_MODE_BRIDGE_MATCH; }
bool uInBridgeTournament(COrvellState const& state) { return state.m_gameMode == GAME_MODE_TOURNAMENT; }
bool uInBridgeChallenges(COrvellState const& state) { return state.m_gameMode == GAME_MODE_CHALLENGES; }
bool uInConvP(COrvellState const& state) { return state.m_gameMode == GAME_MODE_CONVENTIONS_PRACTICE; }
bool IsSingleDeal(COrvellState const& state) { return uInBridgeTournament(state) || uInBridgeChallenges(state); }

bool uInAutoPlay(COrvellState const& state) {
    // While the worker steps, the answer is the one stored at its start, so seats that change in
    // the meantime do not alter it.
    if (state.m_workerStepping) return state.m_autoPlayAtWorkerStart;
    if (!HasTable(state) || state.m_tableState < START_OF_AUCTION || state.m_tableState > END_OF_CARDPLAY) {
        return false;
    }
    // Reads m_humanSeats, who plays now, and not m_permanentHumanSeats, who plays for good; one
    // person at any seat is enough for false.
    for (int seat = NORTH; seat <= WEST; ++seat) {
        if (state.m_tableSupervisor->m_humanSeats[seat]) return false;
    }
    return true;
}

bool uInDuplicateReplay(COrvellState const& state) {
    return HasTable(state) && state.m_tableSupervisor->m_scoreType == DUPLICATE_SCORING &&
           state.m_tableSupervisor->m_duplicateScore.m_secondTableNext;
}

bool uInBMOrvellReplay(COrvellState const& state) {
    // The tests run left to right: the match pointer before mCurrentPlayer, and HasTable before
    // the seat is read through the table pointer.
    return state.m_match != nullptr && state.m_match->mCurrentPlayer() >= 1 && HasTable(state) &&
           !state.m_tableSupervisor->m_permanentHumanSeats[SOUTH];
}

int uGetNumberOfPermanentHumans(COrvellState const& state) {
    if (!HasTable(state)) return 0;
    int count = 0;
    for (int seat = NORTH; seat <= WEST; ++seat) {
        if (state.m_tableSupervisor->m_permanentHumanSeats[seat]) ++count;
    }
    return count;
}

int uGetVul(bool northSouth, bool eastWest) { return (northSouth ? 2 : 0) + (eastWest ? 1 : 0); }

NString uIntToString(int value) { return NString(std::to_string(value)); }

// Works on its own copy of the format and stops at the first value that finds no placeholder, so
// surplus values are dropped.
QString uFillFormat(QString format, QStringList const& values) {
    static QRegularExpression const placeholder(QStringLiteral("%(ld|d|s|@)"));
    int from = 0;
    for (QString const& value : values) {
        QRegularExpressionMatch const match = placeholder.match(format, from);
        if (!match.hasMatch()) break;
        format.replace(match.capturedStart(), match.capturedLength(), value);
        // The next search starts behind the inserted value, so a "%d" or "%s" inside a value is
        // not taken for a placeholder.
        from = match.capturedStart() + value.size();
    }
    return format;
}

QString uBidPlayTimeText(int level) {
    // Level 0 and negative levels give 1 second. Level 19 gives 57 and stays in seconds; level 20
    // gives 60 and reads 1 min 0 sec.
    int const seconds = level <= 0 ? 1 : level * 3;
    if (seconds < 60) return uFillFormat(NBundleString(QStringLiteral("%d sec")), {QString::number(seconds)});
    return uFillFormat(NBundleString(QStringLiteral("%d min %d sec")),
                       {QString::number(seconds / 60), QString::number(seconds % 60)});
}

// Clubs is also the answer when nothing has been led, so a caller that must tell the two apart has
// to check the table state and the position in the trick itself.
eSuit uSuitLed(COrvellState const& state) {
    if (!HasTable(state) || state.m_tableState != DURING_CARDPLAY) return CLUBS;
    CTableSupervisor const& table = *state.m_tableSupervisor;
    if (table.mGetPositionInTrick() == 0) return CLUBS;
    return table.mGetPlayArray(table.mGetTrickNumber(), 0).suit;
}

sCard GetLastCardPlayed(COrvellState const& state) {
    if (!HasTable(state)) return sCard(NO_SUIT, 0);
    CTableSupervisor const& table = *state.m_tableSupervisor;
    int const trick = table.mGetTrickNumber();
    int const position = table.mGetPositionInTrick();
    if (trick == 0 && position == 0) return sCard(NO_SUIT, 0);
    // With no card in the current trick, the last card is the fourth of the trick before. At trick
    // 3, position 0 this reads (2, 3); at trick 3, position 2 the line below reads (3, 1).
    if (position == 0) return table.mGetPlayArray(trick - 1, 3);
    return table.mGetPlayArray(trick, position - 1);
}

sCard uGetLastCardInHand(COrvellState const& state, ePlayer seat) {
    tHand const hand = state.m_tableSupervisor->m_hands.mGetHand(seat);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (hand.m_holdings[suit] != 0) return sCard(static_cast<eSuit>(suit), hand.m_holdings[suit]);
    }
    return sCard(NO_SUIT, 0);
}

NString uCreateSuitString(COrvellState const& state, ePlayer seat, eSuit suit, eSuitSymbolStyle style) {
    // Reads m_deal, the hands as dealt, whereas uGetLastCardInHand reads m_hands.
    return uCreateSuitString(state.m_tableSupervisor->m_deal, seat, suit, style);
}

QString uWhiteSuitSymbol(eSuit suit) { return StrainText(kStrainSymbols, suit, true); }

NString uCreateSuitString(CDeal const& deal, ePlayer seat, eSuit suit, eSuitSymbolStyle style) {
    QString text;
    if (style == SUIT_SYMBOL_LETTER) {
        text = Text(kStrainLetters + suit) + QStringLiteral(": ");
    } else if (style == SUIT_SYMBOL_SYMBOL) {
        text = StrainText(kStrainSymbols, suit, true) + QLatin1Char(' ');
    }
    // The rank texts, ace first; the picture cards are translated, the ten is always "10".
    CFixedLenVec<NString, 13> ranks;
    // Strings 8152 to 8155 are ace, king, queen and jack in that order; the loop below continues
    // with 14 - 4 = 10 and ends at 14 - 12 = 2.
    for (int i = 0; i < 4; ++i) ranks[i] = OrvellStringTable::GetString(8152 + i);
    for (int i = 4; i < 13; ++i) ranks[i] = NString(std::to_string(14 - i));
    int const holding = deal.mGetHand(seat).m_holdings[suit];
    for (int i = 0; i < 13; ++i) {
        // Entry i belongs to the bit i places below the ace, so the text runs from the highest
        // rank to the lowest. A holding of ACE | TEN matches at i = 0 and i = 4.
        if (holding & (ACE >> i)) text += ranks[i].ToQString();
    }
    if (holding == 0 && style != SUIT_SYMBOL_LETTER) text += QStringLiteral("\u2014");
    return NString(text);
}

NString uTricksToOvertricks(int contractCall, int tricks) {
    if (contractCall == INVALID_BID) return NString(" ");
    if (contractCall == PASS) return NString("   =");
    // A bid of level n promises n + 6 tricks: four spades needs 10, so 12 tricks give "+2" and 8
    // give "-2". Both special calls must be handled above, as they carry no level to reckon with.
    int const needed = BID_LEVEL(contractCall) + 6;
    if (tricks > needed) return NString("  +" + std::to_string(tricks - needed));
    if (tricks < needed) return NString("  -" + std::to_string(needed - tricks));
    return NString("   =");
}

// The special calls are matched first; kAnyCall is 160 and would otherwise fail the range check
// below. A bid is level * 16 + strain: two hearts is 34, so 34 & 15 gives strain 2 and 34 >> 4
// gives level 2.
NString CallToString(int call, int strainTextBase, bool whiteRedSuits) {
    switch (call) {
        case PASS: return OrvellStringTable::GetString(8045);
        case DBL: return OrvellStringTable::GetString(8046);
        case REDOUBLE: return OrvellStringTable::GetString(8047);
        case kAnyCall: return OrvellStringTable::GetString(2547);
        default: break;
    }
    // Codes 16 .. 132 whose strain is 0 .. 4; anything else has no text.
    if (call < 16 || call > 132 || (call & 15) > NOTRUMP) return NString("???");
    QString const strain = StrainText(strainTextBase, call & 15, whiteRedSuits);
    QString const level = QString::number(call >> 4);
    return NString(strainTextBase == kStrainWords ? level + QLatin1Char(' ') + strain : level + strain);
}

// The type of the second argument picks the overload: a bool lands here, while an int, even 1, is
// taken as a string number base.
NString CallToString(int call, bool symbols, bool whiteRedSuits) {
    return CallToString(call, symbols ? kStrainSymbols : kStrainLetters, symbols && whiteRedSuits);
}

NString uRankCharacter(int rank) {
    // rank & (rank - 1) clears the lowest set bit, so the result is 0 only for a single bit. ACE |
    // KING leaves a bit over and gives "?".
    if (rank < 1 || rank > ACE || (rank & (rank - 1)) != 0) return NString("?");
    QString letters = Text(8156);
    if (letters.size() != 13) letters = QString::fromLatin1(kEnglishCardRanks);  // a broken translation
    // The string runs from the deuce up while mRanksBelowAce counts down from the ace, hence the
    // 12 minus: the ace is 0 below itself and takes index 12, the last letter.
    return NString(QString(letters.at(12 - sCard::mRanksBelowAce(rank))));
}

NString CardToString(sCard const& card, int strainTextBase, bool whiteRedSuits) {
    // The ten is handled here because uRankCharacter knows it as the single letter "T".
    NString const rank = card.rank == TEN ? NString("10") : uRankCharacter(card.rank);
    if (card.suit < CLUBS || card.suit > SPADES || rank == NString("?")) return NString("???");
    return rank + NString(StrainText(strainTextBase, card.suit, whiteRedSuits));
}

NString CardToString(sCard const& card, bool symbols, bool whiteRedSuits) {
    return CardToString(card, symbols ? kStrainSymbols : kStrainLetters, symbols && whiteRedSuits);
}

NString ContractToString(int contractCall, eContractDoubling doubling, eContractDoublingStyle style,
                         bool whiteRedSuits) {
    if (BID_LEVEL(contractCall) == 0) return OrvellStringTable::GetString(7245);
    return CallToString(contractCall, kStrainSymbols, whiteRedSuits) + NString(DoublingText(doubling, style));
}

NString ContractToString(int contractCall, ePlayer declarer, eContractDoubling doubling,
                         eContractDoublingStyle style, bool whiteRedSuits) {
    NString text = ContractToString(contractCall, doubling, style, whiteRedSuits);
    // A passed-out deal has no declarer to name.
    if (BID_LEVEL(contractCall) == 0) return text;
    // Only the blank after string 7231 is added here; the one before it, as in "4♠* by South",
    // must be part of the string itself.
    return text + OrvellStringTable::GetString(7231) + NString(" ") + OrvellStringTable::GetString(kSeatNames + declarer);
}

NString ContractToString(sBelowLineEntry const& entry, eContractDoublingStyle style, bool whiteRedSuits) {
    // Rebuilds the call code from the entry: level 3 in notrump is 3 * 16 + 4 = 52.
    return ContractToString(entry.level * 16 + entry.strain, static_cast<ePlayer>(entry.declarer),
                            static_cast<eContractDoubling>(entry.doubling), style, whiteRedSuits);
}

NString NewDealNumberToString(NString const& digits, int n) {
    std::string const& text = digits.GetUTF8();
    // The groups of five, the rightmost first.
    std::vector<std::string> groups;
    for (std::size_t end = text.size(); end > 0;) {
        std::size_t const start = end > 5 ? end - 5 : 0;
        groups.push_back(text.substr(start, end - start));
        end = start;
    }
    // Empty input gives no groups, and groups.back() needs at least one.
    if (groups.empty()) return NString();
    std::string& leftmost = groups.back();
    // Takes as many characters of "N0000" as the group lacks: "7" gets "N000" and "5364" gets "N".
    // A full group gets nothing, so no N shows when the digit count is a multiple of five.
    leftmost = std::string("N0000").substr(0, 5 - leftmost.size()) + leftmost;
    std::string result;
    // k-- > 0 tests before it decrements, so the unsigned index ends at 0 without wrapping below
    // it.
    for (std::size_t k = groups.size(); k-- > 0;) {
        result += groups[k];
        // The joint after this group is the k-th counted from the right.
        if (k > 0) result += n > 0 && k % static_cast<std::size_t>(n) == 0 ? "-\n" : "-";
    }
    return NString(result);
}

NString NewDealNumberToString(CVectorOfDigits const& number, int n) {
    return NewDealNumberToString(NString(number.mGetString()), n);
}

eDealSourceType uOldStyleDealSource(eGuiDealSource source) {
    switch (source) {
        case GUI_DEAL_SOURCE_GIVEN: return DS_SPECIFIED;
        case GUI_DEAL_SOURCE_21_TO_25: return DS_POINTS_21_25;
        case GUI_DEAL_SOURCE_26_TO_32: return DS_POINTS_26_32;
        case GUI_DEAL_SOURCE_33_OR_MORE: return DS_POINTS_33_PLUS;
        case GUI_DEAL_SOURCE_NOTRUMP: return DS_NOTRUMP;
        default: return DS_CONSECUTIVE;
    }
}

void uSetTSDealSource(COrvellState& state, eGuiDealSource source) {
    eDealSourceType const kind = uOldStyleDealSource(source);
    sDealSourceSpecification& dealSource = state.m_dealSource;
    // Specified deals take the second branch even when the new numbers are switched on.
    if (state.GetOptions().GetUsingNewDealNumbers() && kind != DS_SPECIFIED) {
        // Relies on the enum holding the new-number kinds in the same order, six places after the
        // old ones; a value inserted between them would break the cast.
        dealSource.m_sourceType = static_cast<eDealSourceType>(kind + 6);
        dealSource.m_firstDealNumber = 0;
        // Each draw is its own statement because the operands of + have no fixed order of
        // evaluation, and a given seed must lead to the same number. The text joins them as d1,
        // d3, d2: draws 12, 34, 56 would read "125634".
        int32_t d1 = ran0(&state.m_randomSeed);
        int32_t const d2 = ran0(&state.m_randomSeed);
        int32_t const d3 = ran0(&state.m_randomSeed);
        if (d1 > 536447377) d1 %= 536447373;
        dealSource.m_firstNewDealNumber = CVectorOfDigits(std::to_string(d1) + std::to_string(d3) + std::to_string(d2));
    } else {
        dealSource.m_sourceType = kind;
        int32_t const draw = ran0(&state.m_randomSeed);
        // A draw of 0 is replaced by 1, so the old-style deal number set here is not 0.
        dealSource.m_firstDealNumber = draw == 0 ? 1 : draw;
    }
}

}  // namespace OrvellUtils

/*
 * Turns the token text of the practice database into a list of deal patterns, and looks up
 * description texts in a second file. Once the text is at hand, construction leads to mRead, which
 * first alters the East-West card, then walks the entries and hands their blocks to ReadSequence,
 * ReadConstraint or ReadRule. These share one CTokens: a block reader starts right after its
 * keyword and consumes the block up to and including its end marker. Format faults travel as
 * thrown string literals, which mRead turns into an empty list and m_error. The text look-up works
 * without CTokens and answers a failure with an empty string.
 */
#include "engine/generation/conv_practice_db.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <memory>
#include <sstream>

#include "engine/generation/hand_constraint.h"
#include "engine/model/file_reading.h"

namespace {

// These texts are thrown as const char* and mRead keeps the bare pointer, so whatever is thrown
// must have static storage. The first two differ by the final full stop, and the tests compare
// them exactly.
constexpr const char* kInvalidEntry = "invalid database entry";
constexpr const char* kInvalidRule = "invalid database entry.";
constexpr const char* kUnexpectedEnd = "invalid database entry. Unexpected end of file.";
constexpr const char* kCannotOpen = "Could not open the convention-practice database.";
constexpr const char* kCannotRead = "Could not read the convention-practice database.";

// The longest auction has 319 calls.
constexpr int kMaxCalls = 319;

// The tokens of a stream: runs of non-blank characters.
class CTokens {
public:
    explicit CTokens(std::istream& in) : m_in(in) {}

    // The next token; false at the end of the stream. A read error throws.
    bool mNext(std::string& token)
    {
        // The extraction fails both at the end of the text and when the stream buffer fails. The
        // bad bit tells the two apart, so a broken read is not taken for a complete file.
        if (m_in >> token) return true;
        if (m_in.bad()) throw kCannotRead;
        return false;
    }
    // The next token, which must be there.
    std::string mRequire()
    {
        // For use inside a block, where running out of tokens means the entry was cut short.
        // Between blocks the readers call mNext instead, and there the end is normal.
        std::string token;
        if (!mNext(token)) throw kUnexpectedEnd;
        return token;
    }
    // Skips to the end of the current entry (or of the stream).
    void mSkipSpec()
    {
        // The body is not parsed, so a malformed block in a skipped entry raises no error. A read
        // error still throws, through mNext.
        std::string token;
        while (mNext(token))
            if (token == "#END_DEAL_SPEC") return;
    }

private:
    // Held by reference: the stream must outlive this object.
    std::istream& m_in;
};

// A decimal number from the start of the token (optional sign, then digits);
// 0 when it has no leading digits. Values beyond the int range saturate.
int Number(std::string const& token)
{
    // Trailing characters are ignored: "12abc" gives 12, "-" and "abc" give 0. A stray word in a
    // number's place is therefore read as 0 and not reported here.
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    long long value = 0;
    // The cap at 2^32 is applied after each digit, so value * 10 + 9 stays far inside long long
    // however long the token is. The cast keeps isdigit defined for characters with a negative
    // char value.
    for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i)
        value = std::min(value * 10 + (token[i] - '0'), 1LL << 32);
    if (negative) value = -value;
    // The cap lies outside the int range on both sides, so capped values still clamp to a limit:
    // "-99999999999" becomes -4294967296 and then -2147483648.
    return static_cast<int>(std::clamp(value, -2147483647LL - 1, 2147483647LL));
}

// A suit word of a constraint: clubs to spades only.
eSuit StrictSuit(std::string const& text)
{
    // NOTRUMPS (4) and NO_SUIT (5) both lie above SPADES (3), so one comparison rejects no-trumps
    // and unknown words alike.
    const eSuit suit = getSuitFromString(text);
    if (suit > SPADES) throw kInvalidEntry;
    return suit;
}

// The kinds for which ReadConstraint passes a side, not a seat, to the constraint it builds. A new
// kind of that sort must be added here and in its switch.
bool IsPartnershipKind(int kind) { return kind == 33 || kind == 34 || kind == 35 || kind == 42; }

// Leaves the gap 36 to 41 out. ReadConstraint relies on this: the default branch of its switch is
// then reached by kind 42 alone.
bool IsKnownKind(int kind) { return (kind >= 0 && kind <= 35) || kind == 42; }

// Reads the rest of a hand-constraint block after its keyword.
std::unique_ptr<CHandConstraint> ReadConstraint(CTokens& tokens)
{
    // The kind is read here but judged after the brace, so a missing brace is reported as a plain
    // invalid entry even when the kind is unknown too.
    const int kind = Number(tokens.mRequire());
    if (tokens.mRequire() != "{") throw kInvalidEntry;
    if (!IsKnownKind(kind)) throw "invalid database entry. Constraint Type Not Recognized";
    const std::string who = tokens.mRequire();
    // The word may name a seat or a side. NO_PLAYER means it is no seat, and the two side words
    // are then tried before the entry is rejected.
    ePlayer seat = getPlayerFromString(who);
    ePartnership side = NORTH_SOUTH;
    if (seat == NO_PLAYER) {
        if (who == "EAST_WEST")
            side = EAST_WEST;
        else if (who != "NORTH_SOUTH")
            throw kInvalidEntry;
    }
    // A seat kind given a side names no seat; a side kind given a seat names North-South.
    if (IsPartnershipKind(kind) && seat != NO_PLAYER) side = NORTH_SOUTH;

    // These helpers consume tokens when called, so the order of the calls must follow the order of
    // the words in the file.
    auto number = [&] { return Number(tokens.mRequire()); };
    auto flag = [&] { return getBooleanFromString(tokens.mRequire()); };
    auto suit = [&] { return StrictSuit(tokens.mRequire()); };
    std::unique_ptr<CHandConstraint> c;
    int min = 0, max = 0;
    bool wanted = false;
    // Bounds or flags come before the suit in the text: "3 { NORTH 4 5 HEARTS }" gives min 4, max
    // 5, then HEARTS. Min and max are read in a comma expression, which fixes their order; as
    // arguments of one call they could be evaluated in either order. A single reading helper among
    // the arguments has no such problem.
    switch (kind) {
    case 0: min = number(), max = number(); c = std::make_unique<CTotalPointsHC>(seat, min, max); break;
    case 1: min = number(), max = number(); c = std::make_unique<CTotalPointsWithBiddingContextHC>(seat, min, max); break;
    case 2: min = number(), max = number(); c = std::make_unique<CHighCardPointsHC>(seat, min, max); break;
    case 3: min = number(), max = number(); c = std::make_unique<CSuitLengthHC>(seat, suit(), min, max); break;
    case 4: min = number(), max = number(); c = std::make_unique<CSuitHighCardPointsHC>(seat, suit(), min, max); break;
    case 5: min = number(), max = number(); c = std::make_unique<CSuitHonorsHC>(seat, suit(), min, max); break;
    case 6: min = number(), max = number(); c = std::make_unique<CNumberOfAcesHC>(seat, min, max); break;
    case 7: min = number(), max = number(); c = std::make_unique<CNumberOfKingsHC>(seat, min, max); break;
    case 8: wanted = flag(); c = std::make_unique<CSuitFRCHC>(seat, suit(), wanted); break;
    case 9: wanted = flag(); c = std::make_unique<CSuitSRCHC>(seat, suit(), wanted); break;
    case 10: c = std::make_unique<CBalancedHC>(seat, flag()); break;
    case 11: min = number(), max = number(); c = std::make_unique<CPlayingTricksX2HC>(seat, min, max); break;
    case 12: min = number(), max = number(); c = std::make_unique<CSuitPlayingTricksX2HC>(seat, suit(), min, max); break;
    case 13: min = number(), max = number(); c = std::make_unique<CKeycardsGivenSuitHC>(seat, suit(), min, max); break;
    // Two stopper words precede the suit. They go into locals first, so that low is read before
    // high and both before the suit.
    case 14: {
        const eStopper low = getStopperFromString(tokens.mRequire());
        const eStopper high = getStopperFromString(tokens.mRequire());
        c = std::make_unique<CSuitStopperHC>(seat, suit(), low, high);
        break;
    }
    case 15: wanted = flag(); c = std::make_unique<CSuit12HC>(seat, suit(), wanted); break;
    case 16: wanted = flag(); c = std::make_unique<CSuit23HC>(seat, suit(), wanted); break;
    case 17: wanted = flag(); c = std::make_unique<CSuitKingHC>(seat, suit(), wanted); break;
    case 18: wanted = flag(); c = std::make_unique<CSuitAceHC>(seat, suit(), wanted); break;
    case 19: wanted = flag(); c = std::make_unique<CSuitQueenHC>(seat, suit(), wanted); break;
    case 20: wanted = flag(); c = std::make_unique<CLongestSuitHC>(seat, suit(), wanted); break;
    case 21: wanted = flag(); c = std::make_unique<CShortestSuitHC>(seat, suit(), wanted); break;
    case 22: min = number(), max = number(); c = std::make_unique<CLongestSuitLengthHC>(seat, min, max); break;
    case 23: min = number(), max = number(); c = std::make_unique<CShortestSuitLengthHC>(seat, min, max); break;
    case 24: wanted = flag(); c = std::make_unique<CLongestMajorSuitHC>(seat, suit(), wanted); break;
    case 25: min = number(), max = number(); c = std::make_unique<CLongestMajorSuitLengthHC>(seat, min, max); break;
    case 26: min = number(), max = number(); c = std::make_unique<CQuickTricksX2HC>(seat, min, max); break;
    case 27: min = number(), max = number(); c = std::make_unique<CSuitQuickTricksX2HC>(seat, suit(), min, max); break;
    case 28: min = number(), max = number(); c = std::make_unique<CDistributionPointsHC>(seat, min, max); break;
    case 29: min = number(), max = number(); c = std::make_unique<CSuitDistributionPointsHC>(seat, suit(), min, max); break;
    case 30: min = number(), max = number(); c = std::make_unique<CTotalPointsWithContextPlusOneNTMinimum>(seat, min, max); break;
    case 31: min = number(), max = number(); c = std::make_unique<CTotalPointsWithContextPlusTwoNTMinimum>(seat, min, max); break;
    case 32: min = number(), max = number(); c = std::make_unique<CHCPPlusOneNTMinimum>(seat, min, max); break;
    case 33: min = number(), max = number(); c = std::make_unique<CJointTPHC>(side, min, max); break;
    case 34: min = number(), max = number(); c = std::make_unique<CJointHCPHC>(side, min, max); break;
    case 35: min = number(), max = number(); c = std::make_unique<CJointSuitLengthHC>(side, suit(), min, max); break;
    // Kind 42, the vulnerability of a side, with a single flag.
    default: c = std::make_unique<CVulnerabilityHC>(side, flag()); break;
    }
    // A list that is too short ends here as well: in "2 { NORTH 0 }" the brace is read as max, and
    // the following token is not a brace. The unique_ptr frees the constraint when one of these
    // checks throws.
    if (tokens.mRequire() != "}") throw "invalid database entry. Too many parameters for Constraint Type";
    if (tokens.mRequire() != "#END_HAND_CONSTRAINT") throw kInvalidEntry;
    return c;
}

// Reads the rest of a bidding-sequence block into the pattern.
void ReadSequence(CTokens& tokens, sDealPattern& pattern)
{
    const int count = Number(tokens.mRequire());
    const ePlayer firstCaller = getPlayerFromString(tokens.mRequire());
    if (firstCaller == NO_PLAYER) throw "invalid database entry. Invalid dealer specified.";
    const int passes = Number(tokens.mRequire());
    // Checked before the sequence is built, so a huge count such as 99999999 does not become a
    // size. Numbers too long for an int arrive saturated and fail here too.
    if (count < 0 || count > kMaxCalls) throw "invalid database entry. Invalid number of calls.";
    if (passes < 0 || passes > 3) throw "invalid database entry. Invalid number of leading passes.";
    // Positions the text does not list keep the value they are built with: count 3 with "( 0 20 )"
    // gives 20, INVALID_BID, INVALID_BID.
    sBiddingSequence sequence(count, firstCaller, passes);
    for (;;) {
        const std::string token = tokens.mRequire();
        if (token == "#END_BIDDING_SEQUENCE") break;
        // Words between the bracketed calls are passed over until the end marker; the end of the
        // stream throws through mRequire.
        if (token != "(") continue;
        const int index = Number(tokens.mRequire());
        const int code = Number(tokens.mRequire());
        if (tokens.mRequire() != ")") throw "invalid database entry. Bid has too many parameters.";
        if (index < 0 || index >= count) throw "invalid database entry. Bid index out of range.";
        // A repeated index overwrites the earlier call. The code itself is stored without a range
        // check.
        sequence.m_calls[static_cast<std::size_t>(index)] = code;
    }
    // Assigns the base part alone, so the type, subtype and constraints already in the pattern
    // stay. It happens after the whole block was read; a second sequence block in one entry
    // replaces the first.
    static_cast<sBiddingSequence&>(pattern) = sequence;
}

// Reads the rest of a conventional-rule block; whether the rule holds.
bool ReadRule(CTokens& tokens, CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    // A side word is required here; a seat, which ReadConstraint would accept, is rejected. The
    // block is consumed to its end marker before the rule is judged, so the caller can go on or
    // skip from there in either case.
    const std::string sideWord = tokens.mRequire();
    if (sideWord != "NORTH_SOUTH" && sideWord != "EAST_WEST") throw kInvalidRule;
    const int slot = Number(tokens.mRequire());
    const std::string test = tokens.mRequire();
    if (test != "SLOT_IS" && test != "SLOT_NOT") throw kInvalidRule;
    const int value = Number(tokens.mRequire());
    if (tokens.mRequire() != "#END_CONVENTIONAL_RULE") throw kInvalidRule;
    // Must come before mValue, since the slot number is taken straight from the file.
    if (slot < 0 || slot >= kConventionCardSlots) throw kInvalidRule;
    const CBiddingConventionCard& card = profiles[sideWord == "EAST_WEST" ? EAST_WEST : NORTH_SOUTH].m_conventionCard;
    // Compares two truth values. With 24 in the slot, "SLOT_IS 24" is true == true and holds,
    // while "SLOT_NOT 24" is true == false and fails.
    return (card.mValue(slot) == value) == (test == "SLOT_IS");
}

// Gives East-West the agreements some practice types need in the opponents.
void AdjustOpponentsCard(std::vector<eDGDealType> const& types, CBiddingConventionCard& card)
{
    // Each type looks at the card as the earlier ones left it, so the order of the list can matter
    // when two types touch the same slot.
    for (const eDGDealType type : types) {
        switch (type) {
        // Weak twos or Benjamin will do. With neither on the card, weak twos are preferred and
        // Benjamin is the fallback when they cannot be selected.
        case 42:
            if (card.mValue(TWO_LEVEL_OPENINGS) != WEAK_TWOS && card.mValue(TWO_LEVEL_OPENINGS) != BENJAMIN)
                card.mSet(TWO_LEVEL_OPENINGS, card.mIsSlotValueSelectable(TWO_LEVEL_OPENINGS, WEAK_TWOS) ? WEAK_TWOS : BENJAMIN,
                          false);
            break;
        case 57:
        case 58:
            // Any one of these four agreements is enough and leaves the card alone; without them
            // both Michaels and the unusual no-trump are turned on.
            if (card.mValue(MICHAELS_CONVENTION) != IS_ON && card.mValue(UNUSUAL_NT_CONVENTION) != IS_ON &&
                card.mValue(COMPREHENSIVE_TWO_SUITER_CONVENTION) != GHESTEM_TWO_SUITERS &&
                card.mValue(COMPREHENSIVE_TWO_SUITER_CONVENTION) != LA_MAJEURE_TWO_SUITERS) {
                card.mSet(MICHAELS_CONVENTION, IS_ON, false);
                card.mSet(UNUSUAL_NT_CONVENTION, IS_ON, false);
            }
            break;
        case 82:
        case 83:
        case 86:
        case 87: {
            // Just these three defences are replaced by the natural one; others stay.
            const eBiddingConventionCardValue defence = card.mValue(DEFENSE_TO_1NT);
            if (defence == ROBINSON || defence == DONT || defence == BROZEL)
                card.mSet(DEFENSE_TO_1NT, NATURAL_MEANING, false);
            break;
        }
        // Stricter than type 42: Benjamin is replaced as well.
        case 94:
            if (card.mValue(TWO_LEVEL_OPENINGS) != WEAK_TWOS) card.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
            break;
        case 100:
            if (card.mValue(NEGATIVE_DOUBLES) != IS_ON) card.mSet(NEGATIVE_DOUBLES, IS_ON, false);
            break;
        default:
            break;
        }
    }
}

}  // namespace

bool getBooleanFromString(std::string const& text)
{
    // Exact, case-sensitive match. The literal thrown below ends up in mError() when mRead is the
    // caller.
    if (text == "TRUE") return true;
    if (text == "FALSE") return false;
    throw "Inavlid Boolean";
}

eSuit getSuitFromString(std::string const& text)
{
    // The position in the table is the enum value, so the order must match eSuit. The tables for
    // players and stoppers work the same way.
    static const char* const kNames[] = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES", "NOTRUMPS"};
    for (int s = 0; s < 5; ++s)
        if (text == kNames[s]) return static_cast<eSuit>(s);
    return NO_SUIT;
}

ePlayer getPlayerFromString(std::string const& text)
{
    static const char* const kNames[] = {"NORTH", "EAST", "SOUTH", "WEST"};
    for (int p = 0; p < 4; ++p)
        if (text == kNames[p]) return static_cast<ePlayer>(p);
    // No throw here, because ReadConstraint still has to try the word as a side; ReadSequence
    // rejects it itself.
    return NO_PLAYER;
}

eStopper getStopperFromString(std::string const& text)
{
    static const char* const kNames[] = {"NO_STOPPER", "HALF_STOPPER", "FULL_STOPPER", "DOUBLE_STOPPER"};
    for (int s = 0; s < 4; ++s)
        if (text == kNames[s]) return static_cast<eStopper>(s);
    throw "Invalid Stopper";
}

CConvPracticeDB::CConvPracticeDB(std::string const& path, std::vector<eDGDealType> const& types,
                                 bool const& nearMisses, CFixedLenVecPartnership2<sPairProfile>& profiles)
{
    std::string text;
    // The file is read before anything else happens, so a failure leaves the caller's profiles
    // unadjusted.
    if (!ReadWholeFile(path, text, kTextFileBounds)) {
        m_error = kCannotOpen;
        return;
    }
    std::istringstream in(text);
    mRead(in, types, nearMisses, profiles);
}

CConvPracticeDB::CConvPracticeDB(std::istream& in, std::vector<eDGDealType> const& types, bool const& nearMisses,
                                 CFixedLenVecPartnership2<sPairProfile>& profiles)
{
    mRead(in, types, nearMisses, profiles);
}

CConvPracticeDB::~CConvPracticeDB() { mDeleteConstraints(); }

void CConvPracticeDB::mDeleteConstraints()
{
    // The patterns hold raw pointers, so clearing the list would not free the constraints.
    // Emptying each vector lets this run after an error and again in the destructor without
    // deleting twice. Pointers taken from a pattern die with the database.
    for (sDealPattern& pattern : m_dealPatterns) {
        for (CHandConstraint* c : pattern.m_constraints) delete c;
        pattern.m_constraints.clear();
    }
}

void CConvPracticeDB::mRead(std::istream& in, std::vector<eDGDealType> const& types, bool const& nearMisses,
                            CFixedLenVecPartnership2<sPairProfile>& profiles)
{
    try {
        // Must precede the first rule, because ReadRule judges East-West against this card. The
        // change stays in the caller's profiles even when the text is empty or turns out to be
        // malformed.
        AdjustOpponentsCard(types, profiles[EAST_WEST].m_conventionCard);
        CTokens tokens(in);
        std::string token;
        while (tokens.mNext(token)) {
            // Words outside an entry are ignored, which allows free comments between entries.
            if (token != "#BEGIN_DEAL_SPEC") continue;
            const int type = Number(tokens.mRequire());
            // Checked before the selection, so a type such as 115 is an error even in an entry
            // nobody asked for.
            if (type < 0 || type > 114) throw "invalid database entry. Deal Type Out of Range";
            if (std::find(types.begin(), types.end(), type) == types.end()) {
                tokens.mSkipSpec();
                continue;
            }
            sDealPattern header;
            header.m_dealType = type;
            header.m_dealSubType = Number(tokens.mRequire());
            if (header.m_dealSubType < 0 || header.m_dealSubType > 512)
                throw "invalid data entry. Deal SubType Out of Range";
            header.m_nearMiss = getBooleanFromString(tokens.mRequire());
            header.m_conventionCall = Number(tokens.mRequire());
            // The header is read in full by now, so a fault in it is reported for an unwanted near
            // miss too; its body is skipped unread.
            if (header.m_nearMiss && !nearMisses) {
                tokens.mSkipSpec();
                continue;
            }
            // The pattern is kept in the list while it is read, so that its
            // constraints are deleted with the others whatever happens.
            m_dealPatterns.push_back(header);
            // The end of the stream also ends the entry, so a text that stops between two blocks
            // keeps its last pattern.
            while (tokens.mNext(token) && token != "#END_DEAL_SPEC") {
                sDealPattern& pattern = m_dealPatterns.back();
                if (token == "#BEGIN_BIDDING_SEQUENCE") {
                    ReadSequence(tokens, pattern);
                } else if (token == "#BEGIN_HAND_CONSTRAINT") {
                    // The room is made first: after release() nothing owns the constraint until it
                    // is in the vector, so push_back must not have to allocate.
                    pattern.m_constraints.reserve(pattern.m_constraints.size() + 1);
                    pattern.m_constraints.push_back(ReadConstraint(tokens).release());
                } else if (token == "#BEGIN_CONVENTIONAL_RULE" && !ReadRule(tokens, profiles)) {
                    // A failed rule drops the whole entry. Its constraints are deleted by hand, as
                    // pop_back frees just the pointers. Blocks before the rule were parsed and
                    // could raise errors; those after it are skipped unread. The reference pattern
                    // is invalid from pop_back on, hence the break.
                    for (CHandConstraint* c : pattern.m_constraints) delete c;
                    m_dealPatterns.pop_back();
                    tokens.mSkipSpec();
                    break;
                }
            }
        }
    } catch (const char* text) {
        // One fault discards the good entries read before it too. The constraints must go before
        // the list that points to them.
        mDeleteConstraints();
        m_dealPatterns.clear();
        m_error = text;
    }
}

std::string CConvPracticeStringDB::mGetStringFromSubType(eDGDealSubType const& subType) const
{
    std::string text;
    // A file that cannot be read looks the same to the caller as a subtype without a text.
    if (!ReadWholeFile(m_fileName, text, kTextFileBounds)) return "";
    std::istringstream in(text);
    return mGetStringFromStream(in, subType);
}

std::string CConvPracticeStringDB::mGetStringFromStream(std::istream& in, eDGDealSubType const& subType)
{
    auto endsWithQuote = [](std::string const& t) { return !t.empty() && t.back() == '"'; };
    std::string token;
    bool inside = false;
    // Find the entry: a number token met outside a text.
    for (;;) {
        if (!(in >> token)) return "";
        // Tracks whether the scan is within a quoted text, so numbers there are not taken for
        // entries: in 2 "Page 12 of the notes" the first word opens the text, 12 is passed over,
        // and the last word closes it.
        if (token.front() == '"' && !inside)
            inside = true;
        else if (endsWithQuote(token))
            inside = false;
        if (std::isdigit(static_cast<unsigned char>(token.front())) && !inside && Number(token) == subType) break;
    }
    // The text: its first token without the opening quote, then every
    // blank and token up to the one that ends with the closing quote.
    if (!(in >> token)) return "";
    std::string text = token.substr(1);
    char c;
    // Blanks are read one by one because >> would drop them and lose the spacing and line breaks.
    // A non-blank is put back so that >> gets the whole token.
    while (in.get(c)) {
        if (c == ' ' || c == '\n' || c == '\t') {
            text += c;
            continue;
        }
        in.unget();
        if (!(in >> token) || endsWithQuote(token)) break;
        // Turns the two characters backslash and n into a line break, and the next line does the
        // same for tabs. Each replacement shortens the token, so the loops end.
        for (std::size_t at; (at = token.find("\\n")) != std::string::npos;) token.replace(at, 2, "\n");
        for (std::size_t at; (at = token.find("\\t")) != std::string::npos;) token.replace(at, 2, "\t");
        text += token;
    }
    // The loop ends at the closing quote or at the end of the stream; the last token tells which.
    // Blanks before the closing token are already in text.
    if (!endsWithQuote(token)) return "";
    token.pop_back();
    return text + token;
}

/*
 * Turns what a seat's calls have shown into display text. uInterpretationPage picks one
 * alternative or denial and words its header, uMeaningDescriptionOrNone adds the fallback, and
 * uMeaningDescription writes one line per item that is narrowed or known. The small form helpers
 * above them decide between exact, open-ended and ranged wording. Words are looked up by
 * string-table id, often a base id plus an enum value, so table order and enum order must stay in
 * step. uLatestConventions works apart from this path, on call indexes alone.
 */
#include "orvell/analysis/interpretation_lines.h"

#include <algorithm>

#include "orvell/base/orvell_string_table.h"

namespace {

std::string Text(int id) { return OrvellStringTable::GetString(id).GetUTF8(); }
std::string SuitName(int suit) { return Text(8053 + suit); }
std::string Num(int n) { return std::to_string(n); }

// "12 L", "15+ L" or "12-14 L".
std::string CountForm(sRange const& r, int top, std::string const& label) {
    // The equality test comes first so that a range pinned to the top reads as exact: {13, 13}
    // with top 13 gives "13 L", not "13+ L".
    if (r.m_min == r.m_max) return Num(r.m_min) + " " + label;
    if (r.m_max == top) return Num(r.m_min) + "+ " + label;
    return Num(r.m_min) + "-" + Num(r.m_max) + " " + label;
}

// "L: 2", "L: 2+" or "L: 1-3".
std::string LabelFirstForm(sRange const& r, int top, std::string const& label) {
    if (r.m_min == r.m_max) return label + ": " + Num(r.m_min);
    if (r.m_max == top) return label + ": " + Num(r.m_min) + "+";
    return label + ": " + Num(r.m_min) + "-" + Num(r.m_max);
}

// Half tricks: the whole part, then the half sign when the count is odd.
std::string HalfTricks(int v, std::string_view halfSign) {
    // v counts half tricks: 13 gives "6" plus the half sign, 16 gives plain "8".
    std::string text = Num(v / 2);
    if (v % 2 != 0) text += halfSign;
    return text;
}

std::string HalfTrickForm(sRange const& r, std::string_view halfSign, std::string const& label) {
    if (r.m_min == r.m_max) return HalfTricks(r.m_min, halfSign) + " " + label;
    if (r.m_max == CMeaning::m_maxPossiblePTX2) return HalfTricks(r.m_min, halfSign) + "+ " + label;
    return HalfTricks(r.m_min, halfSign) + "-" + HalfTricks(r.m_max, halfSign) + " " + label;
}

std::string KnowledgeLine(eKnowledge k, std::string const& label) {
    // Any value but KNOWLEDGE_NO yields the bare label, so callers must filter out
    // KNOWLEDGE_UNKNOWN first or it would read as a yes.
    return k == KNOWLEDGE_NO ? Text(2579) + " " + label : label;
}

// Scales start at 0. With top 13, {0, 13} says nothing and gets no line, while {0, 12} does.
bool Narrowed(sRange const& r, int top) { return r.m_min > 0 || r.m_max < top; }

}  // namespace

std::string uMeaningDescription(CMeaning const& m, std::string_view halfSign) {
    std::string out;
    auto line = [&out](std::string const& text) { out += text + "\n"; };

    if (Narrowed(m.m_TP, CMeaning::m_maxPossibleTP)) line(CountForm(m.m_TP, CMeaning::m_maxPossibleTP, Text(3052)));
    if (Narrowed(m.m_HCP, CMeaning::m_maxPossibleHCP)) line(CountForm(m.m_HCP, CMeaning::m_maxPossibleHCP, Text(3053)));
    if (Narrowed(m.m_PTX2, CMeaning::m_maxPossiblePTX2)) line(HalfTrickForm(m.m_PTX2, halfSign, Text(3054)));

    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        std::string const s = SuitName(suit);
        // No space is put before text 2578, so that text has to bring its own, as in "HC Points in
        // Hearts".
        if (Narrowed(m.m_suitHCP[suit], CMeaning::m_maxPossibleSuitHCP))
            line(CountForm(m.m_suitHCP[suit], CMeaning::m_maxPossibleSuitHCP, Text(3053) + Text(2578) + " " + s));
        if (Narrowed(m.m_suitHonors[suit], CMeaning::m_maxPossibleSuitHonors))
            line(LabelFirstForm(m.m_suitHonors[suit], CMeaning::m_maxPossibleSuitHonors, Text(3068) + " " + s));
        if (Narrowed(m.m_length[suit], 13)) line(CountForm(m.m_length[suit], 13, s));
        if (m.m_firstRoundControl[suit] != KNOWLEDGE_UNKNOWN)
            line(KnowledgeLine(m.m_firstRoundControl[suit], Text(3058) + " " + s));
        if (m.m_secondRoundControl[suit] != KNOWLEDGE_UNKNOWN)
            line(KnowledgeLine(m.m_secondRoundControl[suit], Text(3059) + " " + s));
        sStopperRange const& stop = m.m_stoppers[suit];
        // Stopper levels are compared by order and also added to 3070 to find their names, so the
        // enum must run from none to double without gaps.
        if (stop.m_min > STOPPER_NONE || stop.m_max < STOPPER_DOUBLE)
            line(Text(3069) + Text(2578) + " " + s.substr(0, 6) + ": " + Text(3070 + stop.m_min) + "-" +
                 Text(3070 + stop.m_max));
        if (m.m_ace[suit] != KNOWLEDGE_UNKNOWN) line(KnowledgeLine(m.m_ace[suit], Text(3063) + " " + s));
        if (m.m_king[suit] != KNOWLEDGE_UNKNOWN) line(KnowledgeLine(m.m_king[suit], Text(3064) + " " + s));
        // A negative here has a sentence of its own (3076) instead of the "No" prefix that
        // KnowledgeLine would add.
        if (m.m_leadWanted[suit] != KNOWLEDGE_UNKNOWN)
            line(Text(m.m_leadWanted[suit] == KNOWLEDGE_NO ? 3076 : 3065) + " " + s);
    }

    if (m.m_bestFit != NO_SUIT) line(Text(3075) + " " + SuitName(m.m_bestFit));
    if (Narrowed(m.m_aces, 4)) line(CountForm(m.m_aces, 4, Text(3055)));
    if (Narrowed(m.m_kings, 4)) line(CountForm(m.m_kings, 4, Text(3056)));
    if (Narrowed(m.m_keycards, CMeaning::m_maxPossibleKeycards))
        line(CountForm(m.m_keycards, CMeaning::m_maxPossibleKeycards, Text(3057)));
    if (m.m_twoOfTopThreeTrumps != KNOWLEDGE_UNKNOWN) line(KnowledgeLine(m.m_twoOfTopThreeTrumps, Text(3060)));
    if (m.m_oneOfTopTwoTrumps != KNOWLEDGE_UNKNOWN) line(KnowledgeLine(m.m_oneOfTopTwoTrumps, Text(3061)));
    if (m.m_trumpQueen != KNOWLEDGE_UNKNOWN) line(KnowledgeLine(m.m_trumpQueen, Text(3062)));
    if (m.m_balanced != KNOWLEDGE_UNKNOWN) line(Text(m.m_balanced == KNOWLEDGE_NO ? 3067 : 3066));

    // This cuts the line feed of the last item. For empty text the search gives npos, and npos + 1
    // wraps to 0, so nothing is erased.
    out.erase(out.find_last_not_of(" \t\r\n") + 1);
    return out;
}

std::string uMeaningDescriptionOrNone(CMeaning const& meaning, std::string_view halfSign) {
    std::string text = uMeaningDescription(meaning, halfSign);
    return text.empty() ? Text(kNoInterpText) : text;
}

CFixedLenVecPlayer4<int> uLatestConventions(ePlayer dealer, int numCalls, std::function<int(int)> const& conventionOf) {
    CFixedLenVecPlayer4<int> codes{-1, -1, -1, -1};
    // From the latest call back: a seat keeps the first (latest) code found.
    for (int k = 1; k <= 4 && k <= numCalls; ++k) {
        int const i = numCalls - k;
        // Call i belongs to the seat i places after the dealer. With West (3) dealing and three
        // calls, calls 2, 1 and 0 go to seats 1, 0 and 3, and seat 2 keeps -1.
        int const seat = (dealer + i) % 4;
        if (codes[seat] < 0) codes[seat] = conventionOf(i);
    }
    return codes;
}

std::string uConventionName(int code) { return code < 0 ? std::string() : Text(kConventionText + code); }

sInterpPage uInterpretationPage(CInterpretation const& interp, ePlayer seat, int page, bool french) {
    sInterpPage out;
    int const a = static_cast<int>(interp.m_alternatives.size());
    int const d = static_cast<int>(interp.m_denied.size());
    std::string const name = Text(8037 + seat);
    // Without any page the clamp below would get an upper bound of -1, below its lower one, so
    // this case returns first, with both buttons left disabled.
    if (a + d == 0) {
        out.header = Text(9349) + name + Text(9350);
        out.description = Text(kNoInterpText);
        out.page = 0;
        return out;
    }
    out.page = std::clamp(page, 0, a + d - 1);
    CMeaning const* meaning = nullptr;
    if (out.page < a) {
        meaning = &interp.m_alternatives[static_cast<size_t>(out.page)];
        // The count of alternatives alone decides the wording: one is a known holding even when
        // denials follow it.
        if (a == 1) {
            std::string known = Text(9351);
            size_t const slot = known.find("%@");
            if (french && slot != std::string::npos) out.header = known.replace(slot, 2, name);
            else out.header = name + known;
        } else {
            out.header = Text(9352) + name + Text(9353);
        }
    } else {
        // Denials are numbered on from the alternatives: with two alternatives, page 2 is
        // m_denied[0].
        meaning = &interp.m_denied[static_cast<size_t>(out.page - a)];
        out.header = name + Text(9354);
    }
    out.description = uMeaningDescriptionOrNone(*meaning, kAdvancedHalfSign);
    // Both flags use the clamped page, so a stale index still gets buttons that fit the page
    // shown.
    out.prevEnabled = out.page != 0;
    out.nextEnabled = out.page < a + d - 1;
    return out;
}

/*
 * Builds one-line texts for calls, meanings and whole explanations. ExplanationText joins the
 * results of CallText and MeaningText, and MeaningText writes only what a call narrows down,
 * leaving out ranges at their widest and unknown facts. Each fact starts with a blank and ends
 * with a semicolon, so pieces can be joined without further spacing.
 */
#include "engine/supervisor/call_text.h"

#include <ostream>
#include <sstream>

#include "engine/model/calls.h"
#include "engine/model/card.h"
#include "engine/supervisor/table_supervisor.h"

std::string CallText(int call)
{
    if (call == PASS) return "P";
    if (call == DBL) return "X";
    if (call == REDOUBLE) return "XX";
    // Other codes must be turned away here, since the strain taken below is used as an index into
    // five letters.
    if (!mIsBid(call)) return "?";
    // Level and strain come from one number: 67 gives 67 / 16 = 4 and 67 % 16 = 3, hence "4S".
    return std::to_string(call / 16) + "CDHSN"[call % 16];
}

namespace {

constexpr const char* kSuitLetters = "CDHS";

// Writes nothing for a range equal to the whole one. The open upper end is tested before equal
// bounds, so a suit length of 13 to 13 prints as "13+", while 5 to 5 prints as "5".
void AppendRangeText(std::ostream& out, const char* label, sRange const& r, sRange const& whole, bool halves = false)
{
    if (r == whole) return;
    // With halves set the range holds doubled points: 23 prints as "11 1/2" and 22 as "11".
    auto value = [halves](int v) { return halves ? std::to_string(v / 2) + (v % 2 ? " 1/2" : "") : std::to_string(v); };
    out << ' ' << label << ' ';
    if (r.m_max >= whole.m_max)
        out << value(r.m_min) << '+';
    else if (r.m_min == r.m_max)
        out << value(r.m_min);
    else
        out << value(r.m_min) << '-' << value(r.m_max);
    out << ';';
}

}  // namespace

std::string MeaningText(CMeaning const& m)
{
    std::ostringstream out;
    for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
        if (m.m_strainShown[strain]) out << " shows " << sCard::strainStr[strain] << ';';
    AppendRangeText(out, "TP", m.m_TP, sRange{0, CMeaning::m_maxPossibleTP});
    AppendRangeText(out, "HCP", m.m_HCP, sRange{0, CMeaning::m_maxPossibleHCP});
    AppendRangeText(out, "PT", m.m_PTX2, sRange{0, CMeaning::m_maxPossiblePTX2}, true);
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        const std::string letter(1, kSuitLetters[suit]);
        AppendRangeText(out, letter.c_str(), m.m_length[suit], sRange{0, 13});
        AppendRangeText(out, (letter + " HCP").c_str(), m.m_suitHCP[suit], sRange{0, CMeaning::m_maxPossibleSuitHCP});
        AppendRangeText(out, (letter + " honours").c_str(), m.m_suitHonors[suit],
              sRange{0, CMeaning::m_maxPossibleSuitHonors});
        if (m.m_ace[suit] != KNOWLEDGE_UNKNOWN)
            out << (m.m_ace[suit] == KNOWLEDGE_YES ? " " : " no ") << letter << " ace;";
        if (m.m_king[suit] != KNOWLEDGE_UNKNOWN)
            out << (m.m_king[suit] == KNOWLEDGE_YES ? " " : " no ") << letter << " king;";
    }
    if (m.m_balanced != KNOWLEDGE_UNKNOWN) out << (m.m_balanced == KNOWLEDGE_YES ? " balanced;" : " unbalanced;");
    if (m.m_bestFit != NO_SUIT) out << " fit " << sCard::strainStr[m.m_bestFit] << ';';
    std::string text = out.str();
    // Only the last semicolon goes; the leading blank stays, because ExplanationText puts this
    // text directly after a colon or a bar.
    if (!text.empty() && text.back() == ';') text.pop_back();
    return text.empty() ? " anything" : text;
}

std::string ExplanationText(CCallInfo const& info)
{
    static constexpr const char* kAnnouncements[] = {"", "notrump range", "Transfer", "Could be short", "Forcing",
                                                     "Semi-forcing"};
    std::string text = CallText(info.m_call) + ":";
    for (size_t i = 0; i < info.m_alternatives.size(); ++i)
        text += (i ? " |" : "") + MeaningText(info.m_alternatives[i]);
    if (info.m_alternatives.empty()) text += " no explanation";
    if (!info.m_denied.empty()) {
        text += " / denies";
        for (size_t i = 0; i < info.m_denied.size(); ++i) text += (i ? " |" : "") + MeaningText(info.m_denied[i]);
    }
    // Game forcing takes precedence, so a call with both flags set is not also printed as forcing.
    if (info.m_gameForcing)
        text += " / game forcing";
    else if (info.m_forcing)
        text += " / forcing";
    if (info.m_alert) text += " / alert";
    // The bounds keep the index inside the six entries of the table; 0 means no announcement, and
    // a new text needs the upper bound raised too.
    if (info.m_announcement > 0 && info.m_announcement <= 5)
        text += std::string(" / announced \"") + kAnnouncements[info.m_announcement] + '"';
    if (info.m_convention != CCallInfo::kNaturalConvention)
        text += " / convention " + std::to_string(info.m_convention);
    if (info.m_type != TYPE_NONE) text += " / type " + std::to_string(info.m_type);
    return text;
}

std::string AuctionText(CTableSupervisor const& table, int index)
{
    std::string text;
    // The call at index is included: 0 gives the first call alone, and a negative index gives an
    // empty text.
    for (int i = 0; i <= index; ++i) text += (i ? " " : "") + CallText(table.m_calls[i]);
    return text;
}

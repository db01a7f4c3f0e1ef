// The signal-choices block of a pair-profile file: the chosen lead card of
// every lead-convention row, the yes/no carding agreements and the numbered
// ones, one per line, each line a value followed by "\t; " and a comment.
#include <istream>
#include <ostream>
#include <string>

#include "engine/profiles/lead_convention.h"
#include "engine/profiles/pair_profile.h"

namespace {

// Visits the block's members in block order; the visitor's calls return
// false to stop. Profile is sPairProfile or const sPairProfile.
template <typename Profile, typename Visitor>
bool VisitSignalBlock(Profile& p, Visitor& v)
{
    // One list serves both directions: CBlockWriter and CBlockReader go through the same groups in
    // the same order, so each line is read back into the member it was written from. Moving,
    // adding or dropping a group changes the file format for both. The && chain stops at the first
    // call that returns false, and later groups are then not touched.
    return v.mRows(p.m_aChosenUnbidOpeningLeadsAgainstNotrump, kUnbidOpeningLeadsAgainstNotrump,
                   "m_aChosenUnbidOpeningLeadsAgainstNotrump") &&
           v.mRows(p.m_aChosenPdSuitOpeningLeadsAgainstNotrump, kPdSuitOpeningLeadsAgainstNotrump,
                   "m_aChosenPdSuitOpeningLeadsAgainstNotrump") &&
           v.mRows(p.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
                   kBothSuitOpeningLeadsAgainstNotrump,
                   "m_aChosenBothSuitOpeningLeadsAgainstNotrump") &&
           v.mRows(p.m_aChosenOppSuitOpeningLeadsAgainstNotrump,
                   kOppSuitOpeningLeadsAgainstNotrump,
                   "m_aChosenOppSuitOpeningLeadsAgainstNotrump") &&
           v.mRows(p.m_aChosenUnbidOpeningLeadsAgainstSuit, kUnbidOpeningLeadsAgainstSuit,
                   "m_aChosenUnbidOpeningLeadsAgainstSuit") &&
           v.mRows(p.m_aChosenPdSuitOpeningLeadsAgainstSuit, kPdSuitOpeningLeadsAgainstSuit,
                   "m_aChosenPdSuitOpeningLeadsAgainstSuit") &&
           v.mRows(p.m_aChosenBothSuitOpeningLeadsAgainstSuit, kBothSuitOpeningLeadsAgainstSuit,
                   "m_aChosenBothSuitOpeningLeadsAgainstSuit") &&
           v.mFlags(p.m_aSpecialOpeningLeads, kSpecialOpeningLeadNames) &&
           v.mRows(p.m_aChosenUnbidLaterLeadsAgainstNotrump, kUnbidLaterLeadsAgainstNotrump,
                   "m_aChosenUnbidLaterLeadsAgainstNotrump") &&
           v.mRows(p.m_aChosenUnbidLaterLeadsAgainstSuit, kUnbidLaterLeadsAgainstSuit,
                   "m_aChosenUnbidLaterLeadsAgainstSuit") &&
           v.mFlags(p.m_aSpecialLaterLeads, kSpecialLaterLeadNames) &&
           v.mFlags(p.m_aThirdHandAgreements, kThirdHandAgreementNames) &&
           v.mFlags(p.m_aSuitPreferenceAgreements, kSuitPreferenceAgreementNames) &&
           v.mFlags(p.m_aDiscardingAgreements, kDiscardingAgreementNames) &&
           v.mFlags(p.m_aGeneralCaseAgreements, kGeneralCaseAgreementNames) &&
           v.mValues(p.m_generalCaseEnumerationAgreements);
}

// Only the writer uses this; the reader ignores what follows the part of a line it needs, so the
// comments may change without making a file unreadable.
constexpr const char* kCommentStart = "\t; ";

// The visitor that prints. Its methods return true whatever the state of the stream, so the visit
// runs through to the last group.
class CBlockWriter {
public:
    explicit CBlockWriter(std::ostream& out) : m_out(out) {}

    template <typename Chosen, typename Table>
    bool mRows(Chosen const& chosen, Table const& table, const char* member)
    {
        std::string text;
        CFixedLenVec13<bool> selected;
        for (int i = 0; i < Table::mSize(); ++i) {
            sLeadConvention::mSelectedToBoolVec(selected, chosen[i]);
            // Only the row's first m_minLength places get a character. A bit beyond them is lost:
            // 4096 | 256 in a row of four gives "*...".
            for (int j = 0; j < table[i].m_minLength; ++j) m_out << (selected[j] ? '*' : '.');
            table[i].mConvToString(text);
            m_out << kCommentStart << text << ' ' << member << '\n';
        }
        return true;
    }

    template <typename Flags, typename Names>
    bool mFlags(Flags const& flags, Names const& names)
    {
        for (int i = 0; i < Flags::mSize(); ++i)
            m_out << (flags[i] ? "yes" : "no") << kCommentStart << names[i] << '\n';
        return true;
    }

    bool mValues(sGeneralCaseEnumerationAgreements const& agreements)
    {
        // The .* operator binds tighter than <<, so this prints the value of the member that the
        // table entry points to.
        for (const sGeneralCaseAgreementField& field : kGeneralCaseEnumerationFields)
            m_out << agreements.*field.m_member << kCommentStart << field.m_name << '\n';
        return true;
    }

private:
    std::ostream& m_out;
};

// Reads into a profile that is a scratch copy; the caller keeps what was read
// only when every line was accepted.
class CBlockReader {
public:
    explicit CBlockReader(std::istream& in) : m_in(in) {}

    template <typename Chosen, typename Table>
    bool mRows(Chosen& chosen, Table const& table, const char*)
    {
        std::string line;
        for (int i = 0; i < Table::mSize(); ++i) {
            // The scratch profile starts with the old choices and the stars are ORed in below, so
            // without this reset old cards would stay chosen.
            chosen[i] = 0;
            if (!std::getline(m_in, line)) return false;
            const int length = table[i].m_minLength;
            // Guards the indexing below. A longer line is fine, since nothing after the row's
            // places is looked at.
            if (line.size() < static_cast<std::size_t>(length)) return false;
            for (int j = 0; j < length; ++j) {
                // Place j stands for bit 4096 >> j, so "*.*." gives 4096 | 1024 = 5120. Several
                // stars or none are accepted.
                if (line[static_cast<std::size_t>(j)] == '*')
                    chosen[i] |= 4096 >> j;
                else if (line[static_cast<std::size_t>(j)] != '.')
                    return false;
            }
        }
        return true;
    }

    template <typename Flags, typename Names>
    bool mFlags(Flags& flags, Names const&)
    {
        std::string line;
        for (int i = 0; i < Flags::mSize(); ++i) {
            if (!std::getline(m_in, line)) return false;
            // Only the prefix counts, and case matters: "yesterday" reads as true, "nothing" as
            // false, while "Yes" and a blank line are refused.
            if (line.compare(0, 3, "yes") == 0)
                flags[i] = true;
            else if (line.compare(0, 2, "no") == 0)
                flags[i] = false;
            else
                return false;
        }
        return true;
    }

    bool mValues(sGeneralCaseEnumerationAgreements& agreements)
    {
        std::string rest;
        for (const sGeneralCaseAgreementField& field : kGeneralCaseEnumerationFields) {
            int32_t value = 0;
            // Extraction skips white space, so blank lines before a number do no harm, unlike
            // among rows and flags. Text that is no number, or a number beyond 32 bits, fails
            // here.
            if (!(m_in >> value)) return false;
            // Checked before the value is stored: 6 passes for m_primaryDiscard, while 7 and -1 do
            // not.
            if (!mGeneralCaseValueInRange(field, value)) return false;
            // A number with no line end after it is an unfinished block.
            if (!std::getline(m_in, rest)) return false;
            agreements.*field.m_member = value;
        }
        return true;
    }

private:
    std::istream& m_in;
};

}  // namespace

void sPairProfile::mWriteNewSignalChoicesToCurrentStreamLocation(std::ostream& out) const
{
    // The reader compares this line's start before anything else, so it must come first.
    out << signalChoicesFileVersion << kCommentStart << "signal choices file version\n";
    CBlockWriter writer(out);
    VisitSignalBlock(*this, writer);
    out.flush();
}

bool sPairProfile::mReadNewSignalChoicesFromCurrentStreamLocation(std::istream& in)
{
    // A stream set to throw on failure must not carry an exception out of
    // here: a failure of any kind refuses the block.
    try {
        std::string line;
        if (!std::getline(in, line)) return false;
        // Compares at most the first six characters, so the comment after the version is ignored
        // and a shorter line is refused.
        if (line.compare(0, 6, signalChoicesFileVersion) != 0) return false;
        // All reading goes into this copy, so a refusal on the last line still leaves the profile
        // as it was. The stream is not rewound: it stays where reading stopped.
        sPairProfile scratch(*this);
        CBlockReader reader(in);
        if (!VisitSignalBlock(scratch, reader)) return false;
        mCopyNewSignalChoicesFrom(scratch);
        return true;
    } catch (...) {
        return false;
    }
}

// The convention-practice database: deal entries, each an auction
// pattern with hand constraints and conditions on the partnerships'
// convention cards, read from a text file of whitespace-separated tokens:
//
//   #BEGIN_DEAL_SPEC type subtype nearMiss conventionCall
//     #BEGIN_BIDDING_SEQUENCE count firstCaller maxLeadingPasses ( index code ) ... #END_BIDDING_SEQUENCE
//     #BEGIN_HAND_CONSTRAINT kind { who arguments } #END_HAND_CONSTRAINT
//     #BEGIN_CONVENTIONAL_RULE side slot SLOT_IS|SLOT_NOT value #END_CONVENTIONAL_RULE
//   #END_DEAL_SPEC
//
// and the description texts of the subtypes, read from a second file of
// entries `number "text"`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/bidding/core/meaning.h"
#include "engine/generation/deal_pattern.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/pair_profile.h"

// "TRUE" true, "FALSE" false; anything else throws "Inavlid Boolean".
bool getBooleanFromString(std::string const& text);
// "CLUBS" .. "SPADES" 0..3, "NOTRUMPS" 4, anything else 5.
eSuit getSuitFromString(std::string const& text);
// "NORTH", "EAST", "SOUTH", "WEST" 0..3, anything else 4.
ePlayer getPlayerFromString(std::string const& text);
// "NO_STOPPER" .. "DOUBLE_STOPPER" 0..3; anything else throws "Invalid Stopper".
eStopper getStopperFromString(std::string const& text);

class CConvPracticeDB {
public:
    // Adjusts East-West's convention card for some of the types, then reads
    // the entries of the listed types from the file (near misses only
    // when asked for), judging conventional rules against the profiles.
    // A file that cannot be opened or read, or a format error, leaves no
    // patterns and the reason in mError(); nothing is thrown.
    CConvPracticeDB(std::string const& path, std::vector<eDGDealType> const& types, bool const& nearMisses,
                    CFixedLenVecPartnership2<sPairProfile>& profiles);
    // The same from an open stream.
    CConvPracticeDB(std::istream& in, std::vector<eDGDealType> const& types, bool const& nearMisses,
                    CFixedLenVecPartnership2<sPairProfile>& profiles);
    // Deletes the constraints of every pattern.
    ~CConvPracticeDB();
    CConvPracticeDB(const CConvPracticeDB&) = delete;
    CConvPracticeDB& operator=(const CConvPracticeDB&) = delete;

    // nullptr when the file was read, else the text of the fault.
    const char* mError() const { return m_error; }

    // The patterns read, in file order; the database owns their constraints.
    std::vector<sDealPattern> m_dealPatterns;

private:
    void mRead(std::istream& in, std::vector<eDGDealType> const& types, bool const& nearMisses,
               CFixedLenVecPartnership2<sPairProfile>& profiles);
    void mDeleteConstraints();

    const char* m_error = nullptr;
};

// The description texts of the practice subtypes; the file is opened anew
// for every look-up.
class CConvPracticeStringDB {
public:
    explicit CConvPracticeStringDB(std::string const& path) : m_fileName(path) {}

    // The description of the subtype, or "" when the file does not hold it,
    // cannot be read, or ends inside the text.
    std::string mGetStringFromSubType(eDGDealSubType const& subType) const;
    // The same look-up in an open stream.
    static std::string mGetStringFromStream(std::istream& in, eDGDealSubType const& subType);

private:
    std::string m_fileName;
};

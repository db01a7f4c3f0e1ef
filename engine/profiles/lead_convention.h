// The lead-convention tables: the fixed catalogue of suit holdings for which
// a partnership chooses the card it leads, and the utilities that go with them.
//
// A pair profile keeps one chosen value per row, parallel to these tables. A
// chosen value is an ordinal bitmap over the holding's cards from the top:
// 4096 names the highest card held, 2048 the second, and so on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/model/fixed_len_vec.h"

enum eLeadConventionType : int32_t {
    kExactCards = 0,     // the row names exact cards
    kCountedHonors = 1,  // the row only counts honours
};

struct sLeadConvention {
    eLeadConventionType m_type;
    int32_t m_held;        // ranks held among m_considered (0 for counted honours)
    int32_t m_considered;  // ranks whose presence or absence the row fixes
    int32_t m_honors;      // honours of a counted-honour row (0 for exact cards)
    int32_t m_minLength;
    int32_t m_maxLength;   // equal to m_minLength, or 13 for "and longer"

    bool operator==(const sLeadConvention&) const = default;

    // The row's holding text: "AT9xx+", "HHx", "AK".
    void mConvToString(std::string& text) const;

    // Expands an ordinal bitmap into 13 flags; flag k is bit 12 - k, so flag 0
    // tells whether the highest card is chosen.
    static void mSelectedToBoolVec(CFixedLenVec13<bool>& selected, int chosen);
};

extern const CFixedLenVec92<sLeadConvention> kUnbidOpeningLeadsAgainstNotrump;
extern const CFixedLenVec7<sLeadConvention> kPdSuitOpeningLeadsAgainstNotrump;
extern const CFixedLenVec4<sLeadConvention> kBothSuitOpeningLeadsAgainstNotrump;
extern const CFixedLenVec28<sLeadConvention> kOppSuitOpeningLeadsAgainstNotrump;
extern const CFixedLenVec66<sLeadConvention> kUnbidOpeningLeadsAgainstSuit;
extern const CFixedLenVec5<sLeadConvention> kPdSuitOpeningLeadsAgainstSuit;
extern const CFixedLenVec5<sLeadConvention> kBothSuitOpeningLeadsAgainstSuit;
extern const CFixedLenVec10<sLeadConvention> kUnbidLaterLeadsAgainstNotrump;
extern const CFixedLenVec3<sLeadConvention> kUnbidLaterLeadsAgainstSuit;

// Row finders: the index of the first row of the table whose six values all
// equal the arguments, or -1 when there is none.
class CLeadIndexUtility {
public:
    static int mFindChosenUnbidOpeningLeadAgainstNotrump(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenPdSuitOpeningLeadAgainstNotrump(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenBothSuitOpeningLeadAgainstNotrump(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenOppSuitOpeningLeadAgainstNotrump(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenUnbidOpeningLeadAgainstSuit(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenPdSuitOpeningLeadAgainstSuit(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenBothSuitOpeningLeadAgainstSuit(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenUnbidLaterLeadAgainstNotrump(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);
    static int mFindChosenUnbidLaterLeadAgainstSuit(
        eLeadConventionType const& type, int const& held, int const& considered,
        int const& honors, int const& minLength, int const& maxLength);

    // The first row of any table equal to the given one, or -1.
    template <typename Table>
    static int mFindRow(Table const& table, sLeadConvention const& row)
    {
        int index = 0;
        for (const sLeadConvention& candidate : table) {
            if (candidate == row) return index;
            ++index;
        }
        return -1;
    }
};

// True when a chosen value names only cards among the first minLength of the
// holding (no card at all is allowed too). A value above 8191 or below 0 has
// bits above the highest card and names nothing a holding can hold.
constexpr bool mChosenLeadFitsRow(int32_t chosen, int32_t minLength)
{
    if (chosen < 0 || chosen > 8191) return false;
    if (minLength < 1 || minLength > 13) return false;
    return (chosen & ((4096 >> (minLength - 1)) - 1)) == 0;
}

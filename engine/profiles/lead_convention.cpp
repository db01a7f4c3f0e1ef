// Holding texts, bitmap expansion and row finders of the lead-convention tables.
#include "engine/profiles/lead_convention.h"

// Builds the holding from the highest card down: the named cards or honours first, then x for each
// unnamed card up to the minimum length, then + if longer holdings count too. With held 4096 | 256
// | 128, minimum 5 and maximum 13 it gives A, T, 9, two x and +, so AT9xx+. m_considered is not
// read, so two rows that differ only there print the same text.
void sLeadConvention::mConvToString(std::string& text) const
{
    static const char kRankLetters[] = "AKQJT98765432";
    text.clear();
    int count = 0;
    if (m_type == kCountedHonors) {
        // A negative count is clamped to 0 before the cast, because as a size_t it would turn into
        // a huge length.
        text.append(static_cast<std::size_t>(m_honors > 0 ? m_honors : 0), 'H');
        count = m_honors;
    } else {
        for (int position = 0; position < 13; ++position) {
            // Position 0 tests 4096, the ace, and position 12 tests 1, the two, so the letters
            // come out in descending rank.
            if (m_held & (4096 >> position)) {
                text += kRankLetters[position];
                ++count;
            }
        }
    }
    // count carries on from the cards already written; a row such as HH with minimum 2 gets no x
    // at all.
    for (; count < m_minLength; ++count) text += 'x';
    if (m_minLength < m_maxLength) text += '+';
}

// Overwrites all 13 flags, so nothing of an earlier expansion stays. The value 3 has bits 1 and 0
// set, which become flags 11 and 12; bits above 4096 are ignored.
void sLeadConvention::mSelectedToBoolVec(CFixedLenVec13<bool>& selected, int chosen)
{
    for (int k = 0; k < 13; ++k) selected[k] = (chosen & (1 << (12 - k))) != 0;
}

int CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    // The braces fill the struct in member order. The last five values are plain integers, so a
    // swapped pair would still compile and simply match the wrong row or none.
    return mFindRow(kUnbidOpeningLeadsAgainstNotrump, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstNotrump(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kPdSuitOpeningLeadsAgainstNotrump, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstNotrump(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kBothSuitOpeningLeadsAgainstNotrump, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenOppSuitOpeningLeadAgainstNotrump(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kOppSuitOpeningLeadsAgainstNotrump, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kUnbidOpeningLeadsAgainstSuit, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kPdSuitOpeningLeadsAgainstSuit, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

// The considered ranks take part in the match, so a row copied from partner's suit table is not
// found here if it fixes other ranks, even when both print alike.
int CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kBothSuitOpeningLeadsAgainstSuit, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstNotrump(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kUnbidLaterLeadsAgainstNotrump, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

int CLeadIndexUtility::mFindChosenUnbidLaterLeadAgainstSuit(
    eLeadConventionType const& type, int const& held, int const& considered, int const& honors,
    int const& minLength, int const& maxLength)
{
    return mFindRow(kUnbidLaterLeadsAgainstSuit, sLeadConvention{type, held, considered, honors, minLength, maxLength});
}

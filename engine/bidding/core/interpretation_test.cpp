/*
 * Checks how interpretations narrow, multiply out and combine, and how call information resolves
 * contradictions and survives a stream. The narrowing cases use meanings that set nothing but a TP
 * range, so a contradiction is simply the gap between two ranges and the results can be worked out
 * by hand. PointsOf turns the surviving alternatives back into ranges, in list order. The stream
 * tests share SampleInfo, first for a full round trip and then cut short to see that reading
 * fails.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/bidding/core/call_info.h"

namespace {

CMeaning Points(int low, int high)
{
    CMeaning m;
    m.m_TP = {low, high};
    return m;
}

std::vector<sRange> PointsOf(const CInterpretation& interp)
{
    std::vector<sRange> result;
    for (const CMeaning& m : interp.m_alternatives) result.push_back(m.m_TP);
    return result;
}

using Ranges = std::vector<sRange>;

TEST(Interpretation, AddingAndReplacingAlternatives)
{
    CInterpretation interp;
    interp |= Points(0, 5);
    interp |= Points(6, 9);
    interp |= Points(10, 12);
    interp -= Points(20, 37);
    // Replaces the three alternatives, but the denial added just before must remain.
    interp = Points(13, 15);
    EXPECT_EQ(PointsOf(interp), (Ranges{{13, 15}}));
    ASSERT_EQ(interp.m_denied.size(), 1u);
    EXPECT_EQ(interp.m_denied[0].m_TP, (sRange{20, 37}));

    CInterpretation empty;
    empty = Points(1, 2);
    EXPECT_EQ(PointsOf(empty), (Ranges{{1, 2}}));
}

TEST(Interpretation, IntersectingWithAMeaningKeepsTheLeastContradictory)
{
    struct Case {
        Ranges alternatives;
        sRange meaning;
        Ranges expected;
    };
    // Disjoint ranges count the gap as contradictions and shrink to the own end nearest the
    // meaning: against 12-13, 6-9 is 12 - 9 = 3 away and 15-17 is 15 - 13 = 2 away, so 15-15 is
    // left. A lone 6-9 met by 15-37 stays as 9-9.
    const Case cases[] = {
        // No alternative: the meaning becomes the only one.
        {{}, {12, 14}, {{12, 14}}},
        // One alternative is narrowed whatever it costs.
        {{{6, 9}}, {15, 37}, {{9, 9}}},
        // Of several, the consistent ones survive in order.
        {{{6, 9}, {15, 17}}, {15, 37}, {{15, 17}}},
        {{{6, 9}, {15, 17}, {16, 20}}, {16, 37}, {{16, 17}, {16, 20}}},
        // None consistent (3 and 2 contradictions): the least contradictory.
        {{{6, 9}, {15, 17}}, {12, 13}, {{15, 15}}},
    };
    for (const Case& c : cases) {
        CInterpretation interp;
        for (sRange r : c.alternatives) interp |= Points(r.m_min, r.m_max);
        interp -= Points(0, 1);
        interp &= Points(c.meaning.m_min, c.meaning.m_max);
        EXPECT_EQ(PointsOf(interp), c.expected);
        EXPECT_EQ(interp.m_denied.size(), 1u);
    }
}

TEST(Interpretation, IntersectingInterpretationsMultipliesOutThePairs)
{
    struct Case {
        Ranges left, right, expected;
    };
    // In the fourth case 0-8 and 11-25 do not meet, and that pair alone is dropped. In the fifth
    // the four gaps are 5 - 3 = 2, 25 - 3 = 22, 30 - 6 = 24 and 30 - 26 = 4, so the pair with 2 is
    // left, shrunk to 3-3.
    const Case cases[] = {
        // An empty player interpretation takes the call's alternatives.
        {{}, {{12, 14}, {18, 19}}, {{12, 14}, {18, 19}}},
        // One against one: narrowed whatever it costs.
        {{{6, 9}}, {{12, 14}}, {{9, 9}}},
        // Pairs in the order (l1, r1), (l1, r2), (l2, r1), (l2, r2).
        {{{0, 20}, {10, 30}}, {{5, 12}, {11, 25}}, {{5, 12}, {11, 20}, {10, 12}, {11, 25}}},
        {{{0, 8}, {10, 30}}, {{5, 12}, {11, 25}}, {{5, 8}, {10, 12}, {11, 25}}},
        // Nothing consistent: the pairs with the fewest contradictions.
        {{{0, 3}, {30, 37}}, {{5, 6}, {25, 26}}, {{3, 3}}},
        // The right side knows no alternative: what was known is lost.
        {{{0, 3}, {30, 37}}, {}, {}},
    };
    for (const Case& c : cases) {
        CInterpretation left, right;
        for (sRange r : c.left) left |= Points(r.m_min, r.m_max);
        for (sRange r : c.right) right |= Points(r.m_min, r.m_max);
        left -= Points(1, 1);
        right -= Points(2, 2);
        right -= Points(3, 3);
        left &= right;
        EXPECT_EQ(PointsOf(left), c.expected);
        // One denial from the left and two from the right, in that order, on the early returns as
        // well as on the full product.
        ASSERT_EQ(left.m_denied.size(), 3u);
        EXPECT_EQ(left.m_denied[2].m_TP, (sRange{3, 3}));
    }
}

TEST(Interpretation, IntersectingWithItselfSquaresTheAlternatives)
{
    CInterpretation interp;
    interp |= Points(0, 10);
    interp |= Points(5, 20);
    interp -= Points(30, 37);
    const CInterpretation& itself = interp;
    interp &= itself;
    // The pairs are 0-10 with itself, 0-10 with 5-20, the same reversed, and 5-20 with itself; the
    // equal 5-10 results are not merged, and the denial is doubled.
    EXPECT_EQ(PointsOf(interp), (Ranges{{0, 10}, {5, 10}, {5, 10}, {5, 20}}));
    ASSERT_EQ(interp.m_denied.size(), 2u);
    EXPECT_EQ(interp.m_denied[1].m_TP, (sRange{30, 37}));
}

TEST(Interpretation, CombinationIsWhatEveryAlternativeShares)
{
    EXPECT_EQ(CInterpretation().mCombineMeanings(), CMeaning());

    CMeaning notrump = Points(15, 17), spades = Points(6, 9);
    notrump.m_strainShown[NOTRUMP] = true;
    spades.m_strainShown[SPADES] = true;

    CInterpretation interp;
    interp |= notrump;
    EXPECT_EQ(interp.mCombineMeanings(), notrump);
    interp |= spades;
    CMeaning combined = interp.mCombineMeanings();
    // The union is one unbroken range: 6-9 and 15-17 give 6-17, including the 10 to 14 that
    // neither allows.
    EXPECT_EQ(combined.m_TP, (sRange{6, 17}));
    EXPECT_EQ(combined.mGetWhichStrainShown(), NOTRUMP);

    // The same two alternatives the other way round: the strain reported depends on which comes
    // first.
    CInterpretation reversed;
    reversed |= spades;
    reversed |= notrump;
    EXPECT_EQ(reversed.mCombineMeanings().mGetWhichStrainShown(), NO_SUIT);
}

TEST(CallInfo, ResolvingContradictions)
{
    CCallInfo empty;
    empty.mResolveContradictions();
    ASSERT_EQ(empty.m_alternatives.size(), 1u);
    EXPECT_EQ(empty.m_alternatives[0], CMeaning());

    // A single alternative is only put in order.
    CCallInfo single;
    CMeaning disordered;
    disordered.m_TP = {10, 12};
    // The HCP lie above the most TP of 12, so both ends are pulled down to 12.
    disordered.m_HCP = {15, 16};
    single |= disordered;
    single.mResolveContradictions();
    ASSERT_EQ(single.m_alternatives.size(), 1u);
    EXPECT_EQ(single.m_alternatives[0].m_HCP, (sRange{12, 12}));

    CCallInfo several;
    CMeaning flawed = Points(3, 4);
    // Set by hand, as the range itself is consistent; the count alone makes this alternative lose
    // to the two with none.
    flawed.m_contradictions = 1;
    several |= flawed;
    several |= Points(5, 6);
    several |= Points(7, 8);
    several.mResolveContradictions();
    EXPECT_EQ(PointsOf(several), (Ranges{{5, 6}, {7, 8}}));
}

TEST(CallInfo, AssigningAnInterpretationKeepsFlagsAndCodes)
{
    CCallInfo info;
    info.m_forcing = true;
    info.m_call = 35;
    info.m_type = static_cast<eType>(52);
    info.m_convention = 48;
    info.m_announcement = 2;
    info |= Points(0, 5);

    CInterpretation interp;
    interp |= Points(10, 11);
    interp -= Points(20, 21);
    info = interp;
    EXPECT_EQ(PointsOf(info), (Ranges{{10, 11}}));
    EXPECT_EQ(info.m_denied.size(), 1u);
    EXPECT_TRUE(info.m_forcing);
    EXPECT_EQ(info.m_call, 35);
    EXPECT_EQ(info.m_type, 52);
    EXPECT_EQ(info.m_convention, 48);
    EXPECT_EQ(info.m_announcement, 2);

    const CCallInfo fresh;
    EXPECT_FALSE(fresh.m_forcing || fresh.m_gameForcing || fresh.m_explained || fresh.m_alert ||
                 fresh.m_externallyExplained);
    EXPECT_EQ(fresh.m_call, 0);
    EXPECT_EQ(fresh.m_type, TYPE_NONE);
    EXPECT_EQ(fresh.m_convention, 0);
    EXPECT_EQ(fresh.m_announcement, 0);
}

// Fills the fields with values other than their defaults, so one that is lost in a stream shows up
// as a difference.
CCallInfo SampleInfo()
{
    CCallInfo info;
    CMeaning a = Points(12, 14), b = Points(18, 19);
    a.m_strainShown[HEARTS] = true;
    b.m_bestFit = CLUBS;
    info |= a;
    info |= b;
    info -= Points(0, 5);
    info.m_forcing = true;
    info.m_gameForcing = true;
    info.m_call = 34;
    info.m_type = static_cast<eType>(14);
    info.m_explained = true;
    info.m_convention = 197;
    info.m_alert = true;
    info.m_externallyExplained = true;
    info.m_announcement = 4;
    return info;
}

TEST(CallInfo, StreamRecordRoundTrip)
{
    const CCallInfo original = SampleInfo();
    std::ostringstream out;
    original.mWriteToStream(out);
    const std::string text = out.str();
    // Tag, two alternatives, one denial, then the engine's and the panel's fields.
    EXPECT_EQ(text.rfind("20110428 2 20110428 ", 0), 0u);
    EXPECT_NE(text.find(" 1 20110428 0 5 "), std::string::npos);
    // The last 22 characters hold nine integers, each followed by a space, with call 34, type 14
    // and convention 197 in their places.
    EXPECT_EQ(text.substr(text.size() - 22), "1 1 34 14 1 197 1 1 4 ");

    CCallInfo read;
    std::istringstream in(text);
    EXPECT_TRUE(read.mReadFromStream(in));
    EXPECT_EQ(read, original);

    // Read through the base: the virtual reader reads the whole record.
    CCallInfo viaBase;
    CInterpretation& base = viaBase;
    std::istringstream again(text);
    EXPECT_TRUE(base.mReadFromStream(again));
    EXPECT_EQ(viaBase, original);

    CEngineCallInfo engineOnly;
    std::ostringstream engineOut;
    // The qualified name switches off virtual dispatch, so just the engine's part is written;
    // without it the record would be the full one.
    static_cast<const CEngineCallInfo&>(original).CEngineCallInfo::mWriteToStream(engineOut);
    std::istringstream engineIn(engineOut.str());
    EXPECT_TRUE(engineOnly.mReadFromStream(engineIn));
    EXPECT_EQ(engineOnly.m_call, 34);
    EXPECT_EQ(engineOnly.m_alternatives, original.m_alternatives);
}

TEST(CallInfo, DamagedRecordsAreRefused)
{
    std::ostringstream out;
    SampleInfo().mWriteToStream(out);
    const std::string text = out.str();

    // The cuts fall in the middle, before the last two integers, and right after the nine
    // characters of tag and space, where the first count is missing.
    for (std::size_t cut : {text.size() / 2, text.size() - 4, std::size_t{9}}) {
        CCallInfo info;
        std::istringstream half(text.substr(0, cut));
        EXPECT_FALSE(info.mReadFromStream(half)) << cut;
    }
    for (const char* bad : {"20110427 0 0 ", "20110428 -1 0 ", "20110428 0 -3 ",
                            // A huge count with nothing behind it fails without allocating it.
                            "20110428 2000000000 "}) {
        CInterpretation interp;
        std::istringstream in(bad);
        EXPECT_FALSE(interp.mReadFromStream(in)) << bad;
    }
    CInterpretation empty;
    std::istringstream emptyRecord("20110428 0 0 ");
    // Already holds an alternative, so that reading a record of two empty lists must clear it.
    empty |= Points(1, 1);
    EXPECT_TRUE(empty.mReadFromStream(emptyRecord));
    EXPECT_TRUE(empty.m_alternatives.empty());
}

}  // namespace

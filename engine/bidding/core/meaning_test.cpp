/*
 * Pins down how meanings combine, what is deduced from them and how they pass through the text
 * record. Most tests set a few fields on a default meaning, apply one operation and compare both
 * the resulting fields and the exact contradiction count, so a change in how a clash is charged
 * shows up here. The stream tests share one fixture with many fields moved off their defaults and
 * address integers by their position in the record. A change to the field order or the record
 * length therefore needs matching changes in those tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "engine/bidding/core/meaning.h"
#include "engine/model/test_marks.h"
#include "engine/profiles/pair_profile.h"

namespace {

// The field count is the expected return value, the gap between the two ranges.
struct NarrowCase {
    sRange range, other, expected;
    int count;
};

TEST(Meaning, NarrowingCollapsesDisjointRangesAndCountsTheGap)
{
    // The first two cases clash from either side, and each keeps the bound of its own range
    // nearest to the other. Ranges that share just one value, such as {5, 10} and {10, 10}, still
    // overlap and cost nothing.
    const NarrowCase cases[] = {
        {{5, 10}, {12, 15}, {10, 10}, 2},
        {{12, 15}, {5, 10}, {12, 12}, 2},
        {{5, 10}, {7, 20}, {7, 10}, 0},
        {{5, 10}, {0, 99}, {5, 10}, 0},
        {{5, 10}, {10, 10}, {10, 10}, 0},
        {{0, 37}, {40, 50}, {37, 37}, 3},
    };
    for (const NarrowCase& c : cases) {
        // mNarrow changes its first argument, so it works on a copy and the table entry stays
        // intact.
        sRange r = c.range;
        EXPECT_EQ(CMeaning::mNarrow(r, c.other), c.count) << c.range.m_min << "-" << c.range.m_max;
        EXPECT_EQ(r, c.expected);
    }
}

TEST(Meaning, DefaultKnowsNothingAndIntersectsWithoutChange)
{
    CMeaning m;
    EXPECT_EQ(m.m_TP, (sRange{0, 37}));
    EXPECT_EQ(m.m_PTX2, (sRange{0, 26}));
    EXPECT_EQ(m.m_length[SPADES], (sRange{0, 13}));
    EXPECT_EQ(m.m_keycards, (sRange{0, 6}));
    EXPECT_EQ(m.m_suitHCP[CLUBS], (sRange{0, 10}));
    EXPECT_EQ(m.m_suitHonors[HEARTS], (sRange{0, 5}));
    EXPECT_EQ(m.m_stoppers[DIAMONDS], (sStopperRange{STOPPER_NONE, STOPPER_DOUBLE}));
    EXPECT_EQ(m.m_ace[SPADES], KNOWLEDGE_UNKNOWN);
    EXPECT_EQ(m.mGetWhichStrainShown(), NO_SUIT);
    EXPECT_EQ(m.m_bestFit, NO_SUIT);
    // A default meaning has to be neutral under &=. This relies on total points and high cards
    // having the same top of 37: a higher top for high cards would be cut to that of total points,
    // and the comparison below would fail.
    m &= CMeaning();
    EXPECT_EQ(m, CMeaning());
}

TEST(Meaning, IntersectionKeepsHighCardsWithinTotalPoints)
{
    CMeaning m;
    m.m_TP = {10, 12};
    m.m_HCP = {15, 16};
    // The other side adds nothing, so the clash lies within m itself. The minimum of total points
    // rises to 15 and the maximum of high cards falls to 12, which leaves both ranges at {15, 12};
    // putting each back in order costs 3.
    m &= CMeaning();
    EXPECT_EQ(m.m_HCP, (sRange{12, 12}));
    EXPECT_EQ(m.m_TP, (sRange{12, 12}));
    EXPECT_EQ(m.m_contradictions, 6);

    // A consistent pair only tightens: total points rise to the high cards.
    CMeaning n;
    n.m_TP = {8, 20};
    CMeaning hcp;
    hcp.m_HCP = {12, 25};
    // The minimum of total points rises from 8 to 12 and the maximum of high cards falls from 25
    // to 20. Neither range crosses, so the count stays 0.
    n &= hcp;
    EXPECT_EQ(n.m_TP, (sRange{12, 20}));
    EXPECT_EQ(n.m_HCP, (sRange{12, 20}));
    EXPECT_EQ(n.m_contradictions, 0);
}

TEST(Meaning, IntersectionCountsEveryKindOfContradiction)
{
    CMeaning contradictory;
    // Five contradictions on the other side still add only one.
    contradictory.m_contradictions = 5;
    CMeaning m;
    m &= contradictory;
    EXPECT_EQ(m.m_contradictions, 1);

    struct StopperCase {
        sStopperRange mine, other, expected;
    };
    // The first case clashes at the minimum and the second at the maximum, so both exits that
    // return 1 are reached.
    const StopperCase stoppers[] = {
        {{STOPPER_NONE, STOPPER_HALF}, {STOPPER_FULL, STOPPER_DOUBLE}, {STOPPER_HALF, STOPPER_HALF}},
        {{STOPPER_FULL, STOPPER_DOUBLE}, {STOPPER_NONE, STOPPER_HALF}, {STOPPER_FULL, STOPPER_FULL}},
    };
    for (const StopperCase& c : stoppers) {
        CMeaning a, b;
        a.m_stoppers[HEARTS] = c.mine;
        b.m_stoppers[HEARTS] = c.other;
        a &= b;
        EXPECT_EQ(a.m_stoppers[HEARTS], c.expected);
        EXPECT_EQ(a.m_contradictions, 1);
    }

    struct KnowledgeCase {
        eKnowledge mine, other, expected;
        int count;
    };
    // In the first case this side's known value has to survive the clash; the next two show that
    // an unknown gives way from either side at no cost.
    const KnowledgeCase knowledge[] = {
        {KNOWLEDGE_YES, KNOWLEDGE_NO, KNOWLEDGE_YES, 1},
        {KNOWLEDGE_UNKNOWN, KNOWLEDGE_NO, KNOWLEDGE_NO, 0},
        {KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, KNOWLEDGE_NO, 0},
        {KNOWLEDGE_YES, KNOWLEDGE_YES, KNOWLEDGE_YES, 0},
    };
    for (const KnowledgeCase& c : knowledge) {
        CMeaning a, b;
        a.m_king[CLUBS] = c.mine;
        b.m_king[CLUBS] = c.other;
        // The same pair goes into a per-suit array and a single flag, which take separate loops in
        // &=. Each clash is therefore counted twice, hence 2 * c.count below.
        a.m_trumpQueen = c.mine;
        b.m_trumpQueen = c.other;
        a &= b;
        EXPECT_EQ(a.m_king[CLUBS], c.expected);
        EXPECT_EQ(a.m_trumpQueen, c.expected);
        EXPECT_EQ(a.m_contradictions, 2 * c.count);
    }

    // Range gaps add up across fields: a spade minimum of 5 against a maximum of 3 costs 2, and at
    // most 1 ace against at least 3 costs another 2.
    CMeaning lengths, others;
    lengths.m_length[SPADES] = {5, 13};
    lengths.m_aces = {0, 1};
    others.m_length[SPADES] = {0, 3};
    others.m_aces = {3, 4};
    lengths &= others;
    EXPECT_EQ(lengths.m_length[SPADES], (sRange{5, 5}));
    EXPECT_EQ(lengths.m_aces, (sRange{1, 1}));
    EXPECT_EQ(lengths.m_contradictions, 4);
}

TEST(Meaning, IntersectionAddsStrainsAndTakesAKnownFit)
{
    CMeaning a, b;
    a.m_strainShown[HEARTS] = true;
    a.m_bestFit = HEARTS;
    b.m_strainShown[NOTRUMP] = true;
    // b has no best fit yet, so hearts must stay; only the second &= brings a known fit that
    // replaces it.
    a &= b;
    EXPECT_TRUE(a.m_strainShown[HEARTS]);
    EXPECT_TRUE(a.m_strainShown[NOTRUMP]);
    EXPECT_EQ(a.m_bestFit, HEARTS);
    b.m_bestFit = SPADES;
    a &= b;
    EXPECT_EQ(a.m_bestFit, SPADES);
}

TEST(Meaning, UnionWidensAndForgetsWhatDiffers)
{
    CMeaning a, b;
    a.m_TP = {6, 9};
    b.m_TP = {15, 17};
    a.m_stoppers[CLUBS] = {STOPPER_FULL, STOPPER_FULL};
    b.m_stoppers[CLUBS] = {STOPPER_NONE, STOPPER_HALF};
    a.m_ace[SPADES] = KNOWLEDGE_YES;
    b.m_ace[SPADES] = KNOWLEDGE_NO;
    a.m_balanced = KNOWLEDGE_YES;
    b.m_balanced = KNOWLEDGE_YES;
    a.m_contradictions = 1;
    b.m_contradictions = 2;
    a.m_bestFit = HEARTS;
    // The counts 1 and 2 are summed, and hearts against no known fit leaves NO_SUIT. Total points
    // take the outer bounds, including 10 to 14, which neither side allowed.
    a |= b;
    EXPECT_EQ(a.m_TP, (sRange{6, 17}));
    EXPECT_EQ(a.m_stoppers[CLUBS], (sStopperRange{STOPPER_NONE, STOPPER_FULL}));
    EXPECT_EQ(a.m_ace[SPADES], KNOWLEDGE_UNKNOWN);
    EXPECT_EQ(a.m_balanced, KNOWLEDGE_YES);
    EXPECT_EQ(a.m_contradictions, 3);
    EXPECT_EQ(a.m_bestFit, NO_SUIT);
}

TEST(Meaning, UnionShowsSuitsBothShowButNotrumpOfTheLeftSide)
{
    CMeaning notrump, spades, hearts;
    notrump.m_strainShown[NOTRUMP] = true;
    spades.m_strainShown[SPADES] = true;
    hearts.m_strainShown[HEARTS] = true;

    // Notrump on the left survives, while spades is lost because only one side shows it.
    CMeaning m = notrump;
    m |= spades;
    EXPECT_EQ(m.mGetWhichStrainShown(), NOTRUMP);
    // With the sides swapped nothing is left: spades is not shown by both, and notrump is not
    // taken from the right.
    m = spades;
    m |= notrump;
    EXPECT_EQ(m.mGetWhichStrainShown(), NO_SUIT);
    m = spades;
    m |= hearts;
    EXPECT_EQ(m.mGetNumSuitsShown(), 0);
    m = spades;
    m |= spades;
    EXPECT_EQ(m.mGetWhichStrainShown(), SPADES);
}

TEST(Meaning, StrainsShown)
{
    struct Case {
        // Indexed clubs, diamonds, hearts, spades, notrump, so the third entry is hearts.
        bool shown[5];
        int suits;
        eSuit which;
    };
    // Hearts with notrump separates the two methods: one suit is counted, yet no single strain is
    // named.
    const Case cases[] = {
        {{false, false, false, false, false}, 0, NO_SUIT},
        {{false, false, false, false, true}, 0, NOTRUMP},
        {{false, false, true, false, false}, 1, HEARTS},
        {{false, false, true, false, true}, 1, NO_SUIT},
        {{true, true, false, false, false}, 2, NO_SUIT},
    };
    for (const Case& c : cases) {
        CMeaning m;
        for (int s = 0; s < 5; ++s) m.m_strainShown[s] = c.shown[s];
        EXPECT_EQ(m.mGetNumSuitsShown(), c.suits);
        EXPECT_EQ(m.mGetWhichStrainShown(), c.which);
    }
}

TEST(Meaning, DeducePointsBoundsHighCardsByTotalPoints)
{
    // These two only fill the parameter list; the expected values follow from the point ranges
    // alone.
    CTestMarks marks;
    const sPairProfile noProfile;

    CMeaning m;
    m.m_TP = {15, 37};
    // The high-card minimum becomes 15 - 2 = 13. High cards are still open at 37, so the maximum
    // of total points is not lowered.
    m.mDeducePoints(marks, noProfile);
    EXPECT_EQ(m.m_HCP, (sRange{13, 37}));
    EXPECT_EQ(m.m_TP, (sRange{15, 37}));
    EXPECT_EQ(m.m_contradictions, 0);

    m = CMeaning();
    m.m_TP = {15, 37};
    m.m_HCP = {0, 12};
    // The minimum of high cards rises to 13, above their maximum of 12, and the maximum of total
    // points falls to 12 + 2 = 14, below the 15 shown. Both ranges stay crossed, and each costs
    // one.
    m.mDeducePoints(marks, noProfile);
    EXPECT_EQ(m.m_HCP, (sRange{13, 12}));
    EXPECT_EQ(m.m_TP, (sRange{15, 14}));
    EXPECT_EQ(m.m_contradictions, 2);

    // A shown minimum of high cards below total points less three is raised.
    m = CMeaning();
    m.m_TP = {20, 37};
    m.m_HCP = {10, 30};
    // The minimum of 10 is not zero, so the two-point rule passes it by and the three-point rule
    // gives 17. The open maximum of total points becomes 30 + 2 = 32.
    m.mDeducePoints(marks, noProfile);
    EXPECT_EQ(m.m_HCP, (sRange{17, 30}));
    EXPECT_EQ(m.m_TP, (sRange{20, 32}));
}

TEST(Meaning, StrainsOfAnOutsideExplanationFollowTheLengths)
{
    struct Case {
        int minima[4];
        bool shown[4];
    };
    // A three-card minimum counts only when no other suit reaches three: 3 and 3 show nothing, a
    // lone 3 shows its suit, and 4 with 3 shows just the four-card suit. Every suit with at least
    // four is shown.
    const Case cases[] = {
        {{3, 3, 0, 0}, {false, false, false, false}},
        {{3, 0, 0, 0}, {true, false, false, false}},
        {{4, 3, 0, 0}, {true, false, false, false}},
        {{0, 0, 4, 5}, {false, false, true, true}},
        {{0, 0, 2, 2}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        CMeaning m;
        for (int s = 0; s < 4; ++s) m.m_length[s].m_min = c.minima[s];
        // Set beforehand to prove that the method leaves notrump alone.
        m.m_strainShown[NOTRUMP] = true;
        m.mFixStrainsShownForExplainedCall();
        for (int s = 0; s < 4; ++s) EXPECT_EQ(m.m_strainShown[s], c.shown[s]) << "suit " << s;
        EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
    }
}

// Moves fields of each kind in the record off their defaults, so that a skipped or swapped field
// is likely to break the round trip. The total points, high cards and m_PTX2 set here are repeated
// as literal text in the round-trip test, and the last test relies on total points {12, 14}.
CMeaning RichMeaning()
{
    CMeaning m;
    m.m_TP = {12, 14};
    m.m_HCP = {11, 13};
    m.m_PTX2 = {3, 9};
    m.m_length[HEARTS] = {5, 6};
    m.m_kings = {1, 2};
    m.m_keycards = {3, 3};
    m.m_firstRoundControl[CLUBS] = KNOWLEDGE_YES;
    m.m_leadWanted[DIAMONDS] = KNOWLEDGE_NO;
    m.m_oneOfTopTwoTrumps = KNOWLEDGE_YES;
    m.m_balanced = KNOWLEDGE_NO;
    m.m_stoppers[SPADES] = {STOPPER_HALF, STOPPER_FULL};
    m.m_suitHCP[HEARTS] = {4, 7};
    m.m_strainShown[HEARTS] = true;
    m.m_strainShown[NOTRUMP] = true;
    m.m_suitHonors[HEARTS] = {2, 3};
    m.m_bestFit = HEARTS;
    m.m_contradictions = 2;
    return m;
}

TEST(Meaning, StreamRecordRoundTrip)
{
    const CMeaning original = RichMeaning();
    std::ostringstream out;
    original.mWriteToStream(out);
    const std::string text = out.str();

    std::istringstream count(text);
    int integers = 0;
    for (int v; count >> v;) ++integers;
    // One tag, 6 point bounds, 8 length bounds, 6 for aces, kings and keycards, 20 per-suit
    // knowledge values, 4 flags, 7 for each of four suits, then notrump, best fit and
    // contradictions: 76.
    EXPECT_EQ(integers, 76);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("20110428 12 14 11 13 3 9 ", 0), 0u);
    EXPECT_EQ(text.back(), ' ');

    CMeaning read;
    std::istringstream in(text);
    EXPECT_TRUE(read.mReadFromStream(in));
    EXPECT_EQ(read, original);

    // Any white space separates the integers.
    std::string spread = text;
    for (char& c : spread)
        if (c == ' ') c = '\n';
    CMeaning again;
    std::istringstream spreadIn(spread);
    EXPECT_TRUE(again.mReadFromStream(spreadIn));
    EXPECT_EQ(again, original);
}

TEST(Meaning, DamagedRecordsAreRefused)
{
    std::ostringstream out;
    RichMeaning().mWriteToStream(out);
    const std::string text = out.str();

    // A wrong tag changes nothing.
    CMeaning untouched;
    untouched.m_TP = {1, 2};
    const CMeaning before = untouched;
    // The tag has eight digits, so substr(8) keeps the rest of the record from the first space on
    // and only the tag is wrong.
    std::istringstream wrongTag("20110429" + text.substr(8));
    EXPECT_FALSE(untouched.mReadFromStream(wrongTag));
    EXPECT_EQ(untouched, before);
    std::istringstream empty("");
    EXPECT_FALSE(untouched.mReadFromStream(empty));
    EXPECT_EQ(untouched, before);

    // A truncated record keeps what was read.
    CMeaning partial;
    // Half the text still holds the tag and the total points, which is why m_TP can be checked
    // after the failure.
    std::istringstream half(text.substr(0, text.size() / 2));
    EXPECT_FALSE(partial.mReadFromStream(half));
    EXPECT_EQ(partial.m_TP, (sRange{12, 14}));

    // Values no meaning can hold are refused rather than stored.
    auto withInteger = [&text](int position, const std::string& value) {
        std::istringstream fields(text);
        std::string result, field;
        // Positions count from 0 with the tag at 0, so total points are 1 and 2 and the
        // contradiction count is 75.
        for (int i = 0; fields >> field; ++i) result += (i == position ? value : field) + " ";
        return result;
    };
    // Range bounds and contradiction counts that the next combination would overflow.
    for (auto [position, value] : {std::pair{23, "2"}, {45, "4"}, {74, "6"}, {74, "-1"}, {1, "-2147483648"},
                                   {2, "2147483647"}, {8, "1000"}, {47, "-1000"}, {72, "2147483647"}, {75, "-1"}}) {
        // Position 23 is a knowledge value for clubs, 45 the club stopper minimum and 74 the best
        // fit; each gets a value outside its enum. Positions 1, 2, 8, 47 and 72 are range bounds,
        // where 1000 and -1000 lie just past the accepted 999. A fresh meaning for each case keeps
        // one failure from affecting the next.
        CMeaning m;
        std::istringstream bad(withInteger(position, value));
        EXPECT_FALSE(m.mReadFromStream(bad)) << position << " " << value;
    }
}

TEST(Meaning, ContradictionCountsStopAtTheLargestInt)
{
    std::ostringstream out;
    CMeaning most = RichMeaning();
    // The largest count is still a valid record, so the read below has to succeed before the sums
    // can be tested.
    most.m_contradictions = INT_MAX;
    most.mWriteToStream(out);
    CMeaning read;
    std::istringstream in(out.str());
    ASSERT_TRUE(read.mReadFromStream(in));

    CMeaning disjoint;
    // Against {12, 14} this leaves a gap of 6, and the contradictory side costs one more, so &=
    // tries to add 7 to INT_MAX while |= tries to add 1. Both have to stop at INT_MAX.
    disjoint.m_TP = {20, 22};
    disjoint.m_contradictions = 1;
    CMeaning narrowed = read;
    narrowed &= disjoint;
    EXPECT_EQ(narrowed.m_contradictions, INT_MAX);
    CMeaning widened = read;
    widened |= disjoint;
    EXPECT_EQ(widened.m_contradictions, INT_MAX);
}

}  // namespace

/*
 * Compares the interpretation text with exact English strings, so it depends on the ids and
 * wording of the string table as well as on the code. A table of cases drives the description
 * tests, each case setting up a fresh meaning. The convention tests feed numbered calls through a
 * callback, which makes it visible which call reached which seat. The page tests build
 * interpretations with |= for alternatives and -= for denials, then check header, text, page and
 * button flags together.
 */
#include "orvell/analysis/interpretation_lines.h"

#include <gtest/gtest.h>

namespace {

struct sLineCase {
    char const* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each works
    // only on the meaning it is given.
    void (*set)(CMeaning&);
    char const* lines;
};

// Each case narrows a meaning that knows nothing; the expected text is the
// whole description, so a stray extra line shows too.
sLineCase const kLineCases[] = {
    {"nothing known", [](CMeaning&) {}, ""},
    {"whole scales add nothing",
     [](CMeaning& m) { m.m_TP = {0, 37}; m.m_length[HEARTS] = {0, 13}; m.m_stoppers[SPADES] = {STOPPER_NONE, STOPPER_DOUBLE}; m.m_aces = {0, 4}; },
     ""},
    // Count form: exact, open at the top, a range.
    {"exact points", [](CMeaning& m) { m.m_TP = {12, 12}; }, "12 Total Points"},
    {"open points", [](CMeaning& m) { m.m_TP = {15, 37}; }, "15+ Total Points"},
    {"point range", [](CMeaning& m) { m.m_HCP = {10, 14}; }, "10-14 HC Points"},
    {"length 0-12", [](CMeaning& m) { m.m_length[CLUBS] = {0, 12}; }, "0-12 Clubs"},
    {"length 13", [](CMeaning& m) { m.m_length[CLUBS] = {13, 13}; }, "13 Clubs"},
    {"length 6+", [](CMeaning& m) { m.m_length[CLUBS] = {6, 13}; }, "6+ Clubs"},
    {"suit points", [](CMeaning& m) { m.m_suitHCP[HEARTS] = {4, 10}; }, "4+ HC Points in Hearts"},
    {"aces exact", [](CMeaning& m) { m.m_aces = {4, 4}; }, "4 Aces"},
    {"kings at most 3", [](CMeaning& m) { m.m_kings = {0, 3}; }, "0-3 Kings"},
    {"keycards", [](CMeaning& m) { m.m_keycards = {1, 6}; }, "1+ Keycards"},
    // Label-first form.
    {"honours exact", [](CMeaning& m) { m.m_suitHonors[SPADES] = {2, 2}; }, "Honors in Spades: 2"},
    {"honours open", [](CMeaning& m) { m.m_suitHonors[SPADES] = {2, 5}; }, "Honors in Spades: 2+"},
    {"honours range", [](CMeaning& m) { m.m_suitHonors[DIAMONDS] = {1, 3}; }, "Honors in Diamonds: 1-3"},
    // Half-trick form.
    {"tricks half range", [](CMeaning& m) { m.m_PTX2 = {14, 17}; }, "7-8\u00BD Playing Tricks"},
    {"tricks open", [](CMeaning& m) { m.m_PTX2 = {16, 26}; }, "8+ Playing Tricks"},
    {"tricks exact half", [](CMeaning& m) { m.m_PTX2 = {13, 13}; }, "6\u00BD Playing Tricks"},
    {"tricks open half", [](CMeaning& m) { m.m_PTX2 = {15, 26}; }, "7\u00BD+ Playing Tricks"},
    // Stopper form: always a range, the suit cut to six letters.
    {"stopper range", [](CMeaning& m) { m.m_stoppers[DIAMONDS] = {STOPPER_FULL, STOPPER_DOUBLE}; }, "Stoprs in Diamon: full-double"},
    {"stopper exact", [](CMeaning& m) { m.m_stoppers[CLUBS] = {STOPPER_HALF, STOPPER_HALF}; }, "Stoprs in Clubs: half-half"},
    {"no stopper", [](CMeaning& m) { m.m_stoppers[HEARTS] = {STOPPER_NONE, STOPPER_NONE}; }, "Stoprs in Hearts: none-none"},
    // Knowledge lines.
    {"first control absent", [](CMeaning& m) { m.m_firstRoundControl[HEARTS] = KNOWLEDGE_NO; }, "No 1st Rnd Ctrl in Hearts"},
    {"second control", [](CMeaning& m) { m.m_secondRoundControl[CLUBS] = KNOWLEDGE_YES; }, "2nd Rnd Ctrl in Clubs"},
    {"ace and king", [](CMeaning& m) { m.m_ace[SPADES] = KNOWLEDGE_YES; m.m_king[SPADES] = KNOWLEDGE_NO; }, "Ace in Spades\nNo King in Spades"},
    {"no lead", [](CMeaning& m) { m.m_leadWanted[SPADES] = KNOWLEDGE_NO; }, "Do not lead in Spades"},
    {"lead wanted", [](CMeaning& m) { m.m_leadWanted[DIAMONDS] = KNOWLEDGE_YES; }, "Wants a lead in Diamonds"},
    {"fit in notrump", [](CMeaning& m) { m.m_bestFit = NOTRUMP; }, "Best known fit: Notrump"},
    {"trump honours",
     [](CMeaning& m) { m.m_twoOfTopThreeTrumps = KNOWLEDGE_YES; m.m_oneOfTopTwoTrumps = KNOWLEDGE_NO; m.m_trumpQueen = KNOWLEDGE_YES; },
     "2 of the top 3 trump\nNo 1 of the top 2 trump\nTrump queen"},
    {"unbalanced", [](CMeaning& m) { m.m_balanced = KNOWLEDGE_NO; }, "Shows an unbalanced hand"},
    {"balanced", [](CMeaning& m) { m.m_balanced = KNOWLEDGE_YES; }, "Shows a balanced hand"},
    // The order of the items: points, tricks, suit by suit (each suit's nine
    // items in turn), then fit, aces, kings, keycards, trumps, balance.
    {"a one-notrump-like opening",
     [](CMeaning& m) { m.m_TP = {12, 14}; m.m_HCP = {10, 14}; m.m_length[HEARTS] = {0, 4}; m.m_length[SPADES] = {5, 13}; },
     "12-14 Total Points\n10-14 HC Points\n0-4 Hearts\n5+ Spades"},
    {"order across items",
     [](CMeaning& m) {
         // The fields are set in a different order from the expected lines, which shows that the
         // order comes from the description and not from the assignments.
         m.m_balanced = KNOWLEDGE_YES; m.m_aces = {1, 1}; m.m_bestFit = HEARTS; m.m_leadWanted[CLUBS] = KNOWLEDGE_YES;
         // A range with minimum 0 still prints when its top is lowered: {0, 10} half tricks gives
         // "0-5" and {0, 6} points gives "0-6". Honors {1, 5} reach the top of their scale and
         // give "1+".
         m.m_length[CLUBS] = {3, 5}; m.m_suitHonors[CLUBS] = {1, 5}; m.m_suitHCP[CLUBS] = {0, 6}; m.m_PTX2 = {0, 10};
         m.m_length[DIAMONDS] = {0, 1}; m.m_firstRoundControl[DIAMONDS] = KNOWLEDGE_YES;
     },
     "0-5 Playing Tricks\n0-6 HC Points in Clubs\nHonors in Clubs: 1+\n3-5 Clubs\nWants a lead in Clubs\n0-1 Diamonds\n"
     "1st Rnd Ctrl in Diamonds\nBest known fit: Hearts\n1 Aces\nShows a balanced hand"},
};

TEST(MeaningDescription, EachItemInEachForm) {
    for (sLineCase const& c : kLineCases) {
        // A new meaning for each case keeps one case's fields from adding lines to the next.
        CMeaning m;
        c.set(m);
        // The case's label is printed on a mismatch, and EXPECT lets the remaining cases run.
        EXPECT_EQ(uMeaningDescription(m, kHalfSign), c.lines) << c.what;
    }
}

TEST(MeaningDescription, AdvancedHalfSignAndEmptyMeaning) {
    CMeaning m;
    // Both ends are odd, so both carry the half sign: 15 / 2 is 7 with one half left over, 19 / 2
    // is 9 with one half.
    m.m_PTX2 = {15, 19};
    EXPECT_EQ(uMeaningDescription(m, kAdvancedHalfSign), "7 1/2-9 1/2 Playing Tricks");
    // A seat whose calls showed nothing says so rather than standing blank.
    EXPECT_EQ(uMeaningDescriptionOrNone(CMeaning{}, kHalfSign), "No interp for this seat");
    // The same meaning with the other sign: only the half sign changes, and text that is not empty
    // passes through without the fallback.
    EXPECT_EQ(uMeaningDescriptionOrNone(m, kHalfSign), "7\u00BD-9\u00BD Playing Tricks");
}

TEST(LatestConventions, EachSeatOfTheLastFourCallsShowsItsLatest) {
    // Call i is explained by convention 100 + i.
    auto code = [](int i) { return 100 + i; };
    struct {
        ePlayer dealer;
        int calls;
        // Indexed by seat in the order North, East, South, West, whoever dealt.
        CFixedLenVecPlayer4<int> expected;
    } const cases[] = {
        {NORTH, 0, {-1, -1, -1, -1}},
        {NORTH, 2, {100, 101, -1, -1}},   // North and East written, South and West kept
        {WEST, 3, {101, 102, -1, 100}},   // West dealt: calls go W, N, E
        {SOUTH, 4, {102, 103, 100, 101}},
        {EAST, 7, {103, 104, 105, 106}},  // only calls 3 to 6 count
        {NORTH, 9, {108, 105, 106, 107}},
    };
    // Traced for East (1) dealing and seven calls: call 6 goes to seat (1 + 6) % 4 = 3, so West
    // shows 106, and call 3 goes to seat 0, so North shows 103.
    for (auto const& c : cases) {
        CFixedLenVecPlayer4<int> const got = uLatestConventions(c.dealer, c.calls, code);
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(got[seat], c.expected[seat]) << "dealer " << c.dealer << ", " << c.calls << " calls, seat " << seat;
    }
    // Only calls n-4 .. n-1 are read.
    int lowest = 99;
    // The callback records the smallest index it is asked for. Ten calls make it see 9, 8, 7 and
    // 6, and the starting value of 99 lies above all of these.
    uLatestConventions(NORTH, 10, [&lowest](int i) { lowest = std::min(lowest, i); return 0; });
    EXPECT_EQ(lowest, 6);
}

TEST(LatestConventions, NamesFromTheStringTable) {
    // Code 0 is a real convention, text 2759 itself; code 19 is text 2778. Only negative codes
    // mean that there is none, and they give an empty name.
    EXPECT_EQ(uConventionName(0), "Natural");
    EXPECT_EQ(uConventionName(19), "Stayman Response");
    EXPECT_EQ(uConventionName(48), "Jacoby Transfer");
    EXPECT_EQ(uConventionName(277), "Single Suited with Diamonds");
    EXPECT_EQ(uConventionName(-1), "");
}

// Narrows the high-card points alone, so the description is a single line. An upper bound of 37 is
// the top of the scale and prints as open: {13, 37} gives "13+".
CMeaning Points(int lo, int hi) {
    CMeaning m;
    m.m_HCP = {lo, hi};
    return m;
}

TEST(InterpretationPages, PagingForwardsAndBackwardsThroughAlternativesAndDenials) {
    CInterpretation east;
    // Two alternatives and one denial make three pages: 0 and 1 are the alternatives in the order
    // added, 2 is the denial.
    east |= Points(6, 9);
    east |= Points(13, 37);
    east -= Points(10, 12);
    struct {
        int page;
        char const* header;
        char const* description;
        bool prev, next;
    } const pages[] = {
        {0, "One of East's possible holdings is:", "6-9 HC Points", false, true},
        {1, "One of East's possible holdings is:", "13+ HC Points", true, true},
        {2, "East does NOT have:", "10-12 HC Points", true, false},
    };
    // Forwards, then back again: the same pages.
    for (int step = 0; step < 5; ++step) {
        // Steps 0 to 4 visit pages 0, 1, 2, 1, 0; step 3, for instance, takes 4 - 3 = 1.
        auto const& want = pages[step < 3 ? step : 4 - step];
        sInterpPage const got = uInterpretationPage(east, EAST, want.page, false);
        EXPECT_EQ(got.page, want.page);
        EXPECT_EQ(got.header, want.header) << want.page;
        EXPECT_EQ(got.description, want.description) << want.page;
        EXPECT_EQ(got.prevEnabled, want.prev) << want.page;
        EXPECT_EQ(got.nextEnabled, want.next) << want.page;
    }
    // A page index left from a longer interpretation never reads past the lists.
    EXPECT_EQ(uInterpretationPage(east, EAST, 7, false).page, 2);
    // An index below the first page is raised to 0, just as one past the end is lowered to the
    // last.
    EXPECT_EQ(uInterpretationPage(east, EAST, -1, false).page, 0);
}

TEST(InterpretationPages, HeadersOfEachKindOfSeat) {
    // Left without alternatives or denials, which is the case that has no page at all.
    CInterpretation west;
    sInterpPage const none = uInterpretationPage(west, WEST, 0, false);
    EXPECT_EQ(none.header, "Nothing known yet about West's hand");
    EXPECT_EQ(none.description, "No interp for this seat");
    EXPECT_FALSE(none.prevEnabled);
    EXPECT_FALSE(none.nextEnabled);

    CInterpretation south;
    // A single alternative changes the header from a possible holding to a known one, and as the
    // only page it leaves nothing to turn to either way.
    south |= Points(15, 17);
    sInterpPage const one = uInterpretationPage(south, SOUTH, 0, false);
    EXPECT_EQ(one.header, "South is known to hold:");
    EXPECT_FALSE(one.prevEnabled || one.nextEnabled);

    CInterpretation north;
    // With denials only there are no alternative pages before them, so page 0 is already a denial.
    north -= Points(0, 5);
    // A meaning that knows nothing still counts as a page; only its description falls back to the
    // fixed text.
    north -= CMeaning{};
    EXPECT_EQ(uInterpretationPage(north, NORTH, 0, false).header, "North does NOT have:");
    EXPECT_EQ(uInterpretationPage(north, NORTH, 0, false).description, "0-5 HC Points");
    // A page whose meaning knows nothing says so under its header.
    EXPECT_EQ(uInterpretationPage(north, NORTH, 1, false).description, "No interp for this seat");
}

}  // namespace

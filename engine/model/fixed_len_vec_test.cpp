/*
 * Checks the fixed-length arrays by making good and bad accesses and comparing the text each bad
 * one throws. ExpectBounds is the shared probe for the kinds indexed by one position, run once per
 * kind with its length and text. The two-index and call-code kinds translate their arguments
 * before reaching an element, so they get cases of their own. The last test covers a separate
 * helper that records marks.
 */
#include <gtest/gtest.h>

#include "engine/model/test_support.h"

#include <functional>
#include <string>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/test_marks.h"

namespace {

// Index N, N + 1 and -1 throw the kind's text; 0 and N - 1 succeed.
template <typename Array>
void ExpectBounds(int n, const std::string& text)
{
    Array array;
    // Indexing through a const reference picks the const operator[], which has its own bounds
    // check.
    const Array& readOnly = array;
    // -1 is caught by the same comparison as n: cast to unsigned it becomes a huge value.
    for (int bad : {n, n + 1, -1}) {
        EXPECT_EQ(ThrownText([&] { array[static_cast<decltype(n)>(bad)]; }), text) << text << " " << bad;
        EXPECT_EQ(ThrownText([&] { readOnly[bad]; }), text) << text << " " << bad;
    }
    // With the smallest length, 2, these are elements 0 and 1, so the second write does not
    // overwrite the first.
    EXPECT_EQ(ThrownText([&] { array[0] = 1; array[n - 1] = 2; }), "");
    EXPECT_EQ(readOnly[n - 1], 2);
}

TEST(FixedLenVec, EveryKindThrowsItsText)
{
    // The general kind gives one text whatever its length; the numbered kinds below carry theirs
    // in the text.
    ExpectBounds<CFixedLenVec<int, 12>>(12, "CFixedLenVec::operator[]");
    ExpectBounds<CFixedLenVec<int, 319>>(319, "CFixedLenVec::operator[]");
    ExpectBounds<CFixedLenVec2<int>>(2, "CFixedLenVec2::operator[]");
    ExpectBounds<CFixedLenVec3<int>>(3, "CFixedLenVec3::operator[]");
    ExpectBounds<CFixedLenVec4<int>>(4, "CFixedLenVec4::operator[]");
    ExpectBounds<CFixedLenVec5<int>>(5, "CFixedLenVec5::operator[]");
    ExpectBounds<CFixedLenVec6<int>>(6, "CFixedLenVec6::operator[]");
    ExpectBounds<CFixedLenVec7<int>>(7, "CFixedLenVec7::operator[]");
    ExpectBounds<CFixedLenVec9<int>>(9, "CFixedLenVec9::operator[]");
    ExpectBounds<CFixedLenVec10<int>>(10, "CFixedLenVec10::operator[]");
    ExpectBounds<CFixedLenVec13<int>>(13, "CFixedLenVec13::operator[]");
    ExpectBounds<CFixedLenVec14<int>>(14, "CFixedLenVec14::operator[]");
    ExpectBounds<CFixedLenVec15<int>>(15, "CFixedLenVec15::operator[]");
    ExpectBounds<CFixedLenVec20<int>>(20, "CFixedLenVec20::operator[]");
    ExpectBounds<CFixedLenVec25<int>>(25, "CFixedLenVec25::operator[]");
    ExpectBounds<CFixedLenVec26<int>>(26, "CFixedLenVec26::operator[]");
    ExpectBounds<CFixedLenVec27<int>>(27, "CFixedLenVec27::operator[]");
    ExpectBounds<CFixedLenVec28<int>>(28, "CFixedLenVec28::operator[]");
    ExpectBounds<CFixedLenVec33<int>>(33, "CFixedLenVec33::operator[]");
    ExpectBounds<CFixedLenVec44<int>>(44, "CFixedLenVec44::operator[]");
    ExpectBounds<CFixedLenVec66<int>>(66, "CFixedLenVec66::operator[]");
    ExpectBounds<CFixedLenVec92<int>>(92, "CFixedLenVec92::operator[]");
    ExpectBounds<CFixedLenVecPlayer4<int>>(4, "CFixedLenVecPlayer4::operator[]");
    ExpectBounds<CFixedLenVecSuit4<int>>(4, "CFixedLenVecSuit4::operator[]");
    ExpectBounds<CFixedLenVecSuit5<int>>(5, "CFixedLenVecSuit5::operator[]");
    ExpectBounds<CFixedLenVecPartnership2<int>>(2, "CFixedLenVecPartnership2::operator[]");
    ExpectBounds<CFixedLenVecRelativePosition4<int>>(4, "CFixedLenVecRelativePosition4::operator[]");
}

TEST(FixedLenVec, EnumerationIndices)
{
    CFixedLenVecPlayer4<int> seats;
    EXPECT_EQ(ThrownText([&] { seats[NO_PLAYER]; }), "CFixedLenVecPlayer4::operator[]");
    CFixedLenVecSuit5<int> strains;
    EXPECT_EQ(ThrownText([&] { strains[NOTRUMP] = 3; }), "");
    EXPECT_EQ(ThrownText([&] { strains[NO_SUIT]; }), "CFixedLenVecSuit5::operator[]");
    CFixedLenVecSuit4<int> suits;
    // The strain accepted by the five-element kind is one past the end here.
    EXPECT_EQ(ThrownText([&] { suits[NOTRUMP]; }), "CFixedLenVecSuit4::operator[]");
}

TEST(FixedLenVec, TrickByPosition)
{
    CFixedLenVec13By4<int> played;
    // Offset 12 * 4 + 3 = 51, the last of the 52 elements.
    played(12, 3) = 7;
    EXPECT_EQ(*(played.end() - 1), 7);
    // Each coordinate has to be checked before they are combined: (0, 4) would give offset 4,
    // which is the valid element (1, 0).
    for (const auto& bad : {std::pair{13, 0}, {0, 4}, {0, -1}, {-1, 0}})
        EXPECT_EQ(ThrownText([&] { played(bad.first, bad.second); }), "CFixedLenVec13By4::operator[]");
}

TEST(FixedLenVec, CallIndexed)
{
    CFixedLenVecBid<int> bids;
    bids[16] = 1;
    bids[116] = 35;
    int count = 0;
    // Five strains in each block of 16 codes, over seven levels, give 35 bids; 16 is counted first
    // and 116 last.
    for (int code = 16; code <= 116; ++code)
        if ((code & 15) <= 4) bids[code] = ++count;
    EXPECT_EQ(count, 35);
    EXPECT_EQ(bids[16], 1);
    EXPECT_EQ(bids[116], 35);
    EXPECT_EQ(ThrownText([&] { bids[3]; }), "BID_STRAIN");
    // 21 % 16 is 5, one past the last strain.
    EXPECT_EQ(ThrownText([&] { bids[21]; }), "BID_STRAIN");
    // 132 is 8 * 16 + 4, so it passes the code check and fails in the level array at index 7.
    EXPECT_EQ(ThrownText([&] { bids[132]; }), "CFixedLenVec7::operator[]");

    CFixedLenVecCall<int> calls;
    calls[0] = 100;
    calls[1] = 101;
    calls[2] = 102;
    calls[16] = 116;
    EXPECT_EQ(calls[0], 100);
    EXPECT_EQ(calls[1], 101);
    EXPECT_EQ(calls[2], 102);
    EXPECT_EQ(calls[16], 116);
    // Codes above 2 fall through to the bid lookup, which refuses 3.
    EXPECT_EQ(ThrownText([&] { calls[3]; }), "BID_STRAIN");
}

TEST(FixedLenVec, ValuesAndCopies)
{
    CFixedLenVec3<std::string> names("a", "b", "c");
    EXPECT_EQ(names[2], "c");
    // One argument selects the fill constructor; the elementwise one takes exactly four here.
    CFixedLenVecSuit4<int> filled(7);
    for (int value : filled) EXPECT_EQ(value, 7);

    // Elements are stored inline, so the copy has its own strings.
    CFixedLenVec3<std::string> copy = names;
    copy[0] = "z";
    EXPECT_EQ(names[0], "a");
    auto& self = copy;
    copy = self;
    EXPECT_EQ(copy[0], "z");
    CFixedLenVec<int, 5> plain;
    EXPECT_EQ(plain.m_count, 5);
    EXPECT_EQ(plain[4], 0);
}

TEST(TestMarks, KeepsFirstOrderWithoutRepeats)
{
    CTestMarks marks;
    marks.mReset();
    EXPECT_TRUE(marks.mMarks().empty());
    for (int mark : {5, 3, 5}) marks.mMark(mark);
    EXPECT_EQ(marks.mMarks(), (std::vector<int>{5, 3}));
    marks.mReset();
    EXPECT_TRUE(marks.mMarks().empty());
}

}  // namespace

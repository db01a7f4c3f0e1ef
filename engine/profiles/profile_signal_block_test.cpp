/*
 * Checks the signal-choices block by writing profiles to strings, editing the lines and reading
 * them back. Block and Lines turn a profile into separate lines, and Join makes them a stream text
 * again. Mixed supplies a profile that differs from the default, so a refused read that changed
 * something would show up in a comparison. The tests cover the exact form of the default block,
 * the round trip, the reader's refusals and tolerances, and streams that end early or throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/profiles/pair_profile.h"

namespace {

// The line ends are dropped, and a last line without one is still kept, so the result doesn't show
// whether the text ended in a line feed.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Puts a line feed after every line, the last included, so Join(Lines(text)) restores a block the
// writer made. No lines give an empty text, which serves as the empty stream.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string Block(const sPairProfile& p)
{
    std::ostringstream out;
    p.mWriteNewSignalChoicesToCurrentStreamLocation(out);
    return out.str();
}

// A profile unlike the default in every group of the block.
sPairProfile Mixed()
{
    sPairProfile p;
    // The bits must lie within the row's places, or the round trip would lose them. This row has
    // four, so 4096 | 512 is written as "*..*".
    p.m_aChosenUnbidOpeningLeadsAgainstNotrump[0] = 4096 | 512;
    // The last of the 92 rows in this group, here with no card chosen at all.
    p.m_aChosenUnbidOpeningLeadsAgainstNotrump[91] = 0;
    p.m_aChosenOppSuitOpeningLeadsAgainstNotrump[27] = 1024;
    p.m_aChosenUnbidOpeningLeadsAgainstSuit[65] = 2048;
    p.m_aChosenBothSuitOpeningLeadsAgainstSuit[4] = 4096 | 2048 | 1024;
    p.m_aChosenUnbidLaterLeadsAgainstSuit[2] = 4096;
    // The counter runs on from one group to the next, so the pattern in a group depends on the
    // sizes of those before it.
    int k = 0;
    for (bool& f : p.m_aSpecialOpeningLeads) f = (++k % 2) == 0;
    for (bool& f : p.m_aSpecialLaterLeads) f = (++k % 3) == 0;
    for (bool& f : p.m_aThirdHandAgreements) f = (++k % 2) == 0;
    for (bool& f : p.m_aSuitPreferenceAgreements) f = (++k % 3) == 1;
    for (bool& f : p.m_aDiscardingAgreements) f = (++k % 5) < 2;
    for (bool& f : p.m_aGeneralCaseAgreements) f = (++k % 2) == 1;
    // -1 is valid here because the field is a mask without a bound; the 6 and 11 below are the
    // highest values their fields allow.
    p.m_generalCaseEnumerationAgreements.m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard = -1;
    p.m_generalCaseEnumerationAgreements.m_primaryDiscard = 6;
    p.m_generalCaseEnumerationAgreements.m_computerOpponent = 11;
    return p;
}

TEST(SignalBlock, DefaultBlockHas319LinesInItsForm)
{
    const std::vector<std::string> lines = Lines(Block(sPairProfile()));
    // An assertion that ends the test, because the fixed indexes below would run past a shorter
    // vector.
    ASSERT_EQ(lines.size(), 319u);
    EXPECT_EQ(lines[0], "090721\t; signal choices file version");
    EXPECT_EQ(lines[1], ".*..\t; KQT9+ m_aChosenUnbidOpeningLeadsAgainstNotrump");
    EXPECT_EQ(lines[92], "*.\t; HH m_aChosenUnbidOpeningLeadsAgainstNotrump");
    EXPECT_EQ(lines[93], "..*\t; xxx m_aChosenPdSuitOpeningLeadsAgainstNotrump");
    // 1 + 92 + 7 + 4 + 28 + 66 + 5 + 5 lines come before the special opening leads.
    EXPECT_EQ(lines[208], "yes\t; kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch");
    EXPECT_EQ(lines[211], "no\t; kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger");
    EXPECT_EQ(lines[212], "..*.\t; AJTx+ m_aChosenUnbidLaterLeadsAgainstNotrump");
    EXPECT_EQ(lines[225], "yes\t; kSpecialLaterLeadAgainstSuitConsiderLowToCross");
    EXPECT_EQ(lines[300], "4096\t; m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard");
    EXPECT_EQ(lines[318], "0\t; m_computerOpponent");

    sPairProfile read;
    // Spoils one row first, so the comparison below holds only if reading really sets it.
    read.m_aChosenUnbidOpeningLeadsAgainstNotrump[0] = 0;
    std::istringstream in(Join(lines));
    EXPECT_TRUE(read.mReadNewSignalChoicesFromCurrentStreamLocation(in));
    EXPECT_EQ(read, sPairProfile());
}

TEST(SignalBlock, RoundTripRestoresEveryMember)
{
    const sPairProfile mixed = Mixed();
    // The extra line stands for whatever follows the block in a file; it must be left unread.
    std::istringstream in(Block(mixed) + "#END_NEW_SIGNALS\n");
    sPairProfile read;
    ASSERT_TRUE(read.mReadNewSignalChoicesFromCurrentStreamLocation(in));
    EXPECT_EQ(read, mixed);
    // The reader stops at the end of the block.
    std::string next;
    std::getline(in, next);
    EXPECT_EQ(next, "#END_NEW_SIGNALS");

    // Bits beyond a row's first cards are not written, so they are lost.
    sPairProfile withStray;
    // The row's four places are 4096, 2048, 1024 and 512, so 256 is a fifth card and has no
    // character in the line.
    withStray.m_aChosenUnbidOpeningLeadsAgainstNotrump[0] = 4096 | 256;
    std::istringstream strayIn(Block(withStray));
    ASSERT_TRUE(read.mReadNewSignalChoicesFromCurrentStreamLocation(strayIn));
    EXPECT_EQ(read.m_aChosenUnbidOpeningLeadsAgainstNotrump[0], 4096);
}

// Each refusal rule and each tolerance of the reader, applied to the lines of
// a good block. A refused block leaves the profile exactly as it was.
TEST(SignalBlock, RefusalsLeaveTheProfileUnchanged)
{
    using Edit = std::function<void(std::vector<std::string>&)>;
    struct Case {
        const char* name;
        Edit edit;
        bool accepted;
    } cases[] = {
        {"version with more characters", [](auto& l) { l[0] = "090721b and more"; }, true},
        {"version of five characters", [](auto& l) { l[0] = "09072"; }, false},
        {"version with another sixth character", [](auto& l) { l[0] = "090722"; }, false},
        {"row line shorter than its row", [](auto& l) { l[1] = "*.."; }, false},
        {"row line with another character", [](auto& l) { l[1] = "*x.."; }, false},
        {"row line with two stars", [](auto& l) { l[1] = "*.*."; }, true},
        {"blank line among the rows", [](auto& l) { l.insert(l.begin() + 50, ""); }, false},
        {"flag line Yes", [](auto& l) { l[208] = "Yes"; }, false},
        {"flag line YES", [](auto& l) { l[230] = "YES\t; comment"; }, false},
        {"flag line yes with more", [](auto& l) { l[208] = "yesterday"; }, true},
        {"flag line no with more", [](auto& l) { l[208] = "nothing"; }, true},
        {"blank line among the flags", [](auto& l) { l.insert(l.begin() + 240, ""); }, false},
        {"value not a number", [](auto& l) { l[305] = "three\t; m_cardingPartnersLead"; }, false},
        {"computer opponent 11", [](auto& l) { l[318] = "11"; }, true},
        {"computer opponent 12", [](auto& l) { l[318] = "12"; }, false},
        {"primary discard -1", [](auto& l) { l[306] = "-1"; }, false},
        {"ace holding -1", [](auto& l) { l[300] = "-1"; }, true},
        {"value beyond 32 bits", [](auto& l) { l[300] = "4294967296"; }, false},
        {"blank line before a value", [](auto& l) { l.insert(l.begin() + 305, ""); }, true},
        {"block ends early", [](auto& l) { l.pop_back(); }, false},
        {"empty stream", [](auto& l) { l.clear(); }, false},
    };
    const sPairProfile mixed = Mixed();
    for (const Case& c : cases) {
        // Built afresh for each case, so one edit cannot affect the next. The lines come from the
        // default profile but are read into a copy of the mixed one, so a partial read would be
        // noticed.
        std::vector<std::string> lines = Lines(Block(sPairProfile()));
        c.edit(lines);
        std::istringstream in(Join(lines));
        sPairProfile p = mixed;
        EXPECT_EQ(p.mReadNewSignalChoicesFromCurrentStreamLocation(in), c.accepted) << c.name;
        // For accepted cases only the return value is checked.
        if (!c.accepted) {
            EXPECT_EQ(p, mixed) << c.name;
        }
    }
}

TEST(SignalBlock, LastNumberWithoutLineEndIsRefused)
{
    std::vector<std::string> lines = Lines(Block(sPairProfile()));
    lines.pop_back();
    // The removed last line comes back as a bare "0". The value itself is in range, so the refusal
    // comes from the reader's search for the line end.
    std::istringstream in(Join(lines) + "0");
    sPairProfile p = Mixed();
    EXPECT_FALSE(p.mReadNewSignalChoicesFromCurrentStreamLocation(in));
    EXPECT_EQ(p, Mixed());
}

TEST(SignalBlock, StreamThatThrowsOnFailureIsRefusedWithoutThrowing)
{
    std::vector<std::string> lines = Lines(Block(sPairProfile()));
    // Keeps the version line and 99 rows, so the stream runs out in the middle of a group of rows.
    lines.resize(100);
    std::istringstream in(Join(lines));
    in.exceptions(std::ios::failbit | std::ios::badbit);
    sPairProfile p = Mixed();
    // Starts as true, so the check below passes only if the call really returned false.
    bool accepted = true;
    EXPECT_NO_THROW(accepted = p.mReadNewSignalChoicesFromCurrentStreamLocation(in));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(p, Mixed());
}

}  // namespace

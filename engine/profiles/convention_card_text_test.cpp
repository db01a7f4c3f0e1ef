/*
 * Checks the text form of a bidding card: how it is written, read back from a stream or a file,
 * and refused. Helpers turn a card into text, wrap slot lines in the start and end markers, and
 * turn the reader's null-or-reason result into a string. Reading is all or nothing, so the refusal
 * tests put a valid line before the bad one, or start from a changed card, and then compare whole
 * cards. The file tests work in a folder of their own and also check that no temporary file stays
 * behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/file_replacement.h"
#include "engine/profiles/bidding_convention_card.h"
#include "engine/profiles/convention_card_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string Written(const CBiddingConventionCard& card)
{
    std::ostringstream out;
    out << card;
    return out.str();
}

// A final newline adds no element, while an empty line does, so text ending in two newlines yields
// one empty string at the end.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reads a block into a new card; returns the refusal text ("" when read).
std::string Read(CBiddingConventionCard& card, const std::string& text)
{
    std::istringstream in(text);
    // A null reason means the block was read; it has to become "" here because a std::string
    // cannot be built from a null pointer.
    const char* reason = card.mReadConventionCardBlock(in);
    return reason ? reason : "";
}

// The body must be empty or end with a newline, or its last line would run into the end marker.
std::string Block(const std::string& body)
{
    return "#START_BIDDING_CONVENTIONS\n" + body + "#END_BIDDING_CONVENTIONS\n";
}

// Gives a test an empty folder named after it, so tests with different names can run at the same
// time without touching one another's files.
class ConventionCardFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("convention_card_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; remove_all accepts a path that does not
        // exist.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A file that cannot be opened gives "", so a missing file and an empty one look alike here.
    static std::string Contents(const fs::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Put returns. Existing contents are replaced.
    static void Put(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path m_folder;
};

TEST(ConventionCardText, WrittenBlockOfANewCard)
{
    const std::vector<std::string> lines = Lines(Written(CBiddingConventionCard()));
    // A blank line, the start line, 102 slot lines, the end line and a closing blank line make
    // 106.
    ASSERT_EQ(lines.size(), 106u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "#START_BIDDING_CONVENTIONS");
    // With tab stops of eight, the tabs bring each value checked here to column 48: the 14
    // characters of BIDDING_SYSTEM need five tabs, the 39 of
    // LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED only two.
    EXPECT_EQ(lines[2], "BIDDING_SYSTEM\t\t\t\t\tSTANDARD_AMERICAN");
    EXPECT_EQ(lines[3], "TWO_LEVEL_OPENINGS\t\t\t\tSTRONG_TWOS");
    EXPECT_EQ(lines[2 + LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED], "LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED\t\tIS_OFF");
    EXPECT_EQ(lines[2 + BART], "BART\t\t\t\t\t\tNOT_APPLICABLE");
    // POINT_COUNTING_METHOD is left out, so later slots move up one line.
    EXPECT_EQ(lines[2 + POINT_COUNTING_METHOD], "JUMP_RAISE_RESPONSE_TO_OVERCALL\t\t\tJUMP_RAISE_INV");
    EXPECT_EQ(lines[103], "GOREN\t\t\t\t\t\tIS_OFF");
    EXPECT_EQ(lines[104], "#END_BIDDING_CONVENTIONS");
    EXPECT_EQ(lines[105], "");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
        EXPECT_EQ(line.find("POINT_COUNTING_METHOD"), std::string::npos);
    }
}

TEST(ConventionCardText, ReadBackEqualsTheWrittenCard)
{
    for (Value system : {STANDARD_AMERICAN, LA_MAJEURE, FORUM_D, SAYC}) {
        CBiddingConventionCard card;
        // The system has to be set first, because a new system discards the choices made before
        // it.
        card.mSet(BIDDING_SYSTEM, system, false);
        card.mSet(SMOLEN, IS_ON, false);
        card.mSet(DEFENSE_TO_1NT, DONT, false);
        card.mSet(NT_DEFENSE_IN_BALANCING_SEAT, IS_ON, false);
        card.mSet(GOREN, IS_ON, false);
        CBiddingConventionCard read;
        EXPECT_EQ(Read(read, Written(card)), "");
        // POINT_COUNTING_METHOD is not stored; the system line gives it back.
        EXPECT_TRUE(read == card) << card.mValue(BIDDING_SYSTEM);
    }
}

TEST(ConventionCardText, ChoiceUndoneByARuleOfALaterSlotSurvivesTheRoundTrip)
{
    // Artificial minors turn Truscott 2NT on; the user then turned it off.
    // Read in slot order, Truscott's line comes first and the later line
    // would turn it on again.
    CBiddingConventionCard card;
    card.mSet(ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON, false);
    ASSERT_EQ(card.mValue(TRUSCOTT_2NT_CONVENTION), IS_ON);
    card.mSet(TRUSCOTT_2NT_CONVENTION, IS_OFF, false);
    CBiddingConventionCard read;
    EXPECT_EQ(Read(read, Written(card)), "");
    EXPECT_EQ(read.mValue(TRUSCOTT_2NT_CONVENTION), IS_OFF);
    EXPECT_TRUE(read == card);
}

TEST(ConventionCardText, CommentsBlanksAndAnyLineOrderAreAccepted)
{
    CBiddingConventionCard card;
    const std::string text = "GOREN IS_ON\n"                          // before the start line: ignored
                             "  #START_BIDDING_CONVENTIONS ; the card\n"
                             "\n"
                             " \t \n"
                             "; a whole-line comment\n"
                             "GOREN   \t IS_ON   ; Goren\n"
                             "SMOLEN\tIS_ON\n"
                             "\tBIDDING_SYSTEM ACOL\t\n"              // a new system discards the lines above
                             "DEFENSE_TO_1NT  DONT\r\n"
                             "POINT_COUNTING_METHOD\tNO_SUCH_VALUE\n"  // never read
                             "#END_BIDDING_CONVENTIONS\n"
                             "NOT A SLOT LINE\n";
    // The GOREN and SMOLEN lines in the block are accepted but then wiped by the ACOL line, so
    // only ACOL and DONT remain in the expected card. An empty reason also shows that the carriage
    // return after DONT did no harm and that the text after the end line was not taken for a slot.
    EXPECT_EQ(Read(card, text), "");
    CBiddingConventionCard expected;
    expected.mSet(BIDDING_SYSTEM, ACOL, false);
    expected.mSet(DEFENSE_TO_1NT, DONT, false);
    EXPECT_TRUE(card == expected);
}

TEST(ConventionCardText, EndBeforeStartOrNoStartChangesNothing)
{
    // In the first text the end line stops the reading although no start was seen. If it were
    // skipped, the start line after it would open a block and GOREN would be turned on or the
    // unfinished block refused.
    for (const std::string text : {"#END_BIDDING_CONVENTIONS\n#START_BIDDING_CONVENTIONS\nGOREN IS_ON\n",
                                   "GOREN IS_ON\nSMOLEN IS_ON\n", ""}) {
        CBiddingConventionCard card;
        EXPECT_EQ(Read(card, text), "");
        EXPECT_TRUE(card == CBiddingConventionCard());
    }
}

TEST(ConventionCardText, ReadingAppliesToTheCardWithoutInitialisingIt)
{
    CBiddingConventionCard card;
    card.mSet(SMOLEN, IS_ON, false);
    // SMOLEN is not named in the block, so it keeps the value set above; a caller who wants only
    // the block's choices must pass a new card.
    EXPECT_EQ(Read(card, Block("GOREN IS_ON\n")), "");
    EXPECT_EQ(card.mValue(SMOLEN), IS_ON);
    EXPECT_EQ(card.mValue(GOREN), IS_ON);
}

TEST(ConventionCardText, RefusedBlockLeavesTheCardUnchanged)
{
    const std::string unknown = "couldn't find either the slot or the value specified.";
    // Names must match in case and a line needs both slot and value. The last two bodies use known
    // names and fail later, in the rules of the card, which is why their reasons differ.
    const struct {
        std::string body;
        std::string reason;
    } cases[] = {
        {"GOREN IS_ON\nSMOLEN Is_On\n", unknown},
        {"GOREN IS_ON\nsmolen IS_ON\n", unknown},
        {"GOREN\n", unknown},
        {"GOREN IS_ON\nBIDDING_SYSTEM IS_ON\n", "Could not find Slot/Value Pair. Unable to set convention."},
        {"TWO_NT_OPENING_RANGE TWO_NT_20_21\n", "Slot/Value Pair not currently allowed. Unable to set convention."},
    };
    for (const auto& c : cases) {
        CBiddingConventionCard card;
        card.mSet(SMOLEN, IS_OFF, false);
        std::istringstream in(Block(c.body));
        const char* reason = card.mReadConventionCardBlock(in);
        EXPECT_EQ(reason ? reason : "", c.reason) << c.body;
        // The refusal is also left on the stream, for callers of the >> operator, who get no
        // reason text.
        EXPECT_TRUE(in.fail());
        EXPECT_TRUE(card == CBiddingConventionCard()) << c.body;
    }
}

TEST(ConventionCardText, FailedStreamIsRefused)
{
    CBiddingConventionCard card;
    std::istringstream in(Block("GOREN IS_ON\n"));
    // The block itself is valid, so the state of the stream is the sole cause of the refusal.
    in.setstate(std::ios::failbit);
    EXPECT_NE(card.mReadConventionCardBlock(in), nullptr);
    EXPECT_TRUE(card == CBiddingConventionCard());
}

TEST(ConventionCardText, StreamThatThrowsOnFailureIsRefusedWithoutThrowing)
{
    const std::string unknown = "couldn't find either the slot or the value specified.";
    const struct {
        std::string text;
        std::string reason;  // "" for any reason
    } cases[] = {
        {Block("GOREN IS_ON\nSMOLEN Is_On\n"), unknown},
        {"#START_BIDDING_CONVENTIONS\nGOREN IS_ON\n", ""},
    };
    for (const auto& c : cases) {
        CBiddingConventionCard card;
        std::istringstream in(c.text);
        // With this mask the stream throws as soon as failbit or badbit is set, whether by a
        // refusal or by running out of text, as in the second case, which has no end line. The
        // reader must turn either into a returned reason.
        in.exceptions(std::ios::failbit | std::ios::badbit);
        const char* reason = nullptr;
        EXPECT_NO_THROW(reason = card.mReadConventionCardBlock(in)) << c.text;
        ASSERT_NE(reason, nullptr) << c.text;
        if (!c.reason.empty()) {
            EXPECT_EQ(std::string(reason), c.reason);
        }
        EXPECT_TRUE(card == CBiddingConventionCard()) << c.text;
    }
}

TEST(ConventionCardText, MissingEndLineRunsIntoTheNextBlockAndIsRefused)
{
    CBiddingConventionCard card;
    // Cutting at "#END" keeps the slot lines intact, so the first line the reader cannot accept is
    // the start of the following block. The slots read before it must not reach the card.
    std::istringstream in(Written(card).substr(0, Written(card).find("#END")) + "#START_NEW_SIGNALS\n090721\n");
    in >> card;
    EXPECT_TRUE(in.fail());
    EXPECT_TRUE(card == CBiddingConventionCard());
}

TEST(ConventionCardText, OverlongLineIsRefusedAndReadingEnds)
{
    // 254 characters are accepted (here a line of blanks and a comment).
    const std::string longest = std::string(200, ' ') + ";" + std::string(53, 'x');
    ASSERT_EQ(longest.size(), 254u);
    CBiddingConventionCard card;
    EXPECT_EQ(Read(card, Block(longest + "\nGOREN IS_ON\n")), "");
    EXPECT_EQ(card.mValue(GOREN), IS_ON);

    // The first text is 255 characters, one past the limit, and would be a harmless comment if it
    // were shorter. SMOLEN comes before the long line, so equality with a new card shows that the
    // accepted line was dropped too.
    for (const std::string& overlong : {longest + "x", std::string(100000, 'A')}) {
        CBiddingConventionCard refused;
        std::istringstream in(Block("SMOLEN IS_ON\n" + overlong + "\nGOREN IS_ON\n"));
        const char* reason = refused.mReadConventionCardBlock(in);
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(std::string(reason), "Convention card line too long. Unable to read conventions.");
        EXPECT_TRUE(refused == CBiddingConventionCard());
    }
}

TEST(ConventionCardText, SetByNames)
{
    CBiddingConventionCard card;
    EXPECT_TRUE(card.mSet("GOREN", "IS_ON"));
    EXPECT_EQ(card.mValue(GOREN), IS_ON);
    // The names are case-sensitive and their order counts: a value name is no slot, and a slot
    // name is no value.
    for (const auto& names : std::vector<std::pair<std::string, std::string>>{
             {"GOREN", "is_on"}, {"IS_ON", "GOREN"}, {"", "IS_ON"}, {"GOREN", "GOREN"}})
        EXPECT_EQ(Thrown([&] { card.mSet(names.first, names.second); }),
                  "couldn't find either the slot or the value specified.");
    // The empty name is known but names no legal value.
    EXPECT_EQ(Thrown([&] { card.mSet("GOREN", ""); }), "Could not find Slot/Value Pair. Unable to set convention.");
}

TEST_F(ConventionCardFile, WrittenFileReadsBackAndReplacesTheOldOne)
{
    const fs::path path = m_folder / "profile.ovp";
    Put(path, "old contents that are longer than nothing\n");
    CBiddingConventionCard card;
    card.mSet(BIDDING_SYSTEM, PRECISION, false);
    card.mSet(GOREN, IS_ON, false);
    ASSERT_TRUE(card.mOutputConventionCardToFile(path.string()));
    EXPECT_EQ(Contents(path), Written(card));
    // One entry in the folder means that profile.ovp is there alone, with no temporary file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);

    CBiddingConventionCard read;
    read.mSet(SMOLEN, IS_ON, false);  // reading starts from a fresh card
    EXPECT_EQ(read.mSetConventionCardFromFile(path.string()), nullptr);
    EXPECT_TRUE(read == card);
}

TEST_F(ConventionCardFile, FailedWriteIsReportedAndKeepsTheOldFile)
{
    CBiddingConventionCard card;
    EXPECT_FALSE(card.mOutputConventionCardToFile((m_folder / "missing" / "profile.ovp").string()));
    // A folder where the file should be cannot be replaced.
    const fs::path occupied = m_folder / "occupied";
    // The folder is given a file because an empty one might be removed or replaced on some
    // platforms; the file must still be there after the failed write.
    fs::create_directory(occupied);
    Put(occupied / "inside", "kept");
    EXPECT_FALSE(card.mOutputConventionCardToFile(occupied.string()));
    EXPECT_EQ(Contents(occupied / "inside"), "kept");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(occupied.string())));
}

TEST_F(ConventionCardFile, UnreadableOrRefusedFileLeavesTheCardUnchanged)
{
    CBiddingConventionCard card;
    // SMOLEN makes this card differ from a new one, so the comparisons would also catch a failed
    // read that had reset the card.
    card.mSet(SMOLEN, IS_ON, false);
    const CBiddingConventionCard before = card;
    EXPECT_NE(card.mSetConventionCardFromFile((m_folder / "none.ovp").string()), nullptr);
    EXPECT_TRUE(card == before);

    const fs::path path = m_folder / "bad.ovp";
    // GOREN is valid and comes first, so a reader that changed the card line by line would leave
    // it on.
    Put(path, Block("GOREN IS_ON\nSMOLEN on\n"));
    const char* reason = card.mSetConventionCardFromFile(path.string());
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::string(reason), "couldn't find either the slot or the value specified.");
    EXPECT_TRUE(card == before);
}

}  // namespace

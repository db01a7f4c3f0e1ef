/*
 * Checks both readers, first on small texts held in memory and then on the database that ships
 * with the program. The Read helper parses a text with new profiles, and kValid supplies a set of
 * entries that several tests select from, cut apart or extend with a fault. Other tests cover card
 * adjustment, truncated input and a stream buffer that fails. The last two go through the shipped
 * file type by type: one checks what its entries contain, the other searches for a deal that fits
 * each entry.
 */
#include "engine/generation/conv_practice_db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

#include "engine/generation/hand_constraint.h"

namespace {

// The build must define this macro as the path of the resources directory.
const std::string kResources = ORVELL_RESOURCES_DIR;

// Reads the text as a database of the given types.
struct Read {
    // The order of the members matters: db reads from in and judges rules against profiles inside
    // its constructor, so both must be declared, and thus built, before it.
    CFixedLenVecPartnership2<sPairProfile> profiles;
    std::istringstream in;
    CConvPracticeDB db;

    Read(std::string const& text, std::vector<eDGDealType> const& types, bool nearMisses = false)
        : in(text), db(in, types, nearMisses, profiles)
    {
    }
};

// Four entries to select from. Subtype 7 holds on a new card, 8 is a near miss, and 9 fails its
// rule just before a malformed block, which shows that the rest of a failed entry is not parsed.
// The last, of type 0, is malformed as well and must be skipped by its type. Changing an entry
// affects the counts in several tests.
const char* const kValid = R"(
Comments and other words between entries are ignored.
#BEGIN_DEAL_SPEC 3 7 FALSE 33
  #BEGIN_BIDDING_SEQUENCE 3 SOUTH 1 ( 0 20 ) #END_BIDDING_SEQUENCE
  #BEGIN_HAND_CONSTRAINT 2 { SOUTH 15 17 } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 10 { SOUTH TRUE } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 3 { NORTH 4 5 HEARTS } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 14 { NORTH NO_STOPPER HALF_STOPPER DIAMONDS } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 35 { NORTH_SOUTH 8 13 HEARTS } #END_HAND_CONSTRAINT
  #BEGIN_HAND_CONSTRAINT 42 { EAST_WEST FALSE } #END_HAND_CONSTRAINT
  #BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 5 SLOT_IS 24 #END_CONVENTIONAL_RULE
#END_DEAL_SPEC
#BEGIN_DEAL_SPEC 3 8 TRUE 33
  #BEGIN_BIDDING_SEQUENCE 2 NORTH 0 ( 0 20 ) ( 1 0 ) #END_BIDDING_SEQUENCE
  #BEGIN_HAND_CONSTRAINT 2 { NORTH 0 7 } #END_HAND_CONSTRAINT
#END_DEAL_SPEC
#BEGIN_DEAL_SPEC 3 9 FALSE 33
  #BEGIN_HAND_CONSTRAINT 2 { SOUTH 0 7 } #END_HAND_CONSTRAINT
  #BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 5 SLOT_NOT 24 #END_CONVENTIONAL_RULE
  #BEGIN_HAND_CONSTRAINT 99 { malformed but never read
#END_DEAL_SPEC
#BEGIN_DEAL_SPEC 0 1 FALSE 35
  #BEGIN_HAND_CONSTRAINT 99 { unselected types are skipped unread
#END_DEAL_SPEC
)";

TEST(ConvPracticeDB, ReadsTheSelectedSpecifications)
{
    // Stayman (slot 5 holds 24 on a new card) without near misses.
    Read r(kValid, {3});
    ASSERT_EQ(r.db.mError(), nullptr);
    // Of the three entries of type 3, subtype 8 is left out as a near miss and subtype 9 by its
    // rule.
    ASSERT_EQ(r.db.m_dealPatterns.size(), 1u);
    const sDealPattern& p = r.db.m_dealPatterns[0];
    EXPECT_EQ(p.m_dealType, 3);
    EXPECT_EQ(p.m_dealSubType, 7);
    EXPECT_FALSE(p.m_nearMiss);
    EXPECT_EQ(p.m_conventionCall, 33);
    // The block announces three calls but gives just index 0, so the other two stay INVALID_BID.
    EXPECT_EQ(p.m_calls, (std::vector<int>{20, INVALID_BID, INVALID_BID}));
    EXPECT_EQ(p.m_firstCaller, SOUTH);
    EXPECT_EQ(p.m_maxLeadingPasses, 1);
    // Six constraint blocks; the rule block adds nothing to the list. The indices below follow the
    // order in the text.
    ASSERT_EQ(p.m_constraints.size(), 6u);
    // The casts show that the kind number chose the right class, and the null checks guard the
    // member accesses after them.
    const auto* hcp = dynamic_cast<const CHighCardPointsHC*>(p.m_constraints[0]);
    ASSERT_NE(hcp, nullptr);
    EXPECT_EQ(hcp->m_seat, SOUTH);
    EXPECT_EQ(hcp->m_min, 15);
    EXPECT_EQ(hcp->m_max, 17);
    EXPECT_NE(dynamic_cast<const CBalancedHC*>(p.m_constraints[1]), nullptr);
    const auto* length = dynamic_cast<const CSuitLengthHC*>(p.m_constraints[2]);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->m_suit, HEARTS);
    EXPECT_EQ(length->m_min, 4);
    // The text gives NO_STOPPER and HALF_STOPPER before DIAMONDS, so the second word must arrive
    // as the upper bound and the suit last.
    const auto* stopper = dynamic_cast<const CSuitStopperHC*>(p.m_constraints[3]);
    ASSERT_NE(stopper, nullptr);
    EXPECT_EQ(stopper->m_suit, DIAMONDS);
    EXPECT_EQ(stopper->m_max, STOPPER_HALF);
    const auto* joint = dynamic_cast<const CJointSuitLengthHC*>(p.m_constraints[4]);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->m_side, NORTH_SOUTH);
    // A constraint on a side must count as one on the hand of a player of that side.
    EXPECT_TRUE(joint->mIsPlayersHandConstrained(SOUTH));
    EXPECT_NE(dynamic_cast<const CVulnerabilityHC*>(p.m_constraints[5]), nullptr);
}

TEST(ConvPracticeDB, NearMissesOnlyWhenAskedFor)
{
    Read r(kValid, {3}, true);
    ASSERT_EQ(r.db.mError(), nullptr);
    // Subtype 8 joins subtype 7; subtype 9 still fails its rule.
    ASSERT_EQ(r.db.m_dealPatterns.size(), 2u);
    EXPECT_TRUE(r.db.m_dealPatterns[1].m_nearMiss);
    EXPECT_EQ(r.db.m_dealPatterns[1].m_calls, (std::vector<int>{20, 0}));
    // Nothing selected: nothing read, and the malformed bodies are never seen.
    Read none(kValid, {1, 2});
    EXPECT_EQ(none.db.mError(), nullptr);
    EXPECT_TRUE(none.db.m_dealPatterns.empty());
}

TEST(ConvPracticeDB, RulesAreJudgedAgainstTheCards)
{
    // With Stayman off the first entry's SLOT_IS fails and the
    // third one's SLOT_NOT holds.
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // The rules in the text name slot 5 by number, so this constant must be that slot for the test
    // to work.
    profiles[NORTH_SOUTH].m_conventionCard.mSet(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING, false);
    // Subtype 9 again without its malformed block: its rule now holds, so the part after the rule
    // is really read.
    const std::string third = R"(
#BEGIN_DEAL_SPEC 3 9 FALSE 33
  #BEGIN_HAND_CONSTRAINT 2 { SOUTH 0 7 } #END_HAND_CONSTRAINT
  #BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 5 SLOT_NOT 24 #END_CONVENTIONAL_RULE
  #BEGIN_HAND_CONSTRAINT 6 { SOUTH 1 1 } #END_HAND_CONSTRAINT
#END_DEAL_SPEC)";
    // Keeps kValid up to the start of subtype 8, that is, its first entry, and appends the new
    // one.
    std::istringstream in(std::string(kValid).substr(0, std::string(kValid).find("#BEGIN_DEAL_SPEC 3 8")) + third);
    CConvPracticeDB db(in, {3}, false, profiles);
    ASSERT_EQ(db.mError(), nullptr);
    ASSERT_EQ(db.m_dealPatterns.size(), 1u);
    EXPECT_EQ(db.m_dealPatterns[0].m_dealSubType, 9);
    // One constraint stands before the rule and one after it, so 2 shows that reading goes on past
    // a rule that holds.
    EXPECT_EQ(db.m_dealPatterns[0].m_constraints.size(), 2u);
}

TEST(ConvPracticeDB, OpponentsCardsAreAdjustedFirst)
{
    // Leaping Michaels needs weak two-bids in the opponents; Rosenkranz negative doubles.
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // Makes sure the card starts without weak twos; otherwise the check after the read would prove
    // nothing.
    ASSERT_NE(profiles[EAST_WEST].m_conventionCard.mValue(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    profiles[EAST_WEST].m_conventionCard.mSet(NEGATIVE_DOUBLES, IS_OFF, false);
    // An empty text is enough, since the card is adjusted before the first token is read.
    std::istringstream in("");
    CConvPracticeDB db(in, {94, 100}, false, profiles);
    EXPECT_EQ(db.mError(), nullptr);
    EXPECT_EQ(profiles[EAST_WEST].m_conventionCard.mValue(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    EXPECT_EQ(profiles[EAST_WEST].m_conventionCard.mValue(NEGATIVE_DOUBLES), IS_ON);
    // The adjustment belongs to the opponents; the card of North-South must stay as it was.
    EXPECT_NE(profiles[NORTH_SOUTH].m_conventionCard.mValue(TWO_LEVEL_OPENINGS), WEAK_TWOS);
    // D.O.N.T. runouts: the opponents defend 1NT naturally instead of by D.O.N.T.
    CFixedLenVecPartnership2<sPairProfile> dont;
    // Natural must replace this defence, so it is put on the card first.
    dont[EAST_WEST].m_conventionCard.mSet(DEFENSE_TO_1NT, DONT, false);
    std::istringstream empty("");
    CConvPracticeDB runouts(empty, {82}, false, dont);
    EXPECT_EQ(dont[EAST_WEST].m_conventionCard.mValue(DEFENSE_TO_1NT), NATURAL_MEANING);
}

TEST(ConvPracticeDB, EachFormatErrorHasItsText)
{
    // A correct header for the type that is read, so the fault comes from what is appended. The
    // entry needs no end marker, as the error stops the reading.
    const std::string head = "#BEGIN_DEAL_SPEC 3 1 FALSE 33 ";
    const std::string constraint = "#BEGIN_HAND_CONSTRAINT ";
    struct Case {
        std::string text;
        const char* error;
    };
    // The texts are compared to the letter: a bad constraint gives "invalid database entry", a bad
    // rule the same with a full stop. Several cases sit just past a limit: type 115 and -1,
    // subtype 513, index 2 of 2 calls, 4 leading passes, kind 36. Where #END_DEAL_SPEC stands in
    // place of a block's own end marker, it must be an error and not close the entry.
    const Case cases[] = {
        {"#BEGIN_DEAL_SPEC 115 1 FALSE 33 #END_DEAL_SPEC", "invalid database entry. Deal Type Out of Range"},
        {"#BEGIN_DEAL_SPEC -1 1 FALSE 33 #END_DEAL_SPEC", "invalid database entry. Deal Type Out of Range"},
        {"#BEGIN_DEAL_SPEC 3 513 FALSE 33 #END_DEAL_SPEC", "invalid data entry. Deal SubType Out of Range"},
        {"#BEGIN_DEAL_SPEC 3 1 MAYBE 33 #END_DEAL_SPEC", "Inavlid Boolean"},
        {head + "#BEGIN_BIDDING_SEQUENCE 1 NORTHEAST 0 #END_BIDDING_SEQUENCE", "invalid database entry. Invalid dealer specified."},
        {head + "#BEGIN_BIDDING_SEQUENCE 2 NORTH 0 ( 0 20 21 ) #END_BIDDING_SEQUENCE",
         "invalid database entry. Bid has too many parameters."},
        {head + "#BEGIN_BIDDING_SEQUENCE 2 NORTH 0 ( 2 20 ) #END_BIDDING_SEQUENCE",
         "invalid database entry. Bid index out of range."},
        {head + "#BEGIN_BIDDING_SEQUENCE 2 NORTH 0 ( -1 20 ) #END_BIDDING_SEQUENCE",
         "invalid database entry. Bid index out of range."},
        {head + "#BEGIN_BIDDING_SEQUENCE 99999999 NORTH 0 #END_BIDDING_SEQUENCE",
         "invalid database entry. Invalid number of calls."},
        {head + "#BEGIN_BIDDING_SEQUENCE 1 NORTH 4 #END_BIDDING_SEQUENCE",
         "invalid database entry. Invalid number of leading passes."},
        {head + constraint + "2 NORTH 0 7 } #END_HAND_CONSTRAINT", "invalid database entry"},
        {head + constraint + "2 { NORTHEAST 0 7 } #END_HAND_CONSTRAINT", "invalid database entry"},
        {head + constraint + "2 { NORTH 0 7 9 } #END_HAND_CONSTRAINT",
         "invalid database entry. Too many parameters for Constraint Type"},
        {head + constraint + "2 { NORTH 0 7 } #END_DEAL_SPEC", "invalid database entry"},
        {head + constraint + "36 { NORTH 0 7 } #END_HAND_CONSTRAINT",
         "invalid database entry. Constraint Type Not Recognized"},
        {head + constraint + "3 { NORTH 0 7 NOTRUMPS } #END_HAND_CONSTRAINT", "invalid database entry"},
        {head + constraint + "14 { NORTH NO_STOPPER FULL_STOPPER NOTRUMPS } #END_HAND_CONSTRAINT",
         "invalid database entry"},
        {head + constraint + "14 { NORTH NONE FULL_STOPPER CLUBS } #END_HAND_CONSTRAINT", "Invalid Stopper"},
        {head + constraint + "10 { NORTH YES } #END_HAND_CONSTRAINT", "Inavlid Boolean"},
        {head + "#BEGIN_CONVENTIONAL_RULE NORTH 5 SLOT_IS 24 #END_CONVENTIONAL_RULE", "invalid database entry."},
        {head + "#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 5 SLOT_WAS 3 #END_CONVENTIONAL_RULE",
         "invalid database entry."},
        {head + "#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 5 SLOT_IS 24 #END_DEAL_SPEC", "invalid database entry."},
        {head + "#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 500 SLOT_IS 3 #END_CONVENTIONAL_RULE",
         "invalid database entry."},
    };
    // The entries in kValid are all closed, so skipping the last one does not swallow the faulty
    // text behind it.
    for (const Case& c : cases) {
        // A good entry first: an error leaves no patterns at all.
        Read r(std::string(kValid) + c.text, {3});
        // Fatal, so the first case that is wrongly accepted ends the test; the streamed text tells
        // which one it was.
        ASSERT_NE(r.db.mError(), nullptr) << c.text;
        EXPECT_STREQ(r.db.mError(), c.error) << c.text;
        EXPECT_TRUE(r.db.m_dealPatterns.empty()) << c.text;
    }
}

TEST(ConvPracticeDB, TruncatedMissingOrUnreadableFileEndsWithAnError)
{
    // Cut inside a block: the read ends with an error instead of waiting for more.
    for (const char* cut : {"#BEGIN_DEAL_SPEC 3 1 FALSE 33 #BEGIN_BIDDING_SEQUENCE 3 SOUTH 0 ( 0 2",
                            "#BEGIN_DEAL_SPEC 3 1 FALSE 33 #BEGIN_HAND_CONSTRAINT 2 { NORTH 0",
                            "#BEGIN_DEAL_SPEC 3 1"}) {
        // The cuts fall after a call code, after the first of two bounds, and in the header before
        // the near-miss flag. In all three the next token is required.
        Read r(cut, {3});
        EXPECT_STREQ(r.db.mError(), "invalid database entry. Unexpected end of file.") << cut;
    }
    // An entry that ends with the file between blocks is complete.
    Read open("#BEGIN_DEAL_SPEC 3 1 FALSE 33 #BEGIN_HAND_CONSTRAINT 2 { NORTH 0 7 } #END_HAND_CONSTRAINT", {3});
    // Here the end comes where a new block or #END_DEAL_SPEC could follow, which mRead accepts.
    EXPECT_EQ(open.db.mError(), nullptr);
    EXPECT_EQ(open.db.m_dealPatterns.size(), 1u);

    CFixedLenVecPartnership2<sPairProfile> profiles;
    // The path constructor does not throw for a missing file; the reason is found in mError().
    CConvPracticeDB missing(kResources + "/CPractice/NoSuchFile", {3}, false, profiles);
    EXPECT_STREQ(missing.mError(), "Could not open the convention-practice database.");
    EXPECT_TRUE(missing.m_dealPatterns.empty());
}

// Serves a text, then fails every further read.
class CFailingBuffer : public std::streambuf {
public:
    // The buffer pointers must refer to the member, not to the parameter, which is gone after
    // construction.
    explicit CFailingBuffer(std::string text) : m_text(std::move(text))
    {
        // Offers the whole text as already buffered, so underflow is first called when the text is
        // used up.
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    }

protected:
    // The istream catches this exception and sets its bad bit, so the readers see a failed
    // extraction. The text thrown here differs from the one expected in mError(), so the test
    // would notice if it came through instead.
    int_type underflow() override { throw "disk error"; }

private:
    std::string m_text;
};

TEST(ConvPracticeDB, BothReadersStopAtAReadError)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    // The failure strikes in three places: inside a constraint block, while an entry of an
    // unselected type is skipped, and between entries. The blank at the end of each text completes
    // the last word, so the next read is the one that fails.
    for (const char* text : {"#BEGIN_DEAL_SPEC 3 1 FALSE 33 #BEGIN_HAND_CONSTRAINT 2 { NORTH 0 7 } ",
                             "#BEGIN_DEAL_SPEC 0 1 FALSE 33 skipped ", "words before any "}) {
        CFailingBuffer buffer(text);
        std::istream in(&buffer);
        CConvPracticeDB db(in, {3}, false, profiles);
        EXPECT_STREQ(db.mError(), "Could not read the convention-practice database.") << text;
        EXPECT_TRUE(db.m_dealPatterns.empty());
    }
    // The look-up has no error to report, so a read failure inside the text must give an empty
    // string and not the part read so far.
    CFailingBuffer buffer("1 \"A text that never ");
    std::istream in(&buffer);
    EXPECT_EQ(CConvPracticeStringDB::mGetStringFromStream(in, 1), "");
}

TEST(ConvPracticeStringDB, LooksUpTheTextOfASubtype)
{
    // In a raw string the backslash sequences stay two characters, as they are in the file. Entry
    // 2 has a number in its text, and entry 4 lacks its closing quote.
    const std::string file = R"(
1 "Open 1NT\twith 15-17 and\na balanced hand."
2 "Page 12 of the notes"
3 "Third text"
4 "A text cut short
)";
    // Each look-up gets a new stream, because the search consumes the one it is given.
    auto lookUp = [&](int subType) {
        std::istringstream in(file);
        return CConvPracticeStringDB::mGetStringFromStream(in, subType);
    };
    // Backslash sequences become tabs and newlines inside the text, blanks stay.
    EXPECT_EQ(lookUp(1), "Open 1NT\twith 15-17 and\na balanced hand.");
    // The search has to pass the texts of entries 1 and 2 to get here.
    EXPECT_EQ(lookUp(3), "Third text");
    // A number inside an open text is no entry number.
    EXPECT_EQ(lookUp(12), "");
    // Not in the file, or cut short by its end.
    EXPECT_EQ(lookUp(5), "");
    // The text runs to the end of the file without a closing quote, so nothing of it is returned.
    EXPECT_EQ(lookUp(4), "");
    EXPECT_EQ(CConvPracticeStringDB(kResources + "/CPractice/NoSuchFile").mGetStringFromSubType(1), "");
}

// Uses kResources, which is defined earlier in the same file and is therefore initialised first.
const std::string kShippedDatabase = kResources + "/CPractice/ConvPracticeDB";

// The profiles the practice window uses for a type: a type is offered when
// its convention can be selected, and turned on before deals are made.
CFixedLenVecPartnership2<sPairProfile> ProfilesPractising(int const& type)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    CBiddingConventionCard& card = profiles[NORTH_SOUTH].m_conventionCard;
    // Type 114 is kept away from the card calls. For it, and for a type that cannot be selected,
    // the profiles stay as new.
    if (type < 114 && card.mIsSelectableInConventionPractice(type)) card.mTurnOnDealGeneratorType(type);
    return profiles;
}

// Every entry of the shipped database is read when its type is
// practised (the card has the type's convention turned on), and describes a
// call the user makes as South.
TEST(ConvPracticeDB, ShippedDatabaseValidates)
{
    const std::string& path = kShippedDatabase;
    std::ifstream file(path);
    ASSERT_TRUE(file);
    // One counter for each type from 0 to 114, filled by a plain scan that does not use the reader
    // under test.
    std::vector<int> specsOfType(115, 0);
    for (std::string token; file >> token;)
        if (token == "#BEGIN_DEAL_SPEC" && file >> token) ++specsOfType[static_cast<size_t>(std::stoi(token))];
    const CConvPracticeStringDB texts(kResources + "/CPractice/StringDBEng");
    int total = 0;
    for (int type = 0; type <= 114; ++type) {
        SCOPED_TRACE(::testing::Message() << "type " << type);
        // New profiles for each type, because reading changes the East-West card and turning on a
        // convention changes the North-South one.
        CFixedLenVecPartnership2<sPairProfile> profiles = ProfilesPractising(type);
        // Near misses are asked for, since the scan above counted them as well.
        CConvPracticeDB db(path, {type}, true, profiles);
        ASSERT_EQ(db.mError(), nullptr);
        // An entry dropped by a failed rule makes the counts differ, so this also shows that the
        // rules agree with the card once the convention is on.
        ASSERT_EQ(static_cast<int>(db.m_dealPatterns.size()), specsOfType[static_cast<size_t>(type)]);
        for (const sDealPattern& p : db.m_dealPatterns) {
            SCOPED_TRACE(::testing::Message() << "subtype " << p.m_dealSubType);
            ++total;
            EXPECT_FALSE(p.m_constraints.empty());
            // The two shipped files must match: a subtype in the database needs a description in
            // the other file.
            EXPECT_FALSE(texts.mGetStringFromSubType(p.m_dealSubType).empty());
            ASSERT_FALSE(p.m_calls.empty());
            // The seats run from North 0 to West 3. A near miss with North first and 2 calls gives
            // (0 + 2) % 4 = 2, so South is next. Otherwise the last caller counts: South first
            // with 1 call gives (2 + 1 - 1) % 4 = 2.
            const int calls = static_cast<int>(p.m_calls.size());
            if (p.m_nearMiss) {
                // South is due to call next and should not make the convention call.
                EXPECT_EQ((p.m_firstCaller + calls) % 4, SOUTH);
            } else {
                // South makes the convention call, the last of the sequence.
                EXPECT_EQ((p.m_firstCaller + calls - 1) % 4, SOUTH);
                EXPECT_EQ(p.m_calls.back(), p.m_conventionCall);
            }
        }
    }
    // Without this an empty database would pass, as both counts would be 0 for each type.
    EXPECT_GT(total, 100);
}

// Every shipped entry can be dealt: some deal number meets all the
// constraints that need only the cards (those on the hand evaluation are
// judged during the auction and skipped here). Contradictory constraints, or
// ones so rare that the generator would search for ages, fail here.
TEST(ConvPracticeDB, ShippedSpecificationsCanBeDealt)
{
    // Points into the profiles and databases declared below, which must stay alive and in place
    // during the search.
    struct sPending {
        const sDealPattern* pattern;
        const CFixedLenVecPartnership2<sPairProfile>* profiles;
        std::vector<const CHandConstraint*> constraints;  // the latest failure first
    };
    // Held by pointer, so the objects keep their addresses while the vectors grow; the pending
    // entries point to them.
    std::vector<std::unique_ptr<CFixedLenVecPartnership2<sPairProfile>>> profiles;
    std::vector<std::unique_ptr<CConvPracticeDB>> databases;
    std::vector<sPending> pending;
    for (int type = 0; type <= 114; ++type) {
        // Kept for the search as well, since the constraints are judged with the same profiles the
        // entries were read with.
        profiles.push_back(std::make_unique<CFixedLenVecPartnership2<sPairProfile>>(ProfilesPractising(type)));
        databases.push_back(std::make_unique<CConvPracticeDB>(kShippedDatabase, std::vector<eDGDealType>{type},
                                                              true, *profiles.back()));
        ASSERT_EQ(databases.back()->mError(), nullptr);
        for (const sDealPattern& p : databases.back()->m_dealPatterns) {
            // An entry left without constraints after the filter below is met by the first deal.
            sPending entry{&p, profiles.back().get(), {}};
            for (const CHandConstraint* c : p.m_constraints)
                if (!c->mUsesHandEvaluationData()) entry.constraints.push_back(c);
            pending.push_back(std::move(entry));
        }
    }
    // An empty evaluation will do, because the constraints that use it were filtered out above.
    const sHandEvaluationData evaluation{};
    // A bound well above what the rarest entry needs; the search
    // stops as soon as every entry has a deal.
    for (long number = 1; number <= 3000000 && !pending.empty(); ++number) {
        const CDeal deal(number);
        // Each vulnerability in turn, for constraints that ask for one.
        const CFixedLenVecPartnership2<bool> vulnerable((number & 1) != 0, (number & 2) != 0);
        // The predicate returns true for an entry whose constraints all fit, which removes it from
        // the search. It also reorders the constraints of those that stay.
        std::erase_if(pending, [&](sPending& entry) {
            for (size_t i = 0; i < entry.constraints.size(); ++i) {
                if (!entry.constraints[i]->mDealFitsConstraint(deal, number, *entry.profiles, evaluation,
                                                               vulnerable)) {
                    // Moves the failed constraint to the front, so that it is tried first on the
                    // next deal and a hard one rejects quickly. The order does not affect the
                    // result, as all of them must hold.
                    std::swap(entry.constraints[i], entry.constraints[0]);
                    return false;
                }
            }
            return true;
        });
    }
    // Whatever is left found no deal within the bound. Each is reported on its own, so one run
    // shows all of them.
    for (const sPending& entry : pending)
        ADD_FAILURE() << "no deal for type " << entry.pattern->m_dealType << ", subtype "
                      << entry.pattern->m_dealSubType;
}

}  // namespace

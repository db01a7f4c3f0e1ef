// Writes the seed corpus of the fuzz targets with the project's own writers:
// make_fuzz_seeds <folder> fills <folder>/<target>/ with a few valid inputs.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/bidding/core/call_info.h"
#include "engine/model/deal_text.h"
#include "engine/model/vector_of_digits.h"
#include "engine/profiles/bidding_convention_card.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/bridge_match.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/master_statistics.h"
#include "engine/scoring/score_file.h"
#include "engine/scoring/tournament_session.h"
#include "fuzz/match_fixture.h"
#include "fuzz/pair_profile_files.h"
#include "fuzz/tournament_fixture.h"
#include "kit/preferences.h"
#include "kit/property_list.h"
#include "orvell/base/orvell_options.h"
#include "orvell/practice/deal_list_file.h"

namespace {

// All seed paths hang off this root, which main sets from its argument before it runs the seed
// functions. Most of those build a value in memory, let the project's writer render it through
// Text and hand the string to Seed. Where a writer wants a path, the function writes into the
// target's folder itself and then removes leftover helper files, because a fuzzer takes every file
// in a corpus folder as an input.
std::filesystem::path g_folder;

// Seed("deal_text", 1, ...) writes deal_text/seed-1. Using a number twice for one target replaces
// the earlier seed, and a second run overwrites rather than appends. Binary mode keeps null bytes
// and line ends exactly as given.
void Seed(const std::string& target, int n, const std::string& content)
{
    const std::filesystem::path folder = g_folder / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ("seed-" + std::to_string(n)), std::ios::binary | std::ios::trunc) << content;
}

// The stream is rendered at once, so callers may go on changing an object they captured by
// reference without touching seeds already taken.
template <typename Write>
std::string Text(Write write)
{
    std::ostringstream out;
    write(out);
    return out.str();
}

std::string DealNumberText(long n)
{
    CVectorOfDigits number;
    CDeal(n).mComputeNewDealNumber(number);
    return number.mGetString();
}

void DealSeeds()
{
    Seed("deal_text", 1, FormatPbnDeal(CDeal(1L)));
    Seed("deal_text", 2, "\"" + FormatPbnDeal(CDeal(2L)) + "\"");
    // A partial deal: from East clockwise, each hand holds a single spade and three empty suits.
    Seed("deal_text", 3, "E:A... K... Q... J...");
    Seed("deal_number", 1, DealNumberText(1));
    // This has more digits than a 64-bit integer can hold, so deal numbers travel as digit
    // strings.
    Seed("deal_number", 2, "53644737765488792839237440000");
    Seed("deal_number", 3, "00000000000000000000000000001");
    Seed("deal_number", 4, "2147483647");
}

// Derives a varied but repeatable record from n. For n = 2 the level is 3, the contract 3 * 16 + 2
// = 50 and the tricks 3 + 6 - 0 = 9, just made; an odd n gives one trick fewer, so one down. The
// raw score runs from -200 to 200 in steps of 50 and isn't computed from the contract.
sSingleDealStatistic Record(int n)
{
    sSingleDealStatistic r;
    r.m_dealerPosition = n % 4;
    r.m_scoreType = static_cast<eDealScoreType>(n % 7);
    const int level = 1 + n % 7;
    r.m_contract = level * 16 + n % 5;
    r.m_declarerPosition = static_cast<eRelativePosition>(n % 4);
    r.m_doubling = static_cast<eContractDoubling>(n % 3);
    r.m_tricks = level + 6 - n % 2;
    r.m_rawScore = (n % 9 - 4) * 50;
    return r;
}

void ScoringSeeds()
{
    auto statistics = std::make_unique<CMasterStatistics>();
    // Taken before anything is enabled or added, so this seed is the untouched state and seed 2
    // the filled one.
    Seed("statistics", 1, Text([&](std::ostream& out) { statistics->mWriteToFileStream(out); }));
    statistics->m_enabled = true;
    for (int n = 1; n <= 3; ++n) statistics->mAddDealStatistic(Record(n));
    Seed("statistics", 2, Text([&](std::ostream& out) { statistics->mWriteToFileStream(out); }));

    CRubberScore rubber;
    Seed("score_file", 1, Text([&](std::ostream& out) { CScoreFile::mWrite(out, rubber); }));
    // Ten tricks in 3NT is one over, seven in two hearts doubled is one down, and ten in four
    // spades is just made. The first and third each score a game for North-South, which completes
    // a rubber.
    rubber.mNewResult(NORTH, 3, NOTRUMP, 10, UNDOUBLED, CDeal(1L));
    rubber.mNewResult(EAST, 2, HEARTS, 7, DOUBLED, CDeal(2L));
    rubber.mNewResult(SOUTH, 4, SPADES, 10, UNDOUBLED, CDeal(3L));
    Seed("score_file", 2, Text([&](std::ostream& out) { CScoreFile::mWrite(out, rubber); }));
    CDuplicateScore duplicate;
    duplicate.mNewResult(NORTH, 4, SPADES, 10, UNDOUBLED, true, false);
    duplicate.mNewResult(NORTH, 4, SPADES, 9, UNDOUBLED, true, false);
    duplicate.mNewResult(WEST, 1, CLUBS, 8, UNDOUBLED, true, false);
    Seed("score_file", 3, Text([&](std::ostream& out) { CScoreFile::mWrite(out, duplicate); }));
}

void TournamentSeeds()
{
    CFixedLenVecPlayer4<CMasterStatistics> statistics;
    CTournamentSession session(true, kFuzzTournamentScoreText, "", TOURNAMENT_BUTLER_IMPS, statistics);
    session.m_humanPairName = "Ann and Bob";
    // The session isn't rebuilt between rounds, so the three saves are successive states of one
    // tournament, after scores of 420, -100 and 420.
    for (int n = 1; n <= 3; ++n) {
        session.mPutNewHumanScoreTemp(n == 2 ? -100 : 420);
        Seed("tournament_save", n, session.mSaveText());
    }
}

void ProfileSeeds()
{
    const CBiddingConventionCard card;
    Seed("convention_card", 1, Text([&](std::ostream& out) { out << card; }));
    const sPairProfile profile;
    Seed("signal_block", 1, Text([&](std::ostream& out) { profile.mWriteNewSignalChoicesToCurrentStreamLocation(out); }));
    // One byte per older setting, value + 1 (the target reads byte % 10 - 1).
    std::string settings;
    // The three arrays must be written in the order the target fills them, or values land in other
    // settings. A setting of -1 becomes byte 0, which reads back as 0 % 10 - 1 = -1; the round
    // trip is exact for settings from -1 to 8.
    for (int setting : profile.m_aOldSignalsAgainstSuit) settings += static_cast<char>(setting + 1);
    for (int setting : profile.m_aOldSignalsAgainstNT) settings += static_cast<char>(setting + 1);
    for (int setting : profile.m_aOldSignalsGeneral) settings += static_cast<char>(setting + 1);
    Seed("profile_conversion", 1, settings);
}

void StreamRecordSeeds()
{
    CMeaning meaning;
    meaning.m_TP = {12, 14};
    meaning.m_length[HEARTS] = {5, 6};
    meaning.m_strainShown[HEARTS] = true;
    meaning.m_contradictions = 1;
    // The prefix, 0 to 3, differs for each of the four kinds of record. It has to be a char: as a
    // string literal, "\0" would add nothing.
    Seed("stream_records", 1, '\0' + Text([&](std::ostream& out) { meaning.mWriteToStream(out); }));
    CCallInfo info;
    info.m_alternatives.push_back(meaning);
    info.m_denied.push_back(CMeaning());
    // Level times 16 plus strain, the same coding as the contract in Record: 35 is level 2, strain
    // 3.
    info.m_call = 16 * 2 + 3;
    info.m_forcing = true;
    // The qualified calls write just the named base part of the same object, while the plain call
    // for seed 4 writes the whole call info.
    Seed("stream_records", 2, '\1' + Text([&](std::ostream& out) { info.CInterpretation::mWriteToStream(out); }));
    Seed("stream_records", 3, '\2' + Text([&](std::ostream& out) { info.CEngineCallInfo::mWriteToStream(out); }));
    Seed("stream_records", 4, '\3' + Text([&](std::ostream& out) { info.mWriteToStream(out); }));
}

void DealLibrarySeeds()
{
    sDealRecord record;
    // Assigns the deal part alone, so the name and description are independent of it. Below, the
    // second deal therefore goes out under the same name and description.
    static_cast<CDeal&>(record) = CDeal(1L);
    record.m_dealName = "Deal 1";
    record.m_description = "A seed";
    std::string bytes;
    if (record.mEncode(bytes)) Seed("deal_library", 1, bytes);
    const std::filesystem::path library = g_folder / "deal_library" / "seed-2";
    // The writer appends, so a file left by an earlier run would otherwise grow by two records
    // each time.
    std::filesystem::remove(library);
    record.mAppendToPPLFile(library.string());
    static_cast<CDeal&>(record) = CDeal(2L);
    record.mAppendToPPLFile(library.string());
}

void BridgeMatchSeeds()
{
    CBridgeMatch match(2, 77, "123", true, MATCH_SCORING_BOARD_A_MATCH, "Ann");
    match.mAddPlayer(CBridgeMatch::kComputerName);
    for (int player = 0; player < 2; ++player) {
        match.m_info.m_players[player].m_boardsPlayed = 2;
        match.m_info.m_players[player].m_boardScores = {420, -50};
    }
    const std::filesystem::path seed = g_folder / "bridge_match" / "seed-1";
    std::filesystem::create_directories(seed.parent_path());
    // The match file alone: the target puts its own companion beside its input,
    // so the seed leaves out the line naming the digest of the saved companion.
    if (match.mSaveMatchInfo(seed.string()) != MATCH_FILE_OK) return;
    std::filesystem::remove(CBridgeMatch::uCompanionPath(seed.string()));
    std::string text;
    {
        // The inner block closes the file before it is reopened for truncation below.
        std::ifstream in(seed, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Drops the last line. The search starts one character before the final newline and so finds
    // the one ending the line before: in "a\nb\n" it starts at index 2, finds index 1 and leaves
    // "a\n".
    text.erase(text.rfind('\n', text.size() - 2) + 1);
    std::ofstream(seed, std::ios::binary | std::ios::trunc) << text;
}

void OptionsSeeds()
{
    const std::filesystem::path settings = g_folder / "options_file" / "seed-settings.ini";
    std::filesystem::create_directories(settings.parent_path());
    QVariantMap properties;
    {
        // The store and the options end with this block, before their settings file is removed;
        // the properties are declared outside it because they are written afterwards.
        NPreferences store(QString::fromStdString(settings.string()));
        store.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
        COrvellOptions options(store, GUI_LANG_ENGLISH);
        options.SetChallengeDealPlayed("Seed.dat", 3);
        options.EncodeProperties(properties);
    }
    std::filesystem::remove(settings);
    QByteArray bytes;
    QString error;
    if (NPropertyList::Write(properties, bytes, &error)) Seed("options_file", 1, bytes.toStdString());
}

void MatchCompanionSeeds()
{
    // The companion of the match the target reads it with.
    const std::filesystem::path match = g_folder / "match_companion" / "seed-match";
    std::filesystem::create_directories(match.parent_path());
    if (FuzzCompanionMatch()->mSaveMatchInfo(match.string()) != MATCH_FILE_OK) return;
    // The target saves a match from the same fixture, so this companion belongs to the match file
    // it will lie beside. A change to the fixture calls for new seeds.
    std::filesystem::rename(CBridgeMatch::uCompanionPath(match.string()), match.parent_path() / "seed-1");
    std::filesystem::remove(match);
}

void TournamentScoreSeeds()
{
    Seed("tournament_score_file", 1, kFuzzTournamentScoreText);
}

void DealListSeeds()
{
    const std::filesystem::path list = g_folder / "deal_list" / "seed-1";
    std::filesystem::create_directories(list.parent_path());
    uWriteDealList(list.string(), {uDealListEntry(1), uDealListEntry(77), uDealListEntry(2147483647)});
    // Mixes line shapes: leading blanks with trailing letters, a CRLF end, a negative number, an
    // empty line, 300 digits, and a last line without a newline.
    Seed("deal_list", 2, "  12abc\r\n-5\n\n" + std::string(300, '7') + "\n42");
}

void PairProfileSeeds()
{
    sPairProfile profile;
    profile.m_conventionCard.mSet(BIDDING_SYSTEM, ACOL, false);
    profile.m_overcallingRiskiness = 2;
    profile.m_aOldSignalsGeneral[6] = 1;
    // Must follow the change to the older settings, since the new choices are derived from them.
    profile.mSetNewSignalsBasedOnOldSignals();
    for (int trick = 0; trick < 12; ++trick) profile.m_playingLevel.m_aTrickLevels[trick] = trick;
    profile.m_doubleDummyCardplay = true;
    // Called for its side effect: it points the user data and resources folders at a temporary
    // directory before any profile is saved.
    FuzzProfilesFolder();
    for (const char* target : {"pair_profile", "levels_file"}) std::filesystem::create_directories(g_folder / target);
    const auto at = [](const char* target, const char* name) {
        return NFile(QString::fromStdString((g_folder / target / name).string()));
    };
    OrvellFileUtils::SavePairProfile(at("pair_profile", "seed-1"), sPairProfile());
    OrvellFileUtils::SavePairProfile(at("pair_profile", "seed-2"), profile);
    OrvellFileUtils::SavePairProfileLevels(at("levels_file", "seed-1"), sPairProfile());
    OrvellFileUtils::SavePairProfileLevels(at("levels_file", "seed-2"), profile);
}

void ChartAndFeedSeeds()
{
    // A root with a yes-link right to a box and a no-line down to a box that
    // hands over to another chart.
    Seed("flowchart_drawing", 1,
         "head\nhead\n1\nIntro line\n3\n2\nRoot\nquestion?\n1\nroot comment\n\n1\nCall\n1\ncall comment\n\n"
         "1\nOn\n1\nhand comment\nConstr1\n3\n0 0 0 0 0 1 0\n1 1 0 0 0 -1 -1\n2 0 3 0 0 -1 -1\n"
         "2\n0 0 0 0 0 0 1\n0 0 0 0 0 0 2\n");
    // The versions 1.10 and 1.9b2 order differently as text than by numeric parts, and the second
    // item carries a version alone.
    Seed("update_feed", 1,
         "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:appCast=\"https://example.org/appcast\"><channel>"
         "<title>Orvell</title><item><title>Orvell 1.10</title><appCast:updateVersion>1.10</appCast:updateVersion>"
         "<appCast:updateVersionName>1.10</appCast:updateVersionName><appCast:selfInstall>true</appCast:selfInstall>"
         "<enclosure url=\"https://example.org/orvell-1.10.tar.gz\" length=\"1234\"/>"
         "<description>Notes</description></item><item><appCast:updateVersion>1.9b2</appCast:updateVersion></item>"
         "</channel></rss>");
    Seed("message_feed", 1,
         "<?xml version=\"1.0\"?>\n<rss version=\"2.0\">\n<channel>\n  <line1>New lessons</line1>\n"
         "  <line2>Play today &amp; tomorrow</line2>\n</channel>\n</rss>\n");
}

}  // namespace

int main(int argc, char** argv)
{
    // Without exactly one argument nothing is written and the exit code is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <folder>\n");
        return 2;
    }
    g_folder = argv[1];
    DealSeeds();
    ScoringSeeds();
    TournamentSeeds();
    ProfileSeeds();
    StreamRecordSeeds();
    DealLibrarySeeds();
    BridgeMatchSeeds();
    OptionsSeeds();
    MatchCompanionSeeds();
    TournamentScoreSeeds();
    DealListSeeds();
    PairProfileSeeds();
    ChartAndFeedSeeds();
    return 0;
}

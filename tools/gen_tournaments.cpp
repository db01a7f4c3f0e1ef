// Writes the shipped tournaments and the challenge set from the engine's own
// deals and results.
//
// Each tournament session is a few boards dealt from fixed deal numbers, with
// the board number's dealer and vulnerability. The field's results are the
// engine's own: each board is bid and played at every table of the field by
// the computer, the partnerships of each table with their own riskiness in
// the auction, and North-South's score at each table is that pair's result.
// A session is written as its deal file (a deal library: "<base>d.ppl"), its
// score file ("<base>s.dat"), its scoring method ("<base>s.typ"), and the
// tournament file lists its sessions.
//
// The challenge set is a deal library of deals that the engine's own pairs
// bid to a contract declared by South: each keeps the engine's auction (the
// person must find the same calls) and no play, with a commentary saying how
// many tricks the engine's declarer took.
//
// Usage: gen_tournaments RESOURCES_FOLDER
// (writes RESOURCES_FOLDER/BuiltInTournaments and RESOURCES_FOLDER/Challenges)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/generation/contract_guess.h"
#include "engine/model/calls.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/raw_score.h"
#include "engine/supervisor/private_table.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string const& text) {
    std::fprintf(stderr, "gen_tournaments: %s\n", text.c_str());
    std::exit(1);
}

// The seat and vulnerability of a board by its number, as on duplicate boards.
struct sBoardConditions {
    ePlayer dealer;
    bool nsVulnerable;
    bool ewVulnerable;
};
sBoardConditions BoardConditions(int board) {
    static constexpr bool kNs[16] = {false, true, false, true, true, false, true, false,
                                     false, true, false, true, true, false, true, false};
    static constexpr bool kEw[16] = {false, false, true, true, false, true, true, false,
                                     true, true, false, false, true, false, false, true};
    int const i = (board - 1) % 16;
    return {static_cast<ePlayer>((board - 1) % 4), kNs[i], kEw[i]};
}

// One partnership of the field: how hard it thinks in the play (its playing
// level for the lead and every trick) and how much it risks in the auction.
struct sFieldPair {
    int level;
    int risk;
};
// One table of the field.
struct sFieldTable {
    sFieldPair ns;
    sFieldPair ew;
};

sPairProfile FieldProfile(sFieldPair pair) {
    sPairProfile profile = ContractGuessProfile();
    profile.m_overcallingRiskiness = profile.m_preemptingRiskiness = profile.m_openingRiskiness = pair.risk;
    // The auction by rules; the play searched at the pair's level.
    profile.m_playingLevel.m_biddingLevel = 0;
    profile.m_playingLevel.m_openingLeadLevel = pair.level;
    for (int t = 0; t < 12; ++t) profile.m_playingLevel.m_aTrickLevels[t] = pair.level;
    profile.m_refineAtLevelZero = pair.level > 0;
    return profile;
}

struct sPlayed {
    int nsScore = 0;
    int contract = 0;
    ePlayer declarer = NO_PLAYER;
    int declarerTricks = 0;
};

// The board bid and played by the computer at one table.
sPlayed PlayAtTable(CDeal const& deal, sBoardConditions const& conditions, sFieldTable const& seats, sDealRecord* record) {
    CFixedLenVecPartnership2<sPairProfile> const profiles(FieldProfile(seats.ns), FieldProfile(seats.ew));
    std::unique_ptr<CTableSupervisor> table = MakePrivateTable(RAW_SCORING, profiles);
    CThreadCommunicator communicator;
    PlayDealOnPrivateTable(*table, deal, conditions.dealer, conditions.nsVulnerable, conditions.ewVulnerable, sContract(),
                           communicator);
    sPlayed played;
    played.contract = table->m_contract;
    played.declarer = table->m_declarer;
    if (played.contract > 0 && played.declarer >= NORTH && played.declarer <= WEST) {
        int const side = played.declarer == NORTH || played.declarer == SOUTH ? NORTH_SOUTH : EAST_WEST;
        played.declarerTricks = table->m_tricksWon[side];
        played.nsScore = CRawScore::mRawScore(played.declarer, BID_LEVEL(played.contract), table->m_trump,
                                              played.declarerTricks, table->m_doubling, conditions.nsVulnerable,
                                              conditions.ewVulnerable);
    }
    if (record != nullptr && record->mReadFromTableSupervisor(*table) != DEAL_RECORD_OK) Fail("a played deal reads back badly");
    return played;
}

// The deal of a 32-bit deal number.
CDeal DealOfNumber(long number) {
    CFixedLenVecPartnership2<sPairProfile> const profiles(FieldProfile({0, 0}), FieldProfile({0, 0}));
    std::unique_ptr<CTableSupervisor> table = MakePrivateTable(RAW_SCORING, profiles);
    CThreadCommunicator communicator;
    DealNumberOnPrivateTable(*table, number, communicator);
    return table->m_deal;
}

// A result line: pair number in characters 0-2, North-South's score in 3-6
// (East-West's in 8-11 when North-South's is negative), "PASS" when passed out.
std::string ResultLine(int pair, sPlayed const& played) {
    char line[32];
    if (played.contract <= 0) {
        std::snprintf(line, sizeof line, "%3dPASS     ", pair);
    } else if (played.nsScore >= 0) {
        std::snprintf(line, sizeof line, "%3d%4d     ", pair, played.nsScore);
    } else {
        std::snprintf(line, sizeof line, "%3d     %4d", pair, -played.nsScore);
    }
    return line;
}

void WriteText(fs::path const& path, std::string const& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + path.string());
}

struct sSessionRecipe {
    std::string title;
    std::string base;  // the session's files: base + "d.ppl", "s.dat", "s.typ", "s.sav"
    long firstDealNumber;
    int boards;
    char method;  // 'm' matchpoints, 'b' Butler IMPs, 'c' cross-IMPs
};

struct sTournamentRecipe {
    std::string fileName;
    std::vector<sSessionRecipe> sessions;
};

// The field: eight pairs, each sitting North-South at its own table.
constexpr sFieldTable kField[] = {{{1, 0}, {0, 0}}, {{1, 1}, {0, 2}}, {{0, 0}, {1, 1}}, {{1, 2}, {1, 0}},
                                  {{0, 2}, {1, 2}}, {{1, 0}, {1, 2}}, {{0, 1}, {0, 1}}, {{1, 1}, {1, 0}}};
constexpr int kFieldPairs = static_cast<int>(std::size(kField));

void WriteSession(fs::path const& folder, sSessionRecipe const& session) {
    fs::path const deals = folder / (session.base + "d.ppl");
    fs::remove(deals);
    std::ostringstream scores;
    // Boards, pairs, an unused field and the heading; two strata: pairs 4-6 are B, 7-8 C.
    scores << session.boards << ' ' << kFieldPairs << " 0 " << session.title << '\n';
    scores << "2\n1 3 4 5 6\n2 2 7 8\n";
    scores << session.title << '\n';
    for (int b = 1; b <= session.boards; ++b) {
        sBoardConditions const conditions = BoardConditions(b);
        CDeal const deal = DealOfNumber(session.firstDealNumber + b - 1);
        sDealRecord record;
        static_cast<CDeal&>(record) = deal;
        record.m_dealer = conditions.dealer;
        record.m_vulnerability[NORTH_SOUTH] = conditions.nsVulnerable;
        record.m_vulnerability[EAST_WEST] = conditions.ewVulnerable;
        record.m_dealName = "Board " + std::to_string(b);
        if (record.mAppendToPPLFile(deals.string()) != DEAL_RECORD_OK) Fail("cannot write " + deals.string());
        scores << "Board " << b << "\nPair  NS   EW\n";
        for (int pair = 1; pair <= kFieldPairs; ++pair) {
            scores << ResultLine(pair, PlayAtTable(deal, conditions, kField[pair - 1], nullptr)) << '\n';
        }
    }
    WriteText(folder / (session.base + "s.dat"), scores.str());
    WriteText(folder / (session.base + "s.typ"), std::string(1, session.method) + "\n");
}

void WriteTournament(fs::path const& folder, sTournamentRecipe const& tournament) {
    std::ostringstream list;
    list << tournament.sessions.size() << '\n';
    for (sSessionRecipe const& session : tournament.sessions) {
        list << session.title << '\n' << session.base << "d.ppl\n";
        WriteSession(folder, session);
    }
    WriteText(folder / tournament.fileName, list.str());
}

char const* const kSeatNames[] = {"North", "East", "South", "West"};
char const kStrainLetters[] = {'C', 'D', 'H', 'S', 'N'};

std::string ContractName(int contract) {
    std::string text = std::to_string(BID_LEVEL(contract));
    int const strain = BID_STRAIN(contract);
    text += strain == NOTRUMP ? std::string("NT") : std::string(1, kStrainLetters[strain]);
    return text;
}

// Deals from consecutive numbers whose engine auction ends in a contract
// declared by South, up to the count asked for.
void WriteChallenges(fs::path const& folder, long firstNumber, int count) {
    std::string const setName = "orvellchallenges1.ppl";
    fs::path const deals = folder / setName;
    fs::remove(deals);
    int found = 0;
    for (long number = firstNumber; found < count && number < firstNumber + 400; ++number) {
        CDeal const deal = DealOfNumber(number);
        sBoardConditions const conditions = BoardConditions(found + 1);
        sDealRecord record;
        sPlayed const played = PlayAtTable(deal, conditions, {{0, 0}, {0, 0}}, &record);
        if (played.contract <= 0 || played.declarer != SOUTH || BID_LEVEL(played.contract) < 2 ||
            record.m_numberOfCalls > sDealRecord::kStoredCalls) {
            continue;
        }
        ++found;
        // The auction is kept, the play is the person's.
        record.m_currentTrick = 0;
        record.m_cardsInCurrentTrick = 0;
        record.m_plays = CFixedLenVec13By4<sCard>();
        record.m_lastCriticalTrick = 0;
        record.m_dealName = "Deal " + std::to_string(found);
        int const needed = BID_LEVEL(played.contract) + 6;
        record.m_description = ContractName(played.contract) + " by South";
        std::ostringstream commentary;
        commentary << "The auction ends in " << ContractName(played.contract) << " by South, and you are the declarer. "
                   << "You need " << needed << " tricks. When the engine played this deal for itself, its declarer took "
                   << played.declarerTricks << " tricks";
        if (played.declarerTricks >= needed) {
            commentary << " and made the contract";
        } else {
            commentary << " and went down " << needed - played.declarerTricks;
        }
        commentary << ". Plan the play before you play to the first trick.";
        record.m_commentary = commentary.str();
        if (record.m_commentary.size() > sDealRecord::kCommentaryBytes) Fail("a commentary is too long");
        if (record.mAppendToPPLFile(deals.string()) != DEAL_RECORD_OK) Fail("cannot write " + deals.string());
        std::printf("challenge %d: deal %ld, %s by %s, %d tricks\n", found, number, ContractName(played.contract).c_str(),
                    kSeatNames[played.declarer], played.declarerTricks);
    }
    if (found < count) Fail("too few challenge deals found");
    WriteText(folder / "ChallengesList", "1\nOrvell Challenges: Declarer Play\n" + setName + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fail("usage: gen_tournaments RESOURCES_FOLDER");
    fs::path const resources(argv[1]);
    fs::path const tournaments = resources / "BuiltInTournaments";
    fs::path const challenges = resources / "Challenges";
    fs::create_directories(tournaments);
    fs::create_directories(challenges);

    std::vector<sTournamentRecipe> const recipes = {
        {"orvellspring26.ses",
         {{"Spring 2026 Club Pairs, First Session", "os26a", 1000001, 4, 'm'},
          {"Spring 2026 Club Pairs, Second Session", "os26b", 1000101, 4, 'm'}}},
        {"orvellbutler26.ses", {{"Butler Open Selection, Qualifying", "ob26a", 2000001, 4, 'b'}}},
        {"orvellcross26.ses", {{"Cross-IMP Pairs, Final", "oc26a", 3000001, 4, 'c'}}},
    };
    for (sTournamentRecipe const& recipe : recipes) {
        WriteTournament(tournaments, recipe);
        std::printf("wrote %s\n", recipe.fileName.c_str());
    }
    WriteChallenges(challenges, 4000001, 4);
    return 0;
}

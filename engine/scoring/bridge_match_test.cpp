#include "engine/scoring/bridge_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/model/deal_text.h"
#include "engine/model/file_replacement.h"
#include "engine/scoring/deal_record_test_support.h"

namespace {

// A deal record of deal number n, the way a finished board is stored.
sDealRecord Board(long n) {
    sDealRecord record;
    static_cast<CDeal&>(record) = CDeal(n);
    record.m_dealer = static_cast<ePlayer>(n % 4);
    record.m_partScore[0] = 60;
    record.m_lastCriticalTrick = 7;
    return record;
}

// A match of the boards, one player for each list of scores.
CBridgeMatch Match(std::vector<std::vector<int>> const& scores, eMatchScoringType scoring = MATCH_SCORING_IMPS) {
    CBridgeMatch match(static_cast<int>(scores.front().size()), 77, "123456789012345678901234567", false, scoring, "Ann");
    for (std::size_t p = 0; p < scores.size(); ++p) {
        if (p > 0) match.mAddPlayer(p == 1 ? CBridgeMatch::kComputerName : "Player " + std::to_string(p));
        for (std::size_t b = 0; b < scores[p].size(); ++b) match.mStoreDealRecord(Board(77 + static_cast<long>(b)), scores[p][b]);
    }
    return match;
}

std::vector<std::string> Lines(std::string const& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class BridgeMatchFile : public ScratchFolder {};

// A saved match reads back as it was: the header, every player's name (cut to
// 15 bytes, never inside a character), scores (East-West's negative) and
// records (titled as match deals, part scores and critical trick cleared),
// the closing line cut to 539 bytes; the companion holds player 0's boards first.
TEST_F(BridgeMatchFile, ASavedMatchReadsBackAsItWas) {
    CBridgeMatch match = Match({{420, -50, 110, 0}, {-100, 620, 110, -1430}}, MATCH_SCORING_TOTAL_POINTS);
    match.m_info.m_batchReplay = true;
    match.m_info.m_players[0].m_name = "Abcdefghijklmnopqrst";
    match.mAddPlayer("Anna-Kathrin M\xc3\xbcller");  // the u-umlaut is bytes 15 and 16
    for (int b = 0; b < 4; ++b) match.mStoreDealRecord(Board(77 + b), 10 * b);
    match.m_info.m_comment = std::string(600, 'c');
    std::string const path = Path("BridgeMatch");
    ASSERT_EQ(match.mSaveMatchInfo(path), MATCH_FILE_OK);

    std::vector<std::string> const lines = Lines(Bytes(path));
    // After the closing line, the line that ties the companion to the file.
    ASSERT_EQ(lines.size(), 7u + 3 * (2 + 4) + 2);
    EXPECT_EQ(lines[0], "150001");
    EXPECT_EQ(lines[7], "Abcdefghijklmno");
    EXPECT_EQ(lines[19], "Anna-Kathrin M");
    EXPECT_EQ(lines[lines.size() - 2], std::string(539, 'c'));
    EXPECT_EQ(lines.back().substr(0, 6), CBridgeMatch::kCompanionDigestTag);
    EXPECT_EQ(lines.back().size(), 6u + 16);
    EXPECT_EQ(Bytes(CBridgeMatch::uCompanionPath(path)).size(), 2u + 12 * sDealRecord::kRecordSize);

    CBridgeMatch loaded;
    ASSERT_EQ(loaded.mLoadMatchInfo(path), MATCH_FILE_OK);
    sMatchInfo const& info = loaded.m_info;
    EXPECT_EQ(info.m_numBoards, 4);
    EXPECT_EQ(info.m_numPlayers, 3);
    EXPECT_EQ(info.m_startDealNumber, 77);
    EXPECT_EQ(info.m_startNewDealNumber.mGetString(), "123456789012345678901234567");
    EXPECT_TRUE(info.m_batchReplay);
    EXPECT_EQ(info.m_scoringType, MATCH_SCORING_TOTAL_POINTS);
    EXPECT_EQ(info.m_comment, std::string(539, 'c'));
    ASSERT_EQ(info.m_players.size(), 3u);
    EXPECT_EQ(loaded.mGetPlayerName(1), CBridgeMatch::kComputerName);
    EXPECT_TRUE(loaded.mComputerHasPlayed());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(loaded.mGetPlayerBoardsPlayed(p), 4);
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(testing::Message() << "player " << p << " board " << b);
            EXPECT_EQ(loaded.mGetPlayerBoardScore(p, b), match.mGetPlayerBoardScore(p, b));
            sDealRecord const record = loaded.mGetPlayerBoardDealRecord(p, b);
            EXPECT_EQ(static_cast<CDeal const&>(record), CDeal(77L + b));
            EXPECT_EQ(record.m_partScore[0], 0);
            EXPECT_EQ(record.m_lastCriticalTrick, 0);
            EXPECT_EQ(record.m_description, CBridgeMatch::kRecordTitle);
        }
    }

    // Loaded, joined by a new player who plays every board, and saved under
    // the same name: the new player's records follow the others'.
    loaded.mAddPlayer("Dan");
    EXPECT_EQ(loaded.m_info.m_numPlayers, 4);
    EXPECT_EQ(loaded.mGetPlayerBoardsPlayed(3), 0);
    EXPECT_FALSE(loaded.mCurrentPlayerDone());
    for (int b = 0; b < 4; ++b) loaded.mStoreDealRecord(Board(77 + b), -b);
    EXPECT_TRUE(loaded.mCurrentPlayerDone());
    ASSERT_EQ(loaded.mSaveMatchInfo(path), MATCH_FILE_OK);
    CBridgeMatch again;
    ASSERT_EQ(again.mLoadMatchInfo(path), MATCH_FILE_OK);
    EXPECT_EQ(again.mGetPlayerName(3), "Dan");
    EXPECT_EQ(again.mGetPlayerBoardScore(3, 3), -3);
    sDealRecord stored;
    ASSERT_EQ(stored.mReadFromPPLFile(CBridgeMatch::uCompanionPath(path), 3 * 4 + 2), DEAL_RECORD_OK);
    EXPECT_EQ(static_cast<CDeal const&>(stored), CDeal(79L));
}

// A match is saved with as many players as the loader takes; one more is
// refused before anything is written, the saved pair left as it was.
TEST_F(BridgeMatchFile, ASaveStopsAtTheMostPlayersTheLoaderTakes) {
    std::string const path = Path("Crowded");
    CBridgeMatch match = Match({{420}});
    while (match.m_info.m_numPlayers < CBridgeMatch::kMaxPlayers) {
        match.mAddPlayer("Next");
        match.mStoreDealRecord(Board(77), 100);
    }
    struct Case {
        int players;
        int result;
    };
    for (Case const c : {Case{CBridgeMatch::kMaxPlayers, MATCH_FILE_OK}, Case{CBridgeMatch::kMaxPlayers + 1, MATCH_FILE_BAD_VALUE}}) {
        SCOPED_TRACE(c.players);
        if (match.m_info.m_numPlayers < c.players) {
            match.mAddPlayer("One too many");
            match.mStoreDealRecord(Board(77), 100);
        }
        std::string const before = Bytes(path);
        std::string const companionBefore = Bytes(CBridgeMatch::uCompanionPath(path));
        EXPECT_EQ(match.mSaveMatchInfo(path), c.result);
        CBridgeMatch loaded;
        ASSERT_EQ(loaded.mLoadMatchInfo(path), MATCH_FILE_OK);
        EXPECT_EQ(loaded.m_info.m_numPlayers, CBridgeMatch::kMaxPlayers);
        if (c.result != MATCH_FILE_OK) {
            EXPECT_EQ(Bytes(path), before);
            EXPECT_EQ(Bytes(CBridgeMatch::uCompanionPath(path)), companionBefore);
        }
    }
}

// Each file the loader refuses, with the code it gives and what it keeps.
TEST_F(BridgeMatchFile, TheLoaderRefusesFilesItCannotPlay) {
    std::string const path = Path("Crafted");
    ASSERT_EQ(Match({{10, 20}, {30, 40}}).mSaveMatchInfo(path), MATCH_FILE_OK);
    std::string const good = Bytes(path);
    std::string const companion = Bytes(CBridgeMatch::uCompanionPath(path));
    std::vector<std::string> const lines = Lines(good);
    std::string const undigested = good.substr(0, good.size() - lines.back().size() - 1);
    // The good file with line i (from 0) replaced; "" removes it.
    std::size_t afterLine5 = 0;
    for (std::size_t k = 0; k < 5; ++k) afterLine5 += lines[k].size() + 1;
    auto with = [&](std::size_t i, std::string const& line) {
        std::string text;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k == i && line.empty()) continue;
            text += (k == i ? line : lines[k]) + "\n";
        }
        return text;
    };
    struct Case {
        char const* what;
        std::string file;
        std::string companion;
        int code;
        int boardsKept;
        std::size_t playersKept;
    } const cases[] = {
        {"an empty file", "", companion, MATCH_FILE_BAD_VERSION, 0, 0},
        {"an older version", with(0, "150000"), companion, MATCH_FILE_BAD_VERSION, 0, 0},
        {"a file that stops after line 5", good.substr(0, afterLine5), companion, MATCH_FILE_TRUNCATED, 2, 0},
        {"a closing line without its line feed", undigested.substr(0, undigested.size() - 1), companion,
         MATCH_FILE_TRUNCATED, 2, 2},
        {"no boards", with(1, "0"), companion, MATCH_FILE_BAD_VALUE, 0, 0},
        {"17 boards", with(1, "17"), companion, MATCH_FILE_BAD_VALUE, 0, 0},
        {"negative boards", with(1, "-4"), companion, MATCH_FILE_BAD_VALUE, 0, 0},
        {"no players", with(2, "0"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"too many players", with(2, "101"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        // The closing line is read as a third name, and the digest line as its boards-played count.
        {"more players than listed", with(2, "3"), companion, MATCH_FILE_BAD_VALUE, 2, 2},
        {"a player short of boards", with(8, "1"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"a scoring type of 3", with(6, "3"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"a negative scoring type", with(6, "-1"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"a count that is no number", with(2, "2x"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"a score no board can have", with(9, "250000"), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"a line too long", with(7, std::string(1023, 'n')), companion, MATCH_FILE_BAD_VALUE, 2, 0},
        {"no companion", good, "", MATCH_FILE_BAD_COMPANION, 2, 0},
        // The digest refuses a companion that is not the match file's before any record is read.
        {"a companion short of records", good, companion.substr(0, 2 + 3 * sDealRecord::kRecordSize),
         MATCH_FILE_BAD_COMPANION, 2, 0},
        {"a companion with a wrong signature", good, "\x07\x07" + companion.substr(2), MATCH_FILE_BAD_COMPANION, 2, 0},
        // A file without the digest line reads its companion record by record.
        {"no digest and a companion short of records", undigested, companion.substr(0, 2 + 3 * sDealRecord::kRecordSize),
         MATCH_FILE_BAD_COMPANION, 2, 1},
        {"no digest and a wrong signature", undigested, "\x07\x07" + companion.substr(2), MATCH_FILE_BAD_COMPANION, 2, 0},
        {"no digest and a companion read whole", undigested, companion, MATCH_FILE_OK, 2, 2},
        {"a digest line without its line feed", good.substr(0, good.size() - 1), companion, MATCH_FILE_TRUNCATED, 2, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path, c.file);
        std::filesystem::remove(CBridgeMatch::uCompanionPath(path));
        if (!c.companion.empty()) Write(CBridgeMatch::uCompanionPath(path), c.companion);
        CBridgeMatch match;
        EXPECT_EQ(match.mLoadMatchInfo(path), c.code);
        EXPECT_EQ(match.m_info.m_numBoards, c.boardsKept);
        EXPECT_EQ(match.m_info.m_players.size(), c.playersKept);
    }
    CBridgeMatch missing;
    EXPECT_EQ(missing.mLoadMatchInfo(Path("NoSuchMatch")), MATCH_FILE_CANNOT_OPEN);
}

// A save that fails is reported and leaves the saved copy whole.
TEST_F(BridgeMatchFile, AFailedSaveLeavesTheOldFiles) {
    std::string const path = Path("Kept");
    ASSERT_EQ(Match({{10, 20}}).mSaveMatchInfo(path), MATCH_FILE_OK);
    std::string const match = Bytes(path);
    std::string const companion = Bytes(CBridgeMatch::uCompanionPath(path));
    EXPECT_EQ(Match({{1}}).mSaveMatchInfo(Path("no folder/Match")), MATCH_FILE_CANNOT_WRITE);
    // Either file read-only makes the save fail before anything is written.
    for (std::string const& target : {CBridgeMatch::uCompanionPath(path), path}) {
        SCOPED_TRACE(target);
        ASSERT_EQ(chmod(target.c_str(), 0444), 0);
        EXPECT_EQ(Match({{30, 40}, {50, 60}}).mSaveMatchInfo(path), MATCH_FILE_CANNOT_WRITE);
        EXPECT_FALSE(std::filesystem::exists(CBridgeMatch::uPreviousCompanionPath(path)));
        ASSERT_EQ(chmod(target.c_str(), 0644), 0);
        EXPECT_EQ(Bytes(path), match);
        CBridgeMatch loaded;
        EXPECT_EQ(loaded.mLoadMatchInfo(path), MATCH_FILE_OK);
        EXPECT_EQ(loaded.mGetPlayerBoardScore(0, 1), 20);
    }
    EXPECT_EQ(Bytes(CBridgeMatch::uCompanionPath(path)).substr(0, companion.size()), companion);
}

// The players, scores and deals of a match, to tell two matches apart.
std::string Contents(CBridgeMatch const& match) {
    std::ostringstream out;
    for (int p = 0; p < match.m_info.m_numPlayers; ++p) {
        out << match.mGetPlayerName(p) << ':';
        for (int b = 0; b < match.m_info.m_numBoards; ++b) {
            out << ' ' << match.mGetPlayerBoardScore(p, b) << '/'
                << FormatPbnDeal(static_cast<CDeal const&>(match.mGetPlayerBoardDealRecord(p, b)));
        }
        out << '\n';
    }
    return out.str();
}

// A match of the boards dealt from `first` on, one player for each list of scores.
CBridgeMatch MatchFrom(long first, std::vector<std::vector<int>> const& scores) {
    CBridgeMatch match(static_cast<int>(scores.front().size()), first, "", false, MATCH_SCORING_IMPS, "Ann");
    for (std::size_t p = 0; p < scores.size(); ++p) {
        if (p > 0) match.mAddPlayer("Player " + std::to_string(p));
        for (std::size_t b = 0; b < scores[p].size(); ++b) match.mStoreDealRecord(Board(first + static_cast<long>(b)), scores[p][b]);
    }
    return match;
}

// The step a save is cut short after (0 for none).
int gCutAfterStep = 0;
bool StepPassed(CBridgeMatch::eSaveStep step) { return step != gCutAfterStep; }

class MatchSaveCutShort : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        CBridgeMatch::m_saveStepPassed = StepPassed;
    }
    void TearDown() override {
        CBridgeMatch::m_saveStepPassed = nullptr;
        gCutAfterStep = 0;
        ScratchFolder::TearDown();
    }
    // What the match file loads as ("refused" when it loads as nothing).
    std::string Loaded(std::string const& path) {
        CBridgeMatch match;
        return match.mLoadMatchInfo(path) == MATCH_FILE_OK ? Contents(match) : "refused";
    }
    int Save(CBridgeMatch const& match, std::string const& path, int cutAfter) {
        gCutAfterStep = cutAfter;
        int const code = match.mSaveMatchInfo(path);
        gCutAfterStep = 0;
        return code;
    }
};

// How a match is reached: by its own path (the match file and its companion
// in the folder "real"), or by links to both in other folders.
class MatchThroughLinks : public MatchSaveCutShort {
protected:
    std::string Real() const { return Path("real") + "/Match"; }
    std::string Linked(char const* folder) const { return Path(folder) + "/Match"; }
    // Links in a new `folder` to the match file at `real` and its companion.
    void LinkUp(char const* folder, std::string const& real) {
        std::filesystem::create_directory(Path(folder));
        std::filesystem::create_symlink(real, Linked(folder));
        std::filesystem::create_symlink(CBridgeMatch::uCompanionPath(real), CBridgeMatch::uCompanionPath(Linked(folder)));
    }
    // True when the folder holds nothing but the two links it was given.
    bool OnlyTheLinks(char const* folder) const {
        int entries = 0;
        for (auto const& entry : std::filesystem::directory_iterator(Path(folder))) {
            if (!entry.is_symlink()) return false;
            ++entries;
        }
        return entries == 2;
    }
    // Saves made by `saveBy`, cut short after every step and then again after
    // every step, each over the saved match at `real`: the match always loads,
    // by every path of `loadBy`, as the last match whose save got past its
    // match file, whole, and a save that goes through leaves no kept
    // companion behind. `arrange` makes the folders, after a first save at `real`.
    void CutShortAfterEveryStep(std::string const& real, std::string const& saveBy,
                                std::vector<std::string> const& loadBy, std::function<void()> const& arrange) {
        CBridgeMatch const saved = MatchFrom(10, {{10, 20}, {30, 40}});
        CBridgeMatch const second = MatchFrom(20, {{1, 2}, {3, 4}, {5, 6}});
        CBridgeMatch const third = MatchFrom(30, {{-7, 7}});
        auto loadsAs = [&](std::string const& expected) {
            for (std::string const& path : loadBy) EXPECT_EQ(Loaded(path), expected) << "loaded by " << path;
        };
        using Step = CBridgeMatch::eSaveStep;
        for (int first : {0, +Step::SAVE_KEPT_PREVIOUS, +Step::SAVE_WROTE_COMPANION, +Step::SAVE_WROTE_MATCH}) {
            for (int then : {+Step::SAVE_KEPT_PREVIOUS, +Step::SAVE_WROTE_COMPANION, +Step::SAVE_WROTE_MATCH}) {
                SCOPED_TRACE(testing::Message() << "cut after step " << first << ", then after step " << then);
                std::filesystem::remove_all(m_folder);
                std::filesystem::create_directories(std::filesystem::path(real).parent_path());
                ASSERT_EQ(Save(saved, real, 0), MATCH_FILE_OK);
                arrange();
                std::string expected = Contents(saved);
                if (first != 0) {
                    EXPECT_EQ(Save(second, saveBy, first), MATCH_FILE_CANNOT_WRITE);
                    if (first == Step::SAVE_WROTE_MATCH) expected = Contents(second);
                    loadsAs(expected);
                }
                EXPECT_EQ(Save(third, saveBy, then), MATCH_FILE_CANNOT_WRITE);
                if (then == Step::SAVE_WROTE_MATCH) expected = Contents(third);
                loadsAs(expected);
                ASSERT_EQ(Save(second, saveBy, 0), MATCH_FILE_OK);
                loadsAs(Contents(second));
                EXPECT_FALSE(std::filesystem::exists(CBridgeMatch::uPreviousCompanionPath(real)));
            }
        }
    }
};

TEST_F(MatchThroughLinks, LoadsTheOldMatchOrTheNewWhole) {
    CutShortAfterEveryStep(Real(), Real(), {Real()}, [] {});
}

// Saved through links in another folder, the pair is written, kept aside and
// locked beside the files the links lead to: the match loads by its own path
// and by the links alike, and nothing is left beside the links.
TEST_F(MatchThroughLinks, ACutShortSaveThroughLinksLoadsTheOldMatchOrTheNewWhole) {
    CutShortAfterEveryStep(Real(), Linked("links"), {Real(), Linked("links")}, [&] {
        LinkUp("links", Real());
        EXPECT_TRUE(OnlyTheLinks("links"));
    });
    EXPECT_TRUE(OnlyTheLinks("links"));
    EXPECT_TRUE(std::filesystem::is_symlink(Linked("links")));
}

// Two programs save one match through links in two folders while a third
// loads it by its own path and by both links: every load is one of the
// matches saved, whole.
TEST_F(MatchThroughLinks, TwoSaversThroughLinksAndALoaderSeeOnlyWholeMatches) {
    std::filesystem::create_directory(Path("real"));
    ASSERT_EQ(MatchFrom(10, {{10, 20}}).mSaveMatchInfo(Real()), MATCH_FILE_OK);
    LinkUp("one", Real());
    LinkUp("two", Real());
    CBridgeMatch const matches[4] = {MatchFrom(20, {{1, 2}, {3, 4}}), MatchFrom(30, {{5, 6}}),
                                     MatchFrom(40, {{7, 8}, {9, 10}, {11, 12}}), MatchFrom(50, {{-13, 14}})};
    std::set<std::string> whole = {Contents(MatchFrom(10, {{10, 20}}))};
    for (CBridgeMatch const& match : matches) whole.insert(Contents(match));
    std::atomic<int> saving{2};
    std::atomic<int> failedSaves{0};
    std::atomic<int> loads{0};
    // Each saver lets at least one load in before its next save.
    auto saver = [&](std::string const& path, int first) {
        for (int save = 0; save < 40; ++save) {
            int const loadsBefore = loads;
            if (matches[first + save % 2].mSaveMatchInfo(path) != MATCH_FILE_OK) ++failedSaves;
            while (loads == loadsBefore) std::this_thread::yield();
        }
        --saving;
    };
    std::thread one(saver, Linked("one"), 0);
    std::thread two(saver, Linked("two"), 2);
    int broken = 0;
    std::string const paths[3] = {Real(), Linked("one"), Linked("two")};
    while (saving > 0) {
        CBridgeMatch match;
        if (match.mLoadMatchInfo(paths[loads % 3]) != MATCH_FILE_OK || whole.count(Contents(match)) == 0) ++broken;
        ++loads;
    }
    one.join();
    two.join();
    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(broken, 0) << "of " << loads.load() << " loads";
    EXPECT_TRUE(OnlyTheLinks("one"));
    EXPECT_TRUE(OnlyTheLinks("two"));
    EXPECT_FALSE(std::filesystem::exists(CBridgeMatch::uPreviousCompanionPath(Real())));
}

// A match saved through a link before saves followed it has its companion
// beside the link: it still loads, by the link, as long as the companion is
// the one its match file names; a save cut short keeps that companion aside
// beside the match file, and a save that goes through puts the new one there.
TEST_F(MatchThroughLinks, ACompanionLeftBesideALinkStillLoads) {
    std::filesystem::create_directory(Path("real"));
    std::filesystem::create_directory(Path("links"));
    CBridgeMatch const saved = MatchFrom(10, {{10, 20}});
    ASSERT_EQ(saved.mSaveMatchInfo(Real()), MATCH_FILE_OK);
    std::filesystem::rename(CBridgeMatch::uCompanionPath(Real()), CBridgeMatch::uCompanionPath(Linked("links")));
    std::filesystem::create_symlink(Real(), Linked("links"));
    EXPECT_EQ(Loaded(Linked("links")), Contents(saved));
    EXPECT_EQ(Loaded(Real()), "refused");
    CBridgeMatch const next = MatchFrom(20, {{1, 2}});
    EXPECT_EQ(Save(next, Linked("links"), CBridgeMatch::SAVE_WROTE_COMPANION), MATCH_FILE_CANNOT_WRITE);
    EXPECT_EQ(Loaded(Linked("links")), Contents(saved));
    EXPECT_EQ(Loaded(Real()), Contents(saved));
    ASSERT_EQ(next.mSaveMatchInfo(Linked("links")), MATCH_FILE_OK);
    EXPECT_EQ(Loaded(Real()), Contents(next));
    EXPECT_EQ(Loaded(Linked("links")), Contents(next));
}

// Another program keeps the match's folder locked (as flock(1) does, shared
// or not): a save waits at most the longest wait and is then refused, and so
// is a load while the lock is exclusive; nothing on disk changes. Reached
// through a link, it is the folder of the file the link leads to.
TEST_F(MatchThroughLinks, AFolderLockedByAnotherProgramRefusesSavesAndLoads) {
    std::filesystem::create_directory(Path("real"));
    CBridgeMatch const saved = MatchFrom(10, {{10, 20}});
    ASSERT_EQ(saved.mSaveMatchInfo(Real()), MATCH_FILE_OK);
    LinkUp("links", Real());
    std::string const match = Bytes(Real());
    std::string const companion = Bytes(CBridgeMatch::uCompanionPath(Real()));
    int const waitBefore = CSaveLock::m_longestWaitMilliseconds;
    CSaveLock::m_longestWaitMilliseconds = 0;
    int const folder = open(Path("real").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    // The save or load of each case, given a minute before the lock is let go.
    auto bounded = [&](std::function<int()> const& run) {
        std::future<int> result = std::async(std::launch::async, run);
        if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
            ADD_FAILURE() << "still waiting for the lock";
            flock(folder, LOCK_UN);
        }
        return result.get();
    };
    struct {
        char const* why;
        int lock;
        int loaded;
    } const cases[] = {{"an exclusive lock", LOCK_EX, MATCH_FILE_FOLDER_BUSY}, {"a shared lock", LOCK_SH, MATCH_FILE_OK}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(flock(folder, c.lock), 0);
        for (std::string const& path : {Real(), Linked("links")}) {
            SCOPED_TRACE(path);
            EXPECT_EQ(bounded([&] { return MatchFrom(20, {{1, 2}}).mSaveMatchInfo(path); }), MATCH_FILE_FOLDER_BUSY);
            EXPECT_EQ(bounded([&] {
                          CBridgeMatch loaded;
                          return loaded.mLoadMatchInfo(path);
                      }),
                      c.loaded);
        }
        EXPECT_EQ(Bytes(Real()), match);
        EXPECT_EQ(Bytes(CBridgeMatch::uCompanionPath(Real())), companion);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("real")), {}), 2);
        ASSERT_EQ(flock(folder, LOCK_UN), 0);
    }
    close(folder);
    EXPECT_EQ(MatchFrom(20, {{1, 2}}).mSaveMatchInfo(Linked("links")), MATCH_FILE_OK);
    EXPECT_EQ(Loaded(Real()), Contents(MatchFrom(20, {{1, 2}})));
    CSaveLock::m_longestWaitMilliseconds = waitBefore;
}

// A match file written before it named its companion's digest reads with its
// companion as before; a save over it cut short still loads the old match.
TEST_F(MatchSaveCutShort, AMatchFileWithoutADigestReadsAsBefore) {
    std::string const path = Path("Older");
    CBridgeMatch const saved = MatchFrom(10, {{10, 20}, {30, 40}});
    ASSERT_EQ(Save(saved, path, 0), MATCH_FILE_OK);
    std::string text = Bytes(path);
    std::size_t const lastLine = text.rfind('\n', text.size() - 2) + 1;
    ASSERT_EQ(text.compare(lastLine, 6, CBridgeMatch::kCompanionDigestTag), 0);
    std::string const older = text.substr(0, lastLine);
    for (int cut : {1, 2}) {
        SCOPED_TRACE(cut);
        Write(path, older);
        EXPECT_EQ(Loaded(path), Contents(saved));
        EXPECT_EQ(Save(MatchFrom(20, {{1, 2}, {3, 4}, {5, 6}}), path, cut), MATCH_FILE_CANNOT_WRITE);
        EXPECT_EQ(Loaded(path), Contents(saved));
        std::filesystem::rename(CBridgeMatch::uPreviousCompanionPath(path), CBridgeMatch::uCompanionPath(path));
    }
    // A companion that is not the digest's, and no kept one: the match file is refused.
    ASSERT_EQ(Save(saved, path, 0), MATCH_FILE_OK);
    std::string const companion = Bytes(CBridgeMatch::uCompanionPath(path));
    Write(CBridgeMatch::uCompanionPath(path), companion.substr(0, companion.size() - 1) + "x");
    CBridgeMatch refused;
    EXPECT_EQ(refused.mLoadMatchInfo(path), MATCH_FILE_BAD_COMPANION);
    EXPECT_TRUE(refused.m_info.m_players.empty());
}

// Files larger than any match are refused before they are read, and neither
// a pipe nor a device is opened: the load returns at once.
TEST_F(BridgeMatchFile, RefusesLargeFilesPipesAndDevices) {
    std::string const path = Path("Bounded");
    std::string const companionPath = CBridgeMatch::uCompanionPath(path);
    ASSERT_EQ(Match({{10, 20}}).mSaveMatchInfo(path), MATCH_FILE_OK);
    std::string const good = Bytes(path);
    std::string const companion = Bytes(companionPath);
    auto load = [&] {
        CBridgeMatch match;
        return match.mLoadMatchInfo(path);
    };
    // A sparse gigabyte: nothing of it is read.
    std::filesystem::resize_file(path, std::uintmax_t(1) << 30);
    EXPECT_EQ(load(), MATCH_FILE_TOO_LARGE);
    Write(path, good);
    std::filesystem::resize_file(companionPath, CBridgeMatch::kMaxCompanionBytes + 1);
    EXPECT_EQ(load(), MATCH_FILE_COMPANION_TOO_LARGE);

    struct Case {
        char const* what;
        std::string const& target;
        int code;
    } const cases[] = {
        {"a pipe for the match file", path, MATCH_FILE_CANNOT_OPEN},
        {"a pipe for the companion", companionPath, MATCH_FILE_BAD_COMPANION},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path, good);
        Write(companionPath, companion);
        std::filesystem::remove(c.target);
        ASSERT_EQ(mkfifo(c.target.c_str(), 0600), 0);
        EXPECT_EQ(load(), c.code);
        std::filesystem::remove(c.target);
        std::filesystem::create_symlink("/dev/zero", c.target);
        EXPECT_EQ(load(), c.code);
        std::filesystem::remove(c.target);
    }

    // Something that is no regular file at the kept companion's place is
    // neither replaced nor removed: the save is refused and the match stays.
    Write(path, good);
    Write(companionPath, companion);
    std::string const previous = CBridgeMatch::uPreviousCompanionPath(path);
    ASSERT_EQ(mkfifo(previous.c_str(), 0600), 0);
    EXPECT_EQ(Match({{30, 40}}).mSaveMatchInfo(path), MATCH_FILE_CANNOT_WRITE);
    EXPECT_EQ(std::filesystem::symlink_status(previous).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(Bytes(path), good);
    EXPECT_EQ(Bytes(companionPath), companion);
    std::filesystem::remove(previous);
}

// The comparison of a small known match in each scoring, board by board and in total.
TEST(BridgeMatch, BoardsAndTotalsInEachScoring) {
    // Left (the last player) against right (the first): differences 10, 0, 4000, -50, -2000.
    std::vector<int> const first{110, 420, -2000, 100, 620};
    std::vector<int> const last{120, 420, 2000, 50, -1380};
    struct Case {
        eMatchScoringType scoring;
        std::vector<std::pair<int, int>> boards;
        std::pair<int, int> total;
    } const cases[] = {
        {MATCH_SCORING_IMPS, {{0, 0}, {0, 0}, {24, 0}, {0, 2}, {0, 19}}, {24, 21}},
        {MATCH_SCORING_BOARD_A_MATCH, {{2, 0}, {1, 1}, {2, 0}, {0, 2}, {0, 2}}, {5, 5}},
        {MATCH_SCORING_TOTAL_POINTS, {{10, 0}, {0, 0}, {4000, 0}, {0, 50}, {0, 2000}}, {4010, 2050}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.scoring);
        CBridgeMatch const match = Match({first, last}, c.scoring);
        for (int b = 0; b < 5; ++b) {
            sMatchBoardComparison const board = match.mCompareBoard(1, 0, b);
            EXPECT_TRUE(board.compared);
            EXPECT_EQ(std::make_pair(board.left, board.right), c.boards[b]) << "board " << b;
        }
        sMatchBoardComparison const total = match.mTotals(1, 0);
        EXPECT_EQ(std::make_pair(total.left, total.right), c.total);
    }
    // A player who has not reached a board has nothing compared on it; one player alone has no totals.
    CBridgeMatch partial = Match({first, {120, 420}});
    EXPECT_FALSE(partial.mCompareBoard(0, 1, 2).compared);
    EXPECT_EQ(partial.mTotals(1, 0).left, 0);
    EXPECT_FALSE(Match({first}).mTotals(0, 0).compared);
}

// Board b of a match starting at deal s is deal s + b, counted on from the
// last 32-bit number (2147483647) to 1; a 29-digit start is counted on as it is.
TEST(BridgeMatch, BoardNumbersAtBothEndsOfTheRange) {
    struct Case {
        long start;
        int board;
        long number;
    } const cases[] = {
        {1, 0, 1},
        {1, 15, 16},
        {2147483646, 0, 2147483646},
        {2147483646, 1, 2147483647},
        {2147483646, 2, 1},
        {2147483647, 0, 2147483647},
        {2147483647, 1, 1},
        {2147483640, 15, 8},
    };
    for (Case const& c : cases) {
        long number = -1;
        CVectorOfDigits digits;
        CBridgeMatch::uBoardNumbers(c.start, CVectorOfDigits(), c.board, number, digits);
        EXPECT_EQ(number, c.number) << c.start << " + " << c.board;
        EXPECT_EQ(digits.mGetString(), CVectorOfDigits().mGetString());
    }
    long number = -1;
    CVectorOfDigits digits;
    CBridgeMatch::uBoardNumbers(0, CVectorOfDigits("99999999999999999999"), 3, number, digits);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(digits.mGetString(), "100000000000000000002");
}

}  // namespace

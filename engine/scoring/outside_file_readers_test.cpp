// Every reader of outside files, given a path that is no readable file (a
// missing file, a folder, a file that opens but fails when read, an endless
// device, a named pipe), returns its own error code: nothing is thrown, no
// count is made up, and no reader waits on a pipe.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/generation/conv_practice_db.h"
#include "engine/model/scratch_folder_test_support.h"
#include "engine/profiles/bidding_convention_card.h"
#include "engine/scoring/deal_record.h"
#include "engine/scoring/master_statistics.h"
#include "engine/scoring/score_file.h"
#include "engine/scoring/tournament_session.h"

namespace {

// What a reader answered, as text, so that one table holds every reader.
using tReader = std::function<std::string(std::string const& path)>;

std::string Code(int code) { return std::to_string(code); }

struct sReaderCase {
    const char* reader;
    tReader read;
    std::string code;
};

std::vector<sReaderCase> Readers()
{
    static CFixedLenVecPlayer4<CMasterStatistics> statistics;
    static CFixedLenVecPartnership2<sPairProfile> profiles;
    std::vector<std::string> names, descriptions;
    return {
        {"library count", [](auto& p) { return Code(sDealRecord::mNumDealsInPPLFile(p)); }, "-1"},
        {"library read", [](auto& p) { return Code(sDealRecord().mReadFromPPLFile(p, 0)); },
         Code(DEAL_RECORD_CANNOT_OPEN)},
        {"library titles",
         [=](auto& p) mutable { return Code(sDealRecord::mVectorOfTitlesFromPPLFile(p, names, descriptions)); },
         Code(DEAL_RECORD_CANNOT_OPEN)},
        {"library replace", [](auto& p) { return Code(sDealRecord().mReplaceDealInPPLFile(p, 0)); },
         Code(DEAL_RECORD_CANNOT_OPEN)},
        {"library delete", [](auto& p) { return Code(sDealRecord::mDeleteDealFromPPLFile(p, 0)); },
         Code(DEAL_RECORD_CANNOT_OPEN)},
        {"PBN count", [](auto& p) { return Code(sDealRecord::mNumDealsInPBN1Point0ExportFile(p)); }, "-1"},
        {"PBN read", [](auto& p) { return Code(sDealRecord().mReadFromPBN1Point0ExportFile(p, 0)); },
         Code(DEAL_RECORD_CANNOT_OPEN)},
        {"PBN list",
         [=](auto& p) mutable {
             return Code(sDealRecord::mVectorOfTitlesFromPBN1Point0ExportFile(p, names, descriptions));
         },
         Code(DEAL_RECORD_CANNOT_OPEN)},
        {"tournament score file",
         [](auto& p) { return Code(CTournamentSession(p, p + ".sav", TOURNAMENT_MATCHPOINTS, statistics).m_valid); },
         "0"},
        {"score file",
         [](auto& p) {
             eDealScoreType type{};
             CRubberScore rubber;
             CDuplicateScore duplicate;
             return Code(CScoreFile::mRead(p, type, rubber, duplicate));
         },
         Code(SCORE_FILE_CANNOT_OPEN)},
        {"statistics", [](auto& p) { return Code(CMasterStatistics().mReadFromFileName(p)); }, "0"},
        {"convention card",
         [](auto& p) {
             const char* why = CBiddingConventionCard().mSetConventionCardFromFile(p);
             return std::string(why ? why : "read");
         },
         "Convention card file could not be opened."},
        {"practice deals",
         [](auto& p) {
             const char* why = CConvPracticeDB(p, {0}, false, profiles).mError();
             return std::string(why ? why : "read");
         },
         "Could not open the convention-practice database."},
        {"practice texts", [](auto& p) { return CConvPracticeStringDB(p).mGetStringFromSubType(0); }, ""},
    };
}

class OutsideFileReaders : public ScratchFolder {};

TEST_F(OutsideFileReaders, PathsThatAreNoReadableFileGiveTheReadersCode)
{
    std::filesystem::create_directory(m_folder / "folder.ppl");
    struct sPathKind {
        const char* kind;
        std::string path;
    };
    const sPathKind kinds[] = {
        {"missing file", Path("missing.ppl")},
        {"folder", Path("folder.ppl")},
        // Opens as a file, but every read of it fails.
        {"unreadable file", "/proc/self/mem"},
    };
    for (sReaderCase const& reader : Readers()) {
        for (sPathKind const& kind : kinds) {
            SCOPED_TRACE(std::string(reader.reader) + ", " + kind.kind);
            std::string answer;
            try {
                answer = reader.read(kind.path);
            } catch (std::exception const& e) {
                ADD_FAILURE() << "threw " << e.what();
                continue;
            } catch (...) {
                ADD_FAILURE() << "threw";
                continue;
            }
            EXPECT_EQ(answer, reader.code);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "folder.ppl"));
}

TEST_F(OutsideFileReaders, AnEndlessDeviceOrANamedPipeIsRefusedUnread)
{
    // A device without end would be read until a bound, and a pipe without
    // a writer would keep the reader waiting in its open: both are refused
    // at once, and so are links to them.
    ASSERT_EQ(mkfifo(Path("pipe.ppl").c_str(), 0600), 0);
    std::filesystem::create_symlink(Path("pipe.ppl"), Path("link to pipe.ppl"));
    std::filesystem::create_symlink("/dev/zero", Path("link to device.ppl"));
    for (sReaderCase const& reader : Readers()) {
        for (std::string const& path : {std::string("/dev/zero"), Path("link to device.ppl"), Path("pipe.ppl"),
                                       Path("link to pipe.ppl")}) {
            SCOPED_TRACE(std::string(reader.reader) + ", " + path);
            std::string answer;
            try {
                answer = reader.read(path);
            } catch (...) {
                ADD_FAILURE() << "threw";
                continue;
            }
            EXPECT_EQ(answer, reader.code);
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.ppl")));
}

}  // namespace

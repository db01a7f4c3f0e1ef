// Every writer of the playing program's own files, through its own save,
// against what may stand beside its file and at it.
#include <QTemporaryDir>

#include "engine/model/save_places_test_support.h"
#include "kit/nfile.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_options.h"
#include "orvell/practice/deal_list_file.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

// Pairs a label for each writer with a function that saves to the given path and returns true on
// success, so one check can run over them all.
std::vector<sWriterUnderTest> ProgramWriters()
{
    return {
        {"deal list", [](std::string const& path) { return uWriteDealList(path, {uDealListEntry(7), uDealListEntry(9)}); }},
        {"options",
         [](std::string const& path) {
             // The preferences store gets a directory of its own, so prefs.ini never lies beside
             // the file under test; the directory is deleted when the lambda returns.
             QTemporaryDir dir;
             NPreferences store(dir.path() + "/prefs.ini");
             store.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
             COrvellOptions const options(store, GUI_LANG_ENGLISH);
             // SaveToFile returns a status, reduced here to the bool that the table expects.
             return options.SaveToFile(NFile(std::filesystem::path(path))) == COrvellOptions::kStatusOK;
         }},
        {"pair profile",
         [](std::string const& path) {
             sPairProfile profile;
             return OrvellFileUtils::SavePairProfile(NFile(std::filesystem::path(path)), profile);
         }},
        {"pair profile levels",
         [](std::string const& path) {
             sPairProfile profile;
             return OrvellFileUtils::SavePairProfileLevels(NFile(std::filesystem::path(path)), profile);
         }},
    };
}

// Adds nothing to SavePlaces; it gives these tests their own suite name.
class ProgramFileWriters : public SavePlaces {};

TEST_F(ProgramFileWriters, NothingAtATemporaryNameIsUsed)
{
    // The check is passed as a pointer to a SavePlaces member.
    ForEachWriter(ProgramWriters(), &SavePlaces::ExpectTemporaryNamesAreNeverUsed);
}

TEST_F(ProgramFileWriters, LinksAreWrittenThroughAndPermissionsKept)
{
    ForEachWriter(ProgramWriters(), &SavePlaces::ExpectLinksAndPermissionsKept);
}

}  // namespace

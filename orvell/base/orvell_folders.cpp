/*
 * Builds the program's folder paths from the kit's resource and data folders.
 */
#include "orvell/base/orvell_folders.h"

namespace OrvellFolders {

NFile GetTournamentsDir() {
    // Tested first, so that a missing resources folder gives an invalid path, not a child of one.
    NFile const resources = NFileUtilities::GetResourcesFolder();
    return resources.IsValid() ? resources.GetChild("BuiltInTournaments") : NFile();
}

NFile GetLocalTournamentsDir() {
    NFile const folder = NFileUtilities::GetLocalDataFolder().GetChild(NFileUtilities::kTournamentsFolder);
    // The result is not looked at: callers get the path regardless.
    folder.CreateDirectory();
    return folder;
}

NFile GetUserTournamentScoresDir() { return NFileUtilities::GetUserDataSubfolder(NFileUtilities::kTournamentsFolder); }

NFile GetUserStatisticsDir() { return NFileUtilities::GetUserDataSubfolder(NFileUtilities::kStatisticsFolder); }

}  // namespace OrvellFolders

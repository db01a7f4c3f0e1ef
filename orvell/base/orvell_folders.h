// The playing program's folders: the shipped built-in tournaments, and the
// folders under the user's and the all-users data folders. The writable ones
// are created when first asked for; the path is returned either way.
#pragma once

#include "kit/nfile.h"

namespace OrvellFolders {

// "BuiltInTournaments" among the shipped resources; never created. Invalid
// when the resources folder is not found.
NFile GetTournamentsDir();
// "Tournaments" in the all-users data folder, searched after the built-in one.
NFile GetLocalTournamentsDir();
// The user's "Tournaments" folder: the user's tournament save files.
NFile GetUserTournamentScoresDir();
// The user's "Statistics" folder: one statistics file per seat.
NFile GetUserStatisticsDir();

}  // namespace OrvellFolders

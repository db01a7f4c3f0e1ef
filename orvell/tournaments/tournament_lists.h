// What the tournament and challenge windows read and work out, apart from
// the windows: the built-in tournaments and where their files are found, the
// challenges list, a tournament file's sessions, a session's saved progress
// and its text, and the rankings and score texts of the board-score window.
//
// Folders: a tournament file and a session's files are looked for in the
// shipped tournaments folder first and then in the local one, so that the
// list and the session it opens always take the same file.
#pragma once

#include <span>
#include <vector>

#include <QString>

#include "engine/scoring/tournament_session.h"
#include "kit/four_char_code.h"
#include "kit/nfile.h"

class COrvellState;

namespace TournamentLists {

// How the tournament and challenge dialogs end: closing a dialog (its close
// box, Escape: 'clos' or no command) gives up as Cancel ('not!') does, so a
// closed dialog never comes back by itself.
bool uIsCancel(tFourCharCode ending);
// 'ok  ' or a cancel ends a wait; any other command starts it again.
bool uEndsWait(tFourCharCode ending);

// Reader codes.
inline constexpr int kRead = 0;
inline constexpr int kEndOfFile = -39;
inline constexpr int kFileNotFound = -43;

// A row of the tournament or challenges list: title, file name, the folder the file lies in.
struct sListRow {
    QString title;
    QString fileName;
    NFile folder;
    NFile File() const { return folder.GetChild(NString(fileName.toStdString())); }
};
// A session of a tournament file.
struct sSessionRow {
    QString title;
    QString id;
};

struct sBuiltInTournament {
    char const* fileName;
    char const* title;
};
// The program's built-in tournaments, in list order.
std::span<sBuiltInTournament const> uBuiltInTournaments();

// The built-in tournaments whose file is installed, each with the folder it
// was found in (shipped first, then local); titles translated for a language
// other than English (0). Returns 0.
int uReadTournamentList(NFile const& shipped, NFile const& local, int language, std::vector<sListRow>& rows);
// The challenge sets of a challenges list file: a count, then a title and a
// file name per set, the files beside the list. -39 when it ends early (the
// sets read so far stay), else 0.
int uReadChallengesList(NFile const& listFile, int language, std::vector<sListRow>& rows);
// The sessions of a tournament file: -43 (missing), -39 (ends early: no rows
// at all), else 0.
int uReadSessions(NFile const& tournamentFile, int language, std::vector<sSessionRow>& rows);

// A session id names files in the tournament folders: one with a path
// separator, "..", a control character or fewer than six characters (no room
// for the files' own suffix) is refused.
bool uIsValidSessionId(QString const& id);
// The name of one of a session's files: the id with its last five characters
// replaced by the suffix ("s.dat", "s.typ", "s.sav"). Empty for a refused id.
QString uSessionFileName(QString const& id, char const* suffix);
// The user's saved progress of a session (invalid for a refused id).
NFile uSaveFile(QString const& id);

// "%d/%d": boards played of the session's boards.
QString uProgressText(int played, int boards);
// A session's progress as the progress window shows it, counted by opening
// the session through the session state and closing it again; "-" when the
// session cannot be opened or read.
QString uCountProgress(COrvellState& state, QString const& id, bool* hasSavedProgress = nullptr);
// Deletes the session's saved progress, if there is any; false when a file is
// there and cannot be deleted.
bool uResetSession(QString const& id);

// Standard competition ranks of scores in the order given (1, 2, 2, 4): a
// score lower than the one that last started a rank starts a new rank at its
// own position; any other repeats the last rank.
std::vector<int> uCompetitionRanks(std::vector<int> const& scores);

// The ranks of the standings (highest total first): overall, among the pairs
// of stratum above 0, among the pairs of stratum 2; 0 where a ranking does
// not count the pair.
struct sCumulativeRanks {
    int a = 0;
    int b = 0;
    int c = 0;
};
std::vector<sCumulativeRanks> uCumulativeRanks(std::vector<sPairNumberAndScore> const& standings,
                                               std::vector<int> const& strata);

// A board score or total: "%d" under IMPs, half points as "%.1f" under matchpoints.
QString uScoreText(eTournamentScoringMethod method, int score);
// A matchpoint total as a percentage of the top ("%.0f"); empty under IMPs
// and when no board has been counted (nothing to relate the total to).
QString uPercentText(eTournamentScoringMethod method, int total, int maxScorePerBoard, int boardsCounted);

}  // namespace TournamentLists

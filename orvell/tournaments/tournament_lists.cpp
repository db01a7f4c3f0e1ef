/*
 * Reads the line-based tournament files into rows, derives a session's file names from its id, and
 * computes ranks and score texts. The three list readers translate titles through one helper, and
 * the two that parse a file take a leading count followed by two lines per entry. Progress
 * counting borrows the session state to open a session, while the ranking and text functions
 * depend on their arguments alone.
 */
#include "orvell/tournaments/tournament_lists.h"

#include <array>
#include <sstream>

#include "orvell/base/orvell_folders.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/shell/orvell_file_utils.h"

namespace TournamentLists {

namespace {

constexpr std::array<sBuiltInTournament, 3> kBuiltIn{{
    {"orvellspring26.ses", "Spring 2026 Orvell Club Pairs"},
    {"orvellbutler26.ses", "2026 Orvell Butler Open Selection"},
    {"orvellcross26.ses", "2026 Orvell Cross-IMP Pairs"},
}};

// The lines of a text file as the tournament readers take them: the whole
// file as UTF-8 with every line end (CR LF, CR or LF) turned into LF; a CR LF
// becomes one line end, not two, or every other line would read as empty.
// False when it cannot be read.
bool ReadLines(NFile const& file, std::istringstream& in) {
    QByteArray text;
    if (!NFileUtilities::ReadFile(file, text, nullptr, 4 << 20)) return false;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    in.str(text.toStdString());
    return true;
}

bool NextLine(std::istringstream& in, QString& line) {
    NString text;
    if (!OrvellFileUtils::GetNextLine(in, text, true)) return false;
    line = text.ToQString();
    return true;
}

// The decimal integer a line starts with; 0 when it starts with none.
int LeadingCount(QString const& line) {
    // At most nine characters are taken, sign included, so the number fits an int. "12 pairs"
    // gives 12, a lone "-" gives 0, and a negative count makes the readers' loops run zero times.
    int end = 0;
    if (end < line.size() && (line[end] == QLatin1Char('-') || line[end] == QLatin1Char('+'))) ++end;
    while (end < line.size() && line[end].isDigit() && end < 9) ++end;
    return line.left(end).toInt();
}

QString Translated(int kind, QString const& title, int language) {
    return language == 0 ? title : OrvellStringTable::uAutotrans(kind, title, language);
}

}  // namespace

bool uIsCancel(tFourCharCode ending) {
    return ending == FourCharCode("not!") || ending == FourCharCode("clos") || ending == 0;
}

bool uEndsWait(tFourCharCode ending) { return ending == FourCharCode("ok  ") || uIsCancel(ending); }

std::span<sBuiltInTournament const> uBuiltInTournaments() { return kBuiltIn; }

// Rows are appended in table order without clearing what the caller passed in. An entry found in
// neither folder is skipped, so a missing file is no error.
int uReadTournamentList(NFile const& shipped, NFile const& local, int language, std::vector<sListRow>& rows) {
    for (sBuiltInTournament const& entry : kBuiltIn) {
        NString const name(entry.fileName);
        NFile folder;
        if (shipped.IsValid() && shipped.GetChild(name).IsFile()) {
            folder = shipped;
        } else if (local.IsValid() && local.GetChild(name).IsFile()) {
            folder = local;
        } else {
            continue;
        }
        QString const title = QString::fromUtf8(entry.title).left(255);
        rows.push_back({Translated(OrvellStringTable::kTournamentTitle, title, language), QString::fromUtf8(entry.fileName), folder});
    }
    return kRead;
}

int uReadChallengesList(NFile const& listFile, int language, std::vector<sListRow>& rows) {
    std::istringstream in;
    QString line;
    // An unreadable or missing list file gives the same code as an empty one.
    if (!ReadLines(listFile, in) || !NextLine(in, line)) return kEndOfFile;
    int const count = LeadingCount(line);
    for (int i = 0; i < count; ++i) {
        QString title;
        QString file;
        if (!NextLine(in, title) || !NextLine(in, file)) return kEndOfFile;
        rows.push_back({Translated(OrvellStringTable::kTournamentTitle, title, language), file, listFile.GetParent()});
    }
    return kRead;
}

int uReadSessions(NFile const& tournamentFile, int language, std::vector<sSessionRow>& rows) {
    rows.clear();
    if (!tournamentFile.IsValid() || !tournamentFile.IsFile()) return kFileNotFound;
    std::istringstream in;
    QString line;
    if (!ReadLines(tournamentFile, in) || !NextLine(in, line)) return kEndOfFile;
    int const count = LeadingCount(line);
    // Rows gather in a local vector and reach the caller only after the last entry is read, so a
    // file that ends early leaves no partial list.
    std::vector<sSessionRow> read;
    for (int i = 0; i < count; ++i) {
        QString title;
        QString id;
        if (!NextLine(in, title) || !NextLine(in, id)) return kEndOfFile;
        read.push_back({Translated(OrvellStringTable::kSessionLine, title, language), id});
    }
    rows = std::move(read);
    return kRead;
}

bool uIsValidSessionId(QString const& id) {
    return id.size() >= 6 && NFileUtilities::IsPlainFileName(NString(id.toStdString()));
}

QString uSessionFileName(QString const& id, char const* suffix) {
    if (!uIsValidSessionId(id)) return QString();
    // The validity check guarantees at least six characters, so one or more of the id remain. For
    // example, "clubAs.dat" with "s.sav" keeps "clubA" and becomes "clubAs.sav".
    return id.left(id.size() - 5) + QString::fromLatin1(suffix);
}

NFile uSaveFile(QString const& id) {
    QString const name = uSessionFileName(id, "s.sav");
    if (name.isEmpty()) return NFile();
    return OrvellFolders::GetUserTournamentScoresDir().GetChild(NString(name.toStdString()));
}

QString uProgressText(int played, int boards) { return QStringLiteral("%1/%2").arg(played).arg(boards); }

// Opens and ends a session in the given state, so it must not be called while that state holds a
// session still in use. The saved-file flag is set before the session is opened and is therefore
// filled in even when the result is "-".
QString uCountProgress(COrvellState& state, QString const& id, bool* hasSavedProgress) {
    if (hasSavedProgress != nullptr) {
        NFile const save = uSaveFile(id);
        *hasSavedProgress = save.IsValid() && save.IsFile();
    }
    if (!uIsValidSessionId(id) || !state.BeginTournamentSession(NString(id.toStdString()))) return QStringLiteral("-");
    CTournamentSession const* session = state.m_tournamentSession.get();
    QString const text = session != nullptr && session->m_valid
                             ? uProgressText(session->m_boardsPlayed, session->m_numberOfBoards)
                             : QStringLiteral("-");
    // Ends the session even when it is null or not valid, since the opening succeeded. The text is
    // built beforehand because the pointer refers to the state's own session.
    state.EndTournamentSession();
    return text;
}

bool uResetSession(QString const& id) {
    NFile const save = uSaveFile(id);
    // A refused id yields an invalid file and counts as nothing to delete, which is success.
    if (!save.IsValid() || !save.Exists()) return true;
    std::error_code error;
    // The error_code overload reports a failed deletion through the return value instead of
    // throwing.
    std::filesystem::remove(save.GetPath(), error);
    return !error && !save.Exists();
}

std::vector<int> uCompetitionRanks(std::vector<int> const& scores) {
    std::vector<int> ranks;
    int last = 100000;
    int rank = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // The first score starts rank 1 whatever its size, even above the initial value of last.
        // Scores of 60, 55, 55, 50 give 1, 2, 2, 4: the tie repeats rank 2, and 50 takes its own
        // position.
        if (scores[i] < last || i == 0) {
            rank = static_cast<int>(i) + 1;
            last = scores[i];
        }
        ranks.push_back(rank);
    }
    return ranks;
}

std::vector<sCumulativeRanks> uCumulativeRanks(std::vector<sPairNumberAndScore> const& standings,
                                               std::vector<int> const& strata) {
    // One running ranking: the position advances only for pairs handed to Next, so each ranking
    // counts just its own members. Strata 2, 0, 1 with totals 90, 80, 70 give a = 1, 2, 3, b = 1,
    // 0, 2 and c = 1, 0, 0.
    struct sRanking {
        int position = 0;
        int rank = 0;
        int last = 100000;
        int Next(int score) {
            ++position;
            if (score < last || position == 1) {
                rank = position;
                last = score;
            }
            return rank;
        }
    };
    sRanking a, b, c;
    std::vector<sCumulativeRanks> ranks;
    for (sPairNumberAndScore const& entry : standings) {
        int const pair = entry.m_pairNumber;
        // Strata are indexed by pair number; a pair outside the vector counts as stratum 0 and is
        // ranked overall only.
        int const stratum = pair >= 0 && pair < static_cast<int>(strata.size()) ? strata[static_cast<std::size_t>(pair)] : 0;
        sCumulativeRanks r;
        r.a = a.Next(entry.m_score);
        if (stratum > 0) r.b = b.Next(entry.m_score);
        if (stratum == 2) r.c = c.Next(entry.m_score);
        ranks.push_back(r);
    }
    return ranks;
}

QString uScoreText(eTournamentScoringMethod method, int score) {
    // Matchpoint scores are held as whole numbers of half points, so 13 reads "6.5".
    if (method == TOURNAMENT_MATCHPOINTS) return QString::asprintf("%.1f", score * 0.5);
    return QString::number(score);
}

QString uPercentText(eTournamentScoringMethod method, int total, int maxScorePerBoard, int boardsCounted) {
    if (method != TOURNAMENT_MATCHPOINTS) return QString();
    // The top is doubled because totals are in half points. A total of 48 over 4 boards with a
    // maximum of 8 gives 48 * 100 / 64, shown as "75".
    double const top = 2.0 * maxScorePerBoard * boardsCounted;
    if (top <= 0) return QString();
    return QString::asprintf("%.0f", total * 100.0 / top);
}

}  // namespace TournamentLists

#include "engine/scoring/tournament_session.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <sstream>
#include <utility>

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"
#include "engine/scoring/duplicate_score.h"

namespace {

bool StartsWithBoard(std::string const& line) { return line.compare(0, 5, "Board") == 0; }

// The integer a field starts with (after blanks), or false.
bool LeadingInteger(std::string const& field, int& value)
{
    std::istringstream in(field);
    long long number = 0;
    if (!(in >> number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

// One result line: its pair number and North-South's score, or false.
bool ReadResultLine(std::string const& line, int& pair, int& score)
{
    if (line.size() < 12 || !LeadingInteger(line, pair)) return false;
    const std::string ns = line.substr(3, 4);
    const std::string ew = line.substr(8, 4);
    if (ns == "PASS") {
        score = 0;
        return true;
    }
    if (ns != "    ") return LeadingInteger(ns, score);
    if (ew == "PASS") {
        score = 0;
        return true;
    }
    if (!LeadingInteger(ew, score)) return false;
    score = -score;
    return true;
}

// Orders the entries by raw score, highest first; equal raw scores keep their order.
void SortByRawScore(std::vector<sPairNumberAndScore>& raw, std::vector<sPairNumberAndScore>& converted)
{
    std::vector<std::size_t> order(raw.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return raw[a].m_score > raw[b].m_score; });
    std::vector<sPairNumberAndScore> sortedRaw, sortedConverted;
    for (std::size_t i : order) {
        sortedRaw.push_back(raw[i]);
        sortedConverted.push_back(converted[i]);
    }
    raw = sortedRaw;
    converted = sortedConverted;
}

// The Butler datum: the mean of the results without the highest and the
// lowest, truncated, but rounded up from a half above a multiple of ten.
int ButlerDatum(std::vector<sPairNumberAndScore> const& raw)
{
    long long sum = 0;
    int highest = raw.front().m_score;
    int lowest = highest;
    for (const sPairNumberAndScore& entry : raw) {
        sum += entry.m_score;
        highest = std::max(highest, entry.m_score);
        lowest = std::min(lowest, entry.m_score);
    }
    const long long divisor = static_cast<long long>(raw.size()) - 2;
    const long long rest = sum - highest - lowest;
    long long datum = rest / divisor;
    if (rest % divisor != 0 && datum % 10 == 0) datum += 1;
    return static_cast<int>(datum);
}

// How many of the sorted scores lie below the value.
long long CountBelow(std::vector<int> const& sorted, long long value)
{
    return std::lower_bound(sorted.begin(), sorted.end(), value,
                            [](int score, long long bound) { return score < bound; }) -
           sorted.begin();
}

// A running total moved on by a board score, held within the session's bound.
void AddToTotal(int& total, long long score)
{
    const long long bound = CTournamentSession::kMaxCumulativeScore;
    total = static_cast<int>(std::clamp(static_cast<long long>(total) + score, -bound, bound));
}

}  // namespace

CTournamentSession::CTournamentSession(std::string const& scoreFilePath, std::string const& saveFilePath,
                                       eTournamentScoringMethod const& method,
                                       CFixedLenVecPlayer4<CMasterStatistics>& statistics)
{
    std::string text;
    const bool readable = ReadWholeFile(scoreFilePath, text, kTextFileBounds);
    mConstruct(text, readable, saveFilePath, method, statistics);
}

CTournamentSession::CTournamentSession(bool, std::string const& scoreFileText, std::string const& saveFilePath,
                                       eTournamentScoringMethod const& method,
                                       CFixedLenVecPlayer4<CMasterStatistics>& statistics)
{
    mConstruct(scoreFileText.substr(0, scoreFileText.find('\0')), true, saveFilePath, method, statistics);
}

CTournamentSession::CTournamentSession(const CTournamentSession& other)
    : m_valid(other.m_valid),
      m_scoringMethod(other.m_scoringMethod),
      m_numberOfPairs(other.m_numberOfPairs),
      m_numberOfBoards(other.m_numberOfBoards),
      m_numberOfStrata(other.m_numberOfStrata),
      m_aStratum(other.m_aStratum),
      m_aCumulativeScore(other.m_aCumulativeScore),
      m_humanPairNumber(other.m_humanPairNumber),
      m_aBoardResults(other.m_aBoardResults),
      m_boardsPlayed(other.m_boardsPlayed),
      m_lastBoardRawScores(other.m_lastBoardRawScores),
      m_lastBoardScores(other.m_lastBoardScores),
      m_humanPairName(other.m_humanPairName),
      m_pStatistics(other.m_pStatistics)
{
}

void CTournamentSession::mConstruct(std::string const& scoreText, bool readable, std::string const& saveFilePath,
                                    eTournamentScoringMethod const& method,
                                    CFixedLenVecPlayer4<CMasterStatistics>& statistics)
{
    m_saveFileName = saveFilePath;
    m_pStatistics = &statistics;
    m_valid = method >= TOURNAMENT_MATCHPOINTS && method <= TOURNAMENT_CROSS_IMPS && readable;
    if (!m_valid) return;
    try {
        m_valid = mReadScoreText(scoreText);
    } catch (...) {
        m_valid = false;
    }
    if (!m_valid) return;
    m_scoringMethod = method;
    m_boardsPlayed = 0;
    m_humanPairName = "Human Pair";
    mReadSaveFile();
}

bool CTournamentSession::mReadScoreText(std::string const& text)
{
    std::istringstream in(text);
    int boards = 0;
    int pairs = 0;
    int unused = 0;
    int strata = 0;
    std::string line;
    if (!(in >> boards >> pairs >> unused)) return false;
    std::getline(in, line);
    if (!(in >> strata)) return false;
    // A session without boards has nothing to play; one beyond these bounds is no real session.
    if (boards < 1 || boards > kMaxBoards || pairs < 0 || pairs > kMaxPairs || strata < 0 || strata > kMaxPairs)
        return false;

    m_numberOfBoards = boards;
    m_numberOfStrata = strata;
    m_numberOfPairs = m_humanPairNumber = pairs + 1;
    m_aStratum.assign(static_cast<std::size_t>(pairs + 2), 0);
    m_aCumulativeScore.assign(static_cast<std::size_t>(pairs + 2), 0);
    m_aStratum[static_cast<std::size_t>(pairs + 1)] = strata;

    for (int s = 0; s < strata; ++s) {
        int value = 0;
        int count = 0;
        if (!(in >> value >> count) || count < 0) return false;
        for (int i = 0; i < count; ++i) {
            int pair = 0;
            if (!(in >> pair)) return false;
            if (pair >= 1 && pair <= pairs) m_aStratum[static_cast<std::size_t>(pair)] = value;
        }
        std::getline(in, line);
    }

    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    m_aBoardResults.assign(1, {});
    std::size_t at = 0;
    for (int b = 1; b <= boards; ++b) {
        while (at < lines.size() && !StartsWithBoard(lines[at])) ++at;
        // The "Board" line and the column header after it.
        if (at + 1 >= lines.size()) return false;
        at += 2;
        std::vector<sPairNumberAndScore> results;
        for (; at < lines.size() && !StartsWithBoard(lines[at]); ++at) {
            int pair = 0;
            int score = 0;
            // A result of a pair outside the session is no result of this session.
            if (ReadResultLine(lines[at], pair, score) && pair >= 1 && pair <= pairs) results.push_back({pair, score});
        }
        // Each pair plays a board once: a board with more results is no board of this session.
        if (results.size() > static_cast<std::size_t>(pairs)) return false;
        m_aBoardResults.push_back(results);
    }
    return true;
}

void CTournamentSession::mReadSaveFile()
{
    // A save file cut short before its last total, or holding a value no
    // session has, is no progress of this session: it starts afresh. One cut
    // short after the totals keeps them, with the name and method unchanged.
    std::string text;
    if (!ReadWholeFile(m_saveFileName, text, kSaveFileBounds)) return;
    std::istringstream in(text);
    int played = 0;
    if (!(in >> played) || played < 1 || played > m_numberOfBoards) return;
    std::vector<int> totals = m_aCumulativeScore;
    for (int k = 1; k <= m_numberOfPairs; ++k) {
        int pair = 0;
        int total = 0;
        if (!(in >> pair >> total) || pair < 1 || pair > m_numberOfPairs || total < -kMaxCumulativeScore ||
            total > kMaxCumulativeScore)
            return;
        totals[static_cast<std::size_t>(pair)] = total;
    }
    m_boardsPlayed = played;
    m_aCumulativeScore = std::move(totals);
    std::string line;
    std::getline(in, line);
    std::string name;
    if (!std::getline(in, name)) return;
    // A name never ends in a carriage return, so it is written back as it was read.
    while (!name.empty() && name.back() == '\r') name.pop_back();
    // The method is the file's last line: without it the name may be cut short too.
    int method = 0;
    if (!(in >> method)) return;
    m_humanPairName = name;
    if (method >= TOURNAMENT_MATCHPOINTS && method <= TOURNAMENT_CROSS_IMPS)
        m_scoringMethod = static_cast<eTournamentScoringMethod>(method);
}

std::string CTournamentSession::mSaveText() const
{
    std::ostringstream out;
    out << m_boardsPlayed << '\n';
    for (int k = 1; k <= m_numberOfPairs; ++k) out << k << '\n' << m_aCumulativeScore[static_cast<std::size_t>(k)] << '\n';
    out << m_humanPairName << '\n' << static_cast<int>(m_scoringMethod) << '\n';
    return out.str();
}

eTournamentScoreResult CTournamentSession::mScoreNextBoard(int const& rawScore, int& humanScore, int& recordedResults)
{
    if (!m_valid || m_numberOfBoards < 1) return TOURNAMENT_CANNOT_SCORE;
    int board = m_boardsPlayed + 1;
    if (board < 1 || board > m_numberOfBoards) board = 1;
    std::vector<sPairNumberAndScore> raw = m_aBoardResults[static_cast<std::size_t>(board)];
    recordedResults = static_cast<int>(raw.size());
    raw.push_back({m_humanPairNumber, rawScore});
    const int n = static_cast<int>(raw.size());
    // The Butler datum leaves out the highest and the lowest result: it needs three.
    if (m_scoringMethod == TOURNAMENT_BUTLER_IMPS && n < 3) return TOURNAMENT_CANNOT_SCORE;

    std::vector<sPairNumberAndScore> converted = raw;
    std::vector<int> sorted(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) sorted[static_cast<std::size_t>(i)] = raw[static_cast<std::size_t>(i)].m_score;
    std::sort(sorted.begin(), sorted.end());
    switch (m_scoringMethod) {
    case TOURNAMENT_MATCHPOINTS:
        // Two for every result beaten, one for every other result equalled.
        for (int i = 0; i < n; ++i) {
            const int score = raw[i].m_score;
            const long long below = CountBelow(sorted, score);
            const long long equal = CountBelow(sorted, static_cast<long long>(score) + 1) - below;
            converted[i].m_score = static_cast<int>(2 * below + equal - 1);
        }
        break;
    case TOURNAMENT_BUTLER_IMPS: {
        const int datum = ButlerDatum(raw);
        for (int i = 0; i < n; ++i) converted[i].m_score = CDuplicateScore::mImps(raw[i].m_score - datum);
        break;
    }
    case TOURNAMENT_CROSS_IMPS:
        // The IMPs against every other result, counted step by step of the
        // scale: each result at least a step's bound below gives one IMP,
        // each one at least that far above takes one.
        for (int i = 0; i < n; ++i) {
            const long long score = raw[i].m_score;
            long long imps = 0;
            for (std::size_t step = 1; step < std::size(CDuplicateScore::kImpSteps); ++step) {
                const long long bound = CDuplicateScore::kImpSteps[step];
                imps += CountBelow(sorted, score - bound + 1);
                imps -= n - CountBelow(sorted, score + bound);
            }
            converted[i].m_score = static_cast<int>(std::clamp<long long>(imps, 17 - 17 * n, 17 * n - 17));
        }
        break;
    }
    humanScore = converted.back().m_score;

    SortByRawScore(raw, converted);
    std::vector<bool> scored(m_aCumulativeScore.size(), false);
    for (const sPairNumberAndScore& entry : converted) {
        AddToTotal(m_aCumulativeScore[static_cast<std::size_t>(entry.m_pairNumber)], entry.m_score);
        scored[static_cast<std::size_t>(entry.m_pairNumber)] = true;
    }
    // Under matchpoints a pair without a result on the board takes the median result's score.
    if (m_scoringMethod == TOURNAMENT_MATCHPOINTS) {
        const int median = converted[static_cast<std::size_t>((n - 1) / 2)].m_score;
        for (int k = 1; k <= m_numberOfPairs; ++k)
            if (!scored[static_cast<std::size_t>(k)]) AddToTotal(m_aCumulativeScore[static_cast<std::size_t>(k)], median);
    }
    m_lastBoardRawScores = raw;
    m_lastBoardScores = converted;
    m_boardsPlayed = board;
    return TOURNAMENT_SCORED;
}

eTournamentScoreResult CTournamentSession::mPutNewHumanScoreTemp(int const& rawScore)
{
    int humanScore = 0;
    int recorded = 0;
    return mScoreNextBoard(rawScore, humanScore, recorded);
}

eTournamentScoreResult CTournamentSession::mPutNewHumanScore(int const& rawScore)
{
    int humanScore = 0;
    int recorded = 0;
    const eTournamentScoreResult result = mScoreNextBoard(rawScore, humanScore, recorded);
    if (result != TOURNAMENT_SCORED) return result;

    // The bounds are those of this board, so a board score never lies above its top.
    for (int seat : {NORTH, SOUTH}) {
        CMasterStatistics& statistics = (*m_pStatistics)[seat];
        sSingleDealStatistic& record = statistics.m_pendingStatistic;
        record.m_score = humanScore;
        switch (m_scoringMethod) {
        case TOURNAMENT_MATCHPOINTS:
            record.m_scoreType = MATCHPOINT_SCORING;
            record.m_minScore = 0;
            record.m_maxScore = 2 * recorded;
            break;
        case TOURNAMENT_BUTLER_IMPS:
            record.m_scoreType = BUTLER_IMP_SCORING;
            record.m_minScore = -24;
            record.m_maxScore = 24;
            break;
        case TOURNAMENT_CROSS_IMPS:
            record.m_scoreType = CROSS_IMP_SCORING;
            record.m_minScore = -24 * recorded;
            record.m_maxScore = 17 * recorded;
            break;
        }
        statistics.mAddDealStatistic(record);
    }

    // A copy has no save file.
    if (m_saveFileName.empty()) return TOURNAMENT_SCORED;
    const std::string text = mSaveText();
    // A name the reader would not take back (too long, or more than a line)
    // would make the saved progress a fresh start: nothing is replaced.
    if (m_humanPairName.find('\n') != std::string::npos || !TextWithinBounds(text, kSaveFileBounds))
        return TOURNAMENT_SAVE_FAILED;
    const bool saved = WriteFileReplacing(m_saveFileName, [&](std::ostream& out) {
        out << text;
        return static_cast<bool>(out);
    });
    return saved ? TOURNAMENT_SCORED : TOURNAMENT_SAVE_FAILED;
}

int CTournamentSession::mGetMaxScorePerBoard() const
{
    if (m_scoringMethod == TOURNAMENT_BUTLER_IMPS) return 24;
    std::size_t most = 0;
    for (const auto& results : m_aBoardResults) most = std::max(most, results.size());
    const int count = static_cast<int>(most);
    return m_scoringMethod == TOURNAMENT_MATCHPOINTS ? count : 17 * count;
}

std::vector<sPairNumberAndScore> CTournamentSession::mGetSortedCumulativeScore() const
{
    std::vector<sPairNumberAndScore> standings;
    for (int k = 1; k <= m_numberOfPairs; ++k) standings.push_back({k, m_aCumulativeScore[static_cast<std::size_t>(k)]});
    std::stable_sort(standings.begin(), standings.end(),
                     [](const sPairNumberAndScore& a, const sPairNumberAndScore& b) { return a.m_score > b.m_score; });
    return standings;
}

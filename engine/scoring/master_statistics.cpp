#include "engine/scoring/master_statistics.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/model/file_reading.h"
#include "engine/model/file_replacement.h"
#include "engine/scoring/statistics_counters.h"

CSetOfStatistics& CMasterStatistics::mWindow(int i)
{
    CSetOfStatistics* const windows[kWindowCount] = {&m_last25, &m_last50, &m_last100, &m_last250, &m_last500,
                                                     &m_last1000};
    if (i < 0 || i >= kWindowCount) throw "CMasterStatistics::mWindow()";
    return *windows[i];
}

const CSetOfStatistics& CMasterStatistics::mWindow(int i) const
{
    return const_cast<CMasterStatistics*>(this)->mWindow(i);
}

bool CMasterStatistics::mAddDealStatistic(sSingleDealStatistic const& record)
{
    // The count of deals stops at the largest a file may hold, so that the file
    // written always reads back.
    if (!m_enabled || mDealsRecorded() >= orvell_statistics::kLargestTotal) return true;
    // A bad record is refused before any window has changed.
    CSetOfStatistics::mCheckRecord(record);
    const int32_t recorded = mDealsRecorded();
    for (int i = 0; i < kWindowCount; ++i) {
        const int size = kWindowSizes[i];
        if (recorded >= size) mWindow(i).mDeleteDealStatistic(m_aRecentDeals[(m_ringPosition + kRingSize - size) % kRingSize]);
        mWindow(i).mAddDealStatistic(record);
    }
    m_allDeals.mAddDealStatistic(record);
    m_aRecentDeals[m_ringPosition] = record;
    m_ringPosition = (m_ringPosition + 1) % kRingSize;
    if (m_autoWrite) return mForceWriteToFile();
    return true;
}

bool CMasterStatistics::mForceWriteToFile()
{
    m_writeError = !WriteFileReplacing(m_fileName, [this](std::ostream& out) { return mWriteToFileStream(out); });
    return !m_writeError;
}

bool CMasterStatistics::mStartNewFileName(std::string const& path)
{
    m_fileName = path;
    return mForceWriteToFile();
}

bool CMasterStatistics::mWriteToFileStream(std::ostream& out) const
{
    if (out.fail()) return false;
    out << "V " << kFileVersion << '\n';
    m_allDeals.mWriteToFileStream(out);
    out << m_ringPosition << '\n';
    const int32_t recorded = mDealsRecorded();
    const int count = recorded < kRingSize ? (recorded < 0 ? 0 : recorded) : kRingSize;
    const int first = recorded < kRingSize ? 0 : m_ringPosition;
    for (int k = 0; k < count; ++k) m_aRecentDeals[(first + k) % kRingSize].mWriteLine(out);
    return !out.fail();
}

bool CMasterStatistics::mReadFromFileName(std::string const& path)
{
    m_fileName = path;
    std::string text;
    if (!ReadWholeFile(path, text, kTextFileBounds)) return false;
    std::istringstream in(text);
    return mReadFromFileStream(in);
}

bool CMasterStatistics::mReadFromFileStream(std::istream& in)
{
    try {
        if (in.eof() || in.fail()) return false;
        // Read into a separate object, so a refused file leaves these statistics as they were.
        auto read = std::make_unique<CMasterStatistics>();
        if (in.peek() == 'V') {
            in.get();
            int version = 0;
            if (!(in >> version) || version != kFileVersion) return false;
        } else {
            // The older layout stores the six windows first; they are rebuilt from the ring instead.
            for (int i = 0; i < kWindowCount; ++i)
                if (!read->mWindow(i).mReadFromFileStream(in)) return false;
        }
        if (!read->m_allDeals.mReadFromFileStream(in)) return false;
        in >> read->m_ringPosition;
        if (!in) return false;

        // The ring only works with a position inside it that agrees with the number of deals,
        // and with a number of deals that the next deals cannot wrap round.
        const int32_t recorded = read->mDealsRecorded();
        const int position = read->m_ringPosition;
        if (recorded < 0 || recorded > orvell_statistics::kLargestTotal || position < 0 || position >= kRingSize)
            return false;
        if (recorded < kRingSize && position != recorded) return false;

        const int count = recorded < kRingSize ? recorded : kRingSize;
        const int first = recorded < kRingSize ? 0 : position;
        bool allValid = true;
        for (int k = 0; k < count && in; ++k)
            allValid = read->m_aRecentDeals[(first + k) % kRingSize].mReadLine(in) && allValid;
        if (!allValid || in.eof() || in.fail()) return false;
        // Anything after the last deal line means the file disagrees with its own count.
        in >> std::ws;
        if (!in.eof()) return false;

        read->mRebuildWindows();
        for (int i = 0; i < kWindowCount; ++i) mWindow(i) = read->mWindow(i);
        m_allDeals = read->m_allDeals;
        m_aRecentDeals = read->m_aRecentDeals;
        m_ringPosition = read->m_ringPosition;
        return true;
    } catch (...) {
        return false;
    }
}

void CMasterStatistics::mRebuildWindows()
{
    for (int i = 0; i < kWindowCount; ++i) mWindow(i) = CSetOfStatistics();
    const int32_t recorded = mDealsRecorded();
    const int count = recorded < kRingSize ? recorded : kRingSize;
    for (int k = 1; k <= count; ++k) {
        const sSingleDealStatistic& record = m_aRecentDeals[(m_ringPosition - k + kRingSize) % kRingSize];
        for (int i = 0; i < kWindowCount; ++i)
            if (kWindowSizes[i] >= k) mWindow(i).mAddDealStatistic(record);
    }
}

void CMasterStatistics::mClearStatistics()
{
    for (int i = 0; i < kWindowCount; ++i) mWindow(i) = CSetOfStatistics();
    m_allDeals = CSetOfStatistics();
    m_pendingStatistic = sSingleDealStatistic();
    for (sSingleDealStatistic& record : m_aRecentDeals) record = sSingleDealStatistic();
    m_ringPosition = 0;
}

bool CMasterStatistics::mSetAsideFile(std::string const& path, std::string& setAsidePath)
{
    std::error_code error;
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        // A link at the candidate's name (even one to nothing) is never replaced.
        if (std::filesystem::symlink_status(candidate, error).type() != std::filesystem::file_type::not_found) continue;
        std::filesystem::rename(path, candidate, error);
        if (error) return false;
        setAsidePath = candidate;
        return true;
    }
    return false;
}

eStatisticsOpening CMasterStatistics::mOpenFileName(std::string const& path, std::string& setAsidePath)
{
    setAsidePath.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return mStartNewFileName(path) ? STATISTICS_NEW_FILE : STATISTICS_WRITE_FAILED;
    m_fileName = path;
    if (error) return STATISTICS_WRITE_FAILED;
    // Only a regular file is read: a pipe or a device may never answer, or never end.
    if (std::filesystem::is_regular_file(status) && mReadFromFileName(path)) return STATISTICS_READ;
    // A folder that happens to carry the name is never moved; anything else
    // (a damaged file, a pipe, a device, a link to one) is moved aside whole.
    if (std::filesystem::is_directory(status)) return STATISTICS_WRITE_FAILED;
    mClearStatistics();
    // Keep the unreadable file: only once it is safely aside may a new one take its name.
    if (!mSetAsideFile(path, setAsidePath)) return STATISTICS_WRITE_FAILED;
    return mStartNewFileName(path) ? STATISTICS_SET_ASIDE : STATISTICS_WRITE_FAILED;
}

// One player's statistics: the sets over all deals and over the last 25 to
// 1000 deals, the ring of the last 1000 records, and the statistics file.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/model/fixed_len_vec.h"
#include "engine/scoring/set_of_statistics.h"
#include "engine/scoring/single_deal_statistic.h"

// What opening a player's statistics file came to.
enum eStatisticsOpening : int {
    // The file was read.
    STATISTICS_READ = 0,
    // There was no file; a new one was written.
    STATISTICS_NEW_FILE = 1,
    // The file could not be read: it was renamed aside and a new one written.
    STATISTICS_SET_ASIDE = 2,
    // A new file could not be written (or an unreadable one not set aside); nothing was overwritten.
    STATISTICS_WRITE_FAILED = 3
};

class CMasterStatistics {
public:
    static constexpr int kRingSize = 1000;
    static constexpr int kFileVersion = 2;
    static constexpr int kWindowCount = 6;
    static constexpr int kWindowSizes[kWindowCount] = {25, 50, 100, 250, 500, 1000};

    // Records are added only when true.
    bool m_enabled = false;
    // The file is rewritten after every added record.
    bool m_autoWrite = false;
    std::string m_fileName;
    // The last write failed.
    bool m_writeError = false;
    CSetOfStatistics m_last25;
    CSetOfStatistics m_last50;
    CSetOfStatistics m_last100;
    CSetOfStatistics m_last250;
    CSetOfStatistics m_last500;
    CSetOfStatistics m_last1000;
    CSetOfStatistics m_allDeals;
    // A deal whose score comes later (tournament scoring), kept until it is completed and added.
    sSingleDealStatistic m_pendingStatistic;
    CFixedLenVec<sSingleDealStatistic, kRingSize> m_aRecentDeals;
    // Slot the next record takes; once the ring is full, also the oldest record's slot.
    int m_ringPosition = 0;

    // Records one deal (when switched on, and until a billion deals are
    // recorded); false only when an automatic write failed.
    // A record with a contract that is neither 0 nor a bid throws "BID_STRAIN" and changes nothing.
    bool mAddDealStatistic(sSingleDealStatistic const& record);
    // Writes the file now, through a temporary file; true on success.
    bool mForceWriteToFile();
    // Makes the path the statistics file and writes the current statistics to it.
    bool mStartNewFileName(std::string const& path);
    // Makes the path the statistics file and reads it. True when everything was
    // read and valid; on false the statistics in memory are unchanged.
    bool mReadFromFileName(std::string const& path);
    // Reads the file's text; the same rules as mReadFromFileName.
    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

    // Opens a player's statistics file: reads it, or starts it when there is
    // none. A file that cannot be read is never overwritten: it is renamed
    // aside (its new path goes to setAsidePath), the statistics start empty and
    // a new file is written. The switches are left as they are.
    eStatisticsOpening mOpenFileName(std::string const& path, std::string& setAsidePath);
    // Renames a file to the first free name of path.bad, path.bad2, path.bad3, ...
    static bool mSetAsideFile(std::string const& path, std::string& setAsidePath);

    // The number of deals recorded since the file was begun.
    int32_t mDealsRecorded() const { return m_allDeals.m_all.m_deals; }
    // The window of kWindowSizes[i].
    CSetOfStatistics& mWindow(int i);
    const CSetOfStatistics& mWindow(int i) const;

private:
    // Empties the sets, the ring and the pending record; the switches and the file name stay.
    void mClearStatistics();
    // Rebuilds every window from the ring.
    void mRebuildWindows();
};

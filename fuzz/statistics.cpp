// Statistics files: any text is read or refused; a file read is written back
// to one that reads again, also after one more deal.
#include <memory>
#include <sstream>

#include "engine/scoring/master_statistics.h"
#include "fuzz/fuzz_check.h"

namespace {

bool ReadsBack(CMasterStatistics const& statistics)
{
    std::ostringstream out;
    if (!statistics.mWriteToFileStream(out)) return false;
    std::istringstream in(out.str());
    return std::make_unique<CMasterStatistics>()->mReadFromFileStream(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(FuzzText(data, size));
    auto statistics = std::make_unique<CMasterStatistics>();
    if (!statistics->mReadFromFileStream(in)) return 0;
    FuzzCheck(ReadsBack(*statistics), "a statistics file read is written back readable");
    if (statistics->mDealsRecorded() > 0) {
        statistics->m_enabled = true;
        const int newest = (statistics->m_ringPosition + CMasterStatistics::kRingSize - 1) % CMasterStatistics::kRingSize;
        const sSingleDealStatistic record = statistics->m_aRecentDeals[newest];
        statistics->mAddDealStatistic(record);
        FuzzCheck(ReadsBack(*statistics), "statistics read and one more deal are written back readable");
    }
    return 0;
}

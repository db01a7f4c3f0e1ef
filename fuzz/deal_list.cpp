// Deal-list files (one deal number a line): any file is read; every number
// kept is a 32-bit deal number, the refused long lines are named in order,
// and the deals written back read again the same, with no line refused.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "orvell/practice/deal_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sDealListReading reading = uReadDealList(FuzzInputFile(data, size, ".dlg"));
    FuzzCheck(reading.opened, "a deal list is read");
    std::vector<sDGResult> deals;
    for (long number : reading.numbers) {
        FuzzCheck(number >= 1 && number <= 2147483647, "a deal kept is a 32-bit deal number");
        deals.push_back(uDealListEntry(number));
    }
    for (size_t i = 0; i < reading.longLines.size(); ++i)
        FuzzCheck(reading.longLines[i] >= 1 && (i == 0 || reading.longLines[i] > reading.longLines[i - 1]),
                  "the long lines are named in order");

    static const std::string again = FuzzRunPath(".again.dlg");
    FuzzCheck(uWriteDealList(again, deals), "the deals read are written");
    const sDealListReading reread = uReadDealList(again);
    FuzzCheck(reread.opened && reread.numbers == reading.numbers && reread.longLines.empty(),
              "the deals written read back the same");
    return 0;
}

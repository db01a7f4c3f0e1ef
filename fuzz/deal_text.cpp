// PBN deal strings and hands: any text is read or refused; a deal read is
// written back to a string that reads as the same deal.
#include "engine/model/deal_text.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = FuzzText(data, size);
    tHand hand;
    ParsePbnHand(text, hand);
    CDeal deal;
    if (!ParsePbnDeal(text, deal)) return 0;
    CDeal again;
    FuzzCheck(ParsePbnDeal(FormatPbnDeal(deal), again) && again == deal, "a deal read is written back the same");
    return 0;
}

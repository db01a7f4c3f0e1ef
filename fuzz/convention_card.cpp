// Convention-card blocks, from a plain stream and from one that throws on
// failure: any text is applied or refused with a reason and without change,
// and a card read is written as a block that reads again.
#include <sstream>

#include "engine/profiles/bidding_convention_card.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = FuzzText(data, size);
    static const CBiddingConventionCard fresh;
    for (bool throwing : {false, true}) {
        CBiddingConventionCard card = fresh;
        std::istringstream in(text);
        if (throwing) in.exceptions(std::ios::failbit | std::ios::badbit);
        const char* reason = card.mReadConventionCardBlock(in);
        if (reason != nullptr) {
            FuzzCheck(card == fresh, "a refused block changes nothing");
            continue;
        }
        std::ostringstream out;
        out << card;
        CBiddingConventionCard again = fresh;
        std::istringstream written(out.str());
        FuzzCheck(again.mReadConventionCardBlock(written) == nullptr, "a card read is written as a readable block");
    }
    return 0;
}

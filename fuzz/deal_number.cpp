// Deal numbers as text: any text gives a number or none; every valid 29-digit
// number gives a deal whose number is the same again.
#include "engine/model/vector_of_digits.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CVectorOfDigits number(FuzzText(data, size));
    mDealerOfDealNumber(number);
    mVulnerabilityOfDealNumber(number);
    if (!number.mIsValidBridgeDealNumber()) return 0;
    const CDeal deal(number);
    FuzzCheck(deal.mValidFullDeal(), "a deal number gives a full deal");
    CVectorOfDigits back;
    deal.mComputeNewDealNumber(back);
    FuzzCheck(!back.mLessThan(number) && !number.mLessThan(back), "a deal's number is the number it came from");
    return 0;
}

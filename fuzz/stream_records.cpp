// The stream records of meanings, interpretations and call information: any
// text is read or refused; a record read is written back the same, and
// combining it does no arithmetic that overflows. The first byte chooses the
// record: 0 meaning, 1 interpretation, 2 engine call information, 3 call information.
#include <sstream>

#include "engine/bidding/core/call_info.h"
#include "engine/model/test_marks.h"
#include "engine/profiles/pair_profile.h"
#include "fuzz/fuzz_check.h"

namespace {

template <typename Record>
bool ReadsBackTheSame(Record const& record)
{
    std::ostringstream out;
    record.mWriteToStream(out);
    std::istringstream in(out.str());
    Record again;
    return again.mReadFromStream(in) && again == record;
}

void Combine(CMeaning meaning)
{
    static const sPairProfile profile;
    CTestMarks marks;
    CMeaning other = meaning;
    other &= meaning;
    other |= meaning;
    meaning &= CMeaning();
    meaning.mDeducePoints(marks, profile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::istringstream in(FuzzText(data + 1, size - 1));
    switch (data[0] % 4) {
    case 0: {
        CMeaning meaning;
        if (!meaning.mReadFromStream(in)) return 0;
        FuzzCheck(ReadsBackTheSame(meaning), "a meaning read is written back the same");
        Combine(meaning);
        break;
    }
    case 1: {
        CInterpretation interpretation;
        if (!interpretation.mReadFromStream(in)) return 0;
        FuzzCheck(ReadsBackTheSame(interpretation), "an interpretation read is written back the same");
        Combine(interpretation.mCombineMeanings());
        break;
    }
    case 2: {
        CEngineCallInfo info;
        if (!info.mReadFromStream(in)) return 0;
        FuzzCheck(ReadsBackTheSame(info), "engine call information read is written back the same");
        break;
    }
    default: {
        CCallInfo info;
        if (!info.mReadFromStream(in)) return 0;
        FuzzCheck(ReadsBackTheSame(info), "call information read is written back the same");
        Combine(info.mCombineMeanings());
        info.mResolveContradictions();
        break;
    }
    }
    return 0;
}

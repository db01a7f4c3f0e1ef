// Read-only views of the auction that every situation reads it through: each
// sees the live number of calls made, so it never shows a call taken back.
#pragma once

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/meaning.h"
#include "engine/model/calls.h"
#include "engine/model/fixed_len_vec.h"

namespace orvell_detail {

template <typename Element, typename Shown, const char* (*Text)()>
class CAuctionView {
public:
    CAuctionView(CFixedLenVec<Element, kMaxCalls> const& array, int const& count) : m_array(&array), m_count(&count) {}
    Shown const& operator[](int const& i) const
    {
        if (i >= *m_count) throw Text();
        return (*m_array)[i];
    }
    int mCount() const { return *m_count; }

private:
    CFixedLenVec<Element, kMaxCalls> const* m_array;
    int const* m_count;
};

inline const char* CallViewText() { return "CVectorTCallFacade::operator[]"; }
inline const char* CallInfoViewText() { return "CVectorCEngineCallInfoFacade::operator[]"; }
inline const char* MeaningViewText() { return "CVectorCMeaningFacade::operator[]"; }

}  // namespace orvell_detail

using CVectorTCallFacade = orvell_detail::CAuctionView<int, int, orvell_detail::CallViewText>;
using CVectorCEngineCallInfoFacade =
    orvell_detail::CAuctionView<CCallInfo, CEngineCallInfo, orvell_detail::CallInfoViewText>;
using CVectorCMeaningFacade = orvell_detail::CAuctionView<CMeaning, CMeaning, orvell_detail::MeaningViewText>;

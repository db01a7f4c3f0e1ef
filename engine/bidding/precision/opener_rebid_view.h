// What the strong-club opener's rebid modules (PPos, PJumps) share in their
// views: the strain of partner's response, read from partner's last call
// before any rule asks for it, and the bidder's hand as their walks read it.
#pragma once

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_info.h"
#include "engine/bidding/responses/resp_common.h"

// TView is the module's own view, which gives mDoInterp.
template <class TView>
class COpenerRebidView : public CResponseInterpView {
public:
    explicit COpenerRebidView(CInterpSituation const& situation) : CResponseInterpView(situation) {}

    CCallInfo mInterpret(int const& call, CTestMarks& marks)
    {
        mSetPartnerStrain();
        return static_cast<TView const&>(*this).mDoInterp(call, marks);
    }
    void mSetPartnerStrain() { m_partnerStrain = StrainOf(m_callBack[1]); }

    // The strain of partner's response, NO_SUIT before it is set.
    eSuit m_partnerStrain = NO_SUIT;
};

// The opener's hand in one walk of a rebid module.
class COpenerRebidHand {
public:
    explicit COpenerRebidHand(CBiddingSituation const& situation) : m_bidding(situation) {}

    CBiddingSituation const& m_bidding;

protected:
    CBiddingSituation const& mS() const { return m_bidding; }
    // The length of a suit; 0 for a strain that is no suit.
    int mLen(int suit) const { return suit >= CLUBS && suit <= SPADES ? mS().m_length[suit] : 0; }
    // The cheapest bid in the strain, 0 when none is left.
    int mCheap(int strain) const { return mS().m_cheapestBid[strain]; }
    // The cheapest bid in the strain, or Pass when none is left.
    int mCheapOrPass(int strain) const { return mCheap(strain) != 0 ? mCheap(strain) : PASS; }
};

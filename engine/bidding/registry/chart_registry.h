// Every chart module of the engine, in one explicit list: its compute chart
// and its interpretation chart, built together the first time the chart lists
// are read and kept until the program ends. A module joins the engine by a
// member here; nothing registers itself.
#pragma once

#include "engine/bidding/competitive/balance.h"
#include "engine/bidding/competitive/cappelle.h"
#include "engine/bidding/competitive/leben.h"
#include "engine/bidding/competitive/overcall.h"
#include "engine/bidding/competitive/reopen.h"
#include "engine/bidding/competitive/unusual.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/constr2.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/conventional/convres2.h"
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/doubles/dbl_rebid.h"
#include "engine/bidding/doubles/dbl_resp.h"
#include "engine/bidding/doubles/jacoby.h"
#include "engine/bidding/doubles/stayman.h"
#include "engine/bidding/doubles/support.h"
#include "engine/bidding/opening/a_opening.h"
#include "engine/bidding/opening/f_opening.h"
#include "engine/bidding/opening/l_opening.h"
#include "engine/bidding/opening/opening.h"
#include "engine/bidding/precision/p1c1d.h"
#include "engine/bidding/precision/p1c1nt.h"
#include "engine/bidding/precision/p1c2nt.h"
#include "engine/bidding/precision/p1d_rebid.h"
#include "engine/bidding/precision/p2c.h"
#include "engine/bidding/precision/p2d.h"
#include "engine/bidding/precision/p_cuebid.h"
#include "engine/bidding/precision/p_defense.h"
#include "engine/bidding/precision/p_inter.h"
#include "engine/bidding/precision/p_jumps.h"
#include "engine/bidding/precision/p_open.h"
#include "engine/bidding/precision/p_pos.h"
#include "engine/bidding/precision/p_res1c1d.h"
#include "engine/bidding/precision/p_resp.h"
#include "engine/bidding/precision/p_tr_ask.h"
#include "engine/bidding/precision/pgf.h"
#include "engine/bidding/rebids/forc1nt.h"
#include "engine/bidding/rebids/inverted.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/reverse.h"
#include "engine/bidding/responses/resp_nt.h"
#include "engine/bidding/responses/resp_over.h"
#include "engine/bidding/responses/resp_suit.h"

// The two charts of one module; they share the module's priority.
template <class Compute, class Interp>
struct sChartModule {
    // Held by value, so a module's two charts live and die with the registry. The compute chart is
    // constructed first and destroyed last.
    Compute m_compute;
    Interp m_interp;
};

// The members are public, but mInstance gives out a const reference, so callers can use only the
// const methods of a chart, as the reverse test does with m_reverse.m_compute.mSuitable. To add a
// module, include its header above and place the member with care: its position is its rank among
// the compute charts.
class CChartRegistry {
public:
    // The one registry, built on first use (safe when two threads ask at once).
    static CChartRegistry const& mInstance();

    // A copy would be a second set of charts at other addresses, so copying is ruled out.
    // Declaring this also means that no move constructor is generated.
    CChartRegistry(const CChartRegistry&) = delete;
    CChartRegistry& operator=(const CChartRegistry&) = delete;

    // In the order in which the compute charts are tried.
    sChartModule<CSlamComputeChart, CSlamInterpChart> m_slam;
    // From here to m_pJumps stand the precision modules. They come before the general openings,
    // responses and rebids, so on a turn that suits both, these are asked first.
    sChartModule<CPOpenComputeChart, CPOpenInterpChart> m_pOpen;
    sChartModule<CPDefenseComputeChart, CPDefenseInterpChart> m_pDefense;
    sChartModule<CP1DRebidComputeChart, CP1DRebidInterpChart> m_p1DRebid;
    sChartModule<CPInterComputeChart, CPInterInterpChart> m_pInter;
    sChartModule<CPRespComputeChart, CPRespInterpChart> m_pResp;
    sChartModule<CP2DComputeChart, CP2DInterpChart> m_p2D;
    sChartModule<CP2CComputeChart, CP2CInterpChart> m_p2C;
    sChartModule<CPRes1C1DComputeChart, CPRes1C1DInterpChart> m_pRes1C1D;
    sChartModule<CP1C1NTComputeChart, CP1C1NTInterpChart> m_p1C1NT;
    sChartModule<CP1C2NTComputeChart, CP1C2NTInterpChart> m_p1C2NT;
    sChartModule<CP1C1DComputeChart, CP1C1DInterpChart> m_p1C1D;
    sChartModule<CPPosComputeChart, CPPosInterpChart> m_pPos;
    sChartModule<CPTrAskComputeChart, CPTrAskInterpChart> m_pTrAsk;
    sChartModule<CPJumpsComputeChart, CPJumpsInterpChart> m_pJumps;
    sChartModule<CReopenComputeChart, CReopenInterpChart> m_reopen;
    sChartModule<CUnusualComputeChart, CUnusualInterpChart> m_unusual;
    sChartModule<CJacobyComputeChart, CJacobyInterpChart> m_jacoby;
    sChartModule<CConvrespComputeChart, CConvrespInterpChart> m_convresp;
    sChartModule<CConvres2ComputeChart, CConvres2InterpChart> m_convres2;
    sChartModule<CSupportComputeChart, CSupportInterpChart> m_support;
    // These two precision modules stand apart from the block above, behind m_support. Moving them
    // up to join it would change the order in which charts are tried.
    sChartModule<CPCuebidComputeChart, CPCuebidInterpChart> m_pCuebid;
    sChartModule<CPGFComputeChart, CPGFInterpChart> m_pGF;
    // The four opening modules follow one another, so where two of them would accept the same
    // turn, the earlier has the first say.
    sChartModule<COpeningComputeChart, COpeningInterpChart> m_opening;
    sChartModule<CAOpeningComputeChart, CAOpeningInterpChart> m_aOpening;
    sChartModule<CLOpeningComputeChart, CLOpeningInterpChart> m_lOpening;
    sChartModule<CFOpeningComputeChart, CFOpeningInterpChart> m_fOpening;
    sChartModule<COvercallComputeChart, COvercallInterpChart> m_overcall;
    sChartModule<CRespSuitComputeChart, CRespSuitInterpChart> m_respSuit;
    sChartModule<CRespNTComputeChart, CRespNTInterpChart> m_respNT;
    sChartModule<CLebenComputeChart, CLebenInterpChart> m_leben;
    sChartModule<CDblRespComputeChart, CDblRespInterpChart> m_dblResp;
    sChartModule<CRespOverComputeChart, CRespOverInterpChart> m_respOver;
    sChartModule<COpenRbdComputeChart, COpenRbdInterpChart> m_openRbd;
    sChartModule<CDblRebidComputeChart, CDblRebidInterpChart> m_dblRebid;
    sChartModule<CBalanceComputeChart, CBalanceInterpChart> m_balance;
    sChartModule<CForc1NTComputeChart, CForc1NTInterpChart> m_forc1NT;
    // Comes before m_constr1, which matters when this chart takes a turn but settles on no call:
    // after 1D 1S 2H, the 2NT relay and a 3H answer, an undecided hand passes on to Constr1.
    sChartModule<CReverseComputeChart, CReverseInterpChart> m_reverse;
    sChartModule<CForcedComputeChart, CForcedInterpChart> m_forced;
    sChartModule<CInvertedComputeChart, CInvertedInterpChart> m_inverted;
    // The constructive charts come after the specific rebid charts above. Placed earlier, they
    // could take turns that those charts are meant to answer.
    sChartModule<CConstr1ComputeChart, CConstr1InterpChart> m_constr1;
    sChartModule<CConstr2ComputeChart, CConstr2InterpChart> m_constr2;
    sChartModule<CStaymanComputeChart, CStaymanInterpChart> m_stayman;
    sChartModule<CSoloComputeChart, CSoloInterpChart> m_solo;
    // Last in the order, so it is asked only when no chart above has settled the call.
    sChartModule<CCappelleComputeChart, CCappelleInterpChart> m_cappelle;

private:
    // Private, so that only mInstance can build a registry. Because the constructor is defaulted
    // and the object there is const without an initializer, each chart type must be default
    // constructible and must not leave a plain data member uninitialized unless it writes its own
    // default constructor; otherwise the build fails.
    CChartRegistry() = default;
};

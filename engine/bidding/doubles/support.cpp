/*
 * Answers partner's support double or redouble, either by picking a call for a known hand or by
 * stating what a given call shows. The compute side loads the auction's two key strains, then
 * walks yes/no nodes from the root until a leaf names the call or the slam chart takes over. The
 * interpretation side loads the same strains and turns one call into length and point ranges. Both
 * sides share CSupportInterpSituation, and the thresholds in the nodes largely reappear as ranges
 * in mDoInterp, so a change to one usually needs a matching change to the other.
 */
#include "engine/bidding/doubles/support.h"

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

// Shared by both charts, so that choosing and explaining have the same priority.
constexpr int kPriority = 18000;

using M = sMeaningBuilder;

bool MajorSuit(int suit) { return suit == HEARTS || suit == SPADES; }
int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }
// A call is sixteen times its level plus its strain, so adding 16 to a bid gives the same strain
// one level higher: 2H + 16 is 3H.
int Level(int call) { return call / 16; }
eSuit StrainOf(int call) { return CResponseInterpView::StrainOf(call); }

}  // namespace

// ---- The charts ----------------------------------------------------------------

CSupportComputeChart::CSupportComputeChart()
    : CComputeChart(kPriority, 12000, CSupportInterpChart::m_name, "Support Doubles")
{
}

bool CSupportComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Uses the same test as the interpretation chart, so both apply to the same auctions.
    return CSupportInterpSituation(situation).mSuitable(marks);
}

int CSupportComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CSupportComputeSituation(situation).mCompute(marks, recordPath, path);
}

CSupportInterpChart::CSupportInterpChart() : CInterpChart(kPriority) {}

bool CSupportInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CSupportInterpSituation(situation).mSuitable(marks);
}

CCallInfo CSupportInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CSupportInterpSituation(situation).mInterpret(call, marks);
}

// Must run before any node or mDoInterp, since both strains are NO_SUIT until then. Counting back
// from the bidder's turn, index 1 is partner's double, 3 the bidder's own suit bid and 5 partner's
// opening.
void CSupportInterpSituation::mInterpIntro(CTestMarks&)
{
    m_ownSuit = StrainOf(m_callBack[3]);
    m_partnerOpeningStrain = StrainOf(m_callBack[5]);
}

CCallInfo CSupportInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// ---- The flowchart --------------------------------------------------------------------

CSupportComputeSituation::CSupportComputeSituation(CBiddingSituation const& situation)
    : CResponseNodes(situation), m_view(situation)
{
}

int CSupportComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    m_view.mInterpIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

#define WALK marks, recordPath, path
#define NODE(n) &CSupportComputeSituation::m##n##Call
#define GO(...) DOUBLES_GO(CSupportComputeSituation, __VA_ARGS__)
#define LEAF(name) DOUBLES_LEAF(CSupportComputeSituation, name)

// Decides whether to defend. A bid by the right-hand opponent is judged alone and needs five
// cards, or four with 6 HCP in the suit: AQ32 qualifies, KQ32 does not. If he did not bid, the
// left-hand opponent's suit needs five cards with two honors. Notrump needs only the 10 TP.
bool CSupportComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    if (mS().m_TP <= 9) return false;
    const int rho = m_view.mRho(), lho = m_view.mLho();
    if (mIsBid(rho)) {
        const eSuit s = StrainOf(rho);
        return s == NOTRUMP || mLen(s) >= 5 || (mLen(s) == 4 && mS().m_suitHCP[s] >= 6);
    }
    if (mIsBid(lho)) {
        const eSuit s = StrainOf(lho);
        return s == NOTRUMP || (mLen(s) >= 5 && mS().m_suitHonors[s] >= 2);
    }
    return false;
}

// True when some suit has a combined minimum of eight cards, such as five clubs opposite an
// opening that promises three.
bool CSupportComputeSituation::mNoFitLogic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_combinedLength[suit].m_min >= 8) return true;
    return false;
}

// Notrump needs no singleton or void and a full stopper in each suit the opponents bid last. If
// the left-hand opponent doubled, he has no suit to stop and only the right-hand bid is checked.
// Notrump from either opponent rules it out.
bool CSupportComputeSituation::mNoFit2Logic(CTestMarks&) const
{
    const int rho = m_view.mRho(), lho = m_view.mLho();
    if (mS().m_shortestLength <= 1) return false;
    const eSuit lhoStrain = StrainOf(lho);
    if (lhoStrain == NOTRUMP) return false;
    if (lho != DBL && (!CResponseInterpView::IsSuit(lhoStrain) || mS().m_stopper[lhoStrain] < STOPPER_FULL))
        return false;
    if (!mIsBid(rho)) return true;
    const eSuit rhoStrain = StrainOf(rho);
    return rhoStrain != NOTRUMP && mS().m_stopper[rhoStrain] >= STOPPER_FULL;
}

bool CSupportComputeSituation::mNoFit7Logic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mLen(suit) >= 4) return true;
    return false;
}

bool CSupportComputeSituation::mNoFit8Logic(CTestMarks&) const
{
    const eSuit lho = StrainOf(m_view.mLho());
    return CResponseInterpView::IsSuit(lho) && mS().m_stopper[lho] >= STOPPER_HALF;
}

namespace {

bool HoldsAtLeast(CBiddingSituation const& s, eSuit suit, int n)
{
    return CResponseInterpView::IsSuit(suit) && s.m_length[suit] >= n;
}

}  // namespace

// Each line gives a node, its question, the yes branch and the no branch; the answers form the
// path. K32.QJ32.KJ3.432 after 2D doubled and a pass gives nnny: no penalty, only four hearts, no
// other fit, then notrump. Order matters: nodes after NoFit6 can rely on partner having doubled
// and the right-hand opponent having passed, so a pass there would leave the doubled contract in.
GO(RootNode, mRootNodeLogic(marks), Penalize, SupportDoubles)
GO(SupportDoubles, HoldsAtLeast(mS(), m_view.m_ownSuit, 5), HaveFit, NoFit)
GO(HaveFit, mS().m_TP >= 18, SwitchSlam, HaveFitRebid)
GO(NoFit, mNoFitLogic(marks), OtherFit, NoFit2)
GO(NoFit2, mNoFit2Logic(marks), NTRebid, NoFit3)
GO(NoFit3, HoldsAtLeast(mS(), m_view.m_partnerOpeningStrain, 4), MinorRebid, NoFit4)
GO(MinorRebid, mS().m_TP >= 13, CueBid, MinorRebid2)
GO(NoFit4, m_view.m_callBack[1] == REDOUBLE, Pass, NoFit5)
GO(NoFit5, mS().m_TP >= 13, CueBid, NoFit6)
GO(NoFit6, m_view.mRho() != PASS, Pass, NoFit7)
GO(NoFit7, mNoFit7Logic(marks), UnbidSuit, NoFit8)
GO(NoFit8, mNoFit8Logic(marks), ImperfectNTRebid, Desperate)

LEAF(Penalize)
{
    // Doubles the right-hand opponent's own bid. When he has not bid, passing lets partner's call
    // stand.
    const int rho = m_view.mRho();
    return mTerminal("Penalize", mIsBid(rho) && rho > ONE_CLUB ? DBL : PASS);
}

int CSupportComputeSituation::mSwitchSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Reached with five cards in the own suit and 18 TP or more. The marks and path are passed on,
    // so the slam chart can continue the same record.
    return mHandOver<CSlamComputeSituation>("SwitchSlam", WALK);
}

LEAF(HaveFitRebid)
{
    static const std::string name = "HaveFitRebid";
    const int own = m_view.m_ownSuit, c = mCheapestIn(own), tp = mS().m_TP, hcp = mS().m_HCP;
    // Bids only as many tricks as the side has trumps, counting three from partner. Over 3D, five
    // hearts make 8 against the 9 tricks of 3H, so the hand passes; six hearts make 9 and bid it.
    auto lengthRule = [&] { return mLen(own) + 3 < Level(c) + 6 ? PASS : c; };
    if (tp >= 12) return mTerminal(name, Bid(4, own));
    // Invitational hands jump while there is room, so 11 TP with 2H available bids 3H. If the
    // cheapest bid is already at the three level a jump would be game, so 11 TP bids game and 10
    // TP takes the cheapest bid.
    if (tp == 11 || (tp == 10 && hcp >= 10)) {
        if (c <= TWO_SPADES) return mTerminal(name, c + 16);
        if (c <= THREE_SPADES) return mTerminal(name, tp == 11 ? Bid(4, own) : c);
        return mTerminal(name, lengthRule());
    }
    // A weak hand competes freely at the two level, and at the three level only if the opponents'
    // bidding has not gone beyond 2S. Otherwise the trump count decides.
    if (c <= TWO_SPADES || (c <= THREE_SPADES && mS().m_highestBid <= TWO_SPADES)) return mTerminal(name, c);
    return mTerminal(name, lengthRule());
}

LEAF(OtherFit)
{
    static const std::string name = "OtherFit";
    const int s = m_view.m_partnerOpeningStrain, tp = mS().m_TP, cheapest = mCheapestIn(s);
    if (tp >= 12) {
        if (MajorSuit(s)) return mTerminal(name, Bid(4, s));
        // 3NT replaces five of a minor only with at most five cards in it and a full stopper in
        // each suit the opponents bid last; a notrump bid by either also rules it out.
        bool stopped = mLen(s) <= 5;
        for (int call : {m_view.mLho(), m_view.mRho()}) {
            if (!mIsBid(call)) continue;
            const eSuit strain = StrainOf(call);
            if (strain == NOTRUMP || mS().m_stopper[strain] < STOPPER_FULL) stopped = false;
        }
        return mTerminal(name, stopped ? THREE_NOTRUMPS : Bid(5, s));
    }
    if (tp >= 10 && cheapest <= TWO_SPADES) return mTerminal(name, cheapest + 16);
    return mTerminal(name, cheapest != 0 && cheapest <= THREE_SPADES ? cheapest : PASS);
}

LEAF(NTRebid)
{
    static const std::string name = "NTRebid";
    CBiddingSituation const& s = mS();
    if (s.m_HCP >= 10) {
        if (s.m_HCP >= 12 && s.m_TP >= 13) return mTerminal(name, THREE_NOTRUMPS);
        // With 2NT already out of reach, as over 3D, these values double if the auction allows it
        // and otherwise pass.
        if (s.m_lowestBid <= TWO_NOTRUMPS) return mTerminal(name, TWO_NOTRUMPS);
        return mTerminal(name, mDoubleOrPass());
    }
    const int rho = m_view.mRho();
    // Below 10 HCP a bid on the right relieves this hand of bidding, because partner will have
    // another turn.
    if ((mIsBid(rho) && rho > ONE_CLUB) || mCheapestIn(NOTRUMP) > TWO_NOTRUMPS) return mTerminal(name, PASS);
    return mTerminal(name, mCheapestIn(NOTRUMP));
}

LEAF(MinorRebid2)
{
    // MinorRebid has already sent 13 TP and more to the cue bid, so the jump shows 10 to 12. A
    // cheapest bid of zero means that no bid in the strain is available.
    static const std::string name = "MinorRebid2";
    const int cheapest = mCheapestIn(m_view.m_partnerOpeningStrain);
    if (cheapest == 0 || cheapest > THREE_SPADES) return mTerminal(name, PASS);
    return mTerminal(name, mS().m_TP <= 9 ? cheapest : cheapest + 16);
}

LEAF(CueBid)
{
    static const std::string name = "CueBid";
    const int rho = m_view.mRho(), lho = m_view.mLho();
    const eSuit rhoStrain = StrainOf(rho), lhoStrain = StrainOf(lho);
    // The right-hand opponent's suit is cue-bid first, if he bid it no higher than 2S. Above that
    // the cue goes to the left-hand suit, provided it fits within 3S.
    if (CResponseInterpView::IsSuit(rhoStrain) && rho <= TWO_SPADES) return mTerminal(name, mCheapestIn(rhoStrain));
    if (rhoStrain == NOTRUMP) return mTerminal(name, DBL);
    if (lho == DBL || lhoStrain == NOTRUMP || !CResponseInterpView::IsSuit(lhoStrain)) return mTerminal(name, PASS);
    const int cue = mCheapestIn(lhoStrain);
    if (cue == 0 || cue > THREE_SPADES) return mTerminal(name, mDoubleOrPass());
    return mTerminal(name, cue);
}

LEAF(UnbidSuit)
{
    // Takes the lowest qualifying suit. The condition repeats mNoFit7Logic, so on that route the
    // loop finds a suit; keep the two in step.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_unbid[suit] && mLen(suit) >= 4) return mTerminal("UnbidSuit", mCheapestIn(suit));
    return mTerminal("UnbidSuit", mCheapestIn(m_view.m_ownSuit));
}

LEAF(ImperfectNTRebid) { return mTerminal("ImperfectNTRebid", mCheapestIn(NOTRUMP)); }
// The last resort is the own suit on fewer than five cards, since SupportDoubles sent longer
// holdings to the fit branch.
LEAF(Desperate) { return mTerminal("Desperate", mCheapestIn(m_view.m_ownSuit)); }
LEAF(Pass) { return mTerminal("Pass", PASS); }

#undef LEAF
#undef GO
#undef NODE
#undef WALK

// ---- Explanations -------------------------------------------------------------------

CCallInfo CSupportInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    info.m_call = call;
    M m;
    // Copies the collected ranges into the result and labels it. m_gameForcing is set directly on
    // info before this runs and is not carried by the builder.
    auto done = [&](eType type, int convention = 0) {
        static_cast<CInterpretation&>(info) = m.m_meaning;
        info.m_type = type;
        info.m_convention = convention;
        return info;
    };
    const eSuit own = m_ownSuit, opened = m_partnerOpeningStrain, strain = StrainOf(call);
    if (call == PASS) {
        const eSuit lho = StrainOf(mLho());
        // After action on the right a pass just limits the hand. After a pass there, passing
        // partner's double converts it to penalties and shows five cards in the doubled suit;
        // passing a redouble promises nothing.
        if (mRho() != PASS)
            m.mTP(0, 12);
        else if (m_callBack[1] != REDOUBLE && IsSuit(lho))
            m.mLen(lho, 5);
        return done(TYPE_NONE);
    }
    if (call == DBL) return done(TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    if (!mIsBid(call)) return done(TYPE_NONE);
    // Must come before the general notrump branch, which would read 4NT as natural. The 18 TP
    // matches the threshold for the slam chart.
    if (call == FOUR_NOTRUMPS) {
        m.mTP(18);
        if (IsSuit(own)) m.mLen(own, 5);
        return done(TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
    }
    // Choosing another strain while the own suit could be bid by 3S denies the fifth card, because
    // the flowchart puts that fit first.
    if (strain != own && IsSuit(own) && mCheapestIn(own) <= THREE_SPADES) m.mLenAtMost(own, 4);
    if (strain == NOTRUMP) {
        m.mShows({NOTRUMP});
        // Denies an eight-card fit: if partner promises three clubs, the bidder has at most four.
        if (IsSuit(opened)) m.mLenAtMost(opened, 7 - s.m_partnerLength[opened].m_min);
        const int level = call / 16;
        // The cheapest 1NT or 2NT has no lower notrump bid beneath it, so its range starts at
        // zero; a jump to 2NT shows 10 to 12.
        if (call == mCheapestIn(NOTRUMP)) {
            if (level == 1) m.mTP(0, 9).mHCP(0, 9);
            if (level == 2) m.mTP(0, 11).mHCP(0, 11);
            if (level == 3) m.mTP(12).mHCP(12);
            // A cheapest notrump at the five level or higher: a cue bid of
            // the opponents' notrump, otherwise notrump and nothing more.
            if (level >= 5 && (StrainOf(mLho()) == NOTRUMP || StrainOf(mRho()) == NOTRUMP)) {
                m.mTP(13);
                info.m_gameForcing = true;
                return done(TYPE_NONE);
            }
        } else if (level == 2) {
            m.mTP(10, 12).mHCP(10, 12);
        } else {
            m.mTP(13).mHCP(13);
        }
        return done(TYPE_NOTRUMP);
    }
    m.mShows({strain});
    if (strain == own) {
        m.mLen(own, 5);
        const int level = call / 16;
        if (level == 2) m.mTP(0, 9);
        // 3H over 2D skips 2H and shows 10 to 12 TP; over 3D it is the cheapest heart bid and may
        // be weak.
        if (level == 3) m.mTP(mCheapest(call) ? 0 : 10, 12);
        if (level == 4) m.mTP(12);
        return done(TYPE_REBID);
    }
    if (strain == opened) {
        const int length = MajorSuit(opened) ? 3 : 4;
        // From 4H upward a raise promises enough cards for an eight-card fit, so five opposite a
        // three-card opening.
        if (call >= FOUR_HEARTS) {
            m.mLen(opened, 8 - s.m_partnerLength[opened].m_min).mTP(13);
            return done(TYPE_RAISE);
        }
        if (mCheapest(call)) {
            m.mLen(opened, length).mTP(0, call <= TWO_SPADES ? 9 : 12);
            return done(TYPE_RAISE);
        }
        if (call == mCheapestIn(opened) + 16) {
            m.mLen(opened, length).mTP(10, 12);
            return done(TYPE_RAISE);
        }
        return done(TYPE_NONE);
    }
    // The mIsBid checks keep passes and doubles out of the strain comparison. The 13 TP matches
    // the nodes that lead to CueBid.
    if ((mIsBid(mLho()) && strain == StrainOf(mLho())) || (mIsBid(mRho()) && strain == StrainOf(mRho()))) {
        m.mTP(13);
        info.m_gameForcing = true;
        return done(TYPE_NONE);
    }
    m.mLen(strain, 4);
    // One card fewer than a raise would promise: at most two in a major or three in a minor.
    if (IsSuit(opened)) m.mLenAtMost(opened, MajorSuit(opened) ? 2 : 3);
    return done(TYPE_NEW_SUIT);
}

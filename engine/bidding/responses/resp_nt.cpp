// The RespNT charts, the view's suitability test and the compute entry.
#include "engine/bidding/responses/resp_nt.h"

// Connects the notrump-response module to the chart framework and decides when it applies. Both
// charts delegate their suitability test to a short-lived view of the situation, so computing and
// interpreting accept the same auctions. A compute request builds a fresh walk object, sets its
// flag and remembered call, and then descends from the root node. In the auction tests, even
// distances back are partner's calls and odd ones the opponents'.
CRespNTComputeChart::CRespNTComputeChart()
    : CComputeChart(27000, 6000, CRespNTInterpChart::m_name, "Responding to an Opening No Trump Bid")
{
}

bool CRespNTComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CRespNTInterpSituation(situation).mSuitable(marks);
}

int CRespNTComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CRespNTComputeSituation(situation).mCompute(marks, recordPath, path);
}

CRespNTInterpChart::CRespNTInterpChart() : CInterpChart(27000) {}

bool CRespNTInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CRespNTInterpSituation(situation).mSuitable(marks);
}

CCallInfo CRespNTInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CRespNTInterpSituation(situation).mInterpret(call, marks);
}

// Each accepted auction returns true at once, so order matters. The call count is tested before a
// distant call is relied on: six calls must exist before the sixth from last means anything.
bool CRespNTInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    const int partnerCall = s.m_callBack2;
    const bool weakTwos = mCard(TWO_LEVEL_OPENINGS) == WEAK_TWOS;
    const bool precision = mSystem(PRECISION);

    // Precision 1C (opening) - 1D - 1NT or 2NT.
    if (precision && n > 5 && s.m_callBack6 == ONE_CLUB && s.m_typeBack6 == TYPE_OPENING_BID &&
        s.m_callBack4 == ONE_DIAMOND && (partnerCall == ONE_NOTRUMP || partnerCall == TWO_NOTRUMPS))
        return true;
    // This veto comes after the Precision sequence, which is therefore accepted whatever the type
    // of partner's last call; every later rule is subject to it.
    if (n > 1 && s.m_typeBack2 == 56) return false;
    if (n > 2) {
        // Partner's 2NT over an opponent's weak two or Flannery 2D.
        const bool opponentOpened = (n > 4 && s.m_typeBack5 == TYPE_OPENING_BID) || s.m_typeBack3 == TYPE_OPENING_BID;
        // The opening must be above 2C, so a 2C opening never counts as a weak two here.
        if (opponentOpened && s.m_theirCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS && s.m_openingBid > TWO_CLUBS &&
            partnerCall == TWO_NOTRUMPS)
            return true;
        const bool flannery =
            (n > 4 && s.m_typeBack5 == TYPE_FLANNERY && s.m_callBack4 == PASS && s.m_callBack3 == PASS) ||
            s.m_typeBack3 == TYPE_FLANNERY;
        if (flannery && s.m_openingBid == TWO_DIAMONDS &&
            s.m_theirCard[ARTIFICIAL_TWO_LEVEL_OPENINGS] == FLANNERY_CONVENTION && partnerCall == TWO_NOTRUMPS)
            return true;
    }
    // Partner's notrump rebids after his strong 2C.
    if (n > 5 && s.m_typeBack6 == TYPE_OPENING_BID && weakTwos && s.m_openingBid == TWO_CLUBS &&
        partnerCall == TWO_NOTRUMPS && !precision && s.m_callBack4 == TWO_DIAMONDS)
        return true;
    // Kokish needs ten calls: partner's 2C, 2D, 2H, 2S and 2NT stand ten, eight, six, four and two
    // back.
    if (mCardOn(KOKISH) && n >= 10 && s.m_callBack10 == TWO_CLUBS && weakTwos && s.m_openingBid == TWO_CLUBS &&
        partnerCall == TWO_NOTRUMPS && !precision && s.m_callBack8 == TWO_DIAMONDS && s.m_callBack6 == TWO_HEARTS &&
        s.m_callBack4 == TWO_SPADES)
        return true;
    if (n > 5 && s.m_callBack6 == TWO_CLUBS && weakTwos && s.m_openingBid == TWO_CLUBS &&
        partnerCall == THREE_NOTRUMPS && !precision && s.m_callBack4 == TWO_DIAMONDS)
        return true;
    // Bids are level times 16 plus strain, so the remainder by 16 gives the strain and a notrump
    // opening at any level passes the next test.
    if (n <= 1) return false;
    // Partner's notrump opening.
    if (mPartnerOpened() && mIsBid(s.m_openingBid) && s.m_openingBid % 16 == NOTRUMP) return true;
    // Partner's 1NT overcall, direct or in the pass-out seat.
    return partnerCall == ONE_NOTRUMP && n > 2 &&
           (s.m_typeBack3 == TYPE_OPENING_BID ||
            (n > 4 && s.m_typeBack5 == TYPE_OPENING_BID && s.m_callBack4 == PASS && s.m_callBack3 == PASS));
}

void CRespNTInterpSituation::mSetPartnerBalanced()
{
    CInterpSituation const& s = m_situation;
    // With five calls or more, the pattern is opening, pass, pass, partner's call, right-hand
    // opponent's call. Partner's call itself is not checked here.
    m_partnerBalanced =
        s.m_numCalls > 4 && s.m_typeBack5 == TYPE_OPENING_BID && s.m_callBack4 == PASS && s.m_callBack3 == PASS;
}

bool CRespNTInterpSituation::mStaymanPlayed() const
{
    const eBiddingConventionCardValue way = mCard(RESPONSE_OF_2C_TO_1NT);
    return way == STAYMAN_CONVENTION || way == EXTENDED_STAYMAN || way == PUPPET_STAYMAN_OVER_1NT;
}

// The situation is held by reference and must outlive this object.
CRespNTComputeSituation::CRespNTComputeSituation(CBiddingSituation const& situation)
    : CRespNTInterpSituation(situation), CResponseNodes<CRespNTComputeSituation>(situation), m_bidding(situation)
{
}

int CRespNTComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mSetPartnerBalanced();
    // The nodes are const and share this mutable field, so it is cleared before the walk to keep
    // an earlier judgement from leaking in.
    m_judgedCall = INVALID_BID;
    return mRootNodeCall(marks, recordPath, path);
}

// The Slam charts, the slam view of an interpretation situation and the
// explanations of slam auctions. The compute walk lives in
// slam_compute.cpp, its simulation judgements in slam_judgement.cpp.
#include "engine/bidding/constructive/slam.h"

#include <algorithm>

#include "engine/bidding/conventional/convresp.h"

namespace {

int Bid(int level, int strain) { return level * 16 + strain; }
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }

// Explanation codes of the slam conventions.
enum : int {
    kConvNatural = 0,
    kConvGerber = 16,
    kConvBlackwood = 27,
    kConvControlCuebid = 66,
    kConvVoluntaryFiveMajor = 87,
    kConvGrandSlamForce = 89,
    kConvControlAsk = 124,
    kConvKingsBlackwood = 181,
    kConvSpecificKingAsk = 182,
};

}  // namespace

CSlamComputeChart::CSlamComputeChart() : CComputeChart(0, 21000, CSlamInterpChart::m_name, "Bidding When a Slam is Likely")
{
}

bool CSlamComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CSlamInterpSituation(situation).mSuitable(marks);
}

int CSlamComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                std::string& path) const
{
    mTraceFlowchart(situation);
    return CSlamComputeSituation(situation).mCompute(marks, recordPath, path);
}

CSlamInterpChart::CSlamInterpChart() : CInterpChart(0) {}

bool CSlamInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CSlamInterpSituation(situation).mSuitable(marks);
}

CCallInfo CSlamInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CSlamInterpSituation(situation).mInterpret(call, marks);
}

// ---------------------------------------------------------------------------
// The view

CSlamInterpSituation::CSlamInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

eSuit CSlamInterpSituation::mAgreed() const
{
    const eSuit agreed = mPM().m_bestFit;
    return agreed <= SPADES ? agreed : NO_SUIT;
}

int CSlamInterpSituation::mOpeningSuitAgreedByJump(int call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack2;
    if (s.m_typeBack2 != TYPE_OPENING_BID || !mIsBid(opening) || StrainOf(opening) > SPADES) return NO_SUIT;
    if (s.m_numCalls >= 4 && s.m_callBack4 != PASS) return NO_SUIT;
    const int cheapest = mIsBid(call) ? s.m_cheapestBid[StrainOf(call)] : 0;
    return cheapest != 0 && call > cheapest ? StrainOf(opening) : NO_SUIT;
}

bool CSlamInterpSituation::mKeycardBlackwood() const
{
    const int type = m_situation.m_ourCard[BLACKWOOD_TYPE];
    return type == RKC_BLACKWOOD || type == RKC1430_BLACKWOOD;
}

bool CSlamInterpSituation::mOwnCallTyped(int type) const
{
    for (int i = m_situation.m_numCalls - 4; i >= 0; i -= 4)
        if (mType(i) == type) return true;
    return false;
}

bool CSlamInterpSituation::mSideCallTyped(int type) const
{
    for (int i = m_situation.m_numCalls - 2; i >= 0; i -= 2)
        if (mType(i) == type) return true;
    return false;
}

bool CSlamInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    if (s.m_typeBack2 == 225) return true;
    for (int i = s.m_numCalls - 2; i >= 0; i -= 2) {
        const int type = mType(i);
        if ((s.m_numCalls - i) % 4 == 0 && (type == TYPE_ACE_ASK || type == TYPE_GERBER)) return true;
        if (type == TYPE_CONTROL_CUEBID || type == TYPE_CONTROL_ASKING) return true;
    }
    return false;
}

void CSlamInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    CMeaning const& om = mOM();
    CMeaning const& pm = mPM();
    auto controlled = [&](int suit) {
        return om.m_firstRoundControl[suit] == KNOWLEDGE_YES || pm.m_firstRoundControl[suit] == KNOWLEDGE_YES ||
               om.m_secondRoundControl[suit] == KNOWLEDGE_YES || pm.m_secondRoundControl[suit] == KNOWLEDGE_YES;
    };

    // The opponents' highest suit without a control shown, else the one
    // suit without, else the other of two when one is trumps, else trumps.
    m_uncontrolledSuit = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_opponentSuits[suit] && !controlled(suit)) m_uncontrolledSuit = static_cast<eSuit>(suit);
    const eSuit agreed = mAgreed();
    if (m_uncontrolledSuit == NO_SUIT) {
        int count = 0;
        int first = NO_SUIT, second = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (controlled(suit)) continue;
            ++count;
            (first == NO_SUIT ? first : second) = suit;
        }
        if (count == 1) m_uncontrolledSuit = static_cast<eSuit>(first);
        if (count == 2 && (first == agreed || second == agreed))
            m_uncontrolledSuit = static_cast<eSuit>(first == agreed ? second : first);
        if (m_uncontrolledSuit == NO_SUIT) m_uncontrolledSuit = agreed;
    }

    m_oppsSilent = true;
    for (int i = s.m_numCalls - 1; i >= 0; i -= 2)
        if (s.m_auction[i] != PASS) m_oppsSilent = false;

    // The profile's experimental switch for the test kinds 20 and 28 is off
    // in every profile the engine builds, so only the cue bids count.
    m_cuebidMade = mSideCallTyped(TYPE_CONTROL_CUEBID);
}

CCallInfo CSlamInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

void CSlamInterpSituation::mDeny(int f, CMeaning& meaning) const
{
    if (mOM().m_firstRoundControl[f] == KNOWLEDGE_UNKNOWN && mPM().m_firstRoundControl[f] != KNOWLEDGE_YES)
        meaning.m_firstRoundControl[f] = KNOWLEDGE_NO;
    else if (mOM().m_secondRoundControl[f] == KNOWLEDGE_UNKNOWN && mPM().m_secondRoundControl[f] != KNOWLEDGE_YES)
        meaning.m_secondRoundControl[f] = KNOWLEDGE_NO;
}

// The first cue bid of the partnership: the cheapest bid in an unbid or
// opponents' suit between three and five of the agreed suit, showing its
// first-round control and denying one in the cheaper suits it bypasses.
bool CSlamInterpSituation::mFirstCuebid(int const& call, CMeaning& M) const
{
    CInterpSituation const& s = m_situation;
    const int A = mAgreed();
    const int n = s.m_numCalls;
    if (!mCardOn(CUEBIDS_CONVENTION) || A == NO_SUIT || !mIsBid(call) || call % 16 == NOTRUMP) return false;
    const int x = call % 16;
    const bool minor = A == CLUBS || A == DIAMONDS;
    if (s.m_jointLength[A].m_min <= 7 || call <= Bid(3, A) || call >= Bid(5, A) || x == A ||
        call != s.m_cheapestBid[x] || (n > 3 && s.m_typeBack4 == TYPE_ACE_ASK) || (minor && call <= THREE_SPADES) ||
        !(s.m_unbid[x] || s.m_opponentSuits[x]))
        return false;

    if (s.m_typeBack2 == 50) {
        M.m_TP.m_min = 16;
        M.m_HCP.m_min = 13;
    } else if (s.m_typeBack2 != 225) {
        M.m_TP.m_min = std::max(0, 32 - s.m_partnerTP.m_min);
    }
    M.m_firstRoundControl[x] = KNOWLEDGE_YES;
    int o = StrainOf(s.m_lowestBid);
    if (o == NOTRUMP || o == NO_SUIT) o = CLUBS;
    if (o == A) o = (o + 1) % 4;
    for (int k = 0; k < 3; ++k) {
        const int f = (o + k) % 4;
        const int cheap = s.m_cheapestBid[f];
        if (cheap != 0 && cheap < call && cheap > Bid(3, A) && cheap < Bid(5, A) && (!minor || cheap > THREE_SPADES) &&
            (s.m_unbid[f] || s.m_opponentSuits[f]))
            M.m_firstRoundControl[f] = KNOWLEDGE_NO;
    }
    return true;
}

CCallInfo CSlamInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    const int A = mAgreed();
    const int x = StrainOf(call);
    CCallInfo info;
    info.m_call = call;
    CMeaning M;
    auto with = [&](int type, int convention, bool alert) {
        info.m_type = static_cast<eType>(type);
        info.m_convention = convention;
        info.m_alert = alert;
        info.m_alternatives = {M};
        return info;
    };

    // 1. Answers to partner's asks are the conventional continuations'.
    const int t1 = s.m_typeBack2;
    if (t1 == 18 || t1 == 19 || t1 == 65 || t1 == 66 || t1 == 97 || t1 == 104)
        return CConvrespInterpSituation(s).mInterpret(call, marks);

    // 2. The control ask: five of an unbid suit partner has not heard of, as a jump.
    if (mCardOn(CAB_CONVENTION) && m_oppsSilent && call >= FIVE_CLUBS && call <= FIVE_SPADES && s.m_unbid[x] &&
        s.m_ownLength[x].m_min <= 2 && x != A &&
        (s.m_cheapestBid[x] < call ||
         (t1 == TYPE_OPENING_BID && (s.m_callBack2 == FOUR_HEARTS || s.m_callBack2 == FOUR_SPADES)))) {
        info.m_forcing = true;
        return with(TYPE_CONTROL_ASKING, kConvControlAsk, true);
    }

    // 3. The voluntary five of the agreed major: a control in the one uncontrolled suit?
    const int X = m_uncontrolledSuit;
    if (X != NO_SUIT && mCardOn(VOLUNTARY_CONVENTION) && (A == HEARTS || A == SPADES) && call == Bid(5, A)) {
        const eKnowledge first = mPM().m_firstRoundControl[X], second = mPM().m_secondRoundControl[X];
        bool otherDenied = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != X && mOM().m_firstRoundControl[suit] == KNOWLEDGE_NO &&
                mPM().m_firstRoundControl[suit] == KNOWLEDGE_NO)
                otherDenied = true;
        const bool open = s.m_cheapestBid[A] != 0 && s.m_cheapestBid[A] <= Bid(4, A);
        if (first != KNOWLEDGE_YES && second != KNOWLEDGE_YES && !(first == KNOWLEDGE_NO && second == KNOWLEDGE_NO) &&
            (open || (s.m_highestBid == Bid(4, A) && !m_cuebidMade)) && !otherDenied)
            return with(TYPE_VOLUNTARY_FIVE_MAJOR, kConvVoluntaryFiveMajor, true);
    }

    // 4. The grand slam force. A jump to 5NT straight over partner's opening
    // of a suit agrees that suit: nothing else can be asked about there.
    const int gsfSuit = A != NO_SUIT ? A : mOpeningSuitAgreedByJump(call);
    if (gsfSuit != NO_SUIT && mCardOn(GSF_CONVENTION) && call == FIVE_NOTRUMPS && !mSideCallTyped(TYPE_ACE_ASK)) {
        M.m_bestFit = static_cast<eSuit>(gsfSuit);
        return with(TYPE_GRAND_SLAM_FORCE, kConvGrandSlamForce, true);
    }

    // 5. The keycard queen ask: the step above partner's answer to the own 4NT.
    if (s.m_typeBack4 == TYPE_ACE_ASK && A != NO_SUIT && mKeycardBlackwood() && s.m_callBack4 == FOUR_NOTRUMPS &&
        mIsBid(s.m_callBack2) && call == s.m_callBack2 + 1 && call > FOUR_NOTRUMPS && call < Bid(5, A))
        return with(104, kConvNatural, true);

    // 6. A further cue bid: a control in its suit (notrump: in trumps),
    // denying one in each cheaper strain it bypasses.
    if (mIsBid(call) && m_cuebidMade && A != NO_SUIT && x != A) {
        const int shown = x == NOTRUMP ? A : x;
        if (mOM().m_firstRoundControl[shown] != KNOWLEDGE_UNKNOWN || mPM().m_firstRoundControl[shown] == KNOWLEDGE_YES)
            M.m_secondRoundControl[shown] = KNOWLEDGE_YES;
        else
            M.m_firstRoundControl[shown] = KNOWLEDGE_YES;
        const int mine = s.m_cheapestBid[x];
        for (int f = CLUBS; f <= NOTRUMP; ++f) {
            if (f == A || s.m_cheapestBid[f] == 0 || s.m_cheapestBid[f] >= mine) continue;
            if (f == NOTRUMP && mCardOn(GSF_CONVENTION) && s.m_cheapestBid[NOTRUMP] == FIVE_NOTRUMPS) continue;
            mDeny(f == NOTRUMP ? A : f, M);
        }
        return with(TYPE_CONTROL_CUEBID, kConvControlCuebid, true);
    }

    // 7. A bid of the agreed suit during cue bidding denies the controls it bypasses.
    if (A != NO_SUIT && x == A && m_cuebidMade) {
        if (!(s.m_callBack2 == Bid(5, A) && call == Bid(6, A))) {
            for (int f = CLUBS; f <= NOTRUMP; ++f)
                if (f != A && s.m_cheapestBid[f] != 0 && s.m_cheapestBid[f] < s.m_cheapestBid[A])
                    mDeny(f == NOTRUMP ? A : f, M);
            if (call == Bid(4, A)) mDeny(A == SPADES ? SPADES : A + 1, M);
        }
        return with(TYPE_NONE, kConvNatural, false);
    }

    // 8. The first cue bid.
    if (mFirstCuebid(call, M)) return with(TYPE_CONTROL_CUEBID, kConvControlCuebid, true);

    // 9. - 12. Notrump asks and Gerber.
    if (call == FIVE_NOTRUMPS) {
        if (n >= 4 && s.m_typeBack4 == TYPE_ACE_ASK)
            return with(149,
                        s.m_ourCard[KING_ASK] == SPECIFIC_KING_ASK ? kConvSpecificKingAsk : kConvKingsBlackwood, true);
        return with(TYPE_NOTRUMP, kConvNatural, false);
    }
    if (call == FOUR_NOTRUMPS) {
        if (n > 3 && s.m_typeBack4 == TYPE_GERBER) return with(TYPE_NOTRUMP, kConvNatural, false);
        M.m_TP.m_min = std::max(0, 32 - s.m_partnerTP.m_min);
        with(TYPE_ACE_ASK, kConvBlackwood, true);
        // In a minor partner has shown the slam rule counts each trump beyond
        // eight as a point.
        for (int minor : {CLUBS, DIAMONDS}) {
            const int shown = s.m_partnerLength[minor].m_min;
            if (shown < 3) continue;
            for (int extra = 1; extra <= 4; ++extra) {
                CMeaning longer = M;
                longer.m_length[minor].m_min = std::max(longer.m_length[minor].m_min, 8 + extra - shown);
                longer.m_TP.m_min = std::max(0, 32 - extra - s.m_partnerTP.m_min);
                info.m_alternatives.push_back(longer);
            }
        }
        return info;
    }
    if (call == FOUR_CLUBS) return with(TYPE_GERBER, kConvGerber, true);
    if (call == FIVE_CLUBS && s.m_typeBack4 == TYPE_GERBER) return with(TYPE_GERBER, kConvGerber, true);

    // 13. - 15. Other calls show nothing, except a slam in a new suit and
    // the contract placed in partner's suit: the slam or the sign-off goes
    // to the suit the side holds eight of, counting partner's shown cards.
    if (mIsBid(call) && call >= FIVE_CLUBS && x != NOTRUMP && !s.m_unbid[x] && s.m_partnerLength[x].m_min > 0 &&
        t1 != TYPE_ACE_ASK && t1 != TYPE_GERBER) {
        M.m_strainShown[x] = true;
        // After the own ace ask read with several trump lengths, only the
        // shortest of them is shown, however far the narrowing of the own
        // calls together reaches.
        int ownShown = s.m_ownLength[x].m_min;
        if (s.m_typeBack4 == TYPE_ACE_ASK && s.m_numCalls >= 4)
            for (CMeaning const& ask : s.m_callInfos[s.m_numCalls - 4].m_alternatives)
                ownShown = std::min(ownShown, ask.m_length[x].m_min);
        M.m_length[x].m_min = std::max(ownShown, 8 - s.m_partnerLength[x].m_min);
        info.m_alternatives = {M};
        return info;
    }
    // A slam in notrump (the asker's placement after the answer to his ask) shows notrump.
    if (call == SIX_NOTRUMPS || call == SEVEN_NOTRUMPS) {
        M.m_strainShown[NOTRUMP] = true;
        info.m_alternatives = {M};
        return info;
    }
    if (!mIsBid(call) || call < SIX_CLUBS || x == NOTRUMP || !s.m_unbid[x]) return info;
    M.m_strainShown[x] = true;
    const int partnerMin = s.m_partnerLength[x].m_min;
    M.m_length[x].m_min = partnerMin != 0 ? std::max(0, 8 - partnerMin) : 7;
    info.m_alternatives = {M};
    return info;
}

// Convres2: the specific-king ask once trumps are agreed: the asker's
// choice of small slam, grand slam or a further ask after partner's answer,
// and the answer to the further ask.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

namespace {

bool HoldsKing(CBiddingSituation const& s, int suit) { return (s.m_holding[suit] & KING) != 0; }

}  // namespace

// The agreed strain the asks are about; NO_SUIT when none is agreed.
eSuit S::mKingAskStrain() const
{
    const eSuit x = mAgreed();
    return x >= CLUBS && x <= NOTRUMP ? x : NO_SUIT;
}

// The side suits where a missing king would cost a trick, and those already
// taken care of.
void S::mKingsNeeded(int& needed, int& covered) const
{
    CBiddingSituation const& s = mS();
    CMeaning const& partner = mPartnerMeaning();
    needed = covered = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == mKingAskStrain()) continue;
        if (s.m_length[suit] >= 2 && partner.m_length[suit].m_max >= 2) ++needed;
        if (HoldsKing(s, suit)) ++covered;
        if (partner.m_secondRoundControl[suit] == KNOWLEDGE_YES) ++covered;
    }
}

bool S::mSpecificKingRebid2bLogic(CTestMarks&) const
{
    int needed = 0, covered = 0;
    mKingsNeeded(needed, covered);
    return needed >= covered;
}

bool S::mSpecificKingRebid3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    CMeaning const& partner = mPartnerMeaning();
    const eSuit x = mKingAskStrain();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != x && partner.m_secondRoundControl[suit] == KNOWLEDGE_NO && s.m_length[suit] >= 2 &&
            !HoldsKing(s, suit) && partner.m_length[suit].m_max >= 2)
            return false;
    int needed = 0, covered = 0;
    mKingsNeeded(needed, covered);
    if (needed - covered >= 2) return false;
    return s.m_lowestBid < Bid(6, x);
}

int S::mSpecificKingRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SpecificKingRebid";
    if (mKingAskStrain() == NO_SUIT) return mTerminal(name, PASS);
    return mGo(name, mPartnerCall() == SIX_NOTRUMPS, &S::mSpecificKingRebidBidGrandCall,
               &S::mSpecificKingRebid2Call, marks, recordPath, path);
}

int S::mSpecificKingRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SpecificKingRebid2";
    return mGo(name, mPartnerCall() == Bid(6, mKingAskStrain()), &S::mSpecificKingRebidSimulateCall,
               &S::mSpecificKingRebid2bCall, marks, recordPath, path);
}

int S::mSpecificKingRebid2bCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SpecificKingRebid2b";
    return mGo(name, mSpecificKingRebid2bLogic(marks), &S::mSpecificKingRebid3Call,
               &S::mSpecificKingRebidBidGrandCall, marks, recordPath, path);
}

int S::mSpecificKingRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SpecificKingRebid3";
    return mGo(name, mSpecificKingRebid3Logic(marks), &S::mSpecificKingRebid4Call, &S::mSlamFlowchartCall, marks,
               recordPath, path);
}

// Partner has no king to show: the judge, else the grand slam with the
// values for it.
int S::mSpecificKingRebidSimulateCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SpecificKingRebidSimulate";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit x = mKingAskStrain();
    const ePartnership side = mPartnershipOf(s.m_player);
    const ePlayer inX = s.mFindDeclarer(x, side), inNotrump = s.mFindDeclarer(NOTRUMP, side);
    const int judged = mJudge(marks, {Bid(6, x), SIX_NOTRUMPS, Bid(7, x), SEVEN_NOTRUMPS}, {inX, inNotrump, inX, inNotrump});
    if (judged != INVALID_BID) return judged == Bid(6, x) ? PASS : judged;
    return s.m_combinedTP.m_min >= 36 ? Bid(7, x) : PASS;
}

// Ask again: the next step when it is the one below six of the trumps, else
// six of a side suit where partner's king matters.
int S::mSpecificKingRebid4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SpecificKingRebid4";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit x = mKingAskStrain();
    const int lowest = s.m_lowestBid;
    if (NextStrain(lowest) == Bid(6, x)) return lowest;
    CMeaning const& partner = mPartnerMeaning();
    for (int suit = StrainOf(lowest); IsSuit(static_cast<eSuit>(suit)) && suit < x; ++suit)
        if (s.m_length[suit] >= 2 && HoldsKing(s, suit) && partner.m_length[suit].m_max >= 2) return Bid(6, suit);
    return lowest;
}

// The grand slam: in the trumps with shape, else in notrump.
int S::mSpecificKingRebidBidGrandCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SpecificKingRebidBidGrand";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit x = mKingAskStrain();
    const ePartnership side = mPartnershipOf(s.m_player);
    const int judged = s.mJudgeTwoCall(marks, Bid(7, x), s.mFindDeclarer(x, side), KNOWLEDGE_UNKNOWN,
                                       KNOWLEDGE_UNKNOWN, SEVEN_NOTRUMPS, s.mFindDeclarer(NOTRUMP, side),
                                       KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    if (judged != INVALID_BID) return judged;
    if (s.m_shortestLength <= 1 || s.m_longestLength >= 7) return Bid(7, x);
    CMeaning const& partner = mPartnerMeaning();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if ((s.m_length[suit] == 6 && partner.m_length[suit].m_max <= 2) || partner.m_length[suit].m_max <= 1 ||
            partner.m_length[suit].m_min >= 7)
            return Bid(7, x);
    return SEVEN_NOTRUMPS;
}

// The answer to the follow-up ask: the grand slam with another side king.
int S::mSpecificKingReaskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SpecificKingReask";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit x = mKingAskStrain();
    if (x == NO_SUIT) return PASS;
    const eSuit shown = StrainOf(mOwnCall());
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != x && suit != shown && HoldsKing(s, suit)) return Bid(7, x);
    return Bid(6, x);
}

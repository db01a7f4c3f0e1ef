// Convres2: the 2S relay to 3C after a notrump opening and Puppet Stayman
// over 2NT.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

namespace {

// Slam in notrump by the joint HCP minimum, Gerber with 35 or more; below
// 31 the given call.
int NotrumpSlamOr(int jointHCP, int below)
{
    return jointHCP >= 35 ? FOUR_CLUBS : jointHCP >= 33 ? SIX_NOTRUMPS : jointHCP >= 31 ? FOUR_NOTRUMPS : below;
}

}  // namespace

int S::mTwoSpadesSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TwoSpadesSignOff";
    return mGo(name, mType() == 123, &S::mTwoSpadesSignOffCompleteCall, &S::mTwoSpadesResponderCall, marks,
               recordPath, path);
}

// The opener completes the relay to clubs unless RHO has acted.
int S::mTwoSpadesSignOffCompleteCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TwoSpadesSignOffComplete";
    mEnterNode(name);
    if (mRhoCall() == REDOUBLE || mRhoBid()) return PASS;
    return mOwnCall() == TWO_NOTRUMPS ? FOUR_CLUBS : THREE_CLUBS;
}

// The relay bidder passes clubs or corrects to six diamonds.
int S::mTwoSpadesResponderCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TwoSpadesResponder";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (mRhoCall() == REDOUBLE || mRhoBid() || s.m_length[CLUBS] >= 6 || s.m_length[DIAMONDS] <= 5) return PASS;
    return s.m_cheapestBid[DIAMONDS];
}

// The 2NT opener answers Puppet Stayman: a five-card major, 3D with four,
// 3NT without.
int S::mPuppetStaymanCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PuppetStayman";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_longerMajorLength >= 5) return Bid(3, s.m_longerMajor);
    return s.m_longerMajorLength == 4 ? THREE_DIAMONDS : THREE_NOTRUMPS;
}

int S::mPuppetStaymanResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "PuppetStaymanResponse";
    return mGo(name, mPartnerCall() == THREE_DIAMONDS, &S::mPuppet3DCall, &S::mPuppetResponse2Call, marks,
               recordPath, path);
}

// After the opener's 3D: the bid names the major the asker does not hold
// (4D with both); without a four-card major, notrump by strength.
int S::mPuppet3DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Puppet3D";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_longerMajorLength >= 4) {
        if (s.m_length[HEARTS] >= 4 && s.m_length[SPADES] >= 4) return FOUR_DIAMONDS;
        return s.m_length[HEARTS] >= 4 ? THREE_SPADES : THREE_HEARTS;
    }
    return NotrumpSlamOr(s.m_combinedHCP.m_min, THREE_NOTRUMPS);
}

int S::mPuppetResponse2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PuppetResponse2";
    mEnterNode(name);
    return NotrumpSlamOr(mS().m_combinedHCP.m_min, PASS);
}

// ---------------------------------------------------------------------------
// Puppet Stayman over 1NT: the 2C asker after the opener's answer

int S::mPuppet1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Puppet1NT";
    return mGo(name, mPartnerCall() == TWO_DIAMONDS, &S::mPuppet1NT2DCall, &S::mPuppet1NT2NTCall, marks, recordPath,
               path);
}

// The opener's 2D showed a four-card major: the bid names the major the
// asker holds the other way round, 2NT or 3-level shapes with both.
int S::mPuppet1NT2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Puppet1NT2D";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int hearts = s.m_length[HEARTS], spades = s.m_length[SPADES];
    if (spades == 4 && hearts <= 3) return TWO_HEARTS;
    if (hearts == 4 && spades <= 3) return TWO_SPADES;
    if (hearts >= 4 && spades >= 4 && s.m_combinedHCP.m_min >= 23 && s.m_combinedTP.m_min <= 24) return TWO_NOTRUMPS;
    if (hearts == 4 && spades >= 4) return THREE_HEARTS;
    if (hearts >= 5 && spades >= 4) return THREE_SPADES;
    if (s.m_length[CLUBS] >= 6) return THREE_CLUBS;
    if (s.m_length[DIAMONDS] >= 6) return THREE_DIAMONDS;
    if (s.m_combinedHCP.m_max <= 31) return THREE_NOTRUMPS;
    const int joint = s.m_combinedHCP.m_min;
    return joint <= 31 ? FOUR_NOTRUMPS : joint <= 36 ? SIX_NOTRUMPS : SEVEN_NOTRUMPS;
}

int S::mPuppet1NT2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Puppet1NT2NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_length[HEARTS] >= 5) return THREE_HEARTS;
    if (s.m_length[SPADES] >= 5) return THREE_SPADES;
    if (s.m_length[CLUBS] >= 6) return THREE_CLUBS;
    if (s.m_length[DIAMONDS] >= 6) return THREE_DIAMONDS;
    const int joint = s.m_combinedHCP.m_min;
    if (joint <= 23 && s.m_combinedTP.m_min <= 25) return PASS;
    if (s.m_combinedHCP.m_max <= 31) return THREE_NOTRUMPS;
    return joint <= 31 ? FOUR_NOTRUMPS : joint <= 34 ? SIX_NOTRUMPS : joint <= 36 ? FIVE_NOTRUMPS : SEVEN_NOTRUMPS;
}

// ---------------------------------------------------------------------------
// 3C Puppet Stayman over 1NT

// The opener: a five-card major, 3NT without a four-card one, else 3D.
int S::mThreeClubsPuppetStaymanCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ThreeClubsPuppetStayman";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_length[SPADES] >= 5) return THREE_SPADES;
    if (s.m_length[HEARTS] >= 5) return THREE_HEARTS;
    if (s.m_length[HEARTS] <= 3 && s.m_length[SPADES] <= 3) return THREE_NOTRUMPS;
    return THREE_DIAMONDS;
}

int S::mPuppet3CResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Puppet3CResponse";
    return mGo(name, mPartnerCall() == THREE_NOTRUMPS, &S::mPassCall, &S::mPuppet3CResponse2Call, marks, recordPath,
               path);
}

int S::mPuppet3CResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Puppet3CResponse2";
    const int call = mPartnerCall();
    return mGo(name, call == THREE_HEARTS || call == THREE_SPADES, &S::mPuppet3CResponse3MCall,
               &S::mPuppet3CResponse3DCall, marks, recordPath, path);
}

// The opener's five-card major: game in it with a fit, else the judge, else
// 3NT with a doubleton.
int S::mPuppet3CResponse3MCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Puppet3CResponse3M";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit major = StrainOf(mPartnerCall());
    if (!IsMajor(major)) return PASS;
    if (s.m_length[major] >= 4) return Bid(4, major);
    const int judged = s.mJudgeTwoCall(marks, THREE_NOTRUMPS, s.m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                       Bid(4, major), s.m_partner, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    if (judged != INVALID_BID) return judged;
    return s.m_length[major] <= 2 ? THREE_NOTRUMPS : Bid(4, major);
}

// The opener's 3D (a four-card major): the bid names the major the asker
// holds the other way round, 4D with both.
int S::mPuppet3CResponse3DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Puppet3CResponse3D";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int hearts = s.m_length[HEARTS], spades = s.m_length[SPADES];
    if (s.m_longerMajorLength <= 3) return THREE_NOTRUMPS;
    if (hearts >= 4 && spades >= 4) return FOUR_DIAMONDS;
    if (hearts >= 4 && s.m_shortestLength <= 2) return THREE_SPADES;
    if (spades >= 4 && s.m_shortestLength <= 2) return THREE_HEARTS;
    return THREE_NOTRUMPS;
}

int S::mPuppet3CRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Puppet3CRebid";
    return mGo(name, mPartnerCall() == FOUR_DIAMONDS, &S::mPuppet3CRebid1Call, &S::mPuppet3CRebid2Call, marks,
               recordPath, path);
}

// Both majors opposite: game in the better one.
int S::mPuppet3CRebid1Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Puppet3CRebid1";
    CBiddingSituation const& s = mS();
    const int hearts = s.m_length[HEARTS], spades = s.m_length[SPADES];
    const bool heartsBetter = hearts != spades ? hearts > spades : s.m_suitHCP[HEARTS] >= s.m_suitHCP[SPADES];
    return mTerminal(name, heartsBetter ? FOUR_HEARTS : FOUR_SPADES);
}

// One major named opposite: game in an eight-card fit, else 3NT.
int S::mPuppet3CRebid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Puppet3CRebid2";
    CBiddingSituation const& s = mS();
    for (int major : {HEARTS, SPADES})
        if (s.m_combinedLength[major].m_min >= 8) return mTerminal(name, Bid(4, major));
    return mTerminal(name, THREE_NOTRUMPS);
}

// ---------------------------------------------------------------------------
// The Wolff relay after 1m - 1M - 2NT

int S::mWolffRelayCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WolffRelay";
    return mGo(name, mPartnerCall() == THREE_CLUBS, &S::mWolffRelay3CCall, &S::mWolffRelay3DCall, marks, recordPath,
               path);
}

// After 3C: three cards in partner's major support it, else the 3D relay.
int S::mWolffRelay3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WolffRelay3C";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit response = StrainOf(mPartnerPreviousCall());
    if (s.m_numCalls <= 5 || !IsSuit(response) || s.m_length[response] <= 2) return THREE_DIAMONDS;
    return Bid(3, response);
}

// After 3D: an unbid four-card major or three cards in partner's, else 3NT.
int S::mWolffRelay3DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WolffRelay3D";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool late = s.m_numCalls >= 6;
    const int response = mPartnerPreviousCall();
    if (s.m_unbid[HEARTS] && s.m_length[HEARTS] == 4) return THREE_HEARTS;
    if (late && response == ONE_HEART && s.m_length[HEARTS] >= 3) return THREE_HEARTS;
    if (s.m_unbid[SPADES] && s.m_length[SPADES] == 4) return THREE_SPADES;
    if (late && response == ONE_SPADE && s.m_length[SPADES] >= 3) return THREE_SPADES;
    return THREE_NOTRUMPS;
}

// The relay bidder after the opener's answer: game in a major fit with the
// values, else the first response's suit or Pass.
int S::mWolffResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WolffResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int call = mPartnerCall();
    if (call == THREE_HEARTS || call == THREE_SPADES) {
        const eSuit major = StrainOf(call);
        const int joint = s.m_combinedLength[major].m_min, cheapest = s.m_cheapestBid[major];
        if (joint >= 8 && (s.m_TP >= 8 || joint >= 9) && cheapest != 0 && cheapest <= FOUR_SPADES) return cheapest;
        return PASS;
    }
    if (call == THREE_DIAMONDS) {
        if (s.m_length[DIAMONDS] >= 5 || s.m_combinedLength[DIAMONDS].m_min >= 8) return PASS;
        const eSuit first = StrainOf(m_callBack[7]);
        const int cheapest = IsSuit(first) ? s.m_cheapestBid[first] : 0;
        return cheapest != 0 && cheapest <= THREE_SPADES ? cheapest : PASS;
    }
    return PASS;
}

// ---------------------------------------------------------------------------
// The Meckwell doubler answers partner's 2C relay

int S::mMeckwellDblPuppetCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MeckwellDblPuppet";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_length[CLUBS] >= 6) return PASS;
    if (s.m_length[DIAMONDS] >= 6) return TWO_DIAMONDS;
    if (s.m_length[HEARTS] >= 4 && s.m_length[SPADES] >= 4) return TWO_HEARTS;
    if (s.m_length[CLUBS] >= 5) return PASS;
    return s.m_length[DIAMONDS] >= 5 ? TWO_DIAMONDS : TWO_NOTRUMPS;
}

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

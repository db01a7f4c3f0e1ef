// Convresp: the answers to Stayman (standard, extended, Puppet, after a
// Forum D overcall and after interference), to Smolen and to checkback, and
// the Smolen bidder's rebid.
#include "engine/bidding/conventional/convresp.h"

using S = CConvrespComputeSituation;

int S::mStayman1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Stayman1";
    return mGo(name, mRhoCall() != PASS, &S::mStayman2Call, &S::mStayman3Call, marks, recordPath, path);
}

// Stayman after the bidder's own 1NT overcall, in Forum D.
bool S::mStayman2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mSystem(FORUM_D) && mOwnType() != TYPE_OPENING_BID && s.m_openingBid != ONE_CLUB &&
           !(s.m_openingBid == ONE_DIAMOND && mCardOn(SYSTEMS_AFTER_1NT_OVERCALL));
}

int S::mStayman2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Stayman2";
    return mGo(name, mStayman2Logic(marks), &S::mStaymanForumDOvercallCall, &S::mStayman2aCall, marks, recordPath,
               path);
}

// RHO acted over Stayman: a major at the two level, or 2NT with both in the
// systems that answer both majors so.
int S::mStayman2aCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Stayman2a";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int stayman = mPartnerCall();
    if (mMajeureOrForumD() && mLength(HEARTS) >= 4 && mLength(SPADES) >= 4 && s.m_cheapestBid[NOTRUMP] == stayman + 4)
        return s.m_cheapestBid[NOTRUMP];
    if (mLength(HEARTS) >= 4 && s.m_cheapestBid[HEARTS] == stayman + 2) return s.m_cheapestBid[HEARTS];
    if (mLength(SPADES) >= 4 && s.m_cheapestBid[SPADES] == stayman + 3) return s.m_cheapestBid[SPADES];
    return PASS;
}

int S::mStaymanForumDOvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "StaymanForumDOvercall";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int shownMin = s.m_ownHCP.m_min;
    if (s.m_openingBid == ONE_DIAMOND && mLength(SPADES) >= 4 && mLength(HEARTS) >= 4) return THREE_DIAMONDS;
    if (mLength(HEARTS) >= 4 && s.m_unbid[HEARTS]) {
        if (s.m_cheapestBid[HEARTS] != THREE_HEARTS) return s.m_cheapestBid[HEARTS];
        const bool minimum = s.m_HCP == shownMin || (s.m_HCP == shownMin + 1 && s.m_shortestLength == 3);
        return minimum ? THREE_HEARTS : FOUR_HEARTS;
    }
    if (mLength(SPADES) >= 4 && s.m_unbid[SPADES]) return s.m_cheapestBid[SPADES];
    if (s.m_HCP == shownMin) return TWO_NOTRUMPS;
    if (s.m_HCP == s.m_ownHCP.m_max) return THREE_NOTRUMPS;
    const eSuit opened = StrainOf(s.m_openingBid);
    const bool stopped = IsSuit(opened) && s.m_stopper[opened] >= 2;
    return stopped && s.m_shortestLength != 3 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
}

int S::mStayman3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Stayman3";
    return mGo(name, mCardIs(RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN) && mPartnerCall() == TWO_CLUBS,
               &S::mExtendedStaymanCall, &S::mOldStayman3Call, marks, recordPath, path);
}

int S::mOldStayman3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldStayman3";
    return mGo(name, mCardIs(RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT) && mPartnerCall() == TWO_CLUBS,
               &S::mPuppetStaymanOver1NTCall, &S::mOlderStayman3Call, marks, recordPath, path);
}

// Extended Stayman: the majors held, at the two level with a minimum and at
// the three level otherwise.
int S::mExtendedStaymanCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ExtendedStayman";
    mEnterNode(name);
    const bool minimum = mS().m_TP < mLower1NT() + 2;
    const bool hearts = mLength(HEARTS) >= 4, spades = mLength(SPADES) >= 4;
    if (hearts && spades) return minimum ? TWO_DIAMONDS : THREE_DIAMONDS;
    if (hearts) return minimum ? TWO_HEARTS : THREE_HEARTS;
    if (spades) return minimum ? TWO_SPADES : THREE_SPADES;
    return minimum ? TWO_NOTRUMPS : THREE_CLUBS;
}

int S::mPuppetStaymanOver1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PuppetStaymanOver1NT";
    mEnterNode(name);
    if (mLength(HEARTS) == 5) return TWO_HEARTS;
    if (mLength(SPADES) == 5) return TWO_SPADES;
    if (mLength(HEARTS) <= 3 && mLength(SPADES) <= 3) return TWO_NOTRUMPS;
    return TWO_DIAMONDS;
}

int S::mOlderStayman3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OlderStayman3";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (mMajeureOrForumD() && mLength(HEARTS) >= 4 && mLength(SPADES) >= 4) return s.m_cheapestBid[NOTRUMP];
    if (mLength(HEARTS) >= 4) return s.m_cheapestBid[HEARTS];
    if (mLength(SPADES) >= 4) return s.m_cheapestBid[SPADES];
    return s.m_cheapestBid[DIAMONDS];
}

// The opener over partner's Smolen jump: game in the long major with three
// cards, else 3NT.
int S::mSmolenResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SmolenResponse";
    mEnterNode(name);
    const int longMajor = StrainOf(mPartnerCall()) == HEARTS ? SPADES : HEARTS;
    const int candidate = mLength(longMajor) >= 3 ? Bid(4, longMajor) : THREE_NOTRUMPS;
    return candidate >= mS().m_lowestBid ? candidate : PASS;
}

// The Smolen bidder after the opener's fit-denying 3NT: a transfer with a
// six-card major (the judge may prefer notrump or the other game), else the
// notrump level the joint values reach, judged with partner in the lower
// and upper half of his range.
int S::mSmolenRebidCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SmolenRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    int transfer = mLength(HEARTS) >= 6 ? FOUR_DIAMONDS : mLength(SPADES) >= 6 ? FOUR_HEARTS : INVALID_BID;
    const int judged = mJudge(marks, s, {THREE_NOTRUMPS, FOUR_HEARTS, FOUR_SPADES});
    if (judged != INVALID_BID)
        transfer = judged == FOUR_HEARTS ? FOUR_DIAMONDS : judged == FOUR_SPADES ? FOUR_HEARTS : INVALID_BID;
    if (transfer != INVALID_BID && transfer >= s.m_lowestBid) return transfer;

    const int h = mJointHCP();
    const int level = h <= 30 ? 3 : h <= 32 ? 4 : h <= 34 ? 6 : h <= 36 ? 5 : 7;
    if (h >= 28) {
        sRange const& partner = s.m_partnerHCP;
        const int split = partner.m_max == CMeaning::m_maxPossibleHCP ? partner.m_min + 2
                                                                       : (partner.m_min + partner.m_max + 1) / 2;
        CMeaning lowerHalf, upperHalf;
        lowerHalf.m_HCP.m_max = split - 1;
        upperHalf.m_HCP.m_min = split;
        const bool low = level == 3 || level == 4;
        const int first = low ? THREE_NOTRUMPS : SIX_NOTRUMPS, second = low ? SIX_NOTRUMPS : SEVEN_NOTRUMPS;
        const int j = mJudgeWhatIf(marks, lowerHalf, {first, second});
        const int l = mJudgeWhatIf(marks, upperHalf, {first, second});
        if (j != INVALID_BID && l != INVALID_BID && j <= l) {
            const int answer = j == l ? j : low ? FOUR_NOTRUMPS : FIVE_NOTRUMPS;
            return answer > mPartnerCall() ? answer : PASS;
        }
    }
    const int notrump = Bid(level, NOTRUMP);
    return notrump >= s.m_lowestBid ? notrump : PASS;
}

// The opener over checkback: three-card support for partner's major, else
// the other major with four, else 2D.
int S::mCheckbackResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "CheckbackResponse";
    mEnterNode(name);
    const eSuit partnerSuit = StrainOf(mPartnerPreviousCall());
    const int otherMajor = partnerSuit == HEARTS ? SPADES : HEARTS;
    if (IsSuit(partnerSuit) && mLength(partnerSuit) >= 3) return Bid(2, partnerSuit);
    if (mLength(otherMajor) >= 4) return Bid(2, otherMajor);
    return TWO_DIAMONDS;
}

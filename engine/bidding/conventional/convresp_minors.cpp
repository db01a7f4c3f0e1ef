// Convresp: minor-suit Stayman (the notrump opener's answer, the asker's
// rebid, the choice between partner's minors) and the opener's answer to new
// minor forcing.
#include "engine/bidding/conventional/convresp.h"

#include "engine/model/card.h"

using S = CConvrespComputeSituation;

namespace {

// The notrump level the joint HCP reach.
int NotrumpByStrength(int jointHCP)
{
    return jointHCP <= 32 ? THREE_NOTRUMPS : jointHCP <= 34 ? SIX_NOTRUMPS : jointHCP <= 36 ? FIVE_NOTRUMPS
                                                                                           : SEVEN_NOTRUMPS;
}

}  // namespace

int S::mLongerMinor(int level) const
{
    CBiddingSituation const& s = mS();
    const int clubs = mLength(CLUBS), diamonds = mLength(DIAMONDS);
    const bool diamondsChosen =
        diamonds > clubs || (diamonds == clubs && s.m_suitHCP[DIAMONDS] > s.m_suitHCP[CLUBS]);
    return Bid(level, diamondsChosen ? DIAMONDS : CLUBS);
}

int S::mMinorSuitStaymanResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorSuitStaymanResponse";
    return mGo(name, mPartnerCall() == TWO_SPADES, &S::mMinorSuitStayman2SResponseCall,
               &S::mMinorSuitStayman3SResponseCall, marks, recordPath, path);
}

// The answer to 2S: a minimum shows the longer minor at the three level or
// 2NT; a maximum bids 3NT with both majors held, the minor at the four
// level, or the major it holds.
int S::mMinorSuitStayman2SResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MinorSuitStayman2SResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int clubs = mLength(CLUBS), diamonds = mLength(DIAMONDS);
    const int heartStop = static_cast<int>(s.m_stopper[HEARTS]), spadeStop = static_cast<int>(s.m_stopper[SPADES]);
    const bool majorsHeld = heartStop >= 2 && spadeStop >= 2;
    int majorHonours = s.m_suitHCP[HEARTS] + s.m_suitHCP[SPADES];
    for (int major : {HEARTS, SPADES}) majorHonours -= mHolds(major, ACE) ? 4 : 0;
    if (s.m_TP < mLower1NT() + 2) {
        if ((clubs <= 3 && diamonds <= 3) || majorsHeld) return TWO_NOTRUMPS;
        return mLongerMinor(3);
    }
    if (clubs >= 5 || diamonds >= 5) {
        if (majorsHeld && majorHonours > 4) return THREE_NOTRUMPS;
        return clubs >= diamonds ? FOUR_CLUBS : FOUR_DIAMONDS;
    }
    if (majorsHeld && majorHonours > 2) return THREE_NOTRUMPS;
    if ((clubs >= 4 || diamonds >= 4) && s.m_shortestLength != 3) return mLongerMinor(4);
    if (heartStop >= 2 && spadeStop == 0) return THREE_HEARTS;
    if (spadeStop >= 2 && heartStop == 0) return THREE_SPADES;
    return THREE_NOTRUMPS;
}

int S::mMinorSuitStayman3SResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MinorSuitStayman3SResponse";
    mEnterNode(name);
    const int answer = mJointTP() < 32 || (mLength(CLUBS) <= 3 && mLength(DIAMONDS) <= 3) ? THREE_NOTRUMPS
                                                                                         : mLongerMinor(4);
    return answer >= mS().m_lowestBid ? answer : PASS;
}

bool S::mMinorSuitStaymanRebidLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mJointTP() >= 32 && (s.m_combinedLength[CLUBS].m_min >= 8 || s.m_combinedLength[DIAMONDS].m_min >= 8);
}

int S::mMinorSuitStaymanRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorSuitStaymanRebid";
    return mGo(name, mMinorSuitStaymanRebidLogic(marks), &S::mSlamFlowchartCall, &S::mMinorSuitStaymanRebid2Call,
               marks, recordPath, path);
}

// The asker's rebid after the opener's answer, by that answer.
int S::mMinorSuitStaymanRebid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MinorSuitStaymanRebid2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = mJointTP(), hcp = mJointHCP();
    const int clubs = mLength(CLUBS), diamonds = mLength(DIAMONDS);
    const bool both = clubs >= 5 && diamonds >= 5;
    const int answer = mPartnerCall();
    auto longMinor = [&]() { return clubs >= 5 ? FOUR_CLUBS : diamonds >= 5 ? FOUR_DIAMONDS : INVALID_BID; };
    int call = PASS;
    switch (answer) {
    case TWO_NOTRUMPS:
        if (tp >= 32 && both) call = mLength(HEARTS) <= 1 ? THREE_HEARTS : THREE_SPADES;
        else if (tp >= 32 && longMinor() != INVALID_BID) call = longMinor();
        else if (hcp >= 25) call = NotrumpByStrength(hcp);
        else if (both) call = THREE_CLUBS;
        break;
    case THREE_CLUBS:
    case THREE_DIAMONDS:
        if (tp >= 31 && mLength(HEARTS) <= 1) call = THREE_HEARTS;
        else if (tp >= 31 && mLength(SPADES) <= 1) call = THREE_SPADES;
        else if (tp >= 28) call = answer + 16;
        else if (hcp >= 25) call = NotrumpByStrength(hcp);
        else if (tp == 27) call = answer + 16;
        break;
    case THREE_HEARTS:
    case THREE_SPADES: {
        const int other = answer == THREE_HEARTS ? SPADES : HEARTS;
        if (tp >= 32 && both) {
            if (mLength(HEARTS) <= 1 && s.m_cheapestBid[HEARTS] != 0 && s.m_cheapestBid[HEARTS] <= FOUR_HEARTS)
                call = s.m_cheapestBid[HEARTS];
            else if (mLength(SPADES) <= 1 && s.m_cheapestBid[SPADES] != 0 && s.m_cheapestBid[SPADES] <= FOUR_SPADES)
                call = s.m_cheapestBid[SPADES];
            else
                call = FOUR_CLUBS;
        } else if (tp >= 32 && longMinor() != INVALID_BID) {
            call = longMinor();
        } else if (mStopped(other)) {
            call = NotrumpByStrength(hcp);
        } else if (clubs < 5 && diamonds < 5) {
            call = THREE_NOTRUMPS;
        } else {
            call = mLongerMinor(4);
        }
        break;
    }
    case THREE_NOTRUMPS:
        if (tp >= 32 && both) call = mLength(HEARTS) <= 1 ? FOUR_HEARTS : FOUR_SPADES;
        else if (tp >= 32 && longMinor() != INVALID_BID) call = longMinor();
        else if (hcp >= 33) call = NotrumpByStrength(hcp);
        break;
    case FOUR_CLUBS:
    case FOUR_DIAMONDS: call = answer + 16; break;
    default: break;
    }
    return call >= s.m_lowestBid ? call : PASS;
}

// A suit held for notrump: the ace, or the king, queen or jack as its highest
// card with two, three or four cards.
bool S::mStopped(int suit) const
{
    const int length = mLength(suit);
    if (mHolds(suit, ACE)) return true;
    if (mHolds(suit, KING)) return length >= 2;
    if (mHolds(suit, QUEEN)) return length >= 3;
    if (mHolds(suit, JACK)) return length >= 4;
    return false;
}

// The opener's choice between partner's minors after his 3C: diamonds when
// longer (or as long with more points in them).
int S::mMinorSuitStaymanResponderRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MinorSuitStaymanResponderRebid";
    mEnterNode(name);
    const bool diamonds = mLongerMinor(3) == THREE_DIAMONDS;
    return diamonds && mS().m_lowestBid <= THREE_DIAMONDS ? THREE_DIAMONDS : PASS;
}

// The opener after 1m - 1M - 1NT and partner's new minor: support for the
// major, the other major, notrump with the fourth suit held, the new minor,
// a long opening suit, else notrump by strength.
int S::mNewMinorForcingResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NewMinorForcingResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit major = StrainOf(mPartnerPreviousCall());
    const eSuit opening = StrainOf(m_callBack[7]);
    const eSuit minor = StrainOf(mPartnerCall());
    const int mid = (s.m_ownHCP.m_min + s.m_ownHCP.m_max + 1) / 2;
    const bool upper = s.m_HCP >= mid;
    if (IsSuit(major) && mLength(major) >= 3) return Bid(upper ? 3 : 2, major);
    if (major != HEARTS && opening != HEARTS && mLength(HEARTS) >= 4) return TWO_HEARTS;
    if (major != SPADES && opening != SPADES && mLength(SPADES) >= 4 && upper) return TWO_SPADES;
    const bool distinct = IsSuit(major) && IsSuit(opening) && IsSuit(minor) && major != opening && major != minor &&
                          opening != minor;
    if (distinct && static_cast<int>(s.m_stopper[6 - major - opening - minor]) >= 2)
        return upper ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    if (IsSuit(minor) && mLength(minor) >= 4 && upper) return Bid(3, minor);
    if (IsSuit(opening) && mLength(opening) >= 6) return s.m_cheapestBid[opening];
    return upper ? THREE_NOTRUMPS : TWO_NOTRUMPS;
}

// The explanations of the Balance chart: every call made in the balancing
// seat, after an opening and two passes.
#include "engine/bidding/competitive/balance.h"

#include <algorithm>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/competitive/overcall.h"

namespace {

using M = sMeaningBuilder;

}  // namespace

CCallInfo CBalanceInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    m_openingStrain = static_cast<eSuit>(BID_STRAIN(m_situation.m_openingBid));
    return mDoInterp(call, marks);
}

CCallInfo CBalanceInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid;
    CCallInfo info;
    if (call == PASS) {
        SetAlternatives(info, {CMeaning()});
    } else if (opening == ONE_NOTRUMP && mIsOn(NT_DEFENSE_IN_BALANCING_SEAT)) {
        COvercallInterpSituation overcall(s);
        overcall.m_openingStrain = NOTRUMP;
        info = overcall.mOverNotrump(call);
    } else if (call == DBL) {
        info = mDouble();
    } else if (call == FOUR_NOTRUMPS) {
        SetAlternatives(info, {CMeaning()});
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
    } else if (mIsBid(call)) {
        if (opening <= ONE_SPADE)
            info = mOverSuit(call);
        else if (opening != ONE_NOTRUMP && opening >= TWO_DIAMONDS && opening <= TWO_SPADES &&
                 s.m_theirCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS)
            info = mOverWeakTwo(call);
        else
            info = mOverOther(call);
    }
    info.m_call = call;
    return info;
}

CCallInfo CBalanceInterpSituation::mDouble() const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    CCallInfo info;
    SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
    if (opening <= ONE_SPADE) {
        // Eight high-card points, ten with shortness in their suit.
        SetAlternatives(info, {M().mHCP(8).mTP(10)});
    } else if (opening == ONE_NOTRUMP) {
        SetAlternatives(info, {M().mHCP(12)});
    } else if (opening <= TWO_NOTRUMPS) {
        const bool weakTwo = opening >= TWO_DIAMONDS && opening <= TWO_SPADES &&
                             s.m_theirCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS;
        SetAlternatives(info, {M().mHCP(weakTwo ? 10 : 9)});
    } else if (opening <= THREE_SPADES) {
        // Short in their suit with three or more in each other major, or
        // sixteen high-card points with at most three in it, or eighteen.
        M shape = M().mTP(13).mHCP(9).mLenAtMost(o, 2);
        for (int major : {HEARTS, SPADES})
            if (major != o) shape.mLen(major, 3);
        SetAlternatives(info, {shape, M().mTP(13).mHCP(16).mLenAtMost(o, 3), M().mTP(18).mHCP(18)});
    } else if (opening > s.m_ourProfile.m_conventionCard.mTakeoutDoublesLimit()) {
        SetCodes(info, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
        if (o == NOTRUMP)
            SetAlternatives(info, {opening <= FIVE_NOTRUMPS ? M().mHCP(13) : M()});
        else
            SetAlternatives(info, {M().mHCP(14).mLen(o, 4).mHon(o, 2),
                                   M().mHCP(QuickTricksLeastHCP(2 * (8 - BID_LEVEL(opening))))});
    } else {
        M m = M().mHCP(14);
        if (o != NOTRUMP) m.mLenAtMost(o, 2);
        for (int major : {HEARTS, SPADES})
            if (major != o) m.mLen(major, 3);
        SetAlternatives(info, {m});
    }
    return info;
}

CCallInfo CBalanceInterpSituation::mOverSuit(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    const bool laMajeure = s.m_ourCard[BIDDING_SYSTEM] == LA_MAJEURE;
    CCallInfo info;
    M m;
    if (suit != o) m.mShows({suit});
    if (call == ONE_NOTRUMP) {
        // The chart counts high-card points alone: up to two length and shape
        // points come on top.
        m.mHCP(10, laMajeure ? 12 : 15).mTP(10, (laMajeure ? 12 : 15) + 2).mStop(o, STOPPER_HALF);
        for (int other = CLUBS; other <= SPADES; ++other)
            m.mLen(other, 2, IsMajorSuit(other) && s.m_unbid[other] ? 4 : 5);
        SetAlternatives(info, {m});
        SetCodes(info, TYPE_NOTRUMP, CONVENTION_BALANCING);
    } else if (call == TWO_NOTRUMPS) {
        const int low = laMajeure ? 17 : 20;
        M shape = NotrumpShape(o, false);
        shape.m_meaning.m_strainShown = m.m_meaning.m_strainShown;
        SetAlternatives(info, {shape.mHCP(low, low + 2).mStop(o, STOPPER_FULL)});
        SetCodes(info, TYPE_NOTRUMP, CONVENTION_BALANCING);
    } else if (suit == NOTRUMP) {
        SetAlternatives(info, {m});
    } else if (call < opening + 16) {
        m.mLen(suit, 5);
        // The chart counts the suit's length and quality into the points: a
        // good five-card suit from seven points at the one level, any five
        // cards from ten at the two level (nine with a good suit, which
        // partner is not told: reading that lower floor costs his games).
        if (level == 1) {
            m.mTP(7);
            if (mIsOn(FOUR_CARD_OVERCALLS)) m.mLen(suit, 4).mHon(suit, 2).mPts(suit, 3);
        } else {
            m.mTP(10);
        }
        SetAlternatives(info, {m});
        SetCodes(info, TYPE_SIMPLE_OVERCALL, CONVENTION_BALANCING);
    } else if (call == opening + 16) {
        SetAlternatives(info, {M(m).mPTX2(16).mTP(18)});
        // Eight playing tricks in a six-card suit cue-bid whatever the points.
        for (int other = CLUBS; other <= SPADES; ++other)
            if (other != o && s.m_unbid[other]) info |= M(m).mLen(other, 6).mPTX2(16).m_meaning;
        SetCodes(info, TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID);
        info.m_gameForcing = true;
    } else if (suit != o) {
        // The jump is chosen on playing tricks in a six-card suit; the
        // points are those a simple overcall in the suit needs (seven at the
        // one level, nine at the two, less a card beyond six).
        m.mLen(suit, 6).mPTX2(12, 15);
        SetAlternatives(info, {M(m).mTP(15), M(m).mTP(s.m_cheapestBid[suit] < TWO_CLUBS ? 6 : 8)});
        SetCodes(info, TYPE_WEAK_JUMP_OVERCALL, CONVENTION_STRONG_BALANCING_JUMP_OVERCALL);
    }
    return info;
}

CCallInfo CBalanceInterpSituation::mOverWeakTwo(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    CCallInfo info;
    if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
        M m = NotrumpShape(o, true).mShows({NOTRUMP});
        m.mHCP(call == TWO_NOTRUMPS ? 15 : 19, call == TWO_NOTRUMPS ? 18 : 21);
        SetAlternatives(info, {m});
        SetCodes(info, TYPE_NOTRUMP, CONVENTION_BALANCING);
        return info;
    }
    if (mIsOn(LEAPING_MICHAELS) && (opening == TWO_HEARTS || opening == TWO_SPADES) &&
        (call == FOUR_CLUBS || call == FOUR_DIAMONDS)) {
        COvercallInterpSituation overcall(s);
        overcall.m_openingStrain = m_openingStrain;
        return overcall.mLeapingMichaelsMinor(call);
    }
    M m;
    if (suit != o) m.mShows({suit});
    if (call < opening + 16) {
        // Short of the high cards the chart bids on playing tricks alone:
        // five (six below their suit, one more vulnerable).
        M tricks = m;
        tricks.mLen(suit, 5).mTP(level + 10).mPTX2((s.m_weVulnerable ? 12 : 10) + (suit > o ? 0 : 2));
        SetAlternatives(info, {m.mLen(suit, 5).mTP(level + 10).mHCP(level + 8), tricks});
        info.m_type = TYPE_SIMPLE_OVERCALL;
    } else if (call == opening + 16) {
        SetAlternatives(info, {m.mPTX2(18).mTP(21)});
        SetCodes(info, TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID);
        info.m_gameForcing = true;
    } else {
        if (suit != NOTRUMP) m.mLen(suit, 6);
        SetAlternatives(info, {m.mPTX2(14, 17).mTP(16)});
        SetCodes(info, TYPE_WEAK_JUMP_OVERCALL, CONVENTION_STRONG_BALANCING_JUMP_OVERCALL);
    }
    return info;
}

CCallInfo CBalanceInterpSituation::mOverOther(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    const bool vul = s.m_weVulnerable;
    CCallInfo info;
    M m;
    if (suit != o) m.mShows({suit});
    if (opening == ONE_NOTRUMP) {
        if (suit != NOTRUMP) {
            SetAlternatives(info, {m.mLen(suit, 5).mTP(12)});
        }
        return info;
    }
    const int least = 2 * level + (vul ? 6 : 4);
    if (opening >= THREE_NOTRUMPS) {
        if (suit != NOTRUMP) {
            SetAlternatives(info, {m.mLen(suit, 5).mPTX2(least, least + 1)});
            info.m_type = TYPE_SIMPLE_OVERCALL;
        } else {
            SetAlternatives(info, {m});
        }
        return info;
    }
    m.mHCP(9);
    if (suit == NOTRUMP) {
        if (call == s.m_cheapestBid[NOTRUMP]) {
            M shape = NotrumpShape(NOTRUMP, false);
            shape.m_meaning.m_strainShown = m.m_meaning.m_strainShown;
            SetAlternatives(info, {shape.mHCP(19)});
            info.m_type = TYPE_NOTRUMP;
        } else {
            SetAlternatives(info, {m});
        }
        return info;
    }
    // The chart picks the level by a six-card suit's playing tricks, from
    // nine HCP, whatever the other points.
    if (call < FOUR_HEARTS)
        m.mPTX2(least, least + 1);
    else
        m.mPTX2(least);
    SetAlternatives(info, {M(m).mLen(suit, level >= 4 ? 6 : 5).mTP(std::min(3 * level + 4, 12)), M(m).mLen(suit, 6)});
    info.m_type = TYPE_SIMPLE_OVERCALL;
    return info;
}

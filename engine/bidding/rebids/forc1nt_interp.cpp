// The Forc1NT explanation: the opener's rebid over the forcing 1NT, his
// answer to the Bart 2D, the Bart calls of the responder, and the responder's
// rebid by the kind of rebid, with the Constr1 explanation for the rest.
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/rebids/forc1nt.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"
#include "engine/bidding/rebids/reverse.h"

using namespace open_rbd;

namespace {

constexpr int kForPenalty = 8;
constexpr int kPreference = 17;
constexpr int kBlackwood = 27;
constexpr int kBart = 241;

// One meaning that knows nothing.
CCallInfo Nothing(int call) { return ExplainedAs(call, CMeaning()); }

}  // namespace

CCallInfo CForc1NTInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    if (s.m_typeBack2 == TYPE_FORCING_1NT) return mOpenerRebid(call);
    if (s.m_typeBack2 == TYPE_BART_2D && mAfterBart(call, info)) return info;
    if (mBartResponse(call, info)) return info;
    return mResponderRebid(call, marks);
}

CCallInfo CForc1NTInterpSituation::mOpenerRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int m = m_openingStrain, other = m == HEARTS ? SPADES : HEARTS, strain = StrainOf(call);
    if (mCardOn(BART) && s.m_openingBid == ONE_SPADE) {
        if (call == TWO_CLUBS)
            return ExplainedAs(call, sMeaningBuilder().mLen(CLUBS, 2).mLen(SPADES, 5, 5).mLenAtMost(HEARTS, 3).mLenAtMost(
                                  DIAMONDS, 3));
        if (call == TWO_DIAMONDS) return ExplainedAs(call, sMeaningBuilder().mLen(DIAMONDS, 4).mShows({DIAMONDS}));
    }
    if (!mIsBid(call)) {
        if (call != PASS || !mMayPass()) return Nothing(call);
        sMeaningBuilder pass;
        pass.mHCP(0, 13).mTP(0, 14);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != StrainOf(s.m_callBack4)) pass.mLen(suit, 2, 3);
        return ExplainedAs(call, pass);
    }
    sMeaningBuilder b;
    b.mShows({strain});
    if (strain == m) {
        b.mLen(m, 6);
        if (LevelOf(call) == 2) b.mTP(0, 16);
        if (LevelOf(call) == 3) b.mTP(17, 19).mHCP(15, 18);
        if (LevelOf(call) >= 4) b.mTP(20).mHCP(17);
        return ExplainedAs(call, b, TYPE_REBID);
    }
    CCallInfo info;
    info.m_call = call;
    info.m_forcing = LevelOf(call) >= 3 && strain != NOTRUMP;
    if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
        b.mLenAtMost(m, 5).mLen(CLUBS, 2, 4).mLen(DIAMONDS, 2, 4).mLen(other, 2, 3);
        if (call == TWO_NOTRUMPS)
            b.mHCP(17, 19).mTP(0, 20);
        else
            b.mHCP(20);
        info.m_type = TYPE_NOTRUMP;
        info.m_alternatives = {b};
        return info;
    }
    if (strain == NOTRUMP) {
        info.m_alternatives = {b};
        return info;
    }
    if (call == TWO_CLUBS || call == TWO_DIAMONDS) {
        const int minor = strain, otherMinor = strain == CLUBS ? DIAMONDS : CLUBS;
        b.mTP(0, 18).mHCP(0, 17);
        if (m == SPADES) b.mLenAtMost(HEARTS, 3);
        const sMeaningBuilder base = b;
        b.mLen(minor, 3, 3).mLenAtMost(m, 5).mLenAtMost(otherMinor, minor == CLUBS ? 3 : 2);
        info.m_alternatives = {b};
        info |= sMeaningBuilder(base).mLen(minor, 4, 4).mLenAtMost(otherMinor, minor == CLUBS ? 4 : 3).mLenAtMost(m, 5);
        info |= sMeaningBuilder(base).mLen(minor, 5).mLenAtMost(m, 6);
        info |= sMeaningBuilder(base)
                    .mLen(minor, 4, 4)
                    .mLenAtMost(otherMinor, minor == CLUBS ? 4 : 3)
                    .mLen(m, 6, 6)
                    .mTP(15, 18);
        if (m == HEARTS) info -= sMeaningBuilder().mLen(SPADES, 4).mTP(17);
        if (mMayPass()) info -= sMeaningBuilder().mHCP(0, 13).mLen(m, 5, 5).mLen(CLUBS, 2, 3).mLen(DIAMONDS, 2, 3).mLen(other, 2, 3);
        return info;
    }
    if (call == TWO_HEARTS && m == SPADES)
        b.mLen(HEARTS, 4).mTP(0, 18).mHCP(0, 17);
    else if (call == TWO_SPADES && m == HEARTS)
        b.mLen(SPADES, 4).mTP(17).mHCP(15);
    else if (call == FOUR_HEARTS && m == SPADES)
        b.mLen(HEARTS, 5).mTP(19);
    else {
        b.mLen(strain, 4).mTP(19);
        info.m_gameForcing = true;
    }
    info.m_alternatives = {b};
    return info;
}

bool CForc1NTInterpSituation::mAfterBart(int const& call, CCallInfo& info) const
{
    if (call == THREE_CLUBS)
        info = ExplainedAs(call, sMeaningBuilder().mLen(CLUBS, 5));
    else if (call == TWO_HEARTS)
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 2, 3).mLenAtMost(CLUBS, 4));
    else if (call == TWO_SPADES)
        info = ExplainedAs(call, sMeaningBuilder().mLenAtMost(HEARTS, 1).mLenAtMost(CLUBS, 4));
    else
        return false;
    return true;
}

bool CForc1NTInterpSituation::mBartResponse(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    if (!mCardOn(BART) || s.m_openingBid != ONE_SPADE || s.m_callBack2 != TWO_CLUBS) return false;
    if (call == TWO_HEARTS)
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 6).mTP(6, 9).mLenAtMost(SPADES, 2));
    else if (call == TWO_DIAMONDS)
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 5, 5).mTP(6, 9).mLenAtMost(SPADES, 2), TYPE_BART_2D, kBart);
    else if (call == THREE_DIAMONDS)
        info = ExplainedAs(call, sMeaningBuilder().mLen(DIAMONDS, 6).mTP(6, 9).mLenAtMost(SPADES, 2));
    else
        return false;
    info.m_alert = true;
    return true;
}

CCallInfo CForc1NTInterpSituation::mConstr1Explanation(int const& call, CTestMarks& marks) const
{
    return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo CForc1NTInterpSituation::mResponderRebid(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int rebid = s.m_callBack2, m = m_openingStrain, opening = s.m_openingBid;
    CCallInfo info;
    if (rebid == TWO_NOTRUMPS && mAfter2NT(call, info)) return info;
    if (rebid == THREE_NOTRUMPS) {
        if (call == FOUR_NOTRUMPS)
            return ExplainedAs(call, sMeaningBuilder().mTP(11).mLen(m, 3).mShows({m}), TYPE_ACE_ASK, kBlackwood);
        if (call == Bid(4, m)) return ExplainedAs(call, sMeaningBuilder().mLen(m, 3).mShows({m}).mTP(0, 10));
        return mConstr1Explanation(call, marks);
    }
    if (rebid > TWO_NOTRUMPS && rebid < Bid(3, m) && mAfterJumpShift(call, info)) return info;
    if (opening == ONE_HEART && rebid == TWO_SPADES && mAfterReverse(call, info)) return info;
    if (rebid == opening + 32 && mAfterJumpRebid(call, info)) return info;
    if (opening == ONE_SPADE && rebid == TWO_HEARTS && mAfterTwoHearts(call, info)) return info;
    const int rho = s.m_callBack1;
    if (rebid > TWO_SPADES || (mIsBid(rebid) && StrainOf(rebid) > m) || (mIsBid(rho) && rho >= TWO_NOTRUMPS))
        return mConstr1Explanation(call, marks);
    if (mAfterSimpleRebid(call, info)) return info;
    return mConstr1Explanation(call, marks);
}

bool CForc1NTInterpSituation::mAfter2NT(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int m = m_openingStrain, strain = StrainOf(call);
    if (call == PASS) {
        info = ExplainedAs(call, sMeaningBuilder().mHCP(0, 7).mLenAtMost(m, 2));
    } else if (call == DBL) {
        sMeaningBuilder main, alt;
        const int theirs = StrainOf(s.m_highestBid);
        if (theirs <= SPADES) {
            main.mLen(theirs, 4).mPts(theirs, 2);
            alt.mLen(theirs, 3).mPts(theirs, 4);
        }
        alt.mLenAtMost(m, 2);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit]) {
                main.mLenAtMost(suit, 5);
                alt.mLenAtMost(suit, 5);
            }
        info = ExplainedAs(call, main, TYPE_PENALTY_DOUBLE, kForPenalty);
        info |= alt;
    } else if (call == Bid(4, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(10).mLen(m, 3).mShows({m}));
    } else if (call == Bid(3, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(0, 8).mLen(m, 3).mShows({m}));
    } else if (call == THREE_NOTRUMPS) {
        sMeaningBuilder base;
        base.mHCP(8).mShows({NOTRUMP});
        if (m == SPADES) base.mLenAtMost(HEARTS, 5);
        sMeaningBuilder flat = base;
        flat.mLen(m, 3, 3);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != m) flat.mLen(suit, 3);
        info = ExplainedAs(call, base.mLenAtMost(m, 2), TYPE_NOTRUMP);
        info |= flat;
    } else if (IsSuitBid(call) && call <= THREE_SPADES) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(strain, 6).mTP(0, 8).mShows({strain}).mLenAtMost(m, 2));
    } else if (call == FOUR_HEARTS && m == SPADES) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 6).mShows({HEARTS}).mTP(9));
    } else {
        info = Nothing(call);
    }
    return true;
}

bool CForc1NTInterpSituation::mAfterJumpShift(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int m = m_openingStrain, rebid = s.m_callBack2, partnerSuit = m_partnerStrain, strain = StrainOf(call);
    const int partnerShort = partnerSuit == HEARTS ? 3 : 4;
    auto unbidShort = [&](sMeaningBuilder& b) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] <= THREE_SPADES)
                b.mLenAtMost(suit, suit == HEARTS ? 4 : 5);
    };
    if (call == Bid(4, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(10).mLen(m, 3).mShows({m}));
    } else if (call == FOUR_NOTRUMPS) {
        const int rebidStrain = StrainOf(rebid);
        info = ExplainedAs(call, sMeaningBuilder().mTP(11).mLen(rebidStrain, 8 - s.m_partnerLength[rebidStrain].m_min),
                    TYPE_ACE_ASK, kBlackwood);
    } else if (mIsBid(call) && strain == partnerSuit && IsMinor(partnerSuit) && call > rebid) {
        sMeaningBuilder b;
        b.mShows({strain}).mLen(strain, 4).mLenAtMost(m, 2);
        if (LevelOf(call) <= 4) b.mTP(10);
        if (LevelOf(call) == 5) b.mTP(0, 9);
        info = ExplainedAs(call, b);
    } else if (call == FOUR_HEARTS && rebid == THREE_HEARTS) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 4).mShows({HEARTS}).mTP(0, 10));
    } else if (call == THREE_NOTRUMPS) {
        sMeaningBuilder b;
        b.mShows({NOTRUMP}).mLenAtMost(m, 2);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit]) b.mLen(suit, 2).mStop(suit, STOPPER_FULL);
        if (s.m_unbid[HEARTS]) b.mLenAtMost(HEARTS, 5);
        info = ExplainedAs(call, b, TYPE_NOTRUMP);
    } else if (call == THREE_SPADES && s.m_unbid[SPADES]) {
        sMeaningBuilder b;
        b.mLen(SPADES, 3).mStop(SPADES, STOPPER_FULL).mShows({SPADES}).mLenAtMost(m, 2);
        b.mLenAtMost(partnerSuit, partnerShort);
        for (int suit = CLUBS; suit <= HEARTS; ++suit)
            if (s.m_unbid[suit]) b.mLen(suit, 2, 4).mStop(suit, STOPPER_NONE, STOPPER_NONE);
        info = ExplainedAs(call, b);
    } else if (call == Bid(3, m)) {
        sMeaningBuilder base;
        base.mShows({m});
        sMeaningBuilder alt = base;
        alt.mLen(m, 2, 2).mLenAtMost(partnerSuit, partnerShort);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit]) alt.mStop(suit, STOPPER_NONE, STOPPER_NONE);
        unbidShort(alt);
        base.mLen(m, 3).mTP(0, 9);
        sMeaningBuilder second = base;
        unbidShort(second);
        info = ExplainedAs(call, base);
        info |= alt;
        info |= second;
    } else if (IsSuitBid(call) && call == s.m_cheapestBid[strain]) {
        sMeaningBuilder b;
        b.mShows({strain}).mLenAtMost(m, 2).mLenAtMost(partnerSuit, partnerShort);
        const bool major = strain == HEARTS || strain == SPADES;
        b.mLen(strain, major && call <= THREE_NOTRUMPS ? 5 : 6);
        info = ExplainedAs(call, b);
    } else {
        info = Nothing(call);
    }
    return true;
}

bool CForc1NTInterpSituation::mAfterReverse(int const& call, CCallInfo& info) const
{
    const int method = m_situation.m_ourCard[REVERSES];
    const bool relay = method == LEBENSOHL_AFTER_REVERSE || method == FOURTH_SUIT_AFTER_REVERSE;
    auto threeNotrump = [&] {
        return ExplainedAs(call,
                    sMeaningBuilder()
                        .mHCP(9)
                        .mLenAtMost(HEARTS, 2)
                        .mLenAtMost(SPADES, 3)
                        .mLenAtMost(CLUBS, 5)
                        .mLenAtMost(DIAMONDS, 5)
                        .mStop(CLUBS, STOPPER_FULL)
                        .mStop(DIAMONDS, STOPPER_FULL)
                        .mShows({NOTRUMP}),
                    TYPE_NOTRUMP);
    };
    // 3C or 3D: the minor, without a five-five hand stopped in the other minor.
    auto minor = [&](sMeaningBuilder b) {
        const int suit = StrainOf(call), other = suit == CLUBS ? DIAMONDS : CLUBS;
        info = ExplainedAs(call, b.mLen(suit, 5).mShows({suit}).mLenAtMost(HEARTS, 2));
        info -= sMeaningBuilder().mLen(suit, 5, 5).mStop(other, STOPPER_FULL);
    };
    auto spades = [&](sMeaningBuilder b) {
        b.mLen(SPADES, 3).mShows({SPADES}).mLenAtMost(HEARTS, 2).mLenAtMost(CLUBS, 5).mLenAtMost(DIAMONDS, 5);
        b.mPts(SPADES, 3);
        sMeaningBuilder alt = b;
        info = ExplainedAs(call, b.mStop(CLUBS, STOPPER_NONE, STOPPER_HALF));
        info |= alt.mStop(DIAMONDS, STOPPER_NONE, STOPPER_HALF);
    };
    if (relay) {
        if (call == TWO_NOTRUMPS) {
            info = WeakRelayAfterReverse(call);
        } else if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
            minor(sMeaningBuilder().mHCP(8).mTP(9));
            info.m_gameForcing = true;
        } else if (call == THREE_HEARTS) {
            info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 3).mShows({HEARTS}).mTP(9).mHCP(8));
            info.m_gameForcing = true;
        } else if (call == THREE_NOTRUMPS) {
            info = threeNotrump();
        } else if (call == THREE_SPADES) {
            spades(sMeaningBuilder().mTP(9));
            info.m_gameForcing = true;
        } else {
            return false;
        }
        return true;
    }
    if (call == THREE_HEARTS || call == FOUR_HEARTS) {
        sMeaningBuilder b;
        b.mLen(HEARTS, 3).mShows({HEARTS});
        if (call == THREE_HEARTS)
            b.mTP(0, 8);
        else
            b.mTP(9);
        info = ExplainedAs(call, b);
    } else if (call == TWO_NOTRUMPS) {
        sMeaningBuilder b;
        b.mHCP(0, 8).mLenAtMost(HEARTS, 2).mLenAtMost(SPADES, 3).mLenAtMost(CLUBS, 5).mLenAtMost(DIAMONDS, 5);
        b.mShows({NOTRUMP});
        info = ExplainedAs(call, b);
        info |= sMeaningBuilder(b).mLen(CLUBS, 5).mStop(DIAMONDS, STOPPER_NONE, STOPPER_HALF);
        info |= sMeaningBuilder(b).mLen(DIAMONDS, 5).mStop(CLUBS, STOPPER_NONE, STOPPER_HALF);
    } else if (call == THREE_NOTRUMPS) {
        info = threeNotrump();
    } else if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
        minor(sMeaningBuilder().mTP(8).mLenAtMost(SPADES, 3));
        info.m_forcing = true;
    } else if (call == THREE_SPADES) {
        spades(sMeaningBuilder());
    } else if (!mIsBid(call)) {
        info = Nothing(call);
    } else {
        return false;
    }
    return true;
}

bool CForc1NTInterpSituation::mAfterJumpRebid(int const& call, CCallInfo& info) const
{
    const int m = m_openingStrain, strain = StrainOf(call);
    if (call == PASS) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(0, 8));
    } else if (call == Bid(4, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(m, 2).mShows({m}).mTP(8));
    } else if (call == THREE_NOTRUMPS) {
        sMeaningBuilder b;
        b.mLenAtMost(m, 1).mHCP(9).mShows({NOTRUMP});
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != m) b.mLen(suit, 3).mStop(suit, STOPPER_FULL);
        info = ExplainedAs(call, b);
        info |= sMeaningBuilder().mLen(m, 2, 3).mHCP(10);
    } else if (call == FOUR_NOTRUMPS) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(12).mLen(m, 3).mShows({m}), TYPE_ACE_ASK, kBlackwood);
    } else if (call == FOUR_HEARTS && m == SPADES) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 6, 6).mShows({HEARTS}).mLenAtMost(SPADES, 1).mTP(10).mHon(
                              HEARTS, 3).mPts(HEARTS, 6));
        info |= sMeaningBuilder().mLen(HEARTS, 7).mShows({HEARTS}).mLenAtMost(SPADES, 1).mTP(10).mHon(HEARTS, 2).mPts(
            HEARTS, 5);
    } else if (IsMinor(strain) && (LevelOf(call) == 4 || LevelOf(call) == 5)) {
        sMeaningBuilder b;
        b.mLen(strain, 7).mShows({strain}).mPts(strain, 4).mHon(strain, 2).mLenAtMost(m, 1);
        if (LevelOf(call) == 4)
            b.mTP(8, 10);
        else
            b.mTP(10);
        info = ExplainedAs(call, b);
    } else {
        return false;
    }
    return true;
}

bool CForc1NTInterpSituation::mAfterTwoHearts(int const& call, CCallInfo& info) const
{
    if (call == PASS) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(HEARTS, 4, 4).mTP(0, 7).mLenAtMost(SPADES, 2).mShows({HEARTS}));
        info |= sMeaningBuilder().mLen(HEARTS, 3, 3).mTP(0, 10).mLenAtMost(SPADES, 2);
    } else if (call == THREE_HEARTS) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(8, 11).mLen(HEARTS, 4).mLenAtMost(SPADES, 2).mShows({HEARTS}));
    } else if (call == FOUR_HEARTS) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(11).mLen(HEARTS, 4).mShows({HEARTS}));
    } else {
        return false;
    }
    return true;
}

// A rebid of at most 2S in a strain no higher than the major (or no bid):
// weak calls, preference, raises, notrump, new suits and penalty doubles.
bool CForc1NTInterpSituation::mAfterSimpleRebid(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int m = m_openingStrain, rebid = s.m_callBack2, rho = s.m_callBack1, strain = StrainOf(call);
    const int partnerSuit = m_partnerStrain;
    auto partnerMin = [&](int suit) { return s.m_partnerLength[suit].m_min; };
    if (call == PASS) {
        sMeaningBuilder b;
        b.mTP(0, 9).mLenAtMost(m, 2);
        if (rho == PASS && (rebid == TWO_CLUBS || rebid == TWO_DIAMONDS)) b.mLen(StrainOf(rebid), 4);
        info = ExplainedAs(call, b);
    } else if (call == DBL) {
        info = ExplainedAs(call, sMeaningBuilder().mTP(10), TYPE_PENALTY_DOUBLE, kForPenalty);
    } else if (call == REDOUBLE) {
        info = Nothing(call);
    } else if (call == Bid(2, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mLen(m, 2, 2).mShows({m}).mTP(0, 9), TYPE_PREFERENCE, kPreference);
    } else if (call == Bid(3, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({m}).mLen(m, 8 - partnerMin(m)).mTP(10).mHCP(9), TYPE_RAISE);
    } else if (call == Bid(4, m)) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({m}).mLen(m, 3).mTP(11).mHCP(9), TYPE_RAISE);
    } else if (strain == partnerSuit && IsMinor(strain)) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({strain}).mLenAtMost(m, 2).mTP(8, 9).mLen(strain, 8 - partnerMin(strain)),
                    TYPE_RAISE);
    } else if (strain == partnerSuit && strain == HEARTS && m == SPADES) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({HEARTS}).mLenAtMost(m, 2).mTP(10, 12).mLen(HEARTS, 8 - partnerMin(HEARTS)),
                    TYPE_RAISE);
    } else if (call == TWO_NOTRUMPS) {
        info = ExplainedAs(call, sMeaningBuilder().mLenAtMost(m, 2).mShows({NOTRUMP}).mTP(10).mHCP(10), TYPE_NOTRUMP);
    } else if (call == THREE_NOTRUMPS) {
        info = ExplainedAs(call, sMeaningBuilder().mLenAtMost(m, 2).mShows({NOTRUMP}).mTP(12).mHCP(11), TYPE_NOTRUMP);
    } else if (IsSuitBid(call) && call == s.m_cheapestBid[strain] &&
               ((!mIsBid(rho) && s.m_unbid[strain]) || LevelOf(call) == 2)) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({strain}).mLenAtMost(m, 2).mTP(5, 9).mLen(strain, LevelOf(call) == 2 ? 5 : 6));
    } else if (IsSuitBid(call) && call == s.m_cheapestBid[strain]) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({strain}).mLenAtMost(m, 2).mLen(strain, 5).mTP(10), TYPE_NEW_SUIT);
    } else if (IsSuitBid(call) && call == s.m_cheapestBid[strain] + 16) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({strain}).mLenAtMost(m, 2).mLen(strain, 6).mTP(10), TYPE_NEW_SUIT);
    } else if (rebid > TWO_DIAMONDS || (mIsBid(rebid) && LevelOf(call) > LevelOf(rebid) + 1)) {
        return false;
    } else if (strain <= SPADES) {
        info = ExplainedAs(call, sMeaningBuilder().mShows({strain}).mLenAtMost(m, 2).mTP(0, 7).mLen(strain, call == THREE_CLUBS ? 7 : 6),
                    TYPE_NEW_SUIT);
    } else {
        return false;
    }
    return true;
}

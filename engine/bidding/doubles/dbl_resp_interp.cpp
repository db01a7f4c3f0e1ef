// The explanations of the advancer's calls after partner's double of an
// opening bid.
#include "engine/bidding/competitive/leben.h"
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/doubles/dbl_resp.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

using doubles::Bare;
using doubles::Explained;

constexpr int kConventionStrengthCuebid = 18;
constexpr int kConventionResponsive = 72;

using M = sMeaningBuilder;

bool MajorSuit(int suit) { return suit == HEARTS || suit == SPADES; }

CCallInfo Forcing(CCallInfo info, bool game = false)
{
    info.m_forcing = true;
    info.m_gameForcing = game;
    return info;
}

// The pass that leaves partner's double of a one- or three-level opening in:
// five cards in the opening suit, at most three in another major.
CCallInfo PenaltyPass(int open)
{
    M m;
    m.mLen(open, 5);
    for (int major : {HEARTS, SPADES})
        if (major != open) m.mLenAtMost(major, 3);
    return Explained(PASS, m, TYPE_PENALTY_PASS, CONVENTION_FOR_PENALTY);
}

// The cue bid of the opening suit: game forcing, 13 or more points.
CCallInfo GameForcingCue(int call)
{
    return Forcing(Explained(call, M().mTP(13), TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID), true);
}

// Four or more cards in a major, five or more in a minor.
M& SuitLength(M& m, int suit) { return m.mLen(suit, MajorSuit(suit) ? 4 : 5); }

}  // namespace

CCallInfo CDblRespInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    const int opening = mOpening(), rho = m_callBack[0];
    if (mDirect()) {
        const bool precision2C = opening == TWO_CLUBS && mTheirCardIs(BIDDING_SYSTEM, PRECISION);
        if (rho == PASS && (opening <= ONE_SPADE || precision2C)) {
            // Bids above 5D other than notrump follow the general rules.
            if (!(mIsBid(call) && call > FIVE_DIAMONDS && StrainOf(call) != NOTRUMP)) return mOneLevelDirect(call);
        } else if (rho == PASS && opening >= THREE_CLUBS && opening <= THREE_SPADES) {
            return mThreeLevelDirect(call);
        } else if (rho == REDOUBLE && opening <= ONE_SPADE) {
            if (call == PASS || mIsBid(call)) return mRedoubledDirect(call);
        } else if (mIsBid(rho) && opening <= ONE_SPADE) {
            CCallInfo info;
            if (mInterferedDirect(call, info)) return info;
        }
    }
    // Over a doubled weak two the answers are Lebensohl's, exactly where the
    // decision hands over to it.
    const bool twoLevel = opening >= TWO_CLUBS && opening <= TWO_SPADES;
    if (rho == PASS && mDirect() &&
        (mOneOpponentsSuit() && IsSuit(m_openingStrain) ? twoLevel && mKestorWeakTwoLebensohl() : mWeakTwoLebensohl()))
        return CLebenInterpSituation(m_situation).mInterpret(call, marks);
    if (call == DBL && mCardIs(RESPONSIVE_DOUBLES, IS_ON) && mRaisedOneLevelSuit()) return mResponsiveDouble(call);
    CCallInfo info;
    if (mAfterRedouble(call, info)) return info;
    return mGeneral(call);
}

CCallInfo CDblRespInterpSituation::mOneLevelDirect(int const& call) const
{
    const int opening = mOpening(), open = m_openingStrain, cue = opening + 16;
    const eSuit strain = StrainOf(call);
    // The other suits' lengths of a notrump answer.
    auto others = [&](M& m, int least, int minorMost, int majorMost) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != open) m.mLen(suit, least, MajorSuit(suit) ? majorMost : minorMost);
    };
    if (call == PASS) return PenaltyPass(open);
    if (call == DBL || call == REDOUBLE) return Bare(call);
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP});
        if (call == ONE_NOTRUMP) {
            m.mHCP(6, 10);
            others(m, 2, 4, 3);
            m.mLen(open, 2).mStop(open, STOPPER_HALF);
            return Explained(call, m, TYPE_NOTRUMP);
        }
        if (call == TWO_NOTRUMPS) {
            // No four-card major beside their suit, any shape.
            m.mHCP(10, 12);
            others(m, 0, 13, 3);
            m.mLen(open, 2).mStop(open, STOPPER_FULL);
            return Explained(call, m, TYPE_TAKEOUT_JUMP_ANSWER);
        }
        if (call == THREE_NOTRUMPS) {
            // Twelve high-card points and game values short of a cue bid, no
            // four-card major, any shape.
            m.mHCP(12).mTP(13, 16);
            others(m, 0, 13, 3);
            m.mLen(open, 2).mStop(open, STOPPER_FULL);
            return Explained(call, m, TYPE_NOTRUMP);
        }
        return Explained(call, m);
    }
    M m;
    m.mShows({strain});
    if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) return Explained(call, m.mLen(strain, 7).mTP(0, 9));
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        CCallInfo info = Explained(call, M(m).mLen(strain, 6).mTP(0, 9));
        info |= M(m).mLen(strain, 5).mTP(13, 17);
        return info;
    }
    if (call > opening + 32) return Explained(call, m.mLen(strain, 6).mTP(0, 9), TYPE_TAKEOUT_DOUBLE_JUMP_ANSWER);
    if (call == opening + 32) return Explained(call, CMeaning());
    if (call > cue) {
        m.mTP(10, 12);
        if (MajorSuit(strain)) {
            m.mLen(strain, 4);
        } else {
            m.mLen(strain, 5);
            for (int major : {HEARTS, SPADES})
                if (major != open) m.mLenAtMost(major, 3);
        }
        return Explained(call, m, TYPE_TAKEOUT_JUMP_ANSWER);
    }
    if (call == cue) return GameForcingCue(call);
    return mWeakAnswer(call, m, mWeakAnswerLimit());
}

CCallInfo CDblRespInterpSituation::mWeakAnswer(int const& call, M m, int mostTP, eType type) const
{
    // The weak hand bids the longest unbid suit: four cards or more, three
    // when no unbid suit is longer, two when only two suits are unbid.
    const eSuit strain = StrainOf(call);
    int unbid = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) unbid += mUnbid(suit) ? 1 : 0;
    m.mShows({strain}).mTP(0, mostTP);
    CCallInfo info = Explained(call, M(m).mLen(strain, 4), type);
    for (int length = 3; length >= (unbid <= 2 ? 2 : 3); --length) {
        M shorter(m);
        shorter.mLen(strain, length, length);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mUnbid(suit)) shorter.mLenAtMost(suit, length);
        info |= shorter.m_meaning;
    }
    return info;
}

int CDblRespInterpSituation::mWeakAnswerLimit() const
{
    // The chart answers at the cheapest level with the hands it calls weak:
    // twelve points opposite a double that may hold fewer than twelve, nine
    // opposite twelve or more.
    return m_situation.m_partnerTP.m_min < 12 ? 12 : 9;
}

CCallInfo CDblRespInterpSituation::mThreeLevelDirect(int const& call) const
{
    const int opening = mOpening(), open = m_openingStrain, cue = opening + 16;
    const eSuit strain = StrainOf(call);
    if (call == PASS) return PenaltyPass(open);
    if (call == DBL || call == REDOUBLE) return Bare(call);
    if (call == THREE_NOTRUMPS) {
        M m;
        m.mShows({NOTRUMP}).mHCP(8).mStop(open, STOPPER_FULL).mLen(open, 2);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != open) m.mLen(suit, 2, MajorSuit(suit) ? 3 : 13);
        return Explained(call, m, TYPE_NOTRUMP);
    }
    if (call == FOUR_NOTRUMPS) return Explained(call, M().mTP(17), TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
    if (strain == NOTRUMP) return Explained(call, CMeaning());
    M m;
    m.mShows({strain});
    if (call == FOUR_HEARTS || call == FOUR_SPADES || call == FIVE_CLUBS || call == FIVE_DIAMONDS) {
        const bool major = MajorSuit(strain);
        // The chart's weak hands have at most nine points, its strong ones
        // ten to sixteen (a cue bid from seventeen).
        CCallInfo info = Explained(call, M(m).mLen(strain, major ? 5 : 6).mTP(0, 9));
        info |= M(m).mLen(strain, major ? 4 : 5).mTP(10, 16);
        return info;
    }
    if (call == cue) return GameForcingCue(call);
    if (call > cue) return Explained(call, m.mLen(strain, 5).mTP(9, 11));
    // The weak hand has at most nine high-card points (game is bid from
    // ten); a four-card minor is weak on those whatever its TP.
    CCallInfo info = mWeakAnswer(call, m, 9);
    if (!MajorSuit(strain)) info |= M(m).mLen(strain, 4, 4).mHCP(0, 9).m_meaning;
    return info;
}

CCallInfo CDblRespInterpSituation::mRedoubledDirect(int const& call) const
{
    if (call == PASS) {
        M m;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != m_openingStrain) m.mLenAtMost(suit, 4);
        return Explained(call, m);
    }
    const eSuit strain = StrainOf(call);
    if (strain == NOTRUMP) return Explained(call, M().mShows({NOTRUMP}), TYPE_NOTRUMP);
    // Over the redouble the chart shows a five-card suit, whatever the points.
    return Explained(call, M().mShows({strain}).mLen(strain, 5));
}

CCallInfo CDblRespInterpSituation::mResponsiveDouble(int const& call) const
{
    const int rho = m_callBack[0], raised = StrainOf(rho), level = rho / 16;
    M m;
    if (MajorSuit(raised)) {
        m.mLen(CLUBS, 4).mLen(DIAMONDS, 4).mLenAtMost(raised == HEARTS ? SPADES : HEARTS, 3);
        m.mTP(level == 2 ? 10 : 13);
    } else {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != raised) m.mLen(suit, 3);
        m.mTP(level == 2 ? 7 : level == 3 ? 10 : 13);
    }
    return Forcing(Explained(call, m, TYPE_RESPONSIVE_DOUBLE, kConventionResponsive));
}

bool CDblRespInterpSituation::mInterferedDirect(int const& call, CCallInfo& info) const
{
    const int rho = m_callBack[0], open = m_openingStrain;
    const eSuit rhoStrain = StrainOf(rho), strain = StrainOf(call);
    // Length limits of a notrump answer.
    auto limits = [&](M& m) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mUnbid(suit)) m.mLenAtMost(suit, MajorSuit(suit) ? 3 : 4);
        m.mStop(open, STOPPER_FULL);
    };
    if (call == PASS) {
        info = Explained(call, CMeaning());
        return true;
    }
    if (call == DBL) {
        if (rhoStrain == open && mCardIs(RESPONSIVE_DOUBLES, IS_ON) && rho <= FOUR_DIAMONDS) {
            info = mResponsiveDouble(call);
            return true;
        }
        M m;
        m.mHCP(7);
        if (IsSuit(rhoStrain)) m.mLen(rhoStrain, 3);
        info = Explained(call, m, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
        return true;
    }
    if (call == REDOUBLE) return false;
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP});
        if (call == FOUR_NOTRUMPS) {
            info = Explained(call, CMeaning(), TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
            return true;
        }
        if (call > THREE_NOTRUMPS) {
            info = Explained(call, CMeaning());
            return true;
        }
        limits(m);
        if (!mOneOpponentsSuit()) {
            // Over a new suit: notrump by high cards alone, 1NT up to ten
            // from seven TP, 2NT to thirteen.
            if (call == ONE_NOTRUMP)
                m.mHCP(0, 10).mTP(7);
            else
                m.mHCP(call == TWO_NOTRUMPS ? 9 : 12, call == TWO_NOTRUMPS ? 13 : CMeaning::m_maxPossibleHCP);
        } else if (call == ONE_NOTRUMP) {
            m.mHCP(6, 9);
        } else {
            // Over their raise or notrump, 2NT and 3NT follow the suits the
            // hand cannot show: a major whose jump or cue bid is gone, a minor
            // of five (any length where its jump is above 3S for 2NT).
            const int cue = mCheapestIn(open);
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (!mUnbid(suit)) continue;
                const int jump = mCheapestIn(suit) + 16;
                if (MajorSuit(suit))
                    m.mLenAtMost(suit, (call == TWO_NOTRUMPS ? jump <= FOUR_DIAMONDS : cue <= THREE_SPADES) ? 3 : 4);
                else
                    m.mLenAtMost(suit, call == TWO_NOTRUMPS && jump > THREE_SPADES ? 13 : 5);
            }
            m.mHCP(call == TWO_NOTRUMPS ? 7 : 12, call == TWO_NOTRUMPS ? 12 : CMeaning::m_maxPossibleHCP);
        }
        info = Explained(call, m, TYPE_NOTRUMP);
        return true;
    }
    if (call == mCheapestIn(open)) {
        info = Forcing(Explained(call, M().mTP(10), TYPE_OPPONENTS_SUIT));
        return true;
    }
    M m;
    m.mShows({strain});
    SuitLength(m, strain);
    if (call == mCheapestIn(strain)) {
        info = Explained(call, M(m).mTP(call >= FOUR_HEARTS ? 9 : 5));
        // Over their raise or notrump the longest unbid suit of five is bid
        // at any strength up to 2S, at the three level from five HCP or on
        // six cards.
        if (mOneOpponentsSuit() && call <= THREE_SPADES) {
            info |= M(m).mLen(strain, 5).mHCP(call <= TWO_SPADES ? 0 : 5).m_meaning;
            if (call > TWO_SPADES) info |= M(m).mLen(strain, 6).m_meaning;
        }
        return true;
    }
    if (call == mCheapestIn(strain) + 16 && call <= FOUR_DIAMONDS) {
        // High cards and shape together ten to twelve: nine TP with a
        // five-card major and a doubleton, eight with six cards and a
        // singleton; the shape counts the short suits only beside a long
        // major, so a four-card major's hand may hold up to fifteen TP.
        info = Explained(call, M(m).mTP(9, 15).mHCP(0, 12), TYPE_TAKEOUT_JUMP_ANSWER);
        if (MajorSuit(strain)) info |= m.mLen(strain, 6).mTP(8, 12).m_meaning;
        return true;
    }
    // Game in a five-card major is bid with invitational values too, where
    // the jump in it is no longer below game.
    if (call >= FOUR_HEARTS) {
        // A six-card major counts two more in the shape than in its TP.
        info = Explained(call, M(m).mTP(9));
        // Beside a six-card unbid minor the shape counts that suit and the
        // short suits again: ten together at any strength.
        if (MajorSuit(strain))
            for (int minor : {CLUBS, DIAMONDS})
                if (mUnbid(minor)) info |= M(m).mLen(strain, 5).mLen(minor, 6).m_meaning;
        if (MajorSuit(strain)) info |= m.mLen(strain, 6).mTP(7).m_meaning;
        return true;
    }
    return false;
}

bool CDblRespInterpSituation::mAfterRedouble(int const& call, CCallInfo& info) const
{
    if (m_callBack[0] != REDOUBLE || m_typeBack[0] == TYPE_SUPPORT_DOUBLE || mSupportRedouble()) return false;
    const eSuit strain = StrainOf(call);
    if (call == PASS) {
        info = Explained(call, CMeaning());
        return true;
    }
    if (strain == NOTRUMP) {
        info = Explained(call, M().mShows({NOTRUMP}), TYPE_NOTRUMP);
        return true;
    }
    if (!IsSuit(strain)) return false;
    M m;
    m.mShows({strain});
    if (!mSystem(FORUM_D))
        m.mLen(strain, 5);
    else if (mCheapest(call))
        m.mLen(strain, MajorSuit(strain) ? 4 : 5, MajorSuit(strain) ? 4 : 5);
    else
        m.mLen(strain, MajorSuit(strain) ? 5 : 6);
    info = Explained(call, m, TYPE_NEW_SUIT);
    return true;
}

CCallInfo CDblRespInterpSituation::mGeneral(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int rho = m_callBack[0], open = m_openingStrain;
    const bool rhoBid = mIsBid(rho), forumD = mSystem(FORUM_D);
    const eSuit strain = StrainOf(call);
    if (call == PASS) {
        M m;
        CCallInfo info;
        if (open == NOTRUMP && !rhoBid) m.mHCP(20 - doubles::PartnerHCPAsFirstRead(s));
        if (rho == PASS) {
            const eSuit last = StrainOf(s.m_highestBid);
            if (IsSuit(last)) m.mLen(last, 5);
            if (s.m_highestBid <= THREE_NOTRUMPS && open != NOTRUMP)
                for (int major : {HEARTS, SPADES})
                    if (mUnbid(major)) m.mLenAtMost(major, 3);
            info = Explained(call, m, TYPE_NONE, CONVENTION_FOR_PENALTY);
            return info;
        }
        return Explained(call, m);
    }
    if (call == DBL) return Explained(call, CMeaning(), TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    if (call == REDOUBLE) return Explained(call, CMeaning());
    if (strain == open && IsSuit(strain)) {
        if (s.m_opener == s.m_partner) {
            M m;
            m.mTP(mCheapest(call) ? 0 : 9, mCheapest(call) ? 8 : CMeaning::m_maxPossibleTP).mLen(strain, 3);
            m.mShows({strain});
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (mUnbid(suit)) m.mLenAtMost(suit, 4);
            return Explained(call, m);
        }
        if (forumD) {
            M m;
            if (rhoBid)
                m.mTP(11).mHCP(10);
            else
                m.mTP(9).mHCP(8);
            return Forcing(Explained(call, m, TYPE_OPPONENTS_SUIT, kConventionStrengthCuebid));
        }
        return GameForcingCue(call);
    }
    // No ceiling of twelve points after the right-hand opponent's pass: the
    // chart jumps in a major and bids notrump on any hand short of the shape
    // for a cue bid, and the cheapest answers carry their own ceiling.
    M m;
    if (strain == NOTRUMP) {
        switch (call) {
        case ONE_NOTRUMP:
            return Explained(call, m.mHCP(7, 10), TYPE_NOTRUMP);
        case TWO_NOTRUMPS:
            return Explained(call, m.mHCP(11, forumD ? 12 : 13), TYPE_NOTRUMP);
        case THREE_NOTRUMPS: {
            CCallInfo info =
                Explained(call, M(m).mHCP(forumD ? 13 : 14, forumD ? 14 : CMeaning::m_maxPossibleHCP), TYPE_NOTRUMP);
            // Where 3NT is the cheapest notrump it is bid from ten HCP with
            // their suit stopped.
            if (!forumD && rho == PASS && s.m_lowestBid > TWO_NOTRUMPS && IsSuit(m_openingStrain))
                info |= m.mHCP(10).mStop(m_openingStrain, STOPPER_FULL).m_meaning;
            return info;
        }
        case FOUR_NOTRUMPS:
            return Explained(call, m, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        default:
            return Explained(call, m);
        }
    }
    m.mShows({strain}).mLen(strain, 4);
    const int lowest = s.m_lowestBid;
    auto& tp = m.m_meaning.m_TP;
    if (forumD) {
        if (!rhoBid) {
            if (call >= FOUR_HEARTS) {
                m.mLen(strain, 5);
                tp.m_min = 8;
            } else if (call >= lowest + 32) {
                m.mLen(strain, 5, 5);
                tp = sRange{8, 10};
            } else if (call < lowest + 16) {
                tp.m_max = 7;
            } else {
                tp = sRange{8, 10};
                if (MajorSuit(strain))
                    m.mLen(strain, 4, 4);
                else
                    m.mLen(strain, 5);
            }
        } else {
            tp = call < lowest + 16 ? sRange{5, 7} : sRange{8, 10};
            SuitLength(m, strain);
        }
    } else {
        if (rho == PASS && call < lowest + 16 && !(MajorSuit(strain) && call >= FOUR_HEARTS)) {
            CCallInfo info = mWeakAnswer(call, m, mWeakAnswerLimit(), TYPE_NEW_SUIT);
            // Above the weak hand and without a four-card major the chart
            // bids a minor at the cheapest level whatever its points.
            if (!MajorSuit(strain)) info |= m.m_meaning;
            return info;
        }
        if (rhoBid) {
            // A free bid at the cheapest level competes from four points with
            // the eight cards the two hands hold together (a jump shows ten).
            tp.m_min = 4;
            if (!MajorSuit(strain)) {
                const int partnerMin = s.m_partnerLength[strain].m_min;
                m.mLen(strain, partnerMin >= 4 ? 8 - partnerMin : 5);
            }
        }
        if (call < lowest + 16) {
            // Four of a major is also the stronger hand's answer where the
            // jump in it would pass 4S.
            if (rho == PASS && !(MajorSuit(strain) && call >= FOUR_HEARTS)) tp.m_max = mWeakAnswerLimit();
        } else {
            // Over interference game in a major is bid on the invitational
            // values too (high cards and shape ten, nine TP).
            tp.m_min = rhoBid && MajorSuit(strain) && call >= FOUR_HEARTS ? 9 : 10;
        }
    }
    return Explained(call, m, TYPE_NEW_SUIT);
}

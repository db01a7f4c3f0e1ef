// The explanations of the take-out doubler's later calls.
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/doubles/dbl_rebid.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

using doubles::Bare;
using doubles::Explained;

using M = sMeaningBuilder;

bool MajorSuit(int suit) { return suit == HEARTS || suit == SPADES; }
bool SuitStrain(int strain) { return strain >= CLUBS && strain <= SPADES; }

CCallInfo GameForcing(CCallInfo info)
{
    info.m_gameForcing = true;
    return info;
}

// The bid that takes the opponents' redouble out after two passes: the
// longest suit at any strength.
CCallInfo Rescue(int call)
{
    const eSuit strain = CResponseInterpView::StrainOf(call);
    if (strain == NOTRUMP) return Explained(call, CMeaning());
    return Explained(call, M().mShows({strain}).mLen(strain, 4));
}

}  // namespace

CCallInfo CDblRebidInterpSituation::mConstr1(int const& call, CTestMarks& marks) const
{
    return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo CDblRebidInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    if (call == FOUR_NOTRUMPS) {
        const int partnerTP = m_situation.m_partnerTP.m_min;
        CCallInfo info = Explained(call, M().mTP(30 - partnerTP), TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        // The big hand asks over their game in partner's major opposite eight points.
        if (partnerTP >= 8 && m_situation.m_highestBid >= FOUR_HEARTS) {
            info |= M().mTP(18).m_meaning;
            info |= M().mHCP(17).m_meaning;
        }
        return info;
    }
    if (mHighAndTheirs()) return mConstr1(call, marks);
    // Where the chart's first questions do not apply, partner's forcing call
    // with the right-hand opponent silent is answered by the Forced rules.
    CInterpSituation const& s = m_situation;
    if ((!mDirectOneSuit() || m_doubledStrain == NOTRUMP) && m_callBack[0] == PASS && s.m_numCalls >= 2 &&
        s.m_callInfos[s.m_numCalls - 2].m_forcing)
        return CForcedInterpSituation(s).mInterpret(call, marks);
    if (!mDirectOneSuit()) return mTableE(call, marks);
    const int type = m_typeBack[1];
    const eSuit partner = StrainOf(m_callBack[1]);
    if (type == TYPE_TAKEOUT_JUMP_ANSWER) return partner == NOTRUMP ? mTableA(call, marks) : mTableB(call, marks);
    if (type == TYPE_PENALTY_PASS) return mTableC(call, marks);
    if (type == TYPE_OPPONENTS_SUIT) return mTableD(call, marks);
    if (m_doubledStrain == NOTRUMP) return mTableE(call, marks);
    return mTableD2(call, marks);
}

CCallInfo CDblRebidInterpSituation::mTableA(int const& call, CTestMarks& marks) const
{
    const eSuit strain = StrainOf(call);
    const int phcp = m_situation.m_partnerHCP.m_min;
    if (call == PASS) return Explained(call, M().mTP(0, 16).mHCP(0, 14));
    if (call == DBL) return Bare(call, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    if (call == REDOUBLE) return mTableE(call, marks);
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP});
        if (call == THREE_NOTRUMPS) m.mHCP(24 - phcp);
        if (call == SIX_NOTRUMPS) m.mHCP(31 - phcp);
        return Explained(call, m, TYPE_NOTRUMP);
    }
    if (strain == m_doubledStrain) return Bare(call, TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID, true);
    CCallInfo info = Explained(call, M().mShows({strain}).mLen(strain, 5), TYPE_NEW_SUIT);
    info.m_gameForcing = call < FOUR_HEARTS;
    return info;
}

CCallInfo CDblRebidInterpSituation::mTableB(int const& call, CTestMarks& marks) const
{
    const eSuit strain = StrainOf(call), partner = StrainOf(m_callBack[1]);
    if (call == PASS) return m_callBack[0] == PASS ? Explained(call, M().mTP(0, 13)) : Bare(call);
    if (call == DBL) return Bare(call, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    if (call == REDOUBLE) return mTableE(call, marks);
    if (strain == m_doubledStrain) return Bare(call, TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID, true);
    M m;
    m.mTP(14);
    CCallInfo info;
    if (strain == partner) {
        info = Explained(call, m.mShows({strain}));
    } else if (strain == NOTRUMP) {
        m.mShows({NOTRUMP});
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (m_situation.m_opponentSuits[suit]) m.mStop(suit, STOPPER_FULL);
        if (SuitStrain(partner)) m.mLenAtMost(partner, MajorSuit(partner) ? 3 : 4);
        info = Explained(call, m, TYPE_NOTRUMP);
    } else {
        info = Explained(call, m.mShows({strain}).mLen(strain, 4), TYPE_NEW_SUIT);
    }
    info.m_gameForcing = call < FOUR_HEARTS;
    return info;
}

CCallInfo CDblRebidInterpSituation::mTableC(int const& call, CTestMarks& marks) const
{
    const int rho = m_callBack[0];
    const eSuit strain = StrainOf(call), rhoStrain = StrainOf(rho);
    if (call == PASS) return Bare(call);
    if (call == DBL) {
        M m;
        if (IsSuit(rhoStrain)) m.mLen(rhoStrain, 4);
        return Explained(call, m, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    }
    if (call == REDOUBLE) return mTableE(call, marks);
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP}).mHCP(mCheapest(call) ? 15 : 18);
        if (IsSuit(rhoStrain)) m.mStop(rhoStrain, STOPPER_FULL);
        return Explained(call, m, TYPE_NOTRUMP);
    }
    if (call >= mCheapestIn(strain) + 16)
        return Explained(call, M().mShows({strain}).mLen(strain, 5).mTP(18), TYPE_NEW_SUIT);
    if (m_situation.m_opponentSuits[strain]) return mTableE(call, marks);
    return Explained(call, M().mShows({strain}).mLen(strain, 5), TYPE_NEW_SUIT);
}

CCallInfo CDblRebidInterpSituation::mTableD(int const& call, CTestMarks& marks) const
{
    const eSuit strain = StrainOf(call);
    if (call == PASS) return Bare(call);
    if (call == DBL) return Bare(call, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    if (call == REDOUBLE) return mTableE(call, marks);
    if (strain == m_doubledStrain) return Bare(call, TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID, true);
    CCallInfo info;
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP});
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (m_situation.m_opponentSuits[suit]) m.mStop(suit, STOPPER_FULL);
            if (MajorSuit(suit) && mUnbid(suit)) m.mLenAtMost(suit, 3);
        }
        info = Explained(call, m, TYPE_NOTRUMP);
    } else {
        info = Explained(call, M().mShows({strain}).mLen(strain, 4), TYPE_NEW_SUIT);
    }
    info.m_gameForcing = call < FOUR_HEARTS && call != THREE_NOTRUMPS;
    return info;
}

CCallInfo CDblRebidInterpSituation::mTableD2(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    const int last = s.m_highestBid, rho = m_callBack[0], partnerCall = m_callBack[1];
    const int ptp = s.m_partnerTP.m_min, phcp = s.m_partnerHCP.m_min;
    const eSuit strain = StrainOf(call), lastStrain = StrainOf(last), partner = StrainOf(partnerCall);
    const bool rhoBid = mIsBid(rho);
    if (call == PASS) return last > TWO_SPADES ? Bare(call) : Explained(call, M().mTP(0, 16).mHCP(0, 15));
    if (m_callBack[2] == REDOUBLE && partnerCall == PASS && rho == PASS && mIsBid(call)) return Rescue(call);
    if (call == DBL) {
        if (lastStrain == m_doubledStrain && IsSuit(lastStrain) && last <= THREE_DIAMONDS) {
            M m;
            m.mTP(0, 17).mLenAtMost(m_doubledStrain, 2);
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (mUnbid(suit)) m.mLen(suit, 4);
            m.mHCP(partnerCall == PASS && rho == PASS ? 11 : 13);
            return Explained(call, m, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        }
        if (lastStrain == NOTRUMP) return Bare(call, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
        M m;
        if (IsSuit(lastStrain)) m.mLen(lastStrain, 4);
        CCallInfo info = Explained(call, m, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
        // The big hand (eighteen TP or seventeen HCP) doubles where no bid
        // suits it, whatever it holds in their suit.
        if (IsSuit(lastStrain)) {
            info |= M().mTP(18).m_meaning;
            info |= M().mHCP(17).m_meaning;
        }
        return info;
    }
    if (call == REDOUBLE) return Explained(call, M().mHCP(18));
    if (strain == m_doubledStrain) {
        // The big hand cue-bids from twenty points.
        if (mCheapest(call))
            return GameForcing(Explained(call, M().mTP(20), TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID));
        return Bare(call, TYPE_NONE, 0, true);
    }
    if (strain == NOTRUMP) {
        M m;
        m.mShows({NOTRUMP});
        // The big hand's notrump: a singleton only in partner's suit, or
        // anywhere after partner's pass, but two cards in the doubled suit;
        // length in their suits is no bar, it only guards them.
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (IsSuit(partner) && s.m_opponentSuits[suit]) m.mStop(suit, STOPPER_FULL);
            const bool shortAllowed = IsSuit(partner) ? suit == partner : suit != m_doubledStrain;
            m.mLen(suit, shortAllowed ? 0 : 2, s.m_opponentSuits[suit] ? 13 : MajorSuit(suit) ? 4 : 5);
        }
        const int cheapest = mCheapestIn(NOTRUMP);
        if (call == THREE_NOTRUMPS && partner == NOTRUMP) {
            m.mHCP(25 - phcp);
        } else if (call == cheapest && call != THREE_NOTRUMPS) {
            // Up to twenty high-card points, from 18 TP or 17 HCP.
            CCallInfo info = Explained(call, M(m).mTP(18).mHCP(0, 20), TYPE_NOTRUMP);
            info |= M(m).mTP(17).mHCP(17, 20);
            return info;
        } else if (call == cheapest) {
            m.mHCP(21);
        } else if (call == cheapest + 16) {
            m.mHCP(21, call == THREE_NOTRUMPS ? CMeaning::m_maxPossibleHCP : 23);
        } else {
            m.mHCP(23);
        }
        return Explained(call, m, TYPE_NOTRUMP);
    }
    if (strain == partner) {
        M m;
        // The chart raises a minor, as a major, with eight cards together.
        m.mShows({strain}).mLen(strain, 8 - doubles::PartnerLengthAsFirstRead(s, strain));
        const bool cheapest = mCheapest(call), jump = call == mCheapestIn(strain) + 16;
        auto& tp = m.m_meaning.m_TP;
        auto& hcp = m.m_meaning.m_HCP;
        eType type = TYPE_RAISE;
        bool gameForcing = false;
        bool slamRows = false;
        // The big hand (18 TP or 17 HCP) raises by a jump or to game; the
        // hands below it raise at the cheapest level.
        bool bigHand = false;
        if (rhoBid) {
            if (cheapest && call <= FOUR_DIAMONDS) {
                tp.m_max = 17;
                hcp.m_max = 16;
            } else if ((call >= FOUR_HEARTS && call <= FIVE_DIAMONDS) || (jump && call <= FOUR_DIAMONDS)) {
                bigHand = true;
            } else {
                slamRows = true;
            }
        } else if (call >= FOUR_HEARTS && call <= FIVE_DIAMONDS) {
            if (ptp <= 5)
                bigHand = true;
            else
                tp.m_min = 24 - ptp;
        } else if (cheapest) {
            // From sixteen points (the cheapest raise of a hand worth a
            // second call), the big hand too.
            tp.m_min = 16;
        } else if (jump) {
            // The big hand jumps from twenty points.
            type = TYPE_DOUBLER_JUMP_RAISE;
            tp.m_min = 20;
            gameForcing = call < FOUR_HEARTS;
        } else {
            slamRows = true;
        }
        if (slamRows) {
            if (call / 16 == 6) tp.m_min = 31 - ptp;
            if (call / 16 == 7) tp.m_min = 35 - ptp;
        }
        if (bigHand) {
            CCallInfo info = Explained(call, M(m).mTP(18), type);
            info |= M(m).mTP(17).mHCP(17);
            // Nine trumps together and fourteen points bid the major game
            // when it is the cheapest bid.
            if (rhoBid && MajorSuit(strain) && cheapest && call == BID(4, strain))
                info |= M(m).mLen(strain, 9 - doubles::PartnerLengthAsFirstRead(s, strain)).mTP(14);
            return info;
        }
        CCallInfo info = Explained(call, m, type);
        info.m_gameForcing = gameForcing;
        return info;
    }
    M m;
    m.mShows({strain}).mLen(strain, 5);
    if (rhoBid && MajorSuit(partner)) m.mLenAtMost(partner, 3);
    const bool jump = call == mCheapestIn(strain) + 16 || call > mCheapestIn(strain) + 16;
    if (jump || (!rhoBid && mIsBid(partnerCall)))
        m.mTP(18).mHCP(16);
    else if (partnerCall == PASS && !rhoBid)
        // Partner and the right-hand opponent passed: a five-card suit from
        // eleven points, to compete.
        m.mTP(11).mHCP(11);
    else if (partnerCall == PASS) {
        if (call <= TWO_SPADES)
            m.mTP(15);
        else
            m.mTP(17).mHCP(15);
    }
    CCallInfo info = Explained(call, m, TYPE_NEW_SUIT);
    // Left in the double by both and taken out by the right-hand opponent,
    // the chart bids a six-card suit or a five-card major at any strength,
    // jumping from eighteen points.
    if (partnerCall == PASS && m_callBack[2] == PASS && rhoBid) {
        M own;
        own.mShows({strain}).mLen(strain, MajorSuit(strain) ? 5 : 6);
        if (jump) own.mTP(18);
        info |= own.m_meaning;
    }
    return info;
}

CCallInfo CDblRebidInterpSituation::mTableE(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int rho = m_callBack[0], partnerCall = m_callBack[1], lho = m_callBack[2];
    if (s.m_partnerTP.m_min > 0 || (lho != PASS && lho != REDOUBLE && partnerCall != PASS))
        return mConstr1(call, marks);
    const eSuit strain = StrainOf(call);
    if (call == PASS) return Explained(call, CMeaning());
    if (call == DBL) {
        CCallInfo info = Explained(call, CMeaning(), TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        info.m_forcing = true;
        return info;
    }
    if (lho == REDOUBLE && partnerCall == PASS && rho == PASS && mIsBid(call)) return Rescue(call);
    // A raise is a bid in partner's strain; a double or a redouble is
    // explained as what it is, never as a bid in the suit its code matches.
    if (mIsBid(partnerCall) && mIsBid(call) && strain == StrainOf(partnerCall)) {
        const int before = m_callBack[4];
        const int e =
            mIsBid(before) && before > TWO_CLUBS && s.m_theirCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS ? 3 : 0;
        M m;
        if (IsSuit(strain)) m.mShows({strain}).mLen(strain, 4);
        const int level = call / 16;
        if (mIsBid(rho)) {
            if (level == 2) m.mTP(0, 17);
            if (level == 3) m.mTP(18, 21 - e);
            if (level >= 4) m.mTP(22);
        } else {
            if (level == 2) m.mTP(16 - e, 18 - e);
            if (level == 3) m.mTP(19 - e, 21 - e);
            if (level >= 4) m.mTP(22 - e);
        }
        // A hand of nineteen points or more raises a minor at the cheapest
        // level, however strong.
        if (!MajorSuit(strain) && mCheapest(call)) m.m_meaning.m_TP.m_max = CMeaning::m_maxPossibleTP;
        CCallInfo info = Explained(call, m, TYPE_RAISE);
        // From nineteen points the chart raises four cards of partner's suit
        // at the cheapest level up to 4S, over their bid jumping from
        // twenty-one.
        if (IsSuit(strain) && mCheapest(call) && call <= FOUR_SPADES)
            info |= M().mShows({strain}).mLen(strain, 4).mTP(19, mIsBid(rho) ? 20 : CMeaning::m_maxPossibleTP).m_meaning;
        if (IsSuit(strain) && mIsBid(rho) && call == mCheapestIn(strain) + 16 && mCheapestIn(strain) <= FOUR_SPADES)
            info |= M().mShows({strain}).mLen(strain, 4).mTP(21).m_meaning;
        return info;
    }
    if (!mIsBid(call)) return Explained(call, CMeaning());
    if (strain == NOTRUMP) {
        const bool high = mIsBid(partnerCall) && partnerCall >= ONE_NOTRUMP;
        // The ranges of the chart's notrump rebids, which count high cards
        // alone: lower after a double in the balancing seat (the left-hand
        // opponent opened), higher after any other.
        M m;
        if (s.m_opener != s.m_lho) {
            if (call == ONE_NOTRUMP) m.mHCP(19, 21);
            if (call == TWO_NOTRUMPS) m.mHCP(high ? 19 : 22, high ? 22 : 24);
            if (call == THREE_NOTRUMPS) m.mHCP(high ? 23 : 25);
        } else {
            if (call == ONE_NOTRUMP) m.mTP(16).mHCP(16, 18);
            if (call == TWO_NOTRUMPS) m.mTP(high ? 17 : 19).mHCP(high ? 17 : 19, 21);
            if (call == THREE_NOTRUMPS) m.mHCP(22);
        }
        return Explained(call, m, TYPE_NOTRUMP);
    }
    if (!mUnbid(strain)) return GameForcing(Explained(call, M().mTP(22)));
    M m;
    m.mShows({strain}).mLen(strain, 5);
    bool forcing = false;
    if (partnerCall != PASS && rho == PASS) {
        if (call / 16 == 1) {
            m.mTP(16);
        } else {
            m.mTP(19);
            forcing = true;
        }
    } else if (s.m_weHoldContract) {
        m.mTP(19);
    } else {
        m.mTP(mCheapest(call) ? 15 : 19);
    }
    CCallInfo info = Explained(call, m, TYPE_NEW_SUIT);
    // With the contract ours and the right-hand opponent silent the chart
    // bids on from fifteen points in the suit its judgement (or the longest
    // unbid suit) chooses, at the cheapest level.
    if (s.m_weHoldContract && !mIsBid(rho) && mCheapest(call))
        info |= M().mShows({strain}).mLen(strain, 4).mTP(15).m_meaning;
    info.m_forcing = forcing;
    return info;
}

// The doubler's rebid after a direct double of one suit: after a simple
// answer or interference, and after partner's systematic answers (a pass for
// penalty, a jump, a cue bid).
#include <algorithm>

#include "engine/bidding/doubles/dbl_rebid.h"
#include "engine/bidding/doubles/doubles_common.h"

namespace {

// Adding 16 to a bid code gives the same strain one level higher, which the leaves below use for
// jumps: 2H plus 16 is 3H.
int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }
eSuit StrainOf(int call) { return CResponseInterpView::StrainOf(call); }
bool IsSuitStrain(int strain) { return strain >= CLUBS && strain <= SPADES; }
bool MajorSuit(int suit) { return suit == HEARTS || suit == SPADES; }

}  // namespace

#define WALK marks, recordPath, path
// In the GO lines below, the node is followed by its condition, then the node taken when the
// condition holds, then the one taken when it does not.
#define NODE(n) &CDblRebidComputeSituation::m##n##Call
#define GO(...) DOUBLES_GO(CDblRebidComputeSituation, __VA_ARGS__)
#define LEAF(name) DOUBLES_LEAF(CDblRebidComputeSituation, name)

// ---- After a simple answer or interference ---------------------------------------------

bool CDblRebidComputeSituation::mKestorBigHandLogic(CTestMarks&) const
{
    // Eight cards together count only in the major partner's last call names, and only while his
    // shown minimum there is above zero. Length he has merely implied in the other major does not
    // open this branch.
    for (int major : {HEARTS, SPADES})
        if (mJoint(major) >= 8 && mPartnerStrain() == major && mS().m_partnerLength[major].m_min > 0) return true;
    return false;
}

// Decides whether the big hand may describe itself in notrump. Any one bar ends the search, so the
// suits can be tested in any order.
bool CDblRebidComputeSituation::mKestorBigHand2Logic(CTestMarks&) const
{
    const eSuit partner = mPartnerStrain();
    const int doubled = m_view.m_doubledStrain;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (partner != NOTRUMP && mS().m_opponentSuits[suit]) {
            // The doubled suit needs a full stopper and two cards, while any other suit of theirs
            // needs only half a stopper. The whole test is waived when partner's own strain is
            // notrump.
            const bool guarded = suit == doubled ? mS().m_stopper[suit] >= STOPPER_FULL && mLen(suit) >= 2
                                                 : mS().m_stopper[suit] >= STOPPER_HALF;
            if (!guarded) return false;
        }
        if (MajorSuit(suit) && mUnbid(suit) && mLen(suit) >= 5) return false;
        // A singleton or void is a bar only when partner has bid, and not in the suit he bid.
        // After his pass, shortness alone does not stop notrump.
        if (mLen(suit) <= 1 && mIsBid(mPartner()) && partner != suit) return false;
    }
    // A suit of six or more cards that is still unbid is to be shown instead, so it goes on to
    // KestorBigHand3.
    return !(mS().m_longestLength > 5 && mUnbid(mS().m_longestSuit));
}

bool CDblRebidComputeSituation::mKestorInterferenceLogic(CTestMarks&) const
{
    // A minor needs one more trump than a major before the hand competes on the fit.
    return mJoint(CLUBS) >= 9 || mJoint(DIAMONDS) >= 9 || mJoint(HEARTS) >= 8 || mJoint(SPADES) >= 8;
}

int CDblRebidComputeSituation::mJoint(int suit) const
{
    // For the suit partner has just bid, his length is taken as it was first read; elsewhere his
    // present shown minimum is used. Four cards here opposite four read from his bid make 8, which
    // passes the major-fit tests.
    const bool answered = suit == mPartnerStrain() && mIsBid(mPartner());
    return mLen(suit) + (answered ? doubles::PartnerLengthAsFirstRead(mS(), suit) : mS().m_partnerLength[suit].m_min);
}

// The order matters. The big hand is split off before the pass over a high answer, so a hand of 18
// TP still acts over partner's 4H. Nodes from Kestor4 onward therefore deal with at most 17 TP and
// 16 HCP.
GO(Kestor2, mRedoubledAndPassed(), Redoubled, Kestor3)
GO(Kestor3, mTP() >= 18 || mHCP() >= 17, KestorBigHand, Kestor4)
GO(Kestor4,
   (mIsBid(mPartner()) && mPartner() > FOUR_DIAMONDS) || m_view.m_typeBack[1] == TYPE_TAKEOUT_DOUBLE_JUMP_ANSWER,
   Pass, Kestor5)
GO(Kestor5, mIsBid(mRho()) || mPartner() == PASS, KestorInterference, Kestor6)
GO(KestorBigHand, mKestorBigHandLogic(marks), KestorBigHandMajorFit, KestorBigHand2)
GO(KestorBigHand2, mKestorBigHand2Logic(marks), KestorBigHandNT, KestorBigHand3)
GO(KestorInterference, mKestorInterferenceLogic(marks), KestorInterferenceFit, KestorInterference2)

LEAF(Kestor6)
{
    static const std::string name = "Kestor6";
    const int tp = mTP();
    // The hand must hold more than two points above what it has already shown: 17 TP acts after a
    // shown minimum of 14, but not after 15. Exactly 16 TP also needs a singleton or void and 15
    // HCP.
    const bool worth = tp >= 16 && tp > mS().m_ownTP.m_min + 2 &&
                       (tp != 16 || (mS().m_shortestLength <= 1 && mHCP() >= 15));
    if (!worth) return mTerminal(name, PASS);
    // The first fit from clubs upwards is raised, so a lower suit wins over a higher one. A
    // cheapest bid of 0 is treated as no bid in that suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mJoint(suit) >= 8 && mCheapestIn(suit) != 0) return mTerminal(name, mCheapestIn(suit));
    const eSuit longest = mS().m_longestSuit;
    if (mS().m_longestLength >= 6 && mUnbid(longest) && mCheapestIn(longest) != 0 &&
        mCheapestIn(longest) <= THREE_SPADES)
        return mTerminal(name, mCheapestIn(longest));
    return mTerminal(name, PASS);
}

LEAF(KestorBigHandMajorFit)
{
    static const std::string name = "KestorBigHandMajorFit";
    // The Logic test for this branch has already found a major that passes the same conditions, so
    // the loop settles which one it is and spades is only a starting value.
    int s = SPADES;
    for (int major : {SPADES, HEARTS})
        if (mJoint(major) >= 8 && mPartnerStrain() == major) s = major;
    const int partnerMin = mS().m_partnerTP.m_min, cheapest = mCheapestIn(s);
    if (mS().m_combinedTP.m_min > 30) return mTerminal(name, FOUR_NOTRUMPS);
    // At 4H or higher there is no room to raise to game by level. Eight points opposite are worth
    // asking for aces, and mDoInterp explains 4NT over such a bid with the same eight points; with
    // fewer the hand passes.
    if (mS().m_highestBid >= FOUR_HEARTS) {
        if (partnerMin >= 8 && mLowest() <= FOUR_NOTRUMPS) return mTerminal(name, FOUR_NOTRUMPS);
        return mTerminal(name, PASS);
    }
    // Six points opposite at least 18 make 24, enough for game without an invitation.
    if (partnerMin >= 6) return mTerminal(name, Bid(4, s));
    if (mRho() == PASS && mTP() <= 19) return mTerminal(name, cheapest);
    // The jump is kept to 4D or lower and otherwise becomes game. From a cheapest 2H it is 3H;
    // from a cheapest 4H the sum would be 5H, so 4H is bid.
    return mTerminal(name, cheapest + 16 > FOUR_DIAMONDS ? Bid(4, s) : cheapest + 16);
}

LEAF(KestorBigHandNT)
{
    static const std::string name = "KestorBigHandNT";
    // Their notrump is doubled when the auction still allows it; when
    // partner has doubled it already, his double stands.
    if (StrainOf(mS().m_highestBid) == NOTRUMP && !m_view.mPartnersStrain()) return mTerminal(name, mDoubleOrPass());
    const int hcp = mHCP();
    // The cheapest notrump left decides how strength is shown. The higher it is, the fewer ranges
    // can be told apart.
    switch (mCheapestIn(NOTRUMP)) {
    case THREE_NOTRUMPS:
        // At least 23 combined HCP are needed to bid 3NT when no lower notrump is left.
        if (mS().m_combinedHCP.m_min > 22) return mTerminal(name, THREE_NOTRUMPS);
        // Short of the values for 3NT the big hand doubles their new suit
        // rather than sell out to it.
        return mTerminal(name, StrainOf(mS().m_highestBid) != m_view.m_doubledStrain ? mDoubleOrPass() : PASS);
    case TWO_NOTRUMPS:
        // Up to 20 HCP bids 2NT, and 21 or more goes straight to 3NT.
        return mTerminal(name, hcp > 20 ? THREE_NOTRUMPS : TWO_NOTRUMPS);
    case ONE_NOTRUMP:
        // Three ranges fit here: up to 20 HCP bids 1NT, 21 to 23 bids 2NT, and 24 or more bids
        // 3NT.
        return mTerminal(name, hcp <= 20 ? ONE_NOTRUMP : hcp <= 23 ? TWO_NOTRUMPS : THREE_NOTRUMPS);
    // No notrump bid up to 3NT is left, so the hand doubles or passes.
    default:
        return mTerminal(name, mDoubleOrPass());
    }
}

LEAF(KestorBigHand3)
{
    static const std::string name = "KestorBigHand3";
    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    if (m_view.mPartnersStrain() && (last == THREE_NOTRUMPS || last >= FOUR_HEARTS)) return mTerminal(name, PASS);
    const int doubled = m_view.m_doubledStrain;
    // Zero stands for no cue-bid, either because the double was not of a suit or because none can
    // be made. Each later use of cue has to allow for it.
    const int cue = IsSuitStrain(doubled) ? mCheapestIn(doubled) : 0;
    const eSuit longest = s.m_longestSuit, major = s.m_longerMajor;
    const int longLength = s.m_longestLength;
    const bool longestUnbid = mUnbid(longest);
    // From 22 TP the hand looks for game on its own. The cheap cue-bid comes first because it
    // leaves the most room; the direct games follow when it would be above 3D.
    if (mTP() >= 22) {
        if (cue != 0 && cue <= THREE_DIAMONDS) return mTerminal(name, cue);
        if (s.m_longerMajorLength >= 5 && mUnbid(major)) return mTerminal(name, Bid(4, major));
        if (longLength >= 6 && longestUnbid) return mTerminal(name, Bid(5, longest));
        if (longLength >= 5 && s.m_opponentSuits[longest] && mLowest() <= THREE_NOTRUMPS)
            return mTerminal(name, THREE_NOTRUMPS);
        if (mCheapestIn(longest) > THREE_NOTRUMPS && mPartner() == PASS) return mTerminal(name, PASS);
        // Here the cue-bid is either missing or too high. If it lies from 3H to 4D, it is made at
        // the end of this block instead.
        if (cue == 0 || cue > FOUR_DIAMONDS) {
            if (longLength <= 4 || !longestUnbid) return mTerminal(name, mDoubleOrPass());
            return mTerminal(name, Bid(5, longest));
        }
        return mTerminal(name, cue);
    }
    // From here on the hand is below 22 TP, so suits are bid at their cheapest level and not at
    // game.
    if (mUnbid(major) && s.m_longerMajorLength >= 5 && mCheapestIn(major) != 0 && mCheapestIn(major) <= FOUR_SPADES)
        return mTerminal(name, mCheapestIn(major));
    if ((longest == CLUBS || longest == DIAMONDS) && longestUnbid && longLength >= 6 && mCheapestIn(longest) != 0 &&
        mCheapestIn(longest) <= FIVE_DIAMONDS)
        return mTerminal(name, mCheapestIn(longest));
    int f = NO_SUIT;
    // Diamonds are tried first, and the f == NO_SUIT test keeps them when both minors fit.
    for (int minor : {DIAMONDS, CLUBS})
        if (f == NO_SUIT && mJoint(minor) >= 8 && s.m_partnerSuits[minor]) f = minor;
    if (f != NO_SUIT) {
        const int cheapest = mCheapestIn(f);
        // Over a call by the right-hand opponent the raise jumps, but no higher than 4D. A
        // cheapest 3C becomes 4C, while a cheapest 4C becomes 5C.
        if (mRho() != PASS) return mTerminal(name, cheapest + 16 <= FOUR_DIAMONDS ? cheapest + 16 : Bid(5, f));
        return mTerminal(name, cheapest != 0 && cheapest <= FIVE_DIAMONDS ? cheapest : mDoubleOrPass());
    }
    if (last > FOUR_DIAMONDS) return mTerminal(name, mDoubleOrPass());
    // A five-card minor is worth a bid only from 20 TP; the six-card minor above needed no such
    // minimum.
    if ((longest == CLUBS || longest == DIAMONDS) && longestUnbid && longLength >= 5 && mCheapestIn(longest) != 0 &&
        mCheapestIn(longest) <= FIVE_DIAMONDS)
        return mTerminal(name, mTP() < 20 ? PASS : mCheapestIn(longest));
    // Only 20 and 21 TP remain past this line, since 22 and more returned earlier.
    if (mTP() < 20) return mTerminal(name, PASS);
    // The cue-bid is tried twice, with 3NT between. With a cue-bid of 3S, five cards in a suit of
    // theirs bid 3NT, and other hands bid 3S.
    if (cue != 0 && cue <= THREE_DIAMONDS) return mTerminal(name, cue);
    if (longLength >= 5 && s.m_opponentSuits[longest] && mCheapestIn(NOTRUMP) <= THREE_NOTRUMPS)
        return mTerminal(name, THREE_NOTRUMPS);
    if (cue != 0 && cue <= FOUR_DIAMONDS) return mTerminal(name, cue);
    return mTerminal(name, mDoubleOrPass());
}

LEAF(KestorInterferenceFit)
{
    static const std::string name = "KestorInterferenceFit";
    const bool shortSuit = mS().m_shortestLength <= 1;
    // Each row gives two suits and the joint length they need. Nine-card fits come before
    // eight-card ones and majors before minors; within a row the first suit wins.
    const int passes[4][3] = {{HEARTS, SPADES, 9}, {CLUBS, DIAMONDS, 9}, {HEARTS, SPADES, 8}, {CLUBS, DIAMONDS, 8}};
    for (int p = 0; p < 4; ++p) {
        // The eight-card rows need a singleton, a void or 15 TP.
        if (p >= 2 && !shortSuit && mTP() <= 14) continue;
        for (int k = 0; k < 2; ++k) {
            const int suit = passes[p][k];
            // The first suit that is long enough settles the call, even if it can no longer be bid
            // cheaply. Nine hearts whose cheapest bid is 4H can end in a pass although clubs might
            // also fit.
            if (mJoint(suit) < passes[p][2]) continue;
            const int cheapest = mCheapestIn(suit);
            if (cheapest != 0 && cheapest <= THREE_SPADES) return mTerminal(name, cheapest);
            // Over their bid, nine trumps in partner's major and fourteen
            // points bid game where it is the cheapest bid.
            if (p == 0 && cheapest == Bid(4, suit) && mTP() >= 14 && mIsBid(mRho()) && mPartnerStrain() == suit)
                return mTerminal(name, cheapest);
            return mTerminal(name, PASS);
        }
    }
    return mTerminal(name, PASS);
}

LEAF(KestorInterference2)
{
    static const std::string name = "KestorInterference2";
    CBiddingSituation const& s = mS();
    const eSuit longest = s.m_longestSuit;
    const bool longestBiddable = s.m_longestLength >= 5 && mUnbid(longest) && mCheapestIn(longest) != 0 &&
                                 mCheapestIn(longest) <= THREE_SPADES;
    // Kestor3 has already taken hands of 18 TP or 17 HCP, so this catches 17 TP with 15 or 16 HCP.
    if (longestBiddable && mHCP() >= 15 && mTP() >= 17) return mTerminal(name, mCheapestIn(longest));
    // The suits the opponents had not shown by the bidder's first double.
    bool in[4] = {true, true, true, true};
    for (int i = 0; i < s.m_numCalls; ++i) {
        // Seats count round from the dealer, and seats of equal parity are partners. With dealer
        // 2, the call at index 3 comes from seat 1.
        const int caller = (s.m_dealer + i) % 4;
        if (caller == s.m_player && s.m_auction[i] == DBL) break;
        if (caller % 2 == s.m_player % 2) continue;
        const int shown = s.m_callMeanings[i].mGetWhichStrainShown();
        if (IsSuitStrain(shown)) in[shown] = false;
    }
    bool qualifies = true;
    // Here u counts the suits unbid now, n those the opponents had not shown by the first double,
    // and t the cards held in the latter.
    int u = 0, n = 0, t = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (in[suit] && (mLen(suit) < 4 || mCheapestIn(suit) == 0 || mCheapestIn(suit) > THREE_NOTRUMPS)) {
            qualifies = false;
            break;
        }
        if (mUnbid(suit)) ++u;
        if (in[suit]) {
            ++n;
            t += mLen(suit);
        }
    }
    // A second double needs four cards in each of those suits. With three suits that takes twelve
    // cards, leaving at most one elsewhere; with two, nine cards such as 5-4 are asked for.
    if (mHCP() >= 13 && s.m_highestBid <= THREE_DIAMONDS && qualifies && u == n && (n == 3 || (n == 2 && t > 8)))
        return mTerminal(name, mDoubleOrPass());
    // Beyond this point both partner and the right-hand opponent have passed and the hand has at
    // least 11 HCP, so acting keeps the auction alive.
    if (mPartner() != PASS || mRho() != PASS || mHCP() <= 10) return mTerminal(name, PASS);
    if (longestBiddable) return mTerminal(name, mCheapestIn(longest));
    const eSuit last = StrainOf(s.m_highestBid);
    if (u == n && s.m_highestBid <= TWO_HEARTS && IsSuitStrain(last))
        return mTerminal(name, mLen(last) <= 1 ? mDoubleOrPass() : PASS);
    return mTerminal(name, PASS);
}

// ---- After a systematic answer ------------------------------------------------------------

namespace {

// The first suit of the two, not shown by the opponents, with the length and
// a cheapest bid of 3S or lower; NO_SUIT when neither qualifies.
int FirstOpenSuit(CBiddingSituation const& s, int first, int second, int length)
{
    // The argument order is the preference, not the length: asked for hearts then spades, a hand
    // with four hearts and five spades gets hearts.
    for (int suit : {first, second})
        if (!s.m_opponentSuits[suit] && s.m_length[suit] >= length && s.m_cheapestBid[suit] != 0 &&
            s.m_cheapestBid[suit] <= THREE_SPADES)
            return suit;
    return NO_SUIT;
}

// The 4-card major that partner's cue-bid asks for, when RHO's bid leaves only its game.
int MajorGameOverTheirBid(CBiddingSituation const& s)
{
    for (int major : {HEARTS, SPADES})
        if (!s.m_opponentSuits[major] && s.m_length[major] >= 4 && s.m_cheapestBid[major] == Bid(4, major))
            return major;
    return NO_SUIT;
}

}  // namespace

bool CDblRebidComputeSituation::mKestorPartnerCueBidLogic(CTestMarks&) const
{
    // The leaf repeats this search with the same arguments to find its suit. Change both together,
    // or the leaf may be handed NO_SUIT.
    return FirstOpenSuit(mS(), HEARTS, SPADES, 4) != NO_SUIT;
}

bool CDblRebidComputeSituation::mKestorPartnerCueBid2Logic(CTestMarks&) const
{
    return FirstOpenSuit(mS(), CLUBS, DIAMONDS, 5) != NO_SUIT;
}

bool CDblRebidComputeSituation::mKestorPartnerCueBid3Logic(CTestMarks&) const
{
    const int nt = mCheapestIn(NOTRUMP);
    // Every suit of theirs must be fully stopped, and the bid must not go past 3NT.
    return nt != 0 && nt <= THREE_NOTRUMPS && mTheirSuitsStopped(STOPPER_FULL);
}

// Partner's jump in a major, raised over RHO's bid as it is raised without the bid: three cards
// and 14 points make the game.
bool CDblRebidComputeSituation::mKestorInvitationalOverBidLogic(CTestMarks&) const
{
    const eSuit partner = mPartnerStrain();
    return MajorSuit(partner) && mLen(partner) >= 3 && mTP() >= 14 && mCheapestIn(partner) != 0 &&
           mCheapestIn(partner) <= Bid(4, partner);
}

bool CDblRebidComputeSituation::mKestorPartnerCueBidOverBidLogic(CTestMarks&) const
{
    // The level is already forced to game, so 25 combined points are required as well as the suit.
    return mS().m_combinedTP.m_min >= 25 && MajorGameOverTheirBid(mS()) != NO_SUIT;
}

bool CDblRebidComputeSituation::mKestorInvitationalSuit2Logic(CTestMarks&) const
{
    return mJoint(HEARTS) >= 8 || mJoint(SPADES) >= 8;
}

bool CDblRebidComputeSituation::mKestorInvitationalSuit3Logic(CTestMarks&) const
{
    // Fewer than three cards count as no fit. Major fits of eight cards have already left through
    // KestorInvitationalSuit2.
    const eSuit s = mPartnerStrain();
    return IsSuitStrain(s) && mLen(s) < 3;
}

bool CDblRebidComputeSituation::mKestorInvitationalSuit4Logic(CTestMarks&) const
{
    return mJoint(CLUBS) >= 8 || mJoint(DIAMONDS) >= 8;
}

// The cue-bid rules are the fallback: whatever is neither a penalty pass nor a jump reaches them
// untested. Among the answers to a jump, the cue-bid from 19 TP is tried before the pass with 13
// or fewer, and the later nodes can count on 14 TP.
GO(KestorSystematic, m_view.m_typeBack[1] == TYPE_PENALTY_PASS || (mLho() == PASS && mPartner() == PASS),
   KestorPenaltyPass, KestorSystematic2)
GO(KestorSystematic2, (mLho() == PASS && m_view.mPartnerJumped()) || m_view.m_typeBack[1] == TYPE_TAKEOUT_JUMP_ANSWER,
   KestorInvitationalJump, KestorPartnerCueBid)
GO(KestorPartnerCueBid, mKestorPartnerCueBidLogic(marks), KestorPartnerCueBidFourCardMajor, KestorPartnerCueBid2)
GO(KestorPartnerCueBid2, mKestorPartnerCueBid2Logic(marks), KestorPartnerCueBidFiveCardMinor, KestorPartnerCueBid3)
GO(KestorPartnerCueBid3, mKestorPartnerCueBid3Logic(marks), KestorCheapestNTBid, KestorPartnerCueBid4)
GO(KestorPartnerCueBid4, mRho() != PASS, KestorPartnerCueBidOverBid, KestorPartnerCueBid5)
GO(KestorPartnerCueBidOverBid, mKestorPartnerCueBidOverBidLogic(marks), KestorPartnerCueBidMajorGame, Pass)
GO(KestorInvitationalJump, mPartnerStrain() == NOTRUMP, KestorInvitationalNT, KestorInvitationalSuit)
GO(KestorInvitationalSuit, mIsBid(mRho()), KestorInvitationalOverBid, KestorInvitationalSuit2)
GO(KestorInvitationalOverBid, mKestorInvitationalOverBidLogic(marks), KestorInvitationalGameRaise, Constr1Flowchart)
GO(KestorInvitationalSuit2, mKestorInvitationalSuit2Logic(marks), KestorInvitationalSuitMajorFit,
   KestorInvitationalSuit3)
GO(KestorInvitationalSuit3, mKestorInvitationalSuit3Logic(marks), KestorInvitationalNoFit, KestorInvitationalSuit3b)
GO(KestorInvitationalSuit3b,
   mTP() >= 19 && IsSuitStrain(m_view.m_doubledStrain) && mCheapestIn(m_view.m_doubledStrain) != 0 &&
       mCheapestIn(m_view.m_doubledStrain) <= FOUR_DIAMONDS,
   KestorInvitationalSuitCueBid, KestorInvitationalSuit3c)
GO(KestorInvitationalSuit3c, mTP() <= 13, Pass, KestorInvitationalSuit4)
GO(KestorInvitationalSuit4, mKestorInvitationalSuit4Logic(marks), KestorInvitationalSuitMinorFit,
   KestorInvitationalSuit5)

LEAF(KestorPenaltyPass)
{
    static const std::string name = "KestorPenaltyPass";
    CBiddingSituation const& s = mS();
    const int rho = mRho();
    const eSuit rhoStrain = StrainOf(rho);
    // Partner was ready to defend, so their escape is doubled when it is notrump or a suit in
    // which this hand has five cards.
    if (rhoStrain == NOTRUMP || (IsSuitStrain(rhoStrain) && mLen(rhoStrain) >= 5)) return mTerminal(name, DBL);
    const eSuit longest = s.m_longestSuit;
    if (s.m_longestLength > 5 && mUnbid(longest)) {
        const int c = mCheapestIn(longest);
        // From 18 TP the suit is jumped if that stays within 5D. A cheapest 2C becomes 3C, or
        // stays 2C with less.
        return mTerminal(name, mTP() >= 18 && c + 16 <= FIVE_DIAMONDS ? c + 16 : c);
    }
    if (s.m_longerMajorLength >= 5 && mUnbid(s.m_longerMajor)) {
        const int c = mCheapestIn(s.m_longerMajor);
        return mTerminal(name, mTP() >= 18 && c + 16 <= FOUR_SPADES ? c + 16 : c);
    }
    // The mIsBid test has to come first, because the stopper is looked up by the strain of that
    // bid. Notrump has already returned above.
    if (!mIsBid(rho) || mHCP() <= 14 || s.m_stopper[rhoStrain] < STOPPER_FULL) return mTerminal(name, PASS);
    const int nt = mCheapestIn(NOTRUMP);
    if (mHCP() <= 17) return mTerminal(name, nt);
    // From 18 HCP the hand jumps: a cheapest 2NT gives 3NT. If 3NT is already the cheapest, the
    // jump would pass game and the hand passes instead.
    return mTerminal(name, nt + 16 <= THREE_NOTRUMPS ? nt + 16 : PASS);
}

LEAF(KestorPartnerCueBidFourCardMajor)
{
    return mTerminal("KestorPartnerCueBidFourCardMajor", mCheapestIn(FirstOpenSuit(mS(), HEARTS, SPADES, 4)));
}

LEAF(KestorPartnerCueBidFiveCardMinor)
{
    return mTerminal("KestorPartnerCueBidFiveCardMinor", mCheapestIn(FirstOpenSuit(mS(), CLUBS, DIAMONDS, 5)));
}

LEAF(KestorPartnerCueBidMajorGame)
{
    const int major = MajorGameOverTheirBid(mS());
    return mTerminal("KestorPartnerCueBidMajorGame", major == NO_SUIT ? PASS : Bid(4, major));
}

LEAF(KestorInvitationalGameRaise)
{
    // The Logic test has made sure that the cheapest bid in this suit is no higher than game.
    return mTerminal("KestorInvitationalGameRaise", Bid(4, mPartnerStrain()));
}

LEAF(KestorCheapestNTBid) { return mTerminal("KestorCheapestNTBid", mCheapestIn(NOTRUMP)); }

LEAF(KestorPartnerCueBid5)
{
    static const std::string name = "KestorPartnerCueBid5";
    // Partner's cue-bid is not passed here, so each test asks for less than the one before, down
    // to the longest suit whatever its length.
    if (const int minor = FirstOpenSuit(mS(), CLUBS, DIAMONDS, 4); minor != NO_SUIT)
        return mTerminal(name, mCheapestIn(minor));
    // A four-card major up to 3S was taken at the first cue-bid node, so only one with a higher
    // cheapest bid is found here.
    for (int major : {HEARTS, SPADES})
        if (!mS().m_opponentSuits[major] && mLen(major) >= 4 && mCheapestIn(major) != 0)
            return mTerminal(name, mCheapestIn(major));
    return mTerminal(name, mCheapestIn(mS().m_longestSuit));
}

LEAF(KestorInvitationalNT)
{
    static const std::string name = "KestorInvitationalNT";
    CBiddingSituation const& s = mS();
    // When the standing bid is no longer in partner's strain, his notrump has been overcalled and
    // the hand doubles if it can.
    if (!m_view.mPartnersStrain()) return mTerminal(name, mDoubleOrPass());
    const eSuit longest = s.m_longestSuit;
    const int jointTP = s.m_combinedTP.m_min, c = mCheapestIn(longest);
    const bool major = MajorSuit(longest);
    // With six cards, game needs 24 combined points in a major and 25 in a minor, which has to go
    // to the five level. Below that the suit is bid up to 3S.
    if (s.m_longestLength > 5 && mUnbid(longest)) {
        if (major && jointTP >= 24) return mTerminal(name, Bid(4, longest));
        if (!major && jointTP >= 25) return mTerminal(name, Bid(5, longest));
        if (c != 0 && c <= THREE_SPADES) return mTerminal(name, c);
    }
    // Five cards count only beside a singleton or void, and a minor is then offered at its
    // cheapest bid, not at game.
    if (s.m_longestLength >= 5 && mUnbid(longest) && s.m_shortestLength <= 1) {
        if (major && jointTP >= 24) return mTerminal(name, Bid(4, longest));
        if (c != 0 && c <= THREE_SPADES) return mTerminal(name, c);
    }
    return mTerminal(name, s.m_combinedHCP.m_min >= 24 ? THREE_NOTRUMPS : PASS);
}

LEAF(KestorInvitationalSuitMajorFit)
{
    static const std::string name = "KestorInvitationalSuitMajorFit";
    // Partner's jump only invites: 13 TP or fewer decline it, and 14 accept.
    if (mTP() <= 13) return mTerminal(name, PASS);
    if (mS().m_combinedTP.m_min >= 30) return mTerminal(name, FOUR_NOTRUMPS);
    return mTerminal(name, mJoint(HEARTS) >= 8 ? FOUR_HEARTS : FOUR_SPADES);
}

LEAF(KestorInvitationalNoFit)
{
    static const std::string name = "KestorInvitationalNoFit";
    CBiddingSituation const& s = mS();
    // Notrump needs full stoppers in their suits, half a stopper in every suit partner has not
    // shown, and no suit longer than five cards.
    bool stopped = s.m_longestLength <= 5 && mTheirSuitsStopped(STOPPER_FULL);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!s.m_partnerSuits[suit] && s.m_stopper[suit] < STOPPER_HALF) stopped = false;
    if (stopped) return mTerminal(name, THREE_NOTRUMPS);
    if (mUnbid(s.m_longestSuit)) return mTerminal(name, mCheapestIn(s.m_longestSuit));
    // The longest suit has been bid already, so another unbid five-card suit is looked for from
    // spades down. Cheapest notrump is what is left.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mUnbid(suit) && mLen(suit) >= 5) return mTerminal(name, mCheapestIn(suit));
    return mTerminal(name, mCheapestIn(NOTRUMP));
}

LEAF(KestorInvitationalSuitCueBid)
{
    return mTerminal("KestorInvitationalSuitCueBid", mCheapestIn(m_view.m_doubledStrain));
}

LEAF(KestorInvitationalSuitMinorFit)
{
    static const std::string name = "KestorInvitationalSuitMinorFit";
    if (mS().m_combinedTP.m_min >= 30) return mTerminal(name, FOUR_NOTRUMPS);
    // Diamonds win when both minors fit.
    const int f = mJoint(DIAMONDS) >= 8 ? DIAMONDS : mJoint(CLUBS) >= 8 ? CLUBS : NO_SUIT;
    // Nine trumps with a singleton or void go straight to five of the minor. Other hands first
    // offer a four-card major that can be bid by 3S.
    if (f != NO_SUIT && mJoint(f) >= 9 && mS().m_shortestLength <= 1) return mTerminal(name, Bid(5, f));
    if (const int major = FirstOpenSuit(mS(), HEARTS, SPADES, 4); major != NO_SUIT)
        return mTerminal(name, mCheapestIn(major));
    return mTerminal(name, f != NO_SUIT ? Bid(5, f) : PASS);
}

LEAF(KestorInvitationalSuit5)
{
    static const std::string name = "KestorInvitationalSuit5";
    CBiddingSituation const& s = mS();
    const eSuit partner = mPartnerStrain();
    // As in KestorInvitationalNoFit, but a long suit is no bar here, and only the suit of
    // partner's last call is excused from the half stopper.
    bool stopped = mTheirSuitsStopped(STOPPER_FULL);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != partner && s.m_stopper[suit] < STOPPER_HALF) stopped = false;
    if (stopped) return mTerminal(name, THREE_NOTRUMPS);
    if (const int major = FirstOpenSuit(s, HEARTS, SPADES, 4); major != NO_SUIT)
        return mTerminal(name, mCheapestIn(major));
    // Eight cards together were handled earlier, so this accepts a seven-card major fit, such as
    // three cards opposite four.
    if (MajorSuit(partner) && mJoint(partner) >= 7) return mTerminal(name, Bid(4, partner));
    const int doubled = m_view.m_doubledStrain;
    if (IsSuitStrain(doubled) && mCheapestIn(doubled) != 0 && mCheapestIn(doubled) <= THREE_SPADES)
        return mTerminal(name, mCheapestIn(doubled));
    // The minor game is the last choice before passing, on three cards opposite at least four
    // shown.
    if ((partner == CLUBS || partner == DIAMONDS) && mLen(partner) >= 3 && s.m_partnerLength[partner].m_min >= 4)
        return mTerminal(name, Bid(5, partner));
    return mTerminal(name, PASS);
}

#undef LEAF
#undef GO
#undef NODE
#undef WALK

// Convresp: Jacoby and Texas transfers over notrump: the completion and the
// super-accepts, and the transfer bidder's rebids.
#include "engine/bidding/conventional/convresp.h"

#include <algorithm>

using S = CConvrespComputeSituation;

// Maps a call to a suit index. Pass, double and redouble give clubs, diamonds and hearts; a
// notrump bid gives NO_SUIT, which must be ruled out before the result is used as an index.
int S::SuitOfCall(int call)
{
    if (call == PASS) return CLUBS;
    if (call == DBL) return DIAMONDS;
    if (call == REDOUBLE) return HEARTS;
    const eSuit strain = StrainOf(call);
    return IsSuit(strain) ? strain : NO_SUIT;
}

// The opener completes partner's Jacoby transfer, with a super-accept or a
// jump when the card and the hand say so.
int S::mJacobyPuppetCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JacobyPuppet";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int transfer = mPartnerCall();
    // Bids are numbered level * 16 + strain, so adding 1 goes up one strain and adding 17 one
    // level and one strain. Over 2D (33) simple is 2H (34) and jump is 3H (50).
    const int simple = transfer + 1, jump = transfer + 17;
    const int target = SuitOfCall(transfer + 1);
    // If the next strain up is notrump, as over 2S, support is 0 and each path below ends in the
    // simple completion.
    const int support = target == NO_SUIT ? 0 : mLength(target);
    // After an opposing double or bid partner gets another turn anyway, so a bare doubleton
    // passes. This comes before the 1NT test and so holds over other openings too.
    if ((mRhoCall() == DBL || mRhoBid()) && support == 2) return PASS;
    // The super-accepts and jumps below are for a 1NT opener only.
    if (mOwnCall() != ONE_NOTRUMP) return simple;
    if (mCardOn(JACOBY_SUPER_ACCEPTS) && !mRhoBid()) {
        // From here on the hand has four trumps and the top of the 1NT range.
        if (support <= 3 || s.m_TP < mUpper1NT()) return simple;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const int holding = s.m_holding[suit];
            const bool kingAndJack = (holding & KING) && (holding & JACK);
            // Takes the lowest-ranking doubleton that fits. On the 4-3-2-1 count A-x (4) and K-x
            // (3) qualify, A-J (5) fails on points and K-J (4) only through its own test. A
            // doubleton in the transfer suit is shown by the jump: over 2D, small doubletons give
            // 3C for clubs but 3H for diamonds.
            if (mLength(suit) == 2 && s.m_suitHCP[suit] <= 4 && !(holding & QUEEN) && !kingAndJack)
                return suit == SuitOfCall(transfer) ? jump : s.m_cheapestBid[suit];
        }
        // Four trumps and a maximum, but no doubleton that qualifies.
        return TWO_NOTRUMPS;
    }
    // Also reached with the super-accept card on when RHO has bid. With a lower limit of 15, four
    // trumps jump from 17 TP, or from 18 in La Majeure.
    const int lower = mLower1NT();
    const bool jumpValues = s.m_TP >= lower + 3 || (s.m_TP >= lower + 2 && !mSystem(LA_MAJEURE));
    return support >= 4 && jumpValues ? jump : simple;
}

// Completes one strain up whatever the hand holds: 4D (65) gives 4H (66).
int S::mTexasPuppetCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TexasPuppet";
    return mTerminal(name, mPartnerCall() + 1);
}

// The transfer has already reached game, so the points only decide between passing and going on
// towards slam.
int S::mTexasRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TexasRebid";
    return mGo(name, mJointTP() >= 32, &S::m4NTCall, &S::mPassCall, marks, recordPath, path);
}

// Anything but 1NT as partner's previous call takes the 2NT tree. In both trees mGo follows the
// first node when its test holds and the second when it does not.
int S::mJacobyRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "JacobyRebid";
    return mGo(name, mPartnerPreviousCall() == ONE_NOTRUMP, &S::mResponderRebidAfterJacobyResponseTo1NTCall,
               &S::mResponderRebidAfterJacobyResponseTo2NTCall, marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// After 1NT

int S::mResponderRebidAfterJacobyResponseTo1NTCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NT";
    // Own call plus 17 is the jump from mJacobyPuppetCall, such as 3H (50) over 2D (33). Its other
    // super-accepts, 2NT or a doubleton, go on through the ordinary tree.
    return mGo(name, mPartnerCall() == mOwnCall() + 17, &S::mJacobySuperacceptCall,
               &S::mOldResponderRebidAfterJacobyResponseTo1NTCall, marks, recordPath, path);
}

// Opener is already in three of the major, so passing stops there. There is no length test on this
// path: mJacobySixSlamCall serves five-card majors here too.
int S::mJacobySuperacceptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "JacobySuperaccept";
    return mGo(name, mJointTP() >= (mSystem(LA_MAJEURE) ? 27 : 26), &S::mJacobySixSlamCall, &S::mPassCall, marks,
               recordPath, path);
}

// The 8 HCP are the hand's own, not a joint count, and shape cannot make up for them.
bool S::mOldResponderRebidAfterJacobyResponseTo1NTLogic(CTestMarks&) const
{
    return mLength(SPADES) >= 5 && mLength(HEARTS) >= 5 && mS().m_HCP >= 8;
}

int S::mOldResponderRebidAfterJacobyResponseTo1NTCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "OldResponderRebidAfterJacobyResponseTo1NT";
    return mGo(name, mOldResponderRebidAfterJacobyResponseTo1NTLogic(marks),
               &S::mResponderRebidAfterJacobyResponseTo1NTBothCall,
               &S::mResponderRebidAfterJacobyResponseTo1NT_lengthCall, marks, recordPath, path);
}

// Reads the major from the own transfer, because partner may have super-accepted in another
// strain: after 2D and 2NT, 2D + 1 still gives hearts.
bool S::mResponderRebidAfterJacobyResponseTo1NT_lengthLogic(CTestMarks&) const
{
    const int suit = SuitOfCall(mOwnCall() + 1);
    return suit != NO_SUIT && mLength(suit) >= 6;
}

int S::mResponderRebidAfterJacobyResponseTo1NT_lengthCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NT_length";
    return mGo(name, mResponderRebidAfterJacobyResponseTo1NT_lengthLogic(marks),
               &S::mResponderRebidAfterJacobyResponseTo1NTSix1Call,
               &S::mResponderRebidAfterJacobyResponseTo1NTFive1Call, marks, recordPath, path);
}

// When the judge gives no verdict, joint TP settles the whole six-card path: up to 22 pass, 23 or
// 24 invite, 25 to 31 bid game, 32 or more bid 4C. The pass is decided before the judge is asked,
// so a verdict cannot undo it.
int S::mResponderRebidAfterJacobyResponseTo1NTSix1Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NTSix1";
    return mGo(name, mJointTP() <= 22, &S::mPassCall, &S::mResponderRebidAfterJacobyResponseTo1NTSix2Call, marks,
               recordPath, path);
}

// Game with six cards: judged with partner at his minimum, else joint 25.
bool S::mResponderRebidAfterJacobyResponseTo1NTSix2Logic(CTestMarks& marks) const
{
    const int major = mTransferMajor();
    CMeaning minimum;
    // Only partner's upper limit is set: with a shown minimum of 15 he is taken to hold at most 16
    // TP. A hand worth game even opposite that bids it, and others invite.
    minimum.m_TP.m_max = mS().m_partnerHCP.m_min + 1;
    const int judged = mJudgeWhatIf(marks, minimum, {Bid(4, major), Bid(3, major)});
    return judged == INVALID_BID ? mJointTP() >= 25 : judged == Bid(4, major);
}

int S::mResponderRebidAfterJacobyResponseTo1NTSix2Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NTSix2";
    return mGo(name, mResponderRebidAfterJacobyResponseTo1NTSix2Logic(marks), &S::mJacobySixSlamCall,
               &S::mResponderRebidAfterJacobyResponseTo1NTSixInviteCall, marks, recordPath, path);
}

// The pass limit is the same as with six cards, but from 23 the bids are in notrump, since five
// cards need three opposite for an eight-card fit.
int S::mResponderRebidAfterJacobyResponseTo1NTFive1Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NTFive1";
    return mGo(name, mJointTP() <= 22, &S::mPassCall, &S::mResponderRebidAfterJacobyResponseTo1NTFive2Call, marks,
               recordPath, path);
}

// Game in notrump with five cards: judged with partner at his minimum and
// short in the major, else joint 25.
bool S::mResponderRebidAfterJacobyResponseTo1NTFive2Logic(CTestMarks& marks) const
{
    CMeaning minimum;
    minimum.m_HCP.m_max = mS().m_partnerHCP.m_min;
    // Here partner's call names the major. If he super-accepted with 2NT, this is NO_SUIT and the
    // length cap is left out.
    const int suit = SuitOfCall(mPartnerCall());
    if (suit != NO_SUIT) minimum.m_length[suit].m_max = 2;
    const int judged = mJudgeWhatIf(marks, minimum, {THREE_NOTRUMPS, TWO_NOTRUMPS});
    return judged == INVALID_BID ? mJointTP() >= 25 : judged == THREE_NOTRUMPS;
}

// Game values do not go straight to 3NT: slam is looked into first, and 3NT is where
// mCheckJacobySlamCall ends if nothing better turns up.
int S::mResponderRebidAfterJacobyResponseTo1NTFive2Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NTFive2";
    return mGo(name, mResponderRebidAfterJacobyResponseTo1NTFive2Logic(marks), &S::mCheckNewMinorCall, &S::m2NTCall,
               marks, recordPath, path);
}

// The minor must still be biddable at the three level. After opener's 2S (35) the cheapest minor
// bids are 3C (48) and 3D (49), so either suit can qualify.
bool S::mCheckNewMinorLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mSystem(LA_MAJEURE) && mJointTP() >= 32 &&
           ((mLength(CLUBS) >= 4 && s.m_cheapestBid[CLUBS] == THREE_CLUBS) ||
            (mLength(DIAMONDS) >= 4 && s.m_cheapestBid[DIAMONDS] == THREE_DIAMONDS));
}

int S::mCheckNewMinorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNewMinor";
    return mGo(name, mCheckNewMinorLogic(marks), &S::mBidNewMinorCall, &S::mCheckJacobySlamCall, marks, recordPath,
               path);
}

// Shared by the six-card hands of both trees and the jump super-accept. Callers have already
// decided on game, so only the slam question is left.
int S::mJacobySixSlamCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "JacobySixSlam";
    return mGo(name, mJointTP() >= 32, &S::mJacobySixGerberCall, &S::mJacobySixGameCall, marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// After 2NT

bool S::mResponderRebidAfterJacobyResponseTo2NTLogic(CTestMarks&) const
{
    return mLength(SPADES) >= 5 && mLength(HEARTS) >= 5 && mJointHCP() >= 24;
}

int S::mResponderRebidAfterJacobyResponseTo2NTCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo2NT";
    return mGo(name, mResponderRebidAfterJacobyResponseTo2NTLogic(marks),
               &S::mResponderRebidAfterJacobyResponseTo2NTBothCall,
               &S::mResponderRebidAfterJacobyResponseTo2NTLengthCall, marks, recordPath, path);
}

// Over 2NT mJacobyPuppetCall makes no super-accept, so when opener bids, his call names the major.
bool S::mResponderRebidAfterJacobyResponseTo2NTLengthLogic(CTestMarks&) const
{
    const int suit = SuitOfCall(mPartnerCall());
    return suit != NO_SUIT && mLength(suit) >= 6;
}

int S::mResponderRebidAfterJacobyResponseTo2NTLengthCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo2NTLength";
    return mGo(name, mResponderRebidAfterJacobyResponseTo2NTLengthLogic(marks),
               &S::mResponderRebidAfterJacobyResponseTo2NTSix1Call,
               &S::mResponderRebidAfterJacobyResponseTo2NTFive1Call, marks, recordPath, path);
}

// Stop in three of the major: the judge's choice, else too few points for game.
bool S::mResponderRebidAfterJacobyResponseTo2NTSix1Logic(CTestMarks& marks) const
{
    const int major = mTransferMajor();
    const int judged = mJudge(marks, mS(), {Bid(4, major), Bid(3, major)});
    // True means pass here, while the game tests after 1NT bid on when true. Without a verdict, 4
    // TP opposite a minimum of 20 (24) stop and 5 TP (25) go on.
    return judged == INVALID_BID ? mS().m_TP + mS().m_partnerHCP.m_min <= 24 : judged == Bid(3, major);
}

int S::mResponderRebidAfterJacobyResponseTo2NTSix1Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo2NTSix1";
    return mGo(name, mResponderRebidAfterJacobyResponseTo2NTSix1Logic(marks), &S::mPassCall, &S::mJacobySixSlamCall,
               marks, recordPath, path);
}

// True stops in three of the major. The judge compares major contracts, but its verdict only
// settles whether to be in game: the next node bids 3NT, not four of the major.
bool S::mResponderRebidAfterJacobyResponseTo2NTFive1Logic(CTestMarks& marks) const
{
    const int major = mTransferMajor();
    CMeaning support;
    support.m_length[major].m_min = 3;
    const int judged = mJudgeWhatIf(marks, support, {Bid(4, major), Bid(3, major)});
    // Game needs the high cards the 3NT rebid is explained with, not length points alone.
    const int points = std::min(mS().m_TP, mS().m_HCP);
    // With 4 HCP and 5 TP opposite a minimum of 20 the sum is 24 and the hand stops, where TP
    // alone would make 25.
    return judged == INVALID_BID ? points + mS().m_partnerHCP.m_min <= 24 : judged == Bid(3, major);
}

int S::mResponderRebidAfterJacobyResponseTo2NTFive1Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo2NTFive1";
    return mGo(name, mResponderRebidAfterJacobyResponseTo2NTFive1Logic(marks), &S::mPassCall,
               &S::mResponderRebidAfterJacobyResponseTo2NTFive2Call, marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// Leaves

int S::mResponderRebidAfterJacobyResponseTo1NTBothCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NTBoth";
    return mTerminal(name, TWO_SPADES);
}

int S::mResponderRebidAfterJacobyResponseTo1NTSixInviteCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo1NTSixInvite";
    return mTerminal(name, Bid(3, mTransferMajor()));
}

int S::mJacobySixGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JacobySixGame";
    return mTerminal(name, Bid(4, mTransferMajor()));
}

// Reached only with 32 or more joint TP. 4C asks for aces and says nothing about clubs.
int S::mJacobySixGerberCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "JacobySixGerber";
    return mTerminal(name, FOUR_CLUBS);
}

// Clubs come first with four cards in both minors. The 3D branch has no length test of its own and
// relies on mCheckNewMinorLogic.
int S::mBidNewMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidNewMinor";
    return mTerminal(name, mLength(CLUBS) >= 4 ? THREE_CLUBS : THREE_DIAMONDS);
}

int S::mResponderRebidAfterJacobyResponseTo2NTBothCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo2NTBoth";
    return mTerminal(name, THREE_SPADES);
}

int S::mResponderRebidAfterJacobyResponseTo2NTFive2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ResponderRebidAfterJacobyResponseTo2NTFive2";
    return mTerminal(name, THREE_NOTRUMPS);
}

// Slam or 3NT: the judge's choice among the games and slams, else 6NT
// with 32 joint HCP.
int S::mCheckJacobySlamCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "CheckJacobySlam";
    mEnterNode(name);
    // Up to 29 joint HCP the judge is not asked, so shape alone cannot lead to slam. With 30 or 31
    // only its verdict can; without one the call is 3NT.
    if (mJointHCP() <= 29) return THREE_NOTRUMPS;
    const int major = mTransferMajor();
    const int judged =
        mJudge(marks, mS(), {THREE_NOTRUMPS, Bid(6, major), SIX_NOTRUMPS, Bid(7, major), SEVEN_NOTRUMPS});
    if (judged != INVALID_BID) return judged;
    return mJointHCP() >= 32 ? SIX_NOTRUMPS : THREE_NOTRUMPS;
}

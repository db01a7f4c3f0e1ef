// The Leben flowchart after partner's take-out double of a weak two-bid: the
// advancer's first call, the doubler's rebid and the advancer's rebid. In the
// node names the doubler is the opener and the advancer the responder.
#include <algorithm>
#include <cstdlib>

#include "engine/bidding/competitive/leben.h"

namespace {

eSuit Strain(int call) { return CResponseInterpView::StrainOf(call); }

// Each bit exceeds the sum of all lower ones, so comparing a whole holding with a card's bit asks
// for that card or a higher one: 2048 or more means the king or the ace is there.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024, kJack = 512, kTen = 256, kNine = 128, kEight = 64,
              kSeven = 32;

}  // namespace

// The weak two as seen from the caller's turn: three calls back at the advancer's first call, five
// at the doubler's rebid, seven at the advancer's rebid. The nodes pass 3, 5 and 7 for those
// turns, and any other number reads as 7.
int CLebenComputeSituation::mWeakTwoCall(int back) const
{
    CBiddingSituation const& s = mS();
    switch (back) {
    case 3: return s.m_callBack3;
    case 5: return s.m_callBack5;
    default: return s.m_callBack7;
    }
}

// NO_SUIT when the doubled call was no suit bid: then no suit ranks above it
// and every suit below.
int CLebenComputeSituation::mWeakTwoStrain(int back) const
{
    const eSuit strain = Strain(mWeakTwoCall(back));
    return strain == NOTRUMP ? NO_SUIT : strain;
}

// True with the ace or K Q; with K or Q backed by J and the 10 or 9; or with one of K, Q, J over
// 10, 9 and the 8 or 7. So K J 9 and J 10 9 8 pass, while K 10 8 fails.
bool CLebenComputeSituation::mTopCardStopper(int suit) const
{
    const int h = mS().m_holding[suit];
    auto has = [h](int card) { return (h & card) != 0; };
    if (has(kAce) || (has(kKing) && has(kQueen))) return true;
    if ((has(kKing) || has(kQueen)) && has(kJack) && (has(kTen) || has(kNine))) return true;
    return (has(kKing) || has(kQueen) || has(kJack)) && has(kTen) && has(kNine) && (has(kEight) || has(kSeven));
}

// Takes the greatest length above the doubled suit first and then looks for its holder. The result
// is NO_SUIT when nothing ranks above, as over spades, or when the hand is void in all the higher
// suits; the callers turn that into a pass.
int CLebenComputeSituation::mHigherSuit(int weak) const
{
    int most = 0;
    for (int suit = weak + 1; suit <= SPADES; ++suit) most = std::max(most, mLen(suit));
    if (most == 0) return NO_SUIT;
    // Equal lengths go to a major first and to hearts before spades, so 4-4 in the majors over a
    // weak two in diamonds gives hearts.
    for (int suit : {HEARTS, SPADES})
        if (suit > weak && mLen(suit) == most) return suit;
    for (int suit = weak + 1; suit <= SPADES; ++suit)
        if (mLen(suit) == most) return suit;
    return NO_SUIT;
}

// The counterpart of mHigherSuit for the suits below, with its own tie rule: over spades hearts
// come first, otherwise clubs come before diamonds. Over a weak two in hearts, 4-4 in the minors
// gives clubs.
int CLebenComputeSituation::mLowerSuit(int weak) const
{
    int most = 0;
    const int top = std::min(weak, 4);
    for (int suit = CLUBS; suit < top; ++suit) most = std::max(most, mLen(suit));
    if (most == 0) return NO_SUIT;
    if (weak == SPADES && mLen(HEARTS) == most) return HEARTS;
    for (int suit : {CLUBS, DIAMONDS})
        if (suit < top && mLen(suit) == most) return suit;
    return NO_SUIT;
}

// ---- The advancer's first call ------------------------------------------------------------

bool CLebenComputeSituation::mweakTwoResponderLogic(CTestMarks&) const
{
    // The main fork. A four-card suit above the weak two can still be bid at the two level and
    // takes the higher branch; everything else, including any hand over two spades, takes the
    // lower one.
    for (int suit = mWeakTwoStrain(3) + 1; suit <= SPADES; ++suit)
        if (mLen(suit) >= 4) return true;
    return false;
}

// Decides on the direct jump to game in an unbid major of five or more cards. TP of 13 to 16 is
// enough by itself; 12 or less needs 11 HCP, or 10 HCP with a six-card major. At 17 or more the
// answer is no, which leaves the hand to the later nodes.
bool CLebenComputeSituation::mweakTwoResponderHigher3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP, hcp = s.m_HCP, major = s.m_longerMajorLength;
    if (major < 5 || !s.m_unbid[s.m_longerMajor]) return false;
    const bool strength = (tp >= 13 && tp <= 16) || (tp <= 12 && (hcp >= 11 || (hcp == 10 && major >= 6)));
    if (!strength) return false;
    // Over diamonds both majors may be in play, so a hand with four or more in each jumps only
    // when one is clearly longer: 6-4 passes the test, 5-4 and 5-5 do not.
    if (!s.m_opponentSuits[DIAMONDS]) return true;
    const int h = mLen(HEARTS), sp = mLen(SPADES);
    return h <= 3 || sp <= 3 || std::abs(h - sp) >= 2;
}

// Answers whether the lower suit is simply bid at the three level. TP up to 7 has already left for
// 2NT, so this takes 8 to 13, except that 12 or 13 over two spades with hearts at least as long as
// each minor goes on to the cue bid in mweakTwoResponderLower4Call.
bool CLebenComputeSituation::mweakTwoResponderLower2Logic(CTestMarks&) const
{
    const int tp = mS().m_TP;
    if (tp <= 11) return true;
    if (tp >= 14) return false;
    const bool heartsLongest = mLen(HEARTS) >= mLen(CLUBS) && mLen(HEARTS) >= mLen(DIAMONDS);
    return !(mWeakTwoCall(3) == TWO_SPADES && heartsLongest);
}

int CLebenComputeSituation::mweakTwoResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "weakTwoResponder";
    return mGo(name, mweakTwoResponderLogic(marks), &CLebenComputeSituation::mweakTwoResponderHigherCall,
               &CLebenComputeSituation::mweakTwoResponderLowerCall, marks, recordPath, path);
}

// With a suit to bid above the weak two, TP picks the route: up to 5 bids it at the two level, 6
// to 9 goes through 2NT, and 10 or more moves on to the game and jump tests.
int CLebenComputeSituation::mweakTwoResponderHigherCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "weakTwoResponderHigher";
    return mGo(name, mS().m_TP <= 5, &CLebenComputeSituation::mweakTwoResponderHigherCheapestCall,
               &CLebenComputeSituation::mweakTwoResponderHigher2Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderHigher2Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "weakTwoResponderHigher2";
    return mGo(name, mS().m_TP <= 9, &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::mweakTwoResponderHigher3Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderHigher3Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "weakTwoResponderHigher3";
    return mGo(name, mweakTwoResponderHigher3Logic(marks), &CLebenComputeSituation::mweakTwoResponder4MajorCall,
               &CLebenComputeSituation::mweakTwoResponderHigher3bCall, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderHigher3bCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "weakTwoResponderHigher3b";
    return mGo(name, mS().m_TP <= 12, &CLebenComputeSituation::mweakTwoResponderHigherJumpCall,
               &CLebenComputeSituation::mweakTwoResponderHigher4Call, marks, recordPath, path);
}

// TP is 13 or more here. From 16 up the hand starts with 2NT and speaks again after partner's
// answer; 13 to 15 makes the cue bid at once, so the two routes keep the strengths apart.
int CLebenComputeSituation::mweakTwoResponderHigher4Call(CTestMarks& marks, bool const& recordPath,
                                                         std::string& path) const
{
    static const std::string name = "weakTwoResponderHigher4";
    return mGo(name, mS().m_TP >= 16, &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::mweakTwoResponderHigher5Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderLowerCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "weakTwoResponderLower";
    return mGo(name, mS().m_TP <= 7, &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::mweakTwoResponderLower2Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderLower2Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "weakTwoResponderLower2";
    return mGo(name, mweakTwoResponderLower2Logic(marks), &CLebenComputeSituation::mweakTwoResponderLowerCheapestCall,
               &CLebenComputeSituation::mweakTwoResponderLower3Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderLower3Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "weakTwoResponderLower3";
    return mGo(name, mS().m_TP >= 16, &CLebenComputeSituation::m2NTCall,
               &CLebenComputeSituation::mweakTwoResponderLower4Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderHigherCheapestCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderHigherCheapest";
    const int suit = mHigherSuit(mWeakTwoStrain(3));
    return mTerminal(name, suit == NO_SUIT ? PASS : BID(2, static_cast<eSuit>(suit)));
}

int CLebenComputeSituation::mweakTwoResponderHigherJumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderHigherJump";
    const int suit = mHigherSuit(mWeakTwoStrain(3));
    return mTerminal(name, suit == NO_SUIT ? PASS : BID(3, static_cast<eSuit>(suit)));
}

int CLebenComputeSituation::mweakTwoResponder4MajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponder4Major";
    return mTerminal(name, BID(4, mS().m_longerMajor));
}

int CLebenComputeSituation::mweakTwoResponderHigher5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderHigher5";
    const int weak = mWeakTwoCall(3);
    // Adding 16 moves a bid up one level in the same strain, so two hearts becomes three hearts.
    // The mIsBid test keeps a call that was no bid from being raised the same way.
    return mTerminal(name, mIsBid(weak) ? weak + 16 : PASS);
}

int CLebenComputeSituation::mweakTwoResponderLowerCheapestCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderLowerCheapest";
    const int suit = mLowerSuit(mWeakTwoStrain(3));
    return mTerminal(name, suit == NO_SUIT ? PASS : BID(3, static_cast<eSuit>(suit)));
}

int CLebenComputeSituation::mweakTwoResponderLower4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderLower4";
    const int suit = mLowerSuit(mWeakTwoStrain(3));
    if (suit == NO_SUIT) return mTerminal(name, PASS);
    // mLowerSuit gives hearts only over two spades, and there the cue bid of three spades stands
    // for them; a minor jumps to the four level.
    return mTerminal(name, suit == HEARTS ? THREE_SPADES : BID(4, static_cast<eSuit>(suit)));
}

// ---- The doubler's rebid -----------------------------------------------------------------

bool CLebenComputeSituation::mweakTwoOpenersRebid2NTLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP;
    // TP of 20 or 21 counts only when the weak call was two spades or higher; below that 22 is
    // needed. A six-card major is then enough, while a six-card minor needs 24.
    if (tp < 20 || (tp < 22 && mWeakTwoCall(5) < TWO_SPADES)) return false;
    for (int suit : {SPADES, HEARTS})
        if (mLen(suit) >= 6 && !s.m_opponentSuits[suit]) return true;
    if (tp <= 23) return false;
    for (int suit : {CLUBS, DIAMONDS})
        if (mLen(suit) >= 6 && !s.m_opponentSuits[suit]) return true;
    return false;
}

int CLebenComputeSituation::mweakTwoOpenersRebidCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "weakTwoOpenersRebid";
    return mGo(name, mS().m_callBack2 == TWO_NOTRUMPS, &CLebenComputeSituation::mweakTwoOpenersRebid2NTCall,
               &CLebenComputeSituation::mweakTwoOpenersRebid2Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoOpenersRebid2NTCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "weakTwoOpenersRebid2NT";
    return mGo(name, mweakTwoOpenersRebid2NTLogic(marks), &CLebenComputeSituation::mweakTwoOpenersRebid2NTStrongCall,
               &CLebenComputeSituation::mweakTwoOpenersRebid2NTPassOr3CCall, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoOpenersRebid2Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "weakTwoOpenersRebid2";
    const int weak = mWeakTwoCall(5);
    return mGo(name, mIsBid(weak) && mS().m_callBack2 == weak + 16,
               &CLebenComputeSituation::mweakTwoOpenersRebidCueBidCall, &CLebenComputeSituation::mdummyCall, marks,
               recordPath, path);
}

// Three clubs is the routine answer, and mweakTwoResponderRebid2NTCall recognises it by that exact
// bid, reading any other call as the strong answer. The two must change together.
int CLebenComputeSituation::mweakTwoOpenersRebid2NTPassOr3CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoOpenersRebid2NTPassOr3C";
    return mTerminal(name, mRhoBid() ? mPenaltyDoubleAnswer() : THREE_CLUBS);
}

int CLebenComputeSituation::mweakTwoOpenersRebid2NTStrongCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoOpenersRebid2NTStrong";
    mEnterNode(name);
    // Suits are tried from spades down and the first with five cards wins, even if a lower one is
    // longer. Clubs are bid at the four level, since three clubs would be taken for the routine
    // answer.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (mLen(suit) >= 5 && !mS().m_opponentSuits[suit] && mBid(suit) != 0 && mBid(suit) < FOUR_HEARTS)
            return suit == CLUBS ? FOUR_CLUBS : mBid(suit);
    if (!mRhoBid()) return PASS;
    return Strain(mS().m_callBack1) == NOTRUMP || m_penaltyDouble ? DBL : PASS;
}

int CLebenComputeSituation::mweakTwoOpenersRebidCueBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoOpenersRebidCueBid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool majors = mLen(HEARTS) >= 4 && mLen(SPADES) >= 4;
    if (majors && s.m_TP >= 18 && mBid(DIAMONDS) != 0 && mBid(DIAMONDS) < FOUR_HEARTS) return FOUR_DIAMONDS;
    // The double gives partner another turn, so with both majors a pass leaves the choice of suit
    // to partner. The strong hand is tested first and prefers four diamonds.
    if (s.m_callBack1 == DBL && majors) return PASS;
    if (mLen(HEARTS) >= 4 && mBidAtMost(HEARTS, THREE_HEARTS)) return THREE_HEARTS;
    if (mLen(SPADES) >= 4 && mBidAtMost(SPADES, THREE_SPADES)) return THREE_SPADES;
    const int d = s.m_holding[DIAMONDS], dl = mLen(DIAMONDS);
    // A guard in diamonds: four cards, the ace, the king with one more or the queen with two more.
    // K 5 passes, a bare king does not.
    const bool diamonds = dl >= 4 || d > 4095 || (d >= 2048 && dl >= 2) || (d >= 1024 && dl >= 3);
    if (diamonds && mBidAtMost(NOTRUMP, THREE_NOTRUMPS)) return THREE_NOTRUMPS;
    if (majors && mBidAtMost(HEARTS, FOUR_HEARTS)) return FOUR_HEARTS;
    // With no opposing bid, a pass could end the auction in the cue bid, so four clubs is the last
    // resort.
    if (!mRhoBid()) return FOUR_CLUBS;
    return Strain(s.m_callBack1) == NOTRUMP || m_penaltyDouble ? DBL : PASS;
}

// ---- The advancer's rebid -----------------------------------------------------------------

bool CLebenComputeSituation::mweakTwoResponderRebidCueBidLogic(CTestMarks&) const
{
    return mS().m_TP >= 32 && (mJointLen(HEARTS) >= 8 || mJointLen(SPADES) >= 8);
}

int CLebenComputeSituation::mweakTwoResponderRebidCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "weakTwoResponderRebid";
    return mGo(name, mS().m_numCalls >= 4 && mS().m_callBack4 == TWO_NOTRUMPS,
               &CLebenComputeSituation::mweakTwoResponderRebid2NTCall, &CLebenComputeSituation::mweakTwoResponderRebid2Call,
               marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderRebid2NTCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "weakTwoResponderRebid2NT";
    return mGo(name, mS().m_callBack2 == THREE_CLUBS, &CLebenComputeSituation::mweakTwoResponderRebid2NT_3CCall,
               &CLebenComputeSituation::mweakTwoResponderRebid2NTStrongCall, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderRebid2NT_3CCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "weakTwoResponderRebid2NT_3C";
    return mGo(name, mRhoBid(), &CLebenComputeSituation::mweakTwoResponderRebid2NT_3C_OvercallCall,
               &CLebenComputeSituation::mweakTwoResponderRebid2NT_3C_2Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderRebid2Call(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "weakTwoResponderRebid2";
    const int weak = mWeakTwoCall(7);
    return mGo(name, mIsBid(weak) && mS().m_callBack4 == weak + 16,
               &CLebenComputeSituation::mweakTwoResponderRebidCueBidCall, &CLebenComputeSituation::mdummyCall, marks,
               recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderRebidCueBidCall(CTestMarks& marks, bool const& recordPath,
                                                             std::string& path) const
{
    static const std::string name = "weakTwoResponderRebidCueBid";
    return mGo(name, mweakTwoResponderRebidCueBidLogic(marks), &CLebenComputeSituation::mslamFlowchartCall,
               &CLebenComputeSituation::mweakTwoResponderRebidCueBid2Call, marks, recordPath, path);
}

int CLebenComputeSituation::mweakTwoResponderRebid2NT_3C_2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderRebid2NT_3C_2";
    mEnterNode(name);
    const int weak = mWeakTwoStrain(7);
    // TP of 16 or more repeats the weak suit as a cue bid. From 6 up, a four-card suit above the
    // weak two is shown, lowest first; this is the hand of 6 to 9 that
    // mweakTwoResponderHigher2Call sent through 2NT.
    if (mS().m_TP >= 16 && weak != NO_SUIT && mBid(weak) != 0) return mBid(weak);
    if (mS().m_TP >= 6)
        for (int suit = weak + 1; suit <= SPADES; ++suit)
            if (mLen(suit) >= 4) return mBid(suit);
    // The longest suit below the weak two's, the higher on equal length.
    int longest = NO_SUIT;
    for (int suit = std::min(weak, 4) - 1; suit >= CLUBS; --suit)
        if (longest == NO_SUIT || mLen(suit) > mLen(longest)) longest = suit;
    // Three clubs is already on the table, so with clubs longest a pass plays there. Over two
    // spades, TP 5 with five diamonds as the longest suit comes out as three diamonds.
    if (longest == NO_SUIT || longest == CLUBS) return PASS;
    return mBid(longest);
}

int CLebenComputeSituation::mweakTwoResponderRebid2NT_3C_OvercallCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderRebid2NT_3C_Overcall";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_TP <= 15) return mPenaltyDoubleAnswer();
    for (int suit : {HEARTS, SPADES})
        if (mLen(suit) >= 4 && !s.m_opponentSuits[suit] && mBidAtMost(suit, THREE_SPADES)) return mBid(suit);
    const int weak = mWeakTwoStrain(7);
    if (weak != NO_SUIT && mBidAtMost(weak, THREE_SPADES)) return mBid(weak);
    int shown = 0, their = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_opponentSuits[suit]) {
            ++shown;
            their = suit;
        }
    // The stopper is tested only when exactly one opposing suit was shown. The short circuit also
    // keeps NO_SUIT from being used as an index when there was none.
    const bool stopped = shown != 1 || mTopCardStopper(their);
    if (stopped && mBidAtMost(NOTRUMP, THREE_NOTRUMPS)) return THREE_NOTRUMPS;
    return mPenaltyDoubleAnswer();
}

int CLebenComputeSituation::mweakTwoResponderRebid2NTStrongCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderRebid2NTStrong";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int weak = mWeakTwoStrain(7);
    const eSuit d = Strain(s.m_callBack2);
    const bool withD = d <= SPADES && mLen(d) >= 2;
    if (s.m_TP >= 16) {
        // Two cards in partner's suit count as support and allow the cue bid. Without them the
        // longest other biddable suit of four or more is shown, the lowest on equal length.
        if (withD && weak != NO_SUIT && mBidAtMost(weak, FOUR_SPADES)) return mBid(weak);
        int most = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != weak && mBidAtMost(suit, FOUR_SPADES)) most = std::max(most, mLen(suit));
        if (most >= 4)
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != weak && mBidAtMost(suit, FOUR_SPADES) && mLen(suit) == most) return mBid(suit);
    }
    const int joint = mJointTP();
    if (d == HEARTS || d == SPADES) {
        if (joint >= 26 && withD && mBidAtMost(d, FOUR_SPADES)) return mBid(d);
    } else if (d <= DIAMONDS) {
        // In a minor, a joint TP of 28 goes to the five level and 26 or 27 raises only to the next
        // available bid. At 25 or less the hand stops here; 26 or more without support falls on to
        // the notrump test.
        if (joint >= 28 && withD && mBidAtMost(d, BID(5, d))) return BID(5, d);
        if (joint >= 26 && withD && mBidAtMost(d, BID(4, d))) return mBid(d);
        if (joint <= 25) return mPenaltyDoubleAnswer();
    }
    if (joint >= 26 && weak != NO_SUIT && mBidAtMost(NOTRUMP, THREE_NOTRUMPS)) {
        const int h = s.m_holding[weak], length = mLen(weak);
        if ((h & kAce) != 0 || (h > 2047 && length >= 2) || (h > 1023 && length >= 3)) return THREE_NOTRUMPS;
    }
    return mPenaltyDoubleAnswer();
}

int CLebenComputeSituation::mweakTwoResponderRebidCueBid2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "weakTwoResponderRebidCueBid2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    for (int suit : {HEARTS, SPADES})
        if (mJointLen(suit) >= 8 && s.m_partnerLength[suit].m_min >= 4 && mBidAtMost(suit, FOUR_SPADES))
            return mBid(suit);
    if (mLen(SPADES) >= 4 && mBidAtMost(SPADES, THREE_SPADES)) return THREE_SPADES;
    if (mRhoBid()) return m_penaltyDouble ? DBL : PASS;
    // No fit was found above, so the reply to three spades turns on hearts: five or more go to
    // game there, four or fewer settle for three notrumps.
    if (s.m_callBack2 == THREE_SPADES) return mLen(HEARTS) < 5 ? THREE_NOTRUMPS : FOUR_HEARTS;
    for (int suit : {HEARTS, SPADES})
        if (mLen(suit) >= 5 && mBid(suit) != 0) return mBid(suit);
    return PASS;
}

// The Slam compute walk: the intro, the root and the placement before cue
// bids, the grand slam force, the voluntary five of a major and the control
// ask; control-showing cue bids; ace, keycard and king asks and the slam level.
#include <algorithm>
#include <iterator>

#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/conventional/convresp.h"

namespace {

// Sixteen codes per level keep bids in auction order, so calls can be compared as plain integers,
// and adding or subtracting 16 moves a bid one level in the same strain. Five hearts is 5 * 16 + 2
// = 82 and six hearts is 98.
int Bid(int level, int strain) { return level * 16 + strain; }
// Pass, double and an invalid call have no strain and give NO_SUIT, so comparing the result with
// an agreed suit fails for them instead of matching by accident.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }

// Honour bits of a holding, highest card in the highest bit. That order lets code compare a whole
// holding at once: below kKing means neither ace nor king, below kAce means no ace, whatever small
// cards are present.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024;

// How welcome the player's own length in a suit of an eight-card fit is, by
// that length: a 4-4 fit first, a 5-3 fit last.
constexpr int kDesirabilityOfSuitLength[9] = {3, 2, 1, 0, 4, 0, 1, 2, 3};

// Only meaningful when the combined length is eight, since the table pairs a length with its
// complement: 4 scores 4, 6 or 2 scores 1, 5 or 3 scores 0. Lengths beyond the table score 0
// rather than read outside it.
int Desirability(int length) { return length >= 0 && length <= 8 ? kDesirabilityOfSuitLength[length] : 0; }

}  // namespace

CSlamComputeSituation::CSlamComputeSituation(CBiddingSituation const& situation)
    : CChartComputeSituation(situation), m_view(situation), m_biddingSituation(situation)
{
}

// The root and the nodes below it read both m_view and the controls and trump suit filled by
// mComputeIntro, so both intros run first. After that each Call method enters its node, lets
// mBranch turn a yes or no question, often a Logic method, into the choice of child, and a leaf
// returns the call up the chain.
int CSlamComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    m_view.mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Fills the state that the later nodes share: own controls by suit, the trump suit and a zero
// trick estimate. It writes members although it is const, so results depend on this having run for
// the current hand before any node is asked.
void CSlamComputeSituation::mComputeIntro(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int A = mA();
    m_estimatedTricks = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const bool ace = mHolds(suit, kAce), king = mHolds(suit, kKing);
        // A void stops the first round of a side suit by ruffing, but in the agreed suit nothing
        // can ruff, so only the ace counts there. A void sets first-round control without setting
        // second-round control.
        m_ownFirstRoundControl[suit] = suit == A ? ace : ace || s.m_length[suit] == 0;
        // The same rule one round later: a singleton counts in a side suit, while in the agreed
        // suit only the king does. An ace without the king or a singleton leaves this false.
        m_ownSecondRoundControl[suit] = suit == A ? king : king || s.m_length[suit] == 1;
    }

    // Shown lengths; in the minors the combined length when it is smaller.
    int W[4];
    // Indexed by suit, 0 to 3. The minimum keeps a minor from qualifying on shown length when the
    // combined count says less: shown 8 but combined 7 gives 7 and fails the test for eight.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        W[suit] = s.m_jointLength[suit].m_min;
        if (suit <= DIAMONDS) W[suit] = std::min(W[suit], mC(suit));
    }
    // Four stages, each only while nothing is chosen: majors on shown
    // lengths, majors with the own cards (ties to hearts), then the minors.
    int ts = NO_SUIT;
    // Hearts replace spades here only when strictly longer, so equal shown fits go to spades, the
    // opposite of the next stage. With 8 and 8 shown the choice is spades; with 8 and 9 it is
    // hearts.
    if (W[SPADES] > 7) ts = SPADES;
    if (W[HEARTS] > 7 && W[HEARTS] > W[SPADES]) ts = HEARTS;
    if (ts == NO_SUIT) {
        if (mC(SPADES) > 7) ts = SPADES;
        if (mC(HEARTS) > 7 && mC(HEARTS) >= mC(SPADES)) ts = HEARTS;
    }
    // The minors are looked at only when neither major reached eight cards by either measure. In
    // both minor stages clubs must be strictly longer, so equal lengths go to diamonds.
    if (ts == NO_SUIT) {
        if (W[DIAMONDS] > 7) ts = DIAMONDS;
        if (W[CLUBS] > 7 && W[CLUBS] > W[DIAMONDS]) ts = CLUBS;
    }
    if (ts == NO_SUIT) {
        if (mC(DIAMONDS) > 7) ts = DIAMONDS;
        if (mC(CLUBS) > 7 && mC(CLUBS) > mC(DIAMONDS)) ts = CLUBS;
    }
    if (ts != NO_SUIT) {
        // The other suit of the same rank when it is longer, or the better split of two eight-card fits.
        const int other = ts ^ 1;
        // Runs after every stage, so it can overturn a choice made on shown lengths. Example:
        // hearts chosen with eight combined and five in hand score 0, spades with eight combined
        // and four in hand score 4, so spades become trumps.
        if (mC(other) > mC(ts) ||
            (mC(other) == 8 && mC(ts) == 8 && Desirability(s.m_length[other]) > Desirability(s.m_length[ts])))
            ts = other;
    }
    // This is the suit the ace asks and slam bids use. It is worked out separately from mA(), the
    // agreed suit used by the cue bids, so the two may differ and one must not be swapped for the
    // other without checking the node.
    m_trumpSuit = static_cast<eSuit>(ts);
}

bool CSlamComputeSituation::mOpponentsBidLast() const { return mS().m_highestBid != 0 && !mS().m_weHoldContract; }

// ---------------------------------------------------------------------------
// Counts

int CSlamComputeSituation::mQuickLosers() const
{
    CBiddingSituation const& s = mS();
    int Q = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int len = s.m_length[suit], h = s.m_holding[suit], pMax = s.m_partnerLength[suit].m_max;
        if (len > 1 && h < kKing && pMax > 1 && mPM().m_firstRoundControl[suit] == KNOWLEDGE_NO &&
            mPM().m_secondRoundControl[suit] == KNOWLEDGE_NO)
            Q += 2;
        else if (len > 0 && h < kAce && pMax > 0 && mPM().m_firstRoundControl[suit] == KNOWLEDGE_NO)
            Q += 1;
    }
    return Q;
}

// The cautious counterpart of mQuickLosers: a control counts as missing until partner has shown
// it, so unknown is treated like denied. For the same suit this is therefore at least the quick
// loser count, and a total of 0 here implies no quick losers either.
int CSlamComputeSituation::mUncontrolled(int suit) const
{
    CBiddingSituation const& s = mS();
    const int len = s.m_length[suit], h = s.m_holding[suit], pMax = s.m_partnerLength[suit].m_max;
    // Nothing can be lost on the first round if either hand is void or either side has first-round
    // control.
    if (len == 0 || h >= kAce || pMax == 0 || mPM().m_firstRoundControl[suit] == KNOWLEDGE_YES) return 0;
    // Two rounds are open only if both hands can follow twice and neither the king nor a shown
    // second-round control is there. With three small cards opposite a possible doubleton the
    // result is 2; with a singleton in hand it is 1.
    return len > 1 && h < kKing && pMax > 1 && mPM().m_secondRoundControl[suit] != KNOWLEDGE_YES ? 2 : 1;
}

int CSlamComputeSituation::mUncontrolled() const
{
    int U = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) U += mUncontrolled(suit);
    return U;
}

// Counts first-round controls shown by partner that add to the hand. A suit where the player has
// the ace is left out, as is one where partner must be void, since no ace can be there. Callers
// add 2 per control to m_PTX2, so a test for more than 25 means at least 26, twice thirteen.
int CSlamComputeSituation::mUsefulAces() const
{
    int Z = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mPM().m_firstRoundControl[suit] == KNOWLEDGE_YES && !mHolds(suit, kAce) &&
            mS().m_partnerLength[suit].m_max > 0)
            ++Z;
    return Z;
}

// Adds up tricks suit by suit. It needs an agreed suit, because A indexes the length arrays, and
// it takes the first round of each side suit for granted by starting from 1. Callers therefore run
// it only after finding no uncontrolled side suit.
int CSlamComputeSituation::mEstimateTricks(bool undoubledVariant) const
{
    CBiddingSituation const& s = mS();
    const int A = mA();
    const int lenA = s.m_length[A], pMinA = s.m_partnerLength[A].m_min;
    int E = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int len = s.m_length[suit], pMin = s.m_partnerLength[suit].m_min, pMax = s.m_partnerLength[suit].m_max;
        const bool f2 = m_ownSecondRoundControl[suit] || mPM().m_secondRoundControl[suit] == KNOWLEDGE_YES;
        if (suit == A) {
            // With undoubledVariant set, the trump suit counts at full length only if the queen is
            // held, shown, or made unnecessary by ten combined trumps. The ask for trump honours
            // passes false, because there the trump holding is still to be found out.
            if (!undoubledVariant || mHolds(A, kQueen) || mPM().m_trumpQueen == KNOWLEDGE_YES || mC(A) > 9)
                E += std::max(len, pMin);
            else
                E = -50;
        } else if (pMin > 1 && len > 1) {
            // A side suit runs for its longer length only with eight cards, second-round control
            // and either the queen or ten cards. Five opposite a shown four, with the king and
            // queen, gives 5; without the queen the nine cards give just 2.
            if (mC(suit) > 7 && f2)
                E += mHolds(suit, kQueen) || mC(suit) > 9 ? std::max(len, pMin) : 2;
            else
                E += 1 + (f2 ? 1 : 0);
        } else if (len > 0) {
            // Here the player has at least one card and one of the hands may be short, so the suit
            // is worth 1, plus at most one more. A void in hand skips this branch and adds
            // nothing.
            E += 1;
            if (mHolds(suit, kKing))
                E += 1;
            else if (len <= 1 && mPM().m_firstRoundControl[suit] == KNOWLEDGE_YES && lenA <= pMinA)
                E += 1;
            else if ((mPM().m_secondRoundControl[suit] == KNOWLEDGE_YES || pMax <= 1) && (pMin > 1 || lenA >= pMinA))
                E += 1;
        }
    }
    return E;
}

// Fails only on a denial: a second-round control that is merely unknown still passes. With
// sideSuitsOnly the agreed suit is left out, for the caller that is about to ask about trump
// honours.
bool CSlamComputeSituation::mNoDeniedSecondRound(bool sideSuitsOnly) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (sideSuitsOnly && suit == mA()) continue;
        if (!m_ownSecondRoundControl[suit] && mPM().m_secondRoundControl[suit] == KNOWLEDGE_NO) return false;
    }
    return true;
}

int CSlamComputeSituation::mAces() const
{
    int a = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) a += mHolds(suit, kAce) ? 1 : 0;
    return a;
}

int CSlamComputeSituation::mKings() const
{
    int k = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) k += mHolds(suit, kKing) ? 1 : 0;
    return k;
}

// The king of the agreed suit counts like a fifth ace. With no agreed suit this equals mAces(), so
// callers change their target from 5 to 4 in that case.
int CSlamComputeSituation::mKeycards() const { return mAces() + (mA() != NO_SUIT && mHolds(mA(), kKing) ? 1 : 0); }

// ---------------------------------------------------------------------------
// Root and placement before cue bids

int CSlamComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    mEnterNode(name);
    const int t1 = mS().m_typeBack2;
    const bool answer = t1 == 18 || t1 == 65 || t1 == 66 || t1 == 97 || mS().m_typeBack4 == 18;
    return mBranch(answer, recordPath, path) ? mConvrespFlowchartCall(marks, recordPath, path)
                                             : mOldRootCall(marks, recordPath, path);
}

// The answers to the partnership's asks are the conventional continuations'.
int CSlamComputeSituation::mConvrespFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvrespFlowchart";
    mEnterNode(name);
    return CConvrespComputeSituation(mS()).mCompute(marks, recordPath, path);
}

// Stands in a suit contract with at least eight combined cards once redoubling is allowed, which
// means the opponents have just doubled it. The strain test keeps notrump out and also keeps the
// index given to mC within the four suits.
bool CSlamComputeSituation::mOldRootLogic(CTestMarks&) const
{
    const int last = mS().m_highestBid;
    return mIsBid(last) && last % 16 <= SPADES && mS().m_redoubleAllowed && mC(last % 16) > 7;
}

int CSlamComputeSituation::mOldRootCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldRoot";
    mEnterNode(name);
    return mBranch(mOldRootLogic(marks), recordPath, path) ? mPassCall(marks, recordPath, path)
                                                           : mUseGerberCall(marks, recordPath, path);
}

int CSlamComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    mEnterNode(name);
    return PASS;
}

// Four calls back is the player's own previous turn. If that was Stayman or Gerber, the ace ask
// runs through the club route; every other auction goes on to the trump fit questions.
int CSlamComputeSituation::mUseGerberCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UseGerber";
    mEnterNode(name);
    const int t3 = mS().m_typeBack4;
    return mBranch(t3 == TYPE_STAYMAN || t3 == TYPE_GERBER, recordPath, path)
               ? mGerberYetCall(marks, recordPath, path)
               : mKestorCheckBlackwoodYetCall(marks, recordPath, path);
}

int CSlamComputeSituation::mKestorCheckBlackwoodYetCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "KestorCheckBlackwoodYet";
    mEnterNode(name);
    // The answer is fixed at no, so this node has a single way out. It still goes through mBranch,
    // as the other questions do, and the result is ignored.
    mBranch(false, recordPath, path);
    return mUndoubledCall(marks, recordPath, path);
}

// Asks whether the final level is already clear, so that no ask or cue bid is needed.
// mKnowBestCall repeats these tests to pick the call, so a condition changed here has to be
// changed there too, or a yes may end in the wrong contract.
bool CSlamComputeSituation::mUndoubledLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int A = mA();
    if (A == NO_SUIT || mC(A) <= 7) return false;
    const int Q = mQuickLosers();
    // Two certain losers rule out twelve tricks. With one certain loser the level is clear if the
    // auction is already past five of the suit, or if nothing else is open, which makes it exactly
    // six.
    if (Q > 1) return true;
    if (Q == 1 && s.m_highestBid > Bid(5, A)) return true;
    const int U = mUncontrolled();
    if (Q == 1 && U == 1) return true;
    // mKnowBestCall reads this member, so it is cleared before the exits that reach no estimate.
    m_estimatedTricks = 0;
    // From here on only a grand slam is in question, which needs every first round covered and the
    // second round of trumps held or shown.
    if (U > 0) return false;
    if (!m_ownSecondRoundControl[A] && mPM().m_secondRoundControl[A] != KNOWLEDGE_YES) return false;
    m_estimatedTricks = mEstimateTricks(true);
    if (m_estimatedTricks > 12) return true;
    // When the lowest legal bid is already six of the suit there is no room left to ask, so 37
    // combined points with no second-round control denied are accepted instead of an exact trick
    // count.
    if (mJointTP() > 36 && mNoDeniedSecondRound(false) && s.m_lowestBid == Bid(6, A)) return true;
    return s.m_PTX2 + 2 * mUsefulAces() > 25;
}

int CSlamComputeSituation::mUndoubledCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Undoubled";
    mEnterNode(name);
    return mBranch(mUndoubledLogic(marks), recordPath, path) ? mKnowBestCall(marks, recordPath, path)
                                                             : mCheckGrandSlamForceCall(marks, recordPath, path);
}

// Turns the clear cases into a call. A judgement that returns something other than INVALID_BID
// wins outright. Otherwise the losers set the highest level worth bidding, and beyond it the
// player doubles or passes if the opponents bid last, or signs off if they did not.
int CSlamComputeSituation::mKnowBestCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "KnowBest";
    mEnterNode(name);
    const int A = mA();
    const int judged = mJudgeSlamInGivenSuit(marks, static_cast<eSuit>(A));
    if (judged != INVALID_BID) return judged;

    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    const bool theirs = mOpponentsBidLast();
    const int cheap = mCheap(A);
    const int DP = s.m_doubleAllowed ? DBL : PASS;
    // Signing off means passing if the last bid is already in the agreed suit, otherwise bidding
    // that suit as cheaply as possible.
    const int SO = StrainOf(last) == A ? PASS : cheap;
    const int Q = mQuickLosers(), U = mUncontrolled(), E = m_estimatedTricks;
    // Passes when the auction already stands at seven of the suit or higher, so the bid is not
    // made when it would be insufficient.
    auto grand = [&] { return last >= Bid(7, A) ? PASS : Bid(7, A); };
    // Handled apart because 7 - Q below would give level zero or less; the count can reach 8.
    if (Q > 6) return theirs ? DP : SO;
    // Q losers leave 13 - Q tricks, which is level 7 - Q. With two losers and hearts agreed the
    // limit is 5H, 82. If they bid 5S, the cheapest heart bid is 6H, 98, which is over the limit,
    // so the choice is double or pass.
    if (Q >= 2) return cheap > Bid(7 - Q, A) && theirs ? DP : SO;
    if (Q == 1 && last > Bid(5, A)) return cheap > Bid(6, A) && theirs ? DP : SO;
    if (Q == 1 && U == 1) {
        if (cheap > Bid(6, A) && theirs) return DP;
        return last >= Bid(6, A) ? PASS : Bid(6, A);
    }
    // The same thresholds as in mUndoubledLogic, reading the estimate that method has just stored.
    // Running this node without it would use an old or zero estimate.
    if (E > 12 || s.m_PTX2 + 2 * mUsefulAces() > 25) return grand();
    if (U == 0 && mJointTP() > 36 && mNoDeniedSecondRound(false) && s.m_lowestBid == Bid(6, A)) return grand();
    return SO;
}

// Decides whether five notrump should ask partner about trump honours. Everything outside trumps
// must already be controlled, the strength must be enough for thirteen tricks, and the honours
// held must leave something to ask about.
bool CSlamComputeSituation::mCheckGrandSlamForceLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int A = mA();
    if (!mCardOn(GSF_CONVENTION) || s.m_typeBack2 == 63 || A == NO_SUIT || mC(A) <= 7) return false;
    const bool ace = mHolds(A, kAce), king = mHolds(A, kKing), queen = mHolds(A, kQueen);
    const int top = (ace ? 1 : 0) + (king ? 1 : 0) + (queen ? 1 : 0);
    // With all three top honours there is nothing to ask, and with none the ask is not used.
    if (top == 0 || top == 3) return false;
    // Five notrump lies directly below six clubs, so clubs leave no spare answer under six and
    // only a single honour qualifies. Diamonds have one step more, so just the holding of ace and
    // king without the queen is excluded.
    if (A == CLUBS && top != 1) return false;
    if (A == DIAMONDS && ace && king && !queen) return false;
    // Zero means no legal notrump bid. A cheapest notrump bid at the six level or higher also ends
    // the ask, since five notrump itself must still be available.
    if (mCheap(NOTRUMP) == 0 || mCheap(NOTRUMP) > FIVE_NOTRUMPS) return false;
    if (m_view.mOwnCallTyped(TYPE_ACE_ASK)) return false;

    // Only the trump suit may hold the missing controls.
    int zPrime = ace ? 0 : 1;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != A && mPM().m_firstRoundControl[suit] == KNOWLEDGE_YES && !mHolds(suit, kAce) &&
            s.m_partnerLength[suit].m_max > 0)
            ++zPrime;
    const int lenA = s.m_length[A], pMaxA = s.m_partnerLength[A].m_max;
    // If partner has denied the trump controls the player lacks, a trump loser is certain and
    // asking is pointless. The two tests mirror the two loser and one loser cases of mQuickLosers,
    // for trumps alone.
    if (lenA > 1 && !ace && !king && pMaxA > 1 && mPM().m_firstRoundControl[A] == KNOWLEDGE_NO &&
        mPM().m_secondRoundControl[A] == KNOWLEDGE_NO)
        return false;
    if (lenA > 0 && !ace && pMaxA > 0 && mPM().m_firstRoundControl[A] == KNOWLEDGE_NO) return false;
    // The total can equal the trump share only if every side suit contributes 0.
    if (mUncontrolled() != mUncontrolled(A)) return false;

    // The estimate does not demand the trump queen, and the next test ignores the second round of
    // trumps, because those are the cards being asked about.
    m_estimatedTricks = mEstimateTricks(false);
    if (m_estimatedTricks > 12) return true;
    if (mJointTP() > 36 && mNoDeniedSecondRound(true)) return true;
    return s.m_PTX2 + 2 * zPrime > 25;
}

int CSlamComputeSituation::mCheckGrandSlamForceCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "CheckGrandSlamForce";
    mEnterNode(name);
    return mBranch(mCheckGrandSlamForceLogic(marks), recordPath, path)
               ? mBidGrandSlamForceCall(marks, recordPath, path)
               : mCheckVoluntaryFiveMajorCall(marks, recordPath, path);
}

int CSlamComputeSituation::mBidGrandSlamForceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidGrandSlamForce";
    mEnterNode(name);
    return FIVE_NOTRUMPS;
}

// The raise to five asks about one problem suit, so it needs a major with eight combined cards,
// first-round control of the other three suits between the hands, and a problem suit where the
// player has neither control.
bool CSlamComputeSituation::mCheckVoluntaryFiveMajorLogic(CTestMarks&) const
{
    const int A = mA();
    const int X = m_view.m_uncontrolledSuit;
    if (!mCardOn(VOLUNTARY_CONVENTION) || X == NO_SUIT || A == NO_SUIT || !IsMajor(A) || mC(A) <= 7) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != X && !m_ownFirstRoundControl[suit] && mPM().m_firstRoundControl[suit] != KNOWLEDGE_YES)
            return false;
    // Partner's holding must still be open: if a control is shown the question is answered, and if
    // both are denied two losers are known. Denying only one of them leaves something to ask.
    const eKnowledge first = mPM().m_firstRoundControl[X], second = mPM().m_secondRoundControl[X];
    if (m_ownFirstRoundControl[X] || m_ownSecondRoundControl[X] || first == KNOWLEDGE_YES ||
        second == KNOWLEDGE_YES || (first == KNOWLEDGE_NO && second == KNOWLEDGE_NO))
        return false;
    // Five must be a free choice. With hearts agreed and 4D on the table, 4H was still possible,
    // so 5H is a jump. If 4H is already the last bid, raising it counts too, unless a cue bid has
    // been made. If 5H is merely the cheapest heart bid, it would not carry the message.
    const int cheap = mCheap(A);
    return (cheap != 0 && cheap <= Bid(4, A)) || (mS().m_highestBid == Bid(4, A) && !m_view.m_cuebidMade);
}

int CSlamComputeSituation::mCheckVoluntaryFiveMajorCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "CheckVoluntaryFiveMajor";
    mEnterNode(name);
    return mBranch(mCheckVoluntaryFiveMajorLogic(marks), recordPath, path)
               ? mVoluntaryFiveMajorCall(marks, recordPath, path)
               : mCheckControlAskCall(marks, recordPath, path);
}

int CSlamComputeSituation::mVoluntaryFiveMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "VoluntaryFiveMajor";
    mEnterNode(name);
    return Bid(5, mA());
}

// The ask names the single suit lacking either a first-round or a second-round control between the
// two hands. With two such suits the bid could not cover both, and with none there is nothing to
// ask, so the count must be exactly one.
bool CSlamComputeSituation::mCheckControlAskLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mCardOn(CAB_CONVENTION) || !m_view.m_oppsSilent) return false;
    int X = NO_SUIT, count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if ((!m_ownFirstRoundControl[suit] && mPM().m_firstRoundControl[suit] != KNOWLEDGE_YES) ||
            (!m_ownSecondRoundControl[suit] && mPM().m_secondRoundControl[suit] != KNOWLEDGE_YES)) {
            X = suit;
            ++count;
        }
    if (count != 1) return false;
    // The suit must not look natural: nobody has bid it and the player has not promised three
    // cards there. Partner must have said nothing about either control.
    if (!s.m_unbid[X] || s.m_ownLength[X].m_min > 2 || mPM().m_firstRoundControl[X] != KNOWLEDGE_UNKNOWN ||
        mPM().m_secondRoundControl[X] != KNOWLEDGE_UNKNOWN)
        return false;
    // Over five spades only five notrump remains below six clubs, so this ask nearly commits to
    // slam and needs 38 combined points.
    if (X == SPADES && m_trumpSuit == CLUBS && mJointTP() < 38) return false;
    const int cheap = mCheap(X);
    if (cheap == 0) return false;
    // Normally the bid at the five level must be a jump, with the suit still available lower down,
    // or it could be mistaken for something else. After partner opens four of a major, the
    // cheapest bid may itself be at the five level, so equality is accepted.
    if (s.m_typeBack2 == TYPE_OPENING_BID && (s.m_callBack2 == FOUR_HEARTS || s.m_callBack2 == FOUR_SPADES))
        return cheap <= Bid(5, X);
    return cheap < Bid(5, X);
}

int CSlamComputeSituation::mCheckControlAskCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckControlAsk";
    mEnterNode(name);
    return mBranch(mCheckControlAskLogic(marks), recordPath, path) ? mControlAskCall(marks, recordPath, path)
                                                                   : mCheckAlreadyCuebidCall(marks, recordPath, path);
}

int CSlamComputeSituation::mControlAskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ControlAsk";
    mEnterNode(name);
    // Repeats the search of mCheckControlAskLogic, which has made sure that exactly one suit fits,
    // so the first hit is that suit. Keep the two conditions identical.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if ((!m_ownFirstRoundControl[suit] && mPM().m_firstRoundControl[suit] != KNOWLEDGE_YES) ||
            (!m_ownSecondRoundControl[suit] && mPM().m_secondRoundControl[suit] != KNOWLEDGE_YES))
            return Bid(5, suit);
    return PASS;
}

// ---------------------------------------------------------------------------
// Cue bids

bool CSlamComputeSituation::mCueable(int suit) const
{
    CMeaning const& om = mOM();
    return (m_ownFirstRoundControl[suit] && om.m_firstRoundControl[suit] == KNOWLEDGE_UNKNOWN) ||
           (m_ownSecondRoundControl[suit] && om.m_secondRoundControl[suit] == KNOWLEDGE_UNKNOWN &&
            (om.m_firstRoundControl[suit] != KNOWLEDGE_UNKNOWN ||
             mPM().m_firstRoundControl[suit] == KNOWLEDGE_YES));
}

// Trump controls are shown by a notrump bid, since a bid in the agreed suit is used to sign off.
// The ace goes first; the king may follow once the ace has been dealt with by either hand.
bool CSlamComputeSituation::mTrumpCue() const
{
    const int A = mA();
    if (A == NO_SUIT) return false;
    const eKnowledge first = mOM().m_firstRoundControl[A];
    return (mHolds(A, kAce) && first == KNOWLEDGE_UNKNOWN) ||
           (mHolds(A, kKing) && (first != KNOWLEDGE_UNKNOWN || mPM().m_firstRoundControl[A] == KNOWLEDGE_YES));
}

// The same count as mUncontrolled, but based on what the player's calls have shown instead of the
// actual cards, so it measures the doubt left for partner. A void not yet shown gives 0 there and
// may give 2 here.
int CSlamComputeSituation::mShownUncontrolled() const
{
    CBiddingSituation const& s = mS();
    int S = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int ownMax = s.m_ownLength[suit].m_max, pMax = s.m_partnerLength[suit].m_max;
        if (ownMax == 0 || mOM().m_firstRoundControl[suit] == KNOWLEDGE_YES || pMax == 0 ||
            mPM().m_firstRoundControl[suit] == KNOWLEDGE_YES)
            continue;
        S += ownMax > 1 && mOM().m_secondRoundControl[suit] != KNOWLEDGE_YES && pMax > 1 &&
                     mPM().m_secondRoundControl[suit] != KNOWLEDGE_YES
                 ? 2
                 : 1;
    }
    return S;
}

// Counts controls in high cards still to be told. Ace and king score 2 if neither round has been
// described and partner has at least two cards; an ace scores 1 if partner has at least one. Voids
// are not counted.
int CSlamComputeSituation::mUnshownControls() const
{
    int L = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (mOM().m_firstRoundControl[suit] != KNOWLEDGE_UNKNOWN) continue;
        const int pMin = mS().m_partnerLength[suit].m_min;
        if (mOM().m_secondRoundControl[suit] == KNOWLEDGE_UNKNOWN && mHolds(suit, kAce) && mHolds(suit, kKing) &&
            pMin > 1)
            L += 2;
        else if (mHolds(suit, kAce) && pMin > 0)
            L += 1;
    }
    return L;
}

// A suit in which the first cue bid may be made.
bool CSlamComputeSituation::mFirstCuebidSuit(int e) const
{
    const int A = mA();
    const int cheap = mCheap(e);
    return e != A && cheap >= Bid(3, A) && cheap < Bid(5, A) && m_ownFirstRoundControl[e] &&
           (IsMajor(A) || cheap > THREE_SPADES) && (mS().m_unbid[e] || mS().m_opponentSuits[e]);
}

// A last check for cue bids that go past four of the agreed suit while two or more controls are
// missing. Up to four of the suit the partnership can still stop, so everything passes.
bool CSlamComputeSituation::mFinalCheck(int e, int U) const
{
    const int A = mA();
    if (mCheap(e) <= Bid(4, A) || U <= 1) return true;
    // Walks upward from e through the suits the player controls himself. Reaching the agreed suit
    // without a break means no suit in between needed partner's help, and the cue bid is refused.
    // With hearts agreed, a club cue bid and the diamond ace held: diamonds, then hearts, so
    // false. The step past spades stands for the trump ace.
    int current = e;
    for (int step = 0; step < 4; ++step) {
        if (current == SPADES && !m_ownFirstRoundControl[A]) break;
        const int next = (current + 1) % 4;
        if (next == A) return false;
        if (!m_ownFirstRoundControl[next]) break;
        current = next;
    }
    // With exactly two controls missing, an uncovered suit ranking above trumps also stops the cue
    // bid, as partner's bid there would pass five of the agreed suit.
    for (int suit = A + 1; suit <= SPADES; ++suit)
        if (!m_ownFirstRoundControl[suit] && U == 2) return false;
    return true;
}

// Checks that after a cue bid in e partner can still show what is missing before the auction
// passes a given level. mFinalCheck has the last word on every path that does not fail here.
bool CSlamComputeSituation::mSpreadTest(int e, int U) const
{
    const int A = mA();
    const int five = Bid(5, A), four = Bid(4, A);
    // No legal bid becomes 128, above seven notrump at 116, so an unavailable strain fails the
    // level tests instead of looking cheap as 0 would.
    auto cheapOf = [&](int strain) {
        const int cheap = mCheap(strain);
        return cheap == 0 ? 128 : cheap;
    };
    const int cheapE = cheapOf(e);
    if (U > 1)
        for (int f = CLUBS; f <= SPADES; ++f) {
            if (mUncontrolled(f) == 0) continue;
            const int c = cheapOf(f == A ? NOTRUMP : f);
            // A strain cheaper than the cue bid has to wait one level more, hence the 16. With
            // diamonds agreed, five is 81. After a 4S cue bid, 67, hearts at 66 would come at 82,
            // past five diamonds, so the test fails. The trump suit is measured by notrump.
            if (c > five || (c < cheapE && c + 16 > five)) return false;
        }
    if (U <= 2) return mFinalCheck(e, U);
    int N = 0;
    for (int f = CLUBS; f <= SPADES; ++f) N += mUncontrolled(f) > 0 ? 1 : 0;
    auto F1 = [&](int suit) { return static_cast<bool>(m_ownFirstRoundControl[suit]); };
    // With more than two controls missing, looks for two neighbouring steps the player cannot
    // cover. Notrump stands for the trump ace, so clubs are paired with trumps below and notrump
    // with spades. A pair that includes the agreed suit as a plain suit step is skipped.
    for (int f = CLUBS; f <= NOTRUMP; ++f) {
        bool gap;
        if (f == CLUBS)
            gap = A != CLUBS && !F1(A) && !F1(CLUBS);
        else if (f == NOTRUMP)
            gap = A != SPADES && !F1(SPADES) && !F1(A);
        else
            gap = f != A && f - 1 != A && !F1(f) && !F1(f - 1);
        if (!gap) continue;
        const int c = cheapOf(f);
        // Such a gap matters when its upper step can no longer be shown by four of the agreed
        // suit, and then only if three suits are open or that step alone lacks two controls.
        if (c > four || (c < cheapE && c + 16 > four))
            if (N > 2 || mUncontrolled(f == NOTRUMP ? A : f) > 1) return false;
    }
    return mFinalCheck(e, U);
}

// Chooses how strictly to test the cue bid in e by how much more the hand has to show. With few
// controls the short final check may do; with more to say, or no room to say it, the spread of the
// missing controls is tested as well.
bool CSlamComputeSituation::mTryCuebidWith(int e, int U) const
{
    const int A = mA();
    const int five = Bid(5, A);
    // If four notrump is no longer available, staying low for an ace ask is no option, so only the
    // final check applies.
    if (mCheap(NOTRUMP) == 0 || mCheap(NOTRUMP) > FOUR_NOTRUMPS) return mFinalCheck(e, U);
    int i = 0, l = 0, m = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // i counts first-round controls, l suits with second-round control alone, and m all suits
        // with second-round control. A suit headed by ace and king adds to i and m but not to l.
        i += m_ownFirstRoundControl[suit] ? 1 : 0;
        l += m_ownSecondRoundControl[suit] && !m_ownFirstRoundControl[suit] ? 1 : 0;
        m += m_ownSecondRoundControl[suit] ? 1 : 0;
    }
    auto cheapOf = [&](int strain) {
        const int cheap = mCheap(strain);
        return cheap == 0 ? 128 : cheap;
    };
    // q: the cue bid that would show the next control; the three-way choice.
    auto choose = [&](int q) {
        if (q >= five) return mSpreadTest(e, U);
        if (q > mCheap(e)) return mFinalCheck(e, U);
        return mSpreadTest(e, U);
    };
    // Since e itself has first-round control, i == 1 with no separate second-round suit means the
    // cue bid tells the whole story.
    if (i == 1 && l == 0) return mFinalCheck(e, U);
    if (i == 2 && l == 0) {
        int g = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != A && suit != e && m_ownFirstRoundControl[suit]) g = suit;
        // The second control is shown in its own suit, or by notrump if it is the trump ace.
        const int gp = m_ownFirstRoundControl[A] || g == NO_SUIT ? NOTRUMP : g;
        // d is the number of steps from e up to gp in the cycle of clubs to notrump, leaving out
        // the agreed suit. With hearts agreed, diamonds to spades is 3 - 1 - 1 = 1, and spades to
        // clubs is 0 - 3 + 5 = 2, by way of notrump.
        int d;
        if (gp > e)
            d = gp - e - (A > e && A < gp ? 1 : 0);
        else
            d = e >= A && gp <= A ? gp - e + 5 : gp - e + 4;
        // Three steps is the longest way round, putting gp directly below e in the cycle. This
        // case gets limits one level lower than the shorter distances do.
        if (d == 3) {
            if (cheapOf(gp) + 16 < five) return mFinalCheck(e, U);
            return choose(cheapOf(gp));
        }
        if (cheapOf(gp) + 32 < five) return mFinalCheck(e, U);
        return choose(cheapOf(gp) + 16);
    }
    // One first-round control and one second-round control in another suit, as the case with l ==
    // 0 has already returned. With spades agreed, five is 83; a diamond king with 4D, 65, cheapest
    // gives 97, not below five, so choose() is given 5D, 81.
    if (i == 1 && m == 1) {
        int g = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != A && m_ownSecondRoundControl[suit]) g = suit;
        const int gp = m_ownSecondRoundControl[A] || g == NO_SUIT ? NOTRUMP : g;
        if (cheapOf(gp) + 32 < five) return mFinalCheck(e, U);
        return choose(cheapOf(gp) + 16);
    }
    return mSpreadTest(e, U);
}

// Starts cue bidding only with eight trumps both by combined count and by shown lengths, so
// partner can know of the fit too. The length of the auction is tested before m_typeBack4 is read,
// and an ace ask at the player's previous turn rules cue bids out.
bool CSlamComputeSituation::mTryCuebidLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int A = mA();
    if (!mCardOn(CUEBIDS_CONVENTION) || A == NO_SUIT || mC(A) <= 7 || s.m_jointLength[A].m_min <= 7 ||
        (s.m_numCalls > 3 && s.m_typeBack4 == TYPE_ACE_ASK))
        return false;
    const int U = mUncontrolled();
    // One suit that passes is enough for a yes. The suit is not handed on:
    // mInitialCheapestCuebidCall makes its own search with mFirstCuebidSuit.
    for (int e = CLUBS; e <= SPADES; ++e)
        if (mFirstCuebidSuit(e) && mTryCuebidWith(e, U)) return true;
    return false;
}

int CSlamComputeSituation::mCheckAlreadyCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckAlreadyCuebid";
    mEnterNode(name);
    return mBranch(m_view.m_cuebidMade, recordPath, path) ? mCheckContinueCuebiddingCall(marks, recordPath, path)
                                                          : mTryCuebidCall(marks, recordPath, path);
}

int CSlamComputeSituation::mTryCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "TryCuebid";
    mEnterNode(name);
    return mBranch(mTryCuebidLogic(marks), recordPath, path) ? mInitialCheapestCuebidCall(marks, recordPath, path)
                                                             : mBlackwoodYetCall(marks, recordPath, path);
}

// Scanning from the strain of the lowest legal bid visits the suits in order of price. If 4D is
// the lowest bid, the order is 4D, 4H, 4S, 5C, so the first suit that qualifies is the cheapest.
// With none, the agreed suit is bid, or passed if it was the last bid.
int CSlamComputeSituation::mInitialCheapestCuebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "InitialCheapestCuebid";
    mEnterNode(name);
    const int A = mA();
    int o = StrainOf(mS().m_lowestBid);
    if (o == NOTRUMP || o == NO_SUIT) o = CLUBS;
    if (o == A) o = (o + 1) % 4;
    for (int k = 0; k < 4; ++k) {
        const int f = (o + k) % 4;
        if (mFirstCuebidSuit(f)) return mCheap(f);
    }
    return StrainOf(mS().m_highestBid) == A ? PASS : mCheap(A);
}

// Asks whether a control can be shown more cheaply than the agreed suit can be bid, so that the
// sign-off remains in reserve. It stops when the last bid is in that suit, when six of it is the
// least that can be bid, or when the lowest bid is the suit itself and nothing fits below.
bool CSlamComputeSituation::mCheckContinueCuebiddingLogic(CTestMarks&) const
{
    const int A = mA();
    if (A == NO_SUIT || StrainOf(mS().m_highestBid) == A || mS().m_lowestBid >= Bid(6, A)) return false;
    int e = StrainOf(mS().m_lowestBid);
    if (e == NOTRUMP || e == NO_SUIT) e = CLUBS;
    if (e == A) return false;
    const int cheapA = mCheap(A);
    for (int k = 0; k < 4; ++k) {
        const int f = (e + k) % 4;
        if (mCheap(f) != 0 && mCheap(f) < cheapA && mCueable(f)) return true;
    }
    // Notrump is left out of the suit loop and tested here as the way to show a trump control.
    // Five notrump is kept free for the trump honour ask when that convention is played.
    if (mCheap(NOTRUMP) == 0 || mCheap(NOTRUMP) >= cheapA || !mTrumpCue()) return false;
    return !(mCheap(NOTRUMP) == FIVE_NOTRUMPS && mCardOn(GSF_CONVENTION));
}

int CSlamComputeSituation::mCheckContinueCuebiddingCall(CTestMarks& marks, bool const& recordPath,
                                                        std::string& path) const
{
    static const std::string name = "CheckContinueCuebidding";
    mEnterNode(name);
    return mBranch(mCheckContinueCuebiddingLogic(marks), recordPath, path)
               ? mKestorCheapestCuebidCall(marks, recordPath, path)
               : mCheckTemporizeTrumpCall(marks, recordPath, path);
}

// Two checks lead here, the cheap continuation and the strong cue bid, and both use the same
// choice of suit. The fixed answer gives the node one way out.
int CSlamComputeSituation::mKestorCheapestCuebidCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "KestorCheapestCuebid";
    mEnterNode(name);
    mBranch(false, recordPath, path);
    return mCheapestCuebidCall(marks, recordPath, path);
}

// The notrump cue bid showing a trump control, or the club cue bid that
// skips it when enough first-round controls are still to show; 0 when neither.
int CSlamComputeSituation::mNotrumpCuebid(bool withLowerSum) const
{
    const int A = mA();
    const int U = mUncontrolled();
    CMeaning const& om = mOM();
    CMeaning const& pm = mPM();
    const bool secondRound =
        om.m_firstRoundControl[A] != KNOWLEDGE_UNKNOWN || pm.m_firstRoundControl[A] == KNOWLEDGE_YES;
    if (secondRound && mCheap(NOTRUMP) > Bid(4, A) && A != CLUBS && U > 1 && m_ownFirstRoundControl[CLUBS] &&
        om.m_firstRoundControl[CLUBS] == KNOWLEDGE_UNKNOWN) {
        // Ace or void together with the club king is enough reason to prefer clubs at once,
        // without counting the other suits.
        if (mHolds(CLUBS, kKing)) return mCheap(CLUBS);
        // Starts at 1 for the club control and adds suits above trumps that still need telling;
        // with withLowerSum, also suits from diamonds up to trumps that neither hand covers. Any
        // addition makes clubs win.
        int v = 1;
        for (int suit = A + 1; suit <= SPADES; ++suit)
            if ((pm.m_firstRoundControl[suit] == KNOWLEDGE_NO || m_ownFirstRoundControl[suit]) &&
                om.m_firstRoundControl[suit] != KNOWLEDGE_YES)
                ++v;
        if (withLowerSum)
            for (int suit = DIAMONDS; suit <= A; ++suit)
                if (pm.m_firstRoundControl[suit] == KNOWLEDGE_NO && !m_ownFirstRoundControl[suit]) ++v;
        if (v > 1) return mCheap(CLUBS);
    }
    const int cheap = mCheap(NOTRUMP);
    if (cheap == 0 || (cheap == FIVE_NOTRUMPS && mCardOn(GSF_CONVENTION))) return 0;
    return cheap;
}

// The count of first-round controls a cue bid in f would leave unshown when
// it skips to the suit above it, k.
int CSlamComputeSituation::mSkipCount(int k, int f) const
{
    const int A = mA();
    CMeaning const& om = mOM();
    CMeaning const& pm = mPM();
    auto F1 = [&](int suit) { return static_cast<bool>(m_ownFirstRoundControl[suit]); };
    int v = mHolds(k, kKing) ? 2 : 1;
    // Covers the strains above trumps up to f, with notrump standing for trumps. For hearts agreed
    // and f clubs, it looks at spades and then at hearts in the place of notrump. The second loop
    // covers the strains from above k up to trumps.
    for (int x = (A + 1) % 5; x != f; x = (x + 1) % 5) {
        const int suit = x == NOTRUMP ? A : x;
        if ((pm.m_firstRoundControl[suit] == KNOWLEDGE_NO || F1(suit)) && om.m_firstRoundControl[suit] != KNOWLEDGE_YES)
            ++v;
    }
    for (int x = (k + 1) % 5; x != A; x = (x + 1) % 5) {
        const int suit = x == NOTRUMP ? A : x;
        if (pm.m_firstRoundControl[suit] == KNOWLEDGE_NO && !F1(suit)) ++v;
    }
    return v;
}

// Picks the cue bid by price, with one exception: a second-round control may be passed over for a
// more urgent first-round control in the next strain. If nothing can be shown, it falls back on
// the agreed suit or a pass.
int CSlamComputeSituation::mCheapestCuebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "CheapestCuebid";
    mEnterNode(name);
    const int A = mA();
    int start = StrainOf(mS().m_lowestBid);
    if (A == NO_SUIT) {
        // No agreed suit: the cheapest bid of the first suit with a control still to show.
        if (start == NOTRUMP || start == NO_SUIT) start = CLUBS;
        for (int k = 0; k < 4; ++k) {
            const int f = (start + k) % 4;
            if (mCheap(f) != 0 && mCueable(f)) return mCheap(f);
        }
        return PASS;
    }
    const bool trumpCue = mTrumpCue();
    // If the lowest legal bid is in notrump, the trump control is the cheapest cue bid and is
    // considered before the suits. When this gives 0, the scan starts again from clubs.
    if (start == NOTRUMP && trumpCue) {
        const int call = mNotrumpCuebid(true);
        if (call != 0) return call;
    }
    if (start == NOTRUMP || start == NO_SUIT) start = CLUBS;
    CMeaning const& om = mOM();
    CMeaning const& pm = mPM();
    const int U = mUncontrolled();
    for (int k = 0; k < 4; ++k) {
        const int f = (start + k) % 4;
        if (f != A && mCueable(f)) {
            const bool secondRound =
                om.m_firstRoundControl[f] != KNOWLEDGE_UNKNOWN || pm.m_firstRoundControl[f] == KNOWLEDGE_YES;
            // The step above spades is notrump, which would show the trump ace. Above four of the
            // suit, with several controls missing, that ace is shown first if the count finds more
            // than one item left to tell and the notrump bid is free.
            if (f == SPADES) {
                if (secondRound && U > 1 && mCheap(SPADES) > Bid(4, A) && m_ownFirstRoundControl[A] &&
                    om.m_firstRoundControl[A] == KNOWLEDGE_UNKNOWN) {
                    int v = mHolds(A, kKing) ? 2 : 1;
                    for (int suit = A + 1; suit <= SPADES; ++suit)
                        if ((pm.m_firstRoundControl[suit] == KNOWLEDGE_NO || m_ownFirstRoundControl[suit]) &&
                            om.m_firstRoundControl[suit] != KNOWLEDGE_YES)
                            ++v;
                    for (int suit = CLUBS; suit < A; ++suit)
                        if (pm.m_firstRoundControl[suit] == KNOWLEDGE_NO && !m_ownFirstRoundControl[suit]) ++v;
                    if (v > 1 && mCheap(NOTRUMP) != 0 &&
                        !(mCheap(NOTRUMP) == FIVE_NOTRUMPS && mCardOn(GSF_CONVENTION)))
                        return mCheap(NOTRUMP);
                }
            } else {
                const int kSuit = f + 1;
                // The suit just above f replaces it when f would show only a second-round control,
                // the bidding is past four of the agreed suit, and mSkipCount finds more than one
                // thing at stake. The agreed suit is never the replacement, since bidding it would
                // end the cue bids.
                if (secondRound && mCheap(f) > Bid(4, A) && U > 1 && kSuit != A && m_ownFirstRoundControl[kSuit] &&
                    om.m_firstRoundControl[kSuit] == KNOWLEDGE_UNKNOWN && mSkipCount(kSuit, f) > 1)
                    return mCheap(kSuit);
            }
            return mCheap(f);
        }
        // Notrump ranks between spades and the next level's clubs, so the trump control gets its
        // turn here in the price order.
        if (f == SPADES && trumpCue) {
            const int call = mNotrumpCuebid(false);
            if (call != 0) return call;
        }
    }
    return StrainOf(mS().m_highestBid) == A ? PASS : mCheap(A);
}

// Bids the agreed suit to mark time at the four level, or at the five level when the player's
// calls leave at most one control in doubt. It is refused if the next step up, which for spades
// means the trump control, still has something to show.
bool CSlamComputeSituation::mCheckTemporizeTrumpLogic(CTestMarks&) const
{
    const int A = mA();
    if (A == NO_SUIT || mCheap(A) == 0 || mCheap(A) >= Bid(6, A)) return false;
    if (mCueable(A == SPADES ? SPADES : A + 1)) return false;
    if (mCheap(A) == Bid(4, A)) return true;
    return mCheap(A) == Bid(5, A) && mShownUncontrolled() <= 1;
}

int CSlamComputeSituation::mCheckTemporizeTrumpCall(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "CheckTemporizeTrump";
    mEnterNode(name);
    return mBranch(mCheckTemporizeTrumpLogic(marks), recordPath, path)
               ? mTemporizeTrumpCall(marks, recordPath, path)
               : mCheckStrongCuebidCall(marks, recordPath, path);
}

int CSlamComputeSituation::mTemporizeTrumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TemporizeTrump";
    mEnterNode(name);
    return mCheap(mA() == NO_SUIT ? NOTRUMP : mA());
}

// Looks for a cue bid that goes beyond the agreed suit, up to six of it. Being stuck means two or
// more controls missing with at most one left to show; then nothing past five is allowed, as the
// extra level could not be made good.
bool CSlamComputeSituation::mCheckStrongCuebidLogic(CTestMarks&) const
{
    const int A = mA();
    const bool stuck = mUncontrolled() > 1 && mUnshownControls() <= 1;
    const int six = A == NO_SUIT ? SIX_SPADES : Bid(6, A);
    const int five = A == NO_SUIT ? FIVE_SPADES : Bid(5, A);
    const int cheapNT = mCheap(NOTRUMP);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!mCueable(suit)) continue;
        if (suit != A) {
            const int cheap = mCheap(suit);
            // Trump controls take the notrump bid instead, under the same two limits and with five
            // notrump excluded while it serves as the trump honour ask.
            if (cheap != 0 && cheap <= six && !(stuck && cheap > five)) return true;
        } else if (mS().m_highestBid != SEVEN_NOTRUMPS && cheapNT != 0 && cheapNT <= six &&
                   !(cheapNT == FIVE_NOTRUMPS && mCardOn(GSF_CONVENTION)) && !(stuck && cheapNT > five)) {
            return true;
        }
    }
    return false;
}

int CSlamComputeSituation::mCheckStrongCuebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckStrongCuebid";
    mEnterNode(name);
    return mBranch(mCheckStrongCuebidLogic(marks), recordPath, path)
               ? mKestorCheapestCuebidCall(marks, recordPath, path)
               : mBidTrumpAfterCuebidCall(marks, recordPath, path);
}

// Ends the cue bidding by choosing the level. A judged call comes first. Otherwise the real number
// of missing controls decides between stopping and six, and the number that partner must still
// assume, from mShownUncontrolled, tells whether a cheap bid would be misread.
int CSlamComputeSituation::mBidTrumpAfterCuebidCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BidTrumpAfterCuebid";
    mEnterNode(name);
    const int A = mA();
    const int judged = mJudgeSlamInGivenSuit(marks, static_cast<eSuit>(A));
    if (judged != INVALID_BID) return judged;
    const int last = mS().m_highestBid;
    const int U = mUncontrolled();
    // With no agreed suit the contract is notrump, but five notrump is replaced by six so that it
    // is not taken as an ask.
    if (A == NO_SUIT) return mCheap(NOTRUMP) == FIVE_NOTRUMPS ? SIX_NOTRUMPS : mCheap(NOTRUMP);
    if (StrainOf(last) == A) {
        // Two missing controls allow one more try from four to five, leaving the decision to
        // partner; at any other level the player passes. With at most one missing, six is bid
        // unless it has been reached.
        if (U > 1) return last == Bid(4, A) ? Bid(5, A) : PASS;
        return last < Bid(6, A) ? Bid(6, A) : PASS;
    }
    const int S = mShownUncontrolled();
    const int cheap = mCheap(A);
    if (U == 0 && (m_ownSecondRoundControl[A] || mPM().m_secondRoundControl[A] == KNOWLEDGE_YES) &&
        mJointTP() > 36 && mNoDeniedSecondRound(false) &&
        (cheap == Bid(6, A) || (cheap == Bid(5, A) && S > 1)))
        return Bid(7, A);
    // At the five level, partner may count two controls missing when in fact at most one is. S = 2
    // and U = 1 with 5H cheapest gives 6H, because 5H would sound too weak; with S = 1 the
    // cheapest bid is enough.
    if (cheap != Bid(5, A) || S <= 1 || U >= 2) return cheap;
    return Bid(6, A);
}

// ---------------------------------------------------------------------------
// Ace, keycard and king asks and the slam level

bool CSlamComputeSituation::mBlackwoodYetLogic(CTestMarks&) const { return m_view.mOwnCallTyped(TYPE_ACE_ASK); }

int CSlamComputeSituation::mBlackwoodYetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BlackwoodYet";
    mEnterNode(name);
    return mBranch(mBlackwoodYetLogic(marks), recordPath, path) ? mSomeBlackwoodUsedCall(marks, recordPath, path)
                                                                : mBlackwoodUnusedCall(marks, recordPath, path);
}

bool CSlamComputeSituation::mSomeBlackwoodUsedLogic(CTestMarks&) const { return m_view.mKeycardBlackwood(); }

int CSlamComputeSituation::mSomeBlackwoodUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SomeBlackwoodUsed";
    mEnterNode(name);
    return mBranch(mSomeBlackwoodUsedLogic(marks), recordPath, path) ? mRKCBlackwoodUsedCall(marks, recordPath, path)
                                                                     : mBlackwoodUsedCall(marks, recordPath, path);
}

// Checks for all five keycards, or all four aces with no agreed suit. Answers can mean counts
// three apart, such as 0 or 3, so sums of 2 and 8 may stand for 5. The low sum is believed only if
// partner's points allow it: with one keycard in hand, partner needs a maximum of at least 3.
bool CSlamComputeSituation::mRKCBlackwoodUsedLogic(CTestMarks&) const
{
    const sRange keycards = mPM().m_keycards;
    // A range that is still completely open means that no answer has narrowed it, so the minimum
    // of 0 must not be read as a count.
    if (keycards == sRange{0, CMeaning::m_maxPossibleKeycards}) return false;
    const int kc = mKeycards();
    const int m = kc + keycards.m_min;
    const int pHCPmax = mS().m_partnerHCP.m_max;
    if (mA() != NO_SUIT) return m == 5 || m == 8 || (m == 2 && pHCPmax + 4 * kc > 6);
    return m == 4 || m == 7 || (m == 1 && pHCPmax + 4 * kc > 2);
}

int CSlamComputeSituation::mRKCBlackwoodUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RKCBlackwoodUsed";
    mEnterNode(name);
    return mBranch(mRKCBlackwoodUsedLogic(marks), recordPath, path) ? mAllKeycardsCall(marks, recordPath, path)
                                                                    : mKeycardMissingCall(marks, recordPath, path);
}

// With all key cards present, decides whether seven deserves further investigation. The checks go
// from firm to soft: a known trump gap says no, enough playing strength says yes, then a direct
// comparison of seven with six, and finally the count of second-round losers or the combined
// points.
bool CSlamComputeSituation::mGrandSlamWorth(CTestMarks& marks, bool keycards) const
{
    CBiddingSituation const& s = mS();
    const int A = mA();
    const int TS = m_trumpSuit;
    // Five hearts as the answer denies the trump queen. If the player lacks it too and there are
    // fewer than ten trumps, a trump loser is likely enough to stop at six.
    if (keycards && A != NO_SUIT && A == TS && !mHolds(TS, kQueen) &&
        (s.m_callBack2 == FIVE_HEARTS || (s.m_callBack2 == DBL && s.m_callBack3 == FIVE_HEARTS)) && mC(TS) < 10)
        return false;
    const int shown = keycards ? mPM().m_keycards.m_min : mPM().m_aces.m_min;
    if (s.m_PTX2 + 2 * shown > 23) return true;

    const int strain = TS == NO_SUIT ? NOTRUMP : TS;
    const ePlayer declarer = mOurDeclarer(strain);
    // Both contracts are judged for the same declarer with no extra knowledge, so the comparison
    // turns on level alone.
    if (s.mJudgeTwoCall(marks, Bid(7, strain), declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, Bid(6, strain), declarer,
                        KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID) == Bid(7, strain))
        return true;

    // Second-round losers.
    int L = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int len = s.m_length[suit];
        // Trumps are skipped in a keycard auction because the keycard answers already cover them.
        // Singletons and voids lose nothing on the second round.
        if ((keycards && suit == TS) || len < 2) continue;
        const bool king = mHolds(suit, kKing);
        if (len == 2) {
            L += king ? 0 : 1;
            continue;
        }
        const int c = std::min(3, std::max(len, s.m_partnerLength[suit].m_max));
        // For three or more cards the suit counts 2, or 1 with the king, or 0 with king and queen.
        // A doubleton counts 1 without the king. Kxx and xx together already give 2, so then only
        // more than 34 combined points say yes.
        int e = king ? c - 2 : c - 1;
        if (king && mHolds(suit, kQueen)) --e;
        if (e > 0) L += e;
    }
    return L <= 1 || mJointTP() > 34;
}

bool CSlamComputeSituation::mAllKeycardsLogic(CTestMarks& marks) const { return mGrandSlamWorth(marks, true); }

int CSlamComputeSituation::mAllKeycardsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AllKeycards";
    mEnterNode(name);
    return mBranch(mAllKeycardsLogic(marks), recordPath, path) ? mRKCBlackwoodForKingsCall(marks, recordPath, path)
                                                               : mBidSixCall(marks, recordPath, path);
}

// One of the player's own earlier calls already asked for kings.
bool CSlamComputeSituation::mRKCBlackwoodForKingsLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Steps of four from the end of the auction visit the player's own calls only. The type is
    // checked as well, because five notrump can carry other meanings.
    for (int i = s.m_numCalls - 4; i >= 0; i -= 4)
        if (s.m_auction[i] == FIVE_NOTRUMPS && (m_view.mType(i) == TYPE_ACE_ASK || m_view.mType(i) == 149))
            return true;
    return false;
}

int CSlamComputeSituation::mRKCBlackwoodForKingsCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "RKCBlackwoodForKings";
    mEnterNode(name);
    return mBranch(mRKCBlackwoodForKingsLogic(marks), recordPath, path) ? mRKCKingsKnownCall(marks, recordPath, path)
                                                                        : m5NTBiddableCall(marks, recordPath, path);
}

// Seven needs either enough playing strength together with the shown keycards, or all four kings.
// The sum 8 is accepted alongside 4 because an answer may stand for two counts four apart.
bool CSlamComputeSituation::mRKCKingsKnownLogic(CTestMarks&) const
{
    const int kings = mKings() + mPM().m_kings.m_min;
    return mS().m_PTX2 + 2 * mPM().m_keycards.m_min > 25 || kings == 8 || kings == 4;
}

int CSlamComputeSituation::mRKCKingsKnownCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RKCKingsKnown";
    mEnterNode(name);
    return mBranch(mRKCKingsKnownLogic(marks), recordPath, path) ? mBidSevenCall(marks, recordPath, path)
                                                                 : mBidSixCall(marks, recordPath, path);
}

// One keycard short still allows six: 4 of 5, or 3 of 4 with no agreed suit. Sums three higher or
// lower are read as the same count, and a low sum needs points in partner's hand and, with a suit
// agreed, a range that does not reach the maximum. Anything else signs off.
bool CSlamComputeSituation::mKeycardMissingLogic(CTestMarks&) const
{
    const sRange keycards = mPM().m_keycards;
    const int kc = mKeycards();
    const int m = kc + keycards.m_min;
    const int pHCPmax = mS().m_partnerHCP.m_max;
    if (mA() != NO_SUIT)
        return m == 4 || m == 7 || (m == 1 && pHCPmax + 4 * kc > 2 && keycards.m_max != CMeaning::m_maxPossibleKeycards);
    return m == 3 || m == 6 || (m == 0 && pHCPmax + 4 * kc > 2);
}

int CSlamComputeSituation::mKeycardMissingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KeycardMissing";
    mEnterNode(name);
    return mBranch(mKeycardMissingLogic(marks), recordPath, path) ? mBidSixCall(marks, recordPath, path)
                                                                  : mSignOffCall(marks, recordPath, path);
}

// Four aces in hand need no answer. Otherwise the range must have been narrowed from 0 to 4 before
// its minimum is added: two in hand and two shown make 4.
bool CSlamComputeSituation::mBlackwoodUsedLogic(CTestMarks&) const
{
    const int a = mAces();
    const sRange aces = mPM().m_aces;
    return a == 4 || (!(aces == sRange{0, 4}) && a + aces.m_min == 4);
}

int CSlamComputeSituation::mBlackwoodUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BlackwoodUsed";
    mEnterNode(name);
    return mBranch(mBlackwoodUsedLogic(marks), recordPath, path) ? mAllAcesCall(marks, recordPath, path)
                                                                 : mAceMissingCall(marks, recordPath, path);
}

bool CSlamComputeSituation::mAllAcesLogic(CTestMarks& marks) const { return mGrandSlamWorth(marks, false); }

int CSlamComputeSituation::mAllAcesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AllAces";
    mEnterNode(name);
    return mBranch(mAllAcesLogic(marks), recordPath, path) ? mBlackwoodForKingsCall(marks, recordPath, path)
                                                           : mBidSixCall(marks, recordPath, path);
}

bool CSlamComputeSituation::mBlackwoodForKingsLogic(CTestMarks& marks) const
{
    return mRKCBlackwoodForKingsLogic(marks);
}

int CSlamComputeSituation::mBlackwoodForKingsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BlackwoodForKings";
    mEnterNode(name);
    return mBranch(mBlackwoodForKingsLogic(marks), recordPath, path) ? mKingsKnownCall(marks, recordPath, path)
                                                                     : m5NTBiddableCall(marks, recordPath, path);
}

bool CSlamComputeSituation::mKingsKnownLogic(CTestMarks&) const
{
    const int kings = mKings() + mPM().m_kings.m_min;
    return mS().m_PTX2 + 2 * mPM().m_aces.m_min > 25 || kings == 8 || kings == 4;
}

int CSlamComputeSituation::mKingsKnownCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KingsKnown";
    mEnterNode(name);
    return mBranch(mKingsKnownLogic(marks), recordPath, path) ? mBidSevenCall(marks, recordPath, path)
                                                              : mBidSixCall(marks, recordPath, path);
}

// Runs after the check for all four aces has failed, so a total of three means one is missing and
// six is bid. Three in hand are enough whatever partner shows.
bool CSlamComputeSituation::mAceMissingLogic(CTestMarks&) const
{
    const int a = mAces();
    return a == 3 || a + mPM().m_aces.m_min == 3;
}

int CSlamComputeSituation::mAceMissingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "AceMissing";
    mEnterNode(name);
    return mBranch(mAceMissingLogic(marks), recordPath, path) ? mBidSixCall(marks, recordPath, path)
                                                              : mSignOffCall(marks, recordPath, path);
}

// Reached when seven is already worth trying. If five notrump is no longer a legal bid, kings
// cannot be asked for, and seven is bid without that information.
int CSlamComputeSituation::m5NTBiddableCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "5NTBiddable";
    mEnterNode(name);
    return mBranch(mS().m_lowestBid > FIVE_NOTRUMPS, recordPath, path) ? mBidSevenCall(marks, recordPath, path)
                                                                       : m5NTCall(marks, recordPath, path);
}

int CSlamComputeSituation::mBlackwoodUnusedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BlackwoodUnused";
    mEnterNode(name);
    return mBranch(mS().m_lowestBid > FOUR_NOTRUMPS, recordPath, path)
               ? mBlackwoodImpossibleCall(marks, recordPath, path)
               : mCheckTrumpSuitCall(marks, recordPath, path);
}

// With a minor agreed and aces counted (not keycards), an answer above five of
// the minor leaves no sign-off below six: the ask is made only when every such
// answer leaves at most one ace missing (over clubs, 5D shows one ace; over
// diamonds, 5H shows two).
bool CSlamComputeSituation::mAceAnswerCanPassFiveOfTheMinor() const
{
    if (m_view.mKeycardBlackwood()) return true;
    if (m_trumpSuit == CLUBS) return mAces() >= 2;
    if (m_trumpSuit == DIAMONDS) return mAces() >= 1;
    return true;
}

// Decides whether to ask for aces now. A minor with no way back is refused first, and more than 31
// combined points are enough by themselves. Between those, the number of aces or keycards shows
// whether every likely answer can be handled.
bool CSlamComputeSituation::mCheckTrumpSuitLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int jTP = mJointTP();
    const int pTPmin = s.m_partnerTP.m_min;
    if (!mAceAnswerCanPassFiveOfTheMinor()) return false;
    if (jTP > 31) return true;
    if (s.m_typeBack2 == 225 && (jTP <= 30 || s.m_TP < s.m_ownTP.m_max - 1)) return false;
    const int TS = m_trumpSuit;
    // Three outcomes are needed: yes, no, and no opinion. Cases that decide nothing fall through
    // to the test of partner's minimum at the end, so a missing branch is not a refusal.
    bool decided = false, answer = false;
    auto decide = [&](bool value) {
        decided = true;
        answer = value;
    };
    if (m_view.mKeycardBlackwood()) {
        const int c = mKeycards();
        if (TS == CLUBS) {
            if (c >= 3) decide(true);
            else if (c == 2) decide(pTPmin > 10);
        } else if (TS == DIAMONDS) {
            if (c >= 2) decide(true);
        } else if (TS == HEARTS) {
            // Hearts with one keycard: partner's minimum of 10 or less refuses, the trump queen
            // accepts, and otherwise the final test for more than 15 decides. A minimum of 12
            // without the queen therefore ends in no.
            if (c >= 2) decide(true);
            else if (c == 1 && pTPmin <= 10) decide(false);
            else if (c == 1 && mHolds(HEARTS, kQueen)) decide(true);
        } else {
            // This branch takes spades and also the case of no trump suit.
            if (c >= 2) decide(true);
            else if (c == 1) decide(pTPmin > 10);
        }
    } else {
        const int c = mAces();
        if (TS != CLUBS) {
            if (c >= 1) decide(true);
        } else if (c >= 2) {
            decide(true);
        } else if (c == 1) {
            decide(pTPmin > 10);
        }
    }
    return decided ? answer : pTPmin > 15;
}

int CSlamComputeSituation::mCheckTrumpSuitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckTrumpSuit";
    mEnterNode(name);
    return mBranch(mCheckTrumpSuitLogic(marks), recordPath, path) ? m4NTCall(marks, recordPath, path)
                                                                  : mBlackwoodImpossibleCall(marks, recordPath, path);
}

bool CSlamComputeSituation::mGerberYetLogic(CTestMarks&) const { return m_view.mOwnCallTyped(TYPE_GERBER); }

int CSlamComputeSituation::mGerberYetCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GerberYet";
    mEnterNode(name);
    return mBranch(mGerberYetLogic(marks), recordPath, path) ? mGerberUsedCall(marks, recordPath, path)
                                                             : mGerberUnusedCall(marks, recordPath, path);
}

bool CSlamComputeSituation::mGerberUsedLogic(CTestMarks& marks) const { return mBlackwoodUsedLogic(marks); }

int CSlamComputeSituation::mGerberUsedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GerberUsed";
    mEnterNode(name);
    return mBranch(mGerberUsedLogic(marks), recordPath, path) ? mGerberAllAcesCall(marks, recordPath, path)
                                                              : mAceMissingCall(marks, recordPath, path);
}

// Uses simple limits instead of mGrandSlamWorth: 26 with partner's aces counted double, or 37
// combined points. Below both, six is bid without asking for kings.
int CSlamComputeSituation::mGerberAllAcesCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GerberAllAces";
    mEnterNode(name);
    const bool grand = mS().m_PTX2 + 2 * mPM().m_aces.m_min > 25 || mJointTP() > 36;
    return mBranch(grand, recordPath, path) ? mGerberForKingsCall(marks, recordPath, path)
                                            : mBidSixCall(marks, recordPath, path);
}

// Five clubs is the king ask in this sequence, so it counts only when that call was typed as
// Gerber; a natural club bid by the player does not match.
bool CSlamComputeSituation::mGerberForKingsLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    for (int i = s.m_numCalls - 4; i >= 0; i -= 4)
        if (s.m_auction[i] == FIVE_CLUBS && m_view.mType(i) == TYPE_GERBER) return true;
    return false;
}

int CSlamComputeSituation::mGerberForKingsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GerberForKings";
    mEnterNode(name);
    return mBranch(mGerberForKingsLogic(marks), recordPath, path) ? mKingsKnownCall(marks, recordPath, path)
                                                                  : m5CCall(marks, recordPath, path);
}

// Once four clubs is no longer legal the ask cannot be made, and the level is chosen from points
// instead.
int CSlamComputeSituation::mGerberUnusedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "GerberUnused";
    mEnterNode(name);
    return mBranch(mS().m_lowestBid > FOUR_CLUBS, recordPath, path) ? mBlackwoodImpossibleCall(marks, recordPath, path)
                                                                    : m4CCall(marks, recordPath, path);
}

int CSlamComputeSituation::m4NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4NT";
    mEnterNode(name);
    return FOUR_NOTRUMPS;
}

int CSlamComputeSituation::m4CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4C";
    mEnterNode(name);
    return FOUR_CLUBS;
}

int CSlamComputeSituation::m5CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5C";
    mEnterNode(name);
    return FIVE_CLUBS;
}

int CSlamComputeSituation::m5NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5NT";
    mEnterNode(name);
    return FIVE_NOTRUMPS;
}

// Bids six, but first lets the suit judgement speak. Without a judged call it picks the strain and
// finds a legal way to six. With one, it corrects the call by the number of aces or keycards known
// to the partnership.
int CSlamComputeSituation::mBidSixCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BidSix";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    int r = mJudgeSlamInAnySuit(marks);
    if (r == INVALID_BID) {
        int suit = m_trumpSuit;
        if (suit == NO_SUIT) {
            // A long strong suit of the player's own that the opponents have not shown, majors first.
            static constexpr int kOrder[2][2] = {{HEARTS, SPADES}, {CLUBS, DIAMONDS}};
            for (int pass = 0; pass < 2 && suit == NO_SUIT; ++pass)
                for (int x : kOrder[pass])
                    if (s.m_length[x] > 6 && s.m_suitPTX2[x] > 11 && !s.m_opponentSuits[x]) suit = x;
            if (suit == NO_SUIT && s.m_longestLength > 6) suit = s.m_longestSuit;
        }
        // A hand this strong in playing tricks prefers its own longest suit to the trump suit
        // found earlier.
        if (s.m_PTX2 > 21) {
            const int L = s.m_longestSuit;
            if (mCheap(L) != 0 && mCheap(L) <= SIX_NOTRUMPS) return Bid(6, L);
            return StrainOf(s.m_highestBid) != L ? SIX_NOTRUMPS : Bid(6, L);
        }
        if (suit == NO_SUIT) suit = NOTRUMP;
        if (mCheap(suit) != 0 && mCheap(suit) <= SIX_NOTRUMPS) return Bid(6, suit);
        // Six is out of reach: the partnership's own six (which the critic
        // passes) when partner bid the suit last, else double their bid or 6NT.
        if (StrainOf(s.m_callBack2) == suit) return Bid(6, suit);
        // A call by the right-hand opponent, other than pass, is doubled; if there is none to
        // double, six notrump is the remaining bid.
        return s.m_callBack1 != PASS && s.m_callBack1 != INVALID_BID ? DBL : SIX_NOTRUMPS;
    }

    // The judged call against the count of aces or keycards.
    const bool keycards = m_view.mKeycardBlackwood();
    const int A = mA();
    const bool keycardCount = keycards && A != NO_SUIT;
    const sRange range = keycards ? mPM().m_keycards : mPM().m_aces;
    const int cnt = keycardCount ? mKeycards() + range.m_min : mAces() + range.m_min;
    // Brings sums back to the real count when the answer stood for two counts three apart: 7
    // becomes 4 and 8 becomes 5. When aces alone are counted, 5 is cut to 4.
    int e = cnt < 6 ? cnt : cnt - 3;
    if (!keycardCount && e == 5) e = 4;
    const int top = keycardCount ? 5 : 4;
    // Corrections need an exact answer; while the range is open the judged call stands.
    if (range.m_min != range.m_max) return r;
    // All key cards are present but the judged call is below six, so it goes up one level: 5H, 82,
    // becomes 6H, 98. A judged pass raises the highest bid instead if that is below six; any other
    // call becomes a pass.
    if (r < SIX_CLUBS && e == top) {
        if (mIsBid(r))
            r += 16;
        else if (r == PASS)
            r = mIsBid(s.m_highestBid) && s.m_highestBid < SIX_CLUBS ? s.m_highestBid + 16 : PASS;
        else
            r = PASS;
    }
    // Seven is kept only if the key cards plus shortages cover the first rounds. Four keycards and
    // no shortage give 4, so 7H drops to 6H; a void in hand makes 5 and seven stands.
    int d = e + (s.m_shortestLength == 0 ? 1 : 0);
    for (int suit = CLUBS; suit <= SPADES; ++suit) d += s.m_partnerLength[suit].m_max <= 1 ? 1 : 0;
    if (mIsBid(r) && r > SIX_NOTRUMPS && d <= (keycardCount ? 4 : 3)) r -= 16;
    return r;
}

int CSlamComputeSituation::mBidSevenCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BidSeven";
    mEnterNode(name);
    const int r = mJudgeSlamInAnySuit(marks);
    if (r != INVALID_BID) return r;
    return m_trumpSuit == NO_SUIT ? SEVEN_NOTRUMPS : Bid(7, m_trumpSuit);
}

// Stops at five when too many aces are missing. A judged call comes first. With no trump suit it
// takes the longest combined suit, and because only a longer suit replaces the current one, equal
// lengths go to the higher suit.
int CSlamComputeSituation::mSignOffCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SignOff";
    mEnterNode(name);
    const int r = mJudgeSlamInAnySuit(marks);
    if (r != INVALID_BID) return r;
    int suit = m_trumpSuit;
    if (suit == NO_SUIT) {
        suit = SPADES;
        for (int x = SPADES; x >= CLUBS; --x)
            if (mC(x) > mC(suit)) suit = x;
    }
    // Five may already be out of reach. After a 5D answer with clubs as trumps, 5C is below the
    // lowest bid and is not the last bid, so 6C follows. If five of the suit is itself the last
    // bid, the player passes.
    if (Bid(5, suit) < mS().m_lowestBid) return mS().m_highestBid == Bid(5, suit) ? PASS : Bid(6, suit);
    return Bid(5, suit);
}

// Chooses the level from combined points when no ace ask could be made or the ask was refused. In
// order: a low limit for one kind of auction, a judged call, five below 34 points, a late ace ask
// if it still fits, then six or seven.
int CSlamComputeSituation::mBlackwoodImpossibleCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BlackwoodImpossible";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    int B = CLUBS;
    // Here equal lengths go to the lower suit, unlike in mSignOffCall, because the scan starts
    // from clubs.
    for (int x = CLUBS; x <= SPADES; ++x)
        if (mC(x) > mC(B)) B = x;
    const int TS = m_trumpSuit;
    const int jTP = mJointTP();
    if (s.m_typeBack2 == 225 && jTP < 32) {
        if (TS == NO_SUIT) return Bid(4, B);
        // Stays at game level: five of a minor or four of a major.
        return TS <= DIAMONDS ? Bid(5, TS) : Bid(4, TS);
    }
    const int r = mJudgeSlamInAnySuit(marks);
    if (r != INVALID_BID) return r;
    const int suit = TS == NO_SUIT ? B : TS;
    if (jTP < 34) {
        if (Bid(5, suit) < s.m_lowestBid) return s.m_highestBid == Bid(5, suit) ? PASS : Bid(6, suit);
        return Bid(5, suit);
    }
    // With 34 or more points the ask is worth making even if mCheckTrumpSuitLogic turned it down,
    // provided it is still legal and a minor suit leaves room for the answer.
    if (s.m_lowestBid <= FOUR_NOTRUMPS && mAceAnswerCanPassFiveOfTheMinor()) return FOUR_NOTRUMPS;
    // The limit for seven is 38 points. With no trump suit the slam is played in notrump, although
    // the five-level stop above uses the longest combined suit.
    return Bid(jTP < 38 ? 6 : 7, TS == NO_SUIT ? NOTRUMP : TS);
}

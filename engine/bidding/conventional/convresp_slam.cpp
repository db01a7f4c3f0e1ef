// Convresp: the answers to partner's slam asks (Blackwood and keycard
// Blackwood, the 5NT king ask, Gerber and its king ask, DOPI after an
// overcall of the ask, the grand slam force, the control ask, Mathe and the
// keycard queen ask), the rebid after the own grand slam force, the answer
// to a voluntary five of a major and the Bergen short-suit answer.
#include "engine/bidding/conventional/convresp.h"

#include "engine/model/card.h"

using S = CConvrespComputeSituation;

int S::mAces() const
{
    int aces = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) aces += mHolds(suit, ACE) ? 1 : 0;
    return aces;
}

int S::mKings() const
{
    int kings = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) kings += mHolds(suit, KING) ? 1 : 0;
    return kings;
}

int S::mKeycardCount() const
{
    const int trumps = mAgreedSuit();
    return mAces() + (trumps != NO_SUIT && mHolds(trumps, KING) ? 1 : 0);
}

bool S::mTrumpQueen() const
{
    const int trumps = mAgreedSuit();
    return trumps != NO_SUIT && mHolds(trumps, QUEEN);
}

int S::mKeycardAnswer() const
{
    const int keycards = mKeycardCount();
    const bool r1430 = mCardIs(BLACKWOOD_TYPE, RKC1430_BLACKWOOD);
    if (keycards == 1 || keycards == 4) return r1430 ? FIVE_CLUBS : FIVE_DIAMONDS;
    if (keycards == 0 || keycards == 3) return r1430 ? FIVE_DIAMONDS : FIVE_CLUBS;
    return mTrumpQueen() ? FIVE_SPADES : FIVE_HEARTS;
}

int S::mOverInterference(int answer) const
{
    if (answer > mRhoCall()) return answer;
    return answer == mRhoCall() ? DBL : PASS;
}

// ---------------------------------------------------------------------------
// Blackwood, keycards, king asks and Gerber

bool S::mCheckRKCLogic(CTestMarks&) const { return mKeycards(); }

int S::mCheckRKCCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckRKC";
    return mGo(name, mCheckRKCLogic(marks), &S::mRKC1Call, &S::m4NT1Call, marks, recordPath, path);
}

int S::mRKC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RKC1";
    return mGo(name, mRhoBid(), &S::mRKCInterventionCall, &S::mRKC2Call, marks, recordPath, path);
}

int S::mRKCInterventionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RKCIntervention";
    return mGo(name, mCardOn(DOPI_CONVENTION) && mRhoCall() <= FIVE_SPADES, &S::mRKCInterventionDOPICall,
               &S::mRKCIntervention2Call, marks, recordPath, path);
}

int S::mRKC2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RKC2";
    return mTerminal(name, mKeycardAnswer());
}

int S::mRKCInterventionDOPICall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RKCInterventionDOPI";
    mEnterNode(name);
    const int keycards = mKeycardCount();
    if (keycards == 0 || keycards == 3) return DBL;
    if (keycards == 1 || keycards == 4) return PASS;
    return mS().m_lowestBid;
}

int S::mRKCIntervention2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RKCIntervention2";
    return mTerminal(name, mOverInterference(mKeycardAnswer()));
}

int S::m4NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "4NT1";
    return mGo(name, mRhoBid(), &S::mInterventionCall, &S::m4NT2Call, marks, recordPath, path);
}

int S::m5NT1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "5NT1";
    return mGo(name, mRhoBid(), &S::mInterventionCall, &S::m5NT2Call, marks, recordPath, path);
}

int S::m5NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "5NT2";
    return mGo(name, mCardIs(KING_ASK, SPECIFIC_KING_ASK), &S::m5NTSpecificKingCall, &S::m5NT3Call, marks,
               recordPath, path);
}

int S::m4C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "4C1";
    return mGo(name, mRhoBid(), &S::mInterventionCall, &S::m4C2Call, marks, recordPath, path);
}

int S::m5C1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "5C1";
    return mGo(name, mRhoBid(), &S::mInterventionCall, &S::m5C2Call, marks, recordPath, path);
}

int S::mInterventionCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Intervention";
    return mGo(name, mCardOn(DOPI_CONVENTION) && mRhoCall() <= FIVE_SPADES, &S::mBlackwoodDOPICall,
               &S::mIntervention2Call, marks, recordPath, path);
}

namespace {

// The counting answers: the first step for 0 (and for 4, which wraps to it).
int CountingAnswer(int first, int count) { return first + count % 4; }

}  // namespace

int S::m4NT2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4NT2";
    return mTerminal(name, CountingAnswer(FIVE_CLUBS, mAces()));
}

int S::m4C2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "4C2";
    return mTerminal(name, CountingAnswer(FOUR_DIAMONDS, mAces()));
}

int S::m5C2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5C2";
    return mTerminal(name, CountingAnswer(FIVE_DIAMONDS, mKings()));
}

// Under keycard Blackwood the trump king was shown as a keycard.
int S::m5NT3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5NT3";
    const int trumps = mAgreedSuit();
    const bool trumpKingShown = !mCardIs(BLACKWOOD_TYPE, STANDARD_BLACKWOOD) && trumps != NO_SUIT;
    const int kings = mKings() - (trumpKingShown && mHolds(trumps, KING) ? 1 : 0);
    return mTerminal(name, CountingAnswer(SIX_CLUBS, kings));
}

int S::m5NTSpecificKingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "5NTSpecificKing";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (mKings() >= 3) return SIX_NOTRUMPS;
    int trumps = mAgreed();
    if (trumps == NO_SUIT)
        trumps = s.m_numCalls >= 6 && mIsBid(mPartnerPreviousCall()) ? StrainOf(mPartnerPreviousCall()) : NOTRUMP;
    if (trumps == CLUBS) {
        for (int suit = DIAMONDS; suit <= SPADES; ++suit)
            if (mHolds(suit, KING)) return Bid(6, suit);
    } else {
        for (int suit = CLUBS; suit < trumps && suit <= SPADES; ++suit)
            if (mHolds(suit, KING)) return Bid(6, suit);
    }
    return Bid(6, trumps);
}

int S::mIntervention2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Intervention2";
    mEnterNode(name);
    const int ask = mPartnerCall();
    const bool aces = ask == FOUR_NOTRUMPS || ask == FOUR_CLUBS;
    const int count = aces ? mAces() : mKings();
    const int first = ask == FOUR_NOTRUMPS ? FIVE_CLUBS
                      : ask == FOUR_CLUBS  ? FOUR_DIAMONDS
                      : ask == FIVE_NOTRUMPS ? SIX_CLUBS
                                             : FIVE_DIAMONDS;
    return mOverInterference(CountingAnswer(first, count));
}

// DOPI: Double with none, Pass with one, then the steps from the lowest
// legal bid; aces whichever ask was overcalled.
int S::mBlackwoodDOPICall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BlackwoodDOPI";
    mEnterNode(name);
    const int aces = mAces();
    if (aces == 0) return DBL;
    if (aces == 1) return PASS;
    int step = mS().m_lowestBid;
    for (int k = 2; k < aces; ++k) step = NextStrain(step);
    return step;
}

// ---------------------------------------------------------------------------
// Grand slam force, control and queen asks, Mathe

// The answer to the grand slam force: seven with two of the three top
// trumps, the steps for one of them, six otherwise. Without an agreed suit
// nothing can be shown: Pass.
int S::mGrandSlamForceResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "GrandSlamForceResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int trumps = mAgreedSuit();
    if (trumps == NO_SUIT) return PASS;
    const int step1 = mPartnerCall() == FIVE_NOTRUMPS ? SIX_CLUBS : NextStrain(mPartnerCall());
    const int step2 = NextStrain(step1);
    const bool ace = mHolds(trumps, ACE), king = mHolds(trumps, KING), queen = mHolds(trumps, QUEEN);
    int answer = Bid(6, trumps);
    if (ace + king + queen >= 2)
        answer = Bid(7, trumps);
    else if (step1 % 16 < trumps && (ace || king))
        answer = step1;
    else if (step2 % 16 < trumps && (ace || king || queen || s.m_combinedLength[trumps].m_min >= 10))
        answer = step2;
    return answer < s.m_lowestBid ? PASS : answer;
}

int S::mGrandSlamForceRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "GrandSlamForceRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int trumps = mAgreedSuit();
    if (trumps == NO_SUIT) return PASS;
    const int grand = Bid(7, trumps);
    if (mPartnerCall() == grand) return PASS;
    CMeaning const& partner = mPartnerMeaning();
    const bool aceOrKing = mHolds(trumps, ACE) || mHolds(trumps, KING);
    int answer = Bid(6, trumps);
    if (partner.m_oneOfTopTwoTrumps == KNOWLEDGE_YES && aceOrKing &&
        (mHolds(trumps, QUEEN) || s.m_combinedLength[trumps].m_min >= 10))
        answer = grand;
    else if (partner.m_trumpQueen == KNOWLEDGE_YES && mHolds(trumps, ACE) && mHolds(trumps, KING))
        answer = grand;
    return answer < s.m_lowestBid ? PASS : answer;
}

// The steps above the ask: the third for first-round control (ace or void),
// the second for second-round control (king or singleton), else the first.
int S::mControlAskingBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ControlAskingBid";
    mEnterNode(name);
    const eSuit asked = StrainOf(mPartnerCall());
    if (!IsSuit(asked)) return PASS;
    const int steps = mLength(asked) == 0 || mHolds(asked, ACE)   ? 3
                      : mLength(asked) == 1 || mHolds(asked, KING) ? 2
                                                                   : 1;
    int answer = mPartnerCall();
    for (int k = 0; k < steps; ++k) answer = NextStrain(answer);
    return answer;
}

// Five of the agreed suit without its queen, the next strain with it.
int S::mRKCQueenAskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RKCQueenAsk";
    mEnterNode(name);
    const int trumps = mAgreedSuit();
    if (trumps == NO_SUIT) return PASS;
    return Bid(5, trumps) + (mHolds(trumps, QUEEN) ? 1 : 0);
}

int S::mMatheAskingResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MatheAskingResponse";
    mEnterNode(name);
    if (mLength(SPADES) <= 1) return THREE_NOTRUMPS;
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (mLength(suit) <= 1) return Bid(4, suit);
    const int opening = mPartnerPreviousCall();
    if (mS().m_numCalls >= 6 && mPartnerPreviousType() == TYPE_OPENING_BID &&
        (opening == ONE_CLUB || opening == ONE_DIAMOND) && mLength(opening % 16) >= 5)
        return Bid(4, opening % 16);
    return mIsBid(mOwnCall()) ? mOwnCall() + 16 : PASS;
}

// ---------------------------------------------------------------------------
// The voluntary five of a major and the Bergen ask

// Partner's voluntary five of the agreed major asks about the open control
// suit: slam with the control it needs, a cue bid of a first-round control
// on the way, Pass without it.
int S::mVoluntaryResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "VoluntaryResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int a = m_openControlSuit, t = mAgreed();
    if (!IsSuit(static_cast<eSuit>(a)) || !IsSuit(static_cast<eSuit>(t))) return PASS;
    const int six = Bid(6, t);
    const int sixIfLegal = six >= s.m_lowestBid ? six : PASS;
    const int fiveNotrumpOrSix = s.m_lowestBid <= FIVE_NOTRUMPS ? FIVE_NOTRUMPS : sixIfLegal;
    const bool ace = mHolds(a, ACE), king = mHolds(a, KING);
    if (a == t) {
        if (!ace && !king) return PASS;
        return ace && king ? fiveNotrumpOrSix : sixIfLegal;
    }
    if (mLength(a) >= 2 && !ace && !king) return PASS;
    if (mLength(a) >= 2 && king && !ace && s.m_shortestLength >= 2) {
        bool partnerBidNotrump = false;
        for (int i = s.m_numCalls - 2; i >= 0; i -= 4)
            if (StrainOf(s.m_auction[i]) == NOTRUMP) partnerBidNotrump = true;
        if (!partnerBidNotrump) return fiveNotrumpOrSix;
    }
    if (king && !ace) return sixIfLegal;
    if (mLength(a) == 1 && !ace) return sixIfLegal;

    // The ace or a void in the asked suit: cue-bid a first-round control.
    int start = StrainOf(s.m_lowestBid);
    if (!IsSuit(static_cast<eSuit>(start))) start = CLUBS;
    auto cueable = [&](int suit) {
        const int cheapest = s.m_cheapestBid[suit];
        return cheapest != 0 && cheapest < six && (mHolds(suit, ACE) || mLength(suit) == 0);
    };
    for (int k = 0; k < 4; ++k) {
        const int suit = (start + k) % 4;
        if (suit != a && mOwnMeaning().m_firstRoundControl[suit] == KNOWLEDGE_UNKNOWN && cueable(suit))
            return s.m_cheapestBid[suit];
    }
    for (int k = 0; k < 4; ++k) {
        const int suit = (start + k) % 4;
        if (cueable(suit)) return s.m_cheapestBid[suit];
    }
    if (s.m_cheapestBid[a] != 0 && s.m_cheapestBid[a] < six) return s.m_cheapestBid[a];
    return sixIfLegal;
}

// The voluntary bidder after partner's 5NT: six of the agreed suit with an
// honour in the open control suit or a void, else 6NT. With no open
// control suit or no agreed suit the rules that need them are skipped.
int S::mVoluntaryRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "VoluntaryRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int a = m_openControlSuit, t = mAgreed();
    if (IsSuit(static_cast<eSuit>(t))) {
        const int six = Bid(6, t);
        if (IsSuit(static_cast<eSuit>(a)) && (mHolds(a, ACE) || mHolds(a, KING) || mHolds(a, QUEEN)) &&
            s.m_cheapestBid[t] != 0 && s.m_cheapestBid[t] <= six)
            return six;
        if (s.m_shortestLength == 0) return six >= s.m_lowestBid ? six : PASS;
    }
    return s.m_lowestBid <= SIX_NOTRUMPS ? SIX_NOTRUMPS : PASS;
}

int S::mBergenAskCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BergenAsk";
    mEnterNode(name);
    const bool afterNotrump = mPartnerCall() == THREE_NOTRUMPS;
    if (mLength(CLUBS) == 1) return afterNotrump ? FOUR_CLUBS : THREE_NOTRUMPS;
    if (mLength(DIAMONDS) == 1) return afterNotrump ? FOUR_DIAMONDS : FOUR_CLUBS;
    return afterNotrump ? FOUR_HEARTS : FOUR_DIAMONDS;
}

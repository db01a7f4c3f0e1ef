/*
 * Chooses a call for a hand whose partner has already bid, by walking a flowchart of yes/no nodes.
 * A compute situation first works out partner's two suits and the fourth-suit call, which later
 * nodes read as shared state, and then starts at the root node. Decision nodes enter their name,
 * put an answer through mBranch and hand over to one of two next nodes; terminal nodes return a
 * call. The walk tries new suits first, then the answer to intervention, then the fourth suit,
 * forcing auctions and finally preference. The free functions near the end test the auction alone,
 * without looking at the player's cards.
 */
#include "engine/bidding/constructive/constr2.h"

#include <algorithm>

#include "engine/bidding/constructive/constr1.h"

namespace {

// Calls are plain integers with the level in the upper part and the strain in the low four bits.
// Adding 16 therefore raises a bid one level in the same strain, and comparing two bids as
// integers ranks them by level first and strain second. Much of the code below relies on both
// properties.
int Bid(int level, int strain) { return level * 16 + strain; }
int LevelOf(int call) { return call / 16; }
// The strain of a bid; NO_SUIT for a pass, double, redouble or missing call.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
// Unlike a bare StrainOf, this tells a suit bid from notrump and from calls that are no bid, so a
// caller can index a per-suit array with the strain afterwards.
bool IsSuitBid(int call) { return mIsBid(call) && call % 16 <= SPADES; }

// Bits tested against m_holding, one for each top honour of a suit.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024;

}  // namespace

CConstr2ComputeChart::CConstr2ComputeChart()
    : CComputeChart(37000, 19000, CConstr2InterpChart::m_name, "Bidding When Partner Has Bid (II)")
{
}

bool CConstr2ComputeChart::mSuitable(CBiddingSituation const&, CTestMarks&) const { return false; }

// The situation object lives for this one call, so facts cached in its members cannot leak from
// one hand to the next.
int CConstr2ComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CConstr2ComputeSituation(situation).mCompute(marks, recordPath, path);
}

CConstr2InterpChart::CConstr2InterpChart() : CInterpChart(37000) {}

bool CConstr2InterpChart::mSuitable(CInterpSituation const&, CTestMarks&) const { return false; }

CCallInfo CConstr2InterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    CConstr2InterpSituation view(situation);
    return view.mInterpret(call, marks);
}

// Sets only the call itself; the other fields of the result keep what the CCallInfo constructor
// gave them.
CCallInfo CConstr2InterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    return info;
}

// The intro has to come first: the nodes are const and read partner's suits and the fourth-suit
// members without checking that they were filled in.
int CConstr2ComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

void CConstr2ComputeSituation::mComputeIntro(CTestMarks&)
{
    FindPartnerSuits(mS(), m_partnerFirstSuit, m_partnerSecondSuit);
    m_fourthSuitCall = FourthSuitForcingCall(mS());
    // FourthSuitForcingCall gives 0 when there is no such call, so the flag merely says that one
    // exists. Whether the partnership plays the convention is tested separately in
    // mFourthSuitForcingBars.
    m_fourthSuitForcing = m_fourthSuitCall != 0;
}

// ---- Shared facts ------------------------------------------------------------------------

int CConstr2ComputeSituation::mOpponentLength(int opponent, int suit) const
{
    return mS().m_meanings[static_cast<ePlayer>(opponent)].m_length[suit].m_min;
}

// True while neither opponent has promised five cards in the suit. An opponent who has shown four
// does not yet rule it out as a trump suit.
bool CConstr2ComputeSituation::mOpponentsShort(int suit) const
{
    return mOpponentLength(mS().m_lho, suit) <= 4 && mOpponentLength(mS().m_rho, suit) <= 4;
}

// Looks at what the bidding has promised, not at the cards held: each suit must have a shown
// minimum of two. A hand that is in fact balanced but has not said so gives false.
bool CConstr2ComputeSituation::mShownBalanced() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_ownLength[suit].m_min < 2) return false;
    return true;
}

// True once the bidding has promised three cards in some suit. Callers use it to pick the length a
// new suit needs: four cards if something has been shown, five if not.
bool CConstr2ComputeSituation::mShownThree() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mS().m_ownLength[suit].m_min >= 3) return true;
    return false;
}

// Searches upwards and returns the cheapest suit that qualifies. Starting at NOTRUMP is allowed:
// the loop does not run and the answer is NO_SUIT, which is how callers learn that no suit is left
// at their level.
int CConstr2ComputeSituation::mUnbidHeldFrom(int suit, int length) const
{
    for (int t = suit; t <= SPADES; ++t)
        if (mS().m_unbid[t] && mS().m_length[t] >= length) return t;
    return NO_SUIT;
}

// Gives the lowest strain still biddable at the level of the club bid passed in. With two clubs as
// the argument, a lowest legal bid of two hearts starts the search at hearts, while one spade or
// two clubs starts it at clubs. The cap at NOTRUMP keeps a larger strain value from reaching the
// callers. They must rule out lowest bids above that level themselves, since only the strain is
// looked at here.
int CConstr2ComputeSituation::mStartAbove(int bid) const
{
    const int L = mS().m_lowestBid;
    return L > bid ? std::min(StrainOf(L), static_cast<int>(NOTRUMP)) : CLUBS;
}

// Returns the highest unbid suit and falls back to clubs without testing clubs, so the result is
// meaningful only when exactly one suit is unbid. OneSuitLeftUnbid establishes that before the
// fourth-suit nodes are entered.
int CConstr2ComputeSituation::mFourthSuit() const
{
    for (int suit = SPADES; suit >= DIAMONDS; --suit)
        if (mS().m_unbid[suit]) return suit;
    return CLUBS;
}

// When the convention is on the card in either style, a bid of the fourth suit is artificial, so
// nodes that want to bid that suit naturally must give way.
bool CConstr2ComputeSituation::mFourthSuitForcingBars() const
{
    const int way = mCard(FOURTH_SUIT_FORCING);
    return m_fourthSuitForcing && (way == FOURTH_SUIT_FORCING_GAME || way == FOURTH_SUIT_FORCING_ONE_ROUND);
}

ePlayer CConstr2ComputeSituation::mDeclarerFor(int strain, int side) const
{
    return mS().mFindDeclarer(static_cast<eSuit>(strain), static_cast<ePartnership>(side));
}

// ---- New suits ----------------------------------------------------------------------------

bool CConstr2ComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const bool balanced = mShownBalanced();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 4 && s.m_ownLength[suit].m_min <= 3 &&
            s.m_partnerLength[suit].m_max >= 4 && mOpponentsShort(suit) && (suit >= HEARTS || !balanced))
            return true;
    return false;
}

// Starts at the strain of the lowest legal bid, so the suit found can be bid at the one level. If
// one diamond is the cheapest bid, clubs are skipped and diamonds, hearts and spades are tried in
// that order.
bool CConstr2ComputeSituation::mUnbidFourCard1Logic(CTestMarks&) const
{
    const int L = mS().m_lowestBid;
    return L < ONE_NOTRUMP && mUnbidHeldFrom(StrainOf(L), 4) != NO_SUIT;
}

// Repeats the search of UnbidFourCard1 with the same start and length, so the two have to change
// together. Hands of five points or fewer pass before the suit is looked up.
int CConstr2ComputeSituation::mUnbidFourCard2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFourCard2";
    mEnterNode(name);
    if (mS().m_TP <= 5) return PASS;
    const int suit = mUnbidHeldFrom(StrainOf(mS().m_lowestBid), 4);
    return suit == NO_SUIT ? PASS : Bid(1, suit);
}

// Decides whether a new suit can be considered at the two level. The first two tests serve one
// auction, where partner opened, this player answered one of a major and partner rebid one notrump
// with the opponents silent. They return at once, so the point limits and the level check further
// down do not apply to them.
bool CConstr2ComputeSituation::mUnbidFourCard3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int way = mCard(AFTER_1X_1M_1NT);
    // Counting back from the player to act, even steps are partner and this player in turn: 2 and
    // 6 are partner's calls, 4 is the player's own. Odd steps are the opponents, 1 on the right
    // and 3 on the left.
    const bool rebidAuction = s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID && s.m_callBack5 == PASS &&
                              (s.m_callBack4 == ONE_HEART || s.m_callBack4 == ONE_SPADE) && s.m_callBack3 == PASS &&
                              s.m_callBack2 == ONE_NOTRUMP && s.m_callBack1 == PASS;
    auto longMajor = [&] {
        return (s.m_unbid[HEARTS] && s.m_length[HEARTS] >= 5) || (s.m_unbid[SPADES] && s.m_length[SPADES] >= 5);
    };
    // With these cards a four-card diamond suit is enough, while a major must have five cards.
    if ((way == CHECKBACK_STAYMAN || way == GERMAN_2C_RELAYS || way == CROWHURST) && rebidAuction &&
        (s.m_callBack6 == ONE_CLUB || s.m_callBack6 == ONE_DIAMOND))
        return (s.m_unbid[DIAMONDS] && s.m_length[DIAMONDS] >= 4) || longMajor();
    if (way == NEW_MINOR_FORCING_CONVENTION && rebidAuction && s.m_callBack6 >= ONE_CLUB &&
        s.m_callBack6 <= ONE_HEART)
        return longMajor();
    const int fsf = mCard(FOURTH_SUIT_FORCING);
    // A game-forcing fourth suit asks for 13 points and a one-round force for 10. The tests apply
    // as soon as a fourth-suit call exists, even if the hand would bid another suit.
    if (m_fourthSuitForcing && fsf == FOURTH_SUIT_FORCING_GAME && s.m_TP < 13) return false;
    if (m_fourthSuitForcing && fsf == FOURTH_SUIT_FORCING_ONE_ROUND && s.m_TP < 10) return false;
    // From two notrumps upwards no suit is left at the two level. Without this line mStartAbove
    // would read the strain of a three-level bid as if it belonged to the two level.
    if (s.m_lowestBid >= TWO_NOTRUMPS) return false;
    return mUnbidHeldFrom(mStartAbove(TWO_CLUBS), mShownThree() ? 4 : 5) != NO_SUIT;
}

// Separates suits at or above the side's first one-level suit from cheaper ones. After one
// diamond, hearts at the two level answers yes and goes to the stricter point test of
// UnbidFourCard6; clubs answers no and goes to UnbidFourCard5.
bool CConstr2ComputeSituation::mUnbidFourCard4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    int a = NOTRUMP;
    // The player to act would make call number m_numCalls, so indices of the same parity belong to
    // his own side, partner included. If the side has no one-level suit bid, the bound stays at
    // NOTRUMP and no suit reaches it.
    for (int i = s.m_numCalls % 2; i < s.m_numCalls; i += 2)
        if (s.m_auction[i] >= ONE_CLUB && s.m_auction[i] <= ONE_SPADE) {
            a = StrainOf(s.m_auction[i]);
            break;
        }
    const int suit = mUnbidHeldFrom(mStartAbove(TWO_CLUBS), 4);
    return suit == NO_SUIT || suit >= a;
}

// Needs both ends of the combined range: at least 23 points for certain and 26 still possible. A
// known 23 with a maximum of 25 therefore goes on to C5.
int CConstr2ComputeSituation::mUnbidFourCard6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard6";
    mEnterNode(name);
    const bool answer = mS().m_combinedTP.m_min >= 23 && mS().m_combinedTP.m_max >= 26;
    return mBranch(answer, recordPath, path) ? mUnbidFourCard7Call(marks, recordPath, path)
                                             : mC5Call(marks, recordPath, path);
}

// Must use the same start and minimum length as the searches in UnbidFourCard4 and UnbidFourCard5,
// since those judged the very suit that is bid here.
int CConstr2ComputeSituation::mUnbidFourCard7Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFourCard7";
    mEnterNode(name);
    const int suit = mUnbidHeldFrom(mStartAbove(TWO_CLUBS), 4);
    return suit == NO_SUIT ? PASS : Bid(2, suit);
}

// The lighter test for a suit cheaper than the side's first one. In the end it wants 9 points in
// hand and 19 combined, but partner's one notrump opens a shortcut and a stricter limit before
// that.
bool CConstr2ComputeSituation::mUnbidFourCard5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_callBack2 == ONE_NOTRUMP) {
        // This player opened and partner answered one notrump. The bound is the highest suit the
        // opener has promised, counting four cards in a major or three in a minor. A lower unbid
        // four-card suit is then bid whatever the points: with spades shown and four hearts held,
        // the answer is yes.
        if (s.m_typeBack4 == TYPE_OPENING_BID) {
            int a = NO_SUIT;
            for (int suit = SPADES; suit >= CLUBS && a == NO_SUIT; --suit)
                if (s.m_ownLength[suit].m_min >= (suit >= HEARTS ? 4 : 3)) a = suit;
            for (int suit : {HEARTS, DIAMONDS, CLUBS})
                if (s.m_unbid[suit] && s.m_length[suit] >= 4 && suit < a) return true;
        }
        // Applies to any one notrump by partner that the shortcut did not settle, so 23 combined
        // points are needed here before the general 19 is looked at.
        if (s.m_combinedTP.m_min < 23) return false;
    }
    // The suit found would be bid at the two level. If that very bid is the artificial fourth-suit
    // call, partner would not read it as a natural suit.
    if (mFourthSuitForcingBars()) {
        const int suit = mUnbidHeldFrom(mStartAbove(TWO_CLUBS), 4);
        if (suit != NO_SUIT && Bid(2, suit) == m_fourthSuitCall) return false;
    }
    return s.m_TP >= 9 && s.m_combinedTP.m_min >= 19;
}

// The three-level twin of the last tests in UnbidFourCard3. The guard at three notrumps does the
// same work there as the one at two notrumps does for the two level.
bool CConstr2ComputeSituation::mUnbidFourCard8Logic(CTestMarks&) const
{
    if (mS().m_lowestBid >= THREE_NOTRUMPS) return false;
    return mUnbidHeldFrom(mStartAbove(THREE_CLUBS), mShownThree() ? 4 : 5) != NO_SUIT;
}

// A new suit at the three level needs 26 combined points for certain; unlike UnbidFourCard6, the
// upper end of the range does not matter.
int CConstr2ComputeSituation::mUnbidFourCard9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard9";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 26, recordPath, path) ? mUnbidFourCard10Call(marks, recordPath, path)
                                                                    : mC5Call(marks, recordPath, path);
}

// Bids the cheapest four-card suit at the three level, with the start used by UnbidFourCard8.
int CConstr2ComputeSituation::mUnbidFourCard10Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFourCard10";
    mEnterNode(name);
    const int suit = mUnbidHeldFrom(mStartAbove(THREE_CLUBS), 4);
    return suit == NO_SUIT ? PASS : Bid(3, suit);
}

// Five cards make a suit worth showing even when the root node's conditions on shown lengths fail:
// neither what this hand has promised nor partner's possible length is asked. The limits on minors
// and on the opponents' lengths stay as they are there.
bool CConstr2ComputeSituation::mC5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_lowestBid > THREE_NOTRUMPS) return false;
    const bool balanced = mShownBalanced();
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 5 && mOpponentsShort(suit) && (suit >= HEARTS || !balanced))
            return true;
    return false;
}

// A five-card suit goes to the four level only with 25 combined points and a suit that makes
// notrump doubtful. If partner has shown notrump himself, the answer is no.
bool CConstr2ComputeSituation::mUnbidFiveCard11Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_combinedTP.m_min <= 24) return false;
    if (PartnerShowedNotrump(s, false)) return false;
    int open = 0, only = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] || s.m_opponentSuits[suit]) {
            ++open;
            only = suit;
        }
    // With a single suit open, anything less than a full stopper is too little. With several, an
    // unbid suit passes on a partial stopper and only an opponent's suit needs a full one. So one
    // unbid suit with a partial stopper answers yes, while two such suits answer no.
    if (open == 1) return s.m_stopper[only] < STOPPER_FULL;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if ((s.m_unbid[suit] && s.m_stopper[suit] == STOPPER_NONE) ||
            (s.m_opponentSuits[suit] && s.m_stopper[suit] < STOPPER_FULL))
            return true;
    return false;
}

// Searches from spades downwards, so of two five-card suits the higher is bid, whereas
// mUnbidHeldFrom would return the cheaper.
int CConstr2ComputeSituation::mUnbidFiveCard12Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFiveCard12";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int s0 = s.m_lowestBid >= FOUR_DIAMONDS ? StrainOf(s.m_lowestBid) : CLUBS;
    for (int suit = SPADES; suit >= s0; --suit)
        if (s.m_unbid[suit] && s.m_length[suit] >= 5) return Bid(4, suit);
    return PASS;
}

// ---- Decision and terminal nodes ------------------------------------------------------

int CConstr2ComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    mEnterNode(name);
    return mBranch(mRootNodeLogic(marks), recordPath, path) ? mUnbidFourCard1Call(marks, recordPath, path)
                                                          : mC5Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mUnbidFourCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard1";
    mEnterNode(name);
    return mBranch(mUnbidFourCard1Logic(marks), recordPath, path) ? mUnbidFourCard2Call(marks, recordPath, path)
                                                                : mUnbidFourCard3Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mUnbidFourCard3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard3";
    mEnterNode(name);
    return mBranch(mUnbidFourCard3Logic(marks), recordPath, path) ? mUnbidFourCard4Call(marks, recordPath, path)
                                                                : mUnbidFourCard8Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mUnbidFourCard4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard4";
    mEnterNode(name);
    return mBranch(mUnbidFourCard4Logic(marks), recordPath, path) ? mUnbidFourCard6Call(marks, recordPath, path)
                                                                : mUnbidFourCard5Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C5";
    mEnterNode(name);
    return mBranch(mC5Logic(marks), recordPath, path) ? mUnbidFiveCard11Call(marks, recordPath, path)
                                                    : mC7Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mUnbidFiveCard11Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard11";
    mEnterNode(name);
    return mBranch(mUnbidFiveCard11Logic(marks), recordPath, path) ? mUnbidFiveCard12Call(marks, recordPath, path)
                                                                 : mC7Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    mEnterNode(name);
    return PASS;
}

int CConstr2ComputeSituation::mInterventionDblCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "InterventionDbl";
    mEnterNode(name);
    return mBranch(mInterventionDblLogic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                                 : mPassIfRHOBidCall(marks, recordPath, path);
}

int CConstr2ComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    mEnterNode(name);
    return DBL;
}

int CConstr2ComputeSituation::mC8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C8";
    mEnterNode(name);
    return mBranch(mC8Logic(marks), recordPath, path) ? mFourthSuit0Call(marks, recordPath, path)
                                                    : mC9Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mFourthSuit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuit1";
    mEnterNode(name);
    return mBranch(mFourthSuit1Logic(marks), recordPath, path) ? mFourthSuit2Call(marks, recordPath, path)
                                                             : mC9Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mC9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C9";
    mEnterNode(name);
    return mBranch(mC9Logic(marks), recordPath, path) ? mForcedCall(marks, recordPath, path)
                                                    : mSnapdragonResponseCall(marks, recordPath, path);
}

// A refusal goes straight to C9, so the five-card and intervention nodes are not visited on this
// path. The refusal of UnbidFourCard6 differs: it returns to C5.
int CConstr2ComputeSituation::mUnbidFourCard5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard5";
    mEnterNode(name);
    return mBranch(mUnbidFourCard5Logic(marks), recordPath, path) ? mUnbidFourCard7Call(marks, recordPath, path)
                                                                : mC9Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mUnbidFourCard8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFourCard8";
    mEnterNode(name);
    return mBranch(mUnbidFourCard8Logic(marks), recordPath, path) ? mUnbidFourCard9Call(marks, recordPath, path)
                                                                : mC5Call(marks, recordPath, path);
}

// ---- Interventions --------------------------------------------------------------------------

int CConstr2ComputeSituation::mC7Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C7";
    mEnterNode(name);
    const bool answer = !(mS().m_callBack1 == PASS && mS().m_callBack2 != PASS);
    return mBranch(answer, recordPath, path) ? mIntervention1Call(marks, recordPath, path)
                                             : mC8Call(marks, recordPath, path);
}

// Looks for a penalty double from either opponent. The left-hand one's double counts only if the
// right-hand one has since passed. The reply is then sought in the preference node instead of the
// doubling test.
int CConstr2ComputeSituation::mIntervention1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Intervention1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool answer = s.m_typeBack1 == TYPE_PENALTY_DOUBLE || (s.m_callBack1 == PASS && s.m_typeBack3 == TYPE_PENALTY_DOUBLE);
    return mBranch(answer, recordPath, path) ? mPreferenceCall(marks, recordPath, path)
                                             : mIntervention2Call(marks, recordPath, path);
}

int CConstr2ComputeSituation::mIntervention2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Intervention2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool answer = s.m_typeBack1 == 24 || (s.m_callBack1 == PASS && s.m_typeBack3 == 24);
    return mBranch(answer, recordPath, path) ? mPassCall(marks, recordPath, path)
                                             : mInterventionDblCall(marks, recordPath, path);
}

// Reached once a double has been turned down. If the right-hand opponent did anything but pass,
// passing now cannot end the auction before partner has another turn, so the hand can wait. If he
// passed, the search for a call continues.
int CConstr2ComputeSituation::mPassIfRHOBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "PassIfRHOBid";
    mEnterNode(name);
    return mBranch(mS().m_callBack1 != PASS, recordPath, path) ? mPassCall(marks, recordPath, path)
                                                               : mC8Call(marks, recordPath, path);
}

// Decides on a penalty double of the highest bid. Auctions where a double would carry another
// meaning are ruled out first, then hands with too little defence; high or balancing contracts go
// to the judge. What remains compares a strength estimate W with a threshold that rises with the
// doubts T and falls with the level.
bool CConstr2ComputeSituation::mInterventionDblLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int d = s.m_highestBid, L = LevelOf(d), strain = StrainOf(d);
    const int opening = s.m_openingBid;
    if (!s.m_doubleAllowed || !mIsBid(d)) return false;
    // The player opened, partner answered in a major, and the right-hand opponent bid below two of
    // that major, as in one diamond, one heart, one spade. With support doubles on the card a
    // double would speak about partner's suit, so it cannot be for penalty.
    if (s.m_numCalls > 3 && s.m_callBack4 == opening && (s.m_callBack2 == ONE_HEART || s.m_callBack2 == ONE_SPADE) &&
        mIsBid(s.m_callBack1) && s.m_callBack1 < s.m_callBack2 + 16 && mCardOn(SUPPORT_DOUBLES))
        return false;
    // The same reasoning for an opposing one-level suit opening, partner's non-jump overcall in
    // another suit, and a suit bid on the right below a raise of that overcall. An artificial one
    // club opening under Precision names no suit and is left out.
    if (mCardOn(SNAPDRAGON_DOUBLES) && s.m_callBack3 == opening && s.m_callBack3 >= ONE_CLUB &&
        s.m_callBack3 <= ONE_SPADE && !(s.m_theirCard[BIDDING_SYSTEM] == PRECISION && opening == ONE_CLUB) &&
        mIsBid(s.m_callBack2) && s.m_callBack2 < opening + 16 && StrainOf(s.m_callBack2) != NOTRUMP &&
        mIsBid(s.m_callBack1) && s.m_callBack1 < s.m_callBack2 + 16 && StrainOf(s.m_callBack1) != NOTRUMP &&
        StrainOf(s.m_callBack2) != StrainOf(opening) && StrainOf(s.m_callBack2) != StrainOf(s.m_callBack1))
        return false;
    // Adds up honours in half tricks: ace-king 4, ace-queen 3, ace or king-queen 2, lone king 1. A
    // lone queen counts only in the suit being doubled.
    int D = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit];
        const bool ace = h & kAce, king = h & kKing, queen = h & kQueen;
        if (ace && king)
            D += 4;
        else if (ace)
            D += queen ? 3 : 2;
        else if (king)
            D += queen ? 2 : 1;
        else if (queen && suit == strain)
            D += 1;
    }
    const bool partnerOpened = s.m_opener == s.m_partner;
    // Without four trumps or five points in the trump suit, the side must expect to beat the
    // contract on honours. Partner contributes one trick for each full six points, and having
    // opened adds a point: a minimum of 11 becomes 12, two tricks. Against a two-level bid the
    // limit is 2 * (7 - 2) = 10 half tricks, so with 4 from partner this hand needs at least 7.
    if (strain <= SPADES && s.m_length[strain] < 4 && s.m_suitHCP[strain] < 5) {
        const int e = s.m_partnerHCP.m_min + (partnerOpened ? 1 : 0);
        if (2 * (e / 6) + D <= 2 * (7 - L)) return false;
    }
    if (s.m_typeBack2 == TYPE_ACE_ASK) return false;
    // The left-hand opponent opened or bid a one-level suit and the right-hand one raised it, up
    // to four diamonds. With responsive doubles on the card a double asks partner for a suit.
    if (s.m_callBack3 >= ONE_CLUB && s.m_callBack3 <= ONE_SPADE && mCardOn(RESPONSIVE_DOUBLES) &&
        s.m_callBack1 >= ONE_DIAMOND && s.m_callBack1 <= FOUR_DIAMONDS && mIsBid(s.m_callBack1) &&
        StrainOf(s.m_callBack1) == StrainOf(s.m_callBack3))
        return false;
    if (d >= THREE_CLUBS && (d >= FOUR_HEARTS || (s.m_callBack1 == PASS && s.m_callBack2 == PASS))) {
        // The judge compares standing with doubling; its answer settles the
        // question whenever it could judge.
        const ePlayer E = mDeclarerFor(strain, mPartnershipOf(s.m_lho));
        const int judged = s.mJudgeTwoCall(marks, d, E, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, d, E, KNOWLEDGE_YES,
                                           KNOWLEDGE_UNKNOWN, INVALID_BID);
        if (judged != INVALID_BID) return judged == DBL;
    }
    const bool opener = s.m_opener == s.m_player;
    const int shownHCP = s.m_ownHCP.m_min;
    int T = 0;
    // The length and honour arrays are indexed by suit, so notrump needs its own branch. Five
    // trumps or good trump tricks skip the doubts altogether. Otherwise two small trumps, 5
    // points, a shown minimum of 6 and no opening bid give T = 2 + 2 + 1 = 5.
    if (strain <= SPADES) {
        const int length = s.m_length[strain];
        if (!(length >= 5 || s.m_suitPTX2[strain] >= 3)) {
            T = (length < 3 || (length == 3 && s.m_suitPTX2[strain] == 0)) ? 2 : 0;
            if (s.m_HCP <= 5) T += 2;
            if (s.m_HCP < shownHCP + 2 && !opener) T += 1;
            if (s.m_HCP < shownHCP + 3 && opener) T += 1;
        }
        // A large surplus over what the hand has promised takes doubts away again, provided
        // partner has shown six points. It can only cancel doubts, because a negative total is
        // raised to 0 below.
        if (s.m_HCP >= shownHCP + 10 && s.m_partnerHCP.m_min >= 6)
            T -= 2;
        else if (s.m_HCP >= shownHCP + 8 && s.m_partnerHCP.m_min >= 6)
            T -= 1;
    } else {
        if (s.m_HCP < 6) return false;
        const int combined = s.m_combinedHCP.m_min;
        // The combined minimum needed against notrump falls as the level rises: 22 at the one
        // level, 19 at the two level, 16 at the three level.
        if ((L == 1 && combined <= 21) || (L == 2 && combined <= 18) || (L == 3 && combined < 16)) return false;
        if (L >= 3) {
            for (int minor = CLUBS; minor <= DIAMONDS; ++minor) {
                if (!s.m_opponentSuits[minor] || s.m_stopper[minor] >= STOPPER_FULL) continue;
                for (ePlayer opponent : {s.m_lho, s.m_rho}) {
                    CFixedLenVecSuit5<bool> const& shown = s.m_meanings[opponent].m_strainShown;
                    bool onlyThat = shown[minor];
                    for (int other = CLUBS; other <= SPADES; ++other)
                        if (other != minor && shown[other]) onlyThat = false;
                    // An opponent who has shown this minor and no other suit, with no full stopper
                    // against it, is a likely source of tricks. The break leaves the loop over the
                    // opponents, so a minor adds its 2 at most once.
                    if (onlyThat) {
                        T += 2;
                        break;
                    }
                }
            }
            // Four and five notrump are never doubled from here; above that level 12 combined
            // points are enough.
            if (L == 4 || L == 5 || (L > 5 && combined < 12)) return false;
        }
        if (s.m_HCP < shownHCP + 2 && !opener) T += 1;
        if (s.m_HCP > shownHCP + 3 && opener) T += 1;
    }
    const int T1 = std::max(T, 0);
    int W;
    if (strain == NOTRUMP) {
        // Against three notrumps with no doubts the threshold is 0 - 3 + 9 = 6, so 18 points
        // between this hand's count and partner's minimum suffice; against one notrump it is 8,
        // which takes 24.
        W = (s.m_HCP + s.m_partnerTP.m_min) / 3;
    } else {
        // After partner's suit opening at the one level, a double of a bid within the card's limit
        // is negative, not for penalty.
        if (mCardOn(NEGATIVE_DOUBLES) && s.m_callBack1 <= s.m_ourProfile.m_conventionCard.mNegativeDoubleLimit() &&
            partnerOpened && opening < ONE_NOTRUMP && s.m_numCalls < 6)
            return false;
        if (s.m_quickTricksX2 < 2 && s.m_length[strain] < 4) return false;
        // Integer division drops the remainders. An m_quickTricksX2 of 4, a partner minimum of 12
        // and four trumps give 2 + 3 + 4 - 3 = 6. That reaches the threshold against a three-level
        // bid, 0 - 3 + 9 = 6, but misses the 7 needed at the two level.
        W = s.m_quickTricksX2 / 2 + s.m_partnerTP.m_min / 4 + s.m_length[strain] - 3;
    }
    return W >= T1 - L + 9;
}

// ---- Three suits bid -----------------------------------------------------------------------

bool CConstr2ComputeSituation::mC8Logic(CTestMarks&) const { return OneSuitLeftUnbid(mS()); }

// Partner's last call demands an answer if it was itself forcing or if the side is in a
// game-forcing auction, provided the right-hand opponent passed and game is not yet reached. Four
// clubs and four diamonds still count as below game here, three notrumps does not.
bool PartnerForcesABid(CInterpSituation const& s)
{
    const int n = s.m_numCalls;
    const bool belowGame = s.m_callBack2 < FOUR_HEARTS && s.m_callBack2 != THREE_NOTRUMPS;
    bool gameForcing = false;
    // Visits the calls of both partners. A game force stays in effect from whichever call set it,
    // while an ordinary force binds only when it comes from partner's latest call, tested at n -
    // 2.
    for (int i = n % 2; i < n; i += 2)
        if (s.m_callInfos[i].m_gameForcing) gameForcing = true;
    return belowGame && s.m_callBack1 == PASS && s.m_typeBack2 != TYPE_PENALTY_DOUBLE &&
           (gameForcing || (n >= 2 && s.m_callInfos[n - 2].m_forcing));
}

// Partner bid Stayman, this player answered, and partner then jumped to three of a major. The jump
// is recognised by lowering it one level: three hearts over two diamonds gives two hearts, which
// was still available, so it was a jump. Over two hearts the same bid gives two hearts again, and
// it was not.
bool PartnersJumpAfterStayman(CInterpSituation const& s)
{
    if (s.m_numCalls < 6 || s.m_typeBack6 != TYPE_STAYMAN || s.m_typeBack4 != TYPE_STAYMAN_RESPONSE) return false;
    const int jump = s.m_callBack2, answer = s.m_callBack4;
    return (jump == THREE_HEARTS || jump == THREE_SPADES) && mIsBid(answer) && jump - 16 > answer;
}

// Holds when the opponents have shown no suit and exactly one is unbid. A fourth-suit call already
// made by anyone in the auction turns it off, so the convention is not started twice.
bool OneSuitLeftUnbid(CInterpSituation const& s)
{
    int unbid = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_opponentSuits[suit]) return false;
        if (s.m_unbid[suit]) ++unbid;
    }
    if (unbid != 1) return false;
    for (int i = 0; i < s.m_numCalls; ++i)
        if (s.m_callInfos[i].m_type == TYPE_FOURTH_SUIT) return false;
    return true;
}

int CConstr2ComputeSituation::mFourthSuit0Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourthSuit0";
    mEnterNode(name);
    return mBranch(mS().m_cheapestBid[NOTRUMP] == ONE_NOTRUMP, recordPath, path)
               ? mKRMWKestorFourthSuit1Call(marks, recordPath, path)
               : mFourthSuit1Call(marks, recordPath, path);
}

// Chooses at the one-notrump level. Four spades are shown first if one spade is available, and a
// hand under six points with exactly three cards for partner's suit stays there. Otherwise the
// points set a notrump level, so weak hands without that support also bid one notrump.
int CConstr2ComputeSituation::mKRMWKestorFourthSuit1Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KRMWKestorFourthSuit1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_length[SPADES] >= 4 && s.m_cheapestBid[SPADES] == ONE_SPADE) return ONE_SPADE;
    // After partner's pass, double or redouble there is no suit of his to
    // stay in: the bidder goes on by his points.
    if (s.m_HCP < 6 && IsSuitBid(s.m_callBack2) && s.m_length[StrainOf(s.m_callBack2)] == 3) return PASS;
    const int h = s.m_HCP;
    if (h < 10) return ONE_NOTRUMP;
    // The borderline counts need a second opinion: 10 points advance to two notrumps only with
    // some stopper in the fourth suit, and 12 points reach game only with an m_PTX2 of 10. The
    // plain steps around them are 11 for two notrumps, 13 to 17 for game, 18 to 23 for six and
    // more for seven.
    if (h == 10) return s.m_stopper[mFourthSuit()] == STOPPER_NONE ? ONE_NOTRUMP : TWO_NOTRUMPS;
    if (h == 11) return TWO_NOTRUMPS;
    if (h == 12) return s.m_PTX2 >= 10 ? THREE_NOTRUMPS : TWO_NOTRUMPS;
    if (h <= 17) return THREE_NOTRUMPS;
    return h <= 23 ? SIX_NOTRUMPS : SEVEN_NOTRUMPS;
}

// Bids the fourth suit naturally, so it must not be the forcing convention and some stopper is
// required. The price depends on the level: 25 combined points if two of the suit is still legal,
// otherwise 27. If clubs is the fourth suit and two diamonds the lowest bid, two clubs is gone and
// 27 applies.
bool CConstr2ComputeSituation::mFourthSuit1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int f = mFourthSuit();
    if (mFourthSuitForcingBars()) return false;
    if (s.m_stopper[f] == STOPPER_NONE) return false;
    if (Bid(2, f) >= s.m_lowestBid) return s.m_combinedTP.m_min >= 25;
    if (Bid(3, f) >= s.m_lowestBid) return s.m_combinedTP.m_min >= 27;
    return false;
}

int CConstr2ComputeSituation::mFourthSuit2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuit2";
    mEnterNode(name);
    // The cheapest-bid table holds 0 for a strain that can no longer be bid, hence the test before
    // the value is used as a call.
    const int cheap = mS().m_cheapestBid[mFourthSuit()];
    return cheap != 0 ? cheap : PASS;
}

// ---- Forcing auctions and Snapdragon -----------------------------------------------------------

bool CConstr2ComputeSituation::mC9Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const bool belowGame = s.m_callBack2 < FOUR_HEARTS && s.m_callBack2 != THREE_NOTRUMPS;
    if (ForcedToBidOnAtAnyStrength(s)) return true;
    return s.m_combinedTP.m_min >= 26 && belowGame;
}

// Gathers the situations in which passing is not allowed however weak the hand. The Stayman case
// is the player's own enquiry over partner's two notrumps while three notrumps can still be bid.
// The jump test needs the right-hand pass added here because, unlike the other two helpers, it
// does not check it.
bool ForcedToBidOnAtAnyStrength(CInterpSituation const& s)
{
    const int n = s.m_numCalls;
    if (PartnerForcesABid(s)) return true;
    if (n > 5 && s.m_lowestBid <= THREE_NOTRUMPS && s.m_typeBack4 == TYPE_STAYMAN && s.m_callBack6 == TWO_NOTRUMPS)
        return true;
    if (OwnTwoOverOneForcesABid(s)) return true;
    return s.m_callBack1 == PASS && PartnersJumpAfterStayman(s);
}

// After a two-level response in a new suit, the responder must go on if partner rebids a third
// suit or two notrumps. Partner's repeat of his own suit or a raise does not bind him.
bool OwnTwoOverOneForcesABid(CInterpSituation const& s)
{
    const int n = s.m_numCalls;
    const bool belowGame = s.m_callBack2 < FOUR_HEARTS && s.m_callBack2 != THREE_NOTRUMPS;
    if (!belowGame || s.m_callBack1 != PASS) return false;
    // Eight calls back is the responder's own turn before partner opened. A pass there limited his
    // hand, so the two-level response does not carry this obligation.
    if (n < 6 || (n >= 8 && s.m_callBack8 == PASS) || s.m_typeBack6 != TYPE_OPENING_BID) return false;
    const int opening = s.m_callBack6, response = s.m_callBack4, rebid = s.m_callBack2;
    if (!mIsBid(opening) || !mIsBid(response) || !mIsBid(rebid) || opening > ONE_SPADE || s.m_callBack5 != PASS)
        return false;
    const int o = opening % 16, r = response % 16, c = rebid % 16;
    const bool newSuit = c != o && c != r && c <= SPADES;
    // Comparing the response with the opening one level higher excludes jumps: two hearts over one
    // spade is below two spades and qualifies, while two diamonds over one club is above two clubs
    // and does not.
    return response / 16 == 2 && r != o && r <= SPADES && response < opening + 16 &&
           (newSuit || rebid == TWO_NOTRUMPS);
}

int CConstr2ComputeSituation::mSnapdragonResponseCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "SnapdragonResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool answer = mCardOn(SNAPDRAGON_DOUBLES) && s.m_typeBack2 == TYPE_SNAPDRAGON && s.m_callBack1 == PASS;
    return mBranch(answer, recordPath, path) ? mSnapdragonScrambleCall(marks, recordPath, path)
                                             : mPreferenceCall(marks, recordPath, path);
}

int CConstr2ComputeSituation::mSnapdragonScrambleCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SnapdragonScramble";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The scramble names the suit nobody has bid among the opening, the
    // bidder's own bid and the left-hand opponent's; without those three
    // suit bids it has no suit to name, and preference decides.
    if (!IsSuitBid(s.m_openingBid) || !IsSuitBid(s.m_callBack4) || !IsSuitBid(s.m_callBack3))
        return mPassOrPreferenceCall(marks);
    const int O = StrainOf(s.m_openingBid), M = StrainOf(s.m_callBack4), K = StrainOf(s.m_callBack3);
    int F = CLUBS;
    while (F == O || F == M || F == K) ++F;
    if (F > SPADES) return mPassOrPreferenceCall(marks);
    const int cheapF = s.m_cheapestBid[F], cheapM = s.m_cheapestBid[M];
    const int lengthF = s.m_length[F];
    // Three cards are enough, since partner's double promised the suit. With 17 points the bid is
    // made one level higher than necessary.
    if (lengthF >= 3) return s.m_TP >= 17 && cheapF != 0 ? cheapF + 16 : cheapF;
    // Long, strong trumps and a good hand turn partner's double into a penalty by passing.
    if (s.m_length[K] >= 5 && s.m_TP >= 14 && (s.m_suitHCP[K] >= 5 || s.m_suitHonors[K] >= 3)) return PASS;
    // With at most one card in the fourth suit the player goes back to the suit he bid himself.
    // The exception passes the double with four trumps, 14 points and two of the three top honours
    // in that suit.
    if (lengthF <= 1) {
        const int h = s.m_holding[M];
        const int tops = ((h & kAce) ? 1 : 0) + ((h & kKing) ? 1 : 0) + ((h & kQueen) ? 1 : 0);
        if (s.m_length[K] >= 4 && s.m_TP >= 14 && tops >= 2) return PASS;
        return cheapM;
    }
    // Only a doubleton in the fourth suit is left here. At equal levels partner's suit wins unless
    // the player's own has four honours, or has five points while the fourth suit has none. At
    // different levels the lower bid is taken.
    if (LevelOf(cheapM) == LevelOf(cheapF)) {
        if (s.m_suitHonors[M] >= 4 || (s.m_suitHCP[F] == 0 && s.m_suitHCP[M] >= 5)) return cheapM;
        return cheapF;
    }
    return LevelOf(cheapM) < LevelOf(cheapF) ? cheapM : cheapF;
}

// ---- Preference -------------------------------------------------------------------------------

bool PreferenceAnswersSecondSuit(CInterpSituation const& s, eSuit second)
{
    if (second == NO_SUIT || StrainOf(s.m_highestBid) != second) return false;
    for (int i = (s.m_numCalls + 2) % 4; i < s.m_numCalls - 2; i += 4)
        if (s.m_callMeanings[i].mGetWhichStrainShown() == second) return false;
    return true;
}

// Answers partner's second suit by passing, returning to his first or bidding one notrump.
// Conventional two-suiters are handled first, because their suits do not come from two successive
// natural bids.
int CConstr2ComputeSituation::mPassOrPreferenceCall(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int P1 = m_partnerFirstSuit, P2 = m_partnerSecondSuit;
    if (s.m_typeBack2 == TYPE_GHESTEM || s.m_typeBack2 == TYPE_LA_MAJEURE_TWO_SUITER) return TwoSuiterPreference(s);
    if (!PreferenceAnswersSecondSuit(s, m_partnerSecondSuit)) return PASS;
    const int cheap1 = s.m_cheapestBid[P1];
    // A major is preferred to a minor when the combined length is at least equal and the bid costs
    // no more than the four level.
    if (P1 >= HEARTS && P2 <= DIAMONDS && cheap1 != 0 && LevelOf(cheap1) <= 4 &&
        s.m_combinedLength[P1].m_min >= s.m_combinedLength[P2].m_min)
        return cheap1;
    const int own1 = s.m_length[P1], own2 = s.m_length[P2];
    // Applies when the second suit is at least two cards longer. Holding two and four passes.
    // Holding one and three also passes, unless partner has promised six cards in the first suit.
    if (own1 < own2 - 1) {
        if (own1 <= 1 && s.m_partnerLength[P1].m_min <= 5) return PASS;
        if (own2 >= 4) return PASS;
    }
    // After a bid on the right partner will have another turn, so there is no need to choose
    // between his suits now.
    if (mIsBid(s.m_callBack1)) return PASS;
    // The preference answers partner's bid in his second suit; after his
    // pass, double or redouble there is none to answer.
    if (StrainOf(s.m_callBack2) != P2) return PASS;
    if (s.m_lowestBid <= ONE_NOTRUMP && own1 <= 2 && s.m_partnerLength[P1].m_min <= 3) return ONE_NOTRUMP;
    return cheap1 != 0 ? cheap1 : PASS;
}

// Takes the rule-based call as the default and lets the judge compare real contracts where it can.
// The default c travels as the last argument, the place where the doubling test passes INVALID_BID
// to learn that no judgement was made.
int CConstr2ComputeSituation::mPreferenceCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Preference";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int P1 = m_partnerFirstSuit, P2 = m_partnerSecondSuit, H = s.m_highestBid;
    int c = mPassOrPreferenceCall(marks);
    // A suit in which the player's own bidding has promised even one card is not offered as a
    // preference. Notrump must be excluded before the lookup, because the shown-length array is
    // indexed by suit.
    if (mIsBid(c) && c > ONE_CLUB && StrainOf(c) != NOTRUMP && s.m_ownLength[StrainOf(c)].m_min >= 1) c = PASS;
    const eKnowledge U = KNOWLEDGE_UNKNOWN;
    const bool oneNotrump = s.m_cheapestBid[NOTRUMP] == ONE_NOTRUMP;
    if (P1 != NO_SUIT && s.m_ourProfile.mTestKind(62) && !s.m_weHoldContract && mIsBid(H)) {
        // The mark is set before the switch is read, so the hand is recorded with the test on or
        // off and both runs can be compared.
        marks.mMark(62);
        if (s.m_ourProfile.m_testSwitch && s.m_cheapestBid[P1] != 0) {
            const int our = mPartnershipOf(s.m_player), their = mPartnershipOf(s.m_lho);
            const ePlayer D1 = mDeclarerFor(P1, our), E = mDeclarerFor(StrainOf(H), their);
            const int cheap1 = s.m_cheapestBid[P1];
            // The candidates are partner's suits and one notrump as far as they are available,
            // against leaving the opponents' contract undoubled or doubled. Suits without a legal
            // bid must be left out, since their entry is 0.
            if (P2 != NO_SUIT && s.m_cheapestBid[P2] != 0) {
                const ePlayer D2 = mDeclarerFor(P2, our);
                const int cheap2 = s.m_cheapestBid[P2];
                if (oneNotrump)
                    return s.mJudgeFiveCall(marks, ONE_NOTRUMP, s.m_player, U, U, cheap1, D1, U, U, cheap2, D2, U, U,
                                            H, E, KNOWLEDGE_NO, U, H, E, KNOWLEDGE_YES, U, c);
                return s.mJudgeFourCall(marks, cheap1, D1, U, U, cheap2, D2, U, U, H, E, KNOWLEDGE_NO, U, H, E,
                                        KNOWLEDGE_YES, U, c);
            }
            if (oneNotrump)
                return s.mJudgeFourCall(marks, ONE_NOTRUMP, s.m_player, U, U, cheap1, D1, U, U, H, E, KNOWLEDGE_NO,
                                        U, H, E, KNOWLEDGE_YES, U, c);
            return s.mJudgeThreeCall(marks, cheap1, D1, U, U, H, E, KNOWLEDGE_NO, U, H, E, KNOWLEDGE_YES, U, c);
        }
    }
    if (P2 != NO_SUIT && StrainOf(H) == P2 && s.m_cheapestBid[P1] != 0) {
        const int our = mPartnershipOf(s.m_player);
        const ePlayer D1 = mDeclarerFor(P1, our), D2 = mDeclarerFor(P2, our);
        // If a redouble is legal, the contract in partner's second suit has already been doubled,
        // and staying there has to be weighed as a doubled contract.
        const eKnowledge k = s.m_redoubleAllowed ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN;
        const int cheap1 = s.m_cheapestBid[P1];
        const int r = oneNotrump ? s.mJudgeThreeCall(marks, ONE_NOTRUMP, s.m_player, U, U, cheap1, D1, U, U, H, D2,
                                                     k, U, c)
                                 : s.mJudgeTwoCall(marks, cheap1, D1, U, U, H, D2, k, U, c);
        // The judge names the contract it prefers. When that is the current one, keeping it means
        // passing, because a bid equal to the highest bid would be illegal.
        return r == H ? PASS : r;
    }
    return c;
}

// ---- The forced bid ------------------------------------------------------------------------------

int CConstr2ComputeSituation::mForcedCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "Forced";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int L = s.m_lowestBid, H = s.m_highestBid;
    auto shown = [&](int suit) { return s.m_ownLength[suit].m_min; };
    auto pmin = [&](int suit) { return s.m_partnerLength[suit].m_min; };
    auto cheap = [&](int suit) { return s.m_cheapestBid[suit]; };
    auto belowGame = [&](int suit) { return cheap(suit) != 0 && cheap(suit) <= THREE_SPADES; };
    auto joint = [&](int suit) { return s.m_combinedLength[suit].m_min; };
    auto length = [&](int suit) { return s.m_length[suit]; };
    // The hand holds more cards than it has promised, at least five, in a suit it has already
    // shown with three or more.
    auto rebiddable = [&](int suit) { return shown(suit) >= 3 && length(suit) > shown(suit) && length(suit) >= 5; };

    // The cheapest bid is at the two level or lower, so three of the suit is a jump that tells
    // partner about the extra length.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (rebiddable(suit) && cheap(suit) != 0 && cheap(suit) <= TWO_SPADES) return Bid(3, suit);
    if (L >= FOUR_CLUBS) {
        const int c = mPassOrPreferenceCall(marks);
        if (c != PASS) return c;
    }
    int S = NO_SUIT;
    // Keeps the first suit found: later searches return at once, which makes the order of the
    // calls below the order of preference. Eight-card chances in the majors come before the
    // minors, then longer minor support, and the hand's own suit is last.
    auto search = [&](std::initializer_list<int> suits, auto qualifies) {
        if (S != NO_SUIT) return;
        for (int suit : suits)
            if (qualifies(suit)) {
                S = suit;
                return;
            }
    };
    auto support = [&](int suit, int partnerMin, int own) { return pmin(suit) >= partnerMin && length(suit) >= own; };
    search({HEARTS, SPADES}, [&](int t) { return support(t, 4, 3) && shown(t) <= 2 && belowGame(t); });
    search({HEARTS, SPADES}, [&](int t) { return support(t, 4, 3) && shown(t) <= 2; });
    search({HEARTS, SPADES}, [&](int t) { return support(t, 4, 3); });
    search({CLUBS, DIAMONDS}, [&](int t) { return support(t, 4, 3) && shown(t) <= 2 && belowGame(t); });
    search({CLUBS, DIAMONDS}, [&](int t) { return support(t, 4, 3) && shown(t) <= 2; });
    search({CLUBS, DIAMONDS}, [&](int t) { return support(t, 4, 3); });
    search({CLUBS, DIAMONDS}, [&](int t) { return support(t, 3, 4) && belowGame(t); });
    search({CLUBS, DIAMONDS, HEARTS, SPADES}, [&](int t) { return rebiddable(t) && belowGame(t); });

    // Notrump is acceptable unless an opponent's suit, or the single unbid suit when the opponents
    // have shown none, lacks a full stopper. In that case it depends on partner having shown
    // notrump. Two unbid suits leave the verdict at yes.
    bool N = true;
    bool opponentsBid = false, weakStopper = false;
    int unbid = 0, lastUnbid = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (s.m_opponentSuits[suit]) {
            opponentsBid = true;
            if (s.m_stopper[suit] < STOPPER_FULL) weakStopper = true;
        }
        if (s.m_unbid[suit]) {
            ++unbid;
            lastUnbid = suit;
        }
    }
    if (weakStopper || (!opponentsBid && unbid == 1 && s.m_stopper[lastUnbid] < STOPPER_FULL))
        N = PartnerShowedNotrump(s, false);

    int J = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) J = std::max(J, joint(suit));
    // The opponents are declaring above three notrumps and no fit of nine cards is known, so the
    // choice is to defend. After action on the right a hand short in trumps can pass and leave the
    // decision to partner; after a pass it doubles, since passing could end the auction.
    if (s.m_declarer != s.m_player && s.m_declarer != s.m_partner && s.m_declarer != NO_PLAYER && J <= 8 &&
        L > THREE_NOTRUMPS) {
        const int strainH = StrainOf(H);
        if (s.m_callBack1 != PASS && strainH <= SPADES && length(strainH) < 2) return PASS;
        return DBL;
    }
    // Three notrumps is taken whenever it is still legal, whatever the points. Beyond it the
    // combined minimum decides: below 27 passes, and 30 bids four notrumps if possible. With 28
    // over four diamonds neither applies, so the cheapest bid in S is used, or in the strain of
    // the highest bid if S is empty.
    auto notrumpEnding = [&] {
        const int t = s.m_combinedTP.m_min;
        if (L <= THREE_NOTRUMPS) return THREE_NOTRUMPS;
        if (t < 27) return PASS;
        if (t >= 30 && L <= FOUR_NOTRUMPS) return FOUR_NOTRUMPS;
        if (H >= FOUR_HEARTS) return t < 30 ? PASS : SIX_NOTRUMPS;
        const int strain = S != NO_SUIT ? S : StrainOf(H);
        return strain <= NOTRUMP && cheap(strain) != 0 ? cheap(strain) : PASS;
    };
    // Tries hearts before spades and returns 0 for none. That works as a condition because
    // belowGame has already rejected a cheapest bid of 0.
    auto majorSuit = [&](auto qualifies) {
        for (int suit : {HEARTS, SPADES})
            if (qualifies(suit) && belowGame(suit)) return cheap(suit);
        return 0;
    };
    auto longNewMajor = [&](int t) { return length(t) >= 5 && shown(t) <= 4; };
    auto goodShownFive = [&](int t) { return length(t) == 5 && shown(t) == 5 && s.m_suitHonors[t] >= 3; };
    // A minor is treated as second best: notrump comes first if it is acceptable, then three of
    // the minor, then the majors. If nothing here fits, control continues with the general rules
    // below.
    if (S == CLUBS || S == DIAMONDS) {
        if (N) return notrumpEnding();
        if (Bid(3, S) >= L) return Bid(3, S);
        if (const int c = majorSuit(longNewMajor)) return c;
        if (joint(S) >= 8 && cheap(S) != 0) return cheap(S);
        if (const int c = majorSuit([&](int t) { return goodShownFive(t) && s.m_suitHCP[t] >= 5; })) return c;
        // Looks for a fit of five cards with partner and two here: a doubleton with some strength
        // in a major the hand has not shown beyond one card.
        if (const int c = majorSuit([&](int t) {
                return pmin(t) >= 5 && shown(t) <= 1 && length(t) == 2 && s.m_suitHCP[t] >= 2;
            }))
            return c;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && length(suit) >= 3 && s.m_suitHCP[suit] >= 5 && belowGame(suit)) return cheap(suit);
    }
    // From here on S is a real suit, so the lambdas below may use it as an array index.
    if (S == NO_SUIT || N) return notrumpEnding();
    if (L <= THREE_NOTRUMPS && cheap(S) != 0) return cheap(S);
    if (S >= HEARTS && joint(S) >= 8 && cheap(S) != 0) return cheap(S);
    if (const int c = majorSuit(longNewMajor)) return c;
    if (const int c = majorSuit(goodShownFive)) return c;
    if (S <= DIAMONDS) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_opponentSuits[suit] && s.m_stopper[suit] == STOPPER_NONE) {
                if (cheap(suit) != 0 && cheap(suit) < THREE_NOTRUMPS) return cheap(suit);
                return cheap(S) != 0 ? cheap(S) : PASS;
            }
        return PASS;
    }
    return cheap(S) != 0 ? cheap(S) : PASS;
}

// The Constr1 compute chart: the entry, the intro analysis and the nodes from
// fourth suit forcing to the last hand-over. The judgement and sacrifice
// nodes live in constr1_judgement.cpp.
#include <algorithm>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/constr2.h"
#include "engine/bidding/constructive/slam.h"

namespace {

// A bid is coded as level times 16 plus strain with clubs at 0, so 3H is 3 * 16 + 2 = 50. Adding
// 16 raises a bid one level in the same strain, and comparing two codes compares the bids in
// auction order. The nodes below lean on both facts.
int Bid(int level, int strain) { return level * 16 + strain; }
// Unlike StrainOf this makes no mIsBid test, so the caller must already know that it holds a real
// bid.
int LevelOf(int call) { return call / 16; }
// The strain of a bid; NO_SUIT for a pass, double, redouble or missing call.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
// False for notrump as well as for calls that are no bids, so after a true answer call % 16 can
// index a four-suit array.
bool IsSuitBid(int call) { return mIsBid(call) && call % 16 <= SPADES; }
bool IsMinor(int suit) { return suit == CLUBS || suit == DIAMONDS; }
bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }
// Hearts for spades, spades for hearts, diamonds for clubs, clubs for diamonds.
int OtherSuit(int suit) { return suit ^ 1; }

}  // namespace

CConstr1ComputeChart::CConstr1ComputeChart()
    : CComputeChart(36000, 18000, CConstr1InterpChart::m_name, "Bidding When Partner Has Bid (I)")
{
}

// The chart applies exactly where the interpretation chart says so. Keeping the test in one place
// stops the side that picks a call and the side that explains it from drifting apart.
bool CConstr1ComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CConstr1InterpSituation(situation).mSuitable(marks);
}

// A new situation object is built for each call, so the members that the intro and the nodes fill
// in never carry over from one decision to the next.
int CConstr1ComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                   std::string& path) const
{
    mTraceFlowchart(situation);
    return CConstr1ComputeSituation(situation).mCompute(marks, recordPath, path);
}

// Collects the first two different suits partner has shown, in the order they were shown. Either
// result stays NO_SUIT when partner has shown fewer suits.
void FindPartnerSuits(CInterpSituation const& situation, eSuit& first, eSuit& second)
{
    first = second = NO_SUIT;
    // Partner's turns are the call indexes two short of the present count modulo 4. With 7 calls
    // made, (7 + 2) % 4 = 1, so the loop visits calls 1 and 5.
    for (int i = (situation.m_numCalls + 2) % 4; i < situation.m_numCalls; i += 4) {
        // The strain comes from the interpreted meaning and not from the call itself, so a
        // conventional call counts for the suit it shows. The SPADES test then drops notrump and
        // calls that show no suit.
        const eSuit s = situation.m_callMeanings[i].mGetWhichStrainShown();
        if (s > SPADES) continue;
        if (first == NO_SUIT)
            first = s;
        else if (s != first && second == NO_SUIT)
            second = s;
    }
}

// Returns the call that would be fourth suit forcing for the bidder, or 0 when the auction does
// not offer one. The auction must be an opening by partner, a one-level response and a second suit
// from partner, with three different suits named and the convention on the card.
int FourthSuitForcingCall(CInterpSituation const& s)
{
    const int n = s.m_numCalls;
    const int way = s.m_ourCard[FOURTH_SUIT_FORCING];
    // The range tests do double duty: they fix partner's opening at 1C to 1H and the own response
    // at 1C to 1S, and they also keep out passes and doubles in those two seats.
    if (n < 6 || s.m_callBack6 < ONE_CLUB || s.m_callBack6 > ONE_HEART || s.m_callBack4 < ONE_CLUB ||
        s.m_callBack4 > ONE_SPADE || (way != FOURTH_SUIT_FORCING_ONE_ROUND && way != FOURTH_SUIT_FORCING_GAME))
        return 0;
    int first = 0;
    while (first < n && s.m_auction[first] == PASS) ++first;
    bool marked[4] = {false, false, false, false};
    int count = 0;
    // Stepping by two from the first call that is not a pass visits the calls of the side that
    // opened. A pass, a double, a notrump bid or a repeated suit among them ends the test, since
    // the fourth suit exists only after three different natural suits.
    for (int i = first; i < n; i += 2) {
        const int call = s.m_auction[i];
        if (!IsSuitBid(call) || marked[call % 16]) return 0;
        marked[call % 16] = true;
        ++count;
    }
    // The opening side must be the bidder's own. Together with a count of three this puts the
    // opening exactly six calls back, in partner's seat.
    if (first >= n || s.m_opener == NO_PLAYER || mPartnershipOf(s.m_opener) != mPartnershipOf(s.m_player) ||
        count != 3)
        return 0;
    // This loop ends because exactly three of the four entries are marked here.
    int fourth = CLUBS;
    while (marked[fourth]) ++fourth;
    const int call = s.m_cheapestBid[fourth];
    if (call == 0 || call > THREE_SPADES) return 0;
    // A one-level 1S is kept for a natural spade suit, so the forcing call moves up a level: after
    // 1C - 1D - 1H the result is 2S and not 1S.
    return call == ONE_SPADE ? TWO_SPADES : call;
}

// Tells whether one of partner's calls was in notrump or was typed as notrump. With notrumpGame
// set, type 23 is ignored too, while type 29 is accepted when it is partner's last call.
bool PartnerShowedNotrump(CInterpSituation const& s, bool notrumpGame)
{
    const int n = s.m_numCalls;
    for (int i = (n + 2) % 4; i < n; i += 4) {
        const int type = s.m_callInfos[i].m_type;
        // The skip must come before the strain test, because a call of these types may itself be a
        // notrump bid and would otherwise count.
        if (type == 22 || (type == 29 && !(notrumpGame && i == n - 2)) || (notrumpGame && type == 23)) continue;
        if (StrainOf(s.m_auction[i]) == NOTRUMP || type == TYPE_NOTRUMP) return true;
    }
    return false;
}

// Chooses between two suits in which partner has shown five or more cards, and bids the chosen one
// as cheaply as possible. With no such suit it settles for 3NT, and when the chosen suit has no
// legal bid it passes.
int TwoSuiterPreference(CBiddingSituation const& s)
{
    int a = NO_SUIT, b = NO_SUIT;
    // Running from spades down makes a the higher suit and b the lower one.
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (s.m_partnerLength[suit].m_min >= 5) {
            if (a == NO_SUIT)
                a = suit;
            else if (b == NO_SUIT)
                b = suit;
        }
    if (a == NO_SUIT) return THREE_NOTRUMPS;
    // Equal length goes to the lower suit: with three spades and three diamonds opposite those two
    // suits, diamonds are chosen.
    const int suit = b != NO_SUIT && s.m_length[a] <= s.m_length[b] ? b : a;
    return s.m_cheapestBid[suit] != 0 ? s.m_cheapestBid[suit] : PASS;
}

CConstr1ComputeSituation::CConstr1ComputeSituation(CBiddingSituation const& situation)
    : CChartComputeSituation(situation), m_view(situation)
{
}

// The order matters. The view's intro runs first because later nodes read its preference suits,
// its silent-opponents flag and partner's second suit, and the own intro must set the fit suit and
// the fourth-suit call before the root node starts walking the chart.
int CConstr1ComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    m_view.mInterpIntro(marks);
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

// Sets the state shared by the nodes. The fit suit steers the split between the major, minor and
// no-fit branches, so a change here moves many later decisions.
void CConstr1ComputeSituation::mComputeIntro(CTestMarks&)
{
    CBiddingSituation const& s = mS();
    m_rebidSuit = NO_SUIT;
    m_judgmentCall = INVALID_BID;
    m_sacrificeCall = INVALID_BID;
    m_sacrificeDone = false;

    // The fit suit: shown eight-card fits first, majors before minors, then
    // the fits the bidder's own cards make.
    int J[4], C[4];
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        J[suit] = s.m_jointLength[suit].m_min;
        C[suit] = s.m_combinedLength[suit].m_min;
        // For a minor the shown joint length is capped by the combined minimum. A minor with J = 8
        // but C = 7 therefore does not pass the eight-card test for shown fits.
        if (IsMinor(suit) && C[suit] < J[suit]) J[suit] = C[suit];
    }
    int fit = NO_SUIT;
    if (J[SPADES] >= 8) fit = SPADES;
    // Hearts replace spades only when longer, so two equal shown fits stay in spades.
    if (J[HEARTS] >= 8 && (fit == NO_SUIT || J[HEARTS] > J[SPADES])) fit = HEARTS;
    if (fit == NO_SUIT) {
        if (C[SPADES] >= 8) fit = SPADES;
        // Among fits that count the bidder's own cards, an 8-8 tie goes to hearts unless the
        // opponents have bid hearts. This is the reverse of the tie rule for shown fits just
        // above.
        if (C[HEARTS] >= 8 &&
            (fit == NO_SUIT || C[HEARTS] > C[SPADES] || (C[HEARTS] == C[SPADES] && !s.m_opponentSuits[HEARTS])))
            fit = HEARTS;
    }
    if (fit == NO_SUIT) {
        if (J[DIAMONDS] >= 8) fit = DIAMONDS;
        if (J[CLUBS] >= 8 && (fit == NO_SUIT || J[CLUBS] > J[DIAMONDS])) fit = CLUBS;
    }
    if (fit == NO_SUIT) {
        if (C[DIAMONDS] >= 8) fit = DIAMONDS;
        if (C[CLUBS] >= 8 && (fit == NO_SUIT || C[CLUBS] > C[DIAMONDS])) fit = CLUBS;
    }
    const int longest = s.m_longestSuit;
    // A seven-card suit of this quality that the opponents have not bid can serve as trumps
    // without known support from partner.
    const bool selfSufficient =
        s.m_length[longest] >= 7 && s.m_suitPTX2[longest] >= 12 && !s.m_opponentSuits[longest];
    if (fit == NO_SUIT && selfSufficient) fit = longest;
    if (fit != NO_SUIT) {
        // Moves to the paired suit, major to major or minor to minor, when it has the longer
        // combined holding. A fit found by its shown length can lose its place here.
        if (C[OtherSuit(fit)] > C[fit]) fit = OtherSuit(fit);
        const bool theyHoldFit = mOpponentLength(s.m_lho, fit) >= 4 || mOpponentLength(s.m_rho, fit) >= 4;
        const int other = OtherSuit(fit);
        // After the exchange above the other suit can no longer be longer, so this test succeeds
        // only on equal length. With 8 spades and 8 hearts and one opponent showing four spades,
        // the fit becomes hearts, provided neither opponent shows more than three of those.
        if (theyHoldFit && C[other] >= C[fit] && mOpponentLength(s.m_lho, other) <= 3 &&
            mOpponentLength(s.m_rho, other) <= 3)
            fit = other;
        // The bidder's own long major takes over from a minor fit at once. It takes over from the
        // other major only if that fit is neither long nor shown: with seven spades, a heart fit
        // of 8 gives way (8 < 9) if its shown length is at most 7, but one of 9 stays.
        if (IsMajor(longest) && longest != fit && selfSufficient) {
            if (IsMinor(fit))
                fit = longest;
            else if (C[fit] < s.m_length[longest] + 2 && s.m_jointLength[fit].m_min <= 7)
                fit = longest;
        }
    }
    m_fitSuit = static_cast<eSuit>(fit);

    m_fourthSuitCall = FourthSuitForcingCall(s);
    m_fourthSuitForcing = m_fourthSuitCall != 0;
}

// ---- Shared facts ---------------------------------------------------------------

int CConstr1ComputeSituation::mOpponentLength(int opponent, int suit) const
{
    return mS().m_meanings[static_cast<ePlayer>(opponent)].m_length[suit].m_min;
}

// Looks through partner's calls over the whole auction, not just the last one, for one of the
// listed types.
bool CConstr1ComputeSituation::mPartnerCallTyped(std::initializer_list<int> types) const
{
    const int n = mS().m_numCalls;
    for (int i = (n + 2) % 4; i < n; i += 4)
        if (std::find(types.begin(), types.end(), mType(i)) != types.end()) return true;
    return false;
}

// Recognises partner's opening up to the given limit, the own 1H or 1S, and partner's 1NT rebid
// passed by the next hand. With clean set, the two earlier turns of the opponents must be passes
// as well.
bool CConstr1ComputeSituation::mOneNotrumpRebid(int openingLimit, bool clean) const
{
    CBiddingSituation const& s = mS();
    // The limit bounds the opening from above alone, so the mIsBid test is what keeps a call that
    // is no bid from passing as a low opening.
    if (s.m_numCalls <= 5 || s.m_typeBack6 != TYPE_OPENING_BID || !mIsBid(s.m_callBack6) ||
        s.m_callBack6 > openingLimit || (s.m_callBack4 != ONE_HEART && s.m_callBack4 != ONE_SPADE) ||
        s.m_callBack2 != ONE_NOTRUMP || s.m_callBack1 != PASS)
        return false;
    return !clean || (s.m_callBack5 == PASS && s.m_callBack3 == PASS);
}

// Matches an opening by partner, an own bid and a rebid by partner up to 2S while the opponents
// make no bid; their doubles do not spoil it.
bool CConstr1ComputeSituation::mLaMajeureRebidAuction() const
{
    CBiddingSituation const& s = mS();
    // The last comparison asks for a rebid more than one level above the opening. After 1H (18),
    // 2S (35) qualifies because 35 - 16 = 19 is above 18, while 2D (33) gives 17 and does not.
    return s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID && !mIsBid(s.m_callBack1) &&
           !mIsBid(s.m_callBack5) && !mIsBid(s.m_callBack3) && mIsBid(s.m_callBack4) && mIsBid(s.m_callBack2) &&
           s.m_callBack2 <= TWO_SPADES && s.m_openingBid < s.m_callBack2 - 16;
}

bool CConstr1ComputeSituation::mUnbidFiveFrom(int suit) const
{
    for (int t = suit; t <= SPADES; ++t)
        if (mUnbidFive(t)) return true;
    return false;
}

int CConstr1ComputeSituation::mHighestUnbidFiveDownTo(int suit) const
{
    for (int t = SPADES; t >= suit; --t)
        if (mUnbidFive(t)) return t;
    return NO_SUIT;
}

// Gives the lowest suit that can still be named on the level of the given bid. While the lowest
// legal bid L is not above it, clubs are possible; with 2H as L and 2C given, the search starts at
// hearts.
int CConstr1ComputeSituation::mStartAbove(int bid) const
{
    const int L = mS().m_lowestBid;
    // A notrump L yields a start past spades, which leaves the callers' loops empty. The strain is
    // meaningful only while L is on the same level as the given bid; the nodes before the callers
    // see to that by turning away an L above 2S or 3S.
    return L > bid ? std::min(StrainOf(L), static_cast<int>(SPADES) + 1) : CLUBS;
}

// Keeps a suit out of natural bidding when the convention in use after 1x - 1M - 1NT gives it
// another meaning or finds it by its own route. The five-four search passes fiveFourRule as true,
// the search for a minor to support passes false.
bool CConstr1ComputeSituation::mCheckbackExcludes(int suit, bool fiveFourRule) const
{
    const int way = mCard(AFTER_1X_1M_1NT);
    const int length = mS().m_length[suit];
    if (way == CHECKBACK_STAYMAN && mOneNotrumpRebid(ONE_DIAMOND, true))
        return suit == CLUBS || (fiveFourRule && suit == HEARTS && length == 4);
    // Under new minor forcing the minors are ruled out in both modes. With fiveFourRule set,
    // hearts are ruled out as well when exactly four are held; without it every suit is.
    if (way == NEW_MINOR_FORCING_CONVENTION && mOneNotrumpRebid(ONE_HEART, true))
        return !fiveFourRule || IsMinor(suit) || (suit == HEARTS && length == 4);
    // Here the answer depends on the fit suit and not on the suit asked about.
    if ((way == GERMAN_2C_RELAYS || way == CROWHURST) && mOneNotrumpRebid(ONE_HEART, false))
        return m_fitSuit == CLUBS;
    return false;
}

// ---- Root and terminal nodes ------------------------------------------------------

bool CConstr1ComputeSituation::mRootNodeLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_typeBack4 == TYPE_CONTROL_ASKING) return false;
    if (mIsBid(s.m_callBack2) && LevelOf(s.m_callBack2) >= 6 && s.m_weHoldContract) return true;
    // Partner's question must be answered, so this test has to come before the later one, which
    // passes when partner asked for aces or keycards at an earlier turn.
    if (s.m_typeBack2 == TYPE_ACE_ASK || s.m_typeBack2 == TYPE_GERBER) return false;
    if (s.m_typeBack4 == 91 && (s.m_callBack4 == THREE_CLUBS || s.m_callBack4 == THREE_DIAMONDS)) return true;
    // The differences of 32 and 48 mean that partner has bid the strain of the call eight back two
    // or three levels higher: over an own 1H (18) that is 3H (50) or 4H (66).
    if (s.m_numCalls > 7 && s.m_typeBack4 == 102 && mIsBid(s.m_callBack8) &&
        (s.m_callBack2 == s.m_callBack8 + 32 || s.m_callBack2 == s.m_callBack8 + 48))
        return true;
    // Partner's last call is known not to be an ace ask at this point, so partner has asked before
    // and has since chosen the contract, which is left alone.
    if (mPartnerCallTyped({TYPE_ACE_ASK, TYPE_GERBER})) return true;
    if (!(s.m_highestBid == THREE_CLUBS && s.m_declarer == s.m_partner && s.m_partnerHCP.m_min == 0)) return false;
    return mPartnerCallTyped({TYPE_STAYMAN});
}

// ---- Hand-overs -----------------------------------------------------------------

int CConstr1ComputeSituation::mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SlamFlowchart";
    mEnterNode(name);
    return CSlamComputeSituation(mS()).mCompute(marks, recordPath, path);
}

// The last hand-over, reached when none of the nodes from the root to the own minor rebid has
// produced a call.
int CConstr1ComputeSituation::mFlowchartPart2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlowchartPart2";
    mEnterNode(name);
    return CConstr2ComputeSituation(mS()).mCompute(marks, recordPath, path);
}

// ---- Decision and terminal nodes ------------------------------------------------------

int CConstr1ComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    mEnterNode(name);
    return mBranch(mRootNodeLogic(marks), recordPath, path) ? mPassCall(marks, recordPath, path)
                                                          : mKestorCheckSacrificeCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    mEnterNode(name);
    return PASS;
}

int CConstr1ComputeSituation::mDblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dbl";
    mEnterNode(name);
    return DBL;
}

int CConstr1ComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    mEnterNode(name);
    return TWO_CLUBS;
}

int CConstr1ComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    mEnterNode(name);
    return TWO_NOTRUMPS;
}

int CConstr1ComputeSituation::m6NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "6NT";
    mEnterNode(name);
    return SIX_NOTRUMPS;
}

int CConstr1ComputeSituation::mKestorCheckSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCheckSacrifice";
    mEnterNode(name);
    return mBranch(mKestorCheckSacrificeLogic(marks), recordPath, path) ? mKestorSacrificeCall(marks, recordPath, path)
                                                                      : mKestorCheckSacrifice2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mKestorSacrificePassoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorSacrificePassout";
    mEnterNode(name);
    return mBranch(mKestorSacrificePassoutLogic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                                        : mKestorSacrificePassout2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mKestorSacrificeDirectCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorSacrificeDirect";
    mEnterNode(name);
    return mBranch(mKestorSacrificeDirectLogic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                                       : mKestorSacrificeDirect2Call(marks, recordPath, path);
}

// Both sacrifice questions come before the judgement node, and a refusal in either of the
// own-sacrifice nodes leads to that same node, so constructive bidding starts at one place.
int CConstr1ComputeSituation::mKestorCheckSacrifice2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorCheckSacrifice2";
    mEnterNode(name);
    return mBranch(mKestorCheckSacrifice2Logic(marks), recordPath, path) ? mKestorOurSacrificeCall(marks, recordPath, path)
                                                                       : mCheckJudgmentCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mKestorOurSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorOurSacrifice";
    mEnterNode(name);
    return mBranch(mKestorOurSacrificeLogic(marks), recordPath, path) ? mKestorOurSacrificeMakeBidCall(marks, recordPath, path)
                                                                    : mCheckJudgmentCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckJudgmentCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckJudgment";
    mEnterNode(name);
    return mBranch(mCheckJudgmentLogic(marks), recordPath, path) ? mBidJudgmentCall(marks, recordPath, path)
                                                               : mCheckFourthSuitForcingCall(marks, recordPath, path);
}

// Fourth suit forcing and the Wolff relay are tried before the fit branches. A hand that has a fit
// and also meets their rules uses the convention first.
int CConstr1ComputeSituation::mCheckFourthSuitForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckFourthSuitForcing";
    mEnterNode(name);
    return mBranch(mCheckFourthSuitForcingLogic(marks), recordPath, path) ? mFourthSuitForcingCall(marks, recordPath, path)
                                                                        : mCheckWolffCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckWolffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWolff";
    mEnterNode(name);
    return mBranch(mCheckWolffLogic(marks), recordPath, path) ? mBidWolffCall(marks, recordPath, path)
                                                            : mMajorFitCall(marks, recordPath, path);
}

// A yes here means that notrump is good enough, while a no leads to the node that describes the
// hand by a suit bid or a relay.
int CConstr1ComputeSituation::mBidWolffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "BidWolff";
    mEnterNode(name);
    return mBranch(mBidWolffLogic(marks), recordPath, path) ? mBidNTCall(marks, recordPath, path)
                                                          : mBidWolff2Call(marks, recordPath, path);
}

// With a major fit the walk stays in the major branch, which ends in a raise, a pass or the slam
// chart. The new-suit, checkback and notrump nodes are reached only on a no.
int CConstr1ComputeSituation::mMajorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorFit";
    mEnterNode(name);
    return mBranch(mMajorFitLogic(marks), recordPath, path) ? mCheckMatheAskingBidCall(marks, recordPath, path)
                                                          : mMinorFitCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckMatheAskingBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMatheAskingBid";
    mEnterNode(name);
    return mBranch(mCheckMatheAskingBidLogic(marks), recordPath, path) ? mMatheAskingBidCall(marks, recordPath, path)
                                                                     : mMajorFit1Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mMajorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorFit1";
    mEnterNode(name);
    return mBranch(mMajorFit1Logic(marks), recordPath, path) ? mCheckSplinterCall(marks, recordPath, path)
                                                           : mMajorFit2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckSplinterCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckSplinter";
    mEnterNode(name);
    return mBranch(mCheckSplinterLogic(marks), recordPath, path) ? mSplinterBidCall(marks, recordPath, path)
                                                               : mMajorGame1ACall(marks, recordPath, path);
}

// A yes goes straight to the slam chart. A minor fit without slam values is not raised yet: new
// suits, checkback, own rebids and notrump all come first, and the raise waits until OlderC5.
int CConstr1ComputeSituation::mMinorFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorFit";
    mEnterNode(name);
    return mBranch(mMinorFitLogic(marks), recordPath, path) ? mSlamFlowchartCall(marks, recordPath, path)
                                                          : mC1Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C1";
    mEnterNode(name);
    return mBranch(mC1Logic(marks), recordPath, path) ? mDblCall(marks, recordPath, path)
                                                    : mOldC1Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mOldC1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldC1";
    mEnterNode(name);
    return mBranch(mOldC1Logic(marks), recordPath, path) ? mUnbidFiveCard1Call(marks, recordPath, path)
                                                       : mCheckCheckbackStaymanCall(marks, recordPath, path);
}

// The unbid five-card suit is offered level by level. This node covers the one level, the third to
// seventh the two level and the eighth to tenth the three level.
int CConstr1ComputeSituation::mUnbidFiveCard1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard1";
    mEnterNode(name);
    return mBranch(mUnbidFiveCard1Logic(marks), recordPath, path) ? mUnbidFiveCard2Call(marks, recordPath, path)
                                                                : mUnbidFiveCard3Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mUnbidFiveCard3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard3";
    mEnterNode(name);
    return mBranch(mUnbidFiveCard3Logic(marks), recordPath, path) ? mUnbidFiveCard4Call(marks, recordPath, path)
                                                                : mUnbidFiveCard8Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mUnbidFiveCard4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard4";
    mEnterNode(name);
    return mBranch(mUnbidFiveCard4Logic(marks), recordPath, path) ? mUnbidFiveCard6Call(marks, recordPath, path)
                                                                : mUnbidFiveCard5Call(marks, recordPath, path);
}

// The meeting point of the new-suit search: it is reached when there is no suitable five-card
// suit, and also when there is one but the points are too few for the level it needs.
int CConstr1ComputeSituation::mCheckCheckbackStaymanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckCheckbackStayman";
    mEnterNode(name);
    return mBranch(mCheckCheckbackStaymanLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                                       : mCheckNewMinorForcingCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckNewMinorForcingCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNewMinorForcing";
    mEnterNode(name);
    return mBranch(mCheckNewMinorForcingLogic(marks), recordPath, path) ? mBidNewMinorForcingCall(marks, recordPath, path)
                                                                      : mCheckRelaisTransferCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mRelaisTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RelaisTransfer";
    mEnterNode(name);
    return mBranch(mRelaisTransferLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                                : mC2Call(marks, recordPath, path);
}

// The question must be asked immediately before the rebid node, because answering it also stores
// the suit that the rebid will use.
int CConstr1ComputeSituation::mC2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C2";
    mEnterNode(name);
    return mBranch(mC2Logic(marks), recordPath, path) ? mRebidCall(marks, recordPath, path)
                                                    : mC3Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mC3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C3";
    mEnterNode(name);
    return mBranch(mC3Logic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                    : mOldC3Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mOldC3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldC3";
    mEnterNode(name);
    return mBranch(mOldC3Logic(marks), recordPath, path) ? mDelayedSupportCall(marks, recordPath, path)
                                                       : mKRMWInNTGameCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mThinkAboutSixCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ThinkAboutSix";
    mEnterNode(name);
    return mBranch(mThinkAboutSixLogic(marks), recordPath, path) ? m6NTCall(marks, recordPath, path)
                                                               : mPassOrMajorCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mKRMWCheckForFiveFourCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWCheckForFiveFour";
    mEnterNode(name);
    return mBranch(mKRMWCheckForFiveFourLogic(marks), recordPath, path) ? mFiveFourCall(marks, recordPath, path)
                                                                      : mKRMWC5Call(marks, recordPath, path);
}

// When partner has shown notrump the stopper test of C4 is skipped, and the choice depends only on
// whether a sensible notrump call exists.
int CConstr1ComputeSituation::mKRMWC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWC5";
    mEnterNode(name);
    return mBranch(mKRMWC5Logic(marks), recordPath, path) ? mSuitsStoppedCall(marks, recordPath, path)
                                                        : mC4Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mSuitsStoppedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SuitsStopped";
    mEnterNode(name);
    return mBranch(mSuitsStoppedLogic(marks), recordPath, path) ? mBidNTCall(marks, recordPath, path)
                                                              : mMinorRebidCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mMinorRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorRebid";
    mEnterNode(name);
    return mBranch(mMinorRebidLogic(marks), recordPath, path) ? mNewDelayedSupportCall(marks, recordPath, path)
                                                            : mOldC5Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mOldC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldC5";
    mEnterNode(name);
    return mBranch(mOldC5Logic(marks), recordPath, path) ? mLM5eStopperCall(marks, recordPath, path)
                                                       : mCheckLM5eCuebidStopperCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckLM5eCuebidStopperCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckLM5eCuebidStopper";
    mEnterNode(name);
    return mBranch(mCheckLM5eCuebidStopperLogic(marks), recordPath, path) ? mLM5eCuebidStopperCall(marks, recordPath, path)
                                                                        : mOlderC5Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mMinorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorFit1";
    mEnterNode(name);
    return mBranch(mMinorFit1Logic(marks), recordPath, path) ? mPureBidThreeCall(marks, recordPath, path)
                                                           : mOldMinorFit1Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCheckThreeLevelMinorRaiseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckThreeLevelMinorRaise";
    mEnterNode(name);
    return mBranch(mCheckThreeLevelMinorRaiseLogic(marks), recordPath, path) ? mThreeLevelMinorRaiseCall(marks, recordPath, path)
                                                                           : mCheckFourLevelMinorRaiseCall(marks, recordPath, path);
}

// As in C2, the question stores the suit for the rebid node, this time a minor. It is the last
// question of this chart before the second part takes over.
int CConstr1ComputeSituation::mMinorRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorRebid2";
    mEnterNode(name);
    return mBranch(mMinorRebid2Logic(marks), recordPath, path) ? mRebidCall(marks, recordPath, path)
                                                             : mFlowchartPart2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mC4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "C4";
    mEnterNode(name);
    return mBranch(mC4Logic(marks), recordPath, path) ? mSuitsStoppedCall(marks, recordPath, path)
                                                    : mMinorRebidCall(marks, recordPath, path);
}

// A no here and a no in the Crowhurst node lead to the same place, so a hand unfit for the
// convention goes on as if it were not being played.
int CConstr1ComputeSituation::mCheckCrowhurstCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckCrowhurst";
    mEnterNode(name);
    return mBranch(mCheckCrowhurstLogic(marks), recordPath, path) ? mCrowhurstCall(marks, recordPath, path)
                                                                : mC2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mCrowhurstCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Crowhurst";
    mEnterNode(name);
    return mBranch(mCrowhurstLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                           : mC2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mUnbidFiveCard8Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard8";
    mEnterNode(name);
    return mBranch(mUnbidFiveCard8Logic(marks), recordPath, path) ? mUnbidFiveCard9Call(marks, recordPath, path)
                                                                : mCheckCheckbackStaymanCall(marks, recordPath, path);
}

// ---- Fourth suit forcing and the Wolff sign-off -----------------------------------

namespace {

// The count of doubletons with the jack or queen, and of the short suits the
// game-forcing fourth-suit rule weighs; -1 when a short suit holds too much.
int ShortSuitFlaws(CBiddingSituation const& s, bool elevenPoints)
{
    // A hand whose shortest suit is a doubleton starts with one flaw. A queen or jack in that
    // doubleton adds another, and the total of 2 is already more than either caller accepts.
    int count = s.m_shortestLength == 2 ? 1 : 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int hcp = s.m_suitHCP[suit];
        if (s.m_length[suit] <= 1) {
            if (elevenPoints) {
                // With eleven points a jack in a short suit is forgiven, two points there cost one
                // flaw and three or more cost two. A singleton king alone thus makes the total 2.
                if (hcp > 1) count += hcp > 2 ? 2 : 1;
            } else if (hcp == 1) {
                ++count;
            } else if (hcp > 1) {
                // With ten points, two or more of them in a singleton rule the hand out whatever
                // else it holds.
                return -1;
            }
        } else if (s.m_length[suit] == 2 && (s.m_holding[suit] & (1024 | 512)) != 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// Decides whether the hand should use the fourth-suit call found by the intro. The early returns
// screen out hands without the strength the agreement promises; the rules after them look for
// something the call would help to find out.
bool CConstr1ComputeSituation::mCheckFourthSuitForcingLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!m_fourthSuitForcing) return false;
    // The sequence 1C - 1D - 1H without interference. The node that makes the call repeats this
    // test and the hand test below to choose 1S, so the two copies must stay the same.
    const bool walshAuction = s.m_callBack6 == ONE_CLUB && s.m_callBack5 == PASS && s.m_callBack4 == ONE_DIAMOND &&
                              s.m_callBack3 == PASS && s.m_callBack2 == ONE_HEART && s.m_callBack1 == PASS;
    const bool walshSpades = walshAuction && s.m_length[SPADES] >= 4 && s.m_length[HEARTS] <= 3 &&
                             (mCardOn(WALSH) ? s.m_TP >= 13 : s.m_TP <= 10);
    if (walshSpades) return true;
    const int way = mCard(FOURTH_SUIT_FORCING);
    // The game-forcing version normally needs 13 TP or 12 high-card points. Below that the branch
    // lets through good hands of 10 or 11 points with a strong long suit and at most one flaw.
    if (way == FOURTH_SUIT_FORCING_GAME && s.m_TP <= 12 && s.m_HCP < 12) {
        const int L = s.m_longestSuit;
        const int longHCP = s.m_suitHCP[L];
        if (s.m_HCP <= 9) return false;
        if (s.m_HCP == 10) {
            // With exactly ten points the long suit needs six cards and either five points of its
            // own or, if it is a major, three honours.
            if (!(s.m_longestLength >= 6 && (longHCP >= 5 || (IsMajor(L) && s.m_suitHonors[L] >= 3)))) return false;
            const int flaws = ShortSuitFlaws(s, false);
            if (flaws < 0 || flaws > 1) return false;
        } else {
            // With eleven points a five-card major is enough if it holds two honours and three
            // points, while a minor needs six cards and five points.
            const bool strongMajor = IsMajor(L) && longHCP >= 3 && s.m_suitHonors[L] >= 2;
            if (!((s.m_longestLength >= 6 && ((IsMinor(L) && longHCP >= 5) || strongMajor)) ||
                  (s.m_longestLength == 5 && strongMajor)))
                return false;
            if (ShortSuitFlaws(s, true) > 1) return false;
        }
    }
    if (way == FOURTH_SUIT_FORCING_ONE_ROUND && s.m_TP <= 9) return false;
    if (!mIsBid(s.m_callBack4)) return false;
    // f is the bidder's first suit, g partner's opening, h the fourth suit and l partner's last
    // suit. The test that follows them rejects notrump and calls without a strain, so that all
    // four can index the suit arrays.
    const int f = StrainOf(s.m_callBack4), g = StrainOf(s.m_openingBid), h = StrainOf(m_fourthSuitCall);
    const int l = StrainOf(s.m_callBack2);
    if (f >= NOTRUMP || g >= NOTRUMP || h >= NOTRUMP || l >= NOTRUMP) return false;
    const bool noMajorFit = s.m_combinedLength[HEARTS].m_min <= 7 && s.m_combinedLength[SPADES].m_min <= 7;
    // Without an eight-card major fit so far, a five-card major looks for three-card support from
    // partner.
    if (IsMajor(f) && s.m_length[f] == 5 && noMajorFit) return true;
    if (s.m_length[f] >= 6 && s.m_TP >= 13 && noMajorFit) return true;
    if (IsMinor(g) && s.m_length[g] >= 5 && s.m_TP >= 13) return true;
    if (g == HEARTS && s.m_length[HEARTS] >= 3 && s.m_TP >= 16) return true;
    // Four spades can still be bid naturally at the one level, which is cheaper than the
    // artificial call. The test must stand before the rules for the length and stopper in the
    // fourth suit.
    if (s.m_lowestBid <= ONE_SPADE && s.m_length[SPADES] == 4) return false;
    if (s.m_length[h] >= 5) return true;
    // With half a stopper or less in the fourth suit the bidder cannot name notrump, so partner is
    // asked to describe further.
    if (s.m_stopper[h] <= STOPPER_HALF && noMajorFit) return true;
    // Four cards in partner's second suit, a minor, with 13 or more TP. Exactly four cards with a
    // good holding in the fourth suit are left to the later nodes, which can choose notrump; five
    // cards use the forcing call at once.
    if (s.m_length[l] >= 4 && s.m_TP >= 13 && IsMinor(l)) {
        if (s.m_length[l] > 4) return true;
        if (s.m_stopper[h] >= STOPPER_FULL && s.m_shortestLength >= 2) return false;
        if (s.m_stopper[h] == STOPPER_DOUBLE && s.m_shortestLength == 1 && s.m_TP <= 15) return false;
        return true;
    }
    return IsMajor(l) && s.m_length[l] >= 4 && s.m_TP >= 16;
}

// This node makes the call for two cases: the special spade hand bids 1S, and the others use the
// call found by the intro, which is 2S when spades are the fourth suit at the one level.
int CConstr1ComputeSituation::mFourthSuitForcingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSuitForcing";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool walshSpades = s.m_callBack6 == ONE_CLUB && s.m_callBack5 == PASS && s.m_callBack4 == ONE_DIAMOND &&
                             s.m_callBack3 == PASS && s.m_callBack2 == ONE_HEART && s.m_callBack1 == PASS &&
                             s.m_length[SPADES] >= 4 && s.m_length[HEARTS] <= 3 &&
                             (mCardOn(WALSH) ? s.m_TP >= 13 : s.m_TP <= 10);
    return walshSpades ? ONE_SPADE : m_fourthSuitCall;
}

// Looks for a minor opening, an own major at the one level and partner's jump to 2NT, passed by
// the opponents on either side of it. Under Precision a 1C opening is excluded, because it is
// strong and artificial and shows no clubs.
bool CConstr1ComputeSituation::mCheckWolffLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mCardOn(WOLFF_RELAY_BIDS) && s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID &&
           (s.m_callBack6 == ONE_CLUB || s.m_callBack6 == ONE_DIAMOND) &&
           (s.m_callBack4 == ONE_HEART || s.m_callBack4 == ONE_SPADE) && s.m_callBack3 == PASS &&
           s.m_callBack2 == TWO_NOTRUMPS && s.m_callBack1 == PASS &&
           !(mCard(BIDDING_SYSTEM) == PRECISION && s.m_callBack6 == ONE_CLUB);
}

// Returns true when notrump describes the hand well enough. A reason to look for a major fit, to
// stop low with a weak shapely hand or to show a long minor with slam interest returns false and
// leads to BidWolff2.
bool CConstr1ComputeSituation::mBidWolffLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int M = s.m_longerMajorLength;
    const bool weak = s.m_TP <= 7 && s.m_HCP <= 5;
    const bool longDiamonds = s.m_length[DIAMONDS] >= 6 || s.m_combinedLength[DIAMONDS].m_min >= 8;
    const bool longClubs = s.m_length[CLUBS] >= 6 || s.m_combinedLength[CLUBS].m_min >= 8;
    // Five cards in a major with values: the relay node can still find a 5-3 fit, so notrump is
    // not chosen yet.
    if (M >= 5 && (s.m_HCP >= 6 || s.m_TP >= 8)) return false;
    if (M >= 6) return false;
    if (weak && longDiamonds) return false;
    if (M >= 5 && s.m_shortestLength <= 1) return false;
    if (s.m_unbid[HEARTS] && s.m_length[HEARTS] >= 4) return false;
    if (s.m_unbid[SPADES] && s.m_length[SPADES] >= 4) return false;
    if (longClubs && s.m_TP >= 14 && s.m_shortestLength <= 1) return false;
    return !(longDiamonds && s.m_TP >= 14 && s.m_shortestLength <= 1);
}

int CConstr1ComputeSituation::mBidNTCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BidNT";
    mEnterNode(name);
    return mComputeNotrumpCall(marks);
}

// Translates the hand into a call over partner's 2NT. The steps run from natural major bids
// through the 3D and 3C relays to the strong minor hands, and the first that fits wins; 3NT is
// what remains.
int CConstr1ComputeSituation::mBidWolff2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidWolff2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int own = s.m_callBack4;
    const CFixedLenVecSuit4<int>& len = s.m_length;
    // This condition and the weak one further down are exact opposites: a hand has at least 8 TP
    // or 6 high-card points, or it has at most 7 and at most 5.
    if (s.m_TP >= 8 || s.m_HCP >= 6) {
        if (own == ONE_HEART && len[HEARTS] >= 5 && len[SPADES] >= 4) return THREE_SPADES;
        if (own == ONE_SPADE && len[SPADES] >= 5 && len[HEARTS] >= 5) return THREE_HEARTS;
        // A six-card major goes directly to game with up to 10 TP, while a stronger hand bids
        // three and so leaves room to look for more.
        if (own == ONE_HEART && len[HEARTS] >= 6) return s.m_TP <= 10 ? FOUR_HEARTS : THREE_HEARTS;
        if (own == ONE_SPADE && len[SPADES] >= 6) return s.m_TP <= 10 ? FOUR_SPADES : THREE_SPADES;
        // Five cards in a major, or four in an unbid one, use 3D to ask. With nine TP, five hearts
        // and three spades after an own 1H response the steps above do not fit, so 3D is the call.
        if (s.m_longerMajorLength >= 5) return THREE_DIAMONDS;
        if ((len[HEARTS] >= 4 && s.m_unbid[HEARTS]) || (len[SPADES] >= 4 && s.m_unbid[SPADES])) return THREE_DIAMONDS;
    }
    if (s.m_TP <= 7 && s.m_HCP <= 5) {
        const int ownSuit = StrainOf(own);
        // The weak hand relays with 3C, which gives it a way to stop in a long suit below game.
        if (len[ownSuit] >= 6 || len[DIAMONDS] >= 6 || (len[DIAMONDS] == 5 && s.m_callBack6 == ONE_DIAMOND) ||
            (len[ownSuit] == 5 && s.m_shortestLength <= 1))
            return THREE_CLUBS;
    }
    if ((len[CLUBS] >= 6 || s.m_combinedLength[CLUBS].m_min >= 8) && s.m_TP >= 14 && s.m_shortestLength <= 1)
        return FOUR_CLUBS;
    if ((len[DIAMONDS] >= 6 || s.m_combinedLength[DIAMONDS].m_min >= 8) && s.m_TP >= 14 && s.m_shortestLength <= 1)
        return FOUR_DIAMONDS;
    return THREE_NOTRUMPS;
}

// ---- Major-suit fit -----------------------------------------------------------------

namespace {

// The cue-bid exception: partner's own suit holds the fit and the fit suit is
// the opponents' or nobody's, so a bid in it would be a cue bid.
bool CueBidException(CBiddingSituation const& s, CConstr1InterpSituation const& view, int F)
{
    // F may be NO_SUIT, so the range tests on F and P must stand before the array reads in the
    // condition; the short-circuit keeps the indexes valid.
    const int P = s.m_partnerBestFit;
    return F <= SPADES && P <= SPADES && P != F && s.m_jointLength[P].m_min >= 8 &&
           (s.m_unbid[F] || s.m_opponentSuits[F]) && s.m_ourCard[CUEBIDS_CONVENTION] == IS_ON &&
           !view.m_preferenceSuits[F];
}

// The minor-sit rule: the opponents' doubled three-level minor is where the
// partnership is better off.
bool MinorSit(CBiddingSituation const& s, int X)
{
    // A redouble being allowed tells that the contract has been doubled. With 3D doubled, eight
    // combined diamonds and seven in suit X, the pass is better than running.
    for (int m = CLUBS; m <= DIAMONDS; ++m)
        if (s.m_combinedLength[X].m_min < s.m_combinedLength[m].m_min && StrainOf(s.m_highestBid) == m &&
            LevelOf(s.m_highestBid) >= 3 && s.m_redoubleAllowed)
            return true;
    return false;
}

}  // namespace

// Takes the major branch when the fit suit is hearts or spades. The exception is a bid at the four
// level that would be read as a cue bid while the real fit is partner's minor.
bool CConstr1ComputeSituation::mMajorFitLogic(CTestMarks&) const
{
    const int F = m_fitSuit;
    if (CueBidException(mS(), m_view, F) && IsMinor(mS().m_partnerBestFit) && mS().m_cheapestBid[F] == Bid(4, F))
        return false;
    return IsMajor(F);
}

bool CConstr1ComputeSituation::mCheckMatheAskingBidLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    return mCardOn(MATHE_CONVENTION) && s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID &&
           mIsBid(s.m_callBack6) && s.m_callBack6 <= ONE_HEART &&
           (s.m_callBack4 == ONE_HEART || s.m_callBack4 == ONE_SPADE) && s.m_callBack2 == s.m_callBack4 + 32 &&
           (!mIsBid(s.m_callBack3) || s.m_callBack3 + 16 < s.m_callBack2) && !mIsBid(s.m_callBack1) && s.m_TP >= 12;
}

int CConstr1ComputeSituation::mMatheAskingBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MatheAskingBid";
    mEnterNode(name);
    // One step above partner's raise is the next strain on the same level, so 3H is answered with
    // 3S.
    return mS().m_callBack2 + 1;
}

// Decides whether the major-suit game should be bid. When the side already stands in three of the
// fit suit, the two contracts are compared directly, and the point limits below serve only when
// that comparison yields no result.
bool CConstr1ComputeSituation::mMajorFit1Logic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit;
    if (s.m_weHoldContract && F <= SPADES && s.m_highestBid == Bid(3, F)) {
        const ePlayer declarer = mOurDeclarer(F);
        const int judged = s.mJudgeTwoCall(marks, Bid(4, F), declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                           s.m_highestBid, declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
        if (judged != INVALID_BID) return judged == Bid(4, F);
    }
    if (s.m_PTX2 >= 19) return true;
    return s.m_combinedTP.m_min >= (mLaMajeure() ? 27 : 26);
}

bool CConstr1ComputeSituation::mCheckSplinterLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mLaMajeure() || StrainOf(s.m_callBack2) != m_fitSuit || s.m_typeBack2 == TYPE_LA_MAJEURE_TWO_SUITER ||
        mIsBid(s.m_callBack1) || s.m_combinedTP.m_min < 30)
        return false;
    // The same search is repeated in the node that makes the bid. The two must agree, or a yes
    // here could end in the fallback pass there.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] <= 1 && s.m_unbid[suit] && s.m_cheapestBid[suit] != 0 &&
            s.m_cheapestBid[suit] <= THREE_HEARTS)
            return true;
    return false;
}

int CConstr1ComputeSituation::mSplinterBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SplinterBid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The lowest suitable suit is chosen. Since its cheapest bid is at most 3H, a bid at the four
    // level, or 3S for spades, is a jump over it and cannot be taken for a natural suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] <= 1 && s.m_unbid[suit] && s.m_cheapestBid[suit] != 0 &&
            s.m_cheapestBid[suit] <= THREE_HEARTS)
            return suit == SPADES ? THREE_SPADES : Bid(4, suit);
    return PASS;
}

int CConstr1ComputeSituation::mMajorGame1ACall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorGame1A";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 32, recordPath, path) ? mSlamFlowchartCall(marks, recordPath, path)
                                                                     : mBidMajorGameCall(marks, recordPath, path);
}

// Chooses how to reach four of the major: by the direct bid, by a forcing bid in a new suit over
// an opening, by correcting an own contract in another suit, or not at all when the standing
// contract is better.
int CConstr1ComputeSituation::mBidMajorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidMajorGame";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit, P = s.m_partnerBestFit, H = s.m_highestBid, L = s.m_lowestBid;
    const int cheapF = s.m_cheapestBid[F];
    if (H == THREE_NOTRUMPS && s.m_longerMajorLength <= 5 && mPartnerCallTyped({24})) return PASS;
    // Four of the fit suit would be understood as a cue bid here, so the game is bid in partner's
    // major instead.
    if (CueBidException(s, m_view, F) && cheapF == Bid(4, F) && IsMajor(P)) {
        if (MinorSit(s, P)) return PASS;
        return mLegalOrPass(Bid(4, P));
    }
    const int partnerStrain = s.m_numCalls >= 2 ? s.m_callMeanings[s.m_numCalls - 2].mGetWhichStrainShown() : NO_SUIT;
    if (s.m_typeBack2 == TYPE_OPENING_BID) {
        int call = Bid(4, F);
        // Over partner's opening a direct four would hide the strength. When it lies two or more
        // levels above the cheapest bid, a single jump replaces it: over 1H with a spade fit, 4S
        // (67) is at least 19 + 32, so the call becomes 2S (35).
        if (cheapF != 0 && call >= cheapF + 32 && partnerStrain != F) call = cheapF + 16;
        // If single jumps are weak by agreement, that jump would deny the values held, so the
        // cheapest bid is used: 1S in the same example.
        if (cheapF != 0 && call == cheapF + 16 && partnerStrain != F && mCard(JUMP_SHIFTS) == WEAK_JUMP_SHIFTS)
            call = cheapF;
        if (MinorSit(s, F)) return PASS;
        return mLegalOrPass(call);
    }
    if (MinorSit(s, F)) return PASS;
    const int strainH = StrainOf(H);
    // The side is at a high level in another suit. The correction to the fit is made when the
    // opponents show more than four cards in the present suit, or when the side's own length there
    // is poor.
    if (L > FOUR_DIAMONDS && s.m_declarer != s.m_lho && s.m_declarer != s.m_rho && IsSuitBid(H) && strainH != F) {
        if (mOpponentLength(s.m_lho, strainH) + mOpponentLength(s.m_rho, strainH) > 4 && cheapF != 0) return cheapF;
        if (s.m_ownLength[strainH].m_min <= 3 && s.m_length[strainH] <= 6 &&
            s.m_combinedLength[strainH].m_min <= 6 && cheapF != 0)
            return cheapF;
    }
    if (Bid(4, F) >= L) return Bid(4, F);
    // Four of the fit suit is no longer legal and the present suit is no proper fit, so the
    // highest other suit with eight combined cards and a legal bid is used as a way out.
    if (s.m_weHoldContract && IsSuitBid(H) && strainH != F && strainH != P &&
        s.m_jointLength[strainH].m_min <= 7 && s.m_combinedLength[strainH].m_min <= 7) {
        for (int suit = SPADES; suit >= CLUBS; --suit)
            if (suit != strainH && s.m_combinedLength[suit].m_min >= 8 && s.m_cheapestBid[suit] != 0)
                return s.m_cheapestBid[suit];
    }
    return PASS;
}

// Without certain game values the hand either keeps looking for game or signs off. A sign-off is
// chosen only if the side holds the contract and even the combined maximum stays below game.
int CConstr1ComputeSituation::mMajorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorFit2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool answer =
        !(s.m_weHoldContract && s.m_PTX2 <= 16 && s.m_combinedTP.m_max <= (mLaMajeure() ? 26 : 25));
    return mBranch(answer, recordPath, path) ? mMajorGamePoss1Call(marks, recordPath, path)
                                             : mMajorSignOffCall(marks, recordPath, path);
}

// Once the auction has passed two of the fit suit, an invitation can no longer be made below the
// three level, so such hands are weighed separately.
int CConstr1ComputeSituation::mMajorGamePoss1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorGamePoss1";
    mEnterNode(name);
    return mBranch(Bid(2, m_fitSuit) < mS().m_highestBid, recordPath, path)
               ? mMajorGamePoss2Call(marks, recordPath, path)
               : mMajorGamePoss3Call(marks, recordPath, path);
}

// Chooses between pass, three and four of the fit suit after the two level is gone. Partner's
// strong actions lead to game, and competing against the opponents depends on the number of trumps
// and the points.
int CConstr1ComputeSituation::mMajorGamePoss2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MajorGamePoss2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit, H = s.m_highestBid, L = s.m_lowestBid;
    const int cheapF = s.m_cheapestBid[F];
    const int threeF = Bid(3, F), fourF = Bid(4, F);
    // The common fallback: three of the fit suit, or a pass if it is no longer legal or if the
    // auction has not gone beyond two of the suit.
    auto tail = [&] { return (H <= Bid(2, F) || L > threeF) ? PASS : threeF; };
    if (s.m_callBack2 == FOUR_HEARTS && H == FOUR_HEARTS &&
        s.m_combinedLength[HEARTS].m_min >= s.m_combinedLength[SPADES].m_min)
        return PASS;
    if (mLaMajeure()) {
        if ((mIsBid(s.m_callBack2) && s.m_callBack2 > threeF) || s.m_combinedTP.m_min >= 27) return mLegalOrPass(fourF);
        if (!s.m_weHoldContract) return s.m_combinedTP.m_min <= 20 && threeF > H ? PASS : tail();
        return tail();
    }
    // Partner has already bid past three of the suit, has jumped after Stayman, or 24 points are
    // certain, so the raise goes on to game instead of inviting.
    if ((mIsBid(s.m_callBack2) && s.m_callBack2 > threeF) || PartnersJumpAfterStayman(s) ||
        (s.m_combinedTP.m_min >= 24 && cheapF != 0 && cheapF <= fourF))
        return mLegalOrPass(fourF);
    if (s.m_weHoldContract) return tail();
    if (cheapF != 0 && cheapF <= threeF) {
        if (s.m_TP <= 4 || H == TWO_NOTRUMPS) return PASS;
        // Trumps beyond the length already shown are news to partner and justify the three level.
        if (s.m_length[F] > s.m_ownLength[F].m_min && s.m_length[F] >= 3) return threeF;
        if (s.m_combinedLength[F].m_min >= 9) return threeF;
        // Above 2S the three-level bid in the fit needs three trumps and the
        // values to invite.
        if (H > TWO_SPADES && (s.m_combinedTP.m_min < 22 || s.m_length[F] < 3)) return PASS;
        return threeF;
    }
    // Competing over a high contract. The limit is level plus 6 trumps, so 4S needs ten; against a
    // suit contract in which the bidder is short, nine are enough when mVulnerabilityOffset is 1.
    // Partner's double that was passed round is left in.
    if (cheapF != 0 && H > FOUR_DIAMONDS && !(s.m_callBack2 == DBL && s.m_callBack1 == PASS)) {
        const int lv = LevelOf(cheapF), strainH = StrainOf(H);
        const int trumps = s.m_combinedLength[F].m_min;
        if (strainH == NOTRUMP && trumps >= lv + 6) return cheapF;
        if (strainH <= SPADES && s.m_length[strainH] <= 1 &&
            (trumps >= lv + 6 || (trumps >= lv + 5 && mVulnerabilityOffset() == 1)))
            return cheapF;
    }
    return tail();
}

int CConstr1ComputeSituation::mMajorGamePoss3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MajorGamePoss3";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 22, recordPath, path) ? mThreeLevelRaiseACall(marks, recordPath, path)
                                                                    : mMajorSignOffCall(marks, recordPath, path);
}

// With at least 22 points and the two level still open: a fit suit that has not been bid yet is
// first named cheaply, and a suit already agreed is raised to three.
int CConstr1ComputeSituation::mThreeLevelRaiseACall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ThreeLevelRaiseA";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit;
    const int cheapF = s.m_cheapestBid[F];
    if (s.m_unbid[F] && cheapF != 0 && cheapF <= TWO_SPADES) return cheapF;
    // After partner's raise to two with an eight-card fit shown, this system tries for game by
    // naming a four-card side suit, or with 2NT when there is none.
    if (mLaMajeure() && s.m_callBack2 == Bid(2, F) && !mIsBid(s.m_callBack1) && s.m_jointLength[F].m_min >= 8) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != F && s.m_length[suit] >= 4 && s.m_cheapestBid[suit] != 0) return s.m_cheapestBid[suit];
        return s.m_lowestBid <= TWO_NOTRUMPS ? TWO_NOTRUMPS : PASS;
    }
    return mLegalOrPass(Bid(3, F));
}

// Finds the cheapest resting place. A weak jump overcall by partner gets a raise by trump length,
// a better heart suit can replace 2S, and otherwise the fit suit is bid only at the two level or
// to leave an own contract in another strain.
int CConstr1ComputeSituation::mMajorSignOffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MajorSignOff";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit, H = s.m_highestBid;
    const int cheapF = s.m_cheapestBid[F];
    const int partnerLast = s.m_callBack2;
    if (mCardOn(WEAK_JUMP_OVERCALLS) && IsSuitBid(partnerLast) && s.m_typeBack2 == TYPE_WEAK_JUMP_OVERCALL &&
        s.m_numCalls > 2 && s.m_length[StrainOf(partnerLast)] >= 3 && s.m_callBack3 == s.m_openingBid &&
        mIsBid(s.m_callBack3) && LevelOf(s.m_callBack3) == 1 && s.m_TP <= 10) {
        const int suit = StrainOf(partnerLast);
        const int c = s.m_combinedLength[suit].m_min;
        const int cheap = s.m_cheapestBid[suit];
        // The level follows the combined trumps: a minor is raised to three with 9 or 10 and to
        // five with 11, a major to three with 9 and to four with 10 or more.
        if (IsMinor(suit)) {
            if ((c == 9 || c == 10) && cheap != 0 && cheap <= THREE_SPADES) return Bid(3, suit) >= cheap ? Bid(3, suit) : cheap;
            if (c >= 11) return mLegalOrPass(Bid(5, suit));
        } else {
            if (c == 9 && cheap != 0 && cheap <= THREE_SPADES) return Bid(3, suit) >= cheap ? Bid(3, suit) : cheap;
            if (c >= 10) return mLegalOrPass(Bid(4, suit));
        }
    }
    // In holdings as the tests here use them, king and queen are 2048 and 1024, so 3072 asks for
    // both or for the ace. A good hand with longer hearts then moves from 2S to 3H.
    if (H == TWO_SPADES && s.m_length[SPADES] < s.m_length[HEARTS] && s.m_partnerLength[SPADES].m_min <= 3 &&
        s.m_TP >= 15 && s.m_holding[HEARTS] >= 3072 && s.m_weHoldContract)
        return THREE_HEARTS;
    const bool inF = StrainOf(H) == F;
    if ((inF || !s.m_weHoldContract) && s.m_TP <= 3 && s.m_length[F] <= 3) return PASS;
    // From here on the fit suit would cost the three level or has no legal bid. If the contract is
    // already in the fit, or belongs to the opponents, there is nothing to repair and the hand
    // passes.
    if (cheapF == 0 || cheapF > TWO_SPADES) {
        if (inF || !s.m_weHoldContract) return PASS;
        const int P = s.m_partnerBestFit;
        if (CueBidException(s, m_view, F) && (IsMajor(P) || cheapF == 0 || cheapF > THREE_NOTRUMPS) &&
            P <= SPADES && Bid(3, P) < cheapF)
            return PASS;
    }
    return cheapF != 0 ? cheapF : PASS;
}

// ---- Minor-suit fit -------------------------------------------------------------------

bool CConstr1ComputeSituation::mMinorFitLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_combinedTP.m_min < 32) return false;
    if (s.m_length[CLUBS] >= 7 && s.m_suitPTX2[CLUBS] >= 12 && !s.m_opponentSuits[CLUBS]) return true;
    if (s.m_length[DIAMONDS] == 7 && s.m_suitPTX2[DIAMONDS] >= 12 && !s.m_opponentSuits[DIAMONDS]) return true;
    return m_fitSuit != NO_SUIT;
}

bool CConstr1ComputeSituation::mMinorFit1Logic(CTestMarks&) const
{
    return mLaMajeure() && mLaMajeureRebidAuction();
}

int CConstr1ComputeSituation::mPureBidThreeCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PureBidThree";
    mEnterNode(name);
    return mS().m_cheapestBid[m_fitSuit];
}

// A minor game needs 28 combined points with two or more trumps, and 30 with a singleton or void
// in the fit suit.
int CConstr1ComputeSituation::mOldMinorFit1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OldMinorFit1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int trumps = s.m_length[m_fitSuit];
    const bool answer =
        (s.m_combinedTP.m_min >= 28 && trumps >= 2) || (s.m_combinedTP.m_min >= 30 && trumps <= 1);
    return mBranch(answer, recordPath, path) ? mMinorGame1Call(marks, recordPath, path)
                                             : mMinorFit2Call(marks, recordPath, path);
}

int CConstr1ComputeSituation::mMinorGame1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorGame1";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Trumps beyond eight count one point each: 30 combined points with ten trumps give 30 + 10 -
    // 8 = 32 and lead to the slam chart.
    const bool answer = s.m_combinedTP.m_min + s.m_combinedLength[m_fitSuit].m_min - 8 >= 32;
    return mBranch(answer, recordPath, path) ? mSlamFlowchartCall(marks, recordPath, path)
                                             : mBidMinorGameCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mBidMinorGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidMinorGame";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit, H = s.m_highestBid, L = s.m_lowestBid;
    // When partner has shown notrump, 3NT is preferred to eleven tricks in a minor. If 3NT is
    // already the own contract, the way to keep it is to pass.
    if ((L <= THREE_NOTRUMPS || (H == THREE_NOTRUMPS && s.m_weHoldContract)) && PartnerShowedNotrump(s, false))
        return L <= THREE_NOTRUMPS ? THREE_NOTRUMPS : PASS;
    // The side plays four of partner's major, a suit the bidder has never shown and in which
    // partner has seven or more cards. Without a real minor fit and without a double there is no
    // reason to leave it.
    if (s.m_weHoldContract && (H == FOUR_HEARTS || H == FOUR_SPADES)) {
        const int major = StrainOf(H);
        if (s.m_ownLength[major].m_min == 0 && s.m_partnerLength[major].m_min >= 7 &&
            s.m_combinedLength[F].m_min <= 7 && !s.m_redoubleAllowed)
            return PASS;
    }
    const int cheapF = s.m_cheapestBid[F];
    if (mCardOn(CAB_CONVENTION) && m_view.m_opponentsSilent && s.m_unbid[F] && s.m_ownLength[F].m_min <= 2) {
        if ((cheapF != 0 && cheapF < Bid(5, F)) ||
            (s.m_typeBack2 == TYPE_OPENING_BID && (s.m_callBack2 == FOUR_HEARTS || s.m_callBack2 == FOUR_SPADES)))
            return mLegalOrPass(Bid(4, F));
    }
    return mLegalOrPass(Bid(5, F));
}

int CConstr1ComputeSituation::mMinorFit2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorFit2";
    mEnterNode(name);
    const bool answer = !(mS().m_weHoldContract && mS().m_combinedTP.m_max <= 27);
    return mBranch(answer, recordPath, path) ? mMinorGamePoss1Call(marks, recordPath, path)
                                             : mMinorSignOffCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mMinorGamePoss1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "MinorGamePoss1";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 23, recordPath, path)
               ? mCheckThreeLevelMinorRaiseCall(marks, recordPath, path)
               : mMinorSignOffCall(marks, recordPath, path);
}

// True when the cheapest bid in the fit is legal and no higher than the three level. The lower
// bound is what excludes the value 0 for no legal bid.
bool CConstr1ComputeSituation::mCheckThreeLevelMinorRaiseLogic(CTestMarks&) const
{
    const int cheapF = mS().m_cheapestBid[m_fitSuit];
    return cheapF >= ONE_CLUB && cheapF <= THREE_SPADES;
}

// Checks the suits that the side has not bid naturally or that the opponents have bid. With a
// single such suit the demands are higher, since the lead there is almost certain; with several,
// some help in an unbid suit is enough.
bool CConstr1ComputeSituation::mStoppersHeld(eStopper opponentsBound) const
{
    CBiddingSituation const& s = mS();
    int k = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] || s.m_opponentSuits[suit]) ++k;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!s.m_unbid[suit] && !s.m_opponentSuits[suit]) continue;
        const eStopper stopper = s.m_stopper[suit];
        // The bound matters only here. Passing STOPPER_FULL demands more than a full stopper in
        // the opponents' one suit, and passing STOPPER_HALF is content with a full one.
        if (k == 1) {
            if (s.m_unbid[suit] ? stopper <= STOPPER_HALF : stopper <= opponentsBound) return false;
        } else if (s.m_unbid[suit] ? stopper == STOPPER_NONE : stopper <= STOPPER_HALF) {
            return false;
        }
    }
    return true;
}

int CConstr1ComputeSituation::mThreeLevelMinorRaiseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ThreeLevelMinorRaise";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int cheapF = s.m_cheapestBid[m_fitSuit];
    // 2NT also needs the high cards of a natural 2NT (23 together); short of
    // them the minor is raised, and with a game's 25 together it is 3NT.
    const int notrump = s.m_cheapestBid[NOTRUMP];
    // With 11 points opposite 12 in partner's notrump the total of 23 allows 2NT; with 13 opposite
    // 12 the total of 25 turns the same bid into 3NT.
    const int highCards = s.m_HCP + PartnersNotrumpHighCards(s);
    if (mStoppersHeld(STOPPER_FULL) && notrump != 0 && (notrump != TWO_NOTRUMPS || highCards >= 23))
        return notrump == TWO_NOTRUMPS && highCards >= 25 ? THREE_NOTRUMPS : notrump;
    // Game values opposite partner's natural notrump, which guards the suits the bidder does not.
    if (notrump == THREE_NOTRUMPS && s.m_combinedTP.m_min >= 26 && PartnerShowedNotrump(s, false))
        return THREE_NOTRUMPS;
    // A legal bid at the one or two level is raised by one level to invite, because the cheapest
    // bid would not show 24 combined points.
    if (cheapF <= TWO_SPADES && s.m_combinedTP.m_min >= 24) return cheapF + 16;
    return cheapF;
}

int CConstr1ComputeSituation::mCheckFourLevelMinorRaiseCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "CheckFourLevelMinorRaise";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 25, recordPath, path) ? mFourLevelMinorRaiseCall(marks, recordPath, path)
                                                                    : mMinorSignOffCall(marks, recordPath, path);
}

// Tries 3NT first, then four of the minor, and only after that weighs the five-level game against
// the standing contract and a possible four of a major.
int CConstr1ComputeSituation::mFourLevelMinorRaiseCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "FourLevelMinorRaise";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit, H = s.m_highestBid;
    const int cheapF = s.m_cheapestBid[F];
    if (s.m_weHoldContract && H == THREE_NOTRUMPS) return PASS;
    if (mStoppersHeld(STOPPER_HALF) && s.m_cheapestBid[NOTRUMP] == THREE_NOTRUMPS) return THREE_NOTRUMPS;
    if (cheapF != 0 && cheapF <= FOUR_NOTRUMPS) return cheapF;
    // Seven combined cards in a major are enough for four of it to be weighed; spades come first
    // if both qualify.
    int M = NO_SUIT;
    if (s.m_combinedLength[SPADES].m_min >= 7)
        M = SPADES;
    else if (s.m_combinedLength[HEARTS].m_min >= 7)
        M = HEARTS;
    const ePlayer declarerF = mOurDeclarer(F);
    // Compares staying in the standing contract with five of the minor, and with four of the major
    // if there is a candidate. INVALID_BID comes back when no judgement is available, and each use
    // below has its own answer to that.
    auto judge = [&](int standing, ePlayer standingDeclarer) {
        const int r = M != NO_SUIT
                          ? s.mJudgeThreeCall(marks, standing, standingDeclarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                              Bid(4, M), mOurDeclarer(M), KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                              Bid(5, F), declarerF, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID)
                          : s.mJudgeTwoCall(marks, standing, standingDeclarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                            Bid(5, F), declarerF, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
        return r;
    };
    if (StrainOf(H) == F) {
        if (LevelOf(H) != 4) return PASS;
        // Partner's four of the minor invites from a combined 25; with no judgement
        // to ask, a partnership known to hold more goes on to game.
        const int judged = judge(H, declarerF);
        if (judged == INVALID_BID) return s.m_combinedTP.m_min >= 26 ? Bid(5, F) : PASS;
        return judged;
    }
    // Against the opponents' contract the minor is still bid if that is possible at no more than
    // 5S.
    if (!s.m_weHoldContract) return cheapF == 0 || cheapF > FIVE_SPADES ? PASS : cheapF;
    // With the contract at 4D or lower, both four of the major and five of the minor are still
    // higher bids, so the comparison concerns calls that can be made.
    if (H > FOUR_DIAMONDS || !mIsBid(H)) return PASS;
    const int judged = judge(H, mOurDeclarer(StrainOf(H)));
    return judged == INVALID_BID ? PASS : judged;
}

// Ends the auction in or near the minor fit. It keeps a reasonable own contract, bids the minor
// where that is cheap and natural, and competes higher only with enough trumps.
int CConstr1ComputeSituation::mMinorSignOffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MinorSignOff";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit, H = s.m_highestBid;
    const int cheapF = s.m_cheapestBid[F];
    if (s.m_weHoldContract && H == THREE_NOTRUMPS) return PASS;
    if (cheapF == 0) return PASS;
    if (cheapF <= TWO_SPADES) {
        const int way = mCard(AFTER_1X_1M_1NT);
        // After the 1NT rebid a bid of 2C is artificial under these agreements. Partner would not
        // take it as a wish to play in clubs, so the hand passes 1NT.
        const bool passByConvention =
            F == CLUBS && mOneNotrumpRebid(ONE_SPADE, false) &&
            ((way == CHECKBACK_STAYMAN && s.m_callBack6 <= ONE_DIAMOND && s.m_callBack5 == PASS &&
              s.m_callBack3 == PASS) ||
             (way == NEW_MINOR_FORCING_CONVENTION && s.m_callBack6 <= ONE_HEART && s.m_callBack5 == PASS &&
              s.m_callBack3 == PASS) ||
             ((way == GERMAN_2C_RELAYS || way == CROWHURST) && s.m_callBack6 <= ONE_HEART));
        return passByConvention ? PASS : cheapF;
    }
    const bool inF = StrainOf(H) == F;
    if (s.m_weHoldContract) {
        // The own two-over-one promised another bid: partner's new suit is raised, not passed.
        if (inF && OwnTwoOverOneForcesABid(s)) return cheapF;
        if (inF) return PASS;
        // The side is in another strain and partner already knows of three or more cards in this
        // minor, so partner's choice stands, with two exceptions for conventional calls of partner
        // and one for a correction that costs exactly five of the minor.
        if (cheapF != Bid(5, F) && s.m_ownLength[F].m_min >= 3 &&
            !(mLaMajeure() && s.m_typeBack2 == TYPE_STOPPER_SHOWING) &&
            !(mCard(TWO_SUITER_DEFENSE) == INVISIBLE_CUEBIDS && s.m_typeBack2 == 100))
            return PASS;
        return cheapF;
    }
    if (s.m_callBack2 == PASS && s.m_callBack1 == PASS && inF) return PASS;
    if (s.m_TP <= 3 || H == TWO_NOTRUMPS) return PASS;
    const int level = LevelOf(cheapF);
    // Level plus 6 combined trumps, some of them not yet shown, justify the raise. With inverted
    // raises a single raise is the strong one, so the weak hand jumps: 2D (33) becomes 3D (49).
    if (s.m_combinedLength[F].m_min >= level + 6 && s.m_length[F] > s.m_ownLength[F].m_min)
        return mCard(ONE_MINOR_THREE_MINOR) == INVERTED_RAISES && cheapF <= TWO_DIAMONDS ? cheapF + 16 : cheapF;
    if (H > FOUR_DIAMONDS && !(s.m_callBack2 == DBL && s.m_callBack1 == PASS)) {
        const int d = mVulnerabilityOffset();
        const int S = s.m_longestLength > 7 ? s.m_longestSuit : F;
        const int strainH = StrainOf(H);
        // The own length in the chosen suit plus partner's length in the fit must reach level + 5,
        // reduced by the vulnerability offset, and the bidder must be short in the opponents'
        // suit.
        if (s.m_length[S] + s.m_partnerLength[F].m_min >= level - d + 5 && strainH <= SPADES &&
            s.m_length[strainH] <= 1)
            return cheapF;
        const int longest = s.m_longestSuit;
        const int cheapLong = s.m_cheapestBid[longest];
        // A second chance for an unbid seven-card suit: only two cards are assumed opposite, so a
        // five-level bid with an offset of 0 needs eight cards of the own, as 8 + 2 = 5 + 5.
        if (longest != S && s.m_unbid[longest] && s.m_longestLength >= 7 && s.m_suitPTX2[longest] > 9 &&
            cheapLong != 0 && cheapLong <= FIVE_SPADES && s.m_longestLength + 2 >= LevelOf(cheapLong) - d + 5)
            return cheapLong;
    }
    if (s.m_typeBack2 != TYPE_SNAPDRAGON &&
        (s.m_ownLength[F].m_min != 0 || cheapF > THREE_SPADES || H == TWO_NOTRUMPS))
        return PASS;
    return cheapF;
}

// ---- New suits -------------------------------------------------------------------------

bool CConstr1ComputeSituation::mC1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int n = s.m_numCalls;
    if (!mLaMajeure() || n <= 2) return false;
    int k = 0, U1 = NO_SUIT, U2 = NO_SUIT;
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (s.m_unbid[suit]) {
            ++k;
            if (U1 == NO_SUIT)
                U1 = suit;
            else if (U2 == NO_SUIT)
                U2 = suit;
        }
    if (s.m_typeBack3 == TYPE_OPENING_BID)
        return mIsBid(s.m_callBack1) && s.m_callBack1 <= TWO_SPADES && s.m_HCP >= 9 &&
               ((k == 1 && s.m_length[U1] >= 5) ||
                (k == 2 && s.m_length[U1] >= 4 && s.m_length[U2] >= 4 && mIsBid(s.m_callBack2)));
    if (n > 4 && s.m_typeBack5 == TYPE_OPENING_BID)
        return mIsBid(s.m_callBack1) && s.m_callBack1 <= TWO_SPADES && IsSuitBid(s.m_callBack2) &&
               s.m_length[StrainOf(s.m_callBack2)] == 2 && mIsBid(s.m_callBack3) && k == 0 &&
               mIsBid(s.m_callBack4) && s.m_HCP >= 9 && s.m_callBack2 != s.m_callBack4 + 16;
    return false;
}

// Looks for a five-card suit worth naming for the first time. The opponents must not hold it, and
// the bid must not coincide with the fourth-suit call, which partner would read as artificial.
bool CConstr1ComputeSituation::mOldC1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // If the own bidding already promises two or more cards in every suit, the hand has been shown
    // as balanced, and a new five-card minor is then not worth another bid.
    bool balancedShown = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_ownLength[suit].m_min < 2) balancedShown = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mUnbidFive(suit) && s.m_ownLength[suit].m_min <= 3 && mOpponentLength(s.m_lho, suit) <= 4 &&
            mOpponentLength(s.m_rho, suit) <= 4 && (IsMajor(suit) || !balancedShown) &&
            (!m_fourthSuitForcing || s.m_cheapestBid[suit] != m_fourthSuitCall))
            return true;
    return false;
}

// A suit bid at the one level is still possible and the five-card suit ranks high enough to be bid
// there.
bool CConstr1ComputeSituation::mUnbidFiveCard1Logic(CTestMarks&) const
{
    const int L = mS().m_lowestBid;
    return L < ONE_NOTRUMP && mUnbidFiveFrom(StrainOf(L));
}

int CConstr1ComputeSituation::mUnbidFiveCard2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFiveCard2";
    mEnterNode(name);
    if (mS().m_TP <= 5) return PASS;
    // The higher of two five-card suits is named first, which leaves room to show the lower one
    // later.
    const int suit = mHighestUnbidFiveDownTo(StrainOf(mS().m_lowestBid));
    return suit == NO_SUIT ? PASS : Bid(1, suit);
}

// Asks whether a five-card suit can be shown naturally at the two level. After 1NT the search
// starts above the suits that the agreed convention uses: at diamonds for checkback Stayman, at
// hearts for the other methods.
bool CConstr1ComputeSituation::mUnbidFiveCard3Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int way = mCard(AFTER_1X_1M_1NT);
    if (way == CHECKBACK_STAYMAN && mOneNotrumpRebid(ONE_DIAMOND, true)) return mUnbidFiveFrom(DIAMONDS);
    if (way == NEW_MINOR_FORCING_CONVENTION && mOneNotrumpRebid(ONE_HEART, true)) return mUnbidFiveFrom(HEARTS);
    if ((way == GERMAN_2C_RELAYS || way == CROWHURST) && mOneNotrumpRebid(ONE_HEART, false))
        return mUnbidFiveFrom(HEARTS);
    const int fsf = mCard(FOURTH_SUIT_FORCING);
    if (m_fourthSuitForcing && fsf == FOURTH_SUIT_FORCING_GAME && s.m_TP <= 12) return false;
    if (m_fourthSuitForcing && fsf == FOURTH_SUIT_FORCING_ONE_ROUND && s.m_TP <= 9) return false;
    // No search is needed here: OldC1 has already found a five-card unbid suit, and while 2C is
    // legal a two-level bid is possible in all four suits.
    if (s.m_lowestBid <= TWO_CLUBS) return true;
    if (s.m_lowestBid > TWO_SPADES) return false;
    return mUnbidFiveFrom(StrainOf(s.m_lowestBid));
}

// Returns false when a five-card unbid suit ranks below the side's first suit. With 1H as that
// suit and five diamonds the walk goes to the fifth node, which accepts 19 combined points with 9
// TP, while a higher suit needs 21.
bool CConstr1ComputeSituation::mUnbidFiveCard4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // Starting from notrump means that without a natural one-level suit bid by the side every
    // five-card suit counts as the lower kind.
    int a = NOTRUMP;
    for (int i = s.m_numCalls % 2; i < s.m_numCalls; i += 2)
        if (mCall(i) >= ONE_CLUB && mCall(i) <= ONE_SPADE) {
            a = StrainOf(mCall(i));
            break;
        }
    for (int suit = mStartAbove(TWO_CLUBS); suit < a && suit <= SPADES; ++suit)
        if (mUnbidFive(suit)) return false;
    return true;
}

int CConstr1ComputeSituation::mUnbidFiveCard6Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard6";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 21, recordPath, path) ? mUnbidFiveCard7Call(marks, recordPath, path)
                                                                    : mCheckCheckbackStaymanCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mUnbidFiveCard7Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFiveCard7";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int suit = mHighestUnbidFiveDownTo(mStartAbove(TWO_CLUBS));
    if (suit == NO_SUIT) return PASS;
    // With 12 TP and no interference the suit is bid one level higher to show the extra strength.
    return s.m_TP >= 12 && s.m_callBack1 == PASS ? Bid(3, suit) : Bid(2, suit);
}

int CConstr1ComputeSituation::mUnbidFiveCard5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard5";
    mEnterNode(name);
    const bool answer = mS().m_TP >= 9 && mS().m_combinedTP.m_min >= 19;
    return mBranch(answer, recordPath, path) ? mReverseCall(marks, recordPath, path)
                                             : mCheckCheckbackStaymanCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mReverseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Reverse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int suit = mHighestUnbidFiveDownTo(mStartAbove(TWO_CLUBS));
    if (suit == NO_SUIT) return PASS;
    // The jump shows game values. If partner has just opened and jumps in new suits are weak by
    // agreement, it would say the opposite, so the two-level bid is used.
    const bool jump = s.m_combinedTP.m_min >= 26 &&
                      !(mCard(JUMP_SHIFTS) == WEAK_JUMP_SHIFTS && s.m_typeBack2 == TYPE_OPENING_BID);
    return jump ? Bid(3, suit) : Bid(2, suit);
}

// The three-level counterpart of the third node. While 3C is legal all suits fit, and above 3S
// none does. Because of this limit the tenth node can bid at the three level without testing for
// legality.
bool CConstr1ComputeSituation::mUnbidFiveCard8Logic(CTestMarks&) const
{
    const int L = mS().m_lowestBid;
    if (L <= THREE_CLUBS) return true;
    if (L > THREE_SPADES) return false;
    return mUnbidFiveFrom(StrainOf(L));
}

int CConstr1ComputeSituation::mUnbidFiveCard9Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "UnbidFiveCard9";
    mEnterNode(name);
    return mBranch(mS().m_combinedTP.m_min >= 25, recordPath, path) ? mUnbidFiveCard10Call(marks, recordPath, path)
                                                                    : mCheckCheckbackStaymanCall(marks, recordPath, path);
}

int CConstr1ComputeSituation::mUnbidFiveCard10Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "UnbidFiveCard10";
    mEnterNode(name);
    const int suit = mHighestUnbidFiveDownTo(mStartAbove(THREE_CLUBS));
    return suit == NO_SUIT ? PASS : Bid(3, suit);
}

// ---- Checkback conventions after 1x - 1M - 1NT ------------------------------------------

bool CConstr1ComputeSituation::mCheckCheckbackStaymanLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mCard(AFTER_1X_1M_1NT) != CHECKBACK_STAYMAN || !mOneNotrumpRebid(ONE_DIAMOND, true) || s.m_HCP < 10)
        return false;
    const int M = StrainOf(s.m_callBack4), O = OtherSuit(M);
    return (s.m_length[M] == 5 && s.m_length[O] < 5) || s.m_length[O] == 4;
}

// This is like checkback Stayman but also applies after a 1H opening. Four cards in the other
// major count only for hearts, after an own 1S response.
bool CConstr1ComputeSituation::mCheckNewMinorForcingLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mCard(AFTER_1X_1M_1NT) != NEW_MINOR_FORCING_CONVENTION || !mOneNotrumpRebid(ONE_HEART, true) ||
        s.m_HCP < 10)
        return false;
    const int M = StrainOf(s.m_callBack4), O = OtherSuit(M);
    return (s.m_length[M] == 5 && s.m_length[O] < 5) || (O == HEARTS && s.m_length[HEARTS] == 4);
}

// The call is the minor partner did not open. After a 1H opening both are free, so the longer one
// is bid, and with equal length the one with more high cards, where a tie goes to 2D.
int CConstr1ComputeSituation::mBidNewMinorForcingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidNewMinorForcing";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_callBack6 == ONE_CLUB) return TWO_DIAMONDS;
    if (s.m_callBack6 == ONE_DIAMOND) return TWO_CLUBS;
    if (s.m_length[CLUBS] != s.m_length[DIAMONDS]) return s.m_length[CLUBS] > s.m_length[DIAMONDS] ? TWO_CLUBS : TWO_DIAMONDS;
    return s.m_suitHCP[DIAMONDS] >= s.m_suitHCP[CLUBS] ? TWO_DIAMONDS : TWO_CLUBS;
}

int CConstr1ComputeSituation::mCheckRelaisTransferCall(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "CheckRelaisTransfer";
    mEnterNode(name);
    return mBranch(mCard(AFTER_1X_1M_1NT) == GERMAN_2C_RELAYS, recordPath, path)
               ? mRelaisTransferCall(marks, recordPath, path)
               : mCheckCrowhurstCall(marks, recordPath, path);
}

// Up to 12 TP a five-card major, or three hearts opposite a heart opening, is reason enough for
// the relay; stronger hands use it with exactly five cards in the longer major.
bool CConstr1ComputeSituation::mRelaisTransferLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mOneNotrumpRebid(ONE_SPADE, false) || s.m_HCP < 10) return false;
    if (s.m_TP <= 12)
        return s.m_longerMajorLength >= 5 || (s.m_callBack6 == ONE_HEART && s.m_length[HEARTS] >= 3);
    return s.m_longerMajorLength == 5;
}

bool CConstr1ComputeSituation::mCheckCrowhurstLogic(CTestMarks&) const
{
    return mCard(BIDDING_SYSTEM) == ACOL && mCard(AFTER_1X_1M_1NT) == CROWHURST && mOneNotrumpRebid(ONE_HEART, false);
}

// Beyond a minimum of 11 TP and 10 high-card points the hand needs something to ask about: a major
// fit, shortness, a long minor or at least 15 points.
bool CConstr1ComputeSituation::mCrowhurstLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_TP <= 10 || s.m_HCP <= 9) return false;
    if (s.m_longerMajorLength == 5 || (s.m_longerMajorLength >= 6 && s.m_TP >= 13)) return true;
    if (s.m_callBack6 == ONE_HEART && s.m_length[HEARTS] == 3) return true;
    if (s.m_shortestLength <= 1) return true;
    if ((s.m_length[CLUBS] >= 5 && s.m_unbid[CLUBS]) || (s.m_length[DIAMONDS] >= 5 && s.m_unbid[DIAMONDS])) return true;
    if (s.m_TP >= 13 && ((s.m_length[CLUBS] >= 5 && s.m_callBack6 == ONE_CLUB) ||
                         (s.m_length[DIAMONDS] >= 5 && s.m_callBack6 == ONE_DIAMOND)))
        return true;
    return s.m_HCP >= 15;
}

// ---- Rebids, delayed support and notrump -------------------------------------------------

bool CConstr1ComputeSituation::mC2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    m_rebidSuit = NO_SUIT;
    if (s.m_TP <= 5) return false;
    for (int suit : {HEARTS, SPADES})
        if (s.m_ownLength[suit].m_min >= 4 && s.m_length[suit] >= 5) {
            m_rebidSuit = static_cast<eSuit>(suit);
            break;
        }
    if (m_rebidSuit == NO_SUIT) return false;
    return mRebidSuitLogic(true);
}

// Seven cards always suffice for four of the major. Six need good quality, or a bid by partner
// above 3NT in a suit the bidder has shown with four or more cards. The suit test on the raise
// must precede the array read.
bool CConstr1ComputeSituation::mMajorRebidAtFour(int R) const
{
    CBiddingSituation const& s = mS();
    const int length = s.m_length[R], raised = StrainOf(s.m_callBack2);
    return length >= 7 || (length == 6 && (s.m_suitPTX2[R] >= 9 || (mIsBid(s.m_callBack2) && s.m_callBack2 > THREE_NOTRUMPS && raised <= SPADES &&
                                                                      s.m_ownLength[raised].m_min >= 4)));
}

// The rebid rules "C2" and "MinorRebid2" share past their choice of suit R:
// when the bidder's length in R carries a rebid at the level the points
// call for. The major rebid also weighs the suit's quality.
bool CConstr1ComputeSituation::mRebidSuitLogic(bool major) const
{
    CBiddingSituation const& s = mS();
    const int R = m_rebidSuit, L = s.m_lowestBid, length = s.m_length[R];
    const int minTP = s.m_combinedTP.m_min;
    const int cheapR = s.m_cheapestBid[R];
    if (major) {
        // No rebid is made when the suit has no legal bid up to 4S, or when it would take out 3NT
        // with just six cards.
        if (cheapR == 0 || cheapR > FOUR_SPADES || (s.m_highestBid == THREE_NOTRUMPS && length <= 6)) return false;
        if (minTP >= 26 && (length >= 7 || (length == 6 && (s.m_suitPTX2[R] >= 9 ||
                                                             (mIsBid(s.m_callBack2) && s.m_callBack2 > THREE_NOTRUMPS)))))
            return true;
        // From here on the rebid would be at the three level or lower, so it must still be legal
        // and must tell partner something new; six cards already shown leave nothing to add.
        if (Bid(3, R) < L || s.m_ownLength[R].m_min >= 6) return false;
        if (minTP >= 24 && minTP <= 26 && length >= 6) return true;
        if (minTP >= 24 && length >= 6 && Bid(2, R) >= L) return true;
        // Cards beyond the sixth count two points each. With seven the allowance is 2 * 7 - 12 =
        // 2, so 22 combined points reach the limit of 24; with six it is 0.
        const int x = 2 * length - 12;
        if (minTP + x >= 24 && length >= 6 && (minTP <= 26 || Bid(2, R) >= L)) return true;
        if (Bid(2, R) >= L && minTP <= 24 &&
            !(s.m_numCalls > 3 && s.m_callBack4 == DBL && s.m_callBack2 != PASS))
            return length >= 6;
        return false;
    }
    // A minor meets simpler limits and no quality test. At the two level five cards are enough,
    // where a major needs six.
    if (Bid(4, R) < L) return false;
    if (minTP >= 26 && length >= 7) return true;
    if (Bid(3, R) < L) return false;
    if ((minTP >= 24 && minTP <= 26 && length >= 6) || (minTP >= 22 && minTP <= 26 && length >= 7)) return true;
    if (Bid(2, R) >= L && minTP <= 24) return length >= 5;
    return false;
}

// Turns the suit stored by the question before it into a level. It runs from weak long suits and
// slams down to a plain two-level rebid, and strong hands without the quality for game first look
// for a forcing bid elsewhere.
int CConstr1ComputeSituation::mRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int R = m_rebidSuit, L = s.m_lowestBid, length = s.m_length[R];
    const int minTP = s.m_combinedTP.m_min;
    // Partner's raise of the bidder's own suit above 3NT also carries the six-card
    // major at four: with game values the rebid would otherwise be an insufficient
    // three, a pass below game in a fit.
    const bool quality = IsMajor(R) ? mMajorRebidAtFour(R) : (length >= 7 || (length == 6 && s.m_suitPTX2[R] >= 9));
    // A weak hand with a very long suit bids as cheaply as it can, whatever partner's points
    // promise. This must be tested before the limits for game and slam.
    if (s.m_longestLength >= 7 && s.m_HCP <= 7) return s.m_cheapestBid[R] != 0 ? s.m_cheapestBid[R] : PASS;
    if (minTP >= 36 && quality) return Bid(6, R);
    if (minTP >= 26 && quality) return Bid(4, R);
    if (minTP >= 24 && minTP <= 26 && length >= 6) return Bid(3, R);
    if (minTP >= 27) {
        bool opponentsBid = false;
        int unbid = 0, X = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.m_opponentSuits[suit]) opponentsBid = true;
            if (s.m_unbid[suit]) {
                ++unbid;
                X = suit;
            }
        }
        bool fourthSuitTyped = false;
        for (int i = 0; i < s.m_numCalls; ++i)
            if (mType(i) == TYPE_FOURTH_SUIT) fourthSuitTyped = true;
        // Game is certain but the strain is not. If exactly one suit is unbid, the opponents have
        // been silent and the fourth suit has not been used, it is bid at the three level to hear
        // more from partner.
        if (!opponentsBid && unbid == 1 && Bid(3, X) >= L && !fourthSuitTyped) return Bid(3, X);
        const int G = s.m_longestSuit;
        if (IsMajor(G)) {
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                const int cheap = s.m_cheapestBid[suit];
                // A jump in a four-card unbid suit that stays below three of the long major: with
                // spades as G, 2C (32) plus 16 is 3C (48), below 3S (51).
                if (s.m_unbid[suit] && s.m_length[suit] >= 4 && cheap != 0 && cheap + 16 < Bid(3, G)) return cheap + 16;
            }
            if (s.m_highestBid == ONE_NOTRUMP && mCard(AFTER_1X_1M_1NT) == NEW_MINOR_FORCING_CONVENTION &&
                s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID) {
                if (StrainOf(s.m_callBack6) == DIAMONDS) return TWO_CLUBS;
                if (StrainOf(s.m_callBack6) == CLUBS) return TWO_DIAMONDS;
                return s.m_length[CLUBS] >= s.m_length[DIAMONDS] ? TWO_CLUBS : TWO_DIAMONDS;
            }
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                const int cheap = s.m_cheapestBid[suit];
                if (s.m_unbid[suit] && s.m_length[suit] >= 4 && cheap != 0 && cheap < Bid(3, G)) return cheap;
            }
            const int together = s.m_HCP + s.m_partnerTP.m_min;
            // Own high cards opposite partner's minimum are enough for 3NT. A void, or a weak
            // holding in an unbid or enemy suit, speaks for four of the major, and 32 combined
            // points ask for aces first.
            if (together >= 26) {
                if (minTP >= 32) return FOUR_NOTRUMPS;
                if (s.m_shortestLength == 0) return Bid(4, G);
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if ((s.m_unbid[suit] && s.m_stopper[suit] < STOPPER_FULL) ||
                        (s.m_opponentSuits[suit] && s.m_stopper[suit] < STOPPER_DOUBLE))
                        return Bid(4, G);
                return THREE_NOTRUMPS;
            }
            return Bid(3, G);
        }
    }
    if (minTP >= 24 && Bid(2, R) >= L && length >= 6) return Bid(3, R);
    const int x = 2 * length - 12;
    // The same allowance for extra length as in the question before this node. If the two sums
    // differed, a hand accepted there for its length could end in the two-level bid below, which
    // may not be legal.
    if (minTP + x >= 24 && length >= 6 && (minTP <= 26 || Bid(2, R) >= L)) return Bid(3, R);
    return Bid(2, R);
}

bool CConstr1ComputeSituation::mC3Logic(CTestMarks&) const
{
    return mLaMajeure() && mLaMajeureRebidAuction() && mS().m_HCP >= 5 && mS().m_HCP <= 8;
}

// A major s the bidder can support late: exactly three cards, partner's
// exactly four shown, and the bidder's own shown length at most 3 but not 3.
bool CConstr1ComputeSituation::mDelayedSupportSuit(int suit) const
{
    CBiddingSituation const& s = mS();
    return s.m_length[suit] == 3 && s.m_partnerLength[suit].m_min == 4 && s.m_ownLength[suit].m_max == 3 &&
           s.m_ownLength[suit].m_min != 3;
}

// Decides whether to show three-card support for a four-card major of partner's. After a Stayman
// answer, without a chance of 25 combined points, or with a flat hand while the side plays notrump
// and 2H is still possible, the answer is no.
bool CConstr1ComputeSituation::mOldC3Logic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    if (s.m_numCalls > 3 && (s.m_typeBack4 == TYPE_STAYMAN_RESPONSE || s.m_typeBack4 == TYPE_EXTENDED_STAYMAN_RESPONSE))
        return false;
    if (s.m_shortestLength == 3 && StrainOf(s.m_highestBid) == NOTRUMP && s.m_cheapestBid[HEARTS] != 0 &&
        s.m_cheapestBid[HEARTS] <= TWO_HEARTS && s.m_weHoldContract)
        return false;
    if (s.m_combinedTP.m_max <= 24) return false;
    const int together = s.m_HCP + s.m_partnerTP.m_min;
    for (int suit : {HEARTS, SPADES}) {
        const int cheap = s.m_cheapestBid[suit];
        if (cheap == 0 || cheap > THREE_SPADES) continue;
        // A suit partner bid second is skipped, unless partner's call six back was a natural bid
        // above 1C in that same suit.
        if (suit == m_view.m_partnerSecondSuit && s.m_numCalls > 5 &&
            !(IsSuitBid(s.m_callBack6) && StrainOf(s.m_callBack6) == suit && s.m_callBack6 > ONE_CLUB))
            continue;
        // Support at the three level needs 24 points, counting own high cards and partner's
        // minimum; below it the shape alone decides.
        if (!((cheap < THREE_CLUBS || together >= 24) && mDelayedSupportSuit(suit))) continue;
        // Outside test kind 2, or when partner may hold more than four cards, support is given at
        // once. Within the test the mark is set and the switch decides: when it is on, this suit
        // is passed over and the loop goes on.
        if (!s.m_ourProfile.mTestKind(2) || s.m_partnerLength[suit].m_max != 4) return true;
        marks.mMark(2);
        if (!s.m_ourProfile.m_testSwitch) return true;
    }
    return false;
}

int CConstr1ComputeSituation::mDelayedSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DelayedSupport";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int together = s.m_HCP + s.m_partnerTP.m_min;
    // The question before this node has already found a suit that meets these conditions, so the
    // loop replaces the notrump start value. The limits in both places must stay equal for this to
    // hold.
    int suit = NOTRUMP;
    for (int t : {HEARTS, SPADES}) {
        const int cheap = s.m_cheapestBid[t];
        if (cheap != 0 && cheap <= THREE_SPADES && !(cheap >= THREE_CLUBS && together <= 23) &&
            mDelayedSupportSuit(t)) {
            suit = t;
            break;
        }
    }
    if (s.m_combinedTP.m_min >= 27) return mLegalOrPass(Bid(3, suit));
    return s.m_cheapestBid[suit] != 0 ? s.m_cheapestBid[suit] : PASS;
}

// Separates the auctions in which partner has chosen notrump game, or has bid 2NT and been
// doubled, from the others. An unusual notrump shows two suits and is therefore not a wish to play
// there.
int CConstr1ComputeSituation::mKRMWInNTGameCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KRMWInNTGame";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const bool answer = s.m_typeBack2 != TYPE_UNUSUAL_NOTRUMP &&
                        (s.m_callBack2 == THREE_NOTRUMPS || (s.m_callBack2 == TWO_NOTRUMPS && s.m_callBack1 == DBL));
    return mBranch(answer, recordPath, path) ? mThinkAboutSixCall(marks, recordPath, path)
                                             : mKRMWCheckForFiveFourCall(marks, recordPath, path);
}

// Over partner's notrump the choice is between passing and four of a long major. A two-suited bid
// by partner is answered by preference between the suits instead.
int CConstr1ComputeSituation::mPassOrMajorCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "PassOrMajor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_typeBack2 == TYPE_GHESTEM || s.m_typeBack2 == TYPE_LA_MAJEURE_TWO_SUITER) return mTwoSuiterPreference();
    const int major = s.m_longerMajor;
    // Taking out needs a six-card major that partner does not know about yet. Exactly six cards
    // opposite at most one are not enough.
    if (s.m_longerMajorLength <= 5 || s.m_ownLength[major].m_min >= 6 ||
        (s.m_length[major] == 6 && s.m_partnerLength[major].m_max <= 1))
        return PASS;
    const int judged =
        s.mJudgeTwoCall(marks, THREE_NOTRUMPS, mOurDeclarer(NOTRUMP), KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                        Bid(4, major), mOurDeclarer(major), KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    if (judged != INVALID_BID) return judged;
    for (int suit : {HEARTS, SPADES})
        if (s.m_length[suit] >= 6 && s.m_holding[suit] <= 6655 &&
            (s.m_ownLength[suit].m_min < 6 || s.m_suitPTX2[suit] >= 9))
            return mLegalOrPass(Bid(4, suit));
    return PASS;
}

int CConstr1ComputeSituation::mTwoSuiterPreference() const
{
    return TwoSuiterPreference(mS());
}

// Looks for a hand with a fifth card in a major shown with four, a new four-card suit below it and
// at least 2 TP more than already promised. At least two suits must still be open, otherwise a new
// suit tells little.
bool CConstr1ComputeSituation::mKRMWCheckForFiveFourLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_TP < s.m_ownTP.m_min + 2) return false;
    int M = NO_SUIT;
    for (int suit : {HEARTS, SPADES})
        if (s.m_length[suit] >= 5 && s.m_ownLength[suit].m_min == 4) {
            M = suit;
            break;
        }
    if (M == NO_SUIT) return false;
    int open = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] || s.m_opponentSuits[suit]) ++open;
    if (open <= 1) return false;
    const int fsf = mCard(FOURTH_SUIT_FORCING);
    for (int suit = CLUBS; suit < M; ++suit) {
        const int cheap = s.m_cheapestBid[suit];
        if (!s.m_unbid[suit] || s.m_length[suit] < 4 || s.m_ownLength[suit].m_min > 3 || cheap == 0 ||
            cheap > THREE_SPADES)
            continue;
        // Suits that carry a conventional meaning are skipped, and so is the fourth suit when the
        // hand is too weak for what it promises.
        if (mCheckbackExcludes(suit, true)) continue;
        if (m_fourthSuitForcing && cheap == m_fourthSuitCall &&
            ((fsf == FOURTH_SUIT_FORCING_GAME && s.m_TP <= 12) || (fsf == FOURTH_SUIT_FORCING_ONE_ROUND && s.m_TP <= 9)))
            continue;
        return true;
    }
    return false;
}

// With game values together (13 TP of the own, 26 combined) and no misfit in partner's last suit,
// the cheapest new suit, which partner may pass, becomes the jump the chart explains as forcing
// from 13 TP, below 3NT.
bool CConstr1ComputeSituation::mGameForcingJumpInNewSuit(int cheap) const
{
    CBiddingSituation const& s = mS();
    const int partnerSuit = StrainOf(s.m_callBack2);
    // The jump must stay below 3NT, which holds for every bid at the one and two level: even 2S
    // (35) becomes 3S (51). If partner has already forced, the cheap bid is enough and the room is
    // kept.
    return s.m_TP >= 13 && s.m_combinedTP.m_min >= 26 && cheap + 16 < THREE_NOTRUMPS && IsSuitBid(s.m_callBack2) &&
           s.m_length[partnerSuit] >= 2 && !PartnerForcesABid(s);
}

int CConstr1ComputeSituation::mFiveFourCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFour";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int cheap = s.m_cheapestBid[suit];
        if (!s.m_unbid[suit] || s.m_length[suit] < 4 || cheap == 0) continue;
        const bool jump = s.m_numCalls > 5 && s.m_typeBack6 == TYPE_OPENING_BID && s.m_callBack2 == ONE_NOTRUMP &&
                          s.m_HCP >= 12;
        // The condition is the whole of the or-expression, since it binds more tightly than the
        // question mark; either reason alone adds the 16 for the jump.
        return jump || mGameForcingJumpInNewSuit(cheap) ? cheap + 16 : cheap;
    }
    return PASS;
}

bool CConstr1ComputeSituation::mKRMWC5Logic(CTestMarks&) const
{
    return PartnerShowedNotrump(mS(), true);
}

// Judges whether the hand can play notrump, from its stoppers in suits that are unbid or bid by
// the opponents. A suit in which partner has shown four cards does not count as a danger.
bool CConstr1ComputeSituation::mC4Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int n = s.m_numCalls;
    bool shown[4];
    for (int suit = CLUBS; suit <= SPADES; ++suit) shown[suit] = s.m_partnerLength[suit].m_min >= 4;
    if (mLaMajeure()) {
        for (int i = (n + 2) % 4; i < n; ++i) {
            const eSuit strain = s.m_callMeanings[i].mGetWhichStrainShown();
            if (mType(i) == TYPE_OPPONENTS_SUIT && strain <= SPADES) shown[strain] = true;
        }
        if (s.m_typeBack2 == TYPE_STOPPER_ASKING && IsSuitBid(s.m_callBack2))
            return s.m_stopper[StrainOf(s.m_callBack2)] >= STOPPER_FULL;
    }
    int k = 0, S1 = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] || (s.m_opponentSuits[suit] && !shown[suit])) {
            if (k++ == 0) S1 = suit;
        }
    auto bothShowThree = [&](int suit) {
        return mOpponentLength(s.m_lho, suit) >= 3 && mOpponentLength(s.m_rho, suit) >= 3;
    };
    if (k == 1) {
        // When both opponents show three or more cards in the one critical suit, a simple stopper
        // may be driven out, so a double one is needed, or a full one headed by at least the king
        // in a suit of three or more cards.
        if (s.m_opponentSuits[S1] && bothShowThree(S1))
            return s.m_stopper[S1] == STOPPER_DOUBLE ||
                   (s.m_stopper[S1] == STOPPER_FULL && s.m_holding[S1] >= 2048 && s.m_length[S1] >= 3);
        return s.m_stopper[S1] >= STOPPER_FULL;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_opponentSuits[suit] && !shown[suit] &&
            (s.m_stopper[suit] < STOPPER_FULL || (s.m_stopper[suit] < STOPPER_DOUBLE && bothShowThree(suit))))
            return false;
    int unstopped = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit] && s.m_stopper[suit] == STOPPER_NONE) ++unstopped;
    if (unstopped == 0) return true;
    // An unbid suit without a stopper is accepted on a balanced hand, provided there is no
    // four-card unbid suit that could be bid below 3NT instead.
    if (s.m_shortestLength >= 2 && s.m_longestLength <= 5) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && s.m_length[suit] >= 4 && s.m_cheapestBid[suit] != 0 &&
                s.m_cheapestBid[suit] < THREE_NOTRUMPS)
                return false;
        return true;
    }
    return false;
}

// Asks for the notrump call in advance and tests whether it makes sense. A yes leads to BidNT,
// which makes that call, so a yes without a real bid means leaving partner's notrump in.
bool CConstr1ComputeSituation::mSuitsStoppedLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int a = mComputeNotrumpCall(marks);
    if (mIsBid(a)) {
        if (mLaMajeure() && a == TWO_NOTRUMPS && mLaMajeureRebidAuction() && s.m_HCP >= 5 && s.m_HCP <= 8)
            return false;
        // 1NT is refused with a void opposite partner's four-card suit. It is also refused with at
        // most 4 high-card points when partner has neither forced nor shown more than 14 points,
        // since passing is better then.
        if (a == ONE_NOTRUMP) {
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_length[suit] == 0 && s.m_partnerLength[suit].m_min >= 4) return false;
            const bool partnerForcing = s.m_numCalls >= 2 && s.m_callInfos[s.m_numCalls - 2].m_forcing;
            if (s.m_HCP <= 4 && !partnerForcing && s.m_partnerTP.m_min <= 14) return false;
        }
        return true;
    }
    // From here on there is no notrump bid to make. The only remaining reason for a yes is to pass
    // notrump just bid by partner and passed by the next hand.
    if (s.m_callBack1 != PASS || StrainOf(s.m_callBack2) != NOTRUMP) return false;
    if (s.m_longestLength <= 5 && s.m_shortestLength >= 2 && s.m_callBack2 == ONE_NOTRUMP) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && s.m_partnerLength[suit].m_max <= 4 && s.m_stopper[suit] == STOPPER_NONE &&
                s.m_length[suit] < 4)
                return false;
        // A balanced hand leaves 1NT in when own high cards and partner's minimum are below 24
        // together.
        return s.m_HCP + s.m_partnerTP.m_min < 24;
    }
    return s.m_callBack2 == THREE_NOTRUMPS;
}

// ---- Minor rebids, delayed minor support and La Majeure stopper bids --------------------

int CConstr1ComputeSituation::mSupportableMinor() const
{
    CBiddingSituation const& s = mS();
    for (int m = CLUBS; m <= DIAMONDS; ++m) {
        const int cheap = s.m_cheapestBid[m];
        if (cheap == 0 || cheap > TWO_DIAMONDS || s.m_combinedLength[m].m_min < 7 || s.m_length[m] < 4 ||
            s.m_ownLength[m].m_min != 0)
            continue;
        if (mCheckbackExcludes(m, false)) continue;
        return m;
    }
    return NO_SUIT;
}

bool CConstr1ComputeSituation::mMinorRebidLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_HCP >= 10) return false;
    for (int suit : {HEARTS, SPADES})
        if (s.m_unbid[suit] && s.m_length[suit] >= 4) return false;
    // At least one minor must have been shown by partner and not by the bidder, otherwise there is
    // nothing to support.
    if ((s.m_ownLength[CLUBS].m_min > 0 || s.m_partnerLength[CLUBS].m_min == 0) &&
        (s.m_ownLength[DIAMONDS].m_min > 0 || s.m_partnerLength[DIAMONDS].m_min == 0))
        return false;
    bool anyShown = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_ownLength[suit].m_min > 0) anyShown = true;
    if (!anyShown) return false;
    if (StrainOf(s.m_highestBid) == NOTRUMP || s.m_combinedTP.m_max < 23 ||
        (s.m_lowestBid <= ONE_NOTRUMP && s.m_longestLength < 5))
        return false;
    return mSupportableMinor() != NO_SUIT;
}

int CConstr1ComputeSituation::mNewDelayedSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NewDelayedSupport";
    mEnterNode(name);
    const int m = mSupportableMinor();
    return m == NO_SUIT ? PASS : mS().m_cheapestBid[m];
}

// The first suit from the strain of the lowest legal bid up with the ace, or
// the king and another card; NO_SUIT when none.
int CConstr1ComputeSituation::mStopperBidSuit() const
{
    CBiddingSituation const& s = mS();
    for (int suit = StrainOf(s.m_lowestBid); suit <= SPADES; ++suit)
        if (s.m_holding[suit] > 2048) return suit;
    return NO_SUIT;
}

// After partner's raise to three of the fit suit with 25 combined high-card points, the bidder
// names a suit with a stopper on the way to 3NT or game. It needs an eight-card fit that both
// hands have shown.
bool CConstr1ComputeSituation::mOldC5Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int F = m_fitSuit;
    return mLaMajeure() && F != NO_SUIT && s.m_callBack2 == Bid(3, F) && !mIsBid(s.m_callBack1) &&
           s.m_combinedHCP.m_min >= 25 && s.m_jointLength[F].m_min >= 8 && mStopperBidSuit() != NO_SUIT;
}

int CConstr1ComputeSituation::mLM5eStopperCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LM5eStopper";
    mEnterNode(name);
    const int suit = mStopperBidSuit();
    return suit == NO_SUIT ? THREE_NOTRUMPS : mS().m_cheapestBid[suit];
}

// Decides on a bid in an opponents' suit on the way to 3NT. With one enemy suit it is bid for want
// of a stopper there; with two, the stopped one is bid and the other is thereby shown as open.
bool CConstr1ComputeSituation::mCheckLM5eCuebidStopperLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mLaMajeure() || s.m_HCP + s.m_partnerHCP.m_min < 25) return false;
    int k = 0, O[2] = {NO_SUIT, NO_SUIT};
    for (int suit = SPADES; suit >= CLUBS; --suit) {
        // Suits the opponents have not bid must be two to six cards long, because a very long suit
        // or shortness speaks against notrump.
        if (!s.m_opponentSuits[suit] && (s.m_length[suit] < 2 || s.m_length[suit] > 6)) return false;
        if (s.m_opponentSuits[suit]) {
            if (k < 2) O[k] = suit;
            ++k;
        }
    }
    auto belowGame = [&](int suit) {
        return s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] < THREE_NOTRUMPS;
    };
    if (k == 1) {
        if (s.m_stopper[O[0]] > STOPPER_HALF || !belowGame(O[0])) return false;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && s.m_stopper[suit] < STOPPER_HALF) return false;
        return true;
    }
    if (k == 2)
        for (int i = 0; i < 2; ++i)
            if (s.m_stopper[O[i]] == STOPPER_NONE && s.m_stopper[O[1 - i]] >= STOPPER_FULL && belowGame(O[1 - i]))
                return true;
    return false;
}

int CConstr1ComputeSituation::mLM5eCuebidStopperCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "LM5eCuebidStopper";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    int O[2] = {NO_SUIT, NO_SUIT}, k = 0;
    for (int suit = SPADES; suit >= CLUBS; --suit)
        if (s.m_opponentSuits[suit] && k < 2) O[k++] = suit;
    if (k == 0) return PASS;
    // The suits are stored from spades down, as in the question, so O[1] is the lower one. It is
    // bid if it is the stopped suit; otherwise the higher suit is, which also covers the case of a
    // single enemy suit.
    if (k > 1 && s.m_stopper[O[1]] >= STOPPER_FULL && s.m_cheapestBid[O[1]] != 0) return s.m_cheapestBid[O[1]];
    return s.m_cheapestBid[O[0]] != 0 ? s.m_cheapestBid[O[0]] : PASS;
}

// The minor fit is finally used here, after new suits, notrump and stopper bids have been refused.
// The test also ensures that the fit suit is a real suit before the nodes behind it use it as an
// index.
int CConstr1ComputeSituation::mOlderC5Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OlderC5";
    mEnterNode(name);
    return mBranch(IsMinor(m_fitSuit), recordPath, path) ? mMinorFit1Call(marks, recordPath, path)
                                                         : mMinorRebid2Call(marks, recordPath, path);
}

// The last own suggestion: a minor shown with three cards and held with five or more, clubs first.
// It resets and sets the same member as the major rebid, so it must run just before the rebid
// node.
bool CConstr1ComputeSituation::mMinorRebid2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    m_rebidSuit = NO_SUIT;
    for (int m = CLUBS; m <= DIAMONDS; ++m)
        if (s.m_ownLength[m].m_min >= 3 && s.m_length[m] >= 5) {
            m_rebidSuit = static_cast<eSuit>(m);
            break;
        }
    if (m_rebidSuit == NO_SUIT) return false;
    return mRebidSuitLogic(false);
}

/*
 * Picks a reply to partner's double by walking a small yes/no flowchart, and separately describes
 * which hands each reply can hold. The choosing side first asks whether the opener acted over the
 * double, then whether an eight-card fit is known, then whether the trumps are good enough to
 * pass; what is left goes to a search for the least bad suit. The describing side restates the
 * same limits as ranges of length and points, using its own copies of the numbers. A threshold
 * changed on one side therefore needs the matching change on the other, or a chosen reply falls
 * outside its own explanation.
 */
#include "engine/bidding/competitive/reopen.h"

#include <algorithm>
#include <vector>

#include "engine/bidding/competitive/meaning_builder.h"

namespace {

constexpr int kPriority = 14000;

using M = sMeaningBuilder;

// A bid is its level times 16 plus its strain, so the remainder is the strain and adding 16 to a
// bid raises it one level. Pass, double and redouble have no strain.
eSuit Strain(int call) { return mIsBid(call) ? static_cast<eSuit>(call % 16) : NO_SUIT; }

}  // namespace

// ---- The charts ----------------------------------------------------------------

CReopenComputeChart::CReopenComputeChart()
    : CComputeChart(kPriority, 16000, CReopenInterpChart::m_name, "Responding to a Reopening Double")
{
}

bool CReopenComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Both charts use this one test, so the chart that bids and the chart that explains apply to
    // the same auctions.
    return CReopenInterpSituation(situation).mSuitable(marks);
}

int CReopenComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CReopenComputeSituation(situation).mCompute(marks, recordPath, path);
}

CReopenInterpChart::CReopenInterpChart() : CInterpChart(kPriority) {}

bool CReopenInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CReopenInterpSituation(situation).mSuitable(marks);
}

CCallInfo CReopenInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CReopenInterpSituation(situation).mInterpret(call, marks);
}

bool CReopenInterpSituation::mSuitable(CTestMarks&) const
{
    return m_situation.m_typeBack2 == TYPE_REOPENING_DOUBLE;
}

// In 1H, pass, pass, double, pass the opener's last pass is one back, the double two back and 1H
// five back.
eSuit CReopenInterpSituation::mDoubledStrain() const { return Strain(m_situation.m_callBack5); }

// ---- The flowchart ----------------------------------------------------------------

int CReopenComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mRootNodeCall(marks, recordPath, path);
}

int CReopenComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    // Each decision can add its answer to the path: "y" alone means the opener acted, while "nny"
    // means he passed, no fit was found and the double was left in.
    return mDecide(name, mS().m_callBack1 != PASS, recordPath, path) ? mInterferenceCall(marks, recordPath, path)
                                                                     : mNoInterferenceCall(marks, recordPath, path);
}

int CReopenComputeSituation::mNoInterferenceCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "NoInterference";
    return mDecide(name, mNoInterferenceLogic(marks), recordPath, path)
               ? mNoInterferenceFitCall(marks, recordPath, path)
               : mNoInterferenceNoFit1Call(marks, recordPath, path);
}

int CReopenComputeSituation::mNoInterferenceNoFit1Call(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "NoInterferenceNoFit1";
    return mDecide(name, mNoInterferenceNoFit1Logic(marks), recordPath, path)
               ? mPassCall(marks, recordPath, path)
               : mNoInterferenceNoFit2Call(marks, recordPath, path);
}

bool CReopenComputeSituation::mNoInterferenceLogic(CTestMarks&) const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mJointMin(suit) >= 8) return true;
    return false;
}

// Decides whether to leave the double in once no eight-card fit is known. The order matters: the
// tests above the seven-card check win even when a playable suit exists, those below it only when
// none does.
bool CReopenComputeSituation::mNoInterferenceNoFit1Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int partnerTP = s.m_partnerTP.m_min;
    const eSuit d = m_view.mDoubledStrain();
    // A notrump contract has no trump length to judge, so this must return before the suit arrays
    // are indexed. Opposite 15 points, 6 HCP makes 21 and passes; 5 HCP makes 20 and does not.
    if (d > SPADES) return s.m_HCP + partnerTP > 20;
    const int length = mLen(d), honours = s.m_suitHonors[d];
    if (s.m_HCP >= 5 && length >= 5 && honours >= 2) return true;
    if (length >= 6) return true;
    if (length >= 5 && honours >= 2 && (s.m_highestBid == TWO_CLUBS || s.m_highestBid == TWO_DIAMONDS)) return true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mJointMin(suit) >= 7 && mLen(suit) >= 3) return false;
    // Five trumps with two honours and 5 or more HCP returned true earlier, so this line only
    // catches weaker hands.
    if (length >= 5 && honours >= 2) return true;
    // Longer trumps with two honours have already returned, so a hand that survives this line has
    // exactly four.
    if (length <= 3 || honours <= 1 || s.m_suitHCP[d] <= 4) return false;
    return s.m_HCP + partnerTP > 20;
}

// ---- Leaves ---------------------------------------------------------------------------

int CReopenComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CReopenComputeSituation::mInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Interference";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Suits are tried from clubs up and the first fit that can be bid by 3S wins, whatever the
    // strength. Five spades opposite three after a redouble gives 1S.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (mJointMin(suit) >= 8 && mBidAtMost(suit, THREE_SPADES)) return mBid(suit);
    const int rho = s.m_callBack1;
    // The redouble has to leave here, since the code below doubles the opener's call and needs it
    // to be a bid.
    if (s.m_combinedTP.m_min <= 20 || rho == REDOUBLE) return PASS;
    const eSuit strain = Strain(rho);
    if (strain == NOTRUMP) return DBL;
    if (strain <= SPADES && mLen(strain) >= 4) return DBL;
    return PASS;
}

int CReopenComputeSituation::mNoInterferenceFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NoInterferenceFit";
    mEnterNode(name);
    const int tp = mS().m_TP;
    // The longer joint minor is only a starting value, with clubs winning a tie. A major fit
    // replaces it, hearts before spades, even if the minor fit is longer.
    int suit = mJointMin(CLUBS) >= mJointMin(DIAMONDS) ? CLUBS : DIAMONDS;
    if (mJointMin(HEARTS) >= 8)
        suit = HEARTS;
    else if (mJointMin(SPADES) >= 8)
        suit = SPADES;
    const int cheapest = mBid(suit);
    // Zero means no bid is left in the suit; it must be caught before 16 is added below.
    if (cheapest == 0) return PASS;
    if (suit >= HEARTS) {
        if (tp <= 8) return cheapest;
        // With 1S as the cheapest bid, 8 TP bids 1S, 10 TP jumps to 2S and 12 TP bids 4S. If the
        // cheapest bid is already 3S, 9 TP is enough for game.
        if (BID_LEVEL(cheapest) >= 3 || tp >= 12) return BID(4, static_cast<eSuit>(suit));
        return cheapest + 16;
    }
    if (tp <= 9) return cheapest;
    // A minor jumps one level from ten TP unless that would pass the four level: 3D becomes 4D,
    // but 4C stays 4C.
    return BID_LEVEL(cheapest + 16) <= 4 ? cheapest + 16 : cheapest;
}

int CReopenComputeSituation::mFourThreeMajor() const
{
    // A suit returned from here has a legal bid, so the caller can return its cheapest bid without
    // testing for 0.
    for (int suit : {HEARTS, SPADES})
        if (mLen(suit) == 4 && mPartnerMin(suit) == 3 && mBid(suit) != 0) return suit;
    return NO_SUIT;
}

int CReopenComputeSituation::mThreeThreeMajor() const
{
    for (int suit : {HEARTS, SPADES})
        if (mLen(suit) == 3 && mPartnerMin(suit) == 3 && mBidAtMost(suit, TWO_SPADES)) return mBid(suit);
    return 0;
}

int CReopenComputeSituation::mNoInterferenceNoFit2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NoInterferenceNoFit2";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP;
    for (int suit : {HEARTS, SPADES}) {
        if (mLen(suit) != 4 || mPartnerMin(suit) != 3 || !mBidAtMost(suit, TWO_SPADES)) continue;
        if (tp <= 8) return mBid(suit);
        return tp <= 11 ? mBid(suit) + 16 : BID(4, static_cast<eSuit>(suit));
    }
    const int major = mFourThreeMajor();
    // A four-three major biddable by 2S has already returned, so this one costs more and needs 6
    // HCP.
    if (major != NO_SUIT && s.m_HCP >= 6 && mBidAtMost(major, FOUR_SPADES)) return mBid(major);
    int u = NO_SUIT;
    // Later suits overwrite earlier ones, so u ends as the highest suit that is not marked unbid
    // and in which partner shows three or more.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (!s.m_unbid[suit] && mPartnerMin(suit) >= 3) u = suit;
    // The first suit of four or more opposite partner's three, up to the limit.
    auto fourCardSuit = [&](int limit) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (mLen(suit) >= 4 && mPartnerMin(suit) >= 3 && mBidAtMost(suit, limit)) return mBid(suit);
        return 0;
    };
    if (u == NO_SUIT) {
        // The first scan stops at 2S so that a cheap suit is preferred to a lower-ranking one that
        // needs a higher bid; the second scan lifts the limit.
        const int low = fourCardSuit(TWO_SPADES);
        return low != 0 ? low : fourCardSuit(SEVEN_SPADES);
    }
    if (mLen(u) >= 4 && mBid(u) != 0) return mBid(u);
    // Reached when the major failed the earlier test, with under 6 HCP or a cheapest bid above 4S.
    if (major != NO_SUIT) return mBid(major);
    if (u == CLUBS) {
        if (mLen(DIAMONDS) == 4 && mPartnerMin(DIAMONDS) == 3 && mBid(DIAMONDS) != 0) return mBid(DIAMONDS);
        if (const int three = mThreeThreeMajor()) return three;
        return mLen(CLUBS) == 3 ? mBid(CLUBS) : PASS;
    }
    if (u == DIAMONDS) {
        if (mLen(CLUBS) == 4 && mPartnerMin(CLUBS) == 3 && mBid(CLUBS) != 0) return mBid(CLUBS);
        if (const int three = mThreeThreeMajor()) return three;
        return mLen(DIAMONDS) >= 3 ? mBid(DIAMONDS) : PASS;
    }
    // Only a major is left here. After 1S doubled, two small spades opposite three shown still bid
    // 2S, ahead of a four-card club suit.
    if (mBid(u) != 0 && (mLen(u) >= 3 || (mLen(u) == 2 && mBid(u) <= TWO_SPADES))) return mBid(u);
    return fourCardSuit(SEVEN_SPADES);
}

// ---- Explanations -----------------------------------------------------------------------

// The cheapest bid in a suit with the opener silent: the weak answer, or any
// strength where the fit's rule bids game at the cheapest level, or any
// strength without an eight-card fit, where the chart bids the cheapest suit
// of three or more cards that partner showed (two in a major he bid again).
std::vector<CMeaning> CReopenInterpSituation::mCheapestSuitBid(eSuit suit) const
{
    CInterpSituation const& s = m_situation;
    const int cheapest = s.m_cheapestBid[suit];
    const bool minor = suit <= DIAMONDS;
    // A major at the four level, or a minor whose jump would pass the four level.
    const bool fitGame = BID_LEVEL(cheapest) >= 4;
    M weak, fit, noFit;
    // The length is one short of a fit because the chart also bids a four-three major cheaply on a
    // weak hand: partner's three leaves a minimum of four.
    weak.mShows({suit}).mTP(0, minor ? 9 : 8).mLen(suit, std::max(0, 7 - mPartnerMin(suit)));
    std::vector<CMeaning> alternatives{weak.m_meaning};
    if (fitGame) {
        fit.mShows({suit}).mLen(suit, std::max(0, 8 - mPartnerMin(suit)));
        alternatives.push_back(fit.m_meaning);
    }
    if (mPartnerMin(suit) >= 3) {
        noFit.mShows({suit});
        // Capping the other suits at seven joint cards keeps this alternative to hands without a
        // fit, which the chart would have bid instead.
        for (int other = CLUBS; other <= SPADES; ++other) noFit.mLenAtMost(other, std::max(0, 7 - mPartnerMin(other)));
        const bool twoCards = suit >= HEARTS && !s.m_unbid[suit] && cheapest <= TWO_SPADES;
        noFit.mLen(suit, twoCards ? 2 : 3, std::max(0, 7 - mPartnerMin(suit)));
        alternatives.push_back(noFit.m_meaning);
    }
    return alternatives;
}

CCallInfo CReopenInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    M m;
    const bool rhoPassed = s.m_callBack1 == PASS;
    const int partnerTP = s.m_partnerTP.m_min;
    // Partner may show more than seven cards in a suit, so the cap is held at zero.
    auto atMost = [&](int suit, int n) { m.mLenAtMost(suit, std::max(0, n)); };
    if (call == PASS) {
        // Passing denies a fit the chart would have bid: in each suit when the opener passed,
        // otherwise only where the suit could be bid by 3S. Partner's three spades leave at most
        // four here.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (rhoPassed || (s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] <= THREE_SPADES))
                atMost(suit, 7 - mPartnerMin(suit));
        if (rhoPassed) {
            const eSuit d = mDoubledStrain();
            if (d <= SPADES) m.mLen(d, 4);
            // Mirrors the chart's test for more than 20 combined points: opposite 11, the pass
            // shows at least 10.
            m.mTP(std::max(0, 21 - partnerTP));
            info.m_convention = CONVENTION_FOR_PENALTY;
        }
    } else if (call == DBL) {
        m.mTP(std::max(0, 21 - partnerTP));
        SetCodes(info, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
    } else if (mIsBid(call)) {
        const eSuit strain = Strain(call);
        // This bid is the yardstick for jumps. With 1S cheapest, 2S and 3S show 9 to 12 TP, and
        // 4S, at least 32 higher, shows 12 or more. With 3S cheapest, 4S is one level up and shows
        // 9 or more.
        const int cheapest = s.m_cheapestBid[strain];
        const bool suit = strain <= SPADES;
        m.mShows({strain});
        if (call == cheapest && suit && !rhoPassed) {
            // Over the opener's action the chart bids an eight-card fit at any strength.
            info.m_type = TYPE_PREFERENCE;
            m.mLen(strain, std::max(0, 8 - mPartnerMin(strain)));
        } else if (call == cheapest && suit) {
            info.m_type = TYPE_PREFERENCE;
            const std::vector<CMeaning> alternatives = mCheapestSuitBid(strain);
            // Only the base part of info is assigned, so the type set above survives; the other
            // alternatives are then merged in.
            static_cast<CInterpretation&>(info) = alternatives.front();
            for (size_t i = 1; i < alternatives.size(); ++i) info |= alternatives[i];
            info.m_call = call;
            // Returns early because the shared ending would set the alternatives from m, which
            // holds only the strain on this path.
            return info;
        } else if (call == cheapest) {
            info.m_type = TYPE_PREFERENCE;
        } else {
            // A jump or game in a major is also the four cards opposite
            // partner's three when no fit is known; game from twelve TP.
            const bool fourThree = strain >= HEARTS && strain <= SPADES && mPartnerMin(strain) == 3 &&
                                   cheapest != 0 && cheapest <= TWO_SPADES;
            // Opposite partner's three, a fit would need five cards; the four-three jump lowers
            // that to four.
            if (suit) m.mLen(strain, fourThree ? 4 : std::max(0, 8 - mPartnerMin(strain)));
            // A minor is raised a level from ten TP, however strong.
            if (call <= THREE_SPADES)
                m.mTP(9, strain <= DIAMONDS ? CMeaning::m_maxPossibleTP : 12);
            else
                m.mTP(cheapest != 0 && call >= cheapest + 32 ? 12 : 9);
        }
    }
    SetAlternatives(info, {m});
    info.m_call = call;
    return info;
}

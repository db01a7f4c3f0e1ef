// The compute critic: the last review of every call a compute chart chooses.
#include <algorithm>
#include <initializer_list>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/call_judge.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/model/card.h"

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A holding has one bit per rank, so passing ACE gives the number of aces in the hand.
int CountSuitsHolding(CBiddingSituation const& s, int rank)
{
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_holding[suit] & rank) ++count;
    return count;
}

int CountLength(CBiddingSituation const& s, int length)
{
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] == length) ++count;
    return count;
}

// A slam bid that is no longer legal: double when the opponents' contract
// may be doubled, else pass.
int SlamOrDouble(CBiddingSituation const& s, int bid)
{
    // Bid codes are level * 16 + strain, so a plain comparison puts them in bidding order.
    if (bid >= s.m_lowestBid) return bid;
    return s.m_doubleAllowed ? DBL : PASS;
}

// Step 1: a slam the bidder's own playing strength justifies. Returns the
// call, changed or not.
int SlamFromOwnStrength(CBiddingSituation const& s, int call, CTestMarks& marks)
{
    // The slam module's chart, and the one for a partner who has passed throughout.
    static CComputeChart const& slamChart = CComputeChart::mRegistered("Slam");
    // Like slamChart, this is looked up at the first review and then kept. The registry must
    // therefore be built before a call is reviewed, and both charts must stay alive as long as
    // calls are.
    static CComputeChart const& soloChart = CComputeChart::mRegistered("Solo");
    // Below 22 the hand is left as it is, and where the slam module applies, the decision stays
    // with the chart.
    if (s.m_PTX2 <= 21 || slamChart.mSuitable(s, marks)) return call;

    const eSuit longest = s.m_longestSuit;
    // 26 is twice the 13 tricks of a deal, so the hand counts on all of them. Four aces allow
    // notrump; otherwise the longest suit is trumps.
    if (s.m_PTX2 == 26)
        return SlamOrDouble(s, CountSuitsHolding(s, ACE) == 4 ? SEVEN_NOTRUMPS : BID(7, longest));

    const int longestHolding = s.m_holding[longest];
    const bool oneOfAceAndKing = ((longestHolding & ACE) != 0) != ((longestHolding & KING) != 0);
    // A long suit that counts for one trick less than its length and has exactly one of the two
    // top honors. Seven cards need a doubled count of 12 or 13, since both halve to 6.
    if (s.m_longestLength >= 7 && s.m_suitPTX2[longest] / 2 == s.m_longestLength - 1 && oneOfAceAndKing)
        return SlamOrDouble(s, BID(6, longest));

    int lowSingletons = 0;
    // A bare ace is not counted, as it loses no trick in its suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_length[suit] == 1 && s.m_holding[suit] != ACE) ++lowSingletons;
    const bool noVoid = CountLength(s, 0) == 0;
    const bool threeAces = CountSuitsHolding(s, ACE) == 3;
    const bool threeKingsNoSingleton = CountSuitsHolding(s, KING) == 3 && CountLength(s, 1) == 0;
    // Exactly one low singleton is enough by itself, even beside a void. Otherwise there must be
    // no void, and either exactly three aces, or exactly three kings and no singleton.
    const bool aceAsking =
        s.m_longestLength >= 5 && (lowSingletons == 1 || (noVoid && (threeAces || threeKingsNoSingleton)));
    if (aceAsking) {
        const bool soloTwoSuiter = soloChart.mSuitable(s, marks) &&
                                   s.m_ourCard[DELAYED_TWO_SUITER] == STANDARD_DELAYED_TWO_SUITERS;
        // When 4NT is no longer legal, the chosen call stands and the strength count below is
        // skipped. Only the solo two-suiter goes on to that count.
        if (!soloTwoSuiter) return s.m_lowestBid <= FOUR_NOTRUMPS ? FOUR_NOTRUMPS : call;
    }

    // Partner's values can add 2 once, enough to lift 22 or 23 over the limit of 23. From 24 on,
    // the hand gets there without help.
    int strength = s.m_PTX2;
    const int partnerTP = s.m_partnerTP.m_min;
    if (partnerTP > 5) {
        if (partnerTP > 12) {
            strength += 2;
        } else {
            int fit = NO_SUIT;
            // Each match overwrites the last, so with several suits the highest-ranking one is
            // taken as the fit.
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_partnerLength[suit].m_min > 3) fit = suit;
            if (fit != NO_SUIT && s.m_suitPTX2[fit] < 2 * s.m_length[fit] &&
                (partnerTP > 9 || s.m_holding[fit] > ACE))
                strength += 2;
        }
    }
    if (strength > 23) return SlamOrDouble(s, BID(6, longest));
    return call;
}

// Step 3: partner's last call or the side's fit asks us not to double.
bool DoubleBlocked(CBiddingSituation const& s, int call)
{
    const int fit = s.m_partnerBestFit;
    const bool fitBlock = s.m_typeBack2 == 69 ||
                          (!s.m_weHoldContract && fit >= CLUBS && fit <= SPADES && s.m_jointLength[fit].m_min >= 8 &&
                           (call == DBL || (mIsBid(call) && call % 16 == fit)));
    const int three = s.m_callBack3;
    const int last = s.m_callBack1;
    // The calls one and three back are both the opponents'. After 1H, partner's call and 3H, the
    // strain matches and the last call lies within 1D to 4D, so with responsive doubles on the
    // card the penalty double is left out. A raise to 4H is beyond the range and does not block
    // it.
    const bool raisedOurSuit = mIsBid(last) && last >= ONE_DIAMOND && last <= FOUR_DIAMONDS && last % 16 == three % 16;
    const bool responsiveBlock =
        s.m_typeBack2 == 14 ||
        (three >= ONE_CLUB && three <= ONE_SPADE && s.m_ourCard[RESPONSIVE_DOUBLES] == IS_ON && raisedOurSuit);
    return fitBlock || responsiveBlock;
}

// Adds at least the given points to a copy of a player's interpretation.
void RaisePoints(CInterpretation& interpretation, int tp, int hcp)
{
    CMeaning at;
    at.m_TP = sRange{tp, CMeaning::m_maxPossibleTP};
    // Callers pass points minus 2 as hcp, which can fall below zero, so it is held at 0. The
    // intersection then raises minimums but never lowers one.
    at.m_HCP = sRange{std::max(hcp, 0), CMeaning::m_maxPossibleHCP};
    interpretation &= at;
}

// Defensive count of the bidder's hand against a suit contract.
int DefensiveCount(CBiddingSituation const& s, int trumps)
{
    // Counts roughly in half tricks. Each suit scores for its ace and king, and the trump suit
    // scores extra for honors that work together: K-Q-J is worth 2 in a side suit but 4 in trumps,
    // because queen and jack add one each behind the king.
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit];
        const bool a = h & ACE, k = h & KING, q = h & QUEEN, j = h & JACK;
        if (a && k)
            count += 4;
        else if (a)
            count += 2;
        else if (k && q)
            count += 2;
        else if (k)
            count += 1;
        if (suit != trumps) continue;
        const int honors = s.m_suitHonors[suit];
        const int length = s.m_length[suit];
        if (a && q) ++count;
        if (a && j && honors > 2) ++count;
        if (k && !a && length >= 3) count += q + j;
        if (q && !a && !k && honors > 2 && length >= 3) ++count;
    }
    return count;
}

bool MadeAnyCallButPass(CBiddingSituation const& s, ePlayer player)
{
    // Starts at the player's first turn and steps one round at a time. With the dealer in seat 2,
    // seat 1 calls at indexes 3, 7, 11 and so on.
    for (int i = (player - s.m_dealer + 4) % 4; i < s.m_numCalls; i += 4)
        if (s.m_auction[i] != PASS) return true;
    return false;
}

// Step 4.2: the simulation judge decides between passing and doubling the
// opponents' contract, on the opponents' values as the auction suggests them.
int SimulatedPenaltyDouble(CBiddingSituation const& s, CTestMarks& marks)
{
    // Worked on as a copy, because the points assumed below are only for the simulation and must
    // not alter what the auction has shown.
    CFixedLenVecPlayer4<CInterpretation> interpretations = s.m_interpretations;
    const ePartnership ourSide = mPartnershipOf(s.m_player);
    // An opponent's light third- or fourth-seat opening promises a little more.
    for (int seat : {2, 3}) {
        const ePlayer opener = static_cast<ePlayer>((s.m_dealer + seat) % 4);
        if (s.m_numCalls <= seat || s.m_callInfos[seat].m_type != TYPE_OPENING_BID ||
            mPartnershipOf(opener) == ourSide)
            continue;
        const CMeaning& shown = s.m_meanings[opener];
        // Shown minimums of 11 total and 9 high-card points become 13 and 11. The loop ends at the
        // first such opening, even if its minimum is above 12 and nothing is raised.
        if (shown.m_TP.m_min <= 12) RaisePoints(interpretations[opener], shown.m_TP.m_min + 2, shown.m_HCP.m_min + 2);
        break;
    }

    const ePlayer lho = s.m_lho, rho = s.m_rho;
    CMeaning left = interpretations[lho].mCombineMeanings();
    CMeaning right = interpretations[rho].mCombineMeanings();
    const int theirTP = left.m_TP.m_min + right.m_TP.m_min;
    const int theirPTX2 = left.m_PTX2.m_min + right.m_PTX2.m_min;
    const int level = s.m_highestBid / 16;
    const int strain = s.m_highestBid % 16;
    const int ourValues = s.m_HCP + s.m_partnerTP.m_min;
    // The opponents' latest call is the reference: right-hand opponent's, or when that was a pass,
    // left-hand opponent's, three calls back.
    const int back = s.m_callBack1 != PASS ? 1 : 3;
    const int referenceType = back == 1 ? s.m_typeBack1 : s.m_typeBack3;
    const bool referenceForcing = s.m_numCalls >= back && s.m_callInfos[s.m_numCalls - back].m_forcing;

    bool veto = false;
    if (strain == NOTRUMP) {
        if (IsOneOf(referenceType, {14, 17, 18, 22, 53, 56, 74, 118, 126, 128, 129, 133, 134})) return PASS;
        // The limit is two tricks short of the contract, counted double: 3NT needs nine tricks, so
        // a shown total of 14, or seven tricks, is enough to let it play.
        if (theirPTX2 >= 2 * level + 8 || level > 5) return PASS;
        // The lower the contract, the more the side needs to hold: 18, 15 and 13 points at levels
        // one to three. Five notrump asks for no minimum, while four notrump matches no term and
        // is passed.
        if (!((level == 1 && ourValues > 17) || (level == 2 && ourValues > 14) || (level == 3 && ourValues > 12) ||
              level == 5))
            return PASS;
        const eSuit leftSuit = left.mGetWhichStrainShown();
        // Applied only after the simulation has answered. Testing for a minor first also keeps
        // anything that is not a suit from being used as an index into the stoppers.
        veto = level >= 3 && (leftSuit == CLUBS || leftSuit == DIAMONDS) && s.m_stopper[leftSuit] < STOPPER_FULL;
    } else {
        if (IsOneOf(referenceType, {9, 10, 11, 13, 15, 17, 19, 32, 38, 41, 44, 50, 52, 62, 65, 74, 75, 82, 83, 89,
                                    91, 97, 98, 100, 103, 104, 105, 121, 124}))
            return PASS;
        if (left.m_length[strain].m_min + right.m_length[strain].m_min < 6) return PASS;
        if (s.m_highestBid < TWO_HEARTS || s.m_highestBid > FIVE_SPADES) return PASS;
        if (s.m_highestBid <= FOUR_DIAMONDS && (ourValues < 10 || referenceForcing)) return PASS;
        if (theirPTX2 >= 2 * level + 8) return PASS;
        const int trumps = s.m_length[strain];
        const bool trumpQuality = s.m_suitHonors[strain] >= 2 || s.m_suitHCP[strain] > 2;
        // Partner adds 2 for each full six high-card points promised: 11 points add 2, 12 points
        // add 4.
        const int defence = DefensiveCount(s, strain) + 2 * (s.m_partnerHCP.m_min / 6);
        // Any one of four reasons is enough. The second compares the defence with the tricks
        // declarer can afford to lose, counted double: against a four-level contract that is
        // three, so the count must be above 6.
        const bool worthDoubling = (ourValues >= 10 && trumps >= 4 && trumpQuality && s.m_HCP >= 6) ||
                                   (ourValues >= 13 && defence > 2 * (7 - level)) || ourValues > 22 || trumps >= 5;
        if (!worthDoubling) return PASS;
        // The opponents bid on to this level with at least these values.
        const int expected = level == 3 ? 21 : level == 4 ? 24 : level == 5 ? 26 : 0;
        // At most one hand is raised, the left one first, and only if it has shown no more than 4
        // points. At level four, with 3 shown on the left and 12 on the right, the left hand is
        // raised to 24 - 12 = 12 total points and 10 high-card points. At level two the expected
        // total is 0, so nothing changes.
        if (expected > theirTP && MadeAnyCallButPass(s, lho)) {
            if (left.m_TP.m_min <= 4)
                RaisePoints(interpretations[lho], expected - right.m_TP.m_min, expected - right.m_TP.m_min - 2);
            else if (right.m_TP.m_min <= 4)
                RaisePoints(interpretations[rho], expected - left.m_TP.m_min, expected - left.m_TP.m_min - 2);
        }
    }

    const ePlayer declarer = s.mFindDeclarer(static_cast<eSuit>(strain), mPartnershipOf(lho));
    // The combined meanings are rebuilt for both opponents so that they agree with the raised
    // interpretations passed beside them.
    CFixedLenVecPlayer4<CMeaning> meanings = s.m_meanings;
    meanings[lho] = interpretations[lho].mCombineMeanings();
    meanings[rho] = interpretations[rho].mCombineMeanings();
    CBiddingSituation assumed(s.m_player, s.m_dealer, s.m_vulnerability, s.m_partScores, s.m_auction, s.m_numCalls,
                              s.m_lowestBid, s.m_highestBid, s.m_highestBidder, s.m_doubleAllowed,
                              s.m_redoubleAllowed, s.m_doubling, s.m_scoreType, s.m_profiles, s.m_hand,
                              interpretations, meanings, s.m_callInfos, s.m_callMeanings, s.m_communicator);
    // The contracts are played out as the table plays them.
    assumed.m_playOut = s.m_playOut;
    assumed.m_leadSearch = s.m_leadSearch;
    assumed.mGeneralCaseAnalysis(marks);
    assumed.mInterpAnalysis(marks);
    assumed.mBiddingSpecificAnalysis(marks);
    // Both candidates are the same bid and differ only in being doubled, so DBL comes back when
    // doubling is better. If nothing could be judged, the answer is INVALID_BID, which counts as a
    // pass.
    const int judged = CCallJudge::mCurrent().mJudgeTwoCall(
        assumed, marks, sJudgedContract{s.m_highestBid, declarer, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN},
        sJudgedContract{s.m_highestBid, declarer, KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN}, INVALID_BID);
    return judged == DBL && !veto ? DBL : PASS;
}

// Step 4: a penalty double in place of a pass.
int PenaltyDouble(CBiddingSituation const& s, CTestMarks& marks)
{
    int call = PASS;
    // These two notrump slams are decided from the hand alone, without a simulation and at any
    // bidding level. The reading of the double below still applies to them.
    if (s.m_highestBid == SIX_NOTRUMPS && s.m_quickTricksX2 > 3) call = DBL;
    if (s.m_highestBid == SEVEN_NOTRUMPS && CountSuitsHolding(s, ACE) > 0) call = DBL;
    if (call == PASS && s.m_ourProfile.m_playingLevel.m_biddingLevel > 0) call = SimulatedPenaltyDouble(s, marks);
    if (call != DBL) return PASS;
    // Kept only when the charts would read the double as one for penalty.
    CCallInfo reading;
    // The record starts with TYPE_NONE, and that is accepted too, so a double the charts give no
    // type is kept. An exception from here ends the whole review without a call.
    CInterpChart::mChooseAndInterpret(s, DBL, marks, reading);
    return reading.m_type == TYPE_PENALTY_DOUBLE || reading.m_type == TYPE_NONE ? DBL : PASS;
}

// Step 5: the opponents have doubled the side's bid in this strain for penalty.
bool StrainDoubledForPenalty(CBiddingSituation const& s, int call)
{
    const int strain = call % 16;
    const int n = s.m_numCalls;
    auto penaltyDouble = [&s](int i) {
        return s.m_auction[i] == DBL && s.m_callInfos[i].m_type == TYPE_PENALTY_DOUBLE;
    };
    // Index n - 4 is the bidder's own last call, and steps of two stay with the side. Partner's
    // latest call, at n - 2, is left to the final return.
    for (int i = n - 4; i >= 0; i -= 2) {
        const int earlier = s.m_auction[i];
        if (!mIsBid(earlier) || earlier % 16 != strain) continue;
        if (i + 1 < n && penaltyDouble(i + 1)) return true;
        // Beyond an immediate penalty double, two other sequences count: a penalty double after
        // two passes, and a double of any type that both the side and the doubler's partner
        // passed.
        if (i + 3 < n && s.m_auction[i + 1] == PASS && s.m_auction[i + 2] == PASS && penaltyDouble(i + 3)) return true;
        if (i + 3 < n && s.m_auction[i + 1] == DBL && s.m_auction[i + 2] == PASS && s.m_auction[i + 3] == PASS)
            return true;
    }
    return mIsBid(s.m_callBack2) && s.m_callBack2 % 16 == strain && s.m_callBack1 == DBL &&
           s.m_typeBack1 == TYPE_PENALTY_DOUBLE;
}

// Step 6: under rubber scoring with a part score, no more than game.
int RubberCap(CBiddingSituation const& s, int call)
{
    const int partScore = s.m_partScores[mPartnershipOf(s.m_player)];
    const int strain = call % 16;
    const int level = call / 16;
    // The level that completes 100 points below the line, rounded up. With nothing scored it is 5
    // in a minor, 4 in a major and 3 in notrump; with 40 it is 3, 2 and 2.
    int game = strain <= DIAMONDS ? (110 - partScore) / 20
               : strain <= SPADES ? (120 - partScore) / 30
                                  : (110 - partScore) / 30;
    // A part score of 90 gives 20 / 30 = 0 in notrump, which is no level.
    game = std::max(game, 1);
    if (level <= game) return call;
    // Game in this strain has already been bid, so going on gains nothing and the answer is a
    // pass. If that bid is no higher than 1S, the two level is returned instead.
    if (mIsBid(s.m_highestBid) && s.m_highestBid % 16 == strain && s.m_highestBid / 16 >= game)
        return s.m_highestBid > ONE_SPADE ? PASS : BID(2, static_cast<eSuit>(strain));
    // With 40 scored, 4S is cut to 2S, or to 3S if that is the cheapest spade bid left.
    const int cheapest = s.m_cheapestBid[strain];
    return cheapest / 16 > game ? cheapest : BID(game, static_cast<eSuit>(strain));
}

}  // namespace

// Passes the call through the steps in a fixed order, each seeing the result of the one before. A
// bid dropped as illegal becomes a pass and may then turn into a penalty double; a bid withdrawn
// later, because its strain was doubled, stays a pass.
int CComputeChart::mComputeCritic(CBiddingSituation const& situation, int const& chosen, CTestMarks& marks)
{
    CBiddingSituation const& s = situation;
    int call = SlamFromOwnStrength(s, chosen, marks);

    // Bids that cannot be made, and codes that name no call at all.
    if (call >= ONE_CLUB && (!mIsBid(call) || call < s.m_lowestBid)) call = PASS;

    // Only a pass is looked at here. A double the chart chose itself skips both the block and the
    // reading, and is checked only for legality at the end.
    if (call == PASS && s.m_doubleAllowed && !DoubleBlocked(s, call)) call = PenaltyDouble(s, marks);

    // Codes up to 31 are one-level bids, which are not withdrawn.
    if (mIsBid(call) && call > 31 && StrainDoubledForPenalty(s, call)) call = PASS;

    // 4NT is left out of the cap, as are bids above 5D, so slams found by the first step keep
    // their level.
    if (s.m_scoreType == RUBBER_SCORING && mIsBid(call) && call >= TWO_NOTRUMPS && call <= FIVE_DIAMONDS &&
        call != FOUR_NOTRUMPS)
        call = RubberCap(s, call);

    // Double and redouble are settled before the final test, which accepts nothing but bids.
    if (call == DBL) return s.m_doubleAllowed ? DBL : PASS;
    if (call == REDOUBLE) return s.m_redoubleAllowed ? REDOUBLE : PASS;
    // A code that names no call (a strain beyond notrump) is no bid either.
    if (!mIsBid(call) || call < s.m_lowestBid) return PASS;
    return call;
}

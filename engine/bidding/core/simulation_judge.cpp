/*
 * Chooses a call or an opening lead by simulation. Both judges draw deals from the sampler, turn
 * the tricks of each candidate into a score for our side, and add the pairwise differences to
 * running sums. From time to time candidates that are clearly behind are dropped, until one is
 * left or the deals or the time run out; the sums then name the winner. The sampler's clock and
 * holdings must be set before the first deal, and its stop flag is shared with the loops here. The
 * entries at the end build a new judge for each decision, so no sums pass from one decision to the
 * next.
 */
#include "engine/bidding/core/simulation_judge.h"

#include <algorithm>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/model/calls.h"
#include "engine/model/clock.h"
#include "engine/profiles/convention_card_enums.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/raw_score.h"

namespace {
// The test kind that marks a judgement given up for want of deals.
constexpr int kGiveUpMark = 765;
// The test kind that lifts the time limits of the sampler and the lead judge.
constexpr int kNoTimeLimits = 1000;

// Cut to 32 bits. Elapsed time is taken by unsigned subtraction, which stays right across a wrap:
// a start of 4294967290 and a reading of 10 give 16.
uint32_t Now() { return static_cast<uint32_t>(ClockTicks()); }

// Adds one deal's scores to the running averages of the candidates still in
// play, in the bidding or the play decision record.
template <class tDecisionData>
void RecordDealScores(tDecisionData& data, int n, int k, int const* score, bool const* skippable, double* totalScore)
{
    // A dropped candidate is skipped below and so keeps the count and average of its last deal.
    // Dividing by k is right for the others because they have been scored on every deal so far:
    // 420 and then -50 average 185 at k = 2.
    data.m_dealsConsidered = k;
    for (int c = 0; c < n; ++c) {
        if (skippable[c]) continue;
        totalScore[c] += score[c];
        ++data.m_dealsScored[c];
        data.m_averageScore[c] = totalScore[c] / k;
    }
}
}  // namespace

CSimulationJudge::CSimulationJudge(CBiddingSituation const& situation)
    : m_sampler(situation), m_situation(situation)
{
}

// The situation's own play-out comes first; otherwise a double-dummy one is built on first need.
// mLeadSearch falls back on the same object, so within one judge both then share one solver and
// its hash table.
CPlayOut& CSimulationJudge::mPlayOut()
{
    if (m_situation.m_playOut) return *m_situation.m_playOut;
    if (!m_ownDoubleDummy) m_ownDoubleDummy = std::make_unique<CDoubleDummyPlayOut>();
    return *m_ownDoubleDummy;
}

CLeadSearch& CSimulationJudge::mLeadSearch()
{
    // Tested apart from m_playOut: a situation may supply one of the two and leave the other to
    // the double-dummy fallback.
    if (m_situation.m_leadSearch) return *m_situation.m_leadSearch;
    if (!m_ownDoubleDummy) m_ownDoubleDummy = std::make_unique<CDoubleDummyPlayOut>();
    return *m_ownDoubleDummy;
}

bool CSimulationJudge::mMatchpointComparison() const
{
    return m_situation.m_scoreType == MATCHPOINT_SCORING ||
           m_situation.m_ourCard[FORCE_MATCHPOINT_MODE] == IS_ON;
}

// Positive when a is better, negative when b is. At matchpoints only the order counts, so 420
// against 400 is worth 1, just like 1700 against 400. Otherwise the size counts too: 420 against
// -50 differs by 470, which is 10 on the standard IMP scale.
int CSimulationJudge::mDifference(int a, int b) const
{
    if (mMatchpointComparison()) return a > b ? 1 : a < b ? -1 : 0;
    return CDuplicateScore::mImps(a - b);
}

// A squared t-test of whether the mean difference is away from zero. With k = 20, sum = 20 and
// sumOfSquares = 40, x is 20 and the variance is 20 / 19, a ratio of 19 to hold against
// kSignificance. Squaring loses the sign, so callers read the direction from the sum.
bool CSimulationJudge::mSignificant(long sum, long sumOfSquares, int k)
{
    // The variance is divided by k - 1, so one deal can prove nothing.
    if (k < 2) return false;
    const double x = static_cast<double>(sum) * static_cast<double>(sum) / k;
    // Multiplied out rather than divided by the variance, which is zero when all differences are
    // equal. Equal differences other than zero then count as significant, while a sum of zero
    // never does.
    return x > kSignificance * (static_cast<double>(sumOfSquares) - x) / (k - 1);
}

// Adds one deal to the sums of each pair still in play. Only entries with i < j are filled, and a
// positive impsvs[i][j] means that i is ahead of j; readers must keep to that half.
void CSimulationJudge::mCompareScores(int n, int const* score, bool const* skippable,
                                      long (*impsvs)[kMaxLeadCandidates], long (*squareimpsvs)[kMaxLeadCandidates],
                                      bool (*firstDominatesSecond)[kMaxLeadCandidates]) const
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (skippable[i] || skippable[j]) continue;
            const int d = mDifference(score[i], score[j]);
            impsvs[i][j] += d;
            squareimpsvs[i][j] += static_cast<long>(d) * d;
            if (!firstDominatesSecond) continue;
            // The dominance flags use both halves of the table. One deal on which i beats j is
            // enough to disprove that j dominates i, for good; a deal without a difference leaves
            // both flags alone.
            if (d > 0) firstDominatesSecond[j][i] = false;
            if (d < 0) firstDominatesSecond[i][j] = false;
        }
}

// One pass in which each later candidate challenges the winner so far. The winner's index is below
// j, so the lookup stays in the filled half of the sums. Returns -1 only when every candidate has
// been dropped, which the judges prevent by stopping at the last one.
int CSimulationJudge::mChooseWinner(int n, bool const* skippable, long const (*impsvs)[kMaxLeadCandidates])
{
    int winner = -1;
    for (int j = 0; j < n; ++j) {
        if (skippable[j]) continue;
        // A sum of 0 is below 1, so a tie goes to the later candidate. The order in which
        // candidates are listed therefore matters.
        if (winner < 0 || impsvs[winner][j] < 1) winner = j;
    }
    return winner;
}

// Returns the declaring side's tricks, not a score. The deal played is the one now in the
// sampler's m_ghand, so a deal must have been drawn first.
int CSimulationJudge::mScoreGeneral(CTestMarks&, bool const& atOpeningLead, int const& call, ePlayer const& declarer,
                                    bool const& doubled, bool const& redoubled, sCard const& lead)
{
    CPlayOut& playOut = mPlayOut();
    // The flag belongs to the situation, not to this judge, so the play-out is briefed at the
    // first play-out and not again on later deals.
    if (m_situation.m_bringUpSupervisor) {
        playOut.mBringUpToCurrentSituation(m_situation.m_meanings, m_situation.m_profiles);
        m_situation.m_bringUpSupervisor = false;
    }
    const eContractDoubling doubling = redoubled ? REDOUBLED : doubled ? DOUBLED : UNDOUBLED;
    // With atOpeningLead the lead is still to be made, so m_noCard goes in place of the card and
    // the play-out finds its own lead.
    return playOut.mPlayOut(m_sampler.m_ghand, declarer, call, doubling, atOpeningLead ? CBiddingSituation::m_noCard : lead,
                            m_situation.m_communicator);
}

// The four vectors run in parallel: entry c of each describes candidate c, a final contract with
// its declarer and what is known of its doubling. The default call comes back with NO_PLAYER when
// judging is switched off, no holdings fit, the sampler fails or no deal was judged.
std::pair<int, ePlayer> CSimulationJudge::mNewJudgeCall(CTestMarks& marks, std::vector<int> const& calls,
                                                        std::vector<ePlayer> const& declarers,
                                                        std::vector<eKnowledge> const& doubled,
                                                        std::vector<eKnowledge> const& redoubled,
                                                        int const& defaultCall, bool severePenalty)
{
    CBiddingSituation const& s = m_situation;
    const std::pair<int, ePlayer> fallback{defaultCall, NO_PLAYER};
    m_sampler.m_judgeStart = Now();
    // In clock ticks: bidding level 5 allows 5 * 300 = 1500.
    m_sampler.m_judgeBudget = static_cast<uint32_t>(s.m_ourProfile.m_playingLevel.m_biddingLevel) * 300u;
    if (declarers.size() != calls.size() || doubled.size() != calls.size() || redoubled.size() != calls.size())
        throw "CBiddingSituation::mJudgeCall()";
    // The arrays below have fixed sizes, so candidates beyond kMaxCallCandidates are left out of
    // the judgement.
    const int n = std::min(static_cast<int>(calls.size()), kMaxCallCandidates);
    if (s.m_ourProfile.m_playingLevel.m_biddingLevel == 0) return fallback;

    const ePartnership ours = mPartnershipOf(s.m_player);
    // Finds another candidate with the same contract, or -1; with several, the last one. Such a
    // pair stands for a choice about doubling: four spades undoubled and four spades doubled ask
    // whether to pass or to double.
    auto twinOf = [&](int c) {
        int twin = -1;
        for (int j = 0; j < n; ++j)
            if (j != c && calls[j] == calls[c]) twin = j;
        return twin;
    };

    sBiddingDecisionData data;
    data.m_player = s.m_player;
    data.m_dealsConsidered = 0;
    data.m_count = n;
    for (int c = 0; c < n; ++c) {
        const int twin = twinOf(c);
        int shown;
        // The display needs the call the player would make now, not the final contract. Twins with
        // the same doubling differ by the redouble, and other twins by the double. Without a twin,
        // a new contract of our side is bid, and any other contract is reached by passing.
        if (twin >= 0 && doubled[twin] == doubled[c])
            shown = redoubled[c] == KNOWLEDGE_YES ? REDOUBLE : PASS;
        else if (twin >= 0)
            shown = doubled[c] == KNOWLEDGE_YES ? DBL : PASS;
        else
            shown = mPartnershipOf(declarers[c]) == ours && calls[c] != s.m_highestBid ? calls[c] : PASS;
        data.m_calls[c] = shown;
        data.m_inTheRunning[c] = true;
        data.m_dealsScored[c] = 0;
        data.m_averageScore[c] = 0;
    }
    s.m_communicator.mUpdateBiddingDecisionData(data);

    bool skippable[kMaxCallCandidates] = {};
    // Sized by the lead limit because mCompareScores serves both judges with one array type.
    // kMaxCallCandidates must therefore not exceed kMaxLeadCandidates.
    long impsvs[kMaxLeadCandidates][kMaxLeadCandidates] = {};
    long squareimpsvs[kMaxLeadCandidates][kMaxLeadCandidates] = {};
    int levels[kMaxCallCandidates] = {}, strains[kMaxCallCandidates] = {};
    for (int c = 0; c < n; ++c) {
        // Double and Redouble are no contracts: BID_STRAIN refuses them.
        levels[c] = BID_LEVEL(calls[c]);
        if (calls[c] != PASS) strains[c] = BID_STRAIN(calls[c]);
    }
    double totalCallScore[kMaxCallCandidates] = {};

    m_sampler.mSetUpPossibleHoldings(marks, true);
    // The shared way out when there are no deals to judge by. The mark is set only if the profile
    // runs that test kind; the answer is the default call either way.
    auto giveUp = [&] {
        if (s.m_ourProfile.mTestKind(kGiveUpMark)) marks.mMark(kGiveUpMark);
        return fallback;
    };
    if (m_sampler.m_numPossibleHoldings == 0) return giveUp();

    m_sampler.m_stopJudging = false;
    m_sampler.m_relaxedSampling = false;
    int k = 0;
    int dropped = 0;
    const bool nsVulnerable = s.m_vulnerability[NORTH_SOUTH], ewVulnerable = s.m_vulnerability[EAST_WEST];
    while (!m_sampler.m_stopJudging) {
        // The two ways to stop differ. A false return abandons the judgement and the sums of
        // earlier deals with it, while a stop flag raised during the draw keeps those sums and
        // only leaves this deal uncounted.
        if (!m_sampler.mNewGetNextDealToJudge(marks, true)) return giveUp();
        if (m_sampler.m_stopJudging) break;
        ++k;

        int score[kMaxCallCandidates] = {};
        for (int c = 0; c < n; ++c) {
            if (skippable[c]) continue;
            const int level = levels[c];
            // Level 0 is no contract, so nothing is played and neither side scores.
            if (level == 0) {
                score[c] = 0;
                continue;
            }
            // One level above the highest legal bid. The fixed score stands in for a play-out, and
            // the candidate stays in the comparison.
            if (level == 8) {
                score[c] = kImpossibleBidScore;
                continue;
            }
            bool dbl = doubled[c] == KNOWLEDGE_YES;
            bool rdbl = dbl && redoubled[c] == KNOWLEDGE_YES;
            // Played with the doubling known beforehand. Where that is unknown, the tricks found
            // here settle it afterwards, so the contract may be scored at another doubling than it
            // was played at.
            const int tricks = mScoreGeneral(marks, true, calls[c], declarers[c], dbl, rdbl, CBiddingSituation::m_noCard);
            // In a four-level contract, level + 4 is 8 tricks, or two down, and level + 6 is the
            // 10 tricks that make it. A doubling known to be absent is not changed by the rules
            // below.
            const bool ourContract = mPartnershipOf(declarers[c]) == ours;
            // The opponents double a contract of ours that goes two down, or
            // any undertrick when a severe penalty is feared; we redouble a
            // doubled contract of theirs that makes.
            if (doubled[c] == KNOWLEDGE_UNKNOWN && ourContract && tricks <= level + 4) dbl = true;
            if (severePenalty && doubled[c] == KNOWLEDGE_UNKNOWN && ourContract && tricks < level + 6)
                dbl = rdbl = true;
            if (doubled[c] == KNOWLEDGE_YES && !ourContract && tricks >= level + 6) rdbl = true;
            const eContractDoubling doubling = rdbl ? REDOUBLED : dbl ? DOUBLED : UNDOUBLED;
            const int raw = CRawScore::mRawScore(declarers[c], level, static_cast<eSuit>(strains[c]), tricks,
                                                 doubling, nsVulnerable, ewVulnerable);
            // The raw score is counted for North-South. Turning the sign for East-West makes a
            // higher score better for the player whichever side he is on: 420 against us becomes
            // -420.
            score[c] = ours == NORTH_SOUTH ? raw : -raw;
        }

        // No dominance flags in the bidding: here only a significant difference can drop a
        // candidate.
        mCompareScores(n, score, skippable, impsvs, squareimpsvs, nullptr);
        RecordDealScores(data, n, k, score, skippable, totalCallScore);
        s.m_communicator.mUpdateBiddingDecisionData(data);

        if (k >= kMaxCallDeals) {
            m_sampler.m_stopJudging = true;
        } else if (k % kEliminationInterval == 0) {
            // Each pair still in play is tested once. When i itself is dropped, the inner loop
            // ends, so a lost candidate cannot knock out others.
            for (int i = 0; i < n && !m_sampler.m_stopJudging; ++i)
                for (int j = i + 1; j < n && !skippable[i]; ++j) {
                    if (skippable[j] || !mSignificant(impsvs[i][j], squareimpsvs[i][j], k)) continue;
                    // A significant sum is never 0, so its sign decides: a negative one means that
                    // i is behind j.
                    const int loser = impsvs[i][j] <= 0 ? i : j;
                    skippable[loser] = true;
                    data.m_inTheRunning[loser] = false;
                    // With n - 1 dropped a single candidate is left, and further deals could not
                    // change the answer.
                    if (++dropped == n - 1) m_sampler.m_stopJudging = true;
                }
            // The display shows the candidates still in play.
            s.m_communicator.mUpdateBiddingDecisionData(data);
        }
        // Looked at only after a deal is fully scored, so the sums never hold part of a deal.
        if (m_sampler.mOutOfTime()) m_sampler.m_stopJudging = true;
    }
    // The sampler can raise the stop flag before the first deal is counted. The sums are then all
    // zero and would merely pick the last candidate.
    if (k == 0) return fallback;

    const int winner = mChooseWinner(n, skippable, impsvs);
    const int twin = twinOf(winner);
    // Turns a winning twin back into the call that brings it about. If four spades doubled beats
    // four spades undoubled, the answer is DBL, with NO_PLAYER as no new contract is named.
    if (twin >= 0 && (doubled[twin] != doubled[winner] || redoubled[twin] != redoubled[winner])) {
        if (doubled[twin] == doubled[winner]) return {redoubled[winner] == KNOWLEDGE_YES ? REDOUBLE : PASS, NO_PLAYER};
        return {doubled[winner] == KNOWLEDGE_YES ? DBL : PASS, NO_PLAYER};
    }
    // The contract itself is returned, even where the display showed PASS because the contract is
    // theirs or already the highest bid. The caller has to tell these cases apart.
    return {calls[winner], declarers[winner]};
}

// Returns the declaring side's tricks after this lead. The search works on m_ulcisciHand and the
// play-out on the sampler's m_ghand, so both must hold the same deal. k counts deals from 1.
int CSimulationJudge::mScorePossiblePlay(CTestMarks& marks, sCard const& lead, int const& k,
                                         int const& numCandidates)
{
    CBiddingSituation const& s = m_situation;
    const eSuit strain = static_cast<eSuit>(BID_STRAIN(m_leadContract));
    if (m_useDoubleDummy) {
        long limit;
        if (s.m_ourProfile.mTestKind(kNoTimeLimits)) {
            limit = kTestSearchLimit;
        } else {
            // The remaining budget, shared out so that the first ten deals can
            // all be searched, and no search runs past four fifths of the
            // budget. Time already past the budget leaves nothing.
            const uint32_t used = Now() - m_sampler.m_judgeStart;
            // With a budget of 1500, 300 used and 4 candidates, the first deal gets 1200 / (10 *
            // 4) = 30 ticks a search. From deal 11 on the share is the full 1200, and the cap of
            // 1200 - 300 = 900 decides.
            const uint32_t budget = m_sampler.m_judgeBudget;
            // The comparison comes before the subtraction because these are unsigned: a budget
            // already overrun would otherwise wrap to a huge share. The cap below is guarded in
            // the same way.
            uint32_t share = used < budget ? budget - used : 0;
            if (k >= 1 && k <= 10) share /= static_cast<uint32_t>((11 - k) * numCandidates);
            const uint32_t fourFifths = static_cast<uint32_t>(static_cast<uint64_t>(budget) * 4 / 5);
            const uint32_t cap = used < fourFifths ? fourFifths - used : 0;
            limit = static_cast<long>(std::min(share, cap));
        }
        const ePlayer leader = s.m_player;
        // The search expects the lead to be out of the leader's hand already.
        m_ulcisciHand[leader].m_cards[lead.suit] &= ~lead.rank;
        bool interrupted = false;
        const int tricks =
            mLeadSearch().mSearch(limit, m_ulcisciHand, mNextPlayer(leader), strain, lead, interrupted, s.m_communicator);
        // Put back before the result is looked at, so that the next candidate starts from the full
        // hand on either path.
        m_ulcisciHand[leader].m_cards[lead.suit] |= lead.rank;
        // The player after the leader is dummy, so these are already the declaring side's tricks.
        if (!interrupted) return tricks;
        // One interrupted search turns searching off for the rest of the judgement. The caller
        // notices the change of this flag and scores the deal's earlier candidates again.
        m_useDoubleDummy = false;
    }
    return mScoreGeneral(marks, false, m_leadContract, m_leadDeclarer, m_leadDoubling != UNDOUBLED,
                         m_leadDoubling == REDOUBLED, lead);
}

// Judges the cards the chooser proposes and returns the one with the best sums. The rule card
// stands when judging is switched off, no card is proposed, no holdings fit, the sampler fails or
// no deal was judged.
sCard CSimulationJudge::mJudgePlay(CTestMarks& marks, sCard const& ruleCard, ePlayer const& declarer,
                                   int const& contract, eContractDoubling const& doubling,
                                   CLeadCardChooser const& chooser)
{
    CBiddingSituation const& s = m_situation;
    sPairProfile const& profile = s.m_ourProfile;
    if (profile.m_playingLevel.m_openingLeadLevel == 0) return ruleCard;

    const int level = BID_LEVEL(contract);
    const eSuit strain = static_cast<eSuit>(BID_STRAIN(contract));
    // Comes before the clock is started, so the preparation is not charged to the budget.
    mLeadSearch().mPrepare(strain);
    m_sampler.m_judgeStart = Now();
    m_sampler.m_judgeBudget = static_cast<uint32_t>(profile.m_playingLevel.m_openingLeadLevel) * 300u;
    // mScorePossiblePlay reads the contract, declarer and doubling from these members, and the
    // sampler gets its own copy of level and strain, so all are set before the first deal.
    m_leadContract = contract;
    m_sampler.m_leadLevel = level;
    m_sampler.m_leadStrain = strain;
    m_leadDoubling = doubling;
    m_leadDeclarer = declarer;

    const ePlayer leader = s.m_player;
    tHand const& hand = s.m_hand;
    // True when at least two of the three suits have odd length. As 13 cards make one or three odd
    // suits, spades need no look: 5-3-3-2 has three odd suits and passes, 4-4-3-2 has one and does
    // not.
    const bool oddShape = (hand.m_lengths[CLUBS] & 1) + (hand.m_lengths[DIAMONDS] & 1) + (hand.m_lengths[HEARTS] & 1) >= 2;
    sCard candidates[kMaxLeadCandidates];
    int n = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (hand.m_lengths[suit] == 0) continue;
        auto shown = [&](ePlayer p) { return s.m_meanings[p].m_length[suit].m_min; };
        // The shown minimum lengths go round the table from the leader: left-hand opponent,
        // partner, right-hand opponent. Masking with the holding keeps only cards the leader
        // really has.
        const int mask = chooser.mNewSignalingCardsOpeningLead(
                             marks, static_cast<eSuit>(suit), hand, profile, shown(leader), shown(mNextPlayer(leader)),
                             shown(mPartnerOf(leader)), shown(mNextPlayer(mPartnerOf(leader))), contract, oddShape) &
                         hand.m_holdings[suit];
        // Each rank is one bit, so shifting walks from the deuce up to the ace. Once the candidate
        // array is full, higher cards and later suits are left out.
        for (int rank = DEUCE; rank <= ACE && n < kMaxLeadCandidates; rank <<= 1)
            if (mask & rank) candidates[n++] = sCard(static_cast<eSuit>(suit), rank);
    }
    if (n == 0) return ruleCard;

    m_useDoubleDummy = true;
    sPlayDecisionData data;
    data.m_player = leader;
    data.m_dealsConsidered = 0;
    data.m_count = n;
    for (int c = 0; c < n; ++c) {
        data.m_cards[c] = candidates[c];
        data.m_inTheRunning[c] = true;
        data.m_dealsScored[c] = 0;
        data.m_averageScore[c] = 0;
    }
    s.m_communicator.mUpdatePlayDecisionData(data);
    bool skippable[kMaxLeadCandidates] = {};
    long impsvs[kMaxLeadCandidates][kMaxLeadCandidates] = {};
    long squareimpsvs[kMaxLeadCandidates][kMaxLeadCandidates] = {};
    bool firstDominatesSecond[kMaxLeadCandidates][kMaxLeadCandidates];
    // Each lead is taken to dominate each other lead until a deal shows the opposite.
    for (auto& row : firstDominatesSecond)
        for (bool& flag : row) flag = true;
    double totalCardScore[kMaxLeadCandidates] = {};

    m_sampler.mSetUpPossibleHoldings(marks, false);
    if (m_sampler.m_numPossibleHoldings == 0) return ruleCard;
    m_sampler.m_stopJudging = false;
    m_sampler.m_relaxedSampling = false;
    // The leader's own cards are the same on every deal and are set once; the other three hands
    // are copied in for each deal.
    for (int suit = 0; suit < 4; ++suit) m_ulcisciHand[leader].m_cards[suit] = hand.m_holdings[suit];

    const bool timeFree = profile.mTestKind(kNoTimeLimits);
    const bool nsVulnerable = s.m_vulnerability[NORTH_SOUTH], ewVulnerable = s.m_vulnerability[EAST_WEST];
    int k = 0;
    int dropped = 0;
    while (!m_sampler.m_stopJudging) {
        if (!m_sampler.mNewGetNextDealToJudge(marks, false)) return ruleCard;
        if (m_sampler.m_stopJudging) break;
        ++k;
        // In each twenty deals the row is 1 after deals 1 to 5, 0 after 6 to 19 and 2 after the
        // twentieth. It is set once deal k is drawn, so it stands while deal k + 1 is being drawn.
        m_sampler.m_sensibleRow = k % 20 == 0 ? 2 : k % 20 <= 5 ? 1 : 0;
        if (m_useDoubleDummy)
            for (int p = 0; p < 4; ++p)
                if (p != leader)
                    for (int suit = 0; suit < 4; ++suit) m_ulcisciHand[p].m_cards[suit] = m_sampler.m_ghand[p].m_holdings[suit];

        int score[kMaxLeadCandidates] = {};
        auto scoreOf = [&](int tricks) {
            const int raw =
                CRawScore::mRawScore(declarer, level, strain, tricks, doubling, nsVulnerable, ewVulnerable);
            // From the leader's side: a contract made by North-South for 420 is -420 for a leader
            // sitting West.
            return mPartnershipOf(leader) == NORTH_SOUTH ? raw : -raw;
        };
        for (int c = 0; c < n; ++c) {
            if (skippable[c]) continue;
            // Remembered because the next call may switch the search off. Tricks from a search and
            // from a play-out must not be compared within one deal, so if the third lead is
            // interrupted, the first two are scored anew.
            const bool searching = m_useDoubleDummy;
            score[c] = scoreOf(mScorePossiblePlay(marks, candidates[c], k, n));
            if (searching && !m_useDoubleDummy)
                // The search gave up: the whole deal is scored by play-out.
                for (int e = 0; e < c; ++e)
                    if (!skippable[e]) score[e] = scoreOf(mScorePossiblePlay(marks, candidates[e], k, n));
        }

        mCompareScores(n, score, skippable, impsvs, squareimpsvs, firstDominatesSecond);
        // A run without time limits that gets this far ends with the rule card, whatever the sums
        // say.
        if (timeFree && k >= kTestLeadDeals) return ruleCard;

        RecordDealScores(data, n, k, score, skippable, totalCardScore);
        s.m_communicator.mUpdatePlayDecisionData(data);

        if (k > kMaxLeadDeals) {
            m_sampler.m_stopJudging = true;
        } else if (k % kEliminationInterval == 0) {
            for (int i = 0; i < n && !m_sampler.m_stopJudging; ++i)
                for (int j = i + 1; j < n && !skippable[i] && !m_sampler.m_stopJudging; ++j) {
                    if (skippable[j]) continue;
                    int loser;
                    // Dominance needs no significance: a lead never worse on any deal so far drops
                    // the other. Two leads without a difference on any deal dominate each other,
                    // and the order of these tests then drops the later one, while mChooseWinner
                    // gives a tie to the later.
                    if (firstDominatesSecond[i][j])
                        loser = j;
                    else if (firstDominatesSecond[j][i])
                        loser = i;
                    else if (mSignificant(impsvs[i][j], squareimpsvs[i][j], k))
                        loser = impsvs[i][j] <= 0 ? i : j;
                    else
                        continue;
                    skippable[loser] = true;
                    data.m_inTheRunning[loser] = false;
                    if (++dropped == n - 1) m_sampler.m_stopJudging = true;
                }
            s.m_communicator.mUpdatePlayDecisionData(data);
        }
        if (!timeFree && m_sampler.mOutOfTime()) m_sampler.m_stopJudging = true;
    }
    // Without a judged deal there is no evidence against the rule card.
    if (k == 0) return ruleCard;
    return candidates[mChooseWinner(n, skippable, impsvs)];
}

// ---------------------------------------------------------------------------
// The bidding situation's entries to the judges.

std::pair<int, ePlayer> CBiddingSituation::mNewJudgeCall(CTestMarks& marks, std::vector<int> const& calls,
                                                         std::vector<ePlayer> const& declarers,
                                                         std::vector<eKnowledge> const& doubled,
                                                         std::vector<eKnowledge> const& redoubled,
                                                         int const& defaultCall, bool severePenalty) const
{
    CSimulationJudge judge(*this);
    return judge.mNewJudgeCall(marks, calls, declarers, doubled, redoubled, defaultCall, severePenalty);
}

// Passes everything on unchanged, as does mJudgeAnyCallWithDeclarers, so all three entries give
// the same judgement.
std::pair<int, ePlayer> CBiddingSituation::mJudgeAnyCall(CTestMarks& marks, std::vector<int> const& calls,
                                                         std::vector<ePlayer> const& declarers,
                                                         std::vector<eKnowledge> const& doubled,
                                                         std::vector<eKnowledge> const& redoubled,
                                                         int const& defaultCall, bool severePenalty) const
{
    return mNewJudgeCall(marks, calls, declarers, doubled, redoubled, defaultCall, severePenalty);
}

std::pair<int, ePlayer> CBiddingSituation::mJudgeAnyCallWithDeclarers(
    CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers,
    std::vector<eKnowledge> const& doubled, std::vector<eKnowledge> const& redoubled, int const& defaultCall,
    bool severePenalty) const
{
    return mNewJudgeCall(marks, calls, declarers, doubled, redoubled, defaultCall, severePenalty);
}

namespace {
// Holds references to the caller's arguments, so a row must not be kept beyond the call it is
// built for.
struct sCandidate {
    int const& call;
    ePlayer const& declarer;
    eKnowledge const& doubled;
    eKnowledge const& redoubled;
};

// Turns rows into the parallel vectors of mNewJudgeCall, keeping their order. The declarer of the
// result is dropped and no severe penalty is assumed; a caller who needs either must use the
// vector form.
int JudgeCandidates(CBiddingSituation const& situation, CTestMarks& marks, std::initializer_list<sCandidate> list,
                    int const& defaultCall)
{
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    std::vector<eKnowledge> doubled, redoubled;
    for (sCandidate const& c : list) {
        calls.push_back(c.call);
        declarers.push_back(c.declarer);
        doubled.push_back(c.doubled);
        redoubled.push_back(c.redoubled);
    }
    return situation.mNewJudgeCall(marks, calls, declarers, doubled, redoubled, defaultCall, false).first;
}
}  // namespace

// Giving the same contract twice, once undoubled and once doubled, makes this a choice between
// PASS and DBL. The forms with more candidates work alike.
int CBiddingSituation::mJudgeTwoCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1,
                                     eKnowledge const& doubled1, eKnowledge const& redoubled1, int const& call2,
                                     ePlayer const& declarer2, eKnowledge const& doubled2,
                                     eKnowledge const& redoubled2, int const& defaultCall) const
{
    return JudgeCandidates(*this, marks,
                           {{call1, declarer1, doubled1, redoubled1}, {call2, declarer2, doubled2, redoubled2}},
                           defaultCall);
}

int CBiddingSituation::mJudgeThreeCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1,
                                       eKnowledge const& doubled1, eKnowledge const& redoubled1, int const& call2,
                                       ePlayer const& declarer2, eKnowledge const& doubled2,
                                       eKnowledge const& redoubled2, int const& call3, ePlayer const& declarer3,
                                       eKnowledge const& doubled3, eKnowledge const& redoubled3,
                                       int const& defaultCall) const
{
    return JudgeCandidates(*this, marks,
                           {{call1, declarer1, doubled1, redoubled1},
                            {call2, declarer2, doubled2, redoubled2},
                            {call3, declarer3, doubled3, redoubled3}},
                           defaultCall);
}

int CBiddingSituation::mJudgeFourCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1,
                                      eKnowledge const& doubled1, eKnowledge const& redoubled1, int const& call2,
                                      ePlayer const& declarer2, eKnowledge const& doubled2,
                                      eKnowledge const& redoubled2, int const& call3, ePlayer const& declarer3,
                                      eKnowledge const& doubled3, eKnowledge const& redoubled3, int const& call4,
                                      ePlayer const& declarer4, eKnowledge const& doubled4,
                                      eKnowledge const& redoubled4, int const& defaultCall) const
{
    return JudgeCandidates(*this, marks,
                           {{call1, declarer1, doubled1, redoubled1},
                            {call2, declarer2, doubled2, redoubled2},
                            {call3, declarer3, doubled3, redoubled3},
                            {call4, declarer4, doubled4, redoubled4}},
                           defaultCall);
}

int CBiddingSituation::mJudgeFiveCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1,
                                      eKnowledge const& doubled1, eKnowledge const& redoubled1, int const& call2,
                                      ePlayer const& declarer2, eKnowledge const& doubled2,
                                      eKnowledge const& redoubled2, int const& call3, ePlayer const& declarer3,
                                      eKnowledge const& doubled3, eKnowledge const& redoubled3, int const& call4,
                                      ePlayer const& declarer4, eKnowledge const& doubled4,
                                      eKnowledge const& redoubled4, int const& call5, ePlayer const& declarer5,
                                      eKnowledge const& doubled5, eKnowledge const& redoubled5,
                                      int const& defaultCall) const
{
    return JudgeCandidates(*this, marks,
                           {{call1, declarer1, doubled1, redoubled1},
                            {call2, declarer2, doubled2, redoubled2},
                            {call3, declarer3, doubled3, redoubled3},
                            {call4, declarer4, doubled4, redoubled4},
                            {call5, declarer5, doubled5, redoubled5}},
                           defaultCall);
}

// The candidates count only up to kMaxCallCandidates, so a lower limit would silently leave out
// the last ones here.
int CBiddingSituation::mJudgeSixCall(CTestMarks& marks, int const& call1, ePlayer const& declarer1,
                                     eKnowledge const& doubled1, eKnowledge const& redoubled1, int const& call2,
                                     ePlayer const& declarer2, eKnowledge const& doubled2,
                                     eKnowledge const& redoubled2, int const& call3, ePlayer const& declarer3,
                                     eKnowledge const& doubled3, eKnowledge const& redoubled3, int const& call4,
                                     ePlayer const& declarer4, eKnowledge const& doubled4,
                                     eKnowledge const& redoubled4, int const& call5, ePlayer const& declarer5,
                                     eKnowledge const& doubled5, eKnowledge const& redoubled5, int const& call6,
                                     ePlayer const& declarer6, eKnowledge const& doubled6,
                                     eKnowledge const& redoubled6, int const& defaultCall) const
{
    return JudgeCandidates(*this, marks,
                           {{call1, declarer1, doubled1, redoubled1},
                            {call2, declarer2, doubled2, redoubled2},
                            {call3, declarer3, doubled3, redoubled3},
                            {call4, declarer4, doubled4, redoubled4},
                            {call5, declarer5, doubled5, redoubled5},
                            {call6, declarer6, doubled6, redoubled6}},
                           defaultCall);
}

sCard CBiddingSituation::mJudgeOpeningLead(CTestMarks& marks, sCard const& ruleCard, ePlayer const& declarer,
                                           int const& contract, eContractDoubling const& doubling,
                                           CLeadCardChooser const& chooser) const
{
    CSimulationJudge judge(*this);
    return judge.mJudgePlay(marks, ruleCard, declarer, contract, doubling, chooser);
}
